// The world boss: each day a monster of the event center rises for the whole realm. Every ruler's march strikes it
// at once and its life falls for all; the realm's lords strike it as the hours pass. It falls when its life is gone,
// and once the results are counted every ruler who struck it claims the prize of his rank once, on the event's page
// of the event center, until the end of the next day. A wheel of encouragement, spun for gems or war drums, lends the
// attacker a buff chosen by the realm.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/EventKinds.h"
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

/// The kind of march that attacks it, as the client's march dialog counts its room.
constexpr int kWorldBossMarch = 16;
constexpr int kWorldBossType = 18, kFirstId = 800'000, kPageSize = 5;
constexpr Time kRises = kHour, kSets = 22 * kHour, kCounted = 23 * kHour, kCountingAfterFall = 10 * 60;
constexpr int kFreeAttacks = 3, kChancePrice = 50, kMostBought = 5, kSpinPrice = 20, kDrum = 8200, kDrumsPerSpin = 1;
constexpr int kNoPrize = 0, kPrize = 1, kClaimed = 2;
constexpr int kKeptChats = 20;
/// The kind of chat line that tells of a ruler's strike, drawn in the system's colour.
constexpr int kStrikeLine = 1;
/// The realm's lords together take at most this share of the boss's life by sunset.
constexpr double kLordsShare = 0.45;
enum Code { NotRunning = 4301, NoChance = 4302, NoMoreChances = 4303, NoTroops = 4304, ChancesFull = 4305 };
/// The prize is claimed through the event center, and refused in its words, which the game knows: a prize claimed
/// already shows as taken there.
enum PrizeCode { NotCounted = 1671, AlreadyClaimed = 1672, NothingWon = 1673 };

/// Kind and percentage of each of the wheel's sectors, numbered from 1.
constexpr std::array<std::pair<int, int>, 8> kBuffs{
    {{1, 10}, {2, 5}, {3, 10}, {4, 5}, {1, 20}, {2, 10}, {3, 20}, {4, 10}}};

struct Day {
  int id;
  /// Counted: when the results are in, unless the boss fell earlier. Claims end with the next day, as the realm
  /// keeps a boss for a day after its own.
  Time start, end, counted, claimsEnd;
};

