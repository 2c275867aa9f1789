; saves.asm: writes its save file and a level file, as a game does, then
; plays A4 and E5 for 4 BIOS clock ticks each and ends. Through links in its
; folder those files would be someone else's.
; Build: nasm -f bin -o GAME.COM saves.asm
        cpu     8086
        org     100h

start:  mov     dx, save
        call    write
        mov     dx, level
        call    write
        mov     al, 0B6h                ; timer channel 2, square wave
        out     43h, al
        mov     ax, 2712                ; A4, 440 Hz
        call    play
        mov     ax, 1810                ; E5, 659 Hz
        call    play
        mov     ax, 4C00h
        int     21h

; Creates (or empties) the file named at DX and writes the text into it.
write:  mov     ah, 3Ch
        xor     cx, cx
        int     21h
        jc      .done
        mov     bx, ax
        mov     ah, 40h
        mov     cx, text_end - text
        mov     dx, text
        int     21h
        mov     ah, 3Eh
        int     21h
.done:  ret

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

save:   db      'SAVE.DAT', 0
level:  db      'DATA\LEVEL.DAT', 0
text:   db      'written by the game', 13, 10
text_end:
