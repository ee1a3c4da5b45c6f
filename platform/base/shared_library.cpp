/*
 * Wraps dlopen and dlsym and records the first failure as text made from the soname and dlerror's
 * reason. RTLD_NOW resolves every symbol at load, so a missing one fails here rather than at a
 * later call.
 */
#include "platform/base/shared_library.h"

#include <dlfcn.h>

namespace kit {
namespace {

std::string loader_reason() {
  const char* reason = dlerror();
  return reason ? reason : "unknown reason";
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) problem_ = soname_ + " cannot be loaded: " + loader_reason();
}

void* SharedLibrary::find(const char* name) {
  // ok() turns false once any problem is recorded, so later lookups return null and the first
  // message is kept.
  if (!ok()) return nullptr;
  void* symbol = dlsym(handle_, name);
  if (!symbol) problem_ = soname_ + " lacks " + name + ": " + loader_reason();
  return symbol;
}

}  // namespace kit
