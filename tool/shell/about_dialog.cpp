/*
 * Runs the About dialog and its link button. run_about_dialog finds the dialog template and runs
 * it over the main window with about_dialog_proc. On WM_INITDIALOG the proc records the dialog in
 * g_open_about, so open_about_dialog returns it while the dialog is up, and sizes the link to its
 * caption. WM_DRAWITEM paints the link, a WM_COMMAND from the link opens its address, and the OK
 * button posts WM_CLOSE, which ends the dialog. g_open_about is cleared once dialog_box returns.
 */
#include "tool/shell/about_dialog.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPainter>

#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/shell.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"

namespace dravik {
namespace {

// nullptr before the first WM_INITDIALOG and again after each run of the dialog ends.
plat::Window* g_open_about = nullptr;

// Splits 0x00RRGGBB into its channels: kLinkBlue 0x0000EE gives (0, 0, 238).
QColor color_of(uint32_t rgb) { return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

}  // namespace

std::string about_link_caption() { return "DRAVIK.html"; }

std::string about_link_address() { return plat::help_page_address(about_link_caption()); }

void setup_link_button(plat::Window* dialog, int control_id, const std::string& text, int x, int y) {
  // An existing control keeps its text when text is empty; a missing one is created with zero size
  // and then sized below.
  if (!plat::has_item(dialog, control_id))
    plat::add_owner_drawn_button(dialog, control_id, text, plat::Rect::of(x, y, 0, 0));
  else if (!text.empty())
    plat::set_item_text(dialog, control_id, text);
  // One line in the dialog's font, at most 240 pixels wide, one more pixel
  // high for the underline.
  plat::Size extent = plat::item_text_extent(dialog, control_id);
  if (extent.width > 240) extent.width = 240;
  const plat::Rect r = plat::item_rect(dialog, control_id);
  plat::move_item(dialog, control_id, plat::Rect::of(r.left, r.top, extent.width, extent.height + 1));
}

void draw_link_button(const plat::DrawItemInfo& item, bool pressed) {
  if (!item.painter) return;
  QPainter& painter = *item.painter;
  painter.save();
  const QColor color = color_of(pressed ? kLinkRed : kLinkBlue);
  const QRect rect(item.rect.left, item.rect.top, item.rect.width(), item.rect.height());
  painter.fillRect(rect, QGuiApplication::palette().color(QPalette::Button));
  // The painter has the button's font, the one the button was sized for.
  painter.setPen(QPen(color, 1));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(item.text));
  // The underline runs from the rect's left to its right edge at bottom - 1.
  const int y = item.rect.bottom - 1;
  painter.drawLine(item.rect.left, y, item.rect.right, y);
  painter.restore();
}

void open_link(plat::Window* dialog, int control_id) {
  // The caption names the help page; the address is where it lies.
  std::string address = plat::item_text(dialog, control_id);
  if (control_id == kIdLink && address == about_link_caption()) address = about_link_address();
  // At most the first 255 bytes of the address are passed on.
  plat::open_url(address.substr(0, 255));
}

bool about_dialog_proc(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam lparam) {
  switch (message) {
    case plat::WM_INITDIALOG:
      g_open_about = dialog;
      setup_link_button(dialog, kIdLink, about_link_caption(), 0, 0);
      return true;
    case plat::WM_DRAWITEM: {
      // lparam carries the draw info; other owner-drawn controls are not painted, but the message
      // is still reported as handled.
      const auto* item = reinterpret_cast<const plat::DrawItemInfo*>(lparam);
      if (item && item->control_id == kIdLink)
        draw_link_button(*item, (item->item_state & plat::ODS_SELECTED) != 0);
      return true;
    }
    case plat::WM_CLOSE:
      plat::end_dialog(dialog, 0);
      return true;
    case plat::WM_COMMAND: {
      const int id = plat::low_word(wparam);
      // OK goes through WM_CLOSE, so both ways out end the dialog with 0.
      if (id == kIdAboutOk) plat::post_message(dialog, plat::WM_CLOSE, 0, 0);
      else if (id == kIdLink) open_link(dialog, kIdLink);
      return true;
    }
    default:
      return false;
  }
}

void run_about_dialog() {
  const plat::DialogTemplate* t = plat::find_dialog(kAboutDialog);
  if (!t) return;
  // Returns only after end_dialog; only then is g_open_about cleared.
  plat::dialog_box(*t, main_window(), about_dialog_proc);
  g_open_about = nullptr;
}

plat::Window* open_about_dialog() { return g_open_about; }

}  // namespace dravik
