#!/usr/bin/env python3
"""Draws the quiz's question pictures into content/quiz/Images/.

Flags made of plain stripes, crosses, discs and a hoist triangle; geometric
shapes and stars; a ringed planet; clock faces and shaded circles. Each picture is a function that
answers the colour at a point, sampled several times per pixel along edges so
curves and slanted sides come out smooth.

Standard library only (zlib and struct write the PNGs), so the pictures can be
rebuilt on any machine:

    tools/make-quiz-pictures.py [OUTPUT_DIR]
"""

import math
import os
import struct
import sys
import zlib

FLAG_SIZE = (512, 341)
SQUARE_SIZE = (512, 512)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BACKGROUND = (246, 243, 236)  # warm paper behind shapes, kinder than pure white
INK = (40, 44, 52)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# --- PNG -------------------------------------------------------------------

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rows):
    """rows: one bytes object of width * 3 RGB bytes per row."""
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write(data)
    os.replace(tmp, path)  # never leave a half-written picture behind


# --- Rasterising -----------------------------------------------------------

SUBSAMPLES = 4  # per axis, only where a pixel's corners disagree


def render(width, height, colour_at):
    """colour_at(x, y) takes coordinates in pixels (0..width, 0..height, y down)."""
    # Corner colours are shared by neighbouring pixels, so compute them once.
    corners = [[colour_at(x, y) for x in range(width + 1)] for y in range(height + 1)]
    rows = []
    step = 1.0 / SUBSAMPLES
    for y in range(height):
        top, bottom = corners[y], corners[y + 1]
        row = bytearray()
        for x in range(width):
            c = top[x]
            if c == top[x + 1] == bottom[x] == bottom[x + 1] and c == colour_at(x + 0.5, y + 0.5):
                row += bytes(c)
                continue
            r = g = b = 0
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    sr, sg, sb = colour_at(x + (sx + 0.5) * step, y + (sy + 0.5) * step)
                    r += sr
                    g += sg
                    b += sb
            n = SUBSAMPLES * SUBSAMPLES
            row += bytes((round(r / n), round(g / n), round(b / n)))
        rows.append(bytes(row))
    return rows


# --- Flags -----------------------------------------------------------------

def vertical_stripes(*colours):
    def colour_at(x, y):
        w, _ = FLAG_SIZE
        return colours[min(int(x * len(colours) / w), len(colours) - 1)]
    return FLAG_SIZE, colour_at


def horizontal_stripes(*colours):
    def colour_at(x, y):
        _, h = FLAG_SIZE
        return colours[min(int(y * len(colours) / h), len(colours) - 1)]
    return FLAG_SIZE, colour_at


def nordic_cross(field, cross, border=None):
    """The cross sits towards the hoist: its upright's centre at 3/8 of the width
    on a flag 2:3 wide, arm thickness 1/5 of the height (1/8 with a border)."""
    def colour_at(x, y):
        w, h = FLAG_SIZE
        cx, cy = w * 0.375, h * 0.5
        dx, dy = abs(x - cx), abs(y - cy)
        if border is not None:
            inner = h / 10
            outer = h / 5
            if dx < inner / 2 or dy < inner / 2:
                return cross
            if dx < outer / 2 or dy < outer / 2:
                return border
            return field
        arm = h / 5
        return cross if dx < arm / 2 or dy < arm / 2 else field
    return FLAG_SIZE, colour_at


def disc_flag(field, disc, radius=0.3, centre=0.5):
    """radius as a share of the height (0.3: the disc spans three fifths of
    it), centre as a share of the width from the hoist."""
    def colour_at(x, y):
        w, h = FLAG_SIZE
        return disc if math.hypot(x - w * centre, y - h / 2) < h * radius else field
    return FLAG_SIZE, colour_at


