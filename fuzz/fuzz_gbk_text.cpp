// Fuzz target of the GBK text conversion. The same bytes are taken both ways:
// as a GBK name from a ROM description (to UTF-8, to a path, to message text, to
// a macro), and as UTF-8 text typed into a device (to GBK, where characters GBK
// lacks become '?'). Whatever the bytes, every result is well-formed and says
// what the bytes said.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_targets.h"
#include "platform/base/gbk.h"
#include "tool/rom/faf_names.h"

namespace kit::fuzz {
namespace {

void require(bool promise) {
  if (!promise) std::abort();
}

// The code points of well-formed UTF-8 (shortest forms, no surrogates, at most
// U+10FFFF); nullopt for anything else.
std::optional<std::u32string> code_points(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4   ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    points += point;
    i += length;
  }
  return points;
}

void check_gbk_name(const std::string& bytes) {
  const std::optional<std::string> utf8 = gbk_to_utf8(bytes);
  if (utf8) {
    require(code_points(*utf8).has_value());
    // Valid GBK comes back byte for byte.
    require(utf8_to_gbk(*utf8) == bytes);
  }
  // Message text is always UTF-8; the name itself where it is GBK.
  const std::string shown = dravik::faf_display_name(bytes);
  require(code_points(shown).has_value());
  if (utf8) require(shown == *utf8);

  const std::optional<std::string> path = dravik::faf_name_to_path(bytes, "base");
  require(path.has_value() == utf8.has_value());
  if (path) require(path->find('\\') == std::string::npos);

  // The last component is a tail of the name, after every separator that is a
  // character of its own (a trail byte 0x5C inside a two-byte character is not one).
  const std::string_view last = dravik::faf_last_component(bytes);
  require(last.size() <= bytes.size());
  require(std::string_view(bytes).substr(bytes.size() - last.size()) == last);
  for (size_t pos = 0; pos < last.size(); pos += dravik::gbk_char_length(last, pos)) {
    require(last[pos] != '/' && last[pos] != '\\');
  }

  dravik::FafElement element;
  element.name = bytes;
  require(dravik::format_index_macro_name(element).size() >= 25);
}

void check_typed_text(const std::string& bytes) {
  const std::string gbk = utf8_to_gbk(bytes);
  // What is written is always GBK that reads back.
  const std::optional<std::string> back = gbk_to_utf8(gbk);
  require(back.has_value());
  // From well-formed text, each character comes back as itself or as '?'.
  if (const std::optional<std::u32string> typed = code_points(bytes)) {
    const std::optional<std::u32string> read = code_points(*back);
    require(read && read->size() == typed->size());
    for (size_t i = 0; i < typed->size(); ++i) require((*read)[i] == (*typed)[i] || (*read)[i] == U'?');
  }

  const std::string crlf = to_crlf(bytes);
  size_t lf = 0;
  for (char c : bytes) lf += c == '\n';
  require(crlf.size() == bytes.size() + lf);
  for (size_t i = 0; i < crlf.size(); ++i) {
    if (crlf[i] == '\n') require(i > 0 && crlf[i - 1] == '\r');
  }
}

}  // namespace

int fuzz_gbk_text(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  check_gbk_name(bytes);
  check_typed_text(bytes);
  return 0;
}

}  // namespace kit::fuzz
