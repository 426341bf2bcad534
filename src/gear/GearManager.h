// The gear model: the knights and the arms they wear, the storage, and what each gear id and skill is worth.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gear/Arm.h"
#include "gear/GearTables.h"
#include "gear/Knights.h"
#include "gear/Weaponry.h"

namespace vellgard {

struct InventoryInfo;
class Label;
class ListItem;
class ScrollView;

/// What a knight's gear gives his march, as the march dialog shows it and the realm counts it.
struct KnightStrength {
  int attack = 0, life = 0, troop = 0;
  double load = 0;
  int speed = 0;
  int deAttack = 0, deLife = 0;
  float crit = 0, critRate = 0;
  /// The legendary bonuses among the above, for gear worn by the knight it was made for.
  int legendaryAttack = 0, legendaryLife = 0, legendaryTroop = 0;
  /// The largest number of pieces of one suit that he wears.
  int suitPieces = 0;
  int armsWorn = 0;
  /// The attack effect of a full six-star suit; 0 for none.
  int attackFx = 0;
  bool operator==(const KnightStrength&) const = default;
};

class GearManager : public engine::Tracked {
 public:
  /// The rarity from which selling or eating an arm asks first; from the gear list answer.
  static inline int RareNotice = 0;

  static GearManager& Instance() { return PerSession<GearManager>::get(); }

  Knights& GearKnights() { return CreateKnights(); }
  Weaponry& GearWeaponry() { return CreateWeaponry(); }
  Knights& CreateKnights();
  Weaponry& CreateWeaponry();
  void OnParsePutArm(const Shared<Arm>& arm, int knightId);
  void OnParseRemoveArm(const Shared<Arm>& arm, int knightId);
  int LevelTip() const { return leveltip; }
  int RareTotal() const { return rareTotal; }

  // Arms on knights
  bool PutArm(const Shared<Arm>& arm, const Shared<Knight>& knight);
  bool PutArm(const Shared<Arm>& arm, int knightId) { return PutArm(arm, GearKnights().GetKnight(knightId)); }
  void RemoveArm(const Shared<Arm>& arm, const Shared<Knight>& knight);
  void RemoveArm(const Shared<Arm>& arm, int knightId) { RemoveArm(arm, GearKnights().GetKnight(knightId)); }
  bool CanPutArm(const Shared<Arm>& arm, const Shared<Knight>& knight) const;
  int GetArmReqLevel(const Shared<Arm>& arm) const;
  static int GetKnightLevel(const Shared<Knight>& knight) { return knight ? knight->Level() : 0; }

  // Storage
  int GetStorageCount() const { return mWeaponry ? mWeaponry->Capacity() : 0; }
  int GetStorageCountBySilv() const { return mWeaponry ? mWeaponry->SlotBySilv() : 0; }
  int GetStorageCountByBuilding() const { return mWeaponry ? mWeaponry->SlotByBuilding() : 0; }
  void UpdateStorage(int curLv) {
    if (mWeaponry) mWeaponry->UpgradeStorgeBySilv(curLv);
  }
  void UpdateStorageByBuilding() {
    if (mWeaponry) mWeaponry->UpgradeStorgeByBuilding();
  }
  bool HasEnoughGearStorage();

  // Stones and items
  static bool IsStoneIDLegal(int id) {
    return id >= Constant::StoneType::Smallest && id <= Constant::StoneType::Largetest;
  }
  std::vector<Shared<InventoryInfo>> GetAllStones() const;
  std::vector<Shared<InventoryInfo>> GetStonesByType(int type) const;
  static void AddItem(int id, int num);
  static void SubstractItem(int id, int num);

  void UpdateBySeed(const Hash& seed);

  // Widgets
  /// A picture of the gear folder as the label's background, in place of any frame.
  static Label* SetImage(Label* image, const std::string& name);
  static Label* SetImageNull(Label* image);
  /// A copy of the template holding the data, after the oldest rows that would make the list longer than the limit.
  static ListItem* AddListItem(ScrollView& view, int topLimit, const Value& data, const ListItem& templ);

  // Gear ids
  static std::string GetArmName(const Shared<Arm>& arm);
  static std::string GetImageName(const Shared<Arm>& arm);
  static int GetArmType(const Shared<Arm>& arm);
  static std::string GetBackgroundName(const Shared<Arm>&) { return "Equipment_bg"; }
  static std::string GetBackgroundActiveName(const Shared<Arm>&) { return "Equipment_bg"; }
  static int GetArmAttack(int id, int level) { return GearGDS::instance().GetAttack(id, level); }
  static int GetArmLife(int id, int level) { return GearGDS::instance().GetLife(id, level); }
  static int GetArmTroop(int id, int level) { return GearGDS::instance().GetTroop(id, level); }
  static int GetArmExperence(int id, int level) { return GearGDS::instance().GetExperence(id, level); }
  static int GetArmMight(int id, int level) { return GearGDS::instance().GetMight(id, level); }
  static int GetArmSpeed(int id, int level) { return GearGDS::instance().GetSpeed(id, level); }
  static double GetArmLoad(int id, int level) { return GearGDS::instance().GetLoad(id, level); }
  static int GetPureArmRare(int id) { return GearGDS::instance().GetRare(id); }
  static int GetTotalSkillRare(const Shared<Arm>& arm);
  static int GetTotalArmRare(const Shared<Arm>& arm);
  static int GetSkillCount(const Shared<Arm>& arm);
  static std::string GetTarget(const Shared<Arm>& arm);
  static std::optional<std::vector<int>> GetTargets(const Shared<Arm>& arm);

