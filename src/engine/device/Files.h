// Whole-file reads and writes. Safe from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

bool exists(const std::filesystem::path& path);
/// Nothing when the file is missing; throws when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);
/// Makes the folder and replaces the file in one step: a reader sees the old bytes or the new. Throws on failure.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes);
void append(const std::filesystem::path& path, std::string_view bytes);
/// Never throws; answers whether a file was removed.
bool remove(const std::filesystem::path& path);
/// Whether that is a symbolic link itself, whatever it leads to, if anywhere. Never throws.
bool isLink(const std::filesystem::path& path);
/// The outermost step below `root` on the way to `path`, `path` itself included, that is a symbolic link: one may lead
/// anywhere, out of the folders that the game keeps, and nothing of the game's is read or written through it. What
/// lies beyond it is not looked at, as it would be looked at through the link. Nothing when there is none; `root`
/// itself is taken as it is. Throws when `path` does not lie below `root`.
std::optional<std::filesystem::path> firstLink(const std::filesystem::path& root, const std::filesystem::path& path);

/// A file held open for reads at any offset, from any thread. It goes on reading the file that it opened after its
/// path has been removed or replaced.
class OpenFile {
 public:
  /// Null when the file cannot be opened.
  static std::shared_ptr<const OpenFile> open(const std::filesystem::path& path);
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  std::uint64_t size() const { return size_; }
  /// Throws when the file cannot give all of them.
  std::string read(std::uint64_t offset, std::size_t count) const;

 private:
  OpenFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

  int descriptor_;
  std::uint64_t size_;
};

}  // namespace engine::files
