// The odds, materials and might of raising each arm by one level.
#pragma once

#include "gamedata/tables/DataTable.h"

namespace vellgard::QVR::DataTable {

struct GearItemLevelUpData {
  int id = 0;
  int count = 0;
  int rate = 0;
  int showRate = 0;
};

class GearLevelUp : public IDataItem {
 public:
  /// A faulty row is logged, and kept with what was read of it.
  void LoadFromText(const Columns& columns) override;

  int id = 0;
  int level = 0;
  int bRate = 0;
  float bShowRate = 0;
  int baseItem = 0;
  int baseNum = 0;
  int mightSucc = 0;
  int mightFail = 0;
  std::string item, count, rate, showRate;  ///< Lists separated by "*", from which `itemList` is made.
  std::vector<GearItemLevelUpData> itemList;

 private:
  void read(const Columns& columns);
};

class GearLevelUpDataTable {
 public:
  static constexpr char gdsName[] = "gearLevelUp";

  static GearLevelUpDataTable& GetInstance();

  /// On the writer's thread. True when the download is a table and is now cached.
  bool SaveGearGds(std::string_view bytes);
  /// There is no built-in copy to fall back on.
  void LoadGdsFromLocal();
  bool IsGDSFileExist() const;

  engine::Shared<GearLevelUp> GetArmLevelData(int armId, int armLvl) const;
  /// The first level, counting from 1, that has no row.
  int GetArmMaxLevel(int armId) const;
  int GetStrengthenMight(int armId, int armLvl, bool success) const;
  /// The cache file of the current world and race.
  static std::string cachePath();

 private:
  bool parse(std::string_view text) { return dataTable.UpdateItemsFromString<GearLevelUp>(text, {0, 1}); }

  DataTable dataTable;
};

}  // namespace vellgard::QVR::DataTable
