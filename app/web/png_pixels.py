"""The pixels of a PNG that a browser's screenshot gives (8-bit RGB or RGBA, not interlaced),
for the browser tests to look at what is drawn: pixels(png)[y][x] == (r, g, b)."""
import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, row, prior, step):
    out = bytearray(row)
    for i in range(len(out)):
        a = out[i - step] if i >= step else 0
        b = prior[i]
        c = prior[i - step] if i >= step else 0
        out[i] = (out[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 255
    return out


def pixels(png):
    """Rows of (r, g, b) tuples, top row first."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, data, width = 8, b"", 0
    while at < len(png):
        size, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA, not interlaced")
            step = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            data += body
        at += 12 + size
    raw = zlib.decompress(data)
    rows, prior, line = [], bytearray(width * step), width * step + 1
    for y in range(height):
        row = _unfilter(raw[y * line], raw[y * line + 1:(y + 1) * line], prior, step)
        rows.append([tuple(row[x * step:x * step + 3]) for x in range(width)])
        prior = row
    return rows
