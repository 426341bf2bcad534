// One page of a leaderboard: the player boards of might, might gained, troops killed and glory, and the board of the
// ladder war, as typed rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "net/http/Request.h"

namespace vellgard {

/// A row of the might, might-gained and troops-killed boards; `Might` is the board's value.
struct MightItem : engine::Record {
  int Rank = 0;
  std::string Name, AllianceName;
  std::int64_t Might = 0;
  int UserId = 0, AllianceId = 0, Race = 0;
};

/// A row of the glory board. `gloryBuffType`: 1 attack, 2 life, 3 attack debuff, 4 life debuff, 5 load, 6 speed,
/// 7 troop limit; 0 none.
struct GloryVo : engine::Record {
  int userId = 0, rank = 0;
  std::int64_t glory = 0;
  int raceId = 0;
  std::string userName;
  int allianceId = 0;
  std::string allianceName, badgeName, gloryBuffValue;
  int gloryBuffType = 0;
};

/// A row of the ladder-war board, and the target of the ladder war's attack, scout and player pop-up.
struct LadderWarVO : engine::Record {
  std::string userName;
  int userId = 0, allianceId = 0;
  std::string allianceName;
  int rank = 0, raceId = 0;
  Hash reward;
  std::string serverName;
  int serverId = 0;
};

class Leaderboard {
 public:
  using ReqLeaderBoardDelegate = std::function<void(const std::vector<engine::Value>& source, int total, int pagesize,
                                                    int pageindex, const Hash& result)>;

  /// `pageIndex` counts from 1; 0 asks for the page on which the player stands. `type` is "might", "gained",
  /// "killed" or "glory"; `date` "all", "thisweek" or "lastweek". `refused` hears a refusal after its dialog.
  static void ReqLeaderBoard(ReqLeaderBoardDelegate okCallback, int pageIndex, const std::string& keyword,
                             const std::string& type, const std::string& date, const ErrorFunc& refused = {});
  static void ReqLadderWarLeaderBoard(ReqLeaderBoardDelegate okCallback, int pageIndex, const std::string& type,
                                      const std::string& keyword, const ErrorFunc& refused = {});
  static std::int64_t GetLastUpdate() { return lastUpdate; }

  /// How many rows of a page to read: the remainder on the last page, a full page before it, none of nothing.
  static int rowsOnPage(int total, int pageSize, int page);
  static std::vector<engine::Value> ParseResponseDataForMight(const Hash& list, int count);
  static std::vector<engine::Value> ParseResponseDataForGlory(const Hash& list, int count);
  static std::vector<engine::Value> ParseResponseDataForLadderWar(const Hash& list, int count);

  /// The rows of the last answer.
  static inline std::vector<engine::Value> source;

 private:
  static inline std::int64_t lastUpdate = 0;
};

}  // namespace vellgard
