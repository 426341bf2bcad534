/*
 * Shows the arms that can pay for one gear piece as rows with toggles, and hands the ticked ids
 * back through a callback. OnPush reads the piece and callback from its table, fetches the arms
 * and the ids already chosen, and builds a row for each arm. From then on selectedGears follows
 * the toggles and decides the count shown and which rows still offer a toggle, while OnPop reads
 * the rows themselves for its result. The rows therefore have to last until OnPop has run, and
 * OnPopOver drops them.
 */
#include "events/museum/screens/GearSelectMenu.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "events/GearExchangeMan.h"
#include "gear/GearManager.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

std::string T(const std::string& key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(GearSelectUIItem) { VG_FIELDS(btnLock, toggleSelect, labelHeader, labelFooter); }
VG_DESCRIBE(GearSelectMenu) { VG_FIELDS(rowTemplate, scrollView, scrollBg, labelRequire, btnOK); }

void GearSelectUIItem::Init() {
  Super::Init();
  SetShowBg(false);
  if (btnLock) btnLock->OnClick = guard([this] { toggleLock(); });
  if (toggleSelect)
    toggleSelect->valueChangedFunc = guard([this](bool on) {
      if (toggleCallback) toggleCallback(arm, on);
    });
}

void GearSelectUIItem::SetArm(const Shared<Arm>& value) {
  GearInfoPanel::SetArm(value, 1);
  if (toggleSelect)
    toggleSelect->SetSelected(GearExchangeMan::Instance().IsGearSelected(value->GDSID(), value->PlayerID()));
  updateLockPicture();
}

void GearSelectUIItem::updateLockPicture() {
  if (btnLock && arm)
    btnLock->image = Picture::find(TexturePath::GEAR + (arm->Locked() ? "title_lock_1" : "title_unlock_1"));
}

// The lock flips only once the reply comes, so the picture keeps the old state until then. The
// reply works on the arm captured here, whichever arm the row holds by that time.
void GearSelectUIItem::toggleLock() {
  if (!arm) return;
  const Shared<Arm> shown = arm;
  LoomNet::ReqGearLockEquip(FieldTable{{"uniqId", shown->PlayerID()}, {"lock", shown->Locked() ? 0 : 1}},
                            guard([this, shown](const Hash&) {
                              shown->SetLocked(shown->Locked() ? 0 : 1);
                              // An arm just locked loses its tick, so OnPop, which asks the
                              // toggle, leaves it out of the payment.
                              if (shown->Locked() && toggleSelect && toggleSelect->selected())
                                toggleSelect->SetSelected(false);
                              updateLockPicture();
                            }));
}

void GearSelectUIItem::DrawItem() {
  drawAll(labelHeader);
  GearInfoPanel::DrawItem();
  drawAll(btnLock);
  // A locked arm gets no toggle. A ticked one keeps its toggle even when the piece is fully paid,
  // or it could not be unticked; the others show theirs only while there is room.
  const bool offered = toggleSelect && arm && !arm->Locked() &&
                       (toggleSelect->selected() || (showToggleCallback && showToggleCallback(arm)));
  if (offered) drawAll(toggleSelect);
  drawAll(labelFooter);
}

void GearSelectUIItem::DestroyResource() { GearInfoPanel::DestroyResource(); }

void GearSelectMenu::Init() {
  Super::Init();
  title->txt = T("GearExchange.ExchangeTitle");
  btnOK->txt = T("Common.OK_Button");
  scrollView->Init();
}

void GearSelectMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash request = param.as<Hash>();
  piece = request["piece"].value().as<Shared<Piece>>();
  // The pop-up is reused, so the last caller's callback is dropped before the table is looked at;
  // a request without one then reports to nobody.
  callback = {};
  if (const auto* given = request["callback"].value().find<Chosen>()) callback = *given;
  if (!piece) return;
  arms = GearManager::Instance().GearWeaponry().GetAllArmsByGId(piece->id, false);
  selectedGears = GearExchangeMan::Instance().GetSelectedGears(piece->id);
  btnOK->OnClick = guard([this] { MenuMgr::Instance().PopMenu(menuName); });
  // Undoes the disabling in OnPop, which would otherwise last into the next opening.
  if (btnClose) btnClose->SetDisabled(false);
  buildList();
}

void GearSelectMenu::buildList() {
  updateRequirement();
  for (const auto& row : rows)
    if (row) row->DestroyResource();
  rows.clear();
  scrollView->clearUIObject();
  for (const Shared<Arm>& arm : arms) {
    auto& row = engine::clone(*rowTemplate);
    scrollView->addUIObject(&row);
    row.Init();
    row.handlerDelegate = this;
    // The arm is set before toggleCallback is, so a toggle that reports its starting state finds
    // no callback and selectedGears stays as OnPush read it.
    row.SetArm(arm);
    row.toggleCallback = guard([this](const Shared<Arm>& which, bool on) { SelectGearCallback(which, on); });
    row.showToggleCallback = [this](const Shared<Arm>& which) { return ShowToggleCallback(which); };
    row.visible = true;
    rows.emplace_back(&row);
  }
  scrollView->AutoLayout();
  // An arm or two bring the count and OK up under them.
  endUnderRows(*scrollView, scrollBg.get(), {labelRequire.get(), btnOK.get()});
  scrollView->MoveToTop();  // The pop-up is kept between pieces; each opens on its first arm.
}

// The count is red while it falls short: with a need of 3, one tick gives a red 1 before "/3", and
// three ticks give a plain "3/3".
void GearSelectMenu::updateRequirement() {
  const std::string count = std::to_string(selectedGears.size());
  const bool short_ = piece && std::ssize(selectedGears) < piece->need;
  labelRequire->txt = T("Museum.requirement") + " " + (short_ ? "<color=#ff0000ff>" + count + "</color>" : count) +
                      "/" + std::to_string(piece ? piece->need : 0);
}

// Adding an id already held or removing an absent one changes nothing, so repeated reports of one
// state do no harm. The push may invalidate `found`, but the second test reaches it only when
// `selected` is false, and then nothing was pushed.
void GearSelectMenu::SelectGearCallback(const Shared<Arm>& arm, bool selected) {
  const int id = arm->PlayerID();
  const auto found = std::ranges::find(selectedGears, id);
  if (selected && found == selectedGears.end()) selectedGears.push_back(id);
  if (!selected && found != selectedGears.end()) selectedGears.erase(found);
  updateRequirement();
}

bool GearSelectMenu::ShowToggleCallback(const Shared<Arm>& arm) const {
  return std::ranges::find(selectedGears, arm->PlayerID()) != selectedGears.end() ||
         (piece && std::ssize(selectedGears) < piece->need);
}

// With no row ticked the callback still runs, with an empty list, which is how a caller learns
// that earlier choices were taken back.
void GearSelectMenu::OnPop() {
  Super::OnPop();
  std::vector<int> chosen;
  for (const auto& row : rows)
    if (row && row->IsSelected() && row->TheArm()) chosen.push_back(row->TheArm()->PlayerID());
  if (callback && piece) callback(piece->id, std::move(chosen));
  if (btnClose) btnClose->SetDisabled(true);
}

void GearSelectMenu::OnPopOver() {
  Super::OnPopOver();
  for (const auto& row : rows)
    if (row) row->DestroyResource();
  rows.clear();
  scrollView->clearUIObject();
}

void GearSelectMenu::Update() {
  Super::Update();
  scrollView->Update();
}

void GearSelectMenu::DrawItem() {
  if (!visible) return;
  drawAll(scrollBg);
  scrollView->Draw();
  drawAll(btnOK, labelRequire);
}

}  // namespace vellgard
