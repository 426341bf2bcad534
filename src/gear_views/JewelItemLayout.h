// How an `ItemPic` shows a jewel.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "items/ItemPic.h"

namespace vellgard {

class JewelItemLayout : public MyItemLayout {
 public:
  explicit JewelItemLayout(Ref<LabelWithColor> label) : lblJewel(std::move(label)) { visibleElementsNum = 0; }
  void setData() override { VG_UNBUILT(); }

 private:
  Ref<LabelWithColor> lblJewel;
};

}  // namespace vellgard
