/*
 * Handles buying items with castar and selling items for castar or gold. In a sale, rows write the
 * chosen quantity into item data they share with the list's popup and call it back to add up the
 * totals; the confirmation then sends the sale, and a good answer updates the counts and the
 * balance. A purchase takes a shorter path, from the row straight to the inventory menu.
 */
#include "items/CastarScreens.h"

#include "app/CurrentCity.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/InventoryMenu.h"
#include "items/InventoryObj.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace items;

void applySale(const Hash& answer) {
  for (const auto& [key, left] : answer["update_items"]) MyItems::instance().updateMyItemCount(idOf(key), left.toInt());
  applySeedUpdate(answer);
  storeCastarBalance(answer);
  toast("Steal.Logic_19");
}

}  // namespace

VG_DESCRIBE(CastarShopItem) { VG_FIELDS(price, avaliableCount); }

// Stock and balance cap the quantity, but the result never falls under 1, even when nothing can be
// paid for. A balance of 1000 at 300 each with 10 in stock gives 3; a balance of 100 gives 1, as
// does a price of 0.
int CastarShopItem::affordable(std::int64_t balance, int unitPrice, int stock) {
  return int(std::max<std::int64_t>(1, std::min<std::int64_t>(stock, unitPrice > 0 ? balance / unitPrice : 0)));
}

void CastarShopItem::SetRowData(const Value& data) {
  ItemData = data.as<Shared<ShopData::Row>>();
  const int kind = ItemData->Category;
  // The id comes before `UpdateData`, which looks up the owned count by it.
  SetID(ItemData->ID);
  showFrame(ItemData->dropGear == 1);
  offerDetail(kind == Category::Chest || kind == Category::MystryChest, kind, true);
  price->txt = Global::NumFormat(ItemData->Price);
  avaliableCount->txt = Datas::getArString("Steal.Logic_16", {ItemData->avaliableCount});
  btnSelect->OnClick = guard([this] { OnBuyClick(); });
  UpdateData();
  setRange(affordable(castar()["castarValue"].toLong(), ItemData->Price, ItemData->avaliableCount),
           ItemData->selectSellCount);
}

void CastarShopItem::InitContent() {
  InventoryObj::InitItemUIData(icon, title, description, frame, ItemData->Category, ID);
}

void CastarShopItem::UpdateData() { showOwned(MyItems::instance().countForItem(ID)); }

void CastarShopItem::OnBuyClick() const {
  if (const auto inventory = MenuMgr::Instance().getMenu<InventoryMenu>())
    inventory->BuyCastarShop(
        {{"iid", ID}, {"price", ItemData->Price}, {"amount", quantity()}, {"index", ItemData->castarItemIndex}});
}

VG_DESCRIBE(SellItem) { VG_FIELDS(worth); }

void SellItem::SetRowData(const Value& data) {
  m_data = data.as<Shared<InventoryInfo>>();
  SetID(m_data->id);
  InventoryObj::InitItemUIData(icon, title, description, {}, 0, ID);
  // Castar takes precedence when an item has both values, as in `calSellValue`.
  const bool forCastar = m_data->castarValue > 0;
  worth->image = Picture::load(forCastar ? "icon_castar" : "icon_gold");
  worth->txt = Global::NumFormat(forCastar ? m_data->castarValue : m_data->goldValue);
  showOwned(m_data->quant);
  setRange(m_data->quant, m_data->selectSellCount);
}

void SellItem::quantityChanged() {
  // `exchange` stores the new quantity and hands back the old one, so the callback runs on a real
  // change: 2 to 3 calls it, 3 to 3 doesn't.
  if (std::exchange(m_data->selectSellCount, quantity()) != quantity() && m_data->sellItemCallback)
    m_data->sellItemCallback();
}

VG_DESCRIBE(SellItemPopup) { VG_FIELDS(castValue, sellType, proTip, sellTips, sellList, sellBtn, cancelBtn); }

void SellItemPopup::Init() {
  Super::Init();
  sellList->itemDelegate = this;
  sellList->updateable = true;
  sellList->Init();
  sellBtn->OnClick = guard([this] { ClickSellBtn(); });
}

void SellItemPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash sale = param.as<Hash>();
  castValue->txt = captioned("Steal.Logic_4", Global::NumFormat(castar()["castarValue"].toLong()) + "/" +
                                                  Global::NumFormat(castar()["cap"].toLong()));
  proTip->txt = castarProtectionText();
  sellType->txt = sale["name"].toText();
  sellItems = sale["items"].value().as<InventoryList>();
  // Counts go to zero before the list gets the items, so rows are bound with nothing chosen.
  for (const auto& item : sellItems) {
    item->sellItemCallback = guard([this] { calSellValue(); });
    item->selectSellCount = 0;
  }
  sellList->SetData(sellItems);
  calSellValue();
}

