// The script language, one step a line ('#' starts a comment line):
//   move X Y | down X Y | up X Y | click X Y | drag X1 Y1 X2 Y2 [X Y ...]
//   rclick X Y [COMMAND] | key NAME | type TEXT | menu ID | wait MS
//   shot FILE.png | lcd N FILE.png | reset | exit
//   expect-shot FILE.png [TOLERANCE] | expect-lcd N FILE.png [TOLERANCE]
//   wait-lcd N FILE.png MS | mask X Y W H | mask clear
// and the gremlins, random steps from a seed.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "platform/base/gbk.h"
#include "platform/gui/messages.h"
#include "tarvo/src/script.h"

using namespace tarvo::detail;

namespace {

// A step that needs no more than a point or a number.
TarvoStep simple_step(TarvoStepKind kind, int line, plat::Point point, int number) {
  TarvoStep step;
  step.kind = kind;
  step.line = line;
  step.point = point;
  step.number = number;
  return step;
}

// The whole word must be a number, so "12x" and "" are rejected. from_chars takes a leading '-'
// but not '+'.
bool to_int(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && p == end;
}

// Key names: a letter or digit, or one of these.
struct NamedKey {
  unsigned vk;
  const char* typed;
};
// Built once on first use. Letters, digits and F1..F12 are handled in parse_key before this
// lookup. An empty typed text means the key posts no WM_CHAR.
const std::map<std::string, NamedKey>& key_names() {
  static const std::map<std::string, NamedKey> names = {
      {"enter", {plat::VK_RETURN, "\r"}}, {"escape", {plat::VK_ESCAPE, "\x1b"}},
      {"esc", {plat::VK_ESCAPE, "\x1b"}}, {"backspace", {plat::VK_BACK, "\b"}},
      {"tab", {plat::VK_TAB, "\t"}},      {"space", {plat::VK_SPACE, " "}},
      {"left", {plat::VK_LEFT, ""}},      {"right", {plat::VK_RIGHT, ""}},
      {"up", {plat::VK_UP, ""}},          {"down", {plat::VK_DOWN, ""}},
      {"home", {plat::VK_HOME, ""}},      {"end", {plat::VK_END, ""}},
      {"pageup", {plat::VK_PRIOR, ""}},   {"pagedown", {plat::VK_NEXT, ""}},
      {"insert", {plat::VK_INSERT, ""}},  {"delete", {plat::VK_DELETE, ""}},
  };
  return names;
}

// A letter keeps its case in the typed text, but its key code is upper-case: "a" gives number 'A'
// and text "a". Other names are lower-cased first, so "Enter" and "F5" are both accepted. F keys
// type nothing.
bool parse_key(std::string name, TarvoStep& step) {
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    const char c = name[0];
    step.number = std::toupper(static_cast<unsigned char>(c));
    step.text = std::string(1, c);
    return true;
  }
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    if (to_int(name.substr(1), n) && n >= 1 && n <= 12) {
      step.number = int(plat::VK_F1) + n - 1;
      return true;
    }
  }
  auto it = key_names().find(name);
  if (it == key_names().end()) return false;
  step.number = int(it->second.vk);
  step.text = it->second.typed;
  return true;
}

// Moves along a segment, a step every few pixels.
int moves_along(plat::Point a, plat::Point b) {
  // The number of moves is the longer axis distance divided by 4, and at least 1. For example,
  // (0,0) to (10,3) gives 10/4 = 2 moves, and any segment shorter than 8 pixels gets 1.
  return std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 4);
}

// A drag line's corners, read straight from the line: a long path costs the
// points it names, never a copy of each word.
bool read_drag(std::istringstream& in, std::vector<plat::Point>& path) {
  // An odd number of words, a non-number, a value outside 16 bits or fewer than two points fails
  // the whole line.
  std::string x, y;
  int vx = 0, vy = 0;
  while (in >> x) {
    if (!(in >> y) || !to_int(x, vx) || !to_int(y, vy)) return false;
    if (vx < -32768 || vx > 32767 || vy < -32768 || vy > 32767) return false;
    path.push_back({vx, vy});
  }
  return path.size() >= 2;
}

}  // namespace

// segment_ and move_ persist between calls, so each call yields the next point. Each segment's end
// point is included but its start is not (the press covers the first corner). With a=(0,0),
// b=(10,3) and n=2 the calls give (5,1) and then (10,3). Once the last segment is spent, every
// later call returns false.
bool TarvoDragPath::next(plat::Point& point) {
  const std::vector<plat::Point>& corners = *corners_;
  if (corners.size() < 2) return false;
  while (segment_ + 1 < corners.size()) {
    const plat::Point a = corners[segment_], b = corners[segment_ + 1];
    const int n = moves_along(a, b);
    if (move_ < n) {
      ++move_;
      point = {a.x + (b.x - a.x) * move_ / n, a.y + (b.y - a.y) * move_ / n};
      return true;
    }
    ++segment_;
    move_ = 0;
  }
  return false;
}

