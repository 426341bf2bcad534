#include "gear_views/GearScrollViewItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearScrollViewItem) { VG_FIELDS(image, armName, stars, check, frame); }

int GearScrollViewItem::Experience(const Shared<Arm>& arm) {
  if (!arm) return 0;
  return arm->ToExperence() != 0 ? arm->ToExperence() : GearManager::GetArmExperence(arm->GDSID(), arm->StarLevel());
}

void GearScrollViewItem::Init() {
  ListItem::Init();
  if (btnSelect) btnSelect->OnClick = guard([this] { ChangeSelectState(); });
}

void GearScrollViewItem::SetRowData(const Value& data) {
  isSlot = false;
  arm = data.as<Shared<Arm>>();
  if (!arm) {
    image->image = Picture();
    armName->txt = stars->txt = "";
    return;
  }
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm));
  armName->txt = GearManager::GetArmName(arm);
  armName->SetTextColor(GearManagerCommon::GetRareColor(arm->Rare()));
  stars->txt = gearStarText(arm);
  UpdateSelectState();
}

void GearScrollViewItem::SetSelectionData(const Shared<Arm>& value, GearArmLevelUpgrade* owner) {
  isSlot = true;
  page = owner;
  arm = value;
  fade = 0;
  image->image = arm ? Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm)) : Picture();
}

void GearScrollViewItem::DeSelect() {
  if (isSlot) return SetSelectionData(nullptr, page);
  if (arm) arm->SetSelectState(1);
  UpdateSelectState();
}

void GearScrollViewItem::UpdateSelectState() {
  if (!arm || !btnSelect) return;
  if (arm->SelectState() == 2) {
    btnSelect->txt = Datas::getArString("Common.UnSelect");
    check->SetVisible(true);
  } else {
    btnSelect->txt = Datas::getArString("Common.Select");
    check->SetVisible(false);
  }
}

void GearScrollViewItem::ChangeSelectState() {
  // A list tile belongs to the level-up tab in front of the arm menu.
  if (!page)
    if (auto* menu = dynamic_cast<ArmMenu*>(MenuMgr::Instance().GetCurMenu().get()))
      page = dynamic_cast<GearArmLevelUpgrade*>(menu->GetTopUIInStack());
  if (!arm || !page) return;
  if (page->SelectionFull() && arm->SelectState() != 2) return;
  arm->ChangeSelectState();
  UpdateSelectState();
  page->UpdateSelectItems(arm);
}

void GearScrollViewItem::Update() {
  if (fade < 1) fade = std::min(1.f, fade + engine::clock::deltaTime() * 4);
}

void GearScrollViewItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDecor();
  if (frame) frame->SetVisible(hilight || isSlot);
  drawAll(frame);
  if (arm) {
    image->alphaEnable = isSlot;
    image->alpha = isSlot ? fade : 1;
    image->Draw();
  }
  if (isSlot) return;
  drawAll(armName, stars);
  if (arm && CurShowState == 1) {
    drawAll(btnSelect);
    if (check->visible) check->Draw();
  }
}

}  // namespace vellgard
