// The ROM image: a data file read whole into a zero-filled buffer that lives
// until the window closes.
#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>

#include "platform/base/files.h"
#include "platform/gui/message_box.h"
#include "tarvo/src/state.h"

namespace {

FILE* open_in(const std::string& folder, const char* name) {
  const std::string path = folder.empty() ? std::string(name) : kit::join_path(folder, name);
  if (!kit::file_exists(path) || kit::folder_exists(path)) return nullptr;
  return std::fopen(path.c_str(), "rb");
}

std::string current_folder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

std::string program_folder() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  buffer[n] = 0;
  return kit::folder_of(buffer);
}

// The current folder, its parent, then the program's own folder. The parent is
// tried by its path, so the current folder never changes.
FILE* open_rom(const char* name) {
  if (FILE* f = open_in("", name)) return f;
  if (name[0] == '/') return nullptr;
  const std::string here = current_folder();
  if (!here.empty()) {
    if (FILE* f = open_in(kit::join_path(here, ".."), name)) return f;
  }
  const std::string own = program_folder();
  if (!own.empty()) return open_in(own, name);
  return nullptr;
}

}  // namespace

uint8_t* Tarvo_LoadRom(unsigned size, const char* file_name) {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return nullptr;
  uint8_t* buffer = new (std::nothrow) uint8_t[size == 0 ? 1 : size]();
  if (buffer == nullptr) return nullptr;
  FILE* file = file_name != nullptr ? open_rom(file_name) : nullptr;
  if (file == nullptr) {
    delete[] buffer;
    plat::message_box(t->window, "Tarvo不能打开ROM文件！", t->title ? t->title : "",
                      plat::MB_ICONINFORMATION);
    Tarvo_Exit();
    return nullptr;
  }
  size_t done = 0;
  while (done < size) {
    const size_t n = std::fread(buffer + done, 1, size - done, file);
    if (n == 0) break;
    done += n;
  }
  std::fclose(file);
  // A second ROM replaces the first; the first stays readable until the close.
  if (t->rom != nullptr) t->old_roms.push_back(t->rom);
  t->rom = buffer;
  return buffer;
}
