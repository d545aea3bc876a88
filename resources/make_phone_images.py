#!/usr/bin/python3
"""Draws the phone panel's images (our own artwork) into VellgardProSettings8.bundle.

Run from this folder: ./make_phone_images.py
"""
import math
import struct
import zlib

BUNDLE = "VellgardProSettings8.bundle"


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def padlock(x, y, cx, cy, size):
    """Whether (x, y) is on a padlock centred at (cx, cy): a body and a shackle."""
    u, v = (x - cx) / size, (y - cy) / size
    body = -0.5 <= u <= 0.5 and 0.0 <= v <= 0.7
    ring = 0.26 <= math.hypot(u, v) <= 0.38 and v < 0.0
    legs = 0.26 <= abs(u) <= 0.38 and 0.0 <= v <= 0.1
    return body or ring or legs


def cover(x, y):
    # A deep blue fading to black, with a pale padlock a third of the way down.
    t = y / 323
    base = (int(24 * (1 - t)), int(52 * (1 - t)), int(96 * (1 - t) + 10), 255)
    return (214, 226, 240, 255) if padlock(x, y, 94, 108, 60) else base


def back(x, y):
    # A white "<" on a translucent dark disc.
    d = math.hypot(x - 22, y - 22)
    if d > 21:
        return (0, 0, 0, 0)
    on_arrow = abs(abs(y - 22) - (x - 16) * 1.0) <= 2.2 and 16 <= x <= 28
    return (255, 255, 255, 255) if on_arrow else (0, 0, 0, 150)


def padlock_tile(side, corner, lock_cx, lock_cy, lock_size):
    """A rounded blue tile of `side` pixels with a white padlock."""
    def pixel(x, y):
        cx = min(max(x, corner), side - 1 - corner)
        cy = min(max(y, corner), side - 1 - corner)
        if math.hypot(x - cx, y - cy) > corner:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if padlock(x, y, lock_cx, lock_cy, lock_size) else (38, 92, 178, 255)
    return pixel


def plus(x, y):
    # A white "+" on a green disc.
    d = math.hypot(x - 14, y - 14)
    if d > 14:
        return (0, 0, 0, 0)
    on_cross = (abs(x - 14) <= 2 and abs(y - 14) <= 8) or (abs(y - 14) <= 2 and abs(x - 14) <= 8)
    return (255, 255, 255, 255) if on_cross else (52, 168, 83, 255)


if __name__ == "__main__":
    write_png(f"{BUNDLE}/VellgardProMainImage.png", 188, 324, cover)
    write_png(f"{BUNDLE}/BackImage.png", 45, 45, back)
    write_png(f"{BUNDLE}/VellgardProIcon.png", 29, 29, padlock_tile(29, 6, 14, 13, 14))
    write_png(f"{BUNDLE}/VellgardPlus.png", 29, 29, plus)
    # Camera shows this one in place of the last picture while Photos is locked.
    write_png(f"{BUNDLE}/VellgardProSettingsIcon.png", 60, 60, padlock_tile(60, 12, 30, 27, 30))
