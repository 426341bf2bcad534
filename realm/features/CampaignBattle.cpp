// A campaign level's battle: the march sets out, fights the level's troops at once and comes home with its
// survivors, its score, the level's rewards and perhaps a key. Also the level's enemy list and its reset.
#include <algorithm>

#include "realm/features/Alliances.h"
#include "realm/features/Campaign.h"
#include "realm/features/Knights.h"
#include "realm/features/Mail.h"
#include "realm/features/MarchBattle.h"
#include "realm/features/Reports.h"

namespace realm::campaign {
namespace {

constexpr Amount kPartScore = 1000;  // each of the three parts of a score is worth at most this
constexpr Amount kTimeScore = 400;   // an instant battle takes no time to speak of
constexpr int kWaitingForReport = 5;

Garrison troopsOf(const Json& units) {
  Garrison troops;
  for (const auto& item : units.items()) troops[idOf(item.key())] = integer(item.value());
  return troops;
}

Amount countOf(const Garrison& troops) {
  Amount count = 0;
  for (const auto [type, number] : troops) count = checkedSum(count, number);
  return count;
}

/// A boss that has been fought keeps the troops that it has left until it falls or the player resets it.
Garrison enemyOf(const Json& level, const Json& record) {
  Garrison enemy = troopsOf(level["units"]);
  if (integer(record, "status") == 0 || !record.contains("left")) return enemy;
  return troopsOf(record["left"]);
}

/// The ruler's report of a campaign battle: the level, both sides' troops, and what the victory brought home, the
/// item that it turned up among it, keyed as the reports key their drops ("i" and the item's id).
void fileCampaignReport(City city, Kind kind, Amount levelId, bool won, const Json& fght, const Json& glory,
                        const Json& knight, const Goods& goods, const Json& items) {
  constexpr int kNormalMarch = 10, kEliteMarch = 17, kEpicMarch = 22;
  Player& player = city.player();
  Json entry{{"marchType", kind == Elite  ? kEliteMarch
                           : kind == Epic ? kEpicMarch
                                          : kNormalMarch},
             {"marchTypeState", won ? 1 : 0},
             {"side1PlayerId", player.id()},
             {"side1CityId", city.id()},
             {"side1AllianceId", allianceOf(player)},
             {"side1XCoord", city.x()},
             {"side1YCoord", city.y()},
             {"side0PlayerId", 0},
             {"side0CityId", 0},
             {"side0AllianceId", 0},
             {"side0TileType", 0},
             {"side0TileLevel", 0},
             {"side0XCoord", levelId / 1000000},
             {"side0YCoord", levelId / 1000 % 1000},
             {"might", 0}};
  Json body{{"lid", levelId}, {"winner", won ? 1 : 0}, {"fght", fght}, {"gloryResult", glory}, {"FXId", 0},
            {"rnds", 1}};
  body["loot"] = {{"a0", goods[Gold]},
                  {"a1", goods[Food]},
                  {"a2", goods[Lumber]},
                  {"a3", goods[Stone]},
                  {"a4", goods[Iron]},
                  {"a7", 0},
                  {"a8", 0}};
  if (!items.empty()) {
    Json drops = Json::object();
    for (const auto& [id, count] : items.items()) drops[keyOf("i", idOf(id))] = count;
    body["dropItems"] = std::move(drops);
  }
  reports::describeKnight(body, 1, player, knight.is_object() ? &knight : nullptr);
  body["s1Kid"] = knight.is_object() ? integer(knight, "knightId") : 0;
  entry["boxContent"] = std::move(body);
  mail::fileReport(city.world(), std::move(entry));
}

/// Besides the prize of its first victory, an ordinary level lists what else its battles may turn up: each victory
/// after the first finds each of those with an even chance. The first brings the prize alone, which its pop-up shows.
void findChanceDrops(World& world, Player& player, const Json& level, Json& items) {
  if (!level.contains("showDropItems")) return;
  const Amount prize = integer(level, "showDropItem");
  for (const auto& entry : level.at("showDropItems").items()) {
    const Amount item = integer(entry.value());
    if (item <= 0 || item == prize || world.random(0, 1) == 0) continue;
    player.addItems(static_cast<int>(item), 1);
    items[std::to_string(item)] = integer(items, std::to_string(item)) + 1;
  }
}

Json sendToLevel(Call& call, Kind kind) {
  const City city = call.city();
  Player& player = city.player();
  const Amount levelId = call.form.amount("levelId");
  requireOpen(player, kind);
  if (kind == Period) periodProgress(player);
  const Json* level = levelNode(player, kind, levelId);
  require(level != nullptr, "no such level");
  require(isLevelOpen(player, kind, levelId), "that level is not open yet", kLevelClosed);
  require(call.form.number("chapterId") == levelId / 1000000 && call.form.number("mapId") == levelId / 1000,
          "the level lies elsewhere");
  // A fight of the campaign is no journey on the map: its march is bound for its own city.
  const MarchOrder order = MarchOrder::read(call.form, Spot::of(city));
  March::requireRoom(city, order.type, order.troops, order.knightId);
  const Amount sent = countOf(order.troops);
  spendEnergy(player, kind, levelCost(player, kind, *level));

  Json& progress = progressOf(player, kind);
  Json& record = progress["levels"][std::to_string(levelId)];
  const bool boss = text(at(*level, "type")) == "boss";
  Garrison enemy = enemyOf(*level, record);
  const Amount enemyBefore = countOf(enemy);

  const March march = March::send(city, order);
  // The battle is over at once, but the client shows the march at its level until it has told the report.
  Json shown = march.record();
  shown["marchStatus"] = kWaitingForReport;
  shown["levelId"] = levelId;
  Json fght, glory;
  const bool won = fightEnemy(march, enemy, &fght, &glory);
  const Amount survivors = countOf(march.troops());
  const int knightId = order.knightId;
  // A won level also pays the knight who led the march its experience, as its rewards promise.
  const Amount experience = won ? integer(*level, "kXp") : 0;
  if (Json* leader = march.knight(); leader && experience > 0) {
    grantExperience(*leader, experience);
    player.news()["knights"][city.key()][keyOf("knt", knightId)] = *leader;
  }
  const Json knight = march.knight() ? *march.knight() : Json();
  march.end(city);
  Goods gained{};

  Json answer{{"march", std::move(shown)}, {"lid", levelId}, {"winner", won ? 1 : 0},    {"fght", fght},
              {"s1Kid", knightId},         {"rnds", ""},     {"isDaturaSkillEffect", 0}, {"xp", experience},
              {"gloryResult", glory}};
  Json finish{{"key_dropped", 0}, {"activated", 0}, {"map_unlocked", 0}};
  const int mapId = static_cast<int>(levelId / 1000);
  if (integer(progress, "keyMap") == mapId) finish["activated"] = 1;
  if (won) {
    const Json detail{
        {"ua", std::clamp<Amount>(kPartScore * enemyBefore * 2 / std::max<Amount>(1, sent), 0, kPartScore)},
        {"ud", kPartScore * survivors / sent},
        {"tm", kTimeScore}};
    const Amount score = integer(detail, "ua") + integer(detail, "ud") + integer(detail, "tm");
    add(record["wincnt"], 1);
    record["st"] = score;
    record["detail"] = detail;
    if (score > integer(record, "stt")) {
      record["stt"] = score;
      record["detailt"] = detail;
    }
    record["status"] = 0;
    record.erase("left");
    record.erase("npc_life");
    Amount total = 0;
    for (const auto& item : (*mapNode(player, kind, mapId))["levels"].items())
      total += integer(progress, keyOf("levels.", std::stoll(item.key())) + ".stt");
    make(progress, keyOf("maps.", mapId) + ".stt") = total;
    progress["lastLevel"] = levelId;

    const Json& reward = (*level)["reward"];
    Goods goods;
    goods[Gold] = integer(reward, "gold");
    goods[Food] = integer(reward, "food");
    goods[Lumber] = integer(reward, "wood");
    goods[Stone] = integer(reward, "stone");
    goods[Iron] = integer(reward, "ore");
    city.gain(goods);
    gained = goods;
    answer["resource"] = {
        {"gold", goods[Gold]}, {"r1", goods[Food]}, {"r2", goods[Lumber]}, {"r3", goods[Stone]}, {"r4", goods[Iron]}};
    Json items = boss && kind == Period ? takePeriodDrops(player, levelId) : Json::object();
    if (integer(record, "wincnt") == 1 && !boss) {
      const Amount item = integer(*level, "showDropItem");
      if (item > 0) {
        player.addItems(static_cast<int>(item), 1);
        items[std::to_string(item)] = 1;
      }
    }
    if (!boss && integer(record, "wincnt") > 1) findChanceDrops(city.world(), player, *level, items);
    answer["item"] = items;
    if (boss && kind != Period)
      if (Json found = callUpAllianceBoss(player, kind, mapId); !found.is_null())
        answer["alliancePVE"]["activeBoss"] = found;
    if (boss && integer(progress, "keyMap") == mapId) {
      const Json* map = mapNode(player, kind, mapId);
      Json& keys = make(progress, keyOf("maps.", mapId) + ".keys");
      if (integer(keys) < integer(*map, "attributes.unlock_nextlv_keys")) {
        add(keys, 1);
        finish["key_dropped"] = 1;
      }
    }
  } else {
    Amount left = countOf(enemy);
    if (boss) {
      record["status"] = 1;
      record["npc_life"] = left;
      Json rest = Json::object();
      for (const auto [type, count] : enemy) rest[keyOf("u", type)] = count;
      record["left"] = rest;
    }
    if (!record.contains("wincnt")) record["wincnt"] = 0;
    answer["resource"] = {{"gold", 0}, {"r1", 0}, {"r2", 0}, {"r3", 0}, {"r4", 0}};
    answer["item"] = Json::object();
  }
  answer["finishResult"] = finish;
  Json history = record;
  history.erase("left");
  history["lid"] = levelId;
  answer["levelHistory"] = history;
  answer["mapHistory"] = {{"stt", integer(progress, keyOf("maps.", mapId) + ".stt")}};
  answer["energy_data"] = energyData(player, kind);
  fileCampaignReport(city, kind, levelId, won, fght, glory, knight, gained, answer["item"]);
  answer["updateSeed"] = player.updateSeed();
  for (const auto& held : city.seed("units").items())
    answer["updateCityUnits"][keyOf("c", city.id())][keyOf("u", idOf(held.key()))] = held.value();
  return answer;
}

Kind kindOfForm(const Call& call) {
  const int type = call.form.numberOr("campaignType", Normal);
  require(type == Normal || type == Elite || type == Epic || type == Period, "no such campaign");
  return static_cast<Kind>(type);
}

/// What the boss of a time-period map can still drop before the chapter closes.
Json periodDropLimit(Call& call) {
  Player& player = call.player();
  const Amount levelId = call.form.amount("curLevelId");
  require(call.form.number("curMapId") == levelId / 1000 && call.form.number("curChapterId") == levelId / 1000000,
          "the level lies elsewhere");
  return {{"drop_limit", periodDropLimits(player, levelId)}};
}

Json resetLevel(Call& call) {
  Player& player = call.player();
  const Kind kind = kindOfForm(call);
  const Amount levelId = call.form.amount("levelId");
  const Json* level = levelNode(player, kind, levelId);
  require(level != nullptr && text(at(*level, "type")) == "boss", "only a boss can be reset");
  // A boss never fought has no record to reset, and gets none: a record without a win count reads as a level won.
  Json& levels = progressOf(player, kind)["levels"];
  Json data = Json::object();
  if (const std::string key = std::to_string(levelId); levels.contains(key)) {
    Json& record = levels[key];
    record["status"] = 0;
    record.erase("left");
    record.erase("npc_life");
    data = record;
  }
  data["npc_life"] = integer(*level, "npc_life");
  return {{"levelId", levelId}, {"data", data}};
}

Json levelConfig(Call& call) {
  require(call.form.text("action") == "getConfigInfo", "no such action");
  Player& player = call.player();
  const Kind kind = kindOfForm(call);
  const Amount levelId = call.form.amount("levelId");
  const Json* level = levelNode(player, kind, levelId);
  require(level != nullptr, "no such level");
  const Json& record = at(progressOf(player, kind), keyOf("levels.", levelId));
  Json units = Json::object();
  for (const auto [type, count] : enemyOf(*level, record)) units[keyOf("u", type)] = count;
  return {{"info", {{keyOf("r", player.race()), units}}}};
}

/// A player's best on a map, or on the whole campaign for map 0.
Amount bestOf(Player& player, Kind kind, int mapId) {
  const Json& maps = at(progressOf(player, kind), "maps");
  if (mapId != 0) return integer(maps, keyOf("", mapId) + ".stt");
  Amount total = 0;
  for (const auto& entry : maps.items()) total = checkedSum(total, integer(entry.value(), "stt"));
  return total;
}

/// The world board counts everybody, the alliance board the player's alliance, and the league the world board
/// from the page that holds the player; rulers without a score are left out.
Json board(Call& call, Kind kind) {
  constexpr int kLargestPage = 50;
  Player& me = call.player();
  const std::string type = call.form.text("rank_type");
  require(type == "world" || type == "alliance" || type == "league", "no such board");
  const int mapId = call.form.numberOr("map_id", 0);
  const int pageSize = call.form.number("page_size", 1, kLargestPage);
  const int alliance = type == "alliance" ? allianceOf(me) : 0;
  struct Entry {
    int id;
    Amount score;
  };
  std::vector<Entry> entries;
  for (const int id : call.world.playerIds()) {
    Player& player = call.world.player(id);
    if (type == "alliance" && (alliance == 0 || allianceOf(player) != alliance)) continue;
    if (const Amount score = bestOf(player, kind, mapId); score > 0) entries.push_back({id, score});
  }
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.score > b.score; });
  int page = call.form.number("rank_page", -1);
  if (page < 0) {
    const auto mine = std::ranges::find(entries, me.id(), &Entry::id);
    page = mine == entries.end() ? 0 : static_cast<int>(mine - entries.begin()) / pageSize;
  }
  Json rows = Json::array();
  for (int index = page * pageSize; index < std::min<int>(static_cast<int>(entries.size()), (page + 1) * pageSize);
       ++index) {
    Player& player = call.world.player(entries[index].id);
    rows.push_back({{"ord", index + 1},
                    {"uid", player.id()},
                    {"score", entries[index].score},
                    {"name", player.name()},
                    {"aid", allianceOf(player)},
                    {"race", player.race()}});
  }
  return {
      {"page_size", pageSize}, {"page", page}, {"total_amount", entries.size()}, {"type", type}, {"rank_list", rows}};
}

const Feature battle("campaignBattle", [](Feature& feature) {
  feature.after = {"campaign"};
  feature.endpoint("marchCampaignInstant.php", [](Call& call) { return sendToLevel(call, Normal); });
  feature.endpoint("marchEliteCampaignInstant.php", [](Call& call) { return sendToLevel(call, Elite); });
  feature.endpoint("marchEpicCampaignInstant.php", [](Call& call) { return sendToLevel(call, Epic); });
  feature.endpoint("marchTimePeriod.php", [](Call& call) { return sendToLevel(call, Period); });
  feature.endpoint("updateTimePveDropLimit.php", periodDropLimit);
  feature.endpoint("campaignLevelReset.php", resetLevel);
  feature.endpoint("campaignData.php", levelConfig);
  feature.endpoint("campaignRank.php", [](Call& call) { return board(call, Normal); });
  feature.endpoint("campaignEliteRank.php", [](Call& call) { return board(call, Elite); });
  feature.endpoint("campaignEpicRank.php", [](Call& call) { return board(call, Epic); });
});

}  // namespace
}  // namespace realm::campaign
