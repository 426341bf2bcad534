// One skill of an arm as a row: its picture, what it raises and by how much, and, in the polish menu, the seal that
// keeps it through the next polish.
#pragma once

#include "gear/Arm.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ArmSkillLabel;

class GearSkillItem : public ListItem {
  VG_CLASS(GearSkillItem, ListItem)

 public:
  static constexpr int kSealItem = 5152;

  void Init() override;
  void Update() override;
  void Draw() override;
  void SetData(bool active, int position, const Shared<ArmSkill>& skill, const Shared<Arm>& arm);
  /// Lights the row's shine and turns it.
  void BeginRotation();
  void ClearItemAction() { handlerDelegate = {}; }

  Ref<ArmSkillLabel> skillInfo;
  Ref<Label> BG, skillText, effectDesc, lockText, lockOwn, lockNeed, lockImage;
  Ref<RotateUI> shine;
  Ref<Button> btnLock;

 private:
  /// Asks first, then seals the skill.
  void lock();
  void lockAttribute();
  bool inPolishMenu() const;

  Shared<ArmSkill> skill;
  Shared<Arm> arm;
  int position = 0;
  bool active = false;
};

}  // namespace vellgard
