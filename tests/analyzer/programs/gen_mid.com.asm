; Made by generate.py (seed 2): a game-like program, see generate.py.
%include "speaker.inc"
    org 100h
start:
    call proc0
    call proc1
    call proc2
    call proc3
    mov word [ptr4], proc4
    call [ptr4]
    call proc5
    call proc6
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc7
    call proc8
    call proc9
    mov bx, [index10]
    shl bx, 1
    mov si, [cs:routs10 + bx]
    call si
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc11
    call proc12
    call proc13
    call proc14
    call proc15
    call proc16
    call proc17
    call proc18
    call proc19
    push l21_back
    push proc20
    ret
l21_back:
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
    mov word [ptr32], proc32
    call [ptr32]
    call proc33
    call proc34
    call proc35
    call proc36
    call proc37
    call proc38
    mov bx, [index39]
    shl bx, 1
    mov si, [cs:routs39 + bx]
    call si
    call proc40
    call proc41
    call proc42
    call proc43
    call proc44
    call proc45
    mov word [ptr46], proc46
    call [ptr46]
    call proc47
    call proc48
    call proc49
    mov bx, proc50
    call bx
    call proc51
    call proc52
    call proc53
    call proc54
    mov bx, proc55
    call bx
    call proc56
    call proc57
    call proc58
    call proc59
    call proc60
    call proc61
    call proc62
    call proc63
    call proc64
    call say
    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy
    call proc65
    call proc66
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
    call quit
proc0:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 42E6h         ; decoy
    mov [var0], ax
    mov word [var2], 42E6h  ; decoy
    ret
proc1:
    mov bx, [61E4h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var11], 1
    jz .l1
    dec word [var11]
.l1:
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [42E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc2:
    mov ah, 1
    int 16h
    mov ax, 61E6h         ; decoy
    mov [var7], ax
    xor ax, ax
    mov [var8], ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    ret
proc3:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var4], 1
    jz .l2
    dec word [var4]
.l2:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    mov cx, 2
.l3:
    add word [var5], cx
    loop .l3
    mov si, text0
    lodsb
    xor ah, ah
    mov [var11], ax
    cmp word [var9], 83
    jne .l4
    inc word [var9]
.l4:
    ret
proc4:
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    call proc76
    TONE_OFF
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    cmp word [var0], 46
    jne .l5
    inc word [var0]
.l5:
    ret
proc5:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var1]
    add ax, 118
    mov [var1], ax
    mov cx, 4
.l6:
    add word [var0], cx
    loop .l6
    mov ax, [var5]
    add ax, 262
    mov [var5], ax
    ret
proc6:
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
    mov ax, [var6]
    add ax, 604
    mov [var6], ax
    ret
proc7:
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    mov ax, [var5]
    add ax, 961
    mov [var5], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov word [var7], 42E6h  ; decoy
    ret
proc8:
    mov ah, 1
    int 16h
    cmp word [var4], 96
    jne .l7
    inc word [var4]
.l7:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc9:
    mov word [var1], 42E6h  ; decoy
    mov ah, 1
    int 16h
    ret
proc10:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var2], 61E6h  ; decoy
    cmp word [var4], 61E4h  ; decoy
    sbb ax, ax
    test byte [var10], 1
    jz .l8
    dec word [var10]
.l8:
    mov ax, [var11]
    add ax, 572
    mov [var11], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov bx, 2657
    TONE_ON
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, 7928
    TONE_ON
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    ret
proc11:
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    mov cx, 7
.l9:
    add word [var4], cx
    loop .l9
    mov ax, 61E4h         ; decoy
    mov [var9], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    test byte [var4], 1
    jz .l10
    dec word [var4]
.l10:
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w10: loop .w10
    pop ax
    OUT61
    mov ax, [var2]
    add ax, 37
    mov [var2], ax
    ret
proc12:
    test byte [var2], 1
    jz .l12
    dec word [var2]
.l12:
    call proc75
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    mov ax, [var2]
    add ax, 769
    mov [var2], ax
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    ret
proc13:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc14:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    test byte [var8], 1
    jz .l13
    dec word [var8]
.l13:
    mov ax, [var9]
    add ax, 606
    mov [var9], ax
    cmp word [var6], 67
    jne .l14
    inc word [var6]
.l14:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var5], ax
    ret
proc15:
    call proc77
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc16:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    test byte [var1], 1
    jz .l15
    dec word [var1]
.l15:
    call proc76
    mov ax, [var7]
    add ax, 62
    mov [var7], ax
    ret
proc17:
    xor ax, ax
    mov [var7], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var9], ax
    mov ax, [var4]
    add ax, 25
    mov [var4], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov cx, 33
.l16:
    add word [var3], cx
    loop .l16
    ret
proc18:
    call proc77
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 1
    int 16h
    ret
proc19:
    mov bx, [42E6h]        ; decoy: a displacement
    cmp word [var1], 42E6h  ; decoy
    sbb ax, ax
    mov cx, 23
.l17:
    add word [var9], cx
    loop .l17
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc79
    xor ax, ax
    mov [var0], ax
    xor ax, ax
    mov [var4], ax
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc20:
    mov bx, [61E6h]        ; decoy: a displacement
    xor ax, ax
    mov [var11], ax
    test byte [var7], 1
    jz .l18
    dec word [var7]
.l18:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    mov cx, 38
.l19:
    add word [var9], cx
    loop .l19
    call proc77
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w19: loop .w19
    pop ax
    OUT61
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc21:
    mov cx, 4
.l22:
    add word [var10], cx
    loop .l22
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    mov word [var7], 42E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'x'
    int 21h
    call proc79
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    TONE_OFF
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
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    ret
proc22:
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ax, [var9]
    add ax, 393
    mov [var9], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var7], 35
    jne .l23
    inc word [var7]
.l23:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var11], 1
    jz .l24
    dec word [var11]
.l24:
    xor ax, ax
    mov [var5], ax
    mov word [var11], 61E4h  ; decoy
    ret
proc23:
    mov cx, 16
.l25:
    add word [var11], cx
    loop .l25
    mov si, text3
    lodsb
    xor ah, ah
    mov [var6], ax
    mov ax, [var5]
    add ax, 476
    mov [var5], ax
    mov ah, 1
    int 16h
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var6]
    add ax, 966
    mov [var6], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var11], ax
    ret
proc24:
    call proc79
    mov si, text1
    lodsb
    xor ah, ah
    mov [var4], ax
    xor ax, ax
    mov [var9], ax
    ret
proc25:
    mov ax, [var9]
    add ax, 695
    mov [var9], ax
    test byte [var7], 1
    jz .l26
    dec word [var7]
.l26:
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    ret
proc26:
    mov ah, 1
    int 16h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ax, [var7]
    add ax, 546
    mov [var7], ax
    ret
proc27:
    mov cx, 33
.l27:
    add word [var9], cx
    loop .l27
    mov word [var7], 61E6h  ; decoy
    mov ah, 1
    int 16h
    mov cx, 24
.l28:
    add word [var9], cx
    loop .l28
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var10], 61E4h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    xor ax, ax
    mov [var6], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov bx, 5131
    TONE_ON
    mov ah, 1
    int 16h
    ret
proc28:
    cmp word [var8], 48
    jne .l29
    inc word [var8]
.l29:
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc29:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
    mov word [var10], 61E6h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 15
.l30:
    add word [var8], cx
    loop .l30
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc30:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov cx, 4
.l31:
    add word [var4], cx
    loop .l31
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    cmp word [var1], 14
    jne .l32
    inc word [var1]
.l32:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc31:
    mov word [var5], 42E6h  ; decoy
    mov word [var7], 61E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc32:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'x'
    int 21h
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
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    TONE_OFF
    mov bx, [42E6h]        ; decoy: a displacement
    TONE_OFF
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    ret
proc33:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var4], 61E4h  ; decoy
    mov word [var11], 61E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 21
.l33:
    add word [var5], cx
    loop .l33
    ret
proc34:
    xor ax, ax
    mov [var2], ax
    cmp word [var5], 61E6h  ; decoy
    sbb ax, ax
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
    ret
proc35:
    call proc76
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc36:
    test byte [var0], 1
    jz .l34
    dec word [var0]
.l34:
    mov word [var3], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    ret
proc37:
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var3], ax
    cmp word [var5], 47
    jne .l35
    inc word [var5]
.l35:
    cmp word [var2], 22
    jne .l36
    inc word [var2]
.l36:
    ret
proc38:
    mov cx, 30
.l37:
    add word [var6], cx
    loop .l37
    cmp word [var2], 61E6h  ; decoy
    sbb ax, ax
    call proc79
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var6], 98
    jne .l38
    inc word [var6]
.l38:
    xor ax, ax
    mov [var7], ax
    mov word [var8], 61E4h  ; decoy
    mov cx, 34
.l39:
    add word [var9], cx
    loop .l39
    ret
proc39:
    xor ax, ax
    mov [var6], ax
    mov ah, 1
    int 16h
    test byte [var6], 1
    jz .l40
    dec word [var6]
.l40:
    mov ah, 1
    int 16h
    call proc79
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov bx, 6932
    TONE_ON
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc40:
    call proc77
    mov ax, 42E6h         ; decoy
    mov [var2], ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov cx, 31
.l41:
    add word [var5], cx
    loop .l41
    ret
proc41:
    xor ax, ax
    mov [var3], ax
    mov cx, 10
.l42:
    add word [var7], cx
    loop .l42
    ret
proc42:
    mov ax, [var2]
    add ax, 713
    mov [var2], ax
    cmp word [var0], 25
    jne .l43
    inc word [var0]
.l43:
    mov ax, [var8]
    add ax, 346
    mov [var8], ax
    mov ax, 61E6h         ; decoy
    mov [var2], ax
    xor ax, ax
    mov [var0], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    ret
proc43:
    call proc76
    cmp word [var9], 27
    jne .l44
    inc word [var9]
.l44:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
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
    call proc76
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    test byte [var2], 1
    jz .l45
    dec word [var2]
.l45:
    ret
proc45:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    call proc77
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var4], ax
    ret
proc46:
    test byte [var11], 1
    jz .l46
    dec word [var11]
.l46:
    mov ah, 2
    mov dl, 'y'
    int 21h
    call proc79
    TONE_OFF
    mov si, text0
    lodsb
    xor ah, ah
    mov [var6], ax
    ret
proc47:
    mov ah, 2
    mov dl, 'a'
    int 21h
    cmp word [var11], 61E4h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var8], ax
    cmp word [var11], 98
    jne .l47
    inc word [var11]
.l47:
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    mov word [var0], 61E4h  ; decoy
    mov si, text1
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc48:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 1
    int 16h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var8], 61E4h  ; decoy
    sbb ax, ax
    mov cx, 28
.l48:
    add word [var6], cx
    loop .l48
    cmp word [var7], 38
    jne .l49
    inc word [var7]
.l49:
    ret
proc49:
    call proc77
    mov ax, [var3]
    add ax, 429
    mov [var3], ax
    mov word [var4], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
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
    mov ah, 1
    int 16h
    ret
proc50:
    xor ax, ax
    mov [var9], ax
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var7], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var7], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    xor ax, ax
    mov [var3], ax
    ret
