/*
 * Holds the arms chosen as material in a fixed set of slots, and slides and fades those slots in
 * and out. UpdateSelectItems and the DeSelect methods change the slots, then refresh the count and
 * tell the parent panel, which may be null. Expand and Fold only start a movement; Update carries
 * it on frame by frame and settles it in one of the two still states, and Draw reads the resulting
 * opacity. Init has to run first, as it sets the parents, the click handlers and the folded
 * position.
 */
#include "gear/screens/ArmSelectionGroup.h"

#include <algorithm>

#include "app/Datas.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/screens/ArmPanel.h"
#include "gear_views/GearScrollViewItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ArmSelectionGroup) {
  VG_FIELDS(selectArms, btnSelect, btnUpgrade, desc, selectTip, Btn_con, Content_con, btnBasePoint, contentBasePos,
            btnOffsetY, contentOffsetY, animAlphaSpeed);
}

// A null arm is not rare, so slots without data drop out of the callers' loops. The rank is capped
// before the comparison: 12 is compared as 10.
bool ArmSelectionGroup::IsRare(const Shared<Arm>& arm) {
  return arm && std::min(arm->Rare(), 10) >= GearManager::RareNotice;
}

void ArmSelectionGroup::Init(GearArmLevelUpgrade* page, std::function<void()> upgrade, ArmPanel* panel) {
  UIObject::Init();
  mParentPage = page;
  mParentPanel = panel;
  btnUpgrade->OnClick = guard([upgrade = std::move(upgrade)] {
    if (upgrade) upgrade();
  });
  btnSelect->OnClick = guard([this] { ClickSelection(); });
  btnSelect->changeToBlue();
  btnUpgrade->txt = Datas::getArString("Gear.Upgrade");
  mState = State::FoldStill;
  disableTouch = false;
  totalAlpha = 0;
  Btn_con->rect.x = btnBasePoint.x;
  Content_con->rect.x = contentBasePos.x;
  moveBy(0);
  // The slots go up and down with their count.
  Content_con->clearUIObject(true);
  for (const auto& slot : selectArms) {
    slot->Init();
    slot->SetSelectionData(nullptr, page);
    Content_con->addUIObject(slot);
  }
  selectTip->txt = Datas::getArString("Gear.SelectTipWithGem");
  showCount();
}

// With four skills, star level 3 gives false and 4 gives true; without a target arm the answer is
// false.
bool ArmSelectionGroup::AllSkillsOpen() const {
  return m_targetArm && m_targetArm->StarLevel() >= GearManager::GetSkillCount(m_targetArm);
}

// Null is ignored, so the earlier target and the button's state stay.
void ArmSelectionGroup::TheArm(const Shared<Arm>& arm) {
  if (!arm) return;
  m_targetArm = arm;
  const bool full = AllSkillsOpen();
  btnSelect->SetDisabled(full);
  if (full)
    btnSelect->changeToGrey();
  else
    btnSelect->changeToBlue();
}

// The flag also stops Update from setting the buttons; otherwise the next frame would enable the
// upgrade button again wherever material is chosen.
void ArmSelectionGroup::ChangeBtnClickState(bool live) {
  IsArmPanelPage = live;
  // Coming back from a tip, an arm whose every skill is open still takes no material.
  btnSelect->SetDisabled(!live || AllSkillsOpen());
  btnUpgrade->SetDisabled(!live);
}

void ArmSelectionGroup::showCount() { desc->txt = Datas::getArString("Gear.SelectCounts", {GetSelectCount()}); }

// Toggles the arm, which must not be null. The loop runs through all slots before anything is
// added, because the arm may sit behind the first empty slot. With slots A, empty, B, giving C
// fills the second and giving B empties the third; a new arm changes nothing once the slots are
// full.
void ArmSelectionGroup::UpdateSelectItems(const Shared<Arm>& arm) {
  GearScrollViewItem* empty = nullptr;
  bool held = false;
  for (const auto& slot : selectArms) {
    if (slot->IsEmpty()) {
      if (!empty) empty = slot.get();
    } else if (slot->EqualId(arm->PlayerID())) {
      slot->DeSelect();
      held = true;
    }
  }
  if (!held && empty) empty->BecomeSelect(arm);
  showCount();
  if (mParentPanel) mParentPanel->UpdateExpPercent();
}

bool ArmSelectionGroup::IsFull() const {
  return std::all_of(selectArms.begin(), selectArms.end(), [](const auto& slot) { return !slot->IsEmpty(); });
}

int ArmSelectionGroup::GetSelectCount() const {
  return int(std::count_if(selectArms.begin(), selectArms.end(), [](const auto& slot) { return !slot->IsEmpty(); }));
}

int ArmSelectionGroup::GetPreviewExp() const {
  int sum = 0;
  for (const auto& slot : selectArms) sum += slot->GetExp();
  return sum;
}

bool ArmSelectionGroup::CheckHasRareGear() const { return !GetItemDataArray().empty(); }

std::vector<Shared<Arm>> ArmSelectionGroup::GetItemDataArray() const {
  std::vector<Shared<Arm>> rares;
  for (const auto& slot : selectArms)
    if (IsRare(slot->GetData())) rares.push_back(slot->GetData());
  return rares;
}

