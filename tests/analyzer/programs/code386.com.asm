; 386-era real-mode code as C compilers for -m16 make it: operand and address
; size prefixes everywhere, a switch through a table of 4-byte entries, a
; callback kept in a 32-bit variable, and routines no path reaches (one with
; locals on the stack, as unoptimised code keeps them, left with LEAVE; one
; whose loop tests first and jumps back, going on after that jump; one whose
; switch jumps through a table, the last zero of the table's address and
; the jump after it reading as a routine over lookalike bytes that jump
; goes over: those stay data; one that makes the byte it writes with LEA).
%include "speaker.inc"
    org 100h
start:
    mov dword [callback], silence
    mov eax, 3
    call dword select
    mov eax, 1
    call dword select
    call dword [callback]
    movzx eax, byte [count]
    mov ax, 4C00h
    int 21h

select:
    cmp eax, 3
    ja .none
    jmp word [table + eax*4]
.c0:
    push dword 440
    call dword tone
    add esp, 4
    o32 ret
.c1:
    mov al, 0B6h
    out 43h, al
    mov eax, 2711
    OUT42
    shr eax, 8
    OUT42
    o32 ret
.c2:
    IN61
    or eax, 3
    OUT61
    o32 ret
.c3:
    IN61
    and eax, 0FCh
    OUT61
    o32 ret
.none:
    xor eax, eax
    o32 ret
    db 8Dh, 0B4h, 0, 0

tone:
    o32 push ebp
    mov ebp, esp
    xor edx, edx
    mov eax, 1193180
    div dword [ebp + 8]
    mov ecx, eax
    mov al, 0B6h
    out 43h, al
    mov eax, ecx
    OUT42
    mov eax, ecx
    shr eax, 8
    OUT42
    o32 pop ebp
    o32 ret
    db 8Dh, 74h, 0

silence:
    IN61
    and eax, 0FCh
    OUT61
    o32 ret
    db 8Dh, 74h, 0

sound:                           ; never called: a routine of the library
    o32 push ebp
    mov ebp, esp
    mov edx, [ebp + 8]
    mov al, 0B6h
    out 43h, al
    mov eax, edx
    OUT42
    shr eax, 8
    OUT42
    IN61
    or eax, 3
    OUT61
    o32 pop ebp
    o32 ret
    db 66h, 90h

nosound:                         ; never called
    IN61
    and eax, 0FCh
    OUT61
    o32 ret

nosound_o0:                      ; never called; its locals below EBP
    o32 push ebp
    mov ebp, esp
    sub esp, 14h
    mov eax, [ebp + 8]
    mov [ebp - 14h], ax
    IN61
    mov [ebp - 1], al
    mov al, [ebp - 1]
    and eax, 0FFFFFFFCh
    OUT61
    nop
    o32 leave
    o32 ret

clicks:                          ; never called
    o32 push ebp
    mov ebp, esp
    mov edx, [ebp + 8]
.test:
    test dx, dx
    je .done
    IN61
    xor eax, 2
    OUT61
    dec edx
    jmp .test
.done:
    o32 pop ebp
    o32 ret

sweep:                           ; never called: divisors made with LEA, as unrolled loops have them
    movzx ecx, word [esp + 4]
    lea eax, [ecx + 85h]
    OUT42
    mov al, ah
    OUT42
    o32 ret

play:                            ; never called
    o32 push ebx
    mov eax, [esp + 8]
    cmp eax, 3
    ja .none
    db 67h, 66h, 0FFh, 24h, 85h    ; jmp dword [table + eax*4]
    dd table
    jmp short .end
    db 0E6h, 42h, 0E4h, 61h, 0E6h, 61h
.end:
    mov word [count], 2E2h
    o32 pop ebx
    o32 ret
.none:
    mov word [count], 0
    o32 pop ebx
    o32 ret

table dd select.c0, select.c1, select.c2, select.c3
after dd 61E442E6h, 42E6h        ; decoy: words after the table
callback dd 0
count db 0
