#include "engine/device/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | mode);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

bool exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> read(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || !files::exists(path)) throw std::runtime_error("Cannot open " + path.string());
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("Cannot read " + path.string());
  return bytes;
}

void writeAtomically(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> drafts = 0;
  const fs::path draft = fmt::format("{}.{}-{}.draft", path.string(), getpid(), drafts++);
  try {
    write(draft, bytes, std::ios::trunc);
    fs::rename(draft, path);
  } catch (...) {
    files::remove(draft);
    throw;
  }
}

void append(const fs::path& path, std::string_view bytes) { write(path, bytes, std::ios::app); }

bool remove(const fs::path& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

}  // namespace engine::files
