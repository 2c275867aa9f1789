; cmos.asm: reads the real-time clock's seconds through ports 70h and 71h, as
; programs read the CMOS, again and again for 5 BIOS ticks while a tone plays,
; and counts the reads that are no clock time: not a BCD second, or one before
; the second read last (but where the minute turns). A later second is right:
; the emulator's CMOS clock is the host's, which may run ahead. Prints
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
        mov     ah, al                  ; a BCD second
        and     ah, 0Fh
        cmp     ah, 9
        ja      .wrong
        cmp     al, 59h
        ja      .wrong
        cmp     al, bl                  ; the same or a later one
        jae     .ok
        cmp     bl, 55h                 ; earlier only where the minute turned
        jb      .wrong
        cmp     al, 05h
        ja      .wrong
.ok:    mov     bl, al
        jmp     short .next
.wrong: inc     word [wrong]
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
