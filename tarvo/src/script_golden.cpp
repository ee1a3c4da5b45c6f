/*
 * Carries out the golden-picture steps the driver hands over. An expect step captures the face or
 * an LCD, compares it with a reference PNG under the step's tolerance and the current masks, and
 * on a mismatch writes the actual picture (and a difference picture) beside the reference. A
 * wait-lcd step only records its step, reference and deadline in the shared Golden state.
 * GoldenWaiting then captures again on each driver pass until the picture matches exactly or the
 * deadline passes. BeginGolden resets that state, so every run starts with no masks and no pending
 * wait.
 */
#include "tarvo/src/script_golden.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cctype>
#include <string>

#include "platform/gui/message_queue.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

using Clock = std::chrono::steady_clock;

// One per run, reset by BeginGolden. Masks added by mask steps apply to every later comparison
// until a mask clear.
struct Golden {
  bool update = false;
  std::vector<plat::Rect> masks;
  // The wait-lcd under way.
  bool waiting = false;
  // A copy of the step, so that GoldenWaiting can still read it on later passes.
  TarvoStep wait_step;
  TarvoPicture wait_reference;
  // False only in update mode, because begin_wait fails at once on a missing reference otherwise.
  // Such a wait then runs to its deadline and writes what it captured.
  bool have_reference = false;
  Clock::time_point deadline;
};

Golden g_golden;

int fail(const TarvoStep& step, const std::string& what) {
  std::fprintf(stderr, "script line %d: %s\n", step.line, what.c_str());
  return -1;
}

// The face, or LCD N as shown on it.
bool area_of(const TarvoStep& step, TarvoRect& area, std::string& error) {
  const TarvoState* t = g_tarvo;
  if (step.kind == TarvoStepKind::ExpectShot) {
    area = t->desc.face_rect;
    return true;
  }
  // The parser accepts only 1 or 2 for LCD steps, so this index is 0 or 1.
  const TarvoLcd& lcd = t->desc.lcd[step.number - 1];
  if (lcd.width == 0) {
    error = "the device has no LCD " + std::to_string(step.number);
    return false;
  }
  area = lcd.dest;
  return true;
}

std::string what_of(const TarvoStep& step) {
  return step.kind == TarvoStepKind::ExpectShot ? std::string("the face")
                                                 : "LCD " + std::to_string(step.number);
}

int write_reference(const TarvoStep& step, const TarvoPicture& actual) {
  if (!WritePicture(step.text, actual)) return fail(step, "cannot write " + step.text);
  std::fprintf(stderr, "golden: wrote %s\n", step.text.c_str());
  return 0;
}

// The failure of a comparison: the actual picture (and the difference picture
// when the sizes agree) go beside the reference, and the message says why.
int mismatch(const TarvoStep& step, const TarvoPicture& actual, const TarvoPicture* reference,
             const std::string& lead) {
  const std::string actual_path = GoldenSibling(step.text, "actual");
  const std::string diff_path = GoldenSibling(step.text, "diff");
  std::string message = lead;
  // With no reference there is nothing to compare, so only the actual picture is written, for
  // promotion with --update-golden.
  if (reference == nullptr) {
    message += "cannot read the reference " + step.text + " (write it with --update-golden)";
  } else {
    // The comparison is repeated here to get the sizes, the pixel count and the difference picture
    // for the message.
    const TarvoComparison c =
        ComparePictures(actual, *reference, step.tolerance, g_golden.masks);
    if (!c.same_size) {
      message += what_of(step) + " is " + std::to_string(actual.width) + " x " +
                 std::to_string(actual.height) + ", the reference " + step.text + " " +
                 std::to_string(reference->width) + " x " + std::to_string(reference->height);
    } else {
      message += std::to_string(c.differing) + " pixels of " + what_of(step) + " differ from " +
                 step.text + " (tolerance " + std::to_string(step.tolerance) + ")";
      // The difference picture exists only when the sizes agree, so it is written only in this
      // branch.
      if (!WritePicture(diff_path, c.diff)) message += "; cannot write " + diff_path;
      else message += "; difference in " + diff_path;
    }
  }
  if (!WritePicture(actual_path, actual)) message += "; cannot write " + actual_path;
  else message += "; actual picture in " + actual_path;
  return fail(step, message);
}

