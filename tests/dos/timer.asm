; timer.asm: music from the program's own timer interrupt, as most games play
; it: timer channel 0 at 140 Hz, and at its ticks the handler sets timer 2's
; divisor and switches the speaker on and off: six notes, C4 E4 G4 C5 E5 G5,
; each 35 ticks long with 7 ticks of silence after it.
; TIMER installs its handler by writing the vector table; TIMER D through
; DOS (INT 21h function 25h). Two more switch the notes by one bit alone,
; the other left on: TIMER G by the gate (bit 0; with it off the data bit
; holds the cone still), TIMER B by the data bit (bit 1; timer 2 runs on),
; each note 14 ticks, 3 of silence after it. timer1k.asm makes TIMER1K.COM
; of it: the same tune at 1000 Hz, 100 ms notes. TIMER C
; plays it from INT 1Ch, the BIOS clock's own call, as simpler games do;
; TIMER R so, resident, under the program that runs next. TIMER A plays a
; fast arpeggio instead: C5 G5 C6 twelve times, 4 ticks (29 ms) each, the
; divisor changed with the speaker on.
; Build: nasm -f bin -o TIMER.COM timer.asm (then convert it with relso)
        cpu     8086
        org     100h

%ifndef FAST_DIV
%define FAST_DIV 8523                   ; 140 Hz
%define NOTE_TICKS 35
%define REST_TICKS 7
%endif
ARPEGGIO_TICKS equ 4
SHORT_TICKS equ 14                      ; TIMER G and B: 100 ms notes
SHORT_REST equ  3

start:  in      al, 61h
        and     al, 0FCh
        xor     ah, ah                  ; the bit that switches the notes
        mov     bl, [82h]
        cmp     bl, 'G'
        jne     .data
        or      al, 02h
        mov     ah, 01h
.data:  cmp     bl, 'B'
        jne     .set
        or      al, 01h
        mov     ah, 02h
.set:   out     61h, al
        or      ah, ah
        jnz     .short
        mov     ah, 03h                 ; or both
        jmp     short .bit
.short: mov     word [note_ticks], SHORT_TICKS
        mov     word [rest_ticks], SHORT_REST
.bit:   mov     [switch], ah
        cmp     bl, 'A'
        jne     .player
        mov     word [note], arpeggio
        mov     word [note_ticks], ARPEGGIO_TICKS
        mov     word [rest_ticks], 0
.player:
        cmp     bl, 'R'
        jne     .bios
        mov     byte [resident], 1
.bios:  cmp     bl, 'C'
        je      .from_bios
        cmp     byte [resident], 0
        je      .own
.from_bios:
        call    bios_timer
        jmp     short .off
.own:   xor     al, al
        cmp     bl, 'D'
        jne     .go
        mov     al, 1
.go:    call    fast_start
        call    fast_wait
.off:   in      al, 61h                 ; both bits off at the end
        and     al, 0FCh
        out     61h, al
        mov     ax, 4C00h
        int     21h

; TIMER C: the tune from INT 1Ch, which the BIOS calls at each of its clock
; ticks (18.2 Hz): each note 3 ticks, one of silence after it. TIMER R
; stays resident meanwhile, a player under the next program.
bios_timer:
        mov     word [note_ticks], 3
        mov     word [rest_ticks], 1
        mov     word [wait_left], 1
        mov     ax, 351Ch
        int     21h
        mov     [old1c], bx
        mov     [old1c + 2], es
        mov     ax, 251Ch
        mov     dx, tick1c
        int     21h
        cmp     byte [resident], 0
        je      .idle
        mov     dx, (program_end - start + 100h + 15) / 16
        mov     ax, 3100h               ; stays resident, the tune playing
        int     21h
.idle:  cmp     byte [done], 0
        je      .idle
        push    ds
        lds     dx, [old1c]
        mov     ax, 251Ch
        int     21h
        pop     ds
        ret

tick1c: push    ax
        push    ds
        push    cs
        pop     ds
        cmp     byte [done], 0
        jne     .chain
        call    tick
.chain: pop     ds
        pop     ax
        jmp     far [cs:old1c]

; Each tick: a note starts, ends, or the tune is over.
tick:   push    si
        mov     si, [note]
        mov     ax, [wait_left]
        or      ax, ax
        jz      .next
        dec     word [wait_left]
        jmp     short .done
.next:  cmp     byte [sounding], 0
        je      .on
        cmp     word [rest_ticks], 0
        jne     .end
        cmp     word [si + 2], 0        ; no rest: the next note at once,
        je      .end                    ; and the last one ends as it would
        add     si, 2
        mov     [note], si
        jmp     short .on
.end:   in      al, 61h                 ; the note ends
        mov     ah, [switch]
        not     ah
        and     al, ah
        out     61h, al
        mov     byte [sounding], 0
        mov     ax, [rest_ticks]
        or      ax, ax
        jz      .rest
        dec     ax
.rest:  mov     [wait_left], ax
        add     si, 2
        mov     [note], si
        jmp     short .done
.on:    mov     ax, [si]
        or      ax, ax
        jnz     .play
        mov     byte [done], 1
        jmp     short .done
.play:  push    ax
        mov     al, 0B6h
        out     43h, al
        pop     ax
        out     42h, al
        mov     al, ah
        out     42h, al
        in      al, 61h
        or      al, [switch]
        out     61h, al
        mov     byte [sounding], 1
        mov     ax, [note_ticks]
        dec     ax
        mov     [wait_left], ax
.done:  pop     si
        ret

%include "fasttimer.inc"
%include "putnum.inc"

note:      dw   notes
notes:     dw   4560, 3619, 3043, 2280, 1810, 1521, 0
arpeggio:  times 12 dw 2280, 1521, 1140 ; C5 G5 C6
           dw   0
wait_left: dw   REST_TICKS
sounding:  db   0
switch:    db   0                       ; the bits a note switches
note_ticks: dw  NOTE_TICKS
rest_ticks: dw  REST_TICKS
old1c:     dd   0
resident:  db   0                       ; TIMER R
program_end:
