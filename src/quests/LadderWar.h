// The player's part in the ladder war: the standing defence as the realm last confirmed it, the knight and city picked
// but not sent, the current event's times, rules and prices, the player's rank, the prize and the attack cool-down.
// Everything is read from the seed's "LadderWar", and deployment changes are written back there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "troops/TroopInfo.h"

namespace vellgard {

struct LadderWarVO;

class LadderWar : public engine::Tracked {
 public:
  static LadderWar& instance() { return PerSession<LadderWar>::get(); }

  /// The city whose knight and troops defend the rank; 0 without one.
  static int CityId() { return instance().cityId; }
  int KnightId() const { return knightId; }
  int TroopNum() const { return troopNum; }
  int TacticsTroopNum() const { return tacticsTroopNum; }
  /// These write into the seed's record as well.
  void setCityId(int value);
  void setKnightId(int value);
  void setTroopNum(int value);
  void setTacticsTroopNum(int value);

  std::int64_t NotifyStartTime() const { return notifyStartTime; }
  std::int64_t StartTime() const { return startTime; }
  std::int64_t EndTime() const { return endTime; }
  std::int64_t RewardTime() const { return rewardTime; }
  int TempCityId() const { return tempCityId; }
  int TempKnightId() const { return tempKnightId; }
  void setTempCityId(int value) { tempCityId = value; }
  void setTempKnightId(int value) { tempKnightId = value; }
  int MyRank() const { return myRank; }
  void setMyRank(int value) { myRank = value; }
  int RewardState() const { return rewardState; }
  void setRewardState(int value) { rewardState = value; }
  int ScoutGems() const { return scoutGems; }
  int ResetAttackGems() const { return resetAttackGems; }
  int AttackInterval() const { return attackInterval; }
  std::int64_t NextAttackTime() const { return nextAttackTime; }
  void setNextAttackTime(std::int64_t value) { nextAttackTime = value; }
  /// The running ladder-war event; 0 without one.
  int LadderWarEventId() const { return eventId; }
  int IsCrossWorld() const { return isCrossWorld; }
  /// The event's rules: 0 or 1, and -1 while no event is known.
  int IsTroopLoss() const { return isTroopLoss; }
  int IsChangeDefTroop() const { return isChangeDefTroop; }
  int IsChangeDeploy() const { return isChangeDeploy; }
  const std::string& Des2() const { return des2; }

  /// The troop rows of the deployment city, built on first use.
  std::vector<Shared<TroopInfo>> LadderWarTroopList();

  /// Forgets the pick, reads the seed and builds the troop rows.
  void Init();
  void getDataFromSeed();
  /// Reads the seed and, unless a knight is picked, refreshes an open leaderboard.
  void updateData();
  void InitLadderWarTroopList();
  /// For the city picked in the panel, else the deployment's, else the current one.
  void refreshTroopList();
  bool IsReplaceKnight() const;
  bool IsAppointmentKnight() const;
  bool IsEventPrepare() const;
  bool IsEventStart() const;
  bool IsEventReward() const;
  /// Whether the deployment may be changed, given the panel's flag.
  bool mayChangeDeployment(bool changedFlag) const;
  /// The owned troop rows, by level and type, with nothing selected.
  std::vector<Shared<TroopInfo>> GetTroopList();
  void OpenMarchMenuForLadderWar(const LadderWarVO& row) const;
  void OpenScoutMenuForLadderWar(const LadderWarVO& row) const;

 private:
  void write(const char* key, int value);
  void buildTroopList(int cityId);

  int cityId = 0, knightId = 0, tempCityId = 0, tempKnightId = 0;
  int troopNum = 0, tacticsTroopNum = 0;
  int scoutGems = 0, resetAttackGems = 0, attackInterval = 0, eventId = 0;
  std::int64_t nextAttackTime = 0, notifyStartTime = 0, startTime = 0, endTime = 0, rewardTime = 0;
  int myRank = 0, rewardState = 0;
  int isCrossWorld = 1, isTroopLoss = -1, isChangeDefTroop = -1, isChangeDeploy = -1;
  std::string des2;
  std::vector<Shared<TroopInfo>> ladderWarTroopList;
};

}  // namespace vellgard
