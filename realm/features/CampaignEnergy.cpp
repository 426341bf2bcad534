// The energy that the campaigns' attacks cost: its regrowth, the potions that fill it and the day's counters.
#include <algorithm>

#include "realm/features/Campaign.h"

namespace realm::campaign {
namespace {

// The most points that regrowth and potions bring the energy to, and the seconds that one point
// takes to grow.
struct EnergyRule {
  Amount limit;
  Time interval;
};
// Rows are looked up by the number of the Kind, as are those of kFlatCost, so both tables must
// keep the order of that enumeration. In the first row an empty bar is full after 10 times 300, or
// 3000 seconds.
constexpr EnergyRule kEnergy[] = {{10, 300}, {8, 600}, {10, 300}, {6, 900}};
/// What any level of a campaign costs today when the day asks one fixed price of all of them, boss or not; 0 where
/// each level keeps its own cost. The elite campaign always asks it.
constexpr Amount kFlatCost[] = {0, 2, 0, 0};

Amount dayOf(Time time) { return time / kDay; }

/// The day's counters start again each day.
void startDay(Player& player, Json& data) {
  // Runs at each access to the energy data, so within one day it must leave the counters alone.
  // Energy and next_uptime are no daily values and stay untouched.
  if (integer(data, "day") == dayOf(player.now())) return;
  data["day"] = dayOf(player.now());
  data["today_use_times"] = 0;
  data["today_item_common_use_times"] = 0;
}

}  // namespace

// Gives one point for each growth time reached by the given moment. With interval 300, energy 5,
// next_uptime 1000 and a moment of 1700, points come at 1000, 1300 and 1600: energy 8, next_uptime
// 1900.
void regrowEnergy(Player& player, Kind kind, Time to) {
  Json& data = energyData(player, kind);
  const EnergyRule rule = kEnergy[kind];
  while (integer(data, "energy") < rule.limit && integer(data, "next_uptime") <= to) {
    add(data["energy"], 1);
    // Counts on from the due time and not from now, so that the part of an interval already waited
    // is kept.
    add(data["next_uptime"], rule.interval);
  }
}

Json fillEnergy(Call& call, Kind kind) {
  Player& player = call.player();
  requireOpen(player, kind);
  Json& data = energyData(player, kind);
  const Json& config = energyConfig(player, kind);
  const std::string prefix = specOf(kind).prefix;
  // A full bar has nothing to take a potion: the ruler's other device may have filled it since this one last heard.
  require(integer(data, "energy") < kEnergy[kind].limit, "the energy is full already");
  const int item = call.form.number("iid");
  const bool common = item == integer(config, prefix + "item_common");
  if (common) {
    require(integer(data, "today_item_common_use_times") < integer(config, prefix + "item_common_limit"),
            "the common potion's daily limit is reached", kPotionLimit);
  } else {
    require(integer(data, "today_use_times") < integer(config, prefix + "item_use_limit"), "no more potions today",
            kPotionLimit);
    // Slots count from 1: after one daily potion the next must be the item of item_time2. The
    // limit check above keeps the number within the two seeded slots.
    require(item == integer(config, prefix + keyOf("item_time", integer(data, "today_use_times") + 1)),
            "not today's potion");
  }
  const Amount gems = call.form.amount("g");
  bool isWorldGem = false;
  // Zero gems means that the potion comes from the player's own stock; any other amount buys it on
  // the spot.
  if (gems == 0) {
    require(player.items(item) > 0, "no such potion", Refusal::Lacking);
    player.takeItems(item);
  } else {
    const Amount price = integer(player.gameData(), keyOf("itemlist.i", item) + ".price");
    // The client's amount is only compared; what is charged is the price in the game data.
    require(gems == price, "the price is another", kWrongPrice);
    isWorldGem = player.spendGems(price);
  }
  add(data[common ? "today_item_common_use_times" : "today_use_times"], 1);
  data["energy"] = kEnergy[kind].limit;
  data["next_uptime"] = player.now() + kEnergy[kind].interval;
  return {{"today_use_times", data["today_use_times"]},
          {"energy", data["energy"]},
          {"today_item_common_use_times", data["today_item_common_use_times"]},
          {"isWorldGem", isWorldGem ? 1 : 0},
          {"updateSeed", player.updateSeed()}};
}

void seedEnergy(Player& player, const Spec& spec) {
  Json& seed = player.seed();
  const std::string prefix = spec.prefix;
  const EnergyRule rule = kEnergy[spec.kind];
  // The flag is a text because levelCost compares it with "1"; as a number it would not switch the
  // flat price on.
  seed[prefix + "energy_config"] = {{prefix + "base_limit", rule.limit},
                                    {prefix + "interval", rule.interval},
                                    {prefix + "item_use_limit", 2},
                                    {prefix + "item_common", spec.commonPotion},
                                    {prefix + "item_common_limit", 3},
                                    {prefix + "item_time1", spec.dailyPotion},
                                    {prefix + "item_time2", spec.dailyPotion},
                                    {"use_attck_flag", kFlatCost[spec.kind] > 0 ? "1" : "0"},
                                    {"todayenergy", kFlatCost[spec.kind]}};
  seed[prefix + "energy_data"] = {{"energy", rule.limit},
                                  {"next_uptime", player.now()},
                                  {"today_use_times", 0},
                                  {"today_item_common_use_times", 0},
                                  {"day", dayOf(player.now())}};
}

// Starts a new day before handing out the data, so callers see today's counters. It grows no
// energy; that is left to regrowEnergy.
Json& energyData(Player& player, Kind kind) {
  Json& data = player.seed()[std::string(specOf(kind).prefix) + "energy_data"];
  startDay(player, data);
  return data;
}

const Json& energyConfig(Player& player, Kind kind) {
  return player.seed()[std::string(specOf(kind).prefix) + "energy_config"];
}

Amount levelCost(Player& player, Kind kind, const Json& level) {
  const Json& config = energyConfig(player, kind);
  if (text(at(config, "use_attck_flag")) == "1") return integer(config, "todayenergy");
  return integer(level, "energy");
}

void spendEnergy(Player& player, Kind kind, Amount points) {
  Json& data = energyData(player, kind);
  require(integer(data, "energy") >= points, "too little energy", kNoEnergy);
  // A full bar does not move its clock, so next_uptime may lie far in the past and would return
  // the spent points at once. The test must precede the subtraction. A bar already below its limit
  // keeps its running clock.
  if (integer(data, "energy") >= kEnergy[kind].limit) data["next_uptime"] = player.now() + kEnergy[kind].interval;
  add(data["energy"], -points);
}

}  // namespace realm::campaign
