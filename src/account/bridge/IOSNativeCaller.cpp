#include "account/bridge/IOSNativeCaller.h"

#include "account/bridge/PracticePhoneStore.h"
#include "engine/device/Plugin.h"

namespace vellgard {
namespace {

void callStore(std::string_view method, engine::plugin::Arguments arguments = {}) {
  engine::plugin::call(IOSNativeCaller::kStoreClass, method, std::move(arguments));
}

}  // namespace

IOSNativeCaller::IOSNativeCaller() { PracticePhoneStore::install(); }

void IOSNativeCaller::BuyAppProduct(Text productId, Text userName) { callStore("BuyProduct", {productId, userName}); }

void IOSNativeCaller::BuyAppProductType(Text offerType, Text eventId) {
  callStore("SetOfferType", {offerType, eventId});
}

void IOSNativeCaller::SetProductPackages(Text json) { callStore("SetProductPackages", {json}); }

void IOSNativeCaller::ItunesCheckPackages() { callStore("CheckPackages"); }

}  // namespace vellgard
