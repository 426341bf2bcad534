// The two halves of the stone screen that are not gestures: the choice of stone colour, which fills the stone list in
// the order of the sort button, and the page that shows the arm with one stone slot per skill.
#pragma once

#include <functional>
#include <vector>

#include "gear/Arm.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear/screens/StoneWidgets.h"
#include "items/InventoryInfo.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class KnightInfoEquipItem;
class ScrollList;

class GearStoneSelect {
 public:
  using Compare = StoneSort::Compare;
  /// The rows that the list shows for `stones` owned: the stones, then empty rows up to five, and always one more.
  static std::vector<Shared<InventoryInfo>> Padded(std::vector<Shared<InventoryInfo>> stones);

  void Init();
  void InitArcIndexToCategory();
  void InitArcControl();
  void SetStoneType(int type) { categories.Choose(type); }
  void UpdateCurrent();
  /// The player let go of the arc on place `index`.
  void OnTouchEnd(int index) { categories.Touch(index); }
  int CurrentType() const { return categories.Current(); }
  void Reset(bool toTop) { willToTop = toTop; }
  void DisableInput(bool disable) { disableInput = disable; }
  void Update() { categories.Update(); }
  void Draw() { categories.Draw(); }
  void Stop() { categories.Stop(); }
  void OnPopOver();

  /// Red, blue, green, grey, then every stone.
  ArcCategories categories;
  ScrollList* stonesView = nullptr;
  Compare sortFunction;
  std::function<void(int)> OnSelect;
  bool willToTop = false;

 private:
  bool disableInput = false;
};

/// The arm in front: its row at the top and a stone slot for each of its skills. The carousel draws copies of it.
class MountPanel : public UIObject {
  VG_CLASS(MountPanel, UIObject)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void DrawArmInformation();
  void SetPanels(const Shared<Arm>& arm);
  /// Shows the arm without clearing the slots' fit marks.
  void SetSkills(const Shared<Arm>& arm);
  void SetUIData(const Value& data) override;
  void OnPush(const Value& param);
  void OnPopOver() override;

  Ref<KnightInfoEquipItem> item;
  std::vector<Ref<StonePanel>> panels;

 private:
  void show(const Shared<Arm>& arm, bool clearMarks);
};

}  // namespace vellgard
