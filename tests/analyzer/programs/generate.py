#!/usr/bin/env python3
# Writes the game-like test programs gen_*.asm: many routines of ordinary code,
# speaker code reached in the common ways, and decoys of the common kinds.
# The build runs it into its own folder; by hand:
#   python3 tests/analyzer/programs/generate.py FOLDER
import random
import sys

DECOY_WORDS = ["42E6h", "61E6h", "61E4h"]
PAIRS = [(0xE6, 0x42), (0xE6, 0x61), (0xE4, 0x61)]


class Program:
    def __init__(self, seed, exe, routines, data_kb):
        self.r = random.Random(seed)
        self.exe = exe
        self.count = routines
        self.data_kb = data_kb
        self.label = 0
        self.vars = [f"var{i}" for i in range(12)]
        self.lines = []
        self.tail = []         # routines placed after the main code
        self.late_data = []    # data words of the code segment
        self.far = []          # EXE: far sound routines
        self.relocs = []

    def fresh(self):
        self.label += 1
        return f".l{self.label}"

    def out(self, text):
        self.lines.append(text)

    # Ordinary code, sometimes with an immediate or a split pair that holds E6 42, E6 61 or E4 61.
    def ordinary(self, out, depth, callees):
        r = self.r
        kind = r.randrange(16)
        v = r.choice(self.vars)
        if kind == 0:
            out(f"    mov ax, [{v}]\n    add ax, {r.randrange(1, 999)}\n    mov [{v}], ax")
        elif kind == 1:
            lab = self.fresh()
            out(f"    cmp word [{v}], {r.randrange(100)}\n    jne {lab}\n    inc word [{v}]\n{lab}:")
        elif kind == 2:
            lab = self.fresh()
            out(f"    mov cx, {r.randrange(2, 40)}\n{lab}:\n    add word [{v}], cx\n    loop {lab}")
        elif kind == 3 and callees:
            out(f"    call {r.choice(callees)}")
        elif kind == 4:
            out(f"    mov ah, 2\n    mov dl, '{r.choice('abcxyz')}'\n    int 21h")
        elif kind == 5:
            out("    push ax\n    push bx\n    mov bx, ax\n    shl bx, 1\n    pop bx\n    pop ax")
        elif kind == 6:
            out(f"    mov si, text{r.randrange(4)}\n    lodsb\n    xor ah, ah\n    mov [{v}], ax")
        elif kind == 7:
            out(f"    mov ax, {r.choice(DECOY_WORDS)}         ; decoy\n    mov [{v}], ax")
        elif kind == 8:
            out(f"    cmp word [{v}], {r.choice(DECOY_WORDS)}  ; decoy\n    sbb ax, ax")
        elif kind == 9:
            out("    mov cl, 0E6h              ; decoy: with the INC DX after it\n    inc dx")
        elif kind == 10:
            out(f"    mov word [{v}], {r.choice(DECOY_WORDS)}  ; decoy")
        elif kind == 11:
            out(f"    mov bx, [{r.choice(DECOY_WORDS)}]        ; decoy: a displacement")
        elif kind == 12:
            out("    push bp\n    mov bp, sp\n    mov ax, [bp+4]\n    pop bp")
        elif kind == 13:
            lab = self.fresh()
            out(f"    test byte [{v}], 1\n    jz {lab}\n    dec word [{v}]\n{lab}:")
        elif kind == 14:
            out("    mov ah, 1\n    int 16h")
        else:
            out(f"    xor ax, ax\n    mov [{v}], ax")

    def speaker(self, out):
        r = self.r
        kind = r.randrange(7)
        if kind == 0:
            out(f"    mov bx, {r.randrange(500, 9000)}\n    TONE_ON")
        elif kind == 1:
            out("    TONE_OFF")
        elif kind == 2:
            out("    mov al, 0B6h\n    out 43h, al\n    mov ax, [var1]\n    OUT42\n    xchg al, ah\n    OUT42")
        elif kind == 3:
            out("    IN61\n    xor al, 2\n    OUT61")
        elif kind == 4:
            out("    IN61\n    push ax\n    or al, 3\n    OUT61\n    mov cx, 100h\n.w%d: loop .w%d\n    pop ax\n    OUT61" % (self.label, self.label))
            self.label += 1
        elif kind == 5:
            out("    mov al, bl\n    OUT42\n    mov al, bh\n    OUT42")
        else:
            out("    IN61\n    and al, 0FCh\n    OUT61")

    def routine(self, name, callees, sound, ending="ret"):
        body = [f"{name}:"]
        for _ in range(self.r.randrange(2, 9)):
            self.ordinary(body.append, 0, callees)
        if sound:
            for _ in range(self.r.randrange(1, 3)):
                self.speaker(body.append)
                self.ordinary(body.append, 0, [])
        body.append(f"    {ending}")
        return "\n".join(body)

    def data_block(self, size):
        r = self.r
        rows = []
        made = 0
        while made < size:
            kind = r.randrange(5)
            if kind == 0:     # a text, with a letter that is E6 or E4
                text = "".join(r.choice("abcdefghijklmnop rstuvw") for _ in range(r.randrange(8, 40)))
                pair = r.choice(["0E6h, 'B'", "0E6h, 'a'", "0E4h, 'a'"])
                cut = r.randrange(len(text))
                rows.append(f"    db '{text[:cut]}', {pair}, '{text[cut:]}', 0")
                made += len(text) + 3
            elif kind == 1:   # a bitmap of random bytes with a pair in it
                n = r.randrange(16, 200)
                b = [r.randrange(256) for _ in range(n)]
                p = r.choice(PAIRS)
                i = r.randrange(n - 1)
                b[i], b[i + 1] = p
                rows.append("    db " + ", ".join(f"0{x:02X}h" for x in b))
                made += n
            elif kind == 2:   # a table of words
                n = r.randrange(4, 40)
                w = [str(r.randrange(65536)) for _ in range(n)]
                w[r.randrange(n)] = r.choice(DECOY_WORDS)
                rows.append("    dw " + ", ".join(w))
                made += 2 * n
            elif kind == 3:   # zeros
                n = r.randrange(16, 300)
                rows.append(f"    times {n} db 0")
                made += n
            else:             # sample data: a slow wave
                n = r.randrange(32, 256)
                rows.append("    db " + ", ".join(str((i * 7 + r.randrange(3)) % 256) for i in range(n)))
                made += n
        return "\n".join(rows)

    def build(self):
        r = self.r
        names = [f"proc{i}" for i in range(self.count)]
        sound = set(r.sample(range(self.count), max(3, self.count // 6)))
        ways = ["call", "table", "vector25", "ivt", "pushret", "pointer", "register", "computed", "inline", "noreturn"]
        if self.exe:
            ways += ["far", "fartable", "farptr"]
        used = {}
        for i in sorted(sound):
            used[i] = r.choice(ways)
        body = []
        main = ["start:"]
        if self.exe:
            main.append("    mov ax, SEG(data)\nr_data:\n    mov ds, ax\n    mov es, ax")
            self.relocs.append(("image_start", "r_data"))
        plain = [n for i, n in enumerate(names) if i not in sound]
        table_entries = []
        far_entries = []
        for i, name in enumerate(names):
            way = used.get(i, "call")
            callees = [n for n in plain[-5:] if n != name]
            text = self.routine(name, callees, i in sound)
            if way == "call":
                main.append(f"    call {name}")
            elif way == "table":
                table_entries.append(name)
            elif way == "vector25":
                vec = r.choice(["1Ch", "08h", "60h", "66h"])
                main.append(f"    push ds\n    push cs\n    pop ds\n    mov dx, {name}\n    mov ax, 25{vec[:-1]}h\n    int 21h\n    pop ds")
                text = self.routine(name, [], i in sound, "iret")
            elif way == "ivt":
                vec = r.choice([0x1C, 0x08, 0x09])
                main.append(f"    push es\n    xor ax, ax\n    mov es, ax\n    cli\n    mov word [es:{vec * 4}], {name}\n    mov [es:{vec * 4 + 2}], cs\n    sti\n    pop es")
                text = self.routine(name, [], i in sound, "iret")
            elif way == "pushret":
                back = self.fresh().lstrip(".")
                main.append(f"    push {back}_back\n    push {name}\n    ret\n{back}_back:")
            elif way == "pointer":
                main.append(f"    mov word [ptr{i}], {name}\n    call [ptr{i}]")
                self.late_data.append(f"ptr{i} dw 0")
            elif way == "register":
                reg = r.choice(["si", "di", "bx"])
                main.append(f"    mov {reg}, {name}\n    call {reg}")
            elif way == "computed":
                main.append(f"    mov bx, [index{i}]\n    shl bx, 1\n    mov si, [cs:routs{i} + bx]\n    call si")
                self.late_data.append(f"index{i} dw 1\nrouts{i} dw {r.choice(names)}, {name}")
            elif way == "inline":
                main.append(f"    call say\n    db 'Sound ', 0E6h, 'B', 13, 10, 0   ; decoy\n    call {name}")
            elif way == "noreturn":
                lab = self.fresh().lstrip(".")
                main.append(f"    cmp word [var0], 7\n    jne {lab}_ok\n    call quit\n    db 0E6h, 42h, 0E4h, 61h   ; decoy\n{lab}_ok:\n    call {name}")
            elif way == "far":
                self.far.append(self.routine(name, [], True, "retf"))
                back = self.fresh().lstrip(".")
                main.append(f"    call SEG(sound):OFS(sound, {name})\n{back}:")
                self.relocs.append(("image_start", back))
                continue
            elif way == "fartable":
                self.far.append(self.routine(name, [], True, "retf"))
                far_entries.append(name)
                continue
            elif way == "farptr":
                self.far.append(self.routine(name, [], True, "retf"))
                main.append(f"    mov di, fp{i} - data\n    call far [di]")
                back = self.fresh().lstrip(".")
                self.tail_data = getattr(self, "tail_data", []) + [f"fp{i} dw OFS(sound, {name}), SEG(sound)\n{back}:"]
                self.relocs.append(("image_start", back))
                continue
            body.append(text)
        if table_entries:
            main.append(f"    xor bx, bx\n.tab:\n    push bx\n    shl bx, 1\n    call [cs:bx + jumps]\n    pop bx\n    inc bx\n    cmp bx, {len(table_entries)}\n    jb .tab")
            self.late_data.append("jumps dw " + ", ".join(table_entries))
        if far_entries:
            main.append(f"    xor bx, bx\n.ftab:\n    push bx\n    shl bx, 2\n    call far [cs:bx + fjumps]\n    pop bx\n    inc bx\n    cmp bx, {len(far_entries)}\n    jb .ftab")
            rows = []
            for n in far_entries:
                back = self.fresh().lstrip(".")
                rows.append(f"    dw OFS(sound, {n}), SEG(sound)\n{back}:")
                self.relocs.append(("image_start", back))
            self.late_data.append("fjumps:\n" + "\n".join(rows))
        main.append("    call quit")
        return main, body

    def text(self):
        main, body = self.build()
        out = ['%include "speaker.inc"']
        if self.exe:
            out.append('%include "mz.inc"')
            out.append("MZ_HEADER image_start, start, stack, 200h")
            out += [f"RELOC {s}, {l}" for s, l in self.relocs]
            out.append("MZ_END_HEADER")
        else:
            out.append("    org 100h")
        out += main
        out += body
        out.append("say:\n    pop si\n.c: lodsb\n    or al, al\n    jz .e\n    mov dl, al\n    mov ah, 2\n    int 21h\n    jmp .c\n.e: jmp si")
        out.append("quit:\n    mov ax, 4C00h\n    int 21h")
        out += self.late_data
        for k in range(4):
            out.append(f"text{k} db 'Message {k} ', 0E6h, 'a', 0   ; decoy")
        if self.exe:
            if self.far:
                out.append("align 16, db 0\nsound:")
                out += self.far
            out.append("align 16, db 0\ndata:")
            out += [f"{v} dw 0" for v in self.vars]
            out += getattr(self, "tail_data", [])
            out.append(self.data_block(self.data_kb * 1024))
            out.append("align 16, db 0\nstack:\n    times 200h db 0\nMZ_END")
        else:
            out += [f"{v} dw 0" for v in self.vars]
            out.append(self.data_block(self.data_kb * 1024))
        return "\n".join(out) + "\n"


def main():
    folder = sys.argv[1]
    # (name, exe, routines, KB of data): 2 KB to 200 KB.
    plans = [("gen_small.com", False, 12, 1), ("gen_tsr.com", False, 30, 4), ("gen_mid.com", False, 80, 12),
             ("gen_full.com", False, 200, 30), ("gen_small.exe", True, 15, 2), ("gen_mid.exe", True, 60, 20),
             ("gen_large.exe", True, 150, 60), ("gen_huge.exe", True, 300, 180)]
    for seed, (name, exe, routines, kb) in enumerate(plans):
        with open(f"{folder}/{name}.asm", "w") as f:
            f.write(f"; Made by generate.py (seed {seed}): a game-like program, see generate.py.\n")
            f.write(Program(seed, exe, routines, kb).text())


main()
