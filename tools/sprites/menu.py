"""Main-menu art: the 720 x 120 menu button and its icons, one frame each
(only the sound switch in settings shows whether sound is off)."""
import math

from PIL import ImageDraw

from sprites.common import Sprite, rounded_panel, shade, smooth

BUTTON = (88, 96, 214)


def menu_button(img, frame):
    rounded_panel(img, (2, 2, 718, 118), 56, shade(BUTTON, 1.35), shade(BUTTON, 0.85),
                  border=shade(BUTTON, 0.55), border_width=5)

    def shine(d, s):
        d.rounded_rectangle([40 * s, 12 * s, 680 * s, 50 * s], radius=19 * s,
                            fill=(255, 255, 255, 40))
    smooth(img, shine)


def _play(d, s):
    d.polygon([(34 * s, 24 * s), (34 * s, 76 * s), (78 * s, 50 * s)], fill=(255, 255, 255, 255))


def _shop(d, s):
    w = (255, 255, 255, 255)
    d.polygon([(18 * s, 30 * s), (82 * s, 30 * s), (74 * s, 64 * s), (28 * s, 64 * s)], fill=w)
    d.line([(10 * s, 20 * s), (18 * s, 20 * s), (28 * s, 64 * s)], fill=w, width=5 * s)
    d.ellipse([30 * s, 70 * s, 42 * s, 82 * s], fill=w)
    d.ellipse([62 * s, 70 * s, 74 * s, 82 * s], fill=w)


def _rewards(d, s):
    w = (255, 255, 255, 255)
    d.rectangle([20 * s, 44 * s, 80 * s, 82 * s], fill=w)
    d.rectangle([14 * s, 32 * s, 86 * s, 46 * s], fill=w)
    d.rectangle([46 * s, 32 * s, 54 * s, 82 * s], fill=(88, 96, 214, 255))
    d.ellipse([30 * s, 16 * s, 50 * s, 34 * s], outline=w, width=5 * s)
    d.ellipse([50 * s, 16 * s, 70 * s, 34 * s], outline=w, width=5 * s)


def _collection(d, s):
    w = (255, 255, 255, 255)
    for i, (x, y) in enumerate([(14, 18), (52, 18), (14, 56), (52, 56)]):
        d.rounded_rectangle([x * s, y * s, (x + 32) * s, (y + 28) * s], radius=6 * s, fill=w)


def _achievements(d, s):
    w = (255, 255, 255, 255)
    pts = []
    for i in range(10):
        r = 38 if i % 2 == 0 else 16
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(((50 + r * math.cos(a)) * s, (52 + r * math.sin(a)) * s))
    d.polygon(pts, fill=w)


def _statistics(d, s):
    w = (255, 255, 255, 255)
    for i, h in enumerate([26, 46, 62]):
        x = 18 + i * 24
        d.rectangle([x * s, (82 - h) * s, (x + 16) * s, 82 * s], fill=w)


def _settings(d, s):
    w = (255, 255, 255, 255)
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = 50 + 30 * math.cos(a), 50 + 30 * math.sin(a)
        d.ellipse([(cx - 9) * s, (cy - 9) * s, (cx + 9) * s, (cy + 9) * s], fill=w)
    d.ellipse([22 * s, 22 * s, 78 * s, 78 * s], fill=w)
    d.ellipse([38 * s, 38 * s, 62 * s, 62 * s], fill=(88, 96, 214, 255))


ICONS = [_play, _shop, _rewards, _collection, _achievements, _statistics, _settings]


def menu_icon(img, frame):
    smooth(img, ICONS[frame])


SPRITES = [
    Sprite("spr_button_720x120", 1, 720, 120, 360, 60, menu_button),
    Sprite("spr_menu_icons", len(ICONS), 100, 100, 50, 50, menu_icon),
]
