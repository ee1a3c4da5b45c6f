// The peer of the window's start in shell_bench: the least a Qt Widgets
// program does to show a window of the tool's client size (a main window with
// one plain widget of 582 x 350 that paints itself one colour). It is timed
// the same way as the tool: to the first paint event of that widget.
//   minimal_window --first-frame SPAWN_NS [--menu]
// --menu adds a menu bar of four Chinese titles, as the tool's: the cost of
// the fonts for that text (font database, fallback for CJK glyphs) is then on
// both sides.
// prints "PROCESS_MS WINDOW_MS": from SPAWN_NS (the steady clock's
// nanoseconds when the caller started it) and from the making of the window
// to the first paint event.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_first_paint;
bool g_painted = false;

class Plain : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!g_painted) {
      g_first_paint = Clock::now();
      g_painted = true;
    }
    QPainter(this).fillRect(event->rect(), QColor(200, 200, 168));
  }
};

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point entered = Clock::now();
  Clock::time_point spawned = entered;
  if (argc > 2 && std::strcmp(argv[1], "--first-frame") == 0)
    spawned = Clock::time_point(std::chrono::nanoseconds(std::atoll(argv[2])));
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);

  const Clock::time_point window_start = Clock::now();
  QMainWindow window;
  window.setWindowTitle("minimal");
  auto* plain = new Plain;
  plain->setFixedSize(582, 350);
  window.setCentralWidget(plain);
  if (argc > 3 && std::strcmp(argv[3], "--menu") == 0)
    for (const char* title : {"文件(&F)", "设置(&S)", "工具(&T)", "帮助(&H)"})
      window.menuBar()->addMenu(QString::fromUtf8(title));
  window.show();
  while (!g_painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);

  std::printf("%.3f %.3f\n", ms_between(spawned, g_first_paint), ms_between(window_start, g_first_paint));
  return 0;
}
