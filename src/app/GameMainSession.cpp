// Pausing, resuming, restarting and quitting, and the sockets that come and go with them.
#include "Map/scenery/CloudMgr.h"
#include "account/AnalyticsManager.h"
#include "account/GameCenterHelper.h"
#include "account/PushNotification.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "app/LocalTime.h"
#include "app/PopupMgr.h"
#include "app/QVRPlayer.h"
#include "app/Scenes.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "gamedata/CheckGds.h"
#include "gamedata/SaveGdsToLocal.h"
#include "gamedata/assets/OTAManager.h"
#include "gear/GearManager.h"
#include "mail/Message.h"
#include "net/http/LoomNet.h"
#include "net/socket/NewSocketNet.h"
#include "net/socket/SysNetMgr.h"
#include "purchases/PaymentMenuCS.h"
#include "pve/PVEManager.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/UIWinMgr.h"

namespace vellgard {
namespace {

constexpr int warmStartRetries = 3;

std::vector<GameMain::Action> restartFuncs;
std::vector<GameMain::Action> restartFunctions;

/// Every soft restart ends the old game's session so, whoever asked for it and whether or not a game was running.
void endOldSession() {
  GameMain::runRestartActions();
  RestartEventTrigger::OnRestart();
  // A handler that waits for the next frame, or for a bundle, would run in the new game, on what the old one has let
  // go.
  UIWinMgr::Instance().Clear();
  if (OTA::OTAManager::exists()) OTA::OTAManager::Instance().forgetWaitingScreens();
}

}  // namespace

void GameMain::OnPause(bool paused) {
  if (restarting) return;
  if (paused)
    pause();
  else
    resume();
}

void GameMain::pause() {
  if (cloudMgr) cloudMgr->reset();
  pausedAt = engine::clock::realtime();
  if (initOver) {
    NativeCaller::getInstance().ActivatePushNotification(PushNotification::getInstance().noticesStr());
    saveData();
  }
  if (Datas::GetLogoutStatus() == 1) AnalyticsManager::Instance().EndTimeTrackEvent("logout");
  CloseSocket();
  if (signupOver)
    LoomNet::sessionTime({std::to_string(std::int64_t(*pausedAt - sessionStart)), int(isFirstSession), int(coldStart)});
}

void GameMain::resume() {
  NewSocketNet::Instance().SendHeartBeat();
  AnalyticsManager::Instance().StartTimeTrackEvent("logout");
  coldStart = false;
  isFirstSession = false;
  sessionStart = engine::clock::realtime();
  // The player may have made room on the device while the game was away: mail changes that the storage refused are
  // tried again at once.
  Message::getInstance().StorageMayHaveChanged();
  // A resume that no pause of this root preceded has no time to make up.
  const auto away = std::int64_t(sessionStart - std::exchange(pausedAt, std::nullopt).value_or(sessionStart));
  backgroundTime += away;
  Datas::setSessionCnt(Datas::getSessionCnt() + 1);
  if (initOver) {
    gameTime += away;
    clockCaughtUpAt += double(away);
    if (needRestart()) return restartGame();
    trackWarmStart();
    if (!FTEMgr::isFTERuning()) Global::Log("Warm restart**************");
  }
  ReSign();
  MenuMgr::Instance().sendNotification("app_become_active", {});
  sendPushSettings();
}

void GameMain::trackWarmStart() {
  LoomNet::reqWarmStart(guard([this](const Hash& answer) {
                          takeServerTime(answer["restime"]);
                          warmStartRetryCnt = 0;
                          if (needRestart()) restartGame();
                        }),
                        // It asks again by itself, a few times, and shows nothing.
                        hearingLostAnswers(guard([this](const std::string&, const std::string&) {
                          warmStartRetryCnt = (warmStartRetryCnt + 1) % (warmStartRetries + 1);
                          if (warmStartRetryCnt > 0) trackWarmStart();
                        })));
}

bool GameMain::needRestart() {
  return LocalTime::now().isNewGameDaySince(
      LocalTime::fromTicks(engine::saturate<std::int64_t>(Datas::getLoginTime())));
}

bool GameMain::passOneDay(std::int64_t beginTime) {
  return LocalTime::fromTicks(beginTime).date != LocalTime::now().date;
}

void GameMain::saveData() {
  if (const int level = curSceneLevel(); level >= CITY_SCENCE_LEVEL && !std::exchange(ignoreSaveLevel, false))
    Datas::Instance().setScenceLevel(level);
  if (const auto city = LevelControllerManager::Instance().GetLevelController(CITY_SCENCE_LEVEL))
    SetScaleFactor(CITY_SCENCE_LEVEL, city->getCurScaleFactor());
}

void GameMain::PrivacyPause() { engine::clock::setTimeScale(0); }

void GameMain::OnQuit() {
  SaveGdsToLocal::QuitThread();
  CloseSocket();
  if (!restarting) saveData();
  NewSocketNet::Instance().Close();
  Datas::SetLogoutStatus(0);
}

void GameMain::OnDestroy() { stopListeningToLog(); }

void GameMain::resgisterRestartFunc(Action action) { restartFuncs.push_back(std::move(action)); }

void GameMain::resgisterRestartFunction(Action action) { restartFunctions.push_back(std::move(action)); }

void GameMain::runRestartActions() {
  for (auto* list : {&restartFuncs, &restartFunctions}) {
    const std::vector<Action> actions = std::exchange(*list, {});
    std::for_each(actions.rbegin(), actions.rend(),
                  [](const Action& action) { engine::log::contain("restart", action); });
  }
}

void GameMain::restartGame() {
  if (restarting) return;
  Global::Log("<color=#FF4444FF>=============== GameMain.restartGame() ===============</color>");
  tearDown();
  AnalyticsManager::Instance().EndTimeTrackEvent("logout");
}

void GameMain::restartInto(std::string scene) {
  if (restarting) return;
  nextScene = std::move(scene);
  tearDown();
}

void GameMain::SwitchWorldRestartGame() {
  // The caller has stored the level at which the other world opens.
  ignoreSaveLevel = true;
  if (!restarting) tearDown();
}

void GameMain::restartFromAnywhere() {
  if (singleton) return singleton->restartGame();
  MenuMgr::free();
  if (ErrorMgr::exists()) ErrorMgr::instance().DropAll();
  endOldSession();
  LoomNet::free();
  loadScene(SceneId::Prelude);
}

void GameMain::tearDown() {
  restarting = true;
  engine::preferences::setInt("isRestart", 1);
  PopupMgr::Instance().SetCanPopWindow(false);
  PaymentMenuCS::ResetPosition();
  cancelAllCalls();
  stopAllTasks();
  saveData();
  // The error dialogs stand apart from the menus and outlive the game, but what they tell and offer is the old game's.
  MenuMgr::free();
  if (ErrorMgr::exists()) ErrorMgr::instance().DropAll();
  if (NewFteMgr::exists()) NewFteMgr::Instance().Free();
  GameCenterHelper::SetEnable(false);
  GearManager::Instance().GearWeaponry().Clear();
  chatInitOK = false;
  // Before the models are dropped, as the chat socket's client is one of them.
  CloseSocket();

  endOldSession();
  QVRPlayer::Clear();
  PVEManager::Clear();
  CheckGds::Free();
  Datas::free();
  LoomNet::free();

  NativeCaller::getInstance().HideInputBox();
  NewSocketNet::Instance().Close();
  coldStart = false;
  FTEMgr::restartSetFTE();
  FTEMgr::MobileID.clear();
  stopListeningToLog();
  if (nextScene.empty())
    loadScene(SceneId::Prelude);
  else
    engine::scene::load(std::exchange(nextScene, {}), engine::scene::Mode::Replace);
}

void GameMain::AccountOk(const std::string&) { bLogin = true; }

void GameMain::AccountUpdate(const std::string&) {
  MenuMgr::Instance().PushMenu("PasswordChange", {}, "trans_pop");
  bLogin = false;
  CancelUpdateSeed();
}

void GameMain::LoginSucess() {
  bLogin = true;
  invokeUpdateSeedInTime(SEED_REFRESH_PERIOD);
}

void GameMain::InitHttpChat() {
  ChatData::getInstance().Init();
  chatInitOK = true;
}

void GameMain::InitSocket() {
  if (Datas::bChatSocket) startChatSocket();
  if (Datas::bSysSocket && userInfo) startSystemSocket();
}

void GameMain::startChatSocket() {
  SocketConnect& chat = SocketConnect::getInstance();
  if (!chat.Init()) return chat.AddNetError();
  if (!userInfo) return;
  chat.RegistUser(userInfo->worldID, userInfo->userID, userInfo->userName, userInfo->allianceID);
  chat.Run();
  socketInitOK = true;
}

void GameMain::startSystemSocket() {
  SysNetMgr& system = SysNetMgr::Instance();
  system.Init();
  system.RegistUser(userInfo->worldID, userInfo->userID, userInfo->userName, userInfo->allianceID);
  system.Run();
}

void GameMain::CloseSocket() {
  if (SocketConnect::isActive()) {
    SocketConnect::getInstance().Close();
    socketInitOK = false;
  }
  if (Datas::bSysSocket) SysNetMgr::Instance().Close();
}

void GameMain::ReSign() {
  CloseSocket();
  InitSocket();
}

void GameMain::AllianceChanged(int allianceId) {
  NewSocketNet::Instance().AllianceChanged(allianceId);
  if (!Datas::bChatSocket) return;
  InitUserInfo();
  ReSign();
}

void GameMain::sendPushSettings() {
  if (const Hash push = seed.child("push"))
    LoomNet::UpdateContentPushSetting(push["city_set"].toInt(), push["march_set"].toInt(), push["mail_set"].toInt());
}

}  // namespace vellgard
