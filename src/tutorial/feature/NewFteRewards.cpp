/*
 * Turns tutorial reward nodes into typed entries, and turns single entries into made-up records.
 * BuildFromJson creates the object and ParseJson fills its lists through the entry types' own
 * readers. The fake makers are static and need only one entry: FakeGearArm builds a seed, has
 * FillArmSeed complete it from the gear tables, and parses it into an arm. The one state they
 * share is the running id counter for arms without an id of their own.
 */
#include "tutorial/feature/NewFteRewards.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "gear/Arm.h"
#include "gear/GearGDSCS.h"
#include "tutorial/feature/NewFteConstants.h"

namespace vellgard {

namespace {

using Key = NewFteConstants::RewardsKey;

// A missing key reads as 0, so a caller that must tell "absent" from "zero" has to test the key
// itself, as Map does.
int integer(const Hash& node, std::string_view key) { return node.has(key) ? Global::INT32(node[key]) : 0; }

}  // namespace

NewFteRewards::ItemData NewFteRewards::ItemData::FromJson(const Hash& node) {
  return {.itemId = integer(node, Key::ItemId), .itemCount = integer(node, Key::ItemCount)};
}

// Starts from the member defaults and overwrites only what the node holds. This matters for
// gearPlayerId and gearToExperience, whose default of -1 has a meaning of its own that a plain 0
// would lose.
NewFteRewards::GearData NewFteRewards::GearData::Map(const Hash& node) {
  GearData gear;
  if (!node) return gear;
  if (node.has(Key::GearId)) gear.gearId = integer(node, Key::GearId);
  if (node.has(Key::GearCount)) gear.gearCount = integer(node, Key::GearCount);
  if (node.has(Key::GearStarLevel)) gear.gearStarLevel = integer(node, Key::GearStarLevel);
  if (node.has(Key::GearSkillLevel)) gear.gearSkillLevel = integer(node, Key::GearSkillLevel);
  if (node.has("GearPlayerId")) gear.gearPlayerId = integer(node, "GearPlayerId");
  if (node.has("GearToExperience")) gear.gearToExperience = integer(node, "GearToExperience");
  if (node.has("GearSkill")) {
    const auto skills = Global::GetObjectValues(node["GearSkill"]);
    // The shorter side ends the copy: six listed ids fill the four slots and drop two, while two
    // ids leave the last two slots at 0.
    for (std::size_t slot = 0; slot < gear.skillIds.size() && slot < skills.size(); ++slot)
      gear.skillIds[slot] = Global::INT32(skills[slot]);
  }
  return gear;
}

NewFteRewards::GearData NewFteRewards::GearData::FromJson(const Hash& node) {
  // Map supplies the two optional fields, the player id and the experience. The skill ids it may
  // have read from "GearSkill" are replaced below by the four numbered keys, even when those are
  // missing and read as 0.
  GearData gear = Map(node);
  gear.gearId = integer(node, Key::GearId);
  gear.gearCount = integer(node, Key::GearCount);
  gear.gearStarLevel = integer(node, Key::GearStarLevel);
  gear.gearSkillLevel = integer(node, Key::GearSkillLevel);
  gear.skillIds = {integer(node, Key::GearSkill1), integer(node, Key::GearSkill2), integer(node, Key::GearSkill3),
                   integer(node, Key::GearSkill4)};
  return gear;
}

NewFteRewards::KnightData NewFteRewards::KnightData::FromJson(const Hash& node) {
  return {.knightId = integer(node, Key::KnightId), .knightLevel = integer(node, Key::KnightLevel)};
}

Shared<NewFteRewards> NewFteRewards::BuildFromJson(const Hash& node) {
  if (!node) return nullptr;
  auto rewards = makeShared<NewFteRewards>();
  rewards->ParseJson(node);
  return rewards;
}

void NewFteRewards::ParseJson(const Hash& node) {
  gems = gameMoneys = exps = 0;
  // The assignment inside the condition is intended: the flag records that the key is present, so
  // an empty list still sets it. Parsing again without the key lowers the flag but keeps the
  // entries read before; the gears and knights below work alike.
  if ((hasItems = node.has(Key::Items))) {
    itemDatas.clear();
    for (const Hash& item : Global::GetObjectValues(node[Key::Items])) itemDatas.push_back(ItemData::FromJson(item));
  }
  if ((hasGears = node.has(Key::Gears))) {
    gearDatas.clear();
    for (const Hash& gear : Global::GetObjectValues(node[Key::Gears])) gearDatas.push_back(GearData::FromJson(gear));
  }
  if ((hasKnights = node.has(Key::Knights))) {
    knightDatas.clear();
    for (const Hash& knight : Global::GetObjectValues(node[Key::Knights]))
      knightDatas.push_back(KnightData::FromJson(knight));
  }
}

Hash NewFteRewards::FakeKnight(const KnightData& knight) {
  const std::int64_t level = knight.knightLevel;
  // Level 1 gives 0 and level 5 gives 10 * 5 * 4 = 200. The level is widened first, so the product
  // is computed in 64 bits.
  const std::int64_t experience = 10 * level * (level - 1);
  const int cityId = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  return Hash{{"cityId", std::to_string(cityId)},
              {"knightId", std::to_string(knight.knightId)},
              {"knightName", "1"},
              {"knightLevel", std::to_string(knight.knightLevel)},
              {"experience", std::to_string(experience)},
              {"knightEnergy", "100"},
              {"knightStatus", "1"}};
}

Shared<Arm> NewFteRewards::FakeGearArm(const GearData& gear) {
  int uid = gear.gearPlayerId;
  if (uid == -1) {
    // The counter moves only for entries without an id: the first such arm gets -1000000000, the
    // next -999999999.
    uid = fakeGearUniqId;
    // Wraps rather than overflows after two thousand million arms, and stays negative.
    fakeGearUniqId = fakeGearUniqId < -1 ? fakeGearUniqId + 1 : kFirstFakeGearId;
  }
  Hash seed{{"uid", uid}, {"gid", gear.gearId}};
  FillArmSeed(seed, gear.gearId, gear.gearStarLevel, gear.gearSkillLevel);
  // Must follow FillArmSeed, which writes "te" from the table and would overwrite this value. An
  // explicit 0 counts as given.
  if (gear.gearToExperience >= 0) seed.set("te", gear.gearToExperience);
  const Hash skills = Hash::make();
  // All four slots are written, empty ones with id 0. The array keys count from 0 but "p" counts
  // from 1, so the last slot has key index 3 and "p" 4.
  for (int slot = 0; slot < 4; ++slot)
    skills.set(Hash::arrayKey(slot),
               Hash{{"i", gear.skillIds[static_cast<std::size_t>(slot)]}, {"p", slot + 1}, {"s", 0}});
  seed.set("s", skills);
  auto arm = makeShared<Arm>();
  arm->Parse(seed);
  return arm;
}

// Writes into the caller's hash despite the const reference; FakeGearArm ignores the returned
// value and relies on that.
Hash NewFteRewards::FillArmSeed(const Hash& armSeed, int gearTypeId, int starLevel, int skillLevel) {
  const GearGDS& table = GearGDS::instance();
  armSeed.set("p", GearGDSCS::Instance().GetPic(gearTypeId));
  armSeed.set("r", table.GetRare(gearTypeId));
  armSeed.set("t", table.GetType(gearTypeId));
  armSeed.set("at", table.GetAttack(gearTypeId, starLevel));
  armSeed.set("hp", table.GetLife(gearTypeId, starLevel));
  armSeed.set("tr", table.GetTroop(gearTypeId, starLevel));
  armSeed.set("ce", table.GetExperence(gearTypeId, starLevel));
  armSeed.set("te", table.GetExperence(gearTypeId, starLevel));
  armSeed.set("il", false);
  armSeed.set("ls", starLevel);
  armSeed.set("cl", skillLevel);
  armSeed.set("knight", 0);
  armSeed.set("status", 0);
  return armSeed;
}

}  // namespace vellgard
