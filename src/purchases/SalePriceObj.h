// A price in gems. During a sale it shows the list price struck through, and the sale price after it.
#pragma once

#include "ui/widgets/Label.h"

namespace vellgard {

/// Its style must centre the text.
class SalePriceObj : public Label {
  VG_CLASS(SalePriceObj, Label)

  void setItemId(int itemId);
  void setPrices(int listPrice, int salePrice);
  using Label::Draw;
  void Draw() override;

 private:
  /// Empty outside a sale.
  std::string struckText;
};

}  // namespace vellgard
