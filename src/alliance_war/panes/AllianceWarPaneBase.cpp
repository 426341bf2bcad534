/*
 * Carries a war pane from its request to its leaving. Show starts the hearing first, then either
 * sends the pane's request or shows the pane at once; InitNetRequestEnd, called when the answer is
 * in, sets the pause and shows it. What is heard through the pane's helpers leaves its own undoing
 * in hearings_, which UnRegisterUIHandler runs. The tabbed screen at the end passes hiding,
 * cleaning and the back key on to its three panes.
 */
#include "alliance_war/panes/AllianceWarPaneBase.h"

#include "Views/Common/VistaInput.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "net/socket/MsgNotifyController.h"

namespace vellgard {

VG_DESCRIBE(AllianceWarPaneBase) {}
VG_DESCRIBE(AllianceWarInfoPane) {
  VG_FIELDS(topTapController, baseStatusBtn, guildHonorRankBtn, myHonorInfoBtn, baseStatusPane, guildHonorRankPane,
            myHonorInfoPane);
}

AllianceWarUIEvtManager& AllianceWarPaneBase::events() { return AllianceWarController::Instance().UIEvtManager(); }

engine::Tracked& AllianceWarPaneBase::warEvents() { return AllianceWarController::Instance(); }

// It hears from here, even while it waits for the answer that shows it, until it leaves.
bool AllianceWarPaneBase::RegisterUIHandler() {
  // False on a repeated call tells a derived pane not to add its handlers again; otherwise a
  // second Show would answer each event twice.
  if (std::exchange(IsEvtRegisted, true)) return false;
  NoteOnScreen();
  return true;
}

bool AllianceWarPaneBase::UnRegisterUIHandler() {
  // The request goes too, so a pane that wants one must set it again before its next Show.
  UnSetInitNetReqFunc();
  // The list is emptied before the undoings run, so a second call finds nothing left to remove.
  for (const auto& stop : std::exchange(hearings_, {})) stop();
  return std::exchange(IsEvtRegisted, false);
}

void AllianceWarPaneBase::hearCastleNews(std::function<void(const Hash&)> callback) {
  Subscribers<int, const Hash&>& notices = MsgNotifyController::instance().onNotice;
  const int ticket = notices.add(guard([callback = std::move(callback)](int type, const Hash& figures) {
    if (type == MsgNotifyController::kAllianceCastleNotice) callback(figures);
  }));
  hearings_.push_back([ticket] { MsgNotifyController::instance().onNotice.remove(ticket); });
}

void AllianceWarPaneBase::InitNetRequestEnd() {
  // The test in Show is strict: after an answer at 1000 a Show at 1010 still sends nothing, and
  // one at 1011 asks again.
  nextInitNetReqTime = GameMain::unixtime() + kRequestPause;
  VistaPaneBase::Show();
}

void AllianceWarPaneBase::DrawSiegeCount(PaneImage& tens, PaneImage& units, int count) {
  if (count < 0 || count > 99) return;
  const auto digit = [](PaneImage& image, int value) {
    image.setPicture("Textures/UI/icon/" + std::to_string(value));
    image.node().setActive(true);
  };
  // 42 puts 4 in tens and 2 in units; 7 goes into tens and hides units, which the next count of
  // two digits turns on again.
  if (count >= 10) {
    digit(tens, count / 10);
    digit(units, count % 10);
  } else {
    digit(tens, count);
    units.node().setActive(false);
  }
}

std::string AllianceWarPaneBase::nextChanceText(std::int64_t secondsLeft) {
  return Datas::getArString("Allw.NextChanceIn", {Global::timeHHMMSSStr(secondsLeft)});
}

void AllianceWarPaneBase::Show() {
  RegisterUIHandler();
  if (mInitNetRequestDelegate && nextInitNetReqTime < GameMain::unixtime()) return mInitNetRequestDelegate();
  VistaPaneBase::Show();
}

void AllianceWarInfoPane::Init() {
  InitTab();
  VistaMenuPane::Init();
}

void AllianceWarInfoPane::InitTab() {
  topTapController->AddTabPair(baseStatusBtn.get(), baseStatusPane.get());
  topTapController->AddTabPair(guildHonorRankBtn.get(), guildHonorRankPane.get());
  topTapController->AddTabPair(myHonorInfoBtn.get(), myHonorInfoPane.get());
}

void AllianceWarInfoPane::Show() {
  VistaPaneBase::Show();
  InitMenuHeadInfo(VistaMediator::GetLocalizedString("Alliance War"));
  topTapController->ShowTab(*baseStatusBtn);
}

void AllianceWarInfoPane::Hide() {
  for (const auto& pane : {baseStatusPane, guildHonorRankPane, myHonorInfoPane}) pane->Hide();
  VistaPaneBase::Hide();
}

bool AllianceWarInfoPane::OnBackButton() {
  // The first active pane that takes the key ends the search; only when none does is the menu
  // itself asked.
  for (const auto& pane : {baseStatusPane, guildHonorRankPane, myHonorInfoPane})
    if (pane && pane->IsActive() && pane->OnBackButton()) return true;
  return VistaMenuPane::OnBackButton();
}

void AllianceWarInfoPane::CleanImmediately() {
  for (const auto& pane : {baseStatusPane, guildHonorRankPane, myHonorInfoPane}) pane->CleanImmediately();
  VistaMenuPane::CleanImmediately();
}

}  // namespace vellgard
