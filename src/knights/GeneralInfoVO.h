// One knight, as read from the seed.
#pragma once

#include "core/HashObject.h"

namespace vellgard {

struct GeneralInfoVO : engine::Record {
  /// A name id counts the knight's stars in its thousands.
  static constexpr int kNamesPerDegree = 1000;
  static constexpr int kMostStars = 5;

  explicit GeneralInfoVO(const Hash& knight);

  int degree() const { return nameId / kNamesPerDegree; }
  bool isIdle() const;
  std::string showName() const;

  int knightId, cityId, nameId, level, status;
  std::int64_t experience;
  bool isLock;
  /// The player's own words about him.
  std::string note;
};

}  // namespace vellgard
