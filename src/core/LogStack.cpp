/*
 * Keeps the latest logCount lines in one mutex-guarded queue, dropping the oldest, and hands out
 * copies.
 */
#include "core/LogStack.h"

#include <deque>
#include <mutex>

namespace vellgard {
namespace {

std::mutex mutex;
std::deque<std::string> lines;

}  // namespace

void LogStack::Log(std::string line) {
  const std::lock_guard lock(mutex);
  lines.push_back(std::move(line));
  if (lines.size() > logCount) lines.pop_front();
}

std::vector<std::string> LogStack::Logs() {
  const std::lock_guard lock(mutex);
  return {lines.begin(), lines.end()};
}

std::string LogStack::Logstring() {
  std::string text;
  // Logs takes the lock itself; holding it here too would lock a non-recursive mutex twice.
  for (const std::string& line : Logs()) text += line + "\n\n";
  return text;
}

}  // namespace vellgard
