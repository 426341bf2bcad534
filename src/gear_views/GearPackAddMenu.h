// The storage of the blacksmith: the places that the building gives and those bought with gems, five to a pack, and
// the purchase of the next pack. Its parameter is the "data" of the storage answer: "items", "level" and "maxlevel".
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class GearPackAddMenu : public PopMenu {
  VG_CLASS(GearPackAddMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override {}
  /// Buys the next pack with gems, and then tells the blacksmith's storage counter.
  void OnUpgrade();
  void UpdateMenu();
  int CurItemCost() const { return curItemCost; }

  Ref<Label> totalSlot, line, levelUpForge, slotByForge, sepLine1, slotByForgeTip, purchase, sepLine2, slotByPurch,
      slotByPurchTip, l_gem, buySlotTime;
  Ref<Button> btnUseStarsilver;

 protected:
  void DrawItem() override;

 private:
  void showPurchases();

  Hash mData;
  int curLv = 0, maxLv = 0, curItemCost = 0;
  std::vector<int> itemList;
};

}  // namespace vellgard
