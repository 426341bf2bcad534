// A list row that offers one item: to use if the player has it, else to buy and use at once.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class SalePriceObj;

class ItemOfferRow : public ListItem {
  VG_CLASS(ItemOfferRow, ListItem)

 protected:
  void offer(int itemId);
  /// The row may show another item by the time a purchase is through.
  virtual void use(int itemId) {}

  Ref<Label> owned;
  Ref<SalePriceObj> price;
};

}  // namespace vellgard
