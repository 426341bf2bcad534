// The gem store: the packages on sale, and the receipts of the practice store, each credited once.
#include "realm/Feature.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/Items.h"
#include "realm/features/Offers.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

constexpr char kPrefix[] = "vellgard.gems";
constexpr char kSeparator[] = "@=>@";

struct Package {
  int payoutId;
  const char* suffix;
  Amount gems;
  int cents;
  /// 2 for a special package, which gives its offer's chests in place of gems.
  int category = 0;
};

constexpr int kSpecial = 2;
/// The badges of a package, as the store's "bonus_name" carries them.
constexpr char kNoBadge[] = "0", kBestValue[] = "2";

// What each package gives and costs. The practice store takes no money: the prices are what a player would see.
constexpr Package kPackages[] = {
    {1001, ".tier5", 50, 99},      {1002, ".tier10", 100, 199},           {1003, ".tier20", 240, 499},
    {1004, ".tier30", 375, 799},   {1005, ".tier50", 665, 1299},          {1006, ".tier60", 1600, 2999},
    {1007, ".tier75", 4500, 7999}, {1101, ".special1", 0, 499, kSpecial},
};

// The special offer of the store's second tab: its package brings a chest and a second one, a purchase at most.
constexpr char kSpecialEvent[] = "601";
constexpr int kSpecialChest = 20001, kSpecialExtraChest = 10006, kSpecialLimit = 1, kSpecialPricePoint = 240;
constexpr int kNotice = 100, kSpecialNotice = 2, kWebShopNotice = 3;
/// The store on the web, which the gem store links to.
constexpr char kWebShopUrl[] = "https://shop.vellgard.game/";
/// A receipt that names another ruler as its buyer: it is kept for that ruler, whom it is credited to.
constexpr int kOtherBuyer = 9501;

const Package* packageOf(int payoutId) {
  for (const Package& package : kPackages)
    if (package.payoutId == payoutId) return &package;
  return nullptr;
}

std::string productIdOf(const Package& package) { return std::string(kPrefix) + package.suffix; }

/// The gem package that gives the most gems for its price, the one that the store marks as the best value.
const Package* bestValue() {
  const Package* best = nullptr;
  for (const Package& package : kPackages)
    if (package.category == 0 && (!best || package.gems * best->cents > best->gems * package.cents)) best = &package;
  return best;
}

const Package& specialPackage() { return kPackages[std::size(kPackages) - 1]; }

bool specialSoldOut(Player& player) { return integer(player.own("specialOffers"), kSpecialEvent) >= kSpecialLimit; }

/// The special offers on sale to the player, in the form of the store's buy events; one bought up is not listed.
/// The keeper who shows them is of the player's own people.
Json specialEvents(Player& player) {
  if (specialSoldOut(player)) return Json::object();
  // What the offer says its chest holds is what the chest surely gives: its contents, without the find by luck.
  const auto lines = [](const Json& group) {
    Json listed = Json::object();
    Amount line = 0;
    for (const auto& [id, qty] : group.items())
      listed[keyOf("a", line++)] = {{"itemId", std::stoi(id)}, {"qty", integer(qty)}};
    return listed;
  };
  const Json& chest = items::ruleOf(player, kSpecialChest);
  return {{"a0",
           {{"endTime", player.now() + 3 * kDay},
            {"event",
             {{"eventId", kSpecialEvent},
              {"eventName", "Buyevent.Title_offer"},
              {"itunes_id", productIdOf(specialPackage())},
              {"pricePoint", kSpecialPricePoint},
              {"limit", kSpecialLimit},
              {"rewardChestID", kSpecialChest},
              {"chestType", "arChest"},
              {"chestContain", {{"must", lines(at(chest, "contents"))}}},
              {"flagString", ""},
              {"chestWorth", "2500"},
              {"character_img", keyOf("character_vethra_images", player.race())},
              {"buyEventRewardChestIDs", {{"a0", kSpecialExtraChest}}}}}}}};
}

void tellOfDot(Player& player, int notice, bool shown) {
  player.world().push(player.id(), kNotice,
                      {{"type", notice}, {"data", Json{{"data", {{"tips", shown ? 1 : 0}}}}.dump()}});
}

/// Whether the player has looked at the special offers since this one began, and at the web shop at all: the store
/// shows a dot on each until then.
void tellOfSpecials(Player& player) {
  tellOfDot(player, kSpecialNotice, !specialSoldOut(player) && text(player.own("specialsSeen")) != kSpecialEvent);
  tellOfDot(player, kWebShopNotice, !player.own("webShopSeen").is_boolean());
}

Json markSpecialsSeen(Call& call) {
  call.player().own("specialsSeen") = kSpecialEvent;
  return Json::object();
}

Json markWebShopSeen(Call& call) {
  call.player().own("webShopSeen") = true;
  return Json::object();
}

