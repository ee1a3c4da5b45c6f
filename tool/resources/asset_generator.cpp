// Draws the window's button sheet (257 x 70) and its icon, and writes them as
// Windows bitmaps:
//   dravik_asset_generator UNIFONT_HEX OUT_FOLDER
// UNIFONT_HEX is GNU Unifont's glyph list (Debian package unifont), used for
// the Chinese caption of the settings button. The output is committed under
// tool/resources/bitmaps and tool/resources/icons; run it again after a change.
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/bmp_writer.h"

namespace {

struct Color {
  uint8_t r, g, b;
};

// An RGB pixel buffer with clipped drawing: every shape goes through put, so pictures may run past
// the canvas edges without harm.
class Canvas {
 public:
  Canvas(int w, int h, Color fill) : w_(w), h_(h), rgb_(static_cast<size_t>(w) * h * 3) {
    rect(0, 0, w, h, fill);
  }
  void put(int x, int y, Color c) {
    // Pixels outside the canvas are dropped silently, not wrapped into the next row.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // Rows are stored top to bottom, three bytes per pixel in r, g, b order; for example, (x 2, y
    // 1) on a 257-wide canvas starts at byte (257 + 2) * 3 = 777.
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * w_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
  void rect(int x, int y, int w, int h, Color c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) put(x + i, y + j, c);
  }
  void frame(int x, int y, int w, int h, Color c) {
    for (int i = 0; i < w; ++i) put(x + i, y, c), put(x + i, y + h - 1, c);
    for (int j = 0; j < h; ++j) put(x, y + j, c), put(x + w - 1, y + j, c);
  }
  // False when the file cannot be opened or written, for example when the bitmaps or icons
  // subfolder does not exist, since it is not created here.
  bool save(const std::string& path) const {
    std::vector<uint8_t> bytes = kit::write_bmp_24(w_, h_, rgb_.data());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  }

