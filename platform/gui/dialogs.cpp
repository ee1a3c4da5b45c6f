/*
 * Builds Qt dialogs from templates in dialog units and runs them modally, turning widget events
 * into WM_COMMAND, WM_CLOSE and WM_DRAWITEM messages for a dialog procedure. dialog_box makes a
 * Window whose dialog pointer names a DialogState on dialog_box's own stack, so the id-to-widget
 * map and the ended flag exist only while dialog_box runs. The item functions find controls by id
 * through that map. Controls are placed by scaling template units with the font's base units, then
 * fitted so no text is clipped, once before WM_INITDIALOG and once after it. end_dialog sets the
 * ended flag and interrupts the queue so the modal loop can return.
 */
#include "platform/gui/dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/resources.h"
#include "platform/gui/window_impl.h"

namespace plat {

// The per-dialog record reached through Window::dialog; end_dialog writes ended and result, and
// dialog_box's modal loop reads them.
struct DialogState {
  DialogProc proc;
  // Keyed by template id; ids of -1 are never stored, and a repeated id keeps the last widget
  // given it.
  std::map<int, QWidget*> controls;
  bool ended = false;
  intptr_t result = 0;
};

namespace {

// Every message the dialog's widgets raise goes through here, except the close box, which posts
// WM_CLOSE to the queue instead.
LResult notify(Window* dialog, unsigned message, WParam wparam, LParam lparam) {
  return call_window_proc(dialog, message, wparam, lparam);
}

// The dialog widget: Escape becomes the IDCANCEL command, the close box
// WM_CLOSE; neither closes the dialog by itself.
class DialogWidget : public QDialog {
 public:
  DialogWidget(Window* window, QWidget* parent) : QDialog(parent), window_(window) {}
  // QDialog calls reject() for Escape; overriding it keeps the dialog open and leaves closing to
  // the procedure.
  void reject() override { notify(window_, WM_COMMAND, make_wparam(IDCANCEL, 0), 0); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps the window open; the posted WM_CLOSE reaches the procedure later,
    // and if it is left unhandled, dialog_box's window procedure turns it into IDCANCEL.
    event->ignore();
    post_message(window_, WM_CLOSE, 0, 0);
  }

 private:
  Window* window_;
};

// A button the dialog procedure paints on WM_DRAWITEM.
class OwnerDrawnButton : public QAbstractButton {
 public:
  OwnerDrawnButton(Window* dialog, int id, QWidget* parent)
      : QAbstractButton(parent), dialog_(dialog), id_(id) {}

 protected:
  // The painter and the DrawItemInfo live only for this call, so the procedure must not keep the
  // painter pointer after WM_DRAWITEM returns.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawItemInfo info;
    info.control_id = id_;
    info.item_state = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0);
    info.rect = Rect::of(0, 0, width(), height());
    info.painter = &painter;
    info.text = text().toStdString();
    notify(dialog_, WM_DRAWITEM, static_cast<WParam>(id_), reinterpret_cast<LParam>(&info));
  }

 private:
  Window* dialog_;
  int id_;
};

QFont template_font(const DialogTemplate& t) {
  QFont font(QString::fromStdString(t.font_family));
  // A template with zero or negative points gets 9 points.
  font.setPointSize(t.font_points > 0 ? t.font_points : 9);
  return font;
}

// Averages the width of the 52 letters, rounding to the nearest pixel: a 364-pixel run gives
// 364/26 = 14, (14+1)/2 = 7.
Size base_units(const QFont& font) {
  const QFontMetrics metrics(font);
  const int text_width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(text_width / 26 + 1) / 2, metrics.height()};
}

int scale(int value, int numerator, int denominator) {
  // Rounded to the nearest pixel.
  const long long v = static_cast<long long>(value) * numerator;
  // Rounds halves away from zero: scale(10, 7, 4) gives (70+2)/4 = 18 for 17.5, and scale(-10, 7,
  // 4) gives -18.
  return static_cast<int>(v >= 0 ? (v + denominator / 2) / denominator : (v - denominator / 2) / denominator);
}

