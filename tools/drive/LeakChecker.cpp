/*
 * Reads a journey's output line by line and accepts it only if the fatal error is there and every
 * other line is empty, a caught signal or a hint.
 */
#include "tools/drive/LeakChecker.h"

namespace drive {

bool onlyTheLeakCheckerDied(std::string_view output) {
  bool died = false;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    const std::string_view line = output.substr(0, end);
    output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
    if (line.find("LeakSanitizer has encountered a fatal error") != std::string_view::npos)
      died = true;
    else if (!line.empty() && line.find("Tracer caught signal") == std::string_view::npos &&
             line.find("==HINT: ") == std::string_view::npos)
      return false;
  }
  // Still false for empty output, or for signals and hints without the fatal error.
  return died;
}

}  // namespace drive
