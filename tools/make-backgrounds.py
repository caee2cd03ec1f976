#!/usr/bin/env python3
"""Paints the word puzzle's backgrounds: one soft picture per pack and the
menu's, 540 x 960, into content/word/backgrounds/. Standard library only: the
PNG is written with zlib and struct.

Usage: tools/make-backgrounds.py [OUTPUT_DIR]
"""

import math
import os
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 540, 960

# Each picture: a vertical gradient (top colour, bottom colour) and the tint
# of the soft light shapes laid over it. Deep tones keep white letters legible.
PICTURES = {
    "main": ((0x1F, 0x3C, 0x6E), (0x5A, 0x2E, 0x7A), (0xFF, 0xD2, 0x8A)),
    "incepator": ((0x17, 0x6E, 0x48), (0x3F, 0xA8, 0x6A), (0xD8, 0xF5, 0xB0)),
    "ucenic": ((0x1A, 0x47, 0x9A), (0x3C, 0x8C, 0xD8), (0xB8, 0xE4, 0xFF)),
    "maestru": ((0x4A, 0x1F, 0x78), (0x9A, 0x4C, 0xC0), (0xFF, 0xC4, 0xE8)),
    "expert": ((0x6E, 0x1A, 0x1A), (0xB8, 0x44, 0x38), (0xFF, 0xC8, 0xA8)),
    "virtuoz": ((0x7A, 0x3A, 0x0C), (0xC8, 0x74, 0x24), (0xFF, 0xE0, 0x9A)),
    "intelept": ((0x0A, 0x4A, 0x50), (0x1C, 0x8C, 0x8E), (0xB0, 0xF0, 0xE8)),
    "campion": ((0x5A, 0x42, 0x08), (0xA8, 0x80, 0x18), (0xFF, 0xEC, 0xA0)),
    "erudit": ((0x6A, 0x12, 0x3A), (0xB4, 0x34, 0x6C), (0xFF, 0xC0, 0xD8)),
    "legenda": ((0x14, 0x1C, 0x5A), (0x3A, 0x4C, 0xAE), (0xC8, 0xD0, 0xFF)),
    "geniu": ((0x3A, 0x28, 0x1E), (0x7A, 0x5A, 0x44), (0xF0, 0xD8, 0xB8)),
}


def png(width, height, rows):
    """A truecolour PNG from rows of bytes (RGB triples)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    previous = bytes(width * 3)
    for row in rows:
        # The "up" filter: smooth vertical gradients turn into long runs of
        # small differences, which keeps the files small.
        raw.append(2)
        raw.extend((row[i] - previous[i]) & 0xFF for i in range(len(row)))
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def paint(name, top, bottom, light):
    # The same shapes every run, so a regenerated picture is byte-identical.
    rng = random.Random(name)
    blobs = []
    for _ in range(7):
        blobs.append((rng.uniform(-0.1, 1.1) * WIDTH, rng.uniform(-0.05, 1.05) * HEIGHT,
                      rng.uniform(0.18, 0.45) * WIDTH, rng.uniform(0.10, 0.22)))
    rows = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        # Ease the gradient so the middle, where the board sits, stays even.
        t = t * t * (3 - 2 * t)
        base = [top[k] + (bottom[k] - top[k]) * t for k in range(3)]
        row = bytearray(WIDTH * 3)
        for x in range(WIDTH):
            glow = 0.0
            for bx, by, radius, strength in blobs:
                d = math.hypot(x - bx, y - by) / radius
                if d < 1.0:
                    # A smooth bump: full strength at the centre, none at the rim.
                    glow += strength * (1.0 - d * d) ** 2
            glow = min(glow, 0.6)
            i = x * 3
            for k in range(3):
                row[i + k] = int(base[k] + (light[k] - base[k]) * glow + 0.5)
        rows.append(bytes(row))
    return png(WIDTH, HEIGHT, rows)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "word", "backgrounds")
    os.makedirs(out, exist_ok=True)
    for name, (top, bottom, light) in PICTURES.items():
        path = os.path.join(out, name + ".png")
        with open(path, "wb") as f:
            f.write(paint(name, top, bottom, light))
        print("%s: %d bytes" % (path, os.path.getsize(path)))


if __name__ == "__main__":
    main()
