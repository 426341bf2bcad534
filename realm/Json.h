#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// The realm's value tree, and reads that forgive what is missing.
namespace realm {

using Json = nlohmann::json;
using Amount = std::int64_t;
using Time = std::int64_t;  ///< Unix seconds.

/// The node at a dotted path, or null. Array elements go by index, with or without the client's "a" ("pop.a0").
const Json& at(const Json& tree, std::string_view path);
/// The node at a dotted path, made if missing.
Json& make(Json& tree, std::string_view path);

/// A number or a text of digits; 0 for anything else.
Amount integer(const Json& node);
double real(const Json& node);
inline Amount integer(const Json& tree, std::string_view path) { return integer(at(tree, path)); }
inline double real(const Json& tree, std::string_view path) { return real(at(tree, path)); }
/// A text as it is, null as the empty text, anything else as JSON.
std::string text(const Json& node);

/// Adds to a counter, which may be missing so far. Returns the new value.
Amount add(Json& counter, Amount change);
/// A table key of the seed: keyOf("city", 3) is "city3".
std::string keyOf(std::string_view prefix, Amount id);
/// The number at the end of such a key.
int idOf(std::string_view key);

/// A short text that changes whenever the trees do: a revision of what they hold, which a client compares with the one
/// that it last read.
std::string revisionOf(std::initializer_list<const Json*> trees);

/// About how many bytes of the heap `node` holds beyond its own, counting the allocator's round-up of each block.
std::size_t footprint(const Json& node);
/// The same of a text's characters, when they do not fit in the text itself.
std::size_t footprint(const std::string& text);

/// Arithmetic on amounts that a client chose: refuses the request in place of overflowing.
Amount checkedSum(Amount a, Amount b);
Amount checkedProduct(Amount a, Amount b);

}  // namespace realm
