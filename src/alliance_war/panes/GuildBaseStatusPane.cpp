/*
 * Shows how the alliance war stands for the player's alliance and switches its widgets as the war
 * passes from notice to fighting to rewards. Show first asks the controller for the castle's
 * facts; the answer comes back through OnReqCastleInfo, which stores them and calls Show again.
 * From then on QueryState picks a state from the war's times, OnStateChange turns it into visible
 * widgets, and OnStateUpdate, run each second, counts down and calls QueryState when the time is
 * up. The siege tab reports back through two delegates, which govern the siege count and the
 * button to join.
 */
#include "alliance_war/panes/GuildBaseStatusPane.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "alliance_war/AllianceWarController.h"
#include "alliance_war/panes/AttackTroopPane.h"
#include "alliance_war/panes/HonourPanes.h"
#include "alliance_war/panes/ReinforceTroopPane.h"
#include "alliance_war/panes/SiegeTroopPane.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// Neither lack of an alliance nor of a castle ends by the clock.
constexpr std::int64_t kTimeless = 100;

AllianceWarController& war() { return AllianceWarController::Instance(); }

}  // namespace

VG_DESCRIBE(GuildBaseStatusPane) {
  VG_FIELDS(warStartTimeLab, canntAttendHintLab, warEndTimeLab, guildBaseBtn, castleBtn, troopInfoGo, canntAttendWarGo,
            WarStartNoticeGo, bottomBarGo, topViewController, SiegeUnitBtn, reinforceUnitBtn, attackerBtn,
            SiegeUnitPane, reinforceUnitPane, attackerPane, attendSiegeBtn, siegeCntTensTex, siegeCntUnitsTex,
            siegeCntInfoGo, SiegeCntAddTimeLab);
  VG_MESSAGES(OnSiegeBtn, ReqAttendSiege);
}

void GuildBaseStatusPane::Init() {
  VistaPaneBase::Init();
  attendSiegeBtn->onClick.set(guard([this] { ReqAttendSiege(); }));
  guildBaseBtn->onClick.set(guard([this] { OnGuildBaseBtn(); }));
  castleBtn->onClick.set(guard([this] { OnCastleBtn(); }));
  InitTab();
}

void GuildBaseStatusPane::InitTab() {
  topViewController->AddTabPair(SiegeUnitBtn.get(), SiegeUnitPane.get());
  topViewController->AddTabPair(reinforceUnitBtn.get(), reinforceUnitPane.get());
  topViewController->AddTabPair(attackerBtn.get(), attackerPane.get());
  // Hides the count and the join button before the delegates are set; from then on the siege tab's
  // own reports decide about both.
  OnSiegePaneShow(false, false);
  SiegeUnitPane->isShowDelegate = guard([this](bool isShow, bool joined) { OnSiegePaneShow(isShow, joined); });
  SiegeUnitPane->canAttendSiegeDelegate = guard([this](bool canAttend) { OnCanAttendSiege(canAttend); });
}

// Show calls this at each showing; when the base returns false, this pane's listeners are not
// added.
bool GuildBaseStatusPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqCastleInfo, "castle", [this](const auto& data) { OnReqCastleInfo(data); });
  hear(events().onUpdateSecond, "second", [this](std::int64_t time) { OnUpdateSecond(time); });
  hear(events().onUpdateSeed_ReportView, "report", [this](const auto& report) { OnUpdateSeed_ReportView(report); });
  // The chancellor has built the castle meanwhile, and the pane offers the siege and the way to it; or the ruler has
  // left the alliance, whose castle the news then names without its figures, and the pane says that he is in none.
  hearCastleNews([this](const Hash& figures) {
    // Until the first answer has come the news is passed over, since Show itself asks for the
    // castle then.
    if (mCastleInited && (!isHaveCastle || !figures.has("level"))) ReqCastleInfo();
  });
  return true;
}

// Runs in two passes: without the castle's facts it clears the layout and asks for them, and the
// answer calls it again to draw the state.
void GuildBaseStatusPane::Show() {
  RegisterUIHandler();
  if (!mCastleInited) {
    InitDefaultLayout();
    return ReqCastleInfo();
  }
  OnStateUpdate(GameMain::unixtime());
  // OnStateChange returns early when the state is the same, so going through Invalid makes the
  // choice that follows set the widgets anew, even if the war stands as it did at the last show.
  OnStateChange(State::Invalid);
  QueryState();
  AllianceWarPaneBase::Show();
}

// Only the attacks tab has something of its own to close on the back button; false means that
// nothing here used the press.
bool GuildBaseStatusPane::OnBackButton() {
  return attackerPane && attackerPane->IsActive() && attackerPane->OnBackButton();
}

void GuildBaseStatusPane::Hide() {
  SiegeUnitPane->Hide();
  reinforceUnitPane->Hide();
  attackerPane->Hide();
  HideRewardPane();
  AllianceWarPaneBase::Hide();
}

