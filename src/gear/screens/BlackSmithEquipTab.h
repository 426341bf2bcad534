// The blacksmith's stored arms: one list for each slot, sorted as the player chooses, with locks, the storage counter,
// and a sell mode in which the marked arms of every list are sold together.
#pragma once

#include <array>
#include <vector>

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "gear_views/GearArmTip.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class GearInformationTip;
class KnightInfoEquipItem;
class Label;
class ScrollList;
class ToolBar;

class BlackSmithEquipTab : public UIObject, public IEventHandler {
  VG_CLASS(BlackSmithEquipTab, UIObject)

 public:
  static constexpr int kLists = 5;
  static constexpr std::array<const char*, kLists> ToolbarStrings{
      "Gear.BlacksmithWeaponTab", "Gear.BlacksmithShieldTab", "Gear.BlacksmithHelmetTab", "Gear.BlacksmithArmorTab",
      "Gear.BlacksmithPantsTab"};
  static constexpr std::array<int, kLists> Categories{1, 4, 3, 5, 2};
  static inline bool UnderSellState = false;

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  /// The title tab has come to this tab.
  void OnMenuTabChanged();
  void OnEquipKindsTabChanged(int tab);
  /// Brings the list of that category to the front, as its tab does; a category without a list changes nothing.
  void ShowCategory(int category);
  int GetArmTypeByTabIndex(int tab) const;
  /// The arms that the list of a category shows; none for a category that has no list.
  std::vector<Shared<Arm>>* GetListDataByType(int category);
  void UpdateListByCategoty(int category);
  void SetStorageData();
  void UpdateStorage();
  /// Rebuilds the shown list, as after a return from the arm menu.
  void RebuildShown();
  void ChangeEquipmentSortState();
  void ShowToastText(const std::string& text);
  /// Whether the tip is open, so that the tab and the title tabs take no touches.
  bool TipShown() const { return gearTip.IsShowTip(); }

  // The sale.
  void ChangeSellState();
  void OnClickSellBtn();
  void handleUpdateSellBtn();
  void greySellBtn();
  void SellEquipmentOk(const Hash& answer);
  /// The price that the realm pays for these arms: 100 m (m + 1) / 2 gold each, m its rarity up to 10.
  static int SalePrice(const std::vector<Shared<Arm>>& arms);
  /// The unique ids joined by ",", in the order given.
  static std::string SaleIds(const std::vector<Shared<Arm>>& arms);
  /// What the float says once arms are sold: the gold in the figures of the price that the player agreed to.
  static std::string SoldText(const Hash& golds);
  int SaleCode() const { return saleCode; }

  Ref<Label> lockedPrompt, toastText, bottomBg;
  Ref<Button> storageCnt, storageCntAddBtn;
  Ref<ToolBar> equipKindsToolbar;
  std::vector<Ref<ScrollList>> equipScrollLists;
  Ref<Button> btnSell, btnCancel, btnChange;
  Ref<Label> emptyPrompt;
  /// All about the arm of a tapped row, over the lists; its buttons lead to the arm's work.
  Ref<GearInformationTip> tip;
  int ChangeState = 1;

 private:
  bool locked() const;
  void UpdateScrollList(int list, int category);
  std::vector<Shared<Arm>> markedArms(const std::vector<Shared<Arm>>& from) const;
  void sell(const std::vector<Shared<Arm>>& taken);
  void askCode(const std::vector<Shared<Arm>>& taken);
  void showEmpty();

  /// Opens the arm's tip over the lists, or closes it for a row without an arm.
  void SelectEquipItem(KnightInfoEquipItem* row);
  void ClearSelectEquipItem();

  std::array<std::vector<Shared<Arm>>, kLists> listData;
  GearArmTip gearTip;
  KnightInfoEquipItem* selectItem = nullptr;
  std::array<bool, kLists> needRebuildEquips{};
  float toastTiming = 0;
  /// The code dialog, waiting for the menus to come to rest.
  Hash pendingCode;
  int saleCode = 0;
  bool selling = false;
  /// The unique ids of the arms in the sale request on its way.
  std::vector<int> soldIds;
};

}  // namespace vellgard
