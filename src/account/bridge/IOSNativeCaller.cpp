#include "account/bridge/IOSNativeCaller.h"

#include "account/bridge/PracticePhone.h"
#include "account/bridge/PracticePhoneStore.h"
#include "core/Keys.h"
#include "engine/device/GameServices.h"
#include "engine/device/Plugin.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

void callStore(std::string_view method, engine::plugin::Arguments arguments = {}) {
  engine::plugin::call(IOSNativeCaller::kStoreClass, method, std::move(arguments));
}

engine::Value callSharing(std::string_view method, engine::plugin::Arguments arguments = {}) {
  return engine::plugin::call(IOSNativeCaller::kSharingClass, method, std::move(arguments));
}

}  // namespace

IOSNativeCaller::IOSNativeCaller() {
  PracticePhoneStore::install();
  engine::gameServices::setSigningKey(Keys::current().gameServicesSigningKey);
}

void IOSNativeCaller::BuyAppProduct(Text productId, Text userName) { callStore("BuyProduct", {productId, userName}); }

void IOSNativeCaller::BuyAppProductType(Text offerType, Text eventId) {
  callStore("SetOfferType", {offerType, eventId});
}

void IOSNativeCaller::SetProductPackages(Text json) { callStore("SetProductPackages", {json}); }

void IOSNativeCaller::ItunesCheckPackages() { callStore("CheckPackages"); }

bool IOSNativeCaller::IsShareLogin(int /*type*/) { return callSharing("IsLoginFacebook").toBool(); }

void IOSNativeCaller::LoginShare(int /*type*/) { callSharing("LoginFacebook"); }

void IOSNativeCaller::SendShareStatus(Text status, int type) {
  enum { SocialAccount = 2, Mail = 3, TextMessage = 4 };
  if (type == SocialAccount)
    callSharing("SendFacebookMessage", {status});
  else if (type == Mail)
    callSharing("SendMail", {"", status});
  else if (type == TextMessage)
    callSharing("SendMessage", {status});
  else
    engine::log::info("Do not support share type.");
}

void IOSNativeCaller::LogoutShare(int type) {
  callSharing("LoginoutFacebook");
  NativeCaller::LogoutShare(type);
}

void IOSNativeCaller::AuthehticatLocalUser() {
  const auto player = engine::gameServices::localPlayer();
  if (!player) return PracticePhone::tellGame("GameCenter_AuthERROR", "The player is not signed in.");
  PracticePhone::tellGame(
      "GameCenter_AuthSuccess",
      Hash{{"PlayerId", player->id}, {"Alias", player->alias}, {"Signature", player->signature}}.toJson());
}

void IOSNativeCaller::ShowGameCenterLeaderboards() { engine::gameServices::showLeaderboards(); }

void IOSNativeCaller::ShowGameCenterChallenges() { engine::gameServices::showChallenges(); }

}  // namespace vellgard
