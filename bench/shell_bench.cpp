// Benchmark of the window, offscreen: the time from the start to the first
// frame, compared with a minimal Qt Widgets program (minimal_window, beside
// this one) started the same way, run by run in turn; then the window started
// again and again in one process, and the open command to the presented
// conversion of an 800 x 800 JPEG. Not a test; it prints its figures.
//   shell_bench [RUNS]
//   shell_bench --first-frame SPAWN_NS   (one start, timed; as minimal_window)
// The first frame is the first paint event of the window's client area after
// the window presented its picture; the peer's is its widget's first paint.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/responders.h"
#include "platform/gui/window.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void pump() {
  for (;;) {
    if (dravik::run_loop_step(false) == dravik::StepEnded) return;
    plat::Message m;
    if (dravik::g_shell.last_step == dravik::StepWaited && !plat::peek_message(m, false)) return;
  }
}

struct Figures {
  double min, median, max;
};
Figures summary(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

long long steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Notes the first paint event of the client area once the picture is in it.
class FirstPaint : public QObject {
 public:
  bool armed = false, painted = false;
  Clock::time_point at;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (armed && !painted && event->type() == QEvent::Paint) {
      at = Clock::now();
      painted = true;
    }
    return false;
  }
};

// One start of the window in a fresh process, as the program starts it;
// prints the milliseconds from the spawn and from the making of the window.
int first_frame_child(int argc, char** argv, long long spawned_ns) {
  const Clock::time_point spawned{std::chrono::nanoseconds(spawned_ns)};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::Application application(argc, argv);
  const Clock::time_point window_start = Clock::now();
  if (!dravik::create_main_window(plat::SW_SHOWNORMAL)) return 1;
  FirstPaint first;
  plat::client_widget(dravik::main_window())->installEventFilter(&first);
  dravik::start_main_window_contents();
  first.armed = true;
  while (!first.painted && dravik::run_loop_step(false) != dravik::StepEnded) {
    if (dravik::g_shell.last_step == dravik::StepWaited)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  if (!first.painted) return 1;
  std::printf("%.3f %.3f\n", std::chrono::duration<double, std::milli>(first.at - spawned).count(),
              std::chrono::duration<double, std::milli>(first.at - window_start).count());
  std::fflush(stdout);
  dravik::close_main_window();
  return 0;
}

struct StartTimes {
  double process_ms = 0, window_ms = 0;
};

// Runs `program --first-frame NOW [extra]` directly (no shell) and reads its two figures.
std::optional<StartTimes> timed_start(const std::string& program, const char* extra) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // Qt's notes
  const std::string spawned = std::to_string(steady_ns());
  char* child_argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--first-frame"),
                        const_cast<char*>(spawned.c_str()), const_cast<char*>(extra), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, child_argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  StartTimes t;
  if (std::sscanf(text.c_str(), "%lf %lf", &t.process_ms, &t.window_ms) != 2) return std::nullopt;
  return t;
}

std::string load_average() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) return "?";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
  return text;
}

