; Made by generate.py (seed 3): a game-like program, see generate.py.
%include "speaker.inc"
    org 100h
start:
    call proc0
    call proc1
    call proc2
    call proc3
    call proc4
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
    push l21_back
    push proc16
    ret
l21_back:
    call proc17
    call proc18
    call proc19
    call proc20
    call proc21
    call proc22
    call proc23
    call proc24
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
    call proc37
    push l44_back
    push proc38
    ret
l44_back:
    call proc39
    mov bx, [index40]
    shl bx, 1
    mov si, [cs:routs40 + bx]
    call si
    call proc41
    call proc42
    call proc43
    call proc44
    call proc45
    call proc46
    call proc47
    call proc48
    cmp word [var0], 7
    jne l57_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l57_ok:
    call proc49
    call proc50
    call proc51
    call proc52
    call proc53
    call proc54
    call proc55
    call proc56
    call proc57
    call proc58
    mov di, proc59
    call di
    mov di, proc60
    call di
    call proc61
    call proc62
    call proc63
    call proc64
    call proc65
    mov si, proc66
    call si
    call proc67
    call proc68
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
    call proc81
    call proc82
    call proc83
    call proc84
    call proc85
    call proc86
    call proc87
    call proc88
    call proc89
    call proc90
    call proc91
    call proc92
    call proc93
    cmp word [var0], 7
    jne l98_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l98_ok:
    call proc94
    call proc95
    call proc96
    call proc97
    call proc98
    mov bx, [index99]
    shl bx, 1
    mov si, [cs:routs99 + bx]
    call si
    call proc100
    push ds
    push cs
    pop ds
    mov dx, proc101
    mov ax, 2566h
    int 21h
    pop ds
    call proc102
    call proc103
    call proc104
    call proc105
    call proc106
    call proc107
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
    mov word [ptr120], proc120
    call [ptr120]
    call proc122
    call proc123
    call proc124
    call proc125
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
    push ds
    push cs
    pop ds
    mov dx, proc138
    mov ax, 251Ch
    int 21h
    pop ds
    mov bx, [index139]
    shl bx, 1
    mov si, [cs:routs139 + bx]
    call si
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:36], proc140
    mov [es:38], cs
    sti
    pop es
    push l148_back
    push proc141
    ret
l148_back:
    call proc142
    call proc143
    call proc144
    call proc145
    call proc146
    call proc147
    mov si, proc148
    call si
    call proc149
    call proc150
    push l160_back
    push proc151
    ret
l160_back:
    call proc152
    call proc153
    mov bx, proc154
    call bx
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc155
    call proc156
    call proc157
    call proc158
    call proc159
    mov si, proc160
    call si
    call proc161
    cmp word [var0], 7
    jne l175_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l175_ok:
    call proc162
    mov word [ptr163], proc163
    call [ptr163]
    call proc164
    call proc165
    call proc166
    call proc167
    call proc168
    call proc169
    call proc170
    call proc171
    call proc172
    call proc173
    call proc174
    call proc175
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc176
    call proc177
    call proc178
    call proc179
    call proc180
    call proc181
    call proc182
    call proc183
    cmp word [var0], 7
    jne l195_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l195_ok:
    call proc184
    call proc185
    call proc186
    mov si, proc187
    call si
    cmp word [var0], 7
    jne l202_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l202_ok:
    call proc188
    call proc189
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:112], proc190
    mov [es:114], cs
    sti
    pop es
    call proc191
    call proc192
    mov word [ptr193], proc193
    call [ptr193]
    call proc194
    call proc195
    call proc196
    call proc197
    call proc198
    call proc199
    xor bx, bx
.tab:
    push bx
    shl bx, 1
    call [cs:bx + jumps]
    pop bx
    inc bx
    cmp bx, 1
    jb .tab
    call quit
proc0:
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var8], 61E4h  ; decoy
    call proc195
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 32
.l1:
    add word [var7], cx
    loop .l1
    mov cx, 6
.l2:
    add word [var5], cx
    loop .l2
    test byte [var2], 1
    jz .l3
    dec word [var2]
.l3:
    ret
proc1:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var1], 1
    jz .l4
    dec word [var1]
.l4:
    ret
proc2:
    cmp word [var6], 91
    jne .l5
    inc word [var6]
.l5:
    mov word [var8], 61E6h  ; decoy
    ret
proc3:
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    mov ax, [var1]
    add ax, 111
    mov [var1], ax
    cmp word [var3], 52
    jne .l6
    inc word [var3]
.l6:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var2], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var5], 40
    jne .l7
    inc word [var5]
.l7:
    TONE_OFF
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    xor al, 2
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc4:
    call proc199
    cmp word [var6], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov word [var0], 61E6h  ; decoy
    mov word [var0], 61E6h  ; decoy
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov word [var7], 61E6h  ; decoy
    ret
proc5:
    mov bx, [61E4h]        ; decoy: a displacement
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var9]
    add ax, 63
    mov [var9], ax
    mov ax, [var5]
    add ax, 258
    mov [var5], ax
    mov ah, 1
    int 16h
    mov word [var2], 61E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc6:
    mov bx, [61E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc199
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    test byte [var10], 1
    jz .l8
    dec word [var10]
.l8:
    call proc199
    ret
proc7:
    mov word [var10], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov cx, 15
.l9:
    add word [var5], cx
    loop .l9
    mov ah, 1
    int 16h
    ret
proc8:
    call proc199
    mov si, text1
    lodsb
    xor ah, ah
    mov [var5], ax
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    ret
proc9:
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var4], 1
    jz .l10
    dec word [var4]
.l10:
    ret
proc10:
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    test byte [var4], 1
    jz .l11
    dec word [var4]
.l11:
    test byte [var9], 1
    jz .l12
    dec word [var9]
.l12:
    test byte [var0], 1
    jz .l13
    dec word [var0]
.l13:
    test byte [var2], 1
    jz .l14
    dec word [var2]
.l14:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc11:
    test byte [var8], 1
    jz .l15
    dec word [var8]
.l15:
    mov ax, 61E4h         ; decoy
    mov [var0], ax
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var3], 42E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc12:
    xor ax, ax
    mov [var11], ax
    call proc199
    ret
proc13:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    test byte [var0], 1
    jz .l16
    dec word [var0]
.l16:
    call proc195
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    ret
proc14:
    cmp word [var5], 28
    jne .l17
    inc word [var5]
.l17:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    test byte [var0], 1
    jz .l18
    dec word [var0]
.l18:
    ret
proc15:
    mov word [var0], 42E6h  ; decoy
    mov ah, 2
    mov dl, 'a'
    int 21h
    cmp word [var1], 61
    jne .l19
    inc word [var1]
.l19:
    cmp word [var11], 11
    jne .l20
    inc word [var11]
.l20:
    xor ax, ax
    mov [var5], ax
    ret
proc16:
    mov word [var1], 61E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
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
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var2], ax
    ret
proc17:
    mov ax, [var11]
    add ax, 741
    mov [var11], ax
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
    mov bx, [61E4h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var9], 55
    jne .l22
    inc word [var9]
.l22:
    ret
proc18:
    mov bx, [61E6h]        ; decoy: a displacement
    mov word [var6], 61E4h  ; decoy
    ret
proc19:
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 16
.l23:
    add word [var6], cx
    loop .l23
    test byte [var2], 1
    jz .l24
    dec word [var2]
.l24:
    ret
proc20:
    mov word [var5], 61E4h  ; decoy
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    ret
proc21:
    call proc199
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc196
    call proc194
    xor ax, ax
    mov [var2], ax
    mov ax, 42E6h         ; decoy
    mov [var6], ax
    mov cx, 8
.l25:
    add word [var9], cx
    loop .l25
    ret
proc22:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var5]
    add ax, 862
    mov [var5], ax
    call proc194
    xor ax, ax
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var9], 65
    jne .l26
    inc word [var9]
.l26:
    ret
proc23:
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    call proc194
    mov word [var9], 42E6h  ; decoy
    mov cx, 13
.l27:
    add word [var3], cx
    loop .l27
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc24:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var1], 1
    jz .l28
    dec word [var1]
.l28:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    ret
proc25:
    test byte [var11], 1
    jz .l29
    dec word [var11]
.l29:
    xor ax, ax
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc26:
    call proc197
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc27:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var2], ax
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var9], 1
    jz .l30
    dec word [var9]
.l30:
    ret
proc28:
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var4]
    add ax, 491
    mov [var4], ax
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
    xor ax, ax
    mov [var2], ax
    test byte [var11], 1
    jz .l31
    dec word [var11]
.l31:
    xor ax, ax
    mov [var11], ax
    ret
proc29:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    xor ax, ax
    mov [var11], ax
    mov cx, 4
.l32:
    add word [var6], cx
    loop .l32
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    mov cx, 18
.l33:
    add word [var3], cx
    loop .l33
    ret
proc30:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var4], 21
    jne .l34
    inc word [var4]
.l34:
    ret
proc31:
    cmp word [var5], 23
    jne .l35
    inc word [var5]
.l35:
    test byte [var1], 1
    jz .l36
    dec word [var1]
.l36:
    mov cx, 7
.l37:
    add word [var1], cx
    loop .l37
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov word [var0], 42E6h  ; decoy
    mov word [var5], 61E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc32:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc33:
    mov word [var1], 61E6h  ; decoy
    mov cx, 29
.l38:
    add word [var10], cx
    loop .l38
    call proc199
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov bx, 6046
    TONE_ON
    xor ax, ax
    mov [var10], ax
    IN61
    xor al, 2
    OUT61
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc34:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ah, 1
    int 16h
    call proc195
    ret
proc35:
    test byte [var8], 1
    jz .l39
    dec word [var8]
.l39:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var4], ax
    ret
proc36:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 13
.l40:
    add word [var1], cx
    loop .l40
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc196
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc37:
    mov cx, 33
.l41:
    add word [var5], cx
    loop .l41
    call proc196
    call proc194
    call proc195
    test byte [var10], 1
    jz .l42
    dec word [var10]
.l42:
    ret
proc38:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ah, 2
    mov dl, 'b'
    int 21h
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
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var7]
    add ax, 913
    mov [var7], ax
    IN61
    and al, 0FCh
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w42: loop .w42
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc39:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var0], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    call proc195
    xor ax, ax
    mov [var2], ax
    ret
proc40:
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    cmp word [var8], 82
    jne .l45
    inc word [var8]
.l45:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'x'
    int 21h
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w45: loop .w45
    pop ax
    OUT61
    cmp word [var0], 46
    jne .l47
    inc word [var0]
.l47:
    ret
proc41:
    mov cx, 36
.l48:
    add word [var7], cx
    loop .l48
    mov ax, [var5]
    add ax, 331
    mov [var5], ax
    mov word [var5], 61E4h  ; decoy
    ret
proc42:
    mov ah, 2
    mov dl, 'y'
    int 21h
    cmp word [var11], 10
    jne .l49
    inc word [var11]
.l49:
    mov word [var3], 42E6h  ; decoy
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    xor ax, ax
    mov [var5], ax
    call proc197
    mov cx, 12
.l50:
    add word [var3], cx
    loop .l50
    ret
proc43:
    xor ax, ax
    mov [var7], ax
    mov cx, 29
.l51:
    add word [var8], cx
    loop .l51
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    ret
proc44:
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
    cmp word [var11], 32
    jne .l52
    inc word [var11]
.l52:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    ret
proc45:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var2]
    add ax, 599
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc46:
    mov ax, [var2]
    add ax, 113
    mov [var2], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var2], ax
    ret
proc47:
    mov ax, [var6]
    add ax, 459
    mov [var6], ax
    mov word [var6], 42E6h  ; decoy
    ret
proc48:
    cmp word [var3], 51
    jne .l53
    inc word [var3]
.l53:
    cmp word [var6], 63
    jne .l54
    inc word [var6]
.l54:
    mov ax, [var3]
    add ax, 248
    mov [var3], ax
    call proc197
    mov si, text2
    lodsb
    xor ah, ah
    mov [var2], ax
    call proc194
    cmp word [var11], 37
    jne .l55
    inc word [var11]
.l55:
    ret
proc49:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var3], ax
    cmp word [var0], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    test byte [var1], 1
    jz .l56
    dec word [var1]
.l56:
    ret
proc50:
    mov ax, [var1]
    add ax, 32
    mov [var1], ax
    mov cx, 12
.l58:
    add word [var0], cx
    loop .l58
    cmp word [var7], 6
    jne .l59
    inc word [var7]
.l59:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    xor ax, ax
    mov [var5], ax
    ret
proc51:
    cmp word [var6], 39
    jne .l60
    inc word [var6]
.l60:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var1], 1
    jz .l61
    dec word [var1]
.l61:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var8], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc52:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E6h]        ; decoy: a displacement
    test byte [var7], 1
    jz .l62
    dec word [var7]
.l62:
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    xor ax, ax
    mov [var5], ax
    cmp word [var2], 61E4h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var2], 21
    jne .l63
    inc word [var2]
.l63:
    ret
proc53:
    mov ax, [var7]
    add ax, 95
    mov [var7], ax
    call proc195
    cmp word [var9], 6
    jne .l64
    inc word [var9]
.l64:
    mov ah, 1
    int 16h
    mov word [var5], 42E6h  ; decoy
    mov cx, 27
.l65:
    add word [var3], cx
    loop .l65
    call proc199
    ret
proc54:
    call proc194
    mov si, text0
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, [var1]
    add ax, 236
    mov [var1], ax
    ret
proc55:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var3], ax
    mov word [var8], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov cx, 9
.l66:
    add word [var0], cx
    loop .l66
    ret
proc56:
    mov ax, [var1]
    add ax, 205
    mov [var1], ax
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    call proc197
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc57:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    mov cx, 24
.l67:
    add word [var5], cx
    loop .l67
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    ret
proc58:
    mov bx, [61E4h]        ; decoy: a displacement
    mov cx, 35
.l68:
    add word [var9], cx
    loop .l68
    mov si, text2
    lodsb
    xor ah, ah
    mov [var3], ax
    cmp word [var5], 30
    jne .l69
    inc word [var5]
.l69:
    test byte [var7], 1
    jz .l70
    dec word [var7]
.l70:
    mov cx, 15
.l71:
    add word [var4], cx
    loop .l71
    ret
proc59:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ah, 1
    int 16h
    test byte [var5], 1
    jz .l72
    dec word [var5]
.l72:
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w72: loop .w72
    pop ax
    OUT61
    test byte [var7], 1
    jz .l74
    dec word [var7]
.l74:
    ret
proc60:
    cmp word [var4], 2
    jne .l75
    inc word [var4]
.l75:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var11]
    add ax, 155
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 60
    jne .l76
    inc word [var10]
.l76:
    TONE_OFF
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc61:
    mov bx, [61E4h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    ret
proc62:
    call proc196
    test byte [var7], 1
    jz .l77
    dec word [var7]
.l77:
    mov cx, 11
.l78:
    add word [var3], cx
    loop .l78
    ret
proc63:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var8], ax
    mov ax, 61E6h         ; decoy
    mov [var5], ax
    ret
proc64:
    mov ax, [var7]
    add ax, 383
    mov [var7], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    mov ax, [var2]
    add ax, 645
    mov [var2], ax
    ret
proc65:
    mov ah, 2
    mov dl, 'a'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var3]
    add ax, 789
    mov [var3], ax
    mov ah, 1
    int 16h
    mov bx, [42E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var2], ax
    ret
proc66:
    mov ax, [var4]
    add ax, 443
    mov [var4], ax
    mov word [var0], 61E4h  ; decoy
    call proc196
    TONE_OFF
    xor ax, ax
    mov [var6], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    ret
proc67:
    cmp word [var10], 86
    jne .l79
    inc word [var10]
.l79:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    test byte [var8], 1
    jz .l80
    dec word [var8]
.l80:
    mov word [var8], 42E6h  ; decoy
    ret
proc68:
    mov ax, [var2]
    add ax, 47
    mov [var2], ax
    mov ax, [var7]
    add ax, 659
    mov [var7], ax
    cmp word [var7], 59
    jne .l81
    inc word [var7]
.l81:
    test byte [var5], 1
    jz .l82
    dec word [var5]
.l82:
    ret
proc69:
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
    test byte [var5], 1
    jz .l83
    dec word [var5]
.l83:
    mov ah, 1
    int 16h
    cmp word [var4], 61E6h  ; decoy
    sbb ax, ax
    ret
proc70:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ah, 2
    mov dl, 'a'
    int 21h
    test byte [var7], 1
    jz .l84
    dec word [var7]
.l84:
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    ret
proc71:
    cmp word [var0], 61E6h  ; decoy
    sbb ax, ax
    call proc195
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    call proc194
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var10], ax
    ret
proc72:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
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
    mov word [var0], 61E6h  ; decoy
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc73:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'c'
    int 21h
    test byte [var1], 1
    jz .l85
    dec word [var1]
.l85:
    ret
proc74:
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    mov cx, 35
.l86:
    add word [var11], cx
    loop .l86
    call proc194
    mov ax, [var4]
    add ax, 998
    mov [var4], ax
    mov cx, 19
.l87:
    add word [var6], cx
    loop .l87
    ret
proc75:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var2], 30
    jne .l88
    inc word [var2]
.l88:
    xor ax, ax
    mov [var2], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc76:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var2]
    add ax, 402
    mov [var2], ax
    ret
proc77:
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
proc78:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ah, 2
    mov dl, 'b'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc79:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var4]
    add ax, 107
    mov [var4], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc80:
    mov cx, 2
.l89:
    add word [var3], cx
    loop .l89
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    xor ax, ax
    mov [var1], ax
    mov word [var7], 42E6h  ; decoy
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc81:
    mov ah, 1
    int 16h
    test byte [var7], 1
    jz .l90
    dec word [var7]
.l90:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'x'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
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
proc82:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    cmp word [var6], 78
    jne .l91
    inc word [var6]
.l91:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var2]
    add ax, 891
    mov [var2], ax
    ret
proc83:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc84:
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc85:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    ret
proc86:
    mov word [var8], 42E6h  ; decoy
    mov ah, 1
    int 16h
    cmp word [var1], 53
    jne .l92
    inc word [var1]
.l92:
    test byte [var8], 1
    jz .l93
    dec word [var8]
.l93:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc87:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc88:
    test byte [var11], 1
    jz .l94
    dec word [var11]
.l94:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc89:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    call proc197
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc90:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var2]
    add ax, 907
    mov [var2], ax
    ret
proc91:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc92:
    mov ax, [var8]
    add ax, 751
    mov [var8], ax
    mov word [var8], 61E6h  ; decoy
    ret
proc93:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    call proc197
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text1
    lodsb
    xor ah, ah
    mov [var1], ax
    mov cx, 3
.l95:
    add word [var6], cx
    loop .l95
    ret
proc94:
    mov bx, [42E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var2], ax
    xor ax, ax
    mov [var4], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    test byte [var9], 1
    jz .l96
    dec word [var9]
.l96:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 30
.l97:
    add word [var1], cx
    loop .l97
    mov bx, 655
    TONE_ON
    mov word [var7], 61E6h  ; decoy
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    xor ax, ax
    mov [var10], ax
    ret
proc95:
    test byte [var9], 1
    jz .l99
    dec word [var9]
.l99:
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var10], 66
    jne .l100
    inc word [var10]
.l100:
    ret
proc96:
    mov ax, 42E6h         ; decoy
    mov [var9], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc97:
    xor ax, ax
    mov [var8], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc98:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    test byte [var4], 1
    jz .l101
    dec word [var4]
.l101:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var7], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var2], 42E6h  ; decoy
    mov word [var7], 42E6h  ; decoy
    ret
proc99:
    cmp word [var3], 51
    jne .l102
    inc word [var3]
.l102:
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var11], 43
    jne .l103
    inc word [var11]
.l103:
    TONE_OFF
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    ret
proc100:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var11], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var9], 1
    jz .l104
    dec word [var9]
.l104:
    ret
proc101:
    xor ax, ax
    mov [var3], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var5], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var2], ax
    xor ax, ax
    mov [var11], ax
    test byte [var5], 1
    jz .l106
    dec word [var5]
.l106:
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w106: loop .w106
    pop ax
    OUT61
    mov word [var1], 61E6h  ; decoy
    iret
proc102:
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ah, 2
    mov dl, 'c'
    int 21h
    xor ax, ax
    mov [var0], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov cx, 37
.l108:
    add word [var11], cx
    loop .l108
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc103:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var6], 61E4h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var10], 1
    jz .l109
    dec word [var10]
.l109:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    ret
proc104:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc199
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc105:
    xor ax, ax
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    call proc194
    xor ax, ax
    mov [var11], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    call proc199
    ret
proc106:
    call proc199
    mov word [var6], 61E6h  ; decoy
    mov cx, 19
.l110:
    add word [var7], cx
    loop .l110
    mov word [var3], 61E6h  ; decoy
    call proc194
    xor ax, ax
    mov [var5], ax
    ret
proc107:
    mov ah, 2
    mov dl, 'c'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var10], ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov word [var1], 42E6h  ; decoy
    ret
proc108:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ah, 1
    int 16h
    call proc195
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var4], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    test byte [var8], 1
    jz .l111
    dec word [var8]
.l111:
    test byte [var6], 1
    jz .l112
    dec word [var6]
.l112:
    ret
proc109:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc110:
    mov ax, [var3]
    add ax, 810
    mov [var3], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 29
.l113:
    add word [var7], cx
    loop .l113
    ret
proc111:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc196
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov cx, 10
.l114:
    add word [var10], cx
    loop .l114
    call proc194
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc112:
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var1]
    add ax, 289
    mov [var1], ax
    test byte [var2], 1
    jz .l115
    dec word [var2]
.l115:
    mov ax, [var0]
    add ax, 345
    mov [var0], ax
    ret
proc113:
    mov word [var5], 42E6h  ; decoy
    cmp word [var3], 49
    jne .l116
    inc word [var3]
.l116:
    mov ax, [var8]
    add ax, 456
    mov [var8], ax
    mov word [var10], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    ret
proc114:
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc115:
    call proc199
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    mov ax, [var6]
    add ax, 28
    mov [var6], ax
    mov word [var3], 42E6h  ; decoy
    mov ah, 1
    int 16h
    cmp word [var10], 61E4h  ; decoy
    sbb ax, ax
    ret
proc116:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc199
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc117:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc118:
    mov cx, 6
.l117:
    add word [var7], cx
    loop .l117
    xor ax, ax
    mov [var3], ax
    ret
proc119:
    test byte [var0], 1
    jz .l118
    dec word [var0]
.l118:
    mov ax, [var0]
    add ax, 485
    mov [var0], ax
    mov ax, [var0]
    add ax, 726
    mov [var0], ax
    xor ax, ax
    mov [var0], ax
    cmp word [var5], 86
    jne .l119
    inc word [var5]
.l119:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var7], ax
    ret
proc120:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 4
.l120:
    add word [var6], cx
    loop .l120
    call proc195
    mov bx, 3097
    TONE_ON
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc121:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov cx, 21
.l121:
    add word [var10], cx
    loop .l121
    mov ax, [var7]
    add ax, 70
    mov [var7], ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 23
.l122:
    add word [var6], cx
    loop .l122
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc122:
    cmp word [var7], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    call proc196
    xor ax, ax
    mov [var6], ax
    xor ax, ax
    mov [var3], ax
    mov word [var9], 42E6h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var9], ax
    ret
proc123:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var1], 61E4h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    test byte [var6], 1
    jz .l123
    dec word [var6]
.l123:
    ret
proc124:
    mov word [var6], 61E6h  ; decoy
    cmp word [var5], 93
    jne .l124
    inc word [var5]
.l124:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    ret
proc125:
    test byte [var11], 1
    jz .l125
    dec word [var11]
.l125:
    call proc197
    xor ax, ax
    mov [var7], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var9], 1
    jz .l126
    dec word [var9]
.l126:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    cmp word [var10], 71
    jne .l127
    inc word [var10]
.l127:
    ret
proc126:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    call proc194
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    test byte [var6], 1
    jz .l128
    dec word [var6]
.l128:
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc127:
    test byte [var7], 1
    jz .l129
    dec word [var7]
.l129:
    mov word [var10], 61E6h  ; decoy
    mov ax, [var4]
    add ax, 564
    mov [var4], ax
    mov ax, [var9]
    add ax, 972
    mov [var9], ax
    mov word [var5], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc195
    ret
proc128:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    ret
proc129:
    mov cx, 37
.l130:
    add word [var5], cx
    loop .l130
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var8]
    add ax, 660
    mov [var8], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov cx, 24
.l131:
    add word [var4], cx
    loop .l131
    ret
proc130:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    call proc197
    ret
proc131:
    cmp word [var8], 50
    jne .l132
    inc word [var8]
.l132:
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var7], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc132:
    mov cx, 28
