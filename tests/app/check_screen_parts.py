#!/usr/bin/env python3
"""Checks that screenshots show a part of their screen: the pixel at a point lies within a small
tolerance of the colour of the part placed there (inside a fill, away from outlines and labels).

  check_screen_parts.py DIR FILE:X,Y=RRGGBB ...

Each probe names a part that only its own screen has, so a screen that never changed fails even when
an animated background makes its pictures differ.
"""
import pathlib
import struct
import sys
import zlib

TOLERANCE = 8


def unfilter(kind, line, previous, channels):
    for i in range(len(line)):
        a = line[i - channels] if i >= channels else 0
        b = previous[i]
        c = previous[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def read_rows(path):
    """Rows of an 8-bit RGB or RGBA PNG (not interlaced) and its number of channels."""
    data = path.read_bytes()
    pos, idat, channels = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit("FAIL: %s: not an 8-bit RGB(A) PNG" % path.name)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = bytearray(raw[start + 1:start + 1 + stride])
        unfilter(raw[start], line, previous, channels)
        rows.append(line)
        previous = line
    return rows, channels


def main(folder, probes):
    images = {}
    failed = False
    for probe in probes:
        name, rest = probe.split(":")
        point, colour = rest.split("=")
        x, y = (int(v) for v in point.split(","))
        if name not in images:
            images[name] = read_rows(pathlib.Path(folder) / name)
        rows, channels = images[name]
        actual = tuple(rows[y][x * channels:x * channels + 3])
        expected = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        if any(abs(a - e) > TOLERANCE for a, e in zip(actual, expected)):
            print("FAIL: %s at %d,%d is %02x%02x%02x, expected %s" % ((name, x, y) + actual + (colour,)))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
