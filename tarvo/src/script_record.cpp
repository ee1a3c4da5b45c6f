// The recorder turns the window's input messages into script lines as they
// come: a press of the left button is kept until its release and written as
// a click or a drag when it collapses into one, otherwise as down/move/up;
// typed characters are gathered into one `type` line; the pauses between
// actions become `wait`s (rounded to 10 ms; short ones are left out).
#include "tarvo/src/script_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/base/gbk.h"
#include "platform/gui/window.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/script.h"
#include "tarvo/src/script_golden.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

using Clock = std::chrono::steady_clock;

// Pauses shorter than these are no `wait`: between actions, and while the
// left button is held (so that a tap is a click and a stroke a drag).
constexpr int kShortestPauseMs = 20;
constexpr int kShortestHeldPauseMs = 200;
// A drag replays its path in steps of a few pixels; a recorded path whose
// points are this close replays as exactly the moves recorded.
constexpr int kDragStepPx = 4;

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Sample {
  plat::Point at;
  Clock::time_point when;
};

struct Recorder {
  std::unique_ptr<std::FILE, Closer> file;
  std::string folder;  // of the recording, where the shots go ("" = current)
  bool write_failed = false;
  Clock::time_point last;  // the last action written
  // The left-button press under way: the press, the moves, the release.
  bool pressed = false;
  bool press_written = false;  // written as it goes (another action came between)
  std::vector<Sample> press;
  plat::Point origin_at_press{};
  bool window_moved = false;
  // Characters typed without a recorded key.
  std::string typed;
  Clock::time_point typed_when;
  size_t chars_to_skip = 0;  // characters that a recorded key types itself
  Clock::time_point right_up_when;
  int popup_command = 0;  // the popup's choice, whose WM_COMMAND follows
  int next_shot = 1;
};

std::unique_ptr<Recorder> g_recorder;

void line(const std::string& text) {
  Recorder& r = *g_recorder;
  if (r.write_failed) return;
  if (std::fputs((text + "\n").c_str(), r.file.get()) < 0 || std::fflush(r.file.get()) != 0) {
    r.write_failed = true;
    std::fprintf(stderr, "record: cannot write the recording\n");
  }
}

void pause_until(Clock::time_point when, int shortest_ms) {
  Recorder& r = *g_recorder;
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(when - r.last).count();
  const long long rounded = (ms + 5) / 10 * 10;
  if (rounded >= shortest_ms) line("wait " + std::to_string(rounded));
  r.last = std::max(r.last, when);
}

