/*
 * Fills the dialog with one row per item and passes the player's choice back to the opener.
 * InitItems clones a row for each item and binds it to OnUseItem or OnUseAdvanceItem; the row's
 * Init then picks its form: buy, use or advance. A click runs the row's bound action, which calls
 * the opener's action and closes the dialog; a purchase takes the same path from the shop's
 * callback. The star row of MountAdvanceGDS decides which item is the advance item, and
 * isAdvanceItem makes that test for both classes.
 */
#include "mount/views/ItemBuyAndUseDialog.h"

#include <cmath>

#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Log.h"
#include "items/MyItems.h"
#include "mount/MountTables.h"

namespace vellgard::Views::Common {
namespace {

/// The name keys of an advance display's seven places, for a gain and for a loss.
struct DisplayPlace {
  const char* gain;
  const char* loss;
  // True for values in hundredths of a percent; false shows the number as it stands.
  bool percent;
  // True drops the minus sign of a loss. Attack and life have a separate name for a loss; the
  // other places use one name for both, so there the sign must stay.
  bool magnitude;
};
// The order is that of the colon-separated numbers in a display text, as DisplayValue uses the
// index of a number to pick its place.
constexpr DisplayPlace kPlaces[] = {
    {"Gear.EquipmentAttributeAttack", "Gear.EquipmentAttributeAtkdebuff", true, true},
    {"Gear.EquipmentAttributeLife", "Gear.EquipmentAttributeLifdebuff", true, true},
    {"Gear.EquipmentAttributeSpeed", "Gear.EquipmentAttributeSpeed", true, false},
    {"Gear.EquipmentAttributeLoad", "Gear.EquipmentAttributeLoad", true, false},
    {"Gear.EquipmentAttributeTroopLimit", "Gear.EquipmentAttributeTroopLimit", false, false},
    {"Gear.EquipmentAttributeCriticalOdds", "Gear.EquipmentAttributeCriticalOdds", true, false},
    {"Gear.EquipmentAttributeCriticalDamage", "Gear.EquipmentAttributeCriticalDamage", true, false},
};

// False when the mount has no star row, so a true result also means that the row can be
// dereferenced.
bool isAdvanceItem(const MountAdvanceGDS::Row& advance, int itemId) { return advance && advance->req_item == itemId; }

}  // namespace

VG_DESCRIBE(ItemBuyAndUse) {
  VG_FIELDS(itemIconSp, nameLab, itemDescLab, ownedNumLab, originPriceLab, salePriceLab, minLab, maxLab, priceInfoGo,
            buyBtn, useBtn, advancedBtn, sliderCom);
  VG_MESSAGES(ClickBuy, ClickUse, ClickAdvance);
}

VG_DESCRIBE(ItemBuyAndUseDialog) {
  VG_FIELDS(titleLab, noItemHintLab, scrollViewExt, itemGrid, closeBtn, itemPrefab);
  VG_MESSAGES(ClickClose);
}

// Joins all digits of the name in order, whatever stands between them: "5,000" reads 5000. Without
// digits, or with a number above INT32_MAX, readable is false and the result 0.
int ItemBuyAndUseDialog::ExpOfItem(int itemId, bool& readable) {
  std::string digits;
  for (const char c : Datas::getItemName(itemId))
    if (c >= '0' && c <= '9') digits += c;
  // The order of the tests matters: stoll throws on an empty text, and at most ten digits always
  // fit its result.
  readable = !digits.empty() && digits.size() <= 10 && std::stoll(digits) <= INT32_MAX;
  return readable ? int(std::stoll(digits)) : 0;
}

std::pair<std::string, std::string> ItemBuyAndUseDialog::DisplayValue(const std::string& display) {
  std::vector<int> values;
  // Stops after seven numbers, so an index into values is also valid for kPlaces; further numbers
  // are ignored.
  for (std::size_t start = 0; values.size() < std::size(kPlaces);) {
    const std::size_t end = display.find(':', start);
    values.push_back(Global::INT32(Value(display.substr(start, end == std::string::npos ? end : end - start))));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The first place wins at once; after it, the last of the others that is not 0.
  int chosen = -1;
  // "0:0:150:0:20" chooses the fifth number, 20, while "100:0:150" stays with the first, 100.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0) continue;
    chosen = int(i);
    if (i == 0) break;
  }
  // With nothing but zeros there is no attribute to name, and both texts stay empty.
  if (chosen < 0) return {};
  const DisplayPlace& place = kPlaces[chosen];
  const int value = values[std::size_t(chosen)];
  // The value is not 0 here, so anything below 1 is a loss. An attack of -250 shows 2.5 under the
  // loss name; a speed of -250 shows -2.5.
  const std::string name = Datas::getArString(value >= 1 ? place.gain : place.loss);
  if (!place.percent) return {name, std::to_string(value)};
  // Hundredths of a percent, shown to the hundredth: 150 reads 1.5 %, where whole percents would show 0 for a star's
  // half a percent.
  const float shown = float(place.magnitude && value < 1 ? std::abs(value) : value) / 100;
  return {name, withPercent(Global::NumShortest(shown, 4))};
}

void ItemBuyAndUse::Init(int itemId, const GUICommon::ShopItem& shopInfo, int ownCnt, UseItemAction onUseItemAction,
                         int needExp, int mountid, int star) {
  ItemId = itemId;
  mOnUseItemAction = std::move(onUseItemAction);
  // Must run before the advance branch below, which overrides the buttons, labels and price that
  // this sets for an ordinary item.
  InitItem(itemId, shopInfo, ownCnt, mountid, star);
  bool readable = false;
  // Without a readable number ItemExp keeps its 0, and then only the owned count limits the use.
  if (const int exp = ItemBuyAndUseDialog::ExpOfItem(itemId, readable); readable)
    ItemExp = exp;
  else
    engine::log::info("Try Parse ItemExpStr Exception!");
  // What the mount can still take, in whole items, and never more than are owned.
  const std::int64_t need = ItemExp == 0 ? INT32_MAX : std::int64_t(std::ceil(float(needExp) / float(ItemExp)));
  // With 950 experience missing and 200 per item, need is 5: an owner of 3 can use 3, an owner of
  // 9 can use 5. A negative need gives 0.
  maxUse = int(std::clamp<std::int64_t>(std::min<std::int64_t>(ownCnt, need), 0, INT32_MAX));
  // The slider never runs below one, so a mash bought one at a time says 1 at both ends, not the 0 owned.
  minLab->text = "1";
  maxLab->text = Global::NumFormat(std::max(maxUse, 1));
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountid, star);
  // The advance form has no amount to choose, so it returns before the slider is set up;
  // ClickAdvance sends advanceUseNum. The owned count shows even at 0, and the price is hidden.
  if (isAdvanceItem(advance, itemId)) {
    for (Node* node : {&minLab->node(), &maxLab->node(), &buyBtn->node(), &useBtn->node()}) node->setActive(false);
    if (sliderCom) sliderCom->node().setActive(false);
    advancedBtn->node().setActive(true);
    ownedNumLab->node().setActive(true);
    ownedNumLab->text = captioned("Common.Owned", Global::NumFormat(ownCnt));
    priceInfoGo->setActive(false);
    // The button needs enough items and a star below the mount's highest.
    advancedBtn->setIsEnabled(ownCnt >= advance->req_num &&
                              advance->Star < MountAdvanceGDS::Instance().GetMountAdvanceGDSMaxStar(mountid));
    return;
  }
  // A row without a slider keeps useNum at its initial 1.
  if (!sliderCom) return;
  sliderCom->onCurrentValueChanged = guard([this](std::int64_t value) { OnSliderValueChanged(value); });
  sliderCom->Init(1, std::max(maxUse, 1), engine::KeyboardType::NumberPad);
  sliderCom->SetDefaultNumber(1);
  useNum = 1;
}

