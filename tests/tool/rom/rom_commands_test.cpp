// The ROM commands of the built `dravik`, run as a user would run them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/base/gbk.h"
#include "tool/rom/faf_generators.h"
#include "rom_test_support.h"
#include "tests/support/shell_quote.h"

namespace dravik {
namespace {

using testing_support::pattern_bytes;
using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

using kit_test::shell_quote;

// Exit code of the run, or -1 when the shell did not exit normally; out and err hold the bytes of
// its redirected streams.
struct Outcome {
  int code = -1;
  std::string out, err;
};

class RomCommands : public ::testing::Test {
 protected:
  // Runs dravik with the arguments in the temporary folder, with a fixed time and an
  // editor command that does not exist, so that a started editor shows up on stderr.
  // limit_blocks > 0 runs it under that file-size limit (512-byte blocks), a full disk's stand-in.
  Outcome dravik(const std::vector<std::string>& args, int limit_blocks = 0) {
    // Runs in the temporary folder: an optional ulimit -f prefix, then the binary with
    // KIT_FIXED_TIME and DRAVIK_EDITOR set for this run only, each argument shell-quoted.
    std::string command = (limit_blocks > 0 ? "ulimit -f " + std::to_string(limit_blocks) + "; " : std::string()) +
                          "cd " + shell_quote(tmp.path()) +
                          " && KIT_FIXED_TIME='2002-03-05 09:07' DRAVIK_EDITOR=dravik-test-no-such-editor " +
                          shell_quote(KIT_BINARY_DIR "/dravik");
    for (const std::string& a : args) command += " " + shell_quote(a);
    // Both streams go to files inside the temporary folder and are overwritten by each run; their
    // names do not start with '.', so the checks for leftover temporary files pass over them.
    command += " >" + shell_quote(tmp / "stdout.txt") + " 2>" + shell_quote(tmp / "stderr.txt");
    // The whole line is one quoted word for sh -c, so the ulimit and cd apply to that shell only,
    // not to the test process.
    int status = std::system(("sh -c " + shell_quote(command)).c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = read_bytes(tmp / "stdout.txt");
    o.err = read_bytes(tmp / "stderr.txt");
    return o;
  }
  bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  // Each test gets its own folder, and every relative path in the commands resolves against it.
  TempFolder tmp;
};

TEST_F(RomCommands, SampleThenRomWritesThePairAndPrintsThePaths) {
  ASSERT_EQ(dravik({"faf-sample", "s.faf"}).code, 0);
  EXPECT_EQ(read_bytes(tmp / "s.faf"), sample_description_text());
  // The data files the sample description names, 600 bytes in all, since rom must run on them
  // without a message.
  write_bytes(tmp / "ascii.data", pattern_bytes(100));
  write_bytes(tmp / "hz.data", pattern_bytes(200));
  write_bytes(tmp / "abc.data", pattern_bytes(300));
  std::filesystem::create_directories(tmp / "out");

  Outcome o = dravik({"rom", "s.faf", "-o", "out"});
  EXPECT_EQ(o.code, 0) << o.err;
  // Paths are printed ROM first, then header, relative to the working folder.
  EXPECT_EQ(o.out, "out/myrom\nout/myrom.h\n");
  EXPECT_EQ(o.err, "");
  // 0x800000 bytes is far more than the 600 data bytes, so the ROM's length comes from the
  // description, not from the data.
  EXPECT_EQ(std::filesystem::file_size(tmp / "out/myrom"), 0x800000u);
  // 0x12c in the copied element is the 300 bytes written to abc.data; header lines end in CR LF.
  EXPECT_TRUE(has(read_bytes(tmp / "out/myrom.h"), "#define   ROM_ABC                   0x1010064L /*<file name=\"abc.data\" size=\"0x12c\" address=\"0x10064\">*/\r\n"));

  // With --edit the run still succeeds; the editor that cannot be started is only reported on
  // stderr.
  Outcome edited = dravik({"rom", "s.faf", "-o", "out", "--edit"});
  EXPECT_EQ(edited.code, 0);
  EXPECT_TRUE(has(edited.err, "could not start the text editor on out/myrom.h")) << edited.err;
}

TEST_F(RomCommands, RomDescriptionBesideItsDataFromAnotherFolder) {
  std::filesystem::create_directories(tmp / "proj/data");
  std::filesystem::create_directories(tmp / "build");
  write_bytes(tmp / "proj/data/a.bin", "abc");
  // The data name uses a backslash and is relative to the description's folder, yet it resolves
  // from a run in the parent folder.
  write_bytes(tmp / "proj/rom.faf", "<romfile name=\"rom.bin\">=<file name=\"data\\a.bin\">\r\n");
  Outcome o = dravik({"rom", "proj/rom.faf", "-o", "build"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(read_bytes(tmp / "build/rom.bin"), "abc");
}

TEST_F(RomCommands, StoppedRunExitsOneWithTheMessageAndKeepsTheFiles) {
  write_bytes(tmp / "a.bin", "a");
  // The missing name is written in GBK; the expected message carries it as the test's UTF-8
  // literal.
  write_bytes(tmp / "d.faf", "<romfile name=\"r\">=<file name=\"a.bin\">+<file name=\"" +
                                 kit::utf8_to_gbk("缺少.bin") + "\">");
  std::filesystem::create_directories(tmp / "out");
  Outcome o = dravik({"rom", "d.faf", "-o", "out", "--edit"});
  // Exit 1, both paths still printed, and the ROM keeps what was written before the stop; the
  // exact stderr shows that no editor is started despite --edit.
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.err, "Dravik-Pixmolt: 打不开数据文件\"缺少.bin\"!\n");
  EXPECT_EQ(o.out, "out/r\nout/r.h\n");
  EXPECT_EQ(read_bytes(tmp / "out/r"), "a");
}

// Failures of a well-formed command exit 1 and usage errors exit 2; no case in the table may write
// into out.
TEST_F(RomCommands, RomRefusalsAndUsageErrors) {
  std::filesystem::create_directories(tmp / "out");
  write_bytes(tmp / "empty.faf", "// nothing\r\n");
  write_bytes(tmp / "bad.faf", "<romfile macro=\"R\">=");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err_part;
  } cases[] = {
      {{"rom", "empty.faf", "-o", "out"}, 1, "holds no element"},
      {{"rom", "bad.faf", "-o", "out"}, 1, "no name or is not followed by '='"},
      {{"rom", "none.faf", "-o", "out"}, 1, "cannot read the description"},
      {{"rom", "empty.faf", "-o", "nosuch"}, 1, "nosuch is not a folder"},
      {{"rom", "empty.faf"}, 2, "no output folder"},
      {{"rom", "-o", "out"}, 2, "no description"},
      {{"rom", "empty.faf", "-o"}, 2, "-o needs a folder"},
      {{"rom", "empty.faf", "-o", "out", "--force"}, 2, "unknown option --force"},
  };
  for (const Case& c : cases) {
    Outcome o = dravik(c.args);
    // The second argument names the case in a failure.
    EXPECT_EQ(o.code, c.code) << c.args[1];
    EXPECT_TRUE(has(o.err, c.err_part)) << o.err;
  }
  EXPECT_TRUE(std::filesystem::is_empty(tmp / "out"));
  Outcome help = dravik({"rom", "--help"});
  EXPECT_EQ(help.code, 0);
  // --help is not an error: exit 0 with the usage text on stdout.
  EXPECT_TRUE(has(help.out, "usage: dravik rom DESC.faf -o OUTDIR"));
}

TEST_F(RomCommands, FafSampleAsksThroughForce) {
  write_bytes(tmp / "s.faf", "mine");
  // An existing file is refused with exit 1 and kept as it was until --force is given.
  Outcome refused = dravik({"faf-sample", "s.faf"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(has(refused.err, "该文件已经存在，要覆盖吗？"));
  EXPECT_EQ(read_bytes(tmp / "s.faf"), "mine");
  Outcome forced = dravik({"faf-sample", "s.faf", "--force"});
  EXPECT_EQ(forced.code, 0);
  EXPECT_EQ(read_bytes(tmp / "s.faf"), sample_description_text());
  // Without --edit no editor is started, so nothing about one reaches stderr.
  EXPECT_FALSE(has(forced.err, "text editor"));
  EXPECT_EQ(dravik({"faf-sample"}).code, 2);
  EXPECT_EQ(dravik({"faf-sample", "a.faf", "b.faf"}).code, 2);
}

TEST_F(RomCommands, FafFolderWritesAbsolutePathsThatRomCanRun) {
  std::filesystem::create_directories(tmp / "data");
  std::filesystem::create_directories(tmp / "out");
  write_bytes(tmp / "data/b.bin", "BB");
  write_bytes(tmp / "data/a.bin", "A");
  Outcome o = dravik({"faf-folder", "data", "-o", "list.faf"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, "list.faf\n");
  // Run from another folder: the names are absolute.
  std::filesystem::create_directories(tmp / "elsewhere");
  // Moving the list away from data shows its names are absolute, not relative to the list's
  // folder.
  std::filesystem::rename(tmp / "list.faf", tmp / "elsewhere/list.faf");
  Outcome r = dravik({"rom", "elsewhere/list.faf", "-o", "out"});
  EXPECT_EQ(r.code, 0) << r.err;
  // a.bin's byte comes first although a.bin was written second.
  EXPECT_EQ(read_bytes(tmp / "out/myrom"), "ABB");
  EXPECT_TRUE(has(read_bytes(tmp / "out/myrom.h"), "#define   B                         0x1L /*"));

  // An existing list is refused without --force; a missing folder fails with 1 and a missing -o is
  // a usage error with 2.
  EXPECT_EQ(dravik({"faf-folder", "data", "-o", "elsewhere/list.faf"}).code, 1);
  EXPECT_EQ(dravik({"faf-folder", "data", "-o", "elsewhere/list.faf", "--force"}).code, 0);
  EXPECT_EQ(dravik({"faf-folder", "nosuch", "-o", "x.faf"}).code, 1);
  EXPECT_EQ(dravik({"faf-folder", "data"}).code, 2);
}

TEST_F(RomCommands, Bin2cConvertsRefusesAndReplaces) {
  write_bytes(tmp / "seventeen.bin", pattern_bytes(17));
  write_bytes(tmp / "out.c", "old");
  Outcome o = dravik({"bin2c", "seventeen.bin", "-o", "out.c"});
  EXPECT_EQ(o.code, 0) << o.err;
  const std::string text = read_bytes(tmp / "out.c");
  // The array is named Data_ plus the file's stem and sized by its length; bytes are written as 0X
  // and two hex digits, and a line break follows the sixteenth byte.
  EXPECT_TRUE(has(text, "const unsigned char Data_seventeen[17]={\r\n0X01,0X02,"));
  EXPECT_TRUE(has(text, "0X10,\r\n0X11,};\r\n"));

  // 1048577 is one byte over 1 MiB: refused with exit 1, and no output file is made.
  write_bytes(tmp / "big.bin", pattern_bytes(1048577));
  Outcome big = dravik({"bin2c", "big.bin", "-o", "big.c"});
  EXPECT_EQ(big.code, 1);
  EXPECT_EQ(big.err, "Dravik-Pixmolt: 该文件尺寸大于1M不能转换！\n");
  EXPECT_FALSE(std::filesystem::exists(tmp / "big.c"));

  Outcome missing = dravik({"bin2c", "none.bin", "-o", "none.c"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_TRUE(has(missing.err, "cannot read none.bin"));
  EXPECT_EQ(dravik({"bin2c", "seventeen.bin"}).code, 2);
  // --force is not a bin2c option, so passing it is a usage error.
  EXPECT_EQ(dravik({"bin2c", "seventeen.bin", "-o", "x.c", "--force"}).code, 2);

  // out.c already exists and is replaced without --force; only the editor start is reported.
  Outcome edited = dravik({"bin2c", "seventeen.bin", "-o", "out.c", "--edit"});
  EXPECT_EQ(edited.code, 0);
  EXPECT_TRUE(has(edited.err, "could not start the text editor on out.c"));
}

// A ROM that cannot be written whole (a file-size limit standing in for a full
// disk) leaves the previous pair of outputs as it was and says what failed.
TEST_F(RomCommands, FailedWriteKeepsThePreviousPair) {
  write_bytes(tmp / "small.data", pattern_bytes(100));
  write_bytes(tmp / "r.faf", "<romfile name=\"r.bin\"> = <file name=\"small.data\">");
  std::filesystem::create_directories(tmp / "out");
  // A first successful run leaves the pair that the failed run must not touch.
  ASSERT_EQ(dravik({"rom", "r.faf", "-o", "out"}).code, 0);
  const std::string old_rom = read_bytes(tmp / "out/r.bin");
  const std::string old_header = read_bytes(tmp / "out/r.h");

  // Now ask for 1 MiB of room under a 64 KiB limit.
  write_bytes(tmp / "r.faf", "<romfile name=\"r.bin\" size=\"0x100000\"> = <file name=\"small.data\">");
  // Same shape as the command dravik() builds, but without the fixed-time and editor variables.
  std::string command = "ulimit -f 64; cd " + shell_quote(tmp.path()) + " && " + shell_quote(KIT_BINARY_DIR "/dravik") +
                        " rom r.faf -o out >" + shell_quote(tmp / "stdout.txt") + " 2>" + shell_quote(tmp / "stderr.txt");
  int status = std::system(("sh -c " + dravik::shell_quote(command)).c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_TRUE(has(read_bytes(tmp / "stderr.txt"), "out/r.bin\"失败：File too large")) << read_bytes(tmp / "stderr.txt");
  // Neither file of the pair changes: the ROM keeps its old bytes and the header is not replaced
  // either.
  EXPECT_EQ(read_bytes(tmp / "out/r.bin"), old_rom);
  EXPECT_EQ(read_bytes(tmp / "out/r.h"), old_header);
  // Temporary files are taken to be names starting with '.'; none may remain in out.
  for (const auto& entry : std::filesystem::directory_iterator(tmp / "out"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
}

// Every writer of the commands writes through a symbolic link to the file it
// names (the link stays a link), as editors do.
TEST_F(RomCommands, OutputsThatAreSymbolicLinksAreWrittenThrough) {
  std::filesystem::create_directories(tmp / "real");
  std::filesystem::create_directories(tmp / "out");
  write_bytes(tmp / "in.bin", "abc");
  write_bytes(tmp / "r.faf", "<romfile name=\"r.bin\">=<file name=\"in.bin\">");
  for (const char* name : {"in.c", "s.faf", "out/r.bin", "out/r.h"}) {
    // Drops the path up to its first '/': out/r.bin gives r.bin, and for in.c find returns npos,
    // which plus one is 0, so the whole name is kept.
    write_bytes(tmp / ("real/" + std::string(name).substr(std::string(name).find('/') + 1)), "old");
  }
  std::filesystem::create_symlink("real/in.c", tmp / "in.c");
  std::filesystem::create_symlink("real/s.faf", tmp / "s.faf");
  // A relative link target is read from the link's own folder, hence ../real for the links inside
  // out.
  std::filesystem::create_symlink("../real/r.bin", tmp / "out/r.bin");
  std::filesystem::create_symlink("../real/r.h", tmp / "out/r.h");

  // Each writer runs once through the links; the checks read the real files, then confirm every
  // link is still a link.
  EXPECT_EQ(dravik({"bin2c", "in.bin", "-o", "in.c"}).code, 0);
  EXPECT_EQ(dravik({"faf-sample", "s.faf", "--force"}).code, 0);
  EXPECT_EQ(dravik({"rom", "r.faf", "-o", "out"}).code, 0);
  EXPECT_TRUE(has(read_bytes(tmp / "real/in.c"), "Data_in[3]={\r\n0X61,0X62,0X63,};"));
  EXPECT_EQ(read_bytes(tmp / "real/s.faf"), sample_description_text());
  EXPECT_EQ(read_bytes(tmp / "real/r.bin"), "abc");
  EXPECT_TRUE(has(read_bytes(tmp / "real/r.h"), "#define"));
  for (const char* link : {"in.c", "s.faf", "out/r.bin", "out/r.h"})
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / link)) << link;
}

// A write that fails says which file, what failed and the system's reason, exits 1
// and leaves the old output as it was: a file-size limit stands in for a full disk,
// a missing folder for one where the temporary file cannot be made.
TEST_F(RomCommands, FailedWritesSayWhyAndKeepTheOldOutput) {
  write_bytes(tmp / "big.bin", pattern_bytes(200000));
  std::filesystem::create_directories(tmp / "data");
  // 400 long names make the header large while the ROM gets one byte per file.
  for (int i = 0; i < 400; ++i) write_bytes(tmp / ("data/file_with_a_long_name_" + std::to_string(i)), "x");
  write_bytes(tmp / "big.faf", "<romfile name=\"rbig.bin\">=<file name=\"big.bin\">");
  write_bytes(tmp / "nosuch.faf", "<romfile name=\"nosuch/r.bin\">=<file name=\"big.bin\">");
  // 400 bytes of ROM, but a header of about 48 KB: only the header's write fails.
  std::string many = "<romfile name=\"rmany.bin\">=";
  // '+' goes before every element but the first.
  for (int i = 0; i < 400; ++i) many += (i ? "+" : "") + std::string("<file name=\"data/file_with_a_long_name_") + std::to_string(i) + "\">";
  write_bytes(tmp / "many.faf", many);
  struct Case {
    std::vector<std::string> args;
    int limit_blocks;     // 0: no limit
    const char* output;   // kept as "old", or absent
    const char* reason;
  } cases[] = {
      {{"bin2c", "big.bin", "-o", "big.c"}, 64, "big.c", "File too large"},
      {{"bin2c", "big.bin", "-o", "nosuch/big.c"}, 0, "nosuch/big.c", "No such file or directory"},
      {{"faf-sample", "s.faf", "--force"}, 1, "s.faf", "File too large"},
      {{"faf-sample", "nosuch/s.faf"}, 0, "nosuch/s.faf", "No such file or directory"},
      {{"faf-folder", "data", "-o", "list.faf", "--force"}, 8, "list.faf", "File too large"},
      {{"faf-folder", "data", "-o", "nosuch/list.faf"}, 0, "nosuch/list.faf", "No such file or directory"},
      {{"rom", "big.faf", "-o", "."}, 64, "rbig.bin", "File too large"},
      {{"rom", "nosuch.faf", "-o", "."}, 0, "nosuch/r.bin", "No such file or directory"},
      {{"rom", "many.faf", "-o", "."}, 8, "rmany.h", "File too large"},
  };
  for (const Case& c : cases) {
    const std::string what = c.args[0] + " -> " + c.output;
    // Outputs inside the missing nosuch folder cannot be seeded, so only names without '/' get an
    // "old" file to compare afterwards.
    const bool has_old = std::string(c.output).find('/') == std::string::npos;
    if (has_old) write_bytes(tmp / c.output, "old");
    Outcome o = dravik(c.args, c.limit_blocks);
    EXPECT_EQ(o.code, 1) << what;
    EXPECT_TRUE(has(o.err, c.output)) << what << ": " << o.err;
    EXPECT_TRUE(has(o.err, c.reason)) << what << ": " << o.err;
    // Nothing is printed on stdout when a write fails, so output paths appear only after success.
    EXPECT_EQ(o.out, "") << what;
    if (has_old) {
      EXPECT_EQ(read_bytes(tmp / c.output), "old") << what;
    }
  }
  // The ROM goes in place only with its header.
  EXPECT_FALSE(std::filesystem::exists(tmp / "rmany.bin"));
  // Here the outputs sit in the temporary folder itself, so no dot-named file may remain there.
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
}

TEST_F(RomCommands, FafFolderSaysWhyAFolderCannotBeListed) {
  write_bytes(tmp / "plain", "not a folder");
  struct Case {
    const char* folder;
    const char* reason;
  } cases[] = {{"nosuch", "No such file or directory"}, {"plain", "Not a directory"}};
  // Each message gives the folder and the system's reason, and leaves the list file out; no x.faf
  // is ever created.
  for (const Case& c : cases) {
    Outcome o = dravik({"faf-folder", c.folder, "-o", "x.faf"});
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(has(o.err, std::string("cannot list ") + c.folder + ": " + c.reason)) << o.err;
    EXPECT_FALSE(has(o.err, "x.faf")) << o.err;
  }
  EXPECT_FALSE(std::filesystem::exists(tmp / "x.faf"));
}

TEST_F(RomCommands, RomNameThatIsNotGbkIsCalledSo) {
  std::filesystem::create_directories(tmp / "out");
  write_bytes(tmp / "a.bin", "a");
  write_bytes(tmp / "bad.faf", "<romfile name=\"r\x80\xFF.bin\">=<file name=\"a.bin\">");
  write_bytes(tmp / "up.faf", "<romfile name=\"../r.bin\">=<file name=\"a.bin\">");
  // A name with bytes that are not GBK gets a message naming GBK rather than the one the second
  // case expects for a name climbing out with ..; neither run writes into out.
  Outcome bad = dravik({"rom", "bad.faf", "-o", "out"});
  EXPECT_EQ(bad.code, 1);
  EXPECT_TRUE(has(bad.err, "GBK")) << bad.err;
  EXPECT_FALSE(has(bad.err, "相对路径")) << bad.err;
  Outcome up = dravik({"rom", "up.faf", "-o", "out"});
  EXPECT_EQ(up.code, 1);
  EXPECT_TRUE(has(up.err, "相对路径")) << up.err;
  EXPECT_TRUE(std::filesystem::is_empty(tmp / "out"));
}

// A ROM whose sizes already say it passes 4 GiB is refused before a byte is written:
// under a 512 KiB file-size limit, a run that started writing would fail to write
// instead. Sizes of files on disk count as they are; declared sizes as declared.
TEST_F(RomCommands, RomPast4GiBIsRefusedFromItsSizesBeforeWriting) {
  write_bytes(tmp / "a.bin", "a");
  write_bytes(tmp / "big.bin", "");
  // 0xFFFFFFF0 is 16 bytes under 4 GiB, so any data beside it passes the limit; the resize makes a
  // sparse file that takes no disk room.
  std::filesystem::resize_file(tmp / "big.bin", UINT64_C(0xFFFFFFF0));  // sparse
  std::string declared = "<romfile name=\"r\">=";
  // 86 declared sizes of 0x3000000 total 4328521728, over 2^32 = 4294967296, while 85 total
  // 4278190080, so the 86th a.bin is the one that passes; a.bin itself holds one byte.
  for (int i = 0; i < 86; ++i) declared += std::string(i ? "+" : "") + "<file name=\"a.bin\" size=\"0x3000000\">";
  struct Case {
    const char* what;
    std::string description;
    const char* named;  // the data file the message names
  } cases[] = {
      {"a large file, then a declared size", "<romfile name=\"r\">=<file name=\"big.bin\">+<file name=\"a.bin\" size=\"0x100\">", "a.bin"},
      {"a large file after a small one", "<romfile name=\"r\">=<file name=\"a.bin\" size=\"0x100\">+<file name=\"big.bin\">", "big.bin"},
      {"declared sizes alone", declared, "a.bin"},
  };
  std::filesystem::create_directories(tmp / "out");
  write_bytes(tmp / "out/r", "old");
  // First case: 0xFFFFFFF0 plus the declared 0x100 passes at a.bin; second case: 0x100 plus
  // 0xFFFFFFF0 passes at big.bin.
  for (const Case& c : cases) {
    write_bytes(tmp / "d.faf", c.description);
    // 1024 blocks is far below the ROM's size, so a run that had begun writing would fail with a
    // write error instead; the exact message shows the refusal came from the sizes alone.
    Outcome o = dravik({"rom", "d.faf", "-o", "out"}, 1024);
    EXPECT_EQ(o.code, 1) << c.what;
    EXPECT_EQ(o.err, std::string("Dravik-Pixmolt: 加入数据文件\"") + c.named + "\"后ROM数据的长度将超过4G字节，运行停止！\n")
        << c.what;
    EXPECT_EQ(o.out, "") << c.what;
    // The old ROM is kept and no header is made.
    EXPECT_EQ(read_bytes(tmp / "out/r"), "old") << c.what;
    EXPECT_FALSE(std::filesystem::exists(tmp / "out/r.h")) << c.what;
  }
}

}  // namespace
}  // namespace dravik
