/*
 * Fetches a table's text from its encrypted cache file or from the built-in resources, and helps
 * to unpack it.
 */
#include "gamedata/TableFiles.h"

#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"
#include "gamedata/CryptographyUtil.h"

namespace vellgard::tableFiles {

void discard(const std::string& path, const std::exception& reason) {
  engine::log::warning("Deleting {}: {}", path, reason.what());
  engine::files::remove(path);
}

std::optional<std::string> readCache(const std::string& path) {
  if (!engine::files::exists(path)) return std::nullopt;
  try {
    return CryptographyUtil::DecryptStringFromFile(path);
  } catch (const std::exception& failure) {
    discard(path, failure);
    return std::nullopt;
  }
}

std::optional<std::string> readBuiltIn(std::string_view name) {
  return engine::resources::read("Data/" + std::string(name));
}

std::optional<std::string> read(const std::string& cachePath, std::string_view builtInName) {
  // A cache file that fails to decrypt is deleted and counts as missing, so the same call goes on
  // to the built-in copy. An empty text that did decrypt still counts as cached.
  auto cached = readCache(cachePath);
  return cached ? cached : readBuiltIn(builtInName);
}

Hash rowsOf(const Hash& envelope) {
  // The node must exist and have no value of its own; a node that holds a single value is turned
  // away.
  const Hash rows = envelope.child("data");
  return rows && rows.value().isNull() ? rows : Hash();
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace vellgard::tableFiles
