#!/usr/bin/env python3
"""Draws the main window's toolbar strips from one set of shapes, so that the large toolbar (103,
48 by 51 pixels an image) and the small one (104, 16 by 15) share one style and each is drawn at its
own size rather than scaled. Shapes are given on a 16 by 16 grid and filled without smoothing, so
every edge stays crisp. The large strip is a 24-bit BMP with magenta (0xFF00FF) transparent; the small
one, whose images the menus show too, is a 16-colour BMP on the button face colour (192, 192, 192),
which the menus take as transparent, as is the small strip of the menus' pictures of commands on no
toolbar (18200). Writes all three:
    scripts/make-toolbar-images.py resources/bitmaps
With a second folder it also draws the program's icon there (program.ico: a cavy on a green tile, at
16, 32 and 48 pixels, 32-bit with transparency):
    scripts/make-toolbar-images.py resources/bitmaps resources/icons
"""
import os
import struct
import sys

MASK = (255, 0, 255)
INK, PAPER, SHADE = (40, 48, 64), (255, 255, 255), (150, 158, 170)
BLUE, GREEN, RED, GOLD, BROWN = (44, 100, 190), (46, 140, 70), (196, 48, 40), (236, 180, 50), (150, 96, 48)

# Pictures of commands that are on no toolbar, which the menus show: the father and mother popups.
MENU_ONLY = [35248, 35247]
LARGE = [33212, 33218, 33205, 33207, 0, 57603, 33282, 0, 33192, 0, 33180, 33182, 35226, 35225, 35229, 35228,
         33181, 35224, 35227, 0, 33211, 33229, 33215, 33224, 33222, 33217, 33221, 0, 33163, 33153, 33167, 0,
         33158, 33154, 0, 57667, 57664, 33188]
