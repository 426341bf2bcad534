#include "purchases/menus/PaymentMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void PaymentMenu::BuyItem(const Shared<PaymentElement>& package, OkCallback onBought) {
  if (!package) return;
  if (Payment::instance().isBlocked())
    return MenuMgr::Instance().PushMessage(Datas::getArString("Error.Payment_Blocked"));
  // A purchase started here belongs to no special event, whatever an earlier one did.
  Datas::SetPaymentOfferType(0);
  Datas::SetSpecialEventId(0);
  buyItemOkCallback = std::move(onBought);
  LoomNet::SendPaymentBI(package->BI());
  GameMain::instance().buyAppProduct(package->itunesProductId);
}

}  // namespace vellgard
