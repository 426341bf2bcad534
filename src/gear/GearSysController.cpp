/*
 * Decides which parts of the gear system the player may use, through two separate gates. The
 * server's settings node sets switches, which the class's getters read back. The unlock table
 * gives lists of conditions by key, which are parsed into records of text and tested against the
 * levels of the player's buildings. With isInControling off, both gates let everything pass.
 */
#include "gear/GearSysController.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Global.h"
#include "gear/GearTables.h"
#include "gear_views/GearData.h"

namespace vellgard {
namespace {

// Empty text reads as 0. A condition with an empty type is then neither of the two building types,
// so IsReached lets it pass.
int numberOf(const std::string& text) { return text.empty() ? 0 : Global::INT32(engine::Value(text)); }

bool reachedIn(int cityId, int buildingType, int level) {
  return Building::instance().getMaxLevelForType(buildingType, cityId) >= level;
}

}  // namespace

SystemCfgCondition SystemCfgCondition::Parse(const Hash& condition) {
  SystemCfgCondition parsed;
  parsed.type = condition.child("type").toText();
  parsed.key = condition.child("reqTarget").toText();
  parsed.val = condition.child("value").toText();
  return parsed;
}

int SystemCfgCondition::Type() const { return numberOf(type); }
int SystemCfgCondition::Key() const { return numberOf(key); }
int SystemCfgCondition::Val() const { return numberOf(val); }

bool SystemCfgCondition::IsReached() const {
  if (Type() == kBuildingLevel) {
    // Without a GameMain the level is looked up for city 0.
    const int city = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
    return reachedIn(city, Key(), Val());
  }
  if (Type() == kBuildingLevelAnyCity) {
    // One city that meets the level is enough; with no cities in the seed the condition stays
    // unmet.
    for (const Hash& city : GameMain::getSeed().child("cities").values())
      if (reachedIn(city.child("a0").toInt(), Key(), Val())) return true;
    return false;
  }
  // A type other than the two above never holds a feature back.
  return true;
}

std::string SystemCfgCondition::ToNotReachedString() const {
  if (Type() != kBuildingLevel) return "xxxxx";
  return fmt::format("Need {} reach {} level", Datas::getArString(fmt::format("buildingName.b{}", Key())), Val());
}

void GearSysController::UpdateFromSettingSeed(const Hash& setting) {
  // Without a settings node there is nothing to go by: the gates stay as they were.
  if (!setting) return;
  // Each switch first gets the value that a missing or null key leaves it with, whatever an
  // earlier call had set. Reports, and further down saving on close, start open and close only on
  // a value that reads as 0.
  openGearSys = openEmbed = canArmOperate = openMount = openSwallow = openStrengthen = false;
  openReport = true;
  const auto apply = [&setting](std::string_view key, bool& flag) {
    if (const Hash value = setting.child(key); value && !value.value().isNull()) flag = value.toInt() != 0;
  };
  apply("gearMainControl", openGearSys);
  apply("gearReportControl", openReport);
  apply("gearMountControl", openMount);
  apply("gearEnhanceControl", openSwallow);
  apply("gearUpgradeControl", openStrengthen);
  openSaveWhenClose = true;
  apply("gearSaveWhenClose", openSaveWhenClose);
  apply("jewelEmbedControl", openEmbed);
  canArmOperate = true;
}

void GearSysController::InitGearData() { GearData::Instance().Init(); }

// The empty optional stands for two cases, control switched off and a key without conditions in
// the table; IsUnlocked and CheckUnlocked both take it as unlocked.
std::optional<GearSysController::Conditions> GearSysController::ConditionsOf(std::string_view conditionKey) const {
  if (!isInControling) return std::nullopt;
  const Hash conditions = GearSysUnlockGDS::instance().GetConditions(conditionKey);
  if (!conditions) return std::nullopt;
  Conditions list;
  for (const Hash& condition : conditions.values()) list.push_back(SystemCfgCondition::Parse(condition));
  return list;
}

bool GearSysController::IsUnlocked(std::string_view conditionKey) const {
  // An empty list unlocks, as the check with callbacks has it: the two never disagree.
  const auto conditions = ConditionsOf(conditionKey);
  return !conditions || std::ranges::all_of(*conditions, &SystemCfgCondition::IsReached);
}

bool GearSysController::CheckUnlocked(std::string_view conditionKey, const YesFunc& yesFunc,
                                      const NoFunc& noFunc) const {
  const auto conditions = ConditionsOf(conditionKey);
  bool reached = true;
  // IsReached stands left of the &&, so it is asked of each condition even after one has failed.
  if (conditions)
    for (const auto& condition : *conditions) reached = condition.IsReached() && reached;
  if (reached) {
    if (yesFunc) yesFunc();
    return true;
  }
  // The optional holds a list here, since reached turns false only in the loop over it. The
  // callback gets the whole list, met conditions included.
  if (noFunc) noFunc(*conditions);
  return false;
}

}  // namespace vellgard
