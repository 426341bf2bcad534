// The calendar of daily sign-in rewards.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class SignUpCalendar {
 public:
  static void Init(const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
  static void Update() { VG_UNBUILT(); }
  static int Year() {
    VG_UNBUILT();
    return {};
  }
  static int MonthInt() {
    VG_UNBUILT();
    return {};
  }
  static bool Enable() {
    VG_UNBUILT();
    return false;
  }
  static int Today() {
    VG_UNBUILT();
    return 0;
  }
  static std::string Month() {
    VG_UNBUILT();
    return {};
  }
  static bool CheckIsVaildServerData() {
    VG_UNBUILT();
    return false;
  }
  static bool CheckAlreadyClaimedToday() {
    VG_UNBUILT();
    return false;
  }
  static std::vector<int> landingNotGetDay() {
    VG_UNBUILT();
    return {};
  }
  static std::vector<int>& SignedDays() {
    VG_UNBUILT();
    static std::vector<int> days;
    return days;
  }
  static void CheckIn(const Hash& /*answer*/, int /*day*/) { VG_UNBUILT(); }
  static void ClaimDailyReward(const Hash& /*answer*/, int /*day*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
