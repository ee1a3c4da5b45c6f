// The window side of Tarvo_MJ: mouse state and menu commands for the device
// thread, the About box, and the end of a game without its tile sheet.
#include "devices/tilegame/tile_game.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/message_box.h"
#include "platform/gui/resources.h"

static void on_command(TarvoWindow window, int id) {
  if (id == CMD_NEW_GAME) {
    g_tile_input.new_game = 1;
    Tarvo_WakeDevice();
  } else if (id == CMD_QUIT) {
    Tarvo_Exit();
  } else if (id == CMD_ABOUT) {
    // Dialogs live in the program's own tables (platform/gui/resources.h).
    if (const plat::DialogTemplate* about = plat::find_dialog(TILE_ABOUT_DIALOG))
      plat::dialog_box(*about, window, tile_about_proc);
  }
}

static void on_mouse(unsigned message, plat::WParam wparam, plat::LParam lparam) {
  // Signed coordinates: a drag that leaves the window to the left or the top
  // goes on in that direction.
  g_tile_input.y = plat::y_of(lparam);
  g_tile_input.x = plat::x_of(lparam);
  g_tile_input.left = (wparam & plat::MK_LBUTTON) ? 1 : 0;
  if (wparam & plat::MK_RBUTTON) {
    g_tile_input.right = 1;
    Tarvo_WakeDevice();
  } else {
    g_tile_input.right = 0;
  }
  // The pen wakes the device thread only inside the window: a drag that goes
  // on outside it, and its release there, wake it from here.
  bool button_message = message != plat::WM_MOUSEMOVE;
  if (button_message || (wparam & plat::MK_LBUTTON)) Tarvo_WakeDevice();
}

plat::LResult tile_message_hook(TarvoWindow window, unsigned message, plat::WParam wparam,
                                plat::LParam lparam) {
  switch (message) {
    case plat::WM_COMMAND:
      on_command(window, plat::low_word(wparam));
      break;
    case plat::WM_MOUSEMOVE:
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONUP:
    case plat::WM_RBUTTONDOWN:
    case plat::WM_RBUTTONUP:
      on_mouse(message, wparam, lparam);
      break;
    case TILE_MSG_NO_SHEET:
      plat::message_box(window, "Tarvo_MJ不能装入麻将图片IDB_MJ！", TILE_TITLE, plat::MB_ICONSTOP);
      Tarvo_Exit();
      break;
    default:
      break;
  }
  return 0;
}
