#include "account/bridge/NativeCaller.h"

#include <memory>

#include "account/bridge/AndroidNativeCaller.h"
#include "account/bridge/IOSNativeCaller.h"
#include "core/BuildSetting.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

using engine::log::info;

constexpr char kLinkedTrackingId[] = "OLTrackingID";

/// Logs an operation that has nothing to do here, and gives its empty result.
template <class Result>
Result logged(std::string_view operation) {
  info("{}", operation);
  return Result();
}

/// The caller of each platform. All are made together when one is first asked for, as the practice phone that the
/// Android caller installs answers the other platforms' services too.
struct Callers {
  std::unique_ptr<NativeCaller> plain, android, phone;
};

Callers& stored() {
  static Callers made;
  return made;
}

Callers& callers() {
  Callers& made = stored();
  if (!made.plain)
    made = {std::make_unique<NativeCaller>(), std::make_unique<AndroidNativeCaller>(),
            std::make_unique<IOSNativeCaller>()};
  return made;
}

}  // namespace

NativeCaller& NativeCaller::getInstance() {
  Callers& made = callers();
  if (engine::device::isIOS()) return *made.phone;
  return engine::device::isAndroid() ? *made.android : *made.plain;
}

void NativeCaller::free() { stored() = {}; }

void NativeCaller::ChangeInputBoxAt(float, float, float, float) { info("Cant't change inputbox  In this platform"); }
void NativeCaller::SetInputBoxText(Text) { info("Cant't get inputbox txt  In this platform"); }
void NativeCaller::SetInputBoxMaxChars(int) { info("Cant't get inputbox txt  In this platform"); }

float NativeCaller::GetMainScreenWidth() { return engine::Screen::size().x; }
float NativeCaller::GetMainScreenHeight() { return engine::Screen::size().y; }
std::vector<std::string> NativeCaller::GetEnableServerCats() { return BuildSetting::ANDROID_CATES; }

// A desktop has no store of its own: the practice store stands in, with the flow of the Android one.
void NativeCaller::BuyAppProduct(Text productId, Text) {
  engine::plugin::call(AndroidNativeCaller::kBillingClass, "BuyProduct", {productId});
}
void NativeCaller::SetProductPackages(Text json) {
  engine::plugin::call(AndroidNativeCaller::kBillingClass, "SetProductPackages", {json});
}
void NativeCaller::Confirm(Text token) { engine::plugin::call(AndroidNativeCaller::kBillingClass, "Confirm", {token}); }
void NativeCaller::ItunesCheckPackages() { engine::plugin::call(AndroidNativeCaller::kBillingClass, "CheckPackages"); }
void NativeCaller::BuyAppProductType(Text, Text) { info("Cant't Buy In-App BuyAppProductType  In this platform"); }
double NativeCaller::GetCents(Text) { return logged<double>("GetCents"); }
std::string NativeCaller::GetNames(Text) { return logged<std::string>("GetNames"); }

bool NativeCaller::IsShareLogin(int) { return logged<bool>("IsShareLogin"); }
void NativeCaller::LoginShare(int) { info("LoginShare"); }
void NativeCaller::SendShareStatus(Text, int) { info("SendShareStatus"); }
void NativeCaller::LogoutShare(int) { info("LogoutShare"); }

std::string NativeCaller::GetRegistrationId() { return logged<std::string>("GetRegistrationId"); }
std::string NativeCaller::GetDeviceInfo() { return logged<std::string>("GetDeviceInfo"); }
void NativeCaller::OpenRaterAlert(Text, Text, Text, Text, Text, Text, Text) { info("OpenRaterAlert"); }

void NativeCaller::TrackFTEComplete() { info("TrackFTEComplete"); }
void NativeCaller::AdwordsTrackPurchase(Text, Text, double) { info("AdwordsTrackPurchase"); }
void NativeCaller::SetAndroidPackageName(Text) { info("SetAndroidPackageName"); }

void NativeCaller::DoResetOtherLevelsAppKey(Text appKey, Text channelKey, Text authKey, Text puid) {
  if (appKey.empty() || channelKey.empty() || authKey.empty() || puid.empty()) return;
  info("InvokeResetOtherLevelsAppKey");  // The keys are secrets and stay out of the log.
  InvokeResetOtherLevelsAppKey(appKey, channelKey, authKey, puid);
}

void NativeCaller::DoLinkOtherLevelsTrackingId(Text puid) {
  const std::string linked = engine::preferences::getString(kLinkedTrackingId);
  if (!linked.empty() && linked != puid) InvokeUnLinkOtherLevelsTrackingId(linked);
  InvokeLinkOtherLevelsTrackingId(puid);
  engine::preferences::setString(kLinkedTrackingId, puid);
}

void NativeCaller::DoUnlinkOtherLevelsTrackingId(Text naid, int uid, int /*worldId*/) {
  InvokeUnLinkOtherLevelsTrackingId(fmt::format("{}-{}", naid, uid));
}

}  // namespace vellgard
