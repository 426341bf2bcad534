// Where a table's text comes from: its encrypted cache file, or the copy built into the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Safe from any thread.
namespace vellgard::tableFiles {

/// Nothing when the file is missing. One that will not decrypt is deleted, so that it is downloaded again.
std::optional<std::string> readCache(const std::string& path);
/// The resource "Data/" + name.
std::optional<std::string> readBuiltIn(std::string_view name);
/// The cache file, or else the built-in copy.
std::optional<std::string> read(const std::string& cachePath, std::string_view builtInName);

std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace vellgard::tableFiles
