// What a knight's gear and mount give him: attack, life, troops, suits and critical blows.
#include "gear/GearManager.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/TexturePath.h"
#include "core/constants/World.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelSocketsManager.h"
#include "items/InventoryInfo.h"
#include "items/MyItems.h"
#include "mail/GearReport.h"
#include "mount/MountManager.h"
#include "mount/MountTables.h"
#include "troops/GDS_Troop.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

// A skill target with this id adds its value to all the troop ids collected in attackOrLife, not
// to a single one.
constexpr int kAllTroops = 99;
// kScale turns the ten-thousandths of the tables into fractions. kSkillDivisor shrinks what the
// skills give in attackOrLife; the mount, the arms' own values and the jewels come through it
// unchanged.
constexpr float kScale = 10000, kSkillDivisor = 1.3f;
// The troops that the skills of each troop type serve, as the gear table lists them: the trained foot, ranged, horse
// and supply units. A skill counts once for each type, by the troop of it that gains the most.
const std::array<std::vector<int>, 4> kTroopGroups{{{2, 4, 5, 11, 14}, {6, 10, 12, 13, 15}, {3, 7, 8, 16}, {1, 9, 17}}};
// Indexed by troop tier minus 1, so tier 1 takes 0.5 and tier 5 takes 1.3. A skill sum of 1000
// counts as 500 for a tier 1 troop and as 1300 for a tier 5 one.
constexpr std::array<float, 5> kLevelFactors{0.5f, 0.6f, 0.7f, 1.0f, 1.3f};

// Drops the first character of each key and reads the rest as a number, so "u12" gives 12. Keys of
// one character or none are skipped, which means the result can be shorter than the input.
std::vector<int> idsOf(const std::vector<std::string>& keys) {
  std::vector<int> ids;
  for (const std::string& key : keys)
    if (key.size() > 1) ids.push_back(Global::INT32(engine::Value(key.substr(1))));
  return ids;
}

/// The level of a troop type: the wall troops have their own rows.
int troopLevel(int id, const std::vector<int>& forts) {
  // An id that is in both lists is looked up as a fort troop.
  const bool isFort = std::ranges::find(forts, id) != forts.end();
  return GDS_Troop::instance().GetAttributeFromAttrType(isFort ? "f" : "u", id, Constant::TroopAttrType::TIER);
}

/// The troops that the gear adds to the first troop type of the lists, cut to a whole number.
int troopOf(const GearReport::Tables* tables) {
  // Each gap on the way (no tables, too few of them, no troop ids, no entry for the first id) ends
  // in 0. GetKnightStrength reads that 0 as "no reported limit" and falls back to the arms' own
  // values.
  if (!tables || tables->size() <= GearReport::kTroop) return 0;
  const auto& troops = (*tables)[GearReport::kTroop];
  const auto ids = GearManager::GetAllTroopID();
  if (troops.empty() || ids.empty()) return 0;
  const auto first = troops.find(ids.front());
  return first == troops.end() ? 0 : int(first->second);
}

std::vector<std::string> suitParts(const std::string& text) { return Text::split(text, ':'); }

float asFloat(const std::string& text) { return float(engine::Value(text).toDouble()); }

/// The values of the mount's rows, as its tables give them.
struct MountBonus {
  // Plain table units: attackOrLife multiplies attack and life by 100 before it adds them to the
  // arms' values, while the critical values are used as they stand.
  float attack = 0, life = 0;
  int critDamage = 0, critOdds = 0;
  /// Of the advance row of the mount's star, when it has one.
  std::optional<float> advanceAttack, advanceLife;
  int advanceCritDamage = 0, advanceCritOdds = 0;
  /// The mount's own gear, summed over its pieces above level 0.
  float gearAttack = 0, gearLife = 0;
};

