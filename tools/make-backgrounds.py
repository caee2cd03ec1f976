#!/usr/bin/env python3
"""Paints the game's backgrounds, 540 x 960: the word puzzle's (one soft
picture per pack and the menu's) into content/word/backgrounds/, and the
quiz's (its menu and its levels) into content/quiz/backgrounds/. The quiz's
share the word puzzle's light and add a scatter of faint rings, the quiz's
answer bubbles, so the two games read as one app and still apart. Standard
library only: the PNG is written with zlib and struct.

Usage: tools/make-backgrounds.py [CONTENT_DIR]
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


# The quiz's pictures: gradient, light, and the colour of its rings. Deep blue
# and violet, like the word puzzle's menu, behind the white question text.
QUIZ_PICTURES = {
    "menu": ((0x1D, 0x2B, 0x4F), (0x3A, 0x26, 0x6A), (0x9F, 0xC8, 0xFF), (0xFF, 0xFF, 0xFF)),
    "level": ((0x16, 0x20, 0x3A), (0x24, 0x2C, 0x5C), (0x7F, 0xB0, 0xF0), (0xF2, 0xB6, 0x32)),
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


def rings_for(name):
    """Faint rings of the quiz's pictures: (x, y, radius, thickness, strength)."""
    rng = random.Random("rings-" + name)
    return [(rng.uniform(0, 1) * WIDTH, rng.uniform(0, 1) * HEIGHT, rng.uniform(18, 70),
             rng.uniform(3, 7), rng.uniform(0.06, 0.14)) for _ in range(26)]


def ring_glow(x, y, rings):
    glow = 0.0
    for rx, ry, radius, thickness, strength in rings:
        off = abs(math.hypot(x - rx, y - ry) - radius)
        if off < thickness:
            # Soft edges: full at the ring's middle line, none at its rims.
            glow += strength * (1.0 - off / thickness)
    return min(glow, 0.3)


def paint(name, top, bottom, light, ring=None):
    # The same shapes every run, so a regenerated picture is byte-identical.
    rng = random.Random(name)
    blobs = []
    for _ in range(7):
        blobs.append((rng.uniform(-0.1, 1.1) * WIDTH, rng.uniform(-0.05, 1.05) * HEIGHT,
                      rng.uniform(0.18, 0.45) * WIDTH, rng.uniform(0.10, 0.22)))
    rings = rings_for(name) if ring else []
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
            lit = ring_glow(x, y, rings) if rings else 0.0
            i = x * 3
            for k in range(3):
                value = base[k] + (light[k] - base[k]) * glow
                row[i + k] = int(value + (ring[k] - value) * lit + 0.5) if lit else int(value + 0.5)
        rows.append(bytes(row))
    return png(WIDTH, HEIGHT, rows)


def write(path, picture):
    with open(path, "wb") as f:
        f.write(picture)
    print("%s: %d bytes" % (path, os.path.getsize(path)))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
    word = os.path.join(content, "word", "backgrounds")
    quiz = os.path.join(content, "quiz", "backgrounds")
    for out in (word, quiz):
        os.makedirs(out, exist_ok=True)
    for name, (top, bottom, light) in PICTURES.items():
        write(os.path.join(word, name + ".png"), paint(name, top, bottom, light))
    for name, (top, bottom, light, ring) in QUIZ_PICTURES.items():
        write(os.path.join(quiz, name + ".png"), paint("quiz-" + name, top, bottom, light, ring))


if __name__ == "__main__":
    main()
