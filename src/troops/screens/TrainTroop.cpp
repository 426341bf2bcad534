/*
 * Fills the pages on which an order for one unit type is put together. OrderPage draws the card,
 * checks the requirements and owns the count, and asks its subclass for the duration through
 * `timeFor` and for the order itself through `act`. Both subclasses read their troop record there,
 * so it must be set before any count is shown. `OnPush` builds the whole page, while `UpdateData`
 * refreshes the figures and keeps the chosen count as far as the new maximum allows.
 */
#include "troops/screens/TrainTroop.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/RequireContent.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "troops/Walls.h"
#include "troops/screens/CountPicker.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

using Constant::TroopTrainType::CANT_TRAIN;

std::string figure(std::string_view captionKey, std::int64_t value) {
  return captioned(captionKey, "<b>" + Global::NumFormat(value) + "</b>");
}

void showRating(StarRating& rating, std::string_view captionKey, int stars) {
  // Without stars the caption gets a dash, so that an empty rating does not look like a missing
  // one.
  rating.SetText(withColon(Datas::getArString(captionKey)) + (stars == 0 ? " -" : ""));
  rating.Rate(stars);
}

std::string textIfAny(const std::string& key) { return Datas::IsExistString(key) ? Datas::getArString(key) : ""; }

}  // namespace

VG_DESCRIBE(OrderPage) {
  VG_FIELDS(unitIcon, reqCon, trainCnt, btnTrain, trainTime, unitUnlock, attack, health);
  // The label has the same name as the describing object, so it is registered by hand and not
  // through the macro.
  description.field("description", &OrderPage::description);
  VG_FIELDS(troopName, owned, might, win, lose);
}

void OrderPage::Init(ComposedMenu* parent) {
  Super::Init(parent);
  reqCon->Init();
  trainCnt->Init();
  trainCnt->onChange = guard([this](std::int64_t) { SetTrainTime(); });
  btnTrain->OnClick = guard([this] {
    // Checked here as well as by dimming the button, so `act` can rely on a count above 0.
    if (trainCnt->count() > 0) act(trainCnt->count());
  });
}

void OrderPage::Update() { reqCon->Update(); }

void OrderPage::Clear() { reqCon->Clear(); }

// Also stores the fresh requirements in the shared record, where other holders of the record see
// them.
bool OrderPage::showTroop(TroopRecord& troop, std::string_view kind) {
  troopName->txt = troop.troopName;
  description->txt = troop.description;
  owned->txt = figure("Common.youOwn", troop.owned);
  might->txt = figure("Common.Might", troop.might);
  // The figure a troop has, not the order on the attack buttons: the two read apart in French.
  showRating(*attack, "Gear.Attack", troop.attackRate);
  showRating(*health, "Common.Life", troop.lifeRate);
  // For kind "u" and type 7 the keys are "UnitCharacter.u7_win" and "UnitCharacter.u7_lose". Units
  // without such a text get an empty label.
  const auto character = fmt::format("{}{}", kind == "u" ? "UnitCharacter.u" : "fortCharacter.f", troop.typeId);
  win->txt = textIfAny(character + "_win");
  lose->txt = textIfAny(character + "_lose");
  troop.requirements = Utility::instance().checkreq(kind, troop.typeId, 1);
  reqCon->showRequire(troop.requirements);
  return Utility::areRequimentsAllOk(troop.requirements);
}

void OrderPage::showCount(std::int64_t count, std::int64_t most) {
  trainCnt->show(count, most);
  // `show` does not report a change, so the time and the button have to be brought up to date by
  // hand.
  SetTrainTime();
}

void OrderPage::SetTrainTime() {
  trainTime->txt = Global::timeFormatStr(timeFor(trainCnt->count()));
  // An order of none is no order: the button waits, dimmed, for a count.
  btnTrain->SetDisabled(trainCnt->count() <= 0);
}

// The count, button and time give way to one label that explains why the unit is not to be had:
// never trainable, or still locked.
void OrderPage::showControls(bool usable, bool neverTrainable) {
  trainCnt->visible = btnTrain->visible = trainTime->visible = usable;
  unitUnlock->visible = !usable;
  unitUnlock->txt = Datas::getArString(neverTrainable ? "OpenBarracks.NotTrainable" : "Common.UnitLocked");
}

// Static, so it can be handed over as a callback that does not depend on the page still being open
// when the answer comes.
void OrderPage::onOrdered() {
  MenuMgr::Instance().OnTrain();
  MenuMgr::Instance().UpdateTrainProgress();
}

VG_DESCRIBE(TrainTroop) { VG_FIELDS(tab, load, speed, upkeep, dismissNote); }

void TrainTroop::Init(ComposedMenu* parent) {
  Super::Init(parent);
  tab->indexChangedFunc = guard([this](int) { ChangeTab(); });
}

void TrainTroop::OnPush(const Value& param) {
  Super::OnPush(param);
  troopInfo = param.as<Shared<TroopInfo>>();
  tab->SelectTab(0);
  // Called outright, so that the page is filled for the new troop even if the tab was already the
  // first.
  ChangeTab();
  troops::offerFromFreshFigures();
}

