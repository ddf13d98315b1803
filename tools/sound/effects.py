"""Every sound effect. Whatever has a pitch is in D major, the key of the lantern theme."""

from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

from audio import as_heard, filtered, folded, gain, samples, trimmed
from synth import BRONZE, STEEL, WOOD, burst, chimes, chord, hall, mix, noise, pitch, ring, scatter
from synth import struck, swelled, thump, tone, trembling, unit, whoosh

# Loudness in decibels over an effect's loudest tenth of a second. The more often it is heard, the softer it is.
SOFT, PLAIN, LOUD = -18, -13, -10
PEAK_DB = -2


@dataclass
class Effect:
    loudness: int
    make: Callable[[], np.ndarray]
    loop_seconds: Optional[float] = None

    def render(self):
        signal = self.make()
        signal = folded(signal, samples(self.loop_seconds)) if self.loop_seconds else trimmed(signal)
        window = samples(0.1)
        power = np.convolve(as_heard(signal) ** 2, np.ones(window) / window).max()
        return signal * min(gain(self.loudness) / np.sqrt(power), gain(PEAK_DB) / np.abs(signal).max())


def sparkle(length):
    return scatter(length, round(length * 24), 3000, 7000)


def swing(length, centre):
    return mix(
        (0, 1, whoosh(length, centre / 2, centre * 1.6, centre / 2)),
        (0.04, 0.08, ring(0.16, centre * 2, STEEL)),
    )


def cut(hertz):
    return mix(
        (0, 0.7, whoosh(0.16, 1200, 5500, 2500)),
        (0.05, 0.5, ring(0.45, hertz, STEEL)),
        (0.05, 0.6, thump(0.16, 240, 80)),
    )


def crash(length):
    return mix((0, 1, thump(length, 150, 42)), (0, 0.9, burst(length, 1600, 300, 120)))


def knock(hertz):
    return mix((0, 1, ring(0.13, hertz, WOOD)), (0, 0.4, burst(0.05, hertz * 5)))


def fanfare(notes, harmony, length):
    arrival = 0.07 * (len(notes.split()) - 1)
    return hall(mix(
        (0, 1, chimes(notes, 0.07, length)),
        (arrival / 2, 0.5, chord(length, harmony)),
        (arrival, 0.22, sparkle(length / 2)),
    ))


def charge(notes, partials):
    """One second of rising notes over a hum, to be looped."""
    run = chimes(notes, 1 / len(notes.split()), 0.35, partials)
    return mix((0, 1, run), *((start, 0.25, chord(1, "D4 A4", 0.5)) for start in (0, 0.25, 0.5, 0.75)))


def chest_hit(note):
    return mix((0, 1, knock(230)), (0, 0.6, thump(0.15, 200, 80)), (0.02, 0.7, hall(chimes(note, 0, 0.5), 0.5)))


def roar():
    throat = tone(1.2, 70, 125, 115, 95, 55, harmonics=30) + tone(1.2, 104, 181, 170, 139, 80, harmonics=20)
    mouth = filtered(throat, lambda f: 0.25 + np.exp(-(((f - 620) / 220) ** 2)) + np.exp(-(((f - 1150) / 260) ** 2)))
    return hall(np.tanh(3 * swelled(trembling(unit(mouth) + 0.7 * noise(1.2, 400, 1000, 700, 300), 29), 0.25)))


def footstep(index):
    return mix((0, 0.7, knock(130 + 18 * (index % 2))), (0.035, 0.4, burst(0.11 + index / 100, 1500, 800)))


def bubble(length, *pitches):
    return struck(tone(length, *pitches, harmonics=2), 4)


