; Made by generate.py (seed 5): a game-like program, see generate.py.
%include "speaker.inc"
%include "mz.inc"
MZ_HEADER image_start, start, stack, 200h
RELOC image_start, r_data
RELOC image_start, l35
RELOC image_start, l54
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
    mov bx, [index22]
    shl bx, 1
    mov si, [cs:routs22 + bx]
    call si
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
    mov di, fp33 - data
    call far [di]
    call proc34
    call proc35
    call proc36
    call proc37
    call proc38
    push es
    xor ax, ax
    mov es, ax
    cli
    mov word [es:36], proc39
    mov [es:38], cs
    sti
    pop es
    call proc40
    call SEG(sound):OFS(sound, proc41)
l54:
    call proc42
    call proc43
    call proc44
    call proc45
    call proc46
    push ds
    push cs
    pop ds
    mov dx, proc47
    mov ax, 2560h
    int 21h
    pop ds
    call proc48
    call proc49
    call proc51
    call proc52
    mov word [ptr53], proc53
    call [ptr53]
    call proc54
    call proc55
    call proc56
    mov bx, [index57]
    shl bx, 1
    mov si, [cs:routs57 + bx]
    call si
    call proc58
    call proc59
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
    mov ax, 61E4h         ; decoy
    mov [var6], ax
    call proc55
    mov ax, [var11]
    add ax, 222
    mov [var11], ax
    test byte [var4], 1
    jz .l1
    dec word [var4]
.l1:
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
    mov dl, 'y'
    int 21h
    mov ah, 1
    int 16h
    ret
proc1:
    mov ax, [var0]
    add ax, 215
    mov [var0], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc2:
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var5]
    add ax, 425
    mov [var5], ax
    ret
proc3:
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var4], 61E4h  ; decoy
    mov ax, [var9]
    add ax, 695
    mov [var9], ax
    ret
proc4:
    mov word [var1], 61E6h  ; decoy
    mov bx, [61E6h]        ; decoy: a displacement
    mov word [var2], 61E6h  ; decoy
    xor ax, ax
    mov [var11], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var0], 61E4h  ; decoy
    sbb ax, ax
    mov bx, [42E6h]        ; decoy: a displacement
    ret
proc5:
    test byte [var5], 1
    jz .l2
    dec word [var5]
.l2:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ax, [var7]
    add ax, 48
    mov [var7], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var1], ax
    mov ah, 1
    int 16h
    ret
proc6:
    mov bx, [61E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var1], 1
    jz .l3
    dec word [var1]
.l3:
    mov si, text2
    lodsb
    xor ah, ah
    mov [var5], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    ret
proc7:
    mov cx, 22
.l4:
    add word [var4], cx
    loop .l4
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 11
.l5:
    add word [var10], cx
    loop .l5
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var1], 76
    jne .l6
    inc word [var1]
.l6:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc8:
    mov bx, [61E6h]        ; decoy: a displacement
    test byte [var2], 1
    jz .l7
    dec word [var2]
.l7:
    cmp word [var10], 4
    jne .l8
    inc word [var10]
.l8:
    ret
proc9:
    xor ax, ax
    mov [var5], ax
    mov si, text1
    lodsb
    xor ah, ah
    mov [var2], ax
    test byte [var1], 1
    jz .l9
    dec word [var1]
.l9:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [42E6h]        ; decoy: a displacement
    test byte [var4], 1
    jz .l10
    dec word [var4]
.l10:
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
proc10:
    xor ax, ax
    mov [var11], ax
    mov word [var7], 61E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    call proc59
    ret
proc11:
    xor ax, ax
    mov [var5], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    xor ax, ax
    mov [var4], ax
    ret
proc12:
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var4], 46
    jne .l11
    inc word [var4]
.l11:
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var7]
    add ax, 561
    mov [var7], ax
    ret
proc13:
    cmp word [var5], 61E4h  ; decoy
    sbb ax, ax
    cmp word [var7], 61E6h  ; decoy
    sbb ax, ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E6h]        ; decoy: a displacement
    mov bx, [61E4h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov word [var8], 42E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc14:
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 28
.l12:
    add word [var11], cx
    loop .l12
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    test byte [var4], 1
    jz .l13
    dec word [var4]
.l13:
    cmp word [var11], 42E6h  ; decoy
    sbb ax, ax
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
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc15:
    cmp word [var7], 28
    jne .l14
    inc word [var7]
.l14:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'c'
    int 21h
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
    test byte [var7], 1
    jz .l15
    dec word [var7]
.l15:
    mov bx, [61E4h]        ; decoy: a displacement
    ret
proc16:
    mov cx, 15
.l16:
    add word [var9], cx
    loop .l16
    mov ax, 61E6h         ; decoy
    mov [var11], ax
    mov ax, [var5]
    add ax, 416
    mov [var5], ax
    cmp word [var6], 42E6h  ; decoy
    sbb ax, ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w16: loop .w16
    pop ax
    OUT61
    mov word [var9], 61E6h  ; decoy
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ah, 2
    mov dl, 'x'
    int 21h
    ret
proc17:
    mov bx, [42E6h]        ; decoy: a displacement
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
    xor ax, ax
    mov [var3], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov bx, [42E6h]        ; decoy: a displacement
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov word [var9], 61E4h  ; decoy
    ret
proc18:
    mov ah, 2
    mov dl, 'z'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    test byte [var3], 1
    jz .l18
    dec word [var3]
.l18:
    xor ax, ax
    mov [var4], ax
    xor ax, ax
    mov [var11], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc19:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    cmp word [var11], 61E6h  ; decoy
    sbb ax, ax
    xor ax, ax
    mov [var4], ax
    test byte [var0], 1
    jz .l19
    dec word [var0]
.l19:
    mov word [var4], 61E6h  ; decoy
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var0], ax
    call proc59
    ret
proc20:
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    xor ax, ax
    mov [var8], ax
    cmp word [var3], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var3], 62
    jne .l20
    inc word [var3]
.l20:
    ret
proc21:
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    xor ax, ax
    mov [var8], ax
    call proc55
    ret
proc22:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov word [var9], 61E6h  ; decoy
    mov ax, [var7]
    add ax, 359
    mov [var7], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov bx, 546
    TONE_ON
    cmp word [var8], 61E6h  ; decoy
    sbb ax, ax
    ret
proc23:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    test byte [var9], 1
    jz .l21
    dec word [var9]
.l21:
    ret
proc24:
    xor ax, ax
    mov [var6], ax
    xor ax, ax
    mov [var6], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var4], ax
    mov cx, 2
.l22:
    add word [var4], cx
    loop .l22
    test byte [var9], 1
    jz .l23
    dec word [var9]
.l23:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    ret
proc25:
    xor ax, ax
    mov [var4], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    xor ax, ax
    mov [var5], ax
    mov ah, 2
    mov dl, 'y'
    int 21h
    cmp word [var1], 93
    jne .l24
    inc word [var1]
.l24:
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    mov cx, 3
.l25:
    add word [var10], cx
    loop .l25
    mov word [var11], 61E6h  ; decoy
    ret
proc26:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var0], ax
    ret
proc27:
    call proc59
    call proc55
    ret
proc28:
    mov ah, 1
    int 16h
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
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc29:
    mov si, text0
    lodsb
    xor ah, ah
    mov [var0], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov cx, 5
.l26:
    add word [var4], cx
    loop .l26
    call proc58
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov cx, 33
.l27:
    add word [var5], cx
    loop .l27
    ret
proc30:
    mov bx, [61E6h]        ; decoy: a displacement
    cmp word [var2], 89
    jne .l28
    inc word [var2]
.l28:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov ax, 42E6h         ; decoy
    mov [var4], ax
    ret
proc31:
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    mov ah, 2
    mov dl, 'c'
    int 21h
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'a'
    int 21h
    mov word [var1], 61E4h  ; decoy
    ret
proc32:
    cmp word [var1], 15
    jne .l29
    inc word [var1]
.l29:
    mov ah, 1
    int 16h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var5], ax
    call proc54
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov ah, 2
    mov dl, 'z'
    int 21h
    ret
proc34:
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov cx, 26
.l36:
    add word [var5], cx
    loop .l36
    xor ax, ax
    mov [var2], ax
    ret
proc35:
    cmp word [var1], 61E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, 61E6h         ; decoy
    mov [var0], ax
    cmp word [var5], 96
    jne .l37
    inc word [var5]
.l37:
    mov bx, [42E6h]        ; decoy: a displacement
    mov ax, [var10]
    add ax, 468
    mov [var10], ax
    ret
proc36:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov word [var4], 61E6h  ; decoy
    mov ax, 42E6h         ; decoy
    mov [var11], ax
    cmp word [var3], 91
    jne .l38
    inc word [var3]
.l38:
    mov ax, [var9]
    add ax, 237
    mov [var9], ax
    ret
proc37:
    mov cx, 27
.l39:
    add word [var9], cx
    loop .l39
    mov bx, [61E6h]        ; decoy: a displacement
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov bx, [42E6h]        ; decoy: a displacement
    mov ah, 1
    int 16h
    mov ax, 61E4h         ; decoy
    mov [var2], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    ret
proc38:
    cmp word [var0], 61E6h  ; decoy
    sbb ax, ax
    cmp word [var7], 99
    jne .l40
    inc word [var7]
.l40:
    test byte [var2], 1
    jz .l41
    dec word [var2]
.l41:
    cmp word [var0], 70
    jne .l42
    inc word [var0]
.l42:
    mov bx, [61E4h]        ; decoy: a displacement
    mov cx, 33
.l43:
    add word [var3], cx
    loop .l43
    mov cx, 5
.l44:
    add word [var7], cx
    loop .l44
    ret
proc39:
    mov cx, 15
.l48:
    add word [var11], cx
    loop .l48
    mov ax, [var7]
    add ax, 553
    mov [var7], ax
    mov bx, [61E6h]        ; decoy: a displacement
    IN61
    push ax
    or al, 3
    OUT61
    mov cx, 100h
.w48: loop .w48
    pop ax
    OUT61
    mov ah, 2
    mov dl, 'a'
    int 21h
    IN61
    and al, 0FCh
    OUT61
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    iret
proc40:
    mov ax, 42E6h         ; decoy
    mov [var8], ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov cx, 27
.l50:
    add word [var4], cx
    loop .l50
    mov word [var2], 42E6h  ; decoy
    mov cx, 17
.l51:
    add word [var7], cx
    loop .l51
    ret
proc42:
    mov ax, [var0]
    add ax, 125
    mov [var0], ax
    cmp word [var2], 45
    jne .l55
    inc word [var2]
.l55:
    ret
proc43:
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    mov ax, 61E6h         ; decoy
    mov [var8], ax
    mov ah, 2
    mov dl, 'b'
    int 21h
    mov word [var5], 42E6h  ; decoy
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc44:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    call proc59
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ah, 2
    mov dl, 'x'
    int 21h
    test byte [var1], 1
    jz .l56
    dec word [var1]
.l56:
    mov word [var5], 61E6h  ; decoy
    IN61
    xor al, 2
    OUT61
    test byte [var2], 1
    jz .l57
    dec word [var2]
.l57:
    ret
proc45:
    cmp word [var10], 20
    jne .l58
    inc word [var10]
.l58:
    xor ax, ax
    mov [var7], ax
    mov ax, [var1]
    add ax, 130
    mov [var1], ax
    test byte [var10], 1
    jz .l59
    dec word [var10]
.l59:
    cmp word [var3], 0
    jne .l60
    inc word [var3]
.l60:
    ret
proc46:
    mov ax, 61E4h         ; decoy
    mov [var7], ax
    mov bx, [61E6h]        ; decoy: a displacement
    ret
proc47:
    mov ah, 2
    mov dl, 'x'
    int 21h
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    xor ax, ax
    mov [var2], ax
    mov bx, 5111
    TONE_ON
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    xor ax, ax
    mov [var8], ax
    iret
proc48:
    mov cx, 26
.l62:
    add word [var3], cx
    loop .l62
    mov ax, [var1]
    add ax, 525
    mov [var1], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov ax, [var5]
    add ax, 695
    mov [var5], ax
    mov ax, [var9]
    add ax, 320
    mov [var9], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    ret
proc49:
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    cmp word [var8], 18
    jne .l63
    inc word [var8]
.l63:
    test byte [var5], 1
    jz .l64
    dec word [var5]
.l64:
    mov ax, [var10]
    add ax, 789
    mov [var10], ax
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    ret
proc50:
    mov ax, [var1]
    add ax, 793
    mov [var1], ax
    mov bx, [61E4h]        ; decoy: a displacement
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov ax, [var4]
    add ax, 952
    mov [var4], ax
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov ax, 42E6h         ; decoy
    mov [var1], ax
    ret
proc51:
    mov cx, 21
.l65:
    add word [var10], cx
    loop .l65
    mov bx, [61E4h]        ; decoy: a displacement
    mov si, text0
    lodsb
    xor ah, ah
    mov [var7], ax
    call proc56
    test byte [var6], 1
    jz .l66
    dec word [var6]
.l66:
    mov ax, [var10]
    add ax, 400
    mov [var10], ax
    push bp
    mov bp, sp
    mov ax, [bp+4]
    pop bp
    mov si, text2
    lodsb
    xor ah, ah
    mov [var10], ax
    ret
proc52:
    mov word [var1], 61E4h  ; decoy
    mov bx, [42E6h]        ; decoy: a displacement
    mov si, text2
    lodsb
    xor ah, ah
    mov [var4], ax
    cmp word [var9], 42E6h  ; decoy
    sbb ax, ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    ret
proc53:
    test byte [var2], 1
    jz .l67
    dec word [var2]
.l67:
    mov ax, 42E6h         ; decoy
    mov [var10], ax
    test byte [var6], 1
    jz .l68
    dec word [var6]
.l68:
    mov ax, 61E6h         ; decoy
    mov [var6], ax
    mov ax, 61E6h         ; decoy
    mov [var4], ax
    cmp word [var1], 61E4h  ; decoy
    sbb ax, ax
    mov word [var2], 61E6h  ; decoy
    TONE_OFF
    xor ax, ax
    mov [var4], ax
    ret
proc54:
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov si, text0
    lodsb
    xor ah, ah
    mov [var5], ax
    mov word [var11], 42E6h  ; decoy
    cmp word [var7], 17
    jne .l69
    inc word [var7]
.l69:
    mov cx, 14
.l70:
    add word [var5], cx
    loop .l70
    mov ah, 1
    int 16h
    ret
proc55:
    mov ax, 61E4h         ; decoy
    mov [var11], ax
    xor ax, ax
    mov [var1], ax
    mov ax, [var3]
    add ax, 689
    mov [var3], ax
    push ax
    push bx
    mov bx, ax
    shl bx, 1
    pop bx
    pop ax
    mov cx, 11
.l71:
    add word [var5], cx
    loop .l71
    ret
proc56:
    call proc59
    mov word [var2], 61E4h  ; decoy
    call proc54
    mov cx, 15
.l72:
    add word [var3], cx
    loop .l72
    ret
proc57:
    mov bx, [61E6h]        ; decoy: a displacement
    mov cx, 27
.l73:
    add word [var3], cx
    loop .l73
    mov ah, 1
    int 16h
    mov ax, [var1]
    add ax, 612
    mov [var1], ax
    TONE_OFF
    mov ax, [var7]
    add ax, 391
    mov [var7], ax
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    mov cx, 20
.l74:
    add word [var7], cx
    loop .l74
    ret
proc58:
    xor ax, ax
    mov [var5], ax
    mov si, text3
    lodsb
    xor ah, ah
    mov [var5], ax
    ret
proc59:
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
    mov cx, 9
.l75:
    add word [var9], cx
    loop .l75
    mov cl, 0E6h              ; decoy: with the INC DX after it
    inc dx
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
index22 dw 1
routs22 dw proc43, proc22
ptr53 dw 0
index57 dw 1
routs57 dw proc1, proc57
jumps dw proc50
text0 db 'Message 0 ', 0E6h, 'a', 0   ; decoy
text1 db 'Message 1 ', 0E6h, 'a', 0   ; decoy
text2 db 'Message 2 ', 0E6h, 'a', 0   ; decoy
text3 db 'Message 3 ', 0E6h, 'a', 0   ; decoy
align 16, db 0
sound:
proc33:
    mov cx, 4
.l32:
    add word [var1], cx
    loop .l32
    cmp word [var2], 25
    jne .l33
    inc word [var2]
.l33:
    mov si, text3
    lodsb
    xor ah, ah
    mov [var0], ax
    xor ax, ax
    mov [var10], ax
    mov bx, [61E6h]        ; decoy: a displacement
    mov al, 0B6h
    out 43h, al
    mov ax, [var1]
    OUT42
    xchg al, ah
    OUT42
    test byte [var5], 1
    jz .l34
    dec word [var5]
.l34:
    IN61
    xor al, 2
    OUT61
    mov ah, 1
    int 16h
    retf
proc41:
    mov ah, 2
    mov dl, 'z'
    int 21h
    mov ax, [var11]
    add ax, 49
    mov [var11], ax
    test byte [var4], 1
    jz .l53
    dec word [var4]
