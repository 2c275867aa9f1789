; mark.asm: starts or stops the host's wave capture from inside DOSBox, then
; waits for the next BIOS timer tick, so that the program run after it starts
; at the same point of a tick in every run.
; It creates REC.MRK in the current directory and waits until the host has
; deleted it (recwave.so does, as it hands DOSBox the capture key). Exit code
; 1, with a message, when nobody deletes the file within about 5 seconds.
; Build: nasm -f bin -o MARK.COM mark.asm
        cpu     8086
        org     100h

start:  mov     ah, 3Ch
        xor     cx, cx
        mov     dx, mark
        int     21h
        jc      fail
        mov     bx, ax
        mov     ah, 3Eh
        int     21h
        mov     ax, 40h
        mov     es, ax
        mov     si, [es:6Ch]
.wait:  mov     ax, 4300h               ; still there?
        mov     dx, mark
        int     21h
        jc      gone
        mov     ax, [es:6Ch]
        sub     ax, si
        cmp     ax, 91
        jb      .wait
fail:   mov     dx, nobody
        mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h
gone:  mov     ax, [es:6Ch]
.tick:  cmp     ax, [es:6Ch]
        je      .tick
        mov     ax, 4C00h
        int     21h

mark:   db      'REC.MRK', 0
nobody: db      'MARK: no recorder took REC.MRK.', 13, 10, '$'
