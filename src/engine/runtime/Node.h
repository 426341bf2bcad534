// An object of the scene: a name, a place, children and components. The scene owns it; everyone else holds a `Ref`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"

namespace engine {

/// Degrees about z, then x, then y.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);

class Node final : public Tracked {
 public:
  /// Makes an empty, active node: at the top of the scene, or below `parent`.
  static Node& create(std::string name, Node* parent = nullptr);
  Node(const Node&) = delete;
  ~Node() override;

  std::string name, tag;
  /// 0 to 31; cameras and rays choose by layer.
  int layer = 0;

  bool active() const { return active_; }
  void setActive(bool active);
  /// Active, below active parents only, and not a template.
  bool isActiveInScene() const { return activeInScene_; }
  /// Part of a loaded template, which stands outside the scene and gets no hooks.
  bool isTemplate() const;
  /// Whether it goes at the end of this frame. Searches and `children` skip such nodes.
  bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }
  /// Changes whenever the tree from this node down changes what it holds: a node made, moved in or out, reordered,
  /// shown, hidden or doomed there, a component added, doomed, enabled or disabled, or whatever a component tells with
  /// `noteChange`. No two nodes, nor two states of one, share a revision, so a cache of what a subtree holds keeps
  /// the revision it was made at and is good while that stands.
  std::uint64_t revision() const { return revision_; }
  /// Gives this node and every one above it a new revision.
  void noteChange();

  Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// Null moves the node to the top of the scene.
  void setParent(Node* parent, bool keepWorldPlace = false);
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Node*> children() const;
  void setSiblingIndex(std::size_t index);
  /// Follows child names, as in "head/title".
  Node* find(std::string_view path) const;
  /// The nearest descendant of that name.
  Node* findDescendant(std::string_view wanted) const;
  /// This node and all below it, parents first.
  void forEachInTree(const std::function<void(Node&)>& visit, bool includeInactive = true);

  Vec3 localPosition() const { return position_; }
  Quat localRotation() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 worldScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
  /// Turns the node's +z axis toward a point of the world.
  void lookAt(Vec3 target, Vec3 up = {0, 1, 0});
  Mat4 localMatrix() const;
  const Mat4& worldMatrix() const;
  Vec3 toWorld(Vec3 local) const;
  Vec3 toLocal(Vec3 world) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  Component& attach(std::unique_ptr<Component> component);
  /// A snapshot, in the order added.
  std::vector<Component*> components() const;

  /// The first component that is a `T`, which may also be an interface; null when there is none.
  template <class T>
  T* get() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get()); found && !component->doomed_) return found;
    return nullptr;
  }
  template <class T>
  T& getOrAdd() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }
  /// On this node or above it.
  template <class T>
  T* getInParents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->getInParents<T>();
  }
  /// On this node or below it.
  template <class T>
  std::vector<T*> getAllInTree(bool includeInactive = true) {
    std::vector<T*> all;
    forEachInTree(
        [&](Node& node) {
          for (Component* component : node.components())
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        },
        includeInactive);
    return all;
  }
  template <class T>
  T* getInTree(bool includeInactive = true) {
    const auto all = getAllInTree<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  /// What the tree from this node down needs kept while it lives, such as the template that it was cloned from or
  /// the templates that its handles name. A clone takes it over with the rest.
  const std::shared_ptr<const void>& keeps() const { return keeps_; }
  void setKeeps(std::shared_ptr<const void> kept) { keeps_ = std::move(kept); }

  /// Gives a message to every component of this node that knows it; false when none does.
  bool send(std::string_view message, const Value& argument = {});
  /// To the nearest node, from this one up, that knows the message.
  bool sendUpward(std::string_view message, const Value& argument = {});
  /// To this node and every active one below it.
  bool broadcast(std::string_view message, const Value& argument = {});

 private:
  friend class Stage;
  Node();
  void refreshActivity();
  void markMoved();
  std::unique_ptr<Node> detach();

  Node* parent_ = nullptr;
  std::uint64_t revision_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_{1, 0, 0, 0};
  mutable Mat4 world_{1};
  mutable bool moved_ = true;
  bool active_ = true, activeInScene_ = false, doomed_ = false, kept_ = false;
  std::string sceneName_;
  // Released after the destructor has freed the children and components, which may still look at what it keeps.
  std::shared_ptr<const void> keeps_;
};

/// Destruction waits for the end of the frame. Null is ignored.
void destroy(Node* node);
/// Removes only the component.
void destroyComponent(Component* component);
/// Removes the component's whole node.
void destroyNodeOf(const Component* component);

}  // namespace engine
