"""Sounds of the letter board and the word in progress."""
from sounds.synth import mix, noise, tone


def letter_tap():
    # A short wooden click with a pitched body, so the game's rising pitch
    # per letter is easy to hear.
    return mix(tone(660, 0.12, 0.7, decay=0.035, shape="triangle"), noise(0.03, 0.25, 0.006))


SOUNDS = [
    ("sound_letter_tap_b", letter_tap),
]
