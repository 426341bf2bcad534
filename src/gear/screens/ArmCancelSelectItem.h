// A rare arm of the material, as the confirmation before a level-up lists it: its tile and its name in the colour of
// its rarity.
#pragma once

#include "gear/Arm.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearScrollViewItem;

class ArmCancelSelectItem : public ListItem {
  VG_CLASS(ArmCancelSelectItem, ListItem)

 public:
  void Init() override;
  void Draw() override;
  void Update() override {}
  void SetRowData(const Value& data) override;

  Ref<GearScrollViewItem> mainItem;
  Ref<Label> bottomLine, nameBg, armName;

 private:
  Shared<Arm> mData;
};

}  // namespace vellgard
