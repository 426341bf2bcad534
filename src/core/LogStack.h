#pragma once

// The most recent lines of Global::Log, for the debug overlay of internal builds.

#include <string>
#include <vector>

namespace vellgard {

/// Safe from any thread.
class LogStack {
 public:
  static constexpr std::size_t logCount = 40;

  static void Log(std::string line);
  static std::vector<std::string> Logs();  ///< Oldest first.
  static std::string Logstring();
};

}  // namespace vellgard
