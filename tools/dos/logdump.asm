; logdump.asm: writes the speaker log driver's call log to a file and clears
; it. One line per call, in call order: interrupt, AL on entry, AL on return,
; in hex ("60 D0 D0"); a last line "LOST" when calls found the log full.
; Usage: LOGDUMP file   (exit code 1 when the driver is not loaded or the
; file cannot be written)
; Build: nasm -f bin -o LOGDUMP.COM logdump.asm
        cpu     8086
        org     100h
%include "spklog.inc"

start:  cld
        mov     si, 81h                 ; the command tail names the file
.skip:  lodsb
        cmp     al, ' '
        je      .skip
        cmp     al, 13
        je      usage
        lea     dx, [si - 1]
.name:  lodsb
        cmp     al, ' '
        ja      .name
        mov     byte [si - 1], 0
        mov     [fname], dx

        mov     ax, 3560h               ; the driver is where INT 60h points
        int     21h
        mov     di, SIG_OFS
        mov     si, signature
        mov     cx, SIG_LEN
        repe    cmpsb
        jne     absent
        mov     [drvseg], es

        mov     ah, 3Ch
        xor     cx, cx
        mov     dx, [fname]
        int     21h
        jc      failed
        mov     bx, ax

        mov     es, [drvseg]
        mov     si, LOG_OFS
        mov     bp, [es:COUNT_OFS]
.entry: or      bp, bp
        jz      .ended
        mov     di, line
        mov     al, [es:si]
        call    hex
        mov     al, [es:si + 1]
        call    hex
        mov     al, [es:si + 2]
        call    hex
        mov     byte [di - 1], 13
        mov     byte [di], 10
        mov     dx, line
        mov     cx, 10
        call    write
        add     si, ENTRY_LEN
        dec     bp
        jmp     short .entry
.ended: cmp     byte [es:LOST_OFS], 0
        je      .close
        mov     dx, lostln
        mov     cx, 6
        call    write
.close: mov     ah, 3Eh
        int     21h
        jc      failed
        cli                             ; the driver runs with interrupts off too
        mov     word [es:COUNT_OFS], 0
        mov     byte [es:LOST_OFS], 0
        sti
        mov     ax, 4C00h
        int     21h

; Writes CX bytes at DX to the file BX; on failure ends the program.
write:  mov     ah, 40h
        int     21h
        jc      failed
        cmp     ax, cx
        jne     failed
        ret

; Puts AL as two hex digits and a blank at DI.
hex:    push    ax
        mov     cl, 4
        shr     al, cl
        call    .digit
        pop     ax
        and     al, 0Fh
        call    .digit
        mov     byte [di], ' '
        inc     di
        ret
.digit: add     al, '0'
        cmp     al, '9'
        jbe     .put
        add     al, 'A' - '9' - 1
.put:   mov     [di], al
        inc     di
        ret

usage:  mov     dx, usagemsg
        jmp     short quit
absent: mov     dx, absentmsg
        jmp     short quit
failed: mov     dx, failmsg
quit:   mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h

signature:      SIGNATURE
lostln:         db      'LOST', 13, 10
usagemsg:       db      'Usage: LOGDUMP file', 13, 10, '$'
absentmsg:      db      'LOGDUMP: the speaker log driver is not loaded.', 13, 10, '$'
failmsg:        db      'LOGDUMP: cannot write the log file.', 13, 10, '$'
fname:          dw      0
drvseg:         dw      0
line:           times 10 db 0
