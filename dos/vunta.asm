; vunta.asm: VUNTA.COM, the resident Covox driver for programs converted by relso.
;
; relso puts INT 60h, 61h and 62h where a program had OUT 42h,AL, OUT 61h,AL
; and IN AL,61h. This driver answers them and plays what the PC speaker would
; have played on an 8-bit DAC (a Covox) on the parallel port's data register:
;   INT 60h  the byte goes on to port 42h (timer channel 2 keeps its divisor);
;            the driver follows the divisor, low byte then high byte.
;   INT 61h  port 61h gets the byte with the speaker data bit (1) cleared, so
;            the speaker stays silent and the gate (bit 0) still acts; the
;            driver keeps bits 0 and 1.
;   INT 62h  port 61h as read, with bit 1 as the program last wrote it.
; The speaker's input is bit 1 AND the output of channel 2, whose output stays
; high while its gate is off. So with gate and data on the DAC carries a square
; wave of 1193182/divisor Hz, with the gate off it follows bit 1 itself
; (programs that move the speaker cone by hand), and with data off it is low.
;
; Timer channel 0 runs at 1193182/RATE_DIV Hz (about 19.9 kHz) and its
; interrupt writes one sample each time. It adds up the timer counts it sees
; and calls the old INT 08h each time 65536 have passed, as often as the
; unchanged timer did, so the BIOS clock and INT 1Ch hooks stay right. A
; program that hooks INT 08h through DOS (INT 21h functions 25h and 35h) gets
; the same 18.2 Hz: the driver keeps such a handler in its chain instead of in
; the vector.
;
; The timer cannot tell the driver about OUT 43h, which resets channel 2's
; low/high byte order. So the driver pairs INT 60h calls itself: a byte is a
; high byte only when a low byte came less than about 2 ms (HIGH_WAIT samples)
; before. A program that writes 43h, low, high, as programs do, always stays in
; step; one that broke a pair off is back in step after a 2 ms pause.
;
; Build: nasm -f bin -o VUNTA.COM vunta.asm
        cpu     8086
        org     100h

RATE_DIV        equ     60              ; timer counts per sample: 19886 Hz
HIGH_WAIT       equ     40              ; samples a low byte waits for its high byte
LOCK_SAMPLES    equ     40              ; samples held back while DOSBox locks on
; Not 0: DOSBox drops a last sample of 0 when its Covox buffer runs short.
LOW             equ     20h             ; DAC level of a speaker input at 0
HIGH            equ     0E0h            ; and at 1
MIDDLE          equ     80h             ; a tone above half the sample rate

start:  jmp     install
signature:
        db      'VUNTA1'
SIG_LEN         equ     $ - signature

; The resident data.
port:   dw      378h                    ; the DAC: the parallel port's data register
old08:  dd      0                       ; the chain: the BIOS clock, or a program's hook
old21:  dd      0
old60:  dd      0
old61:  dd      0
old62:  dd      0
limit:  dw      0FFFFh                  ; divisor - 1 (divisor 0 counts 65536)
phase:  dw      0                       ; half timer counts since the wave last flipped
clock:  dw      0                       ; timer counts since the old INT 08h last ran
square: db      0FFh                    ; the square wave: 0FFh high, 0 low
speaker: db     0                       ; the program's bits 0 (gate) and 1 (data)
pending: db     0                       ; samples left for the high byte, 0: next is low
low_byte: db    0
hold:   db      0                       ; samples left before the first DAC write

; INT 60h: OUT 42h,AL. The timer takes a new divisor once both bytes are in.
int60:  out     42h, al
        cmp     byte [cs:pending], 0
        jne     .high
        mov     [cs:low_byte], al
        mov     byte [cs:pending], HIGH_WAIT
        iret
.high:  mov     byte [cs:pending], 0
        push    ax
        mov     ah, al
        mov     al, [cs:low_byte]
        dec     ax
        mov     [cs:limit], ax
        cmp     [cs:phase], ax          ; past the new half period: flip next
        jbe     .done
        mov     [cs:phase], ax
.done:  pop     ax
        iret

; INT 61h: OUT 61h,AL. A gate that rises starts channel 2 anew, output high.
int61:  push    ax
        mov     ah, al
        and     al, 0FDh
        out     61h, al
        and     ah, 03h
        mov     al, [cs:speaker]
        mov     [cs:speaker], ah
        not     al
        and     al, ah
        test    al, 01h
        jz      .done
        mov     word [cs:phase], 0
        mov     byte [cs:square], 0FFh
