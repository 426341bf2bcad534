/*
 * Runs the screen of the shop, the castar offers and the player's own items. The title tabs choose
 * the page and the list bar the category; a change of either goes to showPage, and updating and
 * drawing follow the one list then shown. A purchase is first checked against the balance held
 * here, then sent, and its answer changes balance, items and offers. Those changes are bound to
 * the shop, while redrawing is bound to this screen, so closing it loses no goods.
 */
#include "items/InventoryMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "account/InGameHelpSetting.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/device/Preferences.h"
#include "hud/MainChrom.h"
#include "items/BuyPanes.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

using namespace items;
using Views::Inventory::BuyItemConfirm;

// The category numbers must follow one another in the order of the tabs, starting at General: tab
// 2 is General + 2. The owned lists and the sale badges are walked in the same order.
constexpr int categoryAt(int tab) { return tab + Category::General; }

// Zero or less means that the free refresh is due, so callers test for more than zero.
std::int64_t secondsToFreeRefresh() { return castar()["refreshTime"].toLong() - GameMain::unixtime(); }

/// What was paid for arrives even if the screen has closed by then.
OkFunc forShop(OkFunc apply) { return Shop::instance().guard(std::move(apply)); }

void openCastarHelp() { openInGameHelp("other", "castar", Datas::getArString("Steal.Logic_4")); }

/// What the player holds of a category: the model keeps the records of items that the seed lists with none left.
InventoryList held(const InventoryList& list) {
  InventoryList rows;
  // Null entries are dropped as well, so the rows can be used without a test.
  std::ranges::copy_if(list, std::back_inserter(rows), [](const auto& item) { return item && item->quant > 0; });
  return rows;
}

}  // namespace

VG_DESCRIBE(InventoryMenu) {
  VG_FIELDS(itemShop, listbar, generalList, speedList, attackList, productionList, chestList, castarList);
  VG_FIELDS(generalShopList, speedShopList, attackShopList, productShopList, chestShopList);
  VG_FIELDS(sellButton, castarBtn, btnHelp, sellBg, castarRefresh, castarShopBg, castarValue, castarProTime);
  VG_FIELDS(emptyBack, empty, saleBadges);
}

bool InventoryMenu::ShouldShowCastarTab() {
  // Where there is no tutorial manager, the seed's switch alone decides.
  const FTEMgr* tutorial = ServiceLocator::GetFteMgr();
  return GameMain::getSeed().at("castar.castarSwitch").toBool() && (!tutorial || tutorial->isFinished());
}

void InventoryMenu::Init() {
  Super::Init();
  itemShop = titleTab;
  // Decided once and kept: the tab texts, the list heights and page() must agree on it, even if
  // the seed or the tutorial changes later.
  IsCastarTabShow = ShouldShowCastarTab();
  auto& tabs = titleTab->toolbarStrings;
  tabs = {Datas::getArString("MainChrome.ShopTab_Title"), Datas::getArString("MainChrome.MyItemsTab_Title")};
  // The castar tab goes between the other two, which moves the player's items from index 1 to 2;
  // page() undoes the same shift.
  if (IsCastarTabShow) tabs.insert(tabs.begin() + 1, Datas::getArString("Steal.Logic_4"));
  titleTab->indexChangedFunc = listbar->indexChangedFunc = guard([this](int) { showPage(); });

  // The owned lists end at the sell bar if there is one, otherwise at the screen's lower edge.
  // With a screen 960 high, the bar at 880 and a list at 180, that makes 700 or 780.
  for (const auto& list : ownedLists())
    list->rect.height = (IsCastarTabShow ? sellBg->rect.y : rect.height) - list->rect.y;
  for (const auto& list : allLists()) {
    list->itemDelegate = this;
    list->updateable = true;
    list->Init();
  }
  // The badges stay hidden until GetShopList knows which categories have a discount.
  for (const auto& badge : saleBadges) badge->visible = false;
  sellButton->OnClick = guard([this] { SellItem(); });
  castarBtn->OnClick = guard([this] { RefreshCastarShop(); });
  btnHelp->OnClick = openCastarHelp;
  btnHelp->SetVisible(hasInGameHelp());
}

void InventoryMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash wanted = param.as<Hash>();
  const int lastTab = int(titleTab->toolbarStrings.size()) - 1;
  // A push without a table opens the first tab, and a table without "selectedTab" keeps the
  // current one.
  const int tab =
      !wanted || wanted.has("selectedTab") ? wanted.child("selectedTab").toInt() : titleTab->selectedIndex();
  // A caller may ask for a tab that is not there: without the castar tab, index 2 becomes 1, which
  // is the player's items.
  titleTab->SelectTab(std::clamp(tab, 0, lastTab));
  if (wanted) listbar->SelectTab(wanted.has("selectedList") ? wanted["selectedList"].toInt() : Shop::FocusTab);
  // Selecting the clamped index again brings the bar itself back into range, not just the value
  // read from it.
  listbar->SelectTab(selectedList());

  bindOwnedLists(true);
  // The badges and shop lists need this data whichever page opens first. On the shop page,
  // showPage asks for it.
  if (page() != Page::Shop) loadShopData();
  showPage();
  menuHead->updateGold();
}

void InventoryMenu::OnPopOver() {
  for (const auto& list : allLists()) {
    list->Clear();
    list->ClearData();
  }
  Super::OnPopOver();
}

InventoryMenu::Page InventoryMenu::page() const {
  const int tab = titleTab->selectedIndex();
  return tab == 0 ? Page::Shop : tab == 1 && IsCastarTabShow ? Page::Castar : Page::MyItems;
}

// The result indexes the shop and owned lists directly, so it must stay within 0 and kCategories -
// 1 whatever the bar reports.
int InventoryMenu::selectedList() const { return std::clamp(listbar->selectedIndex(), 0, kCategories - 1); }

std::vector<Ref<ScrollList>> InventoryMenu::allLists() const {
  std::vector lists{castarList};
  std::ranges::copy(ownedLists(), std::back_inserter(lists));
  std::ranges::copy(shopLists(), std::back_inserter(lists));
  return lists;
}

ScrollList& InventoryMenu::shownList() const {
  if (page() == Page::Castar) return *castarList;
  return *(page() == Page::Shop ? shopLists() : ownedLists())[selectedList()];
}

void InventoryMenu::showPage() {
  switch (page()) {
    case Page::Shop:
      return loadShopData();
    case Page::Castar:
      return showCastarOffers();
    case Page::MyItems:
      // The chests are read again, in sorted order, whenever their tab is shown; the other owned
      // lists keep what bindOwnedLists gave them.
      if (selectedList() == kChests) chestList->SetData(held(MyItems::instance().GetList(Category::Chest)));
      // What can be sold depends on the category, so the button is judged anew after each change
      // of tab.
      return SellButtonVisibleStatus();
  }
}

void InventoryMenu::FollowClock() {
  if (page() == Page::Castar) showCastarState();
}

void InventoryMenu::Update() {
  Super::Update();
  shownList().Update();
  // The countdown runs on between answers, and the button turns free at zero without a request.
  if (page() == Page::Castar) showCastarState();
}

void InventoryMenu::DrawItem() {
  // This page has no categories, so the list bar is not drawn.
  if (page() == Page::Castar)
    return drawAll(castarShopBg, castarValue, castarProTime, btnHelp, castarList, sellBg, castarRefresh, castarBtn);
  listbar->Draw();
  shownList().Draw();
  if (page() == Page::Shop) {
    for (const auto& badge : saleBadges) badge->Draw();
  } else if (page() == Page::MyItems) {
    if (shownList().GetDataLength() == 0) drawAll(emptyBack, empty);
    if (IsCastarTabShow) drawAll(sellBg, sellButton);
  }
}

void InventoryMenu::handleNotification(const std::string& type, const Value& /*body*/) {
  if (type == "UpdateItem") UpdateInventoryItemCount();
  if (type == "UpdateShopData") loadShopData();
  // A changed favourite sorts the lists again, whereas a changed count leaves the rows in place.
  if (type == "ChangeCollectItem") bindOwnedLists(true);
}

void InventoryMenu::HandleItemAction(const std::string& action, const Value& param) {
  if (action != "updateable") return;
  // The setting reaches the hidden lists too, so it still holds after a change of tab.
  for (const auto& list : allLists()) list->updateable = param.as<Hash>()["updateable"].toInt() != 0;
}