bool tarvo::detail::ParseScript(const std::string& text, std::vector<TarvoStep>& steps,
                                std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // The CR is dropped so that scripts with CRLF line ends parse the same.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words_in(raw);
    std::string verb;
    // A line is a comment only when its first word starts with '#'. Blank lines are skipped as
    // well.
    if (!(words_in >> verb) || verb[0] == '#') continue;
    auto fail = [&](const std::string& what) {
      error = "script line " + std::to_string(line) + ": " + what;
      return false;
    };
    // A drag is read before the line is split into words, so its points come straight from the
    // stream.
    if (verb == "drag") {
      TarvoStep drag;
      drag.kind = TarvoStepKind::Drag;
      drag.line = line;
      if (!read_drag(words_in, drag.path))
        return fail("drag needs X1 Y1 X2 Y2 [X Y ...] (-32768..32767)");
      steps.push_back(std::move(drag));
      continue;
    }
    std::vector<std::string> words{verb};
    for (std::string w; words_in >> w;) words.push_back(w);
    auto ints = [&](size_t from, size_t count, std::vector<int>& out) {
      out.clear();
      for (size_t i = from; i < from + count; ++i) {
        int v = 0;
        if (i >= words.size() || !to_int(words[i], v)) return false;
        out.push_back(v);
      }
      return true;
    };
    // Face coordinates are 16-bit in the messages.
    auto coordinates = [&](size_t from, size_t count, std::vector<int>& out) {
      if (!ints(from, count, out)) return false;
      return std::all_of(out.begin(), out.end(), [](int c) { return c >= -32768 && c <= 32767; });
    };
    std::vector<int> v;
    TarvoStep step;
    step.line = line;
    // A click becomes two steps, down then up at one point, so the driver lets the device take the
    // press before the release.
    if (verb == "move" || verb == "down" || verb == "up" || verb == "click") {
      if (words.size() != 3 || !coordinates(1, 2, v)) return fail(verb + " needs X Y (-32768..32767)");
      const plat::Point p{v[0], v[1]};
      if (verb == "move") steps.push_back(simple_step(TarvoStepKind::Move, line, p, 0));
      if (verb == "down" || verb == "click") steps.push_back(simple_step(TarvoStepKind::Down, line, p, 0));
      if (verb == "up" || verb == "click") steps.push_back(simple_step(TarvoStepKind::Up, line, p, 0));
    } else if (verb == "rclick") {
      // coordinates range-checks X and Y. ints then re-reads words 1 to the end, so v holds 2 or 3
      // values, and a third one is the command.
      if ((words.size() != 3 && words.size() != 4) || !coordinates(1, 2, v) ||
          !ints(1, words.size() - 1, v))
        return fail("rclick needs X Y [COMMAND]");
      const plat::Point p{v[0], v[1]};
      steps.push_back(simple_step(TarvoStepKind::RightDown, line, p, 0));
      // The command rides on the release as its number. Without one it is 0.
      steps.push_back(simple_step(TarvoStepKind::RightUp, line, p, v.size() == 3 ? v[2] : 0));
    } else if (verb == "key") {
      if (words.size() != 2) return fail("key needs one key name");
      step.kind = TarvoStepKind::Key;
      if (!parse_key(words[1], step)) return fail("unknown key " + words[1]);
      steps.push_back(step);
    } else if (verb == "type") {
      // A type line takes the rest of the raw line after "type" and one separator, keeping any
      // further spaces. For example, "type  hi" types " hi". The text is converted from UTF-8 to
      // GBK.
      const size_t at = raw.find("type") + 4;
      const std::string typed = at < raw.size() ? raw.substr(at + 1) : std::string();
      if (typed.empty()) return fail("type needs a text");
      step.kind = TarvoStepKind::Chars;
      step.text = kit::utf8_to_gbk(typed);
      steps.push_back(step);
    } else if (verb == "menu") {
      // The id must fit the 16-bit low word of the WM_COMMAND wparam.
      if (words.size() != 2 || !ints(1, 1, v) || v[0] <= 0 || v[0] > 0xFFFF)
        return fail("menu needs a command id 1..65535");
      step.kind = TarvoStepKind::Menu;
      step.number = v[0];
      steps.push_back(step);
    } else if (verb == "wait") {
      if (words.size() != 2 || !ints(1, 1, v) || v[0] < 0) return fail("wait needs milliseconds");
      step.kind = TarvoStepKind::Wait;
      step.number = v[0];
      steps.push_back(step);
    } else if (verb == "shot") {
      if (words.size() != 2) return fail("shot needs one file name");
      step.kind = TarvoStepKind::Shot;
      step.text = words[1];
      steps.push_back(step);
    } else if (verb == "lcd") {
      // Only 1 or 2 is accepted, because the step indexes the device's LCDs at number - 1.
      if (words.size() != 3 || !ints(1, 1, v) || (v[0] != 1 && v[0] != 2))
        return fail("lcd needs 1 or 2 and a file name");
      step.kind = TarvoStepKind::Lcd;
      step.number = v[0];
      step.text = words[2];
      steps.push_back(step);
    } else if (verb == "reset" || verb == "exit") {
      if (words.size() != 1) return fail(verb + " takes nothing");
      step.kind = verb == "reset" ? TarvoStepKind::Reset : TarvoStepKind::Exit;
      steps.push_back(step);
    } else if (verb == "expect-shot" || verb == "expect-lcd" || verb == "wait-lcd") {
      // expect-shot FILE [TOLERANCE] | expect-lcd N FILE [TOLERANCE] | wait-lcd N FILE MS
      const bool lcd = verb != "expect-shot";
      // The file name is word 1 for expect-shot and word 2 for the LCD steps. One optional word
      // may follow it, and wait-lcd requires that word.
      const size_t file_at = lcd ? 2 : 1;
      const bool waits = verb == "wait-lcd";
      const size_t least = file_at + (waits ? 2 : 1);
      if (words.size() < least || words.size() > file_at + 2 ||
          (lcd && (!ints(1, 1, v) || (v[0] != 1 && v[0] != 2))))
        return fail(verb + (waits ? " needs 1 or 2, a file name and milliseconds"
                                  : lcd ? " needs 1 or 2, a file name and an optional tolerance"
                                        : " needs a file name and an optional tolerance"));
      step.kind = waits ? TarvoStepKind::WaitLcd
                        : lcd ? TarvoStepKind::ExpectLcd : TarvoStepKind::ExpectShot;
      step.number = lcd ? v[0] : 0;
      step.text = words[file_at];
      // The word after the file is the timeout for wait-lcd and the tolerance (0..255) otherwise.
      if (words.size() == file_at + 2) {
        int amount = 0;
        if (!to_int(words[file_at + 1], amount) || amount < 0 || (!waits && amount > 255))
          return fail(waits ? "wait-lcd needs milliseconds" : "the tolerance must be 0..255");
        (waits ? step.timeout_ms : step.tolerance) = amount;
      }
      steps.push_back(step);
    } else if (verb == "mask") {
      if (words.size() == 2 && words[1] == "clear") {
        step.kind = TarvoStepKind::MaskClear;
      } else {
        // All four values are range-checked, and W and H must be positive.
        if (words.size() != 5 || !coordinates(1, 4, v) || v[2] <= 0 || v[3] <= 0)
          return fail("mask needs X Y W H (W, H > 0) or clear");
        step.kind = TarvoStepKind::Mask;
        step.area = plat::Rect::of(v[0], v[1], v[2], v[3]);
      }
      steps.push_back(step);
    } else {
      return fail("unknown step " + verb);
    }
  }
  return true;
}

