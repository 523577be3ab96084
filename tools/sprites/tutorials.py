"""The tutorials' art: the panel the picture books are drawn on, and the small
pictures on their pages (a cross over what does not work, the score star, the
shop, a tapping hand, an arrow, a three by three block of tiles before and
after a spray, the letter bag on its grey button)."""
from sprites.common import LIGHT, STRONG, Sprite, rounded_panel
from sprites.modes import score_star
from sprites.shapes import glossy_face, pictogram, picture

RED = (222, 48, 48, 255)
GREY = (128, 128, 136)


def splash_panel(img, frame):
    # Drawn at 80 % over a darkened screen, under white text.
    rounded_panel(img, (4, 4, img.width - 4, img.height - 4), 56, (62, 68, 150), (30, 34, 86),
                  border=(170, 176, 240), border_width=6)


def cross(pen, ink, cut):
    pen.line([(16, 16), (84, 84)], 18, ink)
    pen.line([(84, 16), (16, 84)], 18, ink)


def shop(pen, ink, cut):
    # A shopping cart.
    pen.line([(6, 18), (20, 18), (32, 68), (80, 68)], 8, ink)
    pen.polygon([(22, 28), (92, 28), (82, 58), (30, 58)], ink)
    for x in (42, 58, 74):
        pen.rect(x - 2, 34, x + 2, 52, cut)
    pen.circle(38, 82, 8, ink)
    pen.circle(74, 82, 8, ink)


def tapping_hand(pen, ink, cut):
    # A hand pointing to the right, with the tap's rays at the fingertip.
    pen.rrect(8, 40, 50, 86, 12, fill=ink)
    pen.rrect(30, 40, 84, 54, 7, fill=ink)
    for y in (56, 68):
        pen.rrect(40, y, 62, y + 12, 6, fill=ink)
    pen.rrect(18, 28, 34, 48, 6, fill=ink)
    for a, b in (((88, 36), (96, 28)), ((90, 47), (99, 47)), ((88, 58), (96, 66))):
        pen.line([a, b], 4, ink)


def arrow_right(pen, ink, cut):
    pen.polygon([(88, 50), (56, 20), (56, 38), (14, 38), (14, 62), (56, 62), (56, 80)], ink)


def bag(pen, ink, cut):
    pen.arc(50, 30, 16, 180, 360, 7, ink)
    pen.rrect(14, 30, 86, 92, 14, fill=ink)
    pen.text(50, 62, "A", 40, cut)


def block(coloured):
    """Nine tiles, three by three; white faces, or after the spray all in one
    colour but for the corner tiles."""
    def draw(img, frame):
        step = img.width // 3
        for row in range(3):
            for col in range(3):
                x, y = col * step, row * step
                if coloured and (row == 1 or col == 1):
                    base = STRONG[2]
                elif coloured:
                    base = LIGHT[2]
                else:
                    base = (236, 236, 240)
                glossy_face(img, (x + 2, y + 2, x + step - 2, y + step - 2), 8, base,
                            border_width=2)
    return draw


def grey_button(img, frame):
    glossy_face(img, (2, 2, img.width - 2, img.height - 2), img.width // 2 - 2, GREY)


SPRITES = [
    Sprite("spr_inventory_splash", 1, 1000, 1400, 500, 700, splash_panel),
    Sprite("spr_mark_x_120x120", 1, 120, 120, 60, 60,
           lambda img, frame: pictogram(img, cross, colour=RED, rim=3)),
    Sprite("spr_score_60x60", 1, 60, 60, 30, 30,
           lambda img, frame: pictogram(img, score_star, colour=(90, 150, 255, 255), rim=2)),
    Sprite("spr_shop_90x90", 1, 90, 90, 45, 45, lambda img, frame: pictogram(img, shop, rim=3)),
    Sprite("spr_gesture_tap_right", 1, 120, 120, 60, 60,
           lambda img, frame: pictogram(img, tapping_hand, rim=3)),
    Sprite("spr_arrow_right_120x120", 1, 120, 120, 60, 60,
           lambda img, frame: pictogram(img, arrow_right, rim=3, box=(15, 15, 105, 105))),
    Sprite("spr_apps_120x120", 1, 120, 120, 60, 60, block(False)),
    Sprite("spr_apps_color_120x120", 1, 120, 120, 60, 60, block(True)),
    Sprite("spr_inventory_bag_60x60", 1, 60, 60, 30, 30,
           lambda img, frame: pictogram(img, bag, rim=2)),
    Sprite("spr_button_grey_90x90", 1, 90, 90, 45, 45, grey_button),
]
