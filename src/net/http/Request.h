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

/// Receives a refusal: the realm read the request and said no, with its message and code. The callback hears it in
/// place of the standard dialog (only the fatal one, which reloads the game, still shows), once the counts that the
/// refusal corrects are in; a code that asks the player to sign in again pushes the login menu first. An answer lost on
/// the way (a failed or cut connection, a time-out, a blank answer) is no refusal, for the realm may have carried the
/// request out: the retry dialog offers to send it again, and the caller waits on for the answer that the retry brings.
/// Where the endpoint shows no dialogs at all, the callback hears the lost answer too, with the code
/// `LoomNet::NET_ERROR`.
using ErrorFunc = std::function<void(const std::string& message, const std::string& code)>;

/// An error callback that the request layer treats in one of two other ways, made by the functions below. It goes
/// wherever an `ErrorFunc` goes, and must be the callback that is handed over, not wrapped in another: `guard` refuses
/// it, so guard the callback inside, as in `hearingLostAnswers(guard(failed))`.
struct FailureFunc {
  using HandedOverAsItIs = void;
  ErrorFunc heard;
  bool hearsLostAnswers = false;
  bool afterDialog = false;
  void operator()(const std::string& message, const std::string& code) const {
    if (heard) heard(message, code);
  }
};

/// For a caller that deals with a lost answer itself (it asks again in its own time, falls back quietly, or keeps the
/// request open for later): the callback hears lost answers too, with the code `LoomNet::NET_ERROR`, and no retry
/// dialog shows. An answer that could not be read reaches it as well, on the endpoints whose answers may fail so. A
/// code that asks the player to sign in again goes to the login menu alone.
inline FailureFunc hearingLostAnswers(ErrorFunc heard) { return FailureFunc{std::move(heard), true}; }

/// For a caller that lets the standard dialog tell of a refusal and then puts itself back: the callback hears the
/// refusal once the dialog is up.
inline FailureFunc afterRefusalDialog(ErrorFunc heard) { return FailureFunc{std::move(heard), false, true}; }

/// Whether the callback was made by `hearingLostAnswers`.
inline bool hearsLostAnswers(const ErrorFunc& errorFunc) {
  const auto* failure = errorFunc.target<FailureFunc>();
  return failure && failure->hearsLostAnswers;
}

/// Whether the callback was made by `afterRefusalDialog`.
inline bool wantsRefusalDialog(const ErrorFunc& errorFunc) {
  const auto* failure = errorFunc.target<FailureFunc>();
  return failure && failure->afterDialog;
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
