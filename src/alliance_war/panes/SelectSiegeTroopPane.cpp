/*
 * Follows the phase of the alliance's siege and fills its places from the controller's answers.
 * OnStateChange dresses the pane for a phase and, while troops gather or march, asks for the
 * siege; the answer reaches InitSiege through OnReqSiegeInfo, which rebuilds the places and then
 * settles the join button. The places and the button both read mState, so the phase has to be set
 * before the answer is drawn. OnUpdateSecond redraws the chances and the countdown from the
 * controller's times.
 */
#include "alliance_war/panes/SelectSiegeTroopPane.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPane.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "engine/text/Markup.h"

namespace vellgard {
namespace {

using AlliWarDataClass::SiegeState;

AllianceWarController& war() { return AllianceWarController::Instance(); }

// Both phases count as gathering for the free places and the countdown, though joining and
// recalling are enabled in Sieging alone.
bool gathering(SiegeState state) { return state == SiegeState::Sieging || state == SiegeState::SiegingEnd; }

}  // namespace

VG_DESCRIBE(ItemSiegeTroopSlot) {
  VG_FIELDS(indexLab, playerNameLab, troopNumLab, recallBtn, emptyGo, NotMyTroopGo, marchingHintGo, generalIcon);
  VG_MESSAGES(OnRecallBtn);
}

VG_DESCRIBE(SelectSiegeTroopPane) {
  VG_FIELDS(seigeSlotList, attackCityNameLab, attackTimeLeftLab, siegeCntTensTex, siegeCntUnitsTex, seigeCntAddTimeLab,
            attachBtn, siegeReachGo, siegePerformingGo, noSiegeGo, reachCaption);
  VG_MESSAGES(ReqAttendSiege);
}

// A place of the siege.

void ItemSiegeTroopSlot::OnDataChanged() {
  const auto* slot = itemData().find<Slot>();
  if (!slot) return;
  indexLab->text = std::to_string(slot->index);
  mIsEmpty = !slot->troop;
  // A free place's number is faded to half.
  indexLab->tint.a = mIsEmpty ? 128 / 255.f : 1.f;
  // The filled look: the knight, his ruler and the troops.
  emptyGo->setActive(mIsEmpty);
  for (Node* part : {&playerNameLab->node(), &troopNumLab->node(), generalIcon ? &generalIcon->node() : nullptr})
    if (part) part->setActive(!mIsEmpty);
  // Cleared first, because the same row can be given new data, and a free place must not keep the
  // ownership of the troop before it.
  mIsMyTroop = false;
  if (slot->troop) {
    mTroopData = *slot->troop;
    playerNameLab->text = engine::Markup::escape(mTroopData.playerName);
    troopNumLab->text = Global::NumFormat(mTroopData.troopAmount);
    mIsMyTroop = QVRPlayer::CurrentPlayer().Tvuid == mTroopData.playerId;
    auto icon = makeShared<Views::CommonVO::GeneralIconViewObject>();
    icon->generalId = mTroopData.knightName;
    icon->cityId = mTroopData.cityOrder;
    icon->race = mTroopData.raceId;
    if (generalIcon) generalIcon->Init(icon);
  }
  // These two lines stand as they are in phases that SetSiegeState passes over; when troops gather
  // or march, it sets both again.
  recallBtn->node().setActive(mIsMyTroop);
  NotMyTroopGo->setActive(!mIsMyTroop && !mIsEmpty);
  SetSiegeState(slot->state);
}

void ItemSiegeTroopSlot::SetSiegeState(SiegeState state) {
  if (!gathering(state) && state != SiegeState::SiegeMarching) return;
  const bool marching = state == SiegeState::SiegeMarching;
  // One's own troop shows a working button in Sieging and a greyed one in SiegingEnd. On the march
  // the button goes and the hint takes its place.
  recallBtn->node().setActive(mIsMyTroop && !marching);
  recallBtn->setIsEnabled(state == SiegeState::Sieging);
  NotMyTroopGo->setActive(!mIsMyTroop && !marching && !mIsEmpty);
  marchingHintGo->setActive(marching);
}

int ItemSiegeTroopSlot::CompareTo(const VistaScrollViewItem& other) const {
  const auto* mine = itemData().find<Slot>();
  const auto* theirs = other.itemData().find<Slot>();
  // Gives -1, 0 or 1: place 2 against place 5 is 0 - 1 = -1, so it comes first. A row without its
  // data counts as equal.
  return mine && theirs ? (mine->index > theirs->index) - (mine->index < theirs->index) : 0;
}

void ItemSiegeTroopSlot::OnRecallBtn() {
  // A free place still holds the troop data of an earlier filling, so the check for emptiness
  // keeps that from being recalled.
  if (recallDelegation && !mIsEmpty) recallDelegation(mTroopData);
}

// The pane.

bool SelectSiegeTroopPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hearSiege(*this);
  return true;
}

