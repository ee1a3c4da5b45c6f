// The desktop: nine icons in a 3 x 3 grid of 53-pixel cells.
#include <cstring>

#include "devices/organizer/calc.h"
#include "devices/organizer/event_queue.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/pen.h"
#include "devices/organizer/screens.h"

// Desktop_Build fills these; they must be built before Desktop_Draw or Desktop_HandleEvent uses
// them.
Button DesktopButtons[DESKTOP_CELLS];

const char* const DesktopCaptions[DESKTOP_CELLS] = {
    "PDA",
    "\xB5\xE7\xBB\xB0\xB1\xBE",  // 电话本
    "\xBC\xC7\xCA\xC2\xB1\xBE",  // 记事本
    "\xBB\xE6\xCD\xBC",          // 绘图
    "\xD3\xCE\xCF\xB7",          // 游戏
    "\xB4\xCA\xB5\xE4",          // 词典
    "\xCC\xE1\xD0\xD1",          // 提醒
    "\xBC\xC6\xCB\xE3\xC6\xF7",  // 计算器
    "\xCA\xB1\xBC\xE4",          // 时间
};

void Desktop_Build() {
  for (int16_t i = 0; i < DESKTOP_CELLS; i++) {
    // Cell i is column i % 3 and row i / 3, so i = 7 has left 53 and top 106.
    int16_t left = static_cast<int16_t>(53 * (i % 3));
    int16_t top = static_cast<int16_t>(53 * (i / 3));
    LcdRect cell;
    Rect_Set(left, top, static_cast<int16_t>(left + 53), static_cast<int16_t>(top + 53), &cell);
    Button_Init(&DesktopButtons[i], &cell, 0);
    Button_SetImage(&DesktopButtons[i], DesktopIcons[i], DesktopCaptions[i]);
  }
}

void Desktop_Draw() {
  // Clears the whole buffer to 0 before the icons are drawn over it.
  std::memset(LcdBuffer, 0, sizeof LcdBuffer);
  for (int16_t i = 0; i < DESKTOP_CELLS; i++) Button_Draw(&DesktopButtons[i], 0);
}

int16_t Desktop_HandleEvent(AppEvent* event) {
  // Upper silk-screen codes pass straight through; every other event yields 0.
  int16_t code = (event->type >= EV_SILK_UPPER && event->type < EV_SILK_UPPER + 10) ? event->type : 0;
  if (event->type == EV_PEN) {
    for (int16_t i = 0; i < DESKTOP_CELLS; i++)
      if (Button_Track(&DesktopButtons[i], event)) return static_cast<int16_t>(CODE_TEST_SCREEN + i);
  } else if (event->type == EV_REDRAW) {
    Desktop_Draw();
  }
  return code;
}

// Each screen returns the next code, so one screen can lead straight into another. Any other
// non-zero code queues a desktop redraw and ends the loop.
void Desktop_Dispatch(int16_t code) {
  while (code != 0) {
    if (code == CODE_TEST_SCREEN) {
      code = TestScreen();
    } else if (code == CODE_CALCULATOR) {
      code = Calculator();
    } else {
      Event_PushType(EV_REDRAW);
      code = 0;
    }
  }
}

void Desktop_Run() {
  Desktop_Build();
  Event_PushType(EV_REDRAW);
  for (;;) {
    AppEvent event;
    Event_Pop(&event);
    Pen_Translate(&event);
    Desktop_Dispatch(Desktop_HandleEvent(&event));
  }
}
