// The table of knight skills.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

class KnightSkillGDS : public GDS_CSV, public SingletonCS<KnightSkillGDS> {
 public:
  KnightSkillGDS() : GDS_CSV("knightSkillCSV") {}

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
