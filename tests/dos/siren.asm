; siren.asm: a siren timed by a delay loop, as games make effects: a new
; divisor about every millisecond, the pitch gliding from 410 Hz up to
; 1585 Hz in 500 steps and down again in 500 more.
; Build: nasm -f bin -o SIREN.COM siren.asm (then convert it with relso)
        cpu     8086
        org     100h

DELAY   equ     28000                   ; LOOP turns: about 1 ms at 30000 cycles

start:  xor     bx, bx
        call    pitch
        call    tone_on
        mov     bx, 1
.up:    call    pitch
        call    set
        inc     bx
        cmp     bx, 500
        jb      .up
.down:  call    pitch
        call    set
        dec     bx
        jnz     .down
        call    tone_off
        mov     dx, msg_done
        call    print
        mov     ax, 4C00h
        int     21h

; AX: the divisor of step BX, 410 + BX * 1175 / 500 Hz.
pitch:  mov     ax, bx
        mov     cx, 1175
        mul     cx
        mov     cx, 500
        div     cx
        add     ax, 410
        mov     cx, ax
        mov     dx, 12h                 ; 1193182
        mov     ax, 34DEh
        div     cx
        ret

set:    out     42h, al
        mov     al, ah
        out     42h, al
        mov     cx, DELAY
.delay: loop    .delay
        ret

%include "putnum.inc"

msg_done: db    'Done.', 13, 10, '$'