void GuildBaseStatusPane::HideImmediately() {
  SiegeUnitPane->HideImmediately();
  reinforceUnitPane->HideImmediately();
  attackerPane->HideImmediately();
  if (mRewardPane) mRewardPane->HideImmediately();
  AllianceWarPaneBase::HideImmediately();
}

// The pane itself stays; only what it made goes.
void GuildBaseStatusPane::HideAndClean() {
  SiegeUnitPane->HideAndClean();
  reinforceUnitPane->HideAndClean();
  attackerPane->HideAndClean();
  HideAndCleanRewardPane();
  AllianceWarPaneBase::Hide();
}

void GuildBaseStatusPane::CleanImmediately() {
  SiegeUnitPane->CleanImmediately();
  reinforceUnitPane->CleanImmediately();
  attackerPane->CleanImmediately();
  if (mRewardPane) mRewardPane->CleanImmediately();
  AllianceWarPaneBase::CleanImmediately();
}

// Made as a child of this pane and kept. It returns null when the prefab or its component can't be
// had, and the next call then tries again.
AllianceWarRewardPane* GuildBaseStatusPane::RewardPane() {
  if (!mRewardPane) {
    const auto item = VistaItem::CreateVistaItem(&node(), kRewardPanePath);
    mRewardPane = item ? item->node().get<AllianceWarRewardPane>() : nullptr;
  }
  return mRewardPane.get();
}

void GuildBaseStatusPane::ShowRewardPane() {
  if (AllianceWarRewardPane* reward = RewardPane()) reward->Show();
}

// Tests the member and does not call RewardPane, so that hiding never creates the pane.
void GuildBaseStatusPane::HideRewardPane() {
  if (mRewardPane) mRewardPane->Hide();
}

void GuildBaseStatusPane::HideAndCleanRewardPane() {
  if (mRewardPane) {
    mRewardPane->HideAndClean();
    // The member is emptied as the node is handed over for destruction, so the next RewardPane
    // call builds a new one.
    engine::destroyNodeOf(std::exchange(mRewardPane, nullptr));
  }
}

void GuildBaseStatusPane::ReqCastleInfo() { war().ReqCastleInfo(); }

void GuildBaseStatusPane::OnReqCastleInfo(const AlliWarDataClass::CastleData& data) {
  isHaveAlliance = data.isHaveAlliance;
  isHaveCastle = data.isHaveCastle;
  castleXCoord = data.castleXCoord;
  castleYCoord = data.castleYCoord;
  // Must be set before Show below, which would otherwise send the request again and not draw this
  // answer.
  mCastleInited = true;
  // A new answer may bring other facts: the state is decided anew.
  mState = State::End;
  Show();
}

void GuildBaseStatusPane::InitDefaultLayout() {
  troopInfoGo->setActive(false);
  WarStartNoticeGo->setActive(false);
  bottomBarGo->setActive(false);
  HideRewardPane();
}

// Each bound belongs to the later state. With a start of 100, an end of 200 and rewards until 300,
// a time of 99 gives WarNotice, 100 gives Waring, 250 gives WarReward and 300 gives Invalid. The
// tests rely on the three times being in that order.
void GuildBaseStatusPane::QueryState() {
  const std::int64_t now = GameMain::unixtime();
  if (now < war().AllianceWarStartTime()) return OnStateChange(State::WarNotice);
  if (now < war().AllianceWarEndTime()) return OnStateChange(State::Waring);
  if (now < war().WarRewardEndTime()) return OnStateChange(State::WarReward);
  OnStateChange(State::Invalid);
}

void GuildBaseStatusPane::OnStateChange(State state) {
  if (state == mState) return;
  mState = state;
  // What the clock chose gives way to a missing alliance first and to a missing castle second, so
  // these two states hold whatever the war's times say.
  if (!isHaveAlliance)
    mState = State::HaveNoAlliance;
  else if (!isHaveCastle)
    mState = State::HaveNoCastle;
  const bool cannotAttend = mState == State::HaveNoAlliance || mState == State::HaveNoCastle;
  troopInfoGo->setActive(mState == State::Waring);
  canntAttendWarGo->setActive(cannotAttend);
  WarStartNoticeGo->setActive(mState == State::WarNotice);
  bottomBarGo->setActive(mState == State::WarNotice || mState == State::Waring);
  mState == State::WarReward ? ShowRewardPane() : HideRewardPane();
  // Without an alliance there is no castle to build; without a castle the chancellor builds one here.
  castleBtn->node().setActive(mState != State::HaveNoAlliance);
  guildBaseBtn->node().setActive(isHaveCastle);
  if (mState == State::HaveNoAlliance) canntAttendHintLab->text = VistaMediator::GetLocalizedString("Allw.noalliance");
  if (mState == State::HaveNoCastle) canntAttendHintLab->text = VistaMediator::GetLocalizedString("Allw.Cannotattend");
  if (mState == State::Waring || mState == State::WarReward) AllianceWarPaneBase::Show();
  // The war opens on the siege tab, whose report through isShowDelegate brings in the siege count.
  if (mState == State::Waring) topViewController->ShowTab(*SiegeUnitBtn, true);
  OnStateUpdate(GameMain::unixtime());
}

