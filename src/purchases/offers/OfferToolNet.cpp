#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "purchases/menus/PaymentMenu.h"
#include "purchases/offers/OfferTool.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::OfferTool {
namespace {

void refreshSeed() { UpdateSeed::instance().update_seed_ajax(true); }

Ref<MainChrom> hud() { return MenuMgr::Instance().mainChrom; }

OkFunc answerOrFailure(IOfferToolNet::Answer callback) {
  return [callback = std::move(callback)](const Hash& answer) {
    if (callback) callback(answer);
  };
}

/// The realm's refusal, after the standard dialog has told it, as an answer whose "ok" is false. A lost answer brings
/// the retry dialog instead: the realm may have given the chest already, and takes the same request once.
ErrorFunc failureOf(const IOfferToolNet::Answer& callback) {
  return afterRefusalDialog([callback](const std::string&, const std::string&) {
    if (callback) callback(Hash{{"ok", false}});
  });
}

}  // namespace

class OfferToolNetJSImpl : public IOfferToolNet {
  VG_CLASS(OfferToolNetJSImpl, IOfferToolNet)

 public:
  void BuyMysteryOfferItem(const std::string& chestId, const std::string& offerId, Answer callback) override {
    // A refusal reaches the caller as a failed claim, so that its screen is not left waiting on boxes that are gone.
    LoomNet::BuyMysteryOfferItem({chestId, offerId}, answerOrFailure(callback), failureOf(callback));
  }

  void UpdateOfferData(const Hash& answer, int chestId) override {
    MyItems::instance().AddItem(chestId);
    const Hash activity = answer.child("activity");
    if (const Hash main = activity.child("t3")) {
      if (const auto chrome = hud())
        chrome->offer2 = Hash{{"offer", main["offer"]},
                              {"offerType", main["offerType"].value()},
                              {"endTime", main["endTime"].value()},
                              {"offerId", main.at("offer.offerId").value()}};
    } else {
      refreshSeed();
    }
    const Hash list = activity.child("t4");
    if (!list) return refreshSeed();
    if (const auto chrome = hud()) chrome->offer4 = Hash{{"t4", list}};
  }

  void CloseFreebieOffer(const std::string& offerId, Answer callback) override {
    LoomNet::CloseFreebieOffer({offerId}, answerOrFailure(callback), failureOf(callback));
  }

  void UpdateMainChromeOfferData() override {
    if (const Hash activity = GameMain::getSeed().child("activity")) activity.set("t3", Hash());
    refreshSeed();
  }

  void RewardOfferDirectBuy(int currentPrice) override {
    curPrice = currentPrice;
    Payment& payment = Payment::instance();
    if (!payment.getPaymentItems().empty()) return BuyItem({});
    payment.reqPaymentList([](const Hash& answer) { BuyItem(answer); }, {}, true, true);
  }

  /// The first package of the price point that is sold for one; the answer of the catalogue is not read.
  static void BuyItem(const Hash& /*answer*/) {
    if (const auto package = Payment::instance().getProductIdByCurrency(curPrice)) PaymentMenu::BuyItem(package);
  }

  static inline int curPrice = 0;
};

VG_DESCRIBE(OfferToolNetJSImpl) {}

std::shared_ptr<IOfferToolNet> IOfferToolNet::create() {
  constexpr std::string_view kImplementation = "OfferToolNetJSImpl";
  std::shared_ptr<IOfferToolNet> net;
  if (const auto* type = Global::GetType(kImplementation)) net = type->createAs<IOfferToolNet>();
  if (!net) throw std::logic_error("No described class OfferToolNetJSImpl claims the offers");
  return net;
}

}  // namespace vellgard::OfferTool
