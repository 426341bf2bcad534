/*
 * Keeps a locked queue in which workers leave work and from which the main thread takes the oldest
 * item.
 */
#include "core/CallBackUiThread.h"

namespace vellgard {

CallBackUiThread& CallBackUiThread::GetInstance() {
  static auto& instance = *new CallBackUiThread;  // Never destroyed: a worker may still queue during exit.
  return instance;
}

void CallBackUiThread::AddQueue(std::shared_ptr<CallBackBase> item) {
  AddQueue([item = std::move(item)] { item->CallBackMethodForQueue(); });
}

void CallBackUiThread::AddQueue(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void CallBackUiThread::ExecMethodForQueue() {
  std::unique_lock lock(mutex_);
  if (queue_.empty()) return;
  const std::function<void()> work = std::move(queue_.front());
  queue_.pop_front();
  // The work runs unlocked, since it may queue more itself, and locking this mutex twice on one
  // thread would hang. Workers need not wait for it either.
  lock.unlock();
  work();
}

bool CallBackUiThread::isEmpty() const {
  const std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace vellgard
