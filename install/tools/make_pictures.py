#!/usr/bin/env python3
"""Draw the five button pictures of the print preview.

Writes LEFT.BMP, RIGHT.BMP, ZOOM.BMP, PRINT.BMP and SETUP.BMP (32 x 32 pixels,
24-bit uncompressed Windows bitmaps) into install/tree/QZ_INIT/pictures/.
Only the Python 3 standard library is used.

    python3 install/tools/make_pictures.py                 # write the BMP files
    python3 install/tools/make_pictures.py --out DIR       # write them elsewhere
    python3 install/tools/make_pictures.py --png DIR [--scale N]
                                                           # also write enlarged
                                                           # PNG copies to look at

The pictures sit on the grey button cells of the preview (RGB 192,192,192), so
their background is that grey. Every shape is drawn with 4 x 4 supersampling
for smooth edges.
"""

import argparse
import math
import os
import struct
import zlib

SIZE = 32
SUB = 4  # samples per pixel and axis

BACKGROUND = (192, 192, 192)
OUTLINE = (40, 40, 40)
BLUE = (0, 84, 166)
BLUE_LIGHT = (90, 160, 230)
PAPER = (255, 255, 255)
GLASS = (214, 232, 250)
BODY = (96, 96, 104)
BODY_LIGHT = (150, 150, 158)
GREEN = (0, 170, 60)
GEAR = (70, 70, 78)


# ---------------------------------------------------------------- shapes
# A shape is a function inside(x, y) -> bool in pixel coordinates
# (x to the right, y downwards, pixel (i, j) covers [i, i+1) x [j, j+1)).

def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        for k in range(n):
            x1, y1 = points[k]
            x2, y2 = points[(k + 1) % n]
            if (y1 > y) != (y2 > y):
                xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                if x < xc:
                    result = not result
        return result
    return inside


def rect(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if radius <= 0:
            return True
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_outer, r_inner):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return r_inner * r_inner <= d <= r_outer * r_outer
    return inside


def segment(x1, y1, x2, y2, width):
    """A line of the given width with round ends."""
    half = width / 2.0
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else ((x - x1) * dx + (y - y1) * dy) / length2
        t = min(max(t, 0.0), 1.0)
        px, py = x1 + t * dx, y1 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def outline(points, width=1.2):
    """The edges of a closed polygon as lines."""
    parts = [segment(*points[k], *points[(k + 1) % len(points)], width)
             for k in range(len(points))]
    return lambda x, y: any(p(x, y) for p in parts)


def gear(cx, cy, r_root, r_tip, teeth, r_hole):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d < r_hole:
            return False
        if d <= r_root:
            return True
        if d > r_tip:
            return False
        angle = math.atan2(dy, dx) % (2 * math.pi / teeth)
        return angle < (2 * math.pi / teeth) * 0.5
    return inside


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, colour=BACKGROUND):
        self.pixels = [[list(colour) for _ in range(SIZE)] for _ in range(SIZE)]

    def draw(self, inside, colour, opacity=1.0):
        for j in range(SIZE):
            for i in range(SIZE):
                hits = 0
                for sj in range(SUB):
                    for si in range(SUB):
                        if inside(i + (si + 0.5) / SUB, j + (sj + 0.5) / SUB):
                            hits += 1
                if hits:
                    a = opacity * hits / (SUB * SUB)
                    p = self.pixels[j][i]
                    for c in range(3):
                        p[c] = p[c] * (1 - a) + colour[c] * a

    def mirrored(self):
        other = Canvas()
        other.pixels = [list(reversed([list(p) for p in row])) for row in self.pixels]
        return other

    def rgb_rows(self):
        """Rows top to bottom as lists of (r, g, b) integers."""
        return [[tuple(int(round(min(max(v, 0), 255))) for v in p) for p in row]
                for row in self.pixels]


# ---------------------------------------------------------------- pictures

def picture_left():
    c = Canvas()
    arrow = [(3.5, 16), (15, 4.5), (15, 11), (28.5, 11), (28.5, 21), (15, 21), (15, 27.5)]
    c.draw(polygon(arrow), BLUE)
    # a lighter upper half gives the arrow some depth
    c.draw(lambda x, y: polygon(arrow)(x, y) and y < 15.5, BLUE_LIGHT, 0.45)
    c.draw(outline(arrow), OUTLINE)
    return c


def picture_right():
    return picture_left().mirrored()


