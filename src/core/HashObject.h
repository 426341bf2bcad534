#pragma once

// The game's dynamic value tree: server answers, the seed, table rows and menu parameters are all made of it.

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Value.h"

namespace vellgard {

class HashObject;
struct HashEntry;
class HashIterator;

/// The counted handle to a tree node. Copies share the node, and a const handle still lets the node be changed.
///
///     Hash order{{"type", 4}, {"cost", Hash::array({10, 20})}};
///     order["cost"][1].toInt();    // 20; a missing last key reads as 0, walking *through* one throws
///     order.at("bonus.speed");     // empty: a path never throws
///     order.set("quant", 120);
///     for (const auto& [key, child] : order) ...       // in insertion order
///     for (const Hash& cost : order["cost"].items()) ...   // "a0", "a1", ...
class Hash {
 public:
  /// What can be stored under a key: a node (shared, not copied) or a value (wrapped in a new leaf).
  struct Child;
  struct Member;

  Hash() noexcept = default;  ///< No node at all; `Hash::make()` is an empty node.
  Hash(std::nullptr_t) noexcept {}
  Hash(std::initializer_list<Member> members);
  Hash(const Hash& other) noexcept;
  Hash(Hash&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  /// Only named handles can be assigned: `tree["key"] = node` would be lost, use `set`.
  Hash& operator=(Hash other) & noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~Hash() {
    if (node_) release();
  }

  static Hash make();
  static Hash leaf(engine::Value value);
  static Hash array(std::initializer_list<Child> elements);
  template <class Range>
  static Hash arrayOf(const Range& elements);
  /// The node that a message argument or menu parameter carries; empty when it carries anything else.
  static Hash fromValue(const engine::Value& value);
  engine::Value toValue() const;
  /// "a" followed by the index.
  static std::string arrayKey(std::int64_t index);

  explicit operator bool() const noexcept { return node_ != nullptr; }
  bool operator==(const Hash& other) const noexcept { return node_ == other.node_; }
  HashObject* get() const noexcept { return node_; }
  HashObject& operator*() const { return node_ ? *node_ : failMissing({}); }
  HashObject* operator->() const { return &**this; }

  // Steps. Each throws on an empty handle and gives an empty one for a missing key.
  Hash operator[](std::string_view key) const;
  Hash operator[](int index) const;

  // Reads that are safe on an empty handle.
  Hash at(std::string_view dottedPath) const;
  Hash child(std::string_view key) const;  ///< One step; the key may hold dots.
  bool has(std::string_view key) const;
  int size() const;
  std::vector<std::string> keys() const;
  std::vector<Hash> values() const;  ///< Every child node, in insertion order.
  std::vector<Hash> items() const;   ///< The children "a0", "a1", ... up to the first gap.
  /// The children "a0", "a1", ... that are present among the first `count`, in their order, a gap skipped. Only the
  /// children held are looked at, so a count taken from a damaged answer costs no more than the rows that came.
  std::vector<Hash> itemsAmongFirst(std::int64_t count) const;
  HashIterator begin() const;
  std::default_sentinel_t end() const { return {}; }

  // The leaf; a missing node or leaf reads as nothing, 0, false or "".
  const engine::Value& value() const;
  bool hasValue() const;
  int toInt() const;            ///< As Global::INT32.
  std::int64_t toLong() const;  ///< As Global::INT64.
  float toFloat() const;        ///< As Global::FLOAT of the leaf.
  double toDouble() const;      ///< As Global::DOULBE64 of the leaf.
  bool toBool() const;          ///< As Global::ToBool.
  std::string toText() const;   ///< As Global::GetString.

  // Changes. Each throws on an empty handle.
  void set(std::string_view key, Child child) const;  ///< Replaces the entry.
  void setValue(engine::Value value) const;           ///< Replaces this node's leaf, for everyone who shares it.
  /// Replaces the leaf of the child in place, so that its other holders see it; makes the child when missing.
  void setLeaf(std::string_view key, engine::Value value) const;
  Hash ensure(std::string_view key) const;  ///< The child, made empty when missing.
  void push(Child element) const;           ///< Stores under "a" + size().
  void remove(std::string_view key) const;

  /// Compact, well-formed JSON (`HashObject::ToString` is neither).
  std::string toJson() const;

 private:
  void release() noexcept;
  [[noreturn]] static HashObject& failMissing(std::string_view key);

  HashObject* node_ = nullptr;
};

struct Hash::Child {
  Child(Hash shared) : node(std::move(shared)) {}
  Child(std::nullptr_t) {}
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Hash> && !std::is_same_v<std::remove_cvref_t<T>, Child> &&
             !std::is_same_v<std::remove_cvref_t<T>, Member>)
  Child(T&& value) : node(wrap(engine::Value(std::forward<T>(value)))) {}

