#include "app/Prelude.h"

#include "account/AnalyticsManager.h"
#include "account/ChooseRaceBehaviour.h"
#include "account/DayNightSwitch.h"
#include "account/GameCenterHelper.h"
#include "account/GfxSwitch.h"
#include "account/TBHook.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LoadingLabel.h"
#include "app/PopupMgr.h"
#include "app/Scenes.h"
#include "app/ServerPicker.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "core/ServiceLocator.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/gui/Codecs.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Templates.h"
#include "events/Museum.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearSysController.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {
namespace {

using enum ChooseRaceBehaviour::RaceType;

/// How long the start waits for the phone's game service to say who is signed in.
constexpr double serviceWait = 5;

/// Until the game root lowers it. Each step of the sign-in takes a frame, so a restart is as quick as a launch.
constexpr int frameRate = 60;

Hash readJson(const char* path) { return JSONParse::Parse(engine::resources::read(path).value_or("")); }

void InitServiceLocator() {
  ServiceLocator::RegisterFteMgr(std::make_shared<FTEMgr>());
  ServiceLocator::RegisterMoonRuneFteMgr(std::make_shared<MoonRuneFTEMgrImpl>());
  ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(NewFteMgr::Instance()));
  ServiceLocator::RegisterGearSysController(std::make_shared<GearSysController>());
  ServiceLocator::RegisterMuseum(std::make_shared<MuseumImpl>());
  ServiceLocator::RegisterGeneral(std::make_shared<General>());
  ServiceLocator::RegisterTipFteMgr(std::make_shared<TipFTEMgr>());
}

/// The tracker's host is a setting; without one, the game server takes the report.
void reportInstall() {
  const std::string host = readJson(LocaleUtil::configPath).child("trackingHost").toText();
  LoomNet::SendMATInstallNotify(
      host.empty() ? LoomNet::serverUrl("trackingInstall.php") : host + "ajax/trackingInstall.php", "mac", "deviceIFA",
      "openUDID");
}

void reportActivation(const Hash& answer) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.CalibrateTime(engine::saturate<std::int64_t>(std::round(Datas::GameTime) * 1000));
  analytics.ClearSuperProperties();
  const std::string deviceId = GameMain::analyticsDeviceId();
  analytics.SetDistinctID(deviceId);
  analytics.TrackFirstEvent("device_activate", deviceId, {{"device_activate_time", answer["login_time"].toText()}});
}

}  // namespace

VG_DESCRIBE(Prelude) {
  VG_FIELDS(wholeBg, spinner, serverPicker, chooseRacePrefab);
  VG_MESSAGES(Release, GameCenter_AuthSuccess, GameCenter_AuthERROR);
}

void Prelude::Start() {
  // The backdrop fills the first frame, and of all that it shows it takes longest to decode: it begins now, beside
  // the rest of the start.
  if (wholeBg.texture()) wholeBg.texture()->prefetch();
  guiDepth = 2;  // Behind the menus, which may have to announce maintenance.
  engine::Screen::setFrameRate(frameRate);
  PopupMgr::Instance().SetisLockScreen(false);
  ServiceLocator::EnableFteMgr(false);
  Datas::CurrentSenseLevel = 0;
  // A ban may be announced by the very first answer, and its count-down needs a clock.
  GameMain::adjustUnixtime(GameMain::unixTimeFromSystem());
  LocaleUtil::Instance().Init();
  TBHook::getInstance();
  Datas::Instance().init();
  Datas::Instance().loadPreStr();
  GfxSwitch::Init();
  DayNightSwitch::Init();
  FontMgr::Init();
  InitServiceLocator();
  mID = engine::device::uniqueId();
  spinner->Init();

  if (BuildSetting::INTERNAL_VERSION) {
    serverPicker->open(*this);
    status = Status::ServerList;
    return;
  }
  handleServerClick(_Global::RELEASE_SERVER_ID);
  reportInstall();
}

void Prelude::handleServerClick(const std::string& serverName) {
  if (lockServersBtn) return;
  LoomNet::selectServer(serverName);
  InitNet();
  requestServerTime();
}

