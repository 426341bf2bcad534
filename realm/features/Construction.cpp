// Raising and removing buildings: one timed job per city, and any number of instant ones beside it.
#include <charconv>

#include "realm/features/AllianceHelp.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/Buildings.h"
#include "realm/features/Hospital.h"
#include "realm/features/Items.h"
#include "realm/features/SpeedUps.h"

namespace realm::buildings {
namespace {

constexpr int kDemolishItem = 9;
constexpr int kCranes = 16;
constexpr int kUnprotectedCastleLevel = 5;
constexpr int kExperiencePerLevel = 10;
constexpr int kMightPerLevel = 5;
// Both prices in buildInstantly are worked out at this rate.
constexpr char kRateKey[] = "buy_upgrade_rate_building";

/// The places in a job's array.
enum Job { JobType, Target, BuildingId, Start, End, Duration, Progress, HelpReceived, HelpAllowed, Slot, LastLevel };

/// One level of one type, with the costs and requirements that hold in a city.
class Plan {
 public:
  // The row is held by reference, so a Plan is meant for use within one request or event and not
  // to be stored.
  Plan(City city, int type, int level)
      : city_(city), row_(at(city.player().buildingTable(), keyOf("b", type) + keyOf(".lv", level))) {}

  Goods cost() const { return Goods::ofCost(costs()); }

  // With 3600 seconds in the table, a politics knight of level 20 and five levels of research, the
  // bonus is 1 + 0.1 + 0.5 and the time 2250. An alliance share of 0.1 then makes it 2045, as the
  // fraction is cut off.
  Time seconds() const {
    const float bonus = 1 + politicsBonus() + 0.1f * float(city_.player().researchLevel(kCranes));
    // The client rounds to seven digits first.
    char digits[32];
    // Here to_chars writes no closing zero, so the last byte of the buffer is held back for the
    // one that strtof needs.
    const float time = float(integer(costs(), "a6")) / bonus;
    *std::to_chars(digits, std::end(digits) - 1, time, std::chars_format::general, 7).ptr = 0;
    // The alliance's building buff comes after the rounding, as on the client.
    return static_cast<Time>(std::strtof(digits, nullptr) / (1 + alliancePoints::buffShare(city_.player(), "t3")));
  }

  // This only checks and takes nothing; construct calls it before anything is paid.
  void requireMet() const {
    const Json& orders = at(row_, "city");
    require(std::ranges::count(orders, Json(city_.order())) > 0, "that level cannot be built in this city");
    city_.requireLevels(conditions());
    city_.requireIdlePeople(integer(costs(), "a5"));
  }

  // Required items are the conditions whose key starts with "r8_". Both construct and cancel read
  // them here, so what is taken and what is given back follow the same list.
  std::map<int, Amount> items() const {
    std::map<int, Amount> items;
    for (const auto& entry : conditions().items())
      if (entry.key().starts_with("r8_") && integer(entry.value()) > 0)
        items[idOf(entry.key())] = integer(entry.value());
    return items;
  }

 private:
  // Cities of the Hollowpeaks order have cost and requirement tables of their own in the same row.
  const Json& costs() const { return at(row_, city_.order() == kHollowpeaksOrder ? "c100" : "c"); }
  const Json& conditions() const { return at(row_, city_.order() == kHollowpeaksOrder ? "r100" : "r"); }

  float politicsBonus() const {
    const Amount knight = integer(city_.seed("leaders"), "politicsKnightId");
    return 0.005f * float(integer(city_.seed("knights"), keyOf("knt", knight) + ".knightLevel"));
  }

