#!/usr/bin/env python3
"""Draws the pictures of the progress windows, written as 24-bit BMP files into the resources folder:
    bitmaps/busy_picture.bmp     the busy picture: a cavy sitting in a meadow, 240 by 240 pixels taken at
                                 300 dots per inch (about 77 screen pixels at 96 dpi)
    animations/database.bmp      animation 1505 (opening and saving a database): an hourglass whose sand
                                 runs down, then turns over
    animations/check.bmp         animation 103 (check and repair): a magnifying glass circling over a
                                 record card
An animation is a strip of square frames side by side (as many as the strip is wide divided by its
height), magenta (0xFF00FF) for transparent; the edges of its shapes are blended into a light grey, the
colour of a window's face. Run it again after changing a picture:
    scripts/make-progress-pictures.py resources
"""
import math
import os
import struct
import sys

MASK = (255, 0, 255)
FACE = (224, 224, 224)
PICTURE_DPI = 300
ANIMATION_DPI = 96


def pixels_per_metre(dpi):
    return round(dpi / 0.0254)


def blend(under, over, amount):
    return tuple(u + (o - u) * amount for u, o in zip(under, over))


# --- Shapes: functions of a point that say whether it lies inside ---

def ellipse(cx, cy, rx, ry, degrees=0.0):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0
    return inside


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(x0, y0, x1, y1, width):
    """A thick line with round ends."""
    length2 = (x1 - x0) ** 2 + (y1 - y0) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / length2))
        px, py = x0 + t * (x1 - x0), y0 + t * (y1 - y0)
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def turned(shape, cx, cy, degrees, scale):
    """The shape turned about (cx, cy) and scaled from there."""
    c, s = math.cos(math.radians(-degrees)), math.sin(math.radians(-degrees))

    def inside(x, y):
        dx, dy = (x - cx) / scale, (y - cy) / scale
        return shape(cx + dx * c - dy * s, cy + dx * s + dy * c)
    return inside


# --- Painting: layers over a background, several samples a pixel ---

def paint(width, height, layers, background, samples):
    """Each layer is (shape, colour), painted in order; a colour may be a function of the point. The
    background is a colour, a function of the point, or None (nothing: the mask colour where a whole
    pixel is nothing, the face colour under the edges)."""
    rows = []
    step = 1.0 / samples
    for py in range(height):
        row = []
        for px in range(width):
            total = [0.0, 0.0, 0.0]
            empty = 0
            for sy in range(samples):
                for sx in range(samples):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    colour = background(x, y) if callable(background) else background
                    for shape, paint_colour in layers:
                        if shape(x, y):
                            colour = paint_colour(x, y) if callable(paint_colour) else paint_colour
                    if colour is None:
                        empty += 1
                        colour = FACE
                    for i in range(3):
                        total[i] += colour[i]
            count = samples * samples
            if empty == count:
                row.append(MASK)
            else:
                row.append(tuple(min(255, round(t / count)) for t in total))
        rows.append(row)
    return rows


def write_bmp(path, rows, dpi):
    height, width = len(rows), len(rows[0])
    padding = (4 - width * 3 % 4) % 4
    data = bytearray()
    for row in reversed(rows):
        for (r, g, b) in row:
            data += bytes((b, g, r))
        data += b"\0" * padding
    ppm = pixels_per_metre(dpi)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), ppm, ppm, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header)
        out.write(data)


def strip(frames):
    return [sum((frame[y] for frame in frames), []) for y in range(len(frames[0]))]


# --- The busy picture ---

SKY_TOP, SKY_LOW = (186, 216, 240), (236, 244, 250)
GRASS_TOP, GRASS_LOW = (160, 206, 124), (112, 170, 88)
GINGER, GINGER_DARK = (204, 136, 70), (168, 104, 52)
CHOCOLATE, CREAM = (92, 62, 44), (250, 245, 234)
SKIN, EAR_INSIDE, NOSE = (232, 186, 166), (226, 158, 150), (206, 120, 118)
EYE, SHINE = (34, 24, 20), (255, 255, 255)


def meadow_edge(x):
    return 172 + 7 * math.sin(x / 34.0) + 4 * math.sin(x / 13.0 + 1.0)


def sky(x, y):
    return blend(SKY_TOP, SKY_LOW, min(1.0, y / 170.0))


def grass(x, y):
    return blend(GRASS_TOP, GRASS_LOW, min(1.0, max(0.0, (y - 165) / 75.0)))


def ginger(x, y):
    """Darker towards the belly, so that the cavy looks round."""
    return blend(GINGER, GINGER_DARK, min(1.0, max(0.0, (y - 150) / 40.0)))


def busy_picture():
    size = 240
    body = ellipse(104, 146, 64, 42)
    head = ellipse(162, 136, 32, 27, -8)
    layers = [
        (circle(196, 46, 30), (252, 238, 196)),
        (circle(196, 46, 21), (255, 222, 128)),
        (lambda x, y: y >= meadow_edge(x), grass),
        (ellipse(112, 188, 74, 9), (118, 168, 92)),
    ]
    # Tufts of grass in front of and behind the cavy.
    for tx, ty in ((20, 200), (44, 214), (196, 204), (222, 196), (176, 222), (90, 226)):
        for lean in (-5, 0, 5):
            layers.append((polygon([(tx - 3, ty), (tx + 3, ty), (tx + lean * 1.6, ty - 16)]), (96, 150, 72)))
    layers += [
        (ellipse(70, 186, 14, 6), SKIN),   # hind foot
        (body, ginger),
        (both(body, lambda x, y: x < 66 + 6 * math.sin(y / 9.0)), CHOCOLATE),
        (both(body, lambda x, y: 88 + 5 * math.sin(y / 8.0) < x < 120 + 4 * math.sin(y / 10.0)), CREAM),
        (head, ginger),
        (ellipse(148, 110, 12, 9, -25), GINGER_DARK),
        (ellipse(149, 111, 7, 5, -25), EAR_INSIDE),
        (ellipse(152, 186, 10, 5), SKIN),  # fore foot
        (circle(171, 128, 5.5), EYE),
        (circle(172.8, 126.2, 1.8), SHINE),
        (ellipse(192, 141, 3.6, 2.8), NOSE),
    ]
    border = lambda x, y: x < 3 or y < 3 or x > size - 3 or y > size - 3
    layers.append((border, (122, 142, 156)))
    return paint(size, size, layers, sky, 3)


