#include "devices/tilegame/art/tile_faces.h"

#include <cmath>

namespace {

// Palette entries.
enum : uint8_t {
  INK_BLACK,         // not used by the pictures
  BOARD_GREEN,       // the empty board cell and the space around a tile
  SHADOW_GREEN,      // the tile's shadow on the board
  TILE_EDGE,
  TILE_FACE,
  BAMBOO_GREEN,
  BAMBOO_DARK,
  CIRCLE_BLUE,
  INK_RED,
  INK_DARK,
  MARKED_FACE,
  MARKED_EDGE,
  MARKED_RED,        // red ink on a marked tile, darker so that it still shows
  COLOUR_COUNT
};

const uint32_t PALETTE[COLOUR_COUNT] = {
    0x000000, 0xA8D8A0, 0x608C60, 0x78786A, 0xFCF8E8, 0x148C3C, 0x00501E,
    0x1E46B4, 0xC81414, 0x141446, 0xF06060, 0x962828, 0x780000,
};

constexpr int CELL_W = 27;
constexpr int CELL_H = 35;

// Drawing into one cell of the sheet; pixels outside the cell are dropped.
struct CellPen {
  std::vector<uint8_t>* pixels;
  int left, top;
  bool marked;

  void set(int x, int y, uint8_t colour) const {
    if (x < 0 || y < 0 || x >= CELL_W || y >= CELL_H) return;
    if (marked) {
      if (colour == TILE_FACE) colour = MARKED_FACE;
      else if (colour == TILE_EDGE) colour = MARKED_EDGE;
      else if (colour == INK_RED) colour = MARKED_RED;
    }
    (*pixels)[static_cast<size_t>(top + y) * SHEET_WIDTH + left + x] = colour;
  }
};

void draw_blank_tile(const CellPen& pen) {
  for (int y = 0; y < CELL_H; ++y)
    for (int x = 0; x < CELL_W; ++x) pen.set(x, y, BOARD_GREEN);
  for (int y = 0; y <= 33; ++y)
    for (int x = 0; x <= 25; ++x) {
      bool corner = (x == 0 || x == 25) && (y == 0 || y == 33);
      if (corner) continue;
      bool edge = x == 0 || x == 25 || y == 0 || y == 33;
      pen.set(x, y, edge ? TILE_EDGE : TILE_FACE);
    }
  for (int y = 2; y <= 34; ++y) pen.set(26, y, SHADOW_GREEN);
  for (int x = 2; x <= 26; ++x) pen.set(x, 34, SHADOW_GREEN);
}

void draw_glyph(const CellPen& pen, const std::map<unsigned, Glyph16>& glyphs, char32_t c,
                int x0, int y0, uint8_t colour) {
  auto found = glyphs.find(static_cast<unsigned>(c));
  if (found == glyphs.end()) return;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (glyph_pixel(found->second, x, y)) pen.set(x0 + x, y0 + y, colour);
}

struct Spot {
  double x, y;
};

// Where the n circles or sticks of a suit tile go, and their radius.
std::vector<Spot> suit_layout(int n, double* radius) {
  switch (n) {
    case 1: *radius = 8; return {{13, 17}};
    case 2: *radius = 5.5; return {{13, 9.5}, {13, 24.5}};
    case 3: *radius = 4.5; return {{6.5, 7}, {13, 17}, {19.5, 27}};
    case 4: *radius = 4.5; return {{7.5, 10}, {18.5, 10}, {7.5, 24}, {18.5, 24}};
    case 5: *radius = 4.5; return {{6.5, 7}, {19.5, 7}, {13, 17}, {6.5, 27}, {19.5, 27}};
    case 6: *radius = 4; return {{7.5, 7}, {18.5, 7}, {7.5, 17}, {18.5, 17}, {7.5, 27}, {18.5, 27}};
    case 7:
      *radius = 3.5;
      return {{5.5, 5}, {13, 9.5}, {20.5, 14}, {7.5, 20.5}, {18.5, 20.5}, {7.5, 28}, {18.5, 28}};
    case 8:
      *radius = 3.3;
      return {{7.5, 5.5}, {18.5, 5.5}, {7.5, 12.5}, {18.5, 12.5},
              {7.5, 19.5}, {18.5, 19.5}, {7.5, 26.5}, {18.5, 26.5}};
    default:
      *radius = 3.5;
      return {{5.5, 7}, {13, 7}, {20.5, 7}, {5.5, 17}, {13, 17},
              {20.5, 17}, {5.5, 27}, {13, 27}, {20.5, 27}};
  }
}

// A circle: a blue ring around a red centre.
void draw_circle(const CellPen& pen, Spot at, double r) {
  for (int y = 0; y < CELL_H; ++y)
    for (int x = 0; x < CELL_W; ++x) {
      double d = std::hypot(x - at.x, y - at.y);
      if (d > r) continue;
      if (d > r - 1.5) pen.set(x, y, CIRCLE_BLUE);
      else if (d < r * 0.45) pen.set(x, y, INK_RED);
    }
}

// A bamboo stick: green, with dark ends and a dark joint in the middle.
void draw_stick(const CellPen& pen, Spot at, int width, int height) {
  int left = static_cast<int>(std::lround(at.x - width / 2.0));
  int top = static_cast<int>(std::lround(at.y - height / 2.0));
  int middle = top + height / 2;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      bool dark = y == top || y == top + height - 1 || y == middle;
      pen.set(x, y, dark ? BAMBOO_DARK : BAMBOO_GREEN);
    }
}

