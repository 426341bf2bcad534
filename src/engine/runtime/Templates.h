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

/// The cached template, which stands outside the scene; null when there is no such file.
/// A broken one throws `ContentError`.
Node* load(std::string_view path);
template <class T>
T* load(std::string_view path) {
  Node* node = load(path);
  return node ? node->get<T>() : nullptr;
}
/// Forgets a cached template, so that the next `load` reads it anew.
void unload(std::string_view path);
/// The same for a template known by its tree, as `load` gave it.
void unload(const Node& original);

/// A clone of a template; throws `ContentError` when it is missing or, for the second form, has no `T`.
Node& instantiate(std::string_view path, Node* parent = nullptr);
[[noreturn]] void throwWrongType(std::string_view path);
template <class T>
T& instantiate(std::string_view path, Node* parent = nullptr) {
  if (Node* original = load(path); !original || !original->get<T>()) throwWrongType(path);
  return *instantiate(path, parent).get<T>();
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
  void resolve(const Link& link) const;

  Node* node_ = nullptr;
  std::string_view fieldName_;
  std::vector<Link> links_;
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