void InventoryMenu::bindOwnedLists(bool sorted) {
  MyItems& inventory = MyItems::instance();
  for (int tab = 0; const auto& list : ownedLists()) {
    const int category = categoryAt(tab++);
    list->SetData(held(sorted ? inventory.GetList(category) : inventory.GetListReference(category)));
  }
}

/// Without sorting, so that no row jumps away from under the finger.
void InventoryMenu::UpdateInventoryItemCount() {
  // The owned lists are bound first, so that UpdateData then works on rows that are still held.
  bindOwnedLists(false);
  for (const auto& list : allLists()) list->UpdateData();
  SellButtonVisibleStatus();
  menuHead->updateGold();
}

void InventoryMenu::collectItem(int itemId, int collect) { MyItems::instance().changeIteamStaus(itemId, collect); }

void InventoryMenu::loadShopData() {
  Shop::instance().getShopData(guard([this] { GetShopList(); }), true);
}

void InventoryMenu::GetShopList() {
  // The shop icon belongs to the main screen, so it is updated even when this one is no longer
  // active; the rest is for an open screen only.
  if (const auto hud = MenuMgr::Instance().mainChrom) hud->UpdateShopIcon();
  if (!Active) return;
  const Shop& shop = Shop::instance();
  // The filter works on a copy, because the shop's own list must keep its hidden rows.
  Shop::Rows general = shop.dataGeneral;
  std::erase_if(general, [](const auto& row) { return !row->visible; });
  generalShopList->SetData(general);
  speedShopList->SetData(shop.dataSpeed);
  attackShopList->SetData(shop.dataAttack);
  productShopList->SetData(shop.dataProduct);
  chestShopList->SetData(shop.dataChest);
  for (int tab = 0; const auto& badge : saleBadges) badge->visible = shop.HasDiscountItem(categoryAt(tab++));
  // The castar page draws from the shop's data too, so it is shown again once that has arrived.
  if (page() == Page::Castar) showCastarOffers();
}

void InventoryMenu::BuyInventory(const Hash& order) {
  const int itemId = order["iid"].toInt(), amount = order["amount"].toInt(), cost = order["price"].toInt();
  // Nothing is bought at an amount of 0; only the rows and the balance are refreshed.
  if (amount == 0) return UpdateInventoryItemCount();
  // The price here covers the whole amount: it is checked and later subtracted once, without
  // multiplying. BuyCastarShop, by contrast, gets the price of one piece.
  if (!Payment::instance().CheckGems(cost)) return;
  const auto buy = guard([=, this] { ConfirmBuy(itemId, amount, cost); });
  // An unset preference counts as 1 and asks first; any other value buys at once.
  if (engine::preferences::getInt(BuyItemConfirm::kPreference, 1) != 1) return buy();
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::BuyItemConfirm);
  Ref(pane->get<BuyItemConfirm>())->InitData(order["itemName"].toText(), amount, cost, buy);
}

void InventoryMenu::ConfirmBuy(int itemId, int amount, int cost) {
  // Only the new reading of prices depends on the screen. The purchase itself is booked through
  // forShop, so this part is guarded separately.
  const auto reprice = guard([this] { loadShopData(); });
  const auto bought = [=](const Hash& answer) {
    const int charged = answer["gems"].toInt();  // Only when the price has changed meanwhile.
    // With an expected cost of 100, an answer that names 120 takes 120 and reloads the prices; one
    // that names nothing takes 100.
    Payment::instance().SubtractGems(charged > 0 ? charged : cost, !answer["isWorldGem"].toBool());
    MyItems::instance().AddItem(itemId, amount);
    if (charged > 0) reprice();
    if (answer["is_collect"].toInt() == 1) MyItems::instance().changeIteamStaus(answer["iid"].toInt(), 1);
    toast("ToastMsg.BuySuccess");
  };
  LoomNet::BuyInventory(itemId, amount, forShop(bought));
}

void InventoryMenu::showCastarOffers() {
  // An answer may come after the screen has closed, when there is no list to fill.
  if (!Active) return;
  castarList->SetData(Shop::instance().castarShopList);
  showCastarState();
}

