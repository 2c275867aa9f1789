; endless.asm: plays A4 and E5 in turn, each for 4 BIOS clock ticks, until
; the machine is switched off, as a game's music does; the program a
; time-limited listening run captures.
; Build: nasm -f bin -o GAME.COM endless.asm
        cpu     8086
        org     100h

start:  mov     al, 0B6h                ; timer channel 2, square wave
        out     43h, al
        mov     ax, 2712                ; A4, 440 Hz
        call    play
        mov     ax, 1810                ; E5, 659 Hz
        call    play
        jmp     short start

play:   out     42h, al                 ; divisor, low byte
        mov     al, ah
        out     42h, al                 ; divisor, high byte
        in      al, 61h
        or      al, 03h                 ; speaker on
        out     61h, al
        mov     ax, 40h
        mov     es, ax
        mov     bx, [es:6Ch]
.wait:  mov     ax, [es:6Ch]
        sub     ax, bx
        cmp     ax, 4
        jb      .wait
        in      al, 61h
        and     al, 0FCh                ; speaker off
        out     61h, al
        ret
