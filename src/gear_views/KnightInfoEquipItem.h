// The row of one arm: its icon, name in its rarity's colour, wearer, life, attack and troops with the legendary and
// suit bonuses, the suit's weakenings, its skills, and the buttons that lock or sell it or lead to its level-up. The
// knight's card, the blacksmith's list, the skill screen and the reports show it, told apart by its visit source. It
// tells its event handler "GearEquip_OnInit" when a list gives it an arm, "GearEquip_OnClickItem" when its icon is
// tapped and "GearEquip_OnReqLock" when the realm has locked or unlocked the arm.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "gear/GearTables.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class BlackSmithEquipItem;
class ItemSkillProperty;
class Knight;
class KnightItemIcon;

class KnightInfoEquipItem : public ListItem, public ITouchable {
  VG_CLASS(KnightInfoEquipItem, ListItem)

 public:
  enum class VisitSourceType { BlackSmith = 0, GeneralHouse = 1, Mount = 2, Mail = 3 };
  using VisitSource = VisitSourceType;
  /// An arm, or none for an empty slot, with the screen that shows it.
  struct UIData {
    Shared<Arm> arm;
    VisitSourceType source = VisitSourceType::GeneralHouse;
  };
  static constexpr char kOnInit[] = "GearEquip_OnInit", kOnClickItem[] = "GearEquip_OnClickItem",
                        kOnReqLock[] = "GearEquip_OnReqLock";

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnClear() override;
  void OnPopOver() override;
  void SetUIData(const Value& data) override;
  void SetRowData(const Value& data) override;

  const Shared<Arm>& Data() const { return arm; }
  void Data(const Shared<Arm>& value);
  VisitSourceType GetVisitSource() const { return source; }
  void SetVisitSource(VisitSourceType value);
  void IndexInList(int index);
  void SetStarMode(bool normal);
  void SetClickItemIcon(ClickAction action);
  void OnDefaultClickItemIcon() { tell(kOnClickItem, Value(this)); }
  void SetParent(BlackSmithEquipItem* row) { parent = row; }
  void isNewArm(bool isNew);
  void ShowBaseData(bool shown);
  void ShowSkillsData(bool shown);
  void SetItemLocked(bool locked);
  void SetDefaultFontColor();
  void SetWarReport(bool report, const Shared<Knight>& knight);
  /// Asks the realm to lock the arm, or to unlock it.
  void OnClickLockBtn();
  /// Asks before the sale; a rare arm asks for a code to be typed.
  void OnClickSellBtn();
  /// Opens the page that leads to the arm's level-up, strengthening and gems.
  void OnClickReinforceBtn();
  void OnClickReinforce() { OnClickReinforceBtn(); }
  /// What a sale brings: 100 for each rarity up to the arm's, which counts to 10 at most.
  static int SalePrice(int rarity);

  engine::Rect GetAbsoluteRect() override { return screenRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 0; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { touchableActivated = activated; }

  Ref<Label> underLineLabel, itemName, itemNameBackground, itemPropLife, itemPropAttack, itemPropDeLife,
      itemPropDeAttack, itemPropTroopsLimit, skillBGLabel, nullItemPrompt, itemOwner, t1Icon, t2Icon;
  Ref<KnightItemIcon> itemIcon;
  std::vector<Ref<ItemSkillProperty>> skillProps;
  Ref<Button> lockBtn, reinforceBtn, guideReinforceBtn, sellBtn;

 private:
  void tell(const char* action, const Value& param);
  void SetEquipItemData();
  void NullEquipItemData();
  void SetSkillData();
  void SetSuitData(int attack, int life, double troop, int attackBonus, int lifeBonus, int troopBonus);
  void applySource();
  void sell();

  Shared<Arm> arm;
  BlackSmithEquipItem* parent = nullptr;
  VisitSourceType source = VisitSourceType::GeneralHouse;
  bool lockOut = false, isWarReport = false;
  Shared<Knight> reportKnight;
  std::shared_ptr<const SuitGDS::ItemSuitGDS> suitGds;
  engine::Rect screenRect{};
  Activator touchableActivated;
};

/// The name of the knight who wears the arm, or nothing.
std::string gearOwnerText(const Shared<Arm>& arm);
/// The arm's stars: those its level has opened, of those its skills allow.
std::string gearStarText(const Shared<Arm>& arm);

}  // namespace vellgard
