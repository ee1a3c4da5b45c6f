// Names written in a ROM description are GBK bytes. These helpers find their last
// component, turn them into paths on this system (UTF-8, '/' for '\') and into
// text for messages, and form the macro names of index headers and descriptions.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "tool/rom/faf_reader.h"

namespace dravik {

// Length of the GBK character that starts at text[pos]: 2 for a lead byte followed
// by a trail byte, else 1. Separators and letters inside a two-byte character are
// not taken for what their byte value looks like.
size_t gbk_char_length(std::string_view text, size_t pos);

// The part after the last '/' or '\' (the whole name when it has neither).
std::string_view faf_last_component(std::string_view gbk_name);

// The path of a data file named in a description: converted to UTF-8, '\' turned
// into '/', a relative name taken from base_folder. nullopt for bytes that are not GBK.
std::optional<std::string> faf_name_to_path(std::string_view gbk_name, const std::string& base_folder);

// A GBK name as UTF-8 text for a message; bytes that are not GBK show as '?'.
std::string faf_display_name(std::string_view gbk_name);

// The index macro text of an element: its macro (or the last component of its name),
// up to its first '.', a-z made upper case, padded with blanks to 25 bytes.
std::string format_index_macro_name(const FafElement& element);

// The macro a folder description gives a file, from its name as on disk (UTF-8):
// up to the first '.', a-z made upper case, blanks made '_', every non-ASCII
// character (every byte of 0x80 or above) dropped. The result may be empty.
std::string make_folder_macro_name(std::string_view file_name);

}  // namespace dravik
