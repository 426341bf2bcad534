// What the shop asks for an item.
#pragma once

#include "economy/PriceLabel.h"

namespace vellgard {

class SalePriceObj : public PriceLabel {
  VG_CLASS(SalePriceObj, PriceLabel)

  void setItemId(int itemId);
};

}  // namespace vellgard
