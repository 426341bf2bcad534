// What a polish changed: for each skill that it rolled anew the old skill over the new one, a pair for each press of
// Next, and Done at the end. However the page closes, it hands the answer to the polish menu.
#pragma once

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class GearSkillItem;

class SkillPolish : public PopMenu {
  VG_CLASS(SkillPolish, PopMenu)

 public:
  static constexpr int MAX = 4;

  void Init() override;
  void Update() override;
  void OnPush(const Value& param) override;
  void DrawItem() override;
  void OnPop() override;
  void OnPopOver() override;
  void OnContinue();

  Ref<Button> btnContinue;
  Ref<Label> upArrowLabel, newLabel;
  Ref<GearSkillItem> froGearSkillItem, beGearSkillItem;

 private:
  /// Whether the answer rolled slot `slot` (1 to `MAX`) anew.
  bool changed(int slot) const;
  void done();
  /// Hands the answer to the polish menu, once.
  void deliver();

  int i = 1;
  /// The push parameter: the answer and the arm.
  std::vector<Value> paramArr;
  Hash data;
  Shared<ArmSkill> oldSkill, newSkill;
  Shared<Arm> arm;
  bool delivered = false;
};

}  // namespace vellgard
