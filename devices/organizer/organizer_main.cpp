// The device main and the handlers that feed its event queue.
#include "devices/common/app_event.h"
#include "devices/organizer/app_clock.h"
#include "devices/organizer/caret.h"
#include "devices/organizer/event_queue.h"
#include "devices/organizer/organizer_program.h"
#include "devices/organizer/pen.h"
#include "devices/organizer/screens.h"

void OnKey() { Key_CollectEvents(Tarvo_GetKey, Tarvo_GetChar, Event_Push); }

void OnPen() {
  int16_t pen = 0, x = 0, y = 0;
  Tarvo_GetPen(&pen, &x, &y);
  Pen_QueueSample(pen, x, y);
}

void App_Start() {
  App_LoadClock();
  SecondHook = nullptr;
  // A reset stopped the blink timer and the desktop repaints the whole screen,
  // so a caret left blinking by the test screen is neither active nor on show
  // any more; its position and size stay.
  TextCaret.active = 0;
  TextCaret.shown = 0;
  Tarvo_StartTimer0();
  Tarvo_SetTimer0Handler(OnTimer0);
  Tarvo_SetKeyHandler(OnKey);
  Tarvo_SetPenHandler(OnPen);
}

void App_Main() {
  App_Start();
  Desktop_Run();
}