INTERFACE = {
    "btn_click": Effect(SOFT, lambda: mix((0, 1, ring(0.1, pitch("A5"), WOOD)), (0, 0.5, bubble(0.05, 420, 640)))),
    "btn_open": Effect(SOFT, lambda: mix((0, 0.3, whoosh(0.14, 1200, 3500)), (0, 1, chimes("D5 A5", 0.055, 0.28)))),
    "get_sp": Effect(SOFT - 3, lambda: chimes("A6 D7", 0.045, 0.22)),
    "lvup_general": Effect(PLAIN, lambda: fanfare("D5 F#5 A5 D6", "D4 A4 F#5", 0.7)),
    "lvup_general2": Effect(PLAIN, lambda: fanfare("A4 D5 E5 A5 D6 E6 A6", "D4 A4 D5 F#5", 1.3)),
    "Lvup_charge": Effect(SOFT, lambda: charge("D5 E5 F#5 A5 B5 D6 E6 F#6 A6 B6", ((1, 1), (2, 0.2))), 1),
    "Lvup_charge2": Effect(SOFT, lambda: charge("D5 A5 D6 E5 A5 E6 F#5 F#6", ((1, 1), (2.76, 0.5), (5.4, 0.2))), 1),
    "skill_chain": Effect(PLAIN, lambda: mix(
        (0, 0.5, whoosh(0.25, 900, 6000, peak=0.6)),
        (0.1, 1, fanfare("A5 E6 A6", "A4 E5", 0.7)),
    )),
    "logo_1": Effect(PLAIN, lambda: hall(mix(
        (0, 0.4, whoosh(0.5, 400, 2500)),
        (0.08, 1, chimes("A4 D5 E5", 0.16, 0.9)),
    ), 1.4)),
    "logo_2": Effect(PLAIN, lambda: fanfare("A5 D6", "D3 A3 F#4 E5", 1.6)),
    "realm_found": Effect(PLAIN, lambda: mix(
        (0, 0.4, whoosh(0.8, 300, 4000, peak=0.6)),
        (0.2, 1, fanfare("D5 E5 G#5 A5 C#6 E6 G#6", "D4 A4 E5 G#5", 1.6)),
    )),
}

CHESTS = {
    "chest_shake": Effect(PLAIN, lambda: mix(
        *((i * 0.075, 1, knock(f)) for i, f in enumerate((210, 260, 220, 290))),
        (0.03, 0.15, scatter(0.3, 6, 2000, 3200, STEEL, 0.1)),
    )),
    "chest_hit1": Effect(PLAIN, lambda: chest_hit("D5")),
    "chest_hit2": Effect(PLAIN, lambda: chest_hit("F#5")),
    "chest_hit3": Effect(PLAIN, lambda: chest_hit("A5")),
    "chest_open": Effect(PLAIN, lambda: mix(
        (0, 1, knock(320)),
        (0.04, 0.4, whoosh(0.35, 500, 4000)),
        (0.16, 0.8, fanfare("A5 D6 F#6", "D4 F#4 A4", 0.9)),
    )),
    "chest_rare": Effect(LOUD, lambda: mix(
        (0, 0.5, ring(1.8, pitch("D4"), BRONZE[:3])),
        (0, 1, fanfare("D5 F#5 A5 D6 E6 F#6 A6 D7", "D3 D4 A4 F#5 A5", 1.9)),
    )),
    "Chest_star": Effect(PLAIN, lambda: hall(mix(
        (0, 1, chimes("D6 A6", 0.025, 0.45)),
        (0, 0.4, bubble(0.08, 500, 1200)),
    ), 0.5)),
}

HEROES = {
    "swing_1": Effect(SOFT, lambda: swing(0.17, 1700)),
    "swing_2": Effect(SOFT, lambda: swing(0.15, 2200)),
    "swing_3": Effect(SOFT + 2, lambda: swing(0.23, 1250)),
    "Sword_cri": Effect(PLAIN, lambda: mix(
        (0, 1, burst(0.12, 5000, 1500)),
        (0, 0.8, ring(0.5, pitch("A6"), STEEL)),
        (0, 0.8, thump(0.2, 260, 70)),
    )),
    "skill_cut": Effect(LOUD, lambda: hall(mix(
        (0, 0.7, whoosh(0.3, 500, 4500, 1200)),
        (0.07, 1, cut(pitch("D6"))),
    ), 0.6)),
    "skill_waltz": Effect(LOUD, lambda: hall(mix(
        (0, 0.7, trembling(whoosh(0.9, 250, 900, 400), 17)),
        *((i * 0.17, 0.8, cut(pitch(note))) for i, note in enumerate(("D6", "E6", "A6"))),
    ), 0.6)),
    "skill_glow": Effect(PLAIN, lambda: hall(mix(
        (0, 0.8, chord(1.2, "D5 F#5 A5", 0.35)),
        (0, 0.8, chimes("A5 B5 D6 E6 F#6 A6", 0.09)),
        (0.3, 0.2, sparkle(0.7)),
    ), 1.2)),
    "skill_daybreak": Effect(LOUD, lambda: hall(mix(
        (0, 0.6, whoosh(0.45, 300, 6000, peak=0.8)),
        (0.33, 0.8, crash(1)),
        (0.33, 0.7, cut(pitch("A6"))),
        (0.3, 0.9, chord(1.6, "D3 A3 D4 F#4 A4 D5", 0.1)),
        (0.45, 0.2, sparkle(0.9)),
    ), 1.4)),
    "hero_hurt": Effect(PLAIN, lambda: mix(
        (0, 1, thump(0.2, 210, 65)),
        (0, 0.9, burst(0.16, 2000, 500)),
        (0.01, 0.4, bubble(0.18, 620, 300)),
    )),
    "hero_fall": Effect(PLAIN, lambda: hall(mix(
        (0, 0.8, crash(0.35)),
        (0.12, 0.35, ring(0.4, 1500, STEEL)),
        (0.26, 0.2, ring(0.3, 1560, STEEL)),
        (0.2, 0.8, chimes("F#5 D5 C#5 B4", 0.2, 0.9)),
    ))),
    "fairy_chime": Effect(SOFT, lambda: hall(chimes("F#6 A6 E7 D7", 0.05, 0.35), 0.6)),
    "partner_strike": Effect(PLAIN - 2, lambda: mix(
        (0, 0.7, whoosh(0.14, 700, 2600)),
        (0.07, 0.8, thump(0.16, 280, 90)),
        (0.07, 0.7, burst(0.14, 3000, 900)),
    )),
}

