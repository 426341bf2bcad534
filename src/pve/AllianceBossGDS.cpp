/*
 * Publishes the rows that the CSV reader yields and answers lookups by boss id, either as the
 * struct or as a value tree. Both lookups read the same published rows, so they find nothing until
 * a load has set them.
 */
#include "pve/AllianceBossGDS.h"

#include <memory>

namespace vellgard {
namespace {

/// Kept beyond the table object, so that a restart reads from the same rows until the next load replaces them.
Published<AllianceBossGDS::Rows>& bossHash() {
  static Published<AllianceBossGDS::Rows> rows;
  return rows;
}

}  // namespace

void AllianceBossGDS::ParseCSVData(CSVReader& reader) {
  if (!reader.ReadNextRecord()) return bossHash().set({});
  bossHash().set(reader.ReadAllianceBoss());
}

std::optional<BossInfo> AllianceBossGDS::GetBossByID(int bossId) {
  const auto rows = bossHash().get();
  if (!rows) return std::nullopt;
  // The rows are keyed by the id as text: boss 7 is found under "7", not under "07".
  const auto found = rows->find(std::to_string(bossId));
  if (found == rows->end()) return std::nullopt;
  return found->second;
}

Hash AllianceBossGDS::getBossByID(int bossId) const {
  const auto row = GetBossByID(bossId);
  if (!row) return {};
  return Hash{{"bossID", row->bossID},         {"name", row->name},
              {"headIcon", row->headIcon},     {"icon", row->icon},
              {"level", row->level},           {"unitID", row->unitID},
              {"unitNum", row->unitNum},       {"damage", row->damage},
              {"badRewards", row->badRewards}, {"goodRewards", row->goodRewards},
              {"lastTime", row->lastTime}};
}

}  // namespace vellgard
