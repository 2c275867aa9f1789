; ticks.asm: flips the speaker bit (gate off) at each of 8 BIOS clock ticks:
; heard, its edges show how fast the BIOS clock ticks.
; Build: nasm -f bin -o TICKS.COM ticks.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        in      al, 61h
        and     al, 0FCh
        out     61h, al
        call    next_tick
        mov     cx, 8
.flip:  in      al, 61h
        xor     al, 02h
        out     61h, al
        push    cx
        call    next_tick
        pop     cx
        loop    .flip
        call    tone_off
        mov     ax, 4C00h
        int     21h

%include "putnum.inc"
