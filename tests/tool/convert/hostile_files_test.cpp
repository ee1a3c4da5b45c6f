// Hostile files, each opened in a child process under an address-space limit:
// the open chain and the command line must refuse them with the right message,
// or convert them right, and never crash, hang or take the machine's memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "test_support.h"
#include "tests/support/hostile_pictures.h"
#include "tests/support/limited_child.h"
#include "tool/convert/picture_loaders.h"

namespace dravik::test {
namespace {

using kit_test::HostileOutcome;

const std::string kSizeMessage = "图象的宽度或高度大于可接受的最大值800,图象输入失败！";
const std::string kUnrecognised = "该文件不能作为可识别的图象数据文件打开！";
const std::string kTooLargeText = "该文件尺寸大于256M不能作为图象数据文件打开！";

// What the open command did in the child: "opened R G B W H" or "refused",
// then one line per message shown.
struct OpenReport {
  kit_test::ChildOutcome child;
  bool opened = false;
  int r = -1, g = -1, b = -1, width = 0, height = 0;
  std::vector<std::string> messages;

  bool shows(const std::string& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
};

OpenReport open_in_child(const std::string& path) {
  OpenReport report;
  report.child = kit_test::run_limited_child([&path](std::string& out) {
    RecordingInteraction ui;
    set_interaction(&ui);
    const bool opened = open_picture_command(path);
    if (opened) {
      const Rgb c = g_input_picture->at(0, 0);
      out = "opened " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
            std::to_string(g_input_picture->width) + " " + std::to_string(g_input_picture->height) + "\n";
    } else {
      out = "refused\n";
    }
    for (const auto& m : ui.messages) out += "message " + m.text + "\n";
    return 0;
  });
  std::istringstream lines(report.child.output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("opened ")) {
      report.opened = true;
      std::istringstream(line.substr(7)) >> report.r >> report.g >> report.b >> report.width >> report.height;
    } else if (line.starts_with("message ")) {
      report.messages.push_back(line.substr(8));
    }
  }
  return report;
}

class HostileFiles : public ToolStateTest {
 protected:
  // A file of `size` bytes that starts with `head` and reads as zeros after it,
  // without taking the disk space.
  std::string sparse_file(const std::string& name, const std::string& head, uint64_t size) {
    write_text(path(name), head);
    EXPECT_EQ(::truncate(path(name).c_str(), static_cast<off_t>(size)), 0);
    return path(name);
  }
  std::string fifo(const std::string& name) {
    EXPECT_EQ(::mkfifo(path(name).c_str(), 0600), 0) << name;
    return path(name);
  }
};

TEST_F(HostileFiles, EachIsRefusedOrConvertedRight) {
  for (const auto& file : kit_test::hostile_pictures()) {
    write_all(path(file.name), file.bytes);
    const OpenReport report = open_in_child(path(file.name));
    SCOPED_TRACE(file.name + ": " + report.child.describe());
    ASSERT_TRUE(report.child.exited);
    EXPECT_EQ(report.child.code, 0);
    switch (file.outcome) {
      case HostileOutcome::SizeRefused:
        EXPECT_FALSE(report.opened);
        EXPECT_TRUE(report.shows(kSizeMessage));
        EXPECT_TRUE(report.shows(kUnrecognised));
        break;
      case HostileOutcome::Unrecognised:
        EXPECT_FALSE(report.opened);
        EXPECT_FALSE(report.shows(kSizeMessage));
        EXPECT_TRUE(report.shows(kUnrecognised));
        break;
      case HostileOutcome::Converted:
        ASSERT_TRUE(report.opened);
        EXPECT_NEAR(report.r, file.r, file.tolerance);
        EXPECT_NEAR(report.g, file.g, file.tolerance);
        EXPECT_NEAR(report.b, file.b, file.tolerance);
        break;
    }
  }
}

// Nothing but a regular file is read: a FIFO would block the reader for ever,
// a device could be endless. The side file of raw data counts as missing.
TEST_F(HostileFiles, FilesThatAreNotFilesAreRefused) {
  write_all(path("raw.bpp"), bytes_of({0xF0, 0x0F}));
  write_all(path("raw.bpp.des"), bytes_of({0, 1, 8, 0, 2, 0}));
  ASSERT_TRUE(open_in_child(path("raw.bpp")).opened);  // with a real side file it opens

  write_all(path("piped.bpp"), bytes_of({0xF0, 0x0F}));
  fifo("piped.bpp.des");
  std::filesystem::create_directory(path("folder.bmp"));
  for (const std::string& name : {fifo("pipe.bmp"), fifo("pipe.bpp"), fifo("pipe.c"), path("piped.bpp"),
                                  path("folder.bmp"), std::string("/dev/zero"), std::string("/dev/null")}) {
    const OpenReport report = open_in_child(name);
    SCOPED_TRACE(name + ": " + report.child.describe());
    ASSERT_TRUE(report.child.exited);
    EXPECT_FALSE(report.opened);
    EXPECT_TRUE(report.shows(kUnrecognised));
  }
}

// The C reader holds the text at about its own size: a 160 MiB file fits
// under a 256 MB limit (it used to take three times its size); a file over the
// reader's limit is refused by its size, saying so.
TEST_F(HostileFiles, LargeCFilesOpenOrAreRefusedAsTooLarge) {
  const std::string array = kit_test::small_c_image_array();
  OpenReport report = open_in_child(sparse_file("large.c", array, uint64_t{160} << 20));
  {
    SCOPED_TRACE(report.child.describe());
    EXPECT_TRUE(report.opened);
    EXPECT_EQ(report.width, 8);
    EXPECT_EQ(report.height, 2);
    EXPECT_TRUE(report.messages.empty());
  }
  // At the limit the file is read (or, under the test's own limit, runs out of memory).
  report = open_in_child(sparse_file("limit.c", array, kit_test::kCTextLimit));
  EXPECT_FALSE(report.shows(kTooLargeText)) << report.child.describe();
  EXPECT_TRUE(report.opened || report.shows("无法分配足够的内存！")) << report.child.describe();
  report = open_in_child(sparse_file("over.c", array, kit_test::kCTextLimit + 1));
  SCOPED_TRACE(report.child.describe());
  EXPECT_FALSE(report.opened);
  ASSERT_EQ(report.messages.size(), 2u);
  EXPECT_EQ(report.messages[0], kTooLargeText);
  EXPECT_EQ(report.messages[1], kUnrecognised);
}

// The same through the program, as a user runs it.
TEST_F(HostileFiles, CommandLineRefusesCleanly) {
  const std::string dravik = std::string(KIT_BINARY_DIR) + "/dravik";
  auto convert = [&](const std::string& in) {
    return kit_test::run_limited_program({dravik, "convert", in, "-o", path("out.bpp"), "--force"});
  };
  for (const auto& file : kit_test::hostile_pictures()) {
    write_all(path(file.name), file.bytes);
    const auto run = convert(path(file.name));
    SCOPED_TRACE(file.name + ": " + run.describe());
    ASSERT_TRUE(run.exited);
    if (file.outcome == HostileOutcome::Converted) {
      EXPECT_EQ(run.code, 0);
      continue;
    }
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find(kUnrecognised), std::string::npos);
    EXPECT_EQ(run.output.find(kSizeMessage) != std::string::npos, file.outcome == HostileOutcome::SizeRefused);
  }

  write_all(path("piped.bpp"), bytes_of({0xF0, 0x0F}));
  fifo("piped.bpp.des");
  struct Case {
    std::vector<std::string> argv;
    const char* says;
  } cases[] = {
      {{dravik, "convert", fifo("in.bmp"), "-o", path("x.bpp")}, "cannot read"},
      {{dravik, "decode", fifo("in.bpp"), "-o", path("x.png")}, "cannot read"},
      {{dravik, "convert", path("piped.bpp"), "-o", path("x.bpp")}, kUnrecognised.c_str()},
      {{dravik, "decode", path("piped.bpp"), "-o", path("x.png")}, kUnrecognised.c_str()},
      {{dravik, "convert", sparse_file("over.c", kit_test::small_c_image_array(), kit_test::kCTextLimit + 1), "-o",
        path("x.bpp")},
       kTooLargeText.c_str()},
  };
  for (const auto& c : cases) {
    const auto run = kit_test::run_limited_program(c.argv);
    SCOPED_TRACE(c.argv[1] + " " + c.argv[2] + ": " + run.describe());
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find(c.says), std::string::npos);
  }
}

}  // namespace
}  // namespace dravik::test
