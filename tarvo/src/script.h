// Scripted runs: steps read from a text file (or made up by the gremlins) that
// the UI thread performs between passes of the message loop, as a user would.
#pragma once
#include <string>
#include <vector>

#include "platform/gui/geometry.h"

enum class TarvoStepKind {
  Move, Down, Up, RightDown, RightUp, Drag, Key, Chars, Menu, Wait, Shot, Lcd, Reset, Exit,
  // Golden pictures (script_golden.cpp)
  ExpectShot, ExpectLcd, WaitLcd, Mask, MaskClear
};

struct TarvoStep {
  TarvoStepKind kind = TarvoStepKind::Wait;
  int line = 0;          // script line (0 for gremlin steps)
  plat::Point point{};   // face coordinates
  int number = 0;        // virtual key, command id, milliseconds, LCD number, popup choice
  std::string text;      // bytes typed, or the picture's file name
  int tolerance = 0;     // expect-*: per channel, 0..255
  int timeout_ms = 0;    // wait-lcd
  plat::Rect area{};     // mask: in the compared picture's pixels
  // A drag's corners, at least two: the press at the first, moves a few pixels
  // apart along each segment, made only as the drag runs (a path across the
  // whole face costs no more memory than its corners), the release at the last.
  std::vector<plat::Point> path;
};

// The pointer positions of a drag after its press, in order: count() of them,
// the last one where it is released.
class TarvoDragPath {
 public:
  explicit TarvoDragPath(const std::vector<plat::Point>& corners) : corners_(&corners) {}
  // The next position; false when the path is done.
  bool next(plat::Point& point);

 private:
  const std::vector<plat::Point>* corners_;
  size_t segment_ = 0;  // from corners_[segment_] to corners_[segment_ + 1]
  int move_ = 0;        // moves made along it
};

namespace tarvo::detail {

// Reads a script. On an error `error` names the line: "script line N: ...".
bool ParseScript(const std::string& text, std::vector<TarvoStep>& steps, std::string& error);

// COUNT random clicks, drags and keys inside a width x height face, the same
// for the same seed.
void AddGremlins(std::vector<TarvoStep>& steps, unsigned seed, int count, int width,
                 int height);

// The script name of a virtual key ("enter", "f5", "a"), null when it has none.
const char* KeyName(unsigned virtual_key);

// How long a step waits at most for a device main that neither waits for
// events nor takes them, by default.
inline constexpr int TARVO_DEFAULT_STEP_WAIT_MS = 500;

// The steps the driver will perform, each waiting at most step_wait_ms for the
// device main to take the one before.
void BeginDriving(std::vector<TarvoStep> steps, int step_wait_ms = TARVO_DEFAULT_STEP_WAIT_MS);
// Steps of the last driven run that went on only because the wait's bound ran out.
int StepsThatWaitedTheBound();
// Performs the next step (or a part of a wait) on an idle pass. 0: more to
// do; 1: done; -1: a step failed (the message has been printed).
int DriveStep();
// The command a right click chooses from the popup menu (0 = none), taken once.
int TakePopupChoice();

}  // namespace tarvo::detail
