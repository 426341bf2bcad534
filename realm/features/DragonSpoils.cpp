/*
 * Turns one row of the dragon table into items, points and report entries for a march that has
 * struck. The row is a list of texts, which numberAt reads as points or chances and grant as lists
 * of items. Two marks outlast the call: "struck" on the dragon, which ends the first-strike
 * reward, and the ruler's own "dragonKills", which ends the first-kill reward for that kind. Bonus
 * points go both to the boss damage tally and into the report.
 */
#include "realm/features/DragonSpoils.h"

#include <sstream>

#include "realm/features/BossMarches.h"
#include "realm/features/Mail.h"
#include "realm/features/Rankings.h"

namespace realm::bosses {
namespace {

// Positions in the row, counted from 0. They must follow the layout of the table.
enum Column {
  Point = 11,
  NormalReward = 12,
  KillReward = 13,
  FirstStrikeReward = 14,
  FirstKillReward = 15,
  CriticalReward = 16,
  KillPoint = 19,
  FirstStrikePoint = 20,
  CriticalPoint = 21,
  Chance = 23
};
enum Report { Blow = 1, FirstBlow = 2, KillingBlow = 3, Hoard = 4 };
constexpr int kCriticalHoard = 21;

std::vector<std::string> rowOf(World& world, const Json& dragon) {
  return levelRow(world, Kind::Dragon, static_cast<int>(integer(dragon, "kindId")), 0);
}

// A short row, an empty text or one that does not start with a number counts as 0, so a gap in the
// table gives no points and no chance.
Amount numberAt(const std::vector<std::string>& row, std::size_t column) {
  if (row.size() <= column) return 0;
  try {
    return std::stoll(row[column]);
  } catch (const std::exception&) {
    return 0;
  }
}

/// Hands the items of one reward column to the ruler, one of each, and adds them to a report's table. The device counts
/// in the items of a report's "r" and "k" tables when the report arrives; those of any other table the realm tells it
/// of with its next refresh.
void grant(Player& ruler, const std::vector<std::string>& row, std::size_t column, Json& table, bool counted = true) {
  if (row.size() <= column) return;
  // Ids are parted by colons, and a repeated one counts again: "101:102:101" gives two of 101 and
  // one of 102. Entries that are unreadable, zero or negative are passed over.
  std::istringstream items(row[column]);
  for (std::string item; std::getline(items, item, ':');) {
    Amount id = 0;
    try {
      id = std::stoll(item);
    } catch (const std::exception&) {
      continue;
    }
    if (id <= 0) continue;
    if (counted)
      ruler.addItems(static_cast<int>(id), 1);
    else
      ruler.sendItems(static_cast<int>(id), 1);
    add(table[keyOf("i", id)], 1);
  }
}

}  // namespace

bool strikesCritically(World& world, const Json& dragon, const March& march) {
  const Amount chance = numberAt(rowOf(world, dragon), Chance);
  // For dragon 1 and march 1 the sum is 2654476264, so the roll is 64: a chance of 65 strikes
  // critically, one of 64 does not.
  const auto roll = (static_cast<std::uint64_t>(integer(dragon, "bossId")) * 2'654'435'761u +
                     static_cast<std::uint64_t>(march.id()) * 40'503u) %
                    100;
  return static_cast<Amount>(roll) < chance;
}

void spoilsOfDragon(World& world, Json& dragon, const March& march, bool killed, Amount damage, Json& body) {
  const auto row = rowOf(world, dragon);
  Player& ruler = march.owner();
  Json normal = Json::object(), special = Json::object();
  grant(ruler, row, NormalReward, normal);
  Report report = Blow;
  Amount bonus = 0;
  if (integer(dragon, "struck") == 0) {
    dragon["struck"] = ruler.id();
    report = FirstBlow;
    bonus += numberAt(row, FirstStrikePoint);
    // A blow that kills goes to the kill's table, which the device counts in.
    grant(ruler, row, FirstStrikeReward, special, killed);
  }
  // A kill outranks a first blow in the report, but the points of both add up and the rewards of
  // both share one table, sent as "k".
  if (killed) {
    report = KillingBlow;
    bonus += numberAt(row, KillPoint);
    grant(ruler, row, KillReward, special);
    Json& kills = ruler.own("dragonKills")[keyOf("k", integer(dragon, "kindId"))];
    // The count is read before it is raised, so only a ruler's first kill of this kind finds 0.
    if (integer(kills) == 0) grant(ruler, row, FirstKillReward, special);
    add(kills, 1);
  }
  tally(ruler, Tally::BossDamage, bonus);
  Json lists{{"r", normal}};
  if (report == FirstBlow) lists["f"] = special;
  if (report == KillingBlow) lists["k"] = special;
  body.update({{"dragonReport", report},
               {"Score", damage * std::max<Amount>(1, numberAt(row, Point))},
               {"remainScore", bonus},
               {"dragons", lists}});
}

void fileCriticalHoard(World& world, const Json& dragon, const March& march) {
  const auto row = rowOf(world, dragon);
  Player& ruler = march.owner();
  Json hoard = Json::object();
  // The hoard is sent as an "r" table, which the device counts in itself, so the default of
  // `counted` fits.
  grant(ruler, row, CriticalReward, hoard);
  const Amount points = numberAt(row, CriticalPoint);
  tally(ruler, Tally::BossDamage, points);
  Json entry = bossReportOf(march, dragon, kCriticalHoard);
  entry["marchTypeState"] = 1;
  entry["boxContent"] = {{"winner", 1},
                         {"DragonTypeId", dragon["kindId"]},
                         {"dragonStatus", integer(dragon, "life") == 0 ? 2 : 1},
                         {"dragonReport", Hoard},
                         {"remainScore", points},
                         {"dragons", {{"r", hoard}}}};
  mail::fileReport(world, std::move(entry));
}

}  // namespace realm::bosses
