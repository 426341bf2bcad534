// Where a table's text comes from: its encrypted cache file, or the copy built into the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/HashObject.h"

/// Safe from any thread.
namespace vellgard::tableFiles {

/// Deletes a cache file that cannot be used, so that it is downloaded again.
void discard(const std::string& path, const std::exception& reason);
/// Nothing when the file is missing. One that will not decrypt is discarded.
std::optional<std::string> readCache(const std::string& path);
/// The resource "Data/" + name.
std::optional<std::string> readBuiltIn(std::string_view name);
/// The cache file, or else the built-in copy.
std::optional<std::string> read(const std::string& cachePath, std::string_view builtInName);

/// The "data" of a JSON table's envelope. Empty when that is missing, or is a single value in place of rows.
Hash rowsOf(const Hash& envelope);
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace vellgard::tableFiles
