// Buying for gems and for castar, and selling for castar and gold.
#include <set>

#include "realm/features/Items.h"

namespace realm {
namespace {

using namespace items;

// Sells items for gems, keeps a small drawn stock for castar, and buys items back for gold or
// castar. Gem prices shown and charged both go through priceNow, while castar and gold prices are
// multiples of the list price. restock writes the castar offers into the player's own "shop"
// record, and buyForCastar takes from them by index. openAccount prepares a new human player for
// all this: his purse, the end of his welcome sale and his first offers.
constexpr Time kWelcomeSale = 3 * kDay, kCastarRestock = 8 * kHour;
constexpr Amount kMostPerPurchase = 1'000, kRestockPrice = 20, kCastarCap = 20'000;
constexpr std::size_t kCastarOffers = 6;
// In terms of an item's price in gems. Buying costs more castar than selling brings.
constexpr Amount kCastarAsked = 10, kCastarPaid = 2, kGoldPaid = 100;
constexpr int kProduction = 4;

const Json& catalogue(const Player& player) { return at(player.gameData(), "itemlist"); }

Time saleEnd(Player& player) { return integer(player.own("shop"), "saleEnd"); }

// The sale price holds while the time is before the sale's end; from that second on, or for a rule
// without "sale", the list price counts. A player with no stored end reads as 0 and pays the list
// price.
Amount priceNow(Player& player, const Json& rule) {
  return integer(rule, rule.contains("sale") && player.now() < saleEnd(player) ? "sale" : "price");
}

}  // namespace

// Stands between two unnamed namespaces because it belongs to items and must be reachable from
// other files.
Amount items::priceOf(Player& player, int itemId) { return priceNow(player, ruleOf(player, itemId)); }

namespace {

/// The potions that a campaign's energy dialog buys in turn through the day. The store keeps them out of its own
/// lists, but the dialog reads their price from its offers.
std::set<int> campaignPotions(Player& player) {
  std::set<int> potions;
  for (const std::string campaign : {"", "elite_", "epic_"}) {
    const Json& config = at(player.seed(), campaign + "energy_config");
    // Keys are read from 1 upward until one is absent, so a gap in the numbering ends the list:
    // "elite_item_time1", "elite_item_time2" and so on. A campaign without a config adds nothing.
    for (int number = 1; config.contains(keyOf(campaign + "item_time", number)); ++number)
      potions.insert(int(integer(config, keyOf(campaign + "item_time", number))));
  }
  return potions;
}

Json showShop(Call& call) {
  Player& player = call.player();
  const std::set<int> potions = campaignPotions(player);
  Json offers = Json::array();
  for (const auto& entry : catalogue(player).items()) {
    const Json& rule = entry.value();
    if (!integer(rule, "shop") && !potions.contains(idOf(entry.key()))) continue;
    // openAccount sets the sale's end kWelcomeSale after the opening, so startTime comes out one
    // second before the account was opened.
    offers.push_back({{"itemId", idOf(entry.key())},
                      {"origPrice", rule.at("price")},
                      {"curPrice", priceNow(player, rule)},
                      {"startTime", saleEnd(player) - kWelcomeSale - 1},
                      {"endTime", saleEnd(player)}});
  }
  return {{"data",
           {{"focusTab", 0},
            {"shopOrder", offers},
            {"castarShop", player.own("shop")["castar"]},
            {"inventory", player.seed()["items"]}}}};
}

/// Screens also sell items that the shop does not show, at their list price.
Json buyItem(Call& call) {
  Player& player = call.player();
  const int itemId = call.form.number("iid");
  // One gamble token is asked for without an amount.
  const Amount count = call.form.has("amount") ? call.form.amount("amount", 1, kMostPerPurchase) : 1;
  const Amount cost = priceNow(player, ruleOf(player, itemId)) * count;
  // An absent price reads as 0, and this check keeps such an item from being given away for
  // nothing.
  require(cost > 0, "that item is not for sale");
  const bool isWorldGem = player.spendGems(cost);
  player.addItems(itemId, count);
  return {{"iid", itemId},
          {"isWorldGem", isWorldGem},
          {"is_collect", integer(player.seed(), keyOf("items_collect.i", itemId))}};
}

void restock(Player& player) {
  constexpr Amount kDearest = 100, kLargestStock = 5;
  std::vector<int> goods;
  for (const auto& entry : catalogue(player).items())
    if (integer(entry.value(), "shop") && integer(entry.value(), "price") <= kDearest)
      goods.push_back(idOf(entry.key()));

  Json& offers = player.own("shop")["castar"] = Json::array();
  // A drawn item leaves the pool, so none is offered twice, and fewer than six fitting goods
  // simply make a shorter list. The index stored is the offer's place in the array, by which
  // buyForCastar finds it.
  while (offers.size() < kCastarOffers && !goods.empty()) {
    const auto drawn = goods.begin() + player.world().random(0, std::ssize(goods) - 1);
    offers.push_back({{"index", offers.size()},
                      {"itemId", *drawn},
                      {"origPrice", integer(ruleOf(player, *drawn), "price") * kCastarAsked},
                      {"amount", player.world().random(1, kLargestStock)}});
    // Must come after the offer is written, since drawn points into goods.
    goods.erase(drawn);
  }
}

Json refreshCastarShop(Call& call) {
  Player& player = call.player();
  Json& purse = player.seed()["castar"];
  // A restock before refreshTime costs gems and leaves that time as it is, so the free one is not
  // put off. A free restock starts the next wait of eight hours.
  if (call.now() < integer(purse, "refreshTime"))
    player.spendGems(integer(purse, "refreshPrice"));
  else
    purse["refreshTime"] = call.now() + kCastarRestock;
  restock(player);
  return {{"castarShop", player.own("shop")["castar"]}, {"castar", purse}};
}

Json buyForCastar(Call& call) {
  Player& player = call.player();
  Json& offers = player.own("shop")["castar"];
  Json& offer = offers.at(call.form.number("index", 0, int(offers.size()) - 1));
  const int itemId = call.form.number("iid");
  const Amount count = call.form.amount("amount", 1, kMostPerPurchase), cost = integer(offer, "origPrice") * count;
  // After a restock the same index may hold another item, so the id that the client names must
  // match as well.
  require(integer(offer, "itemId") == itemId && integer(offer, "amount") >= count, "that is not in stock");
  require(integer(player.seed(), "castar.castarValue") >= cost, "too little castar");
  // An offer sold down to 0 stays in the list, which keeps the indexes of the others valid until
  // the next restock.
  add(offer["amount"], -count);
  player.addItems(itemId, count);
  return {{"castar", addCastar(player, -cost)},
          {"update_items", Json::object({{std::to_string(itemId), count}})},
          {"castarShop", offers}};
}

/// What the shop sells it also buys: supplies for gold, the rest for castar.
Json sellingPrices(const Player& player) {
  Json prices = {{"items_gold_sell", Json::object()}, {"items_castar_sell", Json::object()}};
  for (const auto& entry : catalogue(player).items()) {
    const Json& rule = entry.value();
    if (!integer(rule, "shop")) continue;
    const bool forGold = integer(rule, "category") == kProduction;
    // An item listed at 30 gems brings 3,000 gold if it is a supply and otherwise 60 castar,
    // against the 300 castar that restock asks for it. The list price is used even during the
    // sale.
    prices[forGold ? "items_gold_sell" : "items_castar_sell"][entry.key()] =
        integer(rule, "price") * (forGold ? kGoldPaid : kCastarPaid);
  }
  return prices;
}

Json sellItems(Call& call) {
  Player& player = call.player();
  const Json prices = sellingPrices(player);
  Json left = Json::object();
  for (const std::string_view entry : split(call.form.text("sellItems"), ';')) {
    if (entry.empty()) continue;
    // Wrapping the lot as a form field lets the form's own parser read its numbers.
    const std::vector<Amount> pair = Form("lot=" + std::string(entry)).amounts("lot");
    require(pair.size() == 2 && pair[1] >= 1 && pair[1] <= kMostAtOnce, "a lot is an id and a count",
            Refusal::Malformed);
    // sellingPrices puts an item in one table or the other, so one of these two is 0 and its
    // payment below adds nothing.
    const Amount gold = integer(prices, keyOf("items_gold_sell.i", pair[0]));
    const Amount castar = integer(prices, keyOf("items_castar_sell.i", pair[0]));
    require(gold > 0 || castar > 0, "the shop does not buy that");
    const int itemId = int(pair[0]);
    player.takeItems(itemId, pair[1]);
    call.city().gain({{Gold, gold * pair[1]}});
    addCastar(player, castar * pair[1]);
    // An item named in two lots is sold twice, and the later count replaces the earlier, so the
    // client gets the final one.
    left[std::to_string(itemId)] = player.items(itemId);
  }
  // Reached with nothing sold when the text was empty or held separators alone.
  require(!left.empty(), "nothing is offered", Refusal::Malformed);
  return {{"update_items", left}, {"castar", player.seed()["castar"]}, {"updateSeed", player.updateSeed()}};
}

void openAccount(Player& player) {
  if (!player.isHuman()) return;
  // No refreshTime is set here; while it is absent it reads as 0, which makes the first restock
  // free.
  player.seed()["castar"].update({{"castarSwitch", 1},
                                  {"castarValue", player.byScenario<Amount>(0, 2'500, kCastarCap - 500)},
                                  {"cap", kCastarCap},
                                  {"refreshPrice", kRestockPrice}});
  player.own("shop")["saleEnd"] = player.now() + kWelcomeSale;
  restock(player);
}

const Feature shop("shop", [](Feature& feature) {
  feature.endpoint("showShop.php", showShop);
  feature.endpoint("buyItem.php", buyItem);
  feature.endpoint("castarShopRefresh.php", refreshCastarShop);
  feature.endpoint("castarShopBuy.php", buyForCastar);
  feature.endpoint("getShopSellGDS.php", [](Call& call) { return sellingPrices(call.player()); });
  feature.endpoint("sellItem.php", sellItems);
  feature.newPlayer = openAccount;
  // Another device of the ruler's learns from every refresh what was sold or bought for castar here.
  feature.repeated = {"castar"};
  // Not the switch, which the client turns off for a new player's first session.
  feature.agree = [](Player&, Agreement& agreement) {
    for (const char* key : {"castarValue", "cap", "protectTime", "refreshTime", "refreshPrice"})
      agreement.same(std::string("castar.") + key);
  };
});

}  // namespace
}  // namespace realm