def swiss_cross(field, cross):
    """A square flag; the cross spans 20/32 of the side with arms 6/32 wide."""
    def colour_at(x, y):
        w, h = SQUARE_SIZE
        dx, dy = abs(x - w / 2) / w, abs(y - h / 2) / h
        half_span, half_arm = 10 / 32, 3 / 32
        if (dx < half_arm and dy < half_span) or (dy < half_arm and dx < half_span):
            return cross
        return field
    return SQUARE_SIZE, colour_at


def hoist_triangle(triangle, top, bottom):
    """Two horizontal stripes and a triangle from the hoist to the middle."""
    def colour_at(x, y):
        w, h = FLAG_SIZE
        if x < w / 2 * (1 - abs(y - h / 2) / (h / 2)):
            return triangle
        return top if y < h / 2 else bottom
    return FLAG_SIZE, colour_at


def stripes_with_canton_cross(stripe, other, stripes=9, canton_stripes=5):
    """Horizontal stripes starting with `stripe`, and a square canton of that
    colour over the first `canton_stripes` stripes with a cross one stripe wide."""
    def colour_at(x, y):
        w, h = FLAG_SIZE
        band = h / stripes
        side = band * canton_stripes
        if x < side and y < side:
            middle = side / 2
            return other if abs(x - middle) < band / 2 or abs(y - middle) < band / 2 else stripe
        return stripe if int(y / band) % 2 == 0 else other
    return FLAG_SIZE, colour_at


# --- Shapes ----------------------------------------------------------------

def regular_polygon(sides, fill):
    w, h = SQUARE_SIZE
    radius = w * 0.40
    cx, cy = w / 2, h / 2
    # One vertex straight up; triangles and pentagons then sit low in their
    # circle, so nudge them down to look centred.
    if sides % 2:
        cy += radius * (1 - math.cos(math.pi / sides)) / 2
    points = [(cx + radius * math.sin(2 * math.pi * i / sides),
               cy - radius * math.cos(2 * math.pi * i / sides)) for i in range(sides)]

    def colour_at(x, y):
        return fill if inside_convex(points, x, y) else BACKGROUND
    return SQUARE_SIZE, colour_at


def star(points, fill, inner=0.5):
    """A star of `points` tips, one straight up; inner is the radius of the
    notches as a share of the tips' radius."""
    w, h = SQUARE_SIZE
    radius = w * 0.42
    cx, cy = w / 2, h / 2
    corners = []
    for i in range(2 * points):
        r = radius if i % 2 == 0 else radius * inner
        a = math.pi * i / points
        corners.append((cx + r * math.sin(a), cy - r * math.cos(a)))

    def colour_at(x, y):
        return fill if inside_polygon(corners, x, y) else BACKGROUND
    return SQUARE_SIZE, colour_at


def inside_polygon(points, x, y):
    """Even-odd rule, for shapes that are not convex."""
    inside = False
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def inside_convex(points, x, y):
    # Points go clockwise on screen (y down), so the inside is to the right of
    # every edge: the cross product is non-negative throughout.
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
            return False
    return True


def ringed_planet():
    w, h = SQUARE_SIZE
    cx, cy = w / 2, h / 2
    body = w * 0.22
    tilt = math.radians(-18)
    cos_t, sin_t = math.cos(tilt), math.sin(tilt)
    ring_a, ring_b = w * 0.46, w * 0.12   # outer ellipse radii
    gap_a, gap_b = w * 0.30, w * 0.075    # inner edge of the ring
    sky = (18, 22, 48)
    band_colours = [(226, 196, 140), (206, 170, 112), (232, 208, 158), (196, 158, 102)]
    ring = (214, 190, 150)
    ring_shadow = (160, 138, 104)

    def ring_coords(x, y):
        dx, dy = x - cx, y - cy
        u = dx * cos_t - dy * sin_t
        v = dx * sin_t + dy * cos_t
        return u, v

    def colour_at(x, y):
        u, v = ring_coords(x, y)
        outer = (u / ring_a) ** 2 + (v / ring_b) ** 2
        inner = (u / gap_a) ** 2 + (v / gap_b) ** 2
        in_ring = outer < 1 and inner > 1
        in_body = math.hypot(x - cx, y - cy) < body
        # The near half of the ring (below the planet's centre line) passes in
        # front of the body; the far half is hidden behind it.
        if in_ring and (v > 0 or not in_body):
            return ring if outer < 0.80 or outer > 0.88 else ring_shadow
        if in_body:
            band = int((v + body) / (2 * body) * 7) % len(band_colours)
            return band_colours[band]
        return sky
    return SQUARE_SIZE, colour_at


