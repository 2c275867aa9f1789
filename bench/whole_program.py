#!/usr/bin/env python3
"""Whole-program benchmark: relso against cp + sync and cat, with peak memory.

Generates its inputs, on tmpfs (/dev/shm when there is one) and on a disk
file system, and runs relso to a named destination, in place and with /t,
alternating round by round with `cp` + `sync` of the copy and `cat` to
/dev/null (and with an older relso given by --baseline, whose figures are
printed beside the new ones). It prints median wall and CPU times, the
medians and ranges of the ratios within each round, peak resident memory
and the targets. It only reports: the exit status never depends on a time,
only on a command that failed.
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
RELSO_COMMANDS = ["dest", "in_place", "test_only"]
REFERENCE = {"dest": "cp_sync", "in_place": "cp_sync", "test_only": "cat"}
LABEL = {"dest": "to a destination", "in_place": "in place", "test_only": "/t"}


def block(spacing, seed=7):
    """One MiB of random bytes with an occurrence (the three methods in turn) every `spacing` bytes."""
    data = bytearray(random.Random(seed).randbytes(MIB))
    for n, at in enumerate(range(spacing // 2, MIB - 1, spacing)):
        data[at:at + 2] = PATTERNS[n % 3]
    return bytes(data)


def write_input(path, piece, size):
    with open(path, "wb") as out:
        while size > 0:
            out.write(piece[:size])
            size -= len(piece)


def run(argv):
    """Runs one command, its output to /dev/null; gives (wall seconds, CPU seconds, exit code)."""
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(null)
    return wall, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status)


def peak_of(argv):
    """Runs one command under GNU time; gives (peak resident KiB, exit code).

    A child forked from this Python process would report the interpreter's size
    as its own peak; GNU time is a small parent.
    """
    with tempfile.NamedTemporaryFile("r") as out:
        code = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", out.name, *argv],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(out.read().split()[-1]), code


class Runner:
    """The commands compared, run in the work directory (the current one, so
    that spawning stays cheap); each leaves it as it found it, and only the
    command itself is timed."""

    def __init__(self, binaries):
        self.binaries = binaries  # {"new": path, "old": path}
        self.failures = []
        self.peak = False  # True: a command gives its peak resident KiB instead of (wall, CPU) seconds

    @staticmethod
    def remove(*names):
        for name in names:
            if os.path.exists(name):
                os.remove(name)

    def checked(self, what, argv):
        *result, code = peak_of(argv) if self.peak else run(argv)
        if code != 0:
            self.failures.append(f"{what}: exit code {code}")
        return result[0] if self.peak else tuple(result)

    def cat(self, src):
        return self.checked("cat", ["cat", src])

    def cp(self, src):
        self.remove("COPY.EXE")
        result = self.checked("cp", ["cp", src, "COPY.EXE"])
        self.remove("COPY.EXE")
        return result

    def cp_sync(self, src):
        self.remove("COPY.EXE")
        copy = self.checked("cp", ["cp", src, "COPY.EXE"])
        sync = self.checked("sync", ["sync", "COPY.EXE"])
        self.remove("COPY.EXE")
        return max(copy, sync) if self.peak else (copy[0] + sync[0], copy[1] + sync[1])

    def dest(self, src, which):
        self.remove("OUT.EXE")
        result = self.checked(f"{which} relso to a destination", [self.binaries[which], src, "OUT.EXE"])
        self.remove("OUT.EXE")
        return result

    def in_place(self, src, which):
        # The input itself is converted, then put back from its backup: a fresh
        # copy of it would be slower to read (on tmpfs too), and unfair.
        backup = os.path.splitext(src)[0] + ".BAK"
        result = self.checked(f"{which} relso in place", [self.binaries[which], src])
        if os.path.exists(backup):
            os.replace(backup, src)
        return result

    def test_only(self, src, which):
        return self.checked(f"{which} relso /t", [self.binaries[which], src, "/t"])

    def jobs(self, commands):
        """(name, function of the input) for the reference commands and each binary's relso commands."""
        out = [(c, getattr(self, c)) for c in commands if c in ("cat", "cp", "cp_sync")]
        for which in self.binaries:
            out += [((which, c), lambda src, c=c, w=which: getattr(self, c)(src, w))
                    for c in commands if c in RELSO_COMMANDS]
        return out

    def peaks(self, src, commands):
        self.peak = True
        try:
            return {name: job(src) for name, job in self.jobs(commands)}
        finally:
            self.peak = False


