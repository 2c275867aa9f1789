; vunta.asm: VUNTA.COM, the resident Covox driver for programs converted by relso.
;
; relso puts INT 60h, 61h and 62h where a program had OUT 42h,AL, OUT 61h,AL
; and IN AL,61h. This driver answers them and plays what the PC speaker would
; have played on an 8-bit DAC (a Covox) on the parallel port's data register:
;   INT 60h  the byte goes on to port 42h (timer channel 2 keeps its divisor);
;            the driver follows the divisor, low byte then high byte, or takes
;            single bytes as samples (below).
;   INT 61h  port 61h gets the byte with the speaker data bit (1) cleared, so
;            the speaker stays silent and the gate (bit 0) still acts; the
;            driver keeps bits 0 and 1.
;   INT 62h  port 61h as read, with bit 1 as the program last wrote it.
; The speaker's input is bit 1 AND the output of channel 2, whose output stays
; high while its gate is off. So with gate and data on the DAC carries a square
; wave of 1193182/divisor Hz, with the gate off it follows bit 1 itself
; (programs that move the speaker cone by hand), and with data off it is low.
;
; The time base is the real-time clock's periodic interrupt (IRQ 8, INT 70h)
; at 8192 Hz, one DAC write a tick. Timer channel 0 stays the program's: a
; game that sets its own rate and INT 08h handler keeps both, and the BIOS
; clock is untouched. The clock runs only while something can be heard and
; stops after QUIET ticks of silence, so a silent program pays nothing. While
; the BIOS waits (INT 15h functions 83h and 86h, flag at 0040:00A0) its own
; INT 70h handler still gets every eighth tick, 1024 a second as it expects.
;
; Samples: timer channel 2 in mode 0, low byte only, takes one byte per tick
; of a fast timer; its output is high for a time that follows the byte, which
; the speaker averages into a level. The driver cannot see OUT 43h, so it
; tells such bytes from divisor pairs by their rhythm: pairs come two at a
; time, samples one by one at a steady rate. Once STREAM_MIN low bytes in a
; row came one to STREAM_GAP ticks after the byte before, each byte is a DAC
; level until PWM_GAP ticks pass without one. Bytes with no tick between
; them tell nothing (the clock may stand).
;
; A program that moves the speaker bit with interrupts off (CLI) stops the
; clock. INT 61h sees that in the caller's flags: it then writes the samples
; due since its last call itself, timed by timer channel 0's count (which
; counts down by two each timer clock in the BIOS's square-wave mode 3).
;
; DOSBox's Covox (disney=true) plays port writes only after two falling edges
; on control bit 1, 0.01 to 2 ms apart, then measures the rate of the data
; writes and plays at that rate; it switches off after 100 ms without a write.
; So each start sends the two edges LOCK_TICKS ticks apart before the first
; sample. A real Covox listens to the data lines only and ignores them.
;
; A PC or XT has no real-time clock (nor does the driver use it with /T):
; timer channel 0 is then the clock, at TIMER_DIV counts while the driver
; plays, and the old INT 08h still gets one call per 65536 counts. A program
; that takes INT 08h over owns the timer: the driver stays silent until the
; vector is its own again.
;
; Build: nasm -f bin -o VUNTA.COM vunta.asm
        cpu     8086
        org     100h

