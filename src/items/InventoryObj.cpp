/*
 * Binds one item to a list row and keeps its prices current. SetRowData sorts the data into one of
 * three cases, an offer for gems, an offer for alliance points or an owned item, and the matching
 * bind method sets the button's action. In a gem row, showPrices works out the sale price and the
 * total again on each Update and each change of quantity, and OnBuyClick sends the last total to
 * the InventoryMenu. ItemHide builds on the same row but swaps price and button for a countdown.
 */
#include "items/InventoryObj.h"

#include <algorithm>
#include <array>

#include "app/GameMain.h"
#include "core/Global.h"
#include "items/InventoryMenu.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "march/Watchtower.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

using namespace items;

/// The two lasting oaths of the enemy's weakening have a picture of their own rather than a tile of the items' sheet.
constexpr std::array kOwnPictures{292, 312};

void showIcon(Label& icon, int category, int id) {
  if (category == Category::Jewel) return icon.SetColorableLabel(MyItems::GetJewelColor(id));
  // The same label may have shown a jewel before, so its coloured mode is switched off before a
  // tile or picture is set.
  icon.m_bLabelWithColor = false;
  icon.tips = descriptionOf(id);
  // A row shows one item after another: what the last one showed goes.
  icon.image = {};
  // Crystals are excluded first because they share one tile, whatever their id. Id 292 loads
  // "Textures/UI/icon/i292" and returns before a tile name is set.
  if (category != Category::KnowledgeCrystal && std::ranges::find(kOwnPictures, id) != kOwnPictures.end()) {
    icon.useTile = false;
    icon.image = Picture::load(fmt::format("Textures/UI/icon/i{}", id));
    return;
  }
  icon.SetTileName(category == Category::KnowledgeCrystal ? "i4130" : MyItems::GetItemTileName(id));
}

std::string rowDescription(int category, int id) {
  if (category == Category::Chest) return Datas::getArString("Common.LookInside");
  if (category == Category::LevelChest)
    return Datas::getArString("Common.LevelChestDesc", {mysteryChests().GetLevelOfChest(id)});
  return descriptionOf(id);
}

}  // namespace

VG_DESCRIBE(InventoryObj) { VG_FIELDS(price, totalPrice, salePrice, deleteLine, countDown, sale); }

void InventoryObj::InitItemUIData(Ref<Label> icon, Ref<Label> title, Ref<Label> description, Ref<Label> frame,
                                  int category, int id) {
  // This comes before the labels are filled, since the icon, the description and the frame all
  // depend on the category.
  if (category < Category::General) category = MyItems::GetItemCategory(id);
  if (icon) showIcon(*icon, category, id);
  if (title) title->txt = nameOf(id);
  if (description) description->txt = rowDescription(category, id);
  if (frame) frame->visible = category == Category::MystryChest || category == Category::LevelChest;
}

int InventoryObj::affordable(std::int64_t gems, int unitPrice) {
  // With 950 gems and a price of 200 the result is 4; with 50 gems the 0 is raised to 1; 100,000
  // gems at 10 each are cut to 100. A price of zero skips the division and gives 1. The clamp runs
  // in 64 bits, so the cast to int cannot lose digits.
  return int(std::clamp<std::int64_t>(unitPrice > 0 ? gems / unitPrice : 0, 1, maxLimit));
}

std::string InventoryObj::saleTimeText(std::int64_t secondsLeft) {
  // At exactly 21,600 seconds the time is already counted down; one second more still gives the
  // general text.
  constexpr int kCountedFrom = 6 * 3600;
  if (secondsLeft > kCountedFrom) return Datas::getArString("Common.LimitedTime");
  return Global::timeFormatShortStr(secondsLeft, true);
}

void InventoryObj::SetRowData(const Value& data) {
  // The alliance type is tried first, because a hit also marks the row as priced in points.
  // Anything else is read as a plain shop row.
  const Shared<ShopData::Row> forPoints = data.as<Shared<QVR::DataTable::AllianceShopItemData>>();
  ItemData = forPoints ? forPoints : data.as<Shared<ShopData::Row>>();
  SetID(ItemData->ID);
  showFrame(ItemData->dropGear == 1);
  const int kind = ItemData->Category;
  offerDetail(MyItems::IsCategoryHaveDetail(kind) && kind != Category::LevelChest, kind, true);

  // A price of 0 means an owned item, a price on an alliance row means points, and any other price
  // means gems.
  isInventory = ItemData->Price != 0 && !forPoints;
  // The row is reused for other items, and a count left over from the last one would hold this
  // one's quantity at 1 in SetMaxBuy.
  lqsRemainingCount = 0;
  showQuantity(isInventory);
  showSale(false);
  totalPrice->visible = isInventory;
  price->visible = ItemData->Price != 0;
  price->txt = Global::NumFormat(ItemData->Price);
  btnSelect->visible = true;
  btnSelect->txt = Datas::getArString("Common.Buy");
  showOwned(MyItems::instance().countForItem(ID));

  if (isInventory) return bindGemOffer();
  if (ItemData->Price != 0) return bindAllianceOffer(data);
  bindOwnedItem();
}

void InventoryObj::InitContent() { InitItemUIData(icon, title, description, frame, ItemData->Category, ID); }

