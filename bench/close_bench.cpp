// Time from a close request to the end of the process, for the tool window and
// the four device programs. Each program runs on its own X server (Xvfb, which
// this benchmark starts), is left running for a moment, and then gets what a
// window manager sends for the close box: WM_DELETE_WINDOW. The time from that
// message to the process's end is reported, the median and the worst of a few
// runs. The keyboard handheld is also closed once its main spins (after its
// colour changes, made by clicks sent with xdotool).
//
// Usage: close_bench [BUILD_FOLDER [RUNS [SETTLE_MS]]]   (default: . 5 1500)
// CLOSE_BENCH_ONLY=NAME limits it to one program.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
        entry.rfind("WAYLAND_DISPLAY=", 0) == 0)
      continue;
    env_strings.push_back(entry);
  }
  for (const std::string& e : extra_env) env_strings.push_back(e);
  std::vector<char*> envp;
  for (const std::string& e : env_strings) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The top-level window whose _NET_WM_PID is `pid` (Qt sets it on its windows).
Window window_of(Display* display, pid_t pid) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
  if (pid_atom == None) return 0;
  Window root_return, parent_return, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent_return, &children, &count))
    return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success && data) {
      if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
          found = children[i];
      }
      XFree(data);
    }
  }
  if (children) XFree(children);
  return found;
}

void send_close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// One run: milliseconds from the close request to the process's end, or
// nothing when the window never showed or the process did not end in 10 s.
// Face-key clicks to make before the close (with xdotool), at a window point.
struct Clicks {
  int count = 0;
  int x = 0, y = 0;
};

std::optional<double> close_time(const std::string& display_name, const std::string& program,
                                 int settle_ms, Clicks clicks) {
  const pid_t pid = spawn({program}, {"DISPLAY=" + display_name, "QT_QPA_PLATFORM=xcb"});
  if (pid < 0) return std::nullopt;
  Display* display = XOpenDisplay(display_name.c_str());
  Window window = 0;
  const auto give_up = Clock::now() + std::chrono::seconds(20);
  int early_status = 0;
  bool ended_early = false;
  while (display && !window && Clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid, &early_status, WNOHANG) == pid) {
      ended_early = true;
      std::fprintf(stderr, "close_bench: %s ended before its window showed (status %d)\n",
                   program.c_str(), early_status);
      break;
    }
    window = window_of(display, pid);
  }
  std::optional<double> result;
  if (window) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    if (clicks.count > 0) {
      const pid_t clicker = spawn({"xdotool", "mousemove", "--window", std::to_string(window),
                                   std::to_string(clicks.x), std::to_string(clicks.y), "click",
                                   "--repeat", std::to_string(clicks.count), "--delay", "1", "1"},
                                  {"DISPLAY=" + display_name});
      if (clicker > 0) waitpid(clicker, nullptr, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    }
    const auto asked = Clock::now();
    send_close(display, window);
    const auto deadline = asked + std::chrono::seconds(10);
    int status = 0;
    while (Clock::now() < deadline) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        result = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  if (display) XCloseDisplay(display);
  if (ended_early) return std::nullopt;
  if (!result)
    std::fprintf(stderr, "close_bench: %s: %s\n", program.c_str(),
                 window ? "did not end within 10 s of the close request" : "no window within 20 s");
  if (!result) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string build = argc > 1 ? argv[1] : ".";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const int settle_ms = argc > 3 ? std::max(0, std::atoi(argv[3])) : 1500;

  // Xvfb picks a free display itself and writes its number when it is ready.
  int ready[2];
  if (pipe(ready) != 0) return 1;
  const pid_t server = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                              "1024x768x24", "-nolisten", "tcp"}, {});
  close(ready[1]);
  if (server < 0) {
    std::fprintf(stderr, "close_bench: cannot start Xvfb\n");
    return 1;
  }
  std::string number;
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  const std::string display_name = ":" + number;
  Display* probe = number.empty() ? nullptr : XOpenDisplay(display_name.c_str());
  if (!probe) {
    std::fprintf(stderr, "close_bench: Xvfb did not come up\n");
    kill(server, SIGTERM);
    return 1;
  }
  XCloseDisplay(probe);

  const struct {
    const char* name;
    const char* state;
    Clicks clicks;
  } programs[] = {
      {"Dravik-Pixmolt", "", {}},
      {"Tarvo_DEMP_PDA", "", {}},
      {"Tarvo_DUAL", "", {}},
      {"Tarvo_MJ", "", {}},
      {"Tarvo_DEMO_PC", "", {}},
      // 1,100 clicks on Esc: past its 1,001 colour changes its main spins for good.
      {"Tarvo_DEMO_PC", "main spinning", {1100, 20, 328}},
  };
  std::printf("close request (WM_DELETE_WINDOW) to process end, %d runs, after %d ms of running:\n",
              runs, settle_ms);
  int failures = 0;
  const char* only = std::getenv("CLOSE_BENCH_ONLY");  // one program's name, for a closer look
  for (const auto& p : programs) {
    if (only && *only && std::string(only) != p.name) continue;
    std::vector<double> times;
    for (int r = 0; r < runs; ++r)
      if (auto t = close_time(display_name, build + "/" + p.name, settle_ms, p.clicks)) times.push_back(*t);
    const std::string label = *p.state ? std::string(p.name) + ", " + p.state : std::string(p.name);
    if (times.empty()) {
      std::printf("  %-30s no window or no end\n", label.c_str());
      ++failures;
      continue;
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-30s median %7.1f ms   worst %7.1f ms   (%zu of %d runs)\n", label.c_str(),
                times[times.size() / 2], times.back(), times.size(), runs);
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return failures == 0 ? 0 : 1;
}
