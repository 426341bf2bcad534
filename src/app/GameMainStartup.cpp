// From the seed to the first level on screen.
#include "Map/bookmarks/Bookmark.h"
#include "Map/controller/IWorldController.h"
#include "Map/merge/WorldMergeMan.h"
#include "Map/mines/MineMgr.h"
#include "Map/scout/Scout.h"
#include "account/AnalyticsManager.h"
#include "account/Player.h"
#include "account/bridge/NativeCaller.h"
#include "alliance/Alliance.h"
#include "alliance/Embassy.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "app/Loading.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "chat/ChatNotices.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "city/CityCastle.h"
#include "city/CityQueue.h"
#include "city/GDS_Building.h"
#include "city/PositionData.h"
#include "core/GCMan.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "economy/Prop.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "economy/SpeedUp.h"
#include "engine/device/Device.h"
#include "gamedata/SaveGdsToLocal.h"
#include "gamedata/assets/OTAManager.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "mail/Message.h"
#include "march/Attack.h"
#include "march/March.h"
#include "march/RallyPoint.h"
#include "march/Watchtower.h"
#include "mount/MountManager.h"
#include "net/http/LoomNet.h"
#include "net/socket/NewSocketNet.h"
#include "purchases/saleNotices.h"
#include "pve/PVEManager.h"
#include "quests/LevelUp.h"
#include "quests/Quests.h"
#include "troops/Altar.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TreatSpeedUp.h"
#include "troops/Walls.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// Counted from enterGame, which runs once the first level is in front; the performance report's
// delay starts at the end of OnLevelLoaded.
constexpr float savedErrorsDelay = 10;
constexpr float performanceReportDelay = 30;

void PermanentCacheFiles() {
  for (const std::string& path : {Datas::Instance().getFullStrFilePath(), Datas::Instance().getFullDataFilePath(),
                                  GDS_Building::instance().getFullFilePath(), GDS_Troop::instance().getFullFilePath()})
    NativeCaller::getInstance().PermanentCacheFiles(path);
}

// Switches the socket off first, so that any "active" value other than "1" leaves it off. Address,
// timing and sign-up data are all handed over before Creat.
void openPushSocket(const Hash& settings, const Hash& player) {
  NewSocketNet& socket = NewSocketNet::Instance();
  socket.SetEnable(false);
  if (settings.child("active").toText() != "1") return;
  // The fallback counts only for a key the settings lack: without "heartbeatinterval" the socket
  // gets 30, while a value that is present goes through toInt.
  const auto setting = [&](const char* key, int fallback) { return settings[key] ? settings[key].toInt() : fallback; };
  socket.SetEnable(true);
  socket.SetNewSocketIpAndPort(settings["ip"].toText(), settings["port"].toInt());
  socket.SetOtherData(float(setting("heartbeatinterval", 30)), setting("heartbeatcount", 3),
                      float(setting("reconnectinterval", 10)), setting("reconnectcount", 3));
  socket.SetSignUpInformation(player["worldId"].toInt(), player["userId"].toInt(), player["name"].toText(),
                              player["allianceId"].toInt());
  socket.Creat();
}

void reportSavedErrorToServer() {
  if (const std::string log = Datas::Instance().getErrorLog(); !log.empty())
    LoomNet::reportErrorToServer(LoomNet::CLIENT_SAVED_ERROR_LOG, {}, {}, log, false);
}

}  // namespace

// Init waits for this before it touches the seed, and OnLevelLoaded asks again before it lets the
// loading screen go. One missing table or an absent seed holds both back.
bool GameMain::configFilesReady() const {
  using Tables = SaveGdsToLocal;
  return Tables::loadCompleteGds && Tables::loadCompletePve && Tables::loadCompleteElitePve &&
         Tables::loadCompleteEpicPve && Tables::loadCompleteMystry && Tables::loadCompleteBuilding &&
         Tables::loadCompleteTroop && Tables::loadCompleteGear && Tables::loadCompleteGearSkill &&
         IsStringFileIsReady() && seed;
}

// An unfinished tutorial does not wait for the string table. Without a tutorial manager, or once
// the tutorial is finished, loadCompleteStr decides.
bool GameMain::IsStringFileIsReady() const {
  return (fteMgr && !fteMgr->isFinished()) || SaveGdsToLocal::loadCompleteStr;
}

void GameMain::InitLoading() { loading = engine::scene::findFirst<Loading>(); }

