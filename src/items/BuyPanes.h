// The pane layer's item icon and its two purchase dialogs.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaMenuPane.h"

namespace vellgard {

/// Ready as the template Prefabs/Vista/icons/ItemIcon.
class ItemIconWidget : public Component {
  VG_CLASS(ItemIconWidget, Component)
  void init(int itemId);
  int ItemId() const { return mItemId; }

 private:
  void SetIconSprite();

  Ref<engine::PaneImage> iconSp, iconMaskSp;
  int mItemId = 0;
};

namespace Views::Common {

/// Buys a number of one item, up to a limit on how many may be owned. Push it, call `InitData` and set `buy`.
class BuyItemPop : public VistaMenuPane {
  VG_CLASS(BuyItemPop, VistaMenuPane)
  std::function<void(int itemId, int unitCost, int count)> buy;

  void OnCreate() override;
  void InitData(int itemId, int unitCost, int owned, int limit);
  void BuyItem();
  bool OnBackButton() override { return true; }

 private:
  void OnSliderValueChanged(std::int64_t value);

  Ref<engine::PaneLabel> lblItemName, lblItemDesc, lblItemOwnd, lblItemLimit, lblMax, lblCost, lblOwnMax;
  Ref<engine::PaneButton> btnBuy;
  Ref<UiInputSlider> slider;
  Ref<engine::PaneWidget> maxObject;
  Ref<ItemIconWidget> mItemIcon;
  int needBuyNum = 0, mItemID = 0, mItemCost = 0;
};

}  // namespace Views::Common

namespace Views::Inventory {

/// Asks before gems are spent in the shop, with a box to tick for not being asked again.
class BuyItemConfirm : public Common::VistaMenuPane {
  VG_CLASS(BuyItemConfirm, Common::VistaMenuPane)
  static constexpr char kPreference[] = "ITEM_PURCHASE_CONFIRM";

  void InitData(const std::string& itemName, int count, int cost, std::function<void()> onBuyConfirm);
  static void OnChangeSetting(bool showConfirm);
  void CloseMenuDirectly();
  bool OnBackButton() override;

 private:
  void confirm();
  /// The caption beside the box ticks it as well.
  void toggleDoNotAsk() { checkBoxCom->OnClick(); }

  Ref<engine::PaneLabel> contentLab, costLab;
  Ref<Common::VistaCheckBox> checkBoxCom;
  Ref<engine::PaneButton> buyButton, closeButton;
  std::function<void()> mOnBuyConfirm;
};

}  // namespace Views::Inventory
}  // namespace vellgard
