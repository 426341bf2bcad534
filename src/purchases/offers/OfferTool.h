// What the offer panes share: the record of a chest on offer or of one line of its content, and the bridge through
// which they claim chests, close a free offer, refresh the HUD's offers and buy a store package directly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "engine/runtime/Class.h"

namespace vellgard::Models::OfferTool {

/// A chest on offer, a blue-light level, or one line of what a chest holds.
struct ChestInfo {
  static constexpr int MUST = 1;   ///< Certain content.
  static constexpr int MAYBE = 2;  ///< Chance content.

  int chestID = 0;
  int id = 0;
  int category = 0;
  int num = 0;
  int type = 0;
  int limitTime = 0;  ///< Purchases of this chest left in its offer.
  std::string boxBg;
  int price = 0;
  std::vector<ChestInfo> chestContain;
  int position = 0;  ///< 1-based row number inside a detail list.
  std::string offerId;
  int lv = 0;
  bool isClaimed = false;
  std::int64_t maxProgress = 0, currentProgress = 0;
  Hash offers = Hash::make();
};

/// A chest of a mystery offer as the offer models describe it; the panes read `ChestInfo` instead.
struct MysteryChestOfferItemVo {
  int chestId = 0, chestName = 0, chestIcon = 0;
  std::string price;
  int limitTimes = 0;
};

}  // namespace vellgard::Models::OfferTool

namespace vellgard::OfferTool {

class IOfferToolNet : public engine::Described {
 public:
  using Answer = std::function<void(const Hash&)>;

  /// Claims one chest of an offer: mystery boxes, chooser's chests and free boxes alike.
  virtual void BuyMysteryOfferItem(const std::string& chestId, const std::string& offerId, Answer callback) = 0;
  /// A successful claim: the chest goes into the bag and the HUD takes the offers that the answer brings.
  virtual void UpdateOfferData(const Hash& answer, int chestId) = 0;
  virtual void CloseFreebieOffer(const std::string& offerId, Answer callback) = 0;
  /// Drops the universal offer from the seed and asks for a fresh one.
  virtual void UpdateMainChromeOfferData() = 0;
  /// Buys the store package of this price point without opening the store.
  virtual void RewardOfferDirectBuy(int currentPrice) = 0;

  /// Made on first use by its type name, "OfferToolNetJSImpl".
  static std::shared_ptr<IOfferToolNet> create();
};

/// A pane's or row's bridge, made when it is first needed.
class OfferToolNetHolder {
 public:
  IOfferToolNet& OfferToolNetObject() {
    if (!offerToolNet) offerToolNet = IOfferToolNet::create();
    return *offerToolNet;
  }

 private:
  std::shared_ptr<IOfferToolNet> offerToolNet;
};

}  // namespace vellgard::OfferTool
