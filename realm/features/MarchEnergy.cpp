/*
 * Stores a ruler's energy beside the time it is counted from, and turns the time gone by into
 * points at each settling, which spending then draws on.
 */
#include "realm/features/MarchEnergy.h"

#include "realm/Feature.h"

namespace realm::marchEnergy {
namespace {

constexpr Amount kLimit = 20;
constexpr Time kInterval = 15 * 60;
constexpr int kExhausted = 9142;

void recover(Player& player, Time /*from*/, Time to) {
  if (!player.seed().contains("march_energy_data")) return;
  Json& data = player.seed()["march_energy_data"];
  const Amount missing = std::max<Amount>(0, kLimit - integer(data, "energy"));
  const Amount points = std::clamp<Amount>((to - integer(data, "last_uptime")) / kInterval, 0, missing);
  add(data["energy"], points);
  // Moves on by the intervals paid for, not to `to`: at 17 points, 40 minutes give two, and the
  // odd ten count towards the next.
  add(data["last_uptime"], points * kInterval);
}

const Feature energy("marchEnergy", [](Feature& feature) {
  feature.newPlayer = [](Player& player) {
    player.seed()["march_energy_config"] = {
        {"base_limit", kLimit}, {"interval", kInterval}, {"base_cost", kMineCost}, {"type1_cost", kRulerCost}};
    refill(player);
  };
  feature.settle = recover;
  feature.repeated = {"march_energy_data", "march_energy_config"};
});

}  // namespace

void spend(Player& player, Amount points) {
  if (points == 0) return;
  Json& data = player.seed()["march_energy_data"];
  require(integer(data, "energy") >= points, "too little march energy", kExhausted);
  // While energy is full `last_uptime` stands still, so without this restart the idle time would
  // repay the points at the next settling.
  if (integer(data, "energy") >= kLimit) data["last_uptime"] = player.now();
  add(data["energy"], -points);
}

void refill(Player& player) {
  player.seed()["march_energy_data"] = {{"energy", kLimit}, {"last_uptime", player.now()}};
}

}  // namespace realm::marchEnergy
