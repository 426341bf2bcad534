// The widgets of the world boss's pane: the event's name and times, the attack chances, the wheel with its two
// spins, the board and the ticker, drawn from the event record.
#pragma once

#include <memory>

#include "Views/Common/TabViewController.h"
#include "bosses/worldboss/BossMessage.h"
#include "bosses/worldboss/Roulette.h"
#include "bosses/worldboss/WorldBossLeaderBoard.h"
#include "bosses/worldboss/WorldBossWidgets.h"
#include "engine/panes/PaneControls.h"

namespace vellgard::WorldBoss {

// Holds the pane's widgets and the record they are drawn from. Initialize must come first; until
// then myData is null and the timed updates do nothing. Most widget references are checked before
// use, so a layout may leave some out.
class WorldBossMenuView : public engine::PaneWidget {
  VG_CLASS(WorldBossMenuView, engine::PaneWidget)

  using TabBtn = Views::Common::TabViewBtnCtrl;

  Ref<Roulette> roulette;
  Ref<engine::Node> layerMask;
  Ref<engine::PaneLabel> lbEventName, lbEventTitle;
  Ref<engine::PaneButton> btnAttackBoss, btnPayEncourage, btnFreeEncourage, btnBossInfo;
  Ref<engine::PaneLabel> lbCurrentItemCount, lbRequiredItemCount, lbRequiredItemName;
  Ref<engine::PaneImage> sptRequiredItemIcon;
  Ref<engine::PaneLabel> lbCurChallenges, lbMaxChallenges;
  Ref<engine::PaneButton> btnMoreChallenges;
  Ref<engine::PaneLabel> lbEncouragePayPrice;
  Ref<engine::PaneLabel> lbRestTimeTitle, lbRestTime;
  Ref<BossMessage> bossMessage;
  Ref<WorldBossLeaderBoard> leaderBoard;
  Ref<WorldBossCombatScore> combatScore;
  Ref<WorldBossConfirmPayChance> confirmWindow_payChance;
  Ref<WorldBossConfirmReplaceBuff> confirmWindow_replaceBuff;
  Ref<WorldBossEffect> combatEffect;
  // Shared with the caller of Initialize, not copied: a change made through another pointer shows
  // here at the next redraw.
  std::shared_ptr<VO::WorldBossEventData> myData;
  // Copied from the record by RefreshByData, as are desc2 and eventId below, so they are only as
  // fresh as its last run.
  int freeEncourageItemID = -1;
  std::string desc2;
  int eventId = 0;
  Ref<TabBtn> TabBtnOne, TabBtnTwo;
  // Empty until InitTabBtns runs, then always two places, either of which may be null.
  std::vector<Ref<TabBtn>> mTabBtns;
  // 0 without tabs, otherwise 1 or 2 for the chosen tab.
  int RankDesc = 0;

  void Initialize(const std::shared_ptr<VO::WorldBossEventData>& record);
  void RefreshByData(const VO::WorldBossEventData& record);
  void UpdateView_Challenge();
  void UpdateView_FreeEncourage();
  void UpdateChallengePrice();
  void UpdateTime();
  void SetEnableForButtons(bool on);
  void SetBossMessageData() {}
  void InitTabBtns(int highLowRank);
  // Any level other than 1 counts as 2.
  void OnTabBtn(int RankLv) { RankDesc = RankLv == 1 ? 1 : 2; }
  void RequestRankOne() { RankDesc = 1; }
  void RequestRankTwo() { RankDesc = 2; }

  void Update() override { UpdateTime(); }

 private:
  // The last value given to SetEnableForButtons: true only while attacks are open.
  bool buttonsOn_ = false;
};

}  // namespace vellgard::WorldBoss
