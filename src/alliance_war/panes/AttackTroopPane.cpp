/*
 * Keeps the marches of one answer in mComingTroopData, cuts them into pages here and counts them
 * down each second. Show sets the request and leaves it to the base pane whether to send it; the
 * answer runs through InitData and countAndShow to ShowPage, which the page bar also calls. A
 * row's button leads to ShowAttackDetail, which fills a single detail pane and slides it and the
 * list. Whatever closes the detail or hides the pane has to bring both back to their places.
 */
#include "alliance_war/panes/AttackTroopPane.h"

#include <algorithm>

#include <fmt/format.h>

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaItemCacheManager.h"
#include "alliance_war/AllianceWarController.h"
#include "alliance_war/panes/ComingAttackDetailPane.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "engine/text/Markup.h"
#include "ui/widgets/Button4Page.h"

namespace vellgard {

VG_DESCRIBE(ItemAllianceAttacker) {
  VG_FIELDS(targetInfoLab, arrivalTimeLab, detailBtn, personAttackerMark, siegeAttackerMark);
  VG_MESSAGES(OnDetailBtn);
}
VG_DESCRIBE(AttackTroopPane) {
  VG_FIELDS(comingAttackNumLab, troopsScrollView, pageBarCom, attackListMoveCom, attackDetailMoveCom, attackDetailGrid);
}

std::string ItemAllianceAttacker::targetInfo(const AlliWarDataClass::CommingAttackData& attack) {
  // A personal attack is named after its ruler, any other march after its alliance; OnDataChanged
  // picks the mark by the same test.
  const bool alone = attack.marchType == Constant::MarchType::GUILD_PERSONAL_ATTACK;
  const std::string& name = alone ? attack.attackerUserName : attack.attackerAllyName;
  return withColon(VistaMediator::GetLocalizedString(alone ? "Allw.Attackfrom" : "Allw.Siegefrom")) +
         fmt::format(" {0} ({1}, {2})", engine::Markup::escape(name), attack.fromXCoord, attack.fromYCoord);
}

// A march may be hours away: the countdown reads in hours as well.
std::string ItemAllianceAttacker::arrivalInfo(const AlliWarDataClass::CommingAttackData& attack, std::int64_t now) {
  // Held at zero: with an arrival at 1000 and the clock at 1005 the row reads no time left, not
  // minus five seconds.
  return withColon(VistaMediator::GetLocalizedString("Common.Arrival")) + " " +
         Global::timeHHMMSSStr(std::max<std::int64_t>(0, attack.arrivalTime - now));
}

void ItemAllianceAttacker::OnDataChanged() {
  if (detailBtn) detailBtn->onClick.set(guard([this] { OnDetailBtn(); }));
  const auto* attack = itemData().find<AlliWarDataClass::CommingAttackData>();
  if (!attack) return;
  const bool alone = attack->marchType == Constant::MarchType::GUILD_PERSONAL_ATTACK;
  if (personAttackerMark) personAttackerMark->node().setActive(alone);
  if (siegeAttackerMark) siegeAttackerMark->node().setActive(!alone);
  targetInfoLab->text = targetInfo(*attack);
  // Writes the countdown at once, so a new row does not wait for the next second to show its time.
  OnUpdateSecond(GameMain::unixtime());
}

void ItemAllianceAttacker::OnDetailBtn() {
  // The list sets the callback only after the row has been added, so it may still be empty here.
  if (!showDetailCallBack) return;
  if (const auto* attack = itemData().find<AlliWarDataClass::CommingAttackData>()) showDetailCallBack(*attack);
}

void ItemAllianceAttacker::OnUpdateSecond(std::int64_t gameTime) {
  if (const auto* attack = itemData().find<AlliWarDataClass::CommingAttackData>())
    arrivalTimeLab->text = arrivalInfo(*attack, gameTime);
}

void AttackTroopPane::Init() {
  AllianceWarPaneBase::Init();
  // Turning a page asks the server for nothing, as the whole list is held here.
  pageBarCom->ShowPageCallBack = guard([this](int page) { ShowPage(page); });
}

bool AttackTroopPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqAttackerTroops, "attacks", [this](const auto& troops) { OnReqAttackerTroops(troops); });
  hear(events().onUpdateSecond, "second", [this](std::int64_t time) { OnUpdateSecond(time); });
  return true;
}

void AttackTroopPane::Show() {
  RegisterUIHandler();
  // Set on each Show, because UnRegisterUIHandler drops the request when the pane leaves.
  SetInitNetReqFunc([] { AllianceWarController::Instance().ReqAttackers(1); });
  AllianceWarPaneBase::Show();
}

void AttackTroopPane::OnReqAttackerTroops(const std::vector<AlliWarDataClass::CommingAttackData>& troops) {
  // Starts the pause: a Show within the next ten seconds sends no request and relies on the list
  // stored below.
  InitNetRequestEnd();
  InitData(troops);
}

void AttackTroopPane::InitData(const std::vector<AlliWarDataClass::CommingAttackData>& troopData) {
  mComingTroopData = troopData;
  countAndShow(1);
}

