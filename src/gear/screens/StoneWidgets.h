// Stones set into the skill slots of an arm: a stone of the list, in a slot or in the finger; a slot that takes them;
// and the button that orders the list by grade and colour.
#pragma once

#include <functional>
#include <vector>

#include "gear/Arm.h"
#include "gear/screens/ArmSkillTips.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "gear/screens/GearWidgets.h"
#include "items/InventoryInfo.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ItemPic;
class StonePanel;

class StoneItem : public ListItem, public ITouchable {
  VG_CLASS(StoneItem, ListItem)

 public:
  enum class ItemType { Mount, Scroll, Move };
  struct Tag {
    ItemType type = ItemType::Scroll;
    int position = -1;
    ItemType sourceType = ItemType::Scroll;
    Ref<StonePanel> mountPanel;
  };

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPopOver() override;
  void SetRowData(const Value& data) override;
  void SetID(int stoneId, int owned);
  int Id() const { return id; }
  int Count() const { return count; }
  void Count(int owned) { count = owned; }
  int Type() const { return type; }
  int BelongFteId() const { return belongFteId; }
  Tag& TagItem() { return tagItem; }

  engine::Rect GetAbsoluteRect() override { return absoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 10; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = std::move(activated); }

  Ref<ItemPic> pic;
  Ref<Label> num, back;

 private:
  void enrol(bool on);

  int id = -1, count = 0, level = 0, type = -1, belongFteId = -1;
  Tag tagItem;
  engine::Rect absoluteRect{};
  Activator mActivated;
  bool enrolled = false;
};

/// One skill slot of the arm in front, and the place where a stone is let go.
class StonePanel : public UIObject, public ITouchable {
  VG_CLASS(StonePanel, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPopOver() override;
  void Skill(const Shared<ArmSkill>& shown);
  const Shared<ArmSkill>& Skill() const { return skill; }
  void Active(bool active);
  bool Active() const { return skillback && skillback->Active(); }
  void SkillActive(bool fits);
  bool SkillActive() const { return isActive; }
  static void SetAdditionText(StonePanel* panel);
  void ShowCircle() { circle && (circle->visible = true); }
  void HideCircle() { circle && (circle->visible = false); }
  void Hilighten();
  void Darken();
  void Mount(const Shared<Arm>& arm, int stoneId, int owned);
  void Mount(int stoneId, int owned);
  /// The stone taken out, or -1 for an empty slot.
  int Drop();
  const Ref<StoneItem>& MountItem() const { return mountItem; }

  engine::Rect GetAbsoluteRect() override { return absoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 20; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = std::move(activated); }

  Ref<Label> back, percentage, addition, benifit, circle;
  Ref<ArmSkillButton> skillButton;
  Ref<ArmSkillLabel> skillback;
  Ref<TargetLabel> target;
  Ref<FlashLabel> hilight;

 private:
  void release();
  void colour();
  Shared<Arm> currentArm() const;

  std::vector<Ref<TargetLabel>> targetlabels;
  bool isActive = false, isnull = false;
  Shared<ArmSkill> skill;
  OcupiedTouchable ocupiedTouchable;
  Ref<StoneItem> mountItem;
  engine::Rect absoluteRect{};
  Activator mActivated;
};

/// The sort button of the stone list.
class StoneSort {
 public:
  using Compare = std::function<int(const Shared<InventoryInfo>&, const Shared<InventoryInfo>&)>;

  StoneSort() : mCurrentSortFunction(Ascending) {}
  void Init();
  void Draw();
  void OnSequenceClick();
  /// The order for the direction chosen, or the tutorial order while the bag holds a tutorial stone.
  Compare SortFunction();
  bool IsAscending() const { return mIsAcc; }

  static int Ascending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b);
  static int Descending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b);
  static int TutorialAscending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b);
  static int TutorialDescending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b);

  Ref<Button> sequenceButton;
  std::function<void()> OnSortChanged;

 private:
  Compare mCurrentSortFunction;
  bool mIsAcc = true;
};

}  // namespace vellgard
