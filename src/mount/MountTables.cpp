/*
 * Reads the CSV tables of mounts, gear and stars, and answers lookups by level or star. Each
 * ParseCSVData runs a static read that drops the header, turns each record into a typed row
 * through Columns and files it with place; the result then goes into data_. The getters take one
 * snapshot from data_, find the row list with rowsOf and the row with byPosition, and return it
 * through alias. byPosition, GetMaxLvOf and GetMaxLevelOf rely on the ascending order that place
 * keeps.
 */
#include "mount/MountTables.h"

#include <stdexcept>

#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

struct Columns {
  const CSVReader::Record& fields;
  const std::string& text(std::size_t column) const {
    // A row that is too short throws here, and readLogged catches it, so the reading ends at that
    // row instead of running past its fields.
    if (column >= fields.size()) throw std::out_of_range(fmt::format("the row has no column {}", column));
    return fields[column];
  }
  int integer(std::size_t column) const { return Global::INT32(engine::Value(text(column))); }
  float number(std::size_t column) const { return Global::FLOAT(engine::Value(text(column))); }
  float hundredth(std::size_t column) const { return number(column) / 100.0f; }
  float integerHundredth(std::size_t column) const { return float(integer(column)) / 100.0f; }
};

/// Keeps levels ascending; a row of a level already held goes before the rows of that level.
template <class Row, class Key>
void place(std::vector<Row>& rows, Row row, Key Row::*key) {
  // Rows that arrive in ascending order are only appended; the scan below serves the others.
  if (rows.empty() || rows.back().*key < row.*key) return rows.push_back(std::move(row));
  auto after = rows.begin();
  // Ends one past the last row with a smaller key. With levels 1, 2, 4 held, a new 3 goes in at
  // index 2, and a second 2 at index 1, before the first.
  for (auto at = rows.begin(); at != rows.end(); ++at)
    if ((*at).*key < row.*key) after = at + 1;
  rows.insert(after, std::move(row));
}

/// The level lookup that the tables share: the row at the level's position when it matches, else a search.
template <class Row, class Key>
const Row* byPosition(const std::vector<Row>& rows, int wanted, int position, Key Row::*key) {
  // The position must not be negative, as it is used as an index; the getters turn away such
  // levels and stars first.
  const int count = int(rows.size());
  // The list is too short to reach the position, so all of it is searched from the end; a level
  // past the last one gives null.
  if (count <= position) {
    for (int i = count - 1; i >= 0; --i)
      if (rows[i].*key == wanted) return &rows[i];
    return nullptr;
  }
  // A gap in the levels moves later rows forward, so the search goes down from the position. With
  // levels 1, 3, 4, level 3 starts at index 2 and is found at index 1; level 2 matches nothing and
  // gets index 1, the row of level 3.
  for (int i = position; i >= 0; --i)
    if (rows[i].*key == wanted) return &rows[i];
  // Nothing of that level below its position: the position's row all the same, as the server's tables expect.
  return &rows[position];
}

/// The rows of one mount or one gear, ascending; null when the table has none.
template <class Table, class Key>
const typename Table::mapped_type* rowsOf(const Table& table, const Key& key) {
  const auto found = table.find(key);
  // An empty list counts as missing, so callers can use back() on the result. The pointer is good
  // only while the table's snapshot is held.
  return found == table.end() || found->second.empty() ? nullptr : &found->second;
}

template <class Row, class Snapshot>
std::shared_ptr<const Row> alias(const std::shared_ptr<Snapshot>& snapshot, const Row* row) {
  // The returned pointer shares ownership of the whole snapshot, so a row stays valid for its
  // holder after a newer table is published.
  return row ? std::shared_ptr<const Row>(snapshot, row) : nullptr;
}

template <class Read>
void readLogged(const char* name, Read read) {
  // The try surrounds the caller's whole loop, not one row. The loop fills its data by reference,
  // so what was read before the failure is kept.
  try {
    read();
  } catch (const std::exception& failure) {
    engine::log::error("Parse {} error :{}", name, failure.what());
  }
}

}  // namespace

