"""The pixels of a PNG that a browser's screenshot gives (8-bit RGB or RGBA, not interlaced),
for the browser tests to look at what is drawn: pixels(png)[y][x] == (r, g, b); and a PNG
made from such pixels (a part cut out of a screenshot)."""
import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, row, prior, step):
    """One row with its filter undone, each filter kind by a loop of its own."""
    if kind == 0:
        return bytearray(row)
    if kind == 2:  # up
        return bytearray((r + p) & 255 for r, p in zip(row, prior))
    out = bytearray(row)
    if kind == 1:  # sub
        for i in range(step, len(out)):
            out[i] = (out[i] + out[i - step]) & 255
    elif kind == 3:  # average
        for i in range(len(out)):
            out[i] = (out[i] + ((out[i - step] if i >= step else 0) + prior[i]) // 2) & 255
    else:  # paeth
        for i in range(len(out)):
            if i < step:
                out[i] = (out[i] + prior[i]) & 255
            else:
                out[i] = (out[i] + _paeth(out[i - step], prior[i], prior[i - step])) & 255
    return out


def pixels(png, box=None):
    """Rows of (r, g, b) tuples, top row first; only those of `box` = (left, top, right,
    bottom) when it is given (the rows below it are not decoded)."""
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
    left, top, right, bottom = box or (0, 0, width, height)
    left, top, right, bottom = max(left, 0), max(top, 0), min(right, width), min(bottom, height)
    raw = zlib.decompress(data)
    rows, prior, line = [], bytearray(width * step), width * step + 1
    for y in range(bottom):
        row = _unfilter(raw[y * line], raw[y * line + 1:(y + 1) * line], prior, step)
        if y >= top:
            rows.append([tuple(row[x * step:x * step + 3]) for x in range(left, right)])
        prior = row
    return rows


def png(rows):
    """An 8-bit RGB PNG of `rows` as pixels() gives them: pixels(png(rows)) == rows."""
    height, width = len(rows), len(rows[0]) if rows else 0
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body)))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
