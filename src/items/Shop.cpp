/*
 * Holds the offers of the shop, sorted into tabs and indexed by item id, and sends purchases of
 * single items. getShopData fetches when updateShop is set; successGetShopData then rebuilds the
 * tabs, the discount flags and shopItems from the answer and runs the waiting callback. Price
 * queries read shopItems first and fall back to the item table. Chest offers come from the chest
 * tables, the rest from the server's answer.
 */
#include "items/Shop.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

using namespace items;

// A world id of 0 stands for every world. An empty list matches none, so its chest is not offered.
bool isOfferedHere(const std::vector<std::string>& worlds) {
  return std::ranges::any_of(worlds, [](const std::string& world) {
    const auto id = Text::parseInteger(world);
    return id == 0 || id == Datas::Instance().worldid();
  });
}

/// Empty for an item that the item table does not describe in full.
Shared<Shop::Row> rowOf(const Hash& element) {
  const int id = element["itemId"].toInt();
  const Hash listed = Datas::Instance().itemlist().child(keyOf(id));
  if (!listed.has("category") || !listed.has("price")) return {};
  const auto row = makeShared<Shop::Row>();
  row->ID = id;
  row->Price = element["origPrice"].toInt();
  row->Count = engine::saturate<int>(double(MyItems::instance().countForItem(id)));
  row->Category = listed["category"].toInt();
  return row;
}

Shared<Shop::Row> rowOf(const QVR::DataTable::CustomChestItemData& chest) {
  const auto row = makeShared<Shop::Row>();
  row->ID = chest.ID;
  row->Price = chest.price;
  row->SalePrice = chest.discountPrice;
  row->SaleStartTime = chest.discountStartTime;
  row->SaleEndTime = chest.discountFinishTime;
  row->StartTime = chest.startTime;
  row->EndTime = chest.finishTime;
  row->Category = Category::CustomChest;
  return row;
}

}  // namespace

// FocusTab and shopItems are static and outlive a session's Shop object, so a restart has to clear
// them by hand. Setting updateShop makes the next getShopData fetch.
void Shop::Init() {
  GameMain::resgisterRestartFunc([] {
    FocusTab = 0;
    shopItems.clear();
  });
  instance().updateShop = true;
}

void Shop::getShopData(const std::function<void()>& callback, bool forceNoConnectMenu) {
  if (!updateShop) {
    if (callback) callback();
    return;
  }
  callBackFunc = callback;
  LoomNet::GetInventoryList(guard([this](const Hash& answer) { successGetShopData(answer); }), {}, forceNoConnectMenu);
}

void Shop::successGetShopData(const Hash& answer) {
  // A refusal leaves the old offers and the stale flag in place and does not run the callback; the
  // next getShopData asks again.
  if (!answer["ok"].toBool()) return;
  const Hash data = answer["data"];
  FocusTab = data["focusTab"].toInt();
  bDiscount = {};
  // Offers are appended below, so whatever the last answer left must go first.
  for (Rows* rows : {&dataGeneral, &dataSpeed, &dataAttack, &dataProduct, &dataChest, &dataPiece}) rows->clear();
  shopItems.clear();

  // These rows go to castarShopList alone. They are not in shopItems, so getPriceOfItem does not
  // see them.
  InitCastarShop(data["castarShop"]);
  // This order matters: addGemOffer looks in pveEnergyItems to set a row's visibility, and it
  // skips ids that the chests have already put into shopItems.
  readEnergyItems();
  addChestOffers();
  for (const Hash& element : data["shopOrder"].items()) addGemOffer(element);
  for (int tab = GENERAL; tab <= CHEST; ++tab) {
    Rows& rows = rowsOf(tab);
    // Chests keep the order in which they were added. Pieces lie outside the loop's range of tabs
    // and are neither sorted nor moved by discount.
    if (tab != CHEST) std::ranges::sort(rows, [](const auto& a, const auto& b) { return CompareById(*a, *b) < 0; });
    rows = FloatOnSale(std::move(rows));
  }
  // Cleared before the callback, so that a getShopData call made from inside it finds fresh data
  // and does not fetch again.
  updateShop = false;
  // Runs a copy, so that the function stays alive even if it causes callBackFunc to be replaced.
  if (const auto callback = callBackFunc) callback();
}

void Shop::InitCastarShop(const Hash& castarShop) {
  castarShopList.clear();
  for (const Hash& element : castarShop.items()) {
    const auto row = rowOf(element);
    if (!row) continue;
    row->avaliableCount = element["amount"].toInt();
    row->castarItemIndex = element["index"].toInt();
    // Sold-out entries are dropped here, so the list holds rows with something left to buy.
    if (row->avaliableCount > 0) castarShopList.push_back(row);
  }
}

void Shop::readEnergyItems() {
  // Gives each campaign its own block of keys: the third item of "epic_" gets offset 20 plus 3,
  // key 23. Numbers run from 1 to 9, and the first gap ends a campaign's list.
  constexpr int kPerCampaign = 10;
  pveEnergyItems.clear();
  int offset = 0;
  for (const std::string campaign : {"", "elite_", "epic_"}) {
    const Hash config = GameMain::getSeed().child(campaign + "energy_config");
    for (int number = 1; number < kPerCampaign; ++number) {
      const Hash item = config.child(fmt::format("{}item_time{}", campaign, number));
      if (!item) break;
      pveEnergyItems[offset + number] = item.toInt();
    }
    offset += kPerCampaign;
  }
}

