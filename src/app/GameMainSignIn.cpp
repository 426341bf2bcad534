// From the creation of the game root to the moment it holds the seed.
#include "Map/merge/WorldMergeMan.h"
#include "Map/mines/MineMgr.h"
#include "Map/scenery/CloudMgr.h"
#include "account/AnalyticsManager.h"
#include "account/CommunityController.h"
#include "account/DayNightSwitch.h"
#include "account/GfxSwitch.h"
#include "account/UserSetting.h"
#include "account/bridge/NativeCaller.h"
#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Loading.h"
#include "app/LocalTime.h"
#include "app/PopupMgr.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "bosses/WarHallDataController.h"
#include "chat/AndroidChat.h"
#include "city/GuardianStatueLogic.h"
#include "city/KingdomGateLogic.h"
#include "city/MyCitiesController.h"
#include "core/Constant.h"
#include "core/Flags.h"
#include "core/Global.h"
#include "core/LocaleUtil.h"
#include "core/ServiceLocator.h"
#include "economy/GloryBuff.h"
#include "economy/GodBuffData.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Templates.h"
#include "events/Museum.h"
#include "events/SignUpCalendar.h"
#include "gamedata/CheckGds.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "hud/MainChrom.h"
#include "knights/General.h"
#include "knights/GeneralSkillManager.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "march/MarchSkinDataManager.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "mount/MountManager.h"
#include "net/http/LoomNet.h"
#include "net/socket/MsgNotifyController.h"
#include "purchases/Payment.h"
#include "purchases/PaymentDataController.h"
#include "purchases/PaymentMenuCS.h"
#include "pve/PVEManager.h"
#include "quests/LadderWarUIData.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/scenery/RainMgr.h"
#include "ui/widgets/Widget.h"

