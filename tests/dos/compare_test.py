"""compare_test.py: sound.py compare, the verdict of ./run.sh --listen, on made-up captures.

Each case writes two captures of square-wave notes (pitch Hz, start s,
length s) and checks sound.py's exit status and a line of what it says: a
comparison that did not happen (no whole note, or fewer notes in the
converted copy) must never pass.
Usage: compare_test.py TOOLS_CAPTURE_DIR WORK_DIR
"""
import os
import subprocess
import sys
import wave

RATE = 44100
C4, E4, G4 = 261.63, 329.63, 392.00
TUNE = [(C4, 0.05, 0.16), (E4, 0.25, 0.16), (G4, 0.45, 0.16)]

# name, original notes, converted notes, seconds captured (each, or the
# original's and the converted copy's), the --cut limit, exit status, a line it prints
CASES = [
    ("alike", TUNE, TUNE, 0.7, None, 0, "3 notes in each, every converted note within 1% of the original's pitch and 5% of its length."),
    ("converted silent", TUNE, [], 0.7, None, 1, "FAIL: the converted copy plays 0 notes, the original 3"),
    ("converted short of a note", TUNE, TUNE[:2], 0.7, None, 1, "FAIL: the converted copy plays 2 notes, the original 3"),
    ("both silent", [], [], 0.7, None, 1, "FAIL: no note to compare: the original's capture holds no whole note"),
    ("only note cut off", [(C4, 0.1, 5)], [(C4, 0.1, 5)], 1.0, 1.0, 1,
     "FAIL: no note to compare: the original's capture holds no whole note"),
    ("converted silent, cut", [(C4, 0.1, 5)], [], 1.0, 1.0, 1,
     "FAIL: no note to compare: the original's capture holds no whole note"),
    ("last note cut off", TUNE + [(C4, 0.65, 5)], TUNE + [(C4, 0.65, 5)], 0.8, 0.8, 0,
     "3 notes in each, every converted note within 1% of the original's pitch and 5% of its length."),
    # Programs that end by themselves before the limit: their captures end with
    # the last note, which is theirs to compare.
    ("both ended before the limit", TUNE, TUNE, 0.611, 2.0, 0,
     "3 notes in each, every converted note within 1% of the original's pitch and 5% of its length."),
    ("original ended, converted cut", TUNE, TUNE + [(C4, 0.65, 5)], (0.611, 0.8), 0.8, 0,
     "3 notes in each, every converted note within 1% of the original's pitch and 5% of its length."),
    ("converted ended short, original cut", TUNE + [(C4, 0.65, 0.1)], TUNE, (0.8, 0.611), 0.8, 1,
     "FAIL: the converted copy plays 3 notes, the original 4"),
]


def write_capture(path, notes, seconds):
    frames = bytearray(int(RATE * seconds) * 4)
    for pitch, start, length in notes:
        for i in range(int(start * RATE), min(int((start + length) * RATE), len(frames) // 4)):
            level = 12000 if int(2 * pitch * (i / RATE - start)) % 2 == 0 else -12000
            frames[4 * i:4 * i + 4] = level.to_bytes(2, "little", signed=True) * 2
    with wave.open(path, "wb") as capture:
        capture.setnchannels(2)
        capture.setsampwidth(2)
        capture.setframerate(RATE)
        capture.writeframes(bytes(frames))


def main(kit, work):
    os.makedirs(work, exist_ok=True)
    failed = 0
    for number, (name, original, converted, seconds, limit, status, line) in enumerate(CASES, 1):
        paths = [os.path.join(work, f"{side}.wav") for side in ("original", "converted")]
        seconds = seconds if isinstance(seconds, tuple) else (seconds, seconds)
        write_capture(paths[0], original, seconds[0])
        write_capture(paths[1], converted, seconds[1])
        run = subprocess.run([sys.executable, os.path.join(kit, "sound.py"), "compare", *paths]
                             + (["--cut", str(limit)] if limit is not None else []), capture_output=True, text=True)
        ok = run.returncode == status and line in run.stdout.splitlines()
        if not ok:
            print(run.stdout + run.stderr, end="")
            print(f"exit status {run.returncode}, expected {status} and the line: {line}")
            failed += 1
        print(f"{'ok' if ok else 'not ok'} {number} - {name}: exit status {status}")
    print("PASS" if not failed else f"FAIL: {failed} of {len(CASES)} cases")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        import numpy  # noqa: F401  (sound.py's)
    except ImportError:
        print("SKIP: missing: python3-numpy" if not os.environ.get("RELSO_DOS_REQUIRED") else "FAIL: missing: python3-numpy")
        sys.exit(1 if os.environ.get("RELSO_DOS_REQUIRED") else 77)
    sys.exit(main(sys.argv[1], sys.argv[2]))
