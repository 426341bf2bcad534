#pragma once

// What the profile screen is told about the player that it shows.

#include <string>

#include "engine/runtime/Ref.h"

namespace vellgard {

struct UserDetailInfo : engine::Record {
  /// The screen that opened the profile, which decides the actions offered.
  enum : int { ViewFromChat = 1, ViewFromLeaderBoard, ViewFromMail, ViewFromTilePopUp };

  void reset() {
    constexpr int kCommonRace = 3;
    *this = {};
    race = kCommonRace;
  }

  int userId = 0;
  std::string userName, userLevel, might, glory, desc;
  int allianceId = 0;
  std::string allianceName;
  std::string allianceDip;  ///< The localized relation of that alliance to the viewer's.
  int viewFrom = 0;
  int race = 0;
};

}  // namespace vellgard