void Prelude::InitNet() {
  const bool onPhone = engine::device::isMobile();
  if (onPhone && FTEMgr::MobileID.empty()) FTEMgr::MobileID = Datas::Instance().getDeviceInfo().mobileId;
  LoomNet::init(onPhone ? FTEMgr::MobileID : mID, &TextureMgr::instance());
}

void Prelude::requestServerTime() {
  lockServersBtn = true;
  LoomNet::reqServerTime(guard([this](const Hash& answer) { firstGetServerTimeOk(answer); }),
                         // The first screen has a retry dialog of its own for every failure.
                         hearingLostAnswers(guard([this](const std::string& message, const std::string& code) {
                           lockServersBtn = false;
                           if (status == Status::ServerList && code != LoomNet::NET_ERROR)
                             return refuseServerChoice(message, code);
                           MenuMgr::retryDlg(message, code, guard([this] { requestServerTime(); }));
                         })));
}

/// A tester's choice that the server turns away, another player's id it will not hand over for one, would be refused
/// again on every retry: the dialog gives the server screen back instead, where he changes or clears what he chose.
void Prelude::refuseServerChoice(const std::string& message, const std::string& code) {
  const std::string text = LoomNet::localError(code, message);
  if (!text.empty()) ErrorMgr::instance().PushError("", text, false, Datas::getArString("Common.OK_Button"));
}

void Prelude::firstGetServerTimeOk(const Hash& answer) {
  lockServersBtn = false;
  if (answer["subDomain"] && answer["mainDomain"])
    LoomNet::initByServerSetting(answer["subDomain"].toText(), answer["mainDomain"].toText());
  Datas::enablezip = answer["enable_gzip"].toInt();
  Datas::RaterUrl = answer["irateurl"].toText();
  Datas::GameTime = Global::parseTime(answer["restime"]);
  GameMain::takeServerTime(answer["restime"]);
  Datas::SetLogoutStatus(0);
  reportActivation(answer);
  if (!asksGameServiceFirst()) checkRace();
}

// A phone that keeps no account of its own, newly installed or installed again, asks its game service who is signed
// in before it asks the realm whether it has a people: a service player linked to a kingdom goes back to it, whose
// people is chosen already, so the story and the choice are not for him. Asked only on the iPhone, whose service tells
// its player when asked; it answers within moments, and the start does not wait for it longer than that.
bool Prelude::asksGameServiceFirst() {
  if (serviceAsked != ServiceAsked::NotAsked) return false;
  serviceAsked = ServiceAsked::Told;
  const bool keepsAccount = Datas::Instance().tvuid() != 0 || !Datas::getNaid().empty() ||
                            !Datas::GetGameCenterPlayerId_Binded().empty() || Datas::getTorvaneId() > 0;
  if (!engine::device::isIOS() || keepsAccount) return false;
  serviceAsked = ServiceAsked::Waiting;
  status = Status::Waiting;
  callAfter("serviceBeforeRace", serviceWait, guard([this] {
              if (serviceAsked == ServiceAsked::Waiting) checkRaceAfterService();
            }));
  GameCenterHelper::Authenticate();
  return true;
}

void Prelude::GameCenter_AuthSuccess(const std::string& json) {
  if (serviceAsked != ServiceAsked::Waiting) return;
  const Hash identity = JSONParse::Parse(json);
  if (!identity.child("PlayerId")) return checkRaceAfterService();
  // The realm's answer about the service's player is waited for as long as any request is.
  serviceAsked = ServiceAsked::Checking;
  takeServicePlayer(identity["PlayerId"].toText(), GameMain::gameServiceAlias(identity["Alias"].toText()),
                    identity["Signature"].toText());
}

void Prelude::GameCenter_AuthERROR(const std::string&) {
  if (serviceAsked == ServiceAsked::Waiting) checkRaceAfterService();
}

