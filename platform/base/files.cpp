/*
 * POSIX wrappers for files and folders. Every reader (read_file, read_file_head,
 * open_regular_stream, MappedFile) opens through open_regular_file, which checks the opened
 * descriptor with fstat so only regular files are read. AtomicFile follows symbolic links to the
 * real target and writes into a mkstemp file beside it. It keeps the first failure in its
 * WriteResult, and commit() closes and renames the file over the target, or removes it on failure.
 * Path splitting, joining and a sorted listing of regular files complete the set.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

// stat follows links, so a dangling link or any stat failure gives false; devices and FIFOs count
// as files.
bool file_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folder_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

FileInfo info_of(const struct stat& st) {
  return {{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)},
          static_cast<uint64_t>(st.st_size),
          S_ISREG(st.st_mode)};
}

}  // namespace

// The stat is taken through links, so the info is the target's.
std::optional<FileInfo> file_info(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return info_of(st);
}

std::optional<uint64_t> file_size(const std::string& path) {
  const std::optional<FileInfo> info = file_info(path);
  if (!info || !info->regular) return std::nullopt;
  return info->size;
}

std::optional<FileInfo> readable_regular_file(const std::string& path) {
  const std::optional<FileInfo> info = file_info(path);
  // AT_EACCESS checks the effective ids, the ones open() itself uses.
  if (!info || !info->regular || ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) return std::nullopt;
  return info;
}

namespace {

mode_t current_umask() {
  // The mask can only be read by setting it, so it is set to 0 and restored at once.
  mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// Reads up to `limit` bytes of a regular file; nullopt when it is not one, or when
// `whole` is asked and the file is larger than the limit.
std::optional<std::vector<uint8_t>> read_regular_file(const std::string& path, uint64_t limit, bool whole) {
  uint64_t size = 0;
  int fd = open_regular_file(path, &size);
  if (fd < 0) return std::nullopt;
  // Only a whole read refuses an oversized file; a head read is capped by the min below.
  if (whole && size > limit) {
    ::close(fd);
    return std::nullopt;
  }
  // The buffer follows the size fstat saw, so bytes added to the file after the open are not read.
  std::vector<uint8_t> data(static_cast<size_t>(std::min(limit, size)));
  size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // End of file or a read error ends the loop, and the bytes read so far are kept.
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);  // a file that shrank while reading gives what was there
  return data;
}

}  // namespace

int open_regular_file(const std::string& path, FileInfo& info) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  // fstat checks the file actually opened rather than whatever the path names a moment later.
  // errno is set after close() so close cannot overwrite it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, 0);  // blocking again: it was opened with no other status flag
  info = info_of(st);
  return fd;
}

int open_regular_file(const std::string& path, uint64_t* size) {
  FileInfo info;
  const int fd = open_regular_file(path, info);
  if (fd >= 0 && size) *size = info.size;
  return fd;
}

// On success the stream owns the descriptor; if fdopen fails, the descriptor is closed here.
std::FILE* open_regular_stream(const std::string& path) {
  int fd = open_regular_file(path);
  if (fd < 0) return nullptr;
  std::FILE* stream = ::fdopen(fd, "rb");
  if (!stream) ::close(fd);
  return stream;
}

MappedFile::MappedFile(const std::string& path, uint64_t max_bytes) {
  uint64_t size = 0;
  int fd = open_regular_file(path, &size);
  if (fd < 0) return;
  // The SIZE_MAX test matters where size_t is narrower than 64 bits.
  if (size > max_bytes || size > SIZE_MAX) {
    ::close(fd);
    return;
  }
  size_ = static_cast<size_t>(size);
  // An empty file cannot be mapped, so it is ok with a null data() and size 0.
  if (size_ == 0) {
    ::close(fd);
    ok_ = true;
    return;
  }
  // A private writable mapping is copy-on-write: changes through data() stay in this process. The
  // descriptor can be closed once the mapping exists.
  void* map = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  if (map != MAP_FAILED) {
    ::close(fd);
    data_ = static_cast<uint8_t*>(map);
    mapped_ = ok_ = true;
    return;
  }
  // No mapping (a file system without it, or no address space left): read it.
  try {
    // On bad_alloc, ok_ stays false and out_of_memory() reports why.
    copy_.resize(size_);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    out_of_memory_ = true;
    size_ = 0;
    errno = ENOMEM;
    return;
  }
  size_t got = 0;
  while (got < size_) {
    ssize_t n = ::read(fd, copy_.data() + got, size_ - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // size() then matches what was read if the file shrank or a read failed.
  copy_.resize(got);
  size_ = got;
  data_ = copy_.data();
  ok_ = true;
}

MappedFile::~MappedFile() {
  // Only a mapping needs undoing; copy_ frees itself.
  if (mapped_) ::munmap(data_, size_);
}

void MappedFile::release(size_t offset, size_t length) {
  if (!mapped_ || offset >= size_) return;
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // The length is clamped without computing offset + length, which could overflow.
  const size_t end = length < size_ - offset ? offset + length : size_;
  const size_t first = (offset + page - 1) / page * page;  // data_ is page-aligned
  const size_t last = end / page * page;
  // Only whole pages inside the range are dropped. With 4096-byte pages, offset 100 and length
  // 10000 give first 4096 and last 8192, so one page is released.
  if (first < last) ::madvise(data_ + first, last - first, MADV_DONTNEED);
}

std::optional<std::vector<uint8_t>> read_file(const std::string& path, uint64_t max_bytes) {
  return read_regular_file(path, max_bytes, true);
}

std::optional<std::vector<uint8_t>> read_file_head(const std::string& path, size_t max_bytes) {
  return read_regular_file(path, max_bytes, false);
}

namespace {

// The file a path leads to: each symbolic link's text is read in turn (relative
// to the link's folder), so a dangling link gives the file it names, as editors
// write it. ELOOP past 40 links, as the kernel counts.
std::optional<std::string> follow_links(std::string path, int& error) {
  for (int links = 0; links <= 40; ++links) {
    struct stat st;
    // A path that is missing or is not a link ends the walk; this is how a dangling link yields
    // the name it points to.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // One byte beyond the link's length lets a full buffer reveal a longer text; 256 is used when
    // the link reports size 0.
    std::string target(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 256, '\0');
    for (;;) {
      ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
      if (n < 0) {
        error = errno;
        return std::nullopt;
      }
      // readlink does not add a terminator; a count below the buffer size means the whole text
      // fit.
      if (static_cast<size_t>(n) < target.size()) {
        target.resize(static_cast<size_t>(n));
        break;
      }
      target.resize(target.size() * 2);  // the link changed since lstat
    }
    // A relative target is resolved from the link's own folder.
    path = target.front() == '/' ? target : join_path(folder_of(path), target);
  }
  error = ELOOP;
  return std::nullopt;
}

}  // namespace

std::string WriteResult::reason() const { return std::strerror(error); }

std::string WriteResult::describe(const std::string& path) const {
  switch (step) {
    case WriteStep::None:
      break;
    case WriteStep::Create:
      return "cannot create a temporary file beside " + path + ": " + reason();
    case WriteStep::Write:
    case WriteStep::Close:
      return "cannot write " + path + ": " + reason();
    case WriteStep::Rename:
      return "cannot put the new " + path + " in place: " + reason();
  }
  // An error with step None gets a generic message; no error gives an empty string.
  return error ? "cannot write " + path + ": " + reason() : std::string();
}

AtomicFile::AtomicFile(std::string path) {
  int error = 0;
  std::optional<std::string> target = follow_links(std::move(path), error);
  if (!target) {
    // A link that cannot be followed is recorded as a Write failure, so commit() reports it.
    fail(WriteStep::Write, error);
    return;
  }
  path_ = std::move(*target);
  // A replaced file keeps its mode; a new one gets the usual 0666 less the umask.
  mode_t mode = 0666 & ~current_umask();
  struct stat st;
  if (::stat(path_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      fail(WriteStep::Write, EISDIR);
      return;
    }
    // 07777 keeps the permission bits along with setuid, setgid and sticky.
    mode = st.st_mode & 07777;
  }
  std::string folder = folder_of(path_);
  // A hidden temporary name in the target's own folder keeps rename() within one file system.
  // mkstemp rewrites the XXXXXX in place, hence the string's own buffer.
  temp_path_ = join_path(folder.empty() ? "." : folder, "." + base_name(path_) + ".XXXXXX");
  fd_ = ::mkstemp(temp_path_.data());
  if (fd_ < 0) {
    fail(WriteStep::Create, errno);
    return;
  }
  ::fchmod(fd_, mode);
}

AtomicFile::~AtomicFile() {
  // A descriptor that is still open means commit() never ran, so the temporary file is removed.
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temp_path_.c_str());
  }
}

void AtomicFile::fail(WriteStep step, int error) {
  if (result_.error) return;  // the first failure is the one to tell
  result_.step = step;
  // Error 0 would read as success, so a missing errno is recorded as EIO.
  result_.error = error ? error : EIO;
}

bool AtomicFile::write(const void* data, size_t size) {
  if (!ok()) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    // Short writes are continued; a write that stores nothing is recorded as ENOSPC.
    ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(WriteStep::Write, n < 0 ? errno : ENOSPC);
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool AtomicFile::append_zeros(uint64_t size) {
  if (!ok()) return false;
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  if (end < 0) {
    fail(WriteStep::Write, errno);
    return false;
  }
  const off_t grown = end + static_cast<off_t>(size);
  // A sum below the old end means off_t overflowed, reported as EFBIG. The final seek puts later
  // write() calls after the zeros.
  if (grown < end || ::ftruncate(fd_, grown) != 0 || ::lseek(fd_, grown, SEEK_SET) != grown) {
    fail(WriteStep::Write, grown < end ? EFBIG : errno);
    return false;
  }
  return true;
}

long AtomicFile::append_copy_from(int source, size_t size) {
  if (!ok()) {
    errno = EBADF;
    return -1;
  }
  for (;;) {
    // Null offsets make the copy use and advance both files' own offsets. It may copy less than
    // size, so a caller loops until 0.
    ssize_t n = ::copy_file_range(source, nullptr, fd_, nullptr, size, 0);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

WriteResult AtomicFile::commit() {
  if (!ok()) {
    if (!result_.error) fail(WriteStep::Create, EBADF);
    return result_;
  }
  // No fsync: the rename already guarantees readers see the old file or the new
  // one, and build systems call the tool hundreds of times.
  const int fd = fd_;
  // fd_ is cleared first so the destructor neither closes it again nor removes a file that was
  // renamed into place.
  fd_ = -1;
  if (::close(fd) != 0) {
    fail(WriteStep::Close, errno);
  } else if (::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    fail(WriteStep::Rename, errno);
  }
  // After a failed close or rename the temporary file is still there, so it is removed.
  if (result_.error) ::unlink(temp_path_.c_str());
  return result_;
}

WriteResult write_file_atomic(const std::string& path, const void* data, size_t size) {
  WriteResult result;
  {
    // A constructor or write failure is carried to commit(), so one result covers every step.
    AtomicFile file(path);
    file.write(data, size);
    result = file.commit();
  }
  if (!result) errno = result.error;  // for callers that still report errno
  return result;
}

std::string folder_of(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return "";
  // "/a" gives "/", "a/b" gives "a" and "a" gives "".
  return path.substr(0, cut == 0 ? 1 : cut);
}

std::string base_name(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // Adds no second separator, so "/" and "x" give "/x".
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::optional<std::vector<std::string>> list_files(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // stat follows links, so a link to a regular file is listed; dot files other than . and .. are
    // kept.
    if (::stat(join_path(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      names.push_back(name);
  }
  ::closedir(dir);
  // The sort is bytewise, as std::string compares.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kit