RTC_RATE        equ     3               ; register A rate 3: 32768 / 4 = 8192 Hz
STEP            equ     37287           ; timer clocks a tick, in 1/256: 1193182 * 256 / 8192
CLOCKS_HIGH     equ     145             ; and in 1/65536: 9545451
CLOCKS_LOW      equ     42731
TIMER_DIV       equ     146             ; timer 0 as the clock: 8172 Hz
MIN_DIVISOR     equ     292             ; 4086 Hz, half the sample rate: above it, the middle
WAIT_EVERY      equ     8               ; ticks for each tick of the BIOS's 1024 Hz wait
QUIET           equ     1024            ; ticks of silence before the clock stops: 125 ms
LOCK_TICKS      equ     14              ; ticks from the first edge to the second: 1.6 ms
STREAM_GAP      equ     2               ; ticks between sample bytes at most
STREAM_MIN      equ     4               ; low bytes so close in a row make a stream
PWM_GAP         equ     16              ; ticks without a byte that end a stream: 2 ms
CATCH_MAX       equ     255             ; samples written at most by one call under CLI
LOCK_SAMPLES    equ     40              ; samples a lock-on under CLI writes a tick apart
WAIT_FLAG       equ     4A0h            ; 0000:04A0, 0040:00A0: a BIOS wait is running
; Not 0: DOSBox drops a last sample of 0 when its Covox buffer runs short.
LOW             equ     20h             ; DAC level of a speaker input at 0
HIGH            equ     0E0h            ; and at 1
MIDDLE          equ     80h             ; a tone above half the sample rate

start:  jmp     install
signature:
        db      'VUNTA2'
SIG_LEN         equ     $ - signature

; The resident data.
port:   dw      378h                    ; the DAC: the parallel port's data register
old_clock: dd    0                       ; the vectors as found: INT 70h (or 08h)
old60:  dd      0
old61:  dd      0
old62:  dd      0
rtc:    db      1                       ; 0: timed by timer 0 (PC, XT, or /T)
clocks: dd      CLOCKS_HIGH * 65536 + CLOCKS_LOW ; timer clocks a tick, in 1/65536
step256: dw     STEP                    ; and in 1/256
counts: dw      0                       ; timer 0: counts since the old INT 08h ran
reg_a:  db      26h                     ; registers A and B and the interrupt
reg_b:  db      02h                     ; masks as found at loading
mask21: db      0
mask_a1: db     0
control: db     0                       ; the port's control register, bit 1 low
running: db     0                       ; the clock ticks for the driver
locking: db     0                       ; ticks left of the lock-on
ticks:  dw      0
quiet:  dw      0                       ; ticks left before the clock stops
watch:  dw      0                       ; ticks and BIOS clock when a call last
watch_clock: dw 0                       ; saw the clock move
speaker: db     0                       ; the program's bits 0 (gate) and 1 (data)
mode:   db      LEVEL_LOW               ; what the DAC plays: one of
LEVEL_LOW       equ     0               ; data bit off
LEVEL_HIGH      equ     1               ; gate off, data bit on
LEVEL_MIDDLE    equ     2               ; a tone too high to carry
TONE            equ     3               ; the square wave of the divisor
SAMPLES         equ     4               ; the bytes written to port 42h
step:   dd      145 * 65536 + 42731     ; a tick's part of the period, in 1/2^32
phase:  dd      0                       ; below half: the output is high
audible: db     1                       ; the divisor is at least MIN_DIVISOR
pending: db     0                       ; a low byte waits for its high byte
low_byte: db    0
last_tick: db   0                       ; ticks (low byte) at the last INT 60h
stream: db      0                       ; low bytes in a row close to the one before
pwm:    db      0                       ; the bytes are samples
sample: db      0                       ; the DAC level of the last sample byte
mean:   dw      0                       ; the samples' mean, in 1/256
center: db      MIDDLE                  ; the level the samples swing around
based:  dw      0                       ; CLI: ticks when base was taken, + 1
base:   dw      0                       ; CLI: timer channel 0's count then
clock:  dw      0                       ; CLI: the BIOS clock at the last call
due:    dd      0                       ; CLI: 1/256 timer clocks not yet written

; INT 60h: OUT 42h,AL.
int60:  out     42h, al
        push    ax
        push    bx
        push    cx
        push    dx
        push    ds
        push    cs
        pop     ds
        mov     bl, [ticks]             ; ticks since the byte before
        mov     bh, bl
        sub     bl, [last_tick]
        mov     [last_tick], bh
        cmp     byte [pwm], 0
        je      .pairs
        cmp     bl, PWM_GAP
        ja      .ended
        call    take
        jmp     short .heard
