// libpng, loaded when the first PNG is read or written rather than when the
// program starts.
//
// Why: most conversions never meet a PNG, yet linking libpng makes every start
// of the command line map it with zlib and libm, about 0.1 ms (bench/README.md)
// of a small picture's whole conversion. Loaded here with dlopen, a JPEG or BMP
// conversion never sees it.
//
// Costs: the package names libpng16-16 as a dependency itself; the functions are
// reached through this table, so one the tool starts to use must be added here.
// The header is still libpng's own, so types and constants are the compiler's to check.
#pragma once
#include <png.h>

#include <string>

namespace dravik {

struct PngFunctions {
  int (*image_begin_read_from_stdio)(png_imagep, FILE*);
  int (*image_finish_read)(png_imagep, png_const_colorp, void*, png_int_32, void*);
  void (*image_free)(png_imagep);
  int (*image_write_to_memory)(png_imagep, void*, png_alloc_size_t*, int, const void*, png_int_32,
                               const void*);
};

// The library's functions, loaded on the first call and kept for the life of the
// process; null when it cannot be loaded or lacks one of them, and then
// png_library_problem() names the library and the loader's reason.
const PngFunctions* png_library();
std::string png_library_problem();

}  // namespace dravik
