/*
 * Fills a list row from the arm it is handed, passes that arm on to the nested tile, and draws the
 * tile only once an arm is held.
 */
#include "gear/screens/ArmCancelSelectItem.h"

#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/GearScrollViewItem.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ArmCancelSelectItem) { VG_FIELDS(mainItem, bottomLine, nameBg, armName); }

void ArmCancelSelectItem::Init() {
  ListItem::Init();
  if (mainItem) mainItem->Init();
}

void ArmCancelSelectItem::SetRowData(const Value& data) {
  const auto arm = data.as<Shared<Arm>>();
  // Data that holds no arm leaves the row as it stands, with the name of any earlier arm.
  if (!arm) return;
  mData = arm;
  if (mainItem) mainItem->SetRowData(Value(mData));
  if (armName) {
    armName->txt = GearManager::GetArmName(mData);
    // The name stands on paper, where the bright colours of the dark lists cannot be read.
    armName->SetTextColor(GearManagerCommon::GetRareColorOnPaper(mData->Rare()));
  }
}

void ArmCancelSelectItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(bottomLine, nameBg, armName);
  if (mData) drawAll(mainItem);
}

}  // namespace vellgard