.ended: mov     byte [pwm], 0
        mov     byte [pending], 0
.pairs: cmp     byte [pending], 0
        je      .low
        cmp     bl, 1
        ja      .low                    ; its low byte is too old: a new pair
        mov     byte [pending], 0
        mov     ah, al
        mov     al, [low_byte]
        call    divisor
        jmp     short .heard
.low:   mov     [low_byte], al
        mov     byte [pending], 1
        or      bl, bl                  ; no tick between: the clock stands
        jz      .heard                  ; (stopped, or interrupts off)
        cmp     bl, STREAM_GAP
        ja      .apart
        inc     byte [stream]
        cmp     byte [stream], STREAM_MIN
        jb      .heard
        mov     byte [pwm], 1
        mov     byte [mean + 1], al
        mov     byte [center], LOW      ; from the speaker's rest, no click
        call    take
        jmp     short .heard
.apart: mov     byte [stream], 0
.heard: call    settle
        call    wake
        pop     ds
        pop     dx
        pop     cx
        pop     bx
        pop     ax
        iret

; AL: a sample byte. Its distance from the samples' running mean (which
; follows over about 256 samples), doubled, around the DAC's middle: so the
; level is the same whatever range of counts a program's sample rate leaves.
; The centre moves from the speaker's rest up to the middle a level a sample.
take:   cmp     byte [center], MIDDLE
        jae     .centred
        inc     byte [center]
.centred:
        mov     dx, [mean]
        mov     cl, dh
        xor     ch, ch
        sub     dx, cx
        xor     ah, ah
        add     dx, ax
        mov     [mean], dx
        sub     al, dh
        sbb     ah, ah                  ; AX: the distance, -255..255
        shl     ax, 1
        add     al, [center]
        adc     ah, 0
        jns     .low
        mov     ax, 1                   ; not 0, as LOW
.low:   or      ah, ah
        jz      .keep
        mov     al, 0FFh
.keep:  mov     [sample], al
        ret

; AX: the divisor written (0 counts 65536). The step is the part of its
; period that a tick lasts: 1193182 / 8192 timer clocks, times 2^32 / AX.
divisor:
        mov     byte [audible], 0
        or      ax, ax
        jz      .longest
        cmp     ax, MIN_DIVISOR
        jb      .done
        mov     cx, ax
        mov     dx, [clocks + 2]
        mov     ax, [clocks]
        div     cx
        mov     [step + 2], ax
        xor     ax, ax
        div     cx
        mov     [step], ax
        jmp     short .heard
.longest:
        mov     ax, [clocks + 2]
        mov     [step + 2], ax
        mov     ax, [clocks]
        mov     [step], ax
.heard: mov     byte [audible], 1
.done:  ret

; The mode from the speaker bits, the samples and the divisor.
settle: mov     ah, LEVEL_LOW
        mov     al, [speaker]
        test    al, 02h
        jz      .set
        mov     ah, SAMPLES
        cmp     byte [pwm], 0
        jne     .set
        mov     ah, LEVEL_HIGH
        test    al, 01h
        jz      .set
        mov     ah, LEVEL_MIDDLE
        cmp     byte [audible], 0
        je      .set
        mov     ah, TONE
.set:   mov     [mode], ah
        ret

; INT 61h: OUT 61h,AL. A gate that rises starts channel 2 anew, output high.
int61:  push    ax
        push    bx
        push    cx
        push    dx
        push    ds
        push    bp
        mov     bp, sp
        push    cs
        pop     ds
        mov     ah, al
        and     al, 0FDh
        out     61h, al
        and     ah, 03h
        mov     al, [speaker]
        mov     [speaker], ah
        not     al
        and     al, ah
        test    al, 01h
        jz      .kept
        xor     ax, ax
        mov     [phase], ax
        mov     [phase + 2], ax
.kept:  test    byte [bp + 12 + 5], 02h ; the caller's interrupt flag
        jz      .direct
        call    ours
        jne     .direct
        call    settle
        call    wake
        jmp     short .done
