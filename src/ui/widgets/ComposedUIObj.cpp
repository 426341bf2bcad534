/*
 * Holds two lists of children, the template's `component` and the added `newComponent`, and passes
 * drawing and updates on to both. Index-based calls and removal work on the added list alone,
 * getChildByID on the fixed one. VBox fills the added list with a cloned row per data element and
 * then stacks them; updateItemData later refills those rows by index, so row i must still belong
 * to element i.
 */
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

VG_DESCRIBE(ComposedUIObj) { VG_FIELDS(component, newComponent); }
VG_DESCRIBE(VBox) {
  VG_FIELDS(vGap, autoHeight);
  description.field("row", &Self::itemClass);
}

void ComposedUIObj::Init() {
  visibleCount =
      int(std::count_if(component.begin(), component.end(), [](auto& child) { return child && child->visible; }));
}

std::vector<UIObject*> ComposedUIObj::allChildren() const {
  std::vector<UIObject*> all;
  all.reserve(component.size() + newComponent.size());
  for (const Children* group : {&component, &newComponent})
    for (UIObject* child : *group)
      if (child) all.push_back(child);
  return all;
}

void ComposedUIObj::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  DrawBackGround();
  DrawDecor();
  for (UIObject* child : allChildren()) child->Draw();
}

void ComposedUIObj::Update() {
  for (UIObject* child : allChildren()) child->Update();
}

void ComposedUIObj::FixedUpdate() {
  for (UIObject* child : allChildren()) child->FixedUpdate();
}

void ComposedUIObj::DrawBackGround() {
  if (background) drawTexture(background, 0, 0, background.width(), background.height(), UIRotation::FLIPXY);
}

// With a gap of 10, children 40 and 60 high go to 0 and 50 and the result is 120, last gap
// included. Hidden children take up room too.
float ComposedUIObj::stackChildren(float gap) {
  float y = 0;
  for (UIObject* child : allChildren()) {
    child->rect.y = y;
    y += child->rect.height + gap;
  }
  return y;
}

void ComposedUIObj::AutoLayout() { rect.height = stackChildren(0); }

void ComposedUIObj::AutoPositionDraw(bool isVertical) {
  if (component.empty()) return;
  const WidgetGroup group(*this);
  const auto place = isVertical ? &Rect::y : &Rect::x;
  // Three children visible at Init stand 200 apart in a 600 wide rectangle. The count is not taken
  // again here, and the minimum of 1 keeps the step finite.
  const float step = (isVertical ? rect.height : rect.width) / float(std::max(visibleCount, 1));
  float position = component.front()->rect.*place;
  // Walks a copy, so a child's handler may change `component` during the loop.
  for (const auto& child : Children(component)) {
    child->rect.*place = std::exchange(position, position + step);
    child->Draw();
  }
}

void ComposedUIObj::addUIObjectAt(Ref<UIObject> item, int idx) {
  // Only a parentless node whose name ends in "(Clone)" is moved; a widget that already has a
  // parent stays where it is.
  const bool loose = item && item->hasNode() && !item->node().parent() && item->node().name.ends_with("(Clone)");
  if (loose && hasNode()) item->node().setParent(&node());
  newComponent.insert(newComponent.begin() + std::clamp(idx, 0, numUIObject()), std::move(item));
}

int ComposedUIObj::UnshiftUIObject(Ref<UIObject> item) {
  addUIObjectAt(std::move(item), 0);
  return numUIObject();
}

bool ComposedUIObj::removeUIObject(UIObject* item) {
  const auto found = std::find(newComponent.begin(), newComponent.end(), item);
  if (found == newComponent.end()) return false;
  newComponent.erase(found);
  return true;
}

void ComposedUIObj::removeUIObjectAt(int idx) {
  if (idx >= 0 && idx < numUIObject()) newComponent.erase(newComponent.begin() + idx);
}

Ref<UIObject> ComposedUIObj::shiftUIObject() {
  Ref<UIObject> first = getUIObjectAt(0);
  removeUIObjectAt(0);
  return first;
}

bool ComposedUIObj::DestroyUIObject(UIObject* item) {
  if (!removeUIObject(item)) return false;
  TryDestroy(item);
  return true;
}

void ComposedUIObj::DestroyUIObjectAt(int idx) {
  // Comes before the removal, after which the index would name the next child.
  TryDestroy(getUIObjectAt(idx));
  removeUIObjectAt(idx);
}

void ComposedUIObj::clearUIObject(bool keepElement) {
  // The list is emptied first, so OnClear handlers find no old children and may add new ones
  // without disturbing the loop.
  const Children removed = std::exchange(newComponent, {});
  if (keepElement) return;
  for (const auto& child : removed) {
    if (child) child->OnClear();
    TryDestroy(child);
  }
}

Ref<UIObject> ComposedUIObj::getUIObjectAt(int idx) const {
  return idx >= 0 && idx < numUIObject() ? newComponent[idx] : nullptr;
}

Ref<UIObject> ComposedUIObj::getChildByID(std::string_view ctag) const {
  for (const auto& child : component)
    if (child && child->uiName == ctag) return child;
  return nullptr;
}

void VBox::SetDataProvider(DataList data) {
  dp = std::move(data);
  clearUIObject();
  for (const Value& element : dp) {
    // Needs itemClass to be set, unless the data is empty.
    ListItem& row = engine::clone(*itemClass, &node());
    row.Init();
    addUIObject(row);
    row.SetRowData(element);
    row.handlerDelegate = itemDelegate;
  }
  // Stacks only after the rows have their data, so heights that they set from it count.
  reLayout();
}

void VBox::reLayout() {
  pH = stackChildren(float(vGap));
  if (autoHeight) rect.height = pH;
}

void VBox::updateItemData() {
  // Missing rows and children that are not a ListItem are skipped. Nothing is stacked again, so
  // call reLayout if heights change.
  for (int i = 0; i < std::ssize(dp); ++i)
    if (const auto row = getUIObjectAt(i).as<ListItem>()) row->SetRowData(dp[i]);
}

}  // namespace vellgard
