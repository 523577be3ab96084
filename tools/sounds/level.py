"""Sounds of the level screen: the win fanfare and the losing tune, the
time-out bell, the last-seconds tick, the score bar's progress blip and the
three medal chimes, each brighter than the one before."""
import random

from sounds.voices import (BRASS, CHIME, GLASSY, REED, arrange, at_peak, fade_out, lowpass, midi,
                           noise, note)


def win():
    # A short brass fanfare: a rising triplet into a held major chord.
    parts = []
    for i, n in enumerate((67, 72, 76)):
        parts.append((i * 0.11, note(midi(n), 0.16, 0.22, attack=0.012, decay=0.2,
                                     partials=BRASS, release=0.04)))
    for n, v in ((72, 0.16), (76, 0.16), (79, 0.2), (84, 0.1)):
        parts.append((0.33, note(midi(n), 0.95, v, attack=0.02, decay=0.6, partials=BRASS,
                                 vibrato=0.004, release=0.3)))
    return at_peak(fade_out(lowpass(arrange(parts), 3800), 0.05), 0.7)


def lose():
    # Four falling notes, the last one drooping: a gentle "never mind".
    parts = []
    for i, n in enumerate((67, 66, 65)):
        parts.append((i * 0.27, note(midi(n), 0.26, 0.3, attack=0.02, decay=0.3, partials=REED,
                                     release=0.06)))
    parts.append((0.81, note(midi(64), 0.7, 0.32, attack=0.02, decay=0.5, partials=REED,
                             freq_end=midi(62.5), vibrato=0.01, vibrato_rate=5, release=0.25)))
    return at_peak(fade_out(lowpass(arrange(parts), 1800), 0.05), 0.6)


def bell():
    # One struck bell: time is up.
    strike = note(880, 1.3, 0.42, attack=0.003, decay=0.42, partials=CHIME, release=0.3)
    hum = note(440, 1.3, 0.1, attack=0.01, decay=0.6, release=0.3)
    return at_peak(fade_out(arrange([(0, strike), (0, hum)]), 0.05), 0.6)


def timer():
    # A short wooden tick; the game plays it again lower as the tock.
    wood = note(1700, 0.05, 0.42, attack=0.001, decay=0.007, partials=((1, 1.0), (2.3, 0.4)))
    click = lowpass(noise(0.02, 0.2, decay=0.003, seed=41), 3000)
    return at_peak(fade_out(arrange([(0, wood), (0, click)]), 0.008), 0.5)


def progress_bar():
    # A tiny rising blip, soft enough to repeat many times a second.
    blip = note(880, 0.075, 0.3, attack=0.004, decay=0.03, partials=GLASSY, freq_end=1320,
                release=0.015)
    return at_peak(fade_out(blip, 0.01), 0.35)


def _chime_run(notes, step, brightness, ring, peak, shimmer=0):
    parts = [(i * step, note(midi(n), ring, 0.24, attack=0.003, decay=ring / 3.2,
                             partials=CHIME, release=ring / 3))
             for i, n in enumerate(notes)]
    rng = random.Random(notes[0])
    for i in range(shimmer):
        parts.append((0.05 + i * 0.045, note(midi(rng.choice((100, 103, 105, 108))), 0.12, 0.06,
                                             attack=0.003, decay=0.04)))
    return at_peak(fade_out(lowpass(arrange(parts), brightness), 0.04), peak)


def medal_bronze():
    return _chime_run((76, 83), 0.1, 2600, 0.55, 0.5)


def medal_silver():
    return _chime_run((79, 83, 86), 0.085, 5000, 0.6, 0.56)


def medal_gold():
    return _chime_run((84, 88, 91, 96), 0.075, 9000, 0.7, 0.62, shimmer=8)


SOUNDS = [
    ("sound_win", win),
    ("sound_lose", lose),
    ("sound_bell", bell),
    ("sound_timer", timer),
    ("sound_progress_bar", progress_bar),
    ("sound_medal_bronze", medal_bronze),
    ("sound_medal_silver", medal_silver),
    ("sound_medal_gold", medal_gold),
]
