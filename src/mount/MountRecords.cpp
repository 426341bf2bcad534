/*
 * Reads server nodes into mount records and derives what screens show of a mount: its fullness,
 * colours, name and place in a sorted list. Fullness is not stored as a number but as end times,
 * from which it is worked out against the clock on request and cached for a short while. New end
 * times drop that cache. Sorting looks mounts up in the session's MountManager, so it follows the
 * model as it stands.
 */
#include "mount/MountRecords.h"

#include <algorithm>
#include <cmath>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/HashObject.h"
#include "mount/MountManager.h"
#include "mount/MountTables.h"

namespace vellgard {

// Appends without clearing: a second call with the same list doubles the entries, and CopyData
// would then update only the first of each.
void MountItem::SetMountGearItem(const std::vector<MountGearItem>& list) {
  mountGearItem.insert(mountGearItem.end(), list.begin(), list.end());
}

void MountItem::SetFullDegreeEndTime(std::vector<std::int64_t> endTimes) {
  std::ranges::sort(endTimes);
  // Short lists are filled with zeros at the front, so that the latest time stays in the low band:
  // {500} becomes {0, 0, 500}.
  mFullDegreeEndTime = endTimes;
  while (mFullDegreeEndTime.size() < 3) mFullDegreeEndTime.insert(mFullDegreeEndTime.begin(), 0);
  mLastUpdateFullTime = 0;
}

int MountItem::GetFullDegree() {
  const std::int64_t now = GameMain::unixtime();
  if (mLastUpdateFullTime != 0 && now <= mLastUpdateFullTime + UPDATE_FULL_INTERVAL) return mFullDegree;
  mLastUpdateFullTime = now;
  int position = -1;
  // The times are ascending, so the first one not yet passed names the band: 0 high, 1 middle, 2
  // low. With 1000, 2000, 3000 and now 1400 it is 1; a downtime of 300 and a middle percent of 2
  // give 600 / 300 = 2 steps and 4 points above the middle base. If all have passed, the result is
  // 0.
  for (std::size_t i = 0; i < mFullDegreeEndTime.size(); ++i)
    if (mFullDegreeEndTime[i] >= now && mFullDegreeEndTime[i] > 0) {
      position = int(i);
      break;
    }
  int value = 0;
  // A kind or level that the table lacks, or a row without a decay step, has nothing to fall by: the band's base.
  const auto row = MountGDS::Instance().GetMountGDS(mountId, level);
  if (position >= 0 && position < 3) {
    // Subtracts as integers before converting, since a float cannot hold a present-day unix time
    // to the second.
    const float steps = row && row->downtime > 0 ? float(mFullDegreeEndTime[position] - now) / float(row->downtime) : 0;
    const float high = row ? row->downPercentHigh : 0, middle = row ? row->downPercentMiddle : 0,
                low = row ? row->downPercentLow : 0;
    if (position == 0) value = MountContants::FULL_DEGREE_HIGH_PERCENT + int(std::ceil(high * steps));
    if (position == 1) value = MountContants::FULL_DEGREE_MIDDLE_PERCENT + int(std::ceil(middle * steps));
    if (position == 2) value = int(std::ceil(low * steps));
  }
  mFullDegree = std::clamp(value, 0, 100);
  return mFullDegree;
}

// Updates this item in place. Gear that only the other has is not added, and the fullness is
// worked out anew.
void MountItem::CopyData(const MountItem& other) {
  uniqueId = other.uniqueId;
  mountId = other.mountId;
  level = other.level;
  exp = other.exp;
  rareLv = other.rareLv;
  star = other.star;
  SetFullDegreeEndTime(other.mFullDegreeEndTime);
  ownKnightId = other.ownKnightId;
  // Every gear entry that the other names takes its level: an upgrade answer names one, a list answer all of them.
  for (const MountGearItem& gear : other.mountGearItem)
    for (MountGearItem& own : mountGearItem)
      if (own.mountGearTypeId == gear.mountGearTypeId) {
        own.level = gear.level;
        break;
      }
}

MountServ MountServ::fromHash(const Hash& node) {
  MountServ mount;
  // The server's mountId is the unique id, and its mountTypeId is what the records call mountId.
  mount.uniqueId = Global::INT32(node["mountId"]);
  mount.mountId = Global::INT32(node["mountTypeId"]);
  mount.lv = Global::INT32(node["lv"]);
  mount.exp = Global::INT32(node["exp"]);
  mount.equipKnightId = Global::INT32(node["knightId"]);
  mount.star = Global::INT32(node["star"]);
  if (const Hash times = node.child("energyTime")) {
    for (const auto& [key, time] : times) mount.fullDegreeTime.push_back(Global::INT64(time));
    std::ranges::sort(mount.fullDegreeTime);
  }
  for (const Hash& gear : Global::GetObjectValues(node.child("mountgear")))
    mount.MountGear.push_back({Global::INT32(gear["mountGearTypeId"]), Global::INT32(gear["level"])});
  return mount;
}

MountBatReport MountBatReport::fromHash(const Hash& node) {
  MountBatReport report;
  report.mountUid = Global::INT32(node["mountId"]);
  report.mountId = Global::INT32(node["mountTypeId"]);
  report.level = Global::INT32(node["lv"]);
  report.star = Global::INT32(node["star"]);
  // A report carries the fullness as a finished number, not as end times.
  report.fullDegree = Global::INT32(node["energy"]);
  for (const Hash& gear : Global::GetObjectValues(node.child("mountGearInfo")))
    report.mountGearReport.push_back({Global::INT32(gear["mountGearTypeId"]), Global::INT32(gear["level"])});
  return report;
}

const engine::Color MountContants::mRareLvColor[5] = {engine::Color::rgb(0xffffff), engine::Color::rgb(0x23ff70),
                                                      engine::Color::rgb(0x37d2ff), engine::Color::rgb(0xdf45db),
                                                      engine::Color::rgb(0xfd7200)};

engine::Color MountContants::GetRareLvColor(int rareLv) {
  return rareLv < 1 || rareLv > 5 ? engine::Color::white() : mRareLvColor[rareLv - 1];
}

engine::Color MountContants::GetFullDegreeBarColor(int fullDegree) {
  // The bounds are strict: a degree exactly at the high percent already gets the middle colour.
  if (fullDegree > FULL_DEGREE_HIGH_PERCENT) return engine::Color::rgb(0x55d000);
  if (fullDegree > FULL_DEGREE_MIDDLE_PERCENT) return engine::Color::rgb(0xdfd131);
  return engine::Color::rgb(0xff0000);
}

engine::Color MountContants::AttributeTxtColor(bool attributeActive) {
  return attributeActive ? engine::Color::white() : engine::Color::rgb(0x787878);
}

// Higher level first, then more exp, then the smaller id: level 10 with 5 exp comes before level 9
// with 900. Unknown ids go last and count as equal to each other, which keeps the strict ordering
// that std::sort needs.
bool MountContants::MountItemSortFunc(int mountUid1, int mountUid2) {
  if (mountUid1 == mountUid2) return false;
  const auto& manager = MountManager::Instance();
  const auto first = manager.GetMountByUniqueId(mountUid1), second = manager.GetMountByUniqueId(mountUid2);
  if (!first) return false;
  if (!second) return true;
  if (first->level != second->level) return first->level > second->level;
  if (first->exp != second->exp) return first->exp > second->exp;
  return mountUid1 < mountUid2;
}

std::string MountContants::MountName(int mountId) { return Datas::getArString(fmt::format("MountName.M{}", mountId)); }

}  // namespace vellgard