# --- Animation 1505: the hourglass ---

WOOD, WOOD_DARK = (164, 112, 58), (118, 78, 38)
GLASS, GLASS_EDGE = (214, 234, 248), (104, 134, 164)
SAND = (230, 184, 88)
HOURGLASS_FRAMES = 12
SAND_FRAMES = 10


def glass_half_width(y):
    return 1.3 + 5.6 * (abs(y - 16.0) / 9.5) ** 0.75


def hourglass_layers(sand, phase):
    """sand: the share that has run down (0 to 1); phase moves the falling grains."""
    glass = lambda x, y: 6.5 <= y <= 25.5 and abs(x - 16) <= glass_half_width(y)
    glass_edge = lambda x, y: 5.8 <= y <= 26.2 and abs(x - 16) <= glass_half_width(y) + 0.9
    top_level = 8.5 + 7.3 * sand
    top_sand = lambda x, y: glass(x, y) and top_level <= y <= 16.0
    pile_top = 25.5 - 8.0 * sand
    bottom_sand = lambda x, y: glass(x, y) and y >= 16.0 and y >= pile_top + 0.35 * abs(x - 16)
    layers = [
        (glass_edge, GLASS_EDGE),
        (glass, GLASS),
        (top_sand, SAND),
        (bottom_sand, SAND),
        (box(3, 2, 29, 5.5), WOOD),
        (box(3, 26.5, 29, 30), WOOD),
        (box(5, 5.5, 7, 26.5), WOOD_DARK),
        (box(25, 5.5, 27, 26.5), WOOD_DARK),
    ]
    if 0.0 < sand < 1.0:
        falling = lambda x, y: abs(x - 16) <= 0.6 and 16.0 <= y <= pile_top and (y + phase * 1.5) % 3.0 < 1.8
        layers.insert(4, (falling, SAND))
    return layers


def hourglass_frames():
    frames = []
    for i in range(HOURGLASS_FRAMES):
        if i < SAND_FRAMES:
            layers = hourglass_layers(i / (SAND_FRAMES - 1), i)
        else:
            # Turned over in two steps, smaller so that its corners stay inside the frame; the next frame,
            # the first, is the glass upside down again.
            turn = 180.0 * (i - SAND_FRAMES + 1) / (HOURGLASS_FRAMES - SAND_FRAMES + 1)
            layers = [(turned(shape, 16, 16, turn, 0.78), colour) for shape, colour in hourglass_layers(1.0, 0)]
        frames.append(paint(32, 32, layers, None, 4))
    return frames


# --- Animation 103: the magnifying glass over a record card ---

CARD, CARD_EDGE, CARD_LINE, CARD_HEAD = (252, 252, 250), (96, 100, 108), (150, 156, 166), (88, 138, 196)
LENS_RIM, HANDLE = (56, 58, 70), (150, 98, 46)
LENS_TINT = (150, 200, 240)
CHECK_FRAMES = 8


def check_frames():
    frames = []
    for i in range(CHECK_FRAMES):
        angle = 2 * math.pi * i / CHECK_FRAMES
        cx, cy = 13 + 4 * math.cos(angle), 13 + 4 * math.sin(angle)
        layers = [
            (box(3, 3, 23, 29), CARD_EDGE),
            (box(4, 4, 22, 28), CARD),
            (box(6, 6.5, 20, 9), CARD_HEAD),
        ]
        for line_y in (12, 15.5, 19, 22.5):
            layers.append((box(6, line_y, 20, line_y + 1.3), CARD_LINE))
        lens = circle(cx, cy, 5.6)
        layers += [
            (segment(cx + 5, cy + 5, cx + 9.5, cy + 9.5, 3.4), HANDLE),
            (circle(cx, cy, 7.2), LENS_RIM),
            (lens, LENS_TINT),
        ]
        # The lens shows the card under it, tinted and a little larger.
        under = [(shape, colour) for shape, colour in layers[:3 + 4]]

        def magnified(x, y, cx=cx, cy=cy, under=under):
            ux, uy = cx + (x - cx) / 1.4, cy + (y - cy) / 1.4
            colour = FACE
            for shape, colour_under in under:
                if shape(ux, uy):
                    colour = colour_under
            return blend(colour, LENS_TINT, 0.3)
        layers[-1] = (lens, magnified)
        layers.append((circle(cx - 2.2, cy - 2.2, 1.2), (255, 255, 255)))
        frames.append(paint(32, 32, layers, None, 4))
    return frames


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    write_bmp(os.path.join(folder, "bitmaps", "busy_picture.bmp"), busy_picture(), PICTURE_DPI)
    write_bmp(os.path.join(folder, "animations", "database.bmp"), strip(hourglass_frames()), ANIMATION_DPI)
    write_bmp(os.path.join(folder, "animations", "check.bmp"), strip(check_frames()), ANIMATION_DPI)


main()
