// The moon runes. In the first phase the moon fills with light over a timed task, one after another; once a task's
// time is over its reward may be claimed, and the next task begins. In the second phase runes, items that are open
// for a while, are traced on the moon page of the academy: each trace uses up one rune for its reward.
#include <array>

#include "realm/Feature.h"

namespace realm {
namespace {

constexpr int kTaskNotOver = 9711, kRuneClosed = 9712, kNotThisTask = 9713;
constexpr int kTimedReward = 1, kItemReward = 2;
constexpr int kRunning = 1, kClaimable = 2;

struct Task {
  int tier;
  Time length;
  std::vector<std::pair<int, Amount>> reward;
};

/// The tasks of a cycle, which starts again after the last. Each full moon leaves a rune, to be traced on the moon page
/// in the second phase: a rune of this week's.
const std::array<Task, 3> kTasks{{
    {1, 2 * kHour, {{3, 2}, {20414, 2}, {6601, 1}}},
    {2, 4 * kHour, {{4, 1}, {20410, 1}, {6602, 1}}},
    {3, 8 * kHour, {{2101, 1}, {20411, 1}, {6604, 1}}},
}};

struct Rune {
  int eventId, item;
  Time opensAfter, openFor;  ///< From the start of the week.
  const char* color;
  const char* path;
  std::vector<std::pair<int, Amount>> reward;
};

const std::array<Rune, 4> kRunes{{
    {301, 6601, 0, 7 * kDay, "aquamarine", "0,3,5,8", {{2101, 1}}},
    {302, 6602, 0, 7 * kDay, "deep_sky_blue", "1,4,7", {{10005, 1}}},
    {303, 6603, 8 * kDay, 7 * kDay, "blue_violet", "2,5,6,9", {{2102, 1}}},
    {304, 6604, 0, 7 * kDay, "green_yellow", "0,4,8,9", {{10006, 1}}},
}};

Time weekOf(Time now) { return now - now % (7 * kDay); }

Json rewardList(const std::vector<std::pair<int, Amount>>& reward) {
  Json list = Json::array();
  for (const auto& [item, count] : reward) list.push_back({{std::to_string(item), count}});
  return list;
}

/// "2026-12-28 00:00:00", in the realm's time zone, which is UTC.
std::string dateOf(Time time) {
  const Time days = time / kDay + 719468, era = days / 146097, dayOfEra = days - era * 146097;
  const Time yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const Time dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const Time shifted = (5 * dayOfYear + 2) / 153;
  const Time day = dayOfYear - (153 * shifted + 2) / 5 + 1, month = shifted < 10 ? shifted + 3 : shifted - 9;
  const Time year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0), seconds = time % kDay;
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(seconds / kHour),
                static_cast<long long>(seconds % kHour / 60), static_cast<long long>(seconds % 60));
  return text;
}

/// The first phase's task as the client's seed holds it; the next task follows the one whose reward was claimed.
Json taskEntry(int index, Amount point, Time start) {
  const Task& task = kTasks.at(std::size_t(index) % kTasks.size());
  return {{"type", 1},
          {"cTier", task.tier},
          {"fTiers", Amount(kTasks.size())},
          {"inProc", kRunning},
          {"tierId", task.tier},
          {"taskId", index % Amount(kTasks.size()) + 1},
          {"ptId", point},
          {"timeDur_sec", task.length},
          {"bTS", start},
          {"eTS", start + task.length},
          {"cTS", start},
          {"reward", rewardList(task.reward)}};
}

Json& storedTask(Player& player) {
  Json& task = player.seed()["moon_runes"]["m1"];
  if (!task.is_object()) task = taskEntry(0, 1, player.world().now());
  return task;
}

const Task& ruleOf(const Json& task) {
  return kTasks.at(std::size_t(std::max<Amount>(integer(task, "taskId") - 1, 0)) % kTasks.size());
}

/// A running task whose time is over waits for its claim.
Json phaseOne(Player& player, Time now) {
  Json task = storedTask(player);
  if (integer(task, "inProc") == kRunning && now >= integer(task, "eTS")) task["inProc"] = kClaimable;
  return task;
}

Json phaseTwo(Time now) {
  Json runes = Json::array();
  const Time week = weekOf(now);
  for (const Rune& rune : kRunes) {
    const Time opens = week + rune.opensAfter, closes = opens + rune.openFor;
    runes.push_back({{"eventId", rune.eventId},
                     {"itemType", rune.item},
                     {"staTime", opens},
                     {"endTime", closes},
                     {"staDate", dateOf(opens)},
                     {"endDate", dateOf(closes)},
                     {"color", rune.color},
                     {"image", ""},
                     {"path", rune.path},
                     {"reward", rewardList(rune.reward)}});
  }
  return runes;
}

void moonParts(Player& player, Json& part) {
  const Time now = player.world().now();
  part["moon_runes"] = {{"m1", phaseOne(player, now)}, {"m2", phaseTwo(now)}};
}

void giveReward(Player& player, const std::vector<std::pair<int, Amount>>& reward) {
  for (const auto& [item, count] : reward) player.addItems(item, count);
}

Json claimTask(Call& call) {
  Player& player = call.player();
  const Json task = phaseOne(player, call.now());
  require(call.form.number("tierId") == integer(task, "tierId") &&
              call.form.number("taskId") == integer(task, "taskId") &&
              call.form.number("ptId") == integer(task, "ptId"),
          "that task is over", kNotThisTask);
  require(integer(task, "inProc") == kClaimable, "the task is still running", kTaskNotOver);
  const Task& rule = ruleOf(task);
  giveReward(player, rule.reward);
  storedTask(player) = taskEntry(int(integer(task, "taskId")), integer(task, "ptId") + 1, call.now());
  return {{"reward", rewardList(rule.reward)}, {"m1", phaseOne(player, call.now())}};
}

Json claimRune(Call& call) {
  Player& player = call.player();
  const int eventId = call.form.number("eventId"), item = call.form.number("itemType");
  const auto found = std::ranges::find(kRunes, eventId, &Rune::eventId);
  require(found != kRunes.end() && found->item == item, "no such rune", Refusal::Malformed);
  const Time opens = weekOf(call.now()) + found->opensAfter;
  require(call.now() >= opens && call.now() < opens + found->openFor, "the rune is not open", kRuneClosed);
  player.takeItems(item, 1);
  giveReward(player, found->reward);
  return {{"reward", rewardList(found->reward)}, {"itemType", item}};
}

Json claim(Call& call) {
  const int kind = call.form.number("moonType");
  require(kind == kTimedReward || kind == kItemReward, "no such moon reward", Refusal::Malformed);
  return kind == kTimedReward ? claimTask(call) : claimRune(call);
}

void start(Player& player) {
  player.seed()["serverSetting"]["enableMoon"] = 1;
  storedTask(player);
  if (player.scenario() == Scenario::Fresh) return;
  // An established ruler's first task ends in twenty minutes, an empire's in forty.
  const Time left = player.byScenario<Time>(0, 20 * 60, 40 * 60);
  storedTask(player) = taskEntry(0, 1, player.world().now() - kTasks.front().length + left);
  const Amount share = player.byScenario(0, 1, 3);
  player.addItems(6601, 2 * share);
  player.addItems(6602, share);
  player.addItems(6603, share);
}

const Feature moonRunes("moonRunes", [](Feature& feature) {
  feature.endpoint("claimMoonReward.php", claim);
  feature.seed = moonParts;
  feature.refresh = moonParts;
  feature.after = {"items"};
  feature.newPlayer = start;
});

}  // namespace
}  // namespace realm
