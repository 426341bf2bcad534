/*
 * Finds a level's scene by city and level, loads it, and moves its controller to the front.
 * LoadLevel either switches to a controller it already has or starts a scene, after a download if
 * the scene lives in a bundle. The new scene's controller then reports through the static
 * LevelController::onLevelLoaded, which Init must have set; it is registered and passed on to the
 * manager's own onLevelLoaded. SwitchToLevel is left to that callback's owner.
 */
#include "app/LevelControllerManager.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/Scenes.h"
#include "city/IBuildingController.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "gamedata/assets/OTAManager.h"
#include "hud/MainChrom.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// A download that fails after 0.1 seconds is followed by a pause of 2 before the player is asked;
// one that fails after 3 seconds leads to the question at once.
constexpr double quickFailureSeconds = 0.5;
constexpr double pauseAfterQuickFailure = 2;

// Loading and unloading both go through here, so they agree on the scene when World3D is replaced
// by World2D.
SceneId sceneOf(const LevelConfig& config) {
  const auto scene = SceneId(config.sceneId);
  return scene == SceneId::World3D && !Datas::b3D ? SceneId::World2D : scene;
}

// Null for a controller that is not a city, such as one that has no ReleaseAll to call.
IBuildingController* asCity(const Ref<LevelController>& controller) {
  return dynamic_cast<IBuildingController*>(controller.get());
}

Task waitForRetry() {
  // Shared with the button's callback, which may outlive this task's frame if the task is stopped.
  const auto asked = std::make_shared<bool>(false);
  // The menus are hidden during a download, and the question with them. The HUD has to stay off the loading screen.
  const bool wereHidden = MenuMgr::Instance().IsHiding();
  const Ref<MainChrom> hiddenHud = wereHidden ? GameMain::hud() : nullptr;
  MenuMgr::Instance().SetIsHiding(false);
  if (hiddenHud) hiddenHud->SetVisible(false);
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::ConfirmDialog);
  const Ref dialog = pane->get<Views::Common::ConfirmDialogCS>();
  dialog->HaveRightBtn(false);
  dialog->HaveCloseBtn(false);
  dialog->SetContent(Datas::getArString("Error.Network_error"));
  dialog->SetLeftBtnText(Datas::getArString("FTE.Retry"));
  dialog->OkDelegation = [asked] { *asked = true; };
  // With the pane gone there is no other way on, however it was closed.
  co_await engine::until([&] { return *asked || !dialog; });
  // The menus are hidden again only after the dialog's closing has run its course.
  co_await engine::until([] { return !MenuMgr::Instance().isChanging(); });
  MenuMgr::Instance().SetIsHiding(wereHidden);
  if (hiddenHud) hiddenHud->SetVisible(true);
}

}  // namespace

VG_DESCRIBE(LevelController) {}

LevelControllerManager::MissingConfigException::MissingConfigException(int level, int cityIndex)
    : std::runtime_error(fmt::format("Failed to find config for level {}, cityOrder {}!", level, cityIndex)) {}

void LevelControllerManager::Init() {
  frontLevel = cityOrder = -1;
  LevelController::onLevelLoaded = guard([this](int level, LevelController& controller) {
    // Taken off before anyone is told, so a request made from the callback does not count as still
    // loading. Registration comes next because SwitchToLevel looks the controller up.
    levelsOnTheirWay.erase(level);
    RegisterController(level, controller);
    if (onLevelLoaded) onLevelLoaded(level, controller);
  });
  RestartEventTrigger::RegisterEvent(guard([this] { releaseLevels(); }));

  const Hash cities = JSONParse::Parse(engine::resources::read("Data/cityConfig").value_or("")).child("configList");
  for (const auto& [order, city] : cities)
    for (const auto& [level, config] : city["levelConfigMap"])
      configs[{Global::INT32(order), Global::INT32(level)}] = {
          config["sceneId"].toInt(), config["resourceOtaBundleName"].toText(), config["BgmFileName"].toText(),
          config["BgmOtaBundleName"].toText()};
}

