// The command line: convert and decode as a user runs them.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/command_output.h"
#include "platform/base/bmp_writer.h"
#include "test_support.h"

namespace dravik::test {
namespace {

using kit_test::CommandRun;

// The arguments go into a shell command line as they are, so callers quote paths with q().
// Appending 2>&1 puts the error stream into r.out, which lets the tests search one text for the
// messages the program prints.
CommandRun run_dravik(const std::string& args) {
  std::string command = std::string(KIT_BINARY_DIR) + "/dravik " + args + " 2>&1";
  return kit_test::run_command(command);
}

class Cli : public ToolStateTest {
 protected:
  // The base set-up runs first, and in.bmp is written after it, so every test starts with the same
  // 4 x 2 input in its own directory.
  void SetUp() override {
    ToolStateTest::SetUp();
    // 4 x 2: a black and a white half, then mid gray.
    std::vector<uint8_t> rgb = {0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255,
                                128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128};
    auto bmp = kit::write_bmp_24(4, 2, rgb.data());
    write_all(path("in.bmp"), bmp);
  }
  // Single quotes keep the shell from splitting a path that contains spaces.
  std::string q(const std::string& name) const { return "'" + path(name) + "'"; }
};

TEST_F(Cli, ConvertWritesEachForm) {
  CommandRun r = run_dravik("convert " + q("in.bmp") + " -o " + q("out.bpp"));
  // The default output is a six-byte header (mode, depth, then width and height as little-endian
  // 16-bit values) followed by one byte per 4-pixel row: black, black, white, white packs to 1100
  // and pads to 0xC0, and four grays pack to 0xF0.
  ASSERT_EQ(r.code, 0) << r.out;
  // 1 bit, mode 0, T1 = 392: black pixels and gray (384) become 1.
  EXPECT_EQ(read_all(path("out.bpp")), bytes_of({0, 1, 4, 0, 2, 0, 0xC0, 0xF0}));

  // With --no-header the header goes to the side file raw.bpp.des, and its mode byte 0x81 carries
  // the reverse mark on mode 1. In mode 1 each column is one byte: black over gray is 11 (0xC0,
  // mirrored to 0x03), and white over gray is 01 (0x40, mirrored to 0x02).
  r = run_dravik("convert " + q("in.bmp") + " -o " + q("raw.bpp") + " --no-header --reverse --scan 1");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(path("raw.bpp")), bytes_of({0x03, 0x03, 0x02, 0x02}));
  EXPECT_EQ(read_all(path("raw.bpp.des")), bytes_of({0x81, 1, 4, 0, 2, 0}));

  // The single threshold replaces 392, and only the second row's byte changes, because gray sums
  // to 384.
  r = run_dravik("convert " + q("in.bmp") + " -o " + q("t.bpp") + " --thresholds 383");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(path("t.bpp")).back(), 0x00);  // gray is above the threshold now

  // The array is named after the output file. Its 14 bytes are the 6 header bytes plus one byte
  // per pixel, and gray 128 in RGB 3-3-2 is 100 100 10, or 0x92.
  r = run_dravik("convert " + q("in.bmp") + " -o " + q("pic.c") + " --bits 8");
  ASSERT_EQ(r.code, 0) << r.out;
  auto c = read_all(path("pic.c"));
  std::string text(c.begin(), c.end());
  EXPECT_NE(text.find("Image_pic[14]={0X00,0X08,0X04,0X00,0X02,0X00,\r\n0X00,0X00,0XFF,0XFF,0X92,0X92,0X92,0X92,};"),
            std::string::npos);
}

// A 2-bit image decoded to PNG must come back to the same bytes. A .bpp given as input must also
// be accepted and reconverted without change.
TEST_F(Cli, ReconvertsItsOwnFilesAndDecodes) {
  ASSERT_EQ(run_dravik("convert " + q("in.bmp") + " -o " + q("a.bpp") + " --bits 2 --scan 3").code, 0);
  CommandRun r = run_dravik("decode " + q("a.bpp") + " -o " + q("a.png"));
  ASSERT_EQ(r.code, 0) << r.out;
  r = run_dravik("convert " + q("a.png") + " -o " + q("b.bpp") + " --bits 2 --scan 3");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(path("a.bpp")), read_all(path("b.bpp")));
  r = run_dravik("convert " + q("a.bpp") + " -o " + q("c.bpp") + " --bits 2 --scan 3");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(path("a.bpp")), read_all(path("c.bpp")));
}

