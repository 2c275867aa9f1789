"""picture.py: draws two wave captures as frequency over time, one above the other.

  picture.py ORIGINAL.wav CONVERTED.wav PICTURE.png

The upper one is the original on the PC speaker, the lower one the converted
copy on the Covox, on the same time and frequency axes, so a note sits at the
same place in both when the conversion plays it right. The captures are read
as tools/capture/sound.py reads them (the left channel).
"""
import os
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib import mlab  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "capture"))
import sound  # noqa: E402

TOP_HZ = 3000  # the notes and their first harmonics
RANGE_DB = 60  # shown below the loudest point of either capture


def frequencies(signal, rate):
    """Magnitudes (dB), frequencies and times of 23 ms windows, 3 ms apart."""
    magnitudes, hz, seconds = mlab.specgram(signal, NFFT=1024, noverlap=896, Fs=rate,
                                            window=np.hanning(1024), mode="magnitude")
    return 20 * np.log10(magnitudes + 1e-9), hz, seconds


def draw(original_path, converted_path, picture_path):
    titles = ("Original: PC speaker", "Converted with relso: Covox, through VUNTA.COM")
    pictures = [frequencies(*sound.load(path)) for path in (original_path, converted_path)]
    loudest = max(db.max() for db, _, _ in pictures)
    end = max(seconds[-1] for _, _, seconds in pictures)
    figure, axes = plt.subplots(2, 1, figsize=(8, 5.5), sharex=True, sharey=True, layout="constrained")
    for axis, title, (db, hz, seconds) in zip(axes, titles, pictures):
        shown = hz <= TOP_HZ
        image = axis.pcolormesh(seconds, hz[shown], db[shown] - loudest, shading="nearest", cmap="magma",
                                vmin=-RANGE_DB, vmax=0, rasterized=True)
        axis.set_title(title, fontsize=10)
        axis.set_ylabel("Hz")
        axis.set_xlim(0, end)
    axes[-1].set_xlabel("seconds")
    figure.colorbar(image, ax=axes, label="dB (0: the loudest in either)", shrink=0.8)
    figure.savefig(picture_path, dpi=90)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    draw(*sys.argv[1:])
