; Speaker routines reached only by calls the analysis cannot follow: an
; address computed at run time. They read as speaker code all the same.
%include "speaker.inc"
    org 100h
start:
    mov ax, 3
    mov bl, 2
    mul bl
    mov bx, ax
    mov si, [routines - 6 + bx]
    call si
    mov si, [routines - 4 + bx]
    call si
    mov ax, 4C00h
    int 21h

routines dw tone, quiet
pad db 0E6h, 42h, 0         ; decoy: data between routines and table

tone:
    mov bx, 1400
    TONE_ON
    ret

quiet:
    TONE_OFF
    ret
