// One of the player's six city slots, founded or not.
#pragma once

#include <cstdint>
#include <string>

#include "core/Engine.h"

namespace vellgard {

class City : public engine::Record {
 public:
  enum State { Founded = 0, Released = 1, Foundable = 2, Unreleased = 3 };

  struct BuildRequirement {
    std::string title;
    bool isMet = false;
    int need = 0;  ///< The deed's item id.
    bool needItem = false;
  };

  State state = Unreleased;
  int cityId = 0;
  /// 1 to 4, or the order of a race city.
  int citySequence = 0;
  std::string cityName;
  /// All three requirements are met.
  bool bCreat = false;
  bool isHiding = true;
  int x = 0, y = 0;
  int provinceId = 0;
  /// The level requirement has just been met.
  bool flash = false;
  std::int64_t UnblockedTime = 0;
  bool isOpenedByServer = false;
  bool bAttacked = false;
  BuildRequirement reqLevel, reqItem, reqPlain;
};

}  // namespace vellgard
