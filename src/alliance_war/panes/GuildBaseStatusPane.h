// The first tab of the alliance war screen: whether the player's alliance can take part, the time to the next war,
// the war in progress, or the days of its rewards; and the way to the alliance's castle.
#pragma once

#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

class GuildBaseStatusPane : public AllianceWarPaneBase {
  VG_CLASS(GuildBaseStatusPane, AllianceWarPaneBase)

 public:
  enum class State : int { HaveNoAlliance, HaveNoCastle, WarNotice, Waring, WarReward, Invalid, End };

  void Init() override;
  void Show() override;
  void Hide() override;
  bool RegisterUIHandler() override;
  bool UnRegisterUIHandler() override;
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

 private:
  Ref<PaneLabel> warStartTimeLab, canntAttendHintLab, warEndTimeLab;
  Ref<PaneButton> guildBaseBtn, castleBtn;
  Ref<Node> troopInfoGo, canntAttendWarGo, WarStartNoticeGo, bottomBarGo;
  /// The reward of the war that has ended.
  Ref<AllianceWarPaneBase> rewardGo;
  /// The attacks on their way to the castle, while the war runs.
  Ref<AllianceWarPaneBase> attackerPane;

  bool mCastleInited = false, isHaveAlliance = false, isHaveCastle = false;
  int castleXCoord = 0, castleYCoord = 0;
  State mState = State::End;
  std::int64_t mTimeTemp = 0;
};

}  // namespace vellgard
