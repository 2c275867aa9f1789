; Text after CALL read through a stack frame ([BP+2]) by a routine that
; moves its return address past the text; then the tone.
%include "speaker.inc"
    org 100h
start:
    call say
    db 'Ready ', 0E6h, 'B', 0E6h, 'a', '$'     ; decoy: inline text
    mov bx, 2200
    TONE_ON
    call wait_key
    TONE_OFF
    mov ax, 4C00h
    int 21h

say:
    push bp
    mov bp, sp
    mov si, [bp+2]
    mov dx, si
.find:
    lodsb
    cmp al, '$'
    jne .find
    mov [bp+2], si
    mov ah, 9
    int 21h
    pop bp
    ret

wait_key:
    mov ah, 0
    int 16h
    ret
