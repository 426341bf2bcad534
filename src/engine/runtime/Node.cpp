/*
 * Keeps the scene tree: each parent owns its children and its components, and a child points back
 * at its parent. Three things are derived from the tree and kept up to date in different ways.
 * Activity is pushed down at once by `refreshActivity`, revisions are stamped upward by
 * `noteChange`, and world matrices are only marked stale by `markMoved` and worked out again when
 * `worldMatrix` is next asked. Code that changes a parent link has to bring all three up to date.
 */
#include "engine/runtime/Node.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

#include "engine/runtime/Stage.h"

namespace engine {
namespace {

std::uint64_t nextRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

// Turns about z first, then x, then y. `toEuler` takes the angles out in the same order, and the
// two must change together.
Quat fromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
  Vec3 angle;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angle.y, angle.x, angle.z);
  return glm::degrees(angle);
}

Node& Node::create(std::string name, Node* parent) {
  if (!parent) parent = &Stage::get().top;
  Node& node = *parent->children_.emplace_back(new Node);
  node.name = std::move(name);
  node.parent_ = parent;
  // Copied directly rather than through `refreshActivity`, as a new node has no components whose
  // hooks could run.
  node.activeInScene_ = parent->activeInScene_;
  node.noteChange();
  return node;
}

Node::Node() : revision_(nextRevision()) {}

// Destructors of components may still look at the tree, so each part leaves its list before it dies.
Node::~Node() {
  expire();
  while (!children_.empty()) children_.back()->detach();
  while (!components_.empty()) {
    const auto last = std::move(components_.back());
    components_.pop_back();
  }
}

void Node::setActive(bool active) {
  active_ = active;
  refreshActivity();
}

void Node::refreshActivity() {
  const auto shouldBeActive = [](const Node& node) {
    return node.active_ && node.parent_ && node.parent_->activeInScene_;
  };
  if (shouldBeActive(*this) == activeInScene_) return;
  noteChange();

  // Every flag is right before the first hook runs.
  std::vector<Component*> affected;
  // The walk stops at a node whose flag is already right, because everything below depends on that
  // flag. If a parent is switched off above a child that was off by itself, the child's whole
  // branch is left alone and its components get no hooks.
  const auto update = [&](auto& self, Node& node) -> void {
    if (shouldBeActive(node) == node.activeInScene_) return;
    node.activeInScene_ = !node.activeInScene_;
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (const auto& child : node.children_) self(self, *child);
  };
  update(update, *this);
  // Each `refresh` reads the flags again, so if an earlier hook has switched part of the tree
  // back, the later components follow the newest state.
  for (Component* component : affected) component->refresh();
}

bool Node::isTemplate() const { return parent_ ? parent_->isTemplate() : this == &Stage::get().shelf; }

// Needs a parent. Whoever calls it owns the result, and dropping that destroys the node. The
// search runs from the back, where the destructor takes its children from, and
// `std::next(place).base()` turns the reverse iterator into a forward one at the same element.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
  auto self = std::move(*place);
  siblings.erase(std::next(place).base());
  return self;
}

void Node::setParent(Node* parent, bool keepWorldPlace) {
  if (!parent) parent = &Stage::get().top;
  if (parent == parent_ || !parent_) return;
  // Starts at the new parent itself, so a node cannot be put under itself either.
  for (const Node* above = parent; above; above = above->parent_)
    if (above == this) throw std::logic_error(name + " cannot be its own descendant");

  // Worked out before the move, while the world values still come through the old parent. A node
  // of world scale 6 under a parent of scale 2 gets a local scale of 3; if the new parent is flat
  // along some axis, the local scale stays as it was, which avoids a division by zero.
  if (keepWorldPlace) {
    position_ = parent->toLocal(position());
    rotation_ = glm::inverse(parent->rotation()) * rotation();
    const Vec3 parentScale = parent->worldScale();
    if (parentScale.x * parentScale.y * parentScale.z != 0) scale_ = worldScale() / parentScale;
  }
  // The old ancestors must be told now, since the later `noteChange` climbs only through the new
  // ones.
  parent_->noteChange();
  parent->children_.push_back(detach());
  parent_ = parent;
  noteChange();
  markMoved();
  refreshActivity();
}

// Returns a copy without the doomed children, so a caller may change the tree while going through
// it.
std::vector<Node*> Node::children() const {
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (const auto& child : children_)
    if (!child->doomed_) all.push_back(child.get());
  return all;
}

