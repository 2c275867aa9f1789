#!/usr/bin/env python3
"""relso-scan's figures on programs with known answers.

For every program NAME in a folder that has NAME.expected beside it (the
program with exactly its real speaker instructions converted, as the tests
build them in BUILD/tests/analyzer/programs), runs `relso-scan NAME --mak`
and then `relso NAME NEW MAK` in a scratch folder, and counts the converted
occurrences against the real ones: per program exact or not, and precision
and recall over all occurrences. It only reports; the exit status depends
only on a command that failed.

  bench/scan_figures.py build/relso-scan build/relso build/tests/analyzer/programs
"""
import os
import shutil
import subprocess
import sys
import tempfile

SEARCH_FIRST = (0xE4, 0xE6)


def converted_starts(original, converted):
    return {i for i in range(len(original)) if original[i] != converted[i] and original[i] in SEARCH_FIRST}


def main():
    scan, relso, folder = sys.argv[1:4]
    scan, relso = os.path.abspath(scan), os.path.abspath(relso)
    tp = fp = fn = exact = total = 0
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".expected") or not os.path.exists(path + ".expected"):
            continue
        original = open(path, "rb").read()
        expected = open(path + ".expected", "rb").read()
        work = tempfile.mkdtemp()
        try:
            shutil.copy(path, work)
            dest = "NEW" + os.path.splitext(name)[1]
            subprocess.run([scan, name, "--mak", "OUT.MAK", "--brief"], cwd=work, check=True,
                           stdout=subprocess.DEVNULL)
            subprocess.run([relso, name, dest, "OUT.MAK"], cwd=work, check=True, stdout=subprocess.DEVNULL)
            new_path = os.path.join(work, dest)
            converted = open(new_path, "rb").read() if os.path.exists(new_path) else original
        finally:
            shutil.rmtree(work)
        real = converted_starts(original, expected)
        done = converted_starts(original, converted)
        tp += len(real & done)
        fp += len(done - real)
        fn += len(real - done)
        total += 1
        exact += converted == expected
        print(f"{'exact' if converted == expected else 'WRONG':5}  {name:24}  real {len(real):4}  "
              f"converted {len(done):4}  wrong {len(done - real)}  missed {len(real - done)}")
    precision = tp / (tp + fp) if tp + fp else 1.0
    recall = tp / (tp + fn) if tp + fn else 1.0
    print(f"programs exact {exact}/{total}; occurrences: precision {precision:.4f}, recall {recall:.4f} "
          f"({tp} right, {fp} wrong, {fn} missed)")


main()
