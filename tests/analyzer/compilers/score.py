#!/usr/bin/env python3
# Scores relso-scan on programs with known answers (NAME beside NAME.expected,
# and NAME.dx where the program reaches the speaker through DX): programs
# exact, precision and recall of the occurrences it judges instructions, and
# how many speaker accesses through DX it names (the file offsets in the
# "dx_accesses" list of its --json report), and how many other port accesses
# it names so (where DX may hold any port, that is no fault).
# With --precision P, --recall R or --dx D it fails when a figure is lower,
# and says where.
# Usage: score.py RELSO_SCAN FOLDER [-v] [--precision P] [--recall R] [--dx D]
import json
import os
import subprocess
import sys


def real_offsets(original, expected):
    real, i = set(), 0
    while i < len(original):
        if original[i] != expected[i]:
            real.add(i)
            i += 1
        i += 1
    return real


def dx_truth(path):
    if not os.path.exists(path + ".dx"):
        return set()
    return {int(line, 16) for line in open(path + ".dx") if line.strip()}


def main():
    scan, folder = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    verbose = "-v" in args
    need = {k: float(args[args.index(k) + 1]) for k in ("--precision", "--recall", "--dx") if k in args}
    misses = []
    names = sorted(n for n in os.listdir(folder) if os.path.exists(os.path.join(folder, n + ".expected")))
    exact = tp = fp = fn = dx_all = dx_named = dx_other = 0
    for name in names:
        path = os.path.join(folder, name)
        real = real_offsets(open(path, "rb").read(), open(path + ".expected", "rb").read())
        report = json.loads(subprocess.run([scan, "--json", "--brief", path], capture_output=True, check=True).stdout)
        judged = {o["offset"] for o in report["occurrences"] if o["verdict"] == "instruction"}
        t, f, n = len(real & judged), len(judged - real), len(real - judged)
        tp, fp, fn = tp + t, fp + f, fn + n
        dx = dx_truth(path)
        named = {a["offset"] for a in report.get("dx_accesses", [])}
        dx_all, dx_named, dx_other = dx_all + len(dx), dx_named + len(dx & named), dx_other + len(named - dx)
        exact += f == 0 and n == 0
        for o in report["occurrences"]:
            if (o["offset"] in judged) != (o["offset"] in real):
                kind = "DATA CONVERTED" if o["offset"] in judged else "real missed"
                misses.append(f"{name} {o['offset']:#x} {kind}: {o['reason']}")
        misses += [f"{name} {at:#x} speaker access through DX not named" for at in sorted(dx - named)]
    precision = tp / (tp + fp) if tp + fp else 1.0
    recall = tp / (tp + fn) if tp + fn else 1.0
    dx_share = dx_named / dx_all if dx_all else 1.0
    failed = (precision < need.get("--precision", 0) or recall < need.get("--recall", 0)
              or dx_share < need.get("--dx", 0))
    if verbose or failed:
        print("\n".join(misses))
    print(f"{exact}/{len(names)} exact, precision {precision:.3f} ({fp} data converted), "
          f"recall {recall:.3f} ({fn} real missed of {tp + fn}), DX accesses named {dx_named}/{dx_all} "
          f"({dx_other} others named)")
    return 1 if failed or not names else 0


if __name__ == "__main__":
    sys.exit(main())
