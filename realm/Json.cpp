/*
 * Walks a JSON tree by dotted paths and turns what it finds into numbers or text. `at` and `make`
 * cut the path the same way, but `at` answers a missing step with a shared null, which the readers
 * take as 0 or an empty text, while `make` creates the step. `add` joins such a read to the
 * checked sum, so an overflow ends in a refusal. The rest estimates heap use and hashes trees into
 * revisions.
 */
#include "realm/Json.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "realm/Refusal.h"

namespace realm {
namespace {

// From "pop.a0" this returns "pop" and leaves "a0"; the next call returns "a0" and leaves nothing,
// which ends the callers' loops.
std::string_view takeStep(std::string_view& path) {
  const auto dot = path.find('.');
  const auto step = path.substr(0, dot);
  path.remove_prefix(dot == std::string_view::npos ? path.size() : dot + 1);
  return step;
}

template <class Number>
std::optional<Number> parse(std::string_view digits) {
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: "12a", or a figure too large for the type, gives nothing
  // rather than a part.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<std::size_t> indexOf(std::string_view step) {
  return parse<std::size_t>(step.starts_with('a') ? step.substr(1) : step);
}

}  // namespace

const Json& at(const Json& tree, std::string_view path) {
  // Static, so that the reference handed back outlives the call.
  static const Json missing;
  const Json* node = &tree;
  while (!path.empty()) {
    const auto step = takeStep(path);
    if (node->is_array()) {
      const auto index = indexOf(step);
      if (!index || *index >= node->size()) return missing;
      node = &(*node)[*index];
    } else {
      // `find` on a node that is no object gives `end()`, so a path that runs through a number or
      // null counts as missing.
      const auto child = node->find(step);
      if (child == node->end()) return missing;
      node = &*child;
    }
  }
  return *node;
}

Json& make(Json& tree, std::string_view path) {
  Json* node = &tree;
  while (!path.empty()) {
    const auto step = takeStep(path);
    // An index past the end grows the array with nulls. A step that is no index throws, as does a
    // key under a number or a text.
    node = node->is_array() ? &(*node)[indexOf(step).value()] : &(*node)[std::string(step)];
  }
  return *node;
}

Amount integer(const Json& node) {
  constexpr double kLargest = 9e18;
  if (node.is_number_integer()) return node.get<Amount>();
  if (node.is_boolean()) return node.get<bool>() ? 1 : 0;
  if (node.is_string()) return parse<Amount>(node.get_ref<const std::string&>()).value_or(0);
  const double value = real(node);
  // Casting a double beyond 64 bits is undefined, hence the bound just under 2^63. NaN fails the
  // comparison and gives 0 as well.
  return std::abs(value) < kLargest ? static_cast<Amount>(value) : 0;
}

double real(const Json& node) {
  if (node.is_number()) return node.get<double>();
  return node.is_string() ? parse<double>(node.get_ref<const std::string&>()).value_or(0) : 0;
}

std::string text(const Json& node) {
  if (node.is_null()) return {};
  return node.is_string() ? node.get<std::string>() : node.dump();
}

Amount add(Json& counter, Amount change) {
  // The sum is checked before the write, so a refusal leaves the counter's value as it was.
  const Amount total = checkedSum(integer(counter), change);
  counter = total;
  return total;
}

std::string keyOf(std::string_view prefix, Amount id) { return std::string(prefix) + std::to_string(id); }

// In "city3" the last non-digit is at 3, so reading starts at 4. For a key of digits alone, `npos
// + 1` wraps to 0 and the whole key is read.
int idOf(std::string_view key) { return parse<int>(key.substr(key.find_last_not_of("0123456789") + 1)).value_or(0); }

namespace {

/// What the allocator takes for a block of `bytes`: its header, rounded up to 16, and never less than 32.
std::size_t block(std::size_t bytes) { return std::max<std::size_t>(32, (bytes + sizeof(std::size_t) + 15) & ~15U); }

}  // namespace

std::size_t footprint(const std::string& text) {
  return text.capacity() > std::string().capacity() ? block(text.capacity() + 1) : 0;
}

// Counts only the blocks that the node points to. Its own slot is already in its holder's share:
// the map node of an object or the buffer of an array, which is why the recursion adds no
// `sizeof(Json)` per child.
std::size_t footprint(const Json& node) {
  // The ordered map's node holds its links and colour before the key and the value.
  constexpr std::size_t mapNode = 32 + sizeof(Json::object_t::value_type);
  switch (node.type()) {
    case Json::value_t::object: {
      std::size_t total = block(sizeof(Json::object_t));
      for (const auto& [key, value] : node.get_ref<const Json::object_t&>())
        total += block(mapNode) + footprint(key) + footprint(value);
      return total;
    }
    case Json::value_t::array: {
      const auto& items = node.get_ref<const Json::array_t&>();
      std::size_t total =
          block(sizeof(Json::array_t)) + (items.capacity() ? block(items.capacity() * sizeof(Json)) : 0);
      for (const Json& item : items) total += footprint(item);
      return total;
    }
    case Json::value_t::string:
      return block(sizeof(Json::string_t)) + footprint(node.get_ref<const Json::string_t&>());
    case Json::value_t::binary:
      return block(sizeof(Json::binary_t)) + block(node.get_binary().capacity());
    default:
      return 0;
  }
}

Amount checkedSum(Amount a, Amount b) {
  Amount sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw Refusal::malformed("amount out of range");
  return sum;
}

Amount checkedProduct(Amount a, Amount b) {
  Amount product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw Refusal::malformed("amount out of range");
  return product;
}

}  // namespace realm

namespace realm {

std::string revisionOf(std::initializer_list<const Json*> trees) {
  // FNV-1a over the trees' texts, which list the keys in order.
  std::uint64_t hash = 14695981039346656037ull;
  // `dump` escapes line breaks inside texts, so the added one marks where a tree ends: the same
  // characters split differently between two trees hash differently.
  for (const Json* tree : trees)
    for (const char letter : tree->dump() + '\n') hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
  return fmt::format("{:016x}", hash);
}

}  // namespace realm
