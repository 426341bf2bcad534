/*
 * Lists the troops of the alliance's siege, with its free places and its countdown, in rows that
 * are borrowed from a shared cache. A change of phase goes through OnStateChange, which shows or
 * hides the list and, for a running siege, asks for its data; OnReqSiegeInfo then shows the pane
 * and InitTroop fills the rows. Rows go back to the cache before each filling and when the pane
 * hides. Two delegates tell the pane's owner whether the siege can be joined, and whether the pane
 * is shown and the player has joined.
 */
#include "alliance_war/panes/SiegeTroopPane.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaItemCacheManager.h"
#include "alliance_war/AllianceWarController.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"

namespace vellgard {
namespace {

using AlliWarDataClass::SiegeState;
using Views::Common::VistaItemCacheManager;
using CacheType = VistaItemCacheManager::CacheType;

AllianceWarController& war() { return AllianceWarController::Instance(); }

// Takes nodes that the template may lack; a null one is passed over.
void show(const Ref<Node>& node, bool on) {
  if (node) node->setActive(on);
}

}  // namespace

VG_DESCRIBE(ItemAllianceSiege) {
  VG_FIELDS(indexLab, playerNameLab, troopNumLab, recallBtn, generalIconPrefab, emptyGo, notEmptyGo, notMyTroopGo,
            marchingHintGo);
}
VG_DESCRIBE(SiegeTroopPane) {
  VG_FIELDS(troopsScrollView, uiGrid, uiGridTf, SiegeNotStartGo, scrollViewGo, ScrollBarGo, titleGo, SiegeStateDescLab,
            timeLab);
  VG_MESSAGES(ReqAttendSiege);
}

// A row.

void ItemAllianceSiege::AwakeInit() {
  if (generalIconPrefab && notEmptyGo) {
    // The icon is cloned once for the life of the row, under the part that is hidden for a free
    // place. Later fillings only give it new data.
    Node& icon = engine::clone(*generalIconPrefab, notEmptyGo.get());
    icon.setActive(true);
    mGeneralIconCom = icon.get<Views::GameCommonWidgets::GeneralIconWidget>();
  }
  if (recallBtn) recallBtn->onClick.set(guard([this] { OnRecallBtn(); }));
}

void ItemAllianceSiege::OnRecallBtn() {
  if (recallDelegation) recallDelegation(mTroopData);
}

// The order matters: SetIsEmpty clears the ownership, so SetIsMyTroop comes after it, and
// SetSiegeState reads the ownership, so it comes last.
void ItemAllianceSiege::Init(int index, const AlliWarDataClass::SiegeTroopData& troop,
                             AlliWarDataClass::SiegeState siegeState) {
  SetIndex(index);
  SetIsEmpty(false);
  InitGeneralIcon(troop);
  SetPlayerName(troop.playerName);
  PlayerId = troop.playerId;
  KnightId = troop.knightId;
  troopNumLab->text = Global::NumFormat(troop.troopAmount);
  SetIsMyTroop(QVRPlayer::CurrentPlayer().Tvuid == PlayerId);
  SetSiegeState(siegeState);
}

void ItemAllianceSiege::InitEmpty(int index, AlliWarDataClass::SiegeState siegeState) {
  // The player's name, the ids and the troop data of an earlier filling stay in the row;
  // SetIsEmpty hides the filled part and clears the ownership.
  SetIndex(index);
  SetIsEmpty(true);
  SetSiegeState(siegeState);
}

void ItemAllianceSiege::InitGeneralIcon(const AlliWarDataClass::SiegeTroopData& troop) {
  auto icon = makeShared<Views::CommonVO::GeneralIconViewObject>();
  icon->generalId = troop.knightName;
  icon->cityId = troop.cityOrder;
  icon->race = troop.raceId;
  if (mGeneralIconCom) mGeneralIconCom->Init(icon);
  // Kept for OnRecallBtn, which hands this copy to the delegate. It is stored even when the row
  // has no icon widget.
  mTroopData = troop;
}

void ItemAllianceSiege::SetIndex(int index) {
  mIndex = index;
  indexLab->text = std::to_string(index);
}

void ItemAllianceSiege::SetPlayerName(std::string name) {
  mPlayerName = std::move(name);
  playerNameLab->text = engine::Markup::escape(mPlayerName);
}

void ItemAllianceSiege::SetIsEmpty(bool empty) {
  mIsEmpty = empty;
  // Emptying a row also ends its ownership, so a reused row does not pass for the player's own
  // until SetIsMyTroop says so again.
  SetIsMyTroop(false);
  show(emptyGo, empty);
  show(notEmptyGo, !empty);
  indexLab->setTextColor(empty ? kEmptyIndex : kFilledIndex);
}

void ItemAllianceSiege::SetIsMyTroop(bool mine) {
  mIsMyTroop = mine;
  // Only a first setting, by ownership alone; SetSiegeState then adjusts the button and the mark
  // to the phase.
  recallBtn->node().setActive(mine);
  show(notMyTroopGo, !mine);
}

void ItemAllianceSiege::SetSiegeState(AlliWarDataClass::SiegeState state) {
  mSiegeState = state;
  const auto recall = [&](bool shown, bool enabled) {
    recallBtn->node().setActive(shown);
    recallBtn->setIsEnabled(enabled);
  };
  switch (state) {
    case AlliWarDataClass::SiegeState::Sieging:
    case AlliWarDataClass::SiegeState::SiegingEnd:
      // In SiegingEnd the player's own button stays in sight but greyed, since a troop can be
      // recalled only in Sieging.
      if (mIsMyTroop)
        recall(true, state == AlliWarDataClass::SiegeState::Sieging);
      else
        recallBtn->node().setActive(false);
      show(notMyTroopGo, !mIsMyTroop);
      show(marchingHintGo, false);
      return;
    case AlliWarDataClass::SiegeState::SiegeMarching:
      // On the march the button and the mark on others' troops both give way to the marching hint,
      // whoever owns the troop.
      recallBtn->node().setActive(false);
      show(notMyTroopGo, false);
      show(marchingHintGo, true);
      return;
    default:
      // In the remaining phases one's own button is shown greyed; on other rows it stays hidden,
      // as SetIsMyTroop left it.
      if (mIsMyTroop) recall(true, false);
      show(marchingHintGo, false);
      return;
  }
}

// The list.

bool SiegeTroopPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hearSiege(*this);
  return true;
}

