// Golden pictures in scripts, on the test device program run as a process:
// expect-shot and expect-lcd within and beyond their tolerance, masks,
// --update-golden, wait-lcd, and the failures' messages and pictures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "tarvo/src/golden_png.h"
#include "tests/support/program_run.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

const std::string kProgram = std::string(KIT_BINARY_DIR) + "/Tarvo_TestDevice";

kit_test::ProgramRun RunDevice(const std::string& script, const std::string& args = "",
                         const std::string& env = "") {
  const std::string path = TempPath("golden_script.txt");
  std::ofstream(path) << script;
  return kit_test::run_program(
      {TestFolder(), kProgram, "--script " + kit_test::shell_quote(path) + " " + args, env});
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

TarvoPicture Read(const std::string& path) {
  TarvoPicture p;
  ReadPicture(path, p);
  return p;
}

// The red channel of one pixel moved by `delta` (down where it can).
TarvoPicture Nudged(TarvoPicture p, int x, int y, int delta) {
  uint32_t& c = p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
  const int red = int(c >> 16 & 0xFF);
  const int moved = red >= delta ? red - delta : red + delta;
  c = (c & 0x00FFFF) | uint32_t(moved) << 16;
  return p;
}

// Key 1 makes the left half of the LCD black; the references are made by the
// run itself with --update-golden.
const char kKeyOne[] = "click 25 65\n";

class TarvoGoldenScript : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto o = RunDevice(std::string(kKeyOne) + "expect-lcd 1 k1.png\nexpect-shot face.png\n",
                       "--update-golden");
    ASSERT_EQ(o.code, 0) << o.errors;
    EXPECT_NE(o.errors.find("golden: wrote k1.png"), std::string::npos) << o.errors;
    EXPECT_NE(o.errors.find("golden: wrote face.png"), std::string::npos) << o.errors;
    k1 = Read(TempPath("k1.png"));
    face = Read(TempPath("face.png"));
    ASSERT_EQ(k1.width, 32);
    ASSERT_EQ(k1.height, 16);
    ASSERT_EQ(face.width, 120);
  }
  TarvoPicture k1, face;
};

TEST_F(TarvoGoldenScript, UpdateThenCompareRoundTrips) {
  const auto o = RunDevice(std::string(kKeyOne) + "expect-lcd 1 k1.png\nexpect-shot face.png\n");
  EXPECT_EQ(o.code, 0) << o.errors;
  EXPECT_EQ(o.errors.find("golden:"), std::string::npos) << o.errors;
  // The environment switch does the same as the option.
  const auto env = RunDevice("expect-lcd 1 blank.png\n", "", "TARVO_UPDATE_GOLDEN=1");
  EXPECT_EQ(env.code, 0) << env.errors;
  EXPECT_NE(env.errors.find("golden: wrote blank.png"), std::string::npos) << env.errors;
  EXPECT_EQ(RunDevice("expect-lcd 1 blank.png\n").code, 0);
  // ...and the blank LCD is not the one after key 1.
  EXPECT_EQ(RunDevice(std::string(kKeyOne) + "expect-lcd 1 blank.png\n").code, 1);
}

// LCD pixel (20, 5) is face pixel (40, 25); masks are in the compared
// picture's pixels: LCD pixels for expect-lcd, face pixels for expect-shot.
TEST_F(TarvoGoldenScript, ToleranceAndMaskTable) {
  struct Case {
    const char* name;
    bool lcd;
    int delta;
    const char* before;  // steps before the comparison
    const char* tolerance;
    int code;
  } cases[] = {
      {"lcd one step, tolerance 0", true, 1, "", "", 1},
      {"lcd one step, tolerance 1", true, 1, "", " 1", 0},
      {"lcd six steps, tolerance 5", true, 6, "", " 5", 1},
      {"lcd five steps, tolerance 5", true, 5, "", " 5", 0},
      {"lcd masked in LCD pixels", true, 200, "mask 20 5 1 1\n", "", 0},
      {"lcd mask in face pixels misses", true, 200, "mask 40 25 1 1\n", "", 1},
      {"lcd mask cleared", true, 200, "mask 20 5 1 1\nmask clear\n", "", 1},
      {"face one step, tolerance 0", false, 1, "", "", 1},
      {"face one step, tolerance 1", false, 1, "", " 1", 0},
      {"face masked in face pixels", false, 200, "mask 38 24 4 2\n", "", 0},
      {"face mask in LCD pixels misses", false, 200, "mask 20 5 1 1\n", "", 1},
  };
  for (const Case& c : cases) {
    const std::string reference = TempPath("nudged.png");
    ASSERT_TRUE(WritePicture(reference, c.lcd ? Nudged(k1, 20, 5, c.delta)
                                               : Nudged(face, 40, 25, c.delta)));
    std::remove(TempPath("nudged.actual.png").c_str());
    std::remove(TempPath("nudged.diff.png").c_str());
    const std::string script = std::string(kKeyOne) + c.before +
                               (c.lcd ? "expect-lcd 1 nudged.png" : "expect-shot nudged.png") +
                               c.tolerance + "\n";
    const auto o = RunDevice(script);
    EXPECT_EQ(o.code, c.code) << c.name << "\n" << o.errors;
    if (c.code == 0) {
      EXPECT_FALSE(Exists(TempPath("nudged.actual.png"))) << c.name;
      continue;
    }
    // The message names the line of the comparison and the count.
    int line = 1;
    for (char ch : script) line += ch == '\n';
    const std::string where = "script line " + std::to_string(line - 1) + ": 1 pixels of ";
    EXPECT_NE(o.errors.find(where), std::string::npos) << c.name << "\n" << o.errors;
    EXPECT_EQ(Read(TempPath("nudged.actual.png")), c.lcd ? k1 : face) << c.name;
    const TarvoPicture diff = Read(TempPath("nudged.diff.png"));
    ASSERT_EQ(diff.width, c.lcd ? 32 : 120) << c.name;
    EXPECT_EQ(c.lcd ? diff.at(20, 5) : diff.at(40, 25), kTarvoDiffDiffering) << c.name;
    EXPECT_NE(diff.at(0, 0), kTarvoDiffDiffering) << c.name;
  }
}