SMALL = [33212, 33218, 33205, 33207, 0, 57600, 57601, 57603, 33282, 33119, 33277, 33111, 35287, 57665, 0,
         33192, 33190, 33191, 33189, 0, 33180, 33182, 35226, 35225, 35229, 35228, 33181, 35224, 35227, 0,
         33211, 33210, 33229, 33215, 33216, 33224, 33237, 33222, 33217, 33221, 0, 33241, 33242, 33243, 33245,
         33246, 0, 33233, 33236, 33235, 33234, 0, 33163, 33153, 33167, 0, 33158, 33166, 33154, 0, 35191,
         35200, 35193, 35192, 35190, 35202, 0, 33121, 33114, 33125, 33116, 33120, 33126, 33127, 33115, 0,
         57667, 33187, 34300, 33183, 57664, 33188, 33185]


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[MASK] * w for _ in range(h)]
        self.sx, self.sy = w / 16.0, h / 16.0

    def fill(self, inside, colour):
        for y in range(self.h):
            for x in range(self.w):
                if inside((x + 0.5) / self.sx, (y + 0.5) / self.sy):
                    self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def box(self, x0, y0, x1, y1, face, edge=INK):
        self.rect(x0, y0, x1, y1, edge)
        t = 1.0 if self.w < 32 else 0.5
        self.rect(x0 + t, y0 + t, x1 - t, y1 - t, face)

    def disc(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r, colour, face):
        self.disc(cx, cy, r, colour)
        self.disc(cx, cy, r - (1.0 if self.w < 32 else 0.6), face)

    def poly(self, points, colour):
        def inside(x, y):
            hit = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[i - 1]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    hit = not hit
            return hit
        self.fill(inside, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
        self.fill(inside, colour)


def arrow(c, left, colour):
    s = 1 if left else -1
    m = 8
    c.poly([(m - s * 6, 8), (m, 2), (m, 5.5), (m + s * 6, 5.5), (m + s * 6, 10.5), (m, 10.5), (m, 14)], INK)
    c.poly([(m - s * 4.6, 8), (m - s * 0.8, 4.1), (m - s * 0.8, 6.5), (m + s * 5, 6.5), (m + s * 5, 9.5),
            (m - s * 0.8, 9.5), (m - s * 0.8, 11.9)], colour)


def page(c, band=None):
    c.box(3, 1, 13, 15, PAPER)
    for y in (5, 8, 11):
        c.rect(5, y, 11, y + 0.9, SHADE)
    if band:
        c.rect(3.5, 1.5, 12.5, 3.2, band)


def cavy(c, colour):
    c.disc(7, 9.5, 5.5, INK)
    c.disc(7, 9.5, 4.6, colour)
    c.disc(12, 8, 3.2, INK)
    c.disc(12, 8, 2.4, colour)
    c.disc(12.6, 7.2, 0.7, INK)
    c.disc(10.5, 5, 1.2, INK)


def person(c, colour):
    c.disc(8, 5, 3.3, INK)
    c.disc(8, 5, 2.5, (240, 200, 160))
    c.poly([(2, 15), (3.5, 10), (12.5, 10), (14, 15)], INK)
    c.poly([(3, 14.5), (4.2, 10.8), (11.8, 10.8), (13, 14.5)], colour)


def heart(c, colour):
    c.disc(5.5, 6.5, 3.2, colour)
    c.disc(10.5, 6.5, 3.2, colour)
    c.poly([(2.4, 7.5), (13.6, 7.5), (8, 14)], colour)


def calendar(c, mark):
    c.box(2, 3, 14, 15, PAPER)
    c.rect(2.5, 3.5, 13.5, 6, RED)
    for x in (5, 11):
        c.rect(x - 0.5, 1.5, x + 0.5, 4.5, INK)
    c.rect(9, 9, 12, 12, mark)


def syringe(c):
    c.line(3, 13, 12, 4, 3.2, INK)
    c.line(3.5, 12.5, 11.5, 4.5, 2, (190, 220, 240))
    c.line(12, 4, 14.5, 1.5, 1, INK)
    c.line(1.5, 14.5, 3.5, 12.5, 1, INK)


def coin(c):
    c.ring(8, 8, 6.5, INK, GOLD)
    c.rect(7.3, 4, 8.7, 12, BROWN)


def rosette(c):
    c.poly([(5, 9), (3, 15), (6, 13.5), (7.5, 15), (8, 10)], RED)
    c.poly([(11, 9), (13, 15), (10, 13.5), (8.5, 15), (8, 10)], RED)
    c.ring(8, 6.5, 5, INK, BLUE)
    c.disc(8, 6.5, 2, GOLD)


def plus(c):
    page(c)
    c.rect(9, 10.5, 15, 13.5, INK)
    c.rect(10.5, 9, 13.5, 15, INK)
    c.rect(9.7, 11.2, 14.3, 12.8, GREEN)
    c.rect(11.2, 9.7, 12.8, 14.3, GREEN)


def pencil(c, on_page=True):
    if on_page:
        page(c)
    c.line(5, 13, 13.5, 4.5, 3, INK)
    c.line(5.5, 12.5, 13, 5, 1.6, GOLD)
    c.poly([(3, 15), (4, 12), (6, 14)], INK)


def cross(c):
    page(c)
    c.line(8.5, 9, 14.5, 15, 2.4, RED)
    c.line(14.5, 9, 8.5, 15, 2.4, RED)


def magnifier(c, extra=None):
    c.ring(6.5, 6.5, 5, INK, (210, 232, 250))
    c.line(10, 10, 14.5, 14.5, 2.6, INK)
    if extra == "next":
        c.poly([(11, 1), (15, 4), (11, 7)], GREEN)
    elif extra == "power":
        c.poly([(7, 3), (5, 7), (7, 7), (5.5, 10.5), (9, 6), (7, 6), (8.5, 3)], GOLD)
    elif extra == "tag":
        c.rect(4.5, 5.5, 8.5, 7.5, RED)


def printer(c):
    c.box(4, 1, 12, 7, PAPER)
    c.box(1, 6, 15, 12, SHADE)
    c.box(4, 10, 12, 15, PAPER)
    c.disc(13, 8, 0.8, GREEN)


def disk(c):
    c.box(1.5, 1.5, 14.5, 14.5, BLUE)
    c.rect(4, 2, 12, 6.5, PAPER)
    c.rect(9.5, 2.5, 11, 5.5, INK)
    c.rect(3.5, 9, 12.5, 14, (220, 226, 234))


def folder(c, opened=False):
    c.poly([(1, 3), (6, 3), (7, 5), (15, 5), (15, 14), (1, 14)], INK)
    c.poly([(1.8, 3.8), (5.5, 3.8), (6.5, 5.8), (14.2, 5.8), (14.2, 13.2), (1.8, 13.2)], GOLD)
    if opened:
        c.poly([(3, 8), (15.5, 8), (13.5, 14), (1, 14)], (250, 215, 110))


def envelope(c):
    c.box(1, 4, 15, 13, PAPER)
    c.line(1.5, 4.5, 8, 9.5, 1.2, INK)
    c.line(14.5, 4.5, 8, 9.5, 1.2, INK)


def globe(c):
    c.ring(8, 8, 6.8, INK, (110, 170, 230))
    c.poly([(4, 4), (8, 3), (8, 7), (5, 9), (3.5, 7)], GREEN)
    c.poly([(9, 9), (12.5, 8), (12, 12.5), (9.5, 13)], GREEN)


def question(c, colour=BLUE):
    c.ring(8, 8, 7, INK, colour)
    c.ring(8, 6.3, 2.8, PAPER, colour)
    c.rect(5, 6.3, 8, 9.5, colour)
    c.rect(7.3, 8.5, 8.7, 10.5, PAPER)
    c.rect(7.3, 11.5, 8.7, 13, PAPER)


def info(c):
    c.ring(8, 8, 7, INK, GREEN)
    c.rect(7.2, 6.5, 8.8, 12.5, PAPER)
    c.disc(8, 4.3, 1.1, PAPER)


def wizard(c):
    c.line(3, 14, 11, 6, 1.8, INK)
    c.poly([(11, 1), (12, 4), (15, 5), (12, 6), (11, 9), (10, 6), (7, 5), (10, 4)], GOLD)


def columns(c, which):
    c.box(1, 2, 15, 14, PAPER)
    for x in (5.5, 10.5):
        c.rect(x - 0.4, 2, x + 0.4, 14, SHADE)
    c.rect(1.5, 2.5, 14.5, 4.5, BLUE if which == 0 else SHADE)
    if which == 1:
        c.poly([(11, 7), (14, 7), (12.5, 12)], RED)
    elif which == 2:
        c.rect(2, 7, 14, 8.5, GOLD)


def tag(c, colour, mark=None):
    c.poly([(1, 8), (5, 3), (15, 3), (15, 13), (5, 13)], INK)
    c.poly([(2.3, 8), (5.5, 4), (14, 4), (14, 12), (5.5, 12)], colour)
    c.disc(5.5, 8, 1.1, PAPER)
    if mark == "all":
        c.rect(8, 6.5, 12.5, 9.5, PAPER)
    elif mark == "none":
        c.line(8, 5, 13, 11, 1.4, RED)


def go_tag(c, first, forward):
    tag(c, GOLD)
    s = 1 if forward else -1
    c.poly([(8 + s * 3, 8), (8 - s * 1, 5), (8 - s * 1, 11)], INK)
    c.rect(10.5 if forward == first else 5.5, 5, 11.5 if forward == first else 6.5, 11, INK)


def gear(c, colour):
    for i in range(8):
        import math
        a = i * math.pi / 4
        c.disc(8 + 5.5 * math.cos(a), 8 + 5.5 * math.sin(a), 1.6, INK)
    c.ring(8, 8, 5.5, INK, colour)
    c.disc(8, 8, 2, PAPER)


def clipboard(c):
    c.box(2, 2, 14, 15, BROWN)
    c.box(4, 4, 12, 14, PAPER)
    c.rect(6, 1, 10, 3.5, INK)


def door(c):
    c.box(4, 1, 12, 15, BROWN)
    c.disc(10, 8.5, 0.8, GOLD)
    c.poly([(12, 1), (15, 3), (15, 15), (12, 15)], INK)


def book(c):
    c.box(2, 1.5, 14, 14.5, BLUE)
    c.rect(4.5, 2, 5.2, 14, INK)
    c.rect(7, 5, 12, 6.2, PAPER)


def lightbulb(c):
    c.ring(8, 6.5, 5, INK, GOLD)
    c.box(5.5, 10.5, 10.5, 15, SHADE)


def label_sheet(c):
    c.box(2, 1, 14, 15, PAPER)
    for y in (3, 7, 11):
        for x in (3.5, 8.8):
            c.rect(x, y, x + 3.7, y + 2.5, (200, 220, 245))


def style_letters(c):
    c.poly([(2, 14), (6, 2), (8, 2), (12, 14), (9.5, 14), (7, 5.5), (4.5, 14)], INK)
    c.rect(4.5, 9.5, 9.5, 11, INK)
    c.disc(12.5, 11.5, 2.7, RED)


def toolbar_custom(c, large):
    c.box(1, 3 if large else 5, 15, 12 if large else 11, SHADE)
    for x in (3, 7, 11):
        c.rect(x, 5 if large else 6.5, x + 2.5, 9 if large else 9.5, BLUE)
    pencil_tip = [(10, 15), (11, 12.5), (15.5, 8), (16, 10)]
    c.poly(pencil_tip, GOLD)


DRAW = {
    33212: lambda c: arrow(c, True, BLUE), 33218: lambda c: arrow(c, False, BLUE),
    33205: envelope, 33207: globe, 57600: lambda c: page(c, GREEN), 57601: lambda c: folder(c, True),
    57603: disk, 33282: printer, 33119: lambda c: columns(c, 2), 33277: lambda c: (page(c, BLUE), arrow_small(c)),
    33111: lambda c: (page(c), pencil(c, False)), 35287: lambda c: magnifier(c, "power"), 57665: door,
    33192: wizard, 33190: lambda c: columns(c, 1), 33191: lambda c: columns(c, 2), 33189: lambda c: columns(c, 0),
    33180: lambda c: cavy(c, (214, 160, 96)), 33182: lambda c: person(c, BLUE), 35226: lambda c: heart(c, RED),
    35225: syringe, 35229: lambda c: (page(c, RED), red_cross(c)), 35228: lambda c: heart(c, (230, 140, 170)),
    33181: lambda c: calendar(c, BLUE), 35224: coin, 35227: rosette, 33211: plus,
    33210: lambda c: (page(c), page_offset(c)), 33229: pencil, 33215: cross, 33216: lambda c: (cross(c), page_offset(c)),
    33224: magnifier, 33237: lambda c: magnifier(c, "tag"), 33222: lambda c: magnifier(c),
    33217: lambda c: magnifier(c, "next"), 33221: lambda c: magnifier(c, "power"),
    33241: lambda c: tag(c, GOLD), 33242: lambda c: tag(c, GOLD, "all"), 33243: lambda c: tag(c, GREEN, "all"),
    33245: lambda c: tag(c, GOLD, "none"), 33246: lambda c: tag(c, GREEN, "none"),
    33233: lambda c: go_tag(c, True, False), 33236: lambda c: go_tag(c, False, False),
    33235: lambda c: go_tag(c, False, True), 33234: lambda c: go_tag(c, True, True),
    33163: printer, 33153: clipboard, 33167: disk, 33158: lambda c: page(c, GOLD), 33166: lambda c: page(c, SHADE),
    33154: lambda c: (page(c), pencil(c, False)), 35191: lambda c: gear(c, GREEN), 35200: style_letters,
    35193: syringe, 35192: coin, 35190: lambda c: (coin(c), minus(c)), 35202: lambda c: (coin(c), percent(c)),
    33121: printer, 33114: label_sheet, 33125: style_letters, 33116: info, 33120: lambda c: gear(c, SHADE),
    33126: lambda c: toolbar_custom(c, True), 33127: lambda c: toolbar_custom(c, False), 33115: lambda c: gear(c, BLUE),
    57667: book, 33187: lightbulb, 34300: lambda c: question(c, GREEN), 33183: question, 57664: info,
    33188: globe, 33185: envelope,
    35248: lambda c: male(c, BLUE), 35247: lambda c: female(c, (230, 140, 170)),
}


def male(c, colour):
    c.ring(6.5, 9.5, 4.5, colour, MASK)
    c.line(9.5, 6.5, 13.5, 2.5, 1.6, colour)
    c.poly([(9.5, 1.5), (15, 1.5), (15, 7)], colour)


def female(c, colour):
    c.ring(8, 5.5, 4.5, colour, MASK)
    c.rect(7.2, 9.5, 8.8, 15.5, colour)
    c.rect(5, 12, 11, 13.6, colour)


def arrow_small(c):
    c.poly([(9, 9), (15, 12), (9, 15)], GREEN)


def page_offset(c):
    c.box(1, 4, 8, 15, PAPER)


def red_cross(c):
    c.rect(6.5, 7, 9.5, 14, RED)
    c.rect(4.5, 9, 11.5, 12, RED)


def minus(c):
    c.rect(9, 12, 15, 14.5, RED)


def percent(c):
    c.line(10, 15, 15, 10, 1.2, INK)
    c.disc(10.5, 10.5, 1, INK)
    c.disc(14.5, 14.5, 1, INK)


def strip(ids, w, h):
    images = []
    for command in ids:
        if command == 0:
            continue
        c = Canvas(w, h)
        DRAW[command](c)
        images.append(c.px)
    return images


# The small strip's colours: the button face first, then every colour the shapes use.
SMALL_PALETTE = [(192, 192, 192), INK, PAPER, SHADE, BLUE, GREEN, RED, GOLD, BROWN, (240, 200, 160),
                 (190, 220, 240), (214, 160, 96), (230, 140, 170), (110, 170, 230), (210, 232, 250),
                 (250, 215, 110)]


def nearest(colour):
    if colour == MASK:
        return 0
    return min(range(1, len(SMALL_PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(SMALL_PALETTE[i], colour)))


def write_bmp_16(path, images, w, h):
    width = w * len(images)
    row_bytes = (width + 1) // 2
    padding = (4 - row_bytes % 4) % 4
    data = bytearray()
    for y in reversed(range(h)):
        indexes = [nearest(pixel) for image in images for pixel in image[y]]
        if len(indexes) % 2:
            indexes.append(0)
        for i in range(0, len(indexes), 2):
            data.append(indexes[i] << 4 | indexes[i + 1])
        data += b"\0" * padding
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in SMALL_PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, width, h, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(palette)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset))
        out.write(header)
        out.write(palette)
        out.write(data)


