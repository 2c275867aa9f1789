; Speaker code reached by near calls from the entry point; decoys in
; immediates, displacements, a printed message and a table of words.
%include "speaker.inc"
    org 100h
start:
    mov dx, hello
    mov ah, 9
    int 21h
    mov cx, 3
.next:
    mov bx, cx
    shl bx, 1
    mov bx, [notes + bx]
    call beep
    call pause
    loop .next
    mov ax, 42E6h            ; decoy: an immediate
    cmp word [counter], 61E6h ; decoy: an immediate after a displacement
    mov si, [61E4h]          ; decoy: a displacement
    mov al, 0E6h             ; decoy: MOV AL,0E6h then INC DX
    inc dx
    call silence
    mov ax, 4C00h
    int 21h

beep:
    TONE_ON
    ret

silence:
    TONE_OFF
    ret

pause:
    push cx
    mov cx, 8000h
.wait:
    loop .wait
    pop cx
    ret

hello db 'Playing ', 0E6h, 'B notes', 13, 10, '$'   ; decoy: text
counter dw 0
notes dw 0, 2280, 1810, 1521, 42E6h, 61E4h           ; decoy: data words
