#pragma once

// Hands work from worker threads to the main thread, which runs one item per frame.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/runtime/Value.h"

namespace vellgard {

class CallBackBase {
 public:
  virtual ~CallBackBase() = default;
  virtual void CallBackMethodForQueue() {}

  engine::Value CallbackParams;
};

class CallBackUiThread {
 public:
  static CallBackUiThread& GetInstance();

  /// Any thread may queue.
  void AddQueue(std::shared_ptr<CallBackBase> item);
  void AddQueue(std::function<void()> work);
  /// Runs the oldest item, if there is one.
  void ExecMethodForQueue();
  bool isEmpty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace vellgard