CREATURES = {
    "mob_land": Effect(SOFT, lambda: mix(
        (0, 1, thump(0.17, 190, 75)),
        (0, 0.35, burst(0.14, 700, 300)),
        (0.04, 0.3, bubble(0.1, 220, 380)),
    )),
    "mob_hit": Effect(SOFT + 2, lambda: mix((0, 0.8, thump(0.11, 340, 120)), (0, 1, burst(0.09, 2600, 800)))),
    "mob_die": Effect(PLAIN - 2, lambda: mix(
        (0, 1, bubble(0.12, 260, 900)),
        (0.02, 0.7, burst(0.35, 2200, 500)),
        (0.08, 0.3, chimes("A6 F#6 D6", 0.05, 0.25)),
    )),
    "boss_roar": Effect(LOUD, roar),
    "boss_swing": Effect(PLAIN, lambda: whoosh(0.42, 180, 950, 220, peak=0.45)),
    "boss_impact": Effect(LOUD, lambda: hall(mix(
        (0, 1, crash(0.7)),
        (0.08, 0.25, scatter(0.45, 12, 250, 900, WOOD, 0.07)),
    ), 0.7)),
    "boss_charge": Effect(PLAIN, lambda: hall(mix(
        (0, 1, swelled(trembling(tone(1.2, 73, 130, 440, harmonics=9), 15), 0.85)),
        (0, 0.6, whoosh(1.2, 200, 3200, peak=0.85)),
    ), 0.5)),
    "boss_guard": Effect(PLAIN, lambda: mix(
        (0, 1, ring(0.45, 520, STEEL)),
        (0, 0.6, burst(0.05, 3500)),
        (0, 0.4, thump(0.1, 220, 120)),
    )),
    "boss_break": Effect(LOUD, lambda: hall(mix(
        (0, 0.8, crash(0.5)),
        (0, 0.7, burst(0.4, 6000, 3000)),
        (0.01, 0.7, scatter(0.55, 26, 1200, 4200, STEEL)),
    ))),
    "boss_magic": Effect(PLAIN, lambda: hall(mix(
        (0, 0.7, trembling(chord(0.9, "B3 F4 B4 D5"), 11)),
        (0, 0.5, whoosh(0.7, 4000, 500)),
        (0.05, 0.6, chimes("B6 F6 D6 B5 F5", 0.06)),
    ))),
}

STORY = {
    "story_bell": Effect(PLAIN, lambda: hall(mix(
        (0, 1, ring(4, pitch("D4"), BRONZE)),
        (0, 0.2, burst(0.06, 1800)),
    ), 2)),
    "story_wind": Effect(SOFT, lambda: swelled(mix(
        (0, 1, noise(3.2, 300, 750, 480, 900, 350)),
        (0, 0.35, noise(3.2, 600, 1100, 800, 1300, 700, width=0.12)),
    ))),
    "story_rumble": Effect(PLAIN, lambda: mix(
        (0, 1, np.tanh(2.5 * swelled(trembling(noise(2.6, 70, 130, 60, width=1.5), 7), 0.25))),
        (0.5, 0.12, scatter(1.6, 22, 200, 800, WOOD, 0.08)),
    )),
    "story_steps": Effect(SOFT, lambda: hall(mix(*((i * 0.36, 1 - 0.1 * i, footstep(i)) for i in range(5))), 0.5, 0.2)),
}

EFFECTS = INTERFACE | CHESTS | HEROES | CREATURES | STORY
