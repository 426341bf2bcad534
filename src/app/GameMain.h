// The root of a running game: it signs the player in, holds the seed, keeps the clock and switches between the maps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class CloudMgr;
class FTEMgr;
class IBuildingController;
class IWorldController;
class LevelController;
class Loading;
class MainChrom;
class RainMgr;
class TilePopUpManager;
struct LevelConfig;

enum class ViewState { INITIAL_STATE, CITY_STATE, FIELD_STATE, WORLD_STATE };

class GameMain : public engine::Component {
  VG_CLASS(GameMain, engine::Component)

 public:
  using Action = std::function<void()>;
  using ErrorAction = std::function<void(const std::string& message, const std::string& code)>;

  static constexpr int CITY_SCENCE_LEVEL = 3;
  /// The city's scene, looking at its fields.
  static constexpr int FIELD_SCENCE_LEVEL = 4;
  static constexpr int WORLD_SCENCE_LEVEL = 5;
  static constexpr int REEDMERE_CITY_ORDER = 99;
  static constexpr int HOLLOWPEAKS_CITY_ORDER = 100;
  static constexpr int KINGDOM_GATE_SLOT = 98;
  static constexpr int GUARDIAN_STATUE_SLOT = 99;
  static constexpr int FIRST_FIELD_SLOT = 100;
  /// Seconds between an answer of the seed refresh and the next request.
  static constexpr float SEED_REFRESH_PERIOD = 30;

  /// Who the player is to the chat and system sockets.
  struct SignInfo {
    std::string userName;
    int userID = -1;
    int worldID = -1;
    int allianceID = -1;
  };

  /// Throws outside the game scene. After a restart it stays usable for the rest of the frame, but `exists` is false.
  static GameMain& instance() { return *singleton; }
  static bool exists() { return singleton && !singleton->restarting; }
  /// The player's whole state, refreshed in place. Empty until the sign-in has fetched it.
  static Hash getSeed() { return singleton ? singleton->seed : Hash(); }
  /// The HUD, or empty while there is none.
  static Ref<MainChrom> hud();

  /// The server's clock, in whole seconds.
  static std::int64_t unixtime() { return gameTime; }
  static void adjustUnixtime(std::int64_t time);
  /// Whether the server may have reached this moment already. Ours runs up to two seconds behind its clock: it takes
  /// the server's time in whole seconds, and counts on at its own tick, so a timer may end there in its last two.
  static bool mayHavePassed(std::int64_t moment) { return moment <= gameTime + 2; }
  /// Sets the clock from a time in an answer. One that is missing, or is no date at all, leaves it running.
  static void takeServerTime(const Hash& time);
  /// An answer's own time, the server's when it answered: a clock that trails it moves up to it, and counts its next
  /// second from now, so that what the answer starts never reads longer than it lasts.
  static void catchUpWith(std::int64_t answered);
  /// The device's clock, in whole seconds.
  static std::int64_t unixTimeFromSystem();

  static inline float horizRatio = 1;
  static inline float vertRatio = 1;
  static inline engine::Vec3 cityCameraPos{};
  static inline engine::Vec3 fieldCameraPos{};
  /// True until the first resume or restart.
  static inline bool coldStart = true;

  // Start-up

  /// Sends the sign-up request, with which the start-up goes on.
  void Signup();
  /// Takes a seed as the player's state and picks the current city from it.
  void adoptSeed(const Hash& newSeed);
  void OnFTEInited();
  void OnFTEComplete(bool didFTE);
  /// Milliseconds between the launch of the application and the start of this object.
  std::int64_t GetApplicationInitTime() const;
  bool configFilesReady() const;
  bool IsStringFileIsReady() const;
  void NotifyLocalizationDownFail() { downLoadStrFail = true; }
  void SyncPlayerData();
  void playerLevelInfo(int level);
  /// The id under which this device is known to the analytics service.
  static std::string analyticsDeviceId();
  /// The game service's name for its player, as the phone tells it.
  static std::string gameServiceAlias(const std::string& told);
  const std::string& GetTips() const { return gametip; }
  /// Records how long start-up has taken so far.
  void getPrefStatus(const std::string& callFunc);