// The tool's start against the minimal program's, plain and with a menu bar,
// run by run in turn with the order rotating (T P M, P M T, M T P, ...) so
// that a change of load falls on all alike.
bool compare_starts(int runs) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string peer = (self.parent_path() / "minimal_window").string();
  const struct {
    std::string program;
    const char* extra;
  } commands[3] = {{self.string(), nullptr}, {peer, nullptr}, {peer, "--menu"}};
  std::vector<double> process[3], window[3];
  auto run = [&](int which, bool keep) {
    const std::optional<StartTimes> t = timed_start(commands[which].program, commands[which].extra);
    if (!t) {
      std::fprintf(stderr, "%s did not show its first frame\n", commands[which].program.c_str());
      return false;
    }
    if (keep) {
      process[which].push_back(t->process_ms);
      window[which].push_back(t->window_ms);
    }
    return true;
  };
  for (int i = 0; i < 2; ++i)
    for (int which = 0; which < 3; ++which)
      if (!run(which, false)) return false;
  const std::string load_before = load_average();
  for (int i = 0; i < runs; ++i)
    for (int k = 0; k < 3; ++k)
      if (!run((i + k) % 3, true)) return false;
  const std::string load_after = load_average();
  double p[3], w[3];
  for (int which = 0; which < 3; ++which) {
    p[which] = summary(process[which]).median;
    w[which] = summary(window[which]).median;
  }
  std::printf("process start to first frame, tool / minimal Qt program: %.2f ms / %.2f ms = %.2f x (target <= 2)\n",
              p[0], p[1], p[0] / p[1]);
  std::printf("  the same / minimal program with a Chinese menu bar:     %.2f ms / %.2f ms = %.2f x\n",
              p[0], p[2], p[0] / p[2]);
  std::printf("window start to first frame (first window), tool / minimal: %.2f ms / %.2f ms = %.2f x\n",
              w[0], w[1], w[0] / w[1]);
  std::printf("  the same / minimal program with a Chinese menu bar:         %.2f ms / %.2f ms = %.2f x\n",
              w[0], w[2], w[0] / w[2]);
  std::printf("  [medians of %d runs each, alternated; load %s -> %s]\n", runs, load_before.c_str(),
              load_after.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--first-frame") == 0)
    return first_frame_child(argc, argv, std::atoll(argv[2]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  if (!compare_starts(runs)) return 1;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::Application application(argc, argv);

  // Start to first frame: window, display, buttons, slider, one present.
  std::vector<double> starts;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point t0 = Clock::now();
    if (!dravik::create_main_window(plat::SW_SHOWNORMAL)) return 1;
    dravik::start_main_window_contents();
    pump();
    starts.push_back(ms_since(t0));
    dravik::close_main_window();
    plat::dispatch_pending_messages();
  }

  // An 800 x 800 JPEG with some structure in it.
  const std::filesystem::path jpeg = std::filesystem::temp_directory_path() / "dravik_shell_bench.jpg";
  QImage picture(800, 800, QImage::Format_RGB32);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 800; ++x)
      picture.setPixel(x, y, qRgb(x * 255 / 799, y * 255 / 799, ((x ^ y) & 255)));
  if (!picture.save(QString::fromStdString(jpeg.string()), "JPG", 90)) {
    std::fprintf(stderr, "cannot write the JPEG picture\n");
    return 1;
  }

  plat::ScopedResponders responders;
  responders.file_dialog([&](const plat::FileDialogRequest&) -> std::optional<std::string> {
    return jpeg.string();
  });
  responders.message_box([](const plat::MessageBoxRequest&) -> std::optional<int> { return plat::IDOK; });
  if (!dravik::create_main_window(plat::SW_SHOWNORMAL)) return 1;
  dravik::start_main_window_contents();
  pump();
  std::vector<double> opens;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point t0 = Clock::now();
    plat::post_message(dravik::main_window(), plat::WM_COMMAND, plat::make_wparam(dravik::kCmdOpen, 0), 0);
    pump();
    opens.push_back(ms_since(t0));
    if (dravik::g_device_image.width != 800 ||
        plat::presented_pixel(dravik::main_window(), {320, 86}) == 0xE6DCD2) {
      std::fprintf(stderr, "the picture was not converted and shown\n");
      return 1;
    }
  }
  dravik::close_main_window();
  std::filesystem::remove(jpeg);

  const Figures s = summary(starts), o = summary(opens);
  std::printf("runs: %d\n", runs);
  std::printf("window started again in one process, to first presented frame: min %.2f, median %.2f, max %.2f ms\n", s.min,
              s.median, s.max);
  std::printf("open 800x800 JPEG to presented output:  min %.2f, median %.2f, max %.2f ms\n", o.min,
              o.median, o.max);
  return 0;
}
