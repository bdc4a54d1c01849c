#!/usr/bin/env python3
"""bmp_to_png.py IN.bmp OUT.png: a 24-bit bottom-up BMP as an RGB PNG (standard library only)."""
import struct
import sys
import zlib


def main(src, dst):
    data = open(src, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        sys.exit("bmp_to_png: only 24-bit pictures")
    row = (width * 3 + 3) & ~3
    raw = bytearray()
    for y in range(abs(height)):
        src_y = abs(height) - 1 - y if height > 0 else y
        line = data[offset + src_y * row: offset + src_y * row + width * 3]
        raw.append(0)
        for x in range(width):
            b, g, r = line[3 * x: 3 * x + 3]
            raw += bytes((r, g, b))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    open(dst, "wb").write(png)


if __name__ == "__main__":
    main(*sys.argv[1:3])
