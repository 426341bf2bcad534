/*
 * Lists the wounded and lets the player choose how many of each type to heal or dismiss. The
 * server's answer becomes rows in setData, and a row's picker writes its number into the
 * `woundedSelectNum` of the shared troop record, then reports to the tab. The tab's
 * updateStatusBar recomputes totals, costs and buttons from those same records, so no second copy
 * of the choice exists. The orders themselves go through Barracks, and their callbacks refresh the
 * menus.
 */
#include "troops/screens/WoundedTabs.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "economy/RequireContent.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "troops/screens/CountPicker.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

std::vector<Shared<Patients>> listPatients(const Hash& counts) {
  std::vector<Shared<Patients>> rows;
  // Walks the roster and not the table, so rows come in the roster's order and an id that the
  // roster lacks is never looked up.
  for (const auto& troop : Barracks::instance().GetTroopListWithGDS()) {
    const auto count = counts.child(std::to_string(troop->typeId)).toLong();
    if (count < 1) continue;
    const auto& row = rows.emplace_back(makeShared<Patients>());
    row->troopInfo = troop;
    row->troopNum = count;
  }
  return rows;
}

VG_DESCRIBE(TreatTroopItem) { VG_FIELDS(unitIcon, l_content); }

void TreatTroopItem::SetRowData(const Value& data) {
  patients = data.as<Shared<Patients>>();
  title->txt = patients->troopInfo->troopName;
  l_content->txt = countPhrase("OpenHospital.WoundedCount", patients->troopNum);
  unitIcon->ID(patients->troopInfo->typeId);
}

VG_DESCRIBE(TreatWoundSoldierItem) { VG_FIELDS(picker); }

void TreatWoundSoldierItem::SetRowData(const Value& data) {
  // Has to come first: it sets `patients`, which the picker's callbacks and starting values read.
  Super::SetRowData(data);
  picker->Init();
  // A callback and not a number, so the limit is worked out when the picker asks, through the
  // override of the row's own class.
  picker->limit = [this] { return limit(); };
  picker->onChange = guard([this](std::int64_t count) {
    // Stored before the tab is told, because the tab answers by summing these fields.
    patients->troopInfo->woundedSelectNum = count;
    if (handlerDelegate) handlerDelegate->HandleItemAction(ALTAR_ACTION, patients->troopInfo);
  });
  // Starts from the number already in the record, so an earlier choice shows again. The top is the
  // number of patients or the largest order, whichever is smaller.
  picker->show(patients->troopInfo->woundedSelectNum, std::min(patients->troopNum, troops::kLargestOrder));
}

VG_DESCRIBE(TreatSoldierItem) {}

std::int64_t TreatSoldierItem::limit() const {
  return Barracks::instance().GetCurTroopMaxNum(patients->troopInfo->typeId);
}

VG_DESCRIBE(WoundedTab) { VG_FIELDS(list, emptyNotice); }

void WoundedTab::Init() {
  list->itemDelegate = this;
  list->Init();
}

void WoundedTab::Update() { list->Update(); }

void WoundedTab::Draw() {
  // Before an answer has arrived nothing is drawn, so the notice for an empty list can't appear
  // while the tab is still waiting.
  if (!isLoaded) return;
  const WidgetGroup group(*this);
  DrawFields();
  if (wounded.empty()) emptyNotice->DrawDecor();
}

void WoundedTab::HandleItemAction(const std::string& action, const Value&) {
  if (action == TreatWoundSoldierItem::ALTAR_ACTION) updateStatusBar();
}

void WoundedTab::setData(const Hash& answer) {
  isLoaded = true;
  // An answer without this table leaves the rows as they were; after Clear that means none.
  if (const Hash counts = answer["injuredTroops"]) wounded = listPatients(counts);
  list->SetData(wounded);
  list->ResetPos();
  // Comes last, as the overrides read the new `wounded`.
  updateStatusBar();
}

// Drops the rows only. The chosen numbers live in the roster's records and are not reset here.
void WoundedTab::Clear() {
  isLoaded = false;
  wounded.clear();
  list->ClearData();
  list->Clear();
}