// A siege that another officer laid, or that began while the game was away, is known here only from the next
// refresh. The list that would say there is none asks the realm instead; a siege in the answer changes the phase,
// and the phase fills the list.
void SiegeTroopPane::Show() {
  RegisterUIHandler();
  OnStateChange(war().SiegeState());
  if (mState == SiegeState::SiegeNotStart) war().ReqSiegeInfo();
  // Reports what the last filling found about joining. InitTroop reports again once the answer is
  // in.
  OnShowState(true, mHaveJoined);
}

void SiegeTroopPane::OnStateChange(SiegeState state) {
  mState = state;
  // Tells of the phase alone; whether the player has already joined goes separately through
  // isShowDelegate.
  if (canAttendSiegeDelegate) canAttendSiegeDelegate(state == SiegeState::Sieging);
  const auto listShown = [this](bool on) {
    show(titleGo, on);
    show(scrollViewGo, on);
    show(ScrollBarGo, on);
    show(SiegeNotStartGo, !on);
  };
  switch (state) {
    case SiegeState::SiegeNotStart:
      listShown(false);
      // With no siege there is nothing to wait for, so the pane comes up here. For a running siege
      // the base's Show comes with the answer.
      return AllianceWarPaneBase::Show();
    case SiegeState::Sieging:
    case SiegeState::SiegingEnd:
      listShown(true);
      SiegeStateDescLab->text = VistaMediator::GetLocalizedString("Allw.SeigePreparing");
      // Draws the countdown at once, so that the label does not keep the text of the phase before
      // until the next update.
      OnStateUpdate(GameMain::unixtime());
      return ReqSiegeInfo();
    case SiegeState::SiegeMarching:
      listShown(true);
      SiegeStateDescLab->text = VistaMediator::GetLocalizedString("Allw.Reaches") + "   " +
                                engine::Markup::escape(war().SiegeAttackCityName());
      OnStateUpdate(GameMain::unixtime());
      return ReqSiegeInfo();
    default:
      return;
  }
}

void SiegeTroopPane::ReqSiegeInfo() { war().GetSiegeInfo(); }

void SiegeTroopPane::OnReqSiegeInfo(const Shared<AlliWarDataClass::SiegeData>& data) {
  AllianceWarPaneBase::Show();
  // Without data the pane is still shown, and the rows of the last filling stay.
  if (data) InitTroop(*data);
}

