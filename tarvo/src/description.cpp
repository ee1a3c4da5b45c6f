// The description calls a device program makes from Tarvo_Init. They store
// their arguments; the start-up reads them.
#include "platform/gui/resources.h"
#include "tarvo/src/state.h"

namespace {

// Stores the arguments into one LCD record. Any non-zero zoom becomes 1; the colour table and
// `dest` are not touched here.
void set_lcd(TarvoLcd& lcd, int x, int y, int width, int height, int zoom, int scan_mode,
             int depth, uint8_t* frame_buffer) {
  lcd.x = x;
  lcd.y = y;
  lcd.width = width;
  lcd.height = height;
  lcd.zoom = zoom != 0 ? 1 : 0;
  lcd.scan_mode = scan_mode;
  lcd.depth = depth;
  lcd.frame_buffer = frame_buffer;
}

// True only while the library state exists and the simulator window has not been made yet.
// Description calls that guard with it are silently ignored afterwards, so layout cannot change
// once the window exists.
bool before_window() { return g_tarvo != nullptr && g_tarvo->shared.window.load() == nullptr; }

}  // namespace

void Tarvo_SetWindow(int width, int height, int caption, const char* title) {
  if (!before_window()) return;
  g_tarvo->desc.window_width = width;
  g_tarvo->desc.window_height = height;
  g_tarvo->desc.caption = caption;
  g_tarvo->desc.title = title;
  // The face rectangle starts at the origin and covers the whole window. For example, a 240 x 320
  // window gives a face from (0, 0) to (240, 320).
  g_tarvo->desc.face_rect = TarvoRect::of(0, 0, width, height);
}

void Tarvo_SetFaceBitmap(const char* name) {
  if (before_window()) g_tarvo->desc.face_name = name;
}

void Tarvo_SetButtonBitmap(const char* name) {
  if (before_window()) g_tarvo->desc.button_name = name;
}

void Tarvo_SetLcd(int x, int y, int width, int height, int zoom, int scan_mode, int depth,
                  uint8_t* frame_buffer) {
  if (before_window())
    set_lcd(g_tarvo->desc.lcd[0], x, y, width, height, zoom, scan_mode, depth, frame_buffer);
}

void Tarvo_SetLcd2(int x, int y, int width, int height, int zoom, int scan_mode, int depth,
                   uint8_t* frame_buffer) {
  if (before_window())
    set_lcd(g_tarvo->desc.lcd[1], x, y, width, height, zoom, scan_mode, depth, frame_buffer);
}

void Tarvo_SetPenArea(int x, int y, int width, int height, int zoom) {
  if (!before_window()) return;
  // Width and height are also kept on their own for the pen bounds check. The zoom is stored as
  // given, not turned into 0 or 1; pen sampling halves coordinates for any non-zero value.
  g_tarvo->desc.pen_area = TarvoRect::of(x, y, width, height);
  g_tarvo->desc.pen_width = width;
  g_tarvo->desc.pen_height = height;
  g_tarvo->desc.pen_zoom = zoom;
}

void Tarvo_AddKey(int x, int y, int up_x, int up_y, int down_x, int down_y, int width,
                  int height, int code) {
  if (!before_window()) return;
  // The table is made with room for the usual number of keys and grows by one
  // entry a call; the registration drops those beyond TARVO_MAX_KEYS.
  if (!g_tarvo->desc.key_table_made) {
    g_tarvo->desc.key_decls.reserve(TARVO_MAX_KEYS);
    g_tarvo->desc.key_table_made = true;
  }
  // Each call appends one entry, with no check for a repeated code or position.
  g_tarvo->desc.key_decls.push_back({x, y, up_x, up_y, down_x, down_y, width, height, code});
}

void Tarvo_SetClickSound(int sound_id) {
  // This is checked only against the state, not the window, so it also works at run time. Only the
  // low 16 bits of the id are kept.
  if (g_tarvo) g_tarvo->shared.click_sound = sound_id & 0xFFFF;
}

void Tarvo_EnableClickSound(int16_t on) {
  if (g_tarvo) g_tarvo->shared.click_on = on != 0 ? 1 : 0;
}

void Tarvo_SetIcon(int icon_id) {
  if (before_window() && icon_id != 0) g_tarvo->desc.icon_id = icon_id & 0xFFFF;
}

void Tarvo_SetPopupMenu(int menu_id) {
  if (g_tarvo == nullptr || menu_id == 0) return;
  // The id is looked up by its low 16 bits. The popup is kept as a pointer into the menu template,
  // not as a copy.
  const plat::MenuTemplate* menu = plat::find_menu(menu_id & 0xFFFF);
  // The popup shows the menu's first submenu; a menu without one is no popup.
  if (menu != nullptr && !menu->empty() && !(*menu)[0].submenu.empty())
    g_tarvo->shared.popup_menu = &(*menu)[0].submenu;
}

void Tarvo_SetMenuBar(int menu_id) {
  if (before_window() && menu_id != 0) g_tarvo->desc.menu_bar = menu_id & 0xFFFF;
}

void Tarvo_SetAccelerators(int accelerator_id) {
  if (g_tarvo == nullptr || accelerator_id == 0) return;
  const plat::AcceleratorTable* table = plat::find_accelerators(accelerator_id & 0xFFFF);
  // An unknown id leaves the previous table in place.
  if (table != nullptr) g_tarvo->shared.accelerators = table;
}

void Tarvo_SetMessageHook(TarvoMessageHook hook) {
  if (g_tarvo) g_tarvo->shared.hook = hook;
}

void Tarvo_SetMain(TarvoCallback main) {
  if (g_tarvo) g_tarvo->shared.device_main = main;
}

void Tarvo_SetSpeed(int16_t speed) {
  if (g_tarvo == nullptr) return;
  if (speed > 99) speed = 99;
  // Worked values: speed 30 gives a 70 ms period; speed 150 is cut to 99 and gives 1 ms; speed 0
  // or -5 gives period 0, which means refresh on request only.
  g_tarvo->shared.period = speed > 0 ? 100 - speed : 0;
  // A tick thread waiting for requests goes back to its period at once.
  int16_t suspended = 0;
  // Only a caller that moves tick_state from 0 to 1 resumes the thread, so two racing calls resume
  // it once. Setting period 0 never wakes it.
  if (g_tarvo->shared.period != 0 && g_tarvo->ui.tick_thread &&
      g_tarvo->shared.tick_state.compare_exchange_strong(suspended, 1))
    g_tarvo->ui.tick_thread->resume();
}

TarvoInstance Tarvo_GetInstance() {
  // The address of a function-local static is the same on every call and valid for the life of the
  // process.
  static const char instance = 0;
  return &instance;
}

TarvoWindow Tarvo_GetWindow() { return g_tarvo ? g_tarvo->shared.window.load() : nullptr; }
