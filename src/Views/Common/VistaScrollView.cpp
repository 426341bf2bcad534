/*
 * Clones a template into a row for each piece of data and keeps the rows in a sorted layout
 * container. AddItem and RemoveItem mark the list through Reposition; the next Update then adjusts
 * the placeholders, lays the rows out and resets the scroll a step later. AddAndReset and
 * AddItemImmediate bypass that mark and so leave the scroll alone. The methods reach the layout
 * through container(), which does the wiring on first use.
 */
#include "Views/Common/VistaScrollView.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaScrollViewItem) { description.key("size", readPaneSize); }
VG_DESCRIBE(EmptyScrollViewItem) {}
VG_DESCRIBE(VistaScrollView) { VG_FIELDS(rowTemplate, uiScrollView, widgetContainer, reverseSort); }
VG_DESCRIBE(VistaScrollViewWithEmpty) { VG_FIELDS(emptyTemplate, maxEmptyNumber); }

void VistaScrollViewItem::SetItemData(Value data) {
  itemData_ = std::move(data);
  OnDataChanged();
}

int EmptyScrollViewItem::CompareTo(const VistaScrollViewItem& other) const {
  // Ids grow with creation, so placeholders 4 and 7 give -3 and the older one comes first.
  return dynamic_cast<const EmptyScrollViewItem*>(&other) ? GetUniqueId() - other.GetUniqueId() : 1;
}

// A pane fills its list before it is first shown, so this cannot wait for the creation hook.
engine::PaneLayout& VistaScrollView::container() {
  if (std::exchange(wired, true)) return *widgetContainer;
  if (!uiScrollView) uiScrollView = node().get<engine::PaneScrollView>();
  if (!widgetContainer) widgetContainer = node().getInTree<engine::PaneGrid>();
  widgetContainer->compare = [self = Ref(this)](Node& left, Node& right) {
    return self ? self->compareRows(left, right) : 0;
  };
  widgetContainer->onReposition.add(guard([this] {
    // Loops over a copy, since a RefreshView may add or remove rows and so change allItems.
    for (const auto& row : std::vector(allItems))
      if (row) row->RefreshView();
  }));
  return *widgetContainer;
}

int VistaScrollView::compareRows(const Node& left, const Node& right) const {
  const auto *a = left.get<VistaScrollViewItem>(), *b = right.get<VistaScrollViewItem>();
  if (!a || !b) return 0;
  return reverseSort ? b->CompareTo(*a) : a->CompareTo(*b);
}

Node& VistaScrollView::AddItemImmediate(const Value& data) { return AddItemOf(*rowTemplate, data); }

Node& VistaScrollView::AddItemOf(const VistaScrollViewItem& prototype, const Value& data) {
  VistaScrollViewItem& row = engine::clone(prototype, &container().node());
  // The data is set before the row is listed, so GetItemCount does not yet count this row while
  // OnDataChanged runs.
  row.SetItemData(data);
  allItems.emplace_back(row);
  return row.node();
}

Node& VistaScrollView::AddItem(const Value& data) {
  Reposition();
  return AddItemImmediate(data);
}

Node& VistaScrollView::AddAndReset(const Value& data) {
  container().requestReposition();
  return AddItemImmediate(data);
}

void VistaScrollView::RemoveItem(VistaScrollViewItem* target) {
  if (!target) return;
  std::erase(allItems, target);
  target->node().setActive(false);
  engine::destroyNodeOf(target);
  Reposition();
}

void VistaScrollView::Clear() {
  for (const auto& row : std::exchange(allItems, {})) engine::destroyNodeOf(row);
}

void VistaScrollView::Reposition() {
  needReposition = true;
  container().requestReposition();
}

void VistaScrollView::Update() {
  // The mark is cleared first, so a Reposition made from OnUpdate counts for the next Update.
  if (!std::exchange(needReposition, false)) return;
  OnUpdate();
  container().reposition();
  callAfter("resetScroll", engine::clock::fixedStep, [this] { resetScroll(); });
}

void VistaScrollView::resetScroll() {
  if (const auto extended = uiScrollView.as<VistaScrollViewExt>())
    extended->ResetPosition();
  else if (uiScrollView)
    uiScrollView->resetPosition();
}

void VistaScrollViewWithEmpty::OnUpdate() {
  if (!emptyTemplate) return;
  // With maxEmptyNumber at 8 and 5 real rows, 3 are wanted: of 4 placeholders the fourth is
  // destroyed, while with 1 present two more are cloned.
  int wanted = maxEmptyNumber - GetItemCount();
  for (Node* child : GetChildList())
    if (child->get<EmptyScrollViewItem>() && wanted-- <= 0) engine::destroy(child);
  for (; wanted > 0; --wanted) engine::clone(*emptyTemplate, &container().node());
}

}  // namespace vellgard::Views::Common
