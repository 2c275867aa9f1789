; A routine no path reaches switches through a table of 2-byte code
; addresses indexed by a 16-bit register (CMP BX,2 / JA / SHL BX,1 /
; JMP CS:[BX+table]), as 16-bit compilers make it. Its cases pop what the
; routine pushed, so none is a routine of its own, and they make the byte
; they write without the usual speaker idioms: they are code through the
; switch. The word after the table's three entries points at lookalike
; bytes and stays data.
%include "speaker.inc"
    org 100h
start:
    mov ax, 4C00h
    int 21h

play:
    push bp
    mov bp, sp
    push bx
    mov bx, [bp + 4]
    cmp bx, 2
    ja .done
    shl bx, 1
    jmp [cs:table + bx]
.click:
    IN61
    mov ah, 0
    xor ax, 2
    mov [bp - 4], al
    mov al, [bp - 4]
    OUT61
    pop bx
    pop bp
    ret
.set:
    mov al, [bp + 6]
    OUT61
    pop bx
    pop bp
    ret
.low:
    mov al, [bp + 6]
    OUT42
    pop bx
    pop bp
    ret
.done:
    pop bx
    pop bp
    ret

table:
    dw play.click, play.set, play.low
    dw decoy                 ; past the cases the CMP allows
decoy:
    db 0E6h, 42h, 0E6h, 61h, 0C3h   ; decoy
