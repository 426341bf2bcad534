/*
 * Runs coroutines step by step, and calls that fall due. A coroutine that awaits leaves a `Wait`
 * or a child task in its promise and suspends. In each phase `run` advances the live tasks, going
 * down to the innermost child and resuming it if its wait is over. Stopping and cancelling only
 * set marks, and `sweep` drops what has ended, so entries stay in place while the lists are
 * walked.
 */
#include "engine/runtime/Task.h"

#include <algorithm>
#include <list>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

namespace engine {

// The count is taken when the wait is made: one made in frame 10 is over in frame 11 at the
// earliest, even if tasks run later in frame 10.
Wait nextFrame() { return {.frame = clock::frameCount() + 1}; }
Wait nextFixedStep() { return {.phase = TaskPhase::FixedStep}; }
Wait endOfFrame() { return {.phase = TaskPhase::EndOfFrame}; }
Wait seconds(double duration) { return {.frame = clock::frameCount() + 1, .time = clock::time() + duration}; }
Wait until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait realSeconds(double duration) {
  return until([end = clock::realtime() + duration] { return clock::realtime() >= end; });
}

namespace {

/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double tolerance = 1e-6;

bool isOver(const Wait& wait, TaskPhase phase) {
  return wait.phase == phase && clock::frameCount() >= wait.frame && clock::time() + tolerance >= wait.time &&
         (!wait.condition || wait.condition());
}

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
  std::swap(coroutine_, other.coroutine_);
  return *this;
}

Task::~Task() {
  if (coroutine_) coroutine_.destroy();
}

bool Task::step() {
  if (done()) return false;
  Task& child = coroutine_.promise().child;
  if (child.step()) return true;
  coroutine_.resume();
  rethrow();
  return !done();
}

const Value& Task::current() const {
  static const Value nothing;
  return coroutine_ ? coroutine_.promise().yielded : nothing;
}

// Must not be called on a task that is done. `stopped` is a reference, so a stop made while a
// child runs is seen before this coroutine would resume. When the child ends, its parent goes on
// in the same phase.
void Task::advance(TaskPhase phase, const bool& stopped) {
  promise_type& promise = coroutine_.promise();
  if (promise.child.coroutine_) {
    if (!promise.child.done()) promise.child.advance(phase, stopped);
    if (!promise.child.done()) return;
  } else if (!isOver(promise.wait, phase)) {
    return;
  }
  if (!stopped) coroutine_.resume();
}

void Task::rethrow() const {
  if (coroutine_ && coroutine_.promise().failure)
    std::rethrow_exception(std::exchange(coroutine_.promise().failure, {}));
}

void Task::promise_type::Awaiter::await_resume() const {
  // Moving the child out empties the slot, so `advance` looks at `wait` again next time. A failure
  // then surfaces inside the awaiting coroutine, which may catch it. After a plain wait there is
  // no child and nothing is thrown.
  const Task finished = std::move(promise.child);
  finished.rethrow();
}

Task::promise_type::Awaiter Task::promise_type::yield_value(Value value) {
  yielded = std::move(value);
  return await_transform(nextFrame());
}

Task::promise_type::Awaiter Task::promise_type::await_transform(Wait what) {
  wait = std::move(what);
  return {*this, wait.condition && wait.condition()};
}

Task::promise_type::Awaiter Task::promise_type::await_transform(Task inner) {
  child = std::move(inner);
  return {*this, !child.step()};
}

Task::promise_type::Awaiter Task::promise_type::await_transform(TaskHandle other) {
  return await_transform(until([other] { return !other.running(); }));
}

struct RunningTask {
  Lifeline owner;
  Task task;
  bool stopped = false;
  bool executing = false;

  bool alive() const { return owner && !stopped && !task.done(); }

  void advance(TaskPhase phase) {
    // Only a suspended coroutine may be resumed, so `executing` turns away a call from within the
    // task's own step.
    if (!alive() || executing) return;
    executing = true;
    stopped |= !log::contain("task", [&] {
      task.advance(phase, stopped);
      task.rethrow();
    });
    executing = false;
  }

  static TaskHandle handle(const std::shared_ptr<RunningTask>& task) {
    TaskHandle handle;
    handle.task_ = task;
    return handle;
  }
};

bool TaskHandle::running() const {
  const auto task = task_.lock();
  return task && task->alive();
}

void TaskHandle::stop() {
  if (const auto task = task_.lock()) task->stopped = true;
}

namespace tasks {
namespace {

struct TimedCall {
  Lifeline owner;
  std::string name;
  double due, period;
  std::function<void()> call;

  bool matches(const Tracked& host, std::string_view wanted) const {
    return owner.object() == &host && (wanted.empty() || name == wanted);
  }
};

// Both lists only grow while a frame runs, and are never destroyed: what they hold may outlive other statics.
auto& running = *new std::vector<std::shared_ptr<RunningTask>>;
auto& calls = *new std::list<TimedCall>;

}  // namespace

TaskHandle start(const Tracked& owner, Task task) {
  const auto started = std::make_shared<RunningTask>();
  started->owner = Lifeline(&owner);
  started->task = std::move(task);
  // Listed before its first step, so that a `stopAll` or `count` in that step finds it. The
  // promise's default `Wait` is over at once in phase `Frame`, so advancing in that phase starts
  // the coroutine.
  running.push_back(started);
  started->advance(TaskPhase::Frame);
  return RunningTask::handle(started);
}

void stopAll(const Tracked& owner) {
  for (const auto& task : running) task->stopped |= task->owner.object() == &owner;
}

std::size_t count(const Tracked& owner) {
  return std::count_if(running.begin(), running.end(),
                       [&](const auto& task) { return task->alive() && task->owner.object() == &owner; });
}

void schedule(const Tracked& owner, std::string_view name, double delay, double period, std::function<void()> call) {
  calls.push_back({Lifeline(&owner), std::string(name), clock::time() + delay, period, std::move(call)});
}

void cancel(const Tracked& owner, std::string_view name) {
  // Only empties the owner, as `runDueCalls` may be walking the list. The call no longer matches,
  // and `sweep` removes it.
  for (TimedCall& call : calls)
    if (call.matches(owner, name)) call.owner = {};
}

bool isPending(const Tracked& owner, std::string_view name) {
  return std::any_of(calls.begin(), calls.end(), [&](const TimedCall& call) { return call.matches(owner, name); });
}

void runDueCalls() {
  const double now = clock::time();
  auto call = calls.begin();
  for (std::size_t left = calls.size(); left > 0; --left, ++call) {
    if (!call->owner || call->due > now + tolerance) continue;
    // A repeating call keeps its rhythm, but does not catch up after a long frame.
    call->due += call->period;
    // Due at 1.0 with period 0.5: when run at 1.2 the next is due at 1.5, but when run at 3.1 it
    // is due at 3.6.
    if (call->due <= now) call->due = now + call->period;
    // Emptied before the call, so a single call is no longer pending while it runs and may
    // schedule itself again.
    if (call->period <= 0) call->owner = {};
    log::contain(call->name, call->call);
  }
}

void run(TaskPhase phase) {
  for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->advance(phase);
}

void sweep() {
  calls.remove_if([](const TimedCall& call) { return !call.owner; });
  // The locals of an ended task may start new ones as they are destroyed, so the list is rebuilt first.
  const auto all = std::exchange(running, {});
  for (const auto& task : all)
    if (task->alive() || task->executing) running.push_back(task);
}

}  // namespace tasks
}  // namespace engine
