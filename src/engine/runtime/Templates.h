// Templates: trees of nodes described in YAML, loaded once and cloned. The format is told in docs/architecture.md.
#pragma once

#include <unordered_map>

#include "engine/content/Data.h"
#include "engine/runtime/Node.h"

namespace engine {

/// A deep copy, named "<name>(Clone)", at the top of the scene or below `parent`. Described fields are copied, and
/// handles into the original tree point into the copy. `prepare` runs before the copy's first hook.
Node& clone(const Node& original, Node* parent = nullptr, const std::function<void(Node&)>& prepare = {});

/// Clones a component's whole node and returns the component's counterpart.
Component& cloneComponent(const Component& original, Node* parent);
template <std::derived_from<Component> T>
T& clone(const T& original, Node* parent = nullptr) {
  return static_cast<T&>(cloneComponent(original, parent));
}

namespace templates {

/// A share in a cached template, which stands outside the scene; empty when there is no such file.
class Held {
 public:
  Held() = default;
  Held(Node& tree, std::shared_ptr<const void> share) : tree_(&tree), share_(std::move(share)) {}

  Node* get() const { return tree_.get(); }
  Node* operator->() const { return tree_.operator->(); }
  Node& operator*() const { return *tree_; }
  explicit operator bool() const { return get() != nullptr; }
  /// What keeps the template, for whatever else is to keep it.
  const std::shared_ptr<const void>& share() const { return share_; }

 private:
  Ref<Node> tree_;
  std::shared_ptr<const void> share_;
};

/// The cached template, read if need be. It stays while a share in it is held, while a clone of it lives and while a
/// template that names it does, and for a short while after, in case it is wanted again; then the next `hold` reads
/// it anew. A broken one throws `ContentError`.
Held hold(std::string_view path);

/// Forgets a cached template, so that the next `hold` reads it anew. What still holds the old one keeps it.
void unload(std::string_view path);
/// The same for a template known by its tree, as `hold` gave it.
void unload(const Node& original);
/// The same for every template read so far, as when the texts that they were read with have changed.
void unloadAll();
/// Lets the templates that nothing holds any more go at once, rather than after their while.
void forgetUnheld();
/// Lets the templates go that nothing has held for their while; the frame loop calls it.
void sweep();

/// A clone of a template; throws `ContentError` when it is missing or, for the second form, has no `T`.
Node& instantiate(std::string_view path, Node* parent = nullptr);
[[noreturn]] void throwWrongType(std::string_view path);
template <class T>
T& instantiate(std::string_view path, Node* parent = nullptr) {
  const Held original = hold(path);
  if (!original || !original->get<T>()) throwWrongType(path);
  return *clone(*original, parent).get<T>();
}

/// Builds a node straight from a description, with no cache.
Node& build(const Data& description, Node* parent = nullptr);
/// The top nodes of a scene file, still outside the scene.
std::vector<Node*> buildScene(std::string_view path);

}  // namespace templates

/// Reads a template into nodes; codecs call back into it.
class Loader {
 public:
  /// Sets the described fields of an object that is not a node of its own, such as a light widget.
  void readFields(Described& object, const Data& map);
  /// Resolves what a handle field holds: a map makes a child of the node being read, "@path" links to a node of the
  /// same file, and any other text names another template. `assign` may be called once the whole file is read.
  void readHandle(const Data& data, const ClassInfo* defaultType, std::function<bool(Node&)> assign);
  /// Makes a child of the node being read.
  Node& readChild(const Data& map, const ClassInfo* defaultType);
  /// The node being read.
  Node& node() const { return *node_; }

  /// Reads one whole tree, outside the scene.
  static Node& readTree(const Data& map, std::string name);

 private:
  struct Link {
    Node* from;
    Data target;
    std::function<bool(Node&)> assign;
  };

  void readNode(Node& node, const Data& written, const ClassInfo* defaultType);
  bool readNodeKey(Node& node, const Data& entry);
  void readField(Described& object, const Field& field, const Data& entry);
  void resolve(const Link& link);

  Node* node_ = nullptr;
  std::string_view fieldName_;
  std::vector<Link> links_;
  /// The templates that the tree's handles name, which it keeps.
  std::vector<std::shared_ptr<const void>> named_;
};

/// Knows each part of an original's counterpart while a clone is made.
class Cloner {
 public:
  /// The counterpart, or the object itself when it lies outside the original.
  Tracked* counterpart(Tracked* object) const;
  void copyFields(Described& to, const Described& from) const;
  Node& copyTree(const Node& original);

 private:
  Node& copyShape(const Node& original, Node& parent);

  std::unordered_map<const Tracked*, Tracked*> counterparts_;
  std::vector<std::pair<Component*, const Component*>> components_;
};

}  // namespace engine
