#!/usr/bin/env python3
# Builds the Free Pascal test programs: Pascal programs for i8086-msdos (.EXE,
# small model, with the Crt and Dos units) at four optimisation levels and
# processors. It first builds the cross compiler ppc8086 and its RTL from
# Debian's fpc-source with the installed fpc, and the start-up object
# prt0s.asm with nasm. Which E6 42, E6 61 and E4 61 are real instructions is
# read from the compiler's own output: its assembler text (nasm listing) for
# each procedure, placed where the internal linker's map puts it, and checked
# byte for byte against the .EXE.
# The programs are kept in the tree (tests/analyzer/compilers/fpc/programs),
# so that the tests need no cross compiler; a developer rebuilds them with
#   python3 tests/analyzer/compilers/build_fpc.py tests/analyzer/compilers/fpc/programs /tmp/fpc-work
# Usage: build_fpc.py OUTPUT_FOLDER WORK_FOLDER [--seed N] [--programs N]
import glob
import os
import random
import re
import subprocess
import sys

from truth import write_program

FPCSRC = "/usr/share/fpcsrc/3.2.2"
MSGFILE = "/usr/lib/x86_64-linux-gnu/fpc/3.2.2/msg/errore.msg"
HERE = os.path.dirname(os.path.abspath(__file__))
VARIANTS = [("o0", ["-O-", "-Cp8086"]), ("o2", ["-O2", "-Cp80286"]), ("o3", ["-O3", "-Cp80386"]),
            ("os", ["-Os", "-Cp80386"])]
RTL_UNITS = [("rtl/msdos/system.pp", ["-Us"]), ("rtl/inc/strings.pp", []), ("rtl/msdos/dos.pp", []),
             ("packages/rtl-console/src/msdos/crt.pp", [])]
SPEAKER_PORTS = (0x42, 0x61)


def run(args, cwd):
    done = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} failed:\n{done.stdout[-3000:]}{done.stderr[-3000:]}")
    return done.stdout


# ---------------------------------------------------------------- the compiler and its RTL

def build_compiler(work):
    """ppc8086 and the RTL units under WORK; kept there between runs."""
    ppc = os.path.join(work, "ppc", "ppc8086")
    rtl = os.path.join(work, "rtl")
    if not os.path.exists(ppc):
        msg = os.path.join(work, "msg")
        os.makedirs(msg, exist_ok=True)
        # Debian's sources lack the compiler's message text, written from the message file.
        run(["fpc", "-FE" + msg, "-FU" + msg, f"{FPCSRC}/compiler/utils/msg2inc.pp"], msg)
        run([os.path.join(msg, "msg2inc"), MSGFILE, "msg", "msg"], msg)
        os.makedirs(os.path.dirname(ppc), exist_ok=True)
        out = os.path.dirname(ppc)
        run(["fpc", "-di8086", "-Fui8086", "-Fusystems", "-Fux86", "-Fi" + msg, "-Fiinc", "-Fii8086", "-Fix86",
             "-FE" + out, "-FU" + out, "-O2", "-Sg", "-Sc", "-Xs", "-oppc8086", "pp.pas"], f"{FPCSRC}/compiler")
    if not os.path.exists(os.path.join(rtl, "crt.ppu")):
        os.makedirs(rtl, exist_ok=True)
        inc = [f"-Fi{FPCSRC}/rtl/{d}" for d in ("inc", "i8086", "x86", "msdos")]
        inc.append(f"-Fi{FPCSRC}/packages/rtl-console/src/inc")
        for source, extra in RTL_UNITS:
            run([ppc, "-Tmsdos", "-Sg", "-O2", "-Fu" + rtl, "-FE" + rtl, "-FU" + rtl] + inc + extra +
                [f"{FPCSRC}/{source}"], rtl)
        # The Crt unit's assembler text, for the truth of Sound and NoSound.
        text = os.path.join(work, "rtl-text")
        os.makedirs(text, exist_ok=True)
        run([ppc, "-Tmsdos", "-Sg", "-O2", "-Anasmobj", "-a", "-s", "-CX-", "-Fu" + rtl, "-FE" + text, "-FU" + text]
            + inc + [f"{FPCSRC}/packages/rtl-console/src/msdos/crt.pp"], text)
        run(["nasm", "-f", "obj", "-l", "crt.lst", "-o", "crt.obj", "crt.s"], text)
        run(["nasm", "-f", "obj", "-o", os.path.join(rtl, "prt0s.o"), os.path.join(HERE, "fpc", "prt0s.asm")], work)
    return ppc, rtl


# ---------------------------------------------------------------- the Pascal programs

