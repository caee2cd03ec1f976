#!/usr/bin/env python3
"""Paints the browser build's icons from the game's own art: the menu
background's gradient and light (tools/make-backgrounds.py) behind the
letter wheel, six cream letter tiles on a ring around a gold "L". Writes
into web/icons/:

    icon-192.png, icon-512.png   rounded squares, transparent corners ("any")
    icon-maskable-512.png        full bleed, the wheel inside the central 80 %
                                 circle a launcher's mask always keeps
    apple-touch-icon.png         180 px, full bleed (the system rounds it)
    favicon.ico                  16, 32 and 48 px PNGs in one icon file

Standard library only; the same pixels every run.

Usage: tools/make-icons.py [OUTPUT_DIR]
"""

import importlib.util
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("backgrounds", os.path.join(HERE, "make-backgrounds.py"))
backgrounds = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(backgrounds)

TOP, BOTTOM, LIGHT = backgrounds.PICTURES["main"]
TILE = (0xF4, 0xF1, 0xE8)
GOLD = (0xF2, 0xB6, 0x32)
RING = (0xFF, 0xFF, 0xFF)


def png_rgba(size, rows):
    """An 8-bit RGBA PNG from rows of bytes (RGBA quadruples)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def coverage(distance):
    """How much of a pixel a shape covers, from the signed distance (in pixels) of its centre to the edge."""
    return min(1.0, max(0.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, half_w, half_h, radius):
    qx, qy = abs(x - cx) - half_w + radius, abs(y - cy) - half_h + radius
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def mix(under, over, amount):
    return [u + (o - u) * amount for u, o in zip(under, over)]


def paint(size, scale, corner):
    """The icon at `size` px; the wheel's radius is `scale` of the size; `corner` rounds the square (0: full bleed)."""
    c = size / 2
    wheel = scale * size
    tiles = [(c + wheel * math.sin(a), c - wheel * math.cos(a)) for a in (k * math.pi / 3 for k in range(6))]
    tile_r = wheel * 0.27
    stroke = max(1.5, wheel * 0.17)   # the L's thickness
    arm = wheel * 0.5
    rows = []
    for py in range(size):
        row = bytearray()
        t = py / (size - 1)
        t = t * t * (3 - 2 * t)
        base = [TOP[k] + (BOTTOM[k] - TOP[k]) * t for k in range(3)]
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            # The menu's soft light, high on the left as on the hub.
            d = math.hypot(x - size * 0.3, y - size * 0.25) / (size * 0.55)
            colour = mix(base, LIGHT, 0.35 * (1 - d * d) ** 2 if d < 1 else 0.0)
            ring = abs(math.hypot(x - c, y - c) - wheel) - max(0.5, wheel * 0.03)
            colour = mix(colour, RING, 0.35 * coverage(ring))
            for tx, ty in tiles:
                shade = coverage(math.hypot(x - tx, y - ty - tile_r * 0.12) - tile_r)
                colour = mix(colour, (0, 0, 0), 0.25 * shade)
                colour = mix(colour, TILE, coverage(math.hypot(x - tx, y - ty) - tile_r))
            upright = rounded_box(x, y, c - arm * 0.45, c, stroke / 2, arm * 0.8, stroke * 0.3)
            foot = rounded_box(x, y, c + arm * 0.05, c + arm * 0.8 - stroke / 2, arm * 0.5, stroke / 2, stroke * 0.3)
            colour = mix(colour, GOLD, coverage(min(upright, foot)))
            alpha = coverage(rounded_box(x, y, c, c, c, c, corner)) if corner else 1.0
            row.extend(int(v + 0.5) for v in colour)
            row.append(int(alpha * 255 + 0.5))
        rows.append(bytes(row))
    return png_rgba(size, rows)


def ico(pngs):
    """An icon file holding PNG images, keyed by size."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = 6 + 16 * len(pngs)
    entries, bodies = b"", b""
    for size, body in pngs:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset)
        bodies += body
        offset += len(body)
    return header + entries + bodies


def main():
    root = os.path.dirname(HERE)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "web", "icons")
    os.makedirs(out, exist_ok=True)
    # The "any" icons fill their square; the maskable one keeps the wheel
    # (tiles included) inside the central circle of 40 % radius.
    files = {
        "icon-192.png": paint(192, 0.30, 192 * 0.18),
        "icon-512.png": paint(512, 0.30, 512 * 0.18),
        "icon-maskable-512.png": paint(512, 0.25, 0),
        "apple-touch-icon.png": paint(180, 0.28, 0),
        "favicon.ico": ico([(s, paint(s, 0.32, s * 0.18)) for s in (16, 32, 48)]),
    }
    for name, body in files.items():
        path = os.path.join(out, name)
        with open(path, "wb") as f:
            f.write(body)
        print("%s: %d bytes" % (path, len(body)))


if __name__ == "__main__":
    main()