void SelectSiegeTroopPane::Show() {
  RegisterUIHandler();
  attachBtn->onClick.set(guard([this] { ReqAttendSiege(); }));
  // Without a siege this brings the pane up at once. While troops gather or march, the base's Show
  // waits for the answer in OnReqSiegeInfo.
  OnStateChange(war().SiegeState());
  // As the siege tab does: a siege laid since the last refresh is asked for, and its phase fills the pane.
  if (mState == SiegeState::SiegeNotStart) war().ReqSiegeInfo();
  OnUpdateSecond(GameMain::unixtime());
}

// The pane's host holds it, not the menu stack: when the siege is over the pane closes itself.
void SelectSiegeTroopPane::close() {
  // The walk starts at the pane's own node, so the nearest menu pane above it is closed with
  // everything in it. Without one, the pane only puts itself away.
  for (Node* at = &node(); at; at = at->parent())
    if (auto* pane = at->get<VistaMenuPane>()) return pane->CloseMenu();
  HideAndClean();
}

void SelectSiegeTroopPane::NotifySiegeStateChange(SiegeState state) {
  // A siege that ends while the pane is open closes it. Show, in the same phase, goes to
  // OnStateChange directly and keeps the pane open with the words that there is none.
  if (state == SiegeState::SiegeNotStart) return close();
  OnStateChange(state);
}

void SelectSiegeTroopPane::fitToSiege(bool none) {
  Views::Common::VistaPopMenuPane* host = nullptr;
  for (Node* at = node().parent(); at && !host; at = at->parent()) host = at->get<Views::Common::VistaPopMenuPane>();
  if (!host || !host->frameBgSp || !attachBtn || !noSiegeGo) return;
  Node& button = attachBtn->node();
  // Taken only once: after the first fit without a siege the button has moved, and a second
  // reading would take the moved place for the template's.
  if (!buttonLaidOut) buttonLaidOut = button.localPosition();
  // Back to the template's place before anything is measured, so that repeated fits do not add up.
  button.setLocalPosition(*buttonLaidOut);
  if (!none) return fittedFrame.restore(*host->frameBgSp);
  constexpr float kGap = 24, kFootRoom = 40;
  const Node* space = button.parent();
  if (!space) return;
  // Both are measured in the space of the button's parent, the one its local position is in, so
  // that their difference can be added to it directly.
  const auto words = PaneWidget::boundsOf(*noSiegeGo, *space), laidOut = PaneWidget::boundsOf(button, *space);
  if (!words || !laidOut) return;
  // Up is positive here: the button's top goes a gap under the words.
  Vec3 at = *buttonLaidOut;
  // With the words ending at 100 and the button's top at -50, the shift is 100 - 24 + 50 = 126,
  // which puts the top at 76, the gap of 24 below the words.
  at.y += words->min.y - kGap - laidOut->max.y;
  button.setLocalPosition(at);
  fittedFrame.endUnder(*host->frameBgSp, button, kFootRoom);
}

void SelectSiegeTroopPane::OnStateChange(SiegeState state) {
  // Set before the rest, since OnUpdateSecond below picks its countdown by it.
  mState = state;
  if (noSiegeGo) noSiegeGo->setActive(state == SiegeState::SiegeNotStart);
  // Comes after the words are switched on or off, because the fit measures them.
  fitToSiege(state == SiegeState::SiegeNotStart);
  switch (state) {
    case SiegeState::SiegeNotStart:
      // No troops gather and none march: the pane says there is no siege, and how one is laid.
      siegePerformingGo->setActive(false);
      siegeReachGo->setActive(false);
      attackCityNameLab->text.clear();
      attackTimeLeftLab->text.clear();
      attachBtn->setIsEnabled(false);
      return AllianceWarPaneBase::Show();
    case SiegeState::Sieging:
    case SiegeState::SiegingEnd:
    case SiegeState::SiegeMarching: {
      const bool marching = state == SiegeState::SiegeMarching;
      siegePerformingGo->setActive(!marching);
      siegeReachGo->setActive(marching);
      if (marching) {
        attackCityNameLab->text = engine::Markup::escape(war().SiegeAttackCityName());
        // The target's name goes on the line of the words before it, and gives way before the countdown.
        if (reachCaption) placeAfterText(*reachCaption, *attackCityNameLab, "   ", true);
      }
      // Goes by the phase alone. Once the places are known, QueryAttachBtnState also greys the
      // button for a member who has joined.
      attachBtn->setIsEnabled(state == SiegeState::Sieging);
      OnUpdateSecond(GameMain::unixtime());
      war().GetSiegeInfo();
      return;
    }
    case SiegeState::InValid:
      return close();
  }
}

