"""File writers shared by the asset generators: BMP (24-bit, 8-bit with a
palette), PNG (RGBA) and WAVE (8-bit mono). Pictures are given as a size and
a function of (x, y), top row first; every file is written whole."""
import struct
import zlib


def _bmp(path, width, height, bits, palette, rows):
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = rows(y)
        data += line + bytes(-len(line) % 4)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       len(palette), 0)
    with open(path, 'wb') as f:
        f.write(header + info + table + data)


def write_bmp24(path, width, height, rgb):
    """A 24-bit bitmap; rgb(x, y) gives (r, g, b)."""
    def row(y):
        return b''.join(bytes((b, g, r)) for r, g, b in (rgb(x, y) for x in range(width)))
    _bmp(path, width, height, 24, [], row)


def write_bmp8(path, width, height, palette, index):
    """An 8-bit bitmap with its palette of (r, g, b); index(x, y) gives a palette index."""
    assert len(palette) <= 256, len(palette)
    _bmp(path, width, height, 8, palette, lambda y: bytes(index(x, y) for x in range(width)))


def write_png(path, width, height, rgba):
    """An 8-bit RGBA PNG; rgba(x, y) gives (r, g, b, a)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(rgba(x, y))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def write_wave8(path, rate, samples):
    """An 8-bit mono PCM WAVE file of the samples (0..255)."""
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate, 1, 8)
    body = (b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt +
            b'data' + struct.pack('<I', len(samples)) + bytes(samples))
    with open(path, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)
