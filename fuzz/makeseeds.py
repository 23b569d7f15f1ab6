#!/usr/bin/env python3
"""Writes the seed inputs of the targets that take a picture of any size and shape
(fuzz_palette, fuzz_wallpapercrop, fuzz_painter) into fuzz/corpus/. Each seed is the head
the target reads (sizes, format, options) and a few bytes of pixels: the shapes the app
has to survive, from 1 x 20000 to 20000 x 1. Run it again after changing what a target reads."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The pixel formats in hostilepicture.h's order.
FORMATS = {"rgb32": 0, "argb32": 1, "premultiplied": 2, "grey": 3, "indexed": 4, "rgb888": 5,
           "mono": 6, "rgba64": 7, "alpha8": 8}


def side(s):
    """The two bytes hostileSide() reads back as the side s."""
    if s <= 64:
        code = s - 1
    elif s <= 2048:
        code = 0x4000 | (s - 1)
    elif s >= 20000 - 0x3ff:
        code = 0x8000 | (20000 - s)
    else:
        code = 0xC000 | (s - 1)
    return struct.pack("<H", code)


def picture(w, h, fmt, pixels):
    return side(w) + side(h) + bytes([FORMATS[fmt]]) + pixels


STRIPES = bytes([0xFF, 0x20, 0x20, 0xFF, 0x20, 0xC0, 0x40, 0xFF, 0x30, 0x30, 0xE0, 0xFF])
GREYS = bytes(range(0, 256, 17))
SHAPES = [
    ("square-64", 64, 64, "rgb32", STRIPES),
    ("line-20000x1", 20000, 1, "rgb32", STRIPES),
    ("line-1x20000", 1, 20000, "rgb32", STRIPES),
    ("line-1200x1", 1200, 1, "argb32", STRIPES),
    ("line-1x1200", 1, 1200, "premultiplied", STRIPES),
    ("thin-1200x2", 1200, 2, "rgb888", STRIPES),
    ("wide-600x200", 600, 200, "argb32", STRIPES),
    ("tall-30x600", 30, 600, "grey", GREYS),
    ("indexed-300", 300, 300, "indexed", GREYS),
    ("mono-64x8", 64, 8, "mono", bytes([0xA5, 0x0F])),
    ("deep-40x40", 40, 40, "rgba64", bytes([0, 0xFF, 0, 0x80, 0, 0x20, 0xFF, 0xFF])),
    ("alpha-20", 20, 20, "alpha8", GREYS),
    ("dot-1x1", 1, 1, "rgb32", STRIPES),
]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".bin"), "wb") as f:
        f.write(data)


def main():
    for name, w, h, fmt, pixels in SHAPES:
        pic = picture(w, h, fmt, pixels)
        write("fuzz_palette", name, pic)
        # Two pairs of sizes for the arithmetic (kind 2: as read), then the thumbnail's areas.
        arithmetic = (bytes([2]) + struct.pack("<H", w)) + (bytes([2]) + struct.pack("<H", h)) \
            + (bytes([2]) + struct.pack("<H", 65)) + (bytes([2]) + struct.pack("<H", 120))
        arithmetic += bytes([0]) + struct.pack("<H", 0) + bytes([1]) + struct.pack("<H", 7) \
            + bytes([2]) + struct.pack("<H", 1) + bytes([2]) + struct.pack("<H", 20000)
        write("fuzz_wallpapercrop", name, arithmetic + bytes([30, 60]) + pic)
    # The painter: kind, flags, scale, icon size %, side, glyph size, radius, margin,
    # opacity, angle, the background's size, then the layer.
    kinds = {"tile": 0, "export": 1, "glyph": 2, "neutral": 3}
    for kind, flags, (name, w, h, fmt, pixels) in [
        ("export", 0, SHAPES[1]), ("export", 2 | 4, SHAPES[2]), ("tile", 4, SHAPES[3]),
        ("tile", 8 | 16, SHAPES[4]), ("export", 32, SHAPES[5]), ("glyph", 32 | 1, SHAPES[6]),
        ("neutral", 32, SHAPES[2]), ("tile", 64, SHAPES[0]), ("export", 64 | 16, SHAPES[8]),
    ]:
        head = bytes([kinds[kind], flags, 40, 90, 32, 35, 20, 3, 255, 45, 50, 12])
        write("fuzz_painter", f"{kind}-{name}", head + picture(w, h, fmt, pixels))


if __name__ == "__main__":
    main()
