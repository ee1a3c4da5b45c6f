// Running the simulator in-process for tests: each test sets what Tarvo_Init
// does, the device program's code records what it sees in a shared log, and a
// script drives the run.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tarvo/include/tarvo.h"
#include "tests/support/png_picture.h"

// What this test's Tarvo_Init does.
extern std::function<void()> g_test_init;

// Lines written by device code on any thread.
void Log(const std::string& line);
std::vector<std::string> LogLines();
void ClearLog();
int CountLines(const std::string& line);

// Runs the simulator with a script (steps one a line) and returns the exit
// code; the stderr text of the run goes to `messages` when given. A step waits
// at most step_wait_ms for a busy device main (-1: the default).
int RunScript(const std::string& script, std::string* messages = nullptr, int step_wait_ms = -1);

// The running test's own temporary folder, and a file in it.
std::string TestFolder();
std::string TempPath(const std::string& name);
// Writes a 24-bit bitmap, top row first, from a colour function of (x, y).
void WriteBitmap(const std::string& path, int width, int height,
                 const std::function<uint32_t(int, int)>& rgb);
// The pixels of a PNG file as 0x00RRGGBB, row-major; empty when unreadable.
using Picture = kit_test::RgbPicture;
inline Picture ReadPng(const std::string& path) { return kit_test::read_png(path); }