void InventoryMenu::showCastarState() {
  const Hash purse = castar();
  castarValue->txt = Datas::getArString(
      "Steal.Logic_1", {Global::NumFormat(purse["castarValue"].toLong()), Global::NumFormat(purse["cap"].toLong())});
  castarProTime->txt = castarProtectionText();

  const std::int64_t left = secondsToFreeRefresh();
  // Once the countdown has run out the price is 0, whatever the purse says. A listed price of 0
  // also gives the free button, but the countdown stays visible while time is left.
  const int price = left > 0 ? purse["refreshPrice"].toInt() : 0;
  castarRefresh->visible = left > 0;
  if (left > 0)
    castarRefresh->txt = Datas::getArString("Steal.Logic_13", {colored("ff8a75", Global::timeFormatStr(left))});
  // The empty picture removes the gem left from a paid refresh.
  castarBtn->image = price > 0 ? Picture::load("icon_gem") : Picture();
  castarBtn->txt = price > 0 ? fmt::format("{} {}", price, Datas::getArString("Allianceboss.refresh"))
                             : Datas::getArString("Steal.Logic_17");
}

void InventoryMenu::RefreshCastarShop() {
  // The cost is fixed at the tap and goes along with the request, so the sum subtracted is the one
  // that was checked, even if the countdown ends meanwhile.
  const int cost = secondsToFreeRefresh() > 0 ? castar()["refreshPrice"].toInt() : 0;
  if (cost > 0 && !Payment::instance().CheckGems(cost)) return;
  const auto show = guard([this] {
    showCastarOffers();
    menuHead->updateGold();
  });
  LoomNet::RefreshCastarShopItems(forShop([show, cost](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    if (const Hash offers = answer["castarShop"]) {
      Shop::instance().InitCastarShop(offers);
      // Gems are taken only when the answer brings new offers.
      Payment::instance().SubtractGems(cost);
    }
    if (const Hash purse = answer["castar"]; purse && MyItems::instance().notesChange())
      for (const char* key : {"refreshPrice", "refreshTime"}) castar().setLeaf(key, purse[key].value());
    // This runs last, because it draws the offers, the price and the countdown from what was just
    // stored.
    show();
  }));
}

void InventoryMenu::BuyCastarShop(const Hash& order) {
  const int amount = order["amount"].toInt();
  if (amount < 1) return;
  // The product is formed in 64 bits: 50,000 pieces at 50,000 make 2.5 billion, more than a 32-bit
  // int holds.
  if (castar()["castarValue"].toLong() < std::int64_t{order["price"].toInt()} * amount)
    return showError(Datas::getArString("Steal.Logic_14"));
  const auto bought = [show = guard([this] { showCastarOffers(); })](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    // The balance, the goods and the remaining stock are stored before the page is drawn from
    // them.
    storeCastarBalance(answer);
    MyItems::instance().useChestGain(answer["update_items"], false);
    if (const Hash offers = answer["castarShop"]) Shop::instance().InitCastarShop(offers);
    show();
    toast("ToastMsg.BuySuccess");
  };
  // The offers are read once a game: a refusal, as when the ruler's other device bought the stock meanwhile, reads
  // them again, so that the rows show what the realm still sells rather than a stock whose purchase is refused.
  const auto refused = [show = guard([this] { showCastarOffers(); })](const std::string&, const std::string&) {
    // The flag is set before the data is asked for, so that the offers are read again.
    Shop::instance().updateShop = true;
    Shop::instance().getShopData(show, true);
  };
  LoomNet::BuyCastarInventory(order["iid"].toInt(), amount, order["index"].toInt(), forShop(bought),
                              afterRefusalDialog(refused));
}

InventoryList InventoryMenu::SellItemArray() const {
  InventoryList sellable = held(MyItems::instance().GetListReference(categoryAt(selectedList())));
  // An item can be sold if it is worth castar or gold; only one worth neither is left out.
  std::erase_if(sellable, [](const auto& item) { return item->castarValue == 0 && item->goldValue == 0; });
  return sellable;
}

void InventoryMenu::SellButtonVisibleStatus() { sellButton->EnableBlueButton(!SellItemArray().empty()); }

void InventoryMenu::SellItem() const {
  // The list is a new one, but its entries are the inventory's own shared records, so what the
  // pop-up writes to an item is seen here too.
  const Hash sale{{"items", Value::box(SellItemArray())}, {"name", listbar->toolbarStrings[selectedList()]}};
  MenuMgr::Instance().PushMenu("SellItemPopup", sale, kPopUp);
}

}  // namespace vellgard
