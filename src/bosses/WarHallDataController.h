// What the war hall, the march dialog, the HUD and the push connection share about the war hall: the page it opens
// on, the outcomes that the march dialog hands back, the captain of the rally being joined, and the rally bosses of
// the player's own rally marches.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Engine.h"
#include "core/Singleton.h"

namespace PBMsgMarchInfo {
class PBMsgMarchInfo;
}

namespace vellgard {

class WarHallDataController : public engine::Tracked {
 public:
  static WarHallDataController& instance() { return PerSession<WarHallDataController>::get(); }
  using MyDelegate = std::function<void()>;

  void Init() {}
  int GetWarHall_CurrentState() const { return warhall_current_state; }
  void SetWarHall_CurrentState(int state) { warhall_current_state = state; }
  int GetWarHall_MyBossTypeState() const { return warhall_myboss_type_state; }
  void SetWarHall_MyBossTypeState(int state) { warhall_myboss_type_state = state; }
  int GetWarHall_RallyHallJoinTeam() const { return warhall_rallyhall_jointeam; }
  void SetWarHall_RallyHallJoinTeam(int state) { warhall_rallyhall_jointeam = state; }
  int GetWarHall_CaptainX() const { return captainX; }
  void SetWarHall_CaptainX(int x) { captainX = x; }
  int GetWarHall_CaptainY() const { return captainY; }
  void SetWarHall_CaptainY(int y) { captainY = y; }

  /// Returns a number to remove it by.
  int addAction(MyDelegate action);
  void removeAction(int id) { actions.erase(id); }
  void RunDelegateActions();

  void SetSocket_RallyBossId(const std::string& cidmid, int rbid) { rallyBossIds[cidmid] = rbid; }
  int GetSocket_RallyBossId(const std::string& cidmid) const;

  void SetRallyBossId(const PBMsgMarchInfo::PBMsgMarchInfo& march);
  void SetNewMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& march);
  void SetFinishMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& march);

 private:
  int warhall_current_state = 1;
  int warhall_myboss_type_state = 0;
  int warhall_rallyhall_jointeam = 0;
  int captainX = 0, captainY = 0;
  std::map<std::string, int> rallyBossIds;
  std::map<int, MyDelegate> actions;
  int nextAction_ = 0;
};

/// The rally data that a rally's march dialog needs.
class RallyBossDataManager : public engine::Tracked {
 public:
  static RallyBossDataManager& instance() { return PerSession<RallyBossDataManager>::get(); }

  struct RallyTimeInfoVO {
    int rallyTime = 0;
    bool selected = false;
  };

  int GetCurrentRallyBossIdData() const { return currentRallyBossId; }
  void SetCurrentRallyBossIdData(int bossId) { currentRallyBossId = bossId; }
  const std::vector<RallyTimeInfoVO>& GetRCTimeListData() const { return RCTimeList; }
  int GetRCTeamNumData() const { return RCTeamNum; }
  /// The time options and the team count of a new rally; `callback` runs once they are stored.
  void reqRallyBossManage(std::function<void()> callback = {});

  int currentRallyBossId = 0;

 private:
  std::vector<RallyTimeInfoVO> RCTimeList;
  int RCTeamNum = 0;
};

}  // namespace vellgard
