; tune.asm: a DOS .COM program that plays a few notes on the PC speaker.
; It drives the speaker only through OUT 42h,AL / OUT 61h,AL / IN AL,61h, the
; three accesses the converter turns into INT 60h / INT 61h / INT 62h.
; Rebuild: nasm -f bin -o TUNE.COM tune.asm
        org     100h

start:  mov     dx, hello
        mov     ah, 09h
        int     21h
        mov     si, notes
.note:  lodsw                   ; timer divisor of the next note, 0 ends
        or      ax, ax
        jz      .done
        mov     bx, ax
        mov     al, 0B6h        ; timer channel 2, square wave
        out     43h, al
        mov     al, bl
        out     42h, al         ; divisor, low byte
        mov     al, bh
        out     42h, al         ; divisor, high byte
        in      al, 61h
        or      al, 03h         ; speaker on
        out     61h, al
        call    delay
        in      al, 61h
        and     al, 0FCh        ; speaker off
        out     61h, al
        jmp     .note
.done:  mov     dx, bye
        mov     ah, 09h
        int     21h
        mov     ax, 4C00h
        int     21h

; Waits three timer ticks (about 1/6 s) on the BIOS tick count.
delay:  push    ds
        mov     ax, 40h
        mov     ds, ax
        mov     cx, 3
.tick:  mov     ax, [6Ch]
.same:  cmp     ax, [6Ch]
        je      .same
        loop    .tick
        pop     ds
        ret

hello:  db      'Playing C E G C...', 13, 10, '$'
bye:    db      'Done.', 13, 10, '$'
notes:  dw      4560, 3619, 3043, 2280, 0     ; C4 E4 G4 C5
