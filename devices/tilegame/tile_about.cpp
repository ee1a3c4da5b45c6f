// The About box of Tarvo_MJ. Only its OK button and its close box end it:
// Escape does nothing. The link opens the kit's help page.
#include "devices/tilegame/tile_game.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/shell.h"

std::string tile_help_address() { return plat::help_page_address(TILE_HELP_PAGE); }

bool tile_about_proc(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam) {
  switch (message) {
    case plat::WM_INITDIALOG:
      // The link keeps its short caption, the page's name; a click opens the
      // page's full address.
      return true;
    case plat::WM_CLOSE:
      plat::end_dialog(dialog, 0);
      return true;
    case plat::WM_COMMAND: {
      int id = plat::low_word(wparam);
      if (id == ID_ABOUT_OK) plat::post_message(dialog, plat::WM_CLOSE, 0, 0);
      else if (id == ID_ABOUT_LINK) plat::open_url(tile_help_address());
      return true;
    }
    default:
      return false;
  }
}