TEST_F(Cli, OverwriteNeedsForce) {
  write_all(path("keep.bpp"), bytes_of({42}));
  // Without --force an existing output is left alone and the run ends with code 1 and the
  // overwrite question.
  CommandRun r = run_dravik("convert " + q("in.bmp") + " -o " + q("keep.bpp"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("该文件已经存在，要覆盖吗？"), std::string::npos);
  EXPECT_EQ(read_all(path("keep.bpp")), bytes_of({42}));
  EXPECT_EQ(run_dravik("convert " + q("in.bmp") + " -o " + q("keep.bpp") + " --force").code, 0);
  // 8 bytes is the header plus the two data bytes of the first test.
  EXPECT_EQ(read_all(path("keep.bpp")).size(), 8u);
}

// Usage mistakes end with code 2 and input that cannot be read ends with code 1. A depth of 2 bits
// needs 2^2 - 1 = 3 ascending thresholds, each at most 765 (three channels of 255), and 8 bits
// takes none.
TEST_F(Cli, UsageErrorsAndRefusals) {
  struct Case {
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --bits 3", 2, "--bits"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --scan 5", 2, "--scan"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --bits 2 --thresholds 10,20", 2, "3 thresholds"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --bits 2 --thresholds 10,30,20", 2, "ascending"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --thresholds 766", 2, "765"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --bits 8 --thresholds 1", 2, "no thresholds"},
      {"convert " + q("in.bmp") + " -o " + q("x.png"), 2, ".bpp or .c"},
      {"convert " + q("in.bmp"), 2, "-o"},
      {"convert " + q("in.bmp") + " -o " + q("x.bpp") + " --frobnicate", 2, "unknown option"},
      {"frobnicate", 2, "unknown command"},
      {"convert " + q("nothing.bmp") + " -o " + q("x.bpp"), 1, "cannot read"},
      {"decode " + q("in.bmp") + " -o " + q("x.png"), 1, "该文件不能作为可识别的图象数据文件打开！"},
  };
  for (const auto& c : cases) {
    CommandRun r = run_dravik(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
  // No refused run, whatever its stage, may have created the output.
  EXPECT_FALSE(std::filesystem::exists(path("x.bpp")));
  EXPECT_EQ(run_dravik("--help").code, 0);
  EXPECT_EQ(run_dravik("convert --help").code, 0);
  EXPECT_EQ(run_dravik("decode --help").code, 0);
}

TEST_F(Cli, UnrecognisedInputSaysSo) {
  write_text(path("notes.txt"), "hello");
  CommandRun r = run_dravik("convert " + q("notes.txt") + " -o " + q("x.bpp"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("该文件不能作为可识别的图象数据文件打开！"), std::string::npos);
}

}  // namespace
}  // namespace dravik::test

namespace dravik::test {
namespace {

// A write that fails keeps the old output, leaves no partial file, says what
// failed and exits non-zero.
TEST_F(Cli, FailedWritesKeepTheOldOutput) {
  // A 300 x 300 picture is 90000 data bytes at 8 bits, so either output passes the file-size limit
  // set below.
  std::vector<uint8_t> rgb(300 * 300 * 3, 0);
  write_all(path("big.bmp"), kit::write_bmp_24(300, 300, rgb.data()));
  write_all(path("old.c"), bytes_of({'o', 'l', 'd'}));
  write_all(path("old.bpp"), bytes_of({7, 7}));
  // A directory with the output's name makes the write fail even though --force is given.
  std::filesystem::create_directories(dir / "folder.bpp");

  struct Case {
    std::string command;
    std::string kept;  // the file that must be unchanged, "" for none
  } cases[] = {
      // A file-size limit of 8 KiB: the C text of 300 x 300 at 8 bits is far larger.
      {"ulimit -f 8; " + std::string(KIT_BINARY_DIR) + "/dravik convert " + q("big.bmp") + " -o " + q("old.c") +
           " --bits 8 --force",
       "old.c"},
      {"ulimit -f 8; " + std::string(KIT_BINARY_DIR) + "/dravik convert " + q("big.bmp") + " -o " + q("old.bpp") +
           " --bits 8 --force",
       "old.bpp"},
      {std::string(KIT_BINARY_DIR) + "/dravik convert " + q("big.bmp") + " -o " + q("folder.bpp") + " --force", ""},
      {std::string(KIT_BINARY_DIR) + "/dravik convert " + q("big.bmp") + " -o " + q("missing/x.bpp"), ""},
  };
  for (const auto& c : cases) {
    auto before = c.kept.empty() ? std::vector<uint8_t>{} : read_all(path(c.kept));
    // Running through sh -c confines ulimit to the child shell, so the test process keeps its own
    // limits.
    std::string command = "sh -c \"" + c.command + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[1024];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = pclose(pipe);
    // The program must exit normally with code 1, not be ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.command << "\n" << out;
    EXPECT_NE(out.find("could not write"), std::string::npos) << c.command << "\n" << out;
    if (!c.kept.empty()) {
      EXPECT_EQ(read_all(path(c.kept)), before) << c.command;
    }
  }
  // A leftover temporary file would show as an entry whose name starts with a dot.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
}

}  // namespace
}  // namespace dravik::test
