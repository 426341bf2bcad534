/*
 * Shows an item's layered icon and asks how many to buy, or whether to buy at all. Neither dialog
 * makes the purchase itself: it runs a callback that its opener supplied and then closes.
 * `InitData` has to come before the player acts, because it sets the texts and values that the
 * buttons work with.
 */
#include "items/BuyPanes.h"

#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "items/ItemSupport.h"
#include "items/ShopData.h"

namespace vellgard {

VG_DESCRIBE(ItemIconWidget) { VG_FIELDS(iconSp, iconMaskSp); }

void ItemIconWidget::init(int itemId) {
  mItemId = itemId;
  SetIconSprite();
}

// An item without layers keeps whatever the widget showed before. The second layer, if there is
// one, goes to the mask; otherwise the mask is switched off, so a reused widget shows no old one.
void ItemIconWidget::SetIconSprite() {
  const std::vector<std::string> layers = ShopData::ItemIcon(mItemId);
  if (layers.empty()) return;
  IconSpriteManager::Instance().SetIconSprite(*iconSp, layers[0]);
  iconMaskSp->node().setActive(layers.size() > 1);
  if (layers.size() > 1) IconSpriteManager::Instance().SetIconSprite(*iconMaskSp, layers[1]);
}

namespace Views::Common {

VG_DESCRIBE(BuyItemPop) {
  VG_FIELDS(lblItemName, lblItemDesc, lblItemOwnd, lblItemLimit, lblMax, lblCost, lblOwnMax, btnBuy, slider);
  VG_FIELDS(maxObject, mItemIcon);
  VG_MESSAGES(BuyItem, CloseMenu);
}

void BuyItemPop::OnCreate() {
  Super::OnCreate();
  slider->onCurrentValueChanged = guard([this](std::int64_t value) { OnSliderValueChanged(value); });
}

void BuyItemPop::InitData(int itemId, int unitCost, int owned, int limit) {
  constexpr int kNoLimit = -1;
  mItemID = itemId;
  mItemCost = unitCost;
  mItemIcon->init(itemId);
  lblItemName->text = items::nameOf(itemId);
  lblItemDesc->text = items::descriptionOf(itemId);
  lblItemOwnd->text = captioned("Common.Owned", Global::NumFormat(owned));
  lblItemLimit->text = captioned("Common.Limit", Global::NumFormat(limit));
  lblItemLimit->node().setActive(limit != kNoLimit);

  // A limit of 10 with 7 owned leaves room for 3. At 0 or less the slider gives way to `lblOwnMax`
  // and the button is disabled.
  const std::int64_t room = std::int64_t{limit} - owned;
  lblMax->text = std::to_string(room);
  maxObject->node().setActive(room > 0);
  slider->node().setActive(room > 0);
  lblOwnMax->node().setActive(room <= 0);
  btnBuy->setIsEnabled(room > 0);
  if (room > 0) {
    slider->Init(1, room);
    slider->SetDefaultNumber(1);
  }
  // Set here so that the count is right before the slider is touched.
  needBuyNum = room > 0 ? 1 : 0;
  lblCost->text = Global::NumFormat(unitCost);
}

void BuyItemPop::OnSliderValueChanged(std::int64_t value) {
  needBuyNum = int(value);
  // The 64-bit value widens the product, so a large count can't overflow `int`.
  lblCost->text = Global::NumFormat(value * mItemCost);
}

void BuyItemPop::BuyItem() {
  // Without a callback the pane stays open.
  if (!buy) return;
  buy(mItemID, mItemCost, needBuyNum);
  CloseMenu();
}

}  // namespace Views::Common

namespace Views::Inventory {

VG_DESCRIBE(BuyItemConfirm) {
  VG_FIELDS(contentLab, costLab, checkBoxCom, buyButton, closeButton);
  VG_MESSAGES(confirm, CloseMenuDirectly, toggleDoNotAsk);
}

void BuyItemConfirm::InitData(const std::string& itemName, int count, int cost, std::function<void()> onBuyConfirm) {
  contentLab->text = Datas::getArString("ItemPurchase.DoubleConfirm", {count, itemName});
  costLab->text = Global::NumFormat(cost);
  mOnBuyConfirm = std::move(onBuyConfirm);
  checkBoxCom->Init(false, OnChangeSetting);
}

void BuyItemConfirm::OnChangeSetting(bool showConfirm) {
  engine::preferences::setInt(kPreference, showConfirm ? 1 : 0);
}

/// A second tap while the pane closes buys nothing.
void BuyItemConfirm::confirm() {
  const auto buy = std::exchange(mOnBuyConfirm, nullptr);
  if (!buy) return;
  buy();
  CloseMenu();
}

// Leaving without a purchase writes 1 to the preference, whatever the box had stored, so a change
// made with the box lasts only if the player buys.
void BuyItemConfirm::CloseMenuDirectly() {
  mOnBuyConfirm = nullptr;
  OnChangeSetting(true);
  CloseMenu();
}

bool BuyItemConfirm::OnBackButton() {
  CloseMenuDirectly();
  return true;
}

}  // namespace Views::Inventory
}  // namespace vellgard