std::string point_text(plat::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The typed characters: printable runs as `type`, the control characters a
// named key types as that key.
void flush_typed() {
  Recorder& r = *g_recorder;
  if (r.typed.empty()) return;
  const std::string typed = std::move(r.typed);
  r.typed.clear();
  pause_until(r.typed_when, kShortestPauseMs);
  std::string run;
  auto flush_run = [&] {
    if (run.empty()) return;
    if (auto utf8 = kit::gbk_to_utf8(run)) line("type " + *utf8);
    run.clear();
  };
  for (unsigned char c : typed) {
    const char* key = c == '\r' ? "enter" : c == '\b' ? "backspace" : c == '\t' ? "tab"
                    : c == 0x1B ? "escape" : nullptr;
    if (key != nullptr) {
      flush_run();
      line(std::string("key ") + key);
    } else if (c >= 0x20 && c != 0x7F) {
      run.push_back(char(c));
    }
  }
  flush_run();
}

// Writes the press so far as down and moves; what follows of it is written as
// it comes.
void write_press_as_steps() {
  Recorder& r = *g_recorder;
  if (!r.pressed || r.press_written) return;
  r.press_written = true;
  pause_until(r.press.front().when, kShortestPauseMs);
  line("down " + point_text(r.press.front().at));
  for (size_t i = 1; i < r.press.size(); ++i) {
    pause_until(r.press[i].when, kShortestHeldPauseMs);
    line("move " + point_text(r.press[i].at));
  }
}

void write_collapsed_or_steps(Sample up);

// The release: a click, a drag, or the steps one by one.
void end_press(Sample up) {
  Recorder& r = *g_recorder;
  write_collapsed_or_steps(up);
  r.pressed = false;
}

void write_collapsed_or_steps(Sample up) {
  Recorder& r = *g_recorder;
  if (r.press_written) {
    pause_until(up.when, kShortestHeldPauseMs);
    line("up " + point_text(up.at));
    return;
  }
  const std::vector<Sample>& s = r.press;
  bool paused = false;
  bool close = true;
  for (size_t i = 1; i < s.size(); ++i) {
    paused |= s[i].when - s[i - 1].when >= std::chrono::milliseconds(kShortestHeldPauseMs);
    close &= std::max(std::abs(s[i].at.x - s[i - 1].at.x), std::abs(s[i].at.y - s[i - 1].at.y)) <=
             kDragStepPx;
  }
  paused |= up.when - s.back().when >= std::chrono::milliseconds(kShortestHeldPauseMs);
  if (!paused && s.size() == 1 && up.at == s[0].at) {
    pause_until(s[0].when, kShortestPauseMs);
    line("click " + point_text(up.at));
    r.last = up.when;
    return;
  }
  if (!paused && close && s.size() >= 2 && up.at == s.back().at && !r.window_moved) {
    pause_until(s[0].when, kShortestPauseMs);
    std::string text = "drag";
    for (const Sample& p : s) text += " " + point_text(p.at);
    line(text);
    r.last = up.when;
    return;
  }
  write_press_as_steps();
  pause_until(up.when, kShortestHeldPauseMs);
  line("up " + point_text(up.at));
}

// Before any other action: what is pending goes first, in order.
void before_action() {
  flush_typed();
  write_press_as_steps();
}

// The face as presented, as a new reference picture beside the recording.
void record_shot(Clock::time_point when) {
  Recorder& r = *g_recorder;
  before_action();
  std::string name;
  struct stat info;
  do {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "shot-%03d.png", r.next_shot++);
    name = buffer;
  } while (stat((r.folder + name).c_str(), &info) == 0);  // never over an older picture
  TarvoPicture picture;
  if (!CaptureArea(g_tarvo->desc.face_rect, picture) || !WritePicture(r.folder + name, picture)) {
    std::fprintf(stderr, "record: cannot write %s%s\n", r.folder.c_str(), name.c_str());
    return;
  }
  pause_until(when, kShortestPauseMs);
  line("expect-shot " + name);
  std::fprintf(stderr, "record: expect-shot %s\n", name.c_str());
}

void record_key(const plat::Message& m, Clock::time_point when) {
  Recorder& r = *g_recorder;
  const unsigned vk = unsigned(m.wparam);
  // A key of an accelerator is recorded as the command it gives (the window
  // procedure sees it), and types nothing.
  const unsigned modifiers = m.modifiers & (plat::MOD_SHIFT | plat::MOD_CONTROL | plat::MOD_ALT);
  if (const plat::AcceleratorTable* table = g_tarvo->shared.accelerators) {
    for (const plat::Accelerator& a : *table)
      if (a.virtual_key == vk && a.modifiers == modifiers) return;
  }
  // A script key has no Ctrl or Alt: nothing of such keys is recorded.
  if (m.modifiers & (plat::MOD_CONTROL | plat::MOD_ALT)) {
    r.chars_to_skip += m.text.size();
    return;
  }
  const char* name = KeyName(vk);
  std::string word;
  if (m.text.size() == 1 && std::isalnum(static_cast<unsigned char>(m.text[0])) &&
      unsigned(std::toupper(static_cast<unsigned char>(m.text[0]))) == vk) {
    word = m.text;  // `key A` types "A", `key a` "a"
  } else if (name != nullptr && (m.text.empty() || m.text == "\r" || m.text == "\x1b" ||
                                 m.text == "\b" || m.text == "\t" || m.text == " ")) {
    word = name;
  } else {
    return;  // its characters are recorded as typed text (or it has no name)
  }
  before_action();
  pause_until(when, kShortestPauseMs);
  line("key " + word);
  r.chars_to_skip += m.text.size();
}

}  // namespace

