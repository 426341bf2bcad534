// The arm being levelled up: its picture, name, values, the four skill slots that its experience opens, the bar of
// that experience with what the chosen material would add, and the material slots.
#pragma once

#include <array>
#include <vector>

#include "gear/Arm.h"
#include "ui/widgets/LabelWithColor.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ArmSelectionGroup;
class Button;
class Label;
class GearArmLevelUpgrade;
class LegendaryLevel;

class ArmPanel : public UIObject {
  VG_CLASS(ArmPanel, UIObject)

 public:
  static constexpr int kSkills = 4;

  void Init(GearArmLevelUpgrade* page);
  void Update() override;
  void Draw() override;
  void OnPopOver() override;

  void TheArm(const Shared<Arm>& arm);
  const Shared<Arm>& TheArm() const { return arm; }
  void OnCurrentArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm);
  void OnExperenceChanged(int experience);
  int GetCurSkillCount() const { return activeSkillCount; }
  void UpdateSelectItems(const Shared<Arm>& material);
  void ResetPreviewNum();
  void ChangeBtnClickState(bool live);
  void UpdateExpPercent();
  void DeSelectRares();
  void DeSelectAll();
  /// Asks about rare material first.
  void CheckUpgrade();
  void DoUpgrade();
  const std::vector<int>& LevelExperence() const { return levelExperence; }
  /// The level that an experience has reached: -1 below the first threshold.
  int GetLevel(int experience) const;
  /// Where an experience lies on the bar, from 0 to 1.
  float Fraction(int experience) const;
  ArmSelectionGroup& Selection() { return *selectionGroup; }
  /// What a skill gives at an arm's strengthen level.
  static std::string SkillValueText(int skillId, int level);
  /// The skill's kind and what it gives.
  static std::string SkillLine(const Shared<Arm>& arm, const Shared<ArmSkill>& skill);

  Ref<Label> image, armname, itemOwner, enhanceLevel, stars;
  Ref<Label> attackText, lifeText, trooplimitText, addAttack, addLife, addTroop;
  std::vector<Ref<Label>> skills, incProps, exps;
  /// The board under each slot: gold, purple for a skill that weakens the foe, grey while locked.
  std::vector<Ref<Label>> skillBgs;
  /// The points between the slots: full once the bar has passed them.
  std::vector<Ref<Label>> connectors;
  Ref<Label> lblGemBack;
  std::vector<Ref<LabelWithColor>> lblGem;
  Ref<Label> barBg, barFirst, barSecond, experenceLabel, needExp, lvUpDesc;
  Ref<ArmSelectionGroup> selectionGroup;
  /// The bar's share at each threshold.
  std::vector<float> levels{0, 0.25f, 0.5f, 0.75f, 1};

 private:
  void refresh(const Shared<Arm>& value);
  /// How many leading slots hold real skills; the track ends after them.
  void CalculateMaxSkillNumber(const Shared<Arm>& value);
  void showSkills(int experience);
  void setExperence(int value);
  void SetExperenceLabel();

  Shared<Arm> arm;
  /// The frame of the arm's picture with its column of gear stars, made for the first arm shown and kept.
  Ref<LegendaryLevel> legendaryFrame;
  GearArmLevelUpgrade* parentPage = nullptr;
  std::vector<int> levelExperence;
  int activeSkillCount = 0, maxSkillNumber = kSkills, maxLvIndex = kSkills, experence = 0;
  std::array<bool, kSkills> previewHL{};
  /// The slot holds a skill that weakens the foe rather than strengthening the knight's troops.
  std::array<bool, kSkills> debuffFlags{};
  float pulse = 0;
  Rect experenceRect;
  bool experenceWraps = false;
};

}  // namespace vellgard
