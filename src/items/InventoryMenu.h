// The item screen: the gem shop, the castar shop and the player's own items.
// It may be pushed with a table of "selectedTab" and "selectedList".
#pragma once

#include <array>

#include "core/HashObject.h"
#include "items/InventoryInfo.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class ScrollList;

class InventoryMenu : public ComposedMenu, public IEventHandler {
  VG_CLASS(InventoryMenu, ComposedMenu)
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void FollowClock() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  /// `order` holds "iid", "amount", "itemName" and the total "price".
  void BuyInventory(const Hash& order);
  /// `order` holds "iid", "amount", the offer's "index" and the "price" of one.
  void BuyCastarShop(const Hash& order);
  void collectItem(int itemId, int collect);
  void SellButtonVisibleStatus();

  /// The tabs of the pages, which are the title tabs, and those of the categories.
  Ref<ToolBar> itemShop, listbar;

 private:
  enum class Page { Shop, Castar, MyItems };
  static constexpr int kCategories = 5, kChests = 4;
  using Lists = std::array<Ref<ScrollList>, kCategories>;

  void DrawItem() override;
  static bool ShouldShowCastarTab();
  Page page() const;
  int selectedList() const;
  Lists ownedLists() const { return {generalList, speedList, attackList, productionList, chestList}; }
  Lists shopLists() const { return {generalShopList, speedShopList, attackShopList, productShopList, chestShopList}; }
  std::vector<Ref<ScrollList>> allLists() const;
  ScrollList& shownList() const;

  void showPage();
  void bindOwnedLists(bool sorted);
  void UpdateInventoryItemCount();
  void loadShopData();
  void GetShopList();
  void showCastarOffers();
  void showCastarState();
  void RefreshCastarShop();
  void ConfirmBuy(int itemId, int amount, int cost);
  InventoryList SellItemArray() const;
  void SellItem() const;

  Ref<ScrollList> generalList, speedList, attackList, productionList, chestList, castarList;
  Ref<ScrollList> generalShopList, speedShopList, attackShopList, productShopList, chestShopList;
  Ref<Button> sellButton, castarBtn, btnHelp;
  Ref<Label> sellBg, castarRefresh, castarShopBg, castarValue, castarProTime, emptyBack, empty;
  std::vector<Ref<Label>> saleBadges;  ///< One on each category's tab.
  bool IsCastarTabShow = false;
};

}  // namespace vellgard