const LevelConfig* LevelControllerManager::GetLevelConfig(int level, int cityIndex) const {
  // The key is city first, the reverse of the parameters: level 2 of city 1 is found at {1, 2}.
  const auto found = configs.find({cityIndex, level});
  return found == configs.end() ? nullptr : &found->second;
}

Ref<LevelController> LevelControllerManager::GetLevelController(int level) const {
  const auto found = controllerMap.find(level);
  return found == controllerMap.end() ? nullptr : found->second;
}

Ref<LevelController> LevelControllerManager::currentLevelController() const { return GetLevelController(frontLevel); }

// A level already on its way gives true without a second load. The config is looked up before
// anything changes, so the exception leaves the current city as it was.
bool LevelControllerManager::LoadLevel(int level, int cityIndex) {
  if (levelsOnTheirWay.contains(level)) return true;
  if (level == frontLevel && cityIndex == cityOrder && currentLevelController()) return false;
  const LevelConfig* config = GetLevelConfig(level, cityIndex);
  if (!config) throw MissingConfigException(level, cityIndex);
  // Every city has a scene of its own, while they all share the world map.
  if (cityIndex != cityOrder) UnregisterController(GameMain::CITY_SCENCE_LEVEL);
  cityOrder = cityIndex;

  if (GetLevelController(level)) {
    SwitchToLevel(level);
    return false;
  }
  levelsOnTheirWay.insert(level);
  if (config->resourceOtaBundleName.empty())
    loadScene(sceneOf(*config));
  else
    engine::tasks::start(*this, downloadAndLoad(*config));
  return true;
}

// Takes the config by value, as the task runs on after LoadLevel has returned. It ends only when
// the bundle is there; each failure leads to another round.
Task LevelControllerManager::downloadAndLoad(LevelConfig config) {
  const std::string& name = config.resourceOtaBundleName;
  const auto isLoaded = [&] { return bool(OTA::OTAManager::Instance().GetAssetBundle(name, false)); };
  while (!isLoaded()) {
    const double started = engine::clock::realtime();
    OTA::OTAManager& bundles = OTA::OTAManager::Instance();
    Task download = bundles.LoadOrDownloadAssetBundle(name, bundles.GetBundleLatestVersion(name), false, true);
    // The download is stepped by hand, one step a frame, so that its progress can be passed on.
    while (download.step()) {
      if (onOTALoading) onOTALoading(download.current().as<float>(), config);
      co_await engine::nextFrame();
    }
    if (isLoaded()) break;
    if (engine::clock::realtime() - started < quickFailureSeconds) co_await engine::seconds(pauseAfterQuickFailure);
    // Asked again because the bundle may have arrived during the pause.
    if (!isLoaded()) co_await waitForRetry();
  }
  loadScene(sceneOf(config));
}

void LevelControllerManager::RegisterController(int level, Ref<LevelController> controller) {
  if (controller) controllerMap[level] = controller;
}

void LevelControllerManager::UnregisterController(int level) {
  const auto entry = controllerMap.extract(level);
  auto* city = entry ? asCity(entry.mapped()) : nullptr;
  if (!city) return;
  city->ReleaseAll();
  if (const LevelConfig* config = GetLevelConfig(level, cityOrder)) unloadScene(sceneOf(*config));
}

// frontLevel changes between ToBack and ToFront, so the new controller already sees itself as
// current. Without a controller for the level nothing moves, yet onLevelSwitched is still called.
void LevelControllerManager::SwitchToLevel(int level) {
  if (const auto next = GetLevelController(level)) {
    if (const auto previous = currentLevelController()) previous->ToBack();
    frontLevel = level;
    next->ToFront();
  }
  if (onLevelSwitched) onLevelSwitched(level);
}

void LevelControllerManager::releaseLevels() {
  engine::tasks::stopAll(*this);
  // The map is emptied before the cities are released, so a lookup made meanwhile finds no
  // controller that is going away.
  for (const auto& [level, controller] : std::exchange(controllerMap, {})) {
    auto* city = asCity(controller);
    if (!city) continue;
    city->Hide();
    city->ReleaseAll();
  }
  LevelController::onLevelLoaded = nullptr;
}

}  // namespace vellgard
