// The blinking text cursor: an inverted rectangle toggled by timer 1.
#pragma once
#include <cstdint>

struct Caret {
  int16_t x;
  int16_t y;
  int16_t width;
  int16_t height;
  int16_t active;  // blinking is on
  int16_t shown;   // the rectangle is inverted on the screen now
};

constexpr int16_t CARET_BLINK_MS = 500;

extern Caret TextCaret;

// Both stop a blinking caret first and start it again afterwards.
void Caret_SetSize(int16_t width, int16_t height);
// Keeps the caret on the screen: x + width and y + height stay below 160.
void Caret_SetPos(int16_t x, int16_t y);
// Shows the caret at once and starts blinking it every 500 ms.
void Caret_Start();
// Stops blinking and gives the screen its pixels back.
void Caret_Stop();
// Inverts the caret rectangle (the timer-1 handler).
void Caret_Toggle();
