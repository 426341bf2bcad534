/*
 * Keeps the nodes of the value tree and the counted handles that share them. A lookup takes one of
 * three routes: straight to a position while the keys run "a0", "a1" and so on, a scan of a short
 * table, or a hashed index over a larger one. Changes to the key set keep the chosen route in step
 * with the entries and move a revision on, which is how an iterator notices them. When the last
 * handle lets go, the node is destroyed and its memory goes to a pool of the freeing thread, from
 * which later nodes are made.
 */
#include "core/HashObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <ostream>

#include "core/Global.h"

namespace vellgard {
namespace {

/// Up to this many entries, comparing keys one by one beats hashing.
constexpr std::size_t kFlatTableLimit = 8;

#if __has_feature(address_sanitizer)
constexpr std::size_t kMaxSpareNodes = 0;  // Recycling would hide a use after free.
#else
/// Enough for an answer's tree to take the nodes of the one before. Whatever the pool keeps the heap counts as in use
/// and cannot give back, and a thread may free far more than it makes: the main thread drops each table that the
/// writer's thread parsed, so a pool as large as a table kept a whole generation of them after each download.
constexpr std::size_t kMaxSpareNodes = 1 << 12;
#endif

/// Freed nodes of one thread, kept for its next tree.
struct NodePool {
  // The link is written into the freed node's own memory, so keeping a spare costs no allocation.
  struct Spare {
    Spare* next;
  };
  Spare* first = nullptr;
  // How many more nodes the pool may take; 0 until it is opened and again after it is closed.
  std::size_t room = 0;
  // Stays true after closing, so that a late delete doesn't open the pool a second time.
  bool opened = false;
};
// Has no destructor of its own, so it can still be read by nodes freed after Closer has run.
constinit thread_local NodePool pool;

/// Opens this thread's pool, and closes it when the thread ends; nodes freed after that go straight to the heap.
void openPool() {
  struct Closer {
    ~Closer() {
      while (pool.first) ::operator delete(std::exchange(pool.first, pool.first->next));
      pool.room = 0;
    }
  };
  // Built on the thread's first call, which registers the cleanup for the thread's end.
  static thread_local Closer closer;
  pool.opened = true;
  pool.room = kMaxSpareNodes;
}

/// The i of a key that reads exactly "a" + i, else -1.
int arrayIndexOf(std::string_view key) {
  // Each index has a single accepted spelling, matching arrayKey: "a0" and "a10" pass, while "a",
  // "a01" and "a-1" don't. Otherwise two different keys could claim one position.
  if (key.size() < 2 || key[0] != 'a' || key[1] == '-' || (key[1] == '0' && key.size() > 2)) return -1;
  int index = 0;
  const char* end = key.data() + key.size();
  const auto parsed = std::from_chars(key.data() + 1, end, index);
  // An overflowing number sets ec, and trailing text as in "a1x" leaves ptr short of the end; both
  // give -1.
  return parsed.ec == std::errc() && parsed.ptr == end ? index : -1;
}

std::size_t slotOf(std::string_view key, int bits) {
  std::uint64_t hash = 0;
  for (const char c : key) hash = hash * 131 + static_cast<unsigned char>(c);
  // The multiplication mixes the low bits upwards, so the top bits are the ones kept as the slot.
  // bits must be at least 1, as a shift by 64 is undefined; rebuildIndex gives 5 or more.
  return hash * 0x9E3779B97F4A7C15 >> (64 - bits);
}

}  // namespace

// HashObject is final, so the blocks share one size and a spare fits any request. Taking one frees
// a place in the pool.
void* HashObject::operator new(std::size_t size) {
  if (!pool.first) return ::operator new(size);
  ++pool.room;
  return std::exchange(pool.first, pool.first->next);
}

void HashObject::operator delete(void* block) noexcept {
  if (!pool.opened) openPool();
  if (pool.room == 0) return ::operator delete(block);
  --pool.room;
  // The destructor has already run here, so the node's bytes can be overwritten by the link.
  pool.first = new (block) NodePool::Spare{pool.first};
}

int HashObject::find(std::string_view key) const {
  if (sequential_) {
    const int index = arrayIndexOf(key);
    // A key that isn't an array key arrives as -1, which is below Count() and so is returned as
    // not found.
    return index < Count() ? index : -1;
  }
  if (!index_) {
    const auto entry = std::ranges::find(entries_, key, &HashEntry::key);
    return entry == entries_.end() ? -1 : static_cast<int>(entry - entries_.begin());
  }
  const std::size_t mask = (std::size_t{1} << indexBits_) - 1;
  // Slots hold position + 1, leaving 0 for an empty one. The table is at most half full, so
  // probing always meets an empty slot and ends.
  for (std::size_t slot = slotOf(key, indexBits_); index_[slot] != 0; slot = (slot + 1) & mask)
    if (entries_[index_[slot] - 1].key == key) return static_cast<int>(index_[slot] - 1);
  return -1;
}

// Gives false, and stores nothing, when the key is already indexed. The entry must be in entries_
// before the call.
bool HashObject::addToIndex(std::size_t position) {
  const std::string& key = entries_[position].key;
  const std::size_t mask = (std::size_t{1} << indexBits_) - 1;
  std::size_t slot = slotOf(key, indexBits_);
  for (; index_[slot] != 0; slot = (slot + 1) & mask)
    if (entries_[index_[slot] - 1].key == key) return false;
  index_[slot] = static_cast<std::uint32_t>(position + 1);
  return true;
}

bool HashObject::rebuildIndex() {
  index_.reset();
  // Sequential keys are distinct by their numbering, so there is nothing to check or to index.
  if (sequential_) return true;
  if (entries_.size() <= kFlatTableLimit) {
    for (std::size_t i = 1; i < entries_.size(); ++i)
      for (std::size_t earlier = 0; earlier < i; ++earlier)
        if (entries_[earlier].key == entries_[i].key) return false;
    return true;
  }
  // Yields more than twice as many slots as entries: 9 entries give 18, which is 5 bits wide, so
  // 32 slots. Those last up to 16 entries; the 17th makes append rebuild with 64.
  indexBits_ = static_cast<std::uint8_t>(std::bit_width(entries_.size() * 2));
  index_ = std::make_unique<std::uint32_t[]>(std::size_t{1} << indexBits_);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!addToIndex(i)) return false;
  return true;
}

