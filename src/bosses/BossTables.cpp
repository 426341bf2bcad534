/*
 * Reads the boss tables from CSV and answers lookups by item, id and level. Each ParseCSVData
 * fills a local map through readRows and publishes it in one step at the end, so lookups meanwhile
 * keep using the previous rows. The level and dragon tables file rows with fileInOrder because
 * findLevel relies on ascending order; the configuration table keeps file order, and lastOf lets
 * the last row of a key win.
 */
#include "bosses/BossTables.h"

#include <ranges>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {
namespace {

using Record = CSVReader::Record;

int number(const Record& record, std::size_t column) {
  // The throw ends the reading in readRows, before the row is filed, so a short row is never
  // stored half filled.
  if (column >= record.size()) throw std::out_of_range(fmt::format("the row has no column {}", column));
  return Global::INT32(Value(record[column]));
}

const std::string& field(const Record& record, std::size_t column) {
  if (column >= record.size()) throw std::out_of_range(fmt::format("the row has no column {}", column));
  return record[column];
}

/// Reads every row after the header. A faulty row ends the reading; those before it stay.
template <class Read>
void readRows(CSVReader& reader, const char* table, Read read) {
  reader.ReadNextRecord();
  try {
    while (reader.ReadNextRecord()) read(reader.Fields());
  } catch (const std::exception& failure) {
    // The failure stops here, so the caller still publishes what was read: a fault in the third
    // data row leaves a table of two rows.
    Global::Log(fmt::format("{}: {}", table, failure.what()));
  }
}

template <class Row>
Shared<Row> lastOf(const std::map<int, std::vector<Shared<Row>>>& rows, int key) {
  // Rows with a key of 0 or less are filed like the others but cannot be looked up.
  if (key <= 0) return {};
  const auto found = rows.find(key);
  return found == rows.end() || found->second.empty() ? Shared<Row>() : found->second.back();
}

}  // namespace

std::string BossConfigRow::displayName() const { return Datas::getArString(Text::replaceAll(Boss_Name, "^", ".")); }

// Adds up the third part of each entry: "1_2_300:4_5_200" gives 300 + 200 = 500. Parts after the
// third are ignored.
std::int64_t bossTables::fullStrength(std::string_view units) {
  std::int64_t total = 0;
  for (const std::string& entry : Global::GetStringListByString(units)) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(std::string_view(entry), '_'))
      parts.emplace_back(part.begin(), part.end());
    // An entry without its count adds nothing.
    if (parts.size() >= 3) total += Global::INT64(Value(std::string(parts[2])));
  }
  return total;
}

Shared<BossConfigRow> BossConfigTable::byItem(int callItem) const { return lastOf(contents_.get()->mData, callItem); }

Shared<BossConfigRow> BossConfigTable::byBossId(int bossId) const { return lastOf(contents_.get()->byIdData, bossId); }

void BossConfigTable::ParseCSVData(CSVReader& reader) {
  Contents next;
  readRows(reader, GetFileName().c_str(), [&](const Record& record) {
    const auto row = makeShared<BossConfigRow>();
    row->Boss_Id = number(record, 0);
    row->Boss_Type = number(record, 1);
    row->Boss_Name = field(record, 2);
    row->Boss_Time = field(record, 3);
    row->Call_Item = number(record, 4);
    row->Call_Reward = field(record, 5);
    row->Boss_marchLimit = field(record, 6);
    row->Boss_GenerateRadius = field(record, 7);
    row->Daily_limit = field(record, 8);
    // Both maps share the same row object and are published together, so the two lookups agree on
    // one download.
    next.mData[row->Call_Item].push_back(row);
    next.byIdData[row->Boss_Id].push_back(row);
  });
  contents_.set(std::move(next));
}

Shared<BossLevelRow> BossLevelTable::byLevel(int bossId, int level) const {
  if (bossId <= 0) return {};
  // Held for the whole lookup, so that the search runs on one set of rows even if a new one is
  // published meanwhile.
  const auto rows = mData.get();
  const auto found = rows->find(bossId);
  if (found == rows->end()) return {};
  // The search starts at index level - 1: with levels 1 to 5, level 3 is found at index 2 at once.
  // Level 9 exceeds the five rows, so they are scanned from the back and the result is empty.
  return bossTables::findLevel(found->second, level, [](const BossLevelRow& row) { return row.Boss_Level; });
}

void BossLevelTable::ParseCSVData(CSVReader& reader) {
  std::map<int, std::vector<Shared<BossLevelRow>>> next;
  readRows(reader, GetFileName().c_str(), [&](const Record& record) {
    const auto row = makeShared<BossLevelRow>();
    row->Boss_Id = number(record, 0);
    row->Boss_Level = number(record, 1);
    row->LvUp_Num = field(record, 2);
    row->Boss_Unit = field(record, 3);
    row->Boss_Buff = field(record, 4);
    row->Show_Reward = field(record, 5);
    // Columns 6 to 15 give ten entries, so a row needs at least sixteen columns.
    for (std::size_t column = 6; column < 16; ++column) row->Load_Out.push_back(field(record, column));
    // The file may list levels in any order: after 1 and 3, level 2 is inserted between them.
    bossTables::fileInOrder(next[row->Boss_Id], row, [](const BossLevelRow& filed) { return filed.Boss_Level; });
  });
  mData.set(std::move(next));
}

Shared<ItemDragonGDS> DragonGDS::GetDragonGDS(int Id) const {
  if (Id <= 0) return {};
  const auto rows = mData.get();
  const auto found = rows->find(Id);
  if (found == rows->end()) return {};
  // Rows under this key all carry the Id as their order value, so the search finds one. With Id 7
  // and a single row, the count is below 7 and the scan from the back returns that row.
  return bossTables::findLevel(found->second, Id, [](const ItemDragonGDS& row) { return row.Id; });
}

void DragonGDS::ParseCSVData(CSVReader& reader) {
  std::map<int, std::vector<Shared<ItemDragonGDS>>> next;
  readRows(reader, "DragonGDSCSV", [&](const Record& record) {
    const auto row = makeShared<ItemDragonGDS>();
    row->Id = number(record, 0);
    // The pointers stand in column order: texts[0] takes column 1 and texts[22] takes column 23,
    // so a row needs 24 columns. Inserting or moving an entry shifts the column of those after it.
    std::string* texts[] = {
        &row->boss_name,   &row->boss_unit,     &row->front_buff,  &row->back_buff,          &row->angry_start,
        &row->angry_time,  &row->angry_buff,    &row->weak_start,  &row->weak_time,          &row->weak_buff,
        &row->point,       &row->normal_reward, &row->kill_reward, &row->firstattack_reward, &row->firstkill_reward,
        &row->crit_reward, &row->boss_buff,     &row->show_reward, &row->kill_point,         &row->firstattack_point,
        &row->crit_point,  &row->turn_start,    &row->Chance};
    for (std::size_t column = 1; column <= std::size(texts); ++column) *texts[column - 1] = field(record, column);
    bossTables::fileInOrder(next[row->Id], row, [](const ItemDragonGDS& filed) { return filed.Id; });
  });
  mData.set(std::move(next));
}

}  // namespace vellgard
