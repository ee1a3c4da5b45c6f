// Recording: a session played through real Qt input events on the simulator
// window (offscreen) is written as a script, and replaying that script ends on
// the same screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "platform/gui/resources.h"
#include "platform/gui/responders.h"
#include "platform/gui/window.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/run.h"
#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

// A small device: LCD 32 x 16 at 1 bit per pixel at (20, 20) with the pen
// area over it, face key 5 at (10, 70), a popup menu and a menu bar with an
// accelerator (Ctrl+M). The main draws what it gets:
//   face key: rows 0-1 black;  character c: column c mod 32, rows 2-5;
//   PC key v (not a modifier alone): pixel (v mod 32, 6);  pen: the pixel under it;
//   command 40010: row 15;  command 40020: row 14.
constexpr int kMenuBar = 9201, kPopup = 9202, kKeys = 9203;

uint8_t g_lcd[4 * 16];
struct Event {
  int kind, a, b;
};
Event g_queue[256];
std::atomic<int> g_head{0}, g_tail{0};
std::string g_buttons;

void Push(int kind, int a, int b = 0) {
  const int next = (g_head + 1) % 256;
  if (next == g_tail) return;
  g_queue[g_head] = {kind, a, b};
  g_head = next;
}

void SetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= 32 || y >= 16) return;
  g_lcd[y * 4 + x / 8] |= uint8_t(0x80 >> (x % 8));
}

void OnKey() {
  if (const int16_t key = Tarvo_GetKey(); key != -1) Push(1, key);
  if (const int16_t c = Tarvo_GetChar(); c != -1) Push(2, uint16_t(c));
}

void OnPen() {
  int16_t state = 0, x = 0, y = 0;
  Tarvo_GetPen(&state, &x, &y);
  if (state) Push(3, x, y);
}

plat::LResult OnMessage(TarvoWindow, unsigned message, plat::WParam wparam, plat::LParam) {
  if (message == plat::WM_KEYDOWN) Push(4, int(wparam));
  if (message == plat::WM_COMMAND) {
    Log("command " + std::to_string(plat::low_word(wparam)));
    Push(5, plat::low_word(wparam));
    Tarvo_WakeDevice();
  }
  return 0;
}

void Main() {
  Tarvo_SetKeyHandler(OnKey);
  Tarvo_SetPenHandler(OnPen);
  Tarvo_UpdateScreen();
  Log("ready");
  for (;;) {
    while (g_head == g_tail) Tarvo_WaitEvent();
    const Event e = g_queue[g_tail.load()];
    g_tail = (g_tail + 1) % 256;
    switch (e.kind) {
      case 1:
        for (int x = 0; x < 32; ++x) SetPixel(x, 0), SetPixel(x, 1);
        break;
      case 2:
        for (int y = 2; y < 6; ++y) SetPixel(e.a % 32, y);
        break;
      case 3:
        SetPixel(e.a, e.b);
        break;
      case 4:
        Log("vk " + std::to_string(e.a));
        if (e.a >= 0x20) SetPixel(e.a % 32, 6);  // not Shift, Ctrl, Alt alone
        break;
      case 5:
        for (int x = 0; x < 32; ++x) SetPixel(x, e.a == 40010 ? 15 : 14);
        break;
    }
    Tarvo_UpdateScreen();
  }
}

plat::ResourceRegistration g_resources([] {
  plat::register_menu(kPopup, {plat::MenuItem::popup("Pop", {plat::MenuItem::command("&Fill", 40010)})});
  plat::register_menu(kMenuBar, {plat::MenuItem::popup("&Mark", {plat::MenuItem::command("&Row", 40020)})});
  plat::register_accelerators(kKeys, {{'M', plat::MOD_CONTROL, 40020}});
});

void RecordInit() {
  std::memset(g_lcd, 0, sizeof g_lcd);
  g_head = 0;
  g_tail = 0;
  Tarvo_SetWindow(120, 100, 1, "record");
  Tarvo_SetButtonBitmap(g_buttons.c_str());
  Tarvo_SetLcd(20, 20, 32, 16, 0, 0, 1, g_lcd);
  Tarvo_SetPenArea(20, 20, 32, 16, 0);
  Tarvo_AddKey(10, 70, 0, 0, 10, 0, 10, 10, 5);
  Tarvo_SetPopupMenu(kPopup);
  Tarvo_SetMenuBar(kMenuBar);
  Tarvo_SetAccelerators(kKeys);
  Tarvo_SetMessageHook(OnMessage);
  Tarvo_SetMain(Main);
}

QWidget* Client() { return plat::client_widget(g_tarvo->shared.window); }

