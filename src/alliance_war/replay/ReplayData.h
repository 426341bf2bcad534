// What a replayed castle battle is made of: the fighting entities as they stood before the first round, and each
// entity's hit points after every round. The battlefield reads the record through `IReplayModel`, so the server's
// answer and the built-in sample battles can stand behind it alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

/// The envelope in which an answer carries its record.
template <class T>
struct JsonObjectResponse {
  std::optional<T> data;
  bool ok = false;
};

namespace vellgard::Models::AllianceWar::BattleReplay {

enum class EntityType : int { Invalid = 0, Troop = 1, Wall = 2, Vehicle = 3, Tower = 4 };

/// One fighter before the first round.
struct EntityInfoData {
  std::string id;
  /// Of the attacking side.
  bool attack = false;
  EntityType type = EntityType::Invalid;
  std::string name;
  int race = 0, cityOrder = 0;
  /// The knight whose portrait the troop shows.
  int protoId = 0;
  int level = 0, starLevel = 0;
  /// Before the first round, and the most its bar holds.
  int hp = 0;
};

/// One fighter after a round.
struct EntityRoundData {
  EntityRoundData() = default;
  EntityRoundData(std::string id, int hp) : id(std::move(id)), resultHp(hp) {}

  std::string id;
  int resultHp = 0;

  std::string ToString() const { return "id=" + id + "\thp=" + std::to_string(resultHp); }
};

struct ReplayData {
  std::vector<EntityInfoData> entityInfoData;
  /// Rounds from 0. A fighter that a round leaves out has no hit points left after it.
  std::vector<std::vector<EntityRoundData>> allEntityRoundData;

  const std::vector<EntityRoundData>& GetRoundData(int round) const;
  int GetRoundCount() const { return static_cast<int>(allEntityRoundData.size()); }

  /// Reads a whole answer: {"ok", "data": {"infolist", "roundsdata"}}. Throws on a text that is no such answer.
  static JsonObjectResponse<ReplayData> ParseResponse(std::string_view text);
  static ReplayData FromHash(const Hash& data);
  /// The record in the answer's own form, for the log.
  std::string ToJson() const;
};

/// Reads a type given as its number or its name.
EntityType entityTypeOf(const Hash& leaf);

class IReplayModel {
 public:
  virtual ~IReplayModel() = default;
  virtual const ReplayData* GetReplayData() = 0;
};

/// The record of the server's answer.
class ReplayBaseModel : public Component, public IReplayModel {
  VG_CLASS(ReplayBaseModel, Component)

 public:
  /// Whether the model holds a record afterwards.
  virtual bool InitWithJson(std::string_view text);
  const ReplayData* GetReplayData() override { return replayData ? &*replayData : nullptr; }

 protected:
  std::optional<ReplayData> replayData;
};

/// A sample battle from the built-in answers, for laying the battlefield out without a server.
class ReplayEditorModel : public ReplayBaseModel {
  VG_CLASS(ReplayEditorModel, ReplayBaseModel)

 public:
  static constexpr std::string_view LOAD_PATH = "Data/TestDataJson/";
  bool attackWin = false;

  const ReplayData* GetReplayData() override;
};

/// A sample battle from a built-in table: a row per fighter, and a column per round from "round1" on.
class ReplayEditorCSVModel : public Component, public IReplayModel {
  VG_CLASS(ReplayEditorCSVModel, Component)

 public:
  static constexpr std::string_view LOAD_PATH = "Data/TestData/";
  bool attackWin = false;

  const ReplayData* GetReplayData() override;
  /// The record that a table's text describes.
  static ReplayData FromTable(std::string_view text);

 private:
  std::optional<ReplayData> data;
};

}  // namespace vellgard::Models::AllianceWar::BattleReplay
