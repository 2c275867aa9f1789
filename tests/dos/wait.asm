; wait.asm: two BIOS waits of 0.5 s (INT 15h function 86h), the first in
; silence and the second while a tone plays, each started on a BIOS clock
; tick and measured in BIOS ticks. Prints
; "Waits of 0.5 s: N and M ticks, carry 0 and 0."
; Build: nasm -f bin -o WAIT.COM wait.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    measure
        mov     [ticks1], ax
        mov     [carry1], bl
        mov     ax, 2280
        call    tone_on
        call    measure
        mov     [ticks2], ax
        mov     [carry2], bl
        call    tone_off
        mov     dx, msg_waits
        call    print
        mov     ax, [ticks1]
        call    decimal
        mov     dx, msg_and
        call    print
        mov     ax, [ticks2]
        call    decimal
        mov     dx, msg_carry
        call    print
        mov     dl, [carry1]
        mov     ah, 02h
        int     21h
        mov     dx, msg_and
        call    print
        mov     dl, [carry2]
        mov     ah, 02h
        int     21h
        mov     dx, msg_end
        call    print
        mov     ax, 4C00h
        int     21h

; AX: BIOS ticks one wait took, BL: '0' or '1', its carry.
measure:
        call    next_tick
        mov     si, [es:6Ch]
        mov     ah, 86h
        mov     cx, 0007h               ; 500000 microseconds
        mov     dx, 0A120h
        int     15h
        mov     bl, '0'
        adc     bl, 0
        mov     ax, [es:6Ch]
        sub     ax, si
        ret

%include "putnum.inc"

msg_waits: db   'Waits of 0.5 s: $'
msg_and:   db   ' and $'
msg_carry: db   ' ticks, carry $'
msg_end:   db   '.', 13, 10, '$'
ticks1: dw      0
ticks2: dw      0
carry1: db      0
carry2: db      0