// The out parameter tells a missing row from a row of zeros: when found is false the bonus is
// empty and callers must not use it. The advance row and the mount's gear are optional extras, and
// their absence leaves found true.
MountBonus rowsOf(int mountId, int level, int star, const std::vector<std::pair<int, int>>& gear, bool& found) {
  MountBonus bonus;
  const auto row = MountGDS::Instance().GetMountGDS(mountId, level);
  found = row != nullptr;
  if (!row) return bonus;
  bonus.attack = row->attack;
  bonus.life = row->life;
  bonus.critDamage = row->critical_damage;
  bonus.critOdds = row->cricital_odds;
  if (const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, star)) {
    bonus.advanceAttack = advance->attack;
    bonus.advanceLife = advance->life;
    bonus.advanceCritDamage = advance->critical_damage;
    bonus.advanceCritOdds = advance->critical_odds;
  }
  // Pieces count only for a mount that the gear table knows at all. A piece whose type and level
  // have no row is passed over, and the others still add up.
  if (MountGearGDS::Instance().GetMountInfo(mountId))
    for (const auto& [type, gearLevel] : gear)
      if (gearLevel != 0)
        if (const auto piece = MountGearGDS::Instance().GetMountGearGDS(mountId, type, gearLevel)) {
          bonus.gearAttack += piece->attack;
          bonus.gearLife += piece->life;
        }
  return bonus;
}

/// Of the mount that the knight rides, when he rides one that is fed and whose row the table has.
std::optional<MountBonus> mountBonusOf(const Knight& knight) {
  if (!knight.IsEquipMount() || !MountManager::HaveInstance()) return std::nullopt;
  const auto mount = MountManager::Instance().GetMountByUniqueId(knight.GetEquipMountUid());
  if (!mount || mount->IsHungry()) return std::nullopt;
  std::vector<std::pair<int, int>> gear;
  for (const auto& piece : mount->mountGearItem) gear.emplace_back(piece.mountGearTypeId, piece.level);
  bool found = false;
  const MountBonus bonus = rowsOf(mount->mountId, mount->level, mount->star, gear, found);
  return found ? std::optional(bonus) : std::nullopt;
}

/// Of the mount that a battle report gives, when its buff is active; the star's row is that of the mount the
/// record itself rides, which a report's knight has none of.
std::optional<MountBonus> mountBonusOf(const MountBatReport& report, const Knight& knight) {
  if (!MountContants::IsMountBuffActive(report.fullDegree)) return std::nullopt;
  std::vector<std::pair<int, int>> gear;
  for (const auto& piece : report.mountGearReport) gear.emplace_back(piece.mountGearTypeId, piece.level);
  bool found = false;
  // Star 0 is a placeholder, since the report's own star plays no part here. The advance attack
  // and life that it may bring in are cleared below and then taken from the ridden mount's star,
  // if there is one. The advance critical values are not replaced, but attackOrLife, the one user
  // of this overload, reads attack and life alone.
  MountBonus bonus = rowsOf(report.mountId, report.level, 0, gear, found);
  if (!found) return std::nullopt;
  bonus.advanceAttack = bonus.advanceLife = std::nullopt;
  if (knight.IsEquipMount() && MountManager::HaveInstance())
    if (const auto own = MountManager::Instance().GetMountByUniqueId(knight.GetEquipMountUid()))
      if (const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(own->mountId, own->star)) {
        bonus.advanceAttack = advance->attack;
        bonus.advanceLife = advance->life;
      }
  return bonus;
}

}  // namespace

// What a knight's gear gives him

std::vector<int> GearManager::GetAllfortTroopID() { return idsOf(GDS_Troop::instance().GetFortTroopIDs()); }

// The ordinary troops come first and the fort troops follow, without duplicates. The order
// matters: troopOf reads the troop limit under the first id of this list.
std::vector<int> GearManager::GetAllTroopID() {
  std::vector<int> ids = idsOf(GDS_Troop::instance().GetTroopIDs());
  for (const int fort : GetAllfortTroopID())
    if (std::ranges::find(ids, fort) == ids.end()) ids.push_back(fort);
  return ids;
}

// Returns nothing when the arm has no sockets, otherwise nine sums, where effect type n is stored
// at index n - 1. The callers here rely on those places: 0 is attack, 1 is life, 7 is critical
// damage and 8 is critical odds. Two jewels of type 8 worth 50 and 30 leave 80 at index 7.
std::optional<std::vector<int>> GearManager::GetArmJewlEffect(int armTye, int armId) {
  const auto sockets = JewelSocketsManager::Instance().GetJewelSockets(armId);
  if (sockets.empty()) return std::nullopt;
  std::vector<int> sums(9, 0);
  for (const int value : sockets) {
    // Empty and locked sockets hold marker values rather than jewels, so they must be filtered out
    // before the effect lookup.
    if (JewelCommonLogic::IsJewelSocketEmpty(value) || JewelCommonLogic::IsJewelSocketLocked(value)) continue;
    const auto effect = JewelCommonLogic::GetJewelEffectByWeaponType(armTye, value);
    if (effect && effect->effectType >= 1 && effect->effectType <= 9) sums[effect->effectType - 1] += effect->value;
  }
  return sums;
}