.direct:
        call    direct
.done:  pop     bp
        pop     ds
        pop     dx
        pop     cx
        pop     bx
        pop     ax
        iret

; INT 62h: IN AL,61h.
int62:  in      al, 61h
        and     al, 0FDh
        test    byte [cs:speaker], 02h
        jz      .done
        or      al, 02h
.done:  iret

; The real-time clock's tick. The index at port 70h stays at register C
; between ticks, so reading port 71h acknowledges the tick; only when a
; program has chosen another register (71h reads anything but C0h, the
; periodic and interrupt flags) does the tick choose C again, and then gives
; the program its choice back if it was about to use it.
int70:  cmp     byte [cs:running], 0
        jne     .mine
        jmp     far [cs:old_clock]
.mine:  push    ax
        push    ds
        xor     ax, ax
        mov     ds, ax
        test    byte [WAIT_FLAG], 01h
        jnz     .waits
        in      al, 71h
        cmp     al, 0C0h
        jne     .select
.acked: push    cs
        pop     ds
        call    tick
        mov     al, 20h
        out     0A0h, al
        out     20h, al
.out:   pop     ds
        pop     ax
        iret
.select:
        call    select
        jmp     short .acked
; A BIOS wait runs: every eighth tick its handler counts, reads register C
; and ends the interrupt, and clears the enable bit when the wait is over.
.waits: push    cs
        pop     ds
        test    byte [ticks], WAIT_EVERY - 1
        jnz     .own
        pushf
        call    far [old_clock]
        call    periodic_on
        mov     al, 0Ch
        out     70h, al
        call    tick                    ; no end of interrupt from here
        jmp     short .out
.own:   call    select
        jmp     short .acked

; Timer 0's tick, where the machine has no real-time clock (or /T): timer 0
; runs at TIMER_DIV counts while the driver plays, and the old INT 08h gets
; one call for every 65536 counts, as often as the unchanged timer made it.
; A program that takes INT 08h over (it then calls this handler on at its
; own rate) owns timer 0: the driver stops playing and passes every call on,
; and starts again, with timer 0 back at TIMER_DIV, once INT 08h is its own
; and something is to be heard.
int08:  cmp     byte [cs:running], 0
        je      .pass
        push    ax
        push    ds
        xor     ax, ax
        mov     ds, ax
        cmp     word [08h * 4], int08
        jne     .given
        mov     ax, cs
        cmp     [08h * 4 + 2], ax
        jne     .given
        mov     ds, ax
        call    tick
        add     word [counts], TIMER_DIV
        jc      .bios
        mov     al, 20h
        out     20h, al
        pop     ds
        pop     ax
        iret
.given: push    cs
        pop     ds
        call    quit
.bios:  pop     ds
        pop     ax
.pass:  jmp     far [cs:old_clock]

; AL: the tone's next level (HIGH or LOW), its phase stepped by one tick's
; part of its period; %1 is the label that follows it.
%macro tone_level 1
        mov     ax, [step]
        add     [phase], ax
        mov     ax, [step + 2]
        adc     [phase + 2], ax
        mov     al, HIGH
        jns     %1
        mov     al, LOW
%endmacro

; A tick's work: one DAC write, and the clock stopped after QUIET ticks of
; silence. The lock-on sends its first edge at the first tick and its second
; LOCK_TICKS - 1 ticks later, and no sample meanwhile.
tick:   inc     word [ticks]
        cmp     byte [locking], 0
        jne     .lock
.play:  cmp     byte [mode], TONE       ; the tone, the common case, in line
        jne     .other
        tone_level .put
.put:   push    dx
        mov     dx, [port]
        out     dx, al
        pop     dx
        ret
.other: push    dx
        call    level
        mov     dx, [port]
        out     dx, al
        pop     dx
        cmp     byte [mode], TONE
        jb      .quiet
        mov     al, [ticks]
        sub     al, [last_tick]
        cmp     al, PWM_GAP
        jbe     .done
        mov     byte [pwm], 0
        mov     byte [pending], 0
        call    settle
