#!/usr/bin/env python3
"""Whole-program benchmark: relso against cp + sync and cat, with peak memory.

Generates its inputs (on tmpfs when there is one), runs relso to a named
destination, in place and with /t, alternating with `cp` + `sync` of the copy
and `cat` to /dev/null, and prints median times, median paired ratios, peak
resident memory and the targets. It only reports: the exit status never
depends on a time, only on a command that failed.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MIB = 1 << 20
PATTERNS = [b"\xE6\x42", b"\xE6\x61", b"\xE4\x61"]  # OUT 42h,AL / OUT 61h,AL / IN AL,61h
COMMANDS = ["cat", "cp_sync", "dest", "in_place", "test_only"]


def block(spacing, seed=7):
    """One MiB of random bytes with an occurrence (the three methods in turn) every `spacing` bytes."""
    data = bytearray(random.Random(seed).randbytes(MIB))
    for n, at in enumerate(range(spacing // 2, MIB - 1, spacing)):
        data[at:at + 2] = PATTERNS[n % 3]
    return bytes(data)


def write_input(path, piece, size):
    with open(path, "wb") as out:
        for _ in range(size // len(piece)):
            out.write(piece)


def run(argv, cwd):
    """Runs one command; gives (wall seconds, CPU seconds, exit code)."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime, child.returncode


def peak_of(argv, cwd):
    """Runs one command under GNU time; gives (peak resident KiB, exit code).

    A child forked from this Python process would report the interpreter's size
    as its own peak; GNU time is a small parent.
    """
    with tempfile.NamedTemporaryFile("r") as out:
        code = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", out.name, *argv], cwd=cwd,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(out.read().split()[-1]), code


class Runner:
    """The commands compared; each leaves the directory as it found it, and only the command itself is timed."""

    def __init__(self, relso, work):
        self.relso, self.work = relso, work
        self.failures = []
        self.peak = False  # True: a command gives its peak resident KiB instead of (wall, CPU) seconds

    def path(self, name):
        return os.path.join(self.work, name)

    def remove(self, *names):
        for name in names:
            if os.path.exists(self.path(name)):
                os.remove(self.path(name))

    def checked(self, what, argv):
        *result, code = peak_of(argv, self.work) if self.peak else run(argv, self.work)
        if code != 0:
            self.failures.append(f"{what}: exit code {code}")
        return result[0] if self.peak else tuple(result)

    def cat(self, src):
        return self.checked("cat", ["cat", src])

    def cp_sync(self, src):
        self.remove("COPY.EXE")
        copy = self.checked("cp", ["cp", src, "COPY.EXE"])
        sync = self.checked("sync", ["sync", "COPY.EXE"])
        self.remove("COPY.EXE")
        return max(copy, sync) if self.peak else (copy[0] + sync[0], copy[1] + sync[1])

    def dest(self, src):
        self.remove("OUT.EXE")
        result = self.checked("relso to a destination", [self.relso, src, "OUT.EXE"])
        self.remove("OUT.EXE")
        return result

    def in_place(self, src):
        # The input itself is converted, then put back from its backup: a fresh
        # copy of it would be slower to read (on tmpfs too), and unfair.
        backup = os.path.splitext(src)[0] + ".BAK"
        result = self.checked("relso in place", [self.relso, src])
        if os.path.exists(self.path(backup)):
            os.replace(self.path(backup), self.path(src))
        return result

    def test_only(self, src):
        return self.checked("relso /t", [self.relso, src, "/t"])

    def peaks(self, src, commands):
        self.peak = True
        try:
            return {c: getattr(self, c)(src) for c in commands}
        finally:
            self.peak = False


def measure(runner, src, rounds):
    wall = {c: [] for c in COMMANDS}
    cpu = {c: [] for c in COMMANDS}
    for r in range(rounds):
        # The order turns each round, so no command always runs right after another.
        for command in COMMANDS[r % len(COMMANDS):] + COMMANDS[:r % len(COMMANDS)]:
            seconds, used = getattr(runner, command)(src)
            wall[command].append(seconds)
            cpu[command].append(used)

    def paired(times, a, b):
        return statistics.median(x / y for x, y in zip(times[a], times[b]))

    result = {"median": {c: statistics.median(wall[c]) for c in COMMANDS}, "rss": runner.peaks(src, COMMANDS)}
    for name, times in (("", wall), ("cpu ", cpu)):
        result[name + "dest/cp"] = paired(times, "dest", "cp_sync")
        result[name + "inplace/cp"] = paired(times, "in_place", "cp_sync")
        result[name + "t/cat"] = paired(times, "test_only", "cat")
    return result


