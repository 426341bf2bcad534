// A list in which one row can be selected and, apart from that, one row's icon can have the focus.
#pragma once

#include "Views/Common/VistaScrollView.h"

namespace vellgard::Views::Common {

// A row with two tap targets, its button and its icon. It decides nothing itself: it passes a tap
// to the callback, if one is set, with itself as the argument.
class ItemSelectScrollViewItem : public VistaScrollViewItem {
  VG_CLASS(ItemSelectScrollViewItem, VistaScrollViewItem)
  using OnClicked = std::function<void(ItemSelectScrollViewItem&)>;

  Ref<PaneImage> sprite;
  Ref<PaneButton> button;
  // Either may be missing from a template; the setters then do nothing.
  Ref<PaneWidget> highlighted, detailHighlighted;
  OnClicked onButtonClicked, onSpriteClicked;

  // Needs the sprite to be bound, as SetSpriteName() does.
  std::string spriteName() const { return sprite->pictureName(); }
  void SetSpriteName(std::string_view name) { sprite->setPicture(name); }
  void SetHighlightActive(bool active);
  void SetDetailHighlightActive(bool active);
  void SetButtonGray() { button->setIsEnabled(false); }

  /// Bound to the button and the icon in the template.
  void OnUIButtonClicked();
  void OnUISpriteClicked();
};

// Selection and focus do not affect each other, and neither switches a highlight: that is left to
// the listeners, through the Enable and Disable methods below.
class ItemScrollViewWidget : public Component {
  VG_CLASS(ItemScrollViewWidget, Component)
  using Row = ItemSelectScrollViewItem;

  Ref<VistaScrollView> scrollView;
  Actions onSelectionSet, onSelectionClear, onSelectionWillBeCanceled, onSelectionItemUpdated;
  Actions onIconFocused, onIconFocusCleared, onIconWillLoseFocus;
  // These get the row itself: onItemAdded after its taps are hooked up, onItemUpdated after its
  // view is refreshed.
  std::function<void(Row&)> onItemAdded, onItemUpdated;

  Ref<Row> currentSelection() const { return selection_; }
  Ref<Row> currentTouchedIcon() const { return focus_; }
  // An empty value when nothing is selected.
  Value currentSelectViewObject() const { return selection_ ? selection_->itemData() : Value(); }

  void InitItems(const std::vector<Value>& itemList);
  Ref<Row> AddItem(const Value& data);
  /// These act on the first row whose data equals `data`.
  Ref<Row> UpdateItem(const Value& data);
  // Returns whether a matching row was found.
  bool RemoveItem(const Value& data);
  Ref<Row> FindItemByUniqueId(int id) const;
  bool HasAnyItem() const { return scrollView->GetItemCount() > 0; }
  // Only notes the wish, so the selection stays until the next Update(); several calls before that
  // count as one.
  void ClearSelectionInUpdate() { clearSelectionInUpdate = true; }
  void ClearIconFocusInUpdate() { clearIconFocusInUpdate = true; }

  // A null row is accepted and ignored, so currentSelection() can be passed on unchecked.
  void EnableItemHighlight(Row* row) { mark(row, &Row::SetHighlightActive, true); }
  void DisableItemHighlight(Row* row) { mark(row, &Row::SetHighlightActive, false); }
  void EnableItemDetailHighlight(Row* row) { mark(row, &Row::SetDetailHighlightActive, true); }
  void DisableItemDetailHighlight(Row* row) { mark(row, &Row::SetDetailHighlightActive, false); }

  void Update() override;

 private:
  // Takes the setter as a member pointer, so that the four methods above share one null check.
  static void mark(Row* row, void (Row::*setter)(bool), bool active);
  Ref<Row> findRow(const std::function<bool(const VistaScrollViewItem&)>& matches) const;
  // Announces the loss of the old row first; setSelection() skips that announcement.
  void changeSelection(Row* row);
  void setSelection(Row* row);
  void setFocus(Row* row);

  Ref<Row> selection_, focus_;
  bool clearSelectionInUpdate = false, clearIconFocusInUpdate = false;
};

}  // namespace vellgard::Views::Common
