/*
 * Draws a widget's decor and child widgets, and reports the heights and shape they keep. Copies of
 * templates are told apart by a mark in the node's name, which decides both what DrawFields skips
 * and what TryDestroy may destroy.
 */
#include "ui/widgets/UIObject.h"

#include "ui/widgets/ColorRecords.h"
#include "ui/widgets/StyledText.h"

namespace vellgard {
namespace {

bool isCopy(const Node& node) { return node.name.find("(Clone)") != std::string::npos; }

}  // namespace

VG_DESCRIBE(ColorWithKey) { VG_FIELDS(keyName, colorValue); }

VG_DESCRIBE(Decor) {
  VG_FIELDS(rect, style, txt, picture, keepsShape, keepsHeight);
  // Unlike the plain txt field, this key passes through localisation when it looks like a string
  // key.
  description.key("text", [](Decor& decor, const engine::Data& data) { decor.txt = templateText(data.text()); });
}

VG_DESCRIBE(UIObject) {
  describeWidget(description);
  VG_FIELDS(rotateAngle, alphaEnable, background, keepsShape, keepsShapeAbout, keepsHeight, takesHeight, decor);
}

void UIObject::noteHeights() const {
  if (keepsHeight > 0) Gui::keepHeight(rect, keepsHeight);
  if (takesHeight) Gui::takeHeight(rect);
}

std::optional<Rect> UIObject::keptBox() const {
  // A box with no width or no height counts as unset and falls back to the widget's own rectangle
  // if keepsShape is on.
  if (keepsShapeAbout.width != 0 && keepsShapeAbout.height != 0) return keepsShapeAbout;
  if (keepsShape) return rect;
  return std::nullopt;
}

void UIObject::Init() { m_rectOnScreen = {-1, -1, 0, 0}; }

void UIObject::center() {
  setXY((UIConstants::SCREEN_WIDTH - rect.width) / 2, (UIConstants::SCREEN_HEIGHT - rect.height) / 2);
}

void UIObject::setXY(float x, float y) {
  rect.x = x;
  rect.y = y;
}

bool UIObject::applyRotationAndScaling() const {
  if (rotateAngle == 0) return false;
  Gui::transformAround(rect.center(), rotateAngle);
  return true;
}

void UIObject::applyAlpha() const {
  // Multiplied rather than set, so nested fades combine: 0.5 within 0.5 gives 0.25.
  if (alphaEnable) Gui::setAlpha(Gui::color().a * alpha);
}

void UIObject::DrawDecor() const {
  // Heights are told in every event, before the repaint check, and all of them before any piece is
  // painted.
  for (const Decor& piece : decor)
    if (piece.keepsHeight > 0) Gui::keepHeight(piece.rect, piece.keepsHeight);
  if (!IsPaint()) return;
  for (const Decor& piece : decor) {
    // Lives for one piece, so the next is not drawn about this one's box.
    std::optional<GuiKeepsShape> kept;
    if (piece.keepsShape) kept.emplace(piece.rect);
    drawStyled(piece.rect, {piece.txt, piece.picture}, piece.style);
  }
}

void UIObject::DrawFields() {
  if (!hasNode()) return;
  for (const Node* child : node().children()) {
    auto* widget = child->active() && !isCopy(*child) ? child->get<UIObject>() : nullptr;
    if (!widget || !widget->visible) continue;
    widget->NoteHeight();
    widget->Draw();
  }
}

bool UIObject::TryDestroy(UIObject* object) {
  if (!object || !object->hasNode() || !isCopy(object->node())) return false;
  engine::destroyNodeOf(object);
  return true;
}

Component* UIObject::FindChild(std::string_view subName, std::string_view typeName) const {
  const Node* child = node().find(subName);
  const auto* type = engine::ClassInfo::find(typeName);
  if (!child || !type) return nullptr;
  for (Component* component : child->components())
    if (component->classInfo().isA(*type)) return component;
  return nullptr;
}

}  // namespace vellgard
