// The arms beside a gear list: which category it shows, in which rarity order, and how the list is filled.
#pragma once

#include <functional>
#include <vector>

#include "core/constants/Gear.h"
#include "gear/Arm.h"
#include "gear/screens/ArcSelectControl.h"

namespace vellgard {

class Button;
class ScrollList;

/// A three-way comparison of two arms: negative puts the first first. Either may be missing.
using ArmCompare = std::function<int(const Shared<Arm>&, const Shared<Arm>&)>;

class GearArmSort {
 public:
  GearArmSort();
  void Init();
  /// Toggles the order and tells `OnSortChanged`.
  void OnSequenceClick();
  ArmCompare SortFunction();
  bool IsAcc() const { return mIsAcc; }
  /// Rarity of the table, then strengthen level, then the skills' rarity, then gear id; -1 ascending, 1 descending.
  static int Sort(const Shared<Arm>& a, const Shared<Arm>& b, int direction);
  static int SortAcc(const Shared<Arm>& a, const Shared<Arm>& b) { return Sort(a, b, -1); }
  static int SortDes(const Shared<Arm>& a, const Shared<Arm>& b) { return Sort(a, b, 1); }
  /// While the tutorial has arms of its own: whether an arm is the tutorial's, then star level, then total rarity,
  /// then gear id.
  static int SortByFte(const Shared<Arm>& a, const Shared<Arm>& b, int direction);
  static int SortAccByFte(const Shared<Arm>& a, const Shared<Arm>& b) { return SortByFte(a, b, -1); }
  static int SortDesByFte(const Shared<Arm>& a, const Shared<Arm>& b) { return SortByFte(a, b, 1); }
  /// Whether any arm in storage belongs to a tutorial.
  static bool IsUseFteSort();

  Button* sequenceButton = nullptr;
  Button* sortButton = nullptr;
  std::function<void()> OnSortChanged;

 private:
  bool mIsAcc = false;
  ArmCompare mCurrentSortFunction;
};

class GearArmSelect {
 public:
  enum class ArmsState { UnlockedNotArmedNotCurrentArms = 0, NotArmed = 1, UnlockedNotArmedNotSelectArm = 2 };
  static constexpr int kAll = 0;
  static constexpr int kArcItems = Constant::Gear::ArmCategoryNumber + 1;

  /// Takes over the arc's touch-end; set `categories.arc` before.
  void Init();
  /// Shows `type` and lights its place on the arc.
  void SetArmType(int type);
  int CurrentType() const { return categories.Current(); }
  void UpdateCurrent(bool resetSelectState = true);
  /// The arc's step, drawing and stop; nothing without an arc.
  void Update() { categories.Update(); }
  void Draw() { categories.Draw(); }
  void Stop() { categories.Stop(); }
  /// Whether the arc stands open or moves, and so covers what lies under it.
  bool ArcOpen() const { return categories.Open(); }
  void OnPopOver();
  void SetShowJewl(bool show) { showJewel = show; }
  /// The arm that the level-up tab shows, which its list leaves out.
  std::function<Shared<Arm>()> SelectedArm;
  std::function<std::vector<Shared<Arm>>()> GearListDelegate;
  /// The arms that the list shows, and the empty cells after them.
  const std::vector<Shared<Arm>>& Shown() const { return shown; }

  ScrollList* weaponsView = nullptr;
  /// All arms first, then the categories in their order.
  ArcCategories categories;
  ArmCompare sortFunction;
  std::function<void(int index)> OnSelect;
  ArmsState ArmsType = ArmsState::NotArmed;
  bool ShowRedRect = false;
  bool Reset = false;

 private:
  bool showJewel = true;
  std::vector<Shared<Arm>> shown;
};

}  // namespace vellgard