.l133:
    add word [var1], cx
    loop .l133
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    call proc199
    call proc195
    mov word [var5], 61E4h  ; decoy
    ret
proc133:
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    call proc199
    mov cx, 23
.l134:
    add word [var6], cx
    loop .l134
    mov bx, 8470
    TONE_ON
    mov ah, 1
    int 16h
    IN61
    xor al, 2
    OUT61
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc134:
    call proc196
    xor ax, ax
    mov [var4], ax
    ret
proc135:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    xor ax, ax
    mov [var5], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov word [var7], 61E4h  ; decoy
    xor ax, ax
    mov [var8], ax
    ret
proc136:
    mov ax, [var7]
    add ax, 76
    mov [var7], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    ret
proc137:
    mov ax, [var3]
    add ax, 866
    mov [var3], ax
    mov word [var0], 61E4h  ; decoy
    cmp word [var6], 21
    jne .l135
    inc word [var6]
.l135:
    call proc199
    ret
proc138:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var3]
    add ax, 719
    mov [var3], ax
    mov ax, [var3]
    add ax, 773
    mov [var3], ax
    test byte [var2], 1
    jz .l139
    dec word [var2]
.l139:
    mov bx, [61E4h]        ; decoy: a displacement
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    xor ax, ax
    mov [var2], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w139: loop .w139
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    iret
proc139:
    mov cx, 12
.l141:
    add word [var3], cx
    loop .l141
    mov word [var7], 61E6h  ; decoy
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov word [var4], 61E6h  ; decoy
    IN61
    and al, 0FCh
    OUT61
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov cx, 26
.l142:
    add word [var2], cx
    loop .l142
    ret
proc140:
    xor ax, ax
    mov [var11], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var4], ax
    mov cx, 30
.l145:
    add word [var7], cx
    loop .l145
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
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
    mov bx, 3414
    TONE_ON
    mov si, text1
    lodsb
    xor ah, ah
    mov [var10], ax
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var4], ax
    iret
proc141:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var5]
    add ax, 451
    mov [var5], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 40
    jne .l146
    inc word [var10]
.l146:
    TONE_OFF
    mov ah, 1
    int 16h
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w146: loop .w146
    pop ax
    OUT61
    xor ax, ax
    mov [var4], ax
    ret
proc142:
    xor ax, ax
    mov [var5], ax
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    cmp word [var5], 68
    jne .l149
    inc word [var5]
.l149:
    mov cx, 2
.l150:
    add word [var5], cx
    loop .l150
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var2], ax
    mov word [var1], 42E6h  ; decoy
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc143:
    cmp word [var0], 96
    jne .l151
    inc word [var0]
.l151:
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var5], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc144:
    test byte [var10], 1
    jz .l152
    dec word [var10]
.l152:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov ax, [var10]
    add ax, 716
    mov [var10], ax
    mov cx, 28
.l153:
    add word [var4], cx
    loop .l153
    ret
proc145:
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var11], 1
    jz .l154
    dec word [var11]
.l154:
    cmp word [var6], 88
    jne .l155
    inc word [var6]
.l155:
    ret
proc146:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    test byte [var0], 1
    jz .l156
    dec word [var0]
.l156:
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    test byte [var10], 1
    jz .l157
    dec word [var10]
.l157:
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc147:
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc148:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    xor ax, ax
    mov [var4], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var2], ax
    TONE_OFF
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    xor al, 2
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc149:
    call proc199
    mov bx, [61E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var2], 1
    jz .l158
    dec word [var2]
.l158:
    ret
proc150:
    mov bx, [42E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var10], ax
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    ret
proc151:
    call proc194
    mov ax, [var10]
    add ax, 899
    mov [var10], ax
    test byte [var0], 1
    jz .l159
    dec word [var0]
.l159:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'b'
    int 21h
    xor ax, ax
    mov [var10], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    IN61
    and al, 0FCh
    OUT61
    xor ax, ax
    mov [var1], ax
    ret
proc152:
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var0], ax
    test byte [var6], 1
    jz .l161
    dec word [var6]
.l161:
    ret
proc153:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var4], 1
    jz .l162
    dec word [var4]
.l162:
    ret
proc154:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov cx, 18
.l163:
    add word [var10], cx
    loop .l163
    mov ah, 1
    int 16h
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov cx, 39
.l164:
    add word [var3], cx
    loop .l164
    ret
proc155:
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    mov word [var6], 42E6h  ; decoy
    mov cx, 2
.l165:
    add word [var9], cx
    loop .l165
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    xor ax, ax
    mov [var3], ax
    ret
proc156:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 27
.l166:
    add word [var2], cx
    loop .l166
    mov ah, 1
    int 16h
    call proc195
    ret
proc157:
    test byte [var3], 1
    jz .l167
    dec word [var3]
.l167:
    call proc194
    mov cx, 21
.l168:
    add word [var8], cx
    loop .l168
    mov si, text3
    lodsb
    xor ah, ah
    mov [var2], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc158:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    cmp word [var6], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var3], 79
    jne .l169
    inc word [var3]
.l169:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc159:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var7]
    add ax, 113
    mov [var7], ax
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    ret
proc160:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var4]
    add ax, 92
    mov [var4], ax
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    call proc199
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    IN61
    and al, 0FCh
    OUT61
    test byte [var0], 1
    jz .l170
    dec word [var0]
.l170:
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w170: loop .w170
    pop ax
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc161:
    test byte [var11], 1
    jz .l172
    dec word [var11]
.l172:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 3
.l173:
    add word [var7], cx
    loop .l173
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var9], 61E6h  ; decoy
    xor ax, ax
    mov [var11], ax
    ret
proc162:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc199
    cmp word [var0], 45
    jne .l174
    inc word [var0]
.l174:
    mov word [var0], 42E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, 5108
    TONE_ON
    xor ax, ax
    mov [var10], ax
    ret
proc163:
    test byte [var11], 1
    jz .l176
    dec word [var11]
.l176:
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
    mov dl, 'c'
    int 21h
    TONE_OFF
    mov cx, 39
.l177:
    add word [var5], cx
    loop .l177
    ret
proc164:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 39
.l178:
    add word [var11], cx
    loop .l178
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    ret
proc165:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var10], 42E6h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc166:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ax, [var3]
    add ax, 177
    mov [var3], ax
    mov ah, 1
    int 16h
    test byte [var9], 1
    jz .l179
    dec word [var9]
.l179:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc167:
    mov word [var1], 42E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc168:
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    xor ax, ax
    mov [var2], ax
    call proc197
    ret
proc169:
    xor ax, ax
    mov [var3], ax
    mov ah, 1
    int 16h
    mov ax, [var11]
    add ax, 898
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'b'
    int 21h
    cmp word [var0], 61
    jne .l180
    inc word [var0]
.l180:
    ret
proc170:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var2]
    add ax, 774
    mov [var2], ax
    mov ax, [var6]
    add ax, 984
    mov [var6], ax
    test byte [var7], 1
    jz .l181
    dec word [var7]
.l181:
    ret
proc171:
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc172:
    call proc199
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc173:
    cmp word [var10], 75
    jne .l182
    inc word [var10]
.l182:
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var3]
    add ax, 388
    mov [var3], ax
    cmp word [var4], 0
    jne .l183
    inc word [var4]
.l183:
    mov cx, 22
.l184:
    add word [var3], cx
    loop .l184
    xor ax, ax
    mov [var1], ax
    xor ax, ax
    mov [var10], ax
    ret
proc174:
    mov ax, [var6]
    add ax, 870
    mov [var6], ax
    mov ax, [var4]
    add ax, 463
    mov [var4], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    call proc194
    ret
proc175:
    call proc194
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    mov word [var7], 61E4h  ; decoy
    cmp word [var6], 28
    jne .l185
    inc word [var6]
.l185:
    mov cx, 9
.l186:
    add word [var5], cx
    loop .l186
    xor ax, ax
    mov [var10], ax
    mov ax, 42E6h         ; decoy
    mov [var6], ax
    mov word [var2], 61E6h  ; decoy
    ret
proc176:
    mov word [var1], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov word [var2], 61E6h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w186: loop .w186
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    IN61
    xor al, 2
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc177:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc178:
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    call proc195
    mov si, text2
    lodsb
    xor ah, ah
    mov [var5], ax
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var3]
    add ax, 809
    mov [var3], ax
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    ret
proc179:
    mov ah, 1
    int 16h
    mov word [var8], 61E6h  ; decoy
    mov word [var9], 61E6h  ; decoy
    call proc195
    ret
proc180:
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    call proc194
    xor ax, ax
    mov [var10], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc181:
    mov ah, 2
    mov dl, 'c'
    int 21h
    cmp word [var9], 35
    jne .l188
    inc word [var9]
.l188:
    mov ax, [var3]
    add ax, 312
    mov [var3], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc182:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    mov word [var6], 61E4h  ; decoy
    mov cx, 16
.l189:
    add word [var6], cx
    loop .l189
    call proc199
    call proc199
    mov ax, [var7]
    add ax, 450
    mov [var7], ax
    ret
proc183:
    mov word [var4], 42E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 9
.l190:
    add word [var0], cx
    loop .l190
    test byte [var1], 1
    jz .l191
    dec word [var1]
.l191:
    ret
proc184:
    mov ah, 2
    mov dl, 'y'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    test byte [var11], 1
    jz .l192
    dec word [var11]
.l192:
    cmp word [var6], 30
    jne .l193
    inc word [var6]
.l193:
    mov ax, [var6]
    add ax, 852
    mov [var6], ax
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    TONE_OFF
    mov bx, [42E6h]        ; decoy: a displacement
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov cx, 10
.l194:
    add word [var2], cx
    loop .l194
    ret
proc185:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    test byte [var0], 1
    jz .l196
    dec word [var0]
.l196:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var3], ax
    mov cx, 34
.l197:
    add word [var5], cx
    loop .l197
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var3]
    add ax, 600
    mov [var3], ax
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    ret
proc186:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var10], ax
    mov ax, [var11]
    add ax, 864
    mov [var11], ax
    xor ax, ax
    mov [var7], ax
    mov word [var2], 61E6h  ; decoy
    mov cx, 3
.l198:
    add word [var5], cx
    loop .l198
    cmp word [var6], 61E4h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    ret
proc187:
    call proc199
    cmp word [var2], 61E4h  ; decoy
    sbb ax, ax
    call proc197
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 8918
    TONE_ON
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    test byte [var4], 1
    jz .l199
    dec word [var4]
.l199:
    ret
proc188:
    mov word [var2], 42E6h  ; decoy
    xor ax, ax
    mov [var3], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var0]
    add ax, 569
    mov [var0], ax
    xor ax, ax
    mov [var9], ax
    test byte [var4], 1
    jz .l200
    dec word [var4]
.l200:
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
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    cmp word [var8], 54
    jne .l201
    inc word [var8]
.l201:
    ret
proc189:
    call proc199
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc190:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ah, 1
    int 16h
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w203: loop .w203
    pop ax
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    iret
proc191:
    mov bx, [61E4h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var5], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
    test byte [var9], 1
    jz .l205
    dec word [var9]
.l205:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    ret
proc192:
    mov ax, [var6]
    add ax, 688
    mov [var6], ax
    mov ah, 1
    int 16h
    ret
proc193:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var1], 6
    jne .l206
    inc word [var1]
.l206:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w206: loop .w206
    pop ax
    OUT61
    mov word [var0], 42E6h  ; decoy
    IN61
    and al, 0FCh
    OUT61
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc194:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var6], 61E6h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    ret
proc195:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'x'
    int 21h
    call proc199
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    mov cx, 6
.l208:
    add word [var4], cx
    loop .l208
    ret
proc196:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc197:
    cmp word [var1], 90
    jne .l209
    inc word [var1]
.l209:
    xor ax, ax
    mov [var7], ax
    test byte [var5], 1
    jz .l210
    dec word [var5]
.l210:
    cmp word [var9], 39
    jne .l211
    inc word [var9]
.l211:
    call proc196
    mov bx, [42E6h]        ; decoy: a displacement
    call proc196
    mov cx, 18
.l212:
    add word [var7], cx
    loop .l212
    ret
proc198:
    mov cx, 36
.l213:
    add word [var6], cx
    loop .l213
    mov ah, 1
    int 16h
    mov cx, 21
.l214:
    add word [var0], cx
    loop .l214
    mov word [var5], 61E4h  ; decoy
    mov word [var6], 61E4h  ; decoy
    mov ah, 2
    mov dl, 'c'
    int 21h
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w214: loop .w214
    pop ax
    OUT61
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var2], ax
    ret