  // The once-a-second tick

  void secondUpdate();
  void update_queue();

  // Restarting

  /// Restart actions run once, the last registered first.
  static void resgisterRestartFunc(Action action);
  /// These run after those of `resgisterRestartFunc`.
  static void resgisterRestartFunction(Action action);
  /// Runs both lists' actions and forgets them, as a restart does.
  static void runRestartActions();
  void restartGame();
  /// Ends the game as a restart does, and then opens that scene in place of the prelude.
  void restartInto(std::string scene);
  void SwitchWorldRestartGame();
  void CallJsRestartGame() { restartGame(); }
  /// Restarts from any scene, also from those that have no game root.
  static void restartFromAnywhere();
  /// Whether a new game day, which begins at 04:00 local time, has started since the sign-in.
  static bool needRestart();
  /// Whether `beginTime`, in local clock ticks, lies on another calendar day than now.
  static bool passOneDay(std::int64_t beginTime);
  void saveData();
  void PrivacyPause();

  // Account and sockets

  void AccountOk(const std::string& result);
  void AccountUpdate(const std::string& result);
  bool IsLogin() const { return bLogin; }
  void LoginSucess();
  void InitUserInfo();
  void InitHttpChat();
  void CloseSocket();
  void ReSign();
  /// The sockets follow the player into his new alliance, or out of the old one.
  void AllianceChanged(int allianceId);
  void sendPushSettings();
  void CheckGameCenterIdForBind(Action callback, const std::string& playerIdAuth, const std::string& aliasAuth);

  // Refreshing the seed

  void seedUpdate(bool marchForceUpdateFlag = false);
  void marchForceSeedUpdate() { seedUpdate(true); }
  void invokeUpdateSeedInTime(float seconds);
  void invokeMarchForceUpdateSeedInTime(float seconds);
  void CancelUpdateSeed();
  /// Refreshes now, unless the server announces changes itself.
  void seedUpdateAfterQueue(bool marchForceUpdateFlag);
  /// The same after the delay that the seed names; `seconds` is only the caller's wish.
  void seedUpdateAfterQueueInTime(bool marchForceUpdateFlag, float seconds);
  void seedUpdateSocket(bool marchForceUpdateFlag);
  void ProcessAfterCommitFTE();

  // Levels and views

  int curSceneLevel() const;
  int curSceneLev() const { return curSceneLevel(); }
  int getScenceLevel() const { return curSceneLevel(); }
  void loadLevel(int level);
  void setScenceLevel(int level);
  static int ToSceneLevel(int level) { return level == FIELD_SCENCE_LEVEL ? CITY_SCENCE_LEVEL : level; }
  static int CheckSenceLevel(int slot) { return slot < FIRST_FIELD_SLOT ? CITY_SCENCE_LEVEL : FIELD_SCENCE_LEVEL; }
  static bool IsWorldLevel(int level) { return level == WORLD_SCENCE_LEVEL; }
  ViewState GetViewState() const { return viewState; }
  void SetViewState(ViewState state);
  /// City, fields, world, and round again.
  void NextViewState();
  void OpenExtraCamera();
  void CloseExtraCamera();
  void addScenceMsg();
  /// Null while that level is not loaded.
  IBuildingController* GetBuildingController() const;
  IWorldController* GetWorldController() const;
  void PlaySceneMusic(int cityOrder, int level);
  void PlaySceneMusic(int level) { PlaySceneMusic(curCityOrder, level); }
  void PlaySceneMusic() { PlaySceneMusic(curSceneLevel()); }
  void setRainEffect(bool enable);
  void SetScaleFactor(int level, float value);
  float GetScaleFactor(int level) const;
  float getCityScaleFactor() const { return cityScaleFactor; }