SPEAKER = {
    "crt_tone": ["Sound(n);", "Delay({d});", "NoSound;"],
    "crt_off": ["NoSound;"],
    "port_tone": ["d := Word(1193180 div (LongInt(n) + 1));", "Port[$43] := $B6;", "Port[$42] := Lo(d);", "Port[$42] := Hi(d);",
                  "Port[$61] := Port[$61] or 3;"],
    "port_off": ["Port[$61] := Port[$61] and $FC;"],
    "click": ["for i := 1 to n mod 50 do Port[$61] := Port[$61] xor 2;"],
    "save": ["Saved61 := Port[$61];", "Level := n;"],
    "restore": ["Port[$61] := Saved61;"],
    "asm_tone": ["asm", "  mov bx, n", "  mov al, $B6", "  out $43, al", "  mov al, bl", "  out $42, al", "  mov al, bh",
                 "  out $42, al", "  in al, $61", "  or al, 3", "  out $61, al", "end;"],
    "helper": ["SpkOut($42, Lo(n));", "SpkOut($42, Hi(n));", "SpkOut($61, SpkIn($61) or 3);"],
    "general": ["SpkAny($43, $B6);", "SpkAny($42, Lo(n));", "SpkAny($42, Hi(n));", "SpkAny($61, Port[$61] or 3);"],
    "variable": ["Port[SpkPort] := Port[SpkPort] and $FC;"],
}
# Port helpers, written only where a called procedure uses them: SpkOut and
# SpkIn are given 42h or 61h, SpkAny any port. Every procedure with an access
# through DX is named for it: Spk (DX may be 42h or 61h), Oth (it never is),
# Dead (nothing calls it, so no one can tell).
HELPERS = {"helper": """procedure SpkOut(p: Word; v: Byte); begin Port[p] := v; end;
function SpkIn(p: Word): Byte; begin SpkIn := Port[p]; end;
""", "general": """procedure SpkAny(p: Word; v: Byte); begin Port[p] := v; end;
"""}
DEVICES = """procedure OthVga(i, r, g, b: Byte); begin Port[$3C8] := i; Port[$3C9] := r; Port[$3C9] := g; Port[$3C9] := b; end;
procedure OthAdlib(reg, v: Byte); begin Port[$388] := reg; Port[$389] := v; end;
"""
WAYS = ["call", "call", "case", "table", "hook", "dead"]


def pascal_bytes(r, n):
    b = [r.choice([0xE4, 0xE6, 0x61, 0x42, r.randrange(256)]) for _ in range(n)]
    at = r.randrange(n - 1)
    b[at:at + 2] = r.choice([(0xE6, 0x42), (0xE6, 0x61), (0xE4, 0x61)])
    return ", ".join(f"${x:02X}" for x in b)