// Null for a null window, a window that is not a dialog, or an unknown id, so every item function
// does nothing for those.
QWidget* control(Window* dialog, int id) {
  if (!dialog || !dialog->dialog) return nullptr;
  auto it = dialog->dialog->controls.find(id);
  return it == dialog->dialog->controls.end() ? nullptr : it->second;
}

QWidget* make_control(Window* window, const ControlTemplate& c, QWidget* parent) {
  const QString text = QString::fromStdString(c.text);
  const int id = c.id;
  auto clicked = [window, id] { notify(window, WM_COMMAND, make_wparam(id, BN_CLICKED), 0); };
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::FlatButton: {
      auto* button = new QPushButton(text, parent);
      // Without this, a button that gets focus in a QDialog becomes the one Enter presses; with
      // it, only the DefaultPushButton kind does.
      button->setAutoDefault(false);
      button->setDefault(c.kind == ControlKind::DefaultPushButton);
      button->setFlat(c.kind == ControlKind::FlatButton);
      QObject::connect(button, &QPushButton::clicked, clicked);
      return button;
    }
    case ControlKind::OwnerDrawnButton: {
      auto* button = new OwnerDrawnButton(window, id, parent);
      button->setText(text);
      QObject::connect(button, &QAbstractButton::clicked, clicked);
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(text, parent);
      QObject::connect(box, &QCheckBox::clicked, clicked);
      return box;
    }
    case ControlKind::DropDownList: {
      auto* list = new QComboBox(parent);
      // activated fires only on a user pick, not on setCurrentIndex, which is why list_select
      // notifies nothing and list_pick emits it by hand.
      QObject::connect(list, &QComboBox::activated,
                       [window, id] { notify(window, WM_COMMAND, make_wparam(id, CBN_SELCHANGE), 0); });
      return list;
    }
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(text, parent);
      return box;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(parent);
      const QIcon icon = resource_icon(c.icon_id);
      // A missing icon leaves the label empty, so needed_size asks no room for it.
      if (!icon.isNull()) label->setPixmap(icon.pixmap(32, 32));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::StaticText:
    default: {
      // StaticText and any kind not named above become a top-left aligned label.
      auto* label = new QLabel(text, parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
  }
}

// ---- fitting the controls to the dialog's font ----

constexpr int kHuge = 1 << 20;

// The room a control's text or picture needs at the control's font, for a
// control `width` pixels wide; an empty size when it needs nothing.
QSize needed_size(QWidget* widget, int width) {
  const QFontMetrics metrics(widget->font());
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A picture's size is used as it stands, regardless of `width`, so an icon control takes its
    // pixmap's size.
    if (!label->pixmap().isNull()) return label->pixmap().deviceIndependentSize().toSize();
    if (label->text().isEmpty()) return {};
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Only wrapped text is measured within the control's width; a single line gets the huge box so
    // its full length counts.
    const QRect r = metrics.boundingRect(QRect(0, 0, label->wordWrap() ? width : kHuge, kHuge),
                                         flags | Qt::AlignLeft | Qt::AlignTop, label->text());
    return {r.width(), r.height()};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text().isEmpty()) return {};
    const QRect r = metrics.boundingRect(QRect(0, 0, kHuge, kHuge),
                                         Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop, button->text());
    // Push buttons and check boxes draw a frame or a box beside the text.
    int extra = 0;
    // A check box needs its box, about one line high, plus a gap; a framed push button needs 6
    // pixels for its frame; flat and owner-drawn buttons need nothing extra.
    if (qobject_cast<QCheckBox*>(widget)) extra = metrics.height() + 6;
    else if (auto* push = qobject_cast<QPushButton*>(widget); push && !push->isFlat()) extra = 6;
    return {r.width() + extra, r.height()};
  }
  return {};
}

