; A CALL to a routine that reports an error and then calls the routine that
; ends the program: neither returns, and the bytes after either CALL are data.
%include "speaker.inc"
    org 100h
start:
    mov ah, 30h
    int 21h
    cmp al, 2
    jae good
    call fatal
    db 0E6h, 42h, 0E6h, 61h, 0E4h, 61h, 0C3h   ; decoy: never executed
good:
    mov bx, 1100
    TONE_ON
    mov cx, 0
.w: loop .w
    TONE_OFF
    mov ax, 4C00h
    int 21h

fatal:
    mov dx, msg
    mov ah, 9
    int 21h
    call die
    db 0B0h, 0B6h, 0E6h, 42h, 0E4h, 61h, 0Ch, 3, 0E6h, 61h, 0C3h   ; decoy

die:
    mov ax, 4C01h
    int 21h

msg db 'DOS 2 or later needed', 13, 10, '$'
