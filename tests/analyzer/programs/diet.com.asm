; A DIET-packed COM program.
    org 100h
    mov di, 0FF00h
    cmp di, sp
    jb .ok
    int 20h
.ok:
    mov si, packed
    jmp unpack
    db 'dlz', 0
packed:
    times 60 db 0E6h, 61h, 0E4h, 61h, 5Ah, 0E6h, 42h
unpack:
    mov cx, 420
    std
    rep movsw
    cld
    ret
