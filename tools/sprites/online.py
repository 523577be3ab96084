"""The online button (offline, signed in, signed out), the online panel's
icons (the device, the cloud) and its waiting spinner."""
from sprites.common import Sprite
from sprites.shapes import glossy_face, pictogram

GREEN = (46, 170, 90)
BLUE = (21, 155, 255)
GREY = (120, 120, 140)


def cloud_glyph(pen, ink, cut):
    pen.circle(36, 56, 17, ink)
    pen.circle(56, 44, 22, ink)
    pen.circle(72, 60, 14, ink)
    pen.rrect(20, 56, 86, 74, 9, fill=ink)


def offline_glyph(pen, ink, cut):
    cloud_glyph(pen, ink, cut)
    pen.line([(18, 18), (84, 84)], 9, cut)
    pen.line([(18, 14), (86, 82)], 5, ink)


def signed_in_glyph(pen, ink, cut):
    cloud_glyph(pen, ink, cut)
    pen.line([(40, 60), (50, 68), (66, 50)], 6, cut)


def online_button(img, frame):
    glossy_face(img, (3, 3, 87, 87), 42, (GREY, GREEN, BLUE)[frame])
    glyph = (offline_glyph, signed_in_glyph, cloud_glyph)[frame]
    pictogram(img, glyph, rim=2, box=(12, 12, 78, 78))


def phone_glyph(pen, ink, cut):
    pen.rrect(30, 10, 70, 90, 8, fill=ink)
    pen.rect(35, 20, 65, 76, cut)
    pen.circle(50, 83, 3, cut)


def spinner_glyph(pen, ink, cut):
    pen.arc(50, 50, 36, 0, 270, 12, ink)


def online_icon(img, frame):
    glyph = (phone_glyph, cloud_glyph, spinner_glyph)[frame]
    pictogram(img, glyph, rim=2, box=(5, 5, 85, 85))


SPRITES = [
    Sprite("spr_button_online", 3, 90, 90, 45, 45, online_button),
    Sprite("spr_online_icons", 3, 90, 90, 45, 45, online_icon),
]
