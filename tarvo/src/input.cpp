// Input and events: the simulator window's procedure, one pass of the message
// loop (pen sampling and the face keys), and the assembly of PC characters.
#include "platform/gui/input.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tarvo/src/script_record.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

// Every message gets the library's handling, then the device program's hook, then the default
// procedure. The exception is WM_CLOSE, which returns 0 at once without reaching the hook. g_tarvo
// is used unchecked, so the state must exist before the window receives messages.
plat::LResult tarvo::detail::WindowProc(plat::Window* window, unsigned message, plat::WParam wparam,
                                        plat::LParam lparam) {
  TarvoState* t = g_tarvo;
  switch (message) {
    case plat::WM_MOVE:
    case plat::WM_SIZE:
    case plat::WM_PAINT:
      if (t->desc.caption && !t->shared.quitting) Tarvo_UpdateScreen();
      break;
    case plat::WM_CLOSE:
      ShutDown();
      return 0;
    case plat::WM_KEYDOWN:
      CallHandler(t->shared.key_handler);
      break;
    case plat::WM_CHAR:
      AssembleChar(uint8_t(wparam & 0xFF));
      break;
    case plat::WM_TIMER:
      DispatchTimer(wparam);
      break;
    case plat::WM_MOUSEMOVE:
    case plat::WM_LBUTTONUP:
      // Records whether the left button is held; sample_pen turns this into the pen state.
      t->ui.left_button = int(wparam & plat::MK_LBUTTON);
      break;
    case plat::WM_LBUTTONDOWN:
      // A window without a caption is moved by dragging its face. sample_pen carries the drag on
      // while the button stays down.
      if (!t->desc.caption) DragStart({plat::x_of(lparam), plat::y_of(lparam)});
      t->ui.left_button = int(wparam & plat::MK_LBUTTON);
      break;
    case plat::WM_RBUTTONUP: {
      int chosen = 0;
      if (const std::vector<plat::MenuItem>* popup = t->shared.popup_menu) {
        const plat::Point origin = plat::client_origin_on_screen(window);
        // The popup wants screen coordinates. For example, a click at (10, 20) in a client area
        // whose origin is at (300, 200) opens it at (310, 220). Without a popup, `chosen` stays 0
        // and the right click is still recorded.
        chosen = plat::track_popup_menu(window, *popup,
                                        {plat::x_of(lparam) + origin.x, plat::y_of(lparam) + origin.y});
      }
      RecordRightClick({plat::x_of(lparam), plat::y_of(lparam)}, chosen);
      break;
    }
    case plat::WM_COMMAND:
      RecordCommand(wparam);
      break;
    case TARVO_MSG_RESET:
      CarryOutReset();
      break;
    default:
      break;
  }
  if (TarvoMessageHook hook = t->shared.hook) hook(window, message, wparam, lparam);
  return plat::default_window_proc(window, message, wparam, lparam);
}

// One PC character byte. Escape swallows itself and the byte after it; a
// GB2312 character arrives as two bytes and is latched as lead + 256 x trail;
// carriage return is delivered as line feed.
void tarvo::detail::AssembleChar(uint8_t b) {
  TarvoState* t = g_tarvo;
  // Going through int8_t makes bytes 0x80 and above negative; 0xB0 becomes -80. A negative value
  // marks the lead byte of a two-byte character.
  int16_t c = int16_t(int8_t(b));
  t->shared.char_latch = c;
  if (c == 13) {
    c = 10;
    t->shared.char_latch = 10;
  }
  // Escape is held as if it were a lead byte. The next byte then takes the pair branch, and
  // because 27 is outside both lead ranges the pair is rejected: both bytes give -1 and no handler
  // is called.
  if (!t->ui.lead_pending && c == 27) {
    t->ui.lead_pending = true;
    t->ui.lead_byte = b;
    t->shared.char_latch = -1;
    return;
  }
  if (c < 0 || t->ui.lead_pending) {
    if (!t->ui.lead_pending) {
      t->ui.lead_pending = true;
      t->ui.lead_byte = b;
      t->shared.char_latch = -1;
      return;
    }
    const uint8_t lead = t->ui.lead_byte;
    // Worked pair: lead 0xB0, trail 0xA1 gives 0xB0 + 256 x 0xA1 = 41392, stored as int16 -24144.
    // An invalid pair latches -1.
    const bool lead_ok = (lead >= 0xA0 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7);
    const bool trail_ok = b >= 0xA1 && b <= 0xFE;
    t->shared.char_latch = lead_ok && trail_ok ? int16_t(uint16_t(lead + 256 * b)) : int16_t(-1);
  }
  // The pending flag is cleared after every completed byte or pair. The key handler runs only when
  // something other than -1 was latched.
  t->ui.lead_pending = false;
  if (t->shared.char_latch == -1) return;
  CallHandler(t->shared.key_handler);
}

