; bits.asm: 1-bit sampled sound, as games spoke through the bare speaker: at
; 15909 samples a second, two a tick of the driver, timed by polling timer 0
; with interrupts on, the program sets the speaker bit (the gate off) to the
; next bit of a first-order sigma-delta stream. The sound is the one of
; pwm.asm: a 1 s triangle wave gliding from 315 to 1478 Hz, its loudness
; rising from nothing to full and falling again. bits8.asm makes BITS8.COM
; of it: the same sound at 7955 samples a second, one for each of the
; driver's ticks, with a dithered decision (see tick).
; Build: nasm -f bin -o BITS.COM bits.asm (then convert it with relso)
        cpu     8086
        org     100h

%ifndef FAST_DIV
%define FAST_DIV 75                     ; timer clocks a sample: 15909 Hz
%define DITHER  0
%endif
SAMPLES equ     1193182 / FAST_DIV
HALF    equ     SAMPLES / 2
INC_FIRST equ   315 * 65536 / SAMPLES   ; the triangle's step at 315 Hz
GROW    equ     (1478 - 315) * 65536 / SAMPLES * 65536 / SAMPLES ; its growth, in 1/65536

start:  call    make
        in      al, 61h
        and     al, 0FCh                ; gate and data off
        out     61h, al
        call    count
        mov     di, ax
.sample:
        call    tick
        cmp     byte [done], 0
        jne     .end
        sub     di, 2 * FAST_DIV        ; the count at the next sample
.wait:  call    count                   ; (it drops by two a timer clock)
        mov     dx, ax
        sub     dx, di
        cmp     dx, 8000h               ; still above it (counting down)
        jb      .wait
        jmp     short .sample
.end:   in      al, 61h
        and     al, 0FCh
        out     61h, al
        mov     ax, 4C00h
        int     21h

; Fills the table: triangle wave times the loudness, 1..79 around 40.
make:   mov     di, table
        xor     bx, bx                  ; sample number
.one:   mov     al, [phase + 1]         ; the triangle, -127..127
        test    al, 80h
        jz      .up
        not     al
.up:    shl     al, 1
        sub     al, 127
        cbw
        mov     cx, ax
        mov     ax, bx                  ; loudness 0..HALF
        cmp     ax, HALF
        jb      .rise
        mov     ax, SAMPLES
        sub     ax, bx
.rise:  imul    cx                      ; wave * loudness / (127 * HALF) * 39
        mov     cx, HALF
        idiv    cx
        mov     cx, 39
        imul    cx
        mov     cx, 127
        idiv    cx
        add     al, 40
        stosb
        mov     ax, [step]
        add     [phase], ax
        mov     ax, GROW & 0FFFFh
        add     [grow], ax
        mov     ax, GROW >> 16
        adc     [step], ax
        inc     bx
        cmp     bx, SAMPLES
        jb      .one
        ret

; The next bit: the sum of the samples less the bits given (39 each, as 1
; is +39 and 0 is -39) decides it. At 8 kHz that first-order loop settles
; into a steady 1010... (a tone at half the sample rate, nothing below it)
; once the sound is quiet and high: the last 0.2 s of this one played as
; that tone alone, on the speaker as through the driver. A random offset of
; up to DITHER either way in the decision breaks the pattern, and the sound
; goes on under noise.
tick:   push    si
        mov     si, [next]
        cmp     si, table + SAMPLES
        jb      .play
        mov     byte [done], 1
        jmp     short .done
.play:  lodsb
        mov     [next], si
        sub     al, 40
        cbw
        add     ax, [sum]
        mov     [sum], ax
%if DITHER
        mov     ax, [seed]              ; the offset: a linear congruential
        mov     dx, 25173               ; generator's high byte, scaled
        mul     dx
        add     ax, 13849
        mov     [seed], ax
        mov     al, ah
        cbw
        mov     dl, 2 * DITHER
        imul    dl
        mov     al, ah
        cbw
        add     ax, [sum]
%endif
        or      ax, ax
        js      .zero
        sub     word [sum], 39
        in      al, 61h
        and     al, 0FCh
        or      al, 02h
        jmp     short .out
.zero:  add     word [sum], 39
        in      al, 61h
        and     al, 0FCh
.out:   out     61h, al
.done:  pop     si
        ret

%include "count.inc"

done:   db      0

phase:  dw      0
step:   dw      INC_FIRST
grow:   dw      0
sum:    dw      0
seed:   dw      1
next:   dw      table
table:
