// The pop-up that shows what a chest holds or has just given. It is pushed with a table of the chest's "ID" and
// "Category"; the category decides which other keys are read.
#pragma once

#include "core/HashObject.h"
#include "items/InventoryInfo.h"
#include "items/ItemPic.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class ChestDetail : public PopMenu {
  VG_CLASS(ChestDetail, PopMenu)
  /// One row for each item of a table of counts, by id; level chests may be put first.
  static InventoryList GetSubItemDatas(const Hash& contents, bool isLevelChest);
  static InventoryList GetGearDropData(const Hash& gearDrop);

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;

 private:
  void DrawBulkOpenChest();
  void DrawPrice();
  void describe(int itemId);
  void InitSubItem(const Hash& contents, const Hash& gearDrop = {}, bool isLevelChest = false);
  void InitSubItem_MysteryPreview();
  void fitToContent();

  // One for each kind of chest.
  void showByCategory();
  void showMysteryChest();
  void showLevelChest();
  void showCustomChest();
  void showSignUpReward(int pictureId, const std::string& whileLocked, ClickAction claim);

  void ClaimSignUpRewards(int rewardDays);
  void CheckIn();
  void showReceived();

  Ref<Label> chestName, chestDesc, price, deleteLine, salePrice, tipmsg, descMyst, descMyst2;
  Ref<Label> title1_mystery, title2_mystery;
  Ref<ItemPic> chestIcon;
  Ref<ScrollList> itemList, itemList_mystery;
  Ref<ScrollView> scrollView;
  Ref<Button> btnClaim;
  Hash data;
  int chestId = 0;
};

}  // namespace vellgard