void TrainTroop::UpdateData() {
  // After `Clear` there is no record and nothing to refresh. Otherwise the present count is passed
  // in again and clamped to the new maximum.
  if (troopInfo) UpdateComponentByTroopInfo(trainCnt->count());
}

void TrainTroop::Clear() {
  Super::Clear();
  troopInfo = {};
}

bool TrainTroop::isDismissing() const { return tab->selectedIndex() == 1; }

bool TrainTroop::isTrainableHere() const {
  const bool inReedmere = GameMain::instance().getCurCityOrder() == troops::kReedmereOrder;
  // Tactical troops are trained in Reedmere alone and other troops everywhere but there, so the
  // two sides have to agree.
  return troopInfo->trainable != CANT_TRAIN && troopInfo->IsTacticsTroop() == inReedmere;
}

// Training starts from the largest order, which the picker cuts down to what is possible: if
// `trainMax` gives 40, the page opens at 40. Dismissing starts from 0, so no troops go unless the
// player picks a number.
void TrainTroop::ChangeTab() { UpdateComponentByTroopInfo(isDismissing() ? 0 : troops::kLargestOrder); }

void TrainTroop::UpdateComponentByTroopInfo(std::int64_t count) {
  const bool dismissing = isDismissing();
  // `showTroop` has to stand first: it fills the card, and `&&` would skip it for a troop that
  // cannot be trained here.
  const bool bValide = showTroop(*troopInfo, "u") && isTrainableHere();
  unitIcon->ID(troopInfo->typeId);
  load->txt = figure("Common.Load", troopInfo->load);
  speed->txt = figure("Common.Speed", troopInfo->speed);
  upkeep->txt = figure("Common.UpKeep", troopInfo->upkeep);

  // Dismissing needs no requirements, so its controls show even for a locked troop.
  showControls(bValide || dismissing, !isTrainableHere());
  showCount(count, dismissing ? troopInfo->owned : Barracks::instance().trainMax(troopInfo->typeId));
  // Comes after `showControls`, which shows the time along with the other controls, though a
  // dismissal has no duration.
  trainTime->visible = bValide && !dismissing;
  // Requirements show when training, and when dismissing a locked troop, but not for a troop that
  // can never be trained. While dismissing, the note below appears whenever they do not.
  reqCon->visible = (!dismissing || troopInfo->bLocked) && troopInfo->trainable != CANT_TRAIN;
  dismissNote->visible = dismissing && !reqCon->visible;
  btnTrain->txt = Datas::getArString(dismissing ? "Common.Dismiss" : "Common.Train");
  btnTrain->mystyle = themeStyle(dismissing ? "danger" : "primary");
}

// The answer for dismissing is 0 without asking the barracks, as the label is hidden then anyway.
std::int64_t TrainTroop::timeFor(std::int64_t count) const {
  return isDismissing() ? 0 : Barracks::instance().trainTime(troopInfo->typeId, count);
}

void TrainTroop::act(std::int64_t count) {
  if (isDismissing())
    Barracks::instance().dismissDo(troopInfo->typeId, count);
  else
    Barracks::instance().trainUnit(troopInfo->typeId, int(count), 0, onOrdered);
}

VG_DESCRIBE(WallTrainTroop) { VG_FIELDS(LimitLabel); }

void WallTrainTroop::OnPush(const Value& param) {
  Super::OnPush(param);
  troopInfo = param.as<Shared<FortInfo>>();
  const bool neverTrainable = troopInfo->trainable == CANT_TRAIN;
  // The card is filled by the first operand, so a defence that can never be built still gets its
  // figures.
  const bool usable = showTroop(*troopInfo, "f") && !neverTrainable;
  const int maxTroop = Walls::instance().trainMax(troopInfo->typeId);
  unitIcon->showFort(*troopInfo);
  showControls(usable, neverTrainable);
  // The page opens on the largest number that can be paid for and fits on the wall.
  showCount(maxTroop, maxTroop);
  LimitLabel->txt = figure("Common.Limit", maxTroop);
  LimitLabel->visible = usable;
  troops::offerFromFreshFigures();
}

void WallTrainTroop::UpdateData() {
  if (!troopInfo) return;
  const int maxTroop = Walls::instance().trainMax(troopInfo->typeId);
  // Resources or wall space may have changed, so the range is set anew. A chosen 30 becomes 20 if
  // only 20 are possible now, and stays 30 if the maximum rises.
  showCount(trainCnt->count(), maxTroop);
  LimitLabel->txt = figure("Common.Limit", maxTroop);
}

void WallTrainTroop::Clear() {
  Super::Clear();
  troopInfo = {};
}

std::int64_t WallTrainTroop::timeFor(std::int64_t count) const {
  return Walls::instance().trainTime(troopInfo->typeId, count);
}

void WallTrainTroop::act(std::int64_t count) {
  Walls::instance().trainDefense(troopInfo->typeId, int(count), 0, onOrdered);
}

}  // namespace vellgard
