// Draws the tile game's pictures from GNU Unifont's glyph list:
//   OUT_FOLDER/IDB_MJ.bmp  the tile sheet, 460 x 176 at 8 bits per pixel
//   OUT_FOLDER/109.png     the program's icon, 32 x 32
// usage: make_tile_art UNIFONT.hex OUT_FOLDER
// Its output is committed beside it (devices/tilegame/art/).
#include <QImage>
#include <QString>

#include <cstdio>
#include <fstream>
#include <string>

#include "devices/tilegame/art/tile_faces.h"
#include "platform/base/bmp_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_tile_art UNIFONT.hex OUT_FOLDER\n");
    return 2;
  }
  std::map<unsigned, Glyph16> glyphs = read_unifont_glyphs(argv[1], tile_glyph_characters());
  if (glyphs.size() != tile_glyph_characters().size()) {
    std::fprintf(stderr, "make_tile_art: %s lacks glyphs the tiles need\n", argv[1]);
    return 1;
  }
  const std::string folder = argv[2];

  TileSheetPicture sheet = draw_tile_sheet(glyphs);
  std::vector<uint8_t> bmp =
      kit::write_bmp_indexed(SHEET_WIDTH, SHEET_HEIGHT, 8, sheet.indices.data(), sheet.palette);
  std::ofstream out(folder + "/IDB_MJ.bmp", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  if (!out.good()) {
    std::fprintf(stderr, "make_tile_art: cannot write %s/IDB_MJ.bmp\n", folder.c_str());
    return 1;
  }

  std::vector<uint32_t> icon = draw_tile_icon(glyphs);
  QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32);
  for (int y = 0; y < ICON_SIZE; ++y)
    for (int x = 0; x < ICON_SIZE; ++x) image.setPixel(x, y, icon[static_cast<size_t>(y) * ICON_SIZE + x]);
  if (!image.save(QString::fromStdString(folder + "/109.png"), "PNG")) {
    std::fprintf(stderr, "make_tile_art: cannot write %s/109.png\n", folder.c_str());
    return 1;
  }
  return 0;
}