.done:  pop     ax
        iret

; INT 62h: IN AL,61h.
int62:  in      al, 61h
        and     al, 0FDh
        test    byte [cs:speaker], 02h
        jz      .done
        or      al, 02h
.done:  iret

; INT 21h: functions 25h and 35h for INT 08h set and read the chain.
int21:  cmp     ax, 2508h
        je      .set
        cmp     ax, 3508h
        je      .get
        jmp     far [cs:old21]
.set:   mov     [cs:old08], dx
        mov     [cs:old08 + 2], ds
        iret
.get:   les     bx, [cs:old08]
        iret

; INT 08h, once a sample: one DAC write, and the old INT 08h at 18.2 Hz.
int08:  push    ax
        push    dx
        cmp     byte [cs:pending], 0
        je      .level
        dec     byte [cs:pending]
.level: mov     al, [cs:speaker]
        cmp     al, 03h
        jne     .plain
        mov     dx, [cs:limit]
        cmp     dx, 2 * RATE_DIV - 1
        jb      .middle
        mov     ax, [cs:phase]          ; a half period is divisor half counts
        add     ax, 2 * RATE_DIV
        jc      .flip
        cmp     ax, dx
        jbe     .same
.flip:  sub     ax, dx
        dec     ax
        not     byte [cs:square]
.same:  mov     [cs:phase], ax
        mov     al, [cs:square]
        jmp     short .scale
.plain: shr     al, 1                   ; bit 1 alone: 0 or 0FFh
        and     al, 01h
        neg     al
.scale: and     al, HIGH - LOW
        add     al, LOW
.write: cmp     byte [cs:hold], 0
        jne     .held
        mov     dx, [cs:port]
        out     dx, al
.count: add     word [cs:clock], RATE_DIV
        jc      .chain
        mov     al, 20h                 ; end of interrupt, as the old handler would
        out     20h, al
        pop     dx
        pop     ax
        iret
.chain: pop     dx
        pop     ax
        jmp     far [cs:old08]          ; it ends the interrupt and returns
.middle: mov    al, MIDDLE
        jmp     short .write
.held:  dec     byte [cs:hold]
        jmp     short .count
resident_end:

; The rest runs once and is not kept.
install:
        cld
        call    parse
        call    find_resident
        jne     .new
        mov     dx, msg_twice
        jmp     fail
.new:   cmp     byte [want_port], 0
        jne     .ported
        push    es
        mov     ax, 40h                 ; LPT1 from the BIOS data area
        mov     es, ax
        mov     ax, [es:08h]
        pop     es
        or      ax, ax
        jz      .ported
        mov     [port], ax
.ported:
        mov     al, 08h
        mov     di, old08
        call    get_vector
        mov     al, 21h
        call    get_vector
        mov     al, 60h
        call    get_vector
        mov     al, 61h
        call    get_vector
        mov     al, 62h
        call    get_vector
        mov     ax, 2560h
        mov     dx, int60
        int     21h
        mov     ax, 2561h
        mov     dx, int61
        int     21h
        mov     ax, 2562h
        mov     dx, int62
        int     21h

        ; DOSBox plays port writes only once it has seen two falling edges on
        ; control bit 1, about 1 ms apart, before the data. The timer holds
        ; the data back meanwhile and counts the time.
        mov     byte [hold], LOCK_SAMPLES
        mov     dx, [port]
        add     dx, 2
        in      al, dx
        and     al, 0DFh                ; data lines out (bidirectional ports)
        mov     [control], al
        call    pulse
        xor     ax, ax
        mov     es, ax
        cli
        mov     al, 36h                 ; channel 0, low then high byte, square wave
        out     43h, al
        mov     al, RATE_DIV
        out     40h, al
        mov     al, 0
        out     40h, al
        mov     word [es:08h * 4], int08
        mov     [es:08h * 4 + 2], cs
        sti
        mov     ax, 2521h
        mov     dx, int21
        int     21h
        mov     dx, [port]
        add     dx, 2