MountGDS::Data MountGDS::read(CSVReader& reader, int maxRareLv, int maxLv) {
  Data data{{}, maxRareLv, maxLv};
  if (!reader.ReadNextRecord()) return data;
  readLogged("mountGDS", [&] {
    while (reader.ReadNextRecord()) {
      const Columns c{reader.Fields()};
      ItemMountGDS row;
      row.mountId = c.integer(0);
      row.iconPic = c.text(1);
      row.rare = c.integer(2);
      // Only a requirement whose first part is 1 sets the level: "1_12" gives 12, while "2_12"
      // leaves 0.
      const auto requirement = Text::split(c.text(3), '_');
      if (requirement.size() >= 2 && Global::INT32(engine::Value(requirement[0])) == 1)
        row.knightLvReq = Global::INT32(engine::Value(requirement[1]));
      row.level = c.integer(7);
      row.attack = c.hundredth(8);
      row.life = c.hundredth(9);
      row.speed = c.hundredth(10);
      row.load = c.hundredth(11);
      row.limit = c.integer(12);
      row.cricital_odds = c.integer(13);
      row.critical_damage = c.integer(14);
      row.steal = c.hundredth(15);
      row.protect = c.hundredth(16);
      row.restore = c.integer(17);
      // Read as a float and cut to a whole number: 120.7 gives 120.
      row.exp = int(c.number(18));
      row.feed = c.integer(19);
      row.downtime = c.integer(20);
      row.downPercentHigh = c.number(21);
      row.downPercentMiddle = c.number(22);
      row.downPercentLow = c.number(23);
      // Reached only after every column was read, so a faulty row changes neither the maxima nor
      // the rows.
      data.maxRareLv = std::max(data.maxRareLv, row.rare);
      data.maxLv = std::max(data.maxLv, row.level);
      // Moving the row only copies its int members, so mountId is still right whichever argument
      // is evaluated first.
      place(data.rows[row.mountId], std::move(row), &ItemMountGDS::level);
    }
  });
  return data;
}

void MountGDS::ParseCSVData(CSVReader& reader) {
  // The reading starts from the maxima already held, so a new table can raise them but not lower
  // them.
  Data data = read(reader, maxRareLv_, maxLv_);
  maxRareLv_ = data.maxRareLv;
  maxLv_ = data.maxLv;
  data_.set(std::move(data));
}

MountGDS::Row MountGDS::GetMountGDS(int mountId, int level) const {
  // Levels start at 1 and level - 1 is the position, so a lower level would give a negative index.
  if (level < 1) return nullptr;
  const auto data = data_.get();
  const auto* rows = rowsOf(data->rows, mountId);
  return rows ? alias(data, byPosition(*rows, level, level - 1, &ItemMountGDS::level)) : nullptr;
}

int MountGDS::GetMaxLvOf(int mountId) const {
  const auto data = data_.get();
  const auto* rows = rowsOf(data->rows, mountId);
  return rows ? rows->back().level : 0;
}

std::vector<int> MountGDS::kinds() const {
  std::vector<int> kinds;
  for (const auto& [kind, rows] : data_.get()->rows) kinds.push_back(kind);
  return kinds;
}

