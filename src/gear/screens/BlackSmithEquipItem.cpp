/*
 * Wraps the ordinary arm row in a blacksmith row that adds a lock button, a tick box for selling
 * and the marks of a new arm. SetRowData binds the row to an arm, and UpdateShowState then derives
 * one of three looks from the arm's lock, whether it is worn, and the tab's shared UnderSellState.
 * That look sets curXOffset, by which Draw moves the inner row. Init has to come first, because it
 * records the places from which each shift is counted.
 */
#include "gear/screens/BlackSmithEquipItem.h"

#include <cmath>

#include "core/TexturePath.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(BlackSmithEquipItem) { VG_FIELDS(equipItem, lockBtn, sellBtn, nameBg, newArmGlow, armNewTag, xOffset); }

void BlackSmithEquipItem::Init() {
  ListItem::Init();
  equipItem->Init();
  // Taken from the untouched layout, so that repeated shifts do not add up. Without the widget the
  // value stays -1 and UpdateShowState leaves it alone.
  if (equipItem->reinforceBtn) goUpgradeHomeX = equipItem->reinforceBtn->rect.x;
  if (equipItem->itemName) nameHomeWidth = equipItem->itemName->rect.width;
  newArmGlow->SetVisible(false);
  armNewTag->SetVisible(false);
}

void BlackSmithEquipItem::SetRowData(const Value& data) {
  const auto arm = data.as<Shared<Arm>>();
  if (!arm) return;
  equipItem->handlerDelegate = handlerDelegate;
  equipItem->SetRowData(data);
  lockBtn->OnClick = guard([this] { equipItem->OnClickLockBtn(); });
  mArm = arm;
  sellBtn->OnClick = guard([this] { ChangeSelectState(); });
  equipItem->SetParent(this);
  isNewArm(arm->IsNew());
  UpdateShowState();
}

void BlackSmithEquipItem::isNewArm(bool isNew) {
  equipItem->isNewArm(isNew);
  armNewTag->SetVisible(isNew);
  newArmGlow->SetVisible(isNew);
  glowTime = 0;
}

void BlackSmithEquipItem::UpdateShowState() {
  if (!mArm) return;
  auto* reinforce = equipItem->reinforceBtn.get();
  // The lock is asked first: a locked arm gets no sell box even in sell mode.
  if (mArm->Locked()) {
    mState = ShowState::locked;
    lockBtn->image = Picture::find(TexturePath::GEAR + "title_lock_1");
    curXOffset = 0;
  } else if (BlackSmithEquipTab::UnderSellState && !mArm->IsEquipped()) {
    mState = ShowState::activeSellBtn;
    lockBtn->image = Picture::find(TexturePath::GEAR + "title_unlock_1");
    // With the default xOffset of 64, an upgrade button at 400 goes to 336 inside the row, and
    // Draw moves the row by 64, so it still shows at 400.
    curXOffset = xOffset;
  } else {
    mState = ShowState::deactiveSellBtn;
    lockBtn->image = Picture::find(TexturePath::GEAR + "title_unlock_1");
    curXOffset = 0;
  }
  sellBtn->SetVisible(mState == ShowState::activeSellBtn);
  // The upgrade button keeps its place on the screen while the row moves.
  if (reinforce && goUpgradeHomeX >= 0) reinforce->rect.x = goUpgradeHomeX - curXOffset;
  // So the name, moved with the row, ends where it did, clear of that button; a long one shrinks to fit.
  if (equipItem->itemName && nameHomeWidth >= 0) equipItem->itemName->rect.width = nameHomeWidth - curXOffset;
}

void BlackSmithEquipItem::ChangeSelectState() {
  if (!mArm || mState != ShowState::activeSellBtn) return;
  mArm->SetIsSelectToBuy(!mArm->IsSelectToBuy());
  MenuMgr::Instance().sendNotification("updateSellBtn");
  UpdateSellBtnState();
}

void BlackSmithEquipItem::UpdateSellBtnState() {
  const bool marked = mArm && mArm->IsSelectToBuy();
  sellBtn->image = Picture::find(TexturePath::DECORATION + (marked ? "check_box_1" : "check_box_2"));
}

void BlackSmithEquipItem::Update() {
  if (equipItem) equipItem->Update();
  UpdateSellBtnState();
  if (newArmGlow->visible) {
    glowTime += engine::clock::deltaTime();
    // Swings between 0.10 and 1.00, one pulse in about two seconds.
    newArmGlow->alpha = 0.55f + 0.45f * std::sin(glowTime * 3.2f);
  }
}

void BlackSmithEquipItem::Draw() {
  if (!visible) return;
  {
    const WidgetGroup group(*this);
    DrawDecor();
    drawAll(nameBg, lockBtn, sellBtn);
    if (newArmGlow->visible) {
      const GuiGroup shifted({curXOffset, 0, 500, 500});
      newArmGlow->alphaEnable = true;
      newArmGlow->Draw();
    }
    drawAll(armNewTag);
  }
  // The row's own group has closed by now, so this one has to include rect.x and rect.y itself.
  const GuiGroup inner({rect.x + curXOffset, rect.y, rect.width, rect.height});
  equipItem->Draw();
}

void BlackSmithEquipItem::OnPopOver() {
  if (equipItem) equipItem->OnPopOver();
}

}  // namespace vellgard
