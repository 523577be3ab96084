"""Drawing helpers for the screen modules: a pen that draws on a 100-unit grid,
white pictograms with a dark rim, glossy faces in the tile style and metal
fills for medals and trophies."""
import math

from PIL import Image, ImageDraw, ImageFilter

from sprites.common import SUPERSAMPLE, font, rounded_mask, shade, vertical_gradient

WHITE = (255, 255, 255, 255)
INK = (34, 30, 58)
# The main-menu button blue, shared by every menu-style control.
MENU_BLUE = (88, 96, 214)
# Medal metals: bronze, silver, gold.
METALS = [(205, 127, 50), (192, 192, 192), (255, 215, 0)]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Pen:
    """Draws shapes given on a 100 x 100 grid, scaled by k pixels per unit and
    placed at (ox, oy), so one pictogram serves every sprite size."""

    def __init__(self, draw, k, ox=0.0, oy=0.0):
        self.d, self.k, self.ox, self.oy = draw, k, ox, oy

    def sub(self, x, y, size):
        """A pen for a smaller pictogram of `size` units with its corner at (x, y)."""
        return Pen(self.d, self.k * size / 100, self.ox + x * self.k, self.oy + y * self.k)

    def p(self, x, y):
        return (self.ox + x * self.k, self.oy + y * self.k)

    def box(self, x0, y0, x1, y1):
        return [*self.p(x0, y0), *self.p(x1, y1)]

    def w(self, width):
        return max(1, int(round(width * self.k)))

    def ellipse(self, x0, y0, x1, y1, fill):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill)

    def circle(self, cx, cy, r, fill):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill)

    def ring(self, cx, cy, r, width, fill):
        self.d.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), outline=fill, width=self.w(width))

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle(self.box(x0, y0, x1, y1), fill=fill)

    def rrect(self, x0, y0, x1, y1, radius, fill=None, outline=None, width=0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.k, fill=fill,
                                 outline=outline, width=self.w(width) if width else 0)

    def oval(self, cx, cy, rx, ry, angle, fill):
        """An ellipse turned by angle degrees, as a fine polygon."""
        a = math.radians(angle)
        pts = []
        for i in range(64):
            t = i * 2 * math.pi / 64
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * math.cos(a) - y * math.sin(a),
                        cy + x * math.sin(a) + y * math.cos(a)))
        self.polygon(pts, fill)

    def polygon(self, points, fill):
        self.d.polygon([self.p(x, y) for x, y in points], fill=fill)

    def line(self, points, width, fill, caps=True):
        pts = [self.p(x, y) for x, y in points]
        self.d.line(pts, fill=fill, width=self.w(width), joint="curve")
        if caps:
            r = width / 2
            for x, y in (points[0], points[-1]):
                self.circle(x, y, r, fill)

    def arc(self, cx, cy, r, start, end, width, fill):
        self.d.arc(self.box(cx - r, cy - r, cx + r, cy + r), start, end, fill=fill,
                   width=self.w(width))

    def pieslice(self, x0, y0, x1, y1, start, end, fill):
        self.d.pieslice(self.box(x0, y0, x1, y1), start, end, fill=fill)

    def text(self, x, y, text, size, fill, face="display.otf"):
        self.d.text(self.p(x, y), text, font=font(int(size * self.k), face), fill=fill,
                    anchor="mm")


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def paint_layer(size, paint, mode="RGBA"):
    """Runs paint(pen) at 4x size on a transparent layer (or an empty mask for
    mode "L") and returns it scaled down to size, anti-aliased."""
    w, h = size
    s = SUPERSAMPLE
    big = Image.new(mode, (w * s, h * s), 0 if mode == "L" else (0, 0, 0, 0))
    paint(Pen(ImageDraw.Draw(big), w * s / 100))
    return big.resize((w, h), Image.LANCZOS)


def solid(size, colour, alpha):
    layer = Image.new("RGBA", size, tuple(colour[:3]) + (255,))
    layer.putalpha(alpha)
    return layer


