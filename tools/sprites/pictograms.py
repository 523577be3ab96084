"""One-colour pictograms on a 100-unit grid, shared by the icon sprites. Each
takes (pen, ink, cut): ink fills a shape, cut punches a hole in it."""
import math

from sprites.shapes import star_points


def footprints(pen, ink, cut):
    # Two shoe prints stepping up to the right: a sole and a heel each.
    for cx, cy, turn in ((31, 62, -14), (69, 38, 14)):
        a = math.radians(turn)
        for dy, rx, ry in ((-11, 12.5, 17), (19, 9.5, 9)):
            pen.oval(cx - dy * math.sin(a), cy + dy * math.cos(a), rx, ry, turn, ink)


def clock(pen, ink, cut):
    pen.circle(50, 50, 42, ink)
    pen.circle(50, 50, 32, cut)
    for i in range(4):
        a = i * math.pi / 2
        pen.line([(50 + 26 * math.cos(a), 50 + 26 * math.sin(a)),
                  (50 + 30 * math.cos(a), 50 + 30 * math.sin(a))], 5, ink)
    pen.line([(50, 50), (50, 28)], 7, ink)
    pen.line([(50, 50), (66, 58)], 7, ink)
    pen.circle(50, 50, 6, ink)


def target(pen, ink, cut):
    pen.circle(50, 50, 44, ink)
    pen.circle(50, 50, 34, cut)
    pen.circle(50, 50, 25, ink)
    pen.circle(50, 50, 15, cut)
    pen.circle(50, 50, 8, ink)


def glass(pen, ink, cut):
    pen.rrect(12, 12, 88, 88, 12, fill=ink)
    pen.rrect(21, 21, 79, 79, 6, fill=cut)
    pen.line([(30, 56), (56, 30)], 8, ink)
    pen.line([(40, 70), (70, 40)], 5, ink)


def snake(pen, ink, cut):
    # A body in an S, thickening from the tail to a broad head on the right.
    knots = [(8, 52), (10, 56), (20, 74), (34, 77), (45, 62), (54, 46), (64, 40), (66, 40)]
    n = 48
    for i in range(n):
        u = i / (n - 1) * (len(knots) - 3)
        k = min(int(u), len(knots) - 4)
        f = u - k
        p0, p1, p2, p3 = knots[k:k + 4]
        x, y = (0.5 * ((2 * p1[c]) + (-p0[c] + p2[c]) * f
                       + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * f * f
                       + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * f ** 3) for c in (0, 1))
        pen.circle(x, y, 4 + 6.5 * i / (n - 1), ink)
    pen.oval(71, 37, 16, 12.5, -12, ink)
    pen.circle(74, 32, 3.8, cut)
    pen.line([(85, 40), (91, 41)], 3.2, ink, caps=False)
    pen.line([(90, 41), (95, 37)], 3, ink, caps=False)
    pen.line([(90, 41), (95, 45)], 3, ink, caps=False)


def ticket(pen, ink, cut):
    pen.rrect(8, 26, 92, 74, 8, fill=ink)
    pen.circle(8, 50, 10, cut)
    pen.circle(92, 50, 10, cut)
    pen.polygon(star_points(50, 51, 18, 8), cut)


def infinity(pen, ink, cut):
    pts = []
    for i in range(73):
        t = i * 2 * math.pi / 72
        den = 1 + math.sin(t) ** 2
        pts.append((50 + 40 * math.cos(t) / den, 50 + 40 * math.sin(t) * math.cos(t) / den))
    pen.line(pts, 11, ink, caps=False)


def teddy(pen, ink, cut):
    # A teddy bear's head, for the junior mode.
    for x in (23, 77):
        pen.circle(x, 27, 15, ink)
        pen.circle(x, 27, 7, cut)
    pen.circle(50, 55, 37, ink)
    pen.circle(36, 48, 5.5, cut)
    pen.circle(64, 48, 5.5, cut)
    pen.ellipse(34, 58, 66, 84, cut)
    pen.ellipse(38, 62, 62, 80, ink)
    pen.ellipse(43, 61, 57, 70, cut)


def with_badge(main, badge):
    """A main pictogram with a smaller one on a round badge at the lower right."""
    def paint(pen, ink, cut):
        main(pen.sub(0, 0, 86), ink, cut)
        pen.circle(72, 72, 27, cut)
        pen.circle(72, 72, 22, ink)
        badge(pen.sub(56, 56, 32), cut, ink)
    return paint


def exit_door(pen, ink, cut):
    # An open bracket for the door and an arrow leaving through it.
    pen.line([(46, 16), (18, 16), (18, 84), (46, 84)], 9, ink)
    pen.rect(36, 44, 70, 56, ink)
    pen.polygon([(64, 30), (90, 50), (64, 70)], ink)


def question(pen, ink, cut):
    pen.text(50, 56, "?", 92, ink)


def bin_can(pen, ink, cut):
    pen.rrect(16, 20, 84, 30, 3, fill=ink)
    pen.rrect(38, 11, 62, 22, 4, fill=ink)
    pen.rrect(42, 15, 58, 20, 2, fill=cut)
    pen.polygon([(22, 34), (78, 34), (72, 90), (28, 90)], ink)
    for x in (38, 50, 62):
        pen.rrect(x - 3, 42, x + 3, 82, 3, fill=cut)


def gift(pen, ink, cut):
    pen.rect(18, 46, 82, 88, ink)
    pen.rect(12, 32, 88, 46, ink)
    pen.rect(46, 32, 54, 88, cut)
    pen.rect(12, 44, 88, 48, cut)
    pen.ring(38, 22, 10, 5, ink)
    pen.ring(62, 22, 10, 5, ink)


def speaker(pen, ink, cut):
    pen.rect(14, 38, 32, 62, ink)
    pen.polygon([(30, 38), (52, 18), (52, 82), (30, 62)], ink)


def sound_waves(pen, ink, cut):
    pen.arc(52, 50, 16, -50, 50, 7, ink)
    pen.arc(52, 50, 30, -50, 50, 7, ink)


def globe(pen, ink, cut):
    pen.ring(50, 50, 38, 7, ink)
    pen.d.ellipse(pen.box(34, 12, 66, 88), outline=ink, width=pen.w(6))
    pen.rect(50 - 3, 13, 50 + 3, 87, ink)
    pen.rect(13, 47, 87, 53, ink)
    pen.arc(50, 96, 58, 234, 306, 5, ink)
    pen.arc(50, 4, 58, 54, 126, 5, ink)


def arrow_left(pen, ink, cut):
    pen.polygon([(12, 50), (44, 20), (44, 38), (86, 38), (86, 62), (44, 62), (44, 80)], ink)


def chevron(pen, ink, up, y=50):
    dy = -12 if up else 12
    pen.line([(26, y - dy), (50, y + dy), (74, y - dy)], 13, ink)


def bolt(pen, ink, cut):
    pen.polygon([(52, 6), (18, 58), (43, 58), (33, 94), (82, 38), (57, 38), (74, 6)], ink)


def check(pen, ink, cut, width=14):
    pen.line([(24, 52), (42, 70), (76, 32)], width, ink)


def flag(pen, ink, cut):
    pen.rrect(20, 10, 28, 92, 3, fill=ink)
    pen.polygon([(28, 14), (82, 28), (28, 52)], ink)


def eye(pen, ink, cut):
    pen.arc(50, 92, 56, 230, 310, 7, ink)
    pen.arc(50, 8, 56, 50, 130, 7, ink)
    pen.circle(50, 50, 14, ink)
