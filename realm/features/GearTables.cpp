/*
 * Turns four content tables, fetched as raw bytes, into one cached set of lookup maps. The bytes
 * are cut into rows of text cells, and the cells become numbers, target lists and pairs by column
 * position, so a moved column misreads without a sound. Gear must be read before the suits, which
 * write back into it. The result is shared by every caller and replaced whole when the bytes
 * differ.
 */
#include "realm/features/GearTables.h"

#include <sstream>

#include "realm/Feature.h"

namespace realm::gear {
namespace {

using Row = std::vector<std::string>;

// The first blank line after the headers ends the table; rows below it are not read.
std::vector<Row> readRows(const std::string& bytes, char separator, int headerLines) {
  std::vector<Row> rows;
  std::istringstream lines(bytes);
  std::string line;
  for (int skipped = 0; skipped < headerLines; ++skipped) std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    Row row;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
      // Quotes are dropped and only shield separators, so "1,20" in quotes stays one cell.
      if (c == '"')
        quoted = !quoted;
      else if (c == separator && !quoted)
        row.push_back(std::exchange(cell, {}));
      else
        cell += c;
    }
    row.push_back(cell);
    rows.push_back(std::move(row));
  }
  return rows;
}

// A missing column is refused, but a cell that is no number reads as 0.
Amount number(const Row& row, std::size_t column) {
  require(column < row.size(), "a gear table row is short", Refusal::Broken);
  return std::atoll(row[column].c_str());
}

std::vector<int> targetsOf(const std::string& list) {
  std::vector<int> targets;
  std::istringstream pieces(list);
  std::string piece;
  while (std::getline(pieces, piece, '+'))
    if (!piece.empty()) targets.push_back(std::atoi(piece.c_str()));
  return targets;
}

}  // namespace

const Tables& tables(World& world) {
  static std::string seen;
  static Tables read;
  Content& content = world.content();
  // The bytes themselves are the key, so any edit to one of these tables forces a fresh reading.
  const std::string key =
      content.bytes("gear") + content.bytes("gearSkill") + content.bytes("gearLevelUp") + content.bytes("SuitGDSCSV");
  if (key == seen) return read;
  // Filled apart from the cache: if a row throws, the old tables stay and the next call tries
  // again.
  Tables fresh;
  for (const Row& row : readRows(content.bytes("gear"), ',', 1)) {
    Gear gear;
    gear.rare = int(number(row, 2));
    gear.type = int(number(row, 3));
    const std::string& requirement = row.at(4);
    if (requirement.starts_with("1,")) gear.level = std::atoi(requirement.c_str() + 2);
    for (int slot = 0; slot < kSkillSlots; ++slot) gear.skills[slot] = int(number(row, 8 + slot));
    gear.targets = targetsOf(row.at(14));
    // Seven columns for each star level: level 6 has its might in 22 + 42 = 64, just before the
    // heroes in 65.
    for (int level = 0; level < kStarLevels; ++level) {
      gear.attack[level] = number(row, 16 + 7 * level);
      gear.life[level] = number(row, 17 + 7 * level);
      gear.troop[level] = number(row, 18 + 7 * level);
      gear.experience[level] = number(row, 21 + 7 * level);
      gear.might[level] = number(row, 22 + 7 * level);
    }
    gear.heroes = row.at(65);
    gear.heroLife = number(row, 66);
    gear.heroAttack = number(row, 67);
    gear.heroTroop = number(row, 68);
    gear.star = int(number(row, 69));
    fresh.gear[int(number(row, 0))] = gear;
  }
  for (const Row& row : readRows(content.bytes("gearSkill"), ',', 1)) {
    Skill skill;
    skill.type = int(number(row, 1));
    skill.targets = targetsOf(row.at(2));
    // Levels 1 to 10 lie in columns 9 to 18; entry 0 stays 0.
    for (int level = 1; level <= kSkillLevels; ++level) skill.levels[level] = number(row, 8 + std::size_t(level));
    std::istringstream pairs(row.size() > 19 ? row[19] : "");
    std::string pair;
    while (std::getline(pairs, pair, '+'))
      if (const auto colon = pair.find(':'); colon != std::string::npos)
        skill.stones[std::atoi(pair.c_str())] = std::atoll(pair.c_str() + colon + 1);
    const int id = int(number(row, 0));
    // skillShare adds the best troop of each list, so a list entered twice would count twice.
    if (!skill.targets.empty() && skill.targets.front() > 0 &&
        std::ranges::find(skill.targets, kAllTroops) == skill.targets.end() &&
        std::ranges::find(fresh.troopTypes, skill.targets) == fresh.troopTypes.end())
      fresh.troopTypes.push_back(skill.targets);
    fresh.skills[id] = skill;
    if (row.at(2) == "99") fresh.polishable.push_back(id);
  }
  for (const Row& row : readRows(content.bytes("SuitGDSCSV"), ',', 1)) {
    const int gearId = int(number(row, 1));
    if (auto found = fresh.gear.find(gearId); found != fresh.gear.end()) found->second.suit = int(number(row, 0));
    // Keyed by gear, so a later row for the same gear replaces the earlier one.
    fresh.suits[gearId] = {row.size() > 16 ? row[16] : std::string(), row.at(5)};
  }
  for (const Row& row : readRows(content.bytes("gearLevelUp"), '\t', 3)) {
    Strengthen level{number(row, 2), number(row, 4), number(row, 5), number(row, 6), number(row, 7), {}};
    std::istringstream items(row.at(8)), rates(row.at(10));
    std::string item, rate;
    // Items and rates pair by position; an item without a rate is left out.
    while (std::getline(items, item, '*') && std::getline(rates, rate, '*'))
      level.hammers[std::atoi(item.c_str())] = std::atoll(rate.c_str());
    fresh.levels[int(number(row, 0))][int(number(row, 1))] = level;
  }
  read = std::move(fresh);
  seen = key;
  return read;
}

}  // namespace realm::gear
