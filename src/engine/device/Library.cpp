/*
 * Opens a shared library and looks up its functions, keeping the latest failure as text.
 */
#include "engine/device/Library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

Library::Library(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), file_(file) {
  if (!handle_) failure_ = dlerror();
}

void* Library::symbol(const char* name) {
  if (!opened()) return nullptr;
  // Clears any older error, so that the check after dlsym sees its own.
  dlerror();
  void* found = dlsym(handle_, name);
  if (const char* error = dlerror()) {
    failure_ = fmt::format("{} lacks {}: {}", file_, name, error);
    return nullptr;
  }
  return found;
}

}  // namespace engine
