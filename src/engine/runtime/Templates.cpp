#include "engine/runtime/Templates.h"

#include <fmt/format.h>

#include <map>

#include "engine/content/Resources.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Stage.h"

namespace engine {
namespace {

std::map<std::string, Ref<Node>>& cache() {
  static auto* const loaded = new std::map<std::string, Ref<Node>>;
  return *loaded;
}

void announceFields(const Node& node) {
  for (Node* child : node.children()) announceFields(*child);
  for (Component* component : node.components()) component->OnFieldsSet();
}

/// Lays a description over the template that it names as its base.
Data withBase(const Data& written, int depth = 0) {
  constexpr int deepest = 16;
  const Data* path = written.find("template");
  if (!path) return written;
  if (depth > deepest) path->fail("templates that are based on each other");
  const auto base = resources::readData(path->text());
  if (!base) path->fail(fmt::format("no template '{}'", path->text()));
  return withBase(*base, depth + 1).overlaid(written.without("template"));
}

Component* addComponent(Node& node, const Data& map, const ClassInfo* defaultType) {
  const ClassInfo* type = defaultType;
  if (const Data* name = map.find("type"); name && !(type = ClassInfo::find(name->text())))
    name->fail(fmt::format("unknown type '{}'", name->text()));
  if (!type) return nullptr;
  auto component = type->createAs<Component>();
  if (!component) map.fail(fmt::format("{} is no component that can be made here", type->name()));
  return &node.attach(std::move(component));
}

}  // namespace

Node& Loader::readTree(const Data& map, std::string name) {
  Node& node = Node::create(std::move(name), &Stage::get().shelf);
  try {
    Loader loader;
    loader.readNode(node, map, nullptr);
    for (const Link& link : loader.links_) loader.resolve(link);
    announceFields(node);
  } catch (...) {
    destroy(&node);
    throw;
  }
  return node;
}

void Loader::readNode(Node& node, const Data& written, const ClassInfo* defaultType) {
  const Data merged = written.find("template") ? withBase(written) : Data();
  const Data& map = merged.isNull() ? written : merged;
  Node* const outer = std::exchange(node_, &node);
  Component* component = addComponent(node, map, defaultType);
  for (const Data& entry : map.map()) {
    if (entry.key() == "type") continue;
    if (const Field* field = component ? component->classInfo().findField(entry.key()) : nullptr)
      readField(*component, *field, entry);
    else if (!readNodeKey(node, entry))
      entry.fail(
          fmt::format("{} has no field '{}'", component ? component->classInfo().name() : "a node", entry.key()));
  }
  node_ = outer;
}

bool Loader::readNodeKey(Node& node, const Data& entry) {
  const std::string& key = entry.key();
  if (key == "children") {
    for (const Data& child : entry.items()) readChild(child, nullptr);
  } else if (key == "components") {
    for (const Data& item : entry.list()) {
      Component* extra = addComponent(node, item, nullptr);
      if (!extra) item.fail("'type' is missing");
      readFields(*extra, item.without("type"));
    }
  } else if (key == "node") {
    for (const Data& own : entry.map())
      if (!readNodeKey(node, own)) own.fail(fmt::format("a node has no '{}'", own.key()));
  } else if (key == "name") {
    node.name = entry.text();
  } else if (key == "tag") {
    node.tag = entry.text();
  } else if (key == "layer") {
    node.layer = saturate<int>(entry.number());
  } else if (key == "active") {
    node.setActive(entry.truth());
  } else if (key == "position") {
    node.setLocalPosition(readVec3(entry, 0));
  } else if (key == "rotation") {
    node.setLocalRotation(fromEuler(entry.isScalar() ? Vec3(0, 0, entry.number()) : readVec3(entry, 0)));
  } else if (key == "scale") {
    node.setLocalScale(entry.isScalar() ? Vec3(float(entry.number())) : readVec3(entry, 1));
  } else {
    return false;
  }
  return true;
}

void Loader::readField(Described& object, const Field& field, const Data& entry) {
  const auto outer = std::exchange(fieldName_, field.name);
  field.read(object, entry, *this);
  fieldName_ = outer;
}

void Loader::readFields(Described& object, const Data& map) {
  for (const Data& entry : map.map()) {
    const Field* field = object.classInfo().findField(entry.key());
    if (!field) entry.fail(fmt::format("{} has no field '{}'", object.classInfo().name(), entry.key()));
    readField(object, *field, entry);
  }
}

Node& Loader::readChild(const Data& map, const ClassInfo* defaultType) {
  Node& child = Node::create(map.key().empty() ? std::string(fieldName_) : map.key(), node_);
  readNode(child, map, defaultType);
  return child;
}

void Loader::readHandle(const Data& data, const ClassInfo* defaultType, std::function<bool(Node&)> assign) {
  if (data.isNull()) return;
  if (data.isScalar())
    links_.push_back({node_, data, std::move(assign)});
  else if (!assign(readChild(data, defaultType)))
    data.fail("its type does not fit the field");
}

void Loader::resolve(const Link& link) const {
  const std::string_view text = link.target.text();
  Node* target = nullptr;
  if (!text.starts_with('@')) {
    target = templates::load(text);
  } else {
    // The nearest match wins, so a nested template's links stay inside it. A bare "@" looks from the node upward.
    const std::string_view path = text.substr(1);
    for (Node* scope = link.from; scope && !target; scope = scope->parent()) {
      if (path.empty() && link.assign(*scope)) return;
      target = scope->findDescendant(path);
      if (!target && scope->name == path) target = scope;
    }
  }
  if (!target) link.target.fail(fmt::format("'{}' was not found", text));
  if (!link.assign(*target)) link.target.fail(fmt::format("the type of '{}' does not fit the field", text));
}

Tracked* Cloner::counterpart(Tracked* object) const {
  const auto found = counterparts_.find(object);
  return found == counterparts_.end() ? object : found->second;
}

void Cloner::copyFields(Described& to, const Described& from) const {
  for (const Field* field : from.classInfo().fields()) field->copy(to, from, *this);
}

Node& Cloner::copyTree(const Node& original) {
  Node& copy = copyShape(original, Stage::get().shelf);
  copy.name += "(Clone)";
  for (const auto& [to, from] : components_) copyFields(*to, *from);
  announceFields(copy);
  return copy;
}

Node& Cloner::copyShape(const Node& original, Node& parent) {
  Node& copy = Node::create(original.name, &parent);
  counterparts_[&original] = &copy;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.setActive(original.active());
  copy.setLocalPosition(original.localPosition());
  copy.setLocalRotation(original.localRotation());
  copy.setLocalScale(original.localScale());
  for (const Component* component : original.components()) {
    auto made = component->classInfo().createAs<Component>();
    if (const Component* fresh = made.get(); !fresh || typeid(*fresh) != typeid(*component))
      throw TypeError(fmt::format("{} needs its own description to be cloned", typeid(*component).name()));
    Component& attached = copy.attach(std::move(made));
    counterparts_[component] = &attached;
    components_.emplace_back(&attached, component);
  }
  for (const Node* child : original.children()) copyShape(*child, copy);
  return copy;
}

Node& clone(const Node& original, Node* parent, const std::function<void(Node&)>& prepare) {
  Node& copy = Cloner().copyTree(original);
  if (prepare) prepare(copy);
  copy.setParent(parent);
  return copy;
}

Component& cloneComponent(const Component& original, Node* parent) {
  Cloner cloner;
  cloner.copyTree(original.node()).setParent(parent);
  return static_cast<Component&>(*cloner.counterpart(const_cast<Component*>(&original)));
}

namespace templates {

Node* load(std::string_view path) {
  Ref<Node>& cached = cache()[resources::foldCase(path)];
  if (cached && !cached->isDoomed()) return cached;
  const auto data = resources::readData(path);
  if (!data) return nullptr;
  return cached = &Loader::readTree(*data, std::string(path.substr(path.rfind('/') + 1)));
}

void unload(std::string_view path) { destroy(cache()[resources::foldCase(path)]); }

void unload(const Node& original) {
  std::erase_if(cache(), [&](const auto& entry) {
    if (entry.second.get() != &original) return false;
    destroy(entry.second);
    return true;
  });
}

Node& instantiate(std::string_view path, Node* parent) {
  const Node* original = load(path);
  if (!original) throwWrongType(path);
  return clone(*original, parent);
}

void throwWrongType(std::string_view path) {
  throw ContentError(fmt::format("content/{}.yaml: missing, or not of the type asked for", path));
}

Node& build(const Data& description, Node* parent) {
  Node& node = Loader::readTree(description, description.key());
  node.setParent(parent);
  return node;
}

std::vector<Node*> buildScene(std::string_view path) {
  const auto nodes = resources::readData(path);
  if (!nodes) throwWrongType(path);
  Node& holder = Loader::readTree(nodes->nestedIn("children"), std::string(path));
  destroy(&holder);
  return holder.children();
}

}  // namespace templates
}  // namespace engine
