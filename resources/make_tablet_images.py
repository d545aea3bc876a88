#!/usr/bin/python3
"""Draws the tablet panel's own images (our own artwork) into VellgardProiPadSettings8.bundle.

Run from this folder: ./make_tablet_images.py
"""
import math

from make_phone_images import padlock, write_png

BUNDLE = "VellgardProiPadSettings8.bundle"


def cover(x, y):
    # The phone cover's blue fading to black, taller, for the tablet's pane.
    t = y / 647
    base = (int(24 * (1 - t)), int(52 * (1 - t)), int(96 * (1 - t) + 10), 255)
    return (214, 226, 240, 255) if padlock(x, y, 188, 216, 120) else base


def grid_lock(x, y):
    # The grid items' lock mark at twice the resolution: a white padlock on a red disc.
    if math.hypot(x - 39, y - 39) > 38:
        return (0, 0, 0, 0)
    return (255, 255, 255, 255) if padlock(x, y, 39, 40, 36) else (200, 40, 40, 255)


if __name__ == "__main__":
    write_png(f"{BUNDLE}/VellgardProMainImage.png", 376, 648, cover)
    write_png(f"{BUNDLE}/VellgardLock2@2x.png", 78, 78, grid_lock)
