// The bag: what each scenario starts with, and the use of supplies and renaming items.
#include "realm/features/Items.h"

#include <algorithm>

#include "realm/Likeness.h"
#include "realm/Names.h"
#include "realm/News.h"
#include "realm/world/Tile.h"

namespace realm {

const Json& items::ruleOf(const Player& player, int itemId) {
  const Json& rule = at(player.gameData(), keyOf("itemlist.i", itemId));
  require(rule.is_object(), "no such item");
  return rule;
}

const Json& items::consume(Player& player, int itemId, Amount count, std::string_view key) {
  const Json& rule = ruleOf(player, itemId);
  require(rule.contains(key), "that item is not used in this way");
  player.takeItems(itemId, count);
  return rule;
}

const Json& items::addCastar(Player& player, Amount change) {
  Json& purse = player.seed()["castar"];
  purse["castarValue"] = std::min(checkedSum(integer(purse, "castarValue"), change), integer(purse, "cap"));
  return purse;
}

namespace {

using namespace items;

constexpr int kMinstrelsSong = 355, kWritOfNaming = 922, kTownCharter = 923;
constexpr int kFirstDefence = 50, kLastDefence = 100;
constexpr int kSameName = 50, kBadName = 51, kNameTaken = 52;

Amount countOf(const Call& call, std::string_view field = "amount") { return call.form.amount(field, 1, kMostAtOnce); }

/// What the request's items are worth together under that key of their rule.
Amount cashIn(Call& call, std::string_view key) {
  const Amount count = countOf(call);
  return integer(consume(call.player(), call.form.number("iid"), count, key), key) * count;
}

Json unpack(City city, int itemId, Amount count) {
  const Json& rule = consume(city.player(), itemId, count, "resource");
  const auto resource = static_cast<Resource>(integer(rule, "resource"));
  require(resource != Pearl || city.order() == kReedmereOrder, "pearls are kept in Reedmere");
  require(resource != Auralite || city.order() == kHollowpeaksOrder, "auralite is kept in Hollowpeaks");
  const Amount total = integer(rule, "amount") * count;
  city.gain({{resource, total}});
  return {{"rtype", resource}, {"amt", total}, {"updateSeed", city.player().updateSeed()}};
}

Json enlist(City city, int itemId, Amount count) {
  Player& player = city.player();
  const Json& rule = consume(player, itemId, count, "troop");
  const int type = rule.at("troop");
  const Amount recruits = integer(rule, "amount") * count;
  const bool isDefence = type >= kFirstDefence && type <= kLastDefence;
  if (!isDefence) city.addTroops(type, recruits);
  const Amount total = isDefence ? add(city.seed("fortifications")[keyOf("fort", type)], recruits) : city.troops(type);
  player.addMight(recruits * integer(player.troopTable(), keyOf(isDefence ? "fort.f" : "unit.u", type) + ".s.a6"));
  return {{"troopType", type}, {"amount", total}, {"might", player.might()}, {"updateSeed", player.updateSeed()}};
}

Json depositGems(Call& call) {
  const Amount gems = cashIn(call, "gems");
  call.player().addGems(gems);
  return {{"gems", gems}};
}

Json depositWorldGems(Call& call) {
  const Amount gems = cashIn(call, "worldGems");
  for (const char* balance : {"worldGems", "totalGems"}) add(call.player().seed()["player"][balance], gems);
  return {{"worldGems", gems}};
}

Json depositCastar(Call& call) {
  const Json& purse = call.player().seed()["castar"];
  require(integer(purse, "castarValue") < integer(purse, "cap"), "the castar vault is full");
  return {{"castar", addCastar(call.player(), cashIn(call, "castar"))}};
}

Json settle(City city, Amount settlers) {
  const Amount people = city.people(People::Population);
  city.setPeople(People::Population, std::max(people, std::min(people + settlers, city.people(People::Cap))));
  return {{"updateSeed", city.player().updateSeed()}};
}

Json drawSettlers(Call& call) {
  const Amount count = countOf(call, "itemCnt");
  return settle(call.city(),
                integer(consume(call.player(), call.form.number("itemid"), count, "people"), "people") * count);
}

Json charmPeople(Call& call) {
  call.player().takeItems(kMinstrelsSong);
  return settle(call.city(), call.city().people(People::Cap));
}

Json addGlory(Call& call) {
  Player& player = call.player();
  return {{"gloryValue",
           add(player.seed()["gloryValue"], integer(consume(player, call.form.number("iid"), 1, "glory"), "glory"))}};
}

Json studyCrystals(Call& call) {
  const Amount count = countOf(call, "itemQty");
  const Amount points = integer(consume(call.player(), call.form.number("itemId"), count, "points"), "points") * count;
  add(call.player().own("knowledge"), points);
  return {{"data", {{"incPoint", points}}}};
}

/// As the client sends it; a name that begins or ends with a blank would pass on the screen for the same name without
/// it, so it is refused rather than trimmed.
const std::string& nameIn(const Call& call, std::string_view field) {
  const std::string& name = call.form.text(field);
  requireName(call.form, name, kBadName);
  return name;
}

Json renamePlayer(Call& call) {
  const std::string& name = nameIn(call, "displayname");
  require(name != call.player().name(), "that is the present name", kSameName);
  computerLords(call.world);  // They come to be on first need, and their names are taken too.
  // Rulers are told apart by name as readers tell them apart, and as the private chat finds them, whatever the case.
  for (const int id : call.world.playerIds())
    require(id == call.player().id() || !readAlike(call.world.player(id).name(), name), "that name is taken",
            kNameTaken);
  call.player().takeItems(kWritOfNaming);
  call.player().rename(name);
  // The ruler's other devices hear it with their next refresh.
  Json news{{"player", {{"displayName", name}}}};
  const std::string self = keyOf("u", call.player().id());
  if (const Json& record = at(call.player().seed(), "players." + self); !record.is_null())
    news["players"][self] = record;
  keepForOthers(call.player(), call.form.textOr("mobileid"), news);
  return Json::object();
}

Json renameCity(Call& call) {
  call.player().takeItems(kTownCharter);
  const City city = call.city();
  city.rename(nameIn(call, "cityname"));
  // The ruler's other devices hear it with their next refresh, by the city's name as it stands then.
  keepForOthers(call.player(), call.form.textOr("mobileid"), {{"cityNames", {{city.key(), city.name()}}}});
  return Json::object();
}

Json toggleFavourite(Call& call) {
  const int itemId = call.form.number("iid");
  ruleOf(call.player(), itemId);
  Json& mark = call.player().seed()["items_collect"][keyOf("i", itemId)];
  mark = integer(mark) == 1 ? 0 : 1;
  return {{"data", {{"iid", itemId}, {"is_collect", mark}}}};
}

void packBag(Player& player) {
  if (!player.isHuman()) return;
  for (const auto& entry : at(player.gameData(), "itemlist").items()) {
    const Amount few = integer(entry.value(), "bag");
    const Amount count = player.byScenario(integer(entry.value(), "starter"), few, few * 200);
    if (count > 0 && player.items(idOf(entry.key())) == 0) player.addItems(idOf(entry.key()), count);
  }
}

/// What one item holds, for the client's warnings about caps and about the gear storage that a chest's arm needs.
void addContents(Player& player, Json& seed) {
  seed["gearItems"] = Json::object();
  for (const auto& entry : at(player.gameData(), "itemlist").items()) {
    const Json& rule = entry.value();
    const std::string id = std::to_string(idOf(entry.key()));
    if (integer(rule, "resource") == Pearl) seed["pearl_items"][id] = rule.at("amount");
    if (rule.contains("castar")) seed["castar_items"][id] = rule.at("castar");
    if (rule.contains("arms")) seed["gearItems"][keyOf("i", idOf(entry.key()))] = 1;
  }
}

const Feature bag("items", [](Feature& feature) {
  feature.endpoint("resourceCrate.php",
                   [](Call& call) { return unpack(call.city(), call.form.number("iid"), countOf(call)); });
  feature.endpoint("useSRMap.php",
                   [](Call& call) { return unpack(call.player().capital(), call.form.number("itemId"), 1); });
  feature.endpoint("addTroops.php",
                   [](Call& call) { return enlist(call.city(), call.form.number("iid"), countOf(call)); });
  feature.endpoint("volunteee.php", [](Call& call) { return enlist(call.city(), call.form.number("iid"), 1); });
  feature.endpoint("depositGems.php", depositGems);
  feature.endpoint("depositWorldGems.php", depositWorldGems);
  feature.endpoint("depositCastar.php", depositCastar);
  feature.endpoint("fertilizePeople.php", drawSettlers);
  feature.endpoint("hypnotize.php", charmPeople);
  feature.endpoint("addGlory.php", addGlory);
  feature.endpoint("useItems.php", studyCrystals);
  feature.endpoint("changename.php", renamePlayer);
  feature.endpoint("changeCityName.php", renameCity);
  feature.endpoint("itemList.php", "_ac", "collect", toggleFavourite);
  feature.newPlayer = packBag;
  feature.seed = addContents;
  // Another device of the ruler's learns from every refresh what was used, sold or gained here: the news of a gain
  // reach only the device that refreshes first, and a use or a sale tells none.
  feature.repeated = {"items"};
});

}  // namespace
}  // namespace realm
