; An EXEPACK-packed program: the stub moves the packed image and unpacks it.
%include "mz.inc"
MZ_HEADER image_start, stub, stack, 80h
MZ_END_HEADER
packed:
    db 0E6h, 42h, 0E6h, 61h, 12h, 0E4h, 61h, 0B0h, 0B6h, 0E6h, 43h, 0E6h, 42h
    times 100 db 33h, 0E6h, 61h
align 16, db 0
stub:
    mov ax, es
    add ax, 10h
    push cs
    pop ds
    mov [4], ax
    add ax, [0Ch]
    mov es, ax
    mov cx, [6]
    mov di, cx
    dec di
    mov si, di
    std
    rep movsb
    retf
    db 'Packed file is corrupt'
align 16, db 0
stack:
    times 80h db 0
MZ_END
