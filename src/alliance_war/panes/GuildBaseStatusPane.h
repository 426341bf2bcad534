// The first tab of the alliance war screen: whether the player's alliance can take part, the time to the next war,
// the war in progress, or the days of its rewards; and the way to the alliance's castle.
#pragma once

#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {
class SiegeTroopPane;
class ReinforceTroopPane;
class AttackTroopPane;
class AllianceWarRewardPane;
}  // namespace vellgard

namespace vellgard {

class GuildBaseStatusPane : public AllianceWarPaneBase {
  VG_CLASS(GuildBaseStatusPane, AllianceWarPaneBase)

 public:
  enum class State : int { HaveNoAlliance, HaveNoCastle, WarNotice, Waring, WarReward, Invalid, End };
  static constexpr std::string_view kRewardPanePath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/Reward/AllianceWarRewardPane";

  void Init() override;
  void InitTab();
  void Show() override;
  void Hide() override;
  void HideImmediately() override;
  void HideAndClean() override;
  void CleanImmediately() override;
  bool OnBackButton() override;
  bool RegisterUIHandler() override;
  void ReqCastleInfo();
  void OnReqCastleInfo(const AlliWarDataClass::CastleData& data);
  void OnUpdateSecond(std::int64_t gameTime) { OnStateUpdate(gameTime); }
  void OnUpdateSeed_ReportView(const AlliWarDataClass::SeigeReport& report);
  void QueryState();
  void OnStateChange(State state);
  void OnStateUpdate(std::int64_t gameTime);
  void OnGuildBaseBtn();
  /// Opens the castle pane, to build the castle or to raise it.
  void OnCastleBtn();
  /// Opens the alliance's siege, to join it or follow it.
  void OnSiegeBtn();
  void InitDefaultLayout();
  State state() const { return mState; }

  /// Told by the siege tab when it shows, fills or hides.
  void OnSiegePaneShow(bool isShow, bool isJoinedSiege);
  void OnCanAttendSiege(bool canAttend);
  void ReqAttendSiege();
  int SiegeCnt() const { return mSiegeCnt; }
  /// Draws the count as one or two digits; beyond 99 the digits stay as they were.
  void SetSiegeCnt(int count);

  /// The reward of the war that has ended, made on first use.
  AllianceWarRewardPane* RewardPane();
  void ShowRewardPane();
  void HideRewardPane();
  void HideAndCleanRewardPane();

 private:
  Ref<PaneLabel> warStartTimeLab, canntAttendHintLab, warEndTimeLab;
  Ref<PaneButton> guildBaseBtn, castleBtn;
  Ref<Node> troopInfoGo, canntAttendWarGo, WarStartNoticeGo, bottomBarGo;
  Ref<TabViewController> topViewController;
  Ref<TabViewBtnCtrl> SiegeUnitBtn, reinforceUnitBtn, attackerBtn;
  Ref<SiegeTroopPane> SiegeUnitPane;
  Ref<ReinforceTroopPane> reinforceUnitPane;
  /// The attacks on their way to the castle, while the war runs.
  Ref<AttackTroopPane> attackerPane;
  Ref<PaneButton> attendSiegeBtn;
  Ref<PaneImage> siegeCntTensTex, siegeCntUnitsTex;
  Ref<Node> siegeCntInfoGo;
  Ref<PaneLabel> SiegeCntAddTimeLab;
  Ref<AllianceWarRewardPane> mRewardPane;
  bool mIsSiegePaneShow = false;
  int mSiegeCnt = 0;

  bool mCastleInited = false, isHaveAlliance = false, isHaveCastle = false;
  int castleXCoord = 0, castleYCoord = 0;
  State mState = State::End;
  std::int64_t mTimeTemp = 0;
};

}  // namespace vellgard