  // Skills
  static int GetSkillType(const Shared<ArmSkill>& skill);
  static int GetSkillType(const Shared<Arm>&, const Shared<ArmSkill>& skill) { return GetSkillType(skill); }
  static std::string GetTarget(const Shared<ArmSkill>& skill);
  static std::string GetTarget(int skillId) { return GearSkillGDS::instance().GetTarget(skillId); }
  static std::vector<std::string> SpliteTarget(const std::string& target);
  static std::optional<std::vector<int>> GetTargets(const Shared<ArmSkill>& skill);
  static std::optional<std::vector<int>> GetTargets(int skillId);
  static bool IsPercent(int id) { return GearSkillGDS::instance().GetIsPercent(id); }
  static int GetStoneData(int skillId, int stoneId) { return GearSkillGDS::instance().GetStoneData(skillId, stoneId); }
  static bool IsMatchStone(int skillId, int stoneId) { return GetStoneData(skillId, stoneId) > 0; }
  static int GetSkillPercentage(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone);
  static std::string GetSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone);
  static std::string GetSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill);
  static std::string GetInitSkillPercent(const Shared<ArmSkill>& skill);
  /// Ten-thousandths as a percentage with two decimals: 2500 reads "25.00 %".
  static std::string ToPercentString(double input);
  static bool IsReadyForMount(const Shared<Arm>& arm, const Shared<ArmSkill>& skill);
  static bool CanMount(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stoneId);
  static std::string GetIconSkill(const Shared<ArmSkill>& skill);
  static std::string GetIconSkill(int skillId) { return GearSkillGDS::instance().GetIconSkill(skillId); }
  /// What a skill raises, by name ("Attack", "Life"...): the random skill's own name for id 0, and nothing for a
  /// skill that the tables do not know, such as an empty slot's or one whose table has not come yet.
  static std::string SkillAttributeName(int skillId);
  static std::string GetSkillNewImageName(const Shared<ArmSkill>& skill, bool isActive);
  static std::string GetSkillNewImageName(int skillId, bool isActive);
  static std::string GetSkillImageName(const Shared<ArmSkill>& skill, bool isActive);
  static std::string GetSkillImageName(int skillId, bool isActive);
  static std::string GetSkillLevelImage(const Shared<ArmSkill>& skill, bool isActive);
  static std::string GetSkillLevelImage(int skillId, bool isActive);
  static std::string GetSkillTargetImage(const Shared<ArmSkill>& skill, bool isActive);
  static std::string GetSkillTargetImage(int skillId, bool isActive);
  static std::string GetSkillColorImageName(const Shared<ArmSkill>& skill, bool isActive);

  // What a knight's gear gives him
  int GetKnightAttack(const Shared<Knight>& knight, bool isWarReport = false) const;
  int GetKnightLife(const Shared<Knight>& knight, bool isWarReport = false) const;
  int GetKnightTroop(const Shared<Knight>& knight, bool isPvP = false, bool isWarReport = false,
                     int knightId = 0) const;
  int GetKnightTroop(const Knight::Slots& arms) const;
  float GetKnightCrit(const Shared<Knight>& knight) const;
  float GetKnightCritRate(const Shared<Knight>& knight) const;
  int GetKnightDeAttack(const Shared<Knight>& knight);
  int GetKnightDeLife(const Shared<Knight>& knight);
  /// Nine sums, one for each effect type from attack to crit rate; none for an arm without sockets.
  static std::optional<std::vector<int>> GetArmJewlEffect(int armTye, int armId);
  static std::vector<int> GetAllTroopID();
  static std::vector<int> GetAllfortTroopID();
  static int GetSuitArmInfo(const Shared<Knight>& knight, int curSuitId) {
    return GetSuitArmInfo(knight.get(), curSuitId);
  }
  /// How many of the knight's worn arms belong to the suit; 0 without a knight.
  static int GetSuitArmInfo(const Knight* knight, int curSuitId);
  /// Attack, life and troop of an arm on its wearer.
  static std::optional<std::array<double, 3>> CompareArm(const Shared<Arm>& arm);
  static std::array<double, 3> CompareArm(const Shared<Arm>& arm1, const Shared<Arm>& arm2);
  static std::optional<std::vector<double>> CompareSkill(const Shared<Arm>& arm1, const Shared<Arm>& arm2);
  static std::string GetCompareSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone);
  static std::string FormatString(double input, bool two);
  /// All of it at once, for the march dialog.
  KnightStrength GetKnightStrength(const Shared<Knight>& knight);

 private:
  int attackOrLife(const Shared<Knight>& knight, bool isWarReport, bool attack) const;
  int suitDebuff(const Shared<Knight>& knight, bool attack);

  std::unique_ptr<Weaponry> mWeaponry;
  std::unique_ptr<Knights> mKnights;
  std::shared_ptr<const SuitGDS::ItemSuitGDS> suitGds;
  int leveltip = 0, rareTotal = 0;
};

}  // namespace vellgard
