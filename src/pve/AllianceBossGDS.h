// The table of the alliance bosses inside the campaign.
#pragma once

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS_CSV.h"

namespace vellgard {

class AllianceBossGDS : public GDS_CSV {
 public:
  static AllianceBossGDS& instance() { return PerSession<AllianceBossGDS>::get(); }
  static void free() { PerSession<AllianceBossGDS>::drop(); }

  AllianceBossGDS() : GDS_CSV("allianceBoss") {}

  std::string GetFullFileName() const override { return nameInWorld(); }
  void LoadAllianceBossDataFromLocal() { LoadDataFromLocal(); }
  /// The row of that boss as a value tree; empty when the table lacks it.
  Hash getBossByID(int /*bossId*/) const {
    VG_UNBUILT();
    return {};
  }
  /// The table has been read.
  bool bInitOK = false;
  bool SetAllianceBossData(std::string_view bytes, bool load2RAM, bool bReload) {
    return SaveDataToLocal(bytes, load2RAM, bReload);
  }

 protected:
  void ParseCSVData(CSVReader& /*reader*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
