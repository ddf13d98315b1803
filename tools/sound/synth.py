"""The instruments that effects are made of. Each gives mono samples with a peak near 1; times are in seconds."""

import numpy as np

from audio import RATE, filtered, samples

# Partials as (multiple of the pitch, strength). The higher ones die sooner.
GLASS = ((1, 1), (2, 0.3), (3, 0.12), (4.2, 0.08))
WOOD = ((1, 1), (2.6, 0.4), (4.1, 0.2))
STEEL = ((1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.5), (3.39, 0.4), (4.71, 0.25))
BRONZE = ((0.5, 0.6), (1, 1), (1.003, 0.4), (1.19, 0.55), (1.5, 0.3), (2, 0.7), (2.51, 0.25), (3, 0.3), (4.07, 0.2))


def pitch(note):
    """The frequency of a note such as "F#5"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def clock(length):
    return np.arange(samples(length)) / RATE


def curve(length, points):
    """Runs through evenly spaced points."""
    return np.interp(clock(length), np.linspace(0, length, len(points)), points)


def glide(length, pitches):
    return np.exp(curve(length, np.log(pitches)))


def unit(signal):
    return signal / np.abs(signal).max()


def struck(signal, damping=6.5):
    """Starts at once and dies away."""
    attack = np.minimum(np.arange(len(signal)) / samples(0.002), 1)
    progress = np.linspace(0, 1, len(signal))
    return signal * attack * np.exp(-damping * progress) * (1 - progress**8)


def swelled(signal, peak=0.4):
    """Rises until `peak` of the way, then falls."""
    return signal * np.interp(np.linspace(0, 1, len(signal)), [0, peak, 1], [0, 1, 0]) ** 2


def trembling(signal, hertz, depth=0.5):
    return signal * (1 - depth * np.sin(np.pi * hertz * np.arange(len(signal)) / RATE) ** 2)


def mix(*parts):
    """Sums parts given as (start, strength, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, strength, signal in parts:
        total[samples(start) : samples(start) + len(signal)] += strength * signal
    return total


def tone(length, *pitches, harmonics=1):
    """A sine gliding through the pitches, or with more harmonics something nearer a saw."""
    phase = 2 * np.pi * np.cumsum(glide(length, pitches)) / RATE
    return unit(sum(np.sin(k * phase) / k for k in range(1, harmonics + 1)))


def white(length):
    return np.random.default_rng(samples(length)).standard_normal(samples(length))


def noise(length, *centres, width=0.7):
    """A band of noise, `width` octaves to each side, whose centre glides through the given frequencies."""
    source = white(length)
    path = np.log2(glide(length, centres))
    step = 0.25
    total = np.zeros(len(source))
    for octave in np.arange(path.min(), path.max() + step, step):
        band = filtered(source, lambda f: np.exp(-(((np.log2(f) - octave) / width) ** 2)))
        total += band / band.std() * np.maximum(0, 1 - np.abs(path - octave) / step)
    return unit(total)


def ring(length, hertz, partials=GLASS):
    audible = [(ratio, strength) for ratio, strength in partials if hertz * ratio < 16000]
    return unit(sum(s * struck(tone(length, hertz * ratio), 5 + 1.5 * ratio) for ratio, s in audible))


def chimes(notes, gap, length=0.6, partials=GLASS):
    return unit(mix(*((i * gap, 1, ring(length, pitch(note), partials)) for i, note in enumerate(notes.split()))))


def chord(length, notes, peak=0.25):
    """A warm swell of slightly detuned voices."""
    voices = (tone(length, pitch(note) * detune, harmonics=5) for note in notes.split() for detune in (0.996, 1, 1.005))
    return swelled(unit(sum(voices)), peak)


def whoosh(length, *centres, peak=0.35):
    return unit(swelled(noise(length, *centres), peak))


def burst(length, *centres):
    return unit(struck(noise(length, *centres, width=1.3)))


def thump(length, high, low):
    """Overdriven, so that a small speaker has overtones to play."""
    return np.tanh(2.5 * struck(tone(length, high, low * 1.2, low)))


def scatter(length, count, low, high, partials=GLASS, each=0.25):
    """Small things ringing at random, ever fainter: sparkles, shards or rubble."""
    chance = np.random.default_rng(count)
    starts = np.sort(chance.uniform(0, length, count))
    return unit(mix(*((t, 1 - 0.8 * t / length, ring(each, chance.uniform(low, high), partials)) for t in starts)))


def hall(signal, length=0.9, wet=0.3):
    size = len(signal) + samples(length)
    echo = struck(noise(length, 2500, 900, width=2.5))
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo / np.linalg.norm(echo), size), size)
    return mix((0, 1, signal), (0.015, wet, tail))
