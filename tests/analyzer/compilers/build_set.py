#!/usr/bin/env python3
# Builds the real-toolchain test programs: C compiled by bcc into DOS .COM
# programs (as86 listings, ld86 map), and assembly programs in the styles of
# compiler start-up code, overlays and far pointer tables (nasm listings).
# Which E6 42, E6 61 and E4 61 are real instructions is read from the tools'
# listings, never written down by hand: each program NAME gets NAME.expected,
# the program with exactly those instructions converted, and NAME.dx the
# offsets of its speaker accesses through DX (all the C programs' are).
# Usage: build_set.py OUTPUT_FOLDER WORK_FOLDER [--seed N]
import os
import random
import re
import subprocess
import sys

from truth import write_program

SEED = 22
C_PROGRAMS = 18
ASM_PROGRAMS = 10


def run(args, cwd):
    done = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def is_speaker(source):
    text = re.sub(r"\s+", "", source.split(";")[0].split("!")[0].lower())
    return text in ("inal,0x61", "out0x61,al", "out0x42,al", "inal,61h", "out61h,al", "out42h,al")


def is_dx(source):
    return re.sub(r"\s+", "", source.split(";")[0].split("!")[0].lower()) in ("inal,dx", "outdx,al")


# ---------------------------------------------------------------- bcc / as86 / ld86

def as86_listing(path):
    """Offsets in .text of the speaker instructions, of the port accesses through DX, and the module's text symbols."""
    section = ".text"
    real, dx = [], []
    symbols = {}
    for line in open(path, encoding="latin-1"):
        if line.startswith("Symbols:"):
            break
        m = re.match(r"^\d{5} ([0-9A-F]{4})\s+(.*)$", line.rstrip("\n"))
        source = line[48:].strip() if len(line) > 48 else ""
        if re.match(r"^\.(text|data|bss|rom)\b", source):
            section = source.split()[0]
            continue
        label = re.match(r"^\d{5}\s+([0-9A-F]{8})>\s+([A-Za-z_.$][\w.$]*):", line)
        if label and section == ".text":
            symbols[label.group(2)] = int(label.group(1), 16)
        if m and section == ".text" and is_speaker(source):
            real.append(int(m.group(1), 16))
        if m and section == ".text" and is_dx(source):
            dx.append(int(m.group(1), 16))
    return real, dx, symbols


def ld86_map(text):
    bases = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 4 and re.fullmatch(r"[0-9a-f]{8}", parts[3]) and parts[2] == "0":
            bases.setdefault(parts[0], {})[parts[1]] = int(parts[3], 16)
    return bases


ROUTINES = {
    # name: (C parameters, assembly body); bodies use the stack as bcc leaves it (no frame).
    "tone_on": ("d", ["mov bx,sp", "mov bx,2[bx]", "mov al,#0xB6", "out 0x43,al", "mov ax,bx",
                      "out 0x42,al", "mov al,ah", "out 0x42,al", "in al,0x61", "or al,#3", "out 0x61,al"]),
    "tone_off": ("", ["in al,0x61", "and al,#0xFC", "out 0x61,al"]),
    "save_port": ("", ["in al,0x61", "mov [_saved61],al"]),
    "restore_port": ("", ["mov al,[_saved61]", "out 0x61,al"]),
    "kbd_ack": ("", ["in al,0x61", "mov ah,al", "or al,#0x80", "out 0x61,al", "xchg ah,al", "out 0x61,al"]),
    "siren_low": ("d", ["mov bx,sp", "mov bx,2[bx]", "mov al,bl", "out 0x42,al"]),
    "port_arg": ("v", ["mov bx,sp", "mov al,2[bx]", "out 0x61,al"]),
    "refresh_wait": ("", ["mov cx,#200", "{L}1:", "in al,0x61", "and al,#0x10", "jz {L}1", "{L}2:",
                          "in al,0x61", "and al,#0x10", "jnz {L}2", "loop {L}1"]),
    "click": ("", ["in al,0x61", "xor al,#2", "out 0x61,al"]),
    "pulse": ("n", ["mov bx,sp", "mov cx,2[bx]", "in al,0x61", "{L}1:", "xor al,#2", "out 0x61,al",
                    "push cx", "mov cx,#80", "{L}2:", "loop {L}2", "pop cx", "loop {L}1"]),
}