namespace vellgard {
namespace {

constexpr int frameRate = 20;
constexpr int trackingType = 100;
constexpr int trackingStep = 100;

/// Each is reported once: the first two per device, the others per player and world.
enum Milestone { RootStarted = 10001001, ServerTimeTaken, SignedUp, SeedTaken };

// Datas keeps the highest milestone reported, so one at or below it is skipped: with 10001002
// stored for the device, RootStarted (10001001) is not sent again. This needs the enum to stay in
// the order the start passes through, with the per-device entries before SignedUp. The device and
// the player have separate marks, so one never holds back the other.
void reportMilestone(Milestone milestone) {
  Datas& datas = Datas::Instance();
  const bool perDevice = milestone < SignedUp;
  if ((perDevice ? Datas::getMobileLoadBI() : datas.getUserLoadBI()) >= milestone) return;
  if (milestone == RootStarted)
    LoomNet::SendPreLoadBI(trackingType, 0, trackingStep, milestone);
  else
    LoomNet::SendBI(trackingType, trackingStep, milestone);
  // The mark is stored straight after the send call, without waiting for an answer.
  if (perDevice)
    Datas::setMobileLoadBI(milestone);
  else
    datas.setUserLoadBI(milestone);
}

/// The store that this platform's players come from.
std::string channel() { return engine::device::isAndroid() ? "google" : engine::device::isIOS() ? "appstore" : ""; }

// Must run before InitSocket, which picks the sockets to open by these flags. A switch is on only
// when its text is exactly "1", so a missing block turns it off. The spinner also needs chat to be
// on.
void readSocketSwitches(const Hash& socket) {
  const auto isOn = [&](const char* name) { return socket.child(name).child("switch").toText() == "1"; };
  Datas::bChatSocket = isOn("chat");
  Datas::bSpinnerSocket = Datas::bChatSocket && isOn("spinner");
  Datas::bSysSocket = isOn("system");
  // Host and port are replaced only when the block was sent; otherwise the earlier address stays.
  if (const Hash chat = socket.child("chat")) {
    Datas::chatServerIP = chat["host"].toText();
    Datas::chatServerPort = chat["port"].toInt();
  }
  if (const Hash system = socket.child("system")) {
    Datas::sysServerIP = system["host"].toText();
    Datas::sysServerPort = system["port"].toInt();
  }
}

void readClientSwitches(const Hash& answer) {
  readSocketSwitches(answer["socket"]);
  const Hash mapStyle = answer["3dmap"];
  // A missing entry is passed on as nullopt, which keeps "not sent" apart from a sent 0.
  Datas::applyMapStyle(mapStyle ? std::optional(mapStyle.toInt()) : std::nullopt);
  // One server value drives both switches, and neither is touched when it is missing.
  if (const Hash effects = answer["gfxEnabled"]) {
    GfxSwitch::UpdateByServer(effects.toBool());
    DayNightSwitch::UpdateByServer(effects.toBool());
  }
  MessageDAO::getInstance().SetMessageReady();
  if (answer["cleanMailbox"].toBool()) Message::getInstance().ClearCache();
  // Error reporting stays on unless the server sends the switch and it is false.
  LoomNet::setReportNormalErrorToServer(!answer["logSwitcher"] || answer["logSwitcher"].toBool());
}

/// The models that the tutorial's check may already look at.
void seedFirstModels(const Hash& seed) {
  if (auto* gear = ServiceLocator::GetGearSysController()) gear->UpdateFromSettingSeed(seed["serverSetting"]);
  MineMgr::Instance().SyncSettings(seed.at("serverSetting.mineOption"));
  GearManager::Instance().UpdateBySeed(seed);
  WheelGameDataProvider::GetInstance().UpdateBySeed(seed["wheelgame"]);
  GodBuffData::getInstance().init(seed["cityBuff"]);
  WorldMerge::WorldMergeMan::GetInstance().UpdateSeed(seed["servermerge"]);
  if (const auto hud = GameMain::hud()) hud->UpdateWorldMerge();
}

// Blocks missing from the seed are treated in two ways: alliance buffs are cleared, while the
// knight level, the mining data and the skill switch keep what they had.
void seedLastModels(const Hash& seed) {
  // A kind whose table is still on its way takes the block up from the seed once the table is ready.
  for (const auto& [key, campaignType] : UpdateSeed::allianceBossKeys)
    if (seed[key] && PVEManager::instance().IsInited() &&
        PVEManager::instance().GetChapterIDsByCampaignType(campaignType))
      PVEManager::instance().UpdateAllianceBoss(seed[key], campaignType);
  // Without the clearing branch, the buffs of an earlier seed would stay in force after the seed
  // stops listing them.
  if (const Hash buffs = seed["allianceBuff"])
    AllianceExtInfo::instance().InitAllianceBuffs(buffs["bonus"]);
  else
    AllianceExtInfo::instance().Clear();
  Datas::SetNewAllianceBoss(1);
  if (const Hash level = seed["knightMaxLevel"]) Datas::Instance().MaxKnightLevel = level.toInt();
  if (const Hash mining = seed["updateMining"]) MineMgr::Instance().UpdateMining(mining);
  if (const Hash skills = seed.at("knightSkillInfo.config.switch"))
    GeneralSkillManager::SetSysOpen(skills.toInt() == 1);
  GloryBuff::UpdateData(seed["gloryBuffs"]);
  if (const Hash events = seed["geEvent"]) KingdomGateLogic::Instance().UpdateEventSeed(events["crossWorldEvents"]);
  GuardianStatueLogic::UpdateEventSeed();
  MountManager::Instance().UpdateSeed(seed);
}

}  // namespace

// The restart actions are registered for each new root because runRestartActions empties its lists
// as it runs them. It also goes backwards, so of these two General's callback runs before that of
// Flags.
void GameMain::OnCreate() {
  singleton = this;
  resgisterRestartFunc(Flags::RestartCallback);
  resgisterRestartFunc(General::RestartCallback);
  // Enabled before it is fetched. The pointer may still be null, so it is tested here and again in
  // getSeedOk.
  ServiceLocator::EnableFteMgr(true);
  fteMgr = ServiceLocator::GetFteMgr();
  if (fteMgr) fteMgr->PreInit();
}

void GameMain::Start() {
  Global::Log("GameMain start");
  gameInitTime = std::int64_t(engine::clock::unixTime() * 1000);
  // Stays 0 only until serverTimeOk, reached through firstRequire below, puts in the stored server
  // time.
  gameTime = 0;
  comeFromLoading = true;
  listenToLog();
  sessionStart = engine::clock::realtime();
  // An existing cloud manager is kept and only initialised again; the prefab is instantiated when
  // there is none.
  if (!cloudMgr) cloudMgr = engine::templates::instantiate<CloudMgr>("Prefabs/CloudMgr");
  cloudMgr->init();
  rainMgr->Init();
  InitLoading();
  // Scale of the real screen against the design size: a screen twice as wide as the design gives
  // 2.0. The two ratios are independent and differ when the proportions do.
  horizRatio = float(engine::Screen::width()) / Global::kDesignWidth;
  vertRatio = float(engine::Screen::height()) / Global::kDesignHeight;
  UIConstants::Init();

  // Runs straight through serverTimeOk to Signup, so the sign-up request has been issued by the
  // time the controllers below are initialised.
  firstRequire();

  PaymentMenuCS::ResetPosition();
  DragonWorldBossController::instance().Init();
  PersonalBossController::instance().Init();
  RallyBossSocketController::instance().Init();
  WarHallDataController::instance().Init();
  MsgNotifyController::instance().Init();
  PaymentDataController::instance().Init();
}

// Milliseconds from the time the native side reports to Start. gameInitTime is in milliseconds, so
// the native text has to be too: 1700000005000 less 1700000002000 gives 3000.
std::int64_t GameMain::GetApplicationInitTime() const {
  return gameInitTime - Global::INT64(NativeCaller::getInstance().GetApplicationInitTime());
}

void GameMain::firstRequire() {
  engine::Screen::setFrameRate(frameRate);
  // Judged by the player and world stored from earlier, before signupOk overwrites both. A resume
  // sets it to false.
  isFirstSession = !FTEMgr::isUserStartFTE(Datas::Instance().tvuid(), Datas::Instance().worldid());
  startTime = unixTimeFromSystem();
  MenuMgr::Instance().InitMainMenu();
  getPrefStatus("InitMainMenu");
  startTime = unixTimeFromSystem();
  reportMilestone(RootStarted);
  raterUrl = Datas::RaterUrl;
  if (loading) loading->SetMessage(Datas::getArString("Loading.Connect_Server"));
  serverTimeOk();
}

// Sends no request of its own: it takes the time already held in Datas and moves on to sign-up.
void GameMain::serverTimeOk() {
  setLoadPercent(70);
  // The value is first brought into 64-bit range and then held between 0 and the last time
  // LocalTime can handle, so a stored -5 becomes 0.
  gameTime = std::clamp<std::int64_t>(engine::saturate<std::int64_t>(Datas::GameTime), 0, LocalTime::lastUnixTime);
  LoomNet::initGameNumber(gameTime);
  reportMilestone(ServerTimeTaken);
  Signup();
}

// Failure ends in a dialog whose retry calls this method again, so the start goes no further until
// a sign-up succeeds.
void GameMain::Signup() {
  constexpr int anyWorld = -1;
  LoomNet::signup(anyWorld, guard([this](const Hash& answer) { signupOk(answer); }),
                  // The loading screen has a retry dialog of its own for every failure.
                  hearingLostAnswers(guard([this](const std::string& message, const std::string& code) {
                    MenuMgr::retryDlg(message, code, guard([this] { Signup(); }));
                  })));
}

// The order matters. The world and isNewUser are set before describePlayerToAnalytics reads them;
// the world and tvuid are set before the SignedUp milestone, which is kept per player and world,
// and before requestSeed, which sends the tvuid. The socket switches must also be read before the
// seed arrives, as getSeedOk opens the sockets.
void GameMain::signupOk(const Hash& answer) {
  Datas& datas = Datas::Instance();
  NativeCaller& phone = NativeCaller::getInstance();
  // Android sends "google1" and iOS "appstore1"; other platforms send an empty text without the
  // digit.
  phone.PeliskLogin(answer["tvuid"].toText(), channel().empty() ? "" : channel() + "1");
  LoomNet::isMapDataEncrypted = answer["isMapDataEncrypted"].toInt() == 1;
  loginAwards = answer["loginAwards"];
  raterParams = answer["rateActive"];
  isNewUser = answer["newuser"].toBool();
  // The world comes as a list, of which the first entry is used.
  datas.setWorldid(answer["worldid"][0].toInt());
  Datas::setFirstCharge(answer["playerPayingStatus"].toInt());
  describePlayerToAnalytics(answer);
  gametip = answer["loadingTips"].toText();
  if (loading && !gametip.empty()) loading->SetMessage2(gametip);

  LoomNet::setWorldId(datas.worldid());
  datas.SaveServerDataForClient(answer);
  if (engine::device::isAndroid()) AndroidChat::SetBackendHeight(answer["androidHeight"].toInt());
  datas.setTvuid(answer["tvuid"].toInt());
  datas.setRaceId(answer["race"].toInt());
  datas.InitPositionConfig();
  AnalyticsManager::Instance().TrackEvent("login", {{"is_from_background", true}});
  if (const Hash mobileId = answer.at("clientData.mobileid")) LoomNet::changeMobileId(mobileId.toText());
  CheckGds::GetInstance().startCheckGds(answer);
  readClientSwitches(answer);

  // From here on a pause also reports the session's length to the server.
  signupOver = true;
  // Comes after the id from clientData was applied, so when both are present and the player has
  // just become a user, this one stays in force.
  if (datas.IsBecomeUser() && answer["mobileid"]) LoomNet::changeMobileId(answer["mobileid"].toText());
  reportMilestone(SignedUp);
  // Undoes the block that tearDown put on popups before a restart.
  PopupMgr::Instance().SetCanPopWindow(true);
  requestSeed();

  LadderWarUIData::Free();
  if (const Hash partner = answer["otherLevels"]) {
    LocaleUtil::Instance().initOtherLevels(partner);
    if (partner["pid"]) phone.DoLinkOtherLevelsTrackingId(partner["pid"].toText());
  }
  SignUpCalendar::Init({});
}

// Takes the user id from the answer, as the stored tvuid is only updated later in signupOk. The
// world does come from Datas and must already be set.
void GameMain::describePlayerToAnalytics(const Hash& answer) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (const Hash account = answer["uuid"]) analytics.SetAccountID(account.toText());
  if (const Hash level = answer["curLevel"]) playerLevelInfo(level.toInt());
  playerServerInfo();
  analytics.SetSuperProperties({{"channel", channel()},
                                {"device_id", analyticsDeviceId()},
                                {"level_current", answer["curLevel"].toInt()},
                                {"userId", answer["tvuid"].toInt()},
                                {"server_id", Datas::Instance().worldid()},
                                {"allianceId", answer["allianceId"].toInt()}});
  analytics.EnableAutoTrack();
  // Starts the timer that pause ends. The status of 1 set below is what tells pause that there is
  // one to end; OnQuit puts it back to 0.
  analytics.StartTimeTrackEvent("logout");
  analytics.StartTimeTrackEvent("loading");
  Datas::SetLogoutStatus(1);

