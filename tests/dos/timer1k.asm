; timer1k.asm: TIMER1K.COM, the tune of timer.asm from a game timer at
; 1000 Hz: each note 100 ticks, 20 of silence after it.
; Build: nasm -f bin -i tests/dos/ -o TIMER1K.COM timer1k.asm (then convert it with relso)
%define FAST_DIV 1193                   ; 1000 Hz
%define NOTE_TICKS 100
%define REST_TICKS 20
%include "timer.asm"
