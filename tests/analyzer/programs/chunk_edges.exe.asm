; A 200 KB program with real instructions and decoys before, across and
; after the converter's 64,000-byte chunk edges, and a relocation whose
; table entry holds the bytes E6 42.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 100h
RELOC image_start, r_a
RELOC image_start, r_b
RELOC image_start, r_c
RELOC image_start, r_d
RELOC image_start, r_ptr
MZ_END_HEADER
; Pads the image up to file offset %1.
%macro AT_FILE 1
    times (%1) - mz_header_size - ($ - image_start) db 0
%endmacro
start:
    mov bx, 1000
    call SEG(seg_a):OFS(seg_a, part_a)
r_a:
    call SEG(seg_b):OFS(seg_b, part_b)
r_b:
    call SEG(seg_c):OFS(seg_c, part_c)
r_c:
    call SEG(seg_d):OFS(seg_d, part_d)
r_d:
    mov ax, 4C00h
    int 21h

    times 42E4h - ($ - image_start) db 0
    dw OFS(seg_a, part_a), SEG(seg_a)      ; its segment word sits at image offset 42E6h
r_ptr:

    AT_FILE 63900
align 16, db 0
seg_a:
    times 63999 - 6 - mz_header_size - ($ - image_start) db 90h
part_a:
    mov al, 0B6h
    out 43h, al
    mov ax, bx
    OUT42                ; E6 at file offset 63999, 42 at 64000
    mov al, ah
    OUT42
    retf
    AT_FILE 127990
    db 1, 2, 3, 4, 5, 6, 7, 8, 9, 0E6h, 61h, 0   ; decoy across 128000

align 16, db 0
seg_b:
part_b:
    IN61
    or al, 3
    OUT61
    retf
    AT_FILE 191900
align 16, db 0
seg_c:
    times 191999 - 3 - mz_header_size - ($ - image_start) db 0
part_c:
    mov cx, 100
    IN61                 ; E4 at file offset 191999, 61 at 192000
    and al, 0FCh
    OUT61
    retf
seg_d_pad:
    dw 42E6h, 61E4h      ; decoy after the last edge
align 16, db 0
seg_d:
part_d:
    mov bx, 3000
    TONE_ON
    TONE_OFF
    retf
align 16, db 0
stack:
    times 100h db 0
MZ_END
