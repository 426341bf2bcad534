// Knight skills: the library, where knowledge unlocks skills once their conditions hold, and the knights' slots, into
// which a knight learns the skills of the library and where books of a skill raise it. Skills act in the battles of
// the marches that their knight leads.
#include "realm/features/KnightSkills.h"

#include "realm/Csv.h"
#include "realm/Feature.h"
#include "realm/features/Knights.h"

namespace realm {
namespace {

// Slots are numbered 0 to 5 in requests and kept under "a0" to "a5" in the knight's node.
// kSlotLevels needs a value for each of them: an entry left out would be 0, and that slot would be
// open from the start.
constexpr int kTopLevel = 5, kSlots = 6;
/// The knight level at which each slot opens.
constexpr std::array<Amount, kSlots> kSlotLevels{1, 5, 10, 20, 30, 40};
/// The books of one skill that a player may keep.
constexpr Amount kBookCap = 50;
// The knightStatus of a knight who is at home, the value that a new knight is enlisted with.
constexpr int kIdle = 1;
/// The book of the first skill.
constexpr int kFirstBook = 5201;

enum Code {
  UnknownSkill = 9901,
  AlreadyUnlocked = 9902,
  EarlierSkillMissing = 9903,
  ResearchMissing = 9904,
  TooFewCities = 9905,
  TooLittleKnowledge = 9906,
  NotUnlocked = 9907,
  SlotClosed = 9908,
  SlotTaken = 9909,
  SameKind = 9910,
  HeldByAnother = 9911,
  TopLevel = 9912,
  EmptySlot = 9913,
  PriceChanged = 9914,
};

// What a skill gives at one level. skillEdgeOf counts the entities "attack" and "life"; a
// different one is read and kept but adds nothing there.
struct Effect {
  std::string entity;
  Amount value = 0;  ///< In hundredths of a per cent.
};

// One row of the table. A tile of 0 means that the skill acts on every kind of tile, and research
// holds pairs of technology and least level.
struct Skill {
  int id = 0, rare = 0, category = 0, cities = 1, tile = 0, book = 0;
  bool unique = false;
  Amount cost = 0;
  std::vector<int> earlier;
  std::vector<std::pair<int, int>> research;
  std::map<int, Amount> books;  ///< level: the books that raise it to the next
  std::map<int, Effect> effects;
  // Indexed by the knight's stars, from 0: the per cent by which his stars raise the effect.
  std::vector<Amount> starShares;
};

// Text that doesn't begin with a number gives 0 rather than an error.
int number(const std::string& text) { return std::atoi(text.c_str()); }

// The parsed table, by skill id. References into it last only until the table is read again, so
// take them afresh in each request and don't store them.
const std::map<int, Skill>& skills(World& world) {
  // A journey may replace the table while the realm runs: read it again then.
  static std::string seen;
  static std::map<int, Skill> read;
  const std::string& bytes = world.content().bytes("knightSkillCSV");
  if (bytes == seen) return read;
  // Filled apart from the table in use: when a short row is refused, the old table and its bytes
  // stay as they were, and the next call reads again.
  std::map<int, Skill> fresh;
  for (const CsvRow& row : readCsv(bytes)) {
    // Cell 16, the book, is the last one read, hence 17 cells.
    require(row.size() >= 17, "a knight skill row is short", Refusal::Broken);
    Skill skill;
    skill.id = number(row[0]);
    skill.rare = number(row[1]);
    skill.unique = number(row[2]) != 0;
    skill.category = number(row[3]);
    for (const std::string& earlier : splitCell(row[4], ';')) skill.earlier.push_back(number(earlier));
    for (const std::string& pair : splitCell(row[5], ';')) {
      const auto parts = splitCell(pair, ':');
      if (parts.size() == 2) skill.research.emplace_back(number(parts[0]), number(parts[1]));
    }
    skill.cost = std::atoll(row[6].c_str());
    for (const std::string& step : splitCell(row[7], ';')) {
      const auto parts = splitCell(step, ':');
      // Of the four parts, the first is the present level and the last the number of books: a step
      // with 1 first and 10 last means ten books from level 1 to level 2. Steps of another length
      // are skipped.
      if (parts.size() == 4) skill.books[number(parts[0])] = std::atoll(parts[3].c_str());
    }
    for (const std::string& effect : splitCell(row[8], ';')) {
      const auto parts = splitCell(effect, ':');
      // Level first, then the entity, and the value last; the two parts between are not used. A
      // second effect for the same level replaces the first, so a skill has one effect per level.
      if (parts.size() == 5) skill.effects[number(parts[0])] = {parts[1], std::atoll(parts[4].c_str())};
    }
    for (const std::string& share : splitCell(row[9], ';')) skill.starShares.push_back(std::atoll(share.c_str()));
    skill.cities = number(row[12]);
    skill.tile = number(row[13]);
    skill.book = number(row[16]);
    fresh[skill.id] = std::move(skill);
  }
  read = std::move(fresh);
  seen = bytes;
  return read;
}

// Refuses an unknown id, which suits requests. skillEdgeOf does its own lookup, because there a
// missing skill is passed over.
const Skill& skillOf(World& world, Amount id) {
  const auto& all = skills(world);
  const auto found = all.find(static_cast<int>(id));
  require(found != all.end(), "no such skill", UnknownSkill);
  return found->second;
}

// A view of the player's own records that holds no state itself: the references it returns lead
// straight into the player, so writing through them changes him even though the methods are const.
struct Library {
  Player& player;

