"""The dialog box: its rounded panel, the two answer-button styles and the
small icons it shows (high score, earned cash, the no-power badge), and the
tall panel of the tutorials and the inventory."""
from PIL import Image

from sprites import pictograms
from sprites.common import Sprite, rounded_mask, shade, soft_shadow, vertical_gradient
from sprites.shapes import glossy_face, pictogram, picture, shine

PANEL_TOP = (58, 62, 112)
PANEL_BOTTOM = (32, 34, 66)
PANEL_RIM = (168, 178, 240)
PLAIN = (104, 114, 150)
HIGHLIGHT = (40, 178, 84)
GOLD = (255, 200, 40)


def textbox_panel(img, frame):
    # Drawn at 80 % over a darkened scene: a deep blue body under white text,
    # with a light rim so the panel's edge shows on the dark backdrop.
    w, h = img.size
    rim = vertical_gradient((w, h), PANEL_RIM, shade(PANEL_RIM, 0.7))
    img.paste(rim, (0, 0), rounded_mask((w, h), 44, 2))
    body = vertical_gradient((w, h), PANEL_TOP, PANEL_BOTTOM)
    img.paste(body, (0, 0), rounded_mask((w, h), 38, 8))
    glow = Image.new("RGBA", (w - 40, 70), (255, 255, 255, 22))
    img.alpha_composite(Image.composite(glow, Image.new("RGBA", glow.size, (0, 0, 0, 0)),
                                        rounded_mask(glow.size, 30)), (20, 16))


def textbox_button(img, frame):
    base = HIGHLIGHT if frame == 1 else PLAIN
    glossy_face(img, (4, 4, img.width - 4, img.height - 6), 46, base, border_width=5)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=90)


def _crown(pen):
    dark = shade(GOLD, 0.55) + (255,)
    body = [(14, 74), (10, 28), (32, 50), (50, 18), (68, 50), (90, 28), (86, 74)]
    pen.polygon([(x, y + 2) for x, y in body], dark)
    pen.polygon(body, GOLD + (255,))
    pen.rrect(14, 70, 86, 86, 4, fill=dark)
    pen.rrect(16, 72, 84, 84, 3, fill=shade(GOLD, 0.85) + (255,))
    for x, y in ((10, 28), (50, 18), (90, 28)):
        pen.circle(x, y, 6, (255, 248, 220, 255))
    pen.circle(50, 56, 7, (230, 50, 60, 255))
    pen.polygon([(24, 44), (30, 64), (20, 64)], (255, 255, 255, 90))


def high_score_icon(img, frame):
    picture(img, _crown, rim=2)


def _coins(colour, edge):
    def paint(pen):
        for i in range(3):
            y = 76 - i * 17
            pen.ellipse(18, y - 12, 82, y + 14, edge)
            pen.rect(18, y - 6, 82, y + 1, edge)
            pen.ellipse(18, y - 19, 82, y + 5, colour)
        pen.ellipse(30, 30, 70, 48, edge)
        pen.ellipse(32, 30, 68, 46, colour)
    return paint


def earned_icon(img, frame):
    if frame == 0:
        picture(img, _coins(GOLD + (255,), shade(GOLD, 0.6) + (255,)), rim=2)
    else:
        picture(img, _coins((70, 70, 70, 255), (40, 40, 40, 255)), rim=0)


def _no_power_mark(pen, ink, cut):
    pictograms.bolt(pen.sub(12, 12, 76), ink, cut)
    pen.line([(14, 14), (86, 86)], 20, cut)
    pen.line([(18, 18), (82, 82)], 9, ink)


def no_power_icon(img, frame):
    if frame == 0:
        pictogram(img, _no_power_mark, colour=(64, 64, 64, 255), rim=0, shadow=False)
    elif frame == 1:
        pictogram(img, _no_power_mark, rim=2)
    else:
        def badge(pen):
            pen.circle(50, 50, 47, (20, 100, 50, 255))
            pen.circle(50, 50, 42, (48, 186, 92, 255))
        picture(img, badge, rim=0)
        shine(img, (24, 10, 76, 40), 50)
        pictogram(img, _no_power_mark, rim=0, shadow=False, box=(11, 11, 49, 49))


SPRITES = [
    Sprite("spr_textbox_rounded", 1, 980, 380, 490, 190, textbox_panel),
    # The tall panel of the tutorials and the inventory, the same look.
    Sprite("spr_inventory_splash", 1, 1000, 1560, 500, 780, textbox_panel),
    Sprite("spr_textbox_button", 2, 340, 110, 170, 55, textbox_button),
    Sprite("spr_high_score_60x60", 1, 60, 60, 30, 30, high_score_icon),
    Sprite("spr_earned_60x60", 2, 60, 60, 30, 30, earned_icon),
    Sprite("spr_no_power_60x60", 3, 60, 60, 30, 30, no_power_icon),
]
