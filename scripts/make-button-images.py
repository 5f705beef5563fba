#!/usr/bin/env python3
"""Draws the program's strip of small button images (bitmap 1351): 16 by 15 pixels each, magenta
(0xFF00FF) for transparent, written as a 24-bit BMP. Run it again after changing an image:
    scripts/make-button-images.py resources/bitmaps/button_images.bmp
"""
import importlib.util
import os
import struct
import sys

W, H, COUNT = 16, 15, 121
MASK = (255, 0, 255)
BLACK, GREY, DARK, WHITE = (0, 0, 0), (128, 128, 128), (64, 64, 64), (255, 255, 255)
YELLOW, OCHRE, RED, BLUE, GREEN, NAVY = (255, 214, 90), (190, 140, 30), (200, 30, 30), (40, 90, 200), (40, 150, 60), (20, 40, 120)

pixels = [[MASK] * (W * COUNT) for _ in range(H)]


def put(image, x, y, colour):
    if 0 <= x < W and 0 <= y < H:
        pixels[y][image * W + x] = colour


def rect(image, x0, y0, x1, y1, colour):
    """Filled, x1 and y1 included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(image, x, y, colour)


def frame(image, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        put(image, x, y0, colour)
        put(image, x, y1, colour)
    for y in range(y0, y1 + 1):
        put(image, x0, y, colour)
        put(image, x1, y, colour)


def dropdown_list(image):
    rect(image, 1, 1, 14, 13, WHITE)
    frame(image, 1, 1, 14, 13, DARK)
    for y in (4, 7, 10):
        rect(image, 3, y, 8, y, GREY)
    # A small down arrow at the right.
    for i in range(3):
        rect(image, 10 + i, 6 + i, 14 - i - 2, 6 + i, BLACK)


def calendar(image):
    rect(image, 1, 2, 14, 13, WHITE)
    rect(image, 1, 2, 14, 4, RED)
    frame(image, 1, 2, 14, 13, DARK)
    for x in (4, 7, 10):
        put(image, x, 1, DARK)
    for y in (6, 8, 10, 12):
        for x in range(3, 13, 3):
            put(image, x, y, GREY)
            put(image, x + 1, y, GREY)
    rect(image, 9, 8, 10, 8, RED)


def folder(image, opened):
    rect(image, 1, 3, 6, 4, OCHRE)
    rect(image, 1, 4, 14, 12, YELLOW)
    frame(image, 1, 4, 14, 12, OCHRE)
    if opened:
        for i, y in enumerate(range(7, 13)):
            rect(image, 3 - i // 3, y, 15 - i // 2, y, (255, 236, 150))
        for x in range(2, 16):
            put(image, x, 7, OCHRE)


def calculator(image):
    rect(image, 3, 0, 12, 14, GREY)
    frame(image, 3, 0, 12, 14, DARK)
    rect(image, 5, 2, 10, 4, (200, 230, 200))
    for y in (6, 9, 12):
        for x in (5, 7, 9):
            rect(image, x, y, x + 1, y + 1, WHITE if x < 9 else RED)


def colours(image):
    for i, colour in enumerate((RED, GREEN, BLUE, YELLOW)):
        x = 1 + (i % 2) * 7
        y = 1 + (i // 2) * 7
        rect(image, x, y, x + 5, y + 5, colour)
        frame(image, x, y, x + 5, y + 5, DARK)


def style(image):
    # A capital A and a small o with a tail.
    for y in range(3, 13):
        half = (y - 3) // 2
        put(image, 5 - half, y, NAVY)
        put(image, 5 + half, y, NAVY)
    rect(image, 3, 9, 7, 9, NAVY)
    frame(image, 10, 8, 13, 12, RED)
    put(image, 13, 13, RED)


def percent(image):
    frame(image, 2, 2, 4, 4, BLACK)
    frame(image, 10, 10, 12, 12, BLACK)
    for i in range(11):
        put(image, 12 - i, 1 + i, BLACK)


def alignment(image, position):
    rect(image, 1, 1, 14, 13, WHITE)
    frame(image, 1, 1, 14, 13, GREY)
    # Positions as the layout numbers them: centre, top, bottom, right, left, then the corners.
    xs = {"l": 3, "c": 6, "r": 9}
    ys = {"t": 3, "m": 6, "b": 9}
    where = ["cm", "ct", "cb", "rm", "lm", "rt", "lt", "rb", "lb"][position]
    x, y = xs[where[0]], ys[where[1]]
    rect(image, x, y, x + 3, y + 2, NAVY)


def browse(image):
    rect(image, 1, 1, 9, 12, WHITE)
    frame(image, 1, 1, 9, 12, DARK)
    for y in (4, 6, 8):
        rect(image, 3, y, 7, y, GREY)
    frame(image, 8, 6, 12, 10, BLUE)
    rect(image, 9, 7, 11, 9, (180, 220, 255))
    for i in range(3):
        put(image, 12 + i, 11 + i, DARK)
        put(image, 13 + i, 11 + i, DARK)


def ring(image, cx, cy, radius, colour):
    """A circle two pixels thick around (cx, cy)."""
    for y in range(H):
        for x in range(W):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if radius - 1.0 <= d <= radius + 0.6:
                put(image, x, y, colour)


def female(image, colour):
    ring(image, 7.5, 5, 3.6, colour)
    rect(image, 7, 9, 8, 14, colour)
    rect(image, 5, 11, 10, 12, colour)


def male(image, colour):
    ring(image, 6, 9, 3.6, colour)
    for i in range(4):
        rect(image, 9 + i, 5 - i, 10 + i, 6 - i, colour)
    rect(image, 10, 1, 14, 2, colour)
    rect(image, 13, 1, 14, 5, colour)


def unknown_sex(image):
    # A question mark: the top of a ring down its right side, a stem and a dot.
    ring(image, 7.5, 5, 3.6, GREY)
    for y in range(H):
        for x in range(W):
            if y > 7 or (y > 5 and x < 8):
                put(image, x, y, MASK)
    rect(image, 7, 8, 8, 10, GREY)
    rect(image, 7, 12, 8, 13, GREY)


def record_list(image):
    rect(image, 1, 1, 10, 13, WHITE)
    frame(image, 1, 1, 10, 13, DARK)
    for y in (4, 7, 10):
        rect(image, 3, y, 8, y, GREY)
    # A pointer picking a row.
    for i in range(4):
        rect(image, 11 + i, 7 - i, 11 + i, 7 + i, NAVY)


PINK = (200, 40, 120)
dropdown_list(4)
record_list(9)
male(10, BLUE)
female(11, PINK)
female(14, PINK)
male(15, BLUE)
unknown_sex(16)
calendar(7)
folder(12, False)
folder(13, True)
calculator(25)
colours(26)
style(31)
percent(56)
for position in range(9):
    alignment(68 + position, position)
browse(120)

# The record types' pictures, by register number from image 100 on: the shapes of their Go To commands
# on the toolbars, so that the record-type bar and the menus show one picture for each.
_spec = importlib.util.spec_from_file_location(
    "toolbar_images", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-toolbar-images.py"))
toolbar_images = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(toolbar_images)
def copy_toolbar_image(image, command):
    for y, row in enumerate(toolbar_images.draw_small(command)):
        for x, colour in enumerate(row):
            put(image, x, y, colour)


for register, command in enumerate((33182, 33180, 35226, 35225, 35228, 35229, 33181, 35224, 35227)):
    copy_toolbar_image(100 + register, command)
# The selector buttons and index pictures the record types name: matings, shows, vet visits, trial
# matings, appointments, vaccinations and the organising bodies, in their record types' pictures.
for image, command in ((22, 35226), (23, 35227), (24, 35229), (27, 35228), (28, 33181), (33, 35225), (34, 33182)):
    copy_toolbar_image(image, command)

row_bytes = W * COUNT * 3
padding = (4 - row_bytes % 4) % 4
data = bytearray()
for y in reversed(range(H)):
    for (r, g, b) in pixels[y]:
        data += bytes((b, g, r))
    data += b"\0" * padding
header = struct.pack("<IiiHHIIiiII", 40, W * COUNT, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
with open(sys.argv[1], "wb") as out:
    out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
    out.write(header)
    out.write(data)
