/*
 * Builds the record of a battle from a server answer, a bundled JSON text or a bundled table, and
 * writes it back as JSON. The sources share one mapping from keys to an entity, so a table row is
 * first put into a hash with the same keys. The models keep the record they have read and hand out
 * a pointer to it, which stays good only while that record is held.
 */
#include "alliance_war/replay/ReplayData.h"

#include <array>

#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "gamedata/CSVFile.h"
#include "gamedata/CSVReader.h"

namespace vellgard::Models::AllianceWar::BattleReplay {
namespace {

// The position of a name is the numeric value of its type, because the lookup casts the index. The
// order must follow the enum.
constexpr std::array<std::string_view, 5> kTypeNames{"Invalid", "Troop", "Wall", "Vehicle", "Tower"};

/// "side" comes as a boolean or as 0 and 1.
bool sideOf(const Hash& leaf) { return leaf.toBool(); }

// ToJson writes these same keys; a key changed in one place must change in the other, and in the
// table reader's list.
EntityInfoData entityOf(const Hash& row) {
  return {.id = row.child("id").toText(),
          .attack = sideOf(row.child("side")),
          .type = entityTypeOf(row.child("type")),
          .name = row.child("name").toText(),
          .race = row.child("race").toInt(),
          .cityOrder = row.child("ctype").toInt(),
          .protoId = row.child("kname").toInt(),
          .level = row.child("klv").toInt(),
          .starLevel = row.child("kstar").toInt(),
          .hp = row.child("maxhp").toInt()};
}

/// Arrays arrive as "a0", "a1", ...; a list that is no array has no entries.
std::vector<Hash> listOf(const Hash& node) { return node && !node.hasValue() ? node.items() : std::vector<Hash>{}; }

}  // namespace

// Names are tried first, then numbers: "Wall" and 2 both give the type at position 2, while 7 is
// out of range and gives Invalid.
EntityType entityTypeOf(const Hash& leaf) {
  const std::string text = leaf.toText();
  for (std::size_t type = 0; type < kTypeNames.size(); ++type)
    if (text == kTypeNames[type]) return static_cast<EntityType>(type);
  const int number = leaf.toInt();
  return number >= 0 && number < int(kTypeNames.size()) ? static_cast<EntityType>(number) : EntityType::Invalid;
}

// Throws when the round is out of range, so callers compare it with GetRoundCount first.
const std::vector<EntityRoundData>& ReplayData::GetRoundData(int round) const { return allEntityRoundData.at(round); }

ReplayData ReplayData::FromHash(const Hash& data) {
  ReplayData record;
  for (const Hash& row : listOf(data.child("infolist"))) record.entityInfoData.push_back(entityOf(row));
  for (const Hash& round : listOf(data.child("roundsdata"))) {
    // Each round gets its place even when its list is empty or unreadable, so later rounds keep
    // their index.
    auto& entries = record.allEntityRoundData.emplace_back();
    for (const Hash& entry : listOf(round)) entries.emplace_back(entry.child("id").toText(), entry.child("hp").toInt());
  }
  return record;
}

JsonObjectResponse<ReplayData> ReplayData::ParseResponse(std::string_view text) {
  const Hash answer = JSONParse::Parse(text);
  // The exception is caught in InitWithJson, which logs it.
  if (!answer || answer.hasValue()) throw std::runtime_error("the answer is no object");
  JsonObjectResponse<ReplayData> response;
  response.ok = answer.child("ok").toBool();
  const Hash data = answer.child("data");
  // A null "data", or one with nothing in it, holds no battle to show.
  if (data && !data.hasValue() && data.size() > 0) response.data = FromHash(data);
  return response;
}

// The output has the shape that FromHash reads, without the "ok" and "data" around it that
// ParseResponse expects.
std::string ReplayData::ToJson() const {
  const Hash root = Hash::make();
  const Hash entities = root.ensure("infolist");
  for (const EntityInfoData& entity : entityInfoData) {
    const Hash row = Hash::make();
    row.setLeaf("id", entity.id);
    row.setLeaf("side", entity.attack ? 1 : 0);
    row.setLeaf("type", static_cast<int>(entity.type));
    row.setLeaf("name", entity.name);
    row.setLeaf("race", entity.race);
    row.setLeaf("ctype", entity.cityOrder);
    row.setLeaf("kname", entity.protoId);
    row.setLeaf("klv", entity.level);
    row.setLeaf("kstar", entity.starLevel);
    row.setLeaf("maxhp", entity.hp);
    entities.push(row);
  }
  const Hash rounds = root.ensure("roundsdata");
  for (const auto& round : allEntityRoundData) {
    const Hash entries = Hash::make();
    for (const EntityRoundData& entry : round) {
      const Hash cell = Hash::make();
      cell.setLeaf("id", entry.id);
      cell.setLeaf("hp", entry.resultHp);
      entries.push(cell);
    }
    rounds.push(entries);
  }
  return root.toJson();
}

VG_DESCRIBE(ReplayBaseModel) {}
VG_DESCRIBE(ReplayEditorModel) { VG_FIELDS(attackWin); }
VG_DESCRIBE(ReplayEditorCSVModel) { VG_FIELDS(attackWin); }

// The result says whether a battle is held. Text that fails to parse, or an answer that is not ok,
// leaves the held record as it was; an ok answer without a battle empties it.
bool ReplayBaseModel::InitWithJson(std::string_view text) {
  try {
    auto response = ReplayData::ParseResponse(text);
    if (response.ok) replayData = std::move(response.data);
  } catch (const std::exception& failure) {
    Global::Log(std::string("The replay did not read: ") + failure.what());
  }
  return replayData.has_value();
}

const ReplayData* ReplayEditorModel::GetReplayData() {
  if (replayData) return &*replayData;
  const auto text = engine::resources::read(std::string(LOAD_PATH) + (attackWin ? "attackWin" : "defendWin"));
  if (!text) return nullptr;
  return InitWithJson(*text) ? &*replayData : nullptr;
}

ReplayData ReplayEditorCSVModel::FromTable(std::string_view text) {
  CSVFile table;
  table.Populate(CSVReader::ofText(std::string(text)), true);
  ReplayData record;
  const auto column = [&](std::string_view name) {
    for (int index = 0; index < table.HeaderCount(); ++index)
      if (table.Headers[index] == name) return index;
    return -1;
  };
  // A missing column or a row that is too short gives an empty text, not an error.
  const auto cell = [&](int row, std::string_view name) {
    const int index = column(name);
    const auto& fields = table.Records[row].Fields;
    return index >= 0 && index < int(fields.size()) ? fields[index] : std::string();
  };
  for (int row = 0; row < table.RecordCount(); ++row) {
    const Hash entity = Hash::make();
    for (const char* key : {"id", "side", "type", "name", "race", "ctype", "kname", "klv", "kstar", "maxhp"})
      entity.setLeaf(key, cell(row, key));
    record.entityInfoData.push_back(entityOf(entity));
  }
  const int first = column("round1");
  // All columns from "round1" to the last one are taken as rounds, whatever their headers say, so
  // no other column may follow them. Without "round1", or with it as the first column, the record
  // has no rounds.
  if (first > 0) {
    for (int round = 0; first + round < table.HeaderCount(); ++round) {
      for (int row = 0; row < table.RecordCount(); ++row) {
        const auto& fields = table.Records[row].Fields;
        const int hp = first + round < int(fields.size()) ? Global::INT32(fields[first + round]) : 0;
        // The fallen get no entry, which UpdateEntityHp reads as 0 hit points.
        if (hp <= 0) continue;
        // The list grows only when someone still stands: a first entry in round index 2 makes it 3
        // long, with empty rounds filling any gap, while empty rounds at the end are not counted.
        if (int(record.allEntityRoundData.size()) <= round) record.allEntityRoundData.resize(round + 1);
        record.allEntityRoundData[round].emplace_back(cell(row, "id"), hp);
      }
    }
  }
  return record;
}

const ReplayData* ReplayEditorCSVModel::GetReplayData() {
  if (data) return &*data;
  const auto text = engine::resources::read(std::string(LOAD_PATH) + (attackWin ? "attackWin" : "defendWin"));
  if (!text) return nullptr;
  // Kept after the first reading, so the table is parsed and logged once for each model.
  data = FromTable(*text);
  Global::Log(data->ToJson());
  return &*data;
}

}  // namespace vellgard::Models::AllianceWar::BattleReplay
