// The game root's share of the store's purchase flow.
#include "Views/Common/VistaMenuPane.h"
#include "app/GameMain.h"
#include "core/Unbuilt.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void GameMain::recoverBuyObserver() { VG_UNBUILT(); }

void GameMain::valideProducts(const std::string&) { VG_UNBUILT(); }

void GameMain::PaymentSuccessCallBack(const Hash&) {
  MenuMgr& menus = MenuMgr::Instance();
  if (const auto offer = menus.GetVistaMenu("RewardChestOffer"); offer && offer->buyStarsilverCallBack)
    return offer->buyStarsilverCallBack(Hash());
  if (const auto store = menus.GetVistaMenu("PaymentMenuCS"); store && store->buyStarsilverCallBack)
    Payment::instance().reqPaymentList(store->guard(store->buyStarsilverCallBack));
}

}  // namespace vellgard
