; Made by generate.py (seed 4): a game-like program, see generate.py.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 200h
RELOC image_start, r_data
RELOC image_start, l17
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov es, ax
    call proc0
    call proc2
    mov si, proc3
    call si
    mov bx, [index4]
    shl bx, 1
    mov si, [cs:routs4 + bx]
    call si
    call proc5
    call proc6
    call proc7
    call proc8
    call proc9
    call proc10
    call proc11
    call proc12
    call proc13
    call proc14
    xor bx, bx
.ftab:
    push bx
    shl bx, 2
    call far [cs:bx + fjumps]
    pop bx
    inc bx
    cmp bx, 1
    jb .ftab
    call quit
proc0:
    mov cx, 3
.l1:
    add word [var1], cx
    loop .l1
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc2:
    cmp word [var1], 5
    jne .l3
    inc word [var1]
.l3:
    mov ah, 1
    int 16h
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var11], ax
    mov word [var2], 61E4h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    ret
proc3:
    mov word [var10], 61E4h  ; decoy
    mov si, text0
    lodsb
    xor ah, ah
    mov [var5], ax
    cmp word [var11], 29
    jne .l4
    inc word [var11]
.l4:
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ah, 1
    int 16h
    ret
proc4:
    mov cx, 22
.l5:
    add word [var4], cx
    loop .l5
    mov ax, [var5]
    add ax, 296
    mov [var5], ax
    mov word [var2], 61E4h  ; decoy
    test byte [var9], 1
    jz .l6
    dec word [var9]
.l6:
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    ret
proc5:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var5]
    add ax, 46
    mov [var5], ax
    mov ah, 1
    int 16h
    ret
proc6:
    mov bx, [61E4h]        ; decoy: a displacement
    call proc11
    test byte [var3], 1
    jz .l7
    dec word [var3]
.l7:
    call proc10
    ret
proc7:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc8:
    xor ax, ax
    mov [var9], ax
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    call proc12
    test byte [var10], 1
    jz .l8
    dec word [var10]
.l8:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var7], ax
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    ret
proc9:
    cmp word [var3], 53
    jne .l9
    inc word [var3]
.l9:
    mov ah, 1
    int 16h
    test byte [var3], 1
    jz .l10
    dec word [var3]
.l10:
    xor ax, ax
    mov [var3], ax
    cmp word [var0], 32
    jne .l11
    inc word [var0]
.l11:
    ret
proc10:
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var9], 42E6h  ; decoy
    ret
proc11:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var7], 49
    jne .l12
    inc word [var7]
.l12:
    mov cx, 15
.l13:
    add word [var6], cx
    loop .l13
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var10], ax
    ret
proc12:
    test byte [var8], 1
    jz .l14
    dec word [var8]
.l14:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    mov word [var6], 61E6h  ; decoy
    mov cx, 14
.l15:
    add word [var4], cx
    loop .l15
    ret
proc13:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc14:
    cmp word [var2], 88
    jne .l16
    inc word [var2]
.l16:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var11], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
say:
    pop si
.c: lodsb
    or al, al
    jz .e
    mov dl, al
    mov ah, 2
    int 21h
    jmp .c
.e: jmp si
quit:
    mov ax, 4C00h
    int 21h
index4 dw 1
routs4 dw proc2, proc4
fjumps:
    dw OFS(sound, proc1), SEG(sound)
l17:
text0 db 'Message 0 ', 0E6h, 'a', 0   ; decoy
text1 db 'Message 1 ', 0E6h, 'a', 0   ; decoy
text2 db 'Message 2 ', 0E6h, 'a', 0   ; decoy
text3 db 'Message 3 ', 0E6h, 'a', 0   ; decoy
align 16, db 0
sound:
proc1:
    mov bx, [61E4h]        ; decoy: a displacement
    mov word [var10], 61E6h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    xor ax, ax
    mov [var4], ax
    mov cx, 21
