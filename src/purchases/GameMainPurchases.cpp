// The game root's share of the store's purchase flow: starting a purchase, the store's answers, the recovery of
// purchases left open, and the crediting of what the server verified.
#include "Views/Common/VistaMenuPane.h"
#include "account/AnalyticsManager.h"
#include "account/bridge/NativeCaller.h"
#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "economy/Resource.h"
#include "engine/device/Device.h"
#include "net/http/LoomNet.h"
#include "purchases/AmazonPayment.h"
#include "purchases/Payment.h"
#include "purchases/menus/PaymentMenu.h"
#include "purchases/stores/GooglePlayPayment.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kNotPaidYet = 1, kPaid = 2;
constexpr int kSpecialOffer = 2, kBeginnerOffer = 1;

// Either sign is enough: the platform at run time or the version the build was published as.
// Buying, verifying and recovering all ask here, so a purchase stays with the same store's code
// from start to end.
bool onAmazonRoute() {
  return Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::Amazon) ||
         BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon";
}

// Text that is not valid JSON gives an empty Hash instead of an exception. Callers test the result
// or pass the empty Hash on, so a garbled message from the store does not break the flow.
Hash parsed(const std::string& text) {
  try {
    return JSONParse::Parse(text);
  } catch (const JsonSyntaxError&) {
    return {};
  }
}

// Builds a list for the tracking: first the package's currency, 0 when the package is not known,
// then one entry of number 1 for each buy event whose itunes_id is this product. A package of 500
// with one matching event gives two entries.
Hash productDetail(const PaymentElement* element, const std::string& productId) {
  Hash detail = Hash::make();
  detail.push(Hash{{"resource_name", "Starsivler"}, {"resource_num", element ? element->currency : 0}});
  for (const Hash& entry : Payment::instance().getBuyEventList().values())
    if (entry.at("event.itunes_id").toText() == productId)
      detail.push(Hash{{"resource_name", entry.at("event.rewardChestID").toText()}, {"resource_num", 1}});
  return detail;
}

// The digits count hundredths for buyAppProduct, which divides by 100: 499 is reported as 4.99.
// Text without digits gives 0.
int payAmount(const std::string& text) {
  const std::string digits = Global::FilterStringToNumberStr(text);
  return digits.empty() ? 0 : Global::INT32(Hash::leaf(digits));
}

// The time is in UTC, whatever the device's zone. tm_year counts from 1900 and tm_mon from 0,
// hence the additions: 86400 becomes "1970-01-02 00:00:00".
std::string orderTime(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour, parts.tm_min, parts.tm_sec);
}

/// The hold of the screens while the store works on a purchase.
void endPurchaseBlock(GameMain& game) {
  // Store answers can also arrive when no purchase was started here, as after a recovery. The flag
  // makes sure that only the block set by buyAppProduct is lifted, and only once.
  if (!game.isBuyAppProduct) return;
  MenuMgr::Instance().SetNetBlock(false);
  game.isBuyAppProduct = false;
}

/// What every credited purchase brings at once: the new balance, and the callbacks of whoever waits on the purchase.
void creditGems(GameMain& game, const Hash& result) {
  // The balance is updated before the callbacks run, so a screen that refreshes itself in one of
  // them already finds the new figure.
  game.CheckAndUpdateGems(result);
  game.PaymentSuccessCallBack(result);
  if (PaymentMenu::getBuyItemOkCallback()) {
    // The callback serves one purchase. It is cleared after its run, or the next credited purchase
    // would run it again.
    PaymentMenu::BuyItemOkCallback();
    PaymentMenu::resetBuyItemOkCallback();
  }
}

}  // namespace

