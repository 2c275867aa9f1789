; Bytes the code jumps over in the middle of speaker code.
%include "speaker.inc"
    org 100h
start:
    mov bx, 1000
    mov al, 0B6h
    out 43h, al
    mov ax, bx
    OUT42
    jmp short .high
    db 0E6h, 42h                 ; decoy: skipped
.high:
    mov al, ah
    OUT42
    IN61
    or al, 3
    jmp short .on
    db 0E6h, 61h, 0              ; decoy: skipped
.on:
    OUT61
    mov cx, 0
.w: loop .w
    TONE_OFF
    mov ax, 4C00h
    int 21h