# Port helpers given the port in DX, as C libraries had them, called with 42h
# or 61h; drawn from their own random numbers, so that the rest of each
# program stays as it was before them.
DX_ROUTINES = {
    "dx_click": ("", ["mov dx,#0x61", "in al,dx", "xor al,#2", "out dx,al"]),
    "outp": ("p, v", ["mov bx,sp", "mov dx,2[bx]", "mov al,4[bx]", "out dx,al"]),
    "inp": ("p", ["mov bx,sp", "mov dx,2[bx]", "in al,dx", "xor ah,ah"]),
}
DX_CALLS = {"dx_click": ["{}()"], "outp": ["{}(0x43, 0xB6)", "{}(0x42, 0x9A)", "{}(0x61, 3)"], "inp": ["{}(0x61)"]}

DECOY_BYTES = [r"\344\141", r"\346\102", r"\346\141"]


class CProgram:
    def __init__(self, r, index, seed):
        self.r = r
        self.index = index
        self.seed = seed
        self.globals = ["char saved61;"]
        self.functions = []
        self.called = []      # expressions main evaluates
        self.tables = []
        self.label = 0

    def asm(self, lines):
        self.label += 1
        tag = f"L{self.index}_{self.label}_"
        return "#asm\n" + "\n".join("  " + l.replace("{L}", tag) for l in lines) + "\n#endasm\n"

    def routine(self, kind, name, table=ROUTINES):
        params, body = table[kind]
        head = f"int {name}({params}) int {params}; {{\n" if params else f"int {name}() {{\n"
        self.functions.append(head + self.asm(body) + "}\n")

    def ordinary(self, name):
        r = self.r
        k = r.randrange(5)
        n = r.randrange(3, 40)
        if k == 0:
            body = f"  int i, s; s = 0;\n  for (i = 0; i < {n}; ++i) s += i * {r.randrange(2, 9)};\n  return s;\n"
        elif k == 1:
            body = f"  static char text[] = \"item {r.randrange(99)}\";\n  return strlen(text) + {n};\n"
        elif k == 2:
            body = f"  int x; x = 0x{r.choice(['61E4', '42E6', '61E6'])};\n  return x ^ {n};\n"
        elif k == 3:
            body = f"  printf(\"%d\\n\", {n});\n  return {n};\n"
        else:
            body = f"  int a[8], i;\n  for (i = 0; i < 8; ++i) a[i] = i + {n};\n  return a[{r.randrange(8)}];\n"
        self.functions.append(f"int {name}() {{\n{body}}}\n")

    def decoys(self):
        r = self.r
        for i in range(r.randrange(1, 4)):
            text = "".join(r.choice(DECOY_BYTES + ["abc", "Sound ", "v1.", "\\0"]) for _ in range(r.randrange(2, 6)))
            self.globals.append(f"char msg{i}[] = \"{text}\";")
        words = ", ".join(r.choice(["0x61E4", "0x42E6", "0x61E6", str(r.randrange(999))]) for _ in range(8))
        self.globals.append(f"int notes[] = {{{words}}};")
        bitmap = ", ".join(str(r.choice([0xE4, 0xE6, 0x61, 0x42, 0xC3, 0x55, r.randrange(256)])) for _ in range(16))
        self.globals.append(f"unsigned char sprite[] = {{{bitmap}}};")
        if r.random() < 0.5:
            # Bytes in the code segment that the code jumps over.
            self.functions.append("int skip() {\n" + self.asm(
                ["jmp {L}9", ".byte 0xE4,0x61,0xE6,0x42,0xE6,0x61,0", "{L}9:", "mov ax,#1"]) + "}\n")
            self.called.append("skip()")
        if r.random() < 0.5:
            # A routine that ends the program, then data after the call of it.
            self.functions.append("int fatal() {\n" + self.asm(
                ["mov ax,#1", "push ax", "call _exit", ".byte 0xE6,0x61,0xE4,0x61", ".ascii \"bye\""]) + "}\n")

    def source(self):
        r = self.r
        self.decoys()
        kinds = list(ROUTINES)
        r.shuffle(kinds)
        funcs = []
        for i, kind in enumerate(kinds[:r.randrange(4, len(kinds) + 1)]):
            name = f"{kind}{i}"
            how = r.choice(["call", "call", "table", "dead"])
            self.routine(kind, name)
            params = ROUTINES[kind][0]
            args = str(r.randrange(100, 3000)) if params else ""
            if how == "call":
                self.called.append(f"{name}({args})")
            elif how == "table":
                self.tables.append(name)
            if r.random() < 0.6:
                other = f"work{i}"
                self.ordinary(other)
                self.called.append(f"{other}()")
            funcs.append(name)
        r.shuffle(self.functions)
        dx = random.Random(1000 * self.seed + self.index)
        for kind in DX_ROUTINES:
            if dx.random() < 0.6:
                name = f"{kind}{self.index}"
                self.routine(kind, name, DX_ROUTINES)
                self.called += [call.format(name) for call in DX_CALLS[kind]]
                funcs.append(name)
        decls = [f"int {f}();" for f in funcs] + ["int exit();", "int strlen();", "int printf();"]
        out = ["#include <stdio.h>"] + decls + self.globals
        if self.tables:
            out.append("int (*handlers[])() = {" + ", ".join(self.tables) + "};")
        out += self.functions
        main = ["int main() {", "  int i, s; s = 0;"]
        for call in self.called:
            main.append(f"  s += {call};")
        if self.tables:
            main.append(f"  for (i = 0; i < {len(self.tables)}; ++i) s += (*handlers[i])(s);")
        main.append("  printf(\"%d\\n\", s);")
        main.append("  return 0;\n}")
        return "\n".join(out + main) + "\n"


