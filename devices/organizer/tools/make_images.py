#!/usr/bin/env python3
"""Draws the organizer's 4-bit gray images and writes them as C++ source.

    python3 make_images.py ../device_images.cpp

The nine desktop icons and the calculator's two key images are drawn here with
a few plain shapes; the output is committed and the build never runs this.
Gray 0 is white and 15 black, as on the organizer's screen.
"""
import math
import sys


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def dot(self, x, y, v):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = v

    def fill(self, l, t, r, b, v):
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                self.dot(x, y, v)

    def box(self, l, t, r, b, v):
        for x in range(l, r + 1):
            self.dot(x, t, v)
            self.dot(x, b, v)
        for y in range(t, b + 1):
            self.dot(l, y, v)
            self.dot(r, y, v)

    def line(self, x0, y0, x1, y1, v):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), v)

    def circle(self, cx, cy, r, v, filled=False):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x - cx, y - cy)
                if (filled and d <= r + 0.3) or abs(d - r) < 0.55:
                    self.dot(x, y, v)

    def arc(self, cx, cy, r, start, end, v):
        for i in range(64):
            a = math.radians(start + (end - start) * i / 63)
            self.dot(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)), v)


def handheld():  # PDA: a handheld with its pen
    c = Canvas(24, 32)
    c.fill(1, 1, 17, 30, 3)
    c.box(1, 1, 17, 30, 15)
    c.fill(4, 4, 14, 18, 0)
    c.box(4, 4, 14, 18, 12)
    c.line(6, 8, 12, 8, 8)
    c.line(6, 11, 11, 11, 8)
    c.line(6, 14, 12, 14, 8)
    for x in (4, 8, 12):
        c.fill(x, 22, x + 2, 24, 10)
    c.fill(6, 26, 12, 27, 8)
    c.line(21, 4, 21, 27, 15)
    c.line(22, 4, 22, 26, 10)
    c.dot(21, 28, 15)
    c.dot(21, 29, 15)
    return c


def keyboard():  # 电话本: a keyboard
    c = Canvas(30, 22)
    c.fill(0, 3, 29, 21, 4)
    c.box(0, 3, 29, 21, 15)
    for row, y in enumerate((6, 10, 14)):
        offset = row
        for x in range(3 + offset, 26, 4):
            c.fill(x, y, x + 2, y + 2, 0)
            c.box(x, y, x + 2, y + 2, 10)
    c.fill(8, 18, 21, 19, 0)
    c.box(8, 18, 21, 19, 10)
    c.line(14, 0, 14, 3, 15)
    return c


def writing_window():  # 记事本: a window with a pen writing
    c = Canvas(32, 30)
    c.fill(0, 0, 25, 25, 0)
    c.box(0, 0, 25, 25, 15)
    c.fill(1, 1, 24, 4, 8)
    c.fill(21, 2, 23, 3, 0)
    for y in (8, 12, 16):
        c.line(3, y, 21, y, 6)
    c.line(3, 20, 12, 20, 6)
    c.line(30, 10, 15, 25, 15)
    c.line(31, 11, 16, 26, 10)
    c.line(29, 10, 14, 25, 12)
    c.dot(13, 27, 15)
    c.dot(14, 26, 15)
    return c


def keys():  # 绘图: a bunch of keys
    c = Canvas(31, 23)
    c.circle(6, 6, 5, 15)
    c.circle(6, 6, 4, 8)
    for (x0, y0, x1, y1) in ((10, 7, 29, 7), (9, 10, 25, 19), (6, 11, 9, 22)):
        c.line(x0, y0, x1, y1, 15)
        c.line(x0, y0 + 1, x1, y1 + 1, 10)
    for x in (24, 27):
        c.line(x, 8, x, 10, 15)
    c.line(22, 17, 22, 20, 15)
    c.line(9, 19, 11, 19, 15)
    return c


def loudspeaker():  # 游戏: a loudspeaker
    c = Canvas(32, 30)
    c.fill(2, 10, 8, 19, 10)
    c.box(2, 10, 8, 19, 15)
    for i in range(9):
        c.line(9 + i, 10 - i, 9 + i, 19 + i, 8 if i < 8 else 15)
    c.line(9, 10, 17, 2, 15)
    c.line(9, 19, 17, 27, 15)
    for r in (5, 9, 13):
        c.arc(17, 15, r, -50, 50, 15)
    return c


def clock_house():  # 词典: a clock before a house
    c = Canvas(31, 32)
    for i in range(12):
        c.line(15 - i, 1 + i, 15 + i, 1 + i, 6 if i < 11 else 15)
    c.line(15, 0, 3, 12, 15)
    c.line(15, 0, 27, 12, 15)
    c.fill(5, 12, 25, 30, 3)
    c.box(5, 12, 25, 30, 15)
    c.fill(19, 22, 23, 30, 10)
    c.circle(12, 21, 7, 0, filled=True)
    c.circle(12, 21, 7, 15)
    c.line(12, 21, 12, 16, 15)
    c.line(12, 21, 16, 21, 15)
    return c


