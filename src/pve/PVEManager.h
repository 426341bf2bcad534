// The campaign's progress and energy.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PVEChapter;

class PVEManager : public engine::Tracked {
 public:
  static PVEManager& instance() { return PerSession<PVEManager>::get(); }

  static void Clear() { PerSession<PVEManager>::drop(); }
  bool IsInited() {
    VG_UNBUILT();
    return {};
  }
  void InitByCampaignType(int /*campaignType*/) { VG_UNBUILT(); }
  void UpdateAllianceBoss(const Hash& /*data*/, int /*campaignType*/) { VG_UNBUILT(); }
  void syncEnergySeed() { VG_UNBUILT(); }
  void RetrieveTimePeriodChapter(std::function<void(Shared<PVEChapter>)> /*callback*/) { VG_UNBUILT(); }
  void CheckPVEEnable() { VG_UNBUILT(); }
  /// Sets up the gem dialog that buys off the ladder war's attack cool-down; `onPaid` runs once the gems are there.
  void openBuyLadderWarCoolDown(std::function<void()> /*onPaid*/) { VG_UNBUILT(); }
  /// The chapter that the player plays now; none before the campaign has been read.
  Shared<PVEChapter> CurrentChapter() {
    VG_UNBUILT();
    return {};
  }
  void Update() { VG_UNBUILT(); }
  void UpdateCurMapKey(int /*collectedKeys*/, int /*currentMaxMapId*/) { VG_UNBUILT(); }
  /// The campaign kind that a march of this type belongs to.
  static int GetCampaignTypeByMarch(int /*marchType*/) {
    VG_UNBUILT();
    return 0;
  }
  std::string GetLevelName(int /*levelId*/, int /*campaignType*/) {
    VG_UNBUILT();
    return {};
  }
  /// The chapter of that id in a campaign; none when the campaign does not hold it.
  Shared<PVEChapter> GetPveChapter(int /*chapterId*/, int /*campaignType*/) {
    VG_UNBUILT();
    return {};
  }
  /// A level of the campaign's timed chapters.
  bool isTimePeriodLevel(std::int64_t /*levelId*/) {
    VG_UNBUILT();
    return false;
  }
  /// Makes the campaign's data ready, then calls back.
  void CheckPveData(std::function<void()> /*ready*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
