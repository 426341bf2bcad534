/*
 * Keeps one table of content files, keyed by case-folded path without extension, and answers
 * look-ups from it. The first call of almost any function here scans the folder beside the
 * program; bundles then add entries to the same table. One mutex guards it, and entries found
 * there may be used only while it is held. Setting another root rebuilds the table, so bundles
 * have to be mounted after that.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string path, extension;
  std::string bundle;  // empty for a built-in file
  std::string bytes;   // a bundle's file, unless it is read by
  Reader reader;
};

class Index {
 public:
  void scan(const fs::path& folder) {
    root = folder;
    entries.clear();
    std::error_code ignored;
    for (const auto& file : fs::recursive_directory_iterator(folder, ignored))
      if (file.is_regular_file()) add(file.path().native().substr(folder.native().size() + 1), {}, {});
  }

  void add(fs::path file, const std::string& bundle, std::string bytes, Reader reader = {}) {
    std::string extension = file.extension();
    std::string path = file.replace_extension();
    // "ui/Icon.PNG" is filed under "ui/icon" with path "ui/Icon" and extension ".PNG". Only the
    // key is folded, so extensions compare with regard to case.
    entries.emplace(foldCase(path), Entry{path, std::move(extension), bundle, std::move(bytes), std::move(reader)});
  }

  /// The entry that was added last wins.
  const Entry* find(std::string_view path, std::string_view extension) const {
    const Entry* found = nullptr;
    // Equal keys stay in the order of insertion, so the last match is the newest, and a bundle's
    // file beats a built-in one.
    for (auto [at, end] = entries.equal_range(foldCase(path)); at != end; ++at)
      if (extension.empty() || at->second.extension == extension) found = &at->second;
    return found;
  }

  fs::path root;
  std::multimap<std::string, Entry> entries;
};

std::mutex mutex;

Index& index() {
  static Index index = [] {
    Index builtIn;
    builtIn.scan(fs::read_symlink("/proc/self/exe").parent_path() / "content");
    return builtIn;
  }();
  return index;
}

}  // namespace

fs::path root() {
  const std::scoped_lock lock(mutex);
  return index().root;
}

void setRoot(const fs::path& folder) {
  const std::scoped_lock lock(mutex);
  index().scan(fs::weakly_canonical(folder));
}

bool exists(std::string_view path, std::string_view extension) {
  const std::scoped_lock lock(mutex);
  return index().find(path, extension) != nullptr;
}

std::optional<std::string> read(std::string_view path, std::string_view extension) {
  std::unique_lock lock(mutex);
  const Entry* entry = index().find(path, extension);
  if (!entry) return std::nullopt;
  if (entry->reader) {
    // The copy outlives the entry, which another thread may unmount once the lock is gone. The
    // reader runs unlocked, so it may be slow or use these functions itself.
    const Reader reader = entry->reader;
    lock.unlock();
    return reader();
  }
  if (!entry->bundle.empty()) return entry->bytes;
  // Opened before unlocking, because the path is built from the entry.
  std::ifstream file(index().root / (entry->path + entry->extension), std::ios::binary);
  lock.unlock();
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::optional<Data> readData(std::string_view path) {
  const auto yaml = read(path, ".yaml");
  if (!yaml) return std::nullopt;
  return Data::parse(*yaml, "content/" + std::string(path) + ".yaml");
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
  std::string prefix = foldCase(folder);
  // The slash keeps "ui" from also matching "uikit/a".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  const std::scoped_lock lock(mutex);
  std::vector<std::string> paths;
  const auto& entries = index().entries;
  for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.starts_with(prefix); ++at)
    if (extension.empty() || at->second.extension == extension) paths.push_back(at->second.path);
  // A path with several extensions or sources has neighbouring entries, so dropping equal
  // neighbours lists it once.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void mount(const std::string& bundle, std::map<std::string, std::string> files) {
  // Has to come before the lock, since unmount takes the same non-recursive mutex. Mounting a
  // bundle again thus replaces its files.
  unmount(bundle);
  const std::scoped_lock lock(mutex);
  for (auto& [file, bytes] : files) index().add(file, bundle, std::move(bytes));
}

void mount(const std::string& bundle, std::map<std::string, Reader> files) {
  unmount(bundle);
  const std::scoped_lock lock(mutex);
  for (auto& [file, reader] : files) index().add(file, bundle, {}, std::move(reader));
}

void unmount(const std::string& bundle) {
  const std::scoped_lock lock(mutex);
  // Built-in files carry an empty bundle name, so a bundle needs a name that is not empty.
  std::erase_if(index().entries, [&](const auto& entry) { return entry.second.bundle == bundle; });
}

std::string foldCase(std::string_view path) {
  // Folds ASCII letters only; the bytes of other UTF-8 characters stay as they are.
  std::string folded(path);
  for (char& letter : folded)
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  return folded;
}

}  // namespace engine::resources
