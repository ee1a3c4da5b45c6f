// Pen samples: LCD touches and the two silk-screen rows above and below the LCD.
//
// Pen-area coordinates: the LCD covers x 2..161, y 18..177. Silk-screen column
// c (0..9) spans x 16c + 2 .. 16c + 18; the upper row y 1..17, the lower row
// y 179..195.
#pragma once
#include <cstdint>

#include "devices/common/app_event.h"
#include "devices/organizer/button.h"

// The body of the pen handler: queues one sample {EV_PEN_RAW, x, y, pen} as the
// simulator reports it (pen 0 up, non-zero down; pen-area coordinates).
//   void OnPen() { int16_t pen, x, y; Tarvo_GetPen(&pen, &x, &y); Pen_QueueSample(pen, x, y); }
void Pen_QueueSample(int16_t pen, int16_t x, int16_t y);

// Rewrites an EV_PEN_RAW event in place: an LCD sample becomes EV_PEN in LCD
// coordinates (type 0 off the LCD); a press on a silk-screen button is followed
// to its pen-up and becomes 80 + c or 90 + c when released over the button,
// else type 0. An event of another kind that arrives while a silk-screen press
// is followed ends the press and is handed back as it came. Other events pass.
void Pen_Translate(AppEvent* event);

// Follows a pen press that starts on the button, drawing it pressed while the
// pen is over it; 1 when the pen is lifted over it. An event that is not an
// EV_PEN on the button gives 0 and is left alone.
int16_t Button_Track(const Button* button, AppEvent* event);
