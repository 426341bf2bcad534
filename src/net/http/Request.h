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

/// An error callback that hears only that the realm refused the request, with its message and code, once the standard
/// dialog has told the player why. A lost answer still brings the retry dialog, and the caller waits on for the answer
/// that a retry brings. A screen that waits for an answer puts itself back with it. Made by `onRefusal`, it goes
/// wherever an `ErrorFunc` goes.
struct RefusalFunc {
  ErrorFunc heard;
  /// The caller tells of the refusal in its own way, so the standard dialog stays away.
  bool quiet = false;
  void operator()(const std::string& message, const std::string& code) const {
    if (heard) heard(message, code);
  }
};

inline ErrorFunc onRefusal(ErrorFunc heard) { return RefusalFunc{std::move(heard)}; }

/// As `onRefusal`, for a caller that shows the refusal itself, or lets it pass unspoken: only the fatal dialog stays.
inline ErrorFunc onQuietRefusal(ErrorFunc heard) { return RefusalFunc{std::move(heard), true}; }

/// Whether the callback was made by `onRefusal`, and so leaves lost answers to the retry dialog.
inline bool hearsRefusalsOnly(const ErrorFunc& errorFunc) { return errorFunc.target<RefusalFunc>() != nullptr; }

/// Whether the callback was made by `onQuietRefusal`.
inline bool refusesQuietly(const ErrorFunc& errorFunc) {
  const auto* refusal = errorFunc.target<RefusalFunc>();
  return refusal && refusal->quiet;
}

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
