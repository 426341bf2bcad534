/*
 * Fills a row for one item and picks what its button does from the count owned and the shop's
 * price. With three owned it uses one; with none and a price of 50 it buys and then uses; with
 * none and no price it stays a disabled "use" button.
 */
#include "economy/screens/ItemOfferRow.h"

#include "app/Phrases.h"
#include "economy/screens/ResourceTexts.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "purchases/SalePriceObj.h"
#include "ui/widgets/Button.h"

namespace vellgard {

VG_DESCRIBE(ItemOfferRow) { VG_FIELDS(owned, price); }

void ItemOfferRow::offer(int itemId) {
  const std::int64_t count = MyItems::instance().countForItem(itemId);
  const bool mustBuy = count < 1 && Shop::instance().getPriceOfItem(itemId) > 0;
  icon->SetTileName(fmt::format("i{}", itemId));
  title->txt = items::nameOf(itemId);
  description->txt = items::descriptionOf(itemId);
  owned->txt = captioned("Common.Owned", Global::NumFormat(count));
  price->visible = mustBuy;
  price->setItemId(itemId);

  btnSelect->txt = Datas::getArString(mustBuy ? "Common.BuyAndUse_button" : "Common.Use_button");
  btnSelect->EnableBlueButton(count > 0);
  // The id is captured by value, so a purchase that completes after the row was refilled still
  // uses the item that was bought.
  const std::function<void()> useIt = guard([this, itemId] { use(itemId); });
  btnSelect->OnClick = useIt;
  if (!mustBuy) return;
  btnSelect->changeToGreen();
  btnSelect->OnClick = [itemId, useIt] { Shop::instance().swiftBuy(itemId, useIt); };
}

}  // namespace vellgard