  Hash node;

 private:
  static Hash wrap(engine::Value value);
};

struct Hash::Member {
  Member(std::string_view name, Child value) : key(name), child(std::move(value)) {}

  std::string_view key;
  Child child;
};

struct HashEntry {
  std::string key;
  Hash node;  ///< May be empty: such an entry counts as contained but yields no child.
};

/// A node: a leaf value, a table of named children, both or neither. Arrays are tables keyed "a0", "a1", ...
/// A tree is used by one thread at a time, and a node must not be stored inside its own subtree.
class HashObject final {
 public:
  HashObject(const HashObject&) = delete;
  HashObject& operator=(const HashObject&) = delete;

  const engine::Value& Value() const { return value_; }
  void SetValue(engine::Value value) { value_ = std::move(value); }

  const std::vector<HashEntry>& Table() const { return entries_; }
  void SetTable(std::vector<HashEntry> entries);  ///< Of two entries with one key, the later wins.
  std::vector<std::string> Keys() const;
  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }  ///< The leaf is not considered.

  bool Contains(std::string_view key) const { return find(key) >= 0; }
  Hash Item(std::string_view key) const;
  Hash Item(int index) const;
  void SetItem(std::string_view key, Hash::Child child);
  void Add(std::string_view key, Hash::Child child);  ///< Throws when the key is present.
  void Remove(std::string_view key);
  void Clear();

  /// The element count when this is a non-empty array keyed with the prefix, else 0.
  int priv_checkIsArray(std::string_view prefix = "a") const;

  /// Indented text for logs and emptiness tests. It is not always JSON: booleans read "True", quotes stay raw.
  std::string ToString() const;
  bool FormatToJson(std::ostream& writer, std::string_view arrayPrefix) const;

  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

 private:
  friend class Hash;
  friend class HashIterator;
  friend class JSONParse;

  HashObject() = default;
  int find(std::string_view key) const;
  void append(std::string_view key, Hash node);
  bool rebuildIndex();  ///< False when two entries share a key.
  bool addToIndex(std::size_t position);

  std::atomic<std::uint32_t> holders_ = 1;
  std::uint16_t revision_ = 0;  ///< Changes with the set of keys, to catch changes during a walk.
  bool sequential_ = true;      ///< Entry i has the key "a" + i, so no search is needed.
  std::uint8_t indexBits_ = 0;
  engine::Value value_;
  std::vector<HashEntry> entries_;
  std::unique_ptr<std::uint32_t[]> index_;  ///< Open addressing over `entries_`; only large tables have one.
};

/// Walks a node's entries. Replacing children meanwhile is fine; adding or removing keys throws at the next step.
class HashIterator {
 public:
  explicit HashIterator(Hash node);
  const HashEntry& operator*() const { return current_; }
  HashIterator& operator++();
  bool operator==(std::default_sentinel_t) const { return !node_; }

 private:
  void load();

  Hash node_;
  std::size_t position_ = 0;
  std::uint16_t revision_ = 0;
  HashEntry current_;
};

inline Hash::Hash(const Hash& other) noexcept : node_(other.node_) {
  if (node_) node_->holders_.fetch_add(1, std::memory_order_relaxed);
}

inline HashIterator Hash::begin() const { return HashIterator(*this); }

template <class Range>
Hash Hash::arrayOf(const Range& elements) {
  const Hash result = make();
  for (const auto& element : elements) result.push(element);
  return result;
}

}  // namespace vellgard
