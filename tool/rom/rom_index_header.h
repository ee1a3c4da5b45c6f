// The index header that the ROM builder writes beside the ROM data file: a
// banner, a line for the ROM and one #define per data file. All pieces are GBK
// bytes with CR LF line ends; names stay as the description wrote them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/local_time.h"
#include "tool/rom/faf_reader.h"

namespace dravik {

// The header's file name for a ROM name: its last component with everything from
// the first '.' on replaced by ".h" (".h" appended when there is no '.').
std::string index_header_file_name(std::string_view rom_name);

// Banner (six lines), an empty line, the ROM line and another empty line.
std::string index_header_start(std::string_view header_file_name, const FafElement& rom,
                               uint32_t start_address, const kit::LocalTime& time);

// One data file's line: absolute address, length in the ROM, offset from the start.
std::string index_header_file_line(const FafElement& file, uint32_t address, uint32_t length,
                                   uint32_t offset);

}  // namespace dravik
