#include "purchases/stores/GooglePlayPayment.h"

#include <optional>
#include <utility>

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

constexpr int kAccepted = 1, kAcceptedAgain = 2;

bool onGooglePlay() { return Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::GooglePlay); }

/// Lifts the hold of a purchase whose information cannot be verified: nothing else will come for it.
void dropPurchase() {
  GameMain& game = GameMain::instance();
  if (game.isBuyAppProduct) game.paymentError("");
}

}  // namespace

void GooglePlayPayment::VerifyPayment(const std::string& information) {
  if (!onGooglePlay()) return;
  // The information carries a signature and the player's receipt: only its length goes to the log.
  Global::Log(fmt::format("VerifyPayment information ({} characters)", information.size()));
  const std::size_t cut = information.find(kSeparator);
  if (cut == std::string::npos || cut == 0) return dropPurchase();
  const std::string signature = information.substr(0, cut);
  const std::string signedData = information.substr(cut + std::strlen(kSeparator));
  if (signedData.empty()) return dropPurchase();

  const Parsed parsed = ParseData(signedData);
  // The store hands every open purchase of the device to whichever ruler plays, and the server credits a purchase
  // only to the ruler whose tracking id its payload names. Another ruler's purchase is neither sent nor consumed: it
  // stays with the store until its buyer plays again.
  if (const std::string buyer = GetTrk(parsed.payload); !buyer.empty() && !Payment::instance().isOwnTrackingId(buyer)) {
    Global::Log("VerifyPayment: the purchase waits for the ruler who bought it");
    return dropPurchase();
  }
  const std::string payoutID = GetPayoutID(parsed.payload);
  int cents = 0;
  std::string currency, realPrice;
  for (const auto& element : Payment::instance().getPaymentItems()) {
    if (std::to_string(element->payoutId) != payoutID) continue;
    cents = int(element->cents);
    currency = element->currencyCode;
    realPrice = Global::FilterStringToNumberStr(element->price);
    break;
  }
  // A refresh that the server answers after crediting the purchase may bring its gems before this answer comes, but
  // not the chests and offers that it earned: the answer is weighed against the balance that the request went with.
  const std::int64_t balance = Payment::instance().AvailableGems();
  LoomNet::GooglePlayBuyProduct(signedData, signature, GetTrk(parsed.payload), payoutID, cents, currency, realPrice,
                                [orderId = parsed.orderId, token = parsed.purchaseToken, balance](const Hash& hash) {
                                  VerifyMultiOKFunction(hash, orderId, token, balance);
                                });
}

GooglePlayPayment::Parsed GooglePlayPayment::ParseData(const std::string& data) {
  Hash purchase;
  try {
    purchase = JSONParse::Parse(data);
  } catch (const JsonSyntaxError&) {
  }
  Parsed parsed;
  if (!purchase) return parsed;
  parsed.orderId = currentOrderId = purchase.child("orderId").toText();
  parsed.purchaseToken = purchaseToken = purchase.child("purchaseToken").toText();
  const Hash payload = NativeCaller::getInstance().IsSupportV3() ? purchase.child("developerPayload")
                                                                 : purchase.at("orders.a0.developerPayload");
  parsed.payload = payload ? payload.toText() : "";
  Global::Log("information =" + parsed.payload);
  return parsed;
}

std::string GooglePlayPayment::GetTrk(const std::string& payload) {
  const std::size_t cut = payload.find(kSeparator);
  return cut == std::string::npos ? "" : payload.substr(0, cut);
}

std::string GooglePlayPayment::GetPayoutID(const std::string& payload) {
  const std::size_t cut = payload.find(kSeparator);
  return cut == std::string::npos ? "" : payload.substr(cut + std::strlen(kSeparator));
}

void GooglePlayPayment::VerifyMultiOKFunction(const Hash& hash, const std::string& orderId, const std::string& token,
                                              std::int64_t balanceWhenSent) {
  if (!hash || !hash.has("multi")) return;
  const Hash multi = hash["multi"];
  for (int i = 0; i < multi.size(); ++i)
    VerifyOKFunction(multi.child("a" + std::to_string(i)), orderId, token, balanceWhenSent);
}

bool GooglePlayPayment::Confirm(const Hash& hash, const std::string& orderId, const std::string& token,
                                std::int64_t balanceWhenSent) {
  const Hash receipt = hash ? hash.child("receiptData") : Hash();
  if (!receipt || !receipt.has("productid")) return false;
  const char* key = receipt.has("notificationid") ? "notificationid" : "productid";
  if (!receipt.child("success").hasValue() || !receipt.child(key).hasValue()) return false;
  // Any integer reads, a negative one too: what is not 1 or 2 is then a refusal that the buyer is told of.
  const std::optional<std::int64_t> read = Text::parseInteger(receipt["success"].toText());
  if (!read || !std::in_range<int>(*read)) return false;
  const int success = static_cast<int>(*read);
  if (receipt[key].toText() == "null" || (success != kAccepted && success != kAcceptedAgain) || token.empty()) {
    GameMain::instance().paymentErrorWithDlg("012: verify failed.");
    SendPaymentStatus(receipt["productid"].toText(), 1, orderId);
    return false;
  }
  NativeCaller::getInstance().Confirm(token);
  GameMain::instance().LockScreen("false");
  if (!receipt.child("gems").hasValue()) return false;
  const std::int64_t serverGems = Global::INT64(receipt["gems"]);
  if (receipt.has("category")) {
    const int category = Global::INT32(receipt["category"]);
    if (category == 1 || category == 2) return true;
  }
  if (balanceWhenSent >= serverGems) {
    GameMain::instance().LockScreen("false");
    return false;
  }
  return true;
}

void GooglePlayPayment::VerifyOKFunction(const Hash& result, const std::string& orderId, const std::string& token,
                                         std::int64_t balanceWhenSent) {
  if (!Confirm(result, orderId, token, balanceWhenSent)) return;
  const std::string productId = result.at("receiptData.productid").toText();
  GameMain& game = GameMain::instance();
  game.paymentOk(productId);
  game.paymentRewardByVerify(result);
  SendPaymentStatus(productId, 0, orderId);
  NativeCaller& store = NativeCaller::getInstance();
  try {
    const double price = store.GetCents(productId);
    store.AdwordsTrackPurchase(productId, store.GetNames(productId), price);
    store.TrackPurchaseForMAT();
  } catch (const std::exception& failure) {
    LoomNet::reportErrorToServer("Adwords_Error", {}, {}, failure.what(), false);
    Global::Log("Adwords_Error");
  }
  game.LockScreen("false");
}

void GooglePlayPayment::SendPaymentStatus(const std::string& productId, int status, const std::string& orderId) {
  const auto element = Payment::instance().getPaymentInfoByProductId(productId);
  GameMain::instance().paymentOkForGATAHash(Hash{{"transactionId", orderId},
                                                 {"MicPrice", element ? element->micprice : ""},
                                                 {"currencyType", element ? element->currencyCode : ""},
                                                 {"payChannel", "Google"},
                                                 {"goodId", productId},
                                                 {"status", std::to_string(status)}});
}

}  // namespace vellgard
