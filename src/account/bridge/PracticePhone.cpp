#include "account/bridge/PracticePhone.h"

#include <algorithm>
#include <set>
#include <utility>

#include "account/bridge/AndroidNativeCaller.h"
#include "account/bridge/IOSNativeCaller.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Keys.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/device/Preferences.h"
#include "engine/device/Signature.h"
#include "engine/device/Store.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Scene.h"

namespace vellgard::PracticePhone {
namespace {

namespace device = engine::device;
using engine::plugin::Arguments;

Hash deviceFacts() {
  return {
      {"TMAC0", device::hardwareAddress()},
      {"TMACALL", device::hardwareAddress()},
      {"TOSNAME", device::osName()},
      {"TOSVERSION", device::osVersion()},
      {"TMANUFACTOR", device::manufacturer()},
      {"TMODEL", device::model()},
      {"TSYSLANGUAGE", device::language()},
      {"TSYSCOUNTRYCODE", device::country()},
      {"TUDID", device::uniqueId()},
      {"OPENUDID", device::uniqueId()},
      {"LIMITADTRACKING", "1"},
  };
}

/// The phone's push service gives the device its token once, and the plug-in keeps it where the game reads it. It
/// follows from the device's id without showing it.
std::string pushToken() {
  constexpr char kPushToken[] = "TMP_DEVICE_TOKEN";
  if (!engine::preferences::has(kPushToken))
    engine::preferences::setString(kPushToken, "practice-push." + engine::signature::of("push", device::uniqueId()));
  return engine::preferences::getString(kPushToken);
}

std::string currencySign(const std::string& code) {
  static const std::map<std::string, std::string> signs{{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}};
  return signs.contains(code) ? signs.at(code) : code + " ";
}

void provide(std::string_view method, engine::plugin::Method behaviour) {
  engine::plugin::install(AndroidNativeCaller::kPluginClass, method, std::move(behaviour));
}

constexpr char kSeparator[] = "@=>@";

/// The developer payload of each product, from the last catalogue the game handed to the store.
std::map<std::string, std::string>& payloads() {
  static std::map<std::string, std::string> byProduct;
  return byProduct;
}

/// The realm names its buyers and its packages by number. A purchase made under any other tracking id or payout id
/// could never be credited, and the store would hand it back at every start, so a list that came damaged leaves the
/// payloads as they were: all of them when its tracking id is not a number, a package's own when its payout id is not.
bool isDecimal(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// What the store charges for each product: with no store to ask, the currency and cents of the catalogue.
struct Charge {
  std::string currencyCode;
  std::int64_t cents = 0;
};

std::map<std::string, Charge>& charges() {
  static std::map<std::string, Charge> byProduct;
  return byProduct;
}

void rememberPackages(const std::string& answerText) {
  const Hash answer = catalogueOf(answerText);
  for (const Hash& package : answer.at("packageData.packages").values())
    if (const std::string productId = package.child("itunes_productid").toText(); !productId.empty())
      charges()[productId] = {package.child("currency_code").toText(), package.child("cents").toLong()};
  const std::string trk = answer.at("packageData.externalTrkid").toText();
  if (!isDecimal(trk)) return;
  for (const Hash& package : answer.at("packageData.packages").values()) {
    const std::string productId = package.child("itunes_productid").toText();
    const std::string payoutId = package.child("payoutid").toText();
    if (!productId.empty() && isDecimal(payoutId)) payloads()[productId] = trk + kSeparator + payoutId;
  }
}

void deliver(const engine::store::Purchase& purchase) {
  tellGame("VerifyPayment", purchase.signature + kSeparator + purchase.signedData);
}

/// The store's purchase sheet, answered at once: bought, cancelled or declined as the practice store was told.
void buy(const std::string& productId) {
  const auto payload = payloads().find(productId);
  if (payload == payloads().end()) return tellGame("paymentErrorWithDlg", "005:the store does not sell " + productId);
  answerSheet(productId, [&] { deliver(engine::store::buy(productId, payload->second)); });
}

/// What a store does at its start-up check: it names the products it sells and hands back every open purchase.
void checkPackages() {
  if (device::isAndroid()) {
    Hash products = Hash::make();
    for (const auto& [productId, payload] : payloads()) products.push(productId);
    tellGame("valideProducts", Hash{{"Products", products}}.toJson());
  }
  for (const auto& purchase : engine::store::openPurchases()) deliver(purchase);
}

// The tablet store's plug-in answers through events to the game's listener.
constexpr char kTabletUser[] = "practice-tablet-user";

void tellListener(std::string event, std::string text = {}) {
  engine::plugin::sendMessage("AmazonStoreEventListener", std::move(event), std::move(text));
}

void buyOnTablet(const std::string& sku) {
  using engine::store::Outcome;
  switch (engine::store::takeOutcome()) {
    case Outcome::Cancelled:
      return tellListener("PurchaseFailed", "cancelled");
    case Outcome::Failed:
      return tellListener("PurchaseFailed", "the practice payment was declined");
    case Outcome::Bought:
      return tellListener(
          "PurchaseSuccessful",
          Hash{{"userId", kTabletUser},
               {"receipt",
                Hash{{"type", "consumable"}, {"token", engine::store::tabletToken(kTabletUser, sku)}, {"sku", sku}}}}
              .toJson());
  }
}

void provideTablet(std::string_view method, engine::plugin::Method behaviour) {
  engine::plugin::install(kTabletStoreClass, method, std::move(behaviour));
}

void provideBilling(std::string_view method, engine::plugin::Method behaviour) {
  engine::plugin::install(AndroidNativeCaller::kBillingClass, method, std::move(behaviour));
}

/// The phone's game service: one player, who signs in at once and whose achievements and scores are kept.
struct PlayGames {
  bool signedIn = false;
  std::set<std::string> unlocked;
  std::map<std::string, std::int64_t> scores;
};

PlayGames& playGames() {
  static PlayGames service;
  return service;
}

constexpr char kPlayGamesAccount[] = "ruler@play.example";

void providePlayGames() {
  provide("LoginGameServices", [](const Arguments&) {
    playGames().signedIn = true;
    return engine::Value();
  });
  provide("LogoutGameServices", [](const Arguments&) {
    if (std::exchange(playGames().signedIn, false)) tellGame("logoutGameServices");
    return engine::Value();
  });
  provide("IsSignInGameServices", [](const Arguments&) { return playGames().signedIn; });
  provide("GetAccountName", [](const Arguments&) { return playGames().signedIn ? kPlayGamesAccount : ""; });
  provide("UnlockAchievement", [](const Arguments& id) {
    if (playGames().signedIn) playGames().unlocked.insert(id.at(0).toString());
    return engine::Value();
  });
  provide("SubmitScore", [](const Arguments& score) {
    if (playGames().signedIn) playGames().scores[score.at(0).toString()] = score.at(1).toInt64();
    return engine::Value();
  });
}

/// The phone's social account: one practice friend list, and a composer for mail and texts that always sends.
struct Social {
  bool signedIn = false;
  int sent = 0;
};

Social& social() {
  static Social account;
  return account;
}

constexpr char kSocialName[] = "2:Practice Ruler";
constexpr char kSocialLogin[] = R"(2:{"fbid":"practice-ruler","fbname":"Practice Ruler","friends":{"count":3}})";

void provideSocial() {
  // The iPhone's sharing is the same account and the same composers.
  const auto provideOnEither = [](std::string_view method, engine::plugin::Method behaviour) {
    engine::plugin::install(IOSNativeCaller::kSharingClass, method, behaviour);
    engine::plugin::install(AndroidNativeCaller::kPluginClass, method, std::move(behaviour));
  };
  provideOnEither("IsLoginFacebook", [](const Arguments&) { return social().signedIn; });
  provideOnEither("LoginFacebook", [](const Arguments&) {
    social().signedIn = true;
    tellGame("shareLoginOk", kSocialLogin);
    return engine::Value();
  });
  provideOnEither("LoginoutFacebook", [](const Arguments&) {
    if (std::exchange(social().signedIn, false)) tellGame("shareLogoutOk", "2");
    return engine::Value();
  });
  // Sharing asks the player to sign in first; a signed-in account invites its friends. Either way the phone says
  // whom it shared as.
  provideOnEither("SendFacebookMessage", [](const Arguments&) {
    if (std::exchange(social().signedIn, true)) tellGame("FBInviteSended", "2,friend-1,friend-2,friend-3");
    tellGame("shareSendOk", kSocialName);
    return engine::Value();
  });
  provideOnEither("SendMail", [](const Arguments&) {
    tellGame("FBInviteSended", "3,mail-" + std::to_string(++social().sent));
    return engine::Value();
  });
  provideOnEither("SendMessage", [](const Arguments&) {
    tellGame("FBInviteSended", "4,text-" + std::to_string(++social().sent));
    return engine::Value();
  });
}

}  // namespace

void install() {
  providePlayGames();
  provideSocial();
  engine::store::setSigningKey(Keys::current().storeSigningKey);
  provideBilling("SetProductPackages", [](const Arguments& text) {
    rememberPackages(text.at(0).toString());
    return engine::Value();
  });
  provideBilling("BuyProduct", [](const Arguments& product) {
    buy(product.at(0).toString());
    return engine::Value();
  });
  provideBilling("Confirm", [](const Arguments& token) { return engine::store::consume(token.at(0).toString()); });
  provideBilling("CheckPackages", [](const Arguments&) {
    checkPackages();
    return engine::Value();
  });
  // The plug-in registers with the push service as the game starts, which is when it first asks about the device.
  provide("GetDeviceInfo", [](const Arguments&) {
    pushToken();
    return deviceFacts().toJson();
  });
  provide("GetRegistrationId", [](const Arguments&) { return pushToken(); });
  provide("GetUDID", [](const Arguments&) { return device::uniqueId(); });
  // A game on a clock of its own is being replayed, and the tester's status line shows this figure: so that its
  // screens repeat, it is told a steady figure rather than what this process happens to hold at the moment.
  provide("getAppMemeory", [](const Arguments&) {
    constexpr std::int64_t kReplayedBytes = std::int64_t{256} << 20;
    return engine::clock::isVirtual() ? kReplayedBytes : device::memoryInUse();
  });
  provide("GetCurrencySign", [](const Arguments& code) { return currencySign(code.at(0).toString()); });
  // With no store to ask, the server's own price and currency stand.
  provide("getPriceFromGoogle",
          [](const Arguments& offer) { return currencySign(offer.at(2).toString()) + offer.at(1).toString(); });
  provide("getCurrencyCodeFromGoogle", [](const Arguments& offer) {
    const auto charge = charges().find(offer.at(0).toString());
    return charge == charges().end() ? std::string() : charge->second.currencyCode;
  });
  // A price in millionths of its currency, as the store gives it.
  provide("getPriceAmountMicros", [](const Arguments& offer) {
    const auto charge = charges().find(offer.at(0).toString());
    return charge == charges().end() ? 0.0 : double(charge->second.cents) * 10'000;
  });

  provideBilling("IsSupportV3", [](const Arguments&) { return true; });
  provideTablet("GetUserId", [](const Arguments&) {
    tellListener("SdkAvailable", "sandbox");
    tellListener("GetUserIdResponse", kTabletUser);
    return engine::Value();
  });
  // The practice store sells whatever the game asks about.
  provideTablet("ItemDataRequest", [](const Arguments& skus) {
    tellListener("ItemDataRequestFinished", skus.at(0).toString());
    return engine::Value();
  });
  provideTablet("PurchaseRequest", [](const Arguments& sku) {
    buyOnTablet(sku.at(0).toString());
    return engine::Value();
  });
  engine::plugin::install(AndroidNativeCaller::kApplicationClass, "getInitTime", [](const Arguments&) {
    const double startedAt = engine::clock::unixTime() - engine::clock::realtime();
    return std::to_string(engine::saturate<std::int64_t>(startedAt * 1000));
  });
}

// Before the game root is made, the first scene takes what the phone tells, as it asks the game service.
void tellGame(std::string message, std::string text) {
  engine::plugin::sendMessage(engine::scene::find("GameMain") ? "GameMain" : "Prelude", std::move(message),
                              std::move(text));
}

void answerSheet(const std::string& productId, const std::function<void()>& bought) {
  using engine::store::Outcome;
  switch (engine::store::takeOutcome()) {
    case Outcome::Cancelled:
      return tellGame("paymentCancel");
    case Outcome::Failed:
      return tellGame("paymentErrorWithDlg", "005:the practice payment was declined;productid:" + productId + ";");
    case Outcome::Bought:
      return bought();
  }
}

Hash catalogueOf(const std::string& answerText) {
  try {
    return JSONParse::Parse(answerText);
  } catch (const JsonSyntaxError&) {
    return {};
  }
}

void storeDeviceFacts() {
  for (const auto& [key, fact] : deviceFacts())
    if (!engine::preferences::has(key)) engine::preferences::setString(key, fact.toText());
}

}  // namespace vellgard::PracticePhone
