; Speaker code reached only through a table of near addresses (JMP [CS:BX+table]).
%include "speaker.inc"
    org 100h
start:
    xor bx, bx
.again:
    push bx
    shl bx, 1
    call [cs:bx + actions]
    pop bx
    inc bx
    cmp bx, 4
    jb .again
    mov ah, 4Ch
    int 21h

act_on:
    mov bx, 1193
    TONE_ON
    ret
act_off:
    TONE_OFF
    ret
act_beep:
    mov bx, 2000
    TONE_ON
    mov cx, 0FFFFh
.w: loop .w
    TONE_OFF
    ret
act_none:
    ret

actions dw act_on, act_beep, act_off, act_none
pattern db 0E6h, 42h, 0E4h, 61h, 0E6h, 61h, 0, 0   ; decoy: a byte table right after it
