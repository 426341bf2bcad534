// What the callers of the server API hand over and get back.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"
#include "engine/runtime/Value.h"

namespace vellgard {

class Hash;

using Form = engine::WebForm;

/// Receives a successful answer. Without one the answer is not looked at: not even an error dialog shows.
using OkFunc = std::function<void(const Hash&)>;

/// Receives a failure. Without one the failure is shown in the standard dialogs.
using ErrorFunc = std::function<void(const std::string& message, const std::string& code)>;

/// Receives the raw answer of a download, which is its text as well.
using DownloadFunc = std::function<void(const std::string& bytes)>;

/// The values of an action by position, as in `reqBuild({cityId, pos, level, type}, onBuilt)`.
using Params = std::vector<engine::Value>;

/// The values of an action by name, posted in the order they were first set.
class FieldTable {
 public:
  using Entry = std::pair<std::string, engine::Value>;

  FieldTable() = default;
  FieldTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// The value of that name, added if it is new.
  engine::Value& operator[](std::string_view name);

  /// The value of that name, or nothing.
  engine::Value get(std::string_view name) const;

  bool contains(std::string_view name) const;
  void erase(std::string_view name);
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace vellgard
