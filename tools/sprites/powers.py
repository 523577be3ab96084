"""Power art: the ten power icons and the general powers icon (white
pictograms like the boosters'), the power menu's faces and colour swatches,
the three colour splashes and the bomb's explosion."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from sprites import pictograms
from sprites.common import LIGHT, STRONG, Sprite, shade, soft_shadow
from sprites.shapes import glossy_face, picture, pictogram, star_points


def bomb(pen, ink, cut):
    pen.circle(44, 60, 32, ink)
    pen.circle(34, 50, 8, cut)
    pen.rrect(52, 22, 70, 36, 3, fill=ink)
    pen.line([(62, 24), (70, 14), (80, 12)], 5, ink)
    pen.polygon(star_points(86, 10, 10, 4, points=6), ink)


def flash(pen, ink, cut):
    pen.polygon([(58, 4), (20, 56), (46, 56), (36, 96), (80, 38), (54, 38), (66, 4)], ink)


def brush(pen, ink, cut):
    pen.line([(84, 10), (46, 54)], 10, ink)
    pen.rrect(36, 50, 54, 62, 3, fill=ink)
    pen.polygon([(36, 58), (52, 64), (40, 84), (18, 94), (26, 72)], ink)


def spray(pen, ink, cut):
    pen.rrect(22, 36, 58, 94, 8, fill=ink)
    pen.rect(30, 22, 50, 36, ink)
    pen.rect(34, 12, 46, 22, ink)
    pen.rect(28, 52, 52, 72, cut)
    for x, y in ((66, 14), (78, 8), (76, 24), (90, 16), (88, 32), (66, 30)):
        pen.circle(x, y, 4, ink)


def raincloud(pen, ink, cut):
    pen.circle(34, 42, 18, ink)
    pen.circle(56, 34, 24, ink)
    pen.circle(76, 46, 16, ink)
    pen.rrect(18, 40, 90, 62, 10, fill=ink)
    for x in (30, 50, 70):
        pen.line([(x + 4, 72), (x - 4, 90)], 6, ink)


def nuke(pen, ink, cut):
    pen.circle(50, 50, 44, ink)
    pen.circle(50, 50, 38, cut)
    pen.circle(50, 50, 9, ink)
    for a in (-90, 30, 150):
        pen.pieslice(14, 14, 86, 86, a - 30, a + 30, ink)
    pen.circle(50, 50, 14, cut)
    pen.circle(50, 50, 9, ink)


def timestop(pen, ink, cut):
    pictograms.clock(pen, ink, cut)
    pen.rect(56, 58, 92, 94, ink)
    pen.rect(62, 64, 72, 88, cut)
    pen.rect(76, 64, 86, 88, cut)


def restore(pen, ink, cut):
    pen.arc(50, 54, 34, 200, 520, 12, ink)
    pen.polygon([(6, 34), (34, 30), (18, 56)], ink)
    pen.line([(50, 54), (50, 34)], 7, ink)
    pen.line([(50, 54), (64, 62)], 7, ink)


def radar(pen, ink, cut):
    pen.ring(50, 50, 42, 6, ink)
    pen.ring(50, 50, 26, 6, ink)
    pen.pieslice(8, 8, 92, 92, -90, -30, ink)
    pen.circle(50, 50, 7, ink)
    pen.circle(70, 34, 6, ink)


def apple(pen, ink, cut):
    pen.circle(36, 58, 28, ink)
    pen.circle(64, 58, 28, ink)
    pen.circle(50, 80, 16, ink)
    pen.circle(50, 34, 8, cut)
    pen.line([(50, 34), (54, 12)], 6, ink)
    pen.oval(68, 18, 14, 7, -30, ink)


def powers(pen, ink, cut):
    pen.polygon(star_points(50, 52, 46, 20), ink)
    pen.circle(50, 54, 10, cut)


def icon(paint):
    return lambda img, frame: pictogram(img, paint, rim=3)


def power_face(img, frame):
    # Squarer than the theme buttons, so the menu reads as a row of items.
    glossy_face(img, (4, 4, 116, 116), 24, STRONG[frame], LIGHT[frame], border_width=5)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=80)


def colour_swatch(img, frame):
    glossy_face(img, (6, 6, 114, 114), 54, STRONG[frame], LIGHT[frame], border_width=6)
    picture(img, lambda pen: pen.ring(50, 50, 46, 3, (255, 255, 255, 230)), shadow=False)
    soft_shadow(img, radius=3, offset=(0, 3), opacity=90)


SPLASH_SIZE = 360


def splash(seed):
    def draw(img, frame):
        rng = random.Random(seed)
        colour = STRONG[frame]
        light = shade(LIGHT[frame], 1.15)

        def paint(pen):
            pen.circle(50, 50, 24, colour + (255,))
            for _ in range(9):
                a = rng.uniform(0, 2 * math.pi)
                r = rng.uniform(18, 34)
                pen.circle(50 + r * math.cos(a), 50 + r * math.sin(a), rng.uniform(7, 12),
                           colour + (255,))
            for _ in range(14):
                a = rng.uniform(0, 2 * math.pi)
                r = rng.uniform(36, 47)
                pen.circle(50 + r * math.cos(a), 50 + r * math.sin(a), rng.uniform(1.5, 3.5),
                           colour + (255,))
            pen.circle(43, 43, 9, light + (255,))
        picture(img, paint, shadow=False)
    return draw


EXPLOSION_FRAMES = 15


def explosion(img, frame):
    t = frame / (EXPLOSION_FRAMES - 1)
    fade = int(255 * (1 - t) ** 0.7)
    rng = random.Random(7)

    def paint(pen):
        r = 20 + 28 * t
        pen.circle(50, 50, r, (255, 120, 20, fade))
        pen.circle(50, 50, r * 0.72, (255, 200, 40, fade))
        pen.circle(50, 50, r * 0.4 * (1 - t), (255, 255, 220, fade))
        for i in range(12):
            a = i * math.pi / 6 + rng.uniform(-0.2, 0.2)
            d = r + 4 + 10 * t
            pen.circle(50 + d * math.cos(a), 50 + d * math.sin(a), 4 * (1 - t) + 1,
                       (90, 80, 80, fade // 2))
    picture(img, paint, shadow=False)
    if frame > 0:
        img.paste(img.filter(ImageFilter.GaussianBlur(frame * 0.3)))


SPRITES = [
    Sprite("spr_power_bomb_90x90", 1, 90, 90, 45, 45, icon(bomb)),
    Sprite("spr_power_flash_90x90", 1, 90, 90, 45, 45, icon(flash)),
    Sprite("spr_power_brush_90x90", 1, 90, 90, 45, 45, icon(brush)),
    Sprite("spr_power_spray_90x90", 1, 90, 90, 45, 45, icon(spray)),
    Sprite("spr_power_raincloud_90x90", 1, 90, 90, 45, 45, icon(raincloud)),
    Sprite("spr_power_nuke_90x90", 1, 90, 90, 45, 45, icon(nuke)),
    Sprite("spr_power_timestop_90x90", 1, 90, 90, 45, 45, icon(timestop)),
    Sprite("spr_power_restore_90x90", 1, 90, 90, 45, 45, icon(restore)),
    Sprite("spr_power_radar_90x90", 1, 90, 90, 45, 45, icon(radar)),
    Sprite("spr_power_apple_90x90", 1, 90, 90, 45, 45, icon(apple)),
    Sprite("spr_powers_90x90", 1, 90, 90, 45, 45, icon(powers)),
    Sprite("spr_power_120x120", 5, 120, 120, 60, 60, power_face),
    Sprite("spr_power_color_120x120", 5, 120, 120, 60, 60, colour_swatch),
    Sprite("spr_splatter_0", 5, SPLASH_SIZE, SPLASH_SIZE, SPLASH_SIZE // 2, SPLASH_SIZE // 2,
           splash(11)),
    Sprite("spr_splatter_1", 5, SPLASH_SIZE, SPLASH_SIZE, SPLASH_SIZE // 2, SPLASH_SIZE // 2,
           splash(23)),
    Sprite("spr_splatter_2", 5, SPLASH_SIZE, SPLASH_SIZE, SPLASH_SIZE // 2, SPLASH_SIZE // 2,
           splash(37)),
    Sprite("spr_explosion", EXPLOSION_FRAMES, 360, 360, 180, 180, explosion),
]
