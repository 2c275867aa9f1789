; An EXE that reads another file (an .OVL) into a buffer and calls into it:
; the bytes past its own load image are not what runs there, and a routine
; after lookalike port accesses among them stays data.
%include "mz.inc"
MZ_HEADER image_start, start, stack, 80h
MZ_END_HEADER
start:
    push cs
    pop ds
    mov dx, name
    mov ax, 3D00h
    int 21h
    mov bx, ax
    mov ax, 4200h
    xor cx, cx
    mov dx, mz_file_size
    int 21h
    mov ah, 3Fh
    mov cx, tail_end - tail
    mov dx, buffer
    int 21h
    mov [entry + 2], cs
    call far [entry]
    mov ax, 4C00h
    int 21h
name: db 'GAME.OVL', 0
entry: dw buffer + (lookalike - tail), 0
align 16, db 0
buffer:
    times 100h db 0
stack:
    times 80h db 0
MZ_END
tail:
    db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h   ; decoy
lookalike:
    mov al, [cs:0]                       ; decoy: not what the call runs
    out 61h, al
    retf
tail_end:
