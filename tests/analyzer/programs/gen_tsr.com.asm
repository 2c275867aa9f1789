; Made by generate.py (seed 1): a game-like program, see generate.py.
%include "speaker.inc"
    org 100h
start:
    call proc0
    call proc1
    call proc2
    call proc3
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
    call proc15
    call proc16
    call proc17
    push l16_back
    push proc18
    ret
l16_back:
    call proc19
    call proc20
    call proc21
    call proc22
    call proc23
    mov bx, [index25]
    shl bx, 1
    mov si, [cs:routs25 + bx]
    call si
    call proc26
    mov bx, [index27]
    shl bx, 1
    mov si, [cs:routs27 + bx]
    call si
    call proc28
    call proc29
    xor bx, bx
.tab:
    push bx
    shl bx, 1
    call [cs:bx + jumps]
    pop bx
    inc bx
    cmp bx, 2
    jb .tab
    call quit
proc0:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc22
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var11]
    add ax, 457
    mov [var11], ax
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
    ret
proc1:
    call proc22
    mov ax, [var0]
    add ax, 666
    mov [var0], ax
    mov ax, [var6]
    add ax, 703
    mov [var6], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    ret
proc2:
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov ax, [var6]
    add ax, 858
    mov [var6], ax
    call proc26
    call proc26
    test byte [var8], 1
    jz .l1
    dec word [var8]
.l1:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    xor ax, ax
    mov [var8], ax
    ret
proc3:
    cmp word [var7], 31
    jne .l2
    inc word [var7]
.l2:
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
    mov bx, [61E6h]        ; decoy: a displacement
    call proc29
    ret
proc4:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var11], ax
    mov ax, [var7]
    add ax, 45
    mov [var7], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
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
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    IN61
    and al, 0FCh
    OUT61
    mov bx, [61E6h]        ; decoy: a displacement
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ax, [var6]
    add ax, 803
    mov [var6], ax
    ret
proc5:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    xor ax, ax
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    xor ax, ax
    mov [var5], ax
    test byte [var5], 1
    jz .l3
    dec word [var5]
.l3:
    mov ax, [var8]
    add ax, 554
    mov [var8], ax
    mov word [var7], 61E4h  ; decoy
    ret
proc6:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc7:
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 3
.l4:
    add word [var1], cx
    loop .l4
    mov ah, 1
    int 16h
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    call proc23
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    ret
proc8:
    cmp word [var10], 61E4h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var7], 61E6h  ; decoy
    call proc26
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var3], 1
    jz .l5
    dec word [var3]
.l5:
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    ret
proc9:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ax, [var3]
    add ax, 19
    mov [var3], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var11], 20
    jne .l6
    inc word [var11]
.l6:
    mov ah, 1
    int 16h
    test byte [var8], 1
    jz .l7
    dec word [var8]
.l7:
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    ret
proc10:
    mov ah, 1
    int 16h
    mov ax, [var6]
    add ax, 692
    mov [var6], ax
    mov word [var10], 61E4h  ; decoy
    test byte [var0], 1
    jz .l8
    dec word [var0]
.l8:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc11:
    mov cx, 21
.l9:
    add word [var4], cx
    loop .l9
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc12:
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var9], 27
    jne .l10
    inc word [var9]
.l10:
    mov ah, 1
    int 16h
    cmp word [var6], 25
    jne .l11
    inc word [var6]
.l11:
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var9], 1
    jz .l12
    dec word [var9]
.l12:
    ret
proc13:
    xor ax, ax
    mov [var1], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var0], ax
    ret
proc14:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var2]
    add ax, 206
    mov [var2], ax
    mov word [var9], 42E6h  ; decoy
    mov word [var6], 42E6h  ; decoy
    ret
proc15:
    call proc29
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var8], ax
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    ret
proc16:
    mov cx, 12
.l13:
    add word [var2], cx
    loop .l13
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc17:
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    mov word [var1], 61E6h  ; decoy
    ret
proc18:
    xor ax, ax
    mov [var2], ax
    call proc22
    test byte [var1], 1
    jz .l14
    dec word [var1]
