; Speaker code through OUT DX,AL only: every E6/E4 byte pair is a decoy.
%include "speaker.inc"
    org 100h
start:
    mov al, 0B6h
    mov dx, 43h
    out dx, al
    mov ax, 42E6h            ; decoy
    mov dx, 42h
    out dx, al
    mov al, ah
    out dx, al
    mov dx, 61h
    in al, dx
    or al, 3
    out dx, al
    mov cx, 61E4h            ; decoy
.w: loop .w
    in al, dx
    and al, 0FCh
    out dx, al
    mov dx, text
    mov ah, 9
    int 21h
    mov ax, 4C00h
    int 21h
text db 'Done ', 0E6h, 'a', '$'   ; decoy
tune dw 61E6h, 0, 42E6h, 0        ; decoy
