#include "tarvo/src/rom_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/base/files.h"
#include "platform/base/program_folder.h"

using namespace tarvo::detail;

namespace {

// Opens without blocking (a FIFO would wait for a writer) and keeps only a
// regular file.
int open_in(const std::string& folder, const char* name) {
  const std::string path = folder.empty() ? std::string(name) : kit::join_path(folder, name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string current_folder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The current folder, its parent, then the program's own folder. The parent is
// tried by its path, so the current folder never changes.
int open_rom(const char* name) {
  if (const int fd = open_in("", name); fd >= 0) return fd;
  if (name[0] == '/') return -1;
  const std::string here = current_folder();
  if (!here.empty()) {
    if (const int fd = open_in(kit::join_path(here, ".."), name); fd >= 0) return fd;
  }
  const std::string own = kit::program_folder();
  if (!own.empty()) return open_in(own, name);
  return -1;
}

}  // namespace

bool tarvo::detail::ReadRomFile(const char* name, uint8_t* buffer, unsigned size) {
  std::memset(buffer, 0, size);
  if (name == nullptr || *name == 0) return false;
  const int fd = open_rom(name);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    done += size_t(n);
  }
  ::close(fd);
  if (!ok) std::memset(buffer, 0, size);
  return ok;
}
