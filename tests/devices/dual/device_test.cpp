// The clamshell demo's description, handlers and main run in-process by the
// simulator, driven by scripts; the frame buffers are read after the run.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "devices/common/rom_font.h"
#include "devices/dual/dual.h"
#include "devices/dual/dual_keys.h"
#include "devices/dual/key_picture.h"
#include "devices/dual/mono.h"
#include "platform/base/files.h"
#include "platform/gui/window.h"
#include "tarvo/src/state.h"
#include "tests/devices/dual/rom_glyphs.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

// The face point in the middle of a key.
std::string Click(int code) {
  // For key 23 (x 62, width 33, y 407, height 25) this gives "click 78 419".
  const DualKey k = Dual_KeyOf(code);
  return "click " + std::to_string(k.x + k.width / 2) + " " + std::to_string(k.y + k.height / 2) + "\n";
}

// Runs the program's description and main with a script; the main gets time
// to set its handlers before the first step.
int RunSteps(const std::string& steps) { return RunScript("wait 300\n" + steps); }

class DualDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device tests compare against glyphs from the demo ROM, so a missing or short file stops
    // each test here.
    ASSERT_EQ(DemoRom().size(), size_t(ROM_SIZE)) << "the demos' ROM file is missing";
    // Tests that need a message hook replace this with a lambda that calls Dual_Init first and
    // then installs the hook.
    g_test_init = Dual_Init;
    // Clearing the log lets CountLines see only lines written during this test.
    ClearLog();
  }
};

// What the simulator holds while the program runs, taken when the (otherwise
// idle) Help command arrives.
struct Snapshot {
  std::vector<int> codes;
  std::vector<TarvoRect> faces, ups, downs;
  std::vector<int> middle_clickable, corner_clickable;
  bool popup_menu = false;
  // The -1 defaults differ from every value the tests expect, so a run in which the Help command
  // never reached the hook fails instead of passing.
  int width = 0, height = 0, caption = -1, period = -1, icon = -1, click_sound = -1, pen_width = -1;
  std::string title, face_name, button_name;
  TarvoLcd lcd[2]{};
  TarvoCallback key_handler = nullptr, timer0 = nullptr, pen_handler = nullptr;
};
// Written by SnapshotHook during the run and read after RunSteps returns.
Snapshot g_snapshot;

plat::LResult SnapshotHook(TarvoWindow window, unsigned message, plat::WParam wparam, plat::LParam lparam) {
  // The program's own menu handler runs first, so the snapshot adds to its handling of Help rather
  // than replacing it.
  Dual_OnMenuCommand(window, message, wparam, lparam);
  // Only the Help command, 40003, takes a snapshot; every other message returns 0 after the
  // program's handler.
  if (message != plat::WM_COMMAND || plat::low_word(wparam) != 40003) return 0;
  const TarvoState& t = *g_tarvo;
  Snapshot s;
  for (const TarvoKey& key : t.ui.keys) {
    s.codes.push_back(key.code);
    s.faces.push_back(key.face);
    s.ups.push_back(key.up);
    s.downs.push_back(key.down);
    const int w = key.face.width(), h = key.face.height();
    // Probing the middle and the top-left corner of the face tells which keys are clickable only
    // where the released image is drawn.
    s.middle_clickable.push_back(KeyContains(key, {key.face.left + w / 2, key.face.top + h / 2}));
    s.corner_clickable.push_back(KeyContains(key, {key.face.left, key.face.top}));
  }
  // The shared fields are atomics and are read with load; the description fields are plain.
  s.popup_menu = t.shared.popup_menu.load() != nullptr;
  s.width = t.desc.window_width;
  s.height = t.desc.window_height;
  s.caption = t.desc.caption;
  s.period = t.shared.period.load();
  s.icon = t.desc.icon_id;
  s.click_sound = t.shared.click_sound.load();
  s.pen_width = t.desc.pen_width;
  // A null name becomes an empty string so no std::string is built from a null pointer.
  s.title = t.desc.title ? t.desc.title : "";
  s.face_name = t.desc.face_name ? t.desc.face_name : "";
  s.button_name = t.desc.button_name ? t.desc.button_name : "";
  s.lcd[0] = t.desc.lcd[0];
  s.lcd[1] = t.desc.lcd[1];
  s.key_handler = t.shared.key_handler.load();
  s.timer0 = t.shared.timer_handler[0].load();
  s.pen_handler = t.shared.pen_handler.load();
  // Assigned in one step at the end, so the global never holds a half-filled snapshot.
  g_snapshot = s;
  return 0;
}

