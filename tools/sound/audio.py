"""What tunes and effects share: the sample rate, filtering, loops and the way to an Ogg file."""

import subprocess

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def filtered(signal, response):
    """Scales each frequency of a mono signal by response(hertz). The signal is taken as one turn of a loop."""
    hertz = np.fft.rfftfreq(len(signal), 1 / RATE).clip(min=1)
    return np.fft.irfft(np.fft.rfft(signal) * response(hertz), len(signal))


def as_heard(signal):
    """Weights a mono signal roughly as the ear does, so that its power stands for its loudness."""
    return filtered(signal, lambda f: (1 + 0.58 / (1 + (1500 / f) ** 2)) / np.sqrt(1 + (60 / f) ** 4))


def folded(signal, length):
    """Lays all that rings on after `length` samples over the start, where it would sound on the next turn."""
    loop = np.zeros((length, *signal.shape[1:]))
    for start in range(0, len(signal), length):
        turn = signal[start : start + length]
        loop[: len(turn)] += turn
    return loop


def trimmed(signal):
    """Cuts the inaudible end off, and fades both ends so that neither clicks."""
    level = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    end = np.flatnonzero(level > level.max() * gain(-54))[-1]
    fade = np.interp(np.arange(end), [0, samples(0.001), end - samples(0.02), end - 1], [0, 1, 1, 0])
    return (signal[:end].T * fade).T


def write_ogg(path, signal, quality):
    """The stream's serial number is fixed, so an unchanged sound gives an unchanged file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1"]
        + [f"--quality={quality}", f"--output={path}", "-"],
        input=np.round(signal * 32767).astype("<i2").tobytes(),
        check=True,
    )
