"""sound.py: measures DOSBox wave captures of square-wave sound and checks them.

  sound.py tune ORIGINAL.wav CONVERTED.wav DIVISOR...
      The same notes in the same order in both captures, each at the pitch
      of 1193182/DIVISOR Hz; the converted capture's notes within 1% of the
      original's pitch and 5% of their length.
  sound.py compare ORIGINAL.wav CONVERTED.wav
      The notes of both captures side by side; the converted capture's notes
      within 1% of the original's pitch and 5% of their length.
  sound.py toggle CAPTURE.wav TICKS RTC_HZ
      TICKS flips of the speaker bit one BIOS tick apart (each 65536 timer
      counts, 54.925 ms), then a square wave of RTC_HZ / 2 Hz.

All print what they measured and exit 1 when a check fails. The capture is
read from its left channel. A square wave crosses the middle between its
lowest and highest level; the crossings, found with some hysteresis and
placed between samples, give each half period, and runs of like half periods
make the notes.
"""
import sys
import wave

import numpy as np

PIT_HZ = 1193182
TICK_S = 65536 / PIT_HZ
NOTE_GAP_S = 0.025  # a longer half period is a pause, not a tone


def load(path):
    with wave.open(path) as capture:
        frames = capture.readframes(capture.getnframes())
        samples = np.frombuffer(frames, dtype="<i2").reshape(-1, capture.getnchannels())
        return samples[:, 0].astype(float), capture.getframerate()


def crossings(signal, rate):
    """Times (s) at which the signal crosses the middle of its range, alternately up and down."""
    low, high = signal.min(), signal.max()
    if high - low < 1000:
        return np.array([])
    middle = (low + high) / 2
    margin = (high - low) / 8
    state = np.where(signal > middle + margin, 1, np.where(signal < middle - margin, -1, 0))
    decided = np.flatnonzero(state)
    changes = decided[1:][np.diff(state[decided]) != 0]
    times = []
    for end in changes:
        # Walk back to the sample on the other side of the middle and interpolate.
        start = end
        while start > 0 and (signal[start - 1] - middle) * state[end] > 0:
            start -= 1
        a, b = signal[start - 1] - middle, signal[start] - middle
        times.append(start - 1 + a / (a - b) if a != b else start)
    return np.array(times) / rate


def runs(times, tolerance=0.15):
    """Splits crossing times into runs whose half periods stay within tolerance of the run's median."""
    groups, current = [], [times[0]] if len(times) else []
    for t in times[1:]:
        half = t - current[-1]
        halves = np.diff(current)
        usual = np.median(halves) if len(halves) else half
        if half < NOTE_GAP_S and abs(half - usual) <= tolerance * usual:
            current.append(t)
        else:
            groups.append(current)
            current = [current[-1], t] if half < NOTE_GAP_S else [t]
    groups.append(current)
    return [np.array(g) for g in groups]


def notes(path, min_halves=16):
    """(pitch Hz, length s, start s) of each tone in the capture."""
    signal, rate = load(path)
    found = []
    for run in runs(crossings(signal, rate)):
        halves = len(run) - 1
        if halves < min_halves:
            continue
        span = run[-1] - run[0]
        found.append((halves / (2 * span), span + span / halves, run[0]))
    return found


def side_by_side(original, converted, expected=()):
    """Prints the notes of two captures side by side, with the pitch expected
    of each where given, and returns what differs: a note only one capture
    has, or the converted note's pitch off by more than 1% or its length by
    more than 5% of the original's."""
    failures = []
    nan = (float("nan"),) * 3
    print(("note  expected Hz | " if expected else "note | ")
          + "original Hz   ms | converted Hz   ms | pitch  length")
    for i in range(max(len(original), len(converted), len(expected))):
        o = original[i] if i < len(original) else nan
        c = converted[i] if i < len(converted) else nan
        pitch, length = c[0] / o[0] - 1, c[1] / o[1] - 1
        if expected:
            first = f"{i + 1:4}  {expected[i] if i < len(expected) else float('nan'):11.2f} | "
        else:
            first = f"{i + 1:4} | "
        print(f"{first}{o[0]:11.2f} {o[1] * 1000:5.1f}"
              f" | {c[0]:12.2f} {c[1] * 1000:5.1f} | {pitch:+6.2%} {length:+6.2%}")
        if i >= len(original) or i >= len(converted):
            which = "original" if i >= len(original) else "converted"
            failures.append(f"note {i + 1}: not in the {which}")
            continue
        if not abs(pitch) <= 0.01:
            failures.append(f"note {i + 1}: pitch differs by {pitch:+.2%}")
        if not abs(length) <= 0.05:
            failures.append(f"note {i + 1}: length differs by {length:+.2%}")
    return failures


def check_tune(original_path, converted_path, divisors):
    original, converted = notes(original_path), notes(converted_path)
    expected = [PIT_HZ / d for d in divisors]
    failures = side_by_side(original, converted, expected)
    for i, hz in enumerate(expected):
        for name, found in (("original", original), ("converted", converted)):
            if i < len(found) and not abs(found[i][0] / hz - 1) <= 0.01:
                failures.append(f"note {i + 1}: the {name} is at {found[i][0]:.2f} Hz, not {hz:.2f}")
    return failures


def check_toggle(path, ticks, rtc_hz):
    signal, rate = load(path)
    times = crossings(signal, rate)
    failures = []
    # The tick part: its edges come first, each a tick after the one before.
    gaps = np.diff(times[:ticks])
    if len(gaps) != ticks - 1:
        failures.append(f"{len(times)} edges, not at least {ticks}")
    else:
        mean = gaps.mean()
        print(f"tick: {len(gaps)} intervals, mean {mean * 1000:.3f} ms ({1 / mean:.4f} Hz),"
              f" from {gaps.min() * 1000:.3f} to {gaps.max() * 1000:.3f} ms;"
              f" expected {TICK_S * 1000:.3f} ms ({1 / TICK_S:.4f} Hz)")
        if not abs(mean / TICK_S - 1) <= 0.001:
            failures.append(f"the ticks come every {mean * 1000:.3f} ms, not {TICK_S * 1000:.3f}")
        if not np.all(abs(gaps - TICK_S) <= 0.001):
            failures.append("a tick interval is more than 1 ms off")
    # The real-time clock part: the one tone.
    tones = notes(path)
    expected = rtc_hz / 2
    for pitch, length, _ in tones:
        print(f"tone: {pitch:.2f} Hz for {length * 1000:.1f} ms; expected {expected:.2f} Hz")
    if len(tones) != 1:
        failures.append(f"{len(tones)} tones, not 1")
    elif not abs(tones[0][0] / expected - 1) <= 0.01:
        failures.append(f"the toggled tone is at {tones[0][0]:.2f} Hz, not {expected:.2f}")
    elif tones[0][1] < 0.4:
        failures.append(f"the toggled tone lasts {tones[0][1] * 1000:.1f} ms only")
    return failures


def main(argv):
    if len(argv) >= 4 and argv[1] == "tune":
        failures = check_tune(argv[2], argv[3], [int(d) for d in argv[4:]])
    elif len(argv) == 4 and argv[1] == "compare":
        failures = side_by_side(notes(argv[2]), notes(argv[3]))
    elif len(argv) == 5 and argv[1] == "toggle":
        failures = check_toggle(argv[2], int(argv[3]), float(argv[4]))
    else:
        print(__doc__)
        return 2
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
