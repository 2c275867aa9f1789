; pwm.asm: sampled sound on the PC speaker by pulse-width modulation, as games
; speak: timer channel 2 in mode 0 with the low byte only, and one byte, the
; sample, written to port 42h at each tick of timer channel 0 at 11048 Hz.
; The sound is a 1 s triangle wave gliding from 315 to 1478 Hz, its loudness
; rising from nothing to full at the middle and falling again. The samples lie
; between 1 and 79 around 40.
; Build: nasm -f bin -o PWM.COM pwm.asm (then convert it with relso)
        cpu     8086
        org     100h

FAST_DIV equ    108                     ; 11048 Hz
SAMPLES equ     11048
HALF    equ     SAMPLES / 2
INC_FIRST equ   1868                    ; 315 Hz: 315 * 65536 / 11048
INC_GROW equ    40927                   ; (8767 - 1868) / 11048 in 1/65536

start:  call    make
        in      al, 61h
        or      al, 03h
        out     61h, al
        mov     al, 90h                 ; channel 2, low byte only, mode 0
        out     43h, al
        mov     al, 40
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
