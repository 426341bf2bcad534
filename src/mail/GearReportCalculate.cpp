// What a knight's arms, skills, jewels, suit and mount add to each troop type.
#include <cmath>

#include "core/Text.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelCommonLogic.h"
#include "mail/GearReport.h"
#include "mount/MountManager.h"
#include "mount/MountRecords.h"
#include "mount/MountTables.h"

namespace vellgard {
namespace {

constexpr int kAllTroops = 99;
constexpr float kScale = 10000;

/// Ten-thousandths as a fraction, divided in single precision as the tables were balanced.
double fraction(float value) { return double(value / kScale); }

/// The two "mode-when" pairs of a suit's activation text; a missing pair never fires.
struct Activation {
  int mode = 0, when = 0;
};

// Reads "1-99:2-0" as {1, 99} and {2, 0}. Text that is not a number counts as 0, and a third part
// or a third number in a part is ignored.
std::array<Activation, 2> activationOf(const std::string& text) {
  std::array<Activation, 2> pairs{};
  const auto parts = Text::split(text, ':');
  for (std::size_t i = 0; i < pairs.size() && i < parts.size(); ++i) {
    const auto numbers = Text::split(parts[i], '-');
    // The pair stays at zeros but keeps its place: the second part must still land in pairs[1],
    // which CalculateArm tests for five pieces.
    if (numbers.size() < 2) continue;
    pairs[i].mode = int(Text::parseInteger(numbers[0]).value_or(0));
    pairs[i].when = int(Text::parseInteger(numbers[1]).value_or(0));
  }
  return pairs;
}

/// Whether a pair of the activation applies to this fight.
bool fires(const Activation& pair, bool isPvP, int knightId) {
  if (pair.mode == 2) return !isPvP;
  if (pair.mode != 1 || !isPvP) return false;
  if (pair.when == 99) return true;
  // In PvP a knight id of 0 needs a 1 here and any other id needs a 2, so "1-2" fires for knight 7
  // and not for id 0.
  return pair.when == (knightId == 0 ? 1 : 2);
}

float limitPart(const std::vector<std::string>& limits, std::size_t index) {
  return index < limits.size() ? float(engine::Value(limits[index]).toDouble()) : 0.f;
}

/// A troop count scaled by the suit, made whole by rounding to the nearest troop.
int wholeTroops(float troops) { return int(std::lround(troops)); }

}  // namespace

void GearReport::Init() {
  data.assign(kTables, Table{});
  Clear();
}

// Creates the rows as well as resetting them: assigning 0 inserts a troop that has no row yet. The
// Add for one troop needs an existing row, so this has to run before it.
void GearReport::Clear() {
  for (const int troop : GearManager::GetAllTroopID())
    for (Table& t : data) t[troop] = 0;
}

void GearReport::Add(double a, Table* collection) {
  if (!collection) return;
  for (auto& [troop, value] : *collection) value += a;
}

// A troop without a row is passed over and not inserted, so the tables keep to the troops that
// Clear gave them.
void GearReport::Add(int index, double a, Table* collection) {
  if (!collection) return;
  if (const auto found = collection->find(index); found != collection->end()) found->second += a;
}

// Sums the mount, then each arm with its skills and jewels, into the tables. The pointer returned
// leads to this object's own data, which the next call clears, so a caller that needs two results
// must copy the first. Without arms the answer is null, even though the mount may have been added
// by then.
const GearReport::Tables* GearReport::Calculate(const Knight::Slots* arms, const std::string& knightName,
                                                bool isWarReport, const Knight* knight,
                                                const MountBatReport* mountBatReport, bool isPvP, int KnightIdValue) {
  if (data.empty()) Init();
  Clear();
  if (isWarReport) {
    if (mountBatReport) CalculateMountBatReport(*mountBatReport);
  } else if (knight && knight->IsEquipMount()) {
    CalculateMount(knight->GetEquipMountUid());
  }
  if (!arms) return nullptr;
  for (const auto& arm : *arms) {
    if (!arm) continue;
    CalculateArm(arm, knightName, isWarReport, knight, isPvP, KnightIdValue);
    // A skill counts once the arm has enough stars: at star level 3, positions 0 to 2 count and
    // position 3 does not.
    for (const auto& [key, skill] : arm->ArmSkills())
      if (skill && skill->Position() < arm->StarLevel()) CalculateSkill(arm, skill);
    // Called once per arm and outside the loop over skills, since it covers the arm's sockets
    // itself; inside that loop the jewels would be counted again for each skill.
    CalculateArmJewel(arm, isWarReport, arm->ArmSkills());
  }
  return &data;
}

namespace {

/// The part of a mount that its tables give: the level row, its advance row and its own gear.
struct MountRows {
  MountGDS::Row row;
  float gearLimit = 0;
  float advanceLimit = 0, advanceSpeed = 0;
};

// Gathers the rows in one way for the player's own mount and for one in a report. The level row
// may come back empty, which both callers test; a missing advance row leaves its two values at 0.
MountRows rowsOf(int mountId, int level, int star, const std::vector<std::pair<int, int>>& gear) {
  MountRows rows;
  rows.row = MountGDS::Instance().GetMountGDS(mountId, level);
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, star);
  if (MountGearGDS::Instance().GetMountInfo(mountId))
    for (const auto& [type, gearLevel] : gear)
      if (gearLevel != 0)
        if (const auto piece = MountGearGDS::Instance().GetMountGearGDS(mountId, type, gearLevel))
          rows.gearLimit += piece->limit;
  if (advance) {
    rows.advanceLimit = float(advance->limit);
    rows.advanceSpeed = advance->speed;
  }
  return rows;
}

}  // namespace