.quiet: dec     word [quiet]
        jnz     .done
        jmp     stop
.lock:  dec     byte [locking]
        jz      .second
        cmp     byte [locking], LOCK_TICKS - 1
        jne     .done
        jmp     pulse
.second:
        call    pulse
        jmp     short .play
.done:  ret

; Register C read through its index; if the interrupted code is about to read
; or write port 71h, the index it chose (in its AL) goes back to port 70h.
select: mov     al, 0Ch
        out     70h, al
        in      al, 71h
        push    bx
        push    ds
        mov     bx, sp
        lds     bx, [ss:bx + 10]        ; the interrupted CS:IP
        cmp     word [bx], 0EBh         ; JMP SHORT $+2, a delay
        jne     .next
        inc     bx
        inc     bx
.next:  mov     ax, [bx]
        pop     ds
        pop     bx
        cmp     ax, 71E4h               ; IN AL,71h
        je      .back
        cmp     ax, 71E6h               ; OUT 71h,AL
        jne     .done
.back:  push    bx
        mov     bx, sp
        mov     al, [ss:bx + 6]         ; its AL
        pop     bx
        out     70h, al
.done:  ret

; AL: the DAC level of the speaker's input for the next sample.
level:  mov     al, [mode]
        cmp     al, TONE
        jne     .steady
        tone_level .done
.done:  ret
.steady:
        ja      .sample
        cmp     al, LEVEL_HIGH
        mov     al, LOW
        jb      .done
        mov     al, HIGH
        je      .done
        mov     al, MIDDLE
        ret
.sample:
        mov     al, [sample]
        ret

; Something can be heard: the clock runs QUIET ticks more at least. A clock
; that has not ticked for two BIOS ticks is acknowledged again (a program
; may have left the index on a register that read like register C).
wake:   mov     word [quiet], QUIET
        cmp     byte [running], 0
        je      .start
        push    es
        xor     ax, ax
        mov     es, ax
        mov     ax, [es:46Ch]
        pop     es
        mov     dx, [ticks]
        cmp     dx, [watch]
        jne     .moved
        sub     ax, [watch_clock]
        cmp     ax, 2
        jb      .done
        cmp     byte [rtc], 0
        je      .again
        mov     al, 0Ch
        call    cmos_read
.again:
        mov     ax, [watch_clock]
        add     ax, 2
.moved: mov     [watch], dx
        mov     [watch_clock], ax
.done:  ret
.start: call    ours
        jne     .done
        mov     byte [running], 1
        mov     byte [locking], LOCK_TICKS
        cmp     byte [rtc], 0
        jne     .rtc
        mov     ax, TIMER_DIV
        jmp     timer0
.rtc:   mov     al, 0Ah
        call    cmos_read
        and     al, 0F0h
        or      al, RTC_RATE
        mov     ah, al
        mov     al, 0Ah
        call    cmos_write
        call    periodic_on
        mov     al, 0Ch                 ; nothing pending, the index on C
        call    cmos_read
        in      al, 0A1h                ; IRQ 8, and the cascade on IRQ 2
        and     al, 0FEh
        out     0A1h, al
        in      al, 21h
        and     al, 0FBh
        out     21h, al
        ret

; Whatever pairs or samples were under way are over.
stop:   call    quit
        cmp     byte [rtc], 0
        jne     .rtc
        xor     ax, ax                  ; timer 0 back to 65536 counts
        jmp     short timer0
.rtc:   mov     ah, [reg_a]
        mov     al, 0Ah
        call    cmos_write
        push    es
        xor     ax, ax
        mov     es, ax
        mov     ah, [reg_b]
        and     ah, 40h
        test    byte [es:WAIT_FLAG], 01h
        pop     es
        jz      .off
        mov     ah, 40h
.off:   mov     al, 0Bh
        call    cmos_read
        and     al, 0BFh
        or      ah, al
        mov     al, 0Bh
        call    cmos_write
        mov     al, 0Dh                 ; the index where the BIOS leaves it
        out     70h, al
        ret