// The percent is logged even when no loading screen is known, as after releaseLoading has cleared
// the pointer.
void GameMain::setLoadPercent(float percent) {
  Global::Log(fmt::format("loading {}", percent));
  if (loading) loading->setLoadPercent(percent);
}

void GameMain::OnFTEInited() { startTask(Init()); }

// Runs as a task over several frames. Loading::startLoad has already set the bar to 50; the steps
// here take it to 80 and 90, and the frame waits between them let the screen redraw. OnLevelLoaded
// sets the last 100.
Task GameMain::Init() {
  co_await engine::until([this] { return configFilesReady(); });
  recoverBuyObserver();
  PermanentCacheFiles();
  // Has to come before finishInit asks for a level: this reads the level configs, and LoadLevel
  // throws for a level without one.
  LevelControllerManager::Instance().Init();
  cityScaleFactor = Datas::Instance().getCityScale();
  CityQueue::instance().init(seed);
  initComponents();
  NewFteMgr::Instance().InitDatas();
  GearManager::Instance().GearWeaponry().Clear();
  if (fteMgr) fteMgr->firstInitStep();
  setLoadPercent(80);

  co_await engine::nextFrame();
  Quests::instance().initQuestData();
  MenuMgr::Instance().InitInGameMenu();
  ckeckPrivacyPolicy();
  setLoadPercent(90);

  co_await engine::nextFrame();
  // ckeckPrivacyPolicy may just have pushed its menu. No level is requested until the menu stack
  // is empty, so the player answers over the loading screen.
  co_await engine::until([] { return MenuMgr::Instance().getStackNum() < 1; });
  finishInit();
}

// Gives the one seed to each component in turn, so Init must have seen it arrive. The gear
// controller is the exception: it may be absent, and it takes no seed here.
void GameMain::initComponents() {
  General::instance().init(seed);
  if (auto* gear = ServiceLocator::GetGearSysController()) gear->InitGearData();
  SpeedUp::instance().init(seed);
  TreatSpeedUp::instance().init(seed);
  LevelUp::instance().init(seed);
  Quests::instance().init(seed);
  Research::instance().init(seed);
  Resource::instance().init(seed);
  Barracks::instance().init(seed);
  Building::instance().init(seed);
  BuildingQueueMgr::instance().init(seed);
  UpdateSeed::instance().init(seed);
  MyItems::instance().init(seed);
  Prop::getInstance().init(seed);
  RallyPoint::instance().init(seed);
  Walls::instance().init(seed);
  Embassy::instance().init(seed);
  Bookmark::instance().init(seed);
  Attack::instance().init(seed);
  Scout::instance().init(seed);
  Altar::instance().init(seed);
  CityCastle::instance().init(seed);
  Player::getInstance().init(seed);
  March::instance().init(seed);
  Watchtower::instance().init(seed);
  Alliance::getInstance().init(seed);
  AllianceWarController::Instance().UpSeed(seed);
}

// Refreshes only these components when the city changes. The first four have a reset of their own,
// while Scout, March and Watchtower read the current seed again just as they do at startup.
void GameMain::initComponentsAfterChangeCity() {
  Research::instance().resetAfterChangeCity();
  Resource::instance().InitAfterChangeCity();
  Barracks::instance().InitAfterChangeCity();
  Walls::instance().InitAfterChangeCity();
  Scout::instance().init(seed);
  March::instance().init(seed);
  Watchtower::instance().init(seed);
}

// Consent belongs to one player. If the stored id is 7, the current player is 7 and the setting is
// 1, nothing is asked; if player 8 signs in on the same device, the menu comes up although the
// setting is still 1. A stored id of 0 also brings it up.
void GameMain::ckeckPrivacyPolicy() {
  const int agreedPlayer = Datas::GetOldUserId();
  if (agreedPlayer == 0 || agreedPlayer != Datas::Instance().tvuid() || Datas::GetPrivacyPolicySetting() != 1)
    MenuMgr::Instance().PushMenu("PrivacyPolicyMenu", {}, "trans_pop");
}

