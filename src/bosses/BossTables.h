// The tables of the bosses on the world map: what each kind is called and summoned with, and each level's troops and
// rewards. A download is read on the table writer's thread; lookups see the old rows or the new, never a mixture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/Published.h"

namespace vellgard {

/// A row of the configuration of one kind of personal or rally boss. The first column is its id.
struct BossConfigRow {
  int Boss_Id = 0;
  int Boss_Type = 0;
  std::string Boss_Name;  ///< A text key, with "^" for each dot.
  std::string Boss_Time;
  int Call_Item = 0;
  std::string Call_Reward, Boss_marchLimit, Boss_GenerateRadius, Daily_limit;

  /// The name in the player's language.
  std::string displayName() const;
};

/// A row of the levels of one kind of personal or rally boss.
struct BossLevelRow {
  int Boss_Id = 0;
  int Boss_Level = 0;
  std::string LvUp_Num;
  std::string Boss_Unit;  ///< "a_b_count:...": the counts add up to the boss's whole strength.
  std::string Boss_Buff;
  std::string Show_Reward;  ///< Item ids, separated by ":".
  std::vector<std::string> Load_Out;
};

struct ItemDragonGDS {
  int Id = 0;
  std::string boss_name, boss_unit, front_buff, back_buff, angry_start, angry_time, angry_buff, weak_start, weak_time,
      weak_buff, point, normal_reward, kill_reward, firstattack_reward, firstkill_reward, crit_reward, boss_buff,
      show_reward, kill_point, firstattack_point, crit_point, turn_start, Chance;
};

namespace bossTables {

/// The sum of the third parts of the entries of a troop list; 0 for an entry of fewer parts.
std::int64_t fullStrength(std::string_view units);
/// The rows of one id, kept in ascending order of `order`. A row whose order value is already there goes in front of
/// those that have it.
template <class Row, class Order>
void fileInOrder(std::vector<Shared<Row>>& rows, Shared<Row> row, Order order) {
  if (rows.empty() || order(*rows.back()) < order(*row)) return rows.push_back(std::move(row));
  for (auto at = rows.end(); at != rows.begin(); --at)
    if (order(**std::prev(at)) < order(*row)) return void(rows.insert(at, std::move(row)));
  rows.insert(rows.begin(), std::move(row));
}
/// The row of a level in rows that are ordered by level.
template <class Row, class Order>
Shared<Row> findLevel(const std::vector<Shared<Row>>& rows, int level, Order order) {
  if (level <= 0 || rows.empty()) return {};
  if (std::ssize(rows) < level) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
      if (order(**row) == level) return *row;
    return {};
  }
  for (int at = level - 1; at >= 0; --at)
    if (order(*rows[at]) == level) return rows[at];
  return rows[level - 1];
}

}  // namespace bossTables

/// The configuration of personal or rally bosses: by summon item and by boss id.
class BossConfigTable : public GDS_CSV {
 public:
  using GDS_CSV::GDS_CSV;

  /// The last row of the file with that summon item; none for 0 or less.
  Shared<BossConfigRow> byItem(int callItem) const;
  Shared<BossConfigRow> byBossId(int bossId) const;

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  struct Contents {
    std::map<int, std::vector<Shared<BossConfigRow>>> mData, byIdData;
  };
  Published<Contents> contents_;
};

/// The levels of personal or rally bosses, by boss id and level.
class BossLevelTable : public GDS_CSV {
 public:
  using GDS_CSV::GDS_CSV;

  Shared<BossLevelRow> byLevel(int bossId, int level) const;

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<std::map<int, std::vector<Shared<BossLevelRow>>>> mData;
};

class DragonGDS : public GDS_CSV, public SingletonCS<DragonGDS> {
 public:
  DragonGDS() : GDS_CSV("DragonGDSCSV") {}

  Shared<ItemDragonGDS> GetDragonGDS(int Id) const;

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<std::map<int, std::vector<Shared<ItemDragonGDS>>>> mData;
};

class PersonalBossConfigGDS : public BossConfigTable, public SingletonCS<PersonalBossConfigGDS> {
 public:
  PersonalBossConfigGDS() : BossConfigTable("PersonalBossConfigGDSCSV") {}

  Shared<BossConfigRow> GetPersonalBossConfigGDS(int CallItem) const { return byItem(CallItem); }
  Shared<BossConfigRow> GetPersonalBossConfigGDSByPbId(int pbId) const { return byBossId(pbId); }
};

class RallyBossConfigGDS : public BossConfigTable, public SingletonCS<RallyBossConfigGDS> {
 public:
  RallyBossConfigGDS() : BossConfigTable("RallyBossConfigGDSCSV") {}

  Shared<BossConfigRow> GetRallyBossConfigGDS(int CallItem) const { return byItem(CallItem); }
  Shared<BossConfigRow> GetRallyBossConfigGDSByRbId(int rbId) const { return byBossId(rbId); }
};

class PersonalBossLevelGDS : public BossLevelTable, public SingletonCS<PersonalBossLevelGDS> {
 public:
  PersonalBossLevelGDS() : BossLevelTable("PersonalBossLevelGDSCSV") {}

  Shared<BossLevelRow> GetPersonalBossLevelGDS(int PBId, int level) const { return byLevel(PBId, level); }
};

class RallyBossLevelGDS : public BossLevelTable, public SingletonCS<RallyBossLevelGDS> {
 public:
  RallyBossLevelGDS() : BossLevelTable("RallyBossLevelGDSCSV") {}

  Shared<BossLevelRow> GetRallyBossLevelGDS(int RBId, int level) const { return byLevel(RBId, level); }
};

}  // namespace vellgard
