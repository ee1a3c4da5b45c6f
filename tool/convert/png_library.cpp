#include "tool/convert/png_library.h"

#include <dlfcn.h>

namespace dravik {
namespace {

// The soname of libpng 1.6 (libpng16-16 in Debian), the version whose header we build with.
constexpr const char* kLibrary = "libpng16.so.16";

struct Loaded {
  PngFunctions functions{};
  bool ok = false;
  std::string problem;
};

template <typename Function>
bool resolve(void* library, const char* name, Function& function, std::string& problem) {
  void* symbol = dlsym(library, name);
  if (!symbol) {
    const char* reason = dlerror();
    problem = std::string(kLibrary) + " lacks " + name + ": " + (reason ? reason : "unknown reason");
    return false;
  }
  function = reinterpret_cast<Function>(symbol);
  return true;
}

Loaded load() {
  Loaded l;
  // Never closed: the functions are used until the process ends.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    l.problem = std::string(kLibrary) + " cannot be loaded: " + (reason ? reason : "unknown reason");
    return l;
  }
  PngFunctions& f = l.functions;
  l.ok = resolve(library, "png_image_begin_read_from_stdio", f.image_begin_read_from_stdio, l.problem) &&
         resolve(library, "png_image_finish_read", f.image_finish_read, l.problem) &&
         resolve(library, "png_image_free", f.image_free, l.problem) &&
         resolve(library, "png_image_write_to_memory", f.image_write_to_memory, l.problem);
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
  return l.ok ? &l.functions : nullptr;
}

std::string png_library_problem() { return loaded().problem; }

}  // namespace dravik
