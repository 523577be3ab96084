"""The hidden snakes: the head (facing right, turned by the game), a body
cell that needs no turning, and the hit marker whose 24 frames pulse over the
level's 72-frame animation cycle; its frame 3, spun, is the radar marker."""
import math

from sprites.common import Sprite
from sprites.shapes import INK, mix, picture

SCALES = (62, 158, 52)
BELLY = (150, 214, 92)
DARK = (28, 84, 30)
TONGUE = (214, 38, 52)
MARK = (255, 214, 64)


def head(img, frame):
    def paint(pen):
        # The neck runs off the left edge to meet the body cell behind it.
        pen.rect(0, 30, 40, 70, DARK)
        pen.rect(0, 34, 40, 66, SCALES)
        pen.line([(78, 50), (96, 50)], 3, TONGUE)
        pen.polygon([(94, 50), (100, 43), (99, 50)], TONGUE)
        pen.polygon([(94, 50), (100, 57), (99, 50)], TONGUE)
        pen.oval(50, 50, 34, 26, 0, DARK)
        pen.oval(50, 50, 31, 23, 0, SCALES)
        # A light patch on the upper side: the side that the mirror keeps up.
        pen.oval(46, 40, 20, 7, -6, BELLY)
        for cx, cy in ((62, 36), (62, 64)):
            pen.circle(cx, cy, 8, (255, 255, 255))
            pen.circle(cx + 2, cy, 4.5, INK)
        pen.circle(78, 45, 1.6, DARK)
        pen.circle(78, 55, 1.6, DARK)
    picture(img, paint, rim=2)


def body(img, frame):
    def paint(pen):
        pen.circle(50, 50, 46, DARK)
        pen.circle(50, 50, 42, SCALES)
        # Scales in rings, so the cell reads the same whichever way it runs.
        for ring, r in ((0, 29), (1, 15)):
            count = 10 if ring == 0 else 6
            for i in range(count):
                a = math.radians(i * 360 / count + ring * 18)
                x, y = 50 + r * math.cos(a), 50 + r * math.sin(a)
                pen.circle(x, y, 6, mix(SCALES, DARK, 0.45))
                pen.circle(x - 1, y - 1, 3.5, mix(SCALES, BELLY, 0.6))
        pen.circle(50, 50, 6, mix(SCALES, BELLY, 0.5))
    picture(img, paint, rim=2)


def hit(img, frame):
    # Frames run once around a sine pulse; the dashes turn a little so the
    # marker seems alive even before the game spins it. The marker lies over
    # the tile that now fills the cell, so it keeps to the rim and a corner
    # and leaves the middle, where the letter is, clear.
    t = frame / 24
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * t)

    def paint(pen):
        glow = mix(MARK, (255, 255, 255), 0.4 * pulse)
        r = 47 + 2 * pulse
        for i in range(8):
            a0 = i * 45 + t * 45
            pen.arc(50, 50, r, a0, a0 + 26, 4, glow)
        # A small bite badge in the lower right corner: two fang marks where
        # the tile bit through to the snake.
        cx, cy = 83, 83
        pen.circle(cx, cy, 12 + pulse, INK)
        pen.circle(cx, cy, 10 + pulse, mix(SCALES, MARK, 0.3 * pulse))
        pen.circle(cx - 4, cy, 2.5, INK)
        pen.circle(cx + 4, cy, 2.5, INK)
    picture(img, paint, rim=2)


SPRITES = [
    Sprite("spr_snake_head", 1, 120, 120, 60, 60, head),
    Sprite("spr_snake_body", 1, 120, 120, 60, 60, body),
    Sprite("spr_snake_hit", 24, 120, 120, 60, 60, hit),
]
