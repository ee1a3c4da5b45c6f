// The text editor command: $DRAVIK_EDITOR is split into words as a shell would
// split a plain command (quotes allowed, nothing evaluated), and the file's path
// is passed as one more argument whatever it holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/base/process.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// nullopt marks an unclosed quote, a trailing backslash or input with no words. `ed ''` still
// yields an empty word. `$(...)`, backticks and `;` are split on blanks only and never evaluated.
TEST(EditorCommand, WordsOfTheVariable) {
  struct Case {
    const char* text;
    std::optional<Words> words;
  } cases[] = {
      {"vi", Words{"vi"}},
      {"code --wait", Words{"code", "--wait"}},
      {"  emacsclient\t-n  ", Words{"emacsclient", "-n"}},
      {"'/opt/my editor/bin/ed' -x", Words{"/opt/my editor/bin/ed", "-x"}},
      {"\"/opt/my editor/ed\" --title=\"a b\"", Words{"/opt/my editor/ed", "--title=a b"}},
      {"ed 'it''s'", Words{"ed", "its"}},
      {"ed \"say \\\"hi\\\" \\\\ \\$HOME\"", Words{"ed", "say \"hi\" \\ $HOME"}},
      {"ed \"keep \\n\"", Words{"ed", "keep \\n"}},
      {"ed a\\ b", Words{"ed", "a b"}},
      {"ed $(rm -rf x) `y` ;z", Words{"ed", "$(rm", "-rf", "x)", "`y`", ";z"}},
      {"ed ''", Words{"ed", ""}},
      {"ed 'open", std::nullopt},
      {"ed \"open", std::nullopt},
      {"ed \\", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_words(c.text), c.words) << c.text;
  }
}

// A stand-in editor that writes its arguments, one a line, to a file.
class EditorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps parallel runs apart, and any leftover folder is
    // removed first.
    folder_ = fs::path(::testing::TempDir()) / ("kit_editor_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    // The space in "bin dir" forces the script's path to be quoted inside DRAVIK_EDITOR.
    fs::create_directories(folder_ / "bin dir");
    script_ = folder_ / "bin dir" / "record-args";
    // The script writes args.tmp and then renames it, so once args exists it is complete.
    std::ofstream(script_) << "#!/bin/sh\n"
                              "out=\"$(dirname \"$0\")/../args\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                              "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script_, fs::perms::owner_all);
  }
  void TearDown() override {
    ::unsetenv("DRAVIK_EDITOR");
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The editor is started detached: wait (boundedly) for what it recorded.
  std::string recorded() {
    const fs::path args = folder_ / "args";
    // Polls up to 1000 times at 10 ms, about 10 seconds; if args never appears, the read gives an
    // empty string and the comparison fails.
    for (int i = 0; i < 1000 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_, script_;
};

TEST_F(EditorRun, StartsTheEditorWithItsWordsAndThePathAsOneArgument) {
  const std::string editor = "'" + script_.string() + "' --wait -n \"two words\"";
  ::setenv("DRAVIK_EDITOR", editor.c_str(), 1);
  // The path is full of shell syntax and must come back unchanged as one line, and no "pwned" file
  // may appear.
  const std::string path = "a;b $(touch pwned) \"q\" 'r'.c";
  ASSERT_TRUE(start_text_editor(path));
  EXPECT_EQ(recorded(), "--wait\n-n\ntwo words\n" + path + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(EditorRun, AnEditorThatCannotBeStartedIsReported) {
  // Both a program that does not exist and a command that cannot be split must make
  // start_text_editor return false.
  for (const char* editor : {"dravik-test-no-such-editor --wait", "'unclosed quote"}) {
    ::setenv("DRAVIK_EDITOR", editor, 1);
    EXPECT_FALSE(start_text_editor("x.c")) << editor;
  }
}

}  // namespace
}  // namespace kit