void GameMain::finishInit() {
  // Must precede the level load. LevelControllerManager skips an empty onLevelLoaded without a
  // word, and then nothing would release the loading screen or call SwitchToLevel for the new
  // scene.
  RegisterLevelControllerManagerDelegates();
  RegisterBuildingControllerDelegates();
  // The gesture callbacks are static members of GestureController and would outlast this object,
  // so a restart has to clear them.
  resgisterRestartFunc(UnregisterBuildingControllerDelegates);
  // The first level hangs on the server's answer about the bundles; the setup below is not part of
  // that callback.
  CheckOTAResources([this] { loadLevel(Datas::Instance().scencelevel()); });
  bLogin = Datas::getTorvaneId() != 0;
  ChatNotices::instance().InitChatNotices();
  saleNotices::instance().InitsaleNotices();
  PVEManager::instance().syncEnergySeed();
  MineMgr::Instance().syncEnergySeed();
  Datas::setSessionCnt(Datas::getSessionCnt() + 1);

  // During the tutorial the message reports are not downloaded, and both cameras start from the
  // tutorial's own positions.
  const bool inTutorial = fteMgr && !fteMgr->isFinished();
  if (!inTutorial) Message::getInstance().DownLoadReports([] { Global::Log("download message success......."); });
  cityCameraPos = PositionData::CityPositionDict[inTutorial ? "pcityCraFTE" : "pcityCra"];
  fieldCameraPos = PositionData::CityPositionDict[inTutorial ? "pfieldCraFTE" : "pfieldCra"];
  initOver = true;

  requestArmsAndMounts();
  openPushSocket(seed["newSocket"], seed["player"]);
}

void GameMain::requestArmsAndMounts() {
  GearNet::Instance().knightGearList();
  MountManager::Instance().ReqMountListInit();
  GearNet::Instance().requestJewelOnGearList();
}

// Records the latest version of each bundle before doneAction runs, because a level kept in a
// bundle asks for that version when LevelControllerManager downloads it. An empty doneAction is
// allowed.
void GameMain::CheckOTAResources(Action doneAction) {
  LoomNet::checkAssetBundles(guard([doneAction](const Hash& answer) {
    OTA::OTAManager& bundles = OTA::OTAManager::Instance();
    bundles.Init(answer["cdnUrl"].toText());
    for (const Hash& bundle : answer["otas"].values()) {
      bundles.SetBundleLatestVersion(bundle["name"].toText(), bundle["ver"].toInt());
      bundles.CheckAndUpdateBundle(bundle["name"].toText(), bundle["ver"].toInt());
    }
    if (doneAction) doneAction();
  }));
}

void GameMain::RegisterLevelControllerManagerDelegates() {
  LevelControllerManager& levels = LevelControllerManager::Instance();
  levels.onOTALoading =
      guard([this](float progress, const LevelConfig& config) { ProcessLoadingProgress(progress, config); });
  // OnLevelLoaded waits across frames, so it is started as a task and the level manager's callback
  // does not wait for its end.
  levels.onLevelLoaded =
      guard([this](int level, LevelController& controller) { startTask(OnLevelLoaded(level, controller)); });
  levels.onLevelSwitched = guard([this](int level) { PlaySceneMusic(level); });
}

void GameMain::RegisterBuildingControllerDelegates() {
  using Map::GestureController;
  // This and isHoldingLift check exists() first: a static callback can be asked when its singleton
  // is not there, and the answer is then false.
  GestureController::isAllowGestureInput = [] { return exists() && instance().IsAllowGestureInput(); };
  GestureController::isHoldingLift = [] { return MenuMgr::exists() && MenuMgr::Instance().HoldsLift(); };
  GestureController::isInvalidGestureInput = [](Vec2 position) { return instance().IsInvalidGestureInput(position); };
  GestureController::touchGestureCB = guard([this] { TouchGestureCB(); });
}

void GameMain::UnregisterBuildingControllerDelegates() { Map::GestureController::UnregisterAllEvents(); }

void GameMain::ProcessLoadingProgress(float progress, const LevelConfig& config) {
  // The order of the tests matters. The flag is set only when no screen is up and the level comes
  // from a bundle, so the first progress report opens the screen and later ones find the flag
  // already true.
  if (!loading && !config.resourceOtaBundleName.empty() && !std::exchange(isShowLoadingOnly, true)) {
    Loading::showForDownload();
    MenuMgr::Instance().SetIsHiding(true);
  }
  // The screen is a scene of its own and may not be there yet. Each report looks for it again, and
  // reports that come before it are dropped.
  if (!loading) InitLoading();
  if (!loading) return;
  // On a screen opened for the download the bar follows it, so a progress of 0.5 gives 50 percent.
  // On the startup screen the bar keeps its startup percent and only the message changes.
  if (isShowLoadingOnly) loading->setLoadPercent(progress * 100);
  loading->SetMessage(
      fmt::format("{} {} ", Datas::getArString("Loading.Reedmere_Resource"), withPercentApart(progress * 100, 1)));
}