bool tarvo::detail::BeginRecording(const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "w"));
  if (!file) {
    error = "cannot write the recording " + path;
    return false;
  }
  g_recorder = std::make_unique<Recorder>();
  g_recorder->file = std::move(file);
  const size_t slash = path.find_last_of('/');
  g_recorder->folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  g_recorder->last = Clock::now();
  line("# Recorded session: replay it with --script from this folder.");
  return true;
}

void tarvo::detail::EndRecording() {
  if (!g_recorder) return;
  flush_typed();
  write_press_as_steps();
  g_recorder.reset();
}

bool tarvo::detail::RecordMessage(const plat::Message& m) {
  if (!g_recorder || g_tarvo == nullptr || m.window == nullptr ||
      m.window != g_tarvo->shared.window)
    return false;
  Recorder& r = *g_recorder;
  const Clock::time_point now = Clock::now();
  plat::Point at{plat::x_of(m.lparam), plat::y_of(m.lparam)};
  // While the left button is held, points are face pixels of the window as it
  // was at the press (as a script's steps give them), so a window dragged by
  // its body replays to the same place.
  if (r.pressed && (m.message == plat::WM_MOUSEMOVE || m.message == plat::WM_LBUTTONUP)) {
    const plat::Point origin = plat::client_origin_on_screen(g_tarvo->shared.window);
    at = {at.x + origin.x - r.origin_at_press.x, at.y + origin.y - r.origin_at_press.y};
  }
  switch (m.message) {
    case plat::WM_KEYDOWN:
      if (m.wparam == kTarvoShotKey) {
        record_shot(now);
        return true;
      }
      record_key(m, now);
      return false;
    case plat::WM_KEYUP:
      return m.wparam == kTarvoShotKey;
    case plat::WM_CHAR:
      if (r.chars_to_skip > 0) {
        --r.chars_to_skip;
        return false;
      }
      if (!r.typed.empty() &&
          now - r.typed_when >= std::chrono::milliseconds(kShortestPauseMs)) flush_typed();
      write_press_as_steps();
      if (r.typed.empty()) r.typed_when = now;
      r.typed.push_back(char(m.wparam & 0xFF));
      return false;
    case plat::WM_LBUTTONDOWN:
      before_action();
      if (r.pressed) end_press({r.press.back().at, now});  // its release never came
      r.pressed = true;
      r.press_written = false;
      r.press.assign(1, {at, now});
      r.origin_at_press = plat::client_origin_on_screen(g_tarvo->shared.window);
      r.window_moved = false;
      return false;
    case plat::WM_MOUSEMOVE:
      if (!r.pressed || !(m.wparam & plat::MK_LBUTTON)) return false;  // hovering does nothing
      r.window_moved |=
          !(plat::client_origin_on_screen(g_tarvo->shared.window) == r.origin_at_press);
      if (r.press_written) {
        pause_until(now, kShortestHeldPauseMs);
        line("move " + point_text(at));
      } else if (r.window_moved || !(r.press.back().at == at)) {
        // While the window follows the pointer (dragging the body), each move
        // counts even at the same face pixel.
        r.press.push_back({at, now});
      }
      return false;
    case plat::WM_LBUTTONUP:
      if (r.pressed) end_press({at, now});
      return false;
    case plat::WM_RBUTTONUP:
      r.right_up_when = now;
      return false;
    default:
      return false;
  }
}

void tarvo::detail::RecordRightClick(plat::Point at, int command) {
  if (!g_recorder) return;
  Recorder& r = *g_recorder;
  before_action();
  pause_until(r.right_up_when, kShortestPauseMs);
  line("rclick " + point_text(at) + (command != 0 ? " " + std::to_string(command) : ""));
  r.popup_command = command;
  r.last = Clock::now();  // the time in the menu is no pause: a replay chooses at once
}

void tarvo::detail::RecordCommand(plat::WParam wparam) {
  if (!g_recorder) return;
  Recorder& r = *g_recorder;
  const int id = plat::low_word(wparam);
  if (r.popup_command != 0 && id == r.popup_command && plat::high_word(wparam) == 0) {
    r.popup_command = 0;
    return;
  }
  before_action();
  pause_until(Clock::now(), kShortestPauseMs);
  line("menu " + std::to_string(id));
}
