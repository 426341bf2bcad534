// A temporary folder that goes with its owner.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Creates a uniquely named directory and removes it, contents included, on destruction.
class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / "vellgard-XXXXXX") {
    // mkdtemp overwrites the X's in place, leaving the real name in path_.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  // A copy's destructor would delete the folder under the original.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  std::filesystem::path path() const { return path_; }

 private:
  std::string path_;
};