// Shared body of GetKnightAttack and GetKnightLife. It adds three parts: the mount's rows, the
// arms with their legendary and jewel values, and the skills, which are summed for each troop,
// weighted by tier and cut down to the best troop of each group. The war report flag changes where
// the mount, legendary and jewel values come from; base values and skills are worked out alike in
// both cases.
int GearManager::attackOrLife(const Shared<Knight>& knight, bool isWarReport, bool attack) const {
  if (!knight) return 0;
  // The mount's part, in ten-thousandths.
  float mount = 0;
  const auto bonus = isWarReport ? mountBonusOf(knight->BatReportMount(), *knight) : mountBonusOf(*knight);
  if (bonus) {
    // Table units times 100: a mount row of 5, gear of 2 and an advance of 3 make 1000. An advance
    // of zero or less is ignored, and a negative total is raised to 0.
    mount = (attack ? bonus->gearAttack : bonus->gearLife) * 100 + (attack ? bonus->attack : bonus->life) * 100;
    const auto advance = attack ? bonus->advanceAttack : bonus->advanceLife;
    if (advance && *advance > 0) mount = *advance * 100 + mount;
    mount = std::max(mount, 0.0f);
  }

  const std::vector<int> troops = GetAllTroopID(), forts = GetAllfortTroopID();
  std::map<int, float> skills;
  // Each known troop starts with an entry of 0. A skill for all troops walks these entries, and a
  // skill that names an id without an entry adds nothing.
  for (const int id : troops) skills[id] = 0;
  const int wanted = attack ? Constant::GearSkillType::Attack : Constant::GearSkillType::Life;
  int total = 0;
  for (const auto& arm : knight->Arms()) {
    if (!arm) continue;
    const int legendary = isWarReport ? (attack ? GearSysHelpUtils::AddLegendaryGearAttackForWarReport(*knight, arm)
                                                : GearSysHelpUtils::AddLegendaryGearLifeForWarReport(*knight, arm))
                                      : (attack ? GearSysHelpUtils::AddLegendaryGearForAttack(knight->Name(), arm)
                                                : GearSysHelpUtils::AddLegendaryGearForLife(knight->Name(), arm));
    const int base = attack ? GetArmAttack(arm->GDSID(), arm->StarLevel()) : GetArmLife(arm->GDSID(), arm->StarLevel());
    total += legendary + base;
    // An arm without skills still has its sockets: what their jewels add counts all the same.
    if (isWarReport) {
      // In a report the jewels are read from the stones on the arm's own skills. Outside reports
      // they come from JewelSocketsManager, through GetArmJewlEffect and the arm's id.
      for (const auto& [position, skill] : arm->ArmSkills()) {
        if (!skill) continue;
        const int jewel = skill->Stone();
        if (JewelCommonLogic::IsJewelSocketLocked(jewel) || JewelCommonLogic::IsJewelSocketEmpty(jewel)) continue;
        const auto effect = JewelCommonLogic::GetJewelEffectByWeaponType(arm->Category(), jewel);
        if (effect && effect->effectType == wanted) total += effect->value;
      }
    } else if (const auto jewels = GetArmJewlEffect(arm->Category(), arm->PlayerID()); jewels && !jewels->empty()) {
      total += (*jewels)[attack ? 0 : 1];
    }
    const int count = int(arm->ArmSkills().size());
    for (int position = 0; position < count; ++position) {
      const auto skill = arm->SkillAt(position);
      // The star level unlocks skill positions: an arm of level 3 uses positions 0 to 2, and
      // skills further on are ignored even when they are of the wanted type.
      if (!skill || GetSkillType(skill) != wanted || position >= arm->StarLevel()) continue;
      const auto targets = GetTargets(skill);
      if (!targets) return 0;
      const float value = float(GearSkillGDS::instance().GetLevelData(skill->ID(), arm->SkillLevel()));
      for (const int target : *targets) {
        if (target == kAllTroops)
          for (auto& [id, sum] : skills) sum += value;
        else if (const auto found = skills.find(target); found != skills.end())
          found->second += value;
      }
    }
  }
  // The tier factor has to be applied before the groups are compared, because it can change the
  // winner: a sum of 1000 at tier 5 (1300) beats 1500 at tier 3 (1050). A tier outside 1 to 5
  // weighs 0, which also keeps the index inside kLevelFactors.
  std::map<int, float> weighted;
  for (const auto& [id, sum] : skills) {
    const int level = troopLevel(id, forts);
    weighted[id] = level >= 1 && level <= 5 ? kLevelFactors[level - 1] * sum : 0;
  }
  float groups = 0;
  for (const auto& group : kTroopGroups) {
    // Starting from 0 means that a group without skills, or with negative sums, adds nothing.
    // Troops that belong to no group have no influence on the result.
    float best = 0;
    for (const int id : group)
      if (const auto found = weighted.find(id); found != weighted.end()) best = std::max(best, found->second);
    groups += best / kScale;
  }
  // The factor 1.3 on the arms' total cancels out against the final division, so the sum is mount
  // + total + group bests / 1.3. With a total of 500 and bests of 1300 together, the arms and
  // skills give 500 + 1000 = 1500. The int cast then cuts off the fraction.
  const float result = mount + ((float(total) / kScale) * kSkillDivisor + groups) * kScale / kSkillDivisor;
  return int(result);
}

