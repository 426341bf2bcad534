// What a ruler who is well on his way finds of the alliance war: the war has run for a few hours; his alliance's keep
// stands on a wild of his last city, raised with marble to its second level; he has fought at both of the realm's
// castles already and won honour for it; his alliance's siege of the Ember Covenant's castle gathers as he arrives,
// with one of its two chances spent on it; and a ruler of the Greywatch Compact rides against his keep.
#include <optional>
#include <utility>

#include "realm/features/AllianceWar.h"
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/world/Battle.h"

namespace realm::allianceWar {
namespace {

/// How long the first war has run when such a ruler arrives, and how long ago his alliance laid its siege.
constexpr Time kWarUnderWay = 3 * 3'600, kSiegeBegan = 2 * 60;
/// His own battles: a siege of the Ember Covenant's castle, then an attack on the Greywatch Compact's.
constexpr Time kFormerSiege = 150 * 60, kFormerAttack = 90 * 60;
constexpr Amount kSiegeSoldiers = 900, kAttackSoldiers = 600;
/// The Greywatch Compact's rulers opened the war on the Ember Covenant's castle; now one rides against the keep.
constexpr Time kOpeningAttack = 170 * 60;
constexpr Amount kOpeningSoldiers = 2'400, kRaiders = 300;
constexpr int kKeepLevel = 2;
/// A knight's status while he is at home, free to lead a march.
constexpr int kAtHome = 1;

Spot spotOf(const Json& castle) {
  return {static_cast<int>(integer(castle, "x")), static_cast<int>(integer(castle, "y"))};
}

/// The nearest free wood or hill, a few rows to the north or the south of a city and to its east, where no castle
/// stands: away from the land next to the cities, which their rulers keep for their own wilds.
std::optional<Spot> freeWildBeside(City city, int rowStep) {
  World& world = city.world();
  for (int rows = 3; rows <= 8; ++rows)
    for (int across = 0; across <= 6; ++across) {
      const Spot spot{city.x() + across, city.y() + rows * rowStep};
      if (!spot.isOnMap() || castleStandsAt(world, spot)) continue;
      const Tile tile = tileAt(world, spot);
      if ((tile.kind == TileKind::Woods || tile.kind == TileKind::Hills) && tile.ownerId == 0) return spot;
    }
  return std::nullopt;
}

/// The alliance's castle, raised on a wild that the city takes for it.
Json& raiseCastle(City city, int rowStep, int allianceId, const std::string& name, int level, Amount exp) {
  const auto spot = freeWildBeside(city, rowStep);
  require(spot.has_value(), "no wild is free for the castle");
  Json& castle = standCastle(city.world(), allianceId, name, claimWild(city, *spot));
  castle["level"] = level;
  castle["exp"] = exp;
  castle["hp"] = fullWallOf(level);
  return castle;
}

/// The lowest-numbered fighting troop that the ruler's race can make: porters carry, and attack no castle.
int firstTroopOf(const Player& ruler) {
  int first = 0;
  for (const auto& [key, row] : at(ruler.troopTable(), "unit").items()) {
    const int type = idOf(key);
    const bool fights = integer(row, "s.a11") != static_cast<Amount>(Arm::Supply);
    if (integer(row, "s.a10") == 1 && fights && (first == 0 || type < first)) first = type;
  }
  return first;
}

/// A city's first knight, with the troops of its strongest company, as one fighter of a castle battle.
struct Company {
  int knightId = 0, unitType = 0;
};

Company companyOf(City city, bool idleKnight) {
  Company company;
  for (const auto& [key, knight] : city.seed("knights").items())
    if (!idleKnight || (integer(knight, "knightStatus") == kAtHome && integer(knight, "isLock") == 0)) {
      company.knightId = static_cast<int>(integer(knight, "knightId"));
      break;
    }
  Amount most = 0;
  for (const auto& [key, count] : city.seed("units").items())
    if (integer(count) > most) {
      most = integer(count);
      company.unitType = idOf(key);
    }
  // A city whose troops are all out still fought its past battles, with the first troop that its ruler can make.
  if (company.unitType == 0) company.unitType = firstTroopOf(city.player());
  return company;
}

Fighter fighterOf(City city, Amount soldiers, Amount survivors, int unitType) {
  Player& ruler = city.player();
  const Company company = companyOf(city, false);
  const Json& knight = at(city.seed("knights"), keyOf("knt", company.knightId));
  const int name = knight.is_null() ? 0 : static_cast<int>(integer(knight, "knightName"));
  return {.id = troopKey(ruler.id(), company.knightId),
          .attacks = true,
          .name = ruler.name(),
          .race = ruler.race(),
          .cityOrder = city.order(),
          .knightName = name,
          .knightLevel = knight.is_null() ? 0 : static_cast<int>(integer(knight, "knightLevel")),
          .knightStar = name / 1000,
          .before = soldiers,
          .after = survivors,
          .units = {{unitType, {soldiers, survivors}}}};
}

/// An attack that reached the castle unguarded, long enough ago that its troops are home again and its report read.
void formerAttack(City home, Json& castle, Amount soldiers, Time when) {
  Player& ruler = home.player();
  spendChance(attackChances(ruler), when);
  attackWall(home, castle, {fighterOf(home, soldiers, soldiers, companyOf(home, false).unitType)}, 0, 0, soldiers);
  ruler.own("allianceWarReport") = nullptr;
}

/// The war began with the Greywatch Compact's attack on the Ember Covenant's castle, fought before the first ruler
/// who meets the realm's own rulers arrived. Their castles stand before that, so the battle waits for him.
void openTheWar(World& world, const std::vector<int>& alliances) {
  Json& record = state(world);
  if (!record.contains("openingAwaits")) return;
  record.erase("openingAwaits");
  const City greywatch = world.player(computerLords(world).at(0)).capital();
  formerAttack(greywatch, *castleOf(world, alliances.at(1)), kOpeningSoldiers, world.now() - kOpeningAttack);
}

/// The siege that his alliance fought before: his troops lost a fifth at the wall, and are home again.
void formerSiege(Player& ruler, int house, int besieged) {
  World& world = ruler.world();
  const Time when = world.now() - kFormerSiege;
  Json siege = siegeRecord(world, house, besieged, when);
  spendChance(siegeChances(world, house), when);
  const City home = ruler.capital();
  const Company company = companyOf(home, false);
  const std::string key = troopKey(ruler.id(), company.knightId);
  siege["troops"][key] = siegeTroop(ruler, home, company.knightId, kSiegeSoldiers, 0);
  fightAtWall(world, siege, {{key, kSiegeSoldiers - kSiegeSoldiers / 5}},
              {{key, {{company.unitType, {kSiegeSoldiers, kSiegeSoldiers - kSiegeSoldiers / 5}}}}});
  ruler.own("allianceWarReport") = nullptr;
}

/// One of the Compact's rulers sends a company against the keep from a city with a knight at home; his chance is
/// spent on it.
void rideAgainst(World& world, const Json& keep) {
  Player& raider = world.player(computerLords(world).at(0));
  if (integer(attackChances(raider), "num") < 1) return;
  for (const City from : raider.cities()) {
    const Company company = companyOf(from, true);
    if (company.knightId == 0 || from.troops(company.unitType) < kRaiders) continue;
    const MarchOrder order{.type = kAttackCastle,
                           .target = spotOf(keep),
                           .troops = {{company.unitType, kRaiders}},
                           .knightId = company.knightId};
    checkWarMarch(from, order);
    attackSetOut(March::send(from, order));
    return;
  }
}

/// On arrival: the war's times, and the keep that bears his name, which stands on his own wild. The rest waits for the
/// realm's own rulers.
void plantWar(Player& ruler) {
  if (!ruler.isHuman() || ruler.scenario() == Scenario::Fresh) return;
  const int house = allianceOf(ruler);
  World& world = ruler.world();
  if (house == 0 || castleOf(world, house)) return;
  Json& record = state(world);
  // A new realm's first war has run for a while when its first such ruler arrives; a realm that has counted its
  // seasons for some time keeps them.
  if (!record.contains("underWay") && integer(record, "firstDay") >= world.now() - kDay) {
    record["firstDay"] = world.now() - kPeaceBefore - kWarUnderWay;
    record["underWay"] = true;
  }
  const City last = ruler.cities().back();
  raiseCastle(last, -1, house, "Keep of " + ruler.name(), kKeepLevel, ruler.byScenario<Amount>(0, 160, 260));
  // One who comes in the days of peace finds the keep alone.
  if (isWarOpen(world) && world.now() - seasonAt(world).start >= kOpeningAttack)
    record["awaitingLords"].push_back({{"ruler", ruler.id()}, {"season", seasonAt(world).start}});
}

/// What the war holds of the realm's own rulers, for each such ruler who has arrived since they were last looked for:
/// the battle that opened the war, his battles with them, his alliance's siege and the ride against his keep. All of
/// it comes only when somebody looks at the war; their castles stand already.
void meetLords(World& world) {
  Json& waiting = state(world)["awaitingLords"];
  if (!waiting.is_array() || waiting.empty()) return;
  const Json arrivals = std::exchange(waiting, Json::array());
  // Only those who still lead their House through the war in which they came.
  std::vector<int> rulers;
  for (const Json& arrival : arrivals) {
    Player& ruler = world.player(static_cast<int>(integer(arrival, "ruler")));
    const int house = allianceOf(ruler);
    if (isWarOpen(world) && integer(arrival, "season") == seasonAt(world).start && house != 0 &&
        officerTypeOf(ruler) == 1 && castleOf(world, house) && !siegeOf(world, house))
      rulers.push_back(ruler.id());
  }
  if (rulers.empty()) return;
  const std::vector<int> theirs = computerAlliances(world);
  openTheWar(world, theirs);
  for (const int id : rulers) {
    Player& ruler = world.player(id);
    const int house = allianceOf(ruler);
    formerSiege(ruler, house, theirs.at(1));
    formerAttack(ruler.capital(), *castleOf(world, theirs.at(0)), kAttackSoldiers, world.now() - kFormerAttack);
    Json siege = siegeRecord(world, house, theirs.at(1), world.now() - kSiegeBegan);
    spendChance(siegeChances(world, house), world.now() - kSiegeBegan);
    laySiege(ruler, std::move(siege));
    rideAgainst(world, *castleOf(world, house));
  }
}

const Feature feature("allianceWarScenario", [](Feature& feature) {
  feature.after = {"allianceSiege", "allianceWarReplay", "alliances", "reports", "knights", "troops", "marches"};
  feature.newPlayer = plantWar;
});

}  // namespace

/// The Greywatch Compact and the Ember Covenant each keep a castle by their leaders' capitals, as the realm's world
/// has them from its start: whoever first looks at the map or the war finds them standing, and nothing else happens.
void raiseRealmCastles(World& world) {
  const std::vector<int> alliances = lordsAlliances(world);
  if (castleOf(world, alliances.at(0)) || castleOf(world, alliances.at(1))) return;
  const std::vector<int> lords = computerLords(world);
  raiseCastle(world.player(lords.at(0)).capital(), -1, alliances.at(0), "Greywatch Bastion", 1, 60);
  raiseCastle(world.player(lords.at(1)).capital(), 1, alliances.at(1), "Emberkeep", 1, 40);
  state(world)["openingAwaits"] = true;
}

void lookAtWar(World& world) {
  raiseRealmCastles(world);
  meetLords(world);
}

}  // namespace realm::allianceWar