/// The chests of the special offer that a first credit of its package brings, within the offer's limit.
void specialPurchased(Player& player, Json& answer) {
  Json chests = Json::object();
  if (!specialSoldOut(player)) {
    add(player.own("specialOffers")[kSpecialEvent], 1);
    for (const int chest : {kSpecialChest, kSpecialExtraChest}) {
      player.addItems(chest, 1);
      chests[keyOf("a", chests.size())] = {{"chestId", chest}, {"count", 1}};
    }
  }
  answer["specialBuyEvent"] = chests;
}

/// The buy events of the store, each naming the package of its price point as the product that earns its chest.
Json buyEventsOf(Player& player) {
  Json events = offers::buyEvents(player);
  for (auto& entry : events.items()) {
    Json& event = entry.value()["event"];
    for (const Package& package : kPackages)
      if (package.category == 0 && package.gems == integer(event, "pricePoint"))
        event["itunes_id"] = productIdOf(package);
  }
  return events;
}

Json catalogue(Call& call) {
  Json packages = Json::object();
  int index = 0;
  for (const Package& package : kPackages)
    packages["a" + std::to_string(index++)] = {
        {"itunes_productid", productIdOf(package)},
        {"category", package.category},
        {"payoutid", package.payoutId},
        {"currency", package.gems},
        {"currency_code", "USD"},
        {"cents", package.cents},
        {"price", fmt::format("${}.{:02}", package.cents / 100, package.cents % 100)},
        {"description", "paymentLabel.Package"},
        {"bonus_description", ""},
        {"bonus_name", &package == bestValue() ? kBestValue : kNoBadge}};
  Json answer = {{"blocked", false},
                 {"packageData", {{"packages", packages}, {"externalTrkid", std::to_string(call.player().id())}}},
                 {"buyEvent", buyEventsOf(call.player())},
                 {"rubber_is_invisible", 1},
                 {"rubber_url", kWebShopUrl}};
  if (call.form.textOr("paymentType") == "special") return {{"special_buyEvent", specialEvents(call.player())}};
  return answer;
}

/// The receipt's own fields, once its signature holds and it names its order.
Json signedReceipt(Call& call, const char* dataField, const char* signatureField, const char* orderField) {
  const std::string& data = call.form.text(dataField);
  const std::string& signature = call.form.text(signatureField);
  const std::string expected = crypto::hmacSha256Hex(call.world.content().key("storeSigningKey"), data);
  require(crypto::sameDigest(signature, expected), "the receipt's signature does not hold", Refusal::Untrusted);
  Json receipt = Json::parse(data, nullptr, false);
  require(receipt.is_object() && receipt.contains(orderField) && receipt[orderField].is_string() &&
              !receipt[orderField].get<std::string>().empty(),
          "the receipt cannot be read", Refusal::Malformed);
  return receipt;
}

const Package* packageSold(const std::string& productId) {
  for (const Package& package : kPackages)
    if (productIdOf(package) == productId) return &package;
  return nullptr;
}

Json answerFor(Player& player, const Package& package, int success) {
  Json answer = {{"receiptData",
                  {{"success", success},
                   {"productid", productIdOf(package)},
                   {"gems", integer(player.seed(), "player.gems")},
                   {"category", package.category}}},
                 {"rewards", Json::object()},
                 {"blueLight", {{"reward", Json::object()}}},
                 {"a_pap", 0},
                 {"own_pap", 0},
                 {"mb_pap", 0}};
  // A first credit also earns the buyer's alliance its points, and the offers what the package meets.
  if (success != 1) return answer;
  if (package.category == kSpecial) {
    specialPurchased(player, answer);
  } else {
    alliancePoints::purchased(player, package.gems, answer);
    offers::purchased(player, package.gems, answer);
  }
  // The offers read whether this was the ruler's first purchase before it counts as made.
  player.seed()["activity"]["payingStatus"] = 2;
  return answer;
}

/// Credits the order once, to the player who bought it; answers whether this was the first time.
bool creditOnce(Call& call, const std::string& orderId, const Package& package) {
  Player& player = call.player();
  Json& orders = call.world.shared("storeOrders");
  if (orders.contains(orderId)) return false;
  orders[orderId] = {{"player", player.id()}, {"payoutid", package.payoutId}, {"at", call.now()}};
  player.addGems(package.gems);
  Json& paid = player.own("purchases");
  add(paid["count"], 1);
  add(paid["gems"], package.gems);
  return true;
}

Json verify(Call& call) {
  Player& player = call.player();
  const Json receipt = signedReceipt(call, "response-data", "response-signature", "orderId");
  const std::string payload = text(at(receipt, "developerPayload"));
  const std::size_t cut = payload.find(kSeparator);
  require(cut != std::string::npos, "the receipt names no package", Refusal::Malformed);
  // The payload carries the tracking id that the catalogue gave its buyer: nobody else's copy of it is credited.
  require(payload.substr(0, cut) == std::to_string(player.id()), "the receipt was bought by another ruler",
          kOtherBuyer);
  const Package* package = packageOf(std::atoi(payload.substr(cut + std::strlen(kSeparator)).c_str()));
  require(package && text(at(receipt, "productId")) == productIdOf(*package), "the receipt names no package on sale",
          Refusal::Malformed);

  // An order is credited once, whoever sends its receipt again.
  const bool first = creditOnce(call, receipt["orderId"], *package);
  return {{"multi", {{"a0", answerFor(player, *package, first ? 1 : 2)}}}};
}

