// A value that the table writer's thread replaces whole while the main thread reads it.
#pragma once

#include <memory>
#include <mutex>

namespace vellgard {

template <class T>
class Published {
 public:
  /// A snapshot, which later calls of `set` leave alone. Hold on to it while using references into it.
  std::shared_ptr<const T> get() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  void set(T value) {
    auto next = std::make_shared<const T>(std::move(value));
    const std::lock_guard lock(mutex_);
    value_.swap(next);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const T> value_ = std::make_shared<const T>();
};

}  // namespace vellgard
