#include "account/bridge/PracticePhone.h"

#include "account/bridge/AndroidNativeCaller.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Clock.h"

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

std::string currencySign(const std::string& code) {
  static const std::map<std::string, std::string> signs{{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}};
  return signs.contains(code) ? signs.at(code) : code + " ";
}

void provide(std::string_view method, engine::plugin::Method behaviour) {
  engine::plugin::install(AndroidNativeCaller::kPluginClass, method, std::move(behaviour));
}

}  // namespace

void install() {
  provide("GetDeviceInfo", [](const Arguments&) { return deviceFacts().toJson(); });
  provide("GetUDID", [](const Arguments&) { return device::uniqueId(); });
  provide("getAppMemeory", [](const Arguments&) { return device::memoryInUse(); });
  provide("GetCurrencySign", [](const Arguments& code) { return currencySign(code.at(0).toString()); });
  // With no store to ask, the server's own price and currency stand.
  provide("getPriceFromGoogle",
          [](const Arguments& offer) { return currencySign(offer.at(2).toString()) + offer.at(1).toString(); });

  engine::plugin::install(AndroidNativeCaller::kBillingClass, "IsSupportV3", [](const Arguments&) { return true; });
  engine::plugin::install(AndroidNativeCaller::kApplicationClass, "getInitTime", [](const Arguments&) {
    const double startedAt = engine::clock::unixTime() - engine::clock::realtime();
    return std::to_string(engine::saturate<std::int64_t>(startedAt * 1000));
  });
}

void storeDeviceFacts() {
  for (const auto& [key, fact] : deviceFacts())
    if (!engine::preferences::has(key)) engine::preferences::setString(key, fact.toText());
}

}  // namespace vellgard::PracticePhone
