// The two halves of the stone screen that are not gestures: the choice of stone colour, which fills the stone list in
// the order of the sort button, and the page that shows the arm with one stone slot per skill.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gear/Arm.h"
#include "gear/screens/StoneWidgets.h"
#include "items/InventoryInfo.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ArcSelectControl;
class KnightInfoEquipItem;
class ScrollList;

class GearStoneSelect {
 public:
  using Compare = StoneSort::Compare;
  static constexpr int kArcItems = 5;
  /// The rows that the list shows for `stones` owned: the stones, then empty rows up to five, and always one more.
  static std::vector<Shared<InventoryInfo>> Padded(std::vector<Shared<InventoryInfo>> stones);

  void Init();
  void InitArcIndexToCategory();
  void InitArcControl();
  void SetStoneType(int type);
  void UpdateCurrent();
  void OnTouchEnd(int index);
  int CurrentType() const { return mCurrentType; }
  void Reset(bool toTop) { willToTop = toTop; }
  void DisableInput(bool disable) { disableInput = disable; }
  void Update();
  void Draw();
  void Stop();
  void OnPopOver();

  ArcSelectControl* arcSelectControl = nullptr;
  ScrollList* stonesView = nullptr;
  Compare sortFunction;
  std::function<void(int)> OnSelect;
  bool willToTop = false;

 private:
  int mCurrentType = 0;
  std::array<int, kArcItems> mArcIndexToCategory{};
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
