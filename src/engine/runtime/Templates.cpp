/*
 * Reads YAML descriptions into node trees, caches the ones read as templates, and clones them. A
 * request for a path goes to the cache, which hands out a live or idle entry or has the loader
 * read the tree onto the stage's shelf; a tree that names another template leads back into the
 * cache. Loading settles links after the nodes exist, and cloning copies shape before fields, for
 * the same reason. Clones and trees carry shares in the templates they depend on, and the last
 * share to go returns the entry to the cache, which lets it idle or destroys it.
 */
#include "engine/runtime/Templates.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Stage.h"

namespace engine {
namespace {

/// How long and how many of the templates that nothing holds any more stay, for a menu that is closed and opened
/// again, or a game that restarts and makes the same menus anew.
constexpr double idleSeconds = 30;
constexpr std::size_t mostIdle = 16;

/// A template as read, known by its folded path.
struct Entry {
  std::string key;
  Ref<Node> tree;
  /// Where the tree was, to find the entry by it.
  const Node* address;

  // False once the tree has been destroyed or marked to go by someone else; such an entry is never
  // handed out again.
  bool alive() const { return tree && !tree->isDoomed(); }
};

class Cache;
Cache& cache();

/// The templates read so far. A template goes when the last share in it does, after its idle while: the shares are
/// held by `hold`, by each clone and by each tree whose handles name it. Nothing keeps a template for good.
class Cache {
 public:
  // Null means that there is no data for the path. A broken description throws out of `readTree`
  // before this path's slot is touched, so a failed read leaves no entry behind.
  std::shared_ptr<const Entry> hold(std::string_view path) {
    std::string key = resources::foldCase(path);
    if (auto held = current(key)) return held;
    const auto data = resources::readData(path);
    if (!data) return nullptr;
    // Reading it may read the templates that it names, which may change the slots.
    Node& tree = Loader::readTree(*data, std::string(path.substr(path.rfind('/') + 1)));
    Slot& slot = slots_[key];
    auto entry = share(std::make_unique<Entry>(Entry{std::move(key), &tree, &tree}));
    // `share` fills `held` only for the slot's current entry, which this one is not yet.
    slot.held = entry;
    // An older entry whose tree was destroyed may still have shares out; since it is no longer
    // current, `release` will drop it.
    slot.current = entry.get();
    return entry;
  }

  /// The share in a tree that was read as a template; null for any other tree.
  std::shared_ptr<const Entry> of(const Node& tree) {
    const auto found = byTree_.find(&tree);
    // A new node can get the address of a destroyed tree, so the entry must still point at this
    // very one.
    if (found == byTree_.end() || found->second.entry->tree.get() != &tree) return nullptr;
    if (auto held = found->second.held.lock()) return held;
    auto idle = takeIdle(found->second.entry);
    if (idle && idle->alive()) return share(std::move(idle));
    if (idle) drop(std::move(idle));
    return nullptr;
  }

  // Takes the path out of use. An idle entry is dropped at once; a held one stays in `byTree_`, so
  // its tree can still be cloned with a share, and `release` drops it later because no slot names
  // it.
  void forget(const std::string& key) {
    const auto slot = slots_.find(key);
    if (slot == slots_.end()) return;
    const Entry* const current = slot->second.current;
    slots_.erase(slot);
    if (auto idle = takeIdle(current)) drop(std::move(idle));
  }

  void forgetAll() {
    while (!slots_.empty()) forget(std::string(slots_.begin()->first));
  }

  void forget(const Node& tree) {
    const auto found = byTree_.find(&tree);
    if (found == byTree_.end()) return;
    const Entry* const entry = found->second.entry;
    // After a reload, an older tree for the same path may still be held, and unloading that one
    // must not evict the newer entry.
    if (const auto slot = slots_.find(entry->key); slot != slots_.end() && slot->second.current == entry)
      forget(entry->key);
  }

  /// Lets go of the idle templates that have waited so long, or all of them.
  void sweep(bool all) {
    const double now = clock::realtime();
    // Entries queue in the order in which they went idle, so the loop can stop at the first young
    // one: idle since 100, an entry goes at 130. If the clock was set back, the age would be
    // negative, and the entry goes too.
    while (!idle_.empty() && (all || now - idle_.front().since >= idleSeconds || now < idle_.front().since)) {
      auto entry = std::move(idle_.front().entry);
      // Off the queue before the drop, because destroying a tree may let go of templates that it
      // keeps, and their `release` changes `idle_`.
      idle_.pop_front();
      drop(std::move(entry));
    }
  }

