#!/usr/bin/env python3
"""Draws the organizer's face, key placeholder, key-click sound and icon.

    python3 make_assets.py ../assets

Writes IDB_FACE.bmp (239 x 323, 24 bits), IDB_BUTTON.bmp (1 x 1), 105.wav
(1192 bytes) and 107.png (32 x 32). The output is committed; the build never
runs this.

The face: a light body with rounded corners (black outside them, which the
simulator leaves transparent), a dark bezel, and the printed touch panel with
the LCD window at (40, 62) and a row of ten silk-screen buttons directly above
and below it. Button column c spans x 40 + 16c .. 56 + 16c; the upper row
y 45..61, the lower row y 223..239.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'scripts'))
import assetlib  # noqa: E402  (the shared file writers)

WIDTH, HEIGHT = 239, 323
LCD_X, LCD_Y, LCD_SIZE = 40, 62, 160
PANEL = (38, 44, 201, 239)  # the pen area, inclusive

BODY = (222, 224, 214)
BODY_EDGE = (150, 152, 144)
BODY_LIGHT = (240, 241, 234)
BEZEL = (88, 92, 98)
GLASS = (204, 212, 198)
PRINT = (58, 62, 70)
LCD_OFF = (255, 255, 255)

# 9 x 9 labels of the silk-screen buttons ('#' printed). Upper row: the desktop
# and its nine entries in cell order; lower row: arrows, letters, digits,
# star, search, home and light.
UPPER = [
    ["#.#.#.#.#", ".........", "#.#.#.#.#", ".........", "#.#.#.#.#", ".........", "#.#.#.#.#", ".........", "#.#.#.#.#"],  # desktop
    [".#####...", ".#...#...", ".#...#...", ".#####..#", ".#.#.#..#", ".#####.#.", ".#.#.#.#.", ".#####...", "........."],  # handheld and pen
    ["##.....##", "###...###", "##.....##", ".##...##.", "..#####..", ".........", ".#######.", ".#.#.#.#.", ".#######."],  # telephone
    ["#######..", "#.....#..", "#.###.#..", "#.....#..", "#.###.#.#", "#.....##.", "#.###.#..", "#.....#..", "#######.."],  # notepad
    [".......##", "......###", ".....###.", "....###..", "...###...", "..###....", ".###.....", ".##......", "#........"],  # pencil
    [".........", ".#######.", "##.###.##", "#...#.#.#", "##.#...##", "#...#.#.#", "##.###.##", ".#######.", "........."],  # game pad
    ["###...###", "#..#.#..#", "#..#.#..#", "#..#.#..#", "#..#.#..#", "#..#.#..#", "###...###", "...###...", "........."],  # open book
    ["....#....", "...###...", "..#...#..", "..#...#..", "..#...#..", ".#.....#.", "#########", "...###...", "....#...."],  # bell
    ["#######..", "#.....#..", "#######..", "#.#.#.#..", "#######..", "#.#.#.#..", "#######..", "#.#.#.#..", "#######.."],  # calculator
    ["..#####..", ".#..#..#.", "#...#...#", "#...#...#", "#...###.#", "#.......#", "#.......#", ".#.....#.", "..#####.."],  # clock
]
LOWER = [
    ["...#.....", "..##.....", ".#######.", "########.", ".#######.", "..##.....", "...#.....", ".........", "........."],  # left
    [".....#...", ".....##..", ".#######.", ".########", ".#######.", ".....##..", ".....#...", ".........", "........."],  # right
    ["....#....", "...###...", "..#####..", ".#######.", "...###...", "...###...", "...###...", "...###...", "........."],  # up
    ["...###...", "...###...", "...###...", "...###...", ".#######.", "..#####..", "...###...", "....#....", "........."],  # down
    ["...###...", "..#...#..", ".#.....#.", ".#.....#.", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.", "........."],  # A
    ["....#....", "...##....", "..#.#....", "....#....", "....#....", "....#....", "....#....", "..#####..", "........."],  # 1
    ["....#....", "....#....", "#########", ".#######.", "..#####..", "..##.##..", ".##...##.", ".#.....#.", "........."],  # star
    ["..###....", ".#...#...", "#.....#..", "#.....#..", "#.....#..", ".#...#...", "..#####..", "......##.", ".......##"],  # search
    ["....#....", "...#.#...", "..#...#..", ".#.....#.", "#########", ".#.....#.", ".#.###.#.", ".#.#.#.#.", ".###.###."],  # home
    ["....#....", ".#..#..#.", "..#...#..", "...###...", "####.####", "...###...", "..#...#..", ".#..#..#.", "....#...."],  # light
]


def new_canvas(width, height, colour):
    return [[colour] * width for _ in range(height)]


def fill(canvas, l, t, r, b, colour):
    for y in range(max(t, 0), min(b, len(canvas) - 1) + 1):
        for x in range(max(l, 0), min(r, len(canvas[0]) - 1) + 1):
            canvas[y][x] = colour


def inside_rounded(x, y, l, t, r, b, radius):
    cx = min(max(x, l + radius), r - radius)
    cy = min(max(y, t + radius), b - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def rounded(canvas, l, t, r, b, radius, colour):
    for y in range(t, b + 1):
        for x in range(l, r + 1):
            if inside_rounded(x, y, l, t, r, b, radius):
                canvas[y][x] = colour


def box(canvas, l, t, r, b, colour):
    for x in range(l, r + 1):
        canvas[t][x] = colour
        canvas[b][x] = colour
    for y in range(t, b + 1):
        canvas[y][l] = colour
        canvas[y][r] = colour


def label(canvas, x, y, pattern):
    for row, text in enumerate(pattern):
        for col, mark in enumerate(text):
            if mark == '#':
                canvas[y + row][x + col] = PRINT


def draw_face():
    face = new_canvas(WIDTH, HEIGHT, (0, 0, 0))
    rounded(face, 0, 0, WIDTH - 1, HEIGHT - 1, 20, BODY_EDGE)
    rounded(face, 1, 1, WIDTH - 2, HEIGHT - 2, 19, BODY_LIGHT)
    rounded(face, 3, 3, WIDTH - 2, HEIGHT - 2, 18, BODY)
    # The bezel around the touch panel, then the panel's printed glass.
    rounded(face, 28, 34, 211, 249, 8, BEZEL)
    fill(face, *PANEL, GLASS)
    fill(face, LCD_X - 1, LCD_Y - 1, LCD_X + LCD_SIZE, LCD_Y + LCD_SIZE, PRINT)
    fill(face, LCD_X, LCD_Y, LCD_X + LCD_SIZE - 1, LCD_Y + LCD_SIZE - 1, LCD_OFF)
    for c in range(10):
        left = LCD_X + 16 * c
        for top, pattern in ((45, UPPER[c]), (223, LOWER[c])):
            box(face, left + 1, top + 1, left + 15, top + 15, PRINT)
            label(face, left + 4, top + 4, pattern)
    # A loudspeaker grille and the pen slot below the panel.
    for row in range(3):
        for col in range(9):
            x, y = 88 + 8 * col, 270 + 8 * row
            fill(face, x, y, x + 2, y + 2, BEZEL)
    fill(face, 216, 60, 218, 200, BODY_EDGE)
    return face


def click_samples():
    # 8-bit mono at 11025 Hz: a 2.2 kHz tone that dies away in about 0.1 s.
    count = 1192 - 44
    return bytes(
        max(0, min(255, round(128 + 100 * math.exp(-i / 180) * math.sin(2 * math.pi * 2200 * i / 11025)))
            ) for i in range(count))


def draw_icon():
    # A small organizer: light body, dark screen with a few lines, two rows of dots.
    clear = (0, 0, 0, 0)
    icon = new_canvas(32, 32, clear)
    for y in range(32):
        for x in range(32):
            if inside_rounded(x, y, 6, 1, 25, 30, 4):
                icon[y][x] = BODY_EDGE + (255,)
            if inside_rounded(x, y, 7, 2, 24, 29, 3):
                icon[y][x] = BODY + (255,)
    fill(icon, 9, 5, 22, 20, BEZEL + (255,))
    fill(icon, 10, 6, 21, 19, GLASS + (255,))
    for y in (8, 11, 14, 17):
        fill(icon, 12, y, 19 if y != 17 else 16, y, PRINT + (255,))
    for x in (10, 14, 18, 21):
        fill(icon, x, 24, x + 1, 25, PRINT + (255,))
    return icon


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    os.makedirs(out, exist_ok=True)
    face = draw_face()
    assetlib.write_bmp24(os.path.join(out, 'IDB_FACE.bmp'), len(face[0]), len(face), lambda x, y: face[y][x])
    assetlib.write_bmp24(os.path.join(out, 'IDB_BUTTON.bmp'), 1, 1, lambda x, y: (0, 0, 0))
    assetlib.write_wave8(os.path.join(out, '105.wav'), 11025, click_samples())
    icon = draw_icon()
    assetlib.write_png(os.path.join(out, '107.png'), len(icon[0]), len(icon), lambda x, y: icon[y][x])


if __name__ == '__main__':
    main()
