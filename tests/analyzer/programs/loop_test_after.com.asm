; A routine no path reaches in the way unoptimised compilers write loops: a
; jump ahead to the loop's test, the body after it, the test branching back.
; The body's speaker code is code; bytes a jump goes over with no branch
; back into them are not.
%include "speaker.inc"
    org 100h
start:
    mov ax, 4C00h
    int 21h

click:                           ; never called here: a routine of the library
    push bp
    mov bp, sp
    sub sp, 2
    mov word [bp - 2], 0
    jmp .test
.body:
    IN61
    xor al, 2
    OUT61
    inc word [bp - 2]
.test:
    cmp word [bp - 2], 8
    jb .body
    jmp .done
    db 0E6h, 42h, 0E4h, 61h      ; decoy: jumped over
.done:
    mov sp, bp
    pop bp
    ret
