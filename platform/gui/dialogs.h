// Dialogs from templates in dialog units, run modally with a dialog procedure.
//
// The procedure gets WM_INITDIALOG (lParam: the init parameter), WM_COMMAND
// (control id in the low word, BN_CLICKED or CBN_SELCHANGE in the high word),
// WM_CLOSE (close box) and WM_DRAWITEM (owner-drawn buttons). It returns
// whether it handled the message. Enter presses the default button; Escape
// sends WM_COMMAND IDCANCEL and does not close the dialog by itself. The
// dialog ends only through end_dialog(). While it is open, the thread's other
// windows keep getting their messages.
//
// Before the dialog shows (once when it is made, again after WM_INITDIALOG)
// its controls are fitted to the dialog's font so that nothing is clipped:
// static text in a box taller than one line wraps inside it, a text that needs
// more room grows its control and moves the controls after it along, an icon
// control takes its icon's size, and the dialog grows to hold them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"

class QPainter;

namespace plat {

enum class ControlKind {
  PushButton,
  DefaultPushButton,
  StaticText,
  Icon,             // text holds nothing; icon_id names the icon resource
  GroupBox,
  CheckBox,         // automatic: a click toggles it, then WM_COMMAND BN_CLICKED
  DropDownList,     // WM_COMMAND CBN_SELCHANGE when the user picks an entry
  FlatButton,       // a push button without a frame
  OwnerDrawnButton, // painted by the procedure on WM_DRAWITEM
};

struct ControlTemplate {
  ControlKind kind = ControlKind::StaticText;
  int id = -1;        // -1: not addressed by id
  std::string text;   // UTF-8
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  int icon_id = 0;
};

struct DialogTemplate {
  std::string caption;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::string font_family = "SimSun";
  int font_points = 9;
  std::vector<ControlTemplate> controls;
};

using DialogProc = std::function<bool(Window* dialog, unsigned message, WParam, LParam)>;

// Runs the dialog modally, owned by `owner` (may be null), and returns the
// result given to end_dialog(); -1 when the dialog could not be made or a
// quit message ended it.
intptr_t dialog_box(const DialogTemplate& dialog_template, Window* owner, DialogProc proc,
                    LParam init_param = 0);
// Ends the dialog after the current message with `result`.
void end_dialog(Window* dialog, intptr_t result);

// Dialog units to pixels for a template's font.
Size dialog_base_units(const std::string& font_family, int font_points);
Rect dialog_units_to_pixels(const DialogTemplate& dialog_template, int x, int y, int w, int h);

// Controls of an open dialog, by id.
bool has_item(Window* dialog, int id);
std::string item_text(Window* dialog, int id);
void set_item_text(Window* dialog, int id, const std::string& text);
void enable_item(Window* dialog, int id, bool enabled);
bool item_enabled(Window* dialog, int id);
void check_item(Window* dialog, int id, bool checked);
bool item_checked(Window* dialog, int id);
Rect item_rect(Window* dialog, int id);  // pixels in the dialog's client area
void move_item(Window* dialog, int id, Rect rect);
// Adds an owner-drawn button (it gets WM_DRAWITEM) at a pixel rectangle.
void add_owner_drawn_button(Window* dialog, int id, const std::string& text, Rect rect);
// Presses a button, toggles a check box, as a mouse click would (for tests and
// keyboard handling).
void click_item(Window* dialog, int id);

// Drop-down lists.
int list_add(Window* dialog, int id, const std::string& text);  // index of the new entry
void list_select(Window* dialog, int id, int index);             // without notification
int list_selection(Window* dialog, int id);                      // -1 when none
int list_count(Window* dialog, int id);
// Picks an entry as the user would (notifies CBN_SELCHANGE).
void list_pick(Window* dialog, int id, int index);

// The record WM_DRAWITEM carries in lParam.
inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_FOCUS = 0x0010;
struct DrawItemInfo {
  int control_id = 0;
  unsigned item_state = 0;   // ODS_SELECTED while pressed
  Rect rect;                 // the control's client rectangle
  QPainter* painter = nullptr;  // paints on the control
  std::string text;          // the control's caption
};

// Size of a text in the system's default GUI font, one line.
Size text_extent(const std::string& text);
// Size of a control's caption in the control's own font (the dialog's), one
// line: what a control sized to its caption needs.
Size item_text_extent(Window* dialog, int id);

}  // namespace plat
