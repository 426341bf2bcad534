// A row of the blacksmith's stored arms: the arm's own row, and beside it the lock, the sell box and the new marks.
#pragma once

#include "gear/Arm.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class KnightInfoEquipItem;

class BlackSmithEquipItem : public ListItem {
  VG_CLASS(BlackSmithEquipItem, ListItem)

 public:
  enum class ShowState { locked = 0, activeSellBtn = 1, deactiveSellBtn = 2 };

  void Init() override;
  void SetRowData(const Value& data) override;
  void UpdateData() override { UpdateShowState(); }
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  /// Takes the look from the arm and the sell mode.
  void UpdateShowState();
  void ChangeSelectState();
  void UpdateSellBtnState();
  void isNewArm(bool isNew);
  ShowState State() const { return mState; }
  const Shared<Arm>& TheArm() const { return mArm; }

  Ref<KnightInfoEquipItem> equipItem;
  Ref<Button> lockBtn, sellBtn;
  Ref<Label> nameBg, newArmGlow, armNewTag;
  /// How far the arm's row moves right to make room for the sell box.
  float xOffset = 64;

 private:
  ShowState mState = ShowState::deactiveSellBtn;
  Shared<Arm> mArm;
  float curXOffset = 0;
  float goUpgradeHomeX = -1;
  float nameHomeWidth = -1;
  float glowTime = 0;
};

}  // namespace vellgard
