"""Level-screen art: the 120-px theme button faces and their icons (quit,
help, delete high score, prize, the level types 0-9), the objective and
level-number icons, the medal trophies of the score bar, the big trophies of
the result dialog and the mission-complete marks."""
import math

from PIL import Image, ImageDraw, ImageFilter

from sprites import pictograms
from sprites.common import LIGHT, STRONG, Sprite, shade, soft_shadow
from sprites.shapes import (METALS, fill_masked, glossy_face, metal_fill, mix, pictogram, picture,
                            shine, solid, star_points, with_rim, with_shadow)

# Level types 0-9: moves, time, mission, glass, snake, bonus, free mode,
# junior mode, hybrid moves, hybrid time.
LEVEL_TYPES = [
    pictograms.footprints,
    pictograms.clock,
    pictograms.target,
    pictograms.glass,
    pictograms.snake,
    pictograms.ticket,
    pictograms.infinity,
    pictograms.teddy,
    pictograms.with_badge(pictograms.target, pictograms.footprints),
    pictograms.with_badge(pictograms.target, pictograms.clock),
]

CHECK_GREEN = (46, 184, 92)


def button_face(img, frame, strong=STRONG, lights=LIGHT):
    # Rounder than a letter tile and ringed by a light bezel, so a button
    # never passes for a tile of the same colour.
    glossy_face(img, (4, 3, 116, 115), 40, strong[frame], lights[frame], border_width=5)
    picture(img, lambda pen: pen.rrect(10.5, 9.5, 89.5, 88.5, 28, outline=(255, 255, 255, 120),
                                       width=2.2), shadow=False)
    soft_shadow(img, radius=2, offset=(0, 3), opacity=80)


def level_type_icon(img, frame):
    pictogram(img, LEVEL_TYPES[frame], rim=3)


def _icon(paint):
    return lambda img, frame: pictogram(img, paint, rim=3)


def _trophy_shapes(pen, ink, cut):
    pen.ring(20, 36, 14, 7, ink)
    pen.ring(80, 36, 14, 7, ink)
    _cup_body(pen, ink)


def _cup_body(pen, ink):
    pen.pieslice(21, -22, 79, 66, 0, 180, ink)
    pen.ellipse(18, 14, 82, 30, ink)
    pen.polygon([(43, 62), (57, 62), (54, 78), (46, 78)], ink)
    pen.ellipse(39, 70, 61, 80, ink)
    pen.rrect(29, 78, 71, 88, 2, fill=ink)
    pen.rrect(22, 86, 78, 97, 3, fill=ink)


def trophy_layer(size, metal):
    """A cup in one of the medal metals, with a star on its bowl."""
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    dark = shade(metal, 0.62)
    fill_masked(layer, lambda pen, ink, cut: (pen.ring(20, 36, 14, 7, ink),
                                              pen.ring(80, 36, 14, 7, ink)),
                metal_fill(size, shade(metal, 0.85)))
    fill_masked(layer, lambda pen, ink, cut: _cup_body(pen, ink), metal_fill(size, metal))
    picture(layer, lambda pen: (pen.ellipse(24, 17, 76, 27, dark + (255,)),
                                pen.rrect(22, 86, 78, 97, 3, fill=shade(metal, 0.7) + (255,)),
                                pen.polygon(star_points(50, 44, 12, 5.2),
                                            mix(metal, (255, 255, 255), 0.55) + (255,)),
                                pen.rect(30, 90, 70, 92, (255, 255, 255, 70))),
            shadow=False)
    return layer


def trophy_icon(img, frame):
    layer = with_shadow(with_rim(trophy_layer(img.size, METALS[frame]), 2), blur=1.5,
                        offset=(0, 1))
    img.alpha_composite(layer)


def black_trophy(img, frame):
    def paint(pen, ink, cut):
        _trophy_shapes(pen, ink, cut)
        pen.polygon(star_points(50, 44, 12, 5.2), cut)
    pictogram(img, paint, colour=(24, 24, 28, 255), rim=0, shadow=False)


def _glow(size, colour, strength):
    w, h = size
    g = Image.new("L", size, 0)
    px = g.load()
    for y in range(h):
        for x in range(w):
            r = math.hypot(x - w / 2, y - h / 2) / (w / 2)
            px[x, y] = int(max(0.0, 1 - r) ** 1.8 * strength)
    return solid(size, colour, g)


def _sparkle(pen, cx, cy, r, fill):
    pen.polygon([(cx, cy - r), (cx + r * 0.22, cy - r * 0.22), (cx + r, cy),
                 (cx + r * 0.22, cy + r * 0.22), (cx, cy + r), (cx - r * 0.22, cy + r * 0.22),
                 (cx - r, cy), (cx - r * 0.22, cy - r * 0.22)], fill)


