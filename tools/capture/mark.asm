; mark.asm: signals the host from inside DOSBox, then waits for the next BIOS
; timer tick, so that the program run after it starts at the same point of a
; tick in every run.
; Usage: MARK file. It creates the file and waits until the host has deleted
; it (recwave.so does, as it hands DOSBox the key that starts or stops the
; wave capture, or fast forward). Exit code 1, with a message, when nobody
; deletes the file within about 5 seconds.
; Build: nasm -f bin -o MARK.COM mark.asm
        cpu     8086
        org     100h

start:  mov     si, 81h                 ; the file named on the command line
.skip:  lodsb
        cmp     al, ' '
        je      .skip
        cmp     al, 13
        je      usage
        lea     dx, [si - 1]
        mov     [mark], dx
.name:  lodsb
        cmp     al, ' '
        ja      .name
        mov     byte [si - 1], 0
        mov     ah, 3Ch
        xor     cx, cx
        int     21h
        jc      fail
        mov     bx, ax
        mov     ah, 3Eh
        int     21h
        mov     ax, 40h
        mov     es, ax
        mov     si, [es:6Ch]
.wait:  mov     ax, 4300h               ; still there?
        mov     dx, [mark]
        int     21h
        jc      gone
        mov     ax, [es:6Ch]
        sub     ax, si
        cmp     ax, 91
        jb      .wait
fail:   mov     dx, nobody
failed: mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h
usage:  mov     dx, how
        jmp     short failed
gone:   mov     ax, [es:6Ch]
.tick:  cmp     ax, [es:6Ch]
        je      .tick
        mov     ax, 4C00h
        int     21h

mark:   dw      0
nobody: db      'MARK: nobody took the file.', 13, 10, '$'
how:    db      'Usage: MARK file', 13, 10, '$'
