// The tables of gear, its skills, suits and materials, and of what unlocks the gear screens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/Published.h"

namespace vellgard {

/// The rows of the gear and gear skill tables, each keyed by its id as text. A table is read whole aside and then
/// put in place at once, so that the main thread sees the old rows or the new ones while a download is stored.
class GearCSV {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::map<std::string, Row, std::less<>>;
  static constexpr char kGear[] = "gear", kGearSkill[] = "gearskill", kBaseSkill[] = "baseGearSkill";

  /// Every line is kept under its first field, the header line too. Throws when a key repeats.
  static void LoadStringToHash(std::string text, std::string_view type);
  static void LoadToHash(const std::string& path, std::string_view type);
  /// Empty for a row or column that the table lacks. Skills missing from the download are looked up in the base.
  static std::string GetItemValue(int id, int columnNum, std::string_view type);
  /// The ids of the gear rows, or of the base skills; a key that is no number is left out.
  static std::vector<int> GetBaseID(std::string_view type);
  static std::shared_ptr<const Rows> rowsOf(std::string_view type);
  /// Reads rows without putting them in place; throws when a key repeats.
  static Rows ReadRows(std::string text);
  static void Publish(std::string_view type, Rows rows);

 private:
  static Published<Rows>* tableOf(std::string_view type);
  static Rows read(CSVReader reader);
};

/// The storage of the two gear tables: 2 keeps the rows as CSV, 1 as a value tree; anything else holds nothing.
class GearCsvTable : public GDS_CSV {
 public:
  static constexpr int kJson = 1, kCsv = 2;

  GearCsvTable(std::string baseName, std::string_view rowsType) : GDS_CSV(std::move(baseName)), rowsType(rowsType) {}

  virtual void Init(int type);
  int FileType() const { return fileType; }
  std::string getFullFilePath() const override;
  bool IsGDSFileExist() const;
  void LoadGearDataFromLocal(int type);
  /// On the writer's thread. False when the download could not be stored; the rows in memory then stay as they were.
  bool SetGearData(std::string_view bytes, bool load2RAM, bool bReload);

 protected:
  std::string text(int id, int column, std::string_view jsonPath) const;
  int number(int id, int column, std::string_view jsonPath) const;

  std::atomic<int> fileType = kJson;
  std::string_view rowsType;
};

/// What every feature asks of the gear table, without knowing its class.
class GearGDSCS : public GearCsvTable {
 public:
  using GearCsvTable::GearCsvTable;

  static GearGDSCS& Instance();
  static std::string GetItemValue(int id, int columnNum) {
    return GearCSV::GetItemValue(id, columnNum, GearCSV::kGear);
  }
  static bool IsGear(int itemId);
  bool IsGearItem(int itemId) const { return IsGear(itemId); }
  std::string GetPic(int id) const;
};

/// Every gear: its picture, rarity, slot, requirement, the skills it starts with and its values at each star level.
class GearGDS : public GearGDSCS {
 public:
  static constexpr int kStarLevels = 7, kSkillSlots = 4;

  static GearGDS& instance() { return PerSession<GearGDS>::get(); }
  static void free() { PerSession<GearGDS>::drop(); }

  GearGDS() : GearGDSCS("gear", GearCSV::kGear) {}

  std::string GetIcon(int id) const { return text(id, 0, "icon"); }
  int GetRare(int id) const { return number(id, 1, "rare"); }
  int GetType(int id) const { return number(id, 2, "type"); }
  std::string GetReq(int id) const;
  /// The skill that the gear starts with in a slot; the null skill for none.
  int GetStartSkill(int id, int slot) const { return Global_INT(GetItemValue(id, 7 + slot)); }
  std::string GetTarget(int id) const { return text(id, 13, "baseTarget"); }
  int GetAttack(int id, int level) const { return perLevel(id, level, 0, "a"); }
  int GetLife(int id, int level) const { return perLevel(id, level, 1, "h"); }
  int GetTroop(int id, int level) const { return perLevel(id, level, 2, "t"); }
  int GetLoad(int id, int level) const { return perLevel(id, level, 3, "l"); }
  int GetSpeed(int id, int level) const { return perLevel(id, level, 4, "s"); }
  int GetExperence(int id, int level) const { return perLevel(id, level, 5, "e"); }
  int GetMight(int id, int level) const { return perLevel(id, level, 6, "m"); }
  int GetStar(int id) const { return number(id, 68, "star"); }
  int GetFxID(int id) const { return number(id, 69, "fx_id"); }
  int GetFx_ID(int id) const { return GetFxID(id); }
  /// The knights whose legendary gear it is: "race_city_name" entries joined by "|", or "0".
  std::string GetHeroGearInfo(int id) const { return GetItemValue(id, 64); }
  int GetEnhanciveLife(int id) const { return Global_INT(GetItemValue(id, 65)); }
  int GetEnhanciveAttack(int id) const { return Global_INT(GetItemValue(id, 66)); }
  int GetEnhanciveTroop(int id) const { return Global_INT(GetItemValue(id, 67)); }
  static std::string GetGearName(int id);