// The user's session: one action every 30 ms of the run's own message loop,
// as input comes from a person (a step of 0 ms waits a tick).
std::vector<std::function<void()>> Session() {
  auto press = [](QPoint p) { QTest::mousePress(Client(), Qt::LeftButton, {}, p); };
  auto move = [](QPoint p) { QTest::mouseMove(Client(), p); };
  auto release = [](QPoint p) { QTest::mouseRelease(Client(), Qt::LeftButton, {}, p); };
  auto idle = [] {};
  std::vector<std::function<void()>> s = {
      // The face keys look at the button between messages, as a person's
      // press and release come.
      [=] {
        press({15, 75});
      },
      [=] {
        release({15, 75});
      },
      // A stroke of close points: a drag.
      [=] {
        press({22, 22});
      },
      [=] {
        move({24, 22});
      },
      [=] {
        move({26, 23});
      },
      [=] {
        move({28, 23});
      },
      [=] {
        move({30, 24});
      },
      [=] {
        release({30, 24});
      },
      // A jump of 10 pixels: down, move, up.
      [=] {
        press({45, 30});
      },
      [=] {
        move({35, 30});
      },
      [=] {
        release({35, 30});
      },
      [] { QTest::keyClick(Client(), Qt::Key_A); },
      [] { QTest::keyClick(Client(), Qt::Key_Left); },
      [] {
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8("好"));
        QCoreApplication::sendEvent(Client(), &typed);
      },
      idle,
      idle,
      idle,
      idle,
      idle,  // a pause
      [] { QTest::mouseClick(Client(), Qt::RightButton, {}, QPoint(100, 5)); },
      [] { QTest::keyClick(Client(), Qt::Key_M, Qt::ControlModifier); },
      [] {
        for (QAction* action :
             plat::top_level_widget(g_tarvo->shared.window)->findChildren<QAction*>())
          if (action->text() == "&Row") action->trigger();
      },
      idle,
      idle,
      idle,
      [] { QTest::keyClick(Client(), Qt::Key_F12); },
      idle,
      [] { Tarvo_Exit(); },
  };
  return s;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Runs the current folder's way: pictures of the steps are relative to it.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) {
    char* old = getcwd(nullptr, 0);
    old_ = old;
    std::free(old);
    EXPECT_EQ(chdir(folder.c_str()), 0);
  }
  ~InFolder() { EXPECT_EQ(chdir(old_.c_str()), 0); }

 private:
  std::string old_;
};

TEST(TarvoRecord, RecordedSessionReplaysToTheSameScreen) {
  plat::ensure_application();
  g_buttons = TempPath("record_buttons.bmp");
  WriteBitmap(g_buttons, 20, 10, [](int x, int) -> uint32_t { return x < 10 ? 0x808080u : 0x404040u; });
  g_test_init = RecordInit;
  ClearLog();
  const std::string recording = TempPath("session.txt");
  for (const char* old : {"shot-001.png", "shot-002.png"}) std::remove(TempPath(old).c_str());

  // The user plays; the popup menu is answered with its command.
  {
    plat::ScopedResponders responders;
    responders.popup_menu([](const std::vector<plat::MenuItem>&, plat::Point) { return 40010; });
    const std::vector<std::function<void()>> session = Session();
    size_t next = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (g_tarvo == nullptr || g_tarvo->shared.window.load() == nullptr ||
          CountLines("ready") == 0 || next >= session.size())
        return;
      session[next++]();
    });
    timer.start(30);
    TarvoRunOptions options;
    options.record_path = recording;
    ASSERT_EQ(RunSimulator(options), 0);
    timer.stop();
    ASSERT_EQ(next, session.size());
  }
  const std::string text = ReadText(recording);
  // Every kind of input is there, collapsed where it can be.
  for (const char* line : {"click 15 75", "drag 22 22 24 22 26 23 28 23 30 24", "down 45 30",
                           "move 35 30", "up 35 30", "key a", "key left", "type 好",
                           "rclick 100 5 40010", "menu 40020", "expect-shot shot-001.png"})
    EXPECT_TRUE(HasLine(text, line)) << line << " in\n" << text;
  // The accelerator and the menu bar each gave one command; the popup's is in its rclick.
  size_t menus = 0;
  for (size_t at = text.find("\nmenu "); at != std::string::npos; at = text.find("\nmenu ", at + 1))
    ++menus;
  EXPECT_EQ(menus, 2u) << text;
  EXPECT_NE(text.find("\nwait "), std::string::npos) << text;
  // The shot key went to the recorder, not to the program.
  EXPECT_EQ(CountLines("vk " + std::to_string(plat::VK_F1 + 11)), 0);
  EXPECT_EQ(CountLines("vk 65"), 1);  // 'A'
  TarvoPicture recorded;
  ASSERT_TRUE(ReadPicture(TempPath("shot-001.png"), recorded));

  // The replay ends on the same screen: its expect-shot passes, and so does a
  // comparison made here.
  ClearLog();
  std::ofstream(recording, std::ios::app) << "shot replay.png\n";
  std::string messages;
  {
    InFolder folder(TestFolder());
    EXPECT_EQ(RunScript(ReadText(recording), &messages), 0) << messages;
  }
  EXPECT_EQ(CountLines("command 40010"), 1);
  EXPECT_EQ(CountLines("command 40020"), 2);
  TarvoPicture replayed;
  ASSERT_TRUE(ReadPicture(TempPath("replay.png"), replayed));
  EXPECT_EQ(replayed, recorded);
  // Not an empty screen: every action left its mark on the LCD.
  int dark = 0;
  for (int y = 20; y < 36; ++y)
    for (int x = 20; x < 52; ++x) dark += (recorded.at(x, y) & 0xFF) < 0x80;
  EXPECT_GT(dark, 4 * 32 + 8);  // four rows from the face key and the commands, and more
}

