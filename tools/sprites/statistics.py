"""Statistics-table art: the small trophies of the medal column, one sprite
per metal, in the cup look of the score bar's medals."""
from sprites.common import Sprite
from sprites.level import trophy_icon


def metal(index):
    return lambda img, frame: trophy_icon(img, index)


SPRITES = [
    Sprite("spr_small_trophy_bronze", 1, 45, 45, 22, 22, metal(0)),
    Sprite("spr_small_trophy_silver", 1, 45, 45, 22, 22, metal(1)),
    Sprite("spr_small_trophy_gold", 1, 45, 45, 22, 22, metal(2)),
]
