/*
 * Prepares and draws the one label through which an item picture shows a jewel. setData takes
 * size, tint and icon scheme from the item's rectangle and id, and both Draw overloads pass on to
 * that label, so without a label nothing is drawn.
 */
#include "gear_views/JewelItemLayout.h"

#include "gear_views/JewelCommonLogic.h"
#include "items/MyItems.h"

namespace vellgard {

VG_DESCRIBE(JewelIconLabel) {}

void JewelItemLayout::setData() {
  if (!lblJewel) return;
  lblJewel->m_bLabelWithColor = true;
  lblJewel->SetVisible(true);
  lblJewel->rect = {0, 0, standardRect.width, standardRect.height};
  lblJewel->SetColorableLabel(MyItems::GetJewelColor(id));
  int category = 0, level = 0;
  JewelCommonLogic::GetJewelIconValue(id, category, level);
  lblJewel->InitColor(category, level);
  lblJewel->SetJewelBackName("Gem_bg");
}

void JewelItemLayout::Draw() {
  if (lblJewel) lblJewel->Draw();
}

void JewelItemLayout::Draw(const Rect& destination, const Picture& texture, const Rect& textureRect) {
  if (lblJewel) lblJewel->Draw(destination, texture, textureRect);
}

void JewelIconLabel::SetJewelData(const JewelRow& row) {
  if (row) SetTileName(row->icon);
}

}  // namespace vellgard
