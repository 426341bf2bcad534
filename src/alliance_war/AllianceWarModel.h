// Every value of the alliance war that the client keeps between answers.
#pragma once

#include <cstdint>
#include <string>

#include "alliance_war/AlliWarDataClass.h"

namespace vellgard {

struct AllianceWarModel {
  static constexpr int kDefaultMaxTroops = 5000;

  AlliWarDataClass::CastleData castleData;
  bool isAllianceWarSwitchOn = false;
  std::int64_t allianceWarNotifyTime = 0, allianceWarStartTime = 0, allianceWarEndTime = 0, warRewardEndTime = 0;
  int allyDefendHeroes = 0;
  bool isAllyCityUnderAttack = false;
  /// The most soldiers one war march may take.
  int maxTroopNumConf = kDefaultMaxTroops;

  /// The player's own chances to attack a castle.
  int attackCnt = 0, maxAttackCnt = 1;
  std::int64_t attackCntAddInterval = 0, attackCntAddTime = 0;
  int buyAttackCntCost = 0;

  /// The siege of the ruler's alliance as last heard. All of it belongs to that one alliance: a ruler who changes
  /// alliance forgets it whole, so a field added here is forgotten with the rest.
  struct AllianceSiege {
    Shared<AlliWarDataClass::SiegeData> siegeData = makeShared<AlliWarDataClass::SiegeData>();
    bool siegeIsValid = false;
    int SiegeFromXCoord = 0, SiegeFromYCoord = 0, SiegeAttackXCoord = 0, SiegeAttackYCoord = 0;
    std::string SiegeAttackCityName;
    int siegeEmptySlotNum = 0;
    std::int64_t SiegeStartTime = 0, SiegeEndTime = 0, SiegeMarchEndTime = 0;
  };
  AllianceSiege siege;
  /// The alliance that the stored siege belongs to: a ruler who changes alliance no longer sees the old one's.
  int siegeAllianceId = 0;
  /// The alliance's chances to start a siege. They come with the vehicles of every seed, not with a siege.
  int SiegeCnt = 0, maxSiegeCnt = 0;
  std::int64_t siegeCntAddInterval = 0, SiegeCntAddTime = 0;
};

}  // namespace vellgard
