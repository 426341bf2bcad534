// What a knight's gear adds to each troop type, as the reports and the gear model count it; and the two knights,
// their mounts and the chest drop of the report read last.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gear/GearTables.h"
#include "gear/Knight.h"
#include "gear_views/GearTroopItemData.h"
#include "mail/ReportSkillInfo.h"

namespace vellgard {

class GearReport : public engine::Tracked {
 public:
  /// Bonus by troop type id.
  using Table = std::map<int, double>;
  /// Attack, life, troop, load, speed, attack debuff and life debuff, in this order.
  using Tables = std::vector<Table>;
  enum Index { kAttack, kLife, kTroop, kLoad, kSpeed, kDeAttack, kDeLife, kTables };

  static GearReport& Instance() { return PerSession<GearReport>::get(); }

  /// Makes the seven tables afresh, keyed by every troop type.
  void Init();
  /// Every figure of every known troop type back to 0.
  void Clear();
  /// What these arms (with the knight's suit, legendary and jewels, and his mount or the report's) give each troop
  /// type. The result is this aggregator's own tables, valid until the next calculation; none without arms.
  const Tables* Calculate(const Knight::Slots* arms, const std::string& knightName, bool isWarReport,
                          const Knight* knight, const MountBatReport* mountBatReport, bool isPvP, int KnightIdValue);
  const Tables* Calculate(const Knight::Slots& arms, const std::string& knightName, bool isWarReport = false,
                          const Knight* knight = nullptr, const MountBatReport* mountBatReport = nullptr,
                          bool isPvP = false, int KnightIdValue = 0) {
    return Calculate(&arms, knightName, isWarReport, knight, mountBatReport, isPvP, KnightIdValue);
  }

  void CalculateMountBatReport(const MountBatReport& mountBatReport);
  void CalculateMount(int mountUid);
  void CalculateArm(const Shared<Arm>& arm, const std::string& knightName, bool isWarReport, const Knight* knight,
                    bool isPvP, int KnightIdValues);
  void CalculateSkill(const Shared<Arm>& arm, const Shared<ArmSkill>& skill);
  void CalculateArmJewel(const Shared<Arm>& arm, bool isWarReport, const Arm::Skills& skills);

  /// Adds to every troop type of the table.
  static void Add(double a, Table* collection);
  /// Adds to one troop type of the table, when the table knows it.
  static void Add(int index, double a, Table* collection);

  /// Own figures less the enemy's, by troop type; either side alone when the other is absent.
  static std::optional<std::map<int, GearTroopItemData>> Minus(
      const std::optional<std::map<int, GearTroopItemData>>& self,
      const std::optional<std::map<int, GearTroopItemData>>& enemy);

  /// One record for each troop type that any of the seven tables names, with that table's value or 0; none without
  /// tables.
  static std::optional<std::map<int, GearTroopItemData>> Format(const Tables* datas);
  /// The rows of the tables as the last calculation left them.
  std::map<int, GearTroopItemData> GetZeroData() const;

  /// The knight of side `side` of a report body becomes the player's own, with his mount.
  Shared<Knight> ParseSelf(const Hash& body, int side);
  /// The same for the other side.
  Shared<Knight> ParseEnemy(const Hash& body, int side);
  /// Lets go of both knights and their mounts, as after a report whose knights could not be read.
  void Forget();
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

  Table* table(int index) { return index >= 0 && std::size_t(index) < data.size() ? &data[index] : nullptr; }

  Tables data;
  /// The suit row of the arm handled last.
  std::shared_ptr<const SuitGDS::ItemSuitGDS> suitGds;

  Shared<Knight> selfKnight, enemyKnight;
  std::optional<MountBatReport> selfMount, enemyMount;
  int itemid = 0;
};

}  // namespace vellgard