 private:
  // What a folded path stands for now. Neither pointer owns the entry, so a slot keeps no template
  // alive.
  struct Slot {
    std::weak_ptr<const Entry> held;
    /// The entry read last for this path, held or idle.
    const Entry* current = nullptr;
  };
  // The way back from a tree to its entry, which outlasts the slot when a path is forgotten while
  // shares are out. `drop` removes it before the entry is freed, so `entry` does not dangle.
  struct Known {
    const Entry* entry;
    std::weak_ptr<const Entry> held;
  };
  struct Idle {
    std::unique_ptr<Entry> entry;
    double since;
  };

  // The usable entry for a folded path, or null when it must be read. An idle one is shared again;
  // a dead idle one is dropped, slot and all.
  std::shared_ptr<const Entry> current(const std::string& key) {
    const auto slot = slots_.find(key);
    if (slot == slots_.end()) return nullptr;
    if (auto held = slot->second.held.lock(); held && held->alive()) return held;
    auto idle = takeIdle(slot->second.current);
    if (idle && idle->alive()) return share(std::move(idle));
    if (idle) drop(std::move(idle));
    return nullptr;
  }

  // Turns sole ownership into shares whose deleter gives the entry back to `release` instead of
  // freeing it. Reviving an idle entry starts a new share count, so the old weak pointers have
  // expired and both are set anew here.
  std::shared_ptr<const Entry> share(std::unique_ptr<Entry> entry) {
    std::shared_ptr<const Entry> shared(entry.release(), [](const Entry* last) { cache().release(last); });
    byTree_[shared->address] = {shared.get(), shared};
    if (const auto slot = slots_.find(shared->key); slot != slots_.end() && slot->second.current == shared.get())
      slot->second.held = shared;
    return shared;
  }

  /// The last share has gone: the entry idles while it is still the one for its path.
  void release(const Entry* last) {
    std::unique_ptr<Entry> entry(const_cast<Entry*>(last));
    const auto slot = slots_.find(entry->key);
    if (slot == slots_.end() || slot->second.current != last || !entry->alive()) return drop(std::move(entry));
    idle_.push_back({std::move(entry), clock::realtime()});
    // The seventeenth idle entry pushes out the one that has idled longest, whatever its age.
    if (idle_.size() > mostIdle) {
      auto oldest = std::move(idle_.front().entry);
      idle_.pop_front();
      drop(std::move(oldest));
    }
  }

  // Null when the entry is not idle. The pointer is only compared, never followed.
  std::unique_ptr<Entry> takeIdle(const Entry* entry) {
    if (!entry) return nullptr;
    const auto found = std::ranges::find(idle_, entry, [](const Idle& idle) { return idle.entry.get(); });
    if (found == idle_.end()) return nullptr;
    auto taken = std::move(found->entry);
    idle_.erase(found);
    return taken;
  }

  // Ends an entry and its tree. Each index is cleared only while it names this entry, since a
  // newer one may have taken the same path or address.
  void drop(std::unique_ptr<Entry> entry) {
    if (const auto slot = slots_.find(entry->key); slot != slots_.end() && slot->second.current == entry.get())
      slots_.erase(slot);
    if (const auto known = byTree_.find(entry->address); known != byTree_.end() && known->second.entry == entry.get())
      byTree_.erase(known);
    destroy(entry->tree);
  }

  std::map<std::string, Slot> slots_;
  std::unordered_map<const Node*, Known> byTree_;
  std::deque<Idle> idle_;
};

Cache& cache() {
  // Never deleted, so shares that go while static objects are being destroyed still find the
  // cache.
  static auto* const loaded = new Cache;
  return *loaded;
}

/// The share that a clone of this node takes: in the template that it belongs to, or whatever the nearest node of
/// its tree keeps.
std::shared_ptr<const void> keptFor(const Node& original) {
  for (const Node* at = &original; at; at = at->parent()) {
    // The share in the template is enough, because the template's tree itself keeps the templates
    // that it names.
    if (!at->parent() && at->isTemplate())
      if (auto entry = cache().of(*at)) return entry;
    if (at->keeps()) return at->keeps();
  }
  return nullptr;
}

// Children are told before their parents, so `OnFieldsSet` can count on everything below its node
// having been told.
void announceFields(const Node& node) {
  for (Node* child : node.children()) announceFields(*child);
  for (Component* component : node.components()) component->OnFieldsSet();
}

/// Lays a description over the template that it names as its base.
Data withBase(const Data& written, int depth = 0) {
  constexpr int deepest = 16;
  const Data* path = written.find("template");
  if (!path) return written;
  // Depth counts from 0, so 17 bases in a row still load and the description at depth 17 fails if
  // it names another. Without the limit, a template based on itself would recurse without end.
  if (depth > deepest) path->fail("templates that are based on each other");
  const auto base = resources::readData(path->text());
  if (!base) path->fail(fmt::format("no template '{}'", path->text()));
  // The base is first completed with its own bases. `template` is taken out because `readNode`
  // would treat it as a field.
  return withBase(*base, depth + 1).overlaid(written.without("template"));
}

// Null means that there is neither a `type` nor a default: a plain node to `readNode`, but an
// error for an item of `components`.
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
    // Every node exists by now, so a link can name one described further down. A template loaded
    // on the way has its own Loader and leaves `links_` alone.
    for (const Link& link : loader.links_) loader.resolve(link);
    if (!loader.named_.empty())
      node.setKeeps(std::make_shared<const std::vector<std::shared_ptr<const void>>>(std::move(loader.named_)));
    announceFields(node);
  } catch (...) {
    // A half-read tree would otherwise stay on the shelf.
    destroy(&node);
    throw;
  }
  return node;
}

