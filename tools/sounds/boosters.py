"""Sounds of booster tiles: picking one up and putting it back."""
from sounds.voices import GLASSY, arrange, at_peak, fade_out, midi, note


def booster_activate():
    # A quick rising pair with a shimmer on top: the booster is charged.
    low = note(midi(76), 0.12, 0.32, attack=0.003, decay=0.05, partials=GLASSY)
    high = note(midi(83), 0.26, 0.34, attack=0.003, decay=0.09, partials=GLASSY)
    shimmer = note(midi(95), 0.18, 0.06, attack=0.004, decay=0.05)
    return at_peak(fade_out(arrange([(0, low), (0.06, high), (0.065, shimmer)]), 0.02), 0.55)


def letter_tap_a():
    # A single soft falling tick, lower than a letter tap: the booster is let go.
    tick = note(midi(79), 0.12, 0.3, attack=0.002, decay=0.035, partials=GLASSY,
                freq_end=midi(74))
    return at_peak(fade_out(tick, 0.015), 0.45)


SOUNDS = [
    ("sound_booster_activate", booster_activate),
    ("sound_letter_tap_a", letter_tap_a),
]
