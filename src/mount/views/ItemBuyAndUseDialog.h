// The dialog that lists the items to spend on one purpose: owned ones used in a chosen amount, missing ones bought
// with gems and used at once, and the advance item spent in the number its star asks. It sends no request itself:
// it hands the item and the count to its opener's action and closes.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneLayout.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Views::Common {

class UiInputSlider;
class VistaScrollViewExt;

using UseItemAction = std::function<void(int itemId, int itemNum)>;

class ItemBuyAndUse : public Component {
  VG_CLASS(ItemBuyAndUse, Component)

  Ref<PaneImage> itemIconSp;
  Ref<PaneLabel> nameLab, itemDescLab, ownedNumLab, originPriceLab, salePriceLab, minLab, maxLab;
  Ref<Node> priceInfoGo;
  Ref<PaneButton> buyBtn, useBtn, advancedBtn;
  Ref<UiInputSlider> sliderCom;

  int ItemId = 0;
  int useNum = 1;
  int ItemExp = 0;
  int advanceUseNum = 0;

  void Init(int itemId, const GUICommon::ShopItem& shopInfo, int ownCnt, UseItemAction onUseItemAction, int needExp,
            int mountid, int star);
  void SetOwnCount(int ownCnt);
  void InitPriceInfo(bool showPrice, const GUICommon::ShopItem& shopInfo);
  void OnSliderValueChanged(std::int64_t value) { useNum = int(value); }
  /// The largest amount that the slider offers.
  int MaxUse() const { return maxUse; }

  // The row's buttons.
  void ClickBuy() { OnBuyAndUse(ItemId, useNum); }
  void ClickUse() { OnUseItem(ItemId, useNum); }
  void ClickAdvance() { OnAdvanceItem(ItemId, advanceUseNum); }

 private:
  void InitItem(int itemId, const GUICommon::ShopItem& shopInfo, int ownCnt, int mountid, int star);
  void OnBuyAndUse(int itemId, int count);
  void OnUseItem(int itemId, int count);
  void OnAdvanceItem(int itemId, int count);

  UseItemAction mOnUseItemAction;
  int maxUse = 0;
};

class ItemBuyAndUseDialog : public VistaMenuPane {
  VG_CLASS(ItemBuyAndUseDialog, VistaMenuPane)

  Ref<PaneLabel> titleLab, noItemHintLab;
  Ref<VistaScrollViewExt> scrollViewExt;
  Ref<engine::PaneLayout> itemGrid;
  Ref<PaneButton> closeBtn;
  Ref<ItemBuyAndUse> itemPrefab;

  void Init() override;
  ItemBuyAndUseDialog& SetTitle(std::string content);
  ItemBuyAndUseDialog& SetItemEmptyHint(std::string itemEmptyHint);
  ItemBuyAndUseDialog& SetItemAction(UseItemAction onUseItemAction);
  ItemBuyAndUseDialog& SeAdvanceItemAction(UseItemAction onUseAdvanceItemAction);
  ItemBuyAndUseDialog& InitItems(const std::vector<int>& itemIds, int needExp, int mountid, int star);
  static int GetItemOwnedNum(int itemId);
  void OnUseItem(int itemId, int itemNum);
  void OnUseAdvanceItem(int itemId, int itemNum);
  void ClickClose() { CloseMenu(); }
  std::vector<Ref<ItemBuyAndUse>> Rows() const { return rows; }

  /// The experience of one item, read from the digits of its name; 0 when it has none.
  static int ExpOfItem(int itemId, bool& readable);
  /// The text of the value that an advance row's display shows, with its name.
  static std::pair<std::string, std::string> DisplayValue(const std::string& display);

 private:
  UseItemAction mOnUseItemAction, mOnUseAdvanceItemAction;
  std::vector<Ref<ItemBuyAndUse>> rows;
};

}  // namespace vellgard::Views::Common
