// A shared library opened by its soname when a caller first needs it, rather
// than linked: a program that only sometimes needs a library does not pay for
// mapping it at every start.
//
// The library is never closed: the functions taken from it are used until the
// process ends. A failure is kept as text naming the library and the loader's
// reason, for the caller's message.
#pragma once
#include <string>

namespace kit {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);

  bool ok() const { return handle_ != nullptr && problem_.empty(); }
  // Empty while all went well; else what failed first, e.g.
  // "libpng16.so.16 cannot be loaded: <reason>" or "... lacks png_image_free: <reason>".
  const std::string& problem() const { return problem_; }

  // Sets `function` to the library's function of that name; false (and a problem)
  // when the library did not load or lacks it. The type is the caller's to match.
  template <typename Function>
  bool get(const char* name, Function& function) {
    void* symbol = find(name);
    if (symbol) function = reinterpret_cast<Function>(symbol);
    return symbol != nullptr;
  }

 private:
  void* find(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace kit
