#!/usr/bin/env python3
# Scores relso-scan on programs with known answers (NAME beside NAME.expected):
# programs exact, precision and recall of the occurrences it judges instructions.
# With --precision P and --recall R it fails when either is lower, and says where.
# Usage: score.py RELSO_SCAN FOLDER [-v] [--precision P] [--recall R]
import json
import os
import subprocess
import sys


def main():
    scan, folder = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    verbose = "-v" in args
    need = {k: float(args[args.index(k) + 1]) for k in ("--precision", "--recall") if k in args}
    misses = []
    names = sorted(n for n in os.listdir(folder) if os.path.exists(os.path.join(folder, n + ".expected")))
    exact = tp = fp = fn = 0
    for name in names:
        path = os.path.join(folder, name)
        original = open(path, "rb").read()
        expected = open(path + ".expected", "rb").read()
        real, i = set(), 0
        while i < len(original):
            if original[i] != expected[i]:
                real.add(i)
                i += 1
            i += 1
        report = json.loads(subprocess.run([scan, "--json", "--brief", path], capture_output=True, check=True).stdout)
        judged = {o["offset"] for o in report["occurrences"] if o["verdict"] == "instruction"}
        t, f, n = len(real & judged), len(judged - real), len(real - judged)
        tp, fp, fn = tp + t, fp + f, fn + n
        exact += f == 0 and n == 0
        for o in report["occurrences"]:
            if (o["offset"] in judged) != (o["offset"] in real):
                kind = "DATA CONVERTED" if o["offset"] in judged else "real missed"
                misses.append(f"{name} {o['offset']:#x} {kind}: {o['reason']}")
    precision = tp / (tp + fp) if tp + fp else 1.0
    recall = tp / (tp + fn) if tp + fn else 1.0
    failed = precision < need.get("--precision", 0) or recall < need.get("--recall", 0)
    if verbose or failed:
        print("\n".join(misses))
    print(f"{exact}/{len(names)} exact, precision {precision:.3f} ({fp} data converted), "
          f"recall {recall:.3f} ({fn} real missed of {tp + fn})")
    return 1 if failed or not names else 0


if __name__ == "__main__":
    sys.exit(main())