; The driver plays no more (the clock as it is).
quit:   mov     byte [running], 0
        mov     byte [pending], 0
        mov     byte [stream], 0
        mov     byte [pwm], 0
        jmp     settle

; Timer 0 to AX counts, square wave.
timer0: push    ax
        mov     al, 36h
        out     43h, al
        pop     ax
        out     40h, al
        mov     al, ah
        out     40h, al
        ret

; ZF set when the clock's vector (INT 70h, or 08h) points here.
ours:   push    es
        push    ax
        xor     ax, ax
        mov     es, ax
        cmp     byte [rtc], 0
        je      .timer
        cmp     word [es:70h * 4], int70
        jne     .no
        mov     ax, cs
        cmp     [es:70h * 4 + 2], ax
        jmp     short .no
.timer: cmp     word [es:08h * 4], int08
        jne     .no
        mov     ax, cs
        cmp     [es:08h * 4 + 2], ax
.no:    pop     ax
        pop     es
        ret

cmos_read:
        out     70h, al
        in      al, 71h
        ret
; AL: the register, AH: its new value.
cmos_write:
        out     70h, al
        mov     al, ah
        out     71h, al
        ret
; Register B's periodic interrupt enable bit set.
periodic_on:
        mov     al, 0Bh
        call    cmos_read
        or      al, 40h
        mov     ah, al
        mov     al, 0Bh
        jmp     short cmos_write

; Control bit 1 up, then down: one falling edge.
pulse:  push    dx
        mov     dx, [port]
        add     dx, 2
        mov     al, [control]
        or      al, 02h
        out     dx, al
        and     al, 0FDh
        out     dx, al
        pop     dx
        ret

; INT 61h with the clock stopped: the samples due since the last call are
; written now, the level held until this call, so the DAC keeps its steady
; rate. A tick since then (the clock runs after all) or a pause of two BIOS
; ticks starts the count anew. With timer 0 as the clock, the driver stops
; its own sound first (timer 0 back at 65536, which the count needs), and
; stays silent while a program has taken INT 08h over.
direct: cmp     byte [rtc], 0
        jne     .clock
        call    ours
        je      .own
        ret
.own:   cmp     byte [running], 0
        je      .clock
        call    stop
.clock: push    es
        xor     ax, ax
        mov     es, ax
        mov     ax, [es:46Ch]
        pop     es
        mov     bx, ax
        sub     ax, [clock]
        mov     [clock], bx
        cmp     ax, 2
        jae     .base
        mov     ax, [ticks]
        inc     ax
        cmp     ax, [based]
        je      .catch
.base:  call    count
        mov     [base], ax
        mov     ax, [ticks]
        inc     ax
        mov     [based], ax
        xor     ax, ax
        mov     [due], ax
        mov     [due + 2], ax
        cmp     byte [rtc], 0           ; the clock will lock on, once it ticks
        je      .timer
        call    ours
        je      .wake
.timer: cmp     byte [running], 0
        jne     .done
; The Covox may be off: the lock-on here, the edges a lock-on's time apart
; and then LOCK_SAMPLES samples a tick apart, from which DOSBox measures the
; rate (the samples of later calls come in bursts).
.lock:  call    advance
        xor     ax, ax
        mov     [due], ax
        mov     [due + 2], ax
        call    pulse
        mov     cx, LOCK_TICKS - 1
        call    steps
        call    pulse
        mov     cx, LOCK_SAMPLES
.feed:  push    cx
        mov     cx, 1
        call    steps
        call    level
        mov     dx, [port]
        out     dx, al
        pop     cx
        loop    .feed
        mov     byte [locking], 0
        jmp     short .done
.wake:  call    settle
        jmp     wake
