"""Sounds of buttons, dialogs and scrolling lists: the menu click, the
positive and negative answers, the warning and the scroll ticks."""
from sounds.voices import (GLASSY, REED, arrange, at_peak, fade_out, highpass, lowpass, midi,
                           noise, note, scaled)


def button_menu():
    # A soft, short click with a little pitched body, so it is felt more than heard.
    body = note(1250, 0.06, 0.32, attack=0.0015, decay=0.012, partials=GLASSY)
    thump = note(320, 0.05, 0.22, attack=0.002, decay=0.01)
    tick = lowpass(noise(0.02, 0.12, decay=0.004, seed=11), 4000)
    return at_peak(fade_out(arrange([(0, body), (0, thump), (0, tick)]), 0.008), 0.45)


def confirmation_positive():
    # Two bright notes a fifth apart, the second ringing on: the word is good.
    first = note(midi(84), 0.22, 0.34, attack=0.004, decay=0.08, partials=GLASSY)
    second = note(midi(91), 0.42, 0.36, attack=0.004, decay=0.14, partials=GLASSY)
    sparkle = note(midi(103), 0.2, 0.05, attack=0.004, decay=0.06)
    return at_peak(fade_out(arrange([(0, first), (0.085, second), (0.09, sparkle)]), 0.03), 0.6)


def confirmation_negative():
    # A soft low buzz, falling a little: no harsh edge, just "not that".
    buzz = note(150, 0.3, 0.5, attack=0.012, decay=0.16, partials=REED, freq_end=118)
    return at_peak(fade_out(lowpass(buzz, 900), 0.03), 0.55)


def warning():
    # An "uh-oh" of two falling notes, clear enough to stop and read.
    hi = note(midi(69), 0.16, 0.4, attack=0.008, decay=0.12, partials=REED, release=0.03)
    lo = note(midi(64), 0.28, 0.42, attack=0.008, decay=0.14, partials=REED, release=0.06)
    return at_peak(fade_out(lowpass(arrange([(0, hi), (0.15, lo)]), 2600), 0.03), 0.6)


def button_scroll():
    # A light tick with a breath of air under it, pleasant when repeated.
    tick = note(2100, 0.05, 0.22, attack=0.0015, decay=0.01, partials=GLASSY, freq_end=1800)
    air = scaled(highpass(lowpass(noise(0.07, 0.5, decay=0.018, seed=23, attack=0.006), 5000),
                          1200), 0.5)
    return at_peak(fade_out(arrange([(0, tick), (0, air)]), 0.01), 0.35)


def button_scroll_stop():
    # A dull bump: the list has hit its end.
    bump = note(120, 0.16, 0.7, attack=0.003, decay=0.045, partials=((1, 1.0), (2, 0.2)),
                freq_end=68)
    knock = lowpass(noise(0.04, 0.25, decay=0.008, seed=31), 500)
    return at_peak(fade_out(arrange([(0, bump), (0, knock)]), 0.02), 0.55)


SOUNDS = [
    ("sound_button_menu", button_menu),
    ("sound_confirmation_positive", confirmation_positive),
    ("sound_confirmation_negative", confirmation_negative),
    ("sound_warning", warning),
    ("sound_button_scroll", button_scroll),
    ("sound_button_scroll_stop_b", button_scroll_stop),
]