.wait:  cmp     byte [hold], LOCK_SAMPLES - 20
        ja      .wait
        call    pulse
        mov     al, [control]
        out     dx, al

        mov     es, [2Ch]               ; the resident part needs no environment
        mov     ah, 49h
        int     21h
        mov     word [2Ch], 0
        mov     dx, msg_loaded
        call    print
        mov     ax, [port]
        call    print_hex
        mov     dx, msg_loaded_end
        call    print
        mov     dx, (resident_end - $$ + 100h + 15) / 16
        mov     ax, 3100h
        int     21h

; Control bit 1 up, then down: one falling edge. DX: the control register.
pulse:  mov     al, [control]
        or      al, 02h
        out     dx, al
        and     al, 0FDh
        out     dx, al
        ret

; Saves the vector AL at DI and moves DI on.
get_vector:
        mov     ah, 35h
        int     21h
        mov     [di], bx
        mov     [di + 2], es
        add     di, 4
        ret

; ZF set, ES its segment, when one of the vectors the driver takes points
; into a resident VUNTA (another program may have taken the others since).
find_resident:
        mov     si, own
.vector:
        lodsb
        or      al, al
        jz      .none
        xor     ah, ah
        mov     bx, ax
        shl     bx, 1
        shl     bx, 1
        xor     ax, ax
        mov     es, ax
        mov     es, [es:bx + 2]
        push    si
        mov     di, signature
        mov     si, di
        mov     cx, SIG_LEN
        repe    cmpsb
        pop     si
        je      .found
        add     si, 2
        jmp     short .vector
.none:  or      al, 1                   ; ZF clear
.found: ret

; /U: puts back the timer and the vectors and frees the resident copy, but only
; while every vector it took still points to it.
unload: call    find_resident
        je      .found
        mov     dx, msg_absent
        jmp     fail
.found: mov     bp, es                  ; the resident copy
        xor     ax, ax
        mov     es, ax
        mov     si, own
.check: mov     al, [si]
        or      al, al
        jz      .free
        xor     ah, ah
        mov     bx, ax
        shl     bx, 1
        shl     bx, 1
        mov     dx, [si + 1]
        cmp     [es:bx], dx
        jne     .refuse
        cmp     [es:bx + 2], bp
        jne     .refuse
        add     si, 3
        jmp     short .check
.free:  mov     ds, bp                  ; the resident copy's own saved vectors
        cli
        mov     al, 36h                 ; channel 0 back to 65536 counts: 18.2 Hz
        out     43h, al
        xor     al, al
        out     40h, al
        out     40h, al
        mov     si, old08
        mov     di, 08h * 4
        movsw
        movsw
        mov     di, 21h * 4
        movsw
        movsw
        mov     di, 60h * 4
        mov     cx, 6
        rep     movsw
        sti
        push    cs
        pop     ds
        mov     es, bp
        mov     ah, 49h
        int     21h
        mov     dx, msg_unloaded
        call    print
        mov     ax, 4C00h
        int     21h
.refuse:                                ; AX: the vector taken over
        push    ax
        mov     dx, msg_taken
        call    print
        pop     ax
        call    print_hex
        mov     dx, msg_taken_end
        jmp     fail

; Reads the command tail: /P:port (hex), /U, /? or /H; '-' works as '/'.
parse:  mov     si, 81h
.next:  lodsb
        cmp     al, ' '
        je      .next
        cmp     al, 9
        je      .next
        cmp     al, 13
        je      .end
        cmp     al, '/'
        je      .switch
        cmp     al, '-'
        jne     .bad
.switch:
        lodsb
        and     al, 0DFh                ; upper case (and '?' stays '?' & 0DFh)
        cmp     al, 'U'
        je      .unload
        cmp     al, 'H'
        je      help
        cmp     al, '?' & 0DFh
        je      help
        cmp     al, 'P'
        jne     .bad
        lodsb
        cmp     al, ':'
        je      .number
        cmp     al, '='
        je      .number
        dec     si
.number:
        xor     bx, bx
        mov     cx, 4
.digit: lodsb
        call    hex_digit
        jc      .ended
        shl     bx, 1
        shl     bx, 1
        shl     bx, 1
        shl     bx, 1
        or      bl, al
        loop    .digit
        lodsb
.ended: dec     si
        cmp     cx, 4                   ; no digit at all
        je      .bad_port
        or      bx, bx
        jz      .bad_port
        mov     al, [si]
        cmp     al, ' '
        je      .port_ok
        cmp     al, 9
        je      .port_ok
        cmp     al, 13
        jne     .bad_port