.catch: cmp     byte [locking], LOCK_TICKS
        je      .lock                   ; the clock started but has not ticked
        call    advance
        mov     ax, [due]               ; CX samples due, the rest kept
        mov     dx, [due + 2]
        cmp     dx, [step256]
        jae     .behind
        div     word [step256]
        mov     [due], dx
        mov     word [due + 2], 0
        cmp     ax, CATCH_MAX
        ja      .behind
        mov     cx, ax
        jcxz    .done
        mov     dx, [port]
        cmp     byte [mode], TONE
        je      .tone
        call    level                   ; a steady level: the same each time
.same:  out     dx, al
        loop    .same
        jmp     short .done
.tone:  call    level
        out     dx, al
        loop    .tone
        jmp     short .done
.behind:
        xor     ax, ax                  ; too far behind: a pause, not sound
        mov     [due], ax
        mov     [due + 2], ax
.done:  jmp     settle

; Waits for CX ticks' time by timer 0's count.
steps:  call    advance
        cmp     word [due + 2], 0
        jne     .step
        mov     ax, [step256]
        cmp     [due], ax
        jb      steps
.step:  mov     ax, [step256]
        sub     [due], ax
        sbb     word [due + 2], 0
        loop    steps
        ret

; The timer clocks since the last count go to due.
advance:
        push    cx
        call    count
        mov     bx, [base]
        mov     [base], ax
        sub     bx, ax                  ; two a clock
        mov     ax, bx
        mov     dx, bx
        mov     cl, 7
        shl     ax, cl
        mov     cl, 9
        shr     dx, cl
        add     [due], ax
        adc     [due + 2], dx
        pop     cx
        ret

; AX: timer channel 0's count.
count:  mov     al, 0                   ; latch it
        out     43h, al
        in      al, 40h
        mov     ah, al
        in      al, 40h
        xchg    al, ah
        ret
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
        ; The real-time clock's register D reads 80h (valid RAM and time);
        ; a PC or XT has nothing at these ports.
        mov     al, 0Dh
        call    cmos_read
        cmp     al, 80h
        jne     .timer
        cmp     byte [want_timer], 0
        je      .clock
.timer: mov     byte [rtc], 0
        mov     byte [own], 08h         ; the clock is timer 0
        mov     word [own + 1], int08
        mov     word [clocks + 2], TIMER_DIV
        mov     word [clocks], 0
        mov     word [step256], TIMER_DIV * 256
.clock: mov     al, 0Ah
        call    cmos_read
        mov     [reg_a], al
        mov     al, 0Bh
        call    cmos_read
        mov     [reg_b], al
        in      al, 21h
        mov     [mask21], al
        in      al, 0A1h
        mov     [mask_a1], al
        mov     si, own
        mov     di, old_clock
.take:  lodsb
        or      al, al
        jz      .taken
        mov     ah, 35h
        int     21h
        mov     [di], bx
        mov     [di + 2], es
        add     di, 4
        mov     ah, 25h
        mov     dx, [si]
        int     21h
        add     si, 2
        jmp     short .take
.taken: mov     dx, [port]              ; bit 1 low, data lines out
        add     dx, 2
        in      al, dx
        and     al, 0DDh
        mov     [control], al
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
        cmp     byte [rtc], 0
        jne     .stay
        mov     dx, msg_timer
        call    print
.stay:  mov     dx, (resident_end - $$ + 100h + 15) / 16
        mov     ax, 3100h
        int     21h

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

; /U: stops the clock, puts back its rate, its interrupt and the masks as they
; were and the vectors, and frees the resident copy, but only while every
; vector it took still points to it.
unload: call    find_resident
        je      .found
        mov     dx, msg_absent
        jmp     fail
.found: mov     bp, es                  ; the resident copy
        cmp     byte [es:rtc], 0
        jne     .vectors
        mov     byte [own], 08h         ; it plays by timer 0
        mov     word [own + 1], int08
