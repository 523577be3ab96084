"""Sounds of the hidden snakes: a segment hit or revealed, and a snake found."""
from sounds.synth import delayed, mix, noise, tone


def segment():
    # A soft hiss over a low pluck: something stirs under the tile.
    return mix(tone(220, 0.22, 0.5, decay=0.06, shape="triangle", freq_end=180),
               noise(0.25, 0.18, 0.09, seed=7))


def complete():
    # A rising three-note figure ending in a longer hiss: the whole snake.
    notes = [(392, 0.0), (523, 0.09), (784, 0.18)]
    parts = [delayed(tone(f, 0.35, 0.45, decay=0.12, shape="bell"), at) for f, at in notes]
    return mix(*parts, delayed(noise(0.45, 0.14, 0.2, seed=11), 0.18))


SOUNDS = [
    ("sound_snake_segment", segment),
    ("sound_snake_complete", complete),
]