class Program:
    def __init__(self, r, name):
        self.r = r
        self.name = name
        self.procs, self.main, self.cases, self.table, self.consts = [], [], [], [], []

    def procedure(self, name, body, var="var d, i: Word;"):
        self.procs.append(f"procedure {name}(n: Word);\n{var}\nbegin\n  d := 0; i := 0;\n  " + "\n  ".join(body) +
                          "\n  if d + i = 1 then Ticks := 0;\nend;\n")

    def filler(self, name):
        r = self.r
        k = r.randrange(6)
        if k == 0:
            body = [f"for i := 1 to {r.randrange(3, 30)} do d := d + i * {r.randrange(2, 9)};", "Ticks := d + n;"]
        elif k == 1:
            body = [f"Write('Level {r.randrange(99)} '#${r.choice(['E6', 'E4'])}'{r.choice('Bab')} ready');",
                    "Level := n;"]
        elif k == 2:
            body = [f"Ticks := Ticks xor ${r.choice(['61E4', '42E6', '61E6'])};",
                    f"Level := n + ${r.choice(['E642', 'E661', 'E461'])};"]
        elif k == 3:
            table = f"Pic{len(self.consts)}"
            n = r.randrange(8, 40)
            self.consts.append(f"{table}: array[0..{n - 1}] of Byte = ({pascal_bytes(r, n)});")
            body = [f"for i := 0 to {n - 1} do d := d + {table}[i];", "Ticks := d + n;"]
        elif k == 4:
            # Bytes in the code that the code jumps over.
            body = ["asm", "  jmp @over", "  db $E6, $42, $E4, $61, $E6, $61", "@over:", "end;", "Ticks := n;"]
        else:
            return self.procs.append(f"procedure {name}(n: Word);\nvar i: Byte;\nbegin\n  for i := 0 to 3 do "
                                     f"OthVga(i, Lo(n), i * {r.randrange(2, 9)}, 0);\n  OthAdlib($20, Lo(n));\nend;\n")
        self.procedure(name, body)

    def reach(self, name, way):
        arg = self.r.randrange(100, 3000)
        if way == "call":
            self.main.append(f"{name}({arg});")
        elif way == "case":
            self.cases.append(f"{name}({arg});")
        elif way == "table":
            self.table.append(name)
        elif way == "hook":
            self.main += [f"Hook := @{name};", f"Hook({arg});"]

    def source(self):
        r = self.r
        kinds = r.choices(list(SPEAKER), k=r.randrange(6, 15))
        helpers = set()
        for i, kind in enumerate(kinds):
            way = r.choice(WAYS)
            if way == "dead" and kind in HELPERS:
                kind = "variable"
            helpers.add(kind if way != "dead" else None)
            name = f"{'Dead' if way == 'dead' else 'Spk'}{kind.title().replace('_', '')}{i}"
            body = [line.replace("{d}", str(r.randrange(5, 50))) for line in SPEAKER[kind]]
            self.procedure(name, body)
            self.reach(name, way)
            if r.random() < 0.7:
                self.filler(f"Work{i}")
                self.reach(f"Work{i}", r.choice(["call", "case", "table"]))
        # An interrupt handler that acknowledges the keyboard through port 61h.
        self.procs.append("procedure SpkKey; interrupt;\nvar s: Byte;\nbegin\n  s := Port[$61];\n"
                          "  Port[$61] := s or $80;\n  Port[$61] := s;\n  Port[$20] := $20;\nend;\n")
        self.main += ["GetIntVec($09, OldKey);", "SetIntVec($09, Ptr(CSeg, Ofs(SpkKey)));"]
        while len(self.cases) < 5:
            self.filler(f"More{len(self.cases)}")
            self.cases.append(f"More{len(self.cases)}({r.randrange(9)});")
        r.shuffle(self.procs)
        words = ", ".join(r.choice(["$42E6", "$61E6", "$61E4", str(r.randrange(65536))]) for _ in range(8))
        consts = [f"Title: string[24] = 'Game '#${r.choice(['E6', 'E4'])}'{r.choice('Bab')} v1.{r.randrange(99)}';",
                  f"Notes: array[0..7] of Word = ({words});",
                  f"Sprite: array[0..23] of Byte = ({pascal_bytes(r, 24)});"] + self.consts
        cases = "".join(f"    {i}: {c}\n" for i, c in enumerate(self.cases))
        play = f"procedure Play(c: Word);\nbegin\n  case c of\n{cases}  end;\nend;\n"
        effects = []
        if self.table:
            effects = ["const", f"  Effects: array[0..{len(self.table) - 1}] of TEffect = ("
                       + ", ".join(f"@{t}" for t in self.table) + ");"]
            self.main.append(f"for c := 0 to {len(self.table) - 1} do Effects[c](c + Level);")
        self.main += ["Play(Level);", "Writeln(Title, Notes[Level and 7] + Sprite[Level mod 24]);"]
        r.shuffle(self.main)
        head = [f"program {self.name};", "uses Crt, Dos;", "type TEffect = procedure(n: Word);",
                "var Ticks, Level, Saved61, SpkPort: Word; Hook: TEffect; OldKey: FarPointer; c: Word;",
                "const", "  " + "\n  ".join(consts), DEVICES] + [HELPERS[k] for k in HELPERS if k in helpers]
        return "\n".join(head + self.procs + [play] + effects +
                         ["begin", "  SpkPort := $61;", "  " + "\n  ".join(self.main), "end."]) + "\n"


# ---------------------------------------------------------------- the truth

def number(text):
    text = text.strip().lower()
    if text.startswith("$"):
        return int(text[1:], 16)
    if text.endswith("h"):
        return int(text[:-1], 16)
    if text.startswith("0x"):
        return int(text, 16)
    return int(text) if text.isdigit() else None


