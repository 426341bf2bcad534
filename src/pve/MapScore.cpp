#include "pve/MapScore.h"

#include <algorithm>
#include <string>

#include "core/CoHelper.h"
#include "pve/PVEManager.h"
#include "pve/PVEMap.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void MapScore::mergeDataFrom(std::int64_t mapScore, const Hash& levelRecords, const PVEMap& map) {
  lMapScore = newMapScore = mapScore;
  lScores.clear();
  for (const std::int64_t levelId : map.levelIds) {
    const Hash record = levelRecords.child(std::to_string(levelId));
    if (!record || !record.has("stt")) continue;
    const std::int64_t best = record["stt"].toLong();
    lScores.push_back(
        {levelId, best, static_cast<std::uint64_t>(std::max<std::int64_t>(0, best)), false, true, map.campaignType});
  }
  if (!lScores.empty()) lScores.back().showLine = false;
}

levelScore* MapScore::getlRecord(std::int64_t levelId) {
  const auto found = std::ranges::find(lScores, levelId, &levelScore::lId);
  return found == lScores.end() ? nullptr : &*found;
}

const levelScore* MapScore::getlRecord(std::int64_t levelId) const {
  return const_cast<MapScore*>(this)->getlRecord(levelId);
}

levelScore* MapScore::getHilightItem() {
  const auto found = std::ranges::find(lScores, true, &levelScore::highlight);
  return found == lScores.end() ? nullptr : &*found;
}

std::int64_t MapScore::getLSbyLid(std::int64_t levelId) const {
  const levelScore* row = getlRecord(levelId);
  return row ? static_cast<std::int64_t>(row->newScore) : -1;
}

void MapScore::OpenReport(std::int64_t levelId, int campaignType) {
  constexpr double kReportDelay = 0.5;
  CoHelper::Instance().callAfter("openPVEReport", kReportDelay, [levelId, campaignType] {
    if (const auto level = PVEManager::instance().getLevelbyId(levelId, campaignType))
      MenuMgr::Instance().PushMenu("PVEMarchReport", Value(level), "trans_pop");
  });
}

}  // namespace vellgard
