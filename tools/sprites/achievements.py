"""Achievement art: the sixteen round badges of the grid and the toasts, the
locked badge, the star (empty and filled) and the toast panel. Badges of a
series of three (words made, one-colour words) share a picture and wear a
bronze, silver or gold rim."""
from PIL import Image

from sprites import pictograms
from sprites.boosters import key
from sprites.common import STRONG, Sprite, rounded_mask, shade, vertical_gradient
from sprites.shapes import METALS, mix, pictogram, picture, shine, star_points

WHITE = (255, 255, 255, 255)
STAR_GOLD = (255, 204, 40)
PANEL_TOP = (66, 60, 128)
PANEL_BOTTOM = (34, 30, 74)
PANEL_RIM = (250, 214, 90)
LOCKED = (120, 122, 136)


def badge(base, paint, rim=None):
    """A round badge in base colour, its rim in a medal metal when given, with
    a white pictogram in the middle."""
    def draw(img, frame):
        edge = rim if rim else shade(base, 0.55)

        def disc(pen):
            pen.circle(50, 50, 47, shade(edge, 0.7) + (255,))
            pen.circle(50, 50, 44, edge + (255,))
            pen.circle(50, 50, 37, shade(base, 0.8) + (255,))
            pen.circle(50, 50, 35, base + (255,))
        picture(img, disc)
        shine(img, (28, 14, 92, 44), 50)
        pictogram(img, paint, rim=2, shadow=False, box=(28, 28, 92, 92))
    return draw


def letter_tile(pen, ink, cut):
    pen.rrect(12, 12, 88, 88, 16, fill=ink)
    pen.text(50, 54, "A", 64, cut)


def ten(pen, ink, cut):
    pen.rrect(4, 20, 96, 80, 14, fill=ink)
    pen.text(50, 52, "10", 52, cut)


def colour_tiles(pen, ink, cut):
    for x, y in ((8, 8), (54, 8), (8, 54), (54, 54)):
        pen.rrect(x, y, x + 38, y + 38, 8, fill=ink)
    pen.circle(50, 50, 12, cut)
    pen.circle(50, 50, 7, ink)


def hybrid(pen, ink, cut):
    pictograms.target(pen.sub(0, 0, 66), ink, cut)
    pen.circle(70, 70, 30, cut)
    pictograms.clock(pen.sub(44, 44, 54), ink, cut)


def sweep(pen, ink, cut):
    # An empty board: a frame with a sparkle in the middle.
    pen.rrect(8, 8, 92, 92, 12, fill=ink)
    pen.rrect(18, 18, 82, 82, 6, fill=cut)
    pen.polygon(star_points(50, 50, 26, 8, points=4, turn=-90), ink)


def bingo(pen, ink, cut):
    pen.rrect(6, 6, 94, 94, 12, fill=ink)
    for i in range(3):
        for j in range(3):
            x, y = 16 + 25 * i, 16 + 25 * j
            pen.rrect(x, y, x + 18, y + 18, 4, fill=cut)
    pen.line([(20, 80), (80, 20)], 9, ink)


def no_power(pen, ink, cut):
    pictograms.bolt(pen.sub(12, 12, 76), ink, cut)
    pen.line([(14, 14), (86, 86)], 20, cut)
    pen.line([(18, 18), (82, 82)], 9, ink)


def locked(img, frame):
    def disc(pen):
        pen.circle(50, 50, 47, shade(LOCKED, 0.6) + (255,))
        pen.circle(50, 50, 42, LOCKED + (255,))
    picture(img, disc)

    def padlock(pen, ink, cut):
        pen.arc(50, 38, 18, 180, 360, 10, ink)
        pen.rect(32 - 5, 38, 32 + 5, 50, ink)
        pen.rect(68 - 5, 38, 68 + 5, 50, ink)
        pen.rrect(20, 46, 80, 90, 8, fill=ink)
        pen.circle(50, 62, 7, cut)
        pen.rect(47, 62, 53, 78, cut)
    pictogram(img, padlock, colour=(220, 222, 232, 255), rim=0, shadow=False,
              box=(28, 24, 92, 88))


def star(img, frame):
    filled = frame == 1

    def paint(pen):
        pts = star_points(50, 53, 46, 20)
        if filled:
            pen.polygon(pts, shade(STAR_GOLD, 0.6) + (255,))
            pen.polygon(star_points(50, 53, 38, 16.5), STAR_GOLD + (255,))
            pen.polygon(star_points(46, 46, 14, 6), mix(STAR_GOLD, (255, 255, 255), 0.6) + (255,))
        else:
            pen.polygon(pts, (60, 58, 80, 255))
            pen.polygon(star_points(50, 53, 36, 15.5), (150, 150, 168, 255))
    picture(img, paint)


def toast_panel(img, frame):
    w, h = img.size
    rim = vertical_gradient((w, h), PANEL_RIM, shade(PANEL_RIM, 0.6))
    img.paste(rim, (0, 0), rounded_mask((w, h), 46, 2))
    body = vertical_gradient((w, h), PANEL_TOP, PANEL_BOTTOM)
    img.paste(body, (0, 0), rounded_mask((w, h), 40, 8))
    glow = Image.new("RGBA", (w - 40, 60), (255, 255, 255, 24))
    img.alpha_composite(Image.composite(glow, Image.new("RGBA", glow.size, (0, 0, 0, 0)),
                                        rounded_mask(glow.size, 26)), (20, 14))


PURPLE, YELLOW, BLUE, ORANGE, GREEN = STRONG
GOLD_BASE = (222, 168, 0)
TEAL = (20, 150, 150)
RED = (200, 60, 70)
STEEL = (110, 120, 150)


def series(name, base, paint):
    return [Sprite(f"{name}_{n + 1}", 1, 120, 120, 60, 60, badge(base, paint, METALS[n]))
            for n in range(3)]


SPRITES = (
    series("spr_ach_total_words", BLUE, letter_tile)
    + [
        Sprite("spr_ach_level_mission", 1, 120, 120, 60, 60, badge(RED, pictograms.target)),
        Sprite("spr_ach_level_time", 1, 120, 120, 60, 60, badge(ORANGE, pictograms.clock)),
        Sprite("spr_ach_level_snake", 1, 120, 120, 60, 60, badge(GREEN, pictograms.snake)),
        Sprite("spr_ach_level_glass", 1, 120, 120, 60, 60, badge(TEAL, pictograms.glass)),
        Sprite("spr_ach_level_hybrid", 1, 120, 120, 60, 60, badge(PURPLE, hybrid)),
        Sprite("spr_ach_wordlength_10", 1, 120, 120, 60, 60, badge(STEEL, ten)),
    ]
    + series("spr_ach_color_bonus", (220, 90, 170), colour_tiles)
    + [
        Sprite("spr_ach_no_power", 1, 120, 120, 60, 60, badge((70, 70, 90), no_power)),
        Sprite("spr_ach_all_or_nothing", 1, 120, 120, 60, 60, badge(GOLD_BASE, sweep)),
        Sprite("spr_ach_locksmith", 1, 120, 120, 60, 60, badge((150, 100, 40), key)),
        Sprite("spr_ach_bingo_120x120", 1, 120, 120, 60, 60, badge((40, 110, 210), bingo)),
        Sprite("spr_ach_locked", 1, 120, 120, 60, 60, locked),
        Sprite("spr_ach_star", 2, 40, 40, 20, 20, star),
        Sprite("spr_textbox_achievement", 1, 1000, 240, 500, 120, toast_panel),
    ]
)
