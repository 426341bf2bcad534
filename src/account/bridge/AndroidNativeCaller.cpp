#include "account/bridge/AndroidNativeCaller.h"

#include "account/bridge/PracticePhone.h"
#include "core/Global.h"
#include "engine/device/Plugin.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

using engine::log::info;
using engine::plugin::Arguments;

/// Stands for the phone's current activity among the arguments of a call.
constexpr char kActivity[] = "activity";

engine::Value callPlugin(std::string_view method, Arguments arguments = {}) {
  return engine::plugin::call(AndroidNativeCaller::kPluginClass, method, std::move(arguments));
}

engine::Value callBilling(std::string_view method, Arguments arguments = {}) {
  return engine::plugin::call(AndroidNativeCaller::kBillingClass, method, std::move(arguments));
}

}  // namespace

AndroidNativeCaller::AndroidNativeCaller() { PracticePhone::install(); }

void AndroidNativeCaller::ShowInputBoxAt(float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                                         int /*inputGuid*/) {
  callPlugin("ShowKeyboard");
}

void AndroidNativeCaller::HideInputBox() { callPlugin("HideKeyboard"); }

std::int64_t AndroidNativeCaller::GetAppMemeory() { return callPlugin("getAppMemeory").toInt64(); }

void AndroidNativeCaller::BuyAppProduct(Text productId, Text /*userName*/) { callBilling("BuyProduct", {productId}); }

bool AndroidNativeCaller::IsSupportV3() { return callBilling("IsSupportV3").toBool(); }

void AndroidNativeCaller::GetPurchase() { callBilling("GetPurchase"); }

void AndroidNativeCaller::SetProductPackages(Text json) { callBilling("SetProductPackages", {json}); }

void AndroidNativeCaller::Confirm(Text notification) { callBilling("Confirm", {notification}); }

void AndroidNativeCaller::ItunesCheckPackages() { callBilling("CheckPackages"); }

std::string AndroidNativeCaller::GetAndroidPriceFromGoogle(Text sku, Text price, Text currencyCode) {
  return callPlugin("getPriceFromGoogle", {sku, price, currencyCode}).toString();
}

std::string AndroidNativeCaller::GetAndroidCurrencyCodeFromGoogle(Text sku, Text price) {
  return callPlugin("getCurrencyCodeFromGoogle", {sku, price}).toString();
}

std::string AndroidNativeCaller::GetAndroidPriceAmountMicros(Text sku) {
  return Global::GetString(callPlugin("getPriceAmountMicros", {sku}).toDouble());
}

std::string AndroidNativeCaller::GetCurrencySign(Text name) {
  if (!currencyHash_.contains(name)) currencyHash_[name] = callPlugin("GetCurrencySign", {name}).toString();
  return currencyHash_[name];
}

double AndroidNativeCaller::GetCents(Text product) { return callPlugin("GetCents", {product}).toDouble(); }

std::string AndroidNativeCaller::GetNames(Text product) { return callPlugin("GetNames", {product}).toString(); }

bool AndroidNativeCaller::IsShareLogin(int /*type*/) {
  const engine::Value signedIn = callPlugin("IsLoginFacebook").toBool();
  info("tamsk IsFacebookLogin={}", Global::GetString(signedIn));
  return signedIn.toBool();
}

void AndroidNativeCaller::LoginShare(int /*type*/) { callPlugin("LoginFacebook"); }

void AndroidNativeCaller::SendShareStatus(Text status, int type) {
  if (type == ShareFaceBook)
    callPlugin("SendFacebookMessage", {status.empty() ? "Please install QZ." : status});
  else if (type == ShareMail)
    callPlugin("SendMail", {"", status, kActivity});
  else if (type == ShareMessage)
    callPlugin("SendMessage", {status, kActivity});
  else
    info("Do not support share type.");
}

void AndroidNativeCaller::LogoutShare(int type) {
  callPlugin("LoginoutFacebook");
  NativeCaller::LogoutShare(type);
}

void AndroidNativeCaller::ActivatePushNotification(Text notices) {
  callPlugin("PushNotification", {notices, kActivity});
  info("notification _param = {}", notices);
}

std::string AndroidNativeCaller::GetRegistrationId() { return callPlugin("GetRegistrationId").toString(); }

std::string AndroidNativeCaller::GetDeviceInfo() { return callPlugin("GetDeviceInfo", {kActivity}).toString(); }

std::string AndroidNativeCaller::GetApplicationInitTime() {
  const engine::Value time = engine::plugin::call(kApplicationClass, "getInitTime");
  if (time.isNull()) return NativeCaller::GetApplicationInitTime();
  info("启动时间application={}", time.toString());
  return time.toString();
}

