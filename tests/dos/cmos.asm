; cmos.asm: reads the real-time clock's seconds through ports 70h and 71h, as
; programs read the CMOS, again and again for 5 BIOS ticks while a tone plays,
; and counts the reads that are no clock time: not a BCD second, or neither
; the second read before nor the one after it. Prints
; "CMOS clock: N reads, M wrong."
; Build: nasm -f bin -o CMOS.COM cmos.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        mov     ax, 2280
        call    tone_on
        call    next_tick
        mov     di, [es:6Ch]
        add     di, 5
        call    second
        mov     bl, al
.read:  call    second
        inc     word [reads]
        cmp     al, bl
        je      .next
        mov     ah, al                  ; one more second, BCD
        and     ah, 0Fh
        cmp     ah, 9
        ja      .wrong
        cmp     al, 59h
        ja      .wrong
        mov     cl, bl
        and     cl, 0Fh
        cmp     cl, 9
        mov     ah, bl
        jne     .units
        add     ah, 7                   ; 09h + 7 + 1 = 10h
.units: inc     ah
        cmp     ah, 60h
        jne     .after
        xor     ah, ah
.after: cmp     al, ah
        je      .ok
.wrong: inc     word [wrong]
        jmp     short .next
.ok:    mov     bl, al
.next:  cmp     di, [es:6Ch]
        jne     .read
        call    tone_off
        mov     dx, msg_cmos
        call    print
        mov     ax, [reads]
        call    decimal
        mov     dx, msg_reads
        call    print
        mov     ax, [wrong]
        call    decimal
        mov     dx, msg_wrong
        call    print
        mov     ax, 4C00h
        int     21h

second: mov     al, 0
        out     70h, al
        in      al, 71h
        ret

%include "putnum.inc"

msg_cmos:  db   'CMOS clock: $'
msg_reads: db   ' reads, $'
msg_wrong: db   ' wrong.', 13, 10, '$'
reads:  dw      0
wrong:  dw      0
