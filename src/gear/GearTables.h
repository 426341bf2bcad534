// The tables of gear, its skills, suits and materials, and of what unlocks the gear screens.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

/// A gear table in its CSV form, cached per world.
class GearCsvTable : public GDS_CSV {
 public:
  using GDS_CSV::GDS_CSV;

  void Init(int /*fileType*/) { VG_UNBUILT(); }
  std::string GetFullFileName() const override { return nameInWorld(); }
  void LoadGearDataFromLocal(int /*fileType*/) { LoadDataFromLocal(); }
  bool SetGearData(std::string_view bytes, bool load2RAM, bool bReload) {
    return SaveDataToLocal(bytes, load2RAM, bReload);
  }

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class GearGDS : public GearCsvTable {
 public:
  static GearGDS& instance() { return PerSession<GearGDS>::get(); }
  static void free() { PerSession<GearGDS>::drop(); }

  GearGDS() : GearCsvTable("gear") {}
};

class GearSkillGDS : public GearCsvTable {
 public:
  static GearSkillGDS& instance() { return PerSession<GearSkillGDS>::get(); }
  static void free() { PerSession<GearSkillGDS>::drop(); }

  GearSkillGDS() : GearCsvTable("gearSkill") {}
};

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
};

class GearSysUnlockGDS : public GDS {
 public:
  static GearSysUnlockGDS& instance() { return PerSession<GearSysUnlockGDS>::get(); }
  static void free() { PerSession<GearSysUnlockGDS>::drop(); }

  GearSysUnlockGDS() : GDS("gearSysUnlock") {}

  void LoadGearDataFromLocal() { loadDataFromLocal(fileName); }
  bool SetGearData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, fileName, load2RAM, bReload);
  }
};

class SuitGDS : public GDS_CSV, public SingletonCS<SuitGDS> {
 public:
  SuitGDS() : GDS_CSV("SuitGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