// The caller must know that the key is absent, since the results of addToIndex and rebuildIndex
// are ignored here.
void HashObject::append(std::string_view key, Hash node) {
  // Count() must be read before the entry is added. After "a0" and "a1", adding "a3" ends the
  // sequence, and a later "a2" doesn't bring it back.
  sequential_ = sequential_ && arrayIndexOf(key) == Count();
  entries_.push_back({std::string(key), std::move(node)});
  ++revision_;
  if (sequential_ || entries_.size() <= kFlatTableLimit) return;
  // There is no index yet when the table has just outgrown the flat limit or has just stopped
  // being sequential.
  if (index_ && entries_.size() * 2 <= std::size_t{1} << indexBits_)
    addToIndex(entries_.size() - 1);
  else
    rebuildIndex();
}

// A repeated key keeps the position of its first entry and takes the node of its last.
void HashObject::SetTable(std::vector<HashEntry> entries) {
  Clear();
  for (HashEntry& entry : entries) SetItem(entry.key, std::move(entry.node));
}

std::vector<std::string> HashObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const HashEntry& entry : entries_) keys.push_back(entry.key);
  return keys;
}

Hash HashObject::Item(std::string_view key) const {
  const int position = find(key);
  return position < 0 ? Hash() : entries_[position].node;
}

// The number names a key, not a place in insertion order; the two agree only while the table is
// sequential.
Hash HashObject::Item(int index) const {
  if (!sequential_) return Item(Hash::arrayKey(index));
  return index >= 0 && index < Count() ? entries_[index].node : Hash();
}

// Replacing a node leaves the position and the revision alone, so a walk in progress can go on.
void HashObject::SetItem(std::string_view key, Hash::Child child) {
  if (const int position = find(key); position >= 0)
    entries_[position].node = std::move(child.node);
  else
    append(key, std::move(child.node));
}

