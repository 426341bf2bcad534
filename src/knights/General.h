// The player's knights and their posts.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/ServiceLocator.h"
#include "core/Unbuilt.h"

namespace vellgard {

class General : public engine::Tracked {
 public:
  static General& instance() { return *Ref<General>(ServiceLocator::GetGeneral()); }
  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  static void RestartCallback() { VG_UNBUILT(); }
  void NotifyLeadersChange() { VG_UNBUILT(); }
  float politicsBonus() const {
    VG_UNBUILT();
    return 0;
  }
  void setGeneralStatus(int /*cityId*/, int /*knightId*/, int /*status*/) { VG_UNBUILT(); }
  int getGeneralStatus(int /*cityId*/, int /*knightId*/) {
    VG_UNBUILT();
    return {};
  }
  std::int64_t getLeadersalarySum(int /*cityId*/) {
    VG_UNBUILT();
    return 0;
  }
  float combatBonus() const {
    VG_UNBUILT();
    return 0;
  }
  float healthBonus() const {
    VG_UNBUILT();
    return 0;
  }
  float intelligenceBonus() {
    VG_UNBUILT();
    return 0;
  }
  std::vector<int> GetGeneralIDs() {
    VG_UNBUILT();
    return {};
  }
  void UnlockGeneral(int /*cityId*/, int /*knightId*/) { VG_UNBUILT(); }
  int UpgradableHero(int /*itemId*/) {
    VG_UNBUILT();
    return {};
  }
  void UseUpgrade(int /*itemId*/, int /*knightId*/, std::function<void()> /*onOk*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