Day dayOf(Time when) {
  const Time midnight = when - when % kDay;
  return {kFirstId + static_cast<int>(midnight / kDay % 100'000), midnight + kRises, midnight + kSets,
          midnight + kCounted, midnight + 2 * kDay};
}

std::optional<Day> dayNamed(Time now, int eventId) {
  for (const Day& day : {dayOf(now), dayOf(now - kDay)})
    if (day.id == eventId) return day;
  return std::nullopt;
}

Amount maxLifeOf(World& world) { return world.scenario() == Scenario::Empire ? 400'000'000 : 300'000; }

Json& bossOf(World& world, const Day& day) {
  Json& all = world.shared("worldBoss");
  Json& boss = all[std::to_string(day.id)];
  if (boss.is_null()) {
    boss = {{"maxLife", maxLifeOf(world)}, {"damage", Json::object()}, {"chats", Json::array()}};
    // Only today's and yesterday's bosses are kept.
    for (auto it = all.begin(); it != all.end();) it = std::stoi(it.key()) < day.id - 1 ? all.erase(it) : std::next(it);
  }
  return boss;
}

Time fallenAt(const Json& boss) { return integer(boss, "fallenAt"); }
/// When its attacks stop: sunset, or its fall.
Time endOf(const Json& boss, const Day& day) { return fallenAt(boss) > 0 ? fallenAt(boss) : day.end; }
Time countedOf(const Json& boss, const Day& day) {
  return fallenAt(boss) > 0 ? fallenAt(boss) + kCountingAfterFall : day.counted;
}

struct Striker {
  int id;
  Amount damage;
};

/// What the lords have struck by now: a steady share of the boss's life each hour, different for each lord.
Amount lordDamage(World& world, const Json& boss, const Day& day, int lord, std::size_t lords) {
  const Time until = std::min(world.now(), endOf(boss, day));
  if (until <= day.start || lords == 0) return 0;
  const double perHour =
      kLordsShare * double(integer(boss, "maxLife")) / double(lords) / double((kSets - kRises) / kHour);
  const double weight = 0.5 + double(lord % 7) / 6;
  return Amount(perHour * weight * double(until - day.start) / double(kHour) / 1.5);
}

std::vector<Striker> strikers(World& world, const Json& boss, const Day& day) {
  std::vector<Striker> all;
  const std::vector<int> lords = computerLords(world);
  for (const int lord : lords)
    if (const Amount damage = lordDamage(world, boss, day, lord, lords.size()); damage > 0)
      all.push_back({lord, damage});
  for (const auto& [key, damage] : at(boss, "damage").items()) all.push_back({std::stoi(key), integer(damage)});
  std::ranges::stable_sort(all, [](const Striker& a, const Striker& b) { return a.damage > b.damage; });
  return all;
}

Amount lifeOf(World& world, const Json& boss, const Day& day) {
  Amount struck = 0;
  for (const Striker& striker : strikers(world, boss, day)) struck = checkedSum(struck, striker.damage);
  return std::max<Amount>(0, integer(boss, "maxLife") - struck);
}

int rankOf(const std::vector<Striker>& all, int playerId) {
  const auto mine = std::ranges::find(all, playerId, &Striker::id);
  return mine == all.end() ? 0 : static_cast<int>(mine - all.begin()) + 1;
}

struct Prize {
  std::vector<std::pair<int, Amount>> items;
};

Prize prizeOf(int rank) {
  if (rank == 1) return {{{10007, 2}, {kDrum, 3}}};
  if (rank >= 2 && rank <= 3) return {{{10007, 1}, {kDrum, 2}}};
  if (rank >= 4 && rank <= 10) return {{{10005, 2}, {kDrum, 1}}};
  if (rank > 10) return {{{kDrum, 1}}};
  return {};
}

Json rewardJson(const Prize& prize) {
  Json reward = Json::array();
  for (const auto& [item, count] : prize.items) reward.push_back({{"id", item}, {"num", count}});
  return reward;
}

Json& mineOf(Player& player, const Day& day) {
  Json& mine = player.own("worldBoss")[std::to_string(day.id)];
  if (mine.is_null()) mine = {{"left", kFreeAttacks}, {"bought", 0}, {"buff", -1}};
  return mine;
}

/// Whether the player struck this boss; asked before his own record of its day is made.
bool struck(const Json& boss, const Player& player) {
  return !boss.is_null() && at(boss, "damage").contains(std::to_string(player.id()));
}

int prizeState(Player& player, World& world, const Json& boss, const Day& day) {
  if (world.now() <= countedOf(boss, day)) return kNoPrize;
  if (integer(mineOf(player, day), "claimed") > 0) return kClaimed;
  return at(boss, "damage").contains(std::to_string(player.id())) ? kPrize : kNoPrize;
}

Json rankPage(World& world, const std::vector<Striker>& all, int page) {
  const int pages = std::max(1, static_cast<int>((all.size() + kPageSize - 1) / kPageSize));
  page = std::clamp(page, 1, pages);
  Json ranks = Json::array();
  for (std::size_t at = std::size_t(page - 1) * kPageSize; at < all.size() && at < std::size_t(page * kPageSize);
       ++at) {
    const int rank = static_cast<int>(at) + 1;
    ranks.push_back({{"rank", rank},
                     {"name", world.player(all[at].id).name()},
                     {"score", std::to_string(all[at].damage)},
                     {"reward", rewardJson(prizeOf(rank))},
                     {"glory", 0},
                     {"high", 1}});
  }
  return {{"page", page}, {"total", pages}, {"ranks", ranks}};
}

Json eventTree(Call& call, const Day& day) {
  World& world = call.world;
  Player& player = call.player();
  Json& boss = bossOf(world, day);
  Json& mine = mineOf(player, day);
  const auto all = strikers(world, boss, day);
  const int rank = rankOf(all, player.id());
  const bool bought = integer(mine, "bought") >= kMostBought;
  Json buff = Json::object();
  for (std::size_t k = 0; k < kBuffs.size(); ++k)
    buff[std::to_string(k + 1)] = Json::array({kBuffs[k].first, kBuffs[k].second});
  Json ranking = rankPage(world, all, rank > 0 ? (rank - 1) / kPageSize + 1 : 1);
  const auto score = std::ranges::find(all, player.id(), &Striker::id);
  ranking["myScore"] = {{"name", player.name()},
                        {"score", score == all.end() ? "0" : std::to_string(score->damage)},
                        {"rank", rank > 0 ? std::to_string(rank) : ""}};
  const Time now = world.now();
  return {
      {"eventId", day.id},
      {"eventType", kWorldBossType},
      {"name", spoken(player, "The Ashen Behemoth")},
      {"image", "event_worldboss"},
      {"desc1", spoken(player, "Strike the behemoth with your marches before it falls.")},
      {"desc2",
       spoken(player,
              "Each day the Ashen Behemoth rises over the realm. Every march that you send at it strikes at once, and "
              "its life falls for every ruler. You have three attacks a day and may buy more. The wheel of "
              "encouragement lends your attacks a buff. When it falls, or at sunset, every ruler who struck it claims "
              "the prize of his rank on the boss's page of the Events, once the results are counted.")},
      {"scoreName", "WorldBoss.Damage"},
      {"startTime", day.start},
      {"endTime", endOf(boss, day)},
      // The event center offers the claim until then; its status 2 says the results are counted, and until
      // they are the center's row leads to the boss's own pane.
      {"rewardEndTime", day.claimsEnd},
      {"status", now < day.start               ? 0
                 : now <= countedOf(boss, day) ? 1
                                               : 2},
      {"prize", prizeState(player, world, boss, day)},
      {"isCrossWorld", 0},
      {"allianceOrIndividual", 1},
      {"config",
       {{"itemidcount", fmt::format("{}:{}", kDrum, kDrumsPerSpin)},
        {"starsilvercost", kSpinPrice},
        {"freeattack", fmt::format("{}:{}", integer(mine, "left"), kFreeAttacks)},
        {"price", bought ? 0 : kChancePrice},
        {"activatedbuff", integer(mine, "buff")},
        {"buff", buff}}},
      {"ranking", ranking}};
}

/// The event that the HUD leads to: today's.
Day shown(Time now) { return dayOf(now); }

std::optional<Json> answer(Call& call, int eventId, const std::string& type) {
  const auto day = dayNamed(call.now(), eventId);
  if (!day) return std::nullopt;
  if (type == "detail") return Json{{"event", eventTree(call, *day)}};
  Json& boss = bossOf(call.world, *day);
  if (type == "ranking")
    return Json{{"ranking", rankPage(call.world, strikers(call.world, boss, *day), call.form.numberOr("page", 1))}};
  Player& player = call.player();
  require(call.now() > countedOf(boss, *day), "the results are not counted yet", NotCounted);
  Json& mine = mineOf(player, *day);
  require(integer(mine, "claimed") == 0, "this prize has already been claimed", AlreadyClaimed);
  const Prize prize = prizeOf(rankOf(strikers(call.world, boss, *day), player.id()));
  require(at(boss, "damage").contains(std::to_string(player.id())) && !prize.items.empty(),
          "you did not strike the boss", NothingWon);
  Json rewards = Json::array();
  for (const auto& [item, count] : prize.items) {
    player.addItems(item, count);
    rewards.push_back({{"itemId", item}, {"quantity", count}});
  }
  mine["claimed"] = 1;
  // As for every event of the center, the client adds the rewards that the answer lists.
  return Json{{"reward", rewards}, {"glory", 0}, {"eventId", day->id}, {"prize", kClaimed}};
}

Day runningDay(Call& call) {
  const auto day = dayNamed(call.now(), call.form.number(call.form.has("eventId") ? "eventId" : "wheelid"));
  require(day.has_value(), "no such world boss", NotRunning);
  return *day;
}

void requireRunning(Call& call, const Day& day) {
  const Json& boss = bossOf(call.world, day);
  require(fallenAt(boss) == 0 && call.now() >= day.start && call.now() <= day.end,
          "the world boss is not there to be fought", NotRunning);
}

Json spin(Call& call) {
  const Day day = runningDay(call);
  requireRunning(call, day);
  Player& player = call.player();
  if (call.form.number("wheeltype") == 1)
    player.spendGems(kSpinPrice);
  else
    player.takeItems(kDrum, kDrumsPerSpin);
  const int slot = static_cast<int>(call.world.random(1, Amount(kBuffs.size())));
  mineOf(player, day)["buff"] = slot;
  return {{"slot", slot}, {"updateSeed", player.updateSeed()}};
}

Json buyChance(Call& call) {
  const Day day = runningDay(call);
  requireRunning(call, day);
  Player& player = call.player();
  Json& mine = mineOf(player, day);
  require(integer(mine, "bought") < kMostBought, "no more attacks can be bought today", NoMoreChances);
  require(integer(mine, "left") < kFreeAttacks, "the attacks are full", ChancesFull);
  player.spendGems(kChancePrice);
  mine["left"] = integer(mine, "left") + 1;
  mine["bought"] = integer(mine, "bought") + 1;
  return {{"updateSeed", player.updateSeed()}};
}

/// The blow's report, for the striker alone: his troops, none of whom fall, and the damage as its score.
void fileBlow(Player& player, City city, const std::map<int, Amount>& troops, Amount damage) {
  constexpr int kWorldBossReport = 16;
  Json group = Json::object();
  for (const auto& [type, count] : troops)
    group[keyOf("u", type)] = {{"a0", count}, {"a1", count}, {"a2", 0}, {"a3", 0}};
  Json entry = mail::bossBlowEntry(city, kWorldBossReport, 1, damage);
  entry["boxContent"] = {{"winner", 1},
                         {"might", damage},
                         {"FXId", 0},
                         {"rnds", 1},
                         {"fght", {{"s0", Json::object()}, {"s1", {{keyOf("r", player.race()), group}}}}}};
  mail::fileReport(player.world(), std::move(entry));
}

Json fight(Call& call) {
  const Day day = runningDay(call);
  requireRunning(call, day);
  Player& player = call.player();
  Json& mine = mineOf(player, day);
  require(integer(mine, "left") >= 1, "no attack is left today", NoChance);
  const City city = call.city();
  const std::map<int, Amount> troops = call.form.numbered("u");
  require(!troops.empty(), "an attack needs troops", NoTroops);
  March::requireRoom(city, kWorldBossMarch, troops, call.form.numberOr("kid", 0));
  Amount power = 0;
  for (const auto& [type, count] : troops) {
    require(count > 0 && city.troops(type) >= count, "the city lacks those troops", NoTroops);
    const Json& unit = at(player.troopTable(), keyOf("unit.u", type));
    power = checkedSum(power, checkedProduct(count, integer(unit, "s.a1")));
  }
  const int buff = static_cast<int>(integer(mine, "buff"));
  const int percent = buff >= 1 && buff <= int(kBuffs.size()) ? kBuffs[std::size_t(buff - 1)].second : 0;
  Json& boss = bossOf(call.world, day);
  const Amount life = lifeOf(call.world, boss, day);
  const Amount damage = std::min(life, std::max<Amount>(1, power * (100 + percent) / 100));
  Json& struck = boss["damage"][std::to_string(player.id())];
  struck = checkedSum(integer(struck), damage);
  mine["left"] = integer(mine, "left") - 1;
  // The striker's pane tells the realm's chat of the blow once, right after it lands.
  mine["untold"] = integer(mine, "untold") + 1;
  if (damage >= life) boss["fallenAt"] = call.now();
  fileBlow(player, city, troops, damage);
  return {{"updateMarch", {{"might", std::to_string(damage)}, {"winner", damage >= life ? 1 : 0}}},
          {"updateSeed", player.updateSeed()}};
}

Json chats(Call& call) {
  const Day day = runningDay(call);
  Json lines = Json::array();
  for (const Json& chat : at(bossOf(call.world, day), "chats")) lines.push_back(chat);
  return {{"data", {{"newChats", lines}}}};
}

/// The line that tells of a strike is the realm's own: it names the ruler who struck, and it is posted only for a
/// blow that he has struck and not yet told. What the client offers as the text and kind of the line is not taken,
/// or any ruler could post in another's name.
Json sendChat(Call& call) {
  const Day day = runningDay(call);
  Player& player = call.player();
  Json& mine = mineOf(player, day);
  if (integer(mine, "untold") < 1) return {};
  mine["untold"] = integer(mine, "untold") - 1;
  Json& lines = bossOf(call.world, day)["chats"];
  lines.push_back(Json::array({call.now(), player.name() + " strikes the boss!", player.name(), kStrikeLine}));
  if (lines.size() > kKeptChats) lines.erase(lines.begin());
  return {};
}

[[maybe_unused]] const bool listed = [] {
  eventKinds().push_back({answer, {}, [](Call& call, Json& events) {
                            // Yesterday's boss stays listed while its prize waits for the ruler, or once he has it.
                            const Day today = shown(call.now()), yesterday = dayOf(call.now() - kDay);
                            const Json& kept = at(call.world.shared("worldBoss"), std::to_string(yesterday.id));
                            std::vector<Day> days{today};
                            if (struck(kept, call.player()) &&
                                prizeState(call.player(), call.world, kept, yesterday) != kNoPrize)
                              days.push_back(yesterday);
                            for (const Day& day : days) {
                              Json tree = eventTree(call, day);
                              tree.erase("ranking");
                              events.push_back(std::move(tree));
                            }
                          }});
  return true;
}();

const Feature worldBoss("worldBoss", [](Feature& feature) {
  feature.endpoint("wheelGameRoll.php", "action", "getworldBossBuy", spin);
  feature.endpoint("fillupWorldBossAttack.php", buyChance);
  feature.endpoint("marchWorldBossFight.php", fight);
  feature.endpoint("getWorldBossChat.php", chats);
  feature.endpoint("sendWorldBossChat.php", sendChat);
  feature.after = {"events"};
  const auto hud = [](Player& player, Json& answer) {
    answer["geEvent"]["worldboss"] = shown(player.now()).id;
    // A prize that waits shows on the event center's button, beside those of the center's own events.
    World& world = player.world();
    for (const Day& day : {dayOf(player.now()), dayOf(player.now() - kDay)}) {
      const Json& boss = at(world.shared("worldBoss"), std::to_string(day.id));
      if (!struck(boss, player) || prizeState(player, world, boss, day) != kPrize) continue;
      answer["geEvent"]["events"].push_back({{"eventId", day.id},
                                             {"startTime", day.start},
                                             {"endTime", endOf(boss, day)},
                                             {"rewardEndTime", day.claimsEnd},
                                             {"prize", kPrize}});
    }
  };
  feature.seed = hud;
  feature.refresh = hud;
  feature.newPlayer = [](Player& player) { player.addItems(kDrum, player.byScenario(0, 3, 20)); };
});

}  // namespace
}  // namespace realm