// The face keys, on a pass with an empty queue: a key is reported once, on
// release, when the button goes up over the key it went down on.
int16_t tarvo::detail::FaceKeyPass() {
  TarvoState* t = g_tarvo;
  // With no button bitmap or no keys, a face key is never reported.
  if (!t->drawing.button || t->ui.keys.empty()) return -1;
  // Latched by the layer: a click whose press and release came in one batch
  // is down on this pass and up on the next, so the key still counts.
  const int s = plat::poll_mouse_button(t->shared.window, plat::MouseButton::Left) ? 1 : 0;
  const plat::Point p = t->ui.cursor_on_face;
  // Acts only on an edge of the button state compared with the previous pass. Where keys overlap,
  // the first one in the table that contains the cursor wins.
  if (s != t->ui.last_left) {
    t->ui.last_left = s;
    if (s) {  // press
      t->ui.current_key = nullptr;
      for (TarvoKey& key : t->ui.keys) {
        if (KeyContains(key, p)) {
          t->ui.current_key = &key;
          key.pressed = 1;
          DrawKey(key);
          PlayClick();
          break;
        }
      }
      return -1;
    }
    // release
    TarvoKey* key = t->ui.current_key;
    if (key == nullptr) return -1;
    // Releasing away from the key reports -1, but the key is still redrawn as released.
    const int16_t result = KeyContains(*key, p) ? int16_t(key->code) : int16_t(-1);
    key->pressed = 0;
    DrawKey(*key);
    t->ui.current_key = nullptr;
    return result;
  }
  // While the button is held, the key image follows whether the cursor is inside it, redrawn only
  // when that changes.
  if (s && t->ui.current_key != nullptr) {  // hold
    TarvoKey& key = *t->ui.current_key;
    const bool inside = KeyContains(key, p);
    if (inside != (key.pressed != 0)) {
      key.pressed = inside ? 1 : 0;
      DrawKey(key);
    }
  }
  return -1;
}

int16_t Tarvo_GetKey() {
  if (g_tarvo == nullptr) return -1;
  NoteDeviceTake();
  // exchange reads and clears in one step, so each latched code is taken at most once even while
  // the UI thread writes.
  return g_tarvo->shared.key_latch.exchange(-1);
}

int16_t Tarvo_GetChar() {
  if (g_tarvo == nullptr) return -1;
  NoteDeviceTake();
  return g_tarvo->shared.char_latch.exchange(-1);
}

void Tarvo_GetPen(int16_t* state, int16_t* x, int16_t* y) {
  if (g_tarvo == nullptr) return;
  NoteDeviceTake();
  if (state) *state = g_tarvo->shared.pen_state;
  if (x) *x = g_tarvo->shared.pen_x;
  if (y) *y = g_tarvo->shared.pen_y;
}

void Tarvo_SetKeyHandler(TarvoCallback handler) {
  if (g_tarvo) g_tarvo->shared.key_handler = handler;
}

void Tarvo_SetPenHandler(TarvoCallback handler) {
  if (g_tarvo) g_tarvo->shared.pen_handler = handler;
}

namespace {

// Pen sampling after a message or on an idle pass.
void sample_pen() {
  TarvoState* t = g_tarvo;
  const plat::Point cursor = plat::cursor_position();
  int16_t pen = int16_t(t->ui.left_button ? 1 : 0);
  if (t->ui.left_button && !t->desc.caption && t->ui.dragging) DragStep();
  const plat::Point origin = plat::client_origin_on_screen(t->shared.window);
  t->shared.origin_x = origin.x;
  t->shared.origin_y = origin.y;
  t->ui.cursor_on_face = {cursor.x - origin.x, cursor.y - origin.y};
  const int px = t->ui.cursor_on_face.x - t->desc.pen_area.left;
  const int py = t->ui.cursor_on_face.y - t->desc.pen_area.top;
  // Outside the pen area the state is 0 even with the button down, and pen_x/pen_y keep the last
  // position inside. With zoom, area pixel 101 gives pen coordinate 50.
  if (px < 0 || py < 0 || px >= t->desc.pen_width || py >= t->desc.pen_height) {
    pen = 0;
  } else if (pen == 1) {
    t->shared.pen_x = int16_t(t->desc.pen_zoom ? px / 2 : px);
    t->shared.pen_y = int16_t(t->desc.pen_zoom ? py / 2 : py);
  }
  t->shared.pen_state = pen;
  // The handler runs on every change of state and on every sample while the pen is down. The click
  // plays only on the down edge.
  if (pen != t->ui.last_pen_state) {
    t->ui.last_pen_state = pen;
    if (pen == 1) PlayClick();
    CallHandler(t->shared.pen_handler);
  } else if (pen == 1) {
    CallHandler(t->shared.pen_handler);
  }
}

}  // namespace

int tarvo::detail::MessageLoopPass(int wait_when_idle) {
  TarvoState* t = g_tarvo;
  for (;;) {
    bool handled = false;
    plat::Message message;
    if (plat::peek_message(message, false)) {
      // get_message returning false means a quit message. The device thread is woken so it can see
      // `quitting`, and 0 tells the caller to stop looping.
      if (!plat::get_message(message)) {
        t->shared.quitting = 1;
        t->ui.exit_code = int(message.wparam);
        Tarvo_WakeDevice();
        return 0;
      }
      const plat::AcceleratorTable* table = t->shared.accelerators;
      plat::Window* window = t->shared.window;
      // A message the recorder takes is not dispatched. Otherwise an accelerator match consumes
      // it, and only unmatched messages are translated and dispatched.
      if (RecordMessage(message)) {
        // the recorder's own key
      } else if (table == nullptr || window == nullptr ||
          !plat::translate_accelerator(window, *table, message)) {
        plat::translate_message(message);
        plat::dispatch_message(message);
      }
      handled = true;
    }
    if (t->shared.window.load() != nullptr && !t->shared.quitting) sample_pen();
    // Face keys are polled only on a pass that found the queue empty.
    if (handled || t->shared.quitting) return 1;

    const int16_t key = FaceKeyPass();
    ++t->ui.idle_passes;
    t->shared.key_latch = key;
    if (key != -1) {
      TarvoCallback handler = t->shared.key_handler;
      if (handler != nullptr) {
        handler();
        // With a key handler the latch is cleared once the handler returns, so the handler has to
        // call Tarvo_GetKey to see the code.
        t->shared.key_latch = -1;
      }
      Tarvo_WakeDevice();
      return 1;
    }
    // With 0 the caller gets control back after one idle pass; otherwise the thread blocks until a
    // message arrives and loops again.
    if (!wait_when_idle) return 1;
    plat::wait_message();
  }
}