// `moved` went from `before` to its present geometry: the controls it now
// covers move out of its way (those on its right to the right, those below it
// down, keeping their gap), and so on for those; a group box around it grows
// with it.
void make_room(const std::vector<QWidget*>& controls, QWidget* moved, QRect before) {
  const QRect after = moved->geometry();
  for (QWidget* other : controls) {
    // Group boxes are left out here because they surround other controls; the second loop
    // stretches them instead.
    if (other == moved || qobject_cast<QGroupBox*>(other)) continue;
    const QRect g = other->geometry();
    // Controls that overlapped by design keep doing so.
    if (!g.intersects(after) || g.intersects(before)) continue;
    QRect h = g;
    // QRect right() is left + width - 1. Example: before.right() 99, other at left 110,
    // after.right() 129: the other moves to 129 + 11 = 140, keeping its 11-pixel gap.
    if (g.left() > before.right()) {
      h.moveLeft(after.right() + (g.left() - before.right()));
    } else if (g.top() > before.bottom()) {
      h.moveTop(after.bottom() + (g.top() - before.bottom()));
    } else {
      // A control that overlaps the grown one but lies neither wholly right of nor below where it
      // was stays put.
      continue;
    }
    other->setGeometry(h);
    // The pushed control may in turn cover others, so they are moved for it in the same way, with
    // its old geometry as `before`.
    make_room(controls, other, g);
  }
  for (QWidget* other : controls) {
    auto* group = qobject_cast<QGroupBox*>(other);
    // Only a group that held the old rectangle whole grows, by the amount the control grew right
    // and down; growth never shrinks it.
    if (!group || !group->geometry().contains(before)) continue;
    QRect g = group->geometry();
    g.setRight(g.right() + std::max(0, after.right() - before.right()));
    g.setBottom(g.bottom() + std::max(0, after.bottom() - before.bottom()));
    group->setGeometry(g);
  }
}

// Lays the controls out so that nothing is clipped at the dialog's font: a
// text that needs more room than its box grows the box (single lines to the
// right, wrapped text downwards), moving the controls after it along; an icon
// takes its picture's size. The dialog grows to hold everything with its
// margin.
void fit_controls(QDialog* dialog, const std::vector<QWidget*>& controls, Size base) {
  for (QWidget* widget : controls) {
    const QRect before = widget->geometry();
    const QSize need = needed_size(widget, before.width());
    if (need.isEmpty()) continue;
    QRect after = before;
    // Boxes only grow; a control already larger than its text keeps its size.
    if (need.width() > after.width()) after.setWidth(need.width());
    if (need.height() > after.height()) after.setHeight(need.height());
    if (after == before) continue;
    widget->setGeometry(after);
    make_room(controls, widget, before);
  }
  // A margin of 4 dialog units (one base width) right and below.
  int width = dialog->width(), height = dialog->height();
  for (QWidget* widget : controls) {
    // Widgets hidden by an explicit hide() do not count; controls not yet shown before the dialog
    // first appears are hidden too but lack that attribute, so they do.
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    // Starting from the present size, the dialog only ever grows; a base width is 4 dialog units,
    // since x is scaled by base.width / 4.
    width = std::max(width, widget->geometry().right() + 1 + base.width);
    height = std::max(height, widget->geometry().bottom() + 1 + base.width);
  }
  if (width != dialog->width() || height != dialog->height()) dialog->setFixedSize(width, height);
}

// Collects the dialog's direct child widgets, so buttons added during WM_INITDIALOG are fitted
// too.
std::vector<QWidget*> controls_of(QDialog* dialog) {
  std::vector<QWidget*> controls;
  for (QObject* child : dialog->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) controls.push_back(widget);
  return controls;
}

}  // namespace

Size dialog_base_units(const std::string& font_family, int font_points) {
  // Font metrics need an application object, so one is made first if none exists.
  ensure_application();
  DialogTemplate t;
  t.font_family = font_family;
  t.font_points = font_points;
  return base_units(template_font(t));
}

Rect dialog_units_to_pixels(const DialogTemplate& t, int x, int y, int w, int h) {
  // x and width are in quarters of a base width, y and height in eighths of a base height: with
  // base units 7 by 16, x 10 becomes 18 pixels and y 8 becomes 16.
  const Size base = dialog_base_units(t.font_family, t.font_points);
  return Rect::of(scale(x, base.width, 4), scale(y, base.height, 8), scale(w, base.width, 4),
                  scale(h, base.height, 8));
}

