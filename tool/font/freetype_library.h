// FreeType, loaded when the first font file is opened rather than when dravik
// starts.
//
// Why: only `dravik font` reads font files, yet linking FreeType makes every
// command map it and the two brotli libraries it needs, about 0.15 ms of each
// start (bench/README.md) - a tenth of converting a small picture. Loaded here
// with dlopen, the other commands never see it.
//
// Costs: the package names libfreetype6 as a dependency itself, because the
// binary no longer records it; and the functions are reached through this table,
// so a function the tool starts to use must be added to it. The headers are still
// FreeType's own, so types, constants and macros are checked by the compiler.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

namespace dravik::font {

struct FreeTypeFunctions {
  FT_Error (*Init_FreeType)(FT_Library*);
  FT_Error (*Done_FreeType)(FT_Library);
  FT_Error (*New_Face)(FT_Library, const char*, FT_Long, FT_Face*);
  FT_Error (*Done_Face)(FT_Face);
  FT_Error (*Select_Charmap)(FT_Face, FT_Encoding);
  FT_Error (*Set_Pixel_Sizes)(FT_Face, FT_UInt, FT_UInt);
  FT_Error (*Select_Size)(FT_Face, FT_Int);
  FT_UInt (*Get_Char_Index)(FT_Face, FT_ULong);
  FT_Error (*Load_Glyph)(FT_Face, FT_UInt, FT_Int32);
};

// The library's functions, loaded on the first call and kept for the life of the
// process. Throws FontError naming the library and the loader's reason when it
// cannot be loaded or lacks a function.
const FreeTypeFunctions& freetype();

}  // namespace dravik::font
