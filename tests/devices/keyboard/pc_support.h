// Running the keyboard handheld in-process (its real Tarvo_Init and device
// main) and as a process, for the tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tarvo/include/tarvo.h"
#include "tests/support/png_picture.h"
#include "tests/support/program_run.h"

// Runs the simulator on this thread with a script. `poll`, when given, is
// called on the UI thread every few milliseconds while the run lasts (also
// inside modal loops) until it returns true. Returns the exit code.
int RunPcInProcess(const std::string& script, const std::function<bool()>& poll = nullptr);

// Tarvo_DEMO_PC run as a process in the test's folder with a script; the exit
// code (-1 when it did not exit by itself) and its stderr text.
using PcOutcome = kit_test::ProgramRun;
PcOutcome RunPcProgram(const std::string& script);

// The running test's own folder, and a file in it.
std::string TestFolder();
std::string TempPath(const std::string& name);

// A picture as 0x00RRGGBB, row-major.
using Picture = kit_test::RgbPicture;
inline Picture ReadPng(const std::string& path) { return kit_test::read_png(path); }
// One of the program's committed bitmaps (devices/keyboard/assets/NAME.bmp).
Picture ReadAsset(const std::string& name);

// The palette colour of an index as 0x00RRGGBB.
uint32_t PaletteRgb(int index);
