; A far pointer to the sound routine in the data segment, called through a
; register the analysis cannot follow; the relocation shows it is a pointer.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
RELOC image_start, r_hook
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov di, [which]
    call far [di]
    mov ax, 4C00h
    int 21h

align 16, db 0
music:
play:
    push ax
    mov bx, 1600
    TONE_ON
    mov cx, 0
.w: loop .w
    TONE_OFF
    pop ax
    retf

align 16, db 0
data:
which dw hook - data
hook dw OFS(music, play), SEG(music)
r_hook:
score db 0E6h, 42h, 0E6h, 61h, 10, 20     ; decoy

align 16, db 0
stack:
    times 100h db 0
MZ_END
