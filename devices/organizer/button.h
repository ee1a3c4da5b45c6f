// On-screen buttons: text or image buttons with a 3D frame, and desktop icons
// with a caption under the picture.
#pragma once
#include <cstdint>

#include "devices/organizer/gray_image.h"
#include "devices/organizer/lcd.h"

// Kind flags.
constexpr int16_t BUTTON_TEXT = 1;
constexpr int16_t BUTTON_IMAGE = 2;
constexpr int16_t BUTTON_ICON = 4;  // an image with a caption under it

struct Button {
  LcdRect rect;
  int16_t kind;
  const char* text;
  const GrayImage* image;
  int16_t contentX;  // label, caption, or the image of an image button
  int16_t contentY;
  int16_t imageX;    // the image of an icon
  int16_t imageY;
  int16_t fill;
  int16_t textColor;
};

// Copies the rectangle, sets the kind and the face gray 2; no content.
void Button_Init(Button* button, const LcdRect* rect, int16_t kind);
// A text button with the label centred (8 pixels counted per byte).
void Button_SetText(Button* button, const char* text, int16_t color);
// An image button with the image centred, or, with a caption, an icon whose
// caption sits at the bottom and whose picture is 8 pixels above the centre.
void Button_SetImage(Button* button, const GrayImage* image, const char* caption);
// Draws the released (0) or pressed (non-zero) look.
void Button_Draw(const Button* button, int16_t pressed);
