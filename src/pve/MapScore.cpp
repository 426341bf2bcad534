#include "pve/MapScore.h"

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "hud/MainChrom.h"
#include "pve/PVEManager.h"
#include "pve/PVEMap.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void MapScore::mergeDataFrom(std::int64_t mapScore, const Hash& levelRecords, const PVEMap& map) {
  lMapScore = newMapScore = mapScore;
  lScores.clear();
  if (!levelRecords) return;
  campaignType = map.campaignType;
  // The records run in the map's order up to the first level without one; the line under the last record of the
  // answer is left out.
  const int count = levelRecords.size();
  for (const std::int64_t levelId : map.levelIds) {
    const Hash record = levelRecords.child(std::to_string(levelId));
    if (!record) break;
    const std::int64_t best = Global::INT64(record.child("stt"));
    const bool line = static_cast<int>(lScores.size()) != count - 1;
    lScores.push_back(
        {levelId, best, static_cast<std::uint64_t>(std::max<std::int64_t>(0, best)), false, line, map.campaignType});
  }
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

// The HUD opens the report half a second later, so that the record's pop-up has gone first.
void MapScore::OpenReport(std::int64_t levelId, int campaignType) {
  const auto level = PVEManager::instance().getLevelbyId(levelId, campaignType);
  if (!level || !MenuMgr::exists()) return;
  if (const auto hud = MenuMgr::Instance().getMenu<MainChrom>()) hud->opemPVEReportLater(Value(level));
}

}  // namespace vellgard
