; held.asm: timer tones with interrupts off, then a plain tune, as games play
; an effect under CLI and music after it: a 1.7 ms tone, then one of 167 ms
; (longer than DOSBox's Covox waits without a write), each switched on and
; off through port 61h with interrupts off and timed by polling timer 0;
; then, with interrupts on, C5 and G4 for three BIOS ticks each. Through the
; driver nothing of the tones under CLI may sound after them, and the tune
; must play right. HELD T plays the tune alone: the reference.
; Build: nasm -f bin -o HELD.COM held.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    next_tick
        cmp     byte [80h], 0
        jne     .tune
        cli
        mov     si, held
.held:  lodsw
        or      ax, ax
        jz      .on
        call    tone_on
        lodsw
        mov     cx, ax
.wait:  push    cx                      ; CX times 100 counts (42 us)
        call    count
        mov     bx, ax
.some:  call    count
        sub     ax, bx
        neg     ax
        cmp     ax, 100
        jb      .some
        pop     cx
        loop    .wait
        call    tone_off
        jmp     short .held
.on:    sti
        call    next_tick
.tune:  call    next_tick
        mov     si, tune
.note:  lodsw
        or      ax, ax
        jz      .done
        call    tone_on
        mov     cx, 3
.hold:  push    cx
        call    next_tick
        pop     cx
        loop    .hold
        call    tone_off
        call    next_tick
        jmp     short .note
.done:  mov     ax, 4C00h
        int     21h

%include "count.inc"

%include "putnum.inc"

held:   dw      1193, 40, 2386, 4000, 0 ; divisor, time
tune:   dw      2280, 3043, 0
