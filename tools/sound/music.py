"""Turns a tune in ABC notation into samples.

A tune keeps one metre and one tempo and writes its repeats out, because the length of its loop is counted from the
bar lines of its first voice. One marked `R:jingle` does not loop and rings out instead.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from audio import RATE, as_heard, folded, gain, samples, trimmed

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SYNTH_SETTINGS = {"reverb.room-size": 0.7, "reverb.damp": 0.35, "reverb.width": 0.9, "reverb.level": 0.8}
LOUDNESS_DB = -19
PEAK_DB = -2
TAIL_SECONDS = 5


def field(notation, letter):
    found = re.search(rf"^{letter}:(.*)$", notation, re.MULTILINE)
    return found[1].strip() if found else None


def duration(notation):
    bars = re.split(r"^V:.*$", notation, flags=re.MULTILINE)[1].count("|")
    beat, per_minute = field(notation, "Q").split("=")
    return float(bars * Fraction(field(notation, "M")) / Fraction(beat) * 60 / int(per_minute))


def write_midi(tune, midi):
    """abc2midi succeeds even when a bar has the wrong length, so its complaints are made errors here."""
    report = subprocess.run(["abc2midi", tune, "-o", midi], capture_output=True, text=True, check=True).stdout
    if re.search("Error|Warning", report):
        raise SystemExit(f"{tune}:\n{report}")


def add_silence(midi):
    """Adds an empty track that outlasts any tune, or the synthesiser would stop before the reverb has died."""
    two_hundred_beats = b"\x85\xee\x00"
    end_of_track = b"\xff\x2f\x00"
    track_count_offset = 11
    track = two_hundred_beats + end_of_track
    data = bytearray(midi.read_bytes())
    data[track_count_offset] += 1
    midi.write_bytes(data + b"MTrk" + len(track).to_bytes(4, "big") + track)


def synthesise(midi):
    raw = midi.with_suffix(".raw")
    settings = [f"-osynth.{name}={value}" for name, value in SYNTH_SETTINGS.items()]
    subprocess.run(
        ["fluidsynth", "-niq", f"-r{RATE}", "-Traw", "-Ofloat", f"-F{raw}", *settings, SOUND_FONT, midi], check=True
    )
    return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def levelled(signal):
    power = sum(np.mean(as_heard(channel) ** 2) for channel in signal.T)
    return signal * min(gain(LOUDNESS_DB) / np.sqrt(power), gain(PEAK_DB) / np.abs(signal).max())


def render(tune):
    notation = tune.read_text()
    seconds = duration(notation)
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "tune.mid")
        write_midi(tune, midi)
        add_silence(midi)
        signal = synthesise(midi)[: samples(seconds + TAIL_SECONDS)]
    is_jingle = field(notation, "R") == "jingle"
    return levelled(trimmed(signal) if is_jingle else folded(signal, samples(seconds)))
