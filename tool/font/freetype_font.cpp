#include "tool/font/freetype_font.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/files.h"
#include "tool/font/freetype_library.h"

namespace dravik::font {
namespace {

std::string describe(FT_Error error) {
  // FreeType's own texts are compiled in only on request; the common cases by hand.
  switch (error) {
    case FT_Err_Unknown_File_Format:
      return "not a font file FreeType knows, or a damaged one";
    case FT_Err_Invalid_File_Format:
    case FT_Err_Invalid_Table:
    case FT_Err_Invalid_Offset:
    case FT_Err_Invalid_Glyph_Format:
    case FT_Err_Invalid_Outline:
    case FT_Err_Invalid_Stream_Operation:
    case FT_Err_Invalid_Stream_Read:
      return "the font file is damaged";
    case FT_Err_Out_Of_Memory:
      return "out of memory";
    case FT_Err_Cannot_Open_Resource:
      return "cannot be opened";
    default: {
      char text[48];
      std::snprintf(text, sizeof text, "FreeType error 0x%02X", static_cast<unsigned>(error));
      return text;
    }
  }
}

class FreeTypeFont : public FontFile {
 public:
  FreeTypeFont(const std::string& path, int cell_width, int cell_height, const Placement& placement)
      : path_(path), cell_width_(cell_width), placement_(placement) {
    if (FT_Error e = freetype().Init_FreeType(&library_.handle)) fail(e);
    // A file of the given name that is not a regular one (a FIFO, a device) is refused before FreeType opens it.
    if (!kit::file_size(path)) throw FontError(path + ": cannot be read");
    if (FT_Error e = freetype().New_Face(library_.handle, path.c_str(), 0, &face_holder_.handle)) fail(e);
    face_ = face_holder_.handle;
    if (freetype().Select_Charmap(face_, FT_ENCODING_UNICODE)) throw FontError(path + ": has no Unicode character map");
    if (FT_IS_SCALABLE(face_)) {
      int size = placement.pixel_size ? placement.pixel_size : fitting_size(cell_height);
      if (FT_Error e = freetype().Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size))) fail(e);
    } else {
      select_strike(cell_height);
    }
  }

  bool draw(char32_t code_point, Cell& cell) override {
    const FT_UInt index = freetype().Get_Char_Index(face_, code_point);
    if (index == 0) return false;
    if (FT_Error e = freetype().Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) {
      char cp[16];
      std::snprintf(cp, sizeof cp, "U+%04X", static_cast<unsigned>(code_point));
      throw FontError(path_ + ": the glyph of " + cp + " cannot be read: " + describe(e));
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Centred on its advance where that is narrower than the cell, so a narrow
    // font's letters do not all lean to the left; otherwise from the left edge.
    const int advance = static_cast<int>(slot->advance.x >> 6);
    const int x0 = std::max(0, (cell.width - advance) / 2) + slot->bitmap_left;
    const int y0 = placement_.baseline - slot->bitmap_top;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
      for (unsigned x = 0; x < bitmap.width; ++x) {
        const bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x / 8] & (0x80 >> (x % 8))) != 0
                         : bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? row[x] >= 128
                                                                   : false;
        if (ink) cell.set(x0 + static_cast<int>(x), y0 + static_cast<int>(y));
      }
    }
    return true;
  }

 private:
  [[noreturn]] void fail(FT_Error e) { throw FontError(path_ + ": " + describe(e)); }

  // The largest pixel size, up to the cell height, at which 'M' and 'W' (or, in a
  // font without them, the ideograph 一) fit the cell's width.
  int fitting_size(int cell_height) {
    for (int size = cell_height; size > 6; --size) {
      if (freetype().Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size))) continue;
      bool fits = true, tried = false;
      for (char32_t probe : {U'M', U'W', U'\u4E00'}) {
        const FT_UInt index = freetype().Get_Char_Index(face_, probe);
        if (!index || freetype().Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
          continue;
        tried = true;
        fits = fits && static_cast<int>(face_->glyph->bitmap.width) <= cell_width_;
      }
      if (!tried || fits) return size;
    }
    return 6;
  }

  // A bitmap font: the tallest of its sizes that fits the cell.
  void select_strike(int cell_height) {
    int best = -1;
    for (int i = 0; i < face_->num_fixed_sizes; ++i) {
      const int h = face_->available_sizes[i].height;
      if (h <= cell_height && (best < 0 || h > face_->available_sizes[best].height)) best = i;
    }
    if (best < 0) throw FontError(path_ + ": has no bitmap size of " + std::to_string(cell_height) + " pixels or less");
    if (FT_Error e = freetype().Select_Size(face_, best)) fail(e);
  }

  std::string path_;
  int cell_width_;
  Placement placement_;
  // Released in reverse order, also when the constructor throws half-way.
  struct Library {
    FT_Library handle = nullptr;
    ~Library() { if (handle) freetype().Done_FreeType(handle); }
  } library_;
  struct Face {
    FT_Face handle = nullptr;
    ~Face() { if (handle) freetype().Done_Face(handle); }
  } face_holder_;
  FT_Face face_ = nullptr;
};

}  // namespace

std::unique_ptr<FontFile> open_freetype_font(const std::string& path, int cell_width, int cell_height,
                                             const Placement& placement) {
  return std::make_unique<FreeTypeFont>(path, cell_width, cell_height, placement);
}

}  // namespace dravik::font