std::int64_t WoundedTab::selectedCount() const {
  std::int64_t total = 0;
  for (const auto& row : wounded) total += row->troopInfo->woundedSelectNum;
  return total;
}

VG_DESCRIBE(TreatWoundedSoldierContent) { VG_FIELDS(altarCapacity, treatTime, selectTreat, treatBtn, requirecon); }

void TreatWoundedSoldierContent::Init() {
  Super::Init();
  requirecon->Init();
  treatBtn->OnClick = guard([this] { Treat(); });
}

void TreatWoundedSoldierContent::Update() {
  Super::Update();
  requirecon->Update();
}

void TreatWoundedSoldierContent::setData(const Hash& answer) {
  Super::setData(answer);
  altarCapacity->txt =
      Datas::getArString("OpenHospital.HospitalLimit", {Global::NumFormat(answer["currentTotalInjuredTroops"].toLong()),
                                                        Global::NumFormat(answer["hospitalCap"].toLong())});
  // Relies on the base call above having filled `wounded`.
  treatBtn->visible = treatTime->visible = !wounded.empty();
}

void TreatWoundedSoldierContent::Clear() {
  Super::Clear();
  requirecon->Clear();
}

// Adds up time and cost over all rows. Times are summed, so types taking 60 and 30 seconds show
// 90; costs gather under each resource's key, so 100 and 50 of one resource become 150.
void TreatWoundedSoldierContent::updateStatusBar() {
  auto& barracks = Barracks::instance();
  const Hash totals = Hash::make();
  std::int64_t seconds = 0;
  for (const auto& row : wounded) {
    const TroopInfo& troop = *row->troopInfo;
    seconds += barracks.TreatTime(troop.typeId, troop.woundedSelectNum);
    for (const auto& resource : kTreatResources) {
      const auto cost = Barracks::TreatCostReq(resource, troop.typeId, troop.woundedSelectNum);
      totals.set(resource.totalKey, totals[resource.totalKey].toLong() + cost);
    }
  }
  treatTime->txt = Global::timeFormatStr(seconds);
  requirecon->showRequire(barracks.GetAllTreatReq(totals));
  requirecon->visible = selectedCount() > 0;
  // The hint takes the place of the costs while nothing is chosen; with no wounded at all, neither
  // shows.
  selectTreat->visible = !requirecon->visible && !wounded.empty();
  // Healing none is no order: the button waits, dimmed, for a choice, as the dismissal on the other page does.
  treatBtn->SetDisabled(selectedCount() <= 0);
}

void TreatWoundedSoldierContent::Treat() {
  // Checked again here, so that a call with nothing chosen sends no order whatever state the
  // button is in.
  if (selectedCount() <= 0) return;
  Barracks::instance().TreatUnit([](const Hash&) {
    MenuMgr::Instance().OnTreat();
    MenuMgr::Instance().UpdateTreatProgress();
  });
}

VG_DESCRIBE(WoundedSolidierManagementContent) { VG_FIELDS(selectedNum, btnDismiss); }

void WoundedSolidierManagementContent::Init() {
  Super::Init();
  btnDismiss->OnClick = guard([this] { Dismiss(); });
}

void WoundedSolidierManagementContent::updateStatusBar() {
  selectedNum->txt = Global::NumFormat(selectedCount());
  btnDismiss->EnableBlueButton(selectedCount() > 0);
}

void WoundedSolidierManagementContent::Dismiss() {
  if (selectedCount() <= 0) return;
  // Handed on to DismissUnit and not run here, so nothing is reloaded before the player confirms.
  // The altar's menu gets its message only if it can be found.
  const auto reload = [] {
    UpdateSeed::instance().update_seed_ajax(false);
    if (const auto altar = MenuMgr::Instance().getMenu("AltarMenu")) altar->SendMenuMessage("OpenWoundTroopManage");
  };
  // Sets the layout on the shared dialog before it is pushed.
  MenuMgr::Instance().getConfirmDialog()->setShortLayout();
  MenuMgr::Instance().PushConfirmDialog(
      Datas::getArString("OpenHospital.Dismiss"), "", [reload] { Barracks::instance().DismissUnit(reload); }, nullptr,
      true);
}

}  // namespace vellgard