void ItemBuyAndUse::InitItem(int itemId, const GUICommon::ShopItem& shopInfo, int ownCnt, int mountid, int star) {
  nameLab->text = Datas::getItemName(itemId);
  itemIconSp->setPicture(MyItems::GetItemTileName(itemId));
  SetOwnCount(ownCnt);
  InitPriceInfo(ownCnt < 1, shopInfo);
  const auto& stars = MountAdvanceGDS::Instance();
  const auto current = mountid < 1 ? nullptr : stars.GetMountAdvanceGDS(mountid, star);
  if (!isAdvanceItem(current, itemId)) {
    itemDescLab->text = Datas::getItemDesc(itemId);
    return;
  }
  // The count that ClickAdvance hands over; it is set for the advance item alone.
  advanceUseNum = current->req_num;
  const int maxStar = stars.GetMountAdvanceGDSMaxStar(mountid);
  const std::string key = fmt::format("itemDesc.i{}_{}", current->req_item, star);
  // At the highest star no next star can be described, so the text is fetched without values.
  if (star >= maxStar) {
    itemDescLab->text = Datas::getArString(key);
    return;
  }
  // The bonus in the text comes from the current star's row, but the level cap comes from the next
  // one.
  const auto next = stars.GetMountAdvanceGDS(mountid, star + 1);
  const auto [name, value] = ItemBuyAndUseDialog::DisplayValue(current->display);
  itemDescLab->text = Datas::getArString(key, {Datas::getItemName(current->req_item), current->req_num, name, value,
                                               next ? std::to_string(next->max_level) : std::string()});
}

// Shows either the buy form with its price or the use form with the owned count, never both.
void ItemBuyAndUse::SetOwnCount(int ownCnt) {
  const bool none = ownCnt < 1;
  buyBtn->node().setActive(none);
  useBtn->node().setActive(!none);
  // Only Init turns this button on again, so calling SetOwnCount later on an advance row would
  // take it out of its advance form.
  advancedBtn->node().setActive(false);
  ownedNumLab->node().setActive(!none);
  priceInfoGo->setActive(none);
  if (!none) ownedNumLab->text = captioned("Common.Owned", Global::NumFormat(ownCnt));
}

