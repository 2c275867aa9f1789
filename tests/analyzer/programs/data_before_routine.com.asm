; Data right before a routine nothing calls: a zero, a lookalike OUT 42h,AL and
; RET, and a lookalike IN AL,61h that runs straight into the routine. Read
; backwards from the routine the lookalikes decode, and the IN even "feeds"
; the routine's AND; but the program shows nothing that reaches them, so they
; stay data. The routine itself is speaker code and converted.
%include "speaker.inc"
    org 100h
start:
    mov ax, 4C00h
    int 21h
    db 0, 0E6h, 42h, 0C3h, 0E4h, 61h
nosound:
    IN61
    and al, 0FCh
    OUT61
    ret
sound:
    TONE_ON
    ret
