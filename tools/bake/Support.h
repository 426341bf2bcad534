// What every stage of the bake needs: files, digests, parallel loops and the list of problems found.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folders on the way, and lets no other process see half a file.
void writeFile(const fs::path& file, std::string_view bytes);

/// A name beside `file` that no other thread or process uses.
fs::path scratchNameFor(const fs::path& file);

std::string digest(std::string_view bytes);
std::string lowerCase(std::string text);
std::string withoutExtension(const std::string& path);
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);
void appendLittleEndian(std::string& bytes, unsigned value, int byteCount);

/// Runs `job` for every index. What a job throws is reported as a problem, and the other jobs go on.
void parallelFor(size_t count, const std::function<void(size_t)>& job);

/// The bake goes on after a problem, so that one run names them all, and fails at its end.
void reportProblem(const std::string& message);
void reportWarning(const std::string& message);
int problemCount();

}  // namespace bake
