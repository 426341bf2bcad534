// The tables of the bosses on the world map.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

class DragonGDS : public GDS_CSV, public SingletonCS<DragonGDS> {
 public:
  DragonGDS() : GDS_CSV("DragonGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

struct BossConfigRow {
  std::string Boss_Name;  ///< A text key, with "^" for each dot.
};

class PersonalBossConfigGDS : public GDS_CSV, public SingletonCS<PersonalBossConfigGDS> {
 public:
  PersonalBossConfigGDS() : GDS_CSV("PersonalBossConfigGDSCSV") {}

  Shared<BossConfigRow> GetPersonalBossConfigGDS(int /*itemId*/) {
    VG_UNBUILT();
    return {};
  }

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class PersonalBossLevelGDS : public GDS_CSV, public SingletonCS<PersonalBossLevelGDS> {
 public:
  PersonalBossLevelGDS() : GDS_CSV("PersonalBossLevelGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class RallyBossConfigGDS : public GDS_CSV, public SingletonCS<RallyBossConfigGDS> {
 public:
  RallyBossConfigGDS() : GDS_CSV("RallyBossConfigGDSCSV") {}

  Shared<BossConfigRow> GetRallyBossConfigGDS(int /*itemId*/) {
    VG_UNBUILT();
    return {};
  }

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class RallyBossLevelGDS : public GDS_CSV, public SingletonCS<RallyBossLevelGDS> {
 public:
  RallyBossLevelGDS() : GDS_CSV("RallyBossLevelGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
