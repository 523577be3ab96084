"""The application icon: a blue letter tile with a G, the game's own tile
face and lettering drawn afresh at each size so small icons stay sharp. The
window shows the same icon (spr_app_icon); an install ships it at each size."""
from PIL import Image

from sprites.common import LIGHT, STRONG, Sprite, centred_text, rounded_panel, shade, smooth

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def draw_icon(size):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    u = size / 120  # the tile sprite's units
    inset = max(1, round(4 * u))
    base, light = STRONG[2], LIGHT[2]
    rounded_panel(img, (inset, inset, size - inset, size - inset), max(2, round(22 * u)),
                  shade(light, 1.25), shade(base, 0.9), border=shade(base, 0.6),
                  border_width=max(1, round(4 * u)))

    def shine(d, s):
        d.rounded_rectangle([14 * u * s, 10 * u * s, 106 * u * s, 40 * u * s],
                            radius=14 * u * s, fill=(255, 255, 255, 46))
    smooth(img, shine)
    centred_text(img, "G", max(9, round(84 * u)), (255, 255, 255, 255), dy=round(5 * u),
                 outline=(40, 30, 60, 150), outline_width=max(1, round(3 * u)))
    return img


def app_icon(img, frame):
    img.alpha_composite(draw_icon(img.width))


SPRITES = [Sprite("spr_app_icon", 1, 256, 256, 128, 128, app_icon)]
