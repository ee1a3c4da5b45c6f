// The command line's batch form: folders of pictures into one output folder.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <filesystem>

#include "tests/support/command_output.h"
#include "platform/base/bmp_writer.h"
#include "test_support.h"
#include "tests/support/jpeg_fixture.h"

namespace dravik::test {
namespace {

namespace fs = std::filesystem;

using kit_test::CommandRun;

// Runs dravik off a terminal, with the banners' time fixed so C files compare.
CommandRun run_dravik(const std::string& args) {
  // The fixed time makes the generated banners identical between runs. stdin is /dev/null so the
  // tool does not see a terminal, and stderr is merged into the captured output.
  std::string command = "KIT_FIXED_TIME='2026-01-02 03:04' " + std::string(KIT_BINARY_DIR) + "/dravik " + args +
                        " </dev/null 2>&1";
  return kit_test::run_command(command);
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search restarts one character past each match, so overlapping matches count too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A picture tree: good pictures at three depths, a damaged JPEG, files that are
// not pictures by name, a hidden file, and a folder below that is not recursed into without -r.
class Batch : public ToolStateTest {
 protected:
  // Writes the input tree fresh for each test in the fixture's folder.
  void SetUp() override {
    ToolStateTest::SetUp();
    fs::create_directories(dir / "in/sub/deep");
    write_all(path("in/a.bmp"), bmp(5, 3, 10));
    write_all(path("in/b.JPG"), jpeg(16, 9, 60));
    // notes.txt is a valid BMP, so skipping it proves that files are chosen by extension.
    write_all(path("in/notes.txt"), bmp(2, 2, 0));  // a picture by content, but not by name
    write_all(path("in/.hidden.bmp"), bmp(2, 2, 0));
    write_all(path("in/bad.jpg"), bytes_of({0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}));
    write_all(path("in/sub/c.bmp"), bmp(8, 8, 200));
    write_all(path("in/sub/deep/d.jpeg"), jpeg(33, 17, 120));
  }
  static std::vector<uint8_t> bmp(int w, int h, int seed) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // Bytes wrap at 256, giving a varied but repeatable pattern for each seed.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(seed + i * 37);
    return kit::write_bmp_24(w, h, rgb.data());
  }
  static std::vector<uint8_t> jpeg(int w, int h, int seed) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // i / 3 gives all three channels of a pixel the same value, so every pixel is a grey.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(seed + (i / 3) * 5);
    return kit_test::encode_jpeg(w, h, 3, rgb, 90);
  }
  // Quotes paths for the shell so that spaces in the scratch folder survive.
  std::string q(const std::string& name) const { return "'" + path(name) + "'"; }

