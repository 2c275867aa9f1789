; Overlay data past the load image holds the byte pairs; the image holds
; the one real tone routine.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 80h
MZ_END_HEADER
start:
    mov bx, 800
    call tone
    mov ax, 4C00h
    int 21h
tone:
    TONE_ON
    mov cx, 0
.w: loop .w
    TONE_OFF
    ret
align 16, db 0
stack:
    times 80h db 0
MZ_END
overlay:
    db 'OVL1'
    times 40 db 0E6h, 42h, 0E6h, 61h, 0E4h, 61h, 90h
    mov al, 0B6h              ; even code-like bytes in the overlay are never loaded
    out 43h, al
    out 42h, al
