// The requests that send, inspect, hasten and recall marches, and those of the watchtower.
#include <functional>
#include <numeric>
#include <set>

#include "realm/News.h"
#include "realm/features/AllianceMembers.h"
#include "realm/features/AllianceWar.h"
#include "realm/features/Buildings.h"
#include "realm/features/Gear.h"
#include "realm/features/March.h"
#include "realm/features/MarchEnergy.h"
#include "realm/features/SpeedUps.h"
#include "realm/world/Mines.h"

namespace realm {
namespace {

enum Code { SenderProtected = 9140, TargetProtected = 9141, MineEmpty = 9143 };

/// An attack on a rung of the ladder takes no troop-size boost.
constexpr int kLadderFight = 18;

Amount troopLimit(City city, int type) {
  constexpr int kMarchSize = 8;
  const Amount percent = type == kLadderFight ? 100 : March::sizePercent(city.player());
  return buildings::totalEffect(city, kMarchSize) * percent / 100;
}

MarchOrder readOrder(const Form& form, std::optional<int> type = std::nullopt) {
  MarchOrder order = MarchOrder::read(form, {form.number("xcoord"), form.number("ycoord")}, type);
  for (const Resource resource : kResources)
    order.cargo[resource] = form.amountOr(resource == Gold ? "gold" : keyOf("r", resource), 0);
  return order;
}

void checkColumn(City city, const MarchOrder& order) {
  const Json& out = at(city.player().seed(), keyOf("outgoing_marches.c", city.id()));
  require(std::ssize(out) < city.buildingLevel(buildings::RallyPoint), "the rally point has no free slot");
  March::requireRoom(city, order.type, order.troops, order.knightId);

  const bool carries = order.type == March::Transport || order.type == March::Reassign;
  const Amount weight = std::accumulate(order.cargo.begin(), order.cargo.end(), Amount{0});
  require(weight <= (carries ? March::loadOf(city.player(), order.troops) : 0), "the cargo is too heavy");
  require(carries ? order.knightId == 0 : order.type != March::Attack || order.knightId != 0,
          "an attack needs a knight, and carriers take none");
}

}  // namespace

Amount March::sizePercent(Player& player) {
  constexpr std::array kBoostPercents{50, 100, 200, 150, 250, 300};
  Amount percent = 100;
  for (std::size_t step = 0; step < kBoostPercents.size(); ++step)
    if (integer(player.seed(), keyOf("bonus.bC4000.bT", 4001 + static_cast<Amount>(step))) > player.now())
      percent += kBoostPercents[step];
  return percent;
}

Amount March::roomOf(City home, int type, Amount knightId, bool againstPlayers, Amount chosenKnight) {
  // A knight's arms and mount let him lead more, as the march dialog counts them.
  return checkedSum(troopLimit(home, type), gear::knightTroops(home, knightId, againstPlayers, chosenKnight));
}

void March::requireRoom(City home, int type, const Garrison& troops, Amount knightId) {
  Amount count = 0;
  for (const auto& [kind, many] : troops) count = checkedSum(count, many);
  require(count > 0 && count <= roomOf(home, type, knightId), "too few or too many troops");
}

namespace {

void takePick(Player& player) {
  if (at(player.seed(), "mineEnergy.data.energy").is_null()) return;
  require(add(make(player.seed(), "mineEnergy.data.energy"), -1) >= 0, "no pick is left");
}

void payForAttack(City city, const Tile& tile) {
  Player& player = city.player();
  require(tile.kind != TileKind::Bog, "nobody can hold a bog");
  require(city.buildingLevel(buildings::KnightsHall) > 0, "an attack needs a knights' hall");
  if (tile.isMine()) {
    require(mines::oreLeft(city.world(), tile) > 0, "the mine is empty", MineEmpty);
    takePick(player);
  }
  const auto holder = occupantOf(city.world(), tile);
  if (!holder) return marchEnergy::spend(player, tile.isMine() ? marchEnergy::kMineCost : 0);
  require(!areFriends(player, holder->player()), "that tile is a friend's");
  player.seed()["castar"]["protectTime"] = 0;
  require(!isProtected(player), "the sender is under protection", SenderProtected);
  require(!tile.isPlayerCity() || !isProtected(holder->player()), "the target is under protection", TargetProtected);
  marchEnergy::spend(player, marchEnergy::kRulerCost);
}

void checkFriendlyTarget(City city, int type, const Tile& tile) {
  require(type == March::Transport || type == March::Reinforce || type == March::Reassign, "no such kind of march");
  const auto holder = occupantOf(city.world(), tile);
  require(holder && (type == March::Reinforce || tile.isPlayerCity()), "there is nobody to receive the march");
  // Goods and troops go only to the ruler's own cities and his allies'.
  if (type == March::Reinforce || type == March::Transport)
    require(areFriends(city.player(), holder->player()), "that tile is a stranger's");
  if (type == March::Reassign) require(tile.ownerId == city.player().id(), "that city is another ruler's");
}

Json sendOrder(Call& call, const MarchOrder& order) {
  const City city = call.city();
  Player& player = city.player();
  const Tile tile = tileAt(call.world, order.target);
  require(order.target != Spot::of(city), "the march would go nowhere");
  checkColumn(city, order);
  const MarchKindRules* rules = rulesOfMarchKind(order.type);
  // An alliance's castle is no wild to take, nor anybody's home to bring troops or goods to.
  require(allianceWar::isWarMarch(order.type) || !allianceWar::castleStandsAt(call.world, order.target),
          "only the war's marches go to a castle");
  if (rules && rules->decline)
    if (auto declined = rules->decline(city, order, call.form)) return *declined;
  if (rules)
    rules->check(city, order, call.form);
  else if (order.type == March::Attack)
    payForAttack(city, tile);
  else if (allianceWar::isWarMarch(order.type))
    allianceWar::checkWarMarch(city, order);
  else
    checkFriendlyTarget(city, order.type, tile);

  const March march = March::send(city, order);
  if (order.type == allianceWar::kJoinSiege) allianceWar::joined(march);
  if (order.type == allianceWar::kAttackCastle) allianceWar::attackSetOut(march);
  if (rules && rules->sent) rules->sent(march, call.form);
  // A homecoming that the client has yet to hear of must not free the knight again.
  if (march.knight()) player.news()["knights"][city.key()][keyOf("knt", order.knightId)] = *march.knight();
  Json answer{{"march", march.record()},
              {"updateSeed", player.updateSeed()},
              {"march_energy_data", player.seed()["march_energy_data"]}};
  for (const auto& held : city.seed("units").items())
    answer["updateCityUnits"][keyOf("c", city.id())][keyOf("u", idOf(held.key()))] = held.value();
  if (player.seed().contains("mineEnergy")) answer["mineEnergy"] = player.seed()["mineEnergy"];
  return answer;
}

Json sendMarch(Call& call) {
  const MarchOrder order = readOrder(call.form);
  require(order.type != allianceWar::kAttackCastle && order.type != allianceWar::kReinforceCastle,
          "the war's attacks and reinforcements go by the war's own request");
  return sendOrder(call, order);
}

/// The war's attack on a castle and its reinforcement of one: the war's action names the kind of march.
Feature::Handler warMarch(int type) {
  return [type](Call& call) { return sendOrder(call, readOrder(call.form, type)); };
}

std::optional<March> findMarch(Player& player, int id) {
  for (const March& march : March::allOf(player))
    if (march.id() == id) return march;
  return std::nullopt;
}

Json recall(Call& call) {
  const auto march = March::find(call.city(), call.form.number("mid"));
  require(march && march->isEncamped(), "that march is not encamped");
  breakCamp(*march);
  return {{"updateMarch", march->takeNews(call.form.text("mobileid"))}};
}

Json fetchMarch(Call& call) {
  const auto march = findMarch(call.player(), call.form.number("rid"));
  return march ? Json{{"march", march->record()}} : Json::object();
}

/// Only friends are named: the rest is for scouts to find out.
Json viewTile(Call& call) {
  Json defenders = Json::array();
  for (const March& march : March::encampedAt(call.world, tileAt(call.world, Spot::ofId(call.form.number("tid", 1))))) {
    if (!areFriends(call.player(), march.owner())) continue;
    Json defender{{"playerId", march.owner().id()},
                  {"playerName", march.owner().name()},
                  {"race", march.owner().race()},
                  {"cityType", march.home().order()},
                  {"star", march.knight() ? integer(*march.knight(), "star") : 0}};
    for (const char* key : {"marchId", "marchStatus", "fromCityId", "fromXCoord", "fromYCoord", "knightName"})
      if (march.record().contains(key)) defender[key] = march.record()[key];
    defenders.push_back(std::move(defender));
  }
  return {{"defenders", std::move(defenders)}};
}

Json abandonWilderness(Call& call) {
  const City city = call.city();
  const int tileId = call.form.number("tid", 1);
  require(city.seed("wilderness").contains(keyOf("t", tileId)), "the city does not hold that tile");
  Json returning = Json::object();
  for (const March& march : March::encampedAt(call.world, Spot::ofId(tileId))) {
    breakCamp(march);
    if (march.owner().id() == city.player().id()) returning[keyOf("c", march.home().id())].push_back(march.id());
  }
  releaseWild(call.world, Spot::ofId(tileId));
  return {{"returningMarches", std::move(returning)}, {"updateSeed", city.player().updateSeed()}};
}

Json hideFromScouts(Call& call) {
  constexpr Amount kPrice = 5;
  const City city = call.city();
  const bool isWorldGem = city.player().spendGems(kPrice);
  Json& end = city.player().seed()["antiscouting"][city.key()];
  end = std::max(integer(end), call.now()) + kDay;
  return {{"expire", end}, {"isWorldGem", isWorldGem}};
}

Json fillEnergy(Call& call) {
  constexpr int kRations = 7003;
  Player& player = call.player();
  require(call.form.number("iid") == kRations, "that item restores no march energy");
  player.takeItems(kRations);
  marchEnergy::refill(player);
  return {{"march_energy_data", player.seed()["march_energy_data"]}};
}

/// What a march's end for gems set off, its fight at the target or its coming home, is the answer's to tell: the march
/// as it now stands, and its knight with what the fight taught him. The ruler's other devices hear it with their
/// refresh.
void tellEnded(const March& march, int knightId, Json& answer, const std::string& device) {
  Player& owner = march.owner();
  if (!at(owner.news(), keyOf("updateMarch.c", march.home().id()) + keyOf(".m", march.id())).is_null())
    answer["updateMarch"] = march.takeNews(device);
  const std::string cityKey = march.home().key(), knightKey = keyOf("knt", knightId);
  const Json& knight = at(owner.seed(), "knights." + cityKey + "." + knightKey);
  if (at(owner.news(), "knights." + cityKey + "." + knightKey).is_null() || !knight.is_object()) return;
  const Json told{{cityKey, {{knightKey, knight}}}};
  keepForOthers(owner, device, {{"knights", told}});
  owner.news()["knights"][cityKey].erase(knightKey);
  answer["knights"] = told;
}

const SpeedUpKind speedUp(SpeedUpKind::March, [](Call& call) {
  const auto march = findMarch(call.player(), call.form.number("mid"));
  require(march && !march->isEncamped() && march->isTimed(), "that march is not on the road");
  const auto moveEnd = [march = *march](Time end) {
    march.moveLegEnd(end);
    if (const MarchKindRules* rules = rulesOfMarchKind(march.type()); rules && rules->hastened) rules->hastened(march);
  };
  return Timer{march->legEnd(), moveEnd,
               [march = *march, knightId = march->number("knightId")](Json& answer, const std::string& device) {
                 tellEnded(march, knightId, answer, device);
               }};
});

void reportMining(Player& player, Json& answer) {
  for (const March& march : March::allOf(player)) {
    if (march.status() != March::Mining) continue;
    answer["updateMining"][keyOf("c", march.home().id())][keyOf("m", march.id())] =
        mines::recordFor(player, tileAt(player.world(), march.target()));
  }
}

void refresh(Player& player, Json& answer) { reportMining(player, answer); }

void agree(Player& player, Agreement& agreement) {
  for (const March& march : March::allOf(player))
    for (const char* key : {".marchType", ".marchStatus", ".destinationUnixTime", ".returnUnixTime"})
      agreement.same(march.path() + key);
  if (const std::string ended = text(player.own("lastMarchEnded")); !ended.empty()) {
    agreement.expect(ended, nullptr);
    // Those who fell but live are in the wards by the time the march is home.
    agreement.same("treat_status_hospital.usedCapacity");
  }
  for (const City city : player.cities())
    for (const auto& wild : city.seed("wilderness").items())
      agreement.same("wilderness." + city.key() + '.' + wild.key() + ".tileId");
  for (const char* path : {"queue_atkinc", "antiscouting"}) agreement.same(path);
}

/// A ruler who leaves his alliance, or is turned out of it, is nobody's ally there any more: the reinforcements that
/// its members keep in his cities and on his wilds go home, and so do his in theirs. Each owner's next refresh brings
/// his march on its way back, and the host's embassy no longer lists it.
[[maybe_unused]] const bool alliesGoHome = [] {
  onLeaving().push_back([](World& world, int allianceId, int userId) {
    const Json& record = at(alliance::alliances(world), keyOf("a", allianceId));
    std::set<int> others;
    for (const auto& [key, entry] : at(record, "members").items())
      if (const int member = std::stoi(key); member != userId) others.insert(member);
    const auto sendHome = [&](Player& owner, const std::function<bool(int host)>& isFormerAlly) {
      for (const March& march : March::allOf(owner)) {
        if (march.type() != March::Reinforce || march.status() != March::Defending) continue;
        const auto host = holderOf(world, tileAt(world, march.target()));
        if (host && isFormerAlly(host->player().id())) breakCamp(march);
      }
    };
    for (const int member : others) sendHome(world.player(member), [&](int host) { return host == userId; });
    sendHome(world.player(userId), [&](int host) { return others.contains(host); });
  });
  return true;
}();

const Feature marches("marches", [](Feature& feature) {
  feature.endpoint("march.php", sendMarch);
  feature.endpoint("allianceWar.php", "_ac", "march", warMarch(allianceWar::kAttackCastle));
  feature.endpoint("allianceWar.php", "_ac", "reinforce", warMarch(allianceWar::kReinforceCastle));
  feature.endpoint("undefend.php", recall);
  feature.endpoint("fetchMarch.php", fetchMarch);
  feature.endpoint("viewTile.php", viewTile);
  feature.endpoint("abandonWilderness.php", abandonWilderness);
  feature.endpoint("antiscouting.php", hideFromScouts);
  feature.event(March::kArrival, [](Player& player, const Json& event) { arrive(March::ofEvent(player, event)); });
  feature.event(March::kDug, [](Player& player, const Json& event) { breakCamp(March::ofEvent(player, event)); });
  feature.event(March::kHomecoming, [](Player& player, const Json& event) {
    const March march = March::ofEvent(player, event);
    march.end(march.home());
  });
  feature.event(kRaidersStrike, raidersStrike);
  feature.endpoint("fillmarchEnergy.php", fillEnergy);
  feature.newCity = [](City city) { city.player().seed()["antiscouting"][city.key()] = 0; };
  feature.seed = reportMining;
  feature.refresh = refresh;
  // The marches under way, for another device of the ruler's to learn of those sent from this one.
  // A city hidden from scouts on one device of the ruler's is hidden on the others with their next refresh.
  feature.repeated = {"queue_atkinc", "outgoing_marches", "antiscouting"};
  feature.agree = agree;
});

}  // namespace
}  // namespace realm