// The war's countdowns read in hours and days as well: a war a day away is not a few minutes away.
void GuildBaseStatusPane::OnStateUpdate(std::int64_t gameTime) {
  switch (mState) {
    case State::HaveNoAlliance:
    case State::HaveNoCastle:
      // The value must stay at 1 or more. Below that, QueryState would ask for a state by the
      // clock, OnStateChange would put this one back and call here again, without end.
      mTimeTemp = kTimeless;
      break;
    case State::WarNotice:
      mTimeTemp = war().AllianceWarStartTime() - gameTime;
      warStartTimeLab->text =
          Datas::getArString("Alliancewar.notstart", {"[ff3600]" + Global::timeHHMMSSStr(mTimeTemp)});
      break;
    case State::Waring:
      mTimeTemp = war().AllianceWarEndTime() - gameTime;
      warEndTimeLab->text = Datas::getArString("Allw.WarEnds", {Global::timeHHMMSSStr(mTimeTemp)});
      break;
    case State::WarReward:
      mTimeTemp = war().WarRewardEndTime() - gameTime;
      break;
    case State::Invalid:
      mTimeTemp = war().AllianceWarStartTime() - gameTime;
      break;
    // End has no countdown and leaves mTimeTemp as it was: 0 on a new pane, which leads straight
    // to QueryState.
    case State::End:
      break;
  }
  // With a start of 1000, second 999 leaves 1 and keeps the notice, while second 1000 leaves 0 and
  // has the state chosen again. QueryState reads the clock itself; if that is still behind
  // gameTime, the state stays and the next second tries again.
  if (mTimeTemp < 1) QueryState();
  // The rest concerns the siege count alone, which is on view only with the siege tab.
  if (!mIsSiegePaneShow) return;
  SetSiegeCnt(war().SiegeCnt());
  if (war().SiegeCnt() >= war().MaxSiegeCnt())
    SiegeCntAddTimeLab->text = Datas::getArString("Allw.Full");
  else if (const std::int64_t left = war().SiegeCntAddTime() - gameTime; left > 0)
    SiegeCntAddTimeLab->text = nextChanceText(left);
}

void GuildBaseStatusPane::SetSiegeCnt(int count) {
  // OnStateUpdate comes here every second while the siege tab shows, so the digits are drawn only
  // when the count differs.
  if (count == mSiegeCnt) return;
  mSiegeCnt = count;
  DrawSiegeCount(*siegeCntTensTex, *siegeCntUnitsTex, count);
}

void GuildBaseStatusPane::OnSiegePaneShow(bool isShow, bool isJoinedSiege) {
  mIsSiegePaneShow = isShow;
  if (!isShow) {
    siegeCntInfoGo->setActive(false);
    attendSiegeBtn->node().setActive(false);
    return;
  }
  const std::int64_t now = GameMain::unixtime();
  siegeCntInfoGo->setActive(true);
  // Joining is open from the siege's start up to, but not including, the end of joining, to an
  // alliance with a castle and a player who has not joined. OnCanAttendSiege may change the button
  // afterwards.
  attendSiegeBtn->node().setActive(war().SiegeStartTime() <= now && now < war().JoinSiegeEndTime() && isHaveCastle &&
                                   !isJoinedSiege);
  SetSiegeCnt(war().SiegeCnt());
  // Fills the time to the next chance at once, without waiting for the next second;
  // mIsSiegePaneShow has to be set by now, or that part is skipped.
  OnStateUpdate(now);
}

void GuildBaseStatusPane::OnCanAttendSiege(bool canAttend) { attendSiegeBtn->node().setActive(canAttend); }

void GuildBaseStatusPane::ReqAttendSiege() {
  if (SiegeUnitPane) SiegeUnitPane->ReqAttendSiege();
}

void GuildBaseStatusPane::OnUpdateSeed_ReportView(const AlliWarDataClass::SeigeReport& report) {
  // A report without an id names no replay to open, and so is dropped.
  if (report.AnimatorId.empty() || !MenuMgr::exists()) return;
  // The replay goes over the war screen, which the player did not ask to leave: closing the replay brings him back
  // to it, where popping the top menu first would have dropped the war screen's host and left him on the map.
  MenuMgr::Instance().PushMenuWithArray({"AllianceWarReplayMenu", report.AnimatorId});
}

void GuildBaseStatusPane::OnGuildBaseBtn() {
  // The coordinates are those of the last castle answer, and mean something only when that answer
  // named a castle.
  if (isHaveCastle) war().JumpToMapView(castleXCoord, castleYCoord);
}

void GuildBaseStatusPane::OnCastleBtn() {
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::AllianceCastleMenu, {}, true);
}

}  // namespace vellgard

namespace vellgard {

void GuildBaseStatusPane::OnSiegeBtn() {
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::SelectSiegeTroopPane);
}

}  // namespace vellgard
