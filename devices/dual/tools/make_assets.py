#!/usr/bin/env python3
"""Draws the clamshell demo's pictures; the outputs are committed beside it.

    python3 make_assets.py UNIFONT_HEX

UNIFONT_HEX is GNU Unifont's glyph list (Debian package unifont), whose 8 x 16
glyphs label the keys. Writes, in this folder:

  IDB_FACE.bmp     the face, 425 x 531: a lid with the LCD window over a base
                   with six application buttons, five round buttons and a
                   keyboard of four rows of ten; black is outside the window
  IDB_BUTTON.bmp   the button bitmap, 388 x 213: application buttons released
                   in row 0 and pressed in row 18, round buttons released in
                   row 37 and pressed in row 60, keyboard keys from row 85
                   (a key's pressed image is its released one taken one pixel
                   up and left)
  105.png          the program icon, 32 x 32
and ../key_picture.cpp, the 112 x 48 1-bit picture behind key reports.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'scripts'))
import assetlib  # noqa: E402  (the shared file writers)

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', 'assets')

BLACK = (0, 0, 0)
LID = (196, 200, 208)
LID_EDGE = (118, 122, 132)
BEZEL = (58, 62, 70)
LCD_GREEN = (143, 194, 92)
HINGE = (96, 100, 110)
HINGE_LIGHT = (140, 144, 154)
BASE = (176, 180, 190)
BASE_EDGE = (112, 116, 126)
PANEL = (138, 143, 153)
GRILLE = (150, 154, 164)
BRAND = (70, 74, 84)

APP_FILL, APP_FILL_DOWN = (84, 118, 170), (56, 84, 130)
ROUND_FILL, ROUND_FILL_DOWN = (210, 212, 218), (150, 152, 160)
ONOFF_FILL, ONOFF_FILL_DOWN = (200, 72, 64), (150, 44, 40)
KEY_EDGE = (64, 68, 78)
KEY_TOP = (232, 234, 238)
KEY_SHADOW = (112, 116, 126)
INK = (24, 24, 28)
INK_LIGHT = (246, 246, 246)

APP_LABELS = ['APP1', 'APP2', 'APP3', 'APP4', 'APP5', 'APP6']
ROUND_LABELS = ['', 'F1', 'F2', 'F3', 'F4', 'ON']
KEYBOARD_LABELS = ['1234567890', 'QWERTYUIOP', 'ASDFGHJKL;', 'ZXCVBNM,./']


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0..x1-1, y0..y1-1."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                dx = max(x0 + radius - x - 0.5, 0, x - (x1 - radius) + 0.5)
                dy = max(y0 + radius - y - 0.5, 0, y - (y1 - radius) + 0.5)
                if dx * dx + dy * dy <= radius * radius:
                    self.put(x, y, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def paste(self, source, sx, sy, w, h, dx, dy, keep_black=False):
        for y in range(h):
            for x in range(w):
                c = source.get(sx + x, sy + y)
                if c != BLACK or keep_black:
                    self.put(dx + x, dy + y, c)


def load_unifont(path):
    glyphs = {}
    with open(path) as f:
        for line in f:
            code, _, bits = line.strip().partition(':')
            if len(bits) == 32 and int(code, 16) < 128:
                glyphs[chr(int(code, 16))] = [int(bits[i:i + 2], 16) for i in range(0, 32, 2)]
    return glyphs


def text(canvas, glyphs, x, y, label, colour, first_row=0, rows=16):
    """Draws a label with rows first_row .. first_row + rows - 1 of each glyph."""
    for i, ch in enumerate(label):
        glyph = glyphs[ch]
        for r in range(rows):
            byte = glyph[first_row + r]
            for b in range(8):
                if byte & (0x80 >> b):
                    canvas.put(x + 8 * i + b, y + r, colour)


def centred_text(canvas, glyphs, x, y, w, h, label, colour):
    """Label centred in a box; glyph rows 2..14 carry the ink of capitals and digits."""
    rows = 13 if h < 20 else 16
    first = 2 if rows == 13 else 0
    tx = x + (w - 8 * len(label)) // 2
    ty = y + (h - rows) // 2
    text(canvas, glyphs, tx, ty, label, colour, first, rows)


# ---- button bitmap ------------------------------------------------------------

def app_button(sheet, glyphs, x, y, label, pressed):
    sheet.round_rect(x, y, x + 42, y + 17, 6, KEY_EDGE)
    sheet.round_rect(x + 1, y + 1, x + 41, y + 16, 5, APP_FILL_DOWN if pressed else APP_FILL)
    centred_text(sheet, glyphs, x + (1 if pressed else 0), y + (1 if pressed else 0), 42, 17, label,
                 INK_LIGHT)


def round_button(sheet, glyphs, x, y, label, fill, pressed):
    sheet.disc(x + 11, y + 11, 11, KEY_EDGE)
    sheet.disc(x + 11, y + 11, 10, fill)
    shift = 1 if pressed else 0
    if label:
        centred_text(sheet, glyphs, x + shift, y + shift, 22, 22, label,
                     INK_LIGHT if fill in (ONOFF_FILL, ONOFF_FILL_DOWN) else INK)
    else:
        sheet.disc(x + 11 + shift, y + 11 + shift, 3, INK)


def keyboard_key(sheet, glyphs, x, y, label):
    sheet.rect(x, y, x + 33, y + 25, KEY_EDGE)
    sheet.rect(x + 1, y + 1, x + 32, y + 24, KEY_SHADOW)
    sheet.rect(x + 1, y + 1, x + 30, y + 22, KEY_TOP)
    centred_text(sheet, glyphs, x + 1, y + 1, 29, 21, label, INK)


def button_sheet(glyphs):
    sheet = Canvas(388, 213, BLACK)
    for i, label in enumerate(APP_LABELS):
        app_button(sheet, glyphs, 43 * i, 0, label, False)
        app_button(sheet, glyphs, 43 * i, 18, label, True)
    round_x = [1, 23, 45, 67, 89, 111]
    for x, label in zip(round_x, ROUND_LABELS):
        up, down = (ONOFF_FILL, ONOFF_FILL_DOWN) if label == 'ON' else (ROUND_FILL, ROUND_FILL_DOWN)
        round_button(sheet, glyphs, x, 37, label, up, False)
        round_button(sheet, glyphs, x, 60, label, down, True)
    # The keyboard part: the panel colour shows in the strip that a pressed key uncovers.
    sheet.rect(0, 84, 388, 213, PANEL)
    for r, row in enumerate(KEYBOARD_LABELS):
        for c, label in enumerate(row):
            keyboard_key(sheet, glyphs, 4 + 39 * c, 86 + 34 * r, label)
    return sheet


def key_table():
    """(face x, face y, released x, released y, width, height) of the 52 keys, in code order."""
    keys = [(52 + 57 * i, 304, 43 * i, 0, 42, 17) for i in range(6)]
    keys.append((108, 339, 1, 37, 22, 22))
    keys += [(165 + 43 * i, 339, 23 + 22 * i, 37, 22, 22) for i in range(4)]
    keys.append((351, 336, 111, 37, 22, 22))
    keys += [(23 + 39 * c, 373 + 34 * r, 4 + 39 * c, 86 + 34 * r, 33, 25)
             for r in range(4) for c in range(10)]
    return keys


# ---- face ------------------------------------------------------------------------

def face_picture(glyphs, sheet):
    face = Canvas(425, 531, BLACK)
    # The lid, with the LCD window and a speaker grille.
    face.round_rect(6, 2, 419, 284, 16, LID_EDGE)
    face.round_rect(8, 4, 417, 282, 14, LID)
    face.round_rect(16, 19, 313, 156, 6, BEZEL)
    face.rect(28, 31, 300, 143, LCD_GREEN)
    for gy in range(40, 140, 8):
        for gx in range(336, 400, 8):
            face.disc(gx + 2, gy + 2, 2, GRILLE)
    text(face, glyphs, 336, 160, 'Tarvo', BRAND)
    text(face, glyphs, 20, 170, 'DUAL', BRAND)
    for x in range(20, 405):
        face.put(x, 260, LID_EDGE)
    # The hinge.
    face.rect(28, 284, 397, 294, HINGE)
    face.rect(28, 287, 397, 289, HINGE_LIGHT)
    # The base: application buttons, round buttons, keyboard panel.
    face.round_rect(4, 293, 421, 529, 16, BASE_EDGE)
    face.round_rect(6, 295, 419, 527, 14, BASE)
    face.round_rect(14, 366, 411, 506, 6, PANEL)
    # Every key drawn released, as the simulator shows it at start.
    for fx, fy, ux, uy, w, h in key_table():
        face.paste(sheet, ux, uy, w, h, fx, fy)
    return face


# ---- key picture --------------------------------------------------------------------

def key_picture():
    pic = Canvas(112, 48, 0)
    for x in range(112):
        pic.put(x, 0, 1)
        pic.put(x, 47, 1)
    for y in range(48):
        pic.put(0, y, 1)
        pic.put(111, y, 1)
    # A key cap at the left of the report line.
    for i in range(3, 13):
        pic.put(i, 2, 1)
        pic.put(i, 13, 1)
        pic.put(2, i, 1)
        pic.put(13, i, 1)
    for i in range(4, 12):
        pic.put(i, 12, 1)
    # A small keyboard below: four rows of ten keys.
    for r in range(4):
        for c in range(10):
            kx, ky = 10 + 9 * c, 18 + 7 * r
            for x in range(kx, kx + 7):
                pic.put(x, ky, 1)
                pic.put(x, ky + 5, 1)
            for y in range(ky, ky + 6):
                pic.put(kx, y, 1)
                pic.put(kx + 6, y, 1)
    data = bytearray()
    for y in range(48):
        for bx in range(14):
            byte = 0
            for b in range(8):
                if pic.get(8 * bx + b, y):
                    byte |= 0x80 >> b
            data.append(byte)
    return bytes((0, 1)) + struct.pack('<HH', 112, 48) + bytes(data)


def write_key_picture(path, blob):
    lines = ['// The picture behind a key report: 112 x 48, 1 bit, with its header.',
             '// Drawn by tools/make_assets.py; edit the generator, not this file.',
             '#include "devices/dual/key_picture.h"',
             '',
             'const uint8_t KeyPicture[KEY_PICTURE_BYTES] = {']
    for i in range(0, len(blob), 14):
        lines.append('    ' + ' '.join('0x%02X,' % b for b in blob[i:i + 14]))
    lines.append('};')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


# ---- files -------------------------------------------------------------------------------

def write_bmp24(path, canvas):
    assetlib.write_bmp24(path, canvas.width, canvas.height, lambda x, y: canvas.pixels[y][x])


def icon(x, y):
    """A small open clamshell: lid with a green display over a grey base."""
    if 3 <= x <= 28 and 2 <= y <= 16:
        if 6 <= x <= 25 and 5 <= y <= 13:
            return LCD_GREEN + (255,)
        return LID_EDGE + (255,)
    if 3 <= x <= 28 and 18 <= y <= 29:
        if y >= 21 and (x - 5) % 4 < 3 and (y - 21) % 3 < 2 and x <= 26:
            return KEY_TOP + (255,)
        return BASE_EDGE + (255,)
    if 5 <= x <= 26 and y == 17:
        return HINGE + (255,)
    return (0, 0, 0, 0)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_assets.py UNIFONT_HEX')
    glyphs = load_unifont(sys.argv[1])
    sheet = button_sheet(glyphs)
    write_bmp24(os.path.join(ASSETS, 'IDB_BUTTON.bmp'), sheet)
    write_bmp24(os.path.join(ASSETS, 'IDB_FACE.bmp'), face_picture(glyphs, sheet))
    assetlib.write_png(os.path.join(ASSETS, '105.png'), 32, 32, icon)
    write_key_picture(os.path.join(HERE, '..', 'key_picture.cpp'), key_picture())


if __name__ == '__main__':
    main()
