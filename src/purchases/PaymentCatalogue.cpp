// The store's packages: the list from the server, the store's validation of it, and what a verified purchase
// earned besides its gems.
#include <map>

#include "Views/Common/VistaMenuPaneName.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/device/Device.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/AmazonPayment.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The product ids that the tracking knows, whatever the configured prefix.
constexpr char kFixedPrefix[] = "vellgard.gems";

struct Product {
  const char* suffix;
  const char* icon;
  int bi;
};

// A product id is a prefix plus one of these suffixes. `parsePaymentList` uses the configured
// prefix and `BI` the fixed one, as in "vellgard.gems.tier5". Keep the suffixes unique: the map
// built from them would keep the last duplicate, while `BI` stops at the first.
constexpr Product kProducts[] = {
    {".tier5", "50g", 11},
    {".tier10", "100g", 12},
    {".tier20", "240g", 13},
    {".tier30", "375g", 14},
    {".tier50", "665g", 15},
    {".tier60", "1600g", 16},
    {".tier75", "4500g", 17},
    {".tier5s", "50g", 21},
    {".tier10s", "100g", 22},
    {".tier20s", "220g", 23},
    {".tier30s", "345g", 24},
    {".tier50s", "600g", 25},
    {".tier60s", "1400g", 26},
    {".tier1t", "buff_0", 41},
    {".tier2t", "buff_0", 51},
    {".tier3t", "buff_0", 61},
    {".tier1g1", "10g", 100},
    {".tier5g1", "50g", 101},
    {".tier10g1", "100g", 102},
    {".tier20g1", "240g", 103},
    {".tier30g1", "375g", 104},
    {".tier50g1", "665g", 105},
    {".tier60g1", "1400g", 106},
    {".tier60g1p", "BuyJisong_icon", 107},
    {".tier70g", "50g", 108},
    {".tier80g", "100g", 109},
    {".tier90g", "240g", 110},
    {".tier100g", "375g", 111},
    {".tier110g", "665g", 112},
    {".tier120g", "1600g", 113},
    {".protectionExtensionT1", "buff_0", 41},
    {".protectionExtensionT2", "buff_0", 51},
    {".protectionExtensionT3", "buff_0", 61},
};

/// The last tracked product of the fixed table: those after it have no position of their own.
constexpr int kLastTrackedBI = 107;
constexpr int kSpecialBI = 71;

bool onAndroid() { return engine::device::isAndroid(); }

bool onAmazon() {
  return Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::Amazon) ||
         BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon";
}

bool hasStorePrice(const Hash& node) { return onAndroid() && node.has("cents") && node.has("currency_code"); }

// Dividing by 100.0 keeps the fraction: 499 cents give 4.99, where a whole-number division would
// give 4.
std::string amountOf(const Hash& node) { return Global::GetString(Global::INT64(node["cents"]) / 100.0); }

// A missing name, or one that yields no digits, counts as a common sale; otherwise the digits are
// the sale type.
int saleTypeOf(const Hash& node) {
  if (!node.has("bonus_name")) return PaymentElement::ST_COMMON;
  const std::string digits = Global::FilterStringToNumberStr(node["bonus_name"].toText());
  return digits.empty() ? PaymentElement::ST_COMMON : Global::INT32(Hash::leaf(digits));
}

}  // namespace

// Needs `itunesProductId` to be set already, because Google's price is looked up by it. A node
// without both "cents" and "currency_code" leaves the price as it was.
void Payment::setAndroidPrice(PaymentElement& element, const Hash& node) {
  if (!hasStorePrice(node)) return;
  NativeCaller& store = NativeCaller::getInstance();
  const std::string code = node["currency_code"].toText();
  if (Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::Amazon))
    element.price = store.GetCurrencySign(code) + amountOf(node);
  else
    element.price = store.GetAndroidPriceFromGoogle(element.itunesProductId, amountOf(node), code);
}

void Payment::setAndroidCurrencyCode(PaymentElement& element, const Hash& node) {
  if (hasStorePrice(node))
    element.currencyCode =
        NativeCaller::getInstance().GetAndroidCurrencyCodeFromGoogle(element.itunesProductId, amountOf(node));
}

void Payment::setMicPrice(PaymentElement& element, const Hash& node) {
  if (onAndroid() && node.has("itunes_productid"))
    element.micprice = NativeCaller::getInstance().GetAndroidPriceAmountMicros(element.itunesProductId);
}

