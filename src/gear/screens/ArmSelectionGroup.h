// The material slots of the arm panel, with the buttons that choose material and start the level-up.
#pragma once

#include <string>
#include <vector>

#include "gear/Arm.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ArmPanel;
class Button;
class ComposedUIObj;
class Label;
class GearArmLevelUpgrade;
class GearScrollViewItem;

class ArmSelectionGroup : public UIObject {
  VG_CLASS(ArmSelectionGroup, UIObject)

 public:
  enum class State { Fold = 0, Expand = 1, FoldStill = 2, ExpandStill = 3 };

  void Init(GearArmLevelUpgrade* page, std::function<void()> upgrade, ArmPanel* panel);
  void Update() override;
  void Draw() override;
  void TheArm(const Shared<Arm>& arm);
  void ChangeBtnClickState(bool live);
  void UpdateSelectItems(const Shared<Arm>& arm);
  bool IsFull() const;
  int GetSelectCount() const;
  int GetPreviewExp() const;
  bool CheckHasRareGear() const;
  std::vector<Shared<Arm>> GetItemDataArray() const;
  std::vector<int> GetUpgradeIDs() const;
  std::string GetUpgradeIDsString() const;
  void DeSelectRares();
  void DeSelectAll();
  void FoldAndDeselect();
  void Fold();
  void Expand();
  void ClickSelection();
  State GetState() const { return mState; }
  static bool IsRare(const Shared<Arm>& arm);
  /// The arm being levelled has every skill slot open, so material would give it nothing.
  bool AllSkillsOpen() const;

  std::vector<Ref<GearScrollViewItem>> selectArms;
  Ref<Button> btnSelect, btnUpgrade;
  Ref<Label> desc, selectTip;
  /// The buttons, and the slots with their count. Each stands at its base point while folded and rises by its offset
  /// as the group opens.
  Ref<ComposedUIObj> Btn_con, Content_con;
  Vec2 btnBasePoint{}, contentBasePos{};
  float btnOffsetY = 0, contentOffsetY = 0;
  /// How fast the slots fade in and out, in opacity a second.
  float animAlphaSpeed = 3;

 private:
  void showCount();
  /// Raises both groups by the given part of their offsets.
  void moveBy(float part);
  bool hasSelectItem() const { return GetSelectCount() > 0; }

  Shared<Arm> m_targetArm;
  ArmPanel* mParentPanel = nullptr;
  GearArmLevelUpgrade* mParentPage = nullptr;
  State mState = State::FoldStill;
  float totalAlpha = 0, position = 0, speed = 0;
  bool disableTouch = false;
  bool IsArmPanelPage = true;
};

}  // namespace vellgard
