#!/usr/bin/env python3
"""Writes the program's own cursor files into resources/cursors from the pictures below.

Each picture is 32 by 32 at most: "X" black, "o" white, anything else clear. A cursor file holds one
32-bit image of 32 by 32 pixels (rows bottom up, then the 1-bit mask, 1 where the screen shows
through) and its hot spot. Running it again writes the same bytes.
"""

import os
import struct
import sys

OPEN_HAND = """
.........XX
......XX.XooXXX
.....XooXXooXooX
.....XooXXooXooX.XX
.....XooXXooXooXXooX
.....XooXXooXooXXooX
.....XooXXooXooXXooX
.....XooXXooXooXXooX
..XX.XooooooooooooooX
.XooXXoooooooooooooooX
.XoooXoooooooooooooooX
..XoooooooooooooooooX
...XooooooooooooooooX
....XoooooooooooooooX
....XooooooooooooooX
.....XoooooooooooooX
......XooooooooooX
......XooooooooooX
......XXXXXXXXXXXX
"""

POINTING_HAND = """
.....XX
....XooX
....XooX
....XooX
....XooX
....XooXXX
....XooXooXXX
....XooXooXooXX
.XX.XooXooXooXoX
XooXXooooooooXoX
XoooXoooooooooX
.XooXoooooooooX
..XoXoooooooooX
..XooooooooooX
...XoooooooooX
...XooooooooX
....XoooooooX
....XoooooooX
....XXXXXXXXX
"""

ARROW_WITH_PLUS = """
X
XX
XoX
XooX
XoooX
XooooX
XoooooX
XooooooX
XoooooooX
XooooooooX
XoooooXXXXX
XooXooX
XoX.XooX
XX..XooX..XXXXXXXXX
X....XooX.XoooooooX
.....XooX.XoooXoooX
......XX..XoooXoooX
..........XoXXXXXoX
..........XoooXoooX
..........XoooXoooX
..........XoooooooX
..........XXXXXXXXX
"""

# Resource number, file name, picture and hot spot.
CURSORS = [
    (1201, "can_drag.cur", OPEN_HAND, (11, 10)),
    (1202, "follow_link.cur", POINTING_HAND, (5, 1)),
    (1208, "add_item.cur", ARROW_WITH_PLUS, (0, 0)),
]

SIZE = 32


def cursor_bytes(picture, hot_spot):
    rows = [row for row in picture.strip("\n").split("\n")]
    pixels = [[None] * SIZE for _ in range(SIZE)]
    for y, row in enumerate(rows[:SIZE]):
        for x, mark in enumerate(row[:SIZE]):
            if mark == "X":
                pixels[y][x] = (0, 0, 0)
            elif mark == "o":
                pixels[y][x] = (255, 255, 255)
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            pixel = pixels[y][x]
            if pixel is None:
                colour += bytes((0, 0, 0, 0))
                bits |= 1 << (31 - x)
            else:
                colour += bytes((pixel[2], pixel[1], pixel[0], 255))
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = header + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_spot[0], hot_spot[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "cursors")
    if len(sys.argv) > 1:
        folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for _, name, picture, hot_spot in CURSORS:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(cursor_bytes(picture, hot_spot))


if __name__ == "__main__":
    main()