void draw_circles(const CellPen& pen, int n) {
  double r = 0;
  for (Spot s : suit_layout(n, &r)) draw_circle(pen, s, r);
}

void draw_bamboo(const CellPen& pen, int n) {
  if (n == 1) {
    draw_stick(pen, {13, 17}, 5, 27);
    return;
  }
  double r = 0;
  for (Spot s : suit_layout(n, &r)) draw_stick(pen, s, 3, static_cast<int>(2 * r + 1.5));
}

const char32_t NUMBERS[9] = {U'一', U'二', U'三', U'四', U'伍', U'六', U'七', U'八', U'九'};

void draw_character(const CellPen& pen, const std::map<unsigned, Glyph16>& glyphs, int n) {
  draw_glyph(pen, glyphs, NUMBERS[n - 1], 5, 1, INK_DARK);
  draw_glyph(pen, glyphs, U'萬', 5, 17, INK_RED);
}

void draw_honour(const CellPen& pen, const std::map<unsigned, Glyph16>& glyphs, char32_t c,
                 uint8_t colour) {
  draw_glyph(pen, glyphs, c, 5, 9, colour);
}

// The face of tile kind `kind` (0..33), in the order of the game's rules.
void draw_kind(const CellPen& pen, const std::map<unsigned, Glyph16>& glyphs, int kind) {
  draw_blank_tile(pen);
  if (kind <= 8) draw_bamboo(pen, kind + 1);
  else if (kind <= 12) draw_honour(pen, glyphs, U"東南西北"[kind - 9], INK_DARK);
  else if (kind == 13) draw_honour(pen, glyphs, U'中', INK_RED);
  else if (kind == 14) draw_honour(pen, glyphs, U'發', BAMBOO_GREEN);
  else if (kind == 15) return;  // the white dragon is blank
  else if (kind == 16) draw_character(pen, glyphs, 1);
  else if (kind <= 25) draw_circles(pen, kind - 16);
  else draw_character(pen, glyphs, 9 - (kind - 26));  // 九萬 down to 二萬
}

}  // namespace

std::u32string tile_glyph_characters() {
  return U"一二三四伍六七八九萬東南西北中發";
}

TileSheetPicture draw_tile_sheet(const std::map<unsigned, Glyph16>& glyphs) {
  TileSheetPicture sheet;
  sheet.indices.assign(static_cast<size_t>(SHEET_WIDTH) * SHEET_HEIGHT, BOARD_GREEN);
  sheet.palette.assign(PALETTE, PALETTE + COLOUR_COUNT);
  for (int marked = 0; marked < 2; ++marked)
    for (int kind = 0; kind < 34; ++kind) {
      CellPen pen = {&sheet.indices, CELL_W * (kind % 17), CELL_H * (kind / 17 + 2 * marked),
                     marked != 0};
      draw_kind(pen, glyphs, kind);
    }
  // The empty board cell at (0, 140) is plain board green, as filled.
  return sheet;
}

std::vector<uint32_t> draw_tile_icon(const std::map<unsigned, Glyph16>& glyphs) {
  // The red dragon tile, drawn on a transparent square.
  std::vector<uint8_t> cell(static_cast<size_t>(SHEET_WIDTH) * SHEET_HEIGHT, INK_BLACK);
  CellPen pen = {&cell, 0, 0, false};
  draw_kind(pen, glyphs, 13);
  std::vector<uint32_t> icon(ICON_SIZE * ICON_SIZE, 0);
  for (int y = 0; y < CELL_H - 1 && y < ICON_SIZE; ++y)
    for (int x = 0; x < CELL_W; ++x) {
      uint8_t c = cell[static_cast<size_t>(y + 1) * SHEET_WIDTH + x];
      if (c == BOARD_GREEN || c == INK_BLACK) continue;
      icon[static_cast<size_t>(y) * ICON_SIZE + x + 3] = 0xFF000000u | PALETTE[c];
    }
  return icon;
}
