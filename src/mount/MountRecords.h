// The plain records of the mount feature: an owned mount with its gear and its hunger, the mount as the server sends
// it, the answer of each mount request, a knight's mount in a report, and the constants that every mount screen uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/Geometry.h"

namespace vellgard {

class Hash;

struct MountGearItem {
  int mountGearTypeId = 0;  ///< Also the item id of the gear's upgrade material.
  int level = 0;            ///< 0 until the first upgrade.
};
using MountGearServ = MountGearItem;

/// One owned mount. The model owns these; screens hold references and read them.
class MountItem : public engine::Tracked {
 public:
  static constexpr std::int64_t UPDATE_FULL_INTERVAL = 26;

  int uniqueId = 0;
  int mountId = 0;  ///< The kind, the key into the mount tables.
  int level = 0;
  int exp = 0;     ///< Within the level.
  int rareLv = 1;  ///< From the table row of (kind, level); 1 without one.
  int star = 0;
  std::vector<MountGearItem> mountGearItem;
  /// Ascending ends of the high, middle and low feeding bands; at least three once set, missing ones 0 at the front.
  std::vector<std::int64_t> mFullDegreeEndTime;
  int mFullDegree = 0;
  std::int64_t mLastUpdateFullTime = 0;  ///< 0 forces a computation.
  int ownKnightId = 0;                   ///< The rider; 0 for none.

  bool IsEquiped() const { return ownKnightId > 0; }
  bool IsHungry() { return GetFullDegree() < 51; }

  void SetMountGearItem(const std::vector<MountGearItem>& list);
  void SetFullDegreeEndTime(std::vector<std::int64_t> endTimes);
  /// 0 to 100, computed at most once in 26 seconds, and at once after new end times.
  int GetFullDegree();
  void CopyData(const MountItem& other);
};

struct MountServ {
  int uniqueId = 0, mountId = 0, lv = 0, exp = 0, star = 0;
  std::vector<std::int64_t> fullDegreeTime;
  std::vector<MountGearServ> MountGear;
  int equipKnightId = 0;
  bool IsEquiped() const { return equipKnightId > 0; }

  /// Reads a mount object of an answer; absent keys read 0.
  static MountServ fromHash(const Hash& node);
};

// The answer record of each request; `isOk` is the answer's "ok".
struct MountListServ {
  bool isOk = false;
  std::int64_t souls = 0;
  std::vector<MountServ> mountList;
  /// What the realm's mounts stand at; another changes with every change to them.
  std::string revision;
};
struct ReqEquipMountServ {
  bool isOk = false, isUnequip = false;
  int knightId = 0, mountUid = 0;
};
struct ReqFeedMountServ {
  bool isOk = false;
  std::int64_t curSoul = 0;
  MountServ mount;
};
struct ReqFeedMountAllServ {
  bool isOk = false;
  std::int64_t curSoul = 0;
  std::vector<MountServ> mountList;
};
struct ReqUseMountItemServ {
  bool isOk = false;
  std::vector<MountServ> mountList;
};
struct ReqSellMountServ {
  bool isOk = false;
  int mountUid = 0;
  std::int64_t soulNum = 0;
};
struct ReqShapeMountServ {
  bool isOk = false;
  int gems = 0;
  std::int64_t coolTime = 0;
  int mountUid = 0, itemId = 0, num = 0;
};
struct ReqPurchaseShapeMountServ {
  bool isOk = false;
  int itemId = 0, num = 0, mountUid = 0;
};
struct ReqTroopsToSoulServ {
  bool isOk = false;
  std::int64_t curSoul = 0;
};
struct UseMountExpAddItemServ {
  bool isOk = false;
  MountServ mount;
};
using UseMountAdvanceAddItemServ = UseMountExpAddItemServ;
using UseMountGearItemServ = UseMountExpAddItemServ;

struct MountGearBatReport {
  int mountGearTypeId = 0, level = 0;
};

/// A knight's mount as a battle or scout report shows it.
struct MountBatReport {
  int mountUid = 0, mountId = 0, level = 0, star = 0, fullDegree = 0;
  std::vector<MountGearBatReport> mountGearReport;
  /// From a side's mount object of a report.
  static MountBatReport fromHash(const Hash& node);
};

struct MountDetailPopMenuData {
  int mountUid = 0;
  bool unEquipWillPopMenu = false;  ///< The pop-up closes once the unequip of its mount is reported.
};

struct TroopToConvert {
  int troopId = 0;
  std::string troopIcon, troopName;
  std::int64_t troopOwnNum = 0;
  int soulPerUnit = 0;
};

class MountContants {
 public:
  static constexpr int FULL_DEGREE_HIGH_PERCENT = 80;
  static constexpr int FULL_DEGREE_MIDDLE_PERCENT = 50;
  static const engine::Color mRareLvColor[5];

  static engine::Color GetRareLvColor(int rareLv);
  static engine::Color GetFullDegreeBarColor(int fullDegree);
  static bool IsMountBuffActive(int fullDegree) { return fullDegree > FULL_DEGREE_MIDDLE_PERCENT; }
  static engine::Color AttributeTxtColor(bool attributeActive);
  /// True when the first mount goes first: the higher level, then the higher experience, then the smaller id; a
  /// mount that the model lacks goes last. A strict order, as sorting needs.
  static bool MountItemSortFunc(int mountUid1, int mountUid2);
  /// The name of a kind, "MountName.M<id>" in the player's language.
  static std::string MountName(int mountId);
};

}  // namespace vellgard
