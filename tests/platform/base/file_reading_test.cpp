// The readers' way into files: only regular files are read, and opening one
// that is not (a FIFO without a writer, a device, a folder) neither blocks nor
// reads. Each case runs in a child process that is killed if it hangs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/base/bmp_reader.h"
#include "platform/base/files.h"
#include "tests/support/limited_child.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

class FileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("file_reading_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(path("plain.bin"), std::ios::binary) << "BMplain";
    fs::create_directory(path("folder"));
    EXPECT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink(path("fifo"), path("link-to-fifo"));
    fs::create_symlink(path("plain.bin"), path("link-to-plain"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// Every reading function, as "read" (it got the bytes) or "refused".
const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>>& readers() {
  static const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> list = {
      {"read_file", [](const std::string& p) { return read_file(p).has_value(); }},
      {"read_file_head", [](const std::string& p) { return read_file_head(p, 4).has_value(); }},
      {"open_regular_file",
       [](const std::string& p) {
         const int fd = open_regular_file(p);
         if (fd >= 0) ::close(fd);
         return fd >= 0;
       }},
      {"open_regular_stream",
       [](const std::string& p) {
         std::FILE* f = open_regular_stream(p);
         if (f) std::fclose(f);
         return f != nullptr;
       }},
      {"MappedFile", [](const std::string& p) { return MappedFile(p, 1 << 20).ok(); }},
      {"readable_regular_file", [](const std::string& p) { return readable_regular_file(p).has_value(); }},
      {"open_regular_file with its info",
       [](const std::string& p) {
         FileInfo info;
         const int fd = open_regular_file(p, info);
         if (fd >= 0) ::close(fd);
         return fd >= 0;
       }},
  };
  return list;
}

TEST_F(FileReading, OnlyRegularFilesAreRead) {
  const struct {
    std::string name;
    bool regular;
  } cases[] = {
      {path("plain.bin"), true},        {path("link-to-plain"), true}, {path("fifo"), false},
      {path("link-to-fifo"), false},    {path("folder"), false},       {path("missing"), false},
      {"/dev/zero", false},             {"/dev/null", false},
  };
  for (const auto& c : cases) {
    for (const auto& [name, read] : readers()) {
      const auto child = kit_test::run_limited_child(
          [&](std::string& out) {
            out = read(c.name) ? "read" : "refused";
            return 0;
          },
          kit_test::kChildAddressLimit, 30);
      SCOPED_TRACE(name + " on " + c.name + ": " + child.describe());
      ASSERT_TRUE(child.exited);
      EXPECT_EQ(child.output, c.regular ? "read" : "refused");
    }
  }
}

// A file's identity and size are the same whichever way it is found and
// whichever path names it; another file's identity differs.
TEST_F(FileReading, InfoNamesTheFileItself) {
  const std::optional<FileInfo> plain = file_info(path("plain.bin"));
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->regular);
  EXPECT_EQ(plain->size, 7u);
  const std::optional<FileInfo> linked = readable_regular_file(path("link-to-plain"));
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->id, plain->id);
  EXPECT_EQ(linked->size, 7u);
  FileInfo opened;
  const int fd = open_regular_file(path("plain.bin"), opened);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);  // blocking again once checked
  EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  ::close(fd);
  EXPECT_EQ(opened.id, plain->id);
  EXPECT_EQ(opened.size, 7u);
  const std::optional<FileInfo> folder = file_info(path("folder"));
  ASSERT_TRUE(folder);
  EXPECT_FALSE(folder->regular);
  EXPECT_FALSE(folder->id == plain->id);
  EXPECT_FALSE(file_info(path("missing")));
}

// The bitmap readers open files their own way (mapped): a FIFO is refused too.
TEST_F(FileReading, BitmapReadersRefuseWhatIsNotAFile) {
  for (const std::string& name : {path("fifo"), path("link-to-fifo"), path("folder"), std::string("/dev/zero")}) {
    const auto child = kit_test::run_limited_child(
        [&](std::string& out) {
          out = read_bmp_file(name) || read_bmp_file_size(name) ? "read" : "refused";
          return 0;
        },
        kit_test::kChildAddressLimit, 30);
    SCOPED_TRACE(name + ": " + child.describe());
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.output, "refused");
  }
}

TEST_F(FileReading, MappedFileHoldsTheBytesAndLeavesTheFileAlone) {
  MappedFile file(path("plain.bin"), 100);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(file.size(), 7u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()), file.size()), "BMplain");
  file.data()[0] = 'X';  // a private view: the file keeps its bytes
  EXPECT_EQ(read_file(path("plain.bin")), (std::vector<uint8_t>{'B', 'M', 'p', 'l', 'a', 'i', 'n'}));

  EXPECT_FALSE(MappedFile(path("plain.bin"), 6).ok());  // larger than allowed
  std::ofstream(path("empty.bin"), std::ios::binary).flush();
  MappedFile empty(path("empty.bin"), 100);
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.size(), 0u);
}

}  // namespace
}  // namespace kit
