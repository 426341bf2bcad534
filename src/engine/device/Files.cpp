/*
 * Reads, writes and checks files by path, and holds single files open for positioned reads. The
 * write helper serves both appending and atomic replacement: the latter writes a draft beside the
 * target, then renames it over the target. Removal and the link check swallow file-system errors,
 * while reading and writing throw.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | mode);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // The stream buffers, so a full disk may show up as late as the flush in close; the state is
  // therefore tested after it.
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
  // A folder can open as a stream on Linux, so the check for a regular file turns it away before
  // its size is asked.
  if (!file || !files::exists(path)) throw std::runtime_error("Cannot open " + path.string());
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("Cannot read " + path.string());
  return bytes;
}

void writeAtomically(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> drafts = 0;
  // Process id and counter keep drafts of parallel writers apart, and the draft shares the
  // target's folder because a rename cannot cross file systems.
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

bool isLink(const fs::path& path) {
  std::error_code ignored;
  return fs::is_symlink(fs::symlink_status(path, ignored));
}

std::optional<fs::path> firstLink(const fs::path& root, const fs::path& path) {
  const fs::path below = path.lexically_normal().lexically_relative(root.lexically_normal());
  // An empty result means that no relative path exists, and a leading ".." that the path climbs
  // out of the root.
  if (below.empty() || *below.begin() == "..")
    throw std::invalid_argument(fmt::format("{} does not lie below {}", path.string(), root.string()));
  fs::path at = root;
  for (const fs::path& part : below) {
    if (part.empty() || part == ".") continue;
    // With root /data and path /data/a/b this tests /data/a, then /data/a/b. Going outermost first
    // means that no step is tested through an earlier link.
    if (isLink(at /= part)) return at;
  }
  return std::nullopt;
}

std::shared_ptr<const OpenFile> OpenFile::open(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return nullptr;
  }
  return std::shared_ptr<const OpenFile>(new OpenFile(descriptor, static_cast<std::uint64_t>(status.st_size)));
}

OpenFile::~OpenFile() { ::close(descriptor_); }

std::string OpenFile::read(std::uint64_t offset, std::size_t count) const {
  // Subtracting avoids the overflow that offset + count could have: with size 10 and offset 8, a
  // count of 3 exceeds the 2 left and throws.
  if (offset > size_ || count > size_ - offset)
    throw std::out_of_range(fmt::format("{} bytes at {} lie beyond the file's {}", count, offset, size_));
  std::string bytes(count, '\0');
  for (std::size_t done = 0; done < count;) {
    const ssize_t got = ::pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the file has shrunk since it was opened; without this the loop would not
    // end.
    if (got <= 0) throw std::runtime_error(fmt::format("cannot read {} bytes at {}", count, offset));
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace engine::files
