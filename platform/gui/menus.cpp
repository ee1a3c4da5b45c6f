/*
 * Builds Qt menu bars and popup menus from MenuItem trees and keeps each command id's QAction in
 * the window's menu_actions, where the enable, text, choose and accelerator calls look them up.
 * Triggering a bar action posts WM_COMMAND to the window. A popup's actions only record the chosen
 * id; track_popup_menu runs a modal loop until the menu hides and then posts that id itself.
 */
#include "platform/gui/menus.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/responders_impl.h"
#include "platform/gui/window_impl.h"

namespace plat {

namespace {

// Fills a Qt menu from items; each command action posts its WM_COMMAND to the
// window (or reports it to `chosen` for popups).
void fill_menu(QMenu* menu, const std::vector<MenuItem>& items, Window* window,
               std::map<int, QAction*>* actions, int* chosen) {
  for (const MenuItem& item : items) {
    if (item.is_separator()) {
      menu->addSeparator();
    } else if (!item.submenu.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
      fill_menu(sub, item.submenu, window, actions, chosen);
    } else {
      QAction* action = menu->addAction(QString::fromStdString(item.text));
      action->setEnabled(!item.grayed);
      const int id = item.id;
      // A later item with the same id replaces the earlier one in the map, so lookups reach only
      // the last of them.
      if (actions) (*actions)[id] = action;
      // Popup actions only store the id, so a popup choice gives a single WM_COMMAND, the one
      // track_popup_menu posts after the menu closes.
      if (chosen) {
        QObject::connect(action, &QAction::triggered, [chosen, id] { *chosen = id; });
      } else {
        QObject::connect(action, &QAction::triggered,
                         [window, id] { post_message(window, WM_COMMAND, make_wparam(id, 0), 0); });
      }
    }
  }
}

QAction* action_of(Window* window, int command_id) {
  auto it = window->menu_actions.find(command_id);
  return it == window->menu_actions.end() ? nullptr : it->second;
}

}  // namespace

void set_menu_bar(Window* window, const MenuTemplate& menu) {
  if (window->menu_bar) {
    // Deleting the bar takes its Qt-owned menus and actions with it; clearing the map removes the
    // pointers to them.
    delete window->menu_bar;
    window->menu_actions.clear();
  }
  auto* bar = new QMenuBar(window->top);
  // Top-level entries with a submenu become menus, other non-separator entries become actions
  // directly on the bar, and top-level separators are skipped.
  for (const MenuItem& entry : menu) {
    if (!entry.submenu.empty()) {
      QMenu* sub = bar->addMenu(QString::fromStdString(entry.text));
      fill_menu(sub, entry.submenu, window, &window->menu_actions, nullptr);
    } else if (!entry.is_separator()) {
      QAction* action = bar->addAction(QString::fromStdString(entry.text));
      const int id = entry.id;
      window->menu_actions[id] = action;
      QObject::connect(action, &QAction::triggered,
                       [window, id] { post_message(window, WM_COMMAND, make_wparam(id, 0), 0); });
    }
  }
  window->menu_bar = bar;
  // Handing the bar to the layout places it above the layout's contents.
  if (QLayout* layout = window->top->layout()) layout->setMenuBar(bar);
}

bool has_menu_bar(Window* window) { return window->menu_bar != nullptr; }

bool enable_menu_item(Window* window, int command_id, bool enabled) {
  QAction* action = action_of(window, command_id);
  if (!action) return false;
  action->setEnabled(enabled);
  return true;
}

bool menu_item_enabled(Window* window, int command_id) {
  QAction* action = action_of(window, command_id);
  return action && action->isEnabled();
}

std::optional<std::string> menu_item_text(Window* window, int command_id) {
  QAction* action = action_of(window, command_id);
  if (!action) return std::nullopt;
  return action->text().toStdString();
}

bool choose_menu_item(Window* window, int command_id) {
  QAction* action = action_of(window, command_id);
  if (!action || !action->isEnabled()) return false;
  // trigger() runs the same connected handler as a click, so the WM_COMMAND is posted and handled
  // later, not during this call.
  action->trigger();
  return true;
}

int track_popup_menu(Window* owner, const std::vector<MenuItem>& items, Point screen_point) {
  int chosen = 0;
  // A registered responder stands in for showing the menu; its answer is taken as the chosen id.
  if (auto& responder = responders().popup_menu) {
    chosen = responder(items, screen_point);
  } else {
    QMenu menu(owner ? owner->top : nullptr);
    // `chosen` is written by an action's handler while the modal loop below dispatches events; it
    // stays 0 when the menu is dismissed.
    fill_menu(&menu, items, owner, nullptr, &chosen);
    bool closed = false;
    QObject::connect(&menu, &QMenu::aboutToHide, [&closed] {
      closed = true;
      // Interrupting the queue makes its wait return, so the loop sees `closed` at once.
      this_thread_queue().interrupt();
    });
    menu.popup(QPoint(screen_point.x, screen_point.y));
    // On WM_QUIT the loop reposts the quit and returns early; any id already chosen is still
    // posted.
    run_modal_loop([&] { return closed; });
  }
  if (chosen != 0 && owner) post_message(owner, WM_COMMAND, make_wparam(chosen, 0), 0);
  return chosen;
}

bool translate_accelerator(Window* window, const AcceleratorTable& table, const Message& message) {
  if (message.message != WM_KEYDOWN || !is_window(window)) return false;
  // Only the Shift, Control and Alt bits are compared, and an entry must match them exactly: an
  // entry for Ctrl+S does not fire for Ctrl+Shift+S.
  const unsigned mods = message.modifiers & (MOD_SHIFT | MOD_CONTROL | MOD_ALT);
  for (const Accelerator& entry : table) {
    if (entry.virtual_key != message.wparam || entry.modifiers != mods) continue;
    // A greyed menu item swallows its accelerator.
    if (QAction* action = action_of(window, entry.command_id); action && !action->isEnabled()) {
      // Returning true without sending makes the caller drop the keystroke as well.
      return true;
    }
    // Sent, not posted, so the command is handled before this returns; the high word 1 marks it as
    // coming from an accelerator.
    send_message(window, WM_COMMAND, make_wparam(entry.command_id, 1), 0);
    return true;
  }
  return false;
}

}  // namespace plat
