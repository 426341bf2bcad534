// The campaign's boards: a page of the world, alliance or league board of a campaign, the player's own row, and the
// tier that a rank falls in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

struct RankItem {
  int Rank = -1;
  int UserId = -1;
  std::int64_t Score = -1;
  std::string Name;
  std::string AllianceID;
  int Race = -1;
};

/// A tier of the league: the rank positions from `scoreFrom` to `scoreTo`; `level` 1 is the best tier.
struct RankConfig {
  std::string name;
  int scoreFrom = -1, scoreTo = -1, grade = -1, level = -1;
};

class PVELeaderBoard {
 public:
  struct Type {
    static constexpr const char* World = "world";
    static constexpr const char* Alliance = "alliance";
    static constexpr const char* League = "league";
  };
  using Rows = std::vector<RankItem>;
  using Callback = std::function<void(const Rows& rows, int total, int pageSize, int pageIndex)>;

  /// `pageIndex` counts from 1; a `timePeriodId` of 0 asks for no time-period board. A refused or lost request
  /// shows the usual error and then tells `failed`, so that a screen waiting for the page can go on.
  static void ReqPVELeaderBoard(Callback okCallback, const std::string& type, const std::string& mapID,
                                const std::string& allianceID, int pageIndex, int pageSize, int timePeriodId,
                                bool isElitePVE, bool isEpicPVE, std::function<void()> failed = {});
  /// Reads an answer to such a request; the board screens and the tests feed it.
  static void ApplyAnswer(const Hash& answer, const std::string& type, const Callback& okCallback);
  static std::vector<RankConfig> GetPVEConfig();
  /// The tier of a rank position; a new tier (level -1) beyond every tier.
  static RankConfig GetRankConfig(int score);
  static std::string GetRankIconName(const std::string& key);
  static void SetCurItem(const RankItem& item) { curItem = item; }
  static RankConfig GetCurRank() { return curRank; }
  static RankConfig GetOldRank() { return oldRank; }

  /// Forgets the rows, the player's row and his tiers: they were another ruler's, or another world's.
  static void Forget();
  /// Forgets them unless they are the ruler's who plays now, in the world he plays in. A restart into the same world
  /// as the same ruler keeps them.
  static void KeepForTheRulerInPlay();

  static inline Rows source;
  static inline std::vector<RankConfig> rankSource;
  static inline RankItem curItem;
  static inline RankConfig oldRank, curRank, nextRank;

 private:
  static RankConfig tierOf(int rank, const std::vector<RankConfig>& tiers);
  static RankConfig better(const RankConfig& tier, const std::vector<RankConfig>& tiers);
  /// The world and the ruler whose rows and tiers are kept.
  static inline std::pair<int, int> owner;
};

}  // namespace vellgard
