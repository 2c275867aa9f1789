; notes.asm: eight notes from 262 to 1999 Hz (C4 to about B6), each for 6 BIOS
; ticks with a tick of silence after it: their pure tone is measured against
; the speaker's (sound.py purity). NOTES S plays the seven up to 1492 Hz
; only, what a slow machine plays clean at 4096 samples a second; NOTES B
; beeps of 2, 3, 4 and 3.98 kHz, as programs beep. NOTES E switches C5 on
; and exits with the speaker on, as programs end; NOTES X, run after it,
; switches the speaker off 6 ticks later.
; Build: nasm -f bin -o NOTES.COM notes.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    next_tick
        mov     ax, 2280
        cmp     byte [82h], 'E'
        je      .on
        cmp     byte [82h], 'X'
        je      .off
        mov     si, divisors
        cmp     byte [80h], 0
        je      .note
        mov     word [last], 0
        cmp     byte [82h], 'B'
        jne     .note
        mov     si, beeps
.note:  lodsw
        or      ax, ax
        jz      .done
        call    tone_on
        mov     cx, 6
.hold:  push    cx
        call    next_tick
        pop     cx
        loop    .hold
        call    tone_off
        call    next_tick
        jmp     short .note
.off:   mov     cx, 6
.wait:  push    cx
        call    next_tick
        pop     cx
        loop    .wait
        call    tone_off
        jmp     short .done
.on:    call    tone_on
.done:  mov     ax, 4C00h
        int     21h

%include "putnum.inc"

divisors:
        dw      4560, 3619, 3043, 2280, 1810, 1140, 800
last:   dw      597, 0
beeps:  dw      597, 398, 298, 300, 0
