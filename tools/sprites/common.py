"""Shared drawing helpers and the game's palette for the sprite modules."""
import os
from collections import namedtuple

from PIL import Image, ImageDraw, ImageFilter, ImageFont

Sprite = namedtuple("Sprite", "name frames width height xorigin yorigin draw")

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "fonts")

# Tile colours 0-4: strong and light shades.
STRONG = [(193, 105, 214), (234, 214, 28), (21, 155, 255), (255, 91, 0), (26, 163, 33)]
LIGHT = [(205, 135, 222), (238, 222, 73), (68, 175, 255), (255, 124, 51), (72, 181, 77)]
SKULL = (70, 70, 78)

# The colour-blind palette: Okabe and Ito's colour-universal set, moved until
# the five rendered tile faces stay at least 30 CIE76 units apart under
# full-severity protanopia, deuteranopia and tritanopia simulations. The
# faces take their gradient from the strong shade alone (light = strong).
CB_STRONG = [(195, 115, 176), (255, 231, 53), (40, 75, 218), (211, 101, 0), (0, 173, 101)]
CB_LIGHT = CB_STRONG

SUPERSAMPLE = 4


def font(size, face="display.otf"):
    return ImageFont.truetype(os.path.join(FONTS, face), size)


def shade(rgb, factor):
    """Lighter for factor > 1, darker below 1."""
    if factor >= 1:
        return tuple(int(c + (255 - c) * (factor - 1)) for c in rgb)
    return tuple(int(c * factor) for c in rgb)


def smooth(img, paint):
    """Paints at 4x size and scales down, for clean anti-aliased edges."""
    w, h = img.size
    big = Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))
    paint(ImageDraw.Draw(big), SUPERSAMPLE)
    small = big.resize((w, h), Image.LANCZOS)
    img.alpha_composite(small)


def vertical_gradient(size, top, bottom):
    w, h = size
    g = Image.new("RGBA", (w, h))
    px = g.load()
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        for x in range(w):
            px[x, y] = c + (255,)
    return g


def rounded_mask(size, radius, inset=0):
    w, h = size
    m = Image.new("L", (w * SUPERSAMPLE, h * SUPERSAMPLE), 0)
    d = ImageDraw.Draw(m)
    s = SUPERSAMPLE
    d.rounded_rectangle([inset * s, inset * s, (w - inset) * s - 1, (h - inset) * s - 1],
                        radius=radius * s, fill=255)
    return m.resize((w, h), Image.LANCZOS)


def rounded_panel(img, box, radius, top, bottom, border=None, border_width=0):
    """A rounded rectangle with a vertical gradient and an optional border."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if border:
        outer = vertical_gradient((w, h), border, border)
        img.paste(outer, (x0, y0), rounded_mask((w, h), radius))
    inner = vertical_gradient((w, h), top, bottom)
    img.paste(inner, (x0, y0), rounded_mask((w, h), max(1, radius - border_width), border_width))


def centred_text(img, text, size, fill, face="display.otf", dy=0, outline=None, outline_width=0):
    f = font(size, face)
    d = ImageDraw.Draw(img)
    w, h = img.size
    d.text((w / 2, h / 2 + dy), text, font=f, fill=fill, anchor="mm",
           stroke_width=outline_width, stroke_fill=outline)


def soft_shadow(img, radius=3, offset=(0, 3), opacity=110):
    """Adds a blurred drop shadow under what is already on the image."""
    alpha = img.getchannel("A")
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(alpha.point(lambda a: a * opacity // 255))
    shadow = shadow.filter(ImageFilter.GaussianBlur(radius))
    base = Image.new("RGBA", img.size, (0, 0, 0, 0))
    base.alpha_composite(shadow, offset)
    base.alpha_composite(img)
    img.paste(base)
