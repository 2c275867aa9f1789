; Far calls through a table of relocated far pointers (CALL FAR [CS:BX+table]).
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_t1
RELOC image_start, r_t2
RELOC image_start, r_t3
MZ_END_HEADER
start:
    xor bx, bx
.each:
    push bx
    shl bx, 2
    call far [cs:bx + table]
    pop bx
    inc bx
    cmp bx, 3
    jb .each
    mov ax, 4C00h
    int 21h
table:
    dw OFS(sfx, on), SEG(sfx)
r_t1:
    dw OFS(sfx, wobble), SEG(sfx)
r_t2:
    dw OFS(sfx, off), SEG(sfx)
r_t3:
after dw 42E6h, 61E4h, 0     ; decoy: words right after the table

align 16, db 0
sfx:
on:
    mov bx, 2000
    TONE_ON
    retf
wobble:
    mov cx, 20
.again:
    mov bx, cx
    shl bx, 6
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    loop .again
    retf
off:
    TONE_OFF
    retf

align 16, db 0
stack:
    times 100h db 0
MZ_END
