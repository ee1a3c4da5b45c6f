// The tools menu: binary to C, descriptions, the editor, ROM building; and help.
#include <filesystem>
#include <fstream>

#include "tests/tool/shell/shell_fixture.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"

namespace dravik::test {
namespace {

namespace fs = std::filesystem;
using ToolsMenu = ShellTest;

// Reads the whole file as bytes; a missing file gives an empty string because the stream yields
// nothing.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps the CR LF line ends of the descriptions byte for byte.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The description names the ROM myrom and lists a.bin, then b.bin. The file dialog is answered
// with the description and the folder dialog with out.
TEST_F(ToolsMenu, BuildRomAsksForDescriptionAndFolderAndOpensTheHeader) {
  const fs::path folder = temp_path("rom_in");
  const fs::path out = temp_path("rom_out");
  // Clearing out first means any file found holding the data was written by this command.
  fs::remove_all(out);
  fs::create_directories(folder);
  fs::create_directories(out);
  write_file((folder / "a.bin").string(), "ABCD");
  write_file((folder / "b.bin").string(), "xy");
  write_file((folder / "test.faf").string(),
             "<romfile name=\"myrom\" macro=\"ROM\">\r\n=\r\n<file name=\"a.bin\" macro=\"A\">\r\n+\r\n"
             "<file name=\"b.bin\" macro=\"B\">\r\n");
  file_answers_.push_back((folder / "test.faf").string());
  folder_answers_.push_back(out.string());
  const fs::path before = fs::current_path();
  command(kCmdBuildRom);
  ASSERT_EQ(file_requests_.size(), 1u);
  EXPECT_EQ(file_requests_[0].filters[0].text, "ROM数据合成描述文件(*.faf)");
  EXPECT_EQ(file_requests_[0].mode, plat::FileDialogMode::Open);
  // Any message box fails the test, since a successful build is expected to show none.
  for (const auto& box : boxes_) ADD_FAILURE() << "unexpected message: " << box.text;
  // The ROM holds both files end to end; the editor shows the index header.
  std::string rom;
  // The ROM is found by its content, 4 bytes of a.bin followed by 2 of b.bin, so its file name is
  // not assumed.
  for (const auto& entry : fs::directory_iterator(out))
    if (read_all(entry.path().string()) == "ABCDxy") rom = entry.path().string();
  EXPECT_FALSE(rom.empty()) << "no ROM data file in the chosen folder";
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].action, plat::ShellAction::Editor);
  EXPECT_EQ(fs::path(shell_requests_[0].target).parent_path(), out);
  EXPECT_NE(read_all(shell_requests_[0].target).find("ROM"), std::string::npos);
  // The next dialog puts the current folder back where it started.
  file_answers_.push_back("");
  command(kCmdOpen);
  EXPECT_EQ(fs::current_path(), before);
}

TEST_F(ToolsMenu, FolderDescriptionListsTheChosenFolder) {
  const fs::path folder = temp_path("faf_folder");
  fs::remove_all(folder);
  fs::create_directories(folder);
  write_file((folder / "one.dat").string(), "1");
  // The typed name has no extension and the command appends .faf. Removing that file first keeps
  // an overwrite question out of the run.
  const std::string typed = temp_path("listing");
  fs::remove(typed + ".faf");
  folder_answers_.push_back(folder.string());
  file_answers_.push_back(typed);
  command(kCmdFolderFaf);
  const std::string text = read_all(typed + ".faf");
  EXPECT_NE(text.find("one.dat"), std::string::npos);
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].target, typed + ".faf");
}

TEST_F(ToolsMenu, CancelledFolderChoiceAsksNoFile) {
  // No folder answer is queued, so the folder choice comes back cancelled and the command must
  // stop before any file dialog or editor.
  command(kCmdFolderFaf);
  EXPECT_TRUE(file_requests_.empty());
  EXPECT_TRUE(shell_requests_.empty());
}

TEST_F(ToolsMenu, SampleDescriptionIsWrittenAndOpened) {
  const std::string typed = temp_path("sample");
  fs::remove(typed + ".faf");
  file_answers_.push_back(typed);
  command(kCmdSampleFaf);
  EXPECT_NE(read_all(typed + ".faf").find("<romfile"), std::string::npos);
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].action, plat::ShellAction::Editor);
}

