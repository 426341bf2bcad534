#include "engine/device/Library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Library::Library(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), file_(file) {
  if (!handle_) failure_ = dlerror();
}

void* Library::symbol(const char* name) const {
  if (!handle_) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (const char* error = dlerror()) throw std::runtime_error(fmt::format("{} lacks {}: {}", file_, name, error));
  return found;
}

}  // namespace engine
