// The facts about the device, and the ids derived from them.
#include <fmt/format.h>

#include "account/bridge/NativeCaller.h"
#include "account/bridge/PracticePhone.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/Keys.h"
#include "core/Text.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

namespace device = engine::device;
namespace preferences = engine::preferences;
using DeviceInfo = Datas::DeviceInfo;

constexpr char kServerMobileId[] = "server_mobileId";
constexpr char kAllows24Fps[] = "isallow24fps";

struct Fact {
  std::string_view key;  ///< In the preference store and in the plug-in's text alike.
  std::string DeviceInfo::*field;
  std::string_view logLabel;
  /// The device's own ids. The mobile id, which signs a guest in, follows from them, so no log shows them.
  bool identifies = false;
};

constexpr Fact kFacts[] = {
    {"TMAC0", &DeviceInfo::mac0, "mac0:", true},
    {"TMACALL", &DeviceInfo::macAll, "macAll:", true},
    {"TOSNAME", &DeviceInfo::osName, "osName:"},
    {"TOSVERSION", &DeviceInfo::osVersion, "osVersion:"},
    {"TMANUFACTOR", &DeviceInfo::manufactor, "manufactor:"},
    {"TMODEL", &DeviceInfo::model, "model:"},
    {"TSYSLANGUAGE", &DeviceInfo::systemLanguage, "systemLanguage:"},
    {"TSYSCOUNTRYCODE", &DeviceInfo::systemCountryCode, "systemCountryCode:"},
    {"TOSIFA", &DeviceInfo::IFA, "", true},
    {"TOSIFV", &DeviceInfo::IFV, "", true},
    {"TCARRIERNAME", &DeviceInfo::carrierName, "carrierName:"},
    {"TMNC", &DeviceInfo::MNC, "MNC:"},
    {"TMCC", &DeviceInfo::MCC, "MCC:"},
    {"OPENUDID", &DeviceInfo::OpenUDID, "OpenUDID:", true},
    {"LIMITADTRACKING", &DeviceInfo::LimitAdTracking, "limitAdtracking:"},
    {"TUDID", &DeviceInfo::udid, "udid:", true},
};

constexpr char kUnknown[] = "UNKNOWN";

/// A fact as the log shows it: an id only says whether the device gave one.
std::string logged(const Fact& fact, const DeviceInfo& info) {
  const std::string& value = info.*fact.field;
  return fact.identifies && value != kUnknown && !value.empty() ? "(hidden)" : value;
}

/// Only the first digit counts, so 10.3 reads as 1. Accounts are bound to the mobile ids that this rule gave them.
int leadingDigit(std::string_view version) {
  return static_cast<int>(Text::parseInteger(version.substr(0, 1)).value_or(0));
}

/// The whole number before the first dot, 0 when there is none.
int majorVersion(std::string_view version) {
  const std::string_view major = version.substr(0, version.find('.'));
  return static_cast<int>(Text::parseInteger(major).value_or(0));
}

std::string deriveMobileId(const DeviceInfo& info) {
  const std::string& salt = Keys::current().mobileIdSalt;
  if (device::isAndroid()) return Util::getMD5Hash(salt + NativeCaller::getInstance().GetUniqueId());
  const bool hidesAddress = device::isIOS() && leadingDigit(info.osVersion) > 6;
  const std::string serverId = hidesAddress ? preferences::getString(kServerMobileId) : "";
  return serverId.empty() ? Util::getMD5Hash(salt + info.mac0) : serverId;
}

}  // namespace

void DeviceInfo::loadStored() {
  for (const Fact& fact : kFacts) this->*fact.field = preferences::getString(fact.key, kUnknown);
}

void DeviceInfo::Initialize(std::string_view content) {
  if (!device::isAndroid()) return;
  // The text holds the device's ids: the log tells only how much came.
  engine::log::info("content:{} characters", content.size());
  if (content.empty()) return;
  // The udid is the last fact, and its line comes after all the others, also when the text was not JSON.
  const Fact& udidFact = kFacts[std::size(kFacts) - 1];
  static_assert(kFacts[std::size(kFacts) - 1].key == "TUDID");
  try {
    const Hash facts = JSONParse::Parse(content);
    for (const Fact& fact : kFacts) {
      if (const Hash given = facts.child(fact.key)) this->*fact.field = given.toText();
      if (!fact.logLabel.empty() && &fact != &udidFact) engine::log::info("{}{}", fact.logLabel, logged(fact, *this));
    }
  } catch (const JsonSyntaxError& error) {
    // Where the reader stopped, without the text it quotes after that.
    const std::string_view what = error.what();
    engine::log::warning("{}", what.substr(0, what.find("\nText:")));
  }
  engine::log::info("{}{}", udidFact.logLabel, logged(udidFact, *this));
}

// Unlike the rules above, nothing stored depends on this one, so it reads the version whole.
bool DeviceInfo::IsSupportGameCenterV6() const { return device::isIOS() && majorVersion(osVersion) > 5; }

bool DeviceInfo::GiveUpDevices() const { return Text::lower(model).starts_with("iphone2"); }

bool DeviceInfo::LowendDevices() const {
  const std::string name = Text::lower(model);
  return GiveUpDevices() || name.starts_with("ipod4") || name.starts_with("ipad1");
}

std::string DeviceInfo::GetPath() const {
  return leadingDigit(osVersion) > 7 ? device::dataFolder() : device::applicationFolder().parent_path();
}

void DeviceInfo::Log() const {
  for (const Fact& fact : kFacts)
    if (!fact.logLabel.empty()) Global::Log(fmt::format("{}{}", fact.logLabel, logged(fact, *this)));
}

DeviceInfo& Datas::getDeviceInfo() {
  if (deviceInfo_) return *deviceInfo_;
  if (!device::isAndroid()) PracticePhone::storeDeviceFacts();
  DeviceInfo info;
  info.loadStored();
  info.Initialize(NativeCaller::getInstance().GetDeviceInfo());
  info.mobileId = deriveMobileId(info);
  deviceInfo_ = std::make_unique<DeviceInfo>(std::move(info));
  return *deviceInfo_;
}

void Datas::SetServerMobileId(std::string_view id) {
  if (!device::isIOS() || getDeviceInfo().osVersion.empty()) return;
  getDeviceInfo().mobileId = id;
  preferences::setString(kServerMobileId, id);
  LoomNet::changeMobileId(std::string(id));
}

std::string Datas::getHashedNaid() {
  return UtilityTools::ComputeSHA1HexStringFromString(getNaid() + Keys::current().accountHashSalt);
}

int Datas::GetPlatform() {
  if (device::isIOS()) return static_cast<int>(AppStore::ITunes);
  if (!device::isAndroid()) return static_cast<int>(appStore);
  const bool isAmazon = Text::equalsIgnoreCase(getDeviceInfo().manufactor, "Amazon");
  return static_cast<int>(isAmazon ? AppStore::Amazon : AppStore::GooglePlay);
}

int Datas::getISALLOW24FPS() {
  if (!preferences::has(kAllows24Fps))
    preferences::setInt(kAllows24Fps, Global::Bool2INT(NativeCaller::getInstance().IsAllow24FPS()));
  return preferences::getInt(kAllows24Fps);
}

std::string Datas::GetApplicationDataPath() const { return deviceInfo_ ? deviceInfo_->GetPath() : ""; }

}  // namespace vellgard
