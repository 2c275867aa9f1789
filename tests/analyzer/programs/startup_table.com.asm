; A start-up in the way of C compilers: DS set from CS plus a constant, then
; the routines in a list in the data segment called one by one, empty slots
; skipped. Words in the data segment are data, whatever they read as.
%include "speaker.inc"
    org 100h
start:
    mov dx, cs
    add dx, (data - $$ + 100h) / 16
    mov ds, dx
    mov si, inits - data
.next:
    mov bx, [si]
    test bx, bx
    jz .skip
    push si
    call bx
    pop si
.skip:
    add si, 2
    cmp si, inits_end - data
    jb .next
    mov ax, 4C00h
    int 21h
tone:
    mov bx, 1000
    TONE_ON
    ret
off:
    TONE_OFF
    ret
    align 16, db 0
data:
    dw 0, 0
inits:
    dw tone, 0, off
inits_end:
    dw 61E4h, 42E6h, 61E6h
    db 0, 0E6h, 42h, 0C3h
    db 0E4h, 61h, 24h, 10h, 0C3h
