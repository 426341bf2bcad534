// The entries of an alliance's wall as the realm sends them, and the text of a war entry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/HashObject.h"

namespace vellgard {

/// The kinds of wall entry; others are not shown.
struct AllianceWallType {
  static constexpr int NORMAL = 1, NOTICE = 2, WARINFO = 3;
};

/// How an alliance fight went, from an entry's "extra": side 0 and side 1 are the two alliances, and `Side` tells whose
/// troops and honour the text speaks of.
class WarInfo {
 public:
  WarInfo() = default;
  explicit WarInfo(const Hash& extra);

  std::string ToString() const;

  const std::string& side1AliName() const { return Side1AliName; }
  const std::string& side0AliName() const { return Side0AliName; }
  const std::string& side1Honor() const { return Side1Honor; }
  const std::string& side0Honor() const { return Side0Honor; }
  int side() const { return Side; }
  void setSide1AliName(std::string name) { Side1AliName = std::move(name); }
  void setSide0AliName(std::string name) { Side0AliName = std::move(name); }
  void setSide1Honor(std::string honor) { Side1Honor = std::move(honor); }
  void setSide0Honor(std::string honor) { Side0Honor = std::move(honor); }
  void setSide(int side) { Side = side; }

  /// Before and after.
  std::array<int, 2> _side0Troops{}, _side1Troops{};
  /// The walls of side 0 before and after, when the entry tells of them.
  std::optional<std::array<std::int64_t, 2>> _side0Walls;

 private:
  std::string Side1AliName, Side0AliName, Side1Honor, Side0Honor;
  int Side = 0;
};

/// One entry of the wall: a post, the notice or a war entry.
struct AllianceWallItemData {
  std::int64_t Id = 0;
  int Type = 0;
  int UserId = 0;
  int UserTitle = 0;
  std::string UserName;
  std::int64_t LastUpdatedTime = 0;
  std::string Message;
  bool DeleteVisible = false, EditVisible = false;
  std::optional<WarInfo> Info;
  std::string LangType;

  static AllianceWallItemData CreateFromHashObject(const Hash& entry);
  void FromHashObject(const Hash& entry);
  /// Negative, zero or positive as `lhs` comes before, with or after `rhs`: by id, lowest first.
  static std::int64_t Compare(const AllianceWallItemData& lhs, const AllianceWallItemData& rhs) {
    return lhs.Id - rhs.Id;
  }
};

}  // namespace vellgard