def with_rim(layer, px, colour=INK, opacity=210):
    """Puts a dark rim of about px pixels round what the layer shows, so a
    white pictogram reads on bright faces and on dark panels alike."""
    alpha = layer.getchannel("A")
    grown = alpha
    for _ in range(px):
        grown = grown.filter(ImageFilter.MaxFilter(3))
    grown = grown.filter(ImageFilter.GaussianBlur(0.7)).point(lambda a: a * opacity // 255)
    out = solid(layer.size, colour, grown)
    out.alpha_composite(layer)
    return out


def with_shadow(layer, blur=2.5, offset=(0, 3), opacity=90):
    alpha = layer.getchannel("A").point(lambda a: a * opacity // 255)
    shadow = solid(layer.size, (0, 0, 0), alpha).filter(ImageFilter.GaussianBlur(blur))
    out = Image.new("RGBA", layer.size, (0, 0, 0, 0))
    out.alpha_composite(shadow, offset)
    out.alpha_composite(layer)
    return out


def pictogram(img, paint, colour=WHITE, rim=3, shadow=True, box=None):
    """Draws a one-colour pictogram: paint(pen, ink, cut) fills shapes with ink
    and punches holes with cut on a mask. box (x0, y0, x1, y1) places it; by
    default it fills the image."""
    x0, y0, x1, y1 = box or (0, 0, img.width, img.height)
    size = (x1 - x0, y1 - y0)
    mask = paint_layer(size, lambda pen: paint(pen, 255, 0), mode="L")
    layer = solid(size, colour, mask)
    if rim:
        layer = with_rim(layer, rim)
    if shadow:
        layer = with_shadow(layer, blur=max(1.5, size[0] / 40), offset=(0, max(1, size[0] // 40)))
    img.alpha_composite(layer, (x0, y0))


def picture(img, paint, rim=0, shadow=True, box=None):
    """Draws a many-coloured picture: paint(pen) draws in RGBA, later shapes
    replacing earlier ones."""
    x0, y0, x1, y1 = box or (0, 0, img.width, img.height)
    size = (x1 - x0, y1 - y0)
    layer = paint_layer(size, paint)
    if rim:
        layer = with_rim(layer, rim)
    if shadow:
        layer = with_shadow(layer, blur=max(1.5, size[0] / 40), offset=(0, max(1, size[0] // 40)))
    img.alpha_composite(layer, (x0, y0))


def shine(img, box, alpha=60):
    """A soft white oval over the top of a round badge."""
    picture(img, lambda pen: pen.ellipse(*box, (255, 255, 255, alpha)), shadow=False)


def glossy_face(img, box, radius, base, light=None, border_width=4, shine_alpha=46):
    """A face in the letter-tile look: a light-to-base gradient, a darker
    border and a soft shine across the top."""
    light = light or shade(base, 1.2)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    outer = vertical_gradient((w, h), shade(base, 0.6), shade(base, 0.5))
    img.paste(outer, (x0, y0), rounded_mask((w, h), radius))
    inner = vertical_gradient((w, h), shade(light, 1.25), shade(base, 0.9))
    img.paste(inner, (x0, y0), rounded_mask((w, h), max(1, radius - border_width), border_width))
    inset = border_width + max(4, h // 12)
    band = max(8, int(h * 0.27))
    shine = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    m = rounded_mask((w - 2 * inset, band), max(2, min(radius - inset, band // 2)))
    shine.paste(Image.new("RGBA", m.size, (255, 255, 255, shine_alpha)), (inset, inset - 2), m)
    img.alpha_composite(shine, (x0, y0))


def metal_fill(size, base):
    """A horizontal metal sheen: dark at the sides, a bright band left of
    centre, as on a polished cup."""
    w, h = size
    strip = Image.new("RGBA", (w, 1))
    px = strip.load()
    for x in range(w):
        t = x / max(1, w - 1)
        glow = math.exp(-((t - 0.36) / 0.16) ** 2)
        edge = 0.72 + 0.28 * math.sin(math.pi * t)
        c = mix(shade(base, edge), (255, 255, 255), 0.55 * glow)
        px[x, 0] = c + (255,)
    return strip.resize((w, h))


def fill_masked(img, paint, fill_image, at=(0, 0)):
    """Fills the shape that paint(pen, 255, 0) draws with fill_image."""
    mask = paint_layer(fill_image.size, lambda pen: paint(pen, 255, 0), mode="L")
    layer = fill_image.copy()
    layer.putalpha(mask)
    img.alpha_composite(layer, at)
