; Text after CALL, read by a routine that takes its return address; the
; code goes on after the text.
%include "speaker.inc"
    org 100h
start:
    call print
    db 'Tone test ', 0E6h, 'B ', 0E4h, 'a', 13, 10, 0   ; decoy: inline text
    mov bx, 1800
    TONE_ON
    call print
    db 'Off ', 0E6h, 'a', 13, 10, 0                      ; decoy
    TONE_OFF
    mov ax, 4C00h
    int 21h

print:
    pop si
.char:
    lodsb
    cmp al, 0
    je .done
    mov dl, al
    mov ah, 2
    int 21h
    jmp .char
.done:
    jmp si
