// The atomic writers: a write replaces what the path names whole or not at all,
// through symbolic links to the file they lead to, and says why when it fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) /
            ("kit_atomic_write_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string at(const std::string& name) const { return (root_ / name).string(); }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Names in a folder that look like a writer's temporary file.
  static int leftovers(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().filename().string()[0] == '.';
    return n;
  }

  fs::path root_;
};

// Each case: the links to make (link name -> what it says), the path written,
// the file that must then hold the bytes, and the links that must still be links.
TEST_F(AtomicWrite, WritesThroughSymbolicLinksToTheirTarget) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;
    std::string written;
    std::string target;
  } cases[] = {
      {"link beside its target", {{"out.c", "real.c"}}, "out.c", "real.c"},
      {"link into another folder", {{"out.c", "sub/real.c"}}, "out.c", "sub/real.c"},
      {"link from another folder, relative to the link", {{"sub/out.c", "../real.c"}}, "sub/out.c", "real.c"},
      {"chain of links", {{"a.c", "b.c"}, {"b.c", "sub/c.c"}, {"sub/c.c", "../real.c"}}, "a.c", "real.c"},
      {"dangling link writes the file it names", {{"out.c", "sub/new.c"}}, "out.c", "sub/new.c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_);
    fs::create_directories(root_ / "sub");
    if (std::string(c.what).find("dangling") == std::string::npos) put(at(c.target), "old target");
    for (const auto& [link, says] : c.links) fs::create_symlink(says, root_ / link);

    ASSERT_TRUE(write_file_atomic(at(c.written), "new bytes")) << std::strerror(errno);
    EXPECT_EQ(read(at(c.target)), "new bytes");
    for (const auto& [link, says] : c.links) {
      EXPECT_TRUE(fs::is_symlink(root_ / link)) << link;
      EXPECT_EQ(fs::read_symlink(root_ / link).string(), says) << link;
    }
    EXPECT_EQ(leftovers(root_.string()) + leftovers(at("sub")), 0);
  }
}

TEST_F(AtomicWrite, ThroughALinkTheTargetKeepsItsMode) {
  put(at("real.sh"), "old");
  ::chmod(at("real.sh").c_str(), 0750);
  fs::create_symlink("real.sh", root_ / "link.sh");
  ASSERT_TRUE(write_file_atomic(at("link.sh"), "new"));
  struct stat st;
  ASSERT_EQ(::stat(at("real.sh").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  EXPECT_TRUE(fs::is_symlink(root_ / "link.sh"));
}

TEST_F(AtomicWrite, ALoopOfLinksIsRefusedAndWritesNothing) {
  fs::create_symlink("b", root_ / "a");
  fs::create_symlink("a", root_ / "b");
  WriteResult r = write_file_atomic(at("a"), "x");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, ELOOP);
  EXPECT_TRUE(fs::is_symlink(root_ / "a"));
  EXPECT_EQ(leftovers(root_.string()), 0);
}

// The result says which step failed and the system's reason, and the old file stays.
TEST_F(AtomicWrite, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  put(at("plain"), "a file, not a folder");
  fs::create_directories(root_ / "folder");
  struct Case {
    std::string path;
    int error;
    const char* described;
  } cases[] = {
      {at("nosuch/out.c"), ENOENT, "cannot create a temporary file beside "},
      {at("plain/out.c"), ENOTDIR, "cannot create a temporary file beside "},
      {at("folder"), EISDIR, "cannot write "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WriteResult r = write_file_atomic(c.path, "bytes");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.describe(c.path), c.described + c.path + ": " + std::strerror(c.error));
  }
  EXPECT_EQ(read(at("plain")), "a file, not a folder");
  EXPECT_TRUE(fs::is_directory(root_ / "folder"));
  EXPECT_EQ(leftovers(root_.string()), 0);
}

TEST_F(AtomicWrite, PieceByPieceFileReportsTheFailedStep) {
  AtomicFile file(at("nosuch/x"));
  EXPECT_FALSE(file.ok());
  EXPECT_FALSE(file.write("abc", 3));
  WriteResult r = file.commit();
  EXPECT_FALSE(r);
  EXPECT_EQ(r.step, WriteStep::Create);
  EXPECT_EQ(r.error, ENOENT);

  AtomicFile good(at("good"));
  ASSERT_TRUE(good.write("abc", 3));
  EXPECT_TRUE(good.commit());
  EXPECT_EQ(read(at("good")), "abc");
}

// Zeros appended as a hole and bytes copied in the kernel land where written
// bytes would, between written ones; a copy says 0 at the source's end, and a
// file that failed to open copies nothing and records nothing more.
TEST_F(AtomicWrite, ZerosAndKernelCopiesAppendInPlace) {
  put(at("source"), "0123456789");
  const int source = ::open(at("source").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(source, 0);
  AtomicFile file(at("out"));
  ASSERT_TRUE(file.write("ab", 2));
  ASSERT_TRUE(file.append_zeros(3));
  long copied = file.append_copy_from(source, 4);
  if (copied < 0) {  // a kernel that cannot copy here: the write path stands in
    ASSERT_TRUE(file.write("0123", 4));
    ASSERT_EQ(::lseek(source, 4, SEEK_SET), 4);
  } else {
    ASSERT_EQ(copied, 4);
  }
  ASSERT_TRUE(file.write("c", 1));
  long rest = file.append_copy_from(source, 100);
  if (rest < 0) {
    ASSERT_TRUE(file.write("456789", 6));
  } else {
    EXPECT_EQ(rest, 6);
    EXPECT_EQ(file.append_copy_from(source, 100), 0);
  }
  ASSERT_TRUE(file.append_zeros(2));
  EXPECT_TRUE(file.commit());
  ::close(source);
  EXPECT_EQ(read(at("out")), std::string("ab\0\0\0" "0123" "c" "456789\0\0", 18));

  AtomicFile broken(at("nosuch/x"));
  EXPECT_FALSE(broken.append_zeros(5));
  EXPECT_EQ(broken.append_copy_from(source, 5), -1);
  EXPECT_EQ(broken.commit().step, WriteStep::Create);
}

}  // namespace
}  // namespace kit
