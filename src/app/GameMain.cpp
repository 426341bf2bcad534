// The game root's frame, its once-a-second tick, the seed refresh's timers and its reports to the server.
#include "app/GameMain.h"

#include <thread>

#include "Map/scout/Scout.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameTimeUpdateController.h"
#include "app/LocalTime.h"
#include "app/UpdateSeed.h"
#include "bosses/DragonBossData.h"
#include "bosses/RallyBossMarchData.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "city/BuildingQueueMgr.h"
#include "city/IBuildingController.h"
#include "core/CallBackUiThread.h"
#include "core/Global.h"
#include "economy/GodBuffData.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "engine/device/Device.h"
#include "hud/MainChrom.h"
#include "march/March.h"
#include "march/MarchSkinDataManager.h"
#include "march/Watchtower.h"
#include "net/http/LoomNet.h"
#include "net/socket/NewSocketNet.h"
#include "net/socket/SocketAdapter.h"
#include "net/socket/SysNetMgr.h"
#include "purchases/Payment.h"
#include "pve/PVEManager.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/menus/MenuMgr.h"
#include "ui/scenery/RainMgr.h"

namespace vellgard {
namespace {

// The two timers carry different names so that cancelling or restarting one leaves the other
// running.
constexpr char seedUpdateCall[] = "seedUpdate";
constexpr char marchUpdateCall[] = "marchForceSeedUpdate";
constexpr int defaultRefreshDelay = 3;

/// Errors of the display and the touch screen that the game survives.
constexpr std::array<std::string_view, 5> harmlessErrors{
    "eglMakeCurrent(s_EGLDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT): EGL_BAD_DISPLAY: An EGLDisplay "
    "argument does not name a valid EGL display connection.",
    "[EGL] Failed to create surface",
    "[EGL] Error:: EGL_BAD_ALLOC: EGL failed to allocate resources for the requested operation.",
    "[EGL] Error:: EGL_BAD_NATIVE_WINDOW: A NativeWindowType argument does not refer to a valid native window.",
    "Stale touch detected!"};

// Sends one logged error or exception to the server. listenToLog lets only those two levels
// through and calls this on the thread it was started from, which is why a plain static flag is
// enough.
void HandleLog(engine::log::Level level, const std::string& message) {
  static bool reporting = false;
  // An error logged while a report is being made would come back in here through the listener, so
  // it is dropped instead of starting another report.
  if (std::exchange(reporting, true)) return;
  engine::log::contain("error report", [&] {
    // The whole text has to match an entry of harmlessErrors. The same error with anything before
    // or after it counts as fatal.
    const bool fatal = std::ranges::find(harmlessErrors, message) == harmlessErrors.end();
    LoomNet::reportErrorToServer(level == engine::log::Level::Error ? "CLIENT_ERROR" : "CLIENT_EXCEPTION", {}, {},
                                 message, fatal);
  });
  reporting = false;
}

}  // namespace

VG_DESCRIBE(GameMain) {
  VG_FIELDS(rainMgr);
  VG_MESSAGES(InputBoxReturn, InputBoxHidden, SetKeyboardHeight, OnBackButtonClicked, LockScreen, ControlMusic);
  VG_MESSAGES(GameCenter_AuthSuccess, GameCenter_AuthERROR, logoutGameServices, AccountOk, AccountUpdate);
  VG_MESSAGES(shareLogoutOk, shareLoginOk, shareLoginFailed, shareSendOk, FBInviteSended, shareErrorDialog);
  VG_MESSAGES(ShowMessage, valideProducts, sendPushBI, PrivacyPause);
  VG_MESSAGES(paymentOk, paymentOkForGATA, paymentStatusByVerify, paymentCancel, paymentError, paymentErrorWithDlg,
              VerifyPayment, raterDialogReturn);
  // This method is overloaded for a Hash and for a string, so the lambda picks the string one
  // explicitly.
  description.message("paymentRewardByVerify",
                      [](GameMain& game, const Value& text) { game.paymentRewardByVerify(text.toString()); });
  VG_MESSAGES(NextViewState, onHitSlot, changeCity, restartGame, setRainEffect, seedUpdateAfterQueue);
}

Ref<MainChrom> GameMain::hud() { return MenuMgr::exists() ? MenuMgr::Instance().mainChrom : nullptr; }

std::int64_t GameMain::unixTimeFromSystem() { return std::int64_t(engine::clock::unixTime()); }

void GameMain::takeServerTime(const Hash& time) {
  // Every count-down subtracts the clock, so it has to stay far from the ends of its type.
  const double seconds = Global::parseTime(time);
  // Zero, negative and far-off times are ignored, and the clock goes on from its present value.
  if (seconds > 0 && seconds <= LocalTime::lastUnixTime) adjustUnixtime(Global::INT64(seconds));
}

// Moves only the clock's value and the moment it was set. The tick's own mark, clockCaughtUpAt,
// stays where it was; catchUpWith moves that too.
void GameMain::adjustUnixtime(std::int64_t time) {
  gameTime = time;
  clockSetAt = engine::clock::realtime();
}

void GameMain::catchUpWith(std::int64_t answered) {
  // The clock is never set back here: at 1000, an answer of 998 or 1000 changes nothing, while
  // 1002 moves it to 1002.
  if (answered <= gameTime || answered > LocalTime::lastUnixTime) return;
  adjustUnixtime(answered);
  // Its tick would otherwise come at the old moment of the second, and run the clock ahead of the server's.
  if (singleton) singleton->clockCaughtUpAt = clockSetAt;
}

void GameMain::Update() {
  if (restarting) return;
  SocketConnect::getInstance().Update();
  // The chat is updated here only while it runs without its socket and has been initialised.
  if (!Datas::bChatSocket && chatInitOK) ChatData::getInstance().Update();
  NewSocketNet::Instance().Update();
  SysNetMgr::Instance().Update();
  DeepLinkPopup();
  // Runs the work that was queued for this thread, including errors that listenToLog received on
  // other threads.
  CallBackUiThread::GetInstance().ExecMethodForQueue();
  if (!engine::device::isMobile()) pickWithMouse();
}

void GameMain::secondUpdate() {
  // The tick follows the frames, which a long one leaves behind; the clock follows the time that went by.
  const auto seconds = std::max<std::int64_t>(0, std::int64_t(engine::clock::realtime() - clockCaughtUpAt));
  // Only whole seconds are taken, and the fraction stays for the next tick. With the mark at 100.0
  // and the real time at 103.7, the clock gains 3 and the mark becomes 103.0, so the 0.7 is not
  // lost.
  clockCaughtUpAt += double(seconds);
  // The clock advances before the updates below, so whatever they read from unixtime is already
  // the new second.
  gameTime += seconds;
  DragonBossData::instance().Update();
  RallyBossMarchData::instance().Update();
  update_queue();
  Barracks::instance().Update();
  Walls::instance().Update();
  Watchtower::instance().Update();
  Resource::instance().Update();
  MarchSkinDataManager::instance().CheckMarchSkinExpired();
  GameTimeUpdateController::Instance().OnUpdateGameTime(gameTime);
}

void GameMain::update_queue() {
  BuildingQueueMgr::instance().update();
  Research::instance().getQueueMgr().updateQueue();
  March::instance().getQueueMgr().updateQueue();
  Scout::instance().getQueueMgr().updateQueue();
  Payment::instance().updateQueue();
  PVEManager::instance().Update();
}

void GameMain::seedUpdate(bool marchForceUpdateFlag) {
  UpdateSeed::instance().update_seed_ajax(
      marchForceUpdateFlag, guard([this] {
        // The city is looked up when the callback runs, as its level may not be loaded by then;
        // the statue's effect is then left alone.
        auto* city = GetBuildingController();
        if (!city) return;
        const auto buffs = GodBuffData::getInstance().getBufferList(curCityId);
        // One active buff of the current city is enough to light the statue; with an empty list
        // the effect goes off.
        city->SetStarEffect(GUARDIAN_STATUE_SLOT,
                            std::ranges::any_of(buffs, [](const auto& buff) { return buff->bBufferd; }));
      }));
}

void GameMain::invokeUpdateSeedInTime(float seconds) {
  // A new call replaces the waiting one, so the delay counts from the latest request: asked for 3
  // seconds at 0 and again at 2, the refresh comes at 5.
  CancelUpdateSeed();
  callAfter(seedUpdateCall, seconds, [this] { seedUpdate(); });
}

void GameMain::invokeMarchForceUpdateSeedInTime(float seconds) {
  cancelCall(marchUpdateCall);
  callAfter(marchUpdateCall, seconds, [this] { marchForceSeedUpdate(); });
}

// Stops only the plain refresh; a waiting march refresh still comes.
void GameMain::CancelUpdateSeed() { cancelCall(seedUpdateCall); }

void GameMain::seedUpdateAfterQueue(bool marchForceUpdateFlag) {
  if (SocketAdapter::Ready()) return;
  Global::Log("Update start by Local");
  seedUpdate(marchForceUpdateFlag);
}

// The caller's seconds are ignored. The delay comes from the seed's callUSeedDelaySeconds, or is 3
// when the seed has no such entry, and the flag chooses which of the two timers is set.
void GameMain::seedUpdateAfterQueueInTime(bool marchForceUpdateFlag, float) {
  if (SocketAdapter::Ready()) return;
  Global::Log("Update start by Local");
  const Hash named = seed.child("callUSeedDelaySeconds");
  const auto delay = float(named ? named.toInt() : defaultRefreshDelay);
  if (marchForceUpdateFlag)
    invokeMarchForceUpdateSeedInTime(delay);
  else
    invokeUpdateSeedInTime(delay);
}

// Unlike the two methods above, this does not ask whether the socket is ready, because the socket
// is what brings the update about.
void GameMain::seedUpdateSocket(bool marchForceUpdateFlag) {
  Global::Log("Update start by Socket server");
  seedUpdate(marchForceUpdateFlag);
}

void GameMain::ProcessAfterCommitFTE() {
  recoverBuyObserver();
  seedUpdate(true);
}

void GameMain::listenToLog() {
  using engine::log::Level;
  // The calling thread is remembered as the main one, so this has to be called from the thread
  // that runs Update.
  logListener = engine::log::listen([mainThread = std::this_thread::get_id()](Level level, std::string_view message) {
    if (level != Level::Error && level != Level::Exception) return;
    if (std::this_thread::get_id() == mainThread)
      HandleLog(level, std::string(message));
    else
      CallBackUiThread::GetInstance().AddQueue([level, text = std::string(message)] { HandleLog(level, text); });
  });
}

void GameMain::stopListeningToLog() {
  // The stored id is emptied as it is taken, so a second call does nothing.
  if (const auto listener = std::exchange(logListener, std::nullopt)) engine::log::unlisten(*listener);
}

void GameMain::getPrefStatus(const std::string& callFunc) {
  const Probe& probe =
      probes.emplace_back(Probe{callFunc, unixTimeFromSystem() - startTime,
                                engine::device::isIOS() ? NativeCaller::getInstance().GetAppMemeory() : 0});
  Global::Log(fmt::format("prefstatus   {}   time: {}mem: {}", probe.call, probe.seconds, probe.memory));
}

void GameMain::ReportPrefStatus() {
  std::vector<std::string> entries;
  // Doubled braces are fmt's way of writing a single one. A probe named init with 4 seconds and no
  // memory becomes {"call":"init","tm":"4","mem":"0"}, the numbers going out as strings.
  for (const Probe& probe : probes)
    entries.push_back(fmt::format(R"({{"call":"{}","tm":"{}","mem":"{}"}})", probe.call, probe.seconds, probe.memory));
  // Without probes the report is an empty list, [].
  LoomNet::reqReportPrefStatus({fmt::format("[{}]", fmt::join(entries, ","))});
}

}  // namespace vellgard
