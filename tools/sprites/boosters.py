"""Booster icons, drawn white over a coloured tile face: time (+clock),
extra moves (+footprints), word length (a ruler band that the game prints its
value on), key, mystery box, letter booster and the skull."""
import math

from sprites import pictograms
from sprites.common import Sprite
from sprites.shapes import pictogram, picture


def plus_badge(paint):
    """A pictogram with a small plus at its top right: the booster adds."""
    def draw(pen, ink, cut):
        paint(pen.sub(0, 10, 84), ink, cut)
        pen.rect(80, 4, 88, 28, ink)
        pen.rect(72, 12, 96, 20, ink)
    return draw


def length_band(pen, ink, cut):
    # A white disc for the value the game prints in the tile's colour, arrows
    # either side, and a ruler underneath.
    pen.circle(50, 54, 23, ink)
    pen.polygon([(6, 54), (22, 42), (22, 66)], ink)
    pen.polygon([(94, 54), (78, 42), (78, 66)], ink)
    pen.rrect(14, 82, 86, 96, 4, fill=ink)
    for i in range(7):
        x = 20 + i * 10
        pen.rect(x, 82, x + 2.5, 87 if i % 2 else 90, cut)


def key(pen, ink, cut):
    pen.circle(30, 50, 22, ink)
    pen.circle(30, 50, 10, cut)
    pen.rect(46, 44, 92, 56, ink)
    pen.rect(70, 56, 78, 70, ink)
    pen.rect(84, 56, 92, 74, ink)


def mystery_box(pen, ink, cut):
    pen.rrect(14, 40, 86, 90, 6, fill=ink)
    pen.rrect(8, 28, 92, 44, 4, fill=ink)
    pen.text(50, 66, "?", 44, cut)
    pen.rect(46, 28, 54, 44, cut)


def letter_booster(pen, ink, cut):
    pen.rrect(14, 14, 86, 86, 14, fill=ink)
    pen.text(50, 54, "A", 64, cut)
    for i in range(4):
        a = math.radians(45 + 90 * i)
        pen.circle(50 + 44 * math.cos(a), 50 + 44 * math.sin(a), 5, ink)


def skull(pen, ink, cut):
    pen.circle(50, 42, 34, ink)
    pen.rrect(30, 56, 70, 90, 8, fill=ink)
    pen.circle(37, 44, 10, cut)
    pen.circle(63, 44, 10, cut)
    pen.polygon([(50, 56), (45, 66), (55, 66)], cut)
    for x in (38, 48, 58):
        pen.rect(x, 76, x + 4, 90, cut)


def icon(paint):
    return lambda img, frame: pictogram(img, paint, rim=3)


SPRITES = [
    Sprite("spr_booster_timer_90x90", 1, 90, 90, 45, 45, icon(plus_badge(pictograms.clock))),
    Sprite("spr_booster_extra_moves_90x90", 1, 90, 90, 45, 45,
           icon(plus_badge(pictograms.footprints))),
    Sprite("spr_booster_length_120x120", 1, 120, 120, 60, 60, icon(length_band)),
    Sprite("spr_key_90x90", 1, 90, 90, 45, 45, icon(key)),
    Sprite("spr_mystery_box_90x90", 1, 90, 90, 45, 45, icon(mystery_box)),
    Sprite("spr_booster_letter_90x90", 1, 90, 90, 45, 45, icon(letter_booster)),
    Sprite("spr_skull_90x90", 1, 90, 90, 45, 45, icon(skull)),
]