  // Touches on the map

  bool IsAllowGestureInput() const;
  bool IsInvalidGestureInput(engine::Vec2 position) const;
  void TouchGestureCB();

  // The world map

  bool checkWorldMap() const;
  void UpdateMineTiles();
  void RefreshMap();
  void onReqWorldMap(const std::vector<std::string>& blockNames, Action okFunc, ErrorAction errorFunc);
  void SetGetMoreSlotParams(const std::vector<std::string>& blockNames, Action okCallback, ErrorAction errorCallback,
                            bool isTest, int order, bool forceConnectMenu);
  void RepeatGetMoreSlot();
  void CancelRepeatGetMoreSlot();
  void MapAttackRefresh();
  void searchWorldMap(int x, int y);
  void gotoMap(int x, int y);
  void moveCityTo(int x, int y);
  Ref<TilePopUpManager> GetTilePopupManager() const;
  void hideTileInfoPopup();
  void SendGetMarchList(const std::string& centerMapTile);
  std::vector<std::string> GetPostCoors() const;
  void SetPostCoors(std::vector<std::string> coordinates);

  // The player's cities

  void changeCity(int cityId);
  int getCurCityId() const { return curCityId; }
  int getCurCityOrder() const { return curCityOrder; }
  int CurCityOrder() const { return curCityOrder; }
  int getCitiesNumber() const;
  /// The current order for an unknown city.
  int getCityOrderWithCityId(int cityId) const;
  /// -1 when the player has no such city.
  int GetCityIdByOrder(int order) const;
  int GetFirstCityId() const { return GetCityIdByOrder(1); }
  int GetReedMereCityId() const { return GetCityIdByOrder(REEDMERE_CITY_ORDER); }
  int GetHollowpeaksCityId() const { return GetCityIdByOrder(HOLLOWPEAKS_CITY_ORDER); }
  engine::Vec2 getCurCityCoor(int cityId);
  bool IsMyCity(int x, int y) const;
  std::string getCityNameByXY(int x, int y) const;
  std::string getCityNameById(int cityId) const;
  /// The first city's entry for an unknown city.
  Hash GetCityInfo(int cityId) const;
  int getPlayerServerID() const;

  // Buildings

  void onHitSlot(int slot);
  void RecordClickedGuardianStatue();
  void reqBuffFinished();
  void openGateOfKingdom();
  void onBuildingStart(int slot, int buildingTypeId, int newLevel, const Value& queueItem = {});
  void onBuildingFinish(int slot, int buildingTypeId, int newLevel, int lastLevel);
  void updateAllAltarStatue();

  // Questions to the seed

  int GetEventCenterPrizeStatus() const;
  /// 1 while an event runs, 2 when one is still to come, else 0.
  int GetEventCenterTimeStatus() const;
  int GetCrossWorldPrizeStatus() const;
  int GetCrossWorldTimeStatus() const;
  bool CheckIsCrossWorldEvent(int eventId) const;
  engine::Vec2 getBossCoord(const std::string& eventId) const;
  int getPrestigeOnOff() const;
  int getTrainRefundTroopRate_Numerator() const;
  int getTrainRefundTroopRate_Denominator() const;
  Hash getTroopSaleDataFromSeed(const std::string& troopType, int troopId) const;
  Hash getResSaleForTrainTroop(const std::string& troopType, int troopId, int resourceId) const;
  Hash getTroopSaleForTrainTroop(const std::string& troopType, int troopId) const;
  bool CheckIsFreeAssignGeneral() const;
  int getDragonBossMarchMaxNum() const;
  int GetDragonBossCount() const { return 1; }
  const std::string& getRaterUrl() const { return raterUrl; }
  /// Takes the chat translation switch from a seed or a refresh answer that carries it.
  void IsTranslate(const Hash& source);
  bool CurTranslate() const { return isTranslate; }
  std::int64_t getJoinTime() const;
  int getPlayerLevel() const;

