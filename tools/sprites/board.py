"""Play-scene art around the board: the confirm and clear buttons, the frame
behind the 7 x 7 board, the panel behind the word in progress and the badges
of the score popup's time and moves bonus."""
from PIL import Image

from sprites import pictograms
from sprites.common import Sprite, rounded_mask, shade, soft_shadow, vertical_gradient
from sprites.shapes import MENU_BLUE, glossy_face, pictogram, picture, shine

CONFIRM = (40, 178, 84)
CLEAR = (222, 66, 78)
TIME_BADGE = (255, 124, 36)
MOVES_BADGE = (30, 140, 235)


def _pill_button(img, base):
    glossy_face(img, (4, 4, img.width - 4, img.height - 6), 50, base, border_width=5)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=90)


def confirm_button(img, frame):
    _pill_button(img, CONFIRM)
    pictogram(img, lambda pen, ink, cut: pictograms.check(pen, ink, cut, 15), rim=2,
              box=(70, 6, 170, 106))


def _backspace(pen, ink, cut):
    # A key cap pointing left with a cross in it: take back the last letter.
    pen.polygon([(6, 50), (32, 20), (94, 20), (94, 80), (32, 80)], ink)
    pen.line([(48, 36), (76, 64)], 9, cut)
    pen.line([(48, 64), (76, 36)], 9, cut)


def clear_button(img, frame):
    _pill_button(img, CLEAR)
    pictogram(img, _backspace, rim=2, box=(72, 10, 168, 106))


def board_frame(img, frame):
    # A deep translucent slate under the tiles makes the five colours stand
    # out from any theme background; the wells show empty cells while refilling.
    w, h = img.size
    rim = vertical_gradient((w, h), (255, 255, 255), (226, 230, 244))
    rim.putalpha(rounded_mask((w, h), 36).point(lambda a: a * 235 // 255))
    img.alpha_composite(rim)
    body = vertical_gradient((w - 16, h - 16), (52, 56, 92), (34, 36, 64))
    body.putalpha(rounded_mask((w - 16, h - 16), 30).point(lambda a: a * 220 // 255))
    img.alpha_composite(body, (8, 8))
    well = Image.new("RGBA", (112, 112), (20, 22, 44, 255))
    well.putalpha(rounded_mask((112, 112), 20).point(lambda a: a * 150 // 255))
    for r in range(7):
        for c in range(7):
            img.alpha_composite(well, (20 + 4 + 120 * c, 20 + 4 + 120 * r))
    soft_shadow(img, radius=6, offset=(0, 6), opacity=70)


def word_panel(img, frame):
    # The word is printed on it in black, so the panel stays near white.
    w, h = img.size
    rim = vertical_gradient((w, h), shade(MENU_BLUE, 0.75), shade(MENU_BLUE, 0.55))
    img.paste(rim, (0, 0), rounded_mask((w, h), h // 2 - 4, 3))
    inner = vertical_gradient((w, h), (255, 255, 255), (232, 234, 246))
    img.paste(inner, (0, 0), rounded_mask((w, h), h // 2 - 9, 8))
    soft_shadow(img, radius=3, offset=(0, 3), opacity=80)


def _badge(img, base, paint):
    def disc(pen):
        pen.circle(50, 50, 46, shade(base, 0.55) + (255,))
        pen.circle(50, 50, 41, base + (255,))
    picture(img, disc, shadow=True)
    shine(img, (24, 10, 76, 36), 45)
    pictogram(img, paint, rim=0, shadow=False, box=(11, 11, 49, 49))


def bonus_badge(img, frame):
    if frame == 0:
        _badge(img, TIME_BADGE, pictograms.clock)
    else:
        _badge(img, MOVES_BADGE, pictograms.footprints)


SPRITES = [
    Sprite("spr_button_confirm", 1, 240, 120, 120, 60, confirm_button),
    Sprite("spr_button_clear", 1, 240, 120, 120, 60, clear_button),
    Sprite("spr_board_frame", 1, 880, 880, 440, 440, board_frame),
    Sprite("spr_word_panel_840x120", 1, 840, 120, 420, 60, word_panel),
    Sprite("spr_bonus_badge", 2, 60, 60, 30, 30, bonus_badge),
]
