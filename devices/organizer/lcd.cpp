/*
 * Keeps the 4-bit frame buffer and builds all drawing on two primitives: Lcd_SetPixel writes one
 * nibble, and Lcd_InvertPixel reads it back and writes its complement. Lines, rectangles and
 * frames loop over single pixels, so clipping happens per pixel and a shape partly off screen
 * draws only its visible part. An LcdRect is inclusive and becomes a width of right - left + 1.
 */
#include "devices/organizer/lcd.h"

unsigned char LcdBuffer[LCD_BUFFER_SIZE];

static bool Lcd_OnScreen(int16_t x, int16_t y) {
  return x >= 0 && x < LCD_WIDTH && y >= 0 && y < LCD_HEIGHT;
}

void Lcd_SetPixel(int16_t x, int16_t y, int16_t value) {
  // Masking to the low byte lets GRAY_TRANSPARENT (255) fall above 15 and draw nothing, while 256
  // masks to 0 and draws white.
  int16_t gray = value & 0xFF;
  if (gray > 15 || !Lcd_OnScreen(x, y)) return;
  // Pixel (5, 2) lives in byte 2 * 80 + 2 = 162, in the low nibble because x is odd.
  unsigned char* byte = &LcdBuffer[y * LCD_PITCH + x / 2];
  if (x % 2 == 0)
    *byte = static_cast<unsigned char>((*byte & 0x0F) | (gray << 4));
  else
    *byte = static_cast<unsigned char>((*byte & 0xF0) | gray);
}

int16_t Lcd_GetPixel(int16_t x, int16_t y) {
  if (!Lcd_OnScreen(x, y)) return -1;
  unsigned char byte = LcdBuffer[y * LCD_PITCH + x / 2];
  return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void Lcd_InvertPixel(int16_t x, int16_t y) {
  if (!Lcd_OnScreen(x, y)) return;
  Lcd_SetPixel(x, y, static_cast<int16_t>(15 - Lcd_GetPixel(x, y)));
}

void Lcd_FillRect(int16_t x, int16_t y, int16_t width, int16_t height, int16_t value) {
  // The counters are int32_t, so x + width cannot wrap at int16_t; a width or height of zero or
  // less draws nothing.
  for (int32_t row = y; row < y + height; row++)
    for (int32_t column = x; column < x + width; column++)
      Lcd_SetPixel(static_cast<int16_t>(column), static_cast<int16_t>(row), value);
}

void Lcd_FillLcdRect(const LcdRect* rect, int16_t value) {
  Lcd_FillRect(rect->left, rect->top, static_cast<int16_t>(rect->right - rect->left + 1),
               static_cast<int16_t>(rect->bottom - rect->top + 1), value);
}

void Lcd_InvertRect(int16_t x, int16_t y, int16_t width, int16_t height) {
  for (int32_t row = y; row < y + height; row++)
    for (int32_t column = x; column < x + width; column++)
      Lcd_InvertPixel(static_cast<int16_t>(column), static_cast<int16_t>(row));
}

void Lcd_HLine(int16_t x, int16_t y, int16_t length, int16_t value) {
  for (int32_t column = x; column < x + length; column++)
    Lcd_SetPixel(static_cast<int16_t>(column), y, value);
}

void Lcd_VLine(int16_t x, int16_t y, int16_t length, int16_t value) {
  for (int32_t row = y; row < y + length; row++)
    Lcd_SetPixel(x, static_cast<int16_t>(row), value);
}

void Lcd_Draw3DFrame(const LcdRect* rect, int16_t sunken) {
  int16_t l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  int16_t w = static_cast<int16_t>(r - l + 1);
  int16_t h = static_cast<int16_t>(b - t + 1);
  // Raised puts the light edges top-left and the dark edges bottom-right, and sunken swaps them.
  // Later lines overwrite corners that earlier ones drew, so the order decides the corner colours.
  if (!sunken) {
    Lcd_HLine(l, t, w, GRAY_WHITE);
    Lcd_VLine(l, t, h, GRAY_WHITE);
    Lcd_HLine(l + 1, t + 1, w - 1, GRAY_LIGHT);
    Lcd_VLine(l + 1, t + 1, h - 1, GRAY_LIGHT);
    Lcd_HLine(l + 1, b - 1, w - 1, GRAY_MID);
    Lcd_VLine(r - 1, t + 1, h - 1, GRAY_MID);
    Lcd_HLine(l, b, w, GRAY_DARK);
    Lcd_VLine(r, t, h, GRAY_DARK);
  } else {
    Lcd_HLine(l, b - 1, w - 1, GRAY_LIGHT);
    Lcd_VLine(r - 1, t, h - 1, GRAY_LIGHT);
    Lcd_HLine(l, b, w, GRAY_WHITE);
    Lcd_VLine(r, t, h, GRAY_WHITE);
    Lcd_HLine(l, t, w, GRAY_DARK);
    Lcd_VLine(l, t, h, GRAY_DARK);
    Lcd_HLine(l, t + 1, w - 1, GRAY_MID);
    Lcd_VLine(l + 1, t, h - 1, GRAY_MID);
  }
}

void Rect_Set(int16_t left, int16_t top, int16_t right, int16_t bottom, LcdRect* out) {
  out->left = left;
  out->top = top;
  out->right = right;
  out->bottom = bottom;
}

int16_t Rect_Contains(int16_t x, int16_t y, const LcdRect* rect) {
  return rect->left <= x && x <= rect->right && rect->top <= y && y <= rect->bottom;
}