void InventoryObj::bindGemOffer() {
  btnSelect->changeToGreen();
  btnSelect->OnClick = guard([this] { OnBuyClick(); });
  price->image = Picture::load("icon_gem");
  const std::int64_t now = GameMain::unixtime();
  // The count is read here with a change of 0, while OnBuyClick passes -1. It must be known before
  // SetMaxBuy, which takes the upper limit from it.
  if (ItemData->IsOnSaleNow(now)) lqsRemainingCount = ItemData->UpdateLQSRemainingCount(now, 0);
  SetMaxBuy(ItemData->selectSellCount);
}

void InventoryObj::bindAllianceOffer(const Value& offer) {
  btnSelect->changeToBlue();
  btnSelect->OnClick = guard([this, offer] { handlerDelegate->HandleItemAction("alliance_buy_item", offer); });
  price->image = Picture::load("Textures/UI/decoration/personal_icon");
}

void InventoryObj::bindOwnedItem() {
  // Replaces the count that SetRowData took from MyItems with the one the row's data carries.
  showOwned(ItemData->Count);
  btnSelect->changeToBlue();
  btnSelect->txt = Datas::getArString("Common.Use_button");
  btnSelect->visible = ItemData->Category != Category::Speed;
  // The id is captured by value, so the click uses the item bound here and needs nothing from the
  // row.
  btnSelect->OnClick = [id = ID] { MyItems::instance().Use(id); };
}

void InventoryObj::SetMaxBuy(std::int64_t chosen) {
  salePriceNum = ItemData->GetSalePrice(GameMain::unixtime());
  // While a sale limited in number has some left, only one can be bought at a time; otherwise the
  // gems set the limit.
  setRange(lqsRemainingCount > 0 ? 1 : affordable(Payment::instance().Gems(), salePriceNum), chosen);
}

void InventoryObj::UpdateData() {
  // An update may arrive before the row has been given an item.
  if (!ItemData) return;
  showOwned(MyItems::instance().countForItem(ID));
  // The number of gems may have changed, so the limit is worked out again and the choice returns
  // to 1.
  if (isInventory) SetMaxBuy(1);
}

void InventoryObj::Update() {
  // Sales begin and end with the clock, so gem rows are refreshed even when nobody touches them.
  if (ItemData && isInventory) showPrices();
}

void InventoryObj::quantityChanged() {
  // Kept in the shared data rather than in the row, so that bindGemOffer can restore the choice
  // when the item is bound again.
  ItemData->selectSellCount = quantity();
  showPrices();
}

void InventoryObj::showSale(bool shown) {
  bSale = shown;
  for (const auto& label : {salePrice, deleteLine, countDown, sale}) label->visible = shown;
  price->alphaEnable = shown;
}

void InventoryObj::showPrices() {
  const std::int64_t now = GameMain::unixtime();
  salePriceNum = ItemData->GetSalePrice(now);
  // Multiplying as double avoids int overflow: 100 at 30,000,000 each make 3,000,000,000, beyond
  // what an int holds, and saturate then limits the result.
  totalGems = engine::saturate<int>(std::max(0.0, double(quantity()) * salePriceNum));
  totalPrice->txt = Global::NumFormat(totalGems);
  showSale(ItemData->IsOnSaleNow(now));
  // For a single item the total would only repeat the unit price.
  totalPrice->visible = quantity() != 1;
  if (!bSale) return;

  salePrice->txt = Global::NumFormat(salePriceNum);
  deleteLine->rect.width = float(ShopData::Row::GetPriceDeleteLineWidth(ItemData->Price));
  deleteLine->rect.x = price->rect.x + price->rect.width - deleteLine->rect.width;
  countDown->txt = lqsRemainingCount > 0
                       ? Datas::getArString("QuantitySale.Remaining") + std::to_string(lqsRemainingCount)
                       : saleTimeText(ItemData->SaleEndTime - now);
}

void InventoryObj::OnBuyClick() {
  // The shop's rows buy through the inventory, which may already be closing.
  const auto inventory = MenuMgr::Instance().getMenu<InventoryMenu>();
  if (!inventory) return;
  // "price" is the total for the whole quantity, not the price of one. The order is built before
  // the remaining count changes.
  const Hash order{{"iid", ID}, {"amount", quantity()}, {"itemName", title->txt}, {"price", totalGems}};
  // Without enough gems the count stays as it is, but the order still goes to BuyInventory.
  if (lqsRemainingCount > 0 && Payment::instance().Gems() >= salePriceNum)
    lqsRemainingCount = ItemData->UpdateLQSRemainingCount(GameMain::unixtime(), -1);
  inventory->BuyInventory(order);
}

VG_DESCRIBE(ItemHide) { VG_FIELDS(progress, antiScoutTime, clock_); }

// Replaces the base Update without calling it, so no prices are worked out for this row.
void ItemHide::Update() {
  const std::int64_t left = Watchtower::instance().remainingAntiScoutingTime();
  antiScoutTime->txt = Global::timeFormatStr(left);
  progress->SetCurValue(double(left));
}

void ItemHide::Draw() {
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(title, icon, description);
  // Below one second the row offers the purchase again; until then the button is not drawn at all.
  if (Watchtower::instance().remainingAntiScoutingTime() < 1)
    drawAll(btnSelect, price);
  else
    drawAll(clock_, progress, antiScoutTime);
}

}  // namespace vellgard
