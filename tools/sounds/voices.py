"""Instrument voices for the interface and level sounds: notes built from
partials with a soft attack, a one-pole filter and a mixer that places notes
in time. Every sound ends on a short fade so it never stops with a click."""
import math
import random

from sounds.synth import RATE


def note(freq, seconds, volume=0.5, attack=0.006, decay=None, partials=((1, 1.0),),
         freq_end=None, vibrato=0.0, vibrato_rate=5.5, release=0.02):
    """One note: each partial (multiple, amplitude) of freq, fading with time
    constant decay (None holds the level), gliding to freq_end if given."""
    n = int(RATE * seconds)
    out = [0.0] * n
    total = sum(abs(a) for _, a in partials)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq * (freq_end / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vibrato_rate * t)
        phase += 2 * math.pi * f / RATE
        v = 0.0
        for mult, amp in partials:
            v += amp * math.sin(phase * mult)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        left = seconds - t
        if left < release:
            env *= left / release
        out[i] = v / total * env * volume
    return out


def noise(seconds, volume=0.3, decay=0.05, seed=7, attack=0.002):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(rng.uniform(-1, 1) * volume * min(1.0, t / attack) * math.exp(-t / decay))
    return out


def lowpass(samples, cutoff):
    """A gentle one-pole low-pass filter, to round off noise and buzz."""
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out = []
    y = 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def arrange(parts, tail=0.0):
    """Mixes (start seconds, samples) pairs into one track."""
    n = max(int(start * RATE) + len(s) for start, s in parts) + int(tail * RATE)
    out = [0.0] * n
    for start, s in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            out[o + i] += v
    return out


def fade_out(samples, seconds=0.01):
    n = min(len(samples), int(RATE * seconds))
    out = list(samples)
    for i in range(n):
        out[-1 - i] *= i / n
    return out


def scaled(samples, gain):
    return [s * gain for s in samples]


def midi(n):
    """The frequency of a note number (69 = A4 at 440 Hz)."""
    return 440.0 * 2 ** ((n - 69) / 12)


# Timbres as partial lists.
SINE = ((1, 1.0),)
GLASSY = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
CHIME = ((1, 1.0), (2.76, 0.32), (5.4, 0.12), (8.9, 0.04))
BRASS = ((1, 1.0), (2, 0.6), (3, 0.42), (4, 0.25), (5, 0.14), (6, 0.07))
REED = ((1, 1.0), (3, 0.33), (5, 0.18), (7, 0.09))


def at_peak(samples, peak):
    """Scales a sound so its loudest sample is peak, to balance the set."""
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]
