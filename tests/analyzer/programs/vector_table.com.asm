; A handler written straight into the interrupt vector table (segment 0).
%include "speaker.inc"
    org 100h
start:
    cli
    xor ax, ax
    mov es, ax
    mov word [es:1Ch * 4], tick
    mov [es:1Ch * 4 + 2], cs
    sti
    mov cx, 0
.wait:
    hlt
    loop .wait
    cli
    mov word [es:1Ch * 4], 0FF53h
    mov word [es:1Ch * 4 + 2], 0F000h
    sti
    mov ax, 4C00h
    int 21h

tick:
    push ax
    in al, 40h
    test al, 1
    jz .quiet
    IN61
    or al, 3
    OUT61
    pop ax
    iret
.quiet:
    IN61
    and al, 0FCh
    OUT61
    pop ax
    iret

sprite db 0, 0E6h, 61h, 0E6h, 42h, 0, 0FFh, 0E4h, 61h, 0   ; decoy: a sprite
