// The scene as a whole: loading, finding, and the phases of a frame.
#pragma once

#include "engine/runtime/Node.h"

namespace engine::scene {

enum class Mode { Replace, Additive };

/// The state of a load that was asked for.
struct Load {
  bool done = false;
  float progress() const { return done ? 1 : 0; }
};

/// Loads a scene file, a map of names to nodes, at the start of the next frame. `Replace` first destroys everything
/// but the kept nodes. A missing or broken file is logged as an error.
Shared<const Load> load(std::string path, Mode mode);
/// Destroys the top nodes that came from that file.
void unload(std::string_view path);
/// Lets a top node survive `Replace`.
void keep(Node& node);

std::vector<Node*> topNodes();
/// An active node by name, or by a path such as "city/bpos3".
Node* find(std::string_view path);
Node* findWithTag(std::string_view tag);
std::vector<Node*> findAllWithTag(std::string_view tag);

/// The components of that type on active nodes.
template <class T>
std::vector<T*> findAll() {
  std::vector<T*> all;
  for (Node* node : topNodes())
    for (T* found : node->getAllInTree<T>(false)) all.push_back(found);
  return all;
}
template <class T>
T* findFirst() {
  const auto all = findAll<T>();
  return all.empty() ? nullptr : all.front();
}

/// The first half of a frame: loads, `Start`, fixed steps, `Update`, timed calls, tasks, `AfterUpdate`.
void update(double unscaledSeconds);
/// The running components that take part in GUI passes, front first.
std::vector<Ref<Component>> guiComponents();
/// The last of a frame, after drawing: end-of-frame tasks, then destruction.
void endFrame();
void notifyPause(bool paused);
void notifyQuit();
/// Destroys everything at once, kept nodes and loaded templates too. Never from inside a frame.
void clear();

}  // namespace engine::scene
