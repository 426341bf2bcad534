/*
 * Steers the war hall between its model, which is asked for data, and its view, which shows rows
 * and windows. Init joins the two by callbacks: a tap in the view becomes a call on the model, and
 * the model's answer comes back as a Hash that a Refresh method converts, keeps and shows. The
 * view holds the current tab and boss kind, and reloads go by them. Update polls
 * WarHallDataController for what a sent march or a rally join has left there, and reloads the
 * matching list.
 */
#include "bosses/WarHallController.h"

#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "bosses/WarHallDataController.h"
#include "bosses/WarHallModel.h"
#include "bosses/screens/BossRewardWindow.h"
#include "bosses/screens/WarHallMenuView.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

using Tab = WarHallMenuView::ButtonState;
using Kind = WarHallMenuView::SecondaryButtonState;
// These numbers go to the model with a request and come back with its answer, where they decide
// which list is filled.
enum BossKindType { PersonalType = 1, RallyType = 2 };
// Values of the data controller's slot for a sent march; Nothing also clears the join slot.
enum HandOver { Nothing = 0, PersonalSent = 1, RallySent = 2 };
enum JoinOutcome { JoinSent = 1, JoinRefused = 2 };

bool personalOpen() { return PersonalBossVO::PersonalBossEventData::ActivityOpen() == 1; }
bool rallyOpen() { return RallyBossVO::RallyBossEventData::ActivityOpen() == 1; }
void toast(const std::string& key) { GUICommon::Instance().ToastMsg(Datas::getArString(key)); }

}  // namespace

VG_DESCRIBE(WarHallControllerCallJS) {}
VG_DESCRIBE(WarHallControllerJ) {}
VG_DESCRIBE(WarHallController) {
  VG_FIELDS(view, model, warHallCJ);
  VG_MESSAGES(OpenChallengeList, OpenMyBoss, OpenRallyHall, OpenPersonalBoss, OpenRallyBoss, ClickiButton,
              ClickCloseBossRewardWindow, OnClickNextButton, OnClickCloseBuyAndUseWindowButton);
}

void WarHallControllerJ::ClickiButton() {
  openInGameHelp("other", "warHall", Datas::getArString("IngameHelp.WarHall_Title"));
}

// The callbacks are set before a page opens, because opening one already asks the model for data.
void WarHallController::InitWithObject(const Value& obj) {
  Init();
  OnInitWithData(obj);
}

void WarHallController::Init() {
  if (model) {
    model->onRefreshChallengeListData =
        guard([this](const Hash& data, int type) { RefreshChallengeListDatas(data, type); });
    model->onRefreshMyBossListData = guard([this](const Hash& data, int type) { RefreshMyBossListDatas(data, type); });
    model->onRefreshRallyHallListData = guard([this](const Hash& data) { RefreshRallyHallListDatas(data); });
    model->onShowBossReward =
        guard([this](const Hash& data, const std::string& name, int level) { ShowBossReward(data, name, level); });
    model->onClickSummonButton = guard([this](int itemId, int remain, const std::string& name) {
      OnClickSummonButtonEndBuyAndUseWindowOpen(itemId, remain, name);
    });
  }
  if (!view) return;
  view->onClickItem_OpenBossRewardList = guard(
      [this](int type, int iid, const std::string& name, int level) { OpenBossRewardList(type, iid, name, level); });
  view->onClickItem_SummonBoss = guard([this](int itemId) { SummonBoss(itemId); });
  view->onClickItem_MyBossAttack = guard([this](int x, int y) { PersonalBossAttackMarch(x, y); });
  view->onClickItem_MyBossPosition = guard([this](int x, int y) { GoToMapBossPosition(x, y); });
  view->onClickItem_MyBossRally = guard([this](int x, int y, int bossId) { RallyBossRallyMarch(x, y, bossId); });
  view->onClickItem_MyBossManage = guard([this](int bossId) { OpenRallyBossManagerWindow(bossId); });
  view->onClickItem_OpenRallyBossManagerWindow = guard([this](int bossId) { OpenRallyBossManagerWindow(bossId); });
  view->refreshPersonalCallback = guard([this] { OpenPersonalBoss(); });
  view->refreshRallyCallback = guard([this] { OpenRallyBoss(); });
  view->refreshRallyHallCallback = guard([this] { OpenRallyHall(); });
  view->onClickItem_ClickJoinButton =
      guard([this](RallyHallItemState state, int bossId) { RallyHallItemClickJoin(state, bossId); });
  view->onClickItem_MyRallyBossPosition = guard([this](int x, int y) { GoToMapBossPosition(x, y); });
}