  // Pop-ups and purchases

  void OpenRewardOffer();
  void OpenMysteryOffer();
  void OpenMysteryOfferMenu();
  void OpenFreebieOffer();
  void OpenCustomChestOfferMenu();
  void OpenRedeem();
  void OpenBeginnerOffer();
  void OpenGamble();
  void openLoginAwards();
  void OpenPlayerSetting();
  void shareOkClick();
  void successGetShopData();
  void CheckAndOpenRaterAlert(const Hash& params);
  void sendRemotePushToken();
  /// Without a message, sends the one that opened the game from a notification.
  void sendPushBI(std::string message = {});
  void recoverBuyObserver();
  void cancelrecoverBuyObserver() { cancelCall("recoverBuyObserver"); }
  void valideProducts(const std::string& productList);
  void PaymentSuccessCallBack(const Hash& answer);
  /// Starts the store's purchase of a package of the catalogue.
  void buyAppProduct(const std::string& productId);
  void recoverPaymentObserver(const Hash& result);
  void paymentRewardByVerify(const Hash& result);
  /// The answer to a receipt that the realm had already credited, when the answer that credited it was lost: it
  /// brings the balance alone, and the player learns that the purchase went through.
  void paymentCreditedBefore(const Hash& result);
  void CheckAndUpdateGems(const Hash& hash);
  void NotifyIapResult(const Hash& param);

  // Messages of the store
  void paymentOk(const std::string& msg);
  void paymentOkForGATA(const std::string& msg);
  void paymentOkForGATAHash(const Hash& param);
  void paymentRewardByVerify(const std::string& result);
  void paymentStatusByVerify(const std::string& msg);
  void paymentCancel(const std::string& msg = {});
  void paymentError(const std::string& errorInfo);
  void paymentErrorWithDlg(const std::string& result);
  void VerifyPayment(const std::string& information);
  void AmazonVerifyPayment(const std::string& userId, const Hash& receipt);
  void raterDialogReturn(const std::string& action);

  // Messages of the phone's plug-in

  void InputBoxReturn(const std::string& guid);
  void InputBoxHidden(const std::string& guid);
  void SetKeyboardHeight(const std::string& heightAndGuid);
  void GameCenter_AuthSuccess(const std::string& json);
  void GameCenter_AuthERROR(const std::string& error);
  void logoutGameServices(const std::string& message);
  void shareLogoutOk(const std::string& result);
  void shareLoginOk(const std::string& result);
  void shareLoginFailed(const std::string& result);
  void shareSendOk(const std::string& result);
  void FBInviteSended(const std::string& result);
  void shareErrorDialog(const std::string& key);
  void ShowMessage(const std::string& flag);
  void LockScreen(const std::string& isLock);
  void ControlMusic(const std::string& isPause);
  void OnBackButtonClicked(const std::string& message);

  /// The seed's entry of the current city: id, name, x, y, and the city order at index 6.
  Hash currentcityinfo;
  engine::Vec2 curCityCoor{};
  /// Where the world map opens.
  int mapInitCenterX = 0;
  int mapInitCenterY = 0;
  std::optional<SignInfo> userInfo;
  bool isNewUser = false;
  bool signupOver = false;
  bool initOver = false;
  /// The first level has yet to appear.
  bool comeFromLoading = false;
  bool fteComplete = false;
  bool socketInitOK = false;
  bool chatInitOK = false;
  bool downLoadStrFail = false;
  /// A store purchase waits for verification, so offers keep quiet.
  bool hasPaymentQueue = false;
  bool isBuyAppProduct = false;
  /// The next `saveData` leaves the stored scene level alone.
  bool ignoreSaveLevel = false;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  struct Probe {
    std::string call;
    std::int64_t seconds;
    std::int64_t memory;
  };
  struct BlockRequest {
    std::vector<std::string> blockNames;
    Action okFunc;
    ErrorAction errorFunc;
    bool isTest;
    int order;
    bool forceConnectMenu;
  };

