// A piece of behaviour on a scene node. The order of its hooks is told in docs/architecture.md.
#pragma once

#include "engine/runtime/Class.h"
#include "engine/runtime/Task.h"

namespace engine {

class Node;

class Component : public Described, public Tracked {
  VG_CLASS(Component, Described)

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  /// Throws for a component that was made outside the scene.
  Node& node() const;
  bool hasNode() const { return node_ != nullptr; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, and on a node that is active in the scene: only then do the frame hooks run.
  bool isRunning() const { return slot_ != notRunning; }
  /// Whether its Start has run.
  bool hasStarted() const { return started_; }
  /// Whether it goes at the end of this frame.
  bool isDoomed() const;

  /// Tasks and timed calls go on while the node is inactive, and end when the component is destroyed.
  TaskHandle startTask(Task task) { return tasks::start(*this, std::move(task)); }
  void stopAllTasks() { tasks::stopAll(*this); }
  void callAfter(std::string_view name, double delay, std::function<void()> call);
  void callEvery(std::string_view name, double firstDelay, double period, std::function<void()> call);
  void cancelCall(std::string_view name) { tasks::cancel(*this, name); }
  void cancelAllCalls() { tasks::cancel(*this, {}); }
  bool isCallPending(std::string_view name) const { return tasks::isPending(*this, name); }

  /// Once a template or a clone has set the fields, even outside the scene. Children come before their parents.
  virtual void OnFieldsSet() {}
  /// Once, when the node is first active in the scene, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `FixedUpdate` or `Update`.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void AfterUpdate() {}
  /// Once per GUI event. An override must not call this one, which takes the component out of the passes.
  virtual void OnGuiPass() { drawsGui_ = false; }
  virtual void OnDisable() {}
  /// Only after an `OnCreate`.
  virtual void OnDestroy() {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}

  /// Orders the GUI passes: a lower depth is in front.
  int guiDepth = 0;

 private:
  friend class Node;
  friend class Stage;
  static constexpr std::size_t notRunning = -1;

  void refresh();
  void retire();

  Node* node_ = nullptr;
  std::size_t slot_ = notRunning;
  bool enabled_ = true, created_ = false, started_ = false, doomed_ = false, drawsGui_ = true;
};

}  // namespace engine