  const std::string lastLogin = answer["last_login_time"].toText();
  analytics.SetUserProperty({{"last_login_time", lastLogin}});
  // What follows is meant for a newly created player only. For one of these the last login time
  // doubles as the time the role was created.
  if (!isNewUser) return;
  analytics.SetUserPropertyOnce({{"role_create_time", lastLogin}});
  // A join date that is missing or 0 is left out, so no empty register time is fixed by the
  // set-once property.
  if (answer["dateJoined"].toLong() != 0)
    analytics.SetUserPropertyOnce({{"register_time", answer["dateJoined"].toText()}});
}

std::string GameMain::analyticsDeviceId() {
  if (engine::device::isAndroid()) return NativeCaller::getInstance().GetUniqueId();
  return engine::device::isIOS() ? Datas::Instance().getDeviceInfo().OpenUDID
                                 : AnalyticsManager::Instance().GetDeviceId();
}

// The level is stored first because the callback captures nothing and reads Datas whenever it is
// called. Later changes of the stored level therefore reach analytics without registering again.
void GameMain::playerLevelInfo(int level) {
  Datas::setPlayerLevel(level);
  Global::Log(fmt::format("player level {}", level));
  AnalyticsManager::Instance().SetDynamicSuperProperties([] {
    return AnalyticsManager::Properties{{"level_current", Datas::GetplayerLevel()}};
  });
}