.l2:
    add word [var8], cx
    loop .l2
    mov ax, [var4]
    add ax, 587
    mov [var4], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text3
    lodsb
    xor ah, ah
    mov [var6], ax
    IN61
    xor al, 2
    OUT61
    mov ah, 1
    int 16h
    TONE_OFF
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    retf
align 16, db 0
data:
var0 dw 0
var1 dw 0
var2 dw 0
var3 dw 0
var4 dw 0
var5 dw 0
var6 dw 0
var7 dw 0
var8 dw 0
var9 dw 0
var10 dw 0
var11 dw 0
    db 0, 7, 16, 23, 29, 37, 43, 51, 57, 63, 70, 77, 86, 93, 98, 106, 114, 120, 128, 133, 140, 148, 154, 163, 168, 176, 183, 189, 196, 205, 211, 218, 224, 232, 239, 245, 253, 4, 10, 17, 24, 33, 39, 47, 53
    times 243 db 0
    db 'ujpndrflf', 0E6h, 'B', 'fwekpkirawf', 0
    db '', 0E4h, 'a', 'pwtp c hnjlhfua', 0
    db 2, 8, 16, 22, 30, 36, 44, 51, 57, 64, 70, 78, 86, 92, 100, 106, 112, 120, 126, 135, 140, 149, 156, 161, 169, 176, 182, 191, 197, 205, 212, 217, 224, 232, 240, 245, 253, 5, 11, 18, 24, 32, 38, 47, 52, 61, 66, 74, 80, 87, 94, 103, 109, 117, 124, 129, 136, 143, 152, 158, 166, 173, 178, 187, 194, 200, 208, 214, 222, 227, 235, 243, 248, 0, 7, 13, 22, 28, 36, 43, 50, 56, 63, 71, 77, 84, 91, 98, 105, 113, 118, 126, 132, 141, 147, 155, 162, 169, 175, 182, 189, 197, 202, 209, 218, 223, 231, 239, 245, 253, 3, 9
    dw 29119, 62501, 8688, 19493, 31240, 9054, 39218, 17385, 6145, 21406, 52154, 34384, 2428, 32163, 20646, 12682, 26933, 4161, 41486, 42E6h, 15960, 35471, 8029, 37887, 22586, 19555, 54389, 17038, 10657, 47750, 340, 20418, 53991, 20211
    times 275 db 0
    db 'ffi mrvjmkfmbnaivajecfdtahhr', 0E6h, 'B', 'apwr', 0
    times 188 db 0
    db 060h, 036h, 0F3h, 0B6h, 09Ch, 0D3h, 013h, 06Ch, 082h, 09Dh, 0F4h, 0ADh, 02Ah, 078h, 0A1h, 035h, 013h, 0A5h, 0F3h, 0B4h, 029h, 05Ah, 016h, 0FFh, 07Fh, 013h, 066h, 024h, 0ACh, 046h, 09Dh, 03Bh, 000h, 024h, 073h, 08Ch, 009h, 011h, 005h, 0F4h, 04Ah, 06Dh, 0B8h, 07Fh, 0B0h, 098h, 0C6h, 0CEh, 011h, 058h, 0D3h, 0FCh, 020h, 098h, 090h, 06Ah, 0DFh, 0A4h, 059h, 06Dh, 009h, 0F5h, 0DFh, 08Dh, 0A9h, 0D0h, 0D1h, 0A4h, 06Bh, 083h, 08Fh, 02Ch, 00Fh, 0CEh, 086h, 093h, 043h, 0A0h, 02Ch, 054h, 02Fh, 06Ch, 0E4h, 061h, 0FFh, 03Ah, 0AEh, 004h, 0E9h, 068h, 055h, 02Fh, 07Dh, 030h, 03Ah, 0A1h, 097h, 04Dh, 026h, 05Bh, 00Dh, 05Ch, 069h, 086h, 011h, 0A6h, 0A8h, 0BAh, 053h, 057h, 06Eh, 019h, 01Bh, 052h, 01Dh, 086h, 0FCh, 035h, 066h, 046h, 0C8h, 0F5h, 0FDh, 0A5h, 0B9h, 0DCh, 0CFh, 012h, 013h, 05Ch, 04Eh, 0B7h, 070h, 097h, 079h, 0BAh, 063h, 0B0h, 0C4h, 0BAh, 039h, 072h, 061h, 0B2h, 05Eh, 06Ch, 00Ah, 00Dh, 03Ch, 061h, 097h
    db 0, 8, 16, 22, 28, 35, 43, 51, 57, 64, 71, 77, 85, 93, 98, 106, 112, 121, 128, 135, 141, 147, 154, 162, 169, 177, 184, 189, 196, 204, 210, 219, 226, 231, 238, 247, 252, 5, 11, 19, 24, 33, 40, 45, 53, 60, 66, 75, 80, 89, 94, 101, 108, 117, 123, 129, 137, 145, 151, 159, 166, 172, 178, 187, 193, 201, 208, 215, 222, 228, 235, 243, 249, 1, 6, 15, 20, 28, 36, 41, 49, 56, 62, 69, 78, 85, 90, 97, 104, 113, 120, 125, 134, 139, 148, 154, 160, 169, 174, 183, 188, 197, 202, 210, 218, 223, 231, 238, 245, 251, 4, 10, 17, 25, 32, 37, 44, 52, 59, 65, 72, 80, 88, 95, 101, 107, 114, 122, 130, 135, 143, 149, 157, 163, 172, 177, 184, 191, 200, 207, 212, 219, 226, 233, 241, 249, 0, 7, 13, 19, 26, 35, 42, 48, 56, 61, 70, 75, 84
    db 2, 7, 14, 21, 29, 35, 42, 51, 57, 65, 71, 79, 85, 91, 100, 107, 112, 121, 128, 135, 140, 149, 154, 161, 168, 176, 184, 191, 197, 204, 212, 218, 224, 233, 239, 247, 253, 3, 12, 18, 24, 32, 40, 47, 54, 59, 68
    db 0, 8, 16, 23, 30, 37, 44, 51, 57, 64, 70, 78, 84, 92, 99, 106, 114, 119, 128, 134, 142, 148, 155, 162, 170, 175, 183, 189, 196, 204, 212, 217, 224, 232, 238, 246, 252, 5, 10, 17, 24, 33, 40, 47, 52, 59, 66, 74, 82, 88, 95, 101, 110, 116, 124, 130, 137, 145, 150, 158, 164, 171, 178, 185, 193, 199, 207, 213, 221, 229, 236, 241, 250, 255, 7, 14, 22, 28, 36, 41, 48, 56, 63, 69, 77, 85, 90, 98, 105, 113, 119, 127, 134, 139, 147, 153, 160, 168, 175, 183, 188, 195, 202, 210, 216, 223, 230, 238, 245, 253, 3, 10, 17, 24, 32, 38, 45, 53, 58, 66, 73, 81, 86, 95, 101, 108, 116, 122, 128, 137, 144, 149, 157, 164, 170, 178, 186, 191, 200, 207, 214, 221, 226, 235, 240, 248, 254, 7, 13, 20, 27, 34, 42, 49, 54, 62, 68, 77, 83, 90, 97, 105, 112, 118, 124, 131, 139, 146, 152, 160, 168, 175, 182, 189, 195, 203, 208
    times 213 db 0
    times 194 db 0
    db 0, 9, 16, 22, 29, 37, 44, 51, 56, 65, 72, 77, 84, 92, 100, 107, 113, 119, 126, 133, 140, 148, 154, 162, 169, 176, 184, 189, 197, 203, 212, 217, 224, 232, 238, 247, 254, 5, 10, 17, 25, 33, 38, 47, 54, 59, 66, 73, 80, 87, 96, 101, 108, 115, 124, 130, 137, 144, 151, 159, 165, 173, 178, 187, 193, 201, 208, 215, 220, 229, 235, 242, 248, 255, 7, 15, 20, 28, 34, 41, 50, 55, 62, 70, 78, 84, 91, 97, 106, 113, 118, 125, 134, 140, 148, 155, 161, 169, 175, 183, 188, 195, 202, 209, 216, 225, 231, 239, 246, 252, 3, 10, 18, 24, 30, 39, 45, 52, 60, 65, 73, 80, 88, 95, 101, 109, 115, 123, 128, 135, 144, 149, 156, 165, 171, 179, 186, 191, 200, 205, 214, 219, 228, 233, 242, 249, 254, 6, 12, 19, 28, 34, 42, 47, 56, 63, 68, 76, 83, 89, 96, 103
align 16, db 0
stack:
    times 200h db 0
MZ_END