TEST_F(TarvoGoldenScript, OtherSizeAndMissingReferenceFail) {
  for (const char* old : {"small.actual.png", "none.actual.png", "none.png"})
    std::remove(TempPath(old).c_str());
  ASSERT_TRUE(WritePicture(TempPath("small.png"), {2, 1, {0, 0}}));
  auto o = RunDevice("wait 10\nexpect-lcd 1 small.png\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.errors.find("script line 2: LCD 1 is 32 x 16, the reference small.png 2 x 1"),
            std::string::npos)
      << o.errors;
  EXPECT_EQ(Read(TempPath("small.actual.png")).width, 32);
  EXPECT_FALSE(Exists(TempPath("small.diff.png")));

  o = RunDevice("expect-shot none.png\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.errors.find("script line 1: cannot read the reference none.png"), std::string::npos)
      << o.errors;
  EXPECT_EQ(Read(TempPath("none.actual.png")).width, 120);
}

TEST_F(TarvoGoldenScript, WaitLcdWaitsForTheProgramAndFailsAtTheTimeout) {
  // The program draws 700 ms after the key: wait-lcd lets it run until then.
  auto o = RunDevice(std::string(kKeyOne) + "wait-lcd 1 k1.png 20000\nexpect-lcd 1 k1.png\n", "",
               "TEST_DEVICE_DRAW_DELAY_MS=700");
  EXPECT_EQ(o.code, 0) << o.errors;
  // Without the key the LCD never shows it.
  o = RunDevice("wait 10\nwait-lcd 1 k1.png 300\nexit\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.errors.find("script line 2: after 300 ms: 256 pixels of LCD 1 differ from k1.png"),
            std::string::npos)
      << o.errors;
  EXPECT_EQ(Read(TempPath("k1.diff.png")).at(0, 0), kTarvoDiffDiffering);
  EXPECT_NE(Read(TempPath("k1.actual.png")).at(0, 0), k1.at(0, 0));  // the blank LCD
  // In update mode a missing reference is written at the timeout.
  std::remove(TempPath("late.png").c_str());
  o = RunDevice(std::string(kKeyOne) + "wait-lcd 1 late.png 300\n", "--update-golden");
  EXPECT_EQ(o.code, 0) << o.errors;
  EXPECT_NE(o.errors.find("golden: wrote late.png"), std::string::npos) << o.errors;
  EXPECT_EQ(Read(TempPath("late.png")), k1);
}

TEST(TarvoGoldenScriptErrors, StepsAndOptionsAreChecked) {
  struct Case {
    const char* script;
    const char* args;
    const char* message;
  } cases[] = {
      {"expect-lcd 3 x.png\n", "", "script line 1"},
      {"wait 1\nexpect-shot\n", "", "script line 2"},
      {"expect-shot a.png 256\n", "", "script line 1"},
      {"expect-shot a.png -1\n", "", "script line 1"},
      {"expect-lcd 1 a.png 3 4\n", "", "script line 1"},
      {"wait-lcd 1 a.png\n", "", "script line 1"},
      {"wait-lcd 1 a.png soon\n", "", "script line 1"},
      {"mask 1 2 0 4\n", "", "script line 1"},
      {"mask clear now\n", "", "script line 1"},
      {"mask 1 2 3\n", "", "script line 1"},
      {"wait 1\n", "--record rec.txt", "--record cannot be combined"},
  };
  for (const Case& c : cases) {
    const auto o = RunDevice(c.script, c.args);
    EXPECT_EQ(o.code, 1) << c.script;
    EXPECT_NE(o.errors.find(c.message), std::string::npos) << c.script << o.errors;
  }
}

}  // namespace
