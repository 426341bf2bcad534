/*
 * Carries out a ruler's actions directly on his JSON record, which is held by reference, so a
 * change shows in the next read. What the client sees lies under "seed", the realm's own notes
 * under "own", and gains still to be told under "news". Balances move through `add`, which refuses
 * on overflow, and spending checks the balance before it writes. Features join in through hooks
 * when a city is founded, a seed is sent or time is settled.
 */
#include "realm/Player.h"

#include <algorithm>

#include "realm/Feature.h"
#include "realm/features/Rankings.h"

namespace realm {
namespace {

constexpr char kEnglish[] = "en";
constexpr int kTopLevel = 60;
constexpr std::size_t kFormerNamesKept = 8;

/// A stored level past the top, as a planted seed may hold, counts as the top: the figure itself would overflow.
Amount experienceToLeave(int level) {
  // Level 3 takes 50 * 3 * 4 = 600 points to leave, level 60 takes 183000, and a stored 75 is
  // counted as 60.
  constexpr Amount kStep = 50;
  const Amount counted = std::min(level, kTopLevel);
  return kStep * counted * (counted + 1);
}

}  // namespace

Scenario scenarioNamed(std::string_view name) {
  if (name == "fresh") return Scenario::Fresh;
  if (name == "established") return Scenario::Established;
  if (name == "empire") return Scenario::Empire;
  if (name == "beginner") return Scenario::Beginner;
  throw std::invalid_argument("unknown scenario \"" + std::string(name) +
                              "\": use fresh, beginner, established or empire");
}

Time Player::now() const { return world_.now(); }

std::string Player::name() const { return text(at(record_, "seed.player.name")); }

void Player::rename(const std::string& name) {
  // Letters and lines already sent name him as he was: the name he leaves still finds him, while nobody bears it.
  if (const std::string former = this->name(); !former.empty() && former != name) {
    Json& names = own("formerNames");
    if (!names.is_array()) names = Json::array();
    names.push_back({{"name", former}, {"until", now()}});
    // Names are appended, so the first is the oldest and is the one dropped when a ninth comes in.
    if (names.size() > kFormerNamesKept) names.erase(names.begin());
  }
  // The name is stored twice, in the ruler's profile and in the table of players under "u" and his
  // id; both must change together.
  seed()["player"]["name"] = name;
  seed()["players"][keyOf("u", id_)]["n"] = name;
}

std::string Player::language() const {
  const Json& code = at(record_, "language");
  return code.is_string() ? code.get<std::string>() : kEnglish;
}

void Player::setLanguage(const std::string& code) {
  // The code names a file of the content, so it is taken only when that file is there.
  const bool known = !code.empty() && code.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos &&
                     world_.content().has("s_" + code + "_1");
  record_["language"] = known ? code : kEnglish;
}

std::vector<City> Player::cities() {
  std::vector<City> all;
  // An entry is a list with the id in front, the order in which `foundCity` writes it.
  for (const Json& entry : seed()["cities"]) all.emplace_back(*this, entry.front().get<int>());
  return all;
}

City Player::city(int cityId) {
  for (const City city : cities())
    if (city.id() == cityId) return city;
  throw Refusal::malformed("the player has no city " + std::to_string(cityId));
}

City Player::foundCity(const std::string& name, int x, int y, int order) {
  const City city(*this, static_cast<int>(world_.nextId("city")));
  // The entry goes in before `moveTo` and the hooks run, so that they work on a city that
  // `cities()` already lists.
  seed()["cities"].push_back({city.id(), name, x, y, 0, 0, order});
  city.moveTo(x, y);
  runHooks(&Feature::newCity, city);
  return city;
}

void Player::abandonCity(int cityId) {
  // Looking the city up first refuses an id that is not the player's before anything is removed.
  // The loop below clears only tables that lie directly under "seed" and "own".
  const std::string key = city(cityId).key();
  std::erase_if(seed()["cities"].get_ref<Json::array_t&>(), [&](const Json& entry) { return entry.front() == cityId; });
  for (const char* side : {"seed", "own"})
    for (Json& table : record_[side])
      if (table.is_object()) table.erase(key);
}

Amount Player::gems() const { return integer(record_, "seed.player.totalGems"); }

// "totalGems" is the sum of "gems" and "worldGems", so a change to either kind must reach the
// total too; `gems()` reads only the total.
void Player::addGems(Amount count) {
  add(seed()["player"]["gems"], count);
  add(seed()["player"]["totalGems"], count);
}

bool Player::spendGems(Amount price) {
  // A negative price would pass the balance check and add gems.
  require(price >= 0, "a price cannot be negative", Refusal::Malformed);
  require(gems() >= price, "too few gems", Refusal::TooFewGems);
  Json& purse = seed()["player"];
  // At a price of 100 with 30 world gems, "worldGems" falls by 30, "gems" by 70 and "totalGems" by
  // 100.
  const Amount worldGems = std::min(price, integer(purse["worldGems"]));
  add(purse["worldGems"], -worldGems);
  add(purse["gems"], worldGems - price);
  add(purse["totalGems"], -price);
  tally(*this, Tally::GemsSpent, price);
  return worldGems > 0;
}

Amount Player::items(int itemId) const { return integer(record_, keyOf("seed.items.i", itemId)); }

void Player::addItems(int itemId, Amount count) {
  add(seed()["items"][keyOf("i", itemId)], count);
  seed()["items_order"][keyOf("i", itemId)] = now();
}

void Player::sendItems(int itemId, Amount count) {
  addItems(itemId, count);
  // The news list an item under its bare number, "7", where the bag has "i7"; `itemsKnownTo` turns
  // one into the other.
  add(news()["updateInventory"][std::to_string(itemId)], count);
}

void Player::takeItems(int itemId, Amount count) {
  // Without this a negative count would pass the check below and put items into the bag.
  require(count >= 0, "an item count cannot be negative", Refusal::Malformed);
  if (items(itemId) < count) throw Refusal::lacking(Refusal::Lack::Item, itemId, count);
  // The client would list an entry of 0 as an item in the bag.
  if (add(seed()["items"][keyOf("i", itemId)], -count) == 0) seed()["items"].erase(keyOf("i", itemId));
}

int Player::level() const { return static_cast<int>(integer(record_, "seed.xp.lvl")); }

// Starts the level at 0 points, so a caller that carries points over must write them afterwards,
// as `addExperience` does.
void Player::setLevel(int level) {
  // "nextlvlxp" is the most experience that the level holds: the client ends the level's bar one point above it,
  // at the experience that raises the ruler.
  seed()["xp"] = {{"lvl", level}, {"xp", 0}, {"nextlvlxp", experienceToLeave(level) - 1}};
  seed()["player"]["title"] = level;
}

void Player::addExperience(Amount points) {
  // The total is kept here because `setLevel` clears the stored points. A ruler of level 1 with 0
  // points who gains 350 pays 100 to reach level 2 and keeps 250, short of the 300 that level 2
  // asks.
  Amount total = checkedSum(integer(seed(), "xp.xp"), points);
  while (level() < kTopLevel && total >= experienceToLeave(level())) {
    total -= experienceToLeave(level());
    setLevel(level() + 1);
  }
  // This cap matters only at the top level, where the loop stops however many points are left.
  seed()["xp"]["xp"] = std::min(total, experienceToLeave(level()));
}

Amount Player::might() const { return integer(record_, "seed.player.might"); }

void Player::addMight(Amount change) {
  // With a might of 50, a change of -80 is cut to -50, which leaves 0.
  add(seed()["player"]["might"], std::max(change, -might()));
  tally(*this, Tally::MightGained, change);
}

int Player::researchLevel(int technology) const {
  return static_cast<int>(integer(record_, keyOf("seed.tech.tch", technology)));
}

const Json& Player::gameData() const { return world_.content().table(keyOf("d_", race())); }

const Json& Player::buildingTable() const { return world_.content().table(keyOf("building_", race())); }

const Json& Player::troopTable() const { return world_.content().table(keyOf("troop_", race())); }

Amount Player::schedule(Time when, const std::string& kind, Json data) {
  return world_.schedule(when, id_, kind, std::move(data));
}

// `whole` is a copy, so what the hooks put into it is sent without being saved. The cities report
// before it is taken, so that it includes whatever they bring up to date in the seed.
Json Player::fullSeed() {
  for (const City city : cities()) city.report();
  Json whole = seed();
  runHooks(&Feature::seed, *this, whole);
  return whole;
}

Json Player::updateSeed() {
  Json part{{"xp", seed()["xp"]}, {"leaders", seed()["leaders"]}};
  for (const City city : cities()) part["city"][std::to_string(city.id())]["production"] = city.report();
  return part;
}

void Player::settle() {
  const Time from = record_.at("settled");
  // A second call within the same second finds nothing left to do.
  if (from >= now()) return;
  // The mark moves before the work starts: a hook that settles again returns at once, and the same
  // span is not produced twice.
  record_["settled"] = now();
  for (const City city : cities()) city.produce(from, now());
  runHooks(&Feature::settle, *this, from, now());
}

}  // namespace realm