proc51:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov si, text2
    lodsb
    xor ah, ah
    mov [var8], ax
    call proc75
    mov si, text0
    lodsb
    xor ah, ah
    mov [var5], ax
    mov word [var8], 61E6h  ; decoy
    mov word [var7], 42E6h  ; decoy
    test byte [var7], 1
    jz .l50
    dec word [var7]
.l50:
    ret
proc52:
    mov ax, [var4]
    add ax, 594
    mov [var4], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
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
    mov cx, 39
.l51:
    add word [var10], cx
    loop .l51
    mov ah, 1
    int 16h
    mov cx, 32
.l52:
    add word [var7], cx
    loop .l52
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    ret
proc53:
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    mov word [var9], 61E4h  ; decoy
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var3], 1
    jz .l53
    dec word [var3]
.l53:
    ret
proc54:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var8], ax
    cmp word [var10], 42E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'z'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc78
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc55:
    mov ax, 42E6h         ; decoy
    mov [var3], ax
    mov cx, 36
.l54:
    add word [var9], cx
    loop .l54
    mov ax, [var0]
    add ax, 397
    mov [var0], ax
    IN61
    xor al, 2
    OUT61
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    mov bx, 6471
    TONE_ON
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc56:
    mov ah, 1
    int 16h
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    ret
proc57:
    xor ax, ax
    mov [var0], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    ret
proc58:
    mov word [var3], 61E4h  ; decoy
    cmp word [var9], 18
    jne .l55
    inc word [var9]
.l55:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc59:
    mov cx, 10
.l56:
    add word [var10], cx
    loop .l56
    test byte [var11], 1
    jz .l57
    dec word [var11]
.l57:
    mov ah, 2
    mov dl, 'c'
    int 21h
    cmp word [var7], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    call proc77
    call proc77
    ret
proc60:
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var6], 61E4h  ; decoy
    mov ax, [var5]
    add ax, 689
    mov [var5], ax
    ret
proc61:
    cmp word [var10], 9
    jne .l58
    inc word [var10]
.l58:
    test byte [var6], 1
    jz .l59
    dec word [var6]
.l59:
    test byte [var3], 1
    jz .l60
    dec word [var3]
.l60:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var0], 75
    jne .l61
    inc word [var0]
.l61:
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc62:
    mov ax, [var0]
    add ax, 992
    mov [var0], ax
    mov ax, 42E6h         ; decoy
    mov [var9], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc63:
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var1], ax
    ret
proc64:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var9], 61E4h  ; decoy
    sbb ax, ax
    mov ax, 61E4h         ; decoy
    mov [var0], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc65:
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    xor ax, ax
    mov [var9], ax
    IN61
    and al, 0FCh
    OUT61
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc66:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var9], 1
    jz .l62
    dec word [var9]
.l62:
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov ah, 1
    int 16h
    ret
proc67:
    test byte [var4], 1
    jz .l63
    dec word [var4]
.l63:
    mov ax, 61E4h         ; decoy
    mov [var5], ax
    cmp word [var6], 79
    jne .l64
    inc word [var6]
.l64:
    mov ax, [var6]
    add ax, 310
    mov [var6], ax
    mov ax, [var8]
    add ax, 489
    mov [var8], ax
    ret
proc68:
    cmp word [var10], 61E6h  ; decoy
    sbb ax, ax
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    mov ah, 1
    int 16h
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc69:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var9], 1
    jz .l65
    dec word [var9]
.l65:
    ret
proc70:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov bx, [61E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E4h         ; decoy
    mov [var10], ax
    ret
proc71:
    test byte [var7], 1
    jz .l66
    dec word [var7]
.l66:
    xor ax, ax
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc72:
    mov word [var9], 61E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    cmp word [var10], 61E6h  ; decoy
    sbb ax, ax
    mov ax, [var6]
    add ax, 607
    mov [var6], ax
    ret
proc73:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    call proc77
    ret
proc74:
    mov word [var11], 61E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov word [var1], 61E4h  ; decoy
    xor ax, ax
    mov [var6], ax
    ret
proc75:
    mov ax, 42E6h         ; decoy
    mov [var7], ax
    mov ax, [var5]
    add ax, 32
    mov [var5], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ah, 2
    mov dl, 'z'
    int 21h
    cmp word [var0], 42
    jne .l67
    inc word [var0]
.l67:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc76:
    mov ax, [var7]
    add ax, 655
    mov [var7], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var3], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var7], ax
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var9], ax
    ret
proc77:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, 61E4h         ; decoy
    mov [var8], ax
    mov ax, 61E4h         ; decoy
    mov [var3], ax
    ret
