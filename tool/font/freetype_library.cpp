#include "tool/font/freetype_library.h"

#include "platform/base/shared_library.h"
#include "tool/font/font_file.h"

namespace dravik::font {
namespace {

FreeTypeFunctions load() {
  // The soname of FreeType 2 since 2.1 (libfreetype6 in Debian).
  kit::SharedLibrary library("libfreetype.so.6");
  FreeTypeFunctions f{};
  const bool ok = library.get("FT_Init_FreeType", f.Init_FreeType) &&
                  library.get("FT_Done_FreeType", f.Done_FreeType) && library.get("FT_New_Face", f.New_Face) &&
                  library.get("FT_Done_Face", f.Done_Face) && library.get("FT_Select_Charmap", f.Select_Charmap) &&
                  library.get("FT_Set_Pixel_Sizes", f.Set_Pixel_Sizes) &&
                  library.get("FT_Select_Size", f.Select_Size) &&
                  library.get("FT_Get_Char_Index", f.Get_Char_Index) && library.get("FT_Load_Glyph", f.Load_Glyph);
  if (!ok) throw FontError("FreeType: " + library.problem());
  return f;
}

}  // namespace

const FreeTypeFunctions& freetype() {
  // A failed load throws out of the initialiser, so the next call tries again.
  static const FreeTypeFunctions functions = load();
  return functions;
}

}  // namespace dravik::font
