// The base of list rows. A row is reused for other data at any time, so `SetRowData` must set all that it shows.
#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

using DataList = std::vector<Value>;

/// Any range as row data; an element that a `Value` cannot hold as it is gets boxed.
template <class Range>
DataList toDataList(const Range& elements) {
  DataList list;
  for (const auto& element : elements) {
    if constexpr (std::convertible_to<decltype(element), Value>)
      list.emplace_back(element);
    else
      list.push_back(Value::box(element));
  }
  return list;
}

class ListItem : public UIObject {
  VG_CLASS(ListItem, UIObject)

  Ref<Label> title, icon, description;
  Ref<Button> btnSelect;
  std::string category;
  InterfaceRef<IEventHandler> handlerDelegate;

  /// Draws the decor and every widget of the row's template, in the template's order.
  void Draw() override;
  void SetScrollPos(float pos, float listHeight) override { scrollPos = pos; }
  virtual void SetRowData(const Value& data) {}
  /// Refreshes the row in place.
  virtual void UpdateData() {}
  /// Calls `InitContent` if the id is a new one.
  virtual void SetID(int newID);
  virtual void InitContent() {}
  virtual void SetIndexInList(int index) { indexInList = index; }
  int GetIndexInList() const { return indexInList; }
  virtual bool willBeRemoved() { return false; }
  virtual bool isFadeoutItem(const Value& data) { return false; }
  virtual bool isEffectOver() { return true; }

 protected:
  int ID = 0;
  int indexInList = -1;
  float scrollPos = 0;
};

/// A row that is one large button, with a line under it.
class FullClickItem : public ListItem {
  VG_CLASS(FullClickItem, ListItem)

  SimpleButton btnDefault;
  SimpleLabel line;
  /// The template places the button and the line itself.
  bool isEditable = false;

  void Init() override;
  void Draw() override;
  /// The first control drawn gets a tap, so a row's own buttons come before `DrawDefaultBtn`.
  virtual void DrawItems();
  void DrawDefaultBtn();
};

/// A description with one button; the list drops it once it is hidden.
class ShortcutSlot : public ListItem {
  VG_CLASS(ShortcutSlot, ListItem)

  void Draw() override;
  bool willBeRemoved() override { return !visible; }
};

}  // namespace vellgard