// Does not read the `bi` field, which `parsePaymentList` fills from the table. The two can differ:
// ".tier70g" has 108 there, but gives 0 here because it lies past the last tracked position.
int PaymentElement::BI() const {
  if (category == kHidden) return kSpecialBI;
  for (const Product& product : kProducts)
    if (itunesProductId == std::string(kFixedPrefix) + product.suffix)
      return product.bi <= kLastTrackedBI ? product.bi : 0;
  return 0;
}

// The block set here is lifted once a validated list has been handed over, in `parsePaymentList`
// or in `setValideProducts`.
void Payment::reqPaymentList(ListOk okFunc, ListError errorFunc, bool netBlock, bool itunesCheck) {
  MenuMgr::Instance().SetNetBlock(netBlock);
  const std::string store = BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon" ? "amazon" : "";
  LoomNet::reqPaymentList(
      store,
      [this, okFunc = std::move(okFunc), itunesCheck](const Hash& answer) {
        parsePaymentList(answer, okFunc, itunesCheck);
      },
      errorFunc);
}

void Payment::parsePaymentList(const Hash& answer, const ListOk& okFunc, bool itunesCheck) {
  Global::Log("Get Payment OK , result=" + answer.toJson());
  // The old packages go first, so an answer rejected below leaves an empty list. `buyEventList`,
  // by contrast, keeps its earlier value when the answer has no "buyEvent".
  itemList.clear();
  resultTable = Hash::make();
  const Hash packages = answer.at("packageData.packages");
  if (answer.has("buyEvent")) buyEventList = answer["buyEvent"];
  // Every list answer says whether this player may buy: one that does not cannot be trusted.
  if (!answer.has("blocked")) throw std::runtime_error("The payment list has no \"blocked\"");
  _blocked = answer["blocked"].toBool();
  // Ids are added and never replaced, so a receipt that carries an id from an earlier list still
  // passes `isOwnTrackingId`.
  if (const Hash trk = answer.at("packageData.externalTrkid"); trk.hasValue()) trackingIds_.insert(trk.toText());
  if (answer.has("rubber_icon")) rubberIcon_ = answer["rubber_icon"].toText();
  if (answer.has("rubber_is_invisible")) rubberIsInvisible_ = Global::INT32(answer["rubber_is_invisible"]);
  if (answer.has("rubber_url")) rubberUrl_ = answer["rubber_url"].toText();

  // Built anew for each answer because it depends on `prefix`. The pointers stay valid, as the
  // table is constant and static.
  std::map<std::string, const Product*> known;
  for (const Product& product : kProducts) known[prefix + product.suffix] = &product;
  for (const Hash& node : packages.items()) {
    const std::string id = node["itunes_productid"].toText();
    const int category = node.has("category") ? Global::INT32(node["category"]) : 0;
    const auto product = known.find(id);
    // A special package may carry an id that the table lacks. For the others the table is the
    // source of icon and tracking position, so an unknown id is skipped.
    if (category != PaymentElement::kSpecial && product == known.end()) {
      Global::Log("Skip productItemCfg:" + id);
      continue;
    }
    auto element = makeShared<PaymentElement>();
    element->category = category;
    element->payoutId = Global::INT32(node["payoutid"]);
    element->currency = Global::INT32(node["currency"]);
    if (node.has("currency_code")) element->currencyCode = node["currency_code"].toText();
    if (node.has("cents")) element->cents = float(Global::INT64(node["cents"]));
    element->description = node["description"].toText();
    element->itunesProductId = id;
    // For a special package `product` may be the map's end, so it must be read only in the other
    // branch.
    if (category == PaymentElement::kSpecial) {
      element->bi = kSpecialBI;
    } else {
      element->bi = product->second->bi;
      element->icon = product->second->icon;
    }
    element->bonusDescription = node.has("bonus_description") ? node["bonus_description"].toText() : "";
    element->saleType = saleTypeOf(node);
    // These three come after the id, by which they ask the store, and after the list's currency
    // code, which the second one overwrites.
    setAndroidPrice(*element, node);
    setAndroidCurrencyCode(*element, node);
    setMicPrice(*element, node);
    itemList.push_back(element);
  }
  resultTable.setLeaf("basicPayment", engine::Value::box(itemList));
  if (answer.has("buyEvent")) resultTable.set("buyEvent", answer["buyEvent"]);

  // Without validation the callback gets the unfiltered list at once, and a waiter stored by
  // another request stays in place.
  if (!itunesCheck) {
    if (okFunc) okFunc(resultTable);
    return;
  }
  // Stored before the check starts, because the store's reply reaches `setValideProducts`, which
  // runs whatever waits here. There is a single slot, so a later checked list replaces a waiter
  // still pending.
  getListOkCallback = okFunc;
  // Outside Android and Amazon, a validation received earlier is used again; the other two
  // branches ask the store each time.
  if (itunesValideProducts && !onAndroid() &&
      Datas::Instance().GetPlatform() != static_cast<int>(Datas::AppStore::Amazon)) {
    filterProducts();
    callListWaiter();
    MenuMgr::Instance().SetNetBlock(false);
  } else if (onAmazon()) {
    AmazonPayment::getInstance().ItunesCheckPackages();
  } else {
    NativeCaller::getInstance().ItunesCheckPackages();
  }
}

