// The menu commands of the simulator window and the About box.
#include "devices/keyboard/pc.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"

// Handles the simulator's command messages. About opens the registered dialog modally, while Exit,
// Minimise and Reset go to the simulator. Other commands, including the menu bar's data,
// serial-port and zoom items, do nothing. Returns 0 in every case.
plat::LResult Pc_OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam,
                               plat::LParam) {
  if (message != plat::WM_COMMAND) return 0;
  switch (plat::low_word(wparam)) {
    case ID_PC_ABOUT:
      // When no template is registered under IDD_PC_ABOUT, About does nothing.
      if (const plat::DialogTemplate* about = plat::find_dialog(IDD_PC_ABOUT))
        plat::dialog_box(*about, window, Pc_AboutDialog, 0);
      break;
    case ID_PC_EXIT:
      Tarvo_Exit();
      break;
    case ID_PC_MINIMIZE:
      plat::show_window(window, plat::SW_SHOWMINIMIZED);
      break;
    case ID_PC_RESET:
      Tarvo_Reset();
      break;
    default:
      break;
  }
  return 0;
}

// Dialog procedure of the About box. The OK button posts WM_CLOSE, and WM_CLOSE ends the dialog
// with result 0, so the button and the close box share one path.
bool Pc_AboutDialog(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam) {
  switch (message) {
    case plat::WM_INITDIALOG:
      return true;
    case plat::WM_COMMAND:
      // Only the button itself (notification 0) closes the box.
      if (wparam == plat::WParam(IDC_PC_ABOUT_OK)) plat::post_message(dialog, plat::WM_CLOSE, 0, 0);
      return true;
    case plat::WM_CLOSE:
      plat::end_dialog(dialog, 0);
      return true;
    default:
      return false;
  }
}
