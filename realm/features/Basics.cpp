// What every player has before any other feature adds to it: a profile, cities, stores and empty tables.
#include <cmath>

#include "realm/Feature.h"
#include "realm/News.h"
#include "realm/features/Refreshes.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr int kProtectionDays = 7;
constexpr int kFreeTeleportLevel = 10;
constexpr int kStartingTaxRate = 20;
constexpr int kFullHappiness = 100;
enum WarStatus { Normal = 1, BeginnerProtection = 2 };

struct Start {
  int level;
  Amount gems;
  Amount might;
  Amount stores;  ///< Of each resource, in each city.
  Amount population;
  std::vector<int> cityOrders;
};

Start startOf(const Player& player) {
  return player.byScenario<Start>(
      {1, 100, 0, 5'000, 100, {1}}, {20, 5'000, 25'000, 400'000, 6'000, {1, 2}},
      {55, 2'000'000, 9'000'000'000, 6'000'000'000, 900'000, {1, 2, 3, 4, kReedmereOrder, kHollowpeaksOrder}});
}

void fillCity(City city) {
  for (const char* table : {"buildings", "units", "fortifications", "knights", "wilderness"}) city.seed(table);
  for (const char* post : {"politics", "combat", "intelligence", "resourcefulness", "healing"})
    city.seed("leaders")[std::string(post) + "KnightId"] = 0;
  city.player().seed()["outgoing_marches"][keyOf("c", city.id())] = Json::object();
  city.seed("citystats") = {{"gate", "1"},
                            {"gold", {0, kStartingTaxRate}},
                            {"pop", {0, 0, kFullHappiness - kStartingTaxRate, 0, kFullHappiness, 0, 0}}};
  for (int resource = Food; resource < kResourceSlots; ++resource)
    city.seed("resources")[keyOf("rec", resource)] = {0, 0, 0, 0};
}

/// Each ruler has a plot in a grid around the middle of the map, with the cities in two rows. People take them from the
/// front, so that they are neighbours, and the realm's own lords from the back. A plot that has been settled is
/// skipped.
std::vector<Spot> takePlot(Player& player, int cityCount) {
  constexpr int kFirstPlot = 410, kPlotSide = 12, kPlotsPerRow = 30, kCitySpacing = 3, kCitiesPerRow = 3;
  constexpr int kPlots = kPlotsPerRow * kPlotsPerRow;
  World& world = player.world();
  for (int tried = 0; tried < kPlots; ++tried) {
    const auto turn = static_cast<int>((world.nextId(player.isHuman() ? "plot" : "lordsPlot") - 1) % kPlots);
    const int plot = player.isHuman() ? turn : kPlots - 1 - turn;
    std::vector<Spot> spots;
    for (int index = 0; index < cityCount; ++index)
      spots.push_back({kFirstPlot + plot % kPlotsPerRow * kPlotSide + index % kCitiesPerRow * kCitySpacing,
                       kFirstPlot + plot / kPlotsPerRow * kPlotSide + index / kCitiesPerRow * kCitySpacing});
    if (std::ranges::all_of(tilesAt(world, spots), &Tile::isFreePlain)) return spots;
  }
  throw Refusal(Refusal::NotAllowed, "the world is full");
}

void foundCities(Player& player, const Start& start) {
  constexpr std::array kNames{"Ashford", "Brackwater", "Coldharbour", "Dunmoor", "Reedmere", "Hollowpeaks"};
  const std::vector<Spot> spots = takePlot(player, static_cast<int>(start.cityOrders.size()));
  for (std::size_t index = 0; index < spots.size(); ++index) {
    const int order = start.cityOrders[index];
    const City city = player.foundCity(kNames.at(index), spots[index].x, spots[index].y, order);
    const Amount stores = start.stores;
    city.gain({{Gold, stores}, {Food, stores}, {Lumber, stores}, {Stone, stores}, {Iron, stores}});
    if (order == kReedmereOrder) city.gain({{Pearl, stores}});
    if (order == kHollowpeaksOrder) city.gain({{Auralite, stores}});
    city.setPeople(People::Population, start.population);
    city.setPeople(People::Cap, start.population);
  }
}

void writeProfile(Player& player, const Start& start) {
  const bool isBeginner = player.scenario() == Scenario::Fresh;
  const Time joined = player.now() - player.byScenario(0, 60, 700) * kDay;
  player.seed()["player"].update(
      {{"userId", player.id()},
       {"worldId", kWorldId},
       {"race", player.race()},
       {"sex", 0},
       {"prefix", "Lord"},
       {"allianceId", 0},
       {"officerType", 0},
       {"worldGems", 0},
       {"inTestWorld", false},
       {"warStatus", isBeginner ? BeginnerProtection : Normal},
       {"datejoinUnixTime", joined},
       {"truceExpireUnixTime", 0},
       {"beginnerProtectionExpireUnixTime", isBeginner ? joined + kProtectionDays * kDay : 0}});
  // The world's number, by which reports that cross worlds tell the player's own side.
  player.seed()["CurrentServerId"] = kWorldId;
  player.setLevel(start.level);
  player.addGems(start.gems);
  player.addMight(start.might);
}

void writeSettings(Json& seed) {
  seed.update({{"fte", {{"completed", true}}},
               {"serverSetting", {{"beginner_protection_days", kProtectionDays}, {"prestige_enable", 1}}},
               {"freeTeleportLv", kFreeTeleportLevel},
               {"castar",
                {{"castarSwitch", 0},
                 {"castarValue", 0},
                 {"cap", 0},
                 {"protectTime", 0},
                 {"refreshTime", 0},
                 {"refreshPrice", 0}}},
               {"hasAdvanced", false},
               {"magicalBoxHasEvent", false},
               {"hasFreePlay", "false"},
               {"newMailCount", 0},
               {"newReportCount", 0},
               {"reassign_time", 0},
               {"gloryValue", 0},
               // This world runs glory, its boards and badges, and the glory ranking has its own tab: the screens that
               // tell glory on by the switch's being there and those that read its value agree.
               {"gloryFlag", 1},
               {"gloryTabFlag", 1}});
  for (const char* table : {"items", "items_order", "items_collect", "tech", "queue_atkinc", "cityReleaseTime",
                            "allianceNames", "playerEffects", "push"})
    seed[table] = Json::object();
  for (const char* rate :
       {"upgrade_rate_building", "upgrade_rate_research", "speedup_rate_march", "speedup_rate_training",
        "speedup_rate_fortify", "speedup_rate_scout", "speedup_rate_treating"})
    seed["shop_params"][std::string("buy_") + rate] = 1;
  for (int resource = Gold; resource < kResourceSlots; ++resource)
    seed["bonus"][keyOf("bC1", resource) + "00"][keyOf("bT1", resource) + "01"] = 0;
}

void startPlayer(Player& player) {
  const Start start = startOf(player);
  writeSettings(player.seed());
  writeProfile(player, start);
  foundCities(player, start);
}

/// What each store gains in an hour, net.
Amount netRate(const Production& figures, Resource resource) {
  return std::abs(figures.gross[resource] - figures.upkeep[resource]);
}

void refreshProfile(Player& player, Json& answer) {
  const Json& profile = player.seed()["player"];
  answer["updateMight"] = player.might();
  answer["private_update"] = {{"gems", at(profile, "gems")}, {"worldGems", at(profile, "worldGems")}};
}

/// The client's stores stand still between refreshes, so they may lag by what was produced since the last one.
void agreeOnStores(Player& player, Agreement& agreement) {
  const auto hours = static_cast<double>(player.now() - player.lastTold() + 1) / kHour;
  const Json& told = player.own("refreshedRates");
  for (const City city : player.cities()) {
    const Production figures = city.production(player.now());
    for (const Resource resource : kResources) {
      const Amount rate = std::max(netRate(figures, resource), integer(told, city.key() + keyOf(".r", resource)));
      const double slack = 1 + hours * static_cast<double>(rate);
      if (resource == Gold) {
        agreement.expect("citystats." + city.key() + ".gold.a0", city.amount(Gold), slack);
      } else {
        const auto path = "resources." + city.key() + keyOf(".rec", resource) + ".a0";
        agreement.expect(path, at(player.seed(), path), slack * kHour);
      }
    }
  }
}

void agree(Player& player, Agreement& agreement) {
  for (const char* path : {"player.gems", "player.worldGems", "units", "cities"}) agreement.same(path);
  agreement.expect("items", itemsKnownTo(player, text(player.owned("seedDevice"))));
  agreeOnStores(player, agreement);
}

const Feature basics("basics", [](Feature& feature) {
  feature.newCity = fillCity;
  feature.newPlayer = startPlayer;
  feature.refresh = refreshProfile;
  feature.repeated = {"hasAdvanced", "magicalBoxHasEvent"};
  feature.agree = agree;
});

}  // namespace

// The rates the client was last told of. The stores keep accruing at them until the next settling, however much the
// city has changed meanwhile, so they bound the lag as well as the rates of now do. A seed tells of them as a refresh
// does: a boost taken just before a fresh start must not leave the rates of before it as the ones told.
void noteTold(Player& player, Time now) {
  player.noteTold(now);
  Json& rates = player.own("refreshedRates");
  rates = Json::object();
  for (const City city : player.cities()) {
    const Production figures = city.production(player.now());
    for (const Resource resource : kResources) rates[city.key()][keyOf("r", resource)] = netRate(figures, resource);
  }
}

}  // namespace realm