.vectors:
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
.free:  mov     ds, bp                  ; the resident copy's own data
        cli
        cmp     byte [running], 0
        je      .stopped
        call    stop
        cmp     byte [rtc], 0
        je      .stopped
        in      al, 0A1h
        and     al, 0FEh
        mov     ah, [mask_a1]
        and     ah, 01h
        or      al, ah
        out     0A1h, al
        in      al, 21h
        and     al, 0FBh
        mov     ah, [mask21]
        and     ah, 04h
        or      al, ah
        out     21h, al
.stopped:
        mov     si, old_clock
        mov     al, [cs:own]
        xor     ah, ah
        mov     di, ax
        shl     di, 1
        shl     di, 1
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

; Reads the command tail: /P:port (hex), /T, /U, /? or /H; '-' works as '/'.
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
        cmp     al, 'T'
        je      .timer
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
        jmp     .next
.timer: mov     byte [want_timer], 1
        jmp     .next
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
own:    db      70h                     ; the clock (08h with timer 0)
        dw      int70
        db      60h
        dw      int60
        db      61h
        dw      int61
        db      62h
        dw      int62
        db      0

want_port:   db  0
want_unload: db  0
want_timer:  db  0

msg_loaded:     db 'VUNTA Covox driver loaded, port $'
msg_loaded_end: db 'h.', 13, 10, '$'
msg_twice:      db 'VUNTA is already loaded.', 13, 10, '$'
msg_absent:     db 'VUNTA is not loaded.', 13, 10, '$'
msg_unloaded:   db 'VUNTA unloaded.', 13, 10, '$'
msg_timer:      db 'Sound timed by timer 0, as on a PC or XT.', 13, 10, '$'
msg_taken:      db 'VUNTA cannot be unloaded: INT $'
msg_taken_end:  db 'h no longer points to it.', 13, 10
                db 'Unload the program loaded after it first.', 13, 10, '$'
msg_bad:        db 'Unknown switch. VUNTA /? shows the switches.', 13, 10, '$'
msg_bad_port:   db 'Give the port in hex, for example /P:378.', 13, 10, '$'
msg_help:
        db 'VUNTA: Covox driver for programs converted by relso.', 13, 10
        db 13, 10
        db '  VUNTA [/P:port] [/T]  load it (before the converted program)', 13, 10
        db '  VUNTA /U              unload it', 13, 10
        db '  VUNTA /?              this help', 13, 10
        db 13, 10
        db '/P:port  the Covox', 27h, 's parallel port, in hex (378, 278, 3BC);', 13, 10
        db '         default: LPT1 as the BIOS knows it, else 378.', 13, 10
        db '/T       time the sound by timer 0, as on a PC or XT, which have no', 13, 10
        db '         real-time clock (there VUNTA does so by itself).', 13, 10
        db 13, 10
        db 'It answers INT 60h, 61h and 62h, which relso put in place of', 13, 10
        db 'OUT 42h,AL, OUT 61h,AL and IN AL,61h, and plays the PC speaker', 27h, 's', 13, 10
        db 'sound on the Covox, 8192 samples a second timed by the real-time', 13, 10
        db 'clock: tunes, music from the program', 27h, 's own timer, the speaker bit', 13, 10
        db 'moved by hand (with interrupts off too), and sampled sound played by', 13, 10
        db 'pulse-width modulation, which sounds clearer on the Covox than it', 13, 10
        db 'ever did on the speaker. Tones above 4 kHz give a steady middle', 13, 10
        db 'level. The clock runs only while there is sound; the timer and the', 13, 10
        db 'BIOS clock stay the program', 27h, 's. A tone left playing with interrupts', 13, 10
        db 'off, with no call in between, cannot be heard. Timed by timer 0,', 13, 10
        db 'VUNTA gives the timer up while a program has taken INT 08h over, and', 13, 10
        db 'is silent meanwhile.', 13, 10
        db 13, 10
        db 'Each time its sound starts it pulses control bit 1 (AUTOFEED) of the', 13, 10
        db 'port twice: DOSBox (disney=true) takes the port for a Covox only after', 13, 10
        db 'that. A Covox listens to the data lines only and ignores it.', 13, 10
        db '$'