def build_c(out, work, index, r, seed):
    name = f"cc{index:02d}.com"
    stem = f"cc{index:02d}"
    base = os.path.join(work, stem)
    with open(base + ".c", "w") as f:
        f.write(CProgram(r, index, seed).source())
    # The tools run in the work folder on bare names: as86 refuses a source
    # path longer than about 64 characters, and a build folder's may be.
    run(["bcc", "-Md", "-S", "-o", stem + ".s", stem + ".c"], work)
    run(["as86", "-0", "-u", "-w", "-l", stem + ".lst", "-o", stem + ".o", stem + ".s"], work)
    mapping = run(["ld86", "-o", stem + ".bin", "-y", "-d", "-T100", "-i", "-L/usr/lib/bcc", "-0", "-C0", "-M",
                   stem + ".o", "-ldos"], work)
    real, dx, symbols = as86_listing(base + ".lst")
    module = ld86_map(mapping).get(os.path.basename(base), {})
    anchor = next((s for s in symbols if s in module), None)
    if (real or dx) and anchor is None:
        sys.exit(f"{name}: no symbol ties the listing to the map")
    image = open(base + ".bin", "rb").read()
    shift = module[anchor] - symbols[anchor] - 0x100 if anchor else 0
    write_program(out, name, image, [at + shift for at in real], [at + shift for at in dx])


# ---------------------------------------------------------------- nasm

def nasm_listing(path):
    real = []
    for line in open(path, encoding="latin-1"):
        m = re.match(r"^\s*\d+ ([0-9A-F]{8}) [0-9A-F]+\s+(?:<\d+>\s*)?(.*)$", line.rstrip("\n"))
        if m and is_speaker(m.group(2)):
            real.append(int(m.group(1), 16))
    return real