// As with the level, the callback reads the stored world at the time of the call, not the one
// logged here.
void GameMain::playerServerInfo() {
  Global::Log(fmt::format("world {}", Datas::Instance().worldid()));
  AnalyticsManager::Instance().SetDynamicSuperProperties([] {
    return AnalyticsManager::Properties{{"server_id", Datas::Instance().worldid()}};
  });
}

// The tvuid is read on each call, so a retry from the dialog sends the one stored at that moment.
void GameMain::requestSeed() {
  LoomNet::getSeed(Datas::Instance().tvuid(), guard([this](const Hash& answer) { getSeedOk(answer); }),
                   // The loading screen has a retry dialog of its own for every failure.
                   hearingLostAnswers(guard([this](const std::string& message, const std::string& code) {
                     MenuMgr::retryDlg(message, code, guard([this] { requestSeed(); }));
                   })));
}

// Each step leans on earlier ones: adoptSeed fills the seed that the models read, SyncPlayerData
// fills the name that InitUserInfo copies, and InitUserInfo supplies what the sockets register
// with. Moving InitSocket ahead of InitUserInfo would leave a first start without a registered
// socket.
void GameMain::getSeedOk(const Hash& answer) {
  reportMilestone(SeedTaken);
  takeServerTime(answer["restime"]);
  // needRestart compares this time with now to see whether a new game day has begun since the seed
  // was taken.
  Datas::setLoginTime(Datas::nowTicks());
  clockCaughtUpAt = engine::clock::realtime();
  // Throws when the seed has no city, so nothing below runs without a current city.
  adoptSeed(answer["seed"]);
  // The seed tells what the ruler's devices read and deleted, which this device's cache of mail follows: it may have
  // slept through the news of it.
  if (const Hash flags = seed.child("mailFlags")) {
    // Handed over once and then dropped, so the kept seed doesn't carry the flags along.
    Message::getInstance().TakeFlagsFromElsewhere(flags);
    seed.remove("mailFlags");
  }
  // For a player created by this sign-up a switch that is present is set to 0, whatever the server
  // sent. A missing switch is not added.
  if (const Hash selling = seed.at("castar.castarSwitch"); selling && isNewUser) selling.setValue(0);
  Datas::BeginnerProtectDays = seed.at("serverSetting.beginner_protection_days").toInt();
  Datas::FreeTeleportLimitLv = seed["freeTeleportLv"].toInt();
  Payment::instance().blueLightData.init(seed);
  // Cleared first so that knights from an earlier seed don't stay beside the parsed ones.
  GearManager::Instance().GearKnights().Clear();
  GearManager::Instance().GearKnights().Parse(seed);
  seedFirstModels(seed);

  // The tutorial's check starts `Init`, whose first step runs here when the tables are already in.
  if (fteMgr) fteMgr->Init();

  SyncPlayerData();
  // The heads of the menus open meanwhile read their gems anew.
  MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
  MyCitiesController::Init(seed);
  if (auto* museum = ServiceLocator::GetMuseum()) museum->init(seed);
  // Has to follow SyncPlayerData, which sets the name copied here.
  InitUserInfo();
  IsTranslate(seed);
  // Chat files what it hears from its first poll and the socket's first line on, while the start may still wait on
  // the player (the privacy policy after a sign-in): the ignored must be known before either.
  UserSetting::getInstance().initIgnoredUsers(seed);
  // Chat runs either over HTTP or over its socket; InitSocket below starts the socket when the
  // flag is on.
  if (!Datas::bChatSocket) InitHttpChat();
  InitSocket();
  seedLastModels(seed);
  getPrefStatus("getSeedOk");
  // Takes back the mark that tearDown set, once the seed has been applied this far.
  engine::preferences::setInt("isRestart", 0);
  CommunityController::Update(seed["community"]);
  MarchSkinDataManager::instance().init();
}