def rounds_of(runner, inputs, commands, rounds):
    """Every command on every input, the order turning round by round; gives
    {(input, command): [(wall, cpu), ...]} with one entry a round."""
    jobs = [(src, name, job) for src in inputs for name, job in runner.jobs(commands)]
    times = {(src, name): [] for src, name, _ in jobs}
    for r in range(rounds):
        shift = (r * 7) % len(jobs)
        for src, name, job in jobs[shift:] + jobs[:shift]:
            times[(src, name)].append(job(src))
    return times


class Ratio:
    """Per-round ratios of two commands' times: median and range, wall and CPU."""

    def __init__(self, a, b):
        self.wall = [x[0] / y[0] for x, y in zip(a, b)]
        self.cpu = [x[1] / y[1] if y[1] > 0 else float("nan") for x, y in zip(a, b)]

    @staticmethod
    def text(values):
        return f"{statistics.median(values):5.2f} [{min(values):.2f}-{max(values):.2f}]"

    def cells(self):
        return f"{self.text(self.wall):>19} {self.text(self.cpu):>19}"


def ms(values, index):
    return f"{statistics.median(v[index] for v in values) * 1000:8.1f}"


def report_big(title, inputs, times, binaries):
    """Times and ratios of one file system's inputs; gives {(which, input, command): Ratio against its reference}."""
    print(f"\n== {title}: median ms (wall / CPU); ratios within each round: median [min-max], wall and CPU")
    print(f"{'input':10} {'command':22} {'wall':>8} {'CPU':>8}  {'/ reference (wall)':>19} {'(CPU)':>19}")
    ratios = {}
    for label, src in inputs:
        for ref in ("cat", "cp_sync"):
            t = times[(src, ref)]
            print(f"{label:10} {ref.replace('_', '+'):22} {ms(t, 0)} {ms(t, 1)}")
        for command in RELSO_COMMANDS:
            for which in binaries:
                t = times[(src, (which, command))]
                r = Ratio(t, times[(src, REFERENCE[command])])
                ratios[(which, label, command)] = r
                name = f"{which} {LABEL[command]}"
                print(f"{label:10} {name:22} {ms(t, 0)} {ms(t, 1)}  {r.cells()}")
    return ratios


