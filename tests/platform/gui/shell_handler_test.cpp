// Help, links and the editor with a desktop handler that is missing, fails or
// works: a failure is said in a message box that names the file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/responders.h"
#include "platform/gui/shell.h"

namespace {

namespace fs = std::filesystem;

// A folder of fake handlers that becomes the whole PATH for the test's life.
class HandlerPath {
 public:
  // The pid in the folder name keeps parallel test processes apart, and remove_all clears anything
  // left by an earlier run with the same pid.
  HandlerPath() {
    folder_ = fs::temp_directory_path() / ("kit_handlers_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The old PATH is kept only if one was set. PATH then becomes the folder alone, so only
    // handlers added here can be found.
    if (const char* path = std::getenv("PATH")) saved_ = path;
    ::setenv("PATH", folder_.c_str(), 1);
  }
  ~HandlerPath() {
    // PATH is restored only when it had a saved value.
    if (saved_) ::setenv("PATH", saved_->c_str(), 1);
    fs::remove_all(folder_);
  }
  // A shell script `name` that writes its argument to `record` and exits with `code`.
  void add(const std::string& name, int code) {
    const fs::path script = folder_ / name;
    // Each run of the script overwrites the record, so recorded() returns the argument of the
    // latest run only.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record().string() << "'\nexit "
                          << code << "\n";
    ::chmod(script.c_str(), 0755);
  }
  // The record lies inside the handler folder, so it is removed along with the folder.
  fs::path record() const { return folder_ / "argument.txt"; }
  std::string recorded() const {
    // If no handler ran, the file does not exist and the stream reads nothing, giving an empty
    // string.
    std::ifstream in(record());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path folder() const { return folder_; }

 private:
  fs::path folder_;
  std::optional<std::string> saved_;
};

// From the setup in the test: Missing adds no script, Failing adds one that exits with 4, Working
// adds one that exits with 0.
enum class Handler { Missing, Failing, Working };

struct ShellCase {
  const char* name;
  Handler handler;
  const char* editor;  // $DRAVIK_EDITOR, "" for none
  int action;          // 0 editor, 1 link, 2 help
};

class ShellHandlers : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellHandlers, AFailureIsSaidInABoxNamingTheFile) {
  const ShellCase c = GetParam();
  plat::ensure_application();
  HandlerPath path;
  // The handler looked for is the DRAVIK_EDITOR value when one is given, else xdg-open;
  // OwnEditorFailing, for example, installs a script kit-editor that exits with 4.
  const std::string handler = *c.editor ? c.editor : "xdg-open";
  if (c.handler != Handler::Missing) path.add(handler, c.handler == Handler::Failing ? 4 : 0);
  if (*c.editor) ::setenv("DRAVIK_EDITOR", c.editor, 1); else ::unsetenv("DRAVIK_EDITOR");

  // The file to open: a help page in the current folder, or any file.
  const std::string help_name = "kit_help_" + std::to_string(::getpid()) + ".html";
  // Help is given a bare page name, so its page is created in the current folder under a pid-based
  // name. The other actions get a file in the handler folder, which HandlerPath removes.
  const fs::path file = c.action == 2 ? fs::absolute(help_name) : path.folder() / "picture.c";
  std::ofstream(file) << "x";

  // The responder catches message boxes instead of showing them, logs each request and answers
  // IDOK.
  plat::ScopedResponders responders;
  std::vector<plat::MessageBoxRequest> boxes;
  responders.message_box([&](const plat::MessageBoxRequest& r) -> std::optional<int> {
    boxes.push_back(r);
    return plat::IDOK;
  });
  bool opened = false;
  switch (c.action) {
    case 0: opened = plat::start_editor(file.string()); break;
    case 1: opened = plat::open_url("file://" + file.string()); break;
    default: opened = plat::show_help(help_name); break;
  }
  ::unsetenv("DRAVIK_EDITOR");
  if (c.action == 2) fs::remove(file);

  if (c.handler == Handler::Working) {
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.empty());
    const std::string given = path.recorded();
    EXPECT_EQ(c.action == 1 ? "file://" + file.string() : file.string(), given);
  } else {
    // On failure exactly one box appears, and its text must name both the file and the handler
    // that was tried.
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(file.string()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(handler), std::string::npos) << boxes[0].text;
  }
}

// Each case is named after its name field, for example ShellHandlers/Table.LinkFailing.
INSTANTIATE_TEST_SUITE_P(
    Table, ShellHandlers,
    ::testing::Values(ShellCase{"EditorMissing", Handler::Missing, "", 0},
                      ShellCase{"EditorFailing", Handler::Failing, "", 0},
                      ShellCase{"EditorWorking", Handler::Working, "", 0},
                      ShellCase{"OwnEditorFailing", Handler::Failing, "kit-editor", 0},
                      ShellCase{"OwnEditorWorking", Handler::Working, "kit-editor", 0},
                      ShellCase{"LinkMissing", Handler::Missing, "", 1},
                      ShellCase{"LinkFailing", Handler::Failing, "", 1},
                      ShellCase{"LinkWorking", Handler::Working, "", 1},
                      ShellCase{"HelpMissing", Handler::Missing, "", 2},
                      ShellCase{"HelpFailing", Handler::Failing, "", 2},
                      ShellCase{"HelpWorking", Handler::Working, "", 2}),
    [](const ::testing::TestParamInfo<ShellCase>& info) { return std::string(info.param.name); });

TEST(ShellHelp, AMissingHelpFileIsSaidInABox) {
  plat::ensure_application();
  plat::ScopedResponders responders;
  std::vector<plat::MessageBoxRequest> boxes;
  responders.message_box([&](const plat::MessageBoxRequest& r) -> std::optional<int> {
    boxes.push_back(r);
    return plat::IDOK;
  });
  // No page is created, so show_help fails without running any handler.
  EXPECT_FALSE(plat::show_help("kit_no_such_help"));
  ASSERT_EQ(boxes.size(), 1u);
  // The box names the page with .html added to the name given.
  EXPECT_NE(boxes[0].text.find("kit_no_such_help.html"), std::string::npos) << boxes[0].text;
}

TEST(ShellTargets, FileAddressesAreShownAsPaths) {
  EXPECT_EQ(plat::shown_target("file:///a/b/DRAVIK.html"), "/a/b/DRAVIK.html");
  EXPECT_EQ(plat::shown_target("/a/b.c"), "/a/b.c");
  EXPECT_EQ(plat::shown_target("http://example.org/x"), "http://example.org/x");
}

}  // namespace

// KIT_BINARY_DIR is resolved with canonical so the expected address matches one built from the
// program's real location.
TEST(ShellTargets, TheHelpPageIsAddressedBesideTheProgram) {
  // Every program of the build, this test included, lies at the top of the build folder.
  const std::string folder = std::filesystem::canonical(KIT_BINARY_DIR).string();
  EXPECT_EQ(plat::help_page_address("DRAVIK.html"), "file://" + folder + "/DRAVIK.html");
  // shown_target turns the help address back into the plain path it points at.
  EXPECT_EQ(plat::shown_target(plat::help_page_address("DRAVIK.html")), folder + "/DRAVIK.html");
}
