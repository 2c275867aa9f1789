; A picture after the code whose bytes read as port accesses and the
; idioms of speaker code (MOV DX,61h, IN AL,42h), among ports no device of
; a PC uses (IN AL,0E4h, OUT 0E6h,AL) and a POP SP: data, all of it.
%include "speaker.inc"
    org 100h
start:
    mov bx, 1200
    TONE_ON
    mov ax, 4C00h
    int 21h
sprite:
    db 0E4h, 61h, 0FEh, 61h, 61h, 42h, 0E6h, 0E6h, 42h, 61h, 42h, 0E6h, 42h, 61h, 61h, 0E4h
    db 0D4h, 0E4h, 61h, 0E6h, 60h, 61h, 42h, 0E6h, 23h, 42h, 0E4h, 0E6h, 0E4h, 42h, 61h, 0E4h
    db 0E6h, 61h, 42h, 0E6h, 42h, 42h, 70h, 7Eh, 0E6h, 61h, 0E4h, 0E4h, 5Ch, 0E6h, 61h, 0E4h
    db 42h, 0E6h, 0E6h, 0E4h, 42h, 0E6h, 48h, 42h, 0BAh, 61h, 00h, 00h, 0E6h, 42h, 89h, 1Bh
