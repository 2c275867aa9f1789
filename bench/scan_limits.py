#!/usr/bin/env python3
"""relso-scan under load: wall time and peak memory on inputs made to be hard.

Writes its inputs into a scratch folder and runs relso-scan on each, and with
--baseline an older relso-scan beside it, the two in turn round by round:

  big        a 2 MiB EXE: random bytes with a speaker byte pair every KiB
  flood      8 MiB of nothing but E6 42, with --json, as the table, and with --mak
  nops       EXEs of 1 MiB and 8 MiB of 30 NOPs and E6 42 over and over: a
             640 KB load image and an overlay, where every byte may start a routine
  pops       the same of 28 NOPs, MOV AL,1, E6 42, POP AX, RET: every byte starts
             a reading that runs to a return, and none holds together
  chain      an EXE whose code is 65,000 far jumps, one per paragraph, each
             to the next paragraph's segment (relocated), with byte pairs
             after each jump that no path reaches
  collection 750 programs (the test programs of PROGRAMS, copied over and
             over) in one folder, with -j 2

It prints the median wall and CPU (user + system) times and the largest peak
resident memory of each, and the targets; on a busy machine the CPU time is
the figure to compare. A run is stopped at --limit seconds or past --memory MiB of
address space (then shown as more than that). It only reports: the exit
status never depends on a time.

  bench/scan_limits.py build/relso-scan build/tests/analyzer/programs [--baseline OLD/relso-scan]
"""
import argparse
import os
import random
import resource
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

MIB = 1 << 20
PAIRS = [b"\xE6\x42", b"\xE6\x61", b"\xE4\x61"]


def mz(image, relocations=(), ip=0, cs=0):
    """An MZ header with `relocations` (segment, offset) before `image`."""
    header = 28 + 4 * len(relocations)
    header += -header % 16
    size = header + len(image)
    head = struct.pack("<2s13H", b"MZ", size % 512, (size + 511) // 512, len(relocations), header // 16,
                       0, 0xFFFF, 0, 0xFFFE, 0, ip, cs, 28, 0)
    table = b"".join(struct.pack("<HH", off, seg) for seg, off in relocations)
    return (head + table).ljust(header, b"\0") + image


def big_program():
    image = bytearray(random.Random(23).randbytes(2 * MIB))
    for n, at in enumerate(range(512, len(image) - 1, 1024)):
        image[at:at + 2] = PAIRS[n % 3]
    return mz(bytes(image))


