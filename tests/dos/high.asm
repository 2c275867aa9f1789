; high.asm: a tone of 5966 Hz (divisor 200) for 6 BIOS ticks, more than the
; driver's 8192 samples a second carry: through the driver a steady level.
; Build: nasm -f bin -o HIGH.COM high.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    next_tick
        mov     ax, 200
        call    tone_on
        mov     cx, 6
.wait:  push    cx
        call    next_tick
        pop     cx
        loop    .wait
        call    tone_off
        mov     ax, 4C00h
        int     21h

%include "putnum.inc"
