/*
 * Turns three CSV tables of the content into one Tables value, keyed by kind and then by level,
 * star or gear, and hands it out by reference. The raw bytes of the three tables are the key of a
 * static cache, so a call with unchanged content skips the parsing. After a change the same object
 * is refilled, so a reference into its maps must not be kept across such a call.
 */
#include "realm/features/MountStables.h"

#include "realm/Csv.h"

namespace realm::mounts {
namespace {

using Row = CsvRow;

Amount cell(const Row& row, std::size_t column) {
  require(column < row.size(), "a mount table row is short", Refusal::Broken);
  return std::atoll(row[column].c_str());
}

}  // namespace

const Tables& tables(World& world) {
  // The content never changes while the realm runs, but a journey may replace a table: read it again then.
  static std::string seen;
  static Tables read;
  const std::string& mounts = world.content().bytes("MountGDSCSV");
  const std::string key =
      mounts + world.content().bytes("MountAdvanceGDSCSV") + world.content().bytes("MountGearGDSCSV");
  if (key == seen) return read;
  Tables fresh;
  for (const Row& row : readCsv(mounts)) {
    Level level;
    level.rare = int(cell(row, 2));
    const std::string& requirement = row.at(3);
    // A requirement of "1_25" gives knight level 25; another prefix leaves the default of 0.
    if (requirement.starts_with("1_")) level.knightLevel = std::atoi(requirement.c_str() + 2);
    level.edge = {cell(row, 8), cell(row, 9), cell(row, 12)};
    level.restore = cell(row, 17);
    level.exp = cell(row, 18);
    level.feed = cell(row, 19);
    level.downtime = cell(row, 20);
    for (int band = 0; band < 3; ++band) level.down[band] = std::atof(row.at(21 + band).c_str());
    fresh.levels[int(cell(row, 0))][int(cell(row, 7))] = level;
  }
  for (const Row& row : readCsv(world.content().bytes("MountAdvanceGDSCSV")))
    fresh.stars[int(cell(row, 0))][int(cell(row, 1))] = {
        int(cell(row, 2)), int(cell(row, 3)), int(cell(row, 4)), {cell(row, 5), cell(row, 6), cell(row, 9)}};
  for (const Row& row : readCsv(world.content().bytes("MountGearGDSCSV"))) {
    const int kind = int(cell(row, 2)), gear = int(cell(row, 0));
    auto& list = fresh.gears[kind];
    if (std::ranges::find(list, gear) == list.end()) list.push_back(gear);
    fresh.gearNeeds[kind][gear][int(cell(row, 3))] = cell(row, 9);
    fresh.gearEdges[kind][gear][int(cell(row, 3))] = {cell(row, 4), cell(row, 5), cell(row, 8)};
  }
  // Tables and key change only after the last row is read, so a refusal midway leaves the old pair
  // matching.
  read = std::move(fresh);
  seen = key;
  return read;
}

}  // namespace realm::mounts