// The default step waits 100 ms; the Help command and the exit are always appended after the given
// steps.
Snapshot RunAndSnapshot(const std::string& steps = "wait 100\n") {
  g_snapshot = Snapshot{};
  g_test_init = [] {
    Dual_Init();
    Tarvo_SetMessageHook(SnapshotHook);
  };
  // EXPECT rather than ASSERT because the function returns a value; a failed run still returns the
  // default snapshot, whose fields then fail the checks.
  EXPECT_EQ(RunSteps(steps + "menu 40003\nexit\n"), 0);
  return g_snapshot;
}

TEST_F(DualDevice, RegisteredKeysAreTheTable) {
  const Snapshot s = RunAndSnapshot();
  ASSERT_EQ(s.faces.size(), size_t(DUAL_KEY_COUNT));
  for (int i = 0; i < DUAL_KEY_COUNT; ++i) {
    const DualKey k = Dual_KeyOf(i);
    EXPECT_EQ(s.codes[i], i);
    EXPECT_EQ(s.faces[i], TarvoRect::of(k.x, k.y, k.width, k.height)) << i;
    EXPECT_EQ(s.ups[i], TarvoRect::of(k.up_x, k.up_y, k.width, k.height)) << i;
    EXPECT_EQ(s.downs[i], TarvoRect::of(k.down_x, k.down_y, k.width, k.height)) << i;
    // Clickable where the released image is drawn: the whole keyboard key,
    // the middle but not the corners of the others.
    EXPECT_EQ(s.middle_clickable[i], 1) << i;
    // Codes 12 and up are the keyboard keys; only they answer a click at the top-left corner of
    // the face.
    EXPECT_EQ(s.corner_clickable[i], i >= 12 ? 1 : 0) << i;
  }
}

TEST_F(DualDevice, DescriptionOfWindowAndDisplays) {
  const Snapshot s = RunAndSnapshot();
  // 425 by 531 is also the bound that the key-table test checks every key's face against.
  EXPECT_EQ(s.width, 425);
  EXPECT_EQ(s.height, 531);
  EXPECT_EQ(s.caption, 0);
  EXPECT_EQ(s.title, "Tarvo");
  EXPECT_EQ(s.face_name, "IDB_FACE");
  EXPECT_EQ(s.button_name, "IDB_BUTTON");
  const TarvoLcd& main = s.lcd[0];
  EXPECT_EQ(main.dest, (TarvoRect{28, 31, 300, 143}));
  EXPECT_EQ(main.zoom, 0);
  EXPECT_EQ(main.scan_mode, 0);
  EXPECT_EQ(main.depth, 1);
  // The frame buffers are compared by address: the description must point at the program's own
  // arrays.
  EXPECT_EQ(main.frame_buffer, MainLcdBuffer);
  const TarvoLcd& sub = s.lcd[1];
  EXPECT_EQ(sub.dest, (TarvoRect{67, 35, 291, 131}));
  EXPECT_EQ(sub.zoom, 1);
  EXPECT_EQ(sub.scan_mode, 0);
  EXPECT_EQ(sub.depth, 1);
  EXPECT_EQ(sub.frame_buffer, SubLcdBuffer);
  // A period of 50 makes the tick thread refresh every 50 ms.
  EXPECT_EQ(s.period, 50);
  EXPECT_EQ(s.icon, 105);
  EXPECT_TRUE(s.popup_menu);
  EXPECT_EQ(s.click_sound, 0);
  EXPECT_EQ(s.pen_width, 0);
  EXPECT_NE(RomBase, nullptr);
}

