// Menus, menu bars, popup menus and accelerator tables, from resource tables.
// A chosen item arrives at its window as WM_COMMAND with the item's id in the
// low word of wParam (high word 0; 1 for an accelerator).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"

namespace plat {

// One item: a command (id != 0), a separator (id 0, empty text, no submenu)
// or a submenu (non-empty `submenu`). Texts are UTF-8 with '&' before the
// mnemonic letter; text after a tab is shown as the item's shortcut.
struct MenuItem {
  std::string text;
  int id = 0;
  std::vector<MenuItem> submenu;
  bool grayed = false;

  static MenuItem command(std::string text, int id) { return {std::move(text), id, {}, false}; }
  static MenuItem separator() { return {}; }
  static MenuItem popup(std::string text, std::vector<MenuItem> items) {
    return {std::move(text), 0, std::move(items), false};
  }
  bool is_separator() const { return id == 0 && submenu.empty() && text.empty(); }
};
using MenuTemplate = std::vector<MenuItem>;  // the top-level entries

// Gives a window a menu bar (top-level entries are its menus). The client
// area keeps its size; the window grows by the bar.
void set_menu_bar(Window* window, const MenuTemplate& menu);
bool has_menu_bar(Window* window);
// Greys or enables the item with the command id; false when there is none.
bool enable_menu_item(Window* window, int command_id, bool enabled);
bool menu_item_enabled(Window* window, int command_id);
std::optional<std::string> menu_item_text(Window* window, int command_id);
// Chooses the item as a click would: posts its WM_COMMAND. False when the
// item is absent or greyed. For tests and keyboard navigation.
bool choose_menu_item(Window* window, int command_id);

// Shows `items` as a popup menu at a screen point and runs a modal loop until
// it closes. The chosen command is posted to `owner` as WM_COMMAND and
// returned; 0 when nothing was chosen.
int track_popup_menu(Window* owner, const std::vector<MenuItem>& items, Point screen_point);

// Accelerator tables: a virtual key with modifiers (MOD_*) gives a command.
struct Accelerator {
  unsigned virtual_key = 0;
  unsigned modifiers = 0;
  int command_id = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

// When the message is a WM_KEYDOWN matching an entry, sends WM_COMMAND
// (id, 1) to `window` and returns true; the caller then skips translation and
// dispatch of the message.
bool translate_accelerator(Window* window, const AcceleratorTable& table, const Message& message);

}  // namespace plat
