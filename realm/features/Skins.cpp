// Castle and march skins. Items add days to a skin, and each city wears one of either kind while its time lasts.
#include <algorithm>
#include <map>

#include "realm/Feature.h"

namespace realm {
namespace {

// The skin without an end: describe() and select() count it as owned whatever time is stored, and
// takeOffWornOut() falls back to it. Both game data tables need a row under this code, as a new
// city puts it on in either kind.
constexpr char kPlain[] = "permanent";
constexpr int kPalace = 0;

/// What tells the two kinds of skin apart.
struct Wardrobe {
  std::string table;                          ///< Of the game data, and of the city's own state.
  std::string prefix;                         ///< Of the seed's tables of bonuses.
  std::map<Amount, std::string> bonusTables;  ///< By type of effect.
};

// The effect types are numbered differently for each kind: 8 is training speed on a castle but
// treating speed on a march, so a type means nothing without its wardrobe. Code below tells the
// kinds apart by the address of these two objects, so pass them by reference and never as a copy.
const Wardrobe kCastle{"castleSkins",
                       "citySkin",
                       {{7, "VaultCapacity"}, {8, "TrainingSpeed"}, {9, "HospitalCapacity"}, {10, "TreatingSpeed"}}};
const Wardrobe kMarch{"marchSkins",
                      "marchSkin",
                      {{5, "VaultCapacity"}, {6, "TrainingSpeed"}, {7, "HospitalCapacity"}, {8, "TreatingSpeed"}}};

const Json& skinsOf(const Wardrobe& kind, City city) { return at(city.player().gameData(), kind.table); }
Time endOf(const Wardrobe& kind, City city, const std::string& code) {
  return integer(city.own(kind.table), "ends." + code);
}

/// Puts the skin on, and its bonuses into the seed.
void wear(const Wardrobe& kind, City city, const std::string& code) {
  const Json& skin = at(skinsOf(kind, city), code);
  city.own(kind.table)["worn"] = code;
  // Only a castle skin changes the city's picture on the map. The permanent one removes the entry,
  // and any other names its look, so look 3 gives "city_3".
  if (&kind == &kCastle && code == kPlain) city.own("map").erase("tileImgName");
  if (&kind == &kCastle && code != kPlain) city.own("map")["tileImgName"] = keyOf("city_", integer(skin, "look"));
  // Writes a figure for each type in the table, even 0, so that nothing is left of the skin worn
  // before. Effects of one type add up: two castle effects of type 8 with 5 and 10 put 15 into
  // "citySkinTrainingSpeedBuff".
  for (const auto& [type, name] : kind.bonusTables) {
    Amount percent = 0;
    for (const Json& effect : at(skin, "effects"))
      if (integer(effect, "type") == type) percent += integer(effect, "value");
    city.player().seed()[kind.prefix + name + "Buff"][std::to_string(city.id())]["totalSkinBuffPercent"] = percent;
  }
}

Json describe(const Wardrobe& kind, City city, const std::string& code, const Json& skin) {
  const Time end = endOf(kind, city, code);
  Json entry{{"tileLevel", city.buildingLevel(kPalace)},
             {"race", city.player().race()},
             {"status", code == kPlain || end > city.world().now() ? 1 : 0},
             {"inUse", city.own(kind.table)["worn"] == code ? 1 : 0},
             {"expiredTime", end},
             {"skinItems", at(skin, "items")}};
  if (&kind == &kMarch) {
    entry.update({{"marchSkinId", at(skin, "id")},
                  {"marchSkinType", code},
                  {"marchSkinCityId", city.id()},
                  {"buffs", at(skin, "effects")}});
    return entry;
  }
  // A castle skin's effects go out as two flat pairs, where a march skin hands over its whole
  // list.
  entry.update({{"skinId", at(skin, "id")},
                {"skinType", code},
                {"skinCityId", city.id()},
                {"skinBuffType", integer(skin, "effects.0.type")},
                {"skinBuffPercent", integer(skin, "effects.0.value")},
                {"skinBuffType2", integer(skin, "effects.1.type")},
                {"skinBuffPercent2", integer(skin, "effects.1.value")}});
  return entry;
}

Json listOf(const Wardrobe& kind, City city) {
  Json skins = Json::array();
  for (const auto& skin : skinsOf(kind, city).items()) skins.push_back(describe(kind, city, skin.key(), skin.value()));
  return {{"citySkins", skins}};
}

Json select(const Wardrobe& kind, Call& call, std::string_view field) {
  const City city = call.city();
  // Without a code the request changes nothing and just gets the list.
  if (const std::string code = call.form.textOr(field); !code.empty()) {
    require(code == kPlain || endOf(kind, city, code) > call.now(), "the city does not have that skin");
    wear(kind, city, code);
  }
  return listOf(kind, city);
}

Json useItem(const Wardrobe& kind, Call& call) {
  const City city = call.city();
  const int item = call.form.number("iid");
  for (const auto& skin : skinsOf(kind, city).items()) {
    const Amount days = integer(skin.value(), keyOf("items.i", item));
    if (days == 0) continue;
    city.player().takeItems(item);
    // Time left is kept: 7 days on a skin with 3 to go make 10, while on one that ended yesterday
    // they count from now.
    const Time end = std::max(endOf(kind, city, skin.key()), call.now()) + days * kDay;
    city.own(kind.table)["ends"][skin.key()] = end;
    wear(kind, city, skin.key());
    city.player().schedule(end, "skinWornOut");
    return listOf(kind, city);
  }
  throw Refusal(Refusal::NotAllowed, "that item is no skin of this kind");
}

// Looks at the stored end again, so an event from before an extension leaves the skin on. At the
// very second of the end the skin is gone, as in describe() and select(). A permanent skin with no
// later end is simply put on again, with the same result.
void takeOffWornOut(Player& player, const Json&) {
  for (const City city : player.cities())
    for (const Wardrobe* kind : {&kCastle, &kMarch})
      if (endOf(*kind, city, text(city.own(kind->table)["worn"])) <= player.now()) wear(*kind, city, kPlain);
}

const Feature skins("skins", [](Feature& feature) {
  feature.endpoint("getCastleSkins.php", [](Call& call) { return select(kCastle, call, "skinType"); });
  feature.endpoint("getMarchSkinList.php", [](Call& call) { return select(kMarch, call, "marchSkinType"); });
  feature.endpoint("useCastleSkinItems.php", [](Call& call) { return useItem(kCastle, call); });
  feature.endpoint("useMarchSkinItems.php", [](Call& call) { return useItem(kMarch, call); });
  feature.event("skinWornOut", takeOffWornOut);
  feature.newCity = [](City city) {
    wear(kCastle, city, kPlain);
    wear(kMarch, city, kPlain);
  };
  // These names must match the keys that wear() builds, such as "marchSkinVaultCapacityBuff".
  for (const Wardrobe* kind : {&kCastle, &kMarch})
    for (const auto& [type, name] : kind->bonusTables) feature.repeated.push_back(kind->prefix + name + "Buff");
});

}  // namespace
}  // namespace realm
