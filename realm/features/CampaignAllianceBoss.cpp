// The alliance's bosses of the campaign: a member who clears a boss level calls one up on that map, and every member
// of his alliance may strike it with an instant march until it falls or its time runs out. Its life is shared by
// them all; those who struck it share its rewards, the one who felled it takes the better ones.
#include "realm/features/Alliances.h"
#include "realm/features/Campaign.h"
#include "realm/features/Mail.h"
#include "realm/features/MarchBattle.h"

namespace realm::campaign {
namespace {

constexpr Time kBossLife = 6 * 3600;  // a boss stays this long once called up
constexpr Time kCoolDown = 10 * 60;   // between two attacks of one member, per campaign
constexpr Time kRewardLife = 3 * kDay;
// Indexed by Kind, so the order of the enum matters: Elite (1) pays 103, Epic (3) pays 106. The 0
// only fills the slot of Period, which has no reset endpoint here.
constexpr Amount kResetPrice[] = {100, 103, 0, 106};
constexpr std::size_t kMostKept = 45;  // bosses that an alliance's list remembers, the oldest go first
// Period is left out; loops over the campaigns take their kinds from here and so pass over its
// slot in tables indexed by Kind.
constexpr Kind kKinds[] = {Normal, Elite, Epic};
constexpr int kAllianceBossMarch = 11;
/// An ally felled the boss, or its time ran out, since the striker's list was read: told as a monster that has gone.
constexpr int kBossGone = 4290, kRested = 4289;

// One row of the boss table. The force holds a single troop type, and a reward of 0 or less means
// that nothing is given.
struct BossKind {
  int id = 0;
  std::string name;
  int level = 0;
  Garrison force;
  int badReward = 0, goodReward = 0;
};

/// The rows of the table that the client reads too: id, name, portrait, icon, level, troop type, troop count, might,
/// lesser reward, better reward.
std::vector<BossKind> kindsOf(World& world) {
  // The order of the rows counts: callUpAllianceBoss goes through them in turn. Rows with fewer
  // than ten cells are passed over, since cells up to f[9] are read.
  std::vector<BossKind> kinds;
  for (const CsvRow& f : world.content().rows("allianceBoss")) {
    if (f.size() < 10) continue;
    kinds.push_back({cellNumber(f[0]),
                     f[1],
                     cellNumber(f[4]),
                     {{cellNumber(f[5]), cellNumber(f[6])}},
                     cellNumber(f[8]),
                     cellNumber(f[9])});
  }
  return kinds;
}

// The result points into the given vector, so the caller must keep that vector alive while using
// the row. Null for an id that the table lacks.
const BossKind* kindOf(const std::vector<BossKind>& kinds, int id) {
  for (const auto& kind : kinds)
    if (kind.id == id) return &kind;
  return nullptr;
}

// One store per alliance, shared by its members: "bosses" by id, "members" by player, and the
// counters "next" and "nextReward". Writes through the reference change what every ally sees.
Json& storeOf(Player& player, int alliance) {
  return player.world().shared("campaignAllianceBosses")[keyOf("a", alliance)];
}

// Asking for a member creates his entry if he has none, so it may still be empty; callers test for
// "rewards" before reading it.
Json& memberOf(Json& store, Player& player) { return store["members"][keyOf("u", player.id())]; }

// Both tests are needed: a felled boss has status 0 but may have time left, while one whose time
// ran out keeps status 1. At the very second of "until" the boss is already gone.
bool isAlive(const Json& boss, Time now) { return integer(boss, "status") == 1 && integer(boss, "until") > now; }

// The pointer leads into the store, so a blow written through it is seen by the whole alliance; it
// must not be used after that boss is erased. callUpAllianceBoss asks here first, which keeps one
// living boss at most per campaign and map.
Json* livingBossOn(Json& store, Kind kind, int mapId, Time now) {
  if (!store.contains("bosses")) return nullptr;
  for (auto& [id, boss] : store["bosses"].items())
    if (integer(boss, "type") == kind && integer(boss, "mapId") == mapId && isAlive(boss, now)) return &boss;
  return nullptr;
}

// Life is the number of troops left, summed over all types, not hit points. An empty force gives
// 0, which attack takes as felled.
Amount lifeOf(const Json& force) {
  Amount life = 0;
  for (const auto& item : force.items()) life = checkedSum(life, integer(item.value()));
  return life;
}

// The inverse of forceJson: the boss's remaining troops go from the store into a fight and back
// again through this pair.
Garrison garrisonOf(const Json& force) {
  Garrison out;
  for (const auto& item : force.items()) out[idOf(item.key())] = integer(item.value());
  return out;
}

Json forceJson(const Garrison& force) {
  Json out = Json::object();
  for (const auto [type, count] : force) out[keyOf("u", type)] = count;
  return out;
}

/// The boss as the list shows it.
Json viewOf(const Json& boss, Time now) {
  // Looks at the status alone, unlike isAlive: a boss whose time ran out unfelled is listed with
  // status 1 and an alive_time of 0.
  const bool alive = integer(boss, "status") != 0;
  return {{"id", boss["id"]},           {"boss_type", boss["boss_type"]},
          {"type", boss["type"]},       {"mapId", boss["mapId"]},
          {"name", boss["name"]},       {"level", boss["level"]},
          {"finder", boss["finder"]},   {"killer", boss["killer"]},
          {"atk_cnt", boss["atk_cnt"]}, {"alive_time", alive ? std::max<Time>(0, integer(boss, "until") - now) : 0},
          {"status", alive ? 1 : 0},    {"hp", lifeOf(boss["left"])},
          {"round", boss["round"]}};
}

const char* blockOf(Kind kind) { return kind == Elite ? "elitedata" : kind == Epic ? "epicdata" : "data"; }

/// The key of a boss or a reward in a list: of one width, so that the client, which reads a block in the order of its
/// keys, lists boss 2 before boss 10.
std::string listKey(const std::string& id) {
  // "2" becomes "00000002" and "10" becomes "00000010", which sort by number. The maximum keeps
  // the unsigned subtraction from wrapping for ids longer than eight digits; those stay as they
  // are.
  return std::string(std::max<std::size_t>(8, id.size()) - id.size(), '0') + id;
}

int allianceOrRefuse(Player& player) {
  const int alliance = allianceOf(player);
  require(alliance != 0, "join an alliance first");
  return alliance;
}

// What is stored is the moment when the rest ends, not its length, so the 0 that resetCoolDown
// writes means ready at once. Each campaign has its own entry, so an attack in one doesn't hold up
// the others.
Time coolDownLeft(Json& member, Kind kind, Time now) {
  return std::max<Time>(0, integer(member, keyOf("cd.k", kind)) - now);
}

Json bossList(Player& player) {
  Json& store = storeOf(player, allianceOrRefuse(player));
  Json& member = memberOf(store, player);
  const Time now = player.now();
  Json answer{{"activeAtkTime", coolDownLeft(member, Normal, now)},
              {"activeAtkEliteTime", coolDownLeft(member, Elite, now)},
              {"activeAtkEpicTime", coolDownLeft(member, Epic, now)},
              {"rewardCount", member.contains("rewards") ? member["rewards"].size() : 0}};
  // Each block is present even when it has no bosses, so the client finds an empty object instead
  // of a missing key.
  for (const Kind kind : kKinds) answer[blockOf(kind)] = Json::object();
  if (store.contains("bosses"))
    for (const auto& [id, boss] : store["bosses"].items())
      answer[blockOf(static_cast<Kind>(integer(boss, "type")))][listKey(id)] = viewOf(boss, now);
  return answer;
}

// erase returns the next entry, so the loop must not step on after it. A reward ends at the second
// of "until", the same bound that allianceBossCounts uses.
void dropExpiredRewards(Json& member, Time now) {
  if (!member.contains("rewards")) return;
  for (auto it = member["rewards"].begin(); it != member["rewards"].end();)
    it = integer(*it, "until") <= now ? member["rewards"].erase(it) : std::next(it);
}

Json rewardList(Player& player) {
  Json& member = memberOf(storeOf(player, allianceOrRefuse(player)), player);
  const Time now = player.now();
  // Must come before the list is built: whatever remains has an alive_time above 0.
  dropExpiredRewards(member, now);
  Json answer{{"data", Json::object()}, {"elitedata", Json::object()}, {"epicdata", Json::object()}};
  if (member.contains("rewards"))
    for (const auto& [id, reward] : member["rewards"].items())
      answer[blockOf(static_cast<Kind>(integer(reward, "type")))][listKey(id)] = {
          {"reward", reward["reward"]},
          {"count", reward["count"]},
          {"boss_type", reward["boss_type"]},
          {"alive_time", integer(reward, "until") - now}};
  return answer;
}

// Pays out everything the member holds in all campaigns at once. The answer is keyed by item, not
// by reward: two rewards of one item in the same campaign come out as a single count of 2.
Json claimRewards(Player& player) {
  Json& member = memberOf(storeOf(player, allianceOrRefuse(player)), player);
  dropExpiredRewards(member, player.now());
  Json answer{{"data", Json::object()}, {"elitedata", Json::object()}, {"epicdata", Json::object()}};
  if (!member.contains("rewards")) return answer;
  for (const auto& [id, reward] : member["rewards"].items()) {
    const int item = static_cast<int>(integer(reward, "reward"));
    const Amount count = integer(reward, "count");
    player.addItems(item, count);
    add(answer[blockOf(static_cast<Kind>(integer(reward, "type")))][std::to_string(item)], count);
  }
  // Erased only after the loop, which still walks these entries; once they are gone, a second
  // claim pays nothing.
  member.erase("rewards");
  return answer;
}

Json resetCoolDown(Player& player, Kind kind) {
  Json& member = memberOf(storeOf(player, allianceOrRefuse(player)), player);
  // Checked before the gems are spent, so a member who is already rested isn't charged.
  require(coolDownLeft(member, kind, player.now()) > 0, "there is nothing to wait for", kRested);
  // Must stay ahead of the write below: when the gems are short, the cool-down remains as it was.
  player.spendGems(kResetPrice[kind]);  // refuses when the gems are short
  make(member, keyOf("cd.k", kind)) = 0;
  return Json::object();
}

// Puts one reward into the member's list, where it waits for claimRewards. The caller passes the
// member's key, as the strikers are known by their keys in "attackers".
void reward(Json& store, const std::string& memberKey, Kind kind, const Json& boss, int item, Time now) {
  if (item <= 0) return;
  Json& rewards = store["members"][memberKey]["rewards"];
  // The number comes from a counter of the whole alliance, so the two rewards that the feller gets
  // for one boss land under different keys.
  add(store["nextReward"], 1);
  rewards[std::to_string(integer(store, "nextReward"))] = {
      {"reward", item}, {"count", 1}, {"boss_type", boss["boss_type"]}, {"type", kind}, {"until", now + kRewardLife}};
}

/// The striker's report of a blow at a boss: his troops and the boss's, and whether the boss fell to it.
void fileBossReport(City city, Amount levelId, bool felled, const Json& fght, const Json& glory, int knightId) {
  Player& player = city.player();
  Json entry = mail::bossBlowEntry(city, kAllianceBossMarch, felled ? 1 : 0, 0);
  entry["side1AllianceId"] = allianceOf(player);
  entry["boxContent"] = {
      {"winner", felled ? 1 : 0}, {"fght", fght},           {"FXId", 0},           {"rnds", 1}, {"lid", levelId},
      {"s1Kid", knightId},        {"loot", Json::object()}, {"gloryResult", glory}};
  mail::fileReport(player.world(), std::move(entry));
}

// Checks come first, then the march, then the fight against the troops that earlier blows left;
// only afterwards are the boss, the cool-down and the rewards written. Losing still costs the
// cool-down and counts as a blow. No energy is spent here; the answer just carries the energy
// block as it stands.
Json attack(Call& call, Kind kind) {
  const City city = call.city();
  Player& player = city.player();
  Json& store = storeOf(player, allianceOrRefuse(player));
  Json& member = memberOf(store, player);
  const Time now = player.now();
  const Amount levelId = call.form.amount("levelId");
  // Undoes allianceBossLevelOf: 1001999 / 1000 gives map 1001, and the next line turns it back
  // into 1001999. A level such as 1001005 gives the same map but fails that comparison.
  const int mapId = static_cast<int>(levelId / 1000);
  require(levelId == allianceBossLevelOf(mapId), "that is no boss's level");
  Json* boss = livingBossOn(store, kind, mapId, now);
  require(boss != nullptr, "no boss stands on that map", kBossGone);
  require(coolDownLeft(member, kind, now) == 0, "your troops still rest from the last attack");
  // Kept in a variable of its own because row points into it until the rewards are given.
  const auto kinds = kindsOf(player.world());
  const BossKind* row = kindOf(kinds, static_cast<int>(integer(*boss, "boss_type")));
  // Settled before any troops march, since the row's rewards are needed if this blow fells the
  // boss.
  require(row != nullptr, "that boss is unknown");

  // A fight of the campaign is no journey on the map: its march is bound for its own city.
  const MarchOrder order = MarchOrder::read(call.form, Spot::of(city));
  March::requireRoom(city, order.type, order.troops, order.knightId);
  // A copy of what is left, not the full force of the table. If 1000 troops stood and the last
  // blow left 600, this fight starts against 600; what remains of the copy after the fight is
  // stored again below.
  Garrison enemy = garrisonOf((*boss)["left"]);
  const March march = March::send(city, order);
  Json fght, glory;
  const bool won = fightEnemy(march, enemy, &fght, &glory);
  // The march ends within the request that sent it, ahead of the reading of the city's units for
  // the answer.
  march.end(city);

  (*boss)["left"] = forceJson(enemy);
  add((*boss)["atk_cnt"], 1);
  add((*boss)["round"], 1);
  (*boss)["attackers"][keyOf("u", player.id())] = 1;
  // Runs from the time at which the request began, whether the blow was won or lost.
  make(member, keyOf("cd.k", kind)) = now + kCoolDown;
  // Decided by the troops left, not by the outcome of the fight: a won fight that leaves troops
  // standing doesn't fell the boss.
  const bool felled = lifeOf((*boss)["left"]) == 0;
  if (felled) {
    (*boss)["status"] = 0;
    (*boss)["killer"] = player.name();
    // The striker was entered in "attackers" above, so he is among those paid here. If u7 and u9
    // struck and u9 felled the boss, u7 gets the lesser reward and u9 both. A member who struck
    // several times has one entry and gets one lesser reward.
    for (const auto& attacker : (*boss)["attackers"].items())
      reward(store, attacker.key(), kind, *boss, row->badReward, now);
    reward(store, keyOf("u", player.id()), kind, *boss, row->goodReward, now);
  }
  // The report, the march and the answer name a winner only when the boss fell, so a won fight
  // that leaves it standing is told as 0.
  fileBossReport(city, levelId, won && felled, fght, glory, order.knightId);
  const Json result{{"marchType", kAllianceBossMarch},   {"lid", levelId},
                    {"winner", won && felled ? 1 : 0},   {"fght", fght},
                    {"boss_type", (*boss)["boss_type"]}, {"eliteAlliance", kind}};
  Json answer{{"lid", levelId},
              {"updateMarch", {{keyOf("c", city.id()), {{keyOf("m", march.id()), result}}}}},
              {"winner", won && felled ? 1 : 0},
              {"fght", fght},
              {"s1Kid", order.knightId},
              {"rnds", ""},
              {"isDaturaSkillEffect", 0},
              {"xp", 0},
              {"boss_type", (*boss)["boss_type"]},
              {"eliteAlliance", kind},
              {"allianceBoss", viewOf(*boss, now)},
              {"gloryResult", glory},
              {"resource", {{"gold", 0}, {"r1", 0}, {"r2", 0}, {"r3", 0}, {"r4", 0}}},
              {"item", Json::object()},
              {"finishResult", {{"key_dropped", 0}, {"activated", 0}, {"map_unlocked", 0}}},
              {"levelHistory", {{"lid", levelId}, {"status", felled ? 0 : 1}, {"npc_life", lifeOf((*boss)["left"])}}},
              {"mapHistory", {{"stt", 0}}},
              {"energy_data", energyData(player, kind)},
              {"updateSeed", player.updateSeed()}};
  // Read last, so that the counts are those after the march has ended.
  for (const auto& held : city.seed("units").items())
    answer["updateCityUnits"][keyOf("c", city.id())][keyOf("u", idOf(held.key()))] = held.value();
  return answer;
}

/// The seed's blocks of the maps on which a boss of the player's alliance stands.
void showBosses(Player& player, Json& seed) {
  const int alliance = allianceOf(player);
  seed["apResetCdGem"] = kResetPrice[Normal];
  seed["apEliteResetCdGem"] = kResetPrice[Elite];
  seed["apEpicResetCdGem"] = kResetPrice[Epic];
  // Indexed by Kind like kResetPrice; the third slot is Period's and merely keeps Epic at index 3.
  const char* keys[] = {"activeApLevel", "activeApEliteLevel", "", "activeApEpicLevel"};
  // Written before the alliance is looked up, so a ruler without one gets empty blocks too.
  for (const Kind kind : kKinds) seed[keys[kind]] = Json::object();
  if (alliance == 0) return;
  Json& store = storeOf(player, alliance);
  if (!store.contains("bosses")) return;
  const Time now = player.now();
  for (const auto& [id, boss] : store["bosses"].items())
    if (isAlive(boss, now))
      seed[keys[integer(boss, "type")]][std::to_string(integer(boss, "mapId"))] = {
          {"boss_type", boss["boss_type"]}, {"bossId", boss["id"]}, {"alive_time", integer(boss, "until") - now}};
}

// Searches by the numeric id because the keys are text, where "10" sorts before "2" and the first
// entry need not be the oldest. Age alone decides, whether the boss still stands or not.
void forgetOldest(Json& bosses) {
  while (bosses.size() > kMostKept) {
    auto oldest = bosses.begin();
    for (auto it = bosses.begin(); it != bosses.end(); ++it)
      if (integer(*it, "id") < integer(*oldest, "id")) oldest = it;
    bosses.erase(oldest);
  }
}

/// A ruler who starts well on his way finds a boss on the campaign's first map for his alliance.
void startPlayer(Player& player) {
  // Only human players outside the Fresh scenario who already belong to an alliance get this first
  // boss.
  if (!player.isHuman() || player.scenario() == Scenario::Fresh || allianceOf(player) == 0) return;
  callUpAllianceBoss(player, Normal, 1001);
}

const Feature feature("campaignAllianceBosses", [](Feature& feature) {
  // Both are named because startPlayer needs the player's alliance to be known when it runs.
  feature.after = {"alliances", "campaign"};
  feature.newPlayer = startPlayer;
  feature.seed = [](Player& player, Json& seed) { showBosses(player, seed); };
  feature.refresh = [](Player& player, Json& seed) { showBosses(player, seed); };
  feature.endpoint("allianceBoss.php", "type", "bossList", [](Call& call) { return bossList(call.player()); });
  feature.endpoint("allianceBoss.php", "type", "rewardList", [](Call& call) { return rewardList(call.player()); });
  feature.endpoint("allianceBoss.php", "type", "claimReward", [](Call& call) { return claimRewards(call.player()); });
  feature.endpoint("allianceBoss.php", "type", "resetCD",
                   [](Call& call) { return resetCoolDown(call.player(), Normal); });
  feature.endpoint("allianceBoss.php", "type", "eliteResetCD",
                   [](Call& call) { return resetCoolDown(call.player(), Elite); });
  feature.endpoint("allianceBoss.php", "type", "epicResetCD",
                   [](Call& call) { return resetCoolDown(call.player(), Epic); });
  // Attacks have a page for each campaign, while the lists, claims and resets share one page and
  // are told apart by "type".
  feature.endpoint("marchAlliance.php", [](Call& call) { return attack(call, Normal); });
  feature.endpoint("marchEliteAlliance.php", [](Call& call) { return attack(call, Elite); });
  feature.endpoint("marchEpicAlliance.php", [](Call& call) { return attack(call, Epic); });
});

}  // namespace

// Map 1001 gives 1001999. The id is widened to Amount before the multiplication, so large map ids
// don't overflow an int. attack relies on the factor of 1000 to get the map back.
Amount allianceBossLevelOf(int mapId) { return Amount(mapId) * 1000 + 999; }

Json callUpAllianceBoss(Player& player, Kind kind, int mapId) {
  const int alliance = allianceOf(player);
  if (alliance == 0) return nullptr;
  Json& store = storeOf(player, alliance);
  const Time now = player.now();
  // A boss that was felled or whose time ran out doesn't block a new one, even while the list
  // still remembers it.
  if (livingBossOn(store, kind, mapId, now) != nullptr) return nullptr;
  const auto kinds = kindsOf(player.world());
  // Guards the remainder below against division by zero, and comes before the counter is raised.
  if (kinds.empty()) return nullptr;
  add(store["next"], 1);
  const Amount id = integer(store, "next");
  // Ids start at 1, hence the subtraction: with three rows, bosses 1, 2 and 3 take rows 0, 1 and
  // 2, and boss 4 takes row 0 again. The counter is shared by the alliance's campaigns, so neither
  // map nor campaign chooses the row.
  const BossKind& row = kinds[static_cast<std::size_t>(id - 1) % kinds.size()];
  // Name, level and force are copied from the row and stay with the boss. The rewards are not:
  // attack looks them up by boss_type when the boss falls.
  Json boss{{"id", id},
            {"boss_type", row.id},
            {"type", kind},
            {"mapId", mapId},
            {"name", row.name},
            {"level", row.level},
            {"finder", player.name()},
            {"killer", ""},
            {"atk_cnt", 0},
            {"round", 0},
            {"status", 1},
            {"until", now + kBossLife},
            {"left", forceJson(row.force)},
            {"attackers", Json::object()}};
  store["bosses"][std::to_string(id)] = boss;
  // The boss just added has the highest id, so it isn't the one dropped.
  forgetOldest(store["bosses"]);
  return {{"boss_type", row.id}, {"bossId", id}, {"alive_time", kBossLife}, {"mapid", mapId}};
}

Json allianceBossCounts(Player& player) {
  // Index 0 is the normal campaign, 1 the harder ones; without an alliance all four figures stay
  // 0.
  Amount bosses[2] = {0, 0}, rewards[2] = {0, 0};
  // The page tells two figures of each; the epic campaign's bosses count among the harder ones.
  const auto harder = [](Amount kind) { return kind == Normal ? 0 : 1; };
  if (const int alliance = allianceOf(player); alliance != 0) {
    Json& store = storeOf(player, alliance);
    const Time now = player.now();
    if (store.contains("bosses"))
      for (const auto& [id, boss] : store["bosses"].items())
        if (isAlive(boss, now)) ++bosses[harder(integer(boss, "type"))];
    // Reads by path instead of through memberOf, so that counting doesn't create an entry for a
    // player who has none. Expired rewards are passed over here, not erased.
    const Json& member = at(store, "members." + keyOf("u", player.id()));
    if (member.is_object() && member.contains("rewards"))
      for (const auto& [id, reward] : member["rewards"].items())
        if (integer(reward, "until") > now) ++rewards[harder(integer(reward, "type"))];
  }
  return {{"pveBossCnt", bosses[0]},
          {"pveEliteBossCnt", bosses[1]},
          {"pveRewardAvaliabeCnt", rewards[0]},
          {"pveEliteRewardAvaliabeCnt", rewards[1]}};
}

}  // namespace realm::campaign
