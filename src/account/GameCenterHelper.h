// The phone's game service: sign-in, achievements and account binding.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GameCenterHelper {
 public:
  static void SetEnable(bool /*enable*/) { VG_UNBUILT(); }
  static void Authenticate() { VG_UNBUILT(); }
  static void SyncGameCenter() { VG_UNBUILT(); }
  static void SyncGameCenterLeaderBoard() { VG_UNBUILT(); }
  static void bindGameCenterId(const std::string& /*playerId*/, const std::string& /*alias*/,
                               const std::function<void()>& /*callback*/) {
    VG_UNBUILT();
  }
  static void switchGameCenterAccount(const std::string& /*playerId*/, const std::string& /*alias*/,
                                      const std::function<void()>& /*callback*/) {
    VG_UNBUILT();
  }
  static void ReportAchievementProgress(const std::string& /*achievementId*/, double /*percent*/) { VG_UNBUILT(); }
  static void switchGuestAccount(const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
