"""Letter tiles: the tile faces in the five colours plus the skull face, and
the glyphs A-Z, Æ, Ø, Å that are drawn over them."""
from PIL import ImageDraw

from sprites.common import LIGHT, SKULL, STRONG, Sprite, centred_text, rounded_panel, shade, smooth

GLYPHS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Æ", "Ø", "Å"]


def tile_face(img, frame):
    if frame < 5:
        base, light = STRONG[frame], LIGHT[frame]
        rounded_panel(img, (4, 4, 116, 116), 22, shade(light, 1.25), shade(base, 0.9),
                      border=shade(base, 0.6), border_width=4)
    else:
        rounded_panel(img, (4, 4, 116, 116), 22, shade(SKULL, 1.5), SKULL,
                      border=shade(SKULL, 0.6), border_width=4)
        skull(img)

    def shine(d, s):
        d.rounded_rectangle([14 * s, 10 * s, 106 * s, 40 * s], radius=14 * s,
                            fill=(255, 255, 255, 46))
    smooth(img, shine)


def skull(img):
    def paint(d, s):
        bone = (236, 236, 228, 255)
        d.ellipse([30 * s, 22 * s, 90 * s, 80 * s], fill=bone)
        d.rounded_rectangle([42 * s, 66 * s, 78 * s, 96 * s], radius=6 * s, fill=bone)
        eye = (40, 40, 46, 255)
        d.ellipse([38 * s, 44 * s, 56 * s, 62 * s], fill=eye)
        d.ellipse([64 * s, 44 * s, 82 * s, 62 * s], fill=eye)
        d.polygon([(60 * s, 64 * s), (55 * s, 74 * s), (65 * s, 74 * s)], fill=eye)
        for i in range(3):
            x = (48 + i * 9) * s
            d.rectangle([x, 82 * s, x + 3 * s, 96 * s], fill=eye)
    smooth(img, paint)


def glyph(img, frame):
    centred_text(img, GLYPHS[frame], 78, (255, 255, 255, 255), dy=5,
                 outline=(40, 30, 60, 150), outline_width=3)


SPRITES = [
    Sprite("spr_letter", 6, 120, 120, 60, 60, tile_face),
    Sprite("spr_letters", len(GLYPHS), 120, 120, 60, 60, glyph),
]
