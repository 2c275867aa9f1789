; A routine no path reaches switches through a table of 4-byte code
; addresses (CMP EAX,2 / JA / JMP [table+EAX*4]), as 386-era compilers make
; it. Its cases pop what the routine pushed, so none is a routine of its
; own: they are code through the switch. The word after the table's three
; entries points at bytes after filler that read as code, and stays data.
%include "speaker.inc"
    bits 16
    org 100h
start:
    movzx esp, sp
    mov eax, 1
    mov ebx, eax
    mov ax, 4C00h
    int 21h

play:
    push eax
    mov eax, [esp + 8]
    cmp eax, 2
    ja .done
    o32 jmp [table + eax * 4]
.off:
    IN61
    and al, 0FCh
    OUT61
    pop eax
    o32 ret
.on:
    mov bx, 1193
    TONE_ON
    pop eax
    o32 ret
.click:
    IN61
    xor al, 2
    OUT61
.done:
    pop eax
    o32 ret

align 4, db 0
table:
    dd play.off, play.on, play.click
    dd decoy                 ; past the cases the CMP allows
    nop
    nop
decoy:
    db 0E6h, 42h, 0E6h, 61h, 0C3h   ; decoy