def picture_zoom():
    c = Canvas()
    c.draw(segment(19.5, 19.5, 28, 28, 5.0), OUTLINE)              # handle
    c.draw(segment(20.5, 20.5, 27.5, 27.5, 2.6), BODY_LIGHT, 0.6)
    c.draw(circle(13, 13, 9.5), GLASS)                               # lens
    c.draw(ring(13, 13, 10.5, 8.6), OUTLINE)                         # rim
    c.draw(rect(8, 12, 18, 14), BLUE)                                # plus sign
    c.draw(rect(12, 8, 14, 18), BLUE)
    return c


def picture_print():
    c = Canvas()
    sheet_in = [(9, 2.5), (23, 2.5), (23, 13), (9, 13)]
    c.draw(polygon(sheet_in), PAPER)
    c.draw(outline(sheet_in, 1.0), OUTLINE)
    for y in (5, 8, 10):
        c.draw(rect(11, y, 21, y + 1), BLUE_LIGHT)
    c.draw(rect(2.5, 11.5, 29.5, 24.5, 2.5), OUTLINE)               # body
    c.draw(rect(3.5, 12.5, 28.5, 23.5, 2.0), BODY)
    c.draw(rect(3.5, 12.5, 28.5, 16.5, 2.0), BODY_LIGHT)
    c.draw(circle(25.5, 14.5, 1.3), GREEN)                           # lamp
    c.draw(rect(6, 19.5, 26, 21), OUTLINE)                           # paper slot
    sheet_out = [(8, 20.5), (24, 20.5), (24, 29.5), (8, 29.5)]
    c.draw(polygon(sheet_out), PAPER)
    c.draw(outline(sheet_out, 1.0), OUTLINE)
    for y in (23, 26):
        c.draw(rect(10, y, 22, y + 1), BLUE)
    return c


def picture_setup():
    c = Canvas()
    page = [(4.5, 2.5), (18.5, 2.5), (23.5, 7.5), (23.5, 29.5), (4.5, 29.5)]
    c.draw(polygon(page), PAPER)
    c.draw(polygon([(18.5, 2.5), (18.5, 7.5), (23.5, 7.5)]), (215, 215, 215))
    c.draw(outline(page, 1.0), OUTLINE)
    c.draw(segment(18.5, 2.5, 18.5, 7.5, 0.9), OUTLINE)
    c.draw(segment(18.5, 7.5, 23.5, 7.5, 0.9), OUTLINE)
    # dashed margin lines, one pixel wide on whole pixels
    for x in (8, 19):
        for y0 in range(6, 27, 3):
            c.draw(rect(x, y0, x + 1, y0 + 2), BLUE)
    for y in (6, 26):
        for x0 in range(8, 18, 3):
            c.draw(rect(x0, y, x0 + 2, y + 1), BLUE)
    # text lines inside the margins
    for y in (10, 13, 16):
        c.draw(rect(10, y, 18, y + 1), BLUE_LIGHT)
    # gear
    c.draw(gear(23, 23, 5.6, 8.2, 8, 0), OUTLINE)
    c.draw(gear(23, 23, 4.8, 7.3, 8, 2.2), GEAR)
    c.draw(circle(23, 23, 2.2), PAPER)
    c.draw(ring(23, 23, 2.6, 1.9), OUTLINE)
    return c


PICTURES = {
    "LEFT.BMP": picture_left,
    "RIGHT.BMP": picture_right,
    "ZOOM.BMP": picture_zoom,
    "PRINT.BMP": picture_print,
    "SETUP.BMP": picture_setup,
}


# ---------------------------------------------------------------- files

def bmp_bytes(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):                    # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))              # BGR order
        line += b"\0" * (stride - len(line))
        data += line
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                              len(data), 3780, 3780, 0, 0)
    return file_header + info_header + bytes(data)


def png_bytes(rows, scale):
    height, width = len(rows) * scale, len(rows[0]) * scale
    raw = bytearray()
    for row in rows:
        line = bytearray(b"\0")                   # filter type none
        for pixel in row:
            line += bytes(pixel) * scale
        raw += bytes(line) * scale

    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload
                + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, "..", "tree", "QZ_INIT", "pictures")
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=default_out, help="folder for the BMP files")
    parser.add_argument("--png", help="also write enlarged PNG copies into this folder")
    parser.add_argument("--scale", type=int, default=8, help="enlargement of the PNG copies")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    if args.png:
        os.makedirs(args.png, exist_ok=True)
    for name, draw in PICTURES.items():
        rows = draw().rgb_rows()
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(bmp_bytes(rows))
        if args.png:
            with open(os.path.join(args.png, name[:-4] + ".png"), "wb") as f:
                f.write(png_bytes(rows, args.scale))
    print("wrote", ", ".join(PICTURES), "to", os.path.normpath(args.out))


if __name__ == "__main__":
    main()
