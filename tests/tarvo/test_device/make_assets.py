#!/usr/bin/env python3
"""Draws the test device's face, key sheet and click sound (committed with them)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'scripts'))
import assetlib  # noqa: E402  (the shared file writers)


def face(x, y):
    # A grey body with black (transparent) corners of 6 x 6 pixels.
    if (x < 6 or x >= 114) and (y < 6 or y >= 94):
        return (0, 0, 0)
    return (200, 200, 190)


def keys(x, y):
    # Two 16 x 16 images: released (x 0..15) light, pressed (x 16..31) dark.
    return (150, 150, 150) if x < 16 else (60, 60, 60)


def click_samples():
    return bytes(128 + (40 if (i // 8) % 2 else -40) for i in range(400))


assetlib.write_bmp24('IDB_TESTFACE.bmp', 120, 100, face)
assetlib.write_bmp24('IDB_TESTKEYS.bmp', 32, 16, keys)
assetlib.write_wave8('201.wav', 8000, click_samples())