def segment_distance(px, py, ax, ay, bx, by):
    abx, aby = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * abx + (py - ay) * aby) / (abx * abx + aby * aby)))
    return math.hypot(px - (ax + t * abx), py - (ay + t * aby))


def clock(hours, minutes):
    w, h = SQUARE_SIZE
    cx, cy = w / 2, h / 2
    face = w * 0.42
    rim = w * 0.025
    face_colour = (252, 250, 244)
    rim_colour = (70, 90, 140)
    # Hands as angles clockwise from twelve; the hour hand moves with the minutes.
    hour_angle = 2 * math.pi * ((hours % 12) + minutes / 60) / 12
    minute_angle = 2 * math.pi * minutes / 60
    hands = [  # (angle, length, half thickness)
        (hour_angle, face * 0.50, w * 0.022),
        (minute_angle, face * 0.80, w * 0.014),
    ]
    hand_segments = [(cx, cy, cx + length * math.sin(a), cy - length * math.cos(a), half)
                     for a, length, half in hands]
    ticks = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        long_tick = i % 3 == 0
        start = face * (0.78 if long_tick else 0.86)
        end = face * 0.93
        ticks.append((cx + start * math.sin(a), cy - start * math.cos(a),
                      cx + end * math.sin(a), cy - end * math.cos(a),
                      w * (0.014 if long_tick else 0.007)))

    def colour_at(x, y):
        r = math.hypot(x - cx, y - cy)
        if r > face + rim:
            return BACKGROUND
        if r > face:
            return rim_colour
        if r < w * 0.03:
            return INK
        for ax, ay, bx, by, half in hand_segments + ticks:
            if segment_distance(x, y, ax, ay, bx, by) < half:
                return INK
        return face_colour
    return SQUARE_SIZE, colour_at


def shaded_circle(quarters, fill):
    """A circle cut into four quarters, the first `quarters` of them (clockwise
    from twelve) coloured, with thin lines between all four."""
    w, h = SQUARE_SIZE
    cx, cy = w / 2, h / 2
    radius = w * 0.40
    line = w * 0.008
    empty = (252, 250, 244)

    def colour_at(x, y):
        dx, dy = x - cx, y - cy
        r = math.hypot(dx, dy)
        if r > radius + line:
            return BACKGROUND
        if r > radius - line or abs(dx) < line or abs(dy) < line:
            return INK
        angle = math.atan2(dx, -dy) % (2 * math.pi)  # clockwise from twelve
        return fill if int(angle / (math.pi / 2)) < quarters else empty
    return SQUARE_SIZE, colour_at


# --- The pictures ----------------------------------------------------------

RED_SHAPE = hex_colour("D94F3D")
BLUE_SHAPE = hex_colour("3D7DD9")
GREEN_SHAPE = hex_colour("3DA65A")
ORANGE_SHAPE = hex_colour("E8963A")
PURPLE_SHAPE = hex_colour("8A4FC7")

