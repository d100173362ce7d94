#!/usr/bin/env python3
"""Puts PNG pictures on one sheet, row by row, each scaled to the same height (area averaging),
with a gap between them. Plain Python: reads and writes 8-bit RGB/RGBA PNGs (what the game's
screenshot mode writes); a missing picture leaves its place grey.

Usage: scripts/montage.py --height H --columns N OUT.png IN.png...
"""
import argparse
import os
import struct
import sys
import zlib

GAP = 12
BACKGROUND = (40, 36, 48)
MISSING = (128, 128, 128)


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB/RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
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
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def scaled(picture, height):
    width0, height0, rows = picture
    factor = height0 / height
    width = max(1, round(width0 / factor))
    out = []
    for y in range(height):
        y0, y1 = int(y * factor), max(int(y * factor) + 1, int((y + 1) * factor))
        line = []
        for x in range(width):
            x0, x1 = int(x * factor), max(int(x * factor) + 1, int((x + 1) * factor))
            total, count = [0, 0, 0], 0
            for yy in range(y0, min(y1, height0)):
                row = rows[yy]
                for xx in range(x0, min(x1, width0)):
                    r, g, b = row[xx]
                    total[0] += r
                    total[1] += g
                    total[2] += b
                    count += 1
            line.append(tuple(v // max(count, 1) for v in total))
        out.append(line)
    return width, height, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--height", type=int, required=True)
    parser.add_argument("--columns", type=int, required=True)
    parser.add_argument("out")
    parser.add_argument("pictures", nargs="+")
    args = parser.parse_args()
    tiles = []
    for path in args.pictures:
        if os.path.exists(path):
            tiles.append(scaled(read_png(path), args.height))
        else:
            print("missing: " + path, file=sys.stderr)
            tiles.append((args.height * 9 // 16, args.height, None))
    grid = [tiles[i:i + args.columns] for i in range(0, len(tiles), args.columns)]
    column_widths = [max(row[c][0] for row in grid if c < len(row)) for c in range(args.columns)]
    width = sum(column_widths) + GAP * (args.columns + 1)
    height = len(grid) * (args.height + GAP) + GAP
    sheet = [[BACKGROUND] * width for _ in range(height)]
    top = GAP
    for row in grid:
        left = GAP
        for c, (w, h, pixels) in enumerate(row):
            for y in range(h):
                line = sheet[top + y]
                for x in range(w):
                    line[left + x] = pixels[y][x] if pixels else MISSING
            left += column_widths[c] + GAP
        top += args.height + GAP
    write_png(args.out, width, height, sheet)


if __name__ == "__main__":
    main()