def text_window():  # 提醒: a window with lines of text
    c = Canvas(28, 28)
    c.fill(0, 0, 27, 27, 0)
    c.box(0, 0, 27, 27, 15)
    c.fill(1, 1, 26, 5, 8)
    c.fill(22, 2, 25, 4, 0)
    for y in range(9, 25, 3):
        c.line(3, y, 24 if y % 2 else 18, y, 12)
    return c


def calculator():  # 计算器: a pocket calculator
    c = Canvas(18, 32)
    c.fill(0, 0, 17, 31, 6)
    c.box(0, 0, 17, 31, 15)
    c.fill(2, 2, 15, 8, 0)
    c.box(2, 2, 15, 8, 10)
    c.line(9, 5, 13, 5, 15)
    for row in range(5):
        for col in range(3):
            x, y = 2 + 5 * col, 11 + 4 * row
            c.fill(x, y, x + 3, y + 2, 0 if col < 2 else 12)
    return c


def folder_card():  # 时间: a folder with a playing card
    c = Canvas(32, 31)
    c.fill(0, 8, 31, 30, 5)
    c.box(0, 8, 31, 30, 15)
    c.fill(0, 5, 12, 8, 5)
    c.box(0, 5, 12, 8, 15)
    c.fill(14, 1, 27, 20, 0)
    c.box(14, 1, 27, 20, 15)
    for i in range(5):
        c.line(20 - i, 6 + i, 21 + i, 6 + i, 15)
        c.line(20 - i, 15 - i, 21 + i, 15 - i, 15)
    c.fill(0, 14, 31, 30, 8)
    c.box(0, 14, 31, 30, 15)
    return c


def square_root():  # the calculator's square-root key: strokes 10 on the face 2
    c = Canvas(16, 11, fill=2)
    c.line(0, 6, 2, 6, 10)
    c.line(2, 6, 4, 10, 10)
    c.line(5, 10, 8, 0, 10)
    c.line(8, 0, 15, 0, 10)
    return c


def reciprocal():  # the calculator's 1/x key
    c = Canvas(14, 11, fill=2)
    c.line(2, 1, 2, 9, 10)
    c.dot(1, 2, 10)
    c.line(1, 9, 3, 9, 10)
    c.line(7, 0, 4, 10, 10)
    c.line(9, 4, 13, 10, 10)
    c.line(13, 4, 9, 10, 10)
    return c


def packed(canvas):
    data = [0, 4, canvas.width & 0xFF, canvas.width >> 8, canvas.height & 0xFF, canvas.height >> 8]
    for row in canvas.pixels:
        padded = row + [0] * (len(row) % 2)
        for k in range(0, len(padded), 2):
            data.append((padded[k] << 4) | padded[k + 1])
    return data


def emit(name, canvas, comment):
    data = packed(canvas)
    lines = [f'// {comment}, {canvas.width} x {canvas.height}',
             f'static const GrayImage {name}[{len(data)}] = {{']
    for i in range(0, len(data), 16):
        lines.append('    ' + ', '.join(f'0x{b:02X}' for b in data[i:i + 16]) + ',')
    lines.append('};')
    return '\n'.join(lines)


ICONS = [
    ('IconHandheld', handheld, 'a handheld with its pen'),
    ('IconKeyboard', keyboard, 'a keyboard'),
    ('IconWritingWindow', writing_window, 'a window with a pen writing'),
    ('IconKeys', keys, 'a bunch of keys'),
    ('IconLoudspeaker', loudspeaker, 'a loudspeaker'),
    ('IconClockHouse', clock_house, 'a clock before a house'),
    ('IconTextWindow', text_window, 'a window with lines of text'),
    ('IconCalculator', calculator, 'a pocket calculator'),
    ('IconFolderCard', folder_card, 'a folder with a playing card'),
]


def main():
    out = ['// Generated by tools/make_images.py; do not edit by hand.',
           '#include "devices/organizer/device_images.h"', '']
    for name, draw, comment in ICONS:
        out += [emit(name, draw(), comment), '']
    out.append('const GrayImage* const DesktopIcons[DESKTOP_CELLS] = {')
    out += [f'    {name},' for name, _, _ in ICONS]
    out += ['};', '']
    out += [emit('SquareRootImage', square_root(), 'a square-root sign'), '']
    out += [emit('ReciprocalImage', reciprocal(), 'the text 1/x'), '']
    out += ['const GrayImage* const CalcSquareRootImage = SquareRootImage;',
            'const GrayImage* const CalcReciprocalImage = ReciprocalImage;', '']
    with open(sys.argv[1], 'w') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
