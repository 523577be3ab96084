"""The rewards screen's art: the gift box that stands for a daily bonus."""
from sprites.common import Sprite
from sprites.shapes import pictogram


def gift(pen, ink, cut):
    # A wrapped present with a ribbon cross and a bow on its lid.
    pen.rrect(14, 44, 86, 92, 6, fill=ink)
    pen.rrect(8, 32, 92, 46, 4, fill=ink)
    pen.rect(45, 32, 55, 92, cut)
    pen.rect(14, 46, 86, 50, cut)
    pen.circle(38, 22, 10, ink)
    pen.circle(62, 22, 10, ink)
    pen.circle(38, 22, 4, cut)
    pen.circle(62, 22, 4, cut)
    pen.circle(50, 28, 6, ink)


SPRITES = [
    Sprite("spr_gift_90x90", 1, 90, 90, 45, 45,
           lambda img, frame: pictogram(img, gift, rim=3)),
]
