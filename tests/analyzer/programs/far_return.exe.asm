; Code reached by PUSH segment / PUSH offset / RETF, and through a pointer
; named by a register (MOV BX,offset / CALL [BX]).
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
RELOC image_start, r_seg
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    push cs
    mov ax, OFS(image_start, back)
    push ax
    mov ax, SEG(sound)
r_seg:
    push ax
    mov ax, OFS(sound, chirp)
    push ax
    retf
back:
    mov word [cs:hook], quiet
    mov bx, hook
    call [cs:bx]
    mov ax, 4C00h
    int 21h
quiet:
    TONE_OFF
    ret
hook dw 0
    dw 61E6h                     ; decoy: right after the pointer

align 16, db 0
sound:
chirp:
    mov bx, 700
    TONE_ON
    retf
    db 0E6h, 42h, 0E4h, 61h        ; decoy: after the RETF

align 16, db 0
data:
    db 'Chirp ', 0E6h, 'a', 0        ; decoy

align 16, db 0
stack:
    times 100h db 0
MZ_END