int GearManager::GetKnightAttack(const Shared<Knight>& knight, bool isWarReport) const {
  return attackOrLife(knight, isWarReport, true);
}

int GearManager::GetKnightLife(const Shared<Knight>& knight, bool isWarReport) const {
  return attackOrLife(knight, isWarReport, false);
}

int GearManager::GetKnightTroop(const Shared<Knight>& knight, bool isPvP, bool isWarReport, int knightId) const {
  if (!knight) return 0;
  const auto* tables = GearReport::Instance().Calculate(knight->Arms(), knight->Name(), isWarReport, knight.get(),
                                                        &knight->BatReportMount(), isPvP, knightId);
  return troopOf(tables);
}

// For a set of arms without a knight: "0" stands in for the wearer's name, as it does in
// CompareArm for an arm that nobody wears.
int GearManager::GetKnightTroop(const Knight::Slots& arms) const {
  return troopOf(GearReport::Instance().Calculate(arms, "0"));
}

int GearManager::GetSuitArmInfo(const Knight* knight, int curSuitId) {
  if (!knight) return 0;
  return int(std::ranges::count_if(knight->Arms(),
                                   [curSuitId](const auto& arm) { return arm && arm->SuitID() == curSuitId; }));
}

namespace {
// The two parts of a suit's critical bonus. With tier1 set (three or four pieces) the first part
// applies; with tier2 set (five pieces) both do.
struct Crits {
  float first = 0, second = 0;
  bool tier1 = false, tier2 = false;
};

/// The suit part of the last worn arm whose suit has three or more pieces on.
Crits suitCrits(const Shared<Knight>& knight, bool damage) {
  Crits crits;
  for (const auto& arm : knight->Arms()) {
    if (!arm || arm->SuitID() == 0) continue;
    const auto row = SuitGDS::Instance().GetSuitGDS(arm->GDSID());
    if (!row) continue;
    const auto parts = suitParts(damage ? row->Cricital_Damage : row->Cricital_Odds);
    const int pieces = GearManager::GetSuitArmInfo(knight, arm->SuitID());
    // The values are assigned, not added, because the loop meets each piece of the same suit and
    // would otherwise count its bonus several times. For a text of "300:500", three pieces give
    // 300 and five give 300 and 500. Other piece counts leave the result as it is.
    if (pieces == 3 || pieces == 4) {
      crits.first = asFloat(parts[0]);
      crits.tier1 = true;
    } else if (pieces == 5) {
      crits.first = asFloat(parts[0]);
      crits.second = parts.size() > 1 ? asFloat(parts[1]) : 0;
      crits.tier2 = true;
    }
  }
  return crits;
}

// Always the mount that the knight rides now; a report's mount is not considered. Without a fed
// mount that has a table row the result is 0.
float mountCrit(const Knight& knight, bool damage) {
  const auto bonus = mountBonusOf(knight);
  if (!bonus) return 0;
  return float(damage ? bonus->critDamage + bonus->advanceCritDamage : bonus->critOdds + bonus->advanceCritOdds);
}
}  // namespace