.l14:
    IN61
    and al, 0FCh
    OUT61
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov bx, 6693
    TONE_ON
    mov cx, 37
.l15:
    add word [var9], cx
    loop .l15
    ret
proc19:
    mov cx, 25
.l17:
    add word [var4], cx
    loop .l17
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc26
    ret
proc20:
    cmp word [var4], 1
    jne .l18
    inc word [var4]
.l18:
    mov ax, [var1]
    add ax, 424
    mov [var1], ax
    ret
proc21:
    cmp word [var3], 30
    jne .l19
    inc word [var3]
.l19:
    test byte [var2], 1
    jz .l20
    dec word [var2]
.l20:
    ret
proc22:
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    ret
proc23:
    call proc29
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov word [var1], 42E6h  ; decoy
    mov word [var0], 42E6h  ; decoy
    mov ax, [var4]
    add ax, 744
    mov [var4], ax
    mov word [var7], 61E6h  ; decoy
    mov word [var6], 42E6h  ; decoy
    ret
proc24:
    mov word [var9], 61E6h  ; decoy
    call proc23
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov bx, [42E6h]        ; decoy: a displacement
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w20: loop .w20
    pop ax
    OUT61
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc25:
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 7
.l22:
    add word [var7], cx
    loop .l22
    mov word [var3], 61E6h  ; decoy
    mov bx, 5861
    TONE_ON
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    and al, 0FCh
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc26:
    mov cx, 16
.l23:
    add word [var3], cx
    loop .l23
    mov ax, [var3]
    add ax, 412
    mov [var3], ax
    ret
proc27:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 2
.l24:
    add word [var0], cx
    loop .l24
    IN61
    and al, 0FCh
    OUT61
    mov bx, [61E6h]        ; decoy: a displacement
    IN61
    and al, 0FCh
    OUT61
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc28:
    mov word [var1], 61E4h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    mov word [var9], 61E4h  ; decoy
    mov si, text2
    lodsb
    xor ah, ah
    mov [var2], ax
    ret
