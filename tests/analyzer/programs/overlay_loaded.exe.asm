; An EXE that reads its overlay into a buffer of its load image (INT 21h:
; open, move the file pointer past the image, read) and calls two routines
; there through far pointers whose segment it stores: code, though the
; second starts right after bytes that read as port accesses no code makes.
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
    mov cx, overlay_end - overlay
    mov dx, buffer
    int 21h
    mov [on + 2], cs
    call far [on]
    mov [off + 2], cs
    call far [off]
    mov ax, 4C00h
    int 21h
name: db 'GAME.EXE', 0
on: dw buffer + (tone - overlay), 0
off: dw buffer + (silence - overlay), 0
align 16, db 0
buffer:
    times 100h db 0
stack:
    times 80h db 0
MZ_END
overlay:
tone:
    mov bx, 1193
    TONE_ON
    retf
    db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h   ; decoy
silence:
    mov al, [cs:saved]
    OUT61
    retf
saved: db 0
    db 0E4h, 61h, 0E6h, 42h              ; decoy
overlay_end:
