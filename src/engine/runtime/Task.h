// Coroutines that wait for frames, time or conditions, and calls that are due later.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Value.h"

namespace engine {

enum class TaskPhase { Frame, FixedStep, EndOfFrame };

/// What a task waits for; made by the functions below.
struct Wait {
  TaskPhase phase = TaskPhase::Frame;
  std::int64_t frame = 0;
  double time = 0;
  std::function<bool()> condition;
};

Wait nextFrame();
Wait nextFixedStep();
Wait endOfFrame();
/// Scaled time; zero is the next frame.
Wait seconds(double duration);
Wait realSeconds(double duration);
/// Does not wait at all when the condition already holds.
Wait until(std::function<bool()> condition);

/// A coroutine that does nothing until it is started, awaited by another task, or stepped by hand.
/// It outlives its caller's frame: take arguments by value, and never make one from a capturing lambda.
class [[nodiscard]] Task {
 public:
  struct promise_type;

  Task() = default;
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task&& other) noexcept;
  ~Task();

  bool done() const { return !coroutine_ || coroutine_.done(); }
  /// Runs to the next suspension whatever it waits for, and passes exceptions on. False once the task has ended.
  bool step();
  /// The value of the last `co_yield`.
  const Value& current() const;

 private:
  friend struct RunningTask;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}
  void advance(TaskPhase phase, const bool& stopped);
  void rethrow() const;

  std::coroutine_handle<promise_type> coroutine_;
};

/// Refers to a started task. `co_await` waits for its end.
class TaskHandle {
 public:
  bool running() const;
  /// A task that stops itself runs on to its next suspension.
  void stop();

 private:
  friend struct RunningTask;
  std::weak_ptr<struct RunningTask> task_;
};

struct Task::promise_type {
  struct Awaiter {
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const;
    promise_type& promise;
    bool ready;
  };

  Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
  /// Publishes a value for `current` and waits a frame.
  Awaiter yield_value(Value value);
  Awaiter await_transform(Wait what);
  Awaiter await_transform(Task inner);
  Awaiter await_transform(TaskHandle other);

  Wait wait;
  Task child;
  Value yielded;
  std::exception_ptr failure;
};

/// Tasks and timed calls end with their owner. Components offer the same as members.
namespace tasks {

/// Runs the first step at once. An exception ends the task and is logged.
TaskHandle start(const Tracked& owner, Task task);
void stopAll(const Tracked& owner);
/// How many of the owner's tasks have not ended yet, those that wait included.
std::size_t count(const Tracked& owner);

/// `period` 0 calls once. Several calls may be pending under one name.
void schedule(const Tracked& owner, std::string_view name, double delay, double period, std::function<void()> call);
/// An empty name means every call of the owner.
void cancel(const Tracked& owner, std::string_view name);
bool isPending(const Tracked& owner, std::string_view name);

/// For the frame loop only.
void runDueCalls();
void run(TaskPhase phase);
void sweep();

}  // namespace tasks
}  // namespace engine
