; pwm16.asm: PWM16.COM, the sound of pwm.asm at 16572 samples a second, as
; games played one-shot samples: 72 timer clocks a sample, the samples
; between 1 and 71 around 36.
; Build: nasm -f bin -i tests/dos/ -o PWM16.COM pwm16.asm (then convert it with relso)
%define FAST_DIV 72                     ; 16572 Hz
%define SAMPLES 16572
%define INC_FIRST 1245                  ; 315 Hz: 315 * 65536 / 16572
%define INC_GROW 18191                  ; (5845 - 1245) / 16572 in 1/65536
%define SWING   35
%define CENTRE  36
%include "pwm.asm"
