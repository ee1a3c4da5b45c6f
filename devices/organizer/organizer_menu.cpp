// Popup menu 104 and the message hook that carries out its commands.
#include "devices/organizer/organizer_program.h"
#include "platform/gui/message_box.h"
#include "platform/gui/messages.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"

// Registration runs in a static object's constructor and needs no call from init code. The command
// ids are the ones OnMenuCommand switches on.
static plat::ResourceRegistration PopupMenuRegistration([] {
  plat::register_menu(ORGANIZER_POPUP_MENU,
                      {plat::MenuItem::popup("PopMenu", {
                           plat::MenuItem::command("&About", ORGANIZER_CMD_ABOUT),
                           plat::MenuItem::command("&Help", ORGANIZER_CMD_HELP),
                           plat::MenuItem::command("窗口最小化(&M)", ORGANIZER_CMD_MINIMIZE),
                           plat::MenuItem::separator(),
                           plat::MenuItem::command("系统复位(&R)", ORGANIZER_CMD_RESET),
                           plat::MenuItem::separator(),
                           plat::MenuItem::command("&Exit", ORGANIZER_CMD_EXIT),
                       })});
});

// Acts only on WM_COMMAND, taking the command id from the low word of wparam. Every path returns
// 0, including unknown commands and other messages.
plat::LResult OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam, plat::LParam) {
  if (message != plat::WM_COMMAND) return 0;
  switch (plat::low_word(wparam)) {
    case ORGANIZER_CMD_EXIT:
      Tarvo_Exit();
      break;
    case ORGANIZER_CMD_ABOUT:
      plat::message_box(window, "Tarvo_DEMP_PDA演示程序", "Tarvo_DEMP_PDA", plat::MB_OK);
      break;
    case ORGANIZER_CMD_MINIMIZE:
      plat::show_window(window, plat::SW_SHOWMINIMIZED);
      break;
    case ORGANIZER_CMD_RESET:
      // App_Main runs again after a system reset, as its declaration says, so App_Start reinstalls
      // the handlers.
      Tarvo_Reset();
      break;
    default:  // ORGANIZER_CMD_HELP and everything else: nothing
      break;
  }
  return 0;
}
