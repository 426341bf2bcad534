#pragma once

// The purchase manager: the gem balances, which live in the seed, the offer being counted down, and the way into
// the store. Whoever spends gems asks `CheckGems` before the request and calls `SubtractGems` after its success.

#include <functional>
#include <set>
#include <vector>

#include "core/BaseVO.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "purchases/BlueLightData.h"
#include "purchases/PaymentElement.h"

namespace vellgard {

class Payment : public engine::Tracked {
 public:
  /// The timed offers are the seed's "activity" nodes "t1" to "t3".
  enum NoticeType : int { FirstTimedOffer = 1, ThirdTimedOffer = 3, BlueLightOffer = 8 };

  class Notice : public BaseVO {
   public:
    void mergeDataFrom(const Hash& src) override;
    void calcTime();

    int NID = 0;
    std::string img, des;
    std::int64_t startTime = 0, endTime = 0, timeRemaining = 0;
    int type = 0;
    int isRunning = 0;
  };

  static Payment& instance() { return PerSession<Payment>::get(); }
  static void initPayment(const Hash& config);

  /// Bought and world-bound gems together; when one of the two is in debt, that debt.
  std::int64_t Gems() const;
  std::int64_t TestGems() const;       ///< Bound to this world; in a test world, the free gems.
  std::int64_t AvailableGems() const;  ///< Bought or granted on the account.
  std::int64_t ChromGems() const;      ///< What the HUD shows.
  std::int64_t DisplayGems() const;    ///< The balance that spending draws on.
  /// False while a test world's free gems are being used up.
  bool IsDisplayRealGems() const;

  /// With too few gems, opens the store and answers false.
  bool CheckGems(int reqire);
  void SubtractGems(int cost);
  /// `isReal` is false when the server's answer says "isWorldGem".
  void SubtractGems(int cost, bool isReal);
  /// Takes world-bound gems first, and the rest from the account.
  void CalGems(int cost);
  void AddGems(int amount);

  /// Opens the store, or explains why it is closed. `biType` tells the server's tracking where the player came from.
  void PushPaymentMenu(int biType);

  static void setCurNoticeType(int type) { currentNoticeType = type; }
  void reqNotice();
  void updateNotice(const Hash& data);
  /// Once a second: ends the notice when its time is up.
  void updateQueue();

  const std::string& rubberIcon() const { return rubberIcon_; }
  int rubberIsInvisible() const { return rubberIsInvisible_; }
  const std::string& rubberUrl() const { return rubberUrl_; }
  bool isBlocked() const { return _blocked; }
  /// Whether a store receipt names this ruler as its buyer: the catalogues give each ruler's purchases a tracking id,
  /// which the store's receipts carry. Any receipt counts as his until a catalogue has named one.
  bool isOwnTrackingId(const std::string& trackingId) const {
    return trackingIds_.empty() || trackingIds_.contains(trackingId);
  }

  /// A package that the server offers on its own, with every refresh: shown at once, or queued behind the one shown.
  void DirectPurchaseItem(const Hash& item);
  void DirectPurchaseGetListOK(const Hash& prompt);
  void FinishDirectPurchase() { _NowPurchaseItem = {}; }

  // The catalogue.
  using ListOk = std::function<void(const Hash&)>;
  using ListError = std::function<void(const std::string& msg, const std::string& code)>;
  using Packages = std::vector<Shared<PaymentElement>>;
  /// Loads the store's packages. With `itunesCheck`, the store validates them first and the callback waits for it.
  void reqPaymentList(ListOk okFunc, ListError errorFunc = {}, bool netBlock = true, bool itunesCheck = true);
  /// Takes in a list answer; with `itunesCheck`, `okFunc` waits for the store's validation.
  void parsePaymentList(const Hash& answer, const ListOk& okFunc, bool itunesCheck);
  /// The store's list of what it sells; none when it sends no list.
  void setValideProducts(const Hash& products);
  Shared<PaymentElement> GetPaymentItem(const std::string& productId) const;
  Shared<PaymentElement> getPaymentInfoByProductId(const std::string& productId) const;
  Shared<PaymentElement> getProductIdByCurrency(int currency) const;
  const Packages& getPaymentItems() const { return itemList; }
  const Hash& getBuyEventList() const { return buyEventList; }
  /// The packages in a result table handed to a menu.
  static Packages packagesOf(const Hash& resultTable);
  static bool hasItemData(const Hash& itemDataList, int itemId);
  // The Android store's own price, currency and price in millionths, over what the list says.
  static void setAndroidPrice(PaymentElement& element, const Hash& node);
  static void setAndroidCurrencyCode(PaymentElement& element, const Hash& node);
  static void setMicPrice(PaymentElement& element, const Hash& node);
  /// After a purchase: a package of category 1 brings a refresh of the seed.
  void responseToObjectC(const std::string& productId);

  // What a verified purchase earned besides its gems.
  void addBeginnerOfferReward(const Hash& result);
  void addBeginnerOfferReward(const std::string& msg);
  void checkIosData(const Hash& result);
  void confirmIosData(const Hash& result) { checkBegginerReward(result); }
  void checkBegginerReward(const Hash& result);
  void checkBlueLight(const Hash& result);
  void checkBuyEvent(const Hash& result) { addChests(result["buyEvent"]); }
  void checkSpecialBuyEvent(const Hash& result) { addChests(result["specialBuyEvent"]); }

  // These two outlive a restart.
  static inline int currentNoticeType = BlueLightOffer;
  static inline std::string prefix;  ///< Of the store's product ids.

  BlueLightData blueLightData;
  engine::Shared<Notice> notice;

 private:
  void explainFreeGems() const;
  void filterProducts();
  void callListWaiter();
  static void addChests(const Hash& chests);

  Packages itemList;
  Hash resultTable = Hash::make();
  ListOk getListOkCallback;
  std::optional<std::vector<Hash>> itunesValideProducts;
  Hash buyEventList = Hash::make();
  std::vector<Hash> _DirectPurchaseQueue;
  Hash _NowPurchaseItem;

  // The partner button and the purchase block, as the catalogue gives them.
  std::string rubberIcon_;
  int rubberIsInvisible_ = 0;
  std::string rubberUrl_;
  bool _blocked = false;
  std::set<std::string> trackingIds_;
};

}  // namespace vellgard
