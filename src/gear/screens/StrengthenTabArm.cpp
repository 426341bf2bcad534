// The strengthen tab's picture of the arm: its name, figures and owner, its jewels, its skills lit as far as its
// experience reaches, and what the next level adds to each.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "gear/screens/StrengthenTab.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelSocketsManager.h"
#include "gear_views/KnightItemIcon.h"
#include "knights/GeneralHelper.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kNullSkill = Constant::Gear::NullSkillID;

/// The gain of a skill from one level to the next: "+1.5 %" for ten-thousandths, "+25" otherwise.
std::string gainText(int skillId, int level) {
  const auto& table = GearSkillGDS::instance();
  const int gain = table.GetLevelData(skillId, level + 1) - table.GetLevelData(skillId, level);
  if (!GearManager::IsPercent(skillId)) return fmt::format("+{}", gain);
  return "+" + withPercentApart(double(gain) / 100, 1);
}

}  // namespace

void StrengthenTab::ChangeBaseAttr(const Shared<Arm>& arm) {
  if (!arm) return;
  const int level = arm->SkillLevel();
  if (enhanceLevel) enhanceLevel->txt = fmt::format("+{}", level);
  for (const Ref<Label>* part : {&enhanceLevel, &enhanceLvIcon})
    if (*part) (*part)->SetVisible(level != 0);
  GearSysHelpUtils::SetEquipItemIcon(image.get(), arm);
  const auto number = [](const Ref<Label>& label, int value) {
    if (label) label->txt = Global::NumFormat(value);
  };
  number(attackText, GearManager::GetArmAttack(arm->GDSID(), arm->StarLevel()));
  number(lifeText, GearManager::GetArmLife(arm->GDSID(), arm->StarLevel()));
  number(trooplimitText, GearManager::GetArmTroop(arm->GDSID(), arm->StarLevel()));
  rareColor = GearManagerCommon::GetRareColor(arm->Rare());
  if (armname) {
    armname->txt = GearManager::GetArmName(arm);
    // The name stands on paper: the rarity's colour, deepened where it would be too light to read.
    armname->SetTextColor(GearManagerCommon::GetRareColorOnPaper(arm->Rare()));
  }
  if (rareTex) rareTex->SetColor(rareColor);
  if (star) {
    star->Init(GearManager::GetSkillCount(arm));
    star->Level(std::min(arm->StarLevel(), maxSkillNumber));
  }
  // One frame serves every arm that the tab shows, each with its own stars.
  if (image) LegendaryLevel::Follow(legendaryFrame, arm, image->rect);
  if (itemOwner) {
    const auto knight = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
    itemOwner->txt =
        knight ? fmt::format(
                     "{} {}", withColon(Datas::getArString("Common.Owner")),
                     GeneralHelper::getKnightShowName(
                         knight->Name(), GameMain::instance().getCityOrderWithCityId(knight->CityID()), knight->Race()))
               : std::string();
  }
  SetJewel(arm->PlayerID());
}

void StrengthenTab::SetJewel(int uniqueId) {
  jewelList = JewelSocketsManager::Instance().GetJewelSockets(uniqueId);
  // An arm of which no sockets are known shows them all closed.
  ShowJewelSockets(lblGem, jewelList);
}

void StrengthenTab::CalculateLevelExperence(const Shared<Arm>& arm) {
  if (!arm) return;
  const int count = int(arm->ArmSkills().size());
  // The slots past the arm's own skills stand empty, rather than keep the skills of an arm shown before.
  for (std::size_t p = std::size_t(count); p < skills.size(); ++p) {
    skills[p]->Skill(nullptr);
    skills[p]->IsDefault(true);
    skills[p]->IsShowSkill(false);
  }
  if (count == 0) return;
  LevelExperence.assign(std::size_t(count) + 1, 0);
  for (int p = 0; p < count; ++p) {
    if (p < std::ssize(skills)) skills[std::size_t(p)]->Skill(arm->SkillAt(p));
    LevelExperence[std::size_t(p)] = GearManager::GetArmExperence(arm->GDSID(), p);
  }
  LevelExperence[std::size_t(count)] = GearManager::GetArmExperence(arm->GDSID(), count);
}

void StrengthenTab::ProgressOnArmChanged(int experience) {
  for (std::size_t i = 0; i < skills.size(); ++i) {
    ArmSkillButton& button = *skills[i];
    if (!button.Skill()) continue;
    if (button.Skill()->ID() == kNullSkill) {
      button.IsDefault(true);
      button.IsShowSkill(false);
      continue;
    }
    button.IsDefault(false);
    button.IsShowSkill(true);
    if (i + 1 >= LevelExperence.size()) {
      button.Active(false);
      continue;
    }
    const bool reached = experience >= LevelExperence[i + 1];
    button.Active(reached);
    // The values stand on the tab's paper: an open skill's in the deepest brown, a closed one's in a duller tone, where
    // the pale ink of a dark panel would make the open skill read as the faded one.
    if (i < currProps.size() && currProps[i]->valLabel)
      currProps[i]->valLabel->SetTextColor(reached ? Color::rgb(0x3A2410) : Color::rgb(0x76592B));
    if (button.back && button.back->attrName)
      button.back->attrName->SetTextColor(!reached                  ? Color::rgb(0x654009)
                                          : i < 4 && debuffFlags[i] ? Color::rgb(0xB069F2)
                                                                    : Color::rgb(0xCD9A00));
  }
}

void StrengthenTab::SetItemProps(const Shared<Arm>& arm) {
  for (const auto& prop : currProps) {
    prop->ArmData(nullptr);
    prop->Data(nullptr);
  }
  if (!arm) return;
  std::size_t row = 0;
  for (const auto& [position, skill] : arm->ArmSkills()) {
    if (row >= currProps.size()) break;
    currProps[row]->ArmData(arm);
    currProps[row]->Data(skill);
    currProps[row]->SetPropLabelLight(int(row) < arm->StarLevel(), skill && skill->ID() != kNullSkill);
    ++row;
  }
}

void StrengthenTab::SetItemIncreaseProps(const Shared<Arm>& arm) {
  if (!arm || incProps.empty()) return;
  std::size_t row = 0;
  for (const auto& [position, skill] : arm->ArmSkills()) {
    if (row >= incProps.size()) break;
    if (row < debuffFlags.size()) debuffFlags[row] = GearManager::GetSkillType(skill) > 5;
    Label& gain = *incProps[row];
    gain.txt = arm->IsMaxLevel() || !skill || skill->ID() == kNullSkill ? std::string()
                                                                        : gainText(skill->ID(), arm->SkillLevel());
    ++row;
  }
  for (; row < incProps.size(); ++row) incProps[row]->txt.clear();
}

}  // namespace vellgard