void GameMain::buyAppProduct(const std::string& productId) {
  if (onAmazonRoute()) {
    AmazonPayment::getInstance().BuyAppProduct(productId);
  } else {
    const auto element = Payment::instance().getPaymentInfoByProductId(productId);
    // Callers pass only listed packages; one that is not listed is not for sale.
    if (!element) return Global::Log("buyAppProduct: no package " + productId);
    AnalyticsManager::Instance().TrackEvent("recharge",
                                            {{"product_value", int(element->cents)},
                                             {"resource_value", element->currency},
                                             {"currency_type", element->currencyCode},
                                             {"pay_amount", float(payAmount(element->price)) / 100.0f},
                                             {"pay_method", ""},
                                             {"is_first", Datas::GetfirstCharge() == kNotPaidYet},
                                             {"product_id", element->itunesProductId},
                                             {"product_type", "base paid"},
                                             {"platform", "google"},
                                             {"product_detail", productDetail(element.get(), productId).toValue()}});
    const bool iOS = Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::ITunes);
    NativeCaller& store = NativeCaller::getInstance();
    // On iOS the native side is told the kind of offer before the purchase itself: "2" with the
    // event's id for a special offer, "1" for the beginner's. Other purchases go straight to
    // BuyAppProduct.
    if (iOS && Datas::GetPaymentOfferType() == kSpecialOffer)
      store.BuyAppProductType("2", std::to_string(Datas::GetSpecialEventId()));
    else if (iOS && Datas::GetPaymentOfferType() == kBeginnerOffer)
      store.BuyAppProductType("1", "");
    store.BuyAppProduct(productId, iOS ? Datas::getHashedNaid() : "");
  }
  // The block set here is lifted by endPurchaseBlock, which paymentOk, paymentCancel, paymentError
  // and paymentErrorWithDlg all call. A new way for a purchase to end must call it too, or the
  // screens stay held. An unlisted package has already returned above, without a block.
  MenuMgr::Instance().SetNetBlock(true);
  isBuyAppProduct = true;
}

void GameMain::paymentOk(const std::string& msg) {
  // The block is lifted before the message is looked at, so an empty answer frees the screens as
  // well.
  endPurchaseBlock(*this);
  if (msg.empty()) return;
  // buyAppProduct reports "is_first" from this mark, so once a purchase has succeeded, later ones
  // no longer count as the first.
  if (Datas::GetfirstCharge() == kNotPaidYet) Datas::setFirstCharge(kPaid);
  Payment::instance().responseToObjectC(msg);
}

void GameMain::paymentOkForGATA(const std::string& msg) {
  if (msg.empty()) return;
  if (const Hash record = parsed(msg)) paymentOkForGATAHash(record);
}

void GameMain::paymentOkForGATAHash(const Hash& param) {
  const std::string transactionId = param.child("transactionId").toText();
  const std::string amount = param.child(engine::device::isAndroid() ? "MicPrice" : "currencyAmount").toText();
  const std::string currencyType = param.child("currencyType").toText();
  const std::string payChannel = param.child("payChannel").toText();
  const std::string goodId = param.child("goodId").toText();
  const int status = Global::INT32(param.child("status"));
  // The purchase has already been made, so a package that is not listed is still reported, with 0
  // for its value and currency. buyAppProduct, by contrast, refuses such a package.
  const auto element = Payment::instance().getPaymentInfoByProductId(goodId);
  AnalyticsManager::Instance().TrackEvent("recharge_result_client",
                                          {{"order_id", transactionId},
                                           {"order_create_time", orderTime(GameMain::unixtime())},
                                           {"product_value", element ? int(element->cents) : 0},
                                           {"resource_value", element ? element->currency : 0},
                                           {"currency_type", currencyType},
                                           {"pay_amount", Global::INT64(Hash::leaf(amount)) / 100.0},
                                           {"pay_method", ""},
                                           {"product_id", goodId},
                                           {"product_type", "base paid"},
                                           {"platform", "google"},
                                           {"product_detail", productDetail(element.get(), goodId).toValue()}});
  // The native side receives the amount as the text that came in, while the event above carries it
  // divided by 100.
  NativeCaller::getInstance().RechangeFinished(transactionId, goodId, amount, currencyType, payChannel, status);
}

void GameMain::paymentRewardByVerify(const std::string& result) {
  // Only the length is logged, which keeps the content of the server's answer out of the log.
  Global::Log(fmt::format("paymentRewardByVerify ({} characters)", result.size()));
  if (const Hash answer = parsed(result)) paymentRewardByVerify(answer);
}

void GameMain::paymentStatusByVerify(const std::string&) { hasPaymentQueue = true; }

void GameMain::paymentCancel(const std::string&) {
  Global::Log(fmt::format("paymentCancel isBuyAppProduct={}", isBuyAppProduct));
  endPurchaseBlock(*this);
}

void GameMain::paymentError(const std::string&) { endPurchaseBlock(*this); }

