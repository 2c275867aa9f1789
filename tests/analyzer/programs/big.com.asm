; A COM program of 65,000 bytes whose tone code straddles the 64,000-byte chunk edge.
%include "speaker.inc"
    org 100h
start:
    mov bx, 2222
    call far_tone
    mov ax, 4C00h
    int 21h
table:
    times 3000 db 0, 0E6h, 42h, 7       ; decoy: a table of bytes
    times 63999 - 6 - ($ - $$) db 0
far_tone:
    mov al, 0B6h
    out 43h, al
    mov ax, bx
    OUT42                ; E6 at file offset 63999, 42 at 64000
    mov al, ah
    OUT42
    IN61
    or al, 3
    OUT61
    ret
    times 65000 - ($ - $$) db 0E4h
