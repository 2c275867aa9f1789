; A routine reached through a table (what DS holds there is not known on the
; path) calls through a code pointer kept in the data segment. The pointer is
; read where DS is, the one data segment the program loads: in the code
; segment, the same offset falls inside a routine no path reaches, on a word
; that is the address of code, and that routine's speaker code would be lost.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov bx, [cs:routines]
    call bx
    mov ax, 4C00h
    int 21h
dispatch:
    call [callback - data]
    ret
tick:
    mov al, [click - data]
    OUT61
    ret
routines dw dispatch
unused:                     ; no path reaches it
    push bp
    mov bp, sp
    db 0BBh                 ; mov bx, tick
in_code:
    dw tick
    IN61
    mov ah, 0
    xor ax, 2
    mov [bp - 2], al
    mov al, [bp - 2]
    OUT61
    pop bp
    ret

align 16, db 0
data:
click db 0
    times (in_code - image_start) - ($ - data) db 0
callback dw tick

align 16, db 0
stack:
    times 100h db 0
MZ_END
