; A loop over a table of routines: SI is 0 on the first way in and grows.
%include "speaker.inc"
    org 100h
start:
    xor si, si
.each:
    call [steps + si]
    add si, 2
    cmp si, 6
    jb .each
    lea dx, [done_msg]
    mov ah, 9
    int 21h
    ret

steps dw step_on, step_hold, step_off
bits_ db 0E6h, 61h, 0E6h, 42h     ; decoy after the table

step_on:
    mov bx, 4000
    TONE_ON
    ret
step_hold:
    mov cx, 0FFFFh
.w: loop .w
    mov al, [level]
    OUT61
    ret
step_off:
    TONE_OFF
    ret
level db 3
done_msg db 'Done ', 0E4h, 'a', '$'   ; decoy
