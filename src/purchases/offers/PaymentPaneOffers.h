// The buy events of the store: a row under each package of an event's price point that names the chest the package
// also earns and, opened, lists the time left, the purchase limit and what the chest may hold.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"

namespace vellgard::Payments {

class BuyEventTimeAndLimit : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventTimeAndLimit, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void SetData(std::int64_t endTime, int limit);
  void FormatTimeLeft();

  Ref<engine::PaneLabel> timeTxt, limitTxt;
  std::int64_t endTimeValue = 0;

 protected:
  void Update() override { FormatTimeLeft(); }
};

/// The title line of a group of what the chest holds.
class BuyEventItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void SetData(const std::string& title) { popularTxt->text = title; }

  Ref<engine::PaneLabel> popularTxt;
};

class BuyEventDetailsItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventDetailsItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void SetData(const Hash& data);

  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> itemNameText, itemCount;
};

class BuyEventListItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventListItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  /// Adds the row of a buy-event entry to the list, filled.
  static BuyEventListItem& AddTo(Views::Common::VistaScrollView& list, const Hash& entry);
  void refreshRewardItems(const Hash& data);
  Node* GetButton_Open() const { return btnOpen ? &btnOpen->node() : nullptr; }
  Node* GetButton_Hide() const { return btnHide ? &btnHide->node() : nullptr; }
  Node* GetHideItem() const { return hideItem.get(); }
  void AddBuyEventTimeAndLimitItemChild(std::int64_t endTime, int limit);
  void AddBuyEventTitleChild(const std::string& title);
  void AddBuyEventDetailsItemChild(const Hash& itemInfo);
  void clearTable();

  Ref<engine::PaneLabel> chestContent;
  Ref<engine::PaneTable> uiTable;
  Ref<engine::PaneButton> btnOpen, btnHide;
  Ref<Node> hideItem;
  Ref<BuyEventItem> buyEventTitleItemPrefab;
  Ref<BuyEventDetailsItem> buyEventDetailsItemPrefab;
  Ref<BuyEventTimeAndLimit> buyEventTimeAndLimitPrefab;
  std::vector<Ref<BuyEventItem>> buyEventTitleItems;

 private:
  engine::Task RepositionTable();
  template <class Row>
  Row& addRow(const Ref<Row>& prefab);
};

}  // namespace vellgard::Payments
