; spklog.asm: a resident test driver for converted programs. It answers
; INT 60h, 61h and 62h with the port access each one stands for (OUT 42h,AL /
; OUT 61h,AL / IN AL,61h), so the program still sounds, and logs every call.
; Build: nasm -f bin -o SPKLOG.COM spklog.asm   (LOGDUMP.COM reads the log)
        cpu     8086
        org     100h
%include "spklog.inc"

start:  jmp     install
%if ($-$$) + 100h != SIG_OFS
%error "signature must start at SIG_OFS"
%endif
        SIGNATURE
%if ($-$$) + 100h != COUNT_OFS
%error "layout does not match spklog.inc"
%endif
count:  dw      0
lost:   db      0
log:    times LOG_MAX * ENTRY_LEN db 0

; Each handler keeps every register but the AL that the original instruction
; sets, and IRET gives back the caller's flags, as IN and OUT leave them.
int60:  push    bx
        mov     bx, 6000h
        mov     bl, al
        out     42h, al
        jmp     short record
int61:  push    bx
        mov     bx, 6100h
        mov     bl, al
        out     61h, al
        jmp     short record
int62:  push    bx
        mov     bx, 6200h
        mov     bl, al
        in      al, 61h

; BH: the interrupt, BL: AL on entry, AL: AL on return; BX is on the stack.
record: push    ds
        push    di
        push    cs
        pop     ds
        mov     di, [count]
        cmp     di, LOG_MAX
        jb      .room
        mov     byte [lost], 1
        jmp     short .out
.room:  inc     word [count]
        shl     di, 1
        shl     di, 1
        mov     [log + di], bh
        mov     [log + di + 1], bl
        mov     [log + di + 2], al
.out:   pop     di
        pop     ds
        pop     bx
        iret
resident_end:

install:
        mov     ax, 3560h               ; a second copy would only log into itself
        int     21h
        mov     di, SIG_OFS
        mov     si, di
        mov     cx, SIG_LEN
        cld
        repe    cmpsb
        je      .twice
        mov     ax, 2560h
        mov     dx, int60
        int     21h
        mov     ax, 2561h
        mov     dx, int61
        int     21h
        mov     ax, 2562h
        mov     dx, int62
        int     21h
        mov     es, [2Ch]               ; the resident part needs no environment
        mov     ah, 49h
        int     21h
        mov     dx, loaded
        mov     ah, 09h
        int     21h
        mov     dx, (resident_end - $$ + 100h + 15) / 16
        mov     ax, 3100h
        int     21h
.twice: mov     dx, already
        mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h

loaded:  db     'Speaker log driver loaded: INT 60h, 61h, 62h.', 13, 10, '$'
already: db     'Speaker log driver is already loaded.', 13, 10, '$'