TEST_F(ToolsMenu, BinaryToCAsksForInputThenOutput) {
  const std::string input = temp_path("blob.bin");
  write_file(input, std::string("\x01\x02\x03", 3));
  const std::string typed = temp_path("blob_array");
  fs::remove(typed + ".c");
  // The two answers are used in order: the binary input first, then the output name, to which .c
  // is added.
  file_answers_ = {input, typed};
  command(kCmdBinaryToC);
  ASSERT_EQ(file_requests_.size(), 2u);
  EXPECT_EQ(file_requests_[0].filters[0].text, "二进制文件(*.*)");
  EXPECT_EQ(file_requests_[1].filters[0].text, "C Files(*.c)");
  const std::string text = read_all(typed + ".c");
  EXPECT_NE(text.find("Data_blob"), std::string::npos);
  // Bytes appear in the array as upper-case hex, such as 0X03.
  EXPECT_NE(text.find("0X03"), std::string::npos);
}

// Only the picture saves and the description writers ask before replacing a file.
TEST_F(ToolsMenu, BinaryToCAndRomBuildReplaceWithoutAsking) {
  const std::string input = temp_path("again.bin");
  write_file(input, std::string("\x07", 1));
  const std::string output = temp_path("again.c");
  // The existing output is replaced without a question. boxes_ is checked only at the end, so that
  // check covers both commands.
  write_file(output, "old contents");
  file_answers_ = {input, output};
  command(kCmdBinaryToC);
  EXPECT_NE(read_all(output).find("0X07"), std::string::npos);

  const fs::path folder = temp_path("rom_again");
  fs::remove_all(folder);
  fs::create_directories(folder);
  write_file((folder / "a.bin").string(), "NEW!");
  // The old myrom in the chosen folder is overwritten with the description's single file, NEW!.
  write_file((folder / "myrom").string(), "old ROM");
  write_file((folder / "again.faf").string(),
             "<romfile name=\"myrom\" macro=\"ROM\">\r\n=\r\n<file name=\"a.bin\" macro=\"A\">\r\n");
  file_answers_.push_back((folder / "again.faf").string());
  folder_answers_.push_back(folder.string());
  command(kCmdBuildRom);
  EXPECT_EQ(read_all((folder / "myrom").string()), "NEW!");
  for (const auto& box : boxes_) ADD_FAILURE() << "unexpected message: " << box.text;
}

TEST_F(ToolsMenu, OpenDescriptionStartsTheEditor) {
  const std::string faf = temp_path("edit.faf");
  write_file(faf, "<romfile name=\"r\" macro=\"R\">\r\n=\r\n");
  file_answers_.push_back(faf);
  command(kCmdOpenFaf);
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].action, plat::ShellAction::Editor);
  EXPECT_EQ(shell_requests_[0].target, faf);
}

TEST_F(ToolsMenu, HelpShowsTheHelpPage) {
  // Help goes out as a shell request for the DRAVIK page rather than as a dialog.
  command(kCmdHelp);
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].action, plat::ShellAction::Help);
  EXPECT_EQ(shell_requests_[0].target, "DRAVIK");
}

TEST_F(ToolsMenu, HelpPageExplainsEveryCommand) {
  // The page is read from the source tree. Each menu text, without its accelerator, must appear in
  // it, and &lt;romfile is the HTML-escaped form of the description tag.
  const std::string page = read_all(std::string(KIT_SOURCE_DIR) + "/docs/help/DRAVIK.html");
  for (const char* text : {"打开(*.BMP;*.JPG;*.BPP;*.C)文件", "保存为二进制图象数据文件(*.BPP)",
                           "保存为C语言格式图象数据文件(*.C)", "设置要转换成的图象数据属性",
                           "二进制数据文件转化为C语言数组描述(*.C)文件", "生成ROM数据合成描述文件(*.FAF)范例",
                           "为指定目录下的数据文件生成(*.FAF)文件", "打开(*.FAF)文件",
                           "运行(*.FAF)获得ROM数据文件", "DATAHEAD", "Nucleus", ".des", "Image_", "Data_",
                           "&lt;romfile"})
    EXPECT_NE(page.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace dravik::test

namespace dravik::test {
namespace {

TEST_F(ToolsMenu, BinaryToCRefusesLargeFilesBeforeAskingForTheOutput) {
  // The empty file must exist before resize_file can lengthen it to 1048577 bytes, one more than
  // 1048576 (1 MiB).
  const std::string input = temp_path("big.bin");
  { std::ofstream create(input, std::ios::binary); }
  std::filesystem::resize_file(input, 1048577);
  file_answers_ = {input, temp_path("never")};
  command(kCmdBinaryToC);
  // Only the input dialog is shown; the second queued answer stays unused because the size check
  // stops the command first.
  EXPECT_EQ(file_requests_.size(), 1u);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "该文件尺寸大于1M不能转换！");
  EXPECT_EQ(boxes_[0].caption, "Dravik-Pixmolt");
  EXPECT_FALSE(std::filesystem::exists(temp_path("never.c")));
}

}  // namespace
}  // namespace dravik::test
