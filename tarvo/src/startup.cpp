// Start-up of the simulated device from its description, and the shutdown on
// the close message.
#include "platform/gui/message_box.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

TarvoState* g_tarvo = nullptr;

namespace {

std::string title_text() { return g_tarvo->title ? g_tarvo->title : ""; }

void derive_configuration() {
  TarvoState* t = g_tarvo;
  for (TarvoLcd& lcd : t->lcd) {
    if (lcd.zoom) {
      lcd.width *= 2;
      lcd.height *= 2;
    }
    lcd.dest = TarvoRect::of(lcd.x, lcd.y, lcd.width, lcd.height);
  }
  if (t->pen_zoom) {
    t->pen_width *= 2;
    t->pen_height *= 2;
  }
  t->pen_area = TarvoRect::of(t->pen_area.left, t->pen_area.top, t->pen_width, t->pen_height);
  if (!t->caption) t->menu_bar = 0;
  t->face_rect = TarvoRect::of(0, 0, t->window_width, t->window_height);
  t->dirty = 1;
  t->key_latch = -1;
  t->char_latch = -1;
}

}  // namespace

bool tarvo::detail::StartUp() {
  TarvoState* t = g_tarvo;
  Tarvo_SetSpeed(50);
  Tarvo_Init();
  derive_configuration();

  plat::Window* window = nullptr;
  if (!t->quitting) {
    plat::WindowOptions options;
    options.title = title_text();
    options.client_width = t->window_width;
    options.client_height = t->window_height;
    options.style = t->caption ? plat::WindowStyle::Captioned : plat::WindowStyle::Skinned;
    options.proc = tarvo::detail::WindowProc;
    options.icon_id = t->icon_id;
    window = plat::create_window(options);
    if (window != nullptr && t->menu_bar != 0) {
      if (const plat::MenuTemplate* menu = plat::find_menu(t->menu_bar)) plat::set_menu_bar(window, *menu);
    }
  }
  if (t->quitting) {
    if (window != nullptr) plat::destroy_window(window);
    return false;
  }
  if (window == nullptr) {
    plat::message_box(nullptr, "窗口初始化失败！", title_text(), plat::MB_ICONHAND);
    return false;
  }
  t->window = window;

  if (!SetUpSurfaces()) {
    plat::message_box(window, "DirectX初始化失败！", title_text(), plat::MB_ICONHAND);
    return false;
  }
  BuildFace();
  if (!t->caption && t->face_name != nullptr) BuildWindowShape();
  for (TarvoLcd& lcd : t->lcd)
    if (lcd.depth != 0) FillDefaultColors(lcd);

  plat::center_window(window);
  plat::show_window(window, plat::SW_SHOWNORMAL);
  plat::Point origin = plat::client_origin_on_screen(window);
  t->origin_x = origin.x;
  t->origin_y = origin.y;

  if (t->button_name != nullptr) RegisterKeys();
  t->key_decls.clear();
  t->key_decls.shrink_to_fit();

  return StartThreads();
}

// WM_CLOSE: stop both threads with no drawing under way, then release everything.
void tarvo::detail::ShutDown() {
  TarvoState* t = g_tarvo;
  t->quitting = 1;
  if (!t->surface_lock) return;  // closed already
  t->surface_lock->acquire();
  // stop() returns once the thread has ended, so no pause is needed after
  // it: the window closes at once, whatever the device main is doing.
  plat::Thread* device = t->device_thread;
  if (t->device_state != -1 && device != nullptr) device->stop();
  if (t->tick_state != -1 && t->tick_thread) t->tick_thread->stop();
  // Threads that ended by themselves are joined as well, so that none is left
  // behind when the process ends.
  for (auto& thread : t->device_threads)
    if (!thread->is_current()) thread->stop();
  if (t->tick_thread && !t->tick_thread->is_current()) t->tick_thread->stop();
  t->device_state = -1;
  t->tick_state = -1;
  t->popup_menu = nullptr;
  delete[] t->rom;
  t->rom = nullptr;
  for (uint8_t* rom : t->old_roms) delete[] rom;
  t->old_roms.clear();
  StopAllTimers();
  ReleaseSurfaces();
  t->surface_lock->release();
  t->surface_lock.reset();
  plat::post_quit_message(0);
}
