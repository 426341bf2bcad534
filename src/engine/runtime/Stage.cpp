/*
 * Drives a frame over the running components and frees what was doomed. `update` performs pending
 * loads, then runs the hooks, timed calls and tasks. Dooming only marks and lists an object;
 * `destroyDoomed` later retires and frees it. Hooks may start, stop or doom components meanwhile,
 * so walks go by index and pending lists are swapped out before use.
 */
#include "engine/runtime/Stage.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"

namespace engine {
namespace {

/// After a long frame the fixed steps do not try to catch up beyond this many seconds.
constexpr double longestCatchUp = 1.0 / 3;

}  // namespace

Stage& Stage::get() {
  static auto* const stage = new Stage;
  return *stage;
}

void Stage::call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& failure) {
    log::write(log::Level::Exception, fmt::format("{}: {}", component.classInfo().name(), failure.what()));
  }
}

void Stage::add(Component& component) {
  component.slot_ = running_.size();
  running_.push_back(&component);
}

// Erasing would shift the slots under a walk of `runHook`, so a null stays until `compact`. The
// component must be running, as its slot is used unchecked.
void Stage::remove(Component& component) { running_[std::exchange(component.slot_, Component::notRunning)] = nullptr; }

void Stage::doom(Node& node) {
  if (std::exchange(node.doomed_, true)) return;
  doomedNodes_.emplace_back(node);
  node.noteChange();
}

void Stage::doom(Component& component) {
  if (std::exchange(component.doomed_, true)) return;
  doomedComponents_.emplace_back(component);
  if (component.node_) component.node_->noteChange();
}

Shared<const scene::Load> Stage::requestLoad(std::string path, scene::Mode mode) {
  loads_.push_back({std::move(path), mode, makeShared<scene::Load>()});
  return loads_.back().state;
}

void Stage::unload(std::string_view path) {
  for (Node* node : top.children())
    if (node->sceneName_ == path) doom(*node);
}

void Stage::perform(const PendingLoad& load) {
  if (load.mode == scene::Mode::Replace) {
    for (Node* node : top.children())
      if (!node->kept_) doom(*node);
    destroyDoomed();
  }
  // A broken scene leaves the game nothing to run, so its error passes the frame and ends the program.
  const bool exists = resources::exists(load.path, ".yaml");
  const std::vector<Node*> nodes = exists ? templates::buildScene(load.path) : std::vector<Node*>();
  log::contain("scene " + load.path, [&] {
    if (!exists) templates::throwWrongType(load.path);
    // The nodes enter together, so that each one's `OnCreate` can find the others.
    std::vector<Node*> waking;
    for (Node* node : nodes) {
      if (std::exchange(node->active_, false)) waking.push_back(node);
      node->sceneName_ = load.path;
      node->setParent(nullptr);
    }
    // All flags are back before the first refresh, since `scene::find` passes over nodes that are
    // not `active`.
    for (Node* node : waking) node->active_ = true;
    for (Node* node : waking) node->refreshActivity();
  });
  // Set after a missing file too: it tells that the load is over, not that it succeeded.
  load.state->done = true;
}

void Stage::compact() {
  std::erase(running_, nullptr);
  for (std::size_t slot = 0; slot < running_.size(); ++slot) running_[slot]->slot_ = slot;
}

void Stage::runHook(void (Component::*hook)()) {
  // The size is read anew each time, so a component that a `Start` adds is started in this same
  // pass. `started_` is set before the call, so a `Start` that throws is not repeated.
  for (std::size_t slot = 0; slot < running_.size(); ++slot)
    if (Component* component = running_[slot]; component && !std::exchange(component->started_, true))
      call(*component, &Component::Start);
  // The count is fixed, so what the hook adds waits for the next `runHook`, where its `Start`
  // comes first.
  for (std::size_t slot = 0, count = running_.size(); slot < count; ++slot)
    if (Component* component = running_[slot]) call(*component, hook);
}

void Stage::update(double unscaledSeconds) {
  clock::beginFrame(unscaledSeconds);
  for (const PendingLoad& load : std::exchange(loads_, {})) perform(load);
  compact();

  unstepped_ += std::min<double>(clock::deltaTime(), longestCatchUp);
  clock::setInFixedStep(true);
  // What is left under one step carries over: with steps of 0.02 s, a first frame of 0.05 s would
  // run two and leave 0.01 s.
  for (; unstepped_ >= clock::fixedStep; unstepped_ -= clock::fixedStep) {
    runHook(&Component::FixedUpdate);
    tasks::run(TaskPhase::FixedStep);
  }
  clock::setInFixedStep(false);

  runHook(&Component::Update);
  tasks::runDueCalls();
  tasks::run(TaskPhase::Frame);
  runHook(&Component::AfterUpdate);
}

std::vector<Ref<Component>> Stage::guiComponents() const {
  std::vector<Ref<Component>> drawers;
  for (Component* component : running_)
    if (component && component->started_ && component->drawsGui_) drawers.emplace_back(component);
  std::stable_sort(drawers.begin(), drawers.end(), [](auto& a, auto& b) { return a->guiDepth < b->guiDepth; });
  return drawers;
}

void Stage::destroyDoomed() {
  // A component doomed together with its node comes through `retire` twice, so that must bear a
  // repeat. Sizes are read anew, as hooks may add to the lists.
  const auto retireTree = [](auto& self, Node& node) -> void {
    for (std::size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->retire();
    for (std::size_t i = 0; i < node.children_.size(); ++i) self(self, *node.children_[i]);
  };

  // Every hook of a round runs before any of its objects is freed; hooks may doom more for the next round.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    const auto components = std::exchange(doomedComponents_, {});
    const auto nodes = std::exchange(doomedNodes_, {});
    for (const auto& component : components)
      if (component) component->retire();
    for (const auto& node : nodes)
      if (node) node->setActive(false), retireTree(retireTree, *node);

    // Components go before nodes, while `node_` still points at a live owner.
    for (const auto& component : components) {
      if (!component) continue;
      auto& siblings = component->node_->components_;
      const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == component; });
      // Moved out before the erase, so it is freed only once the list is whole again.
      const auto removed = std::move(*place);
      siblings.erase(place);
    }
    // `detach` hands over ownership and the result is dropped, which frees the whole tree. A
    // doomed child freed with its parent then reads as empty.
    for (const auto& node : nodes)
      if (node) node->detach();
  }
  tasks::sweep();
}

void Stage::clear() {
  // Hooks may make new nodes while the old ones go, so this repeats until both parents are empty.
  while (!top.children_.empty() || !shelf.children_.empty()) {
    for (Node* node : top.children()) doom(*node);
    for (Node* node : shelf.children()) doom(*node);
    destroyDoomed();
  }
  loads_.clear();
  unstepped_ = 0;
}

}  // namespace engine
