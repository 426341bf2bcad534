#include "purchases/menus/BasicNewItem.h"

#include "Views/Common/VistaMenuPane.h"
#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Payments {
namespace {

constexpr float kDigitStep = 41;
constexpr int kDigitDepth = 2001;

}  // namespace

VG_DESCRIBE(GemsNum) { VG_FIELDS(spr); }

VG_DESCRIBE(BasicNewItem) { VG_FIELDS(gemsNumPrefab, gem0, starsilver, popular, popularTxt, priceLabel); }

std::string BasicNewItem::stallOf(int gems) {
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
      return "payment_stall6";
    default:
      return "payment_stall1";
  }
}

void BasicNewItem::SetData(const Shared<PaymentElement>& package) {
  pe = package;
  if (!pe) return;
  InitGemsNum(pe->currency);
  starsilver->setPicture(stallOf(pe->currency));
  const bool popularBadge = pe->saleType == PaymentElement::ST_POPULAR;
  const bool bestBadge = pe->saleType == PaymentElement::ST_VALUABLE || pe->saleType == PaymentElement::ST_LIMIT;
  if (popularBadge) popularTxt->text = Datas::getArString("paymentLabel.Most_Popular");
  if (bestBadge) popularTxt->text = Datas::getArString("paymentLabel.Best_Value");
  popular->node().setActive(popularBadge || bestBadge);
  popularTxt->node().setActive(popularBadge || bestBadge);
  priceLabel->text = pe->price;
}

void BasicNewItem::InitGemsNum(int amount) {
  for (Node* digit : digits) engine::destroy(digit);
  digits.clear();
  const std::string text = std::to_string(amount);
  gem0->setPicture(fmt::format("payment_{}", text[0]));
  lastDigit = gem0->node().localPosition();
  for (std::size_t i = 1; i < text.size(); ++i) {
    GemsNum& digit = engine::clone(*gemsNumPrefab, &node());
    digit.node().setActive(true);
    lastDigit.x += kDigitStep;
    // The copy's digit takes the place of the one before, moved along.
    digit.node().setLocalPosition(lastDigit - digit.spr->node().localPosition());
    digit.spr->depth = kDigitDepth;
    digit.spr->setPicture(fmt::format("payment_{}", text[i]));
    digits.push_back(&digit.node());
  }
}

/// A package of the two-tab pane is bought as an ordinary package.
void BasicNewItem::nameOffer() const { Datas::SetPaymentOfferType(1); }

}  // namespace vellgard::Payments
