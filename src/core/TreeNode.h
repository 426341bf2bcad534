#pragma once

// An ordered tree of values with parent links.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/runtime/Ref.h"

namespace vellgard {

template <class T>
class TreeNode : public engine::Tracked {
 public:
  using Child = engine::Shared<TreeNode>;

  explicit TreeNode(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }
  const std::vector<Child>& Children() const { return children_; }
  TreeNode& operator[](std::size_t position) const { return *children_.at(position); }

  Child AddChild(T value) {
    const Child& child = children_.emplace_back(engine::makeShared<TreeNode>(std::move(value)));
    child->Parent = this;
    return child;
  }

  /// The removed node keeps its parent link.
  bool RemoveChild(const Child& child) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return false;
    children_.erase(found);
    return true;
  }

  /// Parents before their children. The action takes either a value or a node.
  template <class Action>
  void Traverse(Action&& action) {
    if constexpr (std::is_invocable_v<Action, TreeNode&>)
      action(*this);
    else
      action(value_);
    for (const Child& child : std::vector(children_)) child->Traverse(action);
  }

  engine::Ref<TreeNode> Parent;

 private:
  T value_;
  std::vector<Child> children_;
};

}  // namespace vellgard
