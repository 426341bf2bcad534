// The dragon hunt's blessing: a wheel of buffs spun for gems or war drums. The realm chooses the sector, and the
// buff that it gives holds for an hour on the ruler's marches against the dragon; a new spin replaces it.
#include "realm/features/DragonBlessing.h"

#include "realm/Feature.h"
#include "realm/features/EventKinds.h"

namespace realm {
namespace {

constexpr int kDragonHunt = 1, kSpinPrice = 30, kDrum = 8200, kDrumsPerSpin = 2;
constexpr Time kBlessingLasts = kHour;

/// Kind and percentage of each of the wheel's sectors, numbered from 1.
constexpr std::array<std::pair<int, int>, 8> kBlessings{
    {{1, 5}, {3, 5}, {2, 10}, {4, 10}, {1, 15}, {3, 15}, {2, 5}, {4, 5}}};

Json& blessingOf(Player& player) {
  Json& blessing = player.own("dragonBlessing");
  if (blessing.is_null()) blessing = {{"sector", -1}, {"expires", 0}};
  return blessing;
}

void decorate(Call& call, Json& event) {
  if (integer(event, "eventId") != kDragonHunt) return;
  Json& blessing = blessingOf(call.player());
  const bool holds = integer(blessing, "expires") > call.now();
  const int sector = holds ? static_cast<int>(integer(blessing, "sector")) : -1;
  Json buff = Json::object();
  for (std::size_t k = 0; k < kBlessings.size(); ++k)
    buff[std::to_string(k + 1)] = Json::array({kBlessings[k].first, kBlessings[k].second});
  const auto [type, count] = sector >= 1 ? kBlessings[std::size_t(sector - 1)] : std::pair(0, 0);
  event["config"] = {{"itemidcount", fmt::format("{}:{}", kDrum, kDrumsPerSpin)},
                     {"starsilvercost", kSpinPrice},
                     {"activatedbuff", sector},
                     {"expirationTime", holds ? integer(blessing, "expires") : 0},
                     {"buffCount", count},
                     {"buffType", type},
                     {"buff", buff}};
}

Json spin(Call& call) {
  require(call.form.number("wheelid") == kDragonHunt, "no such dragon hunt");
  Player& player = call.player();
  if (call.form.number("wheeltype") == 1)
    player.spendGems(kSpinPrice);
  else
    player.takeItems(kDrum, kDrumsPerSpin);
  const int slot = static_cast<int>(call.world.random(1, Amount(kBlessings.size())));
  const Time expires = call.now() + kBlessingLasts;
  blessingOf(player) = {{"sector", slot}, {"expires", expires}};
  const auto [type, count] = kBlessings[std::size_t(slot - 1)];
  return {{"slot", slot},
          {"expirationTime", expires},
          {"buffCount", count},
          {"buffType", type},
          {"updateSeed", player.updateSeed()}};
}

}  // namespace

// Whatever its kind, the blessing's share strengthens the march: its own attack, or the dragon's weakness.
double dragonBlessingBonus(Player& player) {
  Json& blessing = blessingOf(player);
  const Amount sector = integer(blessing, "sector");
  if (integer(blessing, "expires") <= player.now() || sector < 1 || sector > Amount(kBlessings.size())) return 0;
  return kBlessings[std::size_t(sector - 1)].second / 100.0;
}

namespace {

[[maybe_unused]] const bool listed = [] {
  eventKinds().push_back({{}, decorate, {}});
  return true;
}();

const Feature dragonBlessing("dragonBlessing", [](Feature& feature) {
  feature.endpoint("wheelGameRoll.php", "action", "getDragonBossBuy", spin);
});

}  // namespace
}  // namespace realm
