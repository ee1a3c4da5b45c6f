#include "tool/font/freetype_library.h"

#include <dlfcn.h>

#include <string>

#include "tool/font/font_file.h"

namespace dravik::font {
namespace {

// The soname of FreeType 2 since 2.1 (libfreetype6 in Debian).
constexpr const char* kLibrary = "libfreetype.so.6";

std::string loader_reason() {
  const char* reason = dlerror();
  return reason ? reason : "unknown reason";
}

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  if (!symbol) throw FontError(std::string("FreeType (") + kLibrary + ") lacks " + name + ": " + loader_reason());
  function = reinterpret_cast<Function>(symbol);
}

FreeTypeFunctions load() {
  // Never closed: the functions are used until the process ends.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) throw FontError(std::string("FreeType (") + kLibrary + ") cannot be loaded: " + loader_reason());
  FreeTypeFunctions f{};
  resolve(library, "FT_Init_FreeType", f.Init_FreeType);
  resolve(library, "FT_Done_FreeType", f.Done_FreeType);
  resolve(library, "FT_New_Face", f.New_Face);
  resolve(library, "FT_Done_Face", f.Done_Face);
  resolve(library, "FT_Select_Charmap", f.Select_Charmap);
  resolve(library, "FT_Set_Pixel_Sizes", f.Set_Pixel_Sizes);
  resolve(library, "FT_Select_Size", f.Select_Size);
  resolve(library, "FT_Get_Char_Index", f.Get_Char_Index);
  resolve(library, "FT_Load_Glyph", f.Load_Glyph);
  return f;
}

}  // namespace

const FreeTypeFunctions& freetype() {
  // A failed load throws out of the initialiser, so the next call tries again.
  static const FreeTypeFunctions functions = load();
  return functions;
}

}  // namespace dravik::font
