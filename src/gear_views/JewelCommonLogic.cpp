/*
 * Answers the questions that the jewel screens share, mostly by looking up a jewel's row by id and
 * giving zero, an empty text or no value when there is no such row. The level limits come from the
 * unlock conditions and are cached in static members. CanJewelBeUpgraded and the list comparator
 * both rest on IsJewelMaxLevel, so a change to that rule moves list entries as well as enabling or
 * refusing combines.
 */
#include "gear_views/JewelCommonLogic.h"

#include <fmt/format.h>

#include <cmath>

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/constants/Gear.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard {

bool JewelCommonLogic::IsJewelMaxLevel(const JewelData& data) {
  const Hash limits = GearSysUnlockGDS::instance().GetConditions("embedmaxlevel");
  // The map is filled again when the conditions differ from those read last, not on each call,
  // since sorting a list comes through here for pair after pair.
  if (!(limits == jewelMaxLevel)) {
    jewelMaxLevel = limits;
    // A kind that an earlier table listed keeps its limit.
    if (limits)
      for (const Hash& entry : Global::GetObjectValues(limits))
        if (entry.size() > 0) maxLevelMap[Global::INT32(entry["reqTarget"])] = Global::INT32(entry["value"]);
  }
  const auto found = maxLevelMap.find(data.category);
  const int limit = found == maxLevelMap.end() ? 0 : found->second;
  // A kind without an entry gets limit 0 and so is not at its top at any level. With a limit of 5,
  // level 4 gives false and levels 5 and 6 give true.
  return limit >= 1 && data.level >= limit;
}

bool JewelCommonLogic::CanJewelBeUpgraded(const JewelViewObject* object) {
  if (!object || !object->jewelData) return false;
  const JewelData& data = *object->jewelData;
  // Owning exactly the required count is enough: 3 of 3 passes, 2 of 3 does not.
  return !IsJewelMaxLevel(data) && data.upgradeResult && object->count >= data.upgradeReqCount;
}

std::string JewelCommonLogic::GetJewelName(int id) {
  return Views::Common::VistaMediator::GetLocalizedString(fmt::format("{}{}", JEWEL_NAME_KEY, id));
}

std::string JewelCommonLogic::GetJewelIconName(int id) {
  const auto row = JewelGDS::Instance().GetJewelData(id);
  return row ? row->icon : std::string();
}

void JewelCommonLogic::GetJewelIconValue(int id, int& category, int& level) {
  const auto row = JewelGDS::Instance().GetJewelData(id);
  category = row ? row->category : 0;
  level = row ? row->level : 0;
}

std::optional<JewelEffect> JewelCommonLogic::GetJewelEffectByWeaponType(int gearType, int id) {
  const auto row = JewelGDS::Instance().GetJewelData(id);
  if (!row || gearType < 0 || gearType >= JewelData::kGearTypes) return std::nullopt;
  return row->effects[std::size_t(gearType)];
}

std::string JewelCommonLogic::GetJewelEffectValueString(const JewelEffect& effect) {
  if (effect.effectType == Constant::GearSkillType::TroopLimit) return std::to_string(effect.value);
  // Thousands are grouped, as every other figure of the game is: 1,500.00 %.
  return withPercentApart(double(effect.value) / 100, 2);
}

std::string JewelCommonLogic::GetEffectString(const std::optional<JewelEffect>& effect) {
  if (!effect) return {};
  return Datas::getArString(fmt::format("jewelry.effecttype{}", effect->effectType),
                            {GetJewelEffectValueString(*effect)});
}

int JewelCommonLogic::GetRemoveConsumerExpense(int id) {
  const auto row = JewelGDS::Instance().GetJewelData(id);
  return row ? row->removeRunesCount : 0;
}

int JewelCommonLogic::GetRemoveStarsilverExpense(int id) {
  const auto row = JewelGDS::Instance().GetJewelData(id);
  return row ? row->removeStarsilverCount : 0;
}

int JewelCommonLogic::GetUnlockConsumerExpense(int socketIndex) {
  return JewelSocketsManager::Instance().GetUnlockConsumerExpense(socketIndex);
}

int JewelCommonLogic::GetUnlockStarsilverExpense(int socketIndex) {
  return JewelSocketsManager::Instance().GetUnlockStarsilverExpense(socketIndex);
}

Color JewelCommonLogic::GetRarityColor(int rarity) { return GearManagerCommon::GetRareColor(rarity); }

int JewelCommonLogic::CompareCategories(int left, int right) {
  using Constant::GemType::Crit, Constant::GemType::CritRate;
  // The mirrored tests keep the order the same whichever side a kind is on. Crit against CritRate
  // passes all four and is settled by the difference of their numbers below.
  if (left == Crit && right != CritRate) return -1;
  if (right == Crit && left != CritRate) return 1;
  if (left == CritRate && right != Crit) return -1;
  if (right == CritRate && left != Crit) return 1;
  return left - right;
}

int JewelViewObjectComparator::Compare(const JewelViewObject& left, const JewelViewObject& right) {
  // Entries without a row go last: a missing left gives 1 - 0 = 1, a missing right -1, and two
  // missing ones 0.
  if (!left.jewelData || !right.jewelData) return !left.jewelData - !right.jewelData;
  const JewelData &a = *left.jewelData, &b = *right.jewelData;
  if (a.category != b.category) return JewelCommonLogic::CompareCategories(a.category, b.category);
  const bool topA = JewelCommonLogic::IsJewelMaxLevel(a), topB = JewelCommonLogic::IsJewelMaxLevel(b);
  if (topA != topB) return topA ? 1 : -1;
  // Shortage counts below the top level alone. With 3 needed, a level 4 jewel owned 5 times comes
  // before a level 1 jewel owned twice.
  if (!topA) {
    const bool shortA = left.count < a.upgradeReqCount, shortB = right.count < b.upgradeReqCount;
    if (shortA != shortB) return shortA ? 1 : -1;
  }
  return a.level - b.level;
}

}  // namespace vellgard
