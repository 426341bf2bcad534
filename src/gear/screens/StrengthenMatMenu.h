// The pop-up behind the strengthen tab's Buy: the ore it needs, and the items and chests that give it, each to use
// or to buy and use at once. Pushed by name with a table whose "data" is the ore's item id.
#pragma once

#include "core/HashObject.h"
#include "purchases/SaleComponent.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

/// One item that gives the ore: its picture, name, what the player owns of it, and Use or Buy & use. The ore's own row
/// only buys: there is nothing to use it for here.
class StrengthenBoostItem : public ListItem {
  VG_CLASS(StrengthenBoostItem, ListItem)

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  void Update() override;

  Ref<Label> bgLabel, sale, owned;
  Ref<SaleComponent> saleComponent;

 private:
  void showButton(std::int64_t count);
  void handleClick();

  int itemId = 0;
  Hash itemData;
  std::int64_t ownedNum = 0;
  bool material = false;
};

class StrengthenMatMenu : public PopMenu {
  VG_CLASS(StrengthenMatMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void handleNotification(const std::string& type, const Value& body) override;

  Ref<Label> seperateLine, seperateLine1, icon, itemName, buff, label1, label2, label3, label4;
  Ref<ScrollList> scrollList;

 protected:
  void DrawItem() override;

 private:
  void header();
  void fill();

  int reqItemId = 0;
  std::int64_t ownedNum = 0;
  Ref<Label> aniOwnedLabel;
  int countForOwned = 0;
  float timerOwned = 0;
  static constexpr float duration = 0.2f;
  static constexpr int maxCount = 8;
};

}  // namespace vellgard
