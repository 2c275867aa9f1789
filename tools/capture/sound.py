"""sound.py: measures DOSBox wave captures of square-wave sound and checks them.

  sound.py tune ORIGINAL.wav CONVERTED.wav DIVISOR...
      The same notes in the same order in both captures, each at the pitch
      of 1193182/DIVISOR Hz; the converted capture's notes within 1% of the
      original's pitch and 5% of their length.
  sound.py compare ORIGINAL.wav CONVERTED.wav [--cut SECONDS]
      The notes of both captures side by side; the converted capture's notes
      within 1% of the original's pitch and 5% of their length. With --cut,
      for captures stopped once they held SECONDS, a capture that long was
      cut: the notes are compared up to its end, leaving out a note that runs
      into it. A capture that ended sooner ended with its program, and keeps
      its last note. No note to compare fails, and so does a converted
      capture with fewer notes than the original.
  sound.py toggle CAPTURE.wav TICKS RTC_HZ
      TICKS flips of the speaker bit one BIOS tick apart (each 65536 timer
      counts, 54.925 ms), then a square wave of RTC_HZ / 2 Hz.
  sound.py clock CAPTURE.wav
      Flips of the speaker bit at BIOS ticks: their mean interval within 2%
      of a tick.
  sound.py sweep ORIGINAL.wav CONVERTED.wav
      One tone gliding in pitch: the converted one's pitch track within 1% of
      the original's at the same point of the sound (2% at any single point),
      its length within 5%.
  sound.py pwm ORIGINAL.wav CONVERTED.wav
      Sampled sound: the envelopes (loudness over time) correlate by 0.9 at
      least, the pitch track within 1%, the length within 5%.
  sound.py bits ORIGINAL.wav CONVERTED.wav
      1-bit sampled sound: the envelopes below BITS_BAND_HZ (above it lies
      most of the noise a stream of bits makes) correlate by 0.9 at least;
      length and pitch track are printed only (the noise of the quiet parts
      moves both).
  sound.py steady CAPTURE.wav
      No tone, only steady levels (a tone too high for the driver's rate).
  sound.py clicks ORIGINAL.wav CONVERTED.wav
      Short sounds (clicks): every one of the original's heard in the
      converted capture at the same time (within 15 ms, from the first), and
      none there that the original lacks (a thump when a DAC level jumps).
  sound.py purity ORIGINAL.wav CONVERTED.wav
      The notes as with compare, and each converted note's foreign tone (the
      energy below 3.9 kHz off the note's harmonics, against all of it) at
      most 3 dB above the original's.

All print what they measured and exit 1 when a check fails. The capture is
read from its left channel. A square wave crosses the middle between its
lowest and highest level; the crossings, found with some hysteresis and
placed between samples, give each half period, and runs of like half periods
make the notes. The driver plays 8192 samples a second, which DOSBox holds
each for its length, so a converted capture's crossings may each be up to a
sample early or late: runs allow for that (SLACK_S), and pitch tracks average
over windows of many half periods.
"""
import bisect
import sys
import wave

import numpy as np

PIT_HZ = 1193182
TICK_S = 65536 / PIT_HZ
NOTE_GAP_S = 0.025  # a longer half period is a pause, not a tone
SLACK_S = 1.5 / 8192  # how far a half period of the driver's sound may stray
TRACK_WINDOW_S = 0.02
# How far a converted sound may stray from the original's: its pitch (each
# note's, or a pitch track's on average) and its length, as fractions.
PITCH = 0.01
LENGTH = 0.05
CUT_SLACK_S = 0.05  # a capture stopped at N seconds holds at least N less this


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