std::vector<int> ArmSelectionGroup::GetUpgradeIDs() const {
  std::vector<int> ids;
  for (const auto& slot : selectArms)
    if (!slot->IsEmpty()) ids.push_back(slot->GetUniqueId());
  return ids;
}

// The comma is put in only once the text has content, so ids 12, 7 and 30 give "12,7,30" and no
// material gives an empty string.
std::string ArmSelectionGroup::GetUpgradeIDsString() const {
  std::string text;
  for (const int id : GetUpgradeIDs()) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

void ArmSelectionGroup::DeSelectRares() {
  for (const auto& slot : selectArms)
    if (IsRare(slot->GetData())) slot->DeSelect();
  if (mParentPanel) mParentPanel->UpdateExpPercent();
  showCount();
}

void ArmSelectionGroup::DeSelectAll() {
  for (const auto& slot : selectArms) slot->DeSelect();
  if (mParentPanel) mParentPanel->UpdateExpPercent();
  showCount();
}

// The starting speed of 1.2 grows by 2 a second in Update, so opening takes about 0.57 seconds;
// Fold starts at 1.5 and takes about half a second.
void ArmSelectionGroup::Expand() {
  disableTouch = true;
  mState = State::Expand;
  position = 0;
  speed = 1.2f;
}

void ArmSelectionGroup::Fold() {
  disableTouch = true;
  mState = State::Fold;
  position = 0;
  speed = 1.5f;
}

// The select button stays disabled after this until TheArm or ChangeBtnClickState sets it again.
void ArmSelectionGroup::FoldAndDeselect() {
  DeSelectAll();
  Fold();
  btnSelect->changeToGrey();
  btnSelect->SetDisabled(true);
  MenuMgr::Instance().sendNotification("change_gear_item_state", "fold");
}

// While material is chosen the button clears it and leaves the slots open; only an empty selection
// lets it open or fold them. A tap during a movement matches neither still state and is ignored.
void ArmSelectionGroup::ClickSelection() {
  if (hasSelectItem()) {
    if (mParentPanel) mParentPanel->DeSelectAll();
    return;
  }
  if (mState == State::ExpandStill) {
    Fold();
    MenuMgr::Instance().sendNotification("change_gear_item_state", "fold");
  } else if (mState == State::FoldStill) {
    Expand();
    MenuMgr::Instance().sendNotification("change_gear_item_state", "expand");
  }
}

// Screen y grows downwards, so subtracting raises the groups: base 800 with offset 200 and part
// 0.25 gives 750.
void ArmSelectionGroup::moveBy(float part) {
  Btn_con->rect.y = btnBasePoint.y - btnOffsetY * part;
  Content_con->rect.y = contentBasePos.y - contentOffsetY * part;
}

void ArmSelectionGroup::Update() {
  const float dt = engine::clock::deltaTime();
  if (mState == State::Fold || mState == State::Expand) {
    // The curve speeds up as it goes, and stops at its end.
    speed += 2 * dt;
    // The cap makes the last step land exactly on 1, however long the frame was. Folding counts up
    // as well and is mirrored in the next line.
    position = std::min(1.f, position + speed * dt);
    moveBy(mState == State::Fold ? 1 - position : position);
    if (position >= 1) {
      disableTouch = false;
      mState = mState == State::Fold ? State::FoldStill : State::ExpandStill;
    }
  }
  const bool up = mState == State::Expand || mState == State::ExpandStill;
  // The fade follows the direction, not the position: at a speed of 3 it is done in a third of a
  // second, before the slide ends.
  totalAlpha = std::clamp(totalAlpha + (up ? animAlphaSpeed : -animAlphaSpeed) * dt, 0.f, 1.f);
  for (const auto& slot : selectArms) slot->Update();
  if (!IsArmPanelPage) return;
  const bool any = hasSelectItem();
  btnUpgrade->SetDisabled(!any);
  if (any)
    btnUpgrade->changeToBlue();
  else
    btnUpgrade->changeToGrey();
  // The order matches ClickSelection: clearing comes before cancelling, and cancelling before
  // opening.
  btnSelect->txt = Datas::getArString(any ? "Common.Clear" : up ? "Common.Cancel" : "Common.Select");
}

void ArmSelectionGroup::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  Btn_con->Draw();
  // During a movement the slots are drawn in the paint pass only, so they take no input until they
  // stand still.
  if (mState != State::FoldStill && (!disableTouch || IsPaint())) {
    const float before = Gui::color().a;
    // The opacity multiplies the one already in force and is put back afterwards, so a fade of the
    // whole page still works and later widgets are not dimmed.
    Gui::setAlpha(before * totalAlpha);
    Content_con->Draw();
    Gui::setAlpha(before);
  }
  // The tip fades against the slots: at a slot opacity of 0.3 it shows at 0.7.
  if (totalAlpha < 1) {
    const float before = Gui::color().a;
    Gui::setAlpha(before * (1 - totalAlpha));
    selectTip->Draw();
    Gui::setAlpha(before);
  }
}

}  // namespace vellgard
