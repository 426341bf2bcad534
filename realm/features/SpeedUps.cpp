#include "realm/features/SpeedUps.h"

#include <cmath>

#include "realm/features/Troops.h"

namespace realm {
namespace {

constexpr Time kMinute = 60;
constexpr int kHalfHourglass = 95;
constexpr int kQuarterHourglass = 96;

struct Hourglass {
  int item;
  Time minutes;
  Time usedFrom = -1;  ///< The remaining minutes from which a price counts this one; negative for never.
};
constexpr Hourglass kHourglasses[]{{1, 1, 0},     {2, 15, 5},      {3, 60, 30}, {4, 150, 120}, {5, 480, 360},
                                   {6, 900, 690}, {7, 1440, 1200}, {97, 4320},  {98, 10080},   {99, 144000}};

struct Route {
  SpeedUpKind::Action action;
  const char* path;
  const char* rateKey;
};
constexpr Route kRoutes[]{
    {SpeedUpKind::Construction, "speedupConstruction.php", "buy_upgrade_rate_building"},
    {SpeedUpKind::Research, "speedupResearch.php", "buy_upgrade_rate_research"},
    {SpeedUpKind::Training, "speedupTraining.php", "buy_speedup_rate_training"},
    {SpeedUpKind::Fortifying, "speedupFortifying.php", "buy_speedup_rate_fortify"},
    {SpeedUpKind::March, "speedupMarch.php", "buy_speedup_rate_march"},
    {SpeedUpKind::Scout, "speedupScout.php", "buy_speedup_rate_scout"},
    {SpeedUpKind::Scan, "speedupScan.php", "buy_speedup_rate_scan"},
};

auto& finders() {
  static std::map<int, std::function<Timer(Call&)>> all;
  return all;
}

Timer findTimer(Call& call, const Route& route) {
  const auto finder = finders().find(route.action);
  require(finder != finders().end(), "nothing of that kind is running");
  return finder->second(call);
}

Amount hourglassPrice(const Player& player, Time seconds) {
  Amount price = 0;
  while (seconds > 0) {
    const Hourglass* fitting = nullptr;
    for (const Hourglass& hourglass : kHourglasses)
      if (hourglass.usedFrom >= 0 && seconds >= hourglass.usedFrom * kMinute) fitting = &hourglass;
    const Amount count = std::max<Amount>(1, seconds / (fitting->minutes * kMinute));
    price += count * integer(player.gameData(), keyOf("itemlist.i", fitting->item) + ".price");
    seconds -= count * fitting->minutes * kMinute;
  }
  return price;
}

/// The share-taking hourglasses count in whole minutes where the client shortens the timer itself. On a journey the
/// client keeps to the end that the answer names, and a march of a minute or two is sped up by its share all the same,
/// rather than by nothing.
Time secondsSaved(int item, Time remaining, bool toTheSecond) {
  const Time unit = toTheSecond ? 1 : kMinute;
  if (item == kHalfHourglass) return remaining / unit / 2 * unit;
  if (item == kQuarterHourglass) return remaining / unit / 4 * unit;
  for (const Hourglass& hourglass : kHourglasses)
    if (hourglass.item == item) return hourglass.minutes * kMinute;
  throw Refusal::malformed("that item is no hourglass");
}

Json useHourglass(Call& call, const Route& route) {
  const int item = call.form.number("iid");
  const Timer timer = findTimer(call, route);
  // The client moves the timers of journeys to the end that the answer names, and works out the others itself.
  const auto action = route.action;
  const bool journey = action == SpeedUpKind::March || action == SpeedUpKind::Scout || action == SpeedUpKind::Scan;
  const Time end = std::max(call.now(), timer.end - secondsSaved(item, timer.end - call.now(), journey));
  call.player().takeItems(item);
  timer.moveEnd(end);
  return {{"neweta", end}, {"updateSeed", call.player().updateSeed()}};
}

/// The client prices a timer once a minute, by a clock of its own, so any price of about the last minute is good.
bool isRecentPrice(Player& player, Amount gems, Time remaining, const Route& route) {
  constexpr Time kClockSlack = 15;
  for (Time age = -kClockSlack; age <= kMinute + kClockSlack; ++age)
    if (gemPrice(player, std::max<Time>(1, remaining + age), 0, route.rateKey) == gems) return true;
  return false;
}

Json finishForGems(Call& call, const Route& route) {
  const Amount gems = call.form.amount("gems");
  const Timer timer = findTimer(call, route);
  require(isRecentPrice(call.player(), gems, timer.end - call.now(), route), "that is not the price");
  const bool isWorldGem = call.player().spendGems(gems);
  timer.moveEnd(call.now());
  // What the end sets off, such as a march's return with its loot, happens before the answer tells of it.
  call.world.runDueEvents();
  Json answer{{"neweta", call.now()}, {"isWorldGem", isWorldGem}, {"updateSeed", call.player().updateSeed()}};
  // The trained troops, or a march's that came back, are home now, and the game shows them as the answer tells them.
  if (route.action == SpeedUpKind::Training || route.action == SpeedUpKind::March) reportUnits(call.player(), answer);
  if (route.action == SpeedUpKind::Fortifying) reportDefences(call.player(), answer);
  if (timer.tellEnded) timer.tellEnded(answer, call.form.textOr("mobileid"));
  return answer;
}

const Feature speedUps("speedUps", [](Feature& feature) {
  for (const Route& route : kRoutes) {
    feature.endpoint(route.path, [route](Call& call) { return useHourglass(call, route); });
    feature.endpoint("speedupUseGems.php", "act", std::to_string(route.action),
                     [route](Call& call) { return finishForGems(call, route); });
  }
});

}  // namespace

SpeedUpKind::SpeedUpKind(Action action, std::function<Timer(Call&)> find) { finders()[action] = std::move(find); }

Amount gemPrice(Player& player, Time seconds, Amount resources, const std::string& rateKey) {
  constexpr double kGemsPerResource = 0.00022;
  const float rate = shopRate(player, rateKey);
  // In single precision, as the protocol has it.
  const auto forResources = static_cast<float>(static_cast<float>(resources) * rate * kGemsPerResource);
  return atRate(hourglassPrice(player, seconds), rate) + static_cast<Amount>(std::ceil(forResources));
}

float shopRate(Player& player, const std::string& rateKey) {
  const auto rate = static_cast<float>(real(player.seed(), "shop_params." + rateKey));
  return rate > 0 ? rate : 1;
}

Amount atRate(Amount gems, float rate) {
  constexpr Amount kRateScale = 10'000;
  if (rate <= 0) rate = 1;
  return (checkedProduct(gems, std::llrint(rate * kRateScale)) + kRateScale - 1) / kRateScale;
}

}  // namespace realm
