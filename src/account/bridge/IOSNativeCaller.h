#pragma once

// The platform bridge on the phone whose store the game reaches through its own native side: purchases go to that
// store's observer, which has the server verify each receipt and tells the game the result; the game service says
// who is signed in on the phone.

#include "account/bridge/NativeCaller.h"

namespace vellgard {

class IOSNativeCaller : public NativeCaller {
 public:
  static constexpr char kStoreClass[] = "VGStoreObserver";
  /// The phone's sharing: its social account, and its composers of mail and of texts.
  static constexpr char kSharingClass[] = "VGSharing";

  IOSNativeCaller();

  void BuyAppProduct(Text productId, Text userName) override;
  void BuyAppProductType(Text offerType, Text eventId) override;
  void SetProductPackages(Text json) override;
  void ItunesCheckPackages() override;

  bool IsShareLogin(int type) override;
  void LoginShare(int type) override;
  /// Type 2 posts on the social account, 3 opens the mail composer and 4 the composer of texts.
  void SendShareStatus(Text status, int type) override;
  void LogoutShare(int type) override;

  /// The game service tells the game who is signed in on the phone, with its proof of his id, or that nobody is.
  void AuthehticatLocalUser() override;
  /// The newer service's own views, which the older one reaches through the engine.
  void ShowGameCenterLeaderboards() override;
  void ShowGameCenterChallenges() override;
};

}  // namespace vellgard
