// The canned castle: five levels, a few woods to build on, and marble that is given away ten at a time.
#include "alliance_war/castle/CastleBriefModel.h"
#include "core/CoHelper.h"

namespace vellgard {
namespace {

constexpr int kCannedX = 213, kCannedY = 123, kHpPerLevel = 1000, kTileX = 400;
constexpr double kDonationDelay = 3;

}  // namespace

// Builds a new object on every call, so a result held from before a donation keeps the old
// figures. Null while hasCastleInfo is off.
Shared<CastleInfoData> CastleBriefModelEditor::GetCastleInfoData() const {
  if (!hasCastleInfo) return {};
  return makeShared<CastleInfoData>(CastleInfoData{.cityName = "AAA",
                                                   .coordX = kCannedX,
                                                   .coordY = kCannedY,
                                                   .currentExp = currentExp,
                                                   .levelupExp = expOfNextLevel()});
}

Shared<CastleLevelInfo> CastleBriefModelEditor::GetCurrentLevelInfo() const {
  if (!hasCastleInfo) return {};
  return makeShared<CastleLevelInfo>(
      CastleLevelInfo{.level = level, .wallHp = level * kHpPerLevel, .attack = level * kHpPerLevel});
}

Shared<CastleLevelInfo> CastleBriefModelEditor::GetNextLevelInfo() const {
  // Unlike the current level, this does not depend on hasCastleInfo.
  if (level >= kLevels) return {};
  const int next = level + 1;
  return makeShared<CastleLevelInfo>(
      CastleLevelInfo{.level = next, .wallHp = next * kHpPerLevel, .attack = next * kHpPerLevel});
}

const std::vector<RequirementData>* CastleBriefModelEditor::GetUpgradeRequire() const {
  cannedRequirements = {RequirementData(RequireCategory::AllianceLevel, 0, 10, 2),
                        RequirementData(RequireCategory::AllianceBuff, 1, 12, 3),
                        RequirementData(RequireCategory::AlliancePoint, 0, 9'999'999, 100'000)};
  return &cannedRequirements;
}

const std::vector<MapTileData>* CastleBriefModelEditor::GetMapTiles() const {
  cannedTiles.clear();
  // With the default count of 3 this gives types 10, 20 and 30 at levels 1 to 3, side by side from
  // x 400 to 402.
  for (int i = 0; i < mapTileCount; ++i)
    cannedTiles.push_back({.tileType = (i + 1) * 10, .level = i + 1, .coordX = kTileX + i, .coordY = 0, .tileId = 0});
  return &cannedTiles;
}

void CastleBriefModelEditor::RequestDonateMarble() {
  if (marbleCount < kBundle || level >= kLevels) return OnDonateFailed();
  marbleCount = std::max(0, marbleCount - kBundle);
  currentExp += kBundle;
  // At level 1, which needs 100, a donation that brings 95 to 105 leads to level 2 with 5 left
  // over. The need is read before the level goes up, and a need of 0, for a level outside
  // levelExp, never raises it.
  if (const int needed = expOfNextLevel(); needed > 0 && currentExp >= needed) {
    ++level;
    currentExp -= needed;
  }
  // The figures have changed already; only the word of success waits. The model comes in as a
  // parameter, which the coroutine keeps, because a capture would die with the temporary lambda.
  // It is tested after the wait, since it may be gone by then.
  CoHelper::Instance().StartCo([](Ref<CastleBriefModelEditor> self) -> engine::Task {
    co_await engine::seconds(kDonationDelay);
    if (self) self->OnDonateOK();
  }(Ref(this)));
}

}  // namespace vellgard