// Mount, jewels and suit are summed in ten-thousandths and returned as a fraction: 1000 from the
// mount, 200 from jewels and a full suit of 300 and 500 make 2000, returned as 0.2.
float GearManager::GetKnightCrit(const Shared<Knight>& knight) const {
  if (!knight) return 0;
  float sum = mountCrit(*knight, true);
  for (const auto& arm : knight->Arms())
    if (arm)
      if (const auto jewels = GetArmJewlEffect(arm->Category(), arm->PlayerID()); jewels && !jewels->empty())
        sum += float((*jewels)[7]);
  const Crits crits = suitCrits(knight, true);
  if (crits.tier1) sum += crits.first;
  if (crits.tier2) sum = crits.second + (crits.first + sum);
  return sum / kScale;
}

// Built like GetKnightCrit but divided by 100, so the two results are on different scales: a sum
// of 300 is returned as 3.
float GearManager::GetKnightCritRate(const Shared<Knight>& knight) const {
  if (!knight) return 0;
  float sum = mountCrit(*knight, false);
  for (const auto& arm : knight->Arms())
    if (arm)
      if (const auto jewels = GetArmJewlEffect(arm->Category(), arm->PlayerID()); jewels && !jewels->empty())
        sum += float((*jewels)[8]);
  const Crits crits = suitCrits(knight, false);
  const float extra = crits.tier2 ? crits.first + crits.second : crits.tier1 ? crits.first : 0;
  return (sum + extra) / 100;
}

// Here each worn piece contributes, unlike in suitCrits: the suit's percentage is taken of that
// arm's own attack or life, without legendary values or jewels. For a text of "5:10" and an arm of
// 200, three pieces give 10 for this arm, and five give 200 * 0.15 = 30. The fraction is cut once,
// after all arms are summed.
int GearManager::suitDebuff(const Shared<Knight>& knight, bool attack) {
  if (!knight) return 0;
  float sum = 0;
  for (const auto& arm : knight->Arms()) {
    if (!arm || arm->SuitID() == 0) continue;
    suitGds = SuitGDS::Instance().GetSuitGDS(arm->GDSID());
    if (!suitGds) continue;
    const auto parts = suitParts(attack ? suitGds->DeAttack : suitGds->DeLife);
    const int pieces = GetSuitArmInfo(knight, arm->SuitID());
    const float base =
        float(attack ? GetArmAttack(arm->GDSID(), arm->StarLevel()) : GetArmLife(arm->GDSID(), arm->StarLevel()));
    const float first = asFloat(parts[0]) / 100;
    if ((pieces == 3 || pieces == 4) && parts[0] != "0") sum += first * base;
    if (pieces == 5 && parts.size() > 1 && parts[1] != "00") sum += base * (first + asFloat(parts[1]) / 100);
  }
  return int(sum);
}

int GearManager::GetKnightDeAttack(const Shared<Knight>& knight) { return suitDebuff(knight, true); }

int GearManager::GetKnightDeLife(const Shared<Knight>& knight) { return suitDebuff(knight, false); }

// Attack, life and troops of one arm, in that order, each with its legendary addition. Jewels and
// skills are left out. The legendary helpers ask for the wearer's name, hence the lookup of the
// knight first.
std::optional<std::array<double, 3>> GearManager::CompareArm(const Shared<Arm>& arm) {
  if (!arm) return std::nullopt;
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  const std::string name = wearer ? wearer->Name() : "0";
  const int id = arm->GDSID(), level = arm->StarLevel();
  return std::array<double, 3>{double(GetArmAttack(id, level) + GearSysHelpUtils::AddLegendaryGearForAttack(name, arm)),
                               double(GetArmLife(id, level) + GearSysHelpUtils::AddLegendaryGearForLife(name, arm)),
                               double(GetArmTroop(id, level) + GearSysHelpUtils::AddLegendaryGearForTroop(name, arm))};
}

