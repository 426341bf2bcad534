// Whole-file reads and writes. Safe from any thread.
#pragma once

#include <filesystem>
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

}  // namespace engine::files
