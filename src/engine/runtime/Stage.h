// The state behind the scene: who owns the nodes, which components run, and what is about to be destroyed.
// Only the runtime itself includes this.
#pragma once

#include "engine/runtime/Scene.h"

namespace engine {

class Stage {
 public:
  static Stage& get();
  /// Runs a hook; an exception is logged and the frame goes on.
  static void call(Component& component, void (Component::*hook)());

  void add(Component& component);
  void remove(Component& component);
  void doom(Node& node);
  void doom(Component& component);
  void keep(Node& node) { node.kept_ = true; }

  Shared<const scene::Load> requestLoad(std::string path, scene::Mode mode);
  void unload(std::string_view path);
  void update(double unscaledSeconds);
  std::vector<Ref<Component>> guiComponents() const;
  void destroyDoomed();
  void clear();

  /// The hidden parents of the scene's nodes and of the loaded templates.
  Node top, shelf;

 private:
  struct PendingLoad {
    std::string path;
    scene::Mode mode;
    Shared<scene::Load> state;
  };

  Stage() { top.activeInScene_ = true; }
  void perform(const PendingLoad& load);
  void compact();
  void runHook(void (Component::*hook)());

  /// In the order in which they began to run; one that stops leaves a null until the next frame.
  std::vector<Component*> running_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<PendingLoad> loads_;
  double unstepped_ = 0;
};

}  // namespace engine
