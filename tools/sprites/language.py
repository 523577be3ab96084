"""Language screen art: the flags of the two languages (English, Norwegian),
the check mark of the current language and the download mark of a language
whose dictionary is not on the device yet."""
from sprites import pictograms
from sprites.common import Sprite
from sprites.shapes import picture, pictogram

RED = (200, 16, 46, 255)
BLUE = (1, 33, 105, 255)
NAVY = (0, 32, 91, 255)
WHITE = (255, 255, 255, 255)
GREEN = (40, 200, 70)


def _english(pen):
    # The grid is 100 wide and 66.7 high: a white cross on red over blue with
    # white and red diagonals.
    h = 66.7
    pen.rect(0, 0, 100, h, BLUE)
    for width, colour in ((13, WHITE), (4, RED)):
        pen.line([(0, 0), (100, h)], width, colour, caps=False)
        pen.line([(100, 0), (0, h)], width, colour, caps=False)
    pen.rect(41, 0, 59, h, WHITE)
    pen.rect(0, h / 2 - 9, 100, h / 2 + 9, WHITE)
    pen.rect(44.5, 0, 55.5, h, RED)
    pen.rect(0, h / 2 - 5.5, 100, h / 2 + 5.5, RED)


def _norwegian(pen):
    # Red with a white-edged blue Nordic cross set towards the hoist.
    h = 66.7
    pen.rect(0, 0, 100, h, RED)
    pen.rect(27, 0, 45, h, WHITE)
    pen.rect(0, h / 2 - 9, 100, h / 2 + 9, WHITE)
    pen.rect(31.5, 0, 40.5, h, NAVY)
    pen.rect(0, h / 2 - 4.5, 100, h / 2 + 4.5, NAVY)


def flag(img, frame):
    picture(img, _english if frame == 0 else _norwegian, rim=0, shadow=True, box=(2, 2, 88, 58))


def check(img, frame):
    pictogram(img, lambda pen, ink, cut: pictograms.check(pen, ink, cut, width=16), colour=GREEN,
              rim=2)


def _download(pen, ink, cut):
    # An arrow down onto a tray.
    pen.rect(42, 12, 58, 50, ink)
    pen.polygon([(26, 46), (74, 46), (50, 72)], ink)
    pen.rrect(18, 78, 82, 88, 4, fill=ink)


def download(img, frame):
    pictogram(img, _download, rim=2)


SPRITES = [
    Sprite("spr_flag_90x60", 2, 90, 60, 45, 30, flag),
    Sprite("spr_check_60x60", 1, 60, 60, 30, 30, check),
    Sprite("spr_download_60x60", 1, 60, 60, 30, 30, download),
]