void Loader::readNode(Node& node, const Data& written, const ClassInfo* defaultType) {
  const Data merged = written.find("template") ? withBase(written) : Data();
  const Data& map = merged.isNull() ? written : merged;
  // Reading a child moves `node_` on; it is put back at the end so that the parent's later fields
  // attach to the parent.
  Node* const outer = std::exchange(node_, &node);
  Component* component = addComponent(node, map, defaultType);
  for (const Data& entry : map.map()) {
    if (entry.key() == "type") continue;
    // The component's fields come first, so a field called `name` hides the node's own key. The
    // `node` map still reaches the hidden one.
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
    // A single number turns about the z axis: 90 gives the angles (0, 0, 90).
    node.setLocalRotation(fromEuler(entry.isScalar() ? Vec3(0, 0, entry.number()) : readVec3(entry, 0)));
  } else if (key == "scale") {
    node.setLocalScale(entry.isScalar() ? Vec3(float(entry.number())) : readVec3(entry, 1));
  } else {
    return false;
  }
  return true;
}

// The name is there for `readChild`, which gives it to a child without a key. It is restored
// because a codec may read nested nodes with fields of their own.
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

// Null leaves the field untouched. A scalar is stored with the current node, since `node_` will
// have moved on by the time it is resolved.
void Loader::readHandle(const Data& data, const ClassInfo* defaultType, std::function<bool(Node&)> assign) {
  if (data.isNull()) return;
  if (data.isScalar())
    links_.push_back({node_, data, std::move(assign)});
  else if (!assign(readChild(data, defaultType)))
    data.fail("its type does not fit the field");
}

void Loader::resolve(const Link& link) {
  const std::string_view text = link.target.text();
  Node* target = nullptr;
  if (!text.starts_with('@')) {
    const templates::Held named = templates::hold(text);
    // `named` goes at the end of this block; without a share kept here, the template could be
    // swept while the tree still points to it.
    if ((target = named.get())) named_.push_back(named.share());
  } else {
    // The nearest match wins, so a nested template's links stay inside it. A bare "@" looks from the node upward.
    const std::string_view path = text.substr(1);
    // For "@Title", each step searches below the scope, then tries the scope's own name, then
    // climbs to the parent.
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
  // Replaces what `copyShape` gave the root, so that a clone of a template, or of a part of one,
  // holds the template itself.
  copy.setKeeps(keptFor(original));
  copy.name += "(Clone)";
  // Needs the complete shape: a handle may lead to any node or component of the original, and its
  // counterpart must already be known.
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
  copy.setKeeps(original.keeps());
  for (const Component* component : original.components()) {
    auto made = component->classInfo().createAs<Component>();
    // A class that only inherits its base's description would be made as the base and lose its own
    // part; comparing exact types turns that into an error.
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
  // A named local, because its map is needed after the copy to find the component.
  Cloner cloner;
  cloner.copyTree(original.node()).setParent(parent);
  return static_cast<Component&>(*cloner.counterpart(const_cast<Component*>(&original)));
}

namespace templates {

Held hold(std::string_view path) {
  auto entry = cache().hold(path);
  return entry ? Held(*entry->tree, std::move(entry)) : Held();
}

// Folded as in `Cache::hold`, or a different spelling would miss the slot.
void unload(std::string_view path) { cache().forget(resources::foldCase(path)); }

void unload(const Node& original) { cache().forget(original); }

void unloadAll() { cache().forgetAll(); }

void forgetUnheld() { cache().sweep(true); }

void sweep() { cache().sweep(false); }

Node& instantiate(std::string_view path, Node* parent) {
  // Keeps the template until the clone has taken its own share.
  const Held original = hold(path);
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
  // One holder makes the nodes a single tree, so "@" links can cross from one top node to another.
  Node& holder = Loader::readTree(nodes->nestedIn("children"), std::string(path));
  destroy(&holder);
  const std::vector<Node*> children = holder.children();
  // The shares in the templates that the scene names sit on the holder, so each top node takes
  // them over.
  for (Node* child : children) child->setKeeps(holder.keeps());
  return children;
}

}  // namespace templates
}  // namespace engine