void SellItemPopup::OnPopOver() {
  // The inventory's rows keep the quantity to use in the same field.
  for (const auto& item : std::exchange(sellItems, {})) item->selectSellCount = 0;
  sellList->Clear();
  sellList->ClearData();
  Super::OnPopOver();
}

void SellItemPopup::Update() {
  Super::Update();
  proTip->txt = castarProtectionText();
  sellList->Update();
}

void SellItemPopup::HandleItemAction(const std::string& action, const Value& param) {
  if (action == "updateable") sellList->updateable = param.as<Hash>()["updateable"].toInt() != 0;
}

// Recomputes both totals from scratch. Three items worth 20 castar and two worth 50 gold give 60
// and 100; an item with neither value adds nothing.
void SellItemPopup::calSellValue() {
  sellCastarValue = sellGoldValue = 0;
  for (const auto& item : sellItems) {
    if (item->castarValue > 0)
      sellCastarValue += item->selectSellCount * item->castarValue;
    else if (item->goldValue > 0)
      sellGoldValue += item->selectSellCount * item->goldValue;
  }
  sellTips->txt = Datas::getArString("Steal.Logic_8", {colored("ffffff", Global::NumFormat(sellCastarValue)),
                                                       colored("ffffff", Global::NumFormat(sellGoldValue))});
  sellBtn->EnableBlueButton(sellCastarValue > 0 || sellGoldValue > 0);
}

void SellItemPopup::ClickSellBtn() {
  calSellValue();
  if (sellCastarValue < 1 && sellGoldValue < 1) return;
  std::string list;
  // Chosen items become "id,count;" pairs: 3 of item 12 and 1 of item 15 give "12,3;15,1;". Items
  // left at 0 are skipped.
  for (const auto& item : sellItems)
    if (item->selectSellCount > 0) list += fmt::format("{},{};", item->id, item->selectSellCount);
  const Hash sale{{"urlParams", Hash::array({currentCity(), list})},
                  {"type", CastarConfirmPopup::SELLITEM},
                  {"sellCastar", sellCastarValue},
                  {"sellGold", sellGoldValue},
                  {"closeFunc", ClickAction([] { MenuMgr::Instance().PopMenu("SellItemPopup"); })}};
  MenuMgr::Instance().PushMenu("CastarConfirmPopup", sale, kPopUp);
}

VG_DESCRIBE(CastarConfirmPopup) { VG_FIELDS(sellTip, sellTip3, sellBtn, cancelBtn); }

void CastarConfirmPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  data = param.as<Hash>();
  // Undoes what an earlier push may have left: the tip, the button's text and its handler.
  sellTip3->visible = false;
  sellBtn->txt = Datas::getArString("Common.OK_Button");
  sellBtn->OnClick = nullptr;
  if (data["type"].toInt() == SELLITEM) SellItem();
  if (data["type"].toInt() == SHOWCASTARPROTIME) ShowCastarProTime();
}

void CastarConfirmPopup::SellItem() {
  const std::int64_t inCastar = data["sellCastar"].toLong(), inGold = data["sellGold"].toLong();
  std::vector<std::string> sums;
  if (inCastar > 0) sums.push_back(Global::NumFormat(inCastar) + ' ' + Datas::getArString("Steal.Logic_4"));
  if (inGold > 0) sums.push_back(Global::NumFormat(inGold) + ' ' + Datas::getArString("Common.gold"));
  sellTip->txt = fmt::format("{}\n{}?", Datas::getArString("Steal.Logic_9"), Text::join(sums, ", "));
  sellBtn->OnClick = guard([this] { reqSellItem(); });

  // The warning shows only if the sale would pass the cap: with a cap of 1000 and 950 held, 60
  // more makes 1010 and shows it, while 50 lands on the cap and doesn't. The button keeps its
  // handler either way.
  sellTip3->visible = double(castar()["castarValue"].toLong()) + double(inCastar) > double(castar()["cap"].toLong());
  if (sellTip3->visible) sellBtn->txt = Datas::getArString("Steal.Logic_10");
}

// Both popups close whether or not the sale succeeds, but counts and balance change only on "ok".
// The city and the item list were fixed when the sell button was tapped.
void CastarConfirmPopup::reqSellItem() {
  const Hash urlParams = data["urlParams"];
  const auto closeBoth = guard([this, closeFunc = data["closeFunc"].value().as<ClickAction>()] {
    close();
    closeFunc();
  });
  const auto sold = [closeBoth](const Hash& answer) {
    if (answer["ok"].toBool()) applySale(answer);
    closeBoth();
  };
  LoomNet::SellItems({urlParams[0].value(), urlParams[1].value()}, MyItems::instance().guard(sold));
}

void CastarConfirmPopup::ShowCastarProTime() {
  sellTip->txt = Datas::getArString("Steal.Logic_5", {data["timeStr"].toText()});
  // The popup closes before the callback runs, so it isn't left open over whatever that opens.
  sellBtn->OnClick = guard([this, attack = data["callback"].value().as<ClickAction>()] {
    close();
    attack();
  });
}

}  // namespace vellgard
