#include "purchases/menus/PackageRow.h"

#include "Views/Common/VistaMenuPane.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Payments {
namespace {

/// Long enough to take a double tap as one.
constexpr double kBuyDelay = 0.3;

}  // namespace

VG_DESCRIBE(PackageRow) { VG_MESSAGES(BuyProduct); }

void PackageRow::BuyProduct() {
  // A second tap before the first has bought would start a second purchase.
  if (pendingBuy.running()) return;
  pendingBuy = startTask(delayedBuy());
}

engine::Task PackageRow::delayedBuy() {
  co_await engine::seconds(kBuyDelay);
  InvokeBuyProduct();
}

void PackageRow::InvokeBuyProduct() {
  if (!pe) return;
  nameOffer();
  if (const auto pane = MenuMgr::Instance().GetCurVistaMenu()) pane->buyStarsilverCallBack = whenCredited();
  if (!offer) offer = IPaymentOffer::create();
  offer->BuyProduct(pe);
}

}  // namespace vellgard::Payments
