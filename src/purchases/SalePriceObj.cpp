#include "purchases/SalePriceObj.h"

#include "core/Global.h"
#include "items/Shop.h"

namespace vellgard {

VG_DESCRIBE(SalePriceObj) {}

void SalePriceObj::setItemId(int itemId) {
  const Shop& shop = Shop::instance();
  setPrices(shop.getPriceOfItem(itemId, true), shop.getPriceOfItem(itemId));
}

void SalePriceObj::setPrices(int listPrice, int salePrice) {
  txt = Global::NumFormat(listPrice);
  struckText = salePrice == listPrice ? "" : txt;
  if (!struckText.empty()) txt += fmt::format("  <color=#2a7420>{}</color>", Global::NumFormat(salePrice));
}

void SalePriceObj::Draw() {
  constexpr float kThickness = 3;
  Super::Draw();
  if (!visible || struckText.empty()) return;
  // A measure takes in the picture too; the difference of two does not.
  const float struckWidth = GetWidth(struckText + struckText) - GetWidth(struckText);
  const float end = rect.x + (rect.width - GetWidth()) / 2 + GetWidth(struckText);
  Gui::label({end - struckWidth, rect.y + rect.height / 2, struckWidth, kThickness}, "", themeStyle("priceStroke"));
}

}  // namespace vellgard
