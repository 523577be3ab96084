"""The colour-blind look: tile faces, junior tiles, colour swatches, power
faces and theme buttons in the colour-blind palette, the tile-coloured faces
carrying their colour's own shape in the top-right corner, where no glyph
ever reaches (checked below against every glyph as it is drawn)."""
import math

from PIL import Image

from sprites.common import CB_LIGHT, CB_STRONG, Sprite, smooth, soft_shadow
from sprites.level import button_face
from sprites.modes import junior_face, junior_glyph
from sprites.shapes import glossy_face, picture
from sprites.tiles import GLYPHS, glyph, tile_face

# One shape per colour: purple circle, yellow triangle, blue square, orange
# diamond, green cross.
SHAPES = ["circle", "triangle", "square", "diamond", "cross"]
MARK_INK = (255, 255, 255, 255)
MARK_EDGE = (30, 24, 40, 255)


def shape_points(shape, cx, cy, r):
    if shape == "triangle":
        return [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
                for a in (90, 210, 330)]
    if shape == "square":
        k = r * 0.82
        return [(cx - k, cy - k), (cx + k, cy - k), (cx + k, cy + k), (cx - k, cy + k)]
    if shape == "diamond":
        return [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]
    if shape == "cross":
        a, b = r, r * 0.38
        return [(cx - b, cy - a), (cx + b, cy - a), (cx + b, cy - b), (cx + a, cy - b),
                (cx + a, cy + b), (cx + b, cy + b), (cx + b, cy + a), (cx - b, cy + a),
                (cx - b, cy + b), (cx - a, cy + b), (cx - a, cy - b), (cx - b, cy - b)]
    return None


def colour_mark(img, colour, cx, cy, r):
    """Colour `colour`'s shape, white on a dark edge so it reads on any face."""
    shape = SHAPES[colour]

    def paint(d, s):
        edge = max(1.5, r / 5) * s
        if shape == "circle":
            d.ellipse([(cx - r) * s - edge, (cy - r) * s - edge, (cx + r) * s + edge,
                       (cy + r) * s + edge], fill=MARK_EDGE)
            d.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=MARK_INK)
            return
        rim = [(x * s, y * s) for x, y in shape_points(shape, cx, cy, r + edge / s * 1.6)]
        d.polygon(rim, fill=MARK_EDGE)
        d.polygon([(x * s, y * s) for x, y in shape_points(shape, cx, cy, r)], fill=MARK_INK)
    smooth(img, paint)


def tile_face_cb(img, frame):
    tile_face(img, frame, CB_STRONG, CB_LIGHT)
    if frame < 5:
        colour_mark(img, frame, *TILE_MARK)


def junior_face_cb(img, frame):
    junior_face(img, frame, CB_STRONG, CB_LIGHT)
    colour_mark(img, frame, *JUNIOR_MARK)


def colour_swatch_cb(img, frame):
    glossy_face(img, (6, 6, 114, 114), 54, CB_STRONG[frame], CB_LIGHT[frame], border_width=6)
    picture(img, lambda pen: pen.ring(50, 50, 46, 3, (255, 255, 255, 230)), shadow=False)
    colour_mark(img, frame, 60, 60, 14)


def button_face_cb(img, frame):
    # The round theme button in this palette; it carries icons, not a
    # tile's colour, so it takes no mark.
    button_face(img, frame, CB_STRONG, CB_LIGHT)


def power_face_cb(img, frame):
    glossy_face(img, (4, 4, 116, 116), 24, CB_STRONG[frame], CB_LIGHT[frame], border_width=5)
    colour_mark(img, frame, *TILE_MARK)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=80)


def check_clear_of_glyphs(size, draw_glyph, cx, cy, r):
    """No pixel of any colour's mark is a pixel of any glyph."""
    glyph_ink = Image.new("L", (size, size), 0)
    for frame in range(len(GLYPHS)):
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        draw_glyph(img, frame)
        glyph_ink.paste(255, (0, 0), img.getchannel("A").point(lambda a: 255 if a > 0 else 0))
    for colour in range(len(SHAPES)):
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        colour_mark(img, colour, cx, cy, r)
        mark = img.getchannel("A").point(lambda a: 255 if a > 0 else 0)
        both = Image.new("L", (size, size), 0)
        both.paste(glyph_ink, (0, 0), mark)
        assert both.getbbox() is None, f"the {SHAPES[colour]} mark touches a glyph at {size} px"


TILE_MARK = (105, 23, 7)
JUNIOR_MARK = (146, 33, 9)
check_clear_of_glyphs(120, glyph, *TILE_MARK)
check_clear_of_glyphs(168, junior_glyph, *JUNIOR_MARK)

SPRITES = [
    Sprite("spr_letter_cb", 6, 120, 120, 60, 60, tile_face_cb),
    Sprite("spr_letter_cb_168x168", 5, 168, 168, 84, 84, junior_face_cb),
    Sprite("spr_power_color_cb_120x120", 5, 120, 120, 60, 60, colour_swatch_cb),
    Sprite("spr_power_cb_120x120", 5, 120, 120, 60, 60, power_face_cb),
    Sprite("spr_button_cb_120x120", 5, 120, 120, 60, 60, button_face_cb),
]
