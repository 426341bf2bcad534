// The records of the world boss's pane and the dragon's blessing pane: the event with its wheel, chances and
// ranking, one wheel sector, one rank of the board and one line of the ticker.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HashObject.h"

namespace vellgard::WorldBoss::VO {

/// One sector of an encouragement wheel: the disc rotations at which it stands under the pointer, and its buff.
struct RouletteData {
  int sectorIndex = 0;
  std::pair<float, float> range{0, 0};
  int rewardValue = 0;
  /// 1 attack, 2 de-attack, 3 life, 4 de-life.
  int rewardType = 0;
};

/// Sectors of a "buff" table keyed "1" to "n", each an array of kind and percentage; 8 empty slots without one.
std::vector<std::shared_ptr<RouletteData>> SectorsOfBuffTable(const Hash& buff);

struct RankRewardData {
  int itemId = 0;
  int itemCount = 0;
};

struct RankInfoData {
  std::string playerName;
  std::string score;
  int rank = 0;
  std::vector<RankRewardData> itemRewards;
  int gloryRewards = 0;
  std::string serverName;
  int highLowRank = 0;
};

struct BossMessageData {
  /// 0 a boss line, 1 a system line, 2 the top player's line; any other is drawn as a system line.
  int msgType = 0;
  std::string msgContent;
};

/// Two numbers of a "3:5" text, either one 0 when missing.
std::pair<int, int> TwoNumbers(const std::string& text);

/// What both wheels' events tell: the event, its spins and chances, and the buff in force.
struct WheelEventData {
  int eventID = 0;
  std::string eventName, eventTitle, eventInfo;
  int freeEncourage_ItemID = -1;
  int freeEncourage_ItemCount = 0;
  int payEncouragePrice = 0;
  int restChallengeChance = 0;
  int challengeChancePerPay = 1;
  int maxChallengeChance = 0;
  int priceOfChallengeChance = 0;
  int lastSectorIndex = -1;
  int currentItemCount = 0;
  std::string requiredItemName, requiredItemSpriteName;
  std::vector<std::shared_ptr<RouletteData>> rouletteDatas = std::vector<std::shared_ptr<RouletteData>>(8);
};

class WorldBossEventData : public WheelEventData {
 public:
  std::int64_t startTime = 0, rewardTime = 0, endTime = 0;
  /// What the event center tells of the results, once they are in: status 2 when counted, and the player's prize
  /// (0 none or not yet, 1 waiting to be claimed, 2 claimed).
  int status = 0, prize = 0;
  std::string yourName, yourScore, yourRanking;
  bool isCrossWorld = false;
  int allianceOrIndividual = 0;
  std::string scoreName;
  int highLowRank = 0;
  std::vector<RankInfoData> rankDatas;
  int currentPage = 1;
  int totalPage = 1;

  /// None when `obj` is no tree.
  static std::shared_ptr<WorldBossEventData> ConvertToWorldBossData(const Hash& obj);
  /// The entries of a "ranks" table, sorted by rank.
  void SetRankAndAwardDatas(const Hash& ranks);
};

}  // namespace vellgard::WorldBoss::VO