  // The bytes a single conversion of the same picture writes.
  std::vector<uint8_t> single(const std::string& in, const std::string& ext, const std::string& options) {
    // The single-file output takes the input's stem and the given extension, inside "single/".
    const std::string out = "single/" + fs::path(in).stem().string() + ext;
    fs::create_directories(dir / "single");
    // Removing the old output first means a stale file cannot pass for a fresh one.
    fs::remove(dir / out);
    CommandRun r = run_dravik("convert " + q(in) + " -o " + q(out) + " " + options);
    EXPECT_EQ(r.code, 0) << r.out;
    return read_all(path(out));
  }
};

TEST_F(Batch, ConvertsAFolderTreeLikeSingleConversions) {
  struct Case {
    std::string options;
    bool recursive;
    const char* ext;
  } cases[] = {
      {"", false, ".bpp"},
      {"-r --bits 2 --scan 3 -j 1", true, ".bpp"},
      {"-r --to c --bits 4 --no-header", true, ".c"},
      {"-r --to bpp --no-header --reverse --thresholds 100", true, ".bpp"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "out");
    CommandRun r = run_dravik("convert " + q("in") + " -o " + q("out/") + " " + c.options);
    SCOPED_TRACE(c.options + "\n" + r.out);
    // Exit code 1 comes only from bad.jpg failing; every other picture converts.
    EXPECT_EQ(r.code, 1);  // bad.jpg
    EXPECT_EQ(count_of(r.out, "bad.jpg: "), 1u);
    EXPECT_NE(r.out.find("该文件不能作为可识别的图象数据文件打开！"), std::string::npos);

    std::vector<std::string> good = {"a.bmp", "b.JPG"};
    if (c.recursive) good.insert(good.end(), {"sub/c.bmp", "sub/deep/d.jpeg"});
    // Off a terminal: one line per file written, and the count at the end.
    EXPECT_EQ(count_of(r.out, "wrote "), good.size());
    // Without -r the output reads "converted 2 of 3 pictures, 1 failed"; with -r, "4 of 5".
    EXPECT_NE(r.out.find("converted " + std::to_string(good.size()) + " of " + std::to_string(good.size() + 1) +
                         " pictures, 1 failed"),
              std::string::npos);
    for (const auto& in : good) {
      // Outputs mirror the input's subfolders with the extension replaced: "sub/deep/d.jpeg"
      // becomes "out/sub/deep/d.c".
      const std::string out = (fs::path("out") / fs::path(in).parent_path() / fs::path(in).stem()).string() + c.ext;
      ASSERT_TRUE(fs::exists(dir / out)) << out;
      // The same options less those of the batch form.
      std::string options;
      std::istringstream words(c.options);
      // Drops the options that only the batch form takes: -r, plus --to and -j together with their
      // values. "-r --bits 2 --scan 3 -j 1" becomes "--bits 2 --scan 3 ".
      for (std::string w; words >> w;) {
        if (w == "--to" || w == "-j")
          words >> w;
        else if (w != "-r")
          options += w + " ";
      }
      EXPECT_EQ(read_all(path(out)), single("in/" + in, c.ext, options)) << out;
      // Headerless bpp outputs also need their ".des" side file beside them.
      if (options.find("--no-header") != std::string::npos && std::string(c.ext) == ".bpp") {
        EXPECT_TRUE(fs::exists(dir / (out + ".des"))) << out;
      }
    }
    // Without -r nothing below the top folder is converted, so no output subfolder appears.
    EXPECT_EQ(fs::exists(dir / "out/sub"), c.recursive);
    EXPECT_FALSE(fs::exists(dir / "out/notes.bpp"));
    EXPECT_FALSE(fs::exists(dir / "out/.hidden.bpp"));
    EXPECT_FALSE(fs::exists(dir / "out/bad.bpp"));
  }
}

TEST_F(Batch, ExistingOutputsAreKeptUnlessForced) {
  fs::create_directories(dir / "out");
  // Two inputs into an existing folder selects the batch form.
  ASSERT_EQ(run_dravik("convert " + q("in/a.bmp") + " " + q("in/sub/c.bmp") + " -o " + q("out")).code, 0);
  const auto a = read_all(path("out/a.bpp"));
  // A marker byte that must survive a run without --force.
  write_all(path("out/c.bpp"), bytes_of({42}));

  CommandRun r = run_dravik("convert " + q("in/a.bmp") + " " + q("in/sub/c.bmp") + " -o " + q("out"));
  EXPECT_EQ(r.code, 1) << r.out;
  // Both outputs already exist, so each is reported once and the run ends with code 1.
  EXPECT_EQ(count_of(r.out, "exists (use --force to replace it)"), 2u) << r.out;
  EXPECT_EQ(read_all(path("out/c.bpp")), bytes_of({42}));

  r = run_dravik("convert " + q("in/a.bmp") + " " + q("in/sub/c.bmp") + " -o " + q("out") + " --force");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(read_all(path("out/a.bpp")), a);
  // With --force the replaced file equals a plain single conversion of the same picture.
  EXPECT_EQ(read_all(path("out/c.bpp")), single("in/sub/c.bmp", ".bpp", ""));
}

TEST_F(Batch, EveryProblemIsReportedAndTheRestConverts) {
  // a.jpg would write the same out/a.bpp as a.bmp, so one of the two is refused with "would
  // write".
  write_all(path("in/a.jpg"), jpeg(4, 4, 0));  // the same output as a.bmp
  // 801 pixels wide is rejected with the tool's own message.
  std::vector<uint8_t> big(801 * 2 * 3, 0);
  write_all(path("in/wide.bmp"), kit::write_bmp_24(801, 2, big.data()));
  // A file where an output folder should go: the pictures below it cannot be written.
  fs::create_directories(dir / "out");
  // A file named out/sub stops the output folder being made for sub/c.bmp and sub/deep/d.jpeg.
  write_all(path("out/sub"), bytes_of({1}));
  CommandRun r =
      run_dravik("convert " + q("in") + " " + q("missing.bmp") + " " + q("nowhere") + " -o " + q("out/") + " -r");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(count_of(r.out, "cannot make the folder"), 2u) << r.out;  // sub/c.bmp, sub/deep/d.jpeg
  EXPECT_EQ(count_of(r.out, "would write"), 1u) << r.out;
  EXPECT_NE(r.out.find("missing.bmp: cannot read"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("wide.bmp: DRAVIK: "), std::string::npos) << r.out;  // too large, with the tool's message
  EXPECT_EQ(count_of(r.out, "wrote "), 2u) << r.out;  // a.bmp, b.JPG
  // Nine inputs: seven pictures in the tree plus missing.bmp and nowhere. Only a.bmp and b.JPG are
  // written; bad.jpg, c, d, a.jpg, wide.bmp, missing.bmp and nowhere fail.
  EXPECT_NE(r.out.find("converted 2 of 9 pictures, 7 failed"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(dir / "out/b.bpp"));
}

TEST_F(Batch, ModeAndUsage) {
  struct Case {
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {"convert " + q("in") + " -o " + q("o1/") + " --to png", 2, "--to takes bpp or c"},
      {"convert " + q("in") + " -o " + q("o1/") + " -j 0", 2, "-j takes"},
      {"convert " + q("in") + " -o " + q("o1/") + " --edit", 2, "--edit"},
      {"convert " + q("in/a.bmp") + " -o " + q("x.bpp") + " --to c", 2, "into a folder"},
      {"convert " + q("in/a.bmp") + " -o " + q("x.bpp") + " -r", 2, "into a folder"},
      {"convert " + q("in/a.bmp") + " " + q("in/sub/c.bmp") + " -o " + q("x.bpp"), 2, "end it with '/'"},
      {"convert " + q("in") + " -o " + q("x.c"), 2, "end it with '/'"},
      // Each of the batch rule's triggers: several inputs, an existing folder, a trailing '/'.
      {"convert " + q("in/a.bmp") + " " + q("in/sub/c.bmp") + " -o " + q("o2"), 0, "converted 2 of 2"},
      {"convert " + q("in/a.bmp") + " -o " + q("in/sub"), 0, "converted 1 of 1"},
      {"convert " + q("in/a.bmp") + " -o " + q("o3/"), 0, "converted 1 of 1"},
      {"convert --help", 0, "-j N"},
  };
  for (const auto& c : cases) {
    CommandRun r = run_dravik(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    // Each case's output must contain its expected text, whether it is a usage error with code 2
    // or a count.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
  EXPECT_TRUE(fs::exists(dir / "o2/c.bpp"));
  // in/sub already exists as a folder, so a single input aimed at it goes inside it.
  EXPECT_TRUE(fs::exists(dir / "in/sub/a.bpp"));
  EXPECT_TRUE(fs::exists(dir / "o3/a.bpp"));
  // Usage errors stop the run before any output folder is made.
  EXPECT_FALSE(fs::exists(dir / "o1"));
  EXPECT_FALSE(fs::exists(dir / "x.bpp"));
  EXPECT_FALSE(fs::exists(dir / "x.c"));
}

}  // namespace
}  // namespace dravik::test
