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
; A tone's DAC level is its square wave as a DAC should render it: each edge
; band-limited by a two-sample polyBLEP (blep), so the harmonics above half
; the sample rate do not fold back as a rough, foreign tone. A tone of less
; than 2.5 samples a period stays plain (edges): smoothed so near half the
; sample rate, it would beat with it.
;
; The time base is the real-time clock's periodic interrupt (IRQ 8, INT 70h)
; at 8192 Hz, one DAC write a tick. On a slower machine, where 8192 ticks a
; second would take too much of it, the driver runs at 4096 or 2048 Hz and
; smooths each edge over its own tick only (box); it measures a tick's cost
; at loading (measure, set_rate). Timer channel 0 stays the program's: a
; game that sets its own rate and INT 08h handler keeps both, and the BIOS
; clock is untouched. The clock runs only while something can be heard and
; stops after QUIET ticks of silence, so a silent program pays nothing. While
; the BIOS waits (INT 15h functions 83h and 86h, flag at 0040:00A0) its own
; INT 70h handler still gets every eighth tick, 1024 a second as it expects.
; A program that moves the speaker bit by hand (the gate off) is heard as
; the share of each tick the bit was high (share), its INT 61h calls marking
; the moments: 1-bit samples faster than the ticks become levels.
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
; counts down by two each timer clock in the BIOS's square-wave mode 3),
; read at every fourth call of a quick run: the calls between guess their
; time from the ones before (catch_up).
;
; DOSBox's Covox (disney=true) plays port writes only after two falling edges
; on control bit 1, 0.01 to 2 ms apart, then measures the rate of the data
; writes and plays at that rate; it switches off after 100 ms without a write,
; resting at the DAC's middle. So each start sends the two edges at once
; (lock_on), and the speaker's rest is the DAC's middle. A real Covox listens
; to the data lines only and ignores the edges. With interrupts off for
; long and no call, the Covox may switch off unseen: the first tick after
; such a call sends the edges again if the BIOS clock moved since (tick:
; edges_again), and a call under CLI that finds timer 0's interrupt waiting
; while its count shows no wrap starts over (cli_lock), writing nothing of
; the time it did not see.
;
; A PC or XT has no real-time clock (nor does the driver use it with /T):
; timer channel 0 is then the clock, at TIMER_DIV counts while the driver
; plays, and the old INT 08h still gets one call per 65536 counts. A program
; that takes INT 08h over owns the timer: the driver stays silent until the
; vector is its own again.
;
; Build: nasm -f bin -o VUNTA.COM vunta.asm
;
; The map. Resident, at interrupt time:
;   int60  OUT 42h: take (a sample byte) or divisor (a pair), then settle
;          (what the DAC plays: mode) and wake (starts the clock: lock_on).
;   int61  OUT 61h: settle and wake; counts bit 1 for share; with interrupts
;          off, cli_call: catch_up writes the samples due by timer 0 (or
;          guessed from the calls before, due_none starting anew), or
;          cli_lock starts the Covox first (also when timer 0's interrupt
;          came due unseen since the last call).
;   int62  IN 61h.
;   int70 / int70_plain  the real-time clock's tick: a tone's common tick in
;          line, else tick; select when a program chose another CMOS
;          register; the BIOS's own handler during its waits.
;   int08  timer 0's tick where it is the clock (no real-time clock, or /T):
;          tick, and the old INT 08h at the BIOS's rate.
;   tick   one sample: tone (polyBLEP or box edges), level (steady levels,
;          samples), share (bit 1 by hand); after QUIET silent ticks
;          stop_clock, which calls stop_playing. The first tick after a
;          call with interrupts off (HELD) may lock on again (edges_again).
;   Helpers: ours (is the clock's vector ours), count and advance (timer 0),
;   wait_ticks, lock_on, edges_again, pulse, cmos_read, cmos_write,
;   periodic_on, timer0.
; Once, at loading, not kept (after resident_end):
;   install: parse (the switches; unload for /U, help for /?), find_resident,
;   printer_port (a /P: port), measure with probe and set_rate (the rate),
;   then the vectors from the table vectors; unload puts them back from the
;   resident copy's table.
        cpu     8086
        org     100h

; The sample rate is 8192 Hz >> rate_shift, chosen at loading from what a
; tick costs on the machine (see measure); these are the figures at 8192 Hz.
RTC_RATE        equ     3               ; register A rate 3: 32768 / 4 = 8192 Hz
STEP64          equ     9322            ; timer clocks a tick, in 1/64: 1193182 * 64 / 8192
UNIT            equ     (1 << 44) / 1193182 ; half a timer clock in 1/65536 tick, in 1/65536
TIMER_DIV       equ     146             ; timer 0 as the clock: 8172 Hz
WAIT_EVERY      equ     8               ; ticks for each tick of the BIOS's 1024 Hz wait
QUIET           equ     1024            ; ticks of silence before the clock stops: 125 ms
LOCK_READS      equ     160             ; port reads from the first edge to the second: 0.16 ms
PWM_GAP         equ     16              ; ticks without a byte that end a stream: 2 ms
STREAM_GAP      equ     2               ; ticks between sample bytes at most
STREAM_MIN      equ     4               ; low bytes so close in a row make a stream
CATCH_MAX       equ     255             ; samples written at most by one call under CLI
LOCK_SAMPLES    equ     40              ; samples a lock-on under CLI writes a tick apart

; The hardware.
TIMER0          equ     40h             ; timer channels 0 and 2, and its control
TIMER2          equ     42h
TIMER_CONTROL   equ     43h
LATCH0          equ     00h             ;   channel 0's count latched
SQUARE0         equ     36h             ;   channel 0, both bytes, mode 3
SPEAKER         equ     61h             ; the speaker's port:
SPEAKER_GATE    equ     01h             ;   timer 2's gate
SPEAKER_DATA    equ     02h             ;   the speaker's data bit
PIC1_CMD        equ     20h             ; the interrupt controllers
PIC1_MASK       equ     21h
PIC2_CMD        equ     0A0h
PIC2_MASK       equ     0A1h
EOI             equ     20h             ;   end of interrupt
OCW3_READ_IRR   equ     0Ah             ;   reads give the request register
IRQ0_BIT        equ     01h             ;   IRQ 0, timer 0
CASCADE_BIT     equ     04h             ;   IRQ 2 in PIC1_MASK: the second controller
IRQ8_BIT        equ     01h             ;   IRQ 8 in PIC2_MASK: the real-time clock
CMOS_INDEX      equ     70h             ; the real-time clock's registers
CMOS_DATA       equ     71h
RTC_A           equ     0Ah             ;   bits 3-0: the periodic rate
RTC_B           equ     0Bh
RTC_B_PERIODIC  equ     40h             ;   the periodic interrupt enabled
RTC_C           equ     0Ch             ;   interrupt flags, cleared when read
RTC_C_TICK      equ     0C0h            ;   register C at a periodic interrupt
RTC_D           equ     0Dh
RTC_D_VALID     equ     80h             ;   register D on a machine that has one
RTC_VECTOR      equ     70h             ; IRQ 8
TIMER_VECTOR    equ     08h             ; IRQ 0
BIOS_TICKS      equ     46Ch            ; 0000:046C, the BIOS clock's count
WAIT_FLAG       equ     4A0h            ; 0000:04A0, 0040:00A0, the BIOS wait's flags:
WAIT_RUNNING    equ     01h             ;   a wait is running
AUTOFEED        equ     02h             ; the printer port's control register: bit 1
BIDIRECTIONAL   equ     20h             ;   and bit 5, data lines in (where it can)
IF_HIGH         equ     02h             ; the interrupt flag, bit 1 of FLAGS' high byte
PSP_ENVIRONMENT equ     2Ch             ; the program's environment segment
LPT1            equ     408h            ; 0000:0408: LPT1's data port, or 0
UNIT_TIMER      equ     (1 << 31) / TIMER_DIV ; UNIT with timer 0 as the clock

; The speaker's rest is the DAC's middle, where DOSBox's Covox rests while
; off: so the start and the stop of the clock move no level (no thump), and
; a tone swings up from the rest, as the speaker's does.
LOW             equ     80h             ; DAC level of a speaker input at 0
HIGH            equ     0FFh            ; and at 1
MIDDLE          equ     80h             ; the level sampled sound swings around
WAVE_MIDDLE     equ     (LOW + HIGH) / 2 ; a tone above half the sample rate

start:  jmp     install
signature:
        db      'VUNTA2'
SIG_LEN         equ     $ - signature

; The resident data.
port:   dw      378h                    ; the DAC: the parallel port's data register

; The vectors the driver takes, each with its handler and the vector as it
; was found; install fills them in and /U puts them back from here.
VECTOR_SIZE     equ     7
vectors:
clock_vector:   db      RTC_VECTOR      ; the clock (TIMER_VECTOR with timer 0)
clock_handler:  dw      int70
old_clock:      dd      0
                db      60h
                dw      int60
                dd      0
                db      61h
                dw      int61
                dd      0
                db      62h
                dw      int62
                dd      0
                db      0               ; the end

rtc:    db      1                       ; 0: timed by timer 0 (PC, XT, or /T)
; What the sample rate sets (install fills them in for 8192 Hz >> rate_shift).
rate_shift: db  0
; How a tone's edges are rendered: EDGES_BLEP (at 8192 Hz), EDGES_BOX (at
; the slower rates), or EDGES_PLAIN for a tone of less than SMOOTH_TICKS
; ticks a period, whose band-limited wave would beat with the sample rate.
EDGES_PLAIN     equ     0
EDGES_BOX       equ     1
EDGES_BLEP      equ     2
SMOOTH_TICKS    equ     5                   ; in halves: 2.5 ticks a period
rate_edges: db  EDGES_BLEP
edges:  db      EDGES_BLEP
smooth_divisor: dw 0                    ; the shortest divisor smoothed
tick_clocks: dw STEP64                  ; timer clocks a tick, in 1/64
unit:   dd      UNIT                    ; half a timer clock, in 1/2^32 tick
min_divisor: dw 0                       ; the shortest period longer than two ticks
timer_div: dw   TIMER_DIV               ; timer 0 as the clock: counts a tick
wait_mask: db   WAIT_EVERY - 1          ; ticks between BIOS wait ticks, less 1
quiet_ticks: dw QUIET
lock_reads: dw  LOCK_READS              ; longer than a tick
pwm_gap: db     PWM_GAP

