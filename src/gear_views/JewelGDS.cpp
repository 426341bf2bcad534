/*
 * Builds the jewel table from loaded rows and answers lookups by id or by kind and level. A load
 * keys the rows by id, indexes them by level, gives them their effects and next-level links, and
 * then publishes the finished table in one go. Lookups work on a snapshot of the published table,
 * so a reload does not disturb one under way.
 */
#include "gear_views/JewelGDS.h"

#include <charconv>

namespace vellgard {

namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a", "+3" and an
// overflowing number give none.
std::optional<int> decimal(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

JewelData JewelData::fromRow(const Hash& row) {
  JewelData data;
  data.id = row["itemId"].toInt();
  data.icon = row["icon"].toText();
  data.category = row["typeId"].toInt();
  data.level = row["level"].toInt();
  data.might = row["might"].toLong();
  data.upgradeReqCount = row["combine_cnt"].toInt();
  data.removeRunesCount = row["rune_cnt"].toInt();
  data.removeStarsilverCount = row["remove_gem"].toInt();
  // The columns e1 to e5 follow the arm kinds 1 to 5; the texts stay unread until BuildEffects.
  data.effectWeapon = row["e1"].toText();
  data.effectCloak = row["e2"].toText();
  data.effectAmulet = row["e3"].toText();
  data.effectShield = row["e4"].toText();
  data.effectRing = row["e5"].toText();
  return data;
}

// For arm kind 1, "3_250" and "3_250_7" both give effect 3 with value 250; "3" and "3_" give none.
std::optional<JewelEffect> JewelData::CreateJewelEffect(int gearType, const std::string& text) {
  const auto split = text.find(effectDelimiter);
  if (split == std::string::npos) return std::nullopt;
  const std::string_view whole(text);
  std::string_view amount = whole.substr(split + 1);
  // A third part, if any, is not ours to read.
  if (const auto more = amount.find(effectDelimiter); more != std::string_view::npos) amount = amount.substr(0, more);
  const auto kind = decimal(whole.substr(0, split)), value = decimal(amount);
  if (!kind || !value) return std::nullopt;
  return JewelEffect{.targetType = gearType, .effectType = *kind, .value = *value};
}

void JewelData::BuildEffects() {
  if (effectsBuilt) return;
  effectsBuilt = true;
  effects = {};
  const std::pair<int, const std::string*> texts[] = {
      {1, &effectWeapon}, {4, &effectShield}, {2, &effectCloak}, {5, &effectRing}, {3, &effectAmulet}};
  for (const auto& [type, text] : texts) effects[std::size_t(type)] = CreateJewelEffect(type, *text);
}

void JewelGDS::BuildLevelMap(Table& table) {
  table.levelMap.clear();
  // If two rows share a key, emplace keeps the first, which is the one with the lower id.
  for (const auto& [id, row] : table.rows) table.levelMap.emplace(GetLevelMapKey(row->category, row->level), row);
}

void JewelGDS::UpdateJewelData(std::map<int, std::shared_ptr<JewelData>>& rows, const Table& table) {
  for (const auto& [id, row] : rows) {
    row->BuildEffects();
    // Kind 2 level 5 has key 517, so its next level is looked up at 518. Level 255 has key 767,
    // and 768 is kind 3 level 0, hence the check of the category.
    const auto next = table.levelMap.find(GetLevelMapKey(row->category, row->level) + 1);
    if (next != table.levelMap.end() && next->second->category == row->category) row->upgradeResult = next->second;
  }
}

bool JewelGDS::LoadFromLocal() {
  auto loaded = GDS::LoadFromLocal<JewelData>();
  if (!loaded) return false;
  // The new table is finished here, before anyone else can see it, and then takes the old one's place.
  std::map<int, std::shared_ptr<JewelData>> made;
  for (auto& [key, row] : loaded->dictionary) made[row.id] = std::make_shared<JewelData>(std::move(row));
  Table table{.version = loaded->version};
  // Both maps point to the same objects, so what UpdateJewelData writes through `made` shows up in
  // the table's const rows.
  for (const auto& [id, row] : made) table.rows.emplace(id, row);
  BuildLevelMap(table);
  UpdateJewelData(made, table);
  table_.set(std::move(table));
  return true;
}

JewelRow JewelGDS::GetJewelData(int id) {
  auto table = table_.get();
  if (table->rows.empty()) {
    if (!LoadFromLocal()) return nullptr;
    // The snapshot taken before the load is still the empty one, so it has to be fetched again.
    table = table_.get();
  }
  const auto found = table->rows.find(id);
  return found == table->rows.end() ? nullptr : found->second;
}

JewelRow JewelGDS::GetByLevel(int category, int level) const {
  const auto table = table_.get();
  const auto found = table->levelMap.find(GetLevelMapKey(category, level));
  return found == table->levelMap.end() ? nullptr : found->second;
}

std::map<int, JewelRow> JewelGDS::AllRows() const { return table_.get()->rows; }

}  // namespace vellgard
