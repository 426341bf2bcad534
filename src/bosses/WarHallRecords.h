// The war hall's answers as records: the summon items of each boss kind, the bosses the player has summoned, the
// open rally teams, and the two activity switches that the HUD keeps in the preferences.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

namespace PersonalBossVO {

struct ChallengeList_PersonalBossItemData {
  std::string itemId, boss_name;
  int maxLevel = 0;
};

struct ChallengeList_PersonalBossData {
  std::vector<ChallengeList_PersonalBossItemData> challengeList_PersonalBossItemDatas;
  static std::shared_ptr<ChallengeList_PersonalBossData> ConvertTo_ChallengeListPersonalBossData(const Hash& data);
};

struct MyBoss_PersonalBossItemData {
  int id = 0, userId = 0, pbId = 0, bossLevel = 0, boss_LX = 0, boss_LY = 0, bossExp = 0, bossTotalExp = 0;
  std::string expirationTime;
  std::int64_t countdown = 0;
};

struct MyBoss_PersonalBossData {
  std::vector<MyBoss_PersonalBossItemData> myBoss_PersonalBossItemDatas;
  static std::shared_ptr<MyBoss_PersonalBossData> ConvertTo_MyBossPersonalBossData(const Hash& data);
};

/// Whether the personal boss activity is open (1), as the HUD last read it from the seed.
struct PersonalBossEventData {
  static int ActivityOpen();
  static void SetActivityOpen(int open);
};

}  // namespace PersonalBossVO

namespace RallyBossVO {

using ChallengeList_RallyBossItemData = PersonalBossVO::ChallengeList_PersonalBossItemData;

struct ChallengeList_RallyBossData {
  std::vector<ChallengeList_RallyBossItemData> challengeList_RallyBossItemDatas;
  static std::shared_ptr<ChallengeList_RallyBossData> ConvertTo_ChallengeListRallyBossData(const Hash& data);
};

struct MyBoss_RallyBossItemData {
  int id = 0, userId = 0, rbId = 0, bossLevel = 0, boss_LX = 0, boss_LY = 0, bossExp = 0, bossTotalExp = 0;
  std::string expirationTime;
  std::int64_t expirationCountdown = 0;
  std::string rallyTime;
  std::int64_t rallyCountdown = 0, marchCountdown = 0;
  int rallyStatus = 0, teamNum = 0, teamMaxNum = 0;
};

struct MyBoss_RallyBossData {
  std::vector<MyBoss_RallyBossItemData> myBoss_RallyBossItemDatas;
  static std::shared_ptr<MyBoss_RallyBossData> ConvertTo_MyBossRallyBossData(const Hash& data);
};

struct RallyHall_ListItemData {
  int bossId = 0, userId = 0;
  std::string userName;
  int XCoord = 0, YCoord = 0, rbId = 0, bossLevel = 0, boss_LX = 0, boss_LY = 0, bossExp = 0, bossTotalExp = 0;
  std::string expirationTime;
  std::int64_t expirationCountdown = 0, rallyTime = 0, rallyCountdown = 0;
  int teamNum = 0, teamMaxNum = 0, joined = 0;
};

struct RallyHall_ListData {
  std::vector<RallyHall_ListItemData> rallyHall_ListItemDatas;
  static std::shared_ptr<RallyHall_ListData> ConvertTo_RallyHallListData(const Hash& data);
};

struct RallyBossEventData {
  static int ActivityOpen();
  static void SetActivityOpen(int open);
};

struct RallyBossTroopItemData {
  int troop_id = 0, troop_count = 0;
};

/// One member of a rally team.
struct RallyBossManagerItemData {
  std::string displayName;
  int raceId = 0, marchId = 0;
  std::int64_t destinationCountdown = 0;
  int knightInfo_userId = 0, knightInfo_name = 0, knightInfo_level = 0, knightInfo_star = 0, knightInfo_cityId = 0,
      knightInfo_cityOrder = 0;
  int mount_typeId = 0, mount_star = 0, mount_level = 0;
  int troopNum = 0, action = 0, isLeader = 0, joinNumber = 0;
  std::vector<RallyBossTroopItemData> rallyBossTroopItemDatas;
};

/// One rally team as its manager window shows it.
struct RallyBossManagerWindowData {
  std::string leader;
  int teamNum = 0, teamMaxNum = 0, boss_LX = 0, boss_LY = 0;
  std::int64_t rallyCountdown = 0;
  int teamBonus_buffType = 0, teamBonus_teamNum = 0;
  float teamBonus_bonusValue = 0;
  int join = 0;
  std::vector<RallyBossManagerItemData> rallyBossManagerItemDatas;
  /// Null without a record; throws when the record lacks "teamBonus", or a member "knightInfo" or "mount".
  static std::shared_ptr<RallyBossManagerWindowData> ConvertTo_RallyBossManagerWindowData(const Hash& info);
};

}  // namespace RallyBossVO

}  // namespace vellgard
