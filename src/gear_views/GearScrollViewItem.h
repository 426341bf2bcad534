// The tile of one arm in the gear lists, and a material slot of the level-up tab. In a list it draws its select
// button while `CurShowState` is 1; as a slot it fades its arm in and out.
#pragma once

#include "gear/Arm.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearArmLevelUpgrade;

class GearScrollViewItem : public ListItem {
  VG_CLASS(GearScrollViewItem, ListItem)

 public:
  /// 1: list tiles draw their select buttons.
  static inline int CurShowState = 0;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void Draw() override;
  const Shared<Arm>& TheArm() const { return arm; }

  // As a material slot.
  void SetSelectionData(const Shared<Arm>& value, GearArmLevelUpgrade* page);
  bool IsEmpty() const { return !arm; }
  const Shared<Arm>& GetData() const { return arm; }
  int GetUniqueId() const { return arm ? arm->PlayerID() : 0; }
  bool EqualId(int uid) const { return arm && arm->PlayerID() == uid; }
  void BecomeSelect(const Shared<Arm>& value) { SetSelectionData(value, page); }
  void DeSelect();
  /// What the arm gives when eaten.
  int GetExp() const { return Experience(arm); }
  static int Experience(const Shared<Arm>& arm);

  // As a list tile.
  void UpdateSelectState();
  void ChangeSelectState();
  void Hilighten() { hilight = true; }
  void Darken() { hilight = false; }

  Ref<Label> image, armName, stars, check, frame;
  GearArmLevelUpgrade* page = nullptr;

 private:
  Shared<Arm> arm;
  bool isSlot = false;
  bool hilight = false;
  float fade = 1;
};

}  // namespace vellgard
