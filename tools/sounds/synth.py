"""A tiny synthesiser: tones with envelopes, chords, sweeps and noise."""
import math
import random

RATE = 44100


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, volume=0.6, attack=0.005, decay=None, shape="sine", freq_end=None):
    """One note; decay is the time constant of the exponential fade."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    decay = decay or seconds / 3
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq + (freq_end - freq) * (i / n)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        else:  # soft bell: fundamental plus two inharmonic partials
            v = math.sin(phase) + 0.4 * math.sin(2.76 * phase) + 0.2 * math.sin(5.4 * phase)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(v * env * volume)
    return out


def noise(seconds, volume=0.3, decay=0.05, seed=1):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    return [rng.uniform(-1, 1) * volume * math.exp(-(i / RATE) / decay) for i in range(n)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def sequence(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def delayed(track, seconds):
    return silence(seconds) + track