 private:
  int w_, h_;
  std::vector<uint8_t> rgb_;
};

// kSheetBack fills whatever the buttons leave uncovered on the sheet, and the icon uses the same
// colour as its background.
constexpr Color kFace{212, 208, 200}, kLight{255, 255, 255}, kShade{128, 128, 128},
    kDark{64, 64, 64}, kBlack{0, 0, 0}, kSheetBack{192, 192, 0};

// A 3 x 5 pixel font for the few Latin captions.
const std::map<char, const char*> kTinyFont = {
    {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"},
    {'H', "101101111101101"}, {'b', "100100110101110"}, {'e', "000011111100011"},
    {'l', "110010010010111"}, {'o', "000010101101010"}, {'p', "000110101110100"},
    {'t', "010111010010011"}, {'u', "000101101101011"}, {'*', "000101010101000"},
    {'.', "000000000000010"},
};

// Each glyph string holds 5 rows of 3 cells, read left to right and top to bottom; '1' lights a
// cell.
void tiny_text(Canvas& c, int x, int y, const std::string& text, Color color) {
  for (char ch : text) {
    auto it = kTinyFont.find(ch);
    if (it != kTinyFont.end())
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
          if (it->second[j * 3 + i] == '1') c.put(x + i, y + j, color);
    // The pen advances 4 pixels for every character, even one missing from kTinyFont, leaving a
    // blank cell, so the text keeps its width.
    x += 4;
  }
}

using Glyphs = std::map<unsigned, std::vector<uint16_t>>;

// Keeps only the wanted code points, as 16 rows of 16-bit masks, from lines of the form
// "CODE:HEX".
Glyphs read_unifont(const std::string& path, const std::vector<unsigned>& wanted) {
  Glyphs glyphs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const unsigned code = static_cast<unsigned>(std::stoul(line.substr(0, colon), nullptr, 16));
    bool want = false;
    for (unsigned w : wanted) want = want || w == code;
    const std::string hex = line.substr(colon + 1);
    // Only 64 hex digits, meaning 16 rows of 4 digits (a 16 x 16 glyph), are accepted; narrower
    // 32-digit glyphs are skipped, so a wanted code with only a narrow form stays missing.
    if (!want || hex.size() != 64) continue;
    std::vector<uint16_t> rows;
    for (int r = 0; r < 16; ++r) rows.push_back(static_cast<uint16_t>(std::stoul(hex.substr(r * 4, 4), nullptr, 16)));
    glyphs[code] = rows;
  }
  return glyphs;
}

void glyph(Canvas& c, int x, int y, const Glyphs& glyphs, unsigned code, Color color) {
  auto it = glyphs.find(code);
  // A missing glyph is drawn as a 12 x 12 outline box inside its 16 x 16 cell, so the sheet is
  // still produced.
  if (it == glyphs.end()) {
    c.frame(x + 2, y + 2, 12, 12, color);
    return;
  }
  for (int r = 0; r < 16; ++r)
    for (int b = 0; b < 16; ++b)
      if (it->second[r] & (0x8000 >> b)) c.put(x + b, y + r, color);
}

// A button face with a raised (or, pressed, sunken) edge.
void button_face(Canvas& c, int x, int y, int w, int h, bool pressed) {
  c.rect(x, y, w, h, kFace);
  // Raised buttons are light at the top and left and dark at the bottom and right; pressed ones
  // swap the two, which makes them look sunken.
  const Color tl = pressed ? kDark : kLight, br = pressed ? kLight : kDark;
  for (int i = 0; i < w; ++i) c.put(x + i, y, tl), c.put(x + i, y + h - 1, br);
  for (int j = 0; j < h; ++j) c.put(x, y + j, tl), c.put(x + w - 1, y + j, br);
  // Only a raised face gets the inner shade line inside its dark edge, giving it depth.
  if (!pressed) {
    for (int i = 1; i < w - 1; ++i) c.put(x + i, y + h - 2, kShade);
    for (int j = 1; j < h - 1; ++j) c.put(x + w - 2, y + j, kShade);
  }
}

void floppy(Canvas& c, int x, int y, const std::string& label) {
  c.rect(x + 7, y + 5, 24, 24, Color{40, 60, 150});
  c.rect(x + 12, y + 5, 13, 8, Color{190, 190, 200});
  c.rect(x + 20, y + 6, 3, 6, Color{40, 60, 150});
  c.rect(x + 10, y + 16, 18, 11, kLight);
  // Centres the label near x + 19: each character is 4 pixels wide, so half the text is size * 2.
  // For example, "Bpp" starts at x + 13.
  tiny_text(c, x + 19 - static_cast<int>(label.size()) * 2, y + 19, label, kBlack);
}

// Ids 1 to 6 match the six button columns placed in main; any other id draws nothing.
void draw_picture(Canvas& c, int id, int x, int y, const Glyphs& han) {
  switch (id) {
    case 1:  // an opening folder with a picture in it
      c.rect(x + 5, y + 9, 12, 4, Color{230, 190, 60});
      c.rect(x + 5, y + 12, 26, 17, Color{230, 190, 60});
      c.rect(x + 11, y + 7, 18, 14, kLight);
      c.rect(x + 12, y + 8, 16, 7, Color{110, 170, 240});
      c.rect(x + 12, y + 15, 16, 5, Color{60, 160, 60});
      c.rect(x + 22, y + 9, 3, 3, Color{250, 220, 40});
      // Ten one-pixel rows whose left edge moves right every second row while the right edge stays
      // at x + 34, drawing the slanted flap of the open folder.
      for (int j = 0; j < 10; ++j) c.rect(x + 8 + j / 2, y + 19 + j, 26 - j / 2, 1, Color{250, 210, 80});
      c.frame(x + 5, y + 12, 27, 18, Color{150, 110, 20});
      break;
    case 2: floppy(c, x, y, "Bpp"); break;
    case 3: floppy(c, x, y, "*.C"); break;
    case 4:  // the words 输出属性 in two lines
      glyph(c, x + 3, y + 1, han, 0x8F93, kBlack);
      glyph(c, x + 19, y + 1, han, 0x51FA, kBlack);
      glyph(c, x + 3, y + 17, han, 0x5C5E, kBlack);
      glyph(c, x + 19, y + 17, han, 0x6027, kBlack);
      break;
    case 5:  // a closed book labelled Help
      c.rect(x + 9, y + 4, 21, 27, Color{170, 30, 40});
      c.rect(x + 9, y + 4, 3, 27, Color{110, 10, 20});
      c.rect(x + 13, y + 27, 17, 2, kLight);
      c.rect(x + 13, y + 12, 15, 9, Color{250, 240, 210});
      tiny_text(c, x + 13, y + 14, "Help", kBlack);
      break;
    case 6:  // an open book labelled About
      c.rect(x + 5, y + 5, 13, 18, kLight);
      c.rect(x + 19, y + 5, 13, 18, kLight);
      c.rect(x + 18, y + 5, 1, 19, Color{90, 60, 30});
      for (int k = 0; k < 5; ++k) {
        c.rect(x + 7, y + 8 + 3 * k, 9, 1, kShade);
        c.rect(x + 21, y + 8 + 3 * k, 9, 1, kShade);
      }
      c.frame(x + 4, y + 4, 29, 21, Color{90, 60, 30});
      tiny_text(c, x + 9, y + 27, "About", Color{20, 40, 140});
      break;
    default: break;
  }
}

// Green arrow pointing right on red.
void convert_button(Canvas& c, int x, int y, bool pressed) {
  c.rect(x, y, 29, 17, Color{200, 30, 30});
  const Color tl = pressed ? kDark : kLight, br = pressed ? kLight : kDark;
  for (int i = 0; i < 29; ++i) c.put(x + i, y, tl), c.put(x + i, y + 16, br);
  for (int j = 0; j < 17; ++j) c.put(x, y + j, tl), c.put(x + 28, y + j, br);
  // When pressed, the arrow moves one pixel right and down, like the pictures on the lower row of
  // the sheet.
  const int s = pressed ? 1 : 0;
  c.rect(x + 5 + s, y + 6 + s, 11, 5, Color{40, 210, 60});
  // Arrow head: column k spans 13 - 2k rows starting at row 2 + k, so every column is centred on
  // row 8, the same as the shaft at rows 6 to 10. For example, k = 6 is the single point at row 8.
  for (int k = 0; k < 7; ++k) c.rect(x + 16 + k + s, y + 2 + k + s, 1, 13 - 2 * k, Color{40, 210, 60});
}

// Both pieces sit to the right of the pressed convert button, which ends at row 34, and below it:
// the thumb in columns 233 to 241, the track in 242 to 250.
void slider_pieces(Canvas& c) {
  // Thumb at (233, 40): a raised knob with a groove mark.
  c.rect(233, 40, 9, 24, Color{200, 200, 200});
  for (int j = 0; j < 24; ++j) c.put(233, 40 + j, kLight), c.put(241, 40 + j, kDark), c.put(240, 40 + j, kShade);
  for (int i = 0; i < 9; ++i) c.put(233 + i, 40, kLight), c.put(233 + i, 63, kDark);
  for (int j = 4; j < 20; ++j) c.put(237, 40 + j, kShade);
  // Bare track at (242, 40): the slider panel with the groove at rows 16 to 19.
  c.rect(242, 40, 9, 24, Color{88, 200, 184});
  c.rect(242, 49, 9, 1, Color{128, 128, 128});
  c.rect(242, 50, 9, 1, Color{0, 0, 0});
  c.rect(242, 51, 9, 1, Color{216, 216, 216});
  c.rect(242, 52, 9, 1, Color{232, 232, 232});
}

void icon(Canvas& c) {
  c.rect(2, 4, 28, 24, kLight);
  c.frame(2, 4, 28, 24, kBlack);
  c.rect(4, 6, 12, 20, Color{110, 170, 240});
  c.rect(4, 18, 12, 8, Color{60, 160, 60});
  // (x / 2 + y / 2) % 2 gives 2 x 2 pixel squares, a checkerboard on the right half of the
  // picture.
  for (int y = 6; y < 26; ++y)
    for (int x = 16; x < 28; ++x)
      if (((x / 2) + (y / 2)) % 2 == 0) c.put(x, y, kBlack);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dravik_asset_generator UNIFONT_HEX OUT_FOLDER\n");
    return 2;
  }
  // The four code points are the glyphs of the settings caption drawn by draw_picture case 4.
  const Glyphs han = read_unifont(argv[1], {0x8F93, 0x51FA, 0x5C5E, 0x6027});
  // A missing glyph is only a warning: glyph draws a box in its place and the run goes on.
  if (han.size() != 4) std::fprintf(stderr, "some glyphs of 输出属性 are missing; boxes drawn\n");
  const std::string out = argv[2];

  Canvas sheet(257, 70, kSheetBack);
  // Six 38-pixel columns end at x 228, where the 29-pixel convert button begins, making the sheet
  // 257 wide. Each column holds a raised face in rows 0 to 34 and a pressed one in rows 35 to 69.
  for (int id = 1; id <= 6; ++id) {
    const int x = (id - 1) * 38;
    button_face(sheet, x, 0, 38, 35, false);
    draw_picture(sheet, id, x, 0, han);
    button_face(sheet, x, 35, 38, 35, true);
    // The picture on the pressed face moves one pixel right and down, so the button looks pushed
    // in.
    draw_picture(sheet, id, x + 1, 36, han);
  }
  convert_button(sheet, 228, 0, false);
  convert_button(sheet, 228, 18, true);
  slider_pieces(sheet);
  Canvas tool_icon(32, 32, Color{192, 192, 0});
  icon(tool_icon);
  // Returns 1 when either bitmap cannot be written and 0 on success; 2 is reserved for wrong
  // usage.
  if (!sheet.save(out + "/bitmaps/IDB_BUTTON.bmp") || !tool_icon.save(out + "/icons/104.bmp")) {
    std::fprintf(stderr, "cannot write into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
