; state.asm: prints what a resident driver may change and must put back: the
; vectors of INT 08h, 60h, 61h, 62h and 70h, the real-time clock's registers
; A and B, and the interrupt masks. Run before loading and after unloading,
; its two outputs must be the same.
; Build: nasm -f bin -o STATE.COM state.asm
        cpu     8086
        org     100h

start:  xor     ax, ax
        mov     es, ax
        mov     si, vectors
.vector:
        lodsb
        or      al, al
        jz      .clock
        push    ax
        mov     dx, msg_int
        call    print
        pop     ax
        push    ax
        call    hex2
        mov     dx, msg_at
        call    print
        pop     ax
        xor     ah, ah
        mov     bx, ax
        shl     bx, 1
        shl     bx, 1
        push    bx
        mov     al, [es:bx + 3]
        call    hex2
        pop     bx
        push    bx
        mov     al, [es:bx + 2]
        call    hex2
        mov     dl, ':'
        mov     ah, 02h
        int     21h
        pop     bx
        push    bx
        mov     al, [es:bx + 1]
        call    hex2
        pop     bx
        mov     al, [es:bx]
        call    hex2
        mov     dx, msg_end
        call    print
        jmp     short .vector
.clock: mov     dx, msg_a
        call    print
        mov     al, 0Ah
        out     70h, al
        in      al, 71h
        call    hex2
        mov     dx, msg_b
        call    print
        mov     al, 0Bh
        out     70h, al
        in      al, 71h
        call    hex2
        mov     dx, msg_masks
        call    print
        in      al, 21h
        call    hex2
        mov     dx, msg_and
        call    print
        in      al, 0A1h
        call    hex2
        mov     dx, msg_end
        call    print
        mov     ax, 4C00h
        int     21h

%include "putnum.inc"

vectors:   db   08h, 60h, 61h, 62h, 70h, 0
msg_int:   db   'INT $'
msg_at:    db   'h: $'
msg_end:   db   13, 10, '$'
msg_a:     db   'RTC register A $'
msg_b:     db   ', B $'
msg_masks: db   13, 10, 'Interrupt masks $'
msg_and:   db   ' and $'
