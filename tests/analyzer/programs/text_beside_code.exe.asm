; Short routines right after a string, and one right before a string: a far
; pointer the loop's first round does not use reaches one of them, and no
; path reaches the one in the overlay, past the load image. The text
; around them is not theirs; a byte pair inside the text stays data.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
RELOC image_start, r_fp0
RELOC image_start, r_fp1
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov si, farcalls
    mov cx, 2
.next:
    jcxz .done
    push cx
    push si
    call far [si]
    pop si
    pop cx
    add si, 4
    dec cx
    jmp .next
.done:
    mov ax, 4C00h
    int 21h
on:
    mov bx, 1200
    TONE_ON
    retf
    db 'press a key', 0E6h, 61h, '$'   ; decoy: text around a byte pair
restore:
    mov al, [saved]
    OUT61
    retf
    db 'Sound v1.0', 0

align 16, db 0
data:
farcalls:
    dw on, SEG(image_start)
r_fp0:
    dw restore, SEG(image_start)
r_fp1:
saved db 0

align 16, db 0
stack:
    times 100h db 0
MZ_END
overlay:
    IN61
    and al, 0FCh
    OUT61
    retf
    db 'press a key', 0E6h, 61h, '$'   ; decoy
