// The pop-up with one resource's figures and the items that raise its yield or stock. Its parameter is a table of
// "recType" and "data", a row of `ResourceMenu::getData`.
#pragma once

#include "core/HashObject.h"
#include "economy/screens/ItemOfferRow.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ScrollList;

/// Its data is the item's id.
class BoostItem : public ItemOfferRow {
  VG_CLASS(BoostItem, ItemOfferRow)

  void SetRowData(const Value& data) override { offer(data.toInt()); }

 protected:
  void use(int itemId) override;
};

class BoostResource : public PopMenu {
  VG_CLASS(BoostResource, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;

  static std::vector<int> itemsFor(int resource);

 private:
  /// A figure blinks with its old value before it takes the new one.
  struct Blink {
    /// True once, when it is over.
    bool advance();

    Ref<Label> label;
    float timer = 0;
  };

  void initComponent(const Hash& data, bool first);
  void SetItems();
  Ref<Label> ownedLabel() const;
  void showOwned();
  void showBoost();

  Ref<Label> icon, itemName, buff, label1, label2, label3, label4;
  Ref<ScrollList> scrollList;
  int resourceId = 0;
  std::int64_t ownedNum = 0, buffEndTime = 0;
  Blink ownedBlink, buffBlink;
  bool isOpen = false;
};

}  // namespace vellgard
