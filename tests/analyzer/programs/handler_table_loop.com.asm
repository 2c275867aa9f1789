; Interrupt handlers installed in a loop over a table of {vector, offset}
; entries ended by 0FFh: the loop's first round names one handler; the
; others are found only by reading the table's further entries, round by
; round. The word after the end mark points at bytes that are no code, and
; the second handler follows bytes that look like port accesses.
%include "speaker.inc"
    org 100h
start:
    mov si, vectors
.next:
    lodsb
    cmp al, 0FFh
    je .done
    mov dx, [si]
    add si, 2
    mov ah, 25h
    int 21h
    jmp .next
.done:
    mov ax, 4C00h
    int 21h
save_state:
    push bp
    mov bp, sp
    IN61
    mov [saved], al
    pop bp
    iret
    db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h   ; decoy: port accesses no code makes back to back
restore_state:
    mov al, [saved]
    OUT61
    iret
    db 0E6h, 42h                         ; decoy: past every handler's return
not_code:
    db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h   ; decoy: where the word after the end mark points
vectors:
    db 60h
    dw save_state
    db 61h
    dw restore_state
    db 0FFh
    dw not_code
saved db 0