void GearReport::CalculateMount(int mountUid) {
  if (!MountManager::HaveInstance()) return;
  auto mount = MountManager::Instance().GetMountByUniqueId(mountUid);
  if (!mount || mount->IsHungry()) return;
  std::vector<std::pair<int, int>> gear;
  for (const auto& piece : mount->mountGearItem) gear.emplace_back(piece.mountGearTypeId, piece.level);
  const MountRows rows = rowsOf(mount->mountId, mount->level, mount->star, gear);
  if (!rows.row) return;
  // Mount rows are in hundredths, not in ten-thousandths as the arms are: an attack of 25 adds
  // 0.25.
  Add(double(rows.row->attack / 100.f), table(kAttack));
  Add(double(rows.row->life / 100.f), table(kLife));
  // Troops are a count and are not divided. The gear and the advance are rounded up apart: 2.3 and
  // 1.4 add 3 + 2 = 5, where rounding their sum of 3.7 would add 4.
  Add(rows.row->limit + std::ceil(rows.gearLimit) + std::ceil(rows.advanceLimit), table(kTroop));
  Add(double(rows.row->load / 100.f), table(kLoad));
  Add(double((rows.advanceSpeed + rows.row->speed) / 100.f), table(kSpeed));
}

void GearReport::CalculateMountBatReport(const MountBatReport& mountBatReport) {
  if (!MountContants::IsMountBuffActive(mountBatReport.fullDegree)) return;
  std::vector<std::pair<int, int>> gear;
  for (const auto& piece : mountBatReport.mountGearReport) gear.emplace_back(piece.mountGearTypeId, piece.level);
  const MountRows rows = rowsOf(mountBatReport.mountId, mountBatReport.level, mountBatReport.star, gear);
  if (!rows.row) return;
  Add(double(rows.row->attack / 100.f), table(kAttack));
  Add(double(rows.row->life / 100.f), table(kLife));
  Add(rows.row->limit + std::ceil(rows.gearLimit) + std::ceil(rows.advanceLimit), table(kTroop));
  Add(double(rows.row->load / 100.f), table(kLoad));
  // A report's mount is counted without its star's speed, as the reports have always shown it.
  Add(double(rows.row->speed / 100.f), table(kSpeed));
}

void GearReport::CalculateArm(const Shared<Arm>& arm, const std::string& knightName, bool isWarReport,
                              const Knight* knight, bool isPvP, int KnightIdValues) {
  if (!arm) return;
  const int star = arm->StarLevel(), gear = arm->GDSID();
  const auto targets = GearManager::GetTargets(arm);
  if (!targets || targets->empty()) return;
  suitGds = SuitGDS::Instance().GetSuitGDS(gear);
  // The war report lookups take the knight by reference, so without one the figures are looked up
  // by knightName even for a report.
  const bool fromReport = isWarReport && knight;
  for (const int target : *targets) {
    const int baseTroop = GearManager::GetArmTroop(gear, star);
    int troop = baseTroop;
    const int legendAttack = fromReport ? GearSysHelpUtils::AddLegendaryGearAttackForWarReport(*knight, arm)
                                        : GearSysHelpUtils::AddLegendaryGearForAttack(knightName, arm);
    const int legendLife = fromReport ? GearSysHelpUtils::AddLegendaryGearLifeForWarReport(*knight, arm)
                                      : GearSysHelpUtils::AddLegendaryGearForLife(knightName, arm);
    const int legendTroop = fromReport ? GearSysHelpUtils::AddLegendaryGearTroopForWarReport(*knight, arm)
                                       : GearSysHelpUtils::AddLegendaryGearForTroop(knightName, arm);
    if (suitGds && arm->SuitID() != 0) {
      const int pieces = GearManager::GetSuitArmInfo(knight, arm->SuitID());
      const auto pairs = activationOf(suitGds->activation);
      const auto limits = Text::split(suitGds->base_limit, ':');
      const float first = limitPart(limits, 0), second = limitPart(limits, 1);
      // Three or four pieces use the first pair and the first limit: 1000 troops with a limit of
      // 10 become 1100. Five pieces use the second pair and both limits, added and not compounded:
      // 10 and 5 make 1000 * 1.15 = 1150. With other counts the base stays.
      if ((pieces == 3 || pieces == 4) && fires(pairs[0], isPvP, KnightIdValues))
        troop = wholeTroops(float(troop) * (first / 100.f + 1.f));
      else if (pieces == 5 && fires(pairs[1], isPvP, KnightIdValues))
        troop = wholeTroops(float(baseTroop) * ((first / 100.f + 1.f) + second / 100.f));
    }
    const double attack = fraction(float(GearManager::GetArmAttack(gear, star) + legendAttack));
    const double life = fraction(float(GearManager::GetArmLife(gear, star) + legendLife));
    // The legendary troops join after the suit's scaling, so the suit's percentage does not raise
    // them.
    const double troops = troop + legendTroop;
    const double load = GearManager::GetArmLoad(gear, star) / 10000.0;
    const double speed = fraction(float(GearManager::GetArmSpeed(gear, star)));
    const std::pair<Index, double> values[] = {
        {kAttack, attack}, {kLife, life}, {kTroop, troops}, {kLoad, load}, {kSpeed, speed}};
    for (const auto& [index, value] : values) {
      if (target == kAllTroops)
        Add(value, table(index));
      else
        Add(target, value, table(index));
    }
  }
}

