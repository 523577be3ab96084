"""Letter tiles: the tile faces in the five colours plus the skull face, and
the glyphs A-Z, Æ, Ø, Å that are drawn over them."""
from PIL import ImageDraw

from sprites.common import LIGHT, SKULL, STRONG, Sprite, centred_text, rounded_panel, shade, smooth

GLYPHS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Æ", "Ø", "Å"]


def tile_face(img, frame, strong=STRONG, lights=LIGHT):
    if frame < 5:
        base, light = strong[frame], lights[frame]
        rounded_panel(img, (4, 4, 116, 116), 22, shade(light, 1.25), shade(base, 0.9),
                      border=shade(base, 0.6), border_width=4)
    else:
        # The skull face: a dark tile that the skull booster draws its icon on.
        rounded_panel(img, (4, 4, 116, 116), 22, shade(SKULL, 1.5), SKULL,
                      border=shade(SKULL, 0.6), border_width=4)

    def shine(d, s):
        d.rounded_rectangle([14 * s, 10 * s, 106 * s, 40 * s], radius=14 * s,
                            fill=(255, 255, 255, 46))
    smooth(img, shine)


def glyph(img, frame):
    centred_text(img, GLYPHS[frame], 78, (255, 255, 255, 255), dy=5,
                 outline=(40, 30, 60, 150), outline_width=3)


SPRITES = [
    Sprite("spr_letter", 6, 120, 120, 60, 60, tile_face),
    Sprite("spr_letters", len(GLYPHS), 120, 120, 60, 60, glyph),
]