std::string AndroidNativeCaller::GetGaid() { return callPlugin("getGaid").toString(); }

std::string AndroidNativeCaller::GetUniqueId() { return callPlugin("GetUDID").toString(); }

std::string AndroidNativeCaller::GetIMEI() { return callPlugin("GetIMEI").toString(); }

void AndroidNativeCaller::OpenRaterAlert(Text title, Text msg, Text rateNow, Text rateLater, Text noRate,
                                         Text clientVer, Text url) {
  callPlugin("showRateDialog", {kActivity, title, msg, rateNow, rateLater, noRate, clientVer, url});
}

void AndroidNativeCaller::TrackPurchaseForMAT() { callPlugin("TrackPurchaseForMAT"); }

void AndroidNativeCaller::TrackFTEComplete() {
  callPlugin("TrackFTEComplete");
  NativeCaller::TrackFTEComplete();
}

void AndroidNativeCaller::AdwordsTrackPurchase(Text sku, Text productName, double price) {
  callPlugin("AdwordsTrackPurchase", {sku, productName, price});
  NativeCaller::AdwordsTrackPurchase(sku, productName, price);
}

void AndroidNativeCaller::SetAndroidPackageName(Text packageName) {
  pluginPackageName_ = packageName;
  NativeCaller::SetAndroidPackageName(packageName);
}

void AndroidNativeCaller::ResetAchievements() { callPlugin("ResetAchievements"); }

void AndroidNativeCaller::AuthehticatLocalUser() { callPlugin("LoginGameServices"); }

void AndroidNativeCaller::LogoutGameServices() { callPlugin("LogoutGameServices"); }

void AndroidNativeCaller::ShowLeaderboard() { callPlugin("ShowLeaderboard"); }

bool AndroidNativeCaller::IsSignInGameServices() { return callPlugin("IsSignInGameServices").toBool(); }

void AndroidNativeCaller::ShowAchievements() { callPlugin("ShowAchievements"); }

void AndroidNativeCaller::UnlockAchievement(Text achievementId) {
  info("=========Enter UnlockAchievement : {}", achievementId);
  callPlugin("UnlockAchievement", {achievementId});
}

void AndroidNativeCaller::IncrementAchievement(Text achievementId, int steps) {
  callPlugin("IncrementAchievement", {achievementId, steps});
}

void AndroidNativeCaller::SubmitScore(Text leaderboardId, std::int64_t score) {
  callPlugin("SubmitScore", {leaderboardId, score});
}

std::string AndroidNativeCaller::GetGoogleAccountName() { return callPlugin("GetAccountName").toString(); }

void AndroidNativeCaller::ResetAchievement(Text achievementId) { callPlugin("ResetAchievement", {achievementId}); }

void AndroidNativeCaller::ResetLeaderboard(Text leaderboardId) { callPlugin("ResetLeaderboard", {leaderboardId}); }

void AndroidNativeCaller::PeliskLogin(Text peliskId, Text loginType) {
  callPlugin("PeliskLogin", {peliskId, loginType});
}

void AndroidNativeCaller::RoleCreate(Text accountId, Text serverId) { callPlugin("RoleCreate", {accountId, serverId}); }

void AndroidNativeCaller::RoleLogin(Text accountId, Text serverId, int levelId) {
  callPlugin("RoleLogin", {accountId, serverId, levelId});
}

void AndroidNativeCaller::RoleLogout(Text accountId) { callPlugin("RoleLogout", {accountId}); }

void AndroidNativeCaller::SetRoleLevel(int level, Text accountId) { callPlugin("SetRoleLevel", {accountId, level}); }

void AndroidNativeCaller::RechangeFinished(Text transactionId, Text goodId, Text currencyAmount, Text currencyType,
                                           Text payChannel, int status) {
  callPlugin("OnRecharge", {transactionId, goodId, currencyAmount, currencyType, payChannel, status});
  info("RechangeFinished------------{}{}{}{}{}{}", transactionId, goodId, currencyAmount, currencyType, payChannel,
       status);
}

void AndroidNativeCaller::InvokeResetOtherLevelsAppKey(Text appKey, Text channelKey, Text authKey, Text puid) {
  callPlugin("ResetOtherLevelsAppKey", {appKey, channelKey, authKey, puid});
}

void AndroidNativeCaller::InvokeLinkOtherLevelsTrackingId(Text puid) {
  callPlugin("LinkOtherLevelsTrackingId", {puid, kActivity});
}

void AndroidNativeCaller::InvokeUnLinkOtherLevelsTrackingId(Text puid) {
  callPlugin("UnlinkOtherLevelsTrackingId", {puid, kActivity});
}

}  // namespace vellgard
