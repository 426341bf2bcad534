// What the gear screens tell about a skill: the troop it serves with that troop's level, a bar that explains the
// skill for each of its troops, a one-line tip, a list row that holds a skill, and an arm's property labels.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/menus/TipBar.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ArmSkillLabel;

/// One troop that a skill serves: its kind, its level as stars and, if asked, its name. 99 stands for all troops.
class TargetLabel : public UIObject {
  VG_CLASS(TargetLabel, UIObject)

 public:
  static constexpr int kAllTroops = 99;
  static constexpr float maxInterval = 3;

  /// The left edges and the width of the stars of a row of `count`, as shares of the label's width.
  struct StarRow {
    std::vector<float> x;
    float width = 0;
  };
  /// A row that would begin left of `clearOf` (the share where the troop's picture ends) moves right to begin there.
  static StarRow LayoutStars(int count, float clearOf = 0);

  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  void SetRect(const Rect& area) override;
  void SetSkillActive(bool active) { isActive = active; }
  void DrawName(bool draw);
  void ID(int troopId);
  bool IsValid() const { return visible && isValid; }
  /// The troop's name beside the stars, once names are drawn.
  Label* NameLabel() const { return lname.get(); }

  Ref<Label> starLabel, targetLabel, backLabel;
  Rect starLabelRect{};
  bool isActive = true;

 private:
  void layout();

  int id = 0, level = 0;
  std::vector<Rect> stars;
  Ref<Label> lname;
  bool drawName = false, isValid = false;
  Rect drawNameRect{};
  std::vector<Ref<UIObject>> created;
};

/// A bar with one line of text.
class InfoTipsBar : public TipBar {
  VG_CLASS(InfoTipsBar, TipBar)

  void Init() override;
  void Draw() override;
  Rect CreateRect() const override { return {0, 500, 640, 120}; }
  void Show() override;
  void Hide() override;
  void setInfoContent(const std::string& text);

  Ref<Label> info, back;
};

/// A bar that explains one skill of an arm: its picture, and for each troop it serves what it gives.
class ArmSkillTip : public TipBar {
  VG_CLASS(ArmSkillTip, TipBar)

  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  Rect CreateRect() const override { return {0, 330, 640, 300}; }
  void OnOutFinish() override;
  void TheArm(const Shared<Arm>& shown) { arm = shown; }
  /// Fills the tip for the skill and gives it the size of what it shows.
  void Skill(const Shared<ArmSkill>& shown);
  /// Stands the tip by the card of the skill that it explains, within `room`, clear of the other cards.
  void PlaceBy(const Rect& card, const Rect& room);
  /// What the bar draws for the skill it holds, back to front.
  const std::vector<Ref<UIObject>>& Widgets() const { return created; }

  Ref<ArmSkillLabel> skillLabel;
  Ref<TargetLabel> targetLabel;
  Ref<Label> label;

 private:
  void release();

  std::vector<Ref<UIObject>> created;
  Shared<ArmSkill> skill;
  Shared<Arm> arm;
  int num = 0;
  Vec2 size{640, 300};
};

/// A list row with a rule under it that keeps a skill and its troops.
class InformationItem : public ListItem {
  VG_CLASS(InformationItem, ListItem)

  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  void Skill(const Shared<ArmSkill>& shown);

  Ref<Label> line, skilllabel, attack;
  Ref<TargetLabel> target;

 private:
  void release();

  Shared<ArmSkill> skill;
  std::vector<Ref<TargetLabel>> targetlabels;
};

/// One property label for each skill of an arm.
class ItemPropAddComposed : public UIObject {
  VG_CLASS(ItemPropAddComposed, UIObject)

  void Draw() override;
  void Data(const Shared<Arm>& arm);
  void SetPosition(float x, float y) { setXY(x, y); }

  std::vector<Ref<Label>> itemPropAdditives;

 private:
  Shared<Arm> data;
};

}  // namespace vellgard
