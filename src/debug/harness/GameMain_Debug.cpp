/*
 * Brings up enough of the game to show one pane on a test stage. OnCreate makes the helper nodes,
 * and Start leads to Init, which registers the services and sets the clock. From there a local
 * stage gets a small seed of its own, while a connected one goes through two signups and a seed
 * request, each step started by the answer to the one before. Both ways end in showPane. Meanwhile
 * Update gathers frame time into ticks of a second that drive the game clock.
 */
#include "debug/harness/GameMain_Debug.h"

#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaPaneBase.h"
#include "app/Datas.h"
#include "app/GameTimeUpdateController.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/LocaleUtil.h"
#include "core/ServiceLocator.h"
#include "debug/Monitors.h"
#include "engine/gui/Gui.h"
#include "engine/world/Camera.h"
#include "events/Museum.h"
#include "gamedata/CheckGds.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearSysController.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

constexpr char kFakeGameScene[] = "Scenes/FakeGame";
/// How long the card-flip game of the local seed lasts.
constexpr std::int64_t kLocalGameSeconds = 300;

}  // namespace

VG_DESCRIBE(GameMain_Debug) {
  VG_FIELDS(needConnectServ, serverName, loginMid, drawCamera, vistaPaneBase, fakeMainChrome);
}

const char* GameMain_Debug::nameOf(Server server) {
  // Indexed by the enumerator's value without a check, so the names must follow the order of
  // Server and cover all of it.
  static constexpr const char* kNames[] = {"server1", "server2", "server3", "server4", "server5", "qa2", "qa3"};
  return kNames[std::size_t(server)];
}

void GameMain_Debug::OnCreate() {
  // A launch request is used up here; without one the values already in the fields stand.
  if (const auto launch = std::exchange(pending, std::nullopt)) {
    needConnectServ = launch->needConnectServ;
    serverName = launch->server;
  }
  Node::create("CoHelper").add<CoHelper>();
  // The texture manager outlasts scenes: the game's own serves the stage, and a second one would remove itself,
  // and whatever shares its node, at once. The frame-rate text goes with the stage's scene.
  TextureMgr::instance();
  Node::create("Monitor").add<Monitor>();
  fakeMainChrome = Node::create("fakeMainChrome").add<NuvexMenu>();
  fakeMainChrome->menuName = "fakeMainChrome";
  singleton = this;
}

void GameMain_Debug::Start() {
  // The locale is set up before Init, which loads the strings. Init is overridden by stages that
  // add their own steps.
  LocaleUtil::Instance().Init();
  Init();
}

void GameMain_Debug::Init() {
  if (needConnectServ) {
    LoomNet::selectServer(serverName.empty() ? nameOf(loginServer) : serverName);
    LoomNet::init(loginMid, &TextureMgr::instance());
  }
  ServiceLocator::RegisterFteMgr(std::make_shared<FTEMgr>());
  ServiceLocator::EnableFteMgr(true);
  ServiceLocator::RegisterMoonRuneFteMgr(std::make_shared<MoonRuneFTEMgrImpl>());
  // NewFteMgr is a singleton that owns itself, so it is registered without ownership, unlike the
  // services created here.
  ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(NewFteMgr::Instance()));
  ServiceLocator::RegisterGearSysController(std::make_shared<GearSysController>());
  ServiceLocator::RegisterMuseum(std::make_shared<MuseumImpl>());
  ServiceLocator::RegisterGeneral(std::make_shared<General>());
  Datas::Instance().init();
  Datas::Instance().loadPreStr();
  // One reading sets both clocks, so they start out equal.
  const std::int64_t now = unixTimeFromSystem();
  Datas::GameTime = double(now);
  adjustUnixtime(now);
  if (!needConnectServ) {
    // The local seed has a single entry, a card game that ends 300 seconds from now, and the
    // return keeps the stage off the network.
    seed = Hash{{"CardFlipGameEndTime", now + kLocalGameSeconds}};
    startTask(showPane());
    return;
  }
  LoomNet::initGameNumber(now);
  LoomNet::signup(-1, guard([this](const Hash& answer) { signupOk(answer); }));
}

void GameMain_Debug::signupOk(const Hash& answer) {
  CheckGds::GetInstance().startCheckGds(answer);
  // The second signup is sent only if this stage is still the current one, as another may have
  // taken over while the answer was on its way. The seed is asked for with the id from the second
  // answer.
  if (singleton.get() == this) LoomNet::signup(-1, guard([this](const Hash& again) { reqSeed(again); }));
}

void GameMain_Debug::reqSeed(const Hash& answer) {
  LoomNet::getSeed(answer.child("tvuid").toInt(), guard([this](const Hash& seedAnswer) { getSeedOk(seedAnswer); }));
}

void GameMain_Debug::getSeedOk(const Hash& answer) {
  seed = answer.child("seed");
  startTask(showPane());
}

engine::Task GameMain_Debug::showPane() {
  engine::scene::load(kFakeGameScene, engine::scene::Mode::Additive);
  co_await engine::seconds(1);
  MenuMgr& menus = MenuMgr::Instance();
  menus.ResetStack(*fakeMainChrome);
  menus.InitMainMenu();
  engine::log::info("{}", INIT_FINISH_MSG);
  ShowPaneUnderTest();
}

// No menu hosts the pane here: its close button hides it, and leaves the bare stage.
void GameMain_Debug::ShowPaneUnderTest() {
  if (!vistaPaneBase) return;
  // An existing close handler is kept, which also means that showing the pane again does not
  // replace the one set here.
  if (auto* pane = dynamic_cast<Views::Common::VistaMenuPane*>(vistaPaneBase.get()); pane && !pane->closeBtnClick)
    pane->closeBtnClick = pane->guard([pane] { pane->Hide(); });
  vistaPaneBase->Show();
}

void GameMain_Debug::Update() {
  updateTime += engine::clock::deltaTime();
  if (updateTime < 1) return;
  // The remainder is dropped, so a frame of three seconds still gives one tick.
  updateTime = 0;
  UpdateSecond();
}

void GameMain_Debug::OnGuiPass() {
  if (drawCamera && Gui::isRepaint()) drawCamera->render();
}

void GameMain_Debug::UpdateSecond() {
  // The clock moves before the listeners are told, so they and anyone asking for unixtime see the
  // same second.
  adjustUnixtime(unixtime() + 1);
  GameTimeUpdateController::Instance().OnUpdateGameTime(unixtime());
}

}  // namespace vellgard
