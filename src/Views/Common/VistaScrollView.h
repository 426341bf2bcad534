// A list with one row for each piece of data, sorted by the rows' own comparison and laid out in the next frame.
#pragma once

#include "Views/Common/VistaScrollViewExt.h"

namespace vellgard::Views::Common {

class VistaScrollViewItem : public Component {
  VG_CLASS(VistaScrollViewItem, Component)

  const Value& itemData() const { return itemData_; }
  void SetItemData(Value data);

  virtual void OnDataChanged() = 0;
  /// Negative, zero or positive.
  virtual int CompareTo(const VistaScrollViewItem& other) const = 0;
  virtual bool IsItemDataEqual(const Value& newItemData) const { return itemData_ == newItemData; }
  virtual int GetUniqueId() const { return id_; }
  /// After every layout.
  virtual void RefreshView() {}

 private:
  static inline int lastId_ = 0;
  int id_ = ++lastId_;
  Value itemData_;
};

/// A placeholder, which sorts after the real rows.
class EmptyScrollViewItem : public VistaScrollViewItem {
  VG_CLASS(EmptyScrollViewItem, VistaScrollViewItem)
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem& other) const override;
};

class VistaScrollView : public Component {
  VG_CLASS(VistaScrollView, Component)

  Ref<VistaScrollViewItem> rowTemplate;
  /// When empty: the scroll view on the same node, and the first grid below it.
  Ref<engine::PaneScrollView> uiScrollView;
  Ref<engine::PaneLayout> widgetContainer;
  bool reverseSort = false;

  Node& AddItem(const Value& data);
  /// Lays out again but keeps the scroll position.
  Node& AddAndReset(const Value& data);
  /// Leaves the layout to the caller.
  Node& AddItemImmediate(const Value& data);
  /// A row made from another template than the list's own, as lists of mixed rows have; no layout is asked for.
  Node& AddItemOf(const VistaScrollViewItem& prototype, const Value& data);
  void UpdateItem(const Value& data, VistaScrollViewItem& target) { target.SetItemData(data); }
  void RemoveItem(VistaScrollViewItem* target);
  void RemoveItem(Node* row) { RemoveItem(row ? row->get<VistaScrollViewItem>() : nullptr); }
  /// Asks for no layout.
  void Clear();
  const std::vector<Ref<VistaScrollViewItem>>& GetAllItems() const { return allItems; }
  int GetItemCount() const { return int(allItems.size()); }
  /// The rows are placed before they are next drawn, even when they were added after the list stepped in this frame,
  /// as an answer's are; what the list does besides, its placeholders and its scroll, follows at its next step.
  void Reposition();
  /// Sorts and lays the rows out again, keeping the scroll position, as after a row's data has changed.
  void Resort() { container().requestReposition(); }
  void RepositionImmediatly() { container().reposition(); }

  void OnCreate() override { container(); }
  void Update() override;

 protected:
  /// Just before each deferred layout.
  virtual void OnUpdate() {}
  std::vector<Node*> GetChildList() { return container().sortedChildren(); }
  engine::PaneLayout& container();

 private:
  int compareRows(const Node& left, const Node& right) const;
  void resetScroll();

  std::vector<Ref<VistaScrollViewItem>> allItems;
  bool needReposition = false, wired = false;
};

/// Fills the list up with placeholders.
class VistaScrollViewWithEmpty : public VistaScrollView {
  VG_CLASS(VistaScrollViewWithEmpty, VistaScrollView)

  Ref<EmptyScrollViewItem> emptyTemplate;
  /// The fewest slots that the list shows.
  int maxEmptyNumber = 0;

 protected:
  void OnUpdate() override;
};

}  // namespace vellgard::Views::Common