void SelectSiegeTroopPane::OnReqSiegeInfo(const Shared<AlliWarDataClass::SiegeData>& data) {
  AllianceWarPaneBase::Show();
  // An answer without data still brings the pane up but leaves its places as they were.
  if (data) InitSiege(*data);
}

void SelectSiegeTroopPane::InitSiege(const AlliWarDataClass::SiegeData& data) {
  SetSiegeCnt(war().SiegeCnt());
  seigeSlotList->Clear();
  mHaveJoined = false;
  // Numbers run from 1 through the troops and on into the free places: two troops and a siegeSlot
  // of 3 give troops at 1 and 2 and free places at 3, 4 and 5.
  int index = 0;
  for (const auto& troop : data.troops) {
    auto& row =
        *seigeSlotList->AddItem(Value::box(ItemSiegeTroopSlot::Slot{++index, troop, mState})).get<ItemSiegeTroopSlot>();
    row.recallDelegation = guard([](const AlliWarDataClass::SiegeTroopData& mine) { war().ReqRecallSiegeTroop(mine); });
    // IsMyTroop is worked out in OnDataChanged, so this relies on AddItem having filled the row
    // before it returns.
    mHaveJoined = mHaveJoined || row.IsMyTroop();
  }
  if (gathering(war().SiegeState()))
    for (int k = 0; k < data.siegeSlot; ++k)
      seigeSlotList->AddItem(Value::box(ItemSiegeTroopSlot::Slot{++index, std::nullopt, mState}));
  // Has to follow the loop over the troops, which finds out whether the player is among them.
  QueryAttachBtnState();
}

void SelectSiegeTroopPane::SetSiegeCnt(int count) {
  // OnUpdateSecond comes through here at each call, so the digits are drawn again only when the
  // count has changed.
  if (count == mSiegeCnt) return;
  mSiegeCnt = count;
  DrawSiegeCount(*siegeCntTensTex, *siegeCntUnitsTex, count);
}

void SelectSiegeTroopPane::QueryAttachBtnState() {
  attachBtn->setIsEnabled(mState == SiegeState::Sieging && !mHaveJoined);
}

void SelectSiegeTroopPane::ReqAttendSiege() { war().ReqAttendSiege(); }

// The countdowns read in hours too, as a chance that returns in four hours does not return in minutes.
void SelectSiegeTroopPane::OnUpdateSecond(std::int64_t gameTime) {
  SetSiegeCnt(war().SiegeCnt());
  // The wait is held at zero: a chance due at 1000 reads as 0 at 1003, not as -3, until the
  // controller's count catches up.
  seigeCntAddTimeLab->text = war().SiegeCnt() < war().MaxSiegeCnt()
                                 ? nextChanceText(std::max<std::int64_t>(0, war().SiegeCntAddTime() - gameTime))
                                 : Datas::getArString("Allw.Full");
  OnStateUpdate(gameTime);
}

void SelectSiegeTroopPane::OnStateUpdate(std::int64_t gameTime) {
  // Gathering counts down to the end of the siege and marching to the arrival. In other phases the
  // text is left alone.
  if (gathering(mState))
    attackTimeLeftLab->text = Global::timeHHMMSSStr(std::max<std::int64_t>(0, war().SiegeEndTime() - gameTime));
  else if (mState == SiegeState::SiegeMarching)
    attackTimeLeftLab->text = Global::timeHHMMSSStr(std::max<std::int64_t>(0, war().SiegeMarchEndTime() - gameTime));
}

}  // namespace vellgard
