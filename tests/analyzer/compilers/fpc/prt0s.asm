; Start-up object of the small memory model for Free Pascal's i8086-msdos
; RTL: sets up DGROUP, the stack and the near heap, calls the program, and
; gives the RTL the calls it takes from here (Intr, MsDos, the divide vector
; kept over the run, the check of the null area).
; nasm -f obj -o prt0s.o prt0s.asm
        cpu 8086

        segment _TEXT use16 class=CODE align=1
        segment _NULL use16 class=BEGDATA align=16
        segment _AFTERNULL use16 class=BEGDATA align=2
        group DGROUP _NULL _AFTERNULL

        extern PASCALMAIN
        extern __fpc_PrefixSeg:wrt DGROUP, dos_version:wrt DGROUP, __SaveInt00:wrt DGROUP
        extern __stktop:wrt DGROUP, __stkbottom:wrt DGROUP
        extern __nearheap_start:wrt DGROUP, __nearheap_end:wrt DGROUP, __heapsize:wrt DGROUP
        extern ___stack:wrt DGROUP, ___stacktop:wrt DGROUP, ___heap:wrt DGROUP

NULL_SIZE equ 16

        segment _NULL
null_area: times NULL_SIZE db 0

        segment _AFTERNULL
        dw 0

        segment _TEXT
..start:
        mov ax, DGROUP
        mov ds, ax
        mov [__fpc_PrefixSeg], es       ; DOS starts a program with ES = its PSP
        cli
        mov ss, ax
        mov sp, ___stacktop
        sti
        mov word [__stkbottom], ___stack
        mov word [__stktop], ___stacktop
        mov ah, 30h
        int 21h
        xchg al, ah
        mov [dos_version], ax
        ; The near heap follows the stack: __heapsize bytes, or up to the
        ; end of DGROUP.
        mov word [__nearheap_start], ___heap
        mov ax, [__heapsize]
        add ax, ___heap
        jnc .heap_end
        mov ax, 0FFF0h
.heap_end:
        mov [__nearheap_end], ax
        ; Keep DGROUP up to the heap's end and give the rest back to DOS.
        mov bx, ax
        mov cl, 4
        shr bx, cl
        inc bx
        mov ax, ds
        add bx, ax
        mov ax, es
        sub bx, ax
        mov ah, 4Ah
        int 21h
        call PASCALMAIN
        mov ax, 4C00h
        int 21h

; Intr(IntNo: Byte; var Regs: Registers); the pascal convention: the last
; argument is nearest, and the callee takes the arguments off.
        global FPC_INTR
FPC_INTR:
        push bp
        mov bp, sp
        mov al, [bp + 6]
        mov [cs:int_number], al
        mov bx, [bp + 4]
        call do_int                     ; the call also makes the 8086 fetch the new number
        pop bp
        ret 4

; MsDos(var Regs: Registers) and MsDos_Carry (the flags are in the record).
        global FPC_MSDOS, FPC_MSDOS_CARRY
FPC_MSDOS:
FPC_MSDOS_CARRY:
        push bp
        mov bp, sp
        mov byte [cs:int_number], 21h
        mov bx, [bp + 4]
        call do_int
        pop bp
        ret 2

; The interrupt int_number with the registers of the record at DS:BX (AX BX
; CX DX BP SI DI DS ES Flags), which gets them back after it.
do_int:
        push ds
        mov [cs:record_ds], ds
        mov [cs:record], bx
        mov ax, [bx]
        mov cx, [bx + 4]
        mov dx, [bx + 6]
        mov bp, [bx + 8]
        mov si, [bx + 10]
        mov di, [bx + 12]
        mov es, [bx + 16]
        push word [bx + 14]
        mov bx, [bx + 2]
        pop ds
        db 0CDh                         ; INT imm8
int_number:
        db 21h
        pushf
        push ds
        push bx
        mov ds, [cs:record_ds]
        mov bx, [cs:record]
        mov [bx], ax
        pop word [bx + 2]
        mov [bx + 4], cx
        mov [bx + 6], dx
        mov [bx + 8], bp
        mov [bx + 10], si
        mov [bx + 12], di
        pop word [bx + 14]
        mov [bx + 16], es
        pop word [bx + 18]
        pop ds
        ret
record_ds: dw 0
record: dw 0

; The divide-error vector is kept at the start and put back at the end.
        global FPC_INSTALL_INTERRUPT_HANDLERS, FPC_RESTORE_INTERRUPT_HANDLERS
FPC_INSTALL_INTERRUPT_HANDLERS:
        push es
        mov ax, 3500h
        int 21h
        mov [__SaveInt00], bx
        mov [__SaveInt00 + 2], es
        pop es
        ret
FPC_RESTORE_INTERRUPT_HANDLERS:
        push ds
        mov dx, [__SaveInt00]
        mov ds, [__SaveInt00 + 2]
        mov ax, 2500h
        int 21h
        pop ds
        ret

; True (AL = 1) while nothing has written through a nil pointer into the
; null area at the start of DGROUP.
        global FPC_CHECK_NULLAREA
FPC_CHECK_NULLAREA:
        push si
        mov si, null_area
        mov cx, NULL_SIZE / 2
        xor ax, ax
.next:
        or ax, [si]
        inc si
        inc si
        loop .next
        test ax, ax
        mov al, 0
        jnz .done
        mov al, 1
.done:
        pop si
        ret
