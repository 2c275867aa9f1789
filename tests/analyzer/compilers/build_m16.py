#!/usr/bin/env python3
# Builds the gcc and clang -m16 test programs: freestanding DOS .COM files of
# 386-era real-mode code, each C program compiled by both compilers at -O0,
# -O1, -O2 and -Os. Which E6 42, E6 61 and E4 61 are real instructions is read
# from the ELF (objdump of its code section, mapped to file offsets); the
# speaker accesses through DX from the labels the port macros put on them.
# Usage: build_m16.py OUTPUT_FOLDER WORK_FOLDER [--seed N] [--programs N]
import concurrent.futures
import os
import random
import re
import subprocess
import sys

from truth import write_program

COMPILERS = ["gcc", "clang"]
LEVELS = ["-O0", "-O1", "-O2", "-Os"]
FLAGS = ["-m16", "-march=i386", "-ffreestanding", "-nostdlib", "-fno-pic", "-fno-pie", "-fno-asynchronous-unwind-tables",
         "-fno-stack-protector", "-w"]

LINKER_SCRIPT = """ENTRY(_start)
SECTIONS {
  . = 0x100;
  .text : { *(.text.start) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  .bss : { *(.bss .bss.* COMMON) }
  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
"""

# Port access as the C programs of the time wrote it. Every access through DX
# carries a label: io_spk_N (DX may be 42h or 61h), io_oth_N (it never is) or
# io_dead_N (in a routine nothing calls, which no one can tell).
PRELUDE = r"""typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;
#define OUTB(p, v) __asm__ volatile("outb %b0, %1" :: "a"((u8)(v)), "N"(p))
#define INB(p) ({ u8 r_; __asm__ volatile("inb %1, %b0" : "=a"(r_) : "N"(p)); r_; })
#define OUTDX(tag, p, v) __asm__ volatile("io_" #tag "_%=: outb %b0, %w1" :: "a"((u8)(v)), "d"((u16)(p)))
#define INDX(tag, p) ({ u8 r_; __asm__ volatile("io_" #tag "_%=: inb %w1, %b0" : "=a"(r_) : "d"((u16)(p))); r_; })
#ifdef __clang__
#define HELPER __attribute__((noinline))
#else
#define HELPER __attribute__((noipa))
#endif
__asm__(".section .text.start, \"ax\"\n.globl _start\n_start:\n movzwl %sp, %esp\n calll main\n"
        " movw $0x4c00, %ax\n int $0x21\n.previous");
void *memset(void *d, int c, unsigned long n) { u8 *p = d; while (n--) *p++ = (u8)c; return d; }
void *memcpy(void *d, const void *s, unsigned long n) { u8 *p = d; const u8 *q = s; while (n--) *p++ = *q++; return d; }
static void putch(char c) { __asm__ volatile("int $0x21" :: "a"((u16)0x200), "d"((u16)(u8)c)); }
void say(const char *s) { while (*s) putch(*s++); }
volatile u16 ticks, level, saved61;
struct speaker { u16 data, ctrl; u8 on; } drv = {0x42, 0x61, 3};
u16 ctrl_port = 0x61;
"""

# Helpers that take the port: the first two are only ever given 42h or 61h;
# the general ones are given any port, so one copy of them serves every call.
HELPERS = {
    "helper": "static void spk_out(u16 port, u8 v) { OUTDX(spk, port, v); }\n"
              "static u8 spk_in(u16 port) { return INDX(spk, port); }\n",
    "general": "HELPER void port_out(u16 port, u8 v) { OUTDX(spk, port, v); }\n"
               "HELPER u8 port_in(u16 port) { return INDX(spk, port); }\n",
    "device": "void vga_color(u8 i, u8 r, u8 g, u8 b) { OUTDX(oth, 0x3C8, i); OUTDX(oth, 0x3C9, r);"
              " OUTDX(oth, 0x3C9, g); OUTDX(oth, 0x3C9, b); }\n"
              "void adlib(u8 reg, u8 v) { OUTDX(oth, 0x388, reg); (void)INDX(oth, 0x388); OUTDX(oth, 0x389, v); }\n",
}


def port_out(style, port, value, tag):
    if style == "imm":
        return f"OUTB({port:#x}, {value});"
    if style == "helper":
        return f"spk_out({port:#x}, {value});"
    if style == "general":
        return f"port_out({port:#x}, {value});"
    return f"OUTDX({tag}, {'drv.data' if port == 0x42 else 'ctrl_port'}, {value});"