def listing(path):
    """The instructions and data of _TEXT in a nasm listing, [(offset, bytes with None for fixups, source)],
    and the offsets of its procedures' labels (FPC's mangled names hold "_$$_")."""
    lines, labels, section, pending, going_on = [], {}, None, [], False
    for raw in open(path, encoding="latin-1"):
        m = re.match(r"^\s*\d+ (?:([0-9A-F]{8}) (\S+))?\s*(.*)$", raw.rstrip("\n"))
        if not m:
            continue
        source = m.group(3).strip()
        s = re.match(r"^SECTION\s+(\S+)", source)
        if s:
            section = s.group(1)
            continue
        label = re.match(r"^(\S*_\$\$_\S*|PASCALMAIN):$", source)
        if section == "_TEXT" and label and not m.group(1):
            pending.append(label.group(1))
            continue
        if section != "_TEXT" or not m.group(1) or m.group(2).startswith("<"):
            continue
        code = []
        for h in re.findall(r"\[[0-9A-F]+\]|\([0-9A-F]+\)|[0-9A-F]{2}", m.group(2)):
            code += [None] * ((len(h) - 2) // 2) if h[0] in "[(" else [int(h, 16)]
        if going_on:    # nasm goes on with a long run of bytes on the next line
            lines[-1][1].extend(code)
        else:
            lines.append((int(m.group(1), 16), code, source))
        going_on = m.group(2).endswith("-")
        for name in pending:
            labels[name] = lines[-1][0]
        pending = []
    return lines, labels


def linker_map(path):
    """Public symbols and their linear addresses in the load image."""
    symbols, memory = {}, False
    for line in open(path, encoding="latin-1"):
        if line.startswith("Memory map"):
            memory = True
        m = re.match(r"^\s+([0-9A-F]{4}):([0-9A-F]{4})\s+(\S+)$", line.rstrip())
        if memory and m:
            symbols[m.group(3)] = int(m.group(1), 16) * 16 + int(m.group(2), 16)
    return symbols


def speaker_access(source):
    """('real', port) for IN AL,imm / OUT imm,AL; ('dx', None) for IN AL,DX / OUT DX,AL; else None."""
    m = re.match(r"^(in|out)\s+(\S+)\s*,\s*(\S+)$", source.split(";")[0].strip().lower())
    if not m:
        return None
    op, a, b = m.groups()
    port, reg = (b, a) if op == "in" else (a, b)
    if reg != "al":
        return None
    if port == "dx":
        return ("dx", None)
    value = number(port)
    return ("real", value) if value in SPEAKER_PORTS else None


def truth(name, image, header, lst, symbols, own):
    """File offsets of the real speaker instructions (and, in the program's own code, of those through DX).
    Each is taken from a procedure whose bytes in the .EXE are those of the listing."""
    lines, labels = listing(lst)
    order = sorted(labels.items(), key=lambda kv: kv[1])
    placed, differ = [], set()
    for at, code, source in lines:
        owner = max((kv for kv in order if kv[1] <= at), key=lambda kv: kv[1], default=None)
        if owner is None or owner[0] not in symbols:
            continue    # not linked into the program
        where = header + symbols[owner[0]] + at - owner[1]
        if re.match(r"^(call|j[a-z]+)\s", source):
            code = code[:1] + [None] * (len(code) - 1)   # a displacement to another procedure moves with it
        if any(b is not None and image[where + i] != b for i, b in enumerate(code)):
            differ.add(owner[0])
        placed.append((where, code, source, owner[0]))
    real, dx = [], []
    for where, code, source, owner in placed:
        access = speaker_access(source)
        if access and (access[0] == "real" or own) and owner in differ:
            sys.exit(f"{name}: the bytes of {owner} are not those of its listing")
        if access and access[0] == "real":
            real.append(where + len(code) - 2)
        elif access and own:
            procedure = owner.split("_$$_")[-1]
            if procedure.startswith("SPK"):
                dx.append(where)
            elif not procedure.startswith(("OTH", "DEAD")):
                sys.exit(f"{name}: a port access through DX in {owner}, which names no device")
    return real, dx


def build(out, work, ppc, rtl, stem, source):
    for tag, options in VARIANTS:
        name = f"{stem}{tag}"
        folder = os.path.join(work, name)
        os.makedirs(os.path.join(folder, "text"), exist_ok=True)
        with open(os.path.join(folder, name + ".pas"), "w") as f:
            f.write(source.replace(f"program {stem};", f"program {name};"))
        common = [ppc, "-Tmsdos", "-CX-", "-Fu" + rtl] + options
        run(common + ["-XX", "-Fo" + rtl, "-Xm", name + ".pas"], folder)
        run(common + ["-Anasmobj", "-a", "-s", "-FEtext", "-FUtext", name + ".pas"], folder)
        run(["nasm", "-f", "obj", "-l", name + ".lst", "-o", name + ".obj", name + ".s"], os.path.join(folder, "text"))
        image = open(os.path.join(folder, name + ".exe"), "rb").read()
        header = int.from_bytes(image[8:10], "little") * 16
        symbols = linker_map(os.path.join(folder, name + ".map"))
        real, dx = truth(name, image, header, os.path.join(folder, "text", name + ".lst"), symbols, True)
        crt_real, _ = truth(name, image, header, os.path.join(work, "rtl-text", "crt.lst"), symbols, False)
        write_program(out, name.lower() + ".exe", image, sorted(set(real + crt_real)), dx)


def main():
    out, work = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 8086
    count = int(args[args.index("--programs") + 1]) if "--programs" in args else 4
    os.makedirs(out, exist_ok=True)
    for old in glob.glob(os.path.join(out, "*")):
        os.remove(old)
    ppc, rtl = build_compiler(os.path.abspath(work))
    r = random.Random(seed)
    for i in range(count):
        stem = f"p{seed % 1000}{i}"
        build(out, os.path.abspath(work), ppc, rtl, stem, Program(r, stem).source())


if __name__ == "__main__":
    main()
