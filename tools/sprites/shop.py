"""The shop's art: the bingo box icon, the purchase dialog's plus and minus
buttons and the backdrop of a shop row."""
from sprites.common import Sprite, rounded_panel
from sprites.shapes import MENU_BLUE, glossy_face, pictogram


def bingo_box(pen, ink, cut):
    # A gift box whose front holds a three by three bingo card.
    pen.rrect(12, 38, 88, 92, 6, fill=ink)
    pen.rrect(6, 26, 94, 42, 4, fill=ink)
    pen.rect(46, 26, 54, 42, cut)
    for row in range(3):
        for col in range(3):
            x, y = 24 + col * 19, 47 + row * 15
            pen.rect(x, y, x + 13, y + 10, cut)
    pen.circle(43, 61, 5, ink)


def minus(pen, ink, cut):
    pen.rrect(18, 42, 82, 58, 6, fill=ink)


def plus(pen, ink, cut):
    pen.rrect(18, 42, 82, 58, 6, fill=ink)
    pen.rrect(42, 18, 58, 82, 6, fill=ink)


def round_button(paint):
    def draw(img, frame):
        glossy_face(img, (0, 0, img.width, img.height), img.width // 2, MENU_BLUE)
        pictogram(img, paint, rim=2, box=(15, 15, img.width - 15, img.height - 15))
    return draw


def shop_row(img, frame):
    rounded_panel(img, (0, 0, img.width, img.height), 24, (250, 248, 242), (226, 222, 212),
                  border=(120, 116, 140), border_width=3)


SPRITES = [
    Sprite("spr_bingo_box_90x90", 1, 90, 90, 45, 45,
           lambda img, frame: pictogram(img, bingo_box, rim=3)),
    Sprite("spr_shop_minus_90x90", 1, 90, 90, 45, 45, round_button(minus)),
    Sprite("spr_shop_plus_90x90", 1, 90, 90, 45, 45, round_button(plus)),
    Sprite("spr_shop_row", 1, 720, 180, 360, 90, shop_row),
]
