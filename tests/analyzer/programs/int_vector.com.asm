; A timer handler installed with INT 21h/25h plays the tone; the program
; stays resident with INT 21h/31h.
%include "speaker.inc"
    org 100h
start:
    jmp install

ticks dw 0
old dd 0
table dw 61E4h, 42E6h     ; decoy: data the handler never reads as code

handler:
    push ax
    push bx
    inc word [cs:ticks]
    test word [cs:ticks], 8
    jz .off
    mov bx, 1500
    TONE_ON
    jmp .done
.off:
    TONE_OFF
.done:
    pop bx
    pop ax
    jmp far [cs:old]

install:
    mov ax, 351Ch
    int 21h
    mov [old], bx
    mov [old + 2], es
    mov dx, handler
    mov ax, 251Ch
    int 21h
    mov dx, msg
    mov ah, 9
    int 21h
    mov dx, (install - start + 100h + 15) / 16 + 16
    mov ax, 3100h
    int 21h

msg db 'Resident ', 0E4h, 'a', 13, 10, '$'   ; decoy: text
