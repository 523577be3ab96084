"""Level-select art: the level button in the five theme colours, the medal
marks, the padlock and the scroll arrows shared by every scrolling list."""
from PIL import Image

from sprites import pictograms
from sprites.common import LIGHT, STRONG, Sprite, shade, soft_shadow
from sprites.shapes import (MENU_BLUE, METALS, fill_masked, glossy_face, metal_fill, mix, pictogram,
                            picture, shine, star_points, with_rim, with_shadow)

RIBBONS = [(200, 50, 60), (40, 110, 210), (40, 160, 80)]
LOCK_GOLD = (240, 184, 40)
STEEL = (150, 160, 176)
# The captions are white: the yellow theme's buttons take a deeper gold so
# that the caption stands out as well as on the other four.
BUTTON_STRONG = [STRONG[0], (222, 168, 0), STRONG[2], STRONG[3], STRONG[4]]
BUTTON_LIGHT = [LIGHT[0], (236, 200, 40), LIGHT[2], LIGHT[3], LIGHT[4]]


def level_button(img, frame):
    # Round sockets at both ends hold the padlock or type icon (left) and the
    # medal (right); an empty right socket reads as "no medal yet".
    w, h = img.size
    base, light = BUTTON_STRONG[frame], BUTTON_LIGHT[frame]
    glossy_face(img, (4, 4, w - 4, h - 8), 70, base, light, border_width=5)
    sockets = Image.new("RGBA", img.size, (0, 0, 0, 0))

    def paint(pen):
        k = 100 / w  # the pen's unit grid spans the button's width
        cy = (h - 4) / 2 * k
        for cx in (80 * k, (w - 80) * k):
            pen.circle(cx, cy, 54 * k, shade(base, 0.55) + (255,))
            pen.circle(cx, cy + 2 * k, 50 * k, shade(base, 0.78) + (255,))
    picture(sockets, paint, shadow=False)
    img.alpha_composite(sockets)
    soft_shadow(img, radius=3, offset=(0, 4), opacity=90)


def _medal_layer(size, medal):
    metal = METALS[medal]
    ribbon = RIBBONS[medal]
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    picture(layer, lambda pen: (
        pen.polygon([(24, 2), (42, 2), (58, 48), (40, 48)], shade(ribbon, 0.8) + (255,)),
        pen.polygon([(76, 2), (58, 2), (42, 48), (60, 48)], ribbon + (255,)),
        pen.polygon([(64, 2), (70, 2), (54, 44), (48, 44)], (255, 255, 255, 200))), shadow=False)
    fill_masked(layer, lambda pen, ink, cut: pen.circle(50, 64, 33, ink),
                metal_fill(size, shade(metal, 0.8)))
    fill_masked(layer, lambda pen, ink, cut: pen.circle(50, 64, 26, ink), metal_fill(size, metal))
    picture(layer, lambda pen: pen.polygon(star_points(50, 65, 17, 7.5),
                                           mix(metal, (255, 255, 255), 0.6) + (255,)),
            shadow=False)
    return layer


def medal(img, frame):
    img.alpha_composite(with_shadow(with_rim(_medal_layer(img.size, frame), 2), blur=2,
                                    offset=(0, 2)))


def padlock(img, frame):
    opened = frame == 1

    def paint(pen):
        lift = 16 if opened else 0
        steel_dark = shade(STEEL, 0.6) + (255,)
        pen.arc(50, 36 - lift, 22, 180, 360, 13, steel_dark)
        pen.arc(50, 36 - lift, 22, 185, 355, 7, STEEL + (255,))
        pen.rect(28 - 6.5, 36 - lift, 28 + 6.5, 52 - (lift if opened else 0) * 1.6, steel_dark)
        pen.rect(28 - 3.5, 36 - lift, 28 + 3.5, 51 - (lift if opened else 0) * 1.6, STEEL + (255,))
        pen.rect(72 - 6.5, 36 - lift, 72 + 6.5, 52, steel_dark)
        pen.rect(72 - 3.5, 36 - lift, 72 + 3.5, 51, STEEL + (255,))
        pen.rrect(14, 44, 86, 94, 10, fill=shade(LOCK_GOLD, 0.6) + (255,))
        pen.rrect(18, 47, 82, 90, 8, fill=LOCK_GOLD + (255,))
        pen.rrect(22, 50, 78, 60, 5, fill=mix(LOCK_GOLD, (255, 255, 255), 0.45) + (255,))
        pen.circle(50, 66, 7, (70, 44, 10, 255))
        pen.polygon([(46, 68), (54, 68), (56, 82), (44, 82)], (70, 44, 10, 255))
    picture(img, paint, rim=2)


def _round_button(img, paint_arrow):
    def disc(pen):
        pen.circle(50, 48, 47, shade(MENU_BLUE, 0.55) + (255,))
        pen.circle(50, 48, 42, MENU_BLUE + (255,))
    picture(img, disc, shadow=False)
    shine(img, (22, 10, 78, 40), 60)
    pictogram(img, paint_arrow, rim=0, shadow=False)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=90)


def scroll(up, page):
    def draw(img, frame):
        if page:
            _round_button(img, lambda pen, ink, cut: (pictograms.chevron(pen, ink, up, 38),
                                                      pictograms.chevron(pen, ink, up, 60)))
        else:
            _round_button(img, lambda pen, ink, cut: pictograms.chevron(pen, ink, up, 48))
    return draw


SPRITES = [
    Sprite("spr_button_level_640x160", 5, 640, 160, 320, 80, level_button),
    Sprite("spr_medal_90x90", 3, 90, 90, 45, 45, medal),
    Sprite("spr_locked_90x90", 2, 90, 90, 45, 45, padlock),
    Sprite("spr_scroll_up_120x120", 1, 120, 120, 60, 60, scroll(True, False)),
    Sprite("spr_scroll_down_120x120", 1, 120, 120, 60, 60, scroll(False, False)),
    Sprite("spr_scroll_up_90x90", 1, 90, 90, 45, 45, scroll(True, True)),
    Sprite("spr_scroll_down_90x90", 1, 90, 90, 45, 45, scroll(False, True)),
]
