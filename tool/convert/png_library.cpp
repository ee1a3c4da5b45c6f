#include "tool/convert/png_library.h"

#include "platform/base/shared_library.h"

namespace dravik {
namespace {

struct Loaded {
  PngFunctions functions{};
  std::string problem;  // empty when every function was found
};

Loaded load() {
  // The soname of libpng 1.6 (libpng16-16 in Debian), the version whose header we build with.
  kit::SharedLibrary library("libpng16.so.16");
  Loaded l;
  PngFunctions& f = l.functions;
  if (!(library.get("png_image_begin_read_from_stdio", f.image_begin_read_from_stdio) &&
        library.get("png_image_finish_read", f.image_finish_read) && library.get("png_image_free", f.image_free) &&
        library.get("png_image_write_to_memory", f.image_write_to_memory)))
    l.problem = library.problem();
  return l;
}

// Loaded once; the window's conversion threads may ask at the same time.
const Loaded& loaded() {
  static const Loaded l = load();
  return l;
}

}  // namespace

const PngFunctions* png_library() {
  const Loaded& l = loaded();
  return l.problem.empty() ? &l.functions : nullptr;
}

std::string png_library_problem() { return loaded().problem; }

}  // namespace dravik
