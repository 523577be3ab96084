"""Menu and settings art beside the main-menu button: the 360-px button with
the back and exit icons, the settings icons (two frames each: normal, and
the muted look shown while sound is off), the theme backgrounds, the small
180-px backdrop, the Glyphfall logo and its backdrop."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from sprites import pictograms
from sprites.common import LIGHT, STRONG, Sprite, font, rounded_mask, shade, smooth
from sprites.shapes import MENU_BLUE, glossy_face, mix, pictogram, solid

MUTE_RED = (230, 60, 60, 255)


def small_button(img, frame):
    # The same face as the 720-px menu button, for the back and exit buttons.
    glossy_face(img, (2, 2, 358, 118), 56, MENU_BLUE, shade(MENU_BLUE, 1.12), border_width=5,
                shine_alpha=40)


def _plain(paint):
    """A plain white icon, as on the main-menu buttons."""
    return lambda img, frame: pictogram(img, paint, rim=0, shadow=False)


def _sound_on(pen, ink, cut):
    pictograms.speaker(pen, ink, cut)
    pictograms.sound_waves(pen, ink, cut)


SETTINGS_ICONS = [_sound_on, pictograms.globe, pictograms.bin_can, pictograms.eye]


def settings_icon(img, frame):
    paint = SETTINGS_ICONS[frame // 2]
    pictogram(img, paint, rim=0, shadow=False, box=(8, 8, 92, 92))
    if frame % 2 == 1:
        def strike(d, s):
            d.line([(12 * s, 88 * s), (88 * s, 12 * s)], fill=MUTE_RED, width=8 * s)
        smooth(img, strike)


def _theme_colours(theme):
    top = mix((255, 255, 255), LIGHT[theme], 0.28)
    bottom = mix((255, 255, 255), STRONG[theme], 0.52)
    return top, bottom


def background(img, frame):
    # A light gradient in the theme colour, so the dark-grey texts of the play
    # scene read on it, with faint tiles drifting down it; smooth areas only,
    # so the picture compresses well.
    w, h = img.size
    top, bottom = _theme_colours(frame)
    column = Image.new("RGB", (1, h))
    px = column.load()
    for y in range(h):
        t = y / (h - 1)
        px[0, y] = mix(top, bottom, t * t * (3 - 2 * t))
    base = column.resize((w, h)).convert("RGBA")
    rng = random.Random(1000 + frame)
    glow = Image.new("L", (w // 4, h // 4), 0)
    gd = ImageDraw.Draw(glow)
    for cx, cy, r in ((0.15, 0.12, 0.55), (0.9, 0.55, 0.45), (0.25, 0.92, 0.5)):
        x, y, rr = cx * w / 4, cy * h / 4, r * w / 4
        gd.ellipse([x - rr, y - rr, x + rr, y + rr], fill=46)
    glow = glow.filter(ImageFilter.GaussianBlur(40)).resize((w, h), Image.BILINEAR)
    base.alpha_composite(solid((w, h), (255, 255, 255), glow))
    tiles = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for i in range(16):
        size = rng.randint(90, 210)
        x, y = rng.randint(-60, w - 60), rng.randint(-60, h - 60)
        turn = rng.uniform(-30, 30)
        alpha = rng.randint(34, 60)
        tile = Image.new("RGBA", (size, size), (255, 255, 255, 0))
        mask = rounded_mask((size, size), size // 5)
        tile.putalpha(mask.point(lambda a, al=alpha: a * al // 255))
        tile = tile.rotate(turn, resample=Image.BICUBIC, expand=True)
        tiles.alpha_composite(tile, (x, y))
    base.alpha_composite(tiles.filter(ImageFilter.GaussianBlur(5)))
    img.paste(base)


def small_backdrop(img, frame):
    w, h = img.size
    top, bottom = _theme_colours(frame)
    rim = Image.new("RGBA", (w, h), shade(STRONG[frame], 0.75) + (255,))
    img.paste(rim, (0, 0), rounded_mask((w, h), 34, 2).point(lambda a: a * 200 // 255))
    body = Image.new("RGBA", (w, h), mix(top, (255, 255, 255), 0.4) + (255,))
    img.paste(body, (0, 0), rounded_mask((w, h), 30, 6).point(lambda a: a * 235 // 255))


LOGO = "GLYPHFALL"


def logo(img, frame):
    # The name spelled in letter tiles in the five colours; the last four
    # tumble a little, as tiles do when they fall into place.
    w, h = img.size
    size = 104
    step = 110
    left = (w - step * (len(LOGO) - 1)) // 2
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for i, ch in enumerate(LOGO):
        colour = i % 5
        tile = Image.new("RGBA", (size + 40, size + 40), (0, 0, 0, 0))
        base, light = STRONG[colour], LIGHT[colour]
        glossy_face(tile, (20, 20, 20 + size, 20 + size), 20, base, light, border_width=4)
        d = ImageDraw.Draw(tile)
        d.text((20 + size / 2, 20 + size / 2 + 5), ch, font=font(70), fill=(255, 255, 255),
               anchor="mm", stroke_width=3, stroke_fill=(40, 30, 60))
        turn = [0, 3, -2, 2, -3, 6, -9, 12, -16][i]
        dy = [0, -6, 2, -4, 0, 10, 26, 48, 76][i]
        tile = tile.rotate(turn, resample=Image.BICUBIC)
        x = left + i * step - (size + 40) // 2
        y = (h - size - 40) // 2 - 38 + dy
        layer.alpha_composite(tile, (x, y))
    shadow = solid((w, h), (20, 16, 40), layer.getchannel("A").point(lambda a: a * 110 // 255))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(6)), (0, 8))
    img.alpha_composite(layer)


def logo_backdrop(img, frame):
    # A soft white glow with slow-turning rays; each image turns them a little
    # further, the menu shows the third.
    w, h = img.size
    glow = Image.new("L", (w // 4, h // 4), 0)
    px = glow.load()
    for y in range(h // 4):
        for x in range(w // 4):
            r = math.hypot((x - w / 8) / (w / 8), (y - h / 8) / (h / 8))
            px[x, y] = int(max(0.0, 1 - r) ** 1.4 * 225)
    glow = glow.resize((w, h), Image.BILINEAR)
    rays = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(rays)
    cx, cy = w / 2, h / 2
    for i in range(16):
        a = math.radians(i * 22.5 + frame * 5)
        b = a + math.radians(10)
        d.polygon([(cx, cy), (cx + w * math.cos(a), cy + w * math.sin(a)),
                   (cx + w * math.cos(b), cy + w * math.sin(b))], fill=255)
    rays = rays.filter(ImageFilter.GaussianBlur(3))
    rays = Image.composite(rays, Image.new("L", (w, h), 0), glow).point(lambda a: a * 90 // 255)
    img.alpha_composite(solid((w, h), (255, 255, 255), glow))
    img.alpha_composite(solid((w, h), (255, 255, 255), rays))


SPRITES = [
    Sprite("spr_button_360x120", 1, 360, 120, 180, 60, small_button),
    Sprite("spr_icon_back_60x60", 1, 60, 60, 30, 30, _plain(pictograms.arrow_left)),
    Sprite("spr_icon_exit_60x60", 1, 60, 60, 30, 30, _plain(pictograms.exit_door)),
    Sprite("spr_settings_icons", len(SETTINGS_ICONS) * 2, 100, 100, 50, 50, settings_icon),
    Sprite("spr_background", 5, 1080, 1920, 0, 0, background),
    Sprite("spr_bg_180x180", 5, 180, 180, 90, 90, small_backdrop),
    Sprite("spr_logo", 1, 1040, 340, 520, 170, logo),
    Sprite("spr_logo_background", 3, 1080, 640, 540, 320, logo_backdrop),
]