void GameMain::paymentErrorWithDlg(const std::string& result) {
  Global::Log(result + "-------------------------------------------------------payment");
  endPurchaseBlock(*this);
  if (result.empty()) return;
  constexpr std::size_t kCodeLength = 3;
  // The first three characters hold the code and the rest is the message: "012Timeout" gives code
  // 12 and "Timeout". With no more than three characters to read, stoi cannot overflow, and a text
  // without digits counts as code 0.
  const std::string codeText = Global::FilterStringToNumberStr(result.substr(0, kCodeLength));
  const int code = codeText.empty() ? 0 : std::stoi(codeText);
  const std::string message = result.size() > kCodeLength ? result.substr(kCodeLength) : "";
  // Whoever waited on this purchase must not be called by a later one that succeeds, so the
  // callback is dropped with the failure.
  PaymentMenu::resetBuyItemOkCallback();
  constexpr int kVerifyFailed = 12, kStoreRefused = 99, kQuiet = 2;
  std::string text;
  if (code == kVerifyFailed) {
    text = Datas::getArString("Error.Payment_verify_error");
  } else if (code == kStoreRefused) {
    text = Datas::getArString("Error.Google_play_purchase");
  } else {
    const int store = Datas::Instance().GetPlatform();
    if (store == static_cast<int>(Datas::AppStore::ITunes))
      text = Datas::getArString("Error.Payment_itunes_connect_error");
    else if (store == static_cast<int>(Datas::AppStore::GooglePlay))
      text = Datas::getArString("Error.Payment_googleplay_connect_error");
    // Codes 12 and 99 have their own words and are not reported from here. The report goes out
    // before the test for the quiet code, so code 2 reaches the server although the player sees no
    // dialog.
    LoomNet::reportPaymentErrorToServer(code, message);
    if (code == kQuiet) return;
  }
  // The tablet store has no words of its own for a failure, and a blank dialog would tell the player nothing.
  if (!text.empty()) ErrorMgr::instance().PushError("", text);
}

void GameMain::VerifyPayment(const std::string& information) {
  Global::Log(fmt::format("VerifyPayment ({} characters)", information.size()));
  GooglePlayPayment::VerifyPayment(information);
}

void GameMain::AmazonVerifyPayment(const std::string& userId, const Hash& receipt) {
  if (onAmazonRoute()) AmazonPayment::getInstance().VerifyPayment(userId, receipt);
}

void GameMain::raterDialogReturn(const std::string& action) { LoomNet::SendRaterBI(action); }

void GameMain::recoverBuyObserver() {
  Payment& payment = Payment::instance();
  Global::Log(fmt::format("recoverBuyObserver packages: {}", payment.getPaymentItems().size()));
  // Recovery hangs on the first load of the packages: its answer leads to recoverPaymentObserver.
  // Once packages are present, this call does nothing.
  if (!payment.getPaymentItems().empty()) return;
  payment.reqPaymentList(guard([this](const Hash& result) { recoverPaymentObserver(result); }),
                         // The store is checked again at the next start.
                         hearingLostAnswers([](const std::string&, const std::string&) {}), false, false);
}

void GameMain::recoverPaymentObserver(const Hash& result) {
  Global::Log("recoverPaymentObserver: " + (result ? std::to_string(result.size()) + " keys" : std::string("none")));
  // The answer is used only for the log line; what matters is that the list has arrived. The open
  // purchases are then looked for on the route that buyAppProduct would take.
  if (onAmazonRoute())
    AmazonPayment::getInstance().recoverPayment();
  else
    NativeCaller::getInstance().ItunesCheckPackages();
}

void GameMain::valideProducts(const std::string& msg) {
  Global::Log("valideProducts from gamemain:" + msg);
  // "v2" is a marker and not JSON, so it is turned into an empty Hash without parsing. Unreadable
  // text ends up the same way.
  Payment::instance().setValideProducts(msg == "v2" ? Hash() : parsed(msg));
}