void HashObject::Add(std::string_view key, Hash::Child child) {
  if (Contains(key)) throw std::invalid_argument(fmt::format("The key \"{}\" is already in the table", key));
  append(key, std::move(child.node));
}

// The order of the remaining entries is kept, so later positions shift down and the index has to
// be rebuilt. Removal therefore costs time in proportion to the table.
void HashObject::Remove(std::string_view key) {
  const int position = find(key);
  if (position < 0) return;
  // Only dropping the last entry leaves "a0", "a1", ... unbroken. This must be tested before the
  // erase changes Count().
  sequential_ = sequential_ && position == Count() - 1;
  entries_.erase(entries_.begin() + position);
  ++revision_;
  rebuildIndex();
}

// The leaf value stays. An empty table counts as sequential again, so the next key can start an
// array.
void HashObject::Clear() {
  entries_.clear();
  index_.reset();
  sequential_ = true;
  ++revision_;
}

int HashObject::priv_checkIsArray(std::string_view prefix) const {
  if (!value_.isNull()) return 0;
  if (sequential_ && prefix == "a") return Count();
  // Keys are distinct, so finding Count() numbered keys proves there are no others. Their order
  // doesn't matter: "a1" before "a0" still gives 2.
  for (int i = 0; i < Count(); ++i)
    if (!Contains(fmt::format("{}{}", prefix, i))) return 0;
  return Count();
}

// The iterator holds its own handle, so the node outlives the walk even if the caller drops it.
HashIterator::HashIterator(Hash node) : node_(std::move(node)) {
  if (!node_) return;
  revision_ = node_->revision_;
  load();
}

HashIterator& HashIterator::operator++() {
  if (node_->revision_ != revision_) throw std::logic_error("A table's keys changed while it was being walked");
  ++position_;
  load();
  return *this;
}

// The entry is copied, so its child stays alive when the loop body replaces it in the table.
// Dropping the node marks the end.
void HashIterator::load() {
  if (position_ < node_->entries_.size())
    current_ = node_->entries_[position_];
  else
    node_ = nullptr;
}

// A value that carries a handle is unpacked and its node shared, instead of being boxed inside a
// new leaf.
Hash Hash::Child::wrap(engine::Value value) {
  if (Hash carried = fromValue(value)) return carried;
  return leaf(std::move(value));
}

// A null member becomes a fresh empty node here, whereas set stores the empty handle as it is.
Hash::Hash(std::initializer_list<Member> members) : Hash(make()) {
  for (const Member& member : members) set(member.key, member.child.node ? member.child.node : make());
}

