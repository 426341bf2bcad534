#pragma once

// The client state that every feature reads: ids, small settings kept on the device, localized strings, the cached
// data trees and the facts about the device.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/TableVersions.h"
#include "core/HashObject.h"
#include "core/TArray.h"

namespace vellgard {

enum class TextureType;

/// Main thread only, except for the operations that say otherwise.
class Datas : public TableVersions {
 public:
  enum class AppStore { ITunes, GooglePlay, Amazon };
  using Params = std::initializer_list<engine::Value>;

  /// Facts about the device; one that no source gave reads "UNKNOWN".
  struct DeviceInfo {
    void loadStored();
    /// On Android, takes the facts that the plug-in's JSON text holds.
    void Initialize(std::string_view content);
    bool IsSupportGameCenterV6() const;
    bool LowendDevices() const;
    bool GiveUpDevices() const;
    std::string GetPath() const;
    void Log() const;

    std::string mac0, macAll, manufactor, model, osName, osVersion;
    std::string IFA, IFV, udid, OpenUDID, LimitAdTracking, mobileId;
    std::string systemLanguage, systemCountryCode, carrierName, MNC, MCC;
  };

  static constexpr char STRING_FILE_NAME[] = "s";
  static constexpr char STRING_FILE_NAME_PVE[] = "s_pve";
  static constexpr char DATA_FILE_NAME[] = "d";
  static constexpr char ERROR_LOG_FILE_NAME[] = "e";
  static constexpr std::uintmax_t ERROR_LOG_MAX_SIZE = 10240;

  // Switches that outlive a restart, most of them set by server answers.
  static inline int CurrentSenseLevel = 0;  ///< 0 in the first scene, 1 from the loading screen on.
  static inline bool bChatSocket = false;
  static inline std::string chatServerIP;
  static inline int chatServerPort = 0;
  static inline bool bSpinnerSocket = false;
  static inline bool bSysSocket = false;
  static inline std::string sysServerIP;
  static inline int sysServerPort = 0;
  static inline bool EnablePVE = true;
  static inline int BeginnerProtectDays = 7;
  static inline int FreeTeleportLimitLv = 10;
  static inline bool ShowLoading = false;
  static inline AppStore appStore = AppStore::GooglePlay;
  static inline std::string RaterUrl;
  static inline double GameTime = 0;
  static inline int enablezip = 0;
  static inline bool b3D = false;
  static inline bool bShowMapEffect = true;
  static inline std::string TimeKind;

  /// Any thread. The object that `free` drops stays valid until the restart after it.
  static Datas& Instance();
  static void free();

  void init();
  void clear();                ///< Forgets every preference and cache file.
  void clearPrefs();           ///< Forgets every preference.
  void clearClientUserData();  ///< Forgets who is playing.

  // Localized strings: `getArString("Common.Level", {3})`. A missing key reads as the key, or as the default.
  static std::string getArString(std::string_view key);
  static std::string getArString(std::string_view key, Params params);
  static std::string getArString(std::string_view key, const TArray& params);
  static std::string getArString(std::string_view key, std::string_view fallback);
  static std::string getArString(std::string_view key, std::string_view fallback, const TArray& params);
  static std::string getArString(int race, std::string_view key);
  static std::string getArString(int race, std::string_view key, Params params);
  static std::string getArString(int race, std::string_view key, const TArray& params);
  static std::string getArString(int race, std::string_view key, std::string_view fallback);
  static std::string getArString(int race, std::string_view key, std::string_view fallback, const TArray& params);
  static std::string getFormatString(std::string_view text, const TArray& params);
  /// An item's localized name or description, by its id or the id's digits. Empty for an id that the strings hold no
  /// text for, as one newer than the game's tables or one from a damaged record: no label shows a raw key.
  static std::string getItemName(std::int64_t itemId);
  static std::string getItemName(std::string_view itemId);
  static std::string getItemDesc(std::int64_t itemId);
  static std::string getItemDesc(std::string_view itemId);
  static bool IsExistString(std::string_view key);
  static bool IsStringReady();

  void loadPreStr();
  void LoadCurrentRaceStrings();
  void LoadCurrentRaceDefaultString();
  /// Writer thread. Merges a downloaded strings file and caches its sets. False when nothing was merged or a set
  /// could not be written; throws when a section marker is missing.
  bool setStrings(int race, std::string_view bytes);
  bool IsStrGDSFileExist() const { return IsStringFileExist(getRaceId()); }
  bool IsStringFileExist(int race) const;
  std::string getFullStrFilePath() const;
  bool writeToFile(std::string_view bytes, std::string_view name) const;

  int getGameLanguage() const { return gameLanguage_; }
  void setGameLanguage(int id);
  std::string getGameLanguageAb() const;
  const std::string& GetLanguageAb() const { return gameLanguageAb_; }
  std::string getGameCultureName() const;