MountGearGDS::Data MountGearGDS::read(CSVReader& reader, int maxLevel) {
  Data data{{}, {}, maxLevel};
  if (!reader.ReadNextRecord()) return data;
  readLogged("mountGearGDS", [&] {
    while (reader.ReadNextRecord()) {
      const Columns c{reader.Fields()};
      ItemMountGearGDS row;
      row.mountEquipmentId = c.integer(0);
      row.iconPic = c.text(1);
      row.mountid = c.integer(2);
      row.level = c.integer(3);
      row.attack = c.integerHundredth(4);
      row.life = c.integerHundredth(5);
      row.speed = c.integerHundredth(6);
      row.load = c.integerHundredth(7);
      // The limit stays a whole amount, unlike the four values above it, which are divided by 100.
      row.limit = float(c.integer(8));
      row.upgradeNeeds = c.integer(9);
      data.maxLevel = std::max(data.maxLevel, row.level);
      // Collects each mount id once, in the order of the file; GetMountInfo searches this list.
      if (std::ranges::find(data.TmpList, row.mountid) == data.TmpList.end()) data.TmpList.push_back(row.mountid);
      // The separator keeps ids apart: mount 3 with gear 12 is "3_12", mount 31 with gear 2 is
      // "31_2". The lookups must build the same key.
      place(data.mGearData[fmt::format("{}_{}", row.mountid, row.mountEquipmentId)], std::move(row),
            &ItemMountGearGDS::level);
    }
  });
  return data;
}

// The highest level carries over from the table being replaced, so it never drops.
void MountGearGDS::ParseCSVData(CSVReader& reader) { data_.set(read(reader, data_.get()->maxLevel)); }

MountGearGDS::Row MountGearGDS::GetMountGearGDS(int mountid, int mountEquipmentId, int level) const {
  if (level < 1) return nullptr;
  const auto data = data_.get();
  const auto* rows = rowsOf(data->mGearData, fmt::format("{}_{}", mountid, mountEquipmentId));
  return rows ? alias(data, byPosition(*rows, level, level - 1, &ItemMountGearGDS::level)) : nullptr;
}

bool MountGearGDS::GetMountInfo(int mountid) const {
  const auto data = data_.get();
  return std::ranges::find(data->TmpList, mountid) != data->TmpList.end();
}

int MountGearGDS::GetMaxLevelOf(int mountid, int mountEquipmentId) const {
  const auto data = data_.get();
  const auto* rows = rowsOf(data->mGearData, fmt::format("{}_{}", mountid, mountEquipmentId));
  return rows ? rows->back().level : 0;
}

MountAdvanceGDS::Data MountAdvanceGDS::read(CSVReader& reader) {
  Data data;
  if (!reader.ReadNextRecord()) return data;
  readLogged("MountAdvanceGDS", [&] {
    while (reader.ReadNextRecord()) {
      const Columns c{reader.Fields()};
      ItemMountAdvanceGDS row;
      row.Mount_id = c.integer(0);
      row.Star = c.integer(1);
      row.req_item = c.integer(2);
      row.req_num = c.integer(3);
      row.max_level = c.integer(4);
      row.attack = c.integerHundredth(5);
      row.life = c.integerHundredth(6);
      row.speed = c.integerHundredth(7);
      row.load = c.integerHundredth(8);
      row.limit = c.integer(9);
      row.critical_odds = c.integer(10);
      row.critical_damage = c.integer(11);
      row.display = c.text(12);
      place(data[row.Mount_id], std::move(row), &ItemMountAdvanceGDS::Star);
    }
  });
  return data;
}

void MountAdvanceGDS::ParseCSVData(CSVReader& reader) { data_.set(read(reader)); }

MountAdvanceGDS::Row MountAdvanceGDS::GetMountAdvanceGDS(int MountId, int star) const {
  // Stars start at 0, so here the star itself is the position, where levels use level - 1.
  if (MountId < 1 || star < 0) return nullptr;
  const auto data = data_.get();
  const auto* rows = rowsOf(*data, MountId);
  return rows ? alias(data, byPosition(*rows, star, star, &ItemMountAdvanceGDS::Star)) : nullptr;
}

int MountAdvanceGDS::GetMountAdvanceGDSMaxStar(int mountId) const {
  const auto data = data_.get();
  // 0 comes back both for a mount without rows and for one whose highest star is 0.
  int most = 0;
  if (const auto* rows = rowsOf(*data, mountId))
    for (const auto& row : *rows) most = std::max(most, row.Star);
  return most;
}

}  // namespace vellgard