.l53:
    xor ax, ax
    mov [var6], ax
    mov ah, 2
    mov dl, 'a'
    int 21h
    TONE_OFF
    mov ah, 2
    mov dl, 'x'
    int 21h
    mov al, bl
    OUT42
    mov al, bh
    OUT42
    mov word [var4], 42E6h  ; decoy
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
fp33 dw OFS(sound, proc33), SEG(sound)
l35:
    dw 56674, 61E6h, 28880, 55149, 31173, 35528, 9617, 19114
    db 1, 7, 16, 22, 28, 35, 43, 50, 56, 63, 70, 77, 85, 91, 98, 106, 114, 120, 127, 135, 140, 147, 154, 161, 169, 175, 183, 191, 196, 204, 212, 219, 225, 233, 238, 245, 252, 4, 12, 18, 26, 33, 40, 47, 54, 61, 66, 73, 80, 88, 96, 102, 109, 116, 122, 129, 137, 143, 151, 157, 165, 171, 179, 185, 193, 200, 206, 214, 220, 228, 235, 242, 248, 1, 8, 13, 20, 28, 34, 41, 50, 56, 62, 70, 76, 83, 92, 97, 106, 112, 119, 127, 133, 139, 147, 153, 160, 168, 176, 181, 188, 195, 203, 209, 217, 223, 232, 238, 245, 251, 2, 10, 18, 25, 32, 37, 45, 51, 58, 67, 73, 80, 87, 94, 101, 109, 116, 122, 128, 137, 142, 150, 156, 165, 170, 179, 185, 191, 198, 206, 214, 221, 226, 233, 240, 247, 255, 5, 14, 21, 28, 33, 41, 47
    db 0, 9, 15, 22, 28, 37, 43, 50, 57, 63, 72, 77, 85, 93, 100, 106, 114, 121, 128, 134, 141, 148, 154, 163, 170, 175, 184, 190, 196, 205, 210, 219, 226, 232, 238, 247, 253, 5, 11, 18, 24, 32, 39, 45, 53, 59, 68, 75, 80, 89, 95, 101, 108, 117, 122, 129, 137, 143, 151, 158, 165, 172, 179, 185, 194, 199, 207, 214, 220, 229, 235, 242, 248, 1, 6, 15, 21, 29, 35, 41, 50, 55, 64, 69, 78, 84, 92, 97, 104, 112, 118, 127, 134
    times 36 db 0
    db '', 0E6h, 'a', 'dn totshrwdwcvscbcwoju rcuvidmjioj', 0
    dw 65278, 61018, 49918, 20371, 28364, 34519, 41238, 26902, 59980, 11560, 19688, 46233, 10370, 55732, 57377, 51732, 22912, 25778, 18193, 64383, 22255, 58609, 45095, 2235, 19013, 56866, 35105, 61E6h, 28404, 31430, 22033, 54998, 32940, 41092, 38482, 14132, 25700
    dw 34681, 63791, 11307, 15266, 14486, 44094, 12575, 13494, 37298, 23440, 6532, 50348, 22572, 43868, 34167, 13087, 53523, 43163, 12573, 40885, 8443, 38360, 44189, 53809, 53549, 8220, 42E6h, 39508, 9031, 23611, 5161, 12387, 53295, 13654, 60525, 54545, 9399
    db 'udv klcomdfhd', 0E6h, 'a', 'trdcuvrmndijr', 0
    db ' emvufgk', 0E4h, 'a', 'w cejbuojorsu', 0
    dw 33585, 61E4h, 61672, 52946, 12889, 17589, 26571, 59919, 13450, 58354, 30671, 17482, 32733, 21981
    times 147 db 0
    db 2, 7, 16, 22, 28, 36, 44, 50, 58, 64, 72, 77, 86, 93, 100, 105, 112, 119, 127, 135, 142, 148, 156, 162, 170, 177, 183, 191, 197, 203, 211, 217, 226, 232, 239, 246, 253, 3, 11, 19, 24, 33, 38, 45, 53, 59, 67, 74, 82, 88, 95, 103, 110, 116, 123, 131, 138, 145, 151, 159, 166, 173, 178, 185, 194, 200, 208, 213, 222, 228, 235, 242, 248, 255, 8, 13, 21, 27, 36, 41, 48, 55, 64, 69, 78, 84, 92, 97, 105, 112, 120, 125, 134, 140, 146, 153, 162, 167, 176, 181, 190, 197, 203, 210, 218, 224, 230, 239, 244, 252, 4, 11, 18, 24, 32, 39, 44, 52, 60, 65, 72, 80, 86, 94, 100, 107, 114, 121, 128, 136, 143, 150, 157, 164, 172, 177, 184, 193, 200, 207, 213, 221, 228, 235, 242, 249, 254, 5, 14, 20
    db 0, 9, 15, 21, 28, 37, 43, 49, 56, 63, 71, 77, 84, 92, 98, 106, 112, 121, 127, 134, 140, 147, 155, 163, 168, 175, 182, 190, 197, 203, 211, 217, 225, 232, 240, 245, 254, 5, 12, 18, 24, 31, 39, 46, 54, 61, 68, 75, 82, 88, 96, 101, 108, 116, 124, 130, 138, 145, 150, 157, 166, 171, 179, 187, 192, 201, 208, 214, 221, 227, 236, 242, 248, 255, 8, 13, 22, 28, 34, 43, 48, 57, 64
    times 182 db 0
    db 'elabtlpisoktrnfmnroahp', 0E6h, 'a', 'jd crphcvutkdcknf', 0
    db 'uvd cuvucbp pgojen', 0E6h, 'B', 'itoscv hj', 0
    dw 49353, 38249, 54220, 61E6h, 20936, 45322, 55566, 11526
    dw 60505, 42600, 12884, 65081, 61E6h, 4643, 59353, 7623, 29894, 37437
    times 273 db 0
    db 2, 9, 14, 23, 30, 36, 43, 51, 56, 65, 72, 78, 85, 91, 98, 105, 113, 120, 126, 134, 141, 148, 156, 163, 168, 175, 182, 190, 196, 205, 211, 217, 226, 231, 240, 247, 252, 3, 10, 18, 26, 32, 39, 46, 54, 59, 66, 74, 81, 88, 94, 103, 109, 117, 124, 131, 138, 144, 151, 159, 165, 171, 178, 186, 193, 200, 208, 213, 220, 228, 235, 242, 249, 1, 6, 14, 21, 28, 35, 41, 48, 57, 64, 71, 77, 84, 91, 97, 104, 112, 118, 127, 133, 140, 147, 153, 162, 167, 175, 183, 190, 196, 202, 210, 217, 223, 230, 237, 246, 252, 2, 11, 17, 25, 32, 39, 44, 51, 60, 66
    db 'ktlfabgpbip gbhkkhloabwdgdwj', 0E6h, 'B', 'd', 0
    db 'slkinfijcmfhp', 0E6h, 'a', 'aj', 0
    db 0E6h, 042h, 031h, 090h, 0F8h, 012h, 085h, 001h, 0EAh, 04Bh, 03Dh, 029h, 07Eh, 0A3h, 0BCh, 07Bh, 0F9h, 003h, 000h, 0A4h, 0C9h, 0B4h, 0A2h, 089h, 06Eh, 097h, 0E7h, 04Ch, 004h, 065h
    db 0, 7, 14, 21, 29, 37, 44, 51, 56, 64, 72, 77, 84, 91, 98, 107, 114, 121, 128, 135, 142, 148, 154, 162, 170, 176, 184, 190, 196, 205, 210, 219, 225, 233, 240, 245, 254, 5, 12, 18, 26, 32, 40, 45, 53, 59, 68, 73, 82, 87, 96, 102, 109, 116, 123, 131, 138, 145, 151, 157, 164, 172, 180, 187, 194, 199, 208, 213, 222, 227, 235, 241, 249, 1, 6, 13, 21, 29, 34, 42, 49, 56, 62, 71, 77, 84, 92, 97, 106, 111, 118, 127, 132, 140, 147, 154, 161, 167, 175, 182, 189, 195, 203, 211, 218, 224, 232, 237, 245
    db 0, 7, 16, 23, 29, 36, 44, 51, 56, 64, 71, 79, 86, 93, 100, 105, 113, 121, 128, 135, 140, 149, 156, 163, 170, 175, 183, 189, 197, 204, 211, 219, 226, 231, 239, 246, 253, 4, 12, 19, 24, 31, 39, 47, 54, 59, 66, 73, 80, 88, 96, 102, 110, 117, 122, 131, 136, 143, 151, 159, 166, 173, 180, 185, 192, 199, 206, 214, 221, 227, 234, 241, 249, 0, 8, 15, 22, 29, 35, 43, 48, 55, 63, 71, 77, 85, 92, 98, 104, 113, 119, 125, 133, 139, 146, 153, 162, 168, 175, 182, 188, 197, 202, 210, 218, 223, 232, 238, 245, 251, 3, 10, 17, 23, 31, 38, 44, 52, 58, 65, 72, 80, 87, 93, 101, 107, 115, 121, 130, 137, 143, 150, 156, 165, 172, 179, 185, 191, 198, 207, 212, 219, 227, 234, 240, 249, 254, 6, 13, 19, 26, 34, 42, 48, 55, 61, 68, 76, 84, 91, 97, 105, 110, 117, 124, 132, 139, 147, 153, 159, 168, 175, 180, 188, 196, 202, 209, 215, 223, 230, 238, 243, 251, 2, 9
    times 66 db 0
    dw 9771, 32020, 55414, 14388, 13642, 31199, 51058, 25171, 62095, 48066, 26461, 61E4h, 3858, 3136, 15851, 53120, 54182, 1339, 61390, 44205, 30613, 41110, 64595, 33910, 27469, 29723, 63961, 63299, 33177, 8994, 34900, 11169, 38184, 56686, 6027, 61357, 7010
    db 'n seglhvc nfho', 0E6h, 'B', 'upseoflp', 0
    dw 61E4h, 42317, 47194, 31990, 9611, 36644, 48649, 40196
    dw 45229, 22438, 29494, 49943, 53861, 48864, 35001, 61E6h, 54009, 28832, 23659, 4056, 44807, 5845, 12471, 25725, 56039, 62399, 14904, 56096, 25479, 48475, 28765, 51795, 14771, 4813, 49560
    dw 54066, 43579, 36544, 40741, 61E6h, 42912, 22338, 30236, 6092, 60181, 43004, 28963, 11419, 65165
    db 'etk wpvfpg', 0E4h, 'a', 'moiutsawtgdnf awv', 0
    dw 2959, 61E4h, 57154, 14979, 28739
    db 1, 8, 16, 21, 30, 36, 44, 49, 56, 65, 71, 78, 86, 92, 100, 106, 113, 121, 127, 134, 141, 147, 155, 163, 169, 176, 184, 191, 198, 203, 211, 217, 224, 231, 240, 245, 254, 4, 12, 19, 24, 32, 38, 46, 53, 59, 67, 75, 81, 88, 96, 103, 109, 115, 124, 131, 138, 145, 150, 159, 166, 173, 178, 186, 192, 201, 206, 214, 221, 227, 236, 243, 250, 255, 6, 14, 20, 27, 35, 41, 48, 57, 63, 71, 76, 84, 92, 97, 104, 113, 120, 125, 134, 141, 148, 153, 162, 169, 175, 183, 190, 196, 203, 209, 216, 223, 232, 238, 246, 252, 4, 11, 17, 23, 32, 37, 46, 52, 60, 66, 72, 81, 86, 94, 100, 108, 114, 122, 130, 137, 143, 151, 157, 164, 171, 177, 185, 192, 199, 207, 213, 219, 228, 233, 242, 249, 0, 5, 12, 21, 28, 35, 41, 47, 55, 62, 70, 77, 83, 89, 97, 104, 111, 117, 124, 131, 140, 145, 152, 161, 168, 173, 180, 187, 195, 202, 209, 216, 222, 231, 237, 243, 250, 1, 10, 17, 23, 30, 36, 45, 51, 59, 65, 71, 80, 86
    db 04Ch, 006h, 067h, 0E1h, 064h, 018h, 000h, 0BFh, 083h, 0FDh, 0FCh, 0FCh, 025h, 0E7h, 027h, 0A2h, 058h, 015h, 020h, 00Bh, 0A6h, 031h, 03Ah, 0F2h, 004h, 079h, 0ECh, 00Dh, 079h, 0C0h, 0B3h, 03Ah, 014h, 039h, 064h, 0F0h, 0A3h, 08Ah, 071h, 0BAh, 0EDh, 06Bh, 078h, 062h, 05Ah, 064h, 03Fh, 0C6h, 0F2h, 008h, 08Bh, 0F5h, 068h, 007h, 071h, 009h, 0DAh, 04Fh, 049h, 0C4h, 086h, 058h, 0AFh, 036h, 0A1h, 086h, 066h, 0B9h, 0BEh, 05Eh, 0DCh, 055h, 0FAh, 07Fh, 0ABh, 01Ch, 054h, 094h, 082h, 048h, 03Ah, 0E0h, 026h, 03Eh, 040h, 082h, 0B9h, 088h, 0E4h, 061h, 074h, 0F1h, 077h, 0EDh, 059h, 052h, 084h, 0BCh, 067h, 0DBh, 00Fh, 017h, 089h, 0AEh, 0D5h, 074h, 0BDh, 038h, 002h, 0EFh, 0A5h, 03Fh, 0AEh, 0EBh, 0FDh, 0C6h, 028h, 09Dh, 0FAh, 06Ch, 0DAh, 082h, 016h, 025h, 0B9h, 0ADh, 0DBh, 0BCh, 083h, 064h, 033h, 080h, 041h, 084h, 049h, 028h, 062h, 028h, 055h, 0BEh, 024h, 042h, 085h, 088h, 0D8h, 03Ch, 0C2h, 091h, 0C8h, 0E2h, 0DFh, 07Dh, 02Ah, 042h, 06Bh, 0BCh, 077h, 07Fh, 088h, 0C1h, 053h, 0EBh, 0B4h, 0D7h, 0C4h, 045h, 08Eh
    db 'fvmcvvu', 0E6h, 'B', 'tttmdrrjfarup gaopcukk', 0
    times 299 db 0
    db 'fpdnu', 0E6h, 'B', 'ltlrervihuhfewvfinpuow', 0
    times 285 db 0
    db 'flsg', 0E6h, 'a', 'ajgwmtttvaeuo', 0
    db 'kufcrwgwoguvlpocsei', 0E6h, 'a', 'wcecdcvinohhvpnpcm', 0
    dw 61466, 1043, 17723, 3750, 35808, 45192, 9255, 58819, 49895, 29416, 61E6h, 11070, 64432, 32607, 43862, 57065, 51350, 28052, 23916
    db 0, 7, 15, 23, 30, 35, 43, 51, 58, 64, 72, 78, 84, 93, 99, 107, 114, 120, 127, 134, 142, 149, 156, 162, 168, 177, 182, 190, 196, 205, 211, 219, 225, 231, 238, 246, 253, 3, 10, 18, 25, 31, 39, 46, 52, 59, 68, 74, 81, 87, 96, 101, 110, 116, 124, 129, 136, 145, 152, 159, 165, 172, 180, 185, 194, 199, 207, 215, 221, 227, 235, 241, 250, 255, 8, 14, 21, 27, 36, 42, 49, 55, 62, 70, 77, 84, 90, 97, 104, 113, 118, 125, 132, 139, 147, 155, 162, 168, 175, 183, 190, 196, 204, 211, 217, 224, 231, 237, 245, 253, 2, 9, 16, 24, 32, 38, 46, 51, 58, 65, 74, 79, 86, 94, 100, 109, 116, 122, 129, 137, 143, 149, 157, 163, 170, 178, 184, 192, 198, 207, 212, 221, 227, 235, 240, 247, 0, 7, 14, 21, 27, 34, 42, 49, 54, 61, 68, 77, 82, 91, 98, 104, 112, 119, 124, 132, 140, 146, 154, 159, 166, 175, 180, 189, 196, 202, 209, 216, 222, 231, 237, 245, 251, 2, 9, 17, 22, 29, 38, 43, 52, 57, 64, 71, 79, 86, 92, 99, 106, 113, 121, 127, 135, 142, 148, 156, 162, 169, 178, 183, 192, 199, 205, 213, 220, 226, 232, 240, 248, 253, 6, 13, 20, 27, 32, 40, 47, 53, 61, 69, 74, 81, 88, 97, 104, 111, 118, 123, 132, 137, 146, 152, 158, 166, 173, 180, 186, 193, 201, 209
    db 0, 9, 15, 22, 30, 37, 43, 51, 57, 65, 70, 77, 86, 93, 99, 106, 113, 121, 126, 133, 140, 149, 155, 162, 169, 175, 182, 189, 197, 203, 210, 219, 224, 232, 238, 245, 252, 3, 12, 17, 25, 32, 39, 46, 52, 59, 67, 75, 82, 88, 94, 103, 110, 117, 122, 129, 137, 144, 152, 159, 164, 172, 179, 187, 193, 200, 206, 215, 220, 228, 234, 243, 249, 255, 8, 13, 22, 28, 35, 42, 49, 56, 64, 71, 77, 84, 92, 98, 106, 112, 119, 127, 134, 139, 148, 154, 160, 168, 174, 182, 190, 195, 203, 210, 218, 225, 231, 238, 246, 252, 4, 11, 18, 24, 32, 39, 45, 53, 60
    db 2, 9, 15, 22, 30, 35, 44, 50, 58, 64, 71, 77, 84, 91, 99, 106, 114, 120, 126, 135, 141, 147, 154, 161, 168, 176, 184, 189, 197, 204, 212, 217, 225, 232, 238, 247, 252, 4, 12, 19, 26, 31, 40, 47, 52, 61, 68, 75, 82, 89, 96, 103, 109, 116, 123, 129, 138, 144, 150, 157, 166, 172, 178, 187, 194, 201, 208, 214, 222, 229, 235, 243, 250, 255, 6, 15, 21, 27, 36, 41, 50, 57, 63, 71, 78, 83, 92, 99, 106, 112, 120, 125, 133, 139, 146, 153, 160, 167, 175, 181, 189, 196, 202, 210, 218, 223, 232, 237, 246, 252, 2, 9, 16, 24, 32, 39, 45, 51, 59, 66, 74, 79, 88, 95, 100, 109, 115, 123, 130, 137, 142, 151, 157, 164, 170, 177, 185, 193, 200, 206
    times 151 db 0
    db 1, 9, 16, 23, 30, 37, 44, 51, 57, 63, 70, 77, 86, 93, 100, 106, 112, 119, 128, 133, 142, 147, 156, 163, 168, 176, 182, 191, 197, 203, 211, 219, 225, 231, 239, 246, 254, 4, 11, 19, 26, 32, 38, 45, 54, 60, 67, 75, 81, 88, 96, 101, 108, 117, 123, 129, 137, 143, 152, 158, 166, 172, 179, 186, 192, 201, 207, 213, 221, 227, 235, 243, 248, 1, 6, 14, 21, 27, 35, 42, 48, 57, 62, 71, 76, 84, 91, 98, 106, 113, 119, 125, 132, 139, 147, 154
    db 0, 9, 16, 22, 28, 35, 43, 50, 56, 63, 71, 77, 84, 91, 99, 105, 112, 119, 126, 135, 141, 148, 154, 161, 168, 175, 183, 190, 196, 205, 211, 219, 224, 233, 240, 245, 254, 3, 10, 19, 24, 33, 38, 46, 53, 61, 66, 74, 82, 87, 94, 102, 109, 116, 122, 131, 137, 145, 151, 159, 166, 172, 180, 187, 192, 199, 208, 213, 220, 229, 234, 243, 249, 1, 6, 13, 21, 27, 36, 43, 48, 57, 62, 70, 76, 84, 90, 97, 104, 112
    db 'rkr dbvnrub j', 0E4h, 'a', ' rwfv wfhtigoutlpkwis', 0
    times 141 db 0
    times 134 db 0
    db 03Fh, 053h, 086h, 01Ah, 003h, 0B9h, 0F3h, 0A9h, 049h, 0BCh, 05Eh, 084h, 0A6h, 04Bh, 01Ah, 094h, 03Bh, 0D6h, 058h, 013h, 096h, 0D3h, 0EEh, 0E5h, 0DEh, 047h, 0FCh, 072h, 04Ch, 05Dh, 07Bh, 074h, 0F2h, 09Fh, 018h, 090h, 035h, 0D3h, 04Bh, 008h, 04Bh, 076h, 034h, 0A1h, 00Fh, 042h, 0B3h, 00Dh, 04Fh, 093h, 082h, 00Bh, 016h, 06Dh, 006h, 086h, 003h, 03Eh, 05Ah, 0E9h, 0B7h, 07Fh, 0A9h, 018h, 0ACh, 0A1h, 05Ch, 0DFh, 0AEh, 029h, 0FDh, 060h, 057h, 015h, 058h, 0F2h, 096h, 0CBh, 0E2h, 0C6h, 0CCh, 0ACh, 05Ch, 0AFh, 075h, 07Bh, 0EEh, 069h, 0F6h, 09Fh, 007h, 018h, 014h, 0EFh, 036h, 093h, 0E4h, 061h, 0C4h, 027h, 020h, 028h, 0A5h, 099h, 093h, 00Eh, 02Ch, 0E4h, 033h, 0E4h
    db 0, 7, 14, 23, 30, 35, 44, 51, 57, 64, 72, 78, 84, 93, 98, 107, 113, 121, 127, 133, 142, 149, 156, 161, 170, 176, 182, 191, 198, 205, 211, 219, 225, 233, 239, 246, 253, 4, 12, 17, 25, 32, 40, 47, 54, 61, 66, 74, 80, 89, 94, 103, 110, 116, 122, 130, 136, 143, 150, 158, 165, 173, 178, 186, 192, 201, 206, 213, 222, 228, 236, 241, 249, 1, 7, 15, 22, 29, 36, 42, 48, 57, 64, 71, 77, 85, 92, 97, 104, 113, 119, 125, 133, 141, 146, 153, 161, 167, 175, 183, 189, 195, 204, 209, 216, 223, 232, 239, 245, 251, 4, 9, 18, 23, 30, 38, 44, 52, 58, 65, 74, 81, 86, 93, 100, 108, 116, 123, 129, 137, 144, 149, 156, 163, 172, 179, 185, 193, 200, 207, 214, 220, 226, 234, 242, 248, 255, 5, 14, 19, 27, 35, 40, 49, 54, 63, 69, 75, 84, 90, 96, 103, 112, 119, 125, 133, 140, 147, 152, 159, 167, 175, 181, 187, 195, 201, 208, 217, 223, 230, 238, 245, 251, 2, 9, 16, 24, 29, 36, 45, 51, 57, 65, 73, 80, 87, 93, 99, 107, 114, 122, 127, 135, 143, 149, 157, 164, 170, 176, 185, 191, 199, 206, 211, 218, 226, 234, 240, 247, 254, 6, 12, 20, 27, 32, 39, 48, 54, 61, 68, 74, 81, 88, 96, 104, 111, 117, 123, 132, 137, 146, 152, 159, 165, 173, 181
    db 'wgk ftwtlhlfbdn', 0E6h, 'a', 'cewjcitlurjgurv agdwcneo', 0
    times 24 db 0
    db 0EFh, 011h, 02Ch, 0F9h, 061h, 0D8h, 07Dh, 01Dh, 02Ah, 0C4h, 07Fh, 0E1h, 015h, 088h, 0B0h, 03Eh, 083h, 03Ch, 0E3h, 0E4h, 062h, 01Ch, 0CAh, 04Eh, 01Eh, 085h, 098h, 026h, 098h, 038h, 060h, 059h, 0C2h, 089h, 0DCh, 03Ch, 0D5h, 033h, 08Fh, 024h, 003h, 048h, 039h, 098h, 02Dh, 0BAh, 083h, 010h, 0DEh, 057h, 068h, 07Eh, 09Bh, 015h, 099h, 05Fh, 038h, 016h, 051h, 0EFh, 013h, 0B8h, 0D8h, 020h, 06Eh, 080h, 08Fh, 06Ch, 0C4h, 0A8h, 0F1h, 0CBh, 031h, 0E4h, 00Ch, 0D3h, 048h, 08Dh, 05Dh, 000h, 03Dh, 0E0h, 097h, 07Ah, 0C2h, 08Dh, 04Ch, 0A5h, 0CAh, 0B9h, 081h, 07Ah, 036h, 0C6h, 011h, 00Eh, 0DCh, 03Dh, 068h, 091h, 0A4h, 0AAh, 045h, 0E2h, 067h, 068h, 083h, 0CAh, 0D9h, 00Ch, 0B7h, 0BAh, 03Ah, 0AAh, 070h, 0A9h, 0CEh, 089h, 03Dh, 079h, 0ADh, 077h, 06Dh, 041h, 0C2h, 06Ah, 0C4h, 0F8h, 031h, 0F4h, 0E3h, 053h, 0C9h, 0C2h, 05Bh, 0B6h, 072h, 057h, 0DDh, 081h, 031h, 00Ah, 055h, 0B9h, 008h, 043h, 00Fh, 0A0h, 0CBh, 0E2h, 021h, 0BFh, 023h, 06Dh, 051h, 086h, 0CCh, 00Fh, 04Bh, 0BAh, 065h, 002h, 085h, 0E4h, 061h, 069h, 039h, 02Fh, 050h, 0B7h, 0A7h
    db ' panwmaaudlndlfvlnnmdut', 0E4h, 'a', 'gpvlv', 0
    db 'eig', 0E6h, 'B', 'uffhdgscpdrfjabunj', 0
    db 'fialof', 0E6h, 'a', ' vlo', 0
    db 04Ah, 05Ah, 076h, 047h, 06Ah, 04Ah, 04Eh, 035h, 0C7h, 0FFh, 06Ah, 029h, 0ACh, 036h, 0EAh, 0B9h, 0FDh, 014h, 037h, 085h, 018h, 09Dh, 08Fh, 0F0h, 077h, 025h, 086h, 0AEh, 078h, 0F7h, 07Bh, 060h, 067h, 004h, 01Ch, 0E0h, 0AFh, 081h, 018h, 0A9h, 093h, 055h, 013h, 045h, 0A3h, 0AAh, 0FDh, 04Fh, 05Dh, 056h, 039h, 0A6h, 058h, 06Ah, 07Ah, 00Ch, 04Eh, 0F2h, 0E6h, 042h, 058h, 021h, 00Ah, 06Ch, 04Bh, 07Bh, 08Bh, 0E0h, 0C7h, 006h, 05Bh, 0C2h, 063h, 065h, 094h, 028h, 03Dh, 093h, 0CAh, 005h, 01Fh, 009h, 040h, 077h, 034h, 0AAh, 0D4h, 0ADh, 0F7h, 0DCh, 01Dh, 092h, 045h, 0E1h, 0F0h, 073h, 035h, 0D3h, 00Fh, 0F3h, 035h, 029h, 0D8h, 045h, 097h, 0EAh, 029h, 02Eh, 055h, 00Dh, 0D9h, 059h, 0B1h, 092h, 05Ah, 03Eh, 05Ah, 03Ah, 036h, 056h, 07Dh, 025h, 0BEh, 0DFh, 0E1h, 05Ah, 0FCh, 039h, 070h, 080h, 03Fh, 089h, 031h, 092h, 057h, 007h, 077h, 03Ch, 047h, 0ABh, 0C4h, 0EAh, 016h, 025h, 022h, 012h, 05Dh, 06Fh, 0D2h, 03Ch, 0D6h, 0AAh, 0B4h
    times 49 db 0
    db 2, 9, 16, 21, 28, 37, 42, 49, 58, 65, 72, 78, 84, 93, 98, 106, 112, 119, 126, 133, 142, 148, 155, 161, 169, 177, 184, 191, 197, 203, 212, 219, 225, 231, 240, 247, 253, 5, 12, 17, 26, 32, 40, 46, 52, 59, 67, 75, 82, 89, 95, 103, 108, 116, 123, 130, 137, 145, 150, 157, 165, 173, 180, 186, 194, 199, 206, 215, 220, 228, 235, 243, 250, 0, 6, 15, 21, 28, 34, 42, 49
    db 1, 9, 15, 23, 30, 36, 42, 50, 58, 63, 71, 77, 84, 93, 99, 105, 112, 120, 128, 133, 140, 148, 156, 161, 168, 175, 182, 191, 197, 205, 211, 217, 225, 231, 240, 247, 252, 3, 12, 17, 24, 32
    db 2, 9, 16, 22, 30, 36, 43, 50, 57, 63, 70, 79, 84, 91, 98, 105, 112, 120, 126, 133, 141, 147, 155, 163, 170, 175, 182, 190, 196, 205, 210, 219, 225, 231, 239, 247, 253, 5, 11, 19, 25, 32, 40, 47, 52, 61, 67, 75, 80, 87, 96, 101, 110, 115, 123, 131, 137, 144, 150, 157, 166, 172, 179, 187, 192, 201, 207, 215, 222, 227, 234, 241, 250, 1, 6, 14, 20, 27, 36, 41, 50, 55, 63, 70, 78, 83, 90, 99, 104, 111, 118, 127, 133, 140, 148, 153, 160, 169, 174, 182, 188, 195, 203, 209, 217, 225, 231, 238, 246, 253, 4, 10, 18, 25, 31, 39, 46, 51, 58, 67, 73, 81, 87, 94, 101, 109, 115, 123, 130, 136, 143, 149, 157, 164, 170, 178, 186, 191, 199, 207, 214, 221, 228, 234, 240, 249, 0, 5, 13, 21, 26, 35, 41, 49, 55, 63, 69, 77, 82, 91, 98, 103, 111, 119, 126, 131, 140, 146, 154, 160, 167, 173, 180, 188, 194, 203, 209, 216, 224, 230, 237, 243, 250, 2, 10, 17, 22, 29, 37, 43, 50, 57
    db 1, 8, 14, 21, 28, 35, 43, 51, 56, 64, 71, 79, 86, 93, 98, 106, 114, 119, 127, 134, 141, 147, 154, 163, 169, 176, 183, 190, 198, 203, 210, 218, 225, 233, 239, 247, 254, 4, 11, 19, 24, 33, 40, 45, 54, 61, 68, 74, 81, 89, 95, 101, 109, 117, 124, 130, 138, 145, 151, 159, 164, 171, 179, 186, 194, 199, 208, 213, 222, 227, 234, 242, 249, 0, 7, 14, 21, 27, 34, 42, 49
    db 'uacne', 0E6h, 'a', 'oifh', 0
    db 074h, 089h, 0AEh, 0DAh, 094h, 002h, 0A4h, 0FBh, 0B4h, 027h, 06Ch, 0E5h, 052h, 00Eh, 0B4h, 068h, 0E1h, 039h, 02Ah, 066h, 02Fh, 02Dh, 0EEh, 047h, 0CCh, 0AFh, 06Eh, 0D9h, 0AFh, 04Ch, 056h, 02Bh, 0A2h, 079h, 062h, 0DFh, 07Dh, 0E4h, 061h, 095h, 02Eh, 007h, 03Eh, 0E3h, 09Fh, 073h, 0E3h, 0BFh, 0FEh, 070h, 0ABh, 0A8h, 0A5h, 01Dh, 052h
    db 1, 7, 15, 21, 30, 35, 43, 49, 56, 64, 70, 77, 85, 93, 99, 107, 114, 120, 127, 134, 142, 147, 154, 163, 170, 175, 182, 191, 198, 205, 211, 218, 224, 232, 239, 245, 254, 5, 10, 18, 25, 33, 38, 45, 53, 59, 68, 75, 80, 88, 95, 103, 109, 115, 124, 131, 138, 143, 150, 157, 164, 173, 179, 186, 192, 200, 208, 213, 220, 228, 236, 242, 250, 1, 8, 15, 22, 27, 36, 42, 50, 57, 63, 70, 77, 85, 90, 99, 106, 111, 120, 125, 133, 141, 147, 153, 161, 167, 174, 181, 190, 196, 203, 211, 217, 224, 232, 238, 245, 253, 3, 11, 17, 24, 30, 39, 46, 53, 58, 66, 73, 79, 86, 94, 102, 107, 114, 123, 130, 135, 144, 151, 156, 165, 170, 178, 186, 191, 199, 206, 214, 221, 226, 233, 242, 247, 0, 6, 14, 21, 27, 34, 40, 49, 55, 61, 70, 77, 84
    db 093h, 0BDh, 0D7h, 059h, 0E9h, 092h, 09Fh, 0A0h, 0E5h, 0FAh, 0C1h, 06Ah, 094h, 0DCh, 03Ch, 024h, 0F0h, 000h, 00Dh, 02Bh, 026h, 0D1h, 013h, 0AEh, 080h, 054h, 052h, 0BFh, 044h, 07Dh, 0D7h, 038h, 006h, 061h, 032h, 0FBh, 0FBh, 059h, 0D5h, 081h, 028h, 0F5h, 0E4h, 0CEh, 022h, 085h, 09Bh, 013h, 0CAh, 07Fh, 0E6h, 061h, 079h, 0C1h, 002h, 001h, 0A6h, 0A1h, 0D5h, 006h, 09Eh, 09Bh, 0AFh, 00Dh, 066h, 04Fh, 0CFh, 00Bh, 033h, 0BBh, 0A5h, 0FAh, 076h, 068h, 095h, 061h, 003h, 0F5h, 0D1h, 015h, 014h, 0B4h, 0EEh, 035h, 0E0h, 0EDh, 0C1h, 0E8h, 0D0h, 04Fh, 09Ah, 080h, 016h, 044h, 006h, 041h, 02Dh, 0C6h, 03Ah, 0C4h, 06Eh, 055h, 0A3h, 0C8h, 0B2h, 0CDh, 0BDh, 019h, 09Eh, 039h, 025h, 01Eh, 0FEh, 0F6h, 0A6h, 06Ch, 09Bh, 0B8h, 005h, 032h, 09Fh, 0E9h, 09Ch, 0DFh, 04Ah, 03Ah, 0A7h, 0E6h, 005h, 013h, 06Fh, 06Fh, 015h, 054h, 054h, 047h, 00Bh, 018h, 020h, 039h, 0E3h, 00Ah, 0BCh, 0F3h, 09Ah, 063h, 0CBh, 041h, 055h, 090h, 010h, 059h, 019h, 0D8h, 029h, 0D2h, 082h, 038h, 059h, 0E9h, 011h, 0FDh, 009h, 0FAh, 08Ah, 0ADh, 0A0h, 0B0h, 04Eh, 08Fh, 0F3h, 0A9h, 0BBh, 091h
    db 0, 7, 16, 21, 30, 35, 43, 49, 56, 65, 70, 79, 85, 92, 98, 105, 114, 119, 126, 135, 142, 147, 155, 161, 168, 175, 184, 189, 197, 205, 210, 218, 224, 232, 238, 247
    dw 25022, 18079, 32098, 61E6h, 33619, 24559, 15520, 11616, 30054
    db 'edm abkdnjwlmbc', 0E4h, 'a', 'm hrwrbe', 0
    db 'aarbtrdsanes', 0E6h, 'a', 'k', 0
    db 0EBh, 032h, 01Fh, 079h, 047h, 0E1h, 0BDh, 0DBh, 04Eh, 04Eh, 00Ah, 0C7h, 01Eh, 0E3h, 05Ah, 0AEh, 068h, 04Fh, 014h, 056h, 0E1h, 0CFh, 0DFh, 041h, 0F5h, 070h, 090h, 0E6h, 061h, 0EBh, 0A9h, 065h, 054h, 052h, 0C4h, 08Ah, 0AEh, 0A4h, 0EFh, 0F1h, 023h, 0D9h, 011h, 09Eh, 081h, 085h, 02Ch, 090h, 047h, 067h, 0E9h, 06Eh, 0EDh, 021h, 07Ah, 066h, 077h, 058h, 091h, 074h, 09Dh, 0F9h, 0A1h, 04Ch, 093h, 034h, 045h, 004h, 03Dh
    db 1, 9, 14, 23, 28, 37, 44, 49, 57, 64, 72, 78, 84, 92, 98, 107, 114, 119, 127, 135, 142, 147, 155, 163, 170, 177, 183, 190, 196, 203, 211, 219, 225, 231, 240, 246, 252, 5, 10, 18, 24, 33, 40, 46, 52, 61, 66, 75, 81, 89, 95, 103, 109, 116, 124, 130, 137, 145, 152, 159, 166, 171, 180, 187, 193, 199, 208, 213, 220, 227, 234, 242, 250, 1, 7, 14, 21, 28, 35, 42, 50, 55, 63, 71, 78, 83, 91, 98, 106, 113, 119, 125, 134, 139, 148, 154, 160, 168, 174
    db 'pkituddojrmr', 0E6h, 'a', 'sdfdinpfrcui', 0
    times 277 db 0
    db 1, 7, 14, 21, 28, 36, 43, 49, 57, 64, 70, 79, 84, 91, 100, 105, 114, 121, 128, 135, 142, 147, 156, 162, 168, 176, 184, 190, 196, 205, 211, 218, 226, 231, 239, 247, 254, 3, 11, 18, 24, 31, 39, 46, 53, 60, 66
    db 2, 8, 16, 23, 28, 37, 44, 49, 58, 65, 72, 79, 85, 92, 100, 106, 112, 120, 126, 135, 142, 148, 155, 161, 168, 177, 183, 190, 198, 203, 210, 217, 226, 231, 238, 245, 252, 5, 12, 19, 26, 31, 39, 47, 54, 61, 66, 75, 80, 87, 95, 101, 109, 117, 124, 130, 136, 145, 150, 159, 164, 172, 180, 185, 193, 200, 207, 215, 221, 228, 234, 242, 248, 0, 8, 15, 20, 29, 35, 43, 48, 56, 64, 69, 77, 83, 91, 98, 105, 113, 119, 127, 134, 140, 146
    db 04Bh, 087h, 0FEh, 0D2h, 0A1h, 08Ch, 0F9h, 078h, 0BBh, 0D7h, 0B6h, 0FEh, 00Eh, 017h, 078h, 07Eh, 0F2h, 072h, 0EAh, 0EAh, 062h, 02Eh, 08Fh, 07Dh, 0DFh, 0A1h, 0CCh, 099h, 019h, 0FFh, 0A1h, 05Bh, 031h, 023h, 026h, 076h, 017h, 0CDh, 035h, 033h, 067h, 0B5h, 07Ah, 0C2h, 08Eh, 085h, 019h, 0FAh, 096h, 0FFh, 013h, 09Dh, 00Ch, 024h, 069h, 03Dh, 0E7h, 0FFh, 00Dh, 0A9h, 06Dh, 0C5h, 058h, 005h, 0A7h, 030h, 060h, 09Eh, 006h, 0FBh, 0D5h, 074h, 08Dh, 09Bh, 0E9h, 09Ah, 07Fh, 045h, 06Bh, 0AFh, 0D6h, 047h, 0C9h, 05Ah, 092h, 0C7h, 02Ch, 01Ch, 0B8h, 0E3h, 0B6h, 0D5h, 0E6h, 061h, 093h, 018h, 057h, 064h, 011h, 0B7h, 0D9h, 011h, 0C9h, 0E8h, 09Ah, 016h, 077h, 060h, 0ADh, 00Dh, 094h, 09Bh, 092h, 044h, 07Ah, 010h, 059h, 0B6h, 046h, 0CFh, 09Bh, 07Fh, 0EDh, 076h, 0C9h, 06Bh, 04Dh, 076h, 06Dh, 073h, 06Dh, 0A1h, 058h, 0D5h, 03Bh, 0F6h, 002h, 059h
    db 2, 9, 16, 22, 29, 35, 43, 50, 58, 63, 72, 79, 86, 92, 100, 106, 114, 119, 127, 135, 140, 148, 155, 163, 170, 177, 182, 190, 196, 203, 211, 219, 225, 231, 239, 247, 254, 3, 11, 18, 24, 32, 38, 45, 54, 61, 67, 73, 81, 88, 95, 102, 108, 115, 122, 131, 137, 144, 150, 157, 165, 171, 179, 187, 192, 201, 207, 215, 221, 227, 235, 242, 250, 0, 6, 13, 20, 29, 35, 43, 49, 56, 64, 69, 78, 83, 90, 98, 104, 112, 120, 125, 132, 141, 147, 154, 161, 167, 174, 181, 190, 195, 204
    db 0ACh, 0A6h, 0C8h, 0BAh, 009h, 0D5h, 0B0h, 0D6h, 0B7h, 005h, 01Bh, 037h, 023h, 021h, 009h, 08Dh, 0B9h, 0CBh, 047h, 0E1h, 0F9h, 0A6h, 0B1h, 096h, 0C5h, 01Dh, 077h, 0BDh, 0C5h, 05Dh, 041h, 064h, 019h, 0CDh, 0BEh, 096h, 067h, 0DEh, 009h, 05Bh, 0B0h, 06Bh, 08Bh, 0A6h, 090h, 06Fh, 036h, 027h, 01Ah, 0D9h, 0E6h, 0C3h, 071h, 0CBh, 025h, 025h, 0A3h, 022h, 0E6h, 042h, 05Eh, 09Eh, 0AFh, 03Ah, 044h, 0B7h, 0EFh, 06Ch, 010h, 018h, 0F0h, 0A0h, 034h, 03Eh
    dw 56193, 61E6h, 24168, 25569, 47470, 61434, 57860, 53418, 9206, 46895, 28408, 19920, 59651, 31472, 40483, 47641, 7395, 47363, 5533, 28990
    db 044h, 03Eh, 028h, 03Ch, 06Eh, 0F2h, 09Dh, 042h, 09Eh, 051h, 0D4h, 07Bh, 0E4h, 038h, 010h, 032h, 0A2h, 030h, 08Eh, 075h, 0FCh, 046h, 08Eh, 008h, 028h, 0BFh, 0E4h, 094h, 07Eh, 01Ah, 031h, 083h, 09Eh, 0DAh, 05Dh, 0FFh, 0F4h, 078h, 0F7h, 0F0h, 03Bh, 06Ah, 032h, 0B3h, 063h, 043h, 0BCh, 02Dh, 03Dh, 079h, 07Eh, 0CDh, 06Bh, 016h, 091h, 0A0h, 01Dh, 0CFh, 01Bh, 0F5h, 0CEh, 08Dh, 034h, 0C5h, 0BFh, 0A8h, 0ECh, 078h, 05Ch, 074h, 0ABh, 0E3h, 036h, 07Dh, 00Eh, 0B9h, 0EBh, 0D8h, 0C6h, 0CFh, 0E4h, 061h, 008h, 021h, 0B5h, 091h
    dw 16958, 16000, 61E4h, 16830, 38172, 28792, 43824, 65337, 46777, 28918, 44483
    dw 18193, 21302, 60688, 5328, 8686, 19640, 2248, 31379, 4775, 27554, 25288, 64235, 22450, 42E6h, 52471, 15841, 53244, 6329, 3011, 60764, 49211, 39482, 911, 27997, 50142, 12242, 22542, 1253, 63116, 25358, 64575, 32601, 5254
    dw 63271, 16737, 35657, 61E6h, 15931
    dw 6294, 63697, 44383, 45591, 42633, 27891, 34744, 44018, 5709, 48112, 21277, 61923, 53064, 29318, 39975, 61647, 36737, 46396, 47350, 7268, 1602, 27031, 16820, 13053, 61E6h, 2185
    db 'rbdevgtkaebs', 0E4h, 'a', 'ndpw', 0
    db 1, 9, 16, 23, 28, 37, 43, 49, 56, 63, 70, 77, 84, 93, 100, 105, 113, 119, 128, 135, 142, 149, 154, 163, 168, 177, 184, 190, 198, 203, 210, 218, 224, 232, 238, 245, 253, 4, 12, 17, 26, 33, 40, 45, 52, 59, 66, 73, 81, 88, 96, 102, 110, 116, 122, 130, 136, 143, 152, 159, 164, 172, 178, 185, 193, 200, 207, 213, 222, 229, 234, 241, 249, 0, 7, 14, 21, 28, 34, 43, 50, 55, 63, 69, 78, 83, 90, 97, 106, 112, 119, 126, 134, 140, 146, 153, 160, 168, 176, 183, 189, 196, 204, 210, 218, 223, 231, 238, 244, 253, 3, 11, 17, 25, 32, 39, 44, 53, 58, 67, 72, 79, 88, 93, 102, 107, 115, 121, 128, 135, 143, 149, 157, 165, 171, 179, 186, 192, 198, 207, 213, 221, 226, 234, 241, 249, 255, 6, 14, 21, 26, 34, 40, 49, 55, 62, 68, 77, 83, 91, 96, 103, 110, 119, 125, 133, 140, 146, 153, 160, 167, 174, 180, 187, 195, 203, 209, 217, 222, 231, 238, 243, 250, 2, 9, 16, 23, 30, 36, 45, 50, 59, 66, 71, 78, 87, 92, 99
    db 080h, 0F3h, 0D7h, 096h, 0E0h, 06Dh, 037h, 013h, 098h, 0D9h, 028h, 0BEh, 03Bh, 0B2h, 0ACh, 09Dh, 09Bh, 0D2h, 060h, 0EEh, 0B7h, 022h, 0EFh, 03Bh, 094h, 0E6h, 042h, 060h, 0ADh, 036h, 08Bh, 0BEh, 039h, 0F5h, 06Eh, 001h, 096h, 015h, 0E1h, 069h, 019h, 0F2h, 0D4h, 036h, 04Ah, 0AEh, 068h, 09Eh, 0FAh, 0A7h, 0BCh, 00Ah, 01Fh, 061h, 0DAh, 0D1h, 057h, 027h, 07Dh, 0CEh, 0BCh, 02Ah, 06Ah, 080h, 0C7h, 062h, 05Ch, 055h, 0A7h, 091h
    db 066h, 03Eh, 0DEh, 048h, 0FEh, 0D6h, 03Dh, 078h, 08Fh, 01Bh, 0C3h, 032h, 031h, 036h, 031h, 08Fh, 003h, 04Fh, 061h, 0E5h, 0FBh, 0B9h, 021h, 02Bh, 040h, 008h, 079h, 058h, 0E9h, 060h, 0DAh, 032h, 011h, 0BDh, 044h, 0ACh, 036h, 03Bh, 00Eh, 01Bh, 0F7h, 0F7h, 0ABh, 08Ah, 019h, 0F5h, 0EBh, 05Bh, 0A1h, 000h, 09Ah, 0C5h, 070h, 026h, 0B6h, 0ACh, 091h, 033h, 013h, 05Ah, 013h, 0C2h, 02Eh, 01Fh, 057h, 07Bh, 022h, 06Bh, 0A7h, 087h, 0A6h, 0DCh, 09Ch, 052h, 0A9h, 0E0h, 0ECh, 0C3h, 08Dh, 002h, 0D1h, 0E4h, 061h, 013h, 043h, 0DEh, 062h, 059h, 05Ch, 032h, 026h, 093h, 0A9h, 051h, 075h, 08Eh, 02Fh, 0C1h, 099h, 0C1h, 02Ch, 0F2h, 04Ah, 049h, 0E1h, 0B5h, 0EBh, 0E9h, 0A0h, 007h, 038h, 000h, 070h, 0C3h, 0ECh, 024h, 023h, 098h
    db 1, 8, 14, 22, 29, 37, 42, 50, 58, 64, 70, 77, 86, 93, 99, 105, 113, 120, 128, 135, 140, 148, 155, 162, 170, 177, 182, 189, 198, 203, 212, 219, 226, 233, 240, 247, 252, 5, 12, 19, 26, 31, 38, 47, 53, 59, 67, 75, 80, 89, 95, 101, 109, 117, 122, 131, 138, 144, 151, 158, 164, 171, 180, 185, 193, 201, 206, 214, 221, 227, 234, 241, 249, 255, 7, 15, 22, 27, 36, 43, 48, 55, 62, 71, 76, 85, 90, 98, 104, 112, 118, 127, 134, 141, 147, 154, 161, 169, 175, 181, 190, 196, 204, 211, 218, 223, 231, 239, 246, 252, 3, 10, 17, 23, 30, 39, 46, 53, 59, 65, 72, 81, 88, 93, 102, 107, 115, 122, 128, 135, 143, 151, 156, 164, 170, 179, 186, 191, 198, 207, 213, 220, 226, 233, 242, 248, 0, 6, 13, 20, 28, 35, 41, 47, 54, 62, 70, 77, 84, 91, 96, 105, 111, 119, 124
    db 1, 8, 14, 21, 29, 35, 44, 51, 57, 64, 71, 78, 84, 92, 99, 106, 114, 121, 128, 135, 142, 147, 154, 163, 168, 176, 182, 189, 197, 204, 211, 217, 224, 233, 238, 247, 252, 4, 11, 19, 24, 32, 40
    dw 34630, 29494, 54769, 1495, 26031, 35033, 19950, 18248, 19515, 57863, 34694, 43180, 20040, 20486, 45395, 35532, 51585, 35575, 16209, 3921, 59786, 46681, 39821, 23765, 13987, 34128, 42E6h, 16155, 6457, 11332, 54799, 33636, 60073, 23119, 19935, 28378, 52043, 22671, 51507
    db 0C5h, 08Bh, 06Fh, 09Fh, 0ADh, 0EBh, 0D4h, 02Ch, 07Ch, 01Ah, 010h, 0DBh, 0D5h, 03Eh, 037h, 04Ch, 0BEh, 07Dh, 086h, 01Ah, 00Fh, 078h, 098h, 097h, 01Bh, 087h, 0C9h, 0A2h, 0F4h, 0D0h, 08Dh, 03Ah, 0A6h, 098h, 0F4h, 0AFh, 0E2h, 06Dh, 029h, 00Ch, 04Bh, 004h, 02Eh, 0CDh, 0D9h, 0E4h, 061h, 0EAh, 0F2h, 0E1h, 0E7h, 048h, 073h, 0F6h, 0B0h
    db 1, 7, 15, 23, 30, 37, 44, 50, 56, 63, 71, 78, 86, 92, 99, 106, 112, 120, 126, 133, 142, 148, 154, 161, 169, 176, 182, 190, 198, 204, 211, 218, 225, 231, 240, 247, 252, 4, 12, 18, 26, 33, 40, 45, 53, 61, 66, 73, 80, 89, 94, 102, 110, 116, 124, 130, 136, 143, 152, 157, 164, 171, 178, 186, 193, 199, 206, 215, 222, 227, 235, 242, 248, 255, 6, 13, 22, 27, 36, 42, 48, 55, 64, 71, 76, 84, 92, 98, 106, 112, 120, 126, 133, 141, 147, 154, 161, 167, 175, 182, 190, 196, 204, 211, 217, 223, 230, 239, 246, 253, 4, 11, 16, 25, 31, 37, 45, 53, 59, 65, 74, 79, 86, 95, 100, 109, 114, 122, 129, 135, 142, 151, 158, 165, 170, 178, 185, 192, 199, 206, 214, 219, 226, 235, 241, 249, 0, 6, 13, 19, 27, 35, 42, 47, 55, 63, 69, 77, 83, 91, 97, 105, 112, 118, 126, 132, 140, 146, 153, 160, 166, 175, 180, 188, 195, 201, 209, 216, 224, 231, 236, 244, 250, 1, 8, 17, 24, 29, 37, 44, 52, 58, 66, 73, 79, 87, 93, 100, 106, 113, 122, 127, 136, 142, 149, 157, 163, 171, 178, 183, 191, 199, 204, 212, 218, 227, 234, 241, 248, 255, 6, 13, 19, 26, 34, 39, 48, 53, 61, 68, 75, 83, 88, 96, 102, 109, 116, 123, 130, 139, 146, 153, 160, 166, 173, 180, 187
    db ' ahshtvfikw', 0E6h, 'B', 'ihmrtlv', 0
    db 'eswif', 0E6h, 'a', ' tchgk u', 0
    db 'ejwojukfaaifc', 0E4h, 'a', 'dgrv herpmswiggieus', 0
    db 1, 7, 15, 21, 28, 37, 43, 50, 56, 64, 71, 79, 84, 93, 99, 105, 114, 119, 128, 133, 142, 148, 156, 161, 170, 175, 184, 191, 198, 204, 210, 219, 224, 232, 240, 246, 253, 4, 10, 19, 26, 31, 40, 45, 53, 60, 66, 73, 81, 89, 96, 101, 108, 115, 123, 131, 138, 143, 150, 159, 166, 172, 179, 187, 193, 200, 207, 213, 222, 229, 236, 241, 250, 0, 7, 13, 22, 29, 34, 41, 48, 56, 62, 71, 77, 85, 90, 97, 104, 113, 119, 125, 134, 141, 147, 154, 160, 167, 174, 183, 188, 196, 202, 209, 218, 225, 231, 239, 244, 252, 3, 10, 16, 25, 32, 37, 44, 52, 60, 65, 74, 81, 88, 95, 101, 109, 114, 123, 128, 135, 144, 151, 156, 163, 172, 177, 186, 191, 200, 207, 214, 219, 227, 233, 242, 247, 255, 6, 12, 19, 28, 34, 42, 49, 56, 62, 70, 76, 82, 91, 97, 104, 112, 117, 124, 133, 138, 147, 153, 159, 167, 174, 182, 188, 196, 202, 209, 217, 224, 231, 236, 245, 252, 2, 10, 17, 22, 30, 38, 43, 51, 57, 64, 73, 80, 87, 93, 99, 106, 115, 120, 128, 136, 141, 149, 155, 163, 170, 177, 184, 191, 197, 206, 211, 219, 225, 233, 239, 247, 253, 4, 11, 20, 25, 33, 40, 46, 54, 62, 69, 75, 83, 90, 96, 103, 110, 118
    dw 39235, 32890, 11220, 9522, 61E6h, 33948, 7518, 61188, 54974, 32118, 41350, 30418, 41412, 60860, 60502, 41837, 38267, 7474, 26067, 61969, 42202, 28860, 21774, 48761, 48970, 15230
    db 1, 7, 16, 21, 28, 37, 42, 49, 57, 63, 72, 79, 85, 91, 100, 107, 114, 120, 127, 133, 142, 149, 155, 161, 170, 175, 183, 191, 196, 203, 210, 219, 224, 232, 240, 247, 254, 4, 10, 18, 25, 32, 40, 45, 52, 59, 67, 74, 80, 87, 95, 101, 108, 117, 124, 129, 137, 143, 151, 158, 164, 172, 178, 185, 194, 200, 208, 215, 220, 229, 235, 241, 248, 255, 7, 15, 22, 27, 35, 43, 48, 55, 64, 71, 76, 84, 90, 97, 106, 111, 118, 127, 134, 140, 146, 155, 160, 168, 174, 183, 190, 196, 202, 209, 216, 225, 232, 238, 245, 253, 2, 9, 16, 24, 31, 37, 45, 52, 60, 66, 74, 81, 88, 95, 100, 108, 115, 123, 129, 137, 144, 151, 157, 163, 170, 177, 184, 191, 199, 206, 212, 220, 228, 234, 242, 248, 254, 5, 12, 21, 27, 34, 40, 47, 55, 63, 69, 77, 84, 90, 96, 103, 110, 119, 125, 132, 140, 147, 153, 159, 167, 175, 182, 188, 194, 202, 208
    db 03Fh, 021h, 00Ch, 028h, 03Ch, 0B1h, 09Eh, 03Fh, 04Eh, 00Ah, 0D0h, 0A4h, 0D3h, 0EDh, 0AFh, 076h, 005h, 091h, 0F0h, 053h, 0C0h, 044h, 0FAh, 066h, 02Eh, 034h, 081h, 029h, 0E0h, 07Eh, 052h, 0E7h, 0A2h, 0B8h, 061h, 01Ch, 0A9h, 0BAh, 052h, 0BDh, 083h, 0A3h, 073h, 0B2h, 0C5h, 06Ah, 09Ch, 03Fh, 08Fh, 008h, 096h, 068h, 0EDh, 05Eh, 04Eh, 0AEh, 09Ah, 016h, 0F3h, 00Ah, 059h, 089h, 028h, 00Ch, 000h, 01Fh, 085h, 0D2h, 0F3h, 053h, 07Fh, 045h, 0AEh, 04Dh, 023h, 00Bh, 008h, 0AEh, 0FFh, 0FEh, 02Ch, 057h, 081h, 0E0h, 0CCh, 0E7h, 079h, 0AEh, 0E7h, 0DBh, 076h, 00Ah, 0B9h, 09Ah, 07Ah, 0D3h, 0E9h, 062h, 0DBh, 01Ch, 0A6h, 04Fh, 0D8h, 00Fh, 074h, 086h, 0EFh, 016h, 086h, 016h, 0F4h, 0DDh, 0C0h, 04Ah, 0E6h, 061h, 0FAh, 051h, 02Ah, 05Fh, 0C9h, 0D8h, 06Dh, 084h, 0B9h, 04Fh, 0E3h, 060h, 05Fh, 0F1h, 05Ah
    times 69 db 0
    times 32 db 0
    times 164 db 0
    db ' vljnuutcbd', 0E6h, 'B', 'nvudamdjvijwjlj', 0
    times 225 db 0
    dw 23976, 49057, 47815, 62359, 11165, 24334, 42460, 2837, 27422, 58243, 32558, 61E6h
    db 'ds wimsc', 0E6h, 'B', 'rcs', 0
    db 2, 9, 15, 21, 29, 37, 43, 50, 56, 65, 72, 78, 85, 93, 99, 105, 114, 119, 128, 135, 142, 147, 156, 161, 169, 175, 183, 190, 196, 204, 210, 219, 225, 232, 238, 245, 254, 3, 11, 18, 24, 33, 40, 46, 53, 60, 68, 73, 82, 89, 96, 101, 110, 115, 123, 130, 137, 144, 152, 159, 165, 171, 178, 186, 193, 200, 208, 213, 220, 228, 236, 241, 248, 1, 6, 15, 20, 29, 35, 43, 50, 55, 63, 71, 76, 84, 90, 98, 105, 111, 120, 127, 132, 141, 148, 153, 160, 168, 176, 182, 190, 197, 204, 210, 216, 224, 230, 239, 244, 253, 4, 11, 16, 25, 30, 38, 45, 53, 59, 66, 72, 81, 88, 93, 102, 109, 114, 123, 128, 137, 143, 151, 156, 164, 170, 178, 184, 192, 198, 207, 213, 221, 227, 234, 242, 247, 254, 7, 12, 21, 26, 34
    db 2, 9, 15, 23, 30, 37, 43, 50, 56, 64, 70, 78, 84, 93, 100, 107, 113, 121, 127, 134, 142, 149, 156, 161, 169, 177, 182, 190, 196, 204, 211, 219, 224, 233, 239, 245, 253, 4, 10, 19, 26, 31, 39, 46, 54, 61, 67, 75, 81, 88, 95, 101, 109, 117, 122, 130, 138, 145, 152, 159, 164, 172, 178, 187, 193, 200, 206, 213, 221, 227, 235, 241, 248, 1, 6, 15, 20, 27, 34, 43, 50, 55, 62, 71, 77, 84, 91, 99, 106, 112, 119, 125, 134, 139, 147, 154, 162, 169, 175, 183, 189, 195, 203, 210, 216, 224, 232, 237, 246, 251, 3, 10, 16, 24, 31, 37, 45, 51, 58, 67, 72, 79, 86, 94, 100, 107, 115, 122, 130, 137, 143, 151, 158, 164, 170, 178, 184, 191, 199, 205, 213, 219, 226, 235, 240, 249, 255
    times 91 db 0
    times 61 db 0
    db 0, 7, 16, 21, 28, 36, 44, 50, 58, 63, 70, 77, 84, 93, 98, 105, 114, 119, 127, 135, 142, 147, 155, 161, 169, 177, 182, 189, 196, 205, 212, 217, 224, 233, 238, 245, 253, 3, 12, 19, 25, 33, 39, 45, 53, 60, 68, 74, 80, 89, 94, 102, 108, 117, 123, 130, 138, 144, 150, 157, 164, 171, 180, 185, 192, 199, 206, 215, 222, 228, 236, 242, 248, 1, 7, 14, 22, 28, 36, 42, 48, 56, 62, 70, 77, 85, 92, 97, 106, 113, 119, 125, 132, 141, 146, 154, 161, 169, 176, 182, 189, 195, 202, 211, 217, 223, 232, 237, 246, 253, 4, 10, 17, 24, 31, 38, 45, 52, 58, 67, 73, 80, 87, 93, 101, 109, 115, 123, 128, 136, 143, 150, 158, 164, 170, 179, 186, 193, 200, 207, 214, 219, 227, 234, 240, 248, 254, 6, 14, 21, 27, 35, 41, 49, 56, 63, 69
    db 2, 7, 14, 23, 28, 36, 42, 50, 57, 65, 70, 78, 84, 91, 98, 107, 114, 121, 126, 135, 142, 149, 155, 163, 169, 175, 182, 191, 197, 205, 212, 217, 226, 232, 240, 245, 254, 4, 11, 17, 26, 32, 39, 46, 53, 60, 68, 73, 82, 87, 94, 103, 110, 115, 123, 129, 137, 145, 152, 159, 165, 173, 179, 186, 194, 201, 207, 214, 220, 229, 235, 241, 249, 0, 6, 13, 20, 27, 36, 42, 48, 56, 62, 71, 78, 85, 90, 99, 104, 113, 119, 125, 134, 140, 148, 155, 161, 168, 174, 181, 188, 197, 202, 210, 218, 223, 232, 237, 246, 251, 3, 10, 16, 24, 30, 38, 45, 51, 58, 66, 74, 81, 86, 93, 102, 108, 114, 121, 128, 136, 143, 149, 158, 165, 170, 178, 186, 192, 200, 206, 213, 219, 227, 233, 241, 248, 0, 7, 12, 21, 26, 33, 41, 47, 54, 61, 69, 75, 83, 91, 98, 104, 111, 117, 126, 133, 139, 146, 154, 160, 168, 173, 181, 189, 194, 202, 209, 216, 224, 231, 236, 245, 252, 2, 9, 15, 24, 31, 37, 44, 52, 57, 64, 73, 78, 86, 92, 99, 108, 114, 120, 127, 136, 143, 150, 156, 163, 169, 176, 183, 191, 199, 205, 213, 218, 225, 232, 239, 247, 253, 4, 13, 20, 27, 32, 40, 46, 53, 61, 69, 74, 82, 90, 97, 103, 111, 116, 124, 132, 139, 146, 152, 158, 167, 172, 180, 187
    db 2, 9, 15, 21, 29, 37, 43, 50, 57, 64, 70, 78, 85, 91, 100, 105, 112, 120, 126, 134, 142, 147, 155, 163, 168, 176, 184, 189, 198, 205, 211, 218, 226, 233, 240, 246, 252, 5, 10, 17, 25, 31, 39, 47, 53, 59, 68, 74, 80, 89, 94, 101, 110, 115, 123, 131, 137, 145, 150, 157, 164, 172, 179, 185, 194, 201, 207, 213, 221, 229, 235, 241, 249, 1, 6, 15, 20, 29, 36, 41, 49, 57, 63, 71, 77, 85, 91, 98, 106, 112, 119, 127, 134, 139, 148, 155, 160, 167, 174, 181, 190, 197, 204, 210, 216, 224, 230, 238, 244, 253, 3, 9, 16, 25, 32, 37, 44, 52, 59, 66, 73, 81, 88, 93, 101, 108, 114, 121, 129, 135, 142, 151, 158, 165, 170, 179
    db '', 0E6h, 'B', 'wbntipmmwks sbjc', 0
    db 093h, 061h, 082h, 076h, 024h, 036h, 0F6h, 0C6h, 030h, 00Eh, 008h, 017h, 0EFh, 09Ch, 0FBh, 084h, 0CEh, 05Eh, 091h, 052h, 004h, 079h, 03Dh, 0ADh, 067h, 03Dh, 093h, 04Eh, 07Eh, 0C7h, 08Dh, 0A6h, 02Bh, 015h, 041h, 0C5h, 068h, 0BBh, 0ABh, 068h, 0D8h, 055h, 04Ah, 007h, 0CCh, 056h, 0FEh, 0E6h, 042h, 056h, 099h, 097h, 04Eh, 068h, 0D7h, 026h, 015h, 04Ch, 0D0h, 0DBh, 0CAh, 0A9h, 02Bh, 09Ch, 078h, 0A4h, 0FCh, 0FDh, 02Ah, 08Dh, 05Eh, 022h, 01Dh, 007h, 09Bh, 02Ch, 089h, 073h, 076h, 0F3h, 0BDh, 08Ch, 0FFh, 0E2h, 011h, 00Bh, 0E9h, 049h, 0B0h, 053h, 07Eh, 066h, 0DFh, 078h, 0ABh, 011h, 0ADh, 096h, 036h, 0D7h, 05Ch, 0B8h, 096h, 0ECh, 098h, 0BFh, 0C7h, 0AAh, 00Ch, 0D0h, 052h, 017h, 09Fh, 01Ch, 0B3h, 007h, 0F6h, 0AAh
    dw 17083, 10344, 56488, 32657, 27206, 35717, 58866, 64077, 63511, 29064, 55338, 64467, 44134, 30522, 47877, 20232, 1636, 24578, 61E4h, 55452
    dw 51767, 36074, 30704, 42E6h, 32506, 22016, 35249, 59395, 54469, 47039, 6315, 62159, 19068, 4881, 7136
    db 0FDh, 07Bh, 081h, 05Dh, 0BFh, 010h, 0A5h, 083h, 02Fh, 0BAh, 031h, 04Dh, 04Dh, 0EEh, 0BCh, 05Bh, 052h, 08Ah, 03Dh, 01Bh, 0A4h, 00Ch, 038h, 023h, 050h, 04Bh, 00Ah, 090h, 0E0h, 0DCh, 0B2h, 011h, 0F6h, 07Ah, 058h, 0F5h, 031h, 02Fh, 069h, 042h, 09Fh, 055h, 04Eh, 00Fh, 0D1h, 05Dh, 008h, 09Bh, 061h, 0CCh, 034h, 08Dh, 031h, 02Bh, 08Bh, 090h, 04Fh, 035h, 066h, 034h, 00Ch, 026h, 040h, 01Bh, 081h, 0D3h, 0E5h, 0BDh, 0E7h, 0EEh, 094h, 00Ch, 0E4h, 061h, 020h, 05Ah, 0E3h, 07Eh
    db 0, 9, 15, 21, 30, 37, 43, 50, 57, 64, 72, 78, 85, 92, 98, 106, 112, 119, 126, 133, 141, 147, 156, 162, 170, 177, 182, 191, 198, 204, 210, 217, 225, 231, 239, 246, 254, 5, 12, 19, 24, 33, 38, 46, 53, 60, 67, 75, 80, 88, 95, 103, 109, 117, 124, 130, 138, 143, 151, 158, 165, 172, 180, 185, 193, 199, 208, 215, 222, 229, 234, 242, 248, 1, 7, 13, 21, 27, 35, 41, 49, 56, 64, 71, 76
    dw 7832, 61E4h, 56682, 7880
    db 'n', 0E4h, 'a', 'runhpndhiaufskndbabkwabsdh', 0
    db 0, 9, 15, 21, 29, 37, 42, 51, 58, 63, 72, 79, 84, 93, 99, 106, 114, 120, 128, 133, 142, 148, 155, 161, 169, 175, 182, 189, 196, 205, 210, 219, 224, 232, 239, 247, 252, 4, 12, 18, 25, 31, 38, 45, 53, 59, 66, 73, 81, 87, 96, 103, 109, 115, 124, 129, 138, 145, 152, 159, 166, 172, 180, 185, 194, 200, 208, 214, 222, 227, 235, 243, 250, 0, 8, 13, 20, 27, 35, 41, 48, 55, 62, 69, 78, 84, 92, 97, 104, 113, 119, 127, 134, 139, 148, 155, 161, 168, 174, 182, 188, 195, 204, 209, 216, 225, 231, 238, 245, 253, 3, 9, 16, 25, 32, 38, 46, 52, 58, 67, 72, 81, 86, 95, 101, 107, 115, 123, 128, 137, 142, 150, 157, 164, 172, 178, 184, 193, 199, 205, 214, 221, 228, 235, 240, 249, 254, 6, 12, 19, 28, 35, 40, 49, 56, 62, 69, 77, 83, 91, 96, 104, 111, 119, 125, 133, 140, 147, 153
    times 92 db 0
    dw 24754, 18570, 25456, 63974, 36022, 21614, 59829, 61E6h, 26154, 54519, 33749, 46729
    times 19 db 0
    db 't cheksbspcouowtp', 0E6h, 'B', 'bc npnp', 0
    db ' s', 0E6h, 'B', 'fhbnaib', 0
    times 273 db 0
    db 'llwiuuer', 0E6h, 'B', ' ef', 0
    db 2, 7, 14, 23, 30, 37, 44, 50, 57, 65, 72, 79, 85, 92, 98, 107, 114, 120, 128, 133, 140, 149, 155, 162, 168, 175, 184, 189, 196, 205, 210, 219, 225, 232, 240, 247, 254, 4, 10, 19, 25, 32, 38, 45, 53, 61, 68, 75, 82, 88, 95, 102, 108, 117, 124, 129, 136, 145, 152, 159, 164, 173, 180, 186, 194, 200, 206, 213, 221, 229, 235, 242, 249
    times 23 db 0
    dw 57777, 2862, 453, 25923, 36426, 64610, 41653, 41177, 42E6h, 46482, 51270, 2144
    db 2, 7, 14, 23, 30, 36, 44, 51, 56, 64, 70, 78, 85, 92, 99, 106, 113, 120, 128, 133, 140, 148, 154, 162, 169, 177, 182, 191, 197, 203, 210, 219, 224, 231, 240, 245, 253, 3, 10, 19, 26, 33, 38, 45, 52, 59, 67, 75, 80, 87, 96, 101, 109, 115, 122, 130, 137, 144, 151, 157, 166, 171, 178, 186, 194, 201, 207, 214, 221, 228, 234, 242, 248, 255, 6, 15, 22, 28, 36, 43, 49, 57, 62, 71, 77, 84, 91, 97, 106
    dw 42E6h, 36122, 8810, 28036, 31034, 43599, 31833, 20289, 8014, 14834, 47846, 10360, 11231
    times 298 db 0
    times 121 db 0
    db 055h, 025h, 0E4h, 061h, 072h, 01Fh, 088h, 07Ah, 01Dh, 0D5h, 0CFh, 001h, 0B0h, 027h, 0F2h, 0FAh, 00Ch, 04Dh, 034h, 03Fh, 06Eh, 06Ah, 084h, 046h, 0DFh, 0FCh, 076h, 0FBh, 0ECh, 0FBh, 038h, 042h, 089h, 034h, 011h, 07Ah, 0E9h, 0DDh, 071h, 0FEh, 0A5h, 019h, 070h, 0DCh, 078h, 082h, 0ABh, 0F4h, 05Ch, 0BDh, 092h, 04Ah, 096h, 0D7h, 04Dh, 0EEh, 0ABh, 08Dh, 02Bh, 018h, 043h, 0E6h, 09Eh, 046h, 02Ah, 0D5h, 05Ah, 0B7h, 0D1h, 0BDh, 0CEh, 0B7h, 035h, 0C7h, 086h, 02Eh, 027h, 0BCh, 0E4h, 08Eh, 050h, 0F0h, 047h, 071h, 0E0h, 00Ch, 046h, 053h, 010h, 05Eh, 0C7h, 0A0h, 0DDh, 0F9h, 014h, 098h, 0B2h, 0ADh, 05Fh, 090h, 05Ch, 01Ah, 0A7h, 00Ah, 00Ah, 02Fh, 011h, 06Dh, 0B8h, 0A2h, 07Dh, 09Bh
    db 06Eh, 0A0h, 044h, 0A3h, 051h, 064h, 0D0h, 0A1h, 09Fh, 01Ah, 0D7h, 049h, 085h, 0BDh, 0A6h, 02Fh, 0C9h, 04Fh, 05Bh, 0B9h, 044h, 024h, 0BDh, 0DDh, 076h, 0BCh, 005h, 0DEh, 060h, 070h, 0F2h, 0B0h, 02Fh, 0C9h, 0DAh, 0CBh, 09Fh, 025h, 068h, 014h, 09Bh, 068h, 0A6h, 024h, 0E5h, 003h, 0A1h, 08Eh, 024h, 019h, 055h, 079h, 0F3h, 075h, 051h, 024h, 017h, 097h, 08Bh, 082h, 01Ch, 05Fh, 0EEh, 03Ch, 0D9h, 03Ch, 0EDh, 045h, 076h, 02Ah, 06Eh, 083h, 050h, 06Dh, 052h, 06Eh, 082h, 0ADh, 08Eh, 080h, 049h, 0FCh, 05Ah, 02Bh, 063h, 015h, 088h, 0BFh, 0AAh, 04Dh, 046h, 0A4h, 054h, 0C2h, 020h, 0B9h, 002h, 0C0h, 0BDh, 0E0h, 044h, 0B3h, 075h, 08Dh, 0BAh, 0CAh, 0F7h, 009h, 0A3h, 0E4h, 061h, 057h, 02Ah, 0FFh, 0FAh, 031h, 03Eh, 06Bh, 07Dh, 035h, 092h, 0B2h, 07Ah, 09Eh, 0E9h, 078h, 0A3h, 04Ah, 002h, 0E6h, 055h, 084h, 061h, 069h, 021h, 0C2h, 027h, 080h, 0BFh, 047h, 059h, 097h, 0D4h, 06Bh
    dw 34529, 26250, 36702, 36010, 53028, 21188, 11278, 43527, 20468, 26718, 49936, 37684, 9090, 3069, 28627, 3987, 59631, 54119, 35757, 64205, 48957, 27907, 45657, 33025, 27404, 59169, 35202, 29992, 60396, 42E6h, 49790, 64284, 37667, 25594
    db 047h, 0A8h, 0C2h, 056h, 003h, 07Fh, 055h, 004h, 0B8h, 083h, 0CDh, 0E1h, 019h, 0C3h, 0F6h, 04Ah, 0E2h, 0BCh, 044h, 031h, 00Ah, 072h, 0A2h, 0EFh, 007h, 03Dh, 04Dh, 031h, 075h, 09Eh, 0C7h, 093h, 0A2h, 0ECh, 0E6h, 042h, 01Dh, 072h, 0E6h, 046h, 07Bh, 0D5h, 0BAh, 047h, 052h, 0F8h, 048h, 0D3h, 01Ah, 0A1h, 002h, 0A3h, 0CAh, 0D0h, 0E2h, 0D8h, 09Ch, 04Ah, 06Dh, 0B6h, 042h, 0EDh, 078h, 05Eh, 049h, 082h, 037h, 03Ch, 093h, 0B9h, 016h, 004h, 094h, 027h, 085h, 0E9h, 057h, 02Fh, 0C4h, 049h, 096h, 0EDh, 072h, 084h, 076h, 0EBh, 096h, 06Eh, 0F8h, 05Eh, 044h, 0FAh, 0DAh, 03Ch, 066h, 056h, 06Dh, 08Bh, 078h, 019h, 0D0h, 0A7h, 0C4h, 02Ch, 0FDh, 0ADh
    db 0DDh, 085h, 02Dh, 064h, 08Eh, 0E9h, 069h, 086h, 0BEh, 07Ah, 0A2h, 058h, 0CEh, 0A5h, 00Ch, 0FAh, 070h, 0C7h, 0C2h, 0A6h, 095h, 090h, 00Eh, 007h, 090h, 0CEh, 0CEh, 013h, 05Dh, 025h, 04Ch, 01Bh, 0D9h, 046h, 0A6h, 047h, 0ABh, 0AAh, 06Bh, 096h, 0E8h, 0D0h, 02Ch, 025h, 067h, 09Ah, 060h, 037h, 09Ch, 05Ch, 023h, 0C2h, 0D3h, 0EAh, 098h, 062h, 01Ah, 0E0h, 0D2h, 00Eh, 0CAh, 0FEh, 0D9h, 0F2h, 0F0h, 041h, 082h, 03Fh, 095h, 089h, 048h, 06Ah, 06Dh, 0ECh, 0B0h, 0E7h, 0AFh, 0C5h, 0CFh, 0A4h, 07Bh, 06Eh, 048h, 049h, 03Eh, 090h, 029h, 066h, 072h, 091h, 051h, 0DAh, 018h, 0EBh, 090h, 096h, 006h, 0B1h, 0A8h, 05Ah, 03Ah, 021h, 03Ah, 050h, 07Ch, 0F2h, 016h, 038h, 0D0h, 080h, 0D5h, 025h, 025h, 095h, 0CCh, 009h, 085h, 04Fh, 012h, 042h, 0E6h, 042h, 005h, 0D2h, 08Fh, 003h, 06Fh, 0F7h, 09Ch, 0B3h, 079h, 055h, 0B3h, 012h, 09Fh, 028h, 073h, 069h, 004h, 010h, 031h, 01Dh, 079h, 006h, 0C4h, 061h, 0B8h, 0AFh, 023h, 01Dh, 0DCh, 0F3h, 026h
    db 0BFh, 0FAh, 090h, 0E3h, 0CBh, 098h, 03Eh, 01Ah, 08Ch, 0BDh, 05Dh, 012h, 06Bh, 0D6h, 0C1h, 0C3h, 04Bh, 0EBh, 0D5h, 05Eh, 0D8h, 071h, 037h, 079h, 00Eh, 033h, 02Ch, 029h, 090h, 0D8h, 03Dh, 069h, 0B1h, 0A5h, 0BCh, 048h, 098h, 052h, 0EEh, 05Dh, 0C7h, 003h, 077h, 086h, 092h, 0A9h, 0F0h, 0E1h, 015h, 014h, 0DFh, 097h, 0E5h, 0B3h, 04Ah, 094h, 068h, 012h, 07Bh, 002h, 087h, 086h, 020h, 0E4h, 061h, 0CCh, 051h, 0C4h, 0E4h, 0A6h, 068h, 072h, 0A7h, 069h, 07Bh, 053h, 018h, 092h, 0DBh, 0C2h, 0F6h, 0F3h, 0FBh, 0B2h, 05Ch, 041h, 02Dh, 03Ah, 0B4h, 0D0h, 09Ah, 0C2h, 03Ch, 0D6h, 00Ch, 03Dh, 0E0h, 014h, 02Dh, 01Bh, 099h, 011h, 084h, 00Fh, 0D3h, 0E6h, 0BEh, 06Dh, 070h, 037h, 05Dh, 031h, 019h, 06Ch, 033h, 01Dh, 0B4h, 029h, 0C4h, 096h, 089h, 03Dh, 06Eh, 0B8h, 018h, 0ACh, 06Eh, 022h, 065h, 098h, 088h, 0A5h, 0F3h, 082h, 0E2h, 0E8h, 06Dh, 0B2h, 0F6h, 070h, 0E7h, 0E5h, 04Eh, 051h, 05Fh, 0B8h, 08Bh
    db 2, 7, 15, 23, 28, 36, 42, 49, 56, 65, 70, 77, 86, 93, 99, 107, 113, 121, 128, 133, 142, 149, 156, 162, 169, 175, 182, 191, 198, 204, 211, 219, 226, 232, 238, 245, 254, 5, 12, 19, 24, 31, 38, 46, 53, 61, 66, 74, 80, 88, 96, 102, 108, 115, 122, 130, 137, 144, 151, 159, 165, 171, 178, 187, 193, 200, 208, 213, 221, 228, 235, 241, 248, 0, 6, 14, 22, 29, 34, 42, 49, 57, 63, 69, 77, 84, 90, 97, 106, 113, 119, 126, 133, 140, 148, 155, 162, 167, 174, 182, 188, 195, 204, 209, 217, 224, 231, 239, 244, 251, 4, 11, 18, 25, 32, 39, 44, 52, 59, 65, 74, 79, 86, 95, 102, 107, 116, 122, 128, 137, 143, 149, 156, 163, 172, 177, 185, 191, 200, 205, 212, 220, 227, 235, 242, 249, 254, 5, 14, 20, 28, 34, 40, 48, 56, 62, 70, 77, 83, 90, 96, 105, 112, 119, 126, 132, 140, 145, 153, 160, 168, 175, 182, 188, 194, 203, 210, 215, 223, 231
    times 162 db 0
    db 'lk', 0E6h, 'B', ' mgktvtvnhnlvjkbwowe', 0
    dw 571, 3150, 10795, 9490, 1272, 10645, 59023, 51172, 11933, 44787, 28420, 36106, 28664, 25484, 53692, 55137, 25161, 28487, 11415, 24184, 5602, 43133, 28200, 48703, 24730, 45339, 37639, 21502, 13721, 56755, 42E6h
    db 2, 7, 15, 21, 29, 35, 44, 49, 58, 63, 71, 78, 84, 92, 99, 105, 113, 121, 127, 134, 140, 148, 156, 162, 168, 176, 182, 190, 198, 203, 210, 217, 226, 231, 239, 246, 253, 5, 10, 17, 26, 32, 38, 47, 52, 61, 68, 73, 82, 88, 96, 101, 109, 115, 122, 131, 138, 145, 151, 158, 166, 173, 179, 185, 194, 199, 206, 215, 220, 227, 234, 242, 248, 1, 8, 13, 22, 28, 36, 43, 49, 55, 64, 69, 78, 84, 91, 98, 106, 111, 120, 127, 134, 141, 148, 155, 160, 168, 174, 181, 189, 195, 203, 209, 217, 225, 232, 237, 244, 251, 2, 10, 16, 24, 30, 39, 44, 53, 60, 67, 72, 80, 86, 95, 100, 107, 116, 121, 130, 136, 142, 150, 157, 164, 172, 178, 184, 193, 198, 207, 212, 220, 226, 233, 240, 249, 254, 6, 12, 19, 28, 34, 41, 49, 55, 62, 69, 77, 83, 91, 96, 104, 110, 118, 124, 133, 140, 145, 154, 159, 167
    db 1, 9, 14, 21, 28, 35, 42, 49, 57, 65, 71, 78, 86, 93, 99, 107, 114, 119, 126, 134, 142, 149, 156, 163, 170, 175, 184, 190, 196, 205, 211, 219, 224, 231, 240, 246, 254, 4, 11, 19, 24, 32, 39, 47, 53, 60, 66, 74, 81, 89, 96, 102, 109, 115, 123, 129, 138, 145, 151, 158, 165, 171, 178, 186, 194, 201, 207, 213, 220, 229, 236, 242, 250, 1, 6, 14, 21, 28, 34, 42, 49, 56, 64, 70, 76, 84, 90, 98, 104, 112, 118, 127, 133, 141, 148, 153, 160, 168, 176, 183, 188, 195, 204, 209, 217, 225, 232, 237, 246, 251
    times 84 db 0
    db 1, 7, 16, 22, 29, 36, 43, 49, 56, 63, 70, 79, 85, 92, 99, 106, 112, 119, 126, 135, 140, 149, 155, 163, 170, 176, 184, 190, 198, 203, 211, 219, 224, 232, 240, 246, 254, 3, 12, 18, 26, 31, 39, 46, 53, 59, 66, 73, 80, 87, 96, 102, 109, 117, 122, 129, 136, 144, 152, 158, 166, 173, 178, 187, 194, 199, 207, 215, 220, 227, 236, 242, 249, 1, 8, 14, 20, 29, 36, 42, 48, 56, 62, 70, 78, 84, 90, 97, 105, 112, 120, 125, 133, 140, 147, 153, 162, 169, 174, 183, 188, 196, 203, 210, 217, 223, 232, 239, 245, 251, 3, 9, 18, 25, 30, 38, 44, 53, 58, 67, 72
    dw 10386, 16077, 25704, 49748, 55753, 22157, 28977, 54160, 8832, 38740, 54152, 42E6h, 57879, 30673
    db 0FBh, 0C7h, 09Ah, 09Ch, 03Ah, 066h, 05Bh, 015h, 0A6h, 00Ch, 02Ah, 0ABh, 0D4h, 053h, 094h, 0B9h, 0C5h, 075h, 078h, 092h, 0C8h, 0A5h, 0E6h, 042h, 03Ch, 063h, 075h, 0DFh, 078h, 0C9h, 065h, 0A9h, 0B6h, 067h, 08Dh, 06Fh, 05Bh, 00Dh, 00Eh, 08Fh, 0D4h, 095h, 070h, 056h, 04Ah, 0D5h, 030h, 022h, 090h, 01Fh, 0FEh, 0E2h, 0ECh, 0E7h, 0B5h, 039h, 0D0h, 063h, 092h, 069h, 098h, 033h, 006h, 075h
    db 'lobfnrdlgsb', 0E6h, 'a', 'tgwgdpholjv', 0
    db 060h, 0A1h, 008h, 0C6h, 0CAh, 0CDh, 09Ah, 069h, 055h, 0F1h, 062h, 0E6h, 0BAh, 02Ch, 08Eh, 04Fh, 0A5h, 064h, 03Ch, 077h, 0BDh, 0CAh, 042h, 0F7h, 078h, 0E0h, 0ABh, 0A6h, 08Bh, 043h, 053h, 0B5h, 078h, 011h, 0ACh, 046h, 0FEh, 074h, 00Eh, 0FFh, 0A5h, 01Fh, 0DFh, 01Bh, 03Eh, 0F9h, 0D7h, 047h, 04Bh, 056h, 07Dh, 05Eh, 0A6h, 036h, 0D4h, 091h, 0C7h, 0B6h, 075h, 0BEh, 006h, 082h, 09Ch, 0C5h, 006h, 04Dh, 0ACh, 030h, 0AEh, 012h, 0B9h, 0D2h, 031h, 0BDh, 07Eh, 05Ah, 01Dh, 070h, 0AAh, 0E4h, 061h, 085h, 0C9h, 09Ah, 099h, 08Ah, 0EDh, 0FDh, 051h, 0DEh, 0EBh, 012h, 096h, 052h, 086h, 014h, 051h, 0B6h, 02Bh, 0E4h, 038h, 031h, 0F6h, 046h, 08Ch
    times 253 db 0
    db 1, 7, 16, 23, 28, 36, 42, 49, 56, 65, 70, 78, 85, 93, 100, 107, 113, 121, 126, 135, 141, 147, 154, 163, 169, 176, 183, 189, 196, 205, 211, 217, 226, 231, 240, 247, 253, 3, 12, 18, 24, 33, 39, 46, 54, 61, 68, 73, 80, 88, 95, 101, 110, 116, 122, 129, 136, 145, 150, 159, 165, 173, 179, 185, 192, 199, 206, 215, 220, 228, 236, 241, 249, 1, 6, 14, 22, 27, 36, 42, 48, 57, 63, 71, 78, 85, 91, 99, 106, 112, 120, 127, 132, 141, 146, 153, 161, 167, 176, 181, 188, 197, 203, 210, 218, 225, 230, 237, 246, 253, 2, 9, 18, 24, 32, 38, 45, 51, 58, 66, 72, 81, 87, 95, 101, 107, 116, 123, 130, 135, 143, 151, 157
    times 26 db 0
    db 071h, 04Eh, 0E8h, 04Eh, 0D4h, 06Eh, 0C0h, 07Ch, 012h, 07Bh, 002h, 0A2h, 006h, 031h, 085h, 00Fh, 076h, 0D8h, 007h, 093h, 01Bh, 038h, 090h, 0CFh, 0E6h, 042h, 01Ah, 038h, 09Ch, 0C3h, 0B6h, 0E4h, 0DCh, 042h, 09Fh, 008h, 08Bh, 069h, 04Ch, 0A7h, 084h, 083h, 02Ch, 0FEh, 03Bh, 002h, 0D0h, 0BCh, 0FDh, 06Dh, 0B8h, 033h, 0F6h, 090h, 06Dh, 0B6h, 027h, 023h, 0E9h, 0FEh, 0DBh, 065h, 0B3h, 0B3h, 09Fh, 0E5h, 0F7h, 0EAh, 0B0h, 00Bh, 055h, 001h, 072h, 04Ah, 07Dh, 00Ah, 072h, 05Ah, 0B0h, 0C7h, 0F1h, 043h, 052h, 06Bh, 0CCh, 0DAh, 0B3h, 012h, 02Fh, 0BAh, 052h, 016h, 00Bh, 01Dh, 0BFh, 0A9h, 0CAh, 0E0h, 001h, 0A3h, 0C8h, 0D2h, 06Dh, 0CBh, 0D8h, 04Bh, 0DCh, 0C6h, 091h, 024h, 022h, 043h, 06Eh, 0FCh, 0AFh, 065h, 035h, 0DAh, 0E3h, 044h, 04Fh, 0C4h, 0F7h, 087h, 006h, 084h, 0CFh, 09Fh, 06Ch, 0CBh, 02Fh, 03Bh, 05Dh, 0E9h, 0A5h, 09Dh, 099h, 029h, 02Bh, 09Eh, 055h, 0C4h, 075h, 024h, 095h, 0C5h, 079h, 025h, 07Bh, 024h, 0D2h, 0FDh, 005h, 003h, 02Fh, 0DFh, 04Bh, 0B1h, 004h, 062h, 0B6h, 017h, 078h
    times 38 db 0
    db 2, 7, 15, 21, 30, 37, 43, 49, 57, 64, 72, 79, 84, 91, 99, 105, 114, 120, 127, 133, 142, 147, 156, 162, 169, 177, 184, 191, 196, 204, 210, 218, 226, 231, 239, 247, 254, 4, 10, 18, 26, 32, 38, 46, 52, 61, 67, 75, 82, 89, 96, 102, 110, 115, 122, 129, 138, 143, 152, 157, 164, 171, 180, 187, 194, 200, 208, 214, 220, 227, 236, 243, 248, 0, 6, 15, 22, 28, 34, 42, 49, 56, 63, 69, 78, 83, 90, 97, 105, 113, 120, 126, 134, 141, 147, 155, 161, 169, 174, 181, 188, 196, 202, 209, 216, 225, 230
    db 'odgsmsgbp rbwdaghwkuakvel', 0E6h, 'B', 'jv j oob', 0
    dw 24978, 63375, 22753, 39401, 40725, 38738, 61E6h, 31796, 46188, 34435, 64077, 773, 65163, 7024, 8437, 1662, 43315, 25119, 19417
    dw 41467, 60173, 46392, 46824, 62933, 13948, 11053, 55565, 65300, 52446, 52089, 10298, 61E4h, 30303, 37761, 59101, 10815, 44648, 61119, 39012, 29520
    db 'nbjvvrmd', 0E6h, 'a', 'wicosvhpb h', 0
    db 015h, 053h, 001h, 08Ah, 03Eh, 043h, 0E4h, 061h, 00Bh, 059h, 098h, 03Eh, 01Ch, 02Eh, 03Fh, 0D2h, 079h, 09Ah, 0B5h, 05Eh, 07Ah, 0C1h, 0B9h, 029h, 037h, 0D7h, 034h, 04Eh, 0E0h, 01Eh, 034h, 046h, 085h
    times 268 db 0
    db 'n ljeriuaolcjlgpba', 0E6h, 'B', 'mmhr', 0
    db 'hjvewvjhaf otbwkijfaubdunjnrmblwlss', 0E6h, 'B', 'rph', 0
    db 'op tbpdrifvowfewmrija', 0E6h, 'B', 'nacroosu', 0
    db '', 0E6h, 'a', 'snlvcrdwdo wbtjchd', 0
    db 097h, 00Dh, 040h, 0C9h, 078h, 0BDh, 093h, 041h, 033h, 01Ah, 077h, 00Dh, 0A7h, 092h, 05Fh, 049h, 015h, 0B5h, 0A4h, 049h, 0E6h, 061h, 02Eh, 0E5h, 007h, 059h, 076h, 0E9h, 082h, 0A7h, 091h, 015h, 052h, 032h, 09Fh, 0A3h, 0B0h, 0E0h, 0C8h, 05Bh, 04Fh, 032h, 015h, 032h, 0A2h, 0B9h, 0B5h, 031h, 0BFh, 033h, 0F6h, 033h, 09Dh, 050h, 06Fh, 0D4h, 094h, 0A6h, 061h, 09Ch, 095h, 049h, 078h, 00Dh, 0FAh, 0B4h, 063h, 0BBh, 02Dh, 08Dh, 062h, 040h, 01Eh, 0BEh, 03Ah, 023h, 02Eh, 0F1h, 07Fh, 070h, 0C2h, 04Ch, 05Fh, 060h, 02Ah, 05Dh, 0D0h, 063h, 023h, 06Eh, 006h, 034h, 027h, 059h, 0C5h, 0A3h, 051h, 081h, 012h, 095h, 0D6h, 0DDh, 0E2h, 044h, 03Bh, 010h, 07Ah, 0A1h, 0B5h, 04Ch, 09Eh, 0F1h, 04Fh, 017h, 057h, 0B4h, 05Fh, 08Eh, 089h, 033h, 07Ch, 00Fh, 043h, 04Ah, 026h, 085h, 021h, 060h, 073h, 032h, 057h, 068h, 07Eh, 0FAh, 0D3h, 08Fh, 080h, 0D9h, 085h, 0C6h, 09Ah, 0BFh, 070h, 0D1h, 00Dh, 0F2h, 09Eh, 03Ch, 07Dh, 03Bh, 029h, 0BAh, 040h, 0DFh, 070h, 00Eh, 074h, 0E5h, 009h, 039h, 02Ch, 03Eh, 0F8h, 05Eh, 000h, 0B1h, 07Dh, 097h, 0B9h, 0B2h, 05Bh, 0ADh, 0D9h, 05Ch, 0BAh, 048h, 090h, 0DEh, 030h, 096h, 0C7h
    times 261 db 0
    db ' vnhsewch ', 0E6h, 'B', 'fkwunwoj sg', 0
    db 'jgwfbcsjrvi envvlpnukhcrtj', 0E6h, 'a', 'bscl', 0
    dw 50377, 31521, 10372, 42E6h, 6429, 35745, 27885, 56074, 29306, 47210, 50500, 27443, 28870, 5413, 37268
    dw 34732, 58123, 25274, 55761, 42505, 35898, 20499, 4151, 41564, 17814, 9477, 13693, 30721, 28978, 59861, 37686, 42087, 49107, 19496, 41095, 58020, 32961, 54142, 43077, 45186, 30195, 40248, 42E6h
    dw 56455, 44385, 25635, 12332, 20031, 14429, 38944, 3047, 39655, 24806, 38971, 50453, 11428, 42E6h, 44681, 39237, 16542, 10058, 9510, 37353
    db 0C0h, 045h, 0BDh, 041h, 03Bh, 0B4h, 0A9h, 028h, 0D0h, 0CFh, 078h, 0C1h, 0F5h, 03Eh, 095h, 067h, 032h, 0B7h, 0E5h, 06Eh, 082h, 052h, 0FEh, 070h, 0BCh, 086h, 0BAh, 047h, 0C5h, 070h, 04Eh, 04Ah, 03Ah, 0FFh, 07Dh, 0B7h, 022h, 050h, 046h, 0C0h, 0CBh, 083h, 060h, 083h, 07Ch, 083h, 010h, 004h, 01Dh, 0B7h, 03Ch, 08Dh, 0A4h, 067h, 015h, 0B5h, 02Bh, 0BCh, 0D8h, 026h, 028h, 04Eh, 040h, 0C3h, 0D3h, 077h, 078h, 06Eh, 016h, 0BCh, 06Fh, 08Ch, 047h, 066h, 030h, 080h, 067h, 07Ah, 02Bh, 08Dh, 014h, 067h, 06Ah, 006h, 03Ch, 0A2h, 049h, 0F7h, 07Fh, 0E6h, 016h, 0ACh, 09Dh, 078h, 0A2h, 07Ah, 0A2h, 037h, 00Ch, 0BCh, 0E6h, 061h, 03Eh, 079h, 0EDh, 08Eh, 074h, 075h, 053h, 0C6h, 047h, 081h, 0EDh, 0C7h, 090h, 06Eh, 073h, 06Eh, 0ECh, 057h, 096h, 089h
    db 'edlcm', 0E6h, 'a', 'wvnhd', 0
    db 2, 7, 16, 22, 28, 35, 43, 50, 57, 63, 72, 77, 85, 92, 98, 106, 112, 121, 126, 134, 140, 147, 154, 163, 168, 176, 184, 190, 197, 204, 211, 219, 225, 233, 240, 246, 254, 3, 10, 19, 26, 31, 40, 46, 54, 61, 67, 74, 80, 87, 95, 102, 109, 115, 124, 130, 137, 144, 152, 159, 165, 171, 178, 187, 192, 199, 207, 213, 222, 228, 235, 242, 250, 0, 7, 15, 22, 28, 36, 42, 49, 55, 64, 71, 77, 83, 92, 98, 105, 112, 120, 125, 132, 139, 148, 155, 162, 168, 176, 181, 188, 196, 203, 211, 217, 223, 232, 237, 245, 252, 4, 11, 16, 24, 32, 38, 45, 52, 58, 67, 73, 80, 86, 94, 101, 109, 114, 122, 130, 137, 144, 150, 157, 164, 172, 179, 186, 193, 199, 205, 212, 220, 226, 235, 242, 249, 255, 7, 14, 19, 27, 35, 42, 47, 56, 62, 70, 76, 83, 89, 98, 105, 110, 118, 124, 133, 138, 146, 154, 160, 166, 174, 181, 189, 195, 202, 209, 216, 224, 231, 238, 244, 252, 2, 9, 17, 22, 29, 36, 44, 51, 58, 65, 72, 80, 86, 94, 99, 107, 113, 121, 128, 135, 141, 150, 156, 163, 171, 177, 185, 190, 199, 205, 213, 219, 226, 234, 240, 246
    db 'o', 0E4h, 'a', 'usrdbkd', 0
    db 0C5h, 019h, 0A0h, 0FAh, 0AAh, 096h, 093h, 0C3h, 050h, 018h, 0B0h, 0A3h, 022h, 07Bh, 0A1h, 0D1h, 0C2h, 0E6h, 05Eh, 0E9h, 061h, 083h, 056h, 013h, 03Ah, 0B2h, 05Ah, 0B1h, 0E3h, 0F6h, 0BFh, 04Ch, 0A5h, 088h, 071h, 039h, 038h, 0C9h, 089h, 06Eh, 0E1h, 059h, 0CBh, 083h, 01Bh, 005h, 065h, 0EAh, 0AFh, 050h, 0EFh, 046h, 04Dh, 07Bh, 065h, 052h, 0AFh, 056h, 002h, 0ABh, 024h, 0D8h, 034h, 0DCh, 057h, 070h, 0FFh, 0A5h, 004h, 069h, 0E9h, 082h, 032h, 061h, 0D2h, 084h, 0A3h, 0EEh, 03Eh, 0D5h, 057h, 0FBh, 04Ch, 080h, 087h, 0F4h, 057h, 0D7h, 04Fh, 0FEh, 007h, 076h, 0A1h, 0F2h, 0C0h, 0A5h, 0DCh, 044h, 080h, 00Fh, 08Ch, 0B1h, 059h, 05Ch, 0D4h, 0E1h, 00Ah, 051h, 04Bh, 0F1h, 01Bh, 034h, 0A5h, 07Fh, 0CFh, 07Ch, 0B3h, 033h, 0EFh, 04Bh, 0CFh, 07Bh, 03Eh, 0E6h, 061h, 052h, 0DDh, 0A1h, 09Ah, 03Bh, 01Ah, 016h, 06Ah, 0E4h, 0CCh, 037h, 03Ch, 099h, 0E9h, 016h, 083h, 06Fh, 01Eh, 076h, 0A5h, 08Eh, 057h, 03Dh, 031h, 053h, 0F8h, 094h, 0A3h, 03Bh, 0A9h, 037h, 0ACh, 0ABh, 07Ah, 020h, 07Ch, 0CDh, 0FFh, 0EAh, 0BBh, 019h, 03Eh, 0C9h, 000h, 06Dh, 0A2h, 015h, 03Eh, 0CBh, 05Ah, 01Eh, 0D2h, 0B5h, 059h, 07Dh, 024h, 064h, 0A2h
    db 2, 7, 14, 21, 30, 36, 43, 50, 58, 64, 72, 79, 85, 92, 98, 106, 114, 120, 126, 135, 140, 149, 155, 161, 168, 176, 183, 190, 196, 205, 212, 218, 226, 232, 239, 247, 253, 5, 12, 19, 26, 33, 38, 47, 52, 61, 66, 75, 82, 87, 95, 101, 109, 116, 124, 131, 138, 144, 152, 158, 165, 172, 178, 187, 193, 199, 206, 215, 222, 228, 235, 242, 250, 0, 7, 14, 21, 28, 35, 42, 48, 56, 62, 70, 77, 84, 90, 98, 106, 112, 118, 126, 133, 139, 146, 153, 162, 168, 175, 183, 190, 195, 202, 210, 217, 223, 231, 237, 245, 253, 3, 11, 17, 23, 32, 37, 45, 53, 59, 67, 73, 80, 88, 95, 100, 107, 115, 123, 129, 135, 144, 151, 156, 163, 172, 177, 186, 192, 199, 207, 214, 220, 226, 233, 242, 248, 0, 7, 14, 21, 28, 33, 42, 48, 56, 62, 70, 75, 84, 89, 98, 104, 111, 119, 126, 133, 138, 145, 152, 159, 167, 173, 182, 188, 196, 201, 210, 215, 222, 230, 236, 244, 251, 1, 9, 16, 23, 31, 36, 43, 50, 58, 66, 71, 80, 87, 94, 101, 107, 115, 122, 129, 134, 141, 148, 155, 164, 169, 176, 183, 191
    db 1, 9, 15, 22, 28, 37, 43, 49, 57, 63, 71, 79, 84, 91, 98, 105, 113, 121, 127, 133, 140, 149, 155, 161, 169, 176, 182, 191, 197, 203, 212, 217, 225, 232, 238, 246, 254, 5, 11, 17, 24, 31, 40, 45, 54, 61, 66, 74, 81, 89, 96, 103, 108, 116, 124, 129, 136, 145, 151, 159, 164, 173, 179, 187, 193, 201, 208, 215, 222, 229, 234, 241, 249, 1, 8, 14, 21, 27, 36, 43, 48, 55, 63, 70, 77, 83, 90, 99, 104, 111, 119, 127, 133, 140, 147, 154, 162, 169, 175, 181, 189, 196, 204, 211, 218, 223, 232, 238, 245, 253, 2, 10, 16, 25, 32, 37, 46, 53, 59, 65, 73, 81, 86, 94, 100, 107, 116, 123, 129, 136, 144, 151, 157, 163, 171, 177, 186, 193, 200, 206, 212, 220, 227, 234, 240, 248, 254, 5, 14, 19, 28, 34, 42, 49, 55, 63, 68, 75, 84, 91, 98, 105, 110, 117, 126, 131, 138, 147, 152, 160, 166, 175, 182, 187, 196, 202, 210, 217, 223, 231, 237, 245, 252, 1, 9, 17, 23, 31, 38, 44, 50, 57, 65, 72, 79, 85, 94, 100, 106, 114, 122, 128, 134, 142, 150, 156, 164, 169, 177, 183, 192, 199, 204, 212, 218, 225, 232, 241, 247, 253, 6, 12, 19, 27, 32, 39, 46, 55, 61, 68, 75, 82, 88, 96
    dw 24395, 14666, 38989, 48499, 25665, 38196, 24506, 793, 24834, 38211, 15225, 20069, 59782, 13449, 42E6h, 64177, 27134, 31481, 42110, 20383, 29039, 6673, 38635, 23705
    db 2, 8, 15, 21, 29, 36, 42, 51, 56, 63, 72, 79, 84, 93, 100, 105, 113, 120, 127, 135, 140, 149, 155, 161, 168, 176, 182, 191, 197, 203, 211, 218, 224, 231, 240, 245, 253, 4, 10, 19, 26, 31, 40, 47, 52, 61, 67, 75, 80, 88, 95, 103, 108, 116, 122, 129, 138
    times 37 db 0
    db 0, 8, 15, 22, 30, 35, 42, 49, 58, 65, 71, 78, 84, 93, 99, 105, 114, 120, 126, 133, 142, 149, 154, 161, 169, 175, 183, 190, 197, 205, 211, 217, 226, 231, 239, 247, 253, 4, 12, 19, 24, 31, 40, 46, 54, 59, 67, 73, 81, 87, 96, 103, 109, 117, 123, 131, 138, 144, 150, 158, 164, 172, 179, 185, 194, 201, 207, 214, 221, 229, 235, 242, 249, 1, 6, 14, 21, 28, 36, 42, 49, 57, 64, 70, 78, 83, 91, 99, 106, 113, 120, 125, 133, 141, 147, 153, 160, 167, 175, 181, 190, 195, 204, 211, 217, 225, 230, 238, 246, 252, 2, 11, 16, 23, 30, 38, 46, 52, 58, 66, 72, 79, 87, 95, 100, 108, 116, 122, 130, 137, 142, 150, 158, 164, 171, 177, 184, 191, 199, 205, 214, 221, 226, 234, 240, 247, 0, 7, 14, 21, 27, 34, 40, 48, 54, 62, 68, 77, 84, 89, 96, 104, 110, 118, 124, 133, 139, 145, 152, 161, 168, 175, 181, 187, 195, 201
    times 111 db 0
    db 1, 8, 16, 21, 28, 37, 42, 49, 57, 63, 71, 78, 86, 91, 98, 105, 113, 121, 128, 134, 142, 148, 154, 163, 168, 176, 183, 189, 196, 205, 211, 217, 224, 231, 240, 247, 253, 3, 12, 17, 25, 32, 40, 46, 54, 59, 68, 74, 81, 87, 94, 101, 108, 116, 122, 129, 137, 145, 152, 159, 166, 173, 180, 185, 193, 199, 208, 213, 220, 229, 236, 242, 249, 0, 8, 13, 21, 28, 36, 43, 50, 55, 63, 70, 78, 83, 92, 99, 105, 111, 118, 126, 134, 141, 146, 155, 162, 167, 174, 181, 190, 197, 203, 211, 216, 223, 230, 237, 244
    times 78 db 0
    dw 11664, 4188, 53575, 63582, 3563, 49682, 8845, 3961, 8503, 28120, 41365, 33507, 20535, 465, 17095, 44271, 49459, 44583, 42019, 61E4h, 3567, 35809, 16995, 48358, 21718, 51469, 22388, 35044, 51480, 13669, 5466, 58802, 37517, 54132, 50426, 58398, 70
    db 0, 7, 16, 22, 29, 37, 44, 50, 56, 65, 70, 79, 84, 92, 100, 107, 113, 120, 127, 134, 140, 148, 154, 163, 168, 175, 182, 189, 196, 204, 210, 217, 226, 231, 239, 246, 253, 3, 11, 19, 25, 31, 38, 47, 52, 59, 66, 75, 80, 88, 96, 103, 108, 116, 124, 130, 136, 145, 151, 159, 165, 171, 178, 185, 194, 200, 208, 214, 221, 229, 234, 241, 249, 0, 8, 15, 22, 29, 34, 42, 49, 56, 62, 69, 76, 83, 90, 97, 104, 112, 118, 126, 133, 141, 146, 153, 160, 168, 174, 181, 188, 196, 203, 209, 218, 225, 230, 239, 244, 252, 2, 9, 16, 25, 32, 39, 46, 51
    dw 62860, 46157, 42E6h, 15100, 32460, 47056, 61479, 13407, 62838, 36421, 13582, 2744, 44715, 28984, 5691, 46774, 24130, 45001, 58537, 53250, 55897, 24265, 24708, 49850, 14075, 15061, 15691, 41997
    db 2, 8, 15, 22, 29, 36, 43, 51, 58, 63, 71, 79, 85, 93, 98, 106, 113, 119, 128, 133, 141, 148, 155, 162, 170, 177, 182, 189, 196, 203, 212, 219, 225, 231, 239, 247, 253, 3, 10, 18, 25, 33, 39, 45, 52, 61, 68, 73, 80, 88, 96, 103, 108, 117, 123, 130, 138, 144, 151, 159, 164, 172, 178, 187, 194, 199, 208, 215, 221, 229, 236, 242, 248, 255, 6, 15, 21, 28, 36, 43, 50, 57, 62, 71, 78, 83, 92, 98, 104, 113, 120, 127, 134, 140, 147, 154, 161, 167, 176, 183, 190, 197, 203, 210, 217, 224, 231, 239, 244, 253, 4, 9, 18, 25, 32, 37, 44, 51, 58
    dw 47150, 8443, 5082, 22301, 12264, 50423, 53829, 27932, 17865, 42558, 60998, 21542, 12251, 38540, 59367, 32033, 42557, 25218, 32167, 60799, 61E4h, 25468, 14900, 42398, 48349, 10811, 57262, 36959, 38351, 42623, 31601, 46095, 55546, 12447, 2882
    db 'kadrd', 0E6h, 'a', 'c ic', 0
    db 'jsibmvpr', 0E6h, 'a', 'e k', 0
    db 1, 9, 14, 23, 29, 35, 42, 51, 57, 64, 71, 79, 84, 92, 99, 106, 113, 121, 126, 133, 141, 149, 156, 162, 169, 177, 182, 191, 198, 205, 210, 218, 226, 233, 239, 246, 252, 3, 11, 19, 26, 33, 38, 45, 52, 60, 66, 74, 82, 88, 94, 101, 108, 116, 122, 131, 136, 144, 150, 158, 164, 171, 179, 185, 193, 200, 206, 215, 221, 228, 235, 242, 248, 1, 6, 15, 21, 28, 36, 41, 49, 56, 64, 70, 76, 85, 90, 97, 106, 113, 118, 125, 133, 140, 147, 155, 160, 168, 174, 182, 190, 195, 202, 209, 216, 225, 230, 239, 245, 251, 3, 11, 17, 24, 32, 38, 45, 53, 60, 66, 74, 81, 88, 95, 100, 109, 116, 121, 128, 135, 143, 150, 156, 165, 172, 179, 184, 192, 200, 206, 214, 220, 226, 233, 240, 247, 255, 6, 13, 19, 27, 35, 42, 49, 54, 62, 69
    dw 57108, 22662, 52528, 36363, 55530, 6608, 13699, 30704, 10921, 28474, 20978, 6687, 26920, 50771, 61168, 64590, 1313, 3979, 64790, 42E6h, 41333, 21401, 25392
    db 2, 7, 16, 21, 30, 36, 42, 49, 57, 63, 71, 79, 85, 91, 98, 107, 112, 119, 127, 135, 141, 147, 156, 161, 170, 177, 183, 189, 198, 203, 212, 218, 225, 233, 238, 247, 253, 3, 12, 18, 24, 31, 39, 47, 53, 59, 66, 75, 80, 89, 94, 102, 109, 117, 124, 131, 138, 145, 151, 157, 166, 173, 179, 185, 192, 199, 208, 213, 222, 229, 236, 242, 248, 255, 6, 15, 20, 27, 34, 41, 49, 56, 63, 69, 76, 85, 90, 97, 105, 113, 119, 125, 133, 141, 148, 155, 161, 167, 175, 181, 188, 195, 202, 209, 218, 223, 232, 237, 244, 251, 3, 9, 17, 24, 32, 39, 44, 52, 59, 65, 74, 79, 86, 95, 101, 107, 115, 121, 130, 137, 143, 151, 157, 163, 171, 177, 185, 191, 200, 207, 213, 221, 227, 235, 240, 248, 255, 6, 12, 21, 26, 34, 40, 47, 56, 62, 69, 75, 83, 91, 97, 105, 110, 118, 125, 131, 139, 145, 154, 159, 167, 174, 182, 189
    dw 31886, 56896, 10906, 20128, 4250, 10329, 13654, 7293, 56895, 22223, 2958, 51403, 2379, 25311, 14078, 47314, 42E6h, 63304, 47936, 3732, 50371, 18419, 15025, 60654, 28051, 11671, 62315, 7453, 23599, 15764, 19158, 24549, 16743, 32103
    db 090h, 002h, 001h, 074h, 0F2h, 0D8h, 0B4h, 0B4h, 015h, 0CAh, 084h, 00Dh, 02Ch, 0E6h, 061h, 005h, 093h, 0C3h, 0A6h, 081h, 0F4h, 0A7h, 066h, 021h, 0EFh, 067h, 042h, 009h, 05Eh, 0D9h, 07Ah, 02Dh, 0ACh, 0E2h, 027h, 0BBh, 037h, 047h, 05Eh, 0CFh, 0CBh, 0DDh, 0FCh, 0B3h, 0D0h, 0D2h, 0D5h, 0BFh, 0E4h, 023h, 0B7h, 017h, 049h, 017h, 083h, 00Dh, 04Ah, 02Dh, 027h, 0B7h, 0E3h
    times 219 db 0
    db 081h, 08Dh, 002h, 009h, 0D6h, 01Eh, 08Bh, 044h, 069h, 095h, 05Ch, 0EBh, 0E3h, 0EFh, 0E6h, 07Ch, 089h, 01Ch, 00Dh, 09Dh, 096h, 059h, 0EFh, 023h, 023h, 0A9h, 0D0h, 087h, 028h, 01Fh, 004h, 009h, 009h, 061h, 0E1h, 095h, 067h, 0F8h, 0EAh, 05Fh, 060h, 046h, 056h, 035h, 0D2h, 05Bh, 0CAh, 091h, 093h, 0ACh, 0EAh, 0E7h, 0A1h, 023h, 01Ah, 009h, 046h, 06Ch, 080h, 07Eh, 0DDh, 021h, 0DCh, 0D5h, 0A7h, 081h, 0E0h, 010h, 0E6h, 073h, 0B6h, 067h, 034h, 04Ch, 096h, 0BAh, 0B4h, 0F9h, 02Ah, 0D1h, 028h, 005h, 039h, 068h, 0BEh, 0E9h, 005h, 016h, 04Eh, 020h, 08Eh, 04Ah, 0BCh, 0CDh, 0EAh, 006h, 03Eh, 001h, 0FAh, 063h, 06Ah, 0E6h, 0ADh, 0B2h, 0CFh, 09Ch, 060h, 0A9h, 099h, 06Eh, 0FBh, 002h, 0D5h, 05Ch, 0C8h, 02Eh, 0E8h, 022h, 067h, 079h, 017h, 09Ch, 0C3h, 0E6h, 042h, 098h, 014h, 073h, 073h, 0AAh, 03Bh, 017h, 08Ch, 064h, 06Ah, 07Bh, 032h, 00Bh, 093h, 0C6h, 012h, 0DAh, 021h, 053h, 026h, 058h, 0F7h, 080h, 08Dh, 007h, 0ECh, 0ECh, 07Dh, 095h, 06Ah, 019h, 072h, 0D2h, 00Eh, 01Bh, 0B3h, 074h, 0FFh, 00Fh, 038h, 074h, 041h, 0B2h
    db 'oppcg cofwbiolt', 0E6h, 'a', 'iscojhs iredusoo', 0
    db 1, 8, 16, 22, 29, 37, 43, 50, 56, 65, 70, 77, 85, 92, 100, 106, 112, 120, 128, 135, 140, 148, 154, 163, 170, 176, 182, 191, 197, 203, 212, 217, 226, 232, 239, 246, 253, 4, 11, 18, 24, 31, 38, 46, 52, 59, 66, 73, 80, 87, 94, 101, 110, 115, 124, 130, 138, 143, 151, 159, 165, 172, 178, 185
    dw 41289, 51555, 34049, 58543, 60643, 46744, 2693, 18855, 18829, 2018, 20921, 55303, 43479, 3690, 51876, 31691, 24310, 44160, 18989, 21612, 820, 58391, 58277, 18456, 52335, 46227, 48522, 14519, 16827, 61E6h, 5280, 14104, 62928, 680, 49656, 59805, 57377
    times 176 db 0
    db 'lrskj oldgpfnr', 0E4h, 'a', 'cspf ', 0
    db 1, 8, 14, 21, 30, 35, 44, 50, 57, 65, 72, 77, 85, 93, 100, 106, 113, 120, 128, 134, 142, 149, 154, 163, 170, 176, 182, 191, 198, 203, 211, 217, 226, 232, 239, 245, 253, 3, 10, 18, 24, 33, 39, 45, 54, 61, 66, 75, 82, 89
    times 54 db 0
    db 0, 9, 14, 23, 29, 37, 42, 49, 58, 65, 71, 78, 86, 92, 100, 105, 113, 120, 128, 133, 141, 148, 154, 163, 168, 175, 184, 189, 196, 205, 210, 217, 225, 231, 239, 247, 252, 4, 10, 19, 25, 32, 40, 46, 53
    db 'lpcrsdw', 0E6h, 'a', 'fwbkpde', 0
    db 'gj', 0E6h, 'B', 'eshmgc', 0
    times 75 db 0
    times 293 db 0
    dw 14808, 61672, 9999, 58124, 49243, 225, 23480, 47336, 24503, 61E6h, 59695, 37489
    db 'gfigtdraveakjllvtfbm', 0E6h, 'B', 'dvi', 0
    db 2, 9, 16, 22, 30, 36, 44, 50, 56, 63, 72, 77, 84, 91, 98, 106, 113, 119, 127, 134, 142, 148, 156, 162, 169, 175, 183, 191, 197, 203, 211, 219, 225, 233, 240, 245, 252, 5, 10, 19, 24, 33, 40, 47, 54, 61, 67, 74, 82, 89, 94, 103, 109, 115, 123, 130, 136, 143, 150, 157, 165, 173, 179, 186, 193, 199, 208, 214, 220, 229, 235
    db 036h, 017h, 0C4h, 07Bh, 0B4h, 019h, 0A6h, 02Eh, 042h, 015h, 0F1h, 09Eh, 066h, 0FCh, 030h, 0E7h, 0A2h, 09Ah, 0D2h, 08Ah, 002h, 063h, 096h, 09Dh, 08Ch, 037h, 08Eh, 08Bh, 0FAh, 077h, 013h, 0D2h, 08Fh, 025h, 06Ch, 0E9h, 03Ah, 09Ch, 027h, 04Eh, 007h, 017h, 0FCh, 08Ch, 053h, 06Ah, 08Fh, 072h, 055h, 0E4h, 015h, 061h, 0E6h, 0ABh, 041h, 0F1h, 001h, 04Eh, 02Ch, 05Fh, 0B0h, 0DDh, 05Eh, 0E6h, 0B7h, 08Dh, 066h, 044h, 0EFh, 025h, 01Ah, 0A2h, 083h, 057h, 0A4h, 09Fh, 0E8h, 01Eh, 0F0h, 0C0h, 0D9h, 09Eh, 09Ch, 0A2h, 0F3h, 050h, 0E3h, 053h, 00Fh, 013h, 0F9h, 0E5h, 08Ah, 0E3h, 0ECh, 029h, 0B1h, 083h, 085h, 03Dh, 0D6h, 0D4h, 006h, 064h, 03Ch, 0F7h, 026h, 0DDh, 010h, 08Ah, 0C9h, 064h, 066h, 096h, 0F9h, 066h, 0CBh, 0BDh, 0C7h, 0E6h, 042h, 06Eh, 0A8h, 096h, 01Dh, 045h, 04Bh, 0CCh, 0D5h, 0BEh
    dw 59767, 45461, 8077, 61E4h, 38031, 43275
    db 0BFh, 01Eh, 0ABh, 067h, 0B8h, 07Dh, 031h, 0E3h, 083h, 0E4h, 0F7h, 01Eh, 0DFh, 07Bh, 08Ch, 01Ah, 097h, 02Ch, 027h, 03Eh, 045h, 09Bh, 05Dh, 068h, 0BEh, 092h, 008h, 055h, 0D6h, 0E2h, 003h, 04Dh, 0B2h, 009h, 05Bh, 06Fh, 015h, 089h, 08Dh, 061h, 064h, 0E9h, 02Bh, 0C5h, 048h, 0B0h, 0DCh, 0BAh, 0D5h, 08Eh, 027h, 049h, 033h, 085h, 006h, 06Ah, 021h, 0E4h, 061h, 0A6h, 009h, 079h, 0D8h, 0F7h, 00Dh, 0BDh, 079h, 0DDh, 027h, 067h, 044h, 0ADh, 08Dh, 007h, 0FEh, 0C9h, 040h
    times 117 db 0
align 16, db 0
stack:
    times 200h db 0
MZ_END
