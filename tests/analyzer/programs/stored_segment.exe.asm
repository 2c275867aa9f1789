; The code keeps its data segment in a word of the code segment
; (MOV [CS:slot],DS), then calls through the word at the same offset of the
; data segment while DS is not known: the segment stored is no code address,
; though as an offset it lands on bytes that read as speaker code.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_data
MZ_END_HEADER
start:
    jmp short main
    db 0, 0, 0, 0
    db 0B0h, 0B6h, 0E6h, 43h, 0E6h, 42h, 0C3h   ; decoy at offset 6, the data segment's number
main:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov [cs:slot], ds
    mov ds, [cs:slot]
    call [slot]
    mov ax, 4C00h
    int 21h
slot dw 0
play:
    mov bx, 1500
    TONE_ON
    mov cx, 0
.w: loop .w
    TONE_OFF
    ret

    times 60h - ($ - image_start) db 0
data:
    times slot - image_start db 0
    dw play - image_start

align 16, db 0
stack:
    times 100h db 0
MZ_END
