; A tiny EXE that loads a relocated far pointer to its note table with LES
; and reads the divisors through it: the table is data, though the pointer's
; segment is the code's own and the divisors read as speaker code.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_notes
MZ_END_HEADER
start:
    push cs
    pop ds
    les si, [notes_ptr]
    mov cx, 3
.note:
    mov bx, [es:si]
    add si, 2
    TONE_ON
    push cx
    mov cx, 0
.w: loop .w
    pop cx
    loop .note
    TONE_OFF
    mov ax, 4C00h
    int 21h
notes_ptr dw OFS(image_start, notes), SEG(image_start)
r_notes:
notes:                          ; decoy: divisors that read as OUT 42h,AL and OUT 61h,AL
    dw 42E6h, 61E6h, 42E6h
    db 0B0h, 0B6h, 0E6h, 43h, 0C3h

align 16, db 0
stack:
    times 100h db 0
MZ_END
