#!/usr/bin/python3
"""Draws SpringBoard's icon lock button images (our own artwork) into springboard/.

Run from this folder: ./make_springboard_images.py
"""
import math

from make_phone_images import padlock, write_png

SIZE = 31


def button(colour, shackle_lift):
    """A round badge in `colour` with a white padlock, its shackle lifted by `shackle_lift`."""
    def pixel(x, y):
        c = (SIZE - 1) / 2
        if math.hypot(x - c, y - c) > c:
            return (0, 0, 0, 0)
        on_body = padlock(x, y, c, c + 1, 14) and y >= c + 1
        on_shackle = padlock(x, y + shackle_lift, c, c + 1, 14) and y + shackle_lift < c + 1
        return (255, 255, 255, 255) if on_body or on_shackle else colour
    return pixel


write_png("springboard/Vellgard-Lock.png", SIZE, SIZE, button((200, 40, 40, 255), 0))
write_png("springboard/Vellgard-Unlock.png", SIZE, SIZE, button((40, 150, 60, 255), 4))
