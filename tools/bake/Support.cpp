/*
 * Gives the bake its file access, digests, path helpers, parallel loop and problem count.
 * parallelFor runs jobs on a few threads and passes what they throw to reportProblem, so the
 * problem counter and the scratch serial are atomic.
 */
#include "Support.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

namespace bake {

namespace {
constexpr size_t kThreadsPerLoop = 4;
// Half of a SHA-256 sum, so a digest is 32 hex characters long.
constexpr size_t kDigestBytes = 16;
std::atomic<int> problems;
}  // namespace

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

fs::path scratchNameFor(const fs::path& file) {
  // The process id separates processes and the serial separates threads, as in "a.txt.41-1.part".
  static std::atomic<int> serial;
  return fmt::format("{}.{}-{}.part", file.string(), getpid(), ++serial);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path scratch = scratchNameFor(file);
  std::ofstream out(scratch, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also sees a late write error. The scratch file
  // lies in the target's folder, so the rename stays on one file system and replaces the target in
  // one step.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(scratch, file);
}

std::string digest(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  EVP_Digest(bytes.data(), bytes.size(), sum.data(), nullptr, EVP_sha256(), nullptr);
  return fmt::format("{:02x}", fmt::join(sum.begin(), sum.begin() + kDigestBytes, ""));
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string withoutExtension(const std::string& path) { return fs::path(path).replace_extension().string(); }

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Lowest byte first: 0x1234 with a byteCount of 2 appends 34 12 in hex.
void appendLittleEndian(std::string& bytes, unsigned value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void parallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        reportProblem(error.what());
      }
    }
  };
  // The calling thread works too, so four indexes need three helpers and a single one needs none.
  // The helpers join when this vector is destroyed, before the counter and the lambda that they
  // use.
  std::vector<std::jthread> helpers;
  for (size_t i = 1; i < std::min(count, kThreadsPerLoop); ++i) helpers.emplace_back(work);
  work();
}

void reportProblem(const std::string& message) {
  ++problems;
  fmt::print(stderr, "bake: error: {}\n", message);
}

void reportWarning(const std::string& message) { fmt::print(stderr, "bake: warning: {}\n", message); }

int problemCount() { return problems; }

}  // namespace bake