counts: dw      0                       ; timer 0: counts since the old INT 08h ran
reg_a:  db      26h                     ; registers A and B and the interrupt
reg_b:  db      02h                     ; masks as found at loading
mask21: db      0
mask_a1: db     0
control: db     0                       ; the port's control register, bit 1 low
running: db     0                       ; the clock ticks for the driver
started: dw     0                       ; ticks when the clock started
bit_sum: dw     0                       ; INT 61h calls since the last tick that
bit_calls: dw   0                       ; found bit 1 high, and all of them
bit_first: db   0                       ; bit 1 at the tick's start
BIT_CALLS_MAX   equ     255             ; calls counted a tick at most
ticks:  dw      0
quiet:  dw      0                       ; ticks left before the clock stops
watch:  dw      0                       ; ticks and BIOS clock when a call last
watch_bios: dw 0                        ; saw the clock move
speaker: db     0                       ; the program's bits 0 (gate) and 1 (data)
mode:   db      LEVEL_LOW               ; what the DAC plays: one of
LEVEL_LOW       equ     0               ; data bit off
LEVEL_HIGH      equ     1               ; gate off, data bit on
LEVEL_MIDDLE    equ     2               ; a tone too high to carry
TONE            equ     3               ; the square wave of the divisor
SAMPLES         equ     4               ; the bytes written to port 42h
HELD            equ     80h             ; and this bit, set by a call with
                                        ; interrupts off: the first tick after
                                        ; it checks the Covox (tick)
; Timer channel 2's output, followed in 1/65536 tick: a half period of the
; square wave lasts half (divisor * unit), and left counts down to its end.
half:   dd      0
left:   dd      0
output: db      HIGH                    ; HIGH or LOW
audible: db     1                       ; the divisor is at least min_divisor
pending: db     0                       ; a low byte waits for its high byte
low_byte: db    0
last_tick: db   0                       ; ticks (low byte) at the last INT 60h
stream: db      0                       ; low bytes in a row close to the one before
pwm:    db      0                       ; the bytes are samples
sample: db      0                       ; the DAC level of the last sample byte
mean:   dw      0                       ; the samples' mean, in 1/256
based:  dw      0                       ; CLI: ticks when base was taken, + 1
base:   dw      0                       ; CLI: timer channel 0's count then
bios_seen: dw   0                       ; CLI: the BIOS clock at the last call
due:    dd      0                       ; CLI: 1/64 timer clocks not yet written
GUESSES         equ     3               ; CLI: calls between readings of the count
guesses: db     0                       ; CLI: calls left before the next reading
guessed: dw     0                       ; CLI: calls since the reading
per_call: dw    0                       ; CLI: their mean time, in 1/64 timer clocks
irq0_seen: db   0                       ; CLI: timer 0's interrupt seen waiting

