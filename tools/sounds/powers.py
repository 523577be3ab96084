"""Sounds of the powers: one short effect for each power that plays one."""
from sounds.voices import (CHIME, GLASSY, SINE, arrange, at_peak, fade_out, highpass, lowpass,
                           midi, noise, note)


def powerup_bomb():
    # A low thump under a burst of filtered noise.
    thump = note(70, 0.45, 0.9, attack=0.002, decay=0.12, freq_end=38)
    blast = lowpass(noise(0.6, 0.8, decay=0.16, seed=3), 1800)
    return at_peak(fade_out(arrange([(0, thump), (0.005, blast)]), 0.05), 0.85)


def powerup_flash():
    # A bright crack and a falling zap.
    crack = highpass(noise(0.08, 0.7, decay=0.02, seed=5), 2500)
    zap = note(midi(96), 0.3, 0.4, attack=0.001, decay=0.08, partials=GLASSY, freq_end=midi(72))
    return at_peak(fade_out(arrange([(0, crack), (0.01, zap)]), 0.03), 0.75)


def powerup_brush():
    # One soft swish.
    swish = lowpass(highpass(noise(0.28, 0.6, decay=0.09, seed=9, attack=0.05), 900), 4000)
    return at_peak(fade_out(swish, 0.04), 0.6)


def powerup_spray():
    # A hiss with a short rise at its start, like an aerosol can.
    hiss = highpass(noise(0.5, 0.5, decay=0.25, seed=11, attack=0.02), 3000)
    return at_peak(fade_out(hiss, 0.06), 0.55)


def powerup_raincloud():
    # A wash of rain with a few drops picked out.
    rain = lowpass(noise(1.0, 0.5, decay=0.5, seed=13, attack=0.15), 2500)
    drops = [(0.12 + 0.13 * i, note(midi(84 + (i * 5) % 9), 0.09, 0.25, attack=0.002,
                                     decay=0.03, partials=CHIME)) for i in range(6)]
    return at_peak(fade_out(arrange([(0, rain)] + drops), 0.1), 0.6)


def powerup_tornado():
    # A rising then falling whoosh that lasts the length of the sweep.
    wind = lowpass(noise(1.1, 0.8, decay=0.7, seed=17, attack=0.3), 1200)
    howl = note(180, 1.0, 0.3, attack=0.2, decay=0.6, freq_end=420, vibrato=0.03)
    return at_peak(fade_out(arrange([(0, wind), (0.05, howl)]), 0.15), 0.75)


def powerup_timestop():
    # A clock tick, then a long descending tone: time winds down.
    tick = note(midi(91), 0.05, 0.5, attack=0.001, decay=0.012, partials=GLASSY)
    tock = note(midi(86), 0.05, 0.5, attack=0.001, decay=0.012, partials=GLASSY)
    down = note(midi(79), 0.6, 0.35, attack=0.01, decay=0.3, partials=SINE, freq_end=midi(55))
    return at_peak(fade_out(arrange([(0, tick), (0.14, tock), (0.28, down)]), 0.05), 0.6)


def powerup_restore():
    # A quick upward run of chimes: the clock is full again.
    run = [(0.06 * i, note(midi(72 + n), 0.25, 0.35, attack=0.003, decay=0.09, partials=CHIME))
           for i, n in enumerate((0, 4, 7, 12))]
    return at_peak(fade_out(arrange(run), 0.04), 0.6)


def powerup_radar():
    # Two sonar pings.
    ping = note(midi(88), 0.45, 0.45, attack=0.003, decay=0.14, partials=SINE)
    echo = note(midi(88), 0.35, 0.2, attack=0.003, decay=0.1, partials=SINE)
    return at_peak(fade_out(arrange([(0, ping), (0.3, echo)]), 0.05), 0.6)


SOUNDS = [
    ("sound_powerup_bomb", powerup_bomb),
    ("sound_powerup_flash", powerup_flash),
    ("sound_powerup_brush", powerup_brush),
    ("sound_powerup_spray", powerup_spray),
    ("sound_powerup_raincloud", powerup_raincloud),
    ("sound_powerup_tornado", powerup_tornado),
    ("sound_powerup_timestop", powerup_timestop),
    ("sound_powerup_restore", powerup_restore),
    ("sound_powerup_radar", powerup_radar),
]
