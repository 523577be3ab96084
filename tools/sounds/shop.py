"""The shop's sound: coins dropping into the till when a purchase goes through."""
from sounds.voices import GLASSY, arrange, at_peak, fade_out, highpass, midi, noise, note


def cash_earn():
    # Three quick bright coin clinks rising, over a short metallic shimmer.
    clinks = [(0.07 * i, note(midi(88 + 4 * i), 0.18, 0.3, attack=0.002, decay=0.05,
                              partials=GLASSY)) for i in range(3)]
    shimmer = highpass(noise(0.25, 0.12, decay=0.08, seed=41), 5000)
    return at_peak(fade_out(arrange(clinks + [(0, shimmer)]), 0.03), 0.55)


SOUNDS = [
    ("sound_cash_earn", cash_earn),
]
