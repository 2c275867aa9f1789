; load.asm: how much of the processor a program gets: counts the turns of a
; delay loop (1000 LOOPs each) in 10 BIOS ticks. LOAD T plays a tone
; meanwhile. Prints "Loop: N turns in 10 ticks."
; Build: nasm -f bin -o LOAD.COM load.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        cmp     byte [80h], 0
        je      .silent
        mov     ax, 2280
        call    tone_on
.silent:
        call    next_tick
        mov     di, [es:6Ch]
        add     di, 10
        xor     si, si
.turn:  mov     cx, 1000
.delay: loop    .delay
        inc     si
        cmp     di, [es:6Ch]
        jne     .turn
        call    tone_off
        mov     dx, msg_loop
        call    print
        mov     ax, si
        call    decimal
        mov     dx, msg_turns
        call    print
        mov     ax, 4C00h
        int     21h

%include "putnum.inc"

msg_loop:  db   'Loop: $'
msg_turns: db   ' turns in 10 ticks.', 13, 10, '$'