void Shop::addChestOffers() {
  const std::int64_t now = GameMain::unixtime();
  Rows chests;
  for (const auto& chest : mysteryChests().GetAllMystryChest())
    if (chest->forSale && chest->IsVisible(now) && isOfferedHere(chest->serverId)) chests.push_back(chest);
  // Custom chests keep their worlds in one text parted by '*', so "3*7" means worlds 3 and 7.
  // Mystery chests already hold a list.
  for (const auto& chest : customChests().GetAllCustomChest())
    if (chest->forSale && chest->IsVisible(now) && isOfferedHere(Text::split(chest->serverId, '*')))
      chests.push_back(rowOf(*chest));
  for (const auto& chest : chests) {
    noteDiscount(*chest, CHEST);
    offer(chest, CHEST);
  }
}

void Shop::addGemOffer(const Hash& element) {
  const auto row = rowOf(element);
  if (!row) return;
  row->SalePrice = element["curPrice"].toInt();
  row->SaleStartTime = element["startTime"].toLong();
  row->SaleEndTime = element["endTime"].toLong();
  // Offers without quantities get no LQSTable. Where there are some, the table must be filled
  // before the remaining count is worked out from it.
  if (const Hash quantities = element["qty"]) {
    row->InitLQSTable();
    for (const auto& [percent, left] : quantities) (*row->LQSTable)[Global::INT32(percent)] = left.toInt();
    row->UpdateLQSRemainingCount(GameMain::unixtime(), 0);
  }
  // An energy item is made invisible but still gets offered below, so its row and price can be
  // looked up by id.
  row->visible = std::ranges::none_of(pveEnergyItems, [&](const auto& entry) { return entry.second == row->ID; });
  noteDiscount(*row, row->Category);

  const bool hidden = ItemIds::kHidden.has(row->ID) && (row->Category == GENERAL || row->Category == CHEST);
  // The first offer of an id wins. As chests are added earlier, a gem offer with a chest's id is
  // dropped, and so is a second gem offer for the same item.
  if (!hidden && !IsItemExistInShop(row->ID)) offer(row, row->Category);
}

void Shop::offer(const Shared<Row>& row, int tab) {
  rowsOf(tab).push_back(row);
  shopItems[row->ID] = row;
}

void Shop::noteDiscount(const Row& row, int tab) {
  // Tabs 1 to 5 map to flags 0 to 4. Any other tab, such as PIECE with 8, sets the flag of
  // GENERAL, since the array has no place for it.
  if (row.IsOnSaleNow(GameMain::unixtime())) bDiscount[(tab >= GENERAL && tab <= CHEST ? tab : GENERAL) - 1] = true;
}

// A category without a case of its own lands among the general items, so each offered row has a
// tab.
Shop::Rows& Shop::rowsOf(int tab) {
  switch (tab) {
    case SPEEDUP:
      return dataSpeed;
    case ATTACK:
      return dataAttack;
    case PRODUCT:
      return dataProduct;
    case CHEST:
      return dataChest;
    case PIECE:
      return dataPiece;
    default:
      return dataGeneral;
  }
}

int Shop::getPriceOfItem(int id, bool origin) const {
  int price = 0;
  if (const auto row = getItemData(id)) price = origin ? row->Price : row->GetSalePrice(GameMain::unixtime());
  // A row priced at 0 is treated like a missing one and takes the list price. If the item table
  // has no price either, the result is 0 or whatever the row gave.
  if (price > 0) return price;
  const Hash listed = Datas::Instance().itemlist().child(keyOf(id)).child("price");
  return listed ? listed.toInt() : price;
}

Shared<Shop::Row> Shop::getItemData(int id) const {
  const auto found = shopItems.find(id);
  return found == shopItems.end() ? Shared<Row>() : found->second;
}

bool Shop::HasAnyDiscountItem() const { return std::ranges::any_of(bDiscount, std::identity()); }

// Moves discounted rows to the front and keeps the order within both groups: with b and d on sale,
// a b c d becomes b d a c. The time is read once, so all rows are judged by the same moment.
Shop::Rows Shop::FloatOnSale(Rows list) {
  std::ranges::stable_partition(list, [now = GameMain::unixtime()](const auto& row) { return row->IsOnSaleNow(now); });
  return list;
}

int Shop::CompareById(const Row& a, const Row& b) { return ItemIds::compareForDisplay(a.ID, b.ID); }

// The price is read once and captured, so the amount subtracted after the answer equals the one
// checked here, even if a discount ends in between. Gems and item change when the answer arrives,
// before buyCallback runs.
void Shop::swiftBuy(int id, std::function<void()> buyCallback) {
  const int price = getPriceOfItem(id, false);
  if (!Payment::instance().CheckGems(price)) return;
  LoomNet::BuyInventory(id, 1, guard([id, price, buyCallback = std::move(buyCallback)](const Hash& answer) {
                          Global::Log("shop swiftBuy price:" + std::to_string(price));
                          Payment::instance().SubtractGems(price, !answer["isWorldGem"].toBool());
                          MyItems::instance().AddItem(id);
                          if (buyCallback) buyCallback();
                        }));
}

void Shop::BuyInventory(const Hash& param) {
  // The caller's price serves this check alone; the request carries just the id and a quantity of
  // one.
  if (!Payment::instance().CheckGems(param["price"].toInt())) return;
  const int id = param["iid"].toInt();
  LoomNet::BuyInventory(id, 1, guard([id](const Hash&) {
                          MyItems::instance().AddItem(id);
                          toast("ToastMsg.BuySuccess");
                        }));
}

}  // namespace vellgard