proc29:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    mov ah, 1
    int 16h
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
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
index25 dw 1
routs25 dw proc10, proc25
index27 dw 1
routs27 dw proc24, proc27
jumps dw proc4, proc24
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
    times 189 db 0
    db 0F8h, 00Ch, 0D5h, 009h, 01Fh, 0B5h, 046h, 040h, 046h, 084h, 08Dh, 0CBh, 0CDh, 058h, 02Dh, 077h, 0F8h, 003h, 05Ah, 0A2h, 0E0h, 073h, 07Ah, 0A0h, 0FDh, 0F5h, 073h, 0D3h, 0ACh, 08Ch, 070h, 018h, 024h, 0BCh, 051h, 068h, 09Fh, 098h, 099h, 0BEh, 054h, 0EDh, 02Bh, 03Fh, 0C1h, 05Ah, 04Fh, 080h, 0DAh, 06Fh, 01Ah, 0FDh, 0C9h, 0B2h, 0C4h, 054h, 014h, 02Eh, 082h, 033h, 088h, 02Ah, 047h, 029h, 0E3h, 07Bh, 0C3h, 0DDh, 0CBh, 054h, 0A6h, 0E6h, 061h, 0F9h, 06Ch, 03Dh, 0DCh, 0D1h, 03Ch, 097h, 08Eh, 07Fh
    db ' osaa', 0E6h, 'a', 'uthigfjergijsiv', 0
    db 1, 8, 14, 21, 30, 36, 42, 50, 56, 63, 70, 79, 86, 91, 100, 106, 114, 121, 128, 133, 140, 149, 155, 163, 169, 176, 184, 191, 197, 205, 211, 217, 224, 232, 240, 246, 253, 4, 12, 18, 25, 33, 40, 47, 53, 59, 68, 74, 81, 87, 96, 101, 109, 117, 124, 131, 138, 145, 152, 157, 165, 173, 180, 186, 194, 201, 207, 215, 220, 228, 236, 243, 250, 255, 7, 15, 20, 29, 35, 43, 49, 56, 63, 71, 78, 85, 92, 99, 104, 112, 120, 125, 134, 141, 147, 155, 160, 168, 176, 183, 188, 197, 203, 210, 216, 223, 232, 237, 245, 252, 4, 10, 18, 25, 31, 37, 45, 52, 59, 65, 73, 81, 86
    dw 12927, 55390, 9142, 46553, 8781, 57997, 2587, 21513, 21184, 12196, 52680, 36149, 39898, 27379, 27224, 61E4h, 43770, 35267, 8985, 9815, 48261, 61333, 6519, 22092, 38912, 35358, 46642, 30423, 51453, 52391, 22591, 63389, 34016, 43207, 29139, 33917
    db 'knhigcufsosetio feewoljmh', 0E6h, 'B', 'dwgwvjcd', 0
    dw 42E6h, 24479, 5895, 7253, 3051, 28384, 4549, 64809, 57971, 44884, 35989, 15475, 22634, 12482, 29106, 52390, 30568, 64883, 58958, 49531, 22098, 30371, 30898, 37177, 60630, 51064, 27775, 59204, 33800, 43269, 65055, 14541, 28029, 10335, 6057
    times 179 db 0
    times 163 db 0
    db 051h, 04Dh, 00Fh, 007h, 0C6h, 04Ah, 01Dh, 0C2h, 082h, 042h, 028h, 0ECh, 09Bh, 007h, 012h, 0E4h, 061h, 015h, 08Ch, 03Ch, 0DDh, 02Eh, 061h, 00Eh, 0FFh, 042h, 08Eh, 062h, 0E5h, 0C7h, 0A8h, 089h, 085h, 07Ch, 07Dh, 01Eh, 059h, 0B3h, 0DBh, 01Fh, 0B4h, 0D3h, 066h, 0D9h, 023h, 088h, 025h, 080h, 05Ah, 031h, 04Dh, 01Eh, 068h, 0DBh, 016h, 01Bh, 02Eh, 0F0h, 0BDh, 032h, 0A0h, 014h, 040h, 010h, 0E2h, 041h, 0CAh, 0E4h, 00Ch, 08Ah, 02Eh, 080h, 0A6h, 02Bh, 09Ah, 011h, 0C4h, 01Dh, 085h, 0A0h, 042h, 085h, 0C2h, 03Bh, 09Bh, 030h, 0D9h, 07Dh, 069h, 0A9h, 0ADh, 0C8h, 0F6h, 035h, 042h, 0E5h, 00Fh, 095h, 050h, 066h, 0BDh, 0C7h, 0A6h, 031h, 0D1h, 0B0h, 040h, 021h, 016h, 099h, 0A0h, 0D5h, 098h, 0A3h, 0B4h, 08Bh, 0A6h, 004h
    db 0E6h, 042h, 023h, 0E7h, 08Fh, 0F5h, 0E8h, 0BAh, 0C2h, 028h, 01Ch, 044h, 018h, 0FBh, 080h, 07Dh, 0ADh, 0B9h, 0BDh, 0CEh, 09Dh, 0EDh, 0AEh, 055h, 00Eh, 04Bh, 080h, 071h, 044h, 039h, 05Eh, 0D2h, 019h, 032h, 088h, 036h, 068h, 085h, 022h, 028h, 025h, 06Fh, 058h, 0DDh, 00Bh, 0BCh, 0F9h, 091h, 070h, 066h, 0FCh, 078h, 0D9h, 0E7h, 0BBh, 060h, 0F6h, 025h, 083h, 0D0h, 067h, 004h, 0C2h, 0F9h, 027h, 0CEh, 0D9h, 014h, 0B4h, 0EAh, 003h, 061h, 099h, 002h, 03Dh, 09Ah, 0A1h, 090h, 0D2h, 0D1h, 09Dh, 0E7h, 09Ah, 043h, 0E3h, 047h, 053h, 081h, 004h, 0D9h, 012h, 0BCh, 0D7h, 0CDh, 090h, 009h, 02Eh
    times 153 db 0
    times 155 db 0
    dw 44111, 50916, 59788, 15271, 63402, 46464, 18965, 54420, 19432, 2380, 22554, 34109, 48203, 16661, 37636, 54121, 42E6h, 37653, 55149, 35871, 56820, 44027, 63674, 28241, 64405, 52678, 55721, 11976, 8446, 16969, 27019, 19608, 30045, 3425
    db 032h, 0CCh, 05Fh, 001h, 02Dh, 0DAh, 01Ah, 06Fh, 0D8h, 0B1h, 018h, 034h, 0D6h, 03Ch, 087h, 08Eh, 05Bh, 0F5h, 018h, 06Dh, 02Ch, 0C7h, 03Fh, 0E5h, 096h, 0FEh, 0C9h, 03Bh, 0F5h, 036h, 04Ch, 0C5h, 067h, 055h, 083h, 0D5h, 093h, 0FCh, 06Dh, 0ACh, 0F8h, 034h, 004h, 0B1h, 088h, 01Ch, 0E1h, 099h, 033h, 075h, 08Ch, 08Ah, 07Eh, 0D2h, 04Bh, 042h, 083h, 063h, 0D0h, 01Dh, 04Ch, 0D3h, 08Ah, 08Fh, 0F5h, 09Ch, 088h, 0FBh, 06Dh, 0FFh, 0BCh, 0F0h, 07Bh, 0ADh, 05Ah, 05Ch, 0E6h, 04Ch, 01Dh, 0A6h, 045h, 06Dh, 0A1h, 0FCh, 0F5h, 0A8h, 03Ch, 041h, 047h, 083h, 073h, 02Dh, 019h, 058h, 03Bh, 073h, 066h, 09Dh, 0D8h, 0A7h, 002h, 00Ah, 09Ch, 070h, 02Bh, 072h, 08Fh, 0AEh, 089h, 0C2h, 00Bh, 03Eh, 0A8h, 0B1h, 047h, 03Ah, 080h, 049h, 015h, 0B1h, 027h, 02Fh, 034h, 099h, 0A2h, 07Fh, 089h, 019h, 0B9h, 00Fh, 028h, 0E6h, 042h, 0BEh, 07Bh, 030h, 0A8h, 08Ch
    dw 46184, 16501, 61E4h, 53105, 11937, 62335, 54882, 51612, 39465, 28756, 39671
    db 'f', 0E4h, 'a', 'hgnirairi ipem', 0
    dw 47597, 3986, 40386, 61E4h, 17329, 20417, 9744, 18602
    times 187 db 0
    dw 20941, 20395, 50034, 57634, 53168, 15448, 19024, 35357, 38704, 1072, 1271, 17377, 49742, 13257, 61E4h, 3980, 56617, 55348, 36184, 48515, 53533, 53232
    db 'pbuwwabdse  ', 0E6h, 'a', 'lr', 0
    db 1, 8, 16, 21, 30, 35, 42, 51, 57, 63, 70, 77, 86, 92, 99, 107, 113, 120, 128, 135, 140, 149, 155, 162, 169, 176, 183, 190, 197, 205, 210, 219, 226, 233, 238, 245, 253, 5, 10, 19, 24, 33, 40, 47, 53, 60, 68, 73, 82, 87, 95, 101, 109, 117, 122, 130, 138, 143, 150, 157, 165, 172, 180, 185, 194, 200, 208, 214, 221, 228, 236, 243, 250, 255, 7, 14, 21, 29, 34, 43, 49, 56, 62, 69, 76, 84, 91, 97, 104, 113, 118, 125, 133, 140, 148, 155, 161, 167, 174, 183, 188, 196, 202, 210, 217, 225, 232, 239, 244, 253, 4, 10, 16, 25, 30, 38, 44, 53, 58, 66, 74, 79, 86, 95, 102, 107, 114, 122, 130, 135, 144, 149, 157, 163, 170, 179, 186, 191, 200, 207, 214, 221, 228, 235, 240, 247, 255, 6, 12, 21, 28, 33, 41, 47, 56, 61, 70, 76, 82, 91, 96, 103, 110, 118, 125, 132, 140, 146, 152, 161, 166, 175, 182, 188, 196, 203, 209, 217, 223, 231, 236, 245, 251, 3, 9, 15, 23, 30, 37, 43, 51, 59, 65, 71, 80, 87, 92, 101, 107
    dw 33877, 33424, 33066, 45790, 50366, 36586, 61310, 1765, 19533, 17073, 33125, 29611, 42E6h
    db 2, 7, 16, 22, 30, 35, 44, 49, 58, 64, 71, 79, 84, 91, 100, 105, 112, 121, 126, 133, 142, 148, 155, 162, 170, 175, 184, 191, 196, 205, 212, 219, 224, 231, 239, 245, 253, 3, 12, 19, 25, 32, 40, 45, 52, 60, 68, 73, 81, 88, 96, 102, 108, 117, 123, 129, 138, 144, 150, 158, 166, 173, 178, 187, 193, 200, 207, 215, 220, 227, 235, 241, 248, 1, 6, 13, 21, 29, 36, 41, 50, 55, 64, 71, 77, 83, 92, 97, 105, 113, 120, 125, 134, 141, 147, 155, 160, 169, 174, 181, 190, 196, 204, 210, 218, 225, 230, 238, 244, 253, 2, 11, 18, 25, 32, 37, 45, 52, 60, 66, 73, 80, 87, 93, 102, 107, 114, 123, 128, 136, 142, 150, 156, 164, 172, 179, 185, 191, 198, 205, 214, 221, 226, 234, 241, 247, 254, 7, 14, 19, 28, 34, 42, 48, 54, 61, 69, 77, 84, 89, 97, 103, 111, 117, 126, 131, 138, 146, 153
    db 'smcm suj', 0E6h, 'B', 'milp', 0
    times 24 db 0
    times 171 db 0
    db 1, 7, 16, 23, 30, 36, 42, 51, 57, 64, 71, 79, 84, 93, 100, 105, 112, 121, 128, 133, 140, 148, 155, 162, 170, 175, 184, 190, 198, 203, 211, 219, 224, 233, 239, 246, 254, 5, 10, 17, 25, 32, 38, 45, 54, 59, 68, 73, 81, 88, 96, 102, 109, 116, 123, 131, 137, 143, 152, 157, 166, 171, 179, 186, 194, 200, 208, 215, 220, 227, 236, 241, 249, 0, 6, 13, 21, 29, 36, 43, 49, 55, 62, 69, 77, 85, 91, 97, 106, 113, 119, 125, 134, 139, 148, 154, 161, 168, 176, 181, 188, 196, 203, 211, 216, 223, 231, 238, 246, 251, 4, 9, 18, 25, 32, 39, 46, 53, 59, 65, 72, 79, 86, 95, 100, 109, 116, 121, 130, 136, 143, 149, 156, 164, 171, 178, 186, 193, 199, 205, 214, 219, 226, 234, 240, 247, 255, 7, 12, 19, 26, 33, 42, 47, 54, 63, 68, 75, 83, 90, 96, 104, 112, 118, 125, 132, 140, 145, 152, 161, 166, 173, 182, 189, 195, 203, 209, 217, 223, 230, 236, 244, 250, 1, 10, 17, 24, 31, 38, 44, 52, 59, 65, 72, 78, 87, 93, 99, 108, 115, 121, 129, 136, 143, 150, 157, 163, 171, 178, 185, 192, 198, 206, 212, 218, 226, 234, 241, 247, 255, 5, 13, 20
    dw 40664, 1922, 6009, 59975, 59970, 46600, 30427, 58216, 27413, 62390, 43986, 18983, 61E6h, 57325, 7110, 14578, 46703, 1073, 33528, 7081
    db 'kjsbgwckd', 0E6h, 'a', 'vucewjntkhauwwf sul', 0
    times 231 db 0
    db 0, 7, 15, 21, 30, 35, 44, 49, 58, 63, 70, 79, 85, 92, 98, 107, 112, 121, 127, 135, 142, 148, 154, 163, 170, 177, 183, 190, 197, 203, 212, 217, 224, 232, 239, 247, 253, 5, 11, 18, 26, 31, 40, 47, 53, 61, 68, 74, 81, 87, 95, 101, 110, 116, 122, 131, 136, 145, 152, 159, 166, 172, 179, 186, 192, 199, 206, 215, 222, 229, 236, 241, 248, 0, 6, 13, 20, 27, 36, 41, 49, 57, 64, 69, 76, 83, 90, 97, 106, 112, 119, 125, 134, 139, 148, 153, 161, 167, 175, 182, 190, 197, 204, 210, 216, 223, 230, 238, 244, 251, 4, 11, 17, 23, 31, 38, 45, 51, 58, 67, 72, 81, 88, 93, 100, 107, 114, 121, 129, 135, 142, 150, 158, 163, 170, 178, 184, 191, 198, 207, 213, 220, 226, 235, 240, 248, 254, 5, 14, 19
    db '', 0E4h, 'a', 'gbdchjwi nh', 0
    dw 42698, 45865, 46823, 59541, 50128, 50663, 11715, 55848, 32046, 61E6h, 45050, 23412, 14921, 31420, 9472, 57225
    dw 53642, 59813, 47758, 46122, 41404, 51911, 61776, 2242, 48534, 61E6h, 39639, 22022, 39611, 16614, 19594, 21879, 59989, 19954, 17719, 21117, 10444, 33276, 30858, 46655, 41315, 22484, 36343
    db 'erlodevkcvfprbb', 0E6h, 'B', 'gull l uvlkudfmbitwg', 0
    dw 52816, 32026, 61E6h, 6481, 30376, 38080, 894, 25602, 12732, 17754, 29197, 48350, 34935, 18462, 21282, 29894, 9882, 40821, 56639, 57587, 62256, 23970, 46613, 25620
    dw 30007, 18651, 17509, 27295, 2778, 21442, 63663, 47563, 24110, 6460, 61E4h, 10808, 31106, 27709, 11413, 57835, 25731
    db 009h, 06Fh, 0A1h, 0F5h, 012h, 01Ah, 0BBh, 0FFh, 0B2h, 045h, 0F9h, 022h, 0A3h, 0E6h, 061h, 02Dh, 0F6h, 0ADh, 0D4h, 024h, 086h, 020h, 0A5h, 009h, 05Ch, 0A7h, 073h, 0A0h, 086h, 081h, 09Ch, 0F9h, 0D4h, 006h, 096h, 053h, 094h, 018h, 03Bh, 0DCh, 0DCh, 06Fh, 08Eh, 0B6h, 0FDh, 090h, 083h, 058h, 0A5h, 049h, 0B4h, 030h, 0CBh, 0B6h, 062h, 0CAh, 0E6h, 04Ch, 0F6h, 07Ch, 013h, 07Eh, 028h, 024h, 013h, 0F1h, 0F7h, 0A7h, 057h, 0FEh, 0CBh, 006h, 0C5h, 0E6h, 054h, 0BFh, 01Ah, 0BCh, 0B4h, 0E0h, 079h, 09Bh, 02Dh, 0E2h, 0B6h, 063h, 052h, 044h, 0E2h, 017h, 0BAh, 0ACh, 058h, 0FBh, 0F4h, 004h, 077h, 01Eh, 0E3h, 053h, 06Ah, 0CCh, 0EEh, 03Fh, 0A1h, 086h, 046h, 056h, 0A8h, 043h, 05Ch, 09Dh, 077h, 0DAh, 0EFh, 0EAh, 09Fh, 056h, 09Eh, 069h, 090h, 04Fh, 003h, 0AEh, 03Ch, 0D9h, 0C2h, 05Bh, 0E1h, 0E6h, 0E2h, 0BAh, 069h, 01Bh, 02Bh, 036h, 031h, 0C6h, 046h, 0E3h, 0CBh, 05Dh, 0F3h, 0E5h, 012h, 063h, 0E6h, 0FAh, 0C7h, 094h, 0B2h, 058h, 08Bh, 05Ch, 00Eh, 01Fh, 021h, 075h, 0E4h, 0A3h, 0E2h, 0ABh, 034h
    times 158 db 0
    times 254 db 0
    dw 12586, 21520, 52592, 55994, 62621, 19523, 41878, 19130, 45868, 17985, 25362, 61E6h, 28327, 59505, 20415, 13553, 13494, 55732, 6892, 59454, 19884, 49090, 42158, 36716, 52170, 1856, 50794, 63847, 58375, 39541, 39727, 50720, 41044, 37960, 22825, 13149
