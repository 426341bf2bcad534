// The table of knight skills.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

class KnightSkillGDS : public GDS_CSV, public SingletonCS<KnightSkillGDS> {
 public:
  KnightSkillGDS() : GDS_CSV("knightSkillCSV") {}

  /// The `rare` of the first row whose `skillBook` is this item; 0 without one.
  int rarityOfBook(int /*itemId*/) {
    VG_UNBUILT();
    return {};
  }

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
