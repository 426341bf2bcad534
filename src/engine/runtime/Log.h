// The engine's log, and the boundary that turns an exception into a log line.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error, Exception };
using Listener = std::function<void(Level, std::string_view message)>;

/// Safe from any thread; listeners run on the thread that logs.
void write(Level level, std::string_view message);
/// Lines below this level reach the listeners but not the terminal. Starts at `Warning`.
void setPrintLevel(Level level);

/// Returns a number for `unlisten`.
int listen(Listener listener);
void unlisten(int id);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; an exception is logged under `where` and goes no further. Returns whether it ran to its end.
template <class F>
bool contain(std::string_view where, F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    write(Level::Exception, fmt::format("{}: {}", where, failure.what()));
    return false;
  }
}

}  // namespace engine::log