  // Ids and view.
  int tvuid() const { return uid_; }
  void setTvuid(int id);
  int worldid() const { return worldId_; }
  void setWorldid(int id);
  int getRaceId() const { return raceId_; }
  void setRaceId(int race);
  int scencelevel() const { return scenceLevel_; }
  void setScenceLevel(int level);
  void setScenceLevelWithOutSave(int level) { scenceLevel_ = level; }
  float getCityScale() const { return cityScale_; }
  void setCityScale(float scale);
  static int getCityId();
  static void saveCityId(int id);
  static int getCityOrder();
  static void saveCityOrder(int order);

  // The account.
  static std::string getNaid();
  static void setNaid(std::string_view naid);
  static std::int64_t getTorvaneId();
  static void setTorvaneId(std::int64_t id);
  const std::string& getAccessToken() const { return accessToken_; }
  void setAccessToken(std::string_view token);
  static std::string getEmail();
  static void setEmail(std::string_view email);
  static std::string GetGameCenterPlayerId();
  static void SetGameCenterPlayerId(std::string_view id);
  static std::string GetGameCenterAlias();
  static void SetGameCenterAlias(std::string_view alias);
  /// The game service's proof of the current id, which the server asks for before it trusts that id. A secret.
  static std::string GetGameCenterSignature();
  static void SetGameCenterSignature(std::string_view signature);
  static std::string GetGameCenterPlayerId_Binded();
  static void SetGameCenterPlayerId_Binded(std::string_view id);
  static std::string GetGameCenterAlias_Binded();
  static void SetGameCenterAlias_Binded(std::string_view alias);
  /// Stores the ids in the "clientData" of a sign-up or login answer.
  void SaveServerDataForClient(const Hash& answer);
  const std::string& GetBecomeUserId() const { return becomeUserId_; }
  void SetBecomeUserId(std::string_view id) { becomeUserId_ = id; }
  const std::string& GetBecomeUserPassword() const { return becomePassword_; }
  void SetBecomeUserPassword(std::string_view password) { becomePassword_ = password; }
  bool IsBecomeUser() const { return !becomeUserId_.empty(); }

  // Time stamps. Ticks are 100 ns units since the year 1, in local time.
  static std::int64_t nowTicks();
  static double getLoginTime();
  static void setLoginTime(std::int64_t ticks);
  static double getFteEndTime();
  static void setFteEndTime(std::int64_t ticks);
  static double getLastTorvaneIdTime();
  static void setLastTorvaneIdTime(std::int64_t ticks);
  static std::int64_t getBeginnerOfferPopTime();
  static void setBeginnerOfferPopTime(std::int64_t seconds);

  // Counters and flags of the preference store.
  static int GetOldUserId();
  static void SetOldUserId(int value);
  static int GetPrivacyPolicySetting();
  static void SetPrivacyPolicySetting(int value);
  static int GetLogoutStatus();
  static void SetLogoutStatus(int value);
  static int getPushNotification();
  static void setPushNotification(int value);
  static int getAlert();
  static void setAlert(int value);
  static int getLoginCnt();
  static void setLoginCnt(int value);
  static int getSessionCnt();
  static void setSessionCnt(int value);
  static int getShareCnt();
  static void setShareCnt(int value);
  static int getLastShareSessions();
  static void setLastShareSessions(int value);
  static int getLast2ShareSessions();
  static void setLast2ShareSessions(int value);
  static int getLast3ShareSessions();
  static void setLast3ShareSessions(int value);
  static int getLastPopupShareSession();
  static void setLastPopupShareSession(int value);
  static int getPopupShareMenuInterval();
  static void setPopupShareMenuInterval(int value);
  static int GetplayerLevel();
  static void setPlayerLevel(int value);
  static int GetfirstCharge();
  static void setFirstCharge(int value);
  static int getMobileLoadBI();
  static void setMobileLoadBI(int value);
  static int CurPVEChapterOrder();
  static void SetCurPVEChapterOrder(int value);
  static int CurPVEChapterCount();
  static void SetCurPVEChapterCount(int value);
  static int GuardianItemShake();
  static void SetGuardianItemShake(int value);
  static int NewGear();
  static void SetNewGear(int value);
  static int NewAllianceBoss();
  static void SetNewAllianceBoss(int value);
  static int GetPaymentOfferType();
  static void SetPaymentOfferType(int value);
  static int GetSpecialEventId();
  static void SetSpecialEventId(int value);
  int getUserLoadBI() const;
  void setUserLoadBI(int step);
  static bool HasNewPVEChapter();
  static void SetNewPVEChapter(int opened);
  static int getPVEChapterOrder(int chapter);
  static void SetPVEChapterOrder(int chapter);
  static bool GetClientMapSetting();
  static void SetClientMapSetting(int is3D);
  static bool GetOpenClientMapSetting();
  static void SetOpenClientMapSetting(int chosen);
  /// Sets `b3D` and `bShowMapEffect` from the sign-up answer's "3dmap" (none when it has none), unless the player
  /// has chosen a map; remembers whether a 3D map was on offer.
  static void applyMapStyle(std::optional<int> serverStyle);
  static int GetSignUpCnt();
  static void AddSignUpCnt();
  static std::string getIgnoreUsers();
  static void setIgnoreUsers(std::string_view json);
  static std::string getRaterFlag();  ///< Empty when it was given for another client version.
  static void setRaterFlag(std::string_view flag);

