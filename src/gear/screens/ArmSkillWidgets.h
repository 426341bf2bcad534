// How the gear screens show one skill of an arm: its picture, a slot that can be tapped, and its value in a row.
#pragma once

#include <string>

#include "gear/Arm.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

/// The skill's picture with its level frame and its troop, lit or dark.
class ArmSkillLabel : public UIObject {
  VG_CLASS(ArmSkillLabel, UIObject)

  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  void Skill(const Shared<ArmSkill>& shown);
  const Shared<ArmSkill>& Skill() const { return skill; }
  /// Changes the pictures and the name only.
  void SkillID(int id);
  void Active(bool active);
  bool Active() const { return isActive; }
  void Alpha(float value);
  void UseNewUI(bool flag) { useNewUI = flag; }
  const std::string& GetActiveTexName() const { return backActive; }

  Ref<Label> level, target, back, attrName;
  bool useNewUI = false;

 private:
  void names(int id);
  void attributeName();

  Shared<ArmSkill> skill;
  std::string backActive, levelActive, targetActive, backInactive, levelInactive, targetInactive;
  bool isActive = true;
};

/// A skill slot that can be tapped; it draws no face of its own.
class ArmSkillButton : public Button {
  VG_CLASS(ArmSkillButton, Button)

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 5; }

  void Skill(const Shared<ArmSkill>& shown);
  const Shared<ArmSkill>& Skill() const { return skill; }
  void Active(bool active);
  bool Active() const { return isActive; }
  void UseNewUI(bool flag);
  void IsShowSkill(bool show) { isShowSkill = show; }
  void IsDefault(bool flag) { isDefault = flag; }
  bool IsDefault() const { return isDefault; }
  void IsNull(bool flag) { isNull = flag; }
  void Hilighten();
  void Darken();

  Ref<ArmSkillLabel> back;
  Ref<FlashLabel> hilight;
  bool useNewUI = false;

 private:
  Shared<ArmSkill> skill;
  bool isActive = false, isShowSkill = false, isDefault = false, isNull = false;
};

/// A skill as one line of an arm's values: its picture and what it gives.
class ItemSkillProperty : public UIObject {
  VG_CLASS(ItemSkillProperty, UIObject)

  void Init() override;
  void Draw() override;
  void ArmData(const Shared<Arm>& arm) { armData = arm; }
  void Data(const Shared<ArmSkill>& shown);
  const Shared<ArmSkill>& Data() const { return armSkillData; }
  void SetPropLabelLight(bool light, bool showIcon);
  void ShowValLabel(bool show);

  /// `valLabel` lies in the owner's coordinates.
  Ref<Label> apertureStarLabel, propLabel, jobLabel, valLabel;
  bool useNewUI = true;

 private:
  Shared<Arm> armData;
  Shared<ArmSkill> armSkillData;
};

}  // namespace vellgard