TEST_F(DualDevice, MainSetsTheColoursAndHandlers) {
  const Snapshot s = RunAndSnapshot();
  // Masking with 0xFFFFFF compares only the low 24 bits, leaving any top byte out.
  EXPECT_EQ(s.lcd[0].colors[0] & 0xFFFFFF, 0x8FC25Cu);  // 143, 194, 92
  EXPECT_EQ(s.lcd[0].colors[1] & 0xFFFFFF, 0x0C0C0Cu);
  EXPECT_EQ(s.lcd[1].colors[0] & 0xFFFFFF, 0x85B852u);  // 133, 184, 82
  EXPECT_EQ(s.lcd[1].colors[1] & 0xFFFFFF, 0x0C0C0Cu);
  // Handlers are compared by function address; the pen handler is expected to stay unset.
  EXPECT_EQ(s.timer0, &Dual_OnTimer0);
  EXPECT_EQ(s.key_handler, &Dual_OnKey);
  EXPECT_EQ(s.pen_handler, nullptr);
}

// Rows of two pictures that differ, outside the clock line (rows 20..35).
int DifferingRowsOutsideClock(const MonoPicture& a, const MonoPicture& b) {
  int n = 0;
  // The loop covers 48 rows of 112 columns, the small display's size.
  for (int y = 0; y < 48; ++y) {
    if (y >= 20 && y < 36) continue;
    for (int x = 0; x < 112; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        ++n;
        break;
      }
  }
  return n;
}

TEST_F(DualDevice, GreetingOnTheSmallDisplayAndTheLargeOneBlank) {
  // With no input the small display shows only the greeting, and every byte of the main display's
  // buffer must still be zero.
  ASSERT_EQ(RunSteps("wait 100\nexit\n"), 0);
  EXPECT_EQ(DifferingRowsOutsideClock(FromFrameBuffer(SubLcdBuffer), Greeting()), 0);
  for (uint8_t byte : MainLcdBuffer) ASSERT_EQ(byte, 0);
}

TEST_F(DualDevice, KeyReportOverTheKeyPicture) {
  // Codes 0 and 11 come from the upper keys and 23 and 51 from the keyboard; each code gets a
  // fresh run, so the report reflects one click only.
  for (int code : {23, 0, 11, 51}) {
    ASSERT_EQ(RunSteps(Click(code) + "exit\n"), 0);
    MonoPicture want;
    PutPicture(want, KeyPicture);
    // The expected report is the key picture with "KeyN press" written from x 16 on the top row.
    PutAscii(want, DemoRom(), 16, 0, "Key" + std::to_string(code) + " press");
    EXPECT_EQ(DifferingRowsOutsideClock(FromFrameBuffer(SubLcdBuffer), want), 0) << code;
  }
}

// The clock line starts with the month: its digits, then 月.
bool ClockLineShowsMonth(const MonoPicture& shown, int month) {
  const std::string digits = std::to_string(month);
  MonoPicture want;
  PutAscii(want, DemoRom(), 0, 20, digits);
  // For month 12 the digits take 16 pixels, so the glyph lands at x 16 and the comparison covers x
  // 0 to 31.
  const int width = 8 * int(digits.size());
  // RomHanziGlyph takes the first byte of the code, then the second.
  PutGlyph(want, width, 20, 16, RomHanziGlyph(DemoRom(), 0xD4, 0xC2));
  for (int y = 20; y < 36; ++y)
    for (int x = 0; x < width + 16; ++x)
      if (shown.at(x, y) != want.at(x, y)) return false;
  return true;
}

int LocalMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mon + 1;
}

TEST_F(DualDevice, ClockLineOnceASecond) {
  // The month is read before and after the run, since a run that crosses a month end may show
  // either.
  const int before = LocalMonth();
  // 2500 ms leaves time for the clock line to have been drawn at least once.
  ASSERT_EQ(RunSteps("wait 2500\nexit\n"), 0);
  const int after = LocalMonth();
  const MonoPicture shown = FromFrameBuffer(SubLcdBuffer);
  EXPECT_TRUE(ClockLineShowsMonth(shown, before) || ClockLineShowsMonth(shown, after));
  // Outside the clock rows the greeting must be untouched.
  EXPECT_EQ(DifferingRowsOutsideClock(shown, Greeting()), 0);
}

