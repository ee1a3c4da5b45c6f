// The test device program run as a process: scripts, captures, script errors,
// gremlins, the popup menu, close while computing, the ROM file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/base/files.h"
#include "tests/support/program_run.h"
#include "tests/tarvo/support.h"

namespace {

const std::string kProgram = std::string(KIT_BINARY_DIR) + "/Tarvo_TestDevice";

using Outcome = kit_test::ProgramRun;

// Runs the program in the temporary folder with a script and extra arguments.
Outcome RunDevice(const std::string& script, const std::string& args = "", const std::string& env = "") {
  const std::string script_path = TempPath("device_script.txt");
  std::ofstream(script_path) << script;
  return kit_test::run_program(
      {TestFolder(), kProgram,
       (script.empty() ? "" : "--script " + kit_test::shell_quote(script_path) + " ") + args, env});
}

// The same under limits that a shell sets (ulimit), the signal of a write past
// the file size limit ignored, as a full disk gives an error and no signal.
// The program's messages go through a pipe, which no limit stops.
Outcome RunDeviceLimited(const std::string& script, const std::string& limits,
                         const std::string& env = "") {
  const std::string script_path = TempPath("device_script.txt");
  std::ofstream(script_path) << script;
  const std::string body = "set -o pipefail; trap '' XFSZ; (" + limits +
                           " && exec \"$0\" --script \"$1\") 2>&1 | cat >&2";
  return kit_test::run_program({TestFolder(), "/bin/bash",
                                "-c " + kit_test::shell_quote(body) + " " + kit_test::shell_quote(kProgram) +
                                    " " + kit_test::shell_quote(script_path),
                                env});
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int BlackPixels(const Picture& p, int x0, int x1) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = x0; x < x1; ++x) n += p.at(x, y) == 0;
  return n;
}