  // The cached data trees.
  const std::string& applicationTxtDir() const { return applicationTxtDir_; }
  /// The device's cache folder, where `init` puts the cached files.
  static std::string deviceTxtDir();
  /// Main thread, while no table is being written. Makes the folder if it is missing.
  void setApplicationTxtDir(const std::string& folder);
  void loadDataFromLocal() { loadTree(Main); }
  void loadPVEDataFromLocal() { loadTree(Pve); }
  void loadElitePVEDataFromLocal() { loadTree(ElitePve); }
  void loadEpicPVEDataFromLocal() { loadTree(EpicPve); }
  /// Writer thread. True when the answer was "ok" and is now cached; throws when it is not JSON.
  bool setData(std::string_view bytes, bool loadToRam) { return storeTree(Main, bytes, loadToRam); }
  bool setPVEData(std::string_view bytes, bool loadToRam) { return storeTree(Pve, bytes, loadToRam); }
  bool SetElitePVEData(std::string_view bytes, bool loadToRam) { return storeTree(ElitePve, bytes, loadToRam); }
  bool SetEpicPVEData(std::string_view bytes, bool loadToRam) { return storeTree(EpicPve, bytes, loadToRam); }
  bool IsGameDataGDSFileExist() const;
  bool IsPVEDataGDSFileExist() const;
  bool IsElitePVEDataGDSFileExist() const;
  bool IsEpicPVEDataGDSFileExist() const;
  bool IsMystryChestGDSFileExist() const;
  bool IsCustomChestGDSFileExist() const;
  std::string getFullDataFilePath() const { return treeFile(Main); }
  /// The cache file of a table that is kept per world: "d_pve" gives ".../d_pve_12.txt".
  std::string worldFilePath(std::string_view baseName) const;
  static std::string ReadFromEncryptedFile(const std::string& path);
  static bool WriteToEncryptedFile(std::string_view bytes, const std::string& path);
  static void PermanentCacheFile(const std::string& path);

  Hash getGameData() const { return tree(Main); }
  Hash GamePveData() const { return tree(Pve); }
  Hash GetElitePveData() const { return tree(ElitePve); }
  Hash GetEpicPveData() const { return tree(EpicPve); }
  Hash itemlist() const { return getGameData()["itemlist"]; }
  Hash questlist() const { return getGameData()["questlist"]; }
  Hash chestlist() const { return getGameData()["chestlist"]; }
  Hash researchData() const { return getGameData()["researchData"]; }
  Hash buildCityReqs() const { return getGameData()["buildCityReqs"]; }
  Hash provinceNames() const { return getGameData()["provincenames"]; }
  Hash cityBufferData() const { return getGameData()["cityGuardian"].child("buffTypeList"); }
  Hash sharePopSetting() const { return getGameData()["share"]; }
  Hash imageResourceData() const { return getGameData().child("imageResourceData"); }

  std::string getImageName(int itemId) const;
  /// The picture that the image table names for an item, or else the item's own "i<id>".
  std::string itemPicture(int itemId) const;
  std::string FixIconImageName(std::string_view name) const;
  std::string LoadTileNameFromSetting(std::string_view key, TextureType type) const;
  std::string GetArchiveMentId(int questId) const;
  static Hash getValue(const Hash& tree, std::string_view path) { return tree.at(path); }
  static engine::Value getHashObjectValue(const Hash& tree, std::string_view path) { return tree.at(path).value(); }
  static int getIntValue(const Hash& tree, std::string_view path) { return tree.at(path).toInt(); }

  void InitPositionConfig() const;
  void saveErrorLog(std::string_view text) const;
  std::string getErrorLog() const;  ///< Empty when there is none.
  void delErroLog() const;

  // The device.
  DeviceInfo& getDeviceInfo();
  void SetServerMobileId(std::string_view id);
  static std::string getHashedNaid();
  int GetPlatform();  ///< An AppStore, as a number.
  static int getISALLOW24FPS();
  std::string GetApplicationDataPath() const;

  int MaxKnightLevel = 0;

 private:
  enum Tree { Main, Pve, ElitePve, EpicPve, TreeCount };

  void initLanguage();
  void checkClientVersion() const;
  std::string cacheFile(std::string_view name) const;
  std::string stringsName(int race, bool isMainSet) const;
  bool mergeStrings(std::string_view section, int race, bool isMainSet);
  std::string treeFile(Tree which) const;
  Hash tree(Tree which) const;
  void publishTree(Tree which, Hash data);
  void loadTree(Tree which);
  bool storeTree(Tree which, std::string_view bytes, bool loadToRam);

  int uid_ = 0;
  int scenceLevel_ = 0;
  float cityScale_ = 0;
  int gameLanguage_ = 0;
  std::string gameLanguageAb_;
  std::string applicationTxtDir_;
  std::string accessToken_;
  std::string becomeUserId_;
  std::string becomePassword_;
  std::unique_ptr<DeviceInfo> deviceInfo_;
  mutable std::mutex treesMutex_;
  Hash trees_[TreeCount];
};

}  // namespace vellgard