void GameMain::CheckAndUpdateGems(const Hash& hash) {
  const Hash gems = hash.at("receiptData.gems");
  // A missing, zero or negative figure leaves the balance untouched, so an answer without gems
  // cannot wipe out what the player has.
  if (!gems || Global::INT64(gems) <= 0) return;
  const std::int64_t balance = Global::INT64(gems);
  Resource::instance().updateHardCurrency(balance);
  Resource::instance().tookGemsBalance();
  const std::int64_t worldGems = Global::INT64(getSeed().at("player.worldGems"));
  // The figure is a balance and not an increase, so applying the same answer twice changes
  // nothing. The player's total also includes the seed's world gems: 1200 and 300 make 1500. The
  // sum is formed in 64 bits and clamped before it is narrowed to int.
  QVRPlayer::CurrentPlayer().SetGems(int(std::clamp<std::int64_t>(balance + worldGems, INT32_MIN, INT32_MAX)));
}

void GameMain::PaymentSuccessCallBack(const Hash&) {
  MenuMgr& menus = MenuMgr::Instance();
  // Only one screen is told. The chest offer comes first and is called directly with an empty
  // Hash; failing that, the first store pane with a callback gets a freshly loaded package list.
  if (const auto offer = menus.GetVistaMenu("RewardChestOffer"); offer && offer->buyStarsilverCallBack)
    return offer->buyStarsilverCallBack(Hash());
  for (const char* paneName : {"PaymentNewMenuCS", "PaymentMenuCS"}) {
    const auto store = menus.GetVistaMenu(paneName);
    if (!store || !store->buyStarsilverCallBack) continue;
    // The list arrives later, when the pane may already be gone, so the callback goes through the
    // pane's own guard.
    Payment::instance().reqPaymentList(store->guard(store->buyStarsilverCallBack), {}, true, true);
    return;
  }
}

void GameMain::NotifyIapResult(const Hash& param) {
  if (!param) return;
  if (param.child("ok").toBool())
    // Under the store's name, which the dialog shows in place of its warning sign: this is good news.
    return ErrorMgr::instance().PushError(Datas::getArString("paymentLabel.StoreTitle"),
                                          countPhrase("Common.IAP_Coupon_Success", param.child("gems").toLong()));
  // An error code for which there is no local text raises no dialog.
  if (const std::string text = LoomNet::localError(param.child("error_code").toText()); !text.empty())
    ErrorMgr::instance().PushError("", text);
}

void GameMain::paymentRewardByVerify(const Hash& result) {
  creditGems(*this, result);
  std::string extra;
  const Hash iap = result.child("iap");
  // Gems are credited in every case, but the other rewards need either no "iap" part at all or one
  // whose "ok" is true. A refused "iap" leads only to its error text.
  if (!iap || iap.child("ok").toBool()) {
    Payment::instance().addBeginnerOfferReward(result);
    CheckAndOpenRaterAlert(result.child("rateActive"));
    NotifyIapResult(iap);
    const std::int64_t alliancePoints = Global::INT64(result.child("a_pap"));
    const std::int64_t ownPoints = Global::INT64(result.child("own_pap"));
    AllianceExtInfo::instance().AddPurchasePoints(alliancePoints, ownPoints, Global::INT32(result.child("cLevel")));
    // The alliance phrase needs both figures above zero. It is joined to the toast below, so it is
    // seen only when the answer has no "iap".
    if (alliancePoints > 0 && ownPoints > 0)
      extra = countPhrase("Starsilver.BuyStarsilverGetAP", ownPoints,
                          {std::to_string(alliancePoints), std::to_string(Global::INT64(result.child("mb_pap")))});
    if (result.child("isLvUp").toBool())
      AllianceExtInfo::instance().AnnounceLevel(
          Datas::getArString("Alliance.AllianceUpgradeMessage", {result.child("cLevel").toText()}));
  } else {
    NotifyIapResult(iap);
  }
  // With an "iap" part, NotifyIapResult has already dealt with telling the player, and the toast
  // would come on top of it.
  if (iap) return;
  MenuMgr::Instance().PushPaymentOkMessage(Datas::getArString("ToastMsg.Payment_OK") + extra);
}

// For a receipt whose rewards an earlier answer has brought. Unlike paymentRewardByVerify, it adds
// no alliance points and no beginner's reward, which would otherwise be counted twice on the
// device.
void GameMain::paymentCreditedBefore(const Hash& result) {
  // Whatever else the purchase earned was written to the realm with its first answer, and comes with the next
  // refresh; only the balance, which is the realm's own figure, is taken from this one.
  creditGems(*this, result);
  MenuMgr::Instance().PushPaymentOkMessage(Datas::getArString("ToastMsg.Payment_OK"));
}

}  // namespace vellgard