PICTURES = {
    "flag_romania": vertical_stripes(hex_colour("002B7F"), hex_colour("FCD116"), hex_colour("CE1126")),
    "flag_italy": vertical_stripes(hex_colour("009246"), WHITE, hex_colour("CE2B37")),
    "flag_belgium": vertical_stripes(BLACK, hex_colour("FDDA24"), hex_colour("EF3340")),
    "flag_ireland": vertical_stripes(hex_colour("169B62"), WHITE, hex_colour("FF883E")),
    "flag_germany": horizontal_stripes(BLACK, hex_colour("DD0000"), hex_colour("FFCE00")),
    "flag_poland": horizontal_stripes(WHITE, hex_colour("DC143C")),
    "flag_austria": horizontal_stripes(hex_colour("ED2939"), WHITE, hex_colour("ED2939")),
    "flag_netherlands": horizontal_stripes(hex_colour("AE1C28"), WHITE, hex_colour("21468B")),
    "flag_hungary": horizontal_stripes(hex_colour("CE2939"), WHITE, hex_colour("477050")),
    "flag_bulgaria": horizontal_stripes(WHITE, hex_colour("00966E"), hex_colour("D62612")),
    "flag_lithuania": horizontal_stripes(hex_colour("FDB913"), hex_colour("006A44"), hex_colour("C1272D")),
    "flag_estonia": horizontal_stripes(hex_colour("0072CE"), BLACK, WHITE),
    "flag_japan": disc_flag(WHITE, hex_colour("BC002D")),
    "flag_sweden": nordic_cross(hex_colour("006AA7"), hex_colour("FECC02")),
    "flag_finland": nordic_cross(WHITE, hex_colour("002F6C")),
    "shape_triangle": regular_polygon(3, GREEN_SHAPE),
    "shape_pentagon": regular_polygon(5, BLUE_SHAPE),
    "shape_hexagon": regular_polygon(6, ORANGE_SHAPE),
    "shape_octagon": regular_polygon(8, RED_SHAPE),
    "planet_saturn": ringed_planet(),
    "clock_three": clock(3, 0),
    "fraction_three_quarters": shaded_circle(3, PURPLE_SHAPE),
    "flag_france": vertical_stripes(hex_colour("002395"), WHITE, hex_colour("ED2939")),
    "flag_denmark": nordic_cross(hex_colour("C8102E"), WHITE),
    "shape_heptagon": regular_polygon(7, PURPLE_SHAPE),
    "clock_nine_thirty": clock(9, 30),
    "flag_norway": nordic_cross(hex_colour("BA0C2F"), hex_colour("00205B"), border=WHITE),
    "flag_nigeria": vertical_stripes(hex_colour("008751"), WHITE, hex_colour("008751")),
    "fraction_one_half": shaded_circle(2, ORANGE_SHAPE),
    "star_six": star(6, BLUE_SHAPE, inner=0.55),
    "flag_iceland": nordic_cross(hex_colour("02529C"), hex_colour("DC1E35"), border=WHITE),
    "flag_peru": vertical_stripes(hex_colour("D91023"), WHITE, hex_colour("D91023")),
    "clock_quarter_to_five": clock(4, 45),
    "shape_nonagon": regular_polygon(9, GREEN_SHAPE),
    "flag_switzerland": swiss_cross(hex_colour("DA291C"), WHITE),
    "flag_czech_republic": hoist_triangle(hex_colour("11457E"), WHITE, hex_colour("D7141A")),
    "fraction_one_quarter": shaded_circle(1, GREEN_SHAPE),
    "shape_decagon": regular_polygon(10, BLUE_SHAPE),
    "flag_greece": stripes_with_canton_cross(hex_colour("0D5EAF"), WHITE),
    # The disc sits a little towards the hoist, its radius a fifth of the length.
    "flag_bangladesh": disc_flag(hex_colour("006A4E"), hex_colour("F42A41"), radius=0.3, centre=0.45),
    "clock_twenty_past_seven": clock(7, 20),
    "star_eight": star(8, RED_SHAPE, inner=0.6),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "quiz", "Images")
    os.makedirs(out, exist_ok=True)
    for name, ((width, height), colour_at) in PICTURES.items():
        path = os.path.join(out, name + ".png")
        write_png(path, width, height, render(width, height, colour_at))
        print(f"{path} ({width}x{height}, {os.path.getsize(path)} bytes)")


if __name__ == "__main__":
    main()
