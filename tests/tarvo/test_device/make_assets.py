#!/usr/bin/env python3
"""Draws the test device's face, key sheet and click sound (committed with them)."""
import struct


def bmp24(path, width, height, colour):
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = colour(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def face(x, y):
    # A grey body with black (transparent) corners of 6 x 6 pixels.
    if (x < 6 or x >= 114) and (y < 6 or y >= 94):
        return (0, 0, 0)
    return (200, 200, 190)


def keys(x, y):
    # Two 16 x 16 images: released (x 0..15) light, pressed (x 16..31) dark.
    return (150, 150, 150) if x < 16 else (60, 60, 60)


def wav(path):
    samples = bytes(128 + (40 if (i // 8) % 2 else -40) for i in range(400))
    fmt = struct.pack('<HHIIHH', 1, 1, 8000, 8000, 1, 8)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(samples)) + samples
    with open(path, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)


bmp24('IDB_TESTFACE.bmp', 120, 100, face)
bmp24('IDB_TESTKEYS.bmp', 32, 16, keys)
wav('201.wav')
