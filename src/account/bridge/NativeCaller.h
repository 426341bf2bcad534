#pragma once

// The one way to what only the platform offers. This base is a device without such services: a desktop, whose only
// stand-in is the practice store (engine/device/Store.h) for purchases. No phone, store or outside service is reached.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vellgard {

/// Every call returns at once; what the platform finishes later arrives as a message to the game's root object.
class NativeCaller {
 public:
  using Text = const std::string&;

  /// Key names of the attribution tracker's settings in the configuration text.
  struct AppTracker {
    static constexpr char Node[] = "AppTracker";
    static constexpr const char* Keys[] = {"AdvertiserId", "AppKey", "SiteId"};
  };

  static NativeCaller& getInstance();
  /// Forgets what every platform's caller has learnt, such as the currency signs it asked for, as a new start of the
  /// game does.
  static void free();
  virtual ~NativeCaller() = default;

  // The native input box and keyboard.
  virtual void ShowInputBoxAt(float /*x*/, float /*y*/, float /*width*/, float /*height*/, int /*inputGuid*/) {}
  virtual void ChangeInputBoxAt(float x, float y, float width, float height);
  virtual void HideInputBox() {}
  virtual std::string GetInputBoxText() { return {}; }
  virtual void SetInputBoxText(Text txt);
  virtual void SetInputBoxMaxChars(int max);

  // Screen, build and device state.
  virtual float GetMainScreenWidth();
  virtual float GetMainScreenHeight();
  virtual std::vector<std::string> GetEnableServerCats();
  virtual bool IsOtherMusicPlaying() { return false; }
  virtual std::int64_t GetAppMemeory() { return 0; }
  virtual void PermanentCacheFiles(Text /*filePath*/) {}
  virtual bool IsAllow24FPS() { return false; }

  // The store.
  virtual void BuyAppProduct(Text productId, Text userName);
  virtual void BuyAppProductType(Text offerType, Text eventId);
  virtual bool IsSupportV3() { return false; }
  virtual void GetPurchase() {}
  virtual void SetProductPackages(Text json);
  virtual void Confirm(Text notification);
  virtual void ItunesCheckPackages();
  virtual void RecoverPaymentObserver() {}
  virtual std::string GetAndroidPriceFromGoogle(Text /*sku*/, Text /*price*/, Text /*currencyCode*/) { return {}; }
  virtual std::string GetAndroidCurrencyCodeFromGoogle(Text /*sku*/, Text /*price*/) { return {}; }
  virtual std::string GetAndroidPriceAmountMicros(Text /*sku*/) { return {}; }
  virtual std::string GetCurrencySign(Text /*name*/) { return {}; }
  virtual double GetCents(Text product);
  virtual std::string GetNames(Text product);

  // Sharing; the type is a Constant::ShareType.
  virtual bool IsShareLogin(int type);
  virtual void LoginShare(int type);
  virtual void SendShareStatus(Text status, int type);
  virtual std::string GetShareLoginName(int /*type*/) { return {}; }
  virtual void LogoutShare(int type);

  // Push notifications.
  virtual void ClearLocalNotification() {}
  virtual void ActivatePushNotification(Text /*notices*/) {}
  virtual std::string GetRegistrationId();

  // Identifiers.
  virtual std::string GetDeviceInfo();
  virtual std::string GetAppDeviceId() { return {}; }
  virtual std::string GetApplicationInitTime() { return "0"; }
  virtual std::string GetGaid() { return {}; }
  virtual std::string GetUniqueId() { return {}; }
  virtual std::string GetIMEI() { return {}; }

  // The rating prompt.
  virtual void OpenRaterAlert(Text title, Text msg, Text rateNow, Text rateLater, Text noRate, Text clientVer,
                              Text url);
  virtual void RaterItunes(Text /*url*/, Text /*raterFlag*/, Text /*clientVer*/) {}

  // Attribution.
  virtual void TrackPurchaseForMAT() {}
  virtual void InitMobileAppTracker(const std::map<std::string, std::string>& /*settings*/) {}
  virtual void TrackAction(Text /*action*/) {}
  virtual void TrackFTEComplete();
  virtual void AdwordsTrackPurchase(Text sku, Text productName, double price);
  virtual void SetAndroidPackageName(Text packageName);

  // Game services.
  virtual void ResetAchievements() {}
  virtual void AuthehticatLocalUser() {}
  virtual void LogoutGameServices() {}
  virtual void ShowLeaderboard() {}
  virtual bool IsSignInGameServices() { return false; }
  virtual void ShowAchievements() {}
  virtual void UnlockAchievement(Text /*achievementId*/) {}
  virtual void IncrementAchievement(Text /*achievementId*/, int /*steps*/) {}
  virtual void SubmitScore(Text /*leaderboardId*/, std::int64_t /*score*/) {}
  virtual std::string GetGoogleAccountName() { return {}; }
  virtual void ResetAchievement(Text /*achievementId*/) {}
  virtual void ResetLeaderboard(Text /*leaderboardId*/) {}
  virtual void ReportAchievement(Text /*achievementId*/) {}
  virtual void ReportScore(std::int64_t /*score*/, Text /*category*/) {}
  virtual void ShowGameCenterChallenges() {}
  virtual void ShowGameCenterLeaderboards() {}

  // Reports to the publisher's login platform.
  virtual void PeliskLogin(Text /*peliskId*/, Text /*loginType*/) {}
  virtual void RoleCreate(Text /*accountId*/, Text /*serverId*/) {}
  virtual void RoleLogin(Text /*accountId*/, Text /*serverId*/, int /*levelId*/) {}
  virtual void RoleLogout(Text /*accountId*/) {}
  virtual void SetRoleLevel(int /*level*/, Text /*accountId*/) {}
  virtual void RechangeFinished(Text /*transactionId*/, Text /*goodId*/, Text /*currencyAmount*/, Text /*currencyType*/,
                                Text /*payChannel*/, int /*status*/) {}

  // The push-marketing service.
  void DoResetOtherLevelsAppKey(Text appKey, Text channelKey, Text authKey, Text puid);
  void DoLinkOtherLevelsTrackingId(Text puid);
  void DoUnlinkOtherLevelsTrackingId(Text naid, int uid, int worldId);
  void DoRestartOtherLevels() { InvokeRestartOtherLevels(); }

 protected:
  virtual void InvokeResetOtherLevelsAppKey(Text /*appKey*/, Text /*channelKey*/, Text /*authKey*/, Text /*puid*/) {}
  virtual void InvokeLinkOtherLevelsTrackingId(Text /*puid*/) {}
  virtual void InvokeUnLinkOtherLevelsTrackingId(Text /*puid*/) {}
  virtual void InvokeRestartOtherLevels() {}
};

}  // namespace vellgard
