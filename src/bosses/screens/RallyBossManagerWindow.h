// One rally team against a rally boss: its leader, size, departure countdown, target and bonus, and a row for each
// member with his knight, mount and troops, then empty places up to the team's limit. From it a player joins the
// team, its leader calls the rally off or sends a member away, and a member leaves.
#pragma once

#include <memory>
#include <vector>

#include "Views/Common/VistaPaneBase.h"
#include "bosses/WarHallRecords.h"
#include "bosses/screens/Countdown.h"
#include "bosses/screens/RallyBossManagerItems.h"
#include "net/http/Request.h"
#include "ui/menus/FollowsClock.h"

namespace vellgard {

/// The requests of the window and where they lead; the window hears back through the two callbacks.
class RallyBossManagerWindowCallJS : public engine::Component {
  VG_CLASS(RallyBossManagerWindowCallJS, engine::Component)

  bool initialized = false;
  std::function<void(const Hash& data, int bossId)> onRefreshRallyBossManagerWindowData;
  std::function<void()> onRallyBossCancelRally;

  virtual void ReqGetRallyBossManagerWindowData(int bossId) = 0;
  virtual void ReqRallyBossJoinTeamMarch(int boss_LX, int boss_LY, int bossId) = 0;
  virtual void ReqRallyBossCancelRally(int bossId) = 0;
  virtual void ReqRallyBossDismiss(int bossId, int marchId) = 0;
  virtual void ReqRallyBossRecall(int bossId, int marchId) = 0;
  virtual void CloseRallyBossManagerWindow() = 0;

  void RegisterRallyBossManagerWindowData(std::function<void(const Hash&, int)> action, bool registered);
  void RegisterRallyBossCancelRally(std::function<void()> action, bool registered);
  void InvokeRallyBossManagerWindowData(const Hash& dataObj, int bossId) const;
  void InvokeRallyBossCancelRally() const;
};

class RallyBossManagerWindowJ : public RallyBossManagerWindowCallJS {
  VG_CLASS(RallyBossManagerWindowJ, RallyBossManagerWindowCallJS)

  void ReqGetRallyBossManagerWindowData(int bossId) override;
  void ReqRallyBossJoinTeamMarch(int boss_LX, int boss_LY, int bossId) override;
  void ReqRallyBossCancelRally(int bossId) override;
  void ReqRallyBossDismiss(int bossId, int marchId) override;
  void ReqRallyBossRecall(int bossId, int marchId) override;
  void CloseRallyBossManagerWindow() override;

 private:
  /// Asks first; on OK the dialog closes and the action is posted, and a success closes the window. A refused dismissal
  /// or recall is told, and the team is then read again.
  void confirmThenPost(const char* questionKey, int bossId, Params fields);
};

class RallyBossManagerWindow : public Views::Common::VistaPaneBase, public FollowsClock {
  VG_CLASS(RallyBossManagerWindow, Views::Common::VistaPaneBase)

  Ref<engine::PaneLabel> lbTitle, lbTeam, lbTime, lbTarget, lbTeamBonus;
  Ref<engine::PaneWidget> panel_rbmItem;
  Ref<engine::PaneLayout> uiTable_rallyBossManagerItem;
  Ref<engine::PaneButton> btnJoin, btnCancel, btnClose;
  Ref<RallyBossManagerItem> rallyBossManagerItemPrefab;
  Ref<RallyBossManagerWindowCallJS> rbmwCJ;

  int depth_panel_rbmItem = 0;
  std::vector<Ref<RallyBossManagerItem>> rallyBossManagerItems, rallyBossManagerNullItems;
  std::shared_ptr<RallyBossVO::RallyBossManagerWindowData> rbmwData;
  std::int64_t countdownNum = 0;
  int boss_x = 0, boss_y = 0, bossId = 0, teamNum = 0, teamMaxNum = 0;
  bool isWarHall = false;

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  void OnLeaveScreen() override;
  void FollowClock() override { countdown_.follow(); }

  void RefreshRallyBossManagerWindowDatas(const Hash& data, int id);
  void RefreshByRallyBossManagerWindowData(const RallyBossVO::RallyBossManagerWindowData& data, int id);
  void RefreshList(std::vector<RallyBossVO::RallyBossManagerItemData> list);
  void clearTable();
  /// The words for the team's bonus, as the arms name what they raise; none for an unknown kind.
  static std::string GetBuffName(int buffType);
  static std::string GetBuffNameKey(int buffType);
  void NowCloseThisWindow();
  void ClickJoinTeamButton();
  void ClickCancelRallyButton();
  void ClickCloseRallyBossManagerWindow() { NowCloseThisWindow(); }
  void OpenItem(RallyBossManagerItem& row);
  void CloseItem(RallyBossManagerItem& row);
  void InvokeClickItem_ClickRallyBossManagerDismissButton(const RallyBossManagerItem& row);
  void InvokeClickItem_ClickRallyBossManagerReturnButton(const RallyBossManagerItem& row);

 private:
  void startGatheringCountdown();
  /// The one countdown that writes the time: a refresh starts it again, and it stops when the window leaves.
  ClockCountdown countdown_;
  void repositionTable();
  bool closed_ = false;
};

}  // namespace vellgard
