#!/usr/bin/env python3
"""Packs resources/tips/tips.txt into the Tip of the Day resources: tips50.bin lists the parts (a
16-bit count, then a 16-bit size and resource id per part), tips51.bin and tips52.bin hold the stream
(the tip count, one 16-byte entry per tip, then the texts), all little-endian."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tips")


def read_tips(path):
    tips = []
    for line in open(path, encoding="cp1252").read().split("\n"):
        if line.startswith("#"):
            continue
        if line.startswith("== "):
            _, topic, title = line.split(" ", 2)
            tips.append([int(topic), title, []])
        elif tips:
            tips[-1][2].append(line)
    return [(topic, title, "\n".join(body).strip("\n")) for topic, title, body in tips]


def pack(tips):
    texts = b""
    entries = b""
    base = 4 + 16 * len(tips)
    for topic, title, body in tips:
        t, b = title.encode("cp1252"), body.encode("cp1252")
        entries += struct.pack("<IIHHHH", base + len(texts), topic, len(t), len(b), 0, 0)
        texts += t + b
    return struct.pack("<I", len(tips)) + entries + texts


def main():
    stream = pack(read_tips(os.path.join(HERE, "tips.txt")))
    split = len(stream) - len(stream) // 7
    parts = [(stream[:split], 51), (stream[split:], 52)]
    index = struct.pack("<H", len(parts))
    for data, resource in parts:
        index += struct.pack("<HH", len(data), resource)
        open(os.path.join(HERE, "tips%d.bin" % resource), "wb").write(data)
    open(os.path.join(HERE, "tips50.bin"), "wb").write(index)


if __name__ == "__main__":
    main()