 private:
  static int Global_INT(const std::string& text);
  int perLevel(int id, int level, int offset, std::string_view key) const;
};

/// Every gear skill: what it raises, for which troops, its pictures and its value at each level.
class GearSkillGDS : public GearCsvTable {
 public:
  static constexpr int kLevels = 10;
  /// The column after the ten levels: which stones fit, as "colour:value" pairs joined by "+".
  static constexpr int kStoneColumn = 18;

  static GearSkillGDS& instance() { return PerSession<GearSkillGDS>::get(); }
  static void free() { PerSession<GearSkillGDS>::drop(); }

  GearSkillGDS() : GearCsvTable("gearSkill", GearCSV::kGearSkill) {}

  /// Also reads the built-in base skills.
  void Init(int type) override;
  void LoadBaseSkill();
  static std::string GetItemValue(int id, int columnNum) {
    return GearCSV::GetItemValue(id, columnNum, GearCSV::kGearSkill);
  }
  int GetType(int id) const { return number(id, 0, "type"); }
  std::string GetTarget(int id) const { return text(id, 1, "subType"); }
  std::string GetColor(int id) const { return text(id, 2, "color"); }
  int GetRare(int id) const { return number(id, 3, "rare"); }
  std::string GetIconSkill(int id) const { return text(id, 4, "iconSkill"); }
  std::string GetIconLevel(int id) const { return text(id, 5, "iconLevel"); }
  std::string GetIconTarget(int id) const { return text(id, 6, "iconTarget"); }
  bool GetIsPercent(int id) const { return number(id, 7, "isPercent") != 0; }
  /// Levels run from 1; below that there is no value.
  int GetLevelData(int id, int level) const;
  /// What a stone adds to the skill; 0 or less when it does not fit.
  int GetStoneData(int id, int stoneId) const;
  std::vector<int> GetBaseSkills() const;
};

/// The suits: which gear belongs to which, and what three, four or five worn pieces give.
class SuitGDS : public GDS_CSV, public SingletonCS<SuitGDS> {
 public:
  struct ItemSuitGDS {
    int suitid = 0, gearid = 0;
    std::string type, base_attack, base_hp, base_limit, base_load, base_speed, life_buff, attack_buff, limit_buff,
        DeAttack, DeLife, Cricital_Damage, Cricital_Odds, Skill, activation;
  };
  static constexpr int kFields = 17;

  SuitGDS() : GDS_CSV("SuitGDSCSV") {}

  /// The row read last for the gear; none for a gear of no suit.
  std::shared_ptr<const ItemSuitGDS> GetSuitGDS(int gearId) const;
  void ReadCSV(CSVReader& reader);

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  using Rows = std::map<int, std::vector<std::shared_ptr<const ItemSuitGDS>>>;
  Published<Rows> mData;
};

/// For each material, the items that can be bought to get it.
class GearItemChestListGDS : public GDS {
 public:
  static GearItemChestListGDS& instance() { return PerSession<GearItemChestListGDS>::get(); }
  static void free() { PerSession<GearItemChestListGDS>::drop(); }

  GearItemChestListGDS() : GDS("gearItemChestList") {}

  std::string GetFullFileName() const override { return nameInWorld(); }
  void LoadGearDataFromLocal() { loadDataFromLocal(fileName); }
  bool SetGearData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, fileName, load2RAM, bReload);
  }
  /// Empty when the material has no list.
  std::vector<int> GetCanBuyItemList(int itemId) const;
};

/// What unlocks each gear feature: conditions on the levels of buildings.
class GearSysUnlockGDS : public GDS {
 public:
  static GearSysUnlockGDS& instance() { return PerSession<GearSysUnlockGDS>::get(); }
  static void free() { PerSession<GearSysUnlockGDS>::drop(); }

  GearSysUnlockGDS() : GDS("gearSysUnlock") {}

  void LoadGearDataFromLocal() { loadDataFromLocal(fileName); }
  bool SetGearData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, fileName, load2RAM, bReload);
  }
  /// The conditions of a feature; empty when the table has no data or no such feature.
  Hash GetConditions(std::string_view type) const;
};

}  // namespace vellgard
