// The pop-up that sells the wheel's token for gems and turns tokens into spins, one row per offer of the realm.
#pragma once

#include "core/HashObject.h"
#include "items/QuantityRow.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class InputText;
class ItemPic;
class Label;
class ScrollView;
class Slider;

/// One exchange of tokens for spins.
class GainSpinItem : public ListItem {
  VG_CLASS(GainSpinItem, ListItem)

  void Init() override;
  void Draw() override;
  void Update() override;
  void SetRowData(const Value& data) override;
  void UpdateSpinItemData(const Hash& info);
  /// What an exchange's answer changes: the spins, the tokens held, and the rows and texts that show them.
  static void ExchangeSucess(const Hash& answer);
  void SetOwnItemData(int count);
  void CancelClick(const Value&);
  void HandleItemAction(const std::string&, const Value&) {}

  std::int64_t MaxChange() const { return maxChange; }
  std::int64_t LimitChange() const { return limitChange; }
  std::string handlerFilterInputFunc(const std::string& typed);
  std::string handlerInputDoneFunc(const std::string& text);

 private:
  void setSliderAndButton();
  void exchange();

  Ref<Label> bgLabel, titleName, requirementLabel, itemDes, itemName, iconChangeState, owend, msg;
  Ref<ItemPic> itemPic;
  Ref<Slider> slider;
  Ref<InputText> changeCnt;
  Ref<Button> claimBtn;
  Hash spinData;
  int defValue = 1;
  std::int64_t limitChange = 0, tempChangeNumber = 0, maxChange = 0;
};

/// The row that sells the wheel's token for gems.
class WheelInventoryObj : public QuantityRow {
  VG_CLASS(WheelInventoryObj, QuantityRow)

  /// What the row sells: the token, its price in gems and the wheel it is for.
  struct ItemData {
    int ID = 0;
    int Price = 0;
    int wheelId = 0;
    int Category = 0;
    int dropGear = 0;
    std::int64_t selectSellCount = 0;
  };

  void Init() override;
  void Draw() override;
  void Update() override;
  void InitContent() override;
  void UpdateData() override;
  void SetRowData(const Value& data) override;
  void UpdateWheelData();
  void BuySucess(const Hash& answer);

  int MaxBuy() const { return maxBuy; }
  int TotalGems() const { return totalGems; }

 private:
  void quantityChanged() override;
  void SetTotalPrice(int count);
  void OnBuyClick();
  void ConfirmBuy();

  Ref<Label> price, totalPrice, priceFrame, cdFrame, sliderFrame;
  ItemData itemData;
  int maxBuy = 1, totalGems = 0, purchasedId = 0, itemcost = 0, buyAmount = 0;
  bool isInventory = true;
};

class GainSpinMenu : public PopMenu, public IEventHandler {
  VG_CLASS(GainSpinMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void UpdateDataInfo(const Value& answer);
  void HandleItemAction(const std::string& action, const Value& param) override;

 protected:
  void DrawItem() override;

 private:
  void clearRows();

  Ref<Label> lineLabel, labelMaxLevl;
  Ref<ScrollView> scrollView;
  Ref<GainSpinItem> spinItemObj;
  Ref<WheelInventoryObj> inventoryobj;
  std::vector<Ref<ListItem>> rows;
  Hash spinData;
};

}  // namespace vellgard
