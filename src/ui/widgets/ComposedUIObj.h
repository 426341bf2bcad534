// A container of the widgets that its template lists under `component` and those that code adds.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class ComposedUIObj : public UIObject {
  VG_CLASS(ComposedUIObj, UIObject)

  using Children = std::vector<Ref<UIObject>>;

  /// The fixed children, in drawing order.
  Children component;

  void Init() override;
  void Draw() override;
  void Update() override;
  void FixedUpdate() override;
  virtual void DrawBackGround();
  /// Stacks the children from the top and takes their height.
  virtual void AutoLayout();
  /// Draws the fixed children at even steps along the rectangle.
  void AutoPositionDraw(bool isVertical);
  virtual bool show() const { return visible; }
  virtual void SetShow(bool shown) { visible = shown; }

  /// A fresh copy of a template moves below this widget's node, and so goes with it.
  void addUIObject(Ref<UIObject> item) { addUIObjectAt(std::move(item), numUIObject()); }
  void addUIObjectAt(Ref<UIObject> item, int idx);
  int UnshiftUIObject(Ref<UIObject> item);
  bool removeUIObject(UIObject* item);
  void removeUIObjectAt(int idx);
  Ref<UIObject> shiftUIObject();
  bool DestroyUIObject(UIObject* item);
  void DestroyUIObjectAt(int idx);
  void DestroyTopObject() { DestroyUIObjectAt(0); }
  /// Lets go of the added children, destroying the copies among them unless they are to be kept.
  virtual void clearUIObject(bool keepElement = false);

  Ref<UIObject> getUIObjectAt(int idx) const;
  Children& getUIObject() { return newComponent; }
  int numUIObject() const { return int(newComponent.size()); }
  /// The fixed child with that `uiName`.
  Ref<UIObject> getChildByID(std::string_view ctag) const;
  Ref<Button> getButtonByID(std::string_view ctag) const { return getChildByID(ctag).as<Button>(); }

 protected:
  /// The living children, fixed ones first. It is a snapshot, so a child's handler may change the container.
  std::vector<UIObject*> allChildren() const;
  /// Stacks the children downward and returns where the next one would go.
  float stackChildren(float gap);

  Children newComponent;

 private:
  int visibleCount = 0;
};

/// One row per element, stacked with a gap.
class VBox : public ComposedUIObj {
  VG_CLASS(VBox, ComposedUIObj)

  int vGap = 0;
  bool autoHeight = true;
  InterfaceRef<IEventHandler> itemDelegate;

  using ComposedUIObj::Init;
  void Init(Ref<ListItem> item) { itemClass = std::move(item); }
  void SetDataProvider(DataList data);
  void reLayout();
  void updateItemData();

 protected:
  /// `row` in templates.
  Ref<ListItem> itemClass;
  DataList dp;
  float pH = 0;
};

}  // namespace vellgard
