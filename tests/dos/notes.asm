; notes.asm: eight notes from C4 to C7 (262 to 2093 Hz), each for 4 BIOS
; ticks with a tick of silence after it: their pure tone is measured against
; the speaker's (sound.py purity).
; Build: nasm -f bin -o NOTES.COM notes.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    next_tick
        mov     si, divisors
.note:  lodsw
        or      ax, ax
        jz      .done
        call    tone_on
        mov     cx, 4
.hold:  push    cx
        call    next_tick
        pop     cx
        loop    .hold
        call    tone_off
        call    next_tick
        jmp     short .note
.done:  mov     ax, 4C00h
        int     21h

%include "putnum.inc"

divisors:
        dw      4560, 3619, 3043, 2280, 1810, 1140, 800, 570, 0
