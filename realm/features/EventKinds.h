// Events of the event center that another feature runs: it answers the center's detail, ranking and claim of its
// own events, lists them, or adds what it keeps to the detail of an event that the center answers.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "realm/Feature.h"

namespace realm {

struct EventKind {
  /// An answer to "detail", "ranking" or "claim" for an event of this kind; none for another's event.
  std::function<std::optional<Json>(Call&, int eventId, const std::string& type)> answer;
  /// Adds to the tree of an event that the center itself details.
  std::function<void(Call&, Json& event)> decorate;
  /// Adds this kind's events to the center's list.
  std::function<void(Call&, Json& events)> list;
};

/// Every kind that a feature has added; add one at namespace scope, before the realm serves.
inline std::vector<EventKind>& eventKinds() {
  static std::vector<EventKind> kinds;
  return kinds;
}

}  // namespace realm