SPEAKER_NASM = {
    "tone": ["mov al, 0B6h", "out 43h, al", "mov ax, bx", "out 42h, al", "mov al, ah", "out 42h, al",
             "in al, 61h", "or al, 3", "out 61h, al"],
    "off": ["in al, 61h", "and al, 0FCh", "out 61h, al"],
    "save": ["in al, 61h", "mov [saved], al"],
    "restore": ["mov al, [saved]", "out 61h, al"],
    "ack": ["in al, 61h", "mov ah, al", "or al, 80h", "out 61h, al", "xchg ah, al", "out 61h, al"],
    "siren": ["mov al, bl", "out 42h, al"],
    "refresh": ["mov cx, 100", ".w:", "in al, 61h", "and al, 10h", "jz .w", "loop .w"],
}

DATA_NASM = ["db 'Sound v1.0', 0", "db 0E4h, 61h, 0E6h, 42h, 0E6h, 61h", "dw 61E4h, 42E6h, 61E6h, 1234h",
             "db 'press a key', 0E6h, 61h, '$'", "db 0, 0E6h, 42h, 0C3h, 0E4h, 61h"]


def asm_routines(r, prefix, count, ret="ret"):
    names, lines = [], []
    for i in range(count):
        kind = r.choice(list(SPEAKER_NASM))
        name = f"{prefix}{kind}{i}"
        names.append(name)
        lines.append(f"{name}:")
        if r.random() < 0.5:
            lines += ["    push bp", "    mov bp, sp"]
            lines += [f"    {l}" if not l.endswith(":") else l for l in SPEAKER_NASM[kind]]
            lines += ["    pop bp"]
        else:
            lines += [f"    {l}" if not l.endswith(":") else l for l in SPEAKER_NASM[kind]]
        lines.append(f"    {ret}")
        if r.random() < 0.4:
            lines.append(f"    {r.choice(DATA_NASM)}")
        if r.random() < 0.3:
            lines.append("    align 16, db 0")
    return names, lines


def asm_com_startup(r):
    """A .COM whose start-up sets DS from CS and calls its routines through a table in the data segment."""
    names, routines = asm_routines(r, "r", r.randrange(3, 7))
    routines = [l.replace("[saved]", "[saved - data]") for l in routines]
    reached = [n for n in names if r.random() < 0.6]
    lines = ["bits 16", "org 100h", "start:", "    mov ax, cs", "    add ax, (data - $$ + 100h) / 16", "    mov ds, ax",
             "    mov si, calls - data", ".next:", "    mov bx, [si]", "    test bx, bx", "    jz .done", "    push si",
             "    call bx", "    pop si", "    add si, 2", "    jmp .next", ".done:", "    mov ax, 4C00h", "    int 21h"]
    lines += routines
    lines += ["align 16, db 0", "data:", "calls:"] + [f"    dw {n}" for n in reached] + ["    dw 0", "saved: db 0"]
    lines += [f"    {r.choice(DATA_NASM)}" for _ in range(r.randrange(2, 6))]
    return "com", lines


def mz(lines_image, entry, relocs, overlay=()):
    head = ["bits 16", "header:", "    db 'MZ'", "    dw (image_end - header) % 512", "    dw (image_end - header + 511) / 512",
            f"    dw {len(relocs)}", "    dw (image - header) / 16", "    dw 100h, 0FFFFh", "    dw (stack - image) / 16",
            "    dw 100h", "    dw 0", f"    dw {entry} - code", "    dw (code - image) / 16", "    dw relocs - header", "    dw 0",
            "relocs:"] + [f"    dw {off}, {seg}" for off, seg in relocs] + ["align 16, db 0", "image:"]
    return head + lines_image + ["image_end:"] + list(overlay)


