#pragma once

// The driver starts itself again for each journey of a suite and for a relaunch: the game's statics start afresh
// only in a new process.

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

[[noreturn]] void replaceProcess(const std::vector<std::string>& arguments);

struct Suite {
  /// Journeys, and folders to search for them.
  std::vector<std::filesystem::path> paths;
  /// Passed on to every journey.
  std::vector<std::string> arguments;
  /// Each journey's shots go to a folder of its own in here; empty takes none.
  std::filesystem::path shotFolder;
  unsigned jobs = 1;
};

/// Runs the journeys side by side, prints a line for each and the output of those that fail. True if all pass.
bool runSuite(const Suite& suite);

}  // namespace drive
