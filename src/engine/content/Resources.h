// The baked content, addressed by path without extension and without regard to case.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Data.h"

/// Every function is safe from any thread. An `extension` such as ".yaml" narrows a look-up; empty takes any.
namespace engine::resources {

/// The folder `content` beside the program, unless another was set.
std::filesystem::path root();
void setRoot(const std::filesystem::path& folder);

bool exists(std::string_view path, std::string_view extension = {});
std::optional<std::string> read(std::string_view path, std::string_view extension = {});
/// Reads and parses a ".yaml" resource; throws `ContentError` when it is malformed.
std::optional<Data> readData(std::string_view path);
/// The paths, as spelled on disk and sorted, of everything below a folder ("" for all).
std::vector<std::string> list(std::string_view folder, std::string_view extension = {});

/// Adds the files of a bundle (path with extension, bytes); they hide built-in files of the same path.
void mount(const std::string& bundle, std::map<std::string, std::string> files);
/// Gives a mounted file's bytes each time they are read, or nothing when they cannot be had. Called from any thread.
using Reader = std::function<std::optional<std::string>()>;
/// As above, for files whose bytes stay where they are until they are read.
void mount(const std::string& bundle, std::map<std::string, Reader> files);
void unmount(const std::string& bundle);

/// The form in which paths are compared.
std::string foldCase(std::string_view path);

}  // namespace engine::resources
