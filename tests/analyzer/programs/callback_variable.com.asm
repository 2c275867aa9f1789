; 386-era code keeps a code pointer in a variable as a doubleword (a
; callback), loads it into a register and calls it: the routine it points
; at is code, though the bytes before it give no sign of a routine's start.
%include "speaker.inc"
    bits 16
    org 100h
start:
    movzx esp, sp
    mov dword [on_tick], tick
    mov eax, [on_tick]
    call eax
    mov ax, 4C00h
    int 21h
    db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h   ; decoy: port accesses no code makes back to back
tick:
    mov al, [saved]
    OUT61
    o32 ret
saved db 0
on_tick dd 0
