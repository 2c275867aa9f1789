; A C start-up in a separate data segment: its list of routines, with empty
; slots, is followed by picture data whose words point past the code, where
; bytes of the data segment read as a routine with speaker code. The list ends
; where its entries stop pointing at the code; the data stays data.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov si, inits - data
.next:
    mov bx, [si]
    test bx, bx
    jz .skip
    push si
    call bx
    pop si
.skip:
    add si, 2
    cmp si, inits_end - data
    jb .next
    mov ax, 4C00h
    int 21h
tone:
    mov bx, 1200
    TONE_ON
    ret
off:
    TONE_OFF
    ret

align 16, db 0
data:
inits:
    dw tone, 0, off, 0
inits_end:
picture:
    dw fake1, fake2, 0, fake1
    db 0C3h
fake1:                          ; decoy: reads as a routine after a RET
    mov al, 0B6h
    db 0E6h, 43h
    mov ax, 1200
    db 0E6h, 42h
    mov al, ah
    db 0E6h, 42h
    db 0E4h, 61h
    or al, 3
    db 0E6h, 61h
    ret
fake2:                          ; decoy
    db 0E4h, 61h
    and al, 0FCh
    db 0E6h, 61h
    ret

align 16, db 0
stack:
    times 100h db 0
MZ_END
