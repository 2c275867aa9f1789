; Speaker code behind conditional jumps, LOOP and JCXZ.
%include "speaker.inc"
    org 100h
start:
    mov cx, [count]
    jcxz .none
.play:
    mov bx, cx
    shl bx, 4
    test cx, 1
    jnz .odd
    TONE_ON
    jmp short .step
.odd:
    TONE_OFF
.step:
    loop .play
.none:
    mov ax, 4C00h
    int 21h
count dw 5
bitmap db 0FFh, 0E6h, 42h, 81h, 0E4h, 61h, 0FFh, 0      ; decoy
