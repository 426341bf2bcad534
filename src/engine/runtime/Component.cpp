/*
 * Drives a component through its life as its enabled flag and its node's activity change. Both
 * kinds of change end in `refresh`, which compares whether the component should run with whether
 * it does, moves it in or out of the stage and then calls the matching hook.
 */
#include "engine/runtime/Component.h"

#include <utility>

#include "engine/runtime/Codecs.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Stage.h"

namespace engine {

VG_DESCRIBE(Component) { description.field("enabled", &Component::enabled_); }

Component::~Component() {
  if (isRunning()) Stage::get().remove(*this);
}

Node& Component::node() const {
  if (!node_) throw NullError(std::string(classInfo().name()) + " is on no node");
  return *node_;
}

void Component::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && node_) node_->noteChange();
  if (created_) refresh();
}

bool Component::isDoomed() const { return doomed_ || (node_ && node_->isDoomed()); }

void Component::callAfter(std::string_view name, double delay, std::function<void()> call) {
  tasks::schedule(*this, name, delay, 0, std::move(call));
}

void Component::callEvery(std::string_view name, double firstDelay, double period, std::function<void()> call) {
  tasks::schedule(*this, name, firstDelay, period, std::move(call));
}

void Component::refresh() {
  if (!created_ && node_->isActiveInScene()) {
    // Set before the hook, so that an `OnCreate` that calls `setEnabled` comes back into `refresh`
    // without being created twice.
    created_ = true;
    Stage::call(*this, &Component::OnCreate);
  }
  const bool shouldRun = enabled_ && node_->isActiveInScene();
  if (shouldRun == isRunning()) return;
  if (shouldRun)
    Stage::get().add(*this);
  else
    Stage::get().remove(*this);
  Stage::call(*this, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

// Disabling comes first, so a running component gets `OnDisable` before `OnDestroy`. A second call
// finds `created_` cleared and runs no hook.
void Component::retire() {
  setEnabled(false);
  if (std::exchange(created_, false)) Stage::call(*this, &Component::OnDestroy);
}

}  // namespace engine