void Hash::release() noexcept {
  // A sole holder, which most nodes have, needs no locked instruction.
  auto& holders = node_->holders_;
  // With a count of 1 no other handle is left to copy from. The acquire makes writes by former
  // holders on other threads visible before the delete.
  if (holders.load(std::memory_order_acquire) == 1 || holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete node_;
}

// The return type lets the call stand as a branch of a conditional expression; it always throws.
HashObject& Hash::failMissing(std::string_view key) {
  throw engine::NullError(key.empty() ? "A missing node was followed"
                                      : fmt::format("The key \"{}\" was used on a missing node", key));
}

// A new node starts with a count of 1, which this handle takes over, so the pointer is stored
// without counting up.
Hash Hash::make() {
  Hash result;
  result.node_ = new HashObject;
  return result;
}

Hash Hash::leaf(engine::Value value) {
  Hash result = make();
  result.node_->value_ = std::move(value);
  return result;
}

Hash Hash::array(std::initializer_list<Child> elements) {
  Hash result = make();
  for (const Child& element : elements) result.push(element.node ? element.node : make());
  return result;
}

Hash Hash::fromValue(const engine::Value& value) {
  const Hash* carried = value.kind() == engine::Value::Kind::Record ? value.find<Hash>() : nullptr;
  return carried ? *carried : Hash();
}

engine::Value Hash::toValue() const { return node_ ? engine::Value::box(*this) : engine::Value(); }

// The longest 64-bit number has 20 characters with its sign, so 21 of the 24 are used at most. The
// end comes from to_chars, not from a terminator.
std::string Hash::arrayKey(std::int64_t index) {
  char key[24] = {'a'};
  return {key, std::to_chars(key + 1, std::end(key), index).ptr};
}

Hash Hash::operator[](std::string_view key) const { return (node_ ? *node_ : failMissing(key)).Item(key); }
Hash Hash::operator[](int index) const { return (node_ ? *node_ : failMissing(arrayKey(index))).Item(index); }
Hash Hash::child(std::string_view key) const { return node_ ? node_->Item(key) : Hash(); }
bool Hash::has(std::string_view key) const { return node_ && node_->Contains(key); }
int Hash::size() const { return node_ ? node_->Count() : 0; }
std::vector<std::string> Hash::keys() const { return node_ ? node_->Keys() : std::vector<std::string>(); }

// Takes one step per call: "bonus.speed" looks up "bonus", then "speed" inside it. A missing step
// ends the recursion with an empty handle.
Hash Hash::at(std::string_view dottedPath) const {
  const std::size_t dot = dottedPath.find('.');
  const Hash next = child(dottedPath.substr(0, dot));
  return dot == std::string_view::npos || !next ? next : next.at(dottedPath.substr(dot + 1));
}

// Entries with an empty handle are left out, so the result can be shorter than size().
std::vector<Hash> Hash::values() const {
  std::vector<Hash> children;
  if (!node_) return children;
  for (const HashEntry& entry : node_->entries_)
    if (entry.node) children.push_back(entry.node);
  return children;
}

// The number of elements found so far is also the next index. An entry holding an empty handle
// ends the list just as a missing key does.
std::vector<Hash> Hash::items() const {
  std::vector<Hash> elements;
  if (!node_) return elements;
  while (Hash element = node_->Item(static_cast<int>(elements.size()))) elements.push_back(std::move(element));
  return elements;
}

std::vector<Hash> Hash::itemsAmongFirst(std::int64_t count) const {
  std::vector<std::pair<int, Hash>> present;
  if (!node_) return {};
  for (const HashEntry& entry : node_->entries_)
    if (const int index = arrayIndexOf(entry.key); index >= 0 && index < count && entry.node)
      present.emplace_back(index, entry.node);
  // Entries come in insertion order, so they are sorted by index: "a7", "a2", "a0" with a count of
  // 5 give the nodes of "a0" and "a2".
  std::ranges::stable_sort(present, {}, &std::pair<int, Hash>::first);
  std::vector<Hash> elements;
  for (std::size_t i = 0; i < present.size(); ++i)
    if (i == 0 || present[i].first != present[i - 1].first) elements.push_back(std::move(present[i].second));
  return elements;
}

const engine::Value& Hash::value() const {
  // One shared null value, so that a missing node can also be answered with a reference.
  static const engine::Value nothing;
  return node_ ? node_->value_ : nothing;
}

bool Hash::hasValue() const { return !value().isNull(); }
int Hash::toInt() const { return Global::INT32(value()); }
std::int64_t Hash::toLong() const { return Global::INT64(value()); }
float Hash::toFloat() const { return Global::FLOAT(value()); }
double Hash::toDouble() const { return Global::DOULBE64(value()); }
bool Hash::toBool() const { return Global::ToBool(value()); }
std::string Hash::toText() const { return Global::GetString(value()); }

void Hash::set(std::string_view key, Child child) const {
  (node_ ? *node_ : failMissing(key)).SetItem(key, std::move(child));
}

void Hash::setValue(engine::Value value) const { (*this)->SetValue(std::move(value)); }
void Hash::setLeaf(std::string_view key, engine::Value value) const { ensure(key).setValue(std::move(value)); }
// Appends only when the table is an array without gaps: in one holding just "a1", size() is 1, so
// that entry would be replaced.
void Hash::push(Child element) const { set(arrayKey(size()), std::move(element)); }
void Hash::remove(std::string_view key) const { (*this)->Remove(key); }

// An entry that holds an empty handle is filled as well. The returned handle shares the stored
// node, so changes through it show up in the tree.
Hash Hash::ensure(std::string_view key) const {
  if (Hash existing = (*this)[key]) return existing;
  Hash made = make();
  set(key, made);
  return made;
}

}  // namespace vellgard
