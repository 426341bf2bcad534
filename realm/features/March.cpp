/*
 * Takes a march from setting out to ending, as a record in its ruler's seed that a `March` finds
 * by home city and id. `send` draws troops and cargo from the city, writes the record, sets the
 * arrival timer and warns the target; `encamp`, `turnHome` and `turnBack` change status and times,
 * and `end` hands survivors and cargo to a city and erases the record. The current timer and the
 * ruler whose list shows the march are remembered in `secrets()`. `announce` rebuilds the client's
 * news from the record, so it must follow the changes.
 */
#include "realm/features/March.h"

#include <cmath>
#include <map>

#include "realm/News.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/Buildings.h"
#include "realm/features/Knights.h"
#include "realm/world/Battle.h"

namespace realm {
namespace {

enum KnightStatus { Idle = 1, Marching = 10 };
enum Technology { Wagons = 10, Roads = 11, Horseshoes = 12 };
// The three times of a record. `moveLegEnd` shifts them together, which keeps the length of both
// legs.
constexpr std::array kTimes{"marchUnixTime", "destinationUnixTime", "returnUnixTime"};

std::string countKey(int type) { return keyOf("unit", type) + "Count"; }
// Written only once survivors are set; until then `troops` takes the Count that set out.
std::string returnKey(int type) { return keyOf("unit", type) + "Return"; }
std::string cargoKey(Resource resource) { return resource == Gold ? "gold" : keyOf("resource", resource); }

const Json& figuresOf(Player& player, int type) { return at(player.troopTable(), keyOf("unit.u", type) + ".s"); }

Amount skinSpeed(City city) {
  Amount percent = 0;
  for (const char* table : {"citySkinSpeedBuff.", "marchSkinSpeedBuff."})
    percent += integer(city.player().seed(), keyOf(table, city.id()) + ".totalSkinBuffPercent");
  return percent;
}

Json describe(City home, int id, const MarchOrder& order) {
  const Tile tile = tileAt(home.world(), order.target);
  const auto occupant = occupantOf(home.world(), tile);
  const Time way = March::travelTime(home, order.troops, Spot::of(home).distanceTo(tile));
  // A march that set out on the client's account still reaches its target no earlier than now: the realm plays out its
  // arrival when it learns of it, and the times that it answers with must be those that the arrival goes on from.
  const Time present = home.world().now();
  // With a way of 100 and the present at 1000, a departure at 850 is moved to 900 and arrives at
  // 1000, while one at 950 stands and arrives at 1050. A departure in the future becomes 1000.
  const Time now = order.setOutAt > 0 ? std::clamp(order.setOutAt, present - way, present) : present;
  Json record{{"marchId", id},
              {"marchType", order.type},
              {"marchStatus", March::Outbound},
              {"fromCityId", home.id()},
              {"fromXCoord", home.x()},
              {"fromYCoord", home.y()},
              {"toCityId", occupant ? occupant->id() : 0},
              {"toXCoord", tile.x},
              {"toYCoord", tile.y},
              {"toTileId", tile.id()},
              {"toTileType", static_cast<int>(tile.kind)},
              {"toTileLevel", tile.level},
              {"marchUnixTime", now},
              {"destinationUnixTime", now + way},
              {"returnUnixTime", now + 2 * way},
              {"knightId", order.knightId},
              {"marchSkinTypeId", order.skinId},
              {"Fx_ID", 0}};
  for (const auto [type, count] : order.troops) record[countKey(type)] = count;
  return record;
}

/// To two significant digits.
Amount roughly(Amount count) {
  // 1234 gives a unit of 100 and comes out as 1200, 1250 as 1300. Below 100 the unit stays 1 and
  // the count is exact.
  Amount unit = 1;
  while (count / unit >= 100) unit *= 10;
  return (count + unit / 2) / unit * unit;
}

// Built on first use, so that static objects in other files can register kinds whatever order they
// are initialized in.
std::map<int, MarchKindRules>& addedKinds() {
  static std::map<int, MarchKindRules> kinds;
  return kinds;
}

}  // namespace

// A `type` given by the caller wins, and the form's own is then not read. Cargo and departure time
// keep the order's defaults, for the caller to fill in.
MarchOrder MarchOrder::read(const Form& form, Spot target, std::optional<int> type) {
  return {.type = type ? *type : form.number("type"),
          .target = target,
          .troops = form.numbered("u"),
          .knightId = form.numberOr("kid", 0),
          .skinId = form.numberOr("marchSkinTypeId", 0)};
}

void addMarchKind(int type, MarchKindRules rules) { addedKinds()[type] = std::move(rules); }

// Null for a type that was not added here. The pointer stays valid as other kinds are added, since
// a std::map does not move its entries.
const MarchKindRules* rulesOfMarchKind(int type) {
  const auto found = addedKinds().find(type);
  return found == addedKinds().end() ? nullptr : &found->second;
}

// The slowest type sets the pace for all. A speed of 100 with Roads at 5 and no skin makes 100 *
// 150 / 100 = 150, so 10 tiles take 60000 / 150 = 400 seconds, and 415 with the mustering.
Time March::travelTime(City home, const Garrison& troops, double distance) {
  constexpr Time kMustering = 15;
  constexpr double kSecondsPerTileAtSpeedOne = 6000;
  Player& player = home.player();
  Amount slowest = std::numeric_limits<Amount>::max();
  for (const auto [type, count] : troops) {
    const Json& figures = figuresOf(player, type);
    const auto arm = static_cast<Arm>(integer(figures, "a11"));
    const int research = arm == Arm::Foot || arm == Arm::Ranged ? 10 * player.researchLevel(Roads)
                                                                : 5 * player.researchLevel(Horseshoes);
    // The floor of 1 keeps the division below from meeting a zero speed.
    slowest = std::min(slowest, std::max<Amount>(1, integer(figures, "a2") * (100 + research + skinSpeed(home)) / 100));
  }
  return kMustering + static_cast<Time>(std::ceil(distance * kSecondsPerTileAtSpeedOne / static_cast<double>(slowest)));
}

// 100 troops that carry 20 each make 2000; Wagons at 3 and an alliance buff of 10 percent give
// 2000 * 130 * 110 / 10000 = 2860. Dividing once, at the end, rounds down only once.
Amount March::loadOf(Player& player, const Garrison& troops) {
  Amount load = 0;
  for (const auto [type, count] : troops)
    load = checkedSum(load, checkedProduct(count, integer(figuresOf(player, type), "a3")));
  // Rounded and not cut, because a share such as 0.29 times 100 falls just short of 29 in floating
  // point.
  const Amount alliance = std::lround(alliancePoints::buffShare(player, "t6") * 100);
  // Research raises the load, and the alliance's buff raises what research made of it.
  return checkedProduct(checkedProduct(load, 100 + 10 * player.researchLevel(Wagons)), 100 + alliance) / 10'000;
}

March March::send(City home, const MarchOrder& order) {
  for (const auto [type, count] : order.troops) home.takeTroops(type, count);
  home.spend(order.cargo);
  const March march(home, static_cast<int>(home.world().nextId("march")));
  // This assigns the whole record, so cargo and the knight's name must be written after it, and
  // the timer and the warning, which read its times, later still.
  march.record() = describe(home, march.id(), order);
  march.setCargo(order.cargo);
  if (order.knightId != 0) {
    Json& knight = requireFreeKnight(home, order.knightId);
    knight["knightStatus"] = Marching;
    march.record()["knightName"] = text(at(knight, "knightName"));
  }
  march.arrange(march.legEnd(), kArrival);
  march.warnTarget();
  return march;
}

std::optional<March> March::find(City home, int id) {
  // A `March` is only a handle, and making one does not prove that its record exists; hence the
  // look into the seed.
  const March march(home, id);
  return at(home.player().seed(), march.path()).is_null() ? std::nullopt : std::optional(march);
}

// The list is a copy of handles, so a caller may end marches while walking it, though that erases
// entries from the seed.
std::vector<March> March::allOf(Player& player) {
  std::vector<March> marches;
  for (const City city : player.cities())
    for (const auto& entry : at(player.seed(), keyOf("outgoing_marches.c", city.id())).items())
      marches.push_back({city, idOf(entry.key())});
  return marches;
}

std::vector<March> March::encampedAt(World& world, Spot spot) {
  std::vector<March> marches;
  for (const Json& entry : tileState(world, spot, "encamped"))
    marches.push_back(ofEvent(world.player(entry["player"]), entry));
  return marches;
}

// Points into the home city's seed, so that writing through it changes the knight himself. Null
// when the city has no knight of that number.
Json* March::knight() const {
  Json& knights = home_.seed("knights");
  const auto found = knights.find(keyOf("knt", number("knightId")));
  return found == knights.end() ? nullptr : &*found;
}

// With 100 sent and no Return key the type counts 100; with a Return of 60 it counts 60, and with
// a Return of 0 it is left out.
Garrison March::troops() const {
  Garrison living;
  for (const auto& field : record().items()) {
    if (!field.key().starts_with("unit") || !field.key().ends_with("Count")) continue;
    // `stoi` stops at the first character that is no digit, so "6Count" reads as 6.
    const int type = std::stoi(field.key().substr(std::string_view("unit").size()));
    if (const Amount count = record().value(returnKey(type), integer(field.value())); count > 0) living[type] = count;
  }
  return living;
}

// Leaves the Count alone, so that `announce` can still tell how many set out beside how many live.
void March::setSurvivors(int type, Amount count) const { record()[returnKey(type)] = count; }

Goods March::cargo() const {
  Goods goods;
  for (const Resource resource : kResources) goods[resource] = integer(record(), cargoKey(resource));
  return goods;
}

void March::setCargo(const Goods& goods) const {
  for (const Resource resource : kResources) record()[cargoKey(resource)] = goods[resource];
}

bool March::isOutbound() const {
  const int now = status();
  return now == Outbound || now == AgainstDragon || now == AgainstPersonalBoss || now == RallySetOut;
}

// The time at which the current leg's timer is due: arrival on the way out, homecoming in any
// other status.
Time March::legEnd() const { return integer(record(), isOutbound() ? "destinationUnixTime" : "returnUnixTime"); }

void March::moveLegEnd(Time end) const {
  // Taken before the loop, which changes what `legEnd` reads. Times of 800, 1000 and 1200 with an
  // outbound end moved to 900 become 700, 900 and 1100.
  const Time shift = end - legEnd();
  for (const char* time : kTimes) add(record()[time], shift);
  home_.world().reschedule(secrets()["event"], end);
  // The warning holds copies of the times, so it has to be written anew.
  if (status() == Outbound) warnTarget();
  // News that still waits would take the client back to the old times.
  if (!at(owner().news(), keyOf("updateMarch.c", home_.id()) + keyOf(".m", id_)).is_null()) announce();
}

// Starts both legs afresh from now, each `way` long. It moves the timer that the march already
// has, so one must have been arranged before.
void March::setOut(Time way) const {
  const Time now = home_.world().now();
  record().update({{"marchUnixTime", now}, {"destinationUnixTime", now + way}, {"returnUnixTime", now + 2 * way}});
  home_.world().reschedule(secrets()["event"], now + way);
}

void March::arriveAt(Time arrival) const {
  // The start moves as far as the arrival does, which keeps the length of the way out; it has to
  // be reckoned before the old arrival is overwritten. The return time and the timer are left as
  // they are.
  add(record()["marchUnixTime"], arrival - integer(record(), "destinationUnixTime"));
  record()["destinationUnixTime"] = arrival;
  announce();
  // Added after `announce`, which replaces the news as a whole.
  news()["newArrivalTime"] = arrival;
}

// Remembers the new timer in place of the old without cancelling that one, so a caller whose
// earlier timer still waits must cancel it first.
void March::arrange(Time when, const char* event) const {
  secrets()["event"] = owner().schedule(when, event, {{"city", home_.id()}, {"march", id_}});
}

/// Enters an attack in the list of the ruler who holds its target. The higher the tower, the more it tells.
void March::warnTarget() const {
  constexpr int kSeesName = 1, kSeesOrigin = 3, kCounts = 5;
  const auto occupant = occupantOf(home_.world(), tileAt(home_.world(), target()));
  if (type() != Attack || !occupant || areFriends(owner(), occupant->player())) return;
  const City watcher = *occupant;

  // Clears the entry made before, perhaps with another ruler, while "warned" still names him; the
  // next line overwrites it.
  withdrawWarning();
  secrets()["warned"] = watcher.player().id();
  Json& warning = watcher.player().seed()["queue_atkinc"][keyOf("m", id_)];
  for (const char* key : {"marchId", "marchType", "marchStatus", "marchUnixTime", "destinationUnixTime", "toXCoord",
                          "toYCoord", "toTileType"})
    warning[key] = record()[key];
  warning["toCityId"] = watcher.id();

  const int tower = watcher.buildingLevel(buildings::Watchtower);
  if (tower >= kSeesName) warning["playerName"] = owner().name();
  if (tower >= kSeesOrigin) warning.update({{"fromXCoord", home_.x()}, {"fromYCoord", home_.y()}});
  Amount count = 0;
  for (const auto [type, living] : troops()) count += living;
  warning["score"] = tower >= kCounts ? roughly(count) : 0;
}

// "warned" at 0 means that nobody lists the march, so a repeated call does nothing. `showToHost`
// uses the same slot, and its entry goes this way too.
void March::withdrawWarning() const {
  if (const auto warned = static_cast<int>(integer(secrets(), "warned")))
    home_.world().player(warned).seed()["queue_atkinc"].erase(keyOf("m", id_));
  secrets()["warned"] = 0;
}

void March::encamp(Status stay, std::optional<Time> until) const {
  // Has to come before `announce`, whose `showToHost` may enter the march in the same list again,
  // now as a guest.
  withdrawWarning();
  record()["marchStatus"] = stay;
  tileState(home_.world(), target(), "encamped")[keyOf("m", id_)] = {
      {"player", owner().id()}, {"city", home_.id()}, {"march", id_}};
  // Without `until` no timer is set, and the march stays until something else moves it.
  if (until) arrange(*until, kDug);
  announce();
}

/// Allies who stay in another ruler's city are listed with him, as his embassy shows them, until they leave. Those who
/// guard one of his wilds stand out there, not in the city.
void March::showToHost() const {
  // Only reinforcements that now defend another ruler's city get past this check; `announce` can
  // therefore call it for any march.
  const Tile tile = tileAt(home_.world(), target());
  const auto host = holderOf(home_.world(), tile);
  if (type() != Reinforce || status() != Defending || !tile.isPlayerCity() || !host ||
      host->player().id() == owner().id())
    return;
  Player& ruler = host->player();
  secrets()["warned"] = ruler.id();
  Json& entry = ruler.seed()["queue_atkinc"][keyOf("m", id_)];
  entry = Json::object();
  for (const char* key : {"marchId", "marchType", "marchStatus", "marchUnixTime", "destinationUnixTime", "toXCoord",
                          "toYCoord", "toTileType", "fromCityId"})
    entry[key] = record()[key];
  for (const auto [type, living] : troops()) entry[countKey(type)] = living;
  entry.update({{"toCityId", host->id()},
                {"fromPlayerId", owner().id()},
                {"fromXCoord", home_.x()},
                {"fromYCoord", home_.y()},
                {"fromRace", owner().race()}});
  Json& ally = ruler.seed()["players"][keyOf("u", owner().id())];
  ally.update({{"n", owner().name()}, {"a", integer(owner().seed(), "player.allianceId")}});
  // The host's embassy names the ally from this record, which his next refresh brings while he plays.
  ruler.news()["players"][keyOf("u", owner().id())] = ally;
}

// The status is still the old one in the checks for mining and encampment, so they must precede
// the update that overwrites it.
void March::turnHome(Status way) const {
  World& world = home_.world();
  withdrawWarning();
  if (status() == Mining) world.cancel(secrets()["event"]);
  if (isEncamped()) tileState(world, target(), "encamped").erase(keyOf("m", id_));

  // The way home keeps its planned length, however long the stay: arrival at 1000 and return at
  // 1200, turned at 5000, make a homecoming at 5200.
  const Time length = integer(record(), "returnUnixTime") - integer(record(), "destinationUnixTime");
  record().update({{"marchStatus", type() == Attack ? way : Returning},
                   {"marchUnixTime", world.now() - length},
                   {"destinationUnixTime", world.now()},
                   {"returnUnixTime", world.now() + length}});
  arrange(legEnd(), kHomecoming);
  announce();
}

void March::turnBack() const {
  World& world = home_.world();
  withdrawWarning();
  if (secrets().contains("event")) world.cancel(integer(secrets(), "event"));
  // The way home lasts as long as the march has been gone: out at 1000 and turned at 1060, it is
  // home at 1120. A start later than now counts as 0.
  const Time gone = std::max<Time>(0, world.now() - integer(record(), "marchUnixTime"));
  record().update({{"marchStatus", Returning},
                   {"marchUnixTime", world.now() - gone},
                   {"destinationUnixTime", world.now()},
                   {"returnUnixTime", world.now() + gone}});
  arrange(legEnd(), kHomecoming);
  announce();
}

// `receiver` gets the troops and cargo and may be another city than the home, while the knight is
// freed in the home city. All of it is read before the record is erased at the end.
void March::end(City receiver) const {
  for (const auto [type, count] : troops()) receiver.addTroops(type, count);
  receiver.gain(cargo());
  if (Json* leader = knight()) {
    (*leader)["knightStatus"] = Idle;
    owner().news()["knights"][home_.key()][keyOf("knt", number("knightId"))] = *leader;
  }
  // Null when the march found nothing; the loop then runs zero times and the news leaves the key
  // out.
  const Json finds = at(record(), "minerals");
  for (const auto& find : finds.items()) owner().addItems(idOf(find.key()), find.value());

  news() = {{"marchStatus", Over}};
  if (!finds.is_null()) news()["minerals"] = finds;
  owner().own("lastMarchEnded") = path();
  // A march that ends before its leg does, as a campaign battle's, leaves no timer behind.
  if (secrets().contains("event")) home_.world().cancel(integer(secrets(), "event"));
  home_.own("marches").erase(keyOf("m", id_));
  owner().seed()["outgoing_marches"][keyOf("c", home_.id())].erase(keyOf("m", id_));
}

// Fills in only the owner's side, as side 1; side 0 and the contents are for the caller to add.
Json March::reportHead(Amount type) const {
  return {{"marchType", type},
          {"marchTypeState", 0},
          {"side1PlayerId", owner().id()},
          {"side1CityId", home_.id()},
          {"side1AllianceId", integer(owner().seed(), "player.allianceId")},
          {"side1XCoord", home_.x()},
          {"side1YCoord", home_.y()}};
}

void March::announce() const {
  // "returningTime" carries the destination time, which `turnHome` and `turnBack` set to the
  // moment of turning.
  Json update{{"marchStatus", status()}, {"returningTime", record()["destinationUnixTime"]}};
  for (const char* time : kTimes) update[time] = record()[time];
  // Those who joined a rally learn where it goes as it sets out.
  if (status() == RallySetOut)
    for (const char* coordinate : {"toXCoord", "toYCoord"}) update[coordinate] = record()[coordinate];
  for (const auto& field : record().items())
    if (field.key().ends_with("Return")) update[field.key()] = field.value();
  // An attack that now holds its target also tells its losses: 100 sent and 60 living go out as
  // [100, 60]. A type that was wiped out is missing, since `troops` leaves it out.
  if (type() == Attack && status() == Defending) {
    update["conquered"] = 1;
    for (const auto [type, count] : troops())
      update["fght"]["s1"][keyOf("r", owner().race())][keyOf("u", type)] = {record()[countKey(type)], count};
  }
  news() = std::move(update);
  showToHost();
}

// Hands the waiting news to the device that asks and then drops it, so it has to be copied and
// kept for the other devices before the erase.
Json March::takeNews(const std::string& device) const {
  Json updates;
  updates[keyOf("c", home_.id())][keyOf("m", id_)] = news();
  // The ruler's other devices still hear it with their refresh.
  keepForOthers(owner(), device, {{"updateMarch", updates}});
  owner().news()["updateMarch"][keyOf("c", home_.id())].erase(keyOf("m", id_));
  return updates;
}

// A march that mines on the tile comes before the tile's holder, so an attack there warns the
// miner's ruler.
std::optional<City> occupantOf(World& world, const Tile& tile) {
  for (const March& march : March::encampedAt(world, tile))
    if (march.status() == March::Mining) return march.home();
  return holderOf(world, tile);
}

// Any one of the three protections is enough, and each ends at its very second: an end equal to
// now no longer protects.
bool isProtected(Player& player) {
  if (alliancePoints::protectionEnd(player) > player.now()) return true;
  return std::ranges::any_of(std::array{"player.beginnerProtectionExpireUnixTime", "player.truceExpireUnixTime"},
                             [&](const char* end) { return integer(player.seed(), end) > player.now(); });
}

// Alliance 0 means none, so two players without an alliance are not friends, though their numbers
// match.
bool areFriends(Player& one, Player& other) {
  const Amount alliance = integer(one.seed(), "player.allianceId");
  return one.id() == other.id() || (alliance != 0 && alliance == integer(other.seed(), "player.allianceId"));
}

}  // namespace realm