void SiegeTroopPane::InitTroop(const AlliWarDataClass::SiegeData& siegeData) {
  // The old rows go back first, so that the cache can hand them out again below and the grid does
  // not mix them with the new ones.
  RecycleItems();
  mHaveJoined = false;
  const auto take = [this] {
    return VistaItemCacheManager::Instance().TakeRow<ItemAllianceSiege>(CacheType::ItemAllianceSiege, uiGridTf.get());
  };
  const int count = static_cast<int>(siegeData.troops.size());
  for (int i = 0; i < count; ++i) {
    ItemAllianceSiege* row = take();
    // When the cache gives no row, the filling stops there and the remaining troops are not
    // listed.
    if (!row) break;
    row->Init(i + 1, siegeData.troops[i], mState);
    // A row from the cache may have served before, so it gets this pane's delegate at each
    // filling.
    row->recallDelegation = guard([this](const AlliWarDataClass::SiegeTroopData& troop) { OnRecallTroopBtn(troop); });
    mHaveJoined = mHaveJoined || row->IsMyTroop();
  }
  // Free places are added only while the siege gathers, by the controller's phase at this moment,
  // whereas the rows are drawn by mState. With two troops and a siegeSlot of 3, they are numbered
  // 3, 4 and 5.
  const SiegeState now = war().SiegeState();
  if (now == SiegeState::Sieging || now == SiegeState::SiegingEnd)
    for (int k = 0; k < siegeData.siegeSlot; ++k)
      if (ItemAllianceSiege* row = take()) row->InitEmpty(count + k + 1, mState);
  if (troopsScrollView) troopsScrollView->ResetPosition();
  // Comes last, when the loop has settled whether the player is among the troops.
  OnShowState(true, mHaveJoined);
}

// The countdowns read in hours too: a march of an hour and more is no matter of minutes.
void SiegeTroopPane::OnStateUpdate(std::int64_t gameTime) {
  switch (mState) {
    case SiegeState::Sieging:
    case SiegeState::SiegingEnd:
      // Held at zero, so that an end which has passed before the phase changes does not count into
      // the negative: an end at 5000 reads as 0 at 5002.
      timeLab->text = Global::timeHHMMSSStr(std::max<std::int64_t>(0, war().SiegeEndTime() - gameTime));
      return;
    case SiegeState::SiegeMarching:
      timeLab->text = Global::timeHHMMSSStr(std::max<std::int64_t>(0, war().SiegeMarchEndTime() - gameTime));
      return;
    default:
      return;
  }
}

void SiegeTroopPane::ReqRecallTroop(const AlliWarDataClass::SiegeTroopData& troopData) {
  war().ReqRecallSiegeTroop(troopData);
}

void SiegeTroopPane::ReqAttendSiege() { war().ReqAttendSiege(); }

void SiegeTroopPane::OnShowState(bool isShow, bool isHaveJoined) {
  if (isShowDelegate) isShowDelegate(isShow, isHaveJoined);
}

// Looks the rows up under the grid at each call, so pointers from before a recycling should not be
// kept.
std::vector<ItemAllianceSiege*> SiegeTroopPane::rows() const { return rowsUnder<ItemAllianceSiege>(uiGridTf.get()); }

void SiegeTroopPane::RecycleItems() {
  VistaItemCacheManager::Instance().RecycleRowsUnder<ItemAllianceSiege>(CacheType::ItemAllianceSiege, uiGridTf.get());
}

// The row is not taken out: it keeps its number and turns into a free place. The search runs from
// the back and stops at the first troop of the player's own, so one call frees one place.
void SiegeTroopPane::DelMyTroopItem() {
  auto rows = this->rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (!(*it)->IsMyTroop()) continue;
    (*it)->SetIsEmpty(true);
    break;
  }
  if (troopsScrollView) troopsScrollView->ResetUIGrid();
}

void SiegeTroopPane::Hide() {
  // The owner is told first, with whether the player has joined; the rows then go back to the
  // cache, ready for the next showing.
  OnShowState(false, mHaveJoined);
  RecycleItems();
  AllianceWarPaneBase::Hide();
}

void SiegeTroopPane::HideAndClean() {
  // Unlike Hide, which keeps the rows for another showing, this empties the cache for this kind of
  // row.
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemAllianceSiege);
  OnShowState(false, mHaveJoined);
  AllianceWarPaneBase::HideAndClean();
}

void SiegeTroopPane::CleanImmediately() {
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemAllianceSiege);
  AllianceWarPaneBase::CleanImmediately();
}

}  // namespace vellgard