.port_ok:
        mov     [port], bx
        mov     byte [want_port], 1
        jmp     short .next
.unload:
        mov     byte [want_unload], 1
        jmp     short .next
.end:   cmp     byte [want_unload], 0
        je      .done
        jmp     unload
.done:  ret
.bad_port:
        mov     dx, msg_bad_port
        jmp     fail
.bad:   mov     dx, msg_bad
        jmp     fail

; AL: an ASCII hex digit becomes its value; CF set when it is none.
hex_digit:
        sub     al, '0'
        jb      .none
        cmp     al, 9
        jbe     .ok
        and     al, 0DFh
        sub     al, 'A' - '0'
        jb      .none
        cmp     al, 5
        ja      .none
        add     al, 10
.ok:    clc
        ret
.none:  stc
        ret

help:   mov     dx, msg_help
        call    print
        mov     ax, 4C00h
        int     21h

; Prints DX and ends with exit code 1.
fail:   call    print
        mov     ax, 4C01h
        int     21h

print:  mov     ah, 09h
        int     21h
        ret

; Prints AX in hex, at least two digits.
print_hex:
        mov     bx, ax
        mov     cx, 4
        xor     bp, bp                  ; nonzero once a digit was printed
.digit: push    cx
        mov     cl, 4
        rol     bx, cl
        pop     cx
        mov     dl, bl
        and     dl, 0Fh
        or      bp, bp
        jnz     .show
        or      dl, dl
        jnz     .show
        cmp     cx, 2
        ja      .skip
.show:  inc     bp
        add     dl, '0'
        cmp     dl, '9'
        jbe     .put
        add     dl, 'A' - '9' - 1
.put:   mov     ah, 02h
        int     21h
.skip:  loop    .digit
        ret

; The vectors the driver takes, each with its handler.
own:    db      08h
        dw      int08
        db      21h
        dw      int21
        db      60h
        dw      int60
        db      61h
        dw      int61
        db      62h
        dw      int62
        db      0

control:     db  0
want_port:   db  0
want_unload: db  0

msg_loaded:     db 'VUNTA Covox driver loaded, port $'
msg_loaded_end: db 'h.', 13, 10, '$'
msg_twice:      db 'VUNTA is already loaded.', 13, 10, '$'
msg_absent:     db 'VUNTA is not loaded.', 13, 10, '$'
msg_unloaded:   db 'VUNTA unloaded.', 13, 10, '$'
msg_taken:      db 'VUNTA cannot be unloaded: INT $'
msg_taken_end:  db 'h no longer points to it.', 13, 10
                db 'Unload the program loaded after it first.', 13, 10, '$'
msg_bad:        db 'Unknown switch. VUNTA /? shows the switches.', 13, 10, '$'
msg_bad_port:   db 'Give the port in hex, for example /P:378.', 13, 10, '$'
msg_help:
        db 'VUNTA: Covox driver for programs converted by relso.', 13, 10
        db 13, 10
        db '  VUNTA [/P:port]   load it (before the converted program)', 13, 10
        db '  VUNTA /U          unload it', 13, 10
        db '  VUNTA /?          this help', 13, 10
        db 13, 10
        db '/P:port  the Covox', 27h, 's parallel port, in hex (378, 278, 3BC);', 13, 10
        db '         default: LPT1 as the BIOS knows it, else 378.', 13, 10
        db 13, 10
        db 'It answers INT 60h, 61h and 62h, which relso put in place of', 13, 10
        db 'OUT 42h,AL, OUT 61h,AL and IN AL,61h, and plays the PC speaker', 27h, 's', 13, 10
        db 'sound on the Covox. Timer 0 runs at 19886 Hz while it is loaded;', 13, 10
        db 'the BIOS clock still ticks 18.2 times a second. Programs that', 13, 10
        db 'reprogram timer 0 themselves do not play right with it.', 13, 10
        db 13, 10
        db 'On loading it pulses control bit 1 (AUTOFEED) of the port twice:', 13, 10
        db 'DOSBox (disney=true) takes the port for a Covox only after that.', 13, 10
        db 'A Covox listens to the data lines only and ignores it.', 13, 10
        db '$'
