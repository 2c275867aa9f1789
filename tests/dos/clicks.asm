; clicks.asm: 20 key clicks and blips of 1 to 5 ms, as programs give for a
; key or a menu: pulses of the speaker bit (gate off) and short tones, one,
; three or five BIOS ticks apart (55, 165 or 275 ms: after 125 ms of silence
; the driver's clock stops, and after 100 ms more DOSBox's Covox too, so the
; click after it starts them anew). Each must be heard whole through the
; driver as on the speaker, and nothing else (sound.py clicks).
; Build: nasm -f bin -o CLICKS.COM clicks.asm (then convert it with relso)
        cpu     8086
        org     100h

start:  mov     ax, 40h
        mov     es, ax
        call    next_tick
        mov     si, clicks
.click: lodsw                           ; the divisor, 0: a pulse of the bit
        mov     bx, ax
        lodsw                           ; its length in timer clocks
        mov     di, ax
        or      di, di
        jz      .done
        or      bx, bx
        jz      .pulse
        mov     ax, bx
        call    tone_on
        jmp     short .hold
.pulse: in      al, 61h
        and     al, 0FCh
        or      al, 02h
        out     61h, al
.hold:  call    wait_clocks
        call    tone_off
        lodsw                           ; then BIOS ticks of silence
        mov     cx, ax
.quiet: push    cx
        call    next_tick
        pop     cx
        loop    .quiet
        jmp     short .click
.done:  mov     ax, 4C00h
        int     21h

; Waits DI timer clocks by timer 0's count (two counts a clock in mode 3).
wait_clocks:
        shl     di, 1
        call    count
        mov     bx, ax
.more:  call    count
        mov     dx, bx
        sub     dx, ax
        cmp     dx, di
        jb      .more
        ret
%include "count.inc"

%include "putnum.inc"

MS      equ     1193                    ; timer clocks a millisecond
clicks: dw      0, 1 * MS, 5            ; divisor (0: the bit), length, ticks after
        dw      0, 2 * MS, 1
        dw      1193, 3 * MS, 3
        dw      0, 1 * MS, 1
        dw      2386, 5 * MS, 3
        dw      597, 2 * MS, 1
        dw      0, 3 * MS, 3
        dw      0, 1 * MS, 5
        dw      800, 4 * MS, 1
        dw      0, 5 * MS, 1
        dw      1193, 1 * MS, 3
        dw      0, 2 * MS, 5
        dw      4560, 5 * MS, 1
        dw      0, 1 * MS, 1
        dw      597, 3 * MS, 3
        dw      0, 4 * MS, 5
        dw      1810, 2 * MS, 1
        dw      0, 1 * MS, 3
        dw      1193, 2 * MS, 1
        dw      0, 3 * MS, 3
        dw      0, 0