TEST_F(DualDevice, TypedCharactersEchoAtTheTopLeft) {
  struct Case {
    const char* typed;
    int width;
    // width is 8 for a one-byte character and 16 for a two-byte one.
    const uint8_t* glyph;
  } cases[] = {
      {"a", 8, RomAsciiGlyph(DemoRom(), 'a')},
      {"中", 16, RomHanziGlyph(DemoRom(), 0xD6, 0xD0)},
      {"Z", 8, RomAsciiGlyph(DemoRom(), 'Z')},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(RunSteps(std::string("type ") + c.typed + "\nexit\n"), 0);
    MonoPicture want = Greeting();
    // The typed character is drawn at the top-left corner over the greeting.
    PutGlyph(want, 0, 0, c.width, c.glyph);
    EXPECT_EQ(DifferingRowsOutsideClock(FromFrameBuffer(SubLcdBuffer), want), 0) << c.typed;
  }
}

// The menu hook as the program has it, recording what the window looks like after each command.
plat::LResult RecordingHook(TarvoWindow window, unsigned message, plat::WParam wparam, plat::LParam lparam) {
  Dual_OnMenuCommand(window, message, wparam, lparam);
  // The log line is written after the program's handler, so "minimized" or "shown" tells the
  // window's state after the command.
  if (message == plat::WM_COMMAND)
    Log("command " + std::to_string(plat::low_word(wparam)) +
        (plat::is_minimized(window) ? " minimized" : " shown"));
  return 0;
}

TEST_F(DualDevice, MenuMinimiseAboutAndHelp) {
  g_test_init = [] {
    Dual_Init();
    Tarvo_SetMessageHook(RecordingHook);
  };
  // Key 23 is clicked first to put up a key report; then right-clicks at 200,200 choose 40002,
  // 40003 and 40004 in turn, with waits so each command is handled before the next.
  ASSERT_EQ(RunSteps(Click(23) + "rclick 200 200 40002\nrclick 200 200 40003\nwait 50\n"
                      "rclick 200 200 40004\nwait 50\nexit\n"),
            0);
  EXPECT_EQ(CountLines("command 40002 shown"), 1);
  EXPECT_EQ(CountLines("command 40003 shown"), 1);
  // Only 40004 leaves the window minimized; About and Help, 40002 and 40003, leave it shown.
  EXPECT_EQ(CountLines("command 40004 minimized"), 1);
  // About and Help leave the key report alone.
  MonoPicture want;
  PutPicture(want, KeyPicture);
  PutAscii(want, DemoRom(), 16, 0, "Key23 press");
  EXPECT_EQ(DifferingRowsOutsideClock(FromFrameBuffer(SubLcdBuffer), want), 0);
}

TEST_F(DualDevice, MenuResetRedrawsTheGreeting) {
  // 40005 is the reset; the 600 ms wait covers CarryOutReset's 200 ms sleep and the new main's
  // start before the Help snapshot is taken.
  const Snapshot s = RunAndSnapshot(Click(23) + "rclick 200 200 40005\nwait 600\n");
  const MonoPicture shown = FromFrameBuffer(SubLcdBuffer);
  EXPECT_EQ(DifferingRowsOutsideClock(shown, Greeting()), 0);
  // The reset cleared the handlers; the new main set them again.
  EXPECT_EQ(s.timer0, &Dual_OnTimer0);
  EXPECT_EQ(s.key_handler, &Dual_OnKey);
}

TEST_F(DualDevice, MenuExitCloses) {
  const std::string never = TempPath("never.png");
  // The file is removed first, so its absence afterwards shows the shot step never ran because
  // 40001 had already closed the window.
  std::remove(never.c_str());
  ASSERT_EQ(RunSteps("rclick 200 200 40001\nshot " + never + "\n"), 0);
  EXPECT_FALSE(kit::file_exists(never));
}

}  // namespace