void WarHallController::OnInitWithData(const Value&) { InitializeBossData(); }

// The saved state names a tab and, except for the rally hall, a kind. The kind is set before the
// tab opens, since JudgeActivityState reads it.
void WarHallController::InitializeBossData() {
  if (!view) return;
  switch (WarHallDataController::instance().GetWarHall_CurrentState()) {
    case list_personal:
      Global::Log("The war hall opens on the personal bosses to summon");
      view->currentSecondaryButtonState = Kind::PersonalBoss;
      return OpenChallengeList();
    case list_rally:
      Global::Log("The war hall opens on the rally bosses to summon");
      view->currentSecondaryButtonState = Kind::RallyBoss;
      return OpenChallengeList();
    case myboss_personal:
      Global::Log("The war hall opens on the player's personal bosses");
      view->currentSecondaryButtonState = Kind::PersonalBoss;
      return OpenMyBoss();
    case myboss_rally:
      Global::Log("The war hall opens on the player's rally bosses");
      view->currentSecondaryButtonState = Kind::RallyBoss;
      return OpenMyBoss();
    case rallyhall:
      Global::Log("The war hall opens on the rally hall");
      return OpenRallyHall();
    default:
      return;
  }
}

// JudgeActivityState reads the tab from the view, so it has to be stored first; the same holds for
// the two methods below.
void WarHallController::OpenChallengeList() {
  view->currentButtonState = Tab::ChallengeList;
  view->ChangeButtonSelectedState();
  JudgeActivityState();
}

void WarHallController::OpenMyBoss() {
  view->currentButtonState = Tab::MyBoss;
  view->ChangeButtonSelectedState();
  JudgeActivityState();
}

void WarHallController::OpenRallyHall() {
  view->currentButtonState = Tab::RallyHall;
  view->ChangeButtonSelectedState();
  JudgeActivityState();
  if (model) model->SetSpLightEqualSeed();
}

// Decides what the current tab loads. The rally hall has no kinds and asks for its list directly;
// the player's own bosses keep the chosen kind whether or not its event is open.
void WarHallController::JudgeActivityState() {
  const Tab tab = view->currentButtonState;
  if (tab == Tab::RallyHall) {
    if (model) model->ReqRallyHall();
    return;
  }
  if (tab == Tab::ChallengeList) {
    // With only the personal event closed the choice ends on rally, with only the rally event
    // closed on personal. With both closed the second line wins, and OpenKind shows the tip under
    // personal bosses.
    if (!personalOpen()) view->currentSecondaryButtonState = Kind::RallyBoss;
    if (!rallyOpen()) view->currentSecondaryButtonState = Kind::PersonalBoss;
  }
  OpenKind(view->currentSecondaryButtonState == Kind::RallyBoss);
}

void WarHallController::OpenPersonalBoss() { OpenKind(false); }
void WarHallController::OpenRallyBoss() { OpenKind(true); }

// Stores the kind and loads it into the current tab. In the rally hall it only moves the
// selection, since that list does not depend on the kind.
void WarHallController::OpenKind(bool rally) {
  view->currentSecondaryButtonState = rally ? Kind::RallyBoss : Kind::PersonalBoss;
  view->ChangeSecondaryButtonSelectedState();
  const int type = rally ? RallyType : PersonalType;
  switch (view->currentButtonState) {
    case Tab::ChallengeList:
      // A closed event shows its tip and asks the model for nothing.
      if (!(rally ? rallyOpen() : personalOpen()))
        return view->ShowAreaTips(Datas::getArString("WarHall.Tips_Text1"), 1);
      view->ShowAreaScroll();
      if (model) model->RefreshChallengeListDatas(type);
      return;
    case Tab::MyBoss:
      // Whether rows or a tip appear is left to RefreshMyBossListDatas, once the answer tells how
      // many there are.
      if (model) model->RefreshMyBossListDatas(type);
      return;
    case Tab::RallyHall:
      return;
  }
}

