/*
 * Reads the god buffs of each city, looks up their levels in the game data and exchanges items for
 * the next level. An exchange is checked locally and sent to the server; only its success takes
 * the items away, updates the stored entry and calls onSucceed. City, type and level are the keys
 * that link the stored entries with the level table.
 */
#include "economy/GodBuffData.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace GodBuffType;

constexpr int buffMaxNum = ELEMENTALWIZARD_DELIFE;
constexpr char kLevelKey[] = "lelvel";  // The server's spelling.

Hash levelsOf(int type) { return Datas::Instance().cityBufferData().child(std::to_string(type)); }

}  // namespace

// The first bound above the type decides, so this relies on the type constants rising from city to
// troop, tactical and legendary buffs.
GodBuffData::Category GodBuffData::GetCategoryByType(int type) {
  if (type < ATTACK || type > buffMaxNum) return BUFF_CATEGORY_NONE;
  if (type < RIDER) return BUFF_CATEGORY_CITY;
  if (type < FORESTER_ATTACK) return BUFF_CATEGORY_TROOP;
  return type < PELICANS_ATTACK ? BUFF_CATEGORY_TROOP_TACTICAL : BUFF_CATEGORY_TROOP_LEGENDARY;
}

// Works out troop and effect from the type's place in its block. The highest block is tested
// first, because its types would also pass the tests for the lower ones. The basic block runs
// through three troops per effect, so place 4 is troop 6 with effect 1. The forester block
// alternates pairs of effects between two troops, so place 3 is troop 9 with effect 1.
GodBuffData::Target GodBuffData::targetOf(int type) {
  constexpr int kRiders = 5, kForesters = 8, kLongbowmen = 10;
  if (type < RIDER || type > buffMaxNum) return {};
  if (const int place = type - LONGBOWMEMN_ATTACK; place >= 0) return {kLongbowmen + place / 4, Effect{place % 4}};
  if (const int place = type - FORESTER_ATTACK; place >= 0)
    return {kForesters + place / 2 % 2, Effect{place / 4 * 2 + place % 2}};
  return {kRiders + (type - RIDER) % 3, Effect{(type - RIDER) / 3}};
}

Hash GodBuffData::entryOf(int cityId, int type) const {
  return allCityBuff.child(std::to_string(cityId)).child(std::to_string(type));
}

GodBuffData::Rows GodBuffData::getBufferList(int cityId) const {
  Rows rows;
  const Hash city = allCityBuff.child(std::to_string(cityId));
  // Walking the types by number gives rows in type order; a city without data skips the loop and
  // returns no rows.
  for (int type = 1; city && type <= buffMaxNum; ++type) {
    const Hash entry = city.child(std::to_string(type));
    if (!entry) continue;
    CityBufferStr& row = *rows.emplace_back(makeShared<CityBufferStr>());
    row.bufferType = entry["type"].toInt();
    row.bufferLevel = entry[kLevelKey].toInt();
    row.bufferPer = entry["percent"].toInt();
    row.bBufferd = _Global::GetBoolean(entry["levelup"]);
  }
  return rows;
}

int GodBuffData::getCurBuffLevel(int type) const { return entryOf(currentCity(), type).child(kLevelKey).toInt(); }

// The levels are text keys, so they are compared as numbers: as text, 9 would come after 10. A
// type without levels gives 0.
int GodBuffData::highestLevel(int type) {
  int highest = 0;
  for (const std::string& level : levelsOf(type).keys()) highest = std::max(highest, Global::INT32(Value(level)));
  return highest;
}

bool GodBuffData::isBuffMax(int type) const {
  // Without the first test, a type with no level table would count as complete at level 0.
  const int highest = highestLevel(type);
  return highest > 0 && getCurBuffLevel(type) >= highest;
}

// The first key of the formula is the item's id and its value the number needed; further keys are
// not read. Without a formula only the percent is filled in.
GodBuffData::Level GodBuffData::levelOf(int type, std::int64_t level) const {
  const Hash row = levelsOf(type).child(std::to_string(level));
  const int percent = row.child("buffPercent").toInt();
  const auto items = row.child("formula").keys();
  if (items.empty()) return {.percent = percent};
  return {Global::INT32(Value(items.front())), row["formula"].child(items.front()).toInt(), percent};
}

// The answer is applied to the city and level that were asked for, whatever a refresh has brought meanwhile.
void GodBuffData::exchange(int type) {
  // Sends nothing when the next level has no cost, as when it has no formula, or when the highest
  // level is reached.
  if (nextLevel(type).cost < 1 || isBuffMax(type)) return;
  const int cityId = currentCity(), level = getCurBuffLevel(type) + 1;
  LoomNet::ExchangeGodBuff(cityId, type, level, guard([=, this](const Hash&) { exchangeSucceed(cityId, type, level); }),
                           {}, false);
}

void GodBuffData::exchangeSucceed(int cityId, int type, int level) {
  // Looked up again for the level asked for, so cost and percent belong to that level and not to
  // the one after the city's present level.
  const Level reached = levelOf(type, level);
  MyItems::instance().subtractItem(reached.itemId, reached.cost);
  // If the city no longer has this entry there is nothing to update, but the items are still
  // deducted and onSucceed still runs.
  if (const Hash entry = entryOf(cityId, type)) {
    entry.setLeaf("levelup", false);
    entry.setLeaf(kLevelKey, level);
    entry.setLeaf("percent", reached.percent);
  }
  if (onSucceed) onSucceed();
}

}  // namespace vellgard