def write_bmp(path, images, w, h):
    width = w * len(images)
    row_bytes = width * 3
    padding = (4 - row_bytes % 4) % 4
    data = bytearray()
    for y in reversed(range(h)):
        for image in images:
            for (r, g, b) in image[y]:
                data += bytes((b, g, r))
        data += b"\0" * padding
    header = struct.pack("<IiiHHIIiiII", 40, width, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header)
        out.write(data)


def program_icon(c):
    c.box(0.5, 0.5, 15.5, 15.5, (70, 150, 80), (30, 80, 40))
    cavy(c, (214, 160, 96))


def write_ico(path, sizes):
    images = []
    for size in sizes:
        c = Canvas(size, size)
        program_icon(c)
        xor = bytearray()
        for y in reversed(range(size)):
            for (r, g, b) in c.px[y]:
                xor += bytes((b, g, r, 0 if (r, g, b) == MASK else 255))
        mask_row = ((size + 31) // 32) * 4
        mask = bytearray()
        for y in reversed(range(size)):
            bits = bytearray(mask_row)
            for x, pixel in enumerate(c.px[y]):
                if pixel == MASK:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append((size, header + xor + mask))
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def draw_small(command):
    """One command's picture at the small size (16 by 15, magenta transparent), for other strips."""
    c = Canvas(16, 15)
    DRAW[command](c)
    return c.px


if __name__ == "__main__":
    folder_out = sys.argv[1]
    write_bmp(os.path.join(folder_out, "toolbar_large.bmp"), strip(LARGE, 48, 51), 48, 51)
    write_bmp_16(os.path.join(folder_out, "toolbar_small.bmp"), strip(SMALL, 16, 15), 16, 15)
    write_bmp_16(os.path.join(folder_out, "menu_images.bmp"), strip(MENU_ONLY, 16, 15), 16, 15)
    if len(sys.argv) > 2:
        write_ico(os.path.join(sys.argv[2], "program.ico"), (16, 32, 48))