void AttackTroopPane::countAndShow(int page) {
  MaxPage = pagesFor(mComingTroopData.size(), kPerPage);
  comingAttackNumLab->text = Datas::getArString("Allw.IncomingCount", {static_cast<int>(mComingTroopData.size())});
  // std::clamp needs an upper bound of at least 1, so pagesFor must give one page even for an
  // empty list. On page 3 of 41 marches, one arrival leaves 40 on two pages, and page 2 is shown.
  ShowPage(std::clamp(page, 1, MaxPage));
}

// Expects a page from 1 to MaxPage, which countAndShow makes sure of; the number goes on to the
// page bar unchecked.
void AttackTroopPane::ShowPage(int page) {
  troopsScrollView->Clear();
  for (const auto& attack : pageOf(mComingTroopData, page, kPerPage)) {
    Node& row = troopsScrollView->AddItem(Value::box(attack));
    if (auto* attacker = row.get<ItemAllianceAttacker>())
      attacker->showDetailCallBack = guard([this](const auto& data) { ShowAttackDetail(data); });
  }
  pageBarCom->SetPageInfo(page, MaxPage);
}

// A march arriving exactly now counts as arrived: of arrivals at 100, 105 and 110, the second 105
// leaves only the last. The page is built anew only when something was dropped; otherwise just the
// rows' times change.
void AttackTroopPane::OnUpdateSecond(std::int64_t gameTime) {
  // A march that has reached the keep is no longer on its way: it leaves the list, and the count falls with it.
  if (std::erase_if(mComingTroopData, [gameTime](const auto& attack) { return attack.arrivalTime <= gameTime; }) > 0)
    countAndShow(pageBarCom->CurPage());
  for (const auto& row : troopsScrollView->GetAllItems())
    if (auto* attacker = dynamic_cast<ItemAllianceAttacker*>(row.get())) attacker->OnUpdateSecond(gameTime);
}

// A march's detail slides in over the list.

ComingAttackDetailPane* AttackTroopPane::AttackDetailPane() {
  // If the item cannot be made, the pointer stays null and the next call tries again, so callers
  // must test the result.
  if (!mAttackDetailPane && attackDetailGrid) {
    const auto item = VistaItem::CreateVistaItem(attackDetailGrid.get(), ComingAttackDetailPane::ResPath);
    mAttackDetailPane = item ? item->node().get<ComingAttackDetailPane>() : nullptr;
    if (auto* grid = attackDetailGrid->get<engine::PaneLayout>()) grid->reposition();
  }
  return mAttackDetailPane.get();
}

void AttackTroopPane::ShowAttackDetailPane() {
  if (ComingAttackDetailPane* detail = AttackDetailPane()) detail->Show();
}

void AttackTroopPane::HideAttackDetailPane() {
  if (mAttackDetailPane) mAttackDetailPane->Hide();
}

void AttackTroopPane::ShowAttackDetail(const AlliWarDataClass::CommingAttackData& data) {
  // Showing the pane first creates it if need be and starts its hearing of the clock; Init then
  // fills it with this march.
  ShowAttackDetailPane();
  ComingAttackDetailPane* detail = AttackDetailPane();
  // Without a detail pane nothing slides, and the list stays in view.
  if (!detail) return;
  detail->Init(data);
  detail->backBtnClick = guard([this] { OnDetailPaneBack(); });
  // MoveOut on both opens the detail and MoveIn on both closes it; one called without the other
  // would leave the list and the detail out of step.
  if (attackListMoveCom) attackListMoveCom->MoveOut();
  if (attackDetailMoveCom) attackDetailMoveCom->MoveOut();
}

void AttackTroopPane::OnDetailPaneBack() {
  if (attackDetailMoveCom) attackDetailMoveCom->MoveIn();
  if (attackListMoveCom) attackListMoveCom->MoveIn();
  HideAttackDetailPane();
}

bool AttackTroopPane::OnBackButton() {
  // With no detail open the key is not taken, and the tabbed screen goes on with it.
  if (!mAttackDetailPane || !mAttackDetailPane->IsActive()) return false;
  OnDetailPaneBack();
  return true;
}

void AttackTroopPane::ResetPanePos() {
  if (attackListMoveCom) attackListMoveCom->ResetPosition();
  if (attackDetailMoveCom) attackDetailMoveCom->ResetPosition();
}

void AttackTroopPane::Hide() {
  HideAttackDetailPane();
  // Puts both back without a slide; a pane hidden with its detail open would otherwise come back
  // with its list still moved away.
  ResetPanePos();
  AllianceWarPaneBase::Hide();
}

void AttackTroopPane::HideImmediately() {
  if (mAttackDetailPane) mAttackDetailPane->HideImmediately();
  AllianceWarPaneBase::HideImmediately();
}

void AttackTroopPane::HideAndClean() {
  // The detail goes first, as it also empties the caches of its own research and troop rows.
  if (mAttackDetailPane) mAttackDetailPane->HideAndClean();
  Views::Common::VistaItemCacheManager::Instance().ClearCache(
      Views::Common::VistaItemCacheManager::CacheType::ItemAllianceAttacker);
  AllianceWarPaneBase::HideAndClean();
}

void AttackTroopPane::CleanImmediately() {
  if (mAttackDetailPane) mAttackDetailPane->CleanImmediately();
  Views::Common::VistaItemCacheManager::Instance().ClearCache(
      Views::Common::VistaItemCacheManager::CacheType::ItemAllianceAttacker);
  AllianceWarPaneBase::CleanImmediately();
}

}  // namespace vellgard