def big_trophy(medal):
    metal = METALS[medal]

    def draw(img, frame):
        w, h = img.size
        img.alpha_composite(_glow(img.size, mix(metal, (255, 255, 255), 0.4), 150))
        rays = Image.new("L", img.size, 0)
        d = ImageDraw.Draw(rays)
        for i in range(12):
            a = math.radians(i * 30 + 8)
            b = a + math.radians(9)
            d.polygon([(w / 2, h / 2), (w / 2 + w * math.cos(a), h / 2 + w * math.sin(a)),
                       (w / 2 + w * math.cos(b), h / 2 + w * math.sin(b))], fill=60)
        rays = Image.composite(rays, Image.new("L", img.size, 0),
                               _glow(img.size, (0, 0, 0), 255).getchannel("A"))
        rays = rays.filter(ImageFilter.GaussianBlur(2))
        img.alpha_composite(solid(img.size, (255, 255, 255), rays))
        cup = with_shadow(with_rim(trophy_layer((220, 220), metal), 4), blur=4, offset=(0, 5),
                          opacity=120)
        img.alpha_composite(cup, ((w - 220) // 2, (h - 220) // 2 + 6))
        picture(img, lambda pen: [_sparkle(pen, x, y, r, (255, 255, 255, 255))
                                  for x, y, r in ((16, 30, 7), (84, 22, 5), (88, 70, 6),
                                                  (12, 74, 4))], shadow=False)
    return draw


def _check_badge(img, rim_px):
    def disc(pen):
        pen.circle(50, 50, 47, shade(CHECK_GREEN, 0.5) + (255,))
        pen.circle(50, 50, 41, CHECK_GREEN + (255,))
    picture(img, disc, shadow=False)
    shine(img, (22, 12, 78, 42), 55)
    pictogram(img, lambda pen, ink, cut: pictograms.check(pen, ink, cut, 15), rim=rim_px,
              shadow=False)
    soft_shadow(img, radius=max(1, img.width // 30), offset=(0, max(1, img.width // 40)),
                opacity=90)


def mission_complete(img, frame):
    _check_badge(img, 1 if img.width < 60 else 2)


def _badge_icon(base, paint, octagon=False):
    def draw(img, frame):
        def disc(pen):
            if octagon:
                pts = [(50 + 47 * math.cos(math.radians(22.5 + 45 * i)),
                        50 + 47 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
                inner = [(50 + 0.87 * (x - 50), 50 + 0.87 * (y - 50)) for x, y in pts]
                pen.polygon(pts, shade(base, 0.55) + (255,))
                pen.polygon(inner, base + (255,))
            else:
                pen.circle(50, 50, 47, shade(base, 0.55) + (255,))
                pen.circle(50, 50, 41, base + (255,))
        picture(img, disc)
        shine(img, (24, 10, 76, 36), 45)
        pictogram(img, paint, rim=0, shadow=False, box=(11, 11, 49, 49))
    return draw


def _pause(pen, ink, cut):
    pen.rrect(24, 18, 42, 82, 4, fill=ink)
    pen.rrect(58, 18, 76, 82, 4, fill=ink)


SPRITES = [
    Sprite("spr_button_120x120", 5, 120, 120, 60, 60, button_face),
    Sprite("spr_level_type_90x90", len(LEVEL_TYPES), 90, 90, 45, 45, level_type_icon),
    Sprite("spr_icon_button_quit_90x90", 1, 90, 90, 45, 45, _icon(pictograms.exit_door)),
    Sprite("spr_icon_button_help_90x90", 1, 90, 90, 45, 45, _icon(pictograms.question)),
    Sprite("spr_icon_button_delete_score_90x90", 1, 90, 90, 45, 45, _icon(pictograms.bin_can)),
    Sprite("spr_prize_90x90", 1, 90, 90, 45, 45, _icon(pictograms.gift)),
    Sprite("spr_moves_60x60", 1, 60, 60, 30, 30,
           _badge_icon((30, 140, 235), pictograms.footprints)),
    Sprite("spr_time_60x60", 1, 60, 60, 30, 30, _badge_icon((255, 124, 36), pictograms.clock)),
    Sprite("spr_time_stop_60x60", 1, 60, 60, 30, 30, _badge_icon((222, 52, 64), _pause, True)),
    Sprite("spr_level_60x60", 1, 60, 60, 30, 30, _badge_icon((150, 84, 200), pictograms.flag)),
    Sprite("spr_trophy_60x60", 3, 60, 60, 30, 30, trophy_icon),
    Sprite("spr_trophy_black_60x60", 1, 60, 60, 30, 30, black_trophy),
    Sprite("spr_big_trophy_bronze", 1, 300, 300, 150, 150, big_trophy(0)),
    Sprite("spr_big_trophy_silver", 1, 300, 300, 150, 150, big_trophy(1)),
    Sprite("spr_big_trophy_gold", 1, 300, 300, 150, 150, big_trophy(2)),
    Sprite("spr_mission_complete_45x45", 1, 45, 45, 22, 22, mission_complete),
    Sprite("spr_mission_complete_90x90", 1, 90, 90, 45, 45, mission_complete),
]
