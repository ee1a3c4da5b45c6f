// The input test screen: shows face keys, typed characters and pen samples,
// with the calendar panel redrawn every second and a caret where the pen goes down.
#include <cstdio>

#include "devices/organizer/app_clock.h"
#include "devices/organizer/caret.h"
#include "devices/organizer/event_queue.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/pen.h"
#include "devices/organizer/screens.h"
#include "devices/organizer/text.h"

static const char TEST_SCREEN_TITLE[] = "Tarvo\xD1\xDD\xCA\xBE\xA3\xA1";      // Tarvo演示！
static const char PEN_POSITION_FORMAT[] = "LCD\xD7\xF8\xB1\xEA:(%d,%d)    ";  // LCD坐标:(%d,%d)

// Installs CalendarPanel and starts the caret, and undoes both before returning, so the desktop
// inherits neither.
int16_t TestScreen() {
  Lcd_FillRect(0, 0, LCD_WIDTH, LCD_HEIGHT, GRAY_WHITE);
  Lcd_DrawText(44, 0, TEST_SCREEN_TITLE, GRAY_BLACK, GRAY_WHITE);
  SecondHook = CalendarPanel;
  Caret_SetPos(20, 20);
  Caret_SetSize(2, 16);
  Caret_Start();

  int16_t lastPen = 0;
  char line[48];
  for (;;) {
    AppEvent event;
    Event_Pop(&event);
    Pen_Translate(&event);
    // Upper silk buttons 80..89 and home (98) end the screen; the other lower buttons fall to
    // default and are ignored.
    if ((event.type >= EV_SILK_UPPER && event.type < EV_SILK_UPPER + 10) || event.type == EV_HOME) {
      Caret_Stop();
      SecondHook = nullptr;
      return event.type;
    }
    switch (event.type) {
      case EV_KEY:
        std::snprintf(line, sizeof line, "Key%d press", event.x);
        Lcd_DrawText(16, 0, line, GRAY_BLACK, GRAY_WHITE);
        break;
      case EV_CHAR:
        Lcd_DrawChar(0, 0, event.x, GRAY_BLACK, GRAY_WHITE);
        break;
      case EV_PEN:
        // The trailing blanks in the position format wipe digits left behind by a longer earlier
        // value.
        std::snprintf(line, sizeof line, "Pen status:%d", event.pen);
        Lcd_DrawText(0, 120, line, GRAY_BLACK, GRAY_WHITE);
        std::snprintf(line, sizeof line, PEN_POSITION_FORMAT, event.x, event.y);
        Lcd_DrawText(0, 140, line, GRAY_BLACK, GRAY_WHITE);
        // The caret moves only on a pen-down edge, so a drag leaves it where the pen first
        // touched.
        if (event.pen != lastPen) {
          lastPen = event.pen;
          if (event.pen != 0) Caret_SetPos(event.x, event.y);
        }
        break;
      default:
        break;
    }
  }
}
