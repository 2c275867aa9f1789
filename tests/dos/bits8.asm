; bits8.asm: BITS8.COM, the sound of bits.asm at 7955 samples a second,
; its decision dithered by up to 20 either way.
; Build: nasm -f bin -i tests/dos/ -o BITS8.COM bits8.asm (then convert it with relso)
%define FAST_DIV 150                    ; timer clocks a sample: 7955 Hz
%define DITHER  20
%include "bits.asm"
