; A handler installed with STOSW into the vector table.
%include "speaker.inc"
    org 100h
start:
    xor ax, ax
    mov es, ax
    mov di, 8 * 4
    cli
    mov ax, clock
    stosw
    mov ax, cs
    stosw
    sti
    mov ah, 0
    int 16h
    mov ax, 4C00h
    int 21h

clock:
    push ax
    mov al, 0B6h
    out 43h, al
    mov al, 0
    OUT42
    mov al, 10h
    OUT42
    pop ax
    iret

words dw 1, 2, 42E6h, 3   ; decoy
