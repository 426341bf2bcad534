/*
 * Looks up named values by walking a vector from the front, which keeps them in the order they
 * were first set.
 */
#include "net/http/Request.h"

#include <algorithm>

namespace vellgard {
namespace {

auto named(std::string_view name) {
  return [name](const FieldTable::Entry& entry) { return entry.first == name; };
}

}  // namespace

engine::Value& FieldTable::operator[](std::string_view name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), named(name));
  // The returned reference holds only until another name is added or erased, since the vector may
  // move its entries.
  return found != entries_.end() ? found->second : entries_.emplace_back(name, engine::Value()).second;
}

engine::Value FieldTable::get(std::string_view name) const {
  const auto found = std::find_if(begin(), end(), named(name));
  return found != end() ? found->second : engine::Value();
}

bool FieldTable::contains(std::string_view name) const { return std::any_of(begin(), end(), named(name)); }

void FieldTable::erase(std::string_view name) { std::erase_if(entries_, named(name)); }

}  // namespace vellgard
