/*
 * Checks that Qt input sent to a window's widgets comes out of the queue as that window's
 * messages. Mouse events become button or move messages whose wParam holds button and modifier
 * flags and whose lParam packs the client point. Key presses become one WM_KEYDOWN carrying a
 * virtual key, then one WM_CHAR per GBK byte of the key's text. Each test shows a Recorder's
 * window, sends the event and calls dispatch_pending_messages before reading what was recorded,
 * since the event only reaches the queue. The packing helpers and modifier, flag and key tables
 * are also checked directly.
 */
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "platform/gui/input.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

struct MouseCase {
  QEvent::Type type;
  Qt::MouseButton button;
  Qt::MouseButtons buttons;  // after the event
  Qt::KeyboardModifiers modifiers;
  QPoint at;
  // The message the event must produce, exactly once.
  unsigned message;
  // The whole expected wParam: MK_ button bits held after the event, ORed with MK_ modifier bits.
  WParam flags;
};

class MouseTranslation : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseTranslation, GivesMessageFlagsAndPackedClientPoint) {
  const MouseCase c = GetParam();
  Recorder r(300, 200);
  show_window(r.window, SW_SHOW);
  send_mouse(r.window, c.type, c.at, c.button, c.buttons, c.modifiers);
  dispatch_pending_messages();
  const auto got = r.of(c.message);
  // Exactly one message of this type, so a press does not also arrive a second time under the same
  // message.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].wparam, c.flags);
  // x sits in the low word and y in the high word: {40, 62} reads back as 40 and 62.
  EXPECT_EQ(low_word(static_cast<uintptr_t>(got[0].lparam)), c.at.x());
  EXPECT_EQ(high_word(static_cast<uintptr_t>(got[0].lparam)), c.at.y());
  // The cursor is where the event said, on screen.
  const Point origin = client_origin_on_screen(r.window);
  // cursor_position is on screen, so the expected point is the client origin plus the event point:
  // an origin of (100, 50) and an event at {40, 62} give (140, 112).
  EXPECT_EQ(cursor_position(), (Point{origin.x + c.at.x(), origin.y + c.at.y()}));
}

// A release clears its button, so its flags are 0; a move carries the buttons still held; a double
// click arrives as a plain WM_LBUTTONDOWN.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseTranslation,
    ::testing::Values(
        MouseCase{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {40, 62},
                  WM_LBUTTONDOWN, MK_LBUTTON},
        MouseCase{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {299, 199},
                  WM_LBUTTONUP, 0},
        MouseCase{QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {0, 0}, WM_MOUSEMOVE,
                  MK_LBUTTON},
        MouseCase{QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier, {123, 45},
                  WM_MOUSEMOVE, MK_SHIFT},
        MouseCase{QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton | Qt::LeftButton,
                  Qt::ControlModifier, {7, 9}, WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON | MK_CONTROL},
        MouseCase{QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, {250, 3},
                  WM_RBUTTONUP, 0},
        MouseCase{QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {5, 6},
                  WM_LBUTTONDOWN, MK_LBUTTON}));

// Each coordinate is packed into 16 bits and x_of and y_of read it back signed, so -3 survives the
// round trip.
TEST(PackedPoints, NegativeCoordinatesSurviveInSixteenBits) {
  const LParam packed = make_lparam(-3, 70);
  EXPECT_EQ(x_of(packed), -3);
  EXPECT_EQ(y_of(packed), 70);
  EXPECT_EQ(low_word(static_cast<uintptr_t>(make_lparam(40, 62))), 40);
  EXPECT_EQ(high_word(static_cast<uintptr_t>(make_lparam(40, 62))), 62);
}

struct KeyCase {
  int qt_key;
  const char* text;  // UTF-8
  Qt::KeyboardModifiers modifiers;
  unsigned virtual_key;
  std::vector<int> char_bytes;  // WM_CHAR wParams after translation
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesVirtualKeyThenGbkCharacterBytes) {
  const KeyCase c = GetParam();
  Recorder r;
  show_window(r.window, SW_SHOW);
  QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers, QString::fromUtf8(c.text));
  QCoreApplication::sendEvent(client_widget(r.window), &event);
  dispatch_pending_messages();  // translates and dispatches
  const auto downs = r.of(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].wparam, c.virtual_key);
  const auto chars = r.of(WM_CHAR);
  ASSERT_EQ(chars.size(), c.char_bytes.size());
  // One WM_CHAR per byte, lead byte first; keys with no text, such as arrows and F1, give none.
  for (size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].wparam, static_cast<WParam>(c.char_bytes[i]));
}

// 'a' and 'A' share virtual key 0x41 while their WM_CHAR follows the text; keypad Enter has empty
// text yet still yields 13; CJK characters have no virtual key.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyTranslation,
    ::testing::Values(KeyCase{Qt::Key_A, "a", Qt::NoModifier, 0x41, {97}},
                      KeyCase{Qt::Key_A, "A", Qt::ShiftModifier, 0x41, {65}},
                      KeyCase{Qt::Key_5, "5", Qt::NoModifier, 0x35, {0x35}},
                      KeyCase{Qt::Key_Return, "\r", Qt::NoModifier, VK_RETURN, {13}},
                      KeyCase{Qt::Key_Enter, "", Qt::KeypadModifier, VK_RETURN, {13}},
                      KeyCase{Qt::Key_Escape, "\x1b", Qt::NoModifier, VK_ESCAPE, {27}},
                      KeyCase{Qt::Key_Left, "", Qt::NoModifier, VK_LEFT, {}},
                      KeyCase{Qt::Key_F1, "", Qt::NoModifier, VK_F1, {}},
                      // 啊 is B0 A1 in GBK: lead byte, then trail byte.
                      KeyCase{0x554A, "啊", Qt::NoModifier, 0, {0xB0, 0xA1}},
                      KeyCase{0x4E2D, "中", Qt::NoModifier, 0, {0xD6, 0xD0}}));

// A committed string goes straight to WM_CHAR bytes: "a啊" gives one byte for 'a' and two for 啊,
// three in all.
TEST(InputMethod, CommittedTextArrivesAsGbkBytes) {
  Recorder r;
  show_window(r.window, SW_SHOW);
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8("a啊"));
  QCoreApplication::sendEvent(client_widget(r.window), &event);
  dispatch_pending_messages();
  const auto chars = r.of(WM_CHAR);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].wparam, 'a');
  EXPECT_EQ(chars[1].wparam, 0xB0u);
  EXPECT_EQ(chars[2].wparam, 0xA1u);
}

// Pure mappings, checked without a window.
TEST(InputRules, ModifiersAndFlags) {
  EXPECT_EQ(modifiers_of(Qt::ControlModifier | Qt::AltModifier), MOD_CONTROL | MOD_ALT);
  EXPECT_EQ(mouse_flags_of(Qt::MiddleButton, Qt::NoModifier), MK_MBUTTON);
  EXPECT_EQ(virtual_key_of(Qt::Key_Z), 0x5Au);
  EXPECT_EQ(virtual_key_of(Qt::Key_Space), VK_SPACE);
}

TEST(Cursor, TestsCanSetIt) {
  set_cursor_position({321, 123});
  EXPECT_EQ(cursor_position(), (Point{321, 123}));
}

}  // namespace
