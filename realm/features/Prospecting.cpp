// Finding mines, on the map and from the watchtower, and the picks that working them takes.
#include "realm/features/SpeedUps.h"
#include "realm/world/Mines.h"

namespace realm {
namespace {

constexpr int kMostPicks = 5, kPickItem = 4100;
constexpr Time kPickInterval = 2 * kHour;
constexpr std::array<Amount, 4> kPickPrices{5, 10, 15, 25};  ///< They rise with each pick of the day.

constexpr int kWatchtower = 14, kFreeScanLevel = 5, kRangeCount = 10;
constexpr Time kScanPause = 15 * 60, kScanKept = 2 * kHour;
constexpr std::size_t kMostFinds = 50;
constexpr int kNothingFound = 9171;

Json updateMineTiles(Call& call) {
  Json found = Json::object();
  for (const Tile& tile : tilesAt(call.world, spotsOfBlocks(call.form.text("blocks"))))
    if (tile.isMine()) found[keyOf("t", tile.id())] = mines::recordFor(call.player(), tile);
  return {{"data", std::move(found)}};
}

Json& picksOf(Player& player) { return make(player.seed(), "mineEnergy.data"); }

void recoverPicks(Player& player, Time from, Time to) {
  if (!player.seed().contains("mineEnergy")) return;
  Json& picks = picksOf(player);
  if (from / kDay != to / kDay) picks["used"] = 0;
  while (integer(picks, "energy") < kMostPicks && integer(picks, "nextUT") <= to) {
    player.own("picks")["cameBack"] = integer(picks, "nextUT");
    add(picks["energy"], 1);
    add(picks["nextUT"], kPickInterval);
  }
  if (integer(picks, "energy") >= kMostPicks) picks["nextUT"] = to + kPickInterval;
}

Json addPick(Player& player) {
  Json& picks = picksOf(player);
  require(add(picks["energy"], 1) <= kMostPicks, "the picks are full");
  add(picks["used"], 1);
  return {{"data", picks}};
}

Json usePick(Call& call) {
  call.player().takeItems(kPickItem);
  return addPick(call.player());
}

Json buyPick(Call& call) {
  Player& player = call.player();
  const Amount price = kPickPrices[std::min<std::size_t>(integer(picksOf(player), "used"), kPickPrices.size() - 1)];
  require(call.form.amount("cost") == price, "that is not the price of a pick");
  Json answer = addPick(player);
  answer["isWorldGem"] = player.spendGems(price);
  return answer;
}

/// In tiles, to each side of the centre.
int reachOf(int towerLevel) { return 5 + 2 * std::clamp(towerLevel, 1, kRangeCount); }

/// The player's last scan, with its mines as they are now.
Json scanHistory(Call& call) {
  Player& player = call.player();
  const Json scan = player.own("scan");
  Json ranges = Json::array(), found = Json::array();
  for (int level = 1; level <= kRangeCount; ++level) ranges.push_back(fmt::format("{0}x{0}", 2 * reachOf(level) + 1));
  if (call.now() < integer(scan, "keptUntil"))
    for (const Json& id : at(scan, "tiles"))
      found.push_back(mines::recordFor(player, terrainAt(call.world, Spot::ofId(id))));
  return {{"data", std::move(found)},
          {"option",
           {{"scanTS", integer(scan, "start")},
            {"unfreezeTS", integer(scan, "end")},
            {"keptRsTS", integer(scan, "keptUntil")},
            {"ranges", std::move(ranges)}}}};
}

/// Their tile ids, the nearest first.
std::vector<int> minesAround(World& world, Spot centre, int reach) {
  std::vector<int> ids;
  for (int y = centre.y - reach; y <= centre.y + reach; ++y)
    for (int x = centre.x - reach; x <= centre.x + reach; ++x)
      if (const Spot spot{x, y}; spot.isOnMap() && terrainAt(world, spot).isMine()) ids.push_back(spot.id());
  std::ranges::stable_sort(ids, {}, [centre](int id) { return centre.distanceTo(Spot::ofId(id)); });
  ids.resize(std::min(ids.size(), kMostFinds));
  return ids;
}

Json scanForMines(Call& call) {
  const City city = call.city();
  const auto xy = call.form.amounts("xy");
  require(xy.size() == 2 && std::ranges::min(xy) >= 1 && std::ranges::max(xy) <= Spot::kMapSide, "no such centre",
          Refusal::Malformed);
  const Spot centre{static_cast<int>(xy[0]), static_cast<int>(xy[1])};
  const int tower = city.buildingLevel(kWatchtower);
  if (tower == 0) throw Refusal::lacking(Refusal::Lack::Building, kWatchtower, 1);
  require(tower >= kFreeScanLevel || centre == Spot::of(city), "the tower is too low to look elsewhere");
  Json& scan = call.player().own("scan");
  require(integer(scan, "end") <= call.now(), "the last scan is too recent");

  const auto ids = minesAround(call.world, centre, reachOf(tower));
  scan = {
      {"start", call.now()}, {"end", call.now() + kScanPause}, {"keptUntil", call.now() + kScanKept}, {"tiles", ids}};
  Json answer = scanHistory(call);
  if (ids.empty()) answer["msg_code"] = kNothingFound;
  return answer;
}

const SpeedUpKind scanSpeedUp(SpeedUpKind::Scan, [](Call& call) {
  Json& scan = call.player().own("scan");
  require(integer(scan, "end") > call.now(), "a scan is possible already");
  return Timer{integer(scan, "end"), [&scan](Time end) {
                 add(scan["start"], end - integer(scan, "end"));
                 scan["end"] = end;
               }};
});

void equip(Player& player) {
  constexpr Amount kPoorDregs = 5'000, kRichDregs = 20'000;
  player.seed()["serverSetting"]["mineOption"] = {{"scanEnabled", 1},
                                                  {"scanUnlockOnTowerLevel", kFreeScanLevel},
                                                  {"poor", {{"almostDtrained", kPoorDregs}}},
                                                  {"rich", {{"almostDtrained", kRichDregs}}}};
  player.seed()["mineEnergy"] = {
      {"config", {{"base", kMostPicks}, {"interval", kPickInterval}, {"itemId", kPickItem}, {"cost", kPickPrices}}},
      {"data", {{"energy", kMostPicks}, {"used", 0}, {"nextUT", player.now() + kPickInterval}}}};
}

const Feature prospecting("prospecting", [](Feature& feature) {
  feature.endpoint("updateMineTiles.php", updateMineTiles);
  feature.endpoint("mineEnergy.php", "_ac", "use", usePick);
  feature.endpoint("mineEnergy.php", "_ac", "buyAndUse", buyPick);
  feature.endpoint("searchMapTiles.php", "_ac", "scanForMines", scanForMines);
  feature.endpoint("searchMapTiles.php", "_ac", "scanHistory", scanHistory);
  feature.newPlayer = equip;
  feature.settle = recoverPicks;
  feature.repeated = {"mineEnergy"};
  feature.agree = [](Player& player, Agreement& agreement) {
    const Json& picks = player.owned("picks");
    // The game never counts picks itself: until it has heard of the last that came back, it may show one fewer.
    const bool unheard = picks.contains("cameBack") && mayNotHaveHeard(player, integer(picks, "cameBack"));
    agreement.expect("mineEnergy.data.energy", at(player.seed(), "mineEnergy.data.energy"), unheard ? 1 : 0);
  };
});

}  // namespace
}  // namespace realm
