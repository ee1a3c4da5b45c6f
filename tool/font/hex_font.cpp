/*
 * Reads a Unifont .hex file whole into a map from code point to glyph bytes, refusing the file at
 * its first malformed line. The glyphs are then served as cells. HexFont copies a glyph's bytes
 * row by row without re-packing bits, so each byte lands in the cell as stored in the file.
 */
#include "tool/font/hex_font.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/base/files.h"

namespace dravik::font {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class HexFont : public FontFile {
 public:
  explicit HexFont(std::map<char32_t, std::vector<uint8_t>> glyphs) : glyphs_(std::move(glyphs)) {}

  bool draw(char32_t code_point, Cell& cell) override {
    auto it = glyphs_.find(code_point);
    if (it == glyphs_.end()) return false;
    const std::vector<uint8_t>& g = it->second;
    // 16 bytes are an 8 × 16 glyph (one byte a row); otherwise the glyph is 32 bytes, 16 × 16 (two
    // bytes a row).
    const int glyph_width = g.size() == 16 ? 8 : 16;
    if (glyph_width > cell.width) return false;
    // A cell shorter than 16 rows takes only the glyph's top rows.
    const int rows = std::min(cell.height, 16);
    // An 8-wide glyph in a 16-wide cell fills only the left byte of each row.
    for (int y = 0; y < rows; ++y)
      for (int b = 0; b < glyph_width / 8; ++b) cell.bytes[y * cell.stride() + b] = g[y * (glyph_width / 8) + b];
    return true;
  }

 private:
  std::map<char32_t, std::vector<uint8_t>> glyphs_;
};

}  // namespace

std::map<char32_t, std::vector<uint8_t>> read_hex_glyphs(const std::string& path) {
  // Unifont's whole list is under 4 MB; a file past this cannot be one.
  constexpr uint64_t kMaxHexBytes = 64u << 20;
  // Cleared so that the message adds strerror only when the read itself set errno.
  errno = 0;
  const auto data = kit::read_file(path, kMaxHexBytes);
  if (!data)
    throw FontError(path + ": cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : std::string()));
  const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
  std::map<char32_t, std::vector<uint8_t>> glyphs;
  size_t start = 0;
  // Every line is counted, blank ones included, so an error names the line as an editor shows it.
  for (long number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // CRLF line ends are accepted.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    auto bad = [&] {
      return FontError(path + " line " + std::to_string(number) +
                       ": not a glyph line (a code point, ':', then 32 or 64 hex digits)");
    };
    const size_t colon = line.find(':');
    // At most six hex digits are allowed, enough for U+10FFFF.
    if (colon == std::string::npos || colon == 0 || colon > 6) throw bad();
    char32_t code = 0;
    for (size_t i = 0; i < colon; ++i) {
      const int v = hex_value(line[i]);
      if (v < 0) throw bad();
      code = code * 16 + static_cast<char32_t>(v);
    }
    const size_t digits = line.size() - colon - 1;
    // Checked after parsing; six hex digits cannot overflow char32_t.
    if (code > 0x10FFFF || (digits != 32 && digits != 64)) throw bad();
    std::vector<uint8_t> bytes(digits / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const int hi = hex_value(line[colon + 1 + 2 * i]), lo = hex_value(line[colon + 2 + 2 * i]);
      if (hi < 0 || lo < 0) throw bad();
      bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // A repeated code point keeps the glyph from its last line.
    glyphs[code] = std::move(bytes);
  }
  if (glyphs.empty()) throw FontError(path + ": holds no glyph");
  return glyphs;
}

std::unique_ptr<FontFile> open_hex_font(const std::string& path) {
  return std::make_unique<HexFont>(read_hex_glyphs(path));
}

}  // namespace dravik::font
