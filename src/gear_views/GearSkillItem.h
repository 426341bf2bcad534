// One skill of an arm as a row: its picture and name, what it adds, whether its slot is open, the troops it serves
// as icons in two columns, and, in the polish menu, the seal that keeps it through the next polish.
#pragma once

#include "gear/Arm.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ArmSkillLabel;
class IEventHandler;
class ScrollView;
class TroopUnitItem;

class GearSkillItem : public ListItem {
  VG_CLASS(GearSkillItem, ListItem)

 public:
  static constexpr int kSealItem = 5152;

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override;
  /// Fills the row. Without an arm the skill shows its value at its first level.
  void SetData(bool active, int order, const Shared<ArmSkill>& skill, const Shared<Arm>& arm);
  /// An `ArmSkill`, or a skill id.
  void SetRowData(const Value& data) override;
  /// Adds to the list a copy of the row for each skill of the arm, in the order of its slots, lit while its slot is
  /// open; a slot that holds no skill has no row. For an arm without skills the note shows in the list's place
  /// instead, and otherwise hides. Returns how many rows it added.
  static int AddRows(ScrollView& list, const GearSkillItem& row, const Shared<Arm>& arm, IEventHandler* handler,
                     Label* noSkills);
  /// Lights the row's shine and turns it.
  void BeginRotation();
  void ClearItemAction() { handlerDelegate = {}; }
  /// The seal button's tap: asks first, then seals the skill.
  void btnLockAttribute(const Value& param = {});
  /// Where the needed count starts: right after the owned count as its label draws it, however many digits it has.
  float getLockNeedTextX(std::int64_t number) const;

  const Shared<ArmSkill>& Skill() const { return skill; }
  const std::vector<Ref<TroopUnitItem>>& Targets() const { return created; }

  Ref<Label> BG, titleBg, numBg, effectDesc, blackShadow;
  Ref<Label> skillText;
  Ref<ArmSkillLabel> skillInfo;
  Ref<Label> activeText, typeText, affectStrText, effectTip;
  /// The template of one troop's icon.
  Ref<TroopUnitItem> targetUnit;
  Ref<Label> typeText2, randomText;
  Ref<RotateUI> shineRight;
  Ref<Button> btnLock;
  Ref<Label> lockImage, lockText, lockOwn, lockNeed;
  /// Where the first troop icon goes, the column and line spacing, and each icon's size.
  float initY = 0, initX = 0, baseWidth = 200, baseHeight = 44, rectWidth = 190, rectHeight = 40;
  Color textRed = Color::rgb(0xff0000), textWhite = Color::white();

 private:
  void SetTargets();
  void lockAttribute();
  static bool inPolishMenu();

  Shared<ArmSkill> mdata;
  Shared<Arm> arm;
  Shared<ArmSkill> skill;
  std::vector<Ref<TroopUnitItem>> created;
  /// What the template gave the troops' caption and the row, before a skill for every troop or a long list of
  /// troops changed them.
  std::optional<FontType> affectFont;
  float templateHeight = 0, templateBGHeight = 0;
};

}  // namespace vellgard
