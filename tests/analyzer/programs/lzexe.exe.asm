; An LZEXE-packed program: its stub and a compressed payload in which the
; byte pairs, even whole literal runs of speaker code, are data.
%include "mz.inc"
%define MZ_SIGNATURE 'LZ91'
MZ_HEADER image_start, stub, stack, 80h
MZ_END_HEADER
payload:
    db 0FFh, 0B0h, 0B6h, 0E6h, 43h, 8Bh, 0C3h, 0E6h, 42h, 8Ah, 0C4h, 0E6h, 42h, 0E4h, 61h, 0Ch, 03h, 0E6h, 61h
    db 0F7h, 12h, 0E6h, 42h, 0, 0E6h, 61h, 77h, 0E4h, 61h, 9, 0E6h, 42h
    times 64 db 0A5h, 5Ah
align 16, db 0
stub:
    push es
    push cs
    pop ds
    mov cx, [0Ch]
    mov si, cx
    dec si
    mov di, si
    mov bx, ds
    add bx, [0Ah]
    mov es, bx
    std
    rep movsb
    push bx
    mov ax, 2Bh
    push ax
    retf
    db 'LZ91'
align 16, db 0
stack:
    times 80h db 0
MZ_END
