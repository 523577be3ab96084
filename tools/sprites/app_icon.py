"""The window's icon: a purple letter tile with the game's initial."""
from sprites.common import LIGHT, STRONG, Sprite, centred_text, rounded_panel, shade


def app_icon(img, frame):
    rounded_panel(img, (8, 8, 248, 248), 48, shade(LIGHT[0], 1.25), shade(STRONG[0], 0.9),
                  border=shade(STRONG[0], 0.6), border_width=8)
    centred_text(img, "G", 170, (255, 255, 255, 255), dy=10, outline=(40, 30, 60, 150),
                 outline_width=6)


SPRITES = [Sprite("spr_app_icon", 1, 256, 256, 128, 128, app_icon)]