def runs(times, tolerance=0.15, slack=0.0):
    """Splits crossing times into runs whose half periods stay within tolerance
    of the run's median (plus slack s). A half period that only the slack lets
    in starts a new run when the next one, too, lies beyond the tolerance on
    the same side: a sample's jitter moves one crossing, which makes one half
    period longer and the next shorter, while a new note changes both."""
    groups, current = [], [times[0]] if len(times) else []
    halves = []  # the current run's half periods, sorted: its median at hand
    for i in range(1, len(times)):
        t = times[i]
        half = t - current[-1]
        n = len(halves)
        usual = (halves[n // 2] if n % 2 else (halves[n // 2 - 1] + halves[n // 2]) / 2) if n else half
        alike = half < NOTE_GAP_S and abs(half - usual) <= tolerance * usual + slack
        if alike and abs(half - usual) > tolerance * usual and i + 1 < len(times):
            after = times[i + 1] - t
            alike = not ((after - usual) * (half - usual) > 0 and abs(after - usual) > tolerance * usual)
        if alike:
            bisect.insort(halves, half)
            current.append(t)
        else:
            groups.append(current)
            current = [current[-1], t] if half < NOTE_GAP_S else [t]
            halves = [half] if half < NOTE_GAP_S else []
    groups.append(current)
    return [np.array(g) for g in groups]


def notes(path, min_halves=16, slack=SLACK_S):
    """(pitch Hz, length s, start s) of each tone in the capture."""
    signal, rate = load(path)
    found = []
    for run in runs(crossings(signal, rate), slack=slack):
        halves = len(run) - 1
        if halves < min_halves:
            continue
        span = run[-1] - run[0]
        found.append((halves / (2 * span), span + span / halves, run[0]))
    return found


def finished(found, end):
    """The notes that end at least a period before END (s), where a capture is cut."""
    return [note for note in found if note[2] + note[1] < end - 1 / note[0]]


def compare(original_path, converted_path, limit):
    """LIMIT: the seconds a capture was stopped at, or None."""
    original, converted = notes(original_path, slack=0.0), notes(converted_path)
    complete = original, converted
    lengths = [len(signal) / rate for signal, rate in (load(original_path), load(converted_path))]
    cut = [length for length in lengths if limit is not None and length >= limit - CUT_SLACK_S]
    if cut:
        end = min(cut)
        complete = finished(original, end), finished(converted, end)
    failures = side_by_side(*complete)
    if cut and len(complete[0]) + len(complete[1]) < len(original) + len(converted):
        print(f"(left out: a note still sounding {end:.2f} s in, where the capture was stopped)")
    if not complete[0]:
        failures.append("no note to compare: the original's capture holds no whole note")
    elif len(complete[1]) < len(complete[0]):
        failures.append(f"the converted copy plays {len(complete[1])} notes, the original {len(complete[0])}")
    if not failures:
        print(f"{len(complete[0])} notes in each, every converted note within {PITCH:.0%} of the"
              f" original's pitch and {LENGTH:.0%} of its length.")
    return failures


def side_by_side(original, converted, expected=()):
    """Prints the notes of two captures side by side, with the pitch expected
    of each where given, and returns what differs: a note only one capture
    has, or the converted note's pitch off by more than PITCH or its length
    by more than LENGTH of the original's."""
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
        if not abs(pitch) <= PITCH:
            failures.append(f"note {i + 1}: pitch differs by {pitch:+.2%}")
        if not abs(length) <= LENGTH:
            failures.append(f"note {i + 1}: length differs by {length:+.2%}")
    return failures


def check_tune(original_path, converted_path, divisors):
    original, converted = notes(original_path, slack=0.0), notes(converted_path)
    expected = [PIT_HZ / d for d in divisors]
    failures = side_by_side(original, converted, expected)
    for i, hz in enumerate(expected):
        for name, found in (("original", original), ("converted", converted)):
            if i < len(found) and not abs(found[i][0] / hz - 1) <= PITCH:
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
    elif not abs(tones[0][0] / expected - 1) <= PITCH:
        failures.append(f"the toggled tone is at {tones[0][0]:.2f} Hz, not {expected:.2f}")
    elif tones[0][1] < 0.4:
        failures.append(f"the toggled tone lasts {tones[0][1] * 1000:.1f} ms only")
    return failures


def check_clock(path):
    times = crossings(*load(path))
    gaps = np.diff(times)
    failures = []
    if len(gaps) < 4:
        return [f"{len(times)} edges, not a clock"]
    mean = gaps.mean()
    print(f"BIOS clock after it: {len(gaps)} intervals, mean {mean * 1000:.3f} ms ({1 / mean:.3f} Hz);"
          f" expected {TICK_S * 1000:.3f} ms ({1 / TICK_S:.3f} Hz)")
    if not abs(mean / TICK_S - 1) <= 0.02:
        failures.append(f"the BIOS clock ticks every {mean * 1000:.3f} ms, not {TICK_S * 1000:.3f}")
    return failures


def track(times, start, end, window=TRACK_WINDOW_S, min_halves=8):
    """(time s, pitch Hz) of each window from start to end with enough crossings in it."""
    points = []
    for left in np.arange(start, end - window / 2, window):
        inside = times[(times >= left) & (times < left + window)]
        if len(inside) > min_halves:
            span = inside[-1] - inside[0]
            points.append(((inside[0] + inside[-1]) / 2, (len(inside) - 1) / (2 * span)))
    return np.array(points).reshape(-1, 2)


def sound_span(times):
    """Start and end (s) of the longest stretch of crossings without a pause."""
    pauses = np.flatnonzero(np.diff(times) > NOTE_GAP_S)
    edges = np.concatenate(([-1], pauses, [len(times) - 1]))
    longest = np.argmax(np.diff(edges))
    return times[edges[longest] + 1], times[edges[longest + 1]]


def compare_tracks(original, converted, failures, points=40, single=2 * PITCH, overall=PITCH):
    """Both tracks at the same fractions of their lengths; prints the figures."""
    fractions = np.linspace(0.05, 0.95, points)
    at = []
    for name, (times, start, end) in (("original", original), ("converted", converted)):
        pts = track(times, start, end)
        if len(pts) < 4:
            failures.append(f"the {name} has no pitch track")
            return
        at.append(np.interp(start + fractions * (end - start), pts[:, 0], pts[:, 1]))
    errors = at[1] / at[0] - 1
    print(f"pitch track: original {at[0].min():.1f}-{at[0].max():.1f} Hz,"
          f" converted {at[1].min():.1f}-{at[1].max():.1f} Hz;"
          f" mean deviation {np.abs(errors).mean():.3%}, largest {np.abs(errors).max():.3%}")
    if not np.abs(errors).mean() <= overall:
        failures.append(f"the pitch tracks differ by {np.abs(errors).mean():.3%} on average")
    if not np.abs(errors).max() <= single:
        failures.append(f"the pitch tracks differ by {np.abs(errors).max():.3%} at one point")


def check_length(original, converted, failures):
    lengths = [end - start for _, start, end in (original, converted)]
    change = lengths[1] / lengths[0] - 1
    print(f"length: original {lengths[0] * 1000:.1f} ms, converted {lengths[1] * 1000:.1f} ms ({change:+.2%})")
    if not abs(change) <= LENGTH:
        failures.append(f"the length differs by {change:+.2%}")


def check_sweep(original_path, converted_path):
    failures = []
    sounds = []
    for path in (original_path, converted_path):
        times = crossings(*load(path))
        if len(times) < 100:
            return [f"{path}: no sound"]
        sounds.append((times, *sound_span(times)))
    check_length(*sounds, failures)
    compare_tracks(*sounds, failures)
    return failures


def envelope(signal, rate, window=0.01, hop=0.001):
    """Loudness: the standard deviation of each window, a window every hop (s)."""
    size, step = int(rate * window), int(rate * hop)
    sums = np.concatenate(([0.0], np.cumsum(signal)))
    squares = np.concatenate(([0.0], np.cumsum(signal * signal)))
    starts = np.arange(0, len(signal) - size, step)
    mean = (sums[starts + size] - sums[starts]) / size
    power = (squares[starts + size] - squares[starts]) / size - mean * mean
    return np.sqrt(np.maximum(power, 0)), step / rate


def without_offset(signal, rate, window=0.01):
    """The signal less its moving average: what the ear hears of sampled sound, whatever its offset."""
    size = int(rate * window)
    return signal - np.convolve(signal, np.ones(size) / size, mode="same")


def pitch_by_frequencies(signal, rate, centres, window=0.04, low=100, high=4000):
    """The strongest frequency (Hz) in a window around each centre (s), refined between bins."""
    size = int(rate * window)
    pad = 8 * size
    taper = np.hanning(size)
    bins = np.fft.rfftfreq(pad, 1 / rate)
    band = (bins >= low) & (bins <= high)
    found = []
    for centre in centres:
        first = int(centre * rate) - size // 2
        power = np.abs(np.fft.rfft(signal[first:first + size] * taper, pad))
        power[~band] = 0
        k = int(np.argmax(power))
        a, b, c = np.log(power[k - 1:k + 2] + 1e-9)
        found.append((k + 0.5 * (a - c) / (a - 2 * b + c)) * rate / pad)
    return np.array(found)


def below(signal, rate, hz):
    """The signal with all above HZ taken out."""
    spectrum = np.fft.rfft(signal)
    spectrum[np.fft.rfftfreq(len(signal), 1 / rate) > hz] = 0
    return np.fft.irfft(spectrum, len(signal))


def check_pwm(original_path, converted_path, band_hz=None):
    failures = []
    shapes, sounds = [], []
    for path in (original_path, converted_path):
        signal, rate = load(path)
        signal = without_offset(signal, rate)
        if band_hz:
            signal = below(signal, rate, band_hz)
        loudness, step = envelope(signal, rate)
        # A click (a step of the level, a few samples of another tone) is no
        # part of the sound: the loudness at each point is the median of 25 ms.
        padded = np.pad(loudness, 12)
        loudness = np.median(np.lib.stride_tricks.sliding_window_view(padded, 25), axis=1)
        heard = np.flatnonzero(loudness > 0.1 * loudness.max())
        if len(heard) < 10:
            return [f"{path}: no sound"]
        start, end = heard[0] * step, (heard[-1] + 1) * step
        shapes.append(np.interp(np.linspace(0, 1, 200), np.linspace(0, 1, heard[-1] - heard[0] + 1),
                                loudness[heard[0]:heard[-1] + 1]))
        sounds.append((signal, rate, start, end))
    correlation = np.corrcoef(shapes[0], shapes[1])[0, 1]
    print(f"envelope correlation: {correlation:.4f}")
    if not correlation >= 0.9:
        failures.append(f"the envelopes correlate by {correlation:.4f} only")
    checked = list(failures)
    check_length(*((None, start, end) for _, _, start, end in sounds), failures)
    # The pitch where the sound is loud, at the same fractions of each.
    fractions = np.linspace(0.3, 0.7, 30)
    at = [pitch_by_frequencies(signal, rate, start + fractions * (end - start)) for signal, rate, start, end in sounds]
    errors = at[1] / at[0] - 1
    print(f"pitch track (30-70% of the sound): original {at[0].min():.1f}-{at[0].max():.1f} Hz,"
          f" converted {at[1].min():.1f}-{at[1].max():.1f} Hz;"
          f" mean deviation {np.abs(errors).mean():.3%}, largest {np.abs(errors).max():.3%}")
    if not np.abs(errors).mean() <= PITCH:
        failures.append(f"the pitch tracks differ by {np.abs(errors).mean():.3%} on average")
    return checked if band_hz else failures


BITS_BAND_HZ = 2000
CLICK_MATCH_S = 0.015
CLICK_WHOLE = 0.75  # a converted click lasts this share of the original's at least
CLICK_SLACK_S = 0.0002


def clicks(path, window=0.02, gap=0.01, share=0.25):
    """(start s, length s) of each short sound in a capture: where the
    signal, less its average over WINDOW s (a slow drift of the level is
    none), strays by more than SHARE of its largest stray; strays less than
    GAP s apart are one sound."""
    signal, rate = load(path)
    stray = np.abs(signal - np.convolve(signal, np.ones(int(rate * window)) / int(rate * window), mode="same"))
    edge = int(rate * window)
    stray[:edge] = stray[-edge:] = 0
    loud = np.flatnonzero(stray > share * stray.max()) / rate
    if not len(loud):
        return []
    firsts = np.concatenate(([0], np.flatnonzero(np.diff(loud) > gap) + 1))
    lasts = np.concatenate((firsts[1:] - 1, [len(loud) - 1]))
    return [(loud[f], loud[l] - loud[f] + 1 / rate) for f, l in zip(firsts, lasts)]


def check_clicks(original_path, converted_path):
    original, converted = clicks(original_path), clicks(converted_path)
    if not original or not converted:
        return ["no sound in a capture"]
    shift = converted[0][0] - original[0][0]
    failures, heard, used = [], 0, set()
    print("click | original at s  ms | converted ms")
    for i, (start, length) in enumerate(original):
        match = [j for j, (c, _) in enumerate(converted) if abs(c - shift - start) <= CLICK_MATCH_S]
        got = converted[match[0]][1] if match else float("nan")
        used.update(match)
        print(f"{i + 1:5} | {start:13.3f} {length * 1000:4.1f} | {got * 1000:12.1f}")
        if not match:
            failures.append(f"click {i + 1} at {start:.3f} s is not heard")
        elif not got >= CLICK_WHOLE * length - CLICK_SLACK_S:
            failures.append(f"click {i + 1} at {start:.3f} s lasts {got * 1000:.1f} ms, not {length * 1000:.1f}")
        else:
            heard += 1
    extra = [c for j, (c, _) in enumerate(converted) if j not in used]
    print(f"clicks: {len(original)} in the original, {heard} of them heard whole in the converted"
          f" capture, {len(extra)} extra there")
    return failures + [f"an extra click at {c:.3f} s" for c in extra]


FOREIGN_BAND_HZ = 3900
FOREIGN_MORE_DB = 3.0


def foreign_tone(path):
    """(pitch Hz, dB) of each note: the energy below FOREIGN_BAND_HZ off its
    harmonics against all of it there, over the middle 60% of the note."""
    signal, rate = load(path)
    found = []
    for pitch, length, start in notes(path):
        part = signal[int((start + 0.2 * length) * rate):int((start + 0.8 * length) * rate)]
        power = np.abs(np.fft.rfft((part - part.mean()) * np.hanning(len(part)))) ** 2
        bins = np.fft.rfftfreq(len(part), 1 / rate)
        band = (bins > 20) & (bins < FOREIGN_BAND_HZ)
        harmonic = np.zeros(len(bins), dtype=bool)
        for k in range(1, int(FOREIGN_BAND_HZ / pitch) + 2):
            harmonic |= np.abs(bins - k * pitch) < max(12, 0.01 * k * pitch)
        found.append((pitch, 10 * np.log10(power[band & ~harmonic].sum() / power[band].sum())))
    return found


def check_purity(original_path, converted_path):
    failures = compare(original_path, converted_path, False)
    original, converted = foreign_tone(original_path), foreign_tone(converted_path)
    print("note | foreign tone: original dB  converted dB  more")
    for i, ((pitch, o), (_, c)) in enumerate(zip(original, converted)):
        print(f"{i + 1:4} | {pitch:8.1f} Hz: {o:11.1f} {c:13.1f} {c - o:+5.1f}")
        if not c - o <= FOREIGN_MORE_DB:
            failures.append(f"note {i + 1}: {c - o:+.1f} dB more foreign tone than the original's")
    return failures


def check_steady(path):
    """No tone: in nine 5 ms windows of ten the level stays within 2% of full scale."""
    signal, rate = load(path)
    size = int(rate * 0.005)
    count = len(signal) // size
    spread = np.sort(signal[:count * size].reshape(count, size).std(axis=1))
    typical = spread[int(0.9 * (count - 1))]
    print(f"level spread in 5 ms windows: {typical:.0f} of 32768 (nine windows of ten)")
    return [] if typical < 0.02 * 32768 else [f"a tone: level spread {typical:.0f}"]


def main(argv):
    if len(argv) >= 4 and argv[1] == "tune":
        failures = check_tune(argv[2], argv[3], [int(d) for d in argv[4:]])
    elif len(argv) == 4 and argv[1] == "compare":
        failures = compare(argv[2], argv[3], None)
    elif len(argv) == 6 and argv[1] == "compare" and argv[4] == "--cut":
        failures = compare(argv[2], argv[3], float(argv[5]))
    elif len(argv) == 5 and argv[1] == "toggle":
        failures = check_toggle(argv[2], int(argv[3]), float(argv[4]))
    elif len(argv) == 3 and argv[1] == "clock":
        failures = check_clock(argv[2])
    elif len(argv) == 4 and argv[1] == "sweep":
        failures = check_sweep(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "pwm":
        failures = check_pwm(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "bits":
        failures = check_pwm(argv[2], argv[3], BITS_BAND_HZ)
    elif len(argv) == 4 and argv[1] == "clicks":
        failures = check_clicks(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "purity":
        failures = check_purity(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "steady":
        failures = check_steady(argv[2])
    else:
        print(__doc__)
        return 2
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
