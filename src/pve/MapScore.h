// A map's high scores: its total, and a row for each level that has one, as the record screen counts them up.
#pragma once

#include <cstdint>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

class PVEMap;

struct levelScore {
  std::int64_t lId = 0;
  std::int64_t lScore = 0;     ///< Before the last battle.
  std::uint64_t newScore = 0;  ///< Now.
  bool highlight = false;      ///< The level just played.
  bool showLine = false;       ///< A separator under the row.
  int CampaignType = 0;
};

class MapScore {
 public:
  std::int64_t lMapScore = 0;
  std::int64_t newMapScore = 0;
  std::vector<levelScore> lScores;
  int campaignType = 0;

  /// Rebuilds the rows from the best scores ("stt") of the level records, in the map's order of levels.
  void mergeDataFrom(std::int64_t mapScore, const Hash& levelRecords, const PVEMap& map);
  bool haslRecord(std::int64_t levelId) const { return getlRecord(levelId) != nullptr; }
  levelScore* getlRecord(std::int64_t levelId);
  const levelScore* getlRecord(std::int64_t levelId) const;
  levelScore* getLastItem() { return lScores.empty() ? nullptr : &lScores.back(); }
  levelScore* getHilightItem();
  /// The level's score now; -1 when it has none.
  std::int64_t getLSbyLid(std::int64_t levelId) const;
  /// Opens the battle report of that level half a second later.
  static void OpenReport(std::int64_t levelId, int campaignType);
};

}  // namespace vellgard
