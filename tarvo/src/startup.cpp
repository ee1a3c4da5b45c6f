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

std::string title_text() { return g_tarvo->desc.title ? g_tarvo->desc.title : ""; }

void derive_configuration() {
  TarvoState* t = g_tarvo;
  for (TarvoLcd& lcd : t->desc.lcd) {
    if (lcd.zoom) {
      lcd.width *= 2;
      lcd.height *= 2;
    }
    lcd.dest = TarvoRect::of(lcd.x, lcd.y, lcd.width, lcd.height);
  }
  if (t->desc.pen_zoom) {
    t->desc.pen_width *= 2;
    t->desc.pen_height *= 2;
  }
  t->desc.pen_area = TarvoRect::of(t->desc.pen_area.left, t->desc.pen_area.top, t->desc.pen_width,
                                   t->desc.pen_height);
  if (!t->desc.caption) t->desc.menu_bar = 0;
  t->desc.face_rect = TarvoRect::of(0, 0, t->desc.window_width, t->desc.window_height);
  t->shared.dirty = 1;
  t->shared.key_latch = -1;
  t->shared.char_latch = -1;
}

}  // namespace

bool tarvo::detail::StartUp() {
  TarvoState* t = g_tarvo;
  Tarvo_SetSpeed(50);
  Tarvo_Init();
  derive_configuration();

  plat::Window* window = nullptr;
  if (!t->shared.quitting) {
    plat::WindowOptions options;
    options.title = title_text();
    options.client_width = t->desc.window_width;
    options.client_height = t->desc.window_height;
    options.style = t->desc.caption ? plat::WindowStyle::Captioned : plat::WindowStyle::Skinned;
    options.proc = tarvo::detail::WindowProc;
    options.icon_id = t->desc.icon_id;
    window = plat::create_window(options);
    if (window != nullptr && t->desc.menu_bar != 0) {
      if (const plat::MenuTemplate* menu = plat::find_menu(t->desc.menu_bar))
        plat::set_menu_bar(window, *menu);
    }
  }
  if (t->shared.quitting) {
    if (window != nullptr) plat::destroy_window(window);
    return false;
  }
  if (window == nullptr) {
    plat::message_box(nullptr, "窗口初始化失败！", title_text(), plat::MB_ICONHAND);
    return false;
  }
  t->shared.window = window;

  if (!SetUpSurfaces()) {
    plat::message_box(window, "DirectX初始化失败！", title_text(), plat::MB_ICONHAND);
    return false;
  }
  BuildFace();
  if (!t->desc.caption && t->desc.face_name != nullptr) BuildWindowShape();
  for (TarvoLcd& lcd : t->desc.lcd)
    if (lcd.depth != 0) FillDefaultColors(lcd);

  plat::center_window(window);
  plat::show_window(window, plat::SW_SHOWNORMAL);
  plat::Point origin = plat::client_origin_on_screen(window);
  t->shared.origin_x = origin.x;
  t->shared.origin_y = origin.y;

  if (t->desc.button_name != nullptr) RegisterKeys();
  t->desc.key_decls.clear();
  t->desc.key_decls.shrink_to_fit();

  return StartThreads();
}

// WM_CLOSE: stop both threads with no drawing under way, then release everything.
void tarvo::detail::ShutDown() {
  TarvoState* t = g_tarvo;
  t->shared.quitting = 1;
  if (!t->drawing.surface_lock) return;  // closed already
  t->drawing.surface_lock->acquire();
  // stop() returns once the thread has ended, so no pause is needed after
  // it: the window closes at once, whatever the device main is doing.
  plat::Thread* device = t->shared.device_thread;
  if (t->shared.device_state != -1 && device != nullptr) device->stop();
  if (t->shared.tick_state != -1 && t->ui.tick_thread) t->ui.tick_thread->stop();
  // Threads that ended by themselves are joined as well, so that none is left
  // behind when the process ends.
  for (auto& thread : t->ui.device_threads)
    if (!thread->is_current()) thread->stop();
  if (t->ui.tick_thread && !t->ui.tick_thread->is_current()) t->ui.tick_thread->stop();
  t->shared.device_state = -1;
  t->shared.tick_state = -1;
  t->shared.popup_menu = nullptr;
  delete[] t->device.rom;
  t->device.rom = nullptr;
  for (uint8_t* rom : t->device.old_roms) delete[] rom;
  t->device.old_roms.clear();
  StopAllTimers();
  ReleaseSurfaces();
  t->drawing.surface_lock->release();
  t->drawing.surface_lock.reset();
  plat::post_quit_message(0);
}