// The slot is emptied before the waiter runs, so a waiter that asks for the list again can store
// its successor.
void Payment::callListWaiter() {
  // A waiter runs once: a later validation message must not start an old purchase or prompt again.
  if (ListOk waiter = std::exchange(getListOkCallback, nullptr)) waiter(resultTable);
}

// Without a table the packages stay unfiltered, yet the waiter still runs and the block is lifted.
// A table whose "Products" is empty is different: it removes every package.
void Payment::setValideProducts(const Hash& products) {
  if (products) {
    itunesValideProducts = products["Products"].values();
    filterProducts();
  }
  callListWaiter();
  MenuMgr::Instance().SetNetBlock(false);
}

void Payment::filterProducts() {
  if (!itunesValideProducts) return;
  const bool android = onAndroid();
  // Goes from back to front so that erasing does not disturb the walk. In A, B, C with B unknown,
  // erasing B returns C's place, and the next step back lands on A.
  for (auto element = itemList.end(); element != itemList.begin();) {
    --element;
    const std::string& id = (*element)->itunesProductId;
    bool found = false;
    for (const Hash& entry : *itunesValideProducts) {
      // Android's entries are plain ids. Elsewhere each is a node that also brings the store's
      // price, which is taken over here.
      if (android ? entry.toText() == id : entry["itunes_productid"].toText() == id) {
        if (!android) (*element)->price = entry["price"].toText();
        found = true;
        break;
      }
    }
    if (found) continue;
    if (!android) Global::Log("find false: " + id + " in itemList");
    element = itemList.erase(element);
  }
  // Boxed again after the removals, so that the waiter's table holds the filtered packages.
  resultTable.setLeaf("basicPayment", engine::Value::box(itemList));
}

// Finds hidden packages too, unlike the two look-ups below; the result is null when no id matches.
Shared<PaymentElement> Payment::GetPaymentItem(const std::string& productId) const {
  for (const auto& element : itemList) {
    Global::Log("GetPaymentItem: " + element->itunesProductId);
    if (element->itunesProductId == productId) return element;
  }
  return {};
}

Shared<PaymentElement> Payment::getPaymentInfoByProductId(const std::string& productId) const {
  for (const auto& element : itemList)
    if (element->itunesProductId == productId && element->category != PaymentElement::kHidden) return element;
  return {};
}

// When several visible packages give the same number of gems, the first in list order wins.
Shared<PaymentElement> Payment::getProductIdByCurrency(int currency) const {
  for (const auto& element : itemList)
    if (element->currency == currency && element->category != PaymentElement::kHidden) return element;
  return {};
}

// A missing entry or a value of another type gives an empty list. The vector is a copy, but its
// elements are shared with the catalogue.
Payment::Packages Payment::packagesOf(const Hash& resultTable) {
  if (!resultTable || !resultTable.has("basicPayment")) return {};
  const Packages* packages = resultTable["basicPayment"].value().find<Packages>();
  return packages ? *packages : Packages{};
}

bool Payment::hasItemData(const Hash& itemDataList, int itemId) {
  const Hash entry = itemDataList.child("i" + std::to_string(itemId));
  return entry && entry.has("category");
}

void Payment::responseToObjectC(const std::string& productId) {
  constexpr int kRefreshingCategory = 1;
  for (const auto& element : itemList) {
    if (element->itunesProductId != productId) continue;
    if (element->category == kRefreshingCategory) GameMain::instance().invokeUpdateSeedInTime(1);
    return;
  }
}

void Payment::addBeginnerOfferReward(const Hash& result) {
  // A desktop buys in the Android store's way, whose answer names the rewards at its top.
  if (!engine::device::isIOS())
    checkBegginerReward(result);
  else
    checkIosData(result);
  // Releases the hold that a current third offer has on `reqNotice`, which then chooses among the
  // offers afresh.
  setCurNoticeType(BlueLightOffer);
  checkBlueLight(result);
  checkBuyEvent(result);
  checkSpecialBuyEvent(result);
}