proc78:
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var8], ax
    mov ax, [var6]
    add ax, 786
    mov [var6], ax
    xor ax, ax
    mov [var11], ax
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc79:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    xor ax, ax
    mov [var9], ax
    mov ax, [var11]
    add ax, 137
    mov [var11], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
    mov ax, [var9]
    add ax, 86
    mov [var9], ax
    mov ah, 1
    int 16h
    mov si, text1
    lodsb
    xor ah, ah
    mov [var11], ax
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
ptr4 dw 0
index10 dw 1
routs10 dw proc4, proc10
ptr32 dw 0
index39 dw 1
routs39 dw proc1, proc39
ptr46 dw 0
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
    dw 2851, 1363, 47131, 15182, 39957, 4675, 61E6h, 61944, 49865, 15951, 9978, 60655, 23048, 18729, 59496, 8241, 34986, 19370, 63406, 9792, 38319, 37549, 3567, 27315, 10196, 54656, 16470, 24423, 40391
    db 'obehtlujwudgehakd', 0E6h, 'a', 'idlc wteleng', 0
    db 'kuecr', 0E4h, 'a', 'bepn', 0
    times 167 db 0
    dw 19727, 15056, 61E4h, 11795, 18707, 46170, 20416, 39407
    db 'shkc', 0E6h, 'B', 'fvngnuvbknpurlf dv', 0
    times 90 db 0
    times 130 db 0
    dw 16241, 11286, 23239, 26050, 9478, 41114, 16949, 42E6h, 31163, 59680, 53226, 59761, 13983, 41108, 30417, 6258, 45138, 14020, 51598, 2391, 15344, 33957, 46294, 31534, 44276, 55454, 29709, 5697, 18326, 21935, 17140, 22484, 51362, 19792, 13675, 39382, 55868, 60755
    times 16 db 0
    db 'gnagmkefi', 0E6h, 'a', 'i', 0
    db 09Eh, 09Eh, 0D5h, 0FFh, 0F7h, 0C5h, 096h, 0C9h, 058h, 0D7h, 096h, 0EBh, 0D9h, 0A4h, 024h, 004h, 082h, 0D3h, 0EBh, 02Dh, 0F0h, 08Eh, 050h, 06Fh, 0BDh, 036h, 071h, 06Ch, 0DDh, 040h, 061h, 0C7h, 053h, 024h, 09Dh, 0E9h, 048h, 02Fh, 0BFh, 05Fh, 070h, 015h, 0DFh, 010h, 0C8h, 09Ah, 077h, 052h, 0CCh, 071h, 066h, 075h, 082h, 08Eh, 0E6h, 042h, 00Dh, 0CCh, 01Ah, 01Ch, 0FBh, 063h, 0A5h, 095h, 017h, 0EFh, 0ABh, 05Eh, 0E4h, 018h, 06Ah, 0BCh, 083h, 0E3h, 087h, 080h, 018h, 0A4h, 005h, 0D5h, 073h, 05Dh, 0C4h, 0F6h, 044h, 0D8h, 097h, 025h, 058h, 01Bh, 0D6h, 021h, 04Eh, 00Ah, 00Fh, 0BBh, 06Dh, 0F3h, 0DCh, 0A8h, 034h, 003h, 027h, 069h, 00Bh, 00Fh, 04Fh, 00Eh, 097h, 082h, 03Dh, 009h, 00Ah, 0B3h, 08Ch, 036h, 0C6h, 05Fh, 0D2h, 004h, 079h, 06Fh, 053h, 0DFh, 010h, 08Dh, 034h, 07Ah, 07Ch, 018h, 06Eh, 079h, 05Ah, 000h, 057h, 03Fh, 066h, 07Bh, 090h, 0A9h, 02Ah, 069h, 043h, 07Fh, 036h, 0B8h, 0FBh, 05Fh
    times 161 db 0
    db 'hsjuljrjvb', 0E4h, 'a', 'jcp', 0
    db 0B5h, 092h, 0D8h, 0D9h, 032h, 05Fh, 077h, 043h, 021h, 0ECh, 029h, 049h, 0F5h, 00Fh, 04Dh, 0C0h, 061h, 0F5h, 0BFh, 045h, 0DDh, 066h, 035h, 0ADh, 0AEh, 09Dh, 0DFh, 046h, 07Eh, 084h, 0F1h, 0A6h, 000h, 017h, 003h, 03Ah, 06Ah, 096h, 01Ch, 0E2h, 072h, 069h, 07Ch, 027h, 010h, 00Dh, 039h, 0C6h, 039h, 0D4h, 0D9h, 00Ch, 00Dh, 058h, 03Fh, 066h, 073h, 029h, 08Eh, 089h, 03Ah, 05Dh, 09Ah, 064h, 02Ch, 05Ah, 00Fh, 003h, 035h, 0EBh, 0EFh, 009h, 001h, 074h, 0A9h, 024h, 07Bh, 08Eh, 03Bh, 056h, 063h, 02Bh, 0D8h, 08Dh, 0FDh, 03Bh, 08Bh, 04Ah, 0A5h, 0C0h, 070h, 072h, 065h, 0FBh, 0E2h, 039h, 0F8h, 0C9h, 0A3h, 01Eh, 0EBh, 015h, 0DBh, 0EBh, 07Ah, 0D0h, 01Ch, 0CEh, 089h, 03Ch, 0E6h, 093h, 09Bh, 0D7h, 07Ah, 054h, 07Ch, 03Ch, 00Eh, 08Dh, 041h, 0C7h, 0DDh, 010h, 045h, 016h, 01Eh, 069h, 013h, 082h, 05Dh, 050h, 0FEh, 0B2h, 02Bh, 0DDh, 053h, 034h, 0D5h, 093h, 07Dh, 002h, 06Ah, 088h, 01Dh, 073h, 06Eh, 0F6h, 0FBh, 0E7h, 008h, 013h, 0E4h, 061h, 06Eh, 0D9h, 032h, 0E8h, 0ECh, 057h, 058h, 099h, 04Ah, 03Fh, 05Fh, 00Eh, 0ABh, 01Bh, 08Bh, 0CBh, 0A5h
    db 0, 7, 16, 21, 28, 37, 43, 51, 57, 63, 70, 79, 84, 91, 99, 105, 112, 121, 127, 134, 142, 147, 156, 161, 170, 177, 183, 189, 197, 203, 212, 219, 224, 231, 239, 246, 253, 4, 12, 19, 25, 32, 40, 45, 53, 61, 66, 75, 80, 89, 96, 103, 110, 115, 123, 130, 137, 145, 151, 159, 165, 172, 178, 186, 192, 199, 206, 215, 222, 228, 234, 241, 248, 1, 7, 14, 21, 27, 34, 42, 50, 57, 63, 69, 78, 83, 91, 98, 105, 113, 120, 127, 133, 140, 148, 154, 162, 169, 176, 182, 189, 196, 202, 210, 216, 225, 230, 237, 245, 252, 3, 11, 18, 23, 32, 38, 45, 52, 60, 66, 73, 79, 88, 94, 102, 108, 116, 122, 130, 135, 144, 149, 156, 163, 172, 178, 186, 191, 199, 205, 214, 220, 227, 234, 242, 247, 0, 6, 14, 20, 28, 34, 41, 48, 54, 62, 68, 76, 82, 89, 96, 103, 110, 118, 125, 133, 138, 147, 154, 160, 167, 175, 180, 187, 194, 201, 208, 216, 224, 229, 237, 244, 250, 2, 8, 16, 22, 31, 37, 44, 51, 57
    db 049h, 0ECh, 0CDh, 0F5h, 08Ah, 073h, 0DAh, 0EBh, 079h, 0FFh, 08Bh, 06Ah, 0F2h, 0C0h, 00Eh, 087h, 080h, 098h, 0A1h, 06Fh, 0D5h, 019h, 02Ah, 030h, 05Eh, 057h, 0AFh, 092h, 073h, 064h, 026h, 034h, 082h, 0E7h, 0ACh, 04Ah, 060h, 075h, 03Ch, 09Ah, 0F8h, 0F5h, 0E8h, 0ADh, 090h, 04Ch, 0E9h, 0E3h, 00Eh, 0D8h, 0CCh, 05Dh, 076h, 0A4h, 0D4h, 091h, 0E3h, 044h, 08Dh, 0BBh, 0D6h, 010h, 0E4h, 061h, 06Fh, 0DDh, 0ADh, 06Fh, 08Ah, 047h, 09Eh, 078h, 026h, 007h, 0F8h, 003h, 066h, 005h, 022h, 0AFh, 056h, 0CAh, 05Ch, 099h, 0D4h, 0A5h, 04Fh, 004h, 0EEh, 00Ah, 0C2h, 055h, 05Dh, 07Eh, 03Ch, 0E8h, 06Ch, 0AFh, 072h, 028h, 09Ch, 01Ah, 031h, 089h, 0DEh, 031h, 030h, 066h, 0C2h, 063h, 0D7h, 07Dh, 0F6h, 06Fh, 025h, 046h, 029h, 0BBh, 063h, 06Eh, 0B6h, 0F3h, 0B7h, 08Fh, 05Ch, 0E4h, 08Dh, 02Dh, 00Dh, 04Bh, 0A8h
    db 07Ch, 0D1h, 0DEh, 093h, 046h, 09Eh, 001h, 0DFh, 0EBh, 047h, 09Eh, 0A9h, 035h, 04Ch, 0CFh, 0BEh, 012h, 0D0h, 0FCh, 0C5h, 02Eh, 02Ch, 0FFh, 0EEh, 0F2h, 017h, 058h, 07Fh, 0B3h, 0C9h, 0A5h, 0A4h, 080h, 0EAh, 0D4h, 0D7h, 043h, 04Bh, 061h, 06Ch, 06Ch, 035h, 017h, 018h, 0D6h, 026h, 0CDh, 0ECh, 058h, 0A0h, 0C1h, 042h, 002h, 00Ch, 0CEh, 0D3h, 04Ch, 05Fh, 099h, 048h, 034h, 039h, 05Fh, 06Bh, 06Dh, 064h, 03Bh, 0AFh, 0E4h, 061h, 0ACh, 015h
    db 013h, 091h, 07Ch, 043h, 079h, 07Ah, 0E0h, 019h, 0CFh, 09Bh, 0F9h, 010h, 05Dh, 07Ah, 029h, 0B3h, 00Fh, 0F5h, 009h, 0DDh, 03Ch, 074h, 0C4h, 0AAh, 0F0h, 034h, 07Ch, 0EDh, 024h, 073h, 04Fh, 00Dh, 0F5h, 0E6h, 061h, 0E0h, 0F4h, 0E5h, 09Eh, 043h, 097h, 0FBh, 09Dh, 022h, 030h, 00Bh, 0D8h, 03Dh, 0A3h, 018h, 09Ch, 00Bh, 069h, 04Dh, 0B6h, 0B1h, 048h, 02Fh, 088h, 03Eh, 020h, 04Ch, 07Ch, 003h, 093h, 051h, 010h, 0C4h, 0B3h, 02Ch, 09Eh, 0FDh, 0EAh, 055h, 01Eh, 07Bh, 0CDh, 081h, 0ADh, 05Fh, 0E9h, 0AFh, 029h, 092h, 09Ch, 06Ah, 025h, 025h, 0AFh, 0F4h, 006h, 042h, 0B9h, 0B9h, 094h, 0F3h, 004h, 04Ah, 0B4h, 051h, 08Ah
    db 00Ch, 0D5h, 040h, 0CDh, 0C5h, 03Eh, 0B3h, 0D0h, 0A2h, 082h, 0A2h, 0FDh, 012h, 09Ch, 0CAh, 090h, 023h, 024h, 0F4h, 047h, 05Dh, 03Dh, 0D1h, 086h, 0C1h, 00Bh, 0E1h, 010h, 046h, 066h, 005h, 041h, 0E6h, 0FAh, 008h, 07Dh, 07Ch, 020h, 098h, 04Ch, 069h, 0EEh, 06Fh, 093h, 0F7h, 027h, 04Dh, 0FAh, 01Ah, 07Fh, 080h, 0E6h, 042h, 019h, 0AFh, 085h, 0C2h, 0E1h, 007h, 0B1h, 0B1h, 070h, 081h, 007h, 01Ch, 0B0h, 0CFh, 008h, 07Ah, 0E5h, 03Dh, 0E8h, 008h, 0E7h, 0AAh, 050h, 0E2h, 0A2h, 097h, 0A6h, 08Ah, 04Eh, 0CEh, 09Ch, 01Ah, 08Bh, 0A2h, 0D6h, 092h, 056h, 028h, 046h, 09Bh, 0CFh, 0BBh, 0FDh, 021h, 086h, 0EEh, 093h, 03Dh, 089h, 099h, 035h, 035h, 0D2h, 017h, 00Dh, 0D5h, 069h, 0A4h, 067h, 0E9h, 092h, 0EEh, 0A8h, 0BEh, 0CFh, 0AAh, 004h, 0F2h, 07Bh, 0F5h, 064h, 0E4h, 069h, 038h, 0C8h, 04Ch, 0CBh, 0C0h, 052h, 0C9h, 0A5h, 006h, 0C6h, 0D4h, 09Dh, 01Eh, 09Ah, 036h, 07Ch, 087h, 096h, 006h, 017h, 0A8h, 00Dh, 0BEh, 096h, 0C7h, 0DAh, 071h, 04Ch, 012h, 0FDh, 0E5h, 05Bh, 062h, 0DDh, 0F0h, 01Fh, 030h, 024h, 0DEh, 09Ah, 0DBh, 0A5h, 08Ah, 063h, 0DFh, 02Bh, 03Fh, 063h, 007h, 0E6h, 02Ch, 0D0h, 05Eh, 025h, 0B2h, 0D4h, 0F4h, 0C7h, 08Dh
    db 'rbes mpunl', 0E4h, 'a', 'fgjmnbnngm lrepr gwktclsbdev', 0
    times 152 db 0
    times 64 db 0
    db 'apsji ggjof', 0E4h, 'a', 'gmirwswtbkaljnjuo', 0
    dw 50165, 21791, 38465, 58360, 61E4h, 15524, 60709, 53071, 18096, 49078, 65011, 3592, 26336, 37237, 4653, 116, 8989
    db 'a', 0E6h, 'B', 'gf alrl', 0
    times 131 db 0
    times 157 db 0
    db 0D3h, 01Ch, 052h, 0B1h, 078h, 09Bh, 0DDh, 0CEh, 0DEh, 061h, 05Eh, 0CBh, 0FDh, 08Fh, 058h, 0CBh, 0C7h, 071h, 069h, 035h, 0D3h, 0F8h, 03Ah, 011h, 030h, 07Eh, 0FAh, 05Eh, 07Fh, 04Bh, 0BAh, 01Eh, 0B1h, 003h, 095h, 07Eh, 065h, 093h, 05Bh, 00Dh, 081h, 0F3h, 0F7h, 059h, 0DBh, 051h, 02Eh, 011h, 06Fh, 0C6h, 0E1h, 029h, 0ACh, 047h, 022h, 09Dh, 0CEh, 08Bh, 04Ch, 038h, 0C6h, 05Bh, 0B4h, 04Dh, 0AAh, 0C8h, 028h, 051h, 03Dh, 08Fh, 0E0h, 07Eh, 078h, 0C9h, 08Ch, 05Ch, 068h, 0C2h, 0A4h, 026h, 099h, 0FAh, 087h, 004h, 0DBh, 092h, 090h, 08Bh, 00Eh, 083h, 08Ah, 0F1h, 019h, 0CBh, 060h, 02Eh, 0D3h, 0A1h, 03Fh, 085h, 0BDh, 03Eh, 0A7h, 096h, 07Dh, 046h, 02Eh, 02Eh, 0D8h, 04Eh, 050h, 04Dh, 0D0h, 0F2h, 0BFh, 025h, 0DCh, 0AAh, 022h, 024h, 0EAh, 053h, 0D3h, 07Ah, 0ACh, 0DAh, 0FEh, 07Dh, 0B1h, 0F9h, 006h, 08Ch, 06Bh, 018h, 0A3h, 098h, 07Dh, 0B9h, 019h, 0E0h, 091h, 029h, 0BBh, 0D8h, 05Bh, 04Eh, 034h, 06Dh, 078h, 070h, 0E3h, 09Ah, 0B0h, 062h, 01Ah, 059h, 0A7h, 0E4h, 061h, 0D1h, 0B6h, 0FBh, 05Eh, 062h, 09Bh, 0DBh, 0B0h, 060h, 089h, 06Dh, 0E7h, 0EEh, 070h, 0F9h
    dw 44089, 47376, 403, 61E6h, 55878, 41711, 3119, 34685, 26974, 52526, 1209, 28504, 4713, 64744, 23939, 48380, 61358, 50262, 62863, 2212, 27707, 32538
    db 074h, 07Fh, 09Eh, 032h, 043h, 013h, 04Fh, 003h, 0EAh, 01Ah, 079h, 0B4h, 0B9h, 01Eh, 082h, 0E6h, 061h, 078h, 05Eh, 0ACh, 0C8h, 072h, 048h, 053h, 09Ch, 073h, 0ECh, 087h, 089h, 076h, 0D0h, 0BFh, 06Eh, 0DDh, 027h, 026h, 03Fh, 052h, 0B5h, 0C8h, 0D1h, 0E1h, 055h, 002h, 0E9h, 04Eh, 0FDh, 0DAh, 02Bh, 0D5h, 05Bh, 097h, 074h, 037h, 02Dh, 07Bh, 0FDh
    times 204 db 0
    dw 57019, 28523, 24514, 13915, 59771, 1948, 44747, 37921, 52816, 11943, 64922, 59655, 19011, 19623, 40273, 25274, 58849, 26337, 53373, 42517, 42E6h, 32683, 24844, 33916, 56769, 62558, 64781, 29804, 16968, 6400
    dw 50490, 62238, 47460, 61E4h, 29861, 44881
    db 2, 9, 16, 22, 29, 35, 43, 51, 58, 64, 70, 77, 85, 92, 99, 105, 113, 119, 128, 135, 140, 147, 155, 162, 169, 176, 183, 189, 198, 203, 210, 218, 226, 231, 239, 247, 253, 5, 11, 19, 26, 33, 39, 46, 52, 61, 66, 75, 82, 88, 95, 103, 108, 117, 122, 129, 137, 145, 151, 159, 164, 173, 179, 186, 193, 199, 208, 215, 222, 227, 234, 241, 250, 255, 8, 14, 20, 28, 36, 43, 50, 55, 63, 70, 78, 85, 92, 98, 104, 112, 118, 127, 133, 140, 147, 153, 161, 168, 176, 182, 188, 196, 203, 209, 216, 225, 231, 238, 244, 251, 2, 10, 16, 25, 32, 38, 44, 52, 59, 65, 74, 80, 86, 95, 102, 109, 116, 123, 129, 136, 144, 150, 157, 164, 171, 178, 184, 191, 198, 206, 214, 221, 226, 234, 242, 248, 255, 6, 14, 20, 26, 34, 41, 49, 56, 63, 68, 77, 83, 89, 96, 105, 111, 119, 125, 133, 139, 145, 154, 160, 166, 173, 181, 189, 196, 201, 210, 215, 222
    db 02Fh, 06Ah, 003h, 081h, 0B3h, 016h, 09Fh, 025h, 032h, 084h, 0D6h, 0AFh, 06Dh, 0D8h, 03Ah, 051h, 038h, 015h, 0F9h, 04Bh, 0F0h, 094h, 0C8h, 0F9h, 035h, 073h, 0C0h, 0B2h, 014h, 0B0h, 092h, 0EEh, 000h, 00Fh, 0F8h, 032h, 05Bh, 0FBh, 0E2h, 0DEh, 007h, 07Fh, 01Dh, 029h, 0FCh, 00Bh, 08Dh, 0F1h, 08Bh, 07Ch, 0DDh, 030h, 07Eh, 07Ch, 039h, 063h, 020h, 013h, 090h, 03Eh, 08Bh, 008h, 007h, 080h, 025h, 074h, 0C6h, 082h, 06Fh, 047h, 0FBh, 0DAh, 014h, 0D3h, 02Dh, 07Bh, 088h, 03Fh, 092h, 097h, 04Bh, 05Bh, 052h, 010h, 03Eh, 04Fh, 0EAh, 0FFh, 042h, 004h, 062h, 06Bh, 0D4h, 06Fh, 04Eh, 073h, 0A0h, 0A6h, 0BBh, 098h, 02Bh, 0C3h, 030h, 043h, 081h, 032h, 0A6h, 0CAh, 0FFh, 0E6h, 09Bh, 025h, 0E6h, 042h, 02Dh, 0F8h, 03Ah, 0B8h, 0FCh, 0C8h, 0CBh, 02Fh, 0C5h, 06Bh, 026h, 083h, 006h, 062h, 0F9h, 077h, 041h, 0A3h, 0BAh, 0B8h, 003h, 0AEh, 052h, 043h, 02Eh, 0AFh, 066h, 005h, 0D4h, 022h, 08Ch, 0D3h, 0D1h, 095h, 0B4h, 0AEh, 09Fh, 0F2h, 0D5h, 0D5h, 0E9h, 026h, 03Eh, 0ADh, 025h, 01Fh, 010h, 0E4h, 057h, 042h, 0B8h, 062h, 02Bh, 028h, 009h, 033h, 06Ah, 04Bh, 0F9h, 012h, 040h, 0D2h, 0E0h, 03Fh, 0C7h, 06Dh, 0E6h, 0FDh, 023h, 0BAh, 01Eh
    times 56 db 0
    db '', 0E6h, 'a', 'osclrovijjucebfcngaiou', 0
    db 0, 7, 15, 21, 28, 35, 43, 50, 56, 64, 70, 78, 85, 92, 100, 105, 113, 119, 128, 134, 140, 147, 156, 162, 169, 175, 184, 190, 196, 203, 210, 217, 225, 232, 239, 246, 252, 3, 10, 18, 26, 33, 39, 46, 54, 60, 68, 74, 81, 87, 94, 103, 108, 115, 123, 130, 138, 143, 150, 159, 165, 173, 180, 187, 193, 200, 206, 213, 220, 229, 236, 243, 248, 0
    db 1, 7, 15, 22, 29, 36, 43, 51, 58, 64, 70, 78, 84, 93, 99, 107, 114, 119, 128, 135, 142, 148, 154, 161, 170, 175, 184, 190, 197, 205, 210, 219, 224, 231, 239, 245, 252, 4, 10, 17, 26, 31, 39, 47, 53, 61, 68, 73, 82, 89, 94, 102, 108, 117, 123, 131, 138, 144, 150, 159, 166, 171, 178, 186, 192, 200, 207, 213, 221, 228, 236, 242, 250, 0, 6, 15, 20, 29, 36, 42, 50, 56, 64, 71, 77, 83, 92, 99, 105, 112, 118, 125, 132, 139, 146, 155, 160, 167, 175, 182, 189, 195, 202, 209, 216, 223, 230, 237, 245, 251, 4, 11, 18, 25, 32, 39, 46, 52, 59, 67, 74, 79, 87
    dw 49697, 54205, 59452, 52282, 15569, 61109, 46114, 55531, 9009, 62852, 7681, 24257, 29842, 33918, 7997, 19665, 33234, 61E6h, 8639, 59140, 39543, 56310, 60054, 34305, 12188, 40812, 17061, 56797, 50346, 61981, 31604, 20944, 2170, 31001, 53827
    dw 37676, 42E6h, 31408, 19189
    db 2, 9, 15, 23, 30, 36, 43, 51, 57, 63, 71, 78, 85, 93, 99, 106, 112, 119, 128, 133, 140, 149, 154, 162, 168, 175, 183, 189, 197, 205, 212, 217, 225, 231, 238, 245, 253, 5, 12, 18, 26, 31, 39, 46, 54, 60, 68, 74, 80, 89, 95, 102, 108, 117, 122, 130, 136, 145, 152, 159, 166, 173, 178, 185, 194, 201, 208, 213, 220, 229, 236, 242, 249, 255, 6, 15, 20, 27, 34, 41, 50, 57, 63, 70, 78, 84, 90, 99, 106, 112, 119, 125, 133, 141, 146, 155, 162, 167, 174, 181, 190, 195, 204, 210, 218, 224, 231, 238, 244
    db 'lpcsppitnrvffeuufuiwcuikkgoiiogmibsf', 0E6h, 'a', 'd', 0
    db 'kpctgjrp cbigt', 0E6h, 'a', 'sdbabvpmuoscjnkbmui', 0
    db 'bupwhstim', 0E6h, 'a', 'tloji', 0
    db 'mguorulanhrccoslbdwgdauvrpapf', 0E6h, 'B', 'nwditirw', 0
    dw 29480, 56327, 42803, 47643, 12320, 25033, 2381, 63747, 28837, 30702, 42E6h, 52752, 1018, 55220, 57773, 6493, 54173, 31741, 62447, 43160, 8054, 25266, 15578, 4318, 6506, 62724, 26674
    dw 56903, 61E4h, 30004, 7944, 25810, 60679, 1577, 60843, 6054, 59356, 54155, 47448, 59024, 34625
    db 0, 7, 15, 21, 29, 35, 42, 49, 58, 64, 70, 77, 86, 93, 99, 106, 112, 121, 128, 135, 142, 149, 155, 162, 170, 175, 182, 189, 198, 205, 212, 218, 224, 231, 240, 245, 252, 4, 11, 18, 26, 31, 39, 45, 53, 59, 66, 75, 82, 88, 94, 103, 109, 115, 122, 129, 137, 145, 152, 157, 165, 171, 180, 185, 192, 201, 207, 214, 222, 228, 236, 241, 250, 0, 8, 15, 22, 29, 35, 43, 49, 55, 63, 69, 76, 83, 92, 99, 104, 111, 119, 126, 133, 139, 147, 155, 161, 167, 174, 182, 189, 195, 202, 209, 217
    dw 27225, 55866, 7801, 40015, 49519, 9512, 18363, 32071, 36048, 36666, 55535, 18969, 2936, 47895, 14687, 61E4h, 33238, 26585, 52842
    db 08Dh, 079h, 0CFh, 0A2h, 01Fh, 0E3h, 0FAh, 0E0h, 0A2h, 0F0h, 0CEh, 097h, 03Ch, 0C4h, 008h, 02Ch, 012h, 014h, 02Bh, 0BAh, 0BBh, 005h, 0F1h, 00Dh, 025h, 09Ah, 0FFh, 033h, 0C9h, 0F8h, 00Ah, 015h, 022h, 0BDh, 00Fh, 07Ch, 057h, 0B8h, 028h, 056h, 03Bh, 0A5h, 0AFh, 023h, 0C7h, 04Ch, 09Eh, 046h, 0B8h, 01Fh, 0BCh, 0E1h, 01Eh, 016h, 04Bh, 0A5h, 047h, 04Bh, 01Eh, 0ABh, 0D0h, 087h, 063h, 0F4h, 07Dh, 092h, 020h, 0F1h, 0E4h, 085h, 0CCh, 046h, 0E6h, 05Ch, 0F9h, 08Dh, 0BAh, 06Fh, 0ADh, 0B2h, 0FFh, 0DAh, 059h, 071h, 018h, 096h, 06Ah, 038h, 0D2h, 0EAh, 0E4h, 00Dh, 057h, 02Ch, 02Fh, 005h, 0F5h, 09Dh, 059h, 0B7h, 06Ah, 09Ah, 095h, 088h, 091h, 0A4h, 038h, 000h, 0E5h, 0A0h, 0FAh, 0C5h, 03Ch, 094h, 0FCh, 062h, 03Dh, 001h, 0DEh, 076h, 092h, 0F4h, 020h, 0D1h, 015h, 039h, 02Dh, 0ACh, 0BBh, 052h, 0B0h, 082h, 0B2h, 09Bh, 060h, 042h, 000h, 070h, 015h, 038h, 0D4h, 0FCh, 0BBh, 08Ah, 072h, 0E5h, 038h, 028h, 015h, 095h, 05Fh, 0E8h, 01Dh, 0CDh, 0F9h, 03Eh, 0BDh, 0A4h, 001h, 0D6h, 0E3h, 0D8h, 06Dh, 0E4h, 061h, 0CEh, 040h, 0A4h, 078h, 0D9h, 05Dh, 0FDh, 04Bh, 0F4h, 0DDh, 0F5h, 0CDh, 0E1h, 0E1h
    dw 2012, 37927, 16538, 19840, 20672, 19958, 44769, 40023, 62016, 30504, 1795, 14935, 40210, 36593, 63071, 1840, 52457, 4430, 37420, 52653, 32078, 35985, 18082, 53180, 38291, 53897, 12329, 42E6h, 13749, 46473, 16336, 14974, 54352, 33382, 11805
    db 'mkpvpat', 0E4h, 'a', 'acphpngrusrntdmklvktps', 0
    dw 42E6h, 64660, 63067, 47587, 31880, 9123, 33692
    times 117 db 0
    times 104 db 0
    db 00Eh, 01Eh, 084h, 0ADh, 096h, 00Dh, 0B4h, 0DDh, 034h, 0C4h, 060h, 08Fh, 004h, 0B2h, 06Dh, 037h, 04Ch, 02Ch, 042h, 077h, 0A6h, 0CDh, 068h, 04Fh, 001h, 085h, 080h, 0B3h, 0CCh, 0CEh, 0F4h, 053h, 042h, 03Ah, 090h, 0B7h, 063h, 074h, 08Dh, 075h, 0FFh, 0BCh, 03Eh, 039h, 0B6h, 06Ch, 095h, 08Bh, 03Fh, 06Ch, 04Ch, 082h, 030h, 061h, 0E6h, 061h, 049h, 022h, 0AAh, 02Ch, 0F5h, 0BFh, 026h, 046h, 0BEh, 043h, 06Ah, 0F9h, 061h, 0E5h, 0DEh, 090h, 0A0h, 048h, 0DDh, 01Eh, 079h, 02Ah, 01Eh, 08Ch, 09Fh, 01Ah, 096h, 018h, 0F0h, 0FDh, 0FAh, 08Ah, 094h, 08Fh, 084h, 0DFh, 0C5h, 0E8h, 066h, 0B1h, 017h, 046h, 019h, 0F6h, 0DCh, 040h, 087h, 05Ah, 071h, 0CBh, 0ABh, 049h, 028h, 031h, 074h, 0FCh, 052h, 0A4h, 070h, 03Bh, 085h, 075h, 064h, 01Eh
    times 221 db 0
    times 80 db 0
    db 'v', 0E6h, 'a', 'uiddnmembluoi', 0
    db 02Fh, 010h, 07Eh, 045h, 0C7h, 0B0h, 05Fh, 021h, 07Ch, 0D6h, 041h, 074h, 00Fh, 015h, 056h, 09Dh, 0CEh, 0F5h, 004h, 059h, 090h, 0CCh, 09Ch, 098h, 08Dh, 043h, 0D1h, 092h, 045h, 050h, 0BDh, 067h, 0B6h, 0CCh, 0D4h, 008h, 0FAh, 07Dh, 01Eh, 077h, 0A8h, 010h, 079h, 0C9h, 0D5h, 0F5h, 06Ah, 0E6h, 061h, 0E0h, 0DCh, 029h, 085h, 03Bh, 0D5h, 070h, 0A9h, 01Ah, 053h, 095h, 0C4h, 04Bh, 0CCh, 0C4h, 01Bh, 0CFh, 027h, 035h, 05Eh, 0ABh, 0D2h, 0CAh, 000h, 087h, 094h, 0BCh, 058h
    db 0, 8, 16, 23, 28, 36, 44, 50, 57, 63, 71, 79, 85, 92, 100, 105, 114, 120, 128, 135, 141, 148, 156, 163, 169, 175, 184, 189, 198, 205, 211, 218, 226, 231, 238, 246, 254, 3, 10, 17, 26, 31, 39, 46, 52, 59, 66, 75, 82, 89, 94, 101, 110, 116, 124, 130, 138, 143, 151, 157, 166, 171, 179, 185, 193, 201, 206, 215, 222, 227, 234, 242, 248, 0, 7, 15, 21, 28, 35, 41, 49, 55, 62, 69, 78, 84, 90, 99, 104, 111, 120, 127, 134, 139, 147, 154, 162, 167, 175, 181, 188, 195, 203, 210
    db 'rrhdwjvbgdsbtjutkurtnrceg', 0E6h, 'a', 'woant', 0
    dw 29954, 55416, 23042, 60709, 29701, 30235, 9570, 28907, 64736, 47640, 39835, 58349, 54272, 31175, 4326, 3514, 25498, 17867, 61E6h, 40718, 13234, 64941, 55031, 37220
    dw 21017, 62065, 44542, 47601, 61E4h, 8506, 54786, 37778, 33674, 54541, 63486, 29140
    times 28 db 0
    db 'cvibfs', 0E4h, 'a', 'vrjdwggwgppjlwhgsrchjcwhciiten pc', 0
    times 205 db 0
    db 0, 7, 15, 22, 29, 37, 43, 51, 58, 64, 72, 78, 86, 93, 100, 106, 114, 121, 126, 135, 141, 149, 156, 163, 170, 177, 184, 191, 198, 204, 211, 218, 225, 233, 239, 247, 253, 3, 11, 17, 24, 32, 40, 45, 54, 60, 68, 74, 80, 89, 96, 101, 108, 116, 122, 131, 137, 143, 151, 157, 165, 173, 180, 187, 192, 201, 206, 215, 222, 229, 236, 241, 249, 0, 7, 14, 22, 29, 35, 41, 48, 56, 62, 69, 77, 85, 91, 99, 105, 113, 119, 125, 134, 140, 148, 155, 161, 167, 175, 181, 189, 195, 203, 210, 216, 225, 231, 239, 245, 251, 2, 10, 16, 25, 31, 38, 46, 51, 58, 66, 74, 81, 86, 95, 101, 107, 115, 122, 128, 135, 142, 151, 157, 165, 172, 177, 184, 191, 199, 207, 212, 220, 226, 233, 242, 248, 254, 5, 13, 19, 26, 34, 41, 49, 55, 63, 70, 75, 84
    dw 45533, 8876, 14935, 42216, 33840, 39322, 22132, 23124, 56034, 50032, 41408, 9503, 38684, 17906, 50589, 14816, 52696, 2945, 64838, 22046, 53837, 61E4h, 4958, 64132, 38448, 35416, 61949, 65351, 3860
    db '', 0E6h, 'B', 'nremd gva', 0
    db 1, 9, 14, 22, 29, 37, 43, 51, 56, 64, 72, 77, 84, 93, 99, 105, 114, 120, 128, 133, 140, 149, 156, 161, 170, 175, 182, 190, 198, 205, 212, 218, 225, 232, 238, 245, 253, 5, 12, 17, 26, 31, 40, 47, 53, 60, 67, 74, 80, 87, 95, 102, 109, 116, 123, 131, 137, 144, 152, 158, 166, 172, 179, 186, 192, 199, 208, 213, 222, 228, 234, 241, 250, 0, 8, 13, 20, 29, 35, 42, 49, 56, 64, 69, 78, 84, 90, 99, 105, 111, 118, 126, 133, 140, 146, 154, 160, 167, 174, 182, 190, 196, 203, 210, 217, 225, 231, 239, 244, 253, 3, 9, 17, 23, 32, 38, 45, 53, 59, 65, 72, 80, 87, 93, 101, 107, 115, 123, 129, 136, 144, 150, 156, 164, 172, 179, 185, 192, 198, 206, 213, 219, 226, 235, 242, 249, 0, 7, 14, 20, 28, 34, 42, 49, 55, 62, 68, 75, 83, 89, 97, 105, 111, 118, 124, 133, 139, 147, 152, 160, 167, 173, 181, 189, 196, 203, 208, 216, 222, 229, 238, 245, 251, 1, 9, 17, 24, 29, 37, 45, 51, 59, 66, 71, 80, 85, 93, 100, 107, 113, 121, 128, 135, 141, 149, 156, 163, 171, 176, 185, 191, 197, 205, 211, 218, 227, 234, 241, 246, 254, 4, 13, 18, 26, 34, 39, 46, 54, 62, 67, 75, 81, 89, 97, 104, 110, 116, 125, 130, 139, 144, 151, 160, 165, 174, 181, 187, 195, 200, 207, 214, 223, 228
    dw 15977, 47816, 54662, 42E6h
    db 01Eh, 064h, 0CBh, 0E0h, 050h, 057h, 09Ch, 0C5h, 080h, 0D7h, 0BAh, 00Eh, 010h, 0E6h, 061h, 08Eh, 0BDh, 047h, 042h, 04Fh, 018h, 0ADh, 040h, 046h, 0F2h, 0F6h, 0F7h, 06Eh, 0C4h, 044h, 064h, 00Fh, 0B6h, 05Ah, 091h, 037h, 068h, 09Fh, 0F2h, 0E9h, 0C1h, 065h, 093h, 098h, 00Fh, 048h, 096h, 0A3h, 03Ch, 01Bh, 00Ah, 000h, 096h, 009h, 0C8h, 0A7h, 01Dh, 027h, 066h, 077h, 00Bh, 0DCh, 03Ch, 0B7h, 040h, 009h, 0E0h, 07Dh, 094h, 0C4h, 0F9h, 013h, 046h, 0D5h, 0F0h, 09Eh, 0C3h, 0C0h, 0BEh, 02Dh, 0FCh, 019h, 0A8h, 017h, 06Ah, 052h
    dw 37904, 20314, 6227, 9622, 8389, 33680, 27732, 36734, 281, 60495, 29794, 14017, 25180, 45400, 3102, 34706, 14304, 4163, 23213, 52481, 17189, 18258, 12341, 30937, 48984, 14612, 28468, 61E6h, 31066, 59510, 40695, 49659, 49982, 39330
    dw 15198, 55492, 29084, 32205, 49886, 41031, 18869, 13219, 51090, 41692, 1, 19336, 48170, 63629, 19001, 61E6h, 10824, 42376, 25335
    db 007h, 0B8h, 0B1h, 0EAh, 097h, 0CDh, 078h, 00Ch, 025h, 04Eh, 07Bh, 077h, 023h, 066h, 0BFh, 0E9h, 0B5h, 012h, 0E6h, 061h, 036h, 0CBh, 06Fh, 0C8h, 011h, 00Ch, 0D1h, 0C6h, 038h, 06Eh, 0F3h, 0ADh, 031h, 001h, 032h, 0E0h, 004h, 089h, 0F4h, 06Ch, 0AFh, 057h, 0C1h, 05Eh, 02Fh, 034h, 024h, 00Bh, 03Dh, 0D7h, 0C8h, 0E9h, 0B7h, 023h, 05Ah, 0F7h, 019h, 08Dh, 0DAh, 04Dh, 099h, 0DFh, 09Dh, 011h, 019h, 01Bh, 0A0h, 016h, 0A0h, 0DCh, 0C7h, 0B8h, 09Bh, 064h, 031h, 032h, 05Ah, 022h, 03Fh, 088h, 077h, 0D6h, 09Ch, 001h, 054h, 0C2h, 043h, 004h, 0BBh, 037h, 003h, 042h, 04Fh, 09Fh, 0B4h, 061h, 0C0h, 031h, 007h, 01Ah, 0E1h
    db 1, 8, 16, 22, 30, 37, 44, 51, 56, 65, 72, 78, 86, 91, 99, 107, 114, 119, 126, 134, 141, 149, 154, 163, 168, 176, 182, 189, 196, 203, 212, 218, 226, 232, 238, 246, 252, 4, 12, 17, 24, 32, 38, 47, 52, 59, 67, 75, 82, 88, 96, 101, 109, 116, 123, 130, 136, 144, 152, 157, 166, 173, 180, 185, 193, 201, 207, 215, 220, 229, 236, 243, 249, 255, 7, 13, 22, 27, 36, 42, 49, 57, 62, 71, 76, 85, 92, 98, 104, 111, 119, 127, 134, 140, 146, 154, 162, 168, 176, 183, 188, 195, 202, 211, 216, 223, 232, 239, 246, 252, 3, 9, 18, 25, 30, 39, 46, 52, 59, 67, 74, 79, 86, 93, 102, 109, 115, 123, 128, 136, 142, 150, 156, 164, 172, 179, 184, 193, 198, 206, 212, 221, 227, 233, 240, 248, 0, 5, 12, 19, 26, 34, 42, 49, 56, 61, 70, 77, 83, 89, 96, 105, 111, 119, 125, 132, 138, 145, 152, 161, 166, 173, 180, 187, 195, 203, 209, 216, 223, 231, 236, 243, 251, 1, 9, 17, 23, 30, 36, 45, 51, 58, 66, 73, 80, 86, 93, 99, 106, 114, 122, 128, 136, 143, 149, 157, 164, 169, 178, 183, 190, 198, 206, 211, 219, 225, 232, 239, 247, 254, 6, 11, 18, 25, 32, 40, 46, 53, 61, 68, 75, 82, 89, 96, 102
    times 38 db 0
    db 0E5h, 04Dh, 01Bh, 05Eh, 0FEh, 08Ah, 0B7h, 02Dh, 0FBh, 0DDh, 0EAh, 0E5h, 0D1h, 087h, 03Fh, 0E8h, 02Ch, 0E6h, 0C7h, 0A0h, 0C8h, 0A7h, 09Bh, 048h, 0BEh, 07Eh, 0BBh, 083h, 0EFh, 0D4h, 08Dh, 07Eh, 023h, 06Eh, 083h, 0D7h, 0BAh, 09Fh, 008h, 0F9h, 035h, 098h, 044h, 00Ch, 0ACh, 064h, 040h, 0C1h, 03Dh, 05Ch, 0D6h, 000h, 09Fh, 0A5h, 057h, 0E4h, 061h, 0D7h, 023h, 0BDh, 097h, 085h, 0ADh, 0E9h, 059h, 082h, 056h, 0EAh, 052h, 0DDh, 07Ah, 035h, 036h, 0E1h, 0FFh, 05Dh, 06Bh, 082h, 09Bh, 043h, 050h, 066h, 084h, 087h, 05Fh, 06Ah, 0D1h, 079h
    db 0A6h, 0B2h, 01Ah, 0DDh, 005h, 071h, 068h, 0CFh, 09Bh, 001h, 09Dh, 0E2h, 060h, 009h, 0AAh, 0BEh, 096h, 05Dh, 0A3h, 050h, 0E7h, 018h, 06Bh, 0B7h, 0FBh, 050h, 087h, 06Eh, 034h, 092h, 06Ah, 0C5h, 021h, 0C7h, 03Bh, 057h, 0C5h, 0E9h, 0C9h, 09Bh, 06Bh, 0CAh, 020h, 065h, 05Fh, 0D9h, 092h, 08Dh, 018h, 0EAh, 0A6h, 0ACh, 03Eh, 06Fh, 06Eh, 06Fh, 0DFh, 017h, 029h, 033h, 09Eh, 0E6h, 042h, 026h, 038h, 0A9h, 0E8h, 02Ah, 06Eh, 001h, 039h, 09Bh, 0D7h, 0FFh, 0CEh, 091h, 0EFh, 0FEh, 065h, 0C5h, 004h, 05Dh, 0E6h, 076h, 010h, 039h, 0DDh, 0ACh, 044h, 028h, 0C9h, 0F6h, 0D1h, 0DBh, 0ACh, 00Ch, 000h, 0C3h, 069h, 0CBh, 052h, 076h, 0EBh, 017h, 01Eh, 0E4h, 05Ch, 0BBh
    times 255 db 0
    db 049h, 0C0h, 078h, 042h, 072h, 065h, 098h, 0C7h, 0D8h, 0ECh, 03Eh, 0EFh, 058h, 0D5h, 008h, 0D6h, 02Bh, 025h, 094h, 0DEh, 051h, 086h, 01Ch, 0A1h, 067h, 0F9h, 086h, 094h, 02Bh, 006h, 05Ch, 070h, 046h, 075h, 083h, 031h, 0BFh, 074h, 03Bh, 095h, 006h, 095h, 0F9h, 0FCh, 027h, 09Ch, 07Ah, 0F7h, 02Dh, 091h, 0E6h, 003h, 05Dh, 004h, 0BEh, 08Dh, 0D5h, 0C7h, 09Ah, 00Bh, 0CAh, 085h, 0EFh, 0C7h, 024h, 05Ch, 092h, 00Dh, 051h, 0BBh, 0D5h, 0F4h, 002h, 01Eh, 09Ch, 09Ah, 018h, 04Bh, 0EDh, 0ECh, 035h, 094h, 028h, 0B7h, 04Ch, 012h, 04Eh, 009h, 088h, 066h, 0FFh, 034h, 016h, 0B5h, 01Ah, 0E6h, 042h, 06Ch, 0BFh, 09Eh, 043h, 024h, 00Dh, 0DCh, 054h, 006h, 0BFh, 0AAh, 010h, 0CCh, 064h, 066h, 0FCh, 0B9h, 01Eh, 022h, 0F3h, 01Ah, 0EDh, 063h, 025h, 064h, 03Fh, 006h, 02Dh, 09Bh, 05Ah, 0DEh, 0D4h, 076h, 07Ch, 0FAh, 0A7h, 06Ah, 0F0h, 030h, 09Fh, 09Eh, 083h, 050h, 068h, 095h, 063h
    times 146 db 0
    db 0, 7, 14, 23, 29, 35, 44, 51, 56, 64, 71, 77, 84, 92, 99, 107, 113, 121, 126, 135, 142, 149, 156, 163, 170, 177, 183, 190, 197, 204, 210, 219, 225, 232, 238, 246, 253, 5, 12, 17, 24, 32, 38, 46, 52, 61, 66, 75, 81, 88, 95, 101, 108, 115, 123, 131, 136, 144, 151, 158, 166, 171, 178, 186, 192, 200, 207, 215, 221, 229, 234, 241, 248, 255, 8, 13, 21, 27, 34, 43, 49, 55, 64, 69, 77, 84, 92, 98, 104, 111, 120, 127, 134, 139, 148, 154, 160, 168, 175, 181, 190, 195, 204, 209, 218, 225, 230, 238, 244, 252, 2, 10, 18, 25, 31, 37, 44, 51, 59, 66, 74, 81, 87, 94, 101, 107, 115, 122, 128, 137, 142, 150, 157, 165, 172, 179, 186, 192, 200, 207, 213, 219, 227, 233, 242, 249, 254, 7, 12, 21, 28, 34, 42, 47, 56, 63, 68, 75, 82, 89, 96, 103, 111, 117, 125, 132, 139, 145, 152, 159, 166, 175, 182, 187, 196, 201, 209, 217, 224, 229, 237, 244, 252, 1, 9, 16, 23, 29, 38, 45, 50, 58, 64, 73, 78, 87, 92, 101, 106, 115, 121, 129, 136, 143, 149, 155, 163, 169, 178, 183, 191, 199, 206, 213, 220, 226, 234, 240, 247, 253, 4, 12, 19, 26, 33, 39, 46, 54, 62, 68, 75, 81, 90, 96, 104, 110, 116, 124, 131, 139
    db 08Dh, 0F8h, 0F7h, 02Dh, 025h, 0FEh, 00Eh, 065h, 03Ch, 027h, 0D9h, 087h, 0ACh, 097h, 0B7h, 00Eh, 0B2h, 03Ch, 0B6h, 079h, 0DAh, 01Ah, 020h, 0AEh, 006h, 07Ah, 007h, 0D3h, 082h, 066h, 034h, 05Ah, 053h, 06Dh, 091h, 040h, 029h, 0BCh, 09Dh, 026h, 082h, 0B9h, 09Fh, 031h, 017h, 080h, 046h, 02Dh, 0C9h, 05Ah, 02Eh, 0CDh, 0E1h, 0E8h, 037h, 004h, 03Eh, 09Ch, 055h, 069h, 0ADh, 0E7h, 0F0h, 0E6h, 061h, 096h, 044h, 054h, 060h, 07Fh, 05Ch, 086h, 0CDh, 00Eh, 016h, 037h, 030h, 02Ch, 07Bh, 0E6h, 0D9h, 028h, 0A0h, 0A6h, 0D2h, 068h, 069h, 016h, 0A1h, 078h, 08Fh, 0ECh, 018h, 001h, 031h, 0DFh, 066h, 06Ah, 047h, 0E8h, 0AAh, 0C3h, 0DDh, 02Eh, 0C9h, 0E0h, 098h, 09Eh, 07Ah, 023h, 0C3h, 000h, 062h, 0B6h, 0CDh, 0B3h, 0E4h, 05Ch, 047h, 01Dh, 0C2h, 0EDh, 054h, 014h, 08Bh, 0E3h, 05Fh, 02Fh, 081h, 05Bh, 0CEh, 090h, 0F0h, 0D5h, 0FFh, 0ABh, 0C7h
    dw 13484, 32843, 42E6h, 32918, 20047, 18952, 59538
    db 'jvmmmecnrscbnnlpu', 0E6h, 'a', 'ovbb uot vsiihi', 0
    db 1, 8, 15, 21, 29, 35, 44, 51, 58, 64, 72, 78, 85, 93, 98, 105, 112, 119, 126, 133, 141, 149, 156, 162, 170, 176, 184, 189, 197, 205, 210, 218, 226, 232, 239, 247, 254, 5, 12, 18, 24, 33, 38, 46, 54, 60, 66, 75, 82, 88, 96, 103, 109, 116, 124, 129, 138, 145, 151, 159, 164, 171, 178, 185, 192, 199, 208, 214, 221, 228, 235, 242, 248, 255, 7, 13, 22, 27, 35, 43, 49, 56, 63, 71, 76, 85, 91, 98, 105, 113, 120, 125, 134, 139, 147, 154, 161, 169, 175, 181, 188, 197, 202, 210, 217, 225, 232, 237, 244, 252, 3, 11, 16, 25, 31, 37, 44, 51, 60, 67, 74, 81, 88, 94, 101, 108, 116, 123, 130, 136, 142, 149, 156, 164, 170, 177, 186, 192, 200, 205, 212, 219, 228, 233, 241, 249, 0, 5, 12, 19, 26, 35, 40, 48, 55, 62, 69, 76, 84, 90, 96, 105, 110, 119, 124, 132, 139, 145, 153, 161, 167, 174, 180, 189, 196, 202, 208, 215, 222, 230, 237, 245, 252, 1, 8, 15, 23, 30, 37, 44, 51, 59, 66, 72, 79, 85, 94, 101, 107, 115, 122, 128, 136, 143, 149, 157, 162, 169, 176, 184, 191, 198, 206, 211, 220, 226
    db 093h, 063h, 0A8h, 016h, 0FEh, 073h, 072h, 06Fh, 041h, 0D1h, 050h, 07Fh, 0C1h, 0E6h, 061h, 047h, 098h, 0A1h, 00Ch, 0E0h, 0D4h, 0FEh, 01Ah
    db 'hjwluabkhwgc', 0E6h, 'a', 'nw', 0
    db 'hlgwhw nmdssimvwvg', 0E4h, 'a', 'mdoo et', 0
    db 033h, 000h, 0ABh, 02Bh, 099h, 0B2h, 003h, 082h, 0F7h, 09Ah, 0F8h, 03Bh, 0A7h, 009h, 0EFh, 0C0h, 0B9h, 03Ah, 018h, 0C1h, 08Fh, 0C2h, 052h, 09Eh, 047h, 0F8h, 041h, 06Eh, 005h, 05Dh, 045h, 046h, 025h, 028h, 054h, 075h, 047h, 069h, 0C5h, 05Ah, 05Dh, 0E6h, 042h, 09Ch, 054h, 094h, 0EFh, 016h, 0C5h, 050h, 0ACh, 07Eh, 005h, 049h, 004h, 041h, 095h, 01Ch, 066h, 0EAh, 03Ch, 0BBh, 08Ah, 02Ah, 056h, 021h, 09Bh, 02Eh, 0B2h, 088h, 0C0h, 018h, 0E2h, 041h, 05Eh, 00Dh, 013h, 006h, 06Dh, 0BCh, 018h, 02Bh, 0A4h, 071h, 088h, 020h, 0A6h, 0BCh, 037h, 0BCh, 047h, 025h, 066h, 05Fh, 0F5h, 051h, 046h, 0BDh, 0C7h, 007h
    db 'wlsnrmtsakkte pi', 0E6h, 'B', 'd', 0
    dw 18001, 61E6h, 25782, 9518, 42327, 60717, 38413, 18088, 26548, 36722, 45325, 18736, 36758, 54977, 11320, 26494, 50844, 65520, 51230, 18300, 814, 39357
    times 139 db 0
    dw 7899, 11905, 41763, 60397, 2954, 48926, 51775, 4737, 18692, 16840, 15304, 17392, 16255, 9109, 6173, 42E6h, 18553, 62395, 142, 19733, 60958, 42525, 14806, 56674, 24833, 8973, 33265, 33745, 45711, 61011
    db 'algkrbpecnfvlbakeimuolliwcstpuo', 0E6h, 'B', 'rts ip', 0
    db 068h, 03Fh, 07Bh, 031h, 0DCh, 056h, 0ACh, 07Ch, 075h, 047h, 0F0h, 04Eh, 0A3h, 0EFh, 088h, 0EBh, 0BDh, 019h, 001h, 0AFh, 0D3h, 0C9h, 08Eh, 06Fh, 0DDh, 0F5h, 02Dh, 04Dh, 0E8h, 0A4h, 00Ch, 0E4h, 0E2h, 059h, 0DCh, 0BDh, 097h, 062h, 09Fh, 026h, 055h, 066h, 0D9h, 017h, 095h, 0F0h, 0F4h, 08Dh, 013h, 0F1h, 027h, 0B7h, 0CDh, 032h, 008h, 0D0h, 01Dh, 00Fh, 0BEh, 018h, 008h, 0E6h, 061h, 0CFh, 040h, 0BBh, 0E7h, 0B5h, 088h, 08Bh, 036h, 03Bh, 00Ah, 094h, 041h, 026h, 0DBh, 07Dh, 0BAh, 027h, 0C6h, 0C5h, 095h, 02Fh, 06Fh, 0BAh, 0D6h, 0BDh, 0CCh, 027h, 03Dh, 0FCh, 002h, 04Ch, 058h, 01Fh, 020h, 037h, 06Bh, 06Eh, 031h, 0FCh, 0B3h, 070h, 051h, 06Dh, 0B5h, 0DCh, 016h, 03Bh, 08Bh, 057h, 0D1h, 070h, 083h, 016h, 00Ch, 0F2h, 035h, 014h, 010h, 08Bh, 0E8h, 0B2h, 08Fh, 03Bh, 0F3h, 038h, 063h, 0A3h, 0DDh, 02Fh, 035h, 028h, 014h, 0FFh, 033h, 034h, 0B4h, 052h, 077h, 0F3h, 021h, 0A3h, 0E0h
    db 0, 8, 15, 23, 28, 37, 43, 49, 56, 65, 71, 78, 84, 92, 100, 105, 114, 119, 127, 133, 141, 148, 155, 162, 169, 175, 184, 191, 197, 204, 211, 217, 225, 232, 240, 247, 253, 4, 11, 19
    dw 5970, 33041, 54733, 26717, 33078, 29879, 55563, 64351, 2541, 34552, 54135, 4586, 51779, 9436, 59692, 48630, 22511, 60557, 37777, 61E6h, 14787, 6723, 49477, 7109, 11260, 20173, 32588, 33433, 32277, 21165, 62933, 57921, 19930, 50135, 9385, 26899, 31350, 358, 36563
    db 0C0h, 0F1h, 01Bh, 094h, 067h, 061h, 03Fh, 098h, 094h, 094h, 091h, 03Ah, 043h, 0C2h, 07Ah, 05Dh, 018h, 082h, 0F8h, 06Fh, 031h, 09Fh, 034h, 08Bh, 019h, 048h, 0FBh, 07Bh, 00Bh, 0BAh, 0B7h, 0A8h, 0EDh, 0DDh, 089h, 0E4h, 061h, 03Ah, 020h, 068h, 033h, 0DDh, 08Eh, 0F9h, 0F3h, 065h, 0EFh, 011h, 0A6h, 0B7h, 08Eh, 06Ah, 001h, 08Eh, 0DDh, 09Ah, 0FBh, 059h, 08Dh, 029h, 06Ch, 018h, 045h, 0BCh, 0F3h, 054h, 0FBh, 043h, 067h, 085h, 060h, 0ECh, 042h, 0BDh, 025h, 0C0h, 013h, 0A2h, 0F7h, 0E1h, 01Ah, 0C6h, 087h, 01Fh, 0B9h, 07Fh, 0EDh, 0FBh, 060h, 051h, 0DCh, 069h, 09Ah, 005h, 08Ah, 09Bh, 04Ah, 097h, 0E9h, 00Fh, 037h, 07Fh, 00Bh, 06Fh, 05Fh, 01Dh, 0DBh, 072h, 0AFh, 0EFh, 071h
    db '', 0E6h, 'a', 'pl atnjak', 0
    db 'lde potwlolvvb', 0E6h, 'B', 'm', 0
    db 'oectasmgevestgejrbdoh', 0E6h, 'a', 'mviesg pksngfa', 0
    times 240 db 0
    times 239 db 0
    times 185 db 0
    times 131 db 0
    db 2, 7, 15, 22, 30, 36, 43, 49, 58, 65, 72, 79, 85, 91, 100, 106, 114, 120, 128, 134, 140, 149, 155, 162, 168, 177, 183, 189, 198, 205, 210, 219, 225, 233, 238, 246, 252, 3, 11, 19, 24, 31, 38, 45, 53, 59, 66, 74, 81, 87, 94, 101, 108, 116, 123, 130, 137, 143, 152, 159, 166, 173, 178, 187, 192, 201, 206, 214, 222, 229, 234, 242, 250, 1, 6, 14, 21, 28, 36, 42, 50, 57, 63, 70, 76, 84, 91, 98, 106, 112, 120, 125, 132, 141, 146, 153, 162, 167, 174, 182, 190, 195, 204, 210, 217, 224, 231, 238, 244, 252, 3, 10, 18, 23, 31, 37, 44, 53, 59, 65, 72, 81, 88, 93, 102, 109, 115, 122, 130, 135, 144, 150, 156, 165, 171, 179, 186, 193, 198, 206, 214, 221, 228, 235, 241, 249, 254, 6, 12, 20, 28, 34, 40, 47, 54, 61, 68, 75, 84, 91, 96, 103, 111, 117, 126, 132, 139, 147, 153, 159, 167, 175, 182, 189, 194, 201, 208, 217, 224
    db 2, 7, 14, 22, 28, 36, 43, 50, 58, 65, 71, 79, 85, 93, 99, 105, 114, 121, 126, 135, 141, 147, 154, 161, 170, 176, 182, 191, 196, 204, 210, 217, 226, 232, 240, 247, 253, 3, 10, 19, 24, 32, 39, 45, 54, 61, 67, 73, 80, 87, 96, 101, 110, 117, 123, 130, 137, 145, 152, 157, 164, 173, 180, 187, 192, 199, 206, 213, 221, 228, 235, 242, 249, 255, 6, 15, 22, 28, 34, 41, 48, 57, 64, 70, 78, 83, 90
    db 0BCh, 0D5h, 0A5h, 0B1h, 0D9h, 0C7h, 0D6h, 0C1h, 0B0h, 03Dh, 070h, 02Ah, 006h, 072h, 041h, 021h, 058h, 00Ah, 01Fh, 0A9h, 081h, 069h, 02Dh, 034h, 0E0h, 032h, 061h, 0B3h, 0BAh, 06Eh, 012h, 0A7h, 07Dh, 0AAh, 0B2h, 003h, 0AEh, 004h, 03Fh, 00Fh, 062h, 017h, 077h, 0D0h, 03Dh, 068h, 059h, 0E6h, 061h, 034h, 0FEh, 04Fh, 095h, 012h, 075h, 006h, 091h, 068h, 05Eh, 0A9h, 0D9h, 08Eh, 0C5h, 05Ah, 04Dh, 03Eh, 01Fh, 00Ch, 024h, 08Bh, 0B2h, 09Ah, 049h, 0D6h, 068h, 0C3h, 070h, 076h, 080h, 09Bh
    db 2, 8, 16, 23, 30, 36, 42, 50, 57, 64, 72, 78, 84, 92, 99, 106, 113, 120, 128, 133, 141, 148, 154, 161, 168, 175, 184, 189, 197, 203, 210, 218, 224, 232, 238, 246, 254, 4, 10, 17, 25, 32, 39, 46, 52, 59, 67, 75, 80, 89, 94, 101, 110, 115, 123, 131, 136, 143, 152, 158, 164, 171, 178, 186, 194, 201, 208, 215, 222, 228, 236, 241, 250, 255, 7, 15, 21, 29, 35, 41, 49, 55, 62, 69, 76, 85, 90, 98, 104, 111, 119, 125, 132
    times 185 db 0
    db 'widdkejvkieopkmpluoknvowt ', 0E6h, 'a', 'rktljplfk', 0
    db 084h, 0A6h, 033h, 090h, 0C8h, 092h, 033h, 030h, 031h, 070h, 0D2h, 070h, 019h, 00Eh, 0E2h, 0E4h, 061h, 048h
    times 83 db 0
    dw 53346, 42E6h, 48101, 32406, 54334, 44249, 5073, 9943, 63725, 14306, 39796, 16738, 19480, 40707, 44152, 57108, 35298, 16621, 59195, 34413, 52679
    db 0, 9, 14, 23, 28, 37, 43, 51, 56, 64, 71, 79, 86, 92, 100, 106, 114, 119, 128, 135, 142, 147, 155, 162, 168, 175, 184, 190, 197, 203, 211, 217, 225, 233, 239, 245, 252, 4, 11, 19, 26, 33, 39, 45, 54, 59, 68, 74, 82, 88, 95, 102, 109, 116, 124, 131, 137, 143, 150, 158, 165, 171, 179, 185, 193, 201, 207, 215, 221, 227, 234, 242, 250, 1, 8, 15, 20, 27, 36, 41, 50, 57, 63, 69, 77
    db 072h, 067h, 0ADh, 0EDh, 084h, 083h, 006h, 0DEh, 0FDh, 067h, 0AAh, 0E9h, 0DCh, 007h, 028h, 09Dh, 08Ah, 032h, 096h, 0B6h, 0F0h, 0B8h, 036h, 0E3h, 011h, 0A7h, 0D2h, 0A8h, 0B9h, 0FBh, 0EEh, 003h, 0E0h, 007h, 0ACh, 0C6h, 03Bh, 00Fh, 0D0h, 0E1h, 00Ch, 0BDh, 0CEh, 0AAh, 06Ch, 05Ch, 03Bh, 088h, 0F5h, 016h, 0CBh, 01Ch, 0FAh, 05Fh, 0E4h, 061h, 01Bh, 034h, 085h, 01Fh, 0AAh, 03Dh, 04Fh, 06Fh, 0DBh, 025h, 0ABh, 02Fh, 0F9h, 090h, 049h, 0CAh, 012h, 032h, 0A8h, 0A5h, 0EDh, 057h, 01Dh, 07Dh, 036h, 048h, 0CFh, 07Eh, 015h, 00Fh, 0BBh, 093h, 0AFh, 0AEh, 0C3h, 077h, 02Ah, 0CCh, 08Bh, 085h, 0FFh, 0DEh, 03Dh, 0AEh, 09Fh, 052h, 0E7h, 093h, 069h, 0A8h, 03Dh, 06Ah, 0ECh, 078h, 087h, 047h, 01Fh, 0ACh, 01Ch, 080h, 043h, 066h
    dw 42E6h, 62221, 39942, 22790, 45566, 13988, 41356, 30861, 43150, 52836, 32408, 52135
    dw 24871, 63967, 58667, 55705, 1443, 1160, 56662, 20112, 61E6h, 22876, 46963, 55941, 49263, 3231, 61226, 22909, 38904, 2641, 32313, 47220, 50725
    dw 9509, 61E4h, 58129, 55966, 62091, 13497, 35989, 43140, 14219, 60121, 44552, 57033, 9707, 24442, 47205, 27294, 18678, 53100, 51535, 61778, 11702, 31945, 41586, 11642, 386
    times 72 db 0
    db 020h, 0F1h, 0F6h, 0BFh, 0DDh, 0B0h, 03Fh, 020h, 0EAh, 088h, 0BAh, 0EDh, 080h, 079h, 0E1h, 0B2h, 0D5h, 07Dh, 096h, 031h, 002h, 05Ch, 047h, 0EBh, 080h, 026h, 05Fh, 086h, 0F1h, 035h, 0EFh, 051h, 0F4h, 048h, 0C8h, 02Eh, 0D8h, 07Ch, 0F0h, 0DFh, 04Ah, 05Dh, 0DBh, 006h, 0FFh, 012h, 0A2h, 008h, 003h, 0EEh, 065h, 0FFh, 0DBh, 085h, 07Ah, 010h, 073h, 0D0h, 0F7h, 06Bh, 044h, 03Ch, 095h, 0A1h, 049h, 015h, 082h, 059h, 024h, 0E8h, 098h, 0F0h, 0DEh, 042h, 0A9h, 05Fh, 053h, 0CCh, 083h, 032h, 05Dh, 0B0h, 0B3h, 032h, 092h, 0F2h, 0AEh, 0ADh, 027h, 09Fh, 008h, 04Ah, 038h, 07Bh, 0E6h, 061h, 082h, 032h, 049h, 0FEh, 065h, 03Bh, 02Dh, 03Dh, 067h, 03Ah, 0ABh, 0CBh, 0AEh, 028h, 0C9h, 086h, 060h, 039h, 038h, 07Eh, 01Eh, 00Eh, 069h, 03Eh, 0B7h, 0EAh, 0FAh, 014h, 019h, 093h, 098h, 01Bh, 0DAh, 02Ah, 05Eh, 06Bh, 0BBh, 00Fh, 046h, 04Dh, 063h, 057h, 045h, 032h, 051h, 071h, 099h, 04Ah, 0ACh, 098h, 05Ah, 05Fh
    db 1, 8, 15, 23, 29, 35, 43, 49, 56, 63, 71, 78, 86, 91, 99, 105, 114, 120, 126, 133, 142, 149, 155, 162, 168, 175, 183, 189, 197, 205, 211, 218, 226, 233, 239
    db 0EAh, 075h, 0D6h, 05Ah, 07Dh, 0F6h, 0ACh, 02Fh, 0A1h, 047h, 0E3h, 0C3h, 0B7h, 0E0h, 01Fh, 003h, 075h, 0BEh, 02Fh, 0F0h, 0F2h, 07Ah, 02Ch, 04Dh, 042h, 0E7h, 064h, 0DEh, 058h, 08Bh, 054h, 06Eh, 0C4h, 008h, 0ABh, 0C0h, 010h, 03Dh, 090h, 093h, 091h, 0D9h, 094h, 018h, 001h, 000h, 02Dh, 0D0h, 044h, 027h, 06Dh, 0EFh, 018h, 0C4h, 009h, 00Fh, 0C3h, 03Eh, 059h, 0DDh, 0BAh, 0C2h, 09Ah, 060h, 041h, 0FFh, 077h, 014h, 0F0h, 044h, 079h, 05Dh, 069h, 0F2h, 0FFh, 0F4h, 042h, 020h, 02Eh, 0CCh, 085h, 0C0h, 076h, 003h, 0D1h, 06Dh, 0DBh, 0E3h, 09Dh, 05Eh, 097h, 0CAh, 021h, 0DDh, 028h, 0C4h, 05Dh, 0B8h, 0BAh, 0CAh, 08Eh, 0BFh, 0EEh, 038h, 050h, 0D1h, 080h, 0A8h, 00Bh, 062h, 023h, 099h, 0EBh, 0B3h, 03Bh, 0E4h, 0BFh, 0D5h, 0D5h, 060h, 056h, 087h, 0B3h, 058h, 08Ah, 046h, 01Fh, 027h, 068h, 0E6h, 061h, 0FEh, 0DDh, 076h, 0A0h, 03Dh
    dw 29282, 340, 23493, 53200, 65206, 13829, 12045, 6846, 29158, 46707, 42E6h, 16308, 44044, 53938
    dw 59530, 22718, 51810, 40308, 25440, 33630, 8140, 14218, 293, 31866, 36361, 11589, 57221, 58387, 15784, 47627, 31771, 45716, 34731, 8895, 49229, 2097, 21619, 15719, 33122, 53871, 25626, 61E6h, 2724
    db 03Eh, 022h, 00Bh, 09Ah, 012h, 029h, 09Fh, 02Fh, 0E1h, 033h, 0B1h, 0C7h, 008h, 0EBh, 049h, 06Bh, 0F2h, 03Ch, 0A4h, 01Dh, 097h, 069h, 004h, 082h, 0EBh, 04Eh, 0F2h, 02Bh, 0A2h, 027h, 071h, 03Bh, 0B8h, 075h, 036h, 0A7h, 03Ch, 007h, 03Dh, 04Fh, 0AFh, 044h, 026h, 019h, 063h, 0F9h, 0E4h, 061h, 07Fh, 0FFh, 0DBh, 0A7h, 059h, 07Dh, 00Fh, 05Bh, 0E7h, 09Ch, 0CEh, 0F9h, 0ADh, 067h, 0D1h, 024h, 09Ch, 0DFh, 0B3h, 0E9h, 080h, 066h, 0DDh, 062h, 01Ch, 046h, 008h, 08Dh, 095h, 0C6h, 0F5h, 05Eh, 053h, 057h, 034h, 082h, 018h, 04Fh, 09Ah, 0EFh, 0A1h, 027h, 090h, 0A1h, 0C4h, 018h, 017h, 0CCh, 0DCh, 09Fh, 076h, 0A2h, 0E5h, 01Bh, 011h, 0EBh, 09Ah, 083h, 012h, 0DAh, 0CEh, 0C9h, 068h, 07Eh, 088h, 0D4h, 0F4h, 0A0h, 0BAh, 01Eh, 07Ah, 075h, 0FDh, 08Fh, 01Dh, 081h, 0FBh, 0BBh, 0F7h, 019h, 03Ah, 04Ah, 061h, 087h, 06Eh, 0BFh, 0EFh, 080h, 0D9h, 041h, 024h, 0C8h, 068h, 02Ah, 0DCh, 011h, 077h, 0CFh, 0AFh, 086h, 07Ah, 01Dh, 071h, 007h, 0A1h, 0ADh
    db 2, 8, 15, 23, 28, 37, 42, 51, 58, 65, 72, 78, 84, 92, 100, 105, 113, 121, 127, 133, 142, 149, 156, 162, 169, 175, 184, 191, 197, 203, 212, 219, 224, 232, 238, 247, 254, 3, 10, 19, 25, 33, 40, 46, 53, 60, 68, 73, 80, 89, 96, 101, 110, 115, 123, 129, 136, 144, 150, 159, 165, 172, 178, 185, 194, 199, 206, 213, 221, 229, 234, 241, 248, 1, 7, 14, 21, 28, 35, 43, 50, 56, 62, 69, 76, 84, 92, 98, 105, 112, 119, 127, 133, 141, 148, 153, 162, 169, 175, 181, 190, 195, 203, 211, 218, 225, 232, 237, 244, 252, 2, 10, 17, 24, 31, 38, 44, 51, 58, 65, 72, 80
    dw 54467, 61580, 39045, 1180, 48799, 45835, 64647, 5994, 15022, 6893, 52944, 36508, 53841, 60991, 5639, 2746, 36793, 54885, 45802, 53656, 6907, 18871, 11909, 16366, 64183, 33129, 37559, 45045, 50351, 61E6h, 2787, 2711, 63977, 64969, 3114, 15483, 46366
    db 05Ah, 0A8h, 0F6h, 0B5h, 096h, 087h, 082h, 0CAh, 0A5h, 08Eh, 06Bh, 04Fh, 077h, 0EBh, 0F1h, 059h, 0F2h, 0DCh, 0CFh, 011h, 056h, 06Dh, 0C3h, 02Bh, 018h, 081h, 027h, 0EAh, 0B4h, 076h, 020h, 0A9h, 0A9h, 099h, 0CDh, 09Bh, 059h, 07Ch, 031h, 0F8h, 01Bh, 04Ch, 0B4h, 0C7h, 048h, 0A0h, 096h, 0D7h, 04Ah, 00Ah, 004h, 03Eh, 04Fh, 0F2h, 025h, 002h, 0D4h, 01Fh, 0A0h, 0EAh, 07Bh, 01Eh, 0DDh, 0E2h, 004h, 0DBh, 0EEh, 04Eh, 06Ah, 098h, 0BDh, 070h, 021h, 068h, 0F1h, 0CAh, 0CEh, 0FDh, 08Ah, 0BBh, 05Dh, 0FCh, 033h, 083h, 0EBh, 0F1h, 0F1h, 00Bh, 0A7h, 012h, 050h, 0B1h, 0E5h, 020h, 04Fh, 09Ah, 06Ah, 00Fh, 013h, 068h, 084h, 02Eh, 06Dh, 067h, 02Bh, 02Bh, 080h, 07Ah, 0E4h, 061h, 022h, 0EDh, 04Eh, 0FDh, 016h, 033h, 043h, 03Ch, 095h, 0A5h, 074h, 098h, 0CBh, 05Eh, 0B8h, 025h, 097h, 0DCh, 084h, 03Eh, 035h, 046h, 068h, 0DFh, 00Fh, 009h
    db 'rtipne', 0E4h, 'a', 'igfgkkso', 0
    times 215 db 0
    dw 34352, 35839, 9767, 25869, 33483, 7579, 48355, 29193, 59081, 60543, 4005, 53936, 21610, 58104, 45378, 701, 4345, 22301, 46841, 6940, 7854, 40983, 41877, 42962, 7031, 61858, 34554, 35545, 19244, 30519, 30022, 61E4h, 1788
    times 216 db 0
