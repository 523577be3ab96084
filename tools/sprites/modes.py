"""Art of the three extra modes: the large junior tiles and their glyphs,
the ticket, the information row's icons (cash, earned cash, score, high
score; image 1 is the dark look drawn on the light play screen) and the
panel the bonus level's reward stands on."""
from sprites.common import LIGHT, STRONG, Sprite, centred_text, rounded_panel, shade, smooth
from sprites.shapes import pictogram, picture, star_points
from sprites.tiles import GLYPHS

DARK = (40, 40, 48, 255)
COIN = (240, 190, 40)


def junior_face(img, frame, strong=STRONG, lights=LIGHT):
    # The same look as the board's tiles, at 168 px.
    base, light = strong[frame], lights[frame]
    rounded_panel(img, (5, 5, 163, 163), 31, shade(light, 1.25), shade(base, 0.9),
                  border=shade(base, 0.6), border_width=6)

    def shine(d, s):
        d.rounded_rectangle([20 * s, 14 * s, 148 * s, 56 * s], radius=20 * s,
                            fill=(255, 255, 255, 46))
    smooth(img, shine)


def junior_glyph(img, frame):
    centred_text(img, GLYPHS[frame], 110, (255, 255, 255, 255), dy=7,
                 outline=(40, 30, 60, 150), outline_width=4)


def ticket(img, frame):
    def paint(pen):
        pen.rrect(6, 22, 94, 78, 10, fill=(250, 206, 60, 255))
        pen.rrect(6, 22, 94, 78, 10, outline=(150, 100, 20, 255), width=3)
        for y in (36, 50, 64):
            pen.circle(70, y, 3, (150, 100, 20, 255))
        pen.text(38, 51, "1", 40, (150, 100, 20, 255))
    picture(img, paint)


def coin(pen, ink, cut):
    pen.circle(50, 50, 40, ink)
    pen.circle(50, 50, 30, cut)
    pen.text(50, 52, "$", 46, ink)


def score_star(pen, ink, cut):
    pen.polygon(star_points(50, 52, 42, 18), ink)


def crown(pen, ink, cut):
    pen.polygon([(10, 78), (14, 30), (34, 52), (50, 20), (66, 52), (86, 30), (90, 78)], ink)
    pen.rect(10, 80, 90, 90, ink)


def two_looks(paint, colour):
    """Image 0 in colour with a rim, image 1 plain dark for light screens."""
    def draw(img, frame):
        if frame == 0:
            pictogram(img, paint, colour=colour + (255,), rim=3)
        else:
            pictogram(img, paint, colour=DARK, rim=0, shadow=False)
    return draw


def power_menu_panel(img, frame):
    rounded_panel(img, (4, 4, 896, 596), 48, (70, 76, 170), (38, 42, 110),
                  border=(170, 176, 240), border_width=6)


SPRITES = [
    Sprite("spr_letter_168x168", 5, 168, 168, 84, 84, junior_face),
    Sprite("spr_letters_168x168", len(GLYPHS), 168, 168, 84, 84, junior_glyph),
    Sprite("spr_ticket", 1, 90, 90, 45, 45, ticket),
    Sprite("spr_coin_60x60", 2, 60, 60, 30, 30, two_looks(coin, COIN)),
    Sprite("spr_score_black_60x60", 2, 60, 60, 30, 30, two_looks(score_star, (90, 150, 255))),
    Sprite("spr_high_score_black_60x60", 2, 60, 60, 30, 30, two_looks(crown, COIN)),
    Sprite("spr_power_menu", 1, 900, 600, 450, 300, power_menu_panel),
]