/// The tablet store's receipt: its token is a number and the store's keyed digest of the buyer, product and number.
Json verifyTablet(Call& call) {
  Player& player = call.player();
  const std::string& token = call.form.text("purchasetoken");
  const std::string& sku = call.form.text("sku");
  const std::string& buyer = call.form.text("amazonuserid");
  const std::size_t dot = token.find('.');
  require(dot != std::string::npos, "the receipt cannot be read", Refusal::Malformed);
  const std::string expected = crypto::hmacSha256Hex(call.world.content().key("storeSigningKey"),
                                                     buyer + "|" + sku + "|" + token.substr(0, dot));
  require(crypto::sameDigest(token.substr(dot + 1), expected), "the receipt's signature does not hold",
          Refusal::Untrusted);
  // The tablet's token names the store's user, who may play several rulers: the tracking id that the catalogue gave
  // the buyer says which of them bought it.
  const std::string trk = call.form.textOr("externalTrkid");
  const std::string self = std::to_string(player.id());
  const std::string order = "tablet:" + token;
  // The rulers whom the store's user has bought for, as the tracking ids of his receipts named them; only a tracked
  // receipt adds to them, so a user known by untracked receipts alone leaves no entry.
  Json& buyers = call.world.shared("tabletBuyers");
  const auto rulers = buyers.find(buyer);
  const bool known = rulers != buyers.end() && rulers->is_array();
  const bool boughtForSelf = known && std::ranges::find(*rulers, Json(self)) != rulers->end();
  if (!trk.empty()) {
    require(trk == self, "the receipt was bought by another ruler", kOtherBuyer);
  } else if (!call.world.shared("storeOrders").contains(order)) {
    // A receipt kept since before receipts carried their tracking id names nobody. It goes to the ruler who sends it
    // unless the store's user is known to buy for other rulers alone: then it waits on the tablet for them.
    require(!known || boughtForSelf, "the receipt was bought by another ruler", kOtherBuyer);
  }
  const Package* package = packageOf(call.form.number("payoutid"));
  require(package && productIdOf(*package) == sku, "the receipt names no package on sale", Refusal::Malformed);
  // A receipt sent again credits nobody, so it says nothing of whom its store user buys for.
  const bool first = creditOnce(call, order, *package);
  if (first && !trk.empty() && !boughtForSelf) buyers[buyer].push_back(self);
  Json answer = answerFor(player, *package, first ? 1 : 2);
  answer["receiptData"]["transactionId"] = call.form.text("transactionid");
  return answer;
}

/// The phone store's receipt names its buyer as the game named him to the store: a digest of his account id, which
/// no other ruler's receipt can carry.
Json verifyPhone(Call& call) {
  Player& player = call.player();
  const Json receipt = signedReceipt(call, "receipt-data", "receipt-signature", "transactionId");
  const std::string buyer = crypto::sha1Hex(keyOf("realm-", player.id()) + call.world.content().key("accountHashSalt"));
  require(receipt.contains("applicationUsername") && receipt["applicationUsername"].is_string() &&
              crypto::sameDigest(receipt["applicationUsername"].get<std::string>(), buyer),
          "the receipt was bought by another ruler", kOtherBuyer);
  const Package* package = packageSold(text(at(receipt, "productId")));
  require(package != nullptr, "the receipt names no package on sale", Refusal::Malformed);
  const bool first = creditOnce(call, "phone:" + receipt["transactionId"].get<std::string>(), *package);
  // The phone store hands the whole answer to the game: the balance, the blue light and the chests at its top, and
  // the items of each purchase in an answer of its own.
  Json answer = answerFor(player, *package, first ? 1 : 2);
  answer["multi"] = {{"a0", {{"receiptData", answer["receiptData"]}, {"rewards", answer["rewards"]}}}};
  answer.erase("rewards");
  return answer;
}

const Feature purchases("purchases", [](Feature& feature) {
  feature.endpoint("payments.php", "type", "verifyitunes", verifyPhone);
  feature.endpoint("payments.php", "type", "verifyamazon", verifyTablet);
  feature.endpoint("payments.php", "type", "payouts", catalogue);
  feature.endpoint("payments.php", "type", "verifyresponse", verify);
  feature.endpoint("payments.php", "type", "orders", [](Call&) -> Json { return {{"data", Json::object()}}; });
  feature.endpoint("markRead.php", "action", "buyEvent", markSpecialsSeen);
  feature.endpoint("markRead.php", "action", "webShop", markWebShopSeen);
  feature.connected = tellOfSpecials;
});

}  // namespace
}  // namespace realm
