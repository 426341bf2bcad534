// The wounded and their treatment. All cities share the wards; the healed join the city whose hospital treated them.
#include "realm/features/Hospital.h"

#include <cmath>

#include "realm/features/OrderQueue.h"
#include "realm/features/SpeedUps.h"
#include "realm/features/Troops.h"

namespace realm {
namespace {

constexpr int kHospital = 30;
// The "act" value by which speedupUseGems.php reaches finishForGems.
constexpr int kTreatingAction = 13;
enum Technology { TreatSpeed = 21, WardCapacity = 22 };
// Added per level of research, not compounded: level 3 gives 0.3 on top of 1.
constexpr float kBonusPerLevel = 0.1f;
constexpr Time kMinute = 60;

// Ties a resource to its cost in the unit's row and to the form field in which the client states
// that cost.
struct Fee {
  Resource resource;
  const char* tableKey;
  const char* formField;
};
// costOf and the price check in treat both walk this table, so a resource missing here would be
// neither charged, checked nor refunded.
constexpr Fee kFees[]{{Gold, "t.gold_treat_cost", "gold"}, {Food, "t.food_treat_cost", "r1"},
                      {Lumber, "t.wood_treat_cost", "r2"}, {Stone, "t.stone_treat_cost", "r3"},
                      {Iron, "t.iron_treat_cost", "r4"},   {Auralite, "t.jade_treat_cost", "r8"}};

struct Hourglass {
  int item;
  Time minutes;
  Time usedFrom;  ///< The remaining minutes from which a price counts this one.
};
// Must stay in ascending order of usedFrom and begin with 0: gemsToSkip keeps the last entry that
// fits and falls back on the first.
constexpr Hourglass kHourglasses[]{{71, 1, 0},      {72, 15, 5},      {73, 60, 30},     {74, 480, 240},
                                   {75, 1440, 840}, {76, 4320, 2880}, {77, 10080, 7200}};

/// Unit type to number.
using Patients = std::map<int, Amount>;

const Json& unitRow(City city, int type) { return at(city.player().troopTable(), keyOf("unit.u", type)); }

Patients patientsOf(const Json& counts) {
  Patients found;
  for (const auto& entry : counts.items()) found[std::stoi(entry.key())] = integer(entry.value());
  return found;
}

// Runs when a treatment is done. The might lost with the casualties returns here, as the unit's
// "s.a6" times the count. The order must hold "treatTroops", which treat fills for each patient.
void discharge(City city, const Json& order) {
  for (const auto& [type, count] : patientsOf(order["treatTroops"])) {
    city.addTroops(type, count);
    city.player().addMight(integer(unitRow(city, type), "s.a6") * count);
  }
}

constexpr OrderQueue::Kind kTreating{"treating_queue", "t", 4, kHospital, discharge};

// One object for the whole player, from unit type to count. It is null until somebody is first put
// in, so listWounded sends an empty object instead.
Json& wards(Player& player) { return player.own("wounded"); }

// Patients under treatment are not counted, since takeWounded has removed them; their beds are
// free for others meanwhile.
Amount woundedCount(Player& player) {
  Amount total = 0;
  for (const Json& count : wards(player)) total += integer(count);
  return total;
}

/// Of one hospital in that city.
double bedsAt(City city, Amount level) {
  // Bonuses are added together before they multiply the base. Research level 2 with skins of 15
  // and 5 percent gives 1 + 0.2 + 0.15 + 0.05 = 1.4, so 1000 beds become 1400.
  Player& player = city.player();
  double factor = 1 + kBonusPerLevel * static_cast<float>(player.researchLevel(WardCapacity));
  for (const char* skin : {"citySkinHospitalCapacityBuff.", "marchSkinHospitalCapacityBuff."})
    factor += real(player.seed(), keyOf(skin, city.id()) + ".totalSkinBuffPercent") / 100;
  return factor * real(player.buildingTable(), keyOf("b", kHospital) + keyOf(".lv", level) + ".e.e23");
}

// Rounds once, after adding all hospitals: two of 100.4 beds give 201, where rounding each would
// give 200.
Amount beds(Player& player) {
  double total = 0;
  for (const City city : player.cities())
    for (const Json& building : city.seed("buildings"))
      if (integer(building, "0") == kHospital) total += bedsAt(city, integer(building, "1"));
  return std::llround(total);
}

void reportWards(Player& player, Json& answer) {
  constexpr double kCrowded = 0.9;
  const Amount wounded = woundedCount(player);
  // Without the test for wounded, a player with no hospital and no wounded would be warned, as 0
  // >= 0 holds.
  const bool isCrowded = wounded > 0 && static_cast<double>(wounded) >= kCrowded * static_cast<double>(beds(player));
  answer["treat_status_hospital"] = {
      {"usedCapacity", wounded}, {"canTreat", wounded > 0 ? 1 : 0}, {"capacityWarning", isCrowded ? 1 : 0}};
}

Json listWounded(Call& call) {
  Player& player = call.city().player();
  return {{"injuredTroops", wards(player).is_null() ? Json::object() : wards(player)},
          {"currentTotalInjuredTroops", woundedCount(player)},
          {"hospitalCap", beds(player)}};
}

/// Takes the wounded that the request names out of the wards.
Patients takeWounded(Call& call) {
  const Patients chosen = call.form.numbered("u");
  require(!chosen.empty(), "nobody is chosen");
  for (const auto& [type, count] : chosen) {
    // Checked before the wards are touched, because the subscript below would create an entry for
    // an unknown type.
    require(!unitRow(call.city(), type).is_null(), "no such troop");
    // add returns the new count, so 5 in the ward less 8 asked for gives -3 and is refused.
    if (add(wards(call.player())[std::to_string(type)], -count) < 0)
      throw Refusal::lacking(Refusal::Lack::Troop, type, count);
  }
  return chosen;
}

// Serves both the charge in treat and the refund in cancelTreatment, so both follow the same
// table. checkedProduct guards the multiplication of large counts.
Goods costOf(City city, const Patients& patients) {
  Goods cost;
  for (const auto& [type, count] : patients)
    for (const Fee& fee : kFees)
      cost[fee.resource] += checkedProduct(count, integer(unitRow(city, type), fee.tableKey));
  return cost;
}

Json treat(Call& call) {
  const City city = call.city();
  const Patients patients = takeWounded(call);
  const Goods cost = costOf(city, patients);
  // Each stated amount must match exactly; a field left out counts as 0 and so passes for a
  // resource that costs nothing.
  for (const Fee& fee : kFees) require(call.form.amountOr(fee.formField, 0) == cost[fee.resource], "not the price");
  city.spend(cost);

  const float research = kBonusPerLevel * static_cast<float>(call.player().researchLevel(TreatSpeed));
  // The bonuses are summed and then multiply the building's speed: 0.1 from skins, 0.2 from the
  // leader and 0.3 from research make it 1.6 times as fast.
  const float speed = buildingSpeed(city, kHospital, 10) *
                      (skinBonus(city, "Treating") + (leaderBonus(city, "healingKnightId") + 1 + research));
  Time seconds = 0;
  Json order;
  for (const auto& [type, count] : patients) {
    seconds += durationOf(count * integer(unitRow(city, type), "t.time_treat_cost"), speed);
    // discharge and cancelTreatment read the patients back from this key, as the wards no longer
    // know them.
    order["treatTroops"][std::to_string(type)] = count;
    add(order["quant"], count);
  }
  const int slot = call.form.number("tid");
  Json answer = OrderQueue(kTreating, city).enqueue(slot, seconds, order);
  answer["treatingId"] = slot;
  answer[keyOf("t", slot)] = order;
  return answer;
}

/// The patients go back to their beds, and half of the fee comes back.
Json cancelTreatment(Call& call) {
  const City city = call.city("cityId");
  const Json order = OrderQueue(kTreating, city).cancel(call.form.number("treatingId"));
  const Patients patients = patientsOf(order["treatTroops"]);
  // Added without regard to free beds, so the wards may end up holding more than beds() allows. No
  // might changes, since treat gave none.
  for (const auto& [type, count] : patients) add(wards(call.player())[std::to_string(type)], count);
  city.gain(costOf(city, patients) / 2);
  return {{"might", call.player().might()}, {"updateSeed", call.player().updateSeed()}};
}

// The patients taken out are simply dropped. Their might needs no change, having gone when they
// fell.
Json dismissWounded(Call& call) {
  takeWounded(call);
  return Json::object();
}

Json useHourglass(Call& call) {
  const int item = call.form.number("iid");
  const auto* hourglass = std::ranges::find(kHourglasses, item, &Hourglass::item);
  require(hourglass != std::end(kHourglasses), "that item does not speed healing");
  const Timer timer = OrderQueue(kTreating, call.city()).timer();
  call.player().takeItems(item);
  // The end does not move before the present: 90 minutes less an hourglass of 60 leaves 30, but 40
  // minutes less 60 ends now and the surplus is lost.
  timer.moveEnd(std::max(call.now(), timer.end - hourglass->minutes * kMinute));
  return {{"updateSeed", call.player().updateSeed()}};
}

// Prices the time as the hourglasses that would cover it, largest fitting first. For 100 minutes
// it takes one of 60, has 40 left, takes another 60 and stops: two of item 73. The shop rate is
// applied once, to the sum.
Amount gemsToSkip(Player& player, Time seconds) {
  Amount price = 0;
  while (seconds > 0) {
    const Hourglass* fitting = kHourglasses;
    for (const Hourglass& hourglass : kHourglasses)
      if (seconds >= hourglass.usedFrom * kMinute) fitting = &hourglass;
    price += integer(player.gameData(), keyOf("itemlist.i", fitting->item) + ".price");
    seconds -= fitting->minutes * kMinute;
  }
  return atRate(price, shopRate(player, "buy_speedup_rate_treating"));
}

Json finishForGems(Call& call) {
  // The client prices a treatment once a minute, by a clock of its own.
  constexpr Time kClockSlack = 15;
  const Amount gems = call.form.amount("gems");
  const Timer timer = OrderQueue(kTreating, call.city()).timer();
  bool wasPrice = false;
  // Tries each second from 15 ahead to 75 behind. With 290 seconds left the price is five
  // one-minute hourglasses, but a client that priced it 30 seconds ago saw 320 and one of 15
  // minutes; both are accepted. The floor of 1 second keeps a finished timer from being priced at
  // nothing.
  for (Time age = -kClockSlack; age <= kMinute + kClockSlack; ++age)
    wasPrice |= gems == gemsToSkip(call.player(), std::max<Time>(1, timer.end - call.now() + age));
  require(wasPrice, "not the price");
  const bool isWorldGem = call.player().spendGems(gems);
  // Must come before reportUnits, which would otherwise report the troops without the healed.
  timer.moveEnd(call.now());
  // The healed troops are home now, and the game shows them as the answer tells them.
  Json answer{{"isWorldGem", isWorldGem}};
  reportUnits(call.player(), answer);
  return answer;
}

const Feature hospital("hospital", [](Feature& feature) {
  feature.endpoint("hospital/getInjuredTroopsList.php", listWounded);
  feature.endpoint("hospital/treat.php", treat);
  feature.endpoint("hospital/cancelTreating.php", cancelTreatment);
  feature.endpoint("hospital/dismiss.php", dismissWounded);
  feature.endpoint("hospital/speedupTreating.php", useHourglass);
  feature.endpoint("speedupUseGems.php", "act", std::to_string(kTreatingAction), finishForGems);
  feature.newCity = [](City city) { OrderQueue(kTreating, city).makeSlots(); };
  feature.newPlayer = [](Player& player) {
    if (player.isHuman() && player.scenario() != Scenario::Fresh)
      wards(player) = {{"2", 240}, {"4", 120}, {"5", 60}, {"6", 90}, {"7", 35}};
  };
  feature.seed = feature.refresh = reportWards;
  OrderQueue::install(feature, kTreating);
});

}  // namespace

// Takes this hospital's beds off the total: with 1000 beds, 400 of them here, and 700 wounded, the
// 600 left are too few. An exact fit does not count as needed.
bool isNeededForWounded(City city, int type, int level) {
  return type == kHospital && beds(city.player()) - std::llround(bedsAt(city, level)) < woundedCount(city.player());
}

Amount admitWounded(City home, int type, Amount count) {
  Player& player = home.player();
  // Free beds can be negative when the wards are overfull, hence the floor of 0. With 1000 beds
  // and 950 wounded, 50 of 100 casualties are admitted.
  const Amount admitted = std::max<Amount>(0, std::min(count, beds(player) - woundedCount(player)));
  if (admitted > 0) add(wards(player)[std::to_string(type)], admitted);
  return admitted;
}

}  // namespace realm
