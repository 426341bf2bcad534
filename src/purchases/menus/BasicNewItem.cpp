/*
 * Fills a payment row from its package: the gem amount in digit pictures, a heap picture, a badge
 * and the price. The tap and the purchase itself run in PackageRow, which uses the package stored
 * here.
 */
#include "purchases/menus/BasicNewItem.h"

#include "app/Datas.h"
#include "gamedata/assets/IconSpriteManager.h"

namespace vellgard::Payments {

VG_DESCRIBE(BasicNewItem) { VG_FIELDS(gemsNumPrefab, gem0, starsilver, popular, popularTxt, priceLabel); }

std::string BasicNewItem::stallOf(int gems) {
  // Amounts match exactly: 240 gives the third picture, while 241 falls to the first.
  switch (gems) {
    case 100:
      return "payment_stall2";
    case 240:
      return "payment_stall3";
    case 375:
      return "payment_stall4";
    case 665:
      return "payment_stall5";
    case 1600:
    case 4500:  // the largest package heaps at least as many gems as the one before it
      return "payment_stall6";
    default:
      return "payment_stall1";
  }
}

void BasicNewItem::SetData(const Shared<PaymentElement>& package) {
  pe = package;
  // The row keeps its old look without a package, but a tap then buys nothing.
  if (!pe) return;
  InitGemsNum(pe->currency);
  IconSpriteManager::Instance().SetIconSprite(*starsilver, stallOf(pe->currency));
  const bool popularBadge = pe->saleType == PaymentElement::ST_POPULAR;
  const bool bestBadge = pe->saleType == PaymentElement::ST_VALUABLE || pe->saleType == PaymentElement::ST_LIMIT;
  if (popularBadge) popularTxt->text = Datas::getArString("paymentLabel.Most_Popular");
  if (bestBadge) popularTxt->text = Datas::getArString("paymentLabel.Best_Value");
  // Set both ways, so a row that showed a badged package before loses the badge with a plain one.
  popular->node().setActive(popularBadge || bestBadge);
  popularTxt->node().setActive(popularBadge || bestBadge);
  priceLabel->text = pe->price;
}

void BasicNewItem::InitGemsNum(int amount) {
  // For 240 the 2 goes on gem0, and copies for 4 and 0 stand 41 and 82 further right. `digits`
  // keeps the copies so that the next call can destroy them.
  lastDigit = placeGemDigits(amount, "payment_", *gem0, *gemsNumPrefab, digits);
}

/// A package of the two-tab pane is bought as an ordinary package.
void BasicNewItem::nameOffer() const { Datas::SetPaymentOfferType(1); }

}  // namespace vellgard::Payments
