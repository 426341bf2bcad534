// The records of the alliance war: what the server tells of castles, sieges, attacks, honour and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard::AlliWarDataClass {

struct CastleData {
  bool isHaveAlliance = false, isHaveCastle = false;
  int castleXCoord = 0, castleYCoord = 0;
};

/// One knight with his troops in a siege, known by his player together with the knight.
struct SiegeTroopData {
  std::string playerName;
  int playerId = 0, knightId = 0;
  /// Knight names are kept as numeric ids.
  int knightName = 0;
  int knigthLev = 0, cityId = 0, cityOrder = 0, raceId = 0, starLev = 0, troopAmount = 0;

  bool sameTroop(const SiegeTroopData& other) const { return playerId == other.playerId && knightId == other.knightId; }
  bool operator==(const SiegeTroopData&) const = default;
};

enum class SiegeState : int { SiegeNotStart = 0, Sieging = 1, SiegingEnd = 2, SiegeMarching = 3, InValid = 4 };

struct SiegeData {
  bool siegeIsValid = false;
  int siegeFromXCoord = 0, siegeFromYCoord = 0, siegeAttackXCoord = 0, siegeAttackYCoord = 0;
  std::string siegeAttackCityName;
  /// When the siege began, when its troops set out, and when they reach the besieged castle.
  std::int64_t siegeStartTime = 0, siegeEndTime = 0, siegeMarchEndTime = 0;
  /// Free places; a local join takes one, a local leave gives one back.
  int siegeSlot = 0;
  int siegeCnt = 0;
  std::int64_t siegeCntAddTime = 0;
  std::vector<SiegeTroopData> troops;

  bool operator==(const SiegeData&) const = default;
};

struct BuyPAttackCntRetData {
  int curCnt = 0, maxCnt = 0;
  std::int64_t nextAutoAddTime = 0;
};

/// A player who reinforces the own castle.
struct AlliReinForceData {
  std::string fromPlayerName;
  int fromPlayerId = 0, fromRace = 0, fromXCoord = 0, fromYCoord = 0;
};

struct ResearchData {
  int researchId = 0, researchLev = 0;
};

struct TroopData {
  std::string troopType = "u";
  int troopId = 0, amount = 0, raceId = 0;
};

/// An attack on its way to the own alliance.
struct CommingAttackData {
  std::int64_t arrivalTime = 0;
  int marchType = 0;
  std::string attackerUserName, attackerAllyName, attackerCityName;
  int troopSum = 0;
  int fromAllianceId = 0, fromAllianceLev = 0, fromAlliCastleLev = 0;
  int fromPlayerId = 0, fromXCoord = 0, fromYCoord = 0;
  int toAllianceId = 0, toXCoord = 0, toYCoord = 0;
  std::vector<ResearchData> research;
  std::vector<TroopData> troops;
};

/// One reward. Its field names are part of a stored format.
struct ItemRewardData {
  /// The item, which also picks the icon.
  int iconId = 0;
  std::string desc;
  int num = 0;
};

struct AlliRankAwardData {
  std::vector<ItemRewardData> alliReward, personalReward;
};

struct ItemAlliHonorRankData {
  int rank = 0;
  std::string allianceName;
  int score = 0;
  AlliRankAwardData rewards;
};

struct AlliHonorRankData {
  int curPage = 0, maxPage = 0;
  std::vector<ItemAlliHonorRankData> data;
  Shared<ItemAlliHonorRankData> myData;
};

struct PersonalHonorData {
  int totalHonor = 0, honorFromAttack = 0, honorFromSiege = 0;
};

/// The player's war reward. Its field names are part of a stored format.
struct RewardData {
  enum class AwardState : int { noAward = 0, notClaimed = 1, haveClaimed = 2, calculating = 3 };
  AwardState awardState = AwardState::noAward;
  int totalHonor = 0, convertedAP = 0;
  std::vector<ItemRewardData> allianceBonus, additionalBonus;
};

/// What one player won and lost in a siege battle, read from the battle report.
class SeigeReport {
 public:
  SeigeReport() = default;
  explicit SeigeReport(const Hash& obj);

  std::int64_t AllianceHonor = 0, PersonalHonor = 0, TroopCost = 0, TroopKilled = 0, WallKilled = 0, IsAttacker = 0;
  /// The battle's replay.
  std::string AnimatorId;
  bool IsVictory = false;
  /// The player's side in the battle, 0 or 1.
  int _side = 0;
};

}  // namespace vellgard::AlliWarDataClass
