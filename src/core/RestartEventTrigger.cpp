#include "core/RestartEventTrigger.h"

#include <map>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Task.h"

namespace vellgard {
namespace {

struct Retired {
  std::shared_ptr<void> model;
  std::int64_t frame;
};

struct State {
  std::map<RestartEventTrigger::Subscription, std::function<void()>> actions;
  RestartEventTrigger::Subscription last = 0;
  std::vector<Retired> retired;
  /// Owns the task that lets the retired go once their frame has ended.
  engine::Tracked releaser;
  engine::TaskHandle releasing;
};

State& state() {
  static auto& instance = *new State;  // Never destroyed: at exit the models' destructors would find no engine.
  return instance;
}

/// What was dropped in an earlier frame cannot be on the stack any more.
void releaseRetired() {
  for (Retired& entry : std::exchange(state().retired, {}))
    if (entry.frame == engine::clock::frameCount()) state().retired.push_back(std::move(entry));
}

/// A whole session's models would otherwise stay until the next restart, beside the session that replaced them.
engine::Task releaseInLaterFrames() {
  while (!state().retired.empty()) {
    co_await engine::nextFrame();
    releaseRetired();
  }
}

}  // namespace

RestartEventTrigger::Subscription RestartEventTrigger::RegisterEvent(std::function<void()> action) {
  state().actions.emplace(++state().last, std::move(action));
  return state().last;
}

void RestartEventTrigger::RemoveEvent(Subscription subscription) { state().actions.erase(subscription); }

void RestartEventTrigger::OnRestart() {
  releaseRetired();
  // Whoever subscribes during the walk has been made anew, and waits for the next restart.
  auto& actions = state().actions;
  for (const Subscription last = state().last; !actions.empty() && actions.begin()->first <= last;)
    engine::log::contain("restart", actions.extract(actions.begin()).mapped());
}

void RestartEventTrigger::retire(std::shared_ptr<void> model) {
  if (!model) return;
  state().retired.push_back({std::move(model), engine::clock::frameCount()});
  if (!state().releasing.running()) state().releasing = engine::tasks::start(state().releaser, releaseInLaterFrames());
}

}  // namespace vellgard
