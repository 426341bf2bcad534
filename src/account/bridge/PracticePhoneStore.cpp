#include "account/bridge/PracticePhoneStore.h"

#include <map>
#include <set>

#include "account/bridge/IOSNativeCaller.h"
#include "account/bridge/PracticePhone.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Keys.h"
#include "engine/device/Plugin.h"
#include "engine/device/Store.h"
#include "net/http/LoomNet.h"

namespace vellgard::PracticePhoneStore {
namespace {

using engine::plugin::Arguments;
using PracticePhone::tellGame;
constexpr int kAccepted = 1, kAcceptedAgain = 2;

struct Shelf {
  /// The price text of each product that the game's catalogue named, as the store shows it.
  std::map<std::string, std::string> prices;
  /// The offer that the next purchase belongs to, as the game told the store before buying.
  std::string offerType, eventId;
  /// Transactions whose verification is on its way: a second check must not send them again.
  std::set<std::string> verifying;
};

Shelf& shelf() {
  static Shelf instance;
  return instance;
}

std::string priceOf(const Hash& package) {
  if (package.has("price")) return package["price"].toText();
  const std::int64_t cents = Global::INT64(package.child("cents"));
  return fmt::format("{} {}.{:02}", package.child("currency_code").toText(), cents / 100, cents % 100);
}

/// Every catalogue answer passes by the store; answers of other kinds name no product and change nothing.
void rememberPackages(const std::string& answerText) {
  for (const Hash& package : PracticePhone::catalogueOf(answerText).at("packageData.packages").values())
    if (const std::string id = package.child("itunes_productid").toText(); !id.empty())
      shelf().prices[id] = priceOf(package);
}

/// The result of one transaction, for the game's purchase analytics.
void reportResult(const std::string& transactionId, const std::string& productId, int status) {
  tellGame("paymentOkForGATA", Hash{{"transactionId", transactionId},
                                    {"currencyAmount", Global::FilterStringToNumberStr(shelf().prices[productId])},
                                    {"currencyType", "USD"},
                                    {"payChannel", "AppStore"},
                                    {"goodId", productId},
                                    {"status", status}}
                                   .toJson());
}

/// Hands the server's answer to the game as it came. The transaction is finished once the server has answered for
/// it, accepted or not: a receipt it has seen gives nothing a second time.
void verified(const engine::store::Purchase& purchase, const Hash& answer) {
  shelf().verifying.erase(purchase.token);
  const std::string productId = answer.at("receiptData.productid").toText();
  const int success = Global::INT32(answer.at("receiptData.success"));
  const bool accepted = success == kAccepted || success == kAcceptedAgain;
  if (accepted) {
    tellGame("paymentOk", productId);
    tellGame("paymentRewardByVerify", answer.toJson());
  } else {
    tellGame("paymentErrorWithDlg", "012: verify failed.");
  }
  reportResult(purchase.token, productId, accepted ? 0 : 1);
  engine::store::finishOnPhone(purchase.token);
}

/// Sends one open transaction's receipt to the server. One that gets no answer stays open for the next check.
void verify(const engine::store::Purchase& purchase) {
  if (!shelf().verifying.insert(purchase.token).second) return;
  Hash receipt;
  try {
    receipt = JSONParse::Parse(purchase.signedData);
  } catch (const JsonSyntaxError&) {
  }
  LoomNet::ITunesVerifyProduct(
      purchase.signedData, purchase.signature, receipt.child("offerType").toText(), receipt.child("eventId").toText(),
      [purchase](const Hash& answer) { verified(purchase, answer); },
      // A purchase whose verify went unanswered stays open, and is sent again at the next check.
      hearingLostAnswers([token = purchase.token](const std::string&, const std::string&) {
        shelf().verifying.erase(token);
        tellGame("paymentError");
      }));
}

/// The store's purchase sheet, answered at once: bought, cancelled or declined as the practice store was told.
void buy(const std::string& productId, const std::string& userName) {
  const std::string offerType = std::exchange(shelf().offerType, "");
  const std::string eventId = std::exchange(shelf().eventId, "");
  if (!shelf().prices.contains(productId))
    return tellGame("paymentErrorWithDlg", "005:the store does not sell;productid:" + productId + ";");
  PracticePhone::answerSheet(productId,
                             [&] { verify(engine::store::buyOnPhone(productId, userName, offerType, eventId)); });
}

/// What the store does when the game looks at its products: it names those it sells with its own price texts, and
/// hands back every transaction that is still open.
void checkPackages() {
  Hash products = Hash::make();
  for (const auto& [productId, price] : shelf().prices)
    products.push(Hash{{"itunes_productid", productId}, {"price", price}});
  tellGame("valideProducts", Hash{{"Products", products}}.toJson());
  const std::vector<engine::store::Purchase> open = engine::store::openOnPhone();
  // Payments still in the store's queue: the game holds back its offers until they are through.
  if (!open.empty()) tellGame("paymentStatusByVerify", std::to_string(open.size()));
  for (const auto& purchase : open) verify(purchase);
}

void provide(std::string_view method, engine::plugin::Method behaviour) {
  engine::plugin::install(IOSNativeCaller::kStoreClass, method, std::move(behaviour));
}

}  // namespace

void install() {
  engine::store::setSigningKey(Keys::current().storeSigningKey);
  provide("SetProductPackages", [](const Arguments& text) {
    rememberPackages(text.at(0).toString());
    return engine::Value();
  });
  provide("SetOfferType", [](const Arguments& offer) {
    shelf().offerType = offer.at(0).toString();
    shelf().eventId = offer.at(1).toString();
    return engine::Value();
  });
  provide("BuyProduct", [](const Arguments& purchase) {
    buy(purchase.at(0).toString(), purchase.at(1).toString());
    return engine::Value();
  });
  provide("CheckPackages", [](const Arguments&) {
    checkPackages();
    return engine::Value();
  });
}

}  // namespace vellgard::PracticePhoneStore
