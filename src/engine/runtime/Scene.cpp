/*
 * Hands loading, updating and clearing to the one `Stage`, and searches its active nodes by name
 * or tag. A frame calls `update` first and `endFrame` last. A search that finds nothing gives null
 * or an empty list.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Stage.h"
#include "engine/runtime/Templates.h"

namespace engine::scene {
namespace {

// Tries the direct children before going below any of them. With "city/bpos3", an active child
// named "city" is asked for "bpos3"; if it has none, the search goes on with the next child.
Node* findActive(const Node& below, std::string_view path) {
  for (Node* child : below.children()) {
    if (!child->active()) continue;
    const auto slash = path.find('/');
    if (child->name == path.substr(0, slash))
      if (Node* found = slash == path.npos ? child : child->find(path.substr(slash + 1))) return found;
  }
  for (Node* child : below.children())
    if (Node* found = child->active() ? findActive(*child, path) : nullptr) return found;
  return nullptr;
}

}  // namespace

Shared<const Load> load(std::string path, Mode mode) { return Stage::get().requestLoad(std::move(path), mode); }
void unload(std::string_view path) { Stage::get().unload(path); }
void keep(Node& node) { Stage::get().keep(node); }

std::vector<Node*> topNodes() { return Stage::get().top.children(); }
Node* find(std::string_view path) { return findActive(Stage::get().top, path); }

Node* findWithTag(std::string_view tag) {
  const auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Node*> findAllWithTag(std::string_view tag) {
  std::vector<Node*> all;
  const auto collect = [&](Node& node) {
    if (node.tag == tag) all.push_back(&node);
  };
  for (Node* node : topNodes()) node->forEachInTree(collect, false);
  return all;
}

void update(double unscaledSeconds) { Stage::get().update(unscaledSeconds); }
std::vector<Ref<Component>> guiComponents() { return Stage::get().guiComponents(); }

void endFrame() {
  // End-of-frame tasks come first, so nodes that they doom still go in this frame.
  tasks::run(TaskPhase::EndOfFrame);
  templates::sweep();
  Stage::get().destroyDoomed();
}

void notifyPause(bool paused) {
  // Each call is contained by itself, so a component that throws does not keep the others from
  // hearing.
  for (Component* component : findAll<Component>())
    log::contain(component->classInfo().name(), [&] { component->OnPause(paused); });
}

void notifyQuit() {
  for (Component* component : findAll<Component>()) Stage::call(*component, &Component::OnQuit);
}

void clear() { Stage::get().clear(); }

}  // namespace engine::scene
