; CALL to a routine that ends the program, with data after the CALL.
%include "speaker.inc"
    org 100h
start:
    mov ah, 30h
    int 21h
    cmp al, 2
    jae good
    call fail
    db 0E6h, 42h, 0E6h, 61h, 0E4h, 61h   ; decoy: never executed
good:
    mov bx, 900
    TONE_ON
    call delay
    TONE_OFF
    call fail
data1 dw 61E6h, 42E6h                    ; decoy

delay:
    mov cx, 0
.d: loop .d
    ret

fail:
    mov dx, bye
    mov ah, 9
    int 21h
    mov ax, 4C01h
    int 21h

bye db 'Bye', 13, 10, '$'