// Takes the answer as text and reads the rewards at its top on every platform. Text that does not
// parse is dropped before anything changes.
void Payment::addBeginnerOfferReward(const std::string& msg) {
  Global::Log("Payment Beginnger:" + msg);
  Hash result;
  try {
    result = JSONParse::Parse(msg);
  } catch (const JsonSyntaxError&) {
    return;
  }
  if (!result) return;
  checkBegginerReward(result);
  setCurNoticeType(BlueLightOffer);
  checkBlueLight(result);
  checkBuyEvent(result);
  checkSpecialBuyEvent(result);
}

// The bundles are keyed by position: a "multi" of size 2 is read as "a0" and "a1".
void Payment::checkIosData(const Hash& result) {
  if (!result.has("multi")) return;
  const Hash multi = result["multi"];
  for (int i = 0; i < multi.size(); ++i) checkBegginerReward(multi.child("a" + std::to_string(i)));
}

// Gives out the rewards and marks the offers they use up as ended in the seed, where `reqNotice`
// looks for running ones. An answer without rewards changes nothing, so its offers go on running.
void Payment::checkBegginerReward(const Hash& result) {
  if (!result) return;
  const std::vector<Hash> rewards = result.child("rewards").values();
  if (rewards.empty()) return;
  const Hash activity = GameMain::getSeed().child("activity");
  constexpr int kPaid = 2;
  if (activity && Global::INT32(activity.child("payingStatus")) != kPaid) {
    // No early exit: when both offers run, both end. The paid status is written only if at least
    // one of them was running.
    for (const char* offer : {"t3", "t1"}) {
      const Hash node = activity.child(offer);
      if (!node || Global::INT32(node.child("isRunning")) != 1) continue;
      node.setLeaf("isRunning", 0);
      activity.setLeaf("payingStatus", kPaid);
    }
  }
  for (const Hash& reward : rewards) {
    if (!reward.has("itemId") || !reward.has("count")) continue;
    MyItems::instance().AddItem(Global::INT32(reward["itemId"]), Global::INT32(reward["count"]));
    const int offerId = Global::INT32(reward.child("offerId"));
    // The item has been added by now, so this skips only the closing of offers. A one-time reward
    // with offerId 7 ends a running "t2" or "t3" whose own offer id is 7.
    if (offerId == -1 || Global::INT32(reward.child("isOnce")) != 1 || !activity) continue;
    for (const char* offer : {"t2", "t3"}) {
      const Hash node = activity.child(offer);
      if (node && Global::INT32(node.child("isRunning")) == 1 && node.child("offer") &&
          Global::INT32(node.at("offer.offerId")) == offerId)
        node.setLeaf("isRunning", 0);
    }
  }
  // The HUD falls back to the blue light only when the offer it shows has ended and none of the
  // three still runs. If another one runs, its type is left alone.
  const Ref<MainChrom> hud = MenuMgr::Instance().mainChrom;
  if (!hud || !activity) return;
  const Hash top = activity.child("t" + std::to_string(hud->topOfferType));
  if (!top || Global::INT32(top.child("isRunning")) != 0) return;
  for (const char* offer : {"t1", "t2", "t3"})
    if (const Hash node = activity.child(offer); node && Global::INT32(node.child("isRunning")) == 1) return;
  hud->topOfferType = BlueLightOffer;
}

void Payment::checkBlueLight(const Hash& result) {
  const Hash blueLight = result.child("blueLight");
  if (!blueLight) return;
  const Hash seed = GameMain::getSeed();
  Hash stored = seed.child("blueLight");
  if (!stored) {
    stored = Hash::make();
    seed.set("blueLight", stored);
  }
  // Only the keys that the answer carries are replaced, and "reward" is not stored with the
  // progress.
  for (const char* key : {"level", "cur", "max"})
    if (blueLight.has(key)) stored.set(key, blueLight[key]);
  // A refresh asked for before the purchase would take the chest's progress back.
  UpdateSeed::instance().noteChangedHere("blueLight");
  // The pane gets the answer's node, not the stored one, because only the answer's is known to
  // hold the reward.
  if (const Hash reward = blueLight.child("reward"); reward && reward.size() > 0)
    MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::RewardChestInfo, blueLight);
}

// Entries are read by position, "a0" for the first, and a gap is passed over. An absent or empty
// table adds nothing.
void Payment::addChests(const Hash& chests) {
  if (!chests || chests.size() == 0) return;
  for (int i = 0; i < chests.size(); ++i) {
    const Hash entry = chests.child("a" + std::to_string(i));
    if (entry) MyItems::instance().AddItem(Global::INT32(entry.child("chestId")), Global::INT32(entry.child("count")));
  }
}

}  // namespace vellgard