def port_in(style, tag):
    return {"imm": "INB(0x61)", "helper": "spk_in(0x61)", "general": "port_in(0x61)"}.get(style, f"INDX({tag}, drv.ctrl)")


def timer(style):
    return "port_out(0x43, 0xB6);" if style == "general" else "OUTB(0x43, 0xB6);"


def sound_body(r, kind, style, tag):
    o, i = (lambda p, v: port_out(style, p, v, tag)), port_in(style, tag)
    if kind == "sound":
        return [f"u16 d = (u16)(1193180UL / (n ? n : 1));", timer(style), o(0x42, "d & 0xFF"), o(0x42, "d >> 8"),
                o(0x61, f"{i} | 3")]
    if kind == "nosound":
        return [o(0x61, f"{i} & 0xFC")]
    if kind == "click":
        return ["while (n--) {", f"u8 v = {i};", o(0x61, "v ^ 2"), "}"]
    if kind == "beep":
        return ["u16 k; volatile u16 j;", "for (k = 0; k < n; ++k) {", o(0x61, f"{i} ^ 2"),
                f"for (j = 0; j < {r.randrange(20, 90)}; ++j) ;", "}"]
    if kind == "save":
        return [f"saved61 = {i};", "level = n;"]
    if kind == "restore":
        return [o(0x61, "saved61")]
    if kind == "siren":
        return ["u16 k;", timer(style), "for (k = 0; k < 8; ++k) {", f"u16 d = n + k * {r.randrange(20, 200)};",
                o(0x42, "d"), o(0x42, "d >> 8"), "}"]
    if kind == "kbd_ack":
        return ["u8 v = INB(0x60);", f"u8 s = {i};", o(0x61, "s | 0x80"), o(0x61, "s"), "level = v + n;"]
    if kind == "asm_tone":
        return ['__asm__ volatile("movb $0xb6, %%al\\n outb %%al, $0x43\\n movw %w0, %%ax\\n outb %%al, $0x42\\n'
                ' movb %%ah, %%al\\n outb %%al, $0x42\\n inb $0x61, %%al\\n orb $3, %%al\\n outb %%al, $0x61"'
                ' :: "r"(n) : "ax");']
    # asm_dx: the routine loads DX itself, as a driver written in assembly does.
    return [f'__asm__ volatile("movw $0x61, %%dx\\n io_{tag}_%=_a: inb %%dx, %%al\\n andb $0xfc, %%al\\n'
            f' io_{tag}_%=_b: outb %%al, %%dx" ::: "ax", "dx");']


KINDS = ["sound", "nosound", "click", "beep", "save", "restore", "siren", "kbd_ack", "asm_tone", "asm_dx"]
STYLES = ["imm", "imm", "helper", "general", "driver"]
WAYS = ["call", "call", "switch", "table", "callback", "hook", "isr", "dead"]


def decoy_pair(r):
    # A letter after \xE6 is a new string literal: C would read a hex digit into the escape.
    return r.choice([r"\xE6\x42", r"\xE6\x61", r"\xE4\x61", r'\xE6" "B', r'\xE6" "a', r'\xE4" "a'])


def c_bytes(r, n):
    b = [r.choice([0xE4, 0xE6, 0x61, 0x42, r.randrange(256)]) for _ in range(n)]
    at = r.randrange(n - 1)
    b[at:at + 2] = r.choice([(0xE6, 0x42), (0xE6, 0x61), (0xE4, 0x61)])
    return ", ".join(f"0x{x:02X}" for x in b)


