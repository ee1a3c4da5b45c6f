// `dravik font` as a user runs it.
#include <sys/wait.h>

#include <cstdio>

#include "tests/support/command_output.h"
#include "font_test_support.h"

namespace dravik::font::test {
namespace {

using kit_test::CommandRun;

// Runs the built dravik binary through the shell with stderr merged into stdout, so each check can
// search one text for both usage errors and reports.
CommandRun run_dravik(const std::string& args) {
  std::string command = std::string(KIT_BINARY_DIR) + "/dravik " + args + " 2>&1";
  return kit_test::run_command(command);
}

// Single quotes keep a path with spaces as one shell argument.
std::string q(const std::string& s) { return "'" + s + "'"; }

TEST(FontCommand, WritesTheAreaAndReportsWhatIsMissing) {
  const std::string out = scratch("glyphs.bin");
  // Removed first so this run writes a fresh file instead of meeting the refusal to overwrite
  // without --force.
  std::filesystem::remove(out);
  CommandRun r = run_dravik("font --ascii " + q(KIT_DEJAVU_TTF) + " --hanzi " + q(KIT_DEJAVU_TTF) + " -o " + q(out));
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(out).size(), kAreaBytes);
  EXPECT_NE(r.out.find("wrote " + out + ": 265792 bytes"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("GB2312 characters (left blank): U+"), std::string::npos) << r.out;

  // The same fonts again: the output is kept unless --force.
  const std::string hex = scratch("a.hex");
  write_text(hex, "0041:0000000018242442427E424242420000\n");
  // The output exists now, so without --force the command exits 1 and names the flag; with it the
  // file is written again from the hex font.
  r = run_dravik("font --ascii " + q(hex) + " --hanzi " + q(hex) + " -o " + q(out));
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("--force"), std::string::npos) << r.out;
  r = run_dravik("font --ascii " + q(hex) + " --hanzi " + q(hex) + " -o " + q(out) + " --force");
  EXPECT_EQ(r.code, 0) << r.out;
  // The hex file holds only U+0041, so none of the 7445 GB2312 characters is found.
  EXPECT_NE(r.out.find("lacks 7445 GB2312 characters"), std::string::npos) << r.out;
}

TEST(FontCommand, UsageErrorsAndRefusals) {
  const std::string out = scratch("x.bin"), ttf = q(KIT_DEJAVU_TTF), bad = scratch("bad.ttf");
  write_text(bad, "not a font");
  struct Case {
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {"font --hanzi " + ttf + " -o " + q(out), 2, "--ascii"},
      {"font --ascii " + ttf + " -o " + q(out), 2, "--hanzi"},
      {"font --ascii " + ttf + " --hanzi " + ttf, 2, "-o"},
      {"font --ascii " + ttf + " --hanzi " + ttf + " -o " + q(out) + " --baseline 17", 2, "--baseline"},
      {"font --ascii " + ttf + " --hanzi " + ttf + " -o " + q(out) + " --hanzi-size x", 2, "--hanzi-size"},
      {"font --ascii " + ttf + " --hanzi " + ttf + " -o " + q(out) + " extra", 2, "unexpected"},
      {"font --ascii " + q(bad) + " --hanzi " + ttf + " -o " + q(out), 1, "bad.ttf: not a font file FreeType knows"},
      {"font --ascii " + ttf + " --hanzi " + q(scratch("none.ttf")) + " -o " + q(out), 1, "none.ttf: cannot be read"},
      {"font --help", 0, "--baseline N"},
      {"--help", 0, "font"},
  };
  // Usage errors exit 2, unreadable or unknown fonts exit 1 and help exits 0; each case also
  // checks that the output names the option or file at fault.
  for (const auto& c : cases) {
    CommandRun r = run_dravik(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
  // No case, refused or not, creates the output file.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace dravik::font::test
