// What the shop sells for gems and for castar, at which price, and the quick way to buy one item.
#pragma once

#include <array>
#include <functional>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "items/ShopData.h"

namespace vellgard {

class Shop : public engine::Tracked, public ShopData {
 public:
  using Rows = std::vector<Shared<Row>>;
  static constexpr int GENERAL = 1, SPEEDUP = 2, ATTACK = 3, PRODUCT = 4, CHEST = 5, PIECE = 8;

  static Shop& instance() { return PerSession<Shop>::get(); }
  static bool exists() { return PerSession<Shop>::exists(); }
  static void Init();

  /// Runs the callback at once, or after a fetch when the data is stale.
  void getShopData(const std::function<void()>& callback, bool forceNoConnectMenu = false);
  void successGetShopData(const Hash& answer);
  void InitCastarShop(const Hash& castarShop);

  /// In gems; with `origin`, before any discount. An item that is not offered has its list price.
  int getPriceOfItem(int id, bool origin = false) const;
  int getPriceOfItem(int /*type*/, int id, bool origin = false) const { return getPriceOfItem(id, origin); }
  bool IsItemExistInShop(int id) const { return shopItems.contains(id); }
  Shared<Row> getItemData(int id) const;
  bool HasDiscountItem(int type) const { return type >= GENERAL && type <= CHEST && bDiscount[type - 1]; }
  bool HasAnyDiscountItem() const;
  static Rows FloatOnSale(Rows list);
  static int CompareById(const Row& a, const Row& b);

  /// Buys one item and then calls back; with too few gems the store opens instead.
  void swiftBuy(int id, std::function<void()> buyCallback = {});
  /// `param` holds "iid" and "price". The gems are left to the next refresh.
  void BuyInventory(const Hash& param);

  static inline int FocusTab = 0;
  bool updateShop = true;  ///< The data is stale.
  Rows dataGeneral, dataSpeed, dataAttack, dataProduct, dataChest, dataPiece, castarShopList;

 private:
  void readEnergyItems();
  void addChestOffers();
  void addGemOffer(const Hash& element);
  void offer(const Shared<Row>& row, int tab);
  void noteDiscount(const Row& row, int tab);
  Rows& rowsOf(int tab);

  std::array<bool, CHEST> bDiscount{};
  std::function<void()> callBackFunc;
  std::map<int, int> pveEnergyItems;
};

}  // namespace vellgard