class Program:
    def __init__(self, r):
        self.r = r
        self.top = []      # globals and data
        self.funcs = []    # function definitions
        self.main = []     # statements of main
        self.cases = []    # the switch's cases
        self.table = []    # the function-pointer table
        self.isr = 0
        self.decls = []    # the functions of one u16 argument

    def filler(self, name):
        r = self.r
        k = r.randrange(6)
        if k == 0:
            body = [f"u16 i, s = n;", f"for (i = 0; i < {r.randrange(3, 30)}; ++i) s += i * {r.randrange(2, 9)};",
                    "ticks = s;"]
        elif k == 1:
            body = [f'say("Level {r.randrange(99)} {decoy_pair(r)} ready\\r\\n$");', "level = n;"]
        elif k == 2:
            body = [f"ticks ^= 0x{r.choice(['61E4', '42E6', '61E6'])};", f"level = n * 0x{r.choice(['E642', 'E661'])};"]
        elif k == 3:
            body = [f"static const u8 pic[] = {{{c_bytes(r, r.randrange(8, 40))}}};", "u16 i, s = 0;",
                    "for (i = 0; i < sizeof pic; ++i) s += pic[i];", "ticks = s + n;"]
        elif k == 4:
            # Bytes in the code that the code jumps over.
            body = ['__asm__ volatile("jmp 1f\\n decoy_%=: .byte 0xE6, 0x42, 0xE4, 0x61, 0xE6, 0x61\\n'
                    ' decoy_end_%=:\\n1:" ::: "memory");', "ticks = n;"]
        else:
            body = [f"u16 i;", f"for (i = 0; i < 4; ++i) vga_color(i, n, i * {r.randrange(2, 9)}, 0);",
                    "adlib(0x20, n);"]
        self.function(name, body)

    def function(self, name, body, static=""):
        self.decls.append(f"{static}void {name}(u16);")
        self.funcs.append(f"{static}void {name}(u16 n) {{\n  " + "\n  ".join(body) + "\n}\n")

    def data(self):
        r = self.r
        self.top.append(f'const char title[] = "Game {decoy_pair(r)} v{r.randrange(9)}.{r.randrange(99)}";')
        words = ", ".join(r.choice(["0x42E6", "0x61E6", "0x61E4", str(r.randrange(65536))]) for _ in range(12))
        self.top.append(f"u16 notes[] = {{{words}}};")
        self.top.append(f"u8 sprite[] = {{{c_bytes(r, r.randrange(16, 64))}}};")
        self.top.append(f"const u8 sfx[] = {{{c_bytes(r, r.randrange(16, 64))}}};")
        self.main += ['say(title);', "ticks += notes[level & 7] + sprite[level & 15] + sfx[ticks & 15];"]

    def reach(self, name, way):
        r = self.r
        arg = r.randrange(100, 3000)
        if way == "call":
            self.main.append(f"{name}({arg});")
        elif way == "switch":
            self.cases.append(f"{name}({arg});")
        elif way == "table":
            self.table.append(name)
        elif way == "callback":
            self.main += [f"on_tick = {name};", f"if (on_tick) on_tick({arg});"]
        elif way == "hook":
            self.top.append(f"void (*hook_{name})(u16) = {name};")
            self.main.append(f"hook_{name}({arg});")
        elif way == "isr":
            self.isr += 1
            vec = r.choice([0x08, 0x09, 0x1C, 0x60])
            self.funcs.append(f"void isr{self.isr}_c(void) {{ {name}({arg}); OUTB(0x20, 0x20); }}\n"
                              f'__asm__(".pushsection .text\\nisr{self.isr}:\\n pushal\\n pushw %ds\\n pushw %cs\\n popw %ds\\n'
                              f' calll isr{self.isr}_c\\n popw %ds\\n popal\\n iret\\n.popsection");\n')
            if r.random() < 0.5:
                self.main.append(f'__asm__ volatile("pushw %%ds\\n pushw %%cs\\n popw %%ds\\n movw $isr{self.isr}, %%dx\\n'
                                 f' movw $0x25{vec:02x}, %%ax\\n int $0x21\\n popw %%ds" ::: "ax", "dx", "memory");')
            else:
                self.main.append(f'__asm__ volatile("pushw %%es\\n xorw %%ax, %%ax\\n movw %%ax, %%es\\n cli\\n'
                                 f' movw $isr{self.isr}, %%es:{vec * 4}\\n movw %%cs, %%es:{vec * 4 + 2}\\n sti\\n'
                                 f' popw %%es" ::: "ax", "memory");')

    def source(self):
        r = self.r
        styles = set()
        self.data()
        self.top.append("void (*on_tick)(u16);")
        kinds = r.choices(KINDS, k=r.randrange(6, 15))
        for i, kind in enumerate(kinds):
            name, way = f"{kind}{i}", r.choice(WAYS)
            if way == "dead":
                self.function(name, sound_body(r, kind, r.choice(["imm", "driver"]), "dead"))
            else:
                # Static: a copy inlined everywhere leaves no uncalled copy behind.
                style = r.choice(STYLES)
                styles.add(style)
                self.function(name, sound_body(r, kind, style, "spk"), "static ")
                self.reach(name, way)
            if r.random() < 0.7:
                other = f"work{i}"
                self.filler(other)
                self.reach(other, r.choice(["call", "switch", "table"]))
        while len(self.cases) < 5:
            other = f"more{len(self.cases)}"
            self.filler(other)
            self.cases.append(f"{other}({r.randrange(9)});")
        cases = "".join(f"  case {i}: {c} break;\n" for i, c in enumerate(self.cases))
        self.funcs.append(f"void play(int c) {{\n  switch (c) {{\n{cases}  default: ticks = 0;\n  }}\n}}\n")
        r.shuffle(self.funcs)
        if self.table:
            const = r.choice(["const ", ""])
            self.top.append(f"void (*{const}effects[])(u16) = {{{', '.join(self.table)}}};")
            self.main.append(f"{{ u16 i; for (i = 0; i < {len(self.table)}; ++i) effects[i](i + level); }}")
        self.main.append("play(level);")
        r.shuffle(self.main)
        helpers = [HELPERS[s] for s in ("helper", "general") if s in styles]
        main = "int main(void) {\n  " + "\n  ".join(self.main) + "\n  return 0;\n}\n"
        return "\n".join([PRELUDE, HELPERS["device"]] + helpers + self.decls + self.top) + "\n" + "".join(self.funcs) + main


