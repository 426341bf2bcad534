// The row of one arm in the gear lists: its picture, name in its rarity's colour, stars, level and wearer, and the
// buttons that lock it or lead to its level-up. It tells its event handler "GearEquip_OnInit" when it is given an
// arm, "GearEquip_OnClickItem" when its picture is tapped and "GearEquip_OnReqLock" when the realm has locked or
// unlocked the arm.
#pragma once

#include "gear/Arm.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class BlackSmithEquipItem;

class KnightInfoEquipItem : public ListItem {
  VG_CLASS(KnightInfoEquipItem, ListItem)

 public:
  enum class VisitSource { Knight, BlackSmith };
  static constexpr char kOnInit[] = "GearEquip_OnInit", kOnClickItem[] = "GearEquip_OnClickItem",
                        kOnReqLock[] = "GearEquip_OnReqLock";

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  const Shared<Arm>& Data() const { return arm; }
  void SetVisitSource(VisitSource source);
  void SetParent(BlackSmithEquipItem* row) { parent = row; }
  void isNewArm(bool isNew) { newMark = isNew; }
  /// Asks the realm to lock the arm, or to unlock it.
  void OnClickLockBtn();
  /// Opens the page that leads to the arm's level-up, strengthening and gems.
  void OnClickReinforce();

  Ref<Label> itemName, itemStars, itemLevel, itemOwner;
  Ref<Button> itemIcon, guideReinforceBtn;

 private:
  void tell(const char* action, const Value& param);

  Shared<Arm> arm;
  BlackSmithEquipItem* parent = nullptr;
  VisitSource source = VisitSource::Knight;
  bool newMark = false;
  bool lockOut = false;
};

/// The name of the knight who wears the arm, or nothing.
std::string gearOwnerText(const Shared<Arm>& arm);
/// The arm's stars: those its level has opened, of those its skills allow.
std::string gearStarText(const Shared<Arm>& arm);

}  // namespace vellgard
