; calls.asm: checks, once converted, what the driver's INT 60h, 61h and 62h
; give back and what they do to the ports. Each access runs with every
; register set to a pattern and the flags all set or all clear; an IN or OUT
; changes no register (but AL for IN) and no flag, and neither may the
; interrupt in its place ("FAILED" ends a line where one did). For each
; setting of the speaker bits 1 and 0 it prints what IN AL,61h reads back and
; what port 61h itself holds: the driver keeps bit 1 (the speaker) off there.
; Build: nasm -f bin -o CALLS.COM calls.asm (then convert it with relso)
        cpu     8086
        org     100h

ALL_FLAGS equ   0ED5h                   ; OF DF IF SF ZF AF PF CF
NO_FLAGS  equ   0202h                   ; IF only (bit 1 is always set)
FLAG_BITS equ   0FD5h                   ; the flags an instruction could change

start:  mov     al, 0B6h                ; timer 2: low byte, high byte, square wave
        out     43h, al
        mov     byte [given_ax], 00h    ; the divisor F000h, a byte at a time
        mov     bx, out42
        mov     cx, ALL_FLAGS
        call    try
        call    same_all
        mov     byte [given_ax], 0F0h
        mov     bx, out42
        mov     cx, NO_FLAGS
        call    try
        call    same_all
        mov     dx, msg_out42
        call    verdict

        ; The gate rises: timer 2 starts again from the divisor and is still
        ; far from done a moment later (it had a much smaller one before).
        mov     byte [given_ax], 03h
        mov     bx, out61
        mov     cx, NO_FLAGS
        call    try
        mov     al, 80h                 ; latch timer 2
        out     43h, al
        in      al, 42h
        mov     ah, al
        in      al, 42h
        xchg    al, ah
        cmp     ax, 8000h
        jae     .counting
        mov     byte [failed], 1
.counting:
        mov     dx, msg_count
        call    verdict

        mov     si, settings
.setting:
        lodsb
        cmp     al, 0FFh
        je      .done
        push    si
        mov     [given_ax], al
        add     al, '0'
        mov     [line_written], al
        mov     bx, out61
        mov     cx, ALL_FLAGS
        call    try
        call    same_all
        mov     byte [given_ax], 0FFh
        mov     bx, in61
        mov     cx, NO_FLAGS
        call    try
        call    same_but_al
        mov     al, [got_ax]
        and     al, 03h
        add     al, '0'
        mov     [line_read], al
        mov     dx, 61h                 ; the port itself, past the driver
        in      al, dx
        and     al, 03h
        add     al, '0'
        mov     [line_port], al
        mov     dx, line
        call    verdict
        pop     si
        jmp     short .setting
.done:  mov     ax, 4C00h
        int     21h

settings: db    3, 2, 1, 0, 0FFh

; The accesses under test: relso turns each into its interrupt.
out42:  out     42h, al
        ret
out61:  out     61h, al
        ret
in61:   in      al, 61h
        ret

; Runs the access at BX with the given registers and the flags CX, and keeps
; what the registers and flags are after it. Leaves the registers as they come.
try:    mov     [access], bx
        mov     [given_flags], cx
        mov     [given_sp], sp
        push    cx
        mov     ax, [given_ax]
        mov     bx, [given_bx]
        mov     cx, [given_cx]
        mov     dx, [given_dx]
        mov     si, [given_si]
        mov     di, [given_di]
        mov     bp, [given_bp]
        mov     es, [given_es]
        mov     ds, [given_ds]
        popf
        call    word [cs:access]
        pushf
        mov     [cs:got_ax], ax
        mov     [cs:got_bx], bx
        mov     [cs:got_cx], cx
        mov     [cs:got_dx], dx
        mov     [cs:got_si], si
        mov     [cs:got_di], di
        mov     [cs:got_bp], bp
        mov     [cs:got_es], es
        mov     [cs:got_ds], ds
        push    cs
        pop     ds
        pop     ax
        and     ax, FLAG_BITS
        mov     [got_flags], ax
        mov     [got_sp], sp
        mov     ax, [given_flags]
        and     ax, FLAG_BITS
        mov     [given_flags], ax
        cld
        push    cs
        pop     es
        ret

; Marks a failure unless every register and the flags came back as given.
same_all:
        mov     si, given
        mov     di, got
        mov     cx, REGS
        jmp     short compare
; The same, but for AL: what an IN reads.
same_but_al:
        mov     al, [given_ax + 1]
        cmp     al, [got_ax + 1]
        jne     compare.differs
        mov     si, given_bx
        mov     di, got_bx
        mov     cx, REGS - 1
compare:
        repe    cmpsw
        je      .same
.differs:
        mov     byte [failed], 1
.same:  ret

; Prints the line at DX, with ": FAILED" when a check since the last line failed.
verdict:
        mov     ah, 09h
        int     21h
        cmp     byte [failed], 0
        je      .ok
        mov     dx, msg_failed
        mov     ah, 09h
        int     21h
.ok:    mov     dx, crlf
        mov     ah, 09h
        int     21h
        mov     byte [failed], 0
        ret

msg_out42: db 'OUT 42h,AL: registers and flags kept$'
msg_count: db 'Timer 2 counts down from the divisor written$'
line:      db 'Bits 1-0 written '
line_written: db '?, IN AL,61h reads '
line_read: db '?, port 61h holds '
line_port: db '?$'
msg_failed: db ': FAILED$'
crlf:      db '.', 13, 10, '$'

failed:  db     0
access:  dw     0
; The registers before and after, in the same order.
given:
given_ax:    dw 0A500h
given_bx:    dw 0B11Bh
given_cx:    dw 0C22Ch
given_dx:    dw 0D33Dh
given_si:    dw 5144h
given_di:    dw 0D155h
given_bp:    dw 0B566h
given_es:    dw 0E55Eh
given_ds:    dw 0D55Dh
given_flags: dw 0
given_sp:    dw 0
REGS equ ($ - given) / 2
got:
got_ax:      dw 0
got_bx:      dw 0
got_cx:      dw 0
got_dx:      dw 0
got_si:      dw 0
got_di:      dw 0
got_bp:      dw 0
got_es:      dw 0
got_ds:      dw 0
got_flags:   dw 0
got_sp:      dw 0
