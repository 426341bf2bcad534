// The table of the alliance bosses inside the campaign: each kind's name, portrait, army and rewards, by its id.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gamedata/CSVReader.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/Published.h"

namespace vellgard {

class AllianceBossGDS : public GDS_CSV {
 public:
  using Rows = std::map<std::string, BossInfo>;

  static AllianceBossGDS& instance() { return PerSession<AllianceBossGDS>::get(); }
  /// Forgets the table object; the rows that were read stay for the next one.
  static void free() { PerSession<AllianceBossGDS>::drop(); }

  AllianceBossGDS() : GDS_CSV("allianceBoss") {}

  void LoadAllianceBossDataFromLocal() { LoadDataFromLocal(); }
  bool SetAllianceBossData(std::string_view bytes, bool load2RAM, bool bReload) {
    return SaveDataToLocal(bytes, load2RAM, bReload);
  }

  /// The row of that boss as a value tree with the table's column names; empty when the table lacks it.
  Hash getBossByID(int bossId) const;
  /// The row itself; none when the table lacks it.
  static std::optional<BossInfo> GetBossByID(int bossId);

 protected:
  void ParseCSVData(CSVReader& reader) override;
};

}  // namespace vellgard
