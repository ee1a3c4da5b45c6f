// Running the organizer program with a script and reading its LCD captures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/golden_picture.h"
#include "tests/support/program_run.h"

using RunOutcome = kit_test::ProgramRun;

// Runs Tarvo_DEMP_PDA in this test's own folder with the script (one step a
// line) and KIT_FIXED_TIME set to fixedTime ("YYYY-MM-DD HH:MM").
RunOutcome RunOrganizer(const std::string& script, const std::string& fixedTime = "2002-07-23 09:05");

// This test's own folder and a file in it.
std::string TestFolder();
std::string TestFile(const std::string& name);

// Script steps in LCD coordinates: a tap at LCD (x, y), a tap on silk-screen
// button column 0..9 of the upper or lower row, a drag between two columns.
std::string TapLcd(int x, int y);
std::string TapSilk(int column, bool upper);
std::string DragSilk(int fromColumn, int toColumn, bool upper);

// An LCD capture as gray levels 0..15 (shown as 255 - 17 x level); a pixel of
// any other colour reads as -1. Empty when the file cannot be read.
struct LcdPicture {
  int width = 0, height = 0;
  std::vector<int> levels;
  int at(int x, int y) const { return levels[static_cast<size_t>(y) * width + x]; }
};
LcdPicture ReadLcd(const std::string& path);

// The demos' ROM file as the build composed it.
const std::vector<uint8_t>& DemoRom();

// Whether the text (GBK bytes) is drawn at (x, y) in fg over bg, glyph by
// glyph from the ROM, as the organizer's text drawing lays it out; the
// message names the first cell that differs.
bool TextDrawnAt(const LcdPicture& lcd, int x, int y, const std::string& gbkText, int fg, int bg,
                 std::string* message);

// Whether the capture matches a committed golden picture
// (tests/devices/organizer/program/golden/NAME), leaving out pixels inside the
// given rectangles (left, top, width, height); see tests/support/golden_picture.h
// for what a mismatch saves and how the references are rewritten.
using MaskRect = kit_test::PixelRect;
::testing::AssertionResult GoldenMatches(const LcdPicture& lcd, const std::string& goldenName,
                                         const std::vector<MaskRect>& mask = {});
