// The pictures of the tile game, drawn from scratch: the tile sheet IDB_MJ
// (460 x 176, a palette of 256 colours, cells of 27 x 35) and the program's
// icon. Sheet rows 0 and 1 hold the 34 kinds in kind order, rows 2 and 3 the
// same kinds marked (red), and the cell at (0, 140) the empty board cell.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devices/tilegame/art/unifont_glyphs.h"

constexpr int SHEET_WIDTH = 460;
constexpr int SHEET_HEIGHT = 176;
constexpr int ICON_SIZE = 32;

struct TileSheetPicture {
  std::vector<uint8_t> indices;   // SHEET_WIDTH x SHEET_HEIGHT, top row first
  std::vector<uint32_t> palette;  // 0x00RRGGBB
};

// The characters the tiles show: 一 to 九 (伍 for five), 萬, the winds, 中, 發.
std::u32string tile_glyph_characters();

// Draws the sheet; a glyph missing from `glyphs` is left out of its tile.
TileSheetPicture draw_tile_sheet(const std::map<unsigned, Glyph16>& glyphs);

// Draws the icon: ICON_SIZE x ICON_SIZE pixels 0xAARRGGBB, top row first.
std::vector<uint32_t> draw_tile_icon(const std::map<unsigned, Glyph16>& glyphs);
