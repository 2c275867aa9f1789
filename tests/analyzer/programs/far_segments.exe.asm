; An EXE with its sound code in a second code segment reached by relocated
; far calls; the data segment holds decoys, and so does the header's checksum.
%include "speaker.inc"
%define MZ_CHECKSUM 42E6h          ; decoy: the header's checksum
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
RELOC image_start, r_far1
RELOC image_start, r_far2
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov bx, [freq]
    call SEG(sound):OFS(sound, tone_on)
r_far1:
    mov cx, [delay]
.w: loop .w
    call SEG(sound):OFS(sound, tone_off)
r_far2:
    mov ax, [magic]
    mov ax, 4C00h
    int 21h

align 16, db 0
sound:
tone_on:
    TONE_ON
    retf
tone_off:
    TONE_OFF
    retf

align 16, db 0
data:
freq dw 1193
delay dw 0C000h
magic dw 42E6h                ; decoy: a variable the code reads
colours db 1, 0E6h, 61h, 2, 0E4h, 61h, 3   ; decoy

align 16, db 0
stack:
    times 100h db 0
MZ_END