// The city list is checked before the member is assigned, so a refused seed leaves the old one in
// place.
void GameMain::adoptSeed(const Hash& newSeed) {
  const std::vector<Hash> cities = newSeed.child("cities").items();
  if (cities.empty()) throw std::runtime_error("The seed lists no city");
  seed = newSeed;
  // Place 0 of a city is its id. With cities 3 and 7, a stored 7 selects 7, while a stored 9
  // matches nothing and selects 3, the first. makeCurrent then stores the choice, so the fallback
  // becomes the stored city.
  const auto stored = std::ranges::find(cities, Datas::getCityId(), [](const Hash& city) { return city[0].toInt(); });
  makeCurrent(stored == cities.end() ? cities.front() : *stored);
}

// Copies the seed's player record into QVRPlayer's current player. It needs the tvuid from sign-up
// and an adopted seed.
void GameMain::SyncPlayerData() {
  const int userId = Datas::Instance().tvuid();
  const Hash record = seed["player"];
  const int level = getPlayerLevel();
  QVRPlayer& player = QVRPlayer::CurrentPlayer();
  // The name sits in another block than the rest, keyed by the user: id 42 reads players.u42.n.
  player.Name = seed.at(fmt::format("players.u{}.n", userId)).toText();
  player.Might = record.child("might").toLong();
  player.Tvuid = userId;
  player.SetGems(record.child("totalGems").toInt());
  // Title still holds the level from the last sync, so this must come before the assignment below.
  // Going from 5 to 6 is reported; 6 to 6 is not, nor is any change from a Title below 2, such as
  // the first fill from 0.
  if (player.Title >= 2 && player.Title != level) {
    NativeCaller::getInstance().SetRoleLevel(level, std::to_string(userId));
    playerLevelInfo(level);
  }
  player.Title = level;
  player.InTestWorld = _Global::GetBoolean(record.child("inTestWorld"));
  player.DatejoinUnixTime = record.child("datejoinUnixTime").toLong();
  player.TruceExpireUnixTime = record.child("truceExpireUnixTime").toLong();
  player.BeginnerProtectionExpireUnixTime = record.child("beginnerProtectionExpireUnixTime").toInt();
}

// A copy, not a live view: the sockets register with these values, so a change of name or alliance
// needs another call, followed by ReSign, as AllianceChanged does.
void GameMain::InitUserInfo() {
  userInfo = SignInfo{.userName = QVRPlayer::CurrentPlayer().Name,
                      .userID = Datas::Instance().tvuid(),
                      .worldID = Datas::Instance().worldid(),
                      .allianceID = seed.at("player.allianceId").toInt()};
}

}  // namespace vellgard
