; Lookalike speaker bytes that a routine nothing calls jumps over, right
; after the return of speaker code that nothing calls either (as clang -Os
; lays out an inline-assembly decoy). The idioms of the routine before the
; return are not the jumped-over bytes' own: those stay data.
%include "speaker.inc"
    org 100h
start:
    movzx eax, word [value]
    mov [value + 2], eax
    movzx ecx, byte [value]
    mov ax, 4C00h
    int 21h
tone:                            ; never called
    movzx ecx, word [esp + 4]
    mov al, 0B6h
    out 43h, al
    mov ax, cx
    OUT42
    mov al, ah
    OUT42
    IN61
    or al, 3
    OUT61
    o32 ret
store:                           ; never called
    movzx eax, word [esp + 4]
    jmp .end
    db 0E6h, 42h, 0E4h, 61h, 0E6h, 61h
.end:
    mov [value], ax
    o32 ret
value dd 0, 0
