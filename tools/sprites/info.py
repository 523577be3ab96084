"""The information button (image 1 is the one shown) and its panel."""
from sprites.common import Sprite, rounded_panel
from sprites.shapes import glossy_face, pictogram

BLUE = (21, 155, 255)


def info_glyph(pen, ink, cut):
    pen.circle(50, 24, 9, ink)
    pen.rrect(41, 40, 59, 86, 5, fill=ink)


def info_button(img, frame):
    glossy_face(img, (3, 3, 87, 87), 42, BLUE if frame == 1 else (120, 120, 140))
    pictogram(img, info_glyph, rim=2, box=(20, 20, 70, 70))


def info_panel(img, frame):
    rounded_panel(img, (4, 4, 996, 1096), 56, (64, 70, 160), (34, 38, 100),
                  border=(170, 176, 240), border_width=6)


SPRITES = [
    Sprite("spr_button_info", 2, 90, 90, 45, 45, info_button),
    Sprite("spr_info_panel", 1, 1000, 1100, 500, 550, info_panel),
]