// Second minus first, so a positive number means that arm2 is the stronger: attacks of 100 and 130
// give 30. The null check must stay ahead of the two dereferences, because the one-arm overload
// returns nothing for a null arm.
std::array<double, 3> GearManager::CompareArm(const Shared<Arm>& arm1, const Shared<Arm>& arm2) {
  if (!arm1 || !arm2) return {0, 0, 0};
  const auto one = *CompareArm(arm1), two = *CompareArm(arm2);
  return {two[0] - one[0], two[1] - one[1], two[2] - one[2]};
}

// One entry for each skill position of arm1, in order, so the result lines up with its skill list.
// Skills are matched by id, whatever their position on arm2, and the first match wins. An entry is
// arm2's value minus arm1's, each with its own stone.
std::optional<std::vector<double>> GearManager::CompareSkill(const Shared<Arm>& arm1, const Shared<Arm>& arm2) {
  if (!arm1 || !arm2) return std::nullopt;
  std::vector<double> result;
  const int count1 = int(arm1->ArmSkills().size()), count2 = int(arm2->ArmSkills().size());
  for (int k = 0; k < count1; ++k) {
    const auto skill = arm1->SkillAt(k);
    // Stays 1 when arm1 has no skill at this position or arm2 has none with the same id.
    double entry = 1;
    for (int i = 0; i < count2 && skill; ++i) {
      const auto other = arm2->SkillAt(i);
      if (other && other->ID() == skill->ID()) {
        entry = GetSkillPercentage(arm2, other, other->Stone()) - GetSkillPercentage(arm1, skill, skill->Stone());
        break;
      }
    }
    result.push_back(entry);
  }
  return result;
}

// Shows what the skill would gain or lose if the given stone replaced its present one. Zero and
// gains get a plus sign, while a loss already carries its minus from the number.
std::string GearManager::GetCompareSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone) {
  const int difference =
      GetSkillPercentage(arm, skill, stone) - GetSkillPercentage(arm, skill, skill ? skill->Stone() : 0);
  const std::string text = skill && IsPercent(skill->ID()) ? ToPercentString(difference) : std::to_string(difference);
  return difference >= 0 ? "+" + text : text;
}

// Takes a fraction and hands it on as a percentage, so 0.25 becomes 25. The second argument has no
// effect.
std::string GearManager::FormatString(double input, bool /*two*/) { return withPercentApart(input * 100, 1); }

KnightStrength GearManager::GetKnightStrength(const Shared<Knight>& knight) {
  KnightStrength strength;
  if (!knight) return strength;
  strength.attack = GetKnightAttack(knight);
  strength.life = GetKnightLife(knight);
  strength.crit = GetKnightCrit(knight);
  strength.critRate = GetKnightCritRate(knight);
  strength.deAttack = GetKnightDeAttack(knight);
  strength.deLife = GetKnightDeLife(knight);
  strength.attackFx = knight->GetAttackFX_ID();
  // The report calculator gives the troop limit with every skill counted; without it, the arms' own values do.
  int troop = 0;
  for (const auto& arm : knight->Arms()) {
    if (!arm) continue;
    ++strength.armsWorn;
    const int id = arm->GDSID(), level = arm->StarLevel();
    strength.legendaryAttack += GearSysHelpUtils::AddLegendaryGearForAttack(knight->Name(), arm);
    strength.legendaryLife += GearSysHelpUtils::AddLegendaryGearForLife(knight->Name(), arm);
    strength.legendaryTroop += GearSysHelpUtils::AddLegendaryGearForTroop(knight->Name(), arm);
    troop += GetArmTroop(id, level);
    strength.load += GetArmLoad(id, level);
    strength.speed += GetArmSpeed(id, level);
    // The largest number of pieces from any single suit, not the total: three of one suit and two
    // of another give 3.
    if (arm->SuitID() != 0) strength.suitPieces = std::max(strength.suitPieces, GetSuitArmInfo(knight, arm->SuitID()));
  }
  const int reported = GetKnightTroop(knight);
  // The arms' sum leaves out the legendary troops, so they are added here: 300 from arms and 50
  // legendary give 350. A reported limit is used as it is, with nothing added.
  strength.troop = reported != 0 ? reported : troop + strength.legendaryTroop;
  return strength;
}

}  // namespace vellgard
