// The calculator screen: 26 keys around a display window.
#include "devices/organizer/calc.h"
#include "devices/organizer/button.h"
#include "devices/organizer/device_images.h"
#include "devices/organizer/event_queue.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/pen.h"

// One key: its rectangle and the code that a release on it feeds to Calc_Key.
struct CalcKeyButton {
  const char* label;  // null for the two image keys
  int16_t left, top, right, bottom;
  int16_t code;
};

// The table order is the button index used by Calc_HitTest (100 + index) and Calc_KeyCodeOfButton;
// the rectangles alone set each key's place on screen. The = key spans two rows (109..153).
static const CalcKeyButton CALC_BUTTONS[] = {
    {"M+", 7, 133, 29, 153, CALC_KEY_MEMORY_ADD},
    {"7", 35, 61, 56, 81, '7'},
    {"8", 59, 61, 80, 81, '8'},
    {"9", 83, 61, 104, 81, '9'},
    {"\xA1\xC2", 107, 61, 129, 81, CALC_KEY_DIVIDE},  // ÷
    {nullptr, 132, 61, 154, 81, CALC_KEY_SQRT},
    {"C", 132, 36, 153, 56, CALC_KEY_CLEAR},
    {"M-", 7, 109, 29, 129, CALC_KEY_MEMORY_SUBTRACT},
    {"4", 35, 85, 56, 105, '4'},
    {"5", 59, 85, 80, 105, '5'},
    {"6", 83, 85, 104, 105, '6'},
    {"\xA1\xC1", 107, 85, 129, 105, CALC_KEY_MULTIPLY},  // ×
    {nullptr, 132, 85, 154, 105, CALC_KEY_RECIPROCAL},
    {"CE", 107, 36, 129, 56, CALC_KEY_CLEAR_ENTRY},
    {"MR", 7, 85, 29, 105, CALC_KEY_MEMORY_RECALL},
    {"1", 35, 109, 56, 129, '1'},
    {"2", 59, 109, 80, 129, '2'},
    {"3", 83, 109, 104, 129, '3'},
    {"\xA3\xAD", 107, 109, 129, 129, CALC_KEY_SUBTRACT},  // －
    {"\xA3\xBD", 132, 109, 154, 153, CALC_KEY_EQUALS},    // ＝
    {"\xCD\xCB\xB8\xF1", 59, 36, 104, 56, CALC_KEY_BACKSPACE},  // 退格
    {"MC", 7, 61, 29, 81, CALC_KEY_MEMORY_CLEAR},
    {"0", 35, 133, 56, 153, '0'},
    {"\xA1\xC0", 59, 133, 80, 153, CALC_KEY_SIGN},  // ±
    {".", 83, 133, 104, 153, '.'},
    {"\xA3\xAB", 107, 133, 129, 153, CALC_KEY_ADD},  // ＋
};
constexpr int16_t CALC_BUTTON_COUNT = sizeof CALC_BUTTONS / sizeof CALC_BUTTONS[0];

// Buttons are rebuilt from the table each time instead of being stored. The square-root and
// reciprocal keys get images, all other keys get their labels.
static void Calc_BuildButton(int16_t index, Button* button) {
  const CalcKeyButton& key = CALC_BUTTONS[index];
  LcdRect rect;
  Rect_Set(key.left, key.top, key.right, key.bottom, &rect);
  Button_Init(button, &rect, 0);
  if (key.code == CALC_KEY_SQRT)
    Button_SetImage(button, CalcSquareRootImage, nullptr);
  else if (key.code == CALC_KEY_RECIPROCAL)
    Button_SetImage(button, CalcReciprocalImage, nullptr);
  else
    Button_SetText(button, key.label, GRAY_LABEL);
}

int16_t Calc_HitTest(AppEvent* event) {
  for (int16_t i = 0; i < CALC_BUTTON_COUNT; i++) {
    const CalcKeyButton& key = CALC_BUTTONS[i];
    LcdRect rect;
    Rect_Set(key.left, key.top, key.right, key.bottom, &rect);
    // Only a pen event inside this key's rectangle goes on to Button_Track, and the first key that
    // matches wins.
    if (event->type != EV_PEN || !Rect_Contains(event->x, event->y, &rect)) continue;
    Button button;
    Calc_BuildButton(i, &button);
    if (Button_Track(&button, event)) return static_cast<int16_t>(100 + i);
  }
  return 0;
}

int16_t Calculator() {
  // Clears the operands but keeps memory and repeat from the last visit.
  Calc_Reset();
  Lcd_FillRect(0, 0, LCD_WIDTH, LCD_HEIGHT, GRAY_LIGHT);
  LcdRect rect;
  Rect_Set(0, 0, 159, 159, &rect);
  Lcd_Draw3DFrame(&rect, 0);
  Rect_Set(7, 8, 153, 30, &rect);
  Lcd_Draw3DFrame(&rect, 1);
  Lcd_FillRect(9, 10, 143, 19, GRAY_WHITE);
  Rect_Set(7, 36, 56, 56, &rect);
  Lcd_Draw3DFrame(&rect, 1);
  for (int16_t i = 0; i < CALC_BUTTON_COUNT; i++) {
    Button button;
    Calc_BuildButton(i, &button);
    Button_Draw(&button, 0);
  }
  // The queued redraw makes the loop's first event draw the display.
  Event_PushType(EV_REDRAW);

  for (;;) {
    AppEvent event;
    Event_Pop(&event);
    Pen_Translate(&event);
    // Upper silk-screen codes and home leave the screen and return to the caller.
    if (event.type >= EV_SILK_UPPER && event.type < EV_SILK_UPPER + 10) return event.type;
    if (event.type == EV_HOME) return EV_HOME;
    if (event.type == EV_PEN) {
      int16_t hit = Calc_HitTest(&event);
      // hit - 100 turns the hit result back into a table index.
      if (hit >= 100) Calc_Key(CALC_BUTTONS[hit - 100].code);
    } else if (event.type == EV_REDRAW) {
      Calc_Display();
    }
  }
}

int16_t Calc_KeyCodeOfButton(int16_t index) {
  // An index outside the table gives 0, which Calc_Command ignores.
  return index >= 0 && index < CALC_BUTTON_COUNT ? CALC_BUTTONS[index].code : 0;
}