TEST(TarvoDeviceProgram, KeysCharactersAndPenReachTheLcd) {
  const Outcome o = RunDevice(
      "click 25 65\nlcd 1 k1.png\n"
      "click 65 65\nlcd 1 k2.png\n"
      "type c\nlcd 1 clear.png\n"
      "drag 22 21 30 21\nlcd 1 pen.png\n"
      "shot face.png\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture k1 = ReadPng(TempPath("k1.png"));
  ASSERT_EQ(k1.width, 32);
  ASSERT_EQ(k1.height, 16);
  EXPECT_EQ(BlackPixels(k1, 0, 16), 256);
  EXPECT_EQ(BlackPixels(k1, 16, 32), 0);
  EXPECT_EQ(BlackPixels(ReadPng(TempPath("k2.png")), 0, 32), 512);
  EXPECT_EQ(BlackPixels(ReadPng(TempPath("clear.png")), 0, 32), 0);
  const Picture pen = ReadPng(TempPath("pen.png"));
  EXPECT_EQ(pen.at(2, 1), 0u);
  EXPECT_EQ(pen.at(10, 1), 0u);
  EXPECT_EQ(pen.at(2, 5), 0xFFFFFFu);
  const Picture face = ReadPng(TempPath("face.png"));
  ASSERT_EQ(face.width, 120);
  EXPECT_EQ(face.at(0, 0), 0u);                 // transparent corner
  EXPECT_EQ(face.at(60, 5), 0xC8C8BEu);         // body
  EXPECT_EQ(face.at(25, 65), 0x969696u);        // key 1 released
}

TEST(TarvoDeviceProgram, ScriptErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 10\nclick 5\n", "script line 2"},
      {"# comment\n\njump 1 2\n", "script line 3"},
      {"lcd 3 x.png\n", "script line 1"},
      {"key NoSuchKey\n", "script line 1"},
      // Coordinates beyond 16 bits would make a path of millions of steps.
      {"wait 1\ndrag 1 1 30 83040015\n", "script line 2"},
      {"rclick 40000 1\n", "script line 1"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDevice(c.script);
    EXPECT_EQ(o.code, 1) << c.script;
    EXPECT_NE(o.errors.find(c.message), std::string::npos) << o.errors;
  }
}

TEST(TarvoDeviceProgram, UnwritablePictureIsAnErrorOfItsLine) {
  const Outcome o = RunDevice("wait 10\nshot no/such/folder/x.png\nexit\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.errors.find("script line 2"), std::string::npos) << o.errors;
}

// A picture that cannot be written whole (here: no byte may be written, as on
// a full disk) fails its line with the reason and leaves the old file as it was.
TEST(TarvoDeviceProgram, FailedPictureWriteKeepsTheOldFile) {
  for (const char* step : {"shot out.png", "lcd 1 out.png"}) {
    const std::string out = TempPath("out.png");
    std::ofstream(out, std::ios::binary) << "the old picture";
    const Outcome o = RunDeviceLimited(std::string("wait 10\n") + step + "\nexit\n", "ulimit -f 0");
    EXPECT_EQ(o.code, 1) << step;
    EXPECT_NE(o.errors.find("script line 2: cannot write out.png: File too large"), std::string::npos)
        << step << ": " << o.errors;
    EXPECT_EQ(FileText(out), "the old picture") << step;
    const auto files = kit::list_files(TestFolder());
    ASSERT_TRUE(files.has_value());
    for (const std::string& name : *files) EXPECT_NE(name.rfind(".out.png", 0), 0u) << name;
  }
}

bool UnderSanitizer() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

// A drag line across 16-bit coordinates, 4000 corners long, is some 32 million
// pointer moves: the run makes them as it goes, in the memory of its corners,
// under an address-space limit far below what the moves would take if made up
// front. The program ends itself a few moves into the drag (its 4th pen report).
TEST(TarvoDeviceProgram, HugeDragLineRunsInBoundedMemory) {
  if (UnderSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory needs more address space";
  std::string drag = "drag 21 21";
  for (int i = 0; i < 2000; ++i) drag += " 21 32000 21 21";
  const Outcome o =
      RunDeviceLimited("wait 10\n" + drag + "\nexit\n", "ulimit -v 1048576", "TEST_DEVICE_EXIT_AFTER_PEN=4");
  EXPECT_EQ(o.code, 0) << o.errors;
}

TEST(TarvoDeviceProgram, ScriptFromTheEnvironment) {
  std::ofstream(TempPath("env_script.txt")) << "click 25 65\nlcd 1 env.png\n";
  std::remove(TempPath("env.png").c_str());
  const Outcome o = RunDevice("", "", "TARVO_SCRIPT='" + TempPath("env_script.txt") + "'");
  ASSERT_EQ(o.code, 0) << o.errors;
  EXPECT_EQ(BlackPixels(ReadPng(TempPath("env.png")), 0, 16), 256);
}

TEST(TarvoDeviceProgram, GremlinsAreRepeatable) {
  const Outcome a = RunDevice("lcd 1 g1.png\n", "--gremlins 7 60");
  ASSERT_EQ(a.code, 0) << a.errors;
  const Outcome b = RunDevice("lcd 1 g2.png\n", "--gremlins 7 60");
  ASSERT_EQ(b.code, 0) << b.errors;
  const Picture p1 = ReadPng(TempPath("g1.png")), p2 = ReadPng(TempPath("g2.png"));
  ASSERT_EQ(p1.width, 32);
  EXPECT_EQ(p1.pixels, p2.pixels);
  EXPECT_EQ(RunDevice("", "--gremlins 7").code, 1);  // COUNT missing
}

TEST(TarvoDeviceProgram, PopupMenuResetAndExit) {
  std::remove(TempPath("never.png").c_str());
  const Outcome o = RunDevice(
      "click 25 65\nrclick 5 50 40005\nwait 400\nlcd 1 after_reset.png\n"
      "rclick 5 50 40001\nshot never.png\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  EXPECT_EQ(BlackPixels(ReadPng(TempPath("after_reset.png")), 0, 32), 0);
  EXPECT_FALSE(kit::file_exists(TempPath("never.png")));
}

TEST(TarvoDeviceProgram, CloseWhileTheMainComputes) {
  const Outcome o = RunDevice("wait 100\nexit\n", "", "TEST_DEVICE_SPIN=1");
  EXPECT_EQ(o.code, 0) << o.errors;
}

TEST(TarvoDeviceProgram, MissingRomEndsWithTheMessage) {
  const Outcome o = RunDevice("wait 10\nshot x.png\n", "", "TEST_DEVICE_ROM=NoSuchRomFile");
  EXPECT_EQ(o.code, 0);
  EXPECT_NE(o.errors.find("Tarvo不能打开ROM文件！"), std::string::npos) << o.errors;
  EXPECT_NE(o.errors.find("[TestDevice]"), std::string::npos) << o.errors;
}

// A ROM name that is a FIFO would block the start for ever, and a folder is no
// file: both are refused as a missing ROM.
TEST(TarvoDeviceProgram, RomThatIsNoRegularFileIsRefused) {
  const std::string fifo = TempPath("TarvoFifoRom"), folder = TempPath("TarvoFolderRom");
  std::remove(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::mkdir(folder.c_str(), 0700);
  for (const char* name : {"TarvoFifoRom", "TarvoFolderRom"}) {
    const Outcome o = RunDevice("wait 10\nexit\n", "", std::string("TEST_DEVICE_ROM=") + name);
    EXPECT_EQ(o.code, 0) << name;
    EXPECT_NE(o.errors.find("Tarvo不能打开ROM文件！"), std::string::npos) << name << ": " << o.errors;
  }
  std::remove(fifo.c_str());
}

TEST(TarvoDeviceProgram, RomBesideTheProgramIsFound) {
  const std::string rom = std::string(KIT_BINARY_DIR) + "/TarvoTestRom.bin";
  std::ofstream(rom, std::ios::binary) << "0123456789abcdef";
  const Outcome o = RunDevice("wait 10\nexit\n", "", "TEST_DEVICE_ROM=TarvoTestRom.bin");
  std::remove(rom.c_str());
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.errors.find("ROM"), std::string::npos) << o.errors;
}

}  // namespace