// Dragging the body of a skinned window moves the window; the recording
// moves it the same way on replay.
plat::LResult OnClose(TarvoWindow window, unsigned message, plat::WParam, plat::LParam) {
  if (message == plat::WM_DESTROY) {
    const plat::Point origin = plat::client_origin_on_screen(window);
    Log("origin " + std::to_string(origin.x) + " " + std::to_string(origin.y));
  }
  return 0;
}

TEST(TarvoRecord, WindowDragReplaysToTheSamePlace) {
  plat::ensure_application();
  g_test_init = [] {
    Tarvo_SetWindow(100, 80, 0, "skinned");
    Tarvo_SetMessageHook(OnClose);
    Tarvo_SetMain([] {
      const plat::Point origin = plat::client_origin_on_screen(Tarvo_GetWindow());
      Log("start " + std::to_string(origin.x + 60) + " " + std::to_string(origin.y + 30));
      Log("ready");
      for (;;) Tarvo_WaitEvent();
    });
  };
  ClearLog();
  const std::string recording = TempPath("drag_session.txt");
  // The pointer goes 12 pixels right and 6 down on the screen each tick; the
  // window follows it, so the face pixel under it hardly changes.
  QPoint screen;
  int tick = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (g_tarvo == nullptr || g_tarvo->shared.window.load() == nullptr || CountLines("ready") == 0)
      return;
    QWidget* client = Client();
    if (tick == 0) {
      screen = client->mapToGlobal(QPoint(50, 40));
      QTest::mousePress(client, Qt::LeftButton, {}, QPoint(50, 40));
    } else if (tick <= 5) {
      screen += QPoint(12, 6);
      QTest::mouseMove(client, client->mapFromGlobal(screen));
    } else if (tick == 6) {
      QTest::mouseRelease(client, Qt::LeftButton, {}, client->mapFromGlobal(screen));
    } else if (tick == 8) {
      Tarvo_Exit();
    }
    ++tick;
  });
  timer.start(30);
  TarvoRunOptions options;
  options.record_path = recording;
  ASSERT_EQ(RunSimulator(options), 0);
  timer.stop();
  const std::vector<std::string> recorded = LogLines();
  ASSERT_EQ(CountLines("ready"), 1);
  ASSERT_EQ(recorded.size(), 3u);
  // Five moves of (12, 6): the window went (60, 30).
  EXPECT_EQ(recorded[2], "origin " + recorded[0].substr(6));

  ClearLog();
  const std::string text = ReadText(recording);
  EXPECT_EQ(text.find("\ndrag "), std::string::npos) << text;  // the window moved
  ASSERT_EQ(RunScript(text), 0) << text;
  const std::vector<std::string> replayed = LogLines();
  ASSERT_EQ(replayed.size(), 3u);
  EXPECT_EQ(replayed[2], recorded[2]) << text;
}

TEST(TarvoRecord, UnwritableRecordingEndsTheRunAtOnce) {
  plat::ensure_application();
  g_test_init = [] {
    Tarvo_SetWindow(50, 50, 1, "record");
    Tarvo_SetMain([] { for (;;) Tarvo_WaitEvent(); });
  };
  TarvoRunOptions options;
  options.record_path = TempPath("no_such_folder/session.txt");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunSimulator(options), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write the recording"),
            std::string::npos);
}

}  // namespace
