; toggle.asm: moves the speaker cone by hand (gate off, data bit flipped) at
; two known rates, as programs that play effects and digitized sound do:
;   1. at each BIOS clock tick, TICKS times: a 9.1 Hz square wave whose every
;      edge marks a tick, so the sound shows how fast the clock ticks;
;   2. at each periodic interrupt of the real-time clock, set to 1024 Hz, for
;      about half a second: a 512 Hz square wave.
; Meanwhile its own INT 08h handler, hooked through DOS as programs do, counts
; its calls; it prints "INT 08h hook: N calls in 18 ticks." at the end.
; Build: nasm -f bin -o TOGGLE.COM toggle.asm (then convert it with relso)
        cpu     8086
        org     100h

TICKS   equ     18
RTC_TICKS equ   9

start:  mov     ax, 3508h
        int     21h
        mov     [old08], bx
        mov     [old08 + 2], es
        mov     ax, 2508h
        mov     dx, hook08
        int     21h
        mov     ax, 40h
        mov     es, ax

        in      al, 61h
        and     al, 0FCh                ; gate and data off
        out     61h, al
        call    next_tick
        mov     word [calls], 0
        mov     cx, TICKS
.flip:  xor     al, 02h
        out     61h, al
        call    next_tick
        loop    .flip
        mov     bx, [calls]
        and     al, 0FCh
        out     61h, al
        mov     [speaker], al
        push    ds
        lds     dx, [old08]
        mov     ax, 2508h
        int     21h
        pop     ds
        mov     [counted], bx

        mov     ax, 3570h
        int     21h
        mov     [old70], bx
        mov     [old70 + 2], es
        mov     ax, 2570h
        mov     dx, rtc
        int     21h
        mov     ax, 40h
        mov     es, ax
        cli
        mov     al, 0Ah                 ; rate 6: 1024 interrupts a second
        out     70h, al
        in      al, 71h
        mov     [reg_a], al
        and     al, 0F0h
        or      al, 06h
        mov     ah, al
        mov     al, 0Ah
        out     70h, al
        mov     al, ah
        out     71h, al
        mov     al, 0Bh                 ; periodic interrupt on
        out     70h, al
        in      al, 71h
        mov     [reg_b], al
        or      al, 40h
        mov     ah, al
        mov     al, 0Bh
        out     70h, al
        mov     al, ah
        out     71h, al
        mov     al, 0Ch                 ; nothing pending
        out     70h, al
        in      al, 71h
        in      al, 0A1h                ; IRQ 8, and the cascade on IRQ 2
        mov     [mask_a1], al
        and     al, 0FEh
        out     0A1h, al
        in      al, 21h
        mov     [mask_21], al
        and     al, 0FBh
        out     21h, al
        sti
        mov     cx, RTC_TICKS
.rtc:   call    next_tick
        loop    .rtc
        cli
        mov     al, 0Bh
        out     70h, al
        mov     al, [reg_b]
        out     71h, al
        mov     al, 0Ah
        out     70h, al
        mov     al, [reg_a]
        out     71h, al
        mov     al, [mask_a1]
        out     0A1h, al
        mov     al, [mask_21]
        out     21h, al
        sti
        mov     al, [speaker]
        and     al, 0FCh
        out     61h, al
        push    ds
        lds     dx, [old70]
        mov     ax, 2570h
        int     21h
        pop     ds

        mov     dx, msg_hook
        call    print
        mov     ax, [counted]
        call    decimal
        mov     dx, msg_calls
        call    print
        mov     ax, TICKS
        call    decimal
        mov     dx, msg_ticks
        call    print
        mov     ax, 4C00h
        int     21h

; Waits for the BIOS tick count (ES = 40h) to change.
next_tick:
        mov     dx, [es:6Ch]
.same:  cmp     dx, [es:6Ch]
        je      .same
        ret

hook08: inc     word [cs:calls]
        jmp     far [cs:old08]

rtc:    push    ax
        mov     al, 0Ch                 ; acknowledge the interrupt
        out     70h, al
        in      al, 71h
        mov     al, [cs:speaker]
        xor     al, 02h
        mov     [cs:speaker], al
        out     61h, al
        mov     al, 20h
        out     0A0h, al
        out     20h, al
        pop     ax
        iret

print:  mov     ah, 09h
        int     21h
        ret

; Prints AX in decimal.
decimal:
        mov     bx, 10
        xor     cx, cx
.split: xor     dx, dx
        div     bx
        push    dx
        inc     cx
        or      ax, ax
        jnz     .split
.put:   pop     dx
        add     dl, '0'
        mov     ah, 02h
        int     21h
        loop    .put
        ret

msg_hook:     db 'INT 08h hook: $'
msg_calls:    db ' calls in $'
msg_ticks:    db ' ticks.', 13, 10, '$'

old08:  dd      0
old70:  dd      0
calls:  dw      0
counted: dw     0
speaker: db     0
reg_a:  db      0
reg_b:  db      0
mask_a1: db     0
mask_21: db     0
