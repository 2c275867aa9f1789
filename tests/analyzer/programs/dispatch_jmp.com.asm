; A command byte dispatched through JMP [table+BX]; each case jumps back.
%include "speaker.inc"
    org 100h
start:
    mov si, script
next:
    lodsb
    cmp al, 3
    ja done
    xor ah, ah
    mov bx, ax
    add bx, bx
    jmp [cases + bx]
case_on:
    lodsw
    mov bx, ax
    TONE_ON
    jmp next
case_off:
    TONE_OFF
    jmp next
case_wait:
    mov cx, 4000h
.w: loop .w
    jmp next
case_stop:
done:
    int 20h

cases dw case_on, case_off, case_wait, case_stop
script db 0
       dw 42E6h            ; decoy: an argument word in the script
       db 2, 1, 0
       dw 61E6h            ; decoy
       db 2, 1, 3
