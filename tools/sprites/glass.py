"""Glass over board cells: the pane (drawn faint by the game), its dark
frame, and the three frames of shards that fall from a broken pane."""
import math
import random

from sprites.common import Sprite
from sprites.shapes import picture

ICE = (214, 240, 255)
EDGE = (20, 26, 40)


def pane(img, frame):
    # A pale sheet with two bright diagonal streaks; the game draws it at 30 %.
    def paint(pen):
        pen.rrect(3, 3, 97, 97, 18, fill=ICE + (255,))
        pen.polygon([(14, 62), (62, 14), (76, 14), (14, 76)], (255, 255, 255, 255))
        pen.polygon([(30, 88), (88, 30), (88, 38), (38, 88)], (255, 255, 255, 255))
    picture(img, paint, shadow=False)


def frame_border(img, frame):
    # A dark rim round the cell with a thin light line inside it: the pane's edge.
    def paint(pen):
        pen.rrect(3, 3, 97, 97, 18, outline=EDGE + (200,), width=4)
        pen.rrect(7, 7, 93, 93, 15, outline=(255, 255, 255, 120), width=1.2)
        pen.line([(14, 30), (14, 18), (26, 12)], 2.2, (255, 255, 255, 190))
    picture(img, paint, shadow=False)


def shards(img, frame):
    # The same splinters in each frame, flying further apart and turning.
    rng = random.Random(41)
    pieces = []
    for _ in range(11):
        a = rng.uniform(0, 2 * math.pi)
        pieces.append((a, rng.uniform(4, 22), rng.uniform(5, 11), rng.uniform(0, 360)))
    spread = (1.0, 1.6, 2.2)[frame]
    shrink = (1.0, 0.85, 0.7)[frame]

    def paint(pen):
        for a, dist, size, turn in pieces:
            cx = 50 + math.cos(a) * dist * spread
            cy = 50 + math.sin(a) * dist * spread
            t = math.radians(turn + frame * 35)
            s = size * shrink
            pts = [(cx + s * math.cos(t + k * 2.2), cy + s * math.sin(t + k * 2.2) * 0.7)
                   for k in range(3)]
            pen.polygon(pts, ICE + (255,))
            pen.line([pts[0], pts[1]], 1.2, (255, 255, 255, 255), caps=False)
    picture(img, paint, rim=1, shadow=False)


SPRITES = [
    Sprite("spr_glass", 1, 120, 120, 60, 60, pane),
    Sprite("spr_glass_120x120_black", 1, 120, 120, 60, 60, frame_border),
    Sprite("spr_glass_animated", 3, 120, 120, 60, 60, shards),
]
