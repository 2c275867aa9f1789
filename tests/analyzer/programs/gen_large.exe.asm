; Made by generate.py (seed 6): a game-like program, see generate.py.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 200h
RELOC image_start, r_data
RELOC image_start, l5
RELOC image_start, l39
RELOC image_start, l75
RELOC image_start, l80
RELOC image_start, l117
RELOC image_start, l151
RELOC image_start, l160
RELOC image_start, l178
RELOC image_start, l179
RELOC image_start, l180
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov es, ax
    mov di, fp0 - data
    call far [di]
    call proc1
    call proc2
    call proc3
    call proc4
    push l10_back
    push proc5
    ret
l10_back:
    call proc6
    call proc7
    call proc8
    mov bx, [index9]
    shl bx, 1
    mov si, [cs:routs9 + bx]
    call si
    call proc10
    call proc11
    call proc12
    call proc13
    call proc14
    call proc15
    call proc16
    call proc17
    call proc18
    call proc19
    call proc21
    mov di, fp23 - data
    call far [di]
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:32], proc24
    mov [es:34], cs
    sti
    pop es
    call proc25
    call proc26
    call proc27
    call proc28
    call proc29
    call proc30
    call proc31
    call proc32
    call proc33
    call proc34
    call proc35
    call proc36
    call proc38
    call proc39
    call proc40
    call proc41
    call proc42
    call proc43
    call proc44
    call proc45
    call proc46
    call proc47
    call proc48
    call SEG(sound):OFS(sound, proc49)
l75:
    mov di, fp50 - data
    call far [di]
    call proc51
    push l83_back
    push proc52
    ret
l83_back:
    call proc53
    call proc54
    call proc55
    call proc56
    call proc57
    call proc58
    call proc59
    call proc60
    call proc61
    call proc62
    call proc63
    call proc64
    call proc65
    call proc67
    call proc68
    cmp word [var0], 7
    jne l98_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l98_ok:
    call proc69
    call proc70
    call proc71
    call proc72
    call proc73
    call proc74
    call proc75
    call proc76
    call proc77
    call proc78
    call proc79
    call proc80
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:112], proc81
    mov [es:114], cs
    sti
    pop es
    call proc82
    call proc83
    call proc84
    call SEG(sound):OFS(sound, proc85)
l117:
    call proc86
    call proc87
    call proc88
    call proc89
    call proc90
    call proc91
    mov word [ptr92], proc92
    call [ptr92]
    call proc93
    call proc94
    mov bx, [index95]
    shl bx, 1
    mov si, [cs:routs95 + bx]
    call si
    call proc96
    call proc97
    call proc98
    call proc99
    call proc100
    call proc101
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:32], proc102
    mov [es:34], cs
    sti
    pop es
    call proc103
    call proc104
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc105
    call proc106
    call proc107
    cmp word [var0], 7
    jne l140_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l140_ok:
    call proc108
    call proc109
    call proc110
    call proc111
    call proc112
    call proc113
    call proc114
    call proc115
    call proc116
    call proc117
    call proc118
    call proc119
    call SEG(sound):OFS(sound, proc120)
l151:
    call proc121
    call proc122
    call proc123
    mov di, fp125 - data
    call far [di]
    call proc126
    call proc127
    call proc128
    call proc129
    call proc130
    call proc131
    call proc132
    call proc133
    call proc134
    call proc135
    call proc136
    call proc137
    call proc138
    call proc139
    call proc140
    call proc141
    call proc142
    call proc143
    call proc144
    call proc145
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc146
    call proc147
    call proc148
    call proc149
    xor bx, bx
.tab:
    push bx
    shl bx, 1
    call [cs:bx + jumps]
    pop bx
    inc bx
    cmp bx, 2
    jb .tab
    xor bx, bx
.ftab:
    push bx
    shl bx, 2
    call far [cs:bx + fjumps]
    pop bx
    inc bx
    cmp bx, 3
    jb .ftab
    call quit
proc1:
    xor ax, ax
    mov [var0], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc2:
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var7], 1
    jz .l6
    dec word [var7]
.l6:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc3:
    test byte [var1], 1
    jz .l7
    dec word [var1]
.l7:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var8]
    add ax, 127
    mov [var8], ax
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    mov word [var8], 61E6h  ; decoy
    ret
proc4:
    test byte [var9], 1
    jz .l8
    dec word [var9]
.l8:
    xor ax, ax
    mov [var4], ax
    xor ax, ax
    mov [var10], ax
    xor ax, ax
    mov [var7], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    ret
proc5:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    mov bx, [42E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    IN61
    xor al, 2
    OUT61
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w8: loop .w8
    pop ax
    OUT61
    mov ax, [var9]
    add ax, 461
    mov [var9], ax
    ret
proc6:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc147
    ret
proc7:
    xor ax, ax
    mov [var9], ax
    cmp word [var3], 19
    jne .l11
    inc word [var3]
.l11:
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    test byte [var8], 1
    jz .l12
    dec word [var8]
.l12:
    ret
proc8:
    mov cx, 16
.l13:
    add word [var7], cx
    loop .l13
    call proc147
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc9:
    call proc144
    cmp word [var10], 61
    jne .l14
    inc word [var10]
.l14:
    mov ah, 1
    int 16h
    mov cx, 3
.l15:
    add word [var10], cx
    loop .l15
    mov ah, 2
    mov dl, 'a'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var10], 61E6h  ; decoy
    sbb ax, ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ax, [var10]
    add ax, 141
    mov [var10], ax
    IN61
    and al, 0FCh
    OUT61
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    ret
proc10:
    cmp word [var7], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 25
.l16:
    add word [var4], cx
    loop .l16
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var1], 64
    jne .l17
    inc word [var1]
.l17:
    cmp word [var4], 61E6h  ; decoy
    sbb ax, ax
    ret
proc11:
    test byte [var7], 1
    jz .l18
    dec word [var7]
.l18:
    mov bx, [61E4h]        ; decoy: a displacement
    mov cx, 17
.l19:
    add word [var3], cx
    loop .l19
    cmp word [var11], 22
    jne .l20
    inc word [var11]
.l20:
    mov word [var5], 42E6h  ; decoy
    ret
proc12:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    mov word [var1], 42E6h  ; decoy
    ret
proc13:
    call proc149
    mov ah, 2
    mov dl, 'z'
    int 21h
    xor ax, ax
    mov [var10], ax
    mov cx, 6
.l21:
    add word [var2], cx
    loop .l21
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    ret
proc14:
    mov ah, 2
    mov dl, 'y'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov ax, [var9]
    add ax, 396
    mov [var9], ax
    ret
proc15:
    mov word [var6], 61E4h  ; decoy
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc16:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    cmp word [var0], 5
    jne .l22
    inc word [var0]
.l22:
    ret
proc17:
    cmp word [var1], 83
    jne .l23
    inc word [var1]
.l23:
    call proc147
    cmp word [var0], 69
    jne .l24
    inc word [var0]
.l24:
    mov ax, 42E6h         ; decoy
    mov [var6], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc18:
    mov cx, 38
.l25:
    add word [var11], cx
    loop .l25
    cmp word [var2], 84
    jne .l26
    inc word [var2]
.l26:
    mov ah, 1
    int 16h
    call proc145
    cmp word [var10], 3
    jne .l27
    inc word [var10]
.l27:
    ret
proc19:
    test byte [var10], 1
    jz .l28
    dec word [var10]
.l28:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var10], ax
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    mov word [var8], 42E6h  ; decoy
    cmp word [var5], 46
    jne .l29
    inc word [var5]
.l29:
    ret
proc21:
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc149
    ret
proc22:
    call proc149
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var8], ax
    TONE_OFF
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    and al, 0FCh
    OUT61
    mov ah, 1
    int 16h
    ret
proc24:
    xor ax, ax
    mov [var11], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov bx, [42E6h]        ; decoy: a displacement
    mov word [var10], 61E6h  ; decoy
    mov cx, 2
.l41:
    add word [var4], cx
    loop .l41
    cmp word [var10], 3
    jne .l42
    inc word [var10]
.l42:
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ah, 1
    int 16h
    mov bx, 684
    TONE_ON
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
    iret
proc25:
    mov word [var1], 61E4h  ; decoy
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'x'
    int 21h
    ret
proc26:
    mov ax, [var2]
    add ax, 695
    mov [var2], ax
    xor ax, ax
    mov [var4], ax
    mov cx, 9
.l43:
    add word [var7], cx
    loop .l43
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc27:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var4], 61E4h  ; decoy
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc28:
    cmp word [var7], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var8], 95
    jne .l44
    inc word [var8]
.l44:
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    mov ax, [var8]
    add ax, 900
    mov [var8], ax
    xor ax, ax
    mov [var8], ax
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    mov word [var0], 42E6h  ; decoy
    ret
proc29:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'a'
    int 21h
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var1]
    add ax, 835
    mov [var1], ax
    ret
proc30:
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov cx, 5
.l45:
    add word [var6], cx
    loop .l45
    mov si, text3
    lodsb
    xor ah, ah
    mov [var9], ax
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var7], 84
    jne .l46
    inc word [var7]
.l46:
    ret
proc31:
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    test byte [var10], 1
    jz .l47
    dec word [var10]
.l47:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var10], 64
    jne .l48
    inc word [var10]
.l48:
    mov word [var10], 61E4h  ; decoy
    ret
proc32:
    mov cx, 9
.l49:
    add word [var10], cx
    loop .l49
    cmp word [var7], 55
    jne .l50
    inc word [var7]
.l50:
    ret
proc33:
    mov cx, 18
.l51:
    add word [var2], cx
    loop .l51
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 9
.l52:
    add word [var11], cx
    loop .l52
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc34:
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    mov ax, [var0]
    add ax, 794
    mov [var0], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    mov ax, [var1]
    add ax, 270
    mov [var1], ax
    ret
proc35:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ax, [var6]
    add ax, 264
    mov [var6], ax
    xor ax, ax
    mov [var3], ax
    mov cx, 19
.l53:
    add word [var11], cx
    loop .l53
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    test byte [var11], 1
    jz .l54
    dec word [var11]
.l54:
    ret
proc36:
    xor ax, ax
    mov [var7], ax
    mov word [var9], 61E6h  ; decoy
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc38:
    test byte [var10], 1
    jz .l58
    dec word [var10]
.l58:
    mov ah, 1
    int 16h
    mov cx, 29
.l59:
    add word [var7], cx
    loop .l59
    xor ax, ax
    mov [var0], ax
    call proc144
    xor ax, ax
    mov [var6], ax
    ret
proc39:
    cmp word [var10], 3
    jne .l60
    inc word [var10]
.l60:
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 39
.l61:
    add word [var6], cx
    loop .l61
    call proc147
    mov ax, 61E4h         ; decoy
    mov [var9], ax
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    ret
proc40:
    cmp word [var6], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var9]
    add ax, 353
    mov [var9], ax
    test byte [var4], 1
    jz .l62
    dec word [var4]
.l62:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text0
    lodsb
    xor ah, ah
    mov [var0], ax
    mov ax, [var7]
    add ax, 661
    mov [var7], ax
    call proc148
    ret
proc41:
    mov word [var7], 42E6h  ; decoy
    mov si, text1
    lodsb
    xor ah, ah
    mov [var5], ax
    call proc144
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov ax, 61E6h         ; decoy
    mov [var5], ax
    ret
proc42:
    mov ah, 2
    mov dl, 'z'
    int 21h
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var8], 25
    jne .l63
    inc word [var8]
.l63:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc43:
    test byte [var10], 1
    jz .l64
    dec word [var10]
.l64:
    mov ax, [var10]
    add ax, 79
    mov [var10], ax
    mov cx, 14
.l65:
    add word [var1], cx
    loop .l65
    call proc149
    xor ax, ax
    mov [var5], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc44:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ax, [var4]
    add ax, 108
    mov [var4], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc45:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    xor ax, ax
    mov [var1], ax
    test byte [var9], 1
    jz .l66
    dec word [var9]
.l66:
    ret
proc46:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    test byte [var4], 1
    jz .l67
    dec word [var4]
.l67:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var7], 27
    jne .l68
    inc word [var7]
.l68:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    test byte [var5], 1
    jz .l69
    dec word [var5]
.l69:
    cmp word [var10], 40
    jne .l70
    inc word [var10]
.l70:
    ret
proc47:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    ret
proc48:
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var2]
    add ax, 67
    mov [var2], ax
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    mov ah, 1
    int 16h
    mov ax, [var3]
    add ax, 559
    mov [var3], ax
    ret
proc51:
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var0], ax
    mov cx, 34
.l81:
    add word [var6], cx
    loop .l81
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 14
.l82:
    add word [var1], cx
    loop .l82
    ret
proc52:
    xor ax, ax
    mov [var10], ax
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, 6933
    TONE_ON
    mov ax, [var4]
    add ax, 906
    mov [var4], ax
    ret
proc53:
    call proc148
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var7]
    add ax, 676
    mov [var7], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    ret
proc54:
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    cmp word [var3], 37
    jne .l84
    inc word [var3]
.l84:
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    ret
proc55:
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    mov word [var9], 61E6h  ; decoy
    ret
proc56:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var7], 61E6h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    cmp word [var1], 92
    jne .l85
    inc word [var1]
.l85:
    call proc144
    ret
proc57:
    mov word [var0], 61E6h  ; decoy
    cmp word [var2], 24
    jne .l86
    inc word [var2]
.l86:
    mov ax, [var1]
    add ax, 282
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    mov word [var10], 61E6h  ; decoy
    mov cx, 25
.l87:
    add word [var0], cx
    loop .l87
    ret
proc58:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var10], ax
    mov ax, [var10]
    add ax, 988
    mov [var10], ax
    ret
proc59:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var3]
    add ax, 305
    mov [var3], ax
    call proc144
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc60:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    mov word [var11], 42E6h  ; decoy
    mov si, text0
    lodsb
    xor ah, ah
    mov [var4], ax
    mov ah, 1
    int 16h
    test byte [var1], 1
    jz .l88
    dec word [var1]
.l88:
    mov word [var5], 61E4h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    ret
proc61:
    call proc144
    cmp word [var10], 1
    jne .l89
    inc word [var10]
.l89:
    mov ax, [var5]
    add ax, 77
    mov [var5], ax
    mov ah, 1
    int 16h
    ret
proc62:
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var3], ax
    ret
proc63:
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 31
.l90:
    add word [var3], cx
    loop .l90
    call proc148
    xor ax, ax
    mov [var6], ax
    mov word [var2], 61E4h  ; decoy
    mov cx, 19
.l91:
    add word [var2], cx
    loop .l91
    ret
proc64:
    cmp word [var3], 92
    jne .l92
    inc word [var3]
.l92:
    mov word [var0], 61E6h  ; decoy
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc65:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov cx, 32
.l93:
    add word [var2], cx
    loop .l93
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    mov ax, [var7]
    add ax, 890
    mov [var7], ax
    ret
proc66:
    cmp word [var10], 15
    jne .l94
    inc word [var10]
.l94:
    mov word [var0], 61E4h  ; decoy
    mov word [var8], 61E4h  ; decoy
    xor ax, ax
    mov [var7], ax
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    mov bx, 8181
    TONE_ON
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov bx, 522
    TONE_ON
    xor ax, ax
    mov [var1], ax
    ret
proc67:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w94: loop .w94
    pop ax
    OUT61
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc68:
    xor ax, ax
    mov [var0], ax
    mov word [var10], 61E4h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    call proc148
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E4h         ; decoy
    mov [var9], ax
    ret
proc69:
    mov word [var1], 42E6h  ; decoy
    test byte [var0], 1
    jz .l96
    dec word [var0]
.l96:
    mov word [var8], 42E6h  ; decoy
    call proc147
    call proc148
    mov cx, 36
.l97:
    add word [var6], cx
    loop .l97
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ah, 1
    int 16h
    mov bx, 4322
    TONE_ON
    mov ax, [var2]
    add ax, 941
    mov [var2], ax
    ret
proc70:
    mov ah, 2
    mov dl, 'z'
    int 21h
    test byte [var9], 1
    jz .l99
    dec word [var9]
.l99:
    ret
proc71:
    test byte [var1], 1
    jz .l100
    dec word [var1]
.l100:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov word [var4], 61E6h  ; decoy
    call proc148
    ret
proc72:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var6], 42E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var4], 1
    jz .l101
    dec word [var4]
.l101:
    mov ax, [var6]
    add ax, 880
    mov [var6], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    ret
proc73:
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    mov ax, [var11]
    add ax, 434
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc74:
    test byte [var8], 1
    jz .l102
    dec word [var8]
.l102:
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text0
    lodsb
    xor ah, ah
    mov [var3], ax
    ret
proc75:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ah, 1
    int 16h
    ret
proc76:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov bx, [42E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var2], ax
    ret
proc77:
    mov cx, 4
.l103:
    add word [var3], cx
    loop .l103
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc78:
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
proc79:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var7], ax
    cmp word [var8], 29
    jne .l104
    inc word [var8]
.l104:
    mov cx, 5
.l105:
    add word [var9], cx
    loop .l105
    test byte [var6], 1
    jz .l106
    dec word [var6]
.l106:
    ret
proc80:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var8], ax
    ret
proc81:
    mov ah, 1
    int 16h
    mov word [var5], 42E6h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    xor ax, ax
    mov [var1], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov cx, 26
.l111:
    add word [var11], cx
    loop .l111
    iret
proc82:
    xor ax, ax
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 30
    jne .l112
    inc word [var10]
.l112:
    ret
proc83:
    mov ax, [var6]
    add ax, 699
    mov [var6], ax
    cmp word [var9], 0
    jne .l113
    inc word [var9]
.l113:
    mov ah, 1
    int 16h
    mov word [var0], 61E4h  ; decoy
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var8]
    add ax, 665
    mov [var8], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc84:
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov ax, [var7]
    add ax, 881
    mov [var7], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var2], ax
    ret
proc86:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    ret
proc87:
    mov bx, [61E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var3], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc88:
    mov ax, [var6]
    add ax, 505
    mov [var6], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var3], 1
    jz .l118
    dec word [var3]
.l118:
    test byte [var0], 1
    jz .l119
    dec word [var0]
.l119:
    ret
proc89:
    test byte [var10], 1
    jz .l120
    dec word [var10]
.l120:
    mov ax, [var7]
    add ax, 861
    mov [var7], ax
    cmp word [var5], 5
    jne .l121
    inc word [var5]
.l121:
    mov ah, 2
    mov dl, 'y'
    int 21h
    xor ax, ax
    mov [var9], ax
    mov ah, 1
    int 16h
    ret
proc90:
    mov ah, 1
    int 16h
    call proc144
    mov ah, 1
    int 16h
    mov word [var5], 42E6h  ; decoy
    ret
proc91:
    xor ax, ax
    mov [var8], ax
    test byte [var3], 1
    jz .l122
    dec word [var3]
.l122:
    cmp word [var2], 61E4h  ; decoy
    sbb ax, ax
    mov word [var11], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc92:
    xor ax, ax
    mov [var1], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    xor ax, ax
    mov [var3], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var0], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc93:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var1], ax
    ret
proc94:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ax, [var0]
    add ax, 464
    mov [var0], ax
    ret
proc95:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    cmp word [var0], 61E6h  ; decoy
    sbb ax, ax
    mov cx, 6
.l123:
    add word [var2], cx
    loop .l123
    mov ah, 1
    int 16h
    cmp word [var3], 20
    jne .l124
    inc word [var3]
.l124:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    mov bx, 5585
    TONE_ON
    mov cx, 30
.l125:
    add word [var5], cx
    loop .l125
    ret
proc96:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc148
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var1]
    add ax, 530
    mov [var1], ax
    cmp word [var3], 52
    jne .l126
    inc word [var3]
.l126:
    mov cx, 22
.l127:
    add word [var7], cx
    loop .l127
    ret
proc97:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var10], 61E6h  ; decoy
    mov word [var10], 61E6h  ; decoy
    mov cx, 29
.l128:
    add word [var9], cx
    loop .l128
    call proc147
    mov ah, 1
    int 16h
    ret
proc98:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc149
    test byte [var2], 1
    jz .l129
    dec word [var2]
.l129:
    ret
proc99:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    cmp word [var10], 11
    jne .l130
    inc word [var10]
.l130:
    ret
proc100:
    mov ah, 1
    int 16h
    mov word [var11], 61E4h  ; decoy
    ret
proc101:
    call proc144
    call proc144
    ret
proc102:
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    mov ax, [var11]
    add ax, 884
    mov [var11], ax
    xor ax, ax
    mov [var4], ax
    mov ah, 1
    int 16h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, [var9]
    add ax, 831
    mov [var9], ax
    TONE_OFF
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    iret
proc103:
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    test byte [var7], 1
    jz .l133
    dec word [var7]
.l133:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    xor ax, ax
    mov [var2], ax
    ret
proc104:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var8], 42E6h  ; decoy
    ret
proc105:
    xor ax, ax
    mov [var11], ax
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var7], 1
    jz .l134
    dec word [var7]
.l134:
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    IN61
    and al, 0FCh
    OUT61
    mov ax, [var7]
    add ax, 599
    mov [var7], ax
    ret
proc106:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov cx, 20
.l135:
    add word [var5], cx
    loop .l135
    mov word [var11], 42E6h  ; decoy
    ret
proc107:
    mov cx, 38
.l136:
    add word [var5], cx
    loop .l136
    call proc147
    cmp word [var5], 48
    jne .l137
    inc word [var5]
.l137:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    test byte [var3], 1
    jz .l138
    dec word [var3]
.l138:
    cmp word [var0], 42E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc108:
    mov word [var10], 42E6h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, 3609
    TONE_ON
    test byte [var1], 1
    jz .l139
    dec word [var1]
.l139:
    TONE_OFF
    xor ax, ax
    mov [var10], ax
    ret
proc109:
    cmp word [var6], 52
    jne .l141
    inc word [var6]
.l141:
    test byte [var1], 1
    jz .l142
    dec word [var1]
.l142:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    mov word [var10], 42E6h  ; decoy
    mov word [var0], 61E6h  ; decoy
    ret
proc110:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    mov cx, 19
.l143:
    add word [var5], cx
    loop .l143
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    mov word [var6], 42E6h  ; decoy
    ret
proc111:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var11], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var1], 38
    jne .l144
    inc word [var1]
.l144:
    ret
proc112:
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    call proc147
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    xor ax, ax
    mov [var11], ax
    ret
proc113:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    ret
proc114:
    mov ax, [var6]
    add ax, 376
    mov [var6], ax
    mov word [var5], 61E6h  ; decoy
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'c'
    int 21h
    ret
proc115:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc149
    mov cx, 29
.l145:
    add word [var3], cx
    loop .l145
    ret
proc116:
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var11], 34
    jne .l146
    inc word [var11]
.l146:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var9], ax
    mov word [var1], 61E4h  ; decoy
    ret
proc117:
    mov ax, [var2]
    add ax, 220
    mov [var2], ax
    xor ax, ax
    mov [var3], ax
    mov cx, 21
.l147:
    add word [var9], cx
    loop .l147
    mov ax, 61E6h         ; decoy
    mov [var3], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc118:
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var6], ax
    call proc145
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var4], 93
    jne .l148
    inc word [var4]
.l148:
    mov word [var0], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc119:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    test byte [var4], 1
    jz .l149
    dec word [var4]
.l149:
    ret
proc121:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var1], 42E6h  ; decoy
    mov cx, 17
.l152:
    add word [var11], cx
    loop .l152
    ret
proc122:
    xor ax, ax
    mov [var2], ax
    mov word [var9], 42E6h  ; decoy
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov word [var4], 42E6h  ; decoy
    ret
proc123:
    test byte [var7], 1
    jz .l153
    dec word [var7]
.l153:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc126:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov ax, 61E4h         ; decoy
    mov [var0], ax
    ret
proc127:
    mov ax, [var11]
    add ax, 135
    mov [var11], ax
    call proc144
    cmp word [var6], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var9], 80
    jne .l161
    inc word [var9]
.l161:
    xor ax, ax
    mov [var11], ax
    ret
proc128:
    mov ah, 1
    int 16h
    call proc144
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc129:
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    call proc147
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 20
.l162:
    add word [var10], cx
    loop .l162
    ret
proc130:
    call proc147
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    cmp word [var4], 40
    jne .l163
    inc word [var4]
.l163:
    cmp word [var7], 61E4h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var5], 1
    jz .l164
    dec word [var5]
.l164:
    test byte [var6], 1
    jz .l165
    dec word [var6]
.l165:
    ret
proc131:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc144
    ret
proc132:
    mov ah, 1
    int 16h
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var2], 24
    jne .l166
    inc word [var2]
.l166:
    call proc145
    ret
proc133:
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    mov word [var4], 61E4h  ; decoy
    mov ax, [var6]
    add ax, 251
    mov [var6], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    xor ax, ax
    mov [var7], ax
    mov ax, [var0]
    add ax, 23
    mov [var0], ax
    call proc145
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc134:
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    cmp word [var2], 61E4h  ; decoy
    sbb ax, ax
    ret
proc135:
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
    test byte [var5], 1
    jz .l167
    dec word [var5]
.l167:
    test byte [var6], 1
    jz .l168
    dec word [var6]
.l168:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'c'
    int 21h
    call proc145
    ret
proc136:
    mov bx, [61E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var7], ax
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    ret
proc137:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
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
    ret
proc138:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var10], ax
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var5], ax
    cmp word [var3], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc139:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    mov word [var10], 61E4h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var10], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc140:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    mov ah, 1
    int 16h
    ret
proc141:
    cmp word [var11], 11
    jne .l169
    inc word [var11]
.l169:
    mov cx, 33
.l170:
    add word [var9], cx
    loop .l170
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    ret
proc142:
    mov bx, [61E6h]        ; decoy: a displacement
    call proc144
    test byte [var9], 1
    jz .l171
    dec word [var9]
.l171:
    mov ah, 2
    mov dl, 'a'
    int 21h
    cmp word [var7], 52
    jne .l172
    inc word [var7]
.l172:
    call proc149
    call proc145
    ret
proc143:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var6], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc144:
    mov ah, 1
    int 16h
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc145:
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var1], 0
    jne .l173
    inc word [var1]
.l173:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 8
.l174:
    add word [var4], cx
    loop .l174
    ret
proc146:
    mov ah, 1
    int 16h
    mov ax, [var6]
    add ax, 202
    mov [var6], ax
    call proc145
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    IN61
    and al, 0FCh
    OUT61
    mov ah, 1
    int 16h
    ret
proc147:
    mov cx, 3
.l175:
    add word [var4], cx
    loop .l175
    test byte [var3], 1
    jz .l176
    dec word [var3]
.l176:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc148:
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var9], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc149:
    mov ax, [var10]
    add ax, 349
    mov [var10], ax
    mov cx, 22
.l177:
    add word [var0], cx
    loop .l177
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc145
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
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
index9 dw 1
routs9 dw proc112, proc9
ptr92 dw 0
index95 dw 1
routs95 dw proc53, proc95
jumps dw proc22, proc66
fjumps:
    dw OFS(sound, proc20), SEG(sound)
l178:
    dw OFS(sound, proc37), SEG(sound)
l179:
    dw OFS(sound, proc124), SEG(sound)
l180:
text0 db 'Message 0 ', 0E6h, 'a', 0   ; decoy
text1 db 'Message 1 ', 0E6h, 'a', 0   ; decoy
text2 db 'Message 2 ', 0E6h, 'a', 0   ; decoy
text3 db 'Message 3 ', 0E6h, 'a', 0   ; decoy
align 16, db 0
sound:
proc0:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w3: loop .w3
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    IN61
    xor al, 2
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    retf
proc20:
    test byte [var8], 1
    jz .l33
    dec word [var8]
.l33:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w33: loop .w33
    pop ax
    OUT61
    xor ax, ax
    mov [var4], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ah, 2
    mov dl, 'a'
    int 21h
    retf
proc23:
    mov ah, 2
    mov dl, 'y'
    int 21h
    cmp word [var8], 67
    jne .l38
    inc word [var8]
.l38:
    xor ax, ax
    mov [var5], ax
    mov word [var11], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ah, 2
    mov dl, 'a'
    int 21h
    retf
proc37:
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var10], 1
    jz .l56
    dec word [var10]
.l56:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w56: loop .w56
    pop ax
    OUT61
    xor ax, ax
    mov [var3], ax
    mov bx, 8051
    TONE_ON
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    retf
proc49:
    mov word [var1], 61E4h  ; decoy
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var3]
    add ax, 314
    mov [var3], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var3], ax
    test byte [var0], 1
    jz .l73
    dec word [var0]
.l73:
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var6], 1
    jz .l74
    dec word [var6]
.l74:
    mov bx, 3552
    TONE_ON
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    retf
proc50:
    mov cx, 4
.l77:
    add word [var8], cx
    loop .l77
    mov bx, [61E6h]        ; decoy: a displacement
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w77: loop .w77
    pop ax
    OUT61
    test byte [var5], 1
    jz .l79
    dec word [var5]
.l79:
    retf
proc85:
    xor ax, ax
    mov [var0], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w114: loop .w114
    pop ax
    OUT61
    cmp word [var4], 79
    jne .l116
    inc word [var4]
.l116:
    retf
proc120:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    xor al, 2
    OUT61
    mov ah, 2
    mov dl, 'x'
    int 21h
    retf
proc124:
    cmp word [var1], 1
    jne .l154
    inc word [var1]
.l154:
    mov ax, 61E6h         ; decoy
    mov [var3], ax
    test byte [var1], 1
    jz .l155
    dec word [var1]
.l155:
    mov word [var0], 61E6h  ; decoy
    cmp word [var9], 92
    jne .l156
    inc word [var9]
.l156:
    mov bx, 5081
    TONE_ON
    mov ah, 2
    mov dl, 'y'
    int 21h
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w156: loop .w156
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    retf
proc125:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var3], 61E4h  ; decoy
    xor ax, ax
    mov [var3], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w158: loop .w158
    pop ax
    OUT61
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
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
fp0 dw OFS(sound, proc0), SEG(sound)
l5:
fp23 dw OFS(sound, proc23), SEG(sound)
l39:
fp50 dw OFS(sound, proc50), SEG(sound)
l80:
fp125 dw OFS(sound, proc125), SEG(sound)
l160:
    dw 54403, 19167, 42E6h, 30637, 27000, 34710, 17804, 306, 38120, 63442
    times 165 db 0
    db 1, 8, 15, 23, 29, 37, 44, 51, 58, 64, 71, 79, 84, 93, 98, 106, 114, 120, 127, 134, 140, 147, 154, 162, 168, 175, 184, 189, 197, 203, 212, 217, 226, 233, 239, 246, 253, 5, 12, 17, 25, 33, 40, 47, 52, 60, 68, 73, 80, 87, 94, 101, 108, 117, 123, 130, 137, 143, 152, 159, 166, 173, 179, 185, 193, 199, 207, 215, 221, 228, 236, 242, 249, 1, 6, 14, 20, 27, 34, 41, 50, 55, 64, 70, 78, 85, 91, 98, 104, 113, 120, 126, 134, 141, 147, 153, 160, 168, 176, 181, 190, 196, 202, 210, 217, 223, 232, 239, 246, 253, 2, 11, 18, 25, 32, 38, 44, 53, 58, 66, 73, 81, 87, 93, 102, 108, 115, 121, 128, 137, 144, 151, 156, 163, 172, 179, 184, 193, 198, 207, 214, 220, 228, 234, 242, 248, 254, 7, 13, 21, 28, 34, 41, 49, 54, 63, 69, 76, 83, 90, 97, 104, 110, 118, 125, 132, 139, 147
    times 138 db 0
    db 2, 8, 14, 23, 30, 37, 42, 51, 58, 65, 71, 79, 86, 92, 100, 106, 113, 120, 127, 134, 142, 148, 155, 163, 168, 177, 184, 189, 196, 205, 212, 219, 224, 232, 239, 246, 254, 4, 11, 17, 24, 32, 39, 45, 54, 59, 68, 75, 82, 89, 94, 102, 108, 117, 124, 130, 136, 145, 152, 157, 165, 171, 180, 187, 194, 200, 207, 214, 220, 227, 235, 241, 250, 1, 8, 13, 21, 29, 35, 43, 49, 57, 64, 69, 77, 83, 90, 98, 106, 112, 119, 125, 134, 141, 148, 153, 161, 167, 175, 181, 188, 197, 204, 209, 216, 225, 231, 239, 245, 253, 3, 9, 16, 24, 32, 37, 45, 53, 58, 67, 73, 80, 88, 95, 102, 108, 116, 122, 128, 136, 144, 149, 158, 164, 171, 177, 186, 193, 200, 205, 212, 220, 227, 235, 240, 247, 0, 7, 14, 20, 27, 33, 42, 49, 56, 62, 69, 75, 83, 89, 96, 103, 112, 118, 124, 133, 138, 146, 154, 159, 167, 174
    db 085h, 0B5h, 0CFh, 0CBh, 01Dh, 0F5h, 099h, 0BFh, 0E5h, 02Ah, 064h, 0E4h, 061h, 0D7h, 0A6h, 060h, 04Eh, 0BDh, 020h, 0E0h, 0E1h, 0F5h, 0F1h, 0DDh, 0D2h, 0C5h
    times 87 db 0
    times 269 db 0
    times 85 db 0
    db 0F5h, 0E4h, 061h, 0F2h, 00Eh, 030h, 0BCh, 011h, 0EEh, 039h, 044h, 067h, 002h, 073h, 025h, 08Ah, 03Bh, 0F9h, 046h, 028h, 004h, 0FDh, 05Fh, 014h
    db 'fpbu', 0E6h, 'B', 'nus o aghcpn', 0
    times 295 db 0
    db 013h, 04Ah, 087h, 016h, 0F2h, 0A6h, 0D2h, 03Eh, 03Ch, 099h, 0FDh, 0B1h, 038h, 047h, 00Ch, 012h, 018h, 091h, 075h, 06Bh, 07Ch, 019h, 095h, 049h, 0C6h, 00Dh, 080h, 00Dh, 0E4h, 0CDh, 0B9h, 0E3h, 031h, 025h, 00Ch, 016h, 06Bh, 0C7h, 096h, 0E5h, 0FBh, 090h, 0FBh, 03Dh, 0DBh, 090h, 02Ch, 07Dh, 0BDh, 0B3h, 0A0h, 033h, 07Eh, 0B4h, 01Eh, 0A5h, 02Fh, 0A9h, 091h, 011h, 097h, 00Bh, 0F7h, 013h, 063h, 01Dh, 038h, 0B7h, 0B9h, 0D1h, 05Eh, 058h, 00Fh, 0EDh, 02Eh, 0A0h, 030h, 0FFh, 051h, 0E1h, 0C3h, 01Ch, 079h, 093h, 07Dh, 0E1h, 0BEh, 04Bh, 036h, 033h, 0D2h, 027h, 058h, 0FCh, 0FCh, 0AEh, 0E6h, 042h, 0FCh, 0FCh, 0DCh, 0F6h, 074h, 094h, 043h, 00Ah, 019h, 0E1h, 08Eh, 02Bh, 05Eh, 00Ah, 055h, 03Fh, 0CBh, 0A1h, 0EBh, 07Ah, 0B9h, 01Bh, 0C3h, 06Bh, 067h, 057h, 05Ah, 020h, 026h, 06Eh, 088h, 039h, 09Ch, 08Eh, 0BBh, 02Ah, 009h, 02Dh, 09Fh, 0CAh, 000h, 00Dh, 0EAh, 01Bh, 06Ch, 0A4h, 03Dh, 0BCh, 093h, 03Bh, 052h, 0D9h, 029h, 0E4h, 0BCh, 0DFh, 09Ah, 03Bh, 070h
    db 2, 8, 16, 21, 28, 37, 43, 50, 56, 65, 70, 79, 86, 92, 100, 107, 113, 120, 126, 135, 141, 147, 154, 161, 169, 177, 182, 189, 198, 204, 211, 218, 224, 232, 238, 246, 254, 4, 12, 18, 26, 33, 39, 46, 53, 60, 66, 74, 82, 87, 94, 103, 108, 117, 124, 129, 136, 143, 152, 158, 164, 172, 180, 187, 193, 201, 207, 214, 222, 229, 234, 242, 250, 1, 7, 14, 20, 28, 35, 43, 49, 57, 62, 70, 76, 84, 91, 97, 106, 111, 120, 126, 134, 139, 148, 155, 160, 168, 176, 181, 189, 197, 203, 210, 217, 224, 232, 239, 246, 252, 3, 10, 16, 23, 32, 39, 44, 52, 60, 66, 72, 79, 88, 93, 100, 107, 115, 122, 129, 135, 142, 151, 157, 165, 170, 178, 186, 191, 198, 206, 214, 221, 228, 235, 242, 249, 255, 7, 14, 19, 28, 33, 40, 48, 55, 63, 68, 76, 84, 91, 96, 103, 111, 119, 126, 131, 138, 147, 153, 160, 167, 173, 180, 188, 195, 203, 210, 216, 223, 230, 238, 243, 251, 1, 9, 15, 24, 30, 38, 43, 51, 57, 66, 73, 79, 86, 93, 101, 106, 113, 120, 129, 134, 143, 150, 156, 164, 171, 177, 183
    db 'ukmhgefmrlwanju', 0E4h, 'a', 'lluofvo', 0
    times 274 db 0
    db 1, 9, 15, 21, 29, 36, 43, 49, 57, 63, 72, 79, 84, 92, 100, 106, 112, 119, 127, 134, 142, 149, 155, 163, 168, 176, 182, 191, 198, 204, 212, 219, 226, 233, 240, 247, 252, 4, 11, 19, 25, 32, 39, 47, 54, 60, 66, 74, 82, 88, 94, 103, 108, 115, 123, 131, 138, 145, 152, 159, 165, 172, 178, 186, 194, 200, 208, 213, 220, 227, 234, 243, 249, 1, 7, 15, 20, 27, 34, 42, 48, 57, 63, 69, 77, 83, 92, 98, 104, 113, 119, 125, 133, 141, 147, 153, 160, 167, 176, 181, 190, 197, 202, 210, 217, 224, 230, 237, 244, 252, 2, 10, 18, 24, 31, 39, 46, 53, 58, 65, 73, 79, 88, 95, 101, 108, 116, 121, 130, 135, 143, 149, 158, 164, 172, 177, 186, 192, 198, 205, 214
    times 244 db 0
    dw 3008, 58040, 4379, 9794, 25837, 26710, 20078, 15389, 41275, 13769, 63267, 51055, 42E6h, 20349, 8867, 2526, 3067, 26358, 26596
    times 124 db 0
    db 03Dh, 059h, 022h, 06Ch, 0BAh, 0C3h, 06Fh, 06Dh, 0C9h, 0A1h, 0FFh, 0D8h, 0DDh, 042h, 004h, 0E6h, 08Dh, 09Eh, 00Fh, 0D7h, 07Dh, 0C1h, 0D3h, 0CEh, 00Eh, 0E4h, 061h, 032h, 0F1h, 019h, 0B9h, 06Dh, 005h, 0EDh, 0B0h, 044h, 0B5h, 046h, 04Eh, 026h, 03Dh, 03Dh, 0A6h, 07Ch, 059h, 0D1h, 021h, 0A1h, 0F5h, 07Bh, 0E3h, 063h, 077h, 027h, 0EDh, 044h, 07Ch, 02Bh, 06Fh, 0F5h, 083h, 0D6h, 099h, 033h, 08Bh, 048h, 0FAh, 0B3h, 0EEh
    db 0, 8, 14, 22, 29, 37, 44, 50, 57, 63, 70, 77, 85, 92, 99, 107, 112, 120, 128, 135, 140, 147, 155, 161, 170, 175, 182, 190, 197, 204, 211, 219, 224, 231, 238, 245, 252, 5, 10, 19, 24, 33, 38, 46, 54, 61, 68, 74, 80, 88, 94, 102, 110, 116, 123, 130, 138, 143, 152, 157, 165, 173, 180, 187, 192, 199, 207, 214, 221, 227, 234, 241, 248, 255, 6, 15, 22, 27, 34, 42, 50, 55, 64, 70, 78, 83, 91, 99, 104, 113, 118, 127, 133, 139, 146, 153, 161, 169, 174, 183, 188, 195, 204, 211, 216, 225, 230, 237, 245, 252, 4, 10, 16, 24, 32, 39, 44
    db 2, 9, 14, 23, 30, 35, 42, 50, 58, 65, 70, 79, 84, 93, 99, 107, 114, 119, 126, 134, 141, 147, 154, 162, 169, 175, 183, 190, 196, 204, 210, 218, 224, 231, 239, 246, 253, 4, 11, 17, 25, 33, 40, 46, 54, 60, 67, 73, 80, 88, 96, 103, 109, 117, 122, 129, 136, 143, 150, 157, 164, 172, 178, 185, 193, 199, 207, 215, 221, 227, 234, 241, 249, 0, 8, 15, 20, 27, 36, 43, 48, 56, 62, 71, 77, 84, 91, 99, 104, 111, 118, 126, 133, 141, 146, 153, 162, 169, 176, 181, 188, 196, 204, 210, 216, 223, 230, 238, 244, 253, 3, 11, 18, 23, 30, 37, 46, 51, 58, 65, 72, 81, 86, 93, 102, 108, 114, 122, 128, 137, 143, 151, 157, 164, 172, 179, 186, 192, 200, 206, 212, 220, 226, 234, 242, 249, 254, 5, 12, 21, 27, 33, 41, 49, 56, 62, 69, 76, 84, 90, 97, 105, 112, 118, 126, 132, 140, 147, 154, 160, 167, 173, 182, 189, 195, 201, 209, 216, 222, 229, 237, 243, 250, 3, 8, 15, 23, 31, 36, 43, 52, 59, 66, 71, 79, 86, 93, 101, 106, 113, 122, 128, 135, 142, 148, 157, 163, 169, 178, 183, 190, 198, 204, 211, 218, 227, 234, 241, 247, 253, 6, 13, 18, 27, 32, 39, 48, 54, 62, 69, 74, 82, 90, 95, 103, 111, 118, 125, 132, 138
    dw 42E6h, 16481, 37251, 32436, 37209, 64319, 46232
    db 1, 9, 14, 22, 28, 35, 44, 51, 58, 65, 72, 78, 84, 91, 100, 105, 114, 120, 127, 134, 142, 147, 154, 163, 168, 177, 182, 189, 198, 204, 211, 219, 225, 232, 239, 245, 253, 3, 11, 17, 24, 33, 38, 46, 54, 61, 68, 75, 80, 89, 96, 101, 110, 117, 122, 129, 137, 145, 150, 159, 164, 171, 179, 187, 193, 199, 206, 214, 222, 228, 236, 241, 250, 255, 7, 15, 20, 29, 36, 42, 48, 56, 64, 70, 77, 83, 91, 97, 105, 111, 119, 125, 134, 139, 146, 154, 160, 169, 174, 183, 190, 197, 204, 210, 218, 224, 230, 238, 244, 252, 2, 11, 16, 24, 31, 39, 44, 52, 60, 66, 73, 80, 86, 94, 102, 109, 116, 122, 128, 135, 143, 149, 156, 164, 172, 177, 185, 192, 198, 205, 214, 219, 226, 235, 242, 247, 0, 7, 14, 19, 26, 33, 42
    db 'iwnawmggisfhmdratreiggehbvkcos  id', 0E4h, 'a', 'jk', 0
    dw 3569, 64480, 43694, 27207, 6720, 8631, 25190, 49236, 33345, 57419, 49095, 46679, 18255, 61E6h, 62690, 11249, 2665, 24413, 53685, 19499, 19779, 25442
    times 153 db 0
    db 2, 7, 16, 22, 30, 36, 42, 51, 57, 65, 70, 77, 86, 92, 98, 105, 113, 120, 126, 134, 141, 148, 156, 162, 170, 175, 184, 191, 197, 203, 211, 218, 225, 231, 238, 245, 252, 4, 11, 19, 25, 32, 40, 46, 52, 61, 67, 75, 80, 87, 94, 103, 110, 117, 123, 129, 136, 143, 151, 158, 165, 172, 179, 187, 194, 199, 206, 213, 220, 229, 235, 241, 249, 1, 6, 13, 20, 27, 34, 41, 48, 56, 64, 71, 78, 84, 91, 99, 106, 113, 118, 126, 134, 140, 146, 154, 162, 167, 174, 183, 190, 195, 203, 210, 217, 225, 231, 238, 246, 252, 4, 11, 17, 25, 31, 39, 44, 52, 60, 66, 72, 79, 86, 94, 101, 109, 115, 121, 128, 135, 142, 149, 157, 165, 172, 178, 186, 193, 199, 206, 212, 219, 226, 234, 242, 247, 0, 5, 14, 20, 26, 35, 40, 49, 55, 61, 69, 75, 84, 90, 98, 103, 112, 117, 125, 132, 139, 145, 153, 161, 166, 175, 181, 187, 194, 202, 208, 216, 223, 230, 238, 245, 251, 2, 10, 16, 24, 31, 38, 44, 52, 57, 66, 71, 78, 87, 94, 99, 108, 114, 122, 128, 135, 142, 149, 157, 163, 171, 177, 184, 192, 197, 205, 211, 219, 226, 234, 240, 248, 254, 4, 12, 19, 27, 33, 40, 46, 54, 60, 69, 76, 82, 89, 95, 102, 109, 118, 123, 130, 139, 146, 151, 160, 167, 172, 179, 186, 194, 202, 209, 215, 223, 228, 236
    db 095h, 06Ah, 044h, 0AFh, 071h, 0FBh, 078h, 09Bh, 054h, 0B2h, 045h, 09Fh, 0FEh, 08Bh, 0E9h, 0CEh, 059h, 032h, 072h, 02Bh, 02Ch, 0C4h, 024h, 0E8h, 0D0h, 0D6h, 035h, 029h, 00Ch, 062h, 0C8h, 0E1h, 036h, 048h, 037h, 0A8h, 0C8h, 089h, 00Ah, 0E4h, 036h, 04Ch, 027h, 004h, 0FEh, 0C5h, 0C3h, 036h, 0F6h, 07Eh, 06Ah, 06Ah, 0E8h, 00Eh, 0E3h, 092h, 001h, 093h, 092h, 09Ah, 014h, 0F1h, 09Eh, 0F0h, 053h, 05Eh, 071h, 059h, 008h, 0FDh, 05Ch, 060h, 086h, 0EAh, 0FDh, 01Bh, 084h, 042h, 0F9h, 0D3h, 096h, 003h, 014h, 0ABh, 000h, 07Fh, 0ABh, 04Ch, 0ADh, 0BEh, 0C8h, 0CFh, 089h, 069h, 0D5h, 0E0h, 0DEh, 0A3h, 08Fh, 07Ah, 020h, 004h, 027h, 00Bh, 045h, 027h, 095h, 0E4h, 061h, 0A0h, 049h, 04Ah, 0C6h, 0EBh, 01Dh, 013h, 01Ah, 0BCh, 0EEh, 06Eh, 058h, 0AFh, 0BDh, 016h, 0FAh, 023h, 0A5h, 064h, 047h, 0C8h, 0FFh, 0CEh, 0B6h, 042h, 09Bh, 0F1h, 03Eh, 077h, 0AAh, 025h, 0C3h, 0D3h, 0BCh, 0BCh, 08Ah, 033h, 00Bh, 06Bh, 03Fh, 04Ah, 0C8h, 01Ch, 090h, 0BDh, 0F2h, 097h, 09Ch, 0A0h, 089h, 056h, 07Ah, 033h, 0B0h, 0F5h, 00Bh, 0FBh, 0E7h, 0F8h, 0D3h
    dw 42E6h, 12675, 26566, 41118, 48365, 63040, 39073, 52452, 13493, 50941, 18716, 49851, 27791, 23150, 24527, 24842, 2547, 8522, 30594, 3223, 63211, 60340, 46816, 39588
    times 217 db 0
    db 06Ah, 05Bh, 0B0h, 031h, 074h, 02Dh, 065h, 0F6h, 0D7h, 029h, 043h, 0B0h, 0AEh, 01Fh, 006h, 06Ch, 09Bh, 04Ch, 01Ch, 0C2h, 06Ch, 008h, 0EFh, 032h, 0DAh, 0DFh, 0A1h, 016h, 0AFh, 0A1h, 0FBh, 04Ah, 099h, 0ACh, 0D7h, 099h, 004h, 068h, 07Bh, 040h, 0CAh, 028h, 0EBh, 08Fh, 079h, 03Fh, 003h, 0BCh, 04Fh, 0E4h, 061h, 006h, 0A9h, 0C2h, 00Fh, 0AAh
    db 070h, 0A9h, 0DDh, 0C6h, 0C7h, 021h, 000h, 03Ah, 057h, 024h, 0A2h, 072h, 019h, 05Dh, 0E5h, 05Ch, 077h, 0D8h, 0E6h, 061h, 0E0h, 066h, 07Bh, 029h, 0C4h, 022h, 08Bh, 09Bh, 0E2h, 08Ah, 000h, 03Fh, 084h, 068h, 05Fh, 0F3h
    db 0F0h, 09Eh, 0D8h, 0F7h, 035h, 073h, 050h, 013h, 011h, 04Ch, 01Ch, 018h, 032h, 042h, 0F0h, 0DFh, 015h, 09Ch, 07Ah, 0BEh, 0D5h, 043h, 041h, 09Ah, 0E5h, 081h, 0ABh, 046h, 0CDh, 0DFh, 0FEh, 09Eh, 03Fh, 0E6h, 042h, 048h, 0D1h, 057h, 062h, 06Bh, 04Bh, 0D2h, 08Dh, 08Dh, 099h, 086h, 0F1h, 037h, 033h, 036h, 092h, 0C4h, 016h, 021h, 012h, 059h, 062h, 02Dh, 0F5h, 079h, 0F5h, 030h, 011h, 0AFh, 0C4h, 02Bh, 07Ah, 053h, 001h, 04Dh, 06Bh, 04Ah, 0DAh, 0F9h, 026h, 023h, 0E6h, 03Fh, 00Bh, 0D9h, 025h, 058h, 095h, 0E7h, 0C6h, 043h, 081h, 057h, 02Ah
    dw 37459, 1137, 42255, 13583, 61402, 42E6h, 50374, 15906, 9710, 1180, 46670, 13388, 11202, 18415, 29439, 2073, 23574, 50769, 32862, 2081, 40680, 10338, 4496, 12316, 27010, 7918, 52825, 34401, 3380, 52865, 2976, 41309, 5516, 56463, 33780
    times 48 db 0
    db 0D6h, 014h, 03Ch, 0B7h, 01Fh, 015h, 0CCh, 06Dh, 0F6h, 04Dh, 0ADh, 08Bh, 0E3h, 0F8h, 035h, 02Ch, 036h, 037h, 02Ch, 07Dh, 0E8h, 031h, 083h, 0B9h, 0BEh, 08Ah, 0ABh, 09Ch, 065h, 02Ah, 0D0h, 00Dh, 033h, 048h, 094h, 0D0h, 0CCh, 04Ch, 0C7h, 0BBh, 0EEh, 0F2h, 04Bh, 098h, 0E6h, 061h, 013h, 04Eh, 082h, 0C1h, 0EDh, 0F3h, 02Ah, 0B5h, 01Fh, 098h, 07Bh, 098h, 09Ch, 0EFh, 025h, 022h, 0ECh, 09Ah, 070h, 003h, 028h, 0D7h, 0BFh, 0ADh, 0D8h, 062h, 05Ch, 02Eh, 0C8h, 021h, 014h, 034h, 08Eh, 0BDh, 0BEh, 0E2h, 011h, 09Eh, 00Ch, 04Ch, 04Ah, 02Fh, 05Ch, 0C0h, 000h, 0B1h, 01Ch, 021h, 013h, 0FFh, 04Dh, 04Fh, 068h, 095h
    dw 55297, 36385, 7016, 42E6h, 40845, 59490, 26385, 60031, 42749, 22860, 7546, 51675, 14515, 50923, 6470, 61671, 48803, 32350
    dw 31691, 53117, 42E6h, 10081
    db 'wgfwtwgubbt jbptnlawtfuw', 0E6h, 'a', 'h kgflfs', 0
    times 40 db 0
    db 2, 9, 15, 21, 29, 36, 43, 51, 57, 64, 72, 78, 84, 92, 100, 105, 112, 119, 127, 133, 142, 148, 155, 162, 168, 176, 183, 191, 197, 204, 211, 217, 226, 232, 239, 246, 252, 4, 10, 19, 25, 33, 39, 47
    db 1, 7, 15, 22, 30, 36, 44, 51, 58, 64, 70, 79, 84, 93, 98, 107, 114, 121, 127, 135, 140, 147, 156, 162, 168, 177, 182, 190, 197, 204, 212, 219, 224, 233, 238, 247, 252, 5, 10, 17, 25, 31, 40, 47, 53, 61, 68, 73, 82, 88, 96, 103, 110, 115, 122, 130, 136, 143, 152, 157, 164, 172, 179, 187, 193, 201, 208, 214, 222, 227, 234, 241, 249, 0, 8, 14, 20, 29, 35, 43, 49, 57, 64, 70, 76, 85, 92, 97, 105, 111, 119, 127, 132, 141, 148, 155, 160, 169, 175, 181, 188, 195, 202, 209, 216, 224, 231, 238, 245, 252, 2, 10, 18, 23, 32, 39, 45, 53, 60, 67, 74, 81
    db 033h, 08Ch, 03Bh, 053h, 071h, 053h, 0EFh, 017h, 018h, 06Bh, 0E9h, 0BFh, 013h, 0DBh, 0A9h, 0D8h, 049h, 0EFh, 089h, 02Dh, 0E1h, 0F6h, 0D6h, 055h, 0C7h, 009h, 075h, 0AFh, 042h, 061h, 0F2h, 0FEh, 0B8h, 0C5h, 012h, 025h, 011h, 0AFh, 066h, 0FDh, 0CDh, 078h, 0EFh, 01Ah, 015h, 0D4h, 0D8h, 010h, 066h, 04Ch, 0B4h, 05Bh, 04Dh, 06Fh, 0F4h, 06Ch, 03Ch, 00Fh, 0F9h, 0B9h, 018h, 0D2h, 059h, 06Ch, 011h, 0A6h, 095h, 06Fh, 0BBh, 009h, 0FCh, 0FEh, 045h, 0B1h, 064h, 00Fh, 0D7h, 0E6h, 042h, 0CBh, 0A2h, 0DFh, 0FCh, 0FBh, 0A5h, 0E1h, 0CAh, 098h, 014h, 097h, 079h, 05Ch, 062h, 07Dh, 01Bh, 0A8h, 021h, 0D5h, 00Bh, 092h, 01Eh, 059h
    db 'b', 0E6h, 'B', 'csltublelhaetgpfc', 0
    db 0FEh, 0D4h, 05Dh, 092h, 047h, 00Fh, 0DFh, 0BEh, 00Ah, 05Eh, 0E4h, 061h, 04Ch, 0A7h, 046h, 0D7h, 042h, 02Dh, 0CCh, 007h, 078h, 066h, 0EBh, 07Eh, 015h, 0DBh, 07Bh, 0D7h, 00Eh, 09Eh, 08Ch, 005h, 036h, 018h, 005h, 023h, 0E4h, 0C5h, 02Dh, 005h, 033h, 087h, 031h, 0D6h, 0A8h, 0FEh, 063h, 03Eh, 069h, 062h, 057h, 050h, 019h, 041h, 0B0h, 05Fh, 0EFh, 0E3h, 0C5h, 004h, 0F8h, 0BEh, 0AEh, 0A5h, 0CEh, 06Ch, 0CBh, 0A5h, 017h, 066h, 0E1h, 04Ah, 0BFh, 047h, 07Fh, 040h, 0BEh, 012h, 099h, 04Dh, 04Fh, 089h, 0ECh, 0E3h, 0F6h, 00Fh, 0B2h, 02Dh, 059h, 083h, 071h, 02Fh, 07Eh, 0E3h, 082h, 0D6h, 066h, 087h, 059h, 02Dh, 08Bh, 0A7h, 023h, 0FFh, 022h, 08Ch, 08Ah, 0C7h, 0CAh, 010h, 0F5h, 010h, 080h, 09Fh, 0E5h, 065h, 0DEh, 056h, 084h, 0E2h, 0D6h, 077h, 0AEh, 019h, 02Dh, 0ACh, 0A6h, 033h, 0E6h, 04Dh, 0E6h, 001h, 003h, 0D4h, 0B6h, 01Dh, 0D4h, 0DDh, 06Bh, 025h, 0F6h, 0C0h, 0CFh, 0E8h, 061h, 0CEh, 0CFh, 045h, 07Eh, 053h, 044h, 07Eh, 0F1h, 0C9h, 041h, 00Dh, 053h, 035h, 023h, 005h, 06Bh, 0C4h, 08Ch, 0B6h, 08Bh, 092h, 023h, 095h, 099h, 0B5h, 0EFh, 080h, 0CAh, 088h, 027h, 079h, 071h, 034h, 0F9h, 009h, 0EAh, 005h, 068h, 063h, 0F3h, 0F4h, 0BCh, 057h, 070h, 08Bh, 0C2h
    db 0FFh, 00Eh, 00Bh, 031h, 0E8h, 001h, 096h, 0B7h, 092h, 09Dh, 03Ch, 084h, 051h, 03Ch, 0ADh, 041h, 0E5h, 0B0h, 0D0h, 011h, 0D0h, 054h, 076h, 089h, 0B9h, 04Bh, 0E4h, 0CFh, 0B8h, 0D6h, 0CFh, 0BBh, 054h, 0D5h, 0F7h, 0A6h, 0B5h, 010h, 02Fh, 0E6h, 05Eh, 0F0h, 01Eh, 067h, 0E6h, 061h, 087h, 0CBh, 09Eh, 00Dh, 08Fh, 059h, 096h, 07Bh, 0DCh
    db 2, 7, 16, 23, 29, 37, 42, 51, 58, 63, 70, 77, 86, 91, 99, 105, 112, 120, 127, 133, 142, 147, 154, 163, 170, 176, 183, 191, 198, 205, 211, 218, 226, 232, 238, 246, 253, 4, 10, 18, 25, 31, 39, 45, 53, 59, 68, 73, 81, 88, 96, 103, 110, 116, 123, 131, 137, 144, 152, 157, 164, 171, 178, 185, 194, 201, 207, 214, 221, 227, 234, 243, 249, 1, 8, 15, 20, 27, 35, 41, 48, 57, 63, 71, 76, 84, 92, 99, 106, 113, 118, 127, 133, 139, 146, 154, 161, 167, 175, 182, 190, 195, 203, 211, 216, 223, 231, 238, 244, 252, 3, 10, 18, 25, 31, 38, 46, 53, 60, 67, 72, 80, 87, 93, 102, 109, 116, 123, 130, 135, 142, 149, 158, 165, 172, 177, 184, 193, 199, 205, 214, 219, 226, 235, 240, 248, 255, 5, 14, 20, 28, 34, 40, 47, 56, 61, 70, 76, 84, 89, 97, 105, 110, 118, 125, 132, 138, 145, 152, 159, 166, 175, 181, 189, 196, 201, 208, 216, 223, 229, 236, 244, 251, 2, 10, 17, 23, 30, 36, 43, 52, 57, 66, 71, 78, 86, 94, 99, 107, 115, 121, 129, 136, 143, 150, 157, 164, 171, 177, 185, 192, 198, 205, 212, 220, 225, 234, 240, 246, 254, 6, 11, 19, 27, 32, 41, 48, 54, 60, 67, 76, 81, 89, 96, 103, 109, 118, 125, 131, 138, 145, 152, 159, 166, 174, 181, 186, 193, 201
    db 2, 9, 14, 23, 30, 35, 44, 50, 58, 63, 71, 79, 86, 91, 98, 107, 112, 119, 126, 133, 141, 148, 155, 163, 168, 177, 183, 189, 197, 204, 211, 217, 226, 233, 239, 246, 254, 4, 11, 17, 24, 32, 40, 47, 52, 59, 67, 75, 81, 87, 95, 101, 110, 116
    times 27 db 0
    db 2, 8, 15, 21, 29, 35, 43, 51, 57, 65, 71, 77, 86, 92, 99, 106, 113, 121, 128, 135, 140, 149, 154, 162, 169, 177, 183, 190, 197, 203, 210, 218, 225, 232, 240, 245, 253, 5, 10, 18, 24, 32, 40, 46, 52, 60, 68, 73, 80, 89, 94, 102, 109, 115, 123, 129, 136, 144, 151, 157, 165, 171, 179, 187, 193, 201, 208, 213, 220, 228, 236, 241, 249, 0, 7, 14, 22, 28, 36, 41, 48, 56, 63, 71, 78, 83, 92, 97, 104, 112, 119, 125, 132, 141, 147, 155, 161, 169, 175, 183, 189, 197, 204, 210, 218, 225, 230, 238, 246
    db 2, 7, 15, 22, 30, 37, 43, 49, 57, 63, 72, 79, 86, 91, 98, 107, 114, 120, 128, 135, 140, 147, 156, 163, 170, 176, 184, 191, 198, 203, 211, 219, 224, 232, 238, 246, 254, 3, 11, 19, 24, 32, 38, 47, 52, 59, 67, 75, 81, 88, 95, 103, 108, 117, 124, 131, 137, 143, 151, 159, 166, 173, 178, 187, 193, 200, 206, 215, 220, 228, 234, 241, 248, 1, 6, 15, 20, 27, 34, 42, 48, 57, 63, 71, 77, 85, 91, 98, 106, 112, 120, 126, 133, 141, 146, 153, 162, 169, 174, 182, 188, 195, 204, 211, 217, 224, 232, 239, 246, 251, 2, 9, 18, 24, 32, 39, 45, 51, 60, 65, 73, 79, 87, 93, 101, 108, 116, 122, 129, 136, 143, 149, 156, 165, 170, 177, 185, 192, 200, 206, 213, 221, 226, 233, 242, 249, 254, 5, 13, 19, 27, 33, 41, 49, 56, 63, 70, 76, 83, 89, 96, 104, 111, 117, 124, 132, 139, 145, 152, 160, 168, 173, 182, 189, 195, 201
    db 099h, 06Dh, 032h, 05Ah, 0FBh, 0DDh, 0CEh, 05Dh, 03Fh, 03Fh, 02Bh, 0E4h, 0EFh, 0D7h, 0C8h, 0FEh, 0B5h, 00Bh, 0A4h, 068h, 0F7h, 0E6h, 042h, 0C0h, 0B7h, 034h, 01Fh, 001h, 091h, 04Ah, 009h, 0CAh, 059h, 0B4h, 0C8h, 002h, 0F0h, 0E8h, 0D0h, 0C0h, 0F4h, 022h, 087h, 020h, 085h, 0E4h, 0E1h, 05Ch, 06Eh, 0CCh, 011h, 0C8h, 0FFh, 053h, 016h, 04Eh, 003h, 04Eh, 04Dh, 0AEh, 09Fh, 089h, 0C6h, 0CFh, 0CCh, 041h, 0EFh, 0ACh, 06Ah, 0C3h, 06Dh, 0A7h, 077h, 09Eh, 032h, 063h, 0B3h, 0DBh, 0FEh, 0CDh, 012h, 01Ch, 0F8h, 00Ah, 0E6h, 062h, 0EAh, 06Ah, 047h, 012h, 080h, 07Ch, 044h, 04Fh, 06Fh, 025h, 0C2h, 032h, 09Bh, 0D6h, 052h, 066h, 01Eh, 0F1h, 08Ch, 071h, 06Bh, 021h, 0B3h, 0AAh, 03Ah, 054h, 012h, 093h, 089h, 09Dh, 030h, 080h, 0AAh, 032h, 0E1h, 08Ah, 0DEh, 003h, 0D7h, 0F7h, 0AEh, 0D0h, 0C6h, 037h, 0A4h, 04Bh, 0F3h, 09Ah, 01Ah, 000h, 06Fh, 04Dh, 072h, 0DCh, 0E6h, 040h, 075h, 043h, 04Ch
    db 'puhkfipjfhmogrwhlok', 0E6h, 'B', 'vbvgidvsta jsd', 0
    db 'tdsmbifa', 0E6h, 'B', 'jgrnklwnwvvfejnosupvmljcvetbj', 0
    db 'nhabvpudreb pj', 0E6h, 'a', 'putj', 0
    db 0, 7, 15, 21, 29, 37, 44, 49, 56, 63, 72, 79, 86, 93, 100, 105, 112, 120, 128, 133, 141, 147, 154, 162, 168, 176, 182, 191, 196, 203, 212, 217, 225, 232, 240, 245, 252, 3, 11, 18, 25, 32, 39, 45, 54, 60, 66, 75, 82, 88, 96, 102, 110, 116, 123, 130, 136, 143, 151, 158, 165, 172, 180, 186, 194, 199, 206, 213, 221, 228, 236, 243, 249, 1, 7, 13, 21, 28, 36, 42, 48, 56, 64, 71, 77, 83, 92, 97, 106, 113, 118, 127, 133, 139, 147, 153, 161, 168, 174, 183, 188, 196, 203, 211, 217, 224, 232, 238, 245, 253, 4, 9, 17, 23, 32, 37, 44, 51, 59, 67, 72, 81, 87, 94, 101, 107, 116, 123, 129, 136, 144, 150, 158, 165, 171, 179, 185, 191, 199, 206, 214, 220, 228, 233, 240, 247, 254, 6, 14, 19, 27, 34, 40, 48, 56, 62, 68, 75, 83, 90, 96, 103, 112, 119, 125, 131, 139, 146, 152, 159
    db 1, 9, 14, 23, 30, 36, 44, 50, 57, 63, 72, 79, 85, 93, 100, 107, 113, 121, 128, 134, 140, 147, 154, 163, 170, 177, 183, 190, 196, 204, 210, 219, 224, 233, 240, 245, 254, 4, 10, 19, 24, 31, 40, 46, 52, 59, 66, 73, 82, 87, 94, 101, 109, 115, 123, 130, 137, 144, 151, 159, 164, 171, 178, 185, 193, 201, 207, 214, 221, 229, 236, 242, 248, 0, 7, 13, 20, 27, 35, 42, 49, 55, 62, 71, 78, 85, 91, 97, 105, 112, 119, 125, 134, 140, 146, 154, 162, 167, 176, 181, 188, 196, 202, 211, 217, 223, 232, 238, 246, 252, 4, 11, 17, 23, 32, 38, 46, 51, 58, 65, 73, 81, 86, 94, 102, 109, 116, 122, 130, 137, 142, 151, 158, 163, 172, 177, 185, 192, 200, 205, 212, 221, 228, 233, 241, 249, 255, 5, 12, 20, 27, 33, 40, 48, 54, 61, 69, 76, 83, 90, 96, 103, 110, 119, 124, 133, 138, 145, 152, 159, 167, 175, 180, 188, 194, 202, 210, 217, 223, 229, 238, 243, 250, 3, 9, 15, 24, 29, 37, 45, 51, 58, 66, 73, 79, 85, 93, 99, 106, 114, 121, 129, 135, 142, 149, 156, 162, 169, 177, 184, 191, 199, 204, 211, 220, 227, 233, 241
    times 123 db 0
    db 'oobrdfiollvohebtliur', 0E6h, 'B', 'enara', 0
    db 2, 8, 15, 22, 29, 36, 44, 50, 58, 65, 72, 79, 85, 93, 99, 106, 112, 120, 126, 133, 141, 148, 155, 163, 169, 175, 183, 189, 198, 203, 212, 217, 226, 232, 240, 247, 254, 3, 12, 19, 26, 33, 40, 46, 54, 60, 68, 74, 81, 87, 94, 101, 109, 115, 124, 130, 138, 143, 151, 158, 165, 171, 178, 187, 192, 199, 208, 213, 220, 228, 236, 243, 249, 1, 8, 14, 20, 28, 35, 41, 49, 57, 64, 69, 78, 84, 91, 99, 105, 112, 120, 127, 132, 139, 147, 155, 160, 168, 175, 181, 190, 195, 203, 209, 217, 223, 232, 238, 245, 253, 3, 11, 17, 24, 31, 38, 46, 51, 60, 66, 72, 79, 88, 95, 101, 107, 116, 121, 128, 136, 142, 149, 157, 165, 171, 179, 184, 193, 198, 206, 212, 220, 227, 234, 240, 247, 0, 5, 12, 21, 27, 35, 40, 47, 55, 62, 70, 77, 83, 89, 98, 104, 112, 119, 126, 133, 139, 146, 152, 159, 166, 174, 180, 187, 196, 202, 209, 216, 222, 229, 238, 245, 252, 2, 9, 15, 23, 29, 36, 45, 52, 59, 66, 71, 80, 87, 93, 99, 106, 115, 120, 127, 134, 143, 148, 156, 162, 169, 178, 183, 191, 198, 206, 212, 218, 225, 232, 240, 246, 254, 5, 13, 19, 26, 33, 39, 46, 54
    dw 63542, 1848, 61E6h, 47102, 36729, 3216, 15854, 60689, 41605, 7199, 63905, 26917, 21620, 65020, 17501, 35311, 55958
    db 059h, 0A2h, 0A6h, 020h, 03Fh, 06Ch, 006h, 057h, 014h, 0C4h, 033h, 090h, 091h, 0D6h, 031h, 08Fh, 046h, 094h, 087h, 009h, 081h, 003h, 0ABh, 0FBh, 011h, 013h, 0D4h, 046h, 012h, 06Bh, 03Dh, 01Dh, 0CCh, 0C3h, 038h, 0E4h, 013h, 065h, 0E6h, 042h, 00Fh, 068h, 000h, 0FCh, 024h, 035h, 03Eh, 08Bh, 0B4h, 009h, 0D3h, 0D2h, 0B4h, 0F7h, 0DDh, 09Ah, 07Bh, 0D9h, 0BFh, 0E4h, 02Fh, 07Ch, 08Ch, 044h, 0FAh, 043h, 092h, 089h, 038h, 0FFh, 097h, 080h, 077h, 062h, 078h, 024h, 0D6h, 033h, 013h, 0E1h, 009h, 063h, 0D7h, 08Ah, 01Fh, 03Dh, 038h, 099h, 025h, 072h, 021h, 0D1h, 003h, 03Fh, 01Ah, 0BBh, 082h, 0F9h, 08Dh, 07Ch, 085h, 0A2h, 0EDh, 0A2h, 084h, 092h, 094h, 04Ch, 0BFh, 066h, 035h, 0ABh, 0A6h, 042h, 02Ah, 096h, 0DCh, 018h, 0A0h, 0ACh, 0C7h, 051h, 050h, 062h, 033h, 02Ch, 038h, 004h, 08Bh, 09Eh, 017h, 073h, 013h, 034h, 007h, 048h, 014h, 069h, 033h, 036h, 0FFh, 063h, 093h, 0CCh, 03Fh, 0E4h, 0E1h, 0A7h, 099h
    db 'o jwlk', 0E6h, 'a', 'vgbmhk', 0
    db 1, 7, 16, 21, 28, 35, 44, 51, 58, 65, 70, 79, 85, 92, 100, 106, 112, 121, 126, 134, 141, 148, 156, 162, 170, 175, 182, 189, 197, 204, 210, 218, 225, 233, 240, 247, 254, 4, 11, 19, 26, 33, 38, 46, 53, 59, 67, 75, 80, 87, 94, 103, 108, 116, 123, 131, 138, 143, 152, 158, 165, 173, 179, 186, 194, 201, 208, 214, 221, 229, 235, 241, 250, 0, 7, 14, 20, 27, 35, 42, 49, 57, 64, 70, 76, 85, 91, 98, 105, 112, 118, 126, 134, 140, 147, 154, 161, 167, 176, 183, 190, 197, 204, 211, 217, 224, 231, 239, 245, 251, 4, 9, 18, 24, 31, 37, 45, 52, 60, 65, 72, 79, 87, 94, 101, 108, 115, 123, 130, 136, 144, 151, 157, 164, 170, 178, 184, 193, 199, 207, 213, 221, 227, 235, 240, 247, 255, 5, 13, 19, 26, 35, 42, 48, 55, 63, 70, 76, 82, 90, 97, 104, 111, 118, 125, 131, 138, 145, 154, 159, 168, 173, 181, 187, 195, 203, 208, 216, 223, 230, 238, 244, 250, 2, 9, 16, 24, 30, 38, 44, 50, 57, 66
    db 2, 7, 16, 23, 29, 36, 44, 49, 57, 63, 70, 77, 86, 92, 98, 107, 113, 120, 126, 135, 142, 148, 156, 162, 170, 177, 183, 191, 196, 204, 210, 219, 226, 231, 238, 247, 253, 5, 12, 19, 26, 31, 38, 46, 54, 59, 67, 74, 81, 87, 96, 103, 108, 115, 123, 130, 137, 143, 152, 159, 164, 173, 179, 186, 192, 200, 207, 215, 220, 228, 235, 241, 248, 255, 8, 15, 21, 28, 34, 43, 50, 55, 63, 70, 78, 84, 91, 97, 105, 112, 120, 127, 134, 139, 147, 153, 161
    times 264 db 0
    db 'gfpuvemisjmovjgspmvsdermokdvoefhsvp', 0E6h, 'a', 'amb', 0
    times 101 db 0
    db 0, 9, 15, 21, 29, 36, 42, 51, 56, 64, 71, 79, 86, 92, 100, 106, 112, 120, 126, 135, 140, 149, 156, 161, 168, 176, 182, 190, 197, 205, 212, 218, 226, 232, 239, 245, 252, 4, 12, 18, 24, 31, 39, 47, 54, 59, 67, 73, 81, 88, 95, 103, 109, 117, 123, 131, 137, 145, 150, 158, 164, 171, 179, 187, 192, 200, 207, 213, 221, 228, 235, 242, 250, 0, 7, 13, 22, 27, 36, 43, 50, 55, 63, 69, 77, 84, 90, 99, 104, 112, 120, 127, 132, 139, 146, 154, 162, 169, 174, 182, 189, 197, 202, 209, 216, 225, 231, 237, 245, 252, 3, 10, 17, 24, 32, 38, 45, 53, 58, 66, 74, 81, 87, 93, 100, 107, 116, 123, 129, 136, 144, 149, 157
    db 'hakvukjvthtfgru jn', 0E6h, 'B', 'nrwoa', 0
    times 186 db 0
    db 2, 7, 14, 21, 30, 37, 42, 49, 58, 65, 70, 77, 86, 91, 99, 107, 113, 119, 128, 133, 142, 149, 154, 161, 169, 175, 184, 190, 196, 205, 211, 217, 224, 233, 238, 245, 253, 4, 12, 17, 25, 31, 38, 46, 53, 59, 66, 75, 81, 89, 94, 101, 110, 115, 124, 131, 137, 144, 152, 157, 164, 172, 180, 186, 193, 200, 207, 213, 222, 228, 236, 243, 249, 255, 6, 14, 22, 27, 36, 42, 49, 55, 64, 69, 77, 85, 90, 97, 105, 113, 120, 127, 133, 141, 146, 155, 160, 168, 176, 182, 189, 196, 202, 210, 218, 223, 231, 237, 245, 251, 4, 9, 16, 25, 31, 39, 44, 51, 58, 67, 73, 80, 88, 95, 100, 107, 114, 122, 129, 135, 143, 151, 158, 163, 172, 177, 185, 191, 199, 205, 212, 220, 227, 233, 241, 249, 255, 5, 14, 20, 28, 35, 41, 49, 54, 63, 68, 76, 84, 91, 96, 103, 111, 119, 125, 133, 140, 146, 153, 161, 168, 173, 181, 188, 195, 202, 209, 216, 222, 230, 236
    times 187 db 0
    dw 39598, 51523, 41895, 62804, 22440, 12937, 35442, 63257, 62896, 40515, 30250, 42E6h, 65103, 62042, 17923, 227, 57547, 29357, 16907, 57641, 46632
    dw 50926, 52873, 6244, 23517, 50339, 42582, 58142, 60956, 6606, 31245, 1442, 63107, 54148, 55509, 11433, 32423, 48588, 49714, 57024, 61330, 29455, 42E6h, 65126, 33826, 19682
    times 122 db 0
    db 000h, 0B3h, 0E7h, 0F8h, 0A3h, 0A4h, 069h, 0BBh, 0BBh, 030h, 09Eh, 0F3h, 0D3h, 094h, 0A6h, 056h, 0C8h, 0A3h, 04Bh, 030h, 029h, 048h, 0F5h, 010h, 017h, 0EAh, 0BFh, 052h, 00Dh, 0B7h, 04Ah, 08Dh, 0F9h, 03Ah, 015h, 05Ch, 017h, 017h, 09Eh, 027h, 0B0h, 051h, 0A2h, 056h, 0EFh, 05Eh, 0C4h, 05Eh, 0DCh, 0A9h, 0F3h, 002h, 0C1h, 0C9h, 090h, 027h, 0F0h, 07Ch, 0CCh, 0B3h, 09Fh, 03Eh, 0E6h, 061h, 04Eh
    db 2, 8, 15, 23, 29, 36, 44, 50, 57, 65, 71, 78, 85, 92, 99, 106, 113, 120, 126, 134, 141, 148, 156, 162, 170, 175, 183, 190, 197, 203, 211, 217, 225, 232, 239, 247, 253, 3, 12, 19, 26, 32, 39, 47, 52, 60, 68, 74, 80, 89, 96, 101, 108, 116, 124, 131, 136, 145, 152, 157, 166, 171, 179, 185, 192, 199, 208, 214, 220, 229, 236, 241, 249, 1, 8, 13, 22, 28, 36, 41, 49, 55, 64, 69, 76, 83, 92, 99, 106, 113, 119, 127, 132, 139, 148, 154, 161, 167, 175, 181, 190, 195, 204, 209, 217, 223, 231, 237, 246, 252, 2, 11, 17, 25, 32, 38, 44, 52, 58, 65, 73, 81, 86, 95, 100, 107, 114, 121, 130, 135, 142, 149, 156, 163, 171, 179, 185, 193, 199, 206, 214, 221, 228, 235, 241, 249, 254, 7, 14, 21, 27, 35, 40, 49, 56, 61, 69, 76, 83, 90, 97, 104, 112, 119, 125, 132, 140, 145, 153, 159, 167, 174, 181, 188, 195, 201, 209, 216, 223, 230, 237, 244, 250, 2, 9, 17, 23, 31, 36, 44, 51, 58, 66, 73, 79, 86, 93, 99, 106, 113, 122, 129, 136, 143, 149, 155, 162, 170, 177, 184, 190, 198, 204
    db 07Eh, 068h, 079h, 067h, 087h, 0C6h, 053h, 01Ch, 084h, 07Dh, 079h, 0A5h, 0F8h, 0EDh, 020h, 03Bh, 0FDh, 0BFh, 03Ah, 0CDh, 01Ah, 070h, 067h, 0FCh, 077h, 086h, 08Bh, 0F3h, 081h, 094h, 0E6h, 061h, 0F7h, 0A7h, 0EFh, 08Eh, 07Bh, 0EBh, 079h, 04Bh, 071h, 0E6h, 035h, 0A4h, 069h, 094h, 04Eh, 0C8h, 015h
    times 242 db 0
    dw 46264, 36798, 31856, 19279, 2251, 770, 42E6h, 40946
    dw 4508, 5254, 19222, 34871, 42E6h, 21396, 56386, 20901, 35121, 65074, 44427, 5642
    dw 50385, 61E4h, 31788, 2906, 61854, 17293, 47369, 29954
    db 1, 8, 14, 23, 30, 36, 44, 49, 57, 63, 71, 78, 85, 91, 99, 105, 113, 120, 126, 133, 142, 148, 155, 162, 169, 175, 182, 191, 196, 204, 210, 217, 225, 232, 240, 247, 252, 5, 10, 17, 24, 32, 38, 46, 53, 61, 67, 74, 81, 87, 96, 102, 108, 117, 123, 131, 136, 143, 152, 157, 165, 173, 179, 185, 193, 200, 208, 215, 221, 227, 234, 242, 250, 0, 8, 14, 22, 27, 34, 41, 48, 57, 62, 71, 76, 85, 91, 98, 106, 112, 118, 127, 134, 140, 146, 154, 160, 169, 175, 181, 190, 195, 204, 210, 218, 224, 230, 238, 244, 252, 2, 11, 18, 24, 31, 37, 44, 51, 58, 66, 73, 79, 87, 94, 102, 107, 116, 121, 130, 136, 143, 150, 156, 165, 172, 178, 185, 191, 198, 207, 213, 221, 228, 235, 242, 248, 0, 7, 14, 21, 28, 35, 40, 48, 56, 62, 69, 76, 82
    db 2, 7, 15, 22, 29, 35, 44, 51, 58, 64, 72, 78, 84, 93, 100, 107, 112, 120, 127, 133, 141, 147, 154, 162, 168, 177, 182, 191, 197, 205, 210, 218, 224, 232, 238, 247, 253, 3, 11, 19, 24, 32, 38, 45, 53, 60, 68, 74, 81, 87, 96, 103, 108, 117, 124, 129, 138, 143, 151, 159, 166, 173, 179, 187, 192, 201, 208, 214, 222, 228, 234, 242, 248, 1, 6, 13, 20, 29, 35, 43, 50, 56, 64, 70, 77, 84, 91, 97
    dw 11949, 5863, 5506, 8727, 1592, 28165, 41692, 33396, 37430, 61E4h, 2893, 34962, 64237, 35528
    db 0, 9, 16, 21, 29, 37, 44, 51, 56, 63, 71, 78, 84, 92, 98, 105, 113, 120, 128, 135, 140, 149, 155, 161, 168, 176, 182, 189, 196, 205, 210, 217, 224, 232, 240, 247, 252, 4, 12, 19, 24, 33, 39, 45, 54, 59, 68, 74, 80, 88, 94, 103, 108, 117, 123, 129, 137, 143, 151, 159, 164, 173, 179, 186, 193, 201, 208, 213, 222, 228, 236, 243, 250, 1, 8, 14, 22, 28, 35, 41, 49, 56, 64, 69, 77, 83, 90, 99, 104, 112, 118, 125, 134, 139, 146, 153, 160, 167, 174, 183, 188, 197, 203, 209, 216, 225, 232, 237, 244, 252, 2, 10, 18, 24, 30, 38, 45, 51, 59, 65, 74, 81, 86, 95, 100, 108, 114, 123, 128, 137, 144, 151, 158, 165, 172, 177, 185, 191, 200, 205, 214, 220, 228, 233, 242, 248, 255, 6, 14, 20, 26, 35, 42, 49, 55, 63, 70, 76, 84, 89, 96, 105, 110, 119, 125, 131, 138, 146, 153, 160, 167, 174, 180, 188, 195, 201, 209, 215, 223, 230, 237, 244, 250, 2, 8, 16, 24, 29, 37, 45, 52, 59, 66, 71, 80, 86, 92, 100, 108, 113, 120, 128, 135, 142, 148, 155, 163, 171, 177, 183, 190, 197, 205, 212, 218, 226, 232, 241, 246, 254, 6, 11, 20, 26, 34, 40, 47, 53, 60, 69, 75, 82, 89, 95, 103, 109, 116, 124, 130, 138
    db 2, 8, 14, 22, 28, 35, 42, 49, 57, 64, 72, 77, 84, 91, 98, 107, 113, 119, 126, 133, 141, 149, 156, 163, 170, 176, 183, 189, 197, 204, 210, 217, 224, 232, 238, 245, 253, 5, 11, 19
    db 'dnunnjntplpblcclrof cukui', 0E6h, 'B', 'bdhpuebjojvia', 0
    db 'osimltsr goritncuvslovos njusd ul', 0E6h, 'B', 'iw', 0
    dw 6239, 14349, 54567, 61E4h, 22087, 16508
    dw 40089, 49238, 22119, 51198, 746, 27831, 15681, 10137, 22760, 64452, 5271, 29119, 519, 35882, 9252, 46687, 51646, 27015, 39340, 61E6h, 38942, 50640, 19646, 627, 50082, 48090, 15622, 27252, 35805, 56966, 33487, 36728, 4422, 40634, 37390, 9772, 16293
    dw 34968, 4611, 18768, 47795, 51759, 65015, 61E4h, 53709, 10232, 51448, 64744, 45878, 29566, 14585, 62610, 51531, 34438, 59810
    db 0, 9, 16, 23, 28, 37, 44, 49, 58, 63, 71, 78, 84, 92, 98, 106, 112, 121, 128, 134, 140, 147, 155, 162, 168, 175, 183, 189, 196, 204, 212, 217, 226, 231, 240, 246, 253, 5, 12, 17, 26, 33, 39, 45, 53, 59, 66, 74, 81, 87, 96, 103, 110, 117, 124, 129, 136, 144, 151, 159, 164, 171, 179, 187, 194, 201, 206, 214, 220, 228, 235, 243, 248, 1, 8, 14, 20, 29, 35, 43, 49, 57, 63, 71, 78, 83, 90, 99, 104, 112, 119, 126, 132, 140, 146, 155, 160, 168, 176, 181, 190, 195, 204, 209, 218, 223, 231, 237, 246, 253, 2, 10, 16, 24, 31, 38, 44, 52, 59, 65, 74, 80, 87, 94, 100, 109, 114, 122, 129, 136, 144, 150, 156, 165, 172, 179, 185, 193, 198, 207, 213, 220, 226, 235, 241, 248, 0, 7, 12, 20, 28, 34, 42, 47, 55, 61, 69, 76, 83, 90, 98, 104, 110, 117, 126, 133, 140, 147, 154, 159, 168, 175, 180, 189, 196, 201, 209, 216, 224, 229, 236, 245, 252, 2, 10, 17, 23, 29, 36, 44, 51, 57, 65, 73, 79, 86, 94, 99, 108, 115, 120, 128, 135, 141, 150, 155, 162, 170, 176, 184
    db 2, 8, 14, 21, 28, 37, 42, 51, 57, 64, 70, 77, 86, 91, 100, 107, 113, 119, 126, 133, 140, 149, 155, 163, 168, 175, 183, 190, 197, 205, 211, 219, 224, 231, 240, 247, 253, 5, 11, 17, 26, 31, 39, 45, 52, 59, 66, 75, 82, 89, 96, 101, 110, 117, 124, 131, 136, 145, 150, 157, 164, 172, 178, 186, 193, 201, 206, 213, 222, 228, 236, 241, 249, 255, 8, 15, 20, 28, 35, 43, 48, 55, 64, 70, 78, 83, 92, 97, 105, 112, 118, 127, 132, 139, 147, 153, 162, 167, 175, 182, 190, 197, 204, 211, 217, 225, 230, 239, 244
    dw 36088, 37280, 15497, 28037, 39954, 26833, 60407, 5156, 2834, 6261, 58749, 62087, 48211, 57271, 61E4h, 37577, 16614, 18063, 20585, 36858, 41891, 48108, 5998, 45052, 55800, 64811, 12107, 58182, 52960, 62150, 20803, 16613, 60166, 35321, 50551, 33376, 21949
    times 234 db 0
    times 117 db 0
    times 20 db 0
    db 0E1h, 06Eh, 027h, 072h, 03Ch, 0E6h, 042h, 05Dh, 0ABh, 0A1h, 0F7h, 053h, 05Eh, 0F1h, 000h, 0EDh, 015h, 0D6h, 0BCh, 004h, 01Fh, 0D4h, 0A2h, 059h, 019h, 07Eh, 04Ch, 03Ch, 017h, 08Ch, 0A6h, 0B5h, 025h, 0B9h, 09Dh, 0FCh, 036h, 0E2h, 093h, 0F0h, 018h, 0DFh, 040h, 043h, 054h, 0C7h, 0C0h, 0B1h, 083h, 060h, 080h, 050h, 0E4h, 063h, 04Dh, 048h, 080h, 0A4h, 010h, 01Ah, 07Ah, 024h, 045h, 061h, 00Dh, 022h, 006h, 028h, 027h, 085h, 096h, 089h, 0B7h, 0DAh, 0ECh, 009h, 083h, 0E0h, 002h, 087h, 005h, 033h, 002h, 09Bh, 03Ch, 096h, 0F5h, 07Ah, 08Ah, 055h, 040h, 040h, 071h, 0A9h, 083h, 008h, 0F0h, 056h, 027h, 04Ah, 0FDh, 050h, 057h, 05Ah, 003h, 088h, 02Fh, 020h, 0A3h, 02Dh, 062h, 0B7h, 048h, 0BDh, 076h, 022h, 01Ah, 0ADh
    db 059h, 0D8h, 0B1h, 0AAh, 0E8h, 0CEh, 09Bh, 049h, 041h, 0DDh, 02Dh, 005h, 077h, 05Eh, 0D1h, 0D9h, 0CCh, 0BFh, 047h, 0ECh, 071h, 058h, 069h, 0D0h, 04Dh, 0DCh, 0C5h, 0E4h, 0A5h, 08Eh, 023h, 053h, 0A9h, 069h, 0C3h, 008h, 093h, 0C6h, 0B7h, 084h, 017h, 069h, 0D8h, 055h, 00Dh, 0A0h, 0EAh, 0D2h, 068h, 05Ch, 08Fh, 04Fh, 00Ah, 02Eh, 029h, 011h, 052h, 0EBh, 0E5h, 0F8h, 081h, 013h, 0DAh, 03Dh, 0B4h, 0CBh, 0B2h, 0FBh, 0BEh, 0F0h, 0A5h, 0DCh, 090h, 0FAh, 0BCh, 0E6h, 061h, 006h, 083h, 03Fh, 0CCh, 018h, 09Bh, 046h, 0B6h, 074h, 0D9h, 05Eh, 05Eh, 0FFh, 0ABh, 097h, 057h, 034h, 093h, 0AEh, 021h, 067h, 0FAh, 02Fh, 03Fh, 0D1h, 076h, 0FAh, 05Ch, 0E6h, 003h, 0AFh, 024h, 036h, 0D6h, 0CBh, 045h, 089h, 0A8h, 002h, 07Ch, 088h, 07Ah, 09Ah, 078h, 00Bh, 07Bh, 024h, 0F5h, 079h, 0B7h, 0E4h, 025h, 0D3h, 010h, 0BAh, 082h, 090h, 0FFh, 0E3h, 05Ah, 095h, 026h, 0BEh, 04Bh, 09Ch, 05Ah, 0DBh, 09Dh, 0EEh
    db 0, 9, 14, 22, 28, 37, 43, 51, 56, 63, 71, 77, 86, 92, 98, 105, 112, 120, 127, 134, 140, 148, 155, 163, 169, 177, 184, 191, 197, 205, 210, 217, 224, 232, 238, 245, 254, 4, 11, 19, 24, 31, 39, 47, 53, 60, 66, 74, 82, 89, 95, 102, 110, 116, 122, 129, 136, 144, 152, 159, 165, 171, 179, 186, 194, 199, 208, 214, 221, 229, 235, 243, 248, 1, 7, 13, 21, 29, 35, 41, 49, 55, 64, 71, 77, 85, 92, 99, 104, 111, 119, 126, 132, 139, 146, 155, 161, 167, 176, 182, 190, 196, 203, 210, 218, 225, 232, 238, 245, 251, 2, 10, 16, 23, 31, 38, 46, 51, 60, 66, 73, 81, 87, 93, 101, 107, 115, 121, 130, 135, 142, 151, 158, 163, 171, 179, 185, 193, 200, 205, 213, 221, 227, 235, 242, 247, 254, 5, 14, 20, 27, 35, 40
    dw 61161, 10418, 26540, 61E4h, 2589, 2494, 38824, 2409, 23114, 47169, 63743, 10293, 6122, 60413, 56336, 35697, 11825, 6336, 56702, 35994, 35372, 1211, 337, 25204, 18929, 5209
    db ' lksdtmmmd', 0E4h, 'a', 'tshggdg fwfhklewh', 0
    db 2, 9, 14, 21, 30, 36, 43, 51, 56, 64, 72, 77, 86, 91, 98, 107, 113, 121, 128, 135, 142, 149, 156, 161, 169, 176, 184, 189, 197, 204, 210, 219, 224, 232, 240, 246, 254, 3, 11, 19, 26, 32, 38, 46, 52, 60, 66, 73, 81, 89, 94, 102, 110, 115, 124, 131, 137, 144, 152, 158, 164, 172, 178, 187, 193, 201, 208, 214, 221, 229, 235, 241, 249, 1, 8, 15, 22, 27, 35, 43, 50, 55, 64, 70, 78, 83, 90, 99, 104, 113, 119, 126, 133, 141, 146, 153, 161, 169, 174, 182, 188, 197, 203, 210, 216, 225, 231, 239, 245, 252, 2, 10, 18, 24, 32, 39, 44, 53, 58, 67, 72, 79, 88, 94, 102, 107, 115, 123, 129, 137, 143, 149, 158, 164, 171, 177, 184, 193, 199, 205, 212, 221, 228, 235, 241, 249, 255, 6, 12, 19, 27, 33, 40, 47, 55, 62, 70, 76, 83, 89, 97, 105, 110, 117, 126, 131, 140, 145, 153, 160, 168, 175, 180, 188, 194, 201, 209, 215, 222, 230, 236, 243, 251, 3, 10, 15, 23, 30, 36, 44, 52, 57, 66, 71, 78, 85, 93, 101, 106, 113, 121, 129, 135, 143, 148, 156, 163, 171, 176, 183, 191, 199, 206, 212, 218, 226, 234, 241, 248, 254, 5, 11, 18, 26, 34, 39, 47, 53, 62, 67, 74, 83, 90, 97, 103, 111, 118, 125, 130, 139, 145, 151, 158, 165, 173
    db 'aw', 0E6h, 'B', 'jsosghaneoioveterou', 0
    times 131 db 0
    db 'ge  ptiwftv', 0E6h, 'a', 'd wlvflicm vm', 0
    times 251 db 0
    dw 56524, 14197, 49117, 61163, 58221, 42E6h, 15119, 20326, 5804, 11059
    dw 18030, 17417, 22354, 16487, 61E4h, 34418, 9141, 10762
    db 1, 7, 15, 23, 28, 36, 44, 50, 58, 64, 70, 79, 84, 92, 99, 105, 114, 120, 126, 134, 141, 147, 154, 163, 170, 175, 184, 191, 198, 204, 212, 217, 226, 233, 238, 245, 254, 3, 10, 17, 24, 32, 38, 45, 53, 60, 68, 74, 81, 89, 95, 103, 108, 117, 122, 129, 136, 145, 150, 159, 165, 171, 180, 187, 192, 201, 207, 214, 220, 228, 236, 243, 249, 0, 8, 14, 20, 27, 35, 41, 50, 55, 64, 70, 78, 84, 90, 97, 104, 111, 119, 125, 134, 140, 147, 154, 162, 169, 174, 183, 189, 195, 202, 210, 217, 223, 231, 239, 245, 251, 3, 11, 18, 24, 30, 37, 44, 51, 60, 67, 74, 81, 88, 95, 101, 107, 116, 121, 128, 135, 142, 149, 156, 165, 171, 179, 184, 193, 200, 207, 214, 221, 228, 235, 240, 248, 255, 5, 14, 21, 27, 33, 40, 49, 55, 62, 70, 76, 83, 91, 97, 103, 111, 118, 126, 133, 138, 147, 152, 159, 166, 175, 181, 188, 194, 201, 208, 215, 224, 230, 237, 243, 250, 3, 9, 17, 23, 30, 38, 43, 50, 57, 64, 71, 80, 85, 92, 99, 108, 115, 121, 129, 134, 142, 148, 155, 162, 170, 177, 184, 190, 199, 204, 211, 219, 226, 233, 241, 247, 255, 5, 11, 18, 25, 34
    db 0, 7, 16, 22, 28, 36, 44, 50, 58, 65, 70, 78, 84, 93, 98, 105, 113, 120, 128, 133, 141, 149, 155, 161, 169, 177, 184, 189, 196, 203, 212, 217, 225, 231, 240, 247, 253, 4, 11, 18, 25, 31, 38, 47, 52, 61, 67, 75, 82, 88, 95, 102, 108, 117, 123, 131, 136, 143, 150, 158, 164, 173, 180, 187, 193, 200, 208, 213, 220, 228, 234, 243, 248, 1, 8, 15, 21, 27, 36, 42, 50, 55, 63, 70, 77, 84, 90, 99, 105, 113, 120, 126, 132, 139, 146, 155, 162, 167, 175, 183, 188, 197, 203, 210, 218, 224, 231, 239, 245, 251, 2, 10, 18, 23, 31, 37, 45, 51, 59, 65, 72, 80, 88, 93, 100, 108, 116, 122
    db 097h, 0B0h, 051h, 074h, 0EAh, 09Ch, 070h, 0F1h, 0FBh, 0BEh, 0D4h, 00Dh, 0AAh, 06Ah, 074h, 070h, 013h, 01Ah, 0E7h, 00Ch, 050h, 064h, 036h, 0EBh, 0AAh, 09Fh, 0B3h, 043h, 098h, 048h, 02Eh, 0CCh, 040h, 01Fh, 048h, 084h, 0F7h, 08Ch, 063h, 026h, 08Dh, 03Bh, 033h, 025h, 0DDh, 059h, 0F1h, 092h, 0C0h, 06Eh, 015h, 0E6h, 042h, 03Ah, 028h, 09Dh, 073h, 087h, 028h, 0B2h, 055h, 0F8h, 04Bh, 09Bh, 0B0h, 063h, 0EBh
    db 2, 9, 14, 22, 30, 36, 42, 49, 56, 65, 70, 78, 85, 91, 99, 107, 114, 120, 126, 134, 141, 147, 156, 162, 170, 175, 183, 191, 196, 204, 211, 219, 224, 231, 238, 247, 253, 3, 11, 19, 25, 32, 39, 45, 54, 59, 66, 73, 81, 88, 95, 102, 109, 115, 122, 131, 138, 143, 151, 159, 164, 173, 180, 187, 193, 200, 206, 214, 221, 227, 235, 243, 249, 0, 7, 13, 20, 29, 36, 41, 50, 57, 64, 69, 77, 84, 90, 99, 105, 111, 119, 127, 134, 140, 146, 155, 162, 169, 175, 182, 188, 195, 202, 211, 217, 224, 231, 238, 244, 251, 2, 11, 16, 24, 32, 37, 46, 51, 60, 65, 73, 80, 88, 94, 100, 109, 116, 121, 128, 137, 144, 151, 158, 163, 170, 177, 184, 192, 198, 206, 212, 219, 228, 235, 241, 247, 255, 6, 12, 19, 27, 34, 41, 48, 54, 61, 70, 77, 82, 90, 96, 104, 111, 117, 125, 132
    db 0, 7, 16, 21, 28, 37, 42, 50, 57, 63, 71, 78, 86, 91, 98, 106, 114, 120, 126, 133, 141, 148, 154, 162, 169, 177, 184, 189, 198, 204, 211, 218, 225, 233, 240, 245, 253
    times 264 db 0
    dw 56149, 25626, 15108, 33020, 1737, 34232, 13080, 27856, 60984, 33889, 1569, 42229, 42E6h, 5220, 57101, 13068, 31292, 4745, 17313, 23105, 14896, 21374, 30248, 32580, 16342, 48637, 63075, 16341, 5300, 40786, 24763, 55148, 61833, 20631, 27592, 64526, 37626, 28355
    times 20 db 0
    times 245 db 0
    db 'u', 0E6h, 'B', 'ifacfok orbbvofd', 0
    db 'bonacklpnwo', 0E6h, 'B', ' lkoaonmphfuvtijv roeedonf', 0
    dw 32467, 1482, 40423, 61E6h, 28176, 12126, 20572, 38388, 30420
    db 'wccifhnwejtchwdvvjbwpjdcldf', 0E6h, 'B', 'nck', 0
    times 291 db 0
    times 217 db 0
    times 104 db 0
    times 173 db 0
    db 0BFh, 0E6h, 061h, 01Fh, 07Ch, 050h, 061h, 0F9h, 04Fh, 0A3h, 0DCh, 08Dh, 067h, 0E9h, 0B3h, 0A2h, 0F2h, 095h, 009h, 0B6h, 045h, 0FCh, 0A7h, 0C3h, 096h, 077h, 0F9h, 04Dh, 0ABh
    db 028h, 0D5h, 02Ah, 043h, 05Eh, 036h, 0E4h, 061h, 0EEh, 0ACh, 08Eh, 090h, 09Fh, 062h, 03Dh, 08Bh, 0A3h, 060h, 006h, 089h, 008h, 0D2h, 0AAh, 06Eh, 0DDh, 085h, 0E9h, 09Ah, 072h, 09Bh, 035h, 0A5h, 0BAh, 050h, 053h, 08Fh, 0B8h, 003h, 0CFh, 0EDh, 0C0h, 097h, 03Ah, 031h, 07Eh, 0A4h, 0DFh, 0D0h, 0D8h, 081h, 0FAh, 04Bh, 0C5h, 0B4h, 02Fh, 053h, 05Fh, 0F3h, 05Eh, 08Ah, 07Fh, 0F6h, 013h, 063h, 06Fh, 086h, 04Ch, 031h, 019h, 000h, 02Dh, 076h, 0D3h, 087h, 0F1h, 077h, 01Fh, 046h, 0EDh, 094h, 0E7h, 045h, 0D2h, 0C2h, 05Bh, 004h, 098h, 019h, 089h, 071h, 059h, 01Ah, 0FCh, 054h, 043h, 04Ah, 0E4h, 0E0h, 031h, 00Eh, 015h, 093h, 0EDh, 09Dh, 043h, 0EEh, 0D3h, 0E4h, 0BDh, 04Ch, 015h, 000h, 0E0h, 034h, 005h, 09Eh, 0A4h, 00Ah, 0F9h, 023h, 04Ch, 0F5h, 029h, 095h, 02Dh, 0F0h, 04Dh, 06Eh, 0A2h, 026h, 0FCh, 06Ah, 0DDh, 0C4h, 076h, 0F8h, 07Ah, 032h, 036h, 033h, 09Dh, 097h, 093h, 037h, 010h, 0C2h, 022h, 02Ah, 033h, 0FAh, 083h, 076h, 0B6h, 034h, 04Bh, 006h, 0F9h, 032h, 085h, 0A7h, 042h, 057h, 0DEh, 024h, 05Fh, 0A7h, 013h, 00Eh
    db 'iwecrdpplu ', 0E6h, 'a', 'pnjsbnb odbnp', 0
    db 1, 8, 16, 21, 29, 36, 44, 51, 56, 63, 71, 78, 84, 91, 100, 106, 114, 120, 127, 135, 140, 147, 156, 163, 169, 177, 182, 190, 198, 205, 212, 218, 225, 231, 238, 246, 254, 4, 12, 17, 24, 32, 39, 47, 53, 61, 66, 73, 80, 87, 94, 101, 108, 115, 124, 129, 138, 145, 152, 157, 166, 172, 180, 185, 194, 199, 207, 214, 221, 227, 236, 241, 248, 0, 8, 13, 22, 28, 35, 43, 50, 57, 62, 70, 77, 83, 91, 97, 105, 113, 118, 125, 132, 141, 147, 154, 162, 167, 174, 181, 190, 196, 204, 209, 218, 224, 232, 237, 245, 252, 3, 11, 17, 24, 32, 38, 46, 52, 59, 67, 73, 81, 86, 94, 101, 109, 114, 122, 129, 135, 144, 149, 156, 163, 172, 177, 185, 193, 198, 207, 212, 219, 228, 235, 242, 247, 0, 5, 13, 21, 28, 35, 40, 47, 56, 62, 69, 77, 82, 91, 97, 105, 112, 117, 124, 133, 140, 146, 152, 159, 168, 174, 180, 188, 195, 203, 210, 217, 223, 229, 238, 245, 251, 3, 9, 15, 23, 31, 38, 44, 52, 59, 64, 71, 79, 86, 92, 99, 107, 113, 121, 128, 136, 141, 148, 155, 163, 171, 178, 183, 192, 198, 205, 213, 220, 226, 232, 240, 247, 253, 5, 12, 18, 27, 34, 39, 48, 53, 60, 69, 76, 83, 88, 97, 104, 110, 117, 123, 132, 138, 145, 151, 158, 166, 172, 181, 186, 194, 202, 207, 214, 222, 230, 237
    db 'egrukrrsahvefnveobtsuk', 0E6h, 'B', 'atwjl s', 0
    db 0, 9, 15, 23, 30, 35, 42, 50, 56, 63, 72, 78, 84, 92, 98, 106, 112, 121, 128, 135, 142, 147, 154, 162, 170, 176, 183, 190, 197, 204, 211, 217, 226, 231, 238, 245, 253, 5, 10, 18, 26, 31, 38, 46, 54, 60, 68, 73, 81, 87, 96, 103, 108, 116, 124, 130, 138, 145, 152, 159, 166
    db 'jnftkff', 0E6h, 'a', 'wvdl dsflplc cho', 0
    dw 25825, 42E6h, 9812, 45246
    db 'nrbbilbdnjhvdrna', 0E4h, 'a', 'oikvj vgmi', 0
    times 195 db 0
    db 'vgbsncjtnmm', 0E6h, 'a', 'vwokjijtsaffk hn', 0
    db 09Fh, 0F1h, 035h, 092h, 086h, 0F5h, 091h, 0FDh, 0DEh, 0B6h, 0B1h, 0F2h, 0D8h, 0AEh, 09Fh, 008h, 0E6h, 061h, 092h, 0DEh, 0F0h, 097h, 02Eh, 060h, 0B4h, 09Dh, 015h, 04Ch, 043h, 0FBh, 052h, 0E3h, 055h, 04Eh, 00Ch, 066h, 0D0h, 0BDh, 006h, 089h, 052h, 0C1h, 07Ah, 07Fh, 013h
    db 'ntospjvms', 0E4h, 'a', 'ghtcihmosrsdnklar', 0
    db 'gedjovvhwe cm', 0E6h, 'B', ' gpoiluvtsanlljwgtrfclrn', 0
    db 'vmn ffladhvwo', 0E4h, 'a', 'flenf ngwst cfwflaw', 0
    db 'ohrsddeuuollriickhs af', 0E6h, 'a', 'vwgktvpatka', 0
    times 219 db 0
    db 009h, 0FDh, 098h, 051h, 02Ch, 0ADh, 04Ah, 0C4h, 016h, 0F1h, 09Eh, 02Bh, 008h, 07Dh, 08Ch, 0A6h, 043h, 0E7h, 063h, 09Bh, 020h, 006h, 0C2h, 056h, 03Bh, 013h, 005h, 08Ch, 012h, 039h, 0C9h, 000h, 0F5h, 061h, 0D7h, 020h, 054h, 0E8h, 013h, 055h, 0C6h, 04Dh, 011h, 066h, 056h, 066h, 001h, 0B0h, 0A4h, 066h, 091h, 09Eh, 05Fh, 0B2h, 0CBh, 086h, 0A8h, 096h, 0F6h, 003h, 034h, 0D5h, 068h, 0FEh, 031h, 0ABh, 0B3h, 0B4h, 08Ch, 073h, 032h, 0BEh, 05Bh, 0E9h, 04Bh, 0A5h, 077h, 0A1h, 00Dh, 0B8h, 0CCh, 01Fh, 01Bh, 060h, 0A9h, 045h, 0F1h, 0C9h, 045h, 0B3h, 06Ah, 04Fh, 0CDh, 086h, 011h, 023h, 03Ah, 080h, 038h, 0DBh, 08Eh, 09Dh, 083h, 070h, 013h, 0C5h, 07Eh, 09Bh, 0BAh, 0BCh, 0E6h, 042h, 0F6h, 0B9h, 00Fh, 0F3h, 0F6h, 0CAh, 0E2h, 06Dh, 083h, 09Fh, 05Eh, 0C4h, 0E1h, 06Dh, 013h, 0EEh, 025h, 0E1h, 0E4h, 087h, 007h, 02Dh, 08Ch, 0BCh, 0FDh, 059h, 085h, 055h, 034h, 03Eh, 0BCh, 086h, 06Bh, 07Dh, 04Ch, 029h, 0B6h, 01Fh, 0C6h, 007h, 09Eh, 0B1h, 04Eh, 05Ah, 011h, 072h, 039h, 083h
    dw 55096, 40196, 22929, 52210, 13500, 24992, 27797, 13345, 56956, 58957, 60685, 6208, 59444, 21177, 28934, 30755, 39951, 28705, 18222, 42E6h, 22254, 20223, 47399, 13112, 61311, 30287, 44007, 60690
    db 1, 8, 14, 23, 28, 36, 42, 50, 57, 65, 70, 78, 84, 93, 99, 107, 112, 119, 128, 134, 142, 149, 156, 162, 169, 177, 184, 189, 198, 205, 211, 219, 225, 233, 240, 246, 254, 4, 11, 18, 25, 32, 39, 47, 54, 60, 67, 73, 82, 89, 96, 101, 108, 115, 124, 131, 136, 144, 152, 157, 165, 173, 179, 186, 192, 200, 207, 215, 220, 228, 235, 241, 250, 0, 8, 14, 22, 29, 36, 42, 49, 55, 62, 70, 77, 84, 92, 98, 106, 112, 120, 127
    dw 55628, 61E4h, 58147, 8691, 13290, 64510, 9786, 16219, 50305, 33966
    times 156 db 0
    db 'omnthisvbt k', 0E6h, 'B', 'keh', 0
    db 1, 7, 16, 22, 29, 36, 44, 50, 58, 63, 72, 79, 86, 91, 99, 105, 112, 120, 126, 134, 141, 148, 154, 162, 170, 177, 183, 190, 198, 205, 212, 217, 225, 233, 239, 247, 254, 3, 10, 19, 26, 32, 38, 45, 54, 61, 68, 74, 80, 88, 96, 102, 108, 115, 124, 130, 136, 144, 151, 158, 165, 172, 179, 186, 192, 200, 207, 213, 221, 228, 236, 242, 249, 255, 7, 14, 22, 29, 35
    times 100 db 0
    times 231 db 0
    db 'afkwetjpah', 0E4h, 'a', 'bajrbspgvanjcm', 0
    dw 58850, 63207, 16701, 30645, 37681, 23831, 45913, 21415, 25148, 61E4h, 53506, 17430, 28805, 28420, 35851, 64663, 37849, 22750, 42403, 18972, 24736, 41295, 3572, 19917, 12772
    db 0F3h, 052h, 00Bh, 05Bh, 086h, 0C6h, 074h, 068h, 039h, 0D0h, 04Ah, 0BDh, 0E6h, 042h, 0D2h, 0E9h, 013h, 031h, 00Ah, 0BFh, 086h, 0B8h, 08Dh, 0DAh, 0F0h, 0BAh
    dw 18470, 49372, 37999, 3776, 210, 35856, 6403, 42E6h, 36229, 33482, 5565, 22156, 29172, 28761, 29603, 38610, 24039, 53780, 17554, 53878, 59165, 9384, 22604, 31185, 47005, 26515, 42444, 15642, 12836
    db 079h, 025h, 056h, 049h, 0E9h, 0A4h, 0C8h, 027h, 05Bh, 03Fh, 016h, 07Fh, 0BEh, 087h, 0C1h, 09Ch, 062h, 0E8h, 0C3h, 0EEh, 070h, 0B7h, 03Ch, 04Dh, 066h, 085h, 017h, 005h, 028h, 010h, 015h, 0F2h, 01Ch, 080h, 006h, 054h, 0CBh, 07Bh, 0BCh, 0E8h, 0FFh, 0EAh, 07Fh, 099h, 0F3h, 04Dh, 034h, 020h, 0D8h, 0C7h, 005h, 085h, 04Dh, 0F7h, 0CDh, 065h, 078h, 032h, 069h, 0FAh, 0D8h, 0B6h, 0A9h, 011h, 0E9h, 051h, 063h, 097h, 071h, 072h, 026h, 0DDh, 056h, 0E8h, 0B0h, 012h, 052h, 068h, 0D8h, 069h, 06Eh, 0FFh, 0FCh, 0E4h, 040h, 0EDh, 050h, 0A1h, 0B9h, 0E6h, 061h, 019h, 09Ch, 0CEh, 0A1h, 0AAh, 0E5h, 087h, 03Eh, 0F0h, 00Dh, 0CBh, 0C6h, 05Dh, 0E7h
    db 'uohjawhkmluwejdgktrn', 0E6h, 'B', 'ngm', 0
    db 06Bh, 0B1h, 0FDh, 089h, 0CEh, 0D6h, 026h, 025h, 097h, 0BBh, 095h, 02Bh, 045h, 04Eh, 0D6h, 0CAh, 07Dh, 061h, 043h, 0BBh, 003h, 094h, 086h, 09Ah, 0D5h, 073h, 0DEh, 0B5h, 043h, 0A7h, 0ECh, 081h, 071h, 00Fh, 020h, 058h, 014h, 0BFh, 00Dh, 0EDh, 027h, 059h, 085h, 002h, 04Ch, 008h, 0ADh, 086h, 08Fh, 074h, 0B5h, 0C4h, 04Ah, 018h, 055h, 0E5h, 06Bh, 082h, 09Fh, 093h, 023h, 01Fh, 020h, 0C8h, 0B9h, 0F3h, 0A1h, 0EDh, 0A2h, 01Ah, 011h, 094h, 051h, 0E2h, 03Ah, 072h, 08Dh, 0C2h, 098h, 0E6h, 042h, 092h, 09Eh, 060h, 05Ch, 09Ah
    db 073h, 0FCh, 075h, 052h, 0BDh, 0F6h, 0E4h, 028h, 091h, 0CDh, 064h, 0DBh, 03Ah, 0CDh, 02Dh, 08Dh, 0DEh, 0ADh, 072h, 07Ch, 073h, 0C3h, 0F0h, 060h, 029h, 0F1h, 0AAh, 00Ch, 0C5h, 069h, 089h, 016h, 0E9h, 0B0h, 0B6h, 002h, 00Fh, 038h, 086h, 0C1h, 011h, 083h, 03Eh, 030h, 083h, 0E5h, 006h, 051h, 00Bh, 0DFh, 0A2h, 0AEh, 046h, 03Ch, 06Fh, 0CDh, 0EBh, 018h, 080h, 0D3h, 0C3h, 0DAh, 0C4h, 0CCh, 0C4h, 046h, 06Ch, 023h, 0EEh, 07Dh, 0BAh, 012h, 009h, 0D7h, 0ADh, 066h, 096h, 083h, 05Ch, 0E4h, 061h, 0A9h, 0E8h, 0BEh, 043h, 0B2h, 015h, 0A9h, 0C5h, 02Dh, 0A8h, 052h, 07Dh, 04Fh, 07Ah
    db 'ftbhavfipeh t', 0E6h, 'a', 'kvfhjbvuggakl', 0
    db 1, 7, 16, 22, 29, 36, 42, 49, 57, 63, 72, 77, 84, 92, 100, 105, 113, 120, 126, 135, 141, 148, 156, 161, 168, 175, 182, 189, 196, 205, 211, 219, 225, 232, 239, 247, 254, 3, 12, 18, 25, 33, 40, 46, 52, 60, 67, 75, 82, 89, 95, 103, 110, 116, 122, 129, 137, 145, 151, 159, 166, 172, 180, 186, 194, 199, 207, 214, 222, 228, 234, 241, 249, 0, 7, 13, 20, 28, 35, 41, 50, 55, 62, 70, 76
    db 'sgimiodpr', 0E6h, 'B', 'pghcuu', 0
    db 'mrpoadtbscpmheiov', 0E4h, 'a', 'sdkbb irbnioojsrmiikce', 0
    db 2, 9, 16, 21, 28, 37, 42, 49, 57, 65, 71, 79, 84, 93, 100, 107, 113, 121, 126, 134, 140, 147, 154, 161, 168, 177, 184, 190, 197, 203, 210, 219, 225, 233, 240, 245, 252, 3, 12, 17, 26, 33, 39, 47, 52, 61, 66, 75, 81, 89, 96, 101, 110, 115, 122, 131, 136
    times 293 db 0
    db 0, 7, 14, 23, 28, 36, 43, 51, 58, 63, 70, 79, 85, 92, 98, 105, 114, 121, 127, 134, 140, 147, 155, 163, 170, 176, 183, 189, 198, 203, 211, 219, 226, 232, 240, 245, 254, 3, 10, 18, 26, 32, 40, 47, 53, 61, 68, 75, 80, 89, 94, 103, 108, 115, 124, 131, 138, 145, 150, 158, 166, 171, 180, 187, 194, 200, 208, 214, 221, 228, 234, 241, 249, 0, 6, 15, 21, 27, 35, 41, 50, 55, 64, 70, 77, 83, 90, 99, 105, 113, 119, 125, 132, 139, 148, 154, 161, 168, 175, 181, 190, 195, 203, 211, 217, 223, 230, 239, 246, 253, 2, 11, 18, 24, 30, 37, 44, 52, 60, 66, 72, 81, 87, 95, 102, 108, 114, 122, 128, 135, 144, 151, 158, 163, 172, 177, 186, 192, 200, 205, 213, 219, 226, 233, 240, 249, 0
    dw 35532, 21087, 10981, 63706, 40708, 1639, 11223, 49300, 3845, 22776, 9309, 62943, 12848, 51193, 11445, 61E4h, 38814
    times 238 db 0
    db 1, 9, 15, 22, 28, 37, 42, 49, 57, 65, 71, 79, 86, 91, 99, 107, 114, 119, 128, 135, 140, 148, 155, 162, 170, 176, 184, 190, 198, 204, 210, 219, 224, 231, 238, 247, 252, 4, 11, 19, 26, 31, 39, 45, 52, 61, 67, 75, 80, 89, 95, 102, 108, 116, 123, 131, 138, 143, 151, 158, 164, 173, 180, 185, 193, 201, 208, 214, 222, 227, 235, 241, 250, 255, 6, 13, 21, 27, 36, 41, 50, 55, 62, 70, 78, 85
    db 'dj oivc gguff teek', 0E6h, 'a', 'svwcmdkddkcn', 0
    db 0, 8, 16, 23, 30, 35, 43, 51, 56, 65, 72, 79, 86, 92, 99, 105, 112, 120, 128, 133, 140, 147, 156, 163, 169, 177, 182, 189, 197, 204, 212, 219, 224, 233, 238, 246, 254, 5, 12, 18, 25, 33, 38, 47, 53, 61, 68, 74, 80, 88, 96, 103, 109, 117, 123, 129, 136, 143, 150, 157, 165, 171, 179, 187, 193, 200, 208, 213, 221, 227, 234, 242, 248, 255, 6, 15, 22, 27, 36, 41, 48, 57, 62, 70, 78, 85, 92, 98, 106, 112, 118, 127, 133, 141, 146, 155, 161, 167, 176, 181, 188, 195, 203, 209, 216, 225, 232, 237, 246, 252, 2, 11, 18, 24, 30, 38, 46, 51, 60, 66, 74, 80, 87, 95, 102, 107, 115, 122, 130, 137, 144, 151, 158, 165, 170, 179, 184, 191, 198, 206, 212, 220, 227, 235, 242, 248, 255, 6, 14, 20, 26, 33, 41, 49, 56, 61, 70, 77, 82, 89, 96, 104, 111, 119, 125, 132, 138, 146, 153, 161, 166, 173, 180, 188, 196, 203, 209, 217, 222, 230, 237, 243, 250, 3, 8, 15, 22, 29, 37, 44, 50, 59, 66, 73, 79, 87, 92, 100, 106, 113, 121, 128, 134, 143, 150, 156, 164, 170, 178, 183, 192, 199, 204, 212, 220, 226, 234, 241, 248, 253, 6, 11, 20, 26, 34, 39, 47, 55, 61, 69, 74, 82, 89
    db 2, 7, 14, 23, 30, 37, 44, 49, 58, 64, 72, 77, 84, 91, 98, 105, 112, 119, 128, 135, 140, 148, 154, 161, 168, 176, 182, 191, 197, 203, 212, 219, 224, 233, 240, 247, 252, 3, 11, 19, 26, 32, 39, 46, 54, 59, 67, 73, 82, 87, 94, 101, 110, 117, 124, 130, 138, 144, 150, 158, 164, 171, 179, 187, 193, 199, 207, 214, 220, 227, 236, 242, 248, 1, 6, 14, 22, 29, 34, 42, 50, 57, 63, 71, 76, 84, 90, 99, 105, 113, 120, 126, 133, 141, 147, 153, 162, 169, 175
    db 'nachdl', 0E6h, 'B', 'ukbteobedlbaufhbhvwugf', 0
    db 0, 8, 14, 22, 29, 36, 43, 51, 57, 65, 72, 77, 84, 91, 99, 106, 113, 120, 128, 134, 141, 148, 154, 162, 170, 175, 183, 190, 198, 204, 211, 219, 224, 232, 238, 245, 252, 4, 12, 18, 26, 31, 40, 46, 52, 60, 66, 74, 82, 88, 94, 103, 109, 116, 124, 131, 137, 145, 152, 157, 166, 171, 179, 186, 194, 200, 206, 213, 220, 229, 236, 243, 248, 1, 8, 13, 20, 27, 36, 42, 49, 55, 62, 70, 76, 85, 90, 97, 105, 111, 119, 127, 134, 139, 147, 155, 160, 167, 174, 181, 188, 197, 202, 211, 216, 223, 231, 239, 244, 252, 2, 10, 16, 25, 30, 39, 44, 53, 58, 65, 73, 81, 86, 95, 101, 107, 114, 123, 130, 137, 142, 151, 156, 165, 170, 178, 184, 192, 200, 207, 213, 220, 227, 234, 241, 248, 254, 5, 12, 21, 26, 34, 42, 47, 56, 62, 70, 76, 82, 89, 96, 105, 112, 118, 126, 131, 138, 145, 154, 160, 166, 173, 182, 187, 194, 203, 208, 217, 223, 229, 236, 245, 250, 1, 10, 17, 24, 29, 36, 43, 51, 57, 65, 71, 78, 85, 94, 100, 107, 115, 122, 129, 136, 143, 150, 157, 163, 170, 176, 183, 190, 199, 205, 212, 218, 226, 233, 240, 247, 254, 5, 13, 20, 26, 33, 41, 47, 54, 62, 69, 76, 81, 89, 96, 103, 109, 117, 125, 131, 138, 145, 151, 159, 166, 172, 181, 188, 193, 202, 207, 216, 223, 229, 237
    db 0, 9, 16, 21, 30, 35, 42, 51, 57, 63, 70, 78, 86, 93, 98, 105, 113, 121, 128, 133, 142, 147, 155, 162, 169, 177, 182, 189, 198, 203, 212, 219, 225, 232, 239, 247, 254, 3, 12, 18, 24, 31, 40, 45, 53, 61, 66, 75, 82, 88, 96, 102, 108, 116, 122, 131, 138, 143, 152, 159, 166, 172, 180, 185, 194, 200, 208, 215, 221, 228, 235, 241, 249, 0, 6, 13, 22, 28, 34, 43, 49, 57, 64, 69, 76, 84, 91, 97, 104, 111, 118, 125, 133, 140, 148, 155, 162, 167, 176, 183, 189, 197, 203, 210, 216, 223, 231, 239, 245, 253, 4, 11, 18, 25, 30, 37, 46, 53, 60, 65, 74, 79, 88, 95, 101, 109, 114, 121, 128, 137, 143, 149, 158, 163, 172, 178, 184, 193, 200, 207, 214, 221, 227, 233, 241
    dw 14807, 47100, 27171, 61E4h, 18939
    db 086h, 0E2h, 070h, 01Dh, 062h, 0CBh, 0ABh, 044h, 065h, 02Ah, 0C2h, 01Dh, 01Eh, 000h, 0C7h, 0A3h, 006h, 0AEh, 0EFh, 04Fh, 0D2h, 076h, 001h, 0C2h, 0C3h, 00Ch, 097h, 02Ah, 026h, 08Ch, 0E7h, 0C4h, 0CFh, 09Ch, 01Ch, 0DFh, 078h, 070h, 086h, 0D7h, 0E4h, 08Ch, 049h, 0E7h, 043h, 01Ah, 0E5h, 080h, 095h, 0FEh, 05Bh, 07Fh, 03Ch, 02Dh, 0A3h, 0EDh, 028h, 0C6h, 02Eh, 01Ah, 0D5h, 079h, 0D9h, 0BFh, 038h, 096h, 072h, 00Ch, 02Bh, 069h, 0BBh, 006h, 08Bh, 034h, 07Dh, 078h, 0A4h, 0DCh, 09Bh, 0E3h, 0A2h, 06Dh, 0F6h, 0A5h, 0D4h, 0B6h, 05Dh, 0E4h, 061h, 09Ch, 056h, 006h, 0DFh, 0C0h, 00Bh, 08Ah, 01Bh, 0A2h
    db 'iauiakbbsbtfvwbs rsapo', 0E4h, 'a', 'seepdakk ecnec', 0
    db 'fdcstfw', 0E6h, 'a', 'icd ikwatwvunp', 0
    db 'efkanj', 0E4h, 'a', 'wnahj ocfjawfsidetsikcogtiauclcd', 0
    db 0, 8, 14, 21, 28, 36, 44, 51, 56, 65, 72, 77, 86, 91, 99, 105, 112, 119, 126, 133, 142, 149, 154, 162, 170, 177, 182, 189, 196, 205, 210, 219, 224, 231, 238, 245, 252, 3, 12, 17, 26, 31, 38, 46, 54, 61, 66, 73, 80, 89, 94, 101, 109, 117, 123, 129, 137, 145, 150, 158, 165, 171, 179, 186, 193, 199
    db 015h, 068h, 04Eh, 0A5h, 0E9h, 0E0h, 09Bh, 09Bh, 04Ah, 09Ah, 0F4h, 0C1h, 0A9h, 01Fh, 0D5h, 0A8h, 054h, 059h, 0D1h, 083h, 043h, 044h, 0DCh, 052h, 037h, 0B8h, 08Ch, 09Bh, 071h, 044h, 0CEh, 02Ah, 009h, 010h, 0ACh, 0B6h, 0F0h, 0D0h, 06Ah, 058h, 047h, 098h, 0ECh, 007h, 0F0h, 0B6h, 0EDh, 046h, 0ACh, 0ABh, 051h, 063h, 0CEh, 00Fh, 022h, 01Fh, 007h, 0ECh, 06Dh, 044h, 038h, 080h, 01Ch, 0A2h, 02Ch, 0BDh, 012h, 0CEh, 066h, 01Dh, 0B7h, 03Eh, 01Dh, 01Ah, 072h, 022h, 09Ch, 011h, 0BEh, 04Bh, 087h, 0E6h, 06Bh, 0E7h, 052h, 0E6h, 061h, 046h, 0DBh, 0B2h, 0B0h, 036h, 0C6h, 097h, 0E6h, 0F7h, 0FAh, 010h, 0ACh, 0ABh, 0EAh, 072h, 0EEh, 004h, 099h, 0D2h, 04Ah, 00Eh, 039h, 042h, 0E4h, 0C2h, 033h, 01Ch, 067h, 046h, 079h, 007h, 0CAh, 009h, 066h, 0ADh, 026h, 07Fh
    db 2, 7, 15, 22, 30, 36, 44, 51, 56, 63, 71, 77, 84, 92, 100, 106, 114, 120, 128, 133, 140, 147, 154, 161, 170, 176, 182, 190, 197, 204, 210, 217, 224, 232, 239, 246, 252, 4, 11, 19, 24, 31, 38, 45, 54, 60, 67, 74, 80, 88, 95, 103, 108, 117, 124, 130, 136, 144, 151, 157, 166, 172, 180, 185, 192, 201, 207, 215, 220, 228, 235, 243, 250, 0, 8, 13, 20, 27, 35, 41, 48, 57, 64, 69, 76, 84, 92, 99, 106, 112, 119, 125, 134, 139, 147, 153, 161, 169, 174, 183, 189, 197, 202, 211, 218, 225, 231, 239, 245, 253, 2, 9, 17, 24, 31, 38, 46, 51, 58, 66, 72, 79, 87, 94, 101, 108, 115, 122, 128, 136, 143, 151, 157, 165, 170, 179, 186, 192, 199, 206, 212, 220, 228, 235, 242, 248, 254, 6, 13, 20, 27, 33, 41, 49, 54, 61, 68, 77, 84, 91, 98, 103, 110, 117, 124, 133, 140, 146, 154, 159, 167, 175, 181, 188, 195, 203, 209, 216, 224, 230, 236, 243, 250, 2, 9, 17
    db 2, 7, 14, 23, 29, 36, 43, 49, 58, 63, 72, 79, 84, 93, 100, 105, 114, 121, 127, 133, 140, 149, 156, 162, 170, 176, 183, 190, 196, 205, 212, 218, 225, 232, 240, 247, 254, 4, 12, 17, 26, 33, 40, 47, 52, 61, 68, 74, 82, 87, 94, 102, 109, 116, 124, 129, 138, 143, 151, 158, 166, 172, 179, 187, 194, 199, 208, 215, 222, 229, 236, 242, 250, 255, 7, 15, 22, 29, 35, 42, 50, 55, 64, 69, 76, 83, 90, 99, 106, 112, 120, 126, 132, 141, 146, 155, 162, 167, 174, 183, 189, 196, 204, 209, 216, 225, 231, 238, 244, 252, 2, 11, 17, 25, 32, 37, 46, 52, 58, 67, 72, 79, 87, 94, 100, 108, 115, 121, 128, 136, 142, 149, 157, 164, 171, 177, 185, 192, 200, 205, 214, 220, 227, 235, 242, 248, 0, 6, 12, 21, 28, 34, 41, 47, 54, 63, 68, 77, 84, 90, 97, 104, 112, 117, 126, 131, 138, 145, 154, 161, 166, 174, 181, 187, 195, 203, 208, 215, 224, 230, 236, 245, 252, 1, 10, 16, 24, 29, 37, 43, 51, 58, 66, 72, 79, 85, 92, 100, 108, 114, 121, 128, 136, 142, 148, 156, 163, 170, 176, 184, 191, 198, 204, 211, 220, 227, 234, 240, 247, 253, 6, 12, 20, 26, 34, 41, 48, 54, 62, 68, 74, 83, 90, 96, 104, 111, 116, 125, 132, 137, 144, 151, 160, 166, 174, 180, 187, 193, 200, 208, 214
    dw 21874, 16640, 59985, 42E6h, 6796, 42249, 56312, 55013, 1559, 51727, 16999, 55578, 59832, 17704, 14591, 58153, 18506, 65094, 37173, 4006, 45364, 36413, 32758, 9334, 14733, 38738, 35380, 53753, 16534, 65382, 12565, 1019, 12187, 35499
    times 244 db 0
    dw 64330, 64357, 39586, 61E6h, 43718, 59994, 5167, 48065, 47845, 3733, 43790, 57360, 53873, 14660
    times 161 db 0
    dw 6565, 5836, 18730, 60730, 49747, 61E4h, 13571, 7469, 34017, 46389
    dw 55686, 19379, 42593, 60481, 8106, 10456, 34698, 40340, 33361, 61E6h, 58755, 30210, 45, 64846, 44078, 15511, 18926, 34133, 15121, 2567, 270, 14719, 52951, 8206, 20208, 46008, 41484, 64124, 65257, 15345, 12638, 65390, 13945, 12104
    times 153 db 0
    db 088h, 01Ah, 01Ch, 065h, 03Ah, 03Ah, 05Ah, 08Fh, 081h, 0ECh, 0E4h, 061h, 06Dh, 02Bh, 09Bh, 0E6h, 0CCh, 0F6h, 040h, 0D5h, 063h, 0EEh, 0B2h, 026h, 067h, 0BBh, 03Bh, 054h, 088h, 062h, 095h, 05Dh, 09Bh
    db 'd', 0E6h, 'B', 'fwlocnsbv', 0
    times 65 db 0
    db 'gemtr', 0E6h, 'a', ' crf', 0
    db 1, 9, 15, 23, 30, 35, 44, 50, 58, 65, 71, 79, 86, 92, 100, 107, 114, 121, 128, 133, 141, 148, 154, 163, 170, 177, 184, 189, 197, 205, 211, 218, 225, 233, 239, 245, 252, 5, 12, 19, 25, 33, 39, 46, 52, 60, 68, 73, 82, 87, 95, 101, 108, 117, 122, 131, 138, 145, 150, 157, 166, 172, 178, 186, 193, 199, 208, 214, 221, 227, 236, 243, 249, 1
    dw 28985, 65322, 32535, 22551, 13710, 34650, 36972, 47124, 45066, 60419, 10997, 42302, 3917, 19679, 65493, 43642, 50098, 17071, 42E6h, 913, 21867, 39602, 57169, 53721, 34897
    db 1, 9, 14, 23, 30, 35, 43, 50, 58, 63, 70, 79, 85, 91, 99, 106, 112, 121, 126, 135, 142, 149, 156, 162, 170, 175, 182, 190, 196, 203, 211, 219, 224, 232, 239, 247, 254, 5, 12, 19, 25, 32, 38, 46, 54, 60, 66, 75, 80, 87, 96, 103, 108, 116, 124, 130, 136, 144, 150, 157, 166, 171, 180, 187, 193, 199, 208, 213, 221, 228, 235, 241, 249, 0, 6, 13, 22, 29, 34, 42, 50, 56, 63, 69, 78, 84, 90, 98, 104, 113, 119, 125, 132, 139, 147, 154, 160, 169, 176, 182, 188
    db 'hrknkbdmgwwjjg', 0E6h, 'B', 'sengwgcgm a', 0
    db 0, 9, 14, 23, 28, 35, 44, 51, 56, 63, 72, 79, 84, 93, 100, 105, 112, 121, 126, 135, 142, 147, 154, 162, 168, 176, 184, 190, 197, 205, 212, 219, 225, 233, 239, 247, 252, 5, 11, 18, 25, 31, 38, 47, 53, 59, 67, 75, 82, 87, 96, 103, 109, 117, 123, 129, 136, 144, 151, 157, 166, 173, 178, 187, 194, 199, 207, 214, 220, 228, 234, 241, 250
    db 0, 8, 16, 21, 28, 35, 44, 50, 57, 63, 72, 79, 84, 91, 98, 106, 114, 119, 128, 133, 140, 148, 156, 161, 170, 175, 182, 190, 198, 204, 210, 217, 226, 233, 238, 247, 253, 3, 11, 17, 24, 32, 39, 47, 53, 60, 67, 74, 81, 87, 95, 102, 109, 115, 123, 129, 136, 143, 152, 157, 166, 172, 178, 186, 194, 199, 208, 213, 221, 229, 234, 243, 250, 1, 7, 15, 21, 29, 35, 43, 48, 55, 64, 71, 78, 84, 90, 97, 105, 113, 118, 126, 134, 140, 146, 154, 162, 168, 176, 182, 189, 196, 202, 210, 216, 223, 230, 237, 245, 253, 2, 9, 17, 24, 30, 38, 44, 53, 58, 67, 74, 80, 87, 94, 102, 107, 115, 121, 129, 136, 144, 150, 158, 164, 170, 177, 186, 193, 198, 205, 214, 219, 226, 233, 241, 248, 254, 7, 14, 21, 28, 34, 42, 47, 56, 63, 69, 77, 82, 89, 98, 103, 110, 117, 124, 132, 138, 146, 153, 160, 166, 174, 182, 189, 196, 201, 208, 217, 223, 230, 238, 244, 252, 1, 8, 16, 24, 31, 36, 44, 50, 59, 65, 73, 79, 87, 94, 99, 107, 115, 122, 128, 134, 142, 150, 157, 164, 171, 176
    dw 11040, 61E6h, 64014, 26151, 27478, 57721, 8967, 47263, 29658, 64, 34837, 64758, 31217, 27136, 12855, 2392, 34119, 12633, 45735, 39945, 43817, 16319, 39641, 30927, 1002, 24786
    dw 54768, 47254, 61E6h, 15190, 23406, 23554, 19427, 55738, 26707, 40084, 2385, 16140, 45901
    db 0, 9, 16, 23, 30, 36, 44, 50, 57, 64, 71, 78, 86, 91, 100, 106, 113, 119, 127, 135, 140, 147, 154, 161, 170, 177, 182, 191, 198, 204, 212, 219, 225, 232, 238, 247, 252, 5, 11, 18, 26, 33, 38, 46, 52, 61, 67, 74, 81, 87, 94, 102, 109, 116
    db 'ntoufldrggnk', 0E6h, 'a', 'ppeu', 0
    db 'u', 0E4h, 'a', 'gimuuama', 0
    dw 32475, 26379, 510, 59437, 42E6h, 63608
    times 44 db 0
    dw 40224, 637, 18072, 2350, 20879, 45378, 61E4h, 291, 29534, 3553, 24498, 28050, 7495, 59872, 54450, 4248, 10328, 30183, 39265, 51738
    db 0, 9, 14, 21, 30, 36, 42, 51, 56, 65, 71, 77, 85, 91, 100, 105, 114, 119, 128, 133, 141, 148, 155, 163, 169, 177, 184, 191, 198, 204, 212, 219, 226, 232, 239, 245, 252, 3, 11, 18, 26, 31, 38, 47, 53, 61, 68, 74, 81, 87, 95, 101, 110, 117, 124, 131, 137, 143, 151, 159, 166, 173, 179, 186, 192, 201, 208, 215, 220, 227, 236, 243, 249, 1, 8
    dw 16809, 18236, 40476, 55810, 37308, 61312, 32332, 40853, 31501, 53351, 8878, 61E6h, 57240, 40459, 43465, 25929, 53699, 18366, 39302, 60857
    db 0D2h, 051h, 071h, 0C7h, 0E4h, 099h, 0F6h, 07Bh, 0FFh, 0F5h, 032h, 0D7h, 04Eh, 022h, 088h, 03Bh, 0F4h, 099h, 041h, 0D2h, 0DFh, 040h, 026h, 0ACh, 0D1h, 0E6h, 0EAh, 047h, 0C9h, 0E4h, 0A8h, 074h, 0B0h, 091h, 01Ch, 046h, 086h, 0D2h, 03Dh, 0DDh, 043h, 05Bh, 087h, 002h, 0E9h, 03Bh, 0B5h, 085h, 028h, 022h, 003h, 00Dh, 00Eh, 001h, 036h, 0AAh, 0EDh, 01Fh, 06Ch, 002h, 01Bh, 080h, 0D2h, 0C1h, 01Dh, 0F6h, 095h, 058h, 00Dh, 05Ah, 01Bh, 0CBh, 0C4h, 007h, 0EAh, 0FDh, 065h, 090h, 0D1h, 09Dh, 059h, 0F7h, 05Bh, 0E2h, 046h, 098h, 0FEh, 08Eh, 01Bh, 061h, 0DFh, 08Eh, 02Eh, 0C0h, 0E3h, 0BBh, 09Ah, 069h, 088h, 0B0h, 0F5h, 0BFh, 0C7h, 05Eh, 054h, 0E4h, 0E4h, 061h, 025h, 0A9h, 0C9h, 097h, 0D2h, 095h, 0DAh, 015h, 0CAh, 043h, 005h, 01Ch, 05Ch, 0FFh, 0B1h, 093h, 0E1h, 0FEh, 05Eh, 021h, 07Fh, 009h, 0F7h, 08Fh, 03Eh, 0EAh, 087h, 00Ah, 041h, 039h, 08Eh, 069h, 05Ah, 0B8h, 06Ch, 062h, 00Ah, 023h, 007h, 0FBh, 0FAh, 023h, 09Bh, 032h, 049h, 044h, 0A2h, 072h, 092h, 044h, 041h, 0B0h, 024h, 01Bh, 02Ch, 0ECh, 0F6h, 046h, 0A7h, 02Bh, 007h, 0FCh, 099h, 01Fh, 001h, 094h, 00Eh, 053h, 04Bh, 004h, 08Eh, 0FFh, 0DEh, 054h, 0E9h
    db 0, 7, 16, 23, 29, 36, 43, 49, 58, 63, 72, 77, 86, 93, 98, 107, 113, 120, 126, 134, 142, 148, 155, 161, 169, 176, 182, 190, 196, 204, 212, 219, 225, 233, 239, 245, 252, 5, 10, 18, 24, 31, 38, 47, 52, 61, 66, 74, 81, 87, 94, 102, 110, 116, 122, 130, 136, 143, 151, 159, 165, 173, 179, 187, 194, 201, 207, 213, 222, 228, 234, 242, 250, 255, 8, 13, 21, 28, 35, 43, 50, 55, 64, 70, 78, 83, 92, 97, 105, 113, 119, 127, 132, 140, 147, 154, 161, 169, 176, 183, 188, 197, 203, 210, 216, 225, 231, 237, 245, 253, 2, 9, 16, 25, 31, 38, 45, 51, 59, 67, 74, 79, 88, 95, 101, 109, 114, 121, 128, 136, 142, 150, 157, 164, 171, 177, 184, 193, 199, 206, 212, 220, 227, 233, 240, 248, 255, 6, 14, 21, 26, 33, 42, 49, 54
    db 038h, 000h, 0E1h, 030h, 02Fh, 066h, 0FDh, 0FBh, 0C3h, 046h, 0E4h, 061h, 059h, 07Fh, 0B3h, 064h, 0ABh, 0A2h, 05Ch, 0F4h, 019h, 036h, 0F3h, 060h, 0D6h, 0E4h, 05Fh, 03Bh, 099h, 032h, 0DAh, 00Fh, 03Ch, 03Bh, 062h, 01Fh, 01Dh, 031h, 067h, 092h, 028h, 0D1h, 0ACh, 07Dh, 0DCh, 0D9h, 06Dh, 0ABh, 08Ch, 0AAh, 0CEh, 0BDh, 0DFh, 0C7h, 094h, 0A6h, 008h, 047h, 046h, 0DBh, 026h, 02Dh, 0BCh, 077h, 05Fh, 00Dh, 00Ah, 0B5h, 041h, 002h, 077h, 045h, 0F6h, 067h, 058h, 018h, 06Ah, 084h, 09Fh, 0BDh, 0CAh, 092h, 0E4h, 063h, 05Bh, 0C6h, 0E6h, 062h, 040h, 0E1h, 000h, 025h, 0A9h, 095h, 05Fh, 073h, 071h, 059h, 058h, 0AEh, 0ADh, 01Ah, 016h, 0C0h, 0B9h, 0DAh, 0BAh, 0D0h, 089h, 0D2h, 020h, 064h, 09Eh, 020h, 0C9h, 0A3h, 09Eh, 080h, 0E3h, 074h, 0DCh, 052h, 0EEh, 08Eh, 08Fh, 05Fh, 087h, 058h, 0F5h, 0D2h, 080h, 013h, 06Eh, 01Ch, 06Dh, 08Fh, 0FEh, 004h
    dw 43982, 12196, 39525, 38618, 60695, 6446, 9561, 24143, 59095, 5702, 59050, 15025, 46974, 31657, 2455, 24784, 50486, 50332, 13080, 1813, 3088, 36941, 1523, 21881, 32656, 38536, 46362, 33806, 61E6h
    dw 31765, 64705, 47358, 15504, 36393, 59266, 11971, 52307, 43878, 49136, 52281, 13104, 420, 1190, 41744, 56987, 28602, 28804, 58844, 25706, 35412, 34358, 6135, 38269, 49521, 2281, 10490, 57977, 39608, 15491, 61E4h, 19198, 53193, 64300, 12759
    dw 45765, 61E6h, 43190, 13573, 2615, 4920, 32534, 40895, 17005, 4544, 7002, 64394, 41801, 12470, 32018, 36315, 48262, 60813, 16292, 27677, 36140, 29104, 27991, 7519, 40969, 59965, 7339
    db 'jj mrnrmwe ke ogmfmmcu', 0E6h, 'B', 'wubfkgev abih', 0
    times 29 db 0
    db 'entkkrwttrlehsfvhol', 0E6h, 'a', 'mtvfcjm vduwgilr', 0
    dw 56655, 22382, 52463, 31368, 48480, 9927, 24219, 42E6h
    db 2, 8, 15, 21, 30, 36, 42, 49, 57, 65, 72, 78, 85, 93, 100, 106, 114, 120, 127, 133, 142, 149, 154, 161, 170, 176, 183, 191, 198, 205, 210, 217, 225, 233, 238, 247, 253, 3, 10, 18, 25, 32, 38, 47, 53, 60, 68, 75, 82, 88, 94, 101, 109, 116, 124, 131, 137, 143, 150, 158, 165, 171, 178, 187, 193, 199, 206, 213, 221, 229, 235, 242, 250, 1, 7, 15, 22, 29, 36, 43, 49, 57, 63, 69, 78, 84, 91, 97, 105, 111, 119, 125, 132, 140, 146, 155, 160, 169, 176, 183, 190, 196, 204, 211, 217, 224, 231, 237, 246, 253, 4, 9, 17, 24, 31, 38, 46, 53, 59, 65, 72, 80, 86, 95, 101, 108, 116, 121, 130, 136, 142, 150, 156, 165, 170, 178, 186, 193, 198, 205, 214, 221, 226, 235, 242, 247, 255, 6, 12, 19, 28, 34, 41, 49, 55, 63, 69, 77, 83, 91, 98, 103, 110, 117, 124, 133, 138, 146, 153, 159, 166, 173, 182, 189, 196, 203, 208, 216, 224, 231, 236, 245, 251, 1, 9, 15, 22, 31, 37, 45, 51, 57, 66, 72, 79, 87, 94, 100, 108, 113, 122, 129, 135, 143, 148, 157, 162, 169, 177, 184, 191, 197, 206, 212, 219
    times 235 db 0
    db 1, 9, 14, 23, 29, 36, 44, 50, 56, 64, 71, 78, 86, 93, 99, 106, 113, 120, 128, 134, 140, 147, 156, 161, 169, 175, 183, 191, 196, 205, 211, 219, 226, 232, 240, 246, 254, 5, 11, 19, 25, 32, 38, 45, 54, 59, 67, 73, 80, 89, 96, 102, 108, 115, 124, 129, 136, 145, 151
    db 044h, 034h, 038h, 050h, 059h, 0B7h, 09Ch, 033h, 0DCh, 07Ah, 08Ah, 06Eh, 0ADh, 032h, 05Bh, 062h, 063h, 0A6h, 07Dh, 028h, 030h, 07Eh, 0D4h, 0C5h, 032h, 09Bh, 0B2h, 059h, 0C1h, 034h, 01Ch, 0B0h, 037h, 0CCh, 076h, 0B8h, 081h, 00Fh, 0C7h, 06Bh, 078h, 0C0h, 0BBh, 0FCh, 012h, 0FAh, 027h, 0D7h, 000h, 0FFh, 0CFh, 02Ch, 0B7h, 052h, 0E9h, 022h, 047h, 08Bh, 0A5h, 039h, 0E6h, 07Bh, 081h, 0ECh, 0E4h, 061h, 0B2h, 096h, 0BFh, 0D8h, 0C3h, 028h, 047h, 0A4h, 0EFh, 024h, 030h, 07Eh, 0C2h, 08Eh, 052h
    db 073h, 02Bh, 03Ah, 073h, 031h, 085h, 043h, 066h, 0F6h, 074h, 088h, 0C4h, 0B0h, 01Ch, 0F9h, 085h, 030h, 0A6h, 0C8h, 0F8h, 04Eh, 05Ah, 024h, 041h, 071h, 077h, 0D2h, 009h, 0E0h, 0CFh, 049h, 06Dh, 058h, 00Bh, 0BBh, 001h, 0FCh, 05Ch, 0AEh, 046h, 0D9h, 046h, 000h, 0A7h, 012h, 0C7h, 08Dh, 0BBh, 0E3h, 08Ah, 09Eh, 0D3h, 024h, 06Bh, 0BAh, 0E4h, 061h, 0BDh, 04Dh, 0E4h, 0B8h, 0DFh, 05Bh, 09Ah, 037h, 074h
    db 'wefvsammhkpbksofmem gtstnprki', 0E6h, 'B', 'urje mfeg', 0
    db 'hhcwvb', 0E4h, 'a', 'nmcnc', 0
    dw 64737, 15850, 12920, 16169, 31952, 43501, 26265, 40304, 14138, 6407, 64946, 13316, 38395, 62274, 21018, 20121, 62367, 2847, 1852, 31254, 23792, 41815, 14754, 56475, 42E6h, 7586, 33902, 8035, 35215, 63913, 62566, 3530, 6734
    db 0, 8, 14, 21, 30, 37, 44, 50, 56, 65, 70, 78, 85, 91, 98, 106, 114, 120, 126, 135, 142, 149, 154, 163, 170, 175, 184, 190, 196, 203, 212, 217, 225, 232, 240, 245, 253, 5, 11, 19, 25, 31, 40, 46, 54, 60, 66, 75, 80, 88, 94, 103, 109, 116, 123, 130, 138, 144, 151, 159, 166, 173, 180, 185, 192, 199, 207, 214, 222, 228, 234, 241, 250, 0, 8, 15, 20, 28, 34, 41, 48, 57, 62, 70, 76, 84, 91, 98, 105, 112, 119, 127, 134, 141, 146, 154, 161, 169, 176, 181, 188, 197, 203, 209, 216, 223, 231, 238, 244, 252, 3, 9, 18, 23, 31, 39, 44, 53, 59, 66, 74, 79, 86, 93, 100, 109, 116, 123, 128, 135, 144, 150, 158, 164, 172, 179, 184, 193, 198, 207, 213, 220, 226, 235, 240, 249, 0, 6, 13, 20, 27, 34, 42, 49, 54, 63, 70, 75, 83, 90, 97, 103, 111, 117, 125, 131, 139, 145, 153, 161, 167, 174, 182, 188, 196, 201, 209, 215, 222, 230, 236, 243, 251, 1, 8, 17, 24, 30, 36, 44, 52, 59, 64, 71, 79, 87, 92, 100, 108, 113, 122, 127, 134, 143, 150, 156, 164, 169, 176, 185, 190, 198, 206, 211, 218, 226, 233, 239, 248, 253, 6, 13, 20, 25, 34, 40, 48, 53, 60, 69, 75, 83, 90, 97, 102, 109, 116, 123, 130, 138, 146, 151, 159, 165, 173, 180
    dw 30975, 255, 4270, 33762, 46885, 18991, 64757, 24890, 64396, 13674, 61E4h, 9463, 32147, 63482, 56858, 5262, 59963, 19609, 40119, 58771, 47122, 40522, 62140, 31706, 44379, 64770, 15592, 25289, 17496, 50798
    times 157 db 0
    db 1, 7, 15, 21, 30, 36, 44, 50, 57, 64, 70, 79, 85, 93, 98, 105, 112, 120, 126, 135, 142, 148, 154, 162, 169, 176, 184, 189, 198, 205, 210, 219, 224, 231, 240, 247, 253, 3, 11, 19, 26, 33, 39, 45, 52, 59, 68, 73, 82, 87, 96, 102, 110, 117, 124, 131, 137, 143, 152, 159, 166, 172, 178, 186, 193, 199, 207, 214, 222, 229
    db 1, 9, 15, 21, 29, 37, 44, 49, 58, 65, 71, 77, 85, 91, 100, 106, 113, 121, 128, 133, 141, 148, 154, 161, 169, 177, 182, 191, 196, 205, 212, 218, 224, 233, 238, 247, 253, 5, 10, 18, 24, 32, 39, 47, 52, 60, 67, 74, 81, 89, 96, 102, 109, 116, 124, 131, 136, 145, 152, 159, 166, 172, 178, 186, 193, 200, 208, 214, 222, 228, 234, 241, 250, 255, 8, 15, 22, 29, 34, 42, 50, 55, 62, 70, 78, 83, 92, 99, 106, 112, 120, 126, 132, 140, 146, 154, 162, 169, 174, 183, 190, 197, 203, 209, 218, 224, 232, 237, 244, 253, 2, 9, 17, 23, 31, 37, 45, 51, 58, 66, 73, 81, 86, 93, 100, 109, 115, 121, 130, 135, 144, 150, 157, 163, 172, 178, 186, 191, 199, 205, 212, 219, 226, 233, 242, 248, 254, 6, 14, 21, 27, 34, 41, 49, 54, 61, 69, 76, 82, 90, 98, 104, 110, 118, 126, 133, 138, 145, 154, 159, 167, 173, 181, 188, 194, 201, 209, 217, 223, 231, 238, 244, 251, 2, 10, 17, 22, 29, 36, 44, 52, 57, 64, 73, 79, 86, 92, 99, 106, 115, 120, 129, 135, 141, 149, 155, 164, 170, 178, 183, 192, 199, 205, 211, 220, 225, 234, 241, 247, 255, 6, 12, 18, 25, 34, 39, 47, 55, 62, 68, 74, 83, 89, 95, 104, 110, 118
    dw 53380, 42E6h, 23201, 6126, 11468, 17847, 32829, 35481, 43495, 32572, 60011, 36433, 17679, 33194, 32937, 958
    db 'rw', 0E6h, 'a', 'chphpwojrbsnlwgrpkait', 0
    db 0F1h, 0E6h, 042h, 0CEh, 0AAh, 0FAh, 0F0h, 0C5h, 05Bh, 08Fh, 0EFh, 047h, 0F4h, 054h, 044h, 0E7h, 0AFh, 0AFh, 081h, 0A1h, 09Bh, 012h, 041h, 0E7h, 00Ch, 04Dh, 065h, 02Ch, 07Ah, 0CDh, 032h, 04Eh, 0A7h, 0E1h, 055h, 06Eh, 08Bh, 0CEh, 057h, 066h, 0A0h, 053h, 0B0h, 01Fh, 023h, 01Dh, 003h, 06Eh, 0A3h, 0CDh, 038h, 0ABh, 08Ch, 03Ch, 035h, 018h, 0E8h, 034h, 0D2h, 064h, 00Dh, 07Ch, 0D2h, 0B3h, 04Ah, 0E1h, 08Bh, 08Fh, 05Eh, 05Bh, 093h, 0EDh, 0CEh, 002h, 0C6h, 0ECh, 0C0h, 055h, 070h, 09Ah, 06Ch, 018h, 0BEh, 087h, 01Dh, 09Ah, 054h, 080h, 0A5h, 0CAh, 07Ch, 0DEh, 0B4h, 076h
    db 'onbutsmieahi kkstrsi', 0E4h, 'a', 'a lkmh', 0
    db 'jcmidkiaobtsokee', 0E6h, 'B', 'htnckvlimgkasbwfbft', 0
    db 'pvgsm leokbepbhmwegpwvs', 0E6h, 'a', 't jn', 0
    db 0, 9, 14, 22, 29, 36, 42, 50, 56, 65, 70, 79, 86, 93, 100, 105, 114, 120, 126, 134, 140, 148, 154, 162, 168, 177, 183, 189, 198, 204, 210, 218, 225, 231, 239, 245, 252, 4, 10, 17, 26, 33, 38, 47, 54, 60, 68, 74, 80, 87, 95, 101, 108, 116, 122, 130, 136, 145, 152, 159, 165, 171, 180, 187, 192, 201, 208, 214, 222, 227, 236, 241, 250, 1, 8, 14, 21, 27, 34, 43, 50, 55, 64, 70, 76, 84, 90, 98, 106, 113, 118, 127, 133, 139, 148, 154, 162, 169, 176, 183, 190, 195, 202, 210, 216, 225, 232, 239, 244, 252, 4, 9, 18, 25, 31, 39, 46, 52, 58, 65, 73, 81, 86, 95, 102, 108, 114, 121, 129, 137, 142, 149, 158, 165, 172, 178, 186, 192, 200, 205, 214, 220, 226, 233, 242, 248, 255, 7, 12, 21, 27, 33, 42, 47, 54, 61, 69, 75, 83, 91, 96, 104, 110, 117, 124, 132, 140, 146, 154, 161, 168, 174, 181, 189, 196, 202, 208, 217, 224, 230, 237, 245, 250, 2, 9, 17, 22, 31, 38, 45, 52, 58, 65, 72, 78, 87, 92, 99, 108, 113, 120
    db 0, 8, 16, 21, 28, 36, 42, 50, 56, 65, 70, 78, 86, 92, 100, 107, 112, 120, 127, 135, 142, 147, 154, 163, 170, 177, 182, 190, 196, 204, 212, 218, 224, 231, 240, 247, 254, 5, 12, 19, 24, 32, 40, 47, 53, 59, 67, 73, 80, 89, 96, 103, 110, 116, 124, 130, 137, 144, 151, 157, 164, 173, 179, 187, 192, 199, 206, 214, 222, 228, 234, 241, 249, 255, 8, 15, 21, 29, 35, 42, 50, 55, 64, 69, 77, 85, 92, 99, 105, 113, 118, 127, 133, 139, 146, 153, 160, 169, 176, 183, 189, 195, 204, 211, 218, 225, 232, 238, 244, 253, 3, 9, 18, 24, 30, 38, 45, 53, 58, 67, 74, 80, 87, 95, 100, 107, 116, 121, 130, 137, 144, 149, 158, 163, 172, 177, 185, 191, 200, 205, 212, 221, 226, 233, 242, 247, 254, 6, 12, 21, 27, 33, 40, 48, 56, 63, 68, 75, 83, 90, 97, 103, 110, 117, 126, 132, 138, 145, 154, 159, 167, 174, 181, 188, 195, 202, 209, 217, 224, 230, 237, 243, 251, 3, 10, 17, 23, 29, 37, 45, 52, 58, 65, 73, 79, 85
    db 0, 8, 16, 23, 29, 35, 43, 50, 56, 64, 71, 78, 86, 93, 98, 105, 113, 119, 126, 133, 142, 149, 156, 162, 168, 177, 182, 191, 197, 203, 211, 217, 225, 232, 239, 245, 254, 5, 10, 19, 25, 33, 39, 46, 52, 59, 68, 74, 80, 88, 96, 103, 110, 117, 123, 129, 138, 144, 152, 158, 165, 173, 180, 187, 194, 199, 206, 213, 220, 229, 236, 241, 250, 0, 8, 14, 21, 28, 35, 42, 48, 57, 62, 70, 77, 83, 91, 99, 104, 112, 119, 126, 133, 139, 148, 155, 160, 169, 176, 183, 188, 195, 203, 211, 217, 223, 231, 238, 245, 253, 3, 10, 16, 23, 32, 37, 44, 52, 59, 67, 73, 81, 86, 94, 102, 107, 114, 121, 130, 137, 144, 149, 157, 164, 171, 179, 185, 193, 199, 206, 214, 219, 227, 234, 240, 249, 254, 5, 14, 20, 27, 35, 41, 48, 56, 61, 68, 75, 84, 91, 98, 103, 112, 119, 126, 133, 138, 146, 154, 160, 167, 174, 181, 188, 195, 203, 209, 217, 223, 231, 237, 244, 252, 3, 8, 17, 24, 29, 36, 43, 51, 59, 65, 73, 79, 86, 93, 99, 107, 115, 120, 129, 135, 142, 148, 157, 163, 169, 176, 184, 192, 197, 204, 211, 220, 226, 233, 241, 246, 254, 6, 13, 19, 25, 34, 39, 47, 53, 60, 68, 76, 83, 90, 95, 104, 110, 117, 125, 131, 139, 146, 152, 159, 166, 173, 181, 187, 194, 202, 209
    db 1, 7, 14, 21, 28, 37, 42, 49, 57, 64, 71, 78, 86, 93, 99, 106, 112, 119, 128, 133, 140, 149, 156, 163, 168, 177, 183, 191, 197, 205, 211, 219, 225, 233, 238, 245, 252, 4, 12, 19, 26, 33, 39, 45, 52, 61, 66, 73, 82, 88, 95, 103, 108, 117, 124, 131, 137, 145, 150, 159, 164, 171, 179, 186, 192, 199, 208, 213, 222, 227, 235, 243, 248, 1, 6, 13, 21, 29, 36, 42, 48, 56, 62, 69, 76, 83, 90, 97, 105, 113, 118, 126, 132, 141, 146, 154, 160, 167, 176, 183, 189, 196, 203, 210, 217, 224, 232, 239, 245, 253, 2, 11, 18, 23, 32, 37, 45, 53, 59, 65, 73, 81, 86, 93, 100, 109, 115, 122, 128, 135, 144, 151, 158, 165, 170, 177, 186, 192, 199, 206, 212, 221, 227, 234, 241, 249, 255, 7, 14
    times 204 db 0
    db '', 0E6h, 'a', 'khwkuc m', 0
    db 0, 8, 14, 23, 29, 35, 44, 50, 57, 65, 71, 79, 85, 92, 98, 106, 114, 120, 127, 133, 142, 148, 154, 161, 170, 176, 184, 191, 198, 203, 212, 219, 224, 233, 238, 246, 254, 3, 11, 19, 24, 33, 38, 47, 54, 60, 68, 75, 81, 88, 96, 101, 108, 116, 124, 130, 137, 144, 150, 157, 164, 171, 178, 187, 194, 199, 207, 214, 221, 228, 235, 243, 248, 255, 8, 14, 21, 28, 34, 41, 49, 57, 62, 69, 78, 83, 92, 97, 104, 113, 119, 126, 132, 139, 146, 155, 161, 168, 174, 181, 190, 195, 204, 211, 218, 224, 230, 239, 246, 252, 2, 11, 17, 23, 31, 37, 46, 52, 59, 67, 72, 81, 87, 93, 102, 108, 116, 122, 130, 137, 142, 151, 156, 165, 170, 177, 186, 191, 199, 205, 214, 219, 228, 233, 240, 249, 254, 6, 13, 19, 26, 33, 41, 48, 55, 63, 70, 77, 82, 89, 98, 103, 112, 118, 126, 133, 139, 146, 152, 159, 167, 174, 182, 187, 196, 201, 209, 216, 222, 230, 237, 245, 252, 3, 10, 17, 22, 29, 36, 43, 52, 59, 66, 71, 78, 85, 94, 99, 107, 115, 122, 127, 136, 143, 148, 157, 162, 169, 177, 183, 190, 199, 205, 213, 218, 225, 232, 240, 246, 253, 6, 11, 20, 26, 32, 40, 47, 55, 61, 68, 76, 81, 88, 97, 103, 110, 116, 123, 132, 138, 144, 152, 158, 165, 172
    dw 58754, 61510, 18544, 47172, 40104, 45630, 61361, 61E4h, 34866, 34495, 54520, 24585, 64674, 53967, 65200, 49268, 34563, 14911, 31926, 51186, 1715, 4479, 62251, 54011, 22959, 13643, 54129, 5843, 37926, 62510, 34766
    db 1, 8, 15, 21, 29, 36, 43, 51, 57, 63, 71, 78, 84, 92, 99, 107, 113, 120, 126, 134, 141, 147, 155, 162, 168, 176, 182, 189, 196, 203, 211, 217, 224, 232, 239, 246, 253, 5, 12, 19, 25, 31, 40, 45, 52, 60, 66, 73, 82, 88, 94, 103, 110, 115, 124, 131, 137, 145, 150, 157, 164, 171, 179, 185, 194, 201, 208, 214, 222, 228, 235, 243, 250, 1, 6, 15, 21, 27, 36, 42, 50, 55, 62, 70, 77, 85, 92, 97, 106, 111, 120, 126, 132, 140, 148, 154, 161, 167, 176, 182, 189, 196, 204, 210, 216, 225
    db 'jffgad jjmfebod', 0E6h, 'B', 'nppkwwgmocwivrb', 0
    db 010h, 01Dh, 0BCh, 09Ah, 0E6h, 042h, 045h, 0C4h, 04Bh, 084h, 078h, 014h, 028h, 0D1h, 0B7h, 0C2h, 055h, 08Eh, 066h, 0FBh, 050h, 0B0h, 008h, 045h
    db 2, 8, 15, 21, 28, 36, 42, 50, 58, 64, 71, 78, 84, 92, 99, 107, 112, 119, 126, 135, 140, 149, 154, 161, 169, 175, 184, 190, 197, 203, 211, 218, 224, 233, 239, 247, 252, 4, 10, 17, 24, 33, 38, 47, 52, 59
    dw 15770, 18671, 61E4h, 29761, 59826, 9656, 1436
    db 0D2h, 083h, 01Ah, 03Fh, 005h, 04Eh, 0C1h, 05Fh, 06Dh, 039h, 06Ah, 0C5h, 0BFh, 0CDh, 0F2h, 088h, 0F5h, 08Dh, 07Dh, 0CFh, 0BAh, 075h, 0CBh, 080h, 0BEh, 03Ah, 02Fh, 0A8h, 0ECh, 0B0h, 058h, 0E7h, 0B9h, 08Bh, 0D9h, 019h, 0BAh, 026h, 008h, 07Ah, 08Ch, 0DBh, 07Eh, 0C0h, 05Ch, 04Dh, 0EEh, 0E1h, 0D2h, 08Dh, 058h, 054h, 026h, 0D1h, 036h, 00Ah, 046h, 0C8h, 004h, 0B4h, 0B6h, 0DFh, 045h, 021h, 0DCh, 074h, 05Eh, 02Dh, 0D4h, 0FCh, 0E6h, 009h, 0E9h, 0FAh, 03Fh, 015h, 0B2h, 0A4h, 0A8h, 0DAh, 094h, 07Ah, 03Eh, 073h, 055h, 00Fh, 0E7h, 092h, 0DBh, 09Fh, 09Eh, 098h, 0BDh, 0EDh, 01Ch, 076h, 08Dh, 00Fh, 08Bh, 0C3h, 062h, 01Fh, 055h, 007h, 07Ah, 01Dh, 0B6h, 06Bh, 017h, 059h, 054h, 0E4h, 0EDh, 06Dh, 053h, 028h, 066h, 05Bh, 0EAh, 05Eh, 093h, 080h, 0BDh, 0D0h, 0DEh, 03Ah, 0F3h, 06Ah, 0A2h, 0ABh, 03Dh, 065h, 085h, 0C1h, 051h, 02Ah, 064h, 0E4h, 061h, 09Ch, 066h, 067h, 0ADh, 015h, 019h, 04Fh, 085h, 015h, 020h, 062h, 070h, 0DFh, 0DFh, 052h, 0CBh, 010h, 0E0h, 049h, 005h, 0BEh, 075h, 0B9h, 0A3h, 0F0h, 0FEh, 0B9h, 0EFh, 0AEh, 0C2h, 010h, 07Fh, 065h, 0AFh, 061h
    db 'w usr', 0E6h, 'B', 'ltvur', 0
    db 'eggnncptur', 0E6h, 'B', 'j uiuhaiieoh', 0
    dw 25528, 56651, 61324, 61E6h, 10989
    db 2, 7, 14, 23, 28, 35, 42, 49, 58, 65, 72, 79, 85, 92, 98, 106, 112, 120, 126, 133, 140, 149, 154, 163, 169, 175, 184, 190, 197, 204, 210, 219, 224, 233, 240, 247, 253, 3, 11, 17, 26, 31, 40, 46, 53, 60, 68, 73, 80, 88, 95, 101, 109, 116, 122, 129, 136, 144, 151, 159, 166, 173, 179, 185, 193, 199, 206, 213, 222, 227, 235, 243, 248, 0, 6, 15, 21, 27, 35, 42, 48, 56, 63, 69, 78, 83, 92, 97, 104, 113, 120, 126, 132, 139, 148, 155, 160, 168, 174, 181, 188, 196, 203, 209, 218, 224, 230, 237, 245, 251, 2, 10, 16, 23, 30, 39, 44, 53, 60, 66, 73, 81, 87, 94, 102, 107, 116, 123, 128, 135, 144, 151, 158, 164, 172, 179, 186, 191, 198, 205, 212, 220, 227, 235, 240, 247, 254, 6, 13, 21, 27, 35, 42, 49, 55, 63, 70, 76, 84, 90, 96, 104, 110, 117, 124, 133, 139, 147, 154, 159, 168, 173, 180, 189, 194, 201, 208, 215, 223, 231, 238, 243, 252, 2, 9, 15, 23, 31, 36, 45, 51, 58, 65, 73, 79, 85, 94, 99, 106, 114, 120, 128, 134, 143, 148, 157, 162, 169, 178, 184, 191, 198, 205, 212, 218, 225, 233, 240, 247, 254, 6, 12, 19, 26, 33, 39, 48, 53, 61
    dw 39755, 12604, 2345, 56375, 32640, 5146, 16536, 4408, 39863, 64386, 9381, 25769, 28746, 27245, 13785, 42E6h, 58672, 36688, 42853, 51113, 24514
    db 'mph whcgctuwptt', 0E4h, 'a', 'ndd', 0
    db 1, 8, 15, 23, 28, 35, 44, 50, 56, 65, 72, 77, 85, 91, 100, 107, 112, 119, 126, 135, 141, 147, 155, 161, 168, 176, 183, 189, 198, 204, 212, 218, 226, 231, 240, 247, 253, 5, 12, 18, 25, 31, 40, 46
    dw 25158, 42E6h, 56435, 30371, 12203, 61373, 60653, 7092, 48875, 34742, 34008
    dw 1734, 59481, 53077, 61E4h, 52563, 46581, 56103, 6734, 63692, 36705, 55542, 33170, 52942, 65169, 63860, 20665, 41245, 4607, 57997, 45443, 49456, 45251, 6644, 15567, 17472, 55824, 44868, 9092, 52896
    times 184 db 0
    times 112 db 0
    db 0CDh, 042h, 062h, 05Bh, 047h, 05Bh, 0C8h, 001h, 0E6h, 042h, 0AEh, 0DCh, 082h, 01Fh, 0BAh, 0F7h, 055h, 0DCh, 06Ch, 015h, 01Eh, 07Ch, 0A9h, 0CBh, 02Bh, 0A1h, 095h, 0A6h, 0F7h, 08Ch, 047h, 078h, 01Bh, 0BDh, 05Bh, 03Fh, 031h, 02Dh, 0E1h, 007h, 0E0h, 0CAh, 062h, 002h, 03Ch, 0C7h, 0E3h, 0C7h, 081h, 073h, 056h, 0D2h, 016h, 0A5h, 0D9h, 037h, 05Ah, 0E1h, 0BBh, 0FAh, 0DEh, 04Eh, 0EDh, 033h, 095h, 048h, 0D3h, 0E9h, 0AEh, 005h, 07Ah, 01Ch, 002h, 0AFh, 03Fh, 032h, 0EEh, 003h, 011h, 0C4h, 060h, 081h, 066h, 040h, 06Eh, 0B2h, 0A6h, 098h, 014h, 088h, 0FAh, 0D8h, 092h, 09Bh, 080h, 035h, 03Bh, 057h, 0E6h, 0CAh, 0DCh, 028h, 0BBh, 06Eh, 0C0h, 0C2h, 0FCh, 0AFh, 078h, 037h, 048h, 0FEh, 05Eh, 0DFh, 0B5h, 0E5h, 0F1h, 0E3h, 0D1h
    times 133 db 0
    db 2, 7, 14, 22, 28, 37, 43, 50, 58, 63, 70, 77, 86, 92, 100, 105, 112, 120, 126, 134, 140, 147, 156, 162, 169, 175, 182, 190, 198, 205, 210, 217, 224, 233, 240, 247, 254, 3, 11, 17, 26, 33, 38, 45, 54, 61, 68, 75, 82, 89, 96, 102, 109, 115, 124, 130, 138, 145, 150, 157, 164, 172, 179, 187, 194, 200, 207, 215, 220, 229, 236, 241, 249, 255, 6, 14, 22, 27, 36, 41, 48, 56, 63, 71, 77, 85, 91, 97, 105, 113, 118, 126, 133, 139, 147, 153, 160, 168, 174, 182, 189, 196, 204, 209, 218, 223, 230, 238, 245, 252, 2, 9, 16, 24, 31, 37, 44, 53, 60, 65, 72, 79, 86, 93, 101, 109, 114, 121, 130, 136, 144, 151, 158, 164, 172, 177, 184, 191, 200, 206, 213, 220, 227, 234, 241, 249, 254, 5, 12, 20, 26, 34, 41, 49, 55, 62, 68, 75, 84, 90, 98, 104, 112, 119, 124, 133, 138, 145, 153, 159, 166, 173, 182, 189, 196, 202, 210, 216, 222, 231, 237, 244, 250, 1, 10, 15, 23, 30, 38, 45, 52, 57, 66, 73, 79, 85, 94, 99, 106, 114, 122, 129, 135, 142, 150, 155, 164, 170, 177, 183, 190, 199, 204, 211, 218, 225, 234, 241, 248, 253, 6, 12, 20, 25, 32, 39
    db 05Dh, 0FDh, 0EBh, 07Dh, 011h, 0EEh, 02Bh, 0BCh, 020h, 02Eh, 02Bh, 020h, 048h, 0A1h, 09Fh, 0F5h, 078h, 0ABh, 0DAh, 07Dh, 05Fh, 0B1h, 03Eh, 052h, 017h, 0A5h, 0B4h, 026h, 024h, 0ADh, 06Ah, 0E5h, 046h, 091h, 083h, 0CDh, 04Bh, 04Dh, 0CBh, 0A7h, 09Bh, 0CFh, 0FCh, 010h, 0A5h, 0A1h, 0D8h, 0C1h, 01Ch, 09Eh, 02Bh, 0FEh, 0FFh, 00Ch, 0B1h, 08Bh, 039h, 038h, 0F4h, 0F0h, 062h, 01Ah, 0E4h, 061h, 0F6h, 01Eh, 044h, 067h, 0ADh, 047h, 0A8h, 01Fh, 046h, 0EBh, 045h, 0DDh, 04Fh, 0A4h, 01Ch, 07Ah, 0E6h, 053h, 074h
    dw 7050, 35097, 504, 22544, 49528, 38022, 45539, 45080, 53115, 17388, 22243, 44768, 45958, 59686, 14188, 11788, 6985, 56255, 8259, 50555, 29897, 32078, 61E6h, 50899, 6869, 60819, 43628, 13843, 37198, 58447
    db 'tmrvvewko aj  twhcwotfe', 0E6h, 'B', 'j', 0
    db 01Ch, 0E9h, 066h, 02Fh, 0DEh, 0E2h, 02Ah, 0ABh, 0DCh, 0FCh, 0C3h, 0C8h, 048h, 092h, 02Eh, 076h, 026h, 0E6h, 042h, 092h, 0F3h, 00Bh, 067h, 01Fh, 0D1h, 016h, 0BBh, 01Ch, 0DCh, 0C5h, 0BEh, 0E8h, 0ACh, 019h, 037h, 055h, 01Dh, 023h, 0B3h, 014h, 0E8h, 054h, 033h, 07Eh, 089h, 061h, 066h, 0E9h, 0C1h, 02Dh, 0C8h, 065h, 04Dh, 03Bh, 055h, 02Bh, 032h, 0DCh, 06Eh, 0E3h, 027h, 067h, 0E5h, 0C3h, 00Fh, 031h, 078h, 0B6h, 011h, 0F1h, 057h, 01Bh, 095h, 076h, 079h, 0C1h, 02Eh, 092h, 0F9h, 04Dh, 0D4h, 0E3h, 041h, 081h, 047h, 018h, 06Bh, 004h, 00Dh, 010h, 0D7h, 027h, 03Fh, 04Eh, 045h, 017h, 0ABh, 0A1h, 0C2h, 061h, 063h, 032h, 0C0h, 05Bh, 092h, 00Ch, 0EDh, 09Dh, 0E5h, 005h, 0C9h, 0E1h, 03Dh, 084h, 0F3h, 04Ch, 0B9h, 086h, 0A4h, 089h, 05Eh, 0AEh, 021h, 0C8h, 06Bh, 088h, 016h, 076h, 0CDh, 0A0h, 075h, 09Dh, 084h, 0D6h, 0EFh, 052h, 041h, 088h, 06Ah, 066h, 0EDh, 0BEh, 0AEh, 0D8h, 0C5h, 0F6h, 012h, 008h, 02Eh, 0DDh, 09Bh, 0DEh, 03Fh, 03Dh, 06Fh, 009h, 00Eh, 04Ch, 0C9h, 066h, 082h, 0C7h, 051h, 041h, 04Ch, 0ECh, 08Fh, 0B1h, 006h
    db 'av', 0E6h, 'a', 'coohsmfo', 0
    db 'oastffk akcekwamr l', 0E6h, 'B', 'prlijwnw', 0
    db 'hscptdl', 0E6h, 'a', ' coupd   vchvvngvltncmjro', 0
    dw 14982, 12713, 16301, 53168, 8637, 15936, 40276, 42E6h, 29605, 58463, 41811, 50243, 31909, 44233, 48584, 17535, 48921, 33817
    times 35 db 0
    db 03Eh, 0DDh, 094h, 069h, 0E4h, 061h, 0D7h, 07Ah, 060h, 0D2h, 0B8h, 058h, 08Fh, 0F5h, 080h, 09Ah, 069h, 05Eh, 016h, 029h, 0F2h, 0B3h, 065h, 09Dh, 0C4h, 038h, 08Eh, 097h, 064h, 02Ch, 0FDh, 0EBh, 052h, 0E1h, 07Eh, 0BDh, 0D4h, 038h, 08Ch, 0B8h, 00Bh, 008h, 0CAh, 011h, 0C3h, 0FBh, 0A5h, 047h, 073h, 053h, 09Ch, 09Ch, 02Dh, 087h, 075h, 05Ah, 0B3h, 0B7h, 052h, 0E3h, 0D3h, 0F9h, 0B8h, 016h, 06Bh, 083h, 00Fh
    db 1, 7, 14, 23, 29, 37, 43, 51, 56, 65, 70, 78, 86, 92, 100, 107, 112, 119, 127, 135, 141, 148, 154, 161, 169, 177, 183, 190, 198, 204, 211, 219, 226, 231, 240, 247, 252, 5, 12, 19, 24, 33, 39, 46, 53, 60, 68, 73, 80, 87, 94, 103, 108, 116, 124, 131, 138, 145, 151, 157, 165, 173, 179, 185, 193, 201, 207, 213, 220, 228, 236
    db 0, 7, 16, 23, 28, 36, 44, 51, 57, 64, 70, 79, 84, 92, 100, 105, 114, 120, 127, 134, 142, 148, 154, 161, 170, 175, 183, 189, 197, 204, 211, 219, 226, 232, 239, 245, 252, 5, 11, 18, 24, 33, 39, 47, 52, 59, 67, 74, 80, 88, 96, 102, 108, 116, 122, 130, 136, 145, 150, 157, 165, 171, 179, 185, 192, 200, 208, 213, 222, 228, 236, 241, 248, 1, 7, 13, 20, 27, 35, 41, 48, 56, 64, 71, 77, 85, 90, 97, 106, 112, 119, 126, 134, 140, 147, 153, 160, 169, 175, 181, 189, 195, 203, 209, 217, 225, 232, 238, 246, 252, 2, 11, 16, 24, 30, 39, 45, 52, 60, 67, 72, 81, 88, 93, 100, 107, 114, 122, 130, 135, 144, 151, 158, 165, 171, 178, 186, 191, 199, 206, 212, 221, 226, 233, 242, 249, 254, 5, 13, 21, 27, 34, 41, 47, 54, 61, 70, 75, 84, 91, 97, 104, 112, 119, 124, 132, 138, 147, 154, 159, 167, 175, 180, 189, 196, 203, 208, 215, 223, 230, 236, 245, 251, 1, 9, 15, 23, 29, 36, 45, 51, 59, 64, 72, 80, 87, 92, 101, 108, 113, 122, 127, 136, 142, 148, 156, 162, 169, 178, 183, 190, 198, 204, 213, 218, 227, 232, 239, 248, 253, 6, 13, 19, 27, 33, 41, 48, 53, 62, 67, 75, 82, 89, 97, 102, 109, 117, 123, 130, 138, 145, 152, 158, 165, 173, 180, 187, 195, 200, 209, 216, 221, 230, 235
    db 2, 8, 16, 23, 30, 35, 44, 50, 58, 65, 70, 77, 86, 93, 98, 107, 112, 120, 127, 133, 140, 149, 155, 163, 169, 175, 183, 189, 196, 204, 210, 218, 224, 232, 240, 245, 254, 5, 10, 18, 25, 33, 40, 46, 52, 60, 66, 73, 81, 87, 95, 101, 109, 115, 122, 131, 137, 145, 152, 159, 164, 172, 179, 187, 194, 201, 208, 215, 221, 227, 236, 241, 250, 0, 7, 13, 20, 29, 35, 41, 48, 57, 64, 70, 77, 83, 92, 98, 106, 112, 119, 126, 134, 140, 146, 155, 162, 168, 176, 183, 188, 197, 203, 209, 216, 224, 230, 239, 245, 251, 2, 9, 17
    db 2, 7, 16, 21, 30, 35, 42, 49, 56, 64, 71, 77, 84, 91, 100, 106, 114, 121, 126, 135, 140, 149, 156, 161, 169, 175, 182, 190, 196, 203, 212, 219, 226, 233, 238, 246, 253, 5, 11, 19, 26, 32, 38, 45, 54, 59, 68, 75, 82, 88, 96, 103, 109, 116, 122, 130, 136, 144, 152, 157, 165
    db 1, 8, 14, 21, 29, 37, 44, 50, 56, 65, 72, 77, 86, 91, 100, 107, 113, 120, 127, 133, 140, 148, 155, 162, 168, 175, 182, 190, 197, 204, 211, 219, 225, 231, 240, 246, 254, 4, 10, 17, 24, 32, 40, 46, 52, 60, 66, 75, 81, 87, 94, 103, 110, 116, 122, 131, 138, 144, 151, 159, 166, 171, 180, 185, 194, 199, 207, 214, 220, 228, 235, 241, 249, 255, 6, 13, 22, 29, 35, 42, 48, 57, 64
    db 084h, 0C2h, 00Ch, 05Fh, 0D3h, 0D5h, 00Bh, 084h, 012h, 0C0h, 0E7h, 0B9h, 0D1h, 006h, 0C8h, 019h, 027h, 0D4h, 0CAh, 0B4h, 03Ah, 0DDh, 027h, 017h, 0DBh, 0E3h, 00Dh, 0D3h, 0E6h, 04Bh, 0A2h, 0EEh, 040h, 085h, 08Eh, 0ECh, 0D1h, 059h, 0B1h, 08Ch, 078h, 01Fh, 001h, 03Fh, 0D3h, 044h, 0E6h, 08Ah, 0A8h, 0CFh, 0C4h, 04Bh, 06Ch, 0EAh, 073h, 091h, 076h, 018h, 079h, 0BFh, 00Fh, 04Fh, 059h, 05Bh, 097h, 0BFh, 0CDh, 0D4h, 0DCh, 084h, 01Fh, 070h, 03Ch, 07Ah, 045h, 016h, 0FFh, 0E6h, 061h, 055h, 018h, 061h, 0B8h, 03Eh, 0F8h, 011h, 02Ch, 049h, 0C9h, 01Ch, 09Ah, 001h, 038h, 074h, 0DCh, 06Dh, 02Fh, 040h, 0C8h, 05Ah, 07Fh, 026h, 0DFh, 0E1h, 088h, 084h, 099h, 090h, 0A9h, 05Bh, 0A9h, 056h, 08Dh, 031h, 0CEh, 017h, 0D0h, 0D1h, 06Fh
    db 2, 7, 14, 23, 29, 36, 43, 49, 58, 65, 71, 77, 84, 91, 99, 105, 112, 121, 127, 133, 142, 148, 154, 161, 168, 177, 184, 191, 197, 204, 212, 218, 224, 232, 239, 246, 252, 4, 11, 18, 25, 31, 39, 47, 53, 60, 68, 75, 82, 89, 94, 101, 109, 115, 124, 130, 136, 143, 150, 159, 166, 173, 178, 187, 193, 200, 207, 215, 220, 228, 236, 241, 250, 1, 7, 13, 22, 28, 34, 41, 49, 55, 64, 70, 78, 84, 92, 98, 106, 112, 120, 127, 133, 141, 148, 154, 162, 169, 174, 181, 189, 196, 202, 210, 218, 223, 231, 237, 244, 253, 3, 11, 16, 24, 31, 38, 44, 53, 58, 67, 74, 81, 86, 95, 100, 108, 115, 123, 129, 136, 143, 150, 158, 164, 172, 177, 184, 191, 199, 205, 214, 219, 228, 234, 242, 247, 254, 5, 14, 20, 28, 35, 41
    times 25 db 0
    times 157 db 0
    db 08Bh, 0C8h, 00Eh, 060h, 0E6h, 061h, 0D4h, 040h, 0A9h, 05Bh, 048h, 0E2h, 0ACh, 09Ah, 07Bh, 05Bh, 087h, 0D3h, 066h, 0C6h, 0CFh, 03Ch, 019h, 0ACh, 0EAh, 0D3h, 048h, 0A1h, 0A5h, 07Bh, 0DBh, 011h, 0FEh, 0FEh, 057h, 0B1h, 02Eh, 048h, 005h, 060h, 0A8h, 064h, 033h, 041h, 07Dh, 0A3h, 0B5h, 065h
    db 02Bh, 07Ch, 01Bh, 0F5h, 0E7h, 0E5h, 0D5h, 01Bh, 0C5h, 049h, 023h, 0F4h, 02Dh, 018h, 0D3h, 049h, 011h, 0DBh, 013h, 08Eh, 08Ch, 0C2h, 0F7h, 04Ah, 0AFh, 06Eh, 0B7h, 090h, 0B1h, 02Ah, 09Fh, 04Dh, 085h, 05Eh, 0D1h, 046h, 0E0h, 031h, 075h, 0A0h, 05Bh, 02Fh, 024h, 058h, 084h, 047h, 0C0h, 0DFh, 0B2h, 0CFh, 0E4h, 061h, 0E8h, 0CBh, 0E7h, 092h, 0B5h, 0C8h, 0BEh, 04Dh, 02Dh, 067h, 04Ah, 020h, 051h, 0E2h, 0D2h, 0F0h, 08Fh, 09Fh, 058h, 0D7h, 0F0h, 0E2h, 014h, 0CBh, 03Dh, 0D0h, 0ACh, 05Fh, 0D4h, 0CCh, 0DDh, 0BAh, 01Fh, 07Eh, 018h, 081h, 013h, 0F2h, 028h, 066h, 028h, 01Fh, 042h, 0B7h, 099h, 016h, 075h, 010h, 083h, 051h, 003h, 089h, 049h, 058h, 03Ah, 012h, 054h, 021h, 09Eh, 033h, 014h, 0CBh
    dw 44178, 11764, 28238, 48238, 42823, 36903, 5223, 43137, 54449, 20983, 3221, 34514, 46545, 36133, 11291, 64849, 44329, 60116, 23002, 61006, 1268, 6092, 22034, 5046, 44177, 61419, 7970, 4331, 61E6h, 58815, 52327, 16426, 49199
    dw 33676, 1412, 32127, 51062, 5060, 50512, 26281, 38164, 58931, 52980, 22891, 38333, 26786, 37087, 40132, 4950, 61E4h, 63690, 42985, 29796, 2552, 42722
    db 'usglpnalgp', 0E6h, 'a', 't', 0
    dw 61E6h, 11917, 3136, 40416, 63090, 33881, 37374, 16813, 28419, 57961, 47404, 51971, 23977, 7676, 11738, 32977, 30551, 39247, 20705, 22005, 6559, 37682
    times 256 db 0
    db 'kdohf', 0E4h, 'a', 'lbeg', 0
    db 044h, 08Dh, 034h, 037h, 0E0h, 0E1h, 02Ch, 02Fh, 074h, 09Eh, 08Eh, 032h, 017h, 077h, 0CEh, 08Dh, 05Fh, 0B4h, 037h, 0D6h, 0A0h, 077h, 082h, 076h, 00Ch, 067h, 020h, 0CAh, 050h, 077h, 04Ch, 087h, 0C9h, 027h, 023h, 04Bh, 0ACh, 03Dh, 0F2h, 03Ch, 0F4h, 063h, 04Fh, 021h, 0D9h, 019h, 0C7h, 027h, 06Ah, 0D1h, 02Eh, 082h, 06Bh, 0A3h, 04Ch, 06Eh, 0D5h, 021h, 0BCh, 094h, 087h, 042h, 08Bh, 00Ch, 0E5h, 028h, 0DAh, 0F6h, 072h, 037h, 010h, 007h, 037h, 070h, 066h, 0C7h, 049h, 0EAh, 015h, 03Dh, 0CFh, 0BCh, 0E9h, 077h, 000h, 0E4h, 061h, 055h, 022h, 027h, 0E2h, 0E2h, 0C2h, 09Ah, 026h, 05Ch, 097h, 068h, 0C8h, 040h, 0CEh, 023h, 09Eh, 0E0h, 0A7h
    db 't', 0E6h, 'a', 'nwl bdllbitjjclrbwjgerbngf', 0
    db 'mdcuaklpt', 0E6h, 'B', 'hgcje', 0
    db 0FEh, 0CEh, 041h, 009h, 006h, 081h, 069h, 07Eh, 0EEh, 0EAh, 0DBh, 09Ch, 01Bh, 02Bh, 08Ah, 03Bh, 0A0h, 030h, 01Eh, 0C1h, 0B6h, 088h, 022h, 0EAh, 023h, 043h, 013h, 04Ch, 0B3h, 097h, 02Fh, 0B0h, 034h, 086h, 007h, 0E6h, 042h, 087h, 005h, 078h, 0A3h, 06Ah, 0C8h, 07Ch, 0D5h, 0D4h, 0E0h, 0A2h, 079h, 05Fh, 0C1h, 022h, 0FBh, 02Fh, 05Ch, 0DCh, 0B5h, 007h, 00Fh, 010h, 038h, 090h, 011h, 056h, 01Dh, 04Bh, 0F0h, 0ECh, 04Bh, 0FBh, 0C6h, 05Eh, 06Ch, 07Eh, 009h, 0EAh, 081h, 09Ch, 0EFh, 03Ah, 017h, 0E7h, 04Dh, 07Bh, 05Eh, 0A3h, 07Eh, 0E1h, 01Eh, 039h, 068h, 02Ah, 076h, 0B5h, 0E3h, 01Bh, 03Ah, 02Eh, 0A8h, 0FAh, 083h, 09Fh, 027h, 029h, 019h, 0BBh, 08Ah, 076h, 0F9h, 0E5h, 09Eh, 032h, 03Ch, 0F0h
    db 1, 9, 15, 23, 28, 36, 42, 50, 56, 65, 72, 78, 85, 91, 99, 105, 112, 121, 126, 134, 142, 147, 156, 163, 170, 175, 184, 189, 196, 204, 210, 217, 224, 231, 240, 245, 252, 4, 11, 18, 26, 33, 39, 46, 52, 61, 66, 74, 81, 89, 96, 102, 110, 115, 122, 129, 136, 145, 152, 157, 166, 172, 180, 186
    db 2, 8, 15, 23, 29, 36, 44, 51, 58, 65, 70, 79, 84, 92, 98, 105, 114, 119, 128, 134, 140, 148, 155, 162, 168, 175, 184, 191, 198, 203, 210, 217, 225, 233, 239, 245, 252, 3, 11, 18, 25, 33, 40, 46, 54, 60, 67, 75, 80, 87, 95, 101, 108, 115, 122, 130, 136, 145, 150, 158, 164, 171, 178, 185, 193, 201, 207, 215, 220, 229, 235, 243, 250, 255, 7, 14, 21, 29, 35, 43, 48, 56, 64, 71, 76, 84, 92, 99, 106, 113, 120, 127, 132, 139, 148, 154, 162, 168, 174, 182, 189, 195, 203, 210, 218, 224, 232, 238, 245, 253, 3, 10, 16, 23, 30, 37, 46, 51, 59, 66, 74, 79, 86, 94, 102, 107, 114, 122, 129, 136, 142, 150, 158, 163, 172, 179, 185, 192, 200, 205, 213, 220, 226, 235, 240, 249, 254, 5, 13, 19, 26, 34, 40, 49, 56, 63, 68, 75, 83, 91, 96, 105, 111, 117, 124, 133, 138, 147, 152, 161, 168, 173, 181, 188, 196, 201, 209, 217, 223, 231, 238, 244, 252, 2, 9, 15, 24, 29, 37, 45, 52, 59, 64, 72, 78, 85, 93, 100, 106, 114, 122, 127, 135, 141, 150, 155, 162, 169, 177, 184, 190, 198, 204, 211, 218, 226, 232, 239, 246, 254, 4, 12, 19, 26, 34, 40, 47, 53, 62, 69, 75, 82, 88, 96, 102, 109, 117
    dw 42E6h, 6811, 17917, 40821, 25001, 41792, 42000, 45138, 29524, 14120, 6381
    db 'uejlnb', 0E6h, 'B', 'mahe', 0
    db 015h, 0A2h, 05Bh, 0D3h, 0B6h, 071h, 0C2h, 0ABh, 00Ch, 064h, 075h, 015h, 049h, 0CCh, 06Ch, 06Dh, 021h, 05Dh, 073h, 09Fh, 06Bh, 078h, 078h, 085h, 027h, 0E6h, 061h, 0F6h, 013h, 054h, 06Dh, 0F3h, 0BEh, 08Dh, 071h, 0A3h, 0EDh, 020h, 0E0h, 0E8h, 080h, 032h, 01Dh, 035h, 0B7h, 022h, 0BEh, 07Fh, 043h, 076h, 086h, 0DCh, 02Bh, 0CAh, 017h, 085h, 06Eh, 077h, 0A0h, 08Dh, 02Ch, 0EEh, 0E8h, 0ABh, 04Fh, 00Fh, 0BCh, 099h, 0BAh, 0E1h, 0A1h, 0CBh, 046h, 064h, 024h, 0C3h, 0A1h, 053h, 0DDh, 061h, 0D4h, 074h, 0C3h, 0E6h, 050h, 01Fh, 03Fh, 0B7h, 06Ah, 0DBh, 0B2h, 02Ch, 07Ch, 0B1h, 096h, 02Fh, 0B3h, 0EBh, 0FDh, 055h, 05Bh, 022h, 0BEh, 0CFh, 0B4h, 0B2h, 0B8h, 049h, 0EDh, 067h, 0AEh, 097h, 017h, 08Ah, 09Bh, 0C1h, 087h, 003h, 0CBh, 0A7h, 0DDh, 0BFh, 00Ch, 077h, 0FDh, 05Ah, 017h, 0D2h, 08Ah, 0DAh, 011h, 0E9h, 0A1h, 0E3h, 0A3h, 0C5h, 04Fh, 084h, 0D8h, 089h, 0F9h, 032h, 0C3h, 093h, 0B1h, 0B1h, 061h, 037h, 051h, 0E6h, 005h, 059h, 0F1h, 02Dh, 0E0h, 0B6h, 0ACh, 0A8h, 00Dh, 037h, 09Dh, 083h, 01Bh, 043h, 062h, 0C4h, 01Dh, 053h, 07Ch, 0CEh, 026h, 02Ah, 003h, 0A7h, 00Fh, 05Bh, 040h, 0FAh, 007h, 08Eh, 0D3h, 002h, 0CAh, 055h, 0C8h, 0D8h, 0C3h, 0AAh, 0BCh, 0ADh, 0E3h, 0A0h, 0C0h, 002h, 086h
    times 290 db 0
    db 01Ah, 040h, 0CEh, 056h, 06Eh, 0C8h, 098h, 0E5h, 021h, 08Ch, 017h, 0F2h, 084h, 0BDh, 055h, 0C7h, 030h, 01Bh, 08Ah, 0BEh, 050h, 071h, 035h, 0D6h, 053h, 027h, 0C1h, 02Bh, 076h, 0F7h, 00Eh, 04Ch, 02Dh, 03Ah, 007h, 02Fh, 0FEh, 0F3h, 02Fh, 04Ch, 005h, 0F6h, 0DDh, 0B2h, 063h, 00Bh, 023h, 044h, 03Fh, 067h, 079h, 09Ah, 025h, 06Dh, 060h, 0AFh, 060h, 0D2h, 0E6h, 042h, 0D2h, 0AAh, 0C9h
    dw 16926, 50959, 39700, 60184, 29990, 27333, 29284, 50590, 39966, 42E6h, 33708, 9663, 58618, 45607, 63772, 26852, 13734, 65024, 32503, 54958, 17835
    db 1, 8, 15, 22, 28, 37, 43, 51, 58, 65, 70, 78, 86, 91, 98, 106, 112, 120, 127, 135, 141, 148, 154, 162, 169, 177, 182, 190, 197, 205, 210, 217, 225, 231, 240, 245, 253, 3, 11, 18, 26, 32, 38, 47, 53, 61, 66, 73, 82, 89, 94, 101, 109, 116, 122, 129, 137, 145, 151, 159, 165, 172, 179, 187, 192, 199, 207, 214, 222, 229, 235, 242, 248, 0, 8, 15, 21, 29, 36, 41, 49, 57, 63, 70, 76, 84, 90, 99, 106, 112, 118, 126, 132, 141, 147, 155, 161, 169, 175, 182, 190, 197, 204, 209, 216, 223, 230, 239, 245, 252, 2, 9, 16, 25, 32, 38, 45, 53, 58, 67, 73, 80, 86, 94, 102, 109, 115, 121, 129, 136, 143, 150, 157, 163, 171, 179, 184, 192, 200, 205, 214, 221, 227, 234, 241, 248, 254, 7, 12, 20, 26, 35, 41, 48, 55, 63, 68, 75, 84, 89, 96, 103, 110, 117, 124, 132, 140, 147, 152, 161, 166, 175, 180, 189, 196, 201, 210, 217, 222, 229, 238, 244, 250, 3, 9, 15, 23, 29, 37, 43, 50, 57, 65, 73, 78, 85, 93, 101, 106, 113, 120, 128, 136, 143, 150, 155, 163, 170, 177, 185, 190, 199, 206, 213
    times 39 db 0
    db ' eph r vbwjpogcosl', 0E4h, 'a', 'msgopjis', 0
    times 37 db 0
    db 1, 9, 16, 23, 29, 37, 43, 50, 56, 63, 72, 78, 84, 93, 98, 107, 114, 119, 128, 135, 140, 148, 154, 162, 169, 177, 182, 189, 196, 205, 211, 218, 224, 232, 240, 245, 253, 3, 10, 19, 26, 33, 39, 47, 52, 59, 68, 73, 80, 89, 95, 103, 110, 116, 123, 129, 136, 145, 151, 159, 164, 173, 180, 187, 193, 201, 206, 214, 221, 227, 236, 243, 248, 1, 7, 14, 22, 28, 36, 41, 50, 55, 64, 70, 78, 83, 92, 97, 105, 112, 120, 125, 134, 140, 148, 155, 160, 167, 175, 183, 188, 196, 202, 210, 216, 224, 230, 237, 244, 251, 3, 9, 18, 25, 32, 37, 44, 51, 60, 67, 72, 79, 87, 94, 101, 108, 115, 123, 128, 135, 143, 151, 158, 163, 171, 179, 184, 191, 200, 206, 214, 219, 228, 235, 240, 248, 254, 7, 12, 19, 27, 33, 42, 47, 56
    db 1, 8, 14, 23, 30, 37, 43, 49, 58, 64, 70, 77, 84, 92, 99, 105, 114, 121, 126, 134, 141, 148, 154, 162, 169, 175, 183, 190, 198, 205, 211, 219, 224, 231, 238, 247, 254, 4, 12, 17, 25, 32, 40, 46, 52, 61, 66, 75, 81, 89, 95, 102, 110, 117, 122, 131, 137, 144, 152, 159, 165, 172, 179, 186, 192, 201, 208, 213, 222, 227, 235, 242, 248, 255, 6, 15, 20, 29, 35, 41, 50, 55, 63, 70, 78, 85, 91, 98, 106, 113, 120, 126, 133, 139, 146, 154, 161, 169, 174, 182, 189, 197, 203, 209, 217, 224, 232, 237, 244, 253, 3, 11, 17, 24, 32, 39, 46, 52, 60, 67, 74, 80, 86, 94, 101, 108, 114, 122, 129, 137, 144, 149, 156, 165, 171, 178, 185, 191, 200, 205, 213, 219, 227, 234, 241, 248, 254, 5, 14, 19, 28, 35, 40, 48, 54, 63, 70, 75, 84, 89, 97, 104, 111, 119, 126, 131, 139, 146, 154, 159, 168, 174, 180, 189, 194, 203, 210, 217, 223, 230, 238, 244, 252, 1, 8, 17, 24, 31, 37, 43, 52, 59, 64, 72, 80, 85, 92, 101, 106, 115, 120, 127, 134, 142, 149, 156, 162, 170, 178, 183, 191, 198, 205, 212, 218, 226, 233, 241, 247, 253, 5, 11, 20, 25, 33, 40, 47, 53, 61, 68, 74, 83, 88, 95, 102
    dw 2292, 45327, 4655, 19901, 57463, 8, 21413, 48173, 44374, 34363, 22537, 35509, 2210, 53808, 22584, 35308, 19869, 9092, 61E6h, 12306, 40105, 44508, 2736, 15784, 21940, 62552, 659, 44183, 54809, 22894, 52701, 11423, 41716, 25355, 34150
    times 168 db 0
    db 'ahbdkvoaiatbs', 0E6h, 'B', 'eagrmpacldilt', 0
    db 0BDh, 00Ch, 063h, 014h, 023h, 078h, 060h, 0A2h, 09Dh, 0BDh, 003h, 076h, 08Bh, 036h, 0BAh, 09Fh, 0E6h, 042h, 02Eh, 03Ch, 021h, 076h, 0BAh, 030h, 012h, 0A3h, 03Bh, 01Eh, 077h, 080h, 0D1h, 00Fh, 05Eh, 0D9h, 0B9h, 04Dh, 012h, 05Fh, 0F3h, 098h, 030h, 083h, 09Fh, 064h, 006h, 083h, 090h, 0A2h, 082h, 045h, 03Ah, 01Ah, 090h, 004h, 0ACh, 0E5h, 020h, 036h, 076h, 0D7h, 069h, 0EDh, 05Ah, 066h, 061h, 06Dh, 05Ch, 0CDh, 0ECh, 0D4h, 050h, 0B2h, 04Fh, 098h, 051h
    db 0, 8, 15, 22, 29, 37, 42, 49, 57, 64, 70, 79, 84, 93, 100, 107, 114, 119, 128, 134, 140, 147, 154, 162, 168, 177, 182, 190, 198, 205, 210, 217, 226, 233, 240, 246, 253, 4, 12, 17, 24, 32, 39, 45, 54, 59, 67, 75, 80, 87, 96, 101, 109, 115, 123, 129, 137, 145, 152, 158, 164, 171, 180, 187, 193, 200, 208, 215, 222, 227, 236, 241, 250, 0, 7, 14, 20, 29, 36, 42, 48, 55, 62, 71, 77, 85, 91, 98, 104, 111, 120, 127, 133, 140, 146, 155, 161, 168, 175, 181, 188, 197, 202, 211, 218, 224, 231, 238, 244, 252, 3, 11, 18, 23, 32, 37, 44, 51, 59, 67, 72, 80, 86, 94, 101, 109, 115, 123, 130, 135, 142, 149, 156, 165, 171, 179, 185, 193, 198, 206, 213, 221, 228, 234, 242, 247, 0, 5, 12, 19, 27, 34, 41, 47, 55, 62, 68, 76, 83, 91, 97, 104, 112, 119, 124, 133, 138, 145, 153, 159, 168, 173, 181, 188, 195, 202, 209, 217, 223, 231, 237, 245, 251, 3, 9, 15, 23, 30, 37, 45, 51, 57, 66, 71, 79, 85, 93, 100, 108, 115, 120, 128, 135, 142, 148, 155, 162, 169, 178, 185, 192, 198, 206, 213, 219, 225, 232, 240, 246, 254, 5, 13, 19, 27, 33, 40, 47, 55, 60, 68, 74, 83, 89, 96, 102, 111, 118, 125, 130, 139, 146, 152, 159, 166, 172
    db 'tfjnpsevw', 0E6h, 'B', 'fggwccnia ', 0
    db 'ckei ', 0E6h, 'a', 'dtwtkwftlrowfs hcfwfgistnwvr agej', 0
    db 01Eh, 025h, 04Eh, 002h, 0F8h, 09Ah, 0E4h, 01Fh, 057h, 0C4h, 0F2h, 057h, 0A3h, 05Dh, 083h, 0E9h, 05Fh, 0F0h, 0D3h, 00Ah, 0F7h, 0C3h, 0DDh, 02Dh, 0CBh, 02Dh, 053h, 05Bh, 0E6h, 051h, 0ADh, 08Ah, 061h, 036h, 084h, 0ACh, 0B4h, 0AEh, 088h, 07Eh, 030h, 0E3h, 0C5h, 0E6h, 0B9h, 0F5h, 0BCh, 070h, 00Eh, 072h, 0F0h, 08Bh, 09Dh, 0F7h, 0EEh, 045h, 089h, 04Fh, 09Ah, 0FDh, 0F6h, 0D9h, 064h, 0A9h, 0CEh, 06Ah, 072h, 002h, 0E0h, 0F3h, 052h, 049h, 068h, 0ABh, 006h, 0B2h, 0E9h, 057h, 08Eh, 0EEh, 0B9h, 0A6h, 05Ch, 0B7h, 0E4h, 061h, 0C9h, 07Eh, 0FFh, 06Ch, 0AEh, 029h, 066h, 078h, 06Dh, 0C8h, 0D6h, 010h, 0DFh, 040h, 09Eh, 071h, 082h, 0ACh, 037h, 04Dh, 03Ah, 013h, 09Fh
    dw 38076, 7153, 10504, 2329, 61699, 5581, 11976, 31174, 44987, 47307, 53966, 45561, 22712, 12920, 40768, 27226, 5575, 22134, 41715, 29754, 33354, 16688, 1152, 21771, 11042, 21135, 61E4h, 49333, 2740, 21867, 21261, 22799, 59249, 38038, 52017, 34541, 18300, 2895
    db 0F0h, 0C9h, 0A1h, 01Bh, 0CCh, 0EAh, 028h, 093h, 06Eh, 0B3h, 096h, 03Dh, 0C6h, 03Fh, 099h, 0D4h, 013h, 07Ah, 019h, 093h, 001h, 006h, 091h, 076h, 0D8h, 0C8h, 093h, 023h, 097h, 0E4h, 061h, 092h, 0BAh, 02Eh, 0BBh, 044h, 00Ah, 0C1h, 028h, 0B5h, 044h, 038h, 0ECh, 059h, 027h, 04Eh, 0D3h, 0A3h, 0C8h, 085h, 07Dh, 0A9h, 028h, 0F1h, 06Eh, 0A9h, 085h, 03Dh, 06Dh, 062h, 099h, 02Dh, 003h, 01Ah, 084h, 0C6h, 0A6h, 0EBh, 0C3h, 008h, 075h, 089h, 0E1h, 04Bh, 0D3h, 0F7h, 092h, 0B1h, 0CDh, 06Eh, 0A3h, 090h, 085h, 0EEh, 0F2h, 0C8h, 03Ah, 043h, 0C9h, 044h, 0D1h, 0C2h, 05Bh, 021h, 0D2h, 0E1h, 002h, 08Ch, 0FBh, 017h, 044h, 05Dh, 0FAh, 0EAh, 004h, 083h
    db 'rkuhbpoob', 0E6h, 'B', 'llketufgggt', 0
    db 0A8h, 090h, 0BEh, 038h, 060h, 036h, 08Eh, 053h, 05Eh, 0F1h, 0FAh, 063h, 0C8h, 00Eh, 0E4h, 02Ch, 04Dh, 04Ch, 0DAh, 0D0h, 09Bh, 0B7h, 002h, 029h, 02Dh, 0B9h, 0D0h, 05Dh, 0C7h, 062h, 057h, 0CEh, 090h, 0CBh, 0B3h, 0CAh, 02Fh, 07Fh, 0E7h, 0A0h, 027h, 0E9h, 0DAh, 0F2h, 012h, 0D7h, 0B5h, 09Bh, 045h, 0DAh, 063h, 05Dh, 0B0h, 007h, 0D8h, 079h, 08Ch, 07Bh, 0CEh, 0FAh, 0A3h, 031h, 02Ah, 083h, 05Fh, 0E7h, 0C6h, 03Ch, 011h, 052h, 03Eh, 0CFh, 051h, 0B9h, 030h, 004h, 0EFh, 03Ch, 0E6h, 042h, 020h, 033h, 067h, 0B9h, 078h, 061h, 0D6h, 0B9h, 058h, 08Ch, 0DAh, 03Ah, 0D8h, 0CDh, 089h, 09Dh, 0F0h, 071h, 0BAh, 0D1h, 040h, 090h, 0C5h, 042h, 0D4h, 05Fh, 0EEh, 08Fh, 06Ch
    times 195 db 0
    db 1, 7, 15, 23, 30, 37, 42, 51, 56, 63, 72, 79, 84, 91, 100, 106, 112, 120, 126, 133, 140, 147, 156, 162, 169, 177, 182, 189, 198, 203, 210, 218, 224, 231, 239, 247, 254, 3, 10, 19, 24, 31, 40, 47, 52, 61, 66, 73, 80, 87, 96, 103, 108, 115, 123, 131, 137, 144, 152, 159, 164, 171, 180, 187, 194, 200, 208, 214, 221, 227, 236, 242, 250, 1, 7, 14, 22, 28, 34, 43, 48, 57, 63, 70, 78, 85, 90, 99, 106, 111, 120, 127, 133, 141, 148, 154, 162, 169, 175, 182, 188, 196, 202, 211, 217, 225, 232, 237, 246, 251, 3, 10, 16, 24, 30, 39, 45, 51, 59, 65, 73, 81, 87, 93, 101, 107, 116, 123, 128, 137, 144, 150, 157, 164, 172, 178, 185, 193, 199, 207, 214, 220, 228
    dw 11196, 28622, 11780, 54538, 42647, 51198, 53757, 48659, 61E6h, 1494, 41382, 54100, 9698, 52148, 53471, 7957, 49400, 24461, 984, 34878, 10492, 6150, 26209, 672, 19600, 33444, 4122, 51487, 11986, 41319
    db 082h, 041h, 013h, 05Ah, 03Ch, 07Eh, 012h, 029h, 0A7h, 026h, 06Fh, 07Bh, 0EAh, 0B6h, 0C6h, 0E7h, 0F5h, 0C9h, 042h, 064h, 0EBh, 0EEh, 003h, 019h, 0BDh, 0FDh, 0A3h, 0FEh, 06Ah, 01Fh, 01Ch, 0D9h, 07Bh, 0FEh, 0EDh, 0F4h, 09Bh, 06Ch, 0EFh, 0F2h, 0DDh, 09Dh, 05Fh, 02Ch, 042h, 0C6h, 076h, 05Fh, 075h, 0E4h, 024h, 05Ch, 063h, 0FCh, 0EFh, 0C9h, 000h, 01Eh, 033h, 02Dh, 086h, 0B2h, 0A2h, 0E4h, 061h, 0EDh, 0F2h, 0CBh, 0F3h, 0DCh
    db 1, 8, 16, 21, 30, 37, 44, 51, 58, 63, 72, 78, 85, 91, 100, 106, 112, 120, 127, 134, 140, 147, 155, 161, 169, 177, 184, 190, 198, 205, 212, 218, 225, 232, 240, 245, 253, 5, 12, 17, 26, 31, 38, 46, 52, 60, 66, 75, 81, 89, 94, 103, 110, 115, 122, 131, 137, 145, 150, 157, 166, 173, 179, 187, 194, 199, 207, 214, 220, 227, 234, 242, 249, 255, 6, 15, 21, 28, 34, 42, 50, 56, 64, 71
    db 0D0h, 0A7h, 067h, 051h, 0C3h, 0FBh, 012h, 0D0h, 0E5h, 021h, 03Eh, 095h, 0F6h, 065h, 067h, 067h, 0CFh, 0BCh, 045h, 02Eh, 081h, 0F3h, 057h, 0AFh, 0EBh, 0ECh, 0BFh, 068h, 0EFh, 07Eh, 065h, 0EAh, 08Bh, 0ADh, 0A1h, 098h, 0CEh, 017h, 076h, 06Ah, 01Bh, 080h, 055h, 017h, 007h, 004h, 06Eh, 096h, 0C0h, 048h, 01Dh, 07Ch, 098h, 01Fh, 0B0h, 0E7h, 044h, 08Ch, 0E4h, 09Ah, 0DAh, 025h, 0D8h, 0DDh, 09Eh, 07Bh, 026h, 023h, 08Ch, 01Eh, 023h, 056h, 077h, 06Ch, 0ECh, 0E0h, 052h, 0F5h, 08Fh, 0ABh, 06Ah, 0C6h, 027h, 017h, 0E4h, 061h, 09Ah, 015h, 007h, 0BBh, 0AEh, 00Bh, 0C4h, 0CEh, 06Eh, 042h, 01Ch, 0A1h, 0F7h, 001h, 007h, 0BAh, 07Bh, 08Eh, 0E3h, 08Ch, 0D6h, 0D1h
    db 0, 7, 14, 22, 28, 36, 42, 49, 56, 65, 70, 78, 86, 92, 98, 106, 112, 121, 126, 133, 140, 148, 155, 162, 168, 176, 182, 189, 198, 204, 212, 218, 224, 231, 240, 246, 254, 5, 11, 17, 26, 32, 39, 45, 52, 60, 67, 73, 80, 87, 96, 102, 108, 116, 123, 131, 136, 143, 152, 157, 164, 173, 178, 185, 192, 200, 207, 213, 221, 227, 236, 241, 250, 1, 6, 14, 22, 27, 35, 42, 48, 57, 62, 69, 77, 83, 91, 97, 104, 113, 119, 126, 132, 140, 147, 153, 161, 167, 176, 182, 188, 197, 204, 211, 216, 223, 232, 237, 245, 252, 3, 11, 17, 25, 31, 39, 46, 51, 59, 65, 73, 79, 87, 94, 100, 107, 115, 122, 130, 135, 142, 151, 158, 163, 172, 178, 186, 192, 200, 205, 213, 219, 228, 233, 240, 248, 255, 7, 12, 21, 26, 34, 40, 48, 54, 61, 69, 77, 83, 89, 98, 105, 111
    db 'nnkaepergsk', 0E6h, 'B', 'fhaniaopjlomdv', 0
    db 'kckrgsguodnv', 0E6h, 'B', 'hlefdfdrvbskbkopbt', 0
    dw 7597, 26981, 48343, 36687, 4582, 60623, 61E4h, 24522, 39119, 64854, 49658, 55513, 47009, 26367
    dw 60734, 1676, 21642, 30666, 9228, 11882, 14639, 27205, 27169, 4072, 28087, 46465, 57885, 35724, 37200, 61E4h, 27181, 45405, 18415, 23968, 53962, 31894, 62763, 17767, 60383, 48850, 44344, 2762, 62649, 45401, 29987, 58210, 8568, 24854, 2524, 18416, 6102, 37899
    dw 30637, 22525, 44281, 54208, 47126, 23308, 21869, 32129, 24601, 3139, 805, 61155, 54977, 13043, 1562, 37638, 20134, 6122, 64453, 56238, 35669, 61E4h, 13540, 59328, 736, 30203, 20949, 50859, 56167, 21557, 9940, 9250, 23368, 61842, 64134, 11994
    db 0, 8, 14, 23, 30, 36, 43, 51, 57, 65, 71, 77, 86, 91, 99, 106, 112, 120, 126, 135, 141, 148, 155, 162, 168, 175, 182, 190, 197, 205, 211, 217, 225, 233, 240, 246, 253, 5, 10, 18, 26, 32, 38, 46, 54, 60, 68, 73, 82, 88, 94, 102, 108, 117, 124, 130, 137, 145, 150, 159, 164, 173, 178, 187, 194, 201, 206, 215, 221, 228, 235, 242, 250, 1, 8, 15, 21, 28, 34, 43, 49, 57, 64, 69, 76, 84, 91, 99, 105, 113, 119, 127, 132, 139, 146, 154, 160, 167, 176, 183, 190, 195, 204, 211, 218, 223, 232, 237, 244, 251, 4, 11, 16, 25, 31, 37, 45, 52, 58, 66, 72, 80, 87, 94, 102, 108, 115, 123, 129, 137, 142, 149, 158, 164, 171, 179, 184, 193, 200, 205, 214, 220, 228, 235, 242, 247, 0, 7, 14, 20, 27, 34, 42, 49, 54, 61, 68, 75, 84, 89, 96, 104, 111, 118, 126, 132, 139, 147, 153, 159, 167, 173, 182
    dw 19685, 40666, 4327, 6577, 3648, 37814, 15263, 61E4h, 40610, 59024
    db 2, 9, 16, 22, 29, 36, 42, 50, 56, 63, 70, 78, 84, 93, 99, 105, 114, 119, 128, 134, 142, 148, 156, 161, 169, 176, 184, 190, 198, 205, 210, 217, 225, 232, 239, 246, 252, 3, 11, 18, 25, 33, 40, 46, 53, 61, 68, 73, 82, 87, 94, 103, 109, 116, 124, 129, 137, 144, 151, 157, 165, 172, 180, 185, 192, 200, 206
    db 'orbnc', 0E6h, 'a', 'ilfkdfoaar oskcfpm hsllsmnb', 0
    db 'gwb', 0E4h, 'a', 'cfthilomp', 0
    db 'skagri ecru', 0E6h, 'B', 'pljbg', 0
    dw 4704, 50075, 19486, 10258, 61E4h, 62354, 60771, 27655, 34951
    times 170 db 0
    db 1, 7, 15, 23, 29, 35, 44, 49, 57, 63, 70, 79, 84, 91, 100, 107, 112, 120, 126, 134, 141, 149, 155, 162, 170, 176, 183, 191, 198, 203, 211, 217, 225, 231, 240, 246, 254, 4, 10, 19, 25, 32, 39, 46, 54, 59, 66, 74, 80, 87, 94, 103, 108, 115, 124, 129, 138, 144, 152, 158, 166, 173, 179, 186, 193, 200, 206, 213, 221, 228, 234, 243, 250, 1, 7, 15, 20, 29, 36, 42, 50, 57, 63, 69, 78, 84, 92, 99, 105, 111, 119, 125, 133, 141, 148, 155, 161, 169, 174, 182, 190, 196, 202, 209, 216, 223, 231, 238, 246, 253, 2, 11, 16, 25, 31, 38, 46, 51, 60, 65, 73, 80, 87, 93, 101, 107, 115, 122, 129, 136, 143, 149, 158, 164, 172, 178, 184, 192, 198
    db 0, 8, 15, 21, 28, 37, 42, 49, 56, 63, 70, 78, 86, 91, 100, 106, 113, 119, 128, 135, 140, 148, 155, 161, 170, 177, 183, 191, 198, 203, 211, 217, 226, 231, 240, 246, 253
    dw 6949, 36466, 57906, 53078, 61733, 34145, 18823, 29726, 41802, 26662, 51985, 32418, 9613, 6849, 33019, 16595, 9267, 27676, 27070, 61669, 9731, 9510, 61E6h, 34795, 23762, 22136, 3788, 2801, 23336, 27189, 35194, 44293, 26874, 11961, 53302
    db 'egvbgouadejsdpsvn', 0E4h, 'a', 'ehphutl', 0
    db 0, 9, 15, 23, 29, 36, 43, 50, 58, 64, 70, 78, 84, 91, 99, 107, 114, 121, 128, 135, 141, 147, 155, 162, 169, 177, 183, 191, 198, 204, 210, 219, 226, 232, 240, 246, 254, 4, 11, 17, 24, 32, 39, 46, 54, 59, 67, 75, 81, 89, 96, 102, 110, 117, 124, 131, 137, 145, 152, 157, 164, 172, 180, 186, 194, 199, 206, 214, 221, 227, 235, 243, 250, 0, 8, 14, 22, 29, 34, 43, 48, 57, 62, 71, 77, 83, 90, 98, 105, 112, 119, 126, 133, 139, 147, 155, 160, 169, 176, 183, 189, 197, 204, 211, 216, 224, 230, 239, 246, 251, 2, 11, 16, 25, 31
    dw 32331, 12902, 27450, 61312, 9676, 65457, 61E6h, 47599, 6663, 54095
    db 0, 9, 15, 21, 29, 37, 44, 51, 58, 65, 71, 78, 86, 92, 98, 105, 112, 119, 126, 134, 140, 149, 156, 163, 170, 175, 182, 190, 196, 203, 211, 219, 224, 232, 240, 246, 253, 4, 11, 18, 26, 31, 39, 47, 54, 59, 67, 75, 81, 88, 95, 102, 109, 115, 122, 131, 138, 143, 151, 158, 165, 171, 180, 186, 193, 200, 207, 215, 221, 228, 236, 241, 248, 0, 8, 15, 20, 27, 35, 42, 49, 57, 62, 69, 76, 83, 92, 98, 104, 113, 118, 127, 133, 141, 146, 155, 161, 167, 175, 181, 190, 196, 203, 210, 218, 225, 232, 237, 245, 252
    db 09Bh, 0B0h, 0AFh, 031h, 07Fh, 050h, 00Fh, 0BEh, 0DCh, 02Eh, 064h, 0DCh, 093h, 0CCh, 0F2h, 071h, 053h, 0AAh, 05Fh, 0D4h, 08Ah, 023h, 0D6h, 0A1h, 0F3h, 052h, 03Ch, 08Eh, 0F1h, 03Ah, 0A2h, 092h, 07Dh, 0C5h, 024h, 059h, 09Ch, 022h, 036h, 08Eh, 0BDh, 0E0h, 090h, 0E4h, 061h, 0FEh, 0DDh, 0E2h, 04Fh, 031h, 07Eh, 00Dh, 08Eh, 0D5h, 0D1h, 034h, 0A3h, 04Dh, 0F1h, 028h, 08Fh, 06Ch, 027h, 051h, 080h, 000h, 004h, 09Dh, 0BBh, 075h, 00Fh, 0ECh, 011h, 052h, 065h, 04Eh, 071h, 0BAh, 095h, 054h, 046h, 025h, 051h, 061h, 0B9h, 047h, 0F0h
    db 1, 7, 14, 23, 29, 37, 43, 49, 56, 64, 70, 79, 86, 91, 100, 107, 113, 119, 128, 135, 142, 147, 154, 162, 170, 177, 182, 190, 198, 204, 211, 217, 226, 232, 240, 247, 253, 3, 10, 19, 24, 33, 40, 46, 52, 60, 68, 74, 82, 87, 96, 101, 108, 115, 123, 130, 136, 145, 150, 158, 165, 172, 178, 185, 194, 201, 206, 214, 222, 229, 234, 242, 249, 0, 7, 13, 20, 28, 34, 42, 50, 56, 64, 70, 77, 83, 92, 98, 105, 113, 120, 126, 132, 141, 146, 154, 160, 167, 175, 182, 188, 196, 204, 209, 218, 225, 230, 237, 245, 253, 2, 10, 17, 23, 32, 37, 46, 52, 59, 65, 72, 80
    dw 6950, 59689, 33772, 46760, 9642, 5764, 52793, 7571, 51800, 27184, 15373, 1968, 45009, 14275, 64647, 12663, 64372, 55272, 58000, 42E6h, 11460, 22839, 45986, 36688, 9513, 38286, 43956, 46749, 3867, 17031, 35666, 7125, 46927, 63297, 27473, 31681, 13921
    times 115 db 0
    db 0, 9, 14, 22, 28, 37, 43, 49, 57, 64, 70, 77, 86, 91, 100, 106, 114, 120, 128, 134, 142, 147, 156, 162, 168, 175, 182, 190, 198, 203, 210, 219, 226, 232, 239, 245, 252, 3, 10, 19, 24, 33, 40, 47, 52, 59, 67, 73, 82, 88, 94, 103, 108, 116, 122, 130, 138, 143, 150, 159, 165, 172, 180, 187, 192, 201, 208, 213, 221, 228, 234, 241, 249, 1, 6, 15, 22, 27, 34, 42, 50, 56, 63, 71, 77, 84, 92, 97, 104, 111, 119, 127, 132, 141, 146, 155, 162, 168, 175, 182, 189, 197, 203, 211, 216, 225, 230, 237, 246, 253, 2, 9, 17, 24, 32, 37, 46, 52, 58, 66, 74, 81, 86, 95, 102, 109, 114, 123, 129, 135, 143, 149, 157, 165, 170, 178, 186, 193, 199, 206, 212, 219, 226, 235, 242, 247, 254, 6, 12, 21, 26, 33, 41, 48, 55, 63, 70, 77, 84, 90, 96, 103, 112, 117, 125, 132, 139, 147, 153, 159, 166, 173, 182, 187, 194, 201, 209, 216, 224, 229, 237, 244, 250, 2, 9, 16, 24, 31, 37, 45, 52, 58, 65, 73, 79, 85, 94, 101, 108, 114, 121, 129, 135, 143, 149, 156, 163, 171, 178, 184, 192, 199
    db 1, 8, 14, 23, 28, 35, 44, 51, 56, 64, 71, 79, 84, 91, 98, 107, 114, 119, 126, 134, 142, 148, 155, 163, 169, 175, 184, 189, 197, 204, 211, 219, 224, 232, 238, 247, 254, 5, 10, 19, 24, 31, 40, 47, 52, 60, 66, 75, 80, 88, 96, 103, 110, 117, 124, 129, 136, 143, 150, 157, 164, 171, 178, 185, 193, 199, 207, 215, 222, 227, 234, 243, 248, 1, 8, 14, 22, 29, 36, 42, 48, 57, 62, 70, 76, 83, 90, 97, 106, 112, 120, 126, 132, 139, 148, 153, 162, 169, 174, 183, 188, 197, 202, 210, 216, 224, 232, 238, 246, 253, 2, 9, 17, 23, 32, 39, 46, 53, 58, 67, 73, 79, 86, 94, 101, 107, 114, 122, 130, 135, 142, 149, 158, 163, 172, 178, 185, 192, 200, 207, 212, 219, 227, 233, 241, 248, 255, 6, 14, 20, 26, 35, 42, 47, 54, 61, 70, 77, 84, 91, 96
    db 0A3h, 0D6h, 082h, 01Eh, 035h, 0A6h, 0BDh, 0A3h, 076h, 0C9h, 0C4h, 031h, 00Ch, 0B2h, 001h, 078h, 0C2h, 0BBh, 024h, 0C0h, 010h, 065h, 0FCh, 080h, 0D7h, 010h, 039h, 0D3h, 091h, 05Dh, 09Fh, 04Ch, 0C2h, 084h, 06Bh, 0DDh, 06Eh, 0B1h, 005h, 090h, 0B4h, 09Ch, 007h, 082h, 0B5h, 0CBh, 099h, 0E6h, 061h, 06Eh, 07Ch, 086h, 0A8h, 0D0h, 033h, 0C9h, 032h, 030h, 070h, 0C1h, 0D5h, 04Eh, 043h, 0C3h, 072h, 0FAh, 084h, 045h, 0D5h, 028h, 010h, 0C6h, 015h, 092h, 00Fh, 017h, 0A3h, 0D8h, 0C3h, 06Dh
    times 277 db 0
    times 166 db 0
    db 'lusbncghajmhhne', 0E6h, 'B', 'omsti', 0
    db 'kifuwas', 0E6h, 'B', 'jd', 0
    db 'm', 0E6h, 'B', 'hcavlmonhwaehloloko', 0
    db 'ugmwuaehsi', 0E6h, 'a', 'ngishs', 0
    db 'pwwmgfvt', 0E6h, 'B', 'etgthjlwf nklbuovpkiadiao', 0
    db 2, 9, 14, 23, 29, 35, 43, 50, 56, 65, 71, 79, 84, 92, 100, 105, 113, 119, 127, 134, 141, 148, 156, 161, 169, 175, 184, 189, 197, 205, 211, 217, 225, 231, 240, 247, 254, 5, 11, 19, 24, 33, 39, 46, 54, 61, 68, 74, 82, 89, 96, 101, 108, 117, 123, 129, 136, 145, 152, 158, 165, 173, 179, 186, 193, 200, 207, 213, 222, 228, 236, 241, 248, 255, 7, 15, 20, 27, 35
    db 0F8h, 0DCh, 024h, 06Ch, 04Ch, 05Ah, 0EFh, 0E6h, 061h, 0E5h, 077h, 0B6h, 0D7h, 015h, 098h, 037h, 0D7h, 058h, 0A2h, 0C4h, 025h, 040h, 055h, 05Eh, 02Eh, 0DEh, 04Ah, 0B0h, 026h, 07Bh, 09Eh, 0DFh, 0F2h, 016h, 03Ch, 000h, 0D4h, 095h, 037h, 098h, 04Fh, 046h, 04Eh, 0BCh, 07Ah, 091h, 0F3h, 0AEh, 056h, 0E3h, 027h, 0BFh, 0C1h, 0B5h, 06Bh, 00Eh, 0B9h, 023h, 003h, 02Fh, 0B7h, 06Fh, 0B5h, 08Fh, 0F9h, 0C3h, 05Eh, 03Fh, 0D3h, 08Ah, 066h, 0BEh, 0BCh, 09Bh, 090h, 002h, 05Ch, 04Ah, 017h, 0ABh, 0C1h, 08Ah, 012h, 0F0h, 043h, 064h, 08Dh, 01Eh, 0F1h, 0ADh, 0F1h, 03Eh, 08Ah, 0C8h, 092h, 08Eh, 018h, 094h, 062h, 00Fh, 0BDh, 078h, 036h, 0C0h, 0D5h, 0E9h, 0EAh, 0A7h, 0BAh, 0B1h, 05Bh, 0ECh, 054h, 02Dh, 0F9h, 070h, 0C1h, 058h, 005h, 00Ah, 044h, 047h, 0D6h, 020h, 02Dh, 01Eh, 04Bh, 044h, 0DAh
    db 0FBh, 0A8h, 0A7h, 00Eh, 0D7h, 075h, 0F8h, 096h, 07Bh, 081h, 089h, 01Eh, 040h, 0DFh, 0FAh, 010h, 0C4h, 0D1h, 05Ah, 0F4h, 026h, 09Ah, 0D3h, 044h, 0E5h, 021h, 078h, 0CBh, 08Ah, 04Bh, 0CAh, 09Bh, 02Ah, 09Ch, 025h, 08Ch, 097h, 087h, 04Ch, 038h, 0BCh, 056h, 006h, 0B2h, 0A4h, 012h, 059h, 0D1h, 095h, 034h, 0C8h, 071h, 026h, 041h, 066h, 05Ah, 058h, 026h, 022h, 08Bh, 04Eh, 0D9h, 0D3h, 09Ch, 092h, 09Fh, 002h, 09Ah, 0DBh, 0A6h, 05Dh, 0B9h, 0F7h, 001h, 0D6h, 089h, 094h, 0A9h, 053h, 050h, 0BDh, 019h, 033h, 002h, 0FCh, 0CDh, 04Ah, 093h, 066h, 0BDh, 08Dh, 0B5h, 0DAh, 08Bh, 048h, 046h, 06Bh, 01Ch, 078h, 0F4h, 0BEh, 034h, 07Ah, 048h, 03Bh, 0BEh, 077h, 033h, 05Ah, 052h, 05Ah, 0DBh, 04Dh, 08Eh, 012h, 00Ah, 0A4h, 0DFh, 0E4h, 003h, 00Ch, 00Ch, 03Fh, 001h, 0EFh, 09Ch, 0E5h, 0D7h, 030h, 0CEh, 043h, 0D2h, 093h, 0C7h, 059h, 064h, 0CCh, 03Ch, 0E9h, 006h, 0CEh, 044h, 0FDh, 0B9h, 018h, 078h, 0C6h, 035h, 0C5h, 0B6h, 093h, 05Ah, 04Bh, 0A5h, 04Fh, 0C9h, 0E3h, 0ADh, 0A5h, 0D3h, 050h, 02Bh, 032h, 0D8h, 050h, 0A8h, 06Dh, 006h, 031h, 061h, 06Ah, 04Ah, 0E6h, 042h, 0A0h, 078h, 0CBh, 01Ah, 03Fh, 02Dh, 089h, 031h, 01Eh, 0DEh, 0CAh, 0E3h, 0ECh, 016h, 0E0h
    db 1, 8, 14, 21, 28, 35, 44, 51, 58, 65, 70, 77, 84, 91, 98, 106, 113, 121, 128, 133, 140, 147, 156, 162, 168, 177, 183, 189, 198, 204, 212, 218, 224, 233, 238, 246, 253, 5, 10, 17, 26, 32, 38, 47, 52, 61, 66, 74, 82, 88, 95, 102
    db 2, 8, 14, 22, 28, 37, 44, 51, 57, 63, 71, 78, 84, 91, 100, 105, 112, 121, 127, 135, 141, 148, 156, 163, 168, 177, 183, 191, 196, 203, 212, 219, 224, 231, 239, 245, 253, 4, 10, 17, 25, 31, 38, 47, 54, 61, 68, 74, 82, 88, 95, 101, 108, 117, 123, 129, 138, 144, 152, 159, 165, 173, 179, 187, 192, 201, 208, 215, 221, 229, 234, 243, 249, 1, 8, 15, 22, 28, 36, 41, 49, 55, 63, 71, 76, 85, 90, 99, 105, 112, 119, 125, 134, 139, 147, 154, 160, 168, 175, 183, 188, 195, 204, 210, 218, 224, 231, 237, 245, 252, 4, 11, 16, 24, 30, 37, 46, 51, 59, 65, 73, 79, 87, 94, 101, 107, 115, 122, 130, 135, 143, 151, 156, 165, 171, 178, 186, 193, 200, 206, 214, 220, 226, 233, 241, 249, 255, 6, 13, 20, 26, 33, 42, 49, 54, 62, 70, 77, 82, 89, 98, 104, 112, 117, 124, 131, 138, 146, 152, 159, 166, 174, 181, 188, 195, 202, 209, 217, 224, 231, 237, 243, 250, 3, 9, 15, 24, 29, 37, 44, 51, 59, 65, 71, 79, 86, 93, 99, 106, 115, 122, 127, 136, 143, 148, 155, 163
    db 2, 9, 16, 23, 30, 37, 42, 49, 58, 63, 71, 79, 86, 92, 99, 105, 113, 121, 128, 133, 140, 149, 156, 161, 168, 177, 184, 190, 196, 204, 210, 219, 225, 233, 238, 246, 252, 4, 10, 17, 24, 33, 40, 46, 53, 59, 67, 73, 82, 89, 94, 101, 109, 117, 124, 130, 136, 145, 150, 159, 165, 171, 180, 187, 192, 201, 207, 213, 220, 228, 236, 241, 249, 0, 6, 13, 22, 29, 34, 42, 49, 56, 63, 70, 78, 85, 91, 97, 104, 113, 119, 125, 134, 140, 147, 155, 162, 169, 174, 182, 189, 195, 202, 209, 218, 223, 232, 238, 244, 252, 3, 10, 16, 24, 31, 38, 46, 51, 59, 66, 74, 81, 87, 94, 100, 107, 116, 123, 130, 136, 143, 151, 156, 165, 171, 177, 185, 193, 200, 206, 214, 220, 226, 235, 241, 249, 255, 5, 14, 19, 28, 35, 41, 48, 54, 62, 69, 76, 82, 89, 98, 105, 110, 117, 126, 133, 138, 147, 152, 160, 167, 174, 182, 188, 194, 202, 210, 215, 223, 230, 236, 243, 251, 1, 8, 17, 24, 31, 38, 43, 52, 57, 65, 71, 79, 86, 94, 101, 106, 115, 122, 127, 134, 141, 149, 157, 164
    db 1, 9, 16, 23, 29, 37, 42, 50, 57, 63, 71, 78, 84, 92, 98, 106, 113, 120, 126, 134, 141, 148, 154, 162, 169, 175, 182, 189, 198, 205, 211, 219, 226, 231, 239, 247, 252, 4, 10, 19, 24, 31, 39, 47, 53, 60, 67, 73, 82, 88, 94, 103, 109, 116, 123, 131, 137, 145, 150, 158, 165, 171, 179, 185, 193, 200, 208, 213, 222, 229, 234, 241, 249, 255, 6, 15, 21, 28, 35, 41, 49, 55, 64, 69, 76, 84, 90, 98, 105, 111, 120, 125, 132, 141, 148, 155, 161, 169, 176, 182, 189, 197, 204, 210, 218, 224, 230, 238, 245, 252, 2, 10, 16, 23, 32, 39, 44, 51, 60, 65, 73, 80, 86, 94, 102, 108, 116, 121, 128, 136, 144, 149, 158, 165, 171, 177, 184, 191, 198, 206, 214, 221, 228, 233, 240, 247, 254, 5, 13, 19, 28, 33, 42, 49, 55, 62, 68, 76, 82, 89, 98, 105, 112, 118, 125, 131, 140, 147, 152, 159, 167, 173, 181, 189
    times 229 db 0
    dw 42334, 60406, 56702, 14466, 7357, 3340, 42281, 22004, 31480, 59399, 24474, 54157, 61778, 11532, 54026, 49429, 55327, 9413, 34437, 45068, 7121, 31024, 136, 18620, 4943, 47217, 43889, 65309, 65254, 61E6h, 48020
    db 0, 8, 14, 23, 28, 35, 44, 51, 58, 64, 72, 77, 84, 93, 100, 106, 114, 119, 126, 134, 142, 147, 156, 163, 170, 177, 183, 189, 198, 203, 210, 219, 224, 232, 239, 245, 252, 3, 11, 19, 25, 33, 38, 47, 53, 61, 67, 74, 82, 89, 95, 101, 110, 116, 122, 129, 137, 143, 152, 159, 165, 171, 180, 186, 194, 199, 206, 215, 222, 228, 234, 241, 249, 255, 6, 13, 22, 27, 34, 43, 48, 57, 62, 69, 78, 83, 92, 97, 104, 112, 120, 125, 132, 140, 148, 155, 161, 169, 175, 183, 189, 197, 203, 210, 216, 223, 230, 239, 245, 251, 4, 11, 16, 23, 31, 37, 44, 53, 59, 66, 72, 79, 87, 95, 102, 107, 115, 123, 128, 136, 142, 149, 156, 165, 170, 178, 185, 192, 199, 206, 212, 221, 226, 233, 240, 247, 254, 6, 13, 20, 28, 33, 41, 49, 54, 63, 69, 75, 82, 90, 97, 104, 112, 118, 126, 131, 139, 145, 153, 161, 168, 173, 182, 187, 195, 203, 209, 216, 222, 229, 237, 245, 252, 1, 10, 16, 23, 31, 36, 45, 51, 59, 66, 73, 78, 86, 93, 100, 107, 114, 121, 128, 134, 143, 148
    db 'ifff aonsltaelnncwisfhvok', 0E6h, 'a', 'ftjkr', 0
    dw 9324, 21096, 56218, 36447, 20956, 61E6h, 58129, 21359, 33095, 23672, 57560, 30773, 19109
    db 2, 9, 15, 23, 30, 36, 42, 51, 56, 65, 71, 79, 86, 92, 98, 105, 114, 120, 127, 133, 142, 148, 154, 163, 169, 175, 182, 190, 196, 203, 211, 217, 226, 233, 238, 245, 254, 5, 11, 17, 24, 32, 38, 46, 54, 59, 68, 73, 82, 87, 95, 102, 108, 115, 124, 129, 138, 144, 150, 157, 166, 173, 180, 186, 193, 201, 206, 213, 220, 228, 235, 243, 249, 1, 6, 13, 20, 27, 35, 42, 50, 55, 62, 69, 77, 85, 91, 99, 105, 111, 119, 126, 134, 139, 146, 153, 161, 168, 176, 182, 190, 197, 204, 210, 216, 224, 231, 237, 246, 252, 3, 9, 17, 25, 31, 39, 45, 52, 58, 65, 72, 80, 87, 95, 100, 108, 114, 122, 128, 135, 143, 151, 158, 163, 172, 179, 186, 193, 199, 207, 213, 221, 227, 233, 240, 248, 254
    db 026h, 041h, 008h, 0E6h, 001h, 096h, 0E2h, 0C7h, 0E3h, 0A6h, 0D4h, 016h, 0C3h, 030h, 0E6h, 042h, 087h, 099h, 057h, 0C2h, 0EDh, 004h, 0BAh, 015h, 0E5h, 0B7h, 0C9h, 025h, 0DBh, 0DEh, 0BEh, 0E2h, 0DCh, 0A4h, 0ACh, 08Fh, 0C5h, 0A2h, 011h, 0ABh, 0D9h, 0A8h
    db 'nlafupj', 0E6h, 'a', 'oelte', 0
    db 0C6h, 0B5h, 049h, 098h, 071h, 0DAh, 0E0h, 04Ch, 0C1h, 05Ah, 0D4h, 065h, 065h, 0B3h, 0A6h, 040h, 0E0h, 083h, 068h, 0C3h, 010h, 088h, 06Ch, 012h, 0A8h, 0CCh, 0F0h, 056h, 0E6h, 042h, 008h, 037h, 09Ah, 062h, 0B4h, 037h, 0FDh, 0C5h, 0CFh, 008h, 003h, 098h, 05Ah, 04Fh, 013h, 0DEh, 061h, 0F8h, 09Fh, 098h, 004h, 0A8h, 062h, 082h, 0A0h, 089h
    db 0F1h, 0B2h, 0D6h, 0E9h, 00Fh, 0D1h, 0AAh, 062h, 074h, 037h, 06Fh, 085h, 0ABh, 035h, 094h, 0A2h, 01Bh, 0FBh, 0D9h, 065h, 0C2h, 070h, 002h, 0E3h, 040h, 0AEh, 04Dh, 0C5h, 05Ah, 004h, 0C0h, 012h, 0FAh, 0F7h, 0F9h, 07Dh, 05Ah, 078h, 0F8h, 071h, 028h, 040h, 02Fh, 075h, 0BCh, 0E6h, 061h, 075h, 00Eh, 0B3h, 0DCh, 066h, 07Bh, 00Fh, 040h, 0FFh, 037h, 014h, 050h, 036h, 0D2h, 081h, 061h, 0A3h, 0BCh, 039h, 066h, 077h, 094h, 08Fh, 0AEh, 0BBh, 029h, 048h, 009h, 02Ch, 03Bh, 01Fh, 069h, 0EAh, 0EFh, 0BFh, 076h, 0FEh, 0ADh, 0FFh, 0FBh, 00Dh, 0B4h, 065h, 0E8h, 0F6h, 0F8h, 036h, 059h, 086h, 089h, 09Eh, 01Eh, 0DDh, 0F8h, 0E5h, 0FBh, 016h, 06Fh, 062h, 018h, 017h, 008h, 053h, 006h, 05Ah, 086h, 0A2h, 034h, 0F8h, 0A7h, 01Ch, 0D1h, 0DCh, 035h, 06Dh, 017h, 0A4h, 090h, 09Bh, 066h, 02Dh, 0E0h, 02Fh, 0D0h, 030h, 04Ah, 024h, 0A9h, 09Eh, 029h, 0F2h, 0DDh, 0B2h
    db 0, 7, 14, 23, 30, 35, 42, 51, 57, 65, 72, 77, 86, 91, 100, 107, 113, 119, 128, 134, 140, 148, 156, 163, 168, 175, 183, 191, 197, 204, 211, 217, 225, 232, 240, 245, 252, 4, 10, 17, 24, 32, 39, 47, 52, 59, 68, 74, 80, 89, 95, 103, 110, 116, 122, 131, 138, 145, 152, 159, 166, 172, 178, 186, 192, 199, 206, 214, 220, 228, 234, 243, 250, 0, 8, 14, 22, 27, 35, 43, 49, 56, 62, 70, 78, 84, 91, 98, 104, 111, 119, 127, 133, 141, 146, 154, 162, 167, 175, 182, 190, 196, 202, 210, 216, 225, 230, 237, 244, 252, 4, 10, 17, 25, 32, 37, 44, 52, 58, 66, 73, 79, 86, 94, 101, 108, 115, 122, 128, 136, 144, 149, 158, 164, 171, 178, 184, 192, 199, 207, 213, 221, 228, 234, 242, 247, 255, 7, 14, 20, 28, 33, 42, 48, 55, 63, 70, 76, 84, 91, 96, 105, 112, 117, 124, 131, 138, 146, 152, 159, 168, 173, 180, 187, 194, 203, 210, 215, 224, 230, 237, 244, 251, 3, 9, 15, 22, 30, 37, 45, 52, 59, 65, 72, 79, 87, 94, 101, 106, 113, 120, 129, 135, 143, 150, 156, 163, 169, 178, 183, 192, 197, 205, 211
    dw 61E4h, 22724, 4366, 38129, 55135, 15875, 51015, 26672, 902, 33173, 27420, 23960, 64327, 54595, 38202, 22981, 9043, 23464, 3279
    db 0C6h, 046h, 03Fh, 080h, 0BBh, 082h, 043h, 05Eh, 0B5h, 05Fh, 0A6h, 03Bh, 0CDh, 003h, 063h, 00Dh, 0A5h, 09Ah, 02Bh, 0DAh, 0E5h, 05Bh, 07Dh, 043h, 03Bh, 040h, 0E1h, 0C3h, 0D7h, 074h, 006h, 001h, 089h, 0E3h, 03Fh, 072h, 012h, 0FBh, 008h, 039h, 06Fh, 0E4h, 061h, 02Fh, 0C6h, 076h, 065h, 0EAh, 0C8h, 06Eh, 0BAh, 029h, 067h, 01Dh, 0A2h, 065h, 0A5h, 06Ah, 0FCh, 0B1h, 0E6h, 012h, 0D4h, 005h, 0F2h, 092h, 0C2h, 091h, 0EEh, 08Bh, 08Bh, 0FAh, 0D7h, 033h, 0E2h, 027h, 00Bh, 061h, 0A3h, 08Dh, 006h, 04Bh, 037h, 0F7h, 08Ch, 0B0h, 0F7h, 0CDh, 077h, 0A1h, 060h, 04Eh, 0F2h, 059h, 075h, 078h, 033h, 06Bh, 058h, 0B0h, 09Fh, 0E8h, 0D1h, 0DEh, 0DAh, 0C9h, 0AEh, 06Fh, 06Bh, 0BFh, 0E0h, 09Ah, 0DFh, 02Bh, 01Ch, 06Eh, 060h, 0D9h, 002h, 09Eh, 053h, 00Ah, 090h, 0E6h, 09Ah, 0FFh, 0E5h, 0FFh, 031h, 063h, 0C2h, 0C7h, 0B8h, 06Bh, 0B3h, 0C4h, 088h, 01Fh, 0EAh, 00Eh, 0D9h, 010h, 0EDh, 0D0h, 0F7h, 0F1h, 006h, 0DFh, 096h, 044h, 034h, 04Dh, 011h, 0DEh
    db 0B5h, 0E2h, 053h, 0FBh, 0F9h, 0B4h, 05Ah, 046h, 068h, 056h, 0F8h, 056h, 0F0h, 002h, 0D6h, 0E6h, 02Ch, 062h, 08Fh, 09Fh, 068h, 0D4h, 03Ch, 05Ch, 04Dh, 088h, 09Eh, 067h, 00Ch, 0BFh, 0F5h, 074h, 00Dh, 07Ah, 03Ah, 0F8h, 0F3h, 08Fh, 0E1h, 072h, 065h, 043h, 068h, 01Eh, 01Ch, 0E9h, 07Bh, 064h, 00Eh, 0DBh, 071h, 0A3h, 081h, 051h, 0FFh, 052h, 010h, 074h, 0D9h, 0AAh, 089h, 03Fh, 0ECh, 0ABh, 038h, 025h, 000h, 0A2h, 00Dh, 0D2h, 05Fh, 02Dh, 01Fh, 009h, 0FDh, 055h, 07Ch, 087h, 001h, 0A4h, 050h, 037h, 0FBh, 098h, 0E6h, 0BCh, 0D5h, 013h, 0D8h, 028h, 0C4h, 086h, 029h, 07Ch, 093h, 04Dh, 017h, 0BAh, 0ECh, 0C6h, 062h, 020h, 0F0h, 01Ah, 086h, 051h, 027h, 01Ah, 0CEh, 014h, 08Bh, 097h, 04Bh, 0E8h, 084h, 0E5h, 03Fh, 017h, 059h, 05Fh, 065h, 094h, 055h, 0C5h, 025h, 07Ch, 065h, 0CDh, 09Ch, 001h, 09Ah, 080h, 054h, 04Dh, 060h, 0F5h, 0FAh, 06Dh, 080h, 0C7h, 0E1h, 07Dh, 0ADh, 073h, 07Eh, 0AAh, 0E5h, 01Eh, 0CDh, 0FAh, 0E7h, 0C8h, 08Ch, 09Bh, 059h, 003h, 0CDh, 0D9h, 02Fh, 03Dh, 0BEh, 029h, 0CBh, 0FAh, 063h, 0E6h, 042h, 011h, 031h, 04Dh, 0A4h, 0B3h, 0B5h, 009h
    db 095h, 0DCh, 05Eh, 045h, 00Ah, 088h, 0A3h, 005h, 00Ah, 0A7h, 0D5h, 0B3h, 019h, 030h, 06Ch, 014h, 0A6h, 0FEh, 0FEh, 01Ah, 07Eh, 00Fh, 016h, 02Bh, 01Ah, 069h, 0A4h, 025h, 07Bh, 0A8h, 0C6h, 07Ch, 011h, 05Ch, 0B9h, 01Dh, 0F4h, 08Eh, 074h, 032h, 099h, 07Ch, 0B1h, 0DFh, 077h, 0F8h, 028h, 090h, 0C9h, 06Eh, 0C9h, 04Bh, 0A8h, 033h, 0CCh, 052h, 0DAh, 0C9h, 067h, 079h, 037h, 0CCh, 07Ch, 09Dh, 09Fh, 0D8h, 0C1h, 0E6h, 042h, 026h, 001h, 07Ah
    db 'jghbnig', 0E6h, 'B', 'vsfeenhewssvgu', 0
    db 06Ch, 0CEh, 0DFh, 02Fh, 094h, 02Fh, 05Dh, 0B1h, 04Ah, 0AEh, 095h, 0E5h, 0E0h, 042h, 06Ah, 0BEh, 0ABh, 0E1h, 0C2h, 01Dh, 030h, 0EDh, 01Ah, 0B7h, 029h, 0E4h, 0FCh, 0B6h, 06Ch, 059h, 047h, 0B8h, 014h, 068h, 0B0h, 06Ah, 044h, 0C8h, 01Dh, 0E6h, 04Ah, 0CBh, 025h, 0FFh, 017h, 00Ch, 0BAh, 079h, 040h, 035h, 0BAh, 003h, 0BCh, 00Ch, 06Bh, 03Bh, 08Ch, 040h, 087h, 01Eh, 0FBh, 0D6h, 099h, 0F6h, 04Ch, 081h, 093h, 084h, 077h, 094h, 010h, 09Ah, 074h, 047h, 076h, 0C1h, 0F8h, 03Ch, 080h, 078h, 0B4h, 0AEh, 04Eh, 098h, 002h, 00Dh, 035h, 093h, 0A0h, 09Bh, 0E7h, 0EBh, 04Bh, 01Eh, 03Eh, 0E4h, 061h, 09Ah, 028h, 0D3h, 0F1h, 0A6h, 059h, 0ACh, 05Dh, 056h, 037h, 088h, 013h, 045h, 085h, 026h, 009h, 058h, 07Dh, 05Eh, 059h
    db 054h, 0A4h, 01Bh, 04Fh, 0CCh, 06Eh, 095h, 028h, 0A9h, 0ABh, 05Dh, 0DEh, 07Bh, 0AAh, 0D8h, 065h, 0D0h, 021h, 007h, 053h, 05Dh, 04Bh, 06Ah, 08Bh, 011h, 046h, 037h, 0F2h, 01Ch, 017h, 0E6h, 06Eh, 013h, 0E6h, 042h, 0C1h, 0B3h, 094h, 08Ch, 099h, 0AFh, 037h, 09Dh, 00Fh, 0E2h, 0D2h, 03Bh, 0AFh, 069h, 077h, 057h, 0ABh, 089h, 075h, 0EDh, 0F0h, 073h, 042h, 0F3h, 0A3h, 00Eh, 0D9h, 0F5h, 00Eh, 0CDh, 0D7h, 03Fh, 0D1h, 047h, 0DBh, 0ADh, 045h, 0BAh, 0EDh, 07Fh, 0A8h, 0A8h, 011h, 08Dh, 0C6h, 079h, 0C7h, 07Bh, 0D0h, 0D8h, 04Dh, 0C8h, 0E4h, 0FEh, 007h, 034h, 014h, 095h, 0B3h, 05Dh, 0A8h, 084h, 058h, 06Eh, 0E8h, 07Dh, 09Ah, 0C4h, 0DAh, 092h, 039h, 0C7h, 0EBh, 0C8h, 0C2h, 07Ch, 008h, 077h, 008h, 036h, 000h, 0F8h, 0ADh
    db 2, 9, 15, 21, 30, 35, 43, 50, 58, 63, 70, 77, 86, 93, 99, 105, 113, 119, 127, 133, 142, 148, 156, 162, 168, 175, 184, 191, 197, 204, 210, 218, 225, 232, 238, 246, 254, 4, 11, 17, 24, 32, 40, 46, 52, 60, 67, 75, 82, 87
    db 0FEh, 0F1h, 061h, 07Eh, 0D4h, 00Eh, 0E4h, 06Bh, 01Bh, 070h, 047h, 037h, 0E7h, 01Bh, 0F4h, 054h, 0FCh, 0DFh, 0F6h, 0D9h, 049h, 04Eh, 01Bh, 08Ch, 002h, 089h, 0B6h, 0A0h, 0FAh, 063h, 024h, 056h, 05Ah, 048h, 0FCh, 042h, 0BCh, 0C2h, 060h, 053h, 084h, 07Dh, 033h, 084h, 05Ah, 0B9h, 04Dh, 0F3h, 0DCh, 018h, 0F1h, 01Eh, 076h, 069h, 08Dh, 062h, 029h, 05Ch, 03Dh, 0B2h, 076h, 0F2h, 0C2h, 001h, 025h, 0BAh, 036h, 018h, 072h, 091h, 078h, 00Ch, 09Ah, 00Eh, 0C6h, 062h, 050h, 080h, 06Bh, 0ECh, 064h, 026h, 012h, 0F3h, 044h, 04Dh, 0D3h, 0B5h, 012h, 09Ah, 075h, 00Eh, 09Fh, 0E5h, 0E8h, 0AEh, 085h, 068h, 0D2h, 07Ch, 0B5h, 0DFh, 00Eh, 00Fh, 0D7h, 0A4h, 02Ch, 023h, 037h, 022h, 0E9h, 04Fh, 052h, 032h, 033h, 03Ah, 0F7h, 04Fh, 0E4h, 061h, 04Ch, 05Bh, 012h, 01Bh, 070h, 0C9h, 083h, 038h
    times 148 db 0
    db 0E4h, 047h, 0A5h, 0EBh, 01Ah, 0E3h, 02Ah, 062h, 00Ch, 019h, 07Ch, 07Ch, 081h, 04Ch, 04Ch, 06Eh, 00Bh, 0E2h, 000h, 012h, 0EBh, 072h, 085h, 038h, 0ABh, 0B4h, 056h, 07Fh, 07Ah, 012h, 087h, 08Ch, 0C6h, 0EFh, 01Dh, 034h, 055h, 0E7h, 0AAh, 0EFh, 0C5h, 075h, 0FAh, 076h, 02Dh, 00Dh, 016h, 03Dh, 07Bh, 0A6h, 0E9h, 021h, 071h, 056h, 04Ah, 0FEh, 0E9h, 06Dh, 081h, 0BDh, 050h, 0CFh, 0CFh, 04Ch, 0F5h, 026h, 0B5h, 0A0h, 036h, 046h, 0E2h, 063h, 005h, 037h, 0C4h, 05Dh, 02Dh, 094h, 055h, 02Ch, 0E1h, 0C8h, 0EFh, 060h, 057h, 06Ch, 023h, 0D2h, 001h, 0E3h, 006h, 04Ch, 061h, 0EDh, 011h, 01Bh, 03Fh, 00Eh, 022h, 024h, 024h, 0B8h, 0ABh, 010h, 0A9h, 047h, 0DBh, 06Eh, 05Dh, 0A1h, 011h, 051h, 0E4h, 061h, 03Fh, 0B4h, 0E0h, 085h, 0CBh, 026h, 004h, 016h, 074h, 0EFh, 0C9h
    db 2, 8, 16, 22, 30, 37, 42, 50, 58, 65, 72, 77, 85, 91, 99, 107, 113, 120, 128, 133, 141, 147, 155, 161, 168, 175, 184, 189, 196, 205, 211, 219, 226, 232, 238, 247, 252, 3, 11, 19, 24, 31, 38, 47, 53, 60, 66, 73, 82, 87, 94, 101, 108, 117, 123, 129, 136, 145
    db 087h, 0F7h, 0F2h, 0F3h, 03Dh, 025h, 0CAh, 0E5h, 082h, 0AEh, 080h, 0AAh, 0F8h, 0D8h, 0C2h, 035h, 0A2h, 042h, 057h, 010h, 0EDh, 01Fh, 0F1h, 0CFh, 0E4h, 061h, 031h, 025h, 0EFh, 07Eh, 097h, 014h, 06Eh, 045h, 087h, 091h, 099h, 0BFh, 05Ah, 00Ch, 08Dh, 0B6h, 08Ch, 042h
    times 284 db 0
    db 0B1h, 045h, 08Ch, 048h, 03Bh, 031h, 0EEh, 0D1h, 057h, 06Ch, 0FAh, 08Ch, 0C3h, 0BFh, 089h, 05Dh, 0CAh, 031h, 0CEh, 040h, 0E4h, 061h, 04Dh, 07Ch, 0CFh, 0FBh, 0AAh, 0F5h, 0C3h, 0A7h, 01Eh, 0ACh, 0F7h, 036h, 068h, 0F3h, 00Eh, 03Ch, 0EEh, 064h, 0A8h, 04Ah, 0CBh, 0BAh, 062h, 0D5h, 065h
    db 09Fh, 09Dh, 046h, 0FCh, 0B5h, 0A3h, 08Dh, 0B1h, 0EEh, 028h, 020h, 015h, 0E8h, 002h, 0D6h, 0E7h, 0DAh, 0AFh, 0E6h, 042h, 0CAh, 01Dh, 05Fh, 0E0h, 0DFh, 0FAh, 08Fh, 0A5h, 046h, 045h, 04Fh, 0CCh, 0F2h, 06Dh, 093h, 0BBh, 00Eh, 0B6h, 028h, 0D5h, 07Ch, 0B2h, 06Ch, 099h, 083h, 063h
    dw 675, 17583, 35130, 14596, 61E6h, 36738, 3674, 56398, 55188, 16747, 59571, 33929, 43146, 17776, 5497, 7175, 47081, 56143, 18056, 19386, 61054, 8128, 53177, 12978
    dw 15664, 49919, 63934, 13785, 34456, 24385, 27892, 29979, 53202, 29599, 1481, 43392, 49797, 55606, 11896, 60749, 16426, 2828, 61E6h, 64990, 41222, 30593, 46215, 34239, 39380, 9986, 44112, 16732
    dw 62297, 40823, 25491, 2866, 42268, 58319, 33671, 3649, 25806, 8019, 35269, 61799, 42559, 29647, 50264, 11059, 9085, 49541, 63089, 29897, 50107, 50559, 18431, 53020, 20543, 29341, 7066, 60961, 42E6h, 44948, 49036, 37316
    db 'lm toler khkrmfwktltdd', 0E6h, 'B', 'hutsrrfnvupm', 0
    times 134 db 0
    dw 13136, 29861, 54533, 19447, 62544, 25353, 160, 61E4h, 4792, 9219, 51741
    times 243 db 0
    db 072h, 038h, 0B3h, 0A5h, 008h, 07Fh, 001h, 076h, 05Fh, 0ACh, 0C6h, 04Ch, 0C6h, 03Ch, 0A3h, 0B3h, 0DDh, 0BDh, 05Bh, 062h, 022h, 0C4h, 087h, 08Eh, 02Ah, 0B9h, 06Ah, 0E0h, 08Ah, 0D0h, 015h, 0F7h, 02Eh, 040h, 0C6h, 0BEh, 088h, 0C4h, 050h, 0C4h, 0EEh, 0FBh, 051h, 005h, 09Bh, 033h, 0CAh, 038h, 060h, 078h, 0F5h, 0E6h, 061h, 0EFh, 093h
    db 0, 8, 14, 23, 29, 35, 43, 50, 57, 65, 72, 79, 86, 91, 98, 106, 114, 120, 126, 134, 140, 149, 155, 162, 169, 176, 182, 189, 196, 204, 210, 219, 224, 232, 238, 247, 253, 4, 12, 18, 24, 31, 38, 47, 53, 60, 68, 73, 80, 89, 94, 103, 109, 115, 124, 130, 136, 143, 150, 157, 166, 172, 180, 187, 194, 199, 207, 214, 220, 227, 234, 243, 248, 0, 7, 13, 21, 28, 36, 42, 49, 57, 64, 69, 77, 85, 91, 97, 105, 113, 119, 125, 133, 141, 148, 153, 161, 168, 175, 181, 188, 196, 202, 209, 216, 225, 230, 238, 246, 252, 3, 10, 17, 25, 32, 37, 45, 51, 60, 66, 73, 80, 87, 95, 100, 107, 115, 121, 130, 137, 142, 150, 157, 164, 172, 177, 184, 192, 199, 206, 214, 221, 226, 234, 242, 247, 254, 5, 13, 20, 27, 35, 40, 48, 56, 62, 69, 75, 84, 89, 98, 104, 110, 119, 124, 131, 139, 145, 153, 159, 168, 175, 181, 188, 195, 201, 209, 217, 223, 230, 237
    db 1, 9, 14, 21, 28, 35, 43, 49, 57, 63, 71, 77, 84, 91, 99, 107, 112, 119, 128, 133, 141, 148, 155, 162, 170, 176, 182, 189, 197, 203, 211, 219, 224, 232, 239, 247, 254, 4, 12, 18, 26, 32, 39, 47, 52, 60, 66, 74, 80, 89, 94, 101, 110, 117, 122, 131, 136, 144, 151, 158, 165, 172, 179, 186, 194, 200, 208, 213, 222, 228, 236, 241, 248, 0, 8, 14, 22, 29, 36, 43, 50, 55, 63, 69, 77, 85, 91, 99, 105, 112, 119, 127, 133, 140, 148, 155, 161, 167, 175, 182, 190, 195, 203, 211, 217, 225, 230, 238, 245, 253, 2, 9, 16, 24, 30, 39, 44, 51, 60, 67, 74, 80, 88, 93, 102, 108, 115, 122, 128, 137, 144, 149, 158, 165, 172, 178, 185, 192, 200, 205, 213, 219, 226, 235, 240, 249, 254, 6, 12, 21, 26, 33, 41, 47, 55, 62, 69, 77, 83, 90, 97, 104, 112, 117, 124, 131, 139, 147, 154, 161, 167, 173, 180, 187, 195, 202, 208, 216, 223, 231, 236, 243, 252, 1, 10, 16, 24, 31, 38, 43, 50, 58, 66, 71, 78, 86, 93, 101, 108, 113, 120, 128, 135, 141, 148, 157, 162, 170, 177, 185, 191, 199, 204, 211, 218, 227, 232
    db 'wtafd', 0E6h, 'a', 'aebcmkvlvlpuhwdlbf', 0
    db 'a', 0E4h, 'a', 'tslk mnooirt', 0
    dw 10184, 63868, 20114, 64421, 4740, 48620, 41623, 28091, 35667, 24752, 25859, 26498, 49804, 43028, 60699, 34859, 35491, 32780, 35639, 63317, 26962, 30333, 53228, 14252, 58694, 33805, 60608, 10633, 42268, 36021, 63470, 24089, 61E6h, 7895
    times 275 db 0
    times 180 db 0
    dw 37199, 27228, 61E4h, 56197
    db 'hlair ppkneglrrrsopjiskt', 0E6h, 'a', 'efjuawsevufjo', 0
    times 274 db 0
    dw 56481, 50378, 45005, 63923, 61E6h, 44223, 28879, 48946, 43319, 40467, 38484, 54491, 54004, 29247, 27773, 49172, 51303, 26930, 14783, 2086, 49799, 11923, 24338, 61212, 48368, 59093, 64551
    dw 53294, 6000, 62273, 61E6h, 13818, 12279, 24979, 16687, 62710
    times 157 db 0
    times 212 db 0
    times 199 db 0
    dw 20137, 5877, 11742, 52308, 41177, 42727, 18496, 61E4h, 39198, 54698, 7885, 28397, 29887, 61287, 32590, 13634, 1514, 54474, 43266, 18402, 52430, 22380, 3442, 589, 5590, 57925, 44860, 25310, 52823, 36337, 17852, 28693, 55532, 31226, 15217, 34205, 32823, 41483, 51038
    db 'crgdpwlspprt', 0E4h, 'a', 'tadnkpgipulhmincrrwnse', 0
    db 0, 9, 14, 23, 30, 36, 44, 50, 56, 63, 70, 77, 84, 93, 98, 106, 113, 121, 127, 135, 142, 147, 156, 162, 169, 177, 182, 190, 197, 203, 211, 219, 226, 233, 239, 245, 254, 4, 12, 19, 25, 31, 38, 47, 53, 61, 67, 74, 81
    times 118 db 0
    db 2, 8, 15, 23, 30, 35, 43, 50, 58, 63, 71, 79, 84, 93, 98, 107, 112, 119, 127, 135, 142, 147, 156, 163, 169, 176, 183, 189, 196, 205, 212, 218, 225, 232, 240, 247, 254, 5, 11, 19, 24, 32, 39, 46, 52, 60, 66, 74, 82, 87, 95, 102, 108, 117, 124, 129, 138, 143, 151, 158, 164, 171, 179, 185, 193, 199, 208, 214, 222, 227, 234, 241, 250, 0, 8, 14, 20, 28, 34, 43, 49, 56, 62, 70, 76, 83, 90, 98, 104, 111, 120, 126, 133, 139, 148, 155, 162, 169, 175, 183, 189, 197, 203, 209, 216, 223, 231, 238, 245, 252, 4, 9, 16, 24, 31, 38, 45, 51, 58, 65, 72, 79, 88, 93, 100, 107, 115, 123, 128, 136, 142, 149, 157, 164, 172, 178, 185, 191, 198, 206, 212, 221, 227, 234, 242, 249, 254, 6, 12, 21, 27, 35, 42, 48, 55, 63, 70, 77, 83, 91, 97, 103, 112, 118, 124, 133, 138, 147, 153, 161, 167, 175, 180, 188, 194, 201, 210, 215, 222, 231, 237, 245, 252, 2, 9, 16, 23, 29, 36, 44, 50, 59, 65, 71, 79, 87, 92, 100, 106, 113, 120, 129, 134, 143, 150, 155
    db 0E9h, 0E6h, 0F2h, 0BFh, 0FDh, 0FDh, 03Eh, 05Bh, 0B0h, 0F4h, 01Ch, 043h, 056h, 010h, 0EFh, 0CBh, 08Bh, 0E9h, 071h, 08Dh, 012h, 0DBh, 052h, 07Fh, 0F1h, 0BCh, 001h, 023h, 0D3h, 064h, 098h, 0E1h, 0D3h, 063h, 05Eh, 07Bh, 071h, 0FFh, 057h, 0EEh, 0D4h, 0D3h, 0AEh, 05Eh, 00Eh, 06Ch, 0EEh, 0BDh, 0DCh, 039h, 0E7h, 075h, 09Ah, 0C9h, 084h, 02Bh, 003h, 0ABh, 071h, 0ECh, 0C7h, 0A4h, 012h, 0D7h, 0EAh, 093h, 0E3h, 0F3h, 016h, 0F5h, 092h, 012h, 067h, 03Dh, 0ADh, 06Ch, 0D2h, 0A1h, 0CAh, 029h, 04Eh, 04Bh, 091h, 07Ah, 07Eh, 0A5h, 038h, 0A9h, 0D4h, 0B8h, 0A9h, 0D5h, 056h, 03Dh, 01Bh, 027h, 0E6h, 061h, 09Ch, 05Dh, 003h, 0C4h, 02Ch, 08Ch, 0B6h, 02Ah, 0A1h, 088h, 068h, 021h, 0D8h, 055h, 03Bh, 064h
    times 115 db 0
    db 'eiwvunr', 0E4h, 'a', 'jbfemg', 0
    db 'jlvunavcrwd', 0E6h, 'a', 'c', 0
    db 'ffsvgc', 0E6h, 'B', 'bc', 0
    db 'ksj slfmlerjmplewcmajdwkaw v f', 0E6h, 'a', 'urgddr', 0
    dw 54260, 22853, 8202, 33184, 1983, 23134, 12972, 21730, 61E4h, 6201, 51416, 24312, 60501, 51881, 39272, 36498, 59083, 56994, 36354, 47192, 16243, 13888, 40997, 38554, 44529, 12140, 2878, 43938, 28651, 13477
    db 0A3h, 023h, 06Ch, 088h, 00Ch, 0D1h, 0ACh, 0C8h, 0EAh, 057h, 0E5h, 061h, 01Dh, 025h, 013h, 00Bh, 0CCh, 0B2h, 0ACh, 029h, 001h, 0CAh, 04Fh, 021h, 0E4h, 061h, 072h, 0A4h
    db 0, 7, 16, 23, 29, 35, 44, 49, 57, 63, 72, 79, 85, 93, 98, 105, 112, 121, 126, 133, 141, 148, 156, 162, 170, 176, 183, 190, 197, 204, 210, 218, 225, 232, 240, 246, 253, 4, 10, 19, 24, 31, 39, 46, 54, 59, 66, 75, 80, 87, 95, 101, 110, 116, 122, 129, 138, 145, 151, 157, 165, 171, 179, 185, 194, 199, 206, 214, 221, 229, 235, 241, 248, 255, 8, 15, 21, 28, 35, 41, 50, 55, 62, 71, 77, 83, 91, 99, 105, 111, 120, 127, 134, 139, 146, 154, 162, 167, 175, 181, 189, 197, 203, 209, 218, 225, 231, 238, 245, 251, 2, 9, 16, 24, 32, 37, 45, 52, 60, 66, 73, 79, 88, 95, 101, 108, 115, 122, 130, 137, 144, 150, 157, 165, 172, 177, 186, 192, 198
    db 0E1h, 0E0h, 0A6h, 01Bh, 0FEh, 03Eh, 049h, 0B5h, 09Bh, 073h, 056h, 0A4h, 0D9h, 008h, 007h, 0E5h, 0F6h, 0AFh, 0B1h, 09Ah, 088h, 014h, 013h, 01Ch, 006h, 0A7h, 07Bh, 0B2h, 0CEh, 08Eh, 089h, 08Fh, 099h, 002h, 022h, 06Ch, 066h, 0CBh, 04Ah, 0EBh, 022h, 066h, 091h, 0FAh, 0D8h, 0E0h, 030h, 061h, 07Dh, 092h, 005h, 00Eh, 070h, 086h, 039h, 0D2h, 036h, 0BAh, 0D0h, 02Ah, 0FCh, 0ABh, 061h, 0FCh, 083h, 025h, 03Fh, 057h, 041h, 0D9h, 00Fh, 066h, 0BBh, 097h, 086h, 045h, 0B4h, 083h, 04Ch, 0F4h, 055h, 037h, 006h, 0BFh, 033h, 0E6h, 061h, 0F3h, 0BDh, 0F0h, 02Dh, 017h, 041h, 0BCh, 03Ah, 002h, 083h, 083h, 0A2h, 0D5h, 070h, 09Fh, 05Ch, 0AEh, 0EDh, 07Eh, 0C3h, 023h, 042h, 0DBh, 0C6h, 04Fh, 0A7h, 03Ah, 01Ch, 0CDh, 0A0h, 0A5h, 035h, 06Ah
    db 07Dh, 02Ah, 06Ch, 033h, 044h, 046h, 0FAh, 070h, 042h, 037h, 069h, 0C9h, 0BFh, 0FAh, 067h, 01Eh, 092h, 050h, 099h, 08Fh, 04Ch, 0CFh, 0DFh, 012h, 049h, 020h, 08Fh, 051h, 049h, 065h, 0BDh, 020h, 011h, 0D3h, 011h, 03Dh, 098h, 05Eh, 09Eh, 0A4h, 068h, 049h, 0CCh, 0DBh, 016h, 01Ah, 06Eh, 0CDh, 064h, 0C4h, 09Bh, 055h, 07Bh, 0AEh, 047h, 01Ah, 0D6h, 0C1h, 059h, 027h, 00Bh, 06Eh, 075h, 0DBh, 011h, 093h, 0A5h, 0F2h, 07Ah, 0EFh, 0CEh, 0F8h, 0DDh, 027h, 09Bh, 00Bh, 0F0h, 004h, 086h, 083h, 05Eh, 03Ch, 0CBh, 01Fh, 009h, 035h, 0E4h, 056h, 00Bh, 064h, 048h, 012h, 092h, 0AFh, 028h, 0ECh, 038h, 016h, 0FBh, 05Fh, 086h, 0B5h, 0A9h, 089h, 09Eh, 042h, 02Bh, 0BDh, 076h, 070h, 0F3h, 096h, 017h, 07Dh, 053h, 054h, 0F6h, 07Ch, 0B3h, 0B9h, 01Ch, 06Dh, 084h, 05Fh, 0BCh, 062h, 07Fh, 014h, 011h, 0F0h, 0DAh, 09Dh, 022h, 064h, 0B9h, 0E1h, 0BAh, 0F8h, 0E5h, 0FEh, 061h, 070h, 05Ah, 039h, 0B0h, 04Ch, 0BEh, 087h, 093h, 057h, 074h, 0E0h, 046h, 026h, 012h, 0DBh, 0E8h, 08Dh, 0AAh, 0D7h, 040h, 016h, 02Bh, 002h, 0AAh, 08Ch, 0A2h, 067h, 02Ah, 0E4h, 061h, 023h, 08Fh, 068h, 0A5h, 066h, 0A0h, 041h, 004h, 073h, 0EFh, 083h, 078h, 019h, 001h, 0E3h
    dw 61E6h, 58583, 58500, 27821, 56514, 26875, 41199, 21512, 38417, 21784, 15118, 42249, 45725, 23167, 34947, 47719, 20506, 19021, 30702, 48076, 18924, 64782, 63886, 16468, 59639, 20769
    db 0, 9, 15, 22, 29, 36, 43, 49, 56, 64, 71, 78, 85, 91, 98, 107, 114, 120, 126, 134, 141, 149, 154, 162, 169, 177, 183, 191, 197, 205, 212, 217, 224, 232, 240, 245, 252, 3, 12, 17, 26, 31, 38, 45, 54, 59, 67, 74, 82, 88, 94, 103, 109, 116, 122, 131, 136, 144, 151, 157, 165, 173, 178, 186, 193, 199, 206, 215, 220, 228, 235, 243, 249, 1, 8, 13, 21, 29, 36, 43, 48, 56, 62, 70, 78, 84, 91, 97, 104, 112, 120, 127, 132, 139, 147, 155, 160, 169, 174, 182, 189, 195, 202, 210, 217, 225, 230, 237, 246, 251, 4, 10, 17, 23, 32, 37, 44, 53, 59, 65, 74, 80, 88, 93, 100, 108, 116, 123, 130, 137, 144, 151, 156, 163, 172, 177, 185, 192, 199, 205, 214, 221, 226, 233, 241, 248, 255, 7, 13, 21, 27, 35, 40, 49, 54, 61, 69, 77, 83, 91, 98, 105, 112, 118, 124, 131, 139, 145, 153, 161, 168, 174, 181, 189, 194, 203, 209, 216, 222, 231, 237, 244, 250, 2, 10, 17, 22, 31, 38, 45, 50, 59, 64, 72, 79, 85, 94, 99, 107, 113, 121, 128, 136, 142, 150, 157, 162, 169, 178, 184, 192, 199, 205, 211, 220, 225, 234, 240, 248, 254, 5, 11, 18, 25, 34, 41, 46, 54, 62, 69, 75, 82, 90, 96, 104, 111, 116, 125, 131, 138, 146, 153, 159, 167, 174, 180, 186, 195, 202, 207, 216, 223, 230
    db 0, 7, 14, 21, 29, 35, 42, 49, 58, 65, 72, 79, 84, 91, 98, 107, 114, 121, 126, 135, 141, 149, 156, 163, 170, 176, 184, 190, 198, 203, 212, 218, 224, 231, 240, 245, 253, 5, 11, 19, 25, 31, 39, 45, 52, 61, 66, 74, 80, 87, 95, 101, 110, 117, 122, 131, 138, 145, 150, 159, 164, 171, 179, 187, 194, 199, 208, 213, 220, 228, 234, 241, 248, 0, 6, 14, 21, 28, 35, 41, 48, 55, 63, 69, 78, 85, 90, 99, 104, 111, 120, 126, 133, 140, 146, 153, 162, 167, 175, 182, 188, 195, 203, 209, 216, 224, 230, 239, 244, 251, 4, 9, 16, 25, 30, 39
    db 1, 8, 16, 22, 28, 35, 43, 51, 58, 63, 72, 78, 86, 93, 99, 106, 113, 119, 128, 134, 142, 149, 154, 163, 169, 177, 183, 190, 198, 203, 212, 217, 226, 233, 238, 245, 253, 5, 11, 19, 26, 33, 38, 45, 52, 59, 67, 75, 82, 88, 95, 103, 108, 116, 123, 129, 136, 144, 150, 157, 164, 173, 179, 186, 193, 199, 207, 213, 221, 228, 235, 243, 248, 255, 7, 13, 21, 29, 36, 41, 50, 55, 63, 70, 77, 83, 92, 97, 104, 112, 118, 125, 132, 140, 146, 154, 160, 167, 176, 182, 188
    times 248 db 0
    times 280 db 0
    db 'k', 0E6h, 'B', 'hlargkkahvpttoc', 0
    db 2, 7, 15, 21, 30, 35, 44, 50, 56, 64, 72, 79, 84, 91, 99, 105, 112, 121, 127, 135, 141, 149, 155, 163, 170, 177, 184, 191, 197, 205, 210, 218, 226, 233, 239, 245, 254, 3, 11, 17, 26, 33, 40, 45, 54, 59, 66, 74, 80, 87, 95, 101, 110, 116, 122, 131, 138, 145, 150, 158, 164, 173, 180, 187, 192, 201, 207, 213, 220, 229, 236, 241, 250, 1, 8, 14, 20, 27, 34, 43, 48, 57, 64, 71, 77, 84, 90, 99, 104, 113, 118, 127, 133, 140, 148, 153, 162, 168, 176, 182, 190, 196, 203, 210, 216, 224, 232
    db 1, 9, 15, 22, 29, 36, 44, 49, 56, 64, 72, 79, 86, 93, 100, 106, 113, 121, 126, 134, 141, 149, 156, 163, 168, 175, 183, 191, 197, 205, 211, 219, 224, 233, 239, 245, 253, 3, 10, 18, 25, 33, 38, 47, 54, 59, 68, 75, 81, 87, 96, 102, 110, 116, 123, 130, 138, 143, 151, 159, 165, 173, 179, 186, 194, 199, 208, 214, 222, 229, 235, 242, 250, 0, 8, 14, 20, 29, 34, 43, 49, 57, 64, 70, 77, 85, 90, 99, 104, 113, 120, 125, 133, 140, 146, 153, 161, 167, 174, 183, 188, 195, 202, 211, 216, 223, 232, 238, 244, 252, 2, 9, 16, 23, 32, 37, 46, 53, 60, 67, 74, 81, 87, 93, 100, 107, 114, 123, 128, 137, 143, 149, 158, 165, 172, 177, 184, 191, 198, 205, 212, 220, 226, 235, 240, 249, 254, 6, 12, 20, 28, 35, 40, 47, 56, 63, 70, 76, 83, 91, 96, 103, 112, 117, 124, 132, 140, 145, 153, 161, 168, 175, 181, 187, 194, 202, 208, 216, 222, 229, 238, 244, 252, 3, 9, 17, 24, 31, 38, 45, 52, 57, 65, 72, 78, 86, 94, 101, 106, 115, 120, 128, 134, 142, 150, 156, 162, 170
    times 46 db 0
    db 1, 9, 16, 21, 30, 36, 43, 51, 56, 64, 70, 78, 85, 92, 100, 107, 112, 120, 126, 134, 141, 147, 154, 162, 169, 177, 182, 190, 196, 203, 211, 218, 224, 231
    db 'vwerokpocjdvklkewurt', 0E4h, 'a', 'jgjek ', 0
    db 02Eh, 09Bh, 0D0h, 0C4h, 0B5h, 052h, 036h, 022h, 027h, 09Ch, 062h, 04Ah, 0D6h, 09Eh, 034h, 0B3h, 0BEh, 0D1h, 074h, 0F2h, 066h, 0C0h, 015h, 08Ah, 081h, 0A1h, 02Bh, 023h, 041h, 06Ch, 057h, 0C7h, 03Ah, 01Dh, 050h, 06Ah, 03Dh, 074h, 0D4h, 0B8h, 0A8h, 0ADh, 08Ch, 00Dh, 035h, 047h, 014h, 035h, 09Ah, 00Ah, 086h, 0CDh, 045h, 02Dh, 04Fh, 098h, 00Fh, 025h, 0E0h, 04Eh, 01Ch, 06Ah, 099h, 0A9h, 00Ah, 0C4h, 0FBh, 09Eh, 034h, 029h, 0FCh, 0B8h, 0FFh, 0C0h, 0C6h, 0A1h, 041h, 0B4h, 0F0h, 086h, 07Ch, 05Bh, 0F6h, 0F4h, 08Ah, 089h, 0AFh, 051h, 014h, 08Ch, 04Ch, 061h, 010h, 0C4h, 00Dh, 0A6h, 08Fh, 001h, 0B7h, 07Ch, 0A9h, 0BBh, 081h, 0E6h, 061h, 061h, 008h, 0D3h, 0C3h, 0F3h, 086h, 08Ah, 0AAh, 095h, 0E0h, 0E3h, 085h, 0ACh, 0E8h, 070h, 00Ah, 019h, 017h, 0F0h
    db 0A9h, 073h, 0A2h, 073h, 0EEh, 095h, 018h, 038h, 087h, 0C1h, 0F7h, 045h, 0E6h, 061h, 056h, 03Ch, 061h, 0ACh, 00Ch, 055h, 0A6h, 010h, 002h, 08Ah, 015h, 0BBh, 071h, 0EBh, 0B9h, 0D0h, 0F5h, 0E5h, 093h, 0C6h, 04Dh, 091h, 0E7h, 087h, 072h, 064h
    dw 1343, 61E6h, 22926, 48229, 22765
    db 'michlop', 0E6h, 'a', 'tenjbvabmdjj pgshumik', 0
    db 'ml nthlcrrls', 0E6h, 'B', 'efrtmptmntvgorb', 0
    db 'e hekpwcbktlrcbnar', 0E4h, 'a', 'wdlwi nd', 0
    times 286 db 0
    db 1, 9, 14, 23, 28, 37, 43, 50, 56, 65, 70, 77, 86, 93, 100, 107, 112, 120, 128, 134, 141, 148, 155, 161, 168, 176, 182, 189, 198, 205, 211, 219, 224, 233, 239, 247, 252, 4, 12, 19, 26, 32, 40, 46, 52, 60, 67, 75, 82, 87, 96, 103, 109, 115, 122, 130, 138, 145, 150, 159, 166, 171, 179, 187, 192, 200, 207, 214, 222, 229, 235, 242, 250, 255, 6, 13, 22, 27, 36, 41, 50, 56, 64, 69, 76, 85, 90, 98, 105, 111, 120, 125, 132, 139, 146, 153, 160, 168, 176, 181
    db 'blwpiehbsin eaahtirllkmcb', 0E6h, 'a', 'j', 0
    dw 36791, 55864, 36379, 61E4h
    dw 7304, 61E4h, 3703, 18472, 15078, 30652, 34237, 61997, 4239, 51948, 43458, 24199, 16014, 6590, 18419, 10603, 47342, 32533, 34439, 4911, 24181, 2622, 23217, 13122, 38768, 44078, 56801, 6807, 65237, 21051, 22153, 9193, 35196
    times 71 db 0
    dw 16858, 61E4h, 3941, 27534, 44858, 17457, 15341, 20921, 61914, 36434, 6891, 62533, 41362, 10203, 2530, 679, 52428, 16546
    times 46 db 0
    dw 55533, 4954, 14901, 11283, 61E4h, 40294, 32212, 7308, 28855, 50627, 2551, 44353, 33024, 45508, 35128, 60872, 51139, 21395
    dw 57532, 19280, 64189, 6305, 10216, 41001, 41755, 41669, 52206, 43647, 45470, 29220, 58762, 51005, 42E6h, 59598, 60627, 43853, 15894, 44379, 34303
    db 'nsltmgvfhnnwlr', 0E6h, 'B', 'nvlcnnhbmfre', 0
    dw 50282, 4883, 51676, 34550, 3797, 14509, 40772, 33762, 57326, 2302, 44790, 3350, 10116, 58195, 1025, 33719, 19894, 56596, 3188, 12416, 22999, 10175, 42E6h, 33492, 45307, 46380, 39158, 28750, 30561
    dw 12113, 46633, 52447, 53899, 10316, 60457, 42E6h, 44394, 44762, 40990, 50846, 4709
    db 0E4h, 0D2h, 01Ch, 084h, 01Eh, 019h, 012h, 095h, 0DCh, 0CEh, 009h, 00Eh, 040h, 081h, 0D3h, 019h, 029h, 05Eh, 0DFh, 014h, 049h, 0E9h, 0C3h, 04Ch, 00Ah, 0C7h, 0CFh, 0DAh, 0B0h, 0E0h, 031h, 031h, 064h, 064h, 008h, 03Bh, 0BAh, 0ABh, 095h, 0B7h, 0A2h, 0C4h, 0C3h, 0B3h, 068h, 0D4h, 002h, 08Eh, 0BBh, 03Ah, 0D5h, 0A0h, 0F8h, 01Bh, 0BEh, 039h, 030h, 04Dh, 03Fh, 081h, 05Dh, 014h, 04Fh, 039h, 066h, 013h, 00Ah, 0A2h, 02Eh, 06Dh, 03Bh, 02Dh, 0C8h, 0CBh, 0D6h, 035h, 002h, 024h, 013h, 050h, 034h, 095h, 026h, 065h, 036h, 00Dh, 07Dh, 0ECh, 0E6h, 0ECh, 05Ch, 0F2h, 05Dh, 0B6h, 008h, 01Bh, 09Ch, 081h, 0F8h, 0F3h, 058h, 0E4h, 014h, 06Eh, 0ABh, 086h, 04Eh, 09Eh, 024h, 080h, 0DEh, 0BAh, 003h, 089h, 01Dh, 090h, 01Ah, 015h, 08Ah, 0B4h, 0DBh, 0C7h, 082h, 062h, 063h, 09Eh, 034h, 0B0h, 0A8h, 01Ch, 050h, 016h, 0A1h, 0F9h, 0E7h, 075h, 0ABh, 0D1h, 02Fh, 06Bh, 02Dh, 0FCh, 063h, 0EEh, 08Fh, 08Bh, 08Eh, 0D0h, 099h, 057h, 0BAh, 0AFh, 0A0h, 0B5h, 029h, 016h, 043h, 0BBh, 0BEh, 095h, 02Bh, 085h, 0A8h, 0E3h, 08Fh, 045h, 0F1h, 0C3h, 0B6h, 09Fh, 04Bh, 09Ah, 06Dh, 065h, 0B7h, 0A9h, 0CAh, 005h, 081h, 0FCh, 0F6h, 0DAh, 0F5h, 01Fh, 031h, 0D2h, 097h, 08Ah, 0DEh, 015h, 0ACh, 0D7h, 0E4h, 061h, 022h, 0D2h, 006h
    dw 9404, 41957, 10218, 50106, 33115, 37107, 23050, 56237, 62181, 7679, 14864, 27091, 19605, 61E4h, 47473, 25977, 49915, 13554, 26028
    db 1, 9, 16, 23, 30, 35, 43, 51, 57, 64, 70, 77, 86, 92, 99, 105, 112, 119, 126, 134, 142, 149, 154, 162, 170, 175, 184, 191, 197, 204, 212, 218, 224, 233, 239, 245, 252, 3, 11, 17, 26, 33, 39, 47, 52, 59, 67, 73, 80, 87, 96, 103, 108, 117, 124, 129, 136, 143, 150, 159, 166, 173, 178, 187, 192, 201, 207, 215, 220, 228, 235, 243, 248, 1, 7, 14, 22, 28, 36, 42, 48, 56, 62, 71, 77, 85, 91, 97, 104, 112, 118, 126, 132, 139, 146, 154, 161, 167, 176, 181, 190, 197, 204, 210, 217, 224, 232, 239, 244, 252, 3
    db 'jengerbikafbebe', 0E6h, 'a', 'uotdhwg rekeajav ve', 0
    db 0FCh, 00Bh, 059h, 035h, 08Ch, 094h, 005h, 02Dh, 06Dh, 04Ah, 044h, 079h, 008h, 0C3h, 03Bh, 0CBh, 01Eh, 094h, 092h, 0A2h, 04Ah, 036h, 08Dh, 028h, 0ACh, 0FDh, 0E4h, 061h, 048h, 094h, 0FCh, 082h, 063h, 01Dh, 087h, 07Eh, 0F8h, 060h, 09Ch, 0A7h, 088h, 017h, 0A1h, 032h, 0EFh, 04Bh, 04Dh, 078h, 0E1h, 0C6h, 0B2h, 0AAh, 058h, 018h
    db '', 0E6h, 'a', 'urtaitpigriujjocfentukpamforbbmpv', 0
    times 76 db 0
    db 'atjjsboojnhsuh idjwgluldhj', 0E4h, 'a', 'tfgc hwf', 0
    db 0, 9, 15, 23, 28, 37, 44, 50, 56, 63, 72, 79, 86, 93, 99, 105, 112, 120, 126, 135, 140, 149, 156, 161, 170, 177, 184, 191, 198, 205, 210, 218, 224, 232, 240, 246, 253, 5, 10, 17, 26, 33, 40, 46, 53, 59, 68, 73, 81, 87, 96, 101, 109, 116, 124, 130, 137, 145, 150, 158, 164, 171, 180, 186, 194, 201, 206, 215, 222, 227, 236, 243, 248, 1, 7, 15, 21, 27, 35, 43, 49, 57, 63, 71, 78, 84, 90, 97, 106, 112, 120, 125, 134, 140, 146, 154, 161, 167, 174, 181, 190
    times 246 db 0
    db 09Ch, 03Eh, 028h, 073h, 0BEh, 017h, 0BEh, 0A5h, 0D5h, 0C5h, 012h, 0C1h, 06Fh, 088h, 059h, 056h, 03Dh, 046h, 0DBh, 033h, 053h, 0FBh, 0DCh, 056h, 057h, 069h, 03Fh, 086h, 0F5h, 094h, 0D1h, 027h, 055h, 06Fh, 089h, 0BBh, 062h, 040h, 050h, 07Fh, 038h, 0CCh, 038h, 0B0h, 041h, 04Ah, 01Eh, 05Fh, 0ADh, 0BEh, 01Fh, 0C5h, 058h, 021h, 089h, 0DDh, 002h, 07Eh, 0B8h, 03Ch, 038h, 00Ah, 035h, 0D8h, 0C5h, 035h, 0D0h, 0F1h, 086h, 018h, 086h, 026h, 08Bh, 0A3h, 0E4h, 029h, 01Eh, 02Eh, 0BDh, 01Fh, 0D8h, 0E6h, 010h, 022h, 0EBh, 0E2h, 052h, 083h, 080h, 07Bh, 038h, 076h, 038h, 0ECh, 00Ch, 08Bh, 084h, 040h, 04Dh, 080h, 04Eh, 084h, 0A2h, 00Ch, 033h, 0A8h, 0A4h, 0E4h, 061h, 0A7h, 0F3h, 054h, 0E6h, 0D1h, 0FCh, 00Ah, 0ECh, 0C7h, 0F9h, 07Dh, 0D0h, 046h, 08Ah, 0AFh, 0CAh, 095h, 0FBh, 092h, 023h, 0C6h, 06Bh, 0E5h, 0CDh, 00Dh, 0E7h, 099h, 03Bh, 05Dh, 02Eh, 084h
    db 0A9h, 09Fh, 064h, 010h, 09Fh, 08Ah, 0C7h, 051h, 009h, 040h, 02Ah, 03Eh, 044h, 04Ah, 00Ah, 08Ch, 0C3h, 0E7h, 01Dh, 073h, 044h, 055h, 002h, 0D4h, 07Dh, 04Dh, 086h, 047h, 0D3h, 074h, 086h, 065h, 064h, 0B9h, 0B4h, 0F9h, 06Eh, 0B0h, 0E9h, 0A4h, 030h, 006h, 0A4h, 043h, 00Bh, 084h, 0F4h, 0EEh, 0BAh, 05Ch, 079h, 0AFh, 087h, 088h, 061h, 0CAh, 07Ch, 054h, 052h, 01Eh, 037h, 0B7h, 0A7h, 00Dh, 00Eh, 03Ch, 0BAh, 02Eh, 0F3h, 0D5h, 007h, 059h, 063h, 013h, 014h, 0B0h, 0E8h, 090h, 04Fh, 0EEh, 0EBh, 086h, 0ADh, 0C9h, 0C9h, 013h, 064h, 0E2h, 03Fh, 0A4h, 0EFh, 03Ah, 053h, 067h, 0FFh, 08Dh, 0E6h, 042h, 071h, 071h, 0B6h, 05Bh, 069h, 0EBh, 079h, 024h, 073h, 033h, 0A3h, 0D8h, 0F4h, 077h, 017h, 03Eh, 076h, 087h, 07Dh, 055h, 07Ah, 0CBh, 066h, 06Eh, 0C9h, 0A2h, 054h, 014h, 07Ah, 0F3h, 01Bh, 051h, 0EBh, 0FDh, 0DAh, 059h, 041h, 0FFh, 099h, 0DCh, 0B6h, 078h, 06Fh, 043h, 09Ch, 0D8h, 073h, 09Bh, 0D0h, 05Eh, 0F5h, 0C7h, 075h, 0E9h, 08Eh, 0BBh, 0CCh, 024h, 00Dh, 027h, 068h, 0C1h, 0F3h, 055h, 0ACh, 02Fh, 08Eh, 075h, 0D3h, 01Ah, 036h, 0ACh, 0EBh, 0D9h, 0F8h, 03Ah, 0DAh, 029h, 04Ch, 0A0h, 06Fh, 09Fh, 068h, 0A3h, 013h, 0F0h, 0ACh, 026h, 092h, 095h, 0D3h, 02Dh, 001h, 03Dh
    db 0C0h, 04Ch, 0BFh, 077h, 08Dh, 0B3h, 06Dh, 036h, 040h, 07Bh, 0BFh, 07Ch, 067h, 046h, 0F8h, 06Bh, 079h, 0F0h, 080h, 0B3h, 071h, 072h, 0A8h, 0B4h, 04Bh, 020h, 04Bh, 0F5h, 09Fh, 076h, 0C8h, 008h, 03Dh, 0EFh, 03Bh, 0F8h, 0D1h, 0A6h, 011h, 049h, 07Dh, 068h, 0E4h, 061h, 056h, 00Ch, 070h, 06Ch, 04Fh, 090h, 086h, 055h, 026h, 049h, 0F6h, 005h, 040h, 0BAh, 06Bh, 03Bh, 0DCh, 06Eh, 08Ah, 003h, 0B3h, 0DEh, 08Fh, 01Eh, 02Ch, 0D0h, 04Bh, 076h, 0D6h, 028h
    db 079h, 0D8h, 0DDh, 037h, 00Eh, 0C3h, 0ADh, 096h, 0B2h, 0BAh, 080h, 08Fh, 067h, 051h, 056h, 028h, 012h, 046h, 034h, 0EAh, 0E7h, 03Ch, 08Ch, 0ACh, 03Ah, 02Fh, 007h, 006h, 0C3h, 0D3h, 053h, 029h, 039h, 058h, 0D2h, 075h, 0BCh, 018h, 0CDh, 04Fh, 05Dh, 068h, 015h, 097h, 039h, 00Dh, 0B1h, 0F4h, 009h, 0E2h, 039h, 01Ch, 062h, 0E6h, 061h, 008h, 047h, 010h, 0EAh, 0E5h, 013h, 0E3h, 0F0h, 007h, 0BEh, 039h, 0A0h, 028h, 09Ch, 085h, 04Ch, 0C7h
    db 1, 9, 14, 21, 28, 36, 42, 51, 56, 63, 71, 78, 85, 93, 98, 107, 113, 120, 126, 133, 140, 149, 156, 163, 169, 176, 184, 191, 197, 205, 212, 217, 224, 231, 239, 246, 252, 4, 12, 17, 26, 33, 39, 47, 52, 59, 66, 75, 80, 89, 96, 101, 108, 116, 123, 129, 136, 144, 152, 158, 165, 173, 180, 186, 194, 199, 208, 215, 221, 228, 236, 242, 250, 0, 6, 13, 21, 29, 35, 43, 50, 57, 62, 69, 76, 84, 90, 98, 106, 111, 119, 125, 132, 141, 146, 153, 161, 167, 174, 183, 189, 195, 204, 210, 216, 224, 231, 239, 244, 251, 3, 10, 16, 23, 31, 37, 46, 53, 58, 65, 73, 81, 88, 94, 102, 107, 114, 123, 129, 137, 144, 149, 158, 163, 170, 177, 184, 191, 200, 206, 214, 220, 226, 233, 240, 248, 254, 7, 14, 20, 27, 34, 41, 48
    db 'k', 0E6h, 'B', 'fnifrnaarn', 0
    db 0A3h, 0B1h, 073h, 0A0h, 0FFh, 02Dh, 057h, 0DCh, 095h, 0AAh, 01Ch, 0FDh, 02Eh, 0CDh, 090h, 012h, 03Ah, 009h, 055h, 08Ah, 091h, 058h, 0E8h, 0F8h, 0E3h, 016h, 0ABh, 0A7h, 09Eh, 054h, 0A6h, 07Ch, 056h, 0AEh, 08Ch, 088h, 0E1h, 0E7h, 075h, 054h, 04Bh, 05Ch, 0CCh, 0B9h, 042h, 07Eh, 03Fh, 006h, 030h, 016h, 01Bh, 026h, 079h, 083h, 01Eh, 068h, 023h, 0D7h, 0B0h, 06Dh, 085h, 019h, 064h, 09Eh, 040h, 078h, 0CEh, 07Ch, 053h, 0F3h, 0FAh, 00Ch, 053h, 01Fh, 04Bh, 0C4h, 066h, 07Fh, 0A9h, 05Bh, 0B8h, 0C1h, 073h, 08Ah, 099h, 085h, 054h, 0C1h, 0D3h, 0EDh, 0E6h, 061h, 0AFh, 03Ch, 063h, 045h, 00Bh, 0C8h, 014h, 04Bh
    times 46 db 0
    times 82 db 0
    db 0, 8, 15, 23, 30, 35, 42, 50, 58, 65, 71, 78, 85, 93, 98, 107, 114, 120, 128, 134, 140, 149, 154, 162, 169, 175, 183, 191, 198, 203, 210, 217, 224, 231, 238, 245, 253, 4, 11, 19, 26, 32, 39, 47, 53, 61, 66, 73, 81, 87, 96, 102, 108, 115, 123, 130, 137, 144, 150, 159, 164, 171, 180, 187, 194, 201, 208, 213, 221, 228, 236, 242, 250, 255, 7, 13, 22, 29, 35, 43, 48, 56, 62, 70, 78, 84, 90, 99, 105, 111, 118, 125, 133, 140, 147, 154, 160, 168, 174, 181, 190, 197, 203, 210, 216, 225, 232, 238, 246, 253, 2, 10, 18, 24, 30, 39, 44, 53, 59, 65, 73, 81, 86, 94, 102, 109, 114, 123, 128, 137, 144, 150, 156, 164, 172, 177, 185, 193, 198, 207, 212, 221, 228, 234, 242, 249, 0, 6, 13, 19, 28, 34, 41, 49, 55
    db 0E4h, 061h, 055h, 048h, 02Ch, 052h, 001h, 03Ah, 021h, 09Fh, 031h, 0B4h, 02Ah, 02Ah, 0A6h, 08Ch, 0FAh, 094h, 09Bh, 020h, 032h, 0FAh, 074h, 06Fh, 042h, 08Dh, 0E2h, 0FFh, 06Bh, 030h
    db 0, 7, 16, 21, 28, 35, 44, 51, 56, 63, 71, 78, 85, 92, 98, 105, 114, 119, 128, 135, 141, 149, 156, 163, 168, 175, 184, 189, 198, 205, 210, 218, 225, 233, 239, 245, 252, 5, 11, 17, 24, 33, 39, 45, 52, 61, 66, 75, 80, 87, 95, 101, 108, 116, 124, 131, 136, 144, 152, 157, 164, 173, 178, 187, 194, 200, 208, 215, 221, 228, 234, 243, 249, 0, 7, 13, 20, 29, 36, 43, 49, 56, 62, 70, 76, 84, 92, 98, 105, 112, 120, 127, 132, 140, 146, 153, 162, 167, 176, 183, 188, 195, 202, 211, 217, 223, 231, 239, 245, 253, 2, 11, 17, 25, 32, 38, 44, 51, 59, 65, 74, 79, 86, 93, 102, 108, 114, 123, 129, 136, 144, 149, 157, 164, 172, 177, 186, 191, 199, 207, 212, 220, 226, 235
    db 1, 7, 14, 21, 30, 37, 42, 51, 56, 65, 72, 78, 86, 92, 99, 105, 112, 121, 128, 134, 141, 147, 155, 162, 170, 177, 182, 189, 198, 204, 212, 218, 225, 233, 239, 246, 254, 4, 10, 19, 24, 32, 38, 46, 53, 61, 66, 73, 82, 89, 95, 103, 109, 117, 122, 131, 136, 143, 152, 158, 166, 172, 180, 185, 194, 200, 207, 214, 220, 227, 236, 243, 250, 255, 6, 14, 22, 28, 36
    db 'eecnfcgupjoe', 0E6h, 'B', 'glgfmewdjsceoc', 0
    times 127 db 0
    dw 44873, 51145, 2447, 39212, 44629, 10800, 57888, 56178, 2315, 24001, 40390, 28493, 11940, 38687, 12275, 60834, 50393, 62904, 58195, 10969, 35122, 58548, 61515, 4957, 47326, 18314, 41118, 61E4h, 4103, 28146, 30821, 30695, 42493, 4642, 9204, 18039, 47931, 41153, 56685
    dw 15333, 25014, 10523, 64187, 59694, 4287, 27388, 57238, 3299, 53227, 8382, 50888, 53989, 13200, 50360, 43954, 41654, 61E4h, 60545, 56880, 45571, 4096, 9929, 51089, 52755, 44699, 30696, 24291, 35684, 61123, 46356, 27775, 23669, 46283, 1001
    dw 5810, 46320, 53649, 60059, 4110, 37431, 49845, 38485, 22465, 15732, 36775, 19771, 56853, 32823, 6826, 7774, 60619, 21983, 17623, 21165, 4347, 10717, 34651, 17517, 2723, 13534, 23381, 18545, 14799, 61E6h, 30854, 3542, 7661, 36531, 47792
    db 'o', 0E6h, 'B', 'ggcutnrtdachavj', 0
    dw 8706, 19169, 41610, 56502, 61E6h, 40138, 62156, 34756, 5168, 24795, 36687, 5395, 36768, 12248, 16219
    dw 51528, 26822, 23012, 1770, 61E4h, 56590, 24834, 37289, 43175, 14068, 51955, 63437, 57785, 41267, 59799, 8497, 8530, 48575, 9786, 55526, 53069, 11827, 16274, 21727, 50232, 55529, 48315, 50679, 17680
    dw 16268, 57008, 19611, 43495, 48241, 11502, 33831, 31767, 62546, 64065, 1896, 15107, 55681, 53999, 52183, 42E6h, 10566, 36360, 64175, 33462, 28730, 43236, 56631, 12023, 60097, 9826, 37504, 32448, 14461, 59961, 55371, 5528, 34486, 1491, 45650, 9688
    times 76 db 0
    db 0B5h, 0A1h, 075h, 0FAh, 0FDh, 0ABh, 0E7h, 0BCh, 087h, 025h, 028h, 09Ah, 0F4h, 0F4h, 06Ah, 032h, 0FFh, 0C4h, 0FCh, 077h, 037h, 01Bh, 02Fh, 0EEh, 07Ch, 042h, 001h, 092h, 089h, 03Bh, 01Fh, 0EDh, 0C0h, 0E3h, 0C5h, 035h, 03Fh, 07Fh, 0BBh, 08Eh, 0B6h, 0BAh, 073h, 06Fh, 001h, 073h, 0F3h, 01Eh, 0BFh, 03Fh, 0A0h, 0BEh, 0C8h, 0E6h, 05Ah, 0DEh, 027h, 0ECh, 07Bh, 0D7h, 033h, 0E6h, 061h, 0F3h, 033h, 0B6h, 088h, 0E5h, 0D0h, 0B6h, 089h, 029h, 096h, 0DFh, 0AAh, 0ECh, 0A8h, 0BBh, 081h, 06Eh, 0FCh, 009h, 028h, 02Ah, 0C2h, 0A7h, 073h, 0A8h, 0B7h, 093h, 0EAh, 035h, 063h, 021h, 03Fh, 073h, 05Fh, 06Fh, 04Ah, 025h, 089h, 05Fh, 05Bh, 02Ah, 0EBh, 0A3h, 0AFh, 036h, 0ACh, 008h, 0DEh, 000h, 095h, 027h, 045h, 0CAh
    db 0CFh, 0D7h, 035h, 079h, 068h, 025h, 0CDh, 0A0h, 077h, 0CCh, 044h, 0B4h, 06Ch, 020h, 021h, 07Ch, 033h, 08Bh, 0FAh, 0E5h, 017h, 0C1h, 0F3h, 0B6h, 019h, 010h, 06Bh, 065h, 085h, 095h, 0F3h, 091h, 057h, 0D6h, 08Bh, 0F8h, 0B1h, 0C7h, 09Eh, 03Bh, 0ADh, 04Ah, 0B5h, 0F8h, 09Ah, 0F1h, 01Bh, 0F5h, 041h, 093h, 0CAh, 08Bh, 0CBh, 0DBh, 0F9h, 013h, 077h, 041h, 0E4h, 0E2h, 0E2h, 07Ch, 078h, 096h, 04Fh, 0FEh, 000h, 0C4h, 0CEh, 022h, 07Fh, 0BAh, 08Ch, 068h, 056h, 0A5h, 063h, 095h, 067h, 042h, 0D1h, 04Eh, 085h, 003h, 003h, 0C2h, 072h, 0E7h, 0E6h, 061h, 0B9h, 0AEh, 0DBh, 08Fh, 027h, 038h, 0CBh, 045h, 0F8h, 000h, 0FCh, 005h, 0A6h, 0CBh, 00Bh, 085h, 073h, 009h, 052h, 0C4h, 073h, 076h, 0E9h, 024h, 0E5h, 015h, 04Fh, 0FEh, 0F4h, 0D4h, 0DFh, 089h, 0DCh, 049h, 058h, 008h, 07Dh, 0E6h, 00Dh, 002h, 013h, 011h, 087h, 00Ch, 08Bh, 009h, 0F1h, 0CEh, 0A1h, 053h, 038h, 083h, 0CAh, 0F3h, 080h, 06Ch, 0A4h, 06Ch, 069h
    times 246 db 0
    db 01Dh, 053h, 09Ah, 0E6h, 042h, 026h, 0A0h, 009h, 0EDh, 0DEh, 0BFh, 09Ah, 074h, 012h, 05Dh, 0BCh, 068h, 0B9h, 02Dh, 06Eh, 026h, 024h, 05Bh, 05Fh, 069h, 09Ch, 012h, 06Eh, 080h, 0C1h, 0BBh, 01Dh, 05Eh, 09Dh, 0D0h, 0C8h, 094h, 0B8h, 0B7h, 020h, 036h, 069h, 05Ah, 02Fh, 0F6h, 023h, 0E7h, 061h, 0BBh, 06Ch, 098h, 075h, 0ADh, 06Ch, 002h, 051h, 07Eh, 0D3h, 0E9h, 01Dh, 022h, 055h, 051h, 011h, 069h, 016h, 060h, 0B9h, 0AEh, 05Dh, 013h, 051h, 016h, 073h, 053h, 0FEh, 0CCh, 066h, 0DDh, 08Fh, 078h, 0DAh, 082h, 092h, 075h, 0ADh, 086h, 05Bh, 03Eh, 07Dh, 05Fh, 0EAh, 028h, 01Ah, 0E8h, 05Bh, 066h, 007h, 026h, 086h, 049h, 009h, 0C0h, 07Ch, 020h, 0C7h, 09Bh, 032h, 008h, 051h, 022h, 029h, 0C4h, 0ABh, 0EFh, 0E8h, 0DFh, 0C2h, 009h, 0E5h, 0FFh, 0FCh, 0C0h, 08Eh, 0FBh, 0B7h, 0E2h, 051h, 039h, 0C8h, 096h, 0ABh, 0DDh, 0ADh, 0ADh, 0A7h, 0A3h, 018h, 022h, 0CCh, 072h, 0F3h, 053h, 075h, 016h, 0F0h
    dw 42611, 42E6h, 34321, 10835, 22729, 19327, 3457, 39956, 46564, 32289, 61412, 36186, 29260, 13699, 17947, 40631, 31546, 62977, 48457, 64580, 16934, 64590, 29505, 29338, 33870, 56751, 43287, 24243, 36751, 26237, 18367, 24926, 20522, 1276, 5320, 10544, 35165, 48217
    db 0DEh, 05Ch, 028h, 0CFh, 012h, 086h, 02Eh, 0D0h, 051h, 02Dh, 040h, 003h, 0D9h, 071h, 0FFh, 051h, 092h, 080h, 04Eh, 08Ch, 0FFh, 097h, 061h, 0F5h, 0E3h, 0ACh, 0DBh, 091h, 04Ch, 08Ah, 068h, 00Ch, 0A5h, 080h, 041h, 056h, 06Dh, 04Bh, 0F1h, 0BAh, 040h, 067h, 003h, 030h, 099h, 09Ah, 013h, 03Ch, 06Dh, 094h, 0D6h, 032h, 011h, 0A3h, 05Eh, 09Ah, 040h, 0E6h, 04Ah, 0B3h, 054h, 0F0h, 0DDh, 026h, 097h, 0CBh, 0C3h, 03Eh, 0D4h, 061h, 06Ch, 093h, 0E5h, 0D1h, 0E6h, 042h, 0FBh, 02Dh, 0A4h, 0FBh, 0CAh, 072h, 04Bh, 0B7h, 0E8h, 0F9h, 0B1h, 0D3h, 083h, 094h, 017h, 0E5h, 0B3h, 076h, 0B7h, 097h, 029h, 0FDh, 028h, 0D4h, 07Dh, 08Dh, 0EEh, 0E8h, 0A3h, 0F0h, 0DEh, 02Ah, 0ABh, 0FDh, 0B7h, 02Fh, 01Ch, 08Ch, 09Ch, 06Dh, 043h, 00Dh, 084h, 006h, 08Ch, 026h, 09Fh, 070h, 00Fh, 0B9h, 01Fh, 04Fh, 0E6h, 033h, 0C7h, 0D1h, 020h, 0F1h, 05Eh, 030h, 0A9h, 05Fh, 079h, 038h, 0FFh, 0D2h, 088h, 0C4h, 041h, 00Ch, 017h, 062h, 048h, 084h, 0FAh, 087h
    db 'kcdotiiojvcfcut kbrgoinmpwtlmtkm', 0E4h, 'a', ' s ', 0
    times 202 db 0
    db 0E6h, 09Ch, 0B9h, 012h, 08Ch, 007h, 007h, 087h, 02Fh, 0AEh, 0A9h, 055h, 0AFh, 0FFh, 019h, 06Ah, 015h, 059h, 080h, 077h, 011h, 0DFh, 0E8h, 0B4h, 0F1h, 071h, 0E5h, 035h, 020h, 051h, 015h, 0D0h, 0C0h, 0DCh, 088h, 0CDh, 062h, 0E9h, 032h, 033h, 0C9h, 091h, 086h, 05Ah, 0BFh, 02Bh, 027h, 09Ch, 075h, 092h, 01Fh, 033h, 024h, 0E7h, 044h, 0E6h, 053h, 00Eh, 01Ch, 099h, 0E6h, 061h, 043h, 0A2h, 0BFh, 01Ah, 026h, 0E7h, 0B5h, 011h, 0FCh, 036h, 048h, 0A8h, 0B3h, 0EDh, 041h, 052h, 0DDh, 049h, 03Bh, 0CEh, 007h, 0C8h, 0A6h, 044h, 08Dh, 07Ah, 069h, 0C0h, 096h, 086h, 063h, 008h, 0C8h, 064h, 020h, 00Fh, 01Eh, 05Ch, 0E3h, 098h, 0F5h
    db 'rbhajvrik', 0E4h, 'a', 'g', 0
    dw 47142, 61E4h, 58019, 52178, 24905, 45018, 4219, 60215, 17172, 42856, 43553, 37197, 56187, 16025, 51604, 61554, 55816, 1620, 47297, 33783, 200, 58761, 26440, 1626, 25263, 40569, 51182, 47772, 47764
    db 0F6h, 02Dh, 0C1h, 0BCh, 0E7h, 03Dh, 024h, 084h, 077h, 02Eh, 00Ch, 09Eh, 096h, 087h, 02Bh, 056h, 073h, 00Dh, 0C3h, 022h, 072h, 0E4h, 061h, 0B7h, 060h, 077h, 04Eh, 06Ah, 0E6h, 09Dh, 073h, 0EDh, 014h, 04Fh, 0D2h, 0E4h, 0E8h, 031h, 093h, 0E6h, 082h, 082h, 0FBh, 023h, 0C7h, 0BAh, 0FAh, 095h, 018h, 049h, 0D0h, 0B8h, 047h, 058h, 034h, 07Eh, 045h, 05Bh, 074h, 069h, 078h, 007h, 0F4h, 0DDh, 00Bh, 050h, 0E6h, 026h, 00Ah, 00Ah, 03Bh, 0E6h, 01Ah, 046h, 0E5h, 05Ah, 0DBh, 0B9h, 0BCh, 0D6h, 0F7h, 033h, 057h, 049h, 0EAh, 089h, 0D0h, 075h, 00Eh, 0B1h, 014h, 0F3h, 02Dh, 051h, 0ECh, 092h, 0ABh, 07Ch, 00Ch, 040h, 03Ah, 0BBh, 01Dh, 052h, 028h, 0EAh, 0A2h, 039h, 00Dh, 03Fh, 0D2h, 0FBh, 000h, 091h, 0E5h, 0A4h, 066h, 0CCh, 0DBh, 0F4h, 01Ah, 0E2h, 007h, 0DCh, 0EAh, 0C0h, 09Eh, 095h, 007h, 008h, 024h, 0D5h, 021h, 090h, 068h, 0C1h, 0A9h, 039h, 0A5h, 0FFh, 054h, 01Eh, 055h, 03Bh, 0CBh, 087h, 0E9h
    dw 10942, 42642, 59037, 7747, 716, 59756, 42E6h, 19779, 39150, 49533
    dw 54375, 61E4h, 1520, 60398, 54349, 23993, 42662, 2500, 7435
    times 179 db 0
    dw 4930, 53528, 12458, 19668, 12761, 43450, 65217, 4810, 15130, 64808, 39252, 44397, 48988, 45646, 62335, 42333, 39395, 15237, 48733, 23385, 16500, 61E6h, 28090, 35664, 26145, 5179, 49093, 50471, 37277, 41628, 39763, 5859, 59353, 4555
    db 038h, 0C5h, 000h, 0E6h, 061h, 00Bh, 051h, 0A2h, 09Fh, 025h, 086h, 04Bh, 0C4h, 0D9h, 091h, 06Fh
    db 'v pdaoiaeid', 0E4h, 'a', 'iceddvnktnigarc', 0
    db 0B1h, 01Eh, 03Bh, 0B8h, 014h, 00Ch, 010h, 09Eh, 038h, 073h, 014h, 0D7h, 05Bh, 0E2h, 0BFh, 00Dh, 073h, 0B9h, 079h, 002h, 061h, 008h, 06Ch, 0D4h, 096h, 0B9h, 023h, 0EEh, 02Dh, 035h, 0B9h, 0D3h, 09Eh, 0F6h, 011h, 0C2h, 09Ah, 001h, 09Dh, 088h, 0E5h, 04Ah, 09Dh, 0D9h, 053h, 06Fh, 03Ah, 0E9h, 093h, 0E0h, 012h, 0EBh, 0EAh, 04Fh, 0BEh, 01Fh, 000h, 068h, 0FEh, 08Bh, 0A5h, 0D4h, 049h, 0D9h, 00Ah, 059h, 0F7h, 0B1h, 06Ah, 04Ah, 0B4h, 018h, 09Eh, 07Fh, 0F1h, 01Ah, 0BCh, 06Bh, 0EDh, 0DBh, 01Dh, 0A4h, 0AEh, 087h, 05Fh, 0E6h, 0D1h, 051h, 077h, 011h, 0BAh, 047h, 07Dh, 038h, 0D2h, 068h, 0DCh, 0A0h, 023h, 0CCh, 0BFh, 03Ch, 014h, 0DCh, 0B4h, 01Fh, 071h, 0F4h, 0EFh, 0F3h, 058h, 070h, 037h, 00Ch, 0CEh, 0E1h, 01Ch, 01Dh, 0DEh, 05Bh, 0ADh, 0B8h, 04Fh, 0F3h, 01Ah, 004h, 0FFh, 00Fh, 053h, 0B8h, 0EEh, 06Eh, 09Ch, 03Eh, 033h, 082h, 07Ch, 0EAh, 0B1h, 044h, 004h, 0A4h, 05Eh, 069h, 063h, 0C4h, 05Ah, 0CDh, 0CEh, 039h, 0D1h, 046h, 0F3h, 06Fh, 00Dh, 049h, 0C6h, 00Ah, 093h, 0B6h, 0E7h, 09Ch, 092h, 011h, 0FCh, 0B1h, 01Dh, 03Ah, 017h, 030h, 0DAh, 052h, 0E4h, 061h, 022h, 086h, 07Ah, 01Dh, 080h, 0F6h, 05Ch, 0A6h, 0E7h, 087h, 050h, 06Bh, 0B7h, 06Ah, 03Fh, 0C3h, 087h
    dw 18168, 34477, 63751, 20326, 35275, 49675, 44444, 43717, 19425, 38088, 58444, 17605, 50888, 30107, 51605, 57315, 30698, 4836, 60002, 60721, 20040, 5016, 60133, 5258, 64620, 41588, 45652, 57295, 61756, 64641, 423, 61E4h, 24428, 63191
    db 0FDh, 08Ah, 084h, 0EFh, 049h, 01Ah, 09Fh, 010h, 0E8h, 08Dh, 0F0h, 038h, 045h, 0C7h, 072h, 0D4h, 0A8h, 055h, 0F8h, 0A3h, 084h, 0E6h, 061h, 077h, 04Eh, 0C1h, 020h, 067h, 03Ch, 07Bh, 0C4h, 009h, 0ABh, 0DDh, 0BAh, 047h, 0A9h, 07Dh, 06Eh, 0CBh, 03Dh, 0EEh, 02Ah, 054h, 070h, 012h, 046h, 00Eh, 0E4h, 047h, 04Bh, 020h, 020h, 090h, 09Dh, 047h, 040h, 0D2h, 0B2h, 026h, 0A9h, 05Eh, 04Dh, 0ABh
    db 'ppnnniw', 0E6h, 'B', 'rrupdifkkfvjfdulkwwcaesppbkki', 0
    db 05Ch, 02Ch, 0CFh, 0B1h, 01Fh, 0F7h, 02Bh, 0B5h, 078h, 0FCh, 0E5h, 069h, 034h, 0B9h, 084h, 01Ch, 0CFh, 041h, 07Fh, 0B3h, 01Dh, 007h, 060h, 047h, 00Dh, 015h, 0F6h, 0FBh, 0A3h, 0CAh, 098h, 0FEh, 0B6h, 04Ah, 060h, 0C5h, 078h, 00Ah, 02Bh, 026h, 048h, 029h, 083h, 093h, 0D8h, 066h, 02Ch, 020h, 089h, 023h, 099h, 08Ah, 053h, 0D3h, 005h, 055h, 0E9h, 06Eh, 08Fh, 051h, 097h, 053h, 035h, 0FDh, 0EAh, 092h, 0E0h, 094h, 04Dh, 091h, 034h, 0BCh, 0E5h, 0FFh, 033h, 0F0h, 01Ah, 090h, 093h, 02Ch, 088h, 0F1h, 07Bh, 09Bh, 0E3h, 07Ch, 004h, 0D0h, 05Ah, 0C1h, 03Ch, 042h, 0F9h, 017h, 090h, 0E5h, 0DFh, 086h, 0CCh, 0EBh, 03Bh, 094h, 086h, 0F8h, 04Ah, 041h, 058h, 0F0h, 0C2h, 07Dh, 0CFh, 007h, 0D1h, 0E6h, 042h, 018h, 051h, 087h, 0D7h, 0CFh, 085h, 083h, 0B4h, 0CEh, 008h, 0EFh, 0CEh, 0FFh, 03Eh, 0A2h, 0CAh, 09Bh, 01Eh, 03Fh, 086h, 0E0h, 059h, 01Dh, 056h, 00Bh, 0B5h, 03Ch, 085h, 037h, 060h, 0FAh, 07Dh, 025h, 07Ah, 0DAh
    db 0, 9, 14, 22, 28, 35, 43, 49, 57, 63, 71, 79, 86, 91, 100, 105, 113, 119, 127, 134, 140, 149, 156, 161, 169, 176, 183, 189, 198, 203, 210, 218, 225, 233, 240, 245, 253, 4, 10, 17, 24, 32, 38, 45, 54, 60, 66, 75, 80, 89, 94, 102, 109, 116, 124, 131, 137, 145, 150, 159, 166, 171, 180, 187, 193, 199, 207, 215, 221, 228, 235, 241, 249, 1, 6, 13, 22, 28, 35, 42, 50, 55, 63, 69, 78, 85, 92, 99, 106, 113, 119, 126, 133, 140, 148, 153, 162, 168, 175, 182, 190, 197, 203, 209, 216, 225, 230, 237, 244, 253, 4, 9, 18, 23, 30, 39, 45, 52, 59, 65, 74, 80, 87, 94, 102, 108, 116, 121, 129, 137, 144, 151, 158, 164, 172, 178, 184, 191, 198, 206, 214, 220, 226, 235, 240, 249, 255, 5, 13
    db 'msk', 0E6h, 'a', 'rffcghbvw', 0
    db 1, 8, 14, 23, 28, 37, 44, 51, 57, 64, 70, 79, 84, 91, 99, 107, 112, 121, 128, 134, 140, 148, 155, 162, 168, 175, 183, 190, 196, 205, 212, 217, 226, 233, 240, 246, 254, 3, 10, 18, 24, 33, 39, 45, 53, 59, 68, 74, 82, 88, 94, 101, 108, 117, 123, 129, 137, 145, 151, 159, 165, 171, 179, 187, 193, 199, 206, 215, 222, 227, 236, 243, 248, 255, 6, 13, 22, 27, 35, 42, 49, 56, 63, 69, 78, 85, 92, 98, 104, 113, 120, 126, 134, 140, 148, 155, 161, 167, 176, 182, 190, 197, 204, 210, 218, 223, 231, 237, 246, 251, 2, 10, 16, 24, 31, 39, 45, 53, 59, 66, 72, 79, 86, 95, 102, 108, 115, 123, 128, 135, 142, 151, 158, 164, 171, 179, 186, 191, 200, 206, 212, 219, 226, 234, 240, 249, 0, 7, 12, 21, 28, 33, 40, 49, 55, 61, 68, 76, 84, 91, 96, 103, 110, 117, 126, 133, 138, 147, 153, 160, 167, 174, 181, 188, 196, 203, 208, 217, 222, 230, 238, 244, 250, 3, 9, 16, 22, 30, 37, 45, 50, 58, 66, 71, 78, 86, 94, 99, 107, 114, 120, 127, 135, 142, 150, 156, 164, 170, 178, 185, 192, 199, 206, 211, 219, 225, 234, 239, 247, 253, 5, 12, 20, 27, 32, 41, 48, 53, 60, 67, 76, 82, 88, 95, 104, 110, 118, 124, 132, 139, 146, 153, 159, 165, 174, 180, 186, 194
    db 2, 8, 16, 22, 29, 35, 44, 49, 56, 64, 71, 77, 86, 93, 98, 105, 114, 119, 128, 133, 141, 147, 155, 162, 169, 177, 184, 189, 196, 204, 210, 218, 225, 233, 238, 247, 254, 5, 10, 17, 26, 32, 38, 45, 53, 59, 67, 74, 81, 88, 96, 103, 109, 116, 124, 129, 136, 143, 152, 159, 164, 173, 178, 185, 192, 201, 208, 214, 220, 228, 236, 242, 250, 255, 8, 14, 21, 29, 35, 43, 48, 57, 64, 70, 76, 84, 90, 97, 106, 111, 120, 125, 133, 139, 148, 155, 162, 167, 175, 181, 189, 197, 204, 209, 218, 223, 230, 238, 246, 252, 3, 9, 18, 25, 30, 37, 44, 51, 59, 66, 74, 79, 86, 94, 100, 108, 116, 123, 130, 137, 142, 151, 157, 165, 170, 177, 185, 193, 200, 207, 214, 219, 228, 233, 241, 247, 254, 7, 13, 20, 26, 33, 42, 48, 56, 63, 68, 77, 82, 91, 97, 104, 112, 117, 125, 131, 139, 145, 154, 160, 167, 174, 181, 188, 194, 201, 208, 217, 223, 231, 237, 244, 250
    dw 62907, 56226, 20034, 6478, 39341, 59493, 10587, 228, 38308, 56039, 10039, 42E6h, 34112, 40009, 54595
    dw 7274, 58363, 56350, 53172, 13885, 39091, 42E6h, 65387, 23653, 31074
    db 09Fh, 0CBh, 008h, 03Ah, 016h, 0E2h, 08Fh, 0A4h, 0D0h, 01Eh, 0FEh, 070h, 0BAh, 0DFh, 0A9h, 0FEh, 00Ch, 0FBh, 029h, 05Dh, 075h, 03Eh, 01Bh, 05Ah, 0AAh, 066h, 017h, 01Dh, 053h, 0C0h, 03Dh, 08Fh, 094h, 010h, 092h, 08Ah, 0F2h, 069h, 072h, 0A9h, 0F7h, 0E6h, 061h, 075h, 036h, 05Ah, 012h, 018h, 04Bh, 01Bh, 0E2h, 0C4h, 063h, 0FAh, 076h, 0E9h, 00Ch, 0D1h, 0D1h, 01Ah, 08Bh, 088h, 066h, 00Bh, 0B5h, 0EAh, 080h, 0F2h, 0EFh, 071h, 0B1h, 09Dh, 005h, 02Fh, 0C7h, 080h, 03Fh, 006h, 059h, 0E7h, 0FDh, 08Dh, 053h, 0DFh, 0AAh, 02Ah, 029h, 0F8h, 0CDh, 074h, 00Ch, 0ADh, 0ABh, 000h, 04Bh, 0E1h, 076h, 06Fh, 089h, 089h, 066h, 09Ch, 0DAh, 0C2h, 013h, 00Fh, 0C4h, 05Ah, 08Dh, 078h, 055h, 035h, 092h, 022h, 076h, 0ECh, 013h, 030h, 03Dh, 085h, 0C8h, 044h, 0C7h, 0E0h, 0A9h, 0A3h, 0DAh, 095h, 068h, 087h, 02Ah, 05Ch, 023h, 0BDh, 068h, 0DFh, 053h, 09Ch, 016h, 0D4h, 01Dh, 09Fh, 03Ah, 072h, 007h, 016h, 0BAh, 068h, 0C2h, 0C5h, 056h, 083h, 0D3h, 0E7h, 095h, 01Ah, 08Fh, 02Eh, 072h, 03Ah
    times 282 db 0
    db '', 0E6h, 'a', 'iurnidaempal', 0
    db 01Ah, 08Fh, 0D7h, 0E4h, 08Ah, 0B4h, 09Ch, 066h, 034h, 0D2h, 0EFh, 08Bh, 094h, 062h, 034h, 046h, 08Bh, 082h, 065h, 061h, 0B5h, 068h, 0D0h, 04Bh, 022h, 050h, 043h, 0E6h, 061h, 074h
    db 000h, 04Dh, 02Ah, 013h, 020h, 029h, 03Ah, 0E1h, 062h, 000h, 0CBh, 02Ah, 082h, 09Fh, 0F5h, 064h, 09Eh, 0DBh, 029h, 01Fh, 014h, 02Dh, 098h, 029h, 069h, 068h, 011h, 0CBh, 0F4h, 098h, 0F9h, 0EEh, 0C2h, 0A3h, 01Dh, 06Dh, 059h, 0B4h, 07Bh, 04Dh, 02Ch, 071h, 00Bh, 05Bh, 0FAh, 00Ah, 05Ah, 0EEh, 06Bh, 0A0h, 06Eh, 0BEh, 0ADh, 09Eh, 072h, 016h, 023h, 0D5h, 09Dh, 069h, 032h, 0BFh, 0E7h, 011h, 0A5h, 007h, 06Eh, 074h, 032h, 02Ah, 026h, 006h, 03Eh, 0B3h, 096h, 027h, 037h, 081h, 0FAh, 06Eh, 0F3h, 05Eh, 05Dh, 085h, 03Fh, 0C6h, 08Eh, 0E3h, 052h, 086h, 0E6h, 042h, 08Ch, 0BEh, 042h, 016h, 043h, 0C5h, 0B1h, 057h, 0D5h, 045h, 057h, 068h, 014h, 073h, 0BEh, 07Bh, 0D8h, 040h, 09Ch, 06Dh, 01Bh, 05Ch, 060h, 0B1h, 0E5h, 0B9h, 031h, 00Fh, 09Fh, 077h, 098h, 0CCh, 07Ah, 09Bh
    db 05Ch, 02Bh, 047h, 084h, 010h, 0CBh, 05Fh, 093h, 06Ch, 0EBh, 0E6h, 042h, 03Eh, 086h, 0A0h, 0D8h, 094h, 0ADh, 087h, 096h, 0BDh, 070h, 0C5h, 04Bh, 0B6h, 04Ch, 0DCh, 047h, 093h, 0B0h, 040h, 090h, 097h, 0F6h, 083h, 067h, 0A4h, 009h, 06Dh, 056h, 0F1h, 0F3h, 0DDh, 053h, 0B8h, 0A6h, 0D7h, 0E2h, 0B7h, 07Bh, 0E2h, 03Eh, 025h, 0D0h, 037h, 07Fh, 028h, 0FCh, 0D1h, 0C7h, 09Ah, 09Ch, 093h, 0C8h, 0BFh, 0D4h, 034h, 032h, 02Eh, 081h, 08Fh, 08Fh, 05Ch, 088h, 04Eh, 09Fh, 04Eh, 04Bh, 0B7h, 02Ch, 0EBh, 0F5h, 04Eh, 07Eh, 03Ah, 08Bh, 0C7h, 03Dh, 0C3h, 056h, 081h, 009h, 051h, 07Eh, 0FEh, 046h, 0F7h, 014h, 0BDh, 0C6h, 07Ch, 012h, 0E7h, 0F6h, 0E3h, 056h, 018h, 0F3h, 048h, 0CFh, 01Fh, 0E4h, 0F7h, 0F5h, 0EEh, 093h, 042h, 0EFh, 021h, 0CEh, 0D5h, 070h, 019h, 053h, 0D9h, 047h, 0EAh, 052h, 098h, 0ABh, 02Bh, 08Eh, 06Ah, 03Bh, 02Ch, 02Ch, 04Ah, 06Eh, 0DBh, 0C2h, 0B6h, 06Bh, 063h, 0F4h, 0E3h, 0E4h, 02Ah, 039h, 0E7h, 0C4h, 058h, 037h, 050h, 0A2h, 065h, 077h, 02Eh, 01Bh, 09Ch, 0CDh, 020h, 0A4h, 06Ch, 095h, 0D4h, 002h, 05Eh, 073h, 0B8h, 047h, 038h, 0A2h, 0FEh, 04Dh, 0C3h, 08Fh, 091h, 008h, 005h, 093h, 094h, 0C8h, 0B6h, 056h, 05Bh, 022h, 062h, 093h, 02Bh
    db 'umgobwn', 0E6h, 'B', 'vv', 0
    db 0DAh, 0CEh, 0FEh, 006h, 0F8h, 0CEh, 06Bh, 047h, 084h, 020h, 09Ch, 069h, 0E6h, 061h, 0A4h, 0F0h, 03Dh, 0E6h, 093h, 04Bh, 035h, 083h, 00Ch, 08Dh, 0AFh, 0FFh, 0EFh, 05Ch, 009h, 0CDh, 0FDh, 0B0h, 021h, 0ACh, 01Ah, 00Bh, 07Ah, 0A1h, 0A4h, 0C3h, 058h, 0BFh, 005h, 00Ah, 000h, 09Eh, 0BBh, 093h, 0D6h, 004h, 073h, 01Ah, 0BFh, 0F6h, 0A2h, 0FBh, 010h, 015h, 0C2h, 017h, 0D2h, 04Ah, 089h, 086h, 0E8h, 0DEh, 058h, 077h, 0F0h, 0DCh, 087h, 03Eh, 0D6h, 038h, 0D1h, 0F9h, 0B2h, 039h, 08Eh, 0BBh, 0ACh, 0DFh, 006h, 0CCh, 03Bh, 039h, 0E3h, 0B9h, 004h, 029h, 0C7h, 02Ch, 0DAh, 088h, 0BDh, 00Bh, 04Ch, 0D0h, 0ECh, 092h, 078h, 049h, 04Eh, 0C1h, 017h, 01Fh, 092h, 01Dh, 006h, 0CEh, 0CFh, 082h, 0BEh, 005h, 0DDh, 04Eh, 075h, 092h, 0C6h, 06Ah, 0A7h, 062h, 03Ch, 0FCh, 042h, 0FCh, 039h, 0E9h, 029h, 04Fh, 0E6h, 0E3h, 0ADh, 0D6h, 08Ch, 021h, 0CFh, 080h, 00Ch, 004h, 0E5h, 00Dh, 01Eh, 049h, 023h, 042h
    dw 42E6h, 43383, 38737, 55949, 39322, 28072, 2790
    db 'kondgmp lesblssjev', 0E4h, 'a', 'of mfl', 0
    times 193 db 0
    dw 40455, 53071, 42817, 8918, 48661, 46475, 33476, 60676, 56741, 62904, 36113, 42155, 61652, 16079, 18835, 26913, 61E6h, 6396, 39592, 39150, 58204, 1239
    db 04Bh, 014h, 042h, 093h, 0ABh, 032h, 0ECh, 08Fh, 05Ah, 012h, 068h, 0A1h, 0E4h, 061h, 026h, 065h, 0F7h, 050h, 037h, 010h, 018h, 055h, 0CAh, 0B1h, 0D5h, 04Ah, 084h, 02Dh, 00Eh, 005h, 0EFh, 028h, 092h, 067h, 0C9h, 035h, 0FEh, 0C6h, 03Ch, 0CEh, 01Eh, 056h, 08Ch, 06Bh, 0DEh, 076h, 03Ch, 0EFh, 0C6h, 000h, 0CCh, 017h, 0F1h, 06Fh, 09Dh, 085h, 029h, 0DAh, 01Dh
    times 154 db 0
    db ' cismnkwiejsbllvlh ju', 0E6h, 'B', ' cs gjk ml', 0
    dw 58179, 19821, 7778, 36340, 61E4h, 40249, 63417, 51692
    dw 47741, 2194, 58025, 29754, 27073, 54060, 61E4h, 63914, 23059, 50503, 5092, 56173, 57866, 13097, 19588, 63785, 40506, 7347, 58181, 57485, 64840
    dw 22211, 21721, 12742, 29108, 17571, 18440, 56490, 29128, 5742, 33454, 57895, 31583, 60557, 52899, 1498, 18518, 56025, 9317, 42E6h, 45906, 52899
    db '', 0E4h, 'a', 'wvdbm enmp kgl', 0
    db 1, 8, 16, 21, 30, 36, 43, 51, 56, 65, 71, 78, 84, 92, 99, 105, 112, 119, 127, 133, 142, 148, 156, 163, 169, 175, 183, 189, 196, 204, 211, 219, 226, 233, 238, 246, 252, 4, 12, 17, 25, 32, 38, 47, 54, 59, 67, 75, 81, 88, 94, 102, 110, 115, 122, 131, 138, 144, 151, 157, 164, 172, 180, 187, 192, 199, 208, 215, 220, 228, 236, 241, 248, 1, 7, 13, 21, 27, 34, 43, 49, 57, 63, 69, 78, 84, 91, 98, 104, 113, 120, 126, 133, 141, 148, 155, 161, 167, 174, 181, 188, 197, 204, 211, 217, 224, 232, 239, 245, 251, 4, 11, 17, 23, 31, 38, 45, 52, 58, 65, 73, 80, 87, 95, 101, 108
    db 0, 9, 14, 22, 30, 36, 42, 49, 58, 65, 71, 79, 86, 92, 100, 106, 113, 120, 128, 133, 140, 149, 154, 163, 168, 176, 182, 191, 198, 205, 210, 219, 225, 231, 238, 247, 253, 3, 11, 17, 26, 32, 40, 45, 54, 60, 67, 73, 81, 89, 94, 101, 110, 117, 122, 130, 138, 143, 151, 158, 166, 173, 178, 185, 192, 201, 207, 215, 220, 228, 234, 242, 250, 0, 6, 13, 20, 29, 36, 42, 50, 57, 64, 70, 78, 83, 92, 99, 104, 112, 118, 127, 132, 139, 148, 155, 161, 169, 176, 181, 190, 197, 203, 209, 216, 224, 230, 239, 244, 251, 3, 10, 17, 24, 31, 37, 46, 52, 58, 65, 72, 81, 88, 94, 102, 108, 116, 121, 129, 136, 144, 149, 158, 163, 170, 179, 184, 191, 200, 206, 213, 219, 226, 234, 242, 247, 255, 6, 12, 19, 27, 34, 41, 47, 56, 62, 68, 76, 83, 89, 97, 103, 111, 119, 124, 132, 139, 145, 153, 160, 166, 173, 181, 187, 195, 202, 210, 217, 222, 229, 237, 244, 252, 2, 9, 17, 22, 31, 36, 44, 50, 58, 66, 72, 78, 86, 93, 101, 106, 113
    db 'ctwtt', 0E4h, 'a', 'n snneuuananslccmlwwtvcu', 0
    db 01Fh, 0F7h, 0F7h, 000h, 02Ah, 05Fh, 01Dh, 0D6h, 0F1h, 023h, 058h, 081h, 061h, 0D3h, 0FEh, 0FAh, 089h, 013h, 097h, 047h, 01Dh, 020h, 0F4h, 0AEh, 06Bh, 0ADh, 014h, 023h, 0F4h, 007h, 0FAh, 02Ch, 0BDh, 088h, 0ABh, 0EFh, 046h, 0AFh, 024h, 07Bh, 084h, 0E9h, 0ECh, 0A6h, 0EFh, 0CFh, 04Fh, 074h, 045h, 06Eh, 0D0h, 01Dh, 005h, 095h, 035h, 08Ah, 07Fh, 09Ah, 09Bh, 058h, 076h, 0A3h, 0D0h, 0AFh, 003h, 0EDh, 05Dh, 019h, 038h, 0E2h, 0F3h, 0E1h, 01Fh, 069h, 0A9h, 0F0h, 0DEh, 089h, 064h, 0FEh, 00Eh, 09Fh, 006h, 01Dh, 0A8h, 089h, 06Bh, 090h, 0C5h, 057h, 0D3h, 09Eh, 049h, 0B5h, 09Ch, 070h, 01Fh, 08Ah, 0F2h, 0EEh, 01Ah, 009h, 0D4h, 0FFh, 043h, 089h, 0E8h, 000h, 061h, 022h, 097h, 085h, 0B2h, 01Ah, 07Fh, 02Fh, 090h, 09Eh, 0FAh, 070h, 0ABh, 024h, 083h, 032h, 022h, 016h, 0AFh, 0B9h, 0F4h, 0F7h, 001h, 014h, 065h, 0B7h, 055h, 00Fh, 001h, 072h, 08Bh, 022h, 076h, 0BCh, 0C2h, 00Ch, 0E0h, 010h, 051h, 024h, 00Bh, 044h, 0DBh, 0FCh, 0F8h, 0C1h, 018h, 0E9h, 0E4h, 061h, 038h, 0BBh, 080h, 0FEh, 0CAh, 0E6h, 0E4h, 020h, 0ADh, 0BAh, 0C5h, 0D5h, 05Bh, 00Dh, 0CEh, 0A1h, 094h, 005h, 004h, 075h, 0FCh, 0F9h, 05Ch, 06Bh
    db 1, 8, 14, 21, 30, 35, 44, 50, 57, 64, 72, 79, 86, 93, 99, 106, 114, 119, 127, 133, 141, 147, 156, 161, 169, 177, 183, 189, 196, 203, 212, 217, 226, 232, 240, 247, 252, 4, 12, 17, 25, 33, 38, 46, 54, 61, 68, 75, 80, 88, 96, 102, 109, 115, 124, 129, 136, 145, 151, 157, 165, 171, 180, 186, 192, 199, 208, 214, 220, 228, 235, 242, 249, 255, 6, 14, 20, 27, 35, 42, 50, 55, 62, 71, 76, 83, 91, 99, 106, 113, 119, 127, 133, 140, 147, 153, 162, 169, 175, 181, 190, 195, 203, 209, 217, 224, 232, 238, 244, 252, 2, 11, 17, 24, 30, 38, 46, 52, 58, 66, 73, 80, 87, 94, 101, 108, 115, 121, 128, 136, 144, 150, 156, 164, 172, 179, 184, 193, 199, 207, 213, 221, 227, 234, 242, 247, 254, 7, 14, 19, 28, 35, 41, 49, 56, 61, 68, 77, 84, 91, 97, 103
    db 0, 9, 15, 23, 28, 35, 43, 50, 57, 65, 70, 77, 84, 91, 98, 107, 114, 120, 126, 134, 141, 148, 156, 162, 169, 175, 183, 191, 197, 204, 212, 218, 225, 231, 240, 246, 253, 5, 11, 18, 25, 33, 38, 45, 52, 61, 66, 74, 82, 87, 95, 103, 108, 117, 124, 129, 138, 143, 152, 157, 164, 172, 179, 185, 192, 200, 207, 214, 222, 228, 235, 243, 250, 255, 6, 15, 21, 29, 34, 41, 50, 55, 63, 69, 78, 85, 90, 99, 105, 113, 120, 126, 134, 139, 147, 153, 162, 167, 175, 181, 190, 196, 204, 211, 216, 223, 232, 239, 245, 252, 4, 10, 18, 25, 32, 38, 46, 51, 60, 65, 72, 79, 88, 94, 102, 108, 116, 121, 129, 135, 144, 149, 156, 164, 171, 177, 185, 192, 199, 206, 214, 219, 228, 235, 241, 248, 254, 5, 13, 21, 28, 35, 40, 49, 55, 62, 68, 76, 82, 90, 96, 103, 112, 117, 125, 133, 139, 145, 152, 161, 166, 173
    db 'v', 0E6h, 'B', 'ftgk sp', 0
    dw 4671, 18743, 12794, 29289, 24125, 36732, 28167, 56046, 65265, 51802, 53949, 12730, 61E6h, 13524, 54334, 54365, 2285, 6204, 30292, 13809
    dw 26671, 41013, 52640, 48094, 45647, 50384, 52047, 5724, 22141, 60347, 61672, 15829, 37209, 8824, 50015, 25005, 4685, 16329, 42E6h
    dw 4307, 24698, 43646, 4200, 55024, 8324, 55117, 44845, 42E6h
    db 2, 8, 14, 21, 29, 36, 44, 51, 57, 63, 71, 77, 84, 91, 98, 106, 113, 119, 127, 135, 142, 149, 155, 162, 168, 176, 182, 189, 196, 204, 212, 217, 224, 233, 240, 245, 253, 5, 10, 19, 25, 33, 38, 47, 52, 59, 66, 74, 82, 88, 95, 101, 108, 116, 124, 130, 138, 145, 152, 157, 164, 171, 180, 186, 194, 200, 207, 214, 221, 227, 236, 241, 250, 1, 7, 15, 20, 29, 36, 42, 49, 55, 64, 69, 78, 85, 92, 97, 106, 113, 119, 127, 134, 141, 146, 153, 160, 168, 176, 182, 188, 197, 203, 209, 217, 223, 231, 238, 245, 251, 3, 11, 16, 23, 31, 39, 44, 53, 60, 67, 74, 79, 87, 93, 101, 108, 115, 122, 129, 136, 142, 151, 158, 165, 170, 177
    dw 52026, 32646, 33446, 48311, 40196, 52826, 15407, 58535, 61481, 6521, 15167, 25807, 42197, 36064, 26095, 25423, 10846, 57589, 11136, 34106, 38105, 14848, 34956, 2108, 51259, 13132, 64004, 7653, 47436, 39494, 61753, 29915, 13577, 34405, 39289, 52716, 5116, 61E4h
    times 100 db 0
    dw 55336, 23634, 61E4h, 20807, 38301, 53448, 32949, 8215, 21551, 39898, 10958, 46656, 11600, 24160, 26085, 44786, 16505, 40079, 43865, 60136, 28680, 54928, 56355, 8955, 55005, 6656, 64434, 43558, 34978, 59423
    times 105 db 0
    db 'dumpdgfnvr to hhkfmbf', 0E4h, 'a', 'wlrbbfauhgtfm vh', 0
    dw 11964, 2266, 213, 37764, 53723, 41929, 43931, 61E6h, 28652, 31300, 61263, 46456, 34460, 22365, 132, 34299, 35682, 9345, 17159
    db 0F4h, 0ECh, 084h, 0B1h, 089h, 0AFh, 0E3h, 076h, 01Ch, 09Ch, 066h, 0C0h, 010h, 0D4h, 0DAh, 0D5h, 0BBh, 0ACh, 03Dh, 04Eh, 0F3h, 053h, 0E2h, 03Bh, 01Ah, 010h, 0B4h, 024h, 0FDh, 0C8h, 00Eh, 052h, 0A8h, 072h, 081h, 01Fh, 0F0h, 046h, 0D6h, 0E5h, 060h, 044h, 081h, 0E6h, 061h, 0F5h, 012h, 07Eh, 000h, 0D4h, 0DEh, 013h, 087h, 030h, 06Fh, 023h, 078h, 018h, 0D6h, 04Ah, 07Eh, 038h, 0B0h
    dw 712, 2935, 16545, 43730, 14575, 47712, 21137, 33815, 44606, 46891, 4960, 27521, 53147, 29905, 22418, 46180, 63279, 20995, 26248, 2226, 23768, 25531, 15745, 61E4h, 26312, 56274, 12425, 30702, 49356, 25902, 30419, 27726, 43321, 37986, 63592, 33355, 13364, 6162, 11869
    db 0C2h, 048h, 0B7h, 0A5h, 0E1h, 067h, 0A7h, 0B9h, 00Bh, 038h, 0C6h, 055h, 032h, 0E4h, 0B9h, 0F2h, 085h, 0B8h, 0ECh, 038h, 0AFh, 0FCh, 083h, 091h, 072h, 0D1h, 065h, 06Dh, 099h, 0F4h, 0D6h, 0E6h, 033h, 02Eh, 0F5h, 099h, 017h, 093h, 096h, 017h, 0B4h, 0FBh, 0C2h, 0D3h, 019h, 084h, 0E4h, 061h, 017h, 018h, 030h, 09Fh, 000h, 020h, 0F3h, 0C5h, 093h, 099h, 0B7h, 040h, 0C4h, 07Fh, 038h, 0D1h, 0B3h, 07Dh, 01Eh, 0E9h, 0AAh, 0BBh, 05Dh, 074h, 094h, 090h, 0CEh, 068h, 026h, 044h, 021h, 018h, 04Dh, 06Dh, 0D5h, 04Ah, 091h, 021h, 073h, 0B9h, 07Eh, 04Fh, 085h, 053h, 002h, 05Eh, 0D3h, 02Fh, 0B7h, 053h, 072h, 0F5h, 061h, 04Fh, 0D6h, 04Bh, 03Bh, 05Ah, 042h, 034h, 012h, 069h, 0D6h, 088h, 023h, 0DAh, 0F8h, 014h, 0D4h, 04Dh, 090h, 045h, 0DFh, 0E9h, 04Fh, 0D4h, 07Dh, 05Fh, 03Bh, 000h, 038h, 04Eh, 083h
    times 204 db 0
    times 283 db 0
    db 045h, 0E6h, 061h, 09Fh, 020h, 0CCh, 0C1h, 0ABh, 0A4h, 065h, 09Dh, 019h, 0B6h, 009h, 077h, 086h, 0E6h, 033h, 0EDh, 0A8h, 002h, 093h, 02Ah, 0B0h, 02Dh, 02Ch, 080h
    db 052h, 023h, 0D3h, 076h, 0C9h, 08Ch, 0DFh, 0FEh, 020h, 01Eh, 07Ah, 0BFh, 091h, 062h, 05Dh, 0F2h, 0B1h, 01Eh, 060h, 054h, 04Bh, 03Dh, 041h, 098h, 046h, 02Fh, 060h, 0F1h, 067h, 005h, 02Dh, 045h, 009h, 0E6h, 042h, 079h, 0A4h, 0E2h, 00Dh, 053h, 07Ch, 007h, 0F0h, 0C1h, 0BCh, 0A3h, 0CAh, 027h, 08Dh, 040h, 008h, 0DCh, 085h, 02Ch, 041h, 0E1h, 013h, 0F1h, 075h, 04Ch, 035h, 0ABh, 075h, 06Eh, 01Dh, 0E0h, 0FBh, 02Dh, 0EEh, 0B4h, 08Ah, 03Eh, 00Eh, 042h, 0D3h, 07Ch, 073h, 008h, 054h, 015h, 064h, 059h, 01Ah, 0B4h, 080h, 0F3h, 090h, 043h, 08Ch, 04Ch, 059h, 022h, 052h, 097h, 0EBh, 031h, 0F4h, 062h, 0BDh, 0E6h, 0F5h, 093h, 0A2h, 085h, 09Fh, 0CFh, 09Eh, 03Dh, 02Ah, 06Ch, 072h, 0FDh, 0ABh, 039h, 0C3h, 04Fh, 0F7h, 080h, 06Bh, 082h, 051h, 053h, 03Ah, 0ADh, 059h, 088h, 011h, 07Dh, 0DBh, 03Bh, 091h, 085h, 041h, 007h, 0DEh, 088h, 0C8h, 077h, 080h, 016h, 0F3h, 09Ch, 0E1h, 074h, 0CBh, 021h, 082h, 0C6h, 0D8h, 07Eh, 0EDh, 051h, 08Ch, 019h, 076h, 0EAh, 0F5h, 091h, 015h, 0E6h, 091h, 03Ah, 088h, 0C8h, 0A4h, 001h, 09Ah, 037h, 08Dh, 06Ch, 059h, 09Bh
    db 05Ah, 035h, 075h, 0AFh, 0E9h, 059h, 0AFh, 0D1h, 0F0h, 0C1h, 0D0h, 0E8h, 055h, 01Bh, 0E6h, 042h, 014h, 0ECh, 07Bh, 0F4h, 0E3h, 003h, 01Bh, 047h, 0A4h, 09Fh, 0BDh, 012h, 00Eh, 0D9h, 0B8h, 010h, 052h, 086h, 0FDh, 075h, 028h, 0A0h, 04Bh
    db 'oakmwarlnab', 0E4h, 'a', 'gpnidggeik', 0
    db 2, 7, 14, 22, 29, 36, 42, 51, 56, 64, 72, 79, 84, 91, 100, 106, 112, 119, 127, 134, 142, 149, 156, 163, 169, 175, 182, 191, 198, 205, 210, 219, 224, 232, 240, 247, 252, 3, 10, 18, 26, 32, 39, 47, 53, 60, 67, 75, 80, 87, 95, 103, 108, 116, 122, 130, 137, 143, 152, 158, 165, 171, 179, 186, 193, 201, 206, 215, 220, 228, 235, 241, 248, 255, 8, 15, 22, 28, 35, 42, 49, 56, 64, 71, 77, 83, 91, 99, 104, 111, 119, 126, 132, 139, 148, 154, 161, 168, 175, 182, 188, 197, 204, 210, 217, 223, 230, 239, 246, 251, 4, 10, 17, 25, 32, 37, 44, 51, 58, 66, 72, 80, 88, 94, 101, 109, 116, 122, 130, 136, 143, 150, 157, 165, 170, 177, 184, 191, 198, 207, 212, 221, 226, 235, 242, 249, 0, 7, 13, 20, 28, 34, 40, 48, 56, 62, 70, 77, 83, 89, 96, 103, 112, 117, 126, 132
    db 09Ah, 0BFh, 00Eh, 0AEh, 0AAh, 06Ah, 036h, 0ADh, 050h, 0D4h, 022h, 07Fh, 037h, 038h, 01Dh, 00Ch, 07Ah, 077h, 095h, 01Bh, 098h, 052h, 087h, 065h, 0E9h, 0F2h, 0B3h, 0E6h, 033h, 05Dh, 051h, 0CDh, 00Ch, 0A4h, 034h, 02Ah, 00Fh, 00Eh, 0AFh, 028h, 0FCh, 0F2h, 09Bh, 0D2h, 08Dh, 0BBh, 0DEh, 063h, 0C0h, 0ECh, 00Ch, 041h, 04Bh, 074h, 0F2h, 00Ch, 055h, 045h, 043h, 0E2h, 07Bh, 0C5h, 074h, 0BAh, 0D2h, 0C2h, 0B7h, 021h, 052h, 05Eh, 00Fh, 021h, 085h, 0B4h, 0DAh, 090h, 0C5h, 01Fh, 0F9h, 0D1h, 037h, 090h, 048h, 064h, 019h, 0CEh, 024h, 019h, 0F3h, 05Fh, 00Eh, 059h, 098h, 0C5h, 0D9h, 0EBh, 0C0h, 0D5h, 0BFh, 087h, 006h, 0E2h, 00Eh, 0C6h, 097h, 057h, 013h, 026h, 034h, 03Bh, 0C2h, 0C0h, 078h, 0C7h, 0BAh, 082h, 0D2h, 0D3h, 0F3h, 04Bh, 06Ch, 0D1h, 0B4h, 062h, 0E9h, 0E4h, 061h, 082h, 02Dh, 006h, 0EFh, 061h, 062h, 0F2h, 02Eh, 032h, 0E5h, 091h, 063h, 084h, 0E2h, 0DFh, 017h, 0BBh, 09Ah, 01Dh, 0FFh, 0A1h, 09Eh, 0A0h, 0DFh, 0ACh, 05Ah, 007h, 0C1h, 0A9h, 0F8h, 0B1h, 04Bh, 089h, 000h, 048h, 0BDh, 0DEh, 03Ah, 0DCh, 087h, 09Dh, 059h, 054h, 087h, 0F5h, 0F7h
    times 295 db 0
    dw 50349, 63072, 8442, 7920, 52473, 13736, 905, 45466, 61E6h, 47112, 29748, 43904, 14435, 2216, 38820, 31714, 26500, 14068, 51335, 39898, 9303, 32056, 4967, 62493, 38285, 15619, 50596, 52522, 22942, 47277, 20957, 14647, 42704
    db 082h, 0EBh, 048h, 0DBh, 0FBh, 0C2h, 0A2h, 053h, 0FBh, 09Ah, 017h, 098h, 020h, 0C0h, 024h, 097h, 0A1h, 0D6h, 0E6h, 042h, 0BFh, 05Ch, 009h, 0D0h, 0B0h, 051h, 0BAh, 085h, 0AEh, 0CCh, 068h, 065h, 067h, 04Eh, 04Ah, 036h, 000h, 041h, 026h, 07Ah, 00Bh, 063h, 0FEh, 09Ch, 0C2h, 08Ah, 032h, 071h, 0FDh, 0C5h, 026h, 02Fh, 0ABh, 0A3h, 0E2h, 011h, 036h, 090h, 08Bh, 006h, 089h, 0ADh, 009h, 001h, 06Dh, 059h, 02Dh, 07Eh
    times 227 db 0
    db 2, 7, 16, 21, 29, 36, 44, 51, 57, 64, 71, 78, 86, 92, 98, 105, 114, 119, 127, 133, 140, 147, 154, 163, 170, 176, 182, 189, 196, 205, 210, 219, 224, 232, 238, 245, 253, 4, 11, 17, 24, 31, 40, 46, 54, 60, 68, 75, 80, 89, 96, 101, 109, 115, 123, 131, 138, 145, 150, 159, 164, 173, 179, 185, 193, 201, 207, 213, 220, 227, 235, 241, 248, 0, 8, 15, 22, 29, 35, 42, 50, 57, 62, 69, 77, 83, 90, 98, 105, 113, 119, 126, 132, 141, 147, 153, 161, 168, 175, 181, 189, 195, 202, 210, 216, 224, 232, 238, 245, 253, 2, 11, 18, 25, 31, 38, 46, 51, 59, 66, 74, 80, 88, 93, 100, 108, 116, 123, 130, 136, 144, 151, 158, 165, 171, 177, 185, 191, 200, 205, 212, 221, 226, 235, 242, 248, 0, 7, 14, 21, 26, 34, 42, 47, 56, 63, 70, 75, 82, 91, 98, 105, 112, 119, 125, 131
    times 69 db 0
    db 095h, 0B8h, 0D5h, 006h, 0FBh, 01Dh, 097h, 0B8h, 022h, 0A3h, 062h, 094h, 0CAh, 07Bh, 044h, 014h, 051h, 059h, 093h, 081h, 0E6h, 041h, 04Eh, 0A0h, 080h, 056h, 0D2h, 04Eh, 024h, 0DCh, 0D4h, 002h, 0F1h, 048h, 00Ah, 0C9h, 05Fh, 0A3h, 051h, 009h, 06Ch, 018h, 00Dh, 073h, 0C9h, 0FAh, 0BBh, 0FAh, 050h, 0AEh, 028h, 058h, 0EEh, 012h, 0E6h, 015h, 043h, 001h, 079h, 08Fh, 09Ah, 04Dh, 024h, 080h, 020h, 02Eh, 09Ch, 016h, 0C4h, 003h, 036h, 0D4h, 0BAh, 002h, 099h, 0EFh, 0CAh, 0D7h, 0E6h, 042h, 0F6h, 077h, 041h, 070h, 0C3h, 04Dh, 0BEh, 08Ah, 0BBh, 030h, 0ADh, 04Ah, 062h, 084h, 068h, 0BCh, 002h, 044h, 094h, 0A1h, 0BCh, 018h, 027h, 02Eh, 09Eh, 040h, 0DCh, 040h, 031h, 040h, 0BFh, 02Dh, 067h, 081h, 025h, 019h, 095h, 08Dh, 04Ch, 0EFh, 0D7h, 04Eh, 048h, 058h, 01Ah, 087h, 02Dh, 0B7h, 03Eh, 025h, 0ADh, 0DCh, 064h, 030h, 066h, 096h, 08Ch, 0D0h, 0C8h, 0A1h, 02Fh, 034h, 027h, 0B3h, 0EAh, 0B7h, 0D4h, 0B7h, 019h, 0E6h, 03Ah, 0EEh, 09Eh, 0B7h, 088h, 072h, 0A5h, 083h, 07Ch, 0ACh, 05Eh, 059h, 0A9h, 061h, 0E9h, 056h, 091h
    times 293 db 0
    db 008h, 0CFh, 0A8h, 05Bh, 0B3h, 0EBh, 0A5h, 020h, 0E0h, 0DEh, 08Dh, 029h, 00Bh, 0DFh, 08Ah, 07Dh, 05Dh, 092h, 02Fh, 0D9h, 028h, 011h, 0E6h, 03Dh, 0C6h, 048h, 02Ah, 040h, 029h, 0E1h, 077h, 0C0h, 0FCh, 001h, 0E6h, 042h, 0C5h, 04Ah, 0EDh, 080h, 0A7h, 021h, 0C0h, 097h, 0B8h, 062h, 04Ah, 0B8h, 0F8h, 005h, 0B0h, 025h, 053h, 08Eh, 0F8h, 044h, 073h, 08Bh, 077h, 0AFh, 080h
    db 052h, 0D6h, 0D7h, 044h, 065h, 007h, 0D6h, 0C8h, 05Fh, 00Ch, 093h, 076h, 0C6h, 081h, 033h, 0AFh, 001h, 0C1h, 03Dh, 024h, 054h, 00Ch, 092h, 05Ch, 02Eh, 006h, 03Dh, 0E6h, 042h, 0AEh, 096h, 034h, 074h, 0EDh, 08Eh, 0E6h, 0CCh, 0FFh, 039h, 094h, 078h, 0EAh, 008h, 015h
    times 144 db 0
    db 036h, 0A8h, 0DCh, 0B3h, 029h, 0C2h, 0E5h, 011h, 0E0h, 0BBh, 04Eh, 0D8h, 048h, 061h, 0C6h, 0B3h, 0A1h, 0ADh, 0C4h, 07Bh, 084h, 08Fh, 070h, 0D8h, 0FEh, 0A9h, 0DCh, 0F7h, 075h, 0B6h, 0C1h, 0E1h, 02Ch, 07Fh, 039h, 013h, 001h, 0E6h, 061h, 0FFh, 0D4h, 021h, 029h, 011h, 077h, 038h, 0E1h, 016h, 0F4h, 0F0h, 087h, 0E2h, 0CDh, 024h, 026h, 041h, 063h, 087h, 03Dh, 0B2h, 09Eh, 094h, 006h, 0E2h, 076h, 059h, 056h, 076h, 029h, 0BDh, 0C7h, 0ACh, 0AFh, 0D4h, 047h, 0FAh, 02Fh, 015h, 0F3h, 027h, 011h, 0D9h, 0A8h, 0D8h, 02Dh, 02Dh, 0C4h, 09Ch, 0FDh, 0BFh, 05Ch, 03Ah, 09Ah, 04Eh, 0DDh, 05Ah, 012h, 048h, 0E4h, 014h, 02Ah, 077h, 050h, 0FDh, 0E9h, 05Ah, 000h, 06Ah, 02Bh, 0ABh, 09Fh, 056h, 03Fh, 0E0h, 0FCh, 047h, 07Eh, 0E1h, 04Bh, 04Bh, 04Ah, 0BDh, 00Ch, 03Dh, 0CBh, 006h, 050h, 0F5h, 094h, 008h, 08Eh, 0C5h, 03Eh, 0B9h, 034h, 06Bh, 0F7h, 0BAh, 0F4h, 0BEh, 050h, 02Ch, 07Eh, 0E0h, 01Ch, 08Bh, 009h, 089h, 055h, 000h, 061h, 0B9h, 0B2h, 013h, 073h, 02Bh, 02Eh, 086h, 0F4h, 041h, 054h, 026h, 027h, 042h, 02Ah, 081h, 08Fh, 03Ah, 04Fh, 0CDh, 05Ch, 031h, 081h, 0F0h, 05Eh, 0E0h, 029h, 03Ch, 02Bh, 04Ch, 04Fh, 0F1h, 011h, 07Ah, 035h, 09Dh, 05Eh
    times 190 db 0
    db 05Dh, 029h, 063h, 0E6h, 042h, 0B9h, 035h, 042h, 022h, 05Eh, 057h, 01Bh, 038h, 0FCh, 008h, 0C2h, 049h, 056h, 02Fh, 0BEh, 031h, 055h, 0EEh, 07Bh, 063h, 064h, 045h, 08Fh, 07Ch, 0E4h, 09Eh, 0F9h, 0F1h, 0C0h, 073h, 060h, 09Ch, 00Bh, 06Eh, 0C9h, 024h, 0A3h, 03Bh, 00Eh, 08Fh, 0F4h, 0BEh, 074h, 089h, 084h, 0EDh, 0EAh, 0DBh, 0BAh, 0D8h, 0FDh, 0D1h, 0A2h, 0E8h, 0E6h, 0CFh, 06Bh, 090h, 052h, 023h, 0C7h, 0DFh, 0E0h, 01Bh, 0D3h, 0D8h, 0C6h, 016h, 0A6h, 03Fh, 013h, 0FAh, 0C4h, 042h, 0A0h, 0DEh, 081h, 059h, 0BBh, 023h, 025h, 0C3h, 077h, 08Bh, 0F2h, 001h, 0C8h, 078h, 038h, 077h, 0C2h, 09Ch, 0F3h, 0B7h, 04Dh, 0CDh, 03Ah, 05Ah, 066h, 052h, 020h, 03Ch, 092h, 0DBh
    dw 36357, 56517, 62999, 13540, 56320, 30908, 61E4h, 51538, 55451, 50115
    db 0, 7, 15, 22, 28, 36, 44, 49, 58, 65, 70, 79, 84, 91, 98, 107, 113, 121, 127, 135, 142, 149, 155, 163, 168, 176, 182, 189, 197, 203, 212, 219, 225, 231, 239, 247, 254, 5, 11, 17, 26, 31, 38, 45, 54, 60, 67, 75, 80, 88, 95, 102, 108, 117, 123, 131, 136, 144, 150, 159, 165, 173, 179, 187, 193, 199, 208, 214, 220, 228, 235, 242, 249, 1, 6, 14, 21, 29, 35, 43, 49, 55, 64, 70, 76, 85, 91, 99, 105, 112, 120, 126, 132, 140, 148, 153, 160, 168, 174, 182, 189, 197, 204, 211, 217, 225, 231, 239, 245, 253, 3, 9, 18, 24, 30, 39, 44, 53, 59, 66, 72, 80, 86, 95, 100, 107, 116, 121, 129, 137, 144, 149, 156, 165, 172
    times 222 db 0
    dw 23325, 15697, 51091, 17375, 20735, 49770, 64041, 11947, 4815, 64492, 22142, 29672, 26854, 26083, 28923, 56371, 36472, 28933, 61E4h, 57305
    times 293 db 0
    db 023h, 07Eh, 0FEh, 09Dh, 075h, 0B4h, 028h, 01Bh, 0C2h, 0AEh, 070h, 063h, 037h, 027h, 0EEh, 0FAh, 0C4h, 01Bh, 072h, 055h, 01Fh, 0B4h, 0E4h, 061h, 0D4h
    db 024h, 081h, 0A9h, 025h, 0A9h, 01Eh, 058h, 057h, 07Bh, 000h, 0CAh, 03Bh, 0CDh, 0BBh, 081h, 04Eh, 01Eh, 099h, 067h, 089h, 0E6h, 01Dh, 05Fh, 0D6h, 087h, 0E4h, 05Ch, 083h, 03Ah, 01Ch, 008h, 0BCh, 0DAh, 053h, 077h, 072h, 0ECh, 0D6h, 006h, 026h, 043h, 00Eh, 017h, 0FDh, 0ABh, 086h, 083h, 03Ah, 05Dh, 0C2h, 012h, 054h, 041h, 0A3h, 0E2h, 0E9h, 033h, 033h, 078h, 0E6h, 042h, 0D1h, 088h, 054h, 058h, 02Ah, 0EAh, 0ACh, 073h, 038h, 0EFh, 032h, 071h, 0CBh, 06Ah, 0E9h, 058h, 035h, 037h, 0FBh, 0C7h, 0A0h, 0D6h, 078h, 078h, 086h, 0BDh, 018h, 09Bh, 02Dh, 081h, 0F9h, 089h, 0E6h, 098h, 074h, 049h, 013h, 08Dh, 0A3h, 09Fh, 074h, 0B9h, 06Eh, 07Ah, 01Dh, 045h, 077h, 02Fh, 05Ch, 0B9h, 04Eh, 08Bh, 01Bh, 048h, 0A2h, 096h, 031h, 05Eh, 0E3h, 054h, 0AFh, 059h, 016h, 084h, 0D6h, 044h, 021h, 0D2h, 07Eh, 05Bh, 049h, 0A8h, 0C6h, 03Fh, 0E8h, 055h, 062h, 089h, 0B5h, 000h, 02Dh, 003h, 036h, 06Ch, 03Eh, 0D9h
    db 'kiadi erwjh ', 0E4h, 'a', 'wvcwwijhvfvndarmk', 0
    db 'pegkp', 0E6h, 'B', 'smasloatgdsj', 0
    db 2, 8, 14, 21, 28, 37, 44, 51, 57, 65, 71, 78, 84, 92, 98, 107, 114, 121, 126, 133, 142, 147, 156, 162, 169, 176, 183, 190, 196, 204, 210, 218, 226, 233, 238, 246, 254, 3, 12, 19, 24, 33, 39, 46, 52, 60, 68, 74, 81, 89, 95, 103, 108, 116, 123, 131, 138, 145, 152, 158, 165, 173, 178, 185, 192, 200, 208, 214, 221, 229, 235, 242, 248, 0, 7, 14, 22, 28, 35, 43, 48, 57, 62, 69, 77, 84, 91, 99, 105, 113, 118, 126, 133, 141, 146, 153, 162, 167, 176, 181, 190, 196, 203, 210, 217, 225, 232, 238, 246, 252, 4, 9, 18, 25, 32, 38, 45, 53, 60, 66, 73, 81, 87, 95, 102, 109, 114, 121, 129, 135, 144, 150, 158, 164, 172, 179, 185, 192, 199, 207, 212, 219, 228, 233, 241, 248, 255, 5, 13, 19, 26, 35, 40, 49, 55, 62, 68, 76, 83, 90, 98, 105, 110, 117, 126, 133, 138, 146, 153, 159, 167, 173, 180, 188, 195, 201, 209, 217, 223, 229, 238, 245, 251, 3, 8, 17, 23, 30, 36, 45, 50, 59, 64, 72, 78, 87, 92, 99, 108, 113, 122, 128, 134, 142, 149, 155, 162, 171, 177, 183, 190, 198, 204, 211, 220, 225, 234, 239, 248, 253, 4, 12, 19, 27, 34, 39, 47, 54, 60, 67, 75, 82, 89, 96, 104, 111, 118, 125, 130, 139, 145, 152, 159, 166, 172, 181
    db 0F6h, 0F7h, 05Fh, 0E0h, 0CDh, 09Bh, 059h, 01Ch, 088h, 097h, 087h, 0A1h, 024h, 0A3h, 02Fh, 093h, 081h, 074h, 094h, 035h, 097h, 07Ah, 093h, 0E6h, 061h, 01Eh, 0A9h, 034h, 0A5h, 0F2h, 0E8h, 046h, 0D3h, 06Bh, 07Ah, 0BCh, 083h, 0F1h, 0DDh, 022h, 04Fh, 0EEh, 062h, 0D3h, 0D4h, 03Bh, 0AFh, 068h, 0A5h, 0DBh, 023h, 0C8h, 035h, 0A4h, 0C8h, 087h, 075h, 03Ah, 065h, 0DDh, 0E1h, 0BBh, 079h, 08Ch, 0ACh, 021h, 0D0h, 0B8h, 069h, 0A5h, 019h, 0C1h, 084h, 0AEh, 027h, 0A8h, 0D1h, 038h, 0E5h, 05Ah, 000h, 0F6h, 088h, 0AFh, 09Fh, 0C0h, 0D5h, 059h, 046h, 02Ah, 0FCh, 053h, 0EDh, 0FAh, 038h, 06Dh, 014h, 0CEh, 0FCh, 0CAh, 082h, 01Eh, 04Dh, 09Bh, 058h, 089h, 035h, 010h, 0A1h, 0C5h, 0D4h, 0F1h, 021h, 004h, 0B2h, 05Bh, 077h, 027h, 01Dh, 001h, 01Ah
    db 079h, 054h, 0A1h, 098h, 09Fh, 032h, 0C2h, 04Bh, 061h, 0D7h, 018h, 03Fh, 0AAh, 005h, 00Dh, 0F7h, 000h, 033h, 09Fh, 078h, 05Bh, 077h, 0A3h, 0ABh, 0EEh, 05Bh, 0EDh, 021h, 087h, 05Dh, 07Ch, 0F0h, 032h, 056h, 096h, 0EAh, 0A6h, 0BBh, 0C9h, 0D4h, 08Ch, 0AFh, 0F3h, 048h, 0E9h, 0C6h, 08Bh, 083h, 089h, 0E2h, 08Eh, 0AAh, 0CCh, 006h, 0D2h, 032h, 01Ah, 0CDh, 05Bh, 04Eh, 033h, 0ECh, 071h, 074h, 04Fh, 048h, 07Ah, 0B4h, 096h, 0BDh, 015h, 058h, 0B8h, 0AFh, 097h, 06Fh, 0DEh, 02Ch, 045h, 007h, 0A9h, 061h, 008h, 0C9h, 080h, 0F5h, 083h, 0D6h, 0E7h, 0DCh, 0E6h, 061h, 0C2h, 086h, 08Ah, 0DDh, 04Dh, 08Fh, 0BFh, 005h, 09Bh, 074h, 00Dh, 0B1h, 00Bh, 063h, 0D3h, 0DBh, 034h, 040h, 068h, 0FEh, 074h, 0AAh, 03Bh, 033h, 016h, 03Ah, 0CEh, 042h, 060h, 0A6h, 004h, 0ECh, 08Ch, 0A5h, 076h, 0DBh, 0B5h, 0BFh, 021h, 0E9h, 0A7h, 05Dh, 087h, 0A4h, 045h, 029h, 008h, 0FBh, 074h, 0ACh, 03Ah, 031h, 0C8h, 0F5h, 012h, 033h, 077h, 001h, 004h, 09Ch, 027h, 02Dh, 0F1h, 085h, 0CEh, 007h, 081h, 0E3h, 0C2h, 076h, 0D9h, 044h, 02Ah, 06Eh, 0DCh, 0ADh, 005h, 0C1h, 00Bh, 00Bh, 039h, 036h, 099h, 0B9h, 08Dh, 089h, 096h, 081h, 00Ch, 06Dh, 050h, 015h, 016h, 062h, 083h, 0EAh, 002h, 050h, 076h, 08Ch
    times 119 db 0
    times 260 db 0
    db 09Fh, 07Bh, 0C4h, 060h, 061h, 0CFh, 0FAh, 037h, 083h, 03Eh, 032h, 0E4h, 061h, 0DCh, 035h, 03Ah, 05Bh, 08Ah, 0E5h, 05Bh, 06Fh, 094h, 03Eh, 0F9h, 062h, 0CDh, 0D6h, 057h, 01Bh, 0DEh
    db 'kwpdggljckrr jbkjcs', 0E4h, 'a', 'fnavjhevwisllflahpk', 0
    dw 37787, 7631, 23897, 61465, 63774, 51281, 4811, 37300, 25577, 25010, 35448, 16963, 21209, 2756, 39270, 33561, 3296, 61E6h, 23196, 25899, 30547
    db 0FFh, 027h, 0FBh, 01Ah, 0A2h, 0EBh, 0D4h, 07Fh, 094h, 001h, 0D7h, 041h, 02Dh, 0D4h, 08Ch, 097h, 04Ah, 049h, 0CDh, 024h, 0A8h, 004h, 0D1h, 003h, 0D4h, 0D3h, 07Fh, 06Eh, 0E0h, 0C2h, 099h, 034h, 0D9h, 0F9h, 04Fh, 099h, 0F2h, 0ABh, 09Eh, 0B7h, 04Eh, 0F8h, 091h, 0FDh, 018h, 051h, 08Ch, 02Eh, 098h, 027h, 00Eh, 014h, 056h, 087h, 0D5h, 03Bh, 023h, 0E3h, 0AAh, 006h, 004h, 03Bh, 0FEh, 08Eh, 047h, 0A0h, 0C1h, 089h, 0E6h, 042h, 062h, 05Dh, 076h, 036h, 027h, 0E2h, 016h, 06Eh, 036h, 015h, 042h, 0D7h, 049h, 013h, 0D5h, 0CEh, 0D7h, 031h, 0E9h, 0F4h, 092h, 0EDh, 0D4h, 061h, 017h, 08Ah, 0A0h, 0DBh, 005h, 075h, 051h, 008h, 0F9h
    times 156 db 0
    times 146 db 0
    db 0A2h, 0E5h, 049h, 0ACh, 0C5h, 078h, 007h, 0D5h, 07Dh, 0F7h, 040h, 0EDh, 0FBh, 072h, 011h, 0B0h, 057h, 052h, 0CAh, 0C9h, 022h, 0E4h, 061h, 084h, 0E6h, 052h, 00Ah, 02Eh, 09Ah, 051h, 0C5h, 018h, 0C1h, 01Dh, 079h, 044h, 02Eh, 035h, 0FBh, 042h, 07Eh, 06Bh, 051h, 0E7h, 08Bh, 0F4h, 05Ch, 007h, 073h, 0B9h, 0BFh, 0E1h, 0F6h, 071h, 05Ch, 0A0h, 03Dh, 07Fh, 022h, 07Dh, 040h, 0EDh, 010h, 081h, 0E6h, 0C0h, 06Eh, 093h, 031h, 0CDh, 0F9h, 013h, 0F2h, 0EFh, 06Fh, 06Eh, 02Fh, 068h, 0A8h, 03Dh, 091h, 01Bh, 095h, 049h, 0B9h, 02Fh, 0B1h, 0F9h, 047h, 02Eh, 09Bh, 0EDh, 024h, 0F1h, 092h, 0FFh, 02Bh, 0A8h, 01Ah, 066h, 096h, 027h, 050h, 03Ah, 0E1h, 020h, 0AFh, 097h, 006h, 063h, 044h, 0B9h, 04Bh, 0D7h, 08Ch, 0D8h, 0A7h, 01Ch, 083h, 051h, 0CEh, 031h, 0F2h, 02Ch, 08Fh, 041h, 0C7h, 00Eh, 02Bh, 019h, 08Fh, 01Eh, 082h, 007h, 07Dh, 03Dh, 037h, 014h, 069h, 0BBh, 0FBh, 0B6h, 050h, 0C1h, 065h, 059h, 02Dh, 0DFh, 09Ch, 043h, 0B8h, 0F4h, 056h, 02Bh, 0AEh, 070h, 074h, 044h, 000h, 03Ch, 03Eh, 027h, 0B7h, 057h, 05Ah, 01Fh, 0C8h, 07Eh, 07Dh, 01Ah, 0AFh, 0F2h, 0A8h, 095h, 08Bh, 015h, 04Fh, 03Eh, 02Dh, 034h, 08Eh, 06Dh, 060h, 0CFh
    db ' kouv', 0E4h, 'a', 'gmdistprutkmimvtbua', 0
    db 'lismuwclkrapklngv', 0E6h, 'a', 'iiuh sp', 0
    times 148 db 0
    db 'acko', 0E4h, 'a', 'ck pvptgo', 0
    db 'df iw', 0E6h, 'a', 'wr m h', 0
    db 09Fh, 05Bh, 005h, 085h, 03Fh, 09Bh, 055h, 0FEh, 025h, 04Dh, 015h, 032h, 041h, 040h, 094h, 0AAh, 077h, 0E6h, 061h, 0EAh, 09Eh, 07Fh, 0D0h, 071h, 012h, 050h, 0B1h, 0DEh, 094h, 051h, 0A4h, 07Eh, 094h, 098h, 068h, 049h, 019h, 082h, 0E0h, 073h, 02Ah, 0D9h, 079h, 0A3h, 04Eh, 061h, 0BCh, 050h, 0D8h, 076h, 0B5h, 0D5h, 023h, 08Fh, 065h, 0EEh, 09Fh, 0AEh, 00Bh, 020h, 065h, 075h, 05Dh, 087h, 089h, 0B9h, 0B3h, 0B6h, 0ADh, 02Ch
    db 'aoww', 0E4h, 'a', 'bbtbvpgjankscbtlecmg kugdfaupke', 0
    times 146 db 0
    times 241 db 0
align 16, db 0
stack:
    times 200h db 0
MZ_END