int expect(const TarvoStep& step) {
  TarvoRect area;
  std::string error;
  if (!area_of(step, area, error)) return fail(step, error);
  TarvoPicture actual;
  if (!CaptureArea(area, actual)) return fail(step, "cannot capture " + what_of(step));
  if (g_golden.update) return write_reference(step, actual);
  TarvoPicture reference;
  // An unreadable reference counts as a mismatch, so the actual picture is still written beside
  // the path.
  if (!ReadPicture(step.text, reference)) return mismatch(step, actual, nullptr, "");
  const TarvoComparison c =
      ComparePictures(actual, reference, step.tolerance, g_golden.masks, false);
  return c.matches() ? 0 : mismatch(step, actual, &reference, "");
}

int begin_wait(const TarvoStep& step) {
  TarvoRect area;
  std::string error;
  if (!area_of(step, area, error)) return fail(step, error);
  // The reference is read once, when the wait begins, and not on every pass.
  g_golden.have_reference = ReadPicture(step.text, g_golden.wait_reference);
  if (!g_golden.have_reference && !g_golden.update) {
    TarvoPicture actual;
    if (!CaptureArea(area, actual)) return fail(step, "cannot capture " + what_of(step));
    return mismatch(step, actual, nullptr, "");
  }
  g_golden.waiting = true;
  g_golden.wait_step = step;
  g_golden.deadline = Clock::now() + std::chrono::milliseconds(step.timeout_ms);
  return 0;
}

}  // namespace

std::string tarvo::detail::GoldenSibling(const std::string& path, const char* kind) {
  std::string stem = path;
  // The ".png" suffix is matched without regard to case. For example, "out/face.PNG" with "diff"
  // gives "out/face.diff.png", and "face" gives "face.diff.png".
  if (stem.size() >= 4) {
    std::string tail = stem.substr(stem.size() - 4);
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".png") stem.resize(stem.size() - 4);
  }
  return stem + "." + kind + ".png";
}

void tarvo::detail::BeginGolden(bool update) {
  g_golden = Golden{};
  g_golden.update = update;
}

int tarvo::detail::GoldenStep(const TarvoStep& step) {
  switch (step.kind) {
    case TarvoStepKind::ExpectShot:
    case TarvoStepKind::ExpectLcd:
      return expect(step);
    case TarvoStepKind::WaitLcd:
      return begin_wait(step);
    case TarvoStepKind::Mask:
      g_golden.masks.push_back(step.area);
      return 0;
    case TarvoStepKind::MaskClear:
      g_golden.masks.clear();
      return 0;
    default:
      return 0;
  }
}

// A wait-lcd looks at the LCD on every pass of the driver until it shows the
// reference. In update mode it writes what the LCD shows at the timeout,
// unless the LCD reached the reference already there.
int tarvo::detail::GoldenWaiting() {
  if (!g_golden.waiting) return 0;
  const TarvoStep& step = g_golden.wait_step;
  TarvoRect area;
  std::string error;
  TarvoPicture actual;
  if (!area_of(step, area, error) || !CaptureArea(area, actual)) {
    g_golden.waiting = false;
    return fail(step, "cannot capture " + what_of(step));
  }
  if (g_golden.have_reference &&
      ComparePictures(actual, g_golden.wait_reference, 0, g_golden.masks, false).matches()) {
    g_golden.waiting = false;
    return 0;
  }
  const auto left = g_golden.deadline - Clock::now();
  if (left > Clock::duration::zero()) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    // The wait between captures is clamped to 1..5 ms. With 120 ms left it waits 5 ms and returns
    // 1, and the driver calls again on its next pass.
    plat::wait_message_for(int(std::clamp<long long>(ms, 1, 5)));
    return 1;
  }
  g_golden.waiting = false;
  // In update mode a timeout is not a failure: what the LCD shows at that moment becomes the
  // reference.
  if (g_golden.update) return write_reference(step, actual);
  return mismatch(step, actual, &g_golden.wait_reference,
                  "after " + std::to_string(step.timeout_ms) + " ms: ");
}
