#pragma once

// The platform bridge on Android: it turns the bridge's operations into calls on the phone's plug-in classes.

#include "account/bridge/NativeCaller.h"

namespace vellgard {

class AndroidNativeCaller : public NativeCaller {
 public:
  enum ShareType { ShareFaceBook = 2, ShareMail = 3, ShareMessage = 4 };

  static constexpr char kPluginClass[] = "com.torvane.plugin.AndroidPlugin";
  static constexpr char kBillingClass[] = "com.torvane.sorbv3.Payment";
  static constexpr char kApplicationClass[] = "com.torvane.vellgard.QVRApplication";

  AndroidNativeCaller();

  void ShowInputBoxAt(float x, float y, float width, float height, int inputGuid) override;
  void HideInputBox() override;
  std::int64_t GetAppMemeory() override;

  void BuyAppProduct(Text productId, Text userName) override;
  bool IsSupportV3() override;
  void GetPurchase() override;
  void SetProductPackages(Text json) override;
  void Confirm(Text notification) override;
  void ItunesCheckPackages() override;
  std::string GetAndroidPriceFromGoogle(Text sku, Text price, Text currencyCode) override;
  std::string GetAndroidCurrencyCodeFromGoogle(Text sku, Text price) override;
  std::string GetAndroidPriceAmountMicros(Text sku) override;
  std::string GetCurrencySign(Text name) override;
  double GetCents(Text product) override;
  std::string GetNames(Text product) override;

  bool IsShareLogin(int type) override;
  void LoginShare(int type) override;
  void SendShareStatus(Text status, int type) override;
  void LogoutShare(int type) override;

  void ActivatePushNotification(Text notices) override;
  std::string GetRegistrationId() override;

  std::string GetDeviceInfo() override;
  std::string GetApplicationInitTime() override;
  std::string GetGaid() override;
  std::string GetUniqueId() override;
  std::string GetIMEI() override;

  void OpenRaterAlert(Text title, Text msg, Text rateNow, Text rateLater, Text noRate, Text clientVer,
                      Text url) override;

  void TrackPurchaseForMAT() override;
  void TrackFTEComplete() override;
  void AdwordsTrackPurchase(Text sku, Text productName, double price) override;
  void SetAndroidPackageName(Text packageName) override;

  void ResetAchievements() override;
  void AuthehticatLocalUser() override;
  void LogoutGameServices() override;
  void ShowLeaderboard() override;
  bool IsSignInGameServices() override;
  void ShowAchievements() override;
  void UnlockAchievement(Text achievementId) override;
  void IncrementAchievement(Text achievementId, int steps) override;
  void SubmitScore(Text leaderboardId, std::int64_t score) override;
  std::string GetGoogleAccountName() override;
  void ResetAchievement(Text achievementId) override;
  void ResetLeaderboard(Text leaderboardId) override;

  void PeliskLogin(Text peliskId, Text loginType) override;
  void RoleCreate(Text accountId, Text serverId) override;
  void RoleLogin(Text accountId, Text serverId, int levelId) override;
  void RoleLogout(Text accountId) override;
  void SetRoleLevel(int level, Text accountId) override;
  void RechangeFinished(Text transactionId, Text goodId, Text currencyAmount, Text currencyType, Text payChannel,
                        int status) override;

 protected:
  void InvokeResetOtherLevelsAppKey(Text appKey, Text channelKey, Text authKey, Text puid) override;
  void InvokeLinkOtherLevelsTrackingId(Text puid) override;
  void InvokeUnLinkOtherLevelsTrackingId(Text puid) override;

 private:
  std::map<std::string, std::string> currencyHash_;
  std::string pluginPackageName_;
};

}  // namespace vellgard
