/*
 * Keeps one view object and fills it from an arm, as text and numbers ready to show.
 * GetGearViewObject refills it from the open arm menu and hands out a reference to that same
 * object. A refill takes the base values first, then the skills, then the jewel sockets from
 * whichever socket model is registered. The table of kind names serves both ways: from a kind to
 * its name, and from a skill's icon back to its kind.
 */
#include "gear/views/GearViewObject.h"

#include <array>

#include "app/Phrases.h"
#include "core/Global.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"
#include "gear/screens/ArmMenu.h"
#include "gear_views/IJewelSocketModel.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Models::Gear {
namespace {

// A name's position is its number in GearAttributeType, so the two must keep the same order.
constexpr std::array<const char*, 10> kNames{"Invalid", "Attack",    "Life",      "TroopLimit", "Load",
                                             "Speed",   "Atkdebuff", "Lifdebuff", "Crit",       "CritRate"};

}  // namespace

const char* nameOf(GearAttributeType type) {
  // A negative number turns into a huge index here, so it too falls back to "Invalid".
  const auto index = std::size_t(type);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

// Without an open menu, or with no arm in it, the object keeps what it last held. The next call
// may overwrite what an earlier caller still refers to.
GearViewObject& GearViewObjectModel::GetGearViewObject() {
  if (auto* menu = ArmMenu::Open()) ResetGearViewObject(menu->CurrentArm());
  return gearViewObject;
}

// Registering the same model twice is harmless. The bare pointer is kept, so a model must
// unregister before it is destroyed.
void GearViewObjectModel::RegisterSocketModel(IJewelSocketModel* model) {
  if (socketModel && socketModel != model) throw std::logic_error("More than one provider registered");
  socketModel = model;
}

void GearViewObjectModel::UnRegisterSocketModel(IJewelSocketModel* model) {
  if (model == socketModel) socketModel = nullptr;
}

void GearViewObjectModel::ResetGearViewObject(const Shared<Arm>& arm) {
  if (!arm) return;
  auto& view = gearViewObject;
  view.id = arm->PlayerID();
  view.name = GearManager::GetArmName(arm);
  view.iconName = GearManager::GetImageName(arm);
  view.gearType = arm->Category();
  view.level = arm->SkillLevel();
  const int gid = arm->GDSID(), star = arm->StarLevel();
  // The order counts: GearBriefWidget puts these values into its labels by position.
  view.attributes = {{GearAttributeType::Attack, Global::NumFormat(GearManager::GetArmAttack(gid, star))},
                     {GearAttributeType::Life, Global::NumFormat(GearManager::GetArmLife(gid, star))},
                     {GearAttributeType::TroopLimit, Global::NumFormat(GearManager::GetArmTroop(gid, star))}};
  view.starLevel = star;
  view.rarity = arm->Rare();
  view.isLegend = gid >= 0 && Arm::IsLegendaryGear(gid);
  // The last decimal digit of the id: 1234 gives 4.
  view.legendLevel = gid % 10;
  view.gearStar = Arm::GetGearStar(gid);
  view.gearStarLevel = Arm::GetGearStarLevel(gid);
  // An arm that nobody wears has no owner to tell.
  view.ownerHeroName = gearOwnerText(arm);
  ResetGearViewObjectSkills(arm);
  view.jewelSlotsInfo = socketModel ? socketModel->GetJewelSockets(arm->PlayerID()) : std::vector<int>{};
}

// Unlike the full reset, a null arm empties the skills here and leaves -1 as the last active one.
void GearViewObjectModel::ResetGearViewObjectSkills(const Shared<Arm>& arm) {
  auto& view = gearViewObject;
  view.skillAttributes.clear();
  view.lastActiveSkillIndex = -1;
  if (!arm) return;
  int k = 0;
  for (const auto& [position, skill] : arm->ArmSkills()) {
    if (!skill || skill->ID() == Constant::Gear::NullSkillID) continue;
    // k counts only the skills that are kept, so it matches the index in skillAttributes. With
    // thresholds of 100, 200 and 300, an experience of 250 ends at index 1.
    if (arm->Experence() >= GearManager::GetArmExperence(arm->GDSID(), k + 1)) view.lastActiveSkillIndex = k;
    view.skillAttributes.emplace_back(GetSkillGearAttribute(skill->ID()),
                                      GetSkillValue(skill->ID(), arm->SkillLevel()));
    ++k;
  }
}

// The icon may be a kind's name or its number as text: "Life" and "2" both give Life. Anything
// else gives Invalid.
GearAttributeType GearViewObjectModel::GetSkillGearAttribute(int skillId) {
  const std::string icon = GearSkillGDS::instance().GetIconSkill(skillId);
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (icon == kNames[i] || icon == std::to_string(i)) return GearAttributeType(i);
  return GearAttributeType::Invalid;
}

std::string GearViewObjectModel::GetSkillValue(int skillId, int level) {
  const int value = GearSkillGDS::instance().GetLevelData(skillId, level);
  // A plain value is only formatted as a number, while a percentage of 1250 is passed on as 12.5.
  if (!GearManager::IsPercent(skillId)) return Global::NumFormat(value);
  // Hundredths of a per cent, written with the decimal mark of the game's language.
  return withPercentApart(value / 100.0, 2);
}

}  // namespace vellgard::Models::Gear
