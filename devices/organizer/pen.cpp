/*
 * Turns raw pen samples into LCD events or silk-screen button codes, and follows presses on screen
 * buttons. While a press lasts, both routines pull further events with Event_Pop and block the
 * device thread.
 */
#include "devices/organizer/pen.h"

#include "devices/organizer/event_queue.h"
#include "devices/organizer/lcd.h"

void Pen_QueueSample(int16_t pen, int16_t x, int16_t y) {
  AppEvent event = {EV_PEN_RAW, x, y, pen};
  Event_Push(&event);
}

void Pen_Translate(AppEvent* event) {
  if (event->type != EV_PEN_RAW) return;
  int16_t x = event->x, y = event->y;
  // At x 161 the column is (161 - 2) / 16 = 9, and its upper-row rect spans x 146..162, y 1..17.
  if ((y < 18 || y > 178) && x >= 2 && x < 162) {
    int16_t column = static_cast<int16_t>((x - 2) / 16);
    bool upper = y < 18;
    LcdRect rect;
    Rect_Set(static_cast<int16_t>(16 * column + 2), upper ? 1 : 179, static_cast<int16_t>(16 * column + 18),
             upper ? 17 : 195, &rect);
    // Samples are swallowed until pen-up, so the release point, not the press point, decides the
    // button.
    while (event->pen != 0) {
      Event_Pop(event);
      if (event->type != EV_PEN_RAW) return;
    }
    bool released = Rect_Contains(event->x, event->y, &rect);
    event->type = released ? static_cast<int16_t>((upper ? EV_SILK_UPPER : EV_SILK_LOWER) + column) : EV_NONE;
    return;
  }
  event->x = static_cast<int16_t>(x - 2);
  event->y = static_cast<int16_t>(y - 18);
  event->type = EV_PEN;
  // y 178 falls in neither silk row, and y - 18 = 160 lies off the LCD, so it becomes type 0.
  if (event->x < 0 || event->x >= LCD_WIDTH || event->y < 0 || event->y >= LCD_HEIGHT) event->type = EV_NONE;
}

int16_t Button_Track(const Button* button, AppEvent* event) {
  if (event->type != EV_PEN || !Rect_Contains(event->x, event->y, &button->rect)) return 0;
  bool shown = false;
  while (event->type == EV_PEN) {
    int16_t inside = Rect_Contains(event->x, event->y, &button->rect);
    if (event->pen == 0) {
      event->type = EV_NONE;
      if (shown) Button_Draw(button, 0);
      return inside;
    }
    if (inside && !shown) {
      Button_Draw(button, 1);
      shown = true;
    } else if (!inside && shown) {
      Button_Draw(button, 0);
      shown = false;
    }
    // A non-pen event popped here ends the loop and stays in event for the caller.
    Event_Pop(event);
    Pen_Translate(event);
  }
  if (shown) Button_Draw(button, 0);
  return 0;
}
