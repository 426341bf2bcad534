// The rows that head and fill the pages of a battle report's gear: the knight who led each side, one of his skills,
// and one line of the buffs that each side fought with.
#pragma once

#include "core/HashObject.h"
#include "gear/Knight.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class GeneralIcon;
class Label;
class ReportSkillInfo;
struct SkillInfoPopViewObject;

/// One skill slot of a report knight: the skill's book, its name in its rarity's colour and its level, or the prompt
/// of an empty slot. A tap on a skill opens its pop-up.
class ReportSkillItem : public ListItem {
  VG_CLASS(ReportSkillItem, ListItem)

 public:
  void Init() override;
  void SetUIData(const Shared<ReportSkillInfo>& info);
  void SetNoSkill();
  void BuildSkillInfo(const Shared<ReportSkillInfo>& info);
  void PopSkillInfo(const Value& param);
  /// Shows or hides the row's parts together; the row's own flag stays.
  void SetVisible(bool enable) override;
  void Draw() override;

  Ref<Button> itemBackgroundBtn;
  Ref<Label> itemSlot, itemIcon, itemColor, itemFrame, itemName, itemNameBackground, itemDes, enhanceLevel,
      enhanceLvIcon, nullItemPrompt;
  float color_r = 1, color_g = 1, color_b = 1, color_a = 1;
  Shared<SkillInfoPopViewObject> skillInfoObject;
};

/// One line of buffs for one side: a name, the attack and defence figures with their icons, and for the battle line
/// the two debuffs.
class ReportBuffItem : public UIObject {
  VG_CLASS(ReportBuffItem, UIObject)

 public:
  void SetData(const Value& param);
  void Draw() override;

  Ref<Label> bgLine, BuffName, BuffAtkIcon, BuffAtkName, BuffAtkNum, BuffDefIcon, BuffDefName, BuffDefNum,
      DeBuffAtkIcon, DeBuffAtkName, DeBuffAtkNum, DeBuffDefIcon, DeBuffDefName, DeBuffDefNum;
};

/// The knight at the head of a report page: portrait, name, level, and what his gear gives him.
class ReportKnightInfo : public UIObject {
  VG_CLASS(ReportKnightInfo, UIObject)

 public:
  /// A knight is shown; nothing forgets the knight and leaves the labels.
  void SetUIData(const Value& value) override;
  void SetUIData(const Shared<Knight>& knight);
  const Shared<Knight>& Data() const { return data; }
  void Data(const Shared<Knight>& knight);
  /// The player's own knight of this id.
  void SetRowData(const Value& knightId);
  void SetKnightInfo(const Shared<Knight>& knight);
  void Draw() override;

  Ref<Label> knightBackground, underLineLabel;
  Ref<GeneralIcon> knightAvatar;
  Ref<Label> knightName, knightPropLevel, knightPropAttack, knightPropLife, knightPropTroopLimit,
      knightPropTacticalLead, edgeBg;
  /// The figures come from the report's own mount and legendary gear, not the player's.
  bool isWarReport = false;

 private:
  Shared<Knight> data;
};

}  // namespace vellgard
