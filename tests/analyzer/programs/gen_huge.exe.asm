; Made by generate.py (seed 7): a game-like program, see generate.py.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 200h
RELOC image_start, r_data
RELOC image_start, l31
RELOC image_start, l42
RELOC image_start, l69
RELOC image_start, l89
RELOC image_start, l241
RELOC image_start, l304
RELOC image_start, l312
RELOC image_start, l320
RELOC image_start, l322
RELOC image_start, l323
RELOC image_start, l324
MZ_END_HEADER
start:
    mov ax, SEG(data)
r_data:
    mov ds, ax
    mov es, ax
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
    call proc16
    call proc17
    call proc18
    call proc19
    call proc20
    call proc21
    call proc22
    cmp word [var0], 7
    jne l19_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l19_ok:
    call proc23
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:36], proc24
    mov [es:38], cs
    sti
    pop es
    mov bx, [index25]
    shl bx, 1
    mov si, [cs:routs25 + bx]
    call si
    call proc26
    call proc27
    call proc28
    call SEG(sound):OFS(sound, proc29)
l31:
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc30
    mov di, proc31
    call di
    mov di, fp32 - data
    call far [di]
    call proc33
    call proc34
    mov word [ptr35], proc35
    call [ptr35]
    call proc36
    mov bx, [index37]
    shl bx, 1
    mov si, [cs:routs37 + bx]
    call si
    call proc38
    call proc39
    call proc40
    call proc41
    call proc42
    call proc43
    cmp word [var0], 7
    jne l48_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l48_ok:
    call proc44
    call proc45
    mov bx, [index46]
    shl bx, 1
    mov si, [cs:routs46 + bx]
    call si
    call proc47
    mov word [ptr48], proc48
    call [ptr48]
    push l52_back
    push proc49
    ret
l52_back:
    call proc50
    call proc51
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:32], proc52
    mov [es:34], cs
    sti
    pop es
    call proc53
    call proc54
    call proc55
    call proc56
    call proc57
    call proc58
    call proc59
    mov di, fp60 - data
    call far [di]
    call proc61
    call proc62
    push ds
    push cs
    pop ds
    mov dx, proc63
    mov ax, 2566h
    int 21h
    pop ds
    call proc64
    call proc65
    call proc66
    call proc67
    call proc69
    call proc70
    call proc71
    call proc72
    mov di, fp73 - data
    call far [di]
    call proc74
    call proc75
    call proc76
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:36], proc77
    mov [es:38], cs
    sti
    pop es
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
    call proc93
    call proc94
    call proc95
    cmp word [var0], 7
    jne l113_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l113_ok:
    call proc96
    call proc97
    call proc98
    call proc99
    call proc100
    call proc101
    call proc102
    call proc103
    call proc104
    call proc105
    call proc106
    call proc107
    call proc108
    push l131_back
    push proc109
    ret
l131_back:
    call proc110
    call proc111
    call proc112
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc113
    mov bx, [index114]
    shl bx, 1
    mov si, [cs:routs114 + bx]
    call si
    call proc115
    call proc116
    call proc117
    call proc118
    call proc119
    call proc120
    call proc121
    call proc122
    mov word [ptr123], proc123
    call [ptr123]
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
    call proc138
    call proc139
    call proc140
    call proc141
    call proc142
    call proc143
    call proc144
    call proc145
    call proc146
    call proc147
    call proc149
    call proc150
    call proc151
    call proc152
    call proc153
    call proc154
    call proc155
    call proc156
    mov bx, [index157]
    shl bx, 1
    mov si, [cs:routs157 + bx]
    call si
    call proc158
    call proc159
    call proc160
    call proc161
    call proc162
    call proc163
    call proc164
    push l190_back
    push proc165
    ret
l190_back:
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
    call proc176
    call proc177
    call proc178
    call proc179
    call proc180
    call proc181
    call proc182
    call proc183
    call proc184
    call proc185
    call proc186
    cmp word [var0], 7
    jne l206_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l206_ok:
    call proc187
    call proc188
    call proc189
    call proc191
    call proc192
    call proc193
    call proc194
    call proc195
    call proc196
    call proc197
    call proc198
    call proc199
    call proc200
    call proc201
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc203
    call proc204
    call proc205
    call proc206
    call proc207
    call proc208
    call proc209
    call proc210
    call proc211
    call proc212
    call proc213
    mov si, proc214
    call si
    call proc215
    call proc216
    push ds
    push cs
    pop ds
    mov dx, proc217
    mov ax, 2566h
    int 21h
    pop ds
    call proc218
    call proc219
    call proc220
    call proc221
    mov di, fp222 - data
    call far [di]
    call proc223
    call proc224
    call proc225
    call proc226
    call proc227
    call proc228
    call proc229
    call proc230
    call proc231
    call proc232
    call proc233
    call proc234
    call proc235
    call proc236
    call proc237
    call proc238
    call proc239
    call proc240
    call proc241
    call proc242
    call proc243
    call proc244
    call proc245
    call proc246
    call proc247
    call proc248
    call proc249
    call proc250
    call proc251
    call proc252
    call proc253
    call proc254
    call proc255
    call proc256
    call proc257
    call proc258
    mov word [ptr259], proc259
    call [ptr259]
    call proc260
    call proc261
    call proc262
    call proc263
    call proc264
    call proc265
    call proc266
    call proc267
    call proc268
    call proc269
    call proc270
    call proc271
    call proc272
    call proc273
    push ds
    push cs
    pop ds
    mov dx, proc274
    mov ax, 2560h
    int 21h
    pop ds
    call proc275
    mov bx, [index276]
    shl bx, 1
    mov si, [cs:routs276 + bx]
    call si
    call proc277
    call proc278
    call proc279
    mov si, proc280
    call si
    call proc281
    call proc282
    call proc283
    call proc284
    call SEG(sound):OFS(sound, proc285)
l304:
    call proc287
    mov di, fp288 - data
    call far [di]
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc289
    call proc290
    call proc291
    cmp word [var0], 7
    jne l316_ok
    call quit
    db 0E6h, 42h, 0E4h, 61h   ; decoy
l316_ok:
    call proc292
    call proc293
    call proc294
    mov di, fp295 - data
    call far [di]
    call proc296
    mov word [ptr297], proc297
    call [ptr297]
    mov word [ptr298], proc298
    call [ptr298]
    xor bx, bx
.tab:
    push bx
    shl bx, 1
    call [cs:bx + jumps]
    pop bx
    inc bx
    cmp bx, 4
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
proc0:
    xor ax, ax
    mov [var9], ax
    mov ah, 1
    int 16h
    mov cx, 32
.l1:
    add word [var4], cx
    loop .l1
    mov cx, 21
.l2:
    add word [var0], cx
    loop .l2
    ret
proc1:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    call proc290
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    ret
proc2:
    xor ax, ax
    mov [var1], ax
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
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc3:
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc4:
    test byte [var8], 1
    jz .l3
    dec word [var8]
.l3:
    mov bx, [61E4h]        ; decoy: a displacement
    mov word [var2], 61E4h  ; decoy
    ret
proc5:
    cmp word [var7], 99
    jne .l4
    inc word [var7]
.l4:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc294
    cmp word [var3], 8
    jne .l5
    inc word [var3]
.l5:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var7], ax
    call proc296
    cmp word [var1], 0
    jne .l6
    inc word [var1]
.l6:
    ret
proc6:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov bx, [42E6h]        ; decoy: a displacement
    mov cx, 26
.l7:
    add word [var3], cx
    loop .l7
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov bx, [61E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var1], ax
    ret
proc7:
    xor ax, ax
    mov [var7], ax
    xor ax, ax
    mov [var7], ax
    ret
proc8:
    mov cx, 8
.l8:
    add word [var2], cx
    loop .l8
    mov word [var11], 61E6h  ; decoy
    xor ax, ax
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc9:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc10:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 18
.l9:
    add word [var11], cx
    loop .l9
    ret
proc11:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov word [var10], 42E6h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    xor ax, ax
    mov [var5], ax
    ret
proc12:
    mov ax, [var0]
    add ax, 810
    mov [var0], ax
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ah, 1
    int 16h
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    xor ax, ax
    mov [var3], ax
    ret
proc13:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    xor ax, ax
    mov [var10], ax
    mov bx, [42E6h]        ; decoy: a displacement
    call proc291
    ret
proc14:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var1], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 12
.l10:
    add word [var11], cx
    loop .l10
    ret
proc15:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc16:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'a'
    int 21h
    call proc291
    test byte [var3], 1
    jz .l11
    dec word [var3]
.l11:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc17:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    ret
proc18:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    test byte [var8], 1
    jz .l12
    dec word [var8]
.l12:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, [var7]
    add ax, 796
    mov [var7], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var2]
    add ax, 177
    mov [var2], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc19:
    call proc290
    mov word [var10], 61E4h  ; decoy
    xor ax, ax
    mov [var1], ax
    cmp word [var3], 24
    jne .l13
    inc word [var3]
.l13:
    cmp word [var0], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    mov ax, [var1]
    add ax, 454
    mov [var1], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w13: loop .w13
    pop ax
    OUT61
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var8], ax
    ret
proc20:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    test byte [var1], 1
    jz .l15
    dec word [var1]
.l15:
    ret
proc21:
    mov ah, 1
    int 16h
    mov cx, 17
.l16:
    add word [var10], cx
    loop .l16
    test byte [var1], 1
    jz .l17
    dec word [var1]
.l17:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    call proc293
    ret
proc22:
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc23:
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    test byte [var8], 1
    jz .l18
    dec word [var8]
.l18:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    TONE_OFF
    mov bx, [42E6h]        ; decoy: a displacement
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc24:
    xor ax, ax
    mov [var11], ax
    mov word [var1], 61E6h  ; decoy
    cmp word [var11], 23
    jne .l21
    inc word [var11]
.l21:
    test byte [var1], 1
    jz .l22
    dec word [var1]
.l22:
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 7
.l23:
    add word [var4], cx
    loop .l23
    mov bx, 4832
    TONE_ON
    xor ax, ax
    mov [var7], ax
    iret
proc25:
    mov word [var8], 61E6h  ; decoy
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w23: loop .w23
    pop ax
    OUT61
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    ret
proc26:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc27:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var0], 2
    jne .l25
    inc word [var0]
.l25:
    ret
proc28:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    test byte [var10], 1
    jz .l26
    dec word [var10]
.l26:
    xor ax, ax
    mov [var8], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text2
    lodsb
    xor ah, ah
    mov [var3], ax
    ret
proc30:
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var3], ax
    mov cx, 7
.l32:
    add word [var4], cx
    loop .l32
    mov ah, 2
    mov dl, 'y'
    int 21h
    cmp word [var6], 2
    jne .l33
    inc word [var6]
.l33:
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w33: loop .w33
    pop ax
    OUT61
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc31:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var2], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'z'
    int 21h
    test byte [var11], 1
    jz .l35
    dec word [var11]
.l35:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ax, [var10]
    add ax, 599
    mov [var10], ax
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    TONE_OFF
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc33:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    call proc291
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var0], ax
    ret
proc34:
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc35:
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    IN61
    xor al, 2
    OUT61
    mov ax, [var2]
    add ax, 4
    mov [var2], ax
    IN61
    xor al, 2
    OUT61
    mov ah, 1
    int 16h
    ret
proc36:
    mov ah, 2
    mov dl, 'c'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc290
    mov word [var5], 61E6h  ; decoy
    ret
proc37:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 6937
    TONE_ON
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, 6409
    TONE_ON
    test byte [var4], 1
    jz .l43
    dec word [var4]
.l43:
    ret
proc38:
    call proc293
    mov ah, 2
    mov dl, 'c'
    int 21h
    test byte [var8], 1
    jz .l44
    dec word [var8]
.l44:
    mov word [var3], 61E6h  ; decoy
    ret
proc39:
    test byte [var0], 1
    jz .l45
    dec word [var0]
.l45:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    cmp word [var11], 52
    jne .l46
    inc word [var11]
.l46:
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'c'
    int 21h
    xor ax, ax
    mov [var0], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    ret
proc40:
    mov word [var4], 61E6h  ; decoy
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var6], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc41:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    ret
proc42:
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    mov word [var8], 42E6h  ; decoy
    mov word [var3], 61E6h  ; decoy
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    mov ax, [var11]
    add ax, 892
    mov [var11], ax
    test byte [var6], 1
    jz .l47
    dec word [var6]
.l47:
    ret
proc43:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    mov word [var0], 61E6h  ; decoy
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc44:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 7466
    TONE_ON
    xor ax, ax
    mov [var9], ax
    ret
proc45:
    mov ax, [var1]
    add ax, 401
    mov [var1], ax
    mov ah, 1
    int 16h
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    call proc294
    ret
proc46:
    cmp word [var0], 16
    jne .l49
    inc word [var0]
.l49:
    mov ax, 42E6h         ; decoy
    mov [var9], ax
    TONE_OFF
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var1], ax
    ret
proc47:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, 42E6h         ; decoy
    mov [var9], ax
    mov ax, [var8]
    add ax, 309
    mov [var8], ax
    mov ah, 1
    int 16h
    ret
proc48:
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    mov ax, [var6]
    add ax, 722
    mov [var6], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    TONE_OFF
    xor ax, ax
    mov [var10], ax
    ret
proc49:
    test byte [var1], 1
    jz .l50
    dec word [var1]
.l50:
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    test byte [var5], 1
    jz .l51
    dec word [var5]
.l51:
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    mov word [var11], 61E6h  ; decoy
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    TONE_OFF
    xor ax, ax
    mov [var3], ax
    ret
proc50:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    call proc294
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc51:
    test byte [var10], 1
    jz .l53
    dec word [var10]
.l53:
    cmp word [var9], 18
    jne .l54
    inc word [var9]
.l54:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    test byte [var0], 1
    jz .l55
    dec word [var0]
.l55:
    ret
proc52:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 8257
    TONE_ON
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    iret
proc53:
    mov word [var5], 61E4h  ; decoy
    xor ax, ax
    mov [var0], ax
    test byte [var3], 1
    jz .l59
    dec word [var3]
.l59:
    ret
proc54:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    cmp word [var4], 24
    jne .l60
    inc word [var4]
.l60:
    mov cx, 23
.l61:
    add word [var9], cx
    loop .l61
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var4], 95
    jne .l62
    inc word [var4]
.l62:
    mov word [var4], 61E6h  ; decoy
    ret
proc55:
    mov cx, 16
.l63:
    add word [var0], cx
    loop .l63
    call proc294
    ret
proc56:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var7], 1
    jz .l64
    dec word [var7]
.l64:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, [var11]
    add ax, 311
    mov [var11], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov word [var5], 61E6h  ; decoy
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc57:
    test byte [var1], 1
    jz .l65
    dec word [var1]
.l65:
    cmp word [var7], 70
    jne .l66
    inc word [var7]
.l66:
    mov word [var2], 61E6h  ; decoy
    ret
proc58:
    mov cx, 7
.l67:
    add word [var4], cx
    loop .l67
    mov si, text3
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc59:
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    call proc293
    ret
proc61:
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
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    ret
proc62:
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc63:
    xor ax, ax
    mov [var1], ax
    test byte [var1], 1
    jz .l71
    dec word [var1]
.l71:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov cx, 12
.l72:
    add word [var10], cx
    loop .l72
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    IN61
    xor al, 2
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    test byte [var0], 1
    jz .l73
    dec word [var0]
.l73:
    iret
proc64:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, [var5]
    add ax, 660
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var6], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc65:
    test byte [var1], 1
    jz .l74
    dec word [var1]
.l74:
    mov cx, 38
.l75:
    add word [var6], cx
    loop .l75
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc66:
    mov ax, [var0]
    add ax, 565
    mov [var0], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov cx, 25
.l76:
    add word [var9], cx
    loop .l76
    ret
proc67:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc294
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    cmp word [var7], 40
    jne .l77
    inc word [var7]
.l77:
    cmp word [var9], 81
    jne .l78
    inc word [var9]
.l78:
    ret
proc69:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var6], ax
    call proc291
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 34
.l81:
    add word [var7], cx
    loop .l81
    ret
proc70:
    cmp word [var0], 81
    jne .l82
    inc word [var0]
.l82:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov word [var11], 61E4h  ; decoy
    mov cx, 34
.l83:
    add word [var0], cx
    loop .l83
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc71:
    call proc291
    xor ax, ax
    mov [var4], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    ret
proc72:
    xor ax, ax
    mov [var3], ax
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var5], ax
    cmp word [var3], 23
    jne .l84
    inc word [var3]
.l84:
    ret
proc74:
    test byte [var6], 1
    jz .l90
    dec word [var6]
.l90:
    mov bx, [42E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var3], ax
    cmp word [var0], 6
    jne .l91
    inc word [var0]
.l91:
    mov ax, [var9]
    add ax, 364
    mov [var9], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc75:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'c'
    int 21h
    xor ax, ax
    mov [var2], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc76:
    mov ah, 2
    mov dl, 'c'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc77:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    mov bx, 3731
    TONE_ON
    mov ah, 2
    mov dl, 'b'
    int 21h
    iret
proc78:
    test byte [var9], 1
    jz .l94
    dec word [var9]
.l94:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var11], 61
    jne .l95
    inc word [var11]
.l95:
    mov ax, [var6]
    add ax, 865
    mov [var6], ax
    ret
proc79:
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    call proc293
    ret
proc80:
    cmp word [var4], 81
    jne .l96
    inc word [var4]
.l96:
    test byte [var10], 1
    jz .l97
    dec word [var10]
.l97:
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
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
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc81:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    xor ax, ax
    mov [var7], ax
    mov ax, [var0]
    add ax, 448
    mov [var0], ax
    ret
proc82:
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var0], 14
    jne .l98
    inc word [var0]
.l98:
    call proc291
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var0]
    add ax, 43
    mov [var0], ax
    ret
proc83:
    cmp word [var11], 8
    jne .l99
    inc word [var11]
.l99:
    cmp word [var1], 75
    jne .l100
    inc word [var1]
.l100:
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc84:
    mov cx, 26
.l101:
    add word [var11], cx
    loop .l101
    call proc291
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    cmp word [var10], 11
    jne .l102
    inc word [var10]
.l102:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc290
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc85:
    test byte [var4], 1
    jz .l103
    dec word [var4]
.l103:
    mov ax, [var5]
    add ax, 263
    mov [var5], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc86:
    xor ax, ax
    mov [var4], ax
    mov ax, [var6]
    add ax, 32
    mov [var6], ax
    test byte [var8], 1
    jz .l104
    dec word [var8]
.l104:
    call proc294
    cmp word [var8], 72
    jne .l105
    inc word [var8]
.l105:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    ret
proc87:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var0], 1
    jz .l106
    dec word [var0]
.l106:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var4], ax
    mov ax, [var5]
    add ax, 503
    mov [var5], ax
    call proc291
    xor ax, ax
    mov [var9], ax
    ret
proc88:
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    call proc290
    ret
proc89:
    call proc293
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 3
.l107:
    add word [var6], cx
    loop .l107
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc90:
    test byte [var8], 1
    jz .l108
    dec word [var8]
.l108:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    cmp word [var5], 74
    jne .l109
    inc word [var5]
.l109:
    ret
proc91:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov word [var2], 61E6h  ; decoy
    mov ah, 1
    int 16h
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    ret
proc92:
    mov word [var7], 61E4h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc93:
    mov bx, [42E6h]        ; decoy: a displacement
    mov word [var3], 61E6h  ; decoy
    call proc290
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc94:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var3], 42E6h  ; decoy
    sbb ax, ax
    ret
proc95:
    call proc291
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var0], 51
    jne .l110
    inc word [var0]
.l110:
    test byte [var11], 1
    jz .l111
    dec word [var11]
.l111:
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var2]
    add ax, 264
    mov [var2], ax
    ret
proc96:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    test byte [var3], 1
    jz .l112
    dec word [var3]
.l112:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    call proc294
    mov word [var4], 61E4h  ; decoy
    IN61
    xor al, 2
    OUT61
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    ret
proc97:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var7], 1
    jz .l114
    dec word [var7]
.l114:
    mov ah, 1
    int 16h
    test byte [var8], 1
    jz .l115
    dec word [var8]
.l115:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var0], 61E6h  ; decoy
    xor ax, ax
    mov [var1], ax
    ret
proc98:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc99:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    call proc294
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ax, [var10]
    add ax, 812
    mov [var10], ax
    mov bx, [61E6h]        ; decoy: a displacement
    test byte [var11], 1
    jz .l116
    dec word [var11]
.l116:
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc100:
    call proc296
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var4], 61E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var1]
    add ax, 429
    mov [var1], ax
    test byte [var10], 1
    jz .l117
    dec word [var10]
.l117:
    ret
proc101:
    mov bx, [61E6h]        ; decoy: a displacement
    call proc293
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    mov cx, 14
.l118:
    add word [var10], cx
    loop .l118
    xor ax, ax
    mov [var10], ax
    ret
proc102:
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    test byte [var7], 1
    jz .l119
    dec word [var7]
.l119:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc103:
    test byte [var10], 1
    jz .l120
    dec word [var10]
.l120:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var11]
    add ax, 819
    mov [var11], ax
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    ret
proc104:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var7], ax
    test byte [var9], 1
    jz .l121
    dec word [var9]
.l121:
    mov cx, 25
.l122:
    add word [var10], cx
    loop .l122
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var1], 72
    jne .l123
    inc word [var1]
.l123:
    mov word [var2], 61E4h  ; decoy
    ret
proc105:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var10]
    add ax, 12
    mov [var10], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ah, 1
    int 16h
    mov ah, 2
    mov dl, 'x'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc106:
    mov cx, 37
.l124:
    add word [var10], cx
    loop .l124
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var11], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ah, 1
    int 16h
    call proc290
    cmp word [var6], 42E6h  ; decoy
    sbb ax, ax
    ret
proc107:
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var7], 59
    jne .l125
    inc word [var7]
.l125:
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    mov ax, [var2]
    add ax, 861
    mov [var2], ax
    mov word [var7], 61E4h  ; decoy
    xor ax, ax
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc108:
    test byte [var6], 1
    jz .l126
    dec word [var6]
.l126:
    mov cx, 25
.l127:
    add word [var2], cx
    loop .l127
    mov ax, [var0]
    add ax, 625
    mov [var0], ax
    cmp word [var10], 94
    jne .l128
    inc word [var10]
.l128:
    ret
proc109:
    call proc294
    xor ax, ax
    mov [var2], ax
    cmp word [var3], 91
    jne .l129
    inc word [var3]
.l129:
    test byte [var10], 1
    jz .l130
    dec word [var10]
.l130:
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    xor ax, ax
    mov [var10], ax
    ret
proc110:
    mov word [var7], 61E4h  ; decoy
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    mov word [var6], 61E6h  ; decoy
    cmp word [var4], 37
    jne .l132
    inc word [var4]
.l132:
    ret
proc111:
    xor ax, ax
    mov [var6], ax
    mov word [var8], 61E6h  ; decoy
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var1], ax
    ret
proc112:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var5], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov cx, 27
.l133:
    add word [var0], cx
    loop .l133
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc113:
    cmp word [var6], 38
    jne .l134
    inc word [var6]
.l134:
    call proc290
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov cx, 4
.l135:
    add word [var3], cx
    loop .l135
    mov al, bl
    OUT42
    mov al, bh
    OUT42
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
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc114:
    call proc290
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    test byte [var0], 1
    jz .l136
    dec word [var0]
.l136:
    mov word [var0], 61E6h  ; decoy
    IN61
    xor al, 2
    OUT61
    cmp word [var1], 99
    jne .l137
    inc word [var1]
.l137:
    ret
proc115:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 26
.l138:
    add word [var0], cx
    loop .l138
    mov ah, 2
    mov dl, 'x'
    int 21h
    call proc294
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    test byte [var0], 1
    jz .l139
    dec word [var0]
.l139:
    ret
proc116:
    call proc291
    call proc294
    ret
proc117:
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    ret
proc118:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var7], ax
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var0], 7
    jne .l140
    inc word [var0]
.l140:
    ret
proc119:
    mov cx, 21
.l141:
    add word [var6], cx
    loop .l141
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc120:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var5], 47
    jne .l142
    inc word [var5]
.l142:
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc291
    test byte [var7], 1
    jz .l143
    dec word [var7]
.l143:
    ret
proc121:
    mov ah, 1
    int 16h
    mov word [var4], 61E6h  ; decoy
    cmp word [var9], 83
    jne .l144
    inc word [var9]
.l144:
    mov word [var9], 61E4h  ; decoy
    mov ax, [var2]
    add ax, 616
    mov [var2], ax
    ret
proc122:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var3], 1
    jz .l145
    dec word [var3]
.l145:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov ax, [var5]
    add ax, 270
    mov [var5], ax
    cmp word [var6], 42E6h  ; decoy
    sbb ax, ax
    cmp word [var4], 18
    jne .l146
    inc word [var4]
.l146:
    ret
proc123:
    mov ah, 2
    mov dl, 'y'
    int 21h
    xor ax, ax
    mov [var5], ax
    mov cx, 37
.l147:
    add word [var8], cx
    loop .l147
    xor ax, ax
    mov [var6], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 50
    jne .l148
    inc word [var10]
.l148:
    mov ah, 1
    int 16h
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, [var6]
    add ax, 471
    mov [var6], ax
    ret
proc124:
    mov cx, 24
.l149:
    add word [var8], cx
    loop .l149
    mov cx, 27
.l150:
    add word [var3], cx
    loop .l150
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var8], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var3], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc125:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'a'
    int 21h
    xor ax, ax
    mov [var5], ax
    call proc294
    mov cx, 22
.l151:
    add word [var2], cx
    loop .l151
    mov ax, [var5]
    add ax, 288
    mov [var5], ax
    mov ax, [var1]
    add ax, 35
    mov [var1], ax
    ret
proc126:
    xor ax, ax
    mov [var9], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    test byte [var1], 1
    jz .l152
    dec word [var1]
.l152:
    ret
proc127:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var3], 42E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var0]
    add ax, 36
    mov [var0], ax
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc128:
    mov cx, 27
.l153:
    add word [var9], cx
    loop .l153
    call proc290
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc129:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    mov ax, [var0]
    add ax, 265
    mov [var0], ax
    ret
proc130:
    xor ax, ax
    mov [var0], ax
    call proc293
    mov ax, [var3]
    add ax, 694
    mov [var3], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    call proc293
    mov bx, [61E6h]        ; decoy: a displacement
    call proc294
    ret
proc131:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    mov ax, [var7]
    add ax, 735
    mov [var7], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    mov ax, 61E4h         ; decoy
    mov [var1], ax
    ret
proc132:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 23
.l154:
    add word [var7], cx
    loop .l154
    mov word [var3], 61E6h  ; decoy
    call proc293
    mov ah, 2
    mov dl, 'b'
    int 21h
    cmp word [var2], 91
    jne .l155
    inc word [var2]
.l155:
    ret
proc133:
    mov ah, 2
    mov dl, 'b'
    int 21h
    cmp word [var6], 61E6h  ; decoy
    sbb ax, ax
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov word [var2], 61E6h  ; decoy
    ret
proc134:
    call proc294
    xor ax, ax
    mov [var1], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc135:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    cmp word [var3], 42E6h  ; decoy
    sbb ax, ax
    call proc293
    test byte [var2], 1
    jz .l156
    dec word [var2]
.l156:
    ret
proc136:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var7]
    add ax, 827
    mov [var7], ax
    ret
proc137:
    mov word [var8], 42E6h  ; decoy
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var3], 1
    jz .l157
    dec word [var3]
.l157:
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    ret
proc138:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    ret
proc139:
    mov cx, 33
.l158:
    add word [var9], cx
    loop .l158
    cmp word [var2], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var0], ax
    test byte [var11], 1
    jz .l159
    dec word [var11]
.l159:
    cmp word [var8], 44
    jne .l160
    inc word [var8]
.l160:
    mov word [var4], 61E4h  ; decoy
    ret
proc140:
    xor ax, ax
    mov [var1], ax
    mov ax, [var6]
    add ax, 933
    mov [var6], ax
    xor ax, ax
    mov [var2], ax
    cmp word [var3], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, [var5]
    add ax, 533
    mov [var5], ax
    mov ah, 1
    int 16h
    ret
proc141:
    call proc291
    mov word [var11], 61E6h  ; decoy
    ret
proc142:
    cmp word [var4], 13
    jne .l161
    inc word [var4]
.l161:
    xor ax, ax
    mov [var7], ax
    mov ax, [var8]
    add ax, 824
    mov [var8], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov cx, 13
.l162:
    add word [var3], cx
    loop .l162
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc143:
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    mov ax, [var1]
    add ax, 949
    mov [var1], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var4], ax
    mov ah, 1
    int 16h
    ret
proc144:
    mov ah, 1
    int 16h
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc145:
    call proc294
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    call proc291
    mov ax, 42E6h         ; decoy
    mov [var3], ax
    ret
proc146:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var10]
    add ax, 399
    mov [var10], ax
    test byte [var9], 1
    jz .l163
    dec word [var9]
.l163:
    cmp word [var6], 6
    jne .l164
    inc word [var6]
.l164:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    ret
proc147:
    mov word [var6], 61E4h  ; decoy
    cmp word [var5], 66
    jne .l165
    inc word [var5]
.l165:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    mov ax, [var5]
    add ax, 112
    mov [var5], ax
    ret
proc149:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    ret
proc150:
    mov bx, [61E4h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var7], ax
    ret
proc151:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var8], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [42E6h]        ; decoy: a displacement
    mov word [var8], 61E6h  ; decoy
    xor ax, ax
    mov [var4], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc152:
    cmp word [var0], 20
    jne .l170
    inc word [var0]
.l170:
    mov cx, 24
.l171:
    add word [var9], cx
    loop .l171
    mov ah, 1
    int 16h
    cmp word [var8], 49
    jne .l172
    inc word [var8]
.l172:
    ret
proc153:
    mov ah, 1
    int 16h
    call proc291
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    call proc294
    cmp word [var10], 61E4h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc154:
    test byte [var8], 1
    jz .l173
    dec word [var8]
.l173:
    call proc294
    ret
proc155:
    mov ah, 2
    mov dl, 'c'
    int 21h
    call proc294
    mov ah, 1
    int 16h
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc156:
    mov ax, [var11]
    add ax, 870
    mov [var11], ax
    xor ax, ax
    mov [var6], ax
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc157:
    mov ah, 2
    mov dl, 'y'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E6h         ; decoy
    mov [var1], ax
    mov word [var9], 42E6h  ; decoy
    TONE_OFF
    test byte [var0], 1
    jz .l174
    dec word [var0]
.l174:
    mov bx, 1277
    TONE_ON
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    ret
proc158:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var8], 1
    jz .l175
    dec word [var8]
.l175:
    test byte [var6], 1
    jz .l176
    dec word [var6]
.l176:
    mov ah, 1
    int 16h
    cmp word [var9], 86
    jne .l177
    inc word [var9]
.l177:
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc159:
    mov cx, 16
.l178:
    add word [var8], cx
    loop .l178
    call proc293
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'x'
    int 21h
    xor ax, ax
    mov [var6], ax
    mov ah, 1
    int 16h
    mov word [var11], 61E4h  ; decoy
    ret
proc160:
    mov cx, 25
.l179:
    add word [var2], cx
    loop .l179
    mov word [var5], 42E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var8], 61E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc161:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    test byte [var2], 1
    jz .l180
    dec word [var2]
.l180:
    cmp word [var10], 72
    jne .l181
    inc word [var10]
.l181:
    call proc296
    ret
proc162:
    cmp word [var11], 52
    jne .l182
    inc word [var11]
.l182:
    mov ax, [var0]
    add ax, 315
    mov [var0], ax
    mov ax, [var4]
    add ax, 408
    mov [var4], ax
    call proc290
    mov ax, [var3]
    add ax, 180
    mov [var3], ax
    xor ax, ax
    mov [var8], ax
    cmp word [var10], 61E4h  ; decoy
    sbb ax, ax
    ret
proc163:
    mov ah, 2
    mov dl, 'b'
    int 21h
    test byte [var9], 1
    jz .l183
    dec word [var9]
.l183:
    call proc291
    call proc290
    mov cx, 35
.l184:
    add word [var2], cx
    loop .l184
    xor ax, ax
    mov [var7], ax
    ret
proc164:
    test byte [var0], 1
    jz .l185
    dec word [var0]
.l185:
    mov ax, [var10]
    add ax, 790
    mov [var10], ax
    mov word [var2], 61E4h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var5], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    ret
proc165:
    mov cx, 14
.l186:
    add word [var5], cx
    loop .l186
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var3], 50
    jne .l187
    inc word [var3]
.l187:
    cmp word [var7], 6
    jne .l188
    inc word [var7]
.l188:
    mov ax, 42E6h         ; decoy
    mov [var3], ax
    cmp word [var2], 75
    jne .l189
    inc word [var2]
.l189:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    IN61
    and al, 0FCh
    OUT61
    mov ah, 1
    int 16h
    ret
proc166:
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var0], ax
    ret
proc167:
    mov ax, 42E6h         ; decoy
    mov [var1], ax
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
    mov ax, [var4]
    add ax, 406
    mov [var4], ax
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 29
.l191:
    add word [var1], cx
    loop .l191
    ret
proc168:
    mov bx, [42E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var4], 85
    jne .l192
    inc word [var4]
.l192:
    mov ax, [var5]
    add ax, 825
    mov [var5], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc169:
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc170:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var3], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ah, 1
    int 16h
    ret
proc171:
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var2], ax
    mov cx, 19
.l193:
    add word [var8], cx
    loop .l193
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc172:
    mov ah, 2
    mov dl, 'a'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 13
.l194:
    add word [var11], cx
    loop .l194
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    call proc296
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc173:
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc174:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ax, [var5]
    add ax, 696
    mov [var5], ax
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc175:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc293
    call proc296
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    cmp word [var6], 5
    jne .l195
    inc word [var6]
.l195:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc176:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var8], 39
    jne .l196
    inc word [var8]
.l196:
    ret
proc177:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    cmp word [var6], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var3], 87
    jne .l197
    inc word [var3]
.l197:
    call proc293
    ret
proc178:
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var11], 1
    jz .l198
    dec word [var11]
.l198:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc179:
    mov ax, 61E4h         ; decoy
    mov [var4], ax
    mov cx, 29
.l199:
    add word [var5], cx
    loop .l199
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    cmp word [var10], 89
    jne .l200
    inc word [var10]
.l200:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc180:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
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
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    ret
proc181:
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    xor ax, ax
    mov [var10], ax
    ret
proc182:
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    mov ax, [var8]
    add ax, 709
    mov [var8], ax
    mov ah, 1
    int 16h
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc183:
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    call proc294
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc293
    ret
proc184:
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var0], 35
    jne .l201
    inc word [var0]
.l201:
    ret
proc185:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    ret
proc186:
    mov bx, [42E6h]        ; decoy: a displacement
    mov cx, 2
.l202:
    add word [var0], cx
    loop .l202
    mov ah, 1
    int 16h
    mov cx, 23
.l203:
    add word [var11], cx
    loop .l203
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var6], ax
    ret
proc187:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var5]
    add ax, 942
    mov [var5], ax
    mov cx, 20
.l204:
    add word [var10], cx
    loop .l204
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 3
.l205:
    add word [var2], cx
    loop .l205
    IN61
    and al, 0FCh
    OUT61
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc188:
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var6], 42E6h  ; decoy
    ret
proc189:
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var0], 13
    jne .l207
    inc word [var0]
.l207:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    xor ax, ax
    mov [var11], ax
    ret
proc190:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 16
.l208:
    add word [var2], cx
    loop .l208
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
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, 7700
    TONE_ON
    xor ax, ax
    mov [var3], ax
    ret
proc191:
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var2], 1
    jz .l209
    dec word [var2]
.l209:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc192:
    cmp word [var8], 90
    jne .l210
    inc word [var8]
.l210:
    test byte [var5], 1
    jz .l211
    dec word [var5]
.l211:
    mov cx, 2
.l212:
    add word [var7], cx
    loop .l212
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
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    ret
proc193:
    mov bx, [42E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var1], ax
    mov word [var8], 61E6h  ; decoy
    test byte [var8], 1
    jz .l213
    dec word [var8]
.l213:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov cx, 23
.l214:
    add word [var0], cx
    loop .l214
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc194:
    test byte [var5], 1
    jz .l215
    dec word [var5]
.l215:
    xor ax, ax
    mov [var10], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ax, [var3]
    add ax, 228
    mov [var3], ax
    mov ah, 1
    int 16h
    mov cx, 39
.l216:
    add word [var2], cx
    loop .l216
    ret
proc195:
    test byte [var5], 1
    jz .l217
    dec word [var5]
.l217:
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc291
    ret
proc196:
    call proc293
    call proc296
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    ret
proc197:
    mov ah, 1
    int 16h
    call proc296
    mov cx, 6
.l218:
    add word [var6], cx
    loop .l218
    ret
proc198:
    mov ah, 1
    int 16h
    call proc296
    call proc294
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var1], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    cmp word [var6], 30
    jne .l219
    inc word [var6]
.l219:
    cmp word [var5], 5
    jne .l220
    inc word [var5]
.l220:
    ret
proc199:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    call proc291
    ret
proc200:
    mov cx, 14
.l221:
    add word [var9], cx
    loop .l221
    call proc293
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var11], 61E4h  ; decoy
    mov ax, [var4]
    add ax, 126
    mov [var4], ax
    ret
proc201:
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var9], 45
    jne .l222
    inc word [var9]
.l222:
    ret
proc202:
    mov bx, [61E6h]        ; decoy: a displacement
    call proc291
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    mov bx, 7706
    TONE_ON
    xor ax, ax
    mov [var0], ax
    ret
proc203:
    call proc293
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    IN61
    xor al, 2
    OUT61
    mov ax, [var0]
    add ax, 351
    mov [var0], ax
    TONE_OFF
    xor ax, ax
    mov [var8], ax
    ret
proc204:
    cmp word [var0], 9
    jne .l223
    inc word [var0]
.l223:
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
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    ret
proc205:
    mov cx, 23
.l224:
    add word [var5], cx
    loop .l224
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    cmp word [var3], 21
    jne .l225
    inc word [var3]
.l225:
    ret
proc206:
    mov bx, [61E6h]        ; decoy: a displacement
    mov word [var9], 61E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var0], 61E6h  ; decoy
    xor ax, ax
    mov [var5], ax
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    mov ah, 1
    int 16h
    cmp word [var10], 18
    jne .l226
    inc word [var10]
.l226:
    ret
proc207:
    mov ah, 2
    mov dl, 'x'
    int 21h
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    call proc294
    call proc293
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    ret
proc208:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc209:
    mov bx, [61E4h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var11], 43
    jne .l227
    inc word [var11]
.l227:
    ret
proc210:
    mov word [var7], 61E4h  ; decoy
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc211:
    mov cx, 21
.l228:
    add word [var2], cx
    loop .l228
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var1], 42E6h  ; decoy
    mov cx, 13
.l229:
    add word [var9], cx
    loop .l229
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc212:
    test byte [var11], 1
    jz .l230
    dec word [var11]
.l230:
    mov cx, 22
.l231:
    add word [var7], cx
    loop .l231
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    mov ax, [var3]
    add ax, 49
    mov [var3], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc213:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc291
    cmp word [var2], 76
    jne .l232
    inc word [var2]
.l232:
    ret
proc214:
    mov cx, 38
.l233:
    add word [var1], cx
    loop .l233
    mov word [var11], 42E6h  ; decoy
    TONE_OFF
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    ret
proc215:
    mov word [var0], 42E6h  ; decoy
    mov word [var5], 61E4h  ; decoy
    mov ax, [var10]
    add ax, 498
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var2], 42E6h  ; decoy
    test byte [var0], 1
    jz .l234
    dec word [var0]
.l234:
    mov cx, 23
.l235:
    add word [var10], cx
    loop .l235
    ret
proc216:
    xor ax, ax
    mov [var9], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    mov ax, [var5]
    add ax, 578
    mov [var5], ax
    mov word [var0], 61E6h  ; decoy
    mov word [var2], 42E6h  ; decoy
    mov ax, [var2]
    add ax, 216
    mov [var2], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc217:
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var8]
    add ax, 488
    mov [var8], ax
    xor ax, ax
    mov [var10], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 42E6h         ; decoy
    mov [var6], ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w235: loop .w235
    pop ax
    OUT61
    mov ah, 2
    mov dl, 'a'
    int 21h
    iret
proc218:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    cmp word [var9], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var5]
    add ax, 797
    mov [var5], ax
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    ret
proc219:
    mov bx, [61E6h]        ; decoy: a displacement
    mov si, text0
    lodsb
    xor ah, ah
    mov [var5], ax
    call proc290
    ret
proc220:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc221:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    mov ax, [var4]
    add ax, 727
    mov [var4], ax
    test byte [var3], 1
    jz .l237
    dec word [var3]
.l237:
    mov ax, 42E6h         ; decoy
    mov [var5], ax
    ret
proc223:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ax, [var1]
    add ax, 156
    mov [var1], ax
    mov ax, [var2]
    add ax, 934
    mov [var2], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc224:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var5], 1
    jz .l242
    dec word [var5]
.l242:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var9], 30
    jne .l243
    inc word [var9]
.l243:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var10], ax
    ret
proc225:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    ret
proc226:
    call proc290
    cmp word [var5], 8
    jne .l244
    inc word [var5]
.l244:
    call proc294
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ax, [var2]
    add ax, 230
    mov [var2], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    call proc293
    ret
proc227:
    xor ax, ax
    mov [var1], ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov cx, 13
.l245:
    add word [var4], cx
    loop .l245
    mov ax, [var4]
    add ax, 276
    mov [var4], ax
    mov cx, 14
.l246:
    add word [var0], cx
    loop .l246
    cmp word [var6], 71
    jne .l247
    inc word [var6]
.l247:
    mov bx, [42E6h]        ; decoy: a displacement
    mov word [var11], 42E6h  ; decoy
    ret
proc228:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var11], 61E6h  ; decoy
    cmp word [var6], 61E6h  ; decoy
    sbb ax, ax
    mov word [var8], 61E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc229:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ax, 61E4h         ; decoy
    mov [var9], ax
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text0
    lodsb
    xor ah, ah
    mov [var10], ax
    ret
proc230:
    cmp word [var11], 6
    jne .l248
    inc word [var11]
.l248:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc231:
    mov word [var10], 61E4h  ; decoy
    mov ah, 1
    int 16h
    mov word [var7], 61E4h  ; decoy
    mov ax, [var7]
    add ax, 765
    mov [var7], ax
    xor ax, ax
    mov [var8], ax
    mov word [var9], 61E4h  ; decoy
    ret
proc232:
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 35
.l249:
    add word [var6], cx
    loop .l249
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    mov word [var1], 61E4h  ; decoy
    ret
proc233:
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    cmp word [var7], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var9], ax
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    mov bx, [42E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    ret
proc234:
    mov ah, 1
    int 16h
    cmp word [var5], 48
    jne .l250
    inc word [var5]
.l250:
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc235:
    mov ah, 2
    mov dl, 'c'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 27
.l251:
    add word [var4], cx
    loop .l251
    ret
proc236:
    mov ah, 1
    int 16h
    call proc294
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc237:
    mov bx, [61E4h]        ; decoy: a displacement
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    mov word [var6], 61E6h  ; decoy
    ret
proc238:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var0], ax
    cmp word [var9], 22
    jne .l252
    inc word [var9]
.l252:
    ret
proc239:
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov cx, 33
.l253:
    add word [var8], cx
    loop .l253
    mov cx, 10
.l254:
    add word [var3], cx
    loop .l254
    ret
proc240:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov bx, [61E4h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc241:
    cmp word [var5], 42E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    mov si, text0
    lodsb
    xor ah, ah
    mov [var5], ax
    ret
proc242:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc243:
    xor ax, ax
    mov [var10], ax
    mov ax, [var1]
    add ax, 608
    mov [var1], ax
    mov ah, 1
    int 16h
    test byte [var6], 1
    jz .l255
    dec word [var6]
.l255:
    xor ax, ax
    mov [var2], ax
    ret
proc244:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var2], ax
    ret
proc245:
    mov ax, [var10]
    add ax, 238
    mov [var10], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var6], 61E6h  ; decoy
    call proc291
    mov cx, 2
.l256:
    add word [var9], cx
    loop .l256
    ret
proc246:
    xor ax, ax
    mov [var1], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var9], ax
    ret
proc247:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var11], ax
    xor ax, ax
    mov [var0], ax
    ret
proc248:
    test byte [var9], 1
    jz .l257
    dec word [var9]
.l257:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var8], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    ret
proc249:
    mov word [var6], 61E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc250:
    test byte [var10], 1
    jz .l258
    dec word [var10]
.l258:
    cmp word [var4], 38
    jne .l259
    inc word [var4]
.l259:
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    cmp word [var4], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc251:
    mov bx, [61E4h]        ; decoy: a displacement
    xor ax, ax
    mov [var11], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    mov word [var0], 61E4h  ; decoy
    mov cx, 38
.l260:
    add word [var6], cx
    loop .l260
    ret
proc252:
    mov word [var0], 61E6h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    test byte [var10], 1
    jz .l261
    dec word [var10]
.l261:
    call proc291
    ret
proc253:
    mov cx, 33
.l262:
    add word [var9], cx
    loop .l262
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
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ah, 1
    int 16h
    ret
proc254:
    mov cx, 28
.l263:
    add word [var0], cx
    loop .l263
    mov ax, 61E6h         ; decoy
    mov [var10], ax
    mov ah, 1
    int 16h
    ret
proc255:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    ret
proc256:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var6], 42E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc257:
    mov cx, 31
.l264:
    add word [var3], cx
    loop .l264
    mov ah, 2
    mov dl, 'b'
    int 21h
    test byte [var5], 1
    jz .l265
    dec word [var5]
.l265:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var5], 15
    jne .l266
    inc word [var5]
.l266:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc258:
    mov ax, [var7]
    add ax, 911
    mov [var7], ax
    mov cx, 33
.l267:
    add word [var3], cx
    loop .l267
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 10
.l268:
    add word [var3], cx
    loop .l268
    ret
proc259:
    cmp word [var3], 61E4h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc293
    mov si, text2
    lodsb
    xor ah, ah
    mov [var2], ax
    cmp word [var2], 42
    jne .l269
    inc word [var2]
.l269:
    IN61
    xor al, 2
    OUT61
    xor ax, ax
    mov [var3], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc260:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 1
    int 16h
    call proc296
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var0], 5
    jne .l270
    inc word [var0]
.l270:
    call proc291
    test byte [var9], 1
    jz .l271
    dec word [var9]
.l271:
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc261:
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
    mov cx, 2
.l272:
    add word [var5], cx
    loop .l272
    xor ax, ax
    mov [var4], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    call proc290
    mov ah, 2
    mov dl, 'c'
    int 21h
    ret
proc262:
    call proc294
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    cmp word [var8], 32
    jne .l273
    inc word [var8]
.l273:
    mov bx, [61E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    ret
proc263:
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    call proc294
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    mov cx, 11
.l274:
    add word [var2], cx
    loop .l274
    cmp word [var0], 61E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc296
    ret
proc264:
    mov cx, 39
.l275:
    add word [var10], cx
    loop .l275
    mov si, text1
    lodsb
    xor ah, ah
    mov [var3], ax
    ret
proc265:
    cmp word [var3], 9
    jne .l276
    inc word [var3]
.l276:
    mov word [var1], 42E6h  ; decoy
    mov si, text1
    lodsb
    xor ah, ah
    mov [var9], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 39
.l277:
    add word [var7], cx
    loop .l277
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc266:
    test byte [var6], 1
    jz .l278
    dec word [var6]
.l278:
    cmp word [var1], 31
    jne .l279
    inc word [var1]
.l279:
    mov ah, 2
    mov dl, 'y'
    int 21h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc267:
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var3], ax
    mov cx, 32
.l280:
    add word [var0], cx
    loop .l280
    cmp word [var7], 67
    jne .l281
    inc word [var7]
.l281:
    mov word [var1], 61E4h  ; decoy
    mov cx, 5
.l282:
    add word [var3], cx
    loop .l282
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc268:
    xor ax, ax
    mov [var10], ax
    xor ax, ax
    mov [var2], ax
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var11], 59
    jne .l283
    inc word [var11]
.l283:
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
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc293
    ret
proc269:
    mov ax, 42E6h         ; decoy
    mov [var3], ax
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    cmp word [var6], 84
    jne .l284
    inc word [var6]
.l284:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var6], 61E6h  ; decoy
    mov cx, 23
.l285:
    add word [var3], cx
    loop .l285
    test byte [var4], 1
    jz .l286
    dec word [var4]
.l286:
    ret
proc270:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var1]
    add ax, 900
    mov [var1], ax
    ret
proc271:
    xor ax, ax
    mov [var6], ax
    test byte [var9], 1
    jz .l287
    dec word [var9]
.l287:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var4], 42
    jne .l288
    inc word [var4]
.l288:
    mov cx, 13
.l289:
    add word [var4], cx
    loop .l289
    ret
proc272:
    mov ah, 1
    int 16h
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    cmp word [var6], 23
    jne .l290
    inc word [var6]
.l290:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var2], 61E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc273:
    xor ax, ax
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var2], ax
    mov ax, [var0]
    add ax, 874
    mov [var0], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc274:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var10], 63
    jne .l291
    inc word [var10]
.l291:
    xor ax, ax
    mov [var5], ax
    mov bx, 2450
    TONE_ON
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    iret
proc275:
    mov ah, 2
    mov dl, 'y'
    int 21h
    mov ah, 1
    int 16h
    mov word [var7], 42E6h  ; decoy
    mov ax, [var4]
    add ax, 148
    mov [var4], ax
    ret
proc276:
    cmp word [var6], 22
    jne .l292
    inc word [var6]
.l292:
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    IN61
    xor al, 2
    OUT61
    test byte [var10], 1
    jz .l293
    dec word [var10]
.l293:
    ret
proc277:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E6h]        ; decoy: a displacement
    mov word [var2], 61E4h  ; decoy
    xor ax, ax
    mov [var0], ax
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var2], 39
    jne .l294
    inc word [var2]
.l294:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc278:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var4], 61E6h  ; decoy
    sbb ax, ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ah, 1
    int 16h
    call proc293
    ret
proc279:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    ret
proc280:
    test byte [var10], 1
    jz .l295
    dec word [var10]
.l295:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var2], 35
    jne .l296
    inc word [var2]
.l296:
    xor ax, ax
    mov [var10], ax
    test byte [var1], 1
    jz .l297
    dec word [var1]
.l297:
    cmp word [var6], 61E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ah, 1
    int 16h
    ret
proc281:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, [42E6h]        ; decoy: a displacement
    mov cx, 8
.l298:
    add word [var8], cx
    loop .l298
    test byte [var11], 1
    jz .l299
    dec word [var11]
.l299:
    call proc291
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc282:
    call proc294
    mov word [var6], 61E6h  ; decoy
    xor ax, ax
    mov [var5], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 2
    mov dl, 'z'
    int 21h
    test byte [var10], 1
    jz .l300
    dec word [var10]
.l300:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov cx, 6
.l301:
    add word [var6], cx
    loop .l301
    ret
proc283:
    mov ax, [var9]
    add ax, 684
    mov [var9], ax
    mov ax, 61E6h         ; decoy
    mov [var9], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    ret
proc284:
    cmp word [var11], 83
    jne .l302
    inc word [var11]
.l302:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'z'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc286:
    cmp word [var0], 68
    jne .l305
    inc word [var0]
.l305:
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var3], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var5], 61E4h  ; decoy
    TONE_OFF
    mov si, text0
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc287:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var6], 61E6h  ; decoy
    sbb ax, ax
    mov cx, 19
.l306:
    add word [var10], cx
    loop .l306
    ret
proc289:
    cmp word [var11], 22
    jne .l313
    inc word [var11]
.l313:
    mov bx, [42E6h]        ; decoy: a displacement
    IN61
    and al, 0FCh
    OUT61
    xor ax, ax
    mov [var5], ax
    mov bx, 3021
    TONE_ON
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc290:
    mov word [var5], 61E6h  ; decoy
    mov ah, 2
    mov dl, 'y'
    int 21h
    ret
proc291:
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var5], ax
    mov ax, [var3]
    add ax, 728
    mov [var3], ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var2], 1
    jz .l314
    dec word [var2]
.l314:
    ret
proc292:
    mov ax, [var1]
    add ax, 220
    mov [var1], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var1]
    add ax, 475
    mov [var1], ax
    TONE_OFF
    mov cx, 23
.l315:
    add word [var5], cx
    loop .l315
    ret
proc293:
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    call proc291
    mov si, text3
    lodsb
    xor ah, ah
    mov [var7], ax
    mov ah, 1
    int 16h
    ret
proc294:
    cmp word [var7], 21
    jne .l317
    inc word [var7]
.l317:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    xor ax, ax
    mov [var11], ax
    xor ax, ax
    mov [var9], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    ret
proc296:
    mov cx, 5
.l321:
    add word [var11], cx
    loop .l321
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var8]
    add ax, 763
    mov [var8], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var0], ax
    mov ah, 1
    int 16h
    ret
proc297:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var10], ax
    call proc290
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    xor ax, ax
    mov [var1], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    ret
proc298:
    cmp word [var4], 61E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var9], ax
    mov word [var3], 42E6h  ; decoy
    mov bx, 1213
    TONE_ON
    xor ax, ax
    mov [var10], ax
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
routs25 dw proc134, proc25
ptr35 dw 0
index37 dw 1
routs37 dw proc24, proc37
index46 dw 1
routs46 dw proc36, proc46
ptr48 dw 0
index114 dw 1
routs114 dw proc215, proc114
ptr123 dw 0
index157 dw 1
routs157 dw proc153, proc157
ptr259 dw 0
index276 dw 1
routs276 dw proc43, proc276
ptr297 dw 0
ptr298 dw 0
jumps dw proc92, proc190, proc202, proc286
fjumps:
    dw OFS(sound, proc68), SEG(sound)
l322:
    dw OFS(sound, proc148), SEG(sound)
l323:
    dw OFS(sound, proc299), SEG(sound)
l324:
text0 db 'Message 0 ', 0E6h, 'a', 0   ; decoy
text1 db 'Message 1 ', 0E6h, 'a', 0   ; decoy
text2 db 'Message 2 ', 0E6h, 'a', 0   ; decoy
text3 db 'Message 3 ', 0E6h, 'a', 0   ; decoy
align 16, db 0
sound:
proc29:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    cmp word [var7], 23
    jne .l30
    inc word [var7]
.l30:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    mov word [var3], 42E6h  ; decoy
    TONE_OFF
    mov bx, [42E6h]        ; decoy: a displacement
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    retf
proc32:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var10], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov si, text1
    lodsb
    xor ah, ah
    mov [var1], ax
    mov word [var4], 61E4h  ; decoy
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w40: loop .w40
    pop ax
    OUT61
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov bx, 8459
    TONE_ON
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    retf
proc60:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var0], ax
    IN61
    and al, 0FCh
    OUT61
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    mov bx, 5311
    TONE_ON
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    retf
proc68:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var4], 1
    jz .l80
    dec word [var4]
.l80:
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov bx, 8519
    TONE_ON
    mov ah, 1
    int 16h
    retf
proc73:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var4], 66
    jne .l88
    inc word [var4]
.l88:
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    mov word [var11], 42E6h  ; decoy
    TONE_OFF
    mov ah, 2
    mov dl, 'y'
    int 21h
    retf
proc148:
    xor ax, ax
    mov [var8], ax
    mov ax, [var6]
    add ax, 243
    mov [var6], ax
    cmp word [var4], 14
    jne .l169
    inc word [var4]
.l169:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 1488
    TONE_ON
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    retf
proc222:
    mov word [var0], 61E6h  ; decoy
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    TONE_OFF
    cmp word [var3], 94
    jne .l239
    inc word [var3]
.l239:
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    cmp word [var7], 23
    jne .l240
    inc word [var7]
.l240:
    retf
proc285:
    xor ax, ax
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    IN61
    xor al, 2
    OUT61
    cmp word [var8], 42E6h  ; decoy
    sbb ax, ax
    retf
proc288:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, [var11]
    add ax, 740
    mov [var11], ax
    mov ax, [var1]
    add ax, 363
    mov [var1], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w310: loop .w310
    pop ax
    OUT61
    mov word [var5], 61E6h  ; decoy
    retf
proc295:
    mov ax, [var7]
    add ax, 776
    mov [var7], ax
    xor ax, ax
    mov [var11], ax
    xor ax, ax
    mov [var2], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov word [var1], 61E4h  ; decoy
    mov bx, 1681
    TONE_ON
    mov ax, [var8]
    add ax, 664
    mov [var8], ax
    IN61
    and al, 0FCh
    OUT61
    mov cx, 37
.l319:
    add word [var8], cx
    loop .l319
    retf
proc299:
    mov word [var6], 42E6h  ; decoy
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
    xor ax, ax
    mov [var9], ax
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
fp32 dw OFS(sound, proc32), SEG(sound)
l42:
fp60 dw OFS(sound, proc60), SEG(sound)
l69:
fp73 dw OFS(sound, proc73), SEG(sound)
l89:
fp222 dw OFS(sound, proc222), SEG(sound)
l241:
fp288 dw OFS(sound, proc288), SEG(sound)
l312:
fp295 dw OFS(sound, proc295), SEG(sound)
l320:
    dw 32734, 1724, 54056, 2742, 44657, 61E6h, 46765, 43084, 226, 31297, 44908, 10392, 21142, 13743, 4637, 41113, 55705, 44165, 48119, 8422, 15972
    db 01Bh, 07Dh, 0D0h, 02Dh, 06Ch, 06Fh, 093h, 006h, 085h, 0DCh, 03Ch, 05Ah, 0E0h, 055h, 091h, 0C8h, 07Fh, 0AEh, 083h, 00Eh, 02Eh, 06Bh, 084h, 048h, 023h, 022h, 0C8h, 09Bh, 027h, 020h, 022h, 007h, 025h, 0B9h, 026h, 048h, 039h, 0FCh, 08Ch, 0E6h, 05Bh, 033h, 082h, 09Bh, 0CAh, 0D1h, 058h, 0E3h, 030h, 0EBh, 0AFh, 0A5h, 069h, 00Fh, 0C6h, 073h, 036h, 06Ah, 0B3h, 0ABh, 08Eh, 005h, 061h, 025h, 02Dh, 050h, 09Fh, 086h, 05Ch, 017h, 049h, 0F6h, 031h, 01Dh, 0C4h, 082h, 02Dh, 072h, 01Fh, 021h, 097h, 007h, 089h, 042h, 0B5h, 0BAh, 05Ah, 046h, 0BDh, 080h, 0BDh, 0BBh, 055h, 039h, 07Fh, 054h, 092h, 0C2h, 00Fh, 072h, 063h, 070h, 0C4h, 0BBh, 07Bh, 0F1h, 086h, 003h, 019h, 032h, 0C1h, 0BDh, 078h, 090h, 00Fh, 0F1h, 0E0h, 0F9h, 03Bh, 038h, 0EBh, 0FBh, 02Fh, 0CFh, 03Ch, 0F8h, 0F5h, 058h, 076h, 0DAh, 0E1h, 01Fh, 03Ch, 0E6h, 042h, 088h, 0B8h, 0E3h, 0F0h, 07Ah, 0ADh, 01Dh, 024h, 071h, 0F7h, 06Eh, 0C0h, 038h, 01Eh, 0DDh, 01Ch
    db 0A1h, 06Ch, 033h, 02Ah, 0F4h, 087h, 0EFh, 0EBh, 043h, 026h, 0E7h, 0A2h, 032h, 069h, 08Fh, 0B8h, 022h, 03Dh, 0F3h, 0F6h, 083h, 05Ch, 005h, 00Ch, 0F0h, 010h, 077h, 0FFh, 047h, 0BAh, 04Ah, 0C6h, 0A4h, 015h, 0BCh, 05Dh, 074h, 008h, 0EAh, 029h, 0E6h, 06Fh, 012h, 092h, 0E0h, 047h, 062h, 09Bh, 0A0h, 066h, 021h, 0CDh, 00Ch, 054h, 006h, 0B8h, 0F7h, 077h, 021h, 0F4h, 0BFh, 0FBh, 06Ch, 06Eh, 062h, 0F0h, 067h, 09Eh, 0E9h, 08Ah, 073h, 0A4h, 010h, 0D0h, 05Ah, 0AFh, 0D3h, 00Bh, 0BFh, 052h, 07Ah, 000h, 04Fh, 084h, 0E8h, 0F3h, 0C5h, 046h, 085h, 07Bh, 03Dh, 08Ch, 0D5h, 04Ch, 046h, 045h, 0A4h, 01Dh, 055h, 077h, 0D8h, 055h, 029h, 0E7h, 0D1h, 081h, 072h, 04Dh, 089h, 0D0h, 030h, 01Ah, 0DFh, 035h, 008h, 094h, 024h, 093h, 059h, 046h, 0D7h, 0E6h, 061h, 099h, 03Bh, 0E4h, 07Ch, 0FFh, 0BDh, 062h, 0DFh, 026h, 081h, 0C3h, 05Ch, 082h, 079h, 0D2h, 0BBh, 083h, 025h, 01Dh, 0F1h, 06Ch, 0A7h, 004h
    dw 61014, 42502, 30527, 42E6h, 11658, 27151, 53623, 52566, 17554, 30473, 48602, 47143, 49818, 64794, 47829
    db 039h, 012h, 0E4h, 061h, 0D7h, 027h, 0F0h, 0E8h, 0AAh, 0B6h, 0B0h, 0DFh, 0A1h, 059h, 0F6h, 009h, 052h, 0C9h, 0BDh, 03Bh, 095h, 068h, 07Fh, 064h, 0BDh, 09Ah, 082h, 053h, 021h, 0E8h, 017h, 065h, 007h, 0D3h, 08Bh, 00Eh, 023h, 002h, 058h, 02Bh, 07Fh, 002h, 058h, 075h, 059h, 087h, 079h, 009h, 00Ch, 03Ah, 02Ah, 02Dh, 065h, 04Ch, 0F0h, 0ABh, 025h, 0B2h, 0A3h, 095h, 0D5h, 0F5h, 084h, 0AAh, 01Ch, 02Ah, 087h, 053h, 087h, 02Eh, 020h, 01Ah, 086h, 043h, 0A8h, 0AEh, 0FBh, 048h, 060h, 01Ah, 04Eh, 0D8h, 0C5h, 097h
    db 024h, 0F1h, 030h, 021h, 04Dh, 061h, 0E7h, 0EFh, 076h, 02Fh, 0F1h, 0DEh, 046h, 006h, 062h, 06Eh, 037h, 0EAh, 07Bh, 084h, 0D8h, 0A9h, 01Dh, 00Fh, 075h, 00Ch, 071h, 094h, 06Ch, 0E8h, 062h, 05Eh, 068h, 09Fh, 085h, 043h, 050h, 01Fh, 073h, 0EDh, 0ADh, 09Eh, 0CBh, 0A1h, 09Ch, 01Ch, 0A1h, 02Dh, 096h, 019h, 0E6h, 042h, 04Dh, 059h, 07Dh, 0ECh, 00Fh, 065h, 0A4h, 03Dh, 0B9h, 0F3h, 09Fh, 026h, 036h, 023h, 0C6h, 0DFh, 0F7h, 022h, 081h, 071h, 0E6h, 0A2h, 0F4h, 0D6h, 0BEh, 0E4h, 0A1h, 01Ah, 035h, 0E9h, 02Ch, 08Eh, 044h, 013h, 042h, 020h, 0EEh, 011h, 099h, 023h, 0AEh, 0DFh, 02Bh
    db 'bjve d', 0E4h, 'a', 'wckfr', 0
    db 058h, 0C6h, 0DAh, 0ADh, 0B9h, 03Fh, 07Ch, 0EAh, 03Bh, 02Eh, 084h, 0C5h, 0F2h, 073h, 05Eh, 093h, 0EEh, 0C9h, 067h, 042h, 063h, 0FBh, 036h, 0ADh, 07Eh, 00Eh, 082h, 0F0h, 04Ch, 0A4h, 0A0h, 058h, 0AEh, 060h, 0D6h, 01Ch, 000h, 076h, 0B0h, 005h, 082h, 014h, 013h, 0A7h, 074h, 0A2h, 088h, 0BBh, 09Ah, 0BFh, 0B4h, 0C9h, 0C1h, 091h, 038h, 074h, 006h, 0D2h, 0E4h, 061h, 057h, 04Dh, 09Dh, 081h, 0A6h, 0C2h, 0DFh, 09Dh, 044h, 07Ah, 0ACh, 01Ch, 0B0h, 058h, 0A3h, 047h, 018h
    dw 60527, 28065, 44622, 47304, 32682, 8390, 13159, 15512, 42878, 3406, 3351, 29765, 48500, 9260, 42E6h, 65256, 6886, 26009, 60564, 52670, 40781, 62475, 49559, 40616, 61665, 41749, 45214, 40832, 46172, 13878, 8970, 63442, 58475, 54580
    db 0B9h, 0B9h, 03Fh, 011h, 0ECh, 0DDh, 00Ch, 043h, 0DBh, 02Fh, 05Eh, 094h, 0B6h, 033h, 0E4h, 061h, 070h, 0BBh, 0DDh, 050h, 0C2h, 027h, 0D5h, 067h, 0A7h, 09Ah, 0A8h, 05Fh, 0FBh, 005h, 049h, 0C1h, 054h, 05Dh, 008h, 039h, 0B9h, 01Bh, 01Ch, 06Ah, 00Bh, 06Eh, 0ECh, 04Fh, 06Dh, 049h, 04Eh, 0E0h, 00Fh, 0D9h, 045h, 084h, 08Dh, 077h, 0D7h, 06Eh, 0EFh, 01Bh, 02Fh, 002h, 0AEh, 054h, 079h, 082h, 076h, 059h, 076h, 059h, 067h
    times 126 db 0
    dw 6888, 64015, 227, 58015, 11316, 9127, 54400, 18626, 41934, 61E4h, 22491, 28370, 44046, 53510, 32128, 26066, 29842, 21132, 53756, 46733, 57144, 39739, 40637, 21224, 28640, 58397, 11139, 18684, 25312, 41391, 16313
    db 0F5h, 0E1h, 0F8h, 0F2h, 08Dh, 0F1h, 065h, 0F1h, 04Ah, 056h, 077h, 025h, 0B4h, 0C4h, 023h, 0CEh, 033h, 0B5h, 0D9h, 0ABh, 0B4h, 0C8h, 04Dh, 0EEh, 003h, 015h, 0F4h, 0B5h, 0CDh, 0DDh, 098h, 050h, 002h, 04Ah, 0BBh, 0CCh, 0A7h, 070h, 0AEh, 050h, 0CEh, 05Dh, 092h, 03Bh, 045h, 00Dh, 0A5h, 0F5h, 0E1h, 0FDh, 08Ch, 0BAh, 0E6h, 061h, 0A6h, 0F4h, 03Bh, 0AAh, 082h, 0C6h, 085h, 008h, 0BDh, 0C6h, 022h, 0B9h, 006h, 08Dh, 0AAh, 093h, 0FDh, 052h, 0C1h, 00Bh, 026h, 062h, 06Bh, 01Eh, 047h, 04Bh, 09Fh, 074h, 070h, 01Dh, 0DFh, 087h, 03Eh, 036h, 049h, 02Dh, 04Ch, 0DEh, 062h, 014h, 0FEh, 0C5h, 0D8h, 02Fh, 05Bh, 040h, 09Ah, 013h, 02Bh, 01Ch, 052h, 03Fh, 013h, 00Bh, 0A7h, 056h, 039h, 0EDh, 052h, 036h, 05Ch, 065h, 0B7h, 065h, 0B8h, 03Dh, 0DEh, 0A6h
    dw 30493, 63317, 3207, 22950, 21700, 23579, 19954, 46008, 7724, 58396, 4398, 57616, 1809, 59190, 57539, 3016, 44168, 51895, 19328, 6306, 18673, 65111, 22943, 50241, 20529, 603, 735, 47442, 54277, 24779, 61E6h, 53580
    db 0, 8, 15, 21, 29, 35, 44, 51, 56, 65, 72, 78, 85, 93, 100, 106, 114, 120, 126, 135, 142, 148, 155, 161, 169, 175, 182, 190, 196, 205, 211, 218, 226, 233, 239, 247, 252, 3, 12, 17, 24, 32, 39, 45, 54, 60, 67, 75, 81, 87, 96, 102, 110, 116, 122, 129, 137, 145, 151, 157, 164, 173, 179, 186, 193, 199, 208, 215, 222, 228, 236, 243, 250, 0, 7, 15, 21, 28, 36, 43, 49, 55, 62, 71, 76, 85, 91, 97, 106, 113, 120, 127, 132, 140, 148, 154, 160, 168, 176, 181, 189, 196, 202, 209, 216, 223, 230, 238, 246, 252, 4, 9, 18, 24, 31, 39, 44, 51, 60, 65, 74, 79, 88, 94, 101, 107, 114, 121, 129, 135, 143, 150, 156, 163, 170, 179, 185, 191, 200, 206, 214, 221, 227, 233, 240, 248, 255, 6, 14, 19, 28, 34, 40, 49, 55, 62, 70, 75, 83, 89, 98, 105, 110, 119, 125, 132, 138, 145, 153, 160, 167, 174, 182, 188, 194, 203, 209, 217, 223, 229, 237, 243, 251, 2, 8, 15, 23, 31, 37
    dw 23358, 41137, 3757, 61E4h, 26813, 60070, 16252, 37255, 59670, 48427, 47490, 63007, 25924, 22922, 47231, 24685, 24958, 39358, 38413, 32009, 8438, 55114, 1289, 27477, 9294, 26970, 15487, 31097
    dw 25318, 232, 34939, 6454, 55908, 11475, 36764, 41025, 1158, 61E6h
    db 0, 7, 16, 21, 28, 35, 42, 49, 56, 64, 72, 79, 86, 92, 100, 106, 113, 121, 126, 133, 142, 149, 155, 161, 170, 176, 184, 189, 197, 204, 212, 217, 224, 231, 239, 247, 254, 5, 11, 17, 25, 33, 39, 47, 52, 60, 67, 74, 82, 87, 94, 101, 108, 115, 122, 131, 136, 143, 151, 159, 166, 173, 178, 187, 193, 200, 207, 215, 220, 229, 234, 241, 249, 255, 6, 13, 20, 28, 34, 41, 49, 57, 63, 70, 77, 84, 90, 97, 106, 111, 119, 127, 132, 139, 148, 153, 160, 167, 175, 181, 189, 195, 203, 211, 216, 224, 231, 237, 246, 252, 2, 11, 16, 23, 31, 38, 45, 51, 60, 67, 73, 79, 88, 93, 101, 107, 116, 123, 130, 135, 144, 149, 157, 165, 170, 178, 184, 191, 200, 207, 214, 221, 226, 235, 241, 247, 254, 7, 12, 20, 27, 35, 41, 47, 54, 62, 68, 77, 82, 91, 97, 103, 110, 118, 124, 133, 140, 146, 153, 160, 166, 174, 182, 189, 195, 201, 208, 216, 223, 231, 237, 243, 250, 1, 8, 15, 24, 29, 37, 45, 50, 58, 66, 73, 79, 86, 92, 99, 108, 114, 122, 128, 135, 141, 150, 156, 162, 169, 176, 184, 191, 197, 206, 213, 218, 227, 232, 241, 248, 253, 6, 11, 18, 26, 32, 39, 46, 55, 62, 68, 75, 81, 90, 96, 103, 111, 117, 123, 131, 138, 144, 151, 158
    db 'hueviwddmcvhae', 0E4h, 'a', 'blcjskrsousrgj gpkell', 0
    db 2, 9, 14, 23, 28, 36, 43, 51, 58, 63, 70, 79, 85, 92, 98, 107, 114, 120, 127, 135, 141, 147, 156, 163, 170, 176, 184, 190, 197, 204, 212, 217, 225, 232, 239, 247, 254, 3, 12, 18, 25, 33, 39, 46, 53, 59, 67, 75, 82, 87, 94, 102, 110, 117, 124, 130, 138, 144, 152, 157, 165, 173, 178, 186, 193, 200, 206, 214, 222, 229, 236, 242, 248, 0, 7, 14, 20, 29, 36, 43, 48, 56, 62, 70, 76, 84, 91, 97, 106, 111, 119, 126, 133, 140, 147, 153, 161, 167, 176, 181, 190, 195, 203
    dw 32162, 42E6h, 4810, 22683, 7064, 55996, 55578
    dw 15641, 14596, 35600, 57610, 52098, 33459, 2653, 51374, 51125, 24359, 49713, 1452, 48728, 14951, 42082, 43640, 16612, 4596, 24696, 27112, 2671, 30373, 38508, 12887, 26239, 31549, 30584, 61772, 42E6h, 15896, 4770, 42642, 11797, 60321, 16035, 31112
    dw 47606, 2017, 29916, 15204, 43506, 52355, 31506, 55362, 31925, 42E6h, 31531, 49441, 4975, 39815, 35282, 61523, 62803, 61315, 1784, 7127, 49848, 60548, 29862, 22962, 61539, 50755, 20945, 13710, 34077, 57727
    times 124 db 0
    db 'ccfla', 0E4h, 'a', 'nn ojwl', 0
    db 0FCh, 03Ah, 0BEh, 094h, 06Bh, 070h, 0C6h, 0B7h, 0ABh, 08Ch, 091h, 02Bh, 0BDh, 03Ah, 0BBh, 0A7h, 046h, 0A8h, 03Ah, 0ADh, 0E6h, 042h, 00Bh, 0B8h, 071h, 0CDh, 001h, 052h, 065h, 0E4h, 0B8h, 0CFh, 084h, 077h, 058h, 0EAh, 054h, 0BFh, 01Dh, 00Eh, 0C0h
    times 37 db 0
    times 295 db 0
    times 117 db 0
    db 0, 9, 14, 23, 28, 36, 44, 51, 56, 65, 72, 77, 86, 93, 99, 106, 114, 121, 126, 135, 141, 149, 156, 161, 168, 176, 183, 190, 198, 203, 212, 219, 226, 231, 240, 246, 254, 4, 12, 17, 25, 32, 39, 47, 52, 59, 68, 73, 80, 89, 96, 101, 110, 117, 124, 131, 136, 144, 150, 157, 166, 171, 178, 187, 192, 200, 206, 215, 221, 229, 234, 241, 248, 0, 8, 14
    db 0, 8, 15, 21, 28, 35, 44, 51, 56, 63, 70, 79, 85, 93, 99, 106, 114, 119, 126, 134, 142, 148, 156, 161, 168, 177, 183, 189, 197, 203, 212, 219, 225, 233, 240, 245, 253, 5
    db 1, 8, 14, 21, 29, 36, 44, 51, 56, 63, 72, 78, 85, 91, 98, 105, 112, 120, 127, 134, 142, 148, 156, 162, 168, 177, 184, 191, 197, 204, 210, 217, 225, 232, 240, 247, 253, 3, 12, 17, 25, 31, 39, 47, 52, 59, 68, 75, 80, 88, 96, 101, 109, 116, 123, 131, 136, 144, 151, 158, 166, 173, 178, 186, 193, 199, 207, 214, 220, 229, 236, 243, 250, 1, 6, 15, 20, 28, 36, 41, 50, 56, 63, 70, 78, 85, 91, 97, 104, 111, 119, 125, 134, 139, 147, 153, 162, 168, 175, 182, 188, 195, 202, 211, 218, 223, 230, 238, 246, 253, 2, 10, 18, 25, 31, 37, 44, 51, 59, 65, 74, 81, 86, 95, 101, 107, 115, 123, 130, 137, 142, 151, 156, 165, 171, 178, 184, 192, 198, 207, 212, 221, 227, 233, 241, 249, 0, 5, 12, 21
    db 'hgciicipfi', 0E6h, 'B', 'ajohlhndha', 0
    db 'wpahglbkmnurmhjnct ovns pifnngvbrgo', 0E6h, 'B', 's', 0
    db 0, 7, 16, 22, 29, 35, 42, 50, 58, 64, 72, 77, 84, 92, 98, 106, 113, 121, 128, 135, 140, 147, 156, 162, 170, 175, 184, 190, 196, 204, 211, 219, 225, 233, 240, 245, 253, 3, 10, 17, 26, 31, 39, 45, 53, 60, 68, 75, 80, 87, 94, 103, 110, 115, 123, 129, 138, 144, 152, 157, 166, 172, 180, 187, 194, 200, 206, 213, 222, 228, 235, 242, 249, 0, 6, 14, 20, 28, 34, 42, 49, 57, 64, 70, 77, 85, 92, 98, 104, 113, 118, 127, 133, 140, 146, 153, 161, 168, 176, 182, 189, 195, 204, 211, 216, 224, 230, 238, 244, 251, 4, 9, 17, 23, 30, 39, 45, 53, 59, 67, 73, 81, 86, 93, 100, 108, 115, 123, 130, 135, 143, 150, 156, 164, 170, 177, 184, 191, 200, 205, 214, 219, 226, 235, 240, 249, 0, 5, 12, 20, 27, 34, 41, 49, 54, 62, 68, 77, 84, 89, 98, 105, 111, 118, 126, 131, 138, 145, 153, 159, 168, 175, 180, 189, 196, 202, 210, 216, 223, 229, 238, 244, 250, 2, 9, 17, 23, 30, 38, 44, 52, 59, 66, 71, 78, 87, 93, 100, 106, 114, 120, 128, 136, 143, 149, 157, 163, 170, 176, 184, 192, 198, 206, 213, 218, 226, 233, 240, 248, 253, 4, 13, 20, 25, 34, 39, 46, 54, 62, 67, 75, 82, 90, 97, 102, 110, 117, 123, 132, 139, 144, 152, 160, 165, 172, 180, 188, 195, 202, 209, 215, 221, 228
    times 216 db 0
    times 116 db 0
    dw 61E6h, 52736, 52405, 51867, 24631, 51186, 18463, 44255, 61024, 4801, 10694, 31543, 9974, 22604, 47108, 35083, 60189, 62299, 43572, 40957, 48293, 24110, 23170, 22321, 11611, 20404, 27789, 62706, 44114, 13431, 20287, 18811, 29313, 43134, 37827, 39665, 10766, 35061, 26994
    times 128 db 0
    times 254 db 0
    db 'umadhmiha', 0E6h, 'a', 'sdownsv chojgblsbdsauwswpre', 0
    db 1, 8, 15, 21, 28, 35, 44, 51, 58, 65, 71, 79, 85, 91, 99, 107, 114, 120, 126, 135, 141, 149, 154, 161, 169, 176, 184, 191, 198, 204, 212, 218, 225, 233, 239, 246, 253, 4, 12, 18, 24, 33, 40, 45, 52, 59, 68, 75, 82, 89, 94, 101, 108, 115, 123, 131, 137, 143, 151, 159, 165, 172, 178, 187, 192, 199, 206, 214, 220, 227, 235, 241, 248, 0, 8, 14, 22, 27, 35, 41, 48, 55, 64, 70, 76, 84, 91, 99, 105, 112, 119, 125, 134, 141, 146, 154, 160, 169, 175, 181, 188, 196, 202, 209, 216, 223, 231, 238, 246, 252, 3, 9, 18, 24, 32, 38, 44, 52, 60, 66, 73, 81, 86, 94, 102, 109, 115, 121, 129, 135, 143, 151, 156, 164, 172, 178, 186, 193, 198, 205, 214, 221, 227, 234, 240, 249, 255, 7, 14, 20
    db 'hls', 0E4h, 'a', 'omdjuttbkjrhsmsvanorusetpjurbwjvaek', 0
    db 054h, 086h, 079h, 0C3h, 073h, 0A6h, 048h, 033h, 07Eh, 0E0h, 0C5h, 0B1h, 0E6h, 042h, 059h, 093h, 0BDh, 009h, 08Ah, 0FCh, 01Ah, 03Eh, 053h
    db 2, 7, 15, 22, 28, 35, 43, 49, 57, 65, 72, 77, 86, 91, 99, 107, 112, 120, 126, 133, 140, 148, 154, 161, 168, 176, 182, 189, 197, 205, 212, 218, 224, 231, 239, 247, 254, 4, 12, 17, 26, 33, 39, 46, 53, 61, 68, 73, 80, 89, 95, 101, 108, 117, 124, 129, 138, 143, 150, 158, 164, 172, 179, 185, 194, 200, 208, 214, 222, 227, 235, 241, 248, 0, 7, 13, 20, 27, 34, 41, 48, 57, 63, 69, 76, 83, 91, 99, 104, 112, 120, 126, 132, 139, 147, 154, 160, 167, 176, 182, 190, 196, 203, 211, 217, 225, 230, 238, 244, 252, 3, 10, 17, 25, 30, 37, 45, 52, 59, 66, 72, 81, 87, 94, 101, 109, 114, 121, 129, 135, 144, 150, 157, 164, 171, 178, 185, 191, 198, 207, 214, 221, 226, 235, 241, 247, 254, 6, 13, 20, 27, 35, 40, 49, 56, 63, 70, 75, 83, 91, 96, 104, 111, 119, 124, 132, 139, 146, 153, 160, 168, 174, 182, 189, 194, 201, 209, 217, 224, 229, 237, 245, 250, 2, 10, 16, 23, 29, 37, 43, 51, 58, 66, 71, 80, 87, 94, 99, 106, 115, 120, 128, 135, 141, 149, 156
    db 2, 8, 16, 22, 29, 36, 42, 49, 56, 64, 72, 77, 86, 93, 99, 106, 114, 120, 128, 134, 142, 147, 154, 163, 170, 177, 184, 190, 197, 204, 211, 218, 225, 233, 239, 245, 253, 5, 12, 17, 26, 31, 38, 45, 53, 60, 66, 73, 80, 88, 95, 102, 110, 116, 124, 129, 136, 145, 150, 157, 166, 171, 180, 185, 193, 199, 208, 215, 221, 228, 234, 241, 250, 0, 8, 14, 20, 27, 34, 41, 49, 56, 62, 71, 77, 85, 92, 98, 105, 112, 118, 126, 132, 140, 146, 153, 161, 169, 175, 181, 190, 197, 204, 210, 218, 223, 230, 238, 245, 253, 3, 11, 16, 25, 30, 39, 45, 52, 58, 67, 73, 79, 86, 94, 102, 108, 116, 123, 129, 136, 143, 149, 158, 165, 170, 178, 184, 193, 200, 206, 214, 220, 228, 234, 242, 248, 254, 5, 14, 19, 28, 35, 42, 48, 56, 63, 69, 76, 82, 90, 98, 105, 112, 117, 125, 131, 139, 145, 153, 160, 166, 175, 181, 188, 196, 203, 208, 217, 223, 231, 238, 245, 250, 2, 10, 16, 24, 29, 38, 43, 51, 58, 65, 71, 78, 86, 93, 101, 106, 115, 120
    db 092h, 03Bh, 0BFh, 04Bh, 031h, 09Bh, 080h, 0D3h, 08Ah, 0E8h, 091h, 0AFh, 082h, 006h, 071h, 0A9h, 075h, 0A4h, 065h, 0DCh, 086h, 0AFh, 00Ch, 09Eh, 090h, 006h, 08Bh, 046h, 06Ch, 0BBh, 03Bh, 0BCh, 0AFh, 03Dh, 05Ch, 0DAh, 080h, 02Ch, 0E4h, 0FFh, 09Ch, 0BBh, 015h, 0AFh, 0D7h, 086h, 05Ch, 0F3h, 0FFh, 0A8h, 044h, 07Dh, 084h, 032h, 078h, 07Eh, 07Eh, 011h, 064h, 079h, 042h, 0FDh, 0B3h, 0FFh, 0BFh, 01Dh, 062h, 076h, 0D9h, 0F3h, 060h, 017h, 0AFh, 015h, 02Bh, 08Ch, 0B2h, 03Ch, 0F8h, 04Ch, 059h, 031h, 04Ch, 0C0h, 040h, 09Bh, 06Fh, 0ABh, 0F0h, 028h, 0F5h, 0ADh, 0CBh, 06Ah, 0B0h, 00Ah, 0FBh, 0FAh, 066h, 065h, 03Ch, 0EBh, 072h, 033h, 0ACh, 04Ch, 0E4h, 061h, 0A2h, 0B9h, 028h, 0D2h, 035h, 016h, 098h, 0C4h, 0ECh, 0F1h, 08Ah, 0AFh, 09Ah
    db 'pfcglvsngcvc wbtea ', 0E6h, 'a', 'p', 0
    dw 3830, 53804, 35458, 61E4h, 35501, 17915, 60464, 27160, 27511, 31865, 19201, 3656, 35342, 17192, 63795, 54174, 47429, 429, 56982, 54937, 7475
    times 37 db 0
    times 85 db 0
    times 267 db 0
    db 0CEh, 043h, 0D7h, 08Eh, 088h, 02Bh, 07Ah, 03Bh, 0EBh, 0BAh, 032h, 05Dh, 06Eh, 046h, 008h, 02Fh, 0A8h, 076h, 0A0h, 074h, 03Fh, 0E6h, 042h, 05Ch, 011h, 02Fh, 0F4h, 0F7h, 06Ch, 0D0h, 09Ah, 069h, 049h, 0EDh, 0F0h, 055h, 015h, 0B0h, 06Ah, 0ABh, 03Ch, 06Bh, 0E1h, 036h, 03Ch, 0ABh, 04Bh, 018h, 089h, 003h, 0FCh, 0D7h, 01Bh
    times 231 db 0
    db 'hr l meniljtcoa', 0E6h, 'B', 'kdmpofsdlbhsaebwjovk', 0
    db 082h, 0F0h, 0E3h, 0C6h, 03Bh, 077h, 05Fh, 0BBh, 03Ah, 0B2h, 0EBh, 04Ah, 01Eh, 0D9h, 06Eh, 023h, 0E3h, 0F2h, 042h, 033h, 004h, 0D7h, 0E6h, 061h, 03Eh, 075h, 0E1h, 0AFh, 06Fh, 0A6h, 02Eh, 0E1h, 05Dh, 0A9h, 021h, 0A7h, 009h, 038h, 080h, 0D2h, 059h, 0AFh, 011h, 0E5h, 03Fh, 0A4h, 069h, 057h, 09Ch, 04Ch, 088h, 082h, 08Dh, 0E4h, 04Fh, 096h, 086h, 0E0h, 06Ch, 054h, 062h, 0E3h, 043h, 06Dh, 0AAh, 058h, 0CAh, 09Ch, 0CEh, 0F3h, 0CAh, 04Fh, 0BAh, 018h, 0D9h, 080h, 05Ah, 0AAh, 069h, 0C3h, 08Bh, 045h, 041h, 0B8h, 0EBh, 069h, 046h, 05Ah, 0ACh, 087h, 001h, 0DDh, 05Fh, 023h, 085h, 02Eh, 06Ch, 037h, 097h, 0FFh, 0A7h, 07Fh, 095h, 08Fh, 0B1h, 01Bh, 03Ah, 016h, 00Bh, 054h, 084h, 028h, 0DCh, 062h, 07Bh, 0FAh, 0AEh, 0E8h, 017h, 09Ch, 083h, 03Ch, 0CBh, 0B6h, 098h, 033h, 065h, 0A5h, 090h, 08Ch
    db 02Bh, 0C3h, 0B3h, 05Fh, 0DFh, 0ADh, 089h, 07Eh, 054h, 097h, 05Bh, 038h, 059h, 00Fh, 07Bh, 0BCh, 0F3h, 045h, 0D6h, 0E6h, 042h, 015h, 0BEh, 02Ch, 009h, 0A2h, 049h
    db 'ejjwd vfnuer', 0E6h, 'a', 'vjkfeof', 0
    db 09Bh, 0C5h, 045h, 0A5h, 0E6h, 042h, 0BDh, 02Ch, 0A8h, 0E9h, 030h, 03Ch, 082h, 031h, 04Dh, 0A8h, 0A4h, 0D0h, 009h, 032h, 033h, 05Ch, 0D7h, 085h, 0A2h, 01Ch, 04Ah, 08Ch, 03Fh, 0BEh, 0B1h, 0AFh, 04Eh, 0E9h, 0EBh, 016h, 0ADh, 09Bh, 0A4h, 033h, 0A1h, 01Ch, 0B4h, 0CEh, 0B6h, 0B9h, 0E6h, 08Ch
    dw 25570, 42E6h, 5139, 5274, 37081, 23670, 53773, 11795, 17476
    db 0E2h, 000h, 079h, 01Ah, 073h, 005h, 079h, 04Eh, 0C1h, 04Ch, 050h, 0CBh, 0F5h, 08Eh, 002h, 076h, 0A1h, 09Bh, 0F9h, 011h, 0BAh, 0DFh, 040h, 0E6h, 042h, 0A9h, 003h, 0FAh, 04Ch, 004h, 0ACh, 0F4h, 0CBh, 0BEh, 00Eh, 0FCh, 017h, 03Fh, 0F0h, 027h, 02Dh, 0CCh, 0A4h, 077h, 085h, 0E5h, 028h, 0E3h, 0E3h, 09Dh, 0B1h, 0F9h, 06Fh, 0DCh, 026h, 0D3h, 03Fh, 0B0h, 040h, 0D8h, 06Ah, 07Ah, 071h, 07Bh, 071h, 0AEh, 00Bh, 0CDh, 08Ch, 092h, 01Ch, 007h, 0D6h, 099h, 0C7h, 099h, 056h, 0F1h, 0E8h, 0EDh, 092h, 0CDh, 014h, 031h, 0EEh, 0A5h, 05Fh, 00Eh, 0FAh, 059h, 076h, 08Ah, 0BDh, 038h, 0A8h, 003h, 0B4h, 0B2h, 0C6h, 039h, 0ADh, 0A9h, 0A8h, 09Ch, 048h, 05Ah, 00Bh, 020h, 0ECh, 0A0h, 070h, 035h, 001h, 0BFh, 06Eh, 0D1h, 084h, 0A9h, 081h, 00Dh, 026h, 087h, 0B8h, 025h, 0C3h, 083h, 009h, 0B1h, 0D5h, 00Ch, 097h, 082h, 008h, 0BCh, 019h, 01Eh, 079h, 0EAh, 030h, 0ADh, 024h, 082h, 0B2h, 032h, 049h, 027h, 0EAh, 0E6h, 078h, 05Bh, 08Ch, 0AEh, 0F2h, 080h, 0D1h, 065h, 02Bh, 00Ch, 01Dh, 04Ah, 0E0h, 0AFh, 05Eh, 0E6h, 042h, 097h, 0DBh, 062h, 001h, 02Fh, 043h, 041h, 082h, 0E2h, 059h, 002h, 00Dh, 0BAh, 0A3h, 009h, 01Eh, 0DCh, 086h, 079h, 07Bh, 036h, 0E6h, 06Bh
    db 075h, 072h, 032h, 0E0h, 039h, 0A6h, 0DEh, 0A1h, 0F3h, 053h, 0CDh, 0F1h, 050h, 0A5h, 0C2h, 0E5h, 05Eh, 033h, 031h, 0E7h, 0FCh, 035h, 025h, 07Bh, 0BDh, 041h, 02Ah, 0D3h, 0E6h, 042h, 0C1h, 046h, 0D8h, 0FEh, 05Fh, 0EDh, 093h, 030h, 051h, 0A8h, 0BEh, 072h, 079h
    times 273 db 0
    times 239 db 0
    db 0, 7, 14, 22, 29, 35, 42, 50, 56, 64, 70, 79, 85, 93, 100, 106, 112, 120, 126, 135, 140, 149, 155, 161, 168, 177, 184, 189, 196, 204, 211, 218, 224, 232, 240, 247, 252, 5, 11, 17, 24, 31, 39, 47, 54, 59, 66, 75, 81, 87, 96, 103, 108, 115, 123, 131, 137, 145, 151, 158, 164, 173, 180, 187, 194, 200, 206, 215, 220, 227, 236, 243, 250, 0, 7, 15, 21, 29, 35, 41, 49, 56, 63, 69, 76, 83, 91, 97, 106, 112, 118, 127, 133, 139, 146, 154, 160, 168, 174, 183, 190, 197, 202, 210, 216, 223, 232, 238, 246, 251, 4, 11, 17, 25, 32, 39, 44, 53, 60, 67, 72, 79, 86, 93, 100, 107, 115, 122, 129, 135, 143, 150, 158, 163, 172, 178, 184, 193, 199, 207, 212, 219, 227, 234, 240, 249, 255, 7, 12, 20, 26, 34, 42, 48, 56, 61, 69, 77, 83, 89, 96, 103, 110, 118, 126, 131, 139, 145, 154, 159, 168, 175, 182, 187, 194, 201, 210, 215, 224, 231, 236, 245, 252, 2, 9, 15, 23, 30, 36, 45, 51, 59, 65, 71, 79, 86, 94, 100
    db 'grhpjsvu', 0E4h, 'a', 'ssrluarecdhvueafpfa', 0
    dw 26897, 63396, 323, 34076, 31950, 61E6h, 17673, 54328, 34502, 47168, 42829, 42476, 19259, 2510, 40452, 64605, 371, 30576, 10517, 61835, 59929, 26912, 63460, 17794, 16015, 59442, 15376, 682
    db 2, 7, 16, 23, 30, 36, 44, 49, 58, 63, 70, 79, 85, 91, 98, 105, 113, 120, 126, 133, 142, 148, 155, 161, 169, 176, 184, 189, 198, 204, 210, 218, 225, 232, 238, 246, 254, 3, 10, 17, 25, 31, 40, 47, 54, 59, 68, 75, 80, 88, 96, 101, 108, 115, 122, 129, 137, 143, 151, 158, 166, 172, 180, 187, 192, 199, 206, 215, 222, 227, 234, 243, 248, 1, 8, 15, 20, 27, 35, 41, 50, 56, 64, 70, 77, 85, 91, 99, 105, 113, 120, 127, 132, 141, 148, 155, 162, 167, 175, 181, 188, 195, 204, 210, 217, 223, 231, 238, 244, 253, 4, 9, 17, 24, 31, 39, 45, 53, 59, 66, 74, 80, 88, 95, 101, 109, 114, 122, 129, 136, 144, 149, 158, 164, 170, 179, 185, 192, 198, 206, 213, 219, 226, 233, 241, 248, 255, 6, 14, 20, 28, 34, 41, 49, 54, 62, 68, 77, 84, 89, 97, 104, 110, 118, 125, 132, 140, 146, 153, 161
    db 'eglhmkmeso', 0E6h, 'B', 'ss bust', 0
    db 'rsscjlnupjm lgi', 0E6h, 'B', ' h', 0
    dw 63823, 15148, 27575, 61489, 9850, 61E6h, 33515, 9285, 15369, 13171, 46793, 64514, 29411, 61823, 10282
    dw 65072, 16565, 6528, 21499, 61E6h, 65188, 19771, 29425, 62953, 34884, 61418, 798, 14132
    db 091h, 036h, 095h, 019h, 080h, 054h, 07Ah, 046h, 0EBh, 044h, 0F0h, 004h, 048h, 06Bh, 0B0h, 09Eh, 092h, 01Ah, 0A2h, 0EDh, 023h, 075h, 0C6h, 082h, 0E6h, 04Fh, 083h, 03Ah, 046h, 07Eh, 06Eh, 0E6h, 055h, 035h, 0A0h, 0E9h, 0A5h, 0C1h, 05Ch, 05Fh, 04Eh, 08Fh, 0CEh, 006h, 0F7h, 030h, 021h, 02Ah, 0D8h, 052h, 072h, 035h, 074h, 078h, 018h, 0A5h, 02Ch, 0E4h, 061h, 0B5h, 032h, 011h, 040h, 032h, 0F2h, 0E4h, 0A7h, 02Fh, 0A7h, 02Ch, 03Dh, 0CCh, 036h, 0ACh, 01Ah, 078h, 086h, 018h, 0AAh, 0B4h, 03Fh, 0F2h, 07Ch, 0FAh, 03Ch, 06Dh, 06Eh, 042h, 002h, 044h, 005h, 005h, 027h, 059h, 086h, 087h, 06Bh, 039h, 030h, 0ACh, 07Ah, 003h, 05Ch, 064h, 0D7h, 012h, 03Ah, 033h, 071h, 05Bh, 019h, 028h, 036h, 093h, 080h, 0C1h, 0CCh, 0B6h, 0F3h, 010h, 07Ah, 023h, 0E7h, 01Dh, 0BCh, 0DEh, 0EDh, 0C3h, 0D8h, 05Ch, 01Ah, 0A4h, 0F2h, 006h, 04Ch, 00Ah, 085h, 0A0h, 0FFh, 0EFh, 02Fh, 093h, 03Ah, 083h, 042h, 00Eh
    times 271 db 0
    db 0A8h, 081h, 045h, 09Ah, 0BEh, 07Eh, 09Eh, 024h, 00Ch, 00Dh, 099h, 0ACh, 0E2h, 086h, 098h, 052h, 0C1h, 0BAh, 075h, 02Dh, 0E6h, 042h, 03Bh, 06Fh, 083h, 010h, 09Ah, 0FAh, 0F8h, 0D7h, 0F0h, 009h, 0B4h, 090h, 010h, 0EDh, 01Bh, 0F9h, 0C9h, 001h, 0A4h, 0B5h, 065h, 02Ch, 009h, 0F3h, 0B7h, 07Fh, 052h, 02Ch, 0C8h, 00Fh, 0BFh, 0C3h, 034h, 016h, 012h, 0C4h, 0E7h, 009h, 04Bh, 016h, 0B0h, 03Fh, 02Dh, 054h, 062h, 02Ch, 089h, 0EDh, 0D2h, 0AEh, 049h, 05Dh, 0B7h, 003h, 03Ch, 020h, 0E1h, 035h, 0A7h, 05Dh, 0A9h, 04Ch, 0EDh, 017h, 06Eh, 048h, 035h, 026h, 0C1h, 0B8h, 0FBh, 029h, 0A4h, 058h, 049h, 0FCh, 0A7h, 082h, 099h, 071h, 0EBh, 08Dh, 0D7h, 09Dh, 074h
    dw 47631, 49664, 8738, 35583, 61E4h, 7783, 35013, 40062, 13926, 11247, 12446, 63731, 19524, 42037, 6300, 56156, 63219, 27262, 23987, 9623, 61726, 16894, 40616, 38367, 15047, 60970, 64549, 16848, 50334, 2921, 46077, 50154, 5170, 33628
    dw 64090, 61E4h, 37090, 57498, 14920, 20750, 35048, 38649, 29232, 33363, 1502, 53829, 48415, 47394
    db 1, 8, 15, 23, 30, 36, 42, 49, 57, 63, 72, 77, 86, 91, 99, 107, 113, 119, 128, 133, 141, 147, 156, 163, 169, 176, 184, 191, 196, 203, 210, 218, 225, 231, 240, 247, 252, 4, 10, 18, 25, 31, 40, 47, 52, 59, 68, 75, 82, 87, 95, 102, 109, 117, 123, 131, 137, 145, 151, 157, 164, 173, 180, 187, 194, 201, 206, 214, 220, 227, 236, 242, 250, 0, 6, 13, 22, 29, 34, 41, 49, 57, 64, 71, 78, 83, 90, 98, 104, 112, 120, 125, 134, 140, 148, 155, 162, 167, 175, 181, 189, 196, 204, 209, 217, 224, 232, 237, 244, 251, 3, 10, 18, 23, 32, 37, 45, 52, 59, 65, 74, 79, 88, 94, 102, 108, 116, 122, 130, 137, 144, 150, 156, 163, 170, 179, 186, 191, 199, 206, 212, 219, 227, 233, 242, 247, 0, 7, 12, 20, 28, 34, 40, 48, 55, 63, 69, 76, 83, 91, 97, 103, 112, 117, 126, 131, 140, 146, 152, 161, 167, 173, 181, 189, 195, 201, 209, 216, 222, 230, 238, 245, 250, 2, 10, 16, 23, 31, 38, 44, 51, 57, 65, 73, 80, 86, 94, 101, 108, 114, 121, 127, 135, 141, 149, 155, 163
    db 05Dh, 0AEh, 077h, 077h, 07Dh, 05Dh, 0EDh, 049h, 080h, 02Ah, 025h, 0FCh, 0DBh, 0E1h, 02Eh, 0BAh, 0F3h, 0BFh, 03Bh, 025h, 02Dh, 0CCh, 020h, 0BFh, 09Fh, 0BEh, 081h, 00Ah, 06Bh, 041h, 021h, 079h, 0BFh, 0E9h, 055h, 0DDh, 00Ch, 042h, 062h, 0BFh, 092h, 089h, 0A0h, 0DFh, 046h, 0D9h, 04Ah, 0FCh, 08Ch, 067h, 03Eh, 08Fh, 0DBh, 096h, 08Dh, 015h, 026h, 06Bh, 04Fh, 0A6h, 01Dh, 028h, 04Fh, 0F9h, 068h, 0C0h, 05Eh, 09Ch, 063h, 018h, 076h, 06Fh, 046h, 010h, 02Ah, 0FEh, 0B7h, 039h, 0F2h, 0A3h, 0C8h, 013h, 0D7h, 016h, 0C5h, 0B1h, 016h, 091h, 05Fh, 0C1h, 01Bh, 066h, 011h, 044h, 053h, 008h, 0C7h, 00Bh, 054h, 071h, 039h, 0DFh, 05Ah, 006h, 0D1h, 0FAh, 015h, 06Dh, 0F3h, 02Ah, 06Eh, 03Eh, 0CFh, 026h, 0EDh, 070h, 015h, 0E9h, 058h, 0E6h, 061h, 02Ah, 0DAh, 097h, 0EFh, 016h, 0CBh, 0BCh, 07Ah, 085h, 0FCh, 01Fh, 03Ch, 04Ah, 0ADh, 007h, 0F8h, 0E8h, 0CAh, 095h, 0DDh, 06Eh, 010h, 006h, 07Bh, 0EDh, 031h, 041h, 02Dh, 012h, 073h, 02Fh, 044h, 0BFh, 0D2h, 00Dh, 0B8h, 038h, 0D5h, 0ECh, 05Fh, 0D2h, 05Eh, 039h, 0E2h, 02Fh, 0F7h, 0B4h, 0BEh, 031h, 02Fh, 05Dh
    db 04Ah, 0F0h, 05Fh, 069h, 0ABh, 07Bh, 0E5h, 0D4h, 09Ah, 0FEh, 0C8h, 006h, 0D6h, 0CCh, 072h, 0F7h, 0DEh, 0F0h, 0B9h, 0FCh, 006h, 06Dh, 0B2h, 093h, 093h, 054h, 069h, 020h, 02Fh, 069h, 0B6h, 04Eh, 02Eh, 049h, 015h, 08Bh, 0A5h, 059h, 09Ch, 060h, 0E3h, 077h, 038h, 039h, 005h, 02Dh, 0E4h, 09Eh, 05Ch, 05Dh, 0D2h, 05Eh, 02Bh, 04Dh, 020h, 0D5h, 013h, 090h, 0EFh, 00Ah, 08Eh, 023h, 0C0h, 087h, 0F2h, 026h, 04Dh, 056h, 0F4h, 052h, 005h, 0A0h, 0BBh, 013h, 042h, 066h, 025h, 011h, 01Ch, 052h, 063h, 087h, 003h, 03Fh, 06Ch, 0B7h, 0A0h, 02Bh, 0F1h, 042h, 0B1h, 0E3h, 039h, 0E6h, 061h, 057h, 0FDh, 021h, 078h, 050h, 057h, 06Fh, 0A4h, 03Fh, 070h, 064h, 0ABh, 00Ch, 0A6h, 022h, 0BCh, 0B9h, 02Ch, 0B8h, 092h, 0B4h, 07Ah, 0CFh, 086h, 047h, 073h, 099h, 008h, 04Ch, 088h, 02Ah, 0A8h, 003h, 0F4h, 0F4h, 025h, 04Fh, 084h, 084h, 0F9h, 069h, 052h, 076h
    db 'iraudw p', 0E6h, 'B', 'pvj rtocfpejiwdma', 0
    db 063h, 0EEh, 0C9h, 0A5h, 055h, 0CCh, 0FFh, 06Eh, 0E6h, 061h, 051h, 0ADh, 08Dh, 027h, 05Ch, 003h, 0E3h, 097h, 0DFh, 069h, 0B3h, 0EFh, 01Fh, 027h
    times 92 db 0
    db 'tnei nl ov', 0E4h, 'a', 'rlvadcaindchruvgw', 0
    db 2, 7, 14, 23, 28, 37, 43, 49, 56, 64, 72, 78, 86, 91, 98, 105, 112, 120, 126, 133, 142, 147, 154, 162, 170, 175, 183, 191, 196, 204, 212, 219, 225, 233, 240, 245, 254, 5, 11, 19, 26, 32, 39, 46, 54, 60, 67, 75, 82, 87, 94
    db 0, 8, 16, 22, 30, 36, 44, 49, 56, 64, 71, 79, 86, 92, 99, 106, 112, 121, 128, 135, 141, 148, 155, 162, 168, 177, 182, 191, 196, 203, 210, 219, 225, 231, 240, 246, 253, 4, 11, 17, 24, 31, 40, 45, 54, 60, 67, 75, 82, 87, 94, 103, 109, 115, 122, 129, 138, 143, 152, 157, 166, 172, 178, 187, 194, 200, 206, 214, 220, 228, 234, 241, 249, 255, 6, 15, 20, 29, 34, 42, 50, 55, 64, 70, 78, 84, 90, 98, 105, 111, 119, 127, 134, 141, 148, 153, 160, 168, 176, 183, 188, 197, 204, 210, 218, 225, 232, 238, 245, 251, 4, 9, 17, 23, 31, 39, 46, 53, 58, 65, 74, 81, 88, 95, 102, 109, 114, 122, 130, 137, 143, 149, 158, 163, 170, 179, 185, 191, 200, 206, 213, 220, 227, 234, 240, 248, 255, 6, 12, 21, 27, 34, 42, 49, 56, 62, 68, 77, 83, 90, 98
    db 'weptnollonm l', 0E4h, 'a', 'fleabgkkfvppewu', 0
    db 0A2h, 003h, 0A7h, 08Dh, 00Ch, 06Bh, 096h, 087h, 07Fh, 0CFh, 04Ah, 000h, 00Ah, 075h, 01Ah, 029h, 091h, 0D8h, 04Ah, 027h, 074h, 050h, 05Ch, 07Fh, 07Bh, 025h, 014h, 029h, 06Ch, 060h, 059h, 013h, 02Ch, 092h, 04Eh, 022h, 051h, 047h, 02Ch, 0C3h, 09Ah, 032h, 000h, 092h, 0ACh, 015h, 013h, 032h, 040h, 065h, 0E6h, 061h, 06Ch, 03Ah, 04Fh, 040h, 013h, 0EEh, 083h, 051h, 00Ch, 065h, 081h, 015h, 0F2h, 0B9h, 0E7h, 004h, 053h, 0B8h, 042h, 0D5h, 0EAh, 0FAh, 010h, 060h, 0FEh, 0D3h, 06Ah
    db 'jgvoh', 0E4h, 'a', ' ec gdmofwtpuclda', 0
    times 171 db 0
    db 044h, 04Ah, 043h, 061h, 02Eh, 087h, 082h, 0F9h, 09Bh, 0CDh, 02Dh, 098h, 01Ch, 006h, 0A2h, 025h, 090h, 0D6h, 02Ah, 027h, 03Bh, 0AFh, 06Ah, 04Ah, 05Ah, 070h, 0D6h, 049h, 0B3h, 05Ch, 0C3h, 0DAh, 000h, 028h, 0D6h, 01Fh, 00Bh, 03Bh, 043h, 05Fh, 03Ah, 099h, 0A5h, 07Ah, 00Fh, 038h, 062h, 063h, 0CFh, 014h, 02Fh, 0F5h, 0BEh, 018h, 05Ch, 028h, 026h, 00Dh, 0C9h, 039h, 07Bh, 0B7h, 081h, 00Ch, 0EFh, 0E4h, 061h, 099h, 0C1h, 01Ch, 0C9h, 02Eh, 0D7h, 043h, 036h, 0CCh, 08Fh, 0CBh, 005h, 0C3h, 01Dh, 066h, 07Ch, 076h, 008h, 062h, 059h, 09Eh, 0B4h, 03Ch, 00Ah, 02Eh, 032h, 0B3h, 022h, 0E5h, 00Eh, 011h, 060h, 0A7h, 0A3h, 04Ch, 005h, 02Ah, 006h, 0CAh, 0D6h, 05Bh, 0B2h, 06Eh, 081h, 05Fh, 0AAh, 0E1h, 0D6h, 0EFh, 03Fh, 077h, 026h, 08Fh, 058h, 0F4h, 0B9h, 0F7h, 0E5h, 0FCh, 07Ch, 002h, 09Fh, 069h, 015h, 0CDh, 0ADh, 086h, 0D7h, 04Bh, 0B6h, 0D6h, 04Ah, 0B7h, 065h, 0F8h, 0ABh, 0D3h, 0ADh, 012h, 06Ch, 043h, 0EBh, 01Fh, 02Eh, 05Ch, 0C2h, 045h, 0DEh, 0B9h, 01Eh
    db 06Fh, 078h, 0A6h, 006h, 035h, 0F9h, 0D7h, 0AAh, 005h, 0B4h, 0D0h, 0FAh, 0ABh, 062h, 0AEh, 05Ch, 075h, 0A4h, 0FBh, 0B9h, 0FFh, 03Ch, 0D6h, 073h, 006h, 0FBh, 03Bh, 0E8h, 0CFh, 0FDh, 024h, 035h, 0B6h, 055h, 015h, 0DFh, 062h, 08Bh, 0F4h, 0BBh, 05Ah, 046h, 088h, 0A1h, 0ACh, 0A8h, 009h, 079h, 02Dh, 09Eh, 0A7h, 034h, 064h, 07Eh, 019h, 0F7h, 0D7h, 06Fh, 05Ch, 03Eh, 0E3h, 07Ch, 0D6h, 042h, 030h, 092h, 044h, 021h, 0F1h, 00Ch, 04Dh, 0E5h, 069h, 082h, 061h, 09Bh, 0EEh, 065h, 019h, 0A1h, 002h, 019h, 0F8h, 036h, 047h, 05Ah, 0DCh, 00Ch, 01Eh, 081h, 063h, 0FCh, 0ADh, 0B0h, 034h, 08Ch, 0AEh, 020h, 01Eh, 079h, 01Eh, 0B7h, 071h, 04Dh, 028h, 094h, 0E7h, 0F0h, 03Fh, 004h, 0E4h, 061h, 0E6h, 086h, 0AEh, 0B7h, 0DFh, 082h, 0E7h, 0DDh, 075h, 0B7h, 0ACh, 01Fh, 0C6h, 098h, 06Eh, 067h, 004h, 059h, 08Dh, 04Fh, 0A8h, 0EBh, 020h, 0A4h, 047h, 0FAh, 042h, 0DEh, 08Ch, 0C1h, 04Dh, 096h, 034h, 01Eh, 02Fh, 0CBh, 0E5h, 008h, 048h, 042h, 009h, 07Fh, 08Ah, 056h, 074h, 0F2h, 001h, 0F9h, 012h, 0F8h, 023h, 0CCh, 0ABh, 076h, 049h
    db 'dkinwmb hu', 0E4h, 'a', 'bkrsbwk', 0
    times 169 db 0
    db 'f upmij', 0E6h, 'B', 'mmtupekh denaimuscjgsoka', 0
    dw 22820, 29857, 63577, 17841, 35482, 61E6h, 41841, 18475, 36262, 10960, 54707, 63414, 40692
    db 'putapfoso', 0E4h, 'a', 'pldhowgukbjim', 0
    times 166 db 0
    db 'lsfm', 0E6h, 'a', 'elhmf ', 0
    db 2, 7, 16, 21, 28, 35, 43, 50, 57, 63, 70, 78, 84, 92, 99, 107, 114, 121, 126, 134, 142, 149, 154, 162, 170, 175, 182, 190, 196, 203, 210, 219, 224, 231, 240, 247, 253, 3, 10, 19, 25, 32, 39, 45, 53, 61, 66, 75, 82, 88, 95, 103, 109, 115, 123, 130, 136, 143, 152, 158, 166, 172, 179, 186, 194, 199, 207, 213, 220, 228, 235, 242, 250, 0, 7, 15, 20, 29, 36, 42, 48, 55, 63, 71, 77, 84, 90, 97, 104, 112, 119, 126, 132, 141, 147, 153, 162, 169, 175, 182, 188, 195, 204, 211, 217, 225, 230, 238, 245, 252, 3, 11, 17, 25, 32, 39, 45, 52, 60, 65, 73, 81, 88, 94, 100, 109, 116, 121, 129, 136, 143, 151, 158, 163, 172, 178, 186, 191, 200, 205, 213, 221, 227, 235, 240, 248, 255, 7, 12, 19, 28, 33, 42, 47, 56, 62, 69, 77, 83, 90, 97, 104, 111, 119, 124, 133, 138, 145, 152, 160, 168, 175, 182, 189, 196, 202, 209, 217, 224, 229, 237, 244, 252, 3, 10, 15, 23, 29, 36, 44, 50, 59, 64, 73, 78, 87, 93, 100, 107, 114, 121, 129, 134, 142
    times 163 db 0
    dw 20157, 53998, 26817, 7946, 23947, 10454, 39268, 17676, 50058, 65435, 28687, 32859, 16297, 58609, 24276, 488, 46822, 36827, 24201, 6299, 61E4h, 42614, 34410, 47291, 24916
    times 116 db 0
    db 'rwsnvr', 0E4h, 'a', 'vna nt', 0
    dw 53520, 23008, 61E6h, 20876, 54023, 17278, 62945, 28045, 40708, 25577, 32938, 13982, 4892, 13972, 39732, 35100, 41550, 22536, 59288
    dw 42E6h, 46372, 19704, 38175, 5740, 55616, 65284, 13758
    dw 8588, 35937, 20429, 12898, 21028, 52752, 61E4h, 7300, 11498, 46121, 4535, 59417, 41368, 65093, 52125, 39452, 53184, 45205, 45166, 44064, 56773, 52690, 27530, 10878, 46502
    times 128 db 0
    dw 31923, 15145, 63755, 24579, 31382, 28995, 63356, 61E6h, 39726, 43034, 36630
    db 0FAh, 02Eh, 0C9h, 064h, 09Ah, 0F9h, 01Ah, 060h, 0CBh, 0FFh, 086h, 0FDh, 080h, 091h, 019h, 07Fh, 0FCh, 0B9h, 027h, 025h, 03Ch, 032h, 0F0h, 0E9h, 0D2h, 034h, 0A4h, 069h, 02Dh, 0E6h, 034h, 081h, 0E5h, 01Ah, 008h, 075h, 060h, 0E5h, 051h, 02Eh, 03Fh, 03Bh, 06Dh, 01Ch, 026h, 0AAh, 053h, 0C3h, 070h, 00Eh, 033h, 045h, 059h, 0A1h, 0E9h, 0AEh, 0EDh, 006h, 081h, 0BBh, 02Eh, 01Dh, 002h, 04Dh, 0CDh, 055h, 0EDh, 053h, 03Bh, 0A5h, 024h, 02Bh, 047h, 0F7h, 04Bh, 03Bh, 0A9h, 0DFh, 010h, 0FAh, 043h, 0C2h, 019h, 082h, 032h, 010h, 082h, 068h, 047h, 056h, 09Eh, 06Bh, 0B4h, 075h, 02Bh, 0DEh, 035h, 0BBh, 091h, 094h, 049h, 0D7h, 08Ah, 018h, 097h, 026h, 044h, 01Bh, 091h, 0E6h, 042h, 03Ch, 0A4h, 090h, 036h, 0C0h, 03Bh, 0E5h, 00Bh, 0CBh, 059h, 063h, 030h, 0CBh, 022h, 09Ch, 036h, 0A1h, 0C3h, 0D4h, 06Ch, 0DBh, 00Ah
    db 1, 9, 15, 21, 28, 37, 43, 51, 56, 65, 72, 77, 86, 92, 98, 107, 114, 121, 126, 134, 140, 149, 154, 162, 170, 176, 183, 190, 198, 205, 211, 217, 225, 233, 239, 247, 253, 3, 12, 19, 26, 31, 38, 45, 54, 60, 66, 73, 82, 88, 94, 102, 108, 116, 124, 129, 137, 145, 152, 157, 166, 173, 178, 187, 192, 201, 206, 215, 222, 228, 234, 242, 250, 255, 6, 13, 22, 29, 36, 42, 49, 57, 64, 70, 78, 85, 90, 99, 105, 112, 120, 125, 133, 139, 146, 155, 161, 167, 176, 182, 190, 195, 203, 211, 216, 223, 231, 239, 244, 251, 4, 11, 18, 23, 30, 39, 46, 53, 59, 67, 72, 81, 87, 94, 102, 109, 114, 122, 129, 135, 144, 150, 158, 165, 171, 177, 184, 193, 199, 207, 213, 220, 227, 234, 240, 248, 254, 6, 13, 19, 27, 33, 40, 48, 55, 62, 70, 77, 84, 89, 97, 105, 112, 117, 126, 131, 140, 147, 153, 159, 167, 173, 182, 187
    dw 24557, 39786, 15527, 1763, 43981, 9586, 48342, 54759, 44360, 43552, 12322, 23694, 60483, 33578, 22871, 19039, 45731, 3318, 48201, 60466, 15924, 12564, 55841, 42E6h, 55184, 60884, 54498, 19928, 20836, 6643
    db 0A0h, 02Ch, 0BDh, 084h, 0EAh, 0A8h, 086h, 0D5h, 043h, 05Dh, 06Eh, 0D8h, 04Ah, 057h, 05Ah, 094h, 006h, 018h, 0F8h, 0CAh, 02Bh, 0F2h, 0A8h, 00Ah, 051h, 0B7h, 045h, 037h, 04Bh, 0C1h, 0B0h, 0F8h, 029h, 066h, 0CCh, 0B4h, 0F9h, 0C1h, 08Eh, 0A8h, 09Eh, 032h, 081h, 037h, 0E6h, 042h, 0C3h, 0CFh, 0E3h, 0E2h, 032h, 02Ch, 009h, 0ACh, 09Ah, 063h, 049h, 020h, 0CFh, 029h, 073h, 006h, 074h, 0DBh, 06Eh, 01Bh, 04Dh, 005h, 093h, 06Dh, 083h, 0EFh, 0CEh, 058h, 0D5h, 05Ch, 091h, 0B5h, 0E0h, 079h, 0DBh, 086h, 05Dh, 01Ch
    db 0, 8, 15, 23, 28, 36, 42, 49, 58, 63, 70, 78, 84, 91, 100, 107, 112, 120, 128, 133, 142, 148, 154, 162, 168, 175, 184, 191, 197, 204, 211, 218, 226, 233, 240, 247, 252, 4, 10, 18, 25, 33, 40, 47
    times 275 db 0
    times 72 db 0
    dw 9258, 38974, 64513, 24492, 55123, 35272, 52379, 62875, 56037, 54238, 8573, 44962, 23068, 33604, 57431, 64097, 58095, 58215, 4026, 29734, 3138, 53048, 60261, 40595, 61E4h, 40160, 52546, 57556, 7063, 5212, 20130, 19627, 13675, 35532
    times 164 db 0
    times 103 db 0
    times 57 db 0
    db 'dhajalp', 0E4h, 'a', 'lddsctirlcomdpicglhjnmudbuev', 0
    db 0A6h, 086h, 015h, 0B0h, 0B1h, 0D1h, 0C8h, 0BCh, 0B0h, 078h, 0E2h, 0ABh, 056h, 0EEh, 0BBh, 0BCh, 05Ah, 0DBh, 0E4h, 08Ah, 0BBh, 054h, 0C1h, 0E4h, 061h, 02Ch, 072h, 072h, 0CAh, 044h, 047h, 02Eh, 017h, 09Bh, 0DEh, 077h, 0A4h, 0BCh, 03Eh, 018h, 0C4h, 0A8h, 007h, 0D0h, 0DEh, 098h, 017h, 0BCh, 069h, 0B1h, 0EEh, 0D8h, 044h, 00Ah, 0F2h, 0CCh, 080h, 0DDh, 0B5h, 097h, 0CEh, 0D2h, 001h, 03Ah, 041h, 006h, 0E3h, 0F4h, 0EFh, 0E2h, 095h, 00Fh, 034h, 000h, 0F5h, 018h, 0FAh, 0A4h, 0F2h, 01Eh, 071h, 098h, 079h, 0DCh, 02Fh, 097h, 034h, 0DEh, 094h, 077h, 06Dh, 00Fh, 08Fh, 08Ch, 0F0h, 055h, 00Ch, 01Bh, 0EDh, 0D9h, 036h, 02Ah, 026h, 0B4h, 0A7h, 0FDh, 0F1h, 05Fh, 02Ah, 0EFh, 00Fh, 005h, 05Ah, 0CFh, 0D3h, 0ECh, 043h, 0ECh, 0DBh, 0A9h, 04Ch, 008h
    db 015h, 094h, 039h, 012h, 0A9h, 05Eh, 0C1h, 055h, 030h, 074h, 0D1h, 0E0h, 03Bh, 0EFh, 036h, 04Dh, 0B9h, 0AAh, 071h, 04Ah, 087h, 03Fh, 0E0h, 07Bh, 061h, 0E1h, 038h, 066h, 022h, 044h, 071h, 018h, 03Eh, 029h, 047h, 088h, 0DBh, 01Eh, 0C5h, 07Ch, 094h, 01Fh, 0E8h, 038h, 0E9h, 0B0h, 0C0h, 016h, 047h, 09Ah, 0DFh, 04Fh, 0FCh, 058h, 0FAh, 0C6h, 092h, 080h, 0DEh, 06Ch, 06Ah, 0E6h, 042h, 077h, 09Dh, 08Ch, 0D1h, 0B7h, 0F0h, 07Eh, 0A4h, 0BEh, 096h, 051h, 0E0h, 00Dh, 0E1h, 07Dh, 085h, 0CDh, 07Ah, 021h, 0C9h, 0D3h, 0B1h, 0A1h, 05Eh, 0EFh, 038h, 0DDh, 088h, 075h, 04Fh, 0D6h, 0E3h, 043h, 098h, 0E5h, 036h, 09Ch, 011h, 0ABh, 044h, 0B7h, 0D7h, 0AAh, 0C3h, 0C7h, 062h, 04Bh, 0A1h, 0BAh, 0E4h, 0A6h, 007h, 0EAh, 0EDh, 0F5h, 065h, 00Ah, 022h, 040h, 014h, 0E5h, 0DBh, 0A2h, 060h, 0D0h, 0D7h, 0AFh, 0DEh, 0BAh, 06Fh, 0ECh, 00Ch, 0B9h, 0B6h, 0FCh, 076h, 0D7h, 0E9h, 034h, 07Ch, 077h, 082h, 090h, 08Fh, 010h, 00Bh, 07Ch, 07Dh, 09Eh, 09Dh, 05Dh, 05Bh, 0D2h, 023h, 05Ah, 076h, 0B2h, 0CEh, 02Dh, 097h, 0BCh, 05Eh, 04Ah, 0DAh, 075h, 099h
    db 051h, 0F6h, 06Dh, 076h, 06Bh, 0C1h, 035h, 06Fh, 0A5h, 0E6h, 042h, 075h, 0B0h, 0FBh, 061h, 07Ch, 05Ch, 0FAh, 0E2h
    db 009h, 0DCh, 06Dh, 0D0h, 0CEh, 084h, 0CCh, 0F4h, 0E4h, 061h, 049h, 008h, 034h, 0A5h, 0BBh, 097h, 0DAh, 0BDh, 0CCh, 071h, 047h, 024h, 0D2h
    times 134 db 0
    db 073h, 042h, 0CCh, 0BDh, 074h, 00Dh, 070h, 0E6h, 0D5h, 01Bh, 047h, 057h, 05Eh, 0E6h, 061h, 0E8h, 01Dh, 068h, 047h, 0A3h, 0EAh, 0BDh, 00Fh, 015h, 0BCh, 088h, 0D2h, 053h, 03Dh
    db 04Eh, 0B1h, 075h, 07Dh, 050h, 0EFh, 040h, 00Fh, 0E6h, 061h, 0D7h, 0DFh, 0AAh, 030h, 056h, 086h, 06Eh, 091h, 08Eh, 01Eh, 047h, 0D8h, 05Bh
    db 00Ah, 035h, 06Ch, 0D5h, 084h, 081h, 058h, 01Ch, 0F0h, 0ABh, 0D7h, 042h, 0FAh, 097h, 035h, 02Ah, 0CAh, 08Ah, 0ECh, 07Eh, 0D4h, 027h, 0B4h, 071h, 0EEh, 014h, 0E6h, 042h, 016h, 03Ch, 0C2h, 0D4h, 04Bh, 0FDh, 095h, 0A5h, 0D1h, 03Bh, 03Ch, 0C9h, 086h, 09Ch, 0DEh, 052h, 0F6h, 038h, 0D6h, 0B2h, 0BEh, 009h, 0DAh, 0D4h, 077h, 00Ch, 0DCh, 061h, 05Dh, 0A7h, 045h, 0A2h, 072h, 0D3h, 01Ch, 0D6h, 04Ch, 07Eh, 0C2h, 05Bh, 067h, 017h, 0B0h, 0B3h, 0CAh, 0CAh, 0B7h, 092h, 0B8h, 091h, 0FBh, 082h, 0F0h, 099h, 00Fh, 062h, 0E2h, 007h, 0BAh, 03Ch, 02Fh, 0ACh, 01Bh, 000h, 039h, 017h, 0ACh, 08Dh, 02Ch, 072h, 0DAh, 0F3h, 023h, 09Eh, 0EFh, 02Eh, 003h, 01Dh, 0E5h, 0BFh, 0B3h, 07Fh, 03Bh, 08Ch, 044h, 06Dh, 0C8h, 0EBh, 0AFh, 0DDh, 0AEh, 0E5h, 08Ah, 055h, 0BEh, 08Ch, 08Dh, 085h, 059h, 025h, 0DDh, 09Ah, 0A3h, 000h, 03Ch, 0E6h, 093h, 00Ah, 08Fh, 0E1h, 0BCh, 095h, 098h, 092h, 036h, 0ADh
    dw 52656, 41236, 28248, 48301, 410, 1233, 3890, 23963, 54969, 3356, 25207, 61517, 42727, 1972, 61E6h, 28335
    db 0F0h, 0BCh, 02Ah, 071h, 0D3h, 02Bh, 0E4h, 061h, 0A2h, 0E6h, 061h, 0ABh, 0AAh, 002h, 0C6h, 031h, 06Ch, 088h, 0A7h, 0C1h, 04Ah, 0D4h, 0ADh, 0A3h, 0B8h, 0DAh
    times 52 db 0
    times 196 db 0
    dw 13089, 9396, 5234, 22307, 43140, 36979, 61E4h, 39000, 8368, 48745, 54594, 65415, 52493, 1519, 63082, 46017, 12539, 24279
    db 023h, 091h, 010h, 014h, 0D4h, 02Ch, 03Ah, 07Bh, 0E7h, 094h, 00Bh, 0DCh, 09Ch, 03Dh, 087h, 047h, 0C6h, 0E4h, 061h, 0BAh, 011h, 0E5h, 03Ch, 080h, 0C5h, 01Ah, 0D2h, 09Bh, 0DDh, 0A2h, 07Fh, 0F7h, 0A3h, 02Bh, 073h, 06Eh, 0A7h, 002h
    db 0, 7, 14, 21, 29, 36, 44, 50, 57, 65, 70, 77, 84, 93, 98, 107, 114, 119, 128, 135, 142, 147, 155, 162, 168, 176, 184, 191, 197, 205, 212, 218, 225, 231, 239, 245, 254, 4, 11, 19, 26, 33, 38, 47, 53, 61, 67, 74, 81, 89, 96, 101, 109, 116, 123, 131, 136, 145, 151, 158, 164, 173, 179, 186, 192, 200, 206, 214, 221, 229, 236, 241, 248, 1, 8, 13, 20, 27, 34, 41, 49, 55, 64, 71, 77, 83, 92, 97, 106, 111, 118, 125, 134, 141, 147, 155, 162, 168, 176, 182, 189, 195, 204, 211, 218, 225, 231, 238, 244, 252, 3, 9, 18, 24, 30, 38, 44, 52, 59, 65, 72, 79, 86, 94, 102, 109, 114, 121, 129, 136, 143, 150, 157, 163, 170, 177, 186, 192, 199, 205, 212, 219, 228, 235, 242, 249, 0, 7, 14, 19, 26, 34, 40, 49, 56, 62, 70, 75, 83, 89, 96, 104, 112, 119, 125, 132, 139, 147, 152, 159, 168, 173, 180, 189, 194, 202, 209, 217, 222, 230, 237, 244, 251, 3, 10, 16, 24, 31, 38, 44
    db 'j lw', 0E6h, 'a', 'fgigcduj k fuvop  elh', 0
    dw 31665, 21445, 31152, 55971, 9301, 23600, 25569, 28504, 63947, 14580, 8208, 29909, 63237, 61E4h, 31927, 52958, 58605, 36210, 24228, 45323, 28993, 11169, 4953
    dw 16520, 62310, 41866, 29920, 5224, 26475, 59279, 12911, 11685, 43206, 44404, 31630, 49346, 56731, 35772, 46877, 39129, 55687, 24293, 15207, 39231, 36935, 59570, 60801, 57860, 61E6h, 17944, 40136, 11446, 37602, 52299
    db 08Fh, 0C4h, 0E4h, 061h, 0A9h, 0DBh, 00Ch, 0C9h, 04Eh, 01Bh, 0FDh, 009h, 08Dh, 030h, 0A0h, 0C0h
    db 0EFh, 0B5h, 06Ah, 039h, 02Dh, 0AEh, 03Eh, 0D4h, 04Eh, 034h, 060h, 0EDh, 06Dh, 0F1h, 079h, 0D5h, 0C9h, 0C4h, 06Ch, 0EDh, 06Bh, 092h, 05Bh, 09Fh, 076h, 0E4h, 061h, 0E7h, 081h, 0CCh, 0C5h, 0CEh, 0DEh, 0ADh, 0EAh, 0CBh, 071h, 073h, 04Eh, 0ECh, 0F1h, 070h, 036h, 0F3h, 038h, 058h, 0B0h, 084h, 02Ch
    dw 10332, 58783, 27758, 44893, 18170, 53452, 57656, 47932, 55595, 43149, 48016, 60496, 63510, 57271, 53019, 58543, 15236, 1636, 61680, 51904, 38597, 21920, 10332, 42E6h, 62523, 55263, 28057, 29656
    db 2, 8, 15, 22, 29, 36, 42, 49, 56, 64, 70, 78, 85, 93, 99, 106, 112, 119, 128, 135, 142, 149, 155, 162, 169, 176, 183, 189, 197, 203, 210, 219, 226, 231, 239, 247, 253, 3, 12, 17, 24, 32, 40, 45, 53, 61, 68, 73, 80, 89, 94, 102, 108, 116, 124, 130, 136, 144, 151, 158, 165, 171, 179, 186, 193, 201, 208, 213, 222, 229, 234, 243, 250, 0, 7, 15, 20, 29, 36, 41, 48, 56, 64, 71, 76, 85, 92, 97, 104, 112, 119, 126, 134, 139, 146, 153, 160, 168, 175, 183, 188, 197, 203, 210, 216, 223, 230, 239, 246, 252, 2, 11, 17, 23, 31, 37, 45, 52, 59, 67, 74, 80, 87, 94, 102, 109, 114, 123, 128, 136, 144, 151, 157, 163, 170, 179, 186, 191, 199, 205, 212, 219, 226, 233, 241, 249, 0, 6, 14, 20, 27, 35, 41, 48, 54, 63, 69, 75, 84, 89, 96, 104, 112, 118, 124, 133, 139, 145, 153, 161, 166, 173, 182, 187, 195, 203, 209, 216, 224, 230, 238, 244, 250, 3, 10, 16, 23, 29, 38, 44, 51, 59, 66, 71, 79, 86, 92, 100, 108, 113, 120, 127, 134, 141, 149, 157, 162, 169, 178, 185
    db 0DEh, 0E4h, 061h, 02Dh, 0A2h, 041h, 059h, 0D1h, 076h, 014h, 01Ch, 02Ch, 034h, 031h, 088h, 0B2h, 053h, 03Fh, 08Ch, 0EFh, 020h, 0C1h, 035h, 070h, 0CFh, 0C9h, 077h, 089h, 053h, 0DBh, 0BFh, 01Ah, 04Ch, 0EFh, 073h, 074h, 082h, 0AFh, 025h, 02Ch, 047h, 0B9h, 00Ch, 04Bh, 051h, 0AEh, 09Ch, 095h, 042h, 0DEh, 07Dh, 07Eh, 075h, 0D4h, 078h, 048h, 0DAh, 07Ch, 06Eh, 0DAh, 058h, 0BFh, 0BEh, 06Dh, 083h, 077h, 030h, 080h, 096h, 0F7h, 05Eh, 004h, 03Dh, 015h, 046h, 069h, 045h, 0FFh, 05Eh, 005h, 0BCh, 0BDh, 026h, 028h, 08Ch, 043h, 05Dh, 095h, 0FAh, 0F8h, 09Ch, 0F3h, 044h, 066h, 0EEh, 03Dh, 0ACh, 0EDh, 0EBh, 082h, 0BEh, 079h, 0FAh
    db 'phmmheahnv', 0E4h, 'a', 'fwniaktelfoiwtpckgnof du', 0
    dw 40311, 14149, 43991, 46553, 28598, 11039, 505, 49256, 49635, 61E4h, 65108, 10853, 10945, 18612, 1250, 40474, 53930, 23277, 46462, 36532, 15797, 25200, 19031, 28507, 21451, 58896, 32148, 8592, 43676, 13854, 45462, 10205, 11510
    times 180 db 0
    db 0A6h, 02Eh, 01Bh, 01Eh, 0E6h, 08Fh, 0C8h, 04Eh, 060h, 039h, 0E6h, 061h, 065h, 087h, 0A9h, 057h, 000h, 038h, 0FDh, 08Dh, 0CDh, 040h, 054h, 01Eh, 00Fh, 009h, 09Fh, 011h, 038h, 014h, 00Ch, 02Eh, 0C5h, 015h, 06Bh, 0E1h, 076h, 0BEh, 087h, 042h, 02Ah, 067h, 06Ah, 0E2h, 0E6h, 080h, 03Dh, 0D2h, 0B6h, 062h, 0D4h, 0DCh, 047h, 0D3h, 00Bh, 0D5h, 03Bh, 0C1h, 0E6h, 013h, 071h, 08Ch, 0D7h, 006h, 071h, 04Dh, 006h, 05Ch, 068h, 0E2h, 063h, 092h, 0F7h, 0C8h, 0AFh, 07Ch, 052h, 0C4h, 049h, 099h, 05Ch, 0A7h, 035h, 01Eh, 062h, 0A8h, 084h, 0B4h, 015h, 0BBh, 09Bh, 01Fh, 07Ah, 05Dh, 0F5h, 0CCh, 064h, 0AEh, 0ACh, 040h, 08Ch, 077h, 0DCh, 022h, 076h, 083h, 0A8h, 00Eh, 078h, 08Fh, 01Eh, 0E3h, 0C2h, 066h, 00Eh, 002h, 0B2h, 05Eh, 024h, 0D4h, 01Eh, 07Ah, 091h, 018h, 058h, 044h, 088h, 053h, 081h, 08Eh, 0B4h, 053h, 0FDh, 0BAh, 047h, 05Fh, 081h, 02Ch, 074h
    dw 36757, 4536, 44680, 40307, 60879, 3907, 54173, 51491, 61E4h, 27604, 64491, 13081, 4166, 6531, 24126, 43555, 5239, 3650, 27980, 53579, 64742, 1802, 25398, 9121, 16913, 18060, 59203, 7420, 20937, 25128, 47764, 63027, 20102, 43576, 9408, 44065, 23351, 33558, 2786
    dw 13745, 18368, 22689, 27791, 12064, 30647, 65088, 645, 46166, 61E4h, 43652, 27832, 57600, 57938, 39516, 536, 29058, 52469, 6350, 13829, 18438, 15403, 15608, 9379, 36919, 21164, 42518, 30958, 11251, 14562, 51345
    db 1, 8, 16, 22, 28, 37, 42, 49, 57, 63, 71, 77, 84, 93, 98, 106, 112, 121, 127, 135, 140, 147, 154, 161, 168, 176, 183, 189, 198, 203, 212, 217, 225, 231, 238, 246, 252, 5, 10, 17, 24, 31, 40, 47, 53, 60, 66, 74, 81, 89, 95, 102, 110, 115, 124, 130, 136, 143, 152, 159, 166, 173, 180, 186, 192, 200, 208, 214, 221, 228, 236, 242, 250, 0, 8, 15, 22, 29, 34, 43, 49, 56, 62, 70, 76, 83, 92, 97, 106, 112, 120, 126, 133, 140, 148, 153, 160, 169, 174, 182, 190, 196, 202, 211, 216, 224, 231, 239, 246, 252, 2, 10, 17, 23, 31, 38, 44, 53, 59, 65, 74, 81, 87, 93, 100, 107, 114, 123, 128, 137, 142, 149, 158, 163, 171, 179, 186, 193, 198, 206, 212, 219
    db 'ifmwwih', 0E6h, 'a', 'aikhtdmkddasepfbl', 0
    db 08Ah, 08Bh, 046h, 0A6h, 0E6h, 061h, 084h, 073h, 0EFh, 043h, 05Ch, 0CCh, 0E4h, 0BCh, 054h, 03Eh, 00Fh, 037h, 064h, 03Fh, 0EAh, 0DCh, 085h, 055h, 0C0h, 0CFh, 0E2h, 001h, 03Fh, 001h, 08Bh, 004h, 077h, 0EEh, 09Bh, 00Fh, 0CAh, 0C7h, 0D0h, 02Fh, 04Fh, 001h, 0DFh, 0CAh, 083h, 044h, 02Dh, 0CCh, 07Dh, 012h, 0B2h, 098h, 0F2h, 0A5h, 02Bh, 0DEh, 07Eh, 0D3h, 067h, 049h, 055h, 07Fh, 058h, 083h, 09Ah, 0D3h, 0D5h, 0C4h
    dw 15585, 7095, 57863, 63106, 57484, 62885, 64737, 2769, 7805, 47723, 43473, 36974, 17251, 59284, 61E6h, 61338, 16738, 21328, 7348, 9937, 63973, 42119, 54470, 45083
    times 52 db 0
    times 60 db 0
    db 008h, 01Ah, 0C2h, 030h, 0E6h, 000h, 046h, 0A4h, 00Dh, 0AEh, 0C6h, 019h, 0E6h, 061h, 098h, 068h, 053h, 0CAh, 0B8h, 07Fh, 07Fh, 06Ch, 06Ah, 05Dh, 068h, 079h, 049h, 06Ah, 07Ah, 073h, 0D5h, 012h, 079h, 0E2h, 04Fh, 07Ah, 0F5h, 088h, 0DCh, 0D6h, 06Fh, 056h, 0B2h, 01Ah, 0A4h, 02Eh, 0F3h, 002h, 06Ch, 083h, 019h, 09Eh
    db 1, 8, 16, 22, 30, 36, 44, 49, 57, 63, 70, 77, 86, 91, 99, 106, 113, 119, 128, 133, 140, 147, 156, 162, 170, 176, 184, 191, 198, 204, 211, 218, 224, 232, 238, 245, 254, 4, 11, 19, 25, 32, 38, 45, 52, 61, 67, 74, 80, 87, 95, 101, 108, 115, 122, 129, 136, 145, 151, 158, 165, 171, 179, 187, 194, 200, 206, 215, 220, 228, 234, 241, 250, 1, 8, 13, 20, 29, 35, 42, 48, 57, 63, 69, 78, 84, 91, 98, 104, 112, 120, 126, 132, 141, 148, 155, 160, 169, 175, 183, 188, 197, 204, 209, 216, 225, 231, 238, 245, 252, 4, 11, 17, 25, 31, 38, 46, 53, 60, 67, 73, 80, 87, 95, 102, 109, 116, 121, 129, 136, 143, 150, 156, 164, 172, 179, 184, 192, 198, 205, 214, 220, 227, 233, 240, 248, 0, 6, 14, 19, 27, 34, 41, 48, 55, 61, 70, 77, 83, 90, 98, 105, 112, 117, 125, 132, 140, 145, 153, 161, 166, 174, 181, 187, 194, 201, 208, 216, 224, 230, 238, 245, 250, 2, 8, 16, 22, 31, 38, 43, 52, 58, 66, 73, 80, 86, 93, 100, 106, 114, 120, 128, 136, 142, 150, 155, 162, 171, 176, 185, 190, 197, 205, 213, 220, 227, 233, 240, 248, 254, 6
    times 218 db 0
    db 2, 9, 16, 21, 30, 36, 42, 51, 56, 63, 70, 79, 85, 91, 99, 106, 112, 120, 128, 133, 140, 149, 155, 161, 168, 177, 182, 190, 196, 204, 211, 217, 225, 233, 239, 247, 253, 3, 11, 18, 24, 31, 39, 45, 54, 61, 66, 74, 80, 87, 94, 101, 108, 115, 124, 131, 136, 145, 152, 157, 165, 173, 178, 185, 192, 199, 206, 214, 220, 229, 234, 243, 250, 0, 6, 15, 21, 29, 34, 42, 48, 55, 63, 70, 78, 84, 92, 97, 105, 112, 118, 126, 134, 139, 146, 155, 161, 168, 176, 183, 190, 197, 202, 211, 217, 223, 232, 237, 245, 253, 2, 9, 18, 24, 32, 37, 46, 51, 58, 67, 72, 80, 88, 93, 102, 107, 116, 122, 128, 135, 143, 149, 156, 165, 171, 178, 186, 191, 200, 206, 212, 219, 228, 235, 242, 247, 0, 5, 12, 19, 26, 33, 40, 48, 55, 62, 69, 77, 82, 90, 96, 105, 111, 118, 125, 132, 138, 145, 153, 160, 168, 175, 181, 189, 196, 201, 209, 215, 223, 231, 236, 245, 250, 3, 10, 17, 23, 30, 38, 43, 51, 58, 65, 72, 78, 86, 94, 100, 107, 114, 121, 127, 136, 141, 149, 156, 164
    db 'uoa', 0E6h, 'a', 'gefppujbbkcldetehgriwcaplumwhvhtoi', 0
    db 055h, 0FDh, 018h, 007h, 012h, 02Eh, 070h, 0E6h, 0DAh, 03Dh, 090h, 08Bh, 0FFh, 0EDh, 03Fh, 07Eh, 0C7h, 09Eh, 009h, 055h, 06Fh, 0EDh, 017h, 07Eh, 0A5h, 0E9h, 07Dh, 0B9h, 0FEh, 0A1h, 0D1h, 0A1h, 0B3h, 0FAh, 050h, 099h, 0C6h, 03Bh, 07Fh, 008h, 0BAh, 0EBh, 0B7h, 03Bh, 00Ah, 033h, 0D9h, 040h, 040h, 084h, 0D0h, 001h, 086h, 04Eh, 0CEh, 0A6h, 0A3h, 011h, 02Dh, 067h, 072h, 0FDh, 0C7h, 0AAh, 048h, 028h, 069h, 0A0h, 081h, 069h, 0A9h, 0E4h, 061h, 0BAh, 0C2h, 0CAh, 0EBh, 07Ah, 0AEh, 091h, 06Ah, 0F2h, 013h, 0CAh, 0A1h, 091h, 011h, 0EBh, 06Bh, 0EEh, 0CCh, 074h, 070h, 05Eh, 058h, 0A8h, 0D1h, 096h, 020h, 085h, 026h, 002h, 0E9h, 057h, 088h, 052h, 06Ch
    times 276 db 0
    dw 19969, 61074, 9399, 58684, 49391, 24406, 1644, 50253, 61E6h, 25431, 17832, 42015, 26262, 25139
    dw 45101, 14880, 15174, 30888, 62145, 61E4h
    db 0, 9, 14, 23, 29, 37, 43, 51, 57, 63, 72, 78, 84, 93, 100, 106, 113, 121, 127, 133, 142, 149, 155, 162, 169, 175, 182, 191, 196, 205, 212, 218, 225, 233, 239, 245, 254, 3, 11, 18, 25, 32, 38, 47, 54, 59, 68, 74, 81, 87, 94, 101, 110, 117, 123, 129, 137, 143, 152, 158, 165, 173, 179, 185, 193, 200, 208, 213, 222, 227, 236, 243, 250, 1, 8, 13, 22, 29, 36, 42, 50, 55, 64, 70, 76, 85, 90, 98, 105, 112, 118, 127, 134, 140, 147, 154, 162, 169, 174, 181, 189, 195, 202, 211, 217, 223, 232, 238, 245, 251, 4, 10, 16, 25, 32, 38, 45, 51, 60, 65, 72, 79, 87, 93, 102, 107, 116, 121, 128, 136, 142, 150, 158, 165, 172, 178, 185, 192, 200, 206, 213, 219, 228, 233, 241, 249, 0, 5, 12, 20, 28, 33, 40, 48, 55, 63, 68, 75, 84, 91, 98, 103, 110, 117, 124, 131, 138, 146, 154, 160, 166, 175, 182, 187, 194, 201, 208, 216, 222, 231, 237, 244, 251, 2, 8, 15, 22, 31, 38, 44, 52, 57, 64
    db 0, 8, 15, 23, 28, 37, 44, 51, 57, 65, 71, 79, 84, 93, 98, 106, 112, 121, 126, 135, 140, 147, 154, 163, 168, 177, 182, 189, 198, 204, 212, 219, 224, 232, 240, 245, 254, 4, 10, 19, 25, 33, 40, 46, 52, 60, 68, 75, 81, 89, 96, 101, 109, 116, 122, 129, 137, 143, 151, 159, 164, 173, 179, 186, 192, 200, 207, 215, 221, 229, 234, 241, 250, 0, 8, 13, 21, 28, 36, 41, 49, 57, 63, 69, 78, 84, 92, 97, 105, 113, 119, 125, 134, 141, 147, 155, 161, 167, 176, 183, 189, 195, 204, 211, 218, 225, 232, 238, 245, 251, 4, 9, 17, 25, 31, 38, 45, 52, 60, 65, 72, 79, 88, 94, 102, 108, 116, 123, 130, 137, 143, 151, 156, 165, 171, 179, 186, 191, 200
    db 070h, 0B3h, 012h, 042h, 083h, 0FAh, 004h, 0E8h, 0FCh, 084h, 03Dh, 020h, 0D3h, 0ADh, 073h, 076h, 074h, 0F9h, 04Fh, 096h, 0FAh, 0BAh, 073h, 0BBh, 081h, 045h, 0DEh, 056h, 0B8h, 064h, 037h, 006h, 091h, 030h, 0BCh, 05Eh, 089h, 0E1h, 0DEh, 0EDh, 004h, 07Ah, 072h, 079h, 0AAh, 044h, 04Fh, 0B8h, 0A3h, 086h, 078h, 034h, 00Ch, 099h, 017h, 0A2h, 003h, 07Ah, 051h, 0A6h, 06Ah, 0F4h, 0E6h, 042h, 066h, 09Fh, 030h, 053h, 04Ch, 068h, 043h, 0A0h, 0BFh, 0C9h, 03Ch, 025h, 0F0h, 02Ch, 03Bh, 0A7h, 0EAh, 059h, 05Eh, 0E5h, 0CCh, 0F8h, 0D8h, 0ECh, 068h, 0A1h, 09Eh, 0ADh, 080h, 007h, 02Eh, 066h, 0C5h, 088h, 032h, 010h, 062h, 068h, 0A4h, 05Ch, 050h, 007h, 0E9h, 01Ah, 066h, 027h, 049h, 030h, 07Bh, 092h, 04Ah, 0A8h, 013h, 0A6h, 03Fh, 0C1h, 02Eh, 054h, 029h, 077h, 099h, 04Eh, 0B9h, 0ACh, 0AAh, 0F0h, 025h, 0D7h, 0E3h, 082h, 09Ch, 0D4h, 026h, 0BBh, 072h, 0FFh, 02Ch, 0C1h, 098h, 01Ch, 0FDh, 0F6h, 03Bh, 0A8h, 0DAh, 0A2h, 0E2h, 09Fh, 010h, 018h, 04Ch, 0A4h, 06Dh, 040h, 059h, 001h, 04Eh, 072h, 063h, 0A3h, 0F8h, 013h, 0ABh, 052h, 03Dh, 088h, 01Dh, 087h, 0FFh, 0FFh, 01Fh, 0DAh, 0FDh, 0ACh, 0DDh, 020h, 008h, 017h, 067h, 04Fh
    times 42 db 0
    times 107 db 0
    db 1, 7, 16, 23, 29, 36, 44, 50, 58, 63, 70, 79, 86, 93, 98, 106, 112, 119, 128, 134, 140, 148, 155, 161, 169, 175, 184, 191, 198, 205, 211, 217, 226, 231, 239, 245, 253, 4, 12, 17, 24, 33, 38, 47, 52, 59, 67, 74, 80, 89, 96, 101, 110, 117, 124, 130, 136, 143, 151, 157, 164, 171, 179, 186, 192, 199, 207, 213, 221, 229, 236, 243, 250, 255, 7, 15, 21, 28, 35, 41, 49, 57, 64, 70, 78, 83, 91, 98, 106, 112, 119, 125, 134, 139, 148, 153, 160, 167, 176, 181, 190, 195, 202, 209, 217, 223, 231, 239, 245, 253, 3, 10, 16, 23, 31, 37, 44, 52, 59, 67, 74, 79, 88, 95, 102, 108, 116, 123, 129, 136, 143, 151, 158
    db 0A7h, 02Eh, 077h, 0C9h, 007h, 0E4h, 061h, 0BEh, 0F2h, 04Dh, 09Ah, 0FAh, 0C2h, 06Bh, 0A5h, 04Ah, 0BFh, 0BCh, 00Bh, 081h, 09Ah, 0ECh, 03Ah, 013h, 0D9h, 065h, 0EFh, 096h, 0FAh, 08Ah, 0CBh, 008h, 075h, 0A8h, 081h, 0DEh, 009h, 06Dh, 038h, 026h, 0AEh, 01Ch, 06Bh, 05Bh, 04Ch, 0A0h, 0F0h, 0B4h, 0DFh, 088h, 067h, 029h, 0D8h, 07Fh, 018h
    db 095h, 041h, 0E6h, 061h, 0EFh, 063h, 050h, 0CDh, 0FAh, 089h, 01Ah, 0B2h, 0F9h, 0CDh, 010h, 0CBh, 0C1h, 08Ch, 047h, 012h, 09Dh, 084h, 0DCh, 00Ah, 09Ah, 052h, 089h, 03Fh, 0E8h, 09Ch, 0B7h, 0F1h, 0C0h, 082h, 040h, 06Bh, 0F7h, 027h, 037h, 0E4h, 07Dh, 036h, 097h, 08Bh, 0DBh, 0F7h, 012h, 009h, 038h, 027h, 066h, 077h, 02Ch, 0B9h, 053h, 0E3h, 054h, 07Eh, 0FAh, 02Ah, 031h, 015h, 095h, 0EDh, 0A4h, 0A2h, 01Dh, 021h, 077h, 032h, 0CBh, 060h, 0DDh, 0B1h, 0BBh, 052h, 093h, 011h, 070h, 05Fh, 061h, 07Eh, 025h, 07Dh, 039h, 01Bh, 047h, 023h, 037h, 049h, 01Eh, 008h, 00Ah, 001h, 006h, 0FFh, 04Ch, 028h, 018h, 0D0h, 01Ah, 0A4h, 062h, 059h, 035h, 014h, 0B9h, 049h, 01Ch, 042h, 064h, 088h, 0E6h, 049h, 00Ah, 03Bh, 0DDh, 0C5h, 0CCh, 020h, 098h, 0ABh, 07Ah, 00Bh, 0C4h, 0FCh, 0C2h, 055h, 020h, 0EAh, 0E8h, 0F2h, 047h, 04Eh, 007h, 01Eh, 047h, 058h, 023h, 090h, 091h, 036h, 01Fh, 069h, 075h, 05Fh, 0D2h, 064h, 088h, 07Ah, 04Ch, 036h
    db 'sorgga', 0E6h, 'a', 'swmps olbgpbggpgumoffjtjclu', 0
    times 121 db 0
    times 38 db 0
    times 87 db 0
    db 1, 9, 14, 22, 28, 35, 44, 51, 58, 65, 71, 78, 86, 92, 98, 107, 112, 119, 128, 134, 141, 148, 156, 162, 169, 176, 184, 189, 197, 204, 211, 219, 225, 231, 238, 247, 252, 4, 12, 18, 25, 33, 39, 46, 53, 59, 66, 74, 80, 87, 95, 102, 109, 116, 123, 131, 137, 143, 151, 157, 164, 173, 179, 187, 193, 201, 206, 213, 222, 227, 235, 243, 248, 0, 7, 14, 21, 29, 36, 41, 50, 55, 64, 71, 77, 83, 92, 97, 106
    db 'fpjwpegljtgcipgurjtrf', 0E6h, 'B', 'tkmj', 0
    db 'i', 0E6h, 'a', 'suat  gmaiotrtaolgwmgto', 0
    db 034h, 017h, 0F4h, 099h, 055h, 048h, 065h, 054h, 0B4h, 0E6h, 048h, 03Ch, 0D6h, 050h, 011h, 000h, 08Bh, 051h, 074h, 03Bh, 0FCh, 05Dh, 008h, 062h, 031h, 024h, 0A4h, 00Dh, 07Bh, 09Ah, 058h, 0FAh, 061h, 0BAh, 021h, 018h, 05Eh, 0A0h, 0CCh, 071h, 099h, 018h, 083h, 065h, 02Bh, 0D8h, 0C2h, 006h, 08Ah, 046h, 0E3h, 0E7h, 00Dh, 004h, 073h, 083h, 0F7h, 0C9h, 019h, 04Ah, 006h, 082h, 01Dh, 061h, 0D6h, 094h, 0BFh, 0ABh, 0A1h, 056h, 0CFh, 0D3h, 038h, 063h, 004h, 0E2h, 0B1h, 05Ch, 092h, 01Ch, 00Dh, 0DBh, 0AAh, 0C1h, 0D8h, 0E1h, 0E0h, 0F7h, 0A8h, 063h, 0EBh, 018h, 052h, 070h, 0DCh, 02Eh, 0CAh, 0BBh, 097h, 027h, 022h, 06Fh, 055h, 077h, 071h, 0A7h, 078h, 077h, 051h, 0C7h, 082h, 078h, 0C9h, 014h, 0A4h, 0A4h, 088h, 003h, 044h, 082h, 0F3h, 09Bh, 0BFh, 061h, 0D9h, 027h, 0F1h, 01Ch, 0CCh, 078h, 0E6h, 042h, 03Bh, 0E8h, 044h, 057h, 0A3h, 019h, 097h, 0C3h
    db 'tw', 0E6h, 'B', 'rlaped', 0
    db 2, 7, 15, 21, 29, 37, 44, 51, 56, 63, 71, 79, 86, 92, 98, 106, 112, 120, 128, 135, 140, 149, 156, 163, 170, 177, 182, 189, 197, 205, 212, 217, 224, 232, 239, 245, 253, 4, 12, 19, 26, 31, 40, 45, 52, 60, 67, 73, 82, 87, 94, 102, 109, 117, 124, 131, 137, 145, 150, 157, 166, 171, 178, 186, 193, 201, 208, 215, 220, 227, 234, 241, 250, 0, 7, 15, 22, 27, 35, 42, 49, 56, 63, 71, 76, 85, 92, 98, 106, 113, 120, 127, 134, 140, 146, 153, 161, 169, 176, 182, 190, 197, 204, 209, 218, 224, 231, 239, 246, 253, 2, 11, 16, 25, 32, 38, 44, 51, 58, 66, 73, 81, 88, 94, 101, 109, 116, 121, 129, 135, 142, 150, 156, 163, 172, 177, 186, 192, 200, 206, 214, 219, 228, 233, 241, 248, 255, 5, 13, 20, 27
    dw 27159, 64681, 19639, 36237, 42692, 61E4h, 13790, 60373, 24956, 41919, 42989, 1957, 14061, 7796, 25083, 54111, 38405, 30301, 7580, 38770, 57814, 63588
    dw 49726, 41944, 8150, 13709, 58382, 42018, 27810, 46988, 31428, 42E6h, 63364, 49012, 62755, 3367, 10491, 31809, 31543, 26569, 41782
    db 063h, 0E6h, 086h, 09Fh, 0E5h, 0FAh, 0D0h, 01Fh, 0F2h, 047h, 09Dh, 099h, 04Eh, 04Fh, 072h, 051h, 009h, 05Fh, 023h, 0AFh, 0D6h, 024h, 05Ch, 059h, 0BEh, 0C3h, 04Fh, 088h, 07Ah, 0ACh, 0A5h, 0D8h, 0E3h, 04Ah, 0E0h, 04Fh, 0A2h, 010h, 0B8h, 03Dh, 05Dh, 063h, 08Eh, 028h, 075h, 0CBh, 02Bh, 033h, 05Eh, 0FCh, 042h, 0B7h, 0B9h, 070h, 0E6h, 00Dh, 092h, 04Ah, 0F8h, 08Ah, 060h, 0DBh, 089h, 0C5h, 0BDh, 040h, 015h, 09Dh, 0B9h, 002h, 011h, 0ADh, 09Eh, 0F3h, 02Dh, 002h, 04Fh, 0EEh, 02Eh, 09Eh, 0DBh, 089h, 092h, 085h, 02Ch, 083h, 068h, 0EDh, 0FEh, 0C5h, 0DEh, 00Dh, 0E1h, 0C8h, 042h, 098h, 0B9h, 04Dh, 0F6h, 06Bh, 010h, 0F8h, 072h, 055h, 0BCh, 011h, 0BCh, 069h, 06Fh, 094h, 08Eh, 01Ah, 07Ch, 012h, 002h, 0DAh, 006h, 0AAh, 047h, 0ADh, 0DFh, 0EEh, 04Dh, 067h, 0DEh, 0CAh, 058h, 04Dh, 071h, 005h, 039h, 020h, 05Dh, 0D2h, 0BCh, 0E6h, 061h, 05Bh, 009h, 021h, 0EBh, 092h, 09Dh, 0B2h, 047h, 042h, 0F1h, 0BDh, 0A0h, 0A3h, 047h, 0BFh, 0D4h, 016h, 044h, 0BEh, 0A5h, 0DDh, 037h, 01Fh, 07Fh, 01Ch, 074h, 041h
    dw 39680, 6008, 5856, 61E4h, 19082, 36266, 29851, 23232, 9867, 45830, 29016, 42006, 61239, 6216
    times 117 db 0
    dw 45529, 18445, 60028, 11156, 10874, 12060, 55862, 56028, 27200, 44533, 38080, 64685, 64260, 24192, 49062, 39260, 51380, 24458, 37113, 23319, 38763, 20412, 42E6h, 10923, 41834
    db 'ollcbeoljfmgrjhuhpnec', 0E4h, 'a', 'rmt', 0
    times 211 db 0
    db 'lbafppmrths', 0E6h, 'a', 'iamo', 0
    times 279 db 0
    db 'ehbbbwjlgckuh', 0E6h, 'B', 'mrtvbk', 0
    db 2, 7, 15, 22, 28, 35, 42, 51, 57, 63, 72, 78, 86, 92, 98, 107, 113, 120, 126, 133, 142, 148, 155, 163, 170, 177, 183, 190, 196, 205, 212, 218, 225, 232, 238, 246, 254, 4, 11, 19, 25, 32, 40, 47, 53, 60, 66, 74, 80, 87, 96, 101, 110, 117, 122, 131, 136, 144, 151, 157, 165, 172, 178, 185, 194, 201, 208, 215, 221, 227, 236, 243, 249, 1, 7, 13, 20, 28, 36, 42, 49, 56, 64, 71, 77, 83, 92, 98, 104, 111, 119, 126, 133, 139, 146, 154, 161, 168, 175, 181, 189, 197, 204, 210, 217, 223, 230, 237, 245, 252, 3, 11, 17, 24, 30, 38, 46, 51, 58, 67, 72, 81, 88, 94, 101, 107, 115, 122, 128, 135, 143, 149, 157, 164, 172, 179, 185, 191, 199, 207, 212, 219, 226, 233, 242, 248, 254, 6, 12, 20, 27, 35, 40, 47, 56, 61, 68, 77, 83, 91, 96, 103, 111, 118, 126, 132, 140, 145, 153, 161, 168, 174, 181, 189
    dw 10623, 26009, 61E6h, 15905, 3009, 18372, 36556, 21892, 4679, 29622, 41785, 27255, 64779, 34370, 1088, 39692, 29590, 33456, 48732, 6673, 42943, 16500, 24787
    db 03Eh, 06Dh, 03Ah, 05Ch, 096h, 0E3h, 0F6h, 0D2h, 048h, 0C8h, 006h, 021h, 057h, 04Eh, 0A9h, 0C2h, 09Dh, 047h, 0D3h, 0ECh, 02Bh, 015h, 073h, 0E4h, 03Eh, 04Fh, 074h, 02Dh, 02Ah, 0CCh, 0D7h, 04Ah, 090h, 02Fh, 0E2h, 028h, 044h, 0EEh, 0BDh, 0CFh, 0F1h, 0CBh, 06Ah, 0D4h, 057h, 0F4h, 0E4h, 061h, 069h, 0DAh, 061h, 029h
    db 0, 9, 16, 21, 30, 36, 42, 49, 58, 64, 71, 78, 86, 91, 98, 105, 114, 121, 128, 133, 140, 148, 154, 161, 170, 175, 182, 190, 197, 203, 211, 217, 225, 232, 239, 246, 253, 5, 11, 19, 24, 32, 40, 47, 54, 60, 66, 73, 81, 88, 96, 103, 110, 116, 123, 131, 137, 143, 152, 157, 164, 173, 178, 185, 192, 199, 207, 213, 220, 227, 236, 243, 249, 255, 6, 15, 21, 28, 35, 43, 48, 56, 62, 70, 77, 85, 90, 98, 105, 112, 119, 125, 134, 139, 146, 153, 161, 167, 175, 183, 188, 196, 203, 211, 218, 224, 231, 239, 245, 251, 3, 11, 18, 24, 30, 38, 46, 53, 60, 65, 74, 80, 86, 93, 101, 108, 115, 121, 128, 137, 143, 149, 157, 164, 171, 179, 186, 193, 200, 206, 214, 219, 227, 235, 242, 248, 254, 6, 12, 20, 26, 33, 41, 48, 56
    db 0D7h, 072h, 040h, 051h, 01Dh, 020h, 09Fh, 0E6h, 061h, 07Fh, 010h, 0D3h, 04Fh, 079h, 071h, 076h, 0B0h, 09Bh, 0C5h, 06Dh, 062h, 038h, 054h, 0A6h, 0CFh, 0F0h, 004h, 077h, 01Eh, 008h, 08Ch, 000h
    db 'wrscuifw', 0E6h, 'a', 'ahso mr', 0
    db 'twwid', 0E6h, 'B', ' gdlnngcjolok hlgjueocnvtm', 0
    db 1, 7, 14, 21, 30, 36, 43, 49, 56, 63, 71, 79, 86, 93, 98, 106, 112, 119, 127, 133, 142, 147, 155, 161, 169, 175, 182, 189, 196, 205, 211, 218, 225, 232, 238, 245, 253, 3, 12, 19, 25, 33, 40, 45, 53, 60, 67, 75, 81, 88, 95, 102, 108, 115, 123
    db 030h, 069h, 039h, 001h, 031h, 0AAh, 05Dh, 05Ch, 077h, 0F6h, 064h, 03Dh, 0E5h, 0E5h, 09Bh, 045h, 041h, 0E2h, 060h, 061h, 08Dh, 0ECh, 04Dh, 0D7h, 0D3h, 0C1h, 07Fh, 033h, 0B1h, 031h, 091h, 0CDh, 06Ch, 07Ah, 0ADh, 06Ah, 0FAh, 008h, 097h, 08Ch, 08Dh, 017h, 0F3h, 0FEh, 094h, 082h, 02Eh, 066h, 0C3h, 0F5h, 0E5h, 09Fh, 036h, 075h, 041h, 0F8h, 00Eh, 026h, 0C2h, 056h, 0D7h, 080h, 05Bh, 07Fh, 024h, 0FEh, 064h, 0ECh, 0CDh, 003h, 0BBh, 00Bh, 026h, 0B7h, 08Bh, 0ECh, 066h, 041h, 080h, 09Bh, 06Eh, 0A4h, 0E6h, 042h, 019h, 0F6h, 019h, 04Bh, 0B6h, 093h, 0B2h, 00Eh, 0E6h, 0FEh, 09Bh, 0B9h, 0A2h, 088h, 0EEh, 03Fh, 0ABh, 0FCh, 0F9h, 0C6h, 0FEh, 02Fh, 067h, 024h, 0D1h, 098h, 003h, 0FEh, 077h
    db 0E4h, 01Ch, 099h, 0BCh, 031h, 0EAh, 0B0h, 009h, 0E4h, 061h, 0A8h, 0BBh, 04Ah, 0ADh, 0ABh, 07Ch, 09Ch, 0F4h, 017h, 088h, 02Eh, 072h, 087h, 02Ah, 079h, 070h, 012h, 051h, 0D5h, 0BFh, 0E6h, 024h, 07Ch, 04Ah, 0F0h, 082h, 048h, 08Ch, 006h, 0C2h, 0DEh, 0D7h, 0D0h, 098h, 0BAh
    dw 54492, 61362, 11910, 47435, 3126, 34222, 50424, 54244, 61E4h, 54928, 45292, 65120, 39299, 12182, 7327, 6838, 37110, 17678, 42801, 47832, 59589
    dw 53816, 19931, 48444, 59942, 61E6h, 1739, 58472, 54662, 58663, 36528
    dw 56376, 17761, 51877, 50084, 50587, 52781, 3181, 53092, 46040, 42E6h, 203
    db 0, 7, 16, 21, 29, 36, 43, 51, 58, 65, 72, 79, 84, 93, 99, 106, 112, 120, 128, 134, 140, 149, 154, 163, 168, 177, 184, 190, 197, 205, 211, 218, 225, 232, 240, 246, 252, 3, 12, 19, 26, 33, 39, 46, 52, 60, 68, 74, 80, 89, 96, 101, 110, 117, 124, 129, 136, 145, 152, 159, 165, 172, 178, 186, 194, 201, 206, 214, 221, 228, 234, 243, 250, 1, 8, 13, 20, 29, 36, 41, 50, 55, 63, 69, 77, 83, 90, 99, 105, 113, 118, 127, 133, 140, 146, 153, 160, 167, 176, 182, 189, 196, 203, 210, 218, 225, 231, 239, 245, 253, 3, 10, 18, 24, 32, 37, 45, 53, 58
    db 'tm mbsf', 0E6h, 'a', 'mpugchimnurfu', 0
    db 'uk ivmhi gf', 0E6h, 'a', 'iijbi', 0
    db 'ukmgvsmgka kuggwo', 0E6h, 'a', 'bwahm', 0
    db 0, 9, 15, 23, 28, 37, 43, 51, 56, 65, 71, 77, 84, 92, 99, 105, 112, 119, 127, 133, 140, 148, 154, 161, 170, 176, 182, 191, 198, 205, 210, 218, 226, 232, 238, 245, 254, 4, 12, 19, 24, 32, 40, 47, 54, 60, 67, 73, 81, 88, 96, 102, 108, 115, 124, 130, 136, 143, 150, 157, 165, 172, 178, 186, 192, 201, 208, 213, 222, 229, 234, 242, 250, 255, 8, 13, 20, 27, 34, 41, 50, 56, 62, 70, 77, 84, 91, 97, 106, 112, 118, 125, 133, 141, 148, 155, 161, 167, 175, 183, 190, 195, 203, 210, 217, 223, 231, 238, 246, 253, 4, 9, 18, 23, 30, 37, 46, 52, 58, 67, 74, 79, 88, 93, 101, 109, 115, 121, 128, 135, 144, 150, 156, 165, 170, 177, 184, 191, 198, 207, 212, 219, 227, 235, 242, 249
    db 'fhfkhjjhlossrlilasuk g', 0E4h, 'a', 'knt', 0
    db 2, 9, 15, 23, 29, 36, 44, 49, 58, 63, 70, 77, 85, 92, 100, 106, 114, 119, 126, 135, 142, 147, 154, 162, 168, 175, 183, 190, 198, 203, 212, 218, 224, 232, 238, 247, 252, 4, 10, 19, 25, 33, 39
    db 0F5h, 085h, 0A4h, 06Dh, 097h, 02Ch, 074h, 0E7h, 035h, 005h, 072h, 0C4h, 08Eh, 041h, 0A1h, 054h, 011h, 04Ah, 078h, 0DCh, 098h, 085h, 060h, 06Dh, 062h, 0FCh, 007h, 080h, 00Ch, 0FFh, 0E6h, 061h, 0E1h, 00Ah, 073h, 0E8h, 072h, 06Ch, 048h, 0F2h, 0AEh, 00Ah, 091h, 0BAh, 097h, 012h, 08Fh, 0D5h, 0BCh, 069h, 022h, 07Eh, 068h, 05Bh, 01Ah, 0E5h, 0A2h, 08Ch, 05Bh, 0A5h, 0D2h, 066h, 051h
    dw 50727, 29975, 44815, 35110, 11112, 53761, 42910, 26227, 41990, 42E6h, 16362
    db 06Eh, 0B8h, 079h, 06Ch, 0CAh, 0BDh, 0A9h, 065h, 0B5h, 0E4h, 026h, 0BEh, 0E9h, 0EFh, 035h, 038h, 003h, 036h, 0F0h, 011h, 082h, 066h, 048h, 00Ah, 033h, 05Dh, 025h, 098h, 0E1h, 064h, 0A3h, 0BFh, 0F2h, 0A2h, 064h, 046h, 07Eh, 021h, 0B7h, 005h, 070h, 03Ah, 0E3h, 05Fh, 047h, 03Bh, 08Dh, 0C6h, 0A8h, 0C8h, 0F6h, 0F7h, 0EBh, 056h, 014h, 061h, 0D4h, 0A0h, 08Ah, 092h, 05Fh, 06Fh, 00Eh, 00Ah, 0DDh, 0D3h, 059h, 085h, 05Ah, 0D1h, 09Dh, 0BEh, 081h, 0FBh, 0CFh, 05Ah, 0BDh, 05Ch, 0E1h, 021h, 019h, 09Ch, 0DDh, 088h, 025h, 0AEh, 044h, 04Fh, 0DCh, 002h, 0A5h, 0BDh, 025h, 0A3h, 03Ah, 00Ch, 070h, 011h, 08Ch, 0BFh, 026h, 0E0h, 00Ch, 05Fh, 071h, 00Bh, 0CDh, 03Ch, 0F7h, 077h, 04Bh, 009h, 074h, 0D5h, 073h, 01Eh, 015h, 04Eh, 07Ah, 063h, 06Eh, 0B3h, 0B7h, 0FFh, 001h, 0DFh, 0A9h, 0FBh, 0E1h, 0DEh, 076h, 04Ah, 0FAh, 058h, 097h, 0CAh, 01Eh, 0E6h, 042h
    db 020h, 0B6h, 069h, 026h, 0C8h, 0DFh, 0A9h, 091h, 062h, 018h, 01Eh, 008h, 075h, 0D8h, 05Fh, 014h, 077h, 0C7h, 01Ch, 0B4h, 04Bh, 030h, 0C6h, 001h, 0E6h, 061h, 07Ch, 043h, 0A6h, 03Ah, 040h, 0E1h, 071h, 0C5h, 074h, 0A5h, 010h, 05Bh, 038h, 05Ah, 0C6h, 0F2h, 0FEh, 08Eh, 06Eh, 042h, 048h, 016h, 015h, 0DBh, 044h, 00Eh, 042h, 030h, 04Ch, 0B0h, 016h, 0BAh, 0D6h, 01Ch, 01Bh, 04Ch, 0F5h, 0C0h, 0B3h, 0E8h, 022h, 0B5h, 0D5h, 026h, 08Ah, 083h, 0A4h, 099h, 02Fh, 078h, 086h, 0D4h, 0FFh, 07Eh, 0A6h, 05Bh, 05Dh, 0D1h, 0D0h, 0D6h, 0AEh, 0F0h, 042h, 057h, 03Ch, 05Eh, 0F9h, 052h, 008h, 07Eh, 0DEh, 041h, 065h, 0C4h, 0BBh, 0B7h, 085h, 08Fh, 086h, 001h, 0B7h, 0E1h, 09Fh, 093h, 09Fh, 007h, 008h, 0C2h, 015h, 0E3h, 02Dh, 0DFh, 071h, 047h, 033h, 0E8h, 0C0h
    db 'vtews', 0E4h, 'a', 't mm', 0
    db 1, 9, 14, 21, 28, 35, 43, 50, 58, 64, 72, 78, 85, 91, 98, 106, 112, 121, 126, 133, 141, 147, 155, 162, 169, 175, 183, 189, 196, 205, 212, 217, 225, 232, 238, 245, 254
    db 1, 8, 14, 22, 30, 37, 42, 49, 57, 65, 70, 78, 84, 93, 100, 107, 114, 119, 127, 133, 142, 148, 154, 162, 168, 177, 183, 191, 196, 204, 211, 217, 225, 232, 239, 247, 253, 5, 10, 19, 24, 33, 39, 47, 54, 61, 68, 75, 81, 89, 95, 102, 110, 115, 124, 129, 136, 145, 152, 159, 165, 172, 180, 185, 192, 200, 208, 214, 221, 229, 234, 241, 249, 0, 7, 13, 21, 28, 36, 42, 50, 56, 64, 70, 76, 83, 90, 98, 104, 112, 119, 127, 133, 141, 147, 153, 161, 168, 175, 182, 190, 197, 204, 209, 218, 225, 230, 238, 246, 253, 4, 10, 18, 24, 32, 37, 45, 51, 59, 67, 72, 81, 88, 93, 102, 109, 114, 122, 130, 137
    db 1, 9, 15, 22, 30, 36, 44, 50, 58, 65, 72, 79, 86, 93, 100, 106, 114, 121, 128, 133, 141, 148, 154, 163, 170, 175, 183, 190, 197, 204, 211, 217, 226, 232, 239, 247, 254, 4, 11, 19, 26, 33, 40, 47, 53, 59, 66, 75, 80, 87, 96, 103, 109, 115, 124, 129, 137, 145, 150, 159, 164, 172, 179, 186, 194, 200, 208, 214, 220, 229, 235, 241, 250, 1, 8, 14, 20, 29, 34, 43, 49, 56, 62, 70, 78, 83, 91, 97, 106, 112, 120, 127, 133, 140, 147, 154, 162, 169, 175, 183, 189, 197, 204, 211, 217, 224, 230, 239, 245, 252, 4, 9, 16, 23, 30, 39, 45, 53, 58, 65, 72, 79, 88, 94, 102, 109, 115, 122, 128, 136, 143, 150, 158, 164, 172, 178, 186, 191, 199, 206, 214, 220, 226, 234, 242, 247, 255, 6, 13, 21, 28, 33, 41, 48, 54, 62, 69, 77, 82, 91, 98, 104, 112, 117, 125, 133, 140, 145, 152, 161
    db 'gj ifovuicjd', 0E4h, 'a', 'ldvo', 0
    times 202 db 0
    dw 54607, 1243, 61E4h, 54149, 51443, 9512, 27249, 42329
    db 'btws', 0E6h, 'B', 'tahvbhnnwh', 0
    dw 27790, 51233, 4497, 61E6h, 18631, 20058, 49557, 63230, 13852, 26466, 35883, 54727, 46769, 55550, 58454, 52316, 8929, 99, 15858, 35823, 11079, 11197, 63322, 47383, 11664, 65399, 14623, 44233, 32350, 229, 6152, 2899, 523, 58198, 2301
    dw 5676, 20504, 35897, 29902, 61E4h, 35814, 44920, 2029, 63327, 30141, 18143, 58682, 61202, 10870, 9003, 50727, 24632, 36806, 7941, 31414, 54845, 54645, 5935, 32352
    db 'enfbfpbjaof', 0E6h, 'B', 'iklkuej ouri', 0
    times 17 db 0
    dw 13718, 40900, 33728, 26595, 29477, 51800, 19396, 44090, 19651, 44528, 35483, 16971, 11940, 51491, 61E4h, 22577, 31411, 12510, 956, 12126, 31022, 50285, 63497, 56819, 31899, 17743, 63882, 45756, 57648, 7223, 23559
    db 0AFh, 077h, 040h, 01Eh, 0F6h, 09Dh, 0AEh, 0AFh, 05Ch, 083h, 05Dh, 0E9h, 02Ah, 03Ch, 072h, 03Fh, 0ADh, 0B6h, 088h, 05Bh, 064h, 028h, 00Dh, 0C7h, 011h, 052h, 0E4h, 0E1h, 0BFh, 0E3h, 09Dh, 09Ch, 07Eh, 085h, 041h, 0FFh, 0EBh, 0D5h, 0DCh, 033h, 090h, 09Fh, 0D1h, 011h, 01Ch, 02Ah, 0D6h, 038h, 03Ah, 043h, 0AAh, 05Ch, 0A6h, 0DAh, 06Fh, 080h, 075h, 0E6h, 061h, 0C2h, 0D9h, 0A3h, 0F0h, 057h, 0A5h, 000h, 00Fh, 0A4h, 06Dh, 0DBh, 09Fh, 05Ah, 0BBh, 05Fh, 064h, 05Dh, 04Dh, 026h, 01Dh, 000h, 0A7h, 035h, 04Dh, 0F5h, 099h, 07Ah, 0DCh, 050h, 0B5h, 017h, 093h, 03Bh, 0DCh, 010h, 09Fh, 075h, 0B4h, 070h, 0D5h, 0A3h, 0AFh, 0BBh, 0CFh, 053h, 074h, 0EBh, 0C7h, 05Ch, 00Dh, 020h, 012h, 07Bh, 044h, 090h, 017h, 03Dh, 065h, 0C5h, 039h, 0F2h, 072h, 0E2h, 0ABh, 01Fh, 0D6h, 0D3h, 012h, 042h, 09Dh, 0ECh, 0DBh, 017h, 0BBh, 032h, 0E1h, 038h, 07Ah, 09Ch, 0C8h, 0FDh, 088h, 0E9h, 0B5h, 08Eh, 0DFh, 0EBh, 041h, 014h, 054h, 05Dh, 0B2h, 0C6h, 0C3h, 0BCh, 09Ch, 006h, 052h, 0C1h, 018h, 029h, 0ADh, 068h, 08Ch, 0C9h, 094h, 067h, 0EDh
    times 90 db 0
    times 113 db 0
    db 'wrba', 0E6h, 'a', 'mcglrpoabdfaus', 0
    times 149 db 0
    db 'ndphwmojkgnbjpus mis', 0E6h, 'B', 'rnnpapvg snhjuf', 0
    db 0E7h, 06Fh, 042h, 023h, 04Ah, 058h, 001h, 072h, 062h, 051h, 0B1h, 0D5h, 035h, 04Dh, 0A5h, 08Bh, 05Ch, 0F3h, 00Ah, 0CBh, 060h, 038h, 0C4h, 08Ch, 03Dh, 07Dh, 00Dh, 09Dh, 09Fh, 080h, 01Ah, 0BBh, 040h, 01Ch, 02Dh, 0D0h, 0A5h, 03Ch, 041h, 029h, 038h, 0E1h, 00Dh, 05Ch, 07Dh, 047h, 0DEh, 022h, 079h, 0C6h, 0A0h, 037h, 0B8h, 0C4h, 00Ch, 0E9h, 076h, 01Ah, 09Ah, 0FEh, 0ADh, 0C6h, 02Ah, 02Dh, 0FEh, 043h, 0DBh, 099h, 0DEh, 089h, 043h, 005h, 05Ch, 05Bh, 073h, 084h, 0C2h, 0BAh, 06Dh, 00Bh, 04Ah, 059h, 0A9h, 098h, 0C6h, 06Ch, 0A1h, 0F6h, 04Eh, 0FDh, 00Ch, 090h, 035h, 003h, 0E0h, 082h, 02Dh, 00Ch, 053h, 054h, 0F8h, 03Bh, 040h, 075h, 0F8h, 0CAh, 06Ah, 0B9h, 0F7h, 0A1h, 028h, 029h, 0E9h, 01Eh, 022h, 035h, 0CBh, 0ACh, 03Ch, 0DDh, 0E4h, 052h, 01Ah, 0E1h, 088h, 0C6h, 0D2h, 054h, 078h, 045h, 0A8h, 0F1h, 080h, 0AFh, 0E6h, 061h, 022h, 014h, 0F1h, 047h, 044h, 063h, 053h, 0A3h, 078h, 011h, 0AFh, 054h, 090h, 0D7h, 0A7h, 026h
    db 'mdtwmstwonpnttlkvrdmwfs', 0E4h, 'a', 'wgai bwf', 0
    times 169 db 0
    db 1, 9, 16, 22, 28, 36, 42, 49, 58, 65, 71, 79, 84, 91, 100, 106, 114, 119, 126, 135, 142, 147, 156, 163, 169, 175, 183, 190, 198, 204, 212, 217, 226, 232, 239, 247, 253, 5, 12, 17, 25, 32, 38, 47, 53, 60, 66, 74, 81, 89, 96, 103, 110, 117, 123, 131, 137, 145, 151, 159, 165, 171, 179, 185, 194, 201, 208, 215, 221, 229, 235, 242, 250, 255, 6, 15, 20, 29, 34, 42, 48, 55, 62, 71, 78, 85, 90, 98, 106, 112, 118, 126, 134, 141, 148, 155, 160, 169, 174, 183, 190, 195, 202, 210, 216, 224, 230, 237, 244, 253, 4, 10, 17, 24, 32, 37, 44, 52, 60, 67, 72, 80, 88, 93, 100, 107, 116, 122, 129, 136, 142, 151, 158, 163, 171, 177, 184, 191, 198, 207, 214, 221, 226, 235, 241, 249, 0, 5, 14, 20, 27, 34, 42, 48, 54, 62
    times 199 db 0
    dw 20351, 58965, 6787, 43654, 20216, 43996, 39920, 21567, 58868, 15448, 28949, 37623, 24676, 23992, 42E6h, 61134, 30335, 49402, 32953, 2892, 8186, 60617, 62391, 38114, 4373, 1685, 362, 51779, 40243, 37384, 11642, 55259, 37360, 50804, 25185
    db 'ngbvbcgauvlffeiiuoejduagasr', 0E6h, 'B', 'vkesorshwdos', 0
    db 'jmgfub bkpjmnjlldeia vlagnekj', 0E6h, 'B', 'dbwnkuuebf', 0
    dw 15558, 59886, 9697, 53691, 31332, 63934, 51807, 38807, 54531, 20271, 61971, 52176, 30433, 42391, 42E6h, 45625, 36504, 63732, 50047, 30901, 59358, 12315, 13646, 5780, 32979, 37390, 30966, 53719, 12275, 52590, 48560, 28479
    db 1, 8, 16, 21, 30, 36, 44, 51, 58, 65, 72, 78, 86, 93, 98, 105, 114, 121, 126, 133, 141, 148, 154, 162, 168, 176, 182, 191, 196, 203, 210, 219, 224, 232, 239, 247, 252, 5, 12, 19, 25, 33, 38, 47, 54, 61, 66, 73, 81, 88, 94, 103, 109, 115, 124, 131, 137, 145, 152, 157, 164, 171, 179, 187, 194, 200, 206, 215, 222, 227, 234, 242, 250, 255, 6, 14, 22, 27, 36, 41, 49, 55, 63, 69, 77, 84, 91, 97, 104, 111, 120, 125, 133, 139, 148, 153, 161, 168, 174, 183
    times 47 db 0
    db 0D5h, 08Fh, 01Dh, 0FDh, 02Ah, 03Eh, 006h, 06Ch, 049h, 051h, 0CFh, 04Dh, 0D0h, 073h, 0D1h, 0F9h, 01Ah, 022h, 078h, 00Dh, 07Ah, 065h, 0ECh, 0B5h, 06Fh, 0C7h, 0D1h, 03Eh, 004h, 0BBh, 056h, 042h, 04Fh, 072h, 0BAh, 0AEh, 0DEh, 04Fh, 077h, 08Eh, 0A3h, 047h, 06Fh, 0BEh, 0A2h, 019h, 060h, 0DCh, 0BEh, 005h, 03Eh, 0B8h, 0B4h, 084h, 058h, 002h, 078h, 066h, 0EDh, 07Bh, 0AFh, 03Dh, 05Dh, 088h, 079h, 026h, 0B3h, 0F4h, 085h, 04Dh, 003h, 054h, 047h, 0DFh, 098h, 0A8h, 0B8h, 027h, 01Bh, 0F2h, 05Ah, 013h, 0FFh, 0B1h, 01Fh, 0EBh, 064h, 054h, 054h, 058h, 045h, 0D1h, 0A5h, 0A8h, 0FAh, 03Dh, 0B6h, 0FCh, 05Eh, 013h, 093h, 0A3h, 0EEh, 011h, 056h, 0BEh, 097h, 05Bh, 099h, 075h, 0EFh, 0EBh, 0D3h, 0FEh, 002h, 0E9h, 0EDh, 0EEh, 055h, 091h, 085h, 091h, 0A8h, 0DAh, 058h, 0E4h, 061h
    db 'j', 0E6h, 'B', 'jpgjpres', 0
    db 2, 8, 15, 21, 30, 36, 44, 51, 57, 65, 71, 77, 86, 93, 98, 107, 113, 119, 127, 133, 142, 148, 154, 162, 169, 175, 182, 191, 197, 204, 211, 218, 224, 232, 239, 247, 252, 3, 10, 19
    db 'c ', 0E6h, 'a', 'iosa j', 0
    db 'pfwejkmheklabopeabjwitmjswspwvc', 0E4h, 'a', 'wdvhe ', 0
    db 2, 7, 14, 21, 28, 35, 44, 50, 58, 65, 72, 79, 86, 93, 98, 106, 113, 119, 126, 134, 142, 148, 155, 162, 170, 175, 184, 191, 197, 203, 211, 219, 226, 232, 238, 246, 254, 3, 11, 19, 24, 33, 39, 47, 54, 60, 68, 74, 82, 89, 95, 102, 109, 115, 124, 130, 137, 144, 150, 159, 166, 172, 179, 186, 194, 199, 206, 215, 220, 228, 234, 243, 249, 0, 7, 14, 20, 29, 34, 43, 49, 57, 64, 69, 78, 84, 90, 97, 105, 112, 119, 126, 132, 139, 147, 155, 161, 167, 176, 183, 190, 196, 204, 209, 217, 225, 231, 238, 245, 252, 4, 9, 18, 24, 31, 38, 46, 51, 58, 66, 73, 81, 87, 95, 100, 109, 115, 123, 130, 136, 144, 150, 156, 163, 172, 179, 186, 191, 199, 205, 212, 219, 227, 234, 241, 247, 0, 6, 12, 20, 27, 33, 40, 47, 56, 63, 69, 76, 84, 89, 98, 105, 110, 117, 124, 132, 139, 147, 153, 159, 167, 175, 182, 188, 195, 203, 208, 216, 224, 229, 236, 245, 252, 1, 9, 17, 23, 30, 38, 45, 50, 57, 65, 73, 79, 87, 93, 99, 107, 113, 120, 128, 135, 142, 150, 155, 163, 170, 176, 184, 192, 199, 206, 213, 220, 226, 232, 240
    db 092h, 09Dh, 0C3h, 07Eh, 0B2h, 033h, 0A4h, 0B9h, 050h, 062h, 021h, 0F5h, 04Ah, 09Ah, 076h, 095h, 06Ch, 011h, 0C7h, 06Eh, 09Dh, 0ADh, 04Bh, 08Eh, 0B4h, 098h, 0A3h, 0A1h, 053h, 01Eh, 0B9h, 0B4h, 0CCh, 0DDh, 0FCh, 06Fh, 04Fh, 0F4h, 0CBh, 05Dh, 06Ch, 029h, 0ABh, 0BFh, 0F9h, 0EBh, 0FAh, 04Ah, 0CCh, 06Eh, 012h, 02Dh, 011h, 0A1h, 0B6h, 0ACh, 01Ch, 00Dh, 067h, 0EFh, 070h, 03Bh, 021h, 098h, 0FDh, 03Ch, 05Eh, 084h, 0ABh, 0C7h, 0E5h, 0A0h, 06Fh, 079h, 088h, 0C5h, 034h, 084h, 051h, 0E6h, 042h, 0ABh, 0FBh, 0D1h, 087h, 057h, 0D4h, 09Fh, 01Dh, 0E2h, 090h, 040h, 020h, 060h, 0ACh, 0FEh, 0A4h, 0AFh, 031h, 042h, 077h, 0A5h, 0BAh, 08Ah, 078h, 01Eh, 013h, 072h, 015h, 081h, 0FAh, 007h, 0DBh, 07Ch, 052h, 015h, 068h, 0ACh, 021h, 0F1h, 0EBh, 07Ch, 045h, 03Fh, 09Bh, 034h, 0AFh, 0CFh, 082h, 090h, 073h, 0C1h
    db 'a koojbprllfbg h ', 0E6h, 'B', 'em', 0
    dw 65423, 52608, 32265, 55558, 5637, 39829, 50148, 25984, 53640, 15512, 28127, 41098, 24898, 23134, 63727, 23508, 21789, 65255, 12911, 7659, 59307, 37778, 23987, 61E4h, 60227, 21472, 43906, 10357, 12518, 5322, 37541, 65081
    dw 38002, 33945, 23046, 53530, 49531, 61E4h, 1240, 10096, 49385, 47728, 45508, 56374, 58279, 7153, 6376, 52568, 52404, 16589, 10219, 65062, 49565, 54604, 5491
    dw 11415, 49320, 29998, 61E6h, 38146, 1524, 31246, 30913, 632, 22218, 8942, 35328, 58180, 2174, 31769, 294, 44910, 24873, 45946, 50837
    dw 29740, 61E6h, 4643, 55149, 59115, 61703, 10388, 6922, 45490, 39659, 11641, 1579, 40943, 50309, 32802, 34418, 25017, 56221, 62613, 8932, 58223, 42382, 3267, 61972, 31672, 4868, 54857, 1306, 60811, 5287, 33294, 7073, 33792
    db 086h, 02Fh, 018h, 05Dh, 041h, 0A9h, 032h, 06Ah, 054h, 0B3h, 00Eh, 0E8h, 028h, 0F0h, 02Bh, 0ADh, 00Fh, 037h, 03Ah, 00Ah, 0D3h, 0A8h, 0F6h, 0F4h, 0CFh, 0C9h, 003h, 036h, 097h, 0E2h, 00Ch, 00Eh, 03Fh, 0E9h, 0A4h, 05Dh, 030h, 04Fh, 066h, 046h, 0D5h, 069h, 0DDh, 0EBh, 0FBh, 03Eh, 025h, 097h, 019h, 033h, 043h, 01Eh, 05Eh, 072h, 057h, 0E6h, 042h, 06Fh, 0C9h, 07Ch, 0A2h, 079h, 0FFh, 0C3h, 042h, 062h, 078h, 05Dh, 0CAh, 057h, 02Dh, 041h, 08Bh, 071h, 02Eh, 050h, 023h, 0BBh, 05Dh, 0A3h, 0C6h, 076h, 065h, 070h, 095h, 067h, 011h, 0B5h, 0EAh, 074h, 072h, 07Ah, 0EBh, 0D7h, 0D4h, 05Dh, 06Bh, 005h, 06Ch, 0B4h, 0CFh, 026h, 0E5h, 09Ah, 03Dh, 0F6h, 083h, 0CBh, 0B5h, 0BFh, 0B3h, 02Bh, 087h, 01Fh, 07Fh, 02Ch, 0BCh, 079h, 0B0h, 06Bh, 097h, 06Fh, 0A0h, 070h, 047h, 07Bh, 09Eh, 07Ah, 0D6h, 03Dh, 03Ah, 0FFh, 028h, 026h, 026h, 056h, 0D6h, 0A1h, 0D5h, 017h, 076h, 01Ah, 0AAh, 089h, 0B4h, 05Ch, 0CDh, 0EBh, 0A0h, 046h, 08Fh, 098h, 08Fh, 0EBh, 097h, 099h, 06Ch, 06Dh
    db 0, 8, 15, 21, 29, 35, 44, 50, 56, 64, 71, 77, 85, 92, 98, 105, 114, 120, 128, 135, 142, 147, 155, 161, 168, 175, 183, 189, 197, 203, 212, 219, 224, 233, 240, 247, 253, 3, 10, 17, 25, 33, 39, 46, 54, 60, 66, 74, 81, 87, 96, 103, 108, 115, 123, 131, 138, 145, 152, 157, 164, 172, 180, 186, 193, 199, 206, 213, 221, 229, 235, 241, 250, 0, 8, 14, 22, 27, 34, 42, 49, 57, 64, 71, 78, 83, 90, 97, 105, 111, 120, 126, 134, 141, 148, 153, 162, 168, 174, 183, 188, 195, 202
    db 0C7h, 0AEh, 0E7h, 0A0h, 0EDh, 0A0h, 062h, 0DBh, 037h, 088h, 056h, 04Ah, 0D0h, 088h, 055h, 05Eh, 08Fh, 006h, 073h, 08Ch, 03Ch, 066h, 06Dh, 0FBh, 0FFh, 092h, 005h, 099h, 05Bh, 0E2h, 03Bh, 08Eh, 0E8h, 0DCh, 0B4h, 045h, 0FDh, 07Ch, 0EEh, 0E0h, 031h, 0B1h, 00Ah, 023h, 0C6h, 0E4h, 0D7h, 017h, 0FAh, 093h, 003h, 06Dh, 0D9h, 05Bh, 020h, 0E4h, 061h, 027h, 06Eh, 0C7h, 09Ah, 004h, 0FDh, 041h, 011h
    dw 16088, 60523, 34612, 42E6h, 24436, 1730, 51333, 60084, 44846, 45353, 52300, 10296, 23182, 45698, 52263, 61213, 17758, 52517, 30326, 54246, 9939, 34641, 55856, 31925, 21632, 27916, 57024, 34832, 56299
    db 2, 9, 16, 23, 29, 35, 43, 50, 57, 64, 71, 77, 84, 92, 99, 106, 114, 120, 127, 135, 141, 147, 155, 163, 168, 175, 184, 190, 197, 204, 211, 218, 224, 232, 238, 246, 253, 5, 10, 17, 25, 32, 38, 47, 53, 60, 68, 74, 82, 88, 96, 102, 110, 115, 123, 129, 136, 145, 152, 157, 164, 173, 180, 187, 192, 199, 207, 214, 221, 227, 236, 242, 249, 1, 6, 14, 21, 27, 36, 41, 50, 55, 62, 69, 78, 85, 92, 97, 105, 112, 118, 125, 134, 141, 147, 153, 161, 169, 176, 183, 189, 196, 202, 209, 218, 223, 230, 239, 245, 252, 4, 9, 18, 23, 31, 38, 46, 52, 59, 67, 72, 81, 87, 95, 101, 109, 114, 123, 129, 136, 143, 149, 156, 164, 170, 179, 184, 192, 198, 206, 214, 219, 228, 235, 241, 248, 254, 7, 14, 21, 26, 33, 40, 47, 54, 63, 68, 75, 82, 89, 98, 103, 111, 119, 125, 132, 138, 146, 153, 161, 167, 174, 181, 187, 194, 202, 210, 216, 223, 229, 237, 244, 251, 3, 9, 15, 23, 30, 37, 44, 51, 57, 65, 73, 78, 87, 93, 101, 107, 114, 120, 127, 136, 142, 150, 156, 164, 171, 176, 183, 190, 197, 206, 211, 218, 226, 232, 239
    times 208 db 0
    db 044h, 025h, 067h, 0D8h, 064h, 077h, 057h, 080h, 00Ch, 0EBh, 0B2h, 091h, 098h, 01Ch, 00Eh, 095h, 00Ah, 0C8h, 005h, 066h, 0F6h, 0F9h, 0ADh, 04Ah, 027h, 06Bh, 090h, 05Ch, 055h, 02Ah, 062h, 092h, 07Eh, 026h, 09Fh, 082h, 081h, 0E7h, 0C9h, 0FEh, 09Dh, 0BAh, 0E9h, 011h, 08Eh, 014h, 0CCh, 01Ch, 093h, 0B3h, 0F0h, 09Eh, 084h, 02Fh, 0B9h, 0CCh, 0D2h, 0B8h, 098h, 040h, 06Eh, 070h, 082h, 06Ch, 0D9h, 08Eh, 0C6h, 064h, 063h, 05Eh, 0DFh, 090h, 072h, 037h, 041h, 045h, 070h, 00Bh, 016h, 086h, 013h, 035h, 0B8h, 082h, 088h, 0E7h, 080h, 039h, 0E6h, 061h, 016h, 07Dh, 0F6h, 015h, 0AAh, 012h, 090h, 07Ah, 027h, 0C4h, 07Eh, 0EAh, 024h, 02Ch, 080h, 065h, 06Ch, 0B5h, 091h, 006h, 0DEh, 06Bh, 0AFh, 09Dh, 020h, 0F5h, 0CDh, 08Fh, 099h, 0F4h, 005h, 051h, 0E3h, 0B2h, 038h, 05Bh, 0BFh, 031h, 064h, 035h, 087h, 09Bh, 0FBh, 006h, 04Dh, 04Eh, 06Bh, 0A7h, 0DEh, 06Ch, 013h, 07Eh, 01Bh, 078h, 0B6h, 08Dh, 04Ch, 060h, 077h, 0BBh, 08Ch, 017h, 0B8h, 082h, 00Bh, 0EDh, 0A1h, 0B0h, 0E4h, 0D6h, 087h, 060h, 09Bh, 0A2h, 090h, 09Dh, 049h, 059h, 056h, 0B0h, 00Bh, 0E9h, 051h, 073h, 0C7h, 078h, 0C8h, 0E7h, 03Dh, 06Fh, 032h, 0E1h, 018h, 0ACh, 099h, 0FFh, 09Dh, 09Bh, 08Ch, 077h, 0D2h
    db 'h kwkgk', 0E4h, 'a', 'cnplvtcaunvp', 0
    times 148 db 0
    db 2, 8, 15, 23, 30, 37, 42, 49, 56, 65, 70, 79, 84, 91, 99, 105, 114, 121, 126, 133, 141, 147, 154, 162, 168, 177, 182, 190, 196, 204, 212, 219, 224, 233, 239, 246, 253, 5, 10, 17, 25, 32, 38, 45, 54, 60, 67, 75, 82, 89, 96, 102, 109, 116, 124, 130, 137, 144, 151, 158, 164, 173, 179, 187, 192, 200, 208, 213, 221, 229, 234, 243, 249, 0, 8, 15
    db 2, 7, 16, 22, 29, 35, 42, 51, 57, 64, 71, 77, 85, 91, 100, 105, 113, 121, 128, 135, 141, 149, 154, 163, 169, 176, 182, 190, 196, 203, 211, 219, 225, 231, 240, 247, 253, 4, 12, 18, 25, 32, 38, 45, 54, 60, 66, 74, 80, 89, 96, 101, 109, 116, 122, 131, 136, 144, 152, 159, 166, 173, 179, 185, 192, 201, 207, 215, 220, 229, 235, 241, 249, 255, 8, 15, 21, 29, 34, 43, 48, 56, 62, 70, 78, 85, 90, 99, 104, 112, 118, 127, 133, 140, 146, 154, 162, 167, 176, 183, 190, 196, 204, 209, 218, 224, 232, 237, 244, 253, 4, 11, 16, 23, 31, 39, 44, 53, 58, 67, 74, 80, 88, 93, 100, 109
    dw 20769, 33214, 21490, 619, 42921, 5182, 62526, 51098, 5087, 34795, 10065, 28308, 5883, 10503, 57077, 15600, 23351, 63462, 49477, 38262, 61E6h, 32901, 14528, 64826, 355, 37620, 24090, 29073, 33261
    db 0CDh, 056h, 069h, 082h, 016h, 0E6h, 042h, 0C8h, 0BCh, 071h, 007h, 073h, 03Dh, 070h, 0F0h, 0E9h, 0EFh, 03Eh, 0D4h, 0D1h, 021h, 026h, 0BAh, 037h, 044h, 00Bh, 02Ah, 0F6h, 079h, 048h, 0C1h, 05Fh, 0E1h, 02Fh, 092h, 0F1h, 094h, 063h, 00Dh, 0CAh, 038h, 0BAh, 010h, 0B8h, 082h, 044h, 091h, 069h, 0ABh, 05Bh, 0D2h, 06Ch, 04Dh, 0D6h, 046h, 025h, 0AFh, 08Bh, 0C1h, 02Eh, 07Ah, 08Ah, 0C3h, 0E1h, 0EAh, 0D1h, 052h, 0B5h, 0ADh, 02Fh, 04Ah, 0CDh, 0A7h, 01Ch, 010h, 0A3h, 024h, 0A4h, 016h, 02Ah, 047h, 0B9h, 020h, 0A7h, 0DEh
    db 2, 9, 16, 23, 28, 37, 42, 50, 58, 65, 70, 79, 84, 92, 100, 105, 112, 119, 126, 134, 140, 149, 155, 162, 168, 176, 182, 190, 197, 205, 210, 218, 226, 232, 238, 246, 253, 5, 11, 19, 26, 33, 40, 46, 53, 59, 66, 75, 82, 89, 96, 103, 109, 116, 124, 129, 138, 145, 152, 158, 166, 172, 180, 187, 193, 199, 208, 213, 221, 229, 234, 241, 250, 1, 7, 14, 20, 27, 36, 41, 49, 55, 64, 71, 77, 83, 90, 98, 104, 112, 119, 125, 134, 141, 147, 154
    times 159 db 0
    times 286 db 0
    db 1, 8, 16, 21, 30, 37, 43, 50, 58, 63, 72, 78, 86, 92, 98, 105, 113, 121, 128, 133, 142, 147, 156, 161, 168, 177, 182, 191, 197, 204, 212, 218, 224, 232, 240, 247, 253, 5, 11, 19, 26, 33, 40, 47, 52, 60, 66, 75, 80, 88, 95, 103, 108, 116, 124, 131, 138, 145, 152, 159, 166, 173, 180, 186, 194, 199, 206, 214, 221, 229, 234, 243, 248, 1, 6, 14, 22, 29, 35, 43, 48, 57, 64, 71, 78, 84, 92, 99, 106, 112, 118, 125, 134, 141, 147, 153, 161, 168, 175, 182, 189, 197, 202, 211, 216, 225, 231, 239, 244, 253, 4, 11, 16, 24, 31, 37, 46, 52, 59, 67, 74, 79, 86, 94, 101, 109, 115, 122, 128, 135, 144
    db 'vp', 0E6h, 'B', 'cnfdldovsn uptkd', 0
    times 273 db 0
    db 07Fh, 07Fh, 0E8h, 091h, 01Bh, 0ADh, 0CCh, 03Dh, 022h, 03Dh, 04Ah, 0EBh, 09Eh, 050h, 0C9h, 084h, 008h, 016h, 054h, 0CDh, 0B6h, 002h, 0FAh, 014h, 09Ch, 077h, 0EBh, 0D2h, 0A9h, 04Fh, 05Ah, 00Eh, 00Ah, 057h, 04Ah, 063h, 068h, 03Fh, 025h, 010h, 0A1h, 0BDh, 0B8h, 042h, 080h, 0BDh, 0E3h, 0D0h, 02Bh, 01Bh, 076h, 090h, 09Fh, 0C0h, 0FEh, 0B7h, 034h, 0B1h, 0EEh, 020h, 0D7h, 03Dh, 02Eh, 0B5h, 029h, 07Ch, 089h, 0B0h, 0BBh, 0DAh, 0AAh, 071h, 0EBh, 09Ch, 014h, 022h, 089h, 0B3h, 077h, 015h, 0FCh, 09Dh, 0F5h, 0C8h, 0CAh, 0E8h, 05Eh, 00Fh, 09Bh, 037h, 039h, 0B4h, 00Fh, 079h, 01Dh, 0F1h, 0A6h, 0EDh, 0F3h, 069h, 011h, 0E9h, 0DCh, 067h, 0E6h, 061h, 018h, 05Fh, 05Ch, 011h, 09Dh, 034h, 0D6h, 0FCh, 02Ah, 091h, 061h, 054h, 0E9h, 0FBh, 0F0h, 0F7h, 08Eh, 060h, 0E7h, 0EEh, 052h, 05Dh, 0EEh, 0C9h, 06Dh, 05Eh, 0C2h, 08Eh, 03Eh, 046h, 045h, 05Bh, 026h, 0E4h, 085h, 080h, 056h, 055h, 02Bh
    dw 37782, 17608, 27787, 64353, 16546, 61E6h, 16840, 20353, 19655, 52272, 38763, 38610, 32584, 33314, 1541, 21128, 2375, 17369, 37818, 17110, 1918, 47887, 53004
    times 203 db 0
    db 2, 9, 14, 22, 30, 36, 44, 50, 56, 64, 71, 77, 86, 92, 98, 106, 112, 121, 128, 134, 140, 147, 154, 161, 170, 176, 182, 190, 197, 205, 212, 219, 225, 231, 238, 247, 254, 4, 12, 18, 25, 31, 38, 47, 53, 60, 68, 74, 81, 89, 96, 101, 109, 116, 124, 130, 136, 143, 151, 157, 166, 171, 179, 185, 192, 199, 207, 214, 221, 229, 235, 243, 249, 255, 7, 15, 20, 29, 35, 41, 49, 57, 62, 71, 77, 83, 91, 98, 106, 112, 119, 126, 133, 140, 147, 153, 161, 167, 175, 182, 189, 196, 203, 209, 218, 223, 231, 239, 244, 252, 2, 10, 18, 24, 32, 38, 44, 51, 58, 67, 72, 81, 87, 93, 100, 108, 114, 121, 130, 135, 142, 149, 156, 163, 170, 177, 186, 192, 199, 207, 212, 221, 228, 234, 241, 247, 254, 5, 13, 19, 26, 34, 41
    db 0, 9, 15, 22, 29, 36, 42, 51, 57, 63, 71, 79, 84, 93, 99, 106, 112, 119, 126, 134, 141, 148, 154, 161, 168, 176, 184, 190, 198, 205, 212, 219, 224, 232, 239, 246, 252, 3, 11, 19, 26, 33, 39, 46, 53, 61, 67, 75, 80, 89, 96, 101, 109, 117, 124, 131, 136, 144, 152, 159, 165, 171, 178, 187, 193, 201, 207, 213, 220, 229, 236, 242, 248, 1, 6, 13, 22, 29, 35, 42, 50, 56, 63, 70, 78, 84, 90, 99, 104, 112, 119, 127, 132, 140, 146, 153, 162, 167, 176, 181, 190, 195, 202, 211, 217, 223, 230, 237, 244, 252, 4, 9, 18, 24, 31, 39, 46, 51, 58, 67, 73, 80, 86, 93, 101, 107, 114, 123, 128, 137, 144, 149, 158, 164, 170, 177, 185, 191, 198, 206, 213, 221, 228, 235, 240, 249, 0, 5, 12, 19, 26, 35, 42, 48, 56, 61, 68, 76, 83, 91, 98, 103, 111, 118, 124, 132, 138, 146, 154, 161, 167, 175, 181, 187, 195, 202, 209, 215, 223, 230, 237, 245, 250, 2, 8, 17, 24, 31, 36, 44, 52, 59, 65, 73, 79, 86, 93, 101, 107, 114, 122, 127, 135, 142, 148, 157, 163, 170, 177, 185, 191, 199, 204, 212, 219, 225
    db 0B7h, 000h, 044h, 0ACh, 087h, 037h, 076h, 0CAh, 06Ch, 0D2h, 054h, 083h, 0DDh, 042h, 09Fh, 0D3h, 00Ah, 04Dh, 04Ch, 0A9h, 093h, 04Ah, 02Eh, 06Dh, 06Fh, 075h, 045h, 0E9h, 058h, 0D7h, 07Dh, 0EBh, 0C6h, 072h, 0C4h, 0E6h, 0A8h, 0E3h, 038h, 0F7h, 0B6h, 0D5h, 030h, 0ACh, 058h, 0A4h, 00Ah, 049h, 008h, 0A1h, 062h, 071h, 01Eh, 0DEh, 023h, 04Eh, 013h, 0B1h, 006h, 001h, 0C1h, 0E9h, 046h, 039h, 07Ch, 0B7h, 084h, 056h, 029h, 0F1h, 094h, 020h, 0B4h, 04Fh, 06Ch, 00Eh, 00Ah, 018h, 0E6h, 042h, 051h, 0FEh, 03Eh, 0ADh, 078h, 015h, 0F3h, 019h, 02Eh, 040h, 06Eh, 07Ch, 0BFh, 00Dh, 0CCh, 0DCh, 087h, 03Eh, 055h, 026h, 03Ch, 0B1h, 00Dh, 0D4h, 0B3h, 0A9h, 03Dh, 02Ah, 0B2h, 064h, 0DDh, 073h, 040h, 090h, 03Bh, 021h, 05Eh, 033h, 035h, 0DAh, 0F3h, 010h, 0CAh, 0B0h, 025h, 0F2h, 05Ah, 0BEh, 026h, 020h, 0DAh, 089h, 04Ah, 0E1h
    dw 28743, 51979, 18345, 5264, 60241, 6910, 59330, 46902, 61E4h, 43268, 9507, 42779, 19634, 49953, 249, 7061, 29991, 32713, 9687, 1156, 56306, 48638, 24407, 49857, 5624, 11603, 1696, 45043, 51471, 56690, 11153, 29385, 7052, 47064, 13884, 60705, 14494
    times 154 db 0
    db 0, 7, 15, 22, 28, 37, 42, 49, 58, 65, 71, 79, 85, 93, 100, 107, 112, 121, 128, 133, 142, 148, 154, 161, 170, 175, 184, 189, 198, 204, 211, 217, 226, 231, 240, 247, 252, 4, 12, 19, 24, 32, 38, 46, 53, 61, 68, 74, 81, 88, 95, 102, 110, 117, 122, 129, 136, 145, 150, 157, 166, 171, 178, 186, 193, 200, 208, 213
    db 2, 9, 14, 22, 28, 35, 43, 51, 57, 64, 71, 78, 86, 91, 99, 106, 112, 119, 127, 133, 142, 148, 155, 163, 170, 177, 183, 189, 197, 205, 210, 217, 225, 232, 239, 247, 253, 3, 12, 19, 26, 32, 38, 45, 53, 61, 66, 75, 81, 89, 95, 101, 109, 117, 124, 129, 136, 143, 150, 158, 164, 172, 178, 185, 194, 200, 207, 213, 222, 229, 236, 242, 248, 1, 8, 13, 20, 27, 35, 41, 50, 57, 63, 69, 77, 83, 92, 98, 106, 112, 120, 125, 133, 140, 148, 155, 160, 169, 176, 183, 188, 196, 204, 210, 216, 224, 232, 238, 246, 251, 4, 10, 17, 24, 30, 39, 46, 52, 60, 65, 74, 79, 88, 95, 100, 107, 115, 121, 130, 136, 143, 151, 156, 164, 170, 177, 184, 191, 200, 205, 212, 219, 227, 234, 241, 247, 255, 5, 14, 19, 27, 33, 42, 49, 56, 63, 68, 75, 84, 91, 98, 104, 112, 117, 125, 131, 138, 146, 152, 160, 168, 175, 181, 188, 196, 201, 210, 216, 222, 230, 238, 243, 251, 3, 9, 16, 24, 30, 38, 44, 52, 57, 66, 71, 80, 86
    db 1, 8, 15, 22, 28, 36, 42, 50, 58, 63, 72, 77, 85, 92, 99, 106, 113, 121, 126, 134, 142, 148, 155, 163, 168, 177, 183, 190, 196, 204, 211, 217, 224, 233, 238, 247, 254, 3, 10, 17, 25, 33, 40, 47, 54, 61, 68, 74, 81, 89, 94, 102
    db 022h, 0B9h, 078h, 0E7h, 01Bh, 0C6h, 0D0h, 04Eh, 014h, 013h, 0B8h, 069h, 0E2h, 062h, 0E7h, 00Ch, 041h, 050h, 09Ch, 0F2h, 027h, 070h, 0EFh, 00Eh, 026h, 0A0h, 096h, 050h, 0AEh, 0D0h, 0B0h, 01Ah, 0CEh, 0ADh, 0E5h, 074h, 0C6h, 081h, 00Ch, 0F2h, 032h, 0CDh, 029h, 03Bh, 0C8h, 00Ah, 052h, 056h, 013h, 00Fh, 0E4h, 061h, 02Ch, 0EBh, 057h, 0C3h, 0E9h, 024h, 0A6h, 060h, 0BEh, 061h, 091h, 0B5h, 0F2h, 0F6h, 062h, 093h, 0E2h, 0F1h, 05Ah, 03Bh, 0B5h, 0E2h, 0EAh, 002h, 0DBh, 065h, 0CDh, 012h, 08Eh, 001h, 04Dh, 057h, 0D0h, 080h, 004h, 000h, 00Bh, 0E9h, 051h, 03Bh, 0BAh, 0C3h, 0F4h, 00Fh, 030h, 091h, 0AFh, 092h, 0F5h
    db 03Eh, 01Ah, 00Bh, 069h, 0E8h, 0F9h, 065h, 0B7h, 06Eh, 0C4h, 09Dh, 02Bh, 020h, 0C9h, 01Ch, 0F4h, 0F7h, 0E6h, 043h, 023h, 0B6h, 033h, 0ADh, 025h, 02Ch, 0EFh, 0CAh, 07Dh, 07Eh, 022h, 0D6h, 071h, 0E3h, 041h, 0AEh, 043h, 04Bh, 0F4h, 059h, 012h, 070h, 004h, 0C6h, 094h, 0ECh, 0F8h, 08Dh, 02Ch, 094h, 062h, 016h, 079h, 0E4h, 061h, 0C7h, 00Ch, 0D4h, 090h, 0F2h, 05Ch, 0F5h, 03Fh
    db 2, 9, 16, 23, 28, 35, 44, 51, 57, 63, 70, 78, 86, 91, 100, 107, 113, 119, 128, 135, 141, 148, 154, 163, 168, 176, 184, 190, 196, 203, 210, 219, 226, 231, 238, 247, 253
    db 'pmprgclbr drvvwvlwoogndtpvj', 0E6h, 'a', 'd', 0
    times 227 db 0
    db 1, 8, 15, 23, 30, 37, 42, 50, 56, 65, 72, 79, 85, 91, 100, 107, 112, 119, 128, 134, 141, 147, 154, 161, 169, 175, 183, 191, 198, 203, 210, 217, 225, 231, 239, 245, 253, 3, 10, 19, 25, 31, 39, 47, 54, 59, 66, 75, 81, 87, 94, 102, 109, 115, 124, 130, 137, 144, 152, 157, 165, 173, 178, 187, 193, 201, 206, 213, 222, 228, 234, 242, 248, 1, 6, 15, 20, 29, 34, 43, 49, 56, 64, 70, 78, 83, 90, 97, 105, 112, 118, 127, 133, 140, 146, 153, 161, 169, 176, 181, 190, 196, 203, 210, 218, 224, 230, 237, 246, 253, 3, 10, 17, 23, 32, 38, 44, 51, 58, 67, 72, 81, 86, 95, 101, 108, 116, 121, 130, 136, 144, 151, 157, 164, 170, 177, 186, 193, 199, 206, 213, 219, 226, 234, 242, 249, 255, 6, 12, 20, 28, 33, 42, 48, 54, 63, 70, 76, 82, 89, 96, 103, 112, 119, 124, 132, 138, 147, 154, 161, 166, 174, 182, 189, 196, 201, 208, 216, 224, 230, 237, 245, 250, 3, 9, 16, 24, 31, 37, 43, 51, 57, 64, 73, 78, 87, 93, 99, 107, 114, 121, 128, 134, 142, 148, 155, 163, 170, 177, 185, 191, 197, 205, 212, 218, 225, 232, 240, 246, 253, 6, 13, 18, 26, 34, 41, 46, 55, 61, 67, 75, 81, 89, 97
    db 1, 8, 16, 23, 30, 37, 44, 49, 58, 64, 72, 79, 86, 93, 98, 105, 112, 120, 127, 135, 141, 147, 154, 162, 169, 177, 183, 190, 196, 205, 212, 219, 224, 231, 238, 245, 252, 3, 10, 19, 25, 33, 38, 47, 54, 60, 67, 74, 80, 89, 95, 102, 110, 116, 122, 130, 138, 144, 151, 158, 166, 172, 180, 187, 192, 199, 208, 214, 220, 228, 234, 241, 249, 0, 6, 13, 20, 28, 34, 42, 48, 56, 63, 71, 77, 83, 91, 98, 104, 112, 119, 126, 134, 140, 147, 153, 161, 167, 174, 183, 189, 197, 203, 210, 218, 224, 230, 237, 244, 252, 4, 9, 16, 25, 30, 38, 46, 51, 60, 67, 74, 79, 88, 95, 100, 109, 115, 123, 129, 136, 144, 149, 157, 165, 171, 178, 184, 193, 200, 205, 213, 221, 227, 235, 241, 249, 0, 7, 12, 21, 27, 33, 42, 49, 56, 61, 69, 75, 82, 90, 98, 104, 110, 118, 126, 133, 138, 147, 152, 160, 168, 175, 182, 189, 194, 203, 210, 217, 222, 231, 236, 245, 250, 3, 10, 15, 23, 31, 36, 44, 50, 57, 64, 73, 78, 85, 92, 100, 107, 113, 121, 128, 134, 143, 150, 155, 164, 170, 176, 185, 191, 197, 204, 213, 219, 225, 232, 240, 247, 254, 5, 12, 19, 26, 34, 41, 47, 53, 62, 69
    times 285 db 0
    db 0EBh, 054h, 001h, 0BDh, 030h, 0D5h, 0A1h, 045h, 008h, 0CEh, 0BEh, 03Eh, 021h, 08Ch, 01Bh, 089h, 001h, 03Eh, 046h, 040h, 02Ch, 0C8h, 012h, 021h, 033h, 07Ch, 0CCh, 04Ch, 0A4h, 0E3h, 019h, 075h, 031h, 02Ah, 0C4h, 0A3h, 004h, 0DEh, 0FFh, 010h, 0E6h, 088h, 0F1h, 053h, 05Bh, 0F0h, 0CFh, 06Fh, 076h, 0B1h, 0E6h, 042h, 0F5h, 074h, 019h, 045h, 02Dh, 04Fh, 067h, 0F9h, 05Bh, 067h, 013h, 0FBh, 005h, 060h, 04Fh, 021h, 027h, 0D7h, 0BEh, 0F7h, 08Fh, 0ACh, 078h, 006h, 001h, 0AFh, 0D9h, 071h, 099h, 00Fh, 071h, 009h, 075h, 0EEh, 0DCh, 03Eh, 012h, 0FDh, 04Fh, 081h, 097h, 05Ch, 071h, 067h, 0DDh, 0D8h, 0C1h, 0F7h, 098h, 008h
    dw 53428, 24336, 5182, 42E6h, 12645, 49772, 65453, 11891, 32165, 13249, 59320, 60443, 54668, 7787
    db 'mbdremmcet mmtowfubbsnsvgjnjpu', 0E4h, 'a', 'dogaj', 0
    db 'wh', 0E6h, 'a', 'njcbumf', 0
    times 287 db 0
    db 2, 7, 15, 22, 28, 36, 44, 49, 57, 63, 71, 78, 85, 92, 99, 106, 114, 119, 126, 135, 140, 149, 154, 163, 169, 175, 183, 189, 197, 204, 210, 218, 226, 233, 239, 245, 254, 3, 11, 19, 25, 33, 39, 46, 52, 59, 67
    times 291 db 0
    dw 4109, 22711, 46418, 1502, 23230, 15193, 4825, 24622, 54607, 11937, 42E6h, 43665, 8541
    db 0D0h, 034h, 062h, 0B7h, 05Ah, 01Bh, 0CEh, 076h, 0B1h, 07Eh, 0B0h, 0F0h, 0D2h, 0E5h, 055h, 053h, 004h, 0F8h, 067h, 0E6h, 042h, 0F0h, 095h, 082h, 0F1h, 074h, 0FAh, 0D7h, 0A5h, 036h, 09Ch, 0CEh, 0A1h, 0DCh, 046h, 07Dh, 06Ch, 00Fh, 0EEh, 0ABh, 07Dh, 04Bh, 09Ah, 0A7h, 088h, 0A5h, 076h, 08Fh, 009h, 0ABh, 06Ah, 062h, 023h, 09Bh, 0DDh, 058h, 09Ch, 02Fh, 0AAh, 0D1h, 099h, 00Fh, 08Eh, 0F8h, 001h, 0ECh, 02Eh, 066h, 0CBh, 03Bh, 043h, 0E5h, 063h, 01Bh, 0E2h, 01Bh
    times 139 db 0
    times 127 db 0
    db 059h, 0FFh, 0E7h, 000h, 0C4h, 043h, 0A6h, 0D0h, 061h, 02Eh, 069h, 0F7h, 018h, 08Eh, 035h, 0D5h, 02Ch, 0A2h, 00Ch, 08Ah, 0BAh, 042h, 007h, 080h, 0E3h, 0D8h, 04Bh, 062h, 089h, 0DFh, 052h, 05Eh, 067h, 0F4h, 038h, 0A4h, 0B0h, 015h, 051h, 06Ch, 0B3h, 0C9h, 07Ah, 0FCh, 03Bh, 002h, 019h, 01Eh, 0A8h, 04Dh, 0A0h, 0E9h, 0F5h, 079h, 0ABh, 094h, 00Dh, 038h, 032h, 067h, 00Eh, 026h, 0ACh, 020h, 0EEh, 0EEh, 037h, 0AFh, 01Eh, 076h, 0EBh, 09Bh, 0B0h, 012h, 0F5h, 056h, 054h, 06Fh, 08Ch, 02Ch, 0FBh, 06Dh, 069h, 0F7h, 09Dh, 0B9h, 0A0h, 0BBh, 04Eh, 0DBh, 0AFh, 063h, 0EBh, 03Ch, 00Eh, 0F3h, 07Ch, 023h, 032h, 0E2h, 0ECh, 048h, 0F3h, 0B4h, 043h, 05Ah, 07Ch, 018h, 050h, 049h, 022h, 09Ch, 0CCh, 045h, 092h, 046h, 0BDh, 011h, 09Bh, 082h, 04Fh, 001h, 021h, 063h, 0E2h, 0FAh, 046h, 074h, 0E4h, 061h, 0F9h, 03Ah, 011h, 07Eh, 033h, 0BEh, 0F3h, 037h, 052h, 03Eh, 0A1h, 0A5h, 049h, 027h, 06Dh, 081h, 02Bh, 0EBh, 047h, 0DCh, 05Ch, 0DFh, 033h, 0FCh, 0E2h, 04Ah, 007h, 0C0h, 0D7h, 06Bh, 023h, 04Dh, 067h, 030h, 029h, 06Ah, 02Dh
    dw 8996, 44492, 58683, 31266, 22656, 28383, 34910, 4369, 1246, 48722, 30866, 19109, 42E6h, 11650, 12375, 6269
    db 00Fh, 0ECh, 010h, 0E5h, 0E0h, 068h, 097h, 08Ch, 0F5h, 0E4h, 061h, 0E9h, 0BBh, 0ACh, 0DFh, 099h, 090h, 06Ah, 0EEh, 0AEh, 0E9h, 010h, 0D7h, 0FAh, 0ECh, 0CDh
    db 020h, 0E0h, 0ECh, 047h, 033h, 0B7h, 09Dh, 0C2h, 071h, 0ADh, 02Bh, 06Ch, 005h, 094h, 00Dh, 021h, 0CBh, 0BFh, 0E6h, 061h, 00Fh, 018h, 002h, 02Ah, 0F4h, 04Eh, 01Eh, 004h, 0E5h, 0FFh, 06Dh, 032h, 08Bh, 035h, 0E9h, 013h, 035h, 098h, 087h, 0B1h, 0FBh, 096h, 0C4h, 0E5h, 008h, 012h, 0E2h, 0DBh, 056h, 0E6h
    times 59 db 0
    times 160 db 0
    dw 45618, 42E6h, 17878, 38519, 12285, 36199, 36689, 22960
    db 1, 8, 16, 22, 29, 37, 42, 50, 57, 63, 70, 78, 84, 91, 99, 105, 112, 120, 128, 133, 140, 147, 154, 161, 169, 177, 183, 191, 198, 203, 210, 219, 226, 232, 239, 245, 253, 4, 10, 19, 24, 33, 39, 45, 54, 60, 67, 74, 81, 87, 94, 102, 109, 115, 122, 131, 138, 145, 151, 158
    db 'ekhmokjlokonbdpvcadk', 0E6h, 'a', 'tnbbuhvblpkkebaj ', 0
    dw 56743, 50754, 61E6h, 7412, 24038, 56608, 13676, 12716, 29392, 33432, 64331, 24311, 25960, 26950, 53373, 36927, 33042, 36236, 33145, 60773, 55690, 44293, 56020, 23050, 16087, 22933, 41593, 23751, 36959, 64043, 19989, 63819, 59559, 12891, 2766, 58763, 13175
    db 'eduvdwpwasnilmnatgbnvsbw', 0E4h, 'a', 'nroghvo wv', 0
    dw 61E4h, 60841, 45352, 7508, 29125, 13053, 17851, 50868, 23860
    dw 63609, 30669, 42136, 2217, 61E4h, 33012, 9446, 47897, 62787, 30344, 51923, 19373, 40870, 11291, 10806, 50293, 11411, 56946, 41719, 7698, 11158, 50574, 38548, 4797, 34690, 29591, 10353, 17476, 19166, 20211, 60757
    db '', 0E4h, 'a', 'elibrauj', 0
    dw 61E4h, 42583, 54126, 55635, 58842, 46441, 22542, 22300, 65332
    db 'gcvdfomup kbmjpkttwpbjw', 0E6h, 'B', 'albdvbjj', 0
    db 0, 9, 15, 23, 29, 37, 44, 49, 58, 65, 72, 78, 84, 92, 100, 105, 114, 120, 126, 135, 140, 147, 156, 162, 168, 177, 183, 191, 196, 204, 212, 219, 225, 231, 238, 246, 253, 5, 10, 19, 25, 33, 40, 46, 52, 61, 66, 74, 80, 89, 94, 103, 108, 115, 122, 130, 137, 145, 150, 157, 164, 173, 180, 187, 194, 201, 207, 213, 222, 229, 235, 242, 250, 255, 8, 13, 20, 29, 35, 43, 48, 57, 62, 69, 77, 84, 92, 99, 106, 112, 118, 125, 132, 141, 147, 153, 161, 169, 174, 181, 188, 195, 204, 209
    db 1, 9, 15, 21, 30, 35, 42, 51, 58, 65, 72, 77, 84, 91, 98, 105, 114, 120, 126, 135, 141, 149, 156, 163, 170, 175, 184, 189, 196, 203, 212, 218, 225, 232, 239, 246, 252, 3, 11, 17, 24, 33, 38, 46, 54, 59, 68, 74, 81, 89, 95, 102, 108, 117, 122, 129, 138, 143, 151, 159, 164, 172, 180, 187, 194, 199, 207, 213, 221, 227, 235, 242, 250, 1, 8, 13, 21, 29, 34, 41, 50, 55, 62, 70, 76, 85, 91, 97, 105, 113, 118, 126, 132, 140, 148, 154, 161, 167, 176, 182, 190, 195, 203, 211, 216, 224, 231, 237, 246, 252, 4, 9, 16, 24, 31, 38, 45, 53, 60, 66, 72, 80, 86, 95, 100, 107, 114, 122, 130, 135, 142, 149, 156, 165, 172, 179, 184, 191, 200
    db 2, 9, 14, 23, 28, 36, 44, 50, 56, 64, 71, 78, 86, 93, 100, 107, 113, 121, 126, 135, 140, 148, 156, 161, 169, 175, 184, 191, 197, 205, 210, 219, 225, 232, 239, 245, 253, 3, 11, 18, 25, 33, 39, 45, 53, 61, 66, 73, 82, 88, 96, 102, 110, 116, 123, 129, 137, 145, 152, 158, 164, 173, 178, 187, 192, 199, 206, 214, 220, 229, 235, 243, 249, 1, 8, 15, 22, 29, 35, 43, 49, 56, 63, 69, 76, 84, 92, 97, 106, 113, 120, 125, 133, 140, 147, 155, 160, 167, 175, 182, 189, 197, 204, 209, 216, 223, 231, 238, 245, 251, 3, 9, 17, 23, 31, 38, 44, 53, 60, 66, 72, 80, 86, 93, 100, 109, 116, 123, 128, 136, 143, 151, 157, 164, 171, 177, 184, 192, 199, 207, 213, 220, 226, 234, 241, 249, 255, 7, 13, 21, 26, 33, 40, 48, 54, 62, 68, 76, 84, 91, 97, 103, 112, 117, 124, 131, 139, 147, 154, 160, 168, 175, 180, 187, 194, 201, 208, 215, 222, 229, 236, 243, 252, 2, 9, 16, 24, 30, 36, 45, 52, 57, 66, 73, 80, 87, 94, 99, 106, 113
    db 'k pltwishsfat', 0E6h, 'a', 'ejhoktebp', 0
    db 0, 8, 15, 23, 30, 37, 44, 49, 58, 65, 71, 77, 86, 92, 99, 107, 112, 119, 128, 133, 140, 148, 154, 161, 169, 176, 184, 189, 198, 205, 211, 217, 225, 232, 238, 247, 252, 5, 10, 18, 26, 31, 39, 47, 52, 61, 68, 73, 82, 87, 94, 101, 108, 117, 122, 131, 137, 144, 152, 159, 164, 173, 180, 185, 192, 199, 207, 213, 222, 229, 235, 243, 249, 1, 6, 14, 21, 28, 34, 41, 49, 55, 62, 69, 76, 85, 91, 98, 105, 113, 118, 126, 134, 141, 147, 153, 160, 169, 176, 183, 189, 195, 202, 209, 217, 224, 232, 237, 246, 251, 3, 11, 18, 24, 30, 39, 44, 51, 60, 67, 74, 81, 86, 95, 102, 107, 115, 122, 129, 136, 143, 151, 157, 165, 172, 178, 185, 193, 200, 207, 214, 221, 228, 234, 240, 248, 254, 6, 12, 19, 27, 34, 40, 47, 56, 61, 68, 77, 82, 91, 98, 104, 111, 117, 126, 132, 139, 147, 152, 159, 167, 174, 182, 188, 196, 203, 210, 216, 224, 231, 237, 243, 250, 1, 10, 15, 23, 29, 37, 44, 51, 59, 66, 72, 79, 86, 92, 99, 106, 113, 122, 129, 136, 141, 150
    times 109 db 0
    times 38 db 0
    times 23 db 0
    times 107 db 0
    db 0EBh, 08Ch, 011h, 06Fh, 07Ch, 02Fh, 07Dh, 0D7h, 091h, 0C1h, 069h, 029h, 063h, 087h, 09Fh, 014h, 0C2h, 069h, 0FCh, 0E6h, 061h, 0C4h, 03Eh, 009h, 0DEh
    db ' ', 0E6h, 'B', 'klirhorg', 0
    db '', 0E6h, 'a', 'eivkeioiuaufjisdevogbvchg', 0
    db 'usbdhojmgkvrcww', 0E6h, 'B', 'ikm', 0
    dw 61615, 12807, 42693, 61239, 56967, 8127, 7400, 302, 20430, 47417, 56143, 32375, 63019, 64091, 36430, 15088, 25828, 51611, 2491, 47552, 50240, 61E4h, 58878, 21427, 44490, 9779, 33924, 666, 39668, 50036, 50165, 54847
    db 0F3h, 00Bh, 0D7h, 0B9h, 099h, 08Eh, 0EEh, 07Ah, 061h, 055h, 0B2h, 0BBh, 043h, 0ABh, 0E3h, 006h, 061h, 0DBh, 0E8h, 0C8h, 01Dh, 068h, 04Ah, 0B3h, 0BAh, 002h, 084h, 072h, 0B8h, 039h, 094h, 024h, 021h, 000h, 0E4h, 061h, 01Fh, 052h, 09Ch, 0C3h, 08Fh, 03Bh, 031h, 0AFh, 010h, 057h, 01Bh, 00Dh, 09Dh, 04Ah, 05Eh, 0E9h, 08Bh, 034h, 008h, 040h, 0F2h, 0EDh, 0B3h, 063h, 058h, 0B7h, 0FEh, 03Ah, 0CFh, 0D1h, 0B3h, 034h, 083h, 05Ch, 0C6h, 033h, 0DEh, 05Dh, 0A3h, 04Ch, 067h, 0A9h, 0FCh, 025h, 021h, 0FCh, 0F9h, 0B1h, 072h, 01Bh, 0F0h, 0C7h, 0D5h, 043h, 098h, 001h, 092h, 079h, 021h, 010h, 02Ah, 0B4h, 0D6h, 06Fh, 015h, 05Dh, 058h, 0AFh, 0E6h, 06Eh, 035h, 02Fh, 076h, 0E7h, 075h, 067h, 00Fh, 0B6h, 00Ch, 00Dh, 032h, 0BBh, 02Fh, 06Fh, 094h, 0F6h, 0EAh, 099h, 0B0h, 0D4h, 0FDh, 0CBh, 009h, 02Dh, 0E5h, 01Dh, 052h, 031h, 07Fh, 0FAh, 077h, 041h, 055h, 03Ch, 008h, 079h, 01Eh, 07Bh, 03Eh, 0EEh
    db 1, 9, 15, 22, 28, 36, 44, 50, 58, 63, 71, 77, 84, 92, 100, 105, 113, 119, 127, 134, 142, 148, 156, 162, 170, 177, 184, 191, 198, 203, 211, 217, 224, 232, 238, 247, 254, 4, 10, 17, 25, 32, 39, 45, 53, 59, 67, 73, 80, 89, 94, 102, 108, 115, 122, 130, 136, 145, 151, 159, 166, 173, 180, 186, 192, 200, 206, 215, 220, 227, 235, 243, 249, 0, 6, 15, 21, 28, 36, 41, 48, 57, 64, 69, 77, 84, 90, 99, 105, 111, 120, 127, 132, 140, 147, 155, 160, 169, 176, 182, 188, 195, 204, 211, 216, 224, 231, 239, 246, 251, 4, 9, 18, 24, 32, 37, 45, 53, 60, 65, 73, 79, 88, 94, 100, 108, 115, 123, 129, 135, 142, 151, 158, 163, 170, 179, 185, 193, 199, 205, 213, 221, 228, 234, 240, 247, 255, 7, 14, 19, 28, 35, 40, 49, 55, 61, 69, 77, 82, 91, 98, 104, 112, 119, 126, 132, 139, 146, 153, 159, 167, 174, 182, 187, 194, 203, 210, 215, 223, 231, 237, 245, 251, 2, 10, 16, 24, 31, 36, 45, 51, 59, 64, 72, 80, 86, 92, 100, 106, 113, 122, 129, 136, 142, 148, 155, 162, 170, 178, 185, 191, 199, 206, 213, 219, 227, 232, 241, 247, 254, 5, 11, 19, 26, 34, 40, 46, 53, 62, 69, 74, 83, 90, 96, 103, 111, 117
    times 63 db 0
    db 'va hdn', 0E4h, 'a', 'ahotlme pkutgmnshev s', 0
    dw 35225, 897, 61E4h, 3483, 49274, 49335, 51137, 62087
    times 135 db 0
    db 0, 9, 16, 21, 28, 37, 42, 50, 57, 65, 70, 79, 85, 93, 98, 105, 112, 121, 127, 135, 140, 149, 156, 162, 169, 176, 184, 190, 198, 205, 210, 219, 225, 233, 240, 245, 254, 4, 10, 18, 25, 33, 39, 47, 53, 61, 66, 74, 80, 88, 94, 103, 110, 117, 123, 131, 138, 144, 152, 158, 165, 173, 180, 187, 194, 201, 208, 214, 220, 227, 235, 242, 249, 1, 6, 13, 21, 29, 34, 43, 50, 57, 64, 71, 78, 85, 91, 99, 105, 111, 118, 125, 134, 140
    dw 39828, 31866, 37865, 54335, 46367, 17918, 26309, 14990, 53284, 28060, 48307, 11851, 50981, 42E6h, 54854, 40463, 34999, 5010, 20578, 44586, 43771, 29879, 45034, 46292, 55640
    dw 26843, 31695, 8085, 5940, 9027, 28003, 26554, 53268, 53748, 50288, 42298, 7505, 22718, 38846, 50365, 48131, 42363, 29221, 44629, 61273, 39567, 25500, 61E4h
    times 115 db 0
    dw 9815, 47729, 28541, 908, 46019, 43075, 1872, 36517, 54981, 37745, 21100, 13144, 54997, 54821, 37088, 60052, 36846, 41282, 36677, 46352, 56329, 28459, 49232, 14032, 59917, 35672, 47714, 56623, 3375, 55492, 29657, 43077, 50870, 5822, 42E6h, 17569, 12387, 2955, 59195
    dw 61E6h, 27140, 10509, 57510, 24363, 49001, 56955
    dw 52410, 8720, 46690, 8571, 20328, 59202, 39175, 11945, 2455, 32807, 4433, 5065, 2216, 26183, 12035, 22496, 6707, 45712, 2203, 42E6h, 41767, 55669, 11926, 135, 9099, 5562, 62886, 53916, 32370, 51575
    db 0B1h, 00Eh, 02Ch, 0F2h, 0ECh, 042h, 0C8h, 0BAh, 04Eh, 0EDh, 026h, 028h, 09Ch, 0E8h, 085h, 0A0h, 0C4h, 016h, 03Bh, 0ABh, 09Dh, 018h, 093h, 0E4h, 020h, 0BBh, 084h, 02Eh, 0EAh, 087h, 029h, 059h, 0C1h, 0E9h, 09Ah, 099h, 03Eh, 0E0h, 0E6h, 042h, 04Eh, 014h, 055h, 012h, 001h, 02Ch, 089h, 046h, 004h, 01Ah, 084h, 0BEh, 0B5h, 0C3h, 016h, 080h, 052h, 09Eh, 09Bh, 0F8h, 0DBh, 041h, 09Ch, 08Eh, 0D9h, 0A5h, 0C1h, 057h, 0E2h, 069h, 092h, 0F1h, 05Ah, 0CCh, 020h, 0C6h, 0F0h, 039h, 0E8h, 029h, 0BCh, 0D2h, 0B2h, 02Bh, 08Eh
    db 'whcw', 0E6h, 'B', 'jhpsbcnh dwag', 0
    db 0D0h, 012h, 0BFh, 0F3h, 031h, 086h, 0F7h, 0C3h, 0C9h, 036h, 053h, 0F2h, 065h, 0EDh, 040h, 0E6h, 042h, 074h, 0B1h, 078h, 01Ch, 0F2h
    times 53 db 0
    times 232 db 0
    db 'trvghbcjsgdr', 0E4h, 'a', 'cwlldumbpckeee pf', 0
    db 'w cwawi', 0E4h, 'a', 'nnuwrmkppoaa', 0
    db 1, 8, 16, 23, 30, 36, 42, 51, 57, 63, 71, 77, 85, 93, 99, 107, 114, 120, 127, 133, 140, 147, 155, 161, 169, 176, 182, 191, 196, 204, 211, 217, 225, 231, 239, 247, 252, 5, 11, 17, 24, 31, 39, 45, 52, 60, 66, 73, 80, 88, 96, 102, 110, 117, 124, 129, 136, 143, 151, 158, 166, 172, 179, 185, 193, 201, 208, 215, 221, 229, 236, 242, 250, 1, 6, 13, 20, 27, 35, 42, 50, 56, 64, 71, 76, 85, 90, 98, 106, 113, 118, 126, 132, 140, 148, 153, 160, 168, 174, 182, 189
    db 069h, 035h, 099h, 091h, 0DDh, 06Bh, 0FAh, 0A7h, 0D0h, 0E2h, 03Ch, 028h, 0E5h, 088h, 08Bh, 049h, 0E4h, 02Ch, 0C1h, 081h, 0B2h, 08Eh, 093h, 0F6h, 086h, 0F8h, 072h, 0C9h, 0EEh, 0F7h, 07Dh, 0E9h, 0E6h, 042h, 06Fh, 025h, 04Eh, 01Dh, 053h, 036h, 078h, 04Eh, 065h
    dw 28237, 12120, 43004, 15879, 9673, 33310, 61587, 22178, 8355, 47585, 30439, 24167, 58913, 22910, 12025, 34498, 3264, 54435, 37180, 1979, 64093, 36289, 19554, 11139, 53452, 54769, 1125, 42495, 42E6h, 57159, 5290, 2612, 52017, 60092, 44999, 28365, 11409, 32108, 52371
    dw 36920, 18503, 52413, 35901, 61304, 2687, 5479, 40042, 61455, 13785, 61E4h, 32038, 33196, 27534, 57538, 55718, 9022, 41609, 16060, 36330
    dw 30710, 51034, 42779, 61E6h, 25504, 26648, 12571, 5602
    times 203 db 0
    dw 62621, 24528, 50472, 64607, 62568, 173, 61E6h, 14947, 31122, 2650, 38575, 45141, 12252, 40129, 18230, 40841, 28201, 49876, 59021, 26673, 40369, 42636, 31167, 34223, 19810, 56660, 425, 16986, 43913, 26561, 6426, 16321, 6477, 11494, 33571, 62897
    db 055h, 0FFh, 02Ch, 0EFh, 0BCh, 0FCh, 029h, 04Ah, 08Ah, 01Dh, 052h, 036h, 0F8h, 0D2h, 08Eh, 0DCh, 076h, 0DBh, 061h, 0BAh, 0A9h, 0BEh, 04Ah, 019h, 0EEh, 021h, 0B0h, 0B9h, 02Ch, 0C3h, 000h, 09Fh, 0FEh, 080h, 03Eh, 0FDh, 066h, 08Fh, 06Dh, 083h, 036h, 001h, 07Bh, 0C5h, 06Eh, 0AAh, 042h, 065h, 076h, 0FAh, 08Ch, 013h, 0DAh, 0D4h, 0EAh, 0D7h, 053h, 0C9h, 013h, 0C4h, 0DCh, 056h, 098h, 071h, 0A9h, 017h, 0F6h, 029h, 03Dh, 0D3h, 0FCh, 0E4h, 061h, 0AAh, 023h, 0BBh, 0D3h, 0B5h, 0AAh, 0EAh, 07Bh, 028h, 075h, 0A5h, 000h, 0A6h, 066h, 0F1h, 005h, 0F8h, 08Bh, 01Fh, 08Eh, 03Dh
    db 0, 7, 14, 22, 29, 36, 43, 49, 57, 63, 72, 78, 85, 91, 99, 106, 112, 119, 127, 133, 141, 147, 154, 162, 170, 177, 183, 191, 198, 204, 210, 219, 225, 233, 240, 245, 252, 5, 11, 18, 24, 33, 40, 47, 52, 59, 67, 73, 82, 87, 95, 101, 110, 115, 123, 129, 136, 144, 150, 159, 164, 173, 179, 186, 193, 201, 207, 214, 222, 229, 236, 243, 249, 0, 7, 14, 21, 27, 35, 43, 48, 57, 62, 70, 77, 85, 91, 97, 104, 111, 118, 126, 132, 141, 148, 154, 162, 169, 176, 183, 189, 197, 203, 210, 216, 224, 231, 238, 244, 253, 4, 9, 17, 23, 31, 39, 46, 51, 60, 67, 73, 80, 87, 93, 101, 109, 116, 123, 130, 135, 142, 151, 156, 164, 172, 179, 184, 192, 200, 205, 214, 219, 226, 234, 241, 247, 0, 7, 12, 21, 27, 33, 41, 47, 54, 61, 68, 77, 82, 90, 98, 103, 110, 118, 126, 132, 140, 146, 152, 161, 166, 175, 182
    db 04Bh, 09Fh, 0EEh, 000h, 01Bh, 0C3h, 020h, 0F8h, 0F9h, 0C3h, 0F4h, 096h, 043h, 0E7h, 043h, 0A8h, 01Dh, 07Ch, 035h, 04Bh, 0E0h, 060h, 04Bh, 028h, 041h, 063h, 04Eh, 024h, 024h, 0E5h, 0A6h, 0A1h, 055h, 024h, 0E3h, 0EEh, 073h, 0A3h, 0D1h, 05Eh, 0E7h, 035h, 059h, 0A9h, 007h, 0C3h, 08Bh, 05Eh, 0CCh, 069h, 0F1h, 0E1h, 080h, 07Fh, 0F4h, 056h, 085h, 07Ch, 043h, 03Bh, 08Fh, 0E6h, 013h, 080h, 0BDh, 0D4h, 0FEh, 0B0h, 066h, 0F0h, 0A3h, 041h, 007h, 0E6h, 042h, 054h, 05Ch, 066h, 00Ch, 076h, 02Dh, 0BBh, 0C3h, 0ACh, 03Ch, 0A2h, 031h, 0C1h, 09Ah, 0ABh, 048h, 014h, 0D1h, 04Eh, 0E4h, 0C1h, 05Ch, 0AEh, 090h, 00Bh, 0E5h, 042h, 0E8h, 0E6h, 080h, 045h, 044h, 0A2h, 026h, 00Bh, 01Dh, 094h, 000h, 009h, 059h, 077h, 06Eh, 0C7h, 05Bh, 01Ah, 07Fh, 009h, 090h, 08Fh, 083h, 06Dh, 0E8h, 077h, 016h, 070h, 068h, 08Bh, 0FFh, 07Ch, 0C6h, 06Eh, 073h, 09Fh, 00Dh
    db 038h, 05Eh, 0D2h, 0ECh, 075h, 0A1h, 051h, 0F1h, 02Dh, 0F6h, 0BCh, 055h, 06Ah, 0CEh, 0B8h, 0AFh, 038h, 02Ch, 041h, 006h, 07Fh, 01Bh, 003h, 06Eh, 047h, 02Ch, 0FFh, 0DBh, 04Fh, 08Eh, 02Bh, 0F6h, 057h, 0A0h, 009h, 040h, 0A6h, 03Dh, 0D0h, 057h, 0CFh, 082h, 06Dh, 07Dh, 0A0h, 0C6h, 091h, 08Eh, 057h, 0A2h, 0FBh, 052h, 03Fh, 019h, 0A3h, 074h, 087h, 03Bh, 0BBh, 069h, 0F6h, 061h, 087h, 006h, 0E0h, 08Ch, 0B4h, 03Fh, 0E9h, 006h, 0A0h, 0E0h, 0E7h, 0CBh, 08Eh, 0FAh, 08Ch, 03Ch, 078h, 0ECh, 006h, 0CBh, 017h, 055h, 035h, 0B5h, 041h, 0BAh, 0DEh, 084h, 0D2h, 0B3h, 081h, 0EDh, 0EFh, 0C9h, 061h, 0E8h, 005h, 090h, 0D7h, 0DEh, 08Fh, 07Ch, 0E9h, 0E7h, 0ABh, 06Dh, 055h, 051h, 01Fh, 0B4h, 0A7h, 08Dh, 0D6h, 098h, 02Fh, 086h, 0DAh, 077h, 08Ah, 087h, 079h, 0C0h, 01Dh, 032h, 011h, 0A6h, 024h, 046h, 0E8h, 052h, 01Bh, 0B8h, 0B4h, 034h, 05Ch, 0BEh, 0BDh, 0C3h, 0D3h, 04Eh, 09Dh, 0AFh, 06Eh, 0E9h, 07Eh, 014h, 084h, 079h, 08Eh, 0E6h, 04Dh, 0B2h, 0F4h, 0C8h, 022h, 035h, 0F6h, 006h, 084h, 00Ah, 0CDh, 0DEh, 0F0h, 0C8h, 0C1h, 010h, 037h, 098h, 004h, 0C0h, 0B4h, 0E6h, 061h, 097h, 008h, 066h, 011h, 0DCh, 096h, 022h, 0A6h, 03Fh, 0E6h
    db '', 0E6h, 'a', 'fpwjkpldpnlhepbdeesofmrj', 0
    db '', 0E6h, 'B', 'mcgavkliwkl', 0
    times 75 db 0
    db 0, 9, 14, 21, 29, 36, 43, 51, 58, 64, 72, 79, 85, 91, 98, 106, 114, 121, 127, 133, 140, 149, 154, 161, 169, 176, 183, 189, 198, 205, 212, 219, 226, 232, 239, 246, 253, 4, 10, 17, 25, 32, 39, 46, 52, 61, 66, 74, 82, 89, 96, 101, 109, 116, 122, 130, 138, 144, 150, 158, 166, 171, 180, 185, 192, 199, 208, 213, 221, 228, 236, 243, 248, 1, 7, 15, 21, 29, 34, 41, 50, 56, 63, 70, 77, 85, 91, 97, 104, 112, 120, 127, 132, 141, 146, 153, 161, 167, 174, 183, 190, 195, 202, 209, 217, 223, 232, 239, 244, 253, 3, 9, 16, 24, 31, 37, 44, 53
    times 87 db 0
    db 0, 9, 14, 23, 30, 36, 43, 51, 57, 64, 72, 77, 86, 93, 99, 105, 113, 120, 126, 134, 142, 148, 154, 163, 168, 175, 184, 191, 196, 204, 210, 217, 225, 231, 239, 247, 252, 5, 11, 18, 25, 31, 38, 46, 53, 59, 68, 75, 81, 87, 95, 101, 109, 115, 123, 129, 136, 145, 151, 158, 166, 173, 179, 187, 194, 201, 207, 214, 221, 228, 236, 241, 249, 0, 6, 14, 21, 27, 35, 42, 48, 55, 62, 69, 78, 83, 92, 97, 104, 111, 118, 126, 134, 139, 146, 155, 160, 168, 174, 181, 190, 197, 202, 211, 217, 225, 231, 239, 245, 253, 2, 10, 18, 23, 30, 39, 46, 52, 58, 65, 73, 80, 88, 95, 100, 108, 116, 121, 129, 135, 142, 150, 157, 164, 170, 179, 186, 193, 198, 207, 214, 220, 227, 235, 242, 249, 0
    db 'iwwii', 0E4h, 'a', 'mfd nd wktgvkv vkfokbla', 0
    times 19 db 0
    dw 44778, 18385, 7161, 36962, 2867, 62268, 41254, 28847, 42888, 23928, 17425, 16550, 25798, 53018, 21974, 33171, 13455, 28776, 55628, 18668, 31257, 54734, 43718, 20590, 62443, 28059, 53777, 53978, 36623, 61E4h, 11821, 9467, 56541, 65319, 30545, 27738, 760, 3341
    db 2, 9, 14, 21, 29, 36, 43, 51, 57, 65, 70, 79, 85, 92, 99, 107, 114, 121, 127, 133, 142, 149, 154, 163, 168, 177, 183, 190, 197, 203, 212, 218, 224, 231, 240, 245, 254, 3, 12, 19, 26, 32, 40, 47, 52, 60, 68, 73, 81, 88, 94, 102, 109, 117, 122, 129, 136, 145, 151, 157, 165, 171, 178, 187, 194, 199, 206, 214, 220, 228, 236, 242, 248, 1, 6, 15, 22, 28, 34, 43, 48, 56, 64, 69, 77, 83, 90, 99, 105, 111, 118, 127, 132, 141, 147, 154, 161, 168, 175, 183, 189, 196, 202, 210, 216, 225, 231, 238, 246, 252, 4, 11, 18, 25, 31, 39, 46, 51, 60, 66, 72, 80, 86, 95, 101, 108, 115, 122, 128, 136, 142, 149, 158, 163, 170, 177, 185, 193, 198, 206, 214, 219, 226, 233, 241, 247, 0, 5, 14, 19, 26, 34, 40, 47, 54, 61, 70, 76, 82, 91, 97, 104, 111, 118, 124, 131
    db 025h, 06Eh, 054h, 0F2h, 0BFh, 0D4h, 08Ch, 0F8h, 0ADh, 039h, 01Bh, 020h, 06Ch, 0D5h, 0C8h, 00Fh, 06Eh, 01Dh, 004h, 0D7h, 0F4h, 090h, 0E9h, 029h, 073h, 0FAh, 02Eh, 0A4h, 02Dh, 080h, 0DAh, 000h, 05Eh, 06Ch, 011h, 04Ah, 020h, 061h, 048h, 0EFh, 018h, 01Fh, 024h, 094h, 0A1h, 0EBh, 061h, 0BBh, 0EAh, 044h, 053h, 05Fh, 06Eh, 05Fh, 005h, 0A8h, 07Dh, 065h, 030h, 00Dh, 018h, 017h, 0B9h, 0D2h, 02Bh, 0F4h, 0EAh, 09Bh, 0B0h, 069h, 0C4h, 0FFh, 068h, 0F8h, 08Ch, 085h, 0D8h, 005h, 01Eh, 0C1h, 0FEh, 072h, 019h, 01Ch, 001h, 01Ah, 07Fh, 0D4h, 076h, 07Fh, 03Eh, 090h, 0DDh, 055h, 01Eh, 0A5h, 0D4h, 093h, 0DAh, 0AFh, 0D5h, 047h, 057h, 0E6h, 042h, 098h, 0DEh, 045h, 050h, 058h, 039h, 050h, 0C5h, 08Dh, 0B6h, 0C4h, 049h, 0DFh, 065h, 08Fh, 0A8h, 06Bh, 08Ch, 00Ch, 099h
    db '', 0E6h, 'B', 'vhtsudfp  bhsisp', 0
    dw 40272, 64602, 48147, 42E6h, 36198, 48600, 65330, 20198, 57993, 41500, 39003, 20463, 3219, 4577, 58142, 20878, 17695, 30024, 63535, 4384, 22158, 35172, 23952, 64963, 42308, 54731, 24413, 48741, 14243, 29261, 42481, 31289, 61276, 827, 23594
    dw 34532, 2862, 50062, 7442, 65266, 589, 42730, 53285, 59733, 17603, 9008, 11943, 42E6h, 46776, 12025, 18004, 50039, 8630, 3839, 43556, 3659, 42628
    db 'ugmfpobpbaifob', 0E6h, 'a', 'cacthsobrm', 0
    db 'olslamswikmclhegv', 0E4h, 'a', ' ho lugpveulll', 0
    db 'mgcucljs biwbpupv rmkcfkmolvfw', 0E4h, 'a', 'bd', 0
    db 'sritlniwrkkmuudmhoagvgjf', 0E6h, 'a', 'hfurkjepacrta', 0
    db 08Bh, 015h, 0A7h, 070h, 041h, 0CAh, 0E7h, 027h, 0F7h, 004h, 001h, 003h, 011h, 052h, 0CCh, 0B3h, 08Eh, 0D6h, 0C8h, 0DAh, 0FBh, 07Bh, 014h, 043h, 06Dh, 03Bh, 0C4h, 0D2h, 0A6h, 027h, 068h, 0F0h, 01Ch, 0F5h, 0F3h, 088h, 09Dh, 02Eh, 0A0h, 078h, 00Ch, 03Ch, 04Ah, 075h, 09Bh, 010h, 050h, 03Ch, 0A9h, 033h, 05Eh, 0CCh, 0CBh, 028h, 0E3h, 0A4h, 067h, 020h, 0BDh, 0F9h, 06Eh, 09Fh, 012h, 0D0h, 05Fh, 0B0h, 062h, 086h, 07Fh, 006h, 071h, 09Dh, 05Fh, 0F3h, 05Bh, 01Eh, 082h, 072h, 09Ah, 077h, 0A8h, 061h, 09Ch, 008h, 0FDh, 053h, 075h, 07Fh, 0C3h, 0E4h, 061h, 08Dh, 04Eh, 027h, 02Eh, 03Ah, 0D1h, 04Dh, 0CEh, 0AFh, 00Ch, 0FBh, 0F3h, 0BEh, 04Ah, 066h, 0E7h, 06Eh, 017h, 075h, 058h, 045h, 00Ch, 07Ah, 05Dh, 0C0h, 054h, 034h, 06Fh, 081h, 005h, 0A6h, 001h, 091h, 02Bh, 0E9h, 03Ah, 0E4h, 071h, 02Fh, 076h, 037h, 034h, 01Bh, 037h, 09Ah, 0AAh, 077h, 094h, 067h, 041h, 085h, 0CFh, 059h, 076h, 058h, 035h, 05Ch, 013h, 017h, 099h, 095h, 054h, 0F4h, 06Fh, 039h, 096h, 0DBh, 0BCh
    db '', 0E4h, 'a', 'oieobfavfnvbpowsssniumfnltksm', 0
    dw 6307, 48037, 30028, 32391, 18642, 50228, 24864, 30758, 61E4h, 32665, 44852, 64493, 7855, 7310
    db 2, 9, 16, 21, 28, 35, 43, 51, 56, 63, 71, 77, 86, 91, 99, 107, 114, 120, 126, 133, 140, 147, 155, 161, 170, 177, 183, 189, 196, 205, 212, 217, 226, 233, 239, 247, 254, 3, 11, 19, 26, 31, 40, 47, 53, 60, 66, 73, 81
    db 'rhpcrlfjufegrpuwcwd renou', 0E6h, 'a', 'wwnasjdafhkhw', 0
    db 046h, 0EBh, 0B0h, 0CBh, 017h, 05Dh, 0F4h, 0E0h, 0FAh, 08Bh, 097h, 0F2h, 01Fh, 091h, 075h, 062h, 091h, 025h, 099h, 055h, 098h, 06Fh, 0CDh, 060h, 044h, 00Fh, 0B6h, 0AEh, 01Eh, 035h, 040h, 006h, 036h, 0B4h, 0DDh, 02Ah, 0A1h, 09Ah, 0D0h, 0ECh, 0E4h, 070h, 0B1h, 018h, 05Ah, 0EBh, 099h, 0D9h, 0E8h, 081h, 04Fh, 03Fh, 04Fh, 005h, 051h, 0E6h, 06Ah, 0C2h, 0E6h, 042h, 0CFh, 067h, 0E2h, 09Dh, 04Fh, 032h, 0D6h, 0E9h, 0EFh, 081h, 0E9h, 0B6h, 049h, 0CFh, 0E7h, 087h, 0D4h, 053h, 02Ch, 00Dh, 027h, 056h, 0C0h, 093h, 09Dh, 057h, 0E8h, 0CEh, 0CFh, 0ABh, 07Ah, 014h, 0F0h, 048h, 03Dh, 0D5h, 055h, 0FDh, 068h, 0F1h, 05Bh, 0D1h, 0BFh, 005h, 047h, 07Ch, 03Ah, 08Eh, 061h, 0C8h, 0EBh, 039h
    db 0AEh, 0BCh, 0D4h, 003h, 0E9h, 05Ch, 050h, 058h, 0BFh, 00Dh, 0DAh, 0A9h, 086h, 029h, 019h, 0B2h, 0A2h, 049h, 04Ah, 0B2h, 093h, 08Eh, 026h, 073h, 0C2h, 07Ah, 095h, 018h, 062h, 035h, 0ACh, 019h, 029h, 034h, 034h, 02Dh, 0CBh, 094h, 078h, 0ACh, 052h, 0BAh, 0DDh, 028h, 0B9h, 0E4h, 061h, 0B1h, 0C3h, 00Fh, 0E7h, 005h, 0EBh, 097h, 0B8h, 0CDh, 010h, 0EDh, 0FBh, 04Fh, 013h, 009h, 06Ah, 04Dh, 04Eh, 056h, 0D4h, 020h, 08Fh, 0E0h, 01Dh, 069h, 0ABh, 04Ah, 0EEh, 0FBh
    db 1, 7, 15, 21, 30, 35, 44, 49, 58, 63, 72, 77, 86, 92, 99, 106, 114, 120, 127, 135, 142, 149, 154, 163, 170, 177, 183, 191, 197, 205, 212, 217, 226, 231, 239, 246, 254, 3, 12, 17, 26, 33, 39, 45, 54, 61, 66, 75, 82, 88, 95, 101, 108, 115, 122, 131, 138, 145, 150, 158, 166, 171, 178, 185, 194, 199, 207, 215, 221, 227, 234, 243, 248, 255, 6, 13, 22, 29, 35, 43, 49
    db 'eocbnmdrrv', 0E6h, 'a', 'nbubilmsoov', 0
    db 1, 9, 14, 22, 28, 35, 44, 50, 57, 64, 70, 78, 85, 93, 100, 106, 113, 121, 128, 133, 141, 148, 156, 162, 168, 175, 183, 189, 197, 205, 212, 219, 226, 233, 240, 246, 253, 5, 12, 19, 25, 31, 40, 46, 52, 61, 68, 75
    times 239 db 0
    times 196 db 0
    db 0F4h, 004h, 082h, 049h, 0E0h, 054h, 0A6h, 0E0h, 07Dh, 0DCh, 04Ch, 0D3h, 071h, 01Ah, 044h, 0F1h, 0BBh, 0FCh, 094h, 0C1h, 088h, 057h, 0E6h, 061h, 068h, 01Fh, 064h, 0D8h, 040h, 02Eh, 00Ch, 084h, 030h, 0A1h, 047h, 028h, 0DDh, 00Dh, 042h, 070h, 059h, 02Ch, 0B1h, 0B0h, 09Fh, 059h, 045h, 057h, 083h, 0EDh, 023h, 010h, 0ECh, 0D5h, 079h, 08Fh, 02Fh, 0CCh, 033h, 0C8h, 017h, 0A4h, 0AFh, 08Ah, 007h, 023h, 0CEh, 08Eh, 0CFh, 06Eh, 0DEh, 090h, 0A4h, 007h, 094h, 0C8h, 0C5h, 01Bh, 017h, 0BCh, 0EEh, 00Bh, 003h, 084h, 025h, 081h, 0E4h, 083h, 071h, 06Fh, 008h, 0C7h, 058h, 0DDh, 0BCh, 0F0h, 023h, 00Eh, 062h, 0CDh, 096h, 07Bh, 066h, 0E2h, 01Dh, 043h, 003h, 0C4h, 0F5h, 08Ch, 096h, 007h, 04Fh, 0DCh, 08Ch, 028h, 077h, 03Ah, 0ACh, 035h, 071h, 005h, 072h, 02Dh, 053h, 061h, 09Fh, 0B1h, 0C1h, 0A0h, 00Bh, 02Eh, 0FCh, 01Bh, 0E1h, 0E0h, 014h, 0C5h, 08Bh, 0B6h, 0F2h, 038h, 096h, 08Ah, 0E9h, 0E7h, 064h, 014h, 0ABh, 0F5h, 0C2h, 0EBh, 0A8h, 059h, 01Ch, 035h, 0E7h, 0D2h, 076h, 06Dh, 002h, 018h, 062h, 096h, 0DFh, 0E1h, 0BCh, 02Ch, 021h, 043h, 06Fh, 05Fh, 0E6h, 00Fh, 089h, 0FEh, 050h, 07Ch, 09Bh, 0F8h, 05Eh, 0ACh, 043h, 0D6h, 067h, 0F1h, 0EFh, 032h, 05Dh, 0D4h, 0EAh, 079h, 0E7h, 072h, 0EFh, 070h, 0E1h, 0F2h
    db 'ag muusiaghppepmuiweuedo ', 0E6h, 'B', 'j', 0
    db ' ', 0E6h, 'a', 'ueekajjbn d iotadogmvaiiksinuucv mn', 0
    db 'ulnsmf f', 0E6h, 'a', 'vsocf bsppgknj gfd', 0
    times 39 db 0
    db 1, 8, 15, 23, 30, 37, 42, 51, 56, 64, 70, 79, 85, 92, 98, 107, 114, 121, 127, 135, 141, 147, 156, 161, 170, 177, 183, 191, 196, 203, 211, 218, 225, 232, 238, 247, 253, 3, 11, 19, 25, 33, 39, 46, 54, 61, 66, 75, 82, 89, 96, 103, 110, 115
    dw 45845, 20256, 27720, 48385, 11702, 54330, 5977, 61E4h
    db 'hgohdrpahtt', 0E4h, 'a', 'bjuuhp', 0
    db 037h, 0B0h, 088h, 099h, 00Fh, 093h, 053h, 0F1h, 0F6h, 081h, 08Eh, 00Bh, 0D7h, 0BFh, 08Ah, 0C5h, 0F4h, 032h, 03Fh, 0DCh, 0CAh, 0C5h, 097h, 0A5h, 014h, 065h, 02Fh, 001h, 0B9h, 038h, 011h, 0C3h, 074h, 041h, 0C9h, 0E6h, 042h, 0EFh, 037h, 081h, 021h, 053h, 0FBh, 027h, 056h
    db 006h, 00Eh, 0BFh, 017h, 06Eh, 00Bh, 052h, 0EDh, 077h, 023h, 0AEh, 096h, 081h, 08Bh, 0BBh, 0DAh, 0E2h, 0DEh, 001h, 000h, 095h, 071h, 073h, 0F3h, 04Eh, 02Bh, 034h, 01Ah, 00Ch, 0B6h, 0EDh, 0A9h, 0E6h, 042h, 070h, 0EDh, 0ADh, 016h, 050h, 0E4h, 0BFh, 0F2h, 0BFh, 040h, 0B8h, 0BAh, 0EFh, 0F9h, 0B9h, 01Fh, 00Ah, 0D6h, 04Ah, 0E8h, 0E1h, 09Bh, 0E2h, 027h, 094h, 030h, 028h, 0AAh, 02Fh, 0CBh, 00Fh, 08Bh, 009h, 09Ch, 03Ah, 0C0h, 0D8h, 08Fh, 0DEh, 0A9h, 0F6h, 0EEh, 0D3h, 056h, 0BFh, 059h, 00Dh, 0B2h, 02Eh, 003h, 039h, 086h, 07Ah, 0ABh, 0AAh, 05Bh, 0FBh, 061h, 0A6h, 083h, 0A4h, 08Bh, 0E5h, 01Dh, 040h, 00Ch, 09Eh, 0B6h, 0EFh, 005h, 0B2h, 0E0h, 08Eh, 056h, 036h, 097h, 026h, 07Dh, 0A7h, 0A0h, 02Bh, 087h, 081h, 036h, 0D2h, 03Ch, 086h, 09Ch, 0BAh, 0DDh, 03Bh, 092h, 0D5h, 06Fh, 095h, 012h, 0BDh, 08Bh, 063h, 01Eh, 0DFh, 088h, 03Eh, 0E6h, 06Ch, 0CEh, 0F5h, 035h, 070h, 097h, 030h, 00Ch, 0D1h, 0A8h, 011h, 050h, 009h, 06Eh, 037h, 08Dh, 06Ch, 0C6h, 0EEh
    db 'bwhgvjl teljofmkgih cceittkalc', 0E4h, 'a', 'wbwwohhe', 0
    db 1, 7, 15, 22, 30, 37, 42, 50, 56, 64, 70, 78, 85, 92, 98, 107, 113, 121, 128, 133, 142, 149, 154, 162, 168, 177, 183, 189, 196, 203, 210, 218, 225, 233, 238, 246, 254, 4, 11, 17, 25, 31, 40, 46, 52, 60, 66, 74, 82, 88, 95, 103, 108, 116, 123, 129, 138, 143, 152, 157, 164, 171, 180, 185, 194, 201, 206, 214, 220, 227, 236, 243, 248, 1, 7, 13, 20, 29, 34, 41, 48, 55, 64, 70, 78, 83, 91, 97, 104, 113, 119, 125, 132, 139, 147, 153, 160, 169, 175, 183, 188, 196, 202, 210, 216, 223, 230, 237, 246, 252, 3, 9, 17, 23, 31, 39, 46, 53, 60, 66, 72, 80, 86, 95, 100, 107, 114, 123, 130, 135, 144, 149, 156, 164, 170, 179, 186, 191, 200, 205, 212, 221, 228, 235, 242, 247, 255, 6, 13, 19, 28, 33, 42, 47, 55, 62, 70, 77, 82, 91, 96, 105, 112, 119, 124, 131, 140, 145, 154, 159, 167, 174, 182, 189, 194, 203, 209, 216, 224, 230, 238, 243, 250, 1, 10, 17, 24, 31, 36, 45, 50, 57, 66, 72, 80, 87, 92, 101, 107, 114, 121, 128, 135, 143, 149, 157, 162, 171, 177
    dw 17833, 17216, 39782, 10022, 839, 25268, 17396, 3251, 46679, 59599, 53891, 42E6h, 58448, 18225, 27253
    db 'isuegaabjtspfsit mfvimhne', 0E4h, 'a', 'likgnfva', 0
    times 122 db 0
    times 237 db 0
    db 06Ch, 0A8h, 080h, 07Bh, 064h, 0FAh, 023h, 088h, 0B4h, 006h, 054h, 070h, 01Eh, 0B1h, 0F8h, 0B9h, 086h, 03Ch, 0D5h, 09Eh, 065h, 02Fh, 0C6h, 0B1h, 029h, 0C4h, 0CDh, 04Fh, 06Ah, 0C4h, 031h, 046h, 061h, 09Dh, 05Fh, 003h, 0D1h, 024h, 021h, 019h, 0A0h, 0BAh, 0FEh, 0F8h, 0D9h, 026h, 016h, 0E6h, 061h, 0BBh, 0FCh, 0F1h, 060h, 039h, 0D5h, 032h, 080h, 06Eh, 0DEh, 0C1h, 08Fh, 0C8h, 0F8h, 015h, 0A0h, 01Eh, 082h
    times 145 db 0
    dw 16550, 28554, 42E6h, 39452, 36105, 28313, 43161, 29645, 673, 64827, 38058, 30323, 12272, 12014, 59004, 7615, 40889, 22316
    db 2, 7, 14, 21, 30, 37, 43, 49, 57, 63, 70, 78, 86, 92, 98, 105, 112, 121, 128, 135, 141, 149, 154, 163, 169, 176, 182, 190, 196, 204, 211, 218, 224, 231, 240, 245, 254, 5, 11, 19, 24, 32, 39, 45, 54, 59, 67, 74, 80, 88, 96, 101, 108, 115, 124, 130, 137, 145, 151, 159, 165, 172, 179, 185, 194, 200, 208, 215, 221, 229, 235, 241, 249, 0, 7, 14, 22, 28, 34, 41, 50, 57, 62, 70, 78, 83, 90, 99, 104, 111, 120, 126, 133, 141, 147, 154, 162, 167, 175, 183, 189, 195, 202, 211, 216, 225, 230, 237
    dw 19856, 34194, 61E6h, 49408, 13269, 34603, 1536, 1714, 57365
    dw 298, 39587, 7432, 61E4h, 15095, 45844, 32339, 56554, 59310, 74, 2404, 30079, 7292, 21927, 56431, 4354, 31903, 10319, 18508, 12345, 56490, 59608, 14879, 62045, 43736, 18421
    db 0FDh, 011h, 06Bh, 0DDh, 01Dh, 0AAh, 00Dh, 046h, 015h, 0C1h, 0D0h, 0DEh, 076h, 0CCh, 0E5h, 072h, 03Fh, 0F1h, 094h, 04Fh, 0C3h, 066h, 04Ch, 072h, 0B7h, 0D9h, 06Eh, 05Dh, 0ADh, 065h, 081h, 0C7h, 06Dh, 0C6h, 0E4h, 061h, 007h, 0FAh, 006h, 023h, 068h, 04Bh, 0E6h, 0E8h, 050h, 0F7h, 0F8h, 07Fh, 0CCh, 0CAh, 003h, 0EAh, 0AAh, 039h, 0DCh, 013h, 0EBh, 027h, 085h, 0D0h, 050h, 025h, 08Fh, 09Fh, 086h, 068h, 0EDh, 04Bh, 04Bh, 03Dh, 0FCh, 0EDh, 029h, 00Ah, 0FBh, 097h, 0F6h, 025h, 010h, 090h, 07Bh, 005h, 0CCh, 08Ch, 007h, 0EFh, 013h, 038h, 020h, 0D0h, 0FEh, 005h, 030h, 042h, 03Dh, 016h, 09Fh, 0A4h, 0C6h, 006h, 0CCh, 099h, 075h, 0FCh, 089h, 041h, 0C3h, 041h, 08Bh, 039h, 049h, 0D0h, 0CDh, 047h, 03Ah, 0B4h, 0BFh, 0D3h, 0B7h, 06Fh, 095h, 06Ah, 053h, 006h, 020h, 048h, 095h, 031h, 0F3h, 0CDh, 096h, 022h, 0F8h, 03Fh, 007h, 09Bh, 015h, 0B7h, 09Ch, 034h, 080h, 0FDh, 043h, 078h, 03Ch, 00Dh, 010h, 02Fh, 09Ah, 07Fh, 0BBh, 04Bh, 043h, 0A2h, 0EAh, 0A2h
    times 153 db 0
    db 0, 9, 16, 23, 28, 36, 42, 49, 57, 64, 72, 77, 85, 91, 98, 107, 113, 119, 126, 134, 140, 149, 155, 163, 169, 175, 184, 191, 198, 204, 210, 217, 225, 232, 238, 247, 253, 4, 11, 18, 24, 31, 39, 47, 53, 61, 66, 74, 82, 88, 96, 103, 110, 115, 123, 129, 136, 145, 151, 158, 166, 172, 178, 187, 194, 201, 208, 214, 222, 228, 234, 241, 248, 255, 6, 13, 22, 27, 36, 41, 48, 56, 63, 69, 78, 85, 91, 97, 105, 111, 118, 127, 134, 140, 148, 153, 162, 169, 176, 181, 188, 195, 203, 209, 216, 224, 230, 239, 245, 252, 4, 10, 17, 25, 31, 39, 45, 52, 58, 66, 73, 79, 87, 95, 101, 108, 115, 123, 128, 136, 144, 151, 156, 165, 170, 177
    db 088h, 0E4h, 084h, 0C0h, 024h, 058h, 0FEh, 0F6h, 094h, 0BCh, 0BEh, 04Bh, 0B8h, 0D2h, 054h, 04Ch, 0A7h, 029h, 0E1h, 09Ah, 0E2h, 0A8h, 079h, 070h, 0BEh, 052h, 0D6h, 0D4h, 030h, 0ECh, 0BCh, 079h, 028h, 00Bh, 071h, 0D9h, 07Bh, 0D5h, 085h, 044h, 004h, 0BBh, 0B7h, 0D5h, 0E0h, 017h, 027h, 071h, 03Ah, 0B0h, 0A8h, 005h, 01Ch, 00Fh, 031h, 04Dh, 04Eh, 08Eh, 0A6h, 008h, 00Dh, 052h, 06Eh, 0F6h, 02Ah, 045h, 085h, 06Ah, 0DEh, 029h, 093h, 0B9h, 095h, 09Dh, 0E6h, 042h, 021h, 0C8h, 0E0h, 061h, 0E4h, 0B5h, 037h, 03Fh, 09Dh, 0F7h, 092h, 0BAh, 09Bh, 0A8h, 0A4h, 03Fh, 06Ch, 0DDh, 07Eh, 0E7h, 0C5h, 01Ch, 0F9h, 083h, 02Eh, 01Ch, 031h, 04Ah, 077h, 059h, 088h, 0BDh, 0FFh, 006h, 054h, 07Dh, 050h, 088h, 036h, 0B1h, 003h, 030h, 063h, 0F9h, 0FEh, 057h, 07Bh, 0C0h, 063h, 002h, 0ADh, 06Bh, 030h, 02Fh, 006h, 0E7h, 0BEh
    db 1, 9, 16, 22, 28, 35, 44, 49, 57, 64, 70, 79, 84, 91, 98, 105, 113, 120, 126, 135, 140, 147, 155, 163, 170, 175, 183, 189, 198, 203, 211, 217, 226, 231, 240, 245, 254, 3, 12, 18, 26, 33, 38, 47, 52, 61, 68, 74, 81, 89, 96, 101, 108, 116, 122, 130, 137, 143, 150, 159, 164, 172, 180, 186, 193, 201, 207, 215, 221, 227, 235, 243, 250, 1, 8, 13, 22, 27, 34, 43, 48, 57, 62, 71, 78, 84, 90, 97, 105, 113, 120, 127, 133, 141, 146, 153, 161, 169, 175, 182, 189, 196, 204, 209, 217, 225, 231, 238, 246, 251, 2, 10, 17, 25, 31, 38, 45, 51, 59, 66, 73, 79, 86, 94, 101, 109, 115, 121, 128, 136, 144, 150, 158, 165, 171, 178, 184, 192, 198, 206, 212, 221, 228, 234, 242, 248, 0, 7, 12, 21, 27, 34, 42, 47, 55, 63, 69, 77, 84, 90, 96, 105, 110, 118, 124, 133, 140, 147, 152, 161, 167, 175, 181, 187, 195, 203, 209, 215
    times 129 db 0
    db 'swajnvfteu ced', 0E4h, 'a', 'epi v', 0
    db 0, 7, 15, 22, 30, 35, 44, 51, 57, 64, 71, 79, 85, 92, 99, 107, 112, 119, 126, 133, 140, 148, 155, 162, 168, 177, 182, 190, 197, 204, 211, 219, 225, 231, 239, 246, 254, 4, 12, 17, 24, 31
    db 0, 7, 15, 23, 30, 37, 43, 49, 58, 63, 70, 78, 86, 93, 98, 106, 112, 119, 127, 134, 140, 148, 155, 161, 169, 177, 182, 191, 197, 203, 210, 218, 226, 231, 240, 247, 254, 3, 12, 18, 25, 33, 40, 46, 52, 59, 67, 73, 82, 87, 96, 102, 108, 117, 124, 130, 137, 145, 151, 158, 166, 172, 178, 186, 194, 199, 207, 215, 220, 227, 236, 242, 249, 1, 8, 14, 22, 27, 34, 43, 49, 57, 63, 71, 77, 85, 92, 98, 105, 111, 118, 125, 133, 140, 147, 155, 162, 168, 174
    db 0FCh, 08Bh, 099h, 03Dh, 0D9h, 0FAh, 069h, 082h, 033h, 0EFh, 0C4h, 00Fh, 06Dh, 06Bh, 067h, 05Ah, 020h, 03Dh, 02Ch, 0C9h, 02Bh, 05Ah, 025h, 031h, 001h, 02Ch, 0B1h, 06Fh, 0CAh, 0C8h, 0A8h, 0FAh, 022h, 09Bh, 0EFh, 0DDh, 0CBh, 028h, 09Dh, 046h, 0CBh, 061h, 0D6h, 064h, 05Fh, 0FFh, 042h, 068h, 04Ch, 079h, 066h, 058h, 0A6h, 0A7h, 030h, 0D2h, 0EBh, 0E6h, 061h, 0FAh, 02Bh, 0FBh, 06Ah, 061h, 089h, 0D2h, 0C8h, 0A5h, 07Dh, 076h, 0F4h, 010h, 0FCh, 068h, 04Dh, 024h, 0D5h, 0CAh, 0F1h, 080h, 06Fh, 01Fh, 020h, 096h, 013h, 0D5h, 0E8h, 061h, 088h, 054h, 0E7h, 0D3h, 0A1h, 0CEh, 053h, 09Fh, 0A0h, 03Eh, 04Bh, 0CDh, 008h, 05Fh, 069h, 01Bh, 03Fh, 037h, 069h, 00Ch, 074h, 06Eh, 025h, 004h, 0A8h, 0CFh, 07Eh, 0B9h, 081h, 0A8h, 02Ah, 022h, 0BFh, 0A4h, 08Dh, 00Eh, 040h, 0F0h, 068h, 0E7h, 0FBh, 04Dh, 013h, 073h, 03Fh, 027h, 06Fh, 0B4h, 0E4h, 064h, 019h, 060h, 01Fh, 060h, 068h, 097h, 00Dh, 042h, 0A7h, 085h, 026h, 0CFh, 06Eh, 00Dh, 0E6h, 060h, 0D3h, 011h, 0B7h, 04Eh, 0A4h, 0FDh, 0B2h, 0EFh, 014h, 0CEh, 030h, 077h
    db ' lhpuuwnsisfferampfgpcs', 0E6h, 'B', 'hahhj', 0
    db 2, 7, 14, 23, 30, 35, 44, 49, 56, 65, 70, 77, 85, 92, 98, 106, 114, 120, 127, 134, 140, 148, 154, 162, 169, 175, 184, 191, 196, 204, 211, 219, 226, 233, 240, 247, 254, 5, 10, 19, 25, 33, 38, 47, 53, 61, 66, 74, 80, 89, 94, 101, 108, 115, 124, 131, 138, 143, 151, 157, 164, 173, 179, 187, 193, 199, 207, 213, 222, 227, 236, 242, 249, 255, 7, 14, 21, 29, 36, 41, 50, 57, 64, 71, 76, 85, 91, 99, 104, 112, 120, 126, 132, 139, 146, 153, 161, 168, 176, 181, 188, 197, 203, 209, 217, 224, 231, 239, 245, 252, 2, 11, 18, 24, 30
    dw 10078, 23892, 14024, 23931, 42E6h, 64646, 49091, 63819, 23187, 53046, 9460, 18263, 62880, 57922, 62122, 8683, 4286, 23736, 62694, 9830, 56976, 53761, 24777, 43197, 50085, 38107, 29613, 39352, 23224, 17937, 639
    db 011h, 09Eh, 081h, 011h, 08Dh, 066h, 081h, 014h, 0E3h, 054h, 0ADh, 033h, 00Ch, 0A7h, 0DAh, 0E0h, 01Ah, 06Bh, 0E5h, 05Eh, 0D6h, 057h, 0D8h, 04Bh, 0B3h, 04Ch, 027h, 03Bh, 083h, 0DEh, 036h, 0E2h, 0BAh, 05Fh, 0F0h, 0BCh, 02Fh, 094h, 0CEh, 08Ah, 0A7h, 053h, 03Dh, 054h, 0E7h, 097h, 0F3h, 00Bh, 027h, 07Eh, 05Fh, 009h, 017h, 008h, 040h, 02Eh, 0E7h, 019h, 094h, 05Ah, 084h, 0F0h, 0E2h, 022h, 05Ah, 04Ah, 06Bh, 028h, 060h, 0A2h, 009h, 047h, 059h, 048h, 077h, 03Dh, 0A1h, 0C8h, 0ECh, 0D0h, 0A7h, 0A6h, 090h, 03Bh, 09Dh, 0D2h, 036h, 0CCh, 0C0h, 099h, 000h, 080h, 015h, 025h, 056h, 0B8h, 06Ah, 01Dh, 0F1h, 088h, 0E3h, 0D6h, 086h, 078h, 019h, 089h, 040h, 0D6h, 0FBh, 0FEh, 0C2h, 085h, 09Ah, 059h, 0B7h, 073h, 09Fh, 042h, 010h, 0E4h, 0C5h, 055h, 007h, 060h, 047h, 09Fh, 060h, 03Ch, 0D4h, 0F6h, 0B1h, 0BAh, 040h, 0BAh, 06Ch, 099h, 03Ch, 054h, 0A5h, 0FBh, 0C6h, 057h, 071h, 02Ah, 01Bh, 01Bh, 059h, 093h, 0E4h, 062h, 04Bh, 04Bh, 05Bh, 095h, 00Dh, 0F7h, 098h, 09Bh, 0A3h, 06Fh, 042h, 0CDh, 0F7h, 0C0h, 018h, 043h, 072h, 036h, 020h, 025h, 073h, 030h, 02Fh, 003h, 08Fh, 0CAh, 09Dh, 05Eh, 0E4h, 061h, 049h, 0F2h, 09Ch, 038h, 079h, 03Fh
    times 130 db 0
    db 1, 7, 16, 21, 30, 37, 44, 49, 56, 63, 72, 77, 84, 93, 100, 106, 112, 120, 128, 135, 142, 148, 154, 162, 169, 177, 183, 189, 197, 203, 210, 217, 226, 231, 239, 246, 252, 4, 12, 19, 25, 33, 40, 47, 53, 61, 67, 75, 81, 87, 96, 103, 109, 117, 122, 130, 137, 144, 151, 158, 166, 171, 179, 185, 192, 200, 206, 213, 222, 228, 234, 242, 249, 0, 7, 15, 22, 27, 34, 43, 49, 57, 62, 71, 77, 84, 92, 97, 104, 112, 118, 125, 132, 139, 148, 153, 161, 168, 175, 183, 190, 195, 202, 209, 217, 225, 230, 239, 244, 251, 3, 10, 18, 25, 30, 39, 45, 52, 59, 65, 74, 80, 87, 94, 100, 107, 114, 122, 129, 135, 144, 149, 158, 164, 171, 178, 184, 192
    db 'vnlgmurnh u', 0E4h, 'a', 's s', 0
    db 027h, 095h, 086h, 01Dh, 0ACh, 0E8h, 072h, 035h, 0DDh, 0BDh, 0F9h, 0F6h, 0A1h, 073h, 096h, 076h, 063h, 073h, 02Bh, 073h, 0B7h, 087h, 05Bh, 0D1h, 00Ch, 026h, 027h, 0A7h, 02Fh, 0D9h, 046h, 0C8h, 07Dh, 0A6h, 08Ah, 0D4h, 04Fh, 09Ah, 047h, 032h, 0ADh, 014h, 083h, 0FEh, 0DCh, 061h, 0FEh, 09Fh, 0B7h, 0AEh, 0BBh, 031h, 027h, 0C8h, 05Fh, 0B8h, 03Ch, 0E8h, 066h, 05Ch, 099h, 078h, 0D5h, 022h, 0D8h, 0A9h, 09Eh, 0CCh, 085h, 07Bh, 0C2h, 087h, 075h, 088h, 07Bh, 0E6h, 061h, 058h, 04Ah
    db 036h, 0BEh, 031h, 080h, 089h, 08Ah, 0A9h, 079h, 0CBh, 045h, 015h, 03Eh, 0CAh, 066h, 066h, 0E6h, 042h, 024h, 04Ch, 075h, 031h, 081h, 077h, 0B7h, 0EBh, 092h, 025h
    db 0, 9, 15, 22, 29, 35, 43, 49, 57, 63, 71, 79, 84, 93, 100, 106, 114, 119, 126, 134, 142, 149, 154, 162, 169, 175, 182, 190, 198, 204, 212, 217, 224, 232, 239, 245, 254, 3, 11, 19, 25, 31, 39, 47, 54, 61, 66, 75, 80, 87, 95, 103, 108, 115, 124, 129, 138, 144, 152, 157, 166, 173, 178, 187, 194, 201, 208, 214, 222, 227, 236, 243, 250, 255, 6, 14, 22, 28, 34, 42, 48, 56, 62, 69, 76, 85, 90, 97, 106, 113, 119, 126, 133, 141, 148, 155, 162, 169, 176, 182, 190, 195, 203, 209, 216, 225, 232, 237, 246, 253, 4, 9, 18, 24, 31, 38, 45, 52, 59, 66, 74, 80, 88, 94, 102, 109, 115, 122, 130, 136, 142, 149, 157, 164, 172, 178, 184, 193, 199, 207, 214, 221, 228, 233, 242, 247, 0, 6, 12, 19, 28, 33
    db 072h, 093h, 010h, 058h, 00Bh, 0CFh, 038h, 08Fh, 03Ch, 04Bh, 052h, 060h, 034h, 02Ah, 0E0h, 013h, 027h, 06Eh, 08Ah, 0C8h, 0F0h, 043h, 099h, 07Ch, 06Bh, 0FFh, 028h, 0FBh, 079h, 094h, 0F2h, 039h, 0F1h, 0DEh, 07Bh, 0A1h, 084h, 08Eh, 0CAh, 0BAh, 03Eh, 0B1h, 003h, 0AEh, 0B6h, 094h, 000h, 0C2h, 09Ch, 087h, 0E3h, 08Ch, 002h, 0FEh, 023h, 06Bh, 023h, 084h, 00Ch, 0C2h, 066h, 0EDh, 0BFh, 079h, 07Bh, 0FEh, 054h, 0F9h, 00Eh, 068h, 027h, 0C3h, 079h, 076h, 028h, 0F6h, 087h, 0E7h, 03Eh, 0F2h, 0AFh, 01Bh, 08Bh, 057h, 0E4h, 061h, 04Ah, 0A8h, 093h, 008h, 041h, 091h, 041h, 04Dh, 0C4h, 00Ch, 029h, 04Ah, 000h, 061h, 0C7h, 0E5h, 0DBh, 026h, 0F5h, 06Bh, 028h, 036h, 03Dh, 006h, 001h, 075h, 098h, 084h, 039h, 050h, 08Ch, 0CDh, 037h, 053h, 02Bh, 040h, 01Eh, 05Bh, 02Ch, 00Ah, 081h, 087h, 030h, 0ACh, 0B8h, 0A4h, 030h, 07Ah, 086h, 040h
    db 'obeamv', 0E4h, 'a', 'ol', 0
    db 0, 7, 14, 22, 30, 37, 42, 50, 57, 65, 71, 79, 84, 93, 100, 107, 114, 120, 128, 133, 141, 149, 155, 163, 169, 175, 182, 191, 197, 205, 212, 218, 226, 231, 239, 246, 253, 4, 12, 19, 25, 31, 40, 47, 53, 60, 68, 73, 81, 89, 95, 103, 109, 115, 123, 131, 136, 144, 150, 159, 164, 171, 178, 185, 194, 199, 207, 215, 220, 228, 235, 241
    db '  klawhfgdfjukovpaoe d', 0E6h, 'B', 'd', 0
    db 'ehj wufjrb ljfcnsvdbaekufsr', 0E6h, 'B', 'tjdhor dtgl', 0
    db 2, 9, 15, 22, 30, 36, 42, 49, 58, 63, 70, 79, 86, 93, 100, 105, 112, 120, 127, 133, 142, 149, 156, 163, 169, 175, 184, 189, 198, 205, 210, 217, 226, 233, 239, 245, 254, 5, 12, 19, 26, 32, 39, 46, 54, 61, 66, 74, 81, 89, 96, 103, 109, 115, 124, 129, 138, 144, 152, 159, 165, 173, 178
    dw 39984, 1009, 23989, 56012, 36793, 44750, 7982, 7054, 40041, 50194, 13665, 61E6h, 5315, 41090
    db 01Ah, 00Fh, 055h, 08Ch, 073h, 030h, 09Ah, 060h, 065h, 038h, 043h, 0F1h, 0A8h, 013h, 04Eh, 0D8h, 04Eh, 0D5h, 0DDh, 069h, 066h, 08Bh, 082h, 0D3h, 0F1h, 053h, 032h, 000h, 050h, 05Fh, 0D5h, 0D3h, 069h, 0D0h, 095h, 0DBh, 0BFh, 07Eh, 093h, 048h, 0ADh, 0EAh, 0B6h, 078h, 0F3h, 0E4h, 061h, 06Fh, 028h, 05Ch, 0FEh, 049h, 0A2h, 08Ah, 0C3h, 0EDh, 0CDh, 088h, 0CFh, 015h, 0EFh, 077h, 0AEh, 05Ch, 016h, 028h, 0B6h, 059h, 085h, 026h, 080h, 01Bh, 0A1h, 00Fh, 0DCh, 07Bh, 093h, 0F0h, 0B9h, 053h, 012h, 00Ch, 08Ah, 0C8h, 0C2h, 0D4h, 0FEh, 0F6h, 03Eh, 073h, 02Fh, 018h, 0BCh, 0ACh, 0ADh, 02Dh, 0DAh, 08Dh, 0AAh, 0ACh, 092h, 023h, 08Dh, 03Bh, 044h, 0F5h, 065h, 0FDh, 0B3h, 011h, 05Fh, 0B4h, 0CCh, 0C4h, 0BEh, 050h, 09Bh, 038h, 0B9h
    times 30 db 0
    times 129 db 0
    db 06Ch, 028h, 0C9h, 0A4h, 02Fh, 041h, 092h, 081h, 0EEh, 078h, 0D1h, 0A9h, 027h, 015h, 0E4h, 061h, 03Fh, 078h, 0EFh, 0C3h, 08Fh, 079h, 0CFh, 097h, 082h, 068h, 0ACh, 0A0h, 04Ch, 0CCh, 0F2h, 026h, 01Eh, 04Ch, 0A4h, 091h, 0F0h, 0C6h, 0CBh, 019h, 045h, 045h, 000h, 041h, 0BEh, 0E6h, 0E9h, 00Eh, 0FAh, 00Fh, 0BCh, 037h, 003h, 072h, 0A4h, 06Bh, 0BBh, 08Ch, 0B6h, 016h, 090h, 037h, 0A1h, 071h, 030h, 077h, 02Bh, 0A4h, 0A8h, 02Ah, 0E7h, 0E5h, 07Bh, 04Bh, 0DEh, 00Fh, 02Ch, 0A7h, 028h, 077h
    db 015h, 006h, 0F2h, 0BAh, 06Bh, 098h, 0F8h, 048h, 017h, 093h, 08Eh, 057h, 0ACh, 026h, 0BDh, 01Dh, 0C5h, 0FCh, 0B0h, 0A1h, 0C7h, 0A1h, 04Fh, 0E3h, 090h, 0C9h, 04Fh, 015h, 077h, 01Ah, 04Bh, 07Fh, 0B4h, 0AFh, 0FAh, 0F5h, 0AAh, 0FEh, 095h, 06Bh, 0EBh, 0E7h, 0E7h, 078h, 01Dh, 09Ah, 01Dh, 0E6h, 042h, 0CFh, 0B8h, 0F5h, 0F8h, 0F5h, 0F6h, 0C0h, 095h, 01Eh, 068h, 066h, 0EAh, 069h, 0F3h, 0BBh, 0EEh, 038h, 0AAh, 0F2h, 0BCh, 03Fh, 01Fh, 0E7h, 005h, 0BBh, 0AEh, 07Bh, 0A2h, 021h, 0A0h, 048h, 00Dh, 0C3h, 08Ah, 05Fh, 0A9h, 002h, 0C4h, 01Dh, 027h, 074h, 0A9h, 0A0h, 06Bh, 054h, 063h, 00Eh, 01Ch, 05Eh, 08Ch, 006h, 0F0h, 046h, 045h, 0ADh, 09Ah, 096h, 00Eh, 0CCh, 0DDh, 0C0h, 01Eh, 0A5h, 039h, 006h, 04Eh, 083h, 055h, 027h, 068h, 05Bh, 09Fh, 0DCh, 0E3h, 0B5h, 045h, 0E8h, 0DDh, 0EFh, 09Dh, 0B3h, 088h, 000h, 0F5h, 0E9h, 02Ch, 02Bh, 0B7h, 0C2h, 064h, 01Fh, 09Ah, 06Bh, 085h, 0F9h, 0BCh, 0C2h, 094h, 02Bh
    dw 31751, 64652, 3226, 29777, 19352, 34724, 38809, 3000, 58920, 56796, 55683, 42E6h, 449, 29741, 3951, 18503, 8683, 62440, 65061, 6307, 46216, 59114, 13863, 47802, 21494, 48007, 7987, 23752, 57477, 23590, 64013, 19075, 36403
    db 'op tj', 0E6h, 'a', 'pnukpbjbvchg rhcrsfmiiebh', 0
    times 139 db 0
    db 2, 7, 15, 23, 30, 35, 43, 49, 58, 64, 72, 77, 85, 91, 98, 107, 112, 120, 128, 133, 142, 147, 154, 162, 168, 176, 184, 191, 197, 203, 212, 219, 226, 232, 238, 246, 253, 3, 10, 19, 25, 32, 38, 46, 54, 60, 68, 75, 80, 87, 94, 101, 110, 117, 122, 129, 136, 145, 152, 159, 164, 171, 179, 186, 192, 199, 206, 213, 221, 229, 234, 242, 249, 255, 8, 15, 20, 28, 35, 41, 48, 55, 63, 71, 78, 84, 90, 98, 105, 111, 120, 126, 134, 139, 148, 154, 160, 167, 175, 183, 190, 195, 202, 211, 218, 224, 230, 238, 246, 252, 4, 9, 18, 23, 32, 39, 46, 52, 58, 65, 72, 81, 87, 93, 100, 108, 115, 123, 128, 135, 142, 151, 158, 165, 171, 178, 185, 192, 198, 205, 214, 221, 228, 234, 242, 247, 0, 7, 14, 19, 26, 33, 40, 47, 56, 63, 69, 75, 84, 90, 97, 105, 112, 119, 125, 133, 140, 147, 152, 161, 166, 175, 181, 187, 194, 202, 208, 215, 222, 229, 237, 244, 252, 2, 10, 15, 23, 30, 38, 45, 51, 59, 64, 73, 78, 86, 92, 101, 107, 114, 120, 128, 134, 141, 149, 155, 163, 171, 176, 184, 192, 198, 205, 212, 219, 225, 234, 241, 247, 253, 5, 13, 19, 25, 33, 40, 48, 54, 60, 68, 75, 82, 88, 97, 102, 109, 117, 125, 132
    db 074h, 0F1h, 053h, 02Fh, 092h, 0BDh, 0DDh, 0F2h, 0C3h, 058h, 0E0h, 094h, 07Fh, 088h, 0EBh, 0E5h, 013h, 0E5h, 0B5h, 0BDh, 05Ah, 0A2h, 01Ch, 079h, 0ACh, 039h, 0D0h, 040h, 0C3h, 084h, 0C8h, 000h, 031h, 0D9h, 086h, 0F7h, 033h, 0FAh, 0BEh, 0B2h, 0E4h, 011h, 0B2h, 068h, 07Ch, 0BDh, 037h, 0E4h, 061h, 017h, 0B4h, 0FDh, 063h, 099h, 01Dh, 028h, 078h, 059h, 0C2h, 06Fh, 0C0h, 020h, 048h, 032h, 026h, 080h, 010h, 0A7h, 05Bh, 0C9h, 0A9h, 0DCh, 0CDh, 0BDh, 0B7h, 097h, 051h, 01Ch, 0E0h, 0EDh, 0E2h, 05Eh, 091h, 073h, 0C4h, 03Dh, 050h, 085h, 0A3h, 03Ah, 015h, 029h, 036h, 035h, 0E2h, 003h, 0EBh, 0CEh, 0ADh
    times 289 db 0
    db 0C3h, 07Eh, 0ABh, 080h, 04Eh, 0E3h, 08Eh, 08Eh, 0FFh, 007h, 066h, 0C0h, 068h, 0D4h, 0ECh, 01Ah, 01Bh, 075h, 0B8h, 028h, 0F4h, 05Fh, 01Fh, 0EBh, 091h, 08Ah, 013h, 011h, 067h, 056h, 08Dh, 070h, 016h, 0E6h, 042h, 058h, 05Ah, 035h, 0A9h, 0E7h, 0D2h, 0C6h, 0C9h, 07Dh, 003h, 0D0h, 0F6h, 0AEh, 08Ch, 048h, 0CDh, 0CAh, 08Bh, 0A5h, 002h, 02Ah, 064h, 033h, 0DFh, 04Ah, 051h, 0E1h, 079h, 052h, 08Fh, 0DEh, 025h, 035h, 070h, 0F3h, 000h, 0F6h, 0CBh, 0F1h, 03Dh, 0AEh
    db 1, 7, 15, 22, 28, 37, 42, 51, 57, 65, 70, 77, 86, 93, 98, 106, 112, 119, 127, 134, 141, 148, 154, 162, 168, 175, 182, 189, 196, 203, 211, 217, 224, 233, 239, 246, 253, 5, 11, 19, 24, 32, 38, 45, 53
    db 0FCh, 059h, 093h, 092h, 0BEh, 062h, 0FAh, 020h, 0A9h, 005h, 0B4h, 0BAh, 080h, 074h, 036h, 03Bh, 04Bh, 003h, 007h, 026h, 0A1h, 050h, 09Bh, 05Ch, 002h, 0C3h, 08Ah, 077h, 020h, 07Bh, 09Ah, 0E2h, 0B5h, 08Eh, 05Ah, 020h, 04Fh, 0C3h, 025h, 0CBh, 06Fh, 0CCh, 09Dh, 0FFh, 064h, 03Fh, 0EEh, 09Ch, 00Bh, 052h, 090h, 02Dh, 033h, 069h, 0EDh, 09Eh, 053h, 0AAh, 005h, 047h, 022h, 08Ah, 00Eh, 0B8h, 063h, 06Ah, 0A6h, 02Eh, 09Dh, 05Ah, 064h, 0E7h, 088h, 01Ch, 0EEh, 087h, 06Dh, 054h, 095h, 01Dh, 0DDh, 0EDh, 0F3h, 068h, 0B2h, 0EFh, 025h, 061h, 07Ch, 0E6h, 061h, 076h, 087h, 0ECh, 0BFh, 0A4h, 076h, 0B3h
    times 47 db 0
    db 05Ah, 0B8h, 023h, 0AEh, 083h, 0DBh, 0C1h, 0B3h, 0E9h, 0CFh, 038h, 0A0h, 0ACh, 091h, 0CCh, 058h, 071h, 053h, 086h, 084h, 092h, 034h, 084h, 0E6h, 042h, 0F8h, 03Ah, 022h, 0B4h, 016h, 03Eh, 00Ch, 03Ah, 0D3h, 046h, 0C8h, 046h, 0D8h, 075h, 003h, 0EAh, 0BDh, 060h, 0E1h, 0A9h, 0FDh, 0BFh, 01Fh, 068h, 00Bh, 0A5h, 0DBh, 0BFh, 0B8h, 0E2h, 026h, 0C3h, 095h, 0CDh, 05Fh, 07Ah, 05Eh, 08Fh, 0F0h, 0CFh, 0FBh, 0A2h, 056h, 0ECh, 09Ch, 0AEh, 0E6h, 071h, 019h, 0BCh, 097h, 0B7h, 097h, 095h, 0ADh, 070h, 028h, 075h, 0DDh, 02Ch, 059h, 008h, 0E7h, 033h, 078h, 072h, 03Fh, 071h
    db 005h, 0D8h, 06Eh, 013h, 0A7h, 0FBh, 05Fh, 06Bh, 076h, 06Ah, 04Ch, 052h, 014h, 055h, 080h, 064h, 067h, 000h, 098h, 019h, 004h, 03Bh, 09Fh, 09Ah, 091h, 00Bh, 083h, 0F2h, 00Fh, 04Eh, 0F3h, 0B6h, 097h, 099h, 0FEh, 0DEh, 0B2h, 015h, 021h, 05Ch, 031h, 0C7h, 069h, 0B6h, 0BAh, 09Ah, 0A4h, 0ACh, 09Fh, 0AAh, 002h, 03Bh, 0EEh, 0D1h, 009h, 0A7h, 020h, 070h, 080h, 000h, 005h, 036h, 05Bh, 086h, 05Bh, 0E6h, 05Fh, 0D9h, 0A7h, 081h, 055h, 058h, 05Fh, 036h, 0D7h, 055h, 0A7h, 0BDh, 0CCh, 005h, 0AEh, 0CEh, 0B6h, 02Bh, 03Ch, 0C4h, 0C4h, 0E0h, 0D9h, 0E6h, 042h, 0A0h, 0C6h, 0B1h
    dw 141, 2300, 15327, 46050, 16668, 41823, 4625, 29807, 30026, 533, 42E6h, 28246, 16434, 40191, 61070, 48332, 49181, 59931, 44476
    db 1, 7, 14, 22, 30, 36, 44, 51, 56, 65, 71, 79, 85, 93, 100, 106, 113, 121, 127, 135, 142, 149, 155, 162, 168, 176, 182, 191, 196, 205, 212, 217, 224, 231, 240, 247, 252, 5, 10, 19, 26, 31, 40, 45, 52, 59, 68, 75, 82, 89, 95, 102, 109, 116, 122, 130, 136, 143, 152, 158, 165, 171, 179, 185, 192, 199, 206, 214, 222, 229, 234, 243, 250, 255, 6, 13, 22, 27, 35, 41, 50, 55, 62, 71, 77, 83, 92, 97, 104, 113, 120, 125, 132, 141, 146, 155, 161, 167, 175, 182, 188, 195, 204, 211, 217, 225, 230, 237, 245, 252, 4, 10, 18, 23, 30, 39, 44, 53, 58, 65, 72, 79, 88, 95, 101, 108
    times 223 db 0
    db 'bgcgwhuhatnobr', 0E4h, 'a', 'tkbtifmvwbn bstsrd', 0
    db 05Dh, 03Eh, 034h, 0A7h, 0B0h, 084h, 0C1h, 020h, 0E3h, 0C3h, 0DAh, 02Eh, 003h, 036h, 0B0h, 044h, 0E5h, 0E3h, 095h, 066h, 0BFh, 01Bh, 0C7h, 079h, 03Fh, 07Eh, 028h, 00Ch, 034h, 0E5h, 09Dh, 07Ah, 0C5h, 031h, 014h, 0D1h, 056h, 057h, 076h, 0F2h, 06Dh, 083h, 0EBh, 07Ch, 06Dh, 06Dh, 044h, 05Dh, 0A7h, 0D4h, 037h, 058h, 052h, 0C8h, 0FCh, 038h, 091h, 055h, 047h, 0C9h, 0D6h, 01Dh, 05Fh, 0ADh, 0BEh, 093h, 0E2h, 0E4h, 061h, 06Ah, 052h, 04Fh, 056h, 005h, 08Dh, 084h, 0C7h, 008h, 077h, 05Fh, 0CFh, 030h, 0F9h, 0C8h, 093h, 038h, 0C0h, 02Dh, 00Fh, 0CCh, 0FDh, 06Bh, 012h, 028h, 0F1h, 02Ch, 0D3h, 01Dh, 04Eh, 082h, 0CAh, 0B0h, 03Ch, 0A2h, 01Eh, 07Fh, 0D8h, 020h, 0A9h, 082h, 062h, 0B3h, 04Fh, 0B1h, 0A1h, 038h, 02Eh, 020h, 063h, 0F8h, 027h, 079h, 027h, 0B3h, 0E9h, 0E8h, 09Ah, 040h, 057h, 0AFh, 035h, 059h, 04Fh, 0BFh, 029h, 09Ah, 099h, 0E4h, 0F4h, 019h, 0B7h, 0DEh, 0ABh, 091h, 024h, 03Ch
    db 0, 8, 16, 22, 29, 37, 42, 51, 57, 65, 71, 78, 85, 91, 98, 106, 114, 119, 127, 135, 141, 148, 155, 162, 168, 177, 184, 189, 197, 203, 211, 217, 226, 233, 238, 246, 253, 3, 12, 18, 24, 33, 40, 46, 52, 60, 67, 75, 81, 88, 96, 102, 109, 116, 123, 129, 137, 143, 150, 158, 164, 172, 178, 185, 192, 200, 207, 215, 220, 229, 236, 243, 249, 1, 6, 15, 22, 28, 35, 42, 50, 55, 62, 70, 77, 83, 90, 98, 105, 112, 120, 126, 134, 139, 146, 155, 162, 169, 174, 182, 190, 195, 203, 211, 218, 224, 232, 238, 246, 253, 3, 9, 17, 25, 30, 38, 46, 51, 58, 66, 73, 79, 86, 94, 100, 107, 115, 121, 128, 136, 143, 150, 157, 163, 170, 179, 184, 192, 199, 206, 212, 220, 226, 234, 241, 248, 255, 5, 14, 20, 28, 33, 40, 47, 55, 63, 70, 76, 82, 89, 96, 104, 111, 119, 125, 132, 139, 145, 154, 160, 167, 173, 180, 189, 195, 202, 209, 215, 222, 231, 236, 245, 250, 2, 9, 17, 24, 29, 36, 44, 52, 59, 65, 71, 78, 85, 94, 101, 106, 115, 120, 128, 134, 142, 148, 157, 164, 169, 178, 184, 190
    db 'jtjwas', 0E6h, 'B', 'gdmjtattlnitgcihtwccfi ', 0
    db 'w gibwcojbiodnoc', 0E4h, 'a', 'oiccnaadmseh', 0
    db 004h, 005h, 0AAh, 06Fh, 0D7h, 006h, 055h, 03Eh, 092h, 050h, 056h, 09Fh, 0BFh, 035h, 084h, 08Eh, 01Fh, 0C9h, 0C3h, 0FAh, 073h, 028h, 003h, 0ECh, 01Ah, 0ECh, 0F3h, 04Eh, 080h, 0D9h, 019h, 0BBh, 064h, 00Ch, 0F9h, 0C5h, 064h, 0CDh, 019h, 031h, 0B9h, 05Fh, 05Bh, 0ECh, 02Dh, 047h, 0ADh, 041h, 0AFh, 05Ch, 0BBh, 05Fh, 017h, 010h, 07Ah, 0D3h, 034h, 02Fh, 0DAh, 064h, 0F5h, 058h, 003h, 02Bh, 0F9h, 0ACh, 0E3h, 0E6h, 061h, 08Fh, 0F2h, 0DEh, 023h, 0EAh, 015h, 0D1h, 05Ah, 088h, 033h, 0AFh, 0B8h, 086h, 014h, 04Eh, 066h, 046h, 049h, 0DCh, 0A0h, 0D1h, 03Fh, 07Ah, 0A9h, 0B7h, 0D1h, 0D3h, 03Eh, 024h, 021h, 0EEh, 0E9h, 016h, 002h, 0FEh, 0E8h, 03Ch, 0FEh, 011h, 09Bh, 038h, 002h, 075h, 09Fh, 094h, 0F4h, 0DEh, 0ABh, 0B4h, 065h, 0EEh, 052h, 0ABh, 0FEh, 06Dh, 0E0h, 09Dh, 0F2h, 072h, 091h, 09Eh, 0B6h, 021h, 0C0h, 0AFh, 0E3h, 0FBh, 0CFh, 025h, 0BAh, 080h, 061h, 0A9h, 0ECh, 0F2h, 033h, 097h, 0FBh, 043h, 038h, 0F8h, 007h, 0F8h, 07Dh, 0BCh, 0BFh, 045h, 0AAh, 082h, 060h, 0C4h, 082h, 02Eh, 037h, 086h, 0D6h, 04Fh, 02Bh, 0B9h, 05Dh, 0B8h, 075h
    db 'gicjj', 0E6h, 'B', ' wkv', 0
    times 184 db 0
    db 'nkovsffpnwuk kfehdfevjhucs', 0E6h, 'B', 'ldtw', 0
    times 161 db 0
    db 05Fh, 0B9h, 0FDh, 0B4h, 005h, 036h, 02Fh, 03Fh, 0E3h, 02Bh, 0D8h, 0EEh, 04Dh, 0D8h, 0ADh, 055h, 0A1h, 059h, 07Fh, 065h, 062h, 0DEh, 08Ch, 061h, 030h, 02Ah, 03Eh, 029h, 00Eh, 02Eh, 0FAh, 065h, 0E7h, 07Ch, 020h, 0A1h, 01Dh, 0A1h, 0EDh, 057h, 0CCh, 017h, 0FAh, 0CDh, 0FCh, 0FAh, 06Fh, 0FCh, 0FFh, 0A9h, 0F6h, 0C4h, 0CCh, 069h, 080h, 0C8h, 0E6h, 042h, 0A7h, 01Fh, 0E8h
    db 0, 7, 16, 22, 30, 36, 42, 49, 57, 64, 72, 77, 85, 93, 100, 106, 114, 121, 127, 135, 141, 149, 155, 162, 168, 175, 183, 189, 197, 204, 210, 219, 226, 231, 240, 245, 252, 5, 12, 17, 26, 33, 38, 46, 54, 60, 66, 75, 80, 88, 96, 103, 110, 115, 122, 131, 137, 144, 151, 158, 166, 171, 180, 187, 192, 200, 207, 213, 222, 229, 236, 241, 248, 255, 6, 13, 22, 27, 34, 42, 49, 57, 64, 71, 78, 84, 90, 99, 104, 111, 118, 125, 134, 141, 148, 154, 160, 167, 174, 182, 189, 196, 202, 211, 218, 223, 231, 239, 245, 252, 4, 11, 17, 23, 32, 39, 45, 52, 60, 66, 74, 79, 88, 93, 101, 107, 115, 121, 128, 137, 142, 149, 156, 164, 171, 178, 184, 191, 198, 207, 212, 220, 227, 233, 242, 247, 0, 7
    times 63 db 0
    db 2, 9, 15, 21, 30, 36, 44, 51, 57, 65, 71, 79, 84, 91, 99, 106, 114, 119, 126, 134, 141, 149, 154, 161, 169, 177, 184, 189, 198, 204, 212, 217, 225, 231, 239, 246, 252, 3, 12, 17, 26, 31, 38, 47, 54, 59, 67, 74, 80, 87, 96, 103, 109, 117, 124, 131, 136, 143, 152, 159, 165, 172, 179, 186, 193, 201, 206, 214, 222, 227, 235, 242, 248, 255, 8, 14, 20, 28, 35, 42, 48, 55, 62, 69, 76, 83, 92, 98, 106, 113, 120, 126, 134, 141, 147, 153, 160, 169, 175, 181, 189, 195, 202, 209, 218, 225, 230, 238, 246, 252, 2, 11, 17, 25, 30, 38, 45, 51, 59, 66, 72, 81, 87, 93, 100, 109, 116, 121, 130, 135, 142, 150, 158, 164, 170, 178, 186, 192, 200, 205, 214, 221, 227, 235, 242, 247, 0, 7, 14, 21, 27, 35, 42, 48, 55, 62, 69, 77, 82, 91, 96, 103, 111, 118, 126, 131, 138, 147, 152, 161, 166, 174, 182, 188, 195, 203, 209, 215, 224, 231, 237, 244, 251, 3, 10, 15, 22, 31, 38, 43, 50, 58, 65, 73, 78, 87, 93, 101, 108, 113, 120, 127, 135, 141, 150, 156, 164, 170, 178, 185, 191, 199, 206, 213, 218, 227, 233, 240, 246, 255, 4
    db 039h, 0ACh, 07Bh, 01Bh, 016h, 084h, 078h, 0A3h, 044h, 0BAh, 017h, 02Ch, 0C3h, 08Fh, 0D9h, 060h, 02Fh, 0D7h, 076h, 029h, 063h, 0C0h, 0BFh, 0E1h, 0A2h, 092h, 039h, 03Ah, 00Eh, 0DFh, 044h, 0C3h, 094h, 0D2h, 0B6h, 033h, 04Ah, 004h, 066h, 090h, 0EFh, 0A7h, 0A5h, 0E5h, 0F2h, 091h, 0BBh, 04Bh, 05Eh, 03Bh, 09Dh, 003h, 0BCh, 0B8h, 01Eh, 026h, 068h, 0AAh, 053h, 0D2h, 0A8h, 096h, 017h, 0C7h, 048h, 0C1h, 0FCh, 0D5h, 0C5h, 034h, 0FEh, 0D0h, 042h, 05Fh, 01Bh, 042h, 0B4h, 057h, 0ECh, 0EDh, 006h, 0EFh, 0ACh, 001h, 09Ah, 054h, 0D1h, 047h, 070h, 0E4h, 061h, 05Ch, 00Bh, 016h, 060h, 024h
    db 2, 7, 16, 22, 28, 37, 42, 49, 57, 64, 70, 78, 86, 91, 98, 105, 112, 119, 127, 135, 141, 147, 156, 162, 168, 176, 183, 189, 196, 204, 211, 217, 225, 233, 238, 245, 253, 4, 11, 18, 25, 32, 39, 47, 52, 61, 67, 75, 81, 89, 94, 103, 110, 117, 124, 131, 137, 144, 152, 158, 165, 173, 179, 186, 193, 201, 207, 215, 222, 228, 234, 243, 249, 1, 8, 14, 20, 27, 35, 42, 49, 57, 64, 71, 76, 83, 90, 97, 106, 111, 119, 127, 133, 139, 148, 154, 162, 169, 174, 183, 189, 197, 203, 211, 218, 223, 230, 237, 245, 252, 2, 11, 18, 23, 32, 37, 44, 53, 58, 66, 72, 79, 88, 94, 102, 108, 115, 123, 128, 136, 144, 151, 158, 165, 170, 179, 184, 192, 199, 207, 213, 219, 228, 235, 242, 247, 255, 7, 13, 21, 27, 35, 41, 49, 54, 62, 70, 76, 83, 91, 97, 103, 112, 117, 126, 132, 139, 146, 153, 161, 167, 173, 182, 187, 196, 201, 208, 216, 222, 230, 236, 243, 250, 1, 9, 15, 23, 30, 36, 43, 50, 58, 66, 71, 78, 85, 94, 99, 107, 113, 122, 127, 136, 141, 150, 157, 162, 170, 178, 185, 192, 198, 205, 211, 218, 227, 234, 240, 248, 255, 4, 11, 18, 26, 33, 40, 48, 54, 62, 68, 74, 81, 89
    dw 49637, 64113, 15648, 54284, 18773, 50111, 61E4h, 5820, 1585, 4930, 32191, 22168, 58903, 65005, 24071, 24420
    db 068h, 0EDh, 0E7h, 080h, 0FEh, 0BDh, 017h, 0ABh, 07Ch, 00Ah, 00Eh, 044h, 0D7h, 005h, 046h, 065h, 021h, 0F4h, 0A3h, 08Bh, 0B5h, 0CAh, 016h, 0ADh, 00Ch, 032h, 0B4h, 01Fh, 044h, 0D6h, 0EBh, 019h, 08Fh, 03Bh, 0B5h, 00Dh, 017h, 072h, 031h, 093h, 00Ah, 02Ch, 0B3h, 0B1h, 074h, 06Ch, 013h, 041h, 02Ch, 0F9h, 00Eh, 0BEh, 09Bh, 0E4h, 086h, 05Bh, 052h, 029h, 067h, 0B0h, 0CEh, 086h, 0CCh, 071h, 0F8h, 0E5h, 069h, 043h, 00Fh, 0E7h, 0F7h, 0B2h, 07Bh, 04Dh, 0CAh, 038h, 04Fh, 0FFh, 0D3h, 011h, 0E6h, 042h, 041h, 045h, 099h, 0F6h, 0A3h, 09Ch, 08Bh, 06Eh, 0BBh, 0B4h, 04Ah, 039h, 0C6h, 0BCh, 050h, 0AAh, 0BEh, 061h, 002h, 0EFh, 0EBh, 074h, 083h, 030h, 0E6h, 055h, 0E5h, 00Fh, 0F3h, 03Eh, 018h, 061h, 088h, 0FAh, 046h, 058h, 03Bh, 0DEh, 021h, 0A6h, 04Bh, 025h, 00Fh, 052h, 01Fh, 0E7h, 0BEh, 030h
    db 0C6h, 022h, 07Fh, 0ABh, 04Ah, 0B2h, 036h, 02Fh, 00Eh, 0D9h, 0B4h, 09Bh, 035h, 078h, 051h, 03Ch, 0A3h, 093h, 0ABh, 0A4h, 0F5h, 040h, 050h, 053h, 04Ch, 01Ah, 083h, 014h, 0DDh, 014h, 0D4h, 07Fh, 0D6h, 0FDh, 0B4h, 022h, 058h, 042h, 0B6h, 02Bh, 038h, 0BCh, 018h, 0FCh, 00Ah, 0AEh, 025h, 070h, 0F9h, 074h, 0EAh, 0A5h, 007h, 010h, 087h, 01Ch, 03Bh, 04Ah, 063h, 07Ah, 02Ah, 088h, 050h, 0E1h, 0F6h, 0C8h, 0D8h, 053h, 022h, 09Fh, 043h, 08Bh, 0E6h, 042h, 033h, 0B8h, 057h, 0F9h, 072h, 084h, 0BDh, 02Eh, 034h, 014h, 016h, 0F8h, 035h, 0BDh, 0FAh, 0C8h, 041h, 054h, 0B0h, 05Dh, 031h, 085h, 0B9h, 016h, 068h, 070h, 0A8h, 004h, 0D1h, 022h, 08Fh, 06Eh, 039h, 049h, 099h, 037h, 0BDh, 0F2h, 04Ah, 0B1h, 0B0h, 015h, 0B7h, 089h, 02Fh, 074h, 0F6h, 09Ah, 0E9h, 0ACh, 03Eh, 039h, 0F5h, 0D3h, 0A9h, 069h, 0A7h, 00Bh, 0F5h, 0D3h, 002h, 086h, 0E3h, 093h, 04Ch, 0A6h, 0CDh, 0EEh, 0AAh, 07Ch, 02Dh, 04Dh, 087h, 03Ah, 000h, 012h, 032h, 031h, 024h, 027h, 0D6h, 024h, 091h, 072h, 022h, 07Eh, 04Ch, 001h, 092h, 036h, 06Ah, 0F4h, 00Bh, 00Eh, 0D5h, 07Eh, 081h, 0BFh, 0B4h, 05Ch, 072h
    times 163 db 0
    db ' kl', 0E4h, 'a', 'hacmjmsfl', 0
    db 2, 7, 16, 23, 29, 36, 42, 50, 58, 65, 71, 78, 85, 91, 98, 105, 113, 121, 128, 135, 141, 147, 154, 161, 170, 176, 184, 191, 196, 204, 211, 219, 224, 232, 240, 247, 253, 3, 12, 19, 26, 33, 38, 47, 53, 60, 66, 74, 81, 89, 96, 101, 108, 117, 123, 130, 138, 143, 151, 157, 165, 172, 179, 186, 194, 200, 206, 215, 221, 229, 236, 241, 250, 0, 6, 13, 21, 29, 35, 43, 49, 57
    db 0, 8, 14, 21, 30, 37, 44, 49, 56, 63, 72, 78, 86, 91, 99, 105, 114, 120, 128, 133, 140, 147, 154, 163, 169, 175, 184, 191, 196, 204, 210, 217, 225, 232, 239, 247, 252, 3, 12, 17, 24, 33, 40, 46, 53, 60, 67, 73, 82, 87, 94, 101, 109, 116, 122, 129, 138, 143, 151, 158, 166, 171, 179, 186, 193, 200, 208, 215, 221, 227, 234, 242, 249, 1, 6, 14, 22, 29, 35, 41, 48, 55, 62, 71, 78, 84, 90, 98, 104, 112, 118, 125, 134, 141, 148, 153, 161, 169, 175, 182, 189, 196, 204, 210, 217, 225, 230, 238, 246, 252, 3, 9, 16, 24, 31, 37, 46
    dw 20361, 54128, 52927, 24242, 19574, 39719, 49476, 46041, 5313, 58871, 54259, 42E6h, 10821, 48491, 20088, 15871, 33742, 56488, 4509, 37511, 48096, 4368, 34106
    times 193 db 0
    dw 42925, 26743, 20332, 14473, 50309, 61E6h, 40640, 11071, 3642, 17986, 10243, 61266, 61921, 12033, 36911, 7060, 2538, 14723, 51257, 24405, 38410, 59030, 21581, 35863, 19801, 63522, 39456
    dw 46865, 38562, 17241, 61E4h, 51505, 51863, 8788
    db 0, 7, 15, 23, 29, 37, 44, 50, 56, 63, 70, 77, 86, 91, 98, 105, 113, 120, 127, 135, 142, 149, 155, 163, 170, 177, 183, 190, 198, 205, 212, 218, 224, 231, 238, 246, 254, 4, 10, 17, 24, 32, 40, 47, 54, 61, 66, 74, 80, 87, 94, 103, 108, 116, 122, 129, 138, 145, 151, 158, 164, 171, 178, 187, 194, 201, 207, 214, 221, 227, 236, 241, 249, 255, 8, 15, 22, 27, 35, 41
    db 1, 9, 15, 22, 29, 37, 43, 49, 56, 63, 72, 78, 86, 91, 100, 107, 113, 121, 126, 134, 141, 148, 155, 162, 170, 175, 184, 190, 197, 203, 210, 217, 226, 231, 239, 245, 253, 5, 11, 18, 24, 33, 40, 45, 53, 61, 67, 75, 80, 89, 94, 103, 110, 116, 123, 131, 136, 145, 152, 158, 165, 171, 180, 186, 193, 200, 206, 213, 222, 229, 234, 241, 250, 0, 8, 13, 22, 28, 36, 41, 49, 56, 62, 69, 78, 84, 91, 98, 105, 113, 118, 127, 132, 139, 148, 154, 161, 169, 176, 181, 189, 197, 204, 210, 217, 223, 230, 237, 244, 252, 4, 10, 17, 25, 31, 38, 45, 53, 58, 66, 73, 81, 86, 93, 100, 108, 115, 122, 130, 137, 142, 151, 156, 164, 172, 179, 185, 192, 200, 205, 212, 219, 226, 235, 241, 247, 255, 6, 13, 21
    db 085h, 03Ah, 010h, 0FAh, 0F3h, 0A9h, 03Dh, 06Dh, 0FDh, 078h, 062h, 05Ch, 027h, 0FFh, 06Ah, 00Fh, 012h, 000h, 07Dh, 058h, 041h, 0BCh, 0B0h, 092h, 093h, 08Ah, 0D2h, 041h, 0BDh, 086h, 0F9h, 013h, 0A5h, 05Fh, 0EFh, 0F7h, 0CCh, 097h, 0C6h, 065h, 0D9h, 039h, 09Ah, 011h, 094h, 0E1h, 0BFh, 0E6h, 008h, 085h, 060h, 0D3h, 099h, 056h, 0C0h, 0AFh, 070h, 0D3h, 0BFh, 07Ch, 0E6h, 042h, 0C9h, 07Dh, 0ECh, 096h, 0A5h, 0F1h, 06Ch, 0A7h, 034h, 07Ah, 081h, 0D1h, 07Eh, 0E8h, 091h, 02Bh, 02Dh, 0FEh, 0ABh, 029h, 09Fh, 029h, 03Fh, 04Fh, 0CDh, 0B0h, 0E8h, 02Dh, 0D5h, 0FEh, 013h, 00Fh, 054h, 0A9h, 08Ah, 0B0h, 04Ah, 0FCh, 030h, 0B1h, 00Ch, 018h, 070h, 05Bh, 0CDh, 098h, 0DEh, 0EBh, 062h, 066h, 0B5h, 05Ch, 011h, 0CFh, 0A0h, 002h, 068h, 03Eh, 002h, 0DDh, 0C3h, 078h, 04Dh, 03Bh, 05Eh, 03Eh, 031h, 031h, 083h, 07Fh, 00Fh
    db 064h, 0A1h, 0F0h, 0E9h, 078h, 0F7h, 02Bh, 0DDh, 0B8h, 03Bh, 02Eh, 08Ah, 0B8h, 0F4h, 076h, 00Ah, 01Bh, 021h, 094h, 0E8h, 081h, 0BDh, 0A8h, 043h, 071h, 084h, 0CAh, 023h, 053h, 0EAh, 08Fh, 0BDh, 013h, 074h, 067h, 07Fh, 0A0h, 03Ah, 0B3h, 08Bh, 0E9h, 02Eh, 090h, 0D1h, 0FEh, 034h, 027h, 058h, 0FCh, 0F7h, 068h, 053h, 08Ch, 00Ch, 0ECh, 059h, 057h, 082h, 021h, 0CEh, 034h, 054h, 074h, 05Fh, 035h, 0A4h, 0F2h, 072h, 0E4h, 061h, 0A7h, 004h, 067h, 0FFh, 0D6h, 0B6h, 0F6h, 070h, 0E7h, 0E5h, 0A1h, 04Dh, 09Ah, 0F2h, 026h, 092h, 03Ch, 0F5h, 02Eh, 004h, 02Eh, 027h, 024h, 0E5h, 090h, 071h, 0F9h, 045h, 084h, 0D1h, 0D0h, 074h, 0C8h, 047h, 05Fh, 021h, 013h, 0FBh, 038h, 03Bh, 078h, 0A4h, 0D2h, 079h, 021h, 0ABh, 082h, 067h, 00Ah, 093h, 08Bh, 015h, 092h, 052h, 085h, 040h, 056h, 0B9h, 0C9h, 027h, 09Eh, 0EBh, 084h, 0EAh, 03Ch, 0CDh, 0D0h, 05Ah, 011h, 0F5h, 006h, 007h, 096h
    db 0C7h, 097h, 0D5h, 0E7h, 087h, 0C6h, 0BFh, 0A1h, 0BAh, 083h, 0FFh, 019h, 04Dh, 0EAh, 0CFh, 026h, 06Dh, 081h, 0DFh, 0BFh, 03Fh, 012h, 096h, 02Ch, 00Ah, 03Ch, 077h, 0CCh, 0D9h, 008h, 0F1h, 021h, 05Dh, 042h, 07Fh, 0BEh, 082h, 027h, 03Ah, 03Fh, 0AFh, 00Eh, 0FDh, 0E8h, 0B4h, 029h, 0F1h, 068h, 017h, 00Eh, 062h, 05Eh, 00Eh, 0DFh, 0B2h, 0FFh, 0AEh, 01Fh, 065h, 085h, 0C4h, 045h, 066h, 00Fh, 07Bh, 016h, 0F8h, 06Ah, 0C6h, 0ADh, 05Bh, 0E4h, 063h, 09Ch, 02Eh, 029h, 044h, 045h, 0DEh, 097h, 0CBh, 067h, 062h, 02Ch, 08Eh, 055h, 0B9h, 020h, 095h, 096h, 015h, 0E9h, 0BCh, 032h, 0AFh, 096h, 011h, 0E6h, 045h, 049h, 0FEh, 0DFh, 093h, 0E6h, 042h, 050h, 040h, 0C1h, 0B5h, 01Dh, 017h, 01Ah, 012h, 0E0h, 009h, 05Dh, 02Ch, 0EFh, 02Ah, 086h, 016h, 0F1h, 066h, 0CEh, 051h, 081h, 08Ch, 0E7h, 0E0h, 05Fh, 089h, 028h, 074h, 053h, 02Ch, 05Fh, 0BEh, 0AAh, 058h, 09Fh, 01Ah, 0BEh, 0FDh, 0DCh
    db 'k mif', 0E6h, 'a', 'mjpc rpls', 0
    dw 40303, 9045, 35168, 2953, 45926, 61E4h, 14607, 35662, 33577, 45839, 48026, 3443, 8063
    db 'anwemijlgnukbaf', 0E6h, 'B', 'nomkw', 0
    db 0A3h, 0E3h, 07Eh, 0F4h, 0FBh, 043h, 08Ah, 0E5h, 038h, 090h, 0E6h, 042h, 0D5h, 07Ah, 056h, 040h, 05Ch, 049h, 08Eh, 09Ch, 065h, 097h, 038h, 0D0h, 03Dh, 02Bh, 095h, 039h, 090h, 06Eh, 0F2h, 0B2h, 039h, 074h, 036h, 071h, 041h, 09Bh, 0A4h, 065h, 00Bh, 09Ch, 02Ch, 046h, 02Ch, 05Eh, 0DCh, 0E1h, 0E0h, 023h, 04Ch, 097h, 0A6h, 0ADh, 02Ch, 0D6h, 087h, 068h, 071h, 04Ch, 0E2h, 091h, 0A1h, 085h, 0DCh, 090h, 023h, 0EFh, 009h, 054h, 0A0h, 00Ah, 05Ah, 0F7h, 0E2h, 0BDh, 08Bh, 06Eh, 03Ah, 0FCh, 027h, 0DAh, 0DDh, 073h, 08Ch, 00Bh, 093h, 094h, 0FCh, 0CBh, 0CEh, 03Bh, 0ECh, 0F1h, 0E8h, 09Bh, 0F1h, 08Fh, 00Dh, 0AAh
    dw 42E6h, 59018, 29701, 46466, 3528, 62203, 12941, 12159, 45090, 57123, 54739, 5628, 63105, 39633, 37155, 48617
    db 'ucmsm', 0E6h, 'a', 'cfllvj', 0
    db 0, 7, 14, 22, 28, 35, 44, 49, 56, 63, 70, 78, 85, 93, 100, 106, 112, 120, 128, 135, 140, 148, 154, 163, 168, 175, 182, 191, 196, 204, 212, 219, 226, 231, 239, 247, 254, 4, 11, 17, 25, 32, 40, 47, 53, 60, 67, 73, 81, 87, 95, 101, 110, 117, 122, 130, 137, 145, 151, 159, 165, 172, 178, 186, 192, 199, 206, 213, 222, 228, 235, 243, 248, 1, 7, 14, 20, 27, 34, 43, 49, 55, 62, 69, 78, 84, 91, 98, 105, 113, 119, 127, 133, 141, 147, 154, 162, 168, 176, 181, 190, 195, 203, 210, 217, 223, 232, 238, 244, 251, 2, 10, 18, 25, 32, 39, 45, 51, 59, 66, 72, 81, 87, 94, 102, 108, 114, 121, 128, 137, 143, 149, 156, 163, 172, 179, 186, 193, 200, 207, 212, 219, 228, 233, 241, 249, 255, 6, 14, 21, 26, 34, 40, 49, 55, 61, 69
    times 41 db 0
    db 06Ah, 089h, 095h, 0D2h, 044h, 099h, 048h, 024h, 069h, 025h, 04Eh, 0D5h, 032h, 0CFh, 020h, 008h, 0CAh, 0FFh, 040h, 065h, 0F3h, 0AFh, 0ADh, 080h, 02Eh, 07Fh, 067h, 017h, 053h, 006h, 0CCh, 0A2h, 0FDh, 083h, 097h, 0E6h, 061h, 0EBh, 0FAh, 0D5h, 0D7h, 0B2h, 015h, 055h, 0EBh, 036h, 030h, 02Ch, 00Ch, 084h, 0F6h, 0F5h, 08Dh, 0F6h, 059h, 0C8h, 013h, 0F1h, 01Fh, 0F3h, 0B5h, 060h, 03Dh, 0DFh, 00Bh, 052h, 070h, 0E6h, 090h, 029h, 091h, 08Ah, 0FCh, 089h, 087h, 08Fh, 0B9h, 06Fh, 04Eh, 076h, 0BCh, 050h, 01Ah, 002h, 0A6h, 0A7h, 0A1h, 0E6h, 066h, 0DBh, 0DBh, 062h, 0BAh, 0DAh, 0F8h, 0F2h, 089h, 048h, 0E0h, 049h, 067h, 0EEh, 049h, 022h, 02Ah, 0D5h, 0E8h, 00Ah, 012h, 07Eh, 036h, 0CAh, 0E1h, 0E2h, 00Eh, 05Ch, 015h, 045h, 0F3h, 0FFh, 023h, 0C4h, 0C2h, 087h, 062h, 058h, 058h, 0D2h, 059h, 04Fh, 0C6h, 07Ch, 039h, 013h, 005h, 0E9h, 0FDh, 0C8h, 0A3h, 02Ah, 06Dh, 045h, 00Dh, 0DEh, 064h, 0D6h, 0E9h, 070h, 038h, 0F6h, 067h, 09Fh, 052h, 082h, 029h, 0DEh, 00Ch, 0CEh, 03Eh, 021h, 0C5h, 018h, 0A5h, 060h, 0D6h, 0EFh, 0DDh, 044h, 0D8h, 018h, 04Eh, 022h, 05Eh, 052h, 066h, 00Eh, 0C6h, 031h, 0B5h, 0EBh, 00Bh, 027h, 0C5h, 0DEh, 026h, 0BBh, 01Eh, 0ECh, 005h, 07Fh, 0B3h, 059h, 093h, 054h, 0AFh, 040h
    db 2, 7, 16, 21, 30, 37, 44, 51, 56, 65, 71, 78, 85, 93, 98, 105, 114, 119, 127, 133, 140, 147, 154, 161, 168, 177, 184, 191, 197, 203, 212, 219, 226, 232, 238, 245, 252, 3, 12, 18, 26, 32, 39, 45, 53, 59, 66, 73, 80, 89, 94, 103, 110, 116, 122, 131, 137, 145, 151, 159, 165, 171, 179, 186, 194, 199, 207, 215, 221, 227, 236, 242, 250, 255, 6, 14, 22, 29, 35, 41, 50, 56, 62, 69, 76, 85, 90, 97, 104, 111, 120, 125, 134, 141, 146, 153, 160, 169, 174, 181, 189, 195, 204, 211, 216, 223, 232, 238, 245, 251, 4, 10, 16, 23, 32, 38, 44, 51, 58, 65, 73, 81, 88, 95, 101, 109, 114, 121, 129, 137, 142, 150, 157, 165, 171, 177, 185, 191, 200, 205, 214, 221, 226, 235, 240, 249, 0, 7, 13, 20, 27, 33, 42, 49, 55, 61, 69, 77
    times 275 db 0
    times 79 db 0
    dw 42E6h, 47399, 53145, 12757, 23077, 4164, 61016, 13251, 23252, 6783, 2034, 62066, 16942, 64403, 12172, 52775, 45556, 59816, 53999, 7024, 9423, 58154, 39647, 21705, 58563
    db ' gdgdpcpdlasledsh', 0E4h, 'a', 'm', 0
    db 027h, 032h, 004h, 0A6h, 019h, 02Dh, 0BEh, 082h, 0FCh, 077h, 024h, 0C7h, 0CEh, 0E6h, 061h, 077h, 080h, 03Ah, 0F7h, 0F5h
    db 092h, 0B7h, 053h, 0C7h, 040h, 00Ch, 0E6h, 042h, 079h, 0C8h, 0D3h, 09Eh, 080h, 031h, 00Bh, 03Bh, 009h, 0EFh, 059h, 050h, 05Ah, 00Fh, 03Ah, 0F0h, 0B7h, 0B0h, 02Bh, 003h, 063h, 0CFh, 0DEh, 0ECh, 017h, 041h, 02Dh, 0F1h, 026h, 047h, 06Ah, 046h, 0F3h, 074h, 0BCh, 0FFh, 0A5h, 019h, 0A9h, 00Eh, 057h, 0C7h, 08Ch, 01Dh, 05Fh, 0D6h, 0DDh, 008h, 0C7h, 0E7h, 0CBh, 0C9h, 0D2h, 0BEh, 047h, 040h, 04Bh, 000h, 0E9h, 0D1h, 0DFh, 096h, 088h, 0F0h, 09Bh, 0E9h, 04Ch, 064h, 0E1h, 063h, 04Fh, 084h, 017h, 06Dh, 035h, 022h, 0DEh, 057h, 099h, 01Ah, 057h, 033h, 087h, 03Ah, 0F7h, 015h, 0B9h, 0C0h, 095h, 0F8h, 0C1h, 01Bh, 0BEh, 08Eh, 049h, 074h, 035h
    db 'd', 0E6h, 'B', 'bvwsmvorkapcutcjwmn', 0
    dw 18944, 13601, 57646, 52169, 64383, 17847, 33800, 61E4h, 7948, 31081, 38703, 59221, 48048, 45030, 31384, 31209, 8067, 27633, 20994, 37912, 25785, 1287, 19068, 30145, 24228, 48052, 43356, 39302, 43831, 30823, 41251, 35813, 4268, 54729, 19023, 54101
    db 022h, 0D7h, 0ABh, 009h, 0C4h, 072h, 086h, 020h, 0FEh, 0DBh, 056h, 05Bh, 00Ah, 079h, 0A2h, 0E6h, 061h, 051h, 03Dh, 07Ah, 064h, 089h, 010h, 001h, 0ADh, 08Ah
    db 0C7h, 06Fh, 036h, 0A6h, 0AFh, 084h, 093h, 0B5h, 036h, 070h, 085h, 092h, 03Eh, 07Ah, 013h, 0E2h, 0B8h, 048h, 0CFh, 033h, 0E6h, 061h, 010h, 005h, 074h, 0BAh, 09Eh, 02Fh, 0CCh, 0A0h
    db 'dmdsdefk', 0E6h, 'a', 'h', 0
    db 0F2h, 073h, 0FDh, 010h, 011h, 0A8h, 0ACh, 011h, 064h, 0E1h, 09Ah, 00Ch, 0E4h, 044h, 072h, 0F9h, 00Ch, 092h, 0A0h, 0CCh, 0A7h, 03Eh, 086h, 0C5h, 03Eh, 004h, 037h, 0CCh, 0CAh, 036h, 0E6h, 061h, 001h, 0D9h, 07Ch, 032h, 0A5h, 0ECh, 0FFh, 09Fh, 0D0h, 0DDh, 0CDh, 03Ah, 0F7h, 090h, 0B4h, 03Ah, 004h, 02Ch, 0ACh, 051h, 0C3h, 087h, 00Bh, 0A3h, 082h, 0F7h, 037h, 03Ch, 03Fh, 068h, 0A5h, 040h, 019h, 0AFh, 026h, 012h, 006h, 007h, 09Bh, 069h, 0C6h, 059h, 058h, 0E7h, 059h, 0CFh, 067h, 04Ah, 0FCh, 028h, 056h, 075h, 063h, 023h, 04Fh, 06Ch, 097h, 090h, 096h, 0D8h, 046h, 0A7h, 045h, 0C7h, 0E3h, 03Fh, 079h, 025h, 0ACh, 01Ah, 06Eh, 023h, 0BAh, 082h, 06Ch, 0BCh, 084h, 0CEh, 048h, 0C4h, 06Bh, 0EAh, 0E6h, 071h, 0C2h, 04Ah, 012h, 0BCh, 013h, 051h, 019h, 0A2h, 067h, 006h, 01Ah, 038h, 029h, 0BEh, 0EAh, 05Bh, 013h, 0E4h, 065h, 0EAh, 038h, 032h, 0C0h, 0C7h, 019h, 066h, 011h, 024h, 057h, 001h, 004h, 020h, 016h, 0C5h, 0C9h, 0D4h, 0DDh, 031h, 070h, 040h, 0E5h, 0B5h, 0B8h, 0D9h, 033h, 079h, 0E0h, 0FDh, 08Eh, 03Fh, 043h, 09Ah, 00Ah, 0A8h, 005h, 074h, 0B0h, 04Ch
    db 0BEh, 0B7h, 0B9h, 06Ah, 07Ch, 0F4h, 067h, 036h, 053h, 0E4h, 061h, 070h, 0AFh, 0C5h, 0F9h, 06Dh, 0ECh, 0D2h, 0BDh, 0DEh, 0B3h, 000h, 0ACh, 059h, 0FEh, 0FDh, 033h, 054h, 09Dh, 0CFh, 00Ah, 00Ah, 0B2h, 04Eh, 050h, 03Ah, 035h, 02Fh, 0E2h, 018h, 0FDh
    dw 24639, 37135, 7644, 3177, 16443, 42183, 25216, 61E6h, 35715, 19210
    db 1, 7, 16, 21, 29, 37, 44, 49, 57, 64, 71, 79, 85, 92, 100, 107, 114, 119, 126, 133, 140, 149, 156, 161, 168, 175, 183, 190, 197, 205, 212, 219, 225, 233, 238, 245, 253, 5, 12, 17, 24, 33, 39, 47, 53, 59, 66, 74, 82, 87, 95, 101, 110, 116, 123, 129, 136, 145, 152, 158, 164, 171, 180, 186, 193, 200, 207, 215, 220, 229, 234, 243, 248, 0, 8, 15, 21, 27, 36, 41, 50, 55, 63, 69, 76, 85, 91, 99, 106, 112, 120, 127, 134, 139, 146, 153, 161, 168, 176, 181, 189, 197, 203, 209, 218, 224, 230, 237, 246, 251, 3, 9, 18, 25, 31, 39, 45, 51, 60, 65, 73, 80, 88, 93, 102, 109, 115, 122, 130, 135, 144, 151, 158, 163, 171, 177, 185, 192, 200, 206, 213, 219, 228, 233, 240, 247, 0, 7, 12, 20, 27, 35, 40, 48, 56, 61, 68, 75, 83, 89, 98, 104, 112, 117, 125, 132, 140, 146, 153, 161, 166, 174, 182, 187, 194, 203, 209, 217, 223, 231, 236, 244, 250, 3, 8, 17, 23, 30, 38, 44, 52, 59, 66, 73, 78, 85, 92, 100, 108, 113, 121, 128, 134, 142, 148
    db 2, 7, 14, 22, 28, 37, 43, 51, 57, 63, 72, 77, 85, 93, 100, 107, 114, 120, 127, 135, 140, 149, 155, 162, 169, 175, 182, 189, 198, 205, 211, 218, 224, 231
    db 1, 9, 16, 23, 28, 36, 44, 49, 57, 65, 71, 77, 86, 93, 100, 106, 114, 120, 128, 133, 142, 149, 154, 162, 168, 175, 183, 189, 196, 203, 211, 219, 225, 231, 240, 247, 253, 4, 12, 18, 25, 32, 40, 47, 54, 61, 68, 74, 80, 87, 95, 103, 108, 115, 123, 130, 138, 144, 150, 159, 165, 171, 180, 185, 194, 201, 207, 213, 222, 227, 236, 243, 250, 255, 8, 13, 21, 29, 35
    db 01Fh, 035h, 0C1h, 042h, 0DEh, 007h, 0D9h, 065h, 0F3h, 067h, 066h, 088h, 06Bh, 0F1h, 09Eh, 026h, 0E2h, 0C5h, 061h, 09Ah, 08Bh, 010h, 095h, 04Eh, 0D2h, 036h, 0ABh, 0C4h, 0E2h, 021h, 0BCh, 00Ch, 080h, 0F1h, 03Dh, 0F2h, 0EDh, 081h, 08Ch, 06Bh, 0BFh, 0E5h, 095h, 0C1h, 04Bh, 00Fh, 025h, 0E6h, 061h, 068h, 0E6h, 0EAh, 0B0h, 005h, 0C4h, 0E8h, 0AFh, 0C8h, 027h, 09Fh, 06Bh, 042h, 0EAh, 0F6h, 012h, 026h, 082h
    db 0CFh, 097h, 0ACh, 08Eh, 06Fh, 059h, 022h, 036h, 0A0h, 03Bh, 06Bh, 0E1h, 05Bh, 0AAh, 09Dh, 087h, 00Ch, 090h, 0D5h, 085h, 021h, 0B6h, 0E6h, 0A6h, 0BFh, 0E6h, 085h, 071h, 0CFh, 0CAh, 082h, 009h, 014h, 05Fh, 01Bh, 095h, 0E0h, 0F3h, 01Eh, 0CBh, 044h, 0AAh, 014h, 073h, 094h, 0CEh, 05Dh, 02Ch, 0CDh, 069h, 0E6h, 03Eh, 0F0h, 060h, 016h, 01Fh, 096h, 0ACh, 00Bh, 086h, 0E9h, 0E5h, 098h, 028h, 095h, 03Fh, 0E6h, 042h, 072h, 023h, 052h, 0A6h, 059h, 0CFh, 0E4h, 0EEh, 088h, 02Ch, 0A9h, 0D5h, 0B4h, 095h, 0A7h, 040h, 0FAh, 002h, 00Eh, 019h, 074h, 00Ch, 0DFh, 057h, 071h, 0BDh, 048h, 03Ah, 011h, 032h, 0D4h, 08Ch, 05Ah, 0DEh, 034h, 012h, 0D9h, 062h, 003h, 08Bh, 0EDh, 048h, 057h, 068h, 0D4h, 05Bh, 0B3h, 048h, 0ECh, 0D6h, 0BCh, 066h, 0FCh, 04Ch, 08Ch, 09Bh, 0F4h, 073h, 045h, 05Dh, 03Bh, 0A0h, 016h, 01Dh, 0A1h, 09Dh, 09Dh, 0C1h, 0EDh, 0A2h, 065h, 022h, 091h, 049h, 004h, 001h, 07Fh, 05Ch, 090h, 09Fh, 02Ah
    db 1, 8, 16, 22, 30, 37, 43, 50, 56, 63, 72, 79, 84, 93, 99, 105, 114, 121, 128, 134, 141, 149, 154, 161, 168, 177, 184, 191, 198, 203, 211, 218, 225, 231, 239, 246, 253, 5, 12, 17, 26, 31, 38, 47, 54, 60, 66, 75, 81, 89, 96, 101, 108, 115, 124, 131, 138, 145, 150, 158, 165, 172, 178, 187, 192, 201, 207, 215, 220, 229, 236, 241, 250, 1, 6, 15, 21, 29, 34, 41, 50, 55, 62, 69, 77, 84, 92, 97, 106, 112, 119, 127, 134, 140, 146, 154, 161, 169, 174, 181, 189, 195, 203, 209, 217, 224, 232, 237, 246, 253, 2, 9, 17, 25, 31, 38, 46, 51, 59, 65, 74, 79, 86, 95, 102, 109, 116, 123, 130, 136, 142, 149, 157, 164, 170, 179, 185, 192, 199, 206, 213, 220, 226, 235, 240, 247, 254, 5, 13, 19, 26, 35, 40, 48, 56, 61, 68, 75, 82, 89, 98, 105, 112, 119, 126, 133, 138, 145, 152, 161, 166, 174, 181, 188, 196, 202, 208, 216, 222, 230, 238, 243, 252, 3, 10, 17, 22, 29, 38, 44, 50, 59, 66, 71, 79, 87, 94, 99, 107, 113, 120, 128, 134, 141, 150, 155, 164, 170, 177, 185, 191, 197, 204, 212, 219, 225, 233, 241, 247, 254, 5, 12, 19, 27, 32, 39, 46, 54, 62, 69
    times 70 db 0
    dw 26010, 4387, 21275, 31869, 36073, 12137, 22112, 29917, 17901, 19800, 54405, 46703, 35549, 42E6h, 11815, 44071, 36740, 36458, 9279, 48172, 44474, 44855, 40555, 62760, 52833
    times 253 db 0
    db 097h, 04Bh, 06Dh, 011h, 069h, 02Ah, 0C1h, 0EAh, 092h, 02Dh, 0EDh, 006h, 046h, 055h, 0EEh, 0B8h, 012h, 0FFh, 0B6h, 07Fh, 0FAh, 087h, 079h, 027h, 0BDh, 0A1h, 0E2h, 07Ah, 0F3h, 0E7h, 0ABh, 01Bh, 09Eh, 05Bh, 0D4h, 0F6h, 06Ah, 0EDh, 0FDh, 0C8h, 084h, 061h, 0BEh, 0F7h, 0B0h, 0A2h, 007h, 07Ah, 0F4h, 031h, 008h, 04Fh, 0EFh, 0FCh, 0D1h, 02Fh, 0F6h, 0F2h, 0B2h, 09Ch, 029h, 041h, 0AEh, 0BAh, 059h, 02Ah, 07Eh, 0D2h, 00Eh, 069h, 014h, 058h, 07Fh, 058h, 0A1h, 061h, 09Bh, 0F2h, 01Ch, 031h, 00Bh, 09Fh, 019h, 073h, 022h, 08Dh, 0B6h, 081h, 09Ch, 098h, 0C9h, 0B8h, 0BDh, 0C0h, 009h, 005h, 0C8h, 0FDh, 0E0h, 099h, 0C9h, 05Ah, 0E0h, 09Ch, 0CEh, 0D1h, 05Fh, 074h, 0ADh, 0ABh, 090h, 084h, 0F2h, 06Dh, 01Eh, 018h, 0B9h, 001h, 0E6h, 061h, 0DDh, 0B6h, 0D9h, 076h, 06Fh, 089h, 04Ah, 04Dh, 0EAh, 08Ch, 08Fh, 0B8h, 0CAh, 02Fh, 0F9h, 04Dh, 0EDh, 08Ch, 013h, 073h, 049h, 06Bh, 05Dh, 08Eh, 047h, 071h, 062h, 065h, 0E2h, 04Ch, 057h, 000h
    db 0, 8, 14, 21, 30, 36, 43, 51, 58, 63, 70, 79, 85, 92, 99, 105, 112, 120, 127, 134, 142, 147, 154, 163, 168, 176, 184, 191, 198, 205, 210, 218, 225, 231, 238, 245, 253, 5, 11, 17, 24, 33, 38, 47, 54, 61, 68, 73, 82, 88, 96, 101, 109, 116, 124, 131, 137, 145, 152, 158, 164, 173, 179, 187, 192, 199, 207, 213, 221, 229, 235, 243, 248, 0, 6, 13, 21, 27, 36, 42, 50, 57, 64, 69, 76, 85, 91, 97, 104, 111, 120, 127, 134, 140, 147, 153, 160, 167, 174, 183, 188, 197, 204, 210, 217, 224, 232, 238, 244, 252, 3, 9, 16, 24, 31, 38, 46, 53, 58, 66, 73, 81, 86, 94, 100, 108, 116, 122, 129, 135, 144, 149, 157, 163, 170, 177, 186, 191, 200
    times 284 db 0
    db 0, 9, 14, 23, 30, 36, 42, 51, 56, 65, 72, 79, 85, 91, 99, 106, 112, 121, 126, 133, 142, 149, 156, 161, 168, 177, 183, 189, 196, 204, 210, 217, 226, 231, 240, 245, 254, 4, 10, 19, 24, 33, 38, 45, 54, 61, 66, 73, 81, 87, 96, 102, 109, 117, 123, 130, 137, 144, 152, 157, 166, 171, 180, 185, 193, 200, 206, 213, 222, 228, 235, 243, 250, 0, 8, 13, 20, 28, 35, 43, 50, 56, 63, 70, 77, 84, 92, 97, 105, 111, 119, 127, 132, 140, 147, 153, 162, 168, 176, 183, 190, 195, 203, 211, 218, 224, 230, 237, 245, 253, 4, 10, 17, 25, 32, 38, 46, 51, 58, 67, 72, 81, 86, 95, 100, 107, 115, 123, 128, 135, 143, 151, 156, 164, 170
    db 2, 9, 14, 23, 28, 36, 44, 49, 56, 64, 70, 77, 85, 91, 100, 106, 113, 119, 127, 133, 142, 149, 155, 163, 170, 177, 182, 189, 198, 203, 210, 217, 224, 233, 238, 245, 254, 4, 12, 19, 24, 33, 40, 46, 53, 59, 68, 75, 82, 87, 95, 101, 109, 117, 124, 131, 136, 144, 152, 157, 165, 173, 179, 185, 192, 199, 207, 213, 220, 227, 234, 242, 250, 0, 8, 14, 20, 28, 35, 41, 48, 55, 63, 69, 76, 84, 92, 99, 105, 112, 118, 126, 134, 139, 146, 153, 162, 168, 176, 181, 190, 197, 202, 209, 217, 223, 232, 238, 246, 252, 3, 11, 17, 24, 30, 38, 45, 53, 58, 66, 73, 80, 86, 95, 102, 107, 116, 122, 129, 137, 142, 150, 156, 164, 170, 178, 186, 193, 200, 207, 212, 220, 226, 233, 242, 247, 0, 7, 12, 19, 27, 34, 40, 47, 54, 63, 68, 75, 83, 89, 98, 103, 110, 117, 124, 132, 140, 147, 153, 161, 168, 173, 182, 187, 196, 202, 209, 215
    dw 25603, 25396, 61E4h, 22884, 31956, 12861
    dw 55867, 11646, 42E6h, 29203, 18551, 28664, 17549, 52681, 17975, 38658, 16280, 53203, 57548, 26754, 20789, 13536, 30878, 64832, 7747, 2872, 58074
    dw 5169, 23823, 1181, 20086, 63940, 10376, 23598, 60073, 31647, 15880, 3903, 54815, 9232, 13869, 22464, 57750, 29307, 45735, 61333, 14838, 16420, 42E6h, 11347, 61568, 29719, 56236, 36229, 6531
    db 'kugspenwehfhwpgluecf', 0E4h, 'a', 'bwpnocfud', 0
    dw 18223, 7840, 18897, 18972, 57331, 42E6h, 62744, 37920, 34385, 175, 17433, 22064
    db 0F8h, 048h, 028h, 03Eh, 09Ah, 0F1h, 002h, 08Ah, 04Dh, 0E4h, 061h, 0FEh, 0F3h, 070h, 04Ch, 0F5h, 0FBh, 091h, 0D8h, 06Bh, 095h, 079h, 0FFh, 0F1h, 082h, 015h, 0BEh, 061h, 04Eh, 024h, 06Eh, 001h, 0ACh, 002h, 01Bh, 0DBh, 0F5h, 07Dh, 078h, 0D9h, 09Eh, 02Bh, 031h, 0F9h, 09Eh, 0DFh, 039h, 0BEh, 0D4h, 0EEh, 003h, 0FCh, 0A0h, 0B0h, 01Eh, 05Ah, 0A5h, 0C6h, 092h, 0F7h, 05Bh, 0F4h, 00Dh, 07Fh, 0EEh, 093h, 0A0h, 0BCh, 07Fh, 0AEh, 094h, 09Bh, 062h, 009h, 0FAh, 0D5h
    db 't ', 0E6h, 'B', 'ievgckmbhgoi', 0
    db 0, 7, 16, 21, 29, 37, 44, 49, 58, 65, 71, 78, 84, 93, 100, 105, 114, 120, 128, 133, 140, 147, 154, 161, 169, 175, 183, 189, 197, 204, 210, 218, 225, 233, 239, 247, 252, 5, 12, 18, 25, 32, 39, 46, 53, 59, 66, 73, 82, 88
    dw 25230, 33717, 42224, 34176, 41012, 65034, 63520, 6607, 36261, 17174, 3923, 13131, 40685, 43355, 2807, 28122, 33721, 58726, 11239, 40691, 64240, 7871, 42E6h, 29847, 30698, 13406, 48545, 45088, 6441, 10623
    db 1, 8, 14, 21, 30, 35, 44, 49, 57, 64, 71, 79, 85, 93, 100, 107, 112, 121, 126, 135, 140, 148, 155, 163, 168, 176, 184, 190, 196, 204, 210, 219, 226, 231, 240, 245, 254, 4, 10, 18, 24, 33, 40, 47, 53, 59, 66, 73, 81, 89, 95, 103, 108, 117, 124, 130, 137, 144, 151, 158, 165, 171, 178, 185, 194, 200, 208, 213, 221, 229, 236, 242
    db 0, 7, 15, 21, 29, 36, 44, 51, 57, 64, 70, 79, 86, 91, 99, 107, 112, 120, 126, 134, 141, 149, 155, 163, 169, 176, 182, 189, 197, 204, 211, 217, 226, 232, 240, 245, 254, 5, 11, 19, 26, 31, 39, 46, 52, 60, 67, 75, 82, 89, 96, 103, 110, 115, 122, 130, 137, 144, 150, 157, 165, 173, 179, 185, 194, 199, 206, 215, 220, 229, 236, 241, 249, 1, 6, 15, 21, 28, 36, 42, 48, 55, 63, 70, 78, 85, 90, 97, 106, 112, 118, 127, 132, 141, 146, 155, 160, 167, 174, 181, 189, 197, 204, 209, 218, 223, 231, 238, 246, 251, 4, 9, 18, 25, 30, 39, 44, 52, 59, 67, 74, 80, 88, 94, 101, 107, 116, 121, 128
    db 1, 7, 16, 21, 28, 36, 42, 51, 57, 65, 71, 78, 85, 93, 99, 106, 114, 120, 127, 135, 141, 148, 156, 162, 169, 177, 184, 191, 197, 205, 212, 218, 226, 233, 238, 246, 252, 5, 10, 19, 26, 33, 40, 46, 52, 61, 68, 73, 81, 89, 95, 101, 109, 116, 124, 131, 138, 143, 151, 157, 166, 173, 178, 186, 193, 201, 208, 214, 222, 227, 236, 241, 249, 1, 8, 14, 22, 28, 34, 42, 48, 57, 63, 71, 77, 83, 92, 97, 105, 112, 118, 125, 133, 140, 147, 155, 161, 168, 176, 181, 188, 196, 202, 211, 216, 225, 232, 237, 246, 252, 4, 11, 16, 25, 31, 39, 46, 53, 60, 66, 73, 81, 87, 95, 100, 107, 114, 122, 130, 137, 143, 151, 156, 163, 170, 179, 185, 192, 198, 205, 214, 220, 226, 233, 240, 248, 0, 5, 12, 20, 27, 33, 42, 47, 56, 61, 68, 77, 83, 91, 96, 103, 111, 119, 124, 132, 138, 147, 154
    db 1, 8, 16, 23, 28, 37, 42, 50, 58, 63, 70, 79, 85, 91, 98, 107, 112, 121, 127, 133, 140, 149, 156, 163, 168, 175, 184, 190, 196, 204, 210, 218, 224, 233, 238, 245, 252, 4, 10, 17, 25, 32, 40, 47, 52, 59, 66, 74, 81, 88, 95, 101, 110, 115, 124, 129, 137, 145, 152, 157, 165, 171, 180, 187, 193, 201, 206, 215, 221, 227, 235, 242, 248, 255, 8, 15, 20, 29, 36, 41, 50, 56, 64, 70, 78, 84, 92, 97, 106, 112, 118, 125, 133, 140, 148, 153, 161, 167, 176, 182, 190, 196, 202, 210, 217, 224, 230, 238, 244, 251, 2, 10, 16, 24, 31, 37, 45, 52, 60, 67, 74, 81, 86, 93, 100, 107, 115, 122, 128, 135, 144, 151, 157, 163, 172, 177, 184, 192, 199, 206, 213, 220, 227, 235, 241, 249, 254, 7, 14, 19, 27, 35, 41, 48, 55, 62, 69, 77, 83, 90, 98, 104, 111, 118, 124, 133, 138, 145, 154, 160, 167, 173, 181, 188, 195, 201, 210, 216, 224, 231, 238, 245, 252, 1, 9, 17, 23, 31, 37, 44
    times 41 db 0
    db 01Ch, 0D2h, 085h, 05Dh, 008h, 085h, 0D7h, 01Ah, 06Ch, 01Bh, 030h, 033h, 029h, 057h, 0F9h, 00Bh, 0A8h, 0ABh, 040h, 094h, 021h, 07Dh, 00Dh, 035h, 041h, 029h, 071h, 085h, 02Eh, 049h, 0FEh, 0A6h, 00Ah, 06Bh, 07Fh, 048h, 07Ah, 0B3h, 073h, 0C4h, 0A4h, 034h, 0F1h, 0C5h, 095h, 016h, 00Ah, 06Dh, 09Fh, 0E5h, 0C8h, 09Ah, 02Fh, 0E4h, 061h, 00Fh, 03Ch, 021h, 05Bh, 0BCh, 0F9h, 09Bh, 0B4h, 00Bh, 0A5h, 0D8h, 063h, 0CFh, 073h, 0E9h, 07Eh, 078h, 022h, 0A9h, 012h
    db 04Fh, 0EBh, 0A5h, 0C7h, 05Fh, 048h, 04Dh, 0D3h, 073h, 0A0h, 048h, 05Bh, 02Bh, 0C5h, 0AFh, 098h, 00Eh, 0BFh, 01Dh, 07Ah, 016h, 0BCh, 0D8h, 07Ah, 050h, 063h, 0B4h, 006h, 079h, 074h, 056h, 0E9h, 0D5h, 07Ah, 07Dh, 012h, 0E1h, 0E2h, 0D2h, 079h, 075h, 0F1h, 075h, 0CEh, 02Fh, 078h, 091h, 0FDh, 0DEh, 020h, 049h, 04Ah, 081h, 0A9h, 0B5h, 06Eh, 021h, 0C3h, 09Ah, 072h, 00Dh, 05Ah, 0EFh, 053h, 065h, 020h, 07Dh, 082h, 02Ah, 081h, 0B5h, 0C5h, 08Bh, 0C1h, 014h, 01Eh, 084h, 084h, 03Eh, 066h, 03Fh, 02Bh, 08Eh, 050h, 029h, 078h, 0F3h, 0E5h, 0D6h, 059h, 0E8h, 0D9h, 0F7h, 041h, 067h, 0E5h, 0B6h, 001h, 03Fh, 098h, 0C7h, 0A9h, 039h, 032h, 07Ah, 0E3h, 0F1h, 0ABh, 075h, 05Ch, 062h, 0CFh, 016h, 0F9h, 03Ah, 0F3h, 08Eh, 0E6h, 042h, 017h, 0F0h, 0EFh, 061h, 06Fh, 076h, 006h, 09Bh, 0F8h, 0FAh, 004h, 08Ch, 015h, 021h, 034h, 0C8h, 026h, 014h, 0DBh, 0EFh, 083h, 00Bh, 0A5h, 07Fh, 062h, 0FAh, 02Eh, 06Bh, 00Ah, 0A3h, 0EFh, 08Eh, 0F4h, 0BDh, 0BFh, 048h, 06Eh, 0C5h, 011h, 0C4h, 0D3h, 0DDh, 011h, 09Eh, 04Dh, 0DBh, 0B0h, 0F6h, 092h, 06Fh, 06Eh, 08Eh, 006h, 0E1h, 077h, 0E8h, 042h, 050h, 0C6h, 05Ch, 0CDh, 0D7h, 0DCh, 0E3h
    db 1, 9, 14, 23, 29, 37, 42, 49, 57, 65, 72, 78, 86, 91, 100, 107, 113, 121, 127, 135, 142, 149, 154, 163, 168, 177, 183, 189, 196, 203, 212, 219, 226, 232, 238, 246, 252, 4, 10, 17, 24, 32, 38, 46, 54, 60, 67, 74, 81, 89, 95, 103, 108, 116, 123, 130, 137, 145, 151, 159, 165, 172, 179, 185, 192, 201, 206, 214, 221, 229, 234, 243, 250, 255, 7, 14, 21, 29, 35, 42, 50, 56, 64, 69, 77, 84, 90, 99, 106, 111, 120, 127, 133, 141, 146, 154, 160, 169, 176, 182, 189, 195, 204, 211, 218, 225, 230, 239, 245, 252, 2, 10, 17, 25, 31, 38, 46, 52, 58, 67, 73, 80, 87, 93, 100, 108, 115, 123, 128, 137, 144
    db 01Bh, 0BEh, 088h, 0FAh, 0E1h, 00Eh, 05Bh, 04Bh, 03Ch, 0A3h, 0A7h, 0EBh, 04Eh, 08Ah, 00Ch, 0CFh, 002h, 000h, 01Fh, 047h, 009h, 022h, 097h, 0AAh, 08Dh, 015h, 096h, 0CFh, 06Ah, 098h, 07Bh, 0C6h, 0B6h, 04Ah, 04Eh, 0CEh, 0DBh, 0CFh, 0DAh, 0ECh, 099h, 0E8h, 068h, 062h, 00Ch, 004h, 047h, 0D7h, 027h, 00Dh, 0BEh, 043h, 03Fh, 09Ch, 07Fh, 0E6h, 042h, 035h, 069h, 0B0h, 025h, 006h, 06Ch, 0EDh, 073h, 04Ah, 057h, 0F7h, 050h, 019h, 0B6h, 099h, 04Bh, 01Fh, 012h, 0ABh, 0E4h, 056h, 05Dh, 00Ch, 061h, 0FBh, 05Ch, 049h, 056h, 00Fh, 0DAh, 02Eh, 07Ah, 0C2h, 0FEh, 06Bh, 070h, 009h, 046h, 0E8h, 02Eh, 041h, 00Fh, 081h, 0C9h, 0E2h, 050h, 02Ch, 033h, 015h, 0B8h, 0D0h, 028h, 063h, 0C5h, 033h, 03Fh, 081h, 05Fh
    db 03Dh, 00Bh, 014h, 080h, 035h, 0E6h, 061h, 00Eh, 09Ch, 05Fh, 08Eh, 00Ch, 076h, 0FDh, 040h, 029h, 011h, 0EFh, 045h, 02Fh, 0E1h, 038h, 07Eh, 084h, 0FFh, 01Fh, 099h, 002h, 06Eh, 04Ah, 01Dh, 059h, 03Ch, 089h, 0E2h, 033h, 04Dh, 069h, 02Bh, 040h, 07Bh, 0CCh, 096h, 0F8h, 026h, 083h, 072h, 057h, 049h, 0F8h, 02Fh, 03Dh, 07Ah, 0CBh, 018h, 065h, 075h, 01Eh, 006h, 010h, 04Ch, 071h, 0E3h
    db 'go gdbot', 0E6h, 'B', 'wmlsvvh', 0
    times 170 db 0
    db 'fjoim', 0E4h, 'a', 'eobdon k mvsjsofj idd', 0
    dw 29687, 42169, 33993, 43657, 42935, 5588, 51504, 53558, 6559, 60035, 38651, 65451, 50954, 41230, 34251, 21780, 61E4h, 7674
    db 079h, 098h, 02Ch, 027h, 054h, 03Ah, 0A2h, 021h, 0FBh, 049h, 0B3h, 064h, 0DEh, 077h, 04Ah, 052h, 079h, 00Bh, 04Ah, 0E6h, 061h, 096h, 087h, 078h, 0FFh, 035h, 0E0h, 09Fh, 01Ah, 0C2h, 082h, 05Dh, 082h, 074h, 058h, 000h, 010h, 070h, 0A3h, 039h, 06Fh, 079h, 018h, 0C9h, 091h, 055h
    db 1, 9, 15, 23, 30, 37, 44, 49, 56, 65, 72, 79, 86, 91, 99, 107, 113, 120, 128, 133, 141, 147, 156, 162, 169, 175, 182, 189, 197, 205, 211, 217, 225, 233, 240, 246, 253, 5, 11, 19, 26, 32, 39, 45, 52, 60, 68, 74, 82, 88, 95, 102, 109, 117
    dw 54373, 64583, 62336, 57622, 45814, 61E4h, 18788, 8933, 34559, 5562, 36090, 58018, 11571, 14498, 2297, 17657, 25344
    times 229 db 0
    db 0EFh, 0A1h, 05Dh, 019h, 0E6h, 061h, 06Bh, 040h, 0A4h, 0CDh, 0D6h, 0E6h, 038h, 09Bh, 0D1h, 0D3h, 059h, 012h, 098h, 086h, 0FBh, 047h, 023h, 005h, 063h, 0B7h, 04Fh, 080h, 018h, 0E2h, 0D0h, 0BDh, 005h, 082h, 090h, 014h, 059h, 071h, 088h, 034h, 00Fh, 062h, 0B3h, 083h, 0A5h, 0B3h, 0EAh, 030h, 032h, 0F5h, 07Ah, 0A9h, 0FBh, 0D3h, 08Bh, 0E2h, 0B1h, 007h, 084h, 09Eh, 05Bh, 095h, 038h, 065h, 095h, 0C4h, 010h, 0A1h, 0D9h, 0EAh, 0B4h, 02Bh, 0F8h, 051h, 050h, 057h, 089h, 0B9h, 00Dh, 0C5h, 087h, 04Dh, 051h, 0D2h, 0C8h, 04Ch, 082h, 07Ch, 095h, 0A6h, 01Ch, 0F9h, 0ECh, 026h, 05Bh, 082h, 0ADh, 06Eh, 046h, 0BBh, 098h, 025h, 033h, 019h, 006h, 0FAh, 04Bh, 0DFh, 02Eh, 05Bh, 0E1h, 078h, 0FBh, 0D2h, 0B5h, 065h, 01Eh, 013h, 0B5h, 01Dh, 0FAh, 0C0h, 0E1h, 01Dh, 06Fh, 03Ah, 058h, 0B5h, 0D1h, 03Eh, 01Dh, 0D5h, 0A8h, 0F1h, 050h, 0B0h, 071h, 0F2h, 084h, 0B0h, 060h, 06Ch, 029h, 023h, 01Dh, 046h, 0E6h, 0F7h, 055h
    times 266 db 0
    db 0A8h, 025h, 0C4h, 030h, 0E9h, 01Ch, 002h, 019h, 0A2h, 003h, 0A1h, 02Dh, 073h, 0C7h, 099h, 098h, 0E5h, 0DBh, 00Dh, 0A6h, 0DCh, 0D2h, 0C8h, 0ADh, 0A0h, 080h, 0A7h, 018h, 051h, 0EBh, 002h, 067h, 0F7h, 088h, 058h, 002h, 0FCh, 0C3h, 093h, 086h, 03Ch, 0E0h, 077h, 0F7h, 01Eh, 06Ch, 0FBh, 01Dh, 05Dh, 083h, 045h, 0A3h, 0AFh, 028h, 08Fh, 077h, 089h, 02Bh, 0AEh, 02Fh, 04Eh, 02Dh, 005h, 0A1h, 090h, 040h, 088h, 0BFh, 042h, 088h, 047h, 08Ah, 0BFh, 02Ah, 0ACh, 098h, 03Bh, 0AEh, 0B8h, 04Dh, 044h, 02Ch, 0FAh, 035h, 0E6h, 061h, 062h
    db 1, 9, 14, 23, 28, 37, 43, 51, 58, 64, 70, 79, 84, 92, 100, 105, 113, 120, 126, 134, 142, 147, 155, 162, 170, 176, 184, 191, 197, 203, 212, 218, 224, 232, 238, 245, 252, 5, 10, 18, 24, 32, 38, 47, 54, 61, 66, 73, 82, 88, 95, 101, 108, 115, 122, 131, 138, 143, 151, 157, 165, 173, 179, 185, 193, 201, 206, 213, 221, 227, 234, 243, 250, 1, 7, 14, 22, 29, 35, 41, 50, 57, 63, 71, 78, 83, 92, 99, 105, 111, 118, 126, 133, 139, 148, 153, 161
    times 145 db 0
    dw 20787, 44112, 46389, 37718, 572, 26670, 2709, 28825, 9295, 5992, 46950, 15066, 18619, 19203, 123, 49779, 60910, 61430, 24875, 47202, 61E4h, 21734, 7740, 44400
    db 'tlg dekgsdivoen', 0E6h, 'B', 'pjumms', 0
    times 284 db 0
    dw 55740, 48024, 24293, 23244, 55388, 18603, 42205, 61593, 50853, 480, 46892, 25565, 21563, 9042, 61E6h, 2992, 20210, 47031, 61999, 22542, 24835, 44960, 34709, 52136, 23208, 43375, 57639, 49796, 50298, 44789, 50306, 51789, 43040, 47707, 5608, 45290, 36189, 45010
    db 0, 8, 14, 23, 29, 37, 44, 50, 56, 63, 70, 79, 84, 93, 100, 105, 112, 119, 128, 135, 141, 149, 155, 161, 169, 176, 184, 189, 198, 203, 212, 218, 225, 232, 240, 245, 253, 3, 11, 19, 25, 31, 38, 47, 53, 60, 67, 74, 80, 89, 96, 101, 109, 116, 123, 131, 137, 145, 151, 157, 166, 173, 178, 187, 194, 199, 206, 215, 222, 229, 234, 243, 249, 1, 7, 14, 21, 28, 36, 43, 49, 55, 62, 70, 77, 85, 90, 98, 106, 111, 119, 127, 132, 141, 146, 155, 161, 168, 174, 181, 188, 197, 202, 211, 217, 225, 231, 239, 246, 251, 3, 9, 16, 25, 31, 37, 45, 51, 60, 66, 74, 80, 87, 93, 101, 107, 114, 123, 128, 136, 144, 149, 156, 163, 171, 179, 185, 191, 199, 205, 214, 219, 226, 235, 242, 248, 254, 5, 13, 19, 27, 33, 42, 47, 55, 63, 70, 76, 82, 91, 96, 104, 111, 117, 126, 132, 139, 147, 153, 159, 167, 174, 180, 187, 195, 203, 208, 217, 223
    dw 20710, 49736, 61E4h, 19760, 18974, 7884, 26218, 43086, 20396, 53122, 21820, 14005, 59723, 7002, 23786, 55667, 51664, 38673, 23385, 59255, 34122, 41741, 59032, 62489, 28830, 62, 59529, 19866, 5405, 6456
    db 2, 8, 15, 22, 30, 36, 44, 49, 58, 63, 72, 78, 84, 92, 98, 106, 114, 120, 126, 134, 140, 148, 154, 162, 168, 176, 184, 191, 198, 204, 212, 217, 225, 232, 240, 247, 254, 3, 11, 18, 26, 32, 40, 47, 53, 61, 67, 75, 82, 87, 95, 103, 109, 115, 124, 129, 137, 144, 150, 158, 165, 171, 179, 187, 192, 201, 207, 213, 220, 227, 236, 243, 249, 0, 7, 13, 20, 27, 36, 41, 49, 56, 63, 71, 78, 83, 92, 99, 104, 113, 120, 127, 132, 141, 147, 155, 162, 168, 176, 181, 188, 196, 203, 210, 218, 225, 232, 237, 244, 251, 3, 11, 17, 23, 31, 39, 46, 51, 58, 65, 74, 81, 87, 93, 102, 108, 116, 122, 129, 135, 142, 149, 158, 165, 171, 177, 186, 191, 200, 205, 213, 221, 228, 234, 242, 247, 255, 6, 13, 21, 27, 35, 40, 48, 55, 61, 68, 76, 83, 90, 96, 103, 111, 117, 125, 133, 140, 146, 152, 160, 167, 174, 182, 188, 195, 202, 208, 216, 222, 231, 238, 243, 251, 2, 9, 16, 22, 30, 37, 45, 51, 58, 64, 72, 80, 85, 94, 99, 108, 115
    db 1, 7, 16, 23, 30, 35, 44, 50, 57, 64, 71, 77, 85, 92, 98, 106, 112, 119, 127, 134, 141, 149, 155, 163, 168, 176, 184, 191, 198, 205, 212, 217, 224, 233, 240, 246, 252, 3, 11, 18, 26, 32, 38, 45, 52, 59, 68, 73, 82, 88, 94, 102, 109, 117, 123, 131, 136, 143, 151, 157, 165, 172, 178, 185, 194, 201, 208, 213, 220, 229, 234, 243, 249, 0, 7, 13, 21, 27, 34, 43, 50, 56, 64, 71, 78, 84, 92, 97, 105, 112, 120, 127, 133, 141, 147, 154, 160, 167, 176, 182, 190, 195, 204, 211, 217, 224, 230, 239, 244, 253, 3, 9, 16, 24, 31, 37, 46, 52, 59, 66, 74, 79, 86, 93, 100, 109, 114, 123, 129, 135, 143, 150, 158, 163, 170, 177, 185, 191, 199, 206, 213, 220, 227, 234, 240, 248, 0, 6, 12, 21, 27, 34, 41, 48, 56, 61, 68, 77, 84, 89, 96, 103, 112, 117, 126, 133, 140, 146, 153, 159, 168, 174, 182, 188, 194, 203, 209, 217
    db 'a vhidtbrwcfsrvldnlo', 0E6h, 'a', 'vlp', 0
    dw 12255, 2050, 59249, 41275, 61E4h, 33466, 60609, 55737, 14499, 63809, 46579, 4901, 53674, 65112, 45446, 17583, 46852, 27039, 37901, 45469, 43707
    times 182 db 0
    times 98 db 0
    db 0, 9, 16, 22, 28, 35, 42, 50, 57, 63, 71, 78, 84, 92, 99, 106, 113, 121, 128, 135, 140, 147, 156, 163, 170, 175, 183, 189, 198, 203, 212, 217, 226, 231, 240, 246, 252, 4, 11, 17, 24, 31, 40, 46, 54, 61, 66, 75, 81, 89, 95, 103, 108, 115, 123, 130, 137, 143, 150, 159, 166, 172, 180, 187, 193, 201, 207, 213, 221, 227, 236, 243, 250, 1, 8, 13, 22, 29, 34
    db 005h, 079h, 0B3h, 0C9h, 062h, 0DFh, 0E4h, 061h, 0C2h, 057h, 0BDh, 011h, 0A0h, 08Ch, 00Ch, 071h, 0E6h, 0E4h, 09Dh, 071h, 09Ah, 0FFh, 050h, 0D7h, 0CDh, 09Ch, 080h, 0D9h, 0E6h, 06Ah, 02Ah, 0FCh, 04Eh, 0B5h, 0D6h, 0C9h, 0EAh, 0F0h, 071h, 097h
    dw 43581, 34451, 56466, 1508, 58422, 64948, 17272, 42E6h, 19079, 35133, 23898, 34708, 55662, 31024, 18248, 36847, 31614, 59435, 37344, 3315, 12064, 42084, 55294, 28986, 34429, 15934, 57716, 52905, 45482, 43455, 55617, 42868, 36419, 51749, 28010, 28842
    times 229 db 0
    dw 14884, 46767, 43852, 32276, 45733, 19746, 34603, 64423, 10213, 59566, 63868, 61716, 26021, 34172, 28982, 7771, 5780, 57491, 1347, 42E6h, 14312, 38832, 61615, 64525, 59620, 64637, 46226
    db 'obpdkp', 0E6h, 'B', 'dgpbltnppugdkhpon cvwbsddh ', 0
    times 287 db 0
    dw 54342, 31686, 44850, 28462, 42E6h, 37513, 5089, 26999, 39214, 35369, 60369, 52195, 39575, 48703, 60822, 24474, 34500, 53864, 17797, 29533, 34204, 31850, 10387, 18252, 57821, 23255, 62910, 19944, 31392, 7356, 58164, 6231, 2120
    db 02Fh, 011h, 01Eh, 0B1h, 04Ch, 027h, 010h, 0B3h, 023h, 059h, 074h, 04Ah, 051h, 013h, 0D0h, 043h, 088h, 0C7h, 0A7h, 05Ch, 02Eh, 0F7h, 0C4h, 08Ch, 009h, 0B5h, 0BEh, 0F9h, 088h, 019h, 0A3h, 097h, 0F8h, 05Ch, 0E8h, 020h, 021h, 091h, 0C0h, 03Fh, 009h, 0B5h, 0B3h, 04Ah, 05Ah, 03Ch, 0B4h, 0E4h, 061h, 0DCh, 0D2h, 089h, 0FBh, 0BFh, 094h, 0F6h, 008h, 0C9h, 0B5h, 0C8h, 0B2h, 097h, 057h, 0F4h, 038h, 03Dh, 08Dh, 078h, 01Fh, 050h, 09Dh, 0EFh, 0FDh, 069h, 037h, 0FFh, 0ABh, 06Dh, 05Ah, 0D3h, 0BEh, 050h, 09Bh, 0A9h, 03Eh, 09Ch, 0B6h, 09Dh, 05Eh, 0DEh, 026h, 0C0h, 0E4h, 0BDh, 03Fh, 04Eh, 0E8h, 089h, 072h, 025h, 0EBh, 081h, 09Ah, 0E9h, 0C9h, 009h, 0F9h, 0DCh, 0E5h, 080h, 01Eh, 013h, 067h, 0D7h, 036h, 088h, 0F8h, 0BCh, 0ECh, 0E6h, 0A5h, 0CDh, 0A7h, 0EAh, 07Fh, 0F8h, 0A7h, 05Ah, 067h, 0EDh, 095h, 07Bh, 01Ch, 001h, 0D3h, 054h, 0D4h, 0ACh, 0FFh, 004h, 0D0h, 005h, 0A3h, 0DFh, 011h, 02Ah, 04Fh, 053h, 0C9h
    db 1, 7, 15, 21, 28, 37, 44, 51, 56, 63, 71, 78, 85, 92, 100, 107, 112, 121, 128, 135, 140, 147, 154, 163, 169, 176, 184, 191, 198, 203, 212, 217, 224, 231, 239, 246, 252, 5, 11, 17, 24, 32, 38, 47, 52, 59, 66, 75, 82, 89, 96, 103, 109, 116, 122, 129, 137, 143, 151, 158, 164, 173, 180, 185, 193, 199, 208, 214, 222, 228, 235, 241, 248, 255, 7, 15, 22, 27, 34, 41, 48, 55, 63, 70, 76, 83, 90, 99, 105, 112, 118, 127, 132, 139, 146, 154, 162, 168, 176, 182, 188, 197, 202, 210, 216, 225, 232, 238, 246, 251, 2, 9, 18, 25, 30, 37, 45, 51, 58, 65, 73, 79, 88, 95, 100, 109, 115, 121, 128, 135, 142, 151, 156, 165, 172, 177, 185, 191, 198, 207, 213, 221, 228, 235, 241, 248, 254, 5, 12, 20, 27, 35, 41, 49, 56, 61, 70, 75, 83, 89, 97, 104, 112, 119, 124, 131, 138
    db 'daumtfmeiennmouofrttbb', 0E6h, 'a', 'cr', 0
    db 018h, 0F9h, 0C4h, 009h, 093h, 005h, 074h, 0FFh, 0DEh, 025h, 0BCh, 082h, 0E8h, 0B6h, 006h, 095h, 003h, 00Ch, 0DDh, 0BBh, 081h, 0C0h, 0F9h, 0C0h, 011h, 0D9h, 0B9h, 04Dh, 086h, 01Fh, 095h, 048h, 038h, 0A2h, 045h, 0ECh, 07Bh, 00Eh, 00Ah, 0C3h, 0D8h, 043h, 0F3h, 044h, 0B7h, 052h, 0E6h, 061h, 0D4h, 039h, 015h, 026h, 0CAh, 0F7h, 0BCh, 0A5h, 02Bh, 0ADh, 073h, 0CBh, 0FCh, 004h, 0D9h, 0B7h, 0A8h, 01Eh, 0EFh, 004h, 03Fh, 0B9h, 03Dh, 04Fh, 03Ch, 0DDh, 0DEh, 04Bh, 0E7h, 026h, 0F3h, 080h, 020h, 01Dh, 0E9h, 074h, 0D7h, 09Ch, 056h, 0D5h, 047h, 0A3h, 031h, 03Ch, 01Fh, 0A9h, 061h, 0EBh, 075h, 00Eh, 098h, 038h, 0A3h, 0C3h, 098h, 0C5h, 01Bh, 036h, 072h, 042h, 024h, 0C0h, 031h, 0AFh, 004h, 01Dh, 0BEh, 023h, 03Bh, 0A2h, 017h, 057h, 07Ch, 0E9h, 093h, 0CBh, 088h, 0DDh, 041h, 0ADh, 0AAh, 014h, 097h, 00Dh, 001h, 002h, 008h, 037h, 01Ch, 025h, 076h, 068h, 083h, 00Ah, 020h, 03Ch, 0D6h, 037h, 071h, 0C7h, 0C1h, 0AAh, 079h, 075h, 025h, 089h, 01Ah, 074h, 066h, 0E3h, 03Fh, 09Dh, 06Eh, 08Bh, 081h, 02Fh, 0D2h, 045h, 0DDh, 09Fh, 068h, 0A0h, 0F5h, 01Fh, 009h, 00Fh, 056h, 083h, 01Dh, 00Eh, 039h, 078h, 0CCh
    db 0EDh, 06Fh, 003h, 061h, 071h, 0ABh, 0E0h, 0DEh, 0DAh, 0E4h, 069h, 0A7h, 0F2h, 03Dh, 049h, 0ADh, 073h, 021h, 048h, 039h, 0EAh, 0EEh, 087h, 070h, 0F7h, 0B0h, 011h, 072h, 0DAh, 03Ah, 035h, 0F0h, 050h, 035h, 0D5h, 0D6h, 093h, 0C1h, 079h, 053h, 0FCh, 0FEh, 09Bh, 057h, 083h, 0DFh, 011h, 040h, 020h, 0B5h, 08Fh, 0EDh, 0BCh, 02Fh, 0F2h, 088h, 081h, 004h, 027h, 066h, 0ADh, 063h, 0ABh, 0D3h, 03Fh, 05Eh, 022h, 0BCh, 022h, 007h, 039h, 096h, 066h, 048h, 004h, 05Fh, 0E0h, 048h, 067h, 028h, 077h, 040h, 048h, 08Fh, 0FFh, 04Ch, 0D4h, 09Dh, 027h, 091h, 0ECh, 05Ch, 07Bh, 09Ah, 048h, 0DFh, 0C6h, 0DDh, 0F7h, 007h, 07Ch, 037h, 0C4h, 093h, 0B9h, 083h, 061h, 059h, 09Bh, 03Bh, 06Dh, 065h, 036h, 0F0h, 014h, 048h, 0EAh, 09Bh, 0BEh, 077h, 035h, 0C4h, 04Fh, 0AAh, 003h, 069h, 080h, 0CBh, 02Bh, 00Dh, 06Bh, 0E8h, 011h, 02Bh, 0CEh, 040h, 0C3h, 0C6h, 06Ch, 0B4h, 0E6h, 042h, 0CDh, 0F6h, 0F5h, 021h, 0C7h
    dw 61E6h, 18790, 63799, 27927, 10019, 62183, 7137, 23382, 28164, 24092, 47016
    times 71 db 0
    db 'iulgntobjotkwsk', 0E6h, 'a', 'hwtgve', 0
    db 0, 9, 14, 22, 30, 36, 44, 50, 56, 63, 71, 79, 86, 92, 100, 107, 112, 120, 128, 133, 141, 147, 156, 161, 169, 176, 182, 191, 196, 203, 212, 219, 224, 232, 239, 247, 254, 5, 10, 19, 24, 32, 39, 45, 54, 60, 66, 74, 81, 87, 96, 103, 110, 117, 123, 130, 138, 143, 152, 158, 164, 171, 179, 187, 193, 200, 207, 215, 222, 227, 235, 242, 250, 1, 6, 14, 22, 28, 35, 41, 49, 56, 64, 70, 77, 85, 90, 97, 105, 111, 120, 126, 133, 140, 148, 154, 160, 168, 176, 181, 189, 197, 204, 209, 216, 225, 232, 239, 244, 251, 2, 9, 16, 23, 31, 37, 44, 52, 59, 65, 74, 80, 86, 94, 101, 109, 115, 122, 128, 136, 142, 150, 156, 165, 172, 178, 184, 192, 199
    times 110 db 0
    db 'asgiprb achjdor', 0E6h, 'a', 'knn', 0
    db 'vlcpj uftoshtktgwpw', 0E4h, 'a', 'lfrswri', 0
    times 164 db 0
    times 290 db 0
    db '', 0E4h, 'a', 'kbhbrdpgho', 0
    db 04Eh, 0D2h, 019h, 012h, 07Eh, 0CDh, 089h, 0D0h, 0A3h, 0DDh, 0FFh, 0DFh, 0BCh, 00Dh, 0BBh, 045h, 0F6h, 02Eh, 0E4h, 084h, 067h, 0E0h, 043h, 0B5h, 0F9h, 07Dh, 0BFh, 0B5h, 0CAh, 0FAh, 022h, 0ADh, 094h, 052h, 071h, 0A9h, 0E3h, 021h, 019h, 016h, 001h, 025h, 045h, 0B4h, 0D1h, 0C6h, 0A0h, 058h, 0C0h, 024h, 0C9h, 0B1h, 0FAh, 016h, 06Fh, 092h, 0CDh, 024h, 08Ah, 08Fh, 063h, 0B6h, 01Fh, 034h, 009h, 0A2h, 0A5h, 0E5h, 061h, 070h, 097h, 035h, 0A4h, 0FAh, 0D7h, 008h, 072h, 00Ah, 05Eh, 095h, 0E6h, 061h, 061h, 0A7h, 068h, 06Ah, 025h, 00Ah, 0C0h, 090h, 0A3h, 0F2h, 026h, 040h, 0D8h, 05Fh, 03Bh, 0E6h, 0FEh, 070h, 06Fh, 0DCh, 066h, 0B1h, 0C1h, 003h, 0E7h, 0E1h, 0D1h, 07Dh, 05Ch, 07Ch, 007h, 041h, 0CBh, 06Ch, 0E4h, 050h, 09Ah, 03Bh, 0E6h, 020h, 04Fh, 0A4h, 052h, 06Eh, 0D9h, 00Eh, 0A3h, 071h, 02Eh, 07Dh, 006h, 061h, 08Ah, 0D3h, 0C6h, 08Eh, 0E5h, 00Bh, 054h, 0DEh, 0D2h, 087h, 077h, 064h, 0AFh, 071h, 066h, 0D9h
    times 78 db 0
    db 'timfcvwdbu ejatkocwdpnbb', 0E6h, 'B', ' fjmmtocmp', 0
    db 0, 9, 14, 22, 30, 36, 42, 49, 57, 65, 72, 79, 84, 93, 100, 105, 113, 120, 127, 134, 142, 149, 155, 163, 169, 175, 182, 190, 198, 205, 210, 217, 224, 231, 240, 246, 252, 4, 12, 18, 24, 32, 40, 46, 54, 61, 67, 73, 82, 87, 94, 102, 109, 117, 122, 130, 137, 145, 150, 159, 166, 173, 179, 186, 193, 200, 206, 215, 221, 229, 235, 243, 248, 0, 6, 14, 21, 27, 34, 43, 50, 55, 63, 69, 77, 84, 91, 97, 106, 112, 118, 125, 133, 139, 148, 155, 162, 169, 174, 183, 189, 196, 202, 210, 217, 225, 231, 239, 244, 252, 3, 10, 18, 24, 31, 37, 45, 51, 60, 65, 72, 79, 87, 95, 102, 107, 114, 122, 129, 135, 144, 151, 158, 164, 170, 179, 184, 192, 200, 206, 212, 219, 226, 234, 241, 248, 0, 7, 12, 21, 26, 34, 40, 49, 56, 61, 68, 77, 82, 91, 98, 103, 112, 117, 125, 131, 138, 146, 154, 160, 168, 174, 182, 187, 195, 203, 208, 216, 224, 229, 237, 245, 251, 1, 9, 16, 23, 30, 36, 43, 51, 57, 64, 72, 78, 85, 94, 100, 108, 114, 122, 128, 136, 142, 149, 155, 164, 169, 176, 183, 192, 199, 204, 212, 218, 226, 233, 241, 246, 254, 4, 12, 20, 26, 34, 40, 46, 55, 61, 67, 74, 83, 90, 95, 102, 109, 117, 123, 130, 137, 144, 152, 158, 167, 172, 181, 187, 193, 202, 209, 214, 223, 230, 235, 244
    db 0D8h, 0B8h, 09Bh, 0E6h, 0CEh, 097h, 025h, 0B7h, 0BCh, 093h, 04Eh, 0AEh, 086h, 0D2h, 070h, 0D9h, 040h, 0F1h, 017h, 0C6h, 024h, 09Dh, 0E2h, 002h, 085h, 082h, 0DEh, 0CEh, 0BAh, 03Ah, 0EAh, 043h, 021h, 085h, 02Ah, 09Fh, 041h, 022h, 092h, 0C1h, 0E3h, 0F3h, 0E4h, 0B9h, 0E4h, 061h
    db 0, 9, 15, 21, 28, 37, 43, 51, 58, 64, 71, 77, 86, 93, 98, 105, 114, 121, 127, 134, 142, 149, 156, 162, 168, 177, 184, 191, 196, 205, 211, 219, 224, 233, 240, 245, 253, 5, 12, 17, 25, 32, 40, 46, 54, 61, 68, 74, 82, 87, 94, 102, 110, 116, 122, 129, 138, 144, 150, 157, 165, 172, 178, 185, 194, 201, 207, 214, 220, 227, 234, 243, 250, 0, 8, 14, 20, 28, 36, 41, 48, 55, 64, 70, 77, 85, 90, 99, 106, 112, 120, 125, 133, 141, 146, 155, 160, 169, 175, 181, 189, 197, 203, 209, 218, 225, 232, 239, 245, 251, 3, 10, 17, 23, 31, 37, 46, 53, 58, 65, 73, 79, 86, 95, 100, 109, 114, 123, 130, 137, 142, 150, 158, 163, 171, 179, 184, 193, 199, 205, 212, 221, 227, 234, 240, 247, 0, 5, 13, 21, 28, 34, 42, 47, 56, 63, 70, 75, 84, 90, 98, 105, 110, 119, 126, 131, 138, 145, 152, 160, 168, 174, 181, 189, 196, 202, 210, 215, 224, 229, 236, 245, 252, 1, 10, 16, 23, 31, 36, 44, 52, 59, 65, 72, 80, 86, 92, 101, 106, 114
    dw 37333, 27640, 4830, 35618, 587, 44166, 32711, 30404, 32830, 47346, 61E6h, 44777, 41767, 26274, 27418, 50804, 24526, 21771, 53363, 27577, 4991, 51806, 11820, 52912, 36392, 13038, 4894, 28777, 42819, 61708
    db 0ECh, 041h, 0FDh, 064h, 03Fh, 064h, 008h, 0DFh, 0EDh, 05Ch, 0D8h, 080h, 00Ch, 051h, 086h, 07Bh, 03Dh, 0A6h, 04Eh, 02Fh, 093h, 029h, 0ECh, 087h, 0D0h, 0FEh, 0FAh, 08Ch, 0A9h, 008h, 09Bh, 07Dh, 01Ah, 02Bh, 075h, 0C8h, 07Ah, 076h, 058h, 095h, 0FBh, 08Ah, 04Eh, 078h, 0F8h, 02Eh, 05Eh, 050h, 066h, 063h, 0BAh, 079h, 0ACh, 09Ah, 090h, 00Fh, 0DDh, 09Dh, 060h, 092h, 0F1h, 0B3h, 06Ch, 049h, 00Ch, 06Dh, 0CDh, 0B6h, 070h, 0D4h, 068h, 030h, 05Fh, 007h, 003h, 05Dh, 0E9h, 071h, 038h, 097h, 00Bh, 006h, 0C2h, 0ACh, 0E4h, 061h, 0D2h, 087h, 0E1h, 001h, 018h, 070h, 065h, 0A7h, 0D9h, 01Bh, 0D9h, 08Fh, 03Ch, 06Fh, 089h, 09Ah, 032h, 0A5h, 0D1h, 0DBh, 0A5h, 028h, 016h, 082h, 058h, 0F1h, 043h, 0ABh, 0FDh, 0BEh, 0DAh, 0E5h, 0F8h, 057h, 02Ch, 084h, 01Dh, 070h, 018h, 001h, 0BBh, 0A1h, 0DAh, 097h, 02Fh, 05Ch, 01Ch, 004h, 007h, 0D7h, 0BDh, 0C9h, 064h, 07Ch, 05Dh, 0FFh, 0D8h, 041h, 075h, 009h, 0AAh, 0C2h, 0F6h, 0CAh, 0A5h, 057h, 0DBh, 035h, 061h, 0EDh, 026h, 02Ah, 0ECh, 0E2h, 051h, 0D3h, 0CFh, 099h, 055h, 004h, 0D1h, 03Eh, 0A3h, 0FFh, 02Eh, 0ACh, 029h, 072h, 046h, 077h, 03Eh, 0D2h, 0CFh, 02Ch, 012h, 0EAh, 0F3h, 09Bh, 0DBh, 050h, 0EDh, 081h, 0E1h, 05Fh, 0E7h, 015h, 055h, 0C3h, 097h, 07Fh
    times 70 db 0
    db 2, 9, 15, 23, 29, 35, 43, 51, 56, 64, 71, 77, 85, 92, 99, 107, 114, 121, 126, 133, 141, 149, 156, 162, 170, 177, 183, 189, 197, 205, 211, 217, 226, 233, 240, 246, 253, 4, 11, 17, 26, 31, 40, 46, 52, 61, 68, 73, 80, 88, 95, 102, 108, 117, 123, 130, 136, 144, 150, 159, 165, 171, 180, 187, 194, 199, 207, 215, 220, 227, 234, 241, 250, 1, 8, 14, 22, 27, 36, 42, 50, 55, 64, 69, 76, 85, 91, 98, 104, 112, 120, 125, 132, 141, 147, 153, 160, 168, 176, 182, 189, 195, 203, 211, 218, 223, 231, 237, 245, 253, 4, 10, 18
    dw 5371, 28771, 41126, 1445, 8527, 61E4h, 26630, 20438, 58169, 56655, 6877, 16660, 56326, 5843, 1045, 52599, 24822, 11874, 15795, 28001, 35318, 25480, 4880, 22112, 38185, 46719, 19157, 9307, 27550, 20449, 60351, 17845, 28539, 28385, 22050, 61434, 7363
    db 2, 9, 15, 22, 30, 36, 44, 50, 58, 65, 71, 79, 84, 92, 99, 107, 112, 120, 127, 135, 142, 149, 154, 161, 169, 175, 184, 190, 198, 205, 211, 217, 224, 233, 238, 247, 252, 4, 11, 19, 24, 32, 39, 46, 53, 59, 67, 75, 81, 87, 95, 103, 109, 117, 124, 129, 137, 144, 150, 159, 166, 172, 180, 187, 192, 201, 207, 215, 221, 229, 235, 241, 249, 255, 6, 14, 20, 29, 35, 43, 50, 57, 63, 69, 78, 84, 91, 97, 105, 113, 118, 125, 132, 140, 147, 154, 161, 168, 174, 181, 190, 197, 204, 211, 216, 224, 232, 239, 246, 252, 3, 9, 18, 23, 31, 39, 46, 53, 58, 67, 74, 81, 88, 93, 101, 109, 114, 122, 128, 137, 143, 151, 156, 164, 170
    db 'uvkcnipuseinfksem uicvil', 0E4h, 'a', 'klpbhagddgrcahi', 0
    db 0, 7, 16, 23, 30, 37, 43, 51, 58, 64, 72, 78, 86, 91, 99, 106, 114, 121, 128, 135, 142, 148, 154, 163, 170, 177, 182, 191, 196, 203, 211, 218, 224, 232, 240, 245, 253, 5, 12, 19, 25, 33, 39, 47, 54, 60, 66, 73, 81, 87, 94, 102, 109, 117, 123, 129, 138, 143, 150, 159, 166, 173, 179, 187, 194, 199, 206, 215, 220, 227, 236, 242, 249, 255, 8
    db 0A8h, 04Ah, 074h, 077h, 06Dh, 0ACh, 0BFh, 051h, 0C4h, 082h, 092h, 0BAh, 07Eh, 071h, 0A1h, 0B9h, 06Eh, 0D8h, 061h, 063h, 09Bh, 0ACh, 07Eh, 02Ch, 0C8h, 02Ch, 0B9h, 0D1h, 01Ch, 071h, 030h, 00Bh, 033h, 023h, 022h, 075h, 0B4h, 0B6h, 0DFh, 01Ch, 0DAh, 01Dh, 0E6h, 061h, 065h, 06Ah, 0B0h, 0C6h, 07Bh, 02Eh, 0C2h, 0C4h, 009h, 0C8h, 0B7h, 043h, 0FFh, 0E9h, 0ADh, 003h, 0C8h, 010h, 051h, 089h, 032h, 0BFh, 002h, 0E0h, 030h, 05Ch, 082h, 011h, 0AFh, 0ECh, 0D7h, 06Fh, 0CCh, 09Ch, 0BBh, 05Dh, 064h, 027h, 06Dh, 05Eh, 088h, 035h, 0F9h, 0A6h, 0D2h, 042h, 0BFh, 02Bh, 057h, 00Ch, 0CAh, 000h, 0EFh, 093h, 06Eh, 057h, 090h, 090h, 0F3h, 00Dh, 0FAh, 0C8h, 064h, 063h, 030h, 0E7h, 004h, 007h, 0B2h, 059h, 04Fh, 02Dh, 0BCh, 0A7h, 0C9h, 08Bh, 02Ch, 0FDh, 06Ah, 026h, 03Ah, 072h, 028h, 02Eh, 0EBh, 0FBh, 0CBh, 0FDh, 0EEh, 077h, 032h
    db 0, 8, 14, 23, 29, 35, 44, 51, 58, 64, 72, 77, 84, 91, 98, 106, 112, 119, 127, 134, 140, 148, 155, 161, 170, 176, 183, 191, 197, 205, 211, 218, 224, 231, 240, 246, 254, 4, 12, 18, 26, 33, 39, 45, 52, 61, 67, 74, 81, 88, 94, 103, 110, 117, 122, 129, 137, 145, 150, 157, 164, 173
    db 047h, 009h, 09Bh, 05Dh, 0D7h, 076h, 0D6h, 0ECh, 0B6h, 00Ch, 08Fh, 016h, 019h, 057h, 0B0h, 009h, 08Fh, 056h, 0EDh, 031h, 0F3h, 0E6h, 042h, 0F8h, 0BDh, 040h, 01Fh, 08Dh, 0D7h, 0DAh, 0BBh, 004h, 075h, 0C7h, 095h, 0EBh, 05Ch, 010h, 00Fh, 021h, 083h, 0F9h, 019h, 045h, 0DFh, 00Dh, 0DEh, 0CDh, 097h, 067h, 06Ah, 047h, 025h, 058h, 0ADh, 06Fh, 0CEh, 06Dh, 033h, 0EAh, 04Ah, 0C0h, 09Eh, 02Dh, 02Dh, 022h, 014h, 0B9h, 027h, 07Bh, 08Fh, 039h, 088h, 054h, 0ADh, 0B4h, 029h, 07Eh, 01Dh, 0BCh, 079h, 058h, 04Ch, 024h, 0D5h, 05Eh, 09Eh, 0D1h, 00Ch, 027h, 06Ah, 066h, 060h, 0F9h, 088h, 018h, 072h, 06Dh, 07Ah, 031h, 09Ah, 039h, 089h, 0F5h, 0F3h, 0AAh, 044h, 00Bh, 027h, 0E9h, 031h, 0F6h, 089h, 014h, 0CCh, 09Bh, 060h, 09Eh, 01Fh, 0B7h, 0A0h, 091h, 00Bh, 0FEh, 0A0h, 058h, 06Ah, 064h, 09Eh, 0ADh, 0CFh, 009h, 0C6h, 025h, 094h, 02Ah, 074h, 083h, 0B9h, 07Ah, 0A2h, 0A4h, 094h, 0A7h, 0F5h, 0F9h, 092h, 07Fh, 0A8h, 0C1h, 07Ah, 036h, 0E9h, 0ABh, 0A2h, 063h, 0E2h, 018h, 003h, 0BCh, 0F2h, 0ACh, 0EAh, 046h, 0D0h, 07Ch, 00Fh, 0F7h, 0D1h, 0E4h, 065h, 0ABh, 0D6h, 08Bh, 071h, 0BFh, 017h, 0DBh, 073h, 01Fh, 07Eh, 0FAh, 0C0h, 087h, 04Eh, 00Dh, 0FBh, 086h, 002h, 013h, 00Ch
    dw 58358, 39762, 47329, 1933, 19254, 61E4h, 18660, 26506, 28428, 42980, 61434, 1978
    db 'cdoowirgitndwnv', 0E4h, 'a', 'l', 0
    dw 65056, 11361, 63588, 13277, 4600, 10529, 27127, 60818, 27620, 38523, 15321, 22488, 42E6h, 29227, 25294, 6336, 20171, 47728, 15581, 19360, 41707, 8104, 5027, 54317, 54765, 44685, 20775, 60924, 26548, 25612, 62462, 22848, 4007
    dw 27844, 56713, 43945, 46966, 63262, 61087, 15178, 44988, 44520, 27177, 29462, 42E6h, 11247, 12701, 24792, 18441, 40926, 51657, 52718, 43761, 12691, 50611, 46033, 50642, 28659, 50827, 29018, 37320
    db 'alcfnmmbdairbd lld', 0E4h, 'a', 'jvevlngttvdirl', 0
    db 0ADh, 0C0h, 0D7h, 082h, 053h, 000h, 0C6h, 026h, 0ABh, 020h, 085h, 083h, 05Bh, 0A3h, 03Ah, 059h, 006h, 016h, 091h, 054h, 03Bh, 03Fh, 079h, 03Bh, 05Eh, 0C8h, 092h, 029h, 01Ah, 0E8h, 027h, 038h, 09Ch, 0E6h, 074h, 008h, 0D2h, 033h, 0BAh, 052h, 0F8h, 0FEh, 0ECh, 082h, 0FBh, 023h, 075h, 036h, 06Ch, 0A9h, 091h, 045h, 0D0h, 0F4h, 0E3h, 0A6h, 0E7h, 03Fh, 028h, 00Bh, 0D8h, 00Ch, 0F1h, 053h, 054h, 057h, 04Fh, 01Eh, 03Bh, 00Ah, 0E6h, 061h, 046h, 03Ch, 053h, 0C6h, 010h, 0EDh, 0EDh, 07Dh, 0BCh, 02Eh, 09Ah, 0F3h, 0F7h, 0AAh, 071h, 03Dh, 065h, 089h, 05Ch
    dw 49930, 57970, 1885, 26835, 53385, 27241, 15088, 41914, 11502, 9022, 8963, 61335, 21666, 4390, 62155, 31295, 16003, 7157, 21045, 62595, 56337, 63025, 31357, 27166, 42E6h, 13578
    db 0F8h, 032h, 003h, 06Bh, 0B2h, 0C9h, 0F8h, 0F2h, 0EBh, 080h, 012h, 0B5h, 06Eh, 01Dh, 06Ah, 013h, 01Fh, 06Ah, 0A6h, 0C1h, 069h, 094h, 050h, 0AEh, 0F2h, 07Bh, 073h, 0DCh, 06Bh, 0FCh, 039h, 0C4h, 0DBh, 092h, 0B1h, 053h, 0EAh, 065h, 0AAh, 068h, 0C2h, 002h, 0A4h, 05Bh, 0B4h, 0C9h, 066h, 012h, 038h, 03Dh, 06Fh, 0FBh, 0EAh, 05Ah, 002h, 0E4h, 0CFh, 016h, 08Dh, 0D5h, 0CBh, 028h, 075h, 079h, 07Dh, 0AFh, 0C4h, 0A2h, 0ECh, 00Dh, 036h, 055h, 05Dh, 050h, 026h, 0CCh, 09Bh, 068h, 047h, 00Bh, 0C0h, 0C6h, 0A2h, 026h, 0EAh, 08Fh, 08Dh, 0DAh, 0BEh, 031h, 066h, 0AAh, 0CBh, 034h, 006h, 024h, 05Fh, 014h, 0E5h, 023h, 06Fh, 050h, 083h, 03Ch, 087h, 0F3h, 04Ah, 0F1h, 06Dh, 070h, 055h, 0A5h, 009h, 053h, 0B1h, 036h, 00Ch, 036h, 09Bh, 08Eh, 092h, 016h, 03Eh, 047h, 0AFh, 05Bh, 0E3h, 0E4h, 061h, 0F0h, 0E4h, 016h, 053h, 052h, 047h, 0A1h, 002h, 0A6h, 00Ch, 0B1h, 035h, 09Eh, 0AFh, 0D4h, 0FAh, 0A8h, 0F4h, 0B5h, 038h, 0E7h, 0B0h, 0A6h, 0CCh, 0DEh, 09Eh, 075h, 00Bh, 00Ah, 078h, 048h, 087h, 0E2h, 0BBh, 09Bh, 063h, 044h, 012h, 01Ah, 091h, 0FFh, 0CEh, 0A5h, 06Eh, 0A1h, 078h, 0A8h, 00Ch, 002h, 072h, 0A1h, 09Dh, 0CFh, 014h, 0A8h, 0D0h
    db 'mgwjirghou', 0E4h, 'a', 'mjnflo kliaac', 0
    db 0, 9, 16, 23, 28, 36, 42, 50, 56, 64, 72, 77, 84, 93, 99, 107, 114, 121, 126, 133, 141, 147, 156, 162, 168, 176, 184, 189, 196, 205, 212, 217, 226, 232, 239, 246, 252, 4, 12, 19, 25, 33, 38, 45, 52, 61, 68, 75, 82, 87, 95, 102, 109, 117, 122, 129
    db 'ukdrodhl', 0E4h, 'a', 'doltluuvacswifiljbpbh', 0
    db 1, 9, 16, 21, 28, 37, 43, 50, 56, 63, 70, 78, 86, 93, 99, 105, 114, 119, 127, 135, 140, 149, 156, 162, 170, 176, 183, 191, 196, 203, 212, 218, 226, 231, 238, 247, 253, 4, 12, 19, 26, 31, 38, 47, 54, 60, 66, 75, 81, 88, 96, 101, 110, 117, 124, 130, 137, 144, 151, 159, 164, 173, 180, 185, 193, 200, 207, 213, 222, 228, 234, 242, 248, 1, 6, 14, 21, 27, 35, 43, 50, 55, 63, 69, 77, 84, 91, 99, 105, 113, 119, 126, 132, 139, 147, 154, 161, 168, 175, 182, 190, 197, 202, 209
    times 195 db 0
    times 222 db 0
    dw 17038, 48462, 9381, 50683, 18763, 61E4h, 41807, 38509, 36824, 18369, 57509, 52109, 17747, 16947, 484, 22127, 42170, 41524, 49187, 28104, 11680, 43058, 46442, 35191, 4570, 43735, 2991, 32978, 8737, 50471, 24672, 18746, 51654, 6540, 19128, 41182
    db 'gc', 0E6h, 'a', 'rvjggjp', 0
    db 1, 8, 14, 22, 30, 36, 44, 50, 58, 64, 71, 77, 85, 93, 98, 105, 114, 121, 126, 135, 142, 147, 156, 163, 168, 175, 182, 190, 197, 205, 212, 219, 224, 233, 240, 246, 253, 3, 11, 18, 26, 32, 40, 47, 53, 61, 68, 74, 82, 88, 96, 101, 108, 117, 122, 129, 137, 144, 152, 159, 165, 171, 179, 187, 192, 201, 206, 214, 220, 228, 235, 241, 248, 255, 8, 13, 22, 27, 36, 42, 48, 57, 62, 70, 78, 85, 90, 98, 104
    db 2, 7, 15, 23, 29, 37, 44, 49, 56, 64, 72, 78, 84, 93, 99, 105, 112, 119, 128, 134, 142, 148, 156, 161, 168, 175, 183, 191, 197, 203, 210, 219, 225, 233, 240, 246, 252, 3, 12, 19, 26, 31, 39, 45, 54, 60, 68, 73, 82, 89, 96, 101, 110, 115, 123, 131, 137, 143, 152, 157, 166, 173, 179, 187, 194, 199, 207, 213, 221, 229, 235, 243, 249, 1, 6, 14, 21, 27, 36, 42, 50, 56, 63, 71, 76, 84, 90, 98, 105, 113, 119, 125, 133, 139, 147, 154, 161, 168, 176, 183, 190, 196, 202, 210, 217, 225, 231, 239, 246, 251, 2, 9, 17, 23, 30, 39, 44, 52, 59, 67, 73, 81, 86, 95, 100, 107, 116, 123, 129, 136, 142, 151, 158, 165, 171, 179, 185, 193, 199, 206, 213, 221, 228, 234, 240, 248, 255, 6, 13, 21, 27, 34, 41, 48, 56, 62, 68, 75, 84, 90, 98, 103, 110, 119, 124, 132, 138, 145, 152, 161, 167, 173, 182, 187
    db 2, 8, 15, 23, 29, 37, 43, 51, 56, 63, 71, 77, 84, 93, 100, 105, 112, 119, 127, 135, 140, 149, 154, 163, 170, 177, 184, 190, 197, 203, 212, 219, 225, 232, 239, 247, 253, 4, 10, 18, 24, 33, 39, 45, 54, 60, 68, 74, 82, 87, 96, 101, 110, 117, 122
    db '', 0E6h, 'B', 'lrwnkpl udbsmgcangoatsijeijiu', 0
    times 160 db 0
    times 60 db 0
    db ' lht', 0E6h, 'B', 'lur te', 0
    times 203 db 0
    times 39 db 0
    db 2, 7, 16, 22, 28, 37, 44, 50, 56, 65, 70, 77, 85, 92, 98, 107, 113, 120, 128, 134, 140, 149, 156, 163, 168, 175, 183, 190, 197, 205, 211, 217, 224, 232, 238, 245, 254, 5, 11, 19, 25, 33, 39, 47, 52, 60, 67, 73, 80, 89, 94, 103, 108, 116, 123, 131, 138, 145, 150, 157, 166, 172, 178, 186, 193, 201, 208, 215, 221, 228, 236, 241, 249, 1, 7, 13, 22, 29, 36, 41, 48, 55, 62, 69, 78, 85, 90, 99, 106, 112, 120, 125, 134, 141, 146, 153, 160, 168, 176, 183, 189, 195, 204, 209, 217, 223, 232, 239, 245, 253, 2, 11, 18, 23, 30, 38, 46, 53, 59, 66, 72, 79, 86, 94, 101, 107, 115, 121, 129, 136, 144, 150, 156, 164, 171, 177, 184, 192, 198, 207, 212, 221, 226, 235, 240, 247, 254, 7, 13, 21, 26, 35, 42, 48, 54, 62, 70, 76, 83, 90, 96, 103, 110, 118, 126, 132, 139, 147, 152, 160, 168, 175, 180, 187, 194, 202, 208, 215, 223, 231, 237, 243, 251, 1, 8, 16, 22, 30
    dw 34387, 23009, 25906, 18537, 61E6h, 20521, 48159, 53948, 33568
    db 'orvnbe ibgbngoci', 0E6h, 'a', 'bwhkrftf jjrskbka ', 0
    db 0A6h, 0CAh, 08Bh, 065h, 073h, 0C4h, 0D2h, 0BEh, 0E6h, 061h, 061h, 074h, 03Fh, 00Ah, 048h, 00Ah, 00Ah, 04Ch, 038h, 069h, 09Ch, 08Ch, 0FAh, 095h, 089h, 030h, 048h, 05Dh, 0DAh, 08Dh, 06Dh, 00Dh, 082h, 068h, 05Fh, 0E2h, 01Bh, 0FEh, 08Ah, 0A5h, 06Ah, 0F6h, 071h, 0D6h, 048h, 03Bh, 079h, 09Dh
    db 'ldrfbbug', 0E6h, 'a', 'j', 0
    db 0, 8, 16, 21, 30, 37, 44, 49, 56, 65, 70, 78, 85, 93, 98, 105, 112, 119, 127, 134, 140, 149, 155, 163, 169, 175, 182, 189, 198, 204, 212, 218, 224, 231, 239, 245, 253, 4, 11, 17, 24, 31, 39, 47, 52, 59, 66, 74, 80, 88, 96, 102, 108, 115, 124, 131, 137, 144, 152, 157, 165, 171, 179, 185, 192, 200, 208, 215, 220, 227, 234, 241, 250, 0, 8, 14, 20, 27, 36, 42, 50, 57, 63, 69, 76, 84
    db 02Bh, 0DEh, 06Ah, 0DCh, 0CFh, 089h, 0D8h, 06Eh, 0BEh, 049h, 036h, 06Fh, 053h, 06Fh, 0FEh, 0D2h, 0E0h, 050h, 0A0h, 01Ch, 057h, 060h, 0D6h, 093h, 0E9h, 019h, 036h, 0F8h, 0A2h, 0EFh, 079h, 0F3h, 096h, 07Dh, 01Dh, 056h, 04Ah, 011h, 0E9h, 00Eh, 0D7h, 061h, 034h, 060h, 0B0h, 094h, 043h, 0ABh, 0D3h, 043h, 05Eh, 005h, 079h, 025h, 0F3h, 03Eh, 0DEh, 066h, 0B6h, 0C4h, 04Dh, 009h, 0C1h, 062h, 0F1h, 0DDh, 0F1h, 0ACh, 0C9h, 0BBh, 0E2h, 0ECh, 039h, 0EDh, 0A8h, 035h, 042h, 03Ch, 0DCh, 053h, 038h, 022h, 0B7h, 056h, 0EAh, 029h, 0EBh, 0F1h, 07Bh, 0FEh, 0DAh, 0F5h, 0BAh, 086h, 0B1h, 045h, 0A3h, 091h, 0B2h, 0F6h, 0ADh, 04Eh, 088h, 0F5h, 0E8h, 0E6h, 061h, 0B2h, 0E4h, 007h, 0A4h, 020h, 065h, 0CBh, 06Eh, 073h, 0E2h
    db '', 0E6h, 'a', 'hratabvbfgrseeigdwiaurripasswcaer', 0
    db 083h, 062h, 0DDh, 0BBh, 0B3h, 08Bh, 0A3h, 000h, 0E2h, 036h, 0AEh, 0DDh, 0BAh, 0CCh, 0A4h, 000h, 079h, 002h, 0F8h, 0F4h, 044h, 0EAh, 012h, 066h, 0D0h, 09Eh, 05Eh, 02Eh, 0D1h, 08Ch, 055h, 067h, 0E3h, 0E7h, 0EDh, 033h, 06Bh, 005h, 0ADh, 056h, 015h, 0DCh, 03Fh, 0A2h, 091h, 03Ah, 0A5h, 0F6h, 019h, 027h, 073h, 01Ch, 0CFh, 0DFh, 04Eh, 035h, 0BCh, 0C8h, 00Ah, 0A2h, 032h, 00Ah, 03Fh, 0F9h, 0A5h, 0C4h, 002h, 072h, 035h, 040h, 02Bh, 058h, 0FEh, 005h, 0C5h, 02Fh, 0D1h, 095h, 0A5h, 057h, 07Fh, 046h, 01Ah, 002h, 099h, 063h, 002h, 06Eh, 0D1h, 0EEh, 0A1h, 0BEh, 0EBh, 05Bh, 07Ch, 01Dh, 087h, 0BDh, 047h, 023h, 0A6h, 0B0h, 02Bh, 0D0h, 00Ah, 088h, 074h, 0AEh, 05Ah, 0A4h, 012h, 05Bh, 0C7h, 06Dh, 0E6h, 061h, 0CBh, 0EFh, 00Dh, 0FDh, 0A7h, 074h, 089h, 0EEh, 01Eh, 044h, 03Dh, 062h, 099h, 01Ch, 00Bh, 089h, 09Dh, 062h, 0C6h, 083h, 06Ah, 074h, 083h, 0F7h, 01Eh, 0A6h
    times 69 db 0
    db 097h, 079h, 0EFh, 01Bh, 07Fh, 0A0h, 063h, 050h, 0D6h, 09Fh, 054h, 016h, 020h, 02Eh, 0E0h, 08Bh, 0B2h, 0CEh, 032h, 0C9h, 07Ch, 06Ch, 012h, 023h, 078h, 0A8h, 0EEh, 033h, 0CBh, 011h, 041h, 056h, 044h, 0C2h, 04Ah, 07Ch, 0BBh, 02Fh, 0E4h, 061h, 0DFh, 022h, 090h, 090h, 0C3h, 081h
    db 0, 9, 16, 21, 28, 35, 43, 49, 58, 65, 72, 78, 85, 91, 100, 107, 114, 120, 126, 133, 141, 148, 155, 162, 170, 175, 182, 191, 198, 205, 212, 218, 224, 233, 240, 246, 254, 3, 11, 18, 26, 33, 40, 45, 52, 60, 67, 75, 81, 88, 94, 102, 109, 116, 122, 130, 137, 144, 152, 158, 165, 171, 180, 187, 194, 200, 208, 213, 220, 228, 234, 242, 248, 255, 6, 15, 22, 27, 34, 43, 48, 55, 64, 70, 77, 83, 91, 97, 106, 112, 120, 125, 132, 140, 148, 155, 162, 167, 175, 182, 188, 196, 204, 209, 217, 223, 231, 239, 246, 252, 4, 10, 17, 25, 32, 37, 46, 51, 59, 65, 73, 80, 86, 95, 100, 109, 114, 121, 130, 137, 143, 149, 156, 165, 170, 178, 186, 192, 200, 206, 214, 220, 228, 234, 240, 247, 255, 5, 14, 21, 28, 34, 42, 48, 56, 61, 68, 77
    dw 31410, 8597, 25578, 54605, 42182, 27119, 15002, 30489, 62062, 23790, 56811, 36166, 49935, 51078, 25989, 39760, 20571, 56884, 17995, 42687, 23215, 13471, 39974, 42E6h, 37571, 40451, 28567, 9975, 3272, 51361
    times 85 db 0
    db 'pufsgekdj', 0E6h, 'B', 'pormtcdddlvl', 0
    dw 4488, 38223, 24656, 42E6h, 27637, 32346, 30747, 40096, 37831, 61086, 63452
    db 'rrpl ', 0E4h, 'a', 'jjjuohgtfuavomijpkjbn', 0
    times 261 db 0
    db 'kmj gjbpbmbwadvudmetpotjrpruobo', 0E4h, 'a', 'uod', 0
    db 0, 8, 16, 22, 30, 37, 43, 51, 56, 64, 72, 78, 86, 92, 100, 106, 112, 121, 127, 135, 142, 148, 154, 162, 168, 175, 182, 189, 198, 205, 210, 218, 225, 231, 239, 246, 253, 5, 12, 19, 25, 31, 40, 46, 53, 61, 68, 74, 80, 89, 96, 101, 108, 117, 123, 130, 137, 144
    db 0A9h, 057h, 086h, 0CFh, 0D0h, 040h, 0D4h, 0D1h, 0AFh, 03Bh, 058h, 04Fh, 09Fh, 060h, 0D7h, 0D2h, 03Dh, 089h, 072h, 0D7h, 013h, 0A5h, 007h, 061h, 005h, 034h, 052h, 07Dh, 0BFh, 045h, 0D0h, 0F2h, 00Eh, 0B9h, 0ACh, 0D5h, 05Bh, 0A5h, 0BEh, 012h, 063h, 06Bh, 064h, 08Bh, 018h, 0AEh, 00Eh, 08Eh, 00Eh, 063h, 09Fh, 06Eh, 097h, 03Eh, 0E6h, 061h, 079h, 048h, 075h, 004h, 08Dh, 07Eh, 006h, 0DDh, 0CCh, 09Ch, 03Ah, 024h, 029h, 023h, 087h, 06Fh, 0D0h, 013h, 082h, 004h, 037h, 0A6h, 074h, 095h, 01Eh, 0B4h, 026h, 0A4h, 096h, 017h, 0B2h, 02Eh, 075h, 0B3h, 03Bh, 0ECh, 04Fh, 05Bh, 0C9h, 06Eh, 0BFh, 092h, 0D2h, 02Fh, 0A5h, 0DAh, 046h, 094h, 0E1h, 072h, 0A2h, 041h, 096h, 02Fh, 0ECh, 025h, 09Fh, 034h, 041h, 0B2h, 037h, 055h, 0C5h, 064h, 06Fh, 010h, 0D3h, 067h, 090h, 05Eh, 079h, 002h, 098h
    db 1, 8, 16, 23, 28, 36, 43, 51, 58, 65, 71, 77, 84, 93, 99, 106, 114, 120, 128, 133, 140, 149, 155, 161, 169, 175, 182, 191, 198, 204, 212, 217, 226, 232, 239, 247, 252, 5, 11, 19, 26, 33, 38, 46, 53, 60, 68, 73, 80, 88, 94, 102, 108, 115, 122, 130, 136, 145, 151, 159, 166, 172, 178, 186, 193, 199, 208, 214, 221, 229, 234, 241, 248, 1, 8, 14, 21, 29, 36, 42, 50, 55, 63, 71, 77, 83, 92, 99, 104, 113, 120, 127, 134, 139, 147, 155, 162, 169, 174, 182, 190, 196, 203, 210, 218, 224, 230, 239, 244, 252, 2, 10, 18, 23, 32, 39, 44, 51, 59, 66, 72, 81, 87, 95, 100, 107, 116, 123, 129, 136, 144, 149, 156, 165, 170, 177, 184, 193, 198, 206, 214, 221, 227, 235, 240, 247, 255, 5, 13, 20, 27, 33, 40, 48, 55, 61, 69, 77, 82, 90, 97, 103, 111, 118, 125, 131, 140, 147, 154, 159, 166, 174, 181, 189, 195, 202, 210, 216, 223, 230, 236, 245, 251, 2, 9, 16, 22, 29, 38, 43, 50, 57, 66, 73, 78, 85, 93, 99, 106, 114, 121, 129, 134, 142, 149, 155, 162, 170, 176, 183, 190, 198, 205, 212, 219, 227, 232, 239, 246, 255, 4, 11, 20, 27, 33, 39, 47, 55, 62, 69, 75, 81, 88, 97, 103, 109, 118, 123, 131, 138, 146, 152, 159, 165, 174
    dw 22851, 28158, 2613, 13494, 12970, 61E4h, 57499, 32436, 42384, 14427, 19113, 54533, 53920, 49618, 59942, 49434, 18394
    times 280 db 0
    db 1, 9, 16, 21, 30, 35, 44, 51, 57, 64, 72, 77, 86, 93, 98, 107, 114, 120, 127, 135, 141, 148, 154, 163, 169, 175, 183, 189, 198, 204, 212, 219, 225, 231, 240, 245, 254, 3, 10, 19, 24, 31, 39, 47, 54, 61, 67, 75, 80, 89, 94, 102, 108, 115, 122, 130, 137, 144, 152, 159, 165, 173, 180, 186, 193, 199, 206, 213, 222, 227, 235, 242, 248, 0, 6, 14, 20, 29, 34, 43, 48, 56, 63, 71, 76, 83, 91, 97, 104, 112, 119, 125, 132, 140, 148, 153, 160, 168, 174, 181, 189, 195, 204, 210, 218, 223, 230, 239, 245, 253, 2, 9, 18, 25, 30, 38, 45, 52, 58, 66, 72, 81, 87, 95, 102, 108, 116
    db 0B0h, 041h, 0A6h, 092h, 07Fh, 0C2h, 03Ah, 08Dh, 0F2h, 058h, 060h, 041h, 0E1h, 012h, 0E7h, 08Bh, 052h, 05Bh, 056h, 0DDh, 094h, 0D3h, 017h, 092h, 0B3h, 06Bh, 0C6h, 093h, 01Fh, 089h, 0E4h, 061h, 0B2h, 063h, 039h, 0DDh, 0F2h, 035h, 0DDh, 05Ah, 0BDh, 0DBh, 08Bh, 0DCh, 015h, 0E8h, 053h, 0F7h, 01Ch, 044h, 079h, 0B7h, 061h, 00Bh, 060h, 09Ah, 06Fh, 0B1h, 0C0h, 002h, 082h, 040h, 083h, 0F9h, 073h, 0ADh, 0BAh, 0E1h, 0BEh, 077h, 0D3h, 030h, 086h, 0F4h, 0B6h, 03Dh, 098h, 038h, 014h, 0DAh, 034h, 019h, 001h
    dw 47668, 58117, 61487, 60203, 4522, 58807, 34081, 18501, 36876, 41239, 60362, 38328, 16739, 49682, 42E6h, 34062, 55229, 41107, 64995, 13486, 12674, 25749, 37033, 33466, 4211, 65498, 48957, 60935
    db 085h, 085h, 0ACh, 0A2h, 048h, 020h, 0F1h, 0D6h, 08Fh, 09Dh, 073h, 03Bh, 02Bh, 0A1h, 037h, 02Fh, 06Fh, 042h, 0B6h, 0FBh, 0F8h, 07Fh, 0FFh, 04Ch, 043h, 064h, 0C0h, 039h, 095h, 00Dh, 031h, 02Fh, 02Ah, 0F6h, 017h, 0A9h, 0B6h, 071h, 06Dh, 009h, 0AAh, 0ECh, 0BAh, 0E6h, 042h, 02Ah, 089h, 0EAh, 08Ah, 071h, 062h, 0FCh, 0B8h, 002h, 0B7h, 002h, 051h, 000h, 06Eh, 0E7h, 0B3h, 056h, 08Eh, 065h, 08Eh, 04Dh, 056h, 079h, 05Ch, 0AEh, 031h, 0BBh, 09Ah, 071h, 074h, 011h, 0B3h, 046h, 0C7h, 084h, 036h, 0A7h, 02Eh, 072h, 084h, 03Dh, 07Dh, 079h, 061h, 02Ah, 067h, 0B6h, 0E4h, 02Dh, 0B2h, 0ABh, 0C2h, 0FDh, 0BCh, 051h, 0E7h, 01Bh, 031h, 077h, 039h, 089h, 045h, 0DAh, 063h, 065h, 05Fh, 01Dh, 0CCh, 01Ah, 0B8h, 006h, 0C7h, 02Bh, 01Fh, 09Fh, 06Ch, 059h, 044h, 0BCh, 0ACh, 02Bh, 0D2h, 0A5h, 021h, 033h, 0D2h, 0DDh, 01Fh, 01Ah, 010h, 020h, 05Ch, 0D6h, 0B8h, 071h, 0C6h, 04Eh, 060h, 0CEh, 088h, 011h, 016h, 0EDh, 08Dh, 002h, 0D5h, 01Ch, 0ACh, 0E4h, 0E9h, 057h, 0B1h, 06Fh, 0DDh, 0D0h, 0A7h, 056h, 015h, 08Ah, 0A6h, 02Ch, 097h, 092h, 006h, 05Dh, 06Fh, 01Ch, 0B4h, 0ADh, 06Ah, 094h, 094h, 0D4h, 0ECh, 076h, 07Eh, 0CDh, 0D8h, 0BAh, 0B2h, 0E4h, 022h, 021h, 0FDh, 067h, 095h, 061h
    db 2, 7, 16, 21, 30, 37, 42, 50, 57, 63, 70, 78, 84, 91, 99, 107, 114, 119, 126, 133, 140, 147, 155, 162, 170, 176, 182, 189, 198, 204, 212, 219, 224, 233, 240, 245, 254, 4, 12, 17, 26, 32, 40, 47, 53, 60, 68, 73, 82, 89, 94, 102, 110, 115, 122, 130, 137, 145, 152, 158, 166, 172, 178, 185, 193, 199, 206, 214, 221, 227, 234, 242, 250, 255, 6, 13, 21, 27, 35, 41, 48, 55, 63, 69, 77, 83, 92, 99, 104, 112, 118, 126, 133, 140, 146, 154, 161, 167, 175, 183, 189, 196, 202, 209, 217, 225, 230, 238, 244, 252, 2, 11, 18, 23, 30, 39, 44, 53, 58, 66, 72, 80, 87, 93, 102, 108, 115, 122, 130, 137, 144, 150, 157, 165, 171, 178, 186, 193, 199, 206, 214, 220, 228, 234, 241, 248, 0, 5, 13, 21, 28, 35, 40, 48, 55, 63, 70, 75, 82, 91, 96, 105, 110, 118, 126, 132, 140, 147, 152, 160, 166, 174, 180, 189, 196, 202, 210, 217, 222, 229, 238, 244, 252, 1, 8, 15, 23, 30, 38, 45, 51, 59, 65, 72, 80, 86, 93, 100, 107, 114, 120, 127, 136, 142, 149, 156, 163, 169, 176, 183, 190, 199, 206, 211, 220, 225, 234, 241, 248, 253, 5, 12, 19, 27, 32, 40, 47, 53, 60, 69, 76, 83, 90, 96, 102, 109, 118, 123, 132, 138, 144, 151, 160, 167, 174, 179, 186, 193, 202, 207, 216, 221, 230, 236, 242
    dw 4074, 42457, 24292, 61E4h
    db 'ldriibwfilc', 0E6h, 'B', 'lmicvswj d', 0
    times 71 db 0
    db 2, 9, 16, 22, 30, 36, 44, 50, 58, 65, 70, 77, 86, 92, 100, 105, 112, 119, 126, 135, 140, 148, 156, 161, 170, 175, 182, 190, 197, 203, 212, 218, 224, 232, 238, 246, 254, 3, 10, 17, 24, 33, 39, 47, 52, 59, 68, 73, 80, 87, 96, 101, 109, 115, 123, 130, 136, 145, 152, 158, 165, 173, 178, 186, 194, 200, 208, 215, 222, 227, 234, 242, 248, 1, 6, 15, 20, 29, 36, 42, 50, 57, 64, 71, 78, 85, 91, 98, 104, 113, 119, 127, 132, 139, 146, 153, 162, 167, 175, 182, 189, 195
    db 'mgpn', 0E6h, 'a', 'bcrwdawgeotca', 0
    times 268 db 0
    db 0, 8, 16, 22, 30, 35, 42, 50, 56, 64, 72, 79, 86, 91, 100, 105, 113, 119, 126, 133, 141, 147, 155, 163, 170, 175, 183, 190, 197, 204, 211, 217, 225, 232, 239, 246, 254, 3, 10, 19, 24, 33, 38, 47, 54, 60, 66, 73, 81, 88, 96, 102, 109, 115, 122, 129, 137, 144, 150, 158, 166, 171, 179, 186, 193, 201, 208, 214, 221, 228, 236, 242, 248, 255, 8, 14, 22, 27, 35, 43, 48, 57, 63, 71, 76, 84, 92, 97, 106, 113, 118, 127, 134, 141, 146, 155, 162, 169, 174, 181, 189, 197, 204, 210, 218, 225, 230, 237, 244, 253, 2, 10, 16, 25, 30, 38, 45, 51, 60, 66, 74, 81, 86, 95, 102, 109, 114, 121, 128, 135, 144, 151, 157, 165, 171, 179, 184, 193, 200, 206, 212, 221, 226, 235, 241, 248, 254, 7, 14, 19, 27, 33, 42, 47, 54, 63, 68, 75, 82, 89, 96, 104, 112, 117, 126, 132, 140, 146, 154, 159, 166, 175, 180, 187, 195, 202, 209, 216, 222, 231, 238, 245, 250, 1, 8, 16, 24, 31, 36, 44, 51, 57, 66, 72, 80, 86, 94, 99, 108, 114, 120, 128, 136, 141, 149, 157, 164, 170, 176, 183, 190, 199, 206, 213, 220, 225, 232, 240, 246, 254, 6, 12, 20, 25, 33, 39, 46, 54, 61, 67, 76, 83, 90, 97, 104, 109, 116, 124, 130, 138, 146, 152, 158, 165
    db 'viernagviwwbdse', 0E6h, 'B', 'hjplsa f mucgo', 0
    times 164 db 0
    db 'wnvekdipstdse kfjrlvskklsdmatub ', 0E6h, 'a', 'bb h', 0
    db 'mntjwep', 0E4h, 'a', 'oh', 0
    db 0, 9, 14, 23, 28, 37, 42, 51, 56, 63, 72, 79, 85, 93, 99, 106, 113, 120, 127, 133, 140, 149, 156, 163, 170, 176, 183, 190, 196, 204, 211, 217, 225, 231, 239, 247, 253, 5, 11, 17, 25, 32, 40, 47, 54, 61, 67, 75, 80, 88, 96, 101, 110, 117, 122, 129, 138, 143, 152, 158, 164, 173, 178, 187, 193, 199, 206, 213, 221, 228, 236, 242, 248, 1, 6, 14, 20, 29, 36, 42, 48, 55, 64, 70, 77, 84, 92, 98, 105, 111, 120, 127, 132, 140, 146, 155, 162, 169, 174, 181, 190, 196, 204, 209, 216, 225, 232, 237, 245, 253, 4, 10, 17, 25, 30, 37, 44, 53, 60, 67, 72, 79, 88, 94, 102, 108, 115, 121, 128, 136, 144, 150, 156, 164, 172, 178, 184, 191, 199, 205, 212, 221, 226, 233, 242, 247, 254, 5, 12, 21, 26, 33, 40, 49, 56, 61, 68, 75, 82, 91, 97, 103, 112, 119, 124, 131, 138, 145, 152, 161, 168, 175, 180, 187, 194, 202, 209, 215, 224, 230, 237, 245, 250, 1, 10, 17, 22, 31, 38, 45, 50, 57, 65, 72, 79, 85, 92, 101, 108, 114, 121, 127, 134, 143, 148, 157, 162, 169, 178, 183, 190, 198, 205, 212, 219, 225, 233, 241, 247, 255, 6, 13, 18, 26, 34, 41, 47, 55, 61, 69, 75, 81, 90, 97, 104, 111, 118, 125, 131, 139, 146, 151, 158, 166, 172, 181, 186, 193, 202, 207, 214, 222, 230
    times 111 db 0
    times 47 db 0
    db 'cvrsnioollspometaftdsjrawogpicrfias', 0E4h, 'a', 'mm', 0
    db 0, 7, 16, 22, 28, 37, 43, 49, 57, 63, 72, 78, 85, 92, 98, 105, 113, 121, 126, 133, 140, 149, 154, 161, 169, 176, 182, 189, 197, 204, 211, 218, 225, 231, 239, 247, 253, 4, 11, 19, 26, 32, 40, 47, 53, 60, 68, 75, 82, 88, 96, 102, 110, 115, 124, 130, 138, 145, 152, 159, 165, 172, 180, 185, 192, 201, 206, 214, 220, 229, 234, 241, 248, 255
    db 099h, 0B5h, 035h, 0D1h, 057h, 09Dh, 053h, 0D2h, 0A8h, 023h, 06Eh, 05Bh, 004h, 093h, 066h, 062h, 0DBh, 052h, 0F7h, 0E4h, 0C4h, 03Ch, 0D9h, 02Bh, 08Dh, 0FDh, 00Ch, 0E1h, 04Bh, 0B5h, 0CDh, 032h, 00Fh, 0F0h, 0A9h, 00Eh, 008h, 072h, 083h, 066h, 068h, 086h, 0F5h, 08Ch, 0A0h, 085h, 047h, 0E3h, 0DDh, 072h, 02Fh, 0E7h, 0E6h, 042h, 0FBh, 0B1h, 057h, 062h, 096h, 071h, 0D1h, 098h, 076h, 080h, 0F3h, 0AFh, 012h, 072h, 071h, 0DEh, 021h, 04Fh, 015h, 021h, 0D7h, 041h, 082h, 029h, 03Dh, 057h, 055h, 007h, 0F1h, 0ABh, 08Fh, 086h, 066h, 077h, 040h, 070h, 0FCh, 0BCh, 09Fh, 0D6h, 077h, 0F5h, 00Dh, 02Bh, 04Eh, 04Fh, 0D7h, 0F7h, 0D2h, 0FCh, 011h, 0E8h, 0BAh, 0A6h, 086h, 0A8h, 037h, 0A0h, 0FCh, 073h, 0E8h, 023h, 00Ch, 04Ch, 065h, 03Eh, 0A6h, 089h, 040h, 02Fh, 00Bh, 02Ch, 075h, 05Bh, 031h, 0A0h, 0D4h, 0D1h, 0DDh, 030h, 0AFh, 058h, 00Bh, 0B8h, 0B6h, 0A2h, 01Ch, 035h, 04Bh, 05Fh, 0C7h, 00Dh, 0D1h, 070h, 066h, 05Fh, 0E3h, 08Eh, 0F1h, 037h, 0FFh, 06Bh, 033h, 035h, 073h, 0EDh, 007h, 0F2h, 033h, 0F7h, 087h, 01Ah, 007h, 0BCh, 0D8h, 032h, 0C5h, 006h, 0B5h
    db 0E4h, 0BDh, 0D7h, 00Ah, 060h, 0EBh, 035h, 0F5h, 0FDh, 03Ch, 0CAh, 092h, 0B2h, 0F7h, 0EEh, 03Fh, 0ABh, 003h, 0B7h, 025h, 058h, 045h, 0DBh, 018h, 0D1h, 01Eh, 032h, 0F0h, 0EFh, 073h, 01Fh, 04Bh, 076h, 070h, 0D9h, 024h, 0E4h, 061h, 07Fh, 0CBh, 0A2h, 0E8h, 0ADh, 024h, 051h, 0C5h, 0DAh, 094h, 095h, 0E3h, 07Ch, 003h, 0C8h, 079h, 084h, 02Ch, 0E9h, 06Eh, 084h, 08Ah, 0D9h, 050h, 070h, 090h, 0C4h, 080h, 001h, 03Dh, 02Ah, 008h, 080h, 0F1h, 068h, 0A0h, 0EFh, 0A0h, 08Fh, 03Dh, 0D8h, 0AEh, 046h, 0FCh, 063h, 076h, 0F2h, 08Ch, 0DBh, 0EDh, 0CAh, 0D3h, 067h, 03Dh, 08Ch, 088h, 095h, 0A3h, 04Dh, 0F6h, 0B8h, 059h, 03Bh, 023h, 0F2h, 0BFh, 0C3h, 0E0h, 08Bh, 08Dh, 09Ah, 019h, 030h, 0A6h, 06Fh, 09Ah, 036h, 0D9h, 014h, 02Bh, 0F1h, 02Eh, 0C0h, 082h, 0DFh, 0B9h, 0F0h, 082h, 06Fh, 0EEh, 076h, 0E6h, 001h, 023h, 051h, 0F4h, 052h, 05Fh, 0C0h, 0EBh, 0F9h
    times 202 db 0
    db 076h, 0DDh, 067h, 073h, 079h, 0ADh, 0F2h, 076h, 03Bh, 033h, 00Dh, 0DDh, 0E8h, 099h, 036h, 076h, 074h, 00Ah, 0AFh, 0CBh, 0E0h, 0C2h, 0C7h, 0D1h, 020h, 095h, 07Fh, 0C9h, 0E0h, 0D0h, 035h, 094h, 006h, 039h, 0ACh, 082h, 03Bh, 0B3h, 0B7h, 02Dh, 0E2h, 0C8h, 0C8h, 0A0h, 051h, 0CEh, 0C3h, 0A3h, 0E3h, 048h, 0C9h, 01Ah, 0E0h, 085h, 075h, 042h, 0EEh, 018h, 03Eh, 047h, 0A0h, 01Dh, 08Eh, 09Eh, 02Dh, 090h, 00Ch, 0E3h, 0A6h, 0BBh, 08Fh, 08Ch, 0F0h, 01Eh, 023h, 06Ch, 080h, 001h, 039h, 021h, 085h, 019h, 043h, 02Ch, 0AAh, 01Fh, 086h, 0A3h, 052h, 061h, 03Ah, 093h, 02Dh, 091h, 0EBh, 0F1h, 0C6h, 090h, 0FBh, 017h, 0D6h, 0B4h, 0E6h, 061h, 040h, 07Ch, 0B5h, 006h, 045h, 033h, 039h, 0C3h, 063h, 0B6h, 0CCh, 08Ch, 06Eh, 088h, 006h, 00Ch, 096h, 043h, 017h, 0F6h, 06Dh, 0CBh, 01Bh, 07Ch, 0C0h, 09Ah, 05Ah, 024h, 040h, 076h, 0DCh, 0DDh, 05Dh, 04Eh, 00Dh, 029h, 098h, 0E5h, 004h, 04Bh, 0F6h, 0FDh, 01Fh, 08Ah, 018h, 082h, 00Eh, 0D8h, 087h, 012h, 052h, 04Eh, 0E4h, 074h, 0D7h, 03Dh, 057h, 084h, 02Eh, 0ECh, 0A3h, 09Ah, 0DAh, 067h, 02Ah, 0EFh, 0E8h, 00Ah, 016h, 05Fh, 0F4h, 0AAh, 058h, 02Eh, 0F6h, 026h, 0D7h, 067h, 048h, 024h, 0A2h, 04Dh, 014h, 028h, 04Fh, 0D0h, 081h
    times 243 db 0
    db 03Eh, 037h, 00Eh, 068h, 0B1h, 008h, 0C8h, 0F0h, 088h, 07Eh, 069h, 0C6h, 0E4h, 061h, 078h, 04Fh, 001h, 04Ch, 090h, 0FAh, 0F0h, 0BCh, 065h, 010h, 022h, 0F1h, 097h, 0B5h, 04Dh, 04Dh, 003h, 00Bh, 0F1h, 042h, 03Bh, 08Fh, 057h, 03Eh, 045h, 06Bh, 09Ch, 0ABh, 028h, 043h, 044h, 030h, 08Dh, 047h, 064h, 03Fh, 0BCh, 06Fh, 092h, 067h, 0B8h, 0B9h, 058h, 098h, 011h
    times 137 db 0
    times 145 db 0
    db ' ilap', 0E6h, 'a', 'fjdt', 0
    db 1, 7, 14, 21, 30, 35, 44, 51, 56, 63, 71, 79, 85, 91, 98, 107, 114, 121, 126, 133, 141, 148, 156, 161, 169, 176, 183, 189, 198, 203, 212, 218, 225, 233, 240, 245, 252, 4, 11, 18, 26, 31, 39, 45, 53, 59, 67, 74, 81, 89, 94, 102, 110, 116, 123, 130, 137, 143, 151, 159, 164, 172, 179, 186, 193, 201, 208, 215, 220, 229, 236, 243, 250, 255, 7, 14, 20, 27, 35, 41, 49, 57, 63, 71, 77, 84, 90, 97, 106, 111, 120, 126, 133, 141, 148, 154, 160, 169, 175, 181, 189, 197, 202, 209, 218, 223, 232, 237, 245, 253, 2, 11, 17, 25, 32, 38, 45, 53
    db 0DDh, 0FAh, 0ABh, 010h, 00Eh, 0B5h, 030h, 0E4h, 061h, 082h, 0D5h, 0E6h, 086h, 05Dh, 0FFh, 086h, 077h, 010h
    times 215 db 0
    db 2, 8, 15, 21, 28, 36, 42, 49, 56, 65, 71, 78, 84, 92, 98, 107, 113, 120, 127, 134, 140, 149, 156, 163, 170, 176, 184, 189, 198, 203, 211, 219, 226, 232, 238, 246, 252, 5, 10, 17, 25, 31, 39, 45, 54, 59, 67, 75, 82, 87, 94, 101, 108, 117, 123, 131, 136, 143, 152, 158, 165, 172, 178, 185, 192, 199, 207, 214, 221, 227, 235, 243, 249, 1, 7, 13, 20, 29, 35, 41, 49, 56, 64, 71, 78, 84, 92, 97, 104, 112, 120, 125, 132, 140, 148, 155, 162, 168, 176, 181, 189, 195, 202, 211, 218, 225, 230, 239, 244, 252, 2, 10, 18, 24, 32, 39, 44, 51, 58, 66, 73, 81, 87, 94, 100, 108, 115, 121, 130, 137, 143, 151, 158, 165, 172, 177, 184, 193, 198, 207, 212, 219, 226, 234, 241, 248, 254, 5, 14, 20, 27, 33, 40, 49, 54, 61, 70, 77, 83, 90, 97, 104, 112, 119, 124, 133, 139, 145
    db 0, 7, 15, 21, 29, 36, 44, 50, 58, 64, 70, 78, 84, 93, 100, 107, 114, 120, 128, 134, 140, 149, 155, 162, 168, 175, 182, 191, 198, 205, 211, 218, 224, 233, 238, 247, 254, 4, 10, 18, 24, 32, 39, 46, 53, 61, 66, 73, 81, 87, 94, 101, 109, 116, 123, 130, 138, 145, 152, 159, 165, 171, 179, 187, 193, 199, 208, 215, 220, 228, 235, 242, 249, 0, 7, 15, 21, 27, 34, 43, 49, 57, 64, 69, 77, 85, 90, 99, 105, 113, 118, 126, 133, 140, 146, 154, 160, 167, 174, 183, 190, 195, 203, 211, 216, 223, 230, 237, 244, 252, 2, 11, 18, 23, 31, 37, 44, 52, 60, 65, 72, 80, 86, 93, 102, 107, 115, 123, 130, 137, 142, 149, 158, 163, 172, 177, 186, 192, 200, 205, 214, 219, 228, 235, 240, 248, 255, 5, 12, 19, 28, 34, 40, 47, 54, 61, 69, 75, 84, 89, 98, 104, 111, 119, 126, 133, 139, 147, 153, 161, 166, 173, 181, 189, 196, 203, 209, 217, 222, 229, 236, 245, 252, 2, 10, 15, 23, 29, 36, 45, 51, 59, 65, 72, 79, 85, 92, 100, 107, 114, 121, 129, 135, 143, 149, 156, 162, 169, 176, 185, 192, 198, 204, 212, 218, 225, 232, 241, 247, 253, 5, 12, 19, 27, 34, 39, 46, 53, 61, 69, 75, 82, 90, 97, 102, 109, 116, 123, 131, 138, 146, 152, 158, 166, 173, 180
    db 04Dh, 0BEh, 034h, 076h, 065h, 09Ah, 090h, 0CEh, 05Bh, 0D3h, 017h, 050h, 0CCh, 005h, 040h, 0AFh, 017h, 0AEh, 040h, 0B6h, 037h, 0C7h, 06Bh, 0B9h, 04Dh, 0F7h, 0A2h, 0E9h, 0DCh, 0CFh, 083h, 044h, 0CCh, 084h, 00Ah, 0B4h, 0B3h, 081h, 08Ch, 0C8h, 08Ah, 005h, 0D1h, 02Ch, 0D6h, 0B4h, 098h, 0B0h, 061h, 03Eh, 070h, 062h, 031h, 025h, 09Ah, 0FDh, 037h, 085h, 054h, 086h, 090h, 0E1h, 01Ch, 075h, 0BCh, 03Bh, 0F9h, 0A7h, 05Bh, 094h, 00Bh, 035h, 03Fh, 01Eh, 0CDh, 096h, 04Ch, 01Dh, 099h, 0FFh, 07Fh, 0C1h, 063h, 040h, 096h, 012h, 014h, 08Fh, 06Fh, 048h, 079h, 08Fh, 0FCh, 0C0h, 0AAh, 0E6h, 061h, 01Bh, 03Ch, 0DCh, 077h, 04Ch, 0CFh, 0F7h, 038h, 0DFh, 029h, 050h, 06Bh, 054h, 0FFh, 04Bh, 0B8h, 0DEh, 0A3h, 0C6h, 0C3h, 091h, 029h, 060h, 0B2h, 0ACh, 0EFh, 010h, 02Fh, 0E2h, 0D4h, 04Dh, 0F1h, 08Bh, 047h, 0F6h, 088h, 0A6h, 066h, 07Bh, 03Bh, 03Dh, 053h, 060h, 031h, 072h, 0E1h, 0B6h, 005h, 0A4h, 0E3h, 02Ah, 01Ah, 098h, 055h, 087h, 012h, 02Bh, 0CAh, 03Dh, 0E6h, 089h
    db 060h, 03Eh, 020h, 0E3h, 031h, 0A0h, 05Eh, 04Fh, 04Eh, 0F5h, 0F8h, 01Fh, 0EAh, 001h, 023h, 0E6h, 042h, 0EEh, 08Ch, 095h, 04Ch, 010h, 091h, 071h, 027h, 073h, 0FBh, 03Fh, 0DEh, 0C4h, 026h, 0BFh, 006h, 07Ah, 0E0h, 02Fh, 085h, 0B6h, 059h, 03Dh, 097h, 0CCh, 081h, 056h, 047h, 06Ah, 0A2h, 0BAh, 0F6h, 0B9h, 049h, 0DAh, 00Bh, 009h, 0C6h, 0E3h, 055h, 0C1h, 0E9h, 0E9h, 056h, 01Ah, 04Ch, 02Fh, 085h, 01Eh, 0FEh, 09Fh, 0FCh, 0B8h
    dw 60426, 36016, 61E6h, 53642, 47711, 33281, 25045
    dw 4222, 51984, 27604, 11542, 55152, 16752, 62325, 55455, 26529, 38389, 34742, 22753, 3257, 2553, 18099, 40041, 3817, 54833, 32222, 62401, 61E4h, 24548
    db 1, 7, 15, 21, 29, 37, 42, 51, 57, 65, 70, 77, 85, 91, 99, 107, 112, 121, 126, 135, 140, 148, 154, 161, 170, 176, 182, 190, 197, 205, 210, 218, 226, 231, 239, 247, 252, 4, 12, 18, 24, 31, 40, 46, 52, 59, 68, 75, 82, 89, 96, 101, 109, 116, 122, 129, 138, 144, 152, 157, 164, 172, 179, 186, 193, 199, 208, 214, 220, 227, 236, 242, 250, 255, 7, 13, 20, 28, 36, 42, 50, 57, 63, 69, 77, 83, 90, 99, 104, 112, 120, 127, 132, 141, 146, 153, 161, 167, 176, 181, 189, 196, 204, 209, 217, 224, 230, 237, 246, 251, 2, 11, 18, 23, 30, 37, 45, 51, 58, 65, 72, 81, 87, 95, 100, 107, 115, 122, 129, 136, 142, 150, 157, 164, 170, 177, 185, 193, 198, 206, 212, 219, 227, 233, 240, 249, 0, 6, 13, 20, 27, 35, 41, 47, 56, 63, 69, 76, 84, 90, 98, 104, 110, 119, 125, 131, 139, 145, 153, 159, 168, 175, 181, 189, 195, 202, 208, 216, 224, 230, 237, 244, 251, 2, 10, 15, 23, 29, 37, 44, 51, 58, 64, 72, 79, 86, 92, 101, 106, 115, 120, 127, 136, 143, 149, 156, 164, 170, 177, 183, 192, 197, 205, 212, 218, 225, 233
    times 97 db 0
    db 0, 8, 15, 23, 29, 35, 43, 49, 57, 64, 70, 78, 86, 91, 99, 105, 113, 120, 128, 133, 142, 149, 156, 162, 169, 175, 182, 189, 197, 204, 210, 219, 226, 231, 240, 246, 252, 5, 10, 17, 24, 33, 40, 47, 53, 61, 67, 74, 80, 87, 95, 102, 108, 116, 123, 130, 138, 143, 151, 158, 165, 171, 180, 185, 193, 199, 207, 215, 221, 229, 235, 241, 249, 0, 7, 13, 20, 29, 34, 43, 48, 55, 62, 69, 78, 84, 91, 98, 105, 111, 119, 127, 132, 139, 148, 154, 162, 169, 176, 181, 190, 195, 204, 209, 216, 224, 230, 239, 245, 253, 4, 9, 17, 23, 32, 38, 45, 53, 59, 67, 73, 80, 86, 94, 101, 107, 115, 123, 130, 137, 143, 151, 156, 163, 171, 178, 186, 192, 199, 205, 212, 220, 227, 234, 242, 248, 0, 7, 13, 19, 26, 35, 41, 48, 56, 62, 70, 76, 83, 90, 97, 105
    db 0F2h, 023h, 0C0h, 0C8h, 0E6h, 042h, 091h, 022h, 07Dh, 028h, 0D2h, 098h, 095h, 06Bh, 060h, 071h, 07Fh, 005h, 060h, 07Ch, 08Fh, 0B7h, 001h, 07Ah, 061h, 0B5h, 057h, 09Bh, 027h, 026h, 05Fh, 0B5h, 091h, 0DBh, 070h, 06Dh, 0A8h, 086h, 01Ch, 0A2h, 035h, 064h, 0AFh, 047h, 048h, 001h, 030h, 0A3h, 03Dh, 0AEh, 0DBh, 0A2h, 02Ah, 05Fh, 061h, 0AAh, 0C5h, 0BAh, 077h, 06Dh
    times 136 db 0
    times 164 db 0
    db 0C8h, 07Dh, 0E8h, 054h, 0DCh, 00Fh, 0CBh, 0E6h, 042h, 0F5h, 08Dh, 0B3h, 033h, 0AAh, 026h, 08Eh, 040h, 00Eh, 0A2h, 06Eh, 047h, 064h, 0E5h, 017h, 0A4h, 080h, 01Ch, 062h, 00Ah, 056h, 07Fh, 0A9h, 0FDh, 040h, 0A6h, 02Fh, 088h, 08Dh, 0C4h, 062h, 089h, 04Ah, 088h, 041h, 0F0h, 058h, 083h, 0BFh, 064h, 0D0h, 018h, 083h, 00Ch, 090h, 0E5h, 0E3h, 010h, 0D6h, 05Bh, 0AAh, 0C5h, 083h, 0FAh, 02Fh, 042h, 0A7h, 09Ch, 0C4h, 0B0h, 0D7h, 0E7h, 03Bh, 026h, 024h, 015h, 0BDh, 046h, 084h, 025h
    db 1, 8, 14, 21, 29, 36, 44, 50, 58, 65, 70, 77, 84, 93, 100, 106, 113, 120, 128, 134, 141, 149, 155, 162, 168, 175, 184, 190, 197, 203, 212, 218, 224, 233, 239, 246, 252, 4, 12, 19, 25, 33, 40, 47, 53, 60, 68, 74, 80, 87, 94, 103, 110, 116, 122
    db 'wcmlwh  jn', 0E6h, 'B', 'de cstumiduwa', 0
    db 0, 8, 14, 23, 29, 36, 44, 51, 56, 63, 70, 77, 85, 93, 100, 106, 114, 120, 126, 135, 142, 149, 155, 161, 170, 177, 183, 191, 198, 205, 212, 219, 226, 232, 239, 246, 254, 5, 12, 19, 24, 33, 38, 45, 52, 61, 67, 74, 82, 89, 94, 103, 108, 117, 124, 131, 137, 143, 151, 159, 165, 171, 178, 187, 193, 199, 208, 213, 220, 229, 234, 242, 250, 1, 7, 14, 20, 29, 35, 42, 48, 57, 64, 71, 77, 83, 91, 98, 105, 111, 119, 126, 133, 139, 148, 154, 160, 168, 175, 181, 189, 196, 203, 211, 217, 224, 231, 238, 246, 252, 4, 10, 16, 25, 30, 38, 46, 52, 60, 66, 74, 81, 86, 95, 100, 108, 114, 123, 130, 137, 144, 150, 156, 164, 170, 177, 184, 193, 198, 207, 213, 220, 228, 234, 241, 247, 254, 7, 13, 21, 28, 34, 42, 49, 56, 62, 68, 77, 84, 91, 98, 105, 110, 118, 125, 132, 138, 147, 154, 159, 167, 175, 182, 187, 194, 202, 209, 216, 224, 230, 237, 244, 252, 3, 10, 16, 22, 30, 38, 45, 51, 57, 64, 73, 78, 86, 93, 100, 108, 115, 121, 128, 134, 143, 149, 156, 164, 171, 176, 183, 192, 197, 205, 212, 218, 226, 234, 240, 248, 253, 5, 13, 20, 27, 33, 41, 47, 55, 61, 67, 75, 83, 89, 95, 104, 110, 117, 125, 132, 139, 144, 153, 159, 165, 173, 181
    db 1, 8, 15, 23, 30, 35, 43, 51, 58, 65, 71, 77, 84, 93, 100, 106, 114, 119, 128, 133, 141, 149, 156, 163, 170, 175, 183, 191, 196, 205, 210, 217, 224, 232, 239, 246, 254, 3, 11, 17, 25, 32, 38, 45, 52, 60, 67, 75, 81, 89, 95, 103, 108, 115, 124, 131, 137, 143, 152, 157, 165, 172, 178, 185, 194, 201, 207, 214, 221, 228, 235, 243, 248, 255, 6, 14, 22, 28, 34, 43, 48, 55, 62, 71, 76, 85, 90, 99, 106, 112, 120, 125, 132, 141, 147, 153, 161, 168, 176, 181, 189, 195, 203, 210, 218, 224, 231, 237, 246, 251, 2, 11, 16, 24, 30, 39, 44, 52, 58, 66, 74, 81, 87, 95, 101, 107, 115, 121, 129, 136, 142, 149, 158, 164, 170, 177, 185, 191, 198, 207, 213, 219, 227, 235, 241, 248, 255, 7
    db 1, 8, 15, 21, 29, 35, 43, 51, 57, 63, 71, 77, 85, 91, 99, 105, 112, 121, 128, 134, 142, 147, 156, 163, 168, 175, 182, 191, 197, 203, 212, 217, 225, 233, 240, 247, 252, 4, 12, 18, 24, 33, 39, 46, 53, 59, 67, 73, 82, 89, 94, 103, 109, 115, 122, 129, 137, 144, 151, 159, 165, 173, 180, 185, 192, 200, 208, 215, 220, 229, 236, 241, 248, 1, 8, 13, 22, 27, 34, 43, 48, 55, 62, 70, 76, 83, 91, 98, 104, 111, 120, 125, 133, 140, 147, 153, 160, 168, 174, 182, 189, 195, 202, 211, 217, 223, 230, 237, 246, 252, 4, 11, 16, 24, 32, 37, 44, 53, 60, 67, 74, 79, 88, 94, 102, 107, 114, 121, 130, 137, 144, 150, 156, 163, 172, 179, 184, 192, 200, 207, 214, 221, 226, 234, 240, 249, 0, 7, 13, 21, 28, 35, 40, 48, 55, 63, 69, 77, 82, 89, 97, 103, 112, 119, 125, 133, 138, 145, 152, 159, 167, 175, 180, 188, 194, 201, 210, 216, 223, 231, 238
    times 266 db 0
    times 124 db 0
    dw 46492, 24550, 21389, 54049, 54709, 14988, 5027, 17091, 12939, 46162, 26949, 28199, 46622, 33967, 61E6h, 58010, 9846, 8208, 33387, 61277, 24292, 26299, 47209, 21422
    times 127 db 0
    db 2, 9, 15, 23, 30, 36, 43, 50, 58, 65, 71, 77, 86, 92, 100, 106, 114, 119, 127, 134, 140, 149, 155, 161, 169, 176, 184, 189, 198, 204, 211, 219, 224
    db 'vhrnvkjdn', 0E4h, 'a', 'kufjgehhnm', 0
    dw 8740, 35162, 49104, 23387, 29518, 34165, 38484, 61E4h, 14310, 24344, 40128, 35014, 57896, 53943, 14507, 32310, 8902, 8883, 47405, 43457
    db 'toel', 0E6h, 'a', 'af mh', 0
    db 'tvwnscfmpjp', 0E6h, 'a', 'tks', 0
    db 'umropktenck ghv jgmgnjihp', 0E6h, 'a', 'mtwtkwddgotogl', 0
    dw 19620, 31217, 12241, 37680, 9943, 35005, 491, 56114, 15512, 19298, 42E6h, 6384, 37005, 1143, 24593, 2350, 41495, 63234, 49139, 49266, 52596, 3321, 59465, 51534, 24950, 15434, 58418, 31235, 47381, 31504, 17437, 19681, 6141, 25980, 48368, 15210, 16922, 46972
    db 008h, 0C2h, 0BDh, 050h, 097h, 0A0h, 035h, 055h, 0C9h, 00Dh, 0BEh, 058h, 0B9h, 0C8h, 0BBh, 00Eh, 0F9h, 03Ch, 05Ch, 0C7h, 0A6h, 0ECh, 00Ah, 05Fh, 03Eh, 06Bh, 07Ch, 093h, 0EEh, 04Dh, 0FFh, 0B4h, 0BEh, 0F7h, 037h, 097h, 0DAh, 095h, 088h, 0A0h, 066h, 0E0h, 0E2h, 09Ah, 0E2h, 067h, 063h, 017h, 086h, 073h, 0D0h, 05Eh, 0A8h, 096h, 0C3h, 0E2h, 02Eh, 00Ch, 069h, 054h, 0A1h, 0E6h, 042h, 05Fh, 0E6h, 0D7h, 092h, 00Dh, 0A7h, 035h, 079h, 0A8h, 058h, 0F8h, 03Eh, 045h, 01Ah, 0DEh, 07Bh, 0E8h, 0C7h, 09Bh, 0C6h, 0F5h, 076h, 0C5h, 078h, 0D1h, 0DFh, 065h, 078h, 00Ch, 0CBh, 071h, 0B3h, 0AAh, 006h, 07Bh, 047h, 0D2h, 0E2h, 054h, 02Ah, 0E9h, 078h, 043h, 000h, 06Dh, 07Ah, 029h, 096h, 064h, 0BDh, 05Dh, 0A8h, 07Ch, 0F8h, 05Bh, 0D3h, 0DEh, 0D6h, 004h, 02Bh, 082h, 095h, 07Fh, 0A4h, 022h, 061h, 0B4h, 027h, 018h, 0F5h, 08Bh, 00Eh, 09Fh, 0F8h, 09Ch, 030h, 05Fh, 026h, 054h, 069h, 01Ch, 083h, 070h, 037h, 027h, 036h, 0A8h, 0E7h, 09Bh, 065h, 021h, 065h, 0F3h, 04Ch, 0DAh, 0B5h, 0D2h, 0F7h, 0B5h, 023h, 009h, 071h, 0DEh, 0F0h, 08Ch, 04Ch, 017h
    db 0, 9, 16, 22, 30, 37, 43, 50, 58, 63, 72, 78, 86, 93, 98, 106, 112, 119, 128, 133, 140, 147, 154, 163, 168, 176, 182, 191, 198, 203, 211, 219, 225, 233, 240, 246, 254, 3, 12, 17, 26, 32, 39, 46, 52, 60, 66, 74, 80, 88, 95, 103, 108, 116, 123, 131, 138, 145, 150, 159, 166, 171, 180, 187, 194, 199, 208, 213, 222, 228, 235, 241, 249, 0, 8, 15, 22, 29, 36, 43, 48, 57, 63, 70, 77, 84, 91, 97, 106, 112, 118, 126, 133, 140, 147, 155, 161, 169, 174, 181, 188, 196, 203, 209, 218, 225, 231, 238, 246, 251, 2, 11, 17, 24, 32, 38, 44, 53, 58, 66, 73, 80, 88, 94, 100, 107, 116, 121, 129, 137, 143, 150, 156, 163, 172, 177, 186, 192, 200, 206, 212, 221, 228, 233, 242, 248, 255, 5, 13, 19, 28, 34, 42, 48, 56, 61, 69, 77, 82, 89, 97, 105, 112, 118, 124, 132, 139
    db 'iaaidtokfbaucj', 0E4h, 'a', 'hffjfd', 0
    db 1, 7, 14, 22, 29, 36, 42, 50, 56, 63, 71, 78, 84, 93, 99, 106, 112, 119, 126, 133, 141, 147, 155, 161, 170, 177, 184, 191, 198, 203, 210, 217, 226, 231, 239, 247, 254, 5, 11, 19, 24, 31, 40, 47, 53, 61, 66, 74, 81, 87, 96, 101, 110, 116, 123, 130, 138, 145, 152, 157, 164, 171, 179, 186, 194, 200, 206, 214, 222, 229, 234, 241, 250, 1, 7, 15, 21, 28, 35, 42, 48, 57, 63, 70, 77, 84, 90, 97, 105, 112, 118, 127, 133, 141, 147, 153, 162, 169, 176, 181, 188, 195, 202, 211, 218, 223, 232, 238, 246, 251, 4, 9, 17, 23, 30, 38, 45, 51, 59, 66, 74, 81, 86, 94, 102, 108, 115, 121, 129, 136, 142, 151, 156, 163, 171, 178, 185, 192, 200, 205, 213, 219, 226, 234, 241, 248, 254, 7, 12, 21, 27, 35, 40, 49, 54, 62, 69, 75, 84, 90, 96, 104, 110, 119, 124, 132, 139, 145, 152, 160, 167, 174, 180, 188, 195, 202, 209, 217, 224, 229, 237, 245, 250, 1, 9, 17, 24, 30, 37, 44, 50, 58, 64, 73, 80, 86, 94, 99, 108, 115, 120, 127, 135, 143, 150, 157, 163, 169, 177, 185, 190, 198
    dw 22910, 61214, 56814, 2875, 40659, 7911, 61E4h, 29486, 26381, 28988, 47161, 51000, 36633, 39018, 21056, 21596, 13189, 61364, 55856, 63770, 13746, 39548, 2513, 30943, 34033, 4210, 27801, 41790, 51140, 54904, 27546, 17283, 30461
    times 223 db 0
    db 'i', 0E6h, 'B', ' hanivlllgm fifthtb', 0
    db 'hssaer', 0E4h, 'a', 'bkgteccidgeof', 0
    dw 38690, 63806, 62791, 31173, 61E6h, 65478
    db 056h, 0FDh, 02Fh, 05Bh, 0E0h, 081h, 045h, 0BDh, 0D7h, 0DBh, 0BBh, 06Dh, 083h, 0E9h, 08Eh, 0A7h, 022h, 050h, 094h, 084h, 083h, 0E6h, 042h, 0D0h, 0AFh, 068h, 0EAh, 02Eh, 042h, 012h, 077h, 0FDh, 0F9h, 0A6h, 00Dh, 0F2h, 048h, 0A7h, 01Fh, 00Bh, 094h, 000h, 066h, 014h, 0E9h, 025h, 047h, 077h, 081h, 0C8h, 072h, 048h, 054h, 071h, 08Bh, 00Fh, 041h, 0C7h, 05Eh, 05Bh, 066h
    dw 54068, 4685, 43551, 9619, 47490, 56846, 14727, 39539, 14940, 42E6h
    db 0D6h, 091h, 06Ch, 0F7h, 0DEh, 0D7h, 0E6h, 042h, 0DAh, 096h, 077h, 03Fh, 050h, 03Eh, 0AAh, 075h, 00Fh, 0F6h, 0CEh, 09Bh, 05Dh, 03Ah, 092h, 006h, 06Ah, 03Ah, 0E1h, 039h, 053h
    db 0C6h, 010h, 023h, 087h, 0DBh, 01Bh, 044h, 05Bh, 093h, 0DFh, 0E4h, 061h, 070h, 0A6h, 010h, 02Dh, 0DCh, 06Bh, 0E8h, 0C5h, 06Dh, 0C7h, 00Fh, 0A2h, 0D8h, 0B0h, 0CFh, 047h, 074h, 0A4h, 0BCh, 0D0h, 074h, 066h, 02Bh, 0DCh, 009h, 0A5h, 0C1h, 0D9h, 0E6h, 0C1h, 028h, 085h, 075h, 0E1h, 098h, 072h, 0B8h, 0E3h, 003h, 032h, 0E6h, 034h, 081h, 02Ch, 023h, 079h, 05Ah, 067h, 090h, 001h, 04Dh, 007h, 0BAh, 013h, 08Eh, 088h, 07Bh, 009h, 0D1h, 0B6h, 078h, 0CEh, 015h, 0D0h, 057h
    db 1, 8, 15, 23, 30, 35, 44, 51, 57, 65, 70, 77, 84, 93, 100, 106, 112, 120, 126, 135, 141, 147, 155, 161, 168, 176, 184, 190, 196, 204, 211, 217, 225, 233, 238, 246, 253, 3, 12, 17, 25, 31, 40, 47, 54, 61, 68, 75, 80, 88, 96, 102, 109, 116, 124, 129, 136, 143, 150, 159, 165, 171, 178, 186, 194, 200, 206, 214, 220, 229, 236, 241, 249, 255, 6, 13, 22, 28, 35, 42, 49, 55, 63, 70, 78, 84, 90, 99, 104, 111, 120, 125, 134, 140, 146, 155, 162, 167, 174, 182, 189, 197, 202, 210, 217, 223, 230, 238, 245, 251, 4, 9, 16, 24, 30, 39, 44, 52, 59, 67, 73, 80, 87, 93, 102, 107, 116, 121, 129, 135, 143, 150, 157, 164, 172, 178, 185, 192, 199, 205, 212, 220, 228, 234, 240, 248, 0, 6, 14, 19, 28, 33, 42, 49, 56, 61, 69, 76, 84, 91, 98, 105, 112, 118, 126, 131, 140, 145, 153, 159, 167, 175, 180, 188, 196, 203, 209, 215, 222, 231, 238, 245, 251, 3, 8, 16, 23, 31, 36, 43, 52, 59, 66, 71, 80, 86, 93, 100, 107, 113, 120, 127, 135, 142, 150, 155, 164, 169, 176, 184, 191, 199, 204, 212, 218, 225, 234, 241, 247
    dw 22557, 8723, 61E6h, 61707, 3778, 51270, 5867
    db 1, 7, 15, 22, 28, 35, 42, 49, 56, 65, 72, 78, 86, 91, 100, 105, 112, 119, 126, 135, 141, 149, 156, 161, 170, 177, 184, 191, 196, 203, 211, 218, 224, 233, 238, 246, 252, 3, 10, 19, 24, 33, 40, 45, 54, 60, 68, 75, 82, 88, 96, 101, 109, 116, 124, 130, 138, 145, 152, 159, 164, 171, 179, 186, 192, 199, 207, 213, 221, 229, 235, 242, 249, 255, 7, 13, 21, 28, 34, 43, 49, 55, 64, 69, 78, 83, 92, 99, 106, 113, 120, 125, 133, 141, 146, 155, 161, 167, 174, 181, 190, 195, 202, 211, 218, 224, 231, 238, 245, 251, 2
    times 85 db 0
    dw 22588, 20944, 8762, 29027, 10386, 38032, 37498, 6498, 46353, 20647, 25253, 48742, 20342, 25171, 59294, 57002, 6883, 13185, 62449, 12702, 43595, 57430, 7251, 34359, 42E6h, 42510, 1905, 55739
    db 0, 8, 14, 21, 28, 37, 44, 51, 56, 64, 70, 77, 84, 91, 100, 105, 112, 120, 127, 133, 141, 149, 154, 162, 170, 176, 184, 191, 196, 204, 211, 218, 225, 231, 240, 245, 254, 3, 10, 17, 24, 31, 40, 46, 54, 59, 66, 73, 82, 87, 96, 101, 110, 117, 123, 130, 136, 145, 152, 158, 164, 173, 179, 187, 193, 201, 208, 213, 220, 228, 235, 242, 250, 1, 7, 14, 20, 29, 35, 42, 48, 56, 62, 70, 78, 83, 90, 99, 105, 111, 119, 127, 132, 141, 148, 155, 160, 169, 176, 182, 190, 197, 202, 211, 218, 224, 232, 239, 245, 253, 4, 9, 17, 23, 30, 37, 44, 51, 58, 66, 73, 81, 88, 93, 102, 107, 114, 121, 129, 137, 142, 151, 156, 163, 171, 177, 185, 191, 200, 205, 213, 221, 226, 235, 241, 249, 254
    db 'nginpdwg', 0E6h, 'a', 'ujmg ov', 0
    db 2, 9, 14, 22, 29, 37, 43, 50, 57, 63, 72, 77, 85, 92, 98, 107, 113, 121, 126, 134, 141, 148, 156, 162, 168, 175, 182, 189, 198, 204, 212, 217, 225, 232, 240, 247, 253, 4, 11, 17, 24, 32, 38, 45, 54, 60, 66, 74, 81, 88, 96, 101, 109, 116, 124, 131, 136, 143, 150, 157, 166, 172, 180, 185, 192, 199, 208, 213, 221, 228, 235, 243, 250, 255, 6, 14, 20, 29, 36, 43, 49, 56, 64, 70, 76, 84, 90, 99, 105, 111, 120, 126, 133, 139, 146, 154, 161, 168, 174, 182, 188, 197, 202, 211, 218, 224, 232, 237, 246, 253, 2, 11, 17, 25, 30, 37, 46, 51, 60, 67, 73, 80, 86, 94, 100, 109, 115, 123, 130, 135, 142, 150, 156, 164, 172, 179, 186, 191, 200, 206, 214, 221, 227, 235, 241, 247, 0, 5, 13, 19, 26, 35, 41, 48, 55, 61, 70, 77, 82, 89, 98, 103, 111, 119, 125, 133, 140, 145, 154, 160, 168, 173, 182
    times 96 db 0
    dw 61461, 23229, 41005, 13388, 58231, 42388, 3914, 50203, 58702, 28656, 19575, 23080, 51741, 26778, 14351, 20801, 52282, 54813, 51852, 53079, 33860, 37412, 62537, 41135, 3104, 11711, 61920, 279, 12074, 2365, 41184, 60307, 36894, 34596, 58436, 61E4h, 46438
    dw 60255, 32214, 42284, 17138, 32540, 30374, 9547, 42830, 38982, 44211, 40912, 61E4h, 19963, 31106, 60744, 45592, 38266, 29006, 9021, 7686, 49887, 34707, 31187, 59936, 28407, 6440, 17424, 54411, 28224, 26090
    db 0D4h, 094h, 036h, 09Bh, 061h, 0A5h, 0A0h, 000h, 00Eh, 03Bh, 09Ch, 092h, 0A2h, 0B0h, 027h, 05Ch, 08Ah, 02Eh, 0FBh, 0AAh, 0D0h, 0BBh, 050h, 085h, 0CDh, 079h, 066h, 027h, 04Dh, 0DFh, 048h, 061h, 055h, 08Dh, 0B0h, 036h, 0B4h, 09Eh, 088h, 08Dh, 0B5h, 01Dh, 09Fh, 04Dh, 0CBh, 024h, 0FBh, 04Fh, 0F3h, 0D4h, 014h, 099h, 0FBh, 0FAh, 055h, 01Ch, 062h, 004h, 009h, 0AFh, 08Fh, 083h, 09Ch, 0CDh, 04Fh, 044h, 0FDh, 01Ch, 0EAh, 0E4h, 0EBh, 080h, 0ECh, 037h, 0E1h, 0CAh, 02Ch, 005h, 067h, 001h, 0B9h, 027h, 050h, 0A2h, 0B4h, 0F1h, 0C2h, 0DCh, 0FDh, 007h, 0F0h, 05Dh, 027h, 051h, 043h, 036h, 0A5h, 079h, 08Ch, 0DDh, 055h, 02Bh, 0B7h, 072h, 08Eh, 08Bh, 072h, 00Dh, 086h, 0F8h, 02Ah, 0CDh, 0E9h, 0C3h, 07Ah, 0D3h, 0E5h, 068h, 04Eh, 0E2h, 058h, 006h, 0C5h, 0CDh, 000h, 05Ch, 0E6h, 061h, 0A2h, 004h, 003h, 023h, 0FBh, 09Dh, 0A9h, 011h, 039h, 087h, 01Fh, 0EEh, 02Ch
    db 0F6h, 09Eh, 008h, 0B5h, 041h, 098h, 03Ah, 00Ah, 03Eh, 0B3h, 082h, 0B8h, 055h, 0B8h, 09Ch, 0AAh, 01Ah, 08Bh, 0FBh, 00Eh, 015h, 041h, 01Ch, 0E5h, 0ACh, 0DBh, 0A7h, 07Fh, 0A3h, 0AEh, 0B8h, 0E3h, 0C2h, 0D1h, 04Eh, 0E3h, 063h, 091h, 084h, 098h, 0AAh, 05Eh, 00Bh, 067h, 048h, 050h, 021h, 0A1h, 0AEh, 04Ah, 0AAh, 053h, 0FDh, 059h, 003h, 03Dh, 050h, 0EDh, 017h, 0BFh, 05Bh, 052h, 02Dh, 0F2h, 095h, 0C0h, 034h, 0B8h, 0FAh, 05Eh, 007h, 094h, 0F5h, 0F5h, 089h, 09Fh, 017h, 0C6h, 0A6h, 022h, 0FDh, 01Dh, 074h, 0EFh, 0A7h, 0F7h, 02Dh, 074h, 0B9h, 0D7h, 001h, 0C8h, 005h, 0D4h, 035h, 047h, 025h, 0C0h, 022h, 0CBh, 0A7h, 077h, 01Ch, 00Bh, 07Bh, 0E4h, 061h, 0B1h, 0D5h, 072h, 037h, 061h, 0B5h, 0ADh, 084h, 018h
    dw 55450, 30178, 27493, 61E6h, 35482, 61720, 47685, 29050, 7975, 61233, 48164, 46753, 17486, 33899, 51634, 47879, 37190, 3511, 24922, 28319, 20493, 62090, 61472, 17842, 62848, 39973, 63128, 107, 15670
    db 031h, 0DFh, 08Bh, 016h, 0C0h, 0ACh, 004h, 0BEh, 096h, 070h, 012h, 014h, 0C1h, 0BAh, 0BFh, 053h, 062h, 001h, 06Ah, 0A5h, 0D2h, 099h, 0ABh, 053h, 0D3h, 071h, 022h, 0A4h, 067h, 0DDh, 0DCh, 091h, 09Dh, 0CDh, 0A2h, 0AAh, 017h, 0CAh, 000h, 00Ch, 010h, 0DDh, 002h, 09Dh, 0B2h, 0F5h, 005h, 007h, 0A0h, 0E6h, 042h, 0C4h, 0D5h, 0E8h, 04Ah, 0F0h, 0BEh, 0C2h, 075h, 050h, 09Bh, 083h, 0E4h
    dw 53921, 49156, 46006, 3908, 19558, 48907, 62112, 58288, 58394, 57094, 5580, 19630, 64945, 51869, 7461, 50060, 42E6h, 64596, 794, 51879, 20485, 15057, 44844, 27991, 730, 13746, 18010
    db 0, 9, 16, 22, 28, 37, 42, 50, 58, 64, 72, 77, 85, 92, 98, 107, 113, 119, 126, 135, 141, 149, 156, 162, 170, 177, 182, 191, 198, 205, 211, 217, 224, 231, 239, 247, 252, 3, 10, 19, 26, 31
    times 188 db 0
    db 'rcffeo fa', 0E6h, 'a', 'cevawbbgddambbtkaarmsdphddcu', 0
    db 'asgc', 0E4h, 'a', 'epdwavlurtth', 0
    times 125 db 0
    db 'gpogaob', 0E6h, 'B', 'tpe', 0
    dw 60318, 61E6h, 109, 7586, 31998, 39189, 19683, 25640, 6263, 38088, 54461, 22162, 10413, 60729, 34633, 7393, 38441, 51064, 12595, 52591, 10145, 30053, 57317, 52014, 4785, 4894, 19531, 14472, 5146, 31598
    db 1, 9, 14, 21, 28, 35, 44, 51, 57, 63, 72, 77, 84, 93, 100, 107, 112, 119, 126, 134, 141, 147, 154, 163, 170, 176, 183, 191, 198, 204, 211, 218, 226, 231, 239, 245, 252, 4, 12, 17, 25, 32, 38, 46, 52, 59, 66, 74, 81, 89, 96, 103, 109, 117, 123, 129, 137, 143, 152, 157, 166, 171, 180, 186, 193, 200, 207, 215, 220, 229, 234, 242, 248, 255, 6, 13, 22, 28, 34, 43, 48, 55, 63, 70, 77, 83, 90, 97, 105, 112, 118, 126, 133, 141, 146, 153, 160, 169, 175, 181, 189, 195, 202, 210, 218, 223, 230, 238, 244, 251, 2, 10, 16, 24, 32, 38, 46
    db 'r', 0E6h, 'a', 'jihbdsamatcpvpgntk', 0
    times 49 db 0
    db 2, 7, 14, 23, 30, 37, 43, 50, 58, 64, 70, 78, 84, 91, 98, 107, 112, 120, 128, 133, 142, 149, 155, 162, 169, 175, 183, 190, 196, 204, 212, 217, 225, 233, 240, 246, 254, 3, 12, 19, 25, 32, 38, 45, 54, 60, 68, 74, 80, 89, 95, 103, 110, 116, 122, 130, 137, 145, 151, 159, 166, 173, 179, 185, 192, 200, 208, 213, 222, 228, 236, 241, 249, 255, 8, 15, 22, 28, 36, 42, 49, 57, 63, 71, 76, 84, 92, 98, 106, 112, 118, 126, 134, 141, 146, 154, 160, 168, 175, 182, 190, 195, 202, 209, 216, 225, 230, 239, 244, 252, 2, 10, 17, 24, 30, 39, 46, 52, 58, 65, 72, 80, 87, 94, 100, 107, 116, 123, 128, 135, 142, 151, 156, 165, 171, 178, 186, 193, 200, 206, 212, 221, 226, 235, 242, 249, 254, 6, 12, 20, 28, 34, 40, 49, 55, 61, 69, 76, 83, 89, 96, 105, 111, 119, 126, 131, 139, 145, 153, 161, 166, 173, 180, 189, 195, 202, 209, 217, 224, 231, 237, 243, 250, 3, 8, 16, 22, 29, 37, 43, 51, 59, 64, 73, 80, 86, 92, 99, 106, 113, 121, 129, 135, 141, 149, 155, 163, 170, 178, 184, 192, 199, 206, 213, 220, 225, 233, 241, 246, 255, 5, 13, 18, 27, 32, 40, 46, 53, 60, 69
    times 209 db 0
    times 36 db 0
    db 'gs wjchirpnakprwts lr', 0E6h, 'B', 'euvctv', 0
    times 253 db 0
    dw 25704, 9090, 10726, 38098, 34197, 43531, 56765, 40766, 37915, 13840, 10174, 61643, 61605, 42E6h, 30733, 53496, 13701, 24234, 9254, 48109
    times 202 db 0
    dw 57089, 61E6h, 36249, 56974, 22821, 45152
    db 'pmkwvgghwrtnt s', 0E6h, 'a', 'lnknvdopjwdw', 0
    dw 48842, 47119, 64221, 53848, 54241, 52052, 28500, 56211, 35264, 42E6h, 63862, 37749, 11918, 55250, 22704, 34793
    db 'ahcnp', 0E4h, 'a', 'igutlicpt', 0
    db 1, 7, 15, 21, 29, 37, 43, 49, 58, 63, 72, 77, 85, 92, 99, 105, 112, 119, 128, 133, 142, 149, 154, 161, 170, 175, 183, 191, 198, 203, 211, 218, 226, 233, 240, 245, 253, 5, 11, 18, 26, 33, 39, 47, 54, 61, 68, 73, 81, 88, 96, 103, 108, 115, 123, 129, 138, 145, 151, 157, 166, 171, 179, 185, 194, 200, 207, 215, 222, 228, 236, 242, 248, 255, 7, 14, 21, 27, 35
    db 087h, 0C2h, 075h, 03Fh, 034h, 0BFh, 007h, 021h, 0C7h, 043h, 0FFh, 0CBh, 031h, 07Fh, 064h, 068h, 073h, 066h, 01Bh, 0BBh, 0FFh, 0CFh, 0A9h, 06Fh, 05Fh, 04Eh, 078h, 07Ah, 0EDh, 021h, 07Ch, 0E6h, 061h, 079h, 078h, 069h, 020h, 0EEh, 06Eh, 0F3h, 065h, 06Eh, 0CEh, 024h, 014h, 0E0h, 013h, 05Ch, 050h, 072h, 0EAh, 0C8h, 04Ah, 07Dh, 021h, 0CEh, 073h, 0BEh, 078h, 0C8h, 015h, 0F7h, 0E4h, 0F4h, 0EDh, 07Fh, 08Ah, 0C0h, 04Eh, 08Eh, 03Ch, 07Bh, 0DDh, 052h, 0A6h, 0D6h, 015h, 0C6h, 001h, 086h, 094h, 0EFh, 06Ch, 058h, 094h, 028h, 09Ch, 095h
    db 'ar js', 0E6h, 'B', 'flupw', 0
    dw 42607, 56916, 32215, 13563, 65000, 17906, 61E4h, 19869, 31325, 42242, 56550, 2737, 13303, 8319, 65318, 22481, 33569, 54894, 34850, 57960, 15730, 12105
    dw 23046, 43646, 54879, 19523, 53393, 11995, 4710, 39599, 3262, 28286, 61E6h, 58000, 21716
    times 191 db 0
    dw 5855, 61E4h, 22396, 23851, 37678, 17221, 15414, 23940, 35466, 34365
    db 'gffeplenrlpbg', 0E4h, 'a', 'ugbakd', 0
    dw 14463, 28392, 53918, 17405, 54014, 31694, 45509, 15542, 4940, 26273, 62529, 19778, 61E6h, 5865, 27351, 27027, 55764
    dw 61625, 7362, 30052, 61E4h, 51952, 40651, 57351
    db 0, 7, 16, 21, 30, 35, 44, 50, 57, 65, 71, 77, 84, 93, 100, 105, 113, 120, 126, 133, 140, 147, 154, 162, 170, 175, 184, 191, 197, 204, 210, 219, 225, 231, 238, 247, 253, 5, 12, 19, 25, 32, 40, 46, 53, 60, 68, 75, 80, 89, 95, 102, 108, 116, 123, 130, 137, 143, 151, 157, 166, 172, 180, 186, 193, 201, 206, 215, 220, 229, 235, 243, 250, 255, 8, 13, 21, 29, 35, 41, 48, 55, 64, 69, 76, 84, 92, 99, 104, 111, 118, 127, 133, 140, 147, 155
    times 285 db 0
    db 044h, 014h, 0EFh, 076h, 038h, 09Ah, 0ECh, 0BEh, 0ECh, 05Bh, 0C9h, 004h, 071h, 032h, 0FAh, 089h, 020h, 0B4h, 0EEh, 0F4h, 07Ch, 065h, 0A7h, 006h, 0FEh, 0B4h, 0E7h, 0D4h, 043h, 031h, 0F5h, 0E4h, 061h
    db 0, 7, 15, 23, 29, 35, 42, 49, 56, 63, 72, 79, 85, 93, 100, 105, 113, 119, 128, 135, 142, 147, 155, 163, 170, 176, 183, 190, 196, 205, 210, 218, 226, 232, 239, 245, 253, 3, 12, 19, 26, 32, 40, 47, 52, 61, 66, 75, 80, 89, 96, 101, 109, 115, 124, 130, 136, 144, 150, 158, 166, 173, 178, 185, 194, 200, 208, 213, 222, 229, 235, 242, 250, 0, 6, 13
    times 76 db 0
    db 2, 9, 14, 23, 28, 37, 42, 49, 57, 64, 71, 79, 85, 93, 100, 107, 113, 120, 127, 135, 141, 147, 156, 161, 170, 175, 182, 189, 197, 203, 212, 219, 226, 232, 239, 245, 253, 4, 12, 17, 26, 33, 38, 47, 53, 59, 66, 75, 80, 87, 94, 101, 109, 116, 122, 130, 137, 145, 151, 159, 164, 173, 180, 187, 192, 199, 207, 213, 220, 228, 236, 241, 250, 0, 8, 14, 20, 29, 34, 42, 48, 57, 62, 70, 77, 84, 92, 98, 105, 112, 118, 125, 132, 141, 147, 155, 160, 168, 176, 181, 188, 197, 202, 210, 218, 224, 232, 238, 244, 252, 2
    dw 16736, 27064, 42E6h, 38511
    db 'b', 0E4h, 'a', 'tshufbtfivwsserwnctpbir ggpefbjlhti', 0
    db 0A4h, 0C4h, 05Dh, 030h, 048h, 065h, 063h, 0BBh, 058h, 004h, 0EEh, 0F3h, 0B7h, 0E6h, 042h, 0B5h, 0C3h, 093h, 076h, 061h, 081h, 003h, 006h, 0C8h, 0EFh, 0E7h, 0C7h, 0E4h, 04Ch, 05Dh, 015h, 064h, 085h, 0B9h, 026h, 034h, 00Ah, 05Ch, 0FCh, 0E3h, 015h, 06Bh, 08Bh, 007h, 01Ah, 06Bh, 0F1h, 081h, 0ECh, 00Bh, 02Ah, 0C3h, 093h, 074h, 046h, 045h, 0E7h, 0E1h, 027h, 0C6h, 0F5h, 00Dh, 06Fh, 055h, 02Ch, 094h, 06Eh, 063h, 0D4h, 01Dh, 07Dh, 06Fh, 0C2h, 06Ch, 0A8h, 0EEh, 05Ch, 06Bh
    db 'wjprr', 0E6h, 'B', 'clgkmikirunarsnvesooh ', 0
    dw 58150, 9526, 12295, 13602, 46968, 30543, 4256, 64061, 11571, 63385, 17839, 45391, 47587, 16669, 31145, 23709, 128, 39824, 61414, 48268, 48872, 50170, 3917, 35261, 59125, 18621, 42E6h, 54691, 29230, 31430, 21977, 20624, 18104, 6450, 56236, 44156, 35848, 47358, 10051
    times 208 db 0
    times 249 db 0
    db 1, 8, 15, 23, 30, 35, 43, 49, 56, 65, 72, 79, 84, 91, 99, 107, 113, 121, 127, 133, 140, 147, 156, 162, 170, 177, 182, 191, 198, 203, 210, 218, 226, 232, 240, 247, 253, 4, 12, 19, 25, 32, 39, 47, 52, 61, 67
    db 'naevrphsivdgm  ', 0E6h, 'B', 'bvssm', 0
    times 276 db 0
    dw 5576, 61071, 36226, 16983, 65124, 42E6h, 10141
    times 238 db 0
    dw 65474, 10575, 52621, 51107, 574, 52240, 43580, 26152, 39289, 46864, 2622, 26503, 7605, 8874, 61E6h, 17677, 20970, 39182, 39144, 48070, 34980, 4961, 10803, 43422, 40243, 26437, 54413, 27406
    db 0, 8, 14, 23, 30, 37, 43, 50, 56, 63, 71, 78, 86, 92, 100, 105, 114, 121, 127, 134, 140, 147, 154, 163, 168, 175, 184, 189, 196, 204, 212, 218, 224, 233, 240, 246, 252, 4, 12, 19, 25, 31, 38, 46, 53, 60, 66, 73, 81, 89, 95, 103, 110, 117, 123, 130, 138, 145, 152, 157, 165, 171, 180, 187, 193, 199, 206, 213, 222, 227, 236, 242, 248, 0, 8, 15, 21, 28, 36, 41, 48, 57, 64, 70, 76, 84, 90, 99, 106, 112, 118, 125, 134, 139, 148, 153, 160, 169, 176, 182, 189, 195, 203, 210, 218, 223, 231, 239, 246, 253, 4, 10, 16, 24, 31, 38, 45, 52, 59, 67, 73, 80, 88, 95, 102, 109, 115, 121, 128, 137, 143, 151, 156, 163, 170, 177, 186, 191, 199
    db 0, 8, 15, 21, 30, 37, 43, 50, 58, 65, 72, 79, 86, 93, 99, 105, 112, 119, 126, 135, 140, 147, 156, 161, 169, 175, 184, 189, 196, 204, 211, 219, 224, 232, 240, 246, 253, 3, 12, 17, 24, 31, 39, 46, 52, 61, 67, 73, 81, 89, 94, 102, 108, 115, 122, 129, 136, 145, 152, 157, 164, 173, 179, 185, 193, 199, 207, 215, 221, 228, 235, 242, 249, 0, 6, 15, 20, 29, 36, 42, 49, 55, 62, 71, 77, 84, 91, 98, 106, 111, 118, 126, 132, 140, 148, 154, 160, 168, 176, 183, 188, 196, 203, 210, 217, 225, 231, 237, 246, 252, 3, 10, 17, 23, 32, 37, 46, 51, 60, 67, 73, 81, 88, 93, 100, 109, 115, 121, 130, 137, 143, 149, 158, 165, 170, 177, 186, 192, 198, 207, 214, 221, 227, 235, 242, 249, 0, 6, 13, 19, 27, 34, 41, 49, 54, 62, 69, 76, 82, 90, 98, 104, 111, 118, 126, 132, 140, 145, 153, 159, 166, 174, 181, 187, 195, 203, 209, 217, 223, 229, 238, 245, 251, 2, 9, 16, 23, 31, 38, 43, 50, 57, 65, 73, 80, 85, 93, 99, 107, 115, 120, 127, 136, 143, 148, 157, 163, 170, 178, 185, 191, 199, 204, 213, 219, 227, 233, 241, 246, 254, 6, 12, 20, 25, 34, 40, 48, 55, 61, 68, 75, 82, 89, 97, 104, 109, 117, 125, 130, 137, 145, 152, 158, 167, 172, 179, 187, 193, 202, 207, 214, 222
    times 156 db 0
    db 1, 7, 15, 23, 29, 35, 43, 49, 57, 64, 70, 79, 85, 93, 98, 105, 114, 120, 126, 135, 141, 147, 155, 161, 168, 177, 182, 191, 196, 203, 211, 218, 226, 231, 240, 247, 253, 5, 12, 19, 26, 31, 39, 46, 53, 59, 67, 74, 80, 87, 94, 103, 108, 117, 124, 130, 138, 144, 152, 158, 164, 172, 180, 187, 194, 199, 206, 213, 220, 228, 236, 241, 249, 1, 6, 13, 20, 27, 36, 41, 50, 56, 63, 70, 76, 83, 92, 98, 106, 111, 120, 127, 132, 140, 148, 153, 161, 168, 176, 182, 190, 196, 202, 209, 218, 224, 230, 239, 244, 253, 2, 11, 17, 24, 31, 38, 46, 51, 59, 66, 74, 81, 87, 94, 100, 109, 115, 122, 128, 136, 143, 151, 157, 163, 171, 178, 186, 192, 199, 205, 212, 219, 227, 233, 241, 249, 0, 7, 13, 19, 28, 34, 42, 49, 56, 62, 70, 75, 83, 91, 96, 103, 111, 118, 125, 131, 139, 145, 154, 160, 167, 173, 181, 188, 194, 202, 208, 217, 223, 230, 236, 243, 250, 1, 9, 16, 24, 29, 38, 45, 51, 58, 64, 71, 80, 87, 92, 100, 108, 114, 122, 127, 136, 141, 150, 157, 162, 171, 176, 185, 191
    times 105 db 0
    times 57 db 0
    db 'kkgtlc', 0E4h, 'a', 'iugwhceebfpl adg', 0
    times 192 db 0
    db 0, 7, 15, 21, 28, 35, 43, 51, 57, 64, 71, 79, 86, 92, 100, 105, 114, 119, 127, 133, 141, 147, 156, 163, 168, 176, 182, 189, 198, 205, 210, 219, 224, 232, 238, 246, 253, 4, 11, 18, 25, 32, 40, 46, 54, 60, 66, 74, 81, 89, 95, 101, 109, 116, 124, 130, 138, 145, 152, 157, 164, 173, 180, 185, 193, 201, 208, 213, 220, 227
    db 0C1h, 03Eh, 080h, 0E4h, 061h, 086h, 0F9h, 028h, 028h, 060h, 08Ah, 0CBh, 075h, 0BDh, 03Ah, 082h, 095h, 047h, 077h, 011h, 02Dh, 0CAh, 0FAh, 009h, 05Fh, 09Ah, 0CAh, 0D6h, 08Dh, 020h, 012h, 0A1h, 073h, 033h, 09Dh, 02Ah, 05Eh, 0A6h, 0C7h, 02Ah, 09Dh, 05Eh, 00Bh, 02Bh, 0F7h, 0BAh, 007h, 09Dh, 06Eh, 021h, 005h, 083h, 0D6h, 095h, 0F9h, 084h, 07Ah, 021h, 082h, 0E4h, 0D4h, 075h, 0E6h, 051h, 0ECh, 080h, 0E9h, 002h, 084h, 02Dh, 098h, 067h, 0CEh, 0DEh, 0A9h, 007h, 082h, 08Dh, 074h, 07Fh, 068h, 0D7h, 07Ch, 05Ch, 08Fh, 036h, 0F1h, 0D5h, 0C5h, 059h, 0C6h, 016h, 0A5h, 011h, 027h, 07Ch, 01Dh, 096h, 07Eh, 053h, 04Eh, 028h, 0F4h, 065h, 02Eh, 09Ch, 014h, 024h
    db 'tc cpc', 0E6h, 'a', 'jvjbtnl', 0
    db 0A9h, 0BFh, 0A8h, 0FCh, 0EEh, 092h, 0BFh, 03Fh, 0DFh, 0D4h, 071h, 020h, 012h, 052h, 03Fh, 030h, 056h, 00Bh, 03Fh, 091h, 0CBh, 0D6h, 0D7h, 0C5h, 0FFh, 07Ah, 02Bh, 04Fh, 08Ah, 0ACh, 0C9h, 03Ch, 019h, 0A5h, 007h, 09Eh, 0CCh, 08Dh, 09Eh, 098h, 091h, 01Bh, 04Ch, 0FFh, 06Fh, 0BDh, 034h, 04Bh, 04Dh, 01Fh, 05Fh, 088h, 086h, 0EDh, 018h, 04Ch, 011h, 04Fh, 088h, 0C9h, 005h, 084h, 068h, 0B8h, 0D1h, 085h, 03Bh, 08Ch, 0DAh, 07Ch, 0D6h, 047h, 03Ah, 057h, 0F8h, 04Fh, 07Eh, 0DCh, 022h, 035h, 09Ah, 050h, 03Ch, 0EFh, 032h, 0F6h, 0AAh, 0ADh, 0D7h, 04Bh, 021h, 0B5h, 07Ch, 0BDh, 0C2h, 067h, 037h, 073h, 026h, 06Bh, 091h, 0B8h, 04Dh, 023h, 0F7h, 0DBh, 07Fh, 00Eh, 0F4h, 0CAh, 0E0h, 0ECh, 0E7h, 042h, 017h, 0E9h, 01Dh, 0D1h, 019h, 0AFh, 0FBh, 006h, 093h, 092h, 086h, 06Fh, 09Ah, 0C4h, 084h, 0C9h, 016h, 045h, 0E4h, 0E1h, 00Ch, 0E4h, 0E5h, 0B3h, 08Fh, 0C3h, 09Bh, 085h, 05Ch, 017h, 006h, 05Fh, 06Ah, 098h, 001h, 007h, 08Eh, 052h, 0A1h, 052h, 0BCh, 0F0h, 0EBh, 042h, 0B8h, 0A5h, 0D7h, 0E6h, 061h, 0FDh, 091h, 008h, 0E8h, 083h, 0E7h, 05Ah
    db 'mnss', 0E6h, 'a', 'ipjpokuno', 0
    db 0EBh, 074h, 0A2h, 018h, 06Bh, 0F6h, 027h, 078h, 0F3h, 051h, 02Ch, 0A1h, 0B2h, 0EDh, 014h, 08Ah, 06Eh, 01Ah, 0B3h, 030h, 083h, 0D3h, 0C2h, 092h, 056h, 081h, 0A9h, 057h, 091h, 0E6h, 042h, 029h, 042h, 06Ch, 036h, 075h, 0EBh, 000h, 066h, 01Dh, 03Ch, 014h, 01Fh, 035h, 009h, 0DEh, 059h, 0FAh, 08Bh, 07Eh, 039h, 067h, 063h, 057h, 009h, 08Dh, 09Eh, 04Dh, 05Dh, 0A9h, 07Bh, 041h, 08Ah, 013h, 064h, 020h, 020h, 0AFh, 078h, 0DBh, 0B3h, 0E0h, 0E2h, 081h, 0F6h, 0C1h, 093h, 068h, 075h, 017h, 0D0h, 0F1h, 002h, 075h, 0E3h, 0F5h, 0CBh, 04Ah, 0A4h, 000h, 037h, 015h, 062h, 0FCh, 0F9h, 0EBh, 059h, 0A1h, 0E3h, 088h, 0E6h, 0E5h, 096h, 044h, 01Ch, 03Ch, 0DCh, 007h, 048h, 03Ch, 0C1h, 0A6h, 00Ah, 0FAh, 081h, 0D6h, 079h, 0ADh, 04Fh, 06Bh, 082h, 0EBh, 081h, 090h, 0D0h, 0E0h, 0B9h, 017h, 097h, 0AFh, 02Dh, 044h, 036h, 0C0h, 0D5h, 0A1h, 0B6h, 0F3h, 0C5h, 015h, 039h, 0A5h, 096h, 07Fh, 004h, 029h, 0AAh, 0EBh, 063h, 036h, 0DBh, 0D9h, 0F0h, 0F1h, 0C5h, 010h, 077h, 078h, 04Bh, 08Ah, 06Dh, 018h, 092h, 09Bh, 0ADh, 0EBh, 0FEh, 05Ch, 0B9h, 0A8h, 01Ah, 037h, 0CEh, 0C9h, 031h, 083h, 086h, 02Fh, 097h, 0E9h, 046h, 0F3h, 008h, 0CEh, 0E1h, 046h, 01Ch, 04Fh, 09Ah, 02Fh, 05Dh, 09Fh, 008h, 0A6h
    db 028h, 089h, 05Bh, 071h, 054h, 0FFh, 0B3h, 0A7h, 059h, 054h, 009h, 009h, 0D7h, 098h, 0B9h, 066h, 035h, 070h, 0F3h, 027h, 0FBh, 0C5h, 033h, 087h, 074h, 0E0h, 07Bh, 03Dh, 097h, 0ACh, 030h, 0CCh, 07Bh, 0EDh, 0F8h, 0A4h, 006h, 0E4h, 061h, 099h, 095h, 02Eh, 0A7h, 06Ah, 05Bh, 087h, 037h, 06Fh, 006h, 065h, 03Eh, 0E2h, 06Eh, 08Fh, 0B9h, 075h, 0E5h, 00Dh, 031h, 0EAh, 06Dh, 0A3h, 024h, 038h, 04Bh, 0AFh, 039h, 0B6h, 01Fh, 060h, 099h, 090h, 013h, 078h, 00Ah, 00Dh, 0C5h, 08Ah, 087h, 057h, 07Dh, 045h, 04Eh, 043h, 0DDh, 0B4h, 00Fh, 06Fh, 076h, 082h, 051h, 052h, 0F7h, 073h, 00Fh, 0C4h, 0C8h, 063h, 0D6h, 009h, 012h, 058h, 079h, 035h, 076h, 01Fh, 007h, 0D5h, 03Ah, 0BEh, 073h, 0AAh, 01Dh, 017h, 098h, 0EEh, 06Bh, 007h, 086h, 004h, 063h, 008h, 081h, 080h, 044h, 06Bh, 0FCh, 0AEh, 0C1h, 0EAh, 006h, 08Bh, 085h, 076h, 063h, 070h, 0D0h, 0B0h, 060h
    db 0E8h, 0F2h, 037h, 0E3h, 023h, 0DCh, 09Fh, 040h, 089h, 039h, 0F5h, 0D2h, 051h, 030h, 094h, 0CDh, 0E6h, 06Ah, 0DAh, 041h, 006h, 04Ch, 035h, 0D2h, 048h, 0E6h, 00Ch, 082h, 07Eh, 033h, 0B0h, 090h, 0C4h, 0F0h, 087h, 0D5h, 029h, 004h, 014h, 05Ah, 067h, 0DBh, 0D5h, 0D4h, 0E6h, 09Ch, 03Bh, 0A0h, 084h, 01Ch, 0B2h, 018h, 0B3h, 047h, 0E4h, 09Dh, 05Bh, 0D5h, 0E4h, 061h, 0AEh, 09Fh, 0B8h, 0A8h, 010h, 0F0h, 02Dh, 060h, 0F6h, 0EAh, 053h, 07Ah, 0F5h, 006h, 09Eh, 01Eh, 0A9h, 079h, 0A7h, 0BBh
    dw 57767, 46382, 10161, 35052, 24064, 54221, 28898, 775, 59871, 20886, 4287, 16501, 61E4h, 59940, 4041, 10158, 65053, 19136, 21299, 52410, 35528, 32019
    dw 40092, 51522, 37620, 60250, 36979, 48421, 4884, 50023, 43070, 49365, 16988, 14229, 19898, 44715, 58226, 25223, 53643, 35319, 16870, 1207, 61E4h, 38108, 55184
    db 095h, 090h, 000h, 0C2h, 04Fh, 03Eh, 022h, 054h, 065h, 073h, 0D8h, 03Fh, 0A8h, 079h, 0B7h, 088h, 0CFh, 06Dh, 034h, 066h, 0F2h, 011h, 009h, 0D8h, 064h, 0FDh, 000h, 0CDh, 0CCh, 080h, 0F0h, 01Ah, 0D9h, 0DAh, 0CFh, 0EEh, 08Ah, 03Dh, 053h, 084h, 052h, 076h, 0E0h, 01Eh, 043h, 094h, 0DEh, 086h, 03Bh, 039h, 04Eh, 0E6h, 061h, 0C2h, 04Ch, 004h, 0A5h, 06Ch, 0CCh, 0AEh, 07Eh, 037h, 0B4h, 06Ah, 05Fh, 0D4h, 0E1h, 087h, 0B1h, 04Bh, 077h, 08Bh, 0AEh, 0D3h, 011h, 009h, 07Fh, 099h, 002h, 0F6h, 0DAh, 0E8h, 04Eh, 058h, 02Bh, 03Dh, 098h
    times 229 db 0
    db 'dofffudpd', 0E6h, 'a', 'jpkfdjledrd i hr', 0
    db 'jcchokdnaljf', 0E6h, 'a', 'btwvw ekapuhefbprldfjmklnk', 0
    dw 44971, 16667, 65296, 58830, 3802, 27077, 61E4h, 65289, 41398, 6336, 17237, 48432, 47730, 10547, 34217, 56453, 45401, 48377, 32769, 31844, 58182, 50151, 61811, 45779
    times 227 db 0
    dw 60553, 28738, 15085, 56951, 42600, 63085, 48877, 25348, 14093, 982, 41199, 12430, 27503, 44405, 44566, 24037, 40624, 9106, 20832, 49265, 54413, 42888, 51175, 19606, 11092, 25880, 61E6h, 54338, 60363, 27293, 35557, 14976, 33061, 40565, 17032, 27017, 601, 7218, 4019
    db 0C8h, 00Ch, 07Dh, 06Ah, 0AAh, 00Eh, 0F4h, 050h, 066h, 0BBh, 0BBh, 094h, 042h, 0F3h, 010h, 05Bh, 08Dh, 09Eh, 0BFh, 0A1h, 04Ah, 05Dh, 07Eh, 0CBh, 0C8h, 041h, 031h, 0BAh, 071h, 0AFh, 08Bh, 07Bh, 040h, 0E2h, 0B7h, 099h, 053h, 041h, 0E1h, 0DDh, 032h, 0C8h, 0DEh, 02Eh, 06Ah, 0A8h, 027h, 051h, 0B0h, 0BBh, 0F7h, 045h, 002h, 000h, 0F0h, 0E2h, 04Ch, 0D8h, 05Eh, 01Eh, 092h, 022h, 085h, 0C3h, 00Bh, 076h, 019h, 017h, 012h, 0A6h, 017h, 0F2h, 069h, 0E9h, 0BCh, 015h, 0C4h, 08Bh, 04Eh, 01Eh, 07Dh, 0ABh, 007h, 01Ch, 012h, 0C4h, 069h, 0A6h, 032h, 0BCh, 071h, 008h, 078h, 06Bh, 094h, 055h, 0F0h, 0E6h, 0CFh, 0E0h, 00Bh, 043h, 039h, 016h, 04Bh, 0EAh, 086h, 078h, 0D9h, 0F7h, 0D5h, 0E4h, 061h, 0EFh, 080h, 034h, 095h, 011h, 079h, 0E0h, 078h, 02Ch, 0B8h, 0E7h, 058h, 0A5h, 0B2h, 026h, 0A2h, 0BCh, 0C4h, 04Bh, 0EDh, 041h, 034h, 0F7h, 0F1h, 0FDh, 050h, 00Ah, 0ECh, 063h, 0B9h, 0A3h, 0F3h, 071h, 021h, 025h, 03Bh, 01Ah, 0A1h, 0A6h, 0C4h
    db 2, 7, 15, 23, 30, 35, 43, 51, 56, 63, 72, 77, 84, 92, 98, 105, 114, 121, 126, 133, 141, 149, 155, 162, 169, 177, 182, 189, 196, 204, 210, 217, 224, 232, 239, 247, 254, 5, 12, 18, 24, 33, 39, 46, 52, 59, 67, 75, 80, 88, 94, 101, 110, 117, 124, 130, 138, 145, 151, 159, 164, 173, 180, 186, 193, 201, 206, 213, 221, 228, 234, 241, 248, 1, 7, 14, 22, 28, 34, 41, 50, 57, 63, 69, 78, 84, 92, 99, 104, 112, 118, 127, 133, 141, 147, 153, 160, 169, 176, 182, 189, 197, 202, 210, 218, 224, 230, 239, 245, 252, 4, 11, 18, 23, 32, 38, 44, 51, 60, 66, 72, 80, 88, 93, 100, 109, 116, 121, 130, 135, 143, 149, 157, 163, 171, 177, 184, 193, 198, 206, 214, 221, 226, 233, 242, 249, 0, 5, 14, 21, 28, 34, 41, 48, 54, 63, 70, 76, 84, 90, 96, 104, 110, 118, 124, 131, 138, 146, 153, 161, 166, 174, 182, 188
    db 022h, 04Eh, 0D9h, 012h, 087h, 098h, 02Eh, 043h, 068h, 089h, 03Eh, 09Bh, 0F2h, 066h, 0DDh, 078h, 0CEh, 0C5h, 029h, 078h, 067h, 011h, 040h, 04Fh, 04Eh, 054h, 0B5h, 0C5h, 045h, 090h, 01Bh, 03Ch, 06Fh, 05Fh, 04Bh, 0EEh, 005h, 0B8h, 074h, 083h, 0ABh, 0C6h, 059h, 0D4h, 080h, 067h, 025h, 06Ch, 0BDh, 0C5h, 0FEh, 017h, 0B5h, 01Ch, 078h, 000h, 05Eh, 08Bh, 07Bh, 026h, 024h, 019h, 02Ch, 089h, 0F8h, 0F0h, 009h, 068h, 073h, 0BBh, 02Ch, 025h, 0C6h, 070h, 04Ah, 040h, 0F9h, 0F5h, 093h, 0E4h, 068h, 018h, 040h, 092h, 0B6h, 035h, 004h, 0CCh, 009h, 050h, 019h, 021h, 0AFh, 081h, 03Fh, 08Ah, 0CDh, 098h, 07Fh, 03Bh, 04Eh, 09Fh, 08Ch, 062h, 016h, 079h, 0E3h, 0FCh, 040h, 076h, 0C1h, 01Ch, 042h, 078h, 0EAh, 081h, 0E6h, 0ACh, 0D4h, 03Ch, 019h, 09Ch, 0C9h, 041h, 046h, 010h, 042h, 04Ch, 053h, 0E6h, 061h, 065h, 055h
    db 0, 9, 14, 21, 28, 36, 42, 51, 56, 63, 70, 79, 84, 91, 100, 107, 112, 121, 127, 133, 140, 148, 156, 162, 169, 177, 183, 189, 197, 205, 210, 219, 224, 231, 240, 246, 252, 4, 11, 18, 26, 32, 38, 47, 54, 59, 68, 73, 82, 89, 94, 102, 109, 115, 122, 129, 138, 144, 151, 157, 164, 171, 178, 186, 194, 199, 208, 214, 221, 228, 235, 243, 249, 0, 8, 14, 20, 28, 34, 43, 48, 57, 64, 69, 77, 83, 90, 99, 105, 112, 119, 127, 133, 140, 146, 153, 162, 167, 176, 183, 189, 196, 202, 211, 218, 224, 231, 238, 245, 251, 4, 11, 18, 24, 32, 37, 44, 53, 58, 65, 73, 81, 86, 93, 101, 108, 114, 122, 128, 135, 143, 151, 157, 163, 172, 179, 184, 191, 200, 207, 212, 220, 227, 233, 240, 248, 254, 6, 12, 19, 28, 35, 41, 49, 56, 62, 69, 75, 83, 90, 97, 103, 111, 118, 125, 132, 140, 146, 152, 161, 166, 173, 181, 189, 194, 201, 209, 217, 224, 230, 237, 243, 251, 3, 10, 16, 24, 31, 38, 44, 51, 59, 64, 72, 78, 86, 93, 99, 108, 113, 120, 127, 135, 143, 148, 156, 164, 169, 177
    db 'v', 0E4h, 'a', 'trftsahom', 0
    dw 31320, 37344, 40334, 10354, 25733, 60876, 58351, 40663, 32861, 38429, 1372, 61228, 44565, 57698, 16499, 28281, 18509, 64168, 3713, 62891, 43218, 30286, 1860, 46343, 20568, 50436, 32669, 1997, 42770, 61E6h, 41916, 40616, 54614, 61533
    db 'jo', 0E6h, 'a', 'fnfmammkffm  cc fmv', 0
    db 0, 9, 16, 23, 30, 35, 43, 49, 58, 65, 70, 78, 84, 91, 100, 107, 113, 121, 127, 135, 141, 149, 156, 162, 169, 176, 184, 191, 196, 205, 212, 219, 226, 233, 240, 246, 252, 4, 11, 17, 24, 31, 39, 47, 54, 61, 68, 74, 80, 89, 96, 102, 108, 115, 122, 130, 138, 144, 150, 158, 164, 171, 179, 186, 194, 199, 207, 214, 220, 229, 235, 241, 249, 0, 8, 15, 22, 27, 35, 43, 49, 56, 63, 69, 76, 84, 90, 99, 106, 113, 120, 127, 132, 139, 146, 155, 160, 168, 174, 182, 189, 195, 204, 209, 217, 224, 231, 239, 246, 251, 4, 10, 16, 24, 32, 37, 44, 51, 59, 66, 74, 80, 86, 95, 102, 108, 115, 121, 130, 135, 144, 149, 156, 165, 170, 178, 184, 193, 199, 205, 212, 219, 227, 233, 242, 248, 254, 6, 14, 19, 28, 35, 41, 49, 54, 61, 69, 76, 82, 89, 98, 104, 112
    db 1, 9, 15, 23, 30, 35, 44, 50, 56, 65, 71, 79, 84, 92, 98, 105, 113, 121, 128, 135, 140, 148, 154, 163, 169, 175, 184, 191, 198, 204, 212, 218, 225, 232, 239, 247, 253, 3, 10, 18, 26, 32, 40, 46, 54, 60, 67, 75, 81, 87, 95, 102, 109, 117, 124, 130, 138, 145, 151, 159, 165, 173, 178, 185, 194, 201, 208, 214, 221, 228, 234, 241, 249, 0, 7, 14, 21, 28, 35, 42, 48, 56, 62, 69, 78, 85, 90, 99, 104, 113, 120, 125, 134, 141, 147, 154, 162, 169, 176, 182, 190, 196, 203, 210, 216, 223, 231, 237, 244, 253, 4, 10, 17, 24, 30, 37, 44, 52, 60, 66, 74, 81, 87, 95, 100, 107, 114, 121, 128, 136, 143, 151, 156, 165, 170, 178, 186, 193, 199, 206, 214, 219, 228, 234, 241, 247, 254, 5, 12, 21, 28, 34, 40, 48, 54, 61, 70, 77, 82, 89, 96, 105, 110, 119, 124, 132, 140, 145, 154, 159, 167, 175, 180, 188, 196, 201, 209, 217, 223, 229, 238, 243, 250, 2, 10, 17, 22, 30, 38, 44, 50, 58, 64, 72, 78, 87, 94, 100, 106, 115, 120, 128, 134, 142
    dw 28618, 34468, 56679, 27551, 47259, 37327, 26463, 56461, 51202, 59769, 33201, 33084, 55621, 59466, 45155, 45636, 38144, 61E6h, 259, 58065, 8436, 24744, 59426, 52344, 26394, 15120, 55942, 26854, 38100, 60358, 27876
    db 'fjk', 0E4h, 'a', 'stjcmijcpww hgbfuvp', 0
    times 77 db 0
    db ' pcpmbo', 0E4h, 'a', 'ba', 0
    db 0C1h, 0F2h, 0EAh, 0F7h, 0F5h, 0E2h, 085h, 04Dh, 002h, 0E6h, 065h, 0E7h, 0CBh, 072h, 084h, 00Eh, 0FCh, 03Bh, 0BBh, 0C4h, 0CEh, 0D4h, 0E6h, 061h, 0D6h, 0BDh, 013h, 0BDh, 009h, 076h, 035h
    times 196 db 0
    db 1, 7, 14, 21, 28, 37, 42, 49, 56, 63, 72, 79, 85, 93, 98, 105, 114, 119, 128, 134, 140, 148, 154, 162, 168, 176, 183, 190, 196, 204, 210, 218, 226, 231, 238, 247, 253, 5, 10, 19, 24, 31, 39, 45, 53, 60, 66, 74, 80, 89, 94, 102, 110, 116, 124, 129, 137, 143, 150, 159, 165, 172, 180, 186, 193, 201, 207, 213, 220, 229, 236, 241, 250, 0, 6, 15, 21, 29, 34, 41, 48, 57, 64, 71, 76, 83, 91, 97, 104, 113, 120, 125, 132, 141, 147, 155, 160, 168, 174, 183, 190, 196, 203, 211, 217, 225, 232, 237, 246, 251, 3, 10, 18, 24, 30, 37, 44, 52, 59, 66, 73, 81, 88, 95, 101, 107, 116, 122, 129
    dw 61571, 18379, 16939, 11514, 14370, 23693, 61E4h, 51639
    times 157 db 0
    db 'akhnmajhdpkbleujrhtedalo', 0E6h, 'B', 'wwsewhsdnpa', 0
    db 015h, 004h, 05Ch, 091h, 0F9h, 007h, 09Bh, 057h, 0EFh, 0B7h, 02Bh, 03Dh, 0CCh, 0E3h, 04Fh, 0E8h, 0B3h, 014h, 023h, 0B2h, 0E0h, 06Eh, 0B7h, 0BCh, 0CAh, 060h, 092h, 02Dh, 086h, 0A0h, 01Fh, 03Ah, 05Bh, 015h, 09Eh, 045h, 081h, 096h, 0E2h, 0F0h, 020h, 0F6h, 040h, 025h, 028h, 000h, 0C0h, 0D5h, 0B4h, 09Fh, 0F1h, 0D4h, 082h, 0D5h, 054h, 060h, 041h, 05Fh, 002h, 0D5h, 088h, 0E6h, 05Fh, 0A1h, 023h, 06Bh, 0E3h, 00Fh, 0B8h, 048h, 06Dh, 05Ah, 037h, 075h, 05Ah, 064h, 017h, 064h, 03Bh, 04Bh, 0C7h, 0DDh, 051h, 019h, 09Dh, 047h, 0DBh, 004h, 00Ah, 059h, 022h, 0F3h, 00Bh, 0B5h, 03Ch, 0F4h, 00Dh, 0D3h, 059h, 085h, 09Bh, 0DFh, 00Bh, 046h, 0CCh, 0F9h, 0E4h, 061h, 0CEh, 0D4h, 02Eh, 068h, 0D9h, 0B6h
    db 2, 9, 15, 23, 29, 35, 42, 50, 56, 63, 70, 79, 85, 92, 98, 107, 114, 119, 128, 134, 141, 147, 154, 163, 168, 177, 182, 190, 196, 204, 212, 219, 226, 231, 238, 246, 252, 3, 12, 18, 25, 31, 38, 47, 52, 61, 66, 73, 82, 88, 95, 103, 110, 115, 122, 131, 137, 143, 150, 158, 166, 172, 180, 186, 194, 199, 206, 213, 222, 228, 234, 243, 249, 255, 8, 15, 21, 28, 36, 41, 48, 57, 63, 69, 78, 85, 92, 99, 106, 112, 120, 126, 132, 139, 148, 155, 160, 168, 176, 183, 189, 196, 202, 210, 218, 223, 230, 237, 245, 252, 4, 10, 17, 24, 31, 39, 46, 53, 60, 65, 73, 81, 88, 93, 102, 107, 116, 122, 130, 137, 142, 150, 157, 165, 170, 177, 184, 191, 200, 205, 214, 220, 228, 234, 242, 247, 254, 5, 12, 19, 27, 33, 42, 49, 54, 63, 69, 77, 84, 91, 96, 103, 112, 117, 124, 131, 140, 147, 154, 159, 168, 175, 182, 189, 194, 203, 208, 216, 224, 231, 236, 244, 250, 3, 8, 17, 22, 30, 38, 45, 51, 58, 65, 73, 78, 85, 93, 101, 108, 114, 121, 129, 134, 141, 148, 155, 162, 171, 177, 184, 192, 198, 205, 212, 219, 227, 234, 241, 248, 253, 6, 11
    db 0, 8, 16, 21, 30, 35, 42, 51, 58, 64, 71, 79, 86, 93, 98, 105, 113, 121, 127, 134, 142, 147, 154, 162, 169, 176, 183, 191, 196, 205, 210, 217, 226, 231, 238, 245, 254, 3, 10, 18, 24, 32, 40, 47, 52, 59, 68, 73, 80, 89, 96, 103, 110, 115, 124, 129, 137, 144, 152, 158, 164, 171, 178, 186, 193, 201, 206, 213, 222, 228, 235, 241, 249, 255, 6, 14, 22, 27, 36, 43, 50, 57, 64, 70, 78, 85, 91, 98, 105, 113, 118, 126, 133, 140, 147, 153, 160, 169, 174, 182, 188, 197, 202, 210, 216, 224, 230, 237, 246, 252, 2, 11, 18, 24, 32, 39, 44, 52, 59, 67, 72, 80, 88, 95, 101, 108, 115, 121, 129, 135, 144, 150, 157, 164, 170, 179, 186, 191, 198, 205, 213, 219, 227, 233, 240, 247, 254, 7, 14, 20, 28, 35, 42, 49, 54, 61, 70, 77, 84, 91, 96, 105, 110, 117, 124, 132, 140, 146, 152, 160, 166, 174, 182, 188, 196, 202, 210, 217, 222, 231, 236, 245, 251, 2, 8, 16, 22, 30, 37, 44, 52, 59, 65, 73, 79, 85, 93, 99, 108, 113, 121, 129, 135, 141, 148, 156, 162, 169, 178, 184, 191, 198, 206, 211, 218, 226, 232, 241, 248, 255, 5, 11, 20, 26, 32, 40, 47, 54, 61, 69, 76, 81, 89, 96, 104, 111, 117, 125, 131, 139
    times 86 db 0
    times 254 db 0
    db 006h, 00Fh, 048h, 037h, 006h, 0C4h, 0B7h, 0AFh, 000h, 077h, 096h, 08Dh, 0E6h, 061h, 032h, 0D1h, 033h, 0B1h, 040h, 0F0h, 09Ah, 032h, 06Dh, 0EEh, 026h, 034h, 0BDh, 046h, 03Dh, 004h, 0DCh, 0F9h, 0C6h, 0A1h, 072h, 0F6h, 044h, 070h, 033h, 06Fh, 003h, 060h, 02Eh, 04Ah, 0A3h, 0FFh, 0B3h, 07Dh, 0AFh, 028h, 079h
    times 269 db 0
    db 'svpaujkjvwtrprneibwgmw', 0E6h, 'a', 'jihjwubuvpf', 0
    dw 62603, 13914, 36169, 49537, 11130, 42E6h, 6299, 55875, 11606, 11984, 58453
    times 38 db 0
    db 0, 7, 15, 22, 29, 37, 44, 50, 56, 65, 70, 77, 86, 91, 100, 106, 114, 121, 127, 135, 140, 147, 155, 163, 168, 175, 182, 189, 198, 205, 210, 217, 225, 232, 240, 245, 252, 4, 12, 19, 26, 33, 40, 45, 54, 60, 66, 73, 81, 87, 94, 103, 110, 117, 122, 130, 138, 144, 151, 159, 164, 173, 180, 187, 193, 199, 207, 214, 220, 227, 234, 241, 250, 1, 8, 14, 21, 27, 34, 41, 48, 57, 63, 71, 76, 83, 91, 97, 106, 112, 119, 125, 134, 139, 146, 154, 160, 169, 174, 182, 190, 195, 204, 210, 218, 223, 232, 239, 245, 252, 2, 10, 17, 25, 30, 37, 44, 53, 60, 65, 72, 81, 87, 93, 102, 108, 115, 123, 129, 137, 143, 149, 158, 163, 172, 179, 184, 192, 200, 206, 212, 220, 227, 235, 240, 247, 0, 6, 14, 20, 28, 33, 40, 49, 54, 62, 68, 77, 82, 90, 98, 104, 110, 117, 125, 133, 138, 145, 152, 161, 167, 173, 181, 189, 196, 202, 210, 217, 223, 231, 236, 243, 252, 1, 9, 15, 22, 31, 38, 43, 50, 57, 65, 72, 79, 87, 93, 101, 107, 114, 122, 127, 134, 141, 149, 155, 162, 171, 177, 184, 191, 197, 205, 211, 219, 225, 233, 241, 247, 254, 4, 11, 20, 27, 33, 40, 48, 55, 61, 69, 76, 83, 88, 95, 104, 111, 117, 124, 131, 138, 145, 153
    db 'kkiwbtol', 0E4h, 'a', 'hikid r', 0
    times 140 db 0
    db 0F9h, 0F7h, 0D6h, 0FEh, 061h, 0F4h, 055h, 026h, 0BEh, 08Bh, 0D4h, 03Fh, 0E2h, 022h, 0D9h, 08Dh, 0D9h, 08Bh, 08Ah, 044h, 0DCh, 0E5h, 0ADh, 0B9h, 00Fh, 05Fh, 047h, 0E5h, 0F5h, 00Fh, 08Ch, 0ADh, 0FEh, 047h, 0B0h, 0F7h, 05Ch, 021h, 022h, 088h, 0A7h, 002h, 0E5h, 067h, 094h, 090h, 0C4h, 067h, 0D6h, 025h, 0BCh, 013h, 0BCh, 0BBh, 06Ch, 091h, 017h, 055h, 06Ch, 063h, 009h, 00Dh, 090h, 083h, 014h, 02Fh, 0A9h, 011h, 050h, 082h, 021h, 09Dh, 0B5h, 0D9h, 03Ah, 0CAh, 0EAh, 038h, 089h, 03Bh, 082h, 00Fh, 042h, 0D4h, 071h, 08Bh, 0DDh, 030h, 061h, 0DCh, 013h, 0B4h, 0E8h, 035h, 0CCh, 098h, 04Eh, 017h, 01Bh, 0E0h, 020h, 0AEh, 0E6h, 01Dh, 075h, 08Bh, 0F6h, 00Dh, 0E3h, 0BAh, 039h, 0A5h, 069h, 06Bh, 0CEh, 0E4h, 061h, 070h, 0F2h, 064h, 013h, 02Ah, 0F6h, 0BAh, 04Bh, 0F7h, 054h, 09Fh, 057h, 03Fh, 04Eh, 0BBh, 09Dh, 049h, 0F5h, 0E5h, 05Fh, 0D5h, 03Eh, 0DCh, 0ABh, 06Dh, 0BEh, 0BCh, 0F5h, 0E0h, 01Dh, 038h, 072h, 0A3h, 0FBh, 0FEh, 0BEh, 086h, 03Eh, 010h, 01Bh, 0E2h, 0F5h, 0FAh, 006h, 0F1h, 070h, 0F9h, 074h, 045h, 05Dh, 0BEh, 060h, 069h, 087h, 024h, 01Bh, 0F8h, 07Ah, 06Eh, 0FCh, 0BDh, 0B0h, 02Dh, 039h, 0E9h, 08Fh, 018h, 00Eh, 0B8h, 0CEh, 09Eh, 0A4h, 050h, 096h, 0CCh, 046h, 027h
    db 0D0h, 069h, 03Ch, 065h, 0B7h, 060h, 040h, 090h, 017h, 040h, 007h, 051h, 04Ah, 0E5h, 083h, 07Bh, 089h, 066h, 0D4h, 090h, 0C8h, 034h, 019h, 025h, 008h, 028h, 0C3h, 0CBh, 083h, 072h, 08Eh, 013h, 00Ch, 0D7h, 046h, 044h, 0D1h, 07Eh, 0C2h, 0DEh, 01Bh, 0C3h, 0F2h, 055h, 0C3h, 0ECh, 070h, 07Bh, 090h, 052h, 00Ah, 03Fh, 03Fh, 028h, 0ADh, 01Ah, 0CFh, 0A7h, 01Dh, 056h, 020h, 030h, 06Dh, 063h, 036h, 0E4h, 061h, 0D2h, 0B7h, 08Eh, 041h, 086h, 07Ch, 0C3h, 059h, 0ADh, 09Ah, 09Fh, 0A7h, 006h, 0ABh, 0E2h, 007h, 0C2h, 0C2h, 00Ch, 0F2h, 032h, 0B0h, 0F9h, 062h, 008h, 0C8h, 017h, 08Ah, 007h, 015h, 055h, 0EFh, 028h, 0C2h, 0A5h, 004h, 0F1h, 0EEh, 0EDh, 0F2h, 053h, 048h, 050h, 016h, 0F8h, 07Bh, 085h, 090h, 05Eh, 01Bh, 00Fh, 0A3h, 073h, 085h, 0A2h, 0B2h, 0DAh, 0E8h, 06Bh, 050h, 0BEh, 088h, 0AFh, 0BBh, 0FAh, 029h, 031h, 005h, 03Ah, 077h, 08Eh, 0ADh, 029h, 07Fh, 0F9h, 09Eh, 052h, 031h, 02Eh, 030h, 059h, 06Fh, 0D5h
    db 2, 7, 15, 22, 30, 35, 43, 50, 56, 63, 72, 79, 86, 92, 99, 106, 112, 119, 128, 133, 140, 147, 156, 161, 168, 175, 183, 191, 196, 204, 211, 217, 226, 231, 240, 245, 252, 5, 11, 19, 25, 33, 39, 45, 53, 61, 67, 73, 80, 89, 94, 102, 109, 117, 123
    db 0E1h, 023h, 0BEh, 0F6h, 003h, 0C6h, 02Fh, 05Ah, 047h, 07Fh, 037h, 029h, 065h, 0FBh, 05Fh, 0E8h, 083h, 0B0h, 0F9h, 0A4h, 0F0h, 00Ch, 0ADh, 072h, 049h, 073h, 002h, 071h, 01Fh, 055h, 000h, 00Dh, 0A9h, 05Fh, 078h, 021h, 0E0h, 0D5h, 007h, 07Dh, 027h, 0F7h, 05Ch, 035h, 036h, 073h, 099h, 0DCh, 09Ch, 0EBh, 06Dh, 0BDh, 031h, 033h, 089h, 071h, 037h, 0ABh, 0E2h, 026h, 053h, 075h, 0D8h, 057h, 0FCh, 003h, 09Fh, 0F1h, 070h, 082h, 03Ah, 072h, 0DDh, 0FDh, 03Ah, 0EFh, 0D8h, 091h, 0D9h, 0F5h, 0C3h, 0E6h, 042h, 0E6h, 035h, 03Ch
    times 253 db 0
    times 285 db 0
    db '', 0E4h, 'a', 'kokatrjpj lu meuwhmah', 0
    times 74 db 0
    db 'gmboelpgmjfba stdkbmghmgstgwdgida', 0E4h, 'a', 'kfntgp', 0
    db 1, 7, 15, 21, 29, 36, 44, 49, 58, 65, 72, 77, 85, 92, 98, 107, 113, 121, 128, 133, 142, 149, 156, 163, 168, 175, 182, 190, 196, 204, 211, 217, 225, 232, 238, 245, 254, 4, 12, 18, 25, 31, 40, 46, 54, 59, 66, 73, 81, 88, 94, 103, 109, 115, 124, 131, 137, 145, 152, 157, 165, 172, 179, 187, 193, 200, 206, 213, 221, 227, 236, 242, 249, 0, 8, 15, 20, 27, 35, 41, 49, 57, 64, 71, 76, 84, 92, 99, 104, 112, 118, 127, 132, 141, 147, 154, 161, 168, 174, 182, 189, 195, 204, 209, 217, 223, 231, 237, 246, 251, 4, 11, 16, 24, 31, 37, 44, 52, 59, 66, 72, 79, 86, 93, 100, 108, 116, 121, 130, 137, 143, 149, 157, 165, 170, 179, 184, 191, 199, 205, 212, 221, 226, 234, 240, 248, 0, 6, 14, 19, 28, 35, 40, 47, 54, 61, 70, 77, 82, 90, 97, 104, 112, 118, 124, 133, 139, 145, 153, 161, 168, 173, 182, 189, 196, 202, 210, 216, 222, 230, 237, 245, 252, 2, 9, 16, 24, 29, 38, 45, 52, 59, 66, 73, 80, 85, 93, 101, 108, 114, 121, 128, 136, 143, 150, 155, 163, 170, 176, 183, 190, 197, 205, 213, 220, 227, 233, 241, 247, 254, 6, 13, 20, 25, 33, 41, 48, 54, 60, 69, 76, 81, 88, 97
    db 'bskifanbdh csvurmrfdfmglv', 0E4h, 'a', 'vuvwwvgthbpr', 0
    db 0, 8, 15, 22, 30, 37, 43, 49, 56, 65, 72, 77, 85, 92, 100, 106, 112, 121, 127, 133, 141, 147, 156, 163, 168, 175, 183, 190, 197, 204, 210, 218, 225, 231, 238, 247, 253, 3, 10, 19, 26, 31, 38, 46, 53, 59, 68, 74, 81, 88, 95, 103, 109, 117, 124, 131, 137, 144, 152, 159, 166, 173, 179, 185, 193, 200, 206, 213, 220, 229, 234, 243, 249, 0, 6, 14, 20, 28, 36, 43, 49, 55, 64, 70, 78, 85, 90, 97, 105, 112, 118, 127, 133, 139, 148, 155, 162, 167, 175, 182, 189, 195, 204, 210, 218, 223, 232, 238, 244, 252, 3, 11, 17, 24, 30, 37, 46, 53, 58, 66, 73, 81, 86, 95, 100, 109, 114, 123, 130, 135, 144, 149, 157, 164, 170, 178, 184, 193, 199, 206, 213, 219, 227, 233, 242, 249, 0, 5, 14, 20, 26, 35, 41, 48, 55, 63, 68, 77, 84, 90, 97, 105, 110, 117, 124, 131, 139, 145, 153, 161, 168, 175, 180, 189, 195, 202, 209, 217, 222, 231, 236, 243, 251, 2, 10, 17, 23, 29, 37, 45, 51, 57, 66, 73, 80, 86, 92, 100, 108, 114, 121, 127, 134, 141, 148, 157, 164, 169, 177, 183, 190, 199, 205, 212, 220, 226, 232, 241, 247, 254
    db 'wnjapedu ', 0E6h, 'a', 'mmnwriuotbnrfr', 0
    db 0, 8, 14, 23, 28, 35, 42, 50, 56, 65, 70, 79, 86, 92, 99, 106, 113, 119, 127, 133, 141, 149, 156, 162, 170, 175, 184, 189, 197, 205, 212, 217, 224, 232, 239, 245, 254, 3, 10, 18, 24, 32, 39, 46, 52, 61, 67, 74, 82, 89, 94, 102, 110, 116, 124, 131, 137, 143, 152, 158, 165, 172, 180, 187, 194, 201, 207, 213, 221, 227, 235, 243, 249, 0, 7, 15, 21, 27, 36, 41, 48, 55, 63, 69, 77, 84, 90, 98, 104, 111, 120, 127, 133, 139, 148, 154, 162, 168, 175, 183, 189, 195, 202, 211, 216, 225, 231, 237, 244, 253, 4, 9, 16, 24, 31, 39, 46, 51, 58, 66, 72, 79, 86, 95, 101, 107, 115, 121, 128, 136, 143, 151, 156, 163, 172, 177, 184, 191, 199, 207, 212, 221, 226, 233, 241, 247, 254, 5, 14, 20, 26, 33, 41, 49, 55, 61, 69, 76, 83, 91, 97, 104, 111, 117, 124, 131, 140, 145, 152, 159, 167, 175
    dw 61E4h, 64538, 52133, 35720, 15409, 53229, 62887, 42800, 7469, 52433, 44113, 20805, 17871, 7318, 43662, 12371, 1716, 62876, 21764, 25140, 63530, 46905, 9997, 7498, 58459, 6607, 28044, 23593, 57965, 52514, 49902, 51597, 36053, 60819, 60546, 167
    dw 61E6h, 4417, 25632, 18557, 50702, 44173, 45686, 41228, 8542, 59505, 56306, 9982, 50142, 63935, 32508, 29523, 4394, 43244, 11284, 40176, 36128
    dw 45742, 507, 59939, 33906, 48571, 14106, 65217, 42E6h, 38125
    db 'hlslr', 0E4h, 'a', 'phkpddsvodm wj', 0
    times 227 db 0
    dw 16737, 54371, 41389, 38619, 57311, 26642, 4465, 17546, 46119, 42148, 8929, 642, 26653, 14061, 13322, 47323, 35988, 8439, 17058, 21771, 16805, 27914, 3475, 9296, 10689, 43102, 56129, 12814, 29282, 1116, 16703, 62340, 31539, 31071, 34580, 12107, 59496, 28706, 61E6h
    db 0DDh, 047h, 04Ch, 0D4h, 017h, 01Dh, 061h, 0F7h, 01Dh, 0A6h, 034h, 072h, 011h, 0E4h, 043h, 0C1h, 02Fh, 037h, 085h, 0A5h, 081h, 0F6h, 06Eh, 0ABh, 0D0h, 001h, 007h, 040h, 068h, 0C1h, 046h, 030h, 0A6h, 0BFh, 0D4h, 0D0h, 061h, 094h, 061h, 077h, 03Ch, 0D5h, 0F8h, 0E2h, 0FEh, 029h, 050h, 05Fh, 01Bh, 05Bh, 0E1h, 0E6h, 061h, 085h, 036h, 078h, 0C6h, 053h, 0D4h, 03Eh, 0DCh, 02Fh, 07Eh, 06Ah, 0D9h, 049h, 046h, 09Ch, 022h, 051h, 0D9h, 05Ch, 013h, 001h, 072h, 0ACh, 00Bh, 00Bh, 065h, 09Ch, 012h, 0AFh, 065h, 0E3h, 001h, 0DBh, 0D0h, 009h, 05Ah, 0BDh, 0B5h, 022h, 00Ah, 031h, 0E0h, 066h, 057h, 08Dh, 072h, 01Ch, 0A4h, 0CEh, 017h, 057h, 0D6h, 0C2h, 0AEh, 0D6h, 072h, 0C0h, 032h, 04Bh, 02Eh, 0CEh, 0EAh, 0C6h, 025h, 068h, 058h, 03Dh, 0E1h, 04Eh, 06Ah, 066h, 0F7h, 01Ah, 027h, 097h, 0CCh, 04Ah, 0D0h, 097h, 04Fh
    db 'hamvah', 0E6h, 'B', 'iolthj wbdhib', 0
    dw 34046, 12852, 1622, 40015, 61E6h, 55279, 65207, 7742, 24078, 6772, 922, 44188, 35373, 5898, 28926, 29133, 27171, 31522, 12872, 54318, 14849, 12213, 58133, 59934, 16735, 7485, 54137, 33163, 31324, 13918
    times 102 db 0
    db 0B9h, 003h, 000h, 0DDh, 06Fh, 05Ch, 03Ch, 017h, 07Eh, 0FDh, 02Bh, 0CAh, 078h, 095h, 0C4h, 0C3h, 014h, 032h, 014h, 04Dh, 08Bh, 056h, 0A1h, 051h, 075h, 0F1h, 0EDh, 02Bh, 0CBh, 036h, 04Ah, 033h, 09Fh, 01Dh, 054h, 0C1h, 0C0h, 00Ch, 08Fh, 056h, 029h, 0B9h, 035h, 0B6h, 06Ch, 0A7h, 0ADh, 034h, 0D7h, 061h, 082h, 025h, 0EAh, 035h, 017h, 0CDh, 036h, 03Dh, 06Dh, 0F6h, 0EDh, 0CAh, 040h, 089h, 011h, 09Eh, 06Ah, 09Ch, 024h, 0C6h, 000h, 013h, 009h, 079h, 0ABh, 0CCh, 08Ch, 0B5h, 0FCh, 069h, 02Eh, 07Fh, 0B2h, 0BFh, 002h, 080h, 0CEh, 0EDh, 0EAh, 067h, 049h, 0CCh, 035h, 027h, 09Dh, 084h, 012h, 0DDh, 082h, 03Fh, 005h, 02Bh, 021h, 0EDh, 008h, 0A5h, 074h, 086h, 0DDh, 0FCh, 044h, 09Dh, 0D0h, 061h, 08Fh, 037h, 055h, 0BDh, 009h, 0F1h, 05Ah, 0C2h, 05Ah, 092h, 076h, 01Dh, 0D4h, 06Ch, 0B1h, 0E4h, 061h, 0C5h, 011h, 004h, 089h, 089h, 094h, 0AEh, 0ECh, 034h, 0C7h, 0EDh, 00Bh, 072h, 03Ah, 037h, 0B4h, 02Dh, 089h, 0DDh
    dw 32478, 23369, 60431, 22206, 8179, 55496, 11699, 1687, 61E6h, 16773, 40492, 54948, 33579, 60163, 64212, 35394, 38294, 22345, 44330, 13208, 42444, 60166, 58934, 12328, 58466, 60959, 40676, 9103, 28985, 7504, 58893, 29976
    db 'ehdaf', 0E6h, 'a', 'iro', 0
    db 0F2h, 0C4h, 021h, 0E8h, 055h, 01Eh, 0B1h, 018h, 0B4h, 070h, 0F0h, 0C9h, 052h, 049h, 0B8h, 0C1h, 09Bh, 0B0h, 0EAh, 007h, 077h, 023h, 009h, 0E3h, 0BDh, 044h, 09Ch, 0DCh, 08Ch, 0D6h, 052h, 014h, 09Eh, 0E1h, 08Dh, 061h, 0F6h, 092h, 0BFh, 059h, 0E5h, 019h, 0ACh, 044h, 0D6h, 053h, 09Dh, 087h, 054h, 032h, 087h, 0FFh, 0A9h, 0BBh, 074h, 039h, 0B8h, 083h, 0C3h, 004h, 032h, 020h, 027h, 03Fh, 078h, 057h, 001h, 095h, 0ADh, 0BEh, 085h, 0CAh, 0D4h, 091h, 068h, 0E5h, 074h, 01Bh, 031h, 0E6h, 061h, 0DEh, 0C1h, 0F5h, 03Fh, 0E8h, 0F3h, 02Dh, 08Eh, 0E4h, 01Bh, 059h, 0D1h, 00Bh, 001h, 0BAh
    db 084h, 08Ch, 093h, 0AAh, 06Fh, 0FBh, 052h, 073h, 05Ch, 0A5h, 0C4h, 0A3h, 034h, 0CFh, 081h, 008h, 07Eh, 0DEh, 097h, 045h, 081h, 044h, 037h, 0C2h, 0FEh, 087h, 05Ch, 008h, 082h, 05Dh, 051h, 00Ch, 0ADh, 009h, 077h, 0EBh, 0C3h, 06Ch, 033h, 0D5h, 0FEh, 059h, 04Fh, 0DEh, 035h, 05Ah, 0CFh, 032h, 00Eh, 063h, 004h, 0D6h, 05Ah, 0F7h, 0D4h, 0F9h, 08Dh, 0C3h, 072h, 04Ah, 01Ch, 058h, 0E0h, 04Bh, 02Eh, 022h, 06Ah, 042h, 003h, 06Fh, 013h, 094h, 03Eh, 0D8h, 0A4h, 09Bh, 0F5h, 03Bh, 03Eh, 08Dh, 0C8h, 039h, 0F1h, 0E6h, 061h, 041h, 0DCh, 044h, 02Dh, 074h, 07Eh, 028h, 04Bh, 082h, 0CCh, 0EAh, 036h, 047h, 0A1h, 028h, 00Fh, 0F4h, 08Fh, 019h, 08Eh, 037h, 010h, 034h, 0D7h, 069h, 085h, 093h, 0B6h, 0DEh, 0C0h, 0FCh, 055h, 02Fh, 09Fh, 0AEh, 090h, 0B5h, 05Dh, 03Fh, 0F2h, 01Ah, 066h, 066h, 01Ah, 064h, 02Ch, 002h, 037h, 074h, 071h, 0BDh, 015h, 0ACh, 042h, 010h, 024h, 0A6h, 046h, 02Eh, 0D1h, 02Fh, 0EBh, 0C5h
    dw 25543, 9784, 48219, 28602, 12559, 23787, 27521, 61E4h, 43293, 18889, 9287, 15608, 29845, 45362
    db 'fdpktu', 0E4h, 'a', ' pumhdueabgjfvvutvicvau t', 0
    db 'rsdik noblsimogvomrknkkj', 0E4h, 'a', 'ag', 0
    db 0ABh, 062h, 016h, 01Ch, 02Fh, 0E1h, 0E0h, 090h, 057h, 03Eh, 02Ch, 01Dh, 020h, 0E3h, 009h, 099h, 056h, 0C9h, 037h, 085h, 03Dh, 03Dh, 0D1h, 0FBh, 04Ch, 0F8h, 0BDh, 010h, 01Ah, 00Bh, 02Ah, 001h, 0D9h, 0C5h, 025h, 084h, 099h, 0B6h, 09Ch, 05Dh, 0BCh, 012h, 015h, 07Fh, 0B3h, 033h, 02Ch, 041h, 0A3h, 0D9h, 0B7h, 09Dh, 03Eh, 039h, 00Fh, 062h, 06Dh, 04Ch, 017h, 0A6h, 056h, 033h, 0E4h, 0AFh, 025h, 099h, 0A2h, 051h, 0B4h, 0C8h, 01Dh, 0E2h, 00Ah, 0E4h, 099h, 0A9h, 0A0h, 048h, 00Bh, 025h, 024h, 045h, 0C4h, 07Dh, 07Ah, 0DAh, 010h, 051h, 0BEh, 093h, 059h, 090h, 08Bh, 05Eh, 097h, 025h, 0A5h, 005h, 00Fh, 024h, 0BDh, 06Ah, 03Ah, 018h, 050h, 080h, 096h, 080h, 041h, 0D5h, 0E6h, 042h, 0A7h, 0E0h, 047h, 0BBh, 0F7h, 028h, 021h, 0E4h, 0CDh, 071h, 021h, 036h, 097h, 05Ah, 0C8h, 04Dh, 019h, 0C2h, 0D6h, 08Eh, 002h, 010h, 08Bh, 0E3h, 0A8h, 0DAh, 0ADh
    times 97 db 0
    db 'd', 0E6h, 'B', 'sk hbimgdj', 0
    dw 16278, 5629, 46601, 22082, 32623, 63583, 65290, 50470, 42E6h, 14515, 16095, 45369, 44192, 51925, 17704, 28417, 64555, 30341, 35235, 31835, 63689, 26123, 30223, 46401, 33096, 54710, 34470, 29928, 62258, 42356, 32480
    dw 3080, 56849, 6864, 40768, 48148, 43416, 35516, 32002, 61E4h, 43465, 34946, 45914, 31809, 20899, 11781
    db 'nbvjdpb ehm', 0E6h, 'a', 'lvbvej', 0
    times 299 db 0
    db 0BEh, 0B0h, 014h, 073h, 014h, 0ABh, 0E1h, 0DAh, 03Eh, 0BDh, 040h, 013h, 0FDh, 015h, 0AFh, 025h, 063h, 0B3h, 07Ah, 08Fh, 04Dh, 0E2h, 086h, 058h, 029h, 077h, 000h, 0C9h, 0A5h, 09Bh, 051h, 0F4h, 0CDh, 093h, 0FAh, 057h, 0D8h, 081h, 037h, 08Ch, 021h, 072h, 0C2h, 0CDh, 06Eh, 05Ah, 013h, 02Eh, 09Ah, 0F7h, 0E0h, 0F8h, 0ABh, 067h, 0F0h, 005h, 061h, 0B0h, 010h, 0DBh, 0ABh, 0E4h, 0D9h, 085h, 000h, 074h, 008h, 0F4h, 064h, 0F6h, 026h, 05Bh, 00Ah, 067h, 0A1h, 0B9h, 055h, 014h, 0C6h, 082h, 098h, 063h, 096h, 07Eh, 0E6h, 0E5h, 0FEh, 07Bh, 01Dh, 00Ah, 061h, 0A9h, 07Dh, 06Ch, 05Dh, 060h, 01Ch, 0F9h, 0E6h, 042h, 09Fh, 03Ah, 0CAh, 0F0h, 0EDh, 0B4h, 086h, 0FCh, 01Ah, 0BEh, 031h, 0C6h, 09Bh, 003h, 01Fh, 0B8h, 093h, 030h, 02Ah, 072h, 016h, 023h, 0E5h, 06Dh, 003h, 050h, 0EAh, 0DEh, 07Dh, 094h, 02Fh, 0C1h, 015h, 061h, 09Ah, 0D4h, 023h, 03Eh, 066h, 06Ch, 05Dh, 0A2h, 0B5h, 093h, 038h, 0A1h, 074h, 02Ch, 034h, 0D3h, 01Bh
    db 0, 7, 15, 23, 28, 35, 42, 49, 56, 64, 70, 77, 84, 91, 98, 107, 114, 119, 127, 133, 140, 149, 154, 162, 168, 176, 182, 190, 196, 205, 212, 218, 225, 233, 240, 246, 253, 3, 12, 17, 26, 33, 40, 46, 53, 60, 68, 74, 81, 87, 96, 101, 108, 116, 124, 131, 136, 143, 150, 159, 165, 173, 179, 186, 194, 199, 206, 213, 221, 228, 235, 241, 250, 255, 8, 14, 22, 29, 36, 43, 49, 56, 62, 69, 76, 84, 91, 99, 104, 113, 119, 127, 134, 141, 148, 153, 161, 169, 176, 182, 189, 196, 203, 210, 218, 224, 230, 238, 245, 252, 4, 10, 18, 23, 32, 37, 46, 53, 58, 67, 72, 81, 86, 93, 100, 108, 114, 122, 129, 137, 144, 149, 157, 165, 170, 179, 184, 193, 198, 205, 212, 221, 226, 233, 242, 247, 255, 7, 14, 20, 26, 34, 42, 48, 55, 61, 70, 77, 84, 89, 98, 103, 110, 117, 124, 131, 140, 146, 152, 159, 166, 174, 181, 187, 195, 201, 208, 217, 223, 231, 238, 244, 252, 2, 9, 16, 24, 31, 37, 43, 52, 57, 64
    db 0, 9, 16, 21, 29, 36, 44, 49, 57, 64, 70, 78, 86, 92, 98, 105, 114, 121, 126, 134, 140, 147, 154, 161, 168, 175, 182, 190, 196, 205, 212, 217, 224, 231, 239, 247, 253, 5, 12, 19, 26, 31, 39, 45, 52, 60, 66, 74, 80, 89, 96, 103, 110, 117, 122, 131, 136, 144, 152, 158, 166, 173, 179, 187, 192, 201, 207, 215, 222, 227, 236, 242, 250, 255, 6, 14, 20, 27, 35, 42, 49, 55, 62, 69, 76, 84, 91, 99, 104, 112, 120, 127, 133, 141, 148, 154, 160, 168, 175, 183, 188, 197, 202, 210, 216, 224, 230, 238, 245, 253, 3, 9, 17, 24, 32, 37, 45, 51, 59, 67, 72, 81, 87, 93, 102, 107, 114, 121, 129, 135, 144, 151, 156, 164, 170, 177, 186, 193, 199, 206, 212, 220, 226, 235, 242, 248, 254, 6, 13, 19, 28, 34, 41, 48, 54, 63, 68, 76, 83, 91, 97, 103, 112, 118, 124, 133, 138, 145, 154, 160, 167, 174, 181, 188, 195, 201, 210, 215, 224, 229, 237, 244, 250, 1, 9, 16, 23, 31, 37, 43, 52, 58, 64, 71, 79, 87, 94, 101, 107, 115, 121, 128, 136, 142, 150, 155, 162, 170, 176, 183, 191, 199, 206, 212, 220, 225, 232, 240, 247, 254
    db 'w hgfmvbbtnog', 0E6h, 'a', 'thdvmkbwvrdgrspwila grgoo', 0
    dw 55761, 11700, 5095, 63413, 39728, 32761, 13259, 25735, 34937, 924, 29724, 29076, 14231, 18260, 9035, 8044, 29781, 16445, 51734, 45926, 13664, 45197, 38572, 44204, 25965, 43416, 30696, 57026, 63671, 27018, 35718, 27963, 10473, 61E6h, 7417, 47430, 41229, 30974
    dw 40947, 40260, 16385, 36503, 3639, 9383, 14219, 7940, 11272, 15287, 18618, 15253, 16243, 30030, 10579, 15734, 31166, 56943, 12834, 42E6h, 47449, 34226
    db 02Bh, 0ECh, 05Ah, 038h, 0EFh, 079h, 063h, 02Dh, 0B9h, 082h, 052h, 063h, 07Ch, 09Bh, 01Eh, 033h, 095h, 0F9h, 049h, 023h, 087h, 093h, 091h, 043h, 0CEh, 08Dh, 01Bh, 0CFh, 05Dh, 0E3h, 0B2h, 04Bh, 0B1h, 0B9h, 01Fh, 0AAh, 0DFh, 0FFh, 09Dh, 02Fh, 060h, 06Ah, 0C8h, 067h, 037h, 050h, 0D7h, 05Ch, 09Bh, 047h, 0ACh, 076h, 04Ch, 0C2h, 046h, 0B9h, 023h, 068h, 0A2h, 06Bh, 02Ch, 057h, 0FDh, 0FFh, 0F1h, 049h, 091h, 083h, 0CEh, 06Ah, 01Ch, 08Eh, 0B7h, 08Fh, 0C5h, 0CDh, 05Fh, 05Ah, 0D6h, 0C9h, 031h, 0EDh, 0ECh, 083h, 022h, 026h, 00Ah, 067h, 0D3h, 056h, 06Eh, 034h, 0EEh, 052h, 0CBh, 02Eh, 0F2h, 0E6h, 061h, 049h, 0DAh, 0A6h, 0B8h, 075h, 0CCh, 09Eh, 031h, 0ECh, 0A6h, 0DCh, 005h, 080h, 0ADh, 0C4h, 022h, 027h, 0AAh, 0B2h, 09Fh, 0C8h, 0A3h, 011h, 0D5h, 0F0h, 072h, 017h, 0C4h, 0CEh, 05Fh, 059h, 026h, 058h, 067h, 03Bh, 0DBh, 02Ah
    dw 61E4h, 20846, 9590, 46787, 38895, 21504, 18758, 15754
    times 265 db 0
    db 1, 8, 15, 23, 28, 35, 43, 51, 58, 64, 71, 78, 86, 91, 98, 107, 113, 119, 126, 134, 142, 148, 155, 163, 169, 176, 184, 189, 198, 204, 211, 218, 225, 232, 240, 247, 252, 4, 12, 19, 25, 32, 40, 45, 52, 61, 67, 74, 81, 89, 95, 101, 108, 116, 123, 131, 138, 145, 150, 157, 164, 173, 178, 185, 194, 201, 207, 215, 222, 228, 234, 243, 250, 0, 6, 14, 22, 29, 36, 41, 49, 55, 62, 71, 77, 84, 90, 99, 106, 113, 118, 127, 134, 140, 146, 154, 160, 168, 176, 182, 188, 197, 203, 210, 216, 224, 230, 239, 244, 253, 4, 10, 17, 24, 32, 38, 45, 53, 60, 65, 72, 80, 87, 93, 101, 108, 116, 123, 128, 136, 143, 150, 157, 164, 170, 177, 184, 191, 198, 207, 212, 221, 227, 234, 242, 247, 254, 6, 12, 20, 27, 35, 42, 49, 56, 62, 70, 77, 84, 91, 96, 103, 112, 117, 126, 133, 140, 147, 152, 161, 166, 174, 180, 187, 194, 203, 210, 217, 224, 231, 237, 245, 252, 1, 9, 17, 24, 30, 36, 43, 52, 58, 65, 73, 79, 87, 93, 100, 107, 113, 122, 129, 134, 142, 148, 155, 164, 170, 176, 183, 192, 197, 205, 211, 218, 225, 232, 240, 247, 253, 5, 13, 19, 27, 33, 40, 46, 55, 62, 67, 74, 83, 89, 96, 103, 111, 116
    db 0, 8, 15, 21, 29, 35, 42, 51, 56, 63, 72, 78, 85, 91, 100, 105, 114, 119, 127, 134, 141, 148, 154, 162, 169, 177, 183, 189, 198, 205, 211, 217, 226, 232, 240, 245, 254, 5, 12, 17, 24, 33, 38, 46, 52, 61, 66, 75, 81, 87, 96, 102, 109, 117, 124, 131, 138, 144, 152, 159, 164, 172, 178, 187, 192, 201, 207, 214, 222, 227, 234, 241, 250, 255, 7, 15, 20, 29, 34, 42, 49, 57, 62, 71, 77, 84, 91, 97, 104, 113, 118, 127, 133, 141, 148, 153, 162, 169, 175, 183, 189, 196, 202, 210, 217, 225, 230, 238, 245, 253, 3, 9, 16, 24, 32, 38, 45, 53, 58, 66, 73, 80, 88, 94, 100, 109, 115, 121, 129, 136, 144, 151, 156, 165, 171, 177, 184, 192, 200, 205, 212, 219, 227, 235, 240, 249, 255, 6, 14, 19, 26, 35, 41, 49, 55, 63, 69, 75, 84, 90, 97, 104, 112, 117, 126, 133, 140, 147, 154, 160, 166, 173, 180, 187, 194, 203
    dw 40024, 12065, 42E6h, 56007, 36086, 26040
    db 'u', 0E6h, 'a', 'ceoehdk dpwrgg', 0
    db 2, 8, 15, 21, 29, 35, 44, 51, 57, 64, 72, 78, 84, 93, 100, 107, 114, 121, 128, 135, 142, 148, 154, 161, 168, 177, 182, 189, 197, 203, 210, 217, 226, 232, 238, 246, 253, 5, 11, 19, 25, 33, 39, 45, 54, 60, 66, 75, 81, 88, 94, 101, 108
    times 37 db 0
    times 189 db 0
    db 'eu br', 0E6h, 'a', 'fkgsduft', 0
    db 036h, 009h, 0FBh, 0D4h, 0B3h, 0F6h, 031h, 0E4h, 061h, 0A5h, 03Bh, 074h, 050h, 004h, 0EBh, 01Eh, 05Fh, 0E2h, 06Ah, 02Bh, 0B4h, 0F2h, 06Bh, 006h, 045h, 0FBh, 018h, 0E5h, 010h, 0E8h, 09Fh, 0F1h, 0A7h, 0C8h, 054h, 031h, 005h, 057h, 023h, 027h, 03Ch, 08Dh, 09Bh, 07Eh, 048h, 0CCh, 04Ch, 08Ch, 045h, 062h, 0D2h, 0DCh, 02Bh, 00Ah, 025h, 039h, 007h, 0C8h, 0C8h, 0A5h, 0C0h, 0C6h, 03Bh, 01Ah, 0BAh, 01Ah, 023h, 021h, 026h, 009h, 064h, 06Eh, 0A0h, 03Fh, 06Ah, 035h, 0F8h, 0A4h, 062h, 047h, 031h, 01Fh, 035h, 045h, 077h, 049h, 094h, 002h, 02Fh, 06Eh, 0E3h, 086h, 09Ch, 04Bh, 0D0h, 0A5h, 0B4h, 071h, 039h, 0E1h, 04Bh, 0D9h, 0DEh, 09Dh, 063h, 0E9h, 041h, 005h, 07Fh, 08Dh, 0E8h
    times 181 db 0
    dw 2844, 9675, 58048, 47185, 4846, 49065, 61E6h, 35932, 3199, 55345, 28545, 26040, 20476, 23483, 12334
    times 72 db 0
    times 44 db 0
    dw 48451, 23762, 23824, 454, 31294, 59249, 12130, 44542, 49651, 57884, 24651, 61E6h, 17046, 20211, 23191, 3202, 46036, 47177, 41668, 24620, 18764, 13934, 47963, 5125, 61366, 5251, 24688, 12841, 63066, 48719, 4837
    db 0, 9, 15, 23, 29, 35, 42, 49, 58, 63, 71, 77, 85, 92, 100, 107, 114, 121, 126, 133, 141, 147, 155, 163, 168, 176, 183, 189, 198, 204, 210, 219, 224, 232, 239, 245, 252, 4, 10, 17, 24, 33, 38, 45, 53, 61, 67, 74, 81, 88, 94, 102, 109, 117, 124, 131, 136, 144, 151, 158, 164, 173, 178, 185, 194, 201, 207, 213, 220, 229, 234, 242, 249, 1, 6, 15, 20, 28, 35, 43, 48, 57, 62, 70, 76, 84, 92, 99, 104, 112, 119, 127, 134, 141, 146, 153, 162, 167, 175, 181, 190, 197, 203, 209, 218, 223, 231, 239, 244, 253, 2, 11, 18, 23, 32, 38, 46, 51, 60, 67, 74, 80, 87, 93, 100, 109, 114, 123, 129, 136, 142, 149, 156, 165, 171, 179, 184, 192, 198, 206, 213, 219
    times 296 db 0
    db 2, 8, 14, 22, 29, 35, 43, 51, 56, 63, 71, 77, 85, 93, 98, 106, 114, 121, 127, 135, 140, 149, 156, 162, 170, 177, 182, 190, 196, 205, 212, 217, 224, 232, 240, 247, 254, 4, 10, 17, 26, 32, 40, 47, 53, 59, 66, 75, 82, 89, 96, 103, 109, 115, 123, 129, 137, 145, 150, 159, 165, 171, 180, 185, 192, 201, 207, 215, 221, 228, 235, 241, 249, 0, 8, 14, 20, 28, 36, 43, 49, 55, 63, 69, 76, 84, 90, 97, 105, 111, 120, 125, 134, 139, 146, 153, 161, 168, 176, 183, 190, 195, 202, 209, 217, 225, 232, 238, 246, 251, 4, 9, 16, 25, 32, 38, 45, 53, 60, 66, 74, 80, 87, 94, 100, 109, 115, 122, 129, 137, 144, 150, 158, 164, 172, 179, 185, 193, 199, 207, 214, 221, 226, 234, 242, 247, 254, 5, 12, 20, 27, 33, 40, 47, 55, 63, 70, 75, 83, 89, 96, 103, 110, 118, 126, 133, 140, 145, 152, 161, 167, 173, 181, 187, 196, 203, 208, 215, 222, 230, 238, 245, 252, 2, 10, 17, 24, 31, 36, 45, 51, 57, 65, 71, 78, 85, 94, 101, 106, 115, 122, 128, 134, 141, 149, 157, 164, 169, 176, 185, 190, 199, 204, 211, 220, 227, 232, 241, 248, 255, 5, 11, 20, 27, 32, 39, 46, 55, 62, 69, 75, 82, 88, 96, 104, 109, 116, 124
    dw 4356, 11163, 61E6h, 28950, 42129, 57461, 7209, 10324, 5674, 16925, 13806, 1152, 4959
    times 199 db 0
    db 'or ', 0E4h, 'a', 'garbwet', 0
    db 04Fh, 044h, 0C1h, 09Ah, 017h, 09Ah, 061h, 069h, 014h, 0A8h, 029h, 05Ah, 084h, 089h, 0A4h, 0BEh, 094h, 01Ah, 03Dh, 0DCh, 0C6h, 0DBh, 09Bh, 08Ch, 01Eh, 024h, 06Ch, 0F1h, 03Eh, 084h, 0E5h, 01Bh, 039h, 0CCh, 0B1h, 07Eh, 06Eh, 05Dh, 07Bh, 05Dh, 00Ah, 05Eh, 0F7h, 036h, 02Bh, 035h, 04Ah, 0A4h, 0A7h, 00Bh, 01Bh, 059h, 054h, 014h, 03Ch, 0D9h, 06Dh, 071h, 05Ch, 0ACh, 05Dh, 04Ah, 035h, 05Bh, 09Bh, 07Ah, 044h, 0B4h, 06Eh, 0D2h, 0AAh, 0A8h, 04Bh, 0BBh, 0B0h, 09Bh, 0F0h, 0B3h, 0B3h, 0E6h, 01Bh, 08Bh, 069h, 0B2h, 07Eh, 0F4h, 0FCh, 073h, 0FCh, 058h, 060h, 0F0h, 092h, 090h, 0FEh, 0D2h, 04Dh, 0E2h, 027h, 01Eh, 067h, 0D8h, 078h, 0AAh, 074h, 013h, 09Ch, 0C9h, 0E0h, 096h, 0E4h, 061h, 042h, 037h, 018h, 045h, 0BFh, 06Ch, 04Dh, 0ADh, 078h, 052h
    dw 50179, 37913, 32132, 2159, 62225, 46196, 32150, 61E4h, 2756, 2024
    db 'ecuablf fhc ', 0E6h, 'B', 'ufv', 0
    times 59 db 0
    dw 43436, 63730, 18894, 7560, 11344, 2920, 52339, 18440, 38347, 61E4h, 1330, 40880, 46826, 21193, 31108, 55505, 10298, 54027, 33654, 43239, 14783, 30663, 59745, 36001
    times 27 db 0
    db 075h, 012h, 014h, 02Ch, 0EEh, 026h, 0D9h, 075h, 0DBh, 02Ch, 03Ah, 037h, 0C4h, 066h, 003h, 054h, 0D7h, 00Dh, 0EAh, 0F1h, 0E4h, 061h, 045h, 040h, 0ADh, 0FDh
    db 062h, 08Dh, 09Dh, 01Ah, 0C5h, 0C6h, 0B7h, 003h, 075h, 0E7h, 066h, 07Bh, 03Bh, 0F8h, 02Ch, 05Eh, 060h, 014h, 00Ch, 0A8h, 0F8h, 0EDh, 0EDh, 0E7h, 0A0h, 02Eh, 053h, 06Bh, 0ECh, 08Ah, 055h, 01Ah, 0ECh, 066h, 0D5h, 073h, 088h, 022h, 0EAh, 0E2h, 092h, 0CEh, 05Ch, 028h, 0B8h, 0ACh, 072h, 0E6h, 061h, 06Ah, 0A3h, 045h, 0F6h, 061h, 0B2h, 052h, 0BDh, 068h, 097h, 0A5h, 089h, 081h, 03Eh, 029h, 01Eh, 04Ah, 018h, 03Ch, 0CEh, 08Bh, 0EFh, 025h, 052h, 02Ch, 0E6h, 019h, 0EDh, 08Ah, 0AFh, 0A5h, 0CEh, 04Ah, 026h, 0B4h, 079h, 071h, 0C5h, 0C0h, 056h, 087h, 0F8h, 0B3h, 0ACh, 0C9h, 097h, 09Ch, 0F9h, 0E5h, 048h, 0D1h, 01Bh, 017h, 0E3h, 033h, 025h, 0B1h, 082h, 090h, 03Ah, 0F6h, 08Bh, 0FBh, 0FEh, 0A9h, 040h, 076h, 029h, 017h, 0E7h, 0B3h, 0ECh, 0B5h, 08Bh, 08Fh, 0C3h, 02Bh, 07Eh, 04Bh, 0BDh, 07Dh, 0B4h, 064h, 099h, 008h, 03Bh, 091h, 08Dh, 0C6h, 0E4h, 0DBh, 046h, 037h, 0FEh, 0EFh, 017h, 024h, 00Fh, 0CCh, 0F1h, 0EBh, 068h, 0A2h, 029h, 0F4h, 020h, 09Ah, 066h, 0A2h, 00Fh, 071h, 07Dh, 0FEh, 086h, 0B8h, 06Ch, 00Fh, 0B8h, 019h, 060h, 08Ah, 01Ah, 032h, 002h, 040h, 084h
    dw 14313, 22239, 7518, 23597, 21491, 33718, 5731, 9429, 57865, 48217, 23718, 62507, 31658, 49345, 45876, 33122, 17692, 31390, 59118, 51458, 63032, 61E4h, 30474, 29105, 42166, 18271, 6089, 1088, 62584, 27022, 5839, 60401, 50038
    db 2, 8, 14, 23, 29, 35, 42, 50, 58, 63, 72, 79, 84, 91, 100, 106, 114, 120, 127, 133, 142, 147, 156, 162, 170, 175, 183, 191, 196, 204, 210, 218, 226, 233, 238, 246, 254, 3, 10, 17, 26, 32, 39, 47, 54, 60, 67, 75, 82, 88, 95, 101, 110, 117, 123, 130, 138, 143, 152, 158, 164, 172, 179, 187, 194, 201, 206, 214, 221, 229, 234, 243, 249, 0, 8, 15, 20, 27, 35, 41, 50, 57, 64, 71, 76, 85, 92, 98, 106, 111, 120, 127, 133, 140, 148, 154, 161, 167, 176, 183, 189, 196, 202, 211, 216, 223, 231, 238, 244, 251, 2, 9, 17, 25, 30, 39, 46, 53, 60, 67, 73, 79, 86, 93, 102, 108, 116, 121, 128, 136, 143, 151, 158, 164, 171, 177, 184, 192, 200, 207, 214, 219, 227, 233, 242, 248, 0, 6, 14, 20, 26, 33, 40, 49, 54, 63, 68, 77, 83, 89, 96, 104, 112, 118, 126, 131, 140, 146, 153, 161, 166, 175, 182, 187, 195, 201, 210, 216, 224, 231, 237, 245, 251, 1, 10, 16, 22, 29, 38, 44, 50, 59, 64, 72, 79, 87, 94, 99, 108, 115, 120, 129, 134, 143, 150, 156, 164
    times 220 db 0
    dw 21264, 45586, 42E6h, 29877, 30368, 39618, 6304, 34083, 11965, 47735, 19272, 31142, 28495, 16454, 22749, 49543, 4666, 59031, 63694, 10405, 5201, 31086
    times 165 db 0
    db 1, 8, 16, 22, 29, 35, 42, 49, 56, 64, 72, 77, 84, 93, 99, 106, 114, 121, 128, 135, 142, 149, 155, 162, 170, 175, 182, 191, 198, 205, 210, 217, 225, 231, 238, 247, 254, 4, 12, 19, 24, 33, 38, 45, 52, 60, 66, 75, 82, 89, 95, 101, 109, 117, 123, 130, 138, 145, 152, 159, 166, 172, 179, 187, 193, 199, 207, 214, 220, 229, 236, 241, 248, 0, 6, 14, 20, 27, 36, 41, 50, 56, 64, 69, 78, 83, 91, 98, 106, 112, 120, 127, 133, 139, 146, 155, 160, 168, 175, 183, 188, 195, 203, 210, 217, 225, 230, 238, 246, 253, 3, 11, 18, 23, 32, 37, 44, 53
    times 260 db 0
    db 0, 7, 14, 22, 30, 35, 42, 49, 57, 64, 70, 78, 85, 93, 98, 105, 113, 121, 126, 134, 141, 147, 154, 163, 168, 177, 183, 189, 197, 204, 212, 217, 225, 231, 238, 245, 254, 4, 12, 18, 26, 32, 40, 45, 54, 59, 68, 73, 80, 87, 96, 102, 108, 116, 122, 129, 138, 144, 151, 159, 164, 171, 179, 185, 194, 201, 206, 215, 222, 228, 234, 242, 249, 1, 8, 14, 22, 28, 35, 42, 49, 56, 64, 71, 77, 84, 92, 97, 105, 112, 118, 126, 134, 141, 147, 153, 160, 169
    times 199 db 0
    times 80 db 0
    db 0, 7, 16, 22, 28, 37, 44, 51, 57, 65, 70, 77, 84, 92, 98, 105, 113, 120, 127, 135, 141, 149, 155, 161, 168, 177, 182, 189, 196, 205, 210, 219, 225, 232, 238, 247
    dw 30819, 37847, 8237, 23370, 49980, 61E6h, 34513, 8991, 29345, 43312, 1626, 47452, 3156, 61114, 50631, 42342, 10701, 11845, 4307, 35520, 40908, 13500
    db 090h, 0DEh, 055h, 093h, 022h, 0A2h, 0ADh, 079h, 0E6h, 042h, 02Eh, 061h, 097h, 0FBh, 0EFh, 076h, 05Bh, 003h, 0AEh, 058h
    times 254 db 0
    db 0, 7, 14, 21, 28, 35, 44, 50, 58, 63, 70, 77, 85, 92, 99, 107, 114, 119, 126, 135, 142, 148, 155, 163, 168, 175, 183, 190, 197, 204, 212, 217, 224, 231, 239, 246, 254, 3, 10, 18, 26, 32, 39, 46, 53, 61, 68, 74, 82, 87, 95, 102, 108, 115, 123, 131, 138, 143, 152, 159, 164, 173, 179, 186, 192, 199, 207, 214, 222, 227, 236, 242, 250, 255, 7, 13, 21, 27, 36, 43, 50, 56, 64, 71, 78, 83, 90, 99, 105, 113, 118, 127, 132, 141, 147, 153, 161, 169, 175, 183, 190, 196, 203, 209, 217, 223, 232, 238, 245, 252, 4, 11, 17, 25, 30, 39, 46, 51, 58, 67, 74, 81, 87, 93, 101, 108, 114, 121, 128, 136, 143, 150, 158, 165, 170, 178, 184, 193, 199, 205, 212, 219, 226, 234, 241, 249, 255, 7, 14, 20, 26, 33, 40, 47, 55, 62, 68, 75, 82, 90, 98, 105, 111, 118, 126, 132, 140, 146, 152, 160, 166, 174, 182, 188
    db 0C9h, 032h, 089h, 083h, 0FEh, 04Fh, 0DAh, 056h, 0BCh, 06Ah, 002h, 03Eh, 0D2h, 0E1h, 0E3h, 033h, 0DEh, 0A0h, 01Bh, 076h, 0E4h, 061h, 012h, 0BCh, 094h, 0D3h, 004h, 0CBh, 013h, 005h, 0ECh, 0D4h, 041h, 00Ch, 064h, 083h, 08Bh, 0CAh, 059h, 0F0h, 083h, 05Ch, 0A0h, 020h, 080h, 045h, 0A8h, 029h, 082h, 0A4h, 0B7h, 069h, 08Fh, 0BCh, 02Eh, 0D8h, 05Eh, 0FAh, 02Eh, 08Ah, 053h, 0A2h, 052h, 00Bh, 02Dh, 029h, 053h, 024h, 0E3h, 0DDh, 0ADh, 048h, 09Ch, 07Fh, 03Eh, 001h, 085h, 074h, 0DBh, 08Dh, 054h, 0CDh, 058h, 0E0h, 00Dh, 0F8h, 0A8h, 041h, 074h, 0E3h, 085h, 052h, 03Fh, 014h, 0A4h, 019h, 0ACh, 08Fh, 0EEh, 0A0h, 039h, 0EFh, 0BCh, 08Fh, 085h, 0A5h, 054h, 0F9h, 057h, 081h, 07Ch, 021h, 094h, 003h, 0FBh, 0ECh, 0FAh, 0D4h, 0DDh, 00Bh, 038h, 095h, 05Dh, 015h, 027h, 023h, 0BDh, 014h, 0CFh, 0ABh, 0EAh, 005h, 081h, 079h, 02Fh, 084h, 083h, 0DBh, 02Ch, 0D0h, 069h, 0DAh
    db 'p', 0E6h, 'a', 'rppgipg', 0
    db 'ssfjageldmtcue', 0E6h, 'B', 'drlunddjioocjlrhaltvwt', 0
    db 05Dh, 0E3h, 051h, 0BBh, 0FAh, 058h, 0C8h, 056h, 000h, 08Bh, 065h, 094h, 052h, 091h, 0F2h, 069h, 056h, 031h, 0EAh, 091h, 051h, 0E5h, 0E0h, 0F0h, 080h, 062h, 02Fh, 040h, 01Eh, 064h, 0B8h, 0B1h, 0F3h, 05Fh, 097h, 05Ch, 02Eh, 078h, 028h, 00Ch, 0F6h, 0CAh, 0AEh, 011h, 054h, 009h, 068h, 0F9h, 01Bh, 0C5h, 01Fh, 0EDh, 0F4h, 020h, 08Bh, 0DCh, 0B3h, 0CFh, 0A2h, 058h, 058h, 013h, 011h, 03Fh, 04Fh, 0E6h, 061h, 0DCh, 0EDh, 0FBh, 0B2h, 02Ah, 062h, 0AEh, 021h, 0FEh, 059h, 0E5h, 0A7h, 084h, 092h, 051h, 019h, 0B8h, 066h, 02Bh, 04Fh, 0BFh, 0CBh, 0B9h, 0DAh, 097h, 0E6h, 00Ch, 099h
    db 04Dh, 081h, 0ECh, 04Dh, 05Bh, 051h, 003h, 01Fh, 01Bh, 0CBh, 09Eh, 089h, 014h, 0EBh, 099h, 06Dh, 007h, 0B6h, 0FCh, 01Ch, 067h, 047h, 09Dh, 0A1h, 0A1h, 009h, 0B7h, 02Bh, 0DBh, 026h, 0C5h, 03Eh, 095h, 0EBh, 004h, 0E6h, 0CAh, 016h, 055h, 026h, 09Ah, 0FFh, 08Eh, 077h, 0A7h, 006h, 06Ah, 0E8h, 08Eh, 0ADh, 011h, 091h, 08Bh, 0BFh, 0D5h, 009h, 0AEh, 02Fh, 0ECh, 0AFh, 0D5h, 038h, 04Bh, 0E6h, 042h, 004h, 043h, 099h, 0FDh, 077h, 0F2h, 0D1h, 0E6h, 0FFh, 04Eh, 0E5h, 034h, 06Bh, 024h, 061h, 0D4h, 007h, 005h, 018h, 04Bh, 01Bh, 0FDh, 0B1h, 060h, 085h, 062h, 0A6h, 070h, 09Bh, 00Eh, 0C3h, 0F0h, 092h, 00Ah, 0BCh, 05Fh, 069h, 07Eh, 03Fh, 063h, 095h, 06Dh, 03Bh, 0C5h, 02Eh, 020h, 0D3h, 0F6h, 096h, 06Bh, 07Fh, 095h, 071h, 06Bh, 0F2h, 0D0h, 0DFh, 020h, 0C9h, 061h, 0BEh, 090h, 075h, 08Eh, 085h, 04Ch, 060h, 0F1h, 0F9h, 073h, 08Fh, 00Ch, 0AAh, 0EDh, 08Eh, 039h, 007h, 0F1h, 010h, 0E9h, 035h, 00Eh, 0A4h, 0FFh, 0FDh, 07Eh, 0E4h, 0C2h, 040h, 071h, 097h, 034h, 004h, 058h, 0C9h, 055h, 071h, 05Ah, 0FBh, 0FEh, 029h, 06Ch, 056h, 004h, 0CCh, 04Ah, 067h, 0D0h, 00Dh, 05Bh, 094h, 0FEh, 0B0h, 03Eh, 0E0h, 02Bh
    db 1, 8, 15, 22, 29, 35, 42, 51, 56, 64, 72, 79, 85, 93, 100, 105, 113, 120, 127, 133, 140, 149, 156, 163, 168, 175, 182, 191, 198, 204, 212, 219, 224, 233, 238, 245, 252, 3, 10, 18, 24, 31, 39, 45, 54, 60, 68, 74, 80, 87, 96, 103, 110, 117, 124, 129, 136, 144, 150, 159, 165, 173, 178, 185, 193, 201, 206, 215, 220, 228, 234, 242, 250, 255, 6, 15, 21, 29, 36, 41, 50, 56, 64, 71, 78, 84, 92, 97, 105, 112, 118, 125, 134, 140, 148, 154, 161, 168, 175, 183, 188, 196, 203, 211, 218, 225, 232, 237, 246, 253, 3, 9, 18, 24, 30, 37, 45, 51, 60, 67, 74, 81, 88, 93, 100, 107, 116, 122, 128, 137, 142, 149, 156, 163, 172, 178, 184, 191, 198, 205, 213, 220, 226, 235, 242, 248, 254, 7, 13, 21, 28, 33, 40, 49, 55, 63, 70, 76, 82, 89, 98, 104, 110, 117, 126, 131, 138, 147, 152, 161, 168, 175, 182, 188, 194, 201, 209, 216, 224, 229, 236, 243, 250, 3, 9, 17, 24, 30, 36, 43, 50, 58, 65, 72, 79, 85, 92, 100, 108, 113, 120, 128, 136, 141, 149, 155, 164, 170, 177, 183, 190, 198, 206, 211, 219, 225, 234, 240, 248, 255, 6, 13, 19, 26, 32, 41, 48, 55, 60, 67, 76, 81, 90, 96, 104, 111, 118, 124, 130, 139, 145, 153, 159, 165, 173, 179, 187, 193, 201, 208, 214, 221, 228, 235, 244
    db 'ebdfmolarfpetdlofbwmmdpwtpjnko', 0E4h, 'a', 'vc', 0
    times 32 db 0
    db 'jaf', 0E4h, 'a', 'ondudblnbacijmmkf lffvtdhcfuw ', 0
    db 0, 9, 15, 22, 28, 37, 44, 50, 58, 64, 70, 77, 85, 93, 100, 107, 114, 121, 126, 133, 140, 148, 156, 161, 170, 176, 183, 189, 198, 205, 211, 217, 225, 233, 238, 246, 254, 4, 10, 19, 26, 32, 39, 47, 52, 59, 68, 73, 82, 88, 96, 103, 108, 115, 123, 129, 136, 143, 150, 158, 165, 172, 179, 185, 192, 201, 208, 214, 220, 229, 235, 243, 248, 1, 6, 13, 20, 28, 34, 42, 48, 56, 62, 70, 76, 85, 92, 97, 105, 111, 119, 127, 132, 140, 147, 154, 161, 167, 175, 181, 188, 196, 202, 209, 218, 225, 231, 238, 245, 252, 2, 10, 16, 23, 30, 38, 46, 51, 60, 66, 73, 80, 87, 94, 100, 109, 114, 121, 130, 136, 144, 149, 156, 164, 172, 177, 185, 193, 198, 206, 214, 220, 228, 235, 242, 248, 0, 7, 13, 21, 26, 34, 40, 48, 54, 63, 70, 77, 82, 91, 96, 103, 110, 118, 125, 131, 139, 145, 153, 159, 168, 174, 180, 188, 195, 202, 210, 217, 224, 231, 236, 243, 252, 1, 8, 16, 22, 30, 38, 44, 52, 57, 66, 72, 78, 86, 94, 100, 106, 115, 120, 127, 134, 141, 150, 157, 164, 171, 178, 185, 190, 198, 204, 213, 220, 226, 233, 239, 246, 254, 4, 12, 20, 26, 34, 39, 48, 53, 61, 68, 75, 83, 88, 95, 104, 110, 116, 124, 131, 138, 144, 152, 158, 166, 172, 179, 186, 194, 201, 208, 215, 223, 228
    dw 35803, 48268, 61568, 57058, 56394, 742, 12673, 59646, 29837, 12328, 9095, 23835, 41461, 14459, 2505, 47820, 8592, 61E6h, 2794, 28358, 47796, 50442, 64340
    db 'kar vgiaomh', 0E6h, 'B', 'ncvgmg hkkvemglfifggrwsp', 0
    times 233 db 0
    db 1, 7, 16, 23, 30, 37, 43, 49, 58, 65, 72, 79, 86, 93, 100, 107, 112, 120, 127, 134, 140, 147, 156, 161, 168, 177, 182, 191, 196, 203, 212, 219, 224, 231, 239, 246, 252, 4, 12, 19, 25, 31, 40, 47, 54, 60, 66, 73, 81, 88, 94, 103, 110, 117, 122, 130, 136, 144, 151, 158, 164, 173, 180, 187, 193, 199, 208, 214
    db 0, 8, 14, 23, 29, 35, 43, 51, 58, 63, 71, 79, 85, 93, 100, 107, 113, 120, 126, 134, 140, 149, 156, 163, 168, 177, 182, 191, 197, 205, 210, 217, 225, 233, 240, 245, 254, 4, 12, 17, 26, 31, 40, 45, 52, 60, 66, 74, 81, 87, 96, 103, 108, 115, 124, 130, 137, 145, 150, 157, 166, 172, 180, 187, 193, 199, 207, 215, 221, 228, 235, 241, 250, 1, 8, 13, 20, 29, 36, 43, 49, 56, 62, 70, 78, 84, 90, 97, 105, 113, 118, 125, 132, 141, 148, 154, 160, 169, 174, 181, 188, 195, 204, 210, 217, 224, 231, 238, 244, 253, 4, 11, 18, 23, 31, 37, 46, 53, 59, 67, 72, 80, 88, 94, 102, 108, 116, 123, 130, 135, 144, 149, 158, 163, 170, 179, 185, 191, 198, 205, 212, 220, 227, 234, 240, 248, 254, 5, 12, 21, 26, 35, 42, 48, 54, 61, 69, 76, 82, 90, 97, 105, 111, 117, 125, 133, 139, 147, 152, 160, 167, 174, 180, 188, 195, 201, 210, 215, 222, 229, 237, 245, 250, 2, 9, 17, 24, 31, 37, 45, 50, 58, 64, 71, 79, 86, 93, 99, 106, 113, 120, 129, 134, 141, 150, 155, 163, 171, 176, 185, 190, 197, 204, 212, 218, 225, 232, 241, 246, 255, 4, 11, 18, 25, 33, 39, 47, 54, 60, 69, 74, 81
    db 2, 9, 16, 22, 30, 36, 42, 49, 57, 65, 70, 77, 86, 92, 100, 107, 113, 119, 127, 135, 141, 148, 155, 162, 170, 176, 182, 189, 197, 203, 212, 217, 224, 233, 239, 247, 252, 3, 12, 18, 25, 33, 40, 45, 54, 59, 66, 75, 80, 88, 95, 103, 108, 115, 124, 130, 138, 145, 152, 157, 164, 173, 179, 186, 194, 201, 206, 213, 220, 229, 235, 242, 250, 255, 8, 15, 20, 27, 36, 43, 50, 55, 63, 70, 78, 83, 90, 98, 104, 112, 118, 127, 132, 139, 146, 153, 161, 167, 176, 183, 190, 197, 204, 211, 216, 224, 230, 239, 244, 252, 2, 10, 18, 24, 30, 38, 44, 51, 60, 65, 73, 79, 87, 93, 102, 109, 116, 121, 128, 135, 144, 151, 157, 163, 172, 178, 184, 191, 198, 207, 213, 221, 226, 235, 240, 247, 255, 5, 13, 20, 28, 34, 42, 49, 54, 61, 69, 75, 83, 89, 96, 105, 111, 118, 124, 131, 140, 147, 154, 160, 166, 173, 181, 189, 194, 201, 210, 217, 223, 230, 236, 244, 250, 3, 8, 16, 22, 31, 38, 43, 50, 59, 64, 73, 80, 85, 94, 99, 108, 113, 122, 128, 136, 142, 150, 156, 163, 170, 178, 183, 190, 197, 206, 211, 220, 226, 234, 240, 248, 254, 4, 13, 19, 26, 32, 39, 48, 54, 61, 68, 75, 81, 90, 96, 103, 110, 117, 125, 130, 139, 144, 151, 159, 166, 174, 179, 188, 194
    db '', 0E4h, 'a', 'awnaso g sril agoijhmvlcludi', 0
    db 0BCh, 089h, 0DBh, 00Eh, 01Bh, 017h, 05Fh, 07Eh, 055h, 0D9h, 0E8h, 0B2h, 0F6h, 0B2h, 03Bh, 053h, 01Dh, 08Ch, 01Ch, 076h, 0CAh, 055h, 0BAh, 0F3h, 03Ch, 06Ah, 0D8h, 06Fh, 0A1h, 059h, 0F1h, 020h, 0B2h, 0A9h, 00Ch, 0DAh, 0C8h, 0E2h, 0A1h, 0AFh, 04Dh, 01Eh, 0CAh, 08Bh, 05Eh, 07Fh, 0E9h, 028h, 08Dh, 022h, 06Dh, 0ACh, 0A1h, 0DFh, 045h, 01Ah, 01Fh, 090h, 039h, 0BDh, 01Eh, 06Dh, 0CBh, 098h, 00Ch, 020h, 08Ch, 078h, 0BBh, 013h, 0BFh, 026h, 00Bh, 07Fh, 0B0h, 0D5h, 0E0h, 021h, 0DFh, 062h, 093h, 0CCh, 0E0h, 0F7h, 09Eh, 056h, 072h, 0EBh, 0B9h, 05Ch, 003h, 09Fh, 02Fh, 068h, 09Dh, 0FBh, 0DBh, 07Ah, 04Ch, 048h, 020h, 02Ah, 0C8h, 0CCh, 04Fh, 014h, 0C8h, 0B7h, 041h, 060h, 0C3h, 0B0h, 045h, 05Eh, 0AAh, 0E4h, 0D3h, 054h, 076h, 0EEh, 089h, 00Eh, 0D4h, 0F3h, 028h, 0BEh, 031h, 055h, 088h, 0FCh, 029h, 06Fh, 0E6h, 042h, 09Fh, 020h, 0B5h, 065h, 043h, 04Eh, 003h, 00Fh, 0D3h, 027h, 039h, 016h, 0DDh, 0AEh
    db 1, 9, 16, 21, 28, 36, 44, 50, 56, 65, 70, 77, 84, 93, 100, 105, 114, 120, 126, 133, 141, 149, 156, 162, 169, 177, 183, 191, 197, 204, 211, 219, 225, 231, 238, 246, 253, 4, 10, 19, 25, 32, 38, 46, 53, 60, 68, 73, 80, 89, 94, 102, 108, 115, 124, 129, 136, 143, 152, 158, 165, 173, 178, 186, 193, 200, 206, 213, 220
    db 028h, 017h, 0CEh, 051h, 031h, 0B6h, 031h, 0E4h, 061h, 0D9h, 07Eh, 04Ah, 031h, 0D8h, 0EBh, 0BAh, 001h, 0B8h, 0D1h, 06Fh, 0C4h, 0A2h, 0C0h, 0D0h, 01Eh, 041h, 08Fh, 047h, 0DDh, 00Ah, 073h, 0B2h, 087h, 094h, 0C5h, 08Dh, 07Bh, 065h, 018h, 043h, 0EAh, 0E3h, 07Ch, 0EAh, 042h, 002h, 0FDh, 0C0h, 0F8h, 08Fh, 08Dh, 02Ah, 081h, 098h, 041h, 082h, 016h, 0D5h, 01Bh, 0EDh, 090h, 021h, 035h, 027h, 069h, 015h, 05Fh, 05Eh, 013h, 0D2h, 002h, 0F1h, 099h, 019h, 04Bh, 0B6h, 040h, 017h, 0D5h, 0C1h, 0D2h, 000h, 06Dh, 094h, 096h, 04Bh, 03Ch, 0BEh, 089h, 057h, 02Eh, 0D7h, 09Fh, 004h, 0CFh, 0ABh, 03Dh, 027h, 003h, 073h, 08Eh, 0A8h, 022h, 0FEh, 097h, 0D1h, 048h, 07Ah, 0D7h, 068h, 0A3h, 0B4h
    db '', 0E6h, 'a', 'whegbrjlukcmk t', 0
    dw 11379, 10550, 34979, 9206, 42E6h, 371
    times 250 db 0
    db 1, 8, 16, 21, 30, 36, 42, 49, 58, 63, 70, 78, 84, 93, 100, 107, 112, 119, 126, 135, 141, 147, 156, 161, 169, 175, 183, 190, 196, 205, 211, 217, 225, 231, 240, 247, 254, 5, 10, 19, 26, 31, 38, 47, 54, 60, 68, 75, 82, 88, 96, 101, 108, 117, 122, 129, 137, 144, 151, 159, 166, 173, 180, 186, 193, 200, 207, 214, 221, 227, 235, 243, 248, 255, 6, 13, 22, 27, 35, 42, 48, 55, 64, 70, 78, 84, 91, 98, 105, 111, 120, 125, 134, 140, 146, 155, 161, 169, 176, 183, 189, 197, 203, 209, 218, 223, 231, 239, 244, 252, 4, 10, 18, 24, 30, 37, 44, 51, 60, 67, 74, 79, 86, 94, 102, 107, 115, 122, 129, 136, 144, 151, 156, 165, 171, 178, 186, 191, 198, 205, 214, 219, 226, 235, 241, 248, 254, 5, 14, 21, 27, 34, 40, 49, 54, 62, 70, 76, 82, 91, 98, 103, 112, 118, 125, 132, 139, 146, 153, 159, 166, 173, 181, 188, 194, 202, 210, 216, 223, 230, 238, 243, 250, 3
    db 049h, 0CBh, 090h, 086h, 0D2h, 03Fh, 086h, 014h, 07Ch, 050h, 00Dh, 01Ch, 0B5h, 02Bh, 053h, 07Fh, 06Ch, 0D0h, 0A8h, 0FDh, 090h, 042h, 0EFh, 09Fh, 092h, 082h, 078h, 076h, 075h, 0CAh, 035h, 07Fh, 08Ah, 04Eh, 09Dh, 0D4h, 047h, 041h, 0E4h, 061h, 0A2h, 0C9h, 015h, 007h, 0C1h, 043h, 0CBh, 0A7h, 0C4h, 020h, 095h, 096h, 001h, 093h, 0E3h, 0E9h, 069h, 03Eh, 0D9h, 0AEh, 0C0h, 070h, 0C4h, 0EEh, 029h, 087h, 04Ch, 035h, 0F6h, 00Fh, 043h, 0AAh, 0B5h, 018h, 0A0h, 0DEh, 041h, 0ADh, 096h, 0CFh, 000h, 0CBh, 015h, 062h, 0D1h, 07Fh, 001h, 0B3h, 0ABh, 044h, 0DCh, 033h, 0A4h, 067h, 094h, 083h, 021h, 011h, 0A7h, 0DAh, 080h, 083h, 0E7h, 096h, 0ECh, 010h, 0E2h, 03Fh, 01Ah, 000h, 091h, 0D2h, 028h
    db 'fgjoobhgcbfhmr mchrpvp fbtdvkfij', 0E6h, 'B', 'jaep', 0
    db 2, 7, 16, 22, 29, 36, 42, 50, 56, 65, 71, 78, 86, 92, 98, 106, 112, 120, 127, 133, 141, 148, 155, 163, 169, 176, 183, 189, 196, 204, 212, 219, 226, 233, 239, 247, 253, 5, 12, 18, 25, 31, 39, 45, 53, 60, 68, 75, 81, 88, 95, 103, 108, 115, 122, 131, 137, 144, 152, 158, 165, 172, 179, 186, 193, 201, 207, 213, 221, 228, 234, 242, 250, 0, 7, 14, 21, 28, 35, 41, 50, 57, 63, 71, 78, 84, 92, 99, 105, 113, 118, 127, 133, 140, 147, 155, 160, 168, 176, 182, 188, 197, 204, 210, 218, 223, 232, 237, 244, 251, 4, 9, 17, 25, 30, 39, 45, 52, 60, 65, 72, 81, 86, 93, 102, 109, 115, 121, 128, 137, 144, 149, 157, 164, 172, 178, 184, 191, 199, 205, 213, 221, 226, 233, 240, 249, 0, 5, 13, 19, 28, 35, 42, 47, 56, 63, 68, 76, 83, 90, 97, 103, 112, 118, 124, 133, 138, 145, 154, 159, 166, 174, 182, 187, 194, 203, 208, 217, 223, 230, 236, 244, 250, 1, 10, 15, 23, 29, 38, 44, 50, 58, 65, 73, 79, 85, 93, 101, 106, 113, 120, 129, 135, 142, 149, 155, 164, 169, 177, 184, 190, 197, 206, 213, 220, 226, 233, 241, 247, 255, 5, 13, 20, 25, 32, 40
    db 1, 8, 14, 23, 29, 37, 42, 50, 56, 63, 72, 79, 85, 93, 99, 105, 114, 119, 128, 133, 141, 147, 154, 162, 168, 177, 182, 191, 196, 205, 210, 217, 224, 231, 240, 246, 252, 4, 11, 17, 24, 32, 39, 45, 54, 59, 67, 75, 81, 89, 94, 103, 110, 115, 122, 129, 137, 144, 150, 159, 164, 172, 179, 186, 193, 201, 206, 215, 220, 229, 234, 241, 250, 0, 7, 13, 20, 28, 35, 41, 48, 55, 63, 71, 78, 85, 92, 98, 106, 111, 119, 126, 132, 139, 147, 154, 161, 169, 175, 182, 190, 196, 202, 209, 216, 224, 230, 237, 245, 252, 2, 11, 17, 23, 32, 37, 44, 52, 58, 67, 74, 80, 88, 93, 100, 108, 114, 123, 130, 136, 142, 149, 157, 164, 170, 178, 184, 192, 200, 206, 213, 221, 226, 234, 241, 247, 0, 7, 12, 20, 26, 34, 42, 49, 54, 62, 69, 77, 83, 91, 96, 103, 110, 118, 125, 132, 140, 146, 152, 159, 166, 175, 181, 189, 196, 202, 208
    db 0, 9, 15, 21, 28, 37, 44, 50, 57, 65, 70, 77, 85, 92, 100, 105, 114, 121, 127, 133, 142, 147, 155, 161, 169, 175, 184, 190, 196, 205, 210, 217, 226, 231, 240, 246, 252, 5, 12, 19, 26, 33, 40, 46, 52, 60, 68, 74, 81, 88, 95, 103, 108, 116, 122, 130, 138, 144, 150, 157, 164, 173, 180, 185, 194, 199, 206, 214, 220, 227, 234, 243, 250, 0, 6, 14, 21, 29, 36, 42, 50, 55, 62, 69, 76, 84, 91, 98, 104, 111, 119, 127, 134, 140, 148, 155, 160, 169, 174, 182, 189, 195, 204, 210, 218, 224, 232, 237, 244, 253, 4, 9, 16, 24
    db 1, 9, 15, 22, 29, 37, 42, 50, 56, 63, 70, 79, 85, 91, 100, 105, 114, 120, 128, 133, 141, 149, 154, 161, 168, 176, 182, 191, 196, 204, 212, 218, 225, 232, 240, 245, 254, 4, 12, 19, 25, 31, 40, 47, 52, 60, 68, 75, 81, 88, 96, 103, 110, 115, 124, 131, 136, 143, 152, 159, 166, 173, 179, 186, 192, 199, 206, 215, 220, 229, 234, 243, 248, 1, 7, 15, 20, 28, 35, 42, 50, 55, 62, 70, 77, 84, 92, 98, 104, 113, 118, 127, 132, 140, 146, 155, 161, 169, 176, 181, 189, 196, 203, 211, 218, 224, 230, 239, 244, 251, 2, 11, 18, 24, 31, 38, 46, 52, 59, 67, 72, 79, 88, 95, 100, 109, 114, 121, 129, 135, 144, 151, 158, 164, 170, 177, 186, 192, 200, 206, 213, 219, 226, 233, 240, 249, 255, 5, 12, 19, 26, 33, 41, 49, 54, 61, 68, 76, 83, 89, 96, 103, 111, 118, 125, 133, 140, 146, 152, 160, 168, 174, 180, 187, 195, 203, 208, 215, 222, 231, 238, 244, 251, 1, 10, 16, 24, 30, 37, 43, 52, 57, 66, 73, 78, 86, 94, 100, 107, 114, 120, 129, 136, 142, 149, 157, 163, 170, 177, 185, 192, 198, 206, 211, 219, 227, 233, 240, 248, 254, 6, 11, 19, 26, 32, 41, 46, 53, 60, 68, 75, 82, 90, 96, 102, 109
    db 'vkcel', 0E4h, 'a', 'dpvdtd', 0
    dw 48027, 47794, 1745, 49322, 50517, 36891, 42E6h, 49963, 43137, 46609, 57306, 13275, 27099, 34042, 14359, 51606, 345, 19289, 59127, 17410, 19005
    times 35 db 0
    dw 55332, 35534, 11399, 49316, 51732, 44843, 28849, 7779, 46409, 46791, 39610, 280, 42856, 608, 61E6h, 32588, 64249, 42845, 46847, 7822, 39934, 37595
    dw 42222, 61108, 12582, 25862, 9970, 61E4h, 61925, 46203, 39125, 46786, 56552, 26388, 2940
    db 02Fh, 03Fh, 077h, 0E8h, 0DEh, 0FFh, 0D2h, 0E2h, 0D5h, 055h, 0B5h, 0B3h, 0CDh, 0A8h, 09Ah, 08Eh, 006h, 025h, 0C5h, 087h, 0CAh, 0EDh, 08Bh, 0A8h, 079h, 06Bh, 0F5h, 06Bh, 0E8h, 0BEh, 006h, 058h, 093h, 0F4h, 01Fh, 04Bh, 076h, 003h, 0E4h, 061h
    times 269 db 0
    db 'hdfrnfkmejrhkns', 0E6h, 'a', 'deiir wwrbjihsamvm', 0
    times 245 db 0
    db 0, 9, 16, 21, 30, 35, 43, 50, 58, 65, 70, 78, 84, 92, 100, 107, 112, 119, 128, 134, 141, 147, 154, 161, 169, 176, 183, 189, 197, 205, 212, 218, 226, 232, 239, 245, 253, 5, 12, 19, 24, 32, 40, 46, 54, 61, 68, 73, 80, 87, 96, 103, 110, 117, 123, 130, 136, 143, 152, 157, 166, 173, 179, 186, 192, 201, 207, 215, 220, 227, 236, 243, 249, 0, 6, 14, 21, 29, 36, 41, 48, 56, 64, 71, 77, 84, 91, 98, 105, 113, 120, 127, 132, 140, 148, 154, 160, 168, 176, 181, 190, 195, 204, 209, 217, 224, 232, 238, 244, 251, 3, 10, 17, 23, 31, 37, 46, 53, 58, 65, 72, 79, 87, 94, 100, 108, 115, 123, 128, 135, 143, 151, 157, 164, 170, 177, 185, 193, 199, 207, 213, 220, 228, 235, 241
    dw 35992, 1212, 56732, 2932, 27499, 16220, 56018, 51377, 12591, 16027, 2768, 36046, 44700, 51024, 20651, 10563, 6740, 41586, 3756, 53875, 51919, 57877, 62452, 13, 63232, 47758, 55416, 9688, 35740, 62742, 31202, 1763, 60398, 55863, 13985, 42E6h, 52997, 61371
    dw 27829, 14037, 6799, 36815, 42E6h, 26335, 16083, 28099, 28833
    times 196 db 0
    db 'rrjkebbe', 0E6h, 'B', 's', 0
    db 'lk sgjadmfu', 0E6h, 'a', 'cse', 0
    db 00Eh, 006h, 0C3h, 02Bh, 053h, 039h, 07Ah, 063h, 0F9h, 093h, 0A6h, 092h, 056h, 0CAh, 02Ah, 061h, 0BEh, 0A9h, 03Bh, 02Ah, 090h, 0EDh, 0BEh, 09Bh, 07Eh, 0B3h, 03Ah, 0CAh, 0BCh, 0FDh, 0BDh, 05Fh, 020h, 036h, 0AFh, 0E1h, 046h, 04Ch, 052h, 079h, 005h, 090h, 094h, 054h, 0F4h, 0E1h, 05Ah, 002h, 0B6h, 01Ah, 013h, 04Dh, 08Ch, 0F0h, 0FFh, 009h, 0E6h, 061h, 05Ch, 091h, 0DBh
    times 22 db 0
    dw 52241, 25724, 41003, 22379, 5302, 21126, 47836, 41377, 61549, 64658, 43245, 57376, 52064, 17710, 31507, 18426, 23736, 42981, 38702, 22498, 43706, 64749, 42E6h, 56686, 2847, 19456, 63626, 62780, 45992, 14950, 7475
    db 'uvjrt', 0E4h, 'a', 'vdggr jc', 0
    db 0A1h, 03Ah, 047h, 0E9h, 0FDh, 0EDh, 028h, 024h, 03Ah, 041h, 081h, 071h, 078h, 0C2h, 0BAh, 0E1h, 01Ch, 07Ah, 008h, 0C4h, 0CAh, 0FEh, 0C4h, 029h, 0CDh, 01Ah, 0F7h, 04Dh, 090h, 039h, 0C1h, 00Ah, 093h, 0D1h, 00Fh, 0D2h, 0E8h, 0A2h, 097h, 015h, 0ADh, 029h, 096h, 048h, 00Dh, 04Ch, 09Ch, 02Dh, 083h, 026h, 0D0h, 0E3h, 076h, 0CCh, 0C8h, 028h, 00Dh, 06Eh, 054h, 050h, 09Ah, 042h, 009h, 081h, 07Ch, 0F6h, 024h, 0E8h, 03Fh, 0E6h, 061h, 030h, 0B1h, 096h, 033h, 086h, 00Eh, 08Fh, 008h, 05Fh, 080h, 09Eh, 06Ch, 0EEh, 07Fh, 079h, 0A8h, 083h, 002h, 0FFh, 0C9h, 010h, 0D7h, 04Dh, 0AEh, 0AFh, 058h, 065h, 005h, 0D6h, 0D7h, 06Dh, 0FCh, 0B3h, 0FAh, 001h, 04Fh, 09Ah, 02Dh, 004h, 064h, 0A2h, 032h, 0E5h, 0BDh, 01Bh, 0C7h, 0B6h, 0BAh, 0D9h, 05Dh, 025h, 099h, 023h, 023h, 020h, 07Dh, 06Fh, 0C8h, 095h, 089h, 0A2h, 005h, 00Dh, 097h, 0AFh, 0D8h, 054h, 0F1h, 052h, 001h, 0FEh, 03Ah, 035h, 0F9h, 00Ah, 04Fh, 0A8h, 0E9h, 09Ch, 05Ch, 0BBh, 08Dh, 00Ch, 000h, 00Fh, 03Ch, 06Fh, 0FCh, 044h, 05Dh, 0B5h, 0B5h, 0FBh, 098h, 070h, 038h, 021h, 090h, 0BAh, 0A8h, 0F8h, 052h, 0EDh, 06Ch, 0A2h, 080h, 0E5h, 0E2h
    db 'jn jkuftrfdai', 0E6h, 'B', 'hdclnuocejgnegikpbtd', 0
    db 'vpclemcd ', 0E6h, 'B', 'ipice', 0
    db 1, 9, 15, 23, 29, 36, 43, 49, 58, 63, 72, 77, 85, 91, 99, 106, 114, 120, 128, 135, 142, 149, 155, 163, 168, 175, 182, 190, 197, 203, 212, 219, 226, 233, 238, 245, 253, 3, 12, 18, 26, 33, 38, 45, 53, 60, 68, 73, 81, 89, 94, 101, 110, 116, 122, 131, 136, 144, 151, 159, 166, 173, 179, 185, 194, 199, 208, 213, 221, 227, 235, 243, 250, 0, 6, 15, 22, 28, 35, 42, 48, 55, 63, 71, 76, 84, 90, 98, 105, 111, 120, 127, 132, 141, 148, 154, 161, 167, 175, 182, 189, 196, 204, 210, 216, 224, 232, 239, 246, 252, 3, 10, 17, 25, 31, 37, 46, 53, 60, 67, 73, 81
    dw 13938, 52614, 62016, 42E6h, 43025, 35778, 8122, 42341, 2851, 40350, 28598, 23555, 28531, 36823, 3751, 1628, 25461, 18868, 6091, 21990, 22041, 14829
    db 0BFh, 072h, 0FEh, 069h, 081h, 028h, 020h, 074h, 0DDh, 06Fh, 029h, 08Bh, 038h, 0F3h, 045h, 0A2h, 0DAh, 05Dh, 026h, 0E1h, 0B5h, 0DAh, 0A4h, 04Bh, 0C4h, 0D1h, 0BCh, 0FAh, 082h, 020h, 01Bh, 001h, 05Ah, 0B6h, 013h, 093h, 090h, 064h, 021h, 0AAh, 02Dh, 05Dh, 023h, 054h, 0ADh, 03Eh, 0CCh, 03Dh, 0C5h, 020h, 0F1h, 017h, 036h, 0B4h, 01Fh, 0EDh, 0CFh, 0D3h, 032h, 085h, 060h, 03Dh, 004h, 042h, 0B4h, 006h, 038h, 09Bh, 002h, 03Eh, 0D3h, 0DFh, 052h, 014h, 0EBh, 038h, 0BDh, 0E9h, 0E5h, 0CBh, 0B3h, 0CEh, 074h, 07Dh, 085h, 00Ah, 073h, 0C7h, 0D4h, 071h, 068h, 0D5h, 038h, 0BCh, 035h, 060h, 026h, 075h, 02Ch, 07Eh, 067h, 06Ah, 06Ch, 07Ah, 0DEh, 00Ah, 04Ah, 057h, 011h, 096h, 0A7h, 0A5h, 0CAh, 0DAh, 0D5h, 04Ah, 0A3h, 0FAh, 0CDh, 0FFh, 094h, 057h, 04Bh, 009h, 0E8h, 0B5h, 0D6h, 05Dh, 0F2h, 08Ah, 085h, 04Ah, 0CCh, 056h, 028h, 08Eh, 02Ch, 017h, 048h, 042h, 08Fh, 07Bh, 02Ch, 010h, 0F8h, 072h, 0C4h, 0C8h, 027h, 03Ah, 070h, 0BDh, 0C2h, 0E9h, 0B1h, 0E5h, 028h, 07Bh, 06Dh, 0BDh, 0E6h, 061h, 0CEh, 0B0h, 07Dh, 013h, 09Eh
    times 121 db 0
    db 2, 8, 16, 21, 29, 36, 43, 50, 58, 65, 72, 79, 84, 92, 98, 105, 113, 119, 126, 134, 142, 149, 154, 163, 169, 176, 182, 189, 197, 204, 212, 219, 224, 233, 240, 245, 254, 3, 11, 18, 24, 31, 40, 46, 52, 60, 66, 75, 81, 87, 96, 103, 109, 115, 123, 131, 138, 145, 151, 157, 166, 173, 178, 186, 193
    dw 34163, 36498, 22262, 40414, 2420, 37903, 2384, 27580, 19934, 8610, 62987, 38636, 56837, 47920, 65073, 32585, 51607, 18621, 17857, 53121, 64503, 42E6h, 13016, 50207, 29413, 2529, 23313, 36411
    times 222 db 0
    db 074h, 0E5h, 0D4h, 06Dh, 0F1h, 0BCh, 0D6h, 023h, 07Bh, 0BCh, 0C2h, 0F3h, 0A1h, 057h, 08Ah, 08Dh, 096h, 08Dh, 05Dh, 0A2h, 0E5h, 0F9h, 0C5h, 089h, 039h, 07Eh, 056h, 060h, 010h, 08Eh, 0AAh, 0F8h, 0D1h, 0E3h, 0D0h, 049h, 097h, 09Eh, 0E0h, 067h, 057h, 0DEh, 069h, 0A3h, 053h, 01Eh, 016h, 00Fh, 03Ch, 0F8h, 03Ch, 085h, 0A1h, 04Bh, 0A8h, 06Dh, 011h, 080h, 0FDh, 0BCh, 0C5h, 05Eh, 0B2h, 06Ah, 053h, 079h, 09Fh, 0F5h, 0FFh, 0BBh, 06Eh, 0D9h, 08Ch, 097h, 028h, 0B7h, 02Ch, 0EFh, 0CCh, 0D7h, 0CBh, 0CCh, 0EEh, 035h, 011h, 07Fh, 0DCh, 04Bh, 0E7h, 099h, 0E6h, 061h, 055h, 07Ah, 05Ah, 0A1h, 0C8h, 03Ch, 039h, 034h, 007h, 090h, 00Ch, 09Ch, 01Ah, 0EEh, 022h, 04Eh, 0C3h, 015h, 0A6h, 01Eh, 0B7h, 0BBh, 052h, 0E4h, 086h, 00Eh, 00Ch, 085h, 05Dh, 003h, 024h, 052h, 055h, 0F5h, 0CFh, 0BCh, 0E9h, 0F2h, 025h, 096h, 08Dh, 07Fh
    db 'ueajdcnahmuetujo', 0E6h, 'a', 'iutnje', 0
    db 1, 7, 16, 21, 29, 36, 42, 50, 57, 65, 71, 77, 85, 92, 98, 105, 113, 121, 128, 134, 141, 147, 154, 162, 168, 176, 183, 190, 196, 205, 210, 219, 226, 232, 239, 245, 252, 3, 10, 19, 24, 32, 40, 47, 53, 60, 67, 73, 80, 89, 96, 103, 109, 115, 123, 129, 138, 143, 152, 157, 164, 173, 179, 187, 194, 201, 208, 213, 220, 229, 234, 242, 250, 255, 8, 13, 22, 29, 36, 43, 50, 55, 62, 69, 76, 83, 91, 97, 105, 111, 119, 127, 132, 140, 147, 155, 161, 169, 175, 183, 190, 196, 204, 210, 216, 224, 231, 237, 245, 252, 3, 10, 17, 25, 31, 37, 46
    db 2, 8, 14, 22, 30, 36, 43, 50, 57, 65, 71, 79, 85, 93, 99, 105, 112, 119, 126, 135, 142, 148, 154, 161, 168, 177, 184, 189, 197, 203, 210, 218, 225, 232, 239, 245, 254, 4, 11, 18, 25, 32, 40, 47, 53, 60, 68, 75, 82, 89, 94, 102, 108, 116, 124, 131, 138, 143, 152, 159, 166, 172, 180, 185, 193, 199, 208, 214, 220, 228, 235, 243, 250, 1, 8, 14
    dw 12389, 36599, 4583, 13642, 64047, 5534, 48052, 10501, 29979, 44473, 61E4h, 20052, 16996, 45955
    dw 40328, 38567, 62314, 13757, 42E6h, 34557, 13460, 16785
    db 'ekgdmwth', 0E4h, 'a', 'bwjcpgjpttmbohrm', 0
    db '', 0E6h, 'B', 'gmumogaci asr', 0
    db 1, 8, 15, 23, 29, 36, 44, 49, 56, 64, 71, 78, 84, 92, 99, 107, 113, 121, 126, 135, 142, 148, 156, 163, 168, 177, 184, 191, 197, 205, 212, 217, 226, 231, 240, 246, 253, 4, 10, 18, 26, 32, 39, 46, 52, 59, 67, 75, 80, 89, 96, 102, 110, 116, 122, 131, 136, 144, 151, 158, 164, 172, 180, 185, 192, 200, 208, 214, 222, 229, 234, 243, 248, 1, 6, 15, 22, 27, 34, 43, 49, 55, 63, 69, 78, 83, 91, 98, 106, 113, 118, 126, 134, 141, 147, 154, 161, 167, 174, 183, 190, 195, 203, 211, 216, 225, 231, 239, 246, 252, 3, 9, 16, 23, 30, 39, 45, 53, 60, 67, 73, 79, 86, 95, 100, 109, 116, 121, 128, 136, 144, 149, 156, 164, 170, 179, 185, 191, 198, 207, 213, 221, 227, 235, 241, 248, 0, 7, 12, 19, 28, 35, 42, 48, 56, 61, 69, 75, 82, 90, 98, 103, 111, 118, 126, 133, 140, 145, 154, 159, 166, 175, 182, 187, 195, 201, 210, 215, 222, 231, 236, 243, 252, 1, 10, 16, 23, 30, 37, 45, 51, 57, 66, 71, 80, 85, 94, 101, 107, 113, 120, 129, 134, 141, 150, 155, 162, 169, 176, 184, 191, 197, 206, 211, 218, 227, 233, 240, 248, 254, 6
    times 45 db 0
    db 0, 8, 14, 22, 30, 37, 43, 51, 56, 63, 72, 77, 84, 93, 100, 105, 114, 120, 126, 135, 140, 147, 154, 161, 168, 175, 183, 190, 196, 205, 211, 217, 225, 233, 239, 247, 252, 4, 11, 19, 25, 33, 38, 47, 54, 59, 66, 75, 81, 87, 96, 101, 110, 115, 123, 130, 138, 145, 150, 157, 166, 172, 178, 187, 194, 199, 206, 213, 222, 227, 234, 241, 250, 1, 6, 13, 20, 29, 34, 42, 48, 57, 64, 71, 78, 83, 92, 97, 106, 112, 119, 127, 133, 141, 147, 154, 162, 168, 175, 183, 190, 195, 203, 211, 217, 223, 231, 239, 245, 253, 3, 11, 18, 23, 30, 37, 44, 53, 60, 67, 74, 81, 87, 95, 100, 109, 116, 123, 128, 135, 142, 150, 156, 164, 172, 179, 186, 191, 198, 205, 212, 219, 226, 235, 241, 248, 255, 5, 14, 19, 27, 35, 40, 48, 56, 62, 69, 77, 83, 90, 98, 104, 111, 118, 124, 131, 140, 145, 152, 159, 166, 175, 181, 189, 195, 203, 209, 216, 222, 229, 238, 245, 251, 1, 9, 17, 23, 31, 38, 45, 52, 57, 66, 73, 79, 85, 93, 99, 106, 114, 121, 127, 135, 142, 149, 155, 162, 169, 176, 183, 191
    times 71 db 0
    dw 59206, 58461, 0, 10445, 21654, 32118, 37975, 1671, 61E6h, 16574, 3138, 61800, 21577, 47299, 44239, 4100, 16847, 4587, 63258, 12784, 1913
    db 'famkdch', 0E6h, 'B', 'livsapp eniijoppsegpeh', 0
    db 0, 7, 14, 21, 30, 35, 43, 50, 58, 65, 72, 79, 86, 92, 100, 106, 112, 121, 126, 135, 142, 149, 156, 163, 168, 176, 183, 189, 196, 205, 211, 219, 226, 232, 239, 245, 254, 3, 11, 17, 26, 33, 39, 45, 53, 60, 67, 73, 82, 87, 96, 103, 108, 117, 123, 130, 137, 143, 151, 159, 165, 171, 179, 186, 194, 199, 206, 214, 220, 227, 235, 242, 248, 1, 7, 14, 21, 29, 34, 41, 50, 56, 63, 70, 76, 85, 90, 99, 105, 113, 118, 126, 132, 140, 147, 154, 162, 167, 175, 182, 190, 195, 204, 211, 216, 224, 232, 238, 245, 251, 2, 11, 16, 25, 30, 39, 44, 52, 60, 66, 74, 79, 88, 94, 102, 108, 116, 122, 128, 137, 144, 150, 158, 165, 171, 179, 186, 191, 198, 206, 213, 219, 228, 234, 242, 248, 255, 5, 13, 20, 28, 34, 41, 49, 55, 62, 70, 76, 84, 89, 97, 104, 110, 118, 126, 131, 140, 146, 154, 161, 167, 175, 182, 189, 196, 203, 209, 215, 222, 230, 238, 244, 251, 1, 9, 17, 22, 29, 37, 44, 50, 57, 64, 73, 80, 86, 93, 100, 106, 113, 120, 129, 134, 142, 149, 155, 164, 169, 176, 185, 190, 198, 206, 211, 220, 227, 233, 241, 246, 254, 6, 13, 19, 26, 32, 41, 47, 54, 62, 69, 75, 83, 89, 97, 104, 111, 116, 123, 131, 137, 145
    dw 43415, 8093, 5003, 36608, 53793, 37939, 65213, 25547, 13684, 63712, 33668, 6178, 35305, 9237, 10292, 45146, 3518, 1600, 17260, 54675, 60866, 61E6h, 29868, 14189, 40581, 31829, 31930, 48422, 14776, 51834, 46087, 6975, 13656
    times 45 db 0
    dw 55742, 61E4h, 11785, 43289
    times 39 db 0
    dw 10542, 61E4h, 12232, 19545, 16584, 54181, 47814, 44150
    times 131 db 0
    db 'wpvjswpvuihp', 0E4h, 'a', 'rnegaauspcak', 0
    db 08Eh, 0BCh, 064h, 09Ah, 090h, 03Dh, 024h, 00Ah, 0A4h, 048h, 0EEh, 06Fh, 0C4h, 033h, 00Ah, 02Eh, 0D3h, 0B5h, 060h, 0E5h, 059h, 06Dh, 04Ch, 0D4h, 0C2h, 068h, 0A0h, 0AAh, 01Bh, 0D2h, 078h, 0A4h, 09Bh, 0B7h, 01Eh, 04Ch, 070h, 022h, 0A4h, 0F4h, 077h, 000h, 04Ch, 087h, 0A4h, 00Fh, 072h, 0DBh, 0D0h, 09Ch, 01Fh, 0E6h, 08Ah, 07Ch, 07Eh, 0E6h, 045h, 058h, 034h, 0D2h, 0ACh, 025h, 0A8h, 07Fh, 0FFh, 026h, 0EBh, 02Fh, 01Eh, 047h, 09Dh, 0C1h, 0CFh, 0EFh, 03Ch, 0CFh, 0B6h, 014h, 026h, 028h, 0F8h, 072h, 0D3h, 0ACh, 002h, 0D5h, 03Ch, 004h, 0F3h, 0E2h, 0D5h, 084h, 0FEh, 054h, 05Ch, 0E4h, 0B5h, 096h, 0A1h, 011h, 0C1h, 02Fh, 07Ah, 0ADh, 013h, 08Eh, 0A2h, 06Ah, 06Ch, 04Ch, 0F5h, 0DCh, 090h, 063h, 06Fh, 081h, 042h, 037h, 0E6h, 061h, 0A9h, 0C7h, 08Fh, 068h, 0C0h, 0BAh, 0CFh, 09Eh, 01Fh, 051h, 054h, 01Fh, 066h, 06Ch, 07Dh, 067h, 0ACh, 0FAh, 099h, 095h, 082h, 0FBh, 096h, 04Ch, 052h, 0BCh, 0C5h, 04Bh, 00Ch, 0C0h, 01Bh, 0DCh, 05Dh, 0F1h, 0BBh, 052h, 0CDh, 0EAh, 087h, 033h, 0F0h, 0FDh, 0D3h, 05Bh, 0A2h, 0B4h, 045h, 0F7h, 002h, 00Ch, 0E0h, 08Fh
    db 019h, 0A7h, 084h, 03Ah, 076h, 07Ch, 03Ah, 0F9h, 056h, 0C0h, 0C7h, 00Fh, 015h, 091h, 019h, 003h, 0BBh, 06Bh, 0DEh, 060h, 092h, 09Ah, 0EFh, 004h, 070h, 0D7h, 01Eh, 092h, 0E6h, 061h, 011h, 01Ah, 020h, 0ACh, 0B2h, 092h, 021h, 0CEh, 016h, 03Dh, 033h, 07Eh, 062h, 06Dh, 00Ch, 00Ah, 04Dh, 0FFh, 068h, 0A7h, 0DAh, 020h, 0F5h, 0CBh, 051h, 0AFh, 02Eh, 096h, 0C5h, 001h, 021h, 0A7h, 0FDh, 021h, 00Dh, 0EEh, 08Eh, 040h, 0EDh, 00Dh, 0EBh, 0D8h, 0B9h, 0A2h, 0A2h, 01Eh, 090h, 076h, 03Ch, 064h, 01Fh, 06Eh, 008h, 0A1h, 0F7h, 0ECh, 0B6h, 094h, 060h, 09Dh, 033h, 06Eh, 033h, 05Bh, 0A0h, 020h, 0CCh, 0CEh, 0BAh, 041h, 094h, 0C8h, 018h, 06Dh, 01Eh, 09Bh, 090h, 04Bh, 0C7h, 097h, 086h, 010h, 0C9h, 0C5h, 0E6h, 034h, 01Ah, 023h, 0C8h, 053h, 01Bh, 00Ah, 0ADh, 0C9h, 08Bh, 0F0h, 05Ch, 071h, 03Ah, 013h, 0EAh, 05Dh, 0EBh
    db 0, 8, 16, 23, 28, 35, 42, 49, 58, 65, 70, 79, 84, 92, 98, 107, 112, 121, 126, 133, 142, 147, 154, 162, 169, 175, 183, 190, 197, 205, 212, 219, 225, 233, 240, 245, 254, 4, 11, 17, 25, 31, 40, 46, 53, 59, 68, 73, 82, 89, 94, 102, 110, 116, 124, 131, 138, 144, 150, 158, 165, 173, 178, 185, 192, 201, 207, 213, 220, 228, 234, 241, 249, 255, 7, 13, 21, 27, 35, 42, 48, 55, 63, 70, 78, 85, 92, 97, 106, 111, 118, 126, 132, 141, 146, 154, 160, 168, 174, 183, 189, 195, 203, 210, 217, 225, 230, 238, 244, 251, 3, 9, 17, 24, 31, 38, 45, 51, 58, 66, 74, 81, 87, 95, 102, 109, 116, 121, 128, 136, 143, 149, 157, 165, 171, 179, 185, 191, 200, 207, 214, 220, 226, 233, 240, 249, 255, 5, 13, 19, 28, 33, 42, 48, 54, 61, 70, 75, 84, 91, 98, 103, 112, 119, 126, 131, 138, 145, 153, 159, 166, 175, 181, 187, 196, 202, 210, 215, 222, 229, 236, 245, 250, 2, 9, 16, 23, 31, 36, 43, 50, 57, 65
    dw 43626, 33534, 45372, 52018, 61E4h, 33550, 61682, 45722, 62742, 33293, 27379, 35334, 4419, 9477, 10254, 29038
    times 104 db 0
    db ' vv ccfbrtslnlkhwerk hvtvp', 0E6h, 'a', 'wrdu', 0
    db 012h, 050h, 05Fh, 064h, 059h, 0D1h, 09Dh, 01Ah, 0B9h, 0D3h, 065h, 0CDh, 0FBh, 019h, 00Fh, 053h, 031h, 06Bh, 0E6h, 042h, 0FBh, 096h, 079h, 0F6h, 0A8h, 097h, 0E7h, 0A2h, 05Fh, 0C3h, 02Ch, 0BBh, 010h, 039h, 094h
    db 2, 7, 14, 23, 28, 35, 43, 51, 56, 65, 71, 79, 86, 91, 98, 105, 112, 121, 126, 133, 140, 147, 156, 163, 168, 177, 183, 191, 196, 205, 212, 219, 225, 232, 238, 246, 252, 5, 10, 17, 24, 31, 39, 46, 52, 61, 66, 74, 80, 88, 96, 103, 109, 115, 123, 130, 138, 143, 152, 158, 165, 171, 180, 187, 192, 201, 207, 213, 222, 229, 236, 243, 249, 255, 6, 14, 22, 28, 36, 43, 50, 57, 63, 70, 76, 85, 90, 99, 105, 113, 118, 126, 134, 141, 146, 153, 160, 168, 175, 183, 190, 197, 203, 211, 218, 225, 230, 239, 246, 253, 4, 10, 18, 23, 32, 38, 46, 52, 59, 66, 72, 81, 86, 93, 102, 109, 116, 121, 130, 137, 143, 150, 158, 164, 171, 178, 184, 191, 200, 207, 213, 219, 227, 234, 241, 249, 254, 7, 12, 21, 28, 35, 40, 48, 56, 63, 68, 76, 82, 91, 97, 103, 111, 119, 124, 131, 139, 146, 154, 161, 166, 173, 182, 188, 195, 202, 208, 216, 224, 230, 238, 243, 251, 2, 10, 15, 22, 29
    db 0F3h, 028h, 0DBh, 022h, 02Eh, 043h, 008h, 0FDh, 0C7h, 00Ah, 0E6h, 061h, 049h, 00Ah, 06Fh, 05Eh, 04Bh, 05Ah, 079h, 0C8h, 0EEh, 031h, 063h, 0FBh
    times 21 db 0
    db 0EFh, 044h, 032h, 085h, 002h, 02Dh, 005h, 0E3h, 050h, 035h, 0E9h, 096h, 0CEh, 074h, 0F6h, 0B5h, 02Dh, 0E7h, 09Ah, 09Eh, 0F1h, 076h, 0D1h, 0AAh, 04Eh, 0F4h, 036h, 0DDh, 09Dh, 003h, 0E6h, 061h, 010h, 04Bh, 0F1h, 08Bh, 057h, 074h, 03Fh, 06Ch, 019h, 09Bh, 015h, 0E6h, 0F9h, 04Dh, 0A2h, 075h, 00Bh, 00Ch, 08Ch, 035h, 0C2h, 043h, 050h, 024h, 031h, 052h, 005h
    db 0F7h, 0C2h, 00Eh, 0FEh, 0C6h, 0AEh, 0A6h, 09Ch, 0E3h, 093h, 069h, 0E1h, 07Ch, 0B6h, 08Dh, 0A4h, 0B6h, 02Bh, 04Dh, 05Fh, 073h, 0ECh, 03Ch, 0B8h, 0BBh, 000h, 082h, 018h, 041h, 009h, 055h, 0FDh, 095h, 077h, 0DDh, 02Bh, 06Eh, 0BCh, 054h, 059h, 073h, 089h, 0D7h, 01Dh, 0B8h, 0BCh, 043h, 0D7h, 029h, 082h, 0A7h, 0ACh, 071h, 058h, 0CDh, 01Ah, 025h, 027h, 083h, 0F7h, 0DBh, 048h, 0CBh, 050h, 05Bh, 04Bh, 0E1h, 018h, 005h, 006h, 072h, 0C0h, 0E9h, 0F6h, 05Eh, 006h, 02Ah, 08Bh, 08Bh, 063h, 06Dh, 01Fh, 022h, 09Ch, 074h, 091h, 00Bh, 064h, 046h, 08Bh, 097h, 0DEh, 0FAh, 095h, 04Bh, 083h, 0CCh, 0A7h, 0D7h, 061h, 07Ah, 016h, 084h, 029h, 024h, 01Dh, 0D6h, 0CEh, 0CBh, 0DBh, 01Fh, 0E4h, 0CAh, 0AEh, 059h, 023h, 06Eh, 03Ah, 04Fh, 096h, 030h, 0D8h, 0F7h, 058h, 0DDh, 07Ah, 05Bh, 008h, 097h, 0E2h, 0BBh, 096h, 0CCh, 017h, 0E6h, 042h, 0D4h, 0EEh, 08Bh, 024h, 097h, 04Bh, 04Fh, 04Ch, 095h, 0D3h, 0EBh, 093h, 071h, 069h, 0F0h, 0E6h, 058h, 003h, 0DBh, 0FAh, 07Ah, 0ABh, 09Ch, 07Fh, 0E3h, 086h, 08Bh, 041h, 053h, 0D4h, 021h, 0E9h, 0A0h, 0F8h, 0C4h, 033h, 044h, 0E2h, 074h, 0DBh, 06Dh, 0C1h, 0EFh, 071h, 07Dh, 0D3h, 093h, 032h, 015h
    db 'lvmnjmeeo', 0E6h, 'a', 'mntomispccghnk', 0
    dw 28463, 46352, 40134, 46303, 57420, 53941, 52597, 19503, 39282, 3749, 23118, 61E4h, 18450, 24676, 42252, 17523, 2401, 58132, 30179, 23403, 55528, 47332
    db 1, 9, 16, 23, 30, 36, 44, 50, 57, 63, 71, 79, 85, 91, 99, 106, 113, 121, 127, 133, 142, 149, 156, 161, 168, 176, 184, 189, 196, 203, 210, 219, 225, 233, 239, 246, 253, 3, 11, 18, 25, 31, 38, 45, 54, 61, 67, 75, 80, 89, 94, 102, 108, 116, 124, 130, 136, 144, 150, 159, 164, 172, 179, 187, 193, 201, 206, 214, 220, 228, 236, 243, 248, 0, 6, 13, 21, 27, 36, 43, 49, 57, 63, 70, 77, 84, 90, 98, 104, 111, 119, 127, 134, 141, 148, 155, 160, 169, 174, 181, 189, 196, 202, 211, 218, 224, 231, 237, 246, 252, 2, 10, 16, 25, 32, 38, 46, 52, 60, 66, 73, 81, 86, 94, 100, 107, 115, 121, 130, 136, 144, 151, 158, 163, 170, 179, 185, 191, 198, 207, 212, 220, 227, 234, 242, 248, 254, 5, 14, 19, 26, 34, 40, 48, 54, 62, 69, 77, 83, 89, 96, 105, 112, 118, 124, 133, 139, 146, 154, 160, 168, 173, 182, 189, 196, 201, 209, 216, 224, 230, 236, 244, 251, 1, 9, 17, 22, 30, 37, 44, 52, 59, 64, 72, 79, 85, 93, 99
    db 'issu', 0E6h, 'a', 'moag ', 0
    db 'tl r b', 0E6h, 'B', 'ewubl kvfljgc r fhaddvtemugmut', 0
    db '', 0E4h, 'a', 'djegbwtpojsdfnjsgkbihvjffhlliwgcfdk', 0
    db 2, 9, 15, 23, 30, 35, 44, 51, 56, 63, 71, 77, 84, 92, 98, 107, 113, 119, 127, 133, 140, 147, 155, 163, 169, 177, 182, 190, 196, 203, 210, 217, 226, 233, 239, 246, 252, 5, 10, 19, 24, 32, 39, 45, 53, 60, 68, 74, 80, 88, 96, 103, 109, 117, 123, 130, 137, 144, 152, 157, 165, 173, 180, 187, 194, 200, 208, 215, 222, 228, 234, 241, 250, 1, 7, 15, 20, 29, 34, 41, 49, 56, 63, 71, 77, 85, 91, 99, 106, 112, 120, 127, 132, 140, 147, 155, 162, 169, 174, 182, 188, 195, 202, 211, 216, 224, 232, 239, 246, 253, 3, 11, 17, 25, 32, 38, 45, 53, 60, 67, 74, 80, 86, 94, 100, 109, 116, 123, 130, 135, 142, 150, 158, 163, 170, 178, 184, 192, 198, 207, 212, 221, 226, 235, 240, 249, 254, 7, 13, 21, 26, 35, 42, 47, 56, 61, 69, 76, 84, 91, 98, 104, 112, 117, 126, 131, 140, 146, 152, 161, 166, 175, 181, 187, 194, 201, 208, 217, 224, 231, 238, 244, 252, 3, 9, 16, 24, 29, 37, 44, 52, 58, 66, 73, 79, 87, 94, 101, 108, 115, 122, 129, 136, 143, 148, 157, 163, 171, 176, 185, 191, 199, 204, 212, 220, 226, 232, 241, 248, 255, 6, 12, 20, 25, 34, 39, 47, 54, 60
    db 'dwdijjf', 0E6h, 'B', 'wabeiga ng', 0
    dw 12555, 53315, 9582, 45858, 61E4h, 55348, 7520, 35235, 23953, 45975, 23109, 59787, 30619, 41211, 46221, 6161, 17705, 9231, 26537, 39260, 43400, 30187, 52831, 1976
    db 0, 8, 15, 23, 29, 35, 44, 50, 58, 65, 72, 77, 86, 91, 100, 105, 112, 119, 128, 134, 142, 149, 154, 163, 170, 175, 183, 191, 198, 205, 211, 217, 225, 233, 239, 246, 254, 5, 11, 17, 25, 33, 38, 45, 52, 59, 68, 75, 82, 89, 95, 103, 108, 115, 123, 129, 136, 144, 150, 158, 164, 173, 179, 185, 192, 200, 207, 215, 222, 229, 234, 243, 248, 255, 6, 13, 20, 27, 34, 41, 50, 55, 64, 69, 77, 83, 92, 98, 105, 113, 119, 126, 132, 141, 146, 153, 160, 169, 174, 182, 188, 195, 202, 210, 217, 223, 232, 239, 245, 251, 3, 10, 17, 24, 32, 38, 45, 53, 58, 67, 73, 81, 88, 95, 102, 109, 114, 121, 128, 136, 144, 149, 157, 163, 172, 179, 184, 193, 198, 206, 212, 221, 226, 233, 240, 249, 0, 5, 14, 19, 26, 35, 42, 49, 56, 61, 68, 77, 83, 89, 96, 105, 112, 118, 125, 133, 138, 146, 152, 161, 166, 173, 181, 187, 195, 203, 210, 216, 224, 231, 236, 244, 251, 3, 9, 15, 23, 31, 37, 44, 50, 59, 64, 71, 80, 86, 92, 99, 108, 115, 122, 127, 135, 143, 148, 156, 163, 169, 178, 185, 190, 199, 206, 212, 220, 225, 233, 240, 247, 253, 5, 11, 18, 26, 34, 40, 47, 53, 61, 68, 75, 82, 90, 96, 104, 109, 118, 125, 130, 138, 146, 151, 159, 165
    dw 22463, 62666, 44985, 55731, 29939, 58652, 13141, 14554, 48487, 47536, 8869, 15989, 55143, 22870, 3535, 51381, 26885, 46000, 13972, 61E6h, 63469, 4422, 2836, 55277, 33518, 13092, 28445, 8672, 15378, 42506, 773, 5150, 5085, 53934, 36421
    db 1, 8, 15, 23, 28, 36, 44, 50, 56, 64, 71, 78, 85, 93, 100, 107, 114, 121, 127, 133, 140, 147, 154, 161, 170, 176, 182, 191, 197, 204, 211, 218, 226, 232, 239, 247, 253, 5, 12, 18, 24, 31, 38, 45, 52, 60, 68, 75, 81, 88, 94, 103, 110, 116, 123, 129, 138, 143, 150, 159, 166, 173, 178, 186, 192, 201, 206, 214, 221, 228, 234, 242, 249, 255, 6, 13, 20, 28, 36, 42, 50, 56, 62, 70, 76, 83, 91, 99, 106, 112, 120, 126, 133, 141, 146, 153, 160, 168, 174, 182, 190, 196, 203, 211, 216, 223, 231, 238, 244, 251, 4, 11, 16, 24, 31, 39, 44, 53, 59, 67, 72, 81, 86, 94, 100, 109, 116, 121, 130, 135, 142, 151, 156, 165, 171, 177, 186, 191, 200, 207, 213, 219, 227, 234, 241, 248, 0, 7, 13, 19, 26, 34, 42, 48, 54, 63, 68, 76, 83, 90, 96, 103, 111, 117, 124, 131, 138, 145, 152, 159, 167
    times 55 db 0
    times 100 db 0
    dw 26736, 22358, 51558, 58905, 36107, 60931, 42E6h, 53248, 6076, 29878, 20318, 60621, 21238, 22024, 13750, 54268, 43295, 64397, 12093
    db 007h, 0D2h, 09Ch, 0A3h, 0B9h, 04Fh, 003h, 053h, 06Bh, 0A3h, 0B4h, 0FFh, 050h, 04Eh, 0E1h, 01Ah, 03Fh, 0CAh, 02Dh, 06Dh, 0E3h, 043h, 014h, 0B9h, 05Eh, 013h, 02Fh, 0ADh, 01Fh, 078h, 0BFh, 091h, 096h, 0F3h, 056h, 0E3h, 03Ch, 0E6h, 004h, 0BFh, 074h, 038h, 0C0h, 047h, 078h, 0DCh, 0A8h, 0AAh, 05Fh, 07Ch, 0C8h, 00Ch, 03Fh, 059h, 01Ch, 035h, 057h, 0B9h, 0EDh, 07Eh, 0D2h, 045h, 016h, 0B3h, 008h, 017h, 09Eh, 0CAh, 06Dh, 0C2h, 0DBh, 05Bh, 0A9h, 07Dh, 06Ah, 010h, 038h, 054h, 01Ah, 018h, 0FAh, 095h, 090h, 056h, 087h, 082h, 0E4h, 046h, 098h, 009h, 08Ch, 0ECh, 0AFh, 0B4h, 041h, 09Dh, 038h, 023h, 0F0h, 02Eh, 0E0h, 000h, 07Eh, 085h, 018h, 084h, 0C2h, 0E9h, 06Bh, 073h, 0DDh, 0B8h, 057h, 03Ch, 0B8h, 0F8h, 085h, 053h, 07Eh, 0CDh, 0EAh, 0ECh, 051h, 0E6h, 042h, 0DFh, 0B4h, 0BCh, 051h, 0F7h, 089h, 094h, 072h, 042h, 087h, 082h, 0E8h, 0D1h, 0A1h, 0E4h, 0ACh, 0FFh, 0A9h, 0A5h, 022h, 0CEh, 05Dh, 0F5h, 0A2h, 0A6h, 08Bh, 015h, 088h, 025h, 032h, 0FFh, 078h, 070h, 03Ch
    db 0, 8, 15, 21, 28, 37, 44, 50, 58, 65, 70, 78, 85, 93, 98, 106, 114, 119, 127, 135, 142, 149, 155, 162, 170, 177, 182, 191, 198, 203, 210, 218, 224, 231, 239, 246, 252, 3, 10, 17, 24, 32, 38, 45, 53, 59, 67, 73, 82, 87, 95, 101, 109, 117, 124, 130, 138, 144, 150, 157, 164, 172, 178, 187, 192, 199, 206, 214, 220, 229, 236, 243, 248, 0, 6, 14, 20, 29, 35, 43, 49, 56, 62, 69, 77, 84, 91, 97, 104, 112, 118, 126, 133, 141, 148, 153, 161, 167, 175, 182, 190, 196, 202, 209, 217, 224, 230, 239, 244, 251, 3, 11, 18, 25, 32, 37, 44, 52, 59, 65, 73, 79, 86, 93, 101, 109, 115, 121, 128, 137, 143, 149, 157, 163, 170, 178, 185, 191, 200, 205, 213, 219, 227, 233, 242, 247, 0, 6, 14, 20, 26, 35, 42, 49, 56, 63, 69, 75, 83, 90, 97, 104, 110, 117, 125, 132, 138, 147, 152, 160, 168, 174, 182, 188, 194, 202, 210, 217, 223, 229, 236, 245, 252, 1, 9, 16, 24, 29, 36, 43, 52, 58, 65, 72, 78, 87, 92, 101, 108, 114
    dw 61996, 53074, 45648, 61E4h, 56030, 47201, 15615, 49060, 17456, 53736, 16438, 52233, 33350, 43132, 42924, 25299, 23434, 43434
    db 0, 9, 16, 22, 29, 35, 42, 49, 58, 63, 70, 79, 85, 93, 99, 107, 113, 119, 126, 135, 141, 147, 155, 161, 168, 176, 183, 190, 198, 203, 212, 219, 224, 233, 239, 247, 252, 3, 12, 19, 26, 31, 39, 46, 52, 61, 68, 73, 80, 89, 96, 101, 108, 115, 122, 129, 138, 145, 150, 157, 165, 172, 179, 185, 192, 200, 206, 213, 221, 228, 236, 241, 249, 1, 6, 15, 22, 27, 36, 42, 49, 57, 64, 69, 76, 85, 91, 97, 104, 113, 119, 126, 133, 141, 148, 155, 161, 169, 175, 181, 188, 195, 203, 211, 216, 223, 230, 238, 244, 252, 2, 9, 17, 25, 31, 37, 45, 52, 59, 65, 74, 80, 87
    times 299 db 0
    times 31 db 0
    dw 56968, 47237, 8251, 64901, 19156, 48938, 40223, 14468, 32192, 5362, 56896, 16297, 39758, 65041, 12541, 17194, 12901, 11986, 17993, 55724, 7961, 28197, 36413, 61880, 5173, 61E6h, 28216, 48950, 42905, 16220, 43784
    dw 54474, 32733, 12859, 9996, 11338, 46664, 54987, 50609, 56659, 50843, 53793, 42E6h, 1999, 17116, 10686, 4407, 20477, 54134, 46323, 12507, 21403, 1869, 20935
    times 143 db 0
    db 2, 9, 16, 23, 29, 37, 43, 51, 58, 65, 72, 79, 86, 93, 100, 106, 114, 119, 127, 135, 140, 148, 155, 161, 170, 177, 183, 189, 198, 205, 211, 219, 225, 232, 240, 247, 253, 5, 11, 17, 26, 32, 40, 46, 53, 59, 67, 74, 81, 87, 95, 101, 110, 115, 123, 130, 137, 145, 151, 157, 164, 171, 180, 185, 193, 201, 206, 213, 221, 229, 236, 243, 250, 1, 8, 13, 22, 27, 34, 41, 49, 57, 62, 71, 76, 85, 90, 97, 104, 111, 119, 125, 132, 140, 147, 155, 161, 169, 175, 181, 189, 196, 203, 209, 217, 223, 231, 239, 245, 252, 4, 11, 18, 25, 31, 37, 46, 52, 59, 67, 73, 81, 87, 93, 100, 108, 115, 121, 130, 137, 144, 150, 156, 164, 170, 179, 186, 191, 199, 207, 213, 221, 226, 233, 241, 247, 255, 6, 12, 21, 28, 33, 40, 48, 55, 63, 70, 75, 84, 89, 96, 103, 112, 119, 125, 133, 140, 147, 152, 159, 166, 174, 180, 188, 196, 201, 208, 217, 224, 230, 237, 243, 250, 3, 10, 16, 23, 30, 38, 44, 51, 58, 65, 73, 78, 86, 94, 99, 107, 113, 120, 129, 134, 142, 150, 156, 163, 169, 177, 183, 190, 197, 204, 212, 219, 226, 234, 241, 246, 255, 5, 13, 19, 26
    db 2, 8, 15, 21, 30, 35, 43, 51, 56, 64, 70, 78, 85, 92, 99, 107, 114, 119, 127, 135, 140, 147, 156, 162, 170, 177, 183, 189, 198, 205, 210, 217, 225, 233, 240, 245, 252, 3, 11, 19, 25, 32, 40, 45, 52, 59, 68, 74, 82, 88, 94, 101, 108
    db 0, 7, 14, 22, 28, 36, 44, 50, 58, 64, 72, 79, 86, 92, 98, 106, 112, 120, 127, 133, 140, 148, 154, 162, 170, 175, 184, 191, 198, 203, 212, 219, 226, 233, 239, 246, 252, 3, 11, 17, 24, 33, 38, 46, 52, 61, 66, 74, 81, 88, 95, 101, 110, 115, 124, 130, 136, 143, 152, 158, 165, 172, 178, 186, 193, 200, 208, 214, 220, 229, 235, 242, 249, 1, 8, 13, 21, 27, 34, 42, 49, 56, 62, 70, 76, 83, 92, 97, 104, 111, 119, 127, 133, 139, 148, 155, 162, 169, 175, 181, 190, 195, 202, 210, 217, 223, 230, 239, 245, 253, 3, 11, 18, 24, 31, 37, 46, 53, 60, 67, 73, 81, 87, 95, 100, 107, 116, 122, 128, 137, 142, 150, 156, 164, 171, 177, 184, 192, 198, 207, 214, 219, 227, 233, 242, 247, 0, 5, 12, 21, 26, 33, 41, 49, 55, 63, 70
    db 026h, 0DDh, 08Bh, 0A5h, 042h, 007h, 042h, 038h, 04Ch, 007h, 019h, 02Ch, 03Eh, 06Ah, 07Eh, 0EEh, 027h, 0AEh, 096h, 051h, 094h, 042h, 006h, 0FCh, 040h, 06Bh, 043h, 027h, 05Ah, 006h, 0E4h, 07Bh, 080h, 073h, 0E6h, 0D3h, 0D4h, 086h, 022h, 04Ch, 020h, 00Eh, 02Ah, 0AEh, 0FFh, 036h, 042h, 038h, 0F1h, 0D4h, 0DAh, 03Ch, 0ADh, 099h, 08Dh, 0D6h, 043h, 056h, 0BCh, 0E2h, 0D3h, 076h, 08Ch, 080h, 087h, 0BBh, 070h, 09Ch, 0ADh, 017h, 08Bh, 0EEh, 0DBh, 0DBh, 0D7h, 0FDh, 055h, 06Dh, 05Fh, 0ABh, 0E6h, 042h, 0FBh, 094h, 02Dh, 005h, 0CCh, 0A7h, 0A2h, 08Fh, 00Dh, 0B8h, 0EBh, 074h, 038h, 0A3h, 0DBh, 022h, 033h, 0E4h, 0B3h, 06Ah, 0B8h, 0CBh, 046h, 00Ah, 0DCh, 09Ch, 0DBh, 0AAh, 04Fh, 024h, 06Ch, 069h, 00Eh, 0E2h, 0D3h, 013h, 0A6h, 08Bh, 01Ch, 0BBh, 0ABh, 00Ch, 091h, 0A7h, 07Ah, 03Dh, 00Ah, 072h, 07Fh, 038h, 0FBh, 040h, 010h, 0CBh, 090h, 0EBh, 04Dh, 094h, 041h, 03Eh, 098h, 09Fh, 0F2h, 04Ch, 0ADh, 0E4h, 0A0h, 00Eh, 0AEh, 088h, 007h, 083h, 063h, 0A0h, 092h, 0B6h, 0FDh, 04Dh, 0B5h, 04Fh, 011h, 0DCh, 0E6h, 0FDh, 003h, 000h, 07Ch, 0ADh, 09Ch, 07Fh, 033h, 065h, 06Eh, 09Fh, 058h, 06Bh, 01Eh, 009h, 025h
    times 60 db 0
    db 'pkckd', 0E6h, 'a', 'kkjckfuukibwnisds ugjsipsgrs', 0
    db 070h, 00Bh, 06Ah, 0E6h, 0E4h, 061h, 030h, 009h, 076h, 040h, 0B2h, 00Eh, 012h, 023h, 046h, 025h, 07Dh, 09Ah, 0A7h, 011h, 06Ch, 0A6h, 0ECh, 005h
    db 'efesf', 0E4h, 'a', 'kpuepngjajeem', 0
    db 0FCh, 09Ah, 07Dh, 0D3h, 003h, 0DEh, 060h, 028h, 0BCh, 0C8h, 028h, 004h, 028h, 050h, 083h, 026h, 065h, 09Eh, 06Fh, 0BCh, 025h, 082h, 0E6h, 061h, 069h, 00Fh, 084h, 006h, 0C2h, 085h, 0ADh, 0ABh, 051h, 0C3h, 079h, 0C7h, 016h, 08Bh, 0ADh, 074h, 078h, 0B4h, 08Ch, 08Dh, 081h, 0DFh, 0ABh, 099h, 02Eh, 015h, 0FCh, 06Ah, 0A8h, 065h, 060h, 035h, 0D4h, 087h, 0FCh, 0A4h, 023h, 0BAh, 032h, 044h, 02Bh, 0BCh, 074h, 05Eh, 0EEh, 071h, 089h, 067h, 02Ah, 060h, 024h, 052h, 085h, 001h, 0AFh, 018h, 0BBh, 0B6h, 05Dh, 08Ah, 02Ah, 070h, 055h, 0F4h, 029h, 074h, 0FBh, 090h, 0E7h, 07Bh, 0B9h, 0B7h, 021h, 0A1h, 04Ch, 0A3h, 060h, 0EBh, 09Ah, 0B7h, 098h, 08Dh, 086h, 00Ah, 04Dh, 073h, 034h, 095h, 0D2h, 017h, 0A4h, 011h, 033h, 010h, 0F1h, 0A4h, 091h, 0D8h, 03Dh
    db 'ne vsgackdsef wvev ijgmmspkowbhnu', 0E6h, 'B', 'fjbuno', 0
    dw 18337, 9842, 51896, 17210, 9432, 33840, 55418, 42492, 19994, 20343, 54828, 17217, 64562, 61E4h, 64959, 43781, 12053, 61676, 56628, 50807, 62209, 56911, 55996, 36506, 25021, 29001, 4980, 18527, 55357, 50272, 60773, 64961, 4462, 43604, 39875
    db 2, 9, 16, 22, 29, 35, 44, 51, 57, 65, 72, 79, 84, 92, 98, 105, 113, 119, 127, 133, 140, 149, 154, 162, 169, 175, 182, 189, 196, 204, 210, 217, 225, 233, 238, 246, 252, 4, 11, 19, 25, 32, 40, 46, 52, 61, 67, 73, 81, 87, 94, 102, 108, 115, 122, 130, 136, 143, 152, 157, 164, 172, 180, 187, 194, 201, 208, 214, 221, 229, 235, 241, 249, 1, 7, 14, 22, 29, 36, 41, 50, 56, 62, 71, 78, 85, 91, 99, 105, 111, 118, 125, 133, 139, 146, 153, 160, 167, 176
    db 1, 9, 16, 22, 29, 37, 42, 50, 57, 64, 70, 77, 84, 92, 100, 106, 113, 121, 127, 135, 140, 148, 155, 163, 170, 177, 184, 189, 196, 204, 212, 217, 225, 231, 238, 247, 254, 4, 12, 19, 26, 33, 38, 46, 53, 60, 67, 73, 82, 89, 94, 101, 108, 116, 123, 130, 136, 144, 151, 158, 164, 172, 179, 185, 192, 201, 206, 213, 222, 229, 235, 242, 248, 0, 6, 15, 21, 27, 35, 43, 49, 56, 64, 70, 76, 85, 91, 98, 105, 112, 120, 125, 134, 141, 148, 154, 160, 168, 175, 181, 190, 197, 203, 210, 217, 224, 232, 238, 246, 253, 4, 10, 16, 25, 30, 38, 46, 52, 58, 66, 72, 81, 88, 94, 102, 108, 115, 123, 129, 137, 142, 151, 158, 165, 170, 179, 184, 191, 200, 207, 214, 220, 228, 233, 242, 248, 254, 5, 13, 21, 26, 33, 40, 47, 56, 61, 68, 75, 84, 90, 97, 105, 110, 117, 124, 132, 139, 145, 154, 161, 168, 174, 181, 189, 194, 201, 209, 217, 224, 230, 237, 245, 252, 2, 8, 17, 23, 30, 37, 45, 50, 58, 64, 71, 79, 85, 94, 99, 106, 115, 121, 128, 135, 141, 149, 155, 164, 171, 176, 185, 191, 198, 204, 213, 219, 225, 232, 239
    dw 10786, 22415, 21225, 52534, 4387, 61E4h, 47374, 19974, 61727, 1275, 58495, 7738, 22584, 41815, 44525, 4176, 50697
    db 065h, 09Ah, 017h, 0F1h, 0E9h, 06Fh, 03Fh, 0ACh, 070h, 06Fh, 006h, 09Dh, 08Eh, 0E3h, 0ECh, 031h, 05Ah, 01Fh, 036h, 0E4h, 062h, 0E2h, 00Fh, 077h, 0BFh, 049h, 091h, 053h, 068h, 03Dh, 09Eh, 0EBh, 01Bh, 02Bh, 08Bh, 008h, 0F1h, 0B6h, 05Bh, 050h, 02Fh, 03Bh, 0E4h, 09Ch, 0F2h, 021h, 016h, 0CCh, 0C1h, 0C2h, 00Bh, 08Ah, 069h, 044h, 068h, 0E5h, 070h, 0BAh, 0BCh, 087h, 02Ch, 075h, 080h, 0A0h, 0B0h, 0B0h, 01Ah, 080h, 01Eh, 026h, 079h, 01Eh, 0BCh, 08Ch, 04Dh, 076h, 093h, 088h, 0C3h, 0D2h, 0A1h, 099h, 096h, 0F6h, 025h, 009h, 0D1h, 0E6h, 033h, 02Ch, 0E5h, 020h, 069h, 097h, 096h, 0A8h, 057h, 04Eh, 0F5h, 06Ch, 08Bh, 032h, 008h, 043h, 088h, 0AAh, 015h, 090h, 0BBh, 037h, 087h, 0D3h, 01Ch, 06Eh, 024h, 000h, 01Eh, 0B6h, 0F5h, 00Eh, 062h, 00Dh, 022h, 026h, 09Bh, 0BDh, 033h, 06Ch, 0D8h, 038h, 061h, 092h, 068h, 033h, 0C2h, 07Dh, 056h, 09Fh, 0C2h, 05Eh, 087h, 08Dh, 026h, 0D9h, 0C0h, 0EDh, 067h, 08Ah, 077h, 09Ah, 0BEh, 035h, 0C2h, 0F2h, 094h, 031h, 0F3h, 0E4h, 061h, 012h, 074h, 035h, 03Eh, 02Bh, 0DAh, 0D7h, 0EBh, 0DEh
    db 0, 8, 14, 23, 30, 37, 44, 50, 58, 63, 72, 78, 84, 92, 98, 105, 114, 121, 126, 134, 141, 148, 154, 161, 170, 176, 182, 190, 197, 205, 211, 217, 224, 233, 239, 245, 254, 3, 10, 18, 26, 31, 38, 45, 52, 61, 66, 75, 80, 87, 96, 102, 108, 115, 123, 129, 138, 143, 151, 158, 165, 172, 180, 187, 193, 200, 206, 213, 222, 229, 236, 243, 250, 0, 7, 15, 20, 27, 35, 43, 50, 55, 64, 69, 76, 84, 91, 99, 104, 111, 120, 125, 134, 140, 148, 155, 160, 169, 174, 183, 189, 195, 203, 211, 216, 223, 230, 237, 244, 253, 2, 9, 17, 25, 30, 38, 44, 51, 59, 65, 73, 81, 87, 95, 101, 109, 114, 121, 130, 136, 143, 150, 158, 165, 170, 178, 185, 191, 199, 207
    dw 5389, 42E6h, 9902, 6203, 44297, 38308, 3091, 15279, 44390, 43895, 58162, 58086, 1822, 52976, 8974, 54468, 19512, 42499, 45813, 15186, 35182, 46895
    times 280 db 0
    db 05Ah, 0D3h, 04Fh, 0A4h, 026h, 07Bh, 0B7h, 0ABh, 0F7h, 03Bh, 0E8h, 08Fh, 099h, 0BFh, 0C2h, 092h, 017h, 046h, 0D1h, 06Eh, 0FBh, 013h, 0A4h, 0A0h, 0BDh, 010h, 01Ch, 092h, 0E5h, 045h, 018h, 012h, 03Fh, 0D3h, 06Eh, 0E4h, 061h, 0A9h, 0CFh, 053h, 0FEh, 074h, 0EFh, 0B1h, 0F6h, 017h, 02Dh, 030h, 05Eh, 0F4h, 094h, 0DBh, 037h, 0BEh, 03Ch, 088h, 059h, 04Bh, 024h, 00Ch, 02Ch, 064h, 0F0h, 088h, 018h, 008h, 0AEh, 08Dh, 066h, 018h, 052h, 01Fh, 099h, 0B3h, 0C3h, 013h, 049h, 069h, 0B1h, 0E0h, 0B1h, 0CBh, 0D4h, 055h, 0F2h, 01Dh, 097h, 0A6h, 098h, 053h, 00Bh, 024h, 08Ah, 053h, 0E9h, 0E7h, 049h, 071h, 07Ah, 023h, 058h, 00Bh, 0C1h, 05Fh, 016h, 0EAh, 061h, 0FEh, 0AAh, 01Eh, 0DBh, 05Ch, 091h, 06Ch, 040h, 015h, 0B5h, 0BBh, 05Bh, 05Ah, 015h, 05Bh, 002h, 0F0h, 0E7h, 0EAh, 090h, 07Fh, 09Fh, 00Bh, 025h, 03Eh, 0A0h, 013h, 062h, 032h, 0D0h, 093h, 0CCh, 0E1h, 02Fh, 02Ah, 0D0h, 031h, 07Ch, 012h, 057h, 076h, 04Ah, 00Eh, 0E1h, 087h, 0D8h, 01Bh, 046h, 0D3h
    db 085h, 0D4h, 08Fh, 01Ch, 055h, 07Ah, 0D2h, 063h, 0C8h, 03Ah, 034h, 02Bh, 08Ch, 0F7h, 0F5h, 085h, 03Bh, 009h, 019h, 087h, 0B4h, 0C2h, 0C1h, 0ACh, 0D0h, 0CFh, 0A0h, 0B9h, 0A4h, 0A1h, 058h, 033h, 098h, 064h, 0C9h, 0A1h, 0A7h, 0D9h, 03Bh, 008h, 085h, 07Dh, 0A9h, 0CFh, 065h, 0A8h, 0BAh, 06Eh, 072h, 0A9h, 0EAh, 0E6h, 061h, 092h, 032h, 029h, 05Ah, 0D2h, 027h, 037h, 075h, 08Fh, 083h, 099h, 09Ah, 0FDh, 0FCh, 0F8h, 0D0h, 063h, 0F1h, 09Ch, 0A7h, 00Ch, 02Fh, 0EFh, 0B0h, 078h, 0A4h, 01Eh, 09Bh, 0A0h, 006h, 076h, 0C8h, 000h, 0E1h, 0B5h, 031h, 072h, 0B8h, 0D4h, 0CCh, 07Dh
    db 0F4h, 0FEh, 006h, 07Fh, 0F5h, 0DDh, 086h, 0C6h, 048h, 033h, 090h, 0C7h, 0A9h, 099h, 086h, 06Bh, 0AFh, 098h, 0DBh, 038h, 09Fh, 0A3h, 0E6h, 042h, 0F0h, 015h, 01Eh, 08Ah, 082h, 06Ah, 08Eh, 07Eh, 0B3h, 0C9h, 0B6h, 030h, 069h
    db 0, 8, 14, 21, 28, 35, 43, 51, 57, 65, 72, 79, 85, 91, 99, 107, 112, 119, 128, 135, 141, 149, 154, 162, 168, 175, 183, 191, 196, 204, 210, 218, 225, 233, 239, 246, 254, 5, 11, 17, 26, 31, 38, 47, 52, 60, 66, 75, 81, 88, 95, 101, 108, 115, 122, 131, 137, 145, 150, 158, 165
    db 0CCh, 044h, 09Ch, 082h, 0E1h, 049h, 03Fh, 093h, 0A3h, 00Eh, 0EAh, 008h, 052h, 02Ch, 077h, 097h, 088h, 03Ah, 0A7h, 0B4h, 003h, 0DEh, 04Bh, 0AAh, 05Bh, 0AFh, 084h, 061h, 093h, 0B6h, 07Dh, 0C6h, 092h, 09Ch, 0CAh, 050h, 056h, 0DCh, 08Ch, 026h, 06Eh, 04Bh, 06Eh, 0CDh, 0B7h, 003h, 0E3h, 069h, 012h, 079h, 079h, 064h, 0D5h, 04Dh, 02Eh, 009h, 0AEh, 059h, 051h, 079h, 0D7h, 077h, 0AAh, 05Fh, 040h, 0BBh, 084h, 0E4h, 061h, 00Fh, 0A5h, 037h, 005h, 024h, 0C2h, 0EBh, 031h, 0F9h, 057h, 033h, 027h, 0BDh, 0BEh, 004h, 046h, 0E0h, 049h, 0D0h, 0F1h, 097h, 080h, 09Fh, 084h, 00Dh, 0EAh, 0F7h, 00Dh, 005h, 041h, 094h, 05Dh, 059h, 0BAh, 028h, 036h, 0E9h, 053h, 0F3h, 027h, 019h, 094h, 0F4h, 0FCh, 0B8h, 036h, 00Ah, 09Fh, 088h, 027h, 0EDh, 049h, 0D8h, 00Ch, 058h, 035h, 00Dh, 068h, 07Fh, 048h, 013h, 07Fh, 0FBh, 0E9h
    db 0C5h, 0F3h, 09Ah, 03Fh, 006h, 0C7h, 0A7h, 0E4h, 061h, 08Fh, 041h, 02Ch, 0E5h, 0CAh, 0A8h, 037h, 020h, 012h, 06Dh, 0D2h, 07Fh, 0F4h, 05Dh, 0C1h, 07Ah, 0E7h, 041h, 021h, 0ACh, 057h, 07Eh, 027h, 00Ah, 076h, 06Bh, 0A0h, 01Fh, 036h, 06Fh, 045h, 0B4h, 06Eh, 009h, 0FDh, 045h, 052h, 074h, 087h, 092h, 0B2h, 0F1h, 07Ch, 035h, 09Fh, 076h, 085h
    dw 7676, 61E6h, 18853, 29850, 23862, 32488, 17669, 5763, 63891, 47617, 56535, 60747, 2139, 34969, 33199, 61633, 19779, 25373, 6720, 3927, 4975, 12651, 57599, 63039, 49988, 54540, 63243, 26019, 28245, 7430, 51915, 23969, 11882, 13537, 24578, 35202, 55442, 18439
    db 0B0h, 016h, 0A4h, 04Ch, 0A0h, 080h, 08Ch, 001h, 073h, 0E6h, 042h, 0FEh, 0F9h, 04Eh, 006h, 00Fh, 0C5h, 05Ah, 069h, 08Fh, 0FCh, 00Bh, 0C7h, 0E2h, 0AFh, 0CBh, 030h, 0CBh, 0E6h, 0DCh, 03Eh, 02Eh, 0D2h, 074h, 0BEh, 055h, 026h, 09Dh, 0F1h, 06Ch, 0F5h, 061h, 0CCh, 041h, 0E1h, 0E5h, 0E6h, 078h, 0BCh, 07Ah, 09Bh, 01Bh, 093h, 091h, 05Dh, 098h, 05Fh, 074h, 08Dh, 0E6h, 0B9h, 02Dh, 096h
    db 0DDh, 097h, 02Fh, 058h, 0F2h, 08Eh, 089h, 018h, 096h, 05Eh, 01Dh, 05Ch, 005h, 0B9h, 0B5h, 080h, 016h, 0A3h, 0E2h, 031h, 0DFh, 0DCh, 027h, 01Eh, 001h, 08Fh, 0EBh, 029h, 0DFh, 038h, 076h, 0BEh, 0C6h, 0BDh, 0B8h, 0E2h, 0A2h, 065h, 0C1h, 012h, 033h, 02Ah, 01Ah, 07Dh, 08Ah, 0A6h, 016h, 07Ch, 056h, 0E4h, 0D0h, 0AEh, 032h, 041h, 004h, 0AAh, 0B5h, 0C7h, 06Fh, 0E6h, 08Bh, 0FEh, 010h, 07Dh, 064h, 0F3h, 084h, 00Bh, 0B8h, 059h, 082h, 0E6h, 042h, 0FDh, 0EAh, 0AAh, 047h, 09Ah, 07Ch, 027h, 093h, 044h, 04Ch, 08Fh, 0C6h, 068h, 07Ch, 0C3h, 038h, 027h, 0EDh, 03Ah, 06Dh, 0C8h, 07Eh, 0E4h, 052h, 0B9h, 061h, 0F9h, 0B1h, 056h, 052h, 0D5h, 0DFh, 048h, 0D7h, 05Eh, 0F8h, 0E6h, 07Fh, 031h, 0F4h, 0FDh, 0F9h, 0EAh, 0D1h, 0E0h, 04Eh, 01Dh, 0A2h, 0CCh, 061h, 0A6h, 004h, 042h, 015h, 022h, 091h, 0B1h, 0A7h, 084h, 05Fh, 0A1h, 04Dh, 0D1h, 08Ah, 00Dh, 09Eh, 0CEh, 07Ch, 080h, 077h
    dw 47233, 49619, 46571, 2141, 47862, 36329, 53827, 4684, 42E6h, 41359, 2008, 37562, 735, 323, 5626, 23514, 5713, 11347, 33789, 2583, 28799, 64515, 15540, 31761, 16222, 21333, 12885, 34526, 5749, 38660, 51028, 12886, 30825
    db 04Fh, 094h, 05Ch, 0DCh, 039h, 0F6h, 09Eh, 0C0h, 0E4h, 061h, 0E1h, 0FEh, 0CEh, 084h, 026h, 035h, 0EFh, 0FFh, 0B4h, 047h, 019h, 01Ch, 087h, 06Ah, 0ACh, 0F1h, 05Ch, 07Dh, 0B8h, 09Eh, 076h, 0D6h, 04Dh, 04Dh, 042h, 035h
    db 'ldrupiuatie vmbpvatltsmew', 0E6h, 'a', 'rofuhprd ', 0
    dw 45319, 65421, 4660, 24270, 46512, 40009, 61E4h, 43188, 49066, 26920, 26753, 35478, 31349, 11083, 44756, 58520, 4866, 6940, 61416, 35912, 34043, 16602, 49605, 52073, 13008, 57316, 1033, 30455, 1995, 6403, 13089, 24667
    times 45 db 0
    db 01Bh, 087h, 012h, 066h, 02Ah, 09Eh, 07Ch, 022h, 0BEh, 084h, 0F2h, 0C2h, 0E8h, 0DCh, 0D5h, 058h, 098h, 0A4h, 02Eh, 0C9h, 0E6h, 061h, 077h, 08Ch, 0FAh, 08Bh, 07Bh, 090h, 06Ah, 091h, 01Bh, 0CFh, 0ECh, 029h, 0E5h, 0CDh, 011h
    db 0C0h, 028h, 070h, 052h, 0EDh, 088h, 023h, 076h, 0CDh, 06Ch, 006h, 0F9h, 095h, 0E0h, 062h, 070h, 06Fh, 051h, 009h, 010h, 0ACh, 0A8h, 0F2h, 035h, 075h, 057h, 053h, 093h, 0E0h, 095h, 07Dh, 030h, 033h, 06Fh, 0B5h, 050h, 0BBh, 0C1h, 0C2h, 0BEh, 0AAh, 098h, 08Bh, 0E2h, 078h, 06Ch, 015h, 081h, 056h, 001h, 079h, 049h, 0BDh, 075h, 0CEh, 044h, 01Fh, 0A3h, 0E4h, 061h, 0B9h, 066h, 071h, 01Dh, 05Fh, 047h, 09Bh, 020h, 032h, 0DEh, 001h, 011h, 002h, 018h, 064h, 0D1h, 069h, 0B8h, 095h, 004h, 03Ch
    dw 44895, 50895, 37651, 30697, 32503, 24624, 36403, 53674, 27366, 61960, 31007, 54876, 38620, 61364, 54741, 12567, 14782, 13883, 30821, 50129, 34817, 20389, 62295, 42E6h, 53662, 56594, 48145, 39829, 39448, 63370, 1793, 23898, 63108, 15143, 57079
    times 148 db 0
    db 033h, 0D1h, 051h, 036h, 058h, 056h, 0ACh, 0E4h, 097h, 033h, 034h, 07Dh, 0C0h, 08Dh, 08Ah, 081h, 093h, 092h, 0BCh, 06Fh, 011h, 05Dh, 0E8h, 079h, 062h, 0CFh, 041h, 0D1h, 081h, 023h, 048h, 01Ch, 002h, 04Eh, 0D2h, 020h, 057h, 097h, 01Fh, 03Eh, 060h, 010h, 057h, 0C5h, 0DDh, 034h, 013h, 090h, 084h, 0CBh, 008h, 053h, 087h, 094h, 0ACh, 005h, 042h, 0F0h, 073h, 025h, 035h, 088h, 030h, 0F2h, 0E6h, 061h, 053h, 090h, 045h, 078h
    db 1, 7, 15, 22, 28, 35, 42, 49, 56, 64, 71, 78, 86, 92, 99, 105, 113, 120, 127, 135, 140, 147, 155, 163, 170, 176, 184, 189, 196, 203, 210, 219, 226, 233, 239, 246, 252, 3, 10, 17, 25, 31, 39, 45, 53, 61, 67, 73, 81, 87, 94, 103, 109, 117, 123, 130, 137, 144, 150, 159, 164, 173, 179, 186, 192, 200, 206, 213, 222, 228, 235, 241, 249, 0, 8, 13, 20, 27, 35, 41, 50, 55, 64, 71, 77, 85, 92, 99, 105, 111, 119, 125, 133, 141, 148, 154, 162, 169, 174, 183, 189, 195, 202, 211, 218, 224, 232, 239, 245, 252, 4, 10, 18, 24, 31, 37
    dw 60518, 25919, 16512, 56305, 39638, 11246, 62298, 9484, 60592, 60095, 61E6h, 46861, 12697, 6635, 52336, 15313, 20038, 40796, 2793, 54108, 64228, 34107, 33241, 40197, 30839, 31428, 64458, 35845, 42694, 41014, 48621, 50623, 15332, 16095
    db 2, 7, 14, 23, 30, 36, 42, 50, 57, 63, 71, 77, 85, 91, 100, 106, 113, 119, 127, 133, 140, 149, 155, 161, 168, 175, 183, 191, 197, 203, 212, 218, 224, 233, 240, 246, 254, 4, 10, 19, 24, 32, 38, 47, 54, 60, 67, 75, 80, 88, 96, 103, 110, 117, 123, 131, 136, 143, 151, 157, 164, 171, 178, 186, 193, 199, 207, 213, 222, 227, 236, 241, 249, 0, 6, 15, 22, 29, 36, 43, 48, 55, 64, 69, 76, 83, 90, 99, 106, 112, 120, 126, 132, 141, 148, 155, 161, 169, 175, 182, 189, 196, 202, 211, 216, 225, 230, 238, 245, 251, 4, 11, 18, 24, 32, 37, 45, 51, 59, 66, 73, 79, 86, 95, 102
    db 1, 7, 16, 21, 29, 37, 43, 49, 57, 63, 70, 77, 85, 93, 99, 105, 112, 121, 128, 134, 140, 147, 154, 162, 170, 175, 184, 191, 196, 204, 210, 217, 225, 233, 239, 245, 252, 5, 11, 19, 26, 33, 39, 45, 53, 61
    dw 35210, 18892, 15654, 19069, 39199, 35831, 65343, 20884, 28745, 40488, 19451, 23522, 61E6h, 11874, 44704, 22681, 29828, 14853, 7941, 30093, 1383, 23918
    db 2, 9, 15, 21, 30, 36, 43, 51, 56, 65, 72, 77, 85, 92, 99, 106, 114, 121, 126, 135, 142, 147, 156, 163, 168, 177, 183, 190, 196, 204, 212, 217, 226, 231, 238, 247, 253, 3, 11, 18, 26, 31, 40, 47, 54, 60, 68, 75, 82, 88, 94, 102, 109, 116, 122, 130, 138, 143, 152, 158, 164, 172, 179, 187, 193, 201, 207, 213, 222, 229, 234, 241, 249, 1, 6, 14, 20, 27, 34, 43, 50, 55, 63, 69, 77, 83, 90, 98, 104, 111, 120, 127, 134, 139, 147, 153, 162, 168, 175, 182, 188, 197, 203, 210, 218, 225, 231, 239, 244, 251, 2, 10, 17, 23, 31, 38, 44, 53, 59, 65, 74, 80, 87, 93, 100, 108, 115, 123, 129, 137, 143, 151, 158, 163, 171, 177, 184, 192, 199, 206, 213, 220, 227, 235, 242, 249, 0, 7, 14, 20, 27, 35, 41, 47, 54, 61, 70, 77, 82, 89, 97, 103, 111, 117, 124, 132, 139, 145, 154, 159, 166, 174, 182, 189, 195, 201, 209, 217, 223, 230, 238, 244, 252, 2, 10, 15, 24, 31, 38, 45, 50, 59, 65, 72, 78, 86, 92, 101, 106, 114, 122, 129, 134, 142, 148, 157, 163, 169, 178, 184, 192, 198, 205, 212, 220, 225, 234, 240, 247, 253, 6, 11, 20, 25, 33, 39, 47, 54, 62, 67, 75, 83
    db 1, 7, 16, 21, 29, 37, 44, 49, 57, 64, 70, 77, 85, 92, 98, 107, 112, 121, 126, 134, 140, 147, 156, 162, 168, 176, 183, 189, 196, 205, 210, 217, 224, 231, 238, 246, 252, 3, 12, 18, 25, 31, 40, 47, 53, 60, 66, 74, 81, 87, 94, 102, 109, 115, 122, 131, 136, 143, 151, 157, 164, 171, 179, 187, 192, 200, 208, 215, 222, 227, 235, 243, 250, 255, 6, 13, 22, 28, 34, 42, 50, 56, 62, 70, 76, 85, 90, 98, 104, 111, 119, 126, 132, 141, 148, 153, 162, 168, 175, 183, 190, 196, 202, 211, 218, 224, 230, 238, 245, 251, 2, 10, 16, 23, 32, 38, 45
    db 0, 9, 15, 23, 30, 37, 44, 50, 58, 64, 71, 78, 85, 93, 99, 105, 114, 121, 127, 133, 141, 149, 156, 163, 169, 177, 184, 189, 198, 203, 211, 218, 226, 232, 238, 245, 253, 5, 10, 19, 24, 31, 39, 45, 54, 60, 68, 75, 82, 87, 96, 102, 108, 117, 123, 131, 138, 144, 152, 159, 165, 171, 179, 186, 193, 199, 206, 213, 221, 227, 235, 242, 248, 0, 7, 13, 20, 27, 34, 43, 48, 56, 64, 69, 78, 84, 91, 98, 105, 113, 120, 127, 134, 139, 147, 153, 162, 168, 174, 182, 188, 197, 204, 211, 217, 224, 231, 238, 246, 253, 2, 11, 18, 23, 31, 37, 44, 51, 58, 65, 73, 80, 87, 94, 102, 108, 114, 121, 128, 136
    db 2, 7, 16, 21, 30, 36, 42, 50, 57, 64, 72, 77, 84, 93, 100, 107, 114, 121, 128, 134, 140, 149, 155, 163, 168, 175, 184, 191, 197, 205, 212, 217, 225, 232, 239, 246, 254, 5, 11, 19, 25, 31, 39, 45, 52, 60, 66, 74, 81, 89, 96, 103, 109, 115, 122, 129, 138, 143, 150, 159, 166, 171, 178, 185, 192, 201, 206, 215, 220, 229, 234, 243, 248, 1, 6, 15, 21, 28, 35, 43, 49, 55, 63, 70, 77, 85, 92, 98, 106, 111, 119, 126, 133, 140, 147, 154, 162, 169, 176, 182, 190, 195, 204, 210, 217, 223, 232, 237, 244, 251, 4, 11, 18, 23, 32, 38, 45, 53, 58, 67, 73, 81, 86, 93, 102, 107, 115, 121, 129, 136, 144
    dw 50644, 19252, 42E6h, 61103, 62399, 45064, 36082, 35899, 28921, 46947, 37298, 21116
    dw 13548, 29421, 54727, 45015, 47129, 49147, 42E6h, 30391, 40463
    db 1, 9, 16, 21, 29, 37, 44, 51, 56, 65, 72, 79, 85, 93, 98, 105, 112, 120, 128, 135, 141, 147, 154, 161, 168, 177, 184, 191, 198, 203, 212, 219, 225, 233, 239, 246, 254, 3, 10, 18, 26, 33, 38, 47, 52, 61, 67, 74, 82, 87, 94, 103, 108, 116, 124, 129, 137, 145, 152, 158, 164, 173, 178, 185, 192, 200, 206, 213, 222, 229, 236, 242, 248, 1, 7, 15, 21, 27, 34, 42, 50, 56, 63, 70, 78, 84, 92, 97, 106, 112, 119, 127, 134, 141, 148, 154, 161, 169, 175, 183, 189, 197, 202, 211, 217, 224, 232, 239, 244, 252, 4, 10, 18, 23, 31, 37, 45, 52, 58, 66, 74, 80, 86, 95, 102, 108, 115, 123, 130, 136, 142, 150, 156, 165, 171, 177, 186, 192, 198, 205, 213, 221, 226, 233
    dw 42287, 37615, 8742, 2323, 31007, 25233, 44764, 59535, 22694, 791, 8684, 31797, 32939, 19507, 61E4h, 65343, 65503, 12859, 56500, 64557, 4399, 19562, 34025, 17558, 43310, 37781, 21656, 24658
    db 1, 8, 15, 22, 30, 37, 43, 51, 57, 65, 71, 78, 85, 92, 98, 107, 112, 121, 128, 134, 142, 149, 154, 162, 170, 177, 183, 189, 197, 203, 211, 217, 226, 232, 239, 247, 253, 5, 10, 19, 24, 31, 40, 46, 53, 60, 68, 73, 81, 88, 94, 101, 109, 115, 124, 131, 138, 145, 152, 158, 166, 172, 179, 187, 193, 199, 208, 214, 221, 228, 236, 243, 250, 1, 7, 14, 20, 28
    times 268 db 0
    db 2, 9, 15, 21, 28, 37, 44, 49, 56, 65, 72, 78, 85, 91, 99, 105, 114, 121, 126, 133, 141, 148, 154, 161, 170, 177, 184, 191, 198, 203, 211, 218, 226, 232, 239, 247, 252, 5, 10, 17, 25, 31, 39, 47, 53, 59, 66, 74, 81, 89, 94, 101, 109, 116, 122, 131, 136, 143, 152, 157, 166, 173, 180, 186, 193, 200, 207, 215, 222, 229, 235, 243, 250, 1, 6, 14, 22, 29, 34, 42, 49, 55, 64, 71, 76, 85, 90, 98, 104, 112, 119, 126, 133, 141, 146, 155, 161, 168, 174, 181, 190, 197, 203, 210, 218, 225, 232, 239, 246, 251, 2, 9, 17, 25, 31, 38, 44, 53, 60, 67, 72, 81, 87, 95, 102, 109, 116, 121, 128, 136, 142, 151, 158, 165, 170, 178, 186, 192, 199, 206, 212, 221, 227, 235, 240, 249
    dw 60730, 63677, 54730, 31842, 21948, 61E4h, 16958, 56161, 33818, 4940, 60078, 60062, 64043
    db 'kvnmwcktcowrbhvbabjorlhfoj trttnjp', 0E6h, 'B', 'hga', 0
    db 'ci', 0E6h, 'B', 'hkejdknultfhwbj cedjaiwjud', 0
    times 92 db 0
    dw 46655, 33544, 51969, 42E6h, 1617, 32482, 51096, 40908, 20713, 54413, 10044, 49923, 64520, 12207, 38802, 6655, 14399, 10726, 36358, 3510, 59476, 14538, 31444, 9498, 51582, 51952, 63642, 52144
    db 1, 8, 14, 22, 29, 36, 44, 51, 58, 65, 70, 77, 84, 91, 100, 106, 114, 120, 126, 133, 140, 149, 155, 161, 170, 175, 182, 190, 197, 204, 210, 218, 225, 233, 238, 246, 252, 3, 10, 19, 24, 33, 39, 47, 53, 61, 66, 75, 80, 88, 94, 103, 110, 116, 122, 130, 138, 143
    db 0, 8, 15, 23, 28, 37, 43, 51, 58, 64, 72, 77, 86, 92, 100, 107, 112, 121, 127, 135, 142, 149, 154, 161, 168, 175, 184, 191, 196, 204, 211, 219, 224, 231, 238, 246, 253, 4, 10, 19, 26, 31, 38, 47, 54, 60, 66, 75, 81, 89, 95, 103, 109, 115, 124, 131, 138, 144, 150, 159, 166, 173, 178, 185, 193, 199, 208, 213, 220, 227, 236, 243, 249, 0, 6, 14, 22, 27, 35, 43, 48, 57, 62, 69, 76, 84, 91, 99, 105, 113, 120, 125, 133, 141, 147, 155, 162, 167, 175, 182, 188, 195, 203, 209, 217, 225, 231, 238, 245, 251, 4, 10, 18, 23, 30, 39, 46, 52, 58, 65, 72, 81, 87, 94, 102, 107
    dw 4984, 61170, 61E4h, 42478, 7374, 62346, 49614
    db 003h, 021h, 07Fh, 0B1h, 031h, 0F7h, 01Eh, 07Ch, 0EAh, 0FAh, 038h, 0D5h, 00Ah, 0F1h, 011h, 0E7h, 0BFh, 0EAh, 0D5h, 00Dh, 0CBh, 024h, 014h, 0DBh, 0BBh, 001h, 0ACh, 0E8h, 07Eh, 099h, 0B6h, 07Bh, 01Ah, 0E0h, 033h, 012h, 038h, 043h, 072h, 057h, 0B1h, 064h, 0B9h, 04Bh, 046h, 078h, 074h, 075h, 040h, 045h, 0CFh, 085h, 0F7h, 023h, 0CAh, 0E1h, 010h, 08Fh, 04Fh, 051h, 0C8h, 0CDh, 0D6h, 0A3h, 0DEh, 031h, 0E6h, 061h, 015h, 059h, 04Ah, 0D9h, 0B0h, 0ADh, 0ACh, 097h, 06Fh, 015h, 0C5h, 047h, 004h, 063h, 0A5h, 0F7h, 0A7h, 0BCh, 07Ah, 080h, 07Fh, 0DAh, 096h, 0ADh, 0CFh, 05Fh, 007h, 00Eh, 09Eh, 062h, 001h, 02Fh
    times 200 db 0
    times 157 db 0
    dw 20542, 43635, 34168, 6725, 34295, 53241, 35277, 36584, 27100, 20585, 9652, 24947, 63425, 27827, 46827, 39565, 11476, 26935, 9066, 64460, 41002, 55993, 26413, 23416, 49864, 63311, 61E6h, 45292, 26068, 42223, 44700
    db 2, 8, 15, 23, 28, 36, 44, 51, 57, 63, 72, 77, 84, 92, 98, 107, 114, 119, 127, 133, 140, 149, 154, 162, 170, 177, 184, 189, 197, 204, 210, 217, 224, 231, 240, 245, 254, 4, 12, 19, 25, 31, 39, 47, 52, 59, 68, 74, 81, 89, 95, 103, 108, 115, 122, 131, 137, 145, 151, 159, 165, 171, 180, 186, 194, 199, 207, 214, 221, 229, 234, 243, 249, 0, 8, 15, 22, 29, 36, 43, 49, 55, 64, 71, 76, 84, 92, 99, 106, 111, 119, 125, 132, 140, 146, 154, 162, 168, 176, 181, 190, 197, 203, 210, 217, 224, 232, 238, 245, 251, 2, 10, 17, 23, 30, 39, 44, 53, 60, 67, 74, 79, 88, 93, 100, 108, 116, 123, 129, 137, 143, 151, 157, 164, 170, 178, 185, 193, 198, 207, 213, 221, 226, 233, 242, 247, 0, 6, 14, 21, 28, 35, 42, 48, 56, 61, 69, 76, 84, 90, 96, 104, 110, 118, 125, 133, 140, 147, 154, 161, 167, 174, 182, 187, 196, 201, 209, 217, 222, 231, 237, 245, 252, 2, 8, 17, 24, 31, 37, 43, 50, 57, 66, 73, 80, 86, 92, 99, 107, 115, 120, 128, 134, 142, 150, 157
    dw 48698, 49765, 59279, 9487, 24640, 40855, 48310, 34447, 57075, 14675, 36244, 27796, 46985, 21446, 63817, 53924, 43394, 25117, 3974, 8911, 63557, 28469, 34093, 61E4h, 9402, 40830, 61228, 25280, 42525, 25731, 17861, 35380, 63103, 18955, 56657, 15302, 42073, 33221
    dw 4587, 33468, 1893, 28757, 27890, 62901, 35326, 21667, 61001, 5354, 29884, 61E4h, 24473
    db 0B3h, 0C8h, 05Fh, 091h, 0DCh, 04Fh, 014h, 03Dh, 0A8h, 033h, 0D8h, 0CBh, 0C8h, 035h, 066h, 087h, 0E2h, 05Fh, 056h, 0C5h, 053h, 052h, 06Dh, 03Ah, 092h, 035h, 0C8h, 0CBh, 0CBh, 013h, 082h, 095h, 0A5h, 031h, 0E6h, 0B5h, 077h, 062h, 0E0h, 088h, 05Bh, 04Ah, 0AFh, 074h, 0B7h, 04Fh, 053h, 092h, 0EAh, 0DFh, 0B5h, 0E3h, 0CDh, 084h, 087h, 049h, 0BBh, 0E1h, 0C8h, 028h, 076h, 02Dh, 035h, 0B3h, 049h, 0B6h, 047h, 0B7h, 0D9h, 0C3h, 09Dh, 061h, 0F6h, 013h, 010h, 020h, 0F0h, 072h, 060h, 082h, 040h, 05Eh, 0E1h, 073h, 009h, 0E6h, 061h, 07Ah, 007h, 05Ch, 020h, 079h, 000h, 042h, 0CDh, 087h, 0C3h, 07Bh, 023h, 08Ch, 03Ah, 038h, 0D9h, 04Dh, 0ECh, 094h, 0EBh
    db 'stvgrtbfdgmddmwjeehmweanfjivfgb', 0E4h, 'a', 'trtfc', 0
    times 149 db 0
    dw 29811, 42468, 32555, 10735, 3273, 64663, 24600, 1856, 29128, 40773, 64406, 58774, 30613, 27260, 51891, 8809, 17698, 45461, 35077, 24631, 42E6h, 16338, 51032, 65368, 5942, 54608, 2542, 9803, 21291, 16625, 59247, 1137, 64910, 12890, 38316, 27186, 57616, 40005
    times 270 db 0
    times 90 db 0
    db 1, 8, 16, 21, 29, 37, 43, 49, 56, 63, 71, 77, 86, 91, 99, 105, 114, 119, 127, 135, 142, 148, 154, 161, 169, 176, 184, 190, 197, 203, 210, 217, 226, 232, 240, 246, 252, 4, 11, 17, 25, 31, 38, 47, 54, 59, 66, 74, 82, 89, 96, 101, 108, 117, 124, 130, 138, 145, 150, 159, 164, 172, 179, 187, 194, 201, 207, 213, 221, 228, 234, 241, 248, 255, 7, 15, 20, 28, 36, 42, 49, 56, 64, 69, 77, 83, 91, 97, 106, 113, 119, 125, 132, 141, 146, 154, 162, 168, 175
    db 0ECh, 0E6h, 0DFh, 09Ah, 042h, 033h, 011h, 03Ah, 034h, 03Ch, 0F1h, 0BBh, 076h, 004h, 035h, 04Ah, 01Eh, 041h, 034h, 0EDh, 0E0h, 01Ah, 0DEh, 03Dh, 030h, 064h, 024h, 060h, 0B6h, 0DCh, 0A9h, 0DAh, 016h, 0C4h, 0ACh, 00Bh, 059h, 056h, 075h, 022h, 0CAh, 0F6h, 0EBh, 09Fh, 0DEh, 0C2h, 0D9h, 0DFh, 0DDh, 05Bh, 019h, 01Eh, 048h, 030h, 001h, 039h, 004h, 01Bh, 06Ch, 092h, 028h, 05Dh, 000h, 086h, 0C1h, 02Eh, 03Bh, 068h, 0F3h, 0EDh, 02Ah, 0E6h, 042h, 07Ah, 025h, 06Bh, 093h, 011h, 007h, 077h, 000h, 0ADh, 090h, 0A1h, 06Bh, 035h, 056h, 0A8h, 0D1h, 0A8h, 021h, 00Dh, 0ABh, 0A5h, 063h, 0B2h, 0D2h, 0EEh, 0CFh, 04Dh, 085h, 0FFh, 07Eh, 08Eh, 03Bh, 0B9h, 022h, 0D6h, 0C3h, 0D3h, 01Ah, 049h, 065h, 06Ah, 077h, 08Bh, 0A4h, 0B9h, 0EEh, 045h, 0EDh, 0ACh, 0BDh, 09Dh, 0CEh, 029h, 0EDh, 0AFh
    db 015h, 09Ch, 07Ah, 04Ah, 0C6h, 062h, 0D0h, 0F0h, 079h, 096h, 052h, 0AEh, 074h, 0C9h, 0E6h, 061h, 091h, 01Eh, 01Bh, 0F1h, 0DFh, 0E2h, 0C2h, 0FBh, 05Eh, 02Fh, 008h, 0C5h, 009h, 000h, 00Dh, 0A7h, 010h, 07Ah, 006h, 040h, 063h, 0BCh, 002h, 0E5h, 0FAh, 08Bh, 04Bh, 067h, 0EAh, 051h, 065h, 0A4h, 09Dh, 023h, 07Bh, 0E2h, 0FAh, 0A7h, 0F5h, 01Ch, 0EBh, 095h, 019h, 075h, 053h, 0A3h, 01Eh, 048h, 05Eh, 0CDh, 0B0h, 023h, 035h, 0A8h, 042h, 068h, 044h, 0B8h, 057h, 08Fh, 0A4h, 05Dh, 0A3h, 055h, 00Fh
    db 08Bh, 09Ch, 03Bh, 0ACh, 068h, 0CEh, 073h, 0E4h, 061h, 085h, 0A5h, 012h, 003h, 00Fh, 088h, 0A0h, 020h, 075h, 0D5h, 039h, 00Bh, 024h, 07Bh, 0EAh, 001h
    db 026h, 0ADh, 0A2h, 01Dh, 078h, 0B1h, 0E7h, 0F9h, 04Eh, 045h, 0ADh, 0B3h, 080h, 0ECh, 010h, 017h, 0F9h, 029h, 068h, 092h, 0D3h, 0A9h, 077h, 078h, 061h, 004h, 039h, 0C0h, 0A5h, 0F4h, 0CAh, 043h, 080h, 0FCh, 0F3h, 005h, 05Dh, 04Fh, 01Ch, 0D8h, 000h, 090h, 0BBh, 0CEh, 0EBh, 0CAh, 0ABh, 0C4h, 05Eh, 0A7h, 030h, 0A0h, 00Fh, 000h, 001h, 082h, 0B9h, 0E0h, 08Ah, 0CDh, 01Bh, 08Fh, 046h, 002h, 01Dh, 04Bh, 0B7h, 0B6h, 00Eh, 0C6h, 041h, 0ADh, 02Ah, 01Dh, 064h, 0DCh, 0E6h, 07Ah, 0B1h, 0ECh, 01Dh, 0D1h, 04Fh, 0A3h, 00Ah, 0BEh, 0F8h, 0D9h, 0E6h, 03Ch, 0A9h, 0F2h, 0F8h, 058h, 058h, 0EBh, 0ECh, 0ACh, 0E6h, 0E0h, 0EEh, 0FEh, 046h, 0DEh, 0E8h, 033h, 078h, 06Dh, 05Fh, 047h, 062h, 055h, 0FEh, 0B1h, 028h, 064h, 0BBh, 0FBh, 093h, 08Ch, 0B2h, 0A8h, 061h, 064h, 00Fh, 0B9h, 0E6h, 061h, 0AEh, 0B3h, 0B8h, 0D3h, 0AAh, 095h, 003h, 079h, 01Ah, 0FFh, 062h, 0F1h, 0D4h, 0FFh, 075h, 0C5h, 093h, 09Dh, 0BEh, 08Ch, 063h, 05Ch, 0AAh, 0C9h, 091h, 0E1h, 021h, 0B7h, 062h, 057h, 088h, 017h, 0B4h, 000h, 0B2h, 099h, 013h, 01Ch
    dw 11341, 4412, 38140, 27302, 54724, 47246, 7029, 28152, 17919, 58564, 64502, 53764, 7943, 11087, 9207, 38283, 59939, 43156, 4472, 53170, 4570, 34135, 29692, 46568, 31683, 64475, 15016, 63503, 65341, 63836, 15705, 36088, 25754, 61E4h, 63844, 27422, 37624, 14560, 64423
    db 04Dh, 00Fh, 0C2h, 07Dh, 064h, 0BCh, 02Fh, 019h, 00Ch, 098h, 073h, 010h, 0CFh, 0DCh, 04Bh, 092h, 0FAh, 0FFh, 0A9h, 090h, 099h, 09Bh, 0FBh, 09Eh, 0DFh, 04Fh, 001h, 0C5h, 0FFh, 0D3h, 074h, 03Dh, 051h, 00Dh, 031h, 00Eh, 06Bh, 039h, 03Eh, 064h, 0A0h, 0F4h, 0E6h, 042h, 0E3h, 052h, 085h, 004h, 008h, 007h, 0A6h, 004h, 02Eh, 041h, 07Eh, 0D2h, 053h, 0B9h, 030h, 0ADh, 0CCh, 03Bh, 0ACh, 05Dh, 0C8h, 037h, 066h, 0F8h, 0C6h, 0C0h, 030h, 003h, 093h, 03Ah, 03Fh, 064h, 018h, 0EBh, 02Dh, 0E6h, 08Fh, 0A3h, 029h
    dw 61E6h, 40945, 36933, 65266, 7199, 18696, 51190, 2163, 28346, 14378, 1455, 36641, 28677, 51331, 39690, 9277
    times 75 db 0
    times 149 db 0
    db 2, 9, 15, 23, 29, 37, 42, 51, 58, 65, 72, 79, 86, 91, 99, 106, 112, 119, 126, 133, 141, 147, 156, 163, 169, 175, 183, 189, 196, 204, 211, 218, 226, 232, 239, 245, 253, 5, 10, 19, 24, 32, 38, 46, 54, 61, 68, 75, 80, 89, 94, 102, 109, 116, 124, 129, 138, 145, 150, 157, 164, 171, 180, 187, 193, 201, 207, 213, 220, 227, 234, 243, 248, 0, 6, 14, 21, 28, 36, 43, 50, 57, 62, 70, 77, 85, 92, 98, 105, 111, 119, 125, 134, 141, 146, 153, 162, 168, 175, 181, 188, 195, 204, 209, 217, 225, 230, 237, 244, 253, 4, 10, 18, 25, 32, 37, 44, 53, 59, 67, 73, 81, 88, 95, 100, 107, 116, 122, 129, 135, 143, 149, 157, 164, 172, 178, 184, 193, 198, 206, 213, 220, 228, 234, 242, 249, 255, 5, 13, 21, 27, 35, 40, 47, 56, 63, 69, 76, 84, 89, 96, 104, 110, 119, 126, 132, 139, 146, 152, 161, 168, 175, 182, 189, 195, 203, 209, 215, 224, 231, 236, 245, 250, 1, 8, 16, 24, 30, 38, 45, 50, 58, 64, 72, 78, 86, 94, 100, 108, 114, 120, 127, 136, 141, 149, 156, 162, 169, 176, 183, 190, 198, 205, 212, 218, 226, 232, 241, 248, 253, 4, 13, 18, 27, 33, 40, 47, 54, 62, 68, 75, 83, 90, 96, 104, 111, 118, 124, 131, 137, 146, 151, 160, 165, 172, 179, 187, 194, 200, 208, 216, 223
    times 162 db 0
    db 067h, 0D2h, 034h, 000h, 03Ah, 012h, 010h, 094h, 0D0h, 0E0h, 06Fh, 044h, 053h, 0E6h, 061h, 02Eh, 057h, 0FEh, 0F3h, 0C5h, 00Dh, 08Ah, 025h, 0FEh, 0F8h, 050h, 098h, 0A3h, 0CAh, 0A7h, 023h, 0B9h, 0DEh, 042h, 0FCh, 072h, 0F5h, 075h, 0EFh, 03Ch, 040h, 01Dh, 0BFh, 06Fh, 0C9h, 077h, 024h, 0F6h, 014h, 010h, 038h, 05Fh, 016h, 03Eh, 0E8h, 00Ch, 016h, 0E1h, 078h, 010h, 0A6h, 054h
    dw 433, 41154, 36755, 34204, 15962, 9853, 49542, 11036, 24170, 62197, 23330, 33070, 19245, 61E6h, 32888, 12384, 15974, 41155, 62548
    db 070h, 04Dh, 091h, 0E6h, 042h, 0F2h, 04Dh, 0DAh, 02Eh, 0F5h, 033h, 09Dh, 08Dh, 0CEh, 0F1h, 00Dh, 0A7h, 0DFh, 071h, 09Eh, 039h, 035h, 0DCh, 089h, 006h, 0C9h, 02Fh, 056h, 057h, 00Bh
    db 00Eh, 050h, 002h, 039h, 062h, 0E6h, 042h, 09Eh, 066h, 006h, 01Bh, 0D8h, 063h, 0D5h, 03Eh, 070h, 052h, 0A0h, 0B5h, 06Ah, 021h, 0DBh, 0E1h, 0FAh, 0B3h
    times 275 db 0
    db 'nidmmtwnwl', 0E6h, 'a', 'irge okhurf g', 0
    db 1, 7, 15, 23, 29, 36, 42, 49, 58, 65, 72, 78, 84, 92, 100, 106, 114, 119, 128, 135, 142, 148, 154, 163, 168, 175, 182, 190, 198, 203, 210, 219, 224, 233, 239, 246, 253, 3, 10, 17, 25, 31, 38, 47, 53, 59, 67, 73, 80, 89, 95, 102, 110, 115, 123, 131, 138, 145, 152, 158, 164, 173, 179, 187, 193, 200, 206, 214, 220, 228, 235, 242, 248, 255, 8, 13, 20, 28, 35, 41, 48, 56, 62, 70, 78, 85
    db 00Dh, 012h, 0CCh, 033h, 0D5h, 0FDh, 06Bh, 04Eh, 096h, 057h, 080h, 007h, 049h, 0AEh, 037h, 0E2h, 0B0h, 033h, 037h, 037h, 092h, 0AFh, 03Ch, 079h, 057h, 0C6h, 051h, 0ECh, 05Eh, 060h, 09Fh, 03Ah, 026h, 0C3h, 047h, 02Bh, 0EDh, 0FDh, 080h, 023h, 0C4h, 051h, 01Dh, 096h, 015h, 070h, 09Bh, 03Eh, 063h, 0B1h, 003h, 0F8h, 079h, 02Bh, 07Fh, 005h, 025h, 0C2h, 08Dh, 01Fh, 07Eh, 06Ah, 0CBh, 082h, 097h, 0B7h, 0F8h, 0BDh, 0C1h, 041h, 04Ch, 0A7h, 0B7h, 0B7h, 060h, 0A3h, 0DCh, 035h, 05Fh, 0B2h, 0F7h, 056h, 0D1h, 006h, 02Ah, 0C6h, 01Eh, 04Ch, 0D0h, 033h, 0F5h, 0DCh, 0D5h, 03Dh, 09Ah, 0A5h, 046h, 077h, 09Fh, 0D5h, 04Dh, 00Eh, 06Bh, 0BBh, 060h, 0F6h, 055h, 03Fh, 065h, 0E4h, 061h, 0A5h, 055h, 01Dh, 0AAh, 0BAh, 018h, 0E9h
    db 'dhfouekmnwlktch awiddtf', 0E6h, 'B', 'citfow', 0
    dw 45917, 32130, 42E6h, 36506
    db 1, 8, 15, 21, 29, 36, 44, 51, 57, 65, 71, 77, 84, 92, 98, 106, 112, 119, 127, 133, 141, 149, 156, 162, 168, 177, 184, 189, 196, 203, 210, 217, 226, 233, 239, 247, 252, 5, 10, 19, 25, 33, 39, 46, 54, 61, 67, 74, 80, 87, 94, 102, 109, 116, 123, 131, 136, 144, 151, 158, 166, 172, 179, 187, 194, 199, 207, 214, 222, 227, 235, 242, 249, 1, 6, 13, 22, 28, 34, 43, 48, 55, 63, 69, 78, 85, 90, 97, 104, 112, 118, 125, 132, 140, 146, 155, 160, 168, 175, 183, 189, 195, 204, 209, 217, 223, 231, 238, 244, 252, 4, 10, 17, 23, 32, 39, 45, 52, 58, 67, 72, 81, 87, 93, 101, 109, 115, 123, 128, 137, 144, 151, 157, 163, 171, 178, 184, 191, 198, 207, 213, 221, 226, 234, 241, 249, 254, 6, 14, 21, 28, 33, 40, 49, 54, 61, 70, 75, 83, 89, 97, 105, 111, 117, 124, 132, 140, 145, 154, 160, 167, 175, 180, 189, 196, 202, 210, 215, 223, 230, 238, 245, 250, 3, 8, 17, 22, 31, 36, 43
    db 'gecuajpkdcue c pefndwgfs', 0E6h, 'a', 'djilkrilha', 0
    db 2, 7, 15, 23, 28, 36, 43, 49, 58, 65, 72, 77, 86, 93, 98, 107, 113, 120, 126, 135, 141, 149, 154, 162, 170, 175, 183, 190, 197, 203, 210, 217, 224, 231, 239, 245, 253, 3, 11, 18, 24, 32, 38, 46, 54, 61, 66, 74, 82, 88, 96, 102, 110, 116, 124, 130, 137, 144, 150, 158, 164, 172, 179, 187, 192, 201, 207, 214, 220, 227, 235, 241, 250, 255, 7, 15, 20, 27, 34, 43, 50, 57, 63, 71, 77, 83, 91, 98, 105, 111, 119, 126, 132, 141, 147, 155, 161, 167, 175, 181, 190, 196, 203, 209, 216, 225, 230, 237, 244, 251, 4, 10, 17, 23, 30, 38, 44, 53, 60, 67, 74, 79, 88, 93, 102, 107, 115, 122, 128, 136, 144, 151, 156, 163, 170, 177, 186, 191, 198, 207, 212, 221, 226, 234, 241, 248, 254, 6, 13, 21, 28, 35, 42, 49, 56, 63, 69, 77
    db 0A4h, 081h, 007h, 06Fh, 0BEh, 040h, 06Eh, 0F7h, 097h, 0C6h, 0D2h, 024h, 08Fh, 0A7h, 0C0h, 0E5h, 0D3h, 083h, 00Fh, 007h, 043h, 0EFh, 041h, 0B9h, 074h, 033h, 0CDh, 014h, 097h, 025h, 011h, 039h, 0E6h, 042h, 046h, 00Bh, 00Ch, 0A8h, 058h, 02Ah, 0D5h, 085h, 08Ch, 075h, 041h, 011h
    times 162 db 0
    db 0F9h, 083h, 00Eh, 028h, 05Dh, 011h, 005h, 06Fh, 0A7h, 072h, 09Ah, 0F3h, 0D4h, 0D6h, 0F6h, 0D2h, 080h, 0B1h, 0D1h, 08Bh, 032h, 01Eh, 081h, 082h, 046h, 067h, 044h, 07Bh, 037h, 01Bh, 0BAh, 04Dh, 0B8h, 0C0h, 09Fh, 08Fh, 0B8h, 0D6h, 077h, 057h, 0F0h, 05Ch, 07Eh, 04Dh, 0D9h, 0CCh, 0AAh, 080h, 0C5h, 038h, 08Eh, 0D0h, 075h, 025h, 02Fh, 042h, 0BFh, 053h, 0F8h, 051h, 0B2h, 0EDh, 06Ch, 051h, 0B9h, 0B3h, 0BFh, 05Eh, 0EAh, 0C4h, 083h, 04Fh, 020h, 0D1h, 091h, 065h, 0E9h, 02Ch, 0E7h, 03Dh, 058h, 091h, 028h, 0BFh, 05Dh, 05Eh, 0F4h, 06Eh, 010h, 05Eh, 05Ah, 0D0h, 00Dh, 072h, 08Bh, 0D4h, 06Ch, 02Ah, 0D9h, 0E4h, 061h, 025h, 07Dh, 087h
    db 0B0h, 061h, 05Eh, 030h, 09Ch, 081h, 063h, 029h, 0CAh, 023h, 0B8h, 0C0h, 0DBh, 07Fh, 03Eh, 0D3h, 04Bh, 0B1h, 03Ch, 0A3h, 0D0h, 060h, 08Eh, 0D0h, 0B3h, 00Fh, 0FCh, 0ADh, 0DDh, 08Dh, 06Fh, 0E4h, 0B9h, 038h, 043h, 0A9h, 0B5h, 0D6h, 0F6h, 0A0h, 05Eh, 029h, 07Ch, 040h, 01Bh, 00Ch, 07Ah, 01Ch, 019h, 0A6h, 0CEh, 0AEh, 0FAh, 0FCh, 017h, 054h, 088h, 081h, 034h, 0D2h, 051h, 06Eh, 030h, 084h, 064h, 0A4h, 004h, 095h, 047h, 08Eh, 085h, 0AAh, 021h, 007h, 05Bh, 04Ch, 0CBh, 026h, 035h, 07Dh, 098h, 0BBh, 08Fh, 004h, 08Eh, 08Fh, 038h, 0D4h, 04Dh, 0FDh, 052h, 0C5h, 0D2h, 039h, 036h, 0EBh, 035h, 03Fh, 00Ah, 04Bh, 04Fh, 088h, 0AFh, 0F8h, 0A7h, 05Ah, 0F9h, 02Fh, 0FEh, 0AEh, 033h, 069h, 0AAh, 02Dh, 07Dh, 0F9h, 034h, 00Ah, 0E2h, 093h, 00Ah, 073h, 0E5h, 0A5h, 02Fh, 0C7h, 042h, 08Ch, 067h, 069h, 03Dh, 0F0h, 044h, 0B5h, 093h, 0DEh, 0A6h, 0A0h, 081h, 047h, 0B5h, 0F9h, 06Ah, 0EAh, 04Dh, 0F1h, 09Bh, 043h, 003h, 0A3h, 065h, 03Bh, 081h, 0F4h, 05Bh, 0D6h, 0FAh, 06Ch, 0F9h, 06Dh, 038h, 00Bh, 092h, 0BBh, 0E4h, 061h, 0E4h, 09Bh, 0BFh, 0ECh, 00Ah, 073h, 0BCh, 0A3h, 09Ch, 068h, 030h, 0EFh, 01Dh, 0DDh, 094h, 0C3h, 0C7h, 038h, 048h, 03Bh, 01Eh, 07Ch, 047h, 03Bh
    dw 48844, 24554, 38387, 22656, 48505, 2585, 19129, 29766, 60582, 47873, 7343, 44308, 61E6h, 61260, 64064, 47216, 21512, 22393, 36606, 50614, 12695, 52432, 8993, 25062, 32587, 64520
    db 1, 9, 14, 21, 29, 35, 44, 49, 57, 65, 71, 78, 85, 91, 100, 107, 114, 121, 128, 135, 141, 148, 156, 162, 169, 175, 183, 189, 198, 203, 210, 218, 226, 232, 240, 246, 253, 4, 11, 19, 25, 32, 39, 45, 54, 59, 68, 75, 80, 88, 96, 102, 108, 117, 123, 131, 137, 143, 150, 159, 164, 172, 178, 185, 194, 199, 206, 214, 220, 227, 234, 242, 249, 255, 7, 14, 22, 27, 36, 42, 48, 55, 62, 71, 78, 85, 90, 97, 105, 111, 120, 127, 132, 140, 147, 153
    db 1, 7, 15, 22, 29, 37, 43, 51, 58, 65, 71, 77, 86, 92, 98, 106, 114, 121, 127, 133, 140, 148, 156, 161, 168, 176, 183, 190, 196, 203, 210, 217, 226, 231, 240, 245, 253, 3, 11, 18, 24, 33, 39, 46, 54, 59, 67, 74, 80, 87, 94, 102, 110, 116, 123, 130, 138, 145, 152, 158, 165, 171, 178, 186, 192, 201, 208, 214, 221, 228, 236, 243, 250, 0, 6, 15, 22, 29, 35, 41, 49, 55, 62, 69, 77, 85, 90, 99, 105, 112, 118, 126, 134, 141, 148, 155, 161, 168, 176, 182, 189, 195, 203, 211, 217, 223, 232, 239, 244, 253, 4, 11, 18, 24, 32, 38, 45, 51, 60, 66, 73, 80, 88, 93, 100, 109, 115
    times 61 db 0
    dw 29969, 42891, 23210, 61E6h, 19799, 33273, 47414, 56101, 31722, 35902, 14351, 3999, 15797, 33666, 37040, 55535, 20503, 24197, 64638
    db 0, 8, 15, 23, 28, 35, 44, 50, 57, 65, 70, 78, 86, 92, 100, 105, 114, 121, 127, 134, 140, 148, 154, 163, 168, 175, 182, 191, 196, 203, 212, 217, 225, 233, 240, 246, 254, 3, 10, 18, 26, 33, 38, 45, 52, 59, 68, 75, 81, 89, 96, 103, 109, 116, 122, 131, 138, 144, 151, 158, 166, 171, 178, 185, 193, 200, 206, 215, 220, 229, 235, 243, 249, 255, 7, 13, 21, 29, 35, 41, 50, 56, 63, 69, 77, 85, 91, 98, 104, 111, 118, 127, 134, 139, 148, 155, 160, 169, 175, 183, 189, 195, 202, 209, 218, 225, 232, 238, 244, 252, 4, 10, 18, 24, 30, 39, 46, 52, 59, 66, 73, 79, 86, 95, 102, 108, 116, 121, 129, 135, 144, 151, 156, 165, 171, 178, 186, 191, 198, 205, 212, 220, 227, 234, 240, 247, 0, 6, 13, 20, 28, 33, 40, 48, 56, 63, 69, 75, 84, 89
    dw 52031, 11659, 39993, 29876, 61E4h, 49285, 37772, 59856, 32973, 22494, 1719, 50135, 38502, 30270, 20787, 46415, 47178, 51711, 4239, 31449, 38088, 14050, 7804, 49420, 19045, 40742, 15369, 18727, 39928, 5022, 17459, 53989
    db 1, 8, 15, 22, 30, 35, 43, 51, 58, 64, 71, 78, 84, 92, 99, 107, 113, 121, 127, 135, 142, 148, 154, 162, 168, 177, 182, 189, 197, 204, 212, 219, 225
    times 167 db 0
    db 'rtmrbgbejrjlsuvucfu nf', 0E4h, 'a', 'gdfrcel', 0
    db 0F0h, 021h, 0EFh, 010h, 0D1h, 0C8h, 0E4h, 061h, 015h, 0FEh, 09Ah, 07Ch, 00Ah, 0CEh, 069h, 050h
    dw 61E6h, 19395, 31928, 52965, 7527, 48358, 13785, 10132, 13762, 42563, 51035
    db 'sea', 0E6h, 'a', 'vtfpnd awebcbk bfgrus wdf wibbakm', 0
    db 2, 9, 16, 21, 28, 37, 43, 50, 58, 65, 72, 79, 85, 92, 98, 105, 113, 120, 126, 135, 142, 149, 156, 163, 170, 177, 182, 190, 198, 203, 210, 217, 225, 233, 238, 247, 254, 4, 10, 19, 24, 33, 40, 46, 52, 59, 67, 75, 80, 88, 95, 102, 110, 117, 122, 129, 137, 143, 151, 159, 166, 173, 178, 187, 192, 201, 208, 214, 221, 229, 234, 242, 249, 1, 7, 14, 20, 28, 35, 41, 49, 55, 62, 69, 77, 84, 90, 97, 104, 111, 118, 127, 134, 141, 147, 153, 161, 169, 175, 182, 190, 196, 204, 211, 218, 225, 230, 238, 246, 253, 4, 11, 17, 25, 31, 39, 44, 52, 59, 66, 73, 80, 86, 93, 101, 107, 115, 121, 128, 137, 144, 150, 158, 165, 170, 178, 184, 192, 199, 207, 212, 219, 228, 235, 242, 248, 254, 7, 14, 20, 27, 33, 40, 49, 55, 63, 69, 76, 84, 89, 97, 103, 111, 118, 126, 132, 140, 146, 154, 159, 167, 174, 182, 188, 196, 203, 210, 215, 224, 230, 236, 245, 251, 2, 8, 15, 22, 31, 36, 45, 51, 59, 64, 71, 79, 85, 93, 101, 107, 113, 122, 129, 134, 143, 148, 157, 163, 169, 177, 183, 190, 198, 204, 211, 219, 227, 232, 239, 247, 254, 5, 13, 20, 27, 33, 40, 48, 54, 60, 68, 75, 83, 90, 95, 102, 110, 118, 124, 132, 137, 146, 151, 159, 166
    db 001h, 05Ah, 05Ah, 0DBh, 0E2h, 0BFh, 0EDh, 0C7h, 0B8h, 0BFh, 0EDh, 07Bh, 0D3h, 02Fh, 0ABh, 006h, 09Fh, 055h, 06Ch, 0FDh, 0A4h, 019h, 0D9h, 0C4h, 04Fh, 076h, 0E1h, 056h, 034h, 078h, 048h, 04Ah, 075h, 0BAh, 0F5h, 0C9h, 0A8h, 006h, 048h, 096h, 06Ch, 0EEh, 073h, 03Eh, 0EEh, 0FFh, 09Ah, 0B9h, 050h, 01Bh, 031h, 0CBh, 0E1h, 03Ah, 022h, 0E4h, 052h, 028h, 098h, 010h, 076h, 066h, 045h, 0E1h, 0ACh, 0FFh, 0DCh, 026h, 042h, 060h, 088h, 080h, 098h, 041h, 082h, 028h, 081h, 0D9h, 078h, 089h, 046h, 0E4h, 048h, 07Fh, 0D6h, 0A6h, 073h, 0C9h, 0C3h, 0B2h, 095h, 089h, 008h, 09Fh, 0EAh, 059h, 0DCh, 0B3h, 0B3h, 0CEh, 0E0h, 0E9h, 085h, 03Dh, 0E8h, 042h, 0C5h, 08Ah, 0D5h, 01Ch, 0DEh, 038h, 0C2h, 006h, 0E6h, 0EFh, 0C0h, 02Ch, 012h, 0CAh, 0DFh, 03Eh, 0BEh, 08Ch, 0E6h, 061h, 019h, 074h, 0AEh, 04Ch, 0CEh, 017h, 063h, 03Dh, 0DBh, 07Eh, 013h, 035h, 067h, 037h, 0D5h, 077h, 04Bh, 005h, 0E5h, 067h, 02Fh, 0BCh, 0BBh, 009h, 0D1h, 07Bh, 0B4h, 06Eh, 07Dh, 079h, 07Bh, 015h, 0A0h, 084h, 044h, 01Eh, 046h
    db 1, 7, 16, 21, 28, 37, 42, 51, 57, 64, 71, 77, 86, 92, 99, 106, 112, 119, 127, 135, 140, 149, 156, 161, 169, 175, 184, 189, 198, 205, 212, 217, 225, 233, 240, 245, 253, 5, 10, 17, 25, 32, 38, 45, 52, 59, 66, 73, 80, 87, 95, 101, 108, 117, 122, 129, 138, 145, 150, 157, 165, 171, 178, 186, 194, 200, 208, 215, 221, 227, 235, 241, 248, 255, 7, 13, 22, 27, 35, 41, 49, 55, 62, 71, 78, 83, 92, 98, 104, 112, 120, 125, 134, 139, 146, 154, 161, 169, 174, 183, 188, 197, 204, 211, 216, 224, 231, 238, 244, 251, 4, 11, 18, 23, 31, 39, 46, 51, 60, 67, 72, 81, 87, 95, 100
    times 63 db 0
    db 0, 9, 14, 21, 29, 37, 44, 49, 57, 65, 71, 79, 85, 93, 98, 106, 113, 120, 126, 133, 142, 148, 155, 163, 169, 176, 184, 191, 197, 204, 210, 219, 224, 233, 238, 246, 253, 5, 12, 18, 26, 31, 38, 45, 52, 59, 66, 73, 80, 87, 96, 103, 108, 116, 122, 130, 136, 145, 150, 157, 166, 171, 178, 187, 192, 200, 207, 215, 222, 227, 236, 243, 249, 0, 6, 14, 21, 29, 35, 43, 48, 57, 64, 69, 77, 84, 92, 98, 104, 112, 120, 125, 134, 139, 147, 154, 161, 167, 174, 183, 188, 196, 202, 211, 217, 223, 231, 237, 245, 251, 3, 11, 18, 24, 30, 39, 45, 52, 60, 65, 72, 79, 86, 95, 100, 109, 114, 121, 129, 135, 144, 150, 157, 163, 172, 178, 184, 192, 199, 205, 212, 221, 226, 234, 240, 249, 255, 6, 14, 19, 27, 35, 41, 47, 55, 61, 70, 76, 84, 90, 97, 105, 110, 118, 124, 133, 139, 145, 154, 161, 167, 173, 180, 189, 195, 202, 210, 216, 222, 229, 236, 244, 250, 1, 9, 15, 23, 30, 38, 45, 50, 57, 65, 73, 78, 86, 94, 101, 107, 113, 121, 128, 134, 143, 149, 157, 162, 170, 177, 185, 192, 199, 204, 212, 220, 227, 232, 239, 247, 253, 4, 13, 19, 26, 34, 39, 46, 53, 60, 67, 76, 83
    times 231 db 0
    dw 17708, 51489, 42079, 61E4h, 32865, 28441, 2999, 43154, 45076, 64121, 65228, 63535, 24298, 58808, 44583, 3137, 2530, 12592, 47097, 13912, 61274, 43708, 7721, 48854, 42030, 15416, 18820, 39611, 49960
    db 'gt', 0E6h, 'B', 'icjhgsjbhnpr', 0
    db 2, 7, 14, 22, 28, 36, 43, 51, 56, 65, 70, 78, 85, 93, 98, 107, 114, 119, 127, 134, 141, 148, 155, 162, 169, 175, 184, 190, 197, 204, 210, 217, 226, 231, 239, 245, 254, 5, 12, 17, 24, 33, 38, 45, 54, 61, 66, 73, 80, 89, 95, 102, 110, 116, 123, 130, 138, 145, 150, 157, 164, 173, 180, 187, 194, 199, 206, 214, 222, 229, 235, 243, 250, 0, 7, 13, 22, 28, 34, 43, 48, 55, 62, 70, 77, 83, 90, 99, 105, 112, 118, 127, 133, 140, 146, 153, 161, 168, 174, 181, 190, 197, 204, 209, 218, 223, 231, 237, 244, 251, 4, 11, 16, 25, 31, 38, 44, 53, 58, 67, 72, 80, 88, 94, 101, 109, 115, 123, 128, 136, 142, 151, 157, 163, 170, 179, 186, 192, 198, 207, 214, 220, 226, 235, 242, 248, 254, 6, 13, 19, 27, 33, 40, 47, 54, 62, 68, 76, 84, 89, 97, 104, 110, 117, 124, 131, 138, 146, 152, 160, 166, 175, 180, 189, 194, 202, 208, 215, 224, 231, 236, 243, 252, 3, 9, 17, 23, 30, 36, 44, 52
    db 'npi', 0E6h, 'B', ' taht plvugvtfbnh', 0
    db 0CDh, 0A2h, 04Fh, 0C2h, 06Ch, 0BCh, 0F2h, 015h, 02Dh, 0B0h, 049h, 005h, 0C8h, 0E9h, 0E6h, 042h, 0B9h, 0BBh, 0FAh, 048h, 0BDh, 032h, 0E4h, 0C0h, 090h, 069h, 07Ah, 06Eh, 079h, 0BCh, 052h, 0A2h, 012h, 023h, 03Dh, 007h, 06Ch, 03Bh, 0CEh, 07Bh, 008h, 03Eh, 0F8h, 014h, 0B4h, 046h, 041h, 04Dh, 0F8h, 0FFh, 0D0h, 0D3h, 09Ch, 06Fh, 0AFh, 064h, 0E2h, 005h, 045h, 0C9h, 097h, 02Dh, 0C6h, 0A7h, 0E3h, 0D6h, 002h, 013h, 0E5h, 0E6h, 0B7h, 067h, 00Fh, 0B1h, 054h, 0D2h, 094h, 049h, 0CDh, 0BCh, 0C2h, 02Dh, 0B6h, 09Ah, 083h, 00Ah, 0D6h, 0F5h, 056h, 0FDh, 0B5h, 0C7h, 071h, 0ABh, 09Bh, 0B3h, 061h, 0C1h, 06Dh, 0A1h
    db 'alblbmwnvoscoimctm', 0E6h, 'B', 'h', 0
    dw 19732, 1590, 4138, 31759, 50405, 4322, 9977, 31270, 27384, 43572, 35931, 19765, 61802, 16986, 17172, 18854, 43191, 9505, 21714, 31158, 279, 36944, 1642, 43875, 64480, 7503, 48563, 18766, 42E6h, 15501, 25483, 53513, 42839, 18190, 9353, 24666, 9350
    db 052h, 0E5h, 0E2h, 0B6h, 0A5h, 028h, 0A9h, 091h, 026h, 069h, 0B8h, 0BAh, 00Eh, 03Fh, 02Fh, 039h, 0E3h, 095h, 05Fh, 0D5h, 042h, 032h, 0CAh, 078h, 09Ah, 087h, 01Eh, 0BFh, 059h, 017h, 09Dh, 04Ch, 07Ah, 079h, 011h, 00Dh, 014h, 0ECh, 08Dh, 077h, 020h, 049h, 0F2h, 0C7h, 08Fh, 096h, 05Eh, 0D0h, 0EBh, 0E6h, 061h, 0A7h, 015h, 099h, 083h, 06Fh, 02Ch, 0B0h, 069h, 00Eh
    db 0E4h, 03Dh, 0D9h, 0ADh, 0E0h, 032h, 096h, 06Fh, 016h, 09Ah, 016h, 0E6h, 061h, 0D4h, 083h, 09Fh, 08Dh, 088h, 072h, 06Ch, 0EBh, 008h, 06Dh, 085h, 064h, 03Ah, 056h, 0CFh, 05Fh, 047h, 0B4h, 01Ch, 0E3h, 078h, 033h, 0B9h, 09Dh, 089h, 08Eh, 0A1h, 077h, 00Ch, 041h, 015h, 0F3h
    db 097h, 0A1h, 09Ch, 086h, 0E2h, 075h, 011h, 0CCh, 075h, 0BBh, 0F1h, 0DDh, 069h, 0DBh, 016h, 0DBh, 071h, 098h, 0E1h, 07Fh, 0B4h, 06Fh, 01Ah, 07Fh, 0A3h, 0D6h, 0E4h, 061h, 03Fh, 0C9h, 01Dh, 049h, 025h, 0CAh, 054h, 013h, 092h, 031h, 0C7h, 0DEh, 0D0h, 0A4h, 033h, 0EDh, 036h, 054h, 087h, 06Ch, 0C8h, 0F6h, 0A9h, 0C5h, 00Fh, 0A9h, 0AAh, 0ADh, 068h, 07Fh, 0FBh, 032h, 04Fh, 030h
    dw 41721, 61E6h, 45900, 33755, 22549, 2021
    db 089h, 037h, 0C9h, 0BAh, 0DCh, 00Dh, 0CBh, 0B2h, 046h, 0C8h, 00Bh, 0EAh, 0E2h, 078h, 017h, 06Ch, 04Dh, 0F2h, 063h, 06Ah, 01Bh, 052h, 044h, 036h, 064h, 0ECh, 02Eh, 069h, 0A7h, 0A9h, 099h, 0E4h, 061h, 055h, 0BDh, 037h, 0EEh, 083h, 07Eh, 014h, 08Fh, 051h, 06Fh, 024h, 0FFh, 0A4h, 093h, 078h, 027h, 03Dh, 0BDh, 0B7h, 08Fh, 0ECh, 062h, 085h, 0B8h, 080h, 08Fh, 0CDh, 093h, 043h, 09Dh, 071h, 0C3h, 0C3h, 030h, 039h, 0F2h, 0E9h, 0AFh, 06Ah, 0D3h, 051h, 004h, 02Ah, 043h, 037h, 03Bh, 0B8h, 071h, 082h, 0FAh, 002h, 0D1h, 008h, 0E9h, 096h, 09Fh, 0B8h, 0D8h, 034h, 0F4h, 0AFh, 07Fh, 0C2h, 04Ch, 03Eh, 09Ch, 037h, 06Ah, 090h, 0A3h, 004h, 04Eh, 030h, 00Bh, 0BFh, 0F5h, 09Eh
    db '', 0E6h, 'a', 'punuwckboisimbikcnrb p', 0
    db 0, 8, 15, 22, 28, 37, 42, 49, 58, 63, 70, 77, 84, 91, 98, 106, 113, 121, 127, 133, 142, 148, 154, 161, 168, 177, 184, 191, 197, 204, 212, 218, 224, 232, 238, 247, 254, 3, 11, 17, 24, 33, 40, 45, 53, 59, 66, 74, 82, 88, 95, 102, 110, 116, 124, 129, 136, 143, 152, 157, 164, 173, 179, 186, 193, 199, 208, 213, 222, 229, 235, 241, 250, 1, 6, 15, 22, 27, 36, 41, 48, 56, 64, 69, 78, 85, 92, 98, 106, 111, 119, 127, 134
    db 'wkpngc', 0E6h, 'a', 'kjvuimid', 0
    db 'vccfifucrnefihpooiioolp', 0E4h, 'a', 'ccwf', 0
    db 'mitcdhbr', 0E6h, 'a', 'as', 0
    times 90 db 0
    dw 43772, 47215, 40695, 40969, 45170, 30771, 45323, 15560, 63944, 28570, 61981, 38351, 42E6h, 50932, 9925, 21154, 13973, 34944, 35318, 35720, 43961, 33492, 6654, 1027, 10870, 36194, 17426, 9140, 50058, 55706, 32950
    db 06Eh, 097h, 0CBh, 0ECh, 02Ch, 093h, 006h, 061h, 0CAh, 036h, 032h, 0C2h, 097h, 040h, 02Eh, 05Ah, 025h, 079h, 054h, 0ADh, 0DBh, 0ECh, 07Eh, 05Ah, 059h, 01Ch, 006h, 05Dh, 0E4h, 061h, 08Fh, 019h, 01Fh, 07Dh, 04Ah, 0DBh, 087h, 0A0h, 013h, 029h, 020h, 033h, 07Ah, 0CEh, 064h, 045h, 0F7h, 032h, 080h, 02Ch, 044h, 0C6h, 099h, 004h, 03Eh, 018h, 012h, 086h, 06Bh, 07Ah, 06Bh, 011h, 05Eh, 0D0h, 09Bh, 03Ah, 0E8h, 0ADh, 02Ah, 008h, 04Ch, 05Eh, 070h, 05Fh, 032h, 0AFh, 0A2h, 08Dh, 0F8h, 0C5h, 073h, 0DDh, 014h, 030h, 0F4h, 0E8h, 059h, 01Bh, 021h, 0AAh, 08Ch, 05Bh, 06Bh, 041h, 015h, 048h, 027h, 0E4h, 0D8h, 012h, 059h, 003h, 033h, 0F1h, 076h, 08Eh, 066h, 07Bh, 07Fh, 0DDh, 025h, 01Dh, 008h, 0C7h, 00Ah, 09Dh, 0ECh, 003h, 0C1h, 055h, 0EDh, 039h, 02Bh, 078h, 08Ah, 02Bh, 0CCh, 09Eh, 0A6h, 0DAh, 062h, 0DDh, 070h, 0C7h, 06Bh, 01Fh, 092h, 02Ch, 09Ch, 070h, 053h, 09Ch, 05Fh, 0DFh, 097h, 086h, 022h, 0D2h, 044h, 07Ch, 097h, 01Dh, 083h, 0CFh, 0ECh, 062h, 0F6h, 0ABh, 09Ch, 0BDh, 081h, 05Fh, 080h, 0D5h, 0F6h, 0C0h, 062h, 0BCh, 025h, 08Eh, 0E3h, 0E7h
    times 187 db 0
    db 05Fh, 0D0h, 0E9h, 035h, 050h, 019h, 058h, 0AAh, 001h, 07Dh, 0CAh, 0BAh, 061h, 0BCh, 0F3h, 098h, 0EBh, 09Fh, 0F9h, 026h, 0F0h, 0E4h, 014h, 013h, 029h, 0E4h, 061h, 07Dh, 0FCh, 0C1h, 049h, 0DDh, 090h, 094h, 08Dh, 047h, 0CFh, 022h, 022h, 0CEh, 098h, 0BBh, 0E8h, 048h, 05Bh, 05Bh, 036h, 0E5h, 006h, 06Dh, 09Ch, 0C6h, 0C5h, 073h, 080h, 067h, 0C5h, 08Dh
    db 0D9h, 0EAh, 089h, 0BAh, 0FCh, 058h, 00Bh, 0CEh, 054h, 065h, 02Bh, 0CAh, 0BFh, 0CFh, 001h, 03Eh, 0F2h, 0ABh, 0F9h, 06Bh, 080h, 001h, 018h, 0E1h, 061h, 06Ah, 0E6h, 061h, 07Eh, 0EDh, 044h, 06Eh, 004h, 061h, 0ABh, 06Ch, 054h, 024h, 00Ch, 04Bh, 0AFh, 09Bh, 0B4h, 0DDh, 0C4h, 0ABh, 051h, 0B9h, 0D4h, 018h, 0F8h, 0BCh, 06Ah, 0D5h, 063h, 0AAh, 0B5h, 08Fh, 0B2h
    dw 52337, 61E6h, 11541, 56082, 32601, 46114, 26874, 63038, 6121, 48829, 8043, 34862, 59950, 64491, 29804, 49311, 20457, 47557, 37627, 25263, 65305, 21757
    dw 26526, 61E6h, 13650, 25466, 3343, 39854, 14899, 51670, 28448, 53728, 45946, 48304, 22939, 60022, 63439, 13456, 57832, 17633, 49832, 56754, 6889, 31964, 42427, 2869, 38744, 39868, 32488, 44396, 15438, 16099, 23159, 9195, 7985, 16808, 48478, 22836
    db 0F9h, 0C5h, 07Eh, 0A7h, 0DCh, 016h, 0EDh, 00Ch, 0D1h, 008h, 03Eh, 023h, 093h, 0E4h, 061h, 0ABh, 0F7h, 0FEh
    db 2, 8, 14, 23, 28, 36, 42, 49, 57, 64, 72, 77, 84, 93, 98, 106, 112, 119, 126, 134, 141, 147, 156, 163, 168, 177, 184, 191, 198, 203, 212, 217, 224, 231, 238, 246, 253, 3, 12, 17, 26, 33, 40, 45, 54, 59, 67, 73, 80, 88, 96, 101, 109, 115, 124, 129, 138, 145, 150, 157, 164, 171, 178, 186, 193, 201, 206, 213, 222, 227, 236, 241, 248, 255, 8, 14, 20, 29, 35, 41, 48, 55, 63, 69, 78, 84
    db 2, 8, 14, 23, 29, 37, 44, 49, 56, 64, 71, 79, 84, 91, 99, 105, 114, 120, 128, 135, 142, 148, 155, 161, 169, 176, 184, 189, 198, 203, 210, 219, 226, 231, 238, 247, 253, 3, 12, 19, 25, 32, 40, 46, 54, 59, 68, 73, 82, 88, 94, 102, 109, 115, 124, 129, 138, 145, 151, 159, 166, 172, 178, 187, 194, 200, 208, 214, 221, 229, 236, 241, 250, 1, 7, 15, 20, 29, 35, 43, 50, 55, 63, 70, 76, 83, 91, 98, 105, 113, 119, 126, 132, 139, 146, 154, 161, 168, 176, 183, 189, 195, 203, 209, 218, 223, 231, 239, 244, 251, 3, 11, 17, 23, 32, 37, 44, 52, 58, 65, 74, 79, 86, 95, 101, 107, 114, 123, 130, 137, 144, 151, 156, 163, 171, 178, 185, 193, 200, 206, 212, 220, 228, 234, 241, 247
    db 'caoda h', 0E6h, 'a', 'wkmcifd ', 0
    times 23 db 0
    dw 20953, 48647, 54900, 42E6h, 27912, 25177, 64344
    times 170 db 0
    times 129 db 0
    db 058h, 01Eh, 004h, 017h, 0D2h, 08Ah, 054h, 041h, 028h, 0B4h, 025h, 013h, 088h, 03Ch, 0CDh, 08Fh, 0FFh, 0A5h, 0D5h, 0A1h, 048h, 0C2h, 06Ch, 074h, 0EAh, 0B1h, 0B8h, 05Eh, 0AFh, 0E8h, 0C8h, 062h, 027h, 06Bh, 03Bh, 00Bh, 0ABh, 057h, 04Eh, 02Ch, 010h, 05Fh, 089h, 0E6h, 014h, 046h, 076h, 09Fh, 08Fh, 0C3h, 003h, 0AAh, 03Ch, 01Ch, 066h, 029h, 0EEh, 05Ah, 053h, 0BBh, 07Ah, 07Ah, 08Bh, 0DAh, 041h, 000h, 0DAh, 094h, 0F0h, 02Bh, 084h, 006h, 049h, 084h, 01Dh, 00Ah, 0C5h, 06Bh, 012h, 051h, 056h, 0A7h, 080h, 07Dh, 0D5h, 048h, 086h, 000h, 01Ch, 0FBh, 017h, 02Ch, 08Ah, 0A2h, 0CBh, 039h, 05Fh, 055h, 0F3h, 046h, 0D6h, 0D5h, 078h, 042h, 036h, 0DEh, 01Dh, 071h, 06Ah, 0FBh, 0ECh, 02Ch, 046h, 07Ch, 06Fh, 088h, 0C2h, 0CFh, 030h, 043h, 0A0h, 0BCh, 012h, 0C2h, 05Ah, 0E9h, 032h, 049h, 057h, 0ACh, 0EDh, 030h, 00Ah, 0B5h, 0D2h, 038h, 051h, 0E6h, 061h, 07Fh, 0C1h
    db 0FBh, 0A7h, 047h, 01Eh, 036h, 0C7h, 0ADh, 03Bh, 0F8h, 0DDh, 0D6h, 033h, 00Eh, 057h, 0D0h, 0EBh, 0E6h, 042h, 091h, 0E5h, 007h, 014h, 0D0h, 022h, 0BFh, 0A3h, 0D2h, 019h, 072h, 07Ch, 0F1h, 010h
    db 'nsdvkfpbrj wljuj', 0E6h, 'a', 'bmu', 0
    times 152 db 0
    db 085h, 063h, 079h, 061h, 0B4h, 088h, 0D7h, 0F3h, 0E6h, 061h, 0BAh, 053h, 0FFh, 052h, 091h, 0AFh, 079h, 068h, 00Bh, 0A0h, 0AFh
    db 0C5h, 0D2h, 066h, 055h, 0E4h, 061h, 044h, 04Ch, 037h, 044h, 060h, 086h, 028h, 090h, 0EAh, 0B9h, 0AEh, 0DCh, 054h, 01Ch, 093h, 064h, 0A1h, 0D4h, 09Dh, 00Bh, 0EFh, 0B3h, 00Ch, 051h, 074h, 060h, 05Bh, 021h, 077h, 053h, 079h, 071h, 0B1h, 075h, 0BAh, 0D5h, 024h, 0D6h, 0B2h, 08Dh, 05Bh, 048h, 06Ah, 029h, 04Eh, 081h, 029h
    db 1, 7, 15, 22, 28, 36, 44, 49, 57, 64, 72, 78, 86, 92, 99, 106, 113, 119, 127, 133, 141, 148, 155, 161, 170, 176, 184, 189, 197, 204, 210, 217, 224, 232, 240, 245, 252, 3, 10, 17, 25, 32, 40, 47, 54, 59, 67, 75, 81, 89, 96, 103, 108, 116, 124, 129, 137, 144, 151, 158, 166, 172, 179, 186, 194, 201, 206, 215, 220, 227, 236, 241, 250, 0, 8, 13, 21, 29, 34, 41, 50, 57, 64, 69, 78, 83, 90, 98, 106, 113, 120, 127, 132, 140, 148, 153, 160, 168, 174, 183, 190, 195, 203, 210, 218, 225, 230, 238, 244, 252, 3, 11, 17, 25, 30, 38, 45, 52, 59, 67, 73, 79, 88, 94, 101, 108, 115, 121, 128, 135, 144, 151, 157, 164, 172, 179, 185, 193, 199, 205, 214
    db 0, 7, 15, 23, 29, 36, 43, 50, 56, 65, 71, 79, 84, 93, 99, 105, 112, 120, 126, 135, 142, 149, 155, 162, 168, 175, 184, 189, 196, 204, 210, 218, 224, 233, 238, 246
    times 132 db 0
    db 0BEh, 002h, 092h, 0D5h, 0F5h, 0A3h, 01Dh, 002h, 001h, 09Eh, 016h, 0BCh, 05Eh, 055h, 0DCh, 087h, 0EDh, 030h, 05Bh, 07Ah, 021h, 082h, 020h, 04Dh, 00Bh, 003h, 015h, 06Ah, 0C6h, 028h, 0F4h, 03Ch, 061h, 010h, 009h, 0D5h, 0EEh, 0F1h, 07Eh, 0AAh, 002h, 0C5h, 00Eh, 0D1h, 087h, 044h, 0F4h, 0A6h, 0FBh, 046h, 016h, 0E2h, 0A0h, 090h, 0F7h, 029h, 013h, 0E0h, 088h, 037h, 06Eh, 05Bh, 002h, 005h, 041h, 017h, 0B2h, 064h, 07Eh, 061h, 009h, 0DCh, 0E8h, 099h, 0B8h, 084h, 075h, 015h, 0CBh, 08Ah, 0E1h, 025h, 09Fh, 05Ch, 0C2h, 0C5h, 052h, 0E6h, 042h, 0F3h, 08Fh, 0C0h, 016h, 087h, 00Eh, 0B9h, 002h, 06Ch, 0B9h, 005h, 041h, 0F5h, 0FAh, 090h, 098h, 093h, 052h, 01Dh, 038h, 0B3h, 07Fh, 0EEh, 01Dh, 03Fh, 0A9h, 043h, 050h, 045h, 0ECh, 064h, 01Ah, 054h, 0D4h, 095h, 067h, 06Ch, 007h, 080h, 0A3h, 013h, 0D9h, 0A3h, 053h, 06Bh, 020h, 0FDh, 0BDh, 0E2h, 0E5h, 0CAh, 061h, 04Eh, 0D1h, 0D1h, 0A6h, 0EEh, 07Ah
    dw 30071, 20790, 56630, 46418, 61E4h, 10467, 59310, 29029, 46067, 41845, 47190, 36822, 28485, 52635, 30598
    db 'cml', 0E6h, 'a', 'bnvhewvi', 0
    db 'nchkbobibv', 0E6h, 'a', 'lhntotnsh fgeijfwwusg', 0
    db 095h, 0E2h, 020h, 0AAh, 005h, 029h, 084h, 08Ch, 097h, 029h, 04Fh, 059h, 023h, 0EFh, 05Bh, 005h, 0A2h, 006h, 027h, 0FBh, 087h, 0A6h, 0AEh, 066h, 0B8h, 06Dh, 00Dh, 01Ch, 0F0h, 030h, 09Fh, 034h, 048h, 0A3h, 0BDh, 062h, 040h, 0E4h, 061h, 0A5h, 02Ch, 0FBh, 0BAh, 043h, 05Eh, 04Fh, 065h, 0C9h, 07Ah, 0A1h, 025h, 00Bh, 030h, 09Ah, 045h, 02Ch, 0C5h, 06Eh, 0AFh, 0ECh, 00Eh, 052h, 06Eh, 04Ch, 0B9h, 0FAh, 054h, 0DAh, 0ECh, 0B2h, 0A7h, 07Ch, 0A8h, 0E5h, 043h, 0C4h, 076h, 0B0h, 0AEh, 02Eh, 0F5h, 06Bh, 066h, 06Eh, 0A2h, 05Eh, 015h, 0E7h, 049h, 0B9h, 027h, 042h, 024h, 0B8h, 07Fh, 0FDh, 076h, 06Bh, 0F8h, 0D3h, 018h, 03Ah, 0B0h, 0C7h, 028h, 098h, 0D2h, 069h, 0D9h, 06Fh, 0A9h, 04Dh, 0DFh, 028h, 0B9h, 0B3h, 00Dh, 077h, 099h, 086h, 00Dh, 049h, 0E1h, 034h, 045h, 0D6h, 067h, 0C6h, 030h, 07Bh, 0D9h, 0EEh, 051h, 092h, 0B4h, 004h, 0D6h, 058h, 0FCh, 003h, 019h, 0A0h
    db 065h, 04Dh, 0E9h, 031h, 0CEh, 007h, 016h, 01Ah, 066h, 0CCh, 05Eh, 02Ch, 07Eh, 076h, 04Ch, 07Bh, 0D0h, 0BBh, 035h, 0ADh, 0D9h, 059h, 0FCh, 013h, 0FEh, 098h, 033h, 083h, 0D6h, 037h, 0BDh, 049h, 07Dh, 06Ch, 042h, 0FAh, 05Ch, 0C9h, 0A8h, 06Fh, 07Ah, 03Ch, 0CAh, 0E5h, 05Ah, 022h, 08Ah, 00Bh, 099h, 0B2h, 053h, 01Ah, 06Ah, 052h, 0E6h, 061h, 0FEh, 02Dh, 08Ah, 004h, 0B3h, 056h, 0B5h, 07Bh, 0EAh, 053h, 082h, 0B0h, 005h, 03Dh, 0F8h, 029h, 0FFh, 0D3h, 09Dh, 048h, 0DAh, 06Ah, 036h, 053h, 00Bh, 0C3h, 03Dh, 0B0h, 083h, 0DEh, 0D2h, 0A4h, 0D2h, 086h, 068h, 075h, 0D1h, 04Bh, 00Ah, 0B6h, 088h, 048h, 045h, 0CEh, 05Ah, 082h, 0FCh, 00Ch, 020h, 06Fh, 05Ch, 0A8h, 050h, 07Bh, 0F3h, 04Ch, 0D4h, 0C6h, 0ECh, 037h, 036h, 018h, 028h, 0B0h
    times 188 db 0
    db 049h, 061h, 0FAh, 09Ah, 0CBh, 0E6h, 042h, 0B6h, 0E0h, 0B9h, 063h, 0B0h, 049h, 051h, 008h, 07Fh, 052h, 0B0h, 068h, 055h, 02Ah, 0E9h, 0C4h, 004h, 064h, 0B7h, 02Dh, 09Dh, 0BDh, 048h, 049h, 025h, 063h, 0EFh, 0DCh, 03Bh, 025h, 0B2h, 049h, 059h, 026h, 0A5h, 01Ah, 04Fh, 0D8h, 05Ch, 0B7h, 091h, 05Ah, 0FCh, 045h, 0ABh, 0E4h, 0E9h, 06Bh, 0A4h, 0DFh, 097h, 044h, 056h, 0FEh, 0E3h, 091h, 08Dh, 08Ch
    db 047h, 02Dh, 02Bh, 038h, 00Ch, 023h, 027h, 02Eh, 02Dh, 09Ah, 0AEh, 02Eh, 075h, 0C2h, 024h, 0C7h, 08Dh, 05Bh, 0FFh, 03Fh, 00Fh, 0E8h, 073h, 0E8h, 06Fh, 08Bh, 0F9h, 0A0h, 040h, 020h, 01Ch, 0E6h, 042h, 080h, 0A7h, 0B0h, 0CDh, 0CCh, 02Ch, 032h, 092h, 0BDh, 055h, 040h, 014h, 0FBh, 0ACh, 045h, 07Ah, 038h, 0B7h, 0B7h, 06Eh, 0DFh, 02Fh, 013h, 01Dh, 079h, 017h, 050h, 0C9h, 011h, 06Fh, 028h, 031h, 09Bh, 06Fh, 0CFh, 0DEh, 0F4h, 021h, 066h, 0FDh, 05Ch, 031h, 0A7h, 06Ah, 089h, 00Fh, 0B2h, 035h, 0B3h, 00Ah, 0C6h, 045h, 0BBh, 0A7h, 09Fh, 021h, 016h, 0CCh, 01Dh, 0F1h, 0EBh, 095h, 06Ch, 0FAh, 0DCh, 08Fh, 0A2h, 0AEh, 0ADh, 073h, 068h, 021h, 0B6h, 0BBh, 08Ah, 0FFh, 030h, 0F2h, 019h, 07Bh, 0D4h, 039h, 0BDh, 068h, 0D2h, 02Ah, 094h, 0C6h, 07Ah, 09Ch, 059h, 0B7h, 0A8h, 0D5h, 031h, 025h, 0E9h, 02Eh
    dw 39318, 21482, 43131, 42E6h, 35049, 20372, 22071, 55773, 5941, 40462, 39481, 63939, 56905, 62357, 12174, 818, 64239
    db 'laopnmh o', 0E4h, 'a', 'epcdjbvkorrrhv', 0
    times 19 db 0
    db 1, 7, 16, 23, 30, 35, 42, 51, 58, 63, 70, 79, 84, 92, 99, 105, 113, 120, 126, 133, 142, 147, 155, 162, 170, 177, 184, 191, 197, 204, 210, 217, 226, 232, 239, 245, 254, 4, 11, 19, 26, 32, 38, 47, 54, 60, 67, 73, 82, 88, 95, 102, 110, 116, 124, 129, 138, 144, 152, 157, 164, 171, 178, 187, 192, 201, 208, 213, 221, 228, 235, 243, 250, 1, 8, 13, 22, 27, 35, 42, 48, 57, 64
    db 0, 9, 14, 22, 30, 37, 42, 50, 57, 63, 72, 79, 86, 92, 99, 106, 113, 119, 128, 134, 140, 148, 154, 163, 169, 175, 182, 190, 198, 204, 210, 218, 224, 232, 239, 245, 254, 4, 10, 18, 24, 32, 38, 45, 54, 59, 67, 74, 81, 87, 95, 103, 109, 116, 124, 129, 136, 143, 152, 159, 166, 171, 179, 185, 193, 200, 207, 215, 220, 228, 235, 241, 249, 1, 6, 13, 22, 29, 36, 41, 48, 57, 62, 69, 76, 85, 92, 99, 105, 113, 119, 125, 133, 140, 148, 155, 160, 169, 174, 183, 189
    dw 32021, 56649, 32373, 24806, 37552, 32281, 61E6h, 57098, 14654, 23097, 1132, 47127, 35720, 2631, 33598, 47490, 62169, 29527, 11801, 31372, 7663, 63616, 24257
    dw 2424, 31070, 56499, 40471, 3310, 7422, 62333, 45192, 36542, 19040, 20971, 45959, 53895, 34222, 25346, 5033, 33275, 9512, 65008, 23494, 13255, 11324, 45030, 7530, 20503, 347, 54926, 12008, 15146, 59501, 8237, 23584, 61E6h, 58425, 32370
    times 279 db 0
    db 'enbhfhmco', 0E4h, 'a', 'whd', 0
    db 099h, 070h, 0CDh, 069h, 00Eh, 030h, 0C9h, 022h, 0FBh, 05Eh, 0B7h, 0D6h, 0E8h, 0DCh, 0D6h, 0C5h, 0A7h, 08Fh, 007h, 063h, 097h, 0B3h, 03Fh, 0B7h, 06Fh, 07Fh, 0FDh, 0B4h, 095h, 055h, 0F2h, 075h, 065h, 084h, 026h, 042h, 00Eh, 0D4h, 0C1h, 0A5h, 03Eh, 0EEh, 0CEh, 0A5h, 003h, 0EBh, 0C2h, 061h, 0D9h, 099h, 09Bh, 074h, 0F8h, 095h, 033h, 0D0h, 0A0h, 09Ch, 0ECh, 0C0h, 0E7h, 0A8h, 014h, 031h, 097h, 045h, 035h, 0C1h, 0B0h, 063h, 034h, 0F0h, 090h, 085h, 0F7h, 014h, 08Bh, 0F9h, 031h, 0E8h, 0AFh, 086h, 07Bh, 0D7h, 053h, 0C5h, 03Ah, 001h, 075h, 0E1h, 030h, 01Ch, 0F8h, 07Bh, 0FDh, 0F5h, 018h, 0D3h, 0D5h, 0E9h, 0FEh, 008h, 0F4h, 040h, 0F9h, 055h, 0C1h, 05Bh, 042h, 0F0h, 09Eh, 0E6h, 061h, 050h, 0BFh, 0BFh, 07Fh, 0E3h, 0EAh, 076h, 0FCh, 01Dh, 01Dh, 0C9h, 02Eh, 022h, 059h, 05Bh, 074h, 055h, 065h, 0ABh, 0A3h, 077h, 037h, 033h, 058h, 072h, 011h, 092h, 0F3h, 0EFh, 082h, 0E1h, 02Bh, 09Eh, 051h, 0CAh, 011h, 0B5h, 095h, 018h, 0D1h, 083h, 048h, 043h, 05Dh, 069h, 07Dh, 038h, 03Fh, 0D4h, 078h, 00Eh, 042h, 015h, 0D2h, 0E6h, 093h, 081h, 081h, 057h, 064h, 0FFh, 05Ah, 0FAh, 001h, 037h
    db 'rnas', 0E6h, 'a', 'hlo buupgloo', 0
    db 1, 9, 15, 23, 29, 37, 42, 51, 58, 65, 72, 77, 86, 93, 100, 106, 113, 120, 127, 135, 141, 149, 156, 162, 170, 175, 183, 191, 197, 205, 211, 217, 224, 231, 238, 247, 253, 3, 10, 18, 24, 33, 40, 46, 53, 61, 68, 74, 81, 88, 94, 103, 110, 115, 122, 131, 137, 145, 152, 158, 166, 171, 178, 185, 193, 200, 207, 214, 221, 229, 235, 243, 248, 0, 8, 15, 22, 28, 34, 41, 49, 57, 64, 71, 77, 85, 92, 98, 106, 111, 118, 125, 132, 140, 146, 153, 162, 169, 176, 183, 189, 196, 203, 210, 218, 224, 232, 238, 244, 252, 2, 10, 16, 25, 30, 37, 45, 52, 60, 67, 73, 80, 87, 94, 101, 107, 115, 122, 128, 137, 143, 149, 158, 165, 170, 179, 184, 192, 200, 207, 214, 221, 227, 233, 242, 249, 254, 7, 14, 21, 27, 35, 41
    db 05Bh, 0A1h, 0B5h, 07Fh, 087h, 085h, 070h, 030h, 049h, 0A4h, 0F9h, 02Bh, 0B2h, 074h, 0E6h, 061h, 0AAh, 0EDh, 0FCh, 0ABh, 08Fh, 0D4h, 070h, 0CAh, 04Ah, 031h, 048h, 040h, 09Ah, 0F3h, 0A3h, 06Bh, 0A1h, 0BCh, 0D8h, 03Ch, 0EAh, 0E6h, 0DDh, 0A1h, 0AEh, 0BEh, 0D8h, 0DDh, 0D3h, 06Bh, 068h, 023h, 072h, 027h, 0A4h, 068h, 026h, 0A6h, 06Dh, 0B6h, 0DBh, 039h, 028h, 0E1h, 0D6h, 047h, 0E2h, 002h, 00Ch, 0C7h, 06Dh, 02Dh, 0FCh, 0F3h, 063h, 070h, 045h, 0C4h, 0A0h, 0DFh, 08Eh, 0B4h, 04Eh, 04Dh, 0E7h, 08Ah, 0F7h, 0E1h, 0C8h, 0BBh, 08Fh, 063h, 071h, 0D3h, 027h, 09Fh, 060h, 0C3h, 045h, 01Ah, 09Dh, 0CEh, 0F3h, 0F0h, 0ADh, 087h, 021h, 022h, 01Bh, 09Dh, 06Dh, 02Eh, 080h, 0A2h, 0EEh, 0DFh
    db 0E7h, 0A4h, 084h, 05Bh, 071h, 011h, 011h, 0EBh, 045h, 0E7h, 0FFh, 0A8h, 0D5h, 0E8h, 0E4h, 0F1h, 011h, 046h, 014h, 058h, 05Dh, 0FCh, 002h, 085h, 050h, 0CAh, 019h, 021h, 051h, 02Dh, 055h, 054h, 027h, 034h, 08Ch, 0BEh, 02Fh, 031h, 081h, 0C1h, 022h, 0C5h, 056h, 0ADh, 01Fh, 094h, 001h, 094h, 06Bh, 006h, 0E3h, 05Dh, 01Eh, 0A2h, 059h, 0C6h, 03Ch, 01Bh, 030h, 081h, 0B4h, 07Ah, 06Dh, 098h, 0C0h, 024h, 0AFh, 05Ch, 051h, 054h, 075h, 0CCh, 063h, 0B2h, 0CFh, 066h, 0E0h, 00Dh, 043h, 0E2h, 05Bh, 068h, 03Bh, 0D5h, 080h, 0DAh, 0BDh, 0CBh, 005h, 038h, 0F4h, 00Ch, 0A8h, 0C7h, 052h, 0CCh, 01Bh, 081h, 0F2h, 091h, 0BAh, 0C3h, 03Eh, 0D3h, 039h, 016h, 03Ah, 0ACh, 0C3h, 099h, 0A9h, 030h, 0CCh, 01Eh, 01Ch, 0C9h, 06Fh, 04Eh, 0E8h, 05Ah, 018h, 0F6h, 0C6h, 0D2h, 0CDh, 0EFh, 0A7h, 047h, 0A2h, 0A9h, 0C7h, 066h, 0B5h, 0EEh, 09Bh, 0C5h, 0CFh, 044h, 086h, 0B4h, 0C1h, 06Dh, 007h, 0EDh, 039h, 0E9h, 062h, 0D9h, 0AEh, 08Ch, 0B6h, 069h, 075h, 051h, 0B9h, 0EEh, 048h, 0C1h, 030h, 046h, 02Ch, 0C1h, 04Bh, 05Eh, 033h, 0E6h, 061h, 083h, 055h, 009h, 068h, 0C8h, 089h, 0DFh, 03Bh, 0B5h, 09Fh, 0EBh, 011h, 0EBh, 020h, 0B2h, 03Dh, 0EAh, 006h
    db 'ujmshlh', 0E4h, 'a', 'tkgg tjv', 0
    db 0FEh, 00Fh, 06Fh, 094h, 0FCh, 0CAh, 0C5h, 0C3h, 0ABh, 062h, 037h, 0BAh, 0DCh, 0E2h, 03Eh, 061h, 06Ch, 027h, 08Dh, 068h, 01Dh, 00Dh, 0E3h, 043h, 0E9h, 0CEh, 00Dh, 0CAh, 058h, 0F7h, 03Dh, 005h, 003h, 034h, 06Bh, 01Dh, 05Ch, 03Eh, 032h, 0C9h, 0B3h, 005h, 006h, 0C6h, 0E1h, 04Bh, 065h, 0E6h, 042h, 0F9h, 0CEh, 0EDh, 053h, 05Bh, 051h, 0B6h, 03Ah, 07Dh, 0D9h, 011h, 0D7h, 016h, 0EFh, 005h, 011h, 059h, 015h, 0E7h, 007h, 0A3h, 08Fh, 0DEh, 0C6h, 078h, 0A9h, 09Dh, 0C0h, 08Dh, 098h, 063h, 059h, 09Dh, 097h, 0AAh, 093h, 016h, 08Ch, 040h, 07Eh, 0CDh, 05Dh, 0DDh, 0FAh, 082h, 0F0h, 083h, 069h, 084h, 06Fh, 0F0h, 013h, 04Dh, 0A6h, 082h, 020h, 040h, 0F4h, 04Dh, 053h, 0DAh, 0DDh, 045h, 012h, 0C3h, 0A5h, 03Dh, 026h, 045h, 0B6h, 0ECh, 0D8h, 0B8h, 02Ch, 049h, 044h, 0BBh, 0ECh, 08Fh, 0E0h, 0F1h, 09Eh, 0D6h, 008h, 0E7h, 0C2h, 017h, 0D5h, 0CEh, 06Ch, 022h, 09Ch, 0EAh, 067h, 03Fh, 010h, 057h, 03Fh, 05Eh, 043h, 03Eh, 044h, 04Ah, 06Dh, 0E0h, 013h, 050h, 07Bh, 036h, 098h, 083h, 070h, 0BFh, 0C4h, 0C7h, 072h, 00Ah, 052h, 041h, 0FEh, 098h, 05Fh, 064h, 038h, 06Ch, 0C4h, 073h, 0FCh
    db 'kmfchg', 0E6h, 'B', 'fncdldmgsekorokpnaksldwi', 0
    dw 21881, 52499, 39997, 616, 10299, 7055, 48157, 8334, 15570, 4480, 47429, 54332, 4699, 54605, 26154, 223, 43293, 15949, 26421, 64767, 61E6h, 12173, 24613, 18933, 28215, 19385, 16438
    times 115 db 0
    dw 60008, 44970, 42E6h, 64001, 35167, 23895, 55860, 17885, 25043, 39984, 35984, 32756, 17235, 22023, 22536, 58394
    db 'ocvsneeeh fckbnnpu', 0E6h, 'a', 'gr', 0
    db 0, 9, 16, 23, 29, 35, 42, 51, 58, 64, 72, 79, 86, 93, 98, 106, 113, 120, 128, 134, 142, 149, 155, 163, 169, 175, 182, 190, 196, 204, 210, 219, 225, 233, 240, 247, 252, 3
    dw 59353, 30528, 35272, 33422, 42E6h, 63811, 37825, 63431
    db 067h, 0E6h, 042h, 026h, 0A2h, 0E8h, 0E4h, 0AFh, 016h, 0B4h, 060h, 027h, 07Bh, 0EDh, 032h, 030h, 0B4h, 0F3h, 0FDh, 07Bh, 02Bh, 0CAh, 0EBh, 04Ah, 0EAh, 0A5h, 00Dh, 00Bh
    db 'k', 0E6h, 'B', 'boekvrfkctpnicauwsfehcuuh', 0
    db 034h, 009h, 0B8h, 081h, 066h, 01Bh, 00Eh, 046h, 00Eh, 0A0h, 0EEh, 0BFh, 0F9h, 008h, 0C5h, 02Eh, 0DAh, 0A5h, 014h, 08Ah, 014h, 0E2h, 0BDh, 0A8h, 0E9h, 066h, 05Dh, 08Eh, 003h, 0E6h, 042h, 094h, 0B8h, 06Eh, 044h, 028h, 02Ch, 00Bh, 0FEh, 032h, 0DFh, 024h, 0D5h, 01Fh, 0A1h, 0CEh, 045h, 0ABh, 06Fh, 01Bh, 0F1h, 029h, 085h, 053h, 0E4h, 001h, 07Eh, 087h, 035h, 046h, 06Fh, 00Fh, 028h, 0CCh, 0E6h, 0F8h, 0AEh, 01Ah, 07Bh, 0F7h, 0E5h, 039h, 058h, 061h, 0D9h, 0DAh, 04Bh, 0A8h, 0B3h, 0FFh, 0C7h, 0D9h, 08Ch, 0CFh, 020h, 0BCh, 0CAh, 027h
    db 2, 8, 14, 21, 29, 37, 44, 50, 56, 65, 72, 77, 85, 91, 99, 106, 114, 119, 128, 133, 142, 148, 156, 162, 168, 175, 184, 190, 196, 204, 210, 218, 225, 232, 240, 245, 252, 5, 11, 17, 24, 32, 38, 47, 52, 60, 67, 73, 81, 89, 94, 103, 109, 117, 123, 129, 137, 145, 151, 159, 164, 173, 180, 187, 192, 200, 208, 214, 222, 227, 236, 242, 250, 1, 8, 14, 22, 28, 36, 41, 50, 57, 63, 69, 77, 83, 90, 99, 106, 113, 120, 125, 134, 141, 146, 154, 162, 169, 175, 182, 189, 195, 202, 209, 217, 223, 231, 239, 244, 251, 2, 9, 16, 23, 30, 37, 44, 51, 58, 65, 74, 79, 88, 95, 100, 109, 115, 121, 128, 137, 144, 149, 158, 164, 170, 177, 185, 191, 199, 207, 212, 219, 228, 235, 242, 247, 255, 7, 14, 20, 28, 35, 42, 49, 55, 63, 70, 77, 83, 90, 96, 105, 111, 119, 124, 131, 139, 146, 152, 159, 167, 173, 182, 188, 194, 201, 208, 217, 224, 231, 238, 245, 250, 1, 8, 15, 23, 30
    db 'gmmjvbidufw', 0E6h, 'a', 'bnuebdgmnfctic kregp', 0
    db 003h, 04Fh, 021h, 09Fh, 01Fh, 02Eh, 060h, 0E1h, 051h, 0A7h, 0DEh, 081h, 0A9h, 09Dh, 0A0h, 0E2h, 06Fh, 061h, 05Ch, 069h, 0A9h, 0C0h, 0BFh, 0DFh, 0DFh, 0E5h, 032h, 063h, 04Fh, 02Ch, 071h, 0B4h, 0ECh, 0DEh, 0C0h, 05Eh, 0F4h, 0D3h, 06Bh, 011h, 0EFh, 040h, 039h, 088h, 033h, 0B1h, 0B1h, 012h, 0F5h, 094h, 06Bh, 05Ch, 0A1h, 09Ah, 0FCh, 0E6h, 061h, 05Ah, 04Ch, 094h, 0C5h, 010h, 0BDh, 09Bh, 0E7h, 0FAh, 0C2h, 0C1h, 08Bh, 0E1h, 053h, 024h, 0E7h, 002h, 0C2h, 098h, 02Fh, 02Ah, 0CEh, 02Eh, 032h, 035h, 04Ah
    db 003h, 049h, 03Fh, 0E4h, 061h, 0B4h, 02Ch, 06Ch, 0E4h, 059h, 065h, 041h, 038h, 047h, 0CCh, 0CBh, 0BDh, 0C4h, 0B6h, 0F5h, 0CAh, 031h
    dw 15523, 992, 47740, 29157, 29248, 61E6h, 55918, 32675, 19398, 84, 5725, 12944, 52164, 27397, 19202, 50454, 62075, 18893, 9619, 41979, 50721, 63153, 3083, 19475, 63134, 43177, 36397, 39524, 58332, 53540, 47139, 52500, 18116
    db 0, 9, 16, 23, 29, 37, 44, 50, 58, 65, 71, 77, 84, 93, 98, 105, 114, 121, 126, 133, 140, 148, 154, 161, 168, 177, 184, 189, 197, 203, 212, 218, 225, 231, 240, 246, 252, 5, 12, 18, 24, 31, 39, 45, 53, 59, 68, 75, 80, 89, 96, 101, 108, 115, 122, 130, 137, 144, 152, 159, 166, 173, 180, 185, 193, 199, 206, 213, 222, 227, 236, 243, 248, 255, 7, 15, 21, 27, 35, 41, 48, 55, 62, 70, 78, 84, 91, 98, 104, 113, 119, 125, 132, 141, 146, 155, 161, 167, 174, 183, 189, 195, 204, 210, 217, 223, 232, 238, 246, 251, 3, 10, 18, 23, 32, 39, 46, 52, 60, 65, 74, 80, 86, 95, 102, 107, 115, 122, 128, 135, 144, 150, 157, 164, 171, 179, 184, 191, 198, 207, 214, 220, 226, 235, 242, 248, 255, 5, 14, 21, 26, 34, 40, 48, 56, 61, 68, 75, 84, 90, 97, 105, 112
    db 'nsuah', 0E6h, 'a', 'tdivvwhlf', 0
    times 75 db 0
    db 0D5h, 0CBh, 09Dh, 09Dh, 061h, 0B1h, 069h, 034h, 0F7h, 0A6h, 00Ah, 0A8h, 0B8h, 0E3h, 000h, 010h, 0B4h, 062h, 0EBh, 0D8h, 050h, 014h, 072h, 000h, 0ECh, 06Eh, 0BFh, 03Fh, 0C3h, 06Fh, 095h, 04Eh, 0E6h, 042h, 0BEh, 0B2h, 01Ch, 0B8h, 025h, 0BFh, 0DAh, 081h, 0AFh, 03Bh, 0DBh, 037h, 042h, 085h, 0F9h, 09Bh, 01Ch, 06Eh, 0C5h, 0F3h, 039h, 02Bh, 094h, 00Fh, 034h, 070h, 02Ah, 064h, 04Bh, 0F2h, 04Eh, 0C1h, 0C0h, 0D3h, 08Dh, 085h, 082h, 09Bh, 0E0h, 013h, 0D0h, 041h, 083h, 0B2h, 077h, 0F1h, 0ADh, 047h, 02Fh, 03Dh, 07Ah, 0DFh, 0CCh, 0B6h, 084h, 0B7h, 0DEh, 0B1h, 0FEh, 0FAh, 002h, 086h, 03Ah, 087h, 099h, 05Eh, 0EFh, 059h, 056h, 0C7h, 09Ah, 040h, 079h, 0B0h, 018h, 0CEh, 018h, 0ACh, 0C8h, 073h, 02Fh, 071h, 07Ah, 06Dh, 063h, 0BDh, 004h, 05Ah, 0A8h, 014h, 000h, 098h, 0E6h, 083h, 076h, 0DFh, 06Fh, 029h, 0C5h, 02Bh, 087h, 058h, 0CEh, 0A4h, 0ADh, 028h, 066h, 09Ah, 090h, 006h, 08Eh, 0B7h, 0B6h, 0BCh, 00Ch, 0B0h, 0EDh, 0F3h, 0B6h, 094h, 093h, 087h, 0F4h, 0F6h, 03Ch, 024h, 066h, 0DDh, 017h, 070h, 0E8h, 075h, 005h, 02Ah, 086h, 0FAh, 007h, 0D5h, 092h, 0B4h, 030h, 099h, 01Eh, 09Bh, 057h, 0DFh, 00Dh, 06Fh, 065h, 0D1h, 0E7h, 09Fh, 0B5h, 056h, 06Dh, 047h, 09Ah, 075h, 041h
    times 50 db 0
    db 021h, 097h, 062h, 082h, 0DCh, 058h, 019h, 011h, 037h, 02Bh, 0AFh, 037h, 0CEh, 0F9h, 029h, 0ABh, 076h, 04Ah, 0D8h, 035h, 074h, 001h, 0C0h, 059h, 0F1h, 0E6h, 061h, 07Bh, 04Eh, 061h
    db 00Ah, 0ADh, 04Bh, 01Ah, 0CEh, 0DFh, 084h, 079h, 091h, 0CAh, 0F5h, 008h, 064h, 016h, 097h, 06Bh, 0C2h, 0D1h, 0A6h, 0A7h, 0D4h, 03Dh, 055h, 00Bh, 050h, 060h, 089h, 011h, 0D0h, 0AFh, 03Fh, 0BBh, 002h, 0E6h, 061h, 044h, 06Ah, 0B2h, 00Bh, 09Bh, 061h, 04Dh, 092h, 014h, 079h, 053h, 090h, 085h, 008h, 0AFh, 0F8h, 034h, 090h, 059h, 040h, 0B8h, 00Dh, 00Dh, 087h, 0DAh, 065h, 061h, 0D6h, 097h, 0A8h, 002h, 071h, 02Bh, 0AFh, 040h, 008h, 0BAh, 041h, 05Ch, 094h, 05Ah, 0A4h, 081h, 057h, 0CCh, 00Fh, 026h, 0AFh, 08Eh, 0AFh, 0A5h, 028h, 050h, 07Ah, 08Fh, 07Eh, 035h, 085h, 0FAh, 010h, 0F9h, 001h, 0D5h, 037h, 008h, 06Ah, 022h, 017h, 09Fh, 05Dh, 082h, 0C5h, 0BFh, 0F8h, 0C8h, 0F0h, 079h, 09Eh, 0CEh, 0E2h, 079h, 059h, 0C1h, 0C2h, 054h, 06Ah, 02Dh, 04Ch, 05Dh, 06Bh, 05Dh, 0A0h, 0F5h, 0DBh, 0B3h, 0D4h, 0EBh, 0C9h, 0FEh, 06Bh, 0E2h, 0B4h, 0A1h, 0ADh, 00Ch, 08Fh, 0F2h, 095h, 0FFh, 0F0h, 0CAh, 012h, 0DFh, 0D4h, 0FBh, 02Dh, 0A5h, 06Ah, 020h, 0D7h, 015h, 052h, 08Dh, 0D3h, 012h, 0ACh, 09Eh, 07Fh, 037h, 0A5h, 09Fh, 0CEh, 093h, 0A0h, 03Eh, 08Ah, 0CFh, 0D2h, 035h
    dw 48393, 44164, 27689, 7881, 27981, 27741, 10960, 61058, 7018, 26542, 42E6h, 63357, 48541, 2234, 18446, 23493, 14210, 22815, 56865, 47050, 30699, 56317, 50349, 52914, 6596
    db 0, 8, 14, 23, 29, 35, 42, 49, 57, 65, 71, 79, 85, 93, 98, 107, 113, 120, 127, 135, 141, 148, 154, 163, 169, 176, 183, 189, 197, 205, 211, 217, 225, 232, 240, 246, 253, 5, 10, 17, 25, 32, 40, 47, 52, 60, 68, 75, 82, 88, 94, 101, 108, 117, 123, 129, 137, 144, 152, 158, 166, 173, 179, 185, 194, 201, 206, 214, 220, 227, 236, 242, 250, 1, 7, 13, 22, 27, 34, 43, 49, 55, 63, 71, 76, 84, 91, 98, 104, 113, 120, 126, 134, 141, 146, 153, 161, 168, 174, 181, 189, 196, 202, 209, 218, 225, 230, 237, 246, 251, 4, 11, 16, 23, 31, 37, 45, 52, 58, 67, 74, 81, 88, 94, 100, 107, 115, 121, 129, 135, 142, 151, 157, 163, 172, 178, 184, 193, 198, 206, 212, 220, 226, 233, 240, 247, 0, 7, 13, 20, 28, 34, 40, 48, 54, 63, 69, 76, 82, 91, 98, 103, 112, 119, 124, 131, 139, 145, 152, 161, 168, 174, 181, 189, 195, 203, 209, 215, 222, 229, 236, 245, 250, 3, 10, 17, 22, 30, 38, 45, 51, 58, 66, 72, 79, 86, 93, 100, 107, 113, 121, 129, 136, 141, 148, 156, 164, 171, 177, 184, 191, 197, 204, 211, 218, 225, 233, 241, 246, 253, 5, 11, 18, 26, 34, 39, 46, 53, 62, 68
    db 'ipjhes', 0E6h, 'a', 'awounfwriern flo', 0
    dw 39798, 22324, 13084, 48132, 17910, 8440, 19317, 48534, 19207, 52827, 56265, 34479, 24401, 53410, 14262, 3959, 61E4h, 27129, 33248, 59321, 47466, 56402, 20697, 688, 1157, 35965, 45004
    db 2, 8, 14, 23, 28, 36, 42, 50, 57, 65, 71, 78, 84, 93, 98, 106, 112, 119, 127, 135, 141, 147, 156, 163, 170, 177, 183, 190, 196, 205, 211, 217, 226, 231, 238, 245, 254, 3, 12, 19, 26, 31, 39, 45, 53, 61, 67, 74, 80, 87, 96
    db '', 0E6h, 'a', 'ppvjvdasucikmcm', 0
    db 012h, 0C0h, 031h, 09Fh, 06Fh, 0BBh, 000h, 092h, 038h, 077h, 0BAh, 087h, 0C7h, 0B7h, 0C1h, 041h, 03Dh, 0FAh, 089h, 0E1h, 015h, 0D6h, 017h, 053h, 03Ah, 0C2h, 00Ah, 0B7h, 019h, 06Bh, 051h, 05Bh, 0A4h, 071h, 002h, 0BEh, 022h, 0A6h, 007h, 0C7h, 03Bh, 0A4h, 03Eh, 073h, 073h, 074h, 040h, 0C7h, 0E4h, 061h, 0FEh, 074h, 099h, 006h, 029h, 09Bh, 096h, 099h, 0B4h, 0A9h, 070h, 0CBh, 031h, 032h, 0FEh, 015h, 059h, 0D3h, 05Eh, 02Bh, 0C7h, 0A3h, 094h, 0BDh, 004h, 00Bh, 0CAh, 05Bh, 0ABh, 036h, 09Eh, 0F0h, 06Fh, 00Eh, 047h, 0F7h, 063h, 02Fh, 03Dh, 010h, 04Bh, 03Fh, 0BAh, 0F0h, 04Fh, 0A9h, 06Eh, 09Bh, 086h, 0E4h, 0ECh, 051h, 050h, 0A9h, 02Eh, 03Ch, 03Dh, 0ADh, 00Dh, 0C9h, 0C8h, 043h, 006h, 0E9h, 014h, 076h, 0EAh, 023h, 029h, 0E1h, 0D2h, 031h, 0A1h, 076h, 079h, 0E1h, 0FBh, 008h, 0D1h, 047h, 0C5h, 0D3h, 0B8h, 06Ah, 071h, 0DFh, 061h, 0B9h, 048h, 0ACh, 002h, 08Dh, 00Ah, 089h, 08Fh, 0BFh, 0C5h, 0BBh, 079h, 00Bh, 0CAh, 022h, 015h, 054h, 073h, 0EFh, 023h, 027h, 0E5h, 093h, 0BFh, 019h, 06Ch, 082h, 082h, 097h, 030h, 069h
    db 0, 9, 15, 23, 29, 37, 43, 51, 58, 64, 71, 77, 84, 92, 98, 107, 112, 121, 126, 133, 140, 149, 156, 161, 168, 175, 183, 191, 198, 204, 210, 218, 224, 231, 239
    db 2, 8, 14, 23, 29, 35, 42, 49, 57, 65, 70, 77, 84, 91, 100, 107, 113, 120, 127, 135, 140, 147, 155, 161, 170, 175, 184, 191, 198, 205, 211, 217, 226, 232, 239, 245, 253, 4, 12, 19, 25, 33, 40, 45, 54, 59, 66, 73, 81, 88, 95, 103, 110, 116, 122, 129, 137, 144, 151, 157, 164, 172, 179, 186, 194, 200, 208, 215, 221, 229, 236, 242, 249, 1, 6, 15, 21, 27, 35, 43, 50, 55, 63, 69, 77, 83, 92, 97, 105, 111, 120, 127, 133, 139, 147, 154, 161, 169, 175, 182, 188, 195, 203, 209, 217, 224, 231, 237, 246, 252, 4, 10, 16, 23, 32, 38, 44, 52, 58, 66, 73, 80, 87, 94, 101, 109, 115, 121, 129, 137, 142, 151, 156, 165, 171
    db 1, 9, 14, 21, 28, 35, 44, 49, 56, 64, 71, 79, 85, 91, 98, 105, 114, 121, 126, 134, 140, 149, 155, 161, 170, 175, 183, 191, 198, 205, 210, 219, 224, 233, 239, 246, 254, 5, 11, 18, 25, 31, 39, 47, 53, 59, 67, 75, 82, 87, 95, 101, 108, 117, 122, 131, 136, 144, 151, 157, 166, 172, 178, 187, 194, 200, 208, 214, 221, 227, 234, 242, 249, 1, 7, 13, 22, 28, 36, 41, 49, 55, 63, 70, 76, 84, 90, 99, 104, 113, 118, 127, 134, 140, 147, 154, 162, 167, 174, 182, 188, 195, 203, 211, 218, 224, 230, 239, 245, 253, 3, 11, 17, 24, 30, 38, 45, 53, 59, 66, 72, 80, 86, 95, 101, 108, 114, 121, 129, 137, 143, 150, 156, 165, 171, 177, 186, 191, 199, 207, 214, 220, 226, 235, 241, 247, 0, 7, 14, 19, 27, 34, 42, 48, 55, 63, 69, 76, 82, 91, 97, 104, 111, 117, 124, 131, 139, 146, 152, 161, 167, 174, 181, 188, 196, 202, 209, 217, 222, 231, 237, 243, 252, 2, 9, 15, 24, 30, 36, 43, 51, 57, 64, 72, 80, 87, 92, 99, 108, 114, 121, 128, 134, 142, 150, 157, 164, 171, 178, 185, 190, 198, 205, 211, 220, 225, 232, 240, 247, 253, 4, 13, 19, 25, 33, 40, 47, 54, 61, 67, 75, 81, 90, 96
    times 133 db 0
    db 0F9h, 0F8h, 0BFh, 019h, 003h, 0E9h, 01Ch, 007h, 0E6h, 061h, 022h, 052h, 093h, 062h, 02Eh, 0F1h, 096h, 036h, 09Dh, 050h, 052h, 0DDh, 039h, 01Ch, 030h, 067h, 061h, 016h, 0BFh, 04Ch, 035h, 0EDh, 0A0h, 00Bh, 021h, 044h, 0E8h, 052h, 0E9h, 083h, 005h, 02Ch, 07Eh, 0E0h, 0F2h, 08Bh, 060h, 05Dh, 043h, 097h, 02Eh, 0C1h, 0F8h, 014h, 02Ch, 07Dh, 082h, 04Ah, 0B0h, 03Ch, 0DFh, 08Ah, 065h, 0BDh, 061h, 0B3h, 05Ah, 0C3h, 0E9h, 01Ch, 009h, 048h, 096h, 09Ah, 031h, 0ADh, 0B1h, 0D5h
    db 0C5h, 059h, 057h, 009h, 0FFh, 0CAh, 079h, 014h, 05Fh, 08Fh, 007h, 032h, 054h, 0B1h, 0B4h, 038h, 0DBh, 005h, 003h, 04Ch, 003h, 06Fh, 0BBh, 0AAh, 0ADh, 025h, 046h, 014h, 009h, 04Eh, 0A1h, 054h, 06Eh, 0F1h, 02Fh, 039h, 095h, 07Dh, 031h, 0D8h, 03Bh, 00Bh, 01Ah, 09Dh, 00Ch, 05Dh, 0F4h, 0DBh, 0F4h, 05Eh, 05Fh, 020h, 074h, 078h, 0E6h, 042h, 036h, 0CAh, 085h, 0BFh, 054h, 015h, 0F3h
    times 84 db 0
    db 'vtujvr', 0E6h, 'B', ' cdfkijw', 0
    db 'c rf bsmtu', 0E6h, 'a', 'p', 0
    db 095h, 05Ah, 0B9h, 0FCh, 03Ah, 025h, 05Ah, 021h, 0C7h, 07Fh, 045h, 0F2h, 056h, 0D8h, 0D4h, 0BAh, 005h, 0F0h, 059h, 089h, 001h, 0E5h, 04Ch, 006h, 08Ch, 0A6h, 0CDh, 012h, 02Dh, 073h, 055h, 06Dh, 0DAh, 05Ch, 08Dh, 084h, 08Fh, 036h, 0FEh, 061h, 03Eh, 00Eh, 04Bh, 003h, 042h, 093h, 04Ch, 0EFh, 079h, 0EFh, 003h, 0AEh, 0ABh, 0B4h, 0A6h, 09Ah, 0B9h, 0C6h, 0CAh, 0F7h, 0F1h, 08Bh, 016h, 057h, 0A4h, 040h, 023h, 073h, 06Fh, 0FBh, 076h, 0E1h, 0F0h, 031h, 068h, 06Bh, 01Bh, 010h, 0D3h, 0ADh, 0CDh, 033h, 007h, 02Bh, 0D4h, 0DBh, 06Fh, 096h, 05Fh, 0BAh, 060h, 056h, 09Ah, 035h, 075h, 053h, 076h, 03Bh, 0C1h, 0E6h, 061h, 034h, 0FCh, 0AAh, 04Ah, 0E2h, 02Ah, 06Fh, 0ECh, 0F7h, 0D8h, 05Bh, 0A1h, 08Eh, 07Dh, 066h, 0C8h, 094h, 01Fh, 088h, 0B9h, 0ADh, 0FCh, 0F7h, 0B5h, 0B9h, 0E2h, 0A6h, 085h, 07Dh, 021h, 0E2h, 050h, 041h, 0F3h, 0C3h, 020h, 041h, 065h, 012h, 0CBh, 051h, 0A6h, 014h, 0A0h, 0D5h, 030h, 06Dh, 06Bh, 0D0h, 047h
    db 'mpgjaktw', 0E6h, 'B', 'blphuj', 0
    dw 46954, 38424, 45755, 9876, 34631, 28063, 53718, 2466, 59365, 61E4h, 61110, 49088, 34086, 60854, 24704, 4370, 64203, 41200, 43690, 39987, 27416, 52214, 10367, 41613, 13724, 46971, 49442, 53355, 59953, 56897, 7255, 62175, 55068, 31986, 34365, 52346, 23106, 46145
    dw 8587, 64859, 2359, 32133, 47041, 4699, 55363, 62797, 16009, 17768, 34124, 62086, 59312, 61122, 10432, 63140, 51364, 61E6h, 16954, 14171, 40460, 5281, 65228, 5677
    times 61 db 0
    db 0, 9, 16, 23, 29, 37, 43, 51, 56, 64, 70, 77, 84, 92, 100, 107, 114, 121, 126, 133, 141, 149, 156, 161, 168, 175, 184, 190, 197, 205, 210, 218, 226, 232, 238, 246, 254, 3, 12, 19, 25, 31, 39, 46, 54, 59, 66, 74, 81, 89, 95, 101, 108, 115, 124, 130, 137, 144, 152, 158, 166, 173, 180, 185, 194, 201, 206, 214, 220, 228, 234, 243, 250, 1, 7, 15, 22, 27, 36, 42, 50, 56, 64, 70, 78, 83, 91, 99, 104, 112, 120, 125, 133, 141, 146, 155, 160, 169, 174, 183, 188, 197, 203, 210, 218, 223, 232, 239, 245, 253, 4, 10, 18, 25, 32, 37, 46, 51, 59, 65, 72, 79, 86, 94, 101, 108, 114, 123, 129, 135, 144, 151, 156, 165, 171, 178, 185, 191, 198, 205, 213, 221, 226, 233, 240, 248, 0, 6, 14, 20, 28, 34, 42, 47, 56, 62, 69, 75, 83, 89, 98, 103, 112, 119, 124, 131, 139, 147, 153, 160, 167, 175, 181, 187, 195
    db 0B4h, 023h, 0E0h, 0C6h, 09Ah, 063h, 013h, 0E6h, 061h, 02Eh, 024h, 0C7h, 0ECh, 092h, 0F1h, 0E3h, 0B9h, 00Bh, 091h, 08Bh, 034h, 00Ah, 011h, 0FDh, 0E5h, 09Fh, 09Eh, 0CFh, 025h, 0AEh, 07Bh, 0F7h, 0DDh, 08Ch, 087h, 0E7h, 059h, 085h, 089h, 004h, 01Fh, 037h, 017h, 088h, 038h, 0BBh, 07Bh, 0C5h, 074h, 0FFh, 0A5h, 04Ah, 0A2h, 0A6h, 08Fh, 005h
    db 2, 7, 14, 21, 30, 35, 42, 50, 58, 65, 72, 79, 84, 91, 100, 105, 112, 120, 128, 134, 142, 149, 156, 161, 169, 177, 184, 191, 198, 203, 212, 219, 226, 232, 240, 245, 254, 4, 12, 18, 26, 31, 39, 46, 53, 61, 67, 75, 82, 88, 94, 101, 108, 116, 122, 131, 136, 143, 152, 158, 165, 172, 178, 185, 193, 200, 206, 215, 221, 228, 235, 242, 248, 0, 8, 15, 21, 29, 35, 43, 48, 55, 63, 69, 78, 84, 91, 98, 106, 111, 120, 127, 133, 140, 148, 153, 161, 167, 174, 181, 190, 196, 202, 209, 216, 223, 230, 237, 245, 253, 2, 9, 18, 23, 32, 38, 44, 53, 60, 67, 73, 81, 86, 93, 101, 108, 116, 121, 129, 137, 143, 150
    times 173 db 0
    db 'j gnbbfp', 0E6h, 'a', 'ken', 0
    times 190 db 0
    db 0, 7, 15, 22, 29, 35, 42, 49, 56, 65, 72, 77, 85, 91, 98, 107, 112, 121, 128, 133, 142, 147, 155, 162, 168, 177, 184, 189, 198, 205, 211, 219, 226, 233, 238, 247, 253, 3, 12, 17, 26, 31, 39, 47, 53, 61, 68, 75, 81, 87, 95, 102, 108, 116, 123, 131, 136, 143, 150, 158, 165, 171, 180, 186, 194, 201, 208, 215, 222, 227, 235, 241, 250, 255, 8, 15, 21, 27, 35, 42, 48, 57, 62, 71, 76, 83, 90, 97, 106, 113, 118, 126, 133, 140, 146, 154, 160, 168, 176, 183, 188, 196, 203, 209, 217, 223, 232, 238, 246, 252, 2, 11, 18, 25, 30, 38, 45
    times 177 db 0
    db 'shvskn oksvij', 0E6h, 'B', 'isawhliiwpbujednrpdnpaadek', 0
    db 1, 9, 15, 23, 30, 35, 42, 50, 58, 63, 71, 79, 84, 91, 98, 107, 113, 119, 126, 135, 141, 147, 154, 163, 169, 175, 183, 191, 197, 204, 210, 217, 226, 231, 239, 247, 253, 5, 12, 17, 24, 31, 38, 47, 52, 60, 68, 73, 82, 88, 94, 102, 110, 117, 124, 130, 136, 144, 151, 159, 166, 173, 180, 186, 194, 200, 208, 213, 222, 227, 234, 243, 250, 1, 6, 14, 21, 27, 34, 41, 49, 55, 63, 69, 77, 84, 90, 97, 105, 112, 118, 125, 132, 141, 147, 153, 161, 168, 174, 181, 188, 196, 202, 210, 218, 223, 232, 237, 245, 251, 4, 10, 16, 23, 30, 37, 46, 51, 60, 67, 74, 79, 88, 95, 101, 108, 114, 122, 128
    times 24 db 0
    dw 61E4h, 12247, 46124, 25420, 40651
    times 207 db 0
    dw 60893, 61E6h, 31744, 55979, 18769, 36618, 8213, 8837, 27965, 48028, 51789, 966
    db 058h, 0F4h, 050h, 0C1h, 097h, 018h, 0A9h, 0C1h, 0ADh, 08Fh, 044h, 0DAh, 007h, 0C3h, 091h, 03Dh, 08Fh, 0A3h, 065h, 016h, 0DDh, 0E1h, 0CDh, 038h, 04Eh, 0A5h, 0FEh, 089h, 062h, 043h, 013h, 050h, 0C6h, 0E1h, 073h, 0A7h, 0B0h, 0BDh, 0EAh, 0D6h, 0B4h, 030h, 067h, 0ADh, 028h, 0A7h, 0DBh, 0D7h, 0C5h, 09Dh, 012h, 0EEh, 061h, 00Ch, 0D2h, 00Dh, 021h, 0A1h, 038h, 0A9h, 057h, 023h, 0F6h, 069h, 037h, 0E3h, 0AAh, 014h, 071h, 0EFh, 01Fh, 08Ah, 0FDh, 0E1h, 0FAh, 0B1h, 098h, 01Dh, 04Dh, 034h, 0F8h, 0D3h, 05Eh, 0E0h, 08Eh, 02Bh, 0C5h, 069h, 084h, 0F8h, 061h, 04Eh, 070h, 0F8h, 0C9h, 0F3h, 034h, 04Eh, 0E7h, 027h, 03Ah, 049h, 0C9h, 03Ch, 04Ah, 023h, 01Dh, 058h, 0F8h, 0FCh, 0DCh, 030h, 07Dh, 062h, 09Eh, 037h, 04Eh, 04Fh, 096h, 0EEh, 0BCh, 0D8h, 079h, 0AAh, 025h, 052h, 043h, 0E8h, 06Ch, 015h, 046h, 01Fh, 035h, 053h, 088h, 0E4h, 061h, 0C5h
    times 78 db 0
    db 2, 7, 16, 22, 28, 35, 42, 49, 57, 64, 70, 79, 84, 91, 98, 107, 113, 119, 127, 135, 142, 147, 155, 161, 169, 177, 184, 190, 198, 204, 212, 217, 225, 233, 238, 247, 253, 5, 11, 19, 26, 32, 39, 47, 54, 61, 67, 74, 80, 87, 95, 102, 110, 117, 124, 131, 137, 143, 151, 157, 165, 171, 179, 187, 194, 200, 207, 213, 220, 228, 236, 241, 250, 1, 6, 14, 21, 29, 36, 42, 49, 56, 64, 70, 76, 84, 91, 99, 104, 111, 119, 125, 134, 141, 146, 155, 162, 167, 174, 183, 190, 195, 203, 211, 218, 224, 230, 237, 244, 253, 3, 11, 18, 23, 31, 37, 46, 52, 59, 65, 74, 81, 88, 94, 101, 108, 116, 122, 129, 135, 142, 151, 156, 164, 172, 177, 184, 193, 199, 206, 212, 219, 226, 235, 241, 247, 0, 5, 13, 19, 28, 35, 42, 49, 55, 61, 70, 75, 82, 90, 97, 104, 110, 118, 125, 131, 138, 145, 152, 160, 168, 175, 181, 188, 196, 203, 210, 217, 224, 230, 237, 244, 251, 3, 10, 17, 24, 31, 37, 43, 52, 59, 65, 73, 78, 85, 93, 99, 108, 115, 120, 129, 136, 141, 150, 156, 163, 171, 176, 184, 190, 197, 206, 212, 220, 225, 234, 239, 246, 254, 5, 13, 18, 27, 33, 39, 47, 55, 62, 69, 74, 83, 89
    db 0, 8, 16, 23, 29, 37, 44, 49, 57, 63, 72, 79, 85, 91, 100, 106, 113, 119, 126, 134, 140, 148, 155, 161, 169, 176, 183, 191, 196, 203, 210, 217, 226, 231, 239, 247, 253, 3, 11, 17, 26, 33, 39, 47, 52, 59, 68, 73, 81, 89, 95, 102, 110, 115, 124, 130, 138, 143, 150, 159, 166, 173, 178, 187, 192, 201, 208, 214, 222, 228, 236, 241, 249, 255, 6, 14, 22, 29, 36, 43, 49, 55, 62, 70, 77, 83, 91, 98, 105, 111, 118, 126, 133, 141, 148, 155, 161, 168, 175, 183, 190, 195, 203, 210, 217, 224, 231, 239, 245, 253, 4, 9, 18, 24, 30, 37
    times 78 db 0
    db 009h, 0F9h, 0E7h, 03Eh, 0B3h, 0B7h, 0B7h, 00Dh, 079h, 019h, 000h, 050h, 095h, 0E7h, 0D6h, 021h, 031h, 010h, 0E2h, 0CFh, 04Dh, 0FCh, 01Ch, 0EAh, 027h, 036h, 017h, 016h, 04Bh, 06Eh, 04Eh, 063h, 043h, 0C1h, 085h, 06Ch, 0EEh, 0F8h, 089h, 011h, 0C7h, 00Dh, 087h, 0E0h, 01Dh, 03Bh, 057h, 0D1h, 0A0h, 034h, 026h, 02Eh, 02Eh, 051h, 0CDh, 099h, 04Bh, 0B6h, 065h, 0DCh, 050h, 0F6h, 096h, 0AEh, 0B9h, 007h, 0F0h, 093h, 068h, 0A4h, 05Ch, 047h, 0C0h, 0AEh, 06Bh, 027h, 08Bh, 0B9h, 0E4h, 061h, 0F5h, 064h, 036h, 03Fh, 0A9h, 05Fh, 02Fh, 07Dh, 010h, 0C1h, 0C5h, 0FBh, 045h, 0B7h, 0E6h, 06Fh, 0DDh, 0ADh, 0A4h, 0A8h, 02Fh, 0E8h, 044h, 0CEh, 07Ah, 042h, 0E8h, 078h, 0EAh, 0D9h, 09Fh, 01Ch, 0E7h, 0A6h, 088h, 074h, 04Bh, 0C7h, 0DFh, 043h, 09Eh, 055h, 0C8h, 07Dh, 009h, 0D7h, 0CCh, 083h, 005h, 023h, 034h, 093h, 004h, 029h, 061h, 0D2h, 078h, 047h, 046h, 0F4h, 0E5h, 0B1h, 0ADh, 064h, 0E0h, 01Fh, 0B4h, 082h, 084h, 07Bh, 0ECh, 026h, 0AFh, 0B9h, 011h, 0E5h, 018h, 02Ah, 072h, 09Eh, 00Bh, 022h, 0C0h, 07Fh, 0D1h, 024h, 009h, 046h, 047h, 018h, 079h, 034h
    db 0, 7, 14, 23, 30, 36, 42, 49, 58, 64, 72, 77, 86, 92, 99, 107, 114, 121, 127, 134, 142, 148, 155, 163, 168, 175, 183, 189, 198, 203, 210, 217, 225, 232, 239, 245, 252, 5, 10, 18, 25, 32, 40, 46, 54, 60, 67, 75, 81, 88, 96, 101, 110, 116, 123, 131, 138, 143, 152, 158, 165, 173, 179, 186, 194, 201, 208, 215, 220, 229, 234, 243, 248, 0, 7, 15, 22, 29, 34, 43, 48, 55, 62, 71, 78, 85, 91, 97, 104, 113, 120, 127, 132, 140, 148, 154, 162, 168, 176, 182, 188, 196, 204, 210, 216, 223, 231, 239, 245, 252, 3, 11, 16, 23, 32, 39, 45, 52, 58, 67, 74, 81, 88, 93, 100, 107, 114, 123, 130, 137, 143, 151, 156
    db 2, 7, 16, 22, 28, 37, 42, 51, 58, 63, 71, 77, 84, 93, 100, 105, 113, 121, 128, 133, 141, 147, 154, 162, 168, 176, 182, 190, 197, 205, 211, 217, 224, 231, 240, 247, 254, 5, 11, 18, 25, 31, 40, 47, 53, 60, 67, 75, 82, 89, 95, 103, 109, 117, 122, 129, 136, 143, 151, 159, 164, 172, 178, 187, 192, 200, 206, 213, 222, 229, 235, 242, 248, 255, 7, 13, 21, 29, 35, 43, 48, 55, 62, 70, 76, 84, 91, 99, 105, 111, 119, 126, 133, 139, 148, 153, 160, 168, 176, 182, 189, 195
    db 1, 9, 16, 23, 29, 36, 44, 51, 57, 64, 70, 78, 86, 93, 100, 106, 114, 119, 126, 133, 142, 149, 154, 161, 168, 176, 182, 191, 196, 204, 212, 217, 225, 231, 240, 245, 252, 5, 11, 19, 25, 33, 40, 47, 53, 61, 68, 75, 80, 87, 94, 101, 108, 116, 122, 131, 136, 143
    times 210 db 0
    db 2, 7, 15, 21, 29, 37, 42, 49, 56, 63, 72, 77, 85, 91, 99, 105, 112, 121, 127, 133, 140, 148, 156, 162, 170, 175, 184, 191, 196, 203, 210, 219, 224, 232, 240, 245, 253, 3, 10, 17, 25, 31, 39, 47, 53, 60, 66, 75, 82, 88, 95, 101, 108, 117, 123, 130, 138, 143, 151, 157, 164, 171, 180, 185, 192, 200, 208, 213, 221, 229, 234, 243, 250, 255, 6, 13, 20, 29, 34, 43, 48, 56, 62, 69, 76, 83, 90, 99, 104, 113, 118, 127, 133, 141, 148, 154, 161, 169, 174, 183, 188, 197, 204, 209, 218, 224, 232, 238, 244, 253, 2, 11, 18, 24, 32, 39, 44, 52, 59, 66, 72, 81, 87, 94, 101, 107, 116, 121, 130, 136, 143, 149, 156, 165, 170, 177, 186, 191, 198, 207, 212, 220, 228, 233, 242, 248, 254, 5, 12, 19, 28, 34, 42, 49, 55, 61, 68, 76, 82, 89, 96, 104, 112, 118, 126, 132, 139, 147, 154, 161, 168, 174
    db 043h, 032h, 010h, 075h, 0BCh, 014h, 0E3h, 0DBh, 02Eh, 07Ch, 070h, 0A8h, 0C7h, 06Bh, 0DCh, 044h, 010h, 0B3h, 0FAh, 053h, 0F4h, 002h, 035h, 016h, 037h, 0EDh, 087h, 005h, 085h, 09Dh, 0B0h, 0B9h, 0C2h, 037h, 074h, 075h, 075h, 08Eh, 0DAh, 060h, 02Fh, 011h, 0E7h, 053h, 00Ah, 08Eh, 01Ah, 031h, 091h, 05Ch, 079h, 0E4h, 061h, 004h, 0E6h, 08Eh, 083h, 03Bh, 063h, 0CEh, 08Dh, 027h, 05Ch, 0F3h, 073h, 0E1h, 042h, 0A1h, 001h, 0E2h, 0A3h, 05Eh, 0D5h, 0E5h, 0B0h, 083h, 0BCh, 0E2h, 0CEh
    db 'i', 0E6h, 'B', 'ubk deje olcwuo', 0
    dw 10390, 36922, 30572, 42E6h, 22331, 26428, 32084, 1226, 65140, 56838, 37955, 16025, 35776, 20584, 52793, 22691, 59094, 25887, 63640, 19134, 57099, 40845, 63416, 65273, 2495
    db 047h, 00Dh, 076h, 0C9h, 045h, 014h, 08Fh, 056h, 028h, 0F9h, 0BCh, 020h, 05Eh, 0D2h, 076h, 0EBh, 0A2h, 0B0h, 0A7h, 028h, 0B2h, 077h, 06Dh, 046h, 0B6h, 008h, 040h, 021h, 023h, 022h, 0E8h, 07Fh, 042h, 0EAh, 050h, 07Ah, 00Ah, 026h, 077h, 0FCh, 0F7h, 0E7h, 0E2h, 09Bh, 0E2h, 0A8h, 0E8h, 058h, 09Ah, 0B8h, 004h, 032h, 08Eh, 017h, 088h, 036h, 0C4h, 079h, 071h, 037h, 0DBh, 03Bh, 044h, 04Fh, 08Ch, 031h, 065h, 00Eh, 056h, 0F8h, 0D6h, 0E2h, 064h, 0CCh, 0EDh, 0A0h, 0B1h, 023h, 037h, 0C0h, 0A7h, 006h, 00Ah, 017h, 08Fh, 0C0h, 093h, 02Eh, 0EDh, 0A0h, 037h, 0AFh, 0AAh, 0A9h, 0C9h, 0EFh, 0F5h, 047h, 06Dh, 072h, 0B9h, 0E4h, 061h, 041h, 040h, 071h, 0BCh, 0BEh, 012h, 03Dh, 051h, 08Ch, 0D0h, 010h, 02Eh, 03Ah, 09Ch, 077h, 007h, 08Ah, 06Fh, 018h, 01Ah, 0E4h, 07Eh, 0B4h, 0C4h, 028h, 0DFh, 084h, 0D4h, 0F6h, 023h, 072h, 0CAh, 095h, 0FFh, 003h, 0F5h, 07Ah, 0FCh, 00Bh, 0B7h, 0F9h, 097h, 074h, 078h, 0DEh, 0B3h, 0AAh, 0DDh, 0ABh, 009h, 0F6h
    db 050h, 01Dh, 0CEh, 03Fh, 05Fh, 060h, 0FAh, 07Ah, 093h, 0ECh, 01Bh, 034h, 0A4h, 013h, 080h, 042h, 0A8h, 03Fh, 092h, 070h, 0E9h, 0F7h, 0D6h, 094h, 08Bh, 080h, 07Dh, 08Fh, 0E4h, 061h, 08Dh, 089h, 017h, 040h, 0A5h, 081h, 07Ah, 03Eh, 025h, 00Bh, 03Dh, 0D7h, 015h, 0A1h, 0F0h, 0AAh, 0A9h, 00Bh, 027h, 099h, 07Eh, 058h, 018h, 00Bh, 05Ah, 041h, 0D1h, 00Dh, 0ADh, 090h, 055h, 0B9h, 01Eh, 0AEh, 01Ah, 0C2h
    times 18 db 0
    db 'unk', 0E6h, 'a', 'wcbrnnkb', 0
    db 0E3h, 0E1h, 00Ah, 064h, 0E5h, 015h, 0E3h, 039h, 041h, 083h, 0BDh, 00Fh, 018h, 05Ch, 09Ah, 089h, 069h, 095h, 006h, 0D1h, 0E2h, 095h, 0D4h, 078h, 0F6h, 0F1h, 013h, 099h, 0DDh, 01Bh, 033h, 0CDh, 096h, 0BDh, 082h, 017h, 0EEh, 0D0h, 0EEh, 0DFh, 041h, 0AAh, 093h, 0FBh, 0FDh, 0B6h, 0C1h, 0D4h, 057h, 099h, 084h, 07Ch, 0F1h, 0E8h, 053h, 0EDh, 011h, 029h, 0C5h, 015h, 0E9h, 07Ch, 095h, 074h, 0B9h, 079h, 001h, 03Ah, 0EEh, 095h, 04Bh, 0A1h, 0E8h, 0E4h, 061h, 015h, 013h, 0C0h, 002h, 00Ah, 0C6h, 0E1h, 0BDh, 025h, 015h, 0A6h, 036h, 0E8h, 02Ah, 0BCh, 0E0h, 01Ch, 0C8h, 0CFh, 0D0h, 050h, 01Ch, 0D6h, 045h, 0E3h, 00Eh, 088h, 069h, 0F2h, 027h, 0BCh, 059h, 0D1h, 022h, 0F4h, 0A5h, 066h, 018h, 068h, 0EDh, 034h, 005h, 0E4h, 01Fh, 07Ch, 075h, 0F7h, 0C2h, 0B6h, 011h, 0B0h, 0ADh, 0C4h, 0AAh, 0D3h, 04Eh, 02Fh, 0C4h, 053h, 077h, 04Ch, 06Dh, 077h, 0ABh, 001h, 0DCh, 03Dh, 02Ah, 00Dh, 0C2h, 0E7h, 0F8h, 077h, 05Dh, 01Ch, 0E0h, 05Eh, 06Eh, 054h, 0D0h, 0EAh, 0AAh, 0C2h, 0B1h, 07Bh, 000h, 0A7h, 076h, 03Ah, 014h, 01Fh, 003h, 073h, 0F5h, 098h, 0BBh, 090h, 0D9h, 074h
    db 'lg brwcagffklghakj', 0E6h, 'B', 'lcrfjdc nthmipfap', 0
    times 100 db 0
    db 0, 9, 14, 22, 29, 36, 42, 49, 58, 64, 72, 79, 86, 92, 99, 105, 113, 120, 127, 133, 140, 148, 154, 163, 168, 175, 182, 189, 198, 204, 212, 217, 226, 232, 239, 245, 254, 5, 11, 19, 24, 33, 38, 46, 53, 60, 68, 74, 82, 88, 95, 101, 108, 115, 123, 131, 138, 145, 150, 158, 166, 173, 179, 185, 193, 200, 207, 214, 222, 228, 236, 241, 249, 1, 7, 13, 21, 28, 34, 42, 48, 55, 62, 70, 77, 84, 92, 97, 106, 111, 118, 127, 133, 139, 146, 153, 162, 169, 174, 183, 188, 197, 204, 209
    db 2, 7, 15, 23, 29, 36, 42, 49, 58, 65, 70, 78, 85, 91, 99, 105, 113, 119, 127, 134, 142, 147, 154, 162, 169, 176, 183, 189, 197, 203, 212, 218, 225, 233, 238, 247, 254, 5, 10, 19, 25, 32, 38, 45, 52, 61, 68, 74, 82, 87, 95, 101, 109, 115, 123, 130, 138, 145, 151, 157, 166, 172, 178, 185, 193, 201, 206, 213, 221, 227, 235, 242, 249, 255, 6, 15, 22, 29, 35, 42, 48, 56, 62, 71, 76
    dw 58327, 24272, 34291, 5192, 61E4h, 52909, 35834, 54139
    db 1, 8, 16, 21, 30, 35, 44, 49, 58, 64, 71, 79, 86, 93, 98, 107, 112, 121, 126, 134, 142, 147, 155, 163, 169, 177, 184, 190, 196, 205, 210, 219, 224, 233, 239, 245, 252, 4, 12, 18, 24, 31, 40, 46, 54, 59, 67, 74, 81, 87, 96, 102, 108, 115, 123, 131, 138, 143, 151, 158, 165, 173, 178, 186, 192, 201, 208, 213, 220, 229, 234, 242, 250, 0, 7, 13, 22, 27, 35, 41, 48, 56, 63, 71, 76, 84, 92, 97, 104, 111, 118, 125, 132, 141, 146, 154, 160, 167, 174, 181, 190, 196, 204, 210, 217, 224, 232, 237, 244, 252, 2, 11, 18, 25, 31, 39, 46, 52, 60
    times 212 db 0
    times 234 db 0
    times 43 db 0
    times 120 db 0
    dw 17481, 41314, 28922, 59090, 20775, 46282, 32255, 49226, 56615, 57797, 9777, 10440, 61E4h, 17901, 45254, 32708, 44958, 51629, 39750, 27703, 7074, 19920, 5150, 53785, 18079, 10588, 28914, 27849, 11560, 58132
    dw 16035, 7470, 28487, 6377, 50564, 36783, 57281, 61E4h, 41870, 13485, 5614, 25958, 53607, 59606, 58682, 25721, 36512, 19939, 49793, 17719, 61725, 60441
    db 2, 9, 14, 21, 29, 35, 42, 49, 58, 65, 72, 77, 84, 93, 100, 107, 113, 119, 128, 133, 141, 147, 155, 162, 168, 177, 184, 190, 198, 204, 211, 217, 225, 233, 240, 246, 254, 3, 12, 19, 25, 32, 39, 47, 53, 61, 68, 74, 81, 87, 95, 103, 108, 116, 123, 131, 137, 145, 151, 158, 165, 172, 178, 186, 194, 200, 206, 214, 221, 227, 236, 243, 250, 1, 6, 15, 22, 29, 35, 41, 49, 56, 63, 69, 76, 83, 92, 97, 104, 111, 119, 125, 132, 139, 147, 155, 162, 169, 174, 181, 190, 196, 203, 209, 216, 225, 230, 239, 246, 253, 2, 11, 16, 24, 32, 38, 44, 53, 60, 66, 74, 80, 88, 94, 100, 108, 115, 123, 128, 137, 144, 151, 157, 164, 172, 179, 184, 192, 200, 207, 213, 221, 227, 235, 240, 249, 254, 6, 14, 19, 26, 33, 42, 49, 55, 61, 70, 76, 83, 89, 97, 105, 110, 119, 125, 133, 139, 145, 152, 161, 166, 173, 180, 189, 195, 201, 208, 217, 223, 231, 238, 245, 252, 3, 10, 16, 24, 31, 37, 43, 51, 57, 66, 72, 80, 85, 94, 101, 106
    db 'orjgbgarwcrka', 0E6h, 'a', 'odevgri', 0
    times 193 db 0
    times 283 db 0
    dw 34159, 61364, 61794, 55326, 19893, 21498, 9971, 664, 43136, 38946, 25271, 17153, 59781, 41728, 11630, 13512, 63283, 43110, 53501, 19620, 38389, 42E6h, 20544, 37645, 56903, 42496, 43173, 22089, 2645, 61640, 31683, 17212, 29465, 31478, 28600
    db 08Dh, 000h, 00Ah, 000h, 021h, 03Dh, 0A3h, 06Ah, 098h, 05Ch, 03Ah, 081h, 023h, 017h, 0E0h, 044h, 0E9h, 079h, 0ABh, 082h, 05Bh, 05Ch, 06Eh, 050h, 02Bh, 008h, 08Fh, 0DEh, 061h, 0F8h, 0C2h, 0ABh, 0BBh, 0CCh, 073h, 04Bh, 0EEh, 0AAh, 07Eh, 09Ah, 00Ch, 0C8h, 0FFh, 0F1h, 0C6h, 035h, 039h, 0BCh, 088h, 0A6h, 0E9h, 0CFh, 09Ch, 00Bh, 052h, 042h, 049h, 067h, 054h, 0EFh, 048h, 06Fh, 000h, 08Ah, 0ECh, 0D5h, 07Dh, 03Ch, 066h, 041h, 05Ch, 0E2h, 001h, 050h, 0B6h, 09Ch, 0AFh, 01Ch, 05Fh, 06Fh, 093h, 091h, 0FFh, 04Fh, 05Bh, 094h, 042h, 008h, 061h, 02Eh, 036h, 0E5h, 06Eh, 03Dh, 084h, 015h, 027h, 0B4h, 05Dh, 0B0h, 093h, 072h, 0BAh, 064h, 0D4h, 0B9h, 064h, 0D4h, 0BCh, 06Ah, 0ACh, 0F6h, 0BEh, 09Ch, 069h, 0EAh, 043h, 05Bh, 0ACh, 006h, 01Bh, 0C3h, 094h, 049h, 0FCh, 0E1h, 098h, 0B8h, 079h, 0A0h, 0F9h, 002h, 069h, 0B1h, 07Bh, 0BAh, 06Fh, 0E4h, 061h
    dw 51570, 25807, 22482, 15212, 44193, 61E6h, 59593, 15792, 7136, 60398, 21442, 11425, 601, 60543, 27994, 8796, 32603, 60397, 50931, 46005
    dw 25709, 35033, 36741, 36032, 55251, 62812, 42033, 56725, 42E6h, 11021
    dw 46727, 43797, 41081, 26091, 26342, 5301, 40906, 21366, 42E6h, 11524, 55002, 65462, 47171, 40032, 30418, 58973, 41233, 51624, 13024, 52014, 37184, 63651, 63242
    times 216 db 0
    times 263 db 0
    db 071h, 060h, 09Ch, 0F9h, 06Bh, 0C2h, 0FEh, 075h, 091h, 034h, 017h, 05Eh, 09Ah, 045h, 093h, 051h, 00Bh, 008h, 09Ah, 008h, 0AAh, 043h, 0CFh, 062h, 047h, 0D7h, 03Ah, 04Fh, 00Bh, 0B2h, 0F1h, 0A2h, 0C1h, 035h, 091h, 0E8h, 0A3h, 00Fh, 038h, 08Ch, 0B5h, 054h, 092h, 0F6h, 0A4h, 013h, 084h, 08Bh, 077h, 081h, 0ECh, 05Fh, 087h, 032h, 0ABh, 078h, 02Bh, 0E4h, 0A7h, 07Eh, 01Ah, 0CDh, 05Eh, 03Eh, 06Ah, 007h, 0C7h, 0D2h, 01Ch, 02Dh, 07Ah, 068h, 0E0h, 006h, 01Fh, 0A0h, 0D3h, 07Ch, 0C7h, 0ABh, 04Bh, 07Ah, 0E7h, 038h, 035h, 06Bh, 027h, 064h, 099h, 0CEh, 0FDh, 095h, 09Eh, 0F1h, 0BCh, 090h, 060h, 0D3h, 026h, 03Ch, 098h, 001h, 00Ch, 027h, 0F7h, 0B0h, 027h, 02Ch, 0B3h, 046h, 01Eh, 05Fh, 045h, 0E6h, 04Bh, 03Dh, 0E4h, 016h, 012h, 045h, 05Ch, 029h, 071h, 045h, 03Fh, 04Dh, 0E8h, 0B8h, 066h, 038h, 0CCh, 01Bh, 06Bh, 03Dh, 0B3h, 024h, 0D4h, 0ECh, 0B4h, 021h, 0E4h, 028h, 0FAh, 077h, 0B4h, 0E4h, 061h, 0B5h, 06Fh, 0B6h, 064h, 09Bh, 08Ah, 039h, 0D5h, 0F3h, 001h, 0B2h, 0AAh, 069h, 016h, 0E1h, 0B3h, 0C1h, 03Ah, 073h, 0DAh, 09Fh, 018h, 057h, 052h, 05Dh, 0FCh, 0CAh, 0C2h
    db 1, 7, 16, 22, 30, 37, 44, 50, 57, 64, 72, 78, 85, 91, 100, 107, 113, 121, 128, 134, 141, 148, 155, 163, 170, 175, 182, 189, 198, 205, 211, 219, 224, 231, 240, 245, 252, 4, 10, 17, 25, 31, 39, 47, 52, 60, 66, 73, 82, 87, 96, 101, 110, 117, 124, 129, 137, 144, 152, 157, 166, 173, 180, 186, 192, 199, 208, 215, 220, 229, 234, 241, 248, 255, 6, 15, 22, 27, 34, 41, 49, 55, 62, 71, 78, 84, 91, 98, 106, 112, 119, 126, 132, 141, 147, 153, 161, 169
    db 0, 9, 14, 23, 28, 37, 44, 50, 58, 65, 72, 78, 85, 93, 98, 106, 113, 121, 126, 134, 142, 148, 154, 161, 170, 175, 183, 190, 197, 205, 211, 219, 225, 232, 238, 246, 253, 5, 10, 18, 26, 31, 40, 47, 54, 59, 68, 75, 82, 87, 96, 102, 109, 116, 122, 129, 137, 145, 152, 157, 165, 173, 178, 185, 192, 200, 208, 215, 222, 228, 234, 241, 249, 255, 8, 15, 20, 29, 35, 41, 48, 57, 64, 70, 77, 85, 91, 99, 104, 112, 118
    db 'rtmasf', 0E6h, 'a', 'wj wisus stofkjhdogo', 0
    db 1, 8, 16, 23, 30, 37, 43, 49, 58, 64, 70, 79, 84, 91, 100, 106, 112, 120, 127, 135, 140, 147, 155, 161, 168, 175, 183, 189, 198, 204, 211, 219, 225, 232, 240, 245, 253, 4, 12, 19, 25, 31, 38, 45, 52, 60, 67, 74, 81, 87, 94, 101, 109, 115, 123, 129, 137, 143, 151, 159, 166, 172, 179, 186, 192, 201, 206, 213, 220, 229, 236, 243, 248, 0, 7, 14, 21, 28, 34, 43, 49, 55, 64, 70, 78, 83, 92, 97, 104, 113, 118, 125, 134, 139, 146, 154, 160, 167, 176, 181, 190, 195, 204, 210, 216, 224, 231, 239, 245, 253, 2, 11, 18, 25, 32, 37, 44, 53, 60, 67, 73, 79, 88, 95, 102, 108, 116, 122, 130, 135, 143, 151, 158, 164, 170, 177, 185, 193, 199, 206, 214, 220, 226, 234, 240, 247, 0, 5, 14, 21, 26, 33, 40, 47, 55, 61, 68, 76, 84, 89, 97, 105, 110
    times 152 db 0
    times 114 db 0
    db 'fvm cagshjpcpfjnjifmtrgcccin fbpie', 0E4h, 'a', 'ws', 0
    times 174 db 0
    db 'wb alakgr lahkgfmwgu o nd', 0E4h, 'a', 'wtvdoci hnjdd', 0
    db 2, 8, 14, 22, 30, 36, 42, 49, 56, 65, 70, 79, 84, 93, 99, 107, 112, 120, 126, 133, 142, 147, 156, 161, 168, 176, 182, 189, 196, 204, 210, 217, 225, 231, 238, 245, 254, 3, 10, 19, 25, 32, 40, 46, 52, 59, 67, 75, 82, 88, 96, 103, 110, 115, 122, 131, 138, 143, 152, 159, 165, 172, 178, 185, 194, 201, 207, 213, 222, 229, 236, 242, 248, 0, 7, 15, 22, 27, 35, 41, 50, 55, 62, 71, 78, 85, 92, 97, 104, 112, 118, 127, 132, 141, 148, 155, 162, 168, 174, 181, 188, 196, 203, 210, 217, 225, 230, 237, 244, 253, 2, 9, 16, 24, 30, 39, 44, 53, 59, 66, 72, 80, 88, 95, 101, 107, 116, 122, 128, 136, 143, 149, 158, 164, 170, 178, 184, 191, 198, 207, 214, 221, 228, 233, 241, 248, 255, 5, 14, 19, 26, 34, 41
    db 1, 7, 15, 21, 28, 35, 43, 51, 57, 64, 72, 79, 86, 92, 98, 106, 113, 121, 127, 134, 141, 149, 154, 163, 168, 176, 182, 191, 198, 203, 212, 219, 224, 233, 240, 245, 252, 5, 10, 17, 25, 33, 39, 45, 54, 61, 66, 74, 80, 87, 94, 103, 109, 117, 123, 130, 138, 145, 152, 158, 166, 171, 180, 185, 192, 201, 208, 214, 221, 227, 235, 241, 249, 1, 8, 15, 21, 29, 34, 41, 48, 57, 64, 71, 78, 84, 91, 97, 106, 112
    db ' ifpud ', 0E6h, 'a', 'regc', 0
    times 102 db 0
    db 'uh nnsbj gsdkbw lidb keoi', 0E6h, 'a', 'p', 0
    db 0, 7, 15, 23, 28, 37, 42, 50, 58, 64, 72, 79, 86, 91, 100, 106, 112, 119, 127, 134, 140, 148, 155, 162, 169, 176, 184, 191, 198, 205, 211, 217, 225, 233, 239, 245, 252, 4, 12, 19, 26, 32, 40, 45, 52, 61, 66, 74, 80, 89, 96, 103, 109, 115, 124, 131, 138, 145, 150, 159, 165, 172, 178, 185, 192, 201, 208, 215, 222, 227, 236, 243, 248, 0, 6, 14, 20, 27, 35, 43, 50, 57, 63, 71, 77, 85, 92, 98, 104, 112, 120, 127, 132, 140, 148, 155, 160, 167, 174, 183, 188, 196, 202, 211, 216, 223, 230, 239, 244, 251, 2, 10, 18, 25, 32, 38, 44, 53, 58, 66, 73, 80, 87, 95, 101, 107, 116, 122, 129, 137, 143, 151, 158, 164, 171, 177, 184, 193, 200, 207, 214, 219, 227
    db 'fecoa', 0E4h, 'a', 'lkbbhh elr gangri', 0
    dw 34387, 49998, 37057, 32890, 14670, 6041, 63864, 48664, 32734, 33171, 29687, 17514, 2997, 52343, 24582, 48903, 43431, 23069, 28058, 42E6h, 30175, 52099, 54954, 29771, 54008, 57928, 56632, 5215, 19043, 56021, 12422, 50346, 21312, 14273, 36418, 23605, 13237
    dw 25349, 19273, 24062, 30739, 64825, 59730, 23471, 61E4h, 13280
    db 031h, 098h, 027h, 07Eh, 021h, 0A9h, 0FAh, 040h, 017h, 060h, 0C2h, 087h, 0FAh, 066h, 007h, 052h, 003h, 034h, 08Dh, 037h, 05Eh, 046h, 044h, 00Ah, 01Dh, 0C6h, 01Bh, 03Bh, 0C2h, 0B0h, 0EEh, 0D6h, 05Eh, 019h, 09Eh, 03Dh, 049h, 0CFh, 08Ah, 089h, 031h, 0D7h, 08Dh, 013h, 08Fh, 01Eh, 06Eh, 04Ch, 0C6h, 044h, 044h, 006h, 07Fh, 03Dh, 0C1h, 0BCh, 0C3h, 03Ah, 008h, 0E4h, 0E0h, 0AEh, 0B5h, 000h, 0E6h, 042h, 088h, 04Ah, 04Dh, 039h, 01Bh, 0A6h, 0E4h, 021h, 0A8h, 0CAh, 0E2h, 0C2h, 0A2h, 03Fh, 011h, 01Bh, 0ABh, 0ABh, 027h, 0E1h, 007h, 07Dh, 0E6h, 09Eh, 063h, 0E1h, 091h, 0C4h, 071h, 019h, 0FEh, 032h, 084h, 0E2h, 0EAh, 0FAh, 020h, 0DFh, 0A9h, 0EBh, 0E4h, 040h, 028h, 040h, 0DDh, 0AAh, 0ACh, 0CFh, 0D4h, 0C1h, 0F8h, 0D2h, 071h, 0F8h, 018h, 084h, 04Ch, 080h, 01Bh, 063h, 006h, 03Ah, 05Dh
    db 'u sphchfeoagiffwbcj', 0E4h, 'a', 'vmeiejduo', 0
    db 'lor', 0E6h, 'a', 'uaptdhdltndcmvrod p', 0
    db 0C8h, 07Bh, 015h, 0E6h, 042h, 06Fh, 0E0h, 0E6h, 062h, 0D4h, 03Ah, 00Ah, 0F6h, 04Fh, 0F7h, 0B2h, 0A1h, 0ADh, 031h, 033h, 0A7h, 028h, 079h, 03Bh, 09Fh, 0F8h
    dw 15508, 63993, 41734, 30471, 33360, 42E6h, 39360, 9996, 57325, 16950
    times 145 db 0
    db 'fegdntoe', 0E4h, 'a', 'gopptcfjtpes', 0
    db 096h, 04Ch, 0BBh, 02Ah, 0E6h, 061h, 004h, 0FFh, 01Ch, 0CEh, 08Dh, 01Bh, 0C9h, 0EDh, 0DAh, 004h, 06Dh, 063h, 0DBh, 03Eh, 0E7h, 0C3h, 016h, 02Eh, 03Eh, 075h, 0B0h, 088h, 0B9h, 074h, 0BCh, 0A5h, 0E0h, 030h, 06Fh, 0D0h, 06Dh, 093h, 056h
    dw 27408, 13631, 22562, 8543, 33330, 35285, 4406, 21325, 44464, 30321, 2981, 47778, 1130, 13480, 24632, 25083, 6690, 61E4h, 63947, 29136, 44043, 12923, 28349, 30215, 63047, 1986, 7234, 33401, 61646, 9366, 53507, 30451, 26924, 3693, 40201, 43456
    dw 45613, 33633, 34041, 17657, 64095, 55215, 58722, 54903, 24829, 23774, 57087, 60447, 16177, 41598, 9705, 44790, 57435, 4254, 25011, 13842, 20463, 55882, 16731, 47722, 41336, 42E6h, 61424, 52395, 59247, 35163, 28194, 56608, 52676, 54165, 17653, 8306, 12628, 19786
    db 1, 7, 15, 23, 30, 35, 42, 49, 57, 63, 71, 77, 84, 93, 98, 105, 114, 121, 127, 134, 141, 149, 155, 161, 168, 175, 182, 190, 197, 203, 210, 217, 225, 231, 239, 246, 253, 5, 11, 17, 26, 33, 40, 46, 54, 59, 67, 73, 82, 89, 96, 102, 110, 116, 122, 129, 138, 144, 150, 157, 165, 172, 179, 186, 193, 200, 206, 214, 222, 227, 236, 242, 249, 0, 6, 15, 21, 28, 36, 42, 48, 57, 63, 69, 77, 83, 91, 99, 106, 111, 118, 126, 133, 140, 147, 154, 162, 168, 174, 182, 189, 197, 203, 209, 216, 223, 232, 238, 246, 253, 3, 9, 17, 23, 32, 37, 44, 53, 58, 67, 72, 79, 86, 94, 101, 109, 115, 121, 128, 136, 142, 151, 156, 165, 171, 178, 184, 191, 199, 206, 214, 219, 228, 234, 242, 248, 255, 5, 13, 21, 28, 34, 40, 48, 56, 61, 68, 77, 84, 90, 98, 104, 112, 118, 124, 133, 138, 146, 154, 160, 168, 173, 182, 187, 196, 202, 208, 215, 223, 229, 237, 245, 252, 2, 9, 16, 22, 30, 37, 43, 51, 59, 66, 71, 78, 86, 94, 100, 108, 115, 121, 128, 136, 142, 150, 156, 164, 169, 176, 185, 191, 199, 205, 213, 219, 226, 234, 239, 247
    db 05Dh, 0E7h, 014h, 078h, 0A3h, 03Ch, 0BDh, 0D5h, 05Eh, 0ACh, 0FFh, 05Dh, 0C1h, 0D4h, 08Dh, 0CDh, 0CDh, 0BAh, 071h, 0A1h, 0E4h, 0EEh, 0A9h, 084h, 091h, 0FBh, 00Fh, 028h, 0CCh, 02Ah, 05Dh, 04Ah, 0D4h, 0F2h, 034h, 066h, 04Fh, 007h, 026h, 018h, 0CAh, 0ADh, 0BDh, 0BAh, 068h, 0D8h, 0BAh, 004h, 0E6h, 042h, 0E9h, 049h, 09Bh, 0CAh, 0D0h, 085h, 0BBh, 081h, 00Bh, 033h, 06Dh, 036h, 04Dh, 058h, 008h, 059h, 005h, 024h, 0BCh, 042h, 0F8h, 062h, 05Ch, 033h, 094h, 0FDh, 06Dh, 040h, 09Bh, 092h, 085h, 078h, 079h, 057h, 0F9h, 071h, 023h, 0D3h, 0CFh, 03Ah, 0CFh, 0F9h, 09Dh, 0D3h, 052h, 0C5h, 00Ch, 00Dh, 095h, 068h, 082h, 0D7h, 016h, 0B6h, 065h, 044h, 0C3h, 0C5h, 0D2h, 0EFh, 033h, 0F3h, 000h, 083h, 0CCh, 0BFh, 0AAh, 086h, 000h, 071h, 082h, 0E3h, 054h, 0B2h, 059h, 092h, 0FFh, 048h, 0AFh, 015h, 065h
    dw 34412, 27152, 51940, 61E4h
    db 1, 8, 15, 23, 28, 35, 44, 51, 58, 63, 70, 78, 84, 93, 100, 105, 112, 119, 127, 135, 141, 147, 155, 161, 168, 176, 183, 191, 198, 203, 211, 219, 224, 233, 238, 245, 253, 3, 10, 17, 25, 31, 38, 46, 52, 61, 67, 73, 82, 88, 94, 101, 109, 115, 122, 129, 136, 145, 150, 158, 165, 173, 180, 185, 192, 201, 206, 214, 222, 229, 234, 243, 249, 0, 6, 13, 22, 27, 35, 42, 48, 57, 62, 69, 78, 83, 90, 97, 105, 111, 120, 125, 133, 141, 148, 153, 160, 168, 176, 183, 188, 195, 203, 209, 217, 225, 231, 238, 244, 253, 3, 10, 18, 25, 32, 37, 44, 53, 58, 67, 74, 81, 87, 95, 102, 107, 114, 123, 130, 137, 142, 149, 158, 163, 170, 178, 186, 192, 199, 207, 212, 219, 227, 234, 240, 249, 254, 5, 13, 20, 26, 34, 40, 47, 55, 63, 70, 75, 83, 91, 97, 105, 110, 117, 125, 132, 140, 146, 153, 160, 166, 175, 181, 189, 195, 201, 208, 215, 224, 230, 238, 243, 250, 1, 10, 17, 24, 30, 36, 45, 51, 57, 66, 72, 79, 87, 94, 99, 108, 113, 120, 127, 136, 143, 150, 155, 162, 170, 177, 185, 192
    db 'ginislok', 0E4h, 'a', 'dukv', 0
    db 057h, 046h, 0A4h, 006h, 048h, 0DEh, 03Fh, 033h, 0ECh, 006h, 002h, 028h, 036h, 0FFh, 078h, 030h, 02Eh, 05Ah, 0F4h, 02Eh, 0F7h, 082h, 0E4h, 091h, 0CAh, 007h, 003h, 099h, 0DCh, 0E6h, 061h, 030h, 0BAh, 047h, 0B5h, 0B2h, 036h, 00Bh, 09Ch, 041h, 041h, 082h, 066h, 034h, 0E1h, 09Ch, 01Eh, 087h, 0D3h, 0A4h, 072h, 096h, 03Fh, 04Bh, 0B4h, 0C7h, 049h, 086h, 089h, 088h, 02Ah, 08Ah, 010h, 0BBh, 016h, 00Ah, 0EDh, 0B6h, 0D9h, 052h, 0FEh, 08Eh, 078h, 01Fh, 0CEh, 0D3h, 00Ch, 03Eh, 012h, 068h, 017h, 068h, 062h, 091h, 033h, 0D5h, 02Fh, 031h, 080h, 0ADh, 063h, 05Ch, 0D9h, 015h, 0A2h, 02Ah, 0E5h, 027h, 0B7h, 0FFh, 076h, 061h, 06Ah, 011h, 017h, 09Dh, 03Eh, 01Ah, 061h, 0BCh, 032h, 0B1h, 01Fh, 07Bh, 0BEh, 0B9h, 0A9h, 057h, 0CEh, 0BFh, 062h, 062h, 0D8h, 072h, 05Bh, 055h, 009h, 097h, 0EAh, 02Dh, 08Bh, 040h, 0EFh, 058h, 035h, 035h, 0D6h, 0D7h, 049h, 02Bh, 003h, 0FBh, 05Eh, 045h, 08Dh, 0DEh, 064h, 041h, 0F8h, 09Fh, 0E6h, 0E3h, 009h, 0FCh, 039h, 0D5h, 077h, 04Dh, 046h, 0AAh, 0D6h, 009h, 03Ah, 097h, 080h, 03Ah, 01Fh, 07Bh, 0CBh, 053h, 051h, 091h
    db 1, 8, 14, 22, 28, 35, 43, 51, 56, 64, 71, 79, 84, 93, 99, 107, 113, 120, 127, 133, 140, 148, 154, 163, 170, 175, 182, 189, 196, 203, 210, 218, 226, 233, 239, 245, 253
    db 'kmawfveawpposbhf', 0E6h, 'a', 'dkglelcf', 0
    dw 7977, 61736, 32779, 60103, 6773, 48023, 19508, 52959, 55196, 46317, 20268, 18142, 17914, 53963, 63210, 44068, 18203, 27813, 15903, 53268, 60522, 42080, 55379, 63874, 45655, 61E4h, 4256, 28853, 36047, 17276, 4604, 4611, 47481
    dw 48185, 48167, 35287, 26575, 61E6h, 8715, 41599, 59671, 36051, 62577, 61386, 33293, 61265, 62991, 12538, 30980, 52046, 19030, 3078, 24440, 25760, 22837, 53626, 43327, 43963, 59636, 37065, 51705, 64808, 33, 63117, 16639
    db 1, 7, 14, 21, 29, 37, 43, 50, 58, 65, 70, 78, 84, 92, 98, 105, 113, 121, 128, 135, 142, 149, 154, 163, 168, 175, 184, 191, 196, 205, 212, 218, 224, 233, 239, 246, 252, 3, 11, 19, 25, 31, 40, 46, 54, 61, 67, 75, 80, 87, 94, 101, 109, 117, 122, 130, 138, 145, 150, 158, 166, 173, 180, 187, 193, 200, 206, 213, 221, 227, 236, 243, 249, 1, 8, 15, 20, 27, 35, 43, 48, 57, 63, 69, 77, 85, 92, 99, 106, 111, 120, 127, 133, 140, 147, 153, 161, 169, 174, 181, 190, 197, 203, 211, 216, 224, 231, 238, 245, 253, 3, 9, 16, 23, 30, 38, 44, 51, 59, 66, 72, 81, 88, 95, 100, 108, 115, 122, 128, 136, 144, 151, 157, 165, 170, 178, 184, 192, 199, 207, 212, 221, 226, 233, 240, 248, 0, 5, 13, 21, 28, 33, 40, 49, 56, 62, 69, 75, 84, 89, 96, 104, 112
    db 2, 8, 15, 23, 29, 36, 43, 51, 58, 63, 71, 78, 86, 92, 100, 107, 112, 121, 128, 134, 140, 149, 155, 163, 170, 176, 182, 189, 197, 203, 212, 219, 225, 232, 238, 245, 253, 5, 12, 18, 25, 31, 39, 47, 54, 60, 67, 74, 82, 87, 96, 103, 108, 116, 123, 130, 136, 145, 151, 158, 164, 171, 179, 186, 192, 200, 206, 214, 220, 229, 236, 243, 248, 0, 8, 13, 20, 27, 36, 41, 48, 57, 64, 69, 77, 84, 90, 98, 104, 111, 118, 125, 132, 139, 146, 153, 161, 168, 174, 181, 189, 197, 202, 211, 216, 224, 231, 237, 245, 251, 4, 10, 18, 23, 32, 38, 44, 51, 58, 66, 73, 81, 88, 94, 100, 108, 116, 123, 128, 137, 143, 151, 156, 164, 172, 178, 184, 193, 198, 207, 213, 221, 228, 233, 240, 248, 254, 6, 13, 19, 27, 35, 40, 47, 56, 61, 70, 77, 82, 91, 98, 104, 111, 118, 124, 133, 140, 145, 153, 161, 167, 174, 182, 188, 196, 202, 208, 215, 222, 230, 236, 245, 250, 3, 8
    times 121 db 0
    db 1, 9, 14, 21, 29, 36, 43, 51, 58, 63, 71, 78, 84, 91, 98, 105, 112, 121, 127, 133, 141, 148, 156, 161, 170, 176, 184, 191, 197, 205, 212, 218, 224, 233, 239, 245, 254, 5, 11, 19, 25, 33, 39, 46, 53, 60, 66, 75, 81, 89, 95, 101, 109, 116, 124, 129, 138, 144, 152, 158, 165, 171, 178, 187, 193, 200, 208, 214, 221, 228, 236, 243, 248, 255, 7, 14, 20, 29, 35, 43, 50, 56, 62, 70, 78, 85, 92, 98, 106, 111, 119, 125, 133, 140, 147, 155, 162, 168, 175, 181, 189, 197, 204, 209, 218, 223, 231, 237, 245, 253, 2, 10, 18, 24, 30, 39, 45, 52, 58, 66, 73, 79, 86, 95, 101, 107, 116, 123, 128, 135, 142, 150, 156, 163, 170, 178, 184, 191, 198, 206, 214, 219, 227, 235, 242, 248, 0, 7, 12, 20, 26, 33, 41, 49, 55, 62, 68, 76, 84, 89, 98, 105, 110, 117, 125, 133, 138, 147, 153, 161, 167, 175, 180, 187, 195, 202, 208, 216, 224, 230, 238, 243, 252, 3, 9, 16, 22, 31, 36, 44, 51, 59, 65, 71, 78, 87, 92, 100, 106, 115, 122, 127, 136, 141, 150, 157, 164, 169, 178, 185, 190, 199, 205, 213, 219, 227, 232, 241, 246, 253, 5, 13, 18, 26, 32, 39, 47, 53, 60, 68, 74, 83, 90, 96, 103, 111, 118, 124, 132, 139, 144, 153, 160, 166, 173, 180, 187, 195, 201, 208, 214, 221, 228, 235, 244
    dw 48309, 57072, 64331, 61691, 22565, 60847, 39469, 49415, 17330, 28519, 24398, 2296, 53445, 8550, 40516, 38244, 4199, 37319, 7959, 61E6h, 61318, 25106, 5750, 33268, 49157, 3181, 46034, 57052, 59951, 33813
    db 2, 9, 15, 22, 28, 35, 44, 49, 57, 65, 71, 78, 85, 92, 99, 105, 114, 121, 127, 135, 140, 149, 155, 162, 169, 175, 184, 191, 197, 205, 210, 219, 225, 232, 240, 245, 254, 3, 12, 19, 25, 33, 39, 46, 52, 59, 66, 74, 80, 87, 95, 103, 110, 116, 123, 130, 137, 144, 150, 157, 166, 171, 178, 186, 193, 201, 208, 215, 220, 228, 236, 242, 249, 255, 8, 14, 21, 29, 35, 41, 49, 57, 63, 71, 77, 85, 92, 97, 105, 111, 120, 126, 134, 139, 148, 153, 161, 168, 174, 181, 190, 196, 204, 209, 216, 223, 231, 237, 245, 251, 3, 10, 18, 25, 31, 37, 45, 51, 60, 66, 72, 79, 88, 93, 101, 109, 116, 123, 129, 135, 144, 149, 158, 164, 170, 179, 186, 191, 199, 206, 212, 219, 226, 234, 241, 248, 0, 6, 14, 21, 28, 35, 41, 47, 56, 63, 70, 77, 82, 90, 96, 104, 112, 117, 125, 131, 140, 145, 154, 160, 168, 174, 182, 188, 194, 201, 209, 216, 224, 229, 237, 244, 251, 1, 10, 16, 22, 29, 36, 45, 50, 59, 66, 73, 79, 87, 93, 99, 107, 113, 122, 128, 134, 143, 150, 157, 162, 170, 177, 183, 192, 198, 205, 213, 219, 225, 234, 239, 247
    db 0B4h, 0F4h, 07Bh, 082h, 09Dh, 0A8h, 0E3h, 0C7h, 0DCh, 027h, 0E0h, 01Bh, 07Dh, 0C5h, 095h, 0EBh, 094h, 081h, 0D4h, 092h, 0D0h, 0CAh, 037h, 0CCh, 0DFh, 083h, 0A3h, 009h, 0DAh, 0D0h, 0C4h, 029h, 01Ah, 00Bh, 0A0h, 0E3h, 0A4h, 099h, 002h, 092h, 0AAh, 0C6h, 09Bh, 049h, 0CAh, 084h, 00Dh, 046h, 0C4h, 0FFh, 025h, 077h, 092h, 052h, 0E4h, 0D4h, 0B9h, 086h, 0EEh, 023h, 084h, 02Bh, 076h, 03Fh, 09Eh, 057h, 045h, 073h, 0D5h, 056h, 01Bh, 08Eh, 0AEh, 0B0h, 0F4h, 081h, 02Ch, 0ECh, 085h, 053h, 094h, 068h, 01Bh, 0CDh, 06Dh, 0CAh, 08Dh, 08Ah, 0BDh, 01Dh, 0C1h, 0D7h, 080h, 0C1h, 007h, 0A2h, 0F4h, 048h, 0EDh, 052h, 04Dh, 0A5h, 062h, 04Eh, 08Bh, 0E6h, 061h, 063h, 0DAh, 081h, 02Fh, 00Eh, 08Fh, 02Ah, 0E3h, 077h, 032h, 086h, 02Fh, 050h, 02Eh
    dw 46776, 61E6h, 39575, 47002, 34786, 22847, 39095, 19790
    db 'in', 0E6h, 'B', 'erclvjofgrbcdthgdhlcfc', 0
    dw 28995, 30733, 27344, 1044, 10307, 19104, 2379, 2898, 62784, 62681, 404, 33518, 61E6h, 8245
    db 2, 8, 15, 23, 29, 36, 44, 51, 57, 65, 71, 77, 85, 91, 98, 105, 113, 120, 127, 134, 140, 148, 154, 163, 169, 177, 184, 190, 196, 203, 210, 219, 226, 233, 239, 246, 252, 3
    db 090h, 0AEh, 0EFh, 0D6h, 0B1h, 06Fh, 0EBh, 07Ah, 02Ah, 044h, 072h, 076h, 0FEh, 07Bh, 096h, 00Bh, 08Bh, 0D5h, 0E4h, 0DBh, 001h, 0D9h, 07Eh, 00Ah, 016h, 00Dh, 00Eh, 090h, 008h, 02Ah, 0BFh, 0E6h, 084h, 089h, 04Ch, 0FEh, 09Dh, 0A2h, 0C3h, 088h, 066h, 0AEh, 0E1h, 07Eh, 04Bh, 0D5h, 092h, 0F5h, 04Bh, 016h, 041h, 0A6h, 057h, 0BDh, 021h, 0E6h, 0BFh, 0A4h, 0DAh, 007h, 05Dh, 0C1h, 072h, 0EAh, 018h, 044h, 0DCh, 032h, 082h, 006h, 04Bh, 0B4h, 09Fh, 046h, 077h, 0E3h, 0CDh, 0E6h, 019h, 094h, 0F7h, 011h, 08Ah, 039h, 0FBh, 0C3h, 088h, 0C7h, 027h, 0B2h, 05Ch, 019h, 072h, 0ABh, 004h, 08Ah, 0F7h, 0B7h, 05Ch, 000h, 0A0h, 071h, 0DEh, 059h, 0F4h, 072h, 025h, 0EAh, 031h, 064h, 0CAh, 0F7h, 006h, 087h, 029h, 0F0h, 077h, 0F8h, 0CCh, 0CCh, 049h, 0E2h, 0E1h, 0E1h, 094h, 06Dh, 023h, 0C1h, 082h, 0A4h, 084h, 081h, 012h, 016h, 0E1h, 056h, 069h, 007h, 019h, 05Ah, 0BBh, 076h, 0C9h, 0A4h, 0BAh, 0BCh, 0C1h, 074h, 0B7h, 0C2h, 0CBh, 0D0h, 038h, 030h, 09Ch, 0FBh, 0B2h, 079h, 06Eh, 04Bh, 088h, 004h, 065h, 0E6h, 042h, 0F5h, 019h, 08Eh, 07Bh, 0E3h, 0F4h, 04Bh, 011h, 0F0h, 0ECh
    dw 14159, 40907, 43993, 25825, 29022, 10802, 53051, 33508, 40295, 59803, 13669, 64122, 15327, 14847, 20585, 60457, 14113, 39776, 28924, 61E4h, 38106, 26689, 53629, 42615, 22109, 41782
    times 47 db 0
    db 'a', 0E6h, 'a', 'fgtako bairsgefvbj mru', 0
    dw 21615, 62044, 25510, 37896, 53246, 42E6h
    db 'depladhsgodgiueidupdrfglttk', 0E6h, 'a', ' ivpsmwfccb', 0
    dw 8383, 27534, 22374, 40577, 17278, 34061, 39297, 51256, 26118, 58731, 29030, 42E6h, 6027, 17650, 11577, 16225, 54802, 5179, 64923, 47650, 25690, 48775, 38063
    db 1, 9, 14, 21, 29, 37, 44, 51, 56, 65, 71, 77, 85, 93, 98, 105, 113, 119, 126, 135, 140, 147, 154, 163, 168, 175, 182, 189, 197, 203, 211, 219, 225, 232, 240, 245, 254, 3, 11, 17, 26, 31, 40, 46, 52, 61, 68, 74, 81, 87, 94, 101, 110, 117, 122, 129, 138, 144, 151, 159, 166, 173, 178, 186, 193, 199, 207, 213, 221, 229, 235, 241, 250, 1, 6, 15, 21, 27, 36, 43, 49, 56, 63, 69, 76, 83, 90, 98, 105, 111, 118, 126, 134, 140, 147, 154, 160, 169, 174, 183, 188, 196, 203, 211, 217, 225, 232, 238, 245, 253, 3, 11, 16, 25, 32, 38, 46, 53, 59, 65, 74, 79, 86, 95, 100, 109, 115, 122, 130, 136, 144, 151, 158, 165, 170, 178, 184, 192, 198, 206, 213, 219, 226, 233, 242, 247, 255, 7, 13, 19, 27, 35, 41, 49, 55, 61, 68, 77, 82, 89, 98, 104, 112, 119, 124, 133, 139
    dw 39151, 16579, 46066, 35879, 3883, 6933, 46090, 27557, 26251, 54346, 49073, 42530, 26084, 17952, 61E4h, 34317, 12729, 37322, 38012, 35652, 38298, 33781, 55178, 29060, 35899, 47577, 60136, 52231, 27573, 8054, 31873, 4163, 51164, 7621
    db 'of', 0E4h, 'a', 'gbadj  fflhwpgdlsdeua', 0
    times 221 db 0
    dw 61E4h, 19934, 20382, 14755, 63910, 27495, 57126
    dw 14952, 36453, 36281, 61E4h, 20435, 25125, 62274, 51372, 46027, 39541, 21163, 64888, 11855, 57681, 37477, 50734, 10606, 4533, 23586, 7148, 4802, 37155, 33128, 62083, 17162, 28910, 15724, 48964, 25009, 10222, 57070, 36753, 55276, 60069, 21092, 39545, 20994
    dw 52578, 49683, 19100, 24401, 21218, 59006, 54932, 61E6h, 14424, 60068, 5227, 36663, 43712, 21053, 44595, 34675, 13444, 24318, 64473, 35844, 56861, 59861, 28134, 109, 3099, 10151, 37398, 44946, 4722
    db 0DDh, 078h, 00Bh, 07Fh, 09Ah, 072h, 004h, 07Fh, 0B6h, 0BAh, 03Ah, 0E9h, 0CCh, 0ABh, 096h, 022h, 05Bh, 071h, 06Dh, 08Eh, 00Fh, 057h, 087h, 0DCh, 0E4h, 061h, 0CAh, 0B2h, 07Ch, 051h, 056h, 02Eh, 0ADh, 007h, 0B1h, 04Ch, 0CCh, 0A8h, 000h, 061h, 00Fh, 0EDh, 084h, 038h, 0E8h, 09Eh, 0C0h, 029h, 058h, 092h, 08Ch, 0D0h, 097h, 040h, 049h, 08Dh, 080h, 011h, 02Ah, 047h, 016h, 085h, 0F6h, 05Dh, 076h, 0C1h, 0AEh, 04Ch, 0B4h, 042h, 0A5h, 0EAh, 02Bh, 0BFh, 060h, 076h, 0E6h, 05Bh, 069h, 09Fh, 094h, 029h, 0AFh, 0B2h, 06Ah, 076h, 051h, 0A6h, 065h, 0ECh, 0FFh, 03Bh, 0B8h, 0B3h, 007h, 019h, 00Eh, 016h, 09Dh, 015h, 00Ch, 076h, 053h, 07Eh, 0D5h
    times 274 db 0
    db 0BFh, 0FFh, 01Bh, 0E6h, 042h, 0FCh, 096h, 021h, 032h, 0FAh, 06Fh, 0B0h, 017h, 0ECh, 08Eh, 074h, 07Eh, 017h, 057h, 05Ch, 0CAh, 0A3h, 013h, 0A2h
    db 2, 9, 16, 22, 29, 35, 43, 50, 58, 65, 72, 79, 85, 91, 100, 107, 113, 121, 126, 134, 142, 148, 155, 162, 168, 177, 184, 190, 198, 204, 211, 219, 226, 231, 240, 246, 253, 5, 10, 18, 24, 32, 38, 46, 54, 61, 67, 75, 80, 88, 95, 103, 109, 116, 122, 131, 136, 144, 150, 157, 165, 171, 180, 186, 193, 199, 206, 214, 221, 229, 236, 241, 248, 0, 6, 14, 20, 27, 34, 41, 50, 57, 62, 71, 77, 83, 91, 98, 106, 113, 118, 125, 133, 141
    db 2, 9, 16, 22, 28, 36, 44, 51, 58, 65, 72, 77, 84, 91, 99, 105, 112, 119, 126, 135, 141, 148, 154, 163, 168, 177, 182, 189, 197, 204, 210, 218, 225, 232, 239, 247, 254, 5, 12, 19, 26, 32, 38, 46, 52, 60, 68, 74, 80, 88, 94, 103, 108, 116, 123, 129, 138, 143, 151, 158, 164, 171, 178, 185, 192, 201, 207
    db '', 0E6h, 'B', 'abmhblbjl nvkbdifrvbb', 0
    dw 29403, 12765, 15962, 42317, 31764, 4121, 65373, 4952, 37534, 22648, 645, 50857, 29334, 44782, 29119, 19378, 2713, 14656, 22618, 47688, 12484, 33456, 53390, 23794, 51144, 61E4h, 9350, 44747
    db 'banccer', 0E4h, 'a', 'v', 0
    db 0, 9, 14, 21, 29, 37, 42, 51, 56, 65, 72, 77, 84, 92, 99, 105, 113, 120, 127, 135, 142, 147, 156, 161, 170, 175, 183, 190, 197, 205, 211, 218, 225, 231, 239, 245, 253, 3, 12, 17, 24, 33, 38, 46, 53, 59, 66, 74, 82, 89, 96, 103, 110, 115, 122, 130, 137, 145, 152, 158, 164, 172, 178, 185, 193, 201, 207, 215, 221, 229
    dw 1655, 54905, 16505, 29925, 48491, 63217, 13519, 62310, 50935, 18986, 52213, 24095, 1662, 63097, 57735, 12821, 21286, 53107, 15282, 1083, 19180, 63835, 459, 53664, 19988, 4371, 13929, 64337, 55053, 40359, 65055, 42E6h, 57041, 28775
    dw 18252, 17885, 848, 35495, 16509, 34077, 29434, 31007, 61156, 22799, 38387, 35703, 65062, 19560, 12854, 36984, 41984, 42E6h, 3434, 14705, 41291, 63904, 54745, 39437
    db 'm', 0E4h, 'a', 'ctj vinhp gc flhnelciu', 0
    dw 63474, 41925, 55149, 61E4h, 43887, 38269
    db 0A8h, 03Ah, 0A1h, 0C0h, 0C5h, 01Eh, 01Dh, 0C8h, 088h, 06Eh, 095h, 0EBh, 05Dh, 0B4h, 013h, 052h, 087h, 06Bh, 085h, 0A7h, 078h, 021h, 0F1h, 0AEh, 006h, 07Fh, 0E0h, 08Bh, 0A7h, 085h, 079h, 07Dh, 065h, 061h, 0FDh, 065h, 084h, 095h, 049h, 0A5h, 030h, 0BCh, 001h, 026h, 0C6h, 0E2h, 038h, 03Ch, 02Bh, 06Fh, 0B3h, 0E1h, 0BEh, 073h, 006h, 056h, 084h, 07Fh, 053h, 073h, 0ADh, 0FCh, 087h, 018h, 0C5h, 0DFh, 091h, 049h, 0B7h, 0F5h, 072h, 02Eh, 0C2h, 057h, 051h, 072h, 045h, 01Dh, 023h, 04Dh, 0A5h, 071h, 0E7h, 0F8h, 0DBh, 052h, 09Eh, 01Fh, 085h, 091h, 020h, 030h, 089h, 05Ah, 06Ah, 028h, 088h, 080h, 00Dh, 03Bh, 00Eh, 026h, 05Bh, 0A2h, 036h, 007h, 002h, 070h, 07Ah, 0CFh, 027h, 091h, 091h, 06Bh, 019h, 062h, 0F7h, 029h, 07Fh, 0FAh, 0C6h, 052h, 02Bh, 092h, 06Bh, 035h, 0BBh, 0EEh, 060h, 030h, 02Dh, 077h, 0DDh, 0ECh, 0B4h, 001h, 09Fh, 0F0h, 0D6h, 005h, 0C1h, 001h, 0DAh, 031h, 0FAh, 0F4h, 09Ch, 065h, 013h, 0EDh, 014h, 0C5h, 091h, 0D4h, 00Fh, 0DBh, 0BDh, 07Dh, 021h, 040h, 092h, 0FFh, 08Bh, 043h, 045h, 049h, 019h, 0E6h, 042h, 016h, 086h, 01Dh, 0FDh, 075h, 0C1h, 0A2h, 053h, 0ACh, 075h, 045h, 046h, 06Fh, 0B4h, 051h, 06Bh, 009h, 08Ah, 0A4h, 062h, 044h
    db 0, 7, 15, 23, 30, 35, 44, 51, 57, 65, 71, 79, 85, 91, 99, 105, 114, 121, 127, 134, 141, 148, 154, 163, 169, 175, 183, 190, 197, 205, 211, 219, 225, 231, 239, 246, 253, 5, 11, 17, 26, 32, 39, 45, 52, 61, 66, 74, 82, 89, 95, 102, 110, 117, 123, 131, 138, 143, 152, 157, 165, 171, 179, 185, 193, 201, 207, 214, 220, 228, 236, 241, 249, 1, 7, 15, 20, 28, 34, 41, 50, 55, 62, 71, 77, 85, 91, 99, 106, 111, 119
    db 'jefomkmaclsseut ', 0E4h, 'a', 'o', 0
    db 075h, 0C1h, 0F2h, 066h, 050h, 0B6h, 08Dh, 099h, 046h, 00Ah, 02Ch, 0F1h, 0BEh, 047h, 0EFh, 0B9h, 038h, 08Fh, 072h, 07Ch, 0F0h, 024h, 04Eh, 0BAh, 015h, 081h, 0CAh, 00Fh, 09Ah, 0A7h, 0E4h, 061h, 0BFh, 06Bh, 01Dh, 071h, 011h, 02Ch, 0EDh, 0D9h, 029h, 0FBh, 066h, 038h
    db 'sw wdwkuggh ijfkb', 0E6h, 'a', 'bl tllobie', 0
    db 1, 7, 15, 21, 28, 35, 42, 50, 56, 64, 71, 78, 86, 92, 100, 106, 114, 120, 126, 134, 141, 148, 154, 163, 168, 175, 183, 189, 196, 203, 212, 219, 225, 233, 240, 247, 252, 4, 11, 17, 24, 31, 39, 45, 53, 60, 67, 74, 82, 89, 96, 103, 108, 116, 124, 131, 136, 143, 151, 158, 166, 171, 179, 186, 193, 200, 206, 214, 220, 229, 235, 241, 250, 0, 8, 13, 22, 29, 36, 43, 48, 55, 64, 69, 76, 83, 90, 97, 104, 111, 118, 126, 132, 140, 148, 153, 160, 169, 174, 181, 189, 196, 202, 210, 216, 223, 231, 238, 246, 251, 4, 11, 16, 25, 30, 37, 44, 52, 59, 67, 72, 81, 86, 93, 101, 108, 114, 121, 129, 135, 144, 150, 157, 164, 170, 179, 184, 192, 200, 207, 214, 219, 227, 233, 240, 249, 0, 6, 13, 19, 28, 33, 40, 47, 54, 63, 69, 76, 82, 89, 96, 104, 110, 119, 125, 133, 139, 146, 154, 161
    times 277 db 0
    db 'sctfg', 0E6h, 'a', 'wwcphdcnufh agwhbwu  tvuwb', 0
    db 0, 9, 14, 23, 29, 35, 42, 50, 56, 63, 72, 77, 85, 91, 100, 106, 114, 119, 128, 135, 142, 147, 156, 161, 169, 176, 182, 191, 197, 203, 212, 218, 225, 233, 238, 246, 254, 4, 12, 19, 26, 32, 38, 46, 53, 59, 66, 73, 82, 88, 94, 101, 110, 115, 124, 131, 136, 145, 151, 159, 165, 172, 180, 185, 192, 200, 207, 214, 220, 228, 235, 243, 248, 255, 7, 15, 21, 28, 34, 42, 49, 55, 62, 70, 78, 85, 90, 97, 105, 112, 120, 126, 134, 141, 146, 154, 160, 169, 175, 183, 188, 195, 203, 211, 216, 224, 231, 237, 244, 251, 3, 9, 17, 24, 30, 38, 44, 52, 58, 67, 74, 80, 86
    db 'icgoohtfdojohimagedcgjtktmgjlg', 0E6h, 'a', 'pec', 0
    db 0, 9, 15, 21, 28, 36, 43, 50, 58, 63, 70, 78, 86, 93, 100, 107, 112, 120, 127, 135, 141, 149, 155, 161, 170, 176, 184, 191, 198, 204, 211, 219, 224, 232, 240, 245, 254, 3, 11, 18, 26, 33, 39, 45, 54, 60, 67, 75, 82, 88, 95, 102, 110, 115, 123, 129, 138, 145, 152, 158, 166, 171, 180, 185, 194, 200, 207, 213, 222, 229, 234, 243, 250, 255, 7, 15, 21, 28, 34, 43, 49, 56, 63, 70, 78, 85, 91, 98, 104, 113, 119, 126, 134, 139, 148, 153, 161, 169, 175, 183, 190, 197, 203, 211, 217, 224, 230, 237, 246, 251, 4, 11, 18, 23, 31, 38, 46, 53, 59, 67, 73, 79, 87, 95, 101, 109, 115, 123, 130, 135, 144, 151, 157, 163, 172, 177, 186, 192, 199, 205, 213, 220, 228, 235, 241, 247, 0, 6, 12, 19, 28, 34, 42, 49, 56, 62, 69, 76, 83, 90, 96, 105, 112, 119, 126, 131, 140, 146, 153, 160, 166, 173, 181, 189, 194, 203, 208, 217, 224, 231, 237, 245, 251, 3, 10, 15, 24, 30, 36, 44, 51, 58, 64, 72, 78, 87, 93, 100, 107, 114, 122, 128, 134, 143, 148, 157, 163, 170, 177, 184, 192, 197, 205, 213, 219, 227, 234, 241, 247, 253, 5, 13, 20, 27, 34, 41, 46, 54, 61, 69, 74, 81, 89, 97, 103, 109, 117, 124, 132, 138, 145, 152, 159, 165, 174, 179, 187, 194, 200
    db 0, 8, 16, 23, 29, 36, 44, 49, 56, 65, 71, 79, 84, 91, 100, 107, 114, 120, 127, 133, 142, 147, 154, 163, 168, 176, 182, 190, 197, 204, 212, 219, 225, 231, 239, 247, 254, 3, 10, 18, 24, 31, 38, 46, 54, 61, 68, 73, 81, 88, 95, 101, 108, 116, 123, 129, 137, 144, 151, 159, 165, 171, 179, 185, 193, 199, 208, 213, 221, 229, 234, 243, 248, 0, 6, 13, 22, 28, 36, 43, 50, 56, 63, 69, 78, 83, 92, 98, 106, 112, 118, 127, 134, 139, 146, 154, 160, 168, 175, 181, 190, 196, 202, 211, 218, 225, 232, 237, 246, 251, 3, 11, 17, 25, 31, 37, 46, 51, 58, 65, 73, 79, 86, 95, 100, 107, 115, 123, 128, 136, 142, 151, 157, 164, 172, 179, 185, 193, 200, 205, 214, 220, 228, 234, 240, 247, 255, 7, 12, 19, 26, 34, 40, 48, 55, 63, 68, 76, 83, 91, 96, 104, 110, 117, 124, 133, 140, 147, 153, 160, 166, 173, 182, 187, 195, 203, 208, 216, 223, 229, 237, 245, 250, 1, 10, 16, 23, 29, 37, 43, 50, 58, 66, 72, 80, 85, 93, 100, 107, 113, 120, 129, 134, 142, 150, 156, 162, 171, 176, 183, 190, 198, 205, 211, 219, 227, 234, 241, 246, 255, 6, 13, 18, 25, 32, 39, 48, 55, 62
    db 1, 9, 14, 23, 28, 36, 44, 50, 58, 64, 72, 79, 86, 91, 99, 106, 112, 120, 128, 134, 141, 147, 154, 162, 169, 177, 182, 191, 196, 205, 211, 219, 226, 232, 240, 247, 253, 4, 10, 19, 25, 33, 38, 45, 53, 60, 66, 75, 81, 87, 95, 102, 108, 116, 124, 129, 138, 145, 151, 159, 166, 171, 179, 186, 192, 201, 206, 214, 220, 229, 234, 241, 250, 1, 6, 13, 20, 27, 36, 43, 49, 56, 64, 69, 78, 84, 91, 98, 105, 111, 118, 125, 134, 140, 148, 154, 160, 169, 174, 183, 189, 195, 204, 210, 216, 224, 230, 239, 246, 253, 4, 11, 16, 24, 32, 39, 44, 53, 59, 66, 73, 79, 87, 94, 101, 108, 116, 121, 129, 136, 142, 149, 158, 163, 171, 178, 186, 193, 199, 205, 214, 219, 226, 234, 242, 247, 0, 5, 14, 19, 26, 35, 41, 47, 54, 63, 69, 77, 82, 89, 97, 104, 111, 117, 126, 131, 139, 147, 152, 159, 167
    db 00Ch, 065h, 064h, 0F1h, 0B2h, 0B2h, 02Ah, 0F8h, 009h, 072h, 05Fh, 0DCh, 0C5h, 0D7h, 033h, 02Dh, 0F7h, 053h, 0DEh, 021h, 07Dh, 0A1h, 0DFh, 0E4h, 061h, 01Ah, 08Ah, 060h, 05Fh, 08Eh, 035h, 044h, 08Bh, 0F6h, 039h, 070h, 091h, 0E8h, 008h, 0ECh, 0F8h, 079h, 048h, 077h, 0A2h, 0ADh, 071h, 0BBh, 034h
    db 2, 7, 15, 21, 29, 35, 43, 50, 58, 64, 72, 78, 86, 91, 98, 106, 114, 120, 127, 134, 140, 149, 155, 161, 168, 177, 183, 189, 196, 203, 212, 219, 226, 232, 239, 246, 254, 4, 11, 18, 26, 31, 40, 45, 54, 60, 67, 74, 82, 87, 96, 103, 108, 115, 124, 130, 137, 144, 151, 159, 164, 172, 180, 186, 193, 200, 208, 215, 221, 228, 235, 241, 248, 0, 8, 15, 21, 29, 36, 43, 49, 56, 64, 71, 77, 83, 91, 97, 106, 111, 118, 125, 132, 139, 146, 154, 161, 168, 176, 183, 189, 195, 202, 210, 218, 224, 230, 238, 244, 251, 2, 11, 16, 25, 31, 39, 44, 52, 59, 66, 73, 81, 86, 93, 102, 109, 115, 121, 130, 136, 142, 149, 156, 163, 172, 178, 185, 192, 199, 206, 212, 220, 228, 234, 242, 249, 255, 7, 14, 21, 28, 33, 41, 47, 56, 62, 69, 77, 84, 91, 98, 103, 110, 117, 124, 131, 140, 146, 152, 160, 167, 173, 180, 189, 195, 202, 210, 216, 223, 229, 237, 244, 250, 1, 9, 17, 22, 29, 36, 45, 52, 58, 65, 72, 78, 86, 92, 99, 106, 114, 122, 127, 135, 142, 150, 155, 164, 171, 176, 185, 192, 197, 206, 212, 218, 226, 233, 240, 247, 254, 6, 12, 19, 25, 33, 41, 48, 53, 62, 67, 76, 82, 89, 96, 103, 110, 117, 125, 131, 138, 144, 153, 160, 165, 173, 180
    dw 38639, 10058, 61E4h, 35791, 11234, 44005, 28278, 20722, 59742
    db 0, 8, 15, 22, 28, 37, 43, 50, 56, 63, 70, 77, 84, 93, 100, 105, 112, 119, 127, 133, 142, 149, 154, 161, 168, 177, 184, 189, 196, 204, 210, 218, 226, 231, 239, 246, 252, 4, 12, 19, 25, 31, 38, 46, 53, 59, 66, 73, 81, 89, 94, 103, 108, 115, 123, 129, 137, 145, 151, 158, 164, 172, 180, 187, 193, 199, 206, 213, 222, 227, 236, 242, 248, 0, 8, 15, 21, 28, 36, 43, 48, 56, 62, 71, 76, 84, 91, 97, 105, 111, 118, 125, 134, 139, 146, 154, 160, 168, 176, 181, 188, 197, 202, 209, 218, 225, 230, 238, 245, 253, 3, 10, 18, 24
    db 045h, 028h, 03Eh, 047h, 022h, 02Ch, 09Eh, 040h, 0A4h, 0DFh, 029h, 0CEh, 0E9h, 02Bh, 00Fh, 0F8h, 0A5h, 002h, 06Ah, 013h, 034h, 0F4h, 0EEh, 08Bh, 076h, 0BBh, 089h, 0A6h, 036h, 008h, 0DFh, 0E3h, 00Ah, 0C2h, 014h, 0AFh, 0F8h, 05Ch, 04Fh, 09Ah, 0FBh, 0F3h, 07Bh, 0E9h, 05Fh, 043h, 044h, 0FCh, 075h, 0C8h, 066h, 000h, 0E6h, 061h, 0A2h, 04Ch, 0D0h, 01Fh, 07Bh, 089h, 08Ah, 0C9h, 0F2h, 01Fh, 048h, 073h, 037h, 064h, 031h, 098h, 09Bh, 0C7h, 0B4h, 01Ah, 0DCh, 06Ah, 07Fh, 0D0h, 0E9h, 04Bh, 0D0h, 033h, 0CAh, 0D0h, 0FCh, 025h, 0FBh, 02Eh, 07Ch, 0ACh, 035h
    db 2, 7, 14, 21, 30, 37, 43, 49, 57, 65, 72, 79, 84, 93, 100, 107, 113, 119, 128, 134, 140, 147, 155, 162, 170, 175, 184, 191, 198, 204, 210, 218, 224, 233, 239, 245, 253, 4, 10, 18, 26, 31, 38, 46, 54, 60, 66, 73, 80, 89, 96, 103, 108, 116, 123, 130, 136, 143, 151, 158, 165, 171, 178, 186, 194, 200, 206, 214, 221, 229, 235, 243, 250, 255, 6, 15, 22, 28, 36, 42, 48, 57, 63, 71, 76, 84, 91, 97, 104, 111, 118, 126, 132, 140, 148, 154, 161, 169, 176, 183, 188, 195, 202, 209, 216, 224, 232, 237, 245, 251, 4, 9, 18, 23, 30, 39, 46, 52, 58, 67, 74, 81, 87, 94, 102, 108, 114, 122, 130, 135, 143, 150, 156, 165, 171, 178, 184, 193, 199, 205, 212, 219, 226, 234, 241, 248, 254, 7, 12, 21, 26, 35, 42, 49, 55, 63, 70, 77, 82, 89, 97, 103, 111, 117, 126, 131, 139, 147, 152, 161, 167, 174, 182, 187, 195, 201, 208, 215, 223, 231, 236, 243, 251, 2, 8, 16, 24, 29, 37, 44, 52, 57, 64, 72, 80, 86, 93, 99, 108, 115, 121, 128, 134, 141, 148, 155, 164, 171, 177, 184, 190, 198, 205, 211, 220, 227, 234, 239, 248, 255, 6, 11, 18, 25, 33, 39, 48, 54
    db 021h, 03Ch, 018h, 0AAh, 07Fh, 0C6h, 00Ch, 06Eh, 001h, 041h, 0DCh, 09Ch, 06Dh, 0C0h, 092h, 00Bh, 047h, 0B5h, 025h, 0D8h, 011h, 031h, 091h, 031h, 07Eh, 0B6h, 016h, 070h, 03Ch, 0F1h, 05Eh, 0B8h, 004h, 097h, 0FFh, 04Ah, 0E6h, 042h, 0E2h, 0DEh, 01Bh, 079h, 0FCh, 062h, 078h, 0C5h, 024h, 091h, 0ABh, 030h, 072h, 076h, 09Ch, 02Fh, 01Dh, 0AEh, 047h, 081h, 08Fh, 023h, 0CBh, 00Ah, 02Bh, 078h, 096h, 0E0h, 0F5h, 08Bh, 0E7h, 0D4h, 0B1h, 0C9h, 0F2h, 03Ah, 04Ah, 068h, 015h, 00Bh, 03Eh, 0E3h, 02Fh, 040h, 0DEh, 014h, 0AEh, 045h, 078h, 07Ch, 0EEh, 035h, 0D1h, 05Dh, 070h, 0E9h
    db 'lm', 0E6h, 'B', 'ocgnuenevat', 0
    times 19 db 0
    db 2, 7, 16, 22, 28, 37, 43, 51, 56, 63, 72, 77, 84, 92, 99, 106, 113, 120, 127, 135, 140, 148, 155, 162, 170, 176, 182, 190, 198, 204, 212, 217, 224, 231, 239
    db 1, 7, 15, 21, 29, 37, 42, 49, 56, 64, 72, 79, 86, 92, 100, 106, 113, 119, 127, 135, 142, 149, 155, 162, 170, 176, 184, 189, 197, 205, 210, 217, 224, 233, 240, 247, 252, 3, 12, 19, 26, 31, 39, 46, 54, 61, 66, 75, 81, 89, 96, 102, 109, 115, 122, 130, 136, 143, 151, 159, 166, 172, 179, 186, 193, 199, 208, 214, 222, 227, 236, 241, 250, 0, 8, 15, 22, 28, 34, 42, 48, 55, 64, 70, 77, 84, 90, 97, 105, 112, 118, 127, 133, 140, 148, 155, 162, 167, 175, 181, 188, 196, 203, 210, 216, 225, 232, 238, 245, 253, 2, 11, 17, 23, 30, 38, 44, 51, 60, 66, 73, 79, 86, 95, 102, 107, 116, 123, 130, 137, 144, 151, 156, 165, 172, 179, 184, 193, 199, 205, 213, 221, 228, 235, 242, 249, 255, 5, 14, 19, 28, 35, 40, 49, 56, 61, 70, 77, 82, 90, 97, 103, 111, 118, 126, 133, 140, 147, 153, 159, 166, 174, 181, 187, 194, 202, 209, 215, 223, 229, 237, 245, 251, 2, 10, 15, 23, 30, 37, 43, 50, 58, 66, 71, 80, 85, 93, 100, 107, 114, 122, 129, 134, 142, 149
    times 20 db 0
    dw 42796, 7944, 56018, 48261, 19130, 15088, 41135, 15857, 26047, 43394, 54867, 28151, 61E4h, 27201, 38088, 26676, 1776, 63009, 30766, 43037, 15817
    db 04Dh, 0A2h, 080h, 052h, 073h, 033h, 0F0h, 014h, 010h, 028h, 08Ch, 0A4h, 028h, 0E3h, 05Ah, 085h, 017h, 0F3h, 05Dh, 0D2h, 081h, 0BDh, 03Bh, 07Bh, 0B5h, 000h, 019h, 02Bh, 0C3h, 05Bh, 036h, 0E4h, 061h, 01Fh, 025h, 09Eh, 0B3h, 03Fh, 085h, 08Fh, 0D7h, 0B5h, 0C6h, 057h, 0E3h, 061h, 058h, 04Bh, 0FBh, 0B2h, 0BCh, 0E1h, 027h, 026h, 026h, 04Dh, 010h, 0E9h, 0E1h, 038h, 0BBh, 0CDh, 009h, 089h, 01Bh, 0AAh, 073h, 046h, 0B1h, 004h, 0CDh, 018h, 0A4h, 0CAh, 032h, 0C7h, 079h, 014h, 0A5h, 00Bh, 098h, 0BBh, 088h, 0F4h, 0F2h, 0E1h, 0E4h, 099h, 020h, 0B2h, 003h, 000h, 008h, 08Dh, 0D1h, 067h, 000h, 05Fh, 03Eh, 071h, 0DBh, 030h, 02Dh, 0F4h, 0E6h, 0BEh, 0E2h, 09Fh, 05Eh, 075h, 07Ch, 0BDh, 0F8h, 0BDh, 03Fh, 02Ah, 078h, 077h, 064h, 05Bh, 057h, 004h, 0B2h, 07Ah, 004h, 0F7h, 05Ah, 0BFh, 0DCh, 0F2h, 0A6h, 044h, 0D9h, 0B3h, 004h, 0AEh, 02Bh, 046h, 007h, 014h, 010h, 03Ah, 03Ch, 081h, 049h, 03Dh, 079h, 0F1h, 0A3h, 0D3h, 02Ah, 008h, 08Bh, 0F0h, 0F2h, 033h, 074h, 0B5h, 0C3h, 0A2h
    db 'dleagia', 0E6h, 'B', 'asstsrtpkt oslb w', 0
    db 'otpbenfptwk', 0E6h, 'B', 'selvifelu', 0
    dw 61199, 48357, 24540, 57797, 7958, 60041, 1411, 16841, 21264, 63700, 16512, 2604, 43236, 50253, 49685, 56205, 2477, 12840, 26200, 8619, 24180, 35351, 63375, 59303, 38360, 23605, 16550, 60953, 43597, 61E6h, 36815, 36334, 32948, 29766, 20834, 28695, 20223, 23285
    times 102 db 0
    db 'sm', 0E6h, 'a', 'pkrswh', 0
    db 'roneoumsfuan fs', 0E4h, 'a', 'r', 0
    db 0A7h, 009h, 03Bh, 066h, 00Bh, 041h, 099h, 05Bh, 06Ah, 0E4h, 036h, 014h, 0F9h, 06Ah, 054h, 0FDh, 0A3h, 0BBh, 0A9h, 003h, 047h, 03Ch, 084h, 0A4h, 072h, 0D4h, 05Ah, 062h, 0ADh, 007h, 0C9h, 070h, 07Ch, 0E5h, 041h, 08Eh, 0AFh, 0B7h, 0A2h, 01Ch, 04Bh, 029h, 0E7h, 034h, 051h, 089h, 082h, 029h, 05Ah, 00Fh, 062h, 0EBh, 024h, 05Eh, 049h, 088h, 0A5h, 0B5h, 06Ah, 037h, 004h, 0B9h, 01Ch, 045h, 004h, 0B2h, 0C2h, 00Ah, 0CBh, 0E2h, 013h, 0B8h, 099h, 0CBh, 0D2h, 03Ch, 066h, 058h, 076h, 035h, 063h, 0B2h, 069h, 0ABh, 0EEh, 0E1h, 0C7h, 027h, 029h, 00Ah, 03Fh, 0EFh, 0D0h, 0DDh, 0C7h, 083h, 026h, 0D4h, 0DCh, 096h, 0C5h, 03Ch, 00Dh, 08Ah, 099h, 08Bh, 076h, 0E6h, 042h, 075h, 005h, 026h, 0E6h, 0CBh, 013h, 051h, 0ACh, 08Bh, 0F0h, 0F1h, 0A3h, 04Eh, 037h, 0ECh, 05Ah, 064h, 0BCh, 048h, 0CBh, 0FFh, 06Fh, 02Dh, 0ADh, 025h, 006h, 0AEh, 0D7h, 0DEh, 0A9h, 018h, 0B8h, 065h, 084h, 07Bh, 080h, 090h, 008h, 0B8h, 056h, 0B8h, 0A1h, 098h, 026h, 02Bh, 081h, 082h, 050h, 048h, 09Dh, 0C4h, 0E7h, 0FBh, 0CFh, 0C5h, 0D4h, 030h, 0C5h, 09Eh, 01Ch, 092h, 063h, 0A7h, 024h, 0B1h, 01Ch, 04Bh, 058h, 0C8h, 0D4h, 05Fh, 079h, 027h, 072h, 0ADh, 044h, 0D0h, 011h, 0EAh, 085h, 083h, 00Dh, 024h, 09Eh, 072h, 040h, 0E1h, 09Ah, 048h
    times 162 db 0
    db 'gasgfa', 0E6h, 'B', 'hrup hdamh nietcbidacjwma', 0
    dw 19111, 11248, 11193, 60270, 38294, 50970, 37900, 56573, 46473, 52156, 992, 49785, 57385, 21754, 49394, 42E6h, 62127, 60449, 13506, 9535, 41818, 48979, 34504
    dw 60944, 37922, 54683, 30116, 12198, 30771, 61E6h, 56869, 5011, 28507, 25700, 31420, 24368, 29398, 8207, 4619, 40537, 10066, 17040, 61129, 32078, 60413, 57011, 24177, 30432, 13415, 57478, 11632, 11438, 29233, 55774, 58324, 12384, 47926
    db 'sstrisgo', 0E6h, 'B', 'mndtnk jci', 0
    db 0, 8, 15, 23, 28, 36, 42, 50, 56, 64, 70, 78, 84, 91, 99, 106, 112, 120, 128, 133, 140, 147, 156, 162, 168, 177, 182, 191, 197, 203, 210, 217, 225, 233, 239, 245, 254, 5, 12, 19, 25, 33, 39, 47, 52, 61, 67, 73, 80, 88, 96, 103, 110, 117, 122, 131, 138, 143, 152, 158, 165, 171, 179, 187, 194, 199, 208, 215, 222, 227, 235, 241, 250, 255, 8, 15, 20, 27, 34, 43, 49, 55, 64, 71, 76, 84, 90, 97, 106, 111, 120, 125, 133, 140, 148, 153, 160, 169, 174, 181, 189, 197, 202, 211, 218, 223, 231, 237, 244, 253, 2, 9, 18, 23, 30, 39, 44, 53, 58, 65, 74, 79, 87, 94, 100, 107, 115, 122, 128, 136, 142, 151, 156, 165, 172, 177, 185, 192, 198, 207, 214, 219, 226, 235, 242, 247, 255, 7, 14, 20, 28, 33, 41, 48, 55, 62, 69, 76, 84, 89, 98, 104, 111, 117
    db 018h, 052h, 024h, 05Bh, 0A3h, 037h, 02Ah, 004h, 094h, 003h, 078h, 0F1h, 0C9h, 049h, 0E6h, 042h, 0F2h, 0C9h, 026h, 053h, 063h, 077h, 022h, 064h, 082h, 037h, 026h, 0DDh, 0D3h, 048h, 076h, 080h, 014h, 04Fh, 0BAh, 0E9h, 002h, 0CEh, 031h, 056h, 099h, 0F3h, 0C1h, 03Fh, 095h, 031h, 09Bh, 04Ch, 076h, 0C4h, 0F2h, 0EEh, 0EDh, 0DCh, 004h, 0CBh, 0BAh, 021h, 0AEh, 0ABh, 0B7h, 09Fh, 0BEh
    dw 30434, 64864, 62210, 60798, 6347, 19221, 9703, 9121, 53615, 58871, 38713, 3574, 9680, 38323, 4812, 17848, 45218, 8100, 61E6h
    dw 1184, 1528, 46061, 1238, 51362, 17570, 45229, 6483, 64728, 17068, 26196, 5177, 59846, 61E6h, 15861, 16180, 56112, 43690, 62881, 28473, 8937, 51683, 48557
    db 068h, 009h, 0E9h, 0FDh, 068h, 07Ah, 00Fh, 016h, 0DAh, 043h, 0FEh, 03Dh, 064h, 039h, 0AAh, 010h, 085h, 027h, 0A4h, 08Ah, 0E3h, 0BCh, 026h, 06Ch, 0DCh, 0E7h, 076h, 07Ah, 09Fh, 041h, 00Bh, 097h, 025h, 01Ch, 0AEh, 02Eh, 030h, 0C5h, 002h, 00Eh, 0A2h, 0B6h, 0D8h, 0FEh, 057h, 0A5h, 08Dh, 0F0h, 09Eh, 01Fh, 027h, 012h, 054h, 020h, 039h, 0F8h, 0B7h, 00Eh, 054h, 054h, 006h, 021h, 0D4h, 0DBh, 0A0h, 04Ah, 058h, 016h, 0E6h, 061h, 060h, 0C7h, 023h, 068h, 0E5h, 00Ch, 076h, 05Ah, 014h, 04Ah, 0A9h, 0ECh, 045h, 0C1h, 0B6h, 0B8h
    dw 12554, 21288, 53802, 36959, 61E6h, 60263
    dw 6854, 58537, 26112, 40774, 52878, 48674, 54462, 45896, 53730, 61E6h, 52978, 43734, 22688
    db 'cshmkgicvbi tgr', 0E6h, 'B', 'kjubtrervsavuticvahmg', 0
    dw 2819, 40307, 56641, 38503, 38035, 36263, 24546, 40975, 3753, 35932, 26854, 34735, 61E4h, 58982, 40456, 2072, 11147, 1543, 10477, 6784, 47150, 36754, 17767, 56315, 27965, 34064, 25568, 55231, 33679, 11468, 54085, 17485, 8155
    dw 58847, 61E6h, 26394, 51048, 61163, 54775, 26634, 46922, 14163, 23392, 12206, 32398, 10452, 36452, 2472, 9684, 13548, 55756, 4976, 12074, 63933
    times 174 db 0
    db 2, 8, 14, 22, 30, 35, 42, 50, 58, 63, 72, 77, 85, 92, 98, 106, 113, 120, 128, 133, 142, 147, 155, 163, 169, 176, 183, 189, 197, 204, 211, 217, 224, 233, 238, 246, 254, 3, 10, 19, 26, 32, 38, 47, 53, 61, 66, 75, 81, 87, 94, 103, 108, 117, 123, 131, 136, 143, 151, 158, 166, 172, 179, 186, 192, 201, 206, 215, 221, 228, 235, 242, 250, 255, 8, 14, 21, 29, 36, 41, 50, 56, 62, 69, 78, 83, 90, 97, 106, 111, 119, 126, 133, 139, 147, 154, 162, 169, 176, 183, 188, 195, 202, 210, 218
    db 'w merj  krcasddoc', 0E4h, 'a', 'kdo ', 0
    db 046h, 0C5h, 063h, 0B8h, 0A5h, 03Ah, 067h, 0CEh, 09Dh, 05Ah, 008h, 0F0h, 03Ah, 026h, 013h, 05Ah, 08Ah, 0B2h, 024h, 04Fh, 02Dh, 013h, 096h, 09Ch, 0A1h, 040h, 025h, 07Ah, 057h, 0ADh, 02Ch, 0E6h, 042h, 085h, 058h, 01Dh, 038h, 0B4h, 0E6h, 009h, 017h, 0FEh, 007h, 028h, 092h, 0A6h, 045h
    db 0C9h, 066h, 079h, 045h, 08Fh, 0B1h, 075h, 0BBh, 095h, 0EDh, 0E1h, 0EAh, 0DEh, 0FCh, 0C3h, 0C1h, 073h, 094h, 0FEh, 07Eh, 037h, 0A2h, 0B1h, 03Ah, 01Dh, 018h, 06Fh, 0A8h, 005h, 095h, 0AEh, 0DBh, 07Fh, 0CBh, 0B2h, 05Ch, 065h, 0C5h, 07Ah, 0CEh, 00Eh, 091h, 08Ah, 0AFh, 0E3h, 0A1h, 010h, 006h, 010h, 0DCh, 095h, 029h, 06Dh, 021h, 045h, 00Dh, 001h, 088h, 049h, 0A3h, 0CCh, 0C0h, 066h, 02Bh, 02Fh, 06Ch, 0C0h, 0A9h, 048h, 045h, 040h, 04Bh, 0E8h, 033h, 0D2h, 070h, 093h, 037h, 02Eh, 086h, 0EDh, 0DCh, 01Dh, 07Dh, 08Ah, 0DDh, 09Eh, 059h, 07Fh, 0CCh, 0C5h, 0F5h, 0B2h, 0AEh, 035h, 08Bh, 0AFh, 0E6h, 042h, 0E9h
    dw 18521, 53376, 13479, 29021, 28222, 35437, 8211, 48465, 36972, 57013, 37695, 21340, 65447, 25817, 19391, 36831, 52791, 14512, 42E6h, 17832, 12807, 20288, 3384, 779, 18026
    dw 32993, 47120, 51726, 56646, 35468, 56345, 13939, 53333, 56362, 27633, 28167, 17132, 6329, 398, 54716, 45071, 29833, 61E6h, 57642, 13980, 63849
    db 'sc', 0E6h, 'B', 'bfmjmgsuo  rnimiebdpea', 0
    db 2, 9, 14, 21, 29, 35, 42, 50, 57, 63, 70, 79, 86, 92, 98, 107, 112, 119, 128, 133, 140, 149, 156, 161, 168, 175, 182, 191, 196, 203, 210, 217, 224, 233, 240, 245, 253, 5, 10, 19, 24, 33, 40, 47, 53, 60, 66, 74, 82, 87, 95, 102, 110, 116, 123, 130, 137, 145, 151, 157, 165, 173, 178, 187, 194, 199, 207, 214, 220, 229, 236, 243, 249, 1, 7, 15, 21, 27, 35, 41, 48, 57, 64, 71, 76, 84, 92, 99, 105, 113, 119, 126, 133, 141, 148, 154, 162, 167, 175, 182, 188
    db 2, 7, 15, 23, 28, 37, 44, 51, 56, 64, 72, 79, 86, 91, 99, 106, 114, 120, 128, 133, 140, 149, 154, 161, 168, 175, 184, 189, 196, 204, 211, 217, 225, 231, 238, 246, 252, 5, 12, 19, 26, 31, 39, 45, 53, 59, 66, 73, 80, 89, 96, 101, 110, 116, 122, 130, 137, 145, 151, 159, 164, 171, 180, 187, 193, 201, 207, 214, 220, 229, 235, 243, 249, 255, 7, 15, 21, 27, 35, 41, 49, 57, 63, 69, 78, 84, 91, 98, 104, 113, 118, 125, 133, 139, 147, 153, 160, 167, 175, 181, 190, 195, 202, 210, 216, 224, 232, 237, 246, 253, 4, 10, 18, 25, 32, 38, 45, 51, 59, 67, 74, 79, 87, 94, 100, 109, 116, 123, 130, 136, 142, 151, 158, 163, 172, 178, 186, 191, 200, 206, 213, 221, 227, 233, 241, 247, 254, 5, 13, 19, 27, 34, 40, 48, 56, 62, 68, 76, 83, 91, 97, 103, 112, 118, 125, 133, 138, 145, 154, 161, 168, 173, 180, 187, 195, 201, 208, 216, 224, 231, 236, 244, 251, 1, 9, 17, 22, 31, 38, 44, 50, 58, 66, 72, 78, 85, 92, 100, 107, 113, 121, 128, 134, 142, 150, 155, 164, 170, 177, 184, 192, 197, 204, 213, 218, 226, 234, 241, 247, 254, 5, 11, 19, 25, 34, 40, 48, 55, 62, 69, 76, 82, 89, 97, 103, 110, 118, 124, 131, 137, 144, 152, 160, 167, 174, 181, 187
    times 100 db 0
    db 1, 9, 16, 23, 29, 35, 44, 49, 58, 63, 71, 77, 86, 92, 100, 107, 114, 119, 128, 134, 142, 149, 156, 163, 168, 177, 182, 189, 196, 204, 211, 217, 226, 231, 240, 245, 253, 4, 12, 18, 25, 32, 40, 46, 53, 59, 67, 74, 82, 87, 94, 102, 108, 117, 122, 130, 137, 145, 150, 159, 166, 172, 178, 185, 192, 199, 207, 213, 221, 229, 236, 243, 249, 0, 7, 15, 22, 27, 35, 42, 50, 57, 64, 71, 77, 83, 91, 97, 104, 113, 119, 127, 134, 141, 146, 154, 161, 167, 175, 181, 189, 195, 203, 209, 216, 223, 230, 239, 246, 253, 4, 10, 16, 23, 30, 37, 46, 52, 58, 65, 74, 80, 88, 94, 102, 107, 115, 121, 130, 137, 143, 150, 157, 164, 170, 177, 184, 192, 198, 206, 213, 221, 227, 233, 240, 247, 0, 7, 13, 21, 27, 35, 41, 47, 54, 63, 68, 76, 83, 89, 98, 105, 110, 117, 125, 133, 140, 147, 154, 161, 168, 175, 182, 188, 194, 202, 208, 216, 223, 229, 236, 245, 252, 2, 9, 15, 23, 31, 36, 45, 51, 58, 66, 73, 80, 86, 92, 101, 106, 113, 121, 128, 134, 142, 149, 156, 164, 169, 178, 185, 192, 197, 204, 212, 218, 225, 234, 240, 247, 253
    times 131 db 0
    db 'f vfuple meliuaj epmjnvjmnrjcbda', 0E6h, 'a', 'e', 0
    times 295 db 0
    db 2, 7, 16, 22, 29, 37, 42, 51, 57, 63, 71, 79, 86, 93, 99, 107, 113, 119, 128, 134, 142, 149, 154, 161, 170, 175, 184, 190, 196, 205, 210, 218, 226, 231, 239, 247, 254, 3, 12, 17, 25, 32, 40, 45, 54, 59, 67, 73, 80, 87, 96, 103, 110, 117, 122, 131, 136, 145, 150, 158, 166, 173, 178, 187, 193, 201, 206, 213, 222, 228, 236, 241, 249, 0, 8, 15, 20, 28, 34, 43, 50, 55, 64, 71, 76, 83, 90, 99, 106, 112, 118, 125, 134, 140, 147, 155, 160, 169, 174, 181, 190, 196, 202, 210, 216, 225, 232, 238, 246, 253, 4, 9, 18, 25, 32, 39, 45, 51, 59, 66, 72, 79, 86, 94, 102, 107, 116, 122, 128, 136, 142, 151, 157, 163, 171, 178, 185, 192, 198, 207, 213, 219, 226, 235, 242, 248, 0, 5, 14, 20, 26, 33, 41, 49, 56, 63, 68, 76, 83, 89, 97, 105, 111, 118, 125, 131, 139, 145, 154, 159, 166, 173, 181, 189, 196, 201, 209, 216, 224, 230, 238, 245, 252, 2, 10, 17, 22, 29, 37, 45, 50, 59, 66, 73, 80, 85, 94, 101, 108, 114, 122, 129, 134, 141, 150, 155, 163, 170, 178, 183, 192, 199, 204, 212, 219, 227, 232, 241, 247, 255, 5, 12, 18
    db 0E8h, 0D9h, 07Dh, 068h, 0C9h, 0E4h, 001h, 08Fh, 09Eh, 01Ah, 0C7h, 0E4h, 061h, 0E5h, 0AEh, 071h, 004h, 03Fh, 0B8h, 0AEh, 05Dh, 0EEh, 0D5h, 04Eh, 0FDh, 0A4h, 0CFh, 01Eh, 02Dh, 0D7h, 000h, 08Fh, 00Bh, 035h, 09Fh, 08Fh, 048h, 070h, 01Ah, 083h, 004h, 0BEh, 010h, 086h, 016h, 05Eh, 0D0h, 016h, 08Bh, 086h, 002h, 09Ch, 001h, 0A4h
    times 134 db 0
    db 00Ch, 045h, 025h, 02Fh, 0A2h, 061h, 01Dh, 0B8h, 097h, 024h, 0AFh, 0DEh, 0F2h, 0EFh, 005h, 0E1h, 07Fh, 04Ch, 085h, 072h, 015h, 0FEh, 078h, 029h, 0DFh, 08Ah, 0B5h, 05Dh, 0C5h, 00Ah, 07Ah, 000h, 0DFh, 0EDh, 0DBh, 0AFh, 0FBh, 035h, 0F7h, 069h, 066h, 07Eh, 0ACh, 040h, 084h, 0A4h, 0C9h, 07Ch, 025h, 03Dh, 0C0h, 03Ah, 084h, 09Eh, 0E9h, 013h, 0F9h, 005h, 055h, 00Ch, 043h, 037h, 09Bh, 0ECh, 0BDh, 06Fh, 082h, 07Ah, 03Ah, 00Eh, 0BCh, 083h, 0A6h, 01Dh, 00Eh, 0DDh, 05Bh, 0D1h, 07Eh, 06Eh, 073h, 04Eh, 085h, 0D7h, 088h, 02Dh, 07Fh, 02Eh, 01Eh, 0D9h, 0AEh, 0B9h, 067h, 0C2h, 00Dh, 027h, 052h, 040h, 05Ah, 0FEh, 0FFh, 064h, 0A1h, 073h, 057h, 036h, 062h, 068h, 081h, 050h, 08Dh, 02Ah, 004h, 09Ah, 0C4h, 0E9h, 0CBh, 081h, 01Fh, 06Ch, 0A4h, 058h, 01Ch, 0F8h, 0CEh, 067h, 01Dh, 0BFh, 05Dh, 0A2h, 0D1h, 095h, 0CAh, 0CCh, 03Ah, 009h, 03Eh, 085h, 04Dh, 0AAh, 03Ch, 07Fh, 021h, 03Bh, 022h, 08Eh, 0C0h, 0FFh, 0BEh, 02Ah, 049h, 03Fh, 0B9h, 02Fh, 0C6h, 0D0h, 083h, 0FBh, 029h, 0ABh, 03Dh, 033h, 08Fh, 0F2h, 099h, 0A2h, 075h, 0E1h, 046h, 0CDh, 05Ah, 0C3h, 0D5h, 0F3h, 013h, 055h, 0DEh, 0C2h, 078h, 00Eh, 0CCh, 0EDh, 09Fh, 04Fh, 01Ch, 098h, 0A0h, 055h, 0D8h, 091h, 0E6h, 042h
    db 'obg', 0E6h, 'B', 'ipejujnvtscfkrketwmnigbhk', 0
    dw 39010, 8993, 54414, 28050, 20717, 42E6h, 35835, 4196, 2461, 13574, 50633, 53705, 55666, 29029, 8881, 30431, 22090, 51460, 44614, 31700, 62090, 62786
    times 21 db 0
    db 1, 8, 16, 22, 30, 37, 43, 51, 57, 65, 70, 78, 86, 93, 99, 106, 112, 120, 126, 135, 140, 149, 156, 161, 168, 175, 184, 189, 197, 204, 211, 217, 224, 233, 240, 247, 253, 5, 12, 18, 25, 33, 39, 46, 53, 60, 68, 75, 81, 87, 95, 102, 108, 117, 123, 131, 137, 144, 152, 158, 166, 172, 178, 185, 193, 199, 208, 215, 220, 227, 236, 241, 249, 1, 8, 15, 22, 29, 34, 43, 50, 56, 64, 69, 78, 84, 91, 98, 104, 112, 120, 127, 133, 140, 148, 153, 160, 168, 175, 183, 190, 197, 202, 210, 218, 225, 230, 238, 245, 252, 4, 9, 16, 23, 30, 37, 45, 53, 60, 65, 74, 79, 86, 94, 101, 108, 115, 121, 130, 136, 144, 151
    db 065h, 0E8h, 0CDh, 09Eh, 02Dh, 0DFh, 091h, 034h, 0ECh, 083h, 069h, 09Dh, 075h, 0E4h, 061h, 089h, 061h, 096h, 0D8h, 0CDh, 0EDh, 0E0h, 031h, 0CEh, 012h, 042h, 038h, 0C4h, 06Dh, 00Bh, 06Ch, 0D0h, 06Dh, 0B7h, 0A0h, 02Ch, 014h, 0A7h, 0ACh, 03Bh, 0F5h, 0AEh, 006h, 0D8h, 089h, 0A9h, 0ACh, 04Ah, 074h, 018h, 073h, 008h, 0A5h, 00Bh, 087h, 0A4h, 04Ah, 0EBh, 071h, 088h, 000h, 079h, 008h, 0DDh, 0DEh, 071h, 0A5h, 071h, 097h, 0D1h, 0A2h, 0F6h, 0AAh, 0D6h, 0DCh
    db 2, 8, 16, 22, 29, 36, 44, 50, 56, 65, 72, 78, 85, 91, 98, 105, 113, 120, 127, 134, 142, 147, 154, 163, 170, 177, 184, 189, 197, 204, 212, 217, 226, 232, 240, 246, 253, 4, 11, 19, 24, 31, 39, 46, 52, 61, 66, 74, 82, 89, 96, 101, 108, 115, 122, 131, 136, 145, 151, 158, 165, 173, 180, 185, 194, 201, 207, 215
    db 0D7h, 0AAh, 07Fh, 0FBh, 004h, 0C8h, 0DEh, 050h, 096h, 0E6h, 042h, 04Ah, 0A9h, 0F1h, 077h, 07Ch, 097h, 093h, 0D8h, 097h, 073h, 033h, 029h, 056h, 058h, 0DCh, 06Dh, 048h, 0D3h, 0D1h, 0D1h, 019h, 0DBh, 014h, 04Bh, 092h, 053h, 057h, 0D1h, 021h, 0D2h, 0E5h, 0AFh, 0D3h, 00Ch, 08Dh, 0C8h, 03Eh, 04Eh, 018h, 0EDh, 016h, 07Eh, 0DBh, 049h, 0F0h, 0D9h, 02Fh, 0C5h, 0D0h, 005h, 0E1h, 034h, 06Ah, 0E2h, 0DFh, 05Ch, 097h, 071h, 03Ch, 05Fh, 058h, 013h, 027h, 006h, 047h, 05Fh, 0F0h, 0A1h, 0F0h, 0A9h, 06Ch, 079h, 076h, 0E8h, 0A5h
    times 136 db 0
    times 214 db 0
    db 0, 7, 16, 21, 29, 35, 42, 51, 56, 65, 70, 77, 84, 93, 100, 106, 113, 121, 126, 133, 141, 147, 155, 162, 168, 177, 184, 189, 196, 203, 211, 218, 226, 232, 239, 246, 254, 3, 10, 18, 25, 31, 40, 47, 54, 59, 66, 74, 82, 89, 95, 102, 108, 116, 122, 131, 136, 145, 150, 157, 166, 173, 180, 186, 193, 200, 208, 215, 221, 227, 236, 241
    db 1, 8, 15, 21, 30, 36, 43, 49, 57, 64, 70, 78, 85, 91, 99, 106, 113, 121, 128, 133, 142, 147, 155, 162, 169, 176, 183, 189, 196, 204, 212, 219, 224, 233, 238, 247
    times 65 db 0
    db 'phfrhskp tvnpgvwvegifsed', 0E6h, 'B', 'ugugihecgctu', 0
    db 'avhcckguwm', 0E4h, 'a', 'trsscecgmjgkjcl', 0
    db 'bcdholht', 0E4h, 'a', 'l', 0
    dw 37654, 11731, 59284, 37566, 45941, 39732, 30261, 37119, 21365, 51869, 35688, 36212, 61839, 19096, 48450, 61E4h, 65168, 37422, 48933, 11160, 28696, 39076, 52161, 29391, 40656, 48999, 35385, 19961, 10597, 31816, 18724, 9220, 1828, 22825, 48100, 61828, 20286, 21723
    db 0, 7, 15, 21, 29, 37, 42, 50, 57, 63, 71, 77, 84, 92, 100, 107, 114, 120, 126, 135, 140, 147, 154, 163, 169, 176, 183, 189, 196, 203, 212, 218, 226, 232, 238, 246, 253, 3, 10, 18, 26, 31, 38, 46, 54, 60, 66, 75, 80, 87, 96, 103, 109, 116, 123, 129, 138, 143, 150, 157, 166, 172, 178, 186, 193, 199, 208, 214, 222, 229, 235, 243, 250, 1, 6, 15, 20, 29, 36, 41, 50, 57, 63, 69, 77, 85, 92, 98, 104, 111, 118, 126, 132, 140, 148, 155, 162, 167, 174, 181, 190, 197, 202, 209, 217, 224, 232, 238, 244, 253, 2, 11, 16, 25, 31, 38, 45, 52, 60, 67, 73, 80, 88, 93, 101, 109, 115, 122, 129, 137, 142, 151, 156, 164, 172, 177, 186, 191, 199, 206, 214, 219
    db 010h, 0CDh, 05Eh, 06Ah, 03Ah, 0E1h, 0ACh, 064h, 0A4h, 0E7h, 0D9h, 002h, 0E8h, 088h, 0BAh, 0D4h, 008h, 09Eh, 0E2h, 0BAh, 0C7h, 023h, 084h, 086h, 079h, 086h, 07Ah, 068h, 0BDh, 019h, 099h, 0B5h, 0D5h, 0F7h, 0C8h, 036h, 064h, 07Eh, 07Dh, 0DFh, 0FEh, 007h, 050h, 070h, 0EBh, 0F2h, 03Fh, 024h, 097h, 09Fh, 028h, 032h, 098h, 087h, 0E7h, 0B6h, 000h, 076h, 0C4h, 007h, 044h, 0F1h, 0D1h, 012h, 084h, 0A2h, 06Ah, 0B8h, 0F0h, 0D3h, 051h, 0C8h, 044h, 096h, 0E4h, 061h, 0B0h, 069h, 09Bh, 053h, 03Ah, 01Fh, 0BFh, 019h, 0FBh, 0EFh, 081h, 087h, 03Eh, 061h, 051h, 036h, 055h, 072h, 0FAh, 035h, 01Eh, 0BFh, 07Fh, 02Eh, 050h, 0A3h, 05Bh, 0FAh, 006h, 07Dh, 014h, 0E1h, 0C0h, 05Eh, 091h, 0FCh, 07Bh, 0FBh, 0D7h, 0FDh, 0C3h, 09Dh, 0B1h
    db 0, 7, 14, 23, 28, 36, 42, 49, 56, 63, 70, 77, 84, 93, 99, 105, 113, 121, 128, 133, 142, 147, 155, 163, 170, 175, 183, 191, 197, 203, 210, 219, 224, 233, 238, 247, 254, 4, 11, 17, 24, 33, 40, 47, 54, 60, 66, 75, 82, 88, 94, 101, 109, 116, 124, 130, 138, 145, 152, 157, 166, 172, 178, 187, 193, 200, 208, 213, 221, 228, 234, 243, 248, 1, 7, 14, 21, 29, 36, 42, 49, 55, 64, 71, 76, 84, 90, 99, 106, 111, 120, 126, 133, 141, 146, 153, 161, 167, 176, 183, 189, 195, 202, 211, 217, 224, 232, 238, 244, 251, 2, 11, 16, 25, 32, 39, 45, 51, 58, 66, 73, 81, 88, 95
    db 0, 7, 16, 22, 30, 35, 42, 49, 57, 65, 71, 78, 84, 93, 100, 106, 113, 119, 127, 133, 140, 149, 155, 163, 169, 177, 184, 189, 196, 204, 210, 217, 225, 232, 238, 247, 254, 3, 10, 18, 24, 32, 39, 46, 52, 59, 66, 75, 82, 89, 94, 101, 108, 117, 123, 130, 136, 145, 150, 157, 164, 171, 180, 185, 192, 200, 207, 214, 221, 227, 236, 241, 249, 0, 6, 14, 21, 27, 35, 41, 48, 55, 63, 69, 77, 85, 92, 98, 105, 112, 118, 127, 132, 141, 147, 154, 162, 169, 174, 183, 190, 196, 203, 211, 216, 223, 231, 237, 245, 251, 4, 10, 17, 23, 31, 39, 46, 53, 59, 65, 74, 81, 87, 95, 102, 109, 114, 121, 129, 136, 142, 149, 158, 163, 172, 178, 185, 191, 200, 207, 212, 221, 228, 233, 242, 248, 255, 6, 14, 21, 27, 33, 41, 49, 56, 63, 70, 76, 84, 90, 97, 104, 111, 118, 124, 133, 139, 147, 152, 159, 168, 173, 182, 189, 195, 202, 209, 216, 223, 229, 238, 243, 252, 3, 9, 17, 24, 31, 36, 45, 50, 57, 64, 73, 78, 86, 92, 101, 107, 113, 121, 128, 134, 143, 148, 155, 164, 171, 176, 185, 191, 197, 205, 213, 219, 227, 234, 240, 247, 254, 4, 13, 18, 26, 34, 40, 47, 54, 62, 67, 75, 83, 90, 96, 104, 111, 117, 123
    db 'sohgibw thiwm', 0E4h, 'a', 'b diw', 0
    times 233 db 0
    db 'eoch oddjwwjorjndlufgjkndchvk', 0E4h, 'a', 'eumbno', 0
    times 217 db 0
    db 'jjrowpaehnfpo rpkhi', 0E4h, 'a', 'tvwlru', 0
    dw 39108, 28715, 39816, 16503, 61E4h, 57798
    dw 48748, 27348, 21685, 36439, 38446, 51630, 50703, 42978, 53363, 16981, 53535, 42848, 31423, 61E4h, 32714, 9849, 38389
    db 'dpmbhbdlfjmt', 0E4h, 'a', 'bvvdnekvupdhw', 0
    db 2, 9, 16, 22, 30, 35, 44, 49, 58, 63, 70, 79, 86, 92, 98, 105, 113, 119, 127, 133, 141, 147, 154, 161, 169, 177, 184, 190, 197, 205, 210, 219, 225, 231, 239, 247, 253, 5, 10, 17, 24, 33, 40, 46, 54, 60, 68, 75, 82, 88, 95, 102, 108, 117, 122, 130, 137, 144, 151, 158, 164, 173, 179, 187, 192, 201, 207, 215, 222, 227, 236, 243, 250, 255, 8, 14, 20, 28, 35, 41, 49, 56, 64, 69, 77, 83, 90, 97, 105, 113, 120, 127, 132, 141, 147, 153, 162, 167, 174, 183, 190, 196, 202, 210, 218
    db 00Dh, 088h, 057h, 025h, 036h, 079h, 0CCh, 0D9h, 04Ah, 03Ch, 0CAh, 0E4h, 061h, 010h, 03Ch, 08Ch, 059h, 0BAh, 072h, 0BAh, 03Fh, 0AFh, 0BAh, 005h, 005h, 025h, 0F9h, 07Fh, 037h, 0E1h, 056h, 01Dh, 01Eh, 07Ah, 0D5h, 08Fh, 070h, 0ADh, 0EDh, 053h, 062h, 0E4h, 064h, 0ADh, 044h, 0E6h, 0BBh, 036h, 058h, 098h, 076h, 0DAh, 07Dh, 046h, 07Fh, 095h, 0B3h, 0B1h, 0D8h, 0F9h, 091h, 050h, 025h, 0E4h, 097h, 00Dh, 015h, 008h, 07Eh, 0D6h, 089h, 050h, 03Fh, 0AFh, 08Bh, 08Bh, 0E2h, 08Ah, 05Ch, 0DAh, 02Bh, 0B0h, 047h, 0D1h, 0FAh, 0E4h, 083h, 0DDh, 0FAh, 07Ah, 0CEh, 04Ah, 091h, 020h, 09Dh, 0C1h, 007h, 005h, 0BCh, 09Ch, 01Bh, 058h, 070h, 01Eh, 078h, 045h, 094h, 007h, 0F1h, 084h, 0AFh, 0C5h, 09Ch, 07Ah, 007h, 0C4h, 018h, 09Fh, 04Dh, 0B0h, 04Eh, 081h, 0B0h, 0BEh, 084h, 0A3h, 036h, 018h, 078h, 02Bh, 0EBh, 0A2h, 0E8h, 085h, 013h, 030h, 023h, 075h, 001h
    db 'ahjcgjtpaerhkwhevll', 0E6h, 'a', 'secmurfaisofawgtjj k', 0
    db '', 0E4h, 'a', 'iudojhddpubtpali jrkfd', 0
    db 0D1h, 07Bh, 0F5h, 0E6h, 061h, 0E8h, 09Ah, 0F7h, 076h, 0EFh, 0F5h, 00Ch, 035h, 06Ah, 004h, 01Dh, 019h, 01Ah, 04Bh, 0CCh, 0CAh, 091h, 08Bh, 019h, 068h, 09Eh, 06Ch, 031h, 04Bh, 04Ah, 04Ch, 0D9h, 057h, 0E9h, 075h, 0F9h, 062h, 0A0h, 01Eh, 01Ah, 05Fh, 0A5h, 069h, 0C3h, 028h, 045h, 000h, 01Bh, 09Fh, 06Ch, 0A2h, 0B0h, 03Fh, 039h, 0ECh, 035h, 02Ah, 0DCh, 095h, 09Ch, 08Ch, 04Fh, 0F7h, 0E6h, 0F4h, 06Ah, 018h, 097h, 0BBh, 0E3h, 053h, 067h, 0C3h, 0F9h, 0D5h, 0D3h, 03Eh, 026h, 028h, 0F3h
    db 1, 9, 14, 22, 28, 36, 43, 51, 57, 63, 70, 79, 86, 91, 100, 105, 113, 119, 126, 134, 142, 147, 154, 161, 170, 175, 182, 189, 197, 204, 211, 219, 226, 233, 238, 247, 252, 5, 11, 17, 26, 31, 39, 45, 54, 61, 67, 74, 82, 88, 96, 103, 108, 117, 123, 130, 136, 145, 151, 157, 164, 172, 179, 186, 192, 199, 208, 213, 221, 228, 234, 242, 250, 1, 7, 13, 21, 29, 35, 41, 49, 57, 64, 69, 77, 83, 92, 97, 106, 112, 119, 126, 134, 140, 148, 155, 160, 167, 174, 181, 189, 195, 203, 210, 218, 225, 230, 239, 246, 252, 3, 11, 17, 24, 32, 39, 44, 52, 58, 66, 72, 80, 88, 94, 100, 107, 115, 123, 128, 136, 144, 151, 158, 163, 170, 177, 185, 192, 198, 205, 214, 219, 226, 234, 241, 248, 254, 6, 14, 20, 27, 35, 41, 49, 54, 61, 68, 77, 82, 91, 98, 103, 110, 118, 126, 133, 139, 147, 154, 159, 167, 173, 180, 187, 194, 202, 209, 215, 224, 231, 236, 245, 250, 3, 8, 16, 24, 29, 38, 44, 51, 58, 64, 71, 79, 85, 93, 99, 107, 113, 121, 128, 136, 143, 150, 157, 164, 171, 178, 185
    times 81 db 0
    dw 16440, 47224, 32340, 26226, 61E6h, 7605, 24923
    db 0A8h, 091h, 029h, 0D9h, 0BFh, 032h, 0BDh, 0A5h, 013h, 04Bh, 042h, 0BEh, 009h, 035h, 0B1h, 0F9h, 026h, 0E1h, 0A9h, 000h, 0FAh, 0CAh, 03Ch, 059h, 0A9h, 0E4h, 061h, 0B2h, 034h, 05Bh, 015h, 0FAh, 047h, 0CCh, 019h, 080h, 071h, 00Ah, 0C8h, 04Eh, 006h, 040h, 0D9h, 06Ah, 0EFh, 04Eh, 0ACh, 053h, 03Eh, 03Ah, 06Ch, 08Bh, 082h, 016h, 007h, 078h, 073h, 046h, 071h, 0F8h, 0E5h, 010h, 0AAh, 0CAh, 033h, 0E0h, 075h, 05Bh, 015h, 0CBh, 060h, 0E8h, 0CFh, 07Eh, 06Bh, 041h, 06Eh, 083h, 0B7h, 0F9h, 086h, 08Dh, 0C4h, 0ABh, 0DCh, 025h, 0A4h, 02Fh, 085h, 0FAh, 073h, 023h, 03Ch, 0EAh, 048h, 09Ch
    db 'i', 0E6h, 'B', 'jslsrapikloodlrwsphab', 0
    times 216 db 0
    db 1, 8, 15, 21, 29, 36, 44, 50, 56, 63, 70, 79, 85, 93, 98, 106, 113, 120, 128, 133, 142, 147, 155, 162, 168, 175, 183, 190, 198, 205, 212, 219, 225, 231, 239, 246, 252, 4, 12, 18, 26, 31, 40, 47, 54, 59, 66, 75, 80, 88, 94, 102, 110, 117, 122, 130, 137, 145, 151, 159, 166, 173, 180, 186, 194, 199, 207, 214, 222, 227, 234, 243, 249, 1, 7, 15, 20, 27, 34, 43, 48, 56, 64, 71, 76, 85, 90, 97, 106, 112, 120, 126, 133, 140, 148, 155, 162, 169, 175, 181, 190, 196, 202, 211, 218, 224, 230, 239, 246, 253, 3, 10, 17, 23, 31, 37, 44, 53, 60, 67, 72, 80, 88, 93, 101, 107, 114, 121, 130, 136, 143, 149, 157, 165, 171, 178, 185, 192, 198, 205, 212, 221, 228, 235, 242, 249, 254, 6, 12, 19, 28, 33, 42, 48, 55, 62, 70, 76, 82, 90, 96, 104, 111, 119, 124, 131, 140, 146, 152, 161, 166, 175, 181, 189, 194, 203, 210, 216, 223, 231, 237, 245, 251, 2, 10, 17, 23, 29, 37, 44, 51, 57, 66, 71, 78, 86, 94, 99, 106, 115, 122, 128, 136, 142
    db 1, 7, 16, 23, 30, 35, 43, 51, 58, 63, 71, 78, 84, 92, 100, 106, 112, 121, 128, 134, 141, 148, 154, 162, 170, 177, 183, 189, 198, 205, 212, 217, 225, 231, 238, 247, 252, 5, 11, 19, 26, 33, 39, 46, 52, 61, 68, 74, 80, 89, 95, 101, 110, 115, 123, 131, 137, 143, 150, 158, 165, 171, 178, 187, 194, 200, 208, 214, 220, 228, 234, 242, 249, 255, 6, 15, 22, 27, 36, 42, 49, 56, 62, 69, 78, 85, 91, 99, 104, 113, 119, 125, 134, 140, 147, 153, 162, 169, 176, 183, 189, 196, 203, 209, 218, 223, 231, 239, 244, 253, 4, 10, 18, 24, 30, 37, 45, 51, 60, 67, 73, 80, 86, 94, 102, 108, 115, 121, 129, 136, 143, 150, 156, 165, 170, 179, 185, 191, 199, 207, 214, 220, 228, 234, 241, 248, 0, 6, 14, 21, 27, 35, 40, 47, 55, 62, 68, 76, 82, 90, 98, 103, 112, 119, 124, 132, 138, 146, 153, 159, 168, 174, 181, 189, 194, 201, 210, 216, 223, 231, 238, 245, 250, 2, 10, 16, 24, 30, 36, 44, 50, 58, 66, 73, 80
    db 'rhlmlpokilsvfmpcmsfw', 0E6h, 'B', 'hh', 0
    dw 20024, 36442, 34503, 32642, 46547, 11258, 62024, 65379, 50722, 38772, 55610, 47761, 8596, 54898, 36055, 58754, 42E6h, 12420, 11237, 50184, 5131, 35177, 20438, 53392, 58157, 31007, 24501, 65216, 59627, 38665, 51258, 4137, 26151, 48794
    times 291 db 0
    db 2, 9, 14, 22, 29, 37, 42, 50, 57, 63, 71, 77, 84, 93, 99, 106, 112, 120, 126, 135, 141, 148, 155, 163, 170, 175, 184, 190, 197, 203, 211, 217, 224, 231, 239, 245, 254, 4, 12, 18, 24, 31, 38, 46, 54, 60, 67, 73, 82, 88, 96, 102, 110, 115, 124, 129, 136, 143, 152, 159, 166, 171, 179, 186, 192, 199, 208, 215, 222, 229, 234, 242, 248, 255, 6, 13, 21, 29, 34, 41, 49, 57, 64, 71, 77, 84, 92, 99, 106, 113, 120, 125, 133, 140, 147, 153, 161, 168, 174, 181, 190, 197, 204, 209, 217, 223, 230, 237, 244, 253, 3, 10, 18, 23, 31, 37, 46, 52, 60, 65, 73, 81, 87, 95, 100, 107, 115, 122, 130, 136, 144, 151, 158, 164, 171, 179, 186, 191, 199, 205, 213, 221, 228, 234, 241, 248, 255, 5, 14, 20, 28, 33, 41, 48, 54, 61, 70, 77, 83, 90, 97, 104, 110, 117, 126, 131, 138, 146, 154, 160, 167, 173, 182, 188, 194, 202, 208, 215, 224, 229, 236, 243, 250, 1, 10, 17, 23, 29, 38, 43, 50, 58, 64, 71, 78, 87, 92, 99, 108, 114, 121, 127, 136, 143, 150, 155, 163, 170, 176, 184, 190, 198, 206, 211, 219, 227, 232, 239, 247, 254, 4, 12, 19, 26, 32, 39, 47, 54, 62, 67, 76, 82, 90, 97, 102, 110, 118, 123, 131, 138, 146, 152, 160, 165
    db 'lmsacnfwighndgwslhgltf', 0E4h, 'a', 'i', 0
    times 100 db 0
    dw 27718, 48774, 21899, 61E4h, 4562, 3189, 46930
    dw 19148, 22328, 21246, 14810, 7563, 2090, 39496, 28005, 41474, 39622, 47240, 63014, 9773, 19188, 42E6h, 46865, 13345, 17176, 24052, 48151, 3179, 4303, 52372
    db 0F3h, 0C2h, 090h, 0C2h, 0EBh, 01Ch, 094h, 070h, 01Dh, 0EFh, 0DEh, 03Dh, 0C7h, 080h, 059h, 052h, 0BEh, 0A0h, 092h, 051h, 03Ah, 0C0h, 00Ah, 037h, 0C2h, 0C0h, 0E0h, 04Ah, 0CDh, 0CEh, 0BCh, 067h, 01Dh, 035h, 01Bh, 000h, 0FCh, 065h, 023h, 090h, 012h, 0F6h, 047h, 01Eh, 07Ah, 0B9h, 03Dh, 0C7h, 005h, 0ACh, 0FCh, 030h, 0FBh, 045h, 094h, 015h, 0E0h, 0DCh, 03Ch, 056h, 075h, 0DBh, 091h, 0C0h, 022h, 018h, 08Fh, 025h, 0FEh, 001h, 08Bh, 09Bh, 064h, 092h, 0B4h, 0ABh, 082h, 051h, 008h, 032h, 09Ch, 0E6h, 0ACh, 0DEh, 07Ah, 075h, 014h, 007h, 02Bh, 0C6h, 07Eh, 000h, 0B0h, 046h, 093h, 0F1h, 014h, 017h, 0E4h, 061h, 087h, 0C7h, 004h, 06Ah, 087h, 05Eh, 019h, 0B5h, 004h, 0B0h, 029h, 0D5h, 03Bh, 08Fh, 05Ah, 015h, 04Dh, 040h, 079h, 010h, 05Ch, 008h, 065h, 0A4h, 0B0h, 059h, 0C4h, 024h, 07Ah, 0A6h, 041h, 0E6h, 020h, 04Dh, 0CAh, 015h, 055h, 074h, 077h, 049h, 091h, 099h, 035h, 002h, 014h, 08Ah, 0C9h, 0B2h, 035h, 0D0h, 09Fh, 043h, 082h, 015h, 094h, 0CFh, 000h, 0BDh, 0ADh, 017h
    db 092h, 0DEh, 009h, 011h, 058h, 044h, 050h, 092h, 0B5h, 02Bh, 098h, 0F7h, 081h, 047h, 0E9h, 090h, 073h, 0C9h, 0DBh, 01Fh, 0FAh, 002h, 09Fh, 044h, 0F9h, 0B6h, 0F8h, 04Dh, 02Eh, 03Fh, 0B8h, 01Ch, 0C5h, 0A2h, 08Eh, 0A2h, 0BCh, 0D5h, 09Eh, 094h, 0E4h, 061h, 06Eh, 0C8h, 034h, 0AAh, 052h, 01Ah, 05Bh, 040h, 071h, 061h, 06Ah, 014h, 082h, 079h, 06Eh, 0CFh, 002h, 0FCh, 07Fh, 0D4h, 04Bh, 00Fh, 03Ch, 0ECh, 074h, 032h, 0E4h, 08Fh, 027h, 07Dh, 09Eh, 01Bh, 0ECh, 016h, 07Fh, 05Eh, 031h, 016h, 05Bh, 09Ah, 0D7h, 099h, 049h, 096h, 021h, 083h, 0D9h, 0E4h, 03Bh, 0F3h, 0AAh, 0CEh, 045h, 001h, 06Ah, 01Ah, 0A4h, 0E6h, 0C3h, 01Bh, 09Fh, 0DFh, 07Dh, 06Dh, 02Fh, 0D4h, 091h, 0B8h, 046h, 0F5h, 03Ch, 00Ch, 089h, 0EFh, 075h, 02Ah, 01Dh, 0ABh, 0EFh, 03Eh, 0EBh, 0D6h, 036h, 0C0h, 0DAh, 0B6h, 004h, 018h, 0EAh, 04Fh, 064h, 00Bh, 041h, 0B2h, 00Ah, 043h, 05Eh, 0D5h, 0FCh, 072h, 0ABh, 005h, 082h, 0CFh, 009h, 029h, 083h, 071h, 03Bh, 072h, 061h, 0C8h, 03Fh, 0B8h, 041h, 088h, 000h, 089h, 014h, 0EBh, 0F5h, 02Ah, 037h, 0DDh, 05Ah, 0C1h, 0CAh, 0D7h, 096h, 069h, 037h, 069h, 0B0h, 0E8h, 0B6h, 091h, 0DEh, 0ECh, 013h, 062h
    dw 1391, 43359, 11793, 54424, 19911, 43402, 14818, 50570, 3475, 1712, 64389, 60584, 24401, 526, 35970, 25638, 7925, 57872, 24201, 51118, 33133, 19220, 12906, 53098, 56709, 27538, 34270, 48359, 36714, 42E6h, 29746, 34544, 23935, 23902
    db 027h, 091h, 09Ah, 029h, 005h, 004h, 006h, 072h, 062h, 0C8h, 0EAh, 08Bh, 0BBh, 05Bh, 0AEh, 093h, 010h, 0BAh, 009h, 02Ah, 015h, 01Ah, 0CAh, 0B0h, 0B8h, 0AEh, 08Ah, 0E4h, 061h, 0D5h, 02Dh, 040h, 098h, 094h, 0A2h, 0CEh, 034h, 04Bh, 0C9h, 00Eh, 012h, 02Ah, 0C6h, 085h, 011h, 0FBh, 0F9h, 0F1h, 099h, 0BBh, 010h, 09Fh, 0BDh, 0F2h, 060h, 068h, 053h
    db 'wgsffigrtsfsptvmjc', 0E4h, 'a', 'ihtusanjhoarvuw', 0
    db 0, 8, 14, 23, 30, 36, 44, 49, 57, 65, 70, 77, 85, 91, 100, 106, 113, 119, 127, 134, 141, 147, 156, 161, 168, 175, 182, 190, 196, 204, 210, 218, 224, 231, 239, 245, 253, 5, 12, 17, 24, 33, 38, 46, 54, 59, 66, 74, 82, 88, 94, 101, 109, 117, 122, 130, 136, 144, 152, 159, 166, 172, 179, 187, 193, 201, 208, 214, 220, 227, 236, 241, 248, 0, 7, 15, 20, 29, 35, 43, 48, 55, 62, 71, 78, 84, 91, 99, 104, 113, 120, 127, 133, 141, 148, 155, 160, 169, 175, 183, 190, 196, 203, 210, 217, 224, 230, 239, 245, 252, 4, 9, 16, 23, 31, 39, 46, 51, 59, 67, 72, 80, 87, 94, 101, 108, 114, 122, 129, 137, 144, 149, 158, 163, 172, 179, 185, 193, 200, 206, 213, 221, 227, 234, 241, 247, 0, 6, 12, 20, 26, 33, 40, 49
    times 22 db 0
    db 2, 7, 16, 22, 30, 35, 43, 51, 57, 65, 71, 78, 85, 92, 100, 107, 114, 119, 128, 134, 141, 148, 156, 161, 169, 176, 182, 189, 197, 203, 210, 217, 225, 232, 240, 247, 252, 5, 11, 17, 25, 31, 39, 45, 53, 61, 67, 73, 80, 88, 95, 103, 109, 117, 124, 129, 136, 143, 151, 159, 166, 173, 179, 185, 192, 199, 207, 215, 220, 229, 235, 241, 249, 255, 7, 14, 22, 27, 36, 42, 49, 57, 64, 71, 76, 84, 90, 98, 104, 113, 118, 125, 134, 140, 148, 154, 162, 169, 176, 183, 188, 196, 204, 209, 217, 223, 230, 238, 245, 253, 3, 10, 16, 23, 32, 37, 46, 53, 60, 67, 72, 80, 87, 95, 100, 109, 114, 121, 129, 137, 142, 149, 157, 165, 170, 178, 186, 192, 199, 207, 213, 219, 226, 233, 240, 249, 0, 5, 12, 20, 27, 34, 42, 49, 54, 63, 70, 75, 82, 89, 96, 104, 111, 119, 126, 131, 139, 145, 152, 161, 168, 174, 181, 188, 194, 201, 210, 217, 223, 230, 236, 243, 250, 1, 10, 17, 23, 29, 38, 45, 52, 57, 64, 73, 80, 87, 92, 100, 108, 114, 121, 129, 136, 143, 150, 156, 162, 171, 178, 183, 191, 198, 204, 213, 220, 225, 234, 240, 248
    db 'hnkjjbhfmn sndblhisgevswdj', 0E6h, 'B', 'jfkrlgbdv', 0
    db 'ucumdi ifghdmlku', 0E6h, 'a', 'fiktjf', 0
    db 'pdranjvvfmuufaucehwnfik', 0E4h, 'a', 'kvnmwieil psk', 0
    db 'nlcgjtimwohh', 0E4h, 'a', 'kc', 0
    db 0ABh, 0DEh, 0CAh, 02Ch, 026h, 007h, 0CCh, 030h, 099h, 03Eh, 070h, 03Ch, 0E6h, 061h, 079h, 0B2h, 0AFh, 022h, 034h, 019h, 0AAh, 04Ah, 04Ah, 079h, 014h, 036h, 0AFh, 053h, 055h, 0A6h, 003h, 03Eh, 067h, 0C0h, 0B5h
    db 'wm', 0E6h, 'B', 'ljwbkebkiemjj', 0
    dw 3357, 41453, 36890, 6361, 5739, 9287, 38475, 63283, 64309, 21472, 56564, 61E4h, 16346, 5927, 21998, 13753, 8039, 33812, 32938, 28583, 52947, 36573, 6271, 14713, 33505, 24512, 307, 50335, 8454, 28466, 26293, 28745, 51858, 61525, 31871
    db 0, 8, 14, 21, 30, 35, 43, 49, 57, 64, 72, 77, 86, 92, 99, 106, 114, 120, 127, 133, 142, 148, 154, 161, 168, 175, 184, 191, 197, 203, 210, 217, 226, 232, 240, 246, 253, 5, 11, 19, 26, 31, 38, 47, 52, 60, 66, 73, 81, 87, 96, 101, 108, 117, 122, 129, 137, 143, 152, 157, 165, 172, 178, 187, 192, 201, 207, 213, 222, 229
    db 'r', 0E6h, 'a', 'o acrjl pijnkmw', 0
    db 1, 8, 15, 21, 29, 36, 42, 51, 58, 64, 72, 78, 86, 92, 99, 107, 114, 120, 128, 134, 140, 149, 154, 163, 169, 175, 184, 189, 196, 204, 210, 219, 225, 232, 239, 246, 254, 5, 12, 17, 24, 33, 38, 47, 54, 59, 68, 74, 80, 87, 95, 101, 109, 115, 124, 130, 136, 144, 151, 159
    times 258 db 0
    dw 15644, 37826, 18982, 39581, 16166, 8841, 12776, 56133, 51985, 28966, 61E6h, 23710, 16572, 62061, 2649, 15447, 51090, 57401, 33817, 64003, 50962, 9487, 65172, 13765, 144, 26871, 17414, 63850, 1395, 3941
    db 0, 8, 15, 21, 28, 35, 42, 49, 58, 65, 70, 79, 84, 91, 100, 105, 114, 120, 126, 135, 142, 149, 155, 161, 168, 175, 182, 189, 196, 204, 212, 217, 224, 232, 239, 247, 252, 4, 10, 18, 25, 31, 38, 45, 52, 61, 66, 73, 81, 88, 96, 102, 110, 115, 122, 131, 137, 145, 152, 159, 164, 173, 179, 187, 193, 200, 208, 215, 222, 229, 234, 241, 250, 1, 8, 15, 22, 29, 34, 41, 48, 55, 64, 71, 76, 85, 90, 99, 104, 111, 119, 125, 134, 139, 146, 155, 161, 169, 175, 182, 190, 196, 202, 209, 217, 225, 230, 239, 245, 251, 4, 10, 18, 25, 32, 39, 44, 52, 59, 67, 72, 81, 86, 94, 101, 108, 114, 123
    times 224 db 0
    db '', 0E6h, 'a', 'susgatrgn', 0
    db 090h, 0DCh, 031h, 078h, 010h, 045h, 08Bh, 063h, 0F9h, 032h, 064h, 0F3h, 092h, 015h, 043h, 08Dh, 085h, 0F3h, 07Fh, 039h, 01Bh, 0B6h, 0D3h, 000h, 086h, 036h, 015h, 0DEh, 0FEh, 044h, 00Fh, 051h, 004h, 02Dh, 0FAh, 05Ch, 086h, 00Ah, 097h, 093h, 0B0h, 082h, 020h, 084h, 09Bh, 023h, 018h, 0CBh, 093h, 0B5h, 0FBh, 06Bh, 017h, 02Bh, 03Ch, 005h, 085h, 005h, 0AAh, 025h, 007h, 084h, 01Bh, 074h, 00Bh, 00Fh, 0A9h, 073h, 0EBh, 09Ch, 008h, 0BBh, 021h, 0BEh, 040h, 0C9h, 040h, 003h, 03Ch, 0ABh, 068h, 0E6h, 061h, 04Ch, 098h, 06Dh, 0DEh, 026h, 087h, 03Dh, 049h, 077h, 0CCh, 0FBh, 0D1h, 017h, 063h, 024h, 01Eh, 059h, 0CAh, 035h, 034h, 0A3h
    db 0, 9, 15, 23, 29, 37, 42, 49, 57, 63, 72, 79, 86, 92, 99, 106, 114, 121, 128, 133, 142, 148, 155, 163, 170, 177, 182, 190, 196, 204, 212, 218, 224, 231, 238, 246, 253, 4, 10, 19, 25, 33, 40, 47, 54, 59, 68, 73, 82, 89, 94
    db 'aw', 0E6h, 'a', 'tacomevr ictphnlukafi oncd cffj', 0
    db 0, 9, 14, 23, 29, 36, 42, 50, 57, 63, 70, 77, 84, 92, 100, 106, 113, 119, 126, 134, 142, 147, 155, 163, 168, 177, 182, 190, 197, 204, 210, 219, 225, 231, 239, 247, 252, 4, 11, 18, 24, 32, 38, 46, 53, 59, 66, 73, 81, 89, 95, 102, 108, 117, 122, 131, 137, 144, 151, 159, 166, 171, 178, 185, 192, 199, 206, 215, 221, 228, 236, 243, 248, 1, 7, 15, 21, 28, 34, 42, 48, 57, 62, 69, 78, 83, 91, 98, 106, 113, 119, 127, 133, 141, 146, 154, 161, 167, 174, 182, 188, 196, 204, 211, 217, 224, 232, 237, 244, 252, 4, 11, 18, 23, 31, 37, 45, 52, 59, 67, 72, 80, 88, 93, 100, 108, 116, 122, 129, 137, 144, 149, 157, 163, 170, 178, 186, 191, 200, 206
    dw 52292, 56320, 43784, 19329, 32620, 742, 7340, 54442, 7701, 8840, 53456, 26411, 3653, 17095, 42E6h, 30282, 36331, 64894, 24606, 30599, 27448, 60050, 61699, 9701, 55142, 56665, 10710, 15046, 51336, 54971, 25282, 47701, 42097, 9237, 64435, 26776, 39796, 34665, 19262
    dw 27406, 4924, 3158, 33225, 8635, 27757, 17468, 18288, 10345, 919, 40169, 52083, 15280, 40648, 20464, 38961, 27781, 61E6h, 37488, 59762, 14003, 43545, 47319
    db 085h, 091h, 04Bh, 0A9h, 0B8h, 0B8h, 00Bh, 0D8h, 026h, 0A8h, 06Ch, 0FFh, 03Ch, 0C5h, 0A1h, 0F4h, 05Ch, 072h, 099h, 0FEh, 045h, 0A3h, 0ABh, 0CFh, 007h, 0A3h, 096h, 02Bh, 0C9h, 0C6h, 0D6h, 0DFh, 0DFh, 0A8h, 08Fh, 0D3h, 02Dh, 046h, 04Bh, 00Dh, 0F5h, 01Ah, 01Ah, 07Ch, 060h, 0AEh, 0B8h, 068h, 0A9h, 022h, 0E6h, 042h, 0BFh, 041h, 0A5h, 041h, 081h, 084h, 0CDh, 09Fh, 0ACh, 088h, 050h, 088h, 055h, 05Ch, 05Fh, 031h, 011h, 037h, 056h, 0ADh, 03Bh, 085h, 08Dh, 055h, 069h, 045h, 089h, 03Ch, 0F9h, 05Fh, 0E6h, 0D5h, 0F2h, 004h, 0F3h, 070h, 0A5h, 0B1h, 090h, 0B7h, 015h, 0B2h, 0C4h, 094h, 03Bh, 0DCh, 0DFh, 02Eh, 0A1h, 00Dh, 043h, 0B2h, 08Eh, 0C7h, 075h, 0DBh, 0DFh, 0E7h, 0E2h, 0CDh, 057h, 0A7h, 0FCh, 0CDh, 007h, 08Ch, 000h, 0CDh, 071h, 0E2h, 071h, 028h, 023h, 0B5h, 009h, 061h, 05Ch, 0A9h, 0E6h, 0FDh, 0F2h, 0F7h, 07Fh, 007h, 069h, 031h, 0E4h, 042h, 047h, 014h, 0B4h, 038h, 0F7h, 074h, 0F6h, 098h, 014h, 03Ah, 040h, 0A2h, 01Dh, 054h, 0D6h, 03Fh, 0D1h, 0EDh, 0D8h, 079h, 0F4h, 04Bh, 06Bh, 0C7h, 092h, 015h
    db 0, 9, 15, 22, 28, 35, 44, 50, 56, 64, 71, 79, 86, 91, 100, 106, 114, 119, 127, 133, 140, 149, 156, 162, 170, 175, 184, 189, 197, 204, 212, 217, 224, 233, 238, 245, 252, 3, 10, 19, 25, 31, 40, 47, 54, 61, 66, 75, 82, 87, 94, 102, 110, 115, 122, 130, 138, 145, 150, 157, 166, 172, 179, 186, 193, 199, 206, 213, 221, 229, 236, 243, 248, 255, 7, 14, 20, 29, 36, 42, 49, 56, 63, 69, 78, 85, 91, 99, 105, 111, 119, 126, 132, 139, 147, 155, 162, 169, 174, 181, 190, 195, 204, 209, 218, 225, 232, 237, 244, 251, 2, 9, 16, 23, 32, 38, 46, 53, 58, 66, 74, 80, 87, 93, 102, 108, 114, 121, 130, 137, 144, 149, 158, 164, 172, 177, 184, 193, 199, 207, 213, 219, 227, 235, 242, 248, 255, 5, 14, 21, 28, 35, 41, 47, 55, 62, 69, 76, 82, 90, 97, 103, 110, 119, 125, 132, 140, 146, 154, 159, 168, 173, 180, 187, 196, 203, 210, 216, 224, 231, 236, 245, 252, 3, 10, 16, 23, 29, 38, 44, 51, 58, 65, 71, 79, 86, 94, 101, 106, 113, 120, 127, 134, 142, 150
    db 'shhfo rp', 0E6h, 'B', 'dmrnbbkoco wknkcdfliohdwgu', 0
    db 'najmgk facbcdwdgtagpvphcec', 0E6h, 'a', 'oftjob ohcnr', 0
    dw 729, 34263, 13676, 7490, 51724, 16360, 52570, 38292, 12071, 60669, 54809, 31542, 16880, 61E6h, 59578, 57719, 32355, 64553, 25788, 6492, 44217, 24898, 60813, 31337, 33719, 41434, 51210, 13126, 15766, 46343, 23037, 15673, 4386, 1981, 39887, 42799
    db 'pe eminjewmk', 0E6h, 'B', 'fi', 0
    times 125 db 0
    dw 25314, 2103, 55370, 27421, 6388, 42E6h, 471, 34367, 64495, 17721, 34585, 4051, 53103, 38974, 35553, 34563, 53696, 42723, 47280, 13061, 57023, 10763, 46617, 2227, 61853, 41886, 52917
    db 0, 8, 16, 21, 29, 37, 44, 51, 57, 64, 72, 77, 85, 93, 99, 107, 114, 119, 127, 135, 141, 148, 155, 163, 168, 176, 182, 189, 196, 204, 212, 218, 226, 233, 240, 245, 253, 4, 10, 17, 26, 31, 39, 47, 54, 61, 67, 73, 80, 87, 94, 101, 109, 117, 122, 131, 137, 145, 150, 157, 164, 171, 178, 186, 194, 201, 207, 213, 222, 229, 234, 243, 250, 1, 7, 14, 20, 28, 34, 41, 50, 57, 62, 70, 78, 85, 91, 99, 106, 112, 118, 125, 133, 141, 147, 154, 160, 167, 174, 183, 188, 195, 202, 209, 217, 223, 232, 238, 246, 251, 3, 11, 16, 24, 32, 39, 44, 51, 58, 67, 73, 81, 86, 95, 100, 107, 116, 121, 129, 137, 142, 151, 158, 163, 172, 178, 185, 192, 200, 207, 212, 220, 227, 233, 241, 248, 0, 5, 14, 21, 27, 35, 42, 47, 55, 62, 68, 76, 84, 89, 96, 105, 112, 119, 124, 131, 140, 147, 154, 161, 166, 173, 181, 187, 196, 203, 209, 217, 223, 229, 236, 245, 250, 3, 10, 17, 23, 30, 37, 45, 50, 59, 64, 71, 80, 87, 93, 100, 106, 115, 121, 129, 135, 143, 150, 156, 162, 170, 176, 185, 192, 197, 204, 213, 220, 226, 234, 239, 246, 254, 5, 12, 19, 25, 32, 40, 47, 54, 61, 69, 76, 83, 90, 95, 104, 109
    times 232 db 0
    db 0A6h, 071h, 0FCh, 0C3h, 0A5h, 013h, 0BFh, 0B2h, 039h, 0BBh, 0E4h, 0A4h, 054h, 0ACh, 0AAh, 09Eh, 091h, 00Bh, 074h, 031h, 066h, 097h, 088h, 0D4h, 067h, 08Fh, 027h, 0DAh, 090h, 03Dh, 072h, 005h, 0B4h, 020h, 080h, 00Ch, 025h, 0D1h, 0F6h, 009h, 09Bh, 090h, 069h, 030h, 0BEh, 0D3h, 023h, 01Eh, 086h, 065h, 033h, 01Ah, 04Fh, 012h, 0CDh, 062h, 0E7h, 0CBh, 050h, 0C5h, 087h, 0B9h, 009h, 0E6h, 042h, 0D9h, 08Fh, 0E1h, 02Fh, 06Ch, 093h, 06Fh, 063h, 065h, 016h, 01Eh, 071h, 02Bh, 0C2h, 08Eh, 0ECh, 08Dh, 016h, 0F5h, 0F4h, 09Dh, 049h, 0C1h, 077h, 0E7h, 01Ch, 08Dh, 0DAh, 0E9h, 090h, 072h, 08Eh, 088h, 0EBh, 004h, 07Eh, 075h, 0F8h, 046h, 017h, 0C2h, 09Bh, 0F1h, 02Fh, 06Fh, 090h, 0F8h, 0F7h, 0A4h, 0D9h, 0A7h, 0EFh, 0FAh, 01Eh, 0B4h, 0BAh, 04Fh, 03Eh, 0ABh, 04Ah, 03Ch, 03Eh, 01Bh, 029h, 0C8h, 00Fh, 03Eh, 095h, 001h, 0EDh, 049h, 0D6h, 04Bh, 05Dh, 07Fh, 047h, 0C4h, 0B0h, 087h, 0D5h, 045h, 0D2h, 0A0h, 030h, 084h, 072h, 0CCh, 068h, 097h, 094h, 0BCh, 0D1h, 0C7h, 0E2h, 039h, 0DAh, 005h, 076h, 08Ch, 0E9h, 0F7h, 017h, 035h, 0E3h, 028h, 026h, 096h, 08Bh, 0F6h, 0C8h, 027h, 09Eh
    db 0AFh, 047h, 059h, 013h, 0FBh, 090h, 014h, 087h, 0F4h, 05Ah, 043h, 05Dh, 08Bh, 08Dh, 0BDh, 051h, 089h, 0B6h, 019h, 04Ah, 0E6h, 061h, 0EBh, 018h, 05Ah, 056h, 097h, 00Ah, 0D0h, 035h, 07Eh, 07Ch, 0F3h
    db 1, 9, 16, 23, 29, 35, 43, 51, 57, 65, 70, 77, 85, 91, 100, 105, 114, 119, 126, 135, 141, 147, 154, 162, 170, 175, 184, 189, 196, 204, 210, 219, 226, 233, 240, 246, 254, 4, 11, 17, 26, 32, 39, 46, 52, 61, 68, 75, 80, 88, 96, 101, 110, 116, 124, 130, 136, 144, 151, 158, 165, 173, 178, 186, 192, 201, 206, 214, 222, 229, 235, 242, 249, 255, 6, 13
    db 'aca', 0E4h, 'a', 'hlcevaa', 0
    db 02Bh, 0CEh, 0EBh, 01Dh, 0D3h, 0A1h, 099h, 057h, 0F2h, 040h, 00Ch, 0FDh, 08Fh, 0ADh, 054h, 042h, 03Fh, 0BAh, 0C0h, 0AEh, 05Ch, 008h, 0CCh, 029h, 0C1h, 014h, 007h, 0F2h, 074h, 04Dh, 064h, 043h, 0CFh, 041h, 0F1h, 004h, 01Bh, 02Ch, 08Eh, 090h, 055h, 033h, 016h, 023h, 031h, 0DAh, 004h, 00Eh, 036h, 061h, 0FEh, 04Eh, 086h, 0FCh, 0FCh, 053h, 0E0h, 0E3h, 001h, 04Bh, 04Fh, 0F5h, 077h, 058h, 0B7h, 0B6h, 083h, 0D1h, 03Bh, 090h, 036h, 088h, 073h, 086h, 06Eh, 000h, 050h, 03Fh, 0D9h, 0D0h, 06Ah, 038h, 082h, 01Eh, 031h, 08Ah, 0A6h, 045h, 08Eh, 0C1h, 0E1h, 0EBh, 007h, 0E6h, 061h, 04Bh, 007h, 07Eh, 078h, 04Bh, 0B9h, 005h, 0F9h, 047h, 091h, 073h, 024h, 0BFh, 091h, 09Bh, 0D9h, 015h, 0F7h, 06Dh, 0C4h, 092h, 0D7h, 075h, 067h, 073h, 020h, 0F9h, 08Ah, 0EFh, 0DBh, 050h, 027h, 058h, 055h, 007h, 01Ch, 04Dh, 098h, 034h, 0BDh, 0BCh, 061h, 0C8h, 08Ah, 078h, 059h, 01Ah, 0FCh, 07Ah, 087h, 0B6h, 014h, 07Ch, 001h, 0BCh, 0A6h, 0C6h, 099h, 052h, 044h, 0C4h, 082h, 0E9h, 0BCh, 085h, 0B6h, 077h, 089h, 0F3h, 050h, 0CBh, 044h, 0A4h
    db 'afp', 0E6h, 'a', 'pdm ra', 0
    db 00Eh, 04Ah, 0B2h, 0B0h, 043h, 05Dh, 071h, 057h, 0E1h, 031h, 08Ch, 0B9h, 015h, 068h, 060h, 0B8h, 039h, 089h, 095h, 05Dh, 071h, 0CBh, 075h, 011h, 063h, 0F6h, 08Ah, 05Ch, 05Fh, 02Eh, 0D1h, 07Bh, 09Ch, 044h, 0F6h, 01Ah, 023h, 065h, 09Eh, 08Ah, 0DDh, 02Dh, 0A0h, 007h, 073h, 083h, 083h, 022h, 0EDh, 06Fh, 044h, 009h, 0A1h, 04Ch, 0C9h, 013h, 0FBh, 067h, 021h, 047h, 073h, 046h, 0E2h, 0FFh, 044h, 014h, 0C5h, 07Dh, 0D8h, 00Dh, 0CDh, 016h, 02Ch, 02Fh, 054h, 0F9h, 0DFh, 0FEh, 0F8h, 0E8h, 050h, 020h, 06Ch, 09Ah, 01Eh, 057h, 02Ch, 056h, 0BDh, 0D7h, 019h, 01Bh, 04Fh, 06Bh, 082h, 00Bh, 0A5h, 06Bh, 081h, 015h, 05Ch, 035h, 078h, 0EFh, 0B2h, 08Dh, 0F6h, 01Bh, 0F4h, 070h, 054h, 0B3h, 099h, 0D9h, 01Ch, 0E3h, 0EFh, 0FBh, 05Dh, 029h, 02Ch, 04Fh, 0DDh, 0F8h, 0EDh, 0CEh, 08Ch, 094h, 0D5h, 0D9h, 016h, 0E9h, 039h, 0B6h, 098h, 0C5h, 0EEh, 073h, 02Fh, 060h, 058h, 0F3h, 0E6h, 042h, 04Ah, 06Fh, 012h, 043h, 05Ah, 0C2h, 035h, 010h, 040h, 062h, 08Fh, 04Fh, 079h, 0ECh, 084h, 0A0h, 0D5h, 056h, 0E3h, 0D5h, 0B0h, 04Fh, 066h
    times 80 db 0
    db 06Dh, 099h, 0C1h, 0ECh, 00Ch, 07Ch, 053h, 07Ch, 018h, 0E4h, 0B0h, 068h, 017h, 0C2h, 0D7h, 0A8h, 075h, 099h, 0DBh, 091h, 065h, 05Fh, 053h, 020h, 06Ah, 0AFh, 08Ah, 087h, 0E4h, 061h, 08Bh, 0F0h, 003h, 087h, 0E1h, 0CDh, 092h, 00Ch, 074h, 066h, 033h, 09Ah, 0ABh, 034h, 077h, 0F8h, 053h, 094h, 019h, 034h, 075h, 002h, 08Eh, 0D2h, 0B1h, 051h, 085h, 053h, 0FCh, 0B1h, 017h, 04Dh, 05Dh, 0A0h, 02Ch, 0F0h, 0B9h, 005h, 060h, 08Eh, 048h, 02Eh, 0A1h, 0EDh, 01Fh, 048h, 04Bh, 0DAh, 04Ah, 068h, 075h, 02Eh, 052h, 0F8h, 0CCh, 048h, 0C5h, 0D6h, 0CCh, 089h, 015h, 073h, 0B9h, 062h, 08Fh, 045h, 05Ah, 0DEh, 0F5h, 094h, 06Bh, 0F0h, 061h, 0A8h, 00Ah, 00Ah, 0E0h, 080h, 013h, 0BDh, 0CCh, 004h, 04Ch, 081h, 07Ah, 0AFh, 091h, 04Fh, 098h, 07Ch, 008h, 0EEh, 03Eh, 074h, 008h, 0ACh, 03Ah, 072h, 0A8h, 07Ch, 050h, 0F9h, 0A8h, 086h, 03Fh, 0A6h, 031h, 068h, 071h, 033h, 023h, 017h, 0F5h, 023h, 0B1h, 049h, 081h, 03Eh, 009h, 0F8h, 07Fh, 03Dh, 011h, 07Fh, 09Dh, 00Eh, 0FAh, 031h, 074h, 07Ah, 024h, 062h, 087h, 09Ah, 03Dh, 01Dh, 07Dh, 0E7h, 0FFh, 0BCh, 025h, 04Ah, 0E5h, 0ACh
    db 'ufpvcwkbum', 0E4h, 'a', 'hodlmmanfigon', 0
    db 022h, 065h, 0CFh, 0D8h, 082h, 03Eh, 0F3h, 0CCh, 06Eh, 0F9h, 0B2h, 0F4h, 0FEh, 0E3h, 014h, 0F5h, 083h, 0E7h, 0E0h, 04Ah, 054h, 0A6h, 064h, 03Fh, 0C6h, 0CFh, 021h, 018h, 047h, 002h, 04Ch, 0E6h, 010h, 021h, 042h, 060h, 0EEh, 014h, 097h, 096h, 0B0h, 0FBh, 041h, 0ABh, 07Fh, 088h, 0EFh, 010h, 0D7h, 0F8h, 07Fh, 083h, 0C8h, 081h, 079h, 0BEh, 0AFh, 0B0h, 0CFh, 0F5h, 004h, 005h, 09Bh, 0AEh, 0BDh, 068h, 058h, 028h, 083h, 060h, 04Ah, 094h, 096h, 041h, 009h, 04Dh, 0BBh, 0EAh, 00Ah, 02Dh, 075h, 0D8h, 03Ah, 00Ah, 031h, 061h, 088h, 058h, 025h, 0CCh, 0A2h, 0FDh, 013h, 04Ah, 020h, 01Ch, 01Ah, 0CCh, 08Bh, 045h, 0A6h, 03Ch, 0D7h, 065h, 089h, 09Dh, 08Bh, 09Bh, 0DBh, 0B6h, 0F9h, 0D3h, 041h, 008h, 02Fh, 074h, 097h, 034h, 076h, 0DDh, 064h, 0DEh, 036h, 0D8h, 012h, 003h, 064h, 088h, 0DFh, 08Fh, 013h, 040h, 0CCh, 0C1h, 04Dh, 05Ah, 054h, 048h, 0A1h, 0B9h, 03Fh, 003h, 0A1h, 07Ch, 069h, 0D7h, 04Ch, 002h, 077h, 031h, 0AAh, 080h, 059h, 043h, 07Ah, 00Dh, 0D8h, 096h, 0D0h, 081h, 085h, 0B2h, 08Ch, 0F9h, 04Ah, 0DCh, 09Ch, 062h, 080h, 0A9h, 06Ch, 0ADh, 077h, 054h, 033h, 053h, 0D2h, 0C5h, 070h, 0A6h, 038h, 03Dh, 072h, 05Ch, 085h, 0CDh, 0C5h, 0B0h, 0F1h, 0E6h, 042h, 002h
    dw 43372, 54887, 442, 20249, 3373, 27746, 29230, 64064, 37359, 65057, 13610, 38639, 4421, 35355, 15121, 16163, 18452, 14994, 62732, 32672, 4402, 64343, 46619, 39280, 36522, 57659, 37124, 12348, 61E4h, 12646, 45393
    times 206 db 0
    db 0E4h, 061h, 0AEh, 0EDh, 0D0h, 05Fh, 0A4h, 0E9h, 059h, 05Ah, 0E3h, 024h, 069h, 00Bh, 024h, 043h, 022h, 0F5h, 0F5h, 05Ch, 0BDh, 0A3h, 06Bh, 007h, 08Eh, 0C1h, 015h, 0D2h
    times 73 db 0
    db 0E5h, 00Fh, 0E4h, 061h, 0B4h, 01Fh, 019h, 057h, 053h, 05Dh, 071h, 024h, 03Bh, 023h, 01Dh, 0E8h, 0CBh, 086h, 01Dh, 0ACh, 0CAh, 065h, 0D1h
    db 079h, 035h, 0D0h, 096h, 08Fh, 004h, 024h, 008h, 045h, 03Eh, 0F5h, 0F2h, 01Dh, 01Ah, 00Eh, 084h, 045h, 0B4h, 061h, 065h, 05Bh, 067h, 0CBh, 04Dh, 0CFh, 01Eh, 063h, 0DDh, 096h, 017h, 052h, 0ACh, 0E8h, 08Dh, 048h, 0C5h, 061h, 0ABh, 039h, 0D0h, 069h, 085h, 098h, 0B3h, 040h, 05Ch, 084h, 052h, 01Fh, 02Fh, 02Bh, 039h, 011h, 052h, 00Fh, 07Ch, 022h, 031h, 0B3h, 0F4h, 0D8h, 078h, 0E6h, 042h, 004h, 01Dh, 0D3h, 069h, 000h, 0D2h, 024h
    db 'pchelnveh', 0E4h, 'a', 'pkkwdvnbolso ', 0
    dw 27941, 53659, 1819, 53950, 42642, 38626, 61775, 39723, 51618, 61108, 30815, 6326, 54243, 30127, 56481, 60121, 992, 23999, 32868, 42E6h, 62350, 14141, 26136, 18054, 57429, 41060, 10144, 47845, 20109, 31557, 54849, 40182, 57043, 15717, 26359, 6854, 19466, 41977, 43132
    dw 28882, 10232, 58188, 17346, 24678, 24550, 27464, 27670, 25746, 28666, 63431, 5059, 36261, 61E4h, 4179, 45025, 9842, 56547, 33438, 22267, 34919, 7190, 56851, 8898, 26932, 22695, 15514, 25691, 21142, 50468, 62616
    times 59 db 0
    db 2, 8, 16, 22, 30, 35, 44, 50, 58, 65, 71, 77, 86, 91, 99, 106, 114, 119, 127, 133, 142, 149, 156, 163, 168, 176, 184, 189, 196, 203, 212, 219, 225, 233, 239, 246, 253, 5, 10, 19, 24, 32, 39, 46, 53, 59, 67, 74, 82, 87, 95, 103, 110, 116, 123, 130, 136, 143, 150, 157, 166, 171, 179, 186, 193, 201, 208, 214, 221, 227, 235, 242, 250, 255, 6, 14, 20, 27, 36, 43, 48, 56, 63, 70, 76, 83, 90, 97, 104, 111, 118, 125, 134, 139, 148, 154, 161, 168, 175, 182, 189, 195, 204, 210, 216, 223, 232, 238, 244, 253, 2, 11, 18, 24, 31, 38, 46, 52, 58, 65, 74, 81, 88, 95, 100, 109, 115, 122, 130, 135, 144, 150, 156, 164, 172, 178, 185, 193, 199, 207, 214, 220, 227, 234, 241, 248, 254, 7, 12, 19, 28, 33, 40, 47, 55, 63, 68, 75, 84, 90, 96, 104, 110, 119, 125, 132, 139, 146, 153, 159, 168, 175, 180, 189, 194, 201, 209, 216, 223, 230, 237, 243, 250, 1, 10, 16, 22, 31, 38, 45, 50, 58, 64, 73, 78, 87, 92, 101, 107, 115, 120, 129, 134, 143, 150, 156, 163, 169, 176, 185, 191, 198, 205, 211, 218, 225, 234, 241, 247, 254, 4, 12, 19, 26, 32, 39, 47, 53
    db 0E9h, 0FBh, 08Bh, 065h, 032h, 077h, 0A1h, 036h, 005h, 064h, 02Fh, 086h, 05Dh, 0AAh, 0F1h, 095h, 09Ah, 0ECh, 0DAh, 044h, 004h, 046h, 062h, 054h, 06Bh, 0F3h, 0C4h, 047h, 022h, 0E8h, 025h, 05Bh, 022h, 063h, 0E6h, 042h, 065h, 077h, 07Fh, 0E0h, 09Ah, 050h, 06Fh, 007h, 08Dh, 0C7h, 035h, 0B6h, 054h, 02Ah, 0ABh, 01Ah, 091h, 02Ch, 071h, 0C1h, 050h, 0A2h, 0F0h, 0B7h, 024h, 06Dh, 00Eh, 0C1h, 0BAh, 0FAh, 035h, 0BBh, 0B5h, 0A1h, 0AFh, 0B7h, 018h, 041h, 00Bh, 0D0h, 098h, 0B4h, 0A2h, 097h, 03Dh, 067h, 074h, 074h, 08Bh, 08Ah, 021h
    db 'w', 0E6h, 'B', 'incekvinuvbtloa ', 0
    dw 61E4h, 26331, 34278, 57733, 11753, 36888, 6796, 50994, 5481, 6239, 45449, 57453, 37432, 18434, 60568, 18986, 58854, 28082
    db 2, 9, 14, 22, 28, 36, 43, 49, 58, 63, 72, 77, 85, 91, 99, 105, 114, 120, 126, 133, 141, 149, 156, 162, 170, 177, 182, 191, 198, 204, 212, 219, 225, 232, 239, 245, 253, 3, 12, 19, 25, 32, 40, 47, 54, 60, 68, 73, 82, 88, 95, 102, 108, 115, 122, 129, 137, 145, 150, 157, 164, 171, 178
    times 230 db 0
    dw 19626, 34073, 6588, 53622, 38227, 27183, 61E4h, 5479, 11027, 38934, 56768, 56045, 14861, 44696, 34194, 53085, 54292, 39029, 60450, 38532, 2606, 7498, 29982, 48479, 25117, 24107
    times 97 db 0
    times 152 db 0
    dw 49182, 54186, 29464, 17460, 58068, 40154, 26994, 24467, 47625, 40358, 20529, 7884, 58449, 12478, 7154, 46975, 16570, 51784, 61874, 58020, 19702, 7869, 61240, 61E6h, 41800, 12739, 14888, 31450, 8424, 20120
    db 1, 8, 16, 22, 30, 35, 42, 51, 58, 63, 71, 77, 85, 91, 99, 105, 114, 119, 127, 133, 140, 147, 156, 162, 168, 176, 183, 191, 196, 203, 211, 218, 225, 231, 239, 247, 252, 5, 11, 17, 24, 33, 40, 47, 53, 60, 66, 73, 81, 87, 96, 103, 108, 117, 122, 129, 136, 145, 151, 158, 165, 173, 179, 185, 194, 199, 207, 213, 221, 229, 234, 243, 248, 255, 7, 13, 20, 27, 36, 41, 48, 55, 63, 70, 77, 84, 92, 99, 104, 112, 120, 127, 134, 140, 147, 153, 161, 167, 176, 183, 188, 195, 203, 210, 217, 225, 232, 238, 245, 253, 2, 10, 17, 25, 30, 37, 44
    db 093h, 07Dh, 042h, 0D1h, 0E6h, 042h, 069h, 01Ah, 047h, 090h, 0C3h, 0CBh, 0C1h, 0BBh, 0C2h, 079h, 082h, 0B7h, 09Bh, 0FEh, 092h, 070h, 021h, 097h, 021h, 0A0h, 0EDh, 0C6h, 0ACh, 0F9h, 04Ah, 082h, 04Bh, 074h, 0AEh, 0C8h, 0D5h, 0EAh, 035h, 087h, 060h, 09Dh, 00Ah, 02Fh, 0A8h, 0B7h, 0C3h, 03Ah, 0E2h, 01Ah, 06Fh, 0BAh, 049h
    db 'tma', 0E6h, 'B', 'egrtmtccjocw lpahneacgkhfmcn', 0
    times 112 db 0
    dw 843, 7578, 42E6h, 49972, 40917, 11784, 3606, 31109, 60495, 33151, 58649, 3122, 49776, 50257, 5536
    times 124 db 0
    db 'msngnubmii do', 0E6h, 'a', 'u avc', 0
    times 160 db 0
    db 0EEh, 075h, 0B9h, 0C9h, 080h, 012h, 0F5h, 0F7h, 0C7h, 061h, 02Ch, 063h, 090h, 028h, 0E8h, 01Ah, 04Ah, 0B5h, 090h, 023h, 084h, 067h, 048h, 008h, 0F1h, 041h, 031h, 000h, 084h, 0A4h, 0A8h, 063h, 098h, 07Fh, 0B1h, 056h, 006h, 0A1h, 096h, 08Dh, 080h, 0EAh, 0B3h, 027h, 091h, 011h, 0E4h, 024h, 008h, 043h, 0EDh, 010h, 010h, 059h, 031h, 098h, 04Dh, 0DFh, 056h, 068h, 06Bh, 0AAh, 0B2h, 08Dh, 0CBh, 0D1h, 009h, 037h, 0D3h, 05Fh, 016h, 04Fh, 030h, 09Ch, 0EDh, 061h, 000h, 082h, 0E0h, 07Ch, 065h, 0B9h, 046h, 0B1h, 01Bh, 068h, 044h, 091h, 034h, 06Dh, 04Fh, 037h, 0BBh, 093h, 04Fh, 04Dh, 066h, 0E6h, 061h, 068h, 011h, 031h, 01Ch, 075h, 09Dh, 09Fh, 04Fh, 006h, 09Dh, 0F4h, 078h, 0CFh, 038h, 01Fh, 0F6h, 075h, 036h, 00Ch, 068h, 08Ch, 018h, 064h, 085h, 019h, 096h, 0E8h, 0E6h, 040h, 070h, 02Ch, 0DEh, 00Fh, 0D8h
    db 'nciuooiawd', 0E6h, 'a', 'ljf nenrovvrecthjpdeor', 0
    db 'lvotsl fessmo', 0E6h, 'B', 'w', 0
    db 'rgmgrisjb abo d wiwtficeabaeknsawr', 0E6h, 'a', 'j', 0
    dw 56066, 23328, 29515, 17937, 34978, 39773, 7188, 56616, 50690, 61E6h, 37175, 3436
    times 53 db 0
    dw 10814, 4964, 30218, 27256, 52271, 51703, 32142, 25765, 33441, 12180, 24608, 4738, 13456, 27189, 63213, 29959, 42702, 45510, 27874, 22307, 8829, 42E6h, 38607
    dw 52398, 296, 42459, 16499, 1904, 33963, 36364, 14388, 42E6h, 37006, 24560, 19750, 47405, 36772, 26076, 27431, 37912, 48496, 48075, 65026, 28032, 42817, 19104, 30084, 13086, 36750, 32010, 4928, 31392, 61631, 55226, 14354, 51664, 49696, 51677, 32172
    db 'fmumbaohdlkklklwsejrjlbnvjngu ', 0E6h, 'a', 's', 0
    db 2, 9, 15, 23, 29, 35, 43, 49, 58, 63, 72, 78, 84, 92, 98, 107, 112, 120, 127, 133, 140, 149, 156, 163, 169, 176, 184, 191, 198, 204, 212, 217, 224, 232, 238, 245, 252, 4, 12, 19, 26, 33, 39, 45, 52, 60, 66, 74, 80, 88, 96, 103, 108, 116, 124, 129, 138, 145, 150, 158, 165, 173, 180, 186, 194, 201, 207, 213, 221, 228, 236, 242, 249, 1, 7, 15, 22, 27, 36, 41, 48, 57, 63, 71, 78, 83, 91, 97, 104, 111, 120, 126, 132, 141, 148, 154, 160, 167, 175, 181, 190, 196, 204, 209, 216, 224, 230, 238, 245, 252, 3, 10, 16, 23, 31, 39, 45, 51, 60, 66, 73, 79, 86, 93, 100, 108, 115, 121, 128, 137, 143, 149, 156, 165, 171, 178, 185, 193, 198, 207, 214, 220, 226, 233, 241, 248, 0, 7, 13, 21, 28, 33, 42, 48, 54, 62, 68, 75, 83, 89, 96, 103, 110, 118, 126, 132, 139, 145, 154, 161, 168, 174, 180, 189, 195, 203, 209, 217, 222, 231, 236, 245, 251, 3, 8, 15, 23, 30, 38, 45, 51, 57, 65, 72
    times 85 db 0
    times 164 db 0
    dw 61E4h, 50915, 53446, 60418, 1259
    times 51 db 0
    times 163 db 0
    dw 4747, 36344, 52389, 50735, 40122, 61E4h, 8698, 14661, 60416, 29146
    times 98 db 0
    dw 26643, 13195, 52496, 10521, 49775, 44814, 12919, 30819, 18678, 46390, 63401, 10438, 60621, 50533, 50045, 20996, 49230, 38096, 12186, 57051, 14938, 18309, 31324, 6013, 29201, 38778, 61E4h, 13477, 1907, 51935, 27106, 43081, 11116, 27965, 40695, 52739
    db 03Dh, 098h, 0D4h, 0F5h, 027h, 06Ah, 0A1h, 0AFh, 0E6h, 061h, 09Ah, 04Dh, 00Fh, 056h, 0BBh, 057h, 034h, 0ECh, 05Dh, 011h, 05Ah, 066h, 04Eh, 076h, 0B9h, 018h, 03Dh, 07Ah, 03Ch, 08Ah, 045h, 067h, 039h, 0F2h, 08Dh, 02Fh, 0D6h, 00Bh, 051h, 0E8h, 048h, 0A8h, 0D7h, 047h, 09Dh, 0EAh, 0B3h, 00Ch, 023h, 07Eh, 0A3h, 083h, 099h, 0D3h, 001h, 093h, 07Eh, 0C7h, 0DBh, 012h, 039h, 036h, 096h, 0E4h, 069h, 0F4h, 095h, 0C3h, 0EAh, 049h, 039h, 065h, 006h, 0DDh, 001h, 085h, 0F8h, 0E8h, 04Bh, 0A0h, 06Bh, 097h, 09Ch, 0ADh, 0E6h, 0B4h, 028h, 02Dh, 093h, 09Dh, 04Dh, 047h, 0DAh, 06Dh, 0BAh, 09Bh, 0C0h, 094h, 01Bh, 0C9h, 00Ah, 02Fh, 0EDh, 00Fh, 01Fh, 054h, 0D2h, 089h, 0DDh, 032h, 0A4h, 0E2h, 089h, 0CBh, 006h, 03Ah, 0DAh, 012h, 0E9h, 0DCh, 0F9h, 0CEh, 0B0h, 09Fh, 033h, 02Bh, 0FDh, 0B9h, 0C5h, 09Dh, 08Eh, 0C6h, 00Bh, 090h, 03Bh, 050h, 036h, 059h, 082h, 070h, 045h, 09Fh, 036h, 0D5h, 09Fh, 063h, 084h, 05Eh, 000h, 0B9h, 0DFh, 06Fh, 080h, 052h, 031h, 02Fh, 07Bh, 03Ah, 0E1h, 0D3h, 016h, 070h, 0E2h, 063h, 086h, 0B1h, 019h, 09Ch, 045h, 0D4h, 0B0h, 0D1h, 061h, 074h, 000h, 0E2h, 0DBh, 078h, 0E1h, 084h, 044h, 0B6h, 06Bh
    db 'uvhcuprdtlf', 0E6h, 'a', 'g', 0
    times 206 db 0
    dw 18827, 33884, 51146, 48170, 9297, 30526, 8888, 27661, 25092, 14074, 37354, 19344, 61E6h, 37877
    dw 6368, 28090, 39747, 61E6h, 19748
    db 09Ah, 0E4h, 0A4h, 0C2h, 05Fh, 0A1h, 0D0h, 076h, 005h, 087h, 05Eh, 0D3h, 059h, 0CDh, 002h, 00Bh, 065h, 0D5h, 0BCh, 030h, 02Dh, 0E2h, 042h, 06Bh, 009h, 0D5h, 0BBh, 00Fh, 0A5h, 0D6h, 046h, 0B1h, 0CBh, 07Fh, 049h, 034h, 061h, 017h, 0C1h, 02Ch, 09Bh, 0AEh, 08Eh, 078h, 0DEh, 006h, 0F6h, 024h, 04Bh, 0AAh, 0E9h, 0ACh, 01Eh, 0ACh, 0C6h, 065h, 010h, 0CEh, 06Fh, 0CBh, 0F8h, 0CFh, 06Ch, 060h, 099h, 039h, 0ACh, 045h, 099h, 003h, 065h, 02Dh, 0CAh, 080h, 071h, 02Eh, 01Ch, 03Ah, 0FEh, 084h, 07Ch, 0E6h, 061h, 02Bh, 002h, 09Ch, 049h, 07Fh, 0AEh, 07Dh, 090h, 0E7h, 0ECh, 070h, 02Bh, 044h, 0DAh, 076h, 01Fh, 06Dh, 064h, 05Fh, 0DBh, 0DCh, 013h, 011h, 0A6h, 0F6h, 069h, 017h, 088h, 0A7h, 052h, 04Eh, 0AAh, 0F4h, 0A4h, 0C3h, 06Eh, 007h, 063h, 04Bh, 0F9h, 0D8h, 0CFh, 07Eh, 0C7h, 075h, 0E2h, 09Ch, 0DBh, 033h, 094h, 032h, 0DCh, 096h, 0C5h, 0CEh, 051h, 026h, 05Eh, 0E0h, 04Ah, 0A0h, 0D4h, 0E7h, 082h, 03Dh, 02Dh, 0EFh, 041h, 0D6h, 099h, 0BAh, 0BFh, 0E1h, 0BDh, 0CBh, 095h, 06Eh, 016h, 021h, 077h, 051h, 0DAh, 058h, 063h, 00Bh, 03Ch, 02Ah, 076h, 0EEh, 079h, 086h, 09Dh, 030h, 0A4h, 050h, 005h, 088h
    db 0D2h, 0AFh, 085h, 035h, 0C3h, 0E3h, 0FEh, 09Ah, 020h, 006h, 0B5h, 059h, 088h, 056h, 011h, 0F9h, 01Ch, 049h, 0A8h, 059h, 005h, 0F4h, 094h, 0DAh, 098h, 01Bh, 0F0h, 0BBh, 05Fh, 033h, 0B5h, 0B3h, 01Fh, 043h, 0A0h, 0DCh, 016h, 08Ch, 0EDh, 04Bh, 03Dh, 0BDh, 0BAh, 094h, 0CFh, 018h, 026h, 069h, 015h, 041h, 0A4h, 083h, 025h, 02Ch, 047h, 07Ch, 086h, 0B8h, 057h, 05Bh, 08Ah, 0DCh, 075h, 034h, 055h, 0D8h, 023h, 0BAh, 028h, 089h, 0A9h, 0CBh, 061h, 037h, 0ADh, 0EFh, 0ADh, 03Dh, 06Ah, 0BFh, 0A2h, 082h, 003h, 06Ch, 0B4h, 0C6h, 0CDh, 067h, 0F1h, 09Fh, 01Eh, 0B3h, 0A4h, 0A7h, 0DFh, 091h, 097h, 040h, 071h, 0F2h, 084h, 014h, 030h, 036h, 021h, 066h, 0BAh, 0F8h, 08Dh, 081h, 0E1h, 039h, 099h, 0F5h, 06Eh, 0F5h, 08Fh, 03Ch, 057h, 0B5h, 097h, 063h, 059h, 09Dh, 039h, 094h, 02Ah, 0B0h, 0FBh, 09Ah, 029h, 0DAh, 0E8h, 010h, 03Ah, 017h, 05Ch, 0E0h, 0E4h, 061h, 054h, 0FBh, 01Ch, 03Eh, 009h, 042h, 031h, 0C3h
    db 'bnhgrwnkrcrlvklmkej', 0E6h, 'B', 'smctif', 0
    db 'ohsi', 0E4h, 'a', 'dedn', 0
    db 2, 9, 15, 22, 30, 37, 44, 50, 57, 65, 71, 78, 85, 92, 98, 107, 114, 119, 127, 135, 142, 147, 155, 163, 168, 177, 182, 190, 197, 205, 212, 217, 224, 232, 239, 245, 253, 4, 12, 19, 25, 33, 40, 46, 52, 59, 67, 75, 80, 87, 94, 101, 110, 116, 124, 131, 137, 145, 151, 159, 166, 173, 179, 187, 192, 201, 207, 215, 222, 227, 234, 243, 248, 255, 8, 15, 21, 27, 35, 42, 48, 56, 63, 70, 77, 85, 92, 99, 106, 111, 118, 126, 133, 141, 147, 154, 161, 169, 175, 181, 188, 196, 204, 210, 218, 223, 231, 238, 246, 252, 2, 11, 17, 24, 32, 39, 44
    times 32 db 0
    db 08Ah, 09Ch, 0E9h, 010h, 02Eh, 02Eh, 0FAh, 018h, 087h, 0ACh, 0E5h, 0E3h, 05Bh, 00Eh, 0D7h, 088h, 0D9h, 081h, 030h, 078h, 056h, 037h, 017h, 098h, 01Ch, 0EEh, 0B1h, 0FEh, 00Bh, 0EEh, 07Fh, 0BCh, 0E6h, 061h, 0F9h, 0DBh, 072h, 0ACh, 0E5h, 011h, 0D6h, 06Eh, 0D3h, 007h, 0FDh, 0B7h, 028h, 0E0h, 0D0h, 017h, 0E1h, 053h, 0E3h, 047h, 081h, 0ECh, 0ABh, 084h, 099h, 080h, 024h, 04Dh, 049h, 0D5h, 0B5h, 038h, 069h, 000h, 068h, 0F9h, 08Eh, 094h, 0CFh, 05Ah, 08Eh, 030h, 0E6h, 0D4h, 0BBh, 04Bh, 051h, 00Fh, 0F7h, 084h, 048h, 07Bh, 0FFh, 01Eh, 058h, 014h, 061h, 01Ah, 065h, 0C0h, 00Fh, 07Dh, 02Bh, 077h, 08Ah, 02Ah, 09Fh, 054h, 0D3h, 0B0h, 056h, 013h, 09Eh, 09Bh, 0CBh
    dw 23577, 10565, 16767, 17667, 16298, 14185, 25827, 18694, 36551, 29774, 17061, 42177, 30137, 31042, 556, 10567, 36607, 26910, 42E6h, 22158, 21968, 11273, 51304, 11710, 7644, 35452, 32354, 49430
    db 08Fh, 0F3h, 0A8h, 051h, 045h, 08Dh, 0B3h, 01Bh, 0FCh, 04Eh, 0FAh, 0CCh, 0B8h, 0A5h, 05Ah, 09Bh, 048h, 0E7h, 0BCh, 0E8h, 0ABh, 0FAh, 0A8h, 01Dh, 0E4h, 00Bh, 011h, 07Dh, 0E6h, 061h, 03Ch, 0C6h, 017h, 0B3h, 08Bh, 017h, 0B0h, 0CBh, 089h, 06Bh, 0A1h, 0B8h, 00Fh, 0B4h, 0CBh, 0FAh, 0ECh, 01Ah, 0DCh, 0E2h, 060h, 048h, 04Dh, 0A9h, 025h, 0C3h, 0FAh, 024h, 066h, 05Eh, 047h, 012h, 061h, 040h, 097h, 036h, 00Dh, 06Dh, 0D1h, 00Fh, 01Fh, 023h, 0BCh, 025h, 072h, 009h, 070h, 0D8h, 016h, 063h, 082h, 085h, 0B9h, 072h, 086h
    db 0, 8, 16, 23, 28, 37, 44, 51, 57, 63, 72, 77, 85, 93, 99, 105, 114, 119, 126, 133, 140, 148, 156, 161, 168, 175, 182, 190, 196, 205, 210, 218, 226, 232, 239, 245, 253, 5, 11, 18, 25, 31, 39, 47, 52, 59, 66, 74, 82, 89, 95, 102, 109, 117, 122, 131, 136, 143, 151, 158, 166, 171, 179, 186, 194, 199, 208, 213, 221, 227, 235, 243, 250, 1, 6, 14, 21, 29, 34, 41, 48, 57, 62, 70, 77, 85, 91, 99, 106, 112, 120, 126, 132, 140, 148, 153, 161, 168, 176, 181, 188, 195, 204, 211, 218, 225, 232, 239, 246, 252, 3, 9, 17, 25, 30, 37, 46, 51, 59, 67, 74, 81, 88, 95, 101, 107, 116, 123, 128, 135, 144, 149, 158, 165, 172, 178, 185, 192, 200, 207, 213, 221, 226, 234, 240, 249, 255, 7, 14, 21, 27, 35, 40, 47, 56, 63, 68, 77, 82, 91, 97, 103, 110, 118, 126, 131, 139, 146, 154, 159, 166, 175, 180, 188, 196, 203, 209, 217, 223, 229, 236, 243, 250, 3, 10, 16, 23, 31, 37, 45, 50, 59, 64, 71, 78, 85, 94, 100, 108, 115, 121, 128, 136, 142, 148, 156, 164, 169, 176, 185, 190, 197, 205, 211
    times 43 db 0
    db 079h, 0CFh, 0BDh, 004h, 02Eh, 0A0h, 040h, 040h, 05Eh, 0E5h, 085h, 0BCh, 039h, 099h, 0E9h, 0E6h, 061h, 041h, 0CCh, 052h, 085h, 04Ah, 0A9h, 077h, 09Eh, 029h, 02Fh, 033h, 065h, 093h, 0CCh, 0B2h, 0BEh, 066h, 081h, 0BAh, 0C6h, 09Ch, 034h, 035h, 042h, 085h, 0B3h, 0DBh, 05Bh, 0AFh, 0C4h, 0C5h, 05Ch, 0FAh, 0EBh, 094h, 09Fh, 092h, 005h, 039h, 076h, 0AAh, 00Dh, 079h, 097h, 081h, 04Eh, 030h, 0E2h, 08Ch, 07Bh, 013h, 0A5h, 054h
    db 0, 8, 14, 23, 28, 37, 42, 50, 57, 64, 71, 77, 85, 93, 100, 105, 114, 121, 127, 133, 141, 147, 155, 162, 168, 175, 183, 189, 197, 205, 210, 219, 225, 232, 238, 246, 254, 4, 10, 17, 24, 31, 39, 47, 52, 60, 66, 73, 81, 87, 96, 101, 110, 117, 122, 130, 136, 145, 152, 158, 166, 173, 178, 187, 193, 200, 207, 213, 220, 228, 235, 242, 248, 255, 6, 14, 20, 27, 36, 43, 48, 55, 62, 71, 78, 85, 91, 98, 106, 113, 118, 126, 134, 141, 147, 154, 161, 167, 174, 183, 189, 195, 202, 209, 217, 225, 232, 237, 244, 251, 4, 10, 18, 25, 30, 39, 44, 51, 60, 67, 72, 81, 87, 94, 100, 109, 114, 122, 129, 137, 142, 150, 156, 164, 171, 178, 186, 192, 198, 206, 214, 219, 227, 235, 240, 249, 255, 6, 12, 20, 28, 34, 41, 47, 56, 63, 70, 76, 84, 90, 96, 103, 110, 117, 126, 131, 138, 146, 153, 161, 167, 173, 181, 189, 194, 202, 210, 215, 222, 231, 237, 245, 250, 3, 8, 15, 24, 30, 36
    db 'pbdmsgfl', 0E6h, 'a', 'fbcrvjkvr', 0
    times 187 db 0
    times 64 db 0
    dw 60506, 25854, 58613, 11283, 18215, 13559, 47692, 7547, 38011, 39253, 60800, 45728, 14549, 35440, 28431, 42E6h, 21917, 60799, 41098, 61513, 116, 37046, 64747, 63900, 60084, 49521, 64265, 57311, 24013, 43773, 43640, 27739, 46652, 3087, 30281, 48444, 23101, 47992, 29657
    db 2, 8, 14, 22, 30, 36, 44, 49, 56, 65, 70, 77, 84, 93, 100, 107, 112, 119, 128, 134, 140, 148, 155, 161, 168, 175, 184, 190, 198, 204, 210, 217, 224, 233, 238, 247, 252, 5, 12, 19, 25, 32, 40, 46, 54, 60, 67, 75, 80, 87, 95, 101, 108, 116, 124, 130, 136, 145, 150, 157, 165, 172, 179, 187, 193, 201, 206, 215, 220, 228, 236, 241, 249, 1, 8, 14, 21, 28, 34, 43, 50, 56, 63, 70, 76, 85, 91, 98, 105, 111, 118, 125, 134, 140, 148, 154, 162, 169, 175, 182, 190, 197, 202, 211, 216, 223, 231, 238, 244, 253, 3, 11, 17, 24, 30, 38, 45, 52, 60, 66, 73, 81, 88, 95, 101, 107, 115, 123, 128, 137, 144, 150, 156, 163, 172, 177, 185, 192, 198, 206, 213, 219, 226, 233, 241, 247, 255, 7, 13, 21, 27, 34, 41, 48, 55, 62, 69, 76, 82, 89, 96, 104, 110, 119, 124, 133, 139, 147, 152, 160, 167, 173, 182, 187, 195, 202, 210, 215, 222, 230, 238, 243, 252, 1, 8, 15, 23, 31, 36, 44, 50, 58, 64, 71, 80, 85, 92, 99, 106, 114, 122, 129, 135, 143, 149, 156, 163, 171, 178, 185, 191, 197, 204, 213, 220, 226, 234, 240
    db 0, 9, 14, 21, 29, 36, 42, 50, 57, 63, 71, 79, 84, 93, 99, 106, 113, 119, 127, 134, 141, 148, 156, 162, 169, 177, 184, 191, 197, 203, 211, 217, 226, 232, 240, 247, 253, 4, 12, 17, 26, 33, 38, 46, 53, 60, 66, 75, 80, 88, 95, 103, 109, 115, 122, 130, 136, 143, 152, 157, 164, 172, 180, 185, 194, 199, 206, 215, 221, 228, 235, 242, 250, 255, 8, 13, 22, 27, 34, 41, 50, 55, 62, 71, 76, 85, 90, 97, 106, 112, 118, 126, 132, 139, 148, 154, 160, 167, 174, 183, 190, 195, 202, 209, 217, 223, 232, 239, 245, 252, 2, 9, 16, 25, 31, 39, 45, 52, 59, 66, 74, 81, 87, 93, 100, 109, 115, 121, 129, 137, 142, 149, 157, 165, 170, 179, 186, 191, 198, 206, 213, 221, 226, 234, 240, 249, 255, 5, 14, 19, 27, 35, 40, 47, 54, 61, 68, 76, 82, 90, 98, 105, 111, 118, 125, 133, 138, 147, 153, 161, 167, 173, 180, 189, 194, 201, 210, 215, 222, 229, 238, 244, 252, 1, 9, 16, 23, 29, 38, 44, 51, 59, 65, 73, 78, 85, 94, 101, 107, 114
    db 'wlbmmpbec', 0E6h, 'a', 'khfkcrrtog enndmdht ', 0
    dw 46632, 46803, 20088, 12642, 61643, 283, 18368, 11287, 51779, 17291, 42E6h, 11236, 1574, 64727, 9973, 490, 19183, 26075, 26124, 18234, 52056, 44871, 1815, 7046, 56430, 58594, 39234, 9990, 21156, 38275, 56341, 29177, 35217, 9680, 54896
    db 00Eh, 021h, 0CBh, 08Fh, 021h, 03Bh, 0D4h, 0E4h, 0EDh, 0CCh, 04Dh, 0C4h, 0ADh, 0A6h, 0CDh, 0BBh, 0F5h, 01Bh, 00Eh, 030h, 04Dh, 0E2h, 0F1h, 024h, 06Dh, 0E4h, 061h, 057h, 0F3h, 0B9h, 06Dh, 096h, 0AFh, 06Ah, 090h, 09Ah, 05Bh, 0FCh, 044h, 083h, 00Ch, 039h, 076h, 01Dh, 0DBh, 089h, 038h
    dw 42E6h, 58757, 22633, 28556, 47987, 43625, 55751, 16915, 11081, 29872, 8780, 36777, 52522, 12994, 22783, 61333, 28098, 2832, 14732, 23902, 35687, 6371, 18812, 43962, 57557, 7799, 55276, 18424, 22639, 33024
    db 'jigjsf', 0E4h, 'a', 'dupljhm', 0
    times 279 db 0
    db ' ', 0E6h, 'B', 'jjwukutnnl', 0
    db 0, 8, 16, 23, 30, 37, 44, 51, 57, 63, 72, 78, 86, 92, 99, 107, 112, 120, 127, 135, 142, 149, 156, 162, 168, 176, 182, 190, 198, 204, 210, 218, 226, 232, 238, 247, 252, 4, 10, 18, 25, 31, 40, 45, 54, 60, 66, 74, 80, 87, 96, 101, 110, 117, 122, 129, 136, 144, 151, 157, 164, 171, 178, 187, 194, 200, 206, 213, 221, 227, 236, 242, 250, 0, 6, 15, 21, 27, 34, 42, 50, 56, 62, 71, 78, 83, 92, 98, 105, 112, 119, 127, 132, 141, 147, 155, 162, 168, 175, 183, 188, 195, 202, 211, 218, 225, 232, 239, 245, 251, 4, 11, 18, 25, 30, 38, 44, 53, 59, 65, 74, 80, 87, 94, 101, 108, 115, 123, 128, 137, 144, 150, 158, 164, 171, 178, 185, 192, 200, 206, 212, 220, 226, 233, 241, 247, 0, 7, 12, 20, 27, 35, 42, 49, 55, 62, 68, 77, 82, 89, 98, 103, 111, 118, 124, 133, 138, 147, 152, 159, 168, 174, 182, 187, 194, 202, 209, 216, 224, 230, 237, 244
    db 'jak', 0E6h, 'B', 'sbmii', 0
    db 'ur', 0E6h, 'B', 'ueipks', 0
    dw 39604, 52652, 44572, 39072, 42991, 29583, 53239, 42129, 42279, 53733, 32628, 39956, 39218, 54538, 3402, 31066, 11, 61E4h, 32951, 24133, 43076, 18148, 40832, 22983, 42, 25989, 50403, 3289, 48959, 53065, 4590, 45348, 38395, 20787, 57730
    db 0, 9, 14, 22, 28, 37, 44, 50, 57, 63, 72, 77, 86, 93, 100, 105, 112, 121, 127, 135, 140, 149, 155, 163, 169, 176, 184, 190, 197, 203, 210, 219, 225, 232, 240, 247, 254, 3, 10, 18, 24, 33, 38, 47, 53, 61, 68, 74, 80, 87, 95, 102, 110, 117, 123, 130, 137, 144, 152, 158, 166, 171, 178, 186, 194, 200, 207, 213, 222, 228, 234, 242, 248, 1, 8, 14, 22, 29, 35, 41, 50, 55, 63, 71, 76, 85, 92, 98, 105, 112, 120, 126, 134, 140, 146, 155, 161, 167, 174, 183, 189
    times 209 db 0
    db 2, 8, 16, 22, 28, 37, 42, 51, 56, 65, 72, 77, 86, 91, 99, 106, 113, 120, 127, 135, 142, 149, 155, 163, 168, 176, 184, 190, 197, 204, 210, 217, 226, 231, 238, 246, 253, 3, 11, 19, 26, 32, 38, 47, 54, 59, 67, 73, 81, 89, 95, 103, 109, 117, 124, 129, 136, 144, 152, 158, 165, 172, 180, 187, 194, 200, 208, 213, 222, 229, 234, 241, 250, 255, 8, 15, 20, 28, 34, 42, 49, 57, 63, 69, 76, 83, 92, 98, 105, 111, 120, 125, 134, 141, 148, 154, 162, 168, 176, 182, 188, 197, 204, 209, 218, 224, 231, 237, 246, 253, 2, 9, 16, 25, 30, 38, 44, 51, 58, 65, 74, 80, 87, 95, 102, 108, 115, 121, 128, 136, 142, 150, 158, 163, 172, 178, 184, 193, 200, 206, 213, 219, 228, 233, 240, 249, 0, 6, 14, 19, 27, 33, 41, 47, 55, 61, 69, 77, 83, 91, 96, 105, 111, 119, 126, 132, 138, 147, 153, 160, 168, 175, 182, 187, 196, 202, 210, 217, 223, 231, 237, 243, 250, 1, 9, 17, 22, 31, 37, 44, 52, 59, 65, 73, 79, 87, 92, 100, 106, 115, 122, 127, 135, 143, 150, 156, 163, 169, 177, 184, 192, 198, 206, 212, 218, 227, 234, 240, 248, 254, 5, 13, 19, 27, 34, 40, 47, 53, 61, 68, 74, 81, 89, 97, 103, 111, 118, 125, 130, 137, 145, 151, 159, 167, 173, 181, 188, 193, 201, 208, 214, 221, 228, 235
    db 'cbaogujlwkppulrvmw', 0E6h, 'a', 'wgfgaegrdctleu', 0
    db 0DBh, 050h, 035h, 06Bh, 088h, 0DCh, 08Ah, 0B2h, 0E6h, 070h, 068h, 047h, 059h, 0CFh, 0C6h, 0A4h, 0CDh, 07Ah, 082h, 0F6h, 08Fh, 0D8h, 0B4h, 0B8h, 05Ah, 006h, 045h, 070h, 0F6h, 04Eh, 07Ah, 075h, 0F6h, 0B4h, 0FFh, 024h, 02Bh, 031h, 05Dh, 0BDh, 03Eh, 0DBh, 031h, 048h, 0BAh, 0FEh, 043h, 099h, 07Bh, 028h, 019h, 0D1h, 047h, 092h, 002h, 064h, 0E6h, 061h, 039h, 0C7h, 0F9h, 0A8h, 09Ah, 023h, 0ADh, 01Ah, 0B6h, 04Fh, 00Eh, 031h, 09Bh, 0E7h, 0C6h, 081h, 06Ah, 082h, 0F5h, 092h, 00Eh, 0BCh, 060h, 05Ch, 0B7h, 035h, 0FEh, 0FBh, 0E8h, 08Bh, 0DCh, 051h, 033h, 0A0h, 068h, 056h, 0E4h, 00Ch, 012h, 0B0h, 0BEh, 073h, 0B4h, 052h, 045h, 0DBh, 0F7h, 06Ch, 0DDh, 047h, 015h, 0ABh, 03Eh, 0FAh, 0BAh, 008h, 01Bh, 0EBh, 089h, 05Ch, 00Bh
    db 040h, 0F1h, 0BFh, 04Bh, 040h, 09Dh, 00Ch, 086h, 0E3h, 097h, 01Fh, 01Fh, 049h, 0BFh, 031h, 0B9h, 04Ah, 05Fh, 084h, 0E3h, 03Dh, 0B1h, 064h, 0E8h, 041h, 0D1h, 0B0h, 0D0h, 0F1h, 094h, 025h, 03Dh, 0E4h, 061h, 057h, 07Bh, 0D4h, 06Ch, 033h, 05Eh, 027h, 044h, 0B9h, 0F1h, 0B7h, 0DDh, 085h, 078h, 0CEh, 06Dh, 0BBh, 038h, 044h, 07Ah, 08Ch, 05Dh, 0FAh, 0A7h, 03Ah, 03Ah, 0B2h, 0F2h, 034h, 00Dh, 0FCh, 08Fh, 056h, 0E8h, 094h, 0EAh, 045h, 070h, 096h, 088h, 083h, 099h, 0BBh, 0B2h, 0E8h
    times 142 db 0
    times 250 db 0
    dw 22393, 42E6h, 46035, 53397, 46750, 26478
    db 0, 7, 16, 23, 30, 37, 42, 50, 58, 63, 72, 79, 84, 93, 99, 105, 113, 119, 127, 134, 142, 149, 155, 163, 169, 176, 183, 191, 196, 205, 210, 217, 224, 231, 239, 245, 253, 5, 12, 18, 26, 31, 39, 45, 52, 60, 68, 74, 81, 89, 94, 101, 108, 117, 122, 129, 137, 143, 150, 158, 164, 171, 179, 187, 194, 200, 208, 215, 220, 227, 234, 241, 249, 0, 7, 14, 20, 28, 36, 41, 48, 57, 62, 69, 78, 85, 91, 98, 104, 111, 118, 126, 132, 141, 148, 153, 161, 168, 174, 182, 189, 195, 202, 211, 216, 223, 231, 238, 245, 251, 4, 11, 16, 25, 32, 37, 46, 52, 60, 67, 74, 81, 86, 95, 100, 109, 116, 123, 130, 135, 143, 151, 157, 163, 172, 177, 186, 191, 199, 207, 212, 219, 226, 233, 240, 248, 0, 5, 12, 21, 28, 34, 41, 47, 54, 63, 70, 77, 84, 89, 98, 104, 112, 119, 124, 131, 139, 145, 152, 160, 167, 173, 180, 187, 194, 203, 210, 216, 222, 230, 238, 245, 250, 3, 8, 17, 22, 31, 37
    db 'riicjh', 0E6h, 'B', 'oar ', 0
    db 0, 7, 15, 22, 29, 37, 42, 51, 57, 64, 72, 78, 85, 93, 100, 107, 112, 119, 128, 135, 141, 147, 156, 161, 169, 177, 182, 189, 198, 203, 212, 217, 224, 232, 239, 245, 254, 3, 11, 17, 25, 31, 39, 45, 53, 60, 67, 73, 80, 87, 94, 103, 109, 115, 122, 131, 136, 143, 151, 157, 164, 172, 180, 187, 192, 199, 206, 215, 221, 227, 234, 243, 248, 255, 7, 15, 21, 28, 34, 41, 50, 57, 63, 71, 77, 84, 91, 99, 104, 112, 120, 126, 133, 140, 146, 155, 162, 169, 174, 181, 189, 196, 203, 209, 218, 223, 231, 238, 246, 251, 4, 11, 16, 23, 31, 38, 46, 51, 58, 67, 74, 80, 87, 95, 101
    dw 21013, 31765, 39471, 54568, 39600, 10960, 10937, 15623, 23114, 15630, 58013, 55828, 4783, 26846, 39349, 17512, 57301, 31191, 51249, 7866, 22996, 28515, 53693, 36767, 1049, 11019, 61E4h, 32507, 14981, 39853, 25758, 21751, 14067, 40792, 20106, 28185, 3201, 49121, 62417
    db 'fu', 0E6h, 'B', 'vsvkagl jnemddf aprndlh', 0
    dw 57025, 39748, 18451, 59231, 46502, 49164, 26806, 61870, 26310, 54801, 42E6h, 50911, 35075, 32883, 8973, 21610, 3037, 35445, 33175, 49562, 64432, 59107, 8088, 42348, 54799, 65015, 7234, 31757, 35731, 33871
    db 1, 7, 14, 23, 29, 37, 43, 50, 58, 65, 72, 78, 85, 91, 100, 106, 113, 120, 127, 134, 141, 148, 154, 163, 170, 176, 182, 190, 197, 203, 211, 218, 226, 231, 239, 245, 253, 5, 10, 17, 25, 32, 40, 45, 54, 59, 66, 75, 81, 87, 94, 102, 108, 116, 123, 131, 136, 143, 150, 159, 166, 171, 179, 187, 194, 200, 207, 213, 222, 227, 234, 242, 250, 0, 6, 14, 21, 28, 35, 43, 50, 55, 62, 69, 76, 84, 92, 97, 106, 113, 118, 127, 134, 140, 147, 154, 162, 167, 176, 182, 190, 195, 203, 210, 216, 225, 232, 238, 244, 252, 4, 10, 16, 25, 32
    times 272 db 0
    dw 18497, 36143, 39406, 54218, 50954, 46849, 63326, 59894, 23386, 43284, 44730, 43214, 19562, 19486, 48006, 63946, 41348, 2951, 63594, 20348, 11526, 61E6h, 5607, 64512, 57058, 56845, 50213, 26873, 35939, 44378, 57451, 34856
    db 073h, 0CBh, 01Fh, 04Dh, 037h, 0C9h, 05Bh, 003h, 00Bh, 0AAh, 0ACh, 0BAh, 015h, 0E2h, 0E6h, 061h, 0E0h
    db 0D6h, 0ABh, 07Bh, 0A8h, 0CAh, 001h, 08Eh, 089h, 009h, 065h, 0F1h, 049h, 094h, 08Ah, 04Dh, 0DDh, 026h, 07Bh, 066h, 008h, 09Eh, 029h, 0E7h, 05Ah, 0FAh, 0E4h, 0CDh, 006h, 0E4h, 061h
    dw 29018, 63218, 41472, 61E4h, 11423, 11406, 45189, 46800, 8703, 5114, 5988, 4766, 62136, 55854, 41940, 37435, 35472
    dw 46644, 35071, 32221, 15470, 42E6h, 58597, 25139, 48890
    dw 61E4h, 64611, 40298, 35424
    db 1, 9, 14, 21, 28, 35, 44, 50, 56, 63, 70, 78, 84, 91, 98, 107, 112, 121, 126, 133, 141, 149, 154, 161, 170, 176, 182, 189, 197, 205, 210, 218, 226, 232, 239, 247, 254, 5, 10, 19, 25, 33, 39, 46, 54, 59, 66, 73, 81, 89, 94, 103, 108, 117, 122, 130, 137, 145, 152, 159, 165, 171, 178, 186, 194, 199, 208, 215, 221, 229, 234, 241, 249, 0, 7, 14, 20, 28, 34, 42, 50, 57, 64, 70, 76, 83, 92, 99, 104, 111, 118, 127, 134, 140, 147, 154, 161, 168, 175, 182, 189, 195, 204, 210, 218, 223, 232, 237, 245, 253, 2, 9, 17, 23, 32, 37, 44, 53, 60, 65, 72, 81, 87, 94, 100, 107, 114, 122, 130, 136, 143, 150, 158, 164, 171, 179, 185, 193, 198, 207, 214, 219, 227, 233, 242, 248, 255
    db 053h, 002h, 021h, 0C9h, 0EAh, 0F2h, 081h, 058h, 07Bh, 0E6h, 0D7h, 08Ah, 0DBh, 0CDh, 035h, 00Eh, 070h, 061h, 0E0h, 0A6h, 063h, 072h, 00Ah, 04Ch, 00Eh, 04Ch, 00Eh, 0A6h, 0F4h, 01Ch, 033h, 0AFh, 09Dh, 021h, 051h, 0D3h, 05Dh, 098h, 077h, 070h, 07Bh, 08Dh, 051h, 00Bh, 0B0h, 0DDh, 045h, 0F8h, 0E4h, 0D8h, 02Fh, 093h, 05Dh, 0CDh, 09Dh, 031h, 019h, 04Eh, 022h, 06Ch, 0D2h, 064h, 0D8h, 026h, 0C8h, 077h, 0B5h, 089h, 0B8h, 052h, 006h, 0F2h, 08Ah, 0ACh, 0FBh, 0EBh, 066h, 0E4h, 061h, 010h, 065h, 09Ch, 0A6h, 03Fh, 09Dh, 094h, 042h, 001h, 0D7h, 0DCh, 01Ah, 09Dh, 0E0h, 09Fh, 0BAh, 091h, 05Bh, 006h, 0E3h, 0A2h, 086h, 038h, 0F6h, 027h, 0DAh, 0C7h, 03Dh, 00Ch, 057h, 0B2h, 095h, 01Ah, 0D9h, 0ECh, 0CFh, 00Bh, 0DCh, 089h, 027h, 098h, 02Ch, 02Ah, 054h, 0E4h, 04Eh, 073h, 039h, 075h, 010h, 0ACh, 05Dh, 077h, 01Dh, 063h, 001h, 092h, 0ECh, 073h, 0BCh, 043h, 09Ch, 02Dh, 093h, 028h, 042h, 084h, 091h, 0D3h, 0EEh, 0E8h, 047h, 0F5h, 071h, 0C5h, 0A5h, 048h, 08Eh, 0AFh, 010h, 027h, 0D0h, 0ABh, 056h, 0FDh, 0ABh, 060h, 0EAh, 047h, 0C5h, 069h, 0FDh, 046h, 054h, 040h, 0ABh, 044h, 04Eh, 064h
    times 185 db 0
    db 'ankajvwovvsbfggt dsbwu', 0E6h, 'a', 'tod', 0
    times 218 db 0
    db 0FCh, 096h, 0ECh, 0DEh, 084h, 034h, 075h, 09Ch, 0B4h, 0DBh, 06Fh, 09Fh, 0E6h, 006h, 090h, 068h, 0F2h, 084h, 0BFh, 099h, 0E6h, 042h, 0BAh, 0A4h, 0D6h, 010h, 040h, 08Bh, 07Dh, 0D4h, 0BCh, 003h, 0EFh, 0A7h, 0D9h, 07Bh, 03Ch, 009h, 027h, 05Fh, 0CFh, 045h, 0ABh, 0C1h, 063h, 029h, 00Eh, 0E8h, 015h, 048h, 082h, 00Ah, 0F4h, 0F1h, 09Eh, 05Ah, 0B5h, 044h, 06Eh, 099h, 074h, 0AAh, 00Ah, 09Eh, 061h, 063h, 0DBh, 03Fh, 00Bh, 0B1h, 0A9h, 02Fh, 0DBh, 0C9h, 0F6h, 026h, 07Dh, 0C3h, 028h, 00Eh, 049h, 024h, 0A0h, 0BAh, 0ADh, 0C4h, 0AFh, 07Ah, 0DFh, 0D2h, 0A9h, 0AAh, 0B7h, 0A0h, 0B6h, 065h, 060h, 01Eh, 00Fh, 02Dh, 0FCh, 041h, 03Bh, 040h, 0FAh, 08Ah, 000h, 036h, 07Dh, 0A4h, 07Fh, 06Bh, 045h, 0DDh, 01Fh, 048h, 071h, 008h, 01Bh, 0D0h, 0ACh, 088h, 0C5h, 00Ch, 06Bh, 04Eh, 0D4h, 0EAh, 0ADh, 0FAh, 050h, 0E2h, 0BEh, 00Dh, 041h, 084h, 097h, 0A2h, 006h, 0BCh, 091h, 093h, 0E3h, 066h, 0CBh, 081h, 04Ch, 010h, 006h, 0E0h, 04Eh, 0BBh, 065h, 0C1h, 04Bh, 0FDh, 070h, 016h, 092h, 03Ah
    db 'ketsfa bdsdmbfhfswcw afhkfdlbifltcdr', 0E6h, 'B', 'p', 0
    dw 60900, 41355, 62045, 30928, 56785, 61E4h, 23760, 62349, 8986, 10306, 62816, 17422, 48442, 13880, 31394, 45637, 55345, 12887, 43155, 26440, 14217, 51970, 7353, 13765, 40024, 7297, 24927, 50033, 64864
    dw 2496, 63264, 43923, 9965, 62035, 37483, 29999, 49710, 25999, 2132, 64593, 29581, 48077, 14959, 57774, 12745, 33431, 14725, 33157, 8350, 52880, 2, 17348, 25603, 42E6h, 22070, 19639, 52865, 14864, 17653
    db 0ADh, 0DCh, 053h, 0A6h, 03Bh, 041h, 0BFh, 048h, 046h, 0CCh, 042h, 0A5h, 071h, 038h, 092h, 086h, 0E6h, 0BDh, 0E2h, 004h, 080h, 060h, 054h, 073h, 03Ch, 08Fh, 0EFh, 076h, 0B2h, 090h, 0DDh, 0FDh, 021h, 08Ah, 0EAh, 032h, 064h, 03Ch, 03Eh, 00Eh, 0DDh, 0D4h, 085h, 030h, 065h, 021h, 0ECh, 000h, 0E6h, 042h
    db 0, 7, 15, 23, 29, 37, 44, 50, 58, 64, 71, 78, 85, 91, 99, 107, 112, 120, 126, 135, 142, 149, 155, 161, 170, 177, 184, 190, 197, 204, 211, 217, 226, 233, 238, 245, 253, 3, 11, 19, 26, 32, 38, 47, 52, 61, 67, 75, 81, 88, 94, 103, 110, 117, 122, 130, 138, 144, 152, 157, 165, 172, 179, 186, 192, 199, 206, 215, 221, 228, 234, 242, 250, 0, 7, 15, 22, 28, 34, 43, 48, 56, 64, 71, 76, 83, 90, 98, 104, 111, 118, 126, 132, 141, 147, 153, 162, 167, 174, 181, 189, 196, 204, 209, 218, 223, 232, 237, 246, 253, 4, 9, 16, 24, 32, 37, 45, 52, 59, 65, 74, 79, 87, 95, 100, 108, 114, 123, 130, 136, 142, 151, 156, 163, 171, 177, 185, 192, 199, 205, 213, 220, 228, 234, 240, 249, 254, 7, 12, 19, 27, 33, 41, 48, 55, 63, 68, 76, 84, 90, 96, 105, 111, 118, 125, 132, 139, 146, 153, 161, 166, 174, 180, 187, 195
    times 177 db 0
    dw 12732, 25774, 34050, 16952, 18075, 47429, 61882, 15123, 9809, 10927, 16751, 48721, 60148, 61E6h, 52024, 21925
    db 'jjgics', 0E4h, 'a', 'hr', 0
    times 193 db 0
    dw 5897, 8460, 20782, 29809, 58920, 5633, 38315, 2557, 65172, 43822, 7203, 18471, 64250, 57389, 20452, 61E6h, 63510, 888, 1535, 2801, 27548, 28479, 23993, 22768, 28245, 51384, 61103, 14872, 37776
    db 'fhew', 0E4h, 'a', 'nvujm', 0
    db 1, 8, 16, 21, 29, 36, 44, 49, 57, 64, 70, 77, 86, 92, 99, 105, 113, 121, 126, 135, 141, 148, 155, 162, 170, 175, 184, 189, 196, 204, 211, 217, 226, 232, 238, 246, 252, 3, 12, 18, 25, 31, 39, 46, 52, 59
    db 01Fh, 097h, 097h, 00Ch, 09Eh, 07Dh, 0D1h, 0CEh, 061h, 0A4h, 08Dh, 03Dh, 078h, 0ACh, 09Eh, 06Fh, 0E6h, 061h, 0A4h, 098h, 008h, 066h, 047h, 067h, 00Fh, 01Fh, 045h, 03Ah, 06Bh, 048h, 07Eh, 0E0h, 0C3h, 002h, 0F8h, 007h, 054h, 05Dh, 0CFh, 069h, 08Fh, 09Eh, 01Ch, 01Bh
    db 0CFh, 0B5h, 06Ah, 079h, 083h, 09Dh, 03Eh, 09Fh, 06Fh, 0D5h, 0F0h, 0F5h, 0ABh, 04Eh, 02Eh, 0FDh, 008h, 092h, 04Fh, 077h, 0E6h, 042h, 0DAh, 0C8h, 09Ah, 086h, 08Dh, 0F0h, 046h, 019h, 0FCh
    times 254 db 0
    db 'c', 0E4h, 'a', ' ssvra wflra', 0
    db '', 0E4h, 'a', 'jegaugtnbkreunsu o', 0
    dw 62089, 6451, 64489, 51532, 61E4h, 56219, 51665, 36787, 23155, 46557, 41566, 17211, 60534, 38608, 43324
    dw 35193, 64716, 59182, 665, 58384, 47670, 52959, 53121, 47376, 32677, 61E6h, 52327, 46439, 1889, 64926, 44963, 42319, 13022, 8475, 20306, 43555
    db 'bjtujlksg bip', 0E6h, 'B', 'k iwg  uvfwtajkbtlekcu', 0
    times 248 db 0
    times 172 db 0
    db '', 0E4h, 'a', 'ahudlcvrdo', 0
    db 2, 7, 14, 23, 29, 35, 44, 51, 58, 64, 72, 77, 86, 92, 98, 106, 114, 119, 127, 134, 140, 149, 156, 163, 169, 176, 183, 189, 196, 204, 211, 217, 224, 231, 238, 245
    dw 61E4h, 56732, 29853, 63123, 9154
    db 085h, 061h, 065h, 0D3h, 0C8h, 0C4h, 0DAh, 0BCh, 09Dh, 0FFh, 076h, 071h, 0AFh, 09Eh, 00Fh, 076h, 017h, 040h, 036h, 090h, 01Fh, 085h, 071h, 044h, 0F4h, 095h, 0BAh, 023h, 0ADh, 0E6h, 0BAh, 004h, 007h, 054h, 026h, 08Fh, 098h, 07Dh, 051h, 093h, 005h, 060h, 060h, 047h, 0D8h, 08Ch, 09Ah, 0A3h, 07Ah, 043h, 067h, 0DAh, 052h, 0D2h, 023h, 091h, 034h, 05Fh, 053h, 08Eh, 0E7h, 003h, 047h, 0E6h, 00Bh, 0BCh, 0DDh, 00Fh, 0D9h, 0FCh, 04Eh, 04Eh, 027h, 03Eh, 001h, 0D4h, 081h, 024h, 0F0h, 09Ah, 054h, 0C0h, 0FAh, 05Fh, 083h, 0D4h, 059h, 08Eh, 0F0h, 0E4h, 061h, 096h, 0E2h, 0EDh, 067h, 02Dh, 01Fh, 073h, 047h, 022h, 094h, 0CFh, 0E8h, 088h, 0C4h, 053h, 078h, 038h, 0F1h, 007h, 0F0h, 0C7h, 0F2h, 00Fh, 089h, 06Bh, 078h, 0D1h, 036h, 0F9h, 003h, 012h, 06Dh, 012h, 00Fh, 04Bh, 09Eh, 0B0h, 09Ch, 050h, 02Eh, 0ACh, 050h, 050h, 054h, 022h, 00Ah, 0D3h, 058h, 0BDh, 02Fh, 058h, 03Ah, 0B3h, 024h, 0CAh, 0A3h, 0FCh, 078h, 019h, 04Dh, 0A6h, 0F4h, 0F8h, 001h, 002h, 048h, 066h, 08Ah, 00Bh, 0AAh, 016h, 034h, 0F0h, 0F0h, 0C7h
    db 0ABh, 093h, 05Ah, 07Eh, 010h, 062h, 090h, 018h, 0A9h, 0BEh, 075h, 040h, 0D7h, 0C1h, 0C5h, 0A0h, 064h, 0F9h, 029h, 068h, 0BBh, 061h, 040h, 07Bh, 0E9h, 0B6h, 027h, 0E7h, 0FBh, 006h, 0F1h, 036h, 0ACh, 0FEh, 01Dh, 084h, 0B2h, 077h, 0C0h, 0DBh, 0EFh, 0D9h, 04Eh, 05Ah, 03Fh, 034h, 020h, 058h, 067h, 02Ch, 04Bh, 076h, 0FCh, 039h, 0D0h, 0EFh, 00Dh, 075h, 061h, 0BFh, 039h, 0A3h, 075h, 06Eh, 0AFh, 0BCh, 0D9h, 028h, 0A5h, 0BEh, 02Fh, 05Bh, 06Fh, 062h, 0DEh, 0BDh, 0B9h, 042h, 071h, 0DAh, 0C5h, 001h, 0DBh, 0A9h, 0BCh, 0DEh, 048h, 0A2h, 031h, 0F9h, 05Fh, 068h, 002h, 036h, 077h, 01Dh, 0DEh, 015h, 0A0h, 027h, 07Ch, 074h, 032h, 0C5h, 022h, 0FFh, 0B2h, 0E6h, 02Eh, 0B1h, 0E6h, 009h, 05Dh, 036h, 0ABh, 08Ch, 087h, 03Fh, 09Dh, 0FBh, 085h, 070h, 08Ch, 098h, 060h, 023h, 07Ch, 0E6h, 070h, 0CEh, 0ECh, 0AEh, 0DAh, 067h, 09Dh, 003h, 039h, 0E4h, 061h, 0ABh, 048h
    db 2, 9, 15, 22, 29, 37, 42, 51, 56, 64, 70, 79, 85, 91, 98, 106, 114, 119, 127, 133, 142, 149, 156, 162, 170, 176, 182, 190, 196, 205, 211, 217, 226, 231, 239, 246, 253, 3, 10, 19, 24, 31, 38, 47, 53, 60, 66, 75, 81, 88, 96, 103, 110, 116, 123, 131, 137, 143, 150, 157, 164, 171, 180, 185, 192, 200, 207, 214, 222, 227, 234, 241, 250, 0, 8, 15
    db 0, 7, 14, 23, 29, 37, 43, 49, 56, 64, 71, 78, 86, 91, 100, 106, 114, 120, 128, 134, 142, 148, 154, 161, 169, 176, 183, 191, 197, 205, 212, 217, 226, 231, 238, 247, 253, 4, 11, 18, 26, 32, 39, 45, 53, 60, 67, 75, 82, 87, 94, 101, 110, 117, 122, 129, 138, 144, 152, 158, 165, 172, 178, 185, 192, 200, 206, 215, 221, 228, 236, 241, 249, 1, 8, 13, 21, 27, 34, 41, 48, 56, 64, 70, 77, 83, 92, 99, 104, 112, 118, 125, 132, 139, 146, 153, 161, 167, 175, 182, 189, 195, 203, 209, 216, 223, 230, 237, 246, 251, 2, 10, 16, 23, 32, 39, 46, 52, 58, 67, 72, 81, 88, 95, 101
    db 0EDh, 04Ch, 0F1h, 079h, 0F3h, 0D5h, 05Bh, 036h, 0F9h, 0E0h, 048h, 0F1h, 069h, 0B2h, 0E6h, 005h, 060h, 0A2h, 0D9h, 0B8h, 0B5h, 01Ah, 0F4h, 070h, 020h, 0DCh, 05Ah, 0A1h, 0F4h, 0DDh, 08Bh, 054h, 005h, 0E9h, 054h, 0C0h, 069h, 0E6h, 061h, 064h, 04Ch, 015h, 067h, 009h, 06Dh, 025h, 0FDh, 056h, 0FEh, 0CEh, 02Fh, 0E4h, 028h, 08Eh, 09Ch, 04Bh, 0E0h, 072h, 0A4h, 0F0h, 077h, 0CDh, 04Bh, 09Ah
    db 'wdakmltabopteuvwpkk f', 0E6h, 'a', 'rvur pjrnmctfpnf', 0
    db 0, 7, 16, 21, 28, 36, 42, 51, 58, 64, 72, 79, 85, 92, 100, 107, 113, 119, 128, 134, 141, 148, 156, 161, 168, 175, 183, 189, 196, 205, 211, 218, 225, 231, 240, 245, 252, 4, 12, 18, 26, 33, 38, 45, 52, 60, 66, 74, 80, 87, 96, 102, 108, 117, 124, 130, 136, 144, 152, 157, 165, 171, 179, 187, 192, 200, 208, 215, 221, 229, 234, 242, 250, 255, 7, 14, 21
    db 02Ah, 0A1h, 0F8h, 024h, 07Ch, 0B4h, 066h, 03Ah, 077h, 063h, 0E3h, 019h, 0B0h, 054h, 0B1h, 0FAh, 057h, 0B6h, 064h, 0AAh, 0FEh, 0B0h, 040h, 060h, 079h, 0A3h, 025h, 047h, 0D2h, 024h, 0D7h, 03Fh, 05Ch, 037h, 03Fh, 0A6h, 02Bh, 04Ah, 05Fh, 066h, 0DFh, 0A7h, 0EAh, 029h, 08Dh, 0A0h, 09Fh, 086h, 073h, 0CEh, 000h, 037h, 033h, 03Eh, 093h, 0E8h, 0ABh, 0B6h, 094h, 0F6h, 03Eh, 045h, 0E6h, 061h, 00Bh, 0A5h, 05Ah, 0D7h, 0BDh, 0C8h, 0A0h, 0A9h, 0CAh, 08Fh, 06Dh, 0C9h, 01Dh, 0ACh, 0F7h, 0C3h, 0CAh, 05Fh, 014h, 010h, 04Eh, 0F0h, 029h, 05Fh, 0D6h, 05Ah, 084h, 0A4h, 09Ch, 09Dh, 079h, 010h, 020h, 086h, 090h, 048h, 017h, 048h, 0A1h, 0DDh, 086h, 006h, 045h, 07Fh, 0DBh, 00Ah, 0BDh, 0A0h, 06Ah, 0CEh, 04Dh, 064h, 040h, 016h, 017h, 0C9h, 03Dh, 0F7h, 0A8h, 094h, 05Ah, 024h, 0F6h, 043h, 0FAh, 066h, 041h, 01Bh, 087h, 087h, 0B9h, 0BDh, 006h, 0C0h, 079h, 0A0h, 0DBh, 083h, 0CCh, 0B6h, 085h, 098h
    db 2, 9, 14, 21, 30, 36, 42, 49, 56, 64, 70, 78, 84, 93, 100, 107, 112, 119, 128, 135, 140, 147, 156, 161, 170, 175, 182, 189, 197, 203, 212, 217, 226, 232, 239, 246, 253, 3, 11, 18, 24, 31, 38, 45, 53, 60, 66, 73, 80, 87, 94, 102, 110, 117, 123, 129, 137, 145, 152, 159, 165, 173, 179, 186, 192, 200, 207, 213, 222, 229, 234, 242, 248, 1, 6, 15, 22, 27, 35, 42, 49, 56, 62, 69, 78, 83, 91, 97, 105, 113, 118, 127, 132, 139, 146, 153, 161, 168, 175, 183, 189, 196, 203, 211, 218, 225, 230, 239, 245, 251, 4, 11, 16, 25, 31, 39, 45, 52, 58, 65, 72, 79, 88, 93, 100, 107, 114, 121, 128, 136, 142, 150, 158, 165, 171, 179, 184, 191, 199, 207, 213, 221, 226, 233, 241, 248, 254
    db '', 0E4h, 'a', 'soplpwaeuttf ogbpegiwgg', 0
    db 0C7h, 019h, 04Fh, 045h, 079h, 022h, 00Eh, 059h, 0AFh, 0C4h, 03Eh, 09Bh, 09Ah, 065h, 045h, 031h, 097h, 04Dh, 050h, 07Fh, 0E1h, 091h, 0A1h, 0ADh, 00Eh, 0D9h, 0E6h, 020h, 081h, 02Fh, 018h, 0F6h, 030h, 0ABh, 051h, 06Ch, 0D6h, 083h, 086h, 001h, 02Ch, 082h, 088h, 092h, 098h, 013h, 063h, 08Dh, 078h, 003h, 0E6h, 061h, 064h, 0BBh, 0B5h, 0E1h, 07Eh, 010h, 0F3h, 025h, 0ECh, 087h, 0ECh, 0EFh, 01Bh, 028h, 04Eh, 083h, 018h, 092h, 061h, 052h, 0C8h, 01Ch, 065h, 084h, 0E4h, 003h, 057h, 0FAh, 0CBh, 067h, 0A0h, 0D3h, 05Bh, 02Ch, 039h, 03Eh, 053h, 02Fh, 0C8h, 0C5h, 0F0h, 0F5h, 0F4h, 04Eh, 066h, 077h, 0DBh, 033h, 01Bh, 0EEh, 034h, 002h, 071h, 08Bh, 072h, 000h, 03Eh, 0C8h, 0B2h, 05Dh, 0E4h, 05Bh, 0CCh, 0D8h, 026h, 0C3h, 073h, 042h, 0E1h, 0F5h, 0A3h, 02Fh, 0D2h, 04Eh, 0CAh
    times 166 db 0
    db 040h, 0F2h, 034h, 0E3h, 086h, 040h, 076h, 07Bh, 0B3h, 043h, 064h, 042h, 0DAh, 07Fh, 0EEh, 0F6h, 068h, 0E4h, 061h, 036h, 01Ah, 005h, 067h, 074h, 002h, 0BEh, 0FDh, 007h, 004h, 0EDh, 0FFh, 0D1h, 0B9h, 04Dh, 09Ch, 042h, 03Ah, 0DBh, 0EEh, 0F0h, 056h, 019h, 0D6h, 004h, 048h, 0CFh, 080h, 0B6h, 0F5h, 0F2h, 02Ah, 0E5h, 03Ah, 077h, 01Dh, 02Eh, 027h, 021h, 086h, 0C2h
    db 2, 8, 15, 22, 28, 36, 43, 49, 58, 63, 71, 77, 85, 92, 98, 107, 113, 119, 127, 133, 140, 149, 155, 162, 168, 176, 182, 191, 197, 204, 211, 218, 225, 231, 240, 245, 252, 4, 12, 19, 25, 32, 38, 46, 54, 61, 67, 74, 82, 89, 94, 101, 110, 115, 124, 131, 137, 143, 152, 159, 164, 171, 178, 185, 193, 201, 208, 215, 220, 227, 236, 243, 248, 255, 6, 14, 22, 28, 35, 41, 50, 56, 63, 71, 78, 83, 91, 98, 106, 113, 120, 125, 134, 141, 146, 155, 160, 168, 176, 181, 190, 196, 204, 210, 216, 223, 232, 239, 246, 252, 3, 10, 16, 23, 30, 39, 44, 53, 59, 66, 74, 79, 86, 94, 102, 108, 114, 122, 130, 135, 144, 151, 157, 165, 171, 177, 186, 191, 198, 207, 212, 219, 226, 234, 242, 247, 0, 6, 14, 20, 27, 34, 40, 49, 55, 63, 70, 77, 84, 90, 96, 105, 112, 117, 125, 132, 138, 145, 153, 160, 168, 174, 180, 189, 196, 203, 209, 217, 223, 229, 238, 244, 251, 3, 8, 16, 23, 29, 37, 43, 52, 57, 64, 73, 79, 86, 94, 101, 106, 114, 120, 128, 134, 143, 150, 155, 164, 169
    db 0ABh, 0DFh, 073h, 031h, 050h, 01Dh, 095h, 07Bh, 04Fh, 0B5h, 05Ch, 0C4h, 044h, 010h, 055h, 0E2h, 0C7h, 0C5h, 0B1h, 09Eh, 08Fh, 024h, 084h, 084h, 06Dh, 037h, 027h, 098h, 026h, 0B5h, 002h, 0C0h, 04Eh, 035h, 037h, 095h, 0E4h, 061h, 0C2h, 08Ch, 03Bh, 0D4h, 008h, 0EEh, 061h, 0F5h, 0C3h, 069h, 0E7h
    dw 24733, 10027, 34100, 6994, 47097, 61E6h, 43911, 30378, 13281, 27832, 47190, 63879, 55737, 48165, 33889, 53481, 6804, 20508, 58766, 57827, 37952, 49728, 20199, 8367, 19620, 15893, 2501, 30218, 3301, 58248, 1956
    db 0E5h, 00Ch, 0A9h, 09Dh, 027h, 064h, 0A8h, 051h, 08Fh, 0D7h, 013h, 0BFh, 02Dh, 054h, 088h, 095h, 0F4h, 04Fh, 039h, 059h, 076h, 098h, 07Eh, 0A3h, 096h, 058h, 0C6h, 0E6h, 0D6h, 04Eh, 0C0h, 0B5h, 065h, 0D9h, 0CDh, 0DCh, 023h, 071h, 020h, 050h, 08Bh, 084h, 065h, 0C2h, 04Ah, 07Dh, 080h, 002h, 086h, 0EEh, 045h, 0E6h, 042h, 066h, 01Ah, 0BAh, 07Ch, 009h, 0ACh, 086h, 0CAh, 0BBh, 0D8h, 0E7h, 0F5h, 05Bh, 0D3h, 037h, 05Eh, 0ADh, 04Ch, 0B0h, 0C0h, 0B8h, 0D9h, 060h, 01Dh, 00Dh, 0F4h, 0B9h, 032h, 044h, 057h, 0ECh, 080h, 0BEh, 05Eh, 08Ch, 031h, 07Ch, 0A7h, 0E9h, 0B5h, 08Dh, 074h, 041h, 0E9h, 0F8h, 058h, 09Ch, 013h, 0EEh, 065h, 0F8h, 021h, 0B4h, 0D9h, 098h, 00Bh, 0E1h, 0B8h, 08Eh, 0FFh, 0BCh, 021h, 0C4h, 092h, 0E8h, 0F5h, 0F4h, 0FFh, 0FBh, 02Dh, 021h, 085h, 0CEh, 063h, 0BBh, 02Ah, 0FCh, 0A3h, 0DEh, 0B7h, 0C1h, 0D7h, 04Bh, 055h, 0EBh, 052h, 09Ch, 0E5h, 013h, 064h, 0F4h, 0B3h, 0F4h, 00Fh, 091h, 09Ah, 056h, 066h, 0DBh, 085h, 049h, 065h, 04Eh, 009h, 0FBh, 0E1h, 048h, 0BFh, 030h, 0C9h, 09Fh, 0BAh, 03Ah, 02Eh, 014h, 041h, 0EDh, 0D0h, 0C3h
    db 030h, 023h, 033h, 028h, 0B7h, 08Dh, 03Fh, 0A9h, 002h, 009h, 044h, 0B0h, 06Ah, 063h, 050h, 0FBh, 045h, 0B2h, 012h, 0C8h, 086h, 082h, 026h, 092h, 088h, 075h, 02Ch, 005h, 07Fh, 0EAh, 0E6h, 042h, 0FAh, 0E7h, 0CAh, 062h
    db 0DBh, 07Ah, 09Ah, 08Ch, 0D0h, 042h, 097h, 0F1h, 0C2h, 0C3h, 03Fh, 079h, 0BBh, 059h, 026h, 098h, 0BCh, 0A2h, 0DAh, 0C9h, 07Ch, 019h, 030h, 0AFh, 011h, 0C3h, 041h, 0A5h, 0F1h, 021h, 020h, 090h, 0E4h, 061h, 06Ch, 048h, 08Eh, 074h, 0D2h, 0CEh, 01Eh, 017h, 065h
    times 19 db 0
    db 'fejemkmtbvee', 0E6h, 'a', 'cirddr uhvildwbkl', 0
    times 184 db 0
    db 0AAh, 0B0h, 0A0h, 051h, 088h, 0F0h, 036h, 0E2h, 0ADh, 063h, 0CFh, 0F9h, 051h, 087h, 04Fh, 097h, 092h, 06Fh, 080h, 061h, 0F5h, 00Eh, 07Dh, 04Fh, 0E1h, 023h, 0D8h, 085h, 088h, 0E0h, 03Fh, 086h, 090h, 07Bh, 0D9h, 0E4h, 061h, 0A7h, 049h, 021h, 0CDh, 005h, 029h, 0FAh, 071h, 01Ch, 096h, 06Eh, 00Fh, 09Dh, 0CDh, 045h, 09Fh, 049h, 06Ah, 01Fh, 0FAh, 058h, 048h, 055h, 055h, 09Ch, 0B9h, 03Fh, 0B7h, 058h, 022h, 092h, 0CBh, 052h, 05Bh, 03Ch, 0AAh, 091h, 0B7h, 06Ah, 084h, 0C3h, 0D5h, 028h, 01Ch, 00Fh, 0B3h, 089h, 09Bh, 047h, 0D9h, 0B3h, 045h, 070h, 0E6h, 01Eh, 088h, 097h, 020h, 0A7h, 0ADh, 0E9h, 077h, 0A8h, 080h, 0C2h, 0A9h, 048h, 09Dh, 01Bh, 00Dh, 0B7h, 06Bh, 01Fh, 0C5h, 0E7h, 029h, 039h, 06Ch, 071h, 02Ch, 093h, 0BDh, 0C4h, 0B0h, 048h, 0B9h, 0B4h, 0E9h, 08Dh, 090h, 0D6h, 0DAh, 005h, 0ADh, 026h, 039h, 06Ch, 070h, 009h, 050h, 084h, 0D9h, 0FAh, 0A4h, 07Bh
    times 190 db 0
    times 288 db 0
    dw 8025, 38657, 10967, 37006, 26416, 11151, 64568, 46674, 11494, 17281, 33002, 22735, 4016, 2013, 23656, 3933, 61E6h
    db 2, 8, 15, 22, 30, 36, 43, 51, 57, 65, 70, 77, 85, 93, 100, 106, 113, 121, 127, 133, 142, 149, 156, 161, 168, 176, 183, 191, 197, 203, 212, 219, 224, 233, 239, 247, 253, 5, 12, 18, 26, 31, 39, 47, 52, 60, 67, 73, 82, 87, 96, 101, 109, 115, 124, 130, 138, 144, 151, 158, 166, 173, 178, 187, 193, 199, 207, 215, 221, 228, 236, 243, 249, 0, 6, 15, 21, 27, 36, 43, 50, 56, 64, 69, 78, 83, 90, 98, 106, 112, 119, 127, 134, 139, 147, 153, 160, 167, 175, 181, 188, 196, 203, 211, 218, 225, 231, 238, 245, 253, 3, 9, 16, 24, 31, 38, 46, 53, 58, 66, 74, 79, 88, 93, 100, 109, 115, 121, 129, 136, 143, 149, 156, 163, 171, 178, 186, 191, 198, 207, 214, 219, 227, 233, 240, 249, 254, 7, 13, 20, 27, 35, 41, 48, 54, 61, 69, 75, 82, 91, 97, 104, 110, 119, 124, 131, 138, 146, 152, 161, 168, 174, 182, 188, 196, 202, 209, 217, 222, 230, 236, 244, 252, 2, 8, 17, 24, 29, 36, 43, 51, 59, 64, 71, 80, 87, 94, 100, 108, 115, 121, 127, 135, 142, 149, 157, 164, 171, 177, 185, 192, 197, 205, 213, 218, 227, 234, 239, 247, 255, 6, 11, 19, 26, 32, 40, 47, 55, 62, 69, 74, 81, 88, 96, 104, 110, 116, 123, 131, 138
    db 'rbumbgkpauhdlegfars', 0E4h, 'a', 'oh vliomdwjihk', 0
    db 'puou ucigfsdga', 0E6h, 'a', 'nipkddipgavagmvthanmk', 0
    db 0A8h, 041h, 010h, 079h, 054h, 022h, 0CFh, 095h, 091h, 07Ah, 0BEh, 048h, 09Bh, 0CBh, 0F7h, 006h, 08Ah, 03Ah, 015h, 084h, 0BCh, 025h, 0B9h, 072h, 0E2h, 075h, 0F3h, 026h, 050h, 003h, 096h, 04Ch, 0C4h, 038h, 0ACh, 075h, 094h, 062h, 05Ch, 033h, 0E9h, 061h, 05Dh, 033h, 0B5h, 0F8h, 003h, 0E1h, 0E6h, 042h, 0EEh, 065h, 019h, 0BBh, 023h, 0A7h, 030h, 054h, 079h, 0B4h, 04Ah, 029h, 076h, 041h, 06Dh, 09Eh, 082h, 07Eh, 0F2h, 0F2h, 087h, 045h, 0EAh, 08Dh, 0DAh, 07Ch, 019h, 07Dh, 060h, 070h, 0EDh, 064h, 0CDh, 04Eh, 0DEh, 07Ah, 04Bh, 008h, 039h, 066h, 0CAh, 055h, 0D6h, 0F7h, 0F6h, 050h, 019h, 0E5h, 00Ch, 0D1h, 081h, 0B4h, 098h, 080h, 0E3h, 06Fh, 006h, 0F5h, 06Dh, 0FBh, 000h, 012h, 007h, 09Dh, 011h, 0EFh, 00Bh, 026h, 091h, 0FDh, 00Dh, 0C8h, 003h, 0AFh, 05Ch, 022h, 0E1h, 04Eh, 0E2h, 09Ch, 072h, 0A1h, 0E1h, 0A0h, 0EAh, 0BAh, 001h, 079h, 0B7h, 065h, 0D3h, 072h, 0D9h, 0BDh, 062h, 0BFh, 014h, 0A4h, 074h, 008h, 07Ah, 00Ch, 002h, 048h, 0F5h, 033h, 036h, 016h, 0A7h, 0EBh, 08Ah, 083h, 0C9h, 0D4h, 0B9h, 02Ah, 073h, 04Ah, 01Eh, 02Ch, 04Ah, 099h, 09Ch, 07Dh, 030h, 0B4h
    db 0, 9, 16, 22, 30, 37, 42, 50, 58, 63, 70, 77, 86, 91, 100, 106, 114, 121, 126, 135, 141, 149, 154, 163, 169, 177, 183, 191, 198, 203, 211, 217, 224, 231, 238, 247, 252, 5, 10, 17, 25, 31, 39, 46, 52, 60, 67, 73, 81, 87, 96, 102, 109, 116, 124, 131, 136, 144, 152, 158, 165, 173, 179, 186, 192, 200, 206, 213, 221, 229, 236, 243, 249, 1, 7, 13, 21, 29, 36, 42, 49, 57, 63, 69, 77, 83, 92, 97, 104, 112, 120, 125, 134, 141, 147, 153, 160, 167, 175, 182, 188, 197, 202, 210, 217, 223, 231, 237, 244, 252, 3, 11, 17, 24, 30, 39, 45, 53, 60, 66, 72, 81, 88, 95, 100, 108, 115, 123, 130, 137, 144, 150, 158, 163, 172, 178, 186, 193, 199, 205, 214, 221, 226, 233, 240, 247, 0, 6, 13, 19, 26, 34, 41, 48, 54, 63, 68, 75, 84, 91, 98, 104, 110, 117, 126, 131, 138, 147, 153, 161, 166, 174, 182, 189, 194, 202, 209, 217, 223, 230, 237, 245, 251, 2, 8, 16, 23, 31, 36, 45, 51, 58, 65, 73, 78, 87, 93, 100, 108, 114, 120, 129, 135, 142, 150, 156, 164, 171, 176, 183, 192, 199, 204, 213, 220, 226, 232, 239, 246, 255, 5, 12, 19, 27, 33, 40, 47, 53, 60, 68, 76, 82, 89, 96, 103, 109, 116, 123, 130, 138, 144
    db 1, 7, 14, 23, 30, 37, 43, 51, 56, 64, 72, 78, 86, 91, 100, 106, 114, 119, 126, 133, 140, 147, 156, 162, 169, 175, 183, 191, 197, 205, 211, 219, 225, 231, 239, 245, 252, 3, 12, 18, 25, 31, 39, 45, 52, 60, 68, 73, 80, 88, 96, 103, 110, 115
    db 0, 7, 16, 22, 29, 37, 43, 50, 56, 64, 70, 78, 84, 91, 98, 106, 114, 120, 127, 133, 142, 148, 155, 163, 168, 177, 182, 191, 197, 205, 212, 217, 225, 231, 239, 246, 252, 4, 11, 19, 26, 31, 39, 46, 52, 61, 68, 73, 80, 87, 96, 102, 109, 116, 124, 129, 137, 144, 150, 157, 165, 173, 178, 185, 194, 199, 206, 214, 220, 227, 235, 242, 248, 1, 7, 13, 22, 28, 36, 42, 50, 55, 63, 71, 78, 85, 91, 97, 105, 113, 119, 125, 134, 139, 147, 154, 161, 168, 176, 182, 188, 197, 203, 211, 218, 224, 230, 238, 245
    db 'tde', 0E6h, 'B', 'nadn mkkdap', 0
    db 2, 7, 16, 23, 28, 36, 42, 49, 56, 64, 71, 77, 86, 91, 99, 107, 112, 119, 127, 135, 142, 149, 154, 161, 168, 177, 184, 191, 198, 205, 210, 218, 226, 232
    db 2, 9, 15, 22, 30, 36, 44, 49, 58, 64, 72, 77, 86, 92, 98, 106, 113, 121, 127, 135, 142, 147, 155, 162, 169, 176, 184, 189, 197, 205, 212, 217, 225, 231, 238, 247, 253, 4, 11, 19, 24, 31, 39, 46, 53, 61
    dw 40491, 47218, 61E4h, 22293, 63794, 6062, 13524, 10328, 46213, 4158, 30263, 32579, 59864, 30932, 57516, 24539, 27840
    db 'rlspewdpmvc', 0E6h, 'a', 'wucblswbbt wsajgpapjfv', 0
    db 'mairludhluj', 0E4h, 'a', 'vpetl h', 0
    times 58 db 0
    times 145 db 0
    db 'hij kpllcbmbccahg', 0E6h, 'a', 'tnauft', 0
    db 'lb jvruofo', 0E6h, 'B', 'sovblpfijeftf', 0
    db 0, 8, 14, 23, 28, 35, 42, 51, 57, 65, 71, 78, 84, 93, 98, 106, 114, 120, 128, 134, 141, 148, 155, 162, 168, 177, 183, 189, 198, 204, 212, 218, 225, 233, 238, 246, 253, 3, 11, 17, 26, 32, 39, 45, 52, 61, 66, 74, 82, 89, 96, 102, 109, 115, 124, 131, 137, 143, 150, 157, 165, 171, 179, 185, 194, 201, 208, 214, 222, 227, 236, 242, 249, 0, 7, 15, 21, 27, 36, 43, 50, 57, 63, 70, 77, 84, 91, 98, 105, 112, 119, 125, 133, 139, 148, 154, 160, 168, 175, 181, 189, 197, 202, 209, 216, 223, 231, 239, 244, 251, 3, 9, 16, 25, 30, 38, 45, 52, 58, 65, 73, 79, 87, 93, 102, 109, 115, 123, 129, 137, 143, 150, 157, 164, 172, 177, 184, 192, 199, 205, 214, 219, 226, 234, 241, 247, 0, 5, 12, 20, 28, 33, 42, 49, 56, 61, 69, 77, 84, 90, 97, 103, 112, 119, 124, 132, 138, 146, 152, 160, 166, 173, 182, 187, 194, 201, 209, 216, 222, 231, 238, 245, 252, 3, 9, 15, 23, 29, 38, 44, 52, 57, 66, 72, 80, 85, 94, 101
    dw 54057, 58877, 9557, 5423, 42E6h, 29316, 27551, 25973, 25333, 27394, 6102, 26827, 27475, 40766, 47713, 57030, 5990, 35632, 4942, 14061, 59224, 20085, 28747, 19048, 53137, 50216, 38793
    db 0, 7, 14, 22, 29, 36, 43, 51, 58, 65, 71, 77, 85, 93, 99, 105, 113, 121, 128, 133, 142, 149, 155, 161, 168, 175, 182, 190, 197, 205, 212, 218, 226, 233, 240, 245, 252, 4, 11, 18, 26, 31, 39, 47, 54, 59, 68, 73, 82, 89, 95, 102, 109, 115, 122, 130, 137, 145, 151, 157, 165, 172, 179, 186, 192, 201, 208, 214, 222, 229, 234, 243, 250, 255, 8, 14, 21, 28, 36, 43, 50, 55, 63, 69, 78, 83, 91, 99, 106, 113, 119, 127, 133, 140, 147, 153, 160, 168, 174, 183, 189, 195, 204, 209, 217, 225, 232, 239, 244, 252, 3, 10, 18, 24, 32, 39, 44, 53, 59, 66, 74, 80, 88, 94, 102, 108, 114, 121, 130, 137, 143, 149, 158, 164, 172, 177, 185, 192, 199, 205, 213, 220, 226, 234, 240, 249, 254, 5, 13, 20, 28, 33, 42, 48, 56, 63, 69, 77, 84, 89, 96, 105, 111, 118, 125, 133, 139, 145, 152, 160, 166, 173, 182, 188, 195, 201, 210, 215, 223, 231, 238, 244, 252, 3, 10, 15, 24, 30, 37, 45, 52, 57, 65, 73, 79, 85, 94, 101, 107, 115, 120, 127, 135, 143, 150, 157, 164, 169, 178, 184, 192, 199, 206, 211, 218, 226, 234, 240, 247, 253, 4, 12, 18, 27, 33, 40, 48
    db 1, 7, 14, 22, 28, 37, 42, 51, 56, 65, 71, 77, 86, 91, 100, 105, 113, 119, 127, 133, 140, 148, 154, 162, 169, 176, 184, 191, 196, 203, 211, 219, 224, 233, 238, 245, 254, 4, 12, 19, 26, 31, 39, 47, 52, 61, 67, 74, 82, 87, 94, 103, 110, 117, 122, 131, 136, 145, 150, 157, 166, 173, 178, 187, 193, 200, 208, 213, 220, 227, 236, 242, 250, 1, 8, 13, 22, 27, 36, 41, 48, 55, 64, 70, 78, 83, 91, 98, 106, 112, 119, 125, 133, 141, 148, 153, 160
    db 0A8h, 0C9h, 048h, 01Fh, 07Fh, 0EDh, 091h, 0E6h, 042h, 099h, 0E9h, 081h, 09Ah, 03Ch, 0EAh, 08Bh, 0BAh, 08Fh
    db '', 0E4h, 'a', 'bcwfrobvnvf', 0
    db 1, 8, 16, 21, 28, 37, 44, 49, 58, 65, 72, 78, 85, 91, 99, 105, 113, 121, 127, 135, 141, 148, 154, 161, 170, 175, 184, 191, 198, 204, 210, 219, 226, 231, 240, 247, 253, 5, 12, 18, 25, 32, 40, 47, 54, 61, 67, 74, 80, 89, 94, 101, 110, 115, 124, 131, 138, 145, 150, 159, 164, 172, 178, 186, 193, 200, 207, 215, 221, 228, 234, 242, 250, 0, 6, 14, 21, 29, 35, 41, 50, 57, 63, 71, 78, 83, 90, 98, 105, 112, 118, 125, 134, 140, 147, 153, 160, 169, 174, 181, 190, 195, 202, 210, 216, 224
    dw 27519, 28093, 62304, 58119, 50020, 64085, 27913, 28097, 12523, 42995, 51118, 18919, 3098, 27961, 26137, 60630, 6760, 2451, 49379, 27283, 64010, 61E4h, 257, 21627, 7, 9136, 21616, 23988, 63980, 29154, 10580, 26169, 14025
    db 0F0h, 005h, 05Dh, 01Fh, 0A1h, 0F8h, 095h, 092h, 03Fh, 002h, 096h, 070h, 008h, 0B8h, 082h, 06Bh, 02Dh, 0A4h, 0E7h, 0E4h, 061h
    times 182 db 0
    db 067h, 058h, 07Bh, 09Dh, 008h, 02Fh, 06Eh, 04Bh, 053h, 0E8h, 0D1h, 0D3h, 090h, 0E4h, 0A8h, 097h, 069h, 08Ch, 0B7h, 079h, 00Dh, 054h, 06Bh, 09Ch, 09Ah, 07Ah, 006h, 0FFh, 0CBh, 054h, 0EAh, 0ACh, 0ADh, 0DAh, 066h, 058h, 08Dh, 093h, 0E9h, 092h, 002h, 0ABh, 064h, 044h, 068h, 09Eh, 04Dh, 07Fh, 0B7h, 0B3h, 0F0h, 005h, 0B4h, 00Eh, 0C6h, 06Ah, 0B8h, 006h, 08Dh, 0EDh, 0DCh, 0CAh, 074h, 064h, 04Eh, 053h, 022h, 0B7h, 07Bh, 0DFh, 0ACh, 03Ch, 0F9h, 0BFh, 013h, 030h, 03Dh, 06Ch, 060h, 054h, 0E6h, 042h, 054h, 0BDh, 052h, 038h, 081h, 037h, 03Dh, 0EEh, 0AFh, 0CAh, 016h, 015h, 091h, 0DAh, 020h, 0D1h, 04Dh, 0A0h, 014h, 06Fh, 09Fh, 099h, 0D7h, 0CFh, 082h, 0C1h, 0C7h, 076h, 0EDh, 0A7h, 0A7h, 01Ah, 0EEh, 0C8h, 0B2h, 0C8h, 05Ch, 0D0h, 0B0h, 0BFh, 0CBh, 0E6h, 0CBh, 030h, 038h, 0EBh, 08Bh, 00Dh, 0ABh, 00Fh, 0ADh, 032h, 0A6h, 016h, 076h, 05Ch, 025h, 098h, 0D4h, 02Ah, 07Dh, 07Dh, 0B7h, 0E7h, 065h, 022h, 0C4h, 0FCh, 050h, 0A6h, 0D7h, 0BCh, 0F9h, 022h, 031h, 0DFh, 0ADh, 022h, 0D6h, 0B9h, 0CFh, 017h, 079h, 046h, 0D8h, 054h, 04Ch, 0EDh, 0BBh, 075h, 0BFh, 08Eh, 05Fh
    db 0CEh, 0C5h, 0E6h, 0BEh, 003h, 0E0h, 0B1h, 06Fh, 05Ah, 082h, 0DDh, 0BDh, 08Eh, 0E3h, 071h, 0B9h, 07Eh, 082h, 073h, 060h, 0A5h, 080h, 04Bh, 01Eh, 0B5h, 0AFh, 090h, 000h, 072h, 01Ah, 019h, 088h, 0C8h, 05Fh, 02Fh, 075h, 0ACh, 0A8h, 0A3h, 026h, 0DFh, 0DFh, 02Ch, 06Ch, 05Eh, 01Ch, 05Eh, 0F1h, 04Ah, 081h, 05Ah, 056h, 091h, 096h, 006h, 076h, 080h, 0A3h, 09Bh, 097h, 080h, 016h, 0B2h, 0F3h, 0EDh, 039h, 0FDh, 065h, 0B8h, 0BFh, 0CDh, 0DFh, 0D8h, 082h, 0B6h, 0F2h, 029h, 06Ch, 0D1h, 0EAh, 081h, 0E6h, 042h, 07Dh, 0CCh, 033h, 02Ah, 0BDh, 0FDh, 0FAh, 02Ch, 006h, 066h, 09Eh, 068h, 03Eh, 0CAh, 00Eh, 064h, 0B2h, 03Eh, 00Ch, 0DFh, 053h, 074h, 031h, 0B5h, 07Dh, 0ABh, 0A8h, 022h, 06Fh, 05Fh, 03Bh, 0A4h, 03Ch, 041h, 07Ch, 093h, 067h, 09Eh, 0BCh, 087h, 044h, 0EAh, 026h, 0CFh, 098h, 0D6h, 062h, 086h, 079h, 069h, 0B6h, 068h, 090h, 08Ch, 017h, 0E3h, 0E9h, 0A6h, 080h, 0FFh, 028h, 0DFh, 01Bh, 0E0h, 0FEh, 00Eh, 0F2h, 040h, 0E4h, 0E1h, 0E0h, 0FFh, 08Bh, 0FEh, 0C4h, 018h, 092h, 03Fh, 043h, 0E0h, 0C3h, 0A8h, 088h, 0EAh, 0F0h, 003h, 092h, 0C0h, 0F5h, 0ACh, 0B6h, 0B5h, 027h, 074h
    dw 50834, 1855, 30408, 373, 16066, 28272, 62045, 4173, 1191, 40002, 19188, 39193, 26663, 42291, 40021, 25481, 65319, 52506, 31690, 34200, 70, 10494, 11811, 52280, 18253, 14503, 61E6h, 16788, 49730, 10217, 29472, 16525, 21792, 44701, 15910
    times 79 db 0
    dw 11992, 46910, 58319, 44408, 21663, 62588, 42E6h, 62644, 59700, 14673, 56525, 18063
    db 01Bh, 0DCh, 0BFh, 0C7h, 0BFh, 09Ah, 0E5h, 043h, 049h, 0FFh, 06Fh, 01Bh, 050h, 074h, 00Ch, 0B1h, 0F9h, 031h, 0C2h, 0F6h, 047h, 081h, 068h, 0A5h, 0DFh, 0A1h, 064h, 01Bh, 005h, 02Bh, 0B3h, 0E6h, 061h, 038h, 031h, 023h
    db 2, 7, 14, 22, 30, 35, 44, 51, 56, 64, 72, 78, 84, 93, 100, 105, 112, 119, 126, 134, 142, 147, 154, 161, 168, 177, 183, 189, 196, 203, 212, 217, 226, 232, 238, 246, 254, 4, 12, 19, 25, 31, 38, 46, 54, 59, 67, 75, 80, 88, 95, 101, 110, 115, 123, 129, 138, 144, 152, 157, 164, 173, 179, 185, 194, 200, 208, 213, 221, 227, 235, 242, 250, 0, 8, 13, 21, 28, 35, 42, 50, 57, 63, 71, 77
    times 202 db 0
    db 1, 8, 16, 21, 29, 36, 44, 51, 58, 65, 72, 79, 85, 92, 99, 105, 114, 120, 126, 133, 141, 148, 154, 161, 168, 176, 182, 190, 198, 204, 212, 217, 225, 232, 240, 246, 254, 3, 12, 18, 26, 33, 40, 47, 52, 60, 66, 73, 81, 89, 95, 102, 108, 117, 122, 131, 136, 144, 150, 158, 165, 171, 179, 186, 192, 200, 206, 213, 220, 227, 234, 242, 250, 0, 7, 14, 21, 29, 34, 41, 50, 57, 63, 71, 78, 84, 92, 98, 104, 111, 119, 125, 134, 139, 148, 155, 161, 169, 176, 181, 188, 197, 204, 210, 217, 225, 230, 237, 246, 251, 4, 11, 17, 23, 32, 39, 44, 52, 59, 66, 72, 81, 86, 95, 102, 108, 114, 122, 129, 136, 143, 151, 157, 163, 171, 178, 185, 193, 198, 207, 214, 221, 226, 234, 241, 247, 254, 6, 12, 21, 26, 35, 41, 49, 54, 61, 69, 75, 83, 89, 97, 104, 110, 117, 125, 131, 140, 145, 154, 161, 168, 175, 180, 188, 195, 202, 210, 216, 224, 229, 236, 245, 252, 3, 10, 16, 23, 30, 36, 44, 52, 57, 64, 72
    db 04Ah, 0BFh, 0FBh, 05Dh, 00Fh, 028h, 0ADh, 059h, 084h, 01Dh, 005h, 076h, 04Eh, 054h, 006h, 029h, 073h, 0E6h, 061h, 0A9h, 0F7h, 0B6h, 0AEh, 037h, 0B4h, 04Fh, 0F8h, 043h, 0C7h, 0B4h, 05Fh, 0CEh, 028h, 043h, 0F4h, 091h, 03Dh, 042h, 042h, 0D1h, 091h, 068h, 064h, 0F3h, 0B1h, 08Ah, 0ADh, 04Fh, 089h, 072h, 017h, 009h, 0FFh, 03Ch, 0E6h, 0AAh, 0E5h, 0F7h, 017h, 0ECh, 0E8h, 030h, 018h, 07Bh, 06Eh, 012h, 06Ch, 040h, 0C1h, 0BFh, 01Ah, 07Ch, 05Fh, 0BDh, 069h, 0FDh, 026h, 0A9h, 06Fh, 0B1h, 098h, 0EEh, 0B3h, 036h, 04Fh, 02Dh, 021h, 0E0h, 004h, 0C5h, 0E7h, 0E7h, 0F5h, 039h, 0E4h, 081h, 0FEh, 079h, 085h, 080h, 037h, 038h, 03Dh, 095h, 031h, 0D5h, 043h, 053h, 0DBh, 0F4h, 0EBh, 046h, 03Ch, 024h, 063h, 0E0h, 064h, 073h, 0ADh, 02Dh, 096h, 044h, 067h, 08Ah, 0F0h, 0E7h, 0ABh, 0FDh, 0C9h, 06Ch, 041h, 041h, 0C7h, 062h, 03Dh, 04Dh, 01Ch, 0BCh, 0E3h, 001h, 0ADh, 085h, 03Bh, 056h, 04Fh, 043h, 0F5h, 0FEh, 02Bh, 077h, 03Ah, 056h, 051h, 049h, 0CDh, 0D2h, 03Eh, 046h, 054h, 0C9h, 005h, 00Eh, 06Fh, 0F5h, 0B5h, 011h, 069h, 0FAh, 0D8h, 002h, 07Fh, 050h, 036h, 07Ch, 0F3h, 015h, 03Bh, 08Ah, 07Ah, 07Ah, 0F2h, 06Ah, 077h, 095h, 0F7h, 04Eh, 012h, 018h, 03Bh, 02Ch, 07Eh, 08Dh
    times 205 db 0
    times 214 db 0
    times 53 db 0
    db 0C6h, 070h, 0A4h, 0ECh, 03Fh, 02Ch, 0B0h, 060h, 0ACh, 057h, 0A2h, 0F2h, 0ADh, 0CEh, 057h, 050h, 033h, 073h, 0A5h, 0FAh, 09Bh, 0FEh, 07Fh, 00Eh, 0EFh, 071h, 09Ah, 03Bh, 016h, 071h, 098h, 008h, 022h, 078h, 067h, 0A6h, 0ADh, 021h, 081h, 0D6h, 08Dh, 030h, 03Ah, 018h, 0A5h, 0ACh, 0B4h, 05Bh, 0E0h, 0BCh, 024h, 0DFh, 095h, 075h, 0A0h, 088h, 02Eh, 0E6h, 042h, 05Dh, 0D5h, 040h, 0AAh, 00Dh, 05Bh, 0E1h, 0B3h, 0B3h
    db 0DCh, 0D8h, 04Ch, 0F7h, 034h, 079h, 0F3h, 00Bh, 046h, 0B4h, 04Eh, 088h, 06Fh, 0A4h, 023h, 039h, 075h, 009h, 063h, 048h, 0BFh, 05Ah, 079h, 030h, 051h, 0F4h, 0FBh, 035h, 0E0h, 0AFh, 03Bh, 043h, 008h, 0F5h, 0EBh, 0A9h, 0F7h, 0FBh, 04Bh, 01Ah, 0CBh, 087h, 025h, 0B2h, 06Ch, 042h, 0ECh, 08Ch, 05Ah, 02Ch, 083h, 0F8h, 083h, 034h, 0BDh, 06Eh, 098h, 0D0h, 0D3h, 061h, 0B3h, 02Ah, 064h, 042h, 0A8h, 0E4h, 061h, 0B7h, 0E1h, 088h, 085h, 0DEh, 087h, 0F4h, 06Ah, 0C6h, 0AEh, 0C9h, 0F2h, 08Bh, 041h, 067h, 093h, 037h, 02Ah, 041h, 037h, 0D0h, 0A9h, 0D7h, 0E5h, 049h, 0A8h, 019h, 02Ah, 058h, 0DBh, 0E8h, 04Eh, 0B9h, 08Dh, 0D5h, 016h, 054h, 0A3h, 09Dh, 043h, 045h, 04Ch, 096h, 046h, 074h, 0BCh, 07Dh, 0DBh, 05Eh, 037h, 08Ah, 09Bh, 0B1h, 09Eh, 099h, 016h, 0C5h, 02Ch, 042h, 0C2h, 080h, 07Ch, 0E6h, 0F9h, 084h, 0E3h, 074h, 028h, 0B8h, 05Dh, 023h, 08Ch, 0C7h, 06Fh, 081h, 0B9h, 0E2h, 047h, 04Ah
    db 1, 7, 15, 23, 28, 35, 42, 51, 58, 65, 72, 77, 85, 91, 100, 106, 112, 121, 127, 134, 140, 147, 154, 161, 168, 175, 183, 190, 198, 203, 211, 218, 226, 233, 238, 245, 252, 4, 12, 17, 25, 33, 39, 45, 53, 61, 68, 73, 82
    db 2, 8, 15, 21, 30, 35, 44, 51, 56, 64, 72, 78, 84, 91, 100, 105, 112, 119, 127, 135, 141, 148, 156, 161, 169, 175, 183, 191, 197, 205, 210, 218, 225, 232, 240, 245, 254, 4, 11, 18, 26, 31, 39, 46, 53, 59, 66, 73, 81, 88, 94, 101, 109, 117, 123, 129, 137, 144, 151, 159, 165, 172, 180, 187, 194, 199, 206, 215, 221, 227, 236, 242, 248, 255, 8, 15, 21, 29, 35, 43, 48, 55, 63, 70, 76, 84, 90, 98, 106, 113, 118, 125, 134, 140, 146, 153, 160, 168, 176, 183, 189, 196, 203, 209, 216, 223, 231, 239, 245, 251, 2, 10, 16, 23, 30, 39, 45, 52, 58, 65, 73, 79, 87, 95, 101, 107, 114, 123, 128, 136, 142, 150, 158, 164, 171, 178, 186, 193, 198, 205, 214, 219, 228, 234, 242, 249, 254, 5, 12, 20, 28, 33, 40, 49, 56
    times 35 db 0
    db 'htbavtjhtinggldsafpjjva', 0E6h, 'B', 'rkcsuw', 0
    db 'm', 0E4h, 'a', 'ukhwhchrucbttnjkcmsfppo', 0
    times 102 db 0
    db 'ijsjdru', 0E6h, 'a', 'eujtlo', 0
    times 48 db 0
    db 2, 8, 14, 21, 30, 37, 44, 50, 57, 65, 71, 78, 85, 92, 100, 106, 114, 120, 126, 133, 140, 148, 156, 161, 168, 175, 184, 191, 196, 205, 211, 219, 225, 233, 240, 246, 253, 4, 12, 18, 24, 31, 40, 46, 52, 59, 68, 73, 82, 89, 96, 103, 108, 116, 124, 129, 137, 143, 151, 158, 165, 172, 178, 187, 194, 199, 208, 213, 220, 228, 234, 241, 249, 1, 6, 14, 21, 28, 34, 41, 50, 57, 62, 71, 78, 83, 91, 98, 104, 112, 118, 125, 134, 139, 146, 154, 162, 169, 174, 182, 190, 196, 203, 210, 218, 224, 231, 237, 246, 252, 4
    db 'kado', 0E4h, 'a', 'ftcaj', 0
    times 176 db 0
    db 'wel', 0E6h, 'a', 'unisthocsbwr ', 0
    times 284 db 0
    times 58 db 0
    db 'gofnrkrafbvee', 0E6h, 'B', 'fupea', 0
    dw 34352, 59609, 61E4h, 56975, 20208, 51362, 8477, 17724, 42087, 23948, 2223, 38873
    dw 22384, 14931, 53286, 40215, 55101, 11823, 35335, 57347, 20261, 16308, 82, 33130, 709, 33840, 23758, 42847, 45602, 61E4h
    db 'siato', 0E6h, 'a', 'uslpj', 0
    db 'jalrjroormllpkepfiapfikgtr', 0E4h, 'a', 'rnwcirp', 0
    db 'ked', 0E4h, 'a', 'epcmarnmon okdsckljrrkh', 0
    times 96 db 0
    db 2, 9, 15, 21, 30, 36, 43, 51, 56, 63, 71, 79, 85, 91, 100, 107, 114, 121, 128, 135, 142, 149, 155, 162, 168, 175, 183, 191, 196, 203, 211, 219, 224, 233, 240, 245, 252, 3, 11, 19, 24, 33, 40, 46, 53, 59, 68, 73, 81, 89, 95, 102, 108, 115, 123, 130, 138, 145, 150, 158, 165, 171, 180, 186, 193, 200, 207, 214, 221, 228, 235, 243, 250, 255, 6, 15, 22, 27, 34, 43, 49, 55, 64, 70, 78, 84, 90, 98, 106, 113, 118, 125, 134, 139, 148, 153, 162, 169, 174, 183, 188, 196, 203, 209, 216, 225, 232, 238, 245, 251, 3, 10, 16, 24, 31, 38, 44, 53, 58, 65, 72, 80, 88, 94, 102, 107, 116, 122, 130, 136, 142, 151, 156, 164, 170, 178, 185, 192, 198, 207, 212, 220, 226, 235, 240, 248, 254, 6, 14, 20, 28, 35, 41, 49, 55, 61, 70, 77, 84, 90, 98, 105, 112, 118, 124, 133, 139, 145, 154, 161, 167, 174, 182, 189, 196, 202, 209, 215, 222, 229, 236, 244, 251, 2, 9, 15, 22, 29
    times 52 db 0
    dw 46642, 23545, 31079, 23473, 61E4h, 16224, 23109, 18277, 24019, 62417, 63372, 50442, 15194
    db 1, 8, 14, 21, 30, 35, 42, 51, 56, 65, 70, 79, 85, 93, 99, 107, 113, 121, 127, 133, 142, 149, 155, 163, 170, 175, 184, 191, 198, 205, 211, 219, 225, 232, 239, 246, 254, 5, 10, 19, 24, 33, 38, 46, 54, 59, 68, 75, 81, 89, 94, 101, 108, 115, 123, 129, 137, 144, 151, 157, 165, 173, 178, 187, 192, 199, 206, 215, 222, 228, 235, 243, 250, 1, 6, 14, 20, 28, 36, 43, 48, 57, 63, 71, 77, 85, 91, 97, 106, 111, 118, 127, 132, 141, 148, 155, 160, 167, 174, 182, 189, 195, 202, 209, 218, 223, 230, 239, 246, 251, 4, 11, 17, 25, 32, 37, 45, 51, 59, 65, 74, 81, 88, 94, 101, 107, 114, 122, 130, 136, 142, 150, 156, 165, 171, 177, 184, 193, 200, 205, 213, 221, 228, 234, 242, 248, 254, 7, 13, 19, 27, 35, 42, 48, 55, 63, 68, 76, 84, 89, 96, 103, 111, 119, 124, 133, 138, 147, 154, 160, 168, 174, 181, 188, 194, 203, 209, 217, 222, 230, 237, 245, 252, 3, 8, 16, 22, 31, 38, 43, 52, 59, 66, 73, 80, 87, 94, 99, 108, 115, 120, 127, 135, 142, 148, 155, 163, 170, 176
    db 0AAh, 024h, 08Eh, 02Eh, 092h, 0C1h, 05Fh, 097h, 03Bh, 03Ah, 031h, 092h, 038h, 0A4h, 029h, 0F9h, 0CDh, 070h, 0A6h, 0CDh, 076h, 0BFh, 03Fh, 0CFh, 0C8h, 004h, 088h, 0E1h, 03Bh, 038h, 0D3h, 0A5h, 0B8h, 0EFh, 0AFh, 0FEh, 0ADh, 03Dh, 0DFh, 0E6h, 061h, 000h, 045h, 04Fh, 060h, 0D1h, 091h, 004h, 0E1h, 043h, 070h, 06Ah, 004h, 02Bh, 0D6h, 0A2h, 098h, 080h, 0BFh, 0B6h, 073h, 0C5h, 09Eh, 0AEh, 075h, 0ADh, 05Bh, 06Fh, 0A4h, 02Eh, 058h, 07Ah, 0CFh, 016h, 0C5h, 0F2h, 0EEh, 06Bh, 025h, 034h, 0FFh, 05Eh, 097h, 0A8h, 0F9h, 067h, 0DDh, 08Eh, 042h, 01Fh, 0C3h, 0D5h, 02Dh, 0FFh, 007h, 0EFh, 08Fh, 0E0h, 06Ch, 0F8h, 079h, 0C3h
    times 227 db 0
    db 'bbn', 0E6h, 'B', 'gnbgg', 0
    times 68 db 0
    db 052h, 040h, 0FCh, 0D5h, 0D9h, 0D5h, 0C6h, 0DAh, 062h, 059h, 0E4h, 058h, 085h, 0F6h, 0FEh, 0A1h, 054h, 0B1h, 0BCh, 044h, 0CDh, 03Ah, 062h, 03Eh, 00Eh, 068h, 02Dh, 07Fh, 01Dh, 002h, 046h, 0E6h, 061h, 0BAh, 0AEh, 074h, 094h, 051h, 062h, 063h, 0FCh, 03Ah, 033h, 06Eh, 0E3h, 09Fh, 0E9h, 078h, 0FFh, 0E3h, 001h, 019h, 060h, 0B1h, 020h, 031h, 00Ch, 021h, 0FDh, 089h, 07Dh, 0F4h, 0BFh, 02Bh, 0D3h, 09Eh, 0C2h
    dw 15150, 27037, 10371, 37458, 39368, 24242, 32116, 59534, 42E6h, 6083, 44369, 57139, 19008, 12316, 13025, 34107, 63209, 44990
    db 'fwnjowsugbmsmangdl', 0E6h, 'a', 'datjlthwwlajfl', 0
    db 04Ah, 0DCh, 085h, 0F5h, 036h, 07Dh, 062h, 051h, 068h, 05Bh, 0A7h, 096h, 07Ah, 09Dh, 004h, 00Ch, 073h, 030h, 033h, 0ADh, 045h, 040h, 01Ah, 06Ch, 034h, 01Bh, 0BAh, 038h, 0C5h, 01Ah, 028h, 06Fh, 0FCh, 06Ah, 062h, 0E6h, 024h, 031h, 027h, 01Ah, 049h, 09Eh, 0FBh, 0E5h, 0CCh, 027h, 07Ch, 024h, 02Ah, 05Ah, 0D2h, 064h, 04Bh, 09Eh, 09Ch, 040h, 00Ah, 044h, 03Dh, 002h, 0E4h, 01Fh, 0F6h, 0FCh, 0F5h, 0B1h, 09Fh, 00Ah, 0FFh, 032h, 0F1h, 065h, 073h, 00Ah, 084h, 047h, 022h, 08Ch, 071h, 0C9h, 0AEh, 05Fh, 00Fh, 0C6h, 049h, 0D5h, 07Ah, 02Bh, 055h, 0ECh, 06Ah, 083h, 0ECh, 03Ah, 097h, 0B2h, 00Ah, 080h, 012h, 077h, 0FCh, 053h, 04Eh, 0A1h, 019h, 0F6h, 033h, 01Dh, 0E4h, 02Dh, 0C5h, 00Ch, 050h, 0F0h, 08Eh, 0DBh, 01Dh, 0BCh, 07Ch, 027h, 087h, 013h, 005h, 060h, 0B3h, 0EFh, 0E1h, 0FDh, 018h, 035h, 098h, 0B6h, 074h, 01Ch, 02Ah, 048h, 0DFh, 0F8h, 0BBh, 0E7h, 002h, 09Ch, 0B6h, 050h, 0B1h, 0CEh, 03Fh, 096h, 0DCh, 01Ah, 04Ah, 0C1h, 051h, 086h, 09Eh, 0E7h, 0E1h, 013h, 010h, 05Eh, 06Ah, 032h, 02Eh, 01Eh, 03Eh, 0FDh, 083h, 0DDh, 033h, 0E4h, 061h, 006h, 099h, 04Ah, 01Bh, 051h, 0D5h, 01Ch, 07Fh, 0EEh, 0D9h, 0ADh, 05Dh, 0F6h, 037h, 04Ch, 010h, 0EBh, 08Fh, 0F4h, 002h, 05Fh, 002h
    times 208 db 0
    db 0, 7, 14, 23, 29, 35, 43, 50, 57, 64, 70, 79, 85, 91, 98, 105, 114, 121, 128, 133, 142, 149, 156, 163, 169, 175, 182, 191, 198, 205, 211, 217, 226, 232, 240, 246, 253, 4, 10, 18, 25, 31, 39, 46, 54, 60, 67, 74, 80, 89, 96, 102, 109, 115, 124, 129, 137, 145, 152, 159, 165, 173, 180, 186, 192, 199, 207, 214, 221, 229, 236, 242, 248, 1, 8, 13, 20, 28, 36, 41, 50, 56, 62, 70, 76, 85, 92, 99, 106, 111, 118, 125, 132, 141, 146, 155, 162, 168, 174, 181, 188, 196, 204, 210, 217, 225, 232, 239, 244, 252, 4, 9, 17, 24, 32, 37, 44, 52, 58, 67, 74, 81, 88, 95, 102, 107, 115, 121, 130, 135, 142, 149
    times 139 db 0
    times 117 db 0
    db 'lokhekehkrcehaiuriurtgltsnllrjba', 0E4h, 'a', ' ', 0
    db 'i eor tgm  fehprmbwbdfdeoipow vmm', 0E6h, 'B', 'oojh', 0
    db 'oplkdrnkkni', 0E4h, 'a', 'icvpiooddahasiudgetpvunghdh', 0
    times 265 db 0
    db 'g vb', 0E4h, 'a', 'hgochaafwibainkfskudd', 0
    dw 15018, 54710, 8692, 16801, 11441, 2422, 20244, 51760, 59578, 4000, 2297, 43703, 10313, 64055, 13392, 23688, 35463, 35725, 22010, 47436, 50587, 36611, 61E6h, 2065, 28687, 55000, 45861, 33984, 22620, 25976, 3089, 51866, 54819, 64644, 30897
    dw 21618, 13222, 11310, 6868, 17935, 30436, 42E6h, 9288, 38109, 7753
    dw 2842, 16628, 36020, 21958, 32666, 32270, 47394, 1099, 61E6h, 30216, 64715, 20772, 25053, 1936, 11378, 50844, 910, 24496, 36471, 36510, 34906, 54255, 41666, 1368, 50954
    db 'lbphmpnavmvguvscspvpfv w', 0E6h, 'B', 'lfhivmha', 0
    db 1, 7, 14, 21, 30, 35, 44, 49, 58, 65, 70, 79, 84, 93, 100, 106, 113, 121, 126, 135, 140, 147, 154, 163, 169, 175, 183, 191, 196, 204, 212, 217, 224, 232, 238, 247, 254, 3, 12, 19, 24, 32, 39, 45, 52, 60, 67, 73, 81, 88, 96, 102, 109, 115, 123, 131, 137, 143, 150, 157, 166, 173, 180, 187, 192, 200, 208, 213, 222
    dw 15592, 34922, 25870, 6347, 61E4h, 44832, 25022, 31316, 10706, 53027, 51936, 51641, 62978, 41130, 59637, 57328, 3050, 58218, 59289, 20711, 46869, 9330, 30254, 39305, 31572, 7285, 23301, 50617
    db 0, 7, 15, 22, 30, 37, 44, 51, 58, 65, 72, 78, 84, 93, 98, 106, 114, 120, 126, 133, 140, 147, 156, 163, 168, 176, 184, 190, 196, 205, 211, 219, 224, 231, 240, 245, 253, 5, 10, 17, 24, 31, 39, 47, 54, 60, 67, 74, 81, 87, 96, 101, 108, 116, 122, 130, 138, 144, 150, 157, 165, 171, 178, 187, 193, 200, 206, 213, 221, 228, 236, 242, 250, 255, 6, 14, 22, 27, 34, 43, 49, 56, 63, 69, 76, 83, 90, 99, 105, 111, 119, 127, 134, 140, 146, 153, 161, 168, 176, 183, 189, 196, 202, 211, 216, 225, 232, 237, 245, 252, 2, 11, 16, 23, 30, 37, 45, 51, 58, 65, 74, 80, 88, 94, 102, 109, 116, 122, 130, 135, 142, 149, 156, 165, 171, 177, 184, 191, 199, 205, 212, 221, 226, 235, 241, 247, 0, 7, 13, 21, 28, 34, 41, 49, 56, 61, 70, 75, 83
    dw 11194, 15818, 47578, 59015, 48670, 48402, 24075, 34819, 11825, 39100, 58396, 64609, 18493, 52459, 21482, 41219, 10018, 18491, 266, 25847, 36285, 36327, 808, 55680, 23268, 11193, 39636, 999, 63709, 59685, 54541, 61E4h, 26575, 11270, 18200, 30465
    db 'wfieoreeglcsjrfamtjeimbbl', 0E6h, 'B', 'jeru okmgm', 0
    times 134 db 0
    times 84 db 0
    db 'cdowdgbeleuwwsinh', 0E6h, 'B', 'reav', 0
    db 096h, 0FCh, 0E5h, 0FDh, 0A9h, 063h, 01Bh, 08Ch, 038h, 0B0h, 013h, 017h, 0EDh, 08Ch, 0FFh, 092h, 03Bh, 0F0h, 01Dh, 069h, 049h, 0C2h, 08Fh, 075h, 0D3h, 0F1h, 051h, 010h, 08Ch, 0D7h, 0E6h, 061h, 06Ah, 0C4h, 0DEh, 051h, 0E9h, 035h, 0DCh, 0ACh, 0E6h
    db 'fstccavooba', 0E4h, 'a', 'wtjvkjelpcselbmbi', 0
    times 105 db 0
    db '', 0E4h, 'a', 'uelawlgf', 0
    times 241 db 0
    dw 27471, 4686, 2335, 31087, 49491, 61E4h
    dw 31985, 65331, 39304, 52585, 34341, 64262, 29751, 53878, 27511, 27516, 39715, 19423, 23939, 40077, 58570, 41825, 18389, 7487, 12625, 16474, 21417, 42E6h, 42602
    dw 40832, 63140, 55519, 37263, 527, 22146, 21773, 55491, 2270, 22627, 8860, 13820, 61E4h
    db 057h, 0D4h, 061h, 053h, 076h, 088h, 08Dh, 009h, 075h, 0A0h, 0CCh, 0CBh, 0F5h, 067h, 065h, 0A1h, 0EEh, 0E6h, 042h, 0B0h, 0ABh, 0A7h, 012h, 0F1h, 053h, 03Fh, 0CDh, 001h, 0C7h, 08Bh, 08Dh, 08Ch, 0BDh, 0F1h, 042h, 080h, 071h, 06Dh, 076h, 087h, 0D7h, 0F3h, 030h, 09Fh, 0D2h, 0D1h, 003h, 0C4h, 034h, 01Ah, 0E2h, 036h, 0BEh, 04Eh, 08Ch, 06Eh, 0BCh, 0E8h, 009h, 081h, 052h, 0ECh, 0D9h, 058h, 0D2h, 02Fh, 0D3h, 0F2h, 08Bh, 062h, 0E4h, 093h, 0E6h, 0A9h, 0B3h, 072h, 0A3h, 043h, 024h, 004h, 03Bh, 046h, 0C8h, 019h, 0BDh, 0B9h, 0DCh, 0B0h, 0FBh, 07Ch, 041h, 024h, 004h, 0F8h, 0A9h, 031h, 0DBh, 019h, 087h, 00Ah, 027h, 062h, 00Fh, 058h, 016h, 03Dh, 098h, 09Fh, 0BEh, 07Eh, 09Eh, 09Bh, 0BCh, 0B1h, 010h, 0C3h, 0A1h, 01Dh, 05Eh, 0BBh, 081h, 06Fh, 014h, 0F8h, 0F8h, 0E9h, 0F0h, 0E2h, 0CFh, 021h, 013h, 038h, 0A8h, 05Ch, 086h, 02Ah, 00Eh, 0FEh, 05Ch, 072h, 086h, 039h, 02Bh, 004h, 027h, 061h, 01Eh, 022h, 0F6h, 043h, 097h, 02Ch, 082h, 0B1h, 051h, 04Ch
    db 038h, 028h, 087h, 0E4h, 047h, 013h, 019h, 020h, 09Ah, 01Ch, 03Ch, 08Dh, 010h, 039h, 09Dh, 091h, 0ACh, 03Dh, 0B6h, 00Ch, 0D2h, 014h, 00Fh, 0D0h, 0A8h, 037h, 079h, 072h, 045h, 08Ah, 09Ah, 0D5h, 0A1h, 04Ch, 0E1h, 009h, 032h, 082h, 056h, 033h, 020h, 03Eh, 0CDh, 05Ch, 05Fh, 06Fh, 094h, 054h, 0AFh, 022h, 0B2h, 059h, 01Ch, 0D1h, 0E4h, 061h, 073h, 0A7h, 083h, 0E4h, 056h, 0AEh, 0CAh, 0A4h, 01Bh, 05Bh, 008h, 0AAh, 075h, 001h, 0DDh, 0EFh, 07Bh, 0FCh, 0B8h, 01Dh, 08Ah, 04Bh, 0A2h, 070h, 061h, 0CFh, 00Ah, 0FCh, 0F2h, 0CBh, 073h, 051h, 06Ch, 069h, 0ABh, 094h, 0AAh, 05Ah, 055h, 031h, 0E7h, 0DAh
    db 'jth ehcorsbr ', 0E4h, 'a', ' alpkglv', 0
    db 0, 7, 14, 23, 29, 36, 44, 49, 57, 63, 72, 78, 85, 91, 100, 106, 113, 121, 127, 135, 140, 147, 156, 162, 169, 176, 182, 190, 197, 204, 212, 219, 224, 233, 238, 245, 253, 4, 12, 17, 25, 32, 40, 47, 53, 61, 67, 75, 82, 88, 94, 101, 109, 117, 122, 130, 137, 144, 152, 159, 165, 171, 180, 186, 194, 201, 207, 214, 222, 228, 234, 241, 248, 0, 7, 14, 22, 27, 34, 41, 49, 55, 62, 70, 78, 84, 90, 97, 105, 113, 118, 126, 134, 141, 148, 153, 161, 168, 176, 181, 189, 195, 202, 209, 216, 224, 231, 237, 245, 251, 4, 10, 18, 23, 30, 37, 45, 52, 60, 65, 74, 80, 88, 93, 101, 108, 115, 121, 129, 135, 142, 149, 157, 163, 172, 179, 184, 193, 200, 207, 214, 220, 226, 234, 241, 249, 0, 6, 12, 21, 26
    db 'lvcmmo', 0E6h, 'a', 'rmooh asfrgjpptelfpeatjafnhs', 0
    db 0, 7, 16, 22, 28, 36, 43, 50, 56, 64, 71, 79, 85, 93, 99, 107, 113, 119, 128, 135, 141, 147, 156, 162, 169, 176, 182, 189, 198, 203, 210, 218, 226, 232, 238, 247, 252, 3, 10, 17, 26, 31, 38, 47, 52, 59, 68, 75, 80, 87, 96, 102, 109, 115, 122, 131, 137, 143, 151, 157, 166, 172, 178, 187, 193, 199, 207, 214, 220, 229, 234, 243, 249, 1, 6, 15, 22, 28, 35, 42, 48, 55, 63, 71, 76, 84, 92, 99, 106, 111, 119, 126, 134, 139, 147, 155, 160, 168, 174, 181, 189, 195, 203, 210, 218, 225, 232, 237, 246, 253, 2, 9, 18, 24, 32, 38, 44, 53, 60, 65, 73, 79, 86, 94, 102, 107, 116, 121, 128, 136, 143, 149, 156, 164, 171, 177, 186, 192, 199, 207, 213, 220, 228, 235, 240, 248, 254, 5, 12, 19, 27, 34, 42, 49, 55, 62, 69, 76, 84, 89, 98, 104, 111, 117, 125, 132, 138, 145, 153, 161, 168, 173, 180, 187, 196, 201, 208, 216, 224, 230, 237, 243, 251, 3, 10, 15, 23, 31, 36, 43, 50, 57, 64, 72, 79, 87, 94, 101, 107, 114, 120, 128, 136, 141, 149, 156, 164, 169, 176, 184, 191, 197, 205, 211, 218, 226, 233, 239, 246, 254, 5, 13, 19, 25, 32, 41, 47, 55, 60, 68, 76, 81
    db 'awu uurpjeouv', 0E6h, 'a', 'sbefubsjhwbswabkr', 0
    db 2, 9, 16, 21, 28, 36, 43, 50, 57, 65, 70, 77, 86, 91, 100, 107, 114, 121, 127, 134, 140, 147, 154, 162, 170, 175, 182, 189, 197, 205, 212, 218, 225, 232, 240, 247, 252, 3, 10, 17, 26, 31, 39
    dw 23442, 17520, 49973, 61E4h, 64800, 63705, 56459, 50813, 43021, 45945, 49595, 1927, 26196, 48865, 48993, 64938, 42015, 61524, 56556, 19474, 49673
    db 003h, 0DBh, 041h, 036h, 038h, 0B1h, 0A0h, 041h, 0A0h, 05Dh, 08Fh, 0AEh, 07Eh, 0C3h, 078h, 08Eh, 09Dh, 083h, 0F0h, 041h, 084h, 0E4h, 061h, 012h, 0D2h, 045h, 0EBh, 0D7h, 071h, 07Dh, 0CEh, 008h, 064h, 08Dh, 08Dh, 0B6h, 098h, 0C5h, 07Eh, 0FBh, 0B1h, 024h, 066h, 03Fh, 0FCh, 012h, 0F4h, 067h, 0D0h, 003h, 0E5h, 05Ch, 01Eh, 060h, 07Dh, 05Ch, 0A6h, 0B6h, 0F4h, 065h, 051h, 082h, 0BFh, 0DFh, 08Ah, 017h, 0AEh, 090h, 0DFh, 0D7h, 010h, 066h, 0BEh, 0E8h, 08Ah, 084h, 04Bh, 0C8h, 06Bh, 04Eh, 07Dh, 0EAh, 05Dh, 04Eh, 0DAh, 03Dh, 069h, 011h, 03Ch, 050h, 0DFh, 099h, 069h, 0F0h, 0CBh, 0A4h, 052h, 005h, 04Eh, 067h, 028h, 0C6h, 0F9h, 036h, 0FFh, 0F2h, 016h, 079h, 084h, 05Bh, 0BBh, 002h, 0BCh, 04Eh, 0A0h, 071h, 03Ah, 092h, 038h, 06Ah, 093h, 00Dh, 081h, 081h, 039h, 083h, 053h, 08Eh, 072h, 016h, 0D8h, 09Eh, 064h, 011h, 00Bh, 01Fh, 03Ch, 06Fh, 09Ch, 0BFh, 089h, 0A5h, 02Ch, 0E2h, 004h
    dw 39550, 32103, 6465, 45247, 13581, 42E6h, 52450, 64887, 49694, 22168, 15846, 28322, 6388, 40064, 9936, 26301, 1179, 41578, 2646, 10007, 56563, 14125, 32903, 38243, 51113, 41490, 18825, 63466, 12060, 5117, 21574, 54429, 51077, 64792
    db 'redpo tsljctcvgp', 0E4h, 'a', 'u', 0
    dw 17741, 18822, 19058, 46112, 61390, 42E6h, 12877
    db 0D4h, 04Ah, 0B6h, 029h, 03Ah, 0C5h, 0FEh, 04Eh, 0EAh, 0FFh, 0E7h, 05Ah, 055h, 08Bh, 044h, 02Bh, 012h, 0BFh, 06Ah, 0F1h, 0CCh, 0DFh, 09Dh, 0B9h, 030h, 037h, 0F3h, 0ECh, 099h, 02Eh, 05Eh, 0FDh, 0E5h, 06Dh, 0C4h, 0BFh, 01Eh, 0A6h, 0BDh, 0E0h, 026h, 0D0h, 09Ah, 014h, 012h, 056h, 039h, 013h, 0D0h, 013h, 098h, 058h, 0BDh, 039h, 08Ah, 01Dh, 037h, 088h, 030h, 05Dh, 00Fh, 0BAh, 08Ah, 0F4h, 07Ah, 086h, 015h, 042h, 09Bh, 01Eh, 0ABh, 03Fh, 0FEh, 08Ah, 089h, 0F7h, 0FDh, 0BAh, 0E6h, 042h, 0E0h, 0FAh, 0F0h, 06Dh, 062h, 077h, 0B0h, 0ABh, 022h, 089h, 0FAh, 095h, 073h, 070h, 0F6h, 05Bh, 0B2h, 0EBh, 042h, 04Ch, 035h, 0B3h, 0BDh, 0D1h, 030h, 0B7h, 022h, 064h, 095h, 0F3h, 07Bh, 077h, 04Dh, 052h, 069h, 0C7h, 033h, 07Eh, 0CFh, 0EDh, 0E6h, 0EAh, 000h, 0C4h, 0A6h, 091h, 007h, 06Bh, 0E7h, 0F3h, 016h, 0E7h, 0AFh, 06Bh, 08Dh, 0B6h, 0AAh, 049h, 054h, 085h, 029h, 0E9h, 075h, 0C5h, 0CCh, 06Dh, 032h, 0C1h, 032h, 0E1h, 071h, 0E9h, 01Bh, 0A8h, 0D0h, 024h, 0FDh, 055h, 04Bh, 0F3h, 057h, 080h, 05Ch, 00Dh, 048h, 017h, 01Bh, 083h, 09Dh, 01Ah, 031h, 0E0h, 0F6h, 0A0h, 0FAh, 08Ch, 009h, 0B9h, 082h, 0FEh, 028h, 081h, 0CCh, 0B5h, 059h, 040h, 00Ch, 058h, 071h, 0DAh, 0FDh, 065h, 003h
    times 213 db 0
    db 0B3h, 038h, 053h, 0B7h, 025h, 0C0h, 0BEh, 028h, 06Ch, 0E6h, 042h, 08Ah, 0F7h, 06Dh, 08Dh, 062h, 054h, 0B8h, 079h, 081h, 088h, 077h, 0F2h, 035h, 083h, 0B1h, 07Ch, 024h, 01Dh, 08Ch, 0EAh, 057h, 01Ah, 0A5h, 0B3h, 0E4h, 0ADh, 007h, 0C9h, 07Dh, 081h, 0D9h, 097h, 039h, 0F6h, 06Dh, 09Ch, 0B9h, 031h, 0D0h, 0D3h, 0C4h, 04Bh, 048h, 02Bh, 030h, 05Bh, 000h, 0C6h, 071h, 0C4h, 082h, 08Fh, 026h, 0C9h, 0E7h, 080h, 0FDh, 0D4h, 0F6h, 0A8h, 016h, 0D5h, 044h
    times 180 db 0
    dw 20974, 6803, 45242, 15167, 56526, 53699, 60571, 21824, 7377, 53371, 42E6h, 20443, 284, 49358, 32452, 33723, 12982, 56976, 49929, 26722, 44039, 19057, 13736, 46899, 8681, 47775, 41586, 4818, 27717, 1282, 57192, 50868, 14874, 61475, 48041, 28404, 625, 320
    db 'knusc ntr', 0E6h, 'a', 'kddisvnvfm', 0
    db 040h, 054h, 0B9h, 07Fh, 0B9h, 013h, 0FEh, 01Ah, 062h, 072h, 08Ch, 013h, 0BDh, 068h, 0C0h, 0BEh, 0E0h, 0E9h, 0E6h, 0C3h, 092h, 0ECh, 0B8h, 08Ch, 046h, 040h, 0CBh, 0D8h, 078h, 017h, 00Bh, 012h, 0DCh, 005h, 074h, 072h, 0FCh, 073h, 071h, 0C7h, 094h, 0E6h, 061h, 067h, 08Eh, 04Bh, 067h, 022h, 02Ah, 058h, 064h, 013h, 05Fh, 07Fh, 080h, 0C8h, 0D0h, 087h, 0CFh, 024h, 030h, 022h, 030h, 016h, 0FCh, 016h, 0A9h, 0E4h, 0C3h, 0A1h, 02Ah, 0BFh, 093h, 085h, 0BEh, 0BAh, 029h, 09Dh, 045h, 0B3h, 079h, 0A9h, 0F1h, 0D4h, 0EBh, 082h, 024h, 0A8h, 03Fh, 0D2h, 089h
    times 165 db 0
    db 0F8h, 077h, 051h, 0A8h, 05Bh, 0E5h, 0EFh, 046h, 08Bh, 08Eh, 04Fh, 08Eh, 056h, 08Bh, 0C0h, 0E0h, 0AFh, 020h, 037h, 09Eh, 04Dh, 032h, 071h, 024h, 0E3h, 00Bh, 0FBh, 0CDh, 0C3h, 013h, 0D2h, 0A6h, 083h, 050h, 093h, 02Fh, 0C6h, 0B1h, 066h, 075h, 074h, 0E6h, 042h, 078h, 07Ch, 0E7h, 052h, 037h, 035h, 04Bh, 08Ah, 0B8h, 014h, 04Dh, 077h, 063h, 067h, 09Bh, 09Ah, 036h, 075h, 0CEh, 088h, 0F0h, 0BAh, 04Eh, 007h, 035h, 07Ch, 07Dh, 079h, 017h, 0C7h, 09Dh, 038h, 0D5h, 02Eh, 081h, 089h, 0A7h, 0F2h, 0BBh, 0FFh, 0F5h, 01Ah, 099h, 01Ah, 02Eh, 0BEh, 02Dh, 039h, 056h
    db 1, 7, 16, 22, 28, 35, 44, 51, 57, 63, 70, 78, 84, 92, 99, 107, 113, 121, 127, 135, 142, 148, 155, 161, 169, 176, 184, 190, 197, 205, 210, 217, 225, 232, 240, 247, 254, 4, 12, 17, 26, 33, 38, 46, 54, 60, 66, 74, 81, 89, 94, 103, 110, 116, 124, 129, 137, 144, 150, 157, 166, 172, 178, 186, 192, 200, 207, 215, 221, 228, 235, 241, 248, 1, 7, 13, 22, 29, 35, 43, 48, 55, 63, 70, 76, 84, 90, 99, 104, 111, 120, 127, 134, 139, 146, 155, 160, 169, 175, 182, 189, 195, 203, 209, 216, 224, 231, 239, 246, 253, 4, 10, 17, 24, 30, 37, 46, 53, 58, 65, 74, 80, 86, 94, 101, 108, 115, 123, 128, 137, 142, 151, 158, 164, 171, 179, 186, 191, 198, 206, 212, 219, 227, 233, 241, 249, 255, 7, 12, 21, 26, 35, 40, 49, 55, 62, 70, 76, 83, 90, 97, 104, 112, 117, 126, 132, 138, 145, 153, 160, 166, 175, 182, 189, 194, 201, 210, 215, 222, 229, 236, 243, 250, 1, 10, 16, 22, 31, 36, 44, 51, 57, 64, 71, 79, 87, 94, 101, 107, 115, 121, 128, 136, 142, 149, 157, 162, 170, 176, 184, 192, 199, 205, 212, 219, 227, 233, 239, 246, 254, 4, 11, 19, 27, 32, 41, 48, 54, 60
    db 09Ah, 06Bh, 071h, 04Ah, 010h, 030h, 05Eh, 0AEh, 0BAh, 042h, 04Ah, 0A7h, 0A7h, 077h, 09Ch, 0E4h, 061h, 034h, 0BEh, 06Ch, 00Dh, 040h, 003h, 042h, 045h, 03Dh, 050h, 028h, 0A6h, 095h, 043h, 0F0h, 0D0h, 075h, 0EDh, 044h, 029h, 014h, 0E5h, 054h, 0A0h, 0E0h, 0A2h, 081h, 025h, 05Fh, 0D3h, 020h, 059h, 0BAh, 0F4h, 0C7h, 01Eh, 0B0h, 0DAh, 078h, 0FEh, 0E7h, 07Ah, 06Dh, 0FAh, 0D1h, 0C6h, 0A3h, 0F1h, 0F7h, 0A4h, 06Bh, 028h, 075h, 01Dh, 0A7h
    db 0C6h, 017h, 084h, 039h, 070h, 061h, 046h, 01Ch, 0C6h, 01Ch, 05Bh, 0D6h, 0D5h, 0EDh, 0D5h, 00Ch, 071h, 0EFh, 0AEh, 002h, 087h, 01Ah, 0DDh, 0F9h, 09Fh, 007h, 05Dh, 0BDh, 067h, 07Ch, 041h, 03Fh, 0B6h, 0CCh, 0DAh, 0FDh, 0A4h, 0E0h, 0DAh, 055h, 054h, 0C3h, 060h, 019h, 0DBh, 0F9h, 079h, 0B3h, 008h, 055h, 0B3h, 054h, 092h, 0E8h, 08Dh, 06Eh, 048h, 070h, 009h, 06Bh, 0E2h, 089h, 0E9h, 02Bh, 052h, 0A4h, 000h, 0ABh, 0BEh, 00Fh, 0AAh, 0ADh, 084h, 075h, 0C9h, 08Ah, 055h, 080h, 0B9h, 084h, 0EEh, 0E6h, 0F0h, 084h, 022h, 05Eh, 0AAh, 047h, 0ECh, 061h, 0CCh, 0F1h, 053h, 0C6h, 045h, 08Fh, 0DBh, 0ABh, 04Ch, 059h, 081h, 013h, 02Dh, 08Ah, 0EEh, 04Eh, 00Fh, 05Bh, 0D6h, 014h, 018h, 0EDh, 03Bh, 01Fh, 030h, 074h, 079h, 091h, 0E8h, 019h, 0A7h, 005h, 0DEh, 0CFh, 061h, 0DFh, 0EBh, 065h, 0F3h, 009h, 0B5h, 05Ch, 07Eh, 0A3h, 0B6h, 037h, 01Ch, 07Dh, 0FAh, 0E4h, 061h, 061h, 099h, 041h, 006h, 0F5h, 038h, 0E0h, 0BDh, 02Ah
    db 2, 7, 16, 21, 29, 37, 44, 49, 58, 63, 70, 78, 84, 92, 99, 105, 113, 120, 127, 133, 140, 148, 156, 161, 169, 177, 183, 189, 196, 203, 210, 218, 225, 233, 240, 246, 252, 4, 10, 19, 25, 33, 40, 47, 52, 60, 68, 74, 81, 87, 95, 102, 110, 117, 124, 130, 137, 145, 150, 158, 165, 173, 180, 185, 193, 199, 207, 215, 222, 229, 235, 242, 249, 255, 8, 13, 20, 29, 36, 42, 49, 55, 63, 70, 77, 84, 91, 98, 104, 113, 119, 125, 132, 140, 148, 154, 162, 167, 175, 182, 189, 197, 203, 209
    db 049h, 0F8h, 0A8h, 0CDh, 05Bh, 0BFh, 0DBh, 0C1h, 054h, 0ADh, 03Fh, 0FCh, 0A5h, 096h, 07Fh, 049h, 05Eh, 029h, 0EFh, 055h, 04Dh, 035h, 056h, 019h, 01Eh, 016h, 0B8h, 0F5h, 010h, 0E6h, 042h, 067h, 023h, 01Fh, 0A6h, 0CBh, 0D5h, 0CAh, 0DDh, 01Ch, 06Fh, 0AFh, 023h, 0BDh, 059h, 02Ch, 021h, 067h, 0B6h, 0D8h, 06Ch, 048h, 0EFh, 05Fh, 031h, 0CAh, 0C2h, 0CEh, 0CCh, 064h, 0F7h, 0A3h, 0DEh, 098h, 06Ah, 051h, 02Ch, 070h, 06Eh, 0B4h, 0DBh, 09Eh, 0A0h, 083h, 0C1h, 059h, 037h, 077h, 086h, 079h, 0A9h, 02Ah, 0DBh, 0CEh, 031h, 0CDh, 007h, 05Ah, 036h, 0B2h, 0B1h, 0B4h, 00Fh, 0C3h, 0DAh, 05Dh, 07Fh, 0A2h, 077h, 08Bh, 07Ah, 027h, 09Ch, 07Fh, 099h, 0C3h, 075h, 03Dh, 069h, 0A9h, 034h, 0BFh, 0C4h, 0BDh, 094h, 083h, 06Ah, 098h, 001h, 05Dh, 0D3h, 043h, 09Dh, 0E2h, 01Eh, 063h, 01Eh, 058h, 0C1h, 071h
    dw 49184, 32693, 19846, 11060, 29202, 59585, 31219, 29135, 19185, 42186, 35561, 6307, 49496, 60872, 40189, 42127, 27766, 61247, 42E6h, 59730, 48499, 13437, 56129, 48826, 3090, 3655
    db 'kdgupdc ncwrfse jwg jcbpfatofpoa', 0E6h, 'a', 'tn', 0
    dw 63997, 56355, 31174, 3613, 55500, 61147, 24151, 31053, 8518, 55790, 18528, 7998, 61E6h, 43939, 63688, 27603, 57325, 769, 34907, 44123, 48010
    db 1, 7, 16, 21, 29, 37, 43, 51, 56, 63, 72, 78, 85, 91, 99, 106, 114, 120, 127, 133, 140, 149, 154, 163, 169, 176, 182, 191, 196, 204, 211, 217, 225, 232, 238, 246, 254, 5, 11, 19, 24, 33, 40, 46, 53, 60, 68, 73, 81, 87, 96, 102, 110, 116, 122, 129, 136, 143, 151, 158, 164, 171, 178, 185, 192, 199, 206, 214, 221, 227, 236, 243, 249, 255, 7, 13, 22, 27, 35, 41, 50, 55, 64, 69, 78, 84, 90, 99, 106, 112, 118, 126, 132, 141, 147, 153, 162, 168, 176, 183, 188, 196, 203, 209, 216, 224, 230, 238, 244, 252, 3, 11, 16, 23, 32, 38, 44, 51, 59, 66, 72, 81, 87, 94, 101, 109, 115, 122, 128, 135, 143, 149, 157, 165, 171, 179, 186, 193, 200, 206, 212, 219, 228, 233, 240, 249, 255, 7, 14, 21, 28, 35, 42, 47, 54, 63, 69, 77, 84, 90, 96, 105, 111, 117, 125, 131, 138, 147, 154, 161, 167, 174, 182, 188, 195, 201, 209, 217, 223, 230, 238, 244, 250, 2, 10, 15, 24, 30, 38, 45, 52, 58, 65, 72, 80, 87, 93, 99, 108, 114, 120, 127, 136, 143, 150, 157, 162, 170, 177
    times 77 db 0
    dw 38049, 65474, 8089, 49009, 7806, 31599, 25008, 58323, 4668, 9711, 49042, 16352, 33193, 61E6h, 63737, 60330, 10962, 33345, 54235, 6807, 18592, 8654, 24269
    dw 51086, 62486, 57068, 47357, 39506, 5968, 10466, 7338, 23429, 19345, 37194, 16269, 7760, 61E6h, 11015, 6221, 14268, 6412, 61662, 64106, 40812, 58717, 59389
    db 0DBh, 0C2h, 0D1h, 0CCh, 0D4h, 0BDh, 067h, 06Bh, 09Bh, 015h, 093h, 0E0h, 03Fh, 0E8h, 02Bh, 00Ah, 024h, 0A0h, 072h, 0F3h, 0E4h, 061h, 0D6h, 035h, 088h, 0E2h, 097h, 0A1h, 0E0h, 0F9h, 045h, 0EFh, 08Ch, 0D3h, 02Eh, 001h
    dw 52953, 61E6h, 22261, 44891, 36705, 54588, 34220
    db 1, 7, 16, 21, 28, 37, 44, 50, 58, 63, 71, 77, 86, 93, 100, 106, 112, 119, 128, 134, 140, 147, 155, 162, 170, 175, 182, 191, 197, 203, 210, 219, 225, 233, 239, 245, 254, 4, 12, 19, 26, 31, 38, 47, 52, 60, 66, 73, 80, 87, 95, 102, 109, 116, 123, 130, 138, 143, 150, 159, 165, 172, 179, 187, 194, 200, 206, 213, 220, 228, 234, 242, 250, 1, 8, 15, 20, 28, 35, 41, 48, 57, 63, 71, 78, 85, 92, 98, 106, 111, 119, 127, 134, 141, 146, 154, 162, 167, 174, 182, 189, 196, 202, 209, 216, 224, 232, 237, 245, 252, 3, 10, 16, 24, 30, 38, 46, 52, 60, 67, 72, 81, 86, 95, 101, 108, 114, 121, 129, 135, 143, 150, 156, 164, 172, 179, 186, 192, 200, 206, 214, 219, 227, 233, 242, 247, 0, 7, 12, 20, 27, 33, 41, 48, 55, 61, 68, 77, 83, 90, 96, 104, 110, 119, 124, 133, 139, 146, 152, 161, 168, 174, 180, 187, 196, 203, 209, 216, 222, 231, 238, 243, 251, 2, 8, 15, 23, 30
    times 271 db 0
    db '', 0E6h, 'B', 'nshhumabrflvgouggsthlitffjdgbfa', 0
    dw 42969, 27344, 19739, 45382, 52137, 45531, 43161, 10219, 45383, 37879, 29554, 52108, 31376, 61E4h, 57382, 34520, 47403, 15610, 35038, 21523, 33369, 26092, 37630, 24298, 51990
    times 189 db 0
    times 226 db 0
    db 'ktcaivfnilokhcvaarfatdo', 0E6h, 'a', 'g tvc  ', 0
    db 'genbdrj cpjwen ebavl', 0E6h, 'a', 'vuhidkiws ', 0
    db 0, 7, 14, 23, 28, 36, 43, 50, 58, 63, 71, 78, 84, 93, 99, 106, 114, 121, 127, 133, 142, 148, 155, 162, 168, 175, 182, 190, 197, 205, 212, 219, 224, 231, 238, 245, 254, 4, 11, 19, 25, 33, 40, 46, 53, 59, 67, 74, 82, 88, 96, 103, 110, 115, 122, 131, 137, 144
    times 171 db 0
    db 'jtojdlhlc', 0E4h, 'a', ' bidckckvahrtgalbhept', 0
    db 07Dh, 014h, 044h, 068h, 04Ch, 04Ch, 02Eh, 02Bh, 071h, 0E6h, 061h, 036h, 04Ah, 074h, 0D4h, 013h, 087h, 01Eh, 0FCh, 003h, 00Fh, 0C6h, 0E1h, 090h, 016h, 0D3h, 089h, 08Ch, 0C0h, 061h, 0DEh, 005h, 0E8h, 073h, 012h, 077h, 0B1h, 098h, 0A8h, 005h, 028h, 0AFh, 02Fh, 0CBh, 08Ah, 0B7h, 062h, 038h, 0F8h, 0E7h, 07Fh, 0EDh, 004h, 03Fh, 026h, 04Ch, 0C4h, 055h, 097h, 0A1h, 031h, 05Bh, 0D4h, 07Ah, 0B5h, 085h, 0DCh, 0B5h, 0ADh, 03Ah, 0DAh, 089h, 057h, 0D2h, 08Ah, 0AEh, 0AEh, 059h, 030h, 01Ch, 09Bh, 037h, 044h, 0E3h, 077h, 08Bh, 031h, 0A0h, 025h, 061h, 054h, 097h, 0A7h, 0B8h, 017h, 047h, 074h, 0DFh, 0F3h, 0ECh, 0BCh, 060h, 03Ch, 05Fh
    times 27 db 0
    db 2, 7, 16, 22, 30, 36, 44, 50, 58, 63, 72, 79, 85, 92, 99, 105, 112, 121, 127, 135, 141, 148, 154, 162, 168, 177, 182, 191, 197, 205, 212, 217, 226, 233, 238, 245, 252, 5, 10, 18, 24, 33, 38, 46, 54, 59, 66, 75, 80, 87, 96, 102, 109, 117, 124, 129, 136, 145, 150, 157, 166, 172, 178, 185, 193, 200, 206, 214, 221, 228, 235, 242, 248, 1, 7, 13, 20, 27, 36, 43, 50, 57, 64, 69, 78, 84, 92, 98, 104, 112, 118, 125, 134, 139, 148, 155, 161, 167, 174, 181, 189, 196, 202, 210, 217, 225, 230, 237, 244, 253, 4, 11, 16, 24, 30, 39, 45, 51, 58, 65, 73, 80, 86, 94, 102, 109, 116, 123, 129, 136, 143, 151, 156, 163, 171, 179, 186, 191, 199, 207, 214, 221, 228, 233, 242, 248, 255, 7, 13, 21, 27, 33, 40, 49, 56, 63, 70, 76, 83, 89, 97, 105, 110, 117, 125, 132, 140, 145, 153, 159, 168, 173, 181, 189, 194, 202, 209, 216, 223, 231, 237, 244, 250, 1, 9, 16, 24, 30, 37, 43, 51, 57, 65, 73, 78, 87, 93, 99, 107, 113, 121, 127, 134, 142, 150, 156, 164, 171, 176, 183, 192, 199, 205, 211, 218, 225, 233, 241, 246, 253, 6, 11, 18, 26, 32, 40, 48, 54, 60, 67, 74, 82, 90, 96, 104
    db 'otkut', 0E6h, 'B', 'jbifh', 0
    db 2, 8, 16, 23, 28, 35, 44, 51, 57, 64, 71, 77, 86, 93, 100, 105, 113, 120, 128, 133, 140, 149, 154, 161, 170, 176, 184, 191, 197, 203, 211, 218, 224, 232, 239, 247, 252, 4, 10, 19, 25, 31, 38, 46, 54, 61, 66, 73, 82, 89, 96, 103, 108, 116, 124, 131, 136, 145, 150, 157, 166, 172, 180, 186, 192, 200, 208, 214, 222, 227, 235, 242, 249, 0, 6, 14, 22, 27, 34, 41, 48, 56, 62, 69
    times 258 db 0
    db 2, 8, 15, 21, 30, 36, 42, 50, 56, 64, 72, 79, 84, 91, 99, 105, 113, 119, 126, 135, 140, 149, 154, 163, 168, 176, 182, 189, 197, 203, 210, 218, 225, 233, 239, 245, 254, 3, 11, 19, 26, 33, 38, 47, 54, 60, 66, 73, 82, 88, 94, 102, 109, 117, 122, 130, 137, 145, 151, 159, 164, 171, 180, 185, 193, 199, 206, 213, 220, 228, 235, 241, 249, 1, 7, 14, 20, 28, 35, 43, 48, 55, 63, 70, 76, 84, 91, 99, 105, 111, 118, 126, 134, 141, 148, 154, 160, 167, 175, 182, 188, 196, 203, 211, 217, 225, 230, 238, 244, 251, 4, 10, 18, 23, 31, 37, 46, 51, 59, 65, 74, 79, 88, 94, 102, 108, 116, 122, 128, 136, 144, 149, 158, 165, 171, 177, 186, 192, 198, 205, 212, 220, 228, 234, 240, 248, 254, 7, 12, 19, 28, 34, 42, 48, 56, 63, 70, 75, 84, 91, 97, 104, 112, 118, 126, 133, 138, 146, 152, 161, 168, 173, 180, 187, 196, 201, 208, 217, 222, 230, 237, 244, 251, 2, 10
    db 0A5h, 01Fh, 0DAh, 053h, 04Bh, 0C4h, 0F7h, 0EAh, 096h, 045h, 06Ah, 079h, 03Ah, 02Eh, 0C7h, 0EDh, 070h, 07Dh, 0CEh, 0D6h, 0C6h, 0D7h, 008h, 08Ch, 0EEh, 093h, 03Eh, 0C7h, 0ACh, 09Ah, 00Bh, 041h, 082h, 046h, 033h, 033h, 0E6h, 042h, 02Eh, 0DAh, 02Ah, 082h, 0E7h, 0D4h, 017h, 0AAh, 003h, 033h, 05Ah, 000h, 023h, 0F0h, 09Ch, 0EAh, 054h, 0AFh, 0EAh, 095h, 0D7h, 016h, 0A3h, 0E6h, 029h, 071h, 05Eh, 029h, 07Dh, 00Fh, 058h, 0CCh, 0C1h, 0FFh, 022h, 0B7h, 0C7h, 045h, 033h, 0D3h, 05Ch, 0C1h, 0E0h, 0BDh, 071h, 0C5h, 0A8h, 0F3h, 037h, 038h, 09Ah, 032h, 0DEh, 0FFh, 0FBh, 0F7h, 087h, 0E6h, 0B8h, 079h, 0EEh, 0F6h, 092h, 03Ch, 060h
    dw 42860, 24244, 43339, 24726, 62269, 14320, 35719, 38159, 18828, 20863, 64135, 63229, 16914, 6214, 53629, 50739, 39715, 10619, 37062, 14702, 2838, 21316, 58197, 59021, 12160, 33213, 58750, 33152, 9755, 44888, 49847, 42E6h, 50183, 60632, 61228
    db 08Eh, 038h, 00Dh, 0C3h, 000h, 021h, 0B6h, 04Bh, 006h, 016h, 0B7h, 052h, 05Bh, 09Ch, 0A0h, 040h, 0D9h, 01Fh, 0B2h, 035h, 0B7h, 02Bh, 0DEh, 030h, 058h, 0BFh, 030h, 01Ah, 061h, 091h, 019h, 0E4h, 061h
    db 012h, 0E8h, 0ABh, 002h, 027h, 0BCh, 04Dh, 061h, 0B5h, 09Bh, 001h, 095h, 09Ch, 01Ch, 0C2h, 0FCh, 008h, 05Ch, 083h, 069h, 0B4h, 060h, 038h, 0E6h, 043h, 03Eh, 0E2h, 007h, 047h, 02Dh, 0C8h, 08Eh, 075h, 062h, 060h, 07Fh, 062h, 03Fh, 011h, 0DBh, 009h, 0A3h, 0A5h, 038h, 0CCh, 060h, 098h, 03Fh, 075h, 0EAh, 0F7h, 0D0h, 099h, 06Dh, 048h, 044h, 0DBh, 077h, 0EAh, 010h, 022h, 072h, 0EBh, 039h, 05Bh, 046h, 0E9h, 0A5h, 00Ah, 046h, 0EFh, 048h, 0C1h, 03Bh, 07Ah, 066h, 002h, 07Ah, 0FCh, 029h, 0CFh, 071h, 0A1h, 0DAh, 044h, 09Ah, 018h, 056h, 0D6h, 0A7h, 0D2h, 025h, 0FBh, 0E4h, 060h, 040h, 051h, 06Ch, 009h, 0F9h, 0A5h, 008h, 014h, 0DDh, 070h, 06Fh, 0DCh, 0E6h, 061h, 0CFh, 09Fh, 036h, 00Ch, 08Fh, 05Bh, 07Ah, 08Fh, 0D4h, 076h, 034h, 071h, 022h, 0F4h, 014h, 014h, 0A0h, 018h, 0F7h, 026h, 078h, 083h, 033h, 0B8h, 04Ah, 07Ah, 08Dh, 0B0h, 028h, 0AEh, 0F2h, 0B5h, 016h, 0CBh, 039h, 064h, 084h, 0FAh, 041h, 04Dh, 0C7h, 0E8h
    db 2, 8, 16, 23, 30, 36, 43, 50, 58, 64, 72, 77, 84, 91, 100, 106, 113, 119, 127, 135, 141, 149, 154, 161, 169, 177, 184, 190, 198, 205, 210, 219, 224, 231, 239, 245, 253, 3, 12, 19, 25, 31, 38, 47, 52, 60, 68, 74, 80, 89, 96, 103, 109, 115, 123, 130, 137, 145, 150, 158, 165, 172, 180, 187, 193, 201, 206, 214, 222, 227, 235, 242, 248, 0, 7, 14, 20, 28, 35, 43, 49, 55, 64, 69, 78, 85, 92, 97, 104, 112, 120, 127, 133, 139, 148, 153, 160, 169, 176, 181, 189, 197, 203, 210, 218, 225, 232, 238, 245, 253, 2, 10, 17, 23, 30, 37, 44, 53, 58, 66, 72, 81, 87, 93, 101, 108, 114, 122, 128, 135, 142, 149, 156, 164, 170, 177, 185, 193, 200, 205, 214, 219, 227, 234, 240, 248, 254, 5, 14, 21, 28, 35, 40, 49, 54, 63, 69, 75, 83, 89, 98, 105, 111, 117, 125, 131, 139, 145, 154, 161, 168, 175, 182, 188, 195, 201, 209, 217, 222, 229, 236, 244, 250, 2, 8, 15, 23, 31, 36, 43, 51, 59, 64, 72, 78, 85, 93, 100, 107, 114, 120, 128, 136, 142, 149, 155, 164, 170, 178, 184, 192
    times 212 db 0
    times 282 db 0
    dw 57019, 26423, 61E4h, 23752
    db 0, 9, 14, 21, 28, 35, 43, 50, 56, 63, 72, 79, 86, 91, 100, 107, 112, 119, 128, 133, 142, 148, 154, 163, 168, 176, 184, 189, 196, 205, 211, 218, 226, 233, 240, 245, 253, 4, 10, 17, 26, 33, 39, 45, 53, 60, 68, 73, 82, 88, 95, 102, 110, 116, 123, 130, 138, 144, 152, 157, 165, 172, 178, 186, 193, 199, 208, 215, 221, 227, 234, 242, 250, 1, 6, 15, 22, 28, 35, 41, 48, 57, 63, 71, 78, 83, 91, 98, 105, 111, 119, 127, 133, 140, 146, 154, 160, 167, 175, 181, 188, 196, 202, 211, 216, 225, 230, 239, 245, 251, 3, 10, 18, 25, 31, 37, 46, 52, 59, 67, 72, 80, 86, 94, 101, 109, 116, 122, 128, 136, 143, 151, 156, 165, 172, 178, 184, 192, 199, 206, 213, 219, 228, 233, 240, 248, 0, 6, 12, 19, 26, 35, 40, 48, 54, 61, 69, 77, 84, 90, 97, 105, 110, 118, 125, 132, 138, 145, 154, 160, 168, 175, 182, 188, 194, 203, 209, 217, 223, 230, 237, 245, 250, 3, 9, 17, 22, 31, 38, 44, 52, 57, 65, 73, 80, 87
align 16, db 0
stack:
    times 200h db 0
MZ_END
