; pwm.asm: sampled sound on the PC speaker by pulse-width modulation, as games
; speak: timer channel 2 in mode 0 with the low byte only, and one byte, the
; sample, written to port 42h at each tick of timer channel 0 at 11048 Hz.
; The sound is a 1 s triangle wave gliding from 315 to 1478 Hz, its loudness
; rising from nothing to full at the middle and falling again. The samples lie
; between 1 and 79 around 40. pwm16.asm makes PWM16.COM of it: the same sound
; at 16572 samples a second, as a game's one-shot samples, between 1 and 71.
; Build: nasm -f bin -o PWM.COM pwm.asm (then convert it with relso)
        cpu     8086
        org     100h

%ifndef FAST_DIV
%define FAST_DIV 108                    ; 11048 Hz
%define SAMPLES 11048
%define INC_FIRST 1868                  ; 315 Hz: 315 * 65536 / 11048
%define INC_GROW 40927                  ; (8767 - 1868) / 11048 in 1/65536
%define SWING   39                      ; the samples: CENTRE - SWING to
%define CENTRE  40                      ; CENTRE + SWING
%endif
HALF    equ     SAMPLES / 2

start:  call    make
        in      al, 61h
        or      al, 03h
        out     61h, al
        mov     al, 90h                 ; channel 2, low byte only, mode 0
        out     43h, al
        mov     al, CENTRE
        out     42h, al
        xor     al, al
        call    fast_start
        call    fast_wait
        in      al, 61h
        and     al, 0FCh
        out     61h, al
        mov     ax, 4C00h
        int     21h

; Fills the table: triangle wave times the loudness.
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
.rise:  imul    cx                      ; wave * loudness / (127 * HALF) * SWING
        mov     cx, HALF
        idiv    cx
        mov     cx, SWING
        imul    cx
        mov     cx, 127
        idiv    cx
        add     al, CENTRE
        stosb
        mov     ax, [step]
        add     [phase], ax
        mov     ax, INC_GROW
        add     [grow], ax
        adc     word [step], 0
        inc     bx
        cmp     bx, SAMPLES
        jb      .one
        ret

tick:   push    si
        mov     si, [next]
        cmp     si, table + SAMPLES
        jb      .play
        mov     byte [done], 1
        jmp     short .done
.play:  lodsb
        out     42h, al
        mov     [next], si
.done:  pop     si
        ret

%include "fasttimer.inc"
%include "putnum.inc"

phase:  dw      0
step:   dw      INC_FIRST
grow:   dw      0
next:   dw      table
table:
