// Knights: their posts and salaries, experience, stars, and new ones. docs/knights.md gives the messages.
#include "realm/features/Knights.h"

#include "realm/Feature.h"
#include "realm/News.h"

namespace realm {
namespace {

/// In the order of "pos", from 1.
constexpr std::array kPosts{"politicsKnightId", "combatKnightId", "intelligenceKnightId", "resourcefulnessKnightId",
                            "healingKnightId"};
constexpr int kIdle = 1;
// Ids per city must stay above names per city, or the ids of two cities would meet: city 3 uses
// 301 to 316, and city 4 begins at 401.
constexpr int kFoundingKnights = 7, kNamesPerCity = 16, kIdsPerCity = 100, kChampionTier = 2;
// Items stop helping at the lower level; experience granted in other ways can carry a knight on to
// the higher one.
constexpr Amount kTopLevel = 300, kTopLevelByItems = 242;
constexpr Amount kSalaryPerLevel = 10;
// knightName packs two things, the stars in the thousands and the name below them: 2005 is name 5
// with two stars.
constexpr Amount kNamesPerStar = 1000, kMostStars = 5, kLevelsPerStar = 20, kStrengthPerStar = 10;

// The total experience at which a level begins: 0 for level 1, 20 for level 2, 60 for level 3 and
// 897000 for level 300.
Amount experienceFor(Amount level) { return 10 * level * (level - 1); }
Amount starsOf(const Json& knight) { return integer(knight, "knightName") / kNamesPerStar; }

// Puts a knight into the city's seed and returns his node there. The id comes from the bare name
// and stays the same when stars later change knightName. An existing knight under that id would be
// overwritten, so the caller must choose a free name.
Json& enlist(City city, int name, Amount level) {
  const Amount id = Amount{city.id()} * kIdsPerCity + name;
  return city.seed("knights")[keyOf("knt", id)] = {
             {"knightId", id},       {"cityId", city.id()},   {"knightName", name},
             {"knightLevel", level}, {"knightStatus", kIdle}, {"experience", experienceFor(level)},
             {"isLock", 0}};
}

Json answerWith(City city, const Json& knight) {
  return {{"knights", {{city.key(), {{keyOf("knt", knight["knightId"]), knight}}}}},
          {"updateSeed", city.player().updateSeed()}};
}

/// The ruler's other devices hear of what this one did to a knight with their next refresh.
void tellOtherDevices(Call& call, City city, const Json& knight) {
  keepForOthers(call.player(), call.form.textOr("mobileid"),
                {{"knights", {{city.key(), {{keyOf("knt", knight["knightId"]), knight}}}}}});
}

/// Takes the form's item, which must be one of those given.
void takeItem(Call& call, std::initializer_list<int> fitting) {
  const int item = call.form.number("iid");
  // The kind is checked before anything is spent.
  require(std::ranges::count(fitting, item) > 0, "the item is not for this");
  call.player().takeItems(item);
}

// requireFreeKnight refuses one who already has a post, so a knight holds one at most. Whoever
// held the chosen post simply loses it to the new knight.
Json assign(Call& call) {
  const City city = call.city();
  const Json& knight = requireFreeKnight(city, call.form.amount("kid"));
  // Positions count from 1 and the array from 0: "pos" 2 is combatKnightId.
  city.seed("leaders")[kPosts[call.form.number("pos", 1, kPosts.size()) - 1]] = knight["knightId"];
  return {{"updateSeed", call.player().updateSeed()}};
}

Json unassign(Call& call) {
  Json& leaders = call.city().seed("leaders");
  // At least 1, because a vacant post holds 0 and would otherwise match.
  const Amount id = call.form.amount("kid", 1);
  const auto post = std::ranges::find_if(kPosts, [&](const char* name) { return integer(leaders, name) == id; });
  require(post != kPosts.end(), "the knight holds no post");
  leaders[*post] = 0;
  return {{"updateSeed", call.player().updateSeed()}};
}

// Home is not required: a knight who is away may learn too, as long as he isn't locked.
Json giveExperience(Call& call) {
  const int item = call.form.number("iid");
  const Amount points = integer(call.player().gameData(), keyOf("itemlist.i", item) + ".experience");
  Json& knight = knightOf(call.city(), call.form.amount("kid"));
  require(points > 0, "the item gives no experience");
  // Looks at the level before the grant, so a large item may carry a knight from 241 past 242.
  require(integer(knight, "isLock") == 0 && integer(knight, "knightLevel") < kTopLevelByItems,
          "the knight cannot learn from it");
  call.player().takeItems(item);
  grantExperience(knight, points);
  return answerWith(call.city(), knight);
}

// Here stars is the count after the rise, and it sets the level needed: the third star asks for
// level 60, the fifth for level 100.
Json addStar(Call& call) {
  Json& knight = knightOf(call.city(), call.form.amount("kid"));
  const Amount stars = starsOf(knight) + 1;
  require(integer(knight, "isLock") == 0 && integer(knight, "knightStatus") == kIdle, "the knight is not at home");
  require(stars <= kMostStars && integer(knight, "knightLevel") >= stars * kLevelsPerStar, "the knight is not ready");
  takeItem(call, {8001});
  // Adds one star and leaves the name alone: 2005 becomes 3005. His id and his key in the seed
  // don't change.
  add(knight["knightName"], kNamesPerStar);
  tellOtherDevices(call, call.city(), knight);
  return answerWith(call.city(), knight);
}

// The request names no knight: the first locked one found, going city by city, is released, and
// only that one.
Json unlock(Call& call) {
  takeItem(call, {2400, 2401, 2499});
  for (const City city : call.player().cities()) {
    for (Json& knight : city.seed("knights")) {
      if (integer(knight, "isLock") == 0) continue;
      knight["isLock"] = 0;
      tellOtherDevices(call, city, knight);
      return {{"knightId", knight["knightId"]}};
    }
  }
  throw Refusal(Refusal::NotAllowed, "no knight is locked");
}

// Gives the new knight the lowest free name from 1 to 16, at level 1.
Json commission(Call& call) {
  const City city = call.city();
  takeItem(call, {2417, 2418, 2419, 2420, 2421});
  for (int name = 1; name <= kNamesPerCity; ++name) {
    // Looks for the id, not for knightName, which no longer equals the bare name once a knight has
    // stars.
    if (city.seed("knights").contains(keyOf("knt", Amount{city.id()} * kIdsPerCity + name))) continue;
    const Json& knight = enlist(city, name, 1);
    tellOtherDevices(call, city, knight);
    return {{"id", knight["knightId"]}, {"info", knight}};
  }
  throw Refusal(Refusal::NotAllowed, "the hall is full");
}

/// A few words that the player keeps about a knight; the client trims them.
Json editNote(Call& call) {
  // Counted in bytes, so in UTF-8 a letter with an accent uses more than one.
  constexpr std::size_t kLongestNote = 80;
  const Amount id = call.form.amount("kid", 1);
  const std::string& note = call.form.text("note");
  require(note.size() <= kLongestNote, "the note is too long");
  // The request gives no city, but ids don't repeat between cities, so the first match is the
  // right knight.
  for (const City city : call.player().cities()) {
    Json& knights = city.seed("knights");
    if (!knights.contains(keyOf("knt", id))) continue;
    Json& knight = knights[keyOf("knt", id)];
    knight["note"] = note;
    tellOtherDevices(call, city, knight);
    return answerWith(city, knight);
  }
  throw Refusal(Refusal::NotAllowed, "no such knight");
}

// Adds 10 gold of upkeep per level of each knight in office: a holder of level 25 costs 250. A
// vacant post looks up "knt0", an id that enlist never gives because names start at 1, and so
// costs nothing.
void paySalaries(City city, Production& production) {
  for (const char* post : kPosts) {
    const std::string holder = keyOf("knt", integer(city.seed("leaders"), post));
    production.upkeep[Gold] += kSalaryPerLevel * integer(city.seed("knights"), holder + ".knightLevel");
  }
}

void startPlayer(Player& player) {
  constexpr Amount kChampionLevel = 25;
  player.seed()["isPaidAssign"] = true;
  player.seed()["tacticalLeadershipFactor"] = {10, 20, 30, 40, 50, 60};
  const Amount best = player.byScenario(1, 24, 220);
  // Each founding knight is about an eighth of the best level below the one before: with 24 the
  // seven have 24, 21, 18, 15, 12, 9 and 6; with 220 the second has 193 and the last 55. With 1
  // all have level 1.
  for (const City city : player.cities())
    for (int name = 1; name <= kFoundingKnights; ++name)
      enlist(city, name, std::max<Amount>(1, best - (name - 1) * best / 8));
  // Only the capital gets him, under the last name, which the founding knights leave free. He has
  // level 25 in the first two scenarios and 220 in the third, and stays locked until unlock
  // releases him.
  enlist(player.capital(), kNamesPerCity, std::max(best, kChampionLevel))["isLock"] = 1;
  // The champion is of the highest tier, so that the hall lists him first, above the knights who outgrow his level.
  player.seed()["new_hero_config"] = {{std::to_string(kNamesPerCity), {{"tier", kChampionTier}}}};
}

const Feature knights("knights", [](Feature& feature) {
  feature.endpoint("assignknight.php", assign);
  feature.endpoint("unassignKnight.php", unassign);
  feature.endpoint("experienceKnight.php", giveExperience);
  feature.endpoint("upgradeKnight.php", addStar);
  feature.endpoint("unlockKnight.php", unlock);
  feature.endpoint("addKnight.php", commission);
  feature.endpoint("editKnightNote.php", editNote);
  // A city founded later starts with seven knights of level 1, whatever the scenario.
  feature.newCity = [](City city) {
    for (int name = 1; name <= kFoundingKnights; ++name) enlist(city, name, 1);
  };
  feature.newPlayer = startPlayer;
  feature.production = paySalaries;
  feature.repeated = {"isPaidAssign"};
  // Another device of the ruler's learns from every refresh what its knights learnt here, from books or in the field.
  feature.refresh = [](Player& player, Json& answer) {
    // Sends all knights each time, changed or not, so there is no record of changes to keep.
    for (const City city : player.cities())
      for (const Json& knight : city.seed("knights"))
        answer["updateKnight"][city.key()][keyOf("k", knight["knightId"])] = {{"exp", knight["experience"]},
                                                                              {"lv", knight["knightLevel"]}};
  };
  feature.agree = [](Player&, Agreement& agreement) {
    agreement.same("knights");
    agreement.same("leaders");
  };
});

}  // namespace

// The node itself, not a copy: what the caller writes to it changes the seed.
Json& knightOf(City city, Amount knightId) {
  Json& all = city.seed("knights");
  const auto found = all.find(keyOf("knt", knightId));
  require(found != all.end(), "no such knight in this city");
  return *found;
}

// Only this city's posts are checked, since leaders are kept per city.
Json& requireFreeKnight(City city, Amount knightId) {
  Json& knight = knightOf(city, knightId);
  require(integer(knight, "isLock") == 0 && integer(knight, "knightStatus") == kIdle, "the knight is not at home");
  for (const char* post : kPosts) require(integer(city.seed("leaders"), post) != knightId, "the knight holds a post");
  return knight;
}

// A star counts as much as ten levels: level 60 with two stars gives 80.
Amount knightStrength(const Json& knight) {
  return integer(knight, "knightLevel") + kStrengthPerStar * starsOf(knight);
}

// The field is in hundredths of a per cent: 500 gives 0.05.
double gearShare(const Json& knight, std::string_view value) {
  constexpr double kWhole = 10000;
  return knight.is_object() ? static_cast<double>(integer(knight, value)) / kWhole : 0;
}

void grantExperience(Json& knight, Amount points) {
  // Stops at the experience of level 300, which also ends the loop below, as level 301 would need
  // 903000.
  const Amount experience = std::min(checkedSum(integer(knight, "experience"), points), experienceFor(kTopLevel));
  // Starts from the present level, so a grant never lowers it. One grant may raise several levels:
  // 70 points take a new knight from level 1 to 3, since level 3 begins at 60 and level 4 at 120.
  Amount level = integer(knight, "knightLevel");
  while (experienceFor(level + 1) <= experience) ++level;
  knight["experience"] = experience;
  knight["knightLevel"] = level;
}

}  // namespace realm