  // Makes the list on first use, so callers can read or append without a check.
  Json& unlocked() const {
    Json& list = player.own("knightSkills")["unlocked"];
    if (!list.is_array()) list = Json::array();
    return list;
  }
  bool has(int skill) const {
    const Json& list = unlocked();
    return std::any_of(list.begin(), list.end(), [skill](const Json& id) { return integer(id) == skill; });
  }
  Json& knowledge() const { return player.own("knowledge"); }
  Amount points() const { return integer(knowledge()); }
};

Json libraryAnswer(Library library) { return {{"unlockSkills", library.unlocked()}, {"totalPoint", library.points()}}; }

Json list(Call& call) { return libraryAnswer({call.player()}); }

// Every condition is checked before the first write, so a refusal leaves both the knowledge and
// the list unchanged.
Json unlock(Call& call) {
  Player& player = call.player();
  const Library library{player};
  const Skill& skill = skillOf(call.world, call.form.amount("skillType"));
  require(!library.has(skill.id), "the skill is unlocked already", AlreadyUnlocked);
  // The client names the price it showed; a table that has changed since is refused rather than charged.
  require(call.form.amount("costPoint") == skill.cost, "the price is another", PriceChanged);
  for (const int earlier : skill.earlier)
    require(library.has(earlier), "an earlier skill is still locked", EarlierSkillMissing);
  for (const auto& [technology, level] : skill.research)
    require(player.researchLevel(technology) >= level, "the research is not far enough", ResearchMissing);
  require(std::ssize(player.cities()) >= skill.cities, "too few cities", TooFewCities);
  require(library.points() >= skill.cost, "too little knowledge", TooLittleKnowledge);
  // The check above keeps this from falling below zero: 1200 points less a price of 500 leaves
  // 700, and a price equal to the points leaves 0.
  library.knowledge() = library.points() - skill.cost;
  library.unlocked().push_back(skill.id);
  return {{"isUnlock", true}, {"skillType", skill.id}, {"unlockPoint", skill.cost}, {"totalPoint", library.points()}};
}

// A newly enlisted knight has no "skills" node; it is made here when first asked for.
Json& slotsOf(Json& knight) {
  Json& slots = knight["skills"];
  if (!slots.is_object()) slots = Json::object();
  return slots;
}

/// The knight's answer, as the knights' other actions give it.
Json answerWith(City city, const Json& knight) {
  return {{"knights", {{city.key(), {{keyOf("knt", integer(knight, "knightId")), knight}}}}},
          {"updateSeed", city.player().updateSeed()}};
}

// Unlike requireFreeKnight, this accepts a knight who holds a post, so office doesn't keep him
// from learning.
Json& knightAtHome(Call& call, City city) {
  Json& knight = knightOf(city, call.form.amount("kid"));
  require(integer(knight, "isLock") == 0 && integer(knight, "knightStatus") == kIdle, "the knight is not at home");
  return knight;
}

// Learning takes neither knowledge nor books: the price was paid when the library unlocked the
// skill. Books are needed only from level 1 upwards, in raise.
Json learn(Call& call) {
  const City city = call.city();
  Player& player = call.player();
  Json& knight = knightAtHome(call, city);
  const Skill& skill = skillOf(call.world, call.form.amount("skillType"));
  // The range also keeps the index into kSlotLevels within its six entries.
  const int slot = call.form.number("slot", 0, kSlots - 1);
  require(Library{player}.has(skill.id), "the library has not unlocked the skill", NotUnlocked);
  require(integer(knight, "knightLevel") >= kSlotLevels[std::size_t(slot)], "the slot is closed", SlotClosed);
  Json& slots = slotsOf(knight);
  require(integer(slots, keyOf("a", slot) + ".skillType") == 0, "the slot holds a skill", SlotTaken);
  // A knight has at most one skill of a category, which also rules out the same skill in two
  // slots.
  for (const auto& [_, held] : slots.items())
    require(skillOf(call.world, integer(held, "skillType")).category != skill.category, "he knows one of that kind",
            SameKind);
  // A unique skill may be held once among all the knights of this ruler, in whichever city they
  // live; other rulers' knights are not looked at.
  if (skill.unique)
    for (const City other : player.cities())
      for (const auto& [_, someone] : other.seed("knights").items())
        for (const auto& [__, held] : at(someone, "skills").items())
          require(integer(held, "skillType") != skill.id, "another knight holds the skill", HeldByAnother);
  slots[keyOf("a", slot)] = {{"skillType", skill.id}, {"skillLV", 1}};
  return answerWith(city, knight);
}

// Raises the skill by one level per request, for the books that its present level asks.
Json raise(Call& call) {
  const City city = call.city();
  Json& knight = knightAtHome(call, city);
  const int slot = call.form.number("slot", 0, kSlots - 1);
  Json& held = slotsOf(knight)[keyOf("a", slot)];
  require(integer(held, "skillType") > 0, "the slot is empty", EmptySlot);
  const Skill& skill = skillOf(call.world, integer(held, "skillType"));
  const Amount level = integer(held, "skillLV");
  // A skill ends at level 5, or earlier when its row has no step for the present level.
  const auto books = skill.books.find(static_cast<int>(level));
  require(level < kTopLevel && books != skill.books.end(), "the skill is at its top", TopLevel);
  // The books go first, so that a refusal here leaves the level as it was.
  call.player().takeItems(skill.book, books->second);
  held["skillLV"] = level + 1;
  return answerWith(city, knight);
}

const Feature knightSkills("knightSkills", [](Feature& feature) {
  feature.endpoint("knightSkillList.php", list);
  feature.endpoint("knightSkillUnlock.php", unlock);
  feature.endpoint("knightSkill.php", "_ac", "learn", learn);
  feature.endpoint("knightSkill.php", "_ac", "upgrade", raise);
  // Tells the client the same cap for each skill's book that bookCapOf gives to other features.
  feature.seed = [](Player& player, Json& seed) {
    Json upper = Json::object();
    for (const auto& [id, skill] : skills(player.world())) upper[std::to_string(skill.book)] = kBookCap;
    seed["knightSkillInfo"] = {{"config", {{"switch", 1}, {"upper", std::move(upper)}}}};
  };
  feature.after = {"knights"};
  feature.newPlayer = [](Player& player) {
    // A new ruler has the knowledge of one common skill; one who has played a while has read in the library.
    const Library library{player};
    library.knowledge() = player.byScenario<Amount>(100, 1'200, 20'000);
    // In the first scenario the library stays empty and no books are given.
    if (player.byScenario(0, 1, 1) == 0) return;
    // Written straight into the list, without the conditions or the price that unlock asks.
    for (const int id : {1, 2, 3}) library.unlocked().push_back(id);
    player.addItems(kFirstBook, 3);
  };
});

}  // namespace

// Sums the effects of the knight's skills that fit the tile. The shares add up and don't multiply:
// 0.06 and 0.03 give 0.09.
SkillEdge skillEdgeOf(World& world, const Json& knight, int tileKind) {
  constexpr double kWhole = 10000;
  SkillEdge edge;
  if (!knight.is_object()) return edge;
  // The thousands of knightName are the stars: 3007 is name 7 with three stars.
  const auto stars = static_cast<std::size_t>(integer(knight, "knightName") / 1000);
  for (const auto& [_, held] : at(knight, "skills").items()) {
    const auto& all = skills(world);
    const auto found = all.find(static_cast<int>(integer(held, "skillType")));
    // A skill that the table no longer has, or a level without an effect, adds nothing instead of
    // stopping the battle.
    if (found == all.end()) continue;
    const Skill& skill = found->second;
    if (skill.tile != 0 && skill.tile != tileKind) continue;
    const auto effect = skill.effects.find(static_cast<int>(integer(held, "skillLV")));
    if (effect == skill.effects.end()) continue;
    const Amount share = stars < skill.starShares.size() ? skill.starShares[stars] : 0;
    // The star share is applied in whole numbers first, dropping any fraction: a value of 500 with
    // a share of 20 gives 500 * 120 / 100 = 600, which is 0.06.
    const double value = static_cast<double>(effect->second.value * (100 + share) / 100) / kWhole;
    if (effect->second.entity == "attack") edge.attack += value;
    if (effect->second.entity == "life") edge.life += value;
  }
  return edge;
}

Amount bookCapOf(World& world, int itemId) {
  for (const auto& entry : skills(world))
    if (entry.second.book == itemId) return kBookCap;
  return 0;
}

// Copies type and level without consulting the table, so the report shows a skill even when
// skillEdgeOf passes over it.
Json skillReportOf(const Json& knight) {
  Json report = Json::object();
  if (!knight.is_object()) return report;
  for (const auto& [slot, held] : at(knight, "skills").items())
    if (integer(held, "skillType") > 0)
      report[slot] = {{"type", integer(held, "skillType")}, {"level", integer(held, "skillLV")}};
  return report;
}

}  // namespace realm
