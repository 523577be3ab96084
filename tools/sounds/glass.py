"""Board sounds of the glass: a pane breaking and a lock opening."""
from sounds.synth import delayed, mix, noise, tone


def glass_break():
    # A bright crash of noise with high inharmonic tinkles falling after it.
    tinkles = [(3520, 0.0), (2960, 0.05), (4186, 0.09), (2637, 0.15)]
    parts = [delayed(tone(f, 0.25, 0.22, decay=0.05, shape="bell"), at) for f, at in tinkles]
    return mix(noise(0.3, 0.5, 0.04, seed=23), *parts)


def unlock():
    # Two metallic clicks and a short rising chime: the padlock springs open.
    return mix(noise(0.03, 0.5, 0.006, seed=5),
               delayed(noise(0.03, 0.45, 0.006, seed=6), 0.08),
               delayed(tone(880, 0.3, 0.35, decay=0.1, shape="bell", freq_end=1175), 0.1))


SOUNDS = [
    ("sound_glass_break", glass_break),
    ("sound_unlock", unlock),
]