def run(args, cwd):
    done = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def symbols(elf, work):
    found = {}
    for line in run(["nm", elf], work).splitlines():
        parts = line.split()
        if len(parts) == 3:
            found[parts[2]] = int(parts[0], 16)
    return found


def truth(elf, work):
    """File offsets of the real speaker instructions and of the speaker accesses through DX."""
    names = symbols(elf, work)
    skip = [(at, names["decoy_end_" + n[6:]]) for n, at in names.items() if n.startswith("decoy_") and
            not n.startswith("decoy_end_")]
    real, dx, other = [], [], set()
    for line in run(["objdump", "-d", "-w", "-m", "i8086", "-j", ".text", elf], work).splitlines():
        m = re.match(r"^\s*([0-9a-f]+):\t([0-9a-f ]+)\t(\S+)\s*(.*)$", line)
        if not m:
            continue
        at, code, op, args = int(m.group(1), 16), m.group(2).split(), m.group(3), m.group(4)
        if any(lo <= at < hi for lo, hi in skip):
            continue
        if op in ("out", "in") and code[-2:] in (["e6", "42"], ["e6", "61"], ["e4", "61"]):
            real.append(at + len(code) - 2)
        elif op in ("out", "in") and "(%dx)" in args:
            other.add(at)
    for n, at in names.items():
        if n.startswith("io_spk_"):
            dx.append(at)
        if n.startswith("io_"):
            other.discard(at)
    if other:
        sys.exit(f"{elf}: a port access through DX without its label at {sorted(other)}")
    return [at - 0x100 for at in real], [at - 0x100 for at in dx]


def build(out, work, stem, cc, level):
    run([cc] + FLAGS + [level, "-c", "-o", stem + ".o", stem.split("-")[0] + ".c"], work)
    run(["ld", "-m", "elf_i386", "--no-warn-rwx-segments", "-T", "com.ld", "-o", stem + ".elf", stem + ".o"], work)
    run(["objcopy", "-O", "binary", stem + ".elf", stem + ".com"], work)
    real, dx = truth(stem + ".elf", work)
    write_program(out, stem.lower() + ".com", open(os.path.join(work, stem + ".com"), "rb").read(), real, dx)


def main():
    out, work = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 16
    count = int(args[args.index("--programs") + 1]) if "--programs" in args else 4
    os.makedirs(out, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "com.ld"), "w") as f:
        f.write(LINKER_SCRIPT)
    r = random.Random(seed)
    jobs = []
    for i in range(count):
        name = f"m{seed}_{i}"
        with open(os.path.join(work, name + ".c"), "w") as f:
            f.write(Program(r).source())
        jobs += [(f"{name}-{cc}{level}", cc, level) for cc in COMPILERS for level in LEVELS]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: build(out, work, *job), jobs))


if __name__ == "__main__":
    main()
