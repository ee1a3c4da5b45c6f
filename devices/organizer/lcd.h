// The organizer's frame buffer and its pixel, line, rectangle and frame drawing.
//
// 160 x 160 pixels, 4 bits a pixel, 80 bytes a row from the top; an even x is
// the high nibble. Gray 0 is white, 15 black. Every write goes through
// Lcd_SetPixel or Lcd_InvertPixel, which skip points outside the screen.
#pragma once
#include <cstdint>

constexpr int16_t LCD_WIDTH = 160;
constexpr int16_t LCD_HEIGHT = 160;
constexpr int16_t LCD_PITCH = 80;
constexpr int32_t LCD_BUFFER_SIZE = 12800;

// Gray levels with a fixed role on this screen.
constexpr int16_t GRAY_WHITE = 0;
constexpr int16_t GRAY_LIGHT = 2;
constexpr int16_t GRAY_MID = 6;
constexpr int16_t GRAY_DARK = 8;
constexpr int16_t GRAY_LABEL = 10;
constexpr int16_t GRAY_BLACK = 15;
// A colour that draws nothing (text over a button face).
constexpr int16_t GRAY_TRANSPARENT = 255;

extern unsigned char LcdBuffer[LCD_BUFFER_SIZE];

// Both corners belong to the rectangle.
struct LcdRect {
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
};

// Only the low 8 bits of value count; above 15 the pixel is left as it was.
void Lcd_SetPixel(int16_t x, int16_t y, int16_t value);
// Gray value of a pixel; -1 off the screen.
int16_t Lcd_GetPixel(int16_t x, int16_t y);
// v becomes 15 - v.
void Lcd_InvertPixel(int16_t x, int16_t y);
void Lcd_FillRect(int16_t x, int16_t y, int16_t width, int16_t height, int16_t value);
void Lcd_FillLcdRect(const LcdRect* rect, int16_t value);
void Lcd_InvertRect(int16_t x, int16_t y, int16_t width, int16_t height);
void Lcd_HLine(int16_t x, int16_t y, int16_t length, int16_t value);
void Lcd_VLine(int16_t x, int16_t y, int16_t length, int16_t value);
// Two-pixel frame: raised when sunken is 0, sunken otherwise.
void Lcd_Draw3DFrame(const LcdRect* rect, int16_t sunken);

void Rect_Set(int16_t left, int16_t top, int16_t right, int16_t bottom, LcdRect* out);
// 1 when the point lies in the rectangle, its edges included.
int16_t Rect_Contains(int16_t x, int16_t y, const LcdRect* rect);
