/*
 * Hands the price label two shop prices for one item, the full one and the one charged.
 */
#include "purchases/SalePriceObj.h"

#include "items/Shop.h"

namespace vellgard {

VG_DESCRIBE(SalePriceObj) {}

void SalePriceObj::setItemId(int itemId) {
  const Shop& shop = Shop::instance();
  setPrice({.full = shop.getPriceOfItem(itemId, true), .charged = shop.getPriceOfItem(itemId)});
}

}  // namespace vellgard
