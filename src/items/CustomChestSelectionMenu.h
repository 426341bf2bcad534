// The pop-up on which the player picks a custom chest's rewards. It is pushed with the chest's "iid", the "amount" of
// chests to open and, as "itemPtr", the inventory row that asked.
#pragma once

#include "items/SubItem.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

class CustomChestSelectionMenu;
class InventoryObj2;

/// `quant` is what one chest gives.
struct CustomChestSelectionItemInfo : InventoryInfo {
  bool isSelected = false;
  int multiCount = 0;
  Ref<CustomChestSelectionMenu> chestSelectionMenu;
};

class CustomChestSelectionItem : public SubItem {
  VG_CLASS(CustomChestSelectionItem, SubItem)
  void SetRowData(const Value& data) override;

 private:
  void UpdateSelectState();
  void showMark();

  Ref<Button> btnSelectItem;
  Ref<Label> mark;
  Shared<CustomChestSelectionItemInfo> itemData;
};

class CustomChestSelectionMenu : public PopMenu {
  VG_CLASS(CustomChestSelectionMenu, PopMenu)
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  /// Flips a reward's selection, unless that would pass the limit.
  void toggle(CustomChestSelectionItemInfo& reward);

 private:
  int selectItemCount() const;
  void GetSubItemDatas();
  void UpdateConfireBtnState();
  void OnBtnConfirm();
  void OpenChestOk();

  Ref<Label> chestName, chestDesc, itemSelectInfo;
  Ref<ItemPic> chestIcon;
  Ref<ScrollList> itemList;
  Ref<Button> btnConfirm;
  Ref<InventoryObj2> inventoryObj2;
  std::vector<Shared<CustomChestSelectionItemInfo>> itemCacheData;
  int chestID = 0, multiCount = 0, maxSelectCount = 0;
};

}  // namespace vellgard
