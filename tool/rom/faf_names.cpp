/*
 * Works on GBK byte strings from ROM descriptions, walking them one character at a time with
 * gbk_char_length. A trail byte such as 0x5C, the value of '\', is therefore never taken for a
 * separator, letter or dot. Names are turned into UTF-8 paths, into '?'-masked display text, or
 * into macro names.
 */
#include "tool/rom/faf_names.h"

#include "platform/base/files.h"
#include "platform/base/gbk.h"

namespace dravik {

size_t gbk_char_length(std::string_view text, size_t pos) {
  auto lead = static_cast<unsigned char>(text[pos]);
  // A lead byte at the end of the text, or one followed by a byte outside 0x40 to 0xFE (or by
  // 0x7F), counts alone, so the walk never reads past the end.
  if (lead < 0x81 || lead == 0xFF || pos + 1 >= text.size()) return 1;
  auto trail = static_cast<unsigned char>(text[pos + 1]);
  return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

std::string_view faf_last_component(std::string_view gbk_name) {
  size_t start = 0;
  for (size_t pos = 0; pos < gbk_name.size(); pos += gbk_char_length(gbk_name, pos)) {
    if (gbk_name[pos] == '/' || gbk_name[pos] == '\\') start = pos + 1;
  }
  return gbk_name.substr(start);
}

std::optional<std::string> faf_name_to_path(std::string_view gbk_name, const std::string& base_folder) {
  std::optional<std::string> utf8 = kit::gbk_to_utf8(std::string(gbk_name));
  if (!utf8) return std::nullopt;
  std::string path = std::move(*utf8);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // After the '\' to '/' change, a name starting with '/' is absolute and kept as is; any other
  // name is joined to base_folder.
  if (!path.empty() && path.front() == '/') return path;
  return kit::join_path(base_folder, path);
}

std::string faf_display_name(std::string_view gbk_name) {
  if (std::optional<std::string> utf8 = kit::gbk_to_utf8(std::string(gbk_name))) return *utf8;
  std::string shown(gbk_name);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return shown;
}

std::string format_index_macro_name(const FafElement& element) {
  std::string_view source;
  if (element.macro) source = *element.macro;
  else if (element.name) source = faf_last_component(*element.name);
  std::string text;
  for (size_t pos = 0; pos < source.size();) {
    size_t length = gbk_char_length(source, pos);
    char c = source[pos];
    // Only a single-byte '.' ends the macro; a dot-valued byte inside a two-byte character is
    // copied.
    if (length == 1 && c == '.') break;
    if (length == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    text += c;
    if (length == 2) text += source[pos + 1];
    pos += length;
  }
  // Pads to a fixed column; for example, "logo.bmp" becomes "LOGO" followed by 21 blanks. Longer
  // text is kept whole, not cut.
  if (text.size() < 25) text.append(25 - text.size(), ' ');
  return text;
}

std::string make_folder_macro_name(std::string_view file_name) {
  std::string text;
  for (char c : file_name) {
    if (c == '.') break;
    // Drops every byte of 0x80 or above, so a UTF-8 name "图a b.c" gives "A_B".
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (c == ' ') c = '_';
    text += c;
  }
  return text;
}

}  // namespace dravik
