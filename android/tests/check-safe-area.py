#!/usr/bin/env python3
"""check-safe-area.py SHOT LEFT,TOP,RIGHT,BOTTOM: the shot of the game under those insets has
every pixel of the insets black, and the stage drawn edge to edge inside them (no black
column or row along the safe rectangle's edges)."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, idat, width = 8, b"", 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit(f"{path}: not 8-bit RGB or RGBA")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def main():
    width, height, pixel = read_png(sys.argv[1])
    left, top, right, bottom = (int(v) for v in sys.argv[2].split(","))
    black = (0, 0, 0)
    inside = lambda x, y: left <= x < width - right and top <= y < height - bottom
    lit = [(x, y) for y in range(height) for x in range(width) if not inside(x, y) and pixel(x, y) != black]
    if lit:
        sys.exit(f"{len(lit)} pixels of the insets are not black, the first at {lit[0]}")
    edges = {"left": [(left, y) for y in range(top, height - bottom)],
             "right": [(width - right - 1, y) for y in range(top, height - bottom)],
             "top": [(x, top) for x in range(left, width - right)],
             "bottom": [(x, height - bottom - 1) for x in range(left, width - right)]}
    for name, points in edges.items():
        if all(pixel(x, y) == black for x, y in points):
            sys.exit(f"the stage does not reach the safe rectangle's {name} edge")
    print(f"check-safe-area: {width}x{height}, the insets {sys.argv[2]} black, the stage edge to edge inside them")


main()
