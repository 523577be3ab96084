"""The collection screen's art: the refresh button's circling arrow and the
puzzled face shown while a language has no open bingo words."""
from sprites.common import Sprite
from sprites.shapes import pictogram


def refresh(pen, ink, cut):
    # Most of a ring, its gap closed by an arrow head turning clockwise.
    pen.arc(50, 52, 30, 300, 600, 12, ink)
    # The head sits on the ring's end at 240 degrees, pointing along it.
    pen.polygon([(27, 13), (43, 39), (50, 17)], ink)


def confused(pen, ink, cut):
    # A round face with one raised brow, a crooked mouth and a question mark.
    pen.circle(46, 56, 38, ink)
    pen.circle(33, 48, 5, cut)
    pen.circle(58, 48, 5, cut)
    pen.line([(26, 36), (38, 34)], 4, cut)
    pen.line([(52, 30), (64, 36)], 4, cut)
    pen.line([(32, 74), (46, 70), (60, 76)], 5, cut)
    pen.text(86, 20, "?", 36, ink)


SPRITES = [
    Sprite("spr_refresh_60x60", 1, 60, 60, 30, 30,
           lambda img, frame: pictogram(img, refresh, rim=2)),
    Sprite("spr_confused", 1, 240, 240, 120, 120,
           lambda img, frame: pictogram(img, confused, rim=3)),
]
