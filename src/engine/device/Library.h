// A shared library that the program opens when it first needs it, rather than the loader before `main`: each one
// that the program links, with all that it links in turn, lengthens the wait for the first frame.
#pragma once

#include <string>

namespace engine {

class Library {
 public:
  /// Opens the library by its file name, such as "libcurl.so.4". `opened` tells whether that worked, and whether it had
  /// every function asked of it. An open library stays for the rest of the run, as a linked one does: what it handed
  /// out may be called up to the program's end.
  explicit Library(const char* file);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool opened() const { return handle_ != nullptr && failure_.empty(); }
  /// Why it did not open, or which function it lacked.
  const std::string& failure() const { return failure_; }

  /// The function of that name in the library or in those that it needs; null if the library is not open. Where it
  /// lacks one, as a version older than the program's header may, the library counts as not open from then on: its
  /// user does without it as without a missing library, rather than failing at a call.
  template <class Function>
  Function* find(const char* name) {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string file_;
  std::string failure_;
};

}  // namespace engine

/// A member that holds a function of an open library, of the type that the library's header declares for it.
#define VG_LIBRARY_FUNCTION(library, member, function) \
  decltype(&::function) member = (library).find<decltype(::function)>(#function)
