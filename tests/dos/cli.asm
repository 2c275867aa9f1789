; cli.asm: moves the speaker cone by hand with interrupts off, as programs do
; that play effects in a tight loop: gate off, the data bit flipped each half
; period, timed by polling timer channel 0 (which the BIOS runs in mode 3,
; where the count drops by two each timer clock): 0.5 s at 1000 Hz, then
; 0.5 s at 500 Hz, all under CLI. CLI D times each half period by a delay
; loop instead (about 1000 Hz at 30000 cycles, for 0.5 s): there each call
; of the driver's makes the wave longer, as the sound follows the program.
; Build: nasm -f bin -o CLI.COM cli.asm (then convert it with relso)
        cpu     8086
        org     100h

DELAY   equ     14900                   ; LOOP turns: 0.5 ms at 30000 cycles

start:  in      al, 61h
        and     al, 0FCh
        out     61h, al
        mov     [speaker], al
        cli
        cmp     byte [80h], 0
        je      .timed
        mov     cx, 1000                ; half periods
.loop:  mov     al, [speaker]
        xor     al, 02h
        mov     [speaker], al
        out     61h, al
        push    cx
        mov     cx, DELAY
.delay: loop    .delay
        pop     cx
        loop    .loop
        jmp     short .end
.timed: mov     cx, 1000                ; half periods
        mov     bx, 1193                ; counts in each: 1193182 / 1000
        call    flip
        mov     cx, 500
        mov     bx, 2386
        call    flip
.end:   mov     al, [speaker]
        and     al, 0FCh
        out     61h, al
        sti
        mov     dx, msg_done
        mov     ah, 09h
        int     21h
        mov     ax, 4C00h
        int     21h

; CX half periods of BX counts each.
flip:   call    count
        mov     si, ax
.half:  mov     al, [speaker]
        xor     al, 02h
        mov     [speaker], al
        out     61h, al
        sub     si, bx                  ; the count at the next edge
.wait:  call    count
        mov     dx, ax
        sub     dx, si
        cmp     dx, 8000h               ; still above it (counting down)
        jb      .wait
        loop    .half
        ret

%include "count.inc"

msg_done: db    'Done.', 13, 10, '$'
speaker: db     0