void WarHallController::ClickiButton() {
  if (warHallCJ) warHallCJ->ClickiButton();
}

void WarHallController::ClickCloseBossRewardWindow() {
  if (view) view->CloseBossRewardWindow();
}

void WarHallController::OnClickNextButton() {
  if (!view || !view->buyAndUseWindow) return;
  // The id is read from the window, so this comes before closing it.
  if (model) model->BossItemUse(view->buyAndUseWindow->bossId);
  view->CloseBuyAndUseWindow();
}

void WarHallController::OnClickCloseBuyAndUseWindowButton() {
  if (view) view->CloseBuyAndUseWindow();
}

// Opens the current tab again, which asks the model for fresh data; the challenge list is left
// alone.
void WarHallController::RefreshFromManagerWindow() {
  if (!view) return;
  if (view->currentButtonState == Tab::MyBoss) OpenMyBoss();
  if (view->currentButtonState == Tab::RallyHall) OpenRallyHall();
}

void WarHallController::CloseMenu() {
  Global::Log("The war hall closes for the map");
  auto& hall = WarHallDataController::instance();
  // The hall's own action is taken out before the delegate actions run, and the handle is zeroed
  // so that it is not used again.
  hall.removeAction(refreshAction);
  refreshAction = 0;
  hall.RunDelegateActions();
}

// Row taps.

void WarHallController::OpenBossRewardList(int type, int iid, const std::string& bossName, int currentLevel) {
  if (model) model->ReqShowBossReward(type, iid, bossName, currentLevel);
}
void WarHallController::SummonBoss(int itemId) {
  if (model) model->ClickSummonBoss(itemId);
}
void WarHallController::PersonalBossAttackMarch(int x, int y) {
  if (model) model->PersonalBossAttackMarch(x, y);
}
void WarHallController::RallyBossRallyMarch(int x, int y, int bossId) {
  if (model) model->RallyBossRallyMarch(x, y, bossId);
}
void WarHallController::OpenRallyBossManagerWindow(int bossId) {
  if (model) model->OpenRallyBossManagerWindow(bossId);
}

void WarHallController::GoToMapBossPosition(int x, int y) {
  // The hall closes even without a model; only the jump on the map needs one.
  CloseMenu();
  if (model) model->GoToMap(x, y);
}

// Join does not join yet: it opens the manager window for that boss. The other two states only
// show the player a message.
void WarHallController::RallyHallItemClickJoin(RallyHallItemState state, int bossId) {
  switch (state) {
    case RallyHallItemState::Join:
      return OpenRallyBossManagerWindow(bossId);
    case RallyHallItemState::Joined:
      return toast("WarHall.Tips_Text3");
    case RallyHallItemState::CannotJoin:
      return toast("WarHall.Tips_Text8");
  }
}

// Answers.

void WarHallController::RefreshChallengeListDatas(const Hash& data, int type) {
  // Both are dropped before the new one is read, so at most one kind is held; an unknown type
  // leaves both empty and the view as it was.
  challengeList_PersonalBossData = nullptr;
  challengeList_RallyBossData = nullptr;
  if (type == RallyType) {
    challengeList_RallyBossData = RallyBossVO::ChallengeList_RallyBossData::ConvertTo_ChallengeListRallyBossData(data);
    view->Rally_Initialize(challengeList_RallyBossData);
  } else if (type == PersonalType) {
    challengeList_PersonalBossData =
        PersonalBossVO::ChallengeList_PersonalBossData::ConvertTo_ChallengeListPersonalBossData(data);
    view->Personal_Initialize(challengeList_PersonalBossData);
  }
}

