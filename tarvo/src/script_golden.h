// The golden-picture steps of scripted runs: expect-shot, expect-lcd and
// wait-lcd compare what is presented with reference pictures; mask leaves
// areas out. The driver (script_drive.cpp) hands them over.
#pragma once
#include "tarvo/include/tarvo.h"
#include "tarvo/src/golden.h"
#include "tarvo/src/script.h"

namespace tarvo::detail {

// Starts a run's golden steps with no masks. With `update` the steps write
// their reference pictures instead of comparing (and say so on stderr).
void BeginGolden(bool update);

// Performs a golden step. 0: done, or a wait-lcd begun (GoldenWaiting
// carries it on); -1: the step failed and its message has been printed.
int GoldenStep(const TarvoStep& step);

// On each pass of the driver: 0 when no wait-lcd is under way (any more),
// 1 while one still waits, -1 when one failed at its timeout.
int GoldenWaiting();

// A face area as presented, the same capture as the shot and lcd steps'
// (script_drive.cpp).
bool CaptureArea(const TarvoRect& area, TarvoPicture& picture);

// FILE.png -> FILE.actual.png / FILE.diff.png (".png" is appended to a name
// without it).
std::string GoldenSibling(const std::string& path, const char* kind);

}  // namespace tarvo::detail
