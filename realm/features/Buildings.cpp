// Where buildings may stand, and those that each scenario starts with.
#include "realm/features/Buildings.h"

namespace realm::buildings {
namespace {

// Decides which building may stand on which plot, keeps a city's building records and adds up what
// the buildings do. Plot numbers fall into ranges: town from 2, fields from 100, moorings from
// 201, veins from 301; the building's type picks the range to test. The records lie in the city's
// seed under "pos" and the slot. Writing one tests nothing, so requireSite has to be asked before
// a player's building is stored. The feature gives a new city its castle and wall, and develop
// fills the cities of the richer scenarios.
constexpr int kMostHospitals = 4;
constexpr int kRaceSlots = 4;
constexpr int kFirstLockedTownSlot = 33;
constexpr int kFirstLockedFieldSlot = 140;
constexpr int kTopOrdinaryLevel = 10;

bool isAnyOf(int type, std::initializer_list<int> types) { return std::ranges::count(types, type) > 0; }

/// Each area ends in six plots that open with the castle's level, except in the race cities.
bool isOpenGround(City city, int index) {
  // Entry i is the castle level that opens extra plot i: town slot 34 is index 1 and needs castle
  // 5, slot 38 is index 5 and needs 10. An index past the last entry is refused before at() could
  // throw.
  constexpr std::array kCastleLevels{1, 5, 5, 10, 10, 10};
  if (index >= std::ssize(kCastleLevels)) return false;
  return city.order() >= kReedmereOrder || city.buildingLevel(Castle) >= kCastleLevels.at(index);
}

// Slots 2 to 32 are town plots whatever the city. From 33 on the order decides: the Reedmere city
// has two more, the Hollowpeaks city eight, and the rest get theirs from order 3 up, by castle
// level. The two race cities are asked first, or the common six plots would be applied to them.
bool isTownSlot(City city, int slot) {
  constexpr int kLastReedmereSlot = 34, kLastHollowpeaksSlot = 40, kFirstLargeOrder = 3;
  if (slot < kFirstLockedTownSlot) return slot >= kFirstTownSlot;
  if (city.order() == kReedmereOrder) return slot <= kLastReedmereSlot;
  if (city.order() == kHollowpeaksOrder) return slot <= kLastHollowpeaksSlot;
  return city.order() >= kFirstLargeOrder && isOpenGround(city, slot - kFirstLockedTownSlot);
}

bool isFieldSlot(City city, int slot) {
  if (slot >= kFirstLockedFieldSlot) return isOpenGround(city, slot - kFirstLockedFieldSlot);
  // A castle of level 1 gives 13 fields, slots 100 to 112. Level 10 gives 40, slots 100 to 139,
  // which ends just where the locked plots begin; higher levels add none.
  const int fields = std::min(city.buildingLevel(Castle), kTopOrdinaryLevel) * 3 + 10;
  return slot >= kFirstFieldSlot && slot < kFirstFieldSlot + fields;
}

/// The third and fourth mooring or vein open with the race city's museum.
bool isRaceSlot(City city, int index, int museum) {
  constexpr std::array<int, kRaceSlots> kMuseumLevels{0, 0, 8, 10};
  // A slot below the first mooring or vein arrives as a negative index, so the range is tested
  // before at(), which throws outside the four entries. The first two places ask for museum level
  // 0, the third for 8 and the fourth for 10.
  return index >= 0 && index < kRaceSlots && city.buildingLevel(museum) >= kMuseumLevels.at(index);
}

// Types with plots of their own are settled first; what is left goes to the fields if it yields
// resources and to the town if not. Castle, Arena and Market fit nowhere, so they come into a city
// only through place or store.
bool fits(City city, int type, int slot) {
  if (isAnyOf(type, {Castle, Arena, Market})) return false;
  if (type == Wall) return slot == kWallSlot;
  if (type == Boat) return isRaceSlot(city, slot - kFirstBoatSlot, ReedmereMuseum);
  if (type == AuraliteMine) return isRaceSlot(city, slot - kFirstAuraliteSlot, HollowpeaksMuseum);
  return isAnyOf(type, {Farm, Sawmill, Quarry, Mine}) ? isFieldSlot(city, slot) : isTownSlot(city, slot);
}

// Each entry becomes one building in develop, which is why Hospital stands twice in a list.
std::vector<int> specialtiesOf(City city) {
  if (city.order() == kReedmereOrder) return {ReedmereStorehouse, ReedmereMuseum};
  if (city.order() == kHollowpeaksOrder) return {HollowpeaksStorehouse, HollowpeaksMuseum, Hospital, Hospital};
  return city.order() == 1 ? std::vector<int>{Storehouse, Museum, Hospital} : std::vector<int>{Storehouse};
}

/// A grown town, with plots to spare. Each building lags behind the castle by as many levels as its entry says.
void develop(City city, int castleLevel, int fields) {
  // A type with a ".p" entry in the building table follows the castle past level 10, the others
  // stop there. With a castle of 36 and a lag of 2 that makes 34 or 8. A lag that eats up the
  // whole reach still leaves level 1.
  const auto raise = [&](int type, int lag, int slot) {
    const bool hasPrestige = !at(city.player().buildingTable(), keyOf("b", type) + ".p").is_null();
    const int reach = hasPrestige ? castleLevel : std::min(castleLevel, kTopOrdinaryLevel);
    place(city, type, std::max(1, reach - lag), slot);
  };
  raise(Castle, 0, kCastleSlot);
  raise(Wall, 0, kWallSlot);

  constexpr std::pair<int, int> kTown[]{
      {Barracks, 0},   {Academy, 1},  {KnightsHall, 2}, {RallyPoint, 2}, {Cottage, 0},   {Watchtower, 2},
      {Blacksmith, 0}, {Stable, 0},   {Workshop, 0},    {Embassy, 2},    {RelayPost, 2}, {Cottage, 1},
      {Cottage, 1},    {Barracks, 3}, {Cottage, 2},     {Cottage, 2},    {Cottage, 5}};
  // The 17 entries take slots 2 to 18 in this order and the specialties go on from 19, well below
  // the first locked slot, 33.
  int slot = kFirstTownSlot;
  for (const auto& [type, lag] : kTown) raise(type, lag, slot++);
  for (const int type : specialtiesOf(city)) raise(type, 2, slot++);

  // One round of the four kinds after another, each round a little smaller.
  constexpr std::array kFieldLags{1, 2, 4, 7};
  // The sum relies on Farm, Sawmill, Quarry and Mine being neighbours in Type. Fields 0 to 3 lag
  // by 1, 4 to 7 by 2, 8 to 11 by 4, 12 to 15 by 7, and field 16 begins again with 1.
  for (int field = 0; field < fields; ++field)
    raise(Farm + field % 4, kFieldLags.at(field / 4 % 4), kFirstFieldSlot + field);
  // Two, because those are the places that ask for no museum level.
  for (int index = 0; index < 2; ++index) {
    if (city.order() == kReedmereOrder) raise(Boat, 2, kFirstBoatSlot + index);
    if (city.order() == kHollowpeaksOrder) raise(AuraliteMine, 2, kFirstAuraliteSlot + index);
  }
}

void startPlayer(Player& player) {
  Json& seed = player.seed();
  // These lines append, so a second run for the same player would list the slots twice.
  for (int index = 0; index < kRaceSlots; ++index) {
    seed["boatPositions"].push_back(kFirstBoatSlot + index);
    seed["AuralitePositions"].push_back(kFirstAuraliteSlot + index);
  }
  seed["maxBuildHospitalCount"] = kMostHospitals;
  seed["popInstantPurchase"] = 1;
  for (const City city : player.cities()) {
    // 36 fields leave four of the 40 ordinary plots free; 16 leave 24 free at castle 10 and 15 at
    // castle 7.
    if (player.scenario() == Scenario::Empire) develop(city, 36, 36);
    if (player.scenario() == Scenario::Established) develop(city, city.order() == 1 ? 10 : 7, 16);
  }
}

const Feature feature("buildings", [](Feature& buildings) {
  buildings.newCity = [](City city) {
    place(city, Castle, 1, kCastleSlot);
    place(city, Wall, 1, kWallSlot);
  };
  buildings.newPlayer = startPlayer;
  buildings.agree = [](Player&, Agreement& agreement) { agreement.same("buildings"); };
});

}  // namespace

std::optional<Building> buildingAt(City city, int slot) {
  const Json& record = at(city.seed("buildings"), keyOf("pos", slot));
  if (record.is_null()) return std::nullopt;
  return Building{int(integer(record, "a0")), int(integer(record, "a1")), slot, integer(record, "a3")};
}

// The values are stored by position, so their order must stay type, level, slot, id. A record
// already on the slot is replaced.
void store(City city, const Building& building) {
  city.seed("buildings")[keyOf("pos", building.slot)] = {building.type, building.level, building.slot, building.id};
}

void place(City city, int type, int level, int slot) {
  store(city, {type, level, slot, city.world().nextId("building")});
}

void requireSite(City city, int type, int slot) {
  require(fits(city, type, slot), "that building does not go on that plot");
  if (isAnyOf(type, {Farm, Sawmill, Quarry, Mine, Cottage, Barracks, Boat, AuraliteMine})) return;
  // Records count whatever their level, so a building still at level 0 already uses up the city's
  // allowance.
  const auto count = std::ranges::count_if(city.seed("buildings"),
                                           [type](const Json& record) { return integer(record, "a0") == type; });
  require(count < (type == Hospital ? kMostHospitals : 1), "the city has enough of those");
}

bool isRemovable(City city, int type) {
  if (city.order() == kHollowpeaksOrder && isAnyOf(type, {Embassy, Academy})) return false;
  return !isAnyOf(type, {Castle, KnightsHall, RallyPoint, Watchtower, Wall, Museum, ReedmereMuseum, HollowpeaksMuseum});
}

std::vector<EffectRow> effectRows(City city) {
  // Buildings of equal type and level share one row: three farms of level 9 become a single row
  // with a count of 3, and the table is looked up once for them.
  std::map<std::pair<Amount, Amount>, Amount> counts;
  for (const Json& building : city.seed("buildings")) ++counts[{integer(building, "0"), integer(building, "1")}];
  const Json& table = city.player().buildingTable();
  std::vector<EffectRow> rows;
  for (const auto& [kind, count] : counts) {
    EffectRow& row = rows.emplace_back(EffectRow{.buildings = count});
    const Json& effects = at(table, keyOf("b", kind.first) + keyOf(".lv", kind.second) + ".e");
    // A type and level without effects leaves its row empty. The is_object test guards key(),
    // which throws on anything but an object.
    for (auto effect = effects.begin(); effects.is_object() && effect != effects.end(); ++effect)
      row.effects.emplace_back(idOf(effect.key()), integer(*effect));
  }
  return rows;
}

Amount EffectRow::total(int effect) const {
  for (const auto& [id, amount] : effects)
    if (id == effect) return amount * buildings;
  return 0;
}

Amount totalEffect(const std::vector<EffectRow>& rows, int effect) {
  Amount total = 0;
  for (const EffectRow& row : rows) total += row.total(effect);
  return total;
}

Amount totalEffect(City city, int effect) { return totalEffect(effectRows(city), effect); }

}  // namespace realm::buildings