// This is the reverse of parse_key's names. "esc" is skipped so that VK_ESCAPE reads back as
// "escape". Letters are keyed by their upper-case code. Unknown codes give nullptr, and the
// returned pointers stay valid because the map is static.
const char* tarvo::detail::KeyName(unsigned virtual_key) {
  static const std::map<unsigned, std::string> names = [] {
    std::map<unsigned, std::string> by_key;
    for (char c = 'a'; c <= 'z'; ++c) by_key[unsigned(c - 'a' + 'A')] = std::string(1, c);
    for (char c = '0'; c <= '9'; ++c) by_key[unsigned(c)] = std::string(1, c);
    for (int n = 1; n <= 12; ++n) by_key[plat::VK_F1 + unsigned(n) - 1] = "f" + std::to_string(n);
    for (const auto& [name, key] : key_names())
      if (name != "esc") by_key[key.vk] = name;
    return by_key;
  }();
  auto it = names.find(virtual_key);
  return it == names.end() ? nullptr : it->second.c_str();
}

void tarvo::detail::AddGremlins(std::vector<TarvoStep>& steps, unsigned seed, int count, int width,
                                int height) {
  std::mt19937 random(seed);
  auto coordinate = [&](int size) {
    // Gives 0..size-1. A size of 0 or less gives 0.
    return std::uniform_int_distribution<int>(0, std::max(size, 1) - 1)(random);
  };
  static const char* const keys[] = {"a", "z", "5", "enter", "backspace", "space", "left",
                                     "right", "up", "down", "escape", "tab"};
  for (int i = 0; i < count; ++i) {
    // Values 0..5 make a click (60%), 6..7 a drag (20%) and 8..9 a key (20%).
    const int what = std::uniform_int_distribution<int>(0, 9)(random);
    const plat::Point p{coordinate(width), coordinate(height)};
    if (what < 6) {  // click
      steps.push_back(simple_step(TarvoStepKind::Down, 0, p, 0));
      steps.push_back(simple_step(TarvoStepKind::Up, 0, p, 0));
    } else if (what < 8) {  // drag
      const plat::Point q{coordinate(width), coordinate(height)};
      TarvoStep drag;
      drag.kind = TarvoStepKind::Drag;
      drag.path = {p, q};
      steps.push_back(std::move(drag));
    } else {  // key
      TarvoStep step;
      step.kind = TarvoStepKind::Key;
      // Every name in keys is one that parse_key accepts.
      parse_key(keys[std::uniform_int_distribution<int>(0, 11)(random)], step);
      steps.push_back(step);
    }
  }
}