def dense_ratios(inputs, times, binaries):
    """Each relso command on each dense input against the same command on the sparse input, round by round."""
    out = {}
    sparse = inputs[0][1]
    for which in binaries:
        for command in RELSO_COMMANDS:
            out[(which, command)] = [Ratio(times[(src, (which, command))], times[(sparse, (which, command))])
                                     for _, src in inputs[1:]]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("relso", help="the relso binary to measure")
    parser.add_argument("--baseline", help="an older relso binary, measured beside it")
    parser.add_argument("--dir", help="where the tmpfs inputs go (default: /dev/shm when there, else the temporary directory)")
    parser.add_argument("--disk", help="a directory on a disk file system (default: beside the relso binary; 'none': skip)")
    parser.add_argument("--rounds", type=int, default=7, help="alternating runs of each command (default 7)")
    parser.add_argument("--big", type=int, default=256, help="size of the large inputs in MiB (default 256)")
    parser.add_argument("--sparse", type=int, default=2, help="size of the sparse file in GiB (default 2, 0: none)")
    args = parser.parse_args()

    binaries = {"new": os.path.abspath(args.relso)}
    if args.baseline:
        binaries["old"] = os.path.abspath(args.baseline)
    runner = Runner(binaries)
    base = args.dir or ("/dev/shm" if os.access("/dev/shm", os.W_OK) else None)
    disk = None if args.disk == "none" else (args.disk or os.path.dirname(binaries["new"]))
    home = os.getcwd()
    made = []
    try:
        print(f"{args.rounds} alternating rounds; load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs")
        sparse_block, dense_block, pairs = block(2048), block(16), b"\xE6\x42" * (MIB // 2)
        big = args.big * MIB
        inputs = [("sparse", "SBIG.EXE", sparse_block), ("dense16", "DENSE.EXE", dense_block),
                  ("pairs", "PAIRS.EXE", pairs)]
        everything = ["cat", "cp_sync", *RELSO_COMMANDS]

        work = tempfile.mkdtemp(prefix="relso-bench-", dir=base)
        made.append(work)
        os.chdir(work)
        print(f"tmpfs inputs in {work}")
        for _, name, piece in inputs:
            write_input(name, piece, big)
        times = rounds_of(runner, [n for _, n, _ in inputs], everything, args.rounds)
        listed = [(label, name) for label, name, _ in inputs]
        tmpfs = report_big(f"tmpfs, {args.big} MiB", listed, times, binaries)
        dense = dense_ratios(listed, times, binaries)
        rss = {}
        for label, name in listed[:1]:
            rss.update({(label, k): v for k, v in runner.peaks(name, everything).items()})
        for _, name, _ in inputs:
            runner.remove(name)

        write_input("S1M.EXE", sparse_block, MIB)
        rss.update({("1 MiB", k): v for k, v in runner.peaks("S1M.EXE", everything).items()})
        small = 50_000
        write_input("SMALL.EXE", sparse_block, small)
        small_times = rounds_of(runner, ["SMALL.EXE"], ["cp", "dest", "in_place"], 5 * args.rounds)
        runner.remove("S1M.EXE", "SMALL.EXE")
        if args.sparse > 0:
            with open("SPARSE.EXE", "wb") as f:
                f.truncate(args.sparse << 30)
            rss.update({(f"{args.sparse} GiB sparse file", k): v
                        for k, v in runner.peaks("SPARSE.EXE", ["test_only", "dest"]).items()})
            runner.remove("SPARSE.EXE")
        startup = {}
        for _ in range(51):
            for name, argv in [("cp --version", ["cp", "--version"])] + [(w, [b, "/?"]) for w, b in binaries.items()]:
                startup.setdefault(name, []).append(run(argv))

        on_disk = None
        if disk:
            work = tempfile.mkdtemp(prefix="relso-bench-", dir=disk)
            made.append(work)
            os.chdir(work)
            print(f"\ndisk inputs in {work}")
            for _, name, piece in inputs[:2]:
                write_input(name, piece, big)
            os.sync()
            times = rounds_of(runner, [n for _, n, _ in inputs[:2]], ["cp_sync", "dest", "in_place"],
                              max(3, args.rounds // 2))
            on_disk = {}
            print(f"\n== disk file system (every written file synced), {args.big} MiB")
            print(f"{'input':10} {'command':22} {'wall':>8} {'CPU':>8}  {'/ cp+sync (wall)':>19} {'(CPU)':>19}")
            for label, name, _ in inputs[:2]:
                t = times[(name, "cp_sync")]
                print(f"{label:10} {'cp+sync':22} {ms(t, 0)} {ms(t, 1)}")
                for command in ("dest", "in_place"):
                    for which in binaries:
                        t = times[(name, (which, command))]
                        r = Ratio(t, times[(name, "cp_sync")])
                        on_disk[(which, label, command)] = r
                        print(f"{label:10} {which + ' ' + LABEL[command]:22} {ms(t, 0)} {ms(t, 1)}  {r.cells()}")
                runner.remove(name)

        print(f"\n== 50,000-byte file, {5 * args.rounds} rounds: median ms (wall / CPU); against cp")
        t_cp = small_times[("SMALL.EXE", "cp")]
        print(f"{'cp':28} {ms(t_cp, 0)} {ms(t_cp, 1)}")
        small_ratio = {}
        for which in binaries:
            for command in ("dest", "in_place"):
                t = small_times[("SMALL.EXE", (which, command))]
                small_ratio[(which, command)] = Ratio(t, t_cp)
                print(f"{which + ' ' + LABEL[command]:28} {ms(t, 0)} {ms(t, 1)}  {small_ratio[(which, command)].cells()}")
        print("\n== startup, 51 rounds: median ms (wall / CPU)")
        for name, t in startup.items():
            label = name if name == "cp --version" else f"{name} relso /?"
            print(f"{label:28} {ms(t, 0)} {ms(t, 1)}")
        start_ratio = {w: Ratio(startup[w], startup["cp --version"]) for w in binaries}

        print("\n== peak resident memory, KiB")
        for (where, name), kib in sorted(rss.items(), key=lambda kv: (kv[0][0], str(kv[0][1]))):
            label = " ".join(name) if isinstance(name, tuple) else name
            print(f"{where:22} {label:22} {kib:8}")

        print(f"\n== targets (measured: median of the per-round ratios, wall; CPU time in brackets)")
        print(f"{'target':52} {'limit':>6} " + " ".join(f"{w:>20}" for w in binaries))
        rows = []

        def worst(ratio_list, part):
            return max(statistics.median(getattr(r, part)) for r in ratio_list)

        for command in ("dest", "in_place"):
            rows.append((f"tmpfs, {LABEL[command]}: x cp+sync", 1.2,
                         {w: [tmpfs[(w, "sparse", command)]] for w in binaries}))
        rows.append(("tmpfs, /t: x cat", 1.4, {w: [tmpfs[(w, "sparse", "test_only")]] for w in binaries}))
        if on_disk:
            for command in ("dest", "in_place"):
                rows.append((f"disk, synced, {LABEL[command]}: x cp+sync", 1.15,
                             {w: [on_disk[(w, "sparse", command)]] for w in binaries}))
        for command in RELSO_COMMANDS:
            rows.append((f"dense against sparse, {LABEL[command]} (worst)", 1.15,
                         {w: dense[(w, command)] for w in binaries}))
        for command in ("dest", "in_place"):
            rows.append((f"50,000 bytes, {LABEL[command]}: x cp", 0.8,
                         {w: [small_ratio[(w, command)]] for w in binaries}))
        rows.append(("startup, relso /?: x cp --version", 1.0, {w: [start_ratio[w]] for w in binaries}))
        for what, limit, per in rows:
            cells = []
            for w in binaries:
                wall, cpu = worst(per[w], "wall"), worst(per[w], "cpu")
                cells.append(f"{wall:5.2f} ({cpu:5.2f}) {'met' if wall <= limit else 'NOT':>3}")
            print(f"{what:52} {limit:6.2f} " + " ".join(f"{c:>20}" for c in cells))
        for w in binaries:
            peak = max(v for (where, name), v in rss.items() if isinstance(name, tuple) and name[0] == w)
            print(f"{'peak resident memory, every run of ' + w + ' (MiB)':52} {4.0:6.2f} {peak / 1024:20.2f}"
                  f" {'met' if peak < 4096 else 'NOT'}")
        print(f"\nload average at the end {os.getloadavg()[0]:.1f}: other work on the machine inflates wall times")
        if runner.failures:
            print("\nfailed runs:", *sorted(set(runner.failures)), sep="\n  ")
            return 1
        return 0
    finally:
        os.chdir(home)
        for work in made:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
