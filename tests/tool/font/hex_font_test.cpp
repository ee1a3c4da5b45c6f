// Unifont's .hex glyphs go into the font area byte for byte.
#include <map>

#include "font_test_support.h"
#include "tool/font/hex_font.h"

namespace dravik::font::test {
namespace {

std::vector<uint8_t> bytes_of_hex(const std::string& digits) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

FontArea render_hex(const std::string& path) {
  auto ascii = open_font_file(path, kAsciiWidth, kCellHeight, {});
  auto hanzi = open_font_file(path, kHanziWidth, kCellHeight, {});
  return render_font_area(*ascii, *hanzi);
}

TEST(HexFont, GlyphsGoWhereTheirCodesSay) {
  const std::string narrow_a = "0000000018242442427E424242420000";  // 'A'
  const std::string narrow_dot = "00000000000000181800000000000000";  // U+00B7
  const std::string narrow_alpha = "0000000018242442427E424242420000";  // U+0391, GB2312 A6A1
  const std::string wide_zhong = "0100010001003FF8210821082108210821083FF82108010001000100010001000100";
  const std::string wide_e = std::string(64, 'F');  // a wide glyph for a single-byte code: no room for it
  const std::string path = scratch("fixture.hex");
  write_text(path, "0041:" + narrow_a + "\n00B7:" + narrow_dot + "\r\n0391:" + narrow_alpha + "\n4E2D:" + wide_zhong.substr(0, 64) +
                       "\n00E9:" + wide_e + "\n");
  const FontArea area = render_hex(path);
  ASSERT_EQ(area.bytes.size(), kAreaBytes);

  struct Case {
    const char* what;
    std::vector<uint8_t> cell;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"'A' at single-byte code 0x41", ascii_cell(area.bytes, 0x41), bytes_of_hex(narrow_a)},
      {"U+00B7 at single-byte code 0xB7", ascii_cell(area.bytes, 0xB7), bytes_of_hex(narrow_dot)},
      {"a wide glyph leaves code 0xE9 blank", ascii_cell(area.bytes, 0xE9), std::vector<uint8_t>(16, 0)},
      {"U+4E2D at GB2312 D6D0", hanzi_cell(area.bytes, 0xD6D0), bytes_of_hex(wide_zhong.substr(0, 64))},
      {"GB2312 B0A1 (U+554A) not in the file: blank", hanzi_cell(area.bytes, 0xB0A1), std::vector<uint8_t>(32, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cell, c.expected) << c.what;

  // A narrow glyph at a GB2312 position fills the left half of its 16 x 16 cell.
  const auto alpha = hanzi_cell(area.bytes, 0xA6A1), narrow = bytes_of_hex(narrow_alpha);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(alpha[2 * row], narrow[row]) << row;
    EXPECT_EQ(alpha[2 * row + 1], 0) << row;
  }
  // Lacking: printable single-byte characters and GB2312 characters, not control codes.
  EXPECT_EQ(area.ascii_drawn, 2);
  EXPECT_EQ(area.ascii_missing.size(), 256u - 65u - 2u);
  // U+0391, U+4E2D and U+00E9, whose wide glyph fits GB2312's A8A6; U+00B7 has no position.
  EXPECT_EQ(area.hanzi_drawn, 3);
  EXPECT_EQ(area.hanzi_missing.size(), 7445u - 3u);
  EXPECT_EQ(hanzi_cell(area.bytes, 0xA8A6), std::vector<uint8_t>(32, 0xFF));  // GB2312 has 7445 characters
}

// Against the real Unifont: every single-byte code with an 8 x 16 glyph, and
// GB2312 positions whose characters are known by their codes.
TEST(HexFont, UnifontGlyphsAreCopiedExactly) {
  std::map<unsigned, std::string> hex;
  std::ifstream in(KIT_UNIFONT_HEX);
  ASSERT_TRUE(in) << KIT_UNIFONT_HEX << " is missing: install the Debian package unifont";
  for (std::string line; std::getline(in, line);)
    if (size_t colon = line.find(':'); colon != std::string::npos)
      hex[static_cast<unsigned>(std::stoul(line.substr(0, colon), nullptr, 16))] = line.substr(colon + 1);
  const FontArea area = render_hex(KIT_UNIFONT_HEX);

  int compared = 0;
  for (unsigned code = 0; code < 256; ++code) {
    auto it = hex.find(code);
    if (it == hex.end() || it->second.size() != 32) {
      EXPECT_EQ(ascii_cell(area.bytes, static_cast<int>(code)), std::vector<uint8_t>(16, 0)) << code;
      continue;
    }
    EXPECT_EQ(ascii_cell(area.bytes, static_cast<int>(code)), bytes_of_hex(it->second)) << code;
    ++compared;
  }
  EXPECT_GE(compared, 94);  // at least the printable ASCII

  const struct {
    int gb;
    unsigned code_point;
  } known[] = {{0xA1A1, 0x3000}, {0xA3C1, 0xFF21}, {0xA4A2, 0x3042}, {0xB0A1, 0x554A}, {0xD6D0, 0x4E2D},
               {0xF7FE, 0x9F44}};
  for (const auto& k : known) {
    ASSERT_TRUE(hex.count(k.code_point)) << std::hex << k.code_point;
    ASSERT_EQ(hex[k.code_point].size(), 64u) << std::hex << k.code_point;
    EXPECT_EQ(hanzi_cell(area.bytes, k.gb), bytes_of_hex(hex[k.code_point])) << std::hex << k.gb;
  }
  // Unifont's Greek is narrow: in the left half of the cell.
  const auto alpha = hanzi_cell(area.bytes, 0xA6A1), narrow = bytes_of_hex(hex[0x0391]);
  ASSERT_EQ(narrow.size(), 16u);
  for (int row = 0; row < 16; ++row) EXPECT_EQ(alpha[2 * row], narrow[row]) << row;
}

TEST(HexFont, BrokenFilesAreNamedWithTheirLine) {
  const std::string good = "0041:0000000018242442427E424242420000\n";
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "holds no glyph"},
      {"no colon", good + "0042 0000000018242442427E424242420000\n", "line 2: not a glyph line"},
      {"short bitmap", good + good + "0043:00001111\n", "line 3: not a glyph line"},
      {"bad digit", "0041:0000000018242442427E42424242000G\n", "line 1: not a glyph line"},
      {"bad code", "00X1:0000000018242442427E424242420000\n", "line 1"},
      {"code past Unicode", "110000:0000000018242442427E424242420000\n", "line 1"},
  };
  for (const auto& c : cases) {
    const std::string path = scratch("broken.hex");
    write_text(path, c.text);
    try {
      read_hex_glyphs(path);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const FontError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_THROW(read_hex_glyphs(scratch("missing.hex")), FontError);
}

}  // namespace
}  // namespace dravik::font::test
