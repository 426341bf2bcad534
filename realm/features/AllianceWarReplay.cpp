// The replays of castle battles: every battle at a castle is kept round by round, from each fighter's strength before
// it to what it left, and any member may watch it again from the battle's report by its animation id.
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"

namespace realm::allianceWar {
namespace {

/// The battle's course is shown over this many rounds.
constexpr int kRounds = 4;
constexpr Amount kArchersPerAttack = 4;
/// The portrait that the archers' captain wears, and the kind of troops that his archers are counted as.
constexpr int kArcherCaptain = 3, kArcherKind = 6;

Json roundsOf(const std::vector<Fighter>& fighters) {
  Json rounds = Json::array();
  for (int round = 1; round <= kRounds; ++round) {
    Json entries = Json::array();
    for (const Fighter& fighter : fighters) {
      const Amount left = fighter.before - (fighter.before - fighter.after) * round / kRounds;
      // A fighter that a round leaves out has nothing left.
      if (left > 0) entries.push_back({{"id", fighter.id}, {"hp", left}});
    }
    rounds.push_back(std::move(entries));
  }
  return rounds;
}

std::string download(Call& call) {
  const std::string id = call.form.textOr("anid");
  const Json& replays = state(call.world)["replays"];
  if (id.empty() || !replays.contains(id)) return Json{{"ok", false}}.dump();
  return Json{{"ok", true}, {"data", replays[id]}}.dump();
}

}  // namespace

std::string fileReplay(World& world, const std::vector<Fighter>& fighters) {
  Json& record = state(world);
  const std::string id = std::to_string(integer(record, "replayCount") + 1);
  record["replayCount"] = integer(record, "replayCount") + 1;
  Json infolist = Json::array();
  for (const Fighter& fighter : fighters)
    infolist.push_back({{"id", fighter.id},
                        {"side", fighter.attacks ? 1 : 0},
                        {"type", fighter.type},
                        {"name", fighter.name},
                        {"race", fighter.race},
                        {"ctype", fighter.cityOrder},
                        {"kname", fighter.knightName},
                        {"klv", fighter.knightLevel},
                        {"kstar", fighter.knightStar},
                        {"maxhp", fighter.before}});
  record["replays"][id] = {{"infolist", std::move(infolist)}, {"roundsdata", roundsOf(fighters)}};
  return id;
}

// As every battle's report tells its troops: who fought (a0), survived (a1), fell (a2) and were revived (a3).
Json fightTable(const std::vector<Fighter>& fighters) {
  Json table{{"s0", Json::object()}, {"s1", Json::object()}};
  for (const Fighter& fighter : fighters)
    for (const auto& [kind, counts] : fighter.units) {
      Json& entry = table[fighter.attacks ? "s1" : "s0"][keyOf("r", fighter.race)][keyOf("u", kind)];
      entry["a0"] = integer(entry, "a0") + counts.first;
      entry["a1"] = integer(entry, "a1") + counts.second;
      entry["a2"] = integer(entry, "a2") + counts.first - counts.second;
      entry["a3"] = 0;
    }
  return table;
}

Units unitsOf(const March& march) {
  Units units;
  for (const auto& [kind, count] : march.troops()) units[kind] = {count, count};
  return units;
}

void tellOfBattle(Player& member, Amount reportId, const Json& body) {
  member.own("allianceWarReport") = {{"rid", reportId}, {"boxContent", body}};
}

Fighter archersOf(World& world, const Json& castle, Amount wallBefore, Amount wallAfter) {
  const Amount archers = kArchersPerAttack * (100 + 100 * integer(castle, "level"));
  // Archers stand on the wall for as long as it stands: a wall left a few stones high keeps one at least, so that the
  // battle's replay does not end with the castle's side wiped out while the castle holds.
  const Amount left = wallBefore > 0 ? (archers * wallAfter + wallBefore - 1) / wallBefore : archers;
  const int alliance = static_cast<int>(integer(castle, "allianceId"));
  return {.id = "archers",
          .attacks = false,
          .name = allianceRecord(world, alliance).value("name", std::string()),
          .race = 1,
          .cityOrder = 1,
          .knightName = kArcherCaptain,
          .knightLevel = static_cast<int>(integer(castle, "level")),
          .before = archers,
          .after = left,
          // The report's lists of troops count them among the castle's defenders, as its replay shows them.
          .units = {{kArcherKind, {archers, left}}}};
}

namespace {

const Feature feature("allianceWarReplay", [](Feature& feature) {
  feature.after = {"allianceWar"};
  feature.downloads["getAnimation.php"] = download;
  const auto addReport = [](Player& player, Json& seed) {
    if (const Json& report = player.own("allianceWarReport"); report.is_object()) seed["awarSiegeReport"] = report;
  };
  feature.seed = addReport;
  feature.refresh = addReport;
});

}  // namespace
}  // namespace realm::allianceWar