def asm_exe_far(r):
    """An EXE with a data segment set through a relocated word and far routines called through far pointers in data."""
    names, routines = asm_routines(r, "f", r.randrange(3, 6), ret="retf")
    reached = [n for n in names if r.random() < 0.7]
    routines = [l.replace("[saved]", "[saved - data]") for l in routines]
    lines = ["align 16, db 0", "code:", "start:", "    mov ax, (data - image) / 16", ".dseg:",
             "    mov ds, ax", "    mov si, farcalls - data", f"    mov cx, {len(reached)}", ".next:", "    jcxz .done",
             "    push cx", "    push si", "    call far [si]", "    pop si", "    pop cx", "    add si, 4", "    dec cx",
             "    jmp .next", ".done:", "    mov ax, 4C00h", "    int 21h"]
    lines += routines
    lines += ["align 16, db 0", "data:", "farcalls:"]
    relocs = [("start + 1 - code", "(code - image) / 16")]
    for i, n in enumerate(reached):
        lines += [f"fp{i}:", f"    dw {n} - code, (code - image) / 16"]
        relocs.append((f"fp{i} + 2 - data", "(data - image) / 16"))
    lines += ["saved: db 0"] + [f"    {r.choice(DATA_NASM)}" for _ in range(r.randrange(2, 6))]
    lines += ["align 16, db 0", "stack:", "    times 256 db 0"]
    return "exe", mz(lines, "start", relocs)


def asm_exe_overlay(r):
    """An EXE that reads the routines past its load image into memory and calls them."""
    names, routines = asm_routines(r, "o", r.randrange(2, 5), ret="retf")
    lines = ["align 16, db 0", "code:", "start:", "    push cs", "    pop ds", "    mov dx, fname - code", "    mov ax, 3D00h",
             "    int 21h", "    mov bx, ax", "    mov ax, 4200h", "    xor cx, cx", "    mov dx, overlay - header",
             "    int 21h", "    mov ah, 3Fh", "    mov cx, overlay_end - overlay", "    mov dx, buffer - code", "    int 21h"]
    for n in names:
        lines += [f"    mov [cs:ptr_{n} - code + 2], cs", f"    call far [cs:ptr_{n} - code]"]
    routines = [l.replace("[saved]", "[cs:saved - code]") for l in routines]
    lines += ["    mov ax, 4C00h", "    int 21h", "fname: db 'PROG.EXE', 0", "saved: db 0"]
    for n in names:
        lines += [f"ptr_{n}: dw {n} - overlay + buffer - code, 0"]
    lines += ["align 16, db 0", "buffer:", "    times 512 db 0", "stack:", "    times 256 db 0"]
    overlay = ["overlay:"] + routines + [f"    {r.choice(DATA_NASM)}" for _ in range(2)] + ["overlay_end:"]
    return "exe", mz(lines, "start", [], overlay)


def asm_handlers(r):
    """A .COM that installs its interrupt handlers from a table of vectors and offsets."""
    names, routines = asm_routines(r, "h", r.randrange(2, 5), ret="iret")
    lines = ["bits 16", "org 100h", "start:", "    mov si, vectors", ".next:", "    lodsb", "    cmp al, 0FFh", "    je .done",
             "    mov dx, [si]", "    add si, 2", "    mov ah, 25h", "    int 21h", "    jmp .next", ".done:",
             "    mov ax, 4C00h", "    int 21h"]
    lines += routines + ["vectors:"]
    for i, n in enumerate(names):
        lines.append(f"    db {0x60 + i}")
        lines.append(f"    dw {n}")
    lines += ["    db 0FFh", "saved: db 0"] + [f"    {r.choice(DATA_NASM)}" for _ in range(2)]
    return "com", lines


def build_asm(out, work, index, r):
    style = [asm_com_startup, asm_exe_far, asm_exe_overlay, asm_handlers][index % 4]
    kind, lines = style(r)
    name = f"as{index:02d}.{kind}"
    base = os.path.join(work, f"as{index:02d}")
    with open(base + ".asm", "w") as f:
        f.write("\n".join(lines) + "\n")
    run(["nasm", "-f", "bin", "-l", base + ".lst", "-o", base + ".bin", base + ".asm"], work)
    # A .COM's listing counts from its origin's section start; an EXE's from the file's first byte.
    real = nasm_listing(base + ".lst")
    write_program(out, name, open(base + ".bin", "rb").read(), real)


def main():
    out, work = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else SEED
    r = random.Random(seed)
    for i in range(C_PROGRAMS):
        build_c(out, work, i, r, seed)
    for i in range(ASM_PROGRAMS):
        build_asm(out, work, i, r)


if __name__ == "__main__":
    main()
