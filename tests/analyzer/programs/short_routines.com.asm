; Short speaker routines that nothing calls, each with nothing speaker-like
; around it: real code, so converted. One starts right after a version
; string's terminating zero, one right after lookalike data words (the
; keyboard's acknowledge). Data that merely decodes is left alone.
%include "speaker.inc"
    org 100h
start:
    mov ax, 4C00h
    int 21h
version:
    db 'v1.2', 0
save_port:
    IN61
    mov [saved], al
    ret
restore_port:
    mov al, [saved]
    OUT61
    ret
kbd_ack:
    push ax
    IN61
    mov ah, al
    or al, 80h
    OUT61
    xchg ah, al
    OUT61
    pop ax
    iret
siren_low:
    mov al, bl
    OUT42
    ret
port_from_stack:
    push bp
    mov bp, sp
    mov al, [bp+4]
    OUT61
    pop bp
    ret
refresh_wait:
    mov cx, 100
.w: IN61
    and al, 10h
    jz .w
    loop .w
    ret
    db 0, 0E6h, 42h, 0C3h          ; OUT 42h,AL with nothing setting AL, then RET
    dw 61E4h, 42E6h, 61E6h         ; port accesses back to back that no code makes
    db 0E6h, 61h, 0E4h, 61h, 0E6h, 42h
    ret
    dw 61E4h, 42E6h, 61E6h, 1234h
kbd_ack_near:
    IN61
    mov ah, al
    or al, 80h
    OUT61
    xchg ah, al
    OUT61
    ret
saved:
    db 0
