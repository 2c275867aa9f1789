; Sound and NoSound as a Pascal unit writes them: far procedures taking the
; frequency on the stack, called from a melody loop; notes in a data table.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, main, stack, 200h
RELOC image_start, r_data
RELOC image_start, r_sound
RELOC image_start, r_nosound
RELOC image_start, r_delay
MZ_END_HEADER
main:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    xor si, si
next_note:
    mov ax, [melody + si]
    or ax, ax
    jz tune_done
    push ax
    call SEG(crt):OFS(crt, sound)
r_sound:
    mov ax, 200
    push ax
    call SEG(crt):OFS(crt, delay)
r_delay:
    add si, 2
    jmp next_note
tune_done:
    call SEG(crt):OFS(crt, nosound)
r_nosound:
    mov ax, 4C00h
    int 21h

align 16, db 0
crt:
sound:                      ; procedure Sound(Hz: Word); far
    mov bx, sp
    mov bx, [ss:bx + 4]
    mov ax, 34DDh
    mov dx, 12h
    cmp dx, bx
    jnb .out
    div bx
    mov bx, ax
    IN61
    test al, 3
    jnz .set
    or al, 3
    OUT61
    mov al, 0B6h
    out 43h, al
.set:
    mov al, bl
    OUT42
    mov al, bh
    OUT42
.out:
    retf 2
nosound:                    ; procedure NoSound; far
    IN61
    and al, 0FCh
    OUT61
    retf
delay:                      ; procedure Delay(Ms: Word); far
    push bp
    mov bp, sp
    mov cx, [bp + 6]
.d: push cx
    mov cx, 400
.i: loop .i
    pop cx
    loop .d
    pop bp
    retf 2

align 16, db 0
data:
melody dw 262, 294, 330, 349, 392, 440, 494, 523, 0
copyright db 'Crt unit ', 0E4h, 'a ', 0E6h, 'B', 0       ; decoy
freqtab dw 61E4h, 42E6h, 61E6h                          ; decoy

align 16, db 0
stack:
    times 200h db 0
MZ_END