def startup(relso, work, rounds):
    ours, theirs = [], []
    for _ in range(rounds):
        ours.append(run([relso, "/?"], work)[0])
        theirs.append(run(["cp", "--version"], work)[0])
    return statistics.median(ours), statistics.median(theirs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("relso", help="the relso binary to measure")
    parser.add_argument("--dir", help="where the inputs go (default: /dev/shm when there, else the temporary directory)")
    parser.add_argument("--rounds", type=int, default=7, help="alternating runs of each command (default 7)")
    parser.add_argument("--big", type=int, default=256, help="size of the large inputs in MiB (default 256)")
    parser.add_argument("--sparse", type=int, default=2, help="size of the sparse file in GiB (default 2, 0: none)")
    args = parser.parse_args()

    relso = os.path.abspath(args.relso)
    base = args.dir or ("/dev/shm" if os.access("/dev/shm", os.W_OK) else None)
    work = tempfile.mkdtemp(prefix="relso-bench-", dir=base)
    runner = Runner(relso, work)
    try:
        print(f"inputs in {work}, {args.rounds} alternating rounds; load average {os.getloadavg()[0]:.1f}"
              f" on {os.cpu_count()} CPUs")
        sparse_block, dense_block = block(2048), block(16)
        inputs = [
            ("1 MiB, 1 per 2 KiB", "S1M.EXE", sparse_block, MIB),
            (f"{args.big} MiB, 1 per 2 KiB", "SBIG.EXE", sparse_block, args.big * MIB),
            (f"{args.big} MiB, 1 per 16 B", "DENSE.EXE", dense_block, args.big * MIB),
            (f"{args.big} MiB, E6 42 pairs", "PAIRS.EXE", b"\xE6\x42" * (MIB // 2), args.big * MIB),
        ]
        results = []
        for label, name, piece, size in inputs:
            write_input(runner.path(name), piece, size)
            results.append((label, measure(runner, name, args.rounds)))
            runner.remove(name)

        def ms(seconds):
            return f"{seconds * 1000:8.1f}"

        print(f"\nmedian wall times in ms; ratios are medians of the ratios within each round\n")
        print(f"{'input':24} {'cat':>8} {'cp+sync':>8} {'dest':>8} {'inplace':>8} {'/t':>8}"
              f" {'dest/cp':>8} {'inpl/cp':>8} {'/t/cat':>7}  peak KiB relso (cp, cat)")
        peaks = []
        for label, m in results:
            t, rss = m["median"], m["rss"]
            ours = max(rss["dest"], rss["in_place"], rss["test_only"])
            peaks.append(ours)
            print(f"{label:24} {ms(t['cat'])} {ms(t['cp_sync'])} {ms(t['dest'])} {ms(t['in_place'])}"
                  f" {ms(t['test_only'])} {m['dest/cp']:7.2f}x {m['inplace/cp']:7.2f}x {m['t/cat']:6.2f}x"
                  f"  {ours} ({rss['cp_sync']}, {rss['cat']})")

        if args.sparse > 0:
            name = "SPARSE.EXE"
            with open(runner.path(name), "wb") as f:
                f.truncate(args.sparse << 30)
            rss = runner.peaks(name, ["test_only", "dest"])
            runner.remove(name)
            peaks += rss.values()
            print(f"\n{args.sparse} GiB sparse file: peak resident memory /t {rss['test_only']} KiB,"
                  f" to a destination {rss['dest']} KiB")

        ours, theirs = startup(relso, work, 51)
        print(f"\nstartup: relso /? {ours * 1000:.2f} ms, cp --version {theirs * 1000:.2f} ms")

        big, dense, pairs = results[1][1], results[2][1], results[3][1]

        def worst(key):
            return max(dense[key], pairs[key])

        # (what, measured, CPU-time figure, limit, unit)
        targets = [
            (f"conversion to a destination, {args.big} MiB", big["dest/cp"], big["cpu dest/cp"], 1.35, "x cp+sync"),
            (f"conversion in place, {args.big} MiB", big["inplace/cp"], big["cpu inplace/cp"], 1.35, "x cp+sync"),
            (f"/t, {args.big} MiB", big["t/cat"], big["cpu t/cat"], 3.0, "x cat"),
            ("dense: conversion, worst of dest, in place",
             max(worst("dest/cp"), worst("inplace/cp")), max(worst("cpu dest/cp"), worst("cpu inplace/cp")),
             2 * 1.35, "x cp+sync"),
            ("dense: /t", worst("t/cat"), worst("cpu t/cat"), 2 * 3.0, "x cat"),
            ("peak resident memory, every run", max(peaks) / 1024, None, 4.0, " MiB"),
            ("startup, relso /? against cp --version", ours / theirs, None, 1.5, "x"),
        ]
        print(f"\n{'target':44} {'measured':>17} {'(CPU time)':>10} {'limit':>16}  met")
        for what, value, cpu, limit, unit in targets:
            cpu_text = f"{cpu:9.2f}x" if cpu is not None else ""
            met = "yes" if value < limit or (value == limit and unit != " MiB") else "NO"
            print(f"{what:44} {value:7.2f}{unit:10} {cpu_text:>10} {limit:7.2f}{unit:9}  {met}")
        print(f"\nload average at the end {os.getloadavg()[0]:.1f}: other work on the machine inflates wall times")
        if runner.failures:
            print("\nfailed runs:", *sorted(set(runner.failures)), sep="\n  ")
            return 1
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
