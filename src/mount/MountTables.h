// The tables of mounts, their gear and their stars.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

class MountGDS : public GDS_CSV, public SingletonCS<MountGDS> {
 public:
  MountGDS() : GDS_CSV("MountGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class MountGearGDS : public GDS_CSV, public SingletonCS<MountGearGDS> {
 public:
  MountGearGDS() : GDS_CSV("MountGearGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

class MountAdvanceGDS : public GDS_CSV, public SingletonCS<MountAdvanceGDS> {
 public:
  MountAdvanceGDS() : GDS_CSV("MountAdvanceGDSCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
