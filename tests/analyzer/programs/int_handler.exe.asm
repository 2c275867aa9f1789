; An EXE that installs an INT 08h handler with PUSH CS / POP DS and INT 21h/25h,
; then gets the old one back.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov ax, 3508h
    int 21h
    mov [old_off], bx
    mov [old_seg], es
    push ds
    push cs
    pop ds
    mov dx, timer
    mov ax, 2508h
    int 21h
    pop ds
    mov ah, 0
    int 16h
    push ds
    lds dx, [old_off]
    mov ax, 2508h
    int 21h
    pop ds
    TONE_OFF
    mov ax, 4C00h
    int 21h

timer:
    push ax
    push bx
    mov bx, 3000
    TONE_ON
    pop bx
    pop ax
    iret
junk db 0E4h, 61h, 0E6h, 61h, 0E6h, 42h         ; decoy right after the handler

align 16, db 0
data:
old_off dw 0
old_seg dw 0
tune dw 42E6h, 61E6h, 61E4h                     ; decoy

align 16, db 0
stack:
    times 100h db 0
MZ_END
