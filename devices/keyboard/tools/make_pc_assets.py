#!/usr/bin/env python3
"""Draws the keyboard handheld's pictures and click sound.

    python3 devices/keyboard/tools/make_pc_assets.py [OUTPUT_FOLDER]

Writes into devices/keyboard/assets/ (or OUTPUT_FOLDER):
    IDB_FACE.bmp    460 x 448, 8 bits: a monitor around the 320 x 240 screen
                    at (70, 24) and a PC keyboard below it
    IDB_BUTTON.bmp  453 x 290, 8 bits: every key released in the upper part,
                    pressed 145 pixels lower; the big Enter key (an L with a
                    black, unclickable corner) released at (10, 134) and
                    pressed at (49, 134)
    130.wav         the key click
    104.png         the program's icon

The key layout below is the one the program declares in pc_keys.cpp: face
position = released image position + (3, 298), but for the big Enter key and
the three right-hand twins, which are drawn on the face at their own places. Black is the transparent
colour of both bitmaps, so nothing meant to be seen or clicked is black.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'scripts'))
import assetlib  # noqa: E402  (the shared file writers)

# ---- Colours ---------------------------------------------------------------

BLACK = (0, 0, 0)
BEZEL = (206, 204, 194)
BEZEL_LIGHT = (232, 230, 222)
BEZEL_DARK = (128, 126, 118)
SCREEN_RIM = (44, 46, 54)
SCREEN = (16, 20, 28)
BODY = (176, 176, 166)
BODY_LIGHT = (204, 204, 194)
BODY_DARK = (112, 112, 104)
KEY_EDGE = (60, 60, 58)
KEY_TOP = (238, 238, 230)
KEY_SHADE = (160, 160, 150)
KEY_DOWN_TOP = (186, 186, 176)
KEY_DOWN_SHADE = (120, 120, 112)
LABEL = (28, 28, 32)
BRAND = (70, 90, 140)
LED = (60, 200, 80)

# ---- A 3 x 5 font for the key labels ------------------------------------------

GLYPHS = {
    'A': ".#.|#.#|###|#.#|#.#", 'B': "##.|#.#|##.|#.#|##.", 'C': ".##|#..|#..|#..|.##",
    'D': "##.|#.#|#.#|#.#|##.", 'E': "###|#..|##.|#..|###", 'F': "###|#..|##.|#..|#..",
    'G': ".##|#..|#.#|#.#|.##", 'H': "#.#|#.#|###|#.#|#.#", 'I': "###|.#.|.#.|.#.|###",
    'J': "..#|..#|..#|#.#|.#.", 'K': "#.#|#.#|##.|#.#|#.#", 'L': "#..|#..|#..|#..|###",
    'M': "#.#|###|###|#.#|#.#", 'N': "##.|#.#|#.#|#.#|#.#", 'O': ".#.|#.#|#.#|#.#|.#.",
    'P': "##.|#.#|##.|#..|#..", 'Q': ".#.|#.#|#.#|##.|.##", 'R': "##.|#.#|##.|#.#|#.#",
    'S': ".##|#..|.#.|..#|##.", 'T': "###|.#.|.#.|.#.|.#.", 'U': "#.#|#.#|#.#|#.#|###",
    'V': "#.#|#.#|#.#|#.#|.#.", 'W': "#.#|#.#|###|###|#.#", 'X': "#.#|#.#|.#.|#.#|#.#",
    'Y': "#.#|#.#|.#.|.#.|.#.", 'Z': "###|..#|.#.|#..|###",
    '0': "###|#.#|#.#|#.#|###", '1': ".#.|##.|.#.|.#.|###", '2': "##.|..#|.#.|#..|###",
    '3': "##.|..#|.#.|..#|##.", '4': "#.#|#.#|###|..#|..#", '5': "###|#..|##.|..#|##.",
    '6': ".##|#..|###|#.#|###", '7': "###|..#|.#.|.#.|.#.", '8': "###|#.#|###|#.#|###",
    '9': "###|#.#|###|..#|##.",
    '`': "#..|.#.|...|...|...", '-': "...|...|###|...|...", '=': "...|###|...|###|...",
    '\\': "#..|#..|.#.|..#|..#", '[': "##.|#..|#..|#..|##.", ']': ".##|..#|..#|..#|.##",
    ';': "...|.#.|...|.#.|#..", "'": ".#.|.#.|...|...|...", ',': "...|...|...|.#.|#..",
    '.': "...|...|...|...|.#.", '/': "..#|..#|.#.|#..|#..", '*': "...|#.#|.#.|#.#|...",
    '+': "...|.#.|###|.#.|...", ' ': "...|...|...|...|...",
    '^': ".#.|###|.#.|.#.|.#.", 'v': ".#.|.#.|.#.|###|.#.",
    '<': "..#|.##|###|.##|..#", '>': "#..|##.|###|##.|#..",
}


def glyph(ch):
    rows = GLYPHS[ch].split('|')
    assert len(rows) == 5 and all(len(r) == 3 for r in rows), ch
    return rows


def text_width(text):
    return len(text) * 4 - 1 if text else 0


def draw_text(pixels, x, y, text, colour):
    for i, ch in enumerate(text):
        for gy, row in enumerate(glyph(ch)):
            for gx, cell in enumerate(row):
                if cell == '#':
                    pixels[(x + i * 4 + gx, y + gy)] = colour


# ---- The key layout -------------------------------------------------------------

FACE_DX, FACE_DY = 3, 298
PRESSED_DY = 145


def key_row(codes, labels, up_x, up_y, width=16, height=14):
    return [dict(code=c, label=l, up=(up_x + 19 * i, up_y), size=(width, height))
            for i, (c, l) in enumerate(zip(codes, labels))]


def key_block(first, labels, up_x, up_y):
    return [dict(code=first + i, label=l, up=(up_x + 19 * (i % 3), up_y + 17 * (i // 3)),
                 size=(16, 14)) for i, l in enumerate(labels)]


def layout():
    keys = []
    keys += key_row([1], ["ESC"], 12, 24)
    keys += key_row(range(2, 6), ["F1", "F2", "F3", "F4"], 47, 24)
    keys += key_row(range(6, 10), ["F5", "F6", "F7", "F8"], 134, 24)
    keys += key_row(range(10, 14), ["F9", "F10", "F11", "F12"], 221, 24)
    keys += key_row(range(14, 17), ["PRS", "SCL", "PAU"], 303, 24)
    keys += key_row(range(17, 32), list("`1234567890-=\\") + ["BS"], 12, 48)
    keys += key_row([32], ["TAB"], 12, 65, 25)
    keys += key_row(range(33, 45), list("QWERTYUIOP[]"), 40, 65)
    keys += key_row([45], ["CAPS"], 12, 82, 31)
    keys += key_row(range(46, 57), list("ASDFGHJKL;'"), 46, 82)
    keys += key_row([57], ["SHIFT"], 12, 99, 39)
    keys += key_row(range(58, 68), list("ZXCVBNM,./"), 54, 99)
    keys += key_row([68], ["SHIFT"], 244, 99, 50)
    keys += key_row([69], ["CTRL"], 12, 116, 25)
    keys += key_row([71], ["WIN"], 40, 116, 25)
    keys += key_row([73], ["ALT"], 68, 116, 25)
    keys += key_row([75], ["SPACE"], 96, 116, 86)
    keys += key_row([76], ["MENU"], 241, 116, 25)
    keys += key_block(77, ["INS", "HOM", "PGU", "DEL", "END", "PGD", "PWR", "SLP", "WAK"], 303, 48)
    keys += key_block(86, ["NUM", "/", "*", "7", "8", "9", "4", "5", "6", "1", "2", "3"], 366, 48)
    keys += key_row([98], ["^"], 322, 99)
    keys += key_row(range(99, 102), ["<", "v", ">"], 303, 116)
    keys += key_row([102], ["-"], 423, 48)
    keys += key_row([103], ["+"], 423, 65, 16, 31)
    keys += key_row([104], ["ENT"], 423, 99, 16, 31)
    keys += key_row([105], ["."], 404, 116)
    keys += key_row([106], ["0"], 366, 116, 35)
    return keys


# Right Ctrl (70), the twin of the key right of left Ctrl (72) and right Alt
# (74): face x, size and label, on the bottom row of the face.
TWIN_Y = 414
TWINS = [(272, (25, 14), "CTRL"), (216, (25, 14), "WIN"), (188, (25, 14), "ALT")]

# The big Enter key: 39 x 31, its top-left corner (13 x 17) black, so that the
# key right of it in the Tab row stays clickable.
ENTER_UP = (10, 134)
ENTER_DOWN = (49, 134)
ENTER_FACE = (258, 363)
ENTER_SIZE = (39, 31)
ENTER_NOTCH = (13, 17)


def in_enter(x, y):
    return not (x < ENTER_NOTCH[0] and y < ENTER_NOTCH[1])


# ---- Drawing the keys -----------------------------------------------------------


def draw_key(pixels, x0, y0, w, h, label, pressed, inside=lambda x, y: True):
    top = KEY_DOWN_TOP if pressed else KEY_TOP
    shade = KEY_DOWN_SHADE if pressed else KEY_SHADE
    for y in range(h):
        for x in range(w):
            if not inside(x, y):
                continue
            edge = any(not inside(x + dx, y + dy) or not (0 <= x + dx < w and 0 <= y + dy < h)
                       for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
            if edge:
                colour = KEY_EDGE
            elif pressed:
                # Pressed: the shade on the top and left, as if sunk in.
                colour = shade if not inside(x - 2, y) or not inside(x, y - 2) or x < 2 or y < 2 else top
            else:
                colour = shade if x >= w - 2 or y >= h - 2 or not inside(x + 2, y) or not inside(x, y + 2) else top
            pixels[(x0 + x, y0 + y)] = colour
    # The label sits in the lower part of an L, centred in any other key.
    lx = (w - text_width(label)) // 2
    ly = (h - 5) // 2 - 1
    if inside is not KEY_ALWAYS:
        ly = ENTER_NOTCH[1] + (h - ENTER_NOTCH[1] - 5) // 2 - 1
    shift = 1 if pressed else 0
    draw_text(pixels, x0 + lx + shift, y0 + ly + shift, label, LABEL)


def KEY_ALWAYS(x, y):
    return True


def draw_all_keys(pixels, origin_of, pressed):
    for key in layout():
        x, y = origin_of(key['up'])
        draw_key(pixels, x, y, key['size'][0], key['size'][1], key['label'], pressed, KEY_ALWAYS)


# ---- Pictures -----------------------------------------------------------------


def button_pixels():
    pixels = {}
    draw_all_keys(pixels, lambda up: up, False)
    draw_all_keys(pixels, lambda up: (up[0], up[1] + PRESSED_DY), True)
    draw_key(pixels, ENTER_UP[0], ENTER_UP[1], ENTER_SIZE[0], ENTER_SIZE[1], "ENTER", False, in_enter)
    draw_key(pixels, ENTER_DOWN[0], ENTER_DOWN[1], ENTER_SIZE[0], ENTER_SIZE[1], "ENTER", True, in_enter)
    return pixels


def rounded(x, y, x0, y0, x1, y1, r):
    """Whether (x, y) lies in the rectangle [x0, x1) x [y0, y1) with corners of radius r."""
    if not (x0 <= x < x1 and y0 <= y < y1):
        return False
    cx = x0 + r if x < x0 + r else (x1 - 1 - r if x > x1 - 1 - r else x)
    cy = y0 + r if y < y0 + r else (y1 - 1 - r if y > y1 - 1 - r else y)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def face_pixels():
    pixels = {}
    width, height = 460, 448
    for y in range(height):
        for x in range(width):
            if rounded(x, y, 40, 2, 420, 290, 10):
                # The monitor: a bezel with a lit upper-left edge, the screen's rim.
                colour = BEZEL
                if not rounded(x, y, 42, 4, 418, 288, 9):
                    colour = BEZEL_DARK if x > 400 or y > 270 else BEZEL_LIGHT
                if 62 <= x < 398 and 16 <= y < 272:
                    colour = SCREEN_RIM
                if 70 <= x < 390 and 24 <= y < 264:
                    colour = SCREEN
                pixels[(x, y)] = colour
            elif 200 <= x < 260 and 290 <= y < 300:
                pixels[(x, y)] = BEZEL_DARK  # the monitor's neck
            elif rounded(x, y, 4, 300, 456, 446, 8):
                colour = BODY
                if not rounded(x, y, 6, 302, 454, 444, 7):
                    colour = BODY_DARK if x > 440 or y > 430 else BODY_LIGHT
                pixels[(x, y)] = colour
    draw_text(pixels, 70, 277, "TARVO-PC", BRAND)
    for y in range(277, 280):
        for x in range(380, 386):
            pixels[(x, y)] = LED
    draw_all_keys(pixels, lambda up: (up[0] + FACE_DX, up[1] + FACE_DY), False)
    # The right-hand twins have no images of their own (they press with those
    # of their left-hand keys), so the face shows them released where they sit.
    for twin_x, size, label in TWINS:
        draw_key(pixels, twin_x, TWIN_Y, size[0], size[1], label, False, KEY_ALWAYS)
    # The Enter key's notch shows the keyboard's body.
    draw_key(pixels, ENTER_FACE[0], ENTER_FACE[1], ENTER_SIZE[0], ENTER_SIZE[1], "ENTER", False, in_enter)
    return pixels, width, height


# ---- Files ----------------------------------------------------------------------


def write_bmp8(path, width, height, pixels):
    colours = sorted(set(pixels.values()) | {BLACK})
    index = {c: i for i, c in enumerate(colours)}
    assetlib.write_bmp8(path, width, height, colours, lambda x, y: index[pixels.get((x, y), BLACK)])


def click_samples():
    # 40 ms at 11025 Hz, 8-bit mono: a short decaying tick.
    count = 441
    samples = bytearray()
    for i in range(count):
        decay = max(0.0, 1.0 - i / count) ** 3
        wave = 1 if (i // 6) % 2 == 0 else -1
        samples.append(max(0, min(255, int(128 + 100 * decay * wave))))
    return samples


def icon(x, y):
    # A small monitor above a keyboard, 32 x 32.
    if 4 <= x < 28 and 2 <= y < 20:
        if 7 <= x < 25 and 5 <= y < 17:
            return (40, 90, 200, 255) if (x + y) % 7 else (120, 170, 240, 255)
        return (206, 204, 194, 255)
    if 14 <= x < 18 and 20 <= y < 22:
        return (128, 126, 118, 255)
    if 1 <= x < 31 and 22 <= y < 31:
        if x % 3 and y % 3 and 2 <= x < 30 and 23 <= y < 30:
            return (238, 238, 230, 255)
        return (112, 112, 104, 255)
    return (0, 0, 0, 0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets')
    os.makedirs(out, exist_ok=True)
    face, fw, fh = face_pixels()
    write_bmp8(os.path.join(out, 'IDB_FACE.bmp'), fw, fh, face)
    write_bmp8(os.path.join(out, 'IDB_BUTTON.bmp'), 453, 290, button_pixels())
    assetlib.write_wave8(os.path.join(out, '130.wav'), 11025, click_samples())
    assetlib.write_png(os.path.join(out, '104.png'), 32, 32, icon)


if __name__ == '__main__':
    main()
