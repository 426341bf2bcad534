// How an `ItemPic` shows a jewel: one layered label, tinted by the jewel's icon scheme.
#pragma once

#include "core/Engine.h"
#include "gear_views/JewelGDS.h"
#include "items/ItemPic.h"

namespace vellgard {

class JewelItemLayout : public MyItemLayout {
 public:
  explicit JewelItemLayout(Ref<LabelWithColor> label) : lblJewel(std::move(label)) { visibleElementsNum = 0; }
  void setData() override;
  void Draw() override;
  void Draw(const Rect& destination, const Picture& texture, const Rect& textureRect) override;

 private:
  Ref<LabelWithColor> lblJewel;
};

/// A label that shows the picture of a jewel's row.
class JewelIconLabel : public Label {
  VG_CLASS(JewelIconLabel, Label)

 public:
  void SetJewelData(const JewelRow& row);
};

}  // namespace vellgard