; How far a tick's sample is pulled toward the middle by an edge of the
; square wave less than a tick away: the two-sample polyBLEP, a step's
; residue (HIGH - LOW) / 2 * x^2, where x (0..1) is how near the edge is,
; in 64 steps. It takes the fold-back of the harmonics above half the
; sample rate out of a tone.
; At the slower rates, without polyBLEP: the share of the tick before the
; edge, (HIGH - LOW) * x, the level a speaker cone would average to.
box:
%assign i 0
%rep 64
        db      ((HIGH - LOW) * (2 * i + 1) + 64) / 128
%assign i i + 1
%endrep
blep:
%assign i 0
%rep 64
        db      ((HIGH - LOW) * (2 * i + 1) * (2 * i + 1) + 16384) / 32768
%assign i i + 1
%endrep

; INT 60h: OUT 42h,AL.
int60:  out     TIMER2, al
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
        cmp     bl, [pwm_gap]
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
; level is the same whatever range of counts a program's sample rate leaves
; (and the speaker's rest is the middle too: no click as the samples start).
take:   mov     dx, [mean]
        mov     cl, dh
        xor     ch, ch
        sub     dx, cx
        xor     ah, ah
        add     dx, ax
        mov     [mean], dx
        sub     al, dh
        sbb     ah, ah                  ; AX: the distance, -255..255
        shl     ax, 1
        add     al, MIDDLE
        adc     ah, 0
        jns     .low
        mov     ax, 1                   ; not 0: DOSBox drops a last 0
.low:   or      ah, ah
        jz      .keep
        mov     al, 0FFh
.keep:  mov     [sample], al
        ret

; AX: the divisor written (0 counts 65536). Half its period in ticks is
; AX * unit; a new divisor takes over at the next edge, as on the timer.
divisor:
        mov     byte [audible], 0
        or      ax, ax
        jz      .longest
        cmp     ax, [min_divisor]
        jb      .done
        mov     cx, ax
        mul     word [unit]             ; the fraction's part
        mov     bx, dx
        mov     ax, cx
        mul     word [unit + 2]
        add     ax, bx
        adc     dx, 0
        jmp     short .heard
.longest:
        mov     cx, 0FFFFh
        mov     ax, [unit]
        mov     dx, [unit + 2]
.heard: mov     [half], ax
        mov     [half + 2], dx
        mov     byte [audible], 1
        mov     al, [rate_edges]
        cmp     cx, [smooth_divisor]
        jae     .edges
        mov     al, EDGES_PLAIN
.edges: mov     [edges], al
.done:  ret

; The mode from the speaker bits, the samples and the divisor.
settle: mov     ah, LEVEL_LOW
        mov     al, [speaker]
        test    al, SPEAKER_DATA
        jz      .set
        mov     ah, SAMPLES
        cmp     byte [pwm], 0
        jne     .set
        mov     ah, LEVEL_HIGH
        test    al, SPEAKER_GATE
        jz      .set
        mov     ah, LEVEL_MIDDLE
        cmp     byte [audible], 0
        je      .set
        mov     ah, TONE
.set:   and     byte [mode], HELD
        or      [mode], ah
        ret

; INT 61h: OUT 61h,AL. A gate that rises starts channel 2 anew, output high.
; Its stack frame, BP = SP after the pushes:
;   BP+0 BP, +2 DS, +4 DX, +6 CX, +8 BX, +10 AX, +12 the caller's IP, +14 its
;   CS, +16 its flags (IF is bit 9: bit 1 of the byte at +17).
CALLER_FLAGS_HIGH equ   17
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
        and     al, ~SPEAKER_DATA & 0FFh
        out     SPEAKER, al
        and     ah, SPEAKER_GATE | SPEAKER_DATA
        mov     al, [speaker]
        mov     [speaker], ah
        mov     cl, al                  ; the bits before
        not     al
        and     al, ah
        test    al, SPEAKER_GATE
        jz      .kept
        mov     byte [output], HIGH
        mov     bx, [half]
        mov     [left], bx
        mov     bx, [half + 2]
        mov     [left + 2], bx
.kept:  test    byte [bp + CALLER_FLAGS_HIGH], IF_HIGH
        jz      .direct
        call    ours
        jne     .direct
        test    ah, SPEAKER_GATE        ; gate off: the bit itself is heard,
        jnz     .heard                  ; and the tick plays the share of it
        shr     cl, 1                   ; that was high since the last tick
        and     cx, 1
        cmp     word [bit_calls], BIT_CALLS_MAX
        jae     .heard                  ; (no tick for long: IRQ 8 masked)
        cmp     word [bit_calls], 0
        jne     .count
        mov     [bit_first], cl
.count: add     [bit_sum], cx
        inc     word [bit_calls]
.heard: call    settle
        call    wake
        jmp     short .done
.direct:
        and     byte [mode], ~HELD & 0FFh
        call    cli_call
        or      byte [mode], HELD
.done:  pop     bp
        pop     ds
        pop     dx
        pop     cx
        pop     bx
        pop     ax
        iret

; INT 62h: IN AL,61h.
int62:  in      al, SPEAKER
        and     al, ~SPEAKER_DATA & 0FFh
        test    byte [cs:speaker], SPEAKER_DATA
        jz      .done
        or      al, SPEAKER_DATA
.done:  iret

; The real-time clock's tick. The index at port 70h stays at register C
; between ticks, so reading port 71h acknowledges the tick; only when a
; program has chosen another register (71h reads anything but C0h, the
; periodic and interrupt flags) does the tick choose C again, and then gives
; the program its choice back if it was about to use it.
; Two handlers: int70 for the band-limited tone at 8192 Hz, int70_plain
; for the slower rates, where an edge is smoothed over its own tick only
; (the share of the tick each level had) and in line, as the tick's work must
; stay small there. The common tick, a tone with no edge near, runs in short
; with all the driver's data reached through CS.
; The stack while select runs (it gives the program's AL back):
;   SP+0 select's DS, +2 its BX, +4 the return into int70, +6 int70's DS,
;   +8 the program's AX, +10 its IP, +12 its CS, +14 its flags.
%macro rtc_handler 1                    ; %1: 1 for polyBLEP edges
        cmp     byte [cs:running], 0
        jne     %%mine
        jmp     far [cs:old_clock]
%%mine: push    ax
        mov     al, [cs:ticks]          ; a BIOS wait's tick is due
        test    al, [cs:wait_mask]
        jz      %%wait_due
%%ack:  in      al, CMOS_DATA
        cmp     al, RTC_C_TICK
        jne     %%select
%%acked:
        cmp     byte [cs:mode], TONE
        jne     %%full
        dec     word [cs:left + 2]
        js      %%edge
        mov     al, [cs:output]
%if %1
        cmp     word [cs:left + 2], 0   ; an edge within the coming tick
        je      %%edge
%endif
%%put:  inc     word [cs:ticks]
        push    dx
        mov     dx, [cs:port]
        out     dx, al
        pop     dx
%%eoi:  mov     al, EOI
        out     PIC2_CMD, al
        out     PIC1_CMD, al
        pop     ax
        iret
%if %1
%%edge: inc     word [cs:left + 2]      ; tick (and tone) step it again
%else
%%edge: push    bx                      ; the share: see tone
        xor     ah, ah
        cmp     byte [cs:edges], EDGES_PLAIN
        je      %%step
        mov     bl, [cs:left + 1]
        shr     bl, 1
        shr     bl, 1
        xor     bh, bh
        mov     ah, [cs:box + bx]
%%step:
        mov     bx, [cs:half]
        add     [cs:left], bx
        mov     bx, [cs:half + 2]
        adc     [cs:left + 2], bx
        pop     bx
        xor     byte [cs:output], HIGH ^ LOW
        mov     al, [cs:output]
        cmp     al, WAVE_MIDDLE
        jb      %%up
        sub     al, ah
        jmp     short %%put
%%up:   add     al, ah
        jmp     short %%put
%endif
%%full: push    ds
        push    cs
        pop     ds
        call    tick
        pop     ds
        jmp     short %%eoi
%%select:
        push    ds
        call    select
        pop     ds
        jmp     short %%acked
; A BIOS wait runs: every eighth tick at 8192 Hz (fourth at 4096, second at
; 2048) its handler counts, reads register C and ends the interrupt, and
; clears the enable bit when the wait is over.
%%wait_due:
        push    ds
        xor     ax, ax
        mov     ds, ax
        test    byte [WAIT_FLAG], WAIT_RUNNING
        pop     ds
        jz      %%ack
        push    ds
        push    cs
        pop     ds
        pushf
        call    far [old_clock]
        call    periodic_on
        mov     al, RTC_C
        out     CMOS_INDEX, al
        call    tick                    ; no end of interrupt from here
        pop     ds
        pop     ax
        iret
%endmacro

; The real-time clock's tick. The index at port 70h stays at register C
; between ticks, so reading port 71h acknowledges the tick; only when a
; program has chosen another register (71h reads anything but C0h, the
; periodic and interrupt flags) does the tick choose C again, and then gives
; the program its choice back if it was about to use it.
int70:  rtc_handler 1
int70_plain:
        rtc_handler 0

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
        mov     ax, [timer_div]
        add     [counts], ax
        jc      .bios
        mov     al, 20h
        out     PIC1_CMD, al
        pop     ds
        pop     ax
        iret
.given: push    cs
        pop     ds
        call    stop_playing
.bios:  pop     ds
        pop     ax
.pass:  jmp     far [cs:old_clock]

; AL: the tone's level for the next tick, a tick after the last: HIGH or
; LOW, pulled toward the middle by an edge less than a tick before (the high
; byte of left's fraction, from the tick's end, tells how near) or after (its
; complement). Only ticks beside an edge leave the short path. Uses AH.
%macro blep_pull 0                      ; AH += blep[BL / 4]
        shr     bl, 1
        shr     bl, 1
        xor     bh, bh
        add     ah, [blep + bx]
%endmacro
tone:   sub     word [left + 2], 1
        js      .passed
        mov     al, [output]
        cmp     word [left + 2], 0
        je      .coming
.done:  ret
.passed:
        push    bx
        xor     ah, ah
        mov     bl, [left + 1]
        cmp     byte [edges], EDGES_BOX
        ja      .blep
        jb      .flip
        shr     bl, 1                   ; at the slower rates the share of
        shr     bl, 1                   ; the tick the old level had
        xor     bh, bh
        mov     ah, [box + bx]
        jmp     short .flip
.blep:  blep_pull
.flip:
        xor     byte [output], HIGH ^ LOW
        mov     bx, [half]
        add     [left], bx
        mov     bx, [half + 2]
        adc     [left + 2], bx
        cmp     word [left + 2], 0
        jne     .pulled
        cmp     byte [edges], EDGES_BLEP
        jne     .pulled
        jmp     short .next
.coming:
        cmp     byte [edges], EDGES_BLEP
        jne     .done
        push    bx
        xor     ah, ah
.next:  mov     bl, [left + 1]
        not     bl
        blep_pull
.pulled:
        pop     bx
        mov     al, [output]
        cmp     al, WAVE_MIDDLE
        jb      .up
        sub     al, ah
        ret
.up:    add     al, ah
        ret

; A tick's work: one DAC write, and the clock stopped after QUIET ticks of
; silence.
tick:   inc     word [ticks]
        test    byte [mode], HELD
        jnz     .held
.play:  cmp     byte [mode], TONE       ; the tone, the common case
        jne     .other
        call    tone
        push    dx
        mov     dx, [port]
        out     dx, al
        pop     dx
        ret
.other: push    dx
        call    level
        cmp     byte [mode], LEVEL_HIGH
        ja      .write
        cmp     word [bit_calls], 0
        je      .write
        call    share
.write: mov     dx, [port]
        out     dx, al
        pop     dx
        cmp     byte [mode], TONE
        jb      .quiet
        mov     al, [ticks]
        sub     al, [last_tick]
        cmp     al, [pwm_gap]
        jbe     .done
        mov     byte [pwm], 0
        mov     byte [pending], 0
        call    settle
.quiet: dec     word [quiet]
        jnz     .done
        jmp     stop_clock
.done:  ret
; The first tick after a call with interrupts off: if the BIOS clock moved
; since that call, interrupts may have been off for longer than the Covox
; waits without a write (DOSBox's switches off after 100 ms): the edges
; again, before this tick's sample. (A Covox still playing ignores them;
; one that was off skips this tick's sample and the next four.)
.held:  and     byte [mode], ~HELD & 0FFh
        push    ax
        push    es
        xor     ax, ax
        mov     es, ax
        mov     ax, [es:BIOS_TICKS]
        pop     es
        cmp     ax, [bios_seen]
        pop     ax
        je      .play
        call    edges_again
        jmp     short .play

; AL: the share of the tick bit 1 was high, as a level. Each INT 61h call
; since the last tick marks a moment, a program that moves the bit by hand
; doing so at a steady rate: so each state between two calls lasted a call's
; time, and the states before the first call and after the last half that
; each (the calls fall anywhere in the tick). Uses DX.
share:  push    cx
        mov     ax, [bit_sum]
        shl     ax, 1
        sub     al, [bit_first]
        sbb     ah, 0
        mov     cl, [speaker]
        shr     cl, 1
        and     cx, 1
        add     ax, cx
        mov     cx, HIGH - LOW
        mul     cx
        mov     cx, [bit_calls]
        shl     cx, 1
        div     cx
        add     al, LOW
        xor     cx, cx
        mov     [bit_sum], cx
        mov     [bit_calls], cx
        pop     cx
        ret

; Register C read through its index; if the interrupted code is about to read
; or write port 71h, the index it chose (in its AL) goes back to port 70h.
select: mov     al, RTC_C
        out     CMOS_INDEX, al
        in      al, CMOS_DATA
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
        out     CMOS_INDEX, al
.done:  ret

; AL: the DAC level of the speaker's input for the next sample.
level:  mov     al, [mode]
        cmp     al, TONE
        jne     .steady
        jmp     tone
.steady:
        ja      .sample
        cmp     al, LEVEL_HIGH
        mov     al, LOW
        jb      .done
        mov     al, HIGH
        je      .done
        mov     al, WAVE_MIDDLE
        ret
.sample:
        mov     al, [sample]
.done:  ret

; Something can be heard: the clock runs QUIET ticks more at least. A clock
; that has not ticked for two BIOS ticks is acknowledged again (a program
; may have left the index on a register that read like register C).
wake:   mov     ax, [quiet_ticks]
        mov     [quiet], ax
        cmp     byte [running], 0
        je      .start
        push    es
        xor     ax, ax
        mov     es, ax
        mov     ax, [es:BIOS_TICKS]
        pop     es
        mov     dx, [ticks]
        cmp     dx, [watch]
        jne     .moved
        sub     ax, [watch_bios]
        cmp     ax, 2
        jb      .done
        cmp     byte [rtc], 0
        je      .again
        mov     al, RTC_C
        call    cmos_read
.again:
        mov     ax, [watch_bios]
        add     ax, 2
.moved: mov     [watch], dx
        mov     [watch_bios], ax
.done:  ret
.start: call    ours
        jne     .done
        mov     byte [running], 1
        mov     ax, [ticks]
        mov     [started], ax
        call    lock_on
        cmp     byte [rtc], 0
        jne     .rtc
        mov     ax, [timer_div]
        jmp     timer0
.rtc:   mov     al, RTC_A
        call    cmos_read
        and     al, 0F0h
        or      al, RTC_RATE
        add     al, [rate_shift]
        mov     ah, al
        mov     al, RTC_A
        call    cmos_write
        call    periodic_on
        mov     al, RTC_C               ; nothing pending, the index on C
        call    cmos_read
        in      al, PIC2_MASK           ; IRQ 8, and the cascade on IRQ 2
        and     al, ~IRQ8_BIT
        out     PIC2_MASK, al
        in      al, PIC1_MASK
        and     al, ~CASCADE_BIT
        out     PIC1_MASK, al
        ret

; The clock stops: register A's rate and register B's periodic interrupt
; bit as found (the bit left on while a BIOS wait runs), or timer 0 back at
; 65536 counts. Then stop_playing.
stop_clock:
        call    stop_playing
        cmp     byte [rtc], 0
        jne     .rtc
        xor     ax, ax                  ; timer 0 back to 65536 counts
        jmp     short timer0
.rtc:   mov     ah, [reg_a]
        mov     al, RTC_A
        call    cmos_write
        push    es
        xor     ax, ax
        mov     es, ax
        mov     ah, [reg_b]
        and     ah, RTC_B_PERIODIC
        test    byte [es:WAIT_FLAG], WAIT_RUNNING
        pop     es
        jz      .off
        mov     ah, RTC_B_PERIODIC
.off:   mov     al, RTC_B
        call    cmos_read
        and     al, ~RTC_B_PERIODIC
        or      ah, al
        mov     al, RTC_B
        call    cmos_write
        mov     al, RTC_D               ; the index where the BIOS leaves it
        out     CMOS_INDEX, al
        ret

; The driver plays no more, and whatever pairs or samples were under way
; are over (the clock as it is).
stop_playing:
        mov     byte [running], 0
        mov     byte [pending], 0
        mov     byte [stream], 0
        mov     byte [pwm], 0
        jmp     settle

; Timer 0 to AX counts, square wave.
timer0: push    ax
        mov     al, SQUARE0
        out     TIMER_CONTROL, al
        pop     ax
        out     TIMER0, al
        mov     al, ah
        out     TIMER0, al
        ret

; ZF set when the clock's vector (INT 70h, or 08h) points here.
ours:   push    es
        push    ax
        push    bx
        xor     ax, ax
        mov     es, ax
        mov     bl, [clock_vector]
        xor     bh, bh
        shl     bx, 1
        shl     bx, 1
        mov     ax, [clock_handler]
        cmp     [es:bx], ax
        jne     .no
        mov     ax, cs
        cmp     [es:bx + 2], ax
.no:    pop     bx
        pop     ax
        pop     es
        ret

cmos_read:
        out     CMOS_INDEX, al
        in      al, CMOS_DATA
        ret
; AL: the register, AH: its new value.
cmos_write:
        out     CMOS_INDEX, al
        mov     al, ah
        out     CMOS_DATA, al
        ret
; Register B's periodic interrupt enable bit set.
periodic_on:
        mov     al, RTC_B
        call    cmos_read
        or      al, RTC_B_PERIODIC
        mov     ah, al
        mov     al, RTC_B
        jmp     short cmos_write

; DOSBox's Covox (disney=true) starts on two falling edges of control bit
; 1, at most 2 ms apart, and takes the rate from their distance and from
; the data writes after the first five: it plays at the higher of the two.
; So the edges are lock_reads port reads apart (about a microsecond each:
; a little longer than a tick, a lower rate than the samples'), and five
; writes of the rest level follow them, so that the first sample counts.
lock_on:
        call    edges_again
        push    cx
        push    dx
        mov     dx, [port]
        mov     al, LOW
        mov     cx, 5
.rest:  out     dx, al
        loop    .rest
        pop     dx
        pop     cx
        ret
; The two edges, lock_reads port reads apart.
edges_again:
        call    pulse
        push    cx
        push    dx
        mov     dx, [port]
        inc     dx                      ; the status register
        mov     cx, [lock_reads]
.wait:  in      al, dx
        loop    .wait
        pop     dx
        pop     cx
        jmp     short pulse

; Control bit 1 up, then down: one falling edge.
pulse:  push    dx
        mov     dx, [port]
        add     dx, 2
        mov     al, [control]
        or      al, AUTOFEED
        out     dx, al
        and     al, ~AUTOFEED & 0FFh
        out     dx, al
        pop     dx
        ret

; INT 61h with interrupts off, or the clock not ours: the samples due
; since the last call are written now, the level held until this call, so
; the DAC keeps its steady rate (catch_up). A tick since then (the clock runs
; after all) or a pause of two BIOS ticks starts the count anew. With timer 0
; as the clock, the driver stops its own sound first (timer 0 back at 65536,
; which the count needs), and stays silent while a program has taken INT 08h
; over. A call that guesses its time (catch_up) goes there at once: the
; real-time clock has stood since the call before (it ticks while
; interrupts are on), and the next reading checks the rest.
cli_call:
        cmp     byte [rtc], 0
        je      .timer0
        mov     ax, [ticks]
        inc     ax
        cmp     ax, [based]
        jne     .since
        cmp     byte [guesses], 0
        jle     .since
        jmp     catch_up
.timer0:
        call    ours
        je      .own
        ret
.own:   cmp     byte [running], 0
        je      .since
        call    stop_clock
.since: push    es
        xor     ax, ax
        mov     es, ax
        mov     ax, [es:BIOS_TICKS]
        pop     es
        mov     bx, ax
        sub     ax, [bios_seen]
        mov     [bios_seen], bx
        jz      .held
        mov     byte [irq0_seen], 0     ; interrupts were on: IRQ 0 served
.held:  cmp     ax, 2
        jae     .base
        mov     ax, [ticks]
        inc     ax
        cmp     ax, [based]
        jne     .base
        cmp     byte [irq0_seen], 0
        jne     .catch
        mov     al, OCW3_READ_IRR       ; timer 0's interrupt waiting?
        out     PIC1_CMD, al
        in      al, PIC1_CMD
        test    al, IRQ0_BIT
        jz      .catch
        mov     byte [irq0_seen], 1
        call    count                   ; it came since the last call: if the
        cmp     ax, [base]              ; count did not wrap meanwhile, it
        jbe     cli_lock                ; wrapped more than once, unseen
.catch: jmp     catch_up
.base:  call    count
        mov     [base], ax
        mov     ax, [ticks]
        inc     ax
        mov     [based], ax
        call    due_none
        cmp     byte [rtc], 0           ; the clock will lock on, once it ticks
        je      .timer
        call    ours
        jne     .timer
        call    settle
        jmp     wake
.timer: cmp     byte [running], 0
        je      cli_lock
        jmp     settle

; With interrupts off the Covox may be off: the lock-on here, then
; LOCK_SAMPLES samples a tick apart, from which DOSBox measures the rate
; (the samples of later calls come in bursts).
cli_lock:
        not     word [started]          ; the lock-on is done: no match now
        call    settle
        call    advance
        call    due_none
        call    lock_on
        mov     cx, LOCK_SAMPLES
.feed:  push    cx
        mov     cx, 1
        call    wait_ticks
        call    level
        mov     dx, [port]
        out     dx, al
        pop     cx
        loop    .feed
        jmp     settle

; The samples due since the last call under CLI, by timer 0's count. To
; latch and read the count costs as much time as the samples a call writes
; at 2000 calls a second, and a program timed by a delay loop plays that
; much flatter: so it is read at every GUESSES + 1st call only. The calls
; in between take the mean time of the calls since the reading before
; (calls at a steady rate, as a loop makes them), and the next reading takes
; off what they guessed: due may go below zero, and then waits. Calls more
; than 65535/64 timer clocks (0.86 ms) apart read the count each time.
catch_up:
        mov     ax, [ticks]
        cmp     ax, [started]
        je      cli_lock                ; the clock started but has not ticked
        dec     byte [guesses]
        js      .read
        mov     ax, [per_call]
        add     [due], ax
        adc     word [due + 2], 0
        inc     word [guessed]
        jmp     short .due
.read:  call    advance                 ; DX:AX: the clocks since the reading
        mov     cx, [guessed]           ; before, over CX + 1 calls
        push    dx
        push    ax
        mov     ax, [per_call]          ; what the guesses added comes off
        mul     cx
        sub     [due], ax
        sbb     [due + 2], dx
        pop     ax
        pop     dx
        inc     cx
        mov     word [guessed], 0
        mov     byte [guesses], 0
        cmp     dx, cx                  ; the calls too far apart
        jae     .due
        div     cx
        mov     [per_call], ax
        mov     byte [guesses], GUESSES
.due:   mov     ax, [due]               ; CX samples due, the rest kept
        mov     dx, [due + 2]
        or      dx, dx
        js      .done                   ; guessed ahead
        cmp     dx, [tick_clocks]
        jae     .behind
        div     word [tick_clocks]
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

; Nothing due, and the next call under CLI reads timer 0's count.
due_none:
        xor     ax, ax
        mov     [due], ax
        mov     [due + 2], ax
        mov     [guessed], ax
        mov     [guesses], al
        ret

; Waits for CX ticks' time by timer 0's count.
wait_ticks:
        call    advance
        cmp     word [due + 2], 0
        jne     .one
        mov     ax, [tick_clocks]
        cmp     [due], ax
        jb      wait_ticks
.one:   mov     ax, [tick_clocks]
        sub     [due], ax
        sbb     word [due + 2], 0
        loop    wait_ticks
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
        mov     cl, 5
        shl     ax, cl
        mov     cl, 11
        shr     dx, cl
        add     [due], ax
        adc     [due + 2], dx
        pop     cx
        ret

; AX: timer channel 0's count.
count:  mov     al, LATCH0              ; latch it
        out     TIMER_CONTROL, al
        in      al, TIMER0
        mov     ah, al
        in      al, TIMER0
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
        je      .lpt1
        call    printer_port
        je      .ported
        mov     dx, msg_not_printer
        call    print
        mov     ax, [port]
        call    print_hex
        mov     dx, msg_not_printer_end
        jmp     fail
.lpt1:  xor     ax, ax                  ; LPT1 from the BIOS data area
        mov     es, ax
        mov     ax, [es:LPT1]
        or      ax, ax
        jz      .ported
        mov     [port], ax
.ported:
        ; The real-time clock's register D reads 80h (valid RAM and time);
        ; a PC or XT has nothing at these ports.
        mov     al, RTC_D
        call    cmos_read
        cmp     al, RTC_D_VALID
        jne     .timer
        cmp     byte [want_timer], 0
        je      .measure
.timer: mov     byte [rtc], 0
        mov     byte [clock_vector], TIMER_VECTOR
        mov     word [clock_handler], int08
.measure:
        call    measure
        call    set_rate
        mov     al, RTC_A
        call    cmos_read
        mov     [reg_a], al
        mov     al, RTC_B
        call    cmos_read
        mov     [reg_b], al
        in      al, PIC1_MASK
        mov     [mask21], al
        in      al, PIC2_MASK
        mov     [mask_a1], al
        mov     si, vectors
.take:  mov     al, [si]
        or      al, al
        jz      .taken
        mov     ah, 35h                 ; DOS: get the vector
        int     21h
        mov     [si + 3], bx
        mov     [si + 5], es
        mov     ah, 25h                 ; DOS: set it
        mov     dx, [si + 1]
        int     21h
        add     si, VECTOR_SIZE
        jmp     short .take
.taken: mov     dx, [port]              ; bit 1 low, data lines out
        add     dx, 2
        in      al, dx
        and     al, ~(AUTOFEED | BIDIRECTIONAL) & 0FFh
        mov     [control], al
        out     dx, al

        mov     es, [PSP_ENVIRONMENT]   ; the resident part needs no environment
        mov     ah, 49h
        int     21h
        mov     word [PSP_ENVIRONMENT], 0
        mov     dx, msg_loaded
        call    print
        mov     ax, [port]
        call    print_hex
        mov     dx, msg_loaded_end
        call    print
        cmp     byte [rtc], 0
        jne     .rate
        mov     dx, msg_timer
        call    print
.rate:  mov     al, [rate_shift]
        or      al, al
        jz      .stay
        mov     dx, msg_slow
        dec     al
        jz      .said
        mov     dx, msg_slower
.said:  call    print
.stay:  mov     dx, (resident_end - $$ + 100h + 15) / 16
        mov     ax, 3100h
        int     21h

; AX: timer channel 0's count for PROBES imitations of the common tick of
; a tone (probe), the fewest of three tries (a BIOS tick may fall into one).
; Timer 0 counts down by two a timer clock, so AX / (2 * PROBES) is a tick's
; cost in timer clocks.
PROBES          equ     64
measure:
        mov     dx, [port]
        add     dx, 2
        mov     [probe_port], dx
        in      al, dx                  ; the control register, written back
        mov     [probe_level], al       ; as it is (data written would start
                                        ; DOSBox's Covox on a wrong rate)
        mov     bp, 0FFFFh
        mov     cx, 3
.try:   push    cx
        call    count
        mov     bx, ax
        mov     cx, PROBES
.probe: pushf
        push    cs
        call    probe
        loop    .probe
        call    count
        sub     bx, ax
        cmp     bx, bp
        jae     .slower
        mov     bp, bx
.slower:
        pop     cx
        loop    .try
        mov     ax, bp
        ret

; As many instructions as int70's common tick, with its port accesses: a
; read of the CMOS data port, a write to the DAC's port (its control
; register, with the value it holds) and two
; writes to the interrupt controllers (OCW3: read the request register,
; as the BIOS leaves them).
probe:  push    ax
        push    ds
        xor     ax, ax
        mov     ds, ax
        test    byte [WAIT_FLAG], WAIT_RUNNING
        jnz     .out
        in      al, CMOS_DATA
        cmp     al, RTC_C_TICK
        cmp     byte [cs:mode], TONE
        jne     $ + 2
        cmp     word [cs:left + 2], 2
        jl      $ + 2
        dec     word [cs:probe_word]
        inc     word [cs:probe_word]
        mov     al, [cs:probe_level]
        push    dx
        mov     dx, [cs:probe_port]
        out     dx, al
        pop     dx
        mov     al, OCW3_READ_IRR
        out     PIC2_CMD, al
        out     PIC1_CMD, al
.out:   pop     ds
        pop     ax
        iret
probe_level: db 0
probe_port:  dw 0
probe_word:  dw 0

; AX: what measure found. The rate: 8192 Hz where a tick costs at most
; BUDGET percent of the time at 8192 Hz, else 4096 where it does so at
; 4096 Hz (tones up to 2 kHz), else 2048. Then what follows from it.
BUDGET          equ     55              ; in 1/1000
BUDGET_8192     equ     1193182 * BUDGET / 1000 * 2 * PROBES / 8192
set_rate:
        xor     cx, cx
        cmp     ax, BUDGET_8192
        jbe     .chosen
        inc     cl
        cmp     ax, BUDGET_8192 * 2
        jbe     .chosen
        inc     cl
.chosen:
        mov     [rate_shift], cl
        jcxz    .smooth
        mov     byte [rate_edges], EDGES_BOX ; a polyBLEP's work would not fit
        mov     byte [edges], EDGES_BOX
        cmp     byte [rtc], 0
        je      .smooth
        mov     word [clock_handler], int70_plain
.smooth:
        mov     ax, STEP64
        mov     dx, UNIT >> 16
        mov     bx, UNIT & 0FFFFh
        cmp     byte [rtc], 0
        jne     .shift
        mov     ax, TIMER_DIV * 64
        mov     dx, UNIT_TIMER >> 16
        mov     bx, UNIT_TIMER & 0FFFFh
.shift: shl     ax, cl
        mov     [tick_clocks], ax
        push    cx
        push    dx
        mov     cl, 6
        shr     ax, cl                  ; timer clocks a tick
        mov     cx, SMOOTH_TICKS
        mul     cx
        shr     ax, 1
        mov     [smooth_divisor], ax
        pop     dx
        mov     ax, [tick_clocks]
        mov     cl, 5
        shr     ax, cl
        pop     cx
        inc     ax
        mov     [min_divisor], ax       ; a half period longer than a tick
        mov     ax, TIMER_DIV
        shl     ax, cl
        mov     [timer_div], ax
        jcxz    .unit
.halve: shr     dx, 1
        rcr     bx, 1
        shr     byte [wait_mask], 1
        shr     word [quiet_ticks], 1
        shl     word [lock_reads], 1
        shr     byte [pwm_gap], 1
        loop    .halve
.unit:  mov     [unit], bx
        mov     [unit + 2], dx
        mov     [half], bx              ; the divisor as at power-on: 65536
        mov     [half + 2], dx
        ret

; ZF set when port is a printer port's data port: one of the usual three or
; one the BIOS found (0040:0008 to 000F). Any other port (a timer, the
; interrupt controllers, a disk) would take the samples for commands.
printer_port:
        mov     ax, [port]
        mov     si, usual_ports
        mov     cx, 3
.usual: cmp     ax, [si]
        je      .done
        inc     si
        inc     si
        loop    .usual
        xor     bx, bx
        mov     es, bx
        mov     bx, LPT1
        mov     cx, 4
.bios:  cmp     ax, [es:bx]
        je      .done
        inc     bx
        inc     bx
        loop    .bios
.done:  ret
usual_ports: dw 378h, 278h, 3BCh

; ZF set, ES its segment, when one of the vectors the driver takes points
; into a resident VUNTA (another program may have taken the others since).
find_resident:
        mov     si, vectors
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
        add     si, VECTOR_SIZE - 1
        jmp     short .vector
.none:  or      al, 1                   ; ZF clear
.found: ret

; /U: stops the clock, puts back its rate, its interrupt and the masks as they
; were and the vectors, and frees the resident copy, but only while every
; vector it took still points to it. The resident copy's own table says
; which vectors those are.
unload: call    find_resident
        je      .found
        mov     dx, msg_absent
        jmp     fail
.found: mov     bp, es                  ; the resident copy
        xor     ax, ax
        mov     ds, ax                  ; DS: the vector table, ES:SI the copy's
        mov     si, vectors
.check: mov     al, [es:si]
        or      al, al
        jz      .free
        xor     ah, ah
        mov     bx, ax
        shl     bx, 1
        shl     bx, 1
        mov     dx, [es:si + 1]
        cmp     [bx], dx
        jne     .refuse
        cmp     [bx + 2], bp
        jne     .refuse
        add     si, VECTOR_SIZE
        jmp     short .check
.free:  mov     ds, bp                  ; the resident copy's own data
        cli
        cmp     byte [running], 0
        je      .stopped
        call    stop_clock
        cmp     byte [rtc], 0
        je      .stopped
        in      al, PIC2_MASK
        and     al, ~IRQ8_BIT
        mov     ah, [mask_a1]
        and     ah, IRQ8_BIT
        or      al, ah
        out     PIC2_MASK, al
        in      al, PIC1_MASK
        and     al, ~CASCADE_BIT
        mov     ah, [mask21]
        and     ah, CASCADE_BIT
        or      al, ah
        out     PIC1_MASK, al
.stopped:
        xor     ax, ax
        mov     es, ax
        mov     si, vectors
.restore:
        lodsb
        or      al, al
        jz      .restored
        xor     ah, ah
        mov     di, ax
        shl     di, 1
        shl     di, 1
        inc     si
        inc     si
        movsw                           ; the vector as found
        movsw
        jmp     short .restore
.restored:
        sti
        push    cs
        pop     ds
        mov     es, bp
        mov     ah, 49h                 ; DOS: free the copy
        int     21h
        mov     dx, msg_unloaded
        call    print
        mov     ax, 4C00h
        int     21h
.refuse:                                ; AX: the vector taken over
        push    cs
        pop     ds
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

want_port:   db  0
want_unload: db  0
want_timer:  db  0

msg_loaded:     db 'VUNTA Covox driver loaded, port $'
msg_loaded_end: db 'h.', 13, 10, '$'
msg_twice:      db 'VUNTA is already loaded.', 13, 10, '$'
msg_absent:     db 'VUNTA is not loaded.', 13, 10, '$'
msg_unloaded:   db 'VUNTA unloaded.', 13, 10, '$'
msg_timer:      db 'Sound timed by timer 0, as on a PC or XT.', 13, 10, '$'
msg_slow:       db 'A slow machine: 4096 samples a second, tones above 1.5 kHz rough.', 13, 10, '$'
msg_slower:     db 'A very slow machine: 2048 samples a second, tones above 750 Hz rough,', 13, 10
                db 'above 1 kHz a steady level.', 13, 10, '$'
msg_taken:      db 'VUNTA cannot be unloaded: INT $'
msg_taken_end:  db 'h no longer points to it.', 13, 10
                db 'Unload the program loaded after it first.', 13, 10, '$'
msg_bad:        db 'Unknown switch. VUNTA /? shows the switches.', 13, 10, '$'
msg_bad_port:   db 'Give the port in hex, for example /P:378.', 13, 10, '$'
msg_not_printer: db 'VUNTA cannot use port $'
msg_not_printer_end: db 'h: it is no printer port', 27h, 's data port', 13, 10
                db '(378, 278, 3BC, or one the BIOS found).', 13, 10, '$'
msg_help:
        db 'VUNTA: Covox driver for programs converted by relso.', 13, 10
        db 13, 10
        db '  VUNTA [/P:port] [/T]  load it (before the converted program)', 13, 10
        db '  VUNTA /U              unload it', 13, 10
        db '  VUNTA /?              this help', 13, 10
        db 13, 10
        db '/P:port  the Covox', 27h, 's parallel port, in hex (378, 278, 3BC, or one', 13, 10
        db '         the BIOS found); default: LPT1 as the BIOS knows it, else 378.', 13, 10
        db '/T       time the sound by timer 0, as on a PC or XT, which have no', 13, 10
        db '         real-time clock (there VUNTA does so by itself).', 13, 10
        db 13, 10
        db 'It answers INT 60h, 61h and 62h, which relso put in place of', 13, 10
        db 'OUT 42h,AL, OUT 61h,AL and IN AL,61h, and plays the PC speaker', 27h, 's', 13, 10
        db 'sound on the Covox, timed by the real-time clock: tunes with each edge', 13, 10
        db 'smoothed as a DAC should, music from the program', 27h, 's own timer, the', 13, 10
        db 'speaker bit moved by hand (with interrupts off too; 1-bit samples as', 13, 10
        db 'levels), and sampled sound played by pulse-width modulation. It picks', 13, 10
        db 'its rate at loading: 8192 samples a second on a fast machine (tones up', 13, 10
        db 'to 4 kHz), 4096 on a 286 (rough above 1.5 kHz), 2048 on an XT (rough', 13, 10
        db 'above 750 Hz); a tone above half the rate gives a steady level. The', 13, 10
        db 'clock runs only while there is sound; the timer and the BIOS clock', 13, 10
        db 'stay the program', 27h, 's.', 13, 10
        db 'A tone left playing with interrupts off, with no call in between,', 13, 10
        db 'cannot be heard. Timed by timer 0, VUNTA is silent while a program', 13, 10
        db 'has taken INT 08h over.', 13, 10
        db 13, 10
        db 'Each time its sound starts, and after interrupts were off for long, it', 13, 10
        db 'pulses control bit 1 (AUTOFEED) of the port twice: DOSBox (disney=true)', 13, 10
        db 'takes the port for a Covox only after that. A Covox listens to the data', 13, 10
        db 'lines only and ignores it.', 13, 10
        db '$'
