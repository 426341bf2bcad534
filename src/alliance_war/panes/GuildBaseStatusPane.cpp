#include "alliance_war/panes/GuildBaseStatusPane.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "alliance_war/AllianceWarController.h"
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
            WarStartNoticeGo, bottomBarGo, rewardGo, attackerPane);
  VG_MESSAGES(OnSiegeBtn);
}

void GuildBaseStatusPane::Init() {
  VistaPaneBase::Init();
  guildBaseBtn->onClick.set(guard([this] { OnGuildBaseBtn(); }));
  castleBtn->onClick.set(guard([this] { OnCastleBtn(); }));
}

bool GuildBaseStatusPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  events().onReqCastleInfo.add({this, "castle", guard([this](const auto& data) { OnReqCastleInfo(data); })});
  events().onUpdateSecond.add({this, "second", guard([this](std::int64_t time) { OnUpdateSecond(time); })});
  events().onUpdateSeed_ReportView.add(
      {this, "report", guard([this](const auto& report) { OnUpdateSeed_ReportView(report); })});
  return true;
}

bool GuildBaseStatusPane::UnRegisterUIHandler() {
  if (!AllianceWarPaneBase::UnRegisterUIHandler()) return false;
  events().onReqCastleInfo.remove(this, "castle");
  events().onUpdateSecond.remove(this, "second");
  events().onUpdateSeed_ReportView.remove(this, "report");
  return true;
}

void GuildBaseStatusPane::Show() {
  RegisterUIHandler();
  if (!mCastleInited) {
    InitDefaultLayout();
    return ReqCastleInfo();
  }
  OnStateUpdate(GameMain::unixtime());
  OnStateChange(State::Invalid);
  QueryState();
  AllianceWarPaneBase::Show();
}

void GuildBaseStatusPane::Hide() {
  rewardGo->Hide();
  attackerPane->Hide();
  UnRegisterUIHandler();
  VistaPaneBase::Hide();
}

void GuildBaseStatusPane::ReqCastleInfo() { war().ReqCastleInfo(); }

void GuildBaseStatusPane::OnReqCastleInfo(const AlliWarDataClass::CastleData& data) {
  isHaveAlliance = data.isHaveAlliance;
  isHaveCastle = data.isHaveCastle;
  castleXCoord = data.castleXCoord;
  castleYCoord = data.castleYCoord;
  mCastleInited = true;
  // A new answer may bring other facts: the state is decided anew.
  mState = State::End;
  Show();
}

void GuildBaseStatusPane::InitDefaultLayout() {
  troopInfoGo->setActive(false);
  WarStartNoticeGo->setActive(false);
  bottomBarGo->setActive(false);
  rewardGo->Hide();
  attackerPane->Hide();
}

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
  if (!isHaveAlliance)
    mState = State::HaveNoAlliance;
  else if (!isHaveCastle)
    mState = State::HaveNoCastle;
  const bool cannotAttend = mState == State::HaveNoAlliance || mState == State::HaveNoCastle;
  troopInfoGo->setActive(mState == State::Waring);
  canntAttendWarGo->setActive(cannotAttend);
  WarStartNoticeGo->setActive(mState == State::WarNotice);
  bottomBarGo->setActive(mState == State::WarNotice || mState == State::Waring);
  mState == State::WarReward ? rewardGo->Show() : rewardGo->Hide();
  mState == State::Waring ? attackerPane->Show() : attackerPane->Hide();
  // Without an alliance there is no castle to build; without a castle the chancellor builds one here.
  castleBtn->node().setActive(mState != State::HaveNoAlliance);
  guildBaseBtn->node().setActive(isHaveCastle);
  if (mState == State::HaveNoAlliance) canntAttendHintLab->text = VistaMediator::GetLocalizedString("Allw.noalliance");
  if (mState == State::HaveNoCastle) canntAttendHintLab->text = VistaMediator::GetLocalizedString("Allw.Cannotattend");
  if (mState == State::Waring || mState == State::WarReward) VistaPaneBase::Show();
  OnStateUpdate(GameMain::unixtime());
}

// The war's countdowns read in hours and days as well: a war a day away is not a few minutes away.
void GuildBaseStatusPane::OnStateUpdate(std::int64_t gameTime) {
  switch (mState) {
    case State::HaveNoAlliance:
    case State::HaveNoCastle:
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
    case State::End:
      break;
  }
  if (mTimeTemp < 1) QueryState();
}

void GuildBaseStatusPane::OnUpdateSeed_ReportView(const AlliWarDataClass::SeigeReport& report) {
  if (report.AnimatorId.empty() || !MenuMgr::exists()) return;
  MenuMgr::Instance().PopMenu();
  MenuMgr::Instance().PushMenuWithArray({"AllianceWarReplayMenu", report.AnimatorId});
}

void GuildBaseStatusPane::OnGuildBaseBtn() {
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
