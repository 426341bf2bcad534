/*
 * Prints lines from the set level up to stderr and hands lines of any level to the listeners,
 * unless a listener on the same thread wrote them. The print level is atomic, the listeners are
 * behind a mutex, and the guard against re-entry is kept per thread.
 */
#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct Listeners {
  std::mutex mutex;
  std::map<int, Listener> byId;
  int lastId = 0;
};

/// Never destroyed: destructors of other statics may still log.
Listeners& listeners() {
  static auto* const all = new Listeners;
  return *all;
}

std::atomic<Level> printLevel = Level::Warning;

}  // namespace

void write(Level level, std::string_view message) {
  static constexpr const char* labels[] = {"info", "warning", "error", "exception"};
  if (level >= printLevel) fmt::print(stderr, "{}: {}\n", labels[int(level)], message);

  // A listener that logs must not be told of its own line.
  thread_local bool notifying = false;
  if (std::exchange(notifying, true)) return;
  std::unique_lock lock(listeners().mutex);
  // Copied so that listeners run without the lock and may call `listen` or `unlisten` themselves;
  // one removed meanwhile can still get this line.
  const auto snapshot = listeners().byId;
  lock.unlock();
  for (const auto& entry : snapshot) contain("log listener", [&] { entry.second(level, message); });
  notifying = false;
}

void setPrintLevel(Level level) { printLevel = level; }

int listen(Listener listener) {
  const std::scoped_lock lock(listeners().mutex);
  listeners().byId[++listeners().lastId] = std::move(listener);
  return listeners().lastId;
}

void unlisten(int id) {
  const std::scoped_lock lock(listeners().mutex);
  listeners().byId.erase(id);
}

}  // namespace engine::log
