#!/usr/bin/env python3
"""Draws TessavoID's application icon and writes it as a Windows .ico.

One image, 110 x 120 pixels, 32 bits per pixel with alpha: a rounded tile
with a violet-to-rose gradient, a white name tag on it and three dots that
stand for the characters of a name. Uses only the standard library, so the
build needs nothing but Python 3. Usage: make_icon.py OUTPUT.ico [OUTPUT.png]
"""
import struct
import sys
import zlib

W, H = 110, 120
SS = 4  # samples per pixel side


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


TOP = (124, 77, 255)
BOTTOM = (236, 72, 153)
WHITE = (255, 255, 255)
INK = (76, 29, 149)
DOT = (236, 72, 153)


def sample(x, y):
    """Colour and coverage of the point (x, y) in pixel units."""
    if not inside_round_rect(x, y, 3, 3, W - 3, H - 3, 22):
        return (0, 0, 0), 0.0
    colour = lerp(TOP, BOTTOM, (x + y) / (W + H))
    # the name tag
    if inside_round_rect(x, y, 16, 38, W - 16, 96, 10):
        colour = WHITE
        # the hole of the tag
        if (x - W / 2) ** 2 + (y - 48) ** 2 <= 16:
            colour = lerp(TOP, BOTTOM, 0.4)
        # "ID": an I and a D in ink
        if 26 <= x <= 33 and 58 <= y <= 86:
            colour = INK
        if 40 <= x <= 47 and 58 <= y <= 86:
            colour = INK
        dx, dy = x - 47, y - 72
        if x >= 47 and dx * dx / (17 * 17) + dy * dy / (14 * 14) <= 1 and not (
            dx * dx / (10 * 10) + dy * dy / (7 * 7) <= 1
        ):
            colour = INK
        # three dots: the characters of a name
        for i, cx in enumerate((72, 81, 90)):
            if (x - cx) ** 2 + (y - 88) ** 2 <= 6:
                colour = DOT
    # the string of the tag
    if 52 <= x <= 58 and 8 <= y <= 40:
        colour = WHITE
    return colour, 1.0


def render():
    pixels = []
    for py in range(H):
        row = []
        for px in range(W):
            acc = [0.0, 0.0, 0.0]
            cover = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    c, a = sample(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    cover += a
                    for i in range(3):
                        acc[i] += c[i] * a
            n = SS * SS
            alpha = cover / n
            if cover > 0:
                rgb = tuple(int(round(v / cover)) for v in acc)
            else:
                rgb = (0, 0, 0)
            row.append((rgb[0], rgb[1], rgb[2], int(round(alpha * 255))))
        pixels.append(row)
    return pixels


def ico_bytes(pixels):
    # BITMAPINFOHEADER with double height (XOR image + AND mask), bottom-up BGRA.
    xor = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((W + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, W, H * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", W, H, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def png_bytes(pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    pixels = render()
    with open(sys.argv[1], "wb") as f:
        f.write(ico_bytes(pixels))
    if len(sys.argv) > 2:
        with open(sys.argv[2], "wb") as f:
            f.write(png_bytes(pixels))


if __name__ == "__main__":
    main()
