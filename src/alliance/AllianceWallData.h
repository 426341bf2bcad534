// The entries of an alliance's wall as the realm sends them, and the text of a war entry.
#pragma once

#include <cstdint>
#include <string>

#include "core/HashObject.h"

namespace vellgard {

/// One entry of the wall: 1 a post, 2 the notice, 3 a war entry.
struct AllianceWallItemData {
  std::int64_t Id = 0;
  int UserId = 0;
  int Type = 0;
  int UserTitle = 0;
  std::string UserName, Message, LangType;
  std::int64_t LastUpdatedTime = 0;
  bool DeleteVisible = false, EditVisible = false;

  static AllianceWallItemData fromAnswer(const Hash& entry);
  static bool Compare(const AllianceWallItemData& a, const AllianceWallItemData& b) { return a.Id < b.Id; }
};

/// The text of a war entry, from the sides and walls in its "extra".
struct WarInfo {
  int Side = 0;
  std::string Side0AliName, Side1AliName;
  std::int64_t Side0Honor = 0, Side1Honor = 0;
  Hash extra;

  static WarInfo fromExtra(const Hash& extra);
  std::string ToString() const;
};

}  // namespace vellgard