void ItemBuyAndUse::InitPriceInfo(bool showPrice, const GUICommon::ShopItem& shopInfo) {
  salePriceLab->node().setActive(showPrice);
  // The original price appears only beside a different sale price.
  originPriceLab->node().setActive(showPrice && shopInfo.originPrice != shopInfo.salePrice);
  if (!showPrice) return;
  salePriceLab->text = std::to_string(shopInfo.salePrice);
  originPriceLab->text = std::to_string(shopInfo.originPrice);
}

void ItemBuyAndUse::OnBuyAndUse(int itemId, int count) {
  // The use runs from the shop's callback, with the item id it reports and the count chosen at the
  // click. Until then the dialog stays open.
  GUICommon::Instance().BuyShopItem(itemId, count, guard([this, count](int bought) { OnUseItem(bought, count); }));
}

void ItemBuyAndUse::OnUseItem(int itemId, int count) {
  if (mOnUseItemAction) mOnUseItemAction(itemId, count);
}

void ItemBuyAndUse::OnAdvanceItem(int itemId, int count) {
  // The same call as in OnUseItem: InitItems has already bound the row to the ordinary or the
  // advance action.
  if (mOnUseItemAction) mOnUseItemAction(itemId, count);
}

// The dialog.

void ItemBuyAndUseDialog::Init() {
  VistaMenuPane::Init();
  if (haveMenuHead) InitMenuHead();
  // This overwrites the label, so a hint from SetItemEmptyHint lasts only when set after Init.
  if (noItemHintLab) noItemHintLab->text = Datas::getArString("Common.Empty");
}

ItemBuyAndUseDialog& ItemBuyAndUseDialog::SetTitle(std::string content) {
  titleLab->text = std::move(content);
  return *this;
}

ItemBuyAndUseDialog& ItemBuyAndUseDialog::SetItemEmptyHint(std::string itemEmptyHint) {
  noItemHintLab->text = std::move(itemEmptyHint);
  return *this;
}

ItemBuyAndUseDialog& ItemBuyAndUseDialog::SetItemAction(UseItemAction onUseItemAction) {
  // Rows look the action up when clicked, so it may be set before or after InitItems.
  mOnUseItemAction = std::move(onUseItemAction);
  return *this;
}

ItemBuyAndUseDialog& ItemBuyAndUseDialog::SeAdvanceItemAction(UseItemAction onUseAdvanceItemAction) {
  mOnUseAdvanceItemAction = std::move(onUseAdvanceItemAction);
  return *this;
}

int ItemBuyAndUseDialog::GetItemOwnedNum(int itemId) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  // Item 42 is looked up as "items.i42"; without a seed or an entry the count is 0.
  const Hash count = seed ? seed.at(fmt::format("items.i{}", itemId)) : Hash();
  return count ? Global::INT32(count) : 0;
}

ItemBuyAndUseDialog& ItemBuyAndUseDialog::InitItems(const std::vector<int>& itemIds, int needExp, int mountid,
                                                    int star) {
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountid, star);
  for (const int id : itemIds) {
    const bool isAdvance = isAdvanceItem(advance, id);
    const int owned = GetItemOwnedNum(id);
    const GUICommon::ShopItem shopInfo = GUICommon::Instance().GetShopItemInfo(id);
    // An item that is neither owned nor sold could not be used or bought, so it gets no row. The
    // advance item keeps its row even then, to show what the star asks.
    if (!shopInfo.isExistInShop && owned <= 0 && !isAdvance) continue;
    ItemBuyAndUse& row = engine::clone(*itemPrefab, &itemGrid->node());
    row.node().setActive(true);
    placeUnder(row.node(), &itemGrid->node());
    // The choice is fixed per row when it is built, from the star passed in.
    UseItemAction action =
        guard([this, isAdvance](int item, int num) { isAdvance ? OnUseAdvanceItem(item, num) : OnUseItem(item, num); });
    row.Init(id, shopInfo, owned, std::move(action), needExp, mountid, star);
    rows.emplace_back(&row);
  }
  // The grid is laid out once, after the last row is in, and the scroll position is reset after
  // that.
  itemGrid->reposition();
  if (scrollViewExt) scrollViewExt->ResetPosition();
  // Tests the rows rather than itemIds, so the hint also shows when every item was skipped.
  noItemHintLab->node().setActive(rows.empty());
  return *this;
}

void ItemBuyAndUseDialog::OnUseItem(int itemId, int itemNum) {
  // The opener's action runs before the dialog closes; without an action the dialog just closes.
  if (mOnUseItemAction) mOnUseItemAction(itemId, itemNum);
  CloseMenu();
}

void ItemBuyAndUseDialog::OnUseAdvanceItem(int itemId, int itemNum) {
  if (mOnUseAdvanceItemAction) mOnUseAdvanceItemAction(itemId, itemNum);
  CloseMenu();
}

}  // namespace vellgard::Views::Common