proc199:
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var1]
    add ax, 783
    mov [var1], ax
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
index40 dw 1
routs40 dw proc158, proc40
index99 dw 1
routs99 dw proc44, proc99
ptr120 dw 0
index139 dw 1
routs139 dw proc186, proc139
ptr163 dw 0
ptr193 dw 0
jumps dw proc121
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
    db 2, 7, 16, 21, 30, 37, 43, 50, 58, 65, 71, 78, 84, 93, 100, 107, 113, 119, 128, 134, 141, 147, 154, 162, 169, 175, 182, 190, 198, 204, 210, 217, 225, 232, 238, 245, 254, 5, 11, 17, 25, 33, 39, 47, 53, 60, 67, 74, 82, 89, 96, 103, 109, 115, 123, 130, 138, 145, 151, 158, 166
    db 0, 7, 15, 23, 30, 35, 42, 49, 57, 64, 71, 79, 85, 91, 100, 105, 113, 121, 127, 135, 142, 149, 156, 162, 170, 176, 184, 189, 196, 203, 210, 219, 225, 232, 240, 247, 253, 5, 12, 17, 25, 33, 39, 47, 53, 59, 66, 74, 80, 89, 95, 101, 108, 117, 122, 130, 138, 144, 150, 159, 165, 171, 178, 186, 194, 201, 206, 215, 222, 229, 234, 243, 249, 1, 8, 13, 20, 28, 36, 43, 49, 55, 63, 71, 76, 84, 91, 99, 104, 111, 118, 125, 132, 141, 148, 155, 161, 167, 176, 183, 188, 195, 203, 210, 216, 224, 231
    db 0B9h, 0E2h, 0A7h, 0E9h, 08Ch, 0BCh, 0D0h, 0C8h, 01Ah, 0CCh, 0E9h, 031h, 0BCh, 0E6h, 042h, 089h, 067h, 05Ch, 02Ch, 087h, 047h, 0F7h, 07Ch, 089h, 03Fh, 056h, 091h, 058h, 00Ah, 096h, 0F9h, 067h, 0C9h, 00Ah, 0F1h, 065h, 084h, 0E8h, 027h, 0E7h, 0C0h, 097h, 0AEh, 0FBh, 06Fh, 0BEh, 03Bh, 074h, 02Ah, 02Dh, 021h, 069h, 0DDh
    db 05Bh, 056h, 09Fh, 026h, 05Bh, 090h, 09Bh, 04Ch, 0E7h, 0BCh, 018h, 014h, 060h, 0B4h, 0E6h, 0ACh, 09Bh, 0C0h, 012h, 00Ch, 0B2h, 001h, 0CCh, 0CEh, 02Ah, 059h, 055h, 048h, 043h, 0BAh, 08Ah, 029h, 034h, 059h, 0E8h, 078h, 0C6h, 034h, 014h, 08Eh, 067h, 0E2h, 099h, 015h, 07Dh, 08Ah, 0EAh, 0ECh, 05Ah, 0A1h, 05Bh, 062h, 0CDh, 05Eh, 0DAh, 03Bh, 0E6h, 09Ch, 051h, 070h, 075h, 0F1h, 067h, 014h, 05Eh, 074h, 0CFh, 08Eh, 0A8h, 09Ch, 095h, 077h, 00Dh, 093h, 065h, 093h, 0B8h, 0D8h, 0C0h, 0A2h, 075h, 0E6h, 0CCh, 062h, 0B7h, 04Fh, 0B3h, 019h, 098h, 022h, 083h, 0EDh, 03Ah, 039h, 06Eh, 048h, 0ACh, 061h, 06Fh, 00Eh, 0E4h, 061h, 06Bh, 00Ah, 0C7h, 04Dh, 017h, 09Ch, 0AAh, 0AFh, 059h, 0E0h, 0BEh, 085h, 071h, 05Fh, 084h, 03Fh, 058h, 0FFh, 0B5h, 0BDh, 0DFh, 0E2h, 0C2h, 0BBh, 0AEh, 055h, 013h, 0C1h, 0F1h, 09Bh, 0C6h, 026h, 056h, 0E5h, 01Ah, 026h, 057h, 096h, 071h, 048h, 095h, 04Ah, 09Ch, 05Fh, 091h, 0B8h, 0B6h, 021h, 0A8h, 055h, 0DAh, 0A1h, 08Eh, 011h, 0F0h, 0D7h, 0EBh, 097h, 036h, 05Bh, 013h, 0D3h, 053h, 0F9h, 0CFh, 096h, 03Ch, 071h, 03Eh, 075h, 0ADh, 028h
    times 146 db 0
    db 063h, 015h, 094h, 0FFh, 037h, 0FAh, 084h, 01Dh, 070h, 048h, 029h, 0DBh, 010h, 094h, 084h, 090h, 047h, 0A2h, 00Bh, 073h, 045h, 07Fh, 0FDh, 0DFh, 01Eh, 04Dh, 0B4h, 0EBh, 02Dh, 0DCh, 030h, 0E8h, 07Fh, 077h, 08Ah, 06Ch, 030h, 005h, 054h, 0B6h, 024h, 001h, 0A3h, 0E0h, 031h, 05Ah, 04Ch, 07Dh, 09Ch, 049h, 0C0h, 091h, 067h, 044h, 064h, 01Fh, 037h, 0D3h, 07Bh, 021h, 0FDh, 04Dh, 077h, 0E6h, 043h, 033h, 0E6h, 042h, 017h, 00Ch, 00Ch, 017h, 07Ch, 0BFh, 00Fh, 084h, 003h, 03Ch, 0FDh, 0E1h, 03Ah, 07Dh, 0CFh, 019h, 05Bh, 0CDh, 02Dh, 0F1h, 019h, 05Fh, 081h, 088h, 079h, 093h, 0F2h, 0BCh, 0A3h, 0E4h, 00Ch, 0DAh, 0F1h, 0CAh, 0E7h, 0FCh, 09Ah, 024h, 0BCh, 043h, 0D2h, 063h, 055h, 0F1h, 089h, 087h, 0E0h, 0BAh, 0FDh, 0DBh, 003h, 00Ch, 020h, 063h, 0BFh, 0C3h, 04Ch, 008h, 07Ch, 052h, 063h, 03Dh, 074h, 093h, 05Ch, 009h, 0FBh, 07Dh, 039h, 01Bh, 07Eh, 078h, 053h, 058h, 0A1h, 083h, 005h, 02Eh, 03Dh, 09Eh, 07Bh, 0D6h, 097h
    db 1, 9, 15, 22, 30, 36, 42, 51, 56, 64, 70, 77, 84, 91, 99, 105, 114, 119, 128, 133, 142, 148, 155, 161, 169, 177, 183, 189, 197, 203, 212, 217, 225, 231, 238, 246, 253, 5, 12, 17, 24, 32, 39, 45, 53, 61, 68, 74, 80, 89, 95, 102, 109, 116, 123, 129, 138, 143, 150, 158, 164, 172, 179, 185, 194, 200, 206, 214, 222, 227, 235, 242, 249, 0, 6, 14, 22, 28, 36, 43, 49, 56, 63, 70, 76, 84, 90, 98, 104, 111, 119, 126, 132, 141, 147, 153, 161, 169, 174, 182, 188, 196, 203, 210, 216, 225, 232, 237, 245, 253, 3, 9, 18, 23, 31, 39, 44, 52, 58, 66, 74, 79, 86, 95, 100, 107, 116, 123, 129, 137, 144, 149, 158, 165, 170, 178, 186, 193, 200, 205, 212, 219, 227, 234, 242, 249, 0, 6, 13, 19, 26, 35, 42, 48, 55, 62, 68, 76, 83, 91, 98, 105, 110, 117, 125, 132, 140, 147, 152, 161, 168, 174, 181, 188, 195, 201, 208, 217, 224, 230, 237, 244, 251, 3, 9, 16, 23, 31, 36, 44, 50, 57, 64, 73, 79, 85, 94, 100, 108, 115, 120, 128, 134, 141, 148, 155, 162, 170, 177, 185, 192, 198, 206, 211, 219
    dw 49179, 19049, 22099, 36246, 1906, 30216, 56452, 37341, 3936, 61471, 60789, 40701, 8357, 51836, 57281, 22358, 6966, 59833, 19629, 61E4h, 64126, 44526, 7552, 24923, 42744, 15645, 48008, 24051, 55494, 32762, 2778
    dw 31232, 34388, 53595, 47345, 15308, 958, 31485, 2410, 52196, 31952, 61E6h, 5353, 27991, 21461, 56324, 31100
    db 'dhihcs', 0E6h, 'B', ' e', 0
    db 0, 7, 15, 22, 28, 35, 42, 49, 56, 63, 71, 79, 86, 91, 99, 105, 113, 120, 126, 134, 140, 149, 155, 161, 170, 177, 184, 189, 197, 205, 210, 218, 226, 233, 238, 247, 253, 3, 10, 18, 25, 31, 40, 46, 53, 60, 67, 75, 81, 89, 96, 101, 108, 115, 123, 131, 138, 143, 152, 157, 165, 173, 180, 185, 194, 199, 206, 213, 220, 229, 235, 243, 250, 255, 8, 13, 22, 27, 35, 42, 50, 55, 63, 70, 77, 84, 92, 99, 105, 111, 119, 126, 134, 140, 146, 153, 161, 167, 176, 183, 190, 195, 204, 211, 216, 224, 231, 238, 245, 253, 2, 11, 16, 23, 30, 37, 44, 53, 60, 66, 72, 79, 87, 95, 100, 108, 116, 123, 129, 137, 143, 150, 158, 164, 172, 177, 185, 193, 199, 205, 212, 221, 226, 233, 241, 248, 254, 5, 13, 21, 27, 34, 40, 48, 56, 62, 69, 77, 82, 91, 97, 105, 110, 118, 126, 133, 140, 145, 153, 160, 166, 175, 181, 188, 194, 202, 208, 215, 223, 231, 237, 243, 252, 3, 10, 15, 23, 31, 36, 43, 51, 57, 65, 71, 78, 85, 93, 99, 106, 114, 121, 128, 135, 142, 150, 155, 162, 169, 176, 184, 192, 199, 205, 211, 220, 226, 233, 241, 246, 253, 4, 12, 18, 25, 32, 39, 46, 53, 61, 69
    times 133 db 0
    dw 15993, 46274, 36428, 23653, 3950, 63042, 52255, 49506, 64727, 8266, 40699, 52384, 42245, 10223, 17036, 42E6h, 7264, 38487, 3013, 52418, 40302, 49010, 45956, 36136, 55231
    dw 32602, 761, 40291, 41022, 16781, 39009, 25997, 17995, 49237, 7689, 33617, 1279, 61085, 61E6h, 49237, 36150, 48643, 53240, 54820, 54296, 59159
    db 0C5h, 05Eh, 0E0h, 076h, 0E6h, 061h, 04Ch, 0FDh, 03Ch, 02Eh, 0FBh, 0C1h, 000h, 08Fh, 074h, 0F3h, 04Bh, 0DAh, 08Ch, 0A3h, 050h, 082h, 048h, 00Ah, 08Ch, 086h, 03Bh, 076h, 0A4h, 092h, 0BBh, 0F3h, 078h, 018h, 060h, 0C7h, 08Ch, 0A0h, 038h, 047h, 0F5h
    times 216 db 0
    times 138 db 0
    db 0B5h, 071h, 0BEh, 0A8h, 049h, 016h, 09Fh, 08Ch, 0E6h, 061h, 018h, 004h, 08Eh, 0A5h, 0AFh, 072h, 070h, 026h, 0A2h, 0A2h, 0C0h, 0DAh, 094h, 042h, 032h, 0BAh, 013h, 008h, 09Dh, 09Ah, 005h, 0E1h, 0CBh, 097h, 0BBh, 070h, 0D0h, 07Ah, 0CCh, 076h, 070h, 082h, 0E0h, 09Dh, 0C6h, 02Bh, 06Eh, 0AAh, 007h, 0F5h, 0B2h, 0B1h, 07Fh, 076h, 092h, 01Ch, 0BBh, 021h, 0F2h, 0ADh, 066h, 0B9h, 041h, 033h, 073h, 0EBh, 07Ah
    times 204 db 0
    times 248 db 0
    db 0B2h, 00Bh, 093h, 059h, 028h, 074h, 0ADh, 062h, 07Ah, 001h, 0C2h, 066h, 031h, 009h, 085h, 06Dh, 028h, 0E8h, 012h, 005h, 040h, 0E6h, 042h, 050h, 0C3h, 0B5h, 02Ch, 0A0h, 09Ah, 069h, 066h, 060h, 0F1h, 0D8h, 0D0h, 0CDh, 076h, 021h, 04Ah, 0E2h, 00Fh, 0C9h, 04Dh, 0F4h, 0B5h, 044h, 032h, 070h, 0D2h, 03Dh, 062h, 0A3h, 017h, 0ABh, 053h, 074h, 005h, 028h, 084h, 0F9h, 0A5h, 0C5h, 0EDh, 0DAh, 0F7h, 09Bh, 0B6h, 079h, 060h, 030h, 0DFh, 047h, 0EFh, 0EDh, 089h, 0D5h, 029h, 098h, 08Ah, 036h, 060h, 08Bh, 056h, 0F6h, 0AFh, 0A0h, 001h, 070h, 04Eh, 02Fh, 0C7h, 03Ah, 04Dh, 01Fh, 0BEh, 006h, 083h, 073h, 014h, 09Dh, 098h, 05Fh, 066h, 0D2h, 012h, 0F7h, 0B2h, 07Ah, 0D2h, 038h, 0C1h, 026h, 09Fh, 086h, 071h, 0AAh, 0ACh, 00Ah, 04Bh, 030h, 0B2h, 028h, 0EFh, 0E2h, 05Bh, 0A4h, 0F7h, 095h, 045h, 03Fh, 058h, 006h, 03Bh, 0A4h, 0A8h, 05Fh, 0A3h, 0D3h, 0D5h, 07Dh, 01Fh, 0A8h, 0F1h, 04Dh, 010h, 0CAh, 04Dh, 003h, 0E2h, 0B6h, 0CFh, 00Dh, 07Fh, 0E0h, 0E9h
    db 'gfkjh', 0E6h, 'a', 'ius', 0
    db 0, 9, 15, 23, 30, 37, 44, 49, 58, 63, 71, 77, 84, 91, 100, 105, 113, 119, 128, 135, 140, 148, 154, 162, 168, 175, 182, 190, 196, 205, 211, 217, 224, 233, 240, 246, 252, 3, 10, 19, 26, 32, 39, 47, 54, 60, 68, 75, 82, 87, 94, 102, 108, 116, 123, 129, 138, 145, 150, 157, 164, 172, 180, 186, 193, 199, 208, 214, 220, 228, 234, 241, 249, 0, 7, 14, 22, 28, 36, 43, 49, 57, 64, 71, 78, 84, 92, 98, 104, 111, 118, 127, 133, 141, 148, 153, 161, 169, 174, 182, 188, 195, 202, 209, 217, 223, 232, 238, 245, 252, 2, 11, 16, 25, 32, 39, 44, 53, 60, 65, 74, 81, 87, 95, 102, 109, 116, 122, 128, 136, 142, 149, 158, 163, 172, 178, 186, 193, 200, 205, 213
    db 'wdktraeamvtbmghpepuobpgc', 0E6h, 'a', 'mevnknbilgmbkaf', 0
    times 165 db 0
    dw 40554, 11704, 9870, 53623, 61752, 53672, 61E6h, 48595, 50152, 16909, 54239, 52110, 50529, 27399, 1983, 52303, 8991, 51224, 15062, 60911, 42297
    db 'tcmpjafpvh ogjhfupl ssushju', 0E6h, 'a', 'mmwvaksewmfa', 0
    db ' ndw drr kivdmwheksb', 0E4h, 'a', 'll', 0
    db 'h', 0E6h, 'a', 'anwhugitgbwgbe jedwsljwrirfn', 0
    times 230 db 0
    db 2, 8, 14, 21, 28, 36, 42, 50, 57, 63, 72, 78, 86, 91, 100, 107, 112, 119, 128, 135, 141, 149, 155, 162, 169, 177, 182, 191, 198, 203, 212, 218, 226, 233, 239, 246, 252, 3, 10, 19, 25, 33, 38, 45, 54, 59, 66, 73, 80, 87, 96, 103, 110, 117, 123, 131, 137, 144, 151, 159, 164, 173, 179, 186, 193, 200, 207, 214, 220, 229, 235, 242, 248, 255, 7, 14, 20, 29, 36, 42, 49, 57, 63, 71, 76, 84, 92, 99, 104, 112, 118, 125, 134, 140, 148, 154, 160, 168, 175, 181, 190, 196, 202, 210, 218, 223, 231, 237, 245, 251, 4, 11, 18, 23, 32, 38, 45, 53, 58, 65, 73, 81, 87, 95, 100, 107, 114, 121, 129, 137, 144, 151, 157, 164, 172, 179, 185, 192, 198, 206, 212, 219, 227, 235, 241, 249, 255, 5, 12, 19, 26, 35, 41, 49, 56, 62, 69, 75, 83, 89, 98, 105, 110, 117, 125, 131, 139, 146, 153, 160, 166, 175, 180, 189, 196, 203, 209, 216, 224, 230, 238, 244, 252, 3, 9, 17, 22, 29, 38, 45, 51, 58, 66, 71, 80, 85, 92, 99, 107, 113, 121, 128, 136, 142, 150, 157, 162, 171, 177, 185, 191, 197, 204, 213, 219, 227, 234, 241, 247, 255, 4, 13, 18, 26, 32, 41, 46, 53, 60, 67, 74, 81, 88, 97, 104, 109, 118, 124, 131, 139, 146, 152, 159, 167, 172, 179, 187, 195, 201, 209, 216, 222, 230, 236
    dw 48853, 41544, 24625, 28810, 15124, 14696, 21975, 58323, 11687, 61E6h, 48109, 21456, 37064, 4866, 38026, 20913, 35298, 44258, 5155, 42218, 27620, 43242, 9920, 45030
    times 199 db 0
    db ' m', 0E6h, 'a', 'tb rurcfcijh ', 0
    db 0, 7, 16, 21, 29, 36, 42, 49, 57, 64, 70, 78, 85, 91, 100, 106, 112, 121, 128, 133, 140, 148, 155, 163, 169, 176, 182, 191, 197, 203, 211, 217, 224, 232, 240, 245, 253, 3, 10, 18, 26, 33, 38, 46, 52, 60, 67, 74, 81, 89, 95, 101, 109, 117, 123, 130, 137, 144, 152, 158, 164, 173, 178, 185, 192, 201, 207, 213, 222, 227, 235, 241, 250, 1, 8, 13, 21, 27, 36, 43, 48, 56, 62, 70, 76, 83, 91, 99, 106, 111, 118, 127, 132, 139, 146, 154, 162, 168, 174, 183, 189, 196, 203, 211, 216, 223, 232, 237, 245, 253, 2, 10, 16, 25, 32, 39, 44, 51, 59, 66, 73, 81, 88, 93, 101, 109, 114, 122, 130, 137, 144, 149, 156, 163, 172, 179, 185, 192, 198, 205, 212, 221, 228, 235, 240, 248, 255, 7, 13, 20, 27, 35, 40, 47, 54, 61, 69, 77, 84, 91, 98, 105, 111, 119, 124, 131, 139, 147, 152, 159, 168, 174, 182, 188, 196, 201, 210, 216, 223, 229, 238, 245, 250, 1, 9, 15, 23, 31, 37, 44, 51, 57, 65, 73, 78, 85, 94, 99, 107, 113, 121, 129, 135, 143, 150, 155, 164, 169, 176, 183, 192, 199, 205, 212, 218, 226, 233
    dw 37700, 48010, 46006, 61E6h, 33515, 8630, 26007, 45771, 19594, 45991, 37265, 26338, 59227, 15923, 33228, 6963, 37164, 35139, 10235
    times 292 db 0
    dw 41334, 57837, 40581, 48510, 56717, 49439, 47414, 19233, 58169, 40432, 38123, 29925, 20664, 29205, 51840, 14701, 41395, 56959, 39889, 61E6h, 31704, 16084, 64608, 21558, 16216, 15771, 55484, 62698, 5478, 29776, 40581, 56271, 25365, 14191
    db 0CBh, 083h, 010h, 0A6h, 07Ah, 079h, 0D8h, 0AAh, 0E6h, 0A9h, 08Fh, 0D2h, 053h, 017h, 094h, 0E0h, 07Ch, 0E1h, 0A6h, 041h, 053h, 0B0h, 08Fh, 078h, 054h, 003h, 0A7h, 07Dh, 05Ch, 067h, 054h, 0A2h, 016h, 056h, 0E4h, 061h, 05Fh, 0C3h, 062h, 0A3h, 0F0h, 006h, 013h, 019h, 0E5h, 0E3h, 0F8h, 086h, 0B5h, 0C0h, 0F5h, 049h, 06Dh, 00Bh, 005h, 019h, 04Fh, 0C7h, 058h, 031h, 083h, 00Dh, 055h, 027h, 055h, 09Bh, 01Dh, 0FDh, 060h, 084h, 015h, 0F1h, 081h, 063h, 027h, 0BEh, 086h, 0E6h, 0EFh, 0A9h, 032h, 037h, 09Bh, 07Ch, 0DAh, 0CBh, 0A3h, 01Ah, 059h, 0D8h, 0DBh, 035h, 04Dh, 0B2h, 04Ch, 02Ah, 015h, 0FCh, 07Ah, 08Ah, 0D7h, 010h, 053h, 072h, 09Bh, 06Ah, 047h, 0EEh
    db 003h, 0CBh, 0A1h, 040h, 0F2h, 0FCh, 0AFh, 07Ch, 000h, 090h, 0A3h, 00Eh, 044h, 09Ch, 00Ch, 0D2h, 07Eh, 04Ch, 082h, 0FBh, 0C7h, 047h, 026h, 01Eh, 0E3h, 034h, 050h, 011h, 084h, 0FEh, 0CEh, 059h, 01Eh, 02Fh, 0B4h, 0AAh, 0EDh, 053h, 0FAh, 080h, 0B8h, 023h, 0B8h, 06Dh, 0BBh, 038h, 0F5h, 0FFh, 098h, 01Fh, 0CBh, 0D2h, 065h, 06Fh, 0CDh, 08Eh, 05Eh, 0A7h, 090h, 0B7h, 0D6h, 00Ch, 061h, 0C7h, 02Dh, 06Eh, 096h, 06Ah, 0FEh, 0B1h, 011h, 01Eh, 0CEh, 0D1h, 07Bh, 0D3h, 044h, 028h, 08Ah, 0B3h, 058h, 08Dh, 0F5h, 021h, 086h, 053h, 022h, 02Eh, 07Dh, 0EDh, 096h, 0B2h, 0EFh, 05Ah, 0E8h, 073h, 017h, 0DCh, 01Dh, 0F3h, 08Bh, 0D7h, 018h, 070h, 0CAh, 080h, 0A3h, 00Dh, 036h, 07Dh, 064h, 06Eh, 092h, 0F1h, 03Bh, 031h, 008h, 0DDh, 04Fh, 0B2h, 0FCh, 0C9h, 074h, 05Dh, 07Bh, 00Ch, 043h, 02Dh, 048h, 050h, 044h, 00Fh, 052h, 0EDh, 057h, 004h, 031h, 002h, 08Ah, 0BFh, 0E7h, 0D5h, 083h, 0A2h, 090h, 06Ch, 0BFh, 077h, 07Fh, 083h, 021h, 09Bh, 0B8h, 007h, 095h, 051h, 0D8h, 094h, 0E9h, 040h, 0D3h, 0E6h, 061h, 0EAh, 003h, 0E1h, 067h, 071h, 0CAh, 063h, 0AEh, 0A7h, 0A1h, 0C1h, 0C9h, 0A7h, 043h, 0A6h, 017h, 017h, 0AFh, 0D1h, 0EFh, 097h, 07Fh
    db 01Dh, 037h, 069h, 07Ah, 0CBh, 0EAh, 00Bh, 076h, 084h, 012h, 09Bh, 047h, 0DDh, 08Dh, 05Ch, 038h, 06Eh, 05Bh, 031h, 08Dh, 001h, 0B2h, 0B9h, 05Ah, 081h, 00Fh, 05Eh, 07Ch, 016h, 097h, 0D4h, 0BEh, 09Ah, 0E3h, 0CEh, 0A8h, 0DFh, 05Bh, 08Dh, 071h, 0E3h, 01Ah, 056h, 04Fh, 08Dh, 0CEh, 096h, 063h, 014h, 05Ah, 0C2h, 088h, 088h, 077h, 02Bh, 05Ch, 0BAh, 0C0h, 068h, 051h, 06Ch, 04Ch, 065h, 03Ah, 01Bh, 02Ah, 0DEh, 0A3h, 042h, 004h, 0E5h, 0D4h, 0D7h, 096h, 0F6h, 0E4h, 061h, 007h, 0BCh, 01Bh, 097h, 08Eh, 09Eh, 000h, 0E2h, 016h, 0ACh, 03Bh, 074h, 01Ch, 089h, 0ABh, 088h, 0FBh, 0B8h, 08Dh, 054h, 069h, 08Fh, 08Eh, 074h, 03Bh, 042h, 026h, 00Ch, 0EAh, 019h, 063h, 0B1h, 062h, 006h, 018h, 064h, 01Bh, 047h, 046h, 0A3h, 0DDh, 0D3h, 05Dh, 0CAh, 03Eh, 0E6h, 01Bh, 06Dh, 020h, 009h, 066h, 0B4h, 05Eh, 0E5h, 02Eh, 04Fh, 08Bh, 03Ah, 098h, 0E6h, 0A8h, 02Dh, 0D5h, 03Fh, 000h, 0FAh, 0FBh, 0DFh, 046h, 09Dh, 0E0h, 001h, 072h, 003h, 0ACh, 05Dh, 0CDh, 09Ch, 0B5h, 074h, 0FCh, 049h, 0B5h, 02Eh, 000h, 026h, 01Fh, 05Bh, 0EAh, 0F4h, 019h, 00Eh
    db 'bgpfpsjpocmkt', 0E6h, 'a', 'knr vv', 0
    db 0A9h, 0AEh, 01Ch, 0D4h, 00Eh, 0D8h, 0DEh, 073h, 0D6h, 08Fh, 0F9h, 091h, 07Fh, 005h, 0FAh, 04Ch, 0AFh, 0C2h, 052h, 0C2h, 088h, 0B4h, 000h, 0ABh, 056h, 062h, 08Fh, 0F0h, 0E9h, 01Eh, 0BEh, 039h, 00Dh, 0EFh, 0D9h, 0CCh, 071h, 061h, 047h, 04Ch, 0E7h, 09Bh, 04Eh, 06Ah, 0C7h, 037h, 05Eh, 0A9h, 025h, 0C6h, 0B2h, 080h, 039h, 05Dh, 0F4h, 08Fh, 024h, 0FFh, 0D8h, 086h, 000h, 03Fh, 04Fh, 0F1h, 08Eh, 0CAh, 050h, 006h, 08Bh, 0CAh, 0B0h, 0EFh, 0EBh, 0EEh, 015h, 020h, 023h, 061h, 06Eh, 02Fh, 0FBh, 08Dh, 0FDh, 082h, 0B0h, 0D1h, 0D8h, 0D5h, 0F1h, 0D7h, 0E8h, 018h, 0D1h, 005h, 091h, 01Ah, 03Dh, 0E8h, 05Dh, 049h, 064h, 058h, 0CEh, 0E4h, 061h, 03Fh, 0F5h, 08Dh, 088h, 0F2h, 01Ch, 0EAh, 01Ah
    db 0, 9, 14, 22, 29, 35, 42, 49, 57, 63, 71, 77, 85, 91, 98, 105, 114, 120, 126, 135, 141, 147, 154, 161, 169, 176, 183, 191, 198, 205, 210, 217, 225, 233, 240, 246, 252, 3, 12, 18, 25, 33, 40, 47, 54, 60, 68, 75, 81, 87, 96, 101, 108, 117, 122, 129, 136, 145, 150, 159, 164, 173, 180, 185, 194, 199, 208, 215, 222, 228, 234, 242, 249, 1, 7, 14, 22, 28, 34, 41, 50, 55, 62, 71, 77, 83, 90, 99, 104, 111, 120, 127, 132, 140, 148, 155, 162, 169, 174, 182, 189, 196, 204, 209, 216, 225, 230, 239, 245, 251, 4, 11, 18, 23, 30, 39, 46, 52, 60, 65, 74, 81, 87, 93, 100, 109, 116, 121, 129, 136, 143, 150, 157, 165, 170, 179, 186, 193, 198, 205, 213, 220, 227, 233, 240, 249, 254, 5, 12, 21, 27, 34, 42, 47, 54, 62, 69, 76, 82, 90, 97, 105, 112, 118, 125, 132, 139, 147, 152, 160, 168, 174, 182, 187, 196, 201, 210, 215, 224, 230, 236, 245, 252, 3, 10, 15, 23, 31, 37, 43, 51
    dw 51822, 42E6h, 30109, 60283, 6505, 53414, 33711, 30993, 14623, 5840, 42620, 45428, 44613, 63116, 7316, 3638, 43092, 5266, 44009, 20229, 16306, 33021, 28676, 7822, 4908, 24820, 19990, 19002, 18812
    dw 61E6h, 15308, 20393, 2106, 54183, 6414, 44548
    times 256 db 0
    db 027h, 02Ch, 07Ah, 0B0h, 0FCh, 03Ch, 0D3h, 074h, 09Ah, 0EBh, 088h, 082h, 0F8h, 0E6h, 042h, 097h, 0EEh, 0D7h, 058h, 02Bh, 02Fh, 09Bh, 034h, 080h, 0BDh, 0E2h, 09Bh, 06Fh, 047h, 060h, 055h, 062h, 00Bh, 0A8h, 06Bh, 039h, 042h, 0DCh, 008h, 0C6h, 0FBh, 056h, 01Ch, 0FCh, 04Dh, 0BBh, 020h, 0B1h, 0CAh, 0C0h, 0BEh, 08Ch, 05Dh, 044h, 0FCh, 07Ah, 060h, 0F2h, 0C6h, 093h, 04Fh, 03Eh, 0EBh, 0D9h, 0B9h
    db 1, 7, 15, 22, 30, 35, 44, 50, 58, 65, 70, 78, 86, 93, 98, 106, 112, 120, 128, 135, 142, 147, 154, 163, 170, 175, 182, 191, 196, 204, 211, 218, 226, 232, 240, 246, 252, 5, 10, 18, 26, 31, 40, 46, 54, 61, 67, 74, 81, 88, 94, 103, 110
    times 218 db 0
    db 'mbgvstasflkfvpru  w', 0E6h, 'a', 'scj h lphpc', 0
    db 053h, 082h, 086h, 0ECh, 043h, 090h, 0DEh, 08Fh, 0B1h, 0B9h, 01Bh, 088h, 086h, 004h, 068h, 0D1h, 0D4h, 031h, 054h, 021h, 05Ah, 0D2h, 02Ah, 0A8h, 00Dh, 0E1h, 0A8h, 043h, 0AEh, 077h, 01Dh, 0BEh, 069h, 074h, 0D6h, 004h, 0BFh, 069h, 0E6h, 042h, 0F2h, 01Fh, 0CBh, 089h, 049h, 0C7h, 0DCh, 066h, 097h, 00Eh, 006h, 08Fh, 023h, 037h, 07Bh, 0C3h, 061h, 0B9h, 040h, 00Eh, 008h, 018h, 01Ch, 059h, 063h, 0E6h, 0F5h, 0B3h, 00Bh, 0FAh, 0DBh, 082h, 076h, 0F0h, 0A2h, 0A1h, 05Fh, 0C5h, 0F2h, 0D8h, 076h, 02Ch, 08Fh, 0B1h, 069h, 091h, 014h, 09Dh, 05Ah, 0FEh, 01Fh, 072h, 047h, 02Fh, 0F1h, 0E3h, 0BEh, 054h, 0A8h, 0DBh, 05Ch, 0ABh, 07Eh, 024h, 009h
    db 0, 9, 14, 22, 28, 35, 42, 50, 58, 63, 72, 77, 85, 92, 99, 107, 114, 120, 126, 134, 140, 148, 154, 162, 169, 176, 183, 190, 198, 205, 212, 217, 225, 232, 240, 246, 253, 5, 11, 18, 26, 32, 39, 47, 53, 61, 66, 75, 82, 88, 95, 101, 109, 117, 124, 131, 136, 145, 152, 159, 164, 172, 180, 187, 194, 201, 207, 214, 221, 228, 235, 243, 249, 255, 7, 14, 22, 27, 35, 42, 50, 55, 64, 70, 76, 84, 91, 97, 104, 111, 118, 127, 132, 139, 147, 155, 161, 167, 174, 183, 190, 195, 204, 210, 217, 224, 232
    dw 36168, 23861, 19785, 30403, 1161, 43626, 2681, 59807, 26544, 32294, 34485, 48354, 59003, 21847, 57829, 48499, 65233, 38669, 9138, 57743, 39529, 50930, 61E6h, 40030, 25133, 38587, 46696, 48233, 30556, 8924, 7123, 35578, 58804, 42664, 52545
    db 'ig', 0E6h, 'a', 'pmegdovpiewvtotbjraprmhpd', 0
    db 0, 9, 14, 22, 30, 35, 43, 49, 58, 65, 71, 78, 84, 93, 100, 107, 114, 119, 127, 135, 142, 149, 155, 163, 168, 177, 183, 189, 196, 204, 212, 217, 225, 233, 238, 247, 254, 4, 10, 18, 25, 32, 38, 47, 53, 61, 67, 74, 81, 88, 96, 102, 110, 115, 122, 130, 136
    db 'ao', 0E4h, 'a', 'jprkitbndm', 0
    db 'hovjoarekhef', 0E4h, 'a', 'snabvba lnslvas', 0
    times 246 db 0
    db '', 0E6h, 'B', 'dkfngf j aacumelhki', 0
    dw 61E4h, 4389, 8878, 23015
    db 1, 8, 15, 23, 29, 36, 43, 50, 57, 65, 70, 77, 85, 93, 98, 106, 112, 119, 127, 134, 140, 148, 154, 163, 170, 176, 182, 191, 197, 204, 211, 219, 225, 233, 239, 247, 254, 3, 10, 19, 25, 31, 39, 46, 53, 60, 66, 73, 81, 88, 95, 102, 110, 116, 124, 129, 137, 145, 150, 157, 166, 171, 180, 187, 194, 201, 207, 214, 222, 227
    times 281 db 0
    db 008h, 0A9h, 00Eh, 0F5h, 087h, 01Dh, 010h, 043h, 0F7h, 087h, 0C6h, 0ABh, 0CAh, 02Ch, 09Ch, 035h, 06Bh, 0DBh, 01Bh, 0BFh, 09Dh, 011h, 0D3h, 075h, 09Bh, 0C7h, 036h, 0BAh, 019h, 0A3h, 044h, 0AFh, 005h, 041h, 0A9h, 033h, 0A9h, 06Bh, 0C4h, 041h, 035h, 020h, 080h, 0B8h, 07Bh, 028h, 084h, 009h, 09Bh, 066h, 03Ch, 0D2h, 0B8h, 0D9h, 030h, 077h, 001h, 0E7h, 02Dh, 0EBh, 0BBh, 067h, 0BCh, 0E6h, 042h, 08Bh, 0F0h, 048h, 0DDh, 0A7h, 075h, 0F6h, 00Ah, 0D1h, 0DBh, 026h, 093h, 0F8h, 082h, 013h, 05Bh, 0B4h, 071h, 0C9h, 0EDh, 023h, 0CCh, 0F6h, 020h, 07Bh, 0A9h, 0F4h, 088h, 012h, 0CAh, 00Ah, 00Ah, 0E7h, 068h, 011h, 09Fh, 007h, 0B4h, 07Ch, 0A2h, 0D1h, 0D4h, 08Ch, 007h, 06Eh, 0A1h, 0A5h, 0D7h, 0E5h, 00Dh, 04Dh, 045h, 006h, 06Eh, 069h, 0C5h, 05Dh, 0C7h, 053h
    db 'mgdhrruafj', 0E6h, 'B', 'naeuubokdnvgsrpktbgfohps', 0
    db 'tbrectfno bihsaktec kuhbtioha gmp', 0E6h, 'a', 'chjn', 0
    times 246 db 0
    times 199 db 0
    db 039h, 056h, 0A1h, 075h, 044h, 0BDh, 05Fh, 0E6h, 042h, 061h, 075h, 00Ch, 0D5h, 035h, 0E1h, 09Dh, 06Eh, 0D0h, 0A1h, 0A0h, 08Dh, 040h, 0FEh, 016h, 028h, 005h, 070h, 007h, 0BCh, 0F5h, 090h, 040h, 0A7h, 0CAh, 03Ah, 0C7h, 095h, 04Eh, 0BEh, 0A8h, 0E6h, 063h, 099h, 094h, 0E3h, 00Fh, 029h, 023h, 0B5h, 07Bh, 0C3h, 078h, 071h, 00Eh, 03Ch, 084h, 0BBh, 0F4h, 03Fh, 094h, 073h, 02Ah, 034h, 047h, 086h, 0D8h, 079h, 0F2h, 036h, 07Eh, 0BEh, 0FCh, 0FAh, 0B0h, 0A2h, 0C4h, 0A5h, 030h, 0C3h, 0D6h, 00Ch, 0D6h, 0FDh, 048h, 064h, 0C9h, 0AEh, 037h, 09Ch, 037h, 0E2h, 078h, 0FDh, 0C6h, 0FFh, 08Bh, 09Ah, 06Ah, 090h, 0C7h, 022h, 0DEh, 04Fh, 05Ch, 0A3h, 09Eh, 006h, 0D5h, 090h, 05Bh, 040h, 03Ch, 0F0h, 095h, 050h, 030h, 08Dh, 060h, 017h, 07Eh, 0B1h, 046h, 063h, 0ABh, 040h, 072h, 0AEh, 092h, 040h, 02Eh, 084h, 0CAh, 0AEh, 097h, 0CEh, 05Bh, 06Eh, 0EEh, 06Ah, 0B2h, 03Bh, 0D5h, 004h, 05Ch, 091h
    times 158 db 0
    db 2, 8, 14, 22, 29, 37, 44, 50, 57, 64, 70, 79, 84, 92, 98, 106, 113, 120, 128, 135, 142, 149, 154, 161, 169, 175, 182, 189, 196, 204, 211, 217, 224, 233, 239, 246, 254, 4, 10, 19, 25, 31, 40, 45, 53, 59, 66, 74, 82, 89, 94, 103, 109, 116, 123, 130, 137, 145, 151, 157, 165, 173, 180, 186, 194, 201, 208, 214, 220, 228, 234, 241, 249, 0, 6, 15, 22, 27, 36, 42, 50, 57, 63, 71, 77, 85, 92, 97, 104, 112, 119, 127, 132, 140, 148, 153, 160, 167, 174, 183, 190, 196, 204, 210, 217, 225, 231, 237, 246, 253, 4, 10, 16, 25, 30, 39, 44, 53, 58, 66, 73, 80, 87, 95, 100
    db 2, 9, 14, 22, 29, 36, 44, 49, 57, 64, 72, 79, 85, 91, 99, 105, 113, 120, 128, 133, 140, 149, 154, 163, 170, 177, 183, 189, 196, 203, 210, 218, 226, 232, 239, 246, 252, 5, 11, 19, 24, 32, 38, 46, 53, 61, 68, 73, 81, 87, 94, 103, 109, 117, 123, 130, 137, 145, 152, 157, 164, 171, 179, 187, 194, 200, 207, 213, 221, 227, 235, 242, 248, 1, 7, 13, 20, 28, 36, 41, 48, 55, 63, 69, 77, 83, 90, 97, 106, 112, 120, 126, 133, 140, 147, 155, 161, 167, 176, 181, 190, 195, 204, 209, 216, 225, 230, 237, 244, 253, 3, 10, 18, 23, 30, 38, 46, 51, 60, 66, 73, 79, 88, 93, 100, 108, 114, 121, 128, 137, 142, 151, 157, 165, 171, 179, 184, 192, 199, 207, 214, 219, 226, 234, 240, 249, 254, 7, 14, 19, 28, 35, 40, 48, 54, 62, 69, 76, 83, 89, 97, 103, 111, 118, 126, 133
    dw 37836, 51964, 16105, 24152, 63247, 16493, 54581, 46177, 23981, 21569, 55018, 14333, 126, 60677, 31385, 44574, 63503, 63811, 16184, 60914, 65226, 6812, 42E6h, 40626, 60178, 20753, 24183, 17001, 28080, 18258, 21631, 9580
    db 'ntlojobcwn  lgk ', 0E6h, 'B', 'ohlhd', 0
    db 0CFh, 0CEh, 06Ah, 04Fh, 0F6h, 08Ch, 06Eh, 083h, 042h, 011h, 077h, 0C4h, 063h, 072h, 09Dh, 03Fh, 001h, 0F2h, 07Dh, 032h, 02Ch, 057h, 0EDh, 0C5h, 07Fh, 0BEh, 02Eh, 03Bh, 08Ah, 086h, 00Eh, 009h, 0C5h, 0E7h, 0E0h, 0E7h, 018h, 0F1h, 0B9h, 0A8h, 02Eh, 07Dh, 094h, 052h, 05Ch, 0B2h, 0A3h, 060h, 035h, 0D1h, 017h, 008h, 033h, 009h, 0D6h, 0B9h, 0E4h, 061h, 09Ch, 031h, 097h, 059h, 056h, 084h, 0C9h, 079h, 070h, 008h, 035h, 020h, 054h, 084h, 0E2h, 04Ch, 09Fh, 02Ch
    db 'valbkmnrsamo', 0E4h, 'a', 'fltawgbradhwem', 0
    db 09Bh, 07Bh, 0B3h, 0A0h, 06Ah, 0DBh, 0B7h, 06Dh, 0EFh, 06Bh, 05Bh, 022h, 0BFh, 0DDh, 0DDh, 0A2h, 0B4h, 099h, 02Ch, 080h, 0AAh, 041h, 0B2h, 0A7h, 095h, 014h, 0FDh, 06Bh, 0BDh, 01Fh, 0BFh, 01Eh, 0DDh, 0F6h, 074h, 0FEh, 018h, 066h, 0C8h, 0B0h, 0F3h, 08Ch, 0CFh, 087h, 092h, 0E9h, 0A2h, 0D4h, 0B1h, 01Eh, 0CEh, 04Dh, 0DAh, 06Bh, 0E2h, 0D6h, 08Dh, 0DDh, 09Fh, 028h, 031h, 0E0h, 044h, 03Bh, 077h, 05Bh, 064h, 0EBh, 020h, 060h, 01Bh, 073h, 0F9h, 076h, 040h, 00Fh, 0A7h, 0FAh, 08Fh, 0E6h, 05Ch, 031h, 00Ch, 0B5h, 07Eh, 049h, 0B1h, 0CEh, 036h, 0C0h, 0E6h, 061h, 0E9h, 0E6h, 0ABh, 03Ah, 06Dh, 013h, 01Ah, 0A3h, 01Eh, 047h, 013h, 0CEh, 0B4h, 0D1h, 03Dh, 072h, 06Eh, 078h, 097h, 08Eh, 047h, 053h, 05Ch, 0DCh, 0ADh, 0AEh, 03Ch, 0EBh, 014h, 06Ah, 0DAh, 03Ch, 00Dh, 06Bh, 01Dh, 0C8h
    db 066h, 00Dh, 0DFh, 0AEh, 093h, 07Dh, 0CDh, 0C4h, 022h, 030h, 00Fh, 01Ch, 066h, 079h, 091h, 029h, 058h, 0A7h, 0C5h, 000h, 07Ch, 03Fh, 0E6h, 04Ah, 09Eh, 08Ch, 036h, 09Bh, 07Dh, 0FEh, 063h, 0DFh, 020h, 071h, 0D2h, 0B5h, 0ABh, 0CAh, 07Ah, 019h, 0E6h, 061h, 078h, 0DBh, 082h, 0F9h, 09Bh, 0B4h, 0F4h, 009h, 04Fh, 003h, 064h, 0EAh, 087h, 00Ch, 050h, 07Ah, 073h, 0DAh, 013h, 007h, 018h, 03Bh, 05Ch
    times 280 db 0
    db 0C6h, 0BEh, 0E2h, 074h, 0C1h, 078h, 0E6h, 04Ah, 0A7h, 0C0h, 04Ch, 0FDh, 0DBh, 021h, 09Ah, 093h, 071h, 044h, 008h, 090h, 0BEh, 0FFh, 064h, 0B9h, 00Fh, 0ACh, 0D9h, 0DCh, 083h, 0F4h, 029h, 015h, 03Ch, 09Ah, 039h, 057h, 03Bh, 0E6h, 042h, 053h, 01Fh, 014h, 084h, 03Bh, 0F9h, 01Ch, 0C1h, 0E3h, 04Fh, 086h, 0DBh, 0BCh, 088h, 028h, 054h, 0C5h, 03Bh, 09Ah, 046h, 0FCh, 00Eh, 0BAh, 0F8h, 08Dh, 0D4h, 0F1h, 0D9h, 056h, 036h, 067h, 0BBh, 0BCh, 0F4h, 001h, 094h, 02Eh, 0EEh, 095h, 0C8h, 091h
    db 'jfajftbdujo', 0E4h, 'a', 'nbhthcpmngkt tvagetwf', 0
    dw 7550, 29813, 22579, 13636, 49389, 11119, 17386, 54309, 55616, 49505, 21545, 3526, 42248, 46334, 31936, 19677, 7759, 26105, 18688, 7197, 32311, 713, 52213, 10310, 26997, 5997, 29343, 38058, 61E4h, 27626, 44807, 40037, 43498, 5797, 25351, 47483, 11689, 53154
    dw 62860, 10577, 22196, 38805, 7505, 40402, 45765, 6230, 48981, 9848, 28714, 28504, 49277, 4810, 61E4h, 54785, 10596, 36004, 2501
    db 0B7h, 0BBh, 0EBh, 059h, 0EDh, 015h, 0E1h, 0CAh, 0A0h, 066h, 0A0h, 070h, 0E6h, 042h, 066h, 074h, 090h, 0BDh, 0E8h, 032h, 07Eh
    dw 45991, 59395, 6122, 16312, 58782, 9546, 45380, 60479, 49946, 12735, 9126, 42E6h, 55560, 13190, 9224, 58739, 28291, 47323, 18706, 28001, 30144, 13903, 8007, 16524, 44734, 27779, 45598, 18045, 3472, 4182, 28589, 58330, 47538, 40833, 30496, 54442, 64611, 6064, 10099
    db 1, 9, 16, 23, 30, 35, 43, 49, 58, 65, 72, 78, 86, 93, 99, 105, 113, 119, 128, 134, 141, 147, 156, 163, 169, 175, 184, 189, 196, 203, 210, 218, 225, 232, 238, 246, 252, 5, 10, 19, 26, 31, 40, 46, 54, 60, 66, 74, 81, 89, 96, 103, 108, 117, 124, 129, 138, 144, 151, 157, 164, 171, 178, 185, 193, 201, 206, 215, 220, 229, 236, 241, 249, 0, 6, 13, 21, 29, 36, 43, 49, 55, 63, 70, 76, 83, 92, 99, 106, 111, 120, 127, 133, 139, 146, 155, 162, 167, 174, 182, 189, 196, 204, 209, 217, 225, 232, 238, 244, 252, 3, 10, 18, 23, 31, 39, 44, 52, 59, 65, 72, 81, 87, 93, 100, 107, 115, 121, 130, 136, 143, 151, 156, 165, 170, 177, 185, 192, 199, 207, 213, 221, 227, 235, 241, 249, 255, 7, 14, 19, 27, 35, 40, 48, 54, 63, 70, 76, 83, 90, 98, 103, 111, 118, 125, 132, 139, 147, 153, 160, 168, 173, 181, 189, 196, 203, 209, 215, 223, 229, 238, 245, 251, 2, 8, 15, 24, 29, 38, 43, 50, 58, 64, 73, 78, 87, 92, 100, 108, 113, 120, 127, 134, 142, 150, 156, 162, 170, 177, 184, 190, 199, 206, 211, 219, 226, 233, 239, 247, 253, 5, 12, 19, 26, 34, 40, 47, 53, 60, 68, 76, 82, 88, 97, 102, 111, 116, 124, 131, 139, 144, 153, 159, 165, 172, 181
    dw 51025, 15719, 6097, 42E6h, 1876, 42029, 28988, 31166, 50672, 60031, 8143, 62174, 58557, 31625, 3241, 59643
    db 0EEh, 09Dh, 0ECh, 0B7h, 0CDh, 00Eh, 083h, 0CEh, 0A4h, 0C2h, 055h, 043h, 01Ah, 012h, 0EFh, 025h, 05Eh, 031h, 0EAh, 0C6h, 079h, 00Bh, 051h, 0F5h, 0E4h, 061h, 0A7h, 0D7h, 0DEh, 089h, 000h, 09Ch, 09Ah, 0ACh, 06Bh, 040h, 0EFh, 0E6h, 0B5h, 0FFh, 0B4h, 072h, 0C4h, 0B4h, 0A7h, 0DEh, 01Dh, 0CFh, 004h, 0DFh, 065h, 0C5h, 0FCh, 0A6h, 07Dh, 08Dh, 076h, 0D7h, 015h, 034h, 01Fh, 065h, 0D8h, 08Ah, 0C2h, 0B9h, 0D6h, 06Fh, 020h, 0D6h, 0DCh, 00Eh, 067h, 0DBh, 086h, 09Ah, 0A6h, 0ACh, 0B7h, 0C2h, 0B3h, 0F3h, 03Bh, 02Ah, 0EAh, 097h, 0B0h, 084h, 037h, 016h, 0EAh, 026h, 031h, 097h, 0C7h, 01Fh, 057h, 09Ah
    db 'rbndodhnu', 0E6h, 'B', 'jsojmbpcrl', 0
    db 064h, 0A8h, 08Eh, 0D2h, 0C1h, 010h, 042h, 076h, 068h, 03Ah, 075h, 01Ah, 0BDh, 0B5h, 0CCh, 052h, 06Dh, 015h, 000h, 0F2h, 0DBh, 091h, 041h, 074h, 08Ch, 058h, 0DEh, 02Eh, 096h, 004h, 0C3h, 066h, 0BCh, 018h, 021h, 0C8h, 0CBh, 015h, 0B7h, 053h, 0F7h, 044h, 0C5h, 0D2h, 0A5h, 0E7h, 094h, 0CFh, 07Eh, 045h, 050h, 017h, 03Bh, 00Ch, 08Ch, 02Ch, 0F7h, 0E0h, 02Bh, 0E0h, 068h, 021h, 0CBh, 065h, 0EDh, 0EAh, 045h, 0C4h, 0C8h, 043h, 0E9h, 0FAh, 055h, 0C3h, 073h, 0E6h, 042h, 013h, 060h, 026h, 091h, 077h, 04Dh, 0E4h, 018h, 09Ch, 061h, 02Bh, 087h, 0F5h, 0B7h, 039h, 07Dh, 02Ah, 02Eh, 0C2h, 080h, 04Bh, 07Fh, 023h, 083h, 05Fh, 0C2h, 06Fh, 0BEh, 0B5h, 07Bh, 06Eh, 06Ch, 0A7h, 076h, 029h, 054h, 001h, 067h, 073h, 0FEh, 04Ch, 08Ah, 078h, 00Ah, 0E8h, 04Ah, 086h, 0D1h, 09Eh, 0A6h, 0FCh, 05Dh, 0DBh, 067h, 05Dh, 090h, 0B2h, 09Fh, 0B1h, 004h, 0E4h, 029h, 08Fh, 09Fh, 04Bh, 0BDh, 0BDh, 02Bh, 0BAh, 026h, 001h, 047h, 01Fh, 05Fh, 038h, 079h, 056h, 01Bh, 050h, 0D3h, 0ACh, 0A9h, 061h, 089h, 08Dh, 00Bh, 0BDh, 063h, 044h, 00Ch, 070h, 0F9h, 0F5h, 0E0h, 0B7h, 01Bh, 0BAh, 0A4h, 091h, 0A6h, 0D1h, 0C8h, 09Eh, 019h, 00Bh, 026h, 055h, 008h, 0CBh, 0ECh, 07Ah, 07Ah, 0B3h
    db 023h, 084h, 003h, 041h, 078h, 0F1h, 0B9h, 0D4h, 0DEh, 0D9h, 04Bh, 010h, 057h, 0C4h, 0EBh, 06Ah, 040h, 042h, 020h, 0F5h, 05Ch, 004h, 04Dh, 098h, 0CBh, 0B0h, 03Dh, 060h, 0E6h, 042h, 001h, 018h, 0DDh, 039h, 0E7h, 09Bh, 09Fh, 0C5h, 042h, 0F0h, 075h, 06Bh, 09Ah, 05Ch, 015h, 0C7h, 01Fh, 046h, 0A0h, 031h, 05Ah, 09Eh, 0E6h, 07Fh, 0CCh, 0BFh, 02Ch, 0ABh, 0BEh, 049h, 077h, 014h, 037h, 0F2h, 0DBh, 0A4h, 004h, 0D0h, 0BDh, 084h, 0E0h, 079h, 069h, 03Fh, 041h, 001h, 05Ch, 0BCh, 080h, 07Dh, 05Dh, 0C8h, 0F3h, 0AEh, 08Dh, 060h, 076h, 090h, 0E7h, 040h, 004h, 062h, 040h, 031h, 082h, 098h, 057h, 0D8h, 05Eh, 0B3h, 023h, 09Eh, 0EBh, 0FDh, 08Bh, 02Fh, 019h, 041h, 071h, 01Eh, 0B5h, 056h, 093h
    db 1, 7, 14, 23, 30, 36, 42, 49, 58, 65, 72, 78, 84, 92, 100, 107, 113, 121, 128, 133, 140, 148, 154, 161, 169, 177, 184, 191, 198, 204, 211, 217, 226, 231, 239, 245, 252, 5, 11, 17, 25, 31, 39, 46, 54, 60, 66, 75, 80, 88, 94, 103, 110, 117, 124, 130, 136, 144, 152, 159, 165, 172, 179, 186, 194, 201, 207, 214, 220, 228, 235, 241, 248, 1, 8, 15, 21, 28, 36, 43, 48, 56, 63, 71, 76, 84, 91, 98, 105, 112, 120, 126, 133, 140, 147, 155, 160, 167, 175, 181, 189, 196, 203, 210, 216, 225, 230, 237, 244, 253, 2, 10, 16, 24, 30, 39, 45, 51, 59, 65
    times 265 db 0
    db 0D4h, 0C6h, 02Eh, 023h, 0E0h, 06Ch, 0E4h, 061h, 042h, 052h, 0E3h, 053h, 0F3h, 0C7h, 0A0h, 05Ah, 07Eh, 062h, 0E2h, 0BCh, 020h, 09Dh, 064h, 004h, 035h, 0C0h, 055h, 07Ch, 00Dh, 0B9h, 086h, 052h, 0D8h, 04Ch, 0A6h, 091h, 03Dh, 0C8h, 01Bh, 020h, 04Eh, 0FDh, 0FFh, 07Fh, 06Ah, 088h, 04Ah, 099h, 048h, 0F5h, 0DAh, 015h, 0A6h, 021h, 0C8h, 01Dh, 0B6h, 0CFh, 0A7h, 056h, 0D1h, 030h, 0BFh, 065h, 008h, 0BAh, 0F8h, 038h, 05Ah, 0A7h, 000h, 0A8h, 0CFh, 093h, 085h, 09Dh, 036h, 08Dh, 099h, 0A7h, 007h
    times 150 db 0
    db 086h, 0C2h, 003h, 089h, 0ABh, 04Bh, 0ACh, 0AEh, 0A8h, 073h, 077h, 055h, 055h, 0FCh, 025h, 0EAh, 0FCh, 0F5h, 0ADh, 069h, 0B6h, 0A9h, 01Eh, 0C1h, 00Ah, 02Dh, 023h, 087h, 0ADh, 0B8h, 08Ah, 0DAh, 0C0h, 058h, 073h, 0BEh, 030h, 0E4h, 061h, 076h, 0B1h, 00Bh, 08Bh, 0ADh, 019h, 041h, 0F1h, 0EDh, 0EDh, 08Ch, 09Fh, 02Ch, 079h, 02Eh, 03Fh, 0A5h, 0F3h, 0AEh, 039h, 046h, 0C4h, 01Bh, 04Ch, 0EBh, 0CEh, 024h, 086h, 002h, 011h, 0ADh, 0D6h, 0F8h, 03Fh, 0F5h, 0F7h, 0A9h, 027h, 0B0h, 07Eh, 02Ah, 0C2h, 0DAh, 094h, 04Dh, 0FDh, 071h, 064h, 0DAh, 0A8h, 09Eh, 082h, 090h, 0C1h, 061h, 071h, 01Dh, 006h, 08Ch, 048h, 0AFh, 0ECh, 0DAh, 043h, 0A8h, 06Dh, 089h, 077h, 059h, 0A9h, 01Ch, 077h, 028h, 02Bh, 091h, 0D2h, 05Eh, 099h, 002h, 0B9h, 06Ch, 060h, 048h, 04Bh, 0A7h, 0EEh, 02Dh, 0E6h, 044h, 073h, 02Bh, 062h, 021h, 064h, 0A4h, 0A0h, 0C9h, 0DFh, 01Ch, 015h, 08Bh, 05Ah, 04Dh, 024h, 0A5h, 0E2h, 07Fh, 081h, 0BDh, 0B1h, 0E1h, 0FBh, 0B8h, 043h, 0BBh, 061h, 0B9h, 00Dh, 03Fh, 036h, 094h, 0E2h, 0E2h, 02Dh, 04Eh, 0DAh, 0DBh, 037h, 08Dh, 093h, 099h, 06Dh, 080h, 089h, 06Fh, 038h, 03Ah, 0FEh, 09Bh, 0A6h, 040h, 0A5h, 0B5h, 04Ch, 0C0h, 0CAh, 049h, 041h, 099h, 058h, 005h, 0F1h, 068h, 019h
    dw 59419, 6773, 42E6h, 12475, 4586, 55353, 23842
    db 2, 8, 16, 22, 28, 36, 42, 50, 56, 65, 70, 78, 85, 92, 99, 107, 114, 120, 128, 134, 140, 147, 156, 163, 169, 176, 184, 189, 197, 205, 210, 218, 224, 232, 240, 247, 253, 5, 10, 18, 24, 31, 39, 47, 52, 59, 66, 73, 82, 88, 94, 103, 109, 117, 124, 129, 136, 144, 151, 158, 165, 171, 179, 186, 194, 201, 208, 214, 221, 228, 235, 243, 248, 1, 6, 15, 22, 27, 36, 42, 49, 56, 62, 70, 78, 83, 92, 99, 106, 113, 120, 127, 132, 141, 148, 154, 160, 168, 176, 182, 188, 196, 202, 211, 217, 225, 230, 238, 244, 251, 3, 10, 17, 23, 32, 37, 46, 51, 59, 66, 72, 79, 88, 94, 102
    db 'nafkeelae', 0E6h, 'B', 'ulufstmethpgdwpremumgj ', 0
    dw 40344, 63906, 13609, 62576, 61E4h, 61901, 556
    db 'cosbufncv', 0E4h, 'a', 'vudbpjusckkfra', 0
    db 2, 9, 14, 21, 29, 36, 43, 49, 58, 64, 71, 79, 86, 92, 98, 105, 113, 120, 128, 135, 142, 147, 154, 161, 168, 176, 184, 190, 198, 204, 210, 217, 225, 231, 238, 247, 253, 4, 11, 19, 25, 31, 40, 46, 52, 61, 67, 75, 80, 88, 95, 103, 108, 115, 122, 131, 138, 145, 150, 159, 164, 173, 179, 186, 193, 200, 206, 215, 220, 227, 235, 242, 248, 1, 7, 14, 21, 29, 36, 43, 50, 57, 63, 71, 78, 83, 90, 98, 106, 113, 120, 125, 134, 141, 146, 154, 161, 169, 174, 181, 189, 196, 203, 209, 216, 224, 231, 237, 244, 251, 4, 10, 17, 25, 30, 37, 45, 51, 59, 67, 74, 79, 88, 93, 101, 108, 115, 122, 128, 135, 142, 149
    times 197 db 0
    db 1, 9, 14, 21, 28, 37, 44, 49, 56, 63, 70, 77, 86, 93, 98, 106, 113, 120, 126, 134, 142, 149, 155, 163, 169, 177, 183, 190, 197, 204, 211, 217, 225, 231
    db 0D7h, 00Bh, 00Fh, 01Fh, 00Ah, 04Ah, 07Ah, 056h, 038h, 045h, 0DFh, 0BBh, 0AEh, 0D4h, 094h, 064h, 037h, 022h, 036h, 0B1h, 09Dh, 0D5h, 061h, 0EDh, 083h, 095h, 09Dh, 09Bh, 0D3h, 00Ch, 029h, 085h, 075h, 06Bh, 0C9h, 007h, 007h, 038h, 002h, 080h, 036h, 0E6h, 042h, 02Bh, 0A0h, 09Ch, 043h
    db 1, 7, 15, 23, 29, 36, 42, 50, 58, 64, 72, 78, 86, 91, 99, 107, 113, 120, 128, 135, 140, 148, 156, 163, 170, 177, 183, 189, 197, 204, 211, 219, 226, 231, 240, 245, 252, 3, 10, 17, 26, 31, 38, 45, 52, 61, 66, 74, 80, 88, 94, 101, 109, 117, 123, 129, 138, 143, 152, 158, 165, 172, 178, 187, 194, 201, 206, 214, 222, 229, 235, 241, 248, 255, 8, 14, 21, 28, 36, 42, 48, 55, 62, 70, 76, 84, 91, 97, 104, 112, 120, 127, 133, 140, 147, 155, 162, 168, 174, 183, 188, 195, 203, 209, 216, 224, 230, 239, 246, 253, 2, 10, 16, 24, 31, 38, 44, 53, 59, 67, 74
    dw 792, 24485, 44158, 17587, 31274, 28052, 20421, 31311, 13734, 25841, 6604, 63624, 24638, 33858, 52872, 61E6h
    db 0, 9, 15, 23, 29, 36, 43, 49, 58, 65, 70, 78, 86, 91, 99, 107, 114, 119, 126, 135, 140, 148, 155, 162, 168, 175, 182, 190, 198, 203, 212, 219, 224, 233, 238, 246, 252, 5, 10, 18, 24, 33, 39, 46, 53, 59, 67, 73, 80, 87, 94, 102, 109, 115, 124, 131, 138, 145, 150, 159, 164, 171, 178, 185, 192, 199, 208, 215, 222, 229, 235
    dw 15843, 42E6h, 13801, 42929
    db 0ACh, 04Eh, 0EEh, 0E5h, 0E4h, 042h, 0B6h, 0A3h, 089h, 03Dh, 048h, 016h, 0BFh, 0EAh, 07Fh, 08Dh, 08Fh, 03Ah, 061h, 0BFh, 0DBh, 02Ah, 00Ah, 0FFh, 06Fh, 06Eh, 0E3h, 0DEh, 0DEh, 0C6h, 08Ch, 04Fh, 019h, 052h, 04Ch, 010h, 0E6h, 071h, 08Ah, 0F5h, 0C8h, 05Fh, 08Fh, 00Eh, 00Eh, 09Ch, 07Fh, 0D7h, 0C6h, 0F0h, 027h, 0B9h, 0D1h, 024h, 0CFh, 0B3h, 0E2h, 093h, 05Fh, 041h, 0E7h, 033h, 076h, 0F7h, 09Fh, 018h, 0D3h, 02Bh, 0DEh, 050h, 0ABh, 021h, 055h, 080h, 0C4h, 068h, 073h, 07Ah, 0B8h, 06Ch, 0FEh, 094h, 020h, 012h, 0B1h, 0E6h, 042h, 072h, 08Ch, 0A3h, 033h, 038h, 0E3h, 01Bh
    times 201 db 0
    times 250 db 0
    times 264 db 0
    dw 23103, 55845, 1988, 55314, 61E4h, 18547
    db 'sfoerttrdhut', 0E4h, 'a', 'i', 0
    db 041h, 072h, 025h, 084h, 04Bh, 097h, 037h, 071h, 0B7h, 00Bh, 06Ah, 07Fh, 0A7h, 067h, 063h, 045h, 0CCh, 044h, 0B3h, 06Fh, 0ABh, 083h, 04Ch, 08Ah, 039h, 0E6h, 042h, 0CBh, 0DDh, 0B1h, 0F7h, 0C8h, 0D3h, 0B6h, 08Bh, 093h, 075h, 067h, 0A7h, 05Ah, 0B3h, 0CAh, 024h, 0CDh, 088h, 0C9h, 082h, 002h, 0CFh, 016h, 073h, 01Dh, 083h, 03Bh, 0F9h, 045h, 0C2h, 0E9h, 020h, 0DBh, 054h, 05Dh, 0A4h, 0FEh, 02Ch, 0B2h, 0D2h, 006h, 0CFh, 0E8h, 0ECh, 0B2h, 0A1h, 0DCh, 0DCh, 0A7h, 037h, 0E4h, 0D2h, 0DBh, 014h, 0BEh, 085h, 0D9h, 0D9h, 027h, 096h, 0A4h, 087h, 076h, 083h, 054h, 0EEh, 0CCh, 0C8h, 081h, 0AEh, 048h, 003h, 011h, 003h, 031h, 05Bh, 0F6h, 09Ch, 059h, 0FCh, 0A3h, 0A6h, 0FFh, 010h, 08Ah, 013h, 082h, 06Bh, 0B3h, 07Eh, 0FCh, 0F4h, 06Eh, 002h, 0FBh, 006h, 028h, 0F9h, 096h, 0CBh, 07Eh, 075h, 0A2h, 0DEh, 0DEh, 01Bh, 07Dh, 0ABh
    db 0E6h, 083h, 0C7h, 025h, 05Dh, 009h, 022h, 032h, 0ABh, 073h, 065h, 0C7h, 0E3h, 0C9h, 010h, 05Bh, 01Bh, 0E7h, 083h, 01Dh, 01Bh, 05Ah, 073h, 04Eh, 060h, 0E9h, 052h, 07Dh, 027h, 0CFh, 00Ch, 0E4h, 053h, 02Ah, 0E2h, 0C1h, 0D6h, 01Fh, 08Fh, 08Ch, 0E4h, 061h, 0FFh, 078h, 0C9h, 0FDh, 01Ch, 0C3h, 0FDh, 08Bh, 0B2h, 000h, 0E6h, 01Fh, 0F4h, 0B4h, 0C2h, 04Ah, 01Ch, 0E5h, 08Ch, 0E8h, 030h, 0E2h, 0BEh, 0F1h, 08Fh, 05Eh, 0B9h, 051h, 011h, 058h, 0CCh, 053h, 0EBh, 061h, 037h, 029h, 028h, 084h, 007h, 0DCh, 00Ch, 0BFh
    db 'tlis nrcvlclrwrhbhllvjb', 0E6h, 'B', 'uvjahhfsk wln', 0
    times 218 db 0
    db 05Fh, 040h, 03Ah, 0FEh, 017h, 0A5h, 06Fh, 080h, 07Ch, 02Dh, 071h, 072h, 0A0h, 0BFh, 0D6h, 080h, 0A8h, 030h, 065h, 0F6h, 030h, 0FEh, 098h, 007h, 03Ch, 03Eh, 0FDh, 0F0h, 005h, 054h, 0E0h, 030h, 0B6h, 056h, 07Bh, 07Fh, 09Eh, 0A8h, 0ADh, 0FCh, 0CAh, 0F0h, 0A3h, 0DBh, 072h, 0DAh, 0B3h, 0B3h, 0C9h, 078h, 074h, 0ABh, 0C9h, 077h, 07Fh, 019h, 038h, 0A4h, 035h, 0E4h, 061h, 05Ch, 02Dh, 03Bh, 0D0h, 055h, 028h, 0DCh, 0B5h, 043h, 02Dh, 06Ah, 046h, 041h, 038h, 075h, 068h, 0F9h, 037h, 0C2h
    db 1, 7, 14, 21, 30, 36, 42, 51, 58, 64, 72, 79, 85, 91, 98, 106, 112, 121, 126, 135, 142, 149, 154, 162, 169, 176, 182, 191, 198, 204, 211, 218, 224, 232, 240, 245, 254, 5, 10, 18, 26, 33, 38, 46, 52, 60, 68, 75, 82, 87, 95, 102, 109, 116, 124, 130, 137, 145, 152, 159, 165, 172, 178, 187, 192, 201, 206, 213, 220, 229, 236, 242, 250, 255, 8, 13, 20, 27, 36, 43, 48, 55, 64, 69, 77
    db 'nafsjlhjl', 0E6h, 'B', 'mmsoa', 0
    times 178 db 0
    dw 34253, 5534, 42E6h, 59164, 50247, 25607, 37555, 52434, 19667, 39491, 29362, 62743
    db 1, 7, 14, 22, 28, 36, 44, 49, 56, 63, 72, 77, 85, 93, 98, 107, 113, 121, 128, 134, 142, 147, 155, 162, 169, 176, 184, 189, 198, 203, 211, 218, 225, 231, 240, 246, 252, 3, 11, 19, 25, 33, 40, 45, 52, 60, 66, 74, 82, 87, 96, 102, 110, 117, 123
    times 257 db 0
    db 'deihmersbccephog', 0E6h, 'a', 'i', 0
    db 0B2h, 089h, 029h, 018h, 049h, 0B7h, 0B9h, 0E1h, 0F0h, 08Ch, 0B2h, 060h, 038h, 073h, 0C6h, 0CCh, 087h, 0A5h, 0F7h, 0C6h, 0FFh, 036h, 0B6h, 029h, 033h, 086h, 0BAh, 0E8h, 020h, 05Dh, 023h, 0CBh, 0A8h, 025h, 0C1h, 0EEh, 01Bh, 05Ch, 02Dh, 02Ah, 022h, 01Eh, 058h, 045h, 071h, 0FCh, 027h, 055h, 04Dh, 00Bh, 07Eh, 01Bh, 09Bh, 01Eh, 0ADh, 0C9h, 01Fh, 0DCh, 015h, 0EEh, 066h, 0C0h, 035h, 07Ch, 015h, 0A6h, 0B9h, 0E0h, 03Eh, 029h, 038h, 08Dh, 034h, 06Eh, 030h, 08Dh, 05Dh, 0E4h, 061h, 0EDh, 087h, 028h, 0B4h, 091h, 027h, 030h, 04Ch, 0FDh, 011h, 0CDh, 0F9h, 0A1h, 0B3h, 0F4h, 015h, 03Dh, 08Eh, 0CFh, 0A3h, 03Fh, 01Ch, 0BAh, 06Bh, 0E1h, 09Bh, 002h, 070h, 05Fh, 014h, 059h, 062h, 074h, 0FDh, 01Bh, 0F6h, 05Eh, 0A2h, 09Dh, 00Bh, 020h, 0B7h, 0D7h, 082h, 043h, 06Ch, 011h, 0F7h, 006h, 0B1h, 05Dh, 018h, 0EDh, 0A2h, 099h, 048h, 055h, 0EBh, 07Dh, 087h, 092h
    dw 61E6h, 60902, 62329, 21144
    times 73 db 0
    db 'iwugwavirwul', 0E6h, 'a', 'alcu', 0
    times 87 db 0
    db 0C8h, 092h, 078h, 085h, 00Bh, 05Dh, 084h, 0BCh, 07Bh, 0E9h, 088h, 048h, 03Dh, 070h, 03Bh, 071h, 00Eh, 0F9h, 0C1h, 096h, 065h, 0F3h, 005h, 0A5h, 007h, 005h, 0D8h, 0B0h, 019h, 033h, 077h, 04Bh, 015h, 06Fh, 0E6h, 09Ch, 07Ah, 023h, 02Ch, 0EEh, 0BEh, 0C0h, 0FDh, 008h, 072h, 0D6h, 048h, 02Eh, 0DFh, 042h, 0FAh, 083h, 0FDh, 0F7h, 01Dh, 0E6h, 042h, 0B8h, 046h, 05Ah, 0D4h, 063h, 033h, 02Fh, 0A3h, 00Ah, 0FCh, 033h, 0B8h, 0B9h, 0FCh, 06Fh, 0B1h, 0CBh, 0CEh, 0B3h, 0A3h, 066h, 07Fh, 03Bh, 03Fh, 00Ah, 00Dh, 00Fh, 0E4h, 0DDh, 0B7h, 082h, 06Bh, 05Eh, 04Dh, 03Bh, 001h, 048h, 003h, 0BDh, 069h, 0EBh, 07Eh, 068h, 0C0h, 0EEh, 0AAh, 04Eh, 0FBh, 0D5h, 009h, 01Ah, 095h, 03Dh, 0CEh, 0E4h, 0CAh, 0D1h, 0DCh, 09Eh, 02Fh, 013h, 01Eh, 0B6h, 0CFh, 0DAh, 02Eh, 0CDh, 0D8h, 0D9h, 027h, 0EEh, 0E1h, 052h, 065h, 09Bh, 040h, 05Dh, 073h, 071h, 072h, 080h, 006h, 069h, 077h, 0F8h, 052h
    db 0, 8, 16, 22, 28, 36, 42, 50, 58, 64, 71, 77, 84, 93, 100, 105, 112, 119, 128, 133, 141, 148, 156, 163, 170, 176, 182, 190, 196, 203, 212, 219, 225, 231, 240, 246, 254, 5, 10, 17, 25, 32, 38, 47, 54, 61, 68, 73, 81, 87, 96, 102, 108, 115, 123, 129, 137, 144, 152, 158, 166, 173, 178, 187, 193, 199, 207, 214, 220, 227, 236, 241, 248, 255, 6, 13, 22, 28, 34, 41
    db 0DBh, 046h, 0E3h, 0F7h, 015h, 018h, 0DDh, 04Dh, 025h, 0E4h, 019h, 045h, 0EEh, 071h, 0B7h, 0F5h, 03Ch, 07Fh, 09Eh, 033h, 0E4h, 061h, 003h, 087h, 0C5h, 077h, 090h, 00Bh, 0BCh, 0D3h, 0CDh, 047h, 07Dh, 05Ch, 091h, 0BEh, 0D8h, 021h, 0A3h, 0F5h, 0D1h, 0C0h, 0ACh, 046h, 0FBh, 083h, 0E2h, 085h, 0AFh, 0C4h, 065h, 0CEh, 07Dh, 0BBh, 055h, 0DDh, 0B1h, 097h, 097h, 0ECh, 03Ch, 055h, 0B1h, 086h, 0AAh, 026h, 0ABh, 0E7h, 0B2h, 071h, 012h, 03Ah, 0ACh, 0E9h, 091h, 0A6h, 0B2h, 07Fh, 067h, 040h, 00Ah, 0D6h, 09Dh, 094h, 00Ah, 0B1h, 0EFh
    db 029h, 058h, 0DDh, 079h, 009h, 0D4h, 031h, 0FAh, 0C2h, 0AFh, 055h, 052h, 052h, 074h, 0E1h, 03Ch, 031h, 088h, 0E3h, 031h, 0EFh, 039h, 0ABh, 05Ah, 023h, 0E6h, 0D1h, 020h, 076h, 0B7h, 029h, 073h, 0BDh, 03Ah, 036h, 07Fh, 000h, 0ABh, 0DEh, 020h, 0F8h, 08Bh, 085h, 0EAh, 0B4h, 0D0h, 06Ch, 026h, 09Bh, 0FDh, 085h, 0E6h, 042h, 02Ah
    db 0, 7, 15, 23, 30, 35, 43, 51, 56, 64, 72, 79, 85, 93, 98, 105, 112, 119, 126, 133, 140, 149, 155, 162, 168, 177, 182, 191, 196, 205, 210, 219, 226, 233, 238, 245, 254, 4, 12, 19, 26, 32, 40, 45, 53, 61, 67, 75, 80, 89, 95, 103, 110, 117, 123, 130, 138, 144, 152, 157, 164, 172, 178, 186, 192, 200, 207, 215, 221, 227, 235, 242, 249, 255, 6, 15, 20, 28, 34, 43, 49, 56, 64, 69, 78, 85, 91, 98, 104, 111, 120, 126, 134, 139, 148, 153, 160, 168, 175, 183, 189, 197, 204, 209, 218, 225, 231, 239, 244, 253, 3, 9, 17, 24, 30, 38, 44, 53, 59, 67, 72, 79, 87, 94, 100, 107, 115, 121, 130, 136, 142, 150, 157, 163, 172, 179, 184, 192, 200, 207, 212, 219, 228, 234, 240, 248, 255, 6, 13, 20, 26, 34, 41, 49, 56, 62, 69, 75, 82, 91, 96, 103, 110, 117, 126, 131, 139, 145, 154, 159, 166, 173, 180, 188, 194, 203, 209, 215, 222, 230, 237, 244, 250, 1, 8, 16, 22, 29, 36, 44, 51, 57, 65, 72, 78, 87, 93, 101, 107, 115, 121, 127, 135, 142, 148, 157, 162, 171, 178, 183, 192, 198, 204, 213, 220, 225, 232, 239, 248, 254, 6, 13, 19, 27, 32, 39, 46, 53, 62, 67, 74, 83, 88, 96, 104, 109, 116, 123, 132, 139, 144, 151, 159, 166
    db 0FBh, 0E6h, 061h, 0DFh, 063h, 0A9h, 0B2h, 0FFh, 0BDh, 078h, 0ACh, 033h, 057h, 071h, 0A6h, 004h, 0A4h, 083h, 081h, 0C2h, 0B9h, 0A4h, 07Ah, 0EDh, 06Ah, 0FDh, 062h, 048h, 0AFh, 062h, 06Ch, 02Eh, 0FEh, 03Bh, 055h, 05Bh, 0BCh, 009h, 0A2h, 00Eh, 0F8h, 06Eh, 0EFh, 081h, 007h, 0C1h, 0BFh, 007h, 0CBh, 096h, 04Ah, 005h, 0B2h, 08Ah, 08Bh, 0E3h, 013h, 068h, 089h, 032h, 072h, 025h, 07Fh, 0B9h, 09Bh, 0ECh, 018h, 002h, 0F5h, 0B4h, 071h, 0CCh, 092h, 0A3h, 0BCh, 0FAh, 087h, 049h, 042h, 0F1h, 09Eh, 0B0h, 0CCh, 07Ch, 0C9h, 050h, 034h, 024h, 080h, 0D0h, 0E2h, 04Ah, 05Ch, 01Dh, 074h, 0FDh, 064h, 0A7h, 023h, 000h, 0C6h, 013h, 0B7h, 05Ah, 099h, 001h, 076h, 0FDh, 0D1h, 034h, 00Dh, 0C2h, 0BEh, 0CEh, 0B6h, 00Bh, 0B2h, 0B4h, 07Bh, 0A5h, 0C5h, 094h, 078h, 0C4h, 0F0h, 06Eh, 014h, 049h, 0ACh, 0CBh, 086h, 0E4h, 09Eh, 053h, 0CCh, 087h, 03Fh, 009h, 069h, 0BCh, 082h, 03Bh, 057h, 057h, 031h, 024h, 011h, 0CFh, 05Ch, 012h, 094h, 0F9h, 06Eh, 028h, 0E9h, 0D8h, 065h, 089h, 0A1h, 090h, 03Ch, 00Eh, 0F2h, 051h, 091h, 0CDh, 005h, 0A5h, 0FBh, 0CCh, 0E2h
    dw 11066, 61E6h, 51748, 60133, 58521, 55731, 32324, 15529, 45984, 45407, 45339, 13813, 385, 41752, 33948, 58323, 41694, 33739, 60263, 30124, 60359, 36277, 39353, 51839, 15604, 6474, 189, 55977, 28743
    db 04Fh, 02Ch, 0B2h, 0CDh, 032h, 0F5h, 02Bh, 077h, 004h, 0E4h, 0BDh, 0EBh, 016h, 05Ah, 0F1h, 074h, 0A1h, 07Ch, 085h, 078h, 091h, 0C7h, 077h, 095h, 014h, 046h, 013h, 033h, 09Eh, 0D1h, 004h, 030h, 012h, 03Dh, 062h, 006h, 01Bh, 0AAh, 028h, 06Dh, 06Eh, 0D5h, 057h, 016h, 094h, 0D4h, 03Fh, 03Bh, 06Eh, 0EEh, 0BDh, 026h, 04Ch, 00Bh, 04Fh, 01Dh, 0F6h, 0D4h, 0E6h, 061h, 096h, 0A0h, 0D7h, 00Fh, 022h, 021h, 084h, 07Bh, 0E4h, 0E1h, 0C7h, 0B9h, 0D6h, 08Bh, 068h, 03Eh, 037h, 090h, 08Ah, 03Dh, 0FCh, 05Eh, 035h, 082h, 08Ch, 09Ch, 0A8h, 01Dh, 000h, 0B8h, 0A4h, 0F3h, 03Eh, 010h, 041h, 0B0h, 03Bh, 0F8h, 015h, 06Ah, 08Eh, 041h, 0BDh, 0ADh, 051h, 049h, 091h, 03Fh, 0CCh, 01Ah, 01Ah, 060h, 04Bh, 018h, 08Eh, 02Eh, 014h, 0BBh, 01Bh, 013h, 0E7h, 09Eh, 0BCh, 0A1h, 09Bh, 02Ch, 02Fh, 09Bh, 0CAh, 0DBh, 0F3h, 0B0h, 0E4h, 072h, 084h, 04Dh, 0A6h, 0DAh, 090h, 01Dh, 0DFh, 0B4h, 04Fh, 0FAh, 059h, 0BAh, 02Fh, 013h, 08Dh, 004h, 067h, 0F7h, 06Bh, 0DDh, 0CBh, 0C5h, 0DAh, 0E7h, 0C4h, 074h, 078h, 090h, 00Ah, 01Bh, 076h
    times 293 db 0
    db 0, 9, 14, 21, 30, 36, 43, 49, 58, 64, 71, 77, 85, 93, 98, 106, 114, 121, 128, 133, 141, 149, 156, 162, 168, 175, 182, 191, 197, 205, 212, 219, 226, 232, 239, 245, 253, 4, 12, 19, 25, 31, 40, 45, 53, 59, 67, 75, 81, 88, 94, 103, 110, 115, 123, 129, 137, 144, 152, 158, 165, 172, 178, 187, 194, 200, 208, 214, 220, 228, 235, 241, 248, 255, 7, 15, 21, 28, 35, 42, 48, 56, 62, 69, 77, 85, 91, 97, 105, 111, 118, 125, 133, 140, 147, 155, 160, 167, 175, 181, 190, 195, 202, 209, 217, 224, 230, 238, 244, 251, 2, 11, 16, 24, 31, 38, 46, 52, 60, 65, 73, 80, 88, 94, 102, 109, 115, 122, 130, 136, 142, 151, 156, 165, 171, 177, 185, 193, 198, 206, 213, 219, 227, 234, 241, 248, 254, 5, 13, 21, 26, 34, 40, 47, 56, 61, 69, 76, 82, 91, 96, 103, 111, 117, 126, 131, 139, 147, 154, 161, 168, 175, 181, 189, 194, 202, 209, 217, 224, 231, 236, 244, 251, 3, 9, 17, 23, 30, 36, 45, 52, 58, 64, 72, 80, 85, 94, 100, 106, 115, 121, 127, 134, 143, 148, 155, 163, 169, 176, 183, 190, 199, 204, 213, 220, 225, 233, 239, 247, 254, 4, 13, 20, 27, 32, 41, 46, 55, 62, 67, 75, 83, 89, 96, 102, 111, 116, 124, 132, 138, 145, 152, 159, 167, 174, 181
    db 099h, 067h, 07Bh, 0CFh, 0C7h, 02Fh, 0E9h, 063h, 05Dh, 05Dh, 0CEh, 008h, 00Bh, 032h, 0D2h, 047h, 057h, 072h, 05Fh, 017h, 0D6h, 0A8h, 020h, 026h, 036h, 06Dh, 050h, 0F6h, 056h, 06Ah, 0A9h, 0C7h, 029h, 00Ch, 00Fh, 01Bh, 088h, 081h, 0EFh, 09Bh, 091h, 066h, 0E6h, 042h, 0F0h, 056h, 0AFh, 0D8h, 0E4h, 002h, 054h, 025h, 03Ch, 07Ch, 0F9h, 02Ch, 0F9h, 017h, 0E4h, 0CCh, 00Ch, 096h, 0CFh, 06Fh, 041h, 093h, 06Ch, 05Ch, 0C8h, 0CEh, 097h, 0A8h, 0E7h, 0B1h, 057h
    db 0BAh, 038h, 031h, 0ADh, 05Dh, 0CAh, 0EAh, 009h, 095h, 048h, 0EAh, 07Fh, 05Fh, 02Bh, 0FAh, 004h, 02Eh, 065h, 0A7h, 0F8h, 0FBh, 036h, 05Ch, 06Ah, 065h, 09Fh, 094h, 08Bh, 09Ah, 06Bh, 0DEh, 052h, 076h, 04Fh, 001h, 02Ah, 0F1h, 0FBh, 002h, 05Dh, 0D4h, 072h, 015h, 02Ch, 04Eh, 086h, 0ABh, 0D5h, 0CFh, 002h, 03Ah, 09Ch, 01Eh, 063h, 0A5h, 0CAh, 011h, 0EEh, 0DDh, 059h, 06Fh, 0F7h, 0B2h, 052h, 0D4h, 057h, 042h, 0C1h, 0C9h, 040h, 0FEh, 02Eh, 050h, 05Eh, 0A6h, 0FAh, 061h, 0C3h, 0E4h, 061h, 088h, 07Bh, 034h, 0C6h, 061h, 03Eh, 0EFh, 03Bh, 0FFh, 03Eh, 0BBh, 0D8h, 0B5h, 05Bh, 075h, 0BAh, 082h, 0E4h, 0A3h, 08Ch, 099h, 066h, 0A6h, 098h, 0B6h, 0C9h, 0D1h, 040h, 045h, 093h, 0CEh, 029h, 0F7h, 094h, 0EDh, 076h, 0F7h, 079h, 0A7h, 025h, 0B9h, 0C0h, 016h, 0A8h, 0AAh, 082h, 097h, 09Fh, 0D3h, 012h, 0EBh, 08Dh, 04Fh, 0F7h, 071h, 057h, 0EAh, 004h, 042h, 04Fh, 0B7h, 07Dh, 001h, 0CDh, 04Eh, 07Eh, 04Eh, 042h, 090h, 0FBh, 019h, 018h, 0F7h, 08Eh, 0E2h, 07Ah, 0C8h, 087h
    db ' erlnnor', 0E6h, 'a', 'jfgahuajnl rgmjdcarc', 0
    dw 42323, 30254, 59079, 45186, 46867, 34435, 47819, 11657, 37008, 37431, 56363, 8879, 18468, 14273, 22629, 27501, 23449, 44470, 52067, 58239, 30742, 53005, 50618, 17557, 20277, 35799, 8728, 12522, 37083, 61E6h, 5033, 28037, 65321, 61413, 28529, 3919, 18630, 24858
    db 0, 7, 14, 21, 30, 36, 42, 49, 58, 63, 70, 79, 86, 93, 100, 106, 114, 119, 126, 135, 140, 149, 155, 163, 168, 176, 184, 189, 196, 203, 210, 219, 226, 231, 239, 246, 252, 5, 11, 18, 26, 33, 39, 46, 53, 61
    db 00Bh, 062h, 0A1h, 02Ch, 076h, 02Fh, 0E6h, 04Eh, 082h, 06Dh, 05Ch, 088h, 021h, 0AFh, 0FAh, 049h, 0ACh, 07Ah, 08Ah, 0C9h, 0A0h, 0D8h, 043h, 019h, 07Fh, 086h, 01Fh, 07Dh, 0E0h, 0D4h, 0FAh, 000h, 061h, 043h, 06Ch, 067h, 074h, 01Ah, 002h, 01Fh, 0B1h, 01Fh, 0F4h, 000h, 0F7h, 005h, 0B7h, 08Ch, 097h, 090h, 01Eh, 0F4h, 0FFh, 0B2h, 0E6h, 061h, 0A5h, 0D5h, 056h, 04Fh, 011h, 0CCh, 0D9h, 0C8h, 0DDh, 08Dh, 05Fh, 096h, 012h, 072h, 03Dh, 08Dh, 055h, 0C4h, 0AAh, 0B8h, 0CDh, 0FEh, 038h, 003h, 07Ah, 0E8h, 034h, 061h, 066h, 0A0h
    db 035h, 035h, 0EFh, 0B0h, 00Ah, 010h, 0BCh, 04Dh, 045h, 08Bh, 0E6h, 061h, 01Dh, 03Eh, 0E2h, 0E7h, 041h, 075h, 0A1h, 0F8h, 09Fh, 0E5h, 0F9h, 04Fh, 029h, 0C7h, 0EAh, 0B5h, 005h, 04Bh, 08Fh, 053h, 045h, 074h, 0D9h, 015h, 09Bh, 0EFh, 03Ah, 06Ah, 021h, 015h, 0CDh, 037h, 0DBh, 066h, 075h, 0BEh, 03Ch, 09Bh, 07Fh, 04Ch, 049h, 05Bh, 068h, 006h, 007h, 01Bh, 0EFh, 07Ch, 0F4h, 028h
    db 2, 9, 16, 21, 29, 37, 44, 49, 58, 63, 72, 78, 85, 91, 100, 105, 112, 119, 127, 134, 140, 148, 155, 162, 170, 176, 184, 189, 197, 204, 211, 219, 226, 232, 238, 247, 253, 5, 12, 17, 25, 33, 40, 47, 54, 61, 67, 75, 82, 89, 96, 101, 109, 117, 122, 130, 137, 144, 150, 158, 165, 171, 179, 187, 193, 199, 208, 213, 222, 228, 234, 242
    db 0, 8, 16, 21, 28, 37, 43, 50, 58, 65, 72, 78, 86, 91, 100, 106, 114, 119, 128, 133, 141, 147, 154, 163, 169, 177, 183, 191, 197, 205, 210, 219, 225, 233, 240, 247, 253, 5, 12, 18, 24, 32, 40, 45, 54, 60, 68, 75, 81, 89, 95, 101, 110, 115, 122, 130, 136, 143, 151, 158, 165, 171, 180, 185, 194, 201, 207, 214, 222, 227, 236, 242, 248, 0, 8, 15, 20, 29, 36, 41, 49, 56, 63, 70, 78, 84, 92, 97, 105, 113, 118, 127, 134, 141, 146, 153, 161, 168, 175, 181, 190, 196, 202, 211, 216, 223, 230, 238, 245, 253, 3, 11, 16, 24, 32, 37, 46
    times 229 db 0
    times 234 db 0
    db 2, 7, 14, 21, 30, 37, 43, 51, 58, 64, 72, 78, 84, 93, 99, 106, 114, 121, 128, 133, 142, 149, 155, 163, 168, 176, 183, 190, 197, 203, 212, 219, 226, 233, 239, 246, 253, 3, 12, 19, 26, 32, 39, 46, 52, 60, 68, 75, 81, 89, 96, 102, 108, 116, 122, 129, 138, 145, 152, 158, 166, 172, 179, 187, 193, 199, 208, 214, 220, 229, 236, 243, 248, 1, 6, 13, 21, 28, 36, 41, 50, 57, 63, 71, 76, 85, 92, 97, 106, 113, 120, 126, 132, 139, 148, 154, 162, 167, 175, 182, 188, 197, 203, 209, 218, 224, 231, 238, 245, 252, 4, 9, 18, 23, 30, 38, 46, 52, 60, 66, 72, 79, 87, 95, 102, 108, 115, 121, 129, 135, 144, 149, 158, 165, 170, 178, 184, 191, 200, 205, 213, 221, 227, 235, 241, 248, 255, 5, 12, 20, 27, 33, 42, 48, 56, 63, 69, 76, 82, 91, 96, 104, 111, 119, 125, 131, 138, 147, 152, 159, 168, 173, 181, 189, 196, 203, 208, 216, 223, 231, 238, 244, 251, 1
    dw 39067, 62355, 23746, 34809, 1576, 42E6h, 11657, 595, 57979, 7251, 21448, 20048, 18961, 26114, 7910, 42412, 48526, 35320, 63989, 6973, 54270, 41177
    db 0F8h, 0A5h, 08Dh, 0CCh, 00Ch, 00Fh, 0ACh, 043h, 048h, 019h, 03Ah, 0ADh, 074h, 05Ch, 07Ah, 0D9h, 0B9h, 043h, 0C0h, 0A7h, 07Dh, 0F5h, 09Eh, 06Bh, 0C6h, 0B3h, 0D6h, 030h, 05Eh, 091h, 038h, 01Bh, 05Ah, 099h, 01Fh, 0DCh, 0BEh, 0F3h, 020h, 0EFh, 00Dh, 011h, 084h, 063h, 0DFh, 081h, 0CCh, 055h, 01Ch, 09Eh, 077h, 095h, 014h, 0A4h, 0C3h, 0C8h, 008h, 01Bh, 0B3h, 026h, 04Fh, 0FCh, 059h, 047h, 096h, 0A3h, 04Ch, 0E4h, 061h, 0A4h, 0B1h, 060h, 0C3h, 0EFh, 0CDh, 0A2h, 034h, 08Ch, 0E2h, 092h, 0FBh, 0FAh, 088h, 040h, 0A5h, 043h, 00Fh, 0ADh, 035h, 027h, 046h, 00Ah, 053h, 025h, 06Bh, 066h, 05Dh, 0E9h, 0A9h, 0B3h, 0F4h, 05Bh, 04Eh, 04Fh, 059h, 016h, 063h, 056h, 02Ch, 038h, 0FBh, 057h, 0D3h, 0A3h, 060h, 01Eh, 0ACh, 078h, 081h, 0FEh, 0BCh, 004h, 0BFh, 095h, 011h, 069h, 085h, 0ADh, 03Fh, 04Ah, 02Ch, 0CEh, 0AAh, 0AAh, 0B9h, 02Eh, 023h, 07Ch, 028h, 082h, 0D7h
    dw 10674, 31848, 61E4h, 30230, 61577
    db 001h, 0EFh, 02Dh, 01Eh, 059h, 064h, 0A4h, 0B4h, 0E4h, 006h, 053h, 095h, 023h, 0F4h, 054h, 0E4h, 0CCh, 0D7h, 080h, 0D2h, 03Fh, 06Ah, 0A6h, 0EBh, 02Eh, 08Ch, 0D4h, 0ECh, 00Eh, 0F2h, 0E4h, 061h, 03Eh, 0CBh, 0B0h, 098h, 043h, 00Ah, 06Fh, 005h, 029h, 04Bh, 0A2h, 049h, 018h
    dw 25518, 5765, 4994, 20949, 52398, 61135, 11053, 63535, 24393, 29643, 50594, 53747, 47983, 48981, 32884, 32055, 2064, 43129, 49775, 5385, 48560, 48407, 23686, 3285, 28533, 34272, 7944, 63912, 57646, 4032, 6665, 7360, 4741, 57679, 41521, 47460, 42E6h
    dw 41478, 38594, 57439, 18217, 26380, 54123, 64242, 37254, 57976, 2654, 52008, 11767, 35179, 41739, 50386, 41475, 22708, 7433, 52216, 22565, 48570, 38232, 63487, 23641, 25564, 10669, 38267, 51543, 49106, 48180, 64034, 38886, 44972, 65214, 61E6h, 26052, 30950, 51531
    db 0EFh, 008h, 09Fh, 0D8h, 0E6h, 061h, 0B6h, 018h, 0B0h, 09Bh, 01Eh, 08Ch, 0D2h, 025h, 009h, 078h, 03Eh, 0D1h, 052h, 0B4h, 0CFh, 02Ch, 0ACh, 04Eh, 032h, 026h, 0B3h, 032h, 02Bh, 07Ah, 00Fh, 00Ch, 0DAh, 0A6h, 03Ah, 09Bh, 04Eh, 02Ah, 01Fh, 0A3h, 025h, 05Fh, 04Ch, 02Bh, 0D5h, 069h, 0A2h, 0E2h, 07Fh, 05Eh, 0EAh, 0BEh, 007h, 0CCh, 038h, 05Fh, 0AFh, 017h, 0CAh, 0DAh, 014h, 076h, 03Bh, 010h, 084h, 02Ch, 09Ah, 03Dh, 09Fh, 0E7h, 083h, 089h, 015h, 033h, 02Eh, 028h, 0EDh, 0A0h, 0BBh, 0DDh, 0ADh, 0F8h, 0E2h, 0ADh, 040h, 0A3h, 067h, 0BEh, 051h, 00Dh, 06Eh, 08Eh, 0FFh, 0E0h, 023h, 066h, 097h, 0B2h, 06Ah, 034h, 0F8h, 01Ah, 078h, 02Bh, 007h, 087h, 095h, 09Dh, 0DCh, 098h, 08Bh, 092h, 059h, 0EEh, 0B3h, 041h, 02Eh, 0FEh
    times 49 db 0
    db 'esfvlrultf', 0E6h, 'a', 'bhffbeusmjjnomkfirbgmg', 0
    db 'uwuhfprmceaiaifb', 0E4h, 'a', ' inre', 0
    times 260 db 0
    db 0A6h, 0E6h, 0F8h, 081h, 064h, 0F7h, 092h, 029h, 0DCh, 04Dh, 072h, 066h, 036h, 0DDh, 046h, 066h, 085h, 0A2h, 07Ch, 053h, 0DFh, 060h, 03Bh, 02Fh, 03Ah, 00Bh, 0CCh, 0FCh, 06Ah, 05Eh, 0ADh, 061h, 0E0h, 0B0h, 015h, 04Ah, 059h, 0E6h, 042h, 00Eh, 0A6h, 0ADh, 05Fh, 026h, 0A5h, 097h, 0D4h, 0F7h, 098h, 05Bh, 056h, 06Fh, 08Dh, 033h, 0D6h, 050h, 03Ch, 08Fh, 0F0h, 0E3h, 014h, 03Bh, 0E9h, 036h, 03Ch, 083h, 07Bh, 063h, 049h, 0FDh, 0D8h, 0BBh, 009h, 016h, 020h, 05Eh, 008h, 09Eh, 088h, 00Eh, 0BCh, 063h, 05Eh, 09Bh, 0C4h, 0AEh, 0D9h, 00Bh, 05Bh, 0DDh, 0A0h, 0ECh, 0C3h, 067h, 069h, 052h, 0FFh, 072h, 07Bh, 0EDh, 0A9h, 09Eh, 0A2h, 09Eh, 01Bh, 087h, 08Dh, 09Eh, 0D2h, 0CEh, 05Dh, 019h, 0A2h, 040h, 0C2h, 09Fh, 04Ah, 046h, 0A5h
    dw 45175, 61794, 18254, 39775, 31102, 59548, 6652, 65058, 27300, 39769, 35409, 27592, 19407, 21894, 20950, 24965, 1811, 21219, 31538, 17894, 16859, 25539, 14187, 4412, 12223, 65316, 37732, 65305, 37831, 10207, 49111, 24432, 63572, 61409, 45353, 46138, 61E4h, 61933
    times 163 db 0
    db 'sp dvs', 0E6h, 'a', 'hpd fcooosggguje', 0
    db 099h, 067h, 0D0h, 017h, 012h, 000h, 026h, 0AFh, 030h, 082h, 01Ah, 0A9h, 07Ah, 083h, 001h, 036h, 0D7h, 054h, 089h, 07Fh, 092h, 03Eh, 0AEh, 0C6h, 054h, 052h, 065h, 022h, 01Dh, 0A7h, 04Dh, 0B8h, 0C0h, 04Ch, 0EFh, 0A4h, 0DEh, 0B1h, 03Ah, 015h, 0BDh, 0DFh, 036h, 051h, 0F6h, 083h, 0E1h, 020h, 050h, 0FAh, 0F0h, 005h, 0DAh, 06Ah, 085h, 072h, 08Eh, 03Ch, 0BDh, 018h, 0EAh, 0DAh, 0D0h, 050h, 058h, 054h, 0B2h, 0BFh, 0DBh, 080h, 036h, 020h, 01Dh, 0EEh, 0DBh, 03Fh, 0A2h, 0D3h, 0C6h, 076h, 002h, 06Ch, 030h, 0E0h, 0C9h, 02Dh, 06Dh, 063h, 086h, 034h, 098h, 08Eh, 09Ah, 06Ah, 05Fh, 032h, 02Dh, 0E2h, 09Bh, 042h, 019h, 050h, 04Ah, 0F8h, 074h, 0A7h, 090h, 094h, 0D4h, 064h, 0EFh, 0C5h, 008h, 0C8h, 00Ah, 034h, 03Ch, 091h, 04Ah, 025h, 024h, 06Eh, 0CBh, 008h, 045h, 063h, 02Dh, 04Fh, 007h, 04Ch, 035h, 047h, 0A7h, 025h, 067h, 065h, 0B4h, 03Bh, 080h, 044h, 047h, 036h, 007h, 0C3h, 0BFh, 029h, 0F8h, 08Bh, 0F4h, 004h, 01Ch, 0C8h, 092h, 02Fh, 081h, 09Fh, 022h, 03Eh, 0A5h, 0DAh, 07Eh, 064h, 020h, 0E8h, 0E6h, 042h, 029h, 081h, 088h, 0DAh, 0C5h, 0CDh, 028h, 0C5h, 08Fh, 05Fh
    db 'tswegvltw', 0E6h, 'B', 'vh', 0
    db 1, 9, 16, 22, 30, 35, 44, 51, 56, 65, 72, 78, 84, 93, 99, 105, 113, 120, 126, 133, 142, 147, 154, 162, 169, 176, 184, 191, 198, 204, 212, 218, 224, 232, 239, 246, 252, 3, 11, 19, 25, 31, 40, 45, 53, 61, 68, 74, 81, 87, 95, 101, 108, 116, 124, 129
    db 1, 9, 15, 23, 30, 36, 43, 50, 57, 63, 72, 79, 86, 91, 99, 106, 112, 120, 126, 134, 141, 148, 156, 162, 168, 176, 182, 191, 197, 205, 210, 219, 224, 231, 239, 245, 254, 5, 12, 18, 25, 31, 40, 47, 53, 60, 68, 74, 81, 87, 94, 103, 110, 115, 124, 131, 137, 144, 152, 159, 164, 173, 178, 185, 194, 199, 206, 215, 221, 229, 236, 243, 250, 0, 8, 13, 21, 28, 34, 42, 50, 56, 63, 70, 76, 85, 90, 98, 105, 112, 120, 126
    times 52 db 0
    db 2, 9, 16, 23, 30, 37, 43, 50, 57, 63, 70, 78, 84, 91, 98, 105, 114, 120, 126, 135, 142, 148, 154, 161, 168, 175, 182, 189, 197, 205, 211, 219, 224, 231, 240, 245, 253, 5, 12, 17, 26, 33, 39, 45, 52, 61, 66, 74, 82, 88, 94, 103, 110, 117, 123, 130, 136, 145, 150, 158, 166, 173, 179, 187, 192, 201, 206, 215, 220, 228, 234, 243, 250, 1, 6, 14, 20, 29, 34, 42, 50, 57, 62, 71, 78, 85, 90, 97, 104, 111
    db 1, 7, 14, 22, 29, 36, 43, 51, 56, 64, 71, 77, 86, 93, 100, 106, 113, 121, 126, 134, 141, 147, 154, 163, 168, 177, 182, 189, 197, 204, 212, 219, 225, 231, 238, 247, 253, 4, 12, 17, 24, 31, 38, 46, 52, 60, 68, 73, 81, 87, 94, 102, 108, 115, 124, 131, 138, 143, 150, 158, 166, 172, 180, 186, 192, 199, 206, 215, 222, 228, 236, 241, 249, 1, 8, 15, 21, 28, 34, 43, 49, 57, 64, 71, 76, 83, 90, 98, 104, 112, 120, 125, 132, 141, 146, 153, 162, 168, 175
    times 277 db 0
    times 151 db 0
    db ' auckpogp', 0E4h, 'a', 'u', 0
    db 2, 8, 16, 22, 29, 37, 44, 50, 58, 65, 72, 78, 85, 93, 98, 105, 114, 119, 127, 134, 140, 149, 154, 163, 168, 177, 184, 189, 198, 204, 212, 219, 226, 232, 239, 245, 253, 3, 10, 18, 26, 33, 38, 45, 54, 59, 67, 75, 82, 89, 95, 101, 108, 115, 123, 130, 137, 144, 152, 158, 165, 173, 180, 187, 192, 200, 206, 215, 221, 227, 235, 243, 250, 255, 8, 14, 21, 29, 34, 43, 48, 55, 63, 71, 77, 83, 92, 99, 105, 113, 119, 127, 134, 141, 147, 153, 161, 168, 176, 183, 190, 196, 202, 210, 218, 225, 232, 238, 246, 252, 3, 11, 16, 24, 32, 38, 45, 53, 59, 67, 73, 80, 88, 95, 100, 107, 114, 123, 130, 137, 142, 151, 158, 164, 171, 178, 186, 192, 200, 206, 213, 220, 226, 233, 241, 249, 0, 5, 12, 21, 27, 34, 41, 48, 55, 61, 70, 76, 84, 89, 96, 104, 111, 117, 124, 132, 138, 145, 153, 161, 168, 175, 180, 188, 194, 203, 210, 216, 222, 231, 238, 244, 250, 1, 8, 15, 23, 31, 36, 45, 50, 59, 66, 72, 79, 87, 92, 101, 108, 114, 122, 127, 135, 142, 149, 157, 163, 171, 177, 185, 192, 197, 204, 212, 220, 227, 234, 239, 248, 254, 6, 12, 20, 25, 33, 39, 46, 54, 62, 68, 76, 81, 90, 97, 102
    db 1, 7, 14, 23, 28, 37, 44, 50, 57, 63, 70, 77, 84, 93, 99, 106, 114, 120, 127, 133, 141, 149, 154, 161, 169, 176, 182, 191, 198, 204, 211, 219, 225, 233, 240, 246, 254, 4, 12, 17, 26, 33, 39, 46, 52, 60, 68, 75, 82, 87, 94, 101, 109, 116, 122, 130, 136, 145, 151, 158, 166, 173, 180, 185, 194, 201, 208, 214, 222, 227, 234, 241, 249, 0, 7, 13, 20, 28, 34, 42, 50, 57, 63, 71, 77, 83, 90, 97, 106, 111, 119, 127, 134, 141, 148, 153, 160, 169, 176, 182, 189, 197, 204, 210, 218, 225, 230, 238, 245, 252, 2, 11, 17, 23, 30, 37, 46, 52, 60, 67, 74, 81, 88, 93, 100, 109, 114, 121, 130, 136, 144, 150, 158, 164, 170, 178, 185, 193, 198, 206, 213, 221, 226, 233, 242, 248, 255, 7, 12, 21, 27, 34, 40, 49, 56, 62, 70, 77, 82, 89, 98, 104, 110, 119, 124, 132, 139, 147, 153, 159, 167, 173, 182, 189, 194, 203, 209
    dw 56849, 1085, 1455, 38004, 58754, 37817, 61E6h, 40893, 22704, 8887, 45283, 58024, 41208, 14841, 39842, 58900, 46386, 32167, 24208, 11885, 42542, 38329
    db 'jvr', 0E6h, 'B', 'owjvid ', 0
    db 'fkkrifmtllkabvfhnwn', 0E6h, 'B', 'ebckgw', 0
    db 2, 9, 14, 22, 29, 37, 42, 51, 58, 63, 71, 78, 85, 92, 99, 106, 113, 120, 126, 134, 140, 148, 154, 161, 170, 175, 184, 190, 197, 203, 212, 219, 225, 232, 238, 245, 253, 4, 10, 18, 26, 33, 38, 47, 52, 59, 68, 74, 81, 87, 95, 101, 109, 115, 123, 131, 138, 145, 150, 158, 165, 173, 178, 186, 192, 200, 208, 214, 221, 227, 235, 243, 248, 0, 8, 13, 20, 29, 34, 41, 49, 56, 62, 70, 76, 84, 92, 99, 106, 111, 118, 126, 134, 140, 146, 154, 161, 167, 175, 181, 188, 195, 204, 210, 218, 223, 231, 237, 245, 253, 2, 9, 16, 25, 32, 38, 46, 51, 59, 67, 72, 80, 87, 95, 101, 109, 114, 122, 130, 137, 142, 150, 157, 164, 172, 178, 186, 192, 199, 206, 213, 220, 228, 233, 241, 248, 255, 7, 13, 21, 26, 35, 41, 48, 55, 61, 70, 76, 82, 89, 96, 104, 111, 119, 126, 131, 138, 146, 154, 161, 168, 174, 182, 188, 196, 201, 209, 216, 222, 229, 237, 243, 250, 3, 10, 17, 22, 31, 37, 45, 51, 57
    times 91 db 0
    db 'ejmjndvjchhfthrkrwddbdwu', 0E6h, 'B', 'kvmo', 0
    db 2, 9, 16, 22, 29, 37, 42, 50, 58, 63, 70, 77, 85, 91, 99, 105, 114, 121, 127, 134, 141, 149, 154, 163, 170, 175, 184, 191, 196, 204, 211, 217, 226, 233, 240, 246, 253, 3, 11, 17, 26, 33, 40, 47, 53, 61, 68, 74, 81, 89, 96, 102, 109, 117, 124, 130, 137, 145, 151, 159, 165, 172, 179, 185, 194, 200, 207, 214, 220, 227, 235, 241, 248, 0, 7, 13, 20, 29, 36, 42, 48, 56, 63, 70, 77, 83, 90, 97, 106, 112, 119, 125, 132, 141, 146, 153, 162, 169, 176, 183, 190, 195, 202, 210, 216, 224, 231, 239, 245, 252, 3, 10, 16, 25, 32, 39, 44, 52, 59, 66, 73, 81, 88, 95, 101, 107, 114, 123, 128, 137, 142, 151, 158, 164, 172, 179, 185, 192, 199, 205, 212, 220, 227, 233, 241, 249, 0, 7, 12, 20, 27, 33, 42, 49, 55, 61, 70, 76, 82, 90, 97, 103, 111, 117, 125, 131, 138, 147, 154, 161, 167, 174, 181, 189, 195, 202, 210, 215
    times 82 db 0
    db ' ubcdbucuwnwrpwt vebcfa mn', 0E4h, 'a', 'tstaeeksfotnr', 0
    db 0A6h, 0F8h, 06Dh, 02Ah, 080h, 015h, 081h, 00Eh, 0CEh, 0FDh, 0EDh, 0BDh, 06Fh, 00Ah, 0B4h, 06Ch, 077h, 00Ah, 00Fh, 044h, 003h, 046h, 0E6h, 051h, 0E4h, 079h, 0F8h, 0E9h, 0ADh, 0A4h, 084h, 0F3h, 080h, 017h, 0CEh, 0D8h, 069h, 068h, 054h, 09Eh, 065h, 09Ah, 034h, 0E4h, 061h, 0B6h, 04Ch, 027h, 0D3h, 08Ch, 0BAh, 043h, 03Ch, 0B4h, 0D9h, 035h, 002h, 074h, 0F8h, 09Fh, 070h, 03Fh, 026h, 0AFh, 0A7h, 06Dh, 0A4h, 0B8h, 0A6h, 093h, 049h, 098h, 038h, 03Ch, 0D1h, 08Dh, 0BDh, 047h, 05Ch, 04Dh, 043h, 001h, 0B7h, 0FEh, 0F9h, 0FDh, 01Dh, 000h, 073h, 0D8h, 082h, 07Fh, 070h, 0EBh, 0CBh, 003h, 032h, 0D7h, 0A7h, 017h, 073h, 0B9h, 0DFh, 0FAh, 032h, 0B5h, 0FCh, 05Bh, 094h, 037h, 038h, 0F4h, 07Ah
    dw 42E6h, 25433, 34633, 55218
    times 77 db 0
    dw 23197, 3582, 46580, 34916, 32828, 47756, 7423, 5559, 59718, 64071, 35983, 41208, 64174, 43068, 18230, 12885, 46059, 22337, 61E6h, 56831, 41534, 28047, 56823, 3422, 56943, 12859, 65491, 37828, 37583, 18820, 62711, 60048, 50894, 56338, 43224, 27917
    times 160 db 0
    db 2, 7, 14, 21, 30, 36, 42, 50, 56, 64, 72, 79, 85, 93, 98, 106, 112, 120, 128, 134, 142, 148, 155, 163, 168, 175, 182, 190, 196, 204, 210, 218, 224, 232, 239, 246, 254, 3, 10, 19, 25, 31, 39, 45, 54, 61, 68, 74, 81, 88, 94, 101, 109, 116, 124, 129, 138, 144, 152, 157, 166, 173, 180, 185, 194
    db 2, 8, 14, 22, 29, 37, 43, 50, 56, 65, 72, 79, 85, 93, 98, 106, 112, 119, 127, 135, 142, 148, 154, 163, 168, 176, 184, 190, 198, 205, 211, 219, 226, 231, 239, 247, 254, 5, 10, 18, 24, 32, 39, 47, 52, 61, 68, 75, 80, 88, 95, 101, 110, 116, 122, 130, 137, 143, 151, 157, 165, 173, 178, 186, 194, 199, 207, 215, 222, 229, 235, 242, 250, 1, 6, 13, 22, 27, 34, 43, 49, 57, 63, 71, 76, 85, 90, 97, 105, 111, 120, 127, 134, 139, 146, 154, 160, 168, 174, 182, 189, 197, 204, 210, 218, 224, 231, 238, 245, 251, 3, 11, 17, 25, 30, 37, 46, 53, 58, 66, 73, 81, 87, 94, 100, 108, 114, 122, 128, 135, 143, 150, 158, 165, 170, 178, 186, 192, 198, 205, 214, 220, 227, 233, 240, 248, 254, 7, 13, 20, 26, 35, 42, 48, 55, 61, 70, 75, 84, 89, 98, 103, 112, 118, 124, 131, 138, 147, 152, 159, 167, 173, 182, 187, 195, 202, 209, 217, 224, 230, 237, 245, 252, 1, 10, 16, 23, 30, 37, 45, 50, 59, 65, 73, 78, 87, 93, 101, 108, 113, 121, 128, 134, 142, 148, 157, 162, 169, 176, 184, 191, 199, 205, 212, 219, 226, 233, 239, 246, 253, 5, 11, 18, 25, 32, 41, 46, 54, 61, 68, 75, 82, 90, 96, 104, 109, 118, 125, 132, 139, 144, 151
    dw 2232, 16986, 48689, 42572, 14237, 48357, 56918, 35166, 26520, 45994, 52432, 10052, 54403, 42E6h, 59776, 169, 58573, 64034, 21008, 11146, 31498, 31364, 11100, 43734, 21824, 64549, 58677, 8316
    db '', 0E4h, 'a', 'kjwjgflfkarvtfreljhbwkutpcpwlnlpg ask', 0
    dw 61E6h, 1629, 25825, 17379, 34657, 57548, 3957, 16095, 61440, 51371
    times 251 db 0
    times 299 db 0
    dw 63485, 44517, 43611, 59295, 29865, 63794, 26291, 38866, 64531, 2974, 7318, 31664, 19513, 60330, 13860, 6925, 61E6h, 27788, 21582, 47690, 22613, 37991, 11665, 12623, 619, 11766, 31726, 62335, 51952, 50773, 46094, 21940, 60265, 28953, 10441, 39036, 4259, 24729, 49002
    db 0B6h, 090h, 055h, 09Bh, 058h, 007h, 092h, 014h, 0EFh, 09Dh, 033h, 037h, 0BAh, 0ACh, 010h, 02Eh, 0F7h, 08Ah, 08Eh, 04Ch, 09Dh, 054h, 0F8h, 075h, 074h, 05Eh, 019h, 04Dh, 023h, 04Dh, 08Ah, 0B4h, 0D8h, 03Ch, 07Ah, 082h, 0F5h, 01Dh, 05Dh, 083h, 014h, 0C4h, 004h, 085h, 016h, 030h, 002h, 07Ah, 01Bh, 019h, 007h, 09Ah, 048h, 04Dh, 0B9h, 07Dh, 0A3h, 016h, 0E4h, 061h, 0A5h, 062h, 012h, 004h, 0E8h, 0FFh, 0FBh, 039h, 04Fh, 0A6h, 084h, 0DEh, 084h, 0FDh, 00Eh, 034h, 096h, 014h, 0E4h, 079h, 0A6h, 03Ah, 0B2h, 0D7h, 0DFh, 087h, 066h, 069h, 04Ch, 07Fh, 062h, 0BEh, 09Eh, 00Bh, 0B6h, 06Ah, 0C0h, 075h, 09Ah, 017h, 011h, 01Ah, 045h, 0ADh, 0CBh, 0B1h, 080h, 022h, 069h, 0ADh, 05Eh, 094h, 0BDh, 07Eh, 091h, 013h, 018h, 0FEh, 04Ah, 029h, 01Ah, 06Fh, 0A9h, 0E9h, 056h, 0B7h, 0D3h, 0A9h, 03Eh, 0A6h, 001h, 04Ch, 0D9h, 021h, 031h, 0B2h, 061h, 0DCh, 0FCh, 015h, 04Ah, 05Ah, 05Ah, 010h, 034h, 058h, 04Fh, 06Fh, 02Dh, 0C3h, 001h, 0D1h, 0FBh, 003h, 048h, 06Dh, 0BAh, 002h, 058h, 0BAh, 0C8h, 022h, 05Bh, 00Bh, 0EEh, 0A7h, 028h, 032h, 07Dh, 0DBh, 04Eh, 0F0h, 039h, 0B5h, 0C9h, 085h, 026h, 05Ch, 0CAh, 0CEh, 02Ch, 002h, 05Ah, 0E2h, 067h, 0B9h, 051h, 041h, 026h, 0AEh, 0FFh, 0A8h, 0C2h, 081h, 0DBh
    db 1, 7, 14, 21, 28, 37, 43, 50, 58, 63, 70, 77, 85, 91, 100, 105, 113, 119, 128, 135, 142, 148, 155, 163, 169, 176, 183, 190, 198, 203, 210, 219, 225, 232, 238, 246, 253, 3, 10, 17, 26, 33, 39
    db 2, 8, 14, 23, 30, 37, 44, 49, 58, 65, 71, 79, 86, 91, 98, 107, 114, 121, 127, 135, 141, 149, 155, 161, 170, 177, 184, 191, 198, 204, 210, 217, 224, 233, 238, 246, 253, 4, 11, 19, 24, 32, 38, 46, 53, 60, 67, 75, 82, 88, 96, 103, 110, 117, 123, 129, 136, 143, 151, 158, 164, 172, 179, 186, 193, 199, 207, 214, 220, 227, 234, 242, 250, 255, 6, 13, 22, 28, 34, 43, 48, 56, 62, 71, 76, 84, 92, 98, 106, 111, 120, 126, 132, 140, 147, 153, 161, 169, 174, 181, 189, 196, 202, 211, 217, 224, 230, 238, 245, 252, 4, 9, 16
    dw 55123, 64495, 33134, 2955, 34331, 63922, 13053, 17582, 15354, 16207, 3363, 18519, 10394, 12554, 19705, 42E6h, 10636, 12617, 23225, 24608, 36469, 60921, 35617, 41055
    db 'figkwvtawdiguok', 0E4h, 'a', 'tu', 0
    times 167 db 0
    dw 61943, 57296, 61E4h, 48002, 7975, 44732, 44444, 33811, 33157, 41096, 30405, 23947
    times 191 db 0
    times 192 db 0
    db 02Dh, 079h, 0F2h, 0A7h, 0F7h, 09Ch, 03Dh, 073h, 082h, 0E6h, 042h, 00Fh, 0E8h, 02Bh, 03Ah, 0D8h, 0FEh, 0EAh, 0DBh, 0CAh, 033h, 021h, 0F7h, 095h, 04Fh, 076h, 006h, 008h, 080h, 025h, 013h, 0A1h, 052h, 0F3h, 027h, 012h, 027h, 09Dh, 012h, 066h
    db 028h, 0C5h, 0E8h, 0D3h, 0CCh, 059h, 012h, 0EBh, 0E7h, 02Bh, 056h, 0CAh, 07Dh, 02Fh, 086h, 040h, 0C8h, 025h, 0FBh, 01Bh, 0E8h, 040h, 044h, 03Bh, 0EBh, 0CEh, 08Dh, 0B4h, 09Eh, 056h, 0D1h, 001h, 02Ah, 046h, 08Eh, 0A2h, 05Dh, 040h, 0D7h, 099h, 098h, 086h, 003h, 072h, 0F7h, 0C2h, 003h, 0E6h, 042h, 03Eh, 0A8h, 089h, 0CEh, 0D6h, 0CBh, 07Eh, 07Ch, 059h, 057h, 0FCh, 011h, 068h, 0F0h, 0E7h, 002h, 012h, 038h, 05Ah, 009h, 0B2h, 0C5h, 0BBh, 0A4h, 0D2h, 068h, 029h, 0A7h, 0A3h, 074h, 03Ah, 0BCh, 0F8h, 011h, 040h, 0A1h, 059h, 0BCh, 0B1h, 043h, 04Ah, 0F1h, 09Ch, 068h, 06Ah, 0ECh, 0C2h, 003h, 0D9h, 032h, 08Bh, 027h, 0D1h, 02Fh, 062h, 081h, 037h, 0EBh, 080h, 070h, 08Dh, 026h, 0E7h, 091h, 0C9h, 0C3h, 068h, 067h, 0BEh, 043h, 0E1h, 03Eh, 0C6h, 08Fh, 096h, 0E4h, 022h, 015h, 0D0h, 07Eh, 030h, 02Fh, 0CFh, 09Ah, 058h, 034h, 0F2h, 013h, 0CBh, 018h, 09Dh, 07Fh, 095h, 0F0h, 08Dh, 0B4h, 08Dh, 078h, 086h, 090h, 057h, 077h, 063h, 045h, 026h, 04Eh, 024h, 003h, 063h, 0E4h, 00Fh, 03Dh, 09Fh, 022h, 029h, 04Eh, 07Eh, 0C0h, 07Ch, 004h, 023h, 0AEh, 0A5h, 0BDh, 014h, 049h
    db 018h, 0DDh, 09Eh, 062h, 029h, 088h, 0B3h, 00Dh, 0F5h, 086h, 048h, 0E1h, 0B9h, 06Dh, 0FBh, 079h, 03Eh, 0FBh, 067h, 0EEh, 013h, 0A0h, 0DEh, 09Dh, 031h, 040h, 008h, 006h, 01Fh, 0B3h, 0DEh, 06Eh, 08Bh, 0BAh, 000h, 07Ah, 07Dh, 08Ah, 06Ch, 0BFh, 072h, 0D8h, 033h, 0C1h, 03Eh, 09Ah, 035h, 039h, 039h, 043h, 0F9h, 02Ah, 01Eh, 0C7h, 039h, 0B8h, 036h, 0C6h, 02Ah, 0B8h, 020h, 0ECh, 0F4h, 095h, 0F2h, 011h, 093h, 04Dh, 073h, 067h, 02Dh, 037h, 024h, 06Ah, 0A0h, 0AAh, 028h, 027h, 076h, 009h, 0EBh, 004h, 014h, 0ADh, 035h, 050h, 0D8h, 02Dh, 0B8h, 022h, 05Fh, 01Fh, 013h, 018h, 09Ch, 09Ch, 0ABh, 0F8h, 0B5h, 093h, 0B6h, 010h, 0E2h, 0EEh, 0E5h, 05Dh, 0EBh, 045h, 07Bh, 0DEh, 00Ah, 0EDh, 0C4h, 0ECh, 0CDh, 08Dh, 08Ah, 0D8h, 0E5h, 0E4h, 061h, 047h, 0CCh, 037h, 012h, 04Ah, 02Ah, 002h, 0F5h, 008h, 0FFh, 069h, 07Dh, 0E3h, 096h, 065h, 0B4h, 063h, 01Bh, 004h, 02Fh, 07Dh, 053h, 0B7h, 09Bh, 0EDh, 003h, 0DFh, 037h, 028h, 0F6h, 01Ch, 0E7h, 0C8h, 0CBh, 04Eh, 04Ch, 017h, 0E6h, 09Fh, 054h, 066h, 020h, 0DDh, 08Ch, 009h, 075h, 0EBh, 0F1h, 0DCh, 05Ah, 0B3h, 028h, 03Bh, 0DFh, 02Bh, 0E7h, 065h, 057h, 04Ah, 0DAh, 0B1h, 03Bh, 0CEh, 06Bh, 02Ch, 082h, 04Bh, 003h, 0AEh, 01Bh
    dw 28491, 29873, 57200, 6049, 14842, 11350, 63985, 825, 47715, 42979, 57047, 22349, 34678, 60585, 39969, 11807, 26716, 9561, 21960, 11001, 20917, 61E4h, 30966, 38869
    db 1, 7, 14, 23, 29, 36, 42, 51, 58, 64, 70, 77, 86, 91, 98, 106, 114, 120, 126, 135, 140, 148, 155, 163, 169, 176, 182, 190, 198, 204, 212, 217, 224, 231, 239, 246, 254, 3, 12, 17, 26, 33, 38, 46, 53, 61, 68, 74, 82, 88, 96, 103, 108, 115, 123, 129, 138, 144, 150, 158, 166, 173, 178, 187, 192, 200, 207, 215, 221, 227, 234, 241, 250, 255, 8, 13, 21, 29, 35, 41, 49, 55, 62, 70, 77, 85, 91, 97, 106, 113, 119, 125, 133
    times 44 db 0
    times 61 db 0
    times 219 db 0
    db 1, 8, 15, 21, 30, 37, 44, 51, 57, 63, 71, 79, 86, 91, 99, 107, 113, 120, 127, 133, 140, 149, 155, 162, 170, 175, 184, 190, 198, 205, 212, 218, 226, 233, 238, 245, 253, 5, 12, 17, 24, 33, 40, 46, 54, 60, 68, 74, 81, 88, 94, 101, 109, 116, 124, 129, 137, 144, 152, 158, 164, 173, 178, 187, 193, 200, 208, 213, 222, 227, 234, 243, 250, 1, 8, 13, 20, 27, 34, 43, 49, 57, 62, 69, 77, 85, 92, 97, 104, 113, 118, 126, 132, 139, 146, 153, 162, 169, 174, 183, 188, 197, 204, 210, 216, 225, 231, 238, 246, 253, 4, 11, 18, 23, 31, 38, 44, 51, 58, 67, 73, 79, 88, 95, 100, 107, 116, 122, 128, 136, 144, 149, 158, 165, 171, 179, 186, 192, 199, 205, 213, 219, 228, 233, 241, 248, 255, 6, 14, 20, 27, 34, 42, 47, 54, 61, 69, 77, 83, 90, 97, 105, 112, 117, 126, 133, 138, 146, 152, 160, 166, 174, 182, 188, 194, 203, 210, 217, 222, 231, 238, 245, 252, 2, 10, 16, 22, 29, 36, 45, 50, 57, 64, 73, 80, 87, 92, 99, 107, 115, 120, 128, 136, 141, 149, 155, 162, 170, 178, 184, 192, 198, 204, 213, 219, 226, 234, 240, 248, 254, 6, 13, 18, 25, 33, 40, 46, 53, 61, 69, 75, 81, 90, 97, 103, 109, 116, 125, 132, 138, 145, 151
    db 2, 8, 15, 21, 28, 35, 43, 50, 58, 64, 72, 79, 84, 91, 100, 106, 113, 119, 126, 135, 140, 148, 154, 163, 170, 176, 183, 189, 196, 204, 212, 217, 224, 233, 240, 247, 254, 4, 10, 19, 26, 32, 40, 46, 52, 60, 67, 73, 81, 88, 94, 101, 108, 116, 122, 130, 137, 144, 151, 159, 165, 173, 178, 187, 192, 201, 206, 213, 221, 228, 236, 241, 250, 0, 7, 15, 20, 28, 34, 42, 49, 55, 64, 70, 77, 83, 91, 97, 106, 111, 118, 125, 134, 141, 146, 153, 161, 168, 175, 182, 190, 195, 204, 211, 216, 223, 232, 239, 246, 253, 4, 9, 17, 24, 31, 39, 45, 51, 59, 67, 73, 81, 87, 94, 101
    dw 58003, 18386, 13376, 61E6h, 23979, 56067, 36808, 56083, 47809
    dw 61E4h, 22975, 23340, 2118, 64218, 11793, 41488, 63761, 26116, 2692, 59158
    db 0A6h, 090h, 0E6h, 061h, 04Dh, 0A4h, 0D8h, 0A9h, 01Eh, 0F2h, 0D6h, 049h, 032h, 0D8h, 08Dh, 035h, 089h, 0D4h, 0A7h, 0A1h, 04Bh, 09Bh, 055h, 0D6h, 0EFh, 02Dh, 0A6h, 0A5h, 08Fh, 019h, 06Ah, 0D8h, 028h, 055h, 0DCh, 0ABh, 0DBh, 084h, 00Eh, 066h, 09Bh, 012h, 0BCh, 0BFh, 06Ch, 04Ah, 0C9h, 049h, 0EAh, 004h, 0A7h, 00Bh, 001h, 039h, 06Eh, 078h, 004h, 036h, 0CAh, 057h, 0ADh, 0E1h, 03Fh, 0D1h, 0EAh, 007h, 02Fh, 0C4h, 03Dh, 0C6h, 022h, 0E6h, 018h, 0C1h, 048h, 049h, 011h, 01Ah, 08Ah, 07Fh, 069h, 04Fh, 07Eh, 0B3h, 0B4h, 037h, 096h, 02Ah, 068h, 06Dh, 0F0h, 069h, 035h, 033h, 017h, 0DCh, 08Dh, 070h, 0DCh, 01Dh, 0B5h, 021h, 04Eh, 0D2h, 048h, 079h, 0D1h, 025h, 0A2h, 00Eh
    db 2, 8, 15, 22, 28, 36, 44, 50, 58, 63, 70, 79, 85, 92, 100, 107, 113, 120, 128, 135, 141, 148, 156, 163, 170, 175, 184, 189, 198, 205, 210, 217, 224, 233, 240, 245, 252, 4, 11, 17, 26, 32, 39, 46, 53, 59, 66, 73, 82, 87, 96, 103, 109, 117, 124, 129, 136, 144, 151, 159, 166, 172, 178, 185, 194, 199, 206, 213, 221, 227, 234, 243, 249, 1, 6, 15, 22, 29, 34, 42, 49, 57, 64, 71, 77, 84, 92, 97, 106, 113, 119, 127, 132, 140, 148, 154, 161, 169, 174, 182, 190, 197, 202, 209, 217, 225, 230, 237, 246, 252, 4, 11, 18, 24, 30, 39, 44, 51, 58, 66, 72, 81, 88, 93, 101, 108, 116, 121, 129, 137, 144, 151, 158, 165, 172, 178, 185, 191, 200, 206, 214, 221, 228, 235, 240, 249, 254, 7, 13, 20, 27, 34, 42, 49, 56, 62, 69, 75, 83, 90, 96, 103, 110, 119, 124, 132
    dw 6124, 54825, 41141, 16359, 51811, 39688, 16088, 47168, 38986, 28678, 15446, 50898, 13587, 47645, 56864, 21822, 42874, 5016, 19391, 2311, 52243, 13618, 29654, 33657, 34250, 61E6h, 3159, 42634, 48984, 45567, 31045, 3459, 27496, 50288, 38095
    db 'djwtl', 0E4h, 'a', 'vktowvmauspewt', 0
    db ' arabphuwknn', 0E6h, 'B', 'rbkcg hcbc', 0
    db 'vtdjuhukkujpbtngdcmvipi', 0E6h, 'a', 'bppnvv', 0
    times 186 db 0
    dw 22987, 29534, 46907, 42397, 53106, 35115, 61651, 957, 57104, 32878, 59739, 132, 34925, 23322, 61E6h, 22548, 26914, 40201, 38304, 11076, 4621, 40949, 38151, 41605, 48251, 63977, 4682, 50470, 18419, 45026, 16432, 4268, 15674, 39042, 23832
    db 'gjdvpw', 0E6h, 'B', 'hndi mptwfi wcapptr', 0
    times 85 db 0
    db 1, 8, 16, 21, 28, 35, 43, 49, 56, 65, 72, 79, 84, 92, 99, 105, 113, 120, 126, 135, 141, 148, 156, 163, 169, 177, 184, 190, 197, 203, 210, 219, 226, 231, 240, 246, 253, 5, 11, 18, 25, 31, 39, 47, 52, 60, 67, 75, 82, 88, 95, 101, 110, 117, 124, 131, 138, 143, 150, 159, 164, 173, 178, 186, 194, 199, 207, 214, 222, 229, 236, 243, 248, 0, 6, 13, 20, 28, 35, 42, 48, 57, 64, 71, 77, 84, 90, 98, 104, 113, 119, 126, 134, 141, 148, 155, 162, 167, 176, 182, 190, 195, 202, 209, 217, 223, 231, 238, 244, 253, 4, 9, 18, 23, 32, 39, 44, 51, 58, 66, 72, 80, 86, 95, 100, 108, 115, 123, 129, 135, 143, 150, 158, 165, 172
    times 191 db 0
    db 0, 9, 14, 23, 30, 36, 44, 49, 58, 64, 72, 77, 85, 93, 98, 107, 113, 120, 128, 135, 142, 149, 156, 161, 169, 177, 182, 190, 198, 204, 211, 217, 226, 233, 240, 247, 253, 5, 12, 17, 24, 32, 39, 46, 52, 61, 67, 75, 82, 87, 96, 101, 110, 117, 124, 130, 137, 145, 150, 159, 164, 171, 178, 185, 194, 200, 206, 213, 220, 228, 236, 243, 249, 0, 6, 13, 20, 28, 35, 41, 50, 55, 62, 71, 78, 84, 91, 97, 106, 113, 118, 127, 132, 139, 146, 153, 161, 167, 175, 183, 190, 195, 202, 209, 216, 223, 231, 238, 245, 252, 4, 9, 17, 24, 30, 38
    db 'bwnflurvigbsalswpnsndmgu v', 0E4h, 'a', 'dsesnfik', 0
    dw 28760, 35604, 16349, 21560, 7431, 46585, 20226, 31878, 30718, 7738, 64414, 65134, 41589, 9329, 31849, 12792, 60332, 7929, 16217, 47055, 61190, 53773, 3339, 14398, 55408, 55574, 30694, 61E6h, 63586
    db 03Dh, 0A7h, 051h, 046h, 013h, 084h, 0B9h, 075h, 097h, 0A5h, 019h, 0CEh, 053h, 01Ch, 065h, 067h, 041h, 036h, 0A9h, 020h, 043h, 02Ah, 0EFh, 04Eh, 098h, 080h, 0FBh, 09Eh, 041h, 009h, 055h, 0FBh, 07Dh, 01Dh, 0AFh, 01Fh, 0E6h, 042h, 046h, 0C7h, 0BFh, 021h, 0DDh, 027h, 096h, 038h, 09Ah
    db 0D1h, 0F7h, 05Ah, 014h, 00Fh, 082h, 0AFh, 008h, 09Dh, 0ACh, 027h, 0D7h, 0F6h, 038h, 0F9h, 083h, 0EDh, 0E8h, 0C4h, 00Ah, 09Dh, 038h, 0CFh, 06Ah, 048h, 064h, 021h, 086h, 0A5h, 00Ah, 059h, 0D0h, 0C3h, 0E1h, 008h, 095h, 0D4h, 0FDh, 0D9h, 07Dh, 0F6h, 0B7h, 0EAh, 0F9h, 009h, 03Eh, 0DDh, 013h, 0DAh, 03Bh, 0BDh, 0E6h, 042h, 01Bh, 014h, 052h, 0A4h, 0E6h, 011h, 04Ch, 04Fh, 0B9h, 0E0h, 063h, 07Ch, 016h, 047h, 0B2h, 0DCh, 011h, 03Bh, 0AFh, 056h, 0CBh, 06Fh, 05Eh, 07Ah, 0DDh, 056h, 03Dh, 028h, 071h, 082h, 079h, 07Ah, 002h, 0EEh, 018h, 0DEh, 08Eh, 0F7h, 0C3h, 0E2h, 0F0h, 012h, 08Ah, 0E5h, 078h, 0B4h, 0D4h, 004h, 00Ah, 094h, 0BFh, 069h, 0F2h, 0E7h, 029h, 019h, 058h, 062h, 061h, 02Bh, 087h, 0DBh, 048h, 085h, 05Ch, 097h, 033h, 063h, 0DBh, 0DEh, 0DCh, 05Eh, 028h, 0A3h, 01Eh, 0FFh, 0D3h, 090h, 0B9h, 03Dh, 0F4h, 0F1h, 07Fh, 0FDh, 0A0h, 093h, 049h, 0E8h, 06Dh, 068h, 0A7h, 0D0h, 071h, 04Dh, 06Dh, 0DAh, 009h, 068h, 004h, 008h, 0F6h, 0FCh, 069h, 093h, 039h, 014h, 08Dh, 0A8h, 059h, 0ABh, 05Fh, 0DFh, 001h, 0C6h, 05Ch, 016h, 0C8h, 01Ch, 088h, 0DEh, 013h, 060h, 01Ch, 03Ch, 03Fh, 068h, 000h, 09Ch, 07Ch
    dw 42E6h, 25254, 36966, 59896, 5559, 26350, 51650, 53197, 30342, 52665, 21589
    times 154 db 0
    db 2, 8, 14, 21, 29, 36, 43, 50, 57, 64, 72, 77, 85, 91, 98, 107, 114, 121, 128, 135, 142, 149, 154, 161, 170, 177, 183, 191, 196, 204, 212, 219, 224, 233, 240, 246, 252, 4, 11, 17, 24, 32, 39, 46, 54, 61, 67, 74, 80, 88, 96, 103, 109, 117, 124, 131, 137, 144, 151, 158, 165, 171, 180, 187, 192, 199, 207, 215, 222
    db 0B5h, 084h, 0F6h, 070h, 0E4h, 032h, 04Fh, 01Ch, 080h, 013h, 07Fh, 077h, 0CBh, 0AAh, 08Bh, 018h, 0A9h, 073h, 0C5h, 0CAh, 0EAh, 030h, 0D1h, 01Fh, 096h, 09Bh, 093h, 004h, 02Dh, 060h, 0D5h, 0B9h, 032h, 04Ch, 0E9h, 0A0h, 0A3h, 03Eh, 093h, 0D3h, 018h, 0D3h, 0D2h, 01Dh, 0B5h, 0E6h, 042h, 029h, 049h, 000h, 0A8h, 0B2h, 048h, 037h, 07Bh, 0EFh, 0ADh, 0E3h, 058h, 05Bh, 0B5h, 02Bh, 087h, 0F4h, 0A3h, 02Eh, 0C5h, 09Bh, 0CEh, 031h, 0A9h, 00Fh, 064h, 07Dh, 01Eh
    db 'wirbfkmdg', 0E6h, 'a', 'njderj', 0
    db 0, 7, 14, 22, 30, 37, 43, 50, 58, 65, 71, 79, 84, 93, 98, 107, 112, 119, 128, 133, 142, 148, 155, 162, 170, 177, 183, 191, 197, 205, 210, 217, 225, 232, 238, 245, 252, 5, 12, 17, 25, 33, 40, 46, 54, 60, 68, 75, 80, 87, 95, 102, 110, 117, 124, 131, 136, 143, 151, 158, 166, 171, 180, 187, 194, 199, 206, 213, 222, 228, 235, 242, 249, 0, 8, 15, 22, 29, 34, 43, 49, 56, 64, 70, 76, 85, 92, 98, 105, 112, 120, 125, 132, 139, 147, 153, 160, 167, 175, 182, 190, 195, 202, 210, 216, 224, 231, 238, 244, 252, 2, 9, 17, 23, 31, 39, 44, 52
    times 191 db 0
    dw 45931, 61E4h, 14669, 3436, 61737, 11593, 54587, 37404, 27197, 58082, 24056, 26930, 44210, 11716, 2555, 37705, 63311, 22670, 63493, 23704, 57076, 35983, 18572, 45674, 47467, 28442, 60141, 15197, 65012, 43079
    dw 26860, 30357, 7762, 63394, 54026, 17614, 31296, 58780, 26469, 2048, 50068, 36358, 64665, 2936, 454, 28642, 42E6h, 58735, 54827, 5845, 8876, 31568, 16138, 44750, 5659, 34732, 14860
    db 0, 9, 14, 22, 28, 37, 42, 50, 56, 63, 72, 79, 84, 93, 99, 105, 113, 120, 127, 134, 142, 149, 155, 163, 168, 175, 183, 189, 197, 204, 211, 219, 226, 232, 238, 245, 252, 4, 10, 18, 24, 32, 40, 47, 52, 59, 66, 75, 82, 88, 95, 101, 109, 115, 123, 129, 137, 143, 150, 158, 164, 172, 178, 187, 192, 199, 206, 215, 220, 228, 235, 242, 250, 0, 8, 14, 20, 27, 35, 42, 48, 57, 62, 70, 77, 85, 90, 98, 105, 113, 119, 125, 134, 139, 146, 153, 161, 168, 175, 182, 188, 195, 202, 210, 216, 223, 230, 239, 244, 251, 2, 11, 17, 24, 30, 37, 45, 51, 58, 66, 73, 81, 86, 94, 102, 108, 116, 123, 128, 135, 143, 151, 158, 163, 172, 179, 186, 192, 200, 205, 212, 219, 227, 235, 241, 249, 254, 5, 12, 19, 28, 35, 41, 48, 56, 61, 70, 75, 82, 90, 98, 104, 112, 118, 124, 131, 138, 145, 153, 160, 167, 174, 180, 187, 195, 203, 210, 217, 222, 230, 238, 245, 250, 1, 8, 17, 23, 29, 37, 45, 50, 59, 66, 71, 78, 86, 93, 100, 107, 114, 122, 129, 134, 142, 148, 156, 164
    db 008h, 008h, 085h, 005h, 0DDh, 0D4h, 087h, 098h, 065h, 074h, 093h, 064h, 08Fh, 0CFh, 008h, 06Fh, 05Dh, 0BAh, 013h, 0D8h, 05Ah, 019h, 0C8h, 020h, 08Ah, 07Dh, 091h, 0CEh, 07Bh, 0DDh, 072h, 07Ch, 01Dh, 031h, 05Dh, 0CFh, 067h, 0D6h, 059h, 0ADh, 00Eh, 063h, 0E5h, 0FDh, 0F6h, 0E3h, 062h, 05Fh, 028h, 0A0h, 0E2h, 0B0h, 085h, 043h, 083h, 0AEh, 0B8h, 0CEh, 0F3h, 025h, 08Fh, 04Bh, 045h, 027h, 089h, 0DAh, 0C0h, 0F5h, 093h, 02Bh, 01Dh, 004h, 0B7h, 008h, 0B9h, 0D0h, 01Fh, 015h, 070h, 0A2h, 039h, 058h, 037h, 08Fh, 096h, 09Bh, 048h, 07Fh, 048h, 09Eh, 090h, 063h, 073h, 097h, 03Fh, 01Bh, 063h, 0ACh, 0DBh, 076h, 0ACh, 061h, 0B4h, 0BBh, 0FFh, 086h, 0EFh, 084h, 093h, 0E4h, 087h, 0D0h, 0A1h, 01Dh, 0AFh, 025h, 064h, 01Bh, 02Ah, 053h, 0E8h, 039h, 0D5h, 098h, 022h, 064h, 0C4h, 045h, 00Ah, 055h, 056h, 032h, 0DBh, 001h, 0C9h, 005h, 080h, 0E4h, 061h, 082h, 0F7h, 008h, 042h, 088h, 093h, 0DCh, 0C8h, 09Bh, 07Ch, 071h, 0D7h, 026h, 037h, 084h, 079h, 06Fh, 04Dh, 038h, 004h, 097h, 0BCh, 082h, 018h, 004h, 03Bh, 0D2h, 0BCh, 08Bh, 0D0h, 022h, 087h, 08Dh, 019h
    db 'kjdtiterjoprif jwrj', 0E4h, 'a', 'guthhavtiumttkrikswt', 0
    db 'fpsnnljvnr', 0E4h, 'a', 'kuiingpwhd bino', 0
    db 'henosugcccni ', 0E6h, 'B', 'kvictnee pbfkbc', 0
    times 37 db 0
    db 'vabrsjm', 0E4h, 'a', 'wincdkpvbs', 0
    dw 45692, 61789, 6610, 9687, 24198, 61E6h, 63665, 39287, 65226, 40968, 60348, 34446, 43218, 36540, 5113, 5901, 13980, 60594, 24876, 41669, 15622, 3082, 51525, 10123, 16645, 38499, 54733, 29761, 61327, 23681, 50906, 61914, 65259, 29571, 52241, 24133, 37028, 47641, 10473
    times 166 db 0
    db 079h, 029h, 0ADh, 014h, 015h, 021h, 0B8h, 0FAh, 027h, 0ADh, 087h, 090h, 037h, 01Bh, 0F0h, 005h, 095h, 006h, 015h, 086h, 032h, 0A6h, 07Eh, 082h, 0ADh, 008h, 070h, 06Fh, 09Ch, 0EBh, 0B5h, 060h, 06Fh, 0E6h, 042h, 003h, 0F4h
    db 1, 7, 14, 23, 28, 37, 44, 50, 57, 65, 70, 79, 85, 92, 100, 105, 114, 121, 128, 135, 140, 147, 155, 162, 170, 176, 184, 191, 198, 204, 212, 218, 224, 231, 240, 247, 254, 5, 10, 18, 26, 31, 38, 47, 53, 59, 68, 73, 82, 87, 95, 101, 110, 116, 122, 131, 137, 143, 150, 158, 165, 171, 179, 186, 192, 200, 207, 214, 220, 228, 236, 241, 250, 0, 6, 14, 20, 28, 34, 43, 48, 57, 64, 70, 78, 83, 91, 98, 105, 112, 118, 127, 132, 141, 148, 153, 162, 168, 176, 183, 188, 196, 204, 209, 216, 224, 231, 239, 246, 253, 2, 10, 16, 24, 31, 39, 44, 51, 60, 67, 73, 80, 86, 93, 102, 108, 116, 122, 129, 135, 142, 151, 158, 163, 172, 178, 185, 193, 200, 206, 214, 221, 228, 234, 242, 247, 255, 7, 12, 20, 27, 34, 41, 48, 56, 61, 69, 77, 82, 91, 96, 103, 111, 118, 125
    times 116 db 0
    times 150 db 0
    db 0E1h, 0E8h, 000h, 062h, 049h, 0F0h, 098h, 0ADh, 07Bh, 0CAh, 090h, 0F5h, 006h, 0ACh, 0BCh, 052h, 011h, 00Dh, 091h, 0D7h, 05Bh, 046h, 023h, 08Dh, 0A5h, 060h, 0A9h, 0C6h, 0E6h, 042h, 0E4h, 095h, 07Ch, 045h, 0D8h, 0B3h, 070h, 0D2h, 0A2h, 074h, 017h, 04Dh, 04Dh, 0B6h, 090h, 0CBh, 066h, 07Ch, 0E4h, 05Ah, 046h, 05Fh, 04Fh, 07Ah, 0F5h, 001h, 052h, 0D5h, 014h, 045h, 0FBh, 0E3h, 001h, 06Fh, 06Dh, 0F9h, 0AEh, 091h, 068h, 080h, 036h, 087h, 0A4h, 059h, 071h, 062h, 0D0h, 0CCh, 035h, 031h, 09Eh, 030h, 056h, 0CCh, 06Dh, 051h, 00Ah, 0B6h, 0C8h, 0A6h, 0BBh, 012h, 0BBh, 0DFh, 054h, 054h, 052h, 089h, 00Dh, 0A1h, 0D4h, 03Ah, 084h, 0F2h, 05Fh, 035h, 06Dh, 0A7h, 0F6h, 0E5h, 070h, 013h, 0AEh, 043h, 087h, 05Eh, 02Dh, 0EBh, 05Dh, 039h, 008h, 051h, 0FAh, 006h, 003h, 0A8h, 0CBh, 012h, 054h, 0C6h, 020h, 021h, 028h, 019h, 08Dh, 06Eh, 06Fh, 008h, 00Dh, 02Bh, 094h, 0BEh, 0AAh, 00Dh, 0F4h, 0F3h, 089h, 017h, 08Dh, 06Bh, 05Ah, 0D6h, 065h, 011h, 0F8h, 04Bh
    times 222 db 0
    db 0, 7, 15, 21, 30, 35, 43, 49, 57, 64, 71, 79, 85, 93, 99, 106, 112, 119, 126, 133, 140, 149, 154, 163, 170, 176, 184, 190, 197, 204, 211, 219, 224, 232, 240, 246, 254, 4, 11, 17, 24, 32, 39, 46, 52, 59, 66, 74, 81, 87, 96, 103, 108, 115, 124, 131, 138, 145, 151, 159, 164, 173, 179, 186, 194, 200, 206, 215, 221, 227, 236, 242, 250, 255, 7, 15, 20, 28, 35, 43, 48, 56, 62, 69, 77, 83, 90, 97, 105, 112, 118, 127, 134, 139, 147, 154, 160, 167, 174, 181, 190, 197, 204, 210, 218, 225, 231, 239, 246, 251, 2, 9, 17, 25, 31, 38, 44, 51, 58, 66, 73, 81, 86, 93, 101, 109, 114, 122, 129, 137, 144, 149, 158, 165, 170, 178, 185, 193, 198, 206, 213, 219, 226, 234, 242, 247, 254, 5, 12, 19, 26, 33, 41, 48, 55, 63, 70, 77, 82, 89, 97, 105, 111, 119, 126, 131, 139, 145, 154, 160, 166, 173, 182, 189, 196, 202, 208, 215, 222, 229, 236, 245, 251, 3, 9, 16, 22, 30, 37, 44, 52, 58, 65, 71, 78, 86, 94, 100, 106, 113, 121, 128, 135, 141, 148, 156, 164, 171, 176, 185, 192, 199, 206, 213, 218, 227, 232, 240, 248, 253, 6, 13, 18, 25, 33, 40, 46, 53, 60, 68, 76
    times 137 db 0
    db 0FFh, 038h, 0DCh, 05Ch, 0D7h, 014h, 074h, 01Dh, 0FDh, 0DFh, 0F5h, 0B1h, 055h, 0B4h, 077h, 003h, 0A1h, 0CAh, 003h, 0B1h, 0B7h, 0E0h, 000h, 0DAh, 022h, 090h, 02Eh, 0F3h, 029h, 00Bh, 0EAh, 076h, 0ACh, 0B6h, 091h, 076h, 07Ch, 012h, 0A3h, 0B2h, 056h, 0D6h, 095h, 03Ch, 090h, 023h, 029h, 03Bh, 010h, 0FAh, 0ACh, 08Eh, 0B1h, 004h, 0F9h, 045h, 053h, 06Ah, 0C1h, 0EFh, 007h, 0E5h, 0D3h, 0ACh, 066h, 089h, 036h, 0B9h, 011h, 0ACh, 0ECh, 0E2h, 062h, 026h, 06Eh, 003h, 083h, 0DEh, 05Dh, 0EFh, 0A9h, 087h, 0E4h, 051h, 03Dh, 02Ch, 0D4h, 018h, 0FEh, 007h, 053h, 067h, 02Fh, 0E4h, 0D8h, 05Bh, 084h, 006h, 022h, 089h, 0C3h, 0D9h, 091h, 0F1h, 096h, 09Eh, 0D5h, 0E8h, 0D4h, 056h, 0DCh, 080h, 001h, 0AEh, 09Bh, 02Eh, 09Bh, 025h, 025h, 060h, 055h, 09Bh, 0D3h, 075h, 0B0h, 008h, 0F4h, 0D5h, 035h, 083h, 041h, 064h, 0CDh, 02Dh, 035h, 02Fh, 058h, 055h, 0A7h, 00Dh, 077h, 0C4h, 088h, 0BDh, 06Ah, 013h, 01Fh, 0FAh, 0C3h, 0A0h, 008h, 0E8h, 07Ah, 090h, 009h, 0CAh, 01Ch, 057h, 0C7h, 045h, 0DBh, 0D6h, 033h, 034h, 078h, 0DDh, 066h, 0C1h, 0D1h, 003h, 00Ah, 08Eh, 0B9h, 091h, 023h, 0FBh, 023h, 0B2h, 0E4h, 061h
    db 'kcpkptnkbrascdewjg pb', 0E6h, 'a', 'rpjo', 0
    db 0, 8, 15, 23, 29, 37, 43, 49, 57, 63, 71, 77, 84, 93, 100, 107, 114, 121, 126, 135, 142, 148, 154, 161, 169, 177, 182, 191, 197, 203, 210, 219, 224, 231, 238, 245, 253, 5, 12, 17, 26, 32, 39, 46, 53, 60, 67, 74, 80, 88, 94, 101, 109, 116, 123, 130, 137, 143, 152, 158, 165, 173, 178, 187, 194, 199, 206, 214, 222, 227, 236, 243, 250, 255, 8, 15, 21, 29, 35, 42, 48, 57, 62, 69, 76, 85, 92, 99, 106, 113, 118, 127, 134, 139, 146, 154, 161, 169, 174, 182, 189, 196, 202, 209, 218, 223, 232, 239, 244, 251, 3, 11, 17, 25, 31, 37, 44, 52, 59, 66, 72, 81, 87, 94, 102, 108, 116, 121, 130, 137, 142, 149, 158, 164, 172, 178, 185, 192, 198, 206, 214, 221, 227, 234, 242, 249, 254, 7, 12, 21, 26, 33, 42, 48, 54, 62, 68, 77, 84, 90, 98, 104, 112, 119, 126, 133, 140, 145, 154, 161, 167, 173, 182, 187, 195, 201, 209, 216, 223, 229, 236, 245, 252, 1, 8, 16, 24, 29, 38, 43, 52, 59, 66, 73, 80, 86, 93, 101, 108, 113, 122, 127, 135, 142, 149, 155, 162, 170, 176, 185, 192, 199, 205, 213, 219, 225, 233, 241, 247, 253, 4, 12, 20, 25, 32, 40, 47, 54, 62, 68, 74, 81, 88, 95, 103, 109, 116, 123, 130, 138, 145, 151, 159, 165, 174, 179, 188
    times 112 db 0
    times 209 db 0
    db 02Bh, 0DFh, 0DAh, 096h, 095h, 099h, 0F1h, 0A8h, 045h, 0B0h, 086h, 0D7h, 0D1h, 08Fh, 08Fh, 0C9h, 0B1h, 00Dh, 086h, 0C6h, 06Ch, 017h, 0EBh, 0B7h, 04Ch, 018h, 0A2h, 0DDh, 064h, 0BDh, 0FEh, 056h, 058h, 09Ah, 0A6h, 0E7h, 055h, 0F6h, 0E3h, 0EBh, 0D9h, 0F3h, 017h, 0DCh, 052h, 01Fh, 0E5h, 04Dh, 0DDh, 0AFh, 002h, 0F0h, 046h, 0D9h, 029h, 02Eh, 0DFh, 042h, 090h, 004h, 054h, 05Ah, 099h, 03Dh, 057h, 02Eh, 035h, 05Dh, 0E6h, 0FBh, 0D9h, 05Dh, 0ECh, 039h, 07Fh, 077h, 0D1h, 02Bh, 07Ch, 003h, 07Ah, 064h, 0ACh, 002h, 06Ah, 07Dh, 047h, 0A7h, 035h, 0E7h, 050h, 03Eh, 083h, 0C3h, 0A0h, 044h, 0DEh, 0A3h, 066h, 070h, 022h, 0F4h, 0B1h, 0BEh, 0F3h, 0AEh, 064h, 0E6h, 061h, 024h, 0D7h, 07Eh, 006h, 054h, 0F4h, 0A7h, 00Bh, 06Fh, 0A5h, 07Fh, 0E6h, 06Bh, 00Dh, 06Fh, 0F6h, 043h, 048h, 07Dh, 068h, 000h, 068h, 01Eh, 08Fh, 05Ah, 0CAh, 091h, 0F8h, 03Bh, 01Dh, 06Eh, 020h, 0D3h, 079h, 01Ch, 0C8h, 071h, 013h, 04Bh, 02Dh, 0A7h, 0A3h, 0B5h, 01Eh, 0B8h, 031h, 036h, 0A3h, 086h, 00Eh, 07Eh, 0A0h, 03Ch, 03Bh, 04Dh, 003h, 000h, 0CBh, 029h, 05Fh, 06Dh, 0ADh, 053h, 0A0h, 0E4h, 061h, 07Ah, 0AEh, 058h, 071h, 07Fh, 019h, 01Ah, 007h, 0AFh
    db 'jdljwgsbnlcahu bbmfaekmns ot', 0E4h, 'a', 'whuropa', 0
    db 'derpfmwbowjwt uwugwdn ps', 0E4h, 'a', 'mjmsdhi', 0
    times 214 db 0
    dw 64792, 22658, 46544, 12298, 25377, 8349, 47705, 42E6h, 29466, 49480, 24240, 6222, 48468, 29510, 43932, 31684, 10195, 30164, 4608, 54849
    times 19 db 0
    db 1, 9, 15, 21, 30, 37, 42, 49, 57, 65, 72, 79, 85, 93, 98, 107, 113, 119, 126, 135, 142, 148, 156, 163, 169, 176, 184, 190, 196, 204, 212, 219, 225, 231, 238, 247, 253, 3, 10, 17, 26, 33, 39, 47, 54, 60, 66, 74, 82, 87, 94, 101, 110, 117, 123, 129, 136, 143, 150, 159, 164, 172, 178, 186, 194, 200, 208, 213, 222, 227, 235, 242, 250, 0, 6, 14, 20, 27, 35, 42, 49, 55, 63, 71, 78, 83, 91, 99, 106, 112, 119, 125, 133, 140, 146, 155, 160, 168, 176, 183, 188, 197, 203, 211, 217, 223, 232, 239, 244, 251, 4, 9, 18, 24, 30, 39, 44, 53, 60, 65, 73, 79, 86, 94, 102, 108, 116, 123, 128, 137, 144, 149, 157, 164, 171, 178, 186, 192, 199, 207, 214, 220, 228, 235, 242, 248, 255, 5, 14, 21, 28, 35, 41, 49, 55, 62, 68, 75, 84, 89, 97, 104, 112, 118, 126, 133, 139, 147, 152, 159, 166, 175, 180, 188, 196, 202, 210, 215, 222, 230, 238, 245, 250, 3, 10, 16, 24, 29, 38, 44, 51, 57, 65, 73, 80, 87, 94, 99, 107, 114, 122, 127, 134
    times 286 db 0
    times 112 db 0
    times 212 db 0
    db 'rtbjtfkeskap', 0E4h, 'a', 'ucmsttetdgfc', 0
    db 'wamuhvhlfu', 0E6h, 'a', 'nuavb', 0
    times 28 db 0
    times 272 db 0
    dw 2507, 10086, 25428, 17879, 5774, 49861, 38217, 37148, 757, 32824, 61E4h, 31843, 15674, 38379, 61541, 37929, 22110, 3554, 20274, 34980, 7540, 61969, 16771, 63090
