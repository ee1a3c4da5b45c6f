// Fonts through FreeType: outline glyphs drawn on the baseline inside their
// cell, bitmap glyphs taken as they are, damaged files refused with a reason.
#include "font_test_support.h"

namespace dravik::font::test {
namespace {

// Opens the single-byte font at kAsciiWidth by kCellHeight with the caller's placement and the
// double-width font at kHanziWidth by kCellHeight, then lays both into one FontArea; a file that
// cannot be opened shows up as the FontError the damaged-file test catches.
FontArea render(const std::string& ascii_path, const std::string& hanzi_path, const Placement& placement) {
  auto ascii = open_font_file(ascii_path, kAsciiWidth, kCellHeight, placement);
  Placement hanzi_placement = placement;
  // The double-width copy keeps the caller's baseline but always gets pixel_size kCellHeight; the
  // single-byte font uses whatever pixel_size the placement carries.
  hanzi_placement.pixel_size = kCellHeight;
  auto hanzi = open_font_file(hanzi_path, kHanziWidth, kCellHeight, hanzi_placement);
  return render_font_area(*ascii, *hanzi);
}

// Two baselines, so the expected rows must move with the placement: at baseline 14 the ink's
// bottom is row 13 and its top row 1 to 7; at 12 the bottom is row 11 and the top at most row 5.
TEST(OutlineFont, LettersStandOnTheBaselineInsideTheCell) {
  for (int baseline : {14, 12}) {
    Placement placement;
    placement.baseline = baseline;
    const FontArea area = render(KIT_DEJAVU_TTF, KIT_DEJAVU_TTF, placement);
    SCOPED_TRACE("baseline " + std::to_string(baseline));
    struct Case {
      const char* what;
      std::vector<uint8_t> cell;
      int width;
    } cases[] = {
        {"'H' at single-byte code 0x48", ascii_cell(area.bytes, 'H'), kAsciiWidth},
        {"'E' at single-byte code 0x45", ascii_cell(area.bytes, 'E'), kAsciiWidth},
        {"Greek capital eta at GB2312 A6A7", hanzi_cell(area.bytes, 0xA6A7), kHanziWidth},
        {"Cyrillic capital el at GB2312 A7AD", hanzi_cell(area.bytes, 0xA7AD), kHanziWidth},
    };
    for (const auto& c : cases) {
      // ink_of gives the box of set pixels in a cell of the given width; the ASSERT ends the test
      // before the box of an empty cell is compared.
      const Ink ink = ink_of(c.cell, c.width);
      ASSERT_TRUE(ink.any) << c.what;
      EXPECT_EQ(ink.bottom, baseline - 1) << c.what;  // flat feet on the baseline
      EXPECT_GE(ink.top, baseline - 13) << c.what;    // no taller than a capital can be
      EXPECT_LE(ink.top, baseline - 7) << c.what;     // and not squashed
      // Not cut at the cell's sides: a column of blank on each side of a capital.
      EXPECT_GT(ink.left, 0) << c.what;
      // right below width - 1 keeps the last column blank; together with left above 0, a glyph
      // clipped at either edge fails.
      EXPECT_LT(ink.right, c.width - 1) << c.what;
    }
    // A descender goes below the baseline.
    EXPECT_GE(ink_of(ascii_cell(area.bytes, 'p'), kAsciiWidth).bottom, baseline);
  }
}

TEST(OutlineFont, MissingCharactersAreCountedAndLeftBlank) {
  const FontArea area = render(KIT_DEJAVU_TTF, KIT_DEJAVU_TTF, {});
  // DejaVu Sans has Latin-1 whole and no ideographs.
  EXPECT_TRUE(area.ascii_missing.empty());
  // The single-byte side covers 191 codes (256 minus 65): here all are drawn and none are missing,
  // while the bitmap test below splits the same 191 into 1 drawn and 190 missing.
  EXPECT_EQ(area.ascii_drawn, 256 - 65);
  auto lacks = [&](char32_t c) {
    return std::find(area.hanzi_missing.begin(), area.hanzi_missing.end(), c) != area.hanzi_missing.end();
  };
  EXPECT_TRUE(lacks(U'\u4E2D'));
  EXPECT_FALSE(lacks(U'\u0397'));
  // Every double-width code is either drawn or missing, 7445 in all; a missing code leaves its
  // cell with no ink, as the last check shows.
  EXPECT_EQ(area.hanzi_drawn + static_cast<int>(area.hanzi_missing.size()), 7445);
  EXPECT_GT(area.hanzi_missing.size(), 6763u);  // every ideograph at least
  EXPECT_FALSE(ink_of(hanzi_cell(area.bytes, 0xD6D0), kHanziWidth).any);
}

// A BDF font of one glyph: 8 x 16, 14 rows above the baseline.
TEST(BitmapFont, GlyphsAreTakenAsTheyAre) {
  // One hex byte per row, since the glyph is 8 pixels wide; the same strings fill the BITMAP
  // section and are parsed back as the expected cell.
  const char* rows[16] = {"00", "18", "24", "42", "81", "81", "FF", "81", "81", "81", "81", "81", "81", "00", "C3", "3C"};
  std::string bdf =
      "STARTFONT 2.1\nFONT -kit-fixture-medium-r-normal--16-160-75-75-c-80-iso10646-1\nSIZE 16 75 75\n"
      "FONTBOUNDINGBOX 8 16 0 -2\nSTARTPROPERTIES 4\nFONT_ASCENT 14\nFONT_DESCENT 2\n"
      "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
      "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -2\nBITMAP\n";
  for (const char* r : rows) bdf += std::string(r) + "\n";
  bdf += "ENDCHAR\nENDFONT\n";
  const std::string path = scratch("fixture.bdf");
  write_text(path, bdf);
  // Only the single-byte side is the bitmap file; the double-width side stays the outline font, so
  // render still succeeds.
  const FontArea area = render(path, KIT_DEJAVU_TTF, {});
  std::vector<uint8_t> expected;
  for (const char* r : rows) expected.push_back(static_cast<uint8_t>(std::stoi(r, nullptr, 16)));
  // The cell must equal the rows byte for byte, so the bitmap is neither scaled nor shifted.
  EXPECT_EQ(ascii_cell(area.bytes, 'A'), expected);
  EXPECT_EQ(area.ascii_drawn, 1);
  EXPECT_EQ(area.ascii_missing.size(), 256u - 65u - 1u);
}

TEST(OutlineFont, DamagedFilesAreRefusedWithTheirReason) {
  const std::vector<uint8_t> font = read_all(KIT_DEJAVU_TTF);
  // The 400-byte and half-size prefixes are only real cuts if the file is this large.
  ASSERT_GT(font.size(), 100000u);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* says;
  } cases[] = {
      {"text", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a font file FreeType knows"},
      {"empty", {}, ""},
      {"cut after its table directory", {font.begin(), font.begin() + 400}, "damaged"},
      {"cut in half", {font.begin(), font.begin() + static_cast<long>(font.size() / 2)}, "damaged"},
  };
  for (const auto& c : cases) {
    // Every case rewrites the same path; trunc drops the previous bytes, and the temporary stream
    // closes at the end of the statement, before render opens the file.
    const std::string path = scratch("damaged.ttf");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    try {
      render(path, path, {});
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const FontError& e) {
      const std::string text = e.what();
      // rfind from position 0 only matches at the start, so the message must begin with the path
      // and a colon; for the empty case the expected phrase is empty and always found, leaving
      // only this prefix check.
      EXPECT_EQ(text.rfind(path + ": ", 0), 0u) << c.what << ": " << text;
      EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
    }
  }
}

}  // namespace
}  // namespace dravik::font::test