intptr_t dialog_box(const DialogTemplate& t, Window* owner, DialogProc proc, LParam init_param) {
  ensure_application();
  DialogState state;
  state.proc = std::move(proc);
  auto* window = new Window;
  window->queue = &this_thread_queue();
  // state lives on this stack frame, so the Window's dialog pointer is good only until dialog_box
  // returns.
  window->dialog = &state;
  // Messages a procedure leaves unhandled: WM_CLOSE becomes IDCANCEL.
  window->proc = [&state](Window* w, unsigned message, WParam wparam, LParam lparam) -> LResult {
    const bool handled = state.proc && state.proc(w, message, wparam, lparam);
    if (!handled && message == WM_CLOSE) notify(w, WM_COMMAND, make_wparam(IDCANCEL, 0), 0);
    return handled ? 1 : 0;
  };
  // With no owner the dialog has no parent and Qt chooses where it appears.
  auto dialog = std::make_unique<DialogWidget>(window, owner ? owner->top : nullptr);
  window->top = dialog.get();
  window->client = dialog.get();
  dialog->setWindowTitle(QString::fromStdString(t.caption));
  dialog->setFont(template_font(t));
  dialog->setWindowModality(Qt::ApplicationModal);

  std::vector<QGroupBox*> groups;
  for (const ControlTemplate& c : t.controls) {
    QWidget* widget = make_control(window, c, dialog.get());
    Rect r = dialog_units_to_pixels(t, c.x, c.y, c.width, c.height);
    int height = r.height();
    // A drop-down list's template height is that of its open list.
    if (c.kind == ControlKind::DropDownList) height = std::min(height, widget->sizeHint().height());
    widget->setGeometry(r.left, r.top, r.width(), height);
    // Static text wraps inside a box taller than one line.
    if (c.kind == ControlKind::StaticText)
      static_cast<QLabel*>(widget)->setWordWrap(height > QFontMetrics(dialog->font()).height());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) groups.push_back(group);
    // Controls with id -1 are still made and shown but cannot be reached by the item functions.
    if (c.id != -1) state.controls[c.id] = widget;
  }
  // Lowering puts group boxes under the controls laid over them in the stacking order.
  for (QGroupBox* group : groups) group->lower();
  const Rect frame = dialog_units_to_pixels(t, t.x, t.y, t.width, t.height);
  // The template's frame gives the client size; fit_controls may enlarge it later but never
  // shrinks it.
  dialog->setFixedSize(frame.width(), frame.height());
  const Size base = base_units(dialog->font());
  fit_controls(dialog.get(), controls_of(dialog.get()), base);
  if (owner) {
    const Point origin = client_origin_on_screen(owner);
    // The template's x and y are taken relative to the owner's client area on screen.
    dialog->move(origin.x + frame.left, origin.y + frame.top);
  }
  // Registered before WM_INITDIALOG, so the procedure can already use the window there, for
  // instance to call end_dialog.
  register_window(window);

  notify(window, WM_INITDIALOG, 0, init_param);
  // The procedure may have set texts or added controls.
  fit_controls(dialog.get(), controls_of(dialog.get()), base);
  intptr_t result = -1;
  // A procedure that called end_dialog during WM_INITDIALOG ends the dialog before it is ever
  // shown, and its result is returned as it is.
  if (!state.ended) {
    dialog->show();
    window->update_origin();
    // When the loop reports failure, the result stays -1.
    if (run_modal_loop([&state] { return state.ended; })) result = state.result;
  } else {
    result = state.result;
  }
  destroy_window(window);
  // Deleting the dialog widget also deletes every control parented to it.
  dialog.reset();
  return result;
}

void end_dialog(Window* dialog, intptr_t result) {
  // Windows that are not live dialogs are ignored; calling it again before the loop returns
  // replaces the result.
  if (!is_window(dialog) || !dialog->dialog) return;
  dialog->dialog->ended = true;
  dialog->dialog->result = result;
  dialog->top->hide();
  // Wakes the modal loop so it checks the ended flag again.
  dialog->queue->interrupt();
}

bool has_item(Window* dialog, int id) { return control(dialog, id) != nullptr; }

std::string item_text(Window* dialog, int id) {
  QWidget* w = control(dialog, id);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  // For a drop-down list, the text of its current entry, empty when none is selected.
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
  return {};
}

void set_item_text(Window* dialog, int id, const std::string& text) {
  QWidget* w = control(dialog, id);
  const QString t = QString::fromStdString(text);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
  // A drop-down list's text is left as it is. Changes made after WM_INITDIALOG are not refitted;
  // item_text_extent gives the room a new caption needs.
  if (w) w->update();
}

