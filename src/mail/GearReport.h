// What a knight's gear adds to each troop type, as the reports and the gear model count it; and the two knights,
// their mounts and the chest drop of the report read last.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gear/Knight.h"
#include "gear_views/GearTroopItemData.h"
#include "mail/ReportSkillInfo.h"

namespace vellgard {

class GearReport : public engine::Tracked {
 public:
  /// One table for each of attack, life, troop, load, speed, attack debuff and life debuff, by troop type.
  using Tables = std::vector<std::vector<std::pair<int, float>>>;

  static GearReport& Instance() { return PerSession<GearReport>::get(); }

  void Init() { VG_UNBUILT(); }
  Tables Calculate(const Knight::Slots& /*arms*/, const std::string& /*knightName*/, bool /*isWarReport*/,
                   const Knight* /*knight*/, const MountBatReport* /*mount*/, bool /*isPvP*/, int /*knightId*/) {
    VG_UNBUILT();
    return {};
  }

  /// One record for each troop type that any of the seven tables names, with that table's value or 0; none without
  /// tables.
  static std::optional<std::map<int, GearTroopItemData>> Format(const Tables& tables);
  /// A record of nothing for every troop type.
  static std::map<int, GearTroopItemData> GetZeroData();

  /// The knight of side `side` of a report body becomes the player's own, with his mount.
  Shared<Knight> ParseSelf(const Hash& body, int side);
  /// The same for the other side.
  Shared<Knight> ParseEnemy(const Hash& body, int side);
  /// True when the body holds a usable chest drop; `ItemId` then names it, or is 0 for an empty drop table.
  bool ParseChest(const Hash& body);

  static Shared<Knight> ParseReportKnight(const Hash& gears, const Hash& skills);
  static void ParseKnightInfo(const Hash& body, Knight* knight, int side);
  static std::optional<MountBatReport> ParseMountInfo(const Hash& body, Knight* knight, int side);
  static MountGearBatReport ParseMountGearInfo(const Hash& gear);
  static Shared<Arm> ParseReportArm(const Hash& entry);
  static Shared<ReportSkillInfo> ParseReportSkill(const Hash& entry);

  const Shared<Knight>& Self() const { return selfKnight; }
  const Shared<Knight>& Enemy() const { return enemyKnight; }
  const MountBatReport* SelfMount() const { return selfMount ? &*selfMount : nullptr; }
  const MountBatReport* EnemyMount() const { return enemyMount ? &*enemyMount : nullptr; }
  int ItemId() const { return itemid; }

 private:
  Shared<Knight> parseSide(const Hash& body, int side, std::optional<MountBatReport>& mount);

  Shared<Knight> selfKnight, enemyKnight;
  std::optional<MountBatReport> selfMount, enemyMount;
  int itemid = 0;
};

}  // namespace vellgard
