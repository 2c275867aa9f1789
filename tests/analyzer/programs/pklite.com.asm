; A PKLITE-packed COM program.
    org 100h
    mov ax, 0FFF0h
    mov dx, 0C0h
    cmp ax, sp
    jnb .ok
    mov ah, 9
    int 21h
.ok:
    jmp near unpack
    db 'PKLITE Copr. 1990-92 PKWARE Inc. All Rights Reserved', 0
data:
    db 0E4h, 61h, 0Ch, 03h, 0E6h, 61h, 0F0h, 0E6h, 42h, 8Ah, 0C4h, 0E6h, 42h
    times 80 db 99h, 0E6h, 42h, 17h
unpack:
    mov si, data
    mov di, 8000h
    mov cx, 400
    rep movsb
    jmp di