// The index counts the siblings with this node taken out: moving a to 1 in a, b, c gives b, a, c.
// An index past the end puts it last.
void Node::setSiblingIndex(std::size_t index) {
  Node* parent = parent_;
  auto self = detach();
  parent_ = parent;
  auto& siblings = parent->children_;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
  noteChange();
}

// Gives this node and all its ancestors the same new number, so an unchanged revision on a node
// means that no change was noted anywhere below it. Moving a node by its local place does not
// count as one.
void Node::noteChange() {
  const std::uint64_t revision = nextRevision();
  for (Node* at = this; at; at = at->parent_) at->revision_ = revision;
}

Node* Node::find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->doomed_ || child->name != path.substr(0, slash)) continue;
    // Siblings may share a name: for "a/b", if the first a has no b, the search goes on to the
    // next a.
    if (Node* found = slash == path.npos ? child.get() : child->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// The path may begin at any depth. This node's own children are tried first, so a direct child
// wins over a deeper node of the same name.
Node* Node::findDescendant(std::string_view wanted) const {
  if (Node* found = find(wanted)) return found;
  for (const auto& child : children_)
    if (Node* found = child->doomed_ ? nullptr : child->findDescendant(wanted)) return found;
  return nullptr;
}

void Node::forEachInTree(const std::function<void(Node&)>& visit, bool includeInactive) {
  if (!active_ && !includeInactive) return;
  visit(*this);
  // Asked for after the visit, so children that `visit` adds to this node are visited too.
  for (Node* child : children()) child->forEachInTree(visit, includeInactive);
}

void Node::markMoved() {
  // A stale node has only stale nodes below it, because `worldMatrix` freshens the ancestors along
  // with the node it is asked for. The walk can therefore stop here, and moving a large branch
  // repeatedly between reads costs little.
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->markMoved();
}

void Node::setLocalPosition(Vec3 position) {
  position_ = position;
  markMoved();
}

void Node::setLocalRotation(Quat rotation) {
  rotation_ = rotation;
  markMoved();
}

void Node::setLocalScale(Vec3 scale) {
  scale_ = scale;
  markMoved();
}

Quat Node::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }
Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }
void Node::setPosition(Vec3 position) { setLocalPosition(parent() ? parent_->toLocal(position) : position); }

void Node::setRotation(Quat rotation) {
  setLocalRotation(parent() ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Node::lookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - position();
  // With the target at the node itself, or straight along `up`, the cross product is zero and no
  // rotation is defined, so the node keeps the one it has.
  if (glm::length(glm::cross(direction, up)) > 0) setRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

Mat4 Node::localMatrix() const {
  Mat4 local = glm::mat4_cast(rotation_);
  // Scaling the columns of the rotation applies the scale before the rotation; the translation
  // then comes last.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  return local;
}

const Mat4& Node::worldMatrix() const {
  if (std::exchange(moved_, false)) world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
  return world_;
}

Vec3 Node::toWorld(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }

Vec3 Node::toLocal(Vec3 world) const {
  // A world flattened by a zero scale has no inverse, so every point maps to the local origin.
  if (glm::determinant(worldMatrix()) == 0) return Vec3(0);
  return glm::inverse(worldMatrix()) * Vec4(world, 1);
}

Component& Node::attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Must be set before `refresh`, which reads the node and may run `OnCreate` and `OnEnable`
  // before this call returns.
  attached.node_ = this;
  noteChange();
  attached.refresh();
  return attached;
}

std::vector<Component*> Node::components() const {
  std::vector<Component*> all;
  for (const auto& component : components_)
    if (!component->doomed_) all.push_back(component.get());
  return all;
}

bool Node::send(std::string_view message, const Value& argument) {
  bool received = false;
  // `|=` does not stop early, so each component gets the message even after one has taken it.
  for (Component* component : components()) received |= component->receive(message, argument);
  return received;
}

// Climbs until some node has a component that takes the message; the nodes above that one do not
// hear it.
bool Node::sendUpward(std::string_view message, const Value& argument) {
  return send(message, argument) || (parent_ && parent_->sendUpward(message, argument));
}

bool Node::broadcast(std::string_view message, const Value& argument) {
  bool received = false;
  forEachInTree([&](Node& node) { received |= node.send(message, argument); }, false);
  return received;
}

void destroy(Node* node) {
  if (node) Stage::get().doom(*node);
}

void destroyComponent(Component* component) {
  if (component && component->hasNode()) Stage::get().doom(*component);
}

void destroyNodeOf(const Component* component) {
  if (component && component->hasNode()) destroy(&component->node());
}

}  // namespace engine