void WarHallController::RefreshMyBossListDatas(const Hash& data, int type) {
  myBoss_PersonalBossData = nullptr;
  myBoss_RallyBossData = nullptr;
  // Stays 0 when the conversion gives null, so that case shows the same tip as an empty list.
  std::size_t rows = 0;
  if (type == RallyType) {
    myBoss_RallyBossData = RallyBossVO::MyBoss_RallyBossData::ConvertTo_MyBossRallyBossData(data);
    rows = myBoss_RallyBossData ? myBoss_RallyBossData->myBoss_RallyBossItemDatas.size() : 0;
  } else if (type == PersonalType) {
    myBoss_PersonalBossData = PersonalBossVO::MyBoss_PersonalBossData::ConvertTo_MyBossPersonalBossData(data);
    rows = myBoss_PersonalBossData ? myBoss_PersonalBossData->myBoss_PersonalBossItemDatas.size() : 0;
  } else {
    return;
  }
  if (rows == 0) return view->ShowAreaTips(Datas::getArString("WarHall.Tips_Text2"), 2);
  view->ShowMyBossScroll();
  if (type == RallyType)
    view->MyBoss_Rally_Initialize(myBoss_RallyBossData);
  else
    view->MyBoss_Personal_Initialize(myBoss_PersonalBossData);
}

// No data and no rows both end in the tip; the scroll is shown only when there is something to
// fill it.
void WarHallController::RefreshRallyHallListDatas(const Hash& data) {
  rallyHall_ListData = RallyBossVO::RallyHall_ListData::ConvertTo_RallyHallListData(data);
  if (!rallyHall_ListData || rallyHall_ListData->rallyHall_ListItemDatas.empty())
    return view->ShowAreaTips(Datas::getArString("WarHall.Tips_Text9"), 2);
  view->ShowAreaRallyHallScroll();
  view->RallyHall_Initialize(rallyHall_ListData);
}

void WarHallController::ShowBossReward(const Hash& data, const std::string& bossName, int currentLevel) {
  view->ShowBossRewardWindow();
  if (view->bossRewardWindow) view->bossRewardWindow->RefreshByBossRewardDatas(data, bossName, currentLevel);
}

void WarHallController::OnClickSummonButtonEndBuyAndUseWindowOpen(int itemId, int remainBuyNumber,
                                                                  const std::string& bossName) {
  view->ShowBuyAndUseWindow();
  if (view->buyAndUseWindow) view->buyAndUseWindow->OpenBuyAndUseWindow(itemId, remainBuyNumber, bossName);
}

// What the march dialog hands back.

void WarHallController::Update() { handOver(); }

// Runs on every update. Each of the two slots is emptied before its reload, so one piece of news
// is handled once and not again on the next frame. Both can be handled in one pass: with a
// personal march sent and a join refused, the personal bosses reload first, then the rally hall
// takes over.
void WarHallController::handOver() {
  auto& hall = WarHallDataController::instance();
  if (const int sent = hall.GetWarHall_MyBossTypeState(); sent == PersonalSent || sent == RallySent) {
    hall.SetWarHall_MyBossTypeState(Nothing);
    Global::Log(sent == PersonalSent ? "A march has left: the personal bosses reload"
                                     : "A march has left: the rally bosses reload");
    // The tab stays as it is: on the player's own bosses the rows reload, on the rally hall only
    // the kind changes.
    if (sent == PersonalSent)
      OpenPersonalBoss();
    else
      OpenRallyBoss();
  }
  const int joined = hall.GetWarHall_RallyHallJoinTeam();
  // Any other value is left in its slot.
  if (joined != JoinSent && joined != JoinRefused) return;
  hall.SetWarHall_RallyHallJoinTeam(Nothing);
  Global::Log(joined == JoinSent ? "The rally has been joined: the rally hall reloads"
                                 : "The rally was not joined: the rally hall reloads");
  if (model) model->CloseRallyBossManagerWindow();
  OpenRallyHall();
  // A refusal takes its text key from the preferences, since toast looks up whatever it is given
  // as a key.
  if (joined == JoinSent)
    toast("WarHall.Tips_Text4");
  else
    toast(engine::preferences::getString("WarHall_Tips_Text"));
}

}  // namespace vellgard