// Takes a freshly loaded level from its first setup to the front: place or scale it, let the
// loading screen fill and go, switch to it, and on the first arrival enter the game.
// comeFromLoading marks that first arrival and stays true until enterGame clears it.
Task GameMain::OnLevelLoaded(int level, Ref<LevelController> controller) {
  if (!IsWorldLevel(level)) {
    controller->SetCurScaleFactor(GetScaleFactor(level));
  } else if (auto* world = GetWorldController()) {
    world->Search(mapInitCenterX, mapInitCenterY);
    // The new map wrote the city's place into the coordinate boxes; they say where it is centred.
    if (const auto chrome = hud()) chrome->showCoordinates(mapInitCenterX, mapInitCenterY);
    if (comeFromLoading) startMineRefresh();
  }

  InitLoading();
  if (loading) {
    setLoadPercent(100);
    // Configs are checked a second time because an unfinished tutorial passed Init without the
    // string table; if it has finished since, the table counts now.
    co_await engine::until([this] { return loading->finished() && configFilesReady(); });
    releaseLoading();
  }
  if (comeFromLoading) NativeCaller::getInstance().ClearLocalNotification();

  LevelControllerManager::Instance().SwitchToLevel(level);
  arriveAtLevel(level);
  updateAllAltarStatue();
  // Stops Loading from drawing. The next two lines undo what ProcessLoadingProgress did, so that a
  // later download can open its screen again.
  Datas::ShowLoading = false;
  isShowLoadingOnly = false;
  MenuMgr::Instance().SetIsHiding(false);

  // A forced redirect ends the startup here: enterGame does not run, so there is no HUD, no login
  // report and no secondUpdate timer from it, and comeFromLoading stays true.
  if (comeFromLoading && WorldMerge::WorldMergeMan::GetInstance().ForceRedirect()) {
    WorldMerge::WorldMergeMan::GetInstance().OpenWorldMergeMenu(true);
    co_return;
  }
  if (comeFromLoading) enterGame(level);
  getPrefStatus("AllLoadingTime");
  callAfter("ReportPrefStatus", performanceReportDelay, [this] { ReportPrefStatus(); });
}

// Needs a loading screen, which the caller has checked. The pointer is cleared before Release
// destroys the screen's node, so setLoadPercent can no longer reach it.
void GameMain::releaseLoading() {
  std::exchange(loading, nullptr)->Release();
  GCMan::EnableGC(false);
  AnalyticsManager::Instance().EndTimeTrackEvent("loading", {{"loading_id", 1}});
  Global::Log("loading release");
}

void GameMain::enterGame(int level) {
  MenuMgr::Instance().PushMenu("MainChrom", {}, "trans_immediate");
  if (fteMgr) fteMgr->startFTE();
  LevelUp::instance().check();
  PlaySceneMusic(level);
  // From here on a level change skips everything in OnLevelLoaded that belongs to the first
  // arrival.
  comeFromLoading = false;

  // The clock stood still while the city loaded. A server time that came meanwhile, such as that of the warm start
  // after a pause, already holds the seconds before it.
  const double now = engine::clock::realtime();
  // Counting starts at the later of the last catch-up and the last time the clock was set, so no
  // second is added twice.
  const double from = std::max(clockCaughtUpAt, clockSetAt);
  // Whole seconds only, never negative. With from at 100 and now at 112.7, gameTime gains 12 and
  // clockCaughtUpAt becomes 112, which leaves the 0.7 for the next catch-up. This local hides the
  // member loading, which is the screen.
  const auto loading = std::max<std::int64_t>(0, std::int64_t(now - from));
  gameTime += loading;
  clockCaughtUpAt = from + double(loading);
  const bool isFirstTimeUser = !FTEMgr::isUserStartFTE(Datas::Instance().tvuid(), Datas::Instance().worldid());
  const bool onLocalNetwork = engine::device::reachability() == engine::device::Reachability::LocalNetwork;
  LoomNet::loginSuccess({Datas::getLoginCnt(), std::to_string(std::int64_t(now) - backgroundTime), int(isFirstTimeUser),
                         int(onLocalNetwork)});
  // Loading::Start raises this count each time a screen starts. The report above has to read it
  // before it is zeroed: two starts that never got here and one that did are reported as 3.
  Datas::setLoginCnt(0);

  callEvery("secondUpdate", 1, 1, [this] { secondUpdate(); });
  callAfter("reportSavedErrorToServer", savedErrorsDelay, reportSavedErrorToServer);
  callAfter("FreeRAM", 0, [this] { FreeRAM(); });
  setRainEffect(false);
}

}  // namespace vellgard
