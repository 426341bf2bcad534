/*
 * Draws list rows inside their own widget group, so that child widgets are placed relative to the
 * row. The full-width row fills in its default look in `Init` and draws its fields, then the large
 * button, then the line.
 */
#include "ui/widgets/ListItem.h"

namespace vellgard {

VG_DESCRIBE(ListItem) {
  VG_FIELDS(title, icon, btnSelect, category);
  description.field("description", &Self::description);
}
VG_DESCRIBE(FullClickItem) { VG_FIELDS(btnDefault, line, isEditable); }
VG_DESCRIBE(ShortcutSlot) {}

void ListItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void ListItem::SetID(int newID) {
  // The new id is already stored when `InitContent` runs. A fresh row has id 0, so passing 0 to it
  // does not trigger the call.
  if (std::exchange(ID, newID) != newID) InitContent();
}

void FullClickItem::Init() {
  constexpr int kBorder = 14;
  constexpr float kGapBelowButton = 5, kLineHeight = 9;
  if (!btnDefault.mystyle.active.background) {
    btnDefault.SetBackground(Picture::load("Textures/UI/background/a_0_square"));
    btnDefault.mystyle.active.background = Picture::load("Textures/UI/background/square_black");
    btnDefault.setBorder(kBorder, kBorder, kBorder, kBorder);
  }
  if (isEditable) return;
  // In a row 60 high the button takes 55, and the line covers 51 to 60, overlapping the button's
  // lower edge by 4.
  btnDefault.rect = {0, 0, rect.width, rect.height - kGapBelowButton};
  line.SetBackground(Picture::load("Textures/UI/decoration/between line_list_small"));
  line.rect = {0, rect.height - kLineHeight, rect.width, kLineHeight};
}

void FullClickItem::Draw() {
  const WidgetGroup group(*this);
  DrawItems();
}

void FullClickItem::DrawItems() {
  DrawFields();
  DrawDefaultBtn();
  line.Draw();
}

void FullClickItem::DrawDefaultBtn() {
  constexpr float kPressedShade = 0.4f;
  // Keeps the dark tint to the button, as the line is drawn after it.
  const GuiScope restore;
  Gui::setColor(Color::black().withAlpha(kPressedShade));
  btnDefault.Draw();
}

void ShortcutSlot::Draw() {
  const WidgetGroup group(*this);
  drawAll(description, btnSelect);
}

}  // namespace vellgard
