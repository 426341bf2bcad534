/*
 * Keeps two separate choices over the rows of a scroll view: a selected row, changed by its
 * button, and a focused icon, changed by its sprite. AddItem() hooks the taps up, and a second tap
 * on the same target takes the choice back. Changes are announced through the action lists, whose
 * listeners are handed this widget and can ask it for the row. Clearing can also be requested by
 * message and is then done in Update().
 */
#include "Views/Common/ItemScrollViewWidget.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(ItemSelectScrollViewItem) {
  VG_FIELDS(sprite, button, highlighted, detailHighlighted);
  VG_MESSAGES(OnUIButtonClicked, OnUISpriteClicked);
}
VG_DESCRIBE(ItemScrollViewWidget) {
  VG_FIELDS(scrollView, onSelectionSet, onSelectionClear, onSelectionWillBeCanceled, onSelectionItemUpdated,
            onIconFocused, onIconFocusCleared, onIconWillLoseFocus);
  VG_MESSAGES(ClearSelectionInUpdate, ClearIconFocusInUpdate);
}

void ItemSelectScrollViewItem::SetHighlightActive(bool active) {
  if (highlighted) highlighted->node().setActive(active);
}

void ItemSelectScrollViewItem::SetDetailHighlightActive(bool active) {
  if (detailHighlighted) detailHighlighted->node().setActive(active);
}

void ItemSelectScrollViewItem::OnUIButtonClicked() {
  if (onButtonClicked) onButtonClicked(*this);
}

void ItemSelectScrollViewItem::OnUISpriteClicked() {
  if (onSpriteClicked) onSpriteClicked(*this);
}

void ItemScrollViewWidget::InitItems(const std::vector<Value>& itemList) {
  for (const Value& data : itemList) AddItem(data);
  // Once, after all rows are in; AddItem() by itself does not lay the list out again.
  scrollView->Reposition();
}

Ref<ItemScrollViewWidget::Row> ItemScrollViewWidget::AddItem(const Value& data) {
  Row* row = scrollView->AddItem(data).get<Row>();
  // The scroll view's item may lack a Row component; then nothing is hooked up and the caller gets
  // an empty reference.
  if (!row) return {};
  row->onButtonClicked = guard([this](Row& tapped) { changeSelection(selection_ == &tapped ? nullptr : &tapped); });
  row->onSpriteClicked = guard([this](Row& tapped) { setFocus(focus_ == &tapped ? nullptr : &tapped); });
  if (onItemAdded) onItemAdded(*row);
  return row;
}

Ref<ItemScrollViewWidget::Row> ItemScrollViewWidget::findRow(
    const std::function<bool(const VistaScrollViewItem&)>& matches) const {
  for (const auto& row : scrollView->GetAllItems())
    if (row && matches(*row)) return row.as<Row>();
  return {};
}

Ref<ItemScrollViewWidget::Row> ItemScrollViewWidget::FindItemByUniqueId(int id) const {
  return findRow([&](const VistaScrollViewItem& row) { return row.GetUniqueId() == id; });
}

Ref<ItemScrollViewWidget::Row> ItemScrollViewWidget::UpdateItem(const Value& data) {
  const Ref<Row> row = findRow([&](const VistaScrollViewItem& item) { return item.IsItemDataEqual(data); });
  if (!row) return {};
  // Runs before the new data is written, so listeners still find the old data on the selected row.
  if (row == selection_) onSelectionItemUpdated.run(*this);
  row->SetItemData(data);
  row->RefreshView();
  if (onItemUpdated) onItemUpdated(*row);
  return row;
}

bool ItemScrollViewWidget::RemoveItem(const Value& data) {
  Row* row = findRow([&](const VistaScrollViewItem& item) { return item.IsItemDataEqual(data); });
  // Goes past changeSelection(), so onSelectionClear runs but onSelectionWillBeCanceled does not.
  if (row && row == selection_) setSelection(nullptr);
  scrollView->RemoveItem(row);
  return row != nullptr;
}

void ItemScrollViewWidget::mark(Row* row, void (Row::*setter)(bool), bool active) {
  if (row) (row->*setter)(active);
}

void ItemScrollViewWidget::changeSelection(Row* row) {
  // The old row is still selected here, so listeners can undo what they did to it.
  if (selection_) onSelectionWillBeCanceled.run(*this);
  setSelection(row);
}

void ItemScrollViewWidget::setSelection(Row* row) {
  // The new value is in place before the actions run, and setting the same row again announces
  // nothing.
  if (std::exchange(selection_, row) != row) (row ? onSelectionSet : onSelectionClear).run(*this);
}

void ItemScrollViewWidget::setFocus(Row* row) {
  if (focus_ == row) return;
  if (focus_) onIconWillLoseFocus.run(*this);
  // Unlike onSelectionClear, this runs while the old row still has the focus; onIconFocused runs
  // after the change.
  if (!row) onIconFocusCleared.run(*this);
  focus_ = row;
  if (row) onIconFocused.run(*this);
}

void ItemScrollViewWidget::Update() {
  // The flag is lowered before the listeners run, so a request made by one of them is kept for the
  // next Update().
  if (std::exchange(clearSelectionInUpdate, false)) changeSelection(nullptr);
  if (std::exchange(clearIconFocusInUpdate, false)) setFocus(nullptr);
}

}  // namespace vellgard::Views::Common
