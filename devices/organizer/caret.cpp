/*
 * Blinks the text caret by inverting its rectangle, with timer 1 calling Caret_Toggle every
 * CARET_BLINK_MS. Because a second inversion restores the pixels, shown records whether the
 * rectangle is inverted now, and Caret_Stop undoes a visible caret. The size and position setters
 * stop and restart an active caret so no inverted rectangle is left behind at the old place.
 */
#include "devices/organizer/caret.h"

#include "devices/organizer/device_services.h"
#include "devices/organizer/lcd.h"

Caret TextCaret = {0, 0, 0, 0, 0, 0};

void Caret_Toggle() {
  Lcd_InvertRect(TextCaret.x, TextCaret.y, TextCaret.width, TextCaret.height);
  TextCaret.shown = !TextCaret.shown;
}

void Caret_Start() {
  if (TextCaret.active) return;
  TextCaret.active = 1;
  TextCaret.shown = 0;
  Caret_Toggle();
  Device_StartTimer1(CARET_BLINK_MS, Caret_Toggle);
}

void Caret_Stop() {
  if (!TextCaret.active) return;
  TextCaret.active = 0;
  if (TextCaret.shown) Caret_Toggle();
  Device_StopTimer1();
}

void Caret_SetSize(int16_t width, int16_t height) {
  bool wasActive = TextCaret.active;
  if (wasActive) Caret_Stop();
  TextCaret.width = width;
  TextCaret.height = height;
  if (wasActive) Caret_Start();
}

void Caret_SetPos(int16_t x, int16_t y) {
  bool wasActive = TextCaret.active;
  if (wasActive) Caret_Stop();
  if (TextCaret.width + x >= LCD_WIDTH) x = static_cast<int16_t>(LCD_WIDTH - 1 - TextCaret.width);
  if (TextCaret.height + y >= LCD_HEIGHT) y = static_cast<int16_t>(LCD_HEIGHT - 1 - TextCaret.height);
  TextCaret.x = x;
  TextCaret.y = y;
  if (wasActive) Caret_Start();
}