void GearReport::CalculateSkill(const Shared<Arm>& arm, const Shared<ArmSkill>& skill) {
  if (!arm || !skill || data.empty()) return;
  const int percentage = GearManager::GetSkillPercentage(arm, skill, skill->Stone());
  const int type = GearManager::GetSkillType(arm, skill);
  // Types count from 1 and tables from 0, so type 1 goes to table(0); a type outside the tables is
  // dropped here, before it can become an index.
  if (type < 1 || type > kTables) return;
  // Troops are whole numbers and stay unscaled: 500 adds 500 troops, while for the other types it
  // adds 0.05.
  const double value = type == kTroop + 1 ? double(percentage) : fraction(float(percentage));
  const auto targets = GearManager::GetTargets(skill);
  if (!targets) return;
  for (const int target : *targets) {
    if (target == kAllTroops)
      Add(value, table(type - 1));
    else
      Add(target, value, table(type - 1));
  }
}

// A report's jewels are read from the sockets it lists, while outside a report the sums come ready
// from GearManager by category and player. Either way a jewel has no target and adds to all
// troops.
void GearReport::CalculateArmJewel(const Shared<Arm>& arm, bool isWarReport, const Arm::Skills& skills) {
  if (!arm) return;
  if (isWarReport) {
    for (const auto& [key, skill] : skills) {
      if (!skill || !JewelCommonLogic::IsJewelSocketEmbeded(skill->Stone())) continue;
      const auto effect = JewelCommonLogic::GetJewelEffectByWeaponType(arm->Category(), skill->Stone());
      if (!effect || effect->effectType < 1 || effect->effectType > kTables) continue;
      const double value = effect->effectType == kTroop + 1 ? double(effect->value) : fraction(float(effect->value));
      Add(value, table(effect->effectType - 1));
    }
    return;
  }
  const auto sums = GearManager::GetArmJewlEffect(arm->Category(), arm->PlayerID());
  if (!sums || sums->size() < std::size_t(kTables)) return;
  for (int index = 0; index < kTables; ++index)
    Add(index == kTroop ? double((*sums)[index]) : fraction(float((*sums)[index])), table(index));
}

std::optional<std::map<int, GearTroopItemData>> GearReport::Minus(
    const std::optional<std::map<int, GearTroopItemData>>& self,
    const std::optional<std::map<int, GearTroopItemData>>& enemy) {
  if (!self) return enemy;
  if (!enemy) return self;
  std::map<int, GearTroopItemData> result;
  for (const auto& [troop, own] : *self) {
    const auto other = enemy->find(troop);
    if (other == enemy->end()) {
      result[troop] = own;
      continue;
    }
    // Each field is subtracted by name, so a field added to GearTroopItemData needs a line here
    // and in the loop below.
    GearTroopItemData row;
    row.id = own.id;
    row.attack = own.attack - other->second.attack;
    row.life = own.life - other->second.life;
    row.troop = own.troop - other->second.troop;
    row.load = own.load - other->second.load;
    row.speed = own.speed - other->second.speed;
    row.deattack = own.deattack - other->second.deattack;
    row.delife = own.delife - other->second.delife;
    result[troop] = row;
  }
  for (const auto& [troop, theirs] : *enemy) {
    // Troops on both sides are done already. For those that only the enemy has, the own side
    // counts as 0, so an attack of 0.1 becomes -0.1.
    if (self->contains(troop)) continue;
    GearTroopItemData row;
    row.id = theirs.id;
    row.attack = -theirs.attack;
    row.life = -theirs.life;
    row.troop = -theirs.troop;
    row.load = -theirs.load;
    row.speed = -theirs.speed;
    row.deattack = -theirs.deattack;
    row.delife = -theirs.delife;
    result[troop] = row;
  }
  return result;
}

}  // namespace vellgard