void enable_item(Window* dialog, int id, bool enabled) {
  if (QWidget* w = control(dialog, id)) w->setEnabled(enabled);
}

bool item_enabled(Window* dialog, int id) {
  QWidget* w = control(dialog, id);
  return w && w->isEnabled();
}

void check_item(Window* dialog, int id, bool checked) {
  if (auto* b = qobject_cast<QAbstractButton*>(control(dialog, id))) {
    // Made checkable first so any button, not only a check box, can show a checked state; Qt's
    // setChecked does nothing on an uncheckable button.
    b->setCheckable(true);
    b->setChecked(checked);
  }
}

bool item_checked(Window* dialog, int id) {
  auto* b = qobject_cast<QAbstractButton*>(control(dialog, id));
  return b && b->isChecked();
}

Rect item_rect(Window* dialog, int id) {
  QWidget* w = control(dialog, id);
  if (!w) return {};
  // Relative to the control's parent, the dialog's client area; an empty rectangle for an unknown
  // id.
  return Rect::of(w->x(), w->y(), w->width(), w->height());
}

void move_item(Window* dialog, int id, Rect rect) {
  if (QWidget* w = control(dialog, id)) {
    // Nothing is moved out of the way here, unlike the fitting done while the dialog is made.
    w->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    w->update();
  }
}

void add_owner_drawn_button(Window* dialog, int id, const std::string& text, Rect rect) {
  if (!dialog || !dialog->dialog) return;
  // Parented to the dialog so controls_of finds it and fit_controls can fit it when added during
  // WM_INITDIALOG.
  auto* button = new OwnerDrawnButton(dialog, id, dialog->top);
  button->setText(QString::fromStdString(text));
  button->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  QObject::connect(button, &QAbstractButton::clicked,
                   [dialog, id] { notify(dialog, WM_COMMAND, make_wparam(id, BN_CLICKED), 0); });
  // A widget added to a visible parent stays hidden until shown.
  button->show();
  // An existing entry with this id is replaced in the map.
  dialog->dialog->controls[id] = button;
}

void click_item(Window* dialog, int id) {
  if (auto* b = qobject_cast<QAbstractButton*>(control(dialog, id))) {
    // Disabled buttons ignore it, as they ignore the mouse; click() toggles a checkable button and
    // emits clicked, which sends WM_COMMAND BN_CLICKED.
    if (b->isEnabled()) b->click();
  }
}

int list_add(Window* dialog, int id, const std::string& text) {
  auto* list = qobject_cast<QComboBox*>(control(dialog, id));
  if (!list) return -1;
  list->addItem(QString::fromStdString(text));
  // addItem appends, so the new entry's index is count - 1.
  return list->count() - 1;
}

void list_select(Window* dialog, int id, int index) {
  if (auto* list = qobject_cast<QComboBox*>(control(dialog, id))) list->setCurrentIndex(index);
}

int list_selection(Window* dialog, int id) {
  auto* list = qobject_cast<QComboBox*>(control(dialog, id));
  return list ? list->currentIndex() : -1;
}

int list_count(Window* dialog, int id) {
  auto* list = qobject_cast<QComboBox*>(control(dialog, id));
  return list ? list->count() : 0;
}

void list_pick(Window* dialog, int id, int index) {
  auto* list = qobject_cast<QComboBox*>(control(dialog, id));
  if (!list || !list->isEnabled() || index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, so it is emitted here to reach the CBN_SELCHANGE
  // notification.
  emit list->activated(index);
}

Size item_text_extent(Window* dialog, int id) {
  QWidget* w = control(dialog, id);
  if (!w) return {};
  // Measured like a single-line label, without the frame or box allowance needed_size adds for
  // buttons.
  const QRect r = QFontMetrics(w->font()).boundingRect(
      QRect(0, 0, kHuge, kHuge), Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop,
      QString::fromStdString(item_text(dialog, id)));
  return {r.width(), r.height()};
}

Size text_extent(const std::string& text) {
  ensure_application();
  // Uses the system font, not a dialog's, so it can serve before any dialog exists; the
  // application is made first because metrics need one.
  const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

}  // namespace plat