def nop_program(size, unit=b"\x90" * 30 + b"\xE6\x42"):
    """An EXE of `size` bytes: `unit` over and over, 640 KB of them loaded."""
    body = unit * (size // len(unit) + 1)
    program = mz(body[:640 * 1024])
    return program + body[:size - len(program)]


def chain_program(segments=65000):
    image = bytearray()
    relocations = []
    for seg in range(segments):
        if seg + 1 < segments:
            # JMP FAR seg+1:0000; the segment word is relocated.
            image += b"\xEA\x00\x00" + struct.pack("<H", seg + 1)
            relocations.append((seg, 3))
        else:
            image += b"\xCD\x20\x90\x90\x90"
        image += b"\xE6\x42\x90\xE6\x61\x90\xE4\x61\x90\x90\x90"
    return mz(bytes(image), relocations)


def collection(folder, programs, count=750):
    names = sorted(n for n in os.listdir(programs) if not n.endswith(".expected"))
    os.makedirs(folder)
    for i in range(count):
        name = names[i % len(names)]
        shutil.copyfile(os.path.join(programs, name), os.path.join(folder, f"{i:03d}_{name}"))


def run(command, cwd, limit, memory):
    """Wall and CPU seconds and peak resident MiB of one run; None for the times when it was stopped."""
    def bounds():
        resource.setrlimit(resource.RLIMIT_AS, (memory * MIB, memory * MIB))
    start = time.monotonic()
    proc = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=bounds)
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid != 0:
            break
        if time.monotonic() - start > limit:
            proc.send_signal(signal.SIGKILL)
            pid, status, usage = os.wait4(proc.pid, 0)
            return None, None, usage.ru_maxrss / 1024, "stopped"
        time.sleep(0.005)
    wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    cpu = usage.ru_utime + usage.ru_stime
    return wall, cpu, usage.ru_maxrss / 1024, "" if code == 0 or code == 1 else f"exit {code}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scan")
    parser.add_argument("programs")
    parser.add_argument("--baseline", help="an older relso-scan, measured beside")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--limit", type=float, default=150, help="seconds before a run is stopped")
    parser.add_argument("--memory", type=int, default=3072, help="MiB of address space a run may take")
    parser.add_argument("--only", nargs="*", help="cases to run (big flood_json flood_table flood_mak nops_1mib nops_8mib pops_1mib pops_8mib chain collection)")
    args = parser.parse_args()
    binaries = {"now": os.path.abspath(args.scan)}
    if args.baseline:
        binaries = {"before": os.path.abspath(args.baseline), **binaries}

    work = tempfile.mkdtemp(prefix="scan-limits-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    try:
        with open(os.path.join(work, "BIG.EXE"), "wb") as f:
            f.write(big_program())
        with open(os.path.join(work, "FLOOD.COM"), "wb") as f:
            f.write(b"\xE6\x42" * (4 * MIB))
        for mib in (1, 8):
            with open(os.path.join(work, f"NOPS{mib}.EXE"), "wb") as f:
                f.write(nop_program(mib * MIB))
            with open(os.path.join(work, f"POPS{mib}.EXE"), "wb") as f:
                f.write(nop_program(mib * MIB, b"\x90" * 28 + b"\xB0\x01\xE6\x42\x58\xC3"))
        with open(os.path.join(work, "CHAIN.EXE"), "wb") as f:
            f.write(chain_program())
        collection(os.path.join(work, "games"), args.programs)
        cases = [  # name, arguments, target seconds, target MiB
            ("big", ["BIG.EXE"], 0.5, None),
            ("flood_json", ["--json", "FLOOD.COM"], 10, 256),
            ("flood_table", ["FLOOD.COM"], 10, 256),
            ("flood_mak", ["--mak", "FLOOD.MAK", "FLOOD.COM"], 10, 512),
            ("nops_1mib", ["--mak", "NOPS1.MAK", "NOPS1.EXE"], 2.5, 512),
            ("nops_8mib", ["--mak", "NOPS8.MAK", "NOPS8.EXE"], 10, 512),
            ("pops_1mib", ["--mak", "POPS1.MAK", "POPS1.EXE"], 2.5, 512),
            ("pops_8mib", ["--mak", "POPS8.MAK", "POPS8.EXE"], 10, 512),
            ("chain", ["CHAIN.EXE"], 2, None),
            ("collection", ["-j", "2", "games"], None, None),
        ]
        if args.only:
            cases = [c for c in cases if c[0] in args.only]
        print(f"{'case':<12} {'binary':<7} {'wall s (median)':>16} {'cpu s (median)':>15} {'peak MiB':>9}  target")
        for name, case_args, seconds, mib in cases:
            figures = {label: ([], [], [], []) for label in binaries}
            for _ in range(args.rounds):
                for label, binary in binaries.items():
                    walls, cpus, peaks, notes = figures[label]
                    if notes and notes[-1] == "stopped":
                        continue  # one stopped run is enough
                    wall, cpu, peak, note = run([binary] + case_args, work, args.limit, args.memory)
                    if wall is not None:
                        walls.append(wall)
                        cpus.append(cpu)
                    peaks.append(peak)
                    notes.append(note)
            target = " ".join(filter(None, [f"< {seconds} s" if seconds else "", f"< {mib} MiB" if mib else ""]))
            for label, (walls, cpus, peaks, notes) in figures.items():
                wall = f"{statistics.median(walls):.3f}" if walls else f"> {args.limit:.0f}"
                cpu = f"{statistics.median(cpus):.3f}" if cpus else "-"
                note = ", ".join(sorted(set(filter(None, notes))))
                print(f"{name:<12} {label:<7} {wall:>16} {cpu:>15} {max(peaks):>9.1f}  {target}"
                      + (f"  ({note})" if note else ""))
                sys.stdout.flush()
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
