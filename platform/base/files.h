// Files and folders. Writes go to a temporary name beside the target and are
// renamed over it, so a failed write never leaves a truncated file behind and
// never damages the old one.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

bool file_exists(const std::string& path);   // a regular file or anything else that is not a folder
bool folder_exists(const std::string& path);
std::optional<uint64_t> file_size(const std::string& path);

// A file's identity: two paths with the same one name the same file.
struct FileId {
  uint64_t device = 0, inode = 0;
  bool operator==(const FileId&) const = default;
};

// What a path names as stat finds it, links followed; nullopt when nothing.
struct FileInfo {
  FileId id;
  uint64_t size = 0;
  bool regular = false;
};
std::optional<FileInfo> file_info(const std::string& path);

// Every read below opens regular files only. Anything else (a FIFO, a device,
// a folder) is refused before a byte is read, and the open itself cannot block
// on a FIFO that has no writer: it is made non-blocking and checked with fstat.

// A regular file opened for reading: its descriptor (close-on-exec, blocking
// again once checked), or -1 with errno set (EINVAL for what is not a regular
// file). `size` gets its size when given.
int open_regular_file(const std::string& path, uint64_t* size = nullptr);
// The same, with the file's size and identity in `info`.
int open_regular_file(const std::string& path, FileInfo& info);

// What open_regular_file would find, without opening: a regular file this
// process may read. Two path lookups (stat and access), where opening and
// closing cost about half as much again: for checking many files before any is read.
std::optional<FileInfo> readable_regular_file(const std::string& path);

// The same as a C stream, for libraries that read through one; nullptr when
// it is not a regular file or cannot be opened. The caller closes it.
std::FILE* open_regular_stream(const std::string& path);

// A regular file's bytes in memory at about the file's own size: mapped
// privately where the system can (the reader may change its view; the file
// never changes), read into memory otherwise. Not ok() when the file cannot be
// read, is not a regular file, is larger than max_bytes, or (out_of_memory())
// neither mapping nor memory could be had for it. As with any mapping, a file
// cut short by another program while mapped faults when read past its new end.
class MappedFile {
 public:
  MappedFile(const std::string& path, uint64_t max_bytes);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  bool ok() const { return ok_; }
  bool out_of_memory() const { return out_of_memory_; }
  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  // Gives back the memory of the whole pages within data()[offset .. offset + length)
  // where the file is mapped: read again, those bytes are the file's own, and any
  // change made to them is gone. For a reader that has passed them for good.
  void release(size_t offset, size_t length);

 private:
  bool ok_ = false;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  bool out_of_memory_ = false;
  std::vector<uint8_t> copy_;
};

// Reads a whole regular file; nullopt when it cannot be read or is larger than max_bytes.
std::optional<std::vector<uint8_t>> read_file(const std::string& path,
                                              uint64_t max_bytes = UINT64_C(1) << 32);

// The first max_bytes bytes of a regular file (fewer when it is shorter).
std::optional<std::vector<uint8_t>> read_file_head(const std::string& path, size_t max_bytes);

// The step of an atomic write that failed.
enum class WriteStep { None, Create, Write, Close, Rename };

// What a write did: error is 0 when the file is in place, otherwise the errno of
// the step that failed, so a message can say why.
struct WriteResult {
  int error = 0;
  WriteStep step = WriteStep::None;
  explicit operator bool() const { return error == 0; }
  std::string reason() const;                      // the system's text for error
  std::string describe(const std::string& path) const;  // "cannot write PATH: reason" and the like
};

// Writes the bytes whole or not at all. A path that is a symbolic link (or a chain
// of them) is written through: the file it leads to is replaced, the link stays.
WriteResult write_file_atomic(const std::string& path, const void* data, size_t size);
inline WriteResult write_file_atomic(const std::string& path, std::string_view bytes) {
  return write_file_atomic(path, bytes.data(), bytes.size());
}

// A file written piece by piece under a temporary name beside the file the path
// leads to (through symbolic links) and put in place by commit(). Dropping it
// without commit() removes the temporary file.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  bool ok() const { return fd_ >= 0 && !result_.error; }
  bool write(const void* data, size_t size);
  // Appends size zero bytes without writing them: the file grows by a hole where
  // the file system keeps holes, reading back as zeros either way.
  bool append_zeros(uint64_t size);
  // Appends up to size bytes read from source (at its own offset) inside the
  // kernel; the count appended, 0 at the source's end, or -1 with errno set when
  // the kernel cannot copy between these files or fails. Refusals and failures
  // are not recorded: a caller goes on with read and write(), which report what
  // still fails with its proper step.
  long append_copy_from(int source, size_t size);
  WriteResult commit();
  const WriteResult& result() const { return result_; }  // the first failure so far

 private:
  void fail(WriteStep step, int error);

  std::string path_;       // the file replaced: the path with its links followed
  std::string temp_path_;
  int fd_ = -1;
  WriteResult result_;
};

std::string folder_of(const std::string& path);   // "" when the path has no folder part
std::string base_name(const std::string& path);   // after the last '/' (or '\')
std::string join_path(const std::string& folder, const std::string& name);

// Regular files of a folder, sorted by name; nullopt when the folder cannot be listed.
std::optional<std::vector<std::string>> list_files(const std::string& folder);

}  // namespace kit
