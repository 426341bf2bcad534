#pragma once

// The platform bridge on the phone whose store the game reaches through its own native side: purchases go to that
// store's observer, which has the server verify each receipt and tells the game the result.

#include "account/bridge/NativeCaller.h"

namespace vellgard {

class IOSNativeCaller : public NativeCaller {
 public:
  static constexpr char kStoreClass[] = "VGStoreObserver";

  IOSNativeCaller();

  void BuyAppProduct(Text productId, Text userName) override;
  void BuyAppProductType(Text offerType, Text eventId) override;
  void SetProductPackages(Text json) override;
  void ItunesCheckPackages() override;
};

}  // namespace vellgard
