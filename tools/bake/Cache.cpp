/*
 * Keeps results on disk under their keys, and brings an output folder in line with a list of
 * products. Each lookup renews an entry's time, and prune removes entries by that time. install
 * compares keys with the manifest of the run before and calls make only where needed; for a cached
 * product that leads back to bytes.
 */
#include "Cache.h"

#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <sstream>

namespace bake {

namespace {

constexpr auto kKeepUnused = std::chrono::days(21);

/// Marks an entry as used; false when there is none.
bool touch(const fs::path& entry) {
  std::error_code missing;
  fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
  return !missing;
}

std::map<std::string, std::string> readManifest(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(fs::exists(file) ? readFile(file) : "");
  // Each line is a key, a tab and a path. A missing manifest reads as empty, so every product
  // counts as new.
  for (std::string key, path; std::getline(lines, key, '\t') && std::getline(lines, path);) keys[path] = key;
  return keys;
}

}  // namespace

Product Product::fromBytes(std::string path, std::string bytes) {
  std::string key = digest(bytes);
  return {std::move(path), std::move(key), [bytes = std::move(bytes)] { return bytes; }};
}

fs::path Cache::usualFolder() {
  // An empty variable counts as unset.
  if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome)
    return fs::path(cacheHome) / "vellgard/bake";
  const char* home = std::getenv("HOME");
  return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "vellgard/bake";
}

std::string Cache::bytes(const std::string& key, const std::function<std::string()>& make) const {
  const fs::path entry = folder / key;
  if (touch(entry)) return readFile(entry);
  std::string made = make();
  writeFile(entry, made);
  return made;
}

fs::path Cache::tree(const std::string& key, const std::function<void(const fs::path&)>& fill) const {
  const fs::path entry = folder / key;
  if (touch(entry)) return entry;
  // The folder is filled under another name and then renamed, so nobody finds it half full. If
  // another process was first, its folder stays and this one is removed.
  const fs::path scratch = scratchNameFor(entry);
  fs::create_directories(scratch);
  fill(scratch);
  std::error_code anotherWasFirst;
  fs::rename(scratch, entry, anotherWasFirst);
  if (anotherWasFirst) fs::remove_all(scratch);
  return entry;
}

Product Cache::product(std::string path, const std::string& key, std::function<std::string()> make) const {
  // The product holds a pointer to this cache, which must outlive it.
  return {std::move(path), key, [this, key, make = std::move(make)] { return bytes(key, make); }};
}

void Cache::prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeepUnused;
  std::error_code gone;
  for (const auto& entry : fs::directory_iterator(folder, gone))
    if (const auto used = entry.last_write_time(gone); !gone && used < oldest) fs::remove_all(entry, gone);
}

int install(const Products& products, const fs::path& out) {
  const fs::path manifest = out / ".manifest";
  const auto installed = readManifest(manifest);

  std::set<std::string> wanted;
  std::vector<const Product*> unique;
  for (const Product& product : products) {
    // Of two products with one path, the first is installed and the second is only reported.
    if (wanted.insert(product.path).second)
      unique.push_back(&product);
    else
      reportProblem(product.path + " is made twice");
  }
  for (const auto& [path, key] : installed)
    if (!wanted.contains(path)) fs::remove(out / path);

  std::atomic<int> written;
  std::vector<std::string> keys(unique.size());  // stays empty for a product that fails, which is then tried again
  parallelFor(unique.size(), [&](size_t i) {
    const Product& product = *unique[i];
    const auto before = installed.find(product.path);
    // The file is also checked on disk, so one that was deleted by hand comes back even if its key
    // is unchanged.
    if (before == installed.end() || before->second != product.key || !fs::exists(out / product.path)) {
      writeFile(out / product.path, product.make());
      ++written;
    }
    // Comes after the write, so a make that throws never gets here.
    keys[i] = product.key;
  });

  std::string lines;
  for (size_t i = 0; i < unique.size(); ++i) lines += keys[i] + '\t' + unique[i]->path + '\n';
  writeFile(manifest, lines);
  return written;
}

}  // namespace bake
