/*
 * Keeps one temporary folder per process, made by mkdtemp on first use; targets clear it, write
 * their input files into it and hand the returned paths to the readers, and any failure to make
 * the folder or write a file aborts.
 */
#include "fuzz/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace kit::fuzz {

const std::string& scratch_folder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kit-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of pattern in place, so the string becomes the folder's path.
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

std::string put_scratch_file(const std::string& name, const uint8_t* data, size_t size) {
  std::string path = scratch_folder() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

void clear_scratch_folder() {
  std::error_code ec;
  // Errors go into ec and are not checked, so a file that cannot be removed stays behind.
  for (const auto& entry : std::filesystem::directory_iterator(scratch_folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace kit::fuzz
