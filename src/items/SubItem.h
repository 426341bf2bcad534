// The rows that list what a chest or reward holds. Each takes a `Shared<InventoryInfo>`.
#pragma once

#include "items/InventoryInfo.h"
#include "items/ItemPic.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

/// An id below 1 leaves the row blank.
class SubItem : public ListItem {
  VG_CLASS(SubItem, ListItem)
  void SetRowData(const Value& data) override;
  void Draw() override;

 protected:
  Ref<Label> backLabel, frame;
  Ref<ItemPic> pic;
  Shared<InventoryInfo> m_data;

 private:
  void showAsGear();

  Picture colorItemImage;  ///< Drawn over gear, in the colour of its rarity.
  std::optional<Color> gearItemColor;
};

/// Half a line of the two-column preview.
class SubItem_MysteryPreview : public SubItem {
  VG_CLASS(SubItem_MysteryPreview, SubItem)
  void SetRowData(const Value& data) override;
  void SetIndexInList(int index) override;
};

/// Also takes a `GloryEventReward`.
class NewSubItem : public SubItem {
  VG_CLASS(NewSubItem, SubItem)
  void SetRowData(const Value& data) override;

 private:
  Ref<Label> gloryItem;
};

}  // namespace vellgard
