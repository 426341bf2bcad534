/*
 * Carries out what payment rows ask of the store by passing it on to the network layer and the
 * game's purchase call. create looks the implementation up by name, so callers know only the
 * interface.
 */
#include "purchases/menus/IPaymentOffer.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "purchases/menus/PaymentMenu.h"

namespace vellgard::Payments {

constexpr int kClosedPosition = 3;

// create finds this class by its name as text, so a rename must change the string there too.
class PaymentOfferJsImpl : public IPaymentOffer {
  VG_CLASS(PaymentOfferJsImpl, IPaymentOffer)

  void SendClosePaymentMenuBI(int /*position*/) override { LoomNet::SendPaymentBI(kClosedPosition); }

  void BuyProduct(const Shared<PaymentElement>& package) override {
    // The store's panes refuse a ruler whose purchases the realm has stopped as the older menu does: he would pay
    // for what the realm will not credit.
    if (!package || PaymentMenu::CheckBlockAndPopMessage()) return;
    LoomNet::SendPaymentBI(package->BI());
    GameMain::instance().buyAppProduct(package->itunesProductId);
  }

  void ShowBlueLightDetail(std::function<void(const Hash&)> callback) override {
    // Wrapped because calling an empty std::function throws; without a callback the answer is
    // simply dropped.
    LoomNet::ShowBlueLightDetail([callback = std::move(callback)](const Hash& answer) {
      if (callback) callback(answer);
    });
  }

  void SendPaymentDetailBI(int position, int offerId) override { LoomNet::SendPaymentDetailBI(position, offerId); }
};

VG_DESCRIBE(PaymentOfferJsImpl) {}

std::shared_ptr<IPaymentOffer> IPaymentOffer::create() {
  constexpr std::string_view kImplementation = "PaymentOfferJsImpl";
  std::shared_ptr<IPaymentOffer> offer;
  if (const auto* type = Global::GetType(kImplementation)) offer = type->createAs<IPaymentOffer>();
  // Reached when the name is unknown and also when the type yields no such object, so callers
  // never get null.
  if (!offer) throw std::logic_error("No described class PaymentOfferJsImpl buys from the store");
  return offer;
}

void forgetPaymentOffer() {
  // Both values go back to 0 together, or a later purchase would still carry half of an earlier
  // offer.
  Datas::SetPaymentOfferType(0);
  Datas::SetSpecialEventId(0);
}

}  // namespace vellgard::Payments
