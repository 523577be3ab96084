"""The game's own house adverts, in English and Norwegian: a banner and a
full-screen interstitial offering the ad-free edition and the other modes;
and the store icon of the offer that follows an advert."""
from PIL import ImageDraw

from sprites.common import STRONG, Sprite, font, rounded_panel, smooth

TEXTS = {
    "en": ("Glyphfall without adverts", "Play every level with no breaks",
           "Try free mode and junior mode", "Find it in the store"),
    "no": ("Glyphfall uten reklame", "Spill alle brett uten pauser",
           "Prøv fri modus og juniormodus", "Finn den i butikken"),
}


def banner(lang):
    title, line, _, _ = TEXTS[lang]

    def draw(img, frame):
        rounded_panel(img, (0, 0, 960, 150), 24, (40, 46, 120), (24, 28, 80),
                      border=(170, 176, 240), border_width=4)
        d = ImageDraw.Draw(img)
        for i, c in enumerate(STRONG):
            d.rounded_rectangle([28 + i * 22, 40, 46 + i * 22, 110], radius=5, fill=c)
        d.text((160, 52), title, font=font(44), fill=(255, 255, 255), anchor="lm")
        d.text((160, 104), line, font=font(30), fill=(210, 214, 255), anchor="lm")
    return draw


def interstitial(lang):
    title, line, modes, tap = TEXTS[lang]

    def draw(img, frame):
        rounded_panel(img, (0, 0, 1080, 1920), 0, (44, 50, 140), (16, 18, 60))
        d = ImageDraw.Draw(img)
        for i, c in enumerate(STRONG):
            d.rounded_rectangle([190 + i * 150, 420, 310 + i * 150, 540], radius=18, fill=c)
            d.text((250 + i * 150, 480), "GLYPH"[i], font=font(80), fill=(255, 255, 255),
                   anchor="mm")
        d.text((540, 760), title, font=font(72), fill=(255, 255, 255), anchor="mm")
        d.text((540, 880), line, font=font(48), fill=(210, 214, 255), anchor="mm")
        d.text((540, 1000), modes, font=font(48), fill=(210, 214, 255), anchor="mm")
        d.text((540, 1500), tap, font=font(44), fill=(255, 230, 120), anchor="mm")
    return draw


def store_icon(img, frame):
    """A shopping bag on the banner's blue, with the tile colours on its front."""
    rounded_panel(img, (0, 0, 90, 90), 20, (60, 68, 170), (28, 32, 96),
                  border=(170, 176, 240), border_width=3)

    def paint(d, s):
        d.arc([32 * s, 14 * s, 58 * s, 42 * s], 180, 360, fill=(255, 255, 255), width=5 * s)
        d.rounded_rectangle([20 * s, 28 * s, 70 * s, 74 * s], radius=6 * s, fill=(255, 255, 255))
        for i, c in enumerate(STRONG):
            d.rounded_rectangle([(25 + i * 8.5) * s, 50 * s, (31 + i * 8.5) * s, 64 * s],
                                radius=2 * s, fill=c)
    smooth(img, paint)


SPRITES = [Sprite("spr_icon_store_90x90", 1, 90, 90, 45, 45, store_icon)] + [s for lang in ("en", "no") for s in (
    Sprite("spr_house_banner_" + lang, 1, 960, 150, 0, 0, banner(lang)),
    Sprite("spr_house_interstitial_" + lang, 1, 1080, 1920, 0, 0, interstitial(lang)),
)]
