// The ladder war: a weekly season in which every ruler who joins keeps one standing defence, a knight and troops of
// one city, on a shared ladder of ranks. The season is announced, then runs, then pays its prizes by rank; its state
// goes out with the ruler's seed and every refresh as "LadderWar".
#include <cmath>

#include "realm/Feature.h"
#include "realm/News.h"
#include "realm/Speech.h"
#include "realm/features/Alliances.h"
#include "realm/features/EventKinds.h"
#include "realm/features/Knights.h"
#include "realm/features/LadderWar.h"
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/features/Reports.h"
#include "realm/features/Worlds.h"
#include "realm/world/Tile.h"

namespace realm {

namespace ladder {

constexpr Time kDay = 24 * 3600, kWeek = 7 * kDay;
/// The week's phases: a day of notice, five of war and one of prizes.
constexpr Time kPrepare = kDay, kWar = 5 * kDay;

Season seasonAt(Time now) {
  const Time notify = now - now % kWeek;
  return {notify / kWeek, notify, notify + kPrepare, notify + kPrepare + kWar, notify + kWeek};
}

Json& ladderOf(World& world, const Season& season) {
  Json& ladder = world.shared("ladderWar")[std::to_string(season.id)];
  if (ladder.is_array()) return ladder;
  // A new season's ladder starts with the realm's own lords; rulers join it by deploying.
  ladder = Json::array();
  for (const int id : computerLords(world)) ladder.push_back(id);
  return ladder;
}

int rankOf(const Json& ladder, int playerId) {
  for (std::size_t index = 0; index < ladder.size(); ++index)
    if (ladder[index].get<int>() == playerId) return int(index) + 1;
  return 0;
}

Json& deployment(Player& player) {
  Json& record = player.seed()["LadderWar"];
  if (!record.is_object()) record = {{"cityId", 0}, {"knightId", 0}, {"troopNum", 0}, {"tacticsTroopNum", 0}};
  return record;
}

void requireSeason(const Call& call) {
  const Season season = seasonAt(call.now());
  require(call.now() < season.end, "the ladder war is paying its prizes", kNotInSeason);
  require(call.form.amountOr("eventId", season.id) == season.id, "that ladder war is over", kNotInSeason);
}

}  // namespace ladder

namespace {

using namespace ladder;

constexpr int kIdle = 1, kOnLadder = 11;
constexpr Amount kPageSize = 20;
constexpr int kAlreadyDeployed = 1651, kNoRungPrize = 1656, kRungPrizeClaimed = 1657;
constexpr int kRewardCalculating = 0, kRewardAvailable = 2, kNoReward = 3, kRewardClaimed = 4;
constexpr std::pair<int, Amount> kPrizes[] = {{3, 5}, {3, 3}, {3, 3}, {2, 2}};

Json prizeOf(int rank) {
  Json reward = Json::object();
  if (rank < 1) return reward;
  const auto& [item, count] = kPrizes[std::min<std::size_t>(std::size_t(rank - 1), std::size(kPrizes) - 1)];
  reward["a0"] = {{"id", item}, {"num", count}};
  return reward;
}

Json currentEvent(Player& player) {
  const Season season = seasonAt(player.world().now());
  const Time now = player.world().now();
  // Only a ladder that exists is read here: a sign-in makes none.
  const Json& ladders = player.world().shared("ladderWar");
  const Json& ladder = ladders.is_object() ? at(ladders, std::to_string(season.id)) : ladders;
  const int rank = ladder.is_array() ? rankOf(ladder, player.id()) : 0;
  const bool over = now >= season.end;
  const bool taken = integer(at(player.own("ladderWar"), "claimed"), std::to_string(season.id)) > 0;
  const int rewardState = !over       ? kRewardCalculating
                          : rank == 0 ? kNoReward
                          : taken     ? kRewardClaimed
                                      : kRewardAvailable;
  return {
      {"eventId", season.id},
      {"notifyTime", season.notify},
      {"startTime", season.start},
      {"endTime", season.end},
      {"rewardEndTime", season.rewardEnd},
      {"isCrossWorld", 0},
      {"isTroopLoss", 0},
      {"isChangeDefTroop", 1},
      {"isChangeDeploy", 1},
      {"des2", spoken(player,
                      "Place a knight and troops on your rung. Challenge rulers up to five rungs above you; beat their "
                      "defence and you change places. When the war ends, every rung earns its prize.")},
      {"rewardState", rewardState},
      {"prize", rewardState == kRewardAvailable ? 1
                : rewardState == kRewardClaimed ? 2
                                                : 0},
      {"ladderinfo",
       {{"scoutCost", kScoutCost}, {"resumeAttackCost", kResumeAttackCost}, {"attackInterval", kAttackInterval}}}};
}

void addLadderWar(Player& player, Json& target) {
  Json record = deployment(player);
  record["currentingoladderWar"] = currentEvent(player);
  target["LadderWar"] = std::move(record);
  // The tab shows unless the realm has switched it off for this player.
  if (!target.contains("ladderWarTabFlag")) target["ladderWarTabFlag"] = 1;
}

Json board(Call& call) {
  const Season season = seasonAt(call.now());
  Json& ladder = ladderOf(call.world, season);
  // A search lists only the rungs whose ruler's name holds the words typed, in capitals or not, each at its own rank,
  // as the realm's other boards find them.
  const std::string keyword = lowerCase(trimmed(call.form.textOr("keyword")));
  const bool searching = call.form.textOr("action") == "2" && !keyword.empty();
  // Until the war begins the ladder is still being drawn up: no rung is shown, nor challenged.
  const bool begun = call.now() >= season.start;
  std::vector<int> shown;
  for (int index = 0; begun && index < int(ladder.size()); ++index)
    if (!searching ||
        lowerCase(call.world.player(ladder[std::size_t(index)].get<int>()).name()).find(keyword) != std::string::npos)
      shown.push_back(index);
  const int total = int(shown.size());
  int page = call.form.numberOr("page", -1);
  if (page < 0) page = searching ? 0 : std::max(rankOf(ladder, call.player().id()) - 1, 0) / int(kPageSize);
  Json ranks = Json::object();
  for (int at = page * int(kPageSize), row = 0; at < total && row < int(kPageSize); ++at, ++row) {
    const int index = shown[std::size_t(at)];
    Player& ruler = call.world.player(ladder[std::size_t(index)].get<int>());
    // Every rung is of this world; a ruler names it, and his alliance, as on the realm's other boards.
    Json& rung = ranks[keyOf("a", row)] = {{"rank", index + 1},
                                           {"name", ruler.name()},
                                           {"userId", ruler.id()},
                                           {"race", ruler.race()},
                                           {"allianceId", allianceOf(ruler)},
                                           {"serverId", kWorldId},
                                           {"serverName", worldName(kWorldId)},
                                           {"reward", prizeOf(index + 1)}};
    if (const std::string alliance = allianceNameOf(ruler); !alliance.empty()) rung["allianceName"] = alliance;
  }
  return {{"IsStart", begun ? 1 : 0},
          {"event",
           {{"ranking",
             {{"total", total},
              {"pagesize", kPageSize},
              {"currentpage", page + 1},
              {"ranks", ranks},
              {"myScore",
               {{"rank", rankOf(ladder, call.player().id())},
                {"name", call.player().name()},
                {"allianceName", allianceNameOf(call.player())}}},
              {"lastUpdateTime", call.now()}}}}}};
}

/// The most soldiers that the knight may keep on the rung, as the deployment panel counts them: an attack's room on
/// the ladder and, for a legendary hero, his cadre of tactics troops, his level times his stars' factor, raised by
/// the troop-size boosts.
Amount defenceRoom(City city, const Json& knight) {
  constexpr Amount kNamesPerStar = 1000;
  const Amount knightId = integer(knight, "knightId"), stars = integer(knight, "knightName") / kNamesPerStar;
  Amount cadre = 0;
  if (stars > 0) {
    const Json& factors = city.player().seed()["tacticalLeadershipFactor"];
    const Amount factor =
        factors.is_array() && stars < Amount(factors.size()) ? integer(factors[std::size_t(stars)]) : 0;
    const double boosted = double(integer(knight, "knightLevel") * factor * March::sizePercent(city.player())) / 100;
    cadre = Amount(std::nearbyint(boosted));
  }
  // The panel counts the knight's arms as for a fight against players, with this knight chosen.
  return checkedSum(March::roomOf(city, kLadderFight, knightId, true, knightId), cadre);
}

/// Takes the selected troops of the city into the defence, or refuses; returns how many soldiers went.
Amount takeTroops(Call& call, City city, Json& kept) {
  Amount soldiers = 0;
  for (const auto& [type, count] : call.form.numbered("u")) {
    city.takeTroops(type, count);
    kept[keyOf("u", type)] = integer(kept, keyOf("u", type)) + count;
    soldiers += count;
  }
  return soldiers;
}

/// Sends the defence's troops home to its city.
void sendTroopsHome(Player& player) {
  Json& own = player.own("ladderWar");
  const int cityId = int(integer(deployment(player), "cityId"));
  const Json troops = own.value("troops", Json::object());
  if (cityId > 0)
    for (const auto& [key, count] : troops.items()) player.city(cityId).addTroops(idOf(key), count.get<Amount>());
  own["troops"] = Json::object();
}

/// The answer to a change of the defence: what the city now keeps of each troop that stands, or stood, on the rung.
Json troopsAnswer(Player& player, const Json& troops) {
  const Json& record = deployment(player);
  Json kept = Json::object();
  const int cityId = int(integer(record, "cityId"));
  if (cityId > 0)
    for (const auto& [key, count] : troops.items())
      kept[std::to_string(idOf(key))] = player.city(cityId).troops(idOf(key));
  return {{"cityId", record["cityId"]},
          {"knightId", record["knightId"]},
          {"ladderwartroop", kept},
          {"troopsinfo", {{"troopNum", record["troopNum"]}, {"tacticsTroopNum", record["tacticsTroopNum"]}}},
          {"updateSeed", player.updateSeed()}};
}

Json troopsAnswer(Player& player) {
  return troopsAnswer(player, player.own("ladderWar").value("troops", Json::object()));
}

/// The ruler's other devices hear with their next refresh that a knight went to the rung or came home from it.
void tellOtherDevices(Call& call, City city, const Json& knight) {
  keepForOthers(call.player(), call.form.textOr("mobileid"),
                {{"knights", {{city.key(), {{keyOf("knt", integer(knight, "knightId")), knight}}}}}});
}

Json deploy(Call& call, bool replace) {
  requireSeason(call);
  Player& player = call.player();
  Json& record = deployment(player);
  const bool deployed = integer(record, "knightId") > 0;
  require(deployed == replace, replace ? "nothing is deployed to replace" : "a defence stands already",
          replace ? kNothingDeployed : kAlreadyDeployed);
  const City city = call.city();
  Json& knight = requireFreeKnight(city, call.form.amount("kid", 1));
  if (deployed) {
    const City home = player.city(int(integer(record, "cityId")));
    Json& old = knightOf(home, integer(record, "knightId"));
    old["knightStatus"] = kIdle;
    tellOtherDevices(call, home, old);
    sendTroopsHome(player);
  }
  Json& kept = player.own("ladderWar")["troops"];
  kept = Json::object();
  const Amount soldiers = takeTroops(call, city, kept);
  require(soldiers > 0, "a defence needs troops", kNoTroops);
  require(soldiers <= defenceRoom(city, knight), "more troops than the knight may lead", kNoTroops);
  knight["knightStatus"] = kOnLadder;
  tellOtherDevices(call, city, knight);
  record["cityId"] = city.id();
  record["knightId"] = knight["knightId"];
  record["troopNum"] = soldiers;
  record["tacticsTroopNum"] = 0;
  Json& ladder = ladderOf(call.world, seasonAt(call.now()));
  if (rankOf(ladder, player.id()) == 0) ladder.push_back(player.id());
  return troopsAnswer(player);
}

Json changeTroops(Call& call) {
  requireSeason(call);
  Player& player = call.player();
  Json& record = deployment(player);
  require(integer(record, "knightId") > 0, "nothing is deployed", kNothingDeployed);
  const City city = player.city(int(integer(record, "cityId")));
  // The troops sent join those already on the rung, and all of them together must fit the knight's room.
  Json& kept = player.own("ladderWar")["troops"];
  if (!kept.is_object()) kept = Json::object();
  const Amount added = takeTroops(call, city, kept);
  require(added > 0, "a defence needs troops", kNoTroops);
  Amount soldiers = 0;
  for (const auto& [key, count] : kept.items()) soldiers = checkedSum(soldiers, integer(count));
  require(soldiers <= defenceRoom(city, knightOf(city, integer(record, "knightId"))),
          "more troops than the knight may lead", kNoTroops);
  record["troopNum"] = soldiers;
  return troopsAnswer(player);
}

Json leaveOffice(Call& call) {
  Player& player = call.player();
  Json& record = deployment(player);
  require(integer(record, "knightId") > 0 && integer(record, "knightId") == call.form.amount("kid", 1),
          "that knight does not defend the rung", kNothingDeployed);
  const City home = player.city(int(integer(record, "cityId")));
  Json& knight = knightOf(home, integer(record, "knightId"));
  knight["knightStatus"] = kIdle;
  tellOtherDevices(call, home, knight);
  const Json stood = player.own("ladderWar").value("troops", Json::object());
  sendTroopsHome(player);
  Json answer = troopsAnswer(player, stood);
  record["knightId"] = 0;
  record["cityId"] = 0;
  record["troopNum"] = 0;
  record["tacticsTroopNum"] = 0;
  answer["updateSeed"] = player.updateSeed();
  return answer;
}

Json ladderAction(Call& call) {
  const std::string& type = call.form.text("type");

  if (type == "leaderboard") return board(call);
  if (type == "appointmentKnight") return deploy(call, false);
  if (type == "replaceKnight") return deploy(call, true);
  if (type == "troops") return changeTroops(call);
  if (type == "leaveOffice") return leaveOffice(call);
  throw Refusal::malformed("no such ladder action: " + type);
}

Json playerInfo(Call& call) {
  Player& other = call.world.player(call.form.number("uid", 1));
  return {{"userInfo", {{"name", other.name()}, {"might", other.might()}, {"title", other.level()}}}};
}

/// The prize of a season's rung, claimed through the event center.
std::optional<Json> claimLadderWarPrize(Call& call, int eventId) {
  const Season season = seasonAt(call.now());
  if (eventId != season.id) return std::nullopt;
  Player& player = call.player();
  require(call.now() >= season.end, "the ladder war has not ended", kNotInSeason);
  const Json& ladders = call.world.shared("ladderWar");
  const Json& ladder = ladders.is_object() ? at(ladders, std::to_string(season.id)) : ladders;
  const int rank = ladder.is_array() ? rankOf(ladder, player.id()) : 0;
  require(rank > 0, "no rung of this ladder war is yours", kNoRungPrize);
  Json& taken = player.own("ladderWar")["claimed"][std::to_string(season.id)];
  require(integer(taken) == 0, "this rung's prize has been claimed", kRungPrizeClaimed);
  taken = 1;
  Json rewards = Json::array();
  const Json prizes = prizeOf(rank);
  for (const auto& [key, prize] : prizes.items()) {
    player.addItems(integer(prize, "id"), integer(prize, "num"));
    rewards.push_back({{"itemId", prize["id"]}, {"quantity", prize["num"]}});
  }
  return Json{{"reward", rewards}, {"glory", 0}, {"eventId", season.id}, {"prize", 2}};
}

[[maybe_unused]] const bool claimedThroughTheEventCenter = [] {
  eventKinds().push_back({[](Call& call, int eventId, const std::string& type) -> std::optional<Json> {
    return type == "claim" ? claimLadderWarPrize(call, eventId) : std::nullopt;
  }});
  return true;
}();

const Feature ladderWar("ladderWar", [](Feature& feature) {
  feature.endpoint("ladderPalyerInfo.php", ladderAction);
  feature.endpoint("getLadderWarPlayerInfo.php", playerInfo);
  feature.seed = addLadderWar;
  feature.refresh = addLadderWar;
});

}  // namespace
}  // namespace realm