// Only a player whom the realm has linked to a kingdom is kept, as the account's, as a switch to his kingdom keeps
// him: the race check and the sign-up then name him. Any other, or an answer that does not come, leaves the start as
// it was: the service's sign-in after it offers to link the kingdom, as it does on any phone.
void Prelude::takeServicePlayer(const std::string& playerId, const std::string& alias, const std::string& signature) {
  const auto goOn = guard([this] { checkRaceAfterService(); });
  LoomNet::CheckGameCenerIdStatus(
      playerId, guard([=, this](const Hash& answer) {
        if (serviceAsked != ServiceAsked::Checking) return;
        if (answer["exists"].toBool() && answer["tvuid"].toInt() > 0) {
          Datas::SetGameCenterPlayerId(playerId);
          Datas::SetGameCenterAlias(alias);
          Datas::SetGameCenterSignature(signature);
          Datas::SetGameCenterPlayerId_Binded(playerId);
          Datas::SetGameCenterAlias_Binded(alias);
        }
        goOn();
      }),
      // The race check has a retry of its own; a question that goes unanswered only leaves it as it would have been.
      hearingLostAnswers([goOn](const std::string&, const std::string&) { goOn(); }));
}

void Prelude::checkRaceAfterService() {
  const ServiceAsked was = std::exchange(serviceAsked, ServiceAsked::Told);
  if (was == ServiceAsked::Waiting || was == ServiceAsked::Checking) checkRace();
}

void Prelude::checkRace() {
  status = Status::Waiting;
  LoomNet::CheckRaceStatus(
      guard([this](const Hash& answer) { onRaceAnswer(answer); }),
      // A lost answer is asked again once in silence, then offered for a retry.
      hearingLostAnswers(guard([this](const std::string&, const std::string& code) { onRaceError(code); })));
}

void Prelude::onRaceAnswer(const Hash& answer) {
  if (!answer["ok"].toBool() || Datas::CurrentSenseLevel != 0 || PopupMgr::Instance().isLockScreen()) return;
  if (answer["isRegRace"].toBool()) return LoadNextLevel(answer["race"].toInt());
  StartPrelude();
  Datas::Instance().SetServerMobileId(answer["mobileid"].toText());
}

void Prelude::onRaceError(const std::string& code) {
  if (PopupMgr::Instance().isLockScreen()) return;
  if (code == LoomNet::NET_ERROR && !std::exchange(retriedSilently, true)) return checkRace();
  ErrorMgr::instance().PushError("", Datas::getArString("Error.Network_error"), false, Datas::getArString("FTE.Retry"),
                                 guard([this] { checkRace(); }));
}

void Prelude::StartPrelude() {
  storySteps = readJson("Data/preludeSteps");
  fteDlg.Init([this](const std::string& action, const Value&) { HandleItemAction(action); });
  fteDlg.SetFTEData(storySteps);
  curStep = 1;
  fteDlg.loadStep(curStep);
  status = Status::Story;
}

void Prelude::HandleItemAction(const std::string& action) {
  if (status != Status::Story || action != "next") return;
  const int named = storySteps.at(fmt::format("step{}.nextStep", curStep)).toInt();
  curStep = named != 0 ? named : curStep + 1;
  if (curStep == FTEMgr::LAST_STEP)
    displayNewRaces();
  else
    fteDlg.loadStep(curStep);
}

void Prelude::displayNewRaces() {
  status = Status::RaceChoice;
  chooseRaceStageObject = engine::clone(*chooseRacePrefab);
  ChooseRaceBehaviour::ChooseRaceAction = guard([this](int raceType) {
    if (raceType != Dwarf && raceType != Wizard) return engine::log::error("Choose Race Error!!!");
    if (status != Status::RaceChoice) return;
    status = Status::Starting;
    LoadNextLevel(raceType);
  });
}

void Prelude::LoadNextLevel(int raceId) {
  Datas::Instance().setRaceId(raceId);
  loadScene(SceneId::Loading);
}

void Prelude::Release() {
  ChooseRaceBehaviour::ChooseRaceAction = nullptr;
  engine::destroy(chooseRaceStageObject);
  engine::destroyNodeOf(this);
}

void Prelude::Update() {
  if (status == Status::Story) fteDlg.Update();
  if (status == Status::Waiting) spinner->Update();
}

void Prelude::FixedUpdate() {
  if (status == Status::Story) fteDlg.FixedUpdate();
}

void Prelude::OnGuiPass() {
  if (chooseRaceStageObject) return;
  Global::setGUIMatrix();
  if (status == Status::Story) return fteDlg.Draw();
  Gui::picture({0, 0, Global::kDesignWidth, Global::kDesignHeight}, wholeBg);
  if (status == Status::ServerList) serverPicker->Draw();
  if (status == Status::Waiting) spinner->Draw();
}

}  // namespace vellgard