  void InitLoading();
  void setLoadPercent(float percent);
  void firstRequire();
  void serverTimeOk();
  void signupOk(const Hash& answer);
  void describePlayerToAnalytics(const Hash& answer);
  void playerServerInfo();
  void requestSeed();
  void getSeedOk(const Hash& answer);
  void makeCurrent(const Hash& city);
  void InitSocket();
  engine::Task Init();
  void initComponents();
  void initComponentsAfterChangeCity();
  void ckeckPrivacyPolicy();
  void finishInit();
  void CheckOTAResources(Action doneAction);
  /// The knights' arms, their jewels and the mounts, each fetched by a request of its own.
  void requestArmsAndMounts();
  void RegisterLevelControllerManagerDelegates();
  void RegisterBuildingControllerDelegates();
  static void UnregisterBuildingControllerDelegates();
  engine::Task OnLevelLoaded(int level, Ref<LevelController> controller);
  void releaseLoading();
  void arriveAtLevel(int level);
  void enterGame(int level);
  void ProcessLoadingProgress(float progress, const LevelConfig& config);
  void startMineRefresh();
  void armBlockRefresh();

  void FreeRAM();
  void greetPlayer();
  void openLater(const char* name, float seconds, void (GameMain::*open)());
  bool checkBeginnerOffer();
  bool needPopupTorvaneId() const;
  void checkOfferToolThree();
  void newCheckOffer();
  void getSellItemGdsOk(const Hash& answer);

  void pause();
  void resume();
  void trackWarmStart();
  void tearDown();
  /// What the next tear-down opens; the prelude when empty.
  std::string nextScene;
  void startChatSocket();
  void startSystemSocket();

  void pickWithMouse();
  std::optional<engine::Vec2> CheckMouseButtonClick(LevelController* controller) const;
  void hitMouse(engine::Vec2 position);
  void DeepLinkPopup();

  void listenToLog();
  void stopListeningToLog();
  void ReportPrefStatus();

  static inline Ref<GameMain> singleton;
  friend class GameMain_Debug;
  static inline std::int64_t gameTime = 0;
  /// The real time at which the game clock was last set from outside: it holds the seconds before that moment.
  static inline double clockSetAt = 0;

  Hash seed;
  int curCityId = 0;
  int curCityOrder = 0;
  Hash loginAwards;
  Hash raterParams;
  std::string raterUrl;
  std::string gametip;
  Hash offer2;
  Hash offer4;
  bool restarting = false;
  bool bLogin = false;
  bool isTranslate = false;
  bool fromFTE = true;

  Ref<FTEMgr> fteMgr;
  Ref<CloudMgr> cloudMgr;
  Ref<RainMgr> rainMgr;
  Ref<Loading> loading;
  bool isShowLoadingOnly = false;
  ViewState viewState = ViewState::INITIAL_STATE;
  int targetSceneLevel = 0;
  float cityScaleFactor = 0;
  std::optional<BlockRequest> lastBlockRequest;
  /// Where the held mouse button went down, if that was on the map.
  std::optional<engine::Vec2> mousePositionDown;
  /// Where the button went up while a request held the screen.
  std::optional<engine::Vec2> mouseLiftHeldAt;
  /// While the right button is held: whether it came down on the map.
  std::optional<bool> rightPressIsMaps;

  /// The real time up to which the game clock has been accounted for.
  double clockCaughtUpAt = 0;
  std::optional<double> pausedAt;
  double sessionStart = 0;
  std::int64_t backgroundTime = 0;
  std::int64_t gameInitTime = 0;
  bool isFirstSession = false;
  int warmStartRetryCnt = 0;

  std::int64_t startTime = 0;
  std::vector<Probe> probes;
  std::optional<int> logListener;
};

}  // namespace vellgard
