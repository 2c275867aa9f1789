; Code reached by PUSH offset / RET, through a register, and through a stored pointer.
%include "speaker.inc"
    org 100h
start:
    mov word [handler], sound_off
    push after_push
    jmp sound_on_push
after_push:
    mov si, sound_on_reg
    call si
    call [handler]
    mov ax, 4C00h
    int 21h

sound_on_push:
    mov bx, 3000
    TONE_ON
    ret

sound_on_reg:
    mov bx, 2500
    TONE_ON
    ret

sound_off:
    TONE_OFF
    ret

handler dw 0
levels db 10, 20, 0E6h, 42h, 30, 0E6h, 61h, 40   ; decoy
