; An EXE that reads routines from past its load image and calls them: the
; overlay's routines are code; its data stays data.
%include "speaker.inc"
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
    mov cx, 200h
    mov dx, buffer
    int 21h
    mov [entry + 2], cs
    call far [entry]
    mov ax, 4C00h
    int 21h
name: db 'GAME.EXE', 0
entry: dw buffer, 0
align 16, db 0
buffer:
    times 200h db 0
stack:
    times 80h db 0
MZ_END
overlay:
    push bp
    mov bp, sp
    mov bx, [bp+6]
    TONE_ON
    pop bp
    retf
    dw 42E6h, 61E6h, 61E4h
    db 'OVL', 0E4h, 61h, 0E6h, 42h, 0
silence:
    TONE_OFF
    retf
