#!/usr/bin/env python3
"""Summarizes the scan benchmark's JSON output: GB/s per method and data, and the scan targets."""
import json
import sys

KINDS = ["random", "dense16", "pairs", "pairs_odd", "allE6"]
# Least GB/s per kind of data, for every method.
TARGETS = {"random": 5.0, "pairs": 1.0, "pairs_odd": 1.0, "allE6": 1.0}


def main(path):
    with open(path) as f:
        runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    rate = {b["name"]: b["bytes_per_second"] / 1e9 for b in runs}
    methods = sorted({name.split("/")[1] for name in rate if name.startswith("Scan/")})
    print("\nscan GB/s (CPU time). Scan: a replacement equal to the search, so every pass sees the same bytes;"
          "\nin brackets: a fresh copy of the chunk each pass and the real replacement, copy included."
          "\npairs: the method's own two bytes back to back (pairs_odd: from the second byte on)")
    print(f"{'method':16}" + "".join(f"{k:>17}" for k in KINDS))
    missed = []
    for method in methods:
        cells = []
        for kind in KINDS:
            scan, copy_scan = rate.get(f"Scan/{method}/{kind}"), rate.get(f"CopyScan/{method}/{kind}")
            if scan is None:
                cells.append(f"{'-':>17}")
                continue
            cells.append(f"{scan:9.1f} ({copy_scan:5.1f})")
            if kind in TARGETS and scan < TARGETS[kind]:
                missed.append(f"{method}/{kind}: {scan:.2f} GB/s, target {TARGETS[kind]} GB/s")
        print(f"{method:16}" + "".join(cells))
    if "Copy/chunk" in rate:
        print(f"copy of one chunk alone: {rate['Copy/chunk']:.1f} GB/s")
    print("\nall three methods, copy included, GB/s: one after the other (as before) and in one pass")
    for kind in KINDS:
        if f"AllMethods/{kind}" in rate:
            one = rate.get(f"OnePass/{kind}")
            print(f"  {kind:10} {rate[f'AllMethods/{kind}']:6.1f}  {one if one is None else f'{one:6.1f}'}")
    print("\nscan targets (every method: >= 5 GB/s random, >= 1 GB/s on E6 42 pairs and all-E6):",
          "met" if not missed else "NOT met")
    for line in missed:
        print("  " + line)


if __name__ == "__main__":
    main(sys.argv[1])
