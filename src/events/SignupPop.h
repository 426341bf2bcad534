// The calendar of daily sign-in rewards, as a pop-up.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class SignupPop : public PopMenu {
 public:
  void ClaimRewards(int /*rewardDays*/) { VG_UNBUILT(); }
  void RefreshAfterDailySignup() { VG_UNBUILT(); }
};

}  // namespace vellgard
