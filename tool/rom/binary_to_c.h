// The binary-to-C converter: any file of at most 1 MiB becomes one C array
// `Data_<name>` with a comment banner, in GBK with CR LF.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/local_time.h"

namespace dravik {

inline constexpr uint64_t kBinaryToCLimit = 1048576;

// The whole C text for the bytes of a file; file_name is the file's own name (UTF-8,
// no folder), of which the part before its first '.' names the array.
std::string format_binary_as_c(const uint8_t* data, size_t size, std::string_view file_name,
                               const kit::LocalTime& time);

// Converts the file at path into out_path, replacing it without asking, and starts
// the editor on it. False when nothing was written: the input cannot be read (no
// message), is larger than 1 MiB, or the output cannot be written (a message that
// names the file, the failed step and the system's reason).
bool convert_binary_to_c(const std::string& path, const std::string& out_path);

}  // namespace dravik
