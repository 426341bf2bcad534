// The knights, gear and items that a feature tutorial hands out, made up or real, as its data files list them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class Arm;

class NewFteRewards : public engine::Record {
 public:
  struct ItemData {
    int itemId = 0;
    int itemType = 0;
    int itemCount = 0;
    static ItemData FromJson(const Hash& node);
  };

  struct GearData {
    int gearId = 0;
    int gearCount = 0;
    int gearStarLevel = 0;
    int gearSkillLevel = 0;
    int gearPlayerId = -1;      ///< -1: each arm made from it draws a fresh made-up id.
    int gearToExperience = -1;  ///< -1: the gear table's value.
    std::array<int, 4> skillIds{};
    /// Only the keys that are present: "GearSkill" is a list of skill ids.
    static GearData Map(const Hash& node);
    /// As a list entry of "Gears": "GearSkill1" to "GearSkill4" give the skill ids.
    static GearData FromJson(const Hash& node);
  };

  struct KnightData {
    int knightId = 0;
    int knightLevel = 0;
    static KnightData FromJson(const Hash& node);
  };

  /// None without a node.
  static Shared<NewFteRewards> BuildFromJson(const Hash& node);
  void ParseJson(const Hash& node);

  /// A knight record of the current city, as the seed has them.
  static Hash FakeKnight(const KnightData& knight);
  /// An arm whose id is the entry's own or the next made-up one; its mark is left to the caller.
  static Shared<Arm> FakeGearArm(const GearData& gear);
  static Hash FillArmSeed(const Hash& armSeed, int gearTypeId, int starLevel, int skillLevel);

  /// The made-up arm ids count up from here; they stay below every id the server gives.
  static constexpr std::int32_t kFirstFakeGearId = -1000000000;
  static inline std::int32_t fakeGearUniqId = kFirstFakeGearId;

  int gems = 0;
  int gameMoneys = 0;
  int exps = 0;
  bool hasItems = false, hasGears = false, hasKnights = false;
  std::vector<ItemData> itemDatas;
  std::vector<GearData> gearDatas;
  std::vector<KnightData> knightDatas;
};

}  // namespace vellgard
