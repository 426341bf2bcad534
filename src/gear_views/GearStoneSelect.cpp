/*
 * Fills the stone list for the chosen colour and shows an arm with its stone slots. A choice on
 * the arc is passed on through OnSelect, and UpdateCurrent, when called, fetches the stones of the
 * current type, sorts and pads them and hands them to the list. MountPanel takes its arm from the
 * data it is given or from GearData, and both ways meet in show, which sets the slots.
 */
#include "gear_views/GearStoneSelect.h"

#include <algorithm>

#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear_views/GearData.h"
#include "gear_views/GearItems.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {
constexpr std::size_t kFewestRows = 5;
}  // namespace

// The stone colour

void GearStoneSelect::Init() {
  InitArcIndexToCategory();
  InitArcControl();
  willToTop = false;
}

void GearStoneSelect::InitArcIndexToCategory() {
  namespace stone = Constant::StoneType;
  categories.Assign({stone::Red, stone::Blue, stone::Green, stone::Grey, stone::All});
}

void GearStoneSelect::InitArcControl() {
  // The callback keeps this object's address, so the object must not move while the categories can
  // call it.
  categories.OnChosen = [this](int index) {
    if (OnSelect) OnSelect(index);
  };
  categories.Attach(true);
}

std::vector<Shared<InventoryInfo>> GearStoneSelect::Padded(std::vector<Shared<InventoryInfo>> stones) {
  // Four stones give 5 rows, while five already give 6, as one row more than the stones is then
  // added.
  const std::size_t rows = stones.size() < kFewestRows ? kFewestRows : stones.size() + 1;
  while (stones.size() < rows) {
    auto empty = std::make_shared<InventoryInfo>();
    empty->id = Constant::Gear::InValidStoneID;
    empty->quant = 0;
    stones.push_back(std::move(empty));
  }
  return stones;
}

void GearStoneSelect::UpdateCurrent() {
  auto stones = GearManager::Instance().GetStonesByType(CurrentType());
  if (!stonesView) return;
  // sortFunction gives a negative number when a goes before b; equal stones keep the order in
  // which GearManager gave them, as they all do without a function.
  if (sortFunction)
    std::stable_sort(stones.begin(), stones.end(),
                     [this](const auto& a, const auto& b) { return sortFunction(a, b) < 0; });
  const auto rows = Padded(std::move(stones));
  // The wish to go to the top is used up by one refill, and it stays pending while there is no
  // list.
  if (willToTop) {
    stonesView->ResetPos();
    willToTop = false;
  }
  stonesView->SetData(rows);
  stonesView->AutoLayout();
  stonesView->Update();
}

void GearStoneSelect::OnPopOver() {
  categories.OnPopOver();
  GearItems::Instance().DestroyBackStoneItem();
}

// The arm and its slots

VG_DESCRIBE(MountPanel) { VG_FIELDS(item, panels); }

void MountPanel::Init() {
  UIObject::Init();
  for (const auto& panel : panels) {
    if (!panel) continue;
    panel->Init();
    GestureManager::Instance().RegistTouchable(panel.get());
  }
}

void MountPanel::Update() {
  for (const auto& panel : panels)
    if (panel) panel->Update();
}

void MountPanel::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawArmInformation();
  for (const auto& panel : panels)
    if (panel) panel->Draw();
}

void MountPanel::DrawArmInformation() {
  if (item) item->Draw();
}

void MountPanel::show(const Shared<Arm>& arm, bool clearMarks) {
  if (!arm) return;
  // An arm with more skills than there are slots shows as many as fit; with none, the slots are
  // hidden and the work ends.
  const int shown = std::min(arm->SkillCount(), int(panels.size()));
  for (int k = 0; k < int(panels.size()); ++k)
    if (panels[std::size_t(k)]) panels[std::size_t(k)]->SetVisible(k < shown);
  if (shown < 1) return;
  for (int k = 0; k < shown; ++k) {
    StonePanel* panel = panels[std::size_t(k)].get();
    const auto skill = arm->SkillAt(k);
    if (!panel || !skill) continue;
    panel->Skill(skill);
    panel->Active(GearManager::IsReadyForMount(arm, skill));
    if (clearMarks) panel->SkillActive(false);
  }
}

void MountPanel::SetPanels(const Shared<Arm>& arm) { show(arm, true); }

void MountPanel::SetSkills(const Shared<Arm>& arm) { show(arm, false); }

void MountPanel::SetUIData(const Value& data) {
  if (data.isNull()) return;
  if (item) item->SetUIData(data);
  if (const auto* page = data.find<KnightInfoEquipItem::UIData>()) SetPanels(page->arm);
}

void MountPanel::OnPush(const Value&) { SetPanels(GearData::Instance().CurrentArm()); }

void MountPanel::OnPopOver() {
  if (item) item->OnPopOver();
  for (const auto& panel : panels)
    if (panel) panel->OnPopOver();
  // This comes last because it may destroy the panel, whose members are used above.
  TryDestroy(this);
}

}  // namespace vellgard
