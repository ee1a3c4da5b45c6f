/*
 * Finds the start-up file and the version flag in argv. Both scans skip argv[0] and stop at a null
 * entry.
 */
#include "tool/shell/main_arguments.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace dravik {

std::optional<std::string> file_argument(int argc, char** argv) {
  bool options_ended = false;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view arg = argv[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
      continue;
    }
    // Empty arguments are skipped. After "--" a leading dash no longer marks an option, so "-x"
    // counts as a file name.
    if (arg.empty() || (!options_ended && arg.front() == '-')) continue;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(arg), error);
    // If absolute() fails, the argument is returned as given rather than dropped.
    if (error) return std::string(arg);
    return absolute.lexically_normal().string();
  }
  return std::nullopt;
}

bool version_argument(int argc, char** argv) {
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") return false;
    if (arg == "--version") return true;
  }
  return false;
}

}  // namespace dravik