  City city_;
  const Json& row_;
};

/// Null while the city builds nothing.
Json* runningJob(City city) {
  // The pointer leads into the queue itself. It must not be used once dropJob or finishJob has
  // replaced the array.
  Json& jobs = city.seed("queue_con");
  return jobs.empty() ? nullptr : &jobs.front();
}

// The number of the scheduled "built" event, without which the job could be neither called off nor
// moved.
Amount eventOf(City city) { return integer(city.own("construction"), "event"); }

// The event has to go together with the job: if it still came due, finishJob would find an empty
// queue and `at(0)` would throw.
void dropJob(City city) {
  city.world().cancel(eventOf(city));
  city.seed("queue_con") = Json::array();
}

// A target of 0 means tearing down; anything higher is the level to reach.
Json startJob(City city, const Building& building, int target, Time seconds) {
  require(!runningJob(city), "the city is building something else");
  const Time now = city.world().now();
  const int helps = allianceHelp::helpsAllowed(city);
  // The values must stand in the order of the Job enum, since all readers index by it. Duration
  // and Progress both start as the full time.
  city.seed("queue_con") = Json::array({Json::array({building.type, target, building.id, now, now + seconds, seconds,
                                                     seconds, 0, helps, building.slot, building.level})});
  city.own("construction")["event"] = city.player().schedule(now + seconds, "built", {{"city", city.id()}});
  return {{"timeNeeded", seconds},
          {"buildingId", building.id},
          {"help_cur", 0},
          {"help_max", helps},
          {"updateSeed", city.player().updateSeed()}};
}

// The building comes in at its old level and by value, so the caller's copy still shows that level
// afterwards.
void raise(City city, Building building) {
  ++building.level;
  store(city, building);
  Player& player = city.player();
  // Reaching level 3 gives 10 * 3 * 3 = 90 experience and 5 * 3 = 15 might.
  player.addExperience(kExperiencePerLevel * building.level * building.level);
  player.addMight(kMightPerLevel * building.level);
  Json& profile = player.seed()["player"];
  // Protection that is still running ends at the moment the castle reaches this level; other
  // levels leave it alone.
  if (building.type == Castle && building.level == kUnprotectedCastleLevel &&
      integer(profile, "beginnerProtectionExpireUnixTime") > player.now())
    profile.update({{"beginnerProtectionExpireUnixTime", 0}, {"warStatus", 1}});
}

void remove(City city, const Building& building) {
  city.seed("buildings").erase(keyOf("pos", building.slot));
  // Takes back the might of all levels at once: for level 3 that is 5 * 3 * 4 / 2 = 30, the same
  // as the 5 + 10 + 15 that raise gave.
  city.player().addMight(-kMightPerLevel * building.level * (building.level + 1) / 2);
}

void finishJob(Player& player, const Json& event) {
  const City city = player.city(event["city"]);
  // The queue is emptied while the job is taken out, so the city is free to build again when the
  // rest runs.
  const Json job = std::exchange(city.seed("queue_con"), Json::array()).at(0);
  const Building building = buildingAt(city, job[Slot]).value();
  if (job[Target] > 0) return raise(city, building);
  // A finished teardown returns half the cost of the level that stood there, read before the
  // building is erased.
  city.gain(Plan(city, building.type, building.level).cost() / 2);
  remove(city, building);
}

/// The building that a request wants one level higher; a new one has level 0.
Building subjectOf(Call& call) {
  const City city = call.city();
  const int type = call.form.number("type");
  const int slot = call.form.number("pos");
  const Json* job = runningJob(city);
  require(!job || job->at(Slot) != slot, "that plot is being built on");
  std::optional<Building> building = buildingAt(city, slot);
  if (!building) {
    requireSite(city, type, slot);
    // The new building exists only in this copy until construct or raise stores it.
    building = {type, 0, slot, call.world.nextId("building")};
  } else {
    require(call.form.amountOr("bid", 0) == building->id && building->type == type, "another building stands there");
  }
  require(call.form.number("lv") == building->level + 1, "that is not the next level");
  // If the first prestige stage lies at level 30, going from 29 to 30 is open to all, while going
  // from 30 to 31 needs the realm's setting. A type without such a stage is not held back.
  const bool beginsPrestige = integer(call.player().buildingTable(), keyOf("b", type) + ".p.p1.lv") > 0 &&
                              building->level >= integer(call.player().buildingTable(), keyOf("b", type) + ".p.p1.lv");
  require(!beginsPrestige || integer(call.player().seed(), "serverSetting.prestige_enable") != 0, "prestige is closed");
  return *building;
}

/// The price tells whether the gems buy only the time, or all the resources too.
Json buildInstantly(Call& call, const Building& building, const Plan& plan) {
  Player& player = call.player();
  const Goods cost = plan.cost();
  float total = 0;  // In single precision, as the protocol has it.
  for (const Resource resource : kResources) total += float(cost[resource]);

  const Amount gems = call.form.amount("gems");
  // The gems offered are compared with the price of the time alone first. If they match, the city
  // pays every resource; otherwise they must match the price that includes the resources.
  if (gems == gemPrice(player, plan.seconds(), 0, kRateKey)) {
    call.city().spend(cost);
  } else {
    require(gems == gemPrice(player, plan.seconds(), Amount(total), kRateKey), "that is not the price");
    call.city().spend({{Auralite, cost[Auralite]}});  // Gems cannot buy it.
  }
  const bool isWorldGem = player.spendGems(gems);
  raise(call.city(), building);
  return {{"buildingId", building.id}, {"isWorldGem", isWorldGem}, {"updateSeed", player.updateSeed()}};
}

Json construct(Call& call) {
  const City city = call.city();
  const Building building = subjectOf(call);
  const Plan plan(city, building.type, building.level + 1);
  plan.requireMet();
  // Items are taken on both paths. The instant path never looks at the queue for a free place, so
  // it works while another plot is being built on.
  for (const auto& [item, count] : plan.items()) call.player().takeItems(item, count);
  if (call.form.flag("instant")) return buildInstantly(call, building, plan);
  city.spend(plan.cost());
  // A new building is stored at level 0 so that finishJob and cancel can find it by its slot.
  store(city, building);
  return startJob(city, building, building.level + 1, plan.seconds());
}

/// An item raises the lowest finished building that is below the castle's level and not being worked on.
Json raiseByItem(Call& call) {
  const City city = call.city("cityId");
  items::consume(call.player(), call.form.number("itemId"), 1, "levels");
  const Json* job = runningJob(city);
  std::optional<Building> lowest;
  for (const auto& entry : city.seed("buildings").items()) {
    const auto building = buildingAt(city, idOf(entry.key()));
    // Level 0 marks a building whose first construction is still under way.
    if (!building || building->level < 1 || (job && job->at(Slot) == building->slot)) continue;
    // The castle is never below its own level, so this item cannot raise it. The type must also
    // have a row for the next level.
    const bool canRise =
        building->level < city.buildingLevel(Castle) &&
        at(call.player().buildingTable(), keyOf("b", building->type)).contains(keyOf("lv", building->level + 1));
    // Among equals the first one met stays chosen, because only a strictly lower level replaces
    // it.
    if (canRise && (!lowest || building->level < lowest->level)) lowest = building;
  }
  require(lowest.has_value(), "no building can be raised");
  raise(city, *lowest);
  return {{"updateseed", true},
          {"info",
           {{"buildingId", lowest->id},
            {"buildingPosition", lowest->slot},
            {"buildingType", lowest->type},
            {"buildingLevel", lowest->level + 1},
            {"origbuildingLevel", lowest->level}}}};
}

Building removable(Call& call, City city, std::string_view idField) {
  const auto building = buildingAt(city, call.form.number("pos"));
  require(building && building->id == call.form.amount(idField), "no such building");
  require(isRemovable(city, building->type), "that building cannot be removed");
  require(!isNeededForWounded(city, building->type, building->level), "the wounded need that hospital");
  // Any running job blocks a removal, even one on another plot.
  require(!runningJob(city), "the city is building something else");
  return *building;
}

Json tearDown(Call& call) {
  const City city = call.city();
  const Building building = removable(call, city, "bid");
  // Tearing down takes half the building time of the present level. A time of 1 second would halve
  // to 0, hence the lower bound.
  return startJob(city, building, 0, std::max<Time>(1, Plan(city, building.type, building.level).seconds() / 2));
}

// Unlike tearDown this works at once, costs an item and returns no resources.
Json demolish(Call& call) {
  const City city = call.city("cityId");
  remove(city, removable(call, city, "buildingId"));
  call.player().takeItems(kDemolishItem);
  return Json::object();
}

/// Items come back whole. Of the resources half come back, and only for an upgrade.
Json cancel(Call& call) {
  const City city = call.city("cityId");
  const Json* job = runningJob(city);
  require(job && job->at(BuildingId) == call.form.amount("buildingId"), "that building is not being built");
  const Building building = buildingAt(city, job->at(Slot)).value();
  const Plan plan(city, building.type, job->at(Target));
  for (const auto& [item, count] : plan.items()) call.player().addItems(item, count);
  // Level 0 means the job was a first construction: its plot is cleared and no resources return.
  if (building.level > 0)
    city.gain(plan.cost() / 2);
  else
    remove(city, building);
  dropJob(city);
  return Json::object();
}

const SpeedUpKind speedUp(SpeedUpKind::Construction, [](Call& call) {
  const City city = call.city();
  const Json* job = runningJob(city);
  require(job && (!call.form.has("bid") || job->at(BuildingId) == call.form.amount("bid")), "nothing is being built");
  // The callback looks the job up again instead of keeping the pointer. Start moves along so that
  // End minus Start stays the Duration: a job of 600 seconds from 1000 to 1600, brought forward to
  // 1300, then starts at 700. The event must move too, or the building would still finish at the
  // old time.
  return Timer{job->at(End), [city](Time end) {
                 Json& moved = *runningJob(city);
                 moved[Start] = end - integer(moved[Duration]);
                 moved[End] = end;
                 city.world().reschedule(eventOf(city), end);
               }};
});

const Feature construction("construction", [](Feature& feature) {
  feature.endpoint("construct.php", construct);
  feature.endpoint("upgradeBuilding.php", raiseByItem);
  feature.endpoint("destruct.php", tearDown);
  feature.endpoint("destroyBuilding.php", demolish);
  feature.endpoint("cancelConstruction.php", cancel);
  feature.event("built", finishJob);
  feature.newCity = [](City city) { city.seed("queue_con") = Json::array(); };
  // Another device of the ruler's learns from every refresh what is being built, and from the buildings whether a
  // construction that is no longer there ended or was called off.
  feature.repeated = {"queue_con", "buildings"};
});

}  // namespace

// A job on this very slot is dropped first, otherwise its event would later change the building a
// second time. Jobs on other slots go on. The slot must hold a building, as `value()` throws on an
// empty one.
void raiseAtOnce(City city, int slot) {
  if (const Json* job = runningJob(city); job && job->at(Slot) == slot) dropJob(city);
  raise(city, buildingAt(city, slot).value());
}

}  // namespace realm::buildings
