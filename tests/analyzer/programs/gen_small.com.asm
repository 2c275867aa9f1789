; Made by generate.py (seed 0): a game-like program, see generate.py.
%include "speaker.inc"
    org 100h
start:
    push l1_back
    push proc0
    ret
l1_back:
    call proc1
    call proc2
    call proc3
    call proc4
    call proc5
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc6
    call proc7
    call proc8
    call proc9
    call proc10
    mov bx, [index11]
    shl bx, 1
    mov si, [cs:routs11 + bx]
    call si
    call quit
proc0:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'b'
    int 21h
    call proc8
    mov ah, 2
    mov dl, 'a'
    int 21h
    IN61
    and al, 0FCh
    OUT61
    mov word [var7], 61E4h  ; decoy
    ret
proc1:
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    ret
proc2:
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov ax, [var1]
    add ax, 737
    mov [var1], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var9]
    add ax, 506
    mov [var9], ax
    mov word [var3], 61E4h  ; decoy
    ret
proc3:
    mov cx, 38
.l2:
    add word [var3], cx
    loop .l2
    mov ax, 42E6h         ; decoy
    mov [var3], ax
    mov ah, 1
    int 16h
    mov cx, 34
.l3:
    add word [var5], cx
    loop .l3
    ret
proc4:
    call proc10
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc8
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ah, 1
    int 16h
    ret
proc5:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 10
.l4:
    add word [var10], cx
    loop .l4
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc6:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    call proc10
    mov word [var3], 42E6h  ; decoy
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    ret
proc7:
    mov bx, [61E6h]        ; decoy: a displacement
    test byte [var0], 1
    jz .l5
    dec word [var0]
.l5:
    call proc8
    ret
proc8:
    mov cx, 9
.l6:
    add word [var0], cx
    loop .l6
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    ret
proc9:
    mov cx, 9
.l7:
    add word [var5], cx
    loop .l7
    cmp word [var9], 2
    jne .l8
    inc word [var9]
.l8:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    xor ax, ax
    mov [var3], ax
    cmp word [var10], 2
    jne .l9
    inc word [var10]
.l9:
    ret
proc10:
    test byte [var9], 1
    jz .l10
    dec word [var9]
.l10:
    call proc5
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var2], 1
    jz .l11
    dec word [var2]
.l11:
    cmp word [var8], 59
    jne .l12
    inc word [var8]
.l12:
    ret
proc11:
    call proc9
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    IN61
    and al, 0FCh
    OUT61
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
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
index11 dw 1
routs11 dw proc2, proc11
text0 db 'Message 0 ', 0E6h, 'a', 0   ; decoy
text1 db 'Message 1 ', 0E6h, 'a', 0   ; decoy
text2 db 'Message 2 ', 0E6h, 'a', 0   ; decoy
text3 db 'Message 3 ', 0E6h, 'a', 0   ; decoy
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
    dw 32858, 15363, 57974, 22913, 1730, 61816, 53727, 40821, 46812, 50940, 32890, 20108, 1630, 60024, 10364, 44029, 5989, 36815, 17673, 31474, 63154, 46166, 37732, 47081, 17346, 40671, 50858, 54318, 10580, 199, 25206, 43830, 20981, 31380, 29241, 58737, 61E4h
    times 32 db 0
    times 230 db 0
    db 'ociwfo prtabpkjob', 0E6h, 'B', 'n', 0
    db 'amvnka', 0E4h, 'a', 'gawav tdgd', 0
    dw 23884, 13130, 62338, 51995, 10662, 2863, 36007, 59372, 15175, 33618, 17487, 45488, 15087, 20242, 36491, 2434, 5544, 5329, 61E6h, 34035, 41250
    db 'wuounlrfgms', 0E6h, 'a', 'jaeeikklwcktbbifesjlmrejdphb', 0
    db 0, 8, 15, 22, 29, 36, 42, 49, 58, 64, 71, 78, 85, 91, 99, 105, 114, 120, 127, 133, 141, 148, 156, 163, 168, 175, 184, 191, 197, 205, 210, 217, 224, 231, 240, 245, 252, 4, 10, 17, 25, 33, 40, 46, 53, 60, 68, 75, 82, 87, 95, 101, 109, 115, 123, 131, 136, 144, 150, 158, 164, 171, 180, 185, 194, 200, 208, 213, 220, 228, 235, 242, 248, 1, 6, 13, 22, 27, 34, 41, 49, 56, 63, 71, 76, 83, 92, 98, 104, 113, 119, 127, 134, 140, 148, 154, 162, 168, 175, 182, 190, 197, 202, 211, 218, 223, 230, 238, 246, 253, 3, 10, 16, 25, 30, 38, 46, 51, 59, 67, 73, 81, 88, 94, 100, 107, 116, 121, 128, 135, 142, 149, 157, 163, 171, 178, 184, 191, 200, 206, 213, 221, 227, 235, 242, 247, 0, 5, 14, 21, 28, 33, 42, 48, 54, 62, 70, 77, 83, 90, 97, 105, 112, 117, 124, 133, 138, 147, 152, 160, 168, 175, 181, 188, 194, 202, 209, 216, 223, 230, 237, 243, 250, 3, 8, 15, 23, 31, 37, 43, 50, 58, 65, 71, 79, 87, 94, 99, 108, 115, 120, 128, 135, 141, 150, 156, 163, 170, 176, 183, 191, 197, 204, 211, 220, 227, 232, 241
    dw 45438, 25555, 50254, 64267, 14548, 7885, 42E6h, 44284, 16295, 38847
    dw 24789, 5004, 51383, 58271, 61E6h, 24966, 59699, 46734, 9874, 5851, 5240
    db '', 0E4h, 'a', 'hcu w n jdensncdncdne', 0
    times 236 db 0
    times 31 db 0
    times 182 db 0
