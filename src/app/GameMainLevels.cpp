// Switching between the city, its fields and the world map, and what is passed on to their views.
#include "Map/bookmarks/Bookmark.h"
#include "Map/controller/IWorldController.h"
#include "Map/data/MapData.h"
#include "Map/data/MapView.h"
#include "Map/popup/TilePopUpManager.h"
#include "Map/scenery/CloudMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "city/IBuildingController.h"
#include "city/KingdomGateLogic.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/device/Preferences.h"
#include "hud/MainChrom.h"
#include "march/MarchSkinDataManager.h"
#include "net/socket/NewSocketNet.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/scenery/RainMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

// The key by which the repeated call is cancelled. `loadLevel` stops it and `setScenceLevel`
// starts it again, so both have to use the same name.
constexpr char mineRefreshCall[] = "UpdateMineTiles";
constexpr char blockRefreshCall[] = "RepeatGetMoreSlot";
constexpr float mapRefreshPeriod = 30;
constexpr int lastLevelWithCaptions = 4;
constexpr float defaultScaleFactor = 3;

LevelControllerManager& levels() { return LevelControllerManager::Instance(); }

/// Null while the world map is in front.
IBuildingController* cityInFront() {
  // The cast is what tells the levels apart: another kind of controller, or none at all, gives
  // null.
  return dynamic_cast<IBuildingController*>(levels().currentLevelController().get());
}

// The object and its update flag change together, so a hidden moon is not updated. Without a HUD
// or the moon's object nothing changes.
void showMoon(bool shown) {
  const auto hud = GameMain::hud();
  if (!hud || !hud->MoonFbxObjColone) return;
  hud->MoonFbxObjColone->setActive(shown);
  hud->enableUpdateMoon = shown;
}

}  // namespace

// Gives the city's controller whichever level is in front, unlike `cityInFront`.
IBuildingController* GameMain::GetBuildingController() const {
  return dynamic_cast<IBuildingController*>(levels().GetLevelController(CITY_SCENCE_LEVEL).get());
}

IWorldController* GameMain::GetWorldController() const {
  return dynamic_cast<IWorldController*>(levels().GetLevelController(WORLD_SCENCE_LEVEL).get());
}

// The fields are no level of their own. They are the city's scene with the view state set to the
// fields, so the level manager alone cannot tell the two apart.
int GameMain::curSceneLevel() const {
  return cityInFront() && viewState == ViewState::FIELD_STATE ? FIELD_SCENCE_LEVEL : levels().currentLevel();
}

// A wish for the fields is kept in `targetSceneLevel` before the level is turned into the scene
// that has to be loaded. If the manager is still loading on return, the arrival is not run here.
void GameMain::loadLevel(int level) {
  cancelCall(mineRefreshCall);
  CloseExtraCamera();
  if (level == FIELD_SCENCE_LEVEL) targetSceneLevel = level;
  level = ToSceneLevel(level);
  bool isLoading = false;
  try {
    isLoading = levels().LoadLevel(level, curCityOrder);
  } catch (const LevelControllerManager::MissingConfigException& missing) {
    // A level without a configuration falls back to the city. This second load is outside the try,
    // so a city without one throws to the caller.
    engine::log::warning("{}", missing.what());
    level = CITY_SCENCE_LEVEL;
    Datas::Instance().setScenceLevel(level);
    isLoading = levels().LoadLevel(level, curCityOrder);
  }
  if (!isLoading) arriveAtLevel(level);
  updateAllAltarStatue();
}

// The kept target must be read before it is overwritten below. It is how a load asked for as the
// fields ends with the city moved to them.
void GameMain::arriveAtLevel(int level) {
  if (auto* city = cityInFront(); city && targetSceneLevel == FIELD_SCENCE_LEVEL) city->MoveToFieldCenter(false);
  targetSceneLevel = level;
  setScenceLevel(level);
}

// Sets up what depends on the level in front. The mines' refresh that `loadLevel` cancelled starts
// again here, except for a player coming from the tutorial.
void GameMain::setScenceLevel(int level) {
  cloudMgr->setEnable(!IsWorldLevel(level));
  rainMgr->setPosition(level);
  if (!fromFTE) startMineRefresh();
  addScenceMsg();
  if (const auto chrome = hud()) chrome->SetView(level);
  // `loadLevel` hid the moon. It comes back a tenth of a second after the arrival.
  callAfter("OpenExtraCamera", 0.1, [this] { OpenExtraCamera(); });
}

// Shows the name of the place for players up to level 4, and only with a HUD to put it under.
void GameMain::addScenceMsg() {
  static constexpr std::array captions{"ToastMsg.Scence_City", "ToastMsg.Scence_Field", "ToastMsg.Scence_World"};
  const int level = curSceneLevel();
  const auto chrome = hud();
  if (getPlayerLevel() > lastLevelWithCaptions || level < CITY_SCENCE_LEVEL || level > WORLD_SCENCE_LEVEL || !chrome)
    return;
  // The captions are indexed by the distance from the city's level. The range test above keeps the
  // index inside the three, which relies on city, fields and world being numbered in that order
  // without gaps.
  const std::string text = Datas::getArString(captions[level - CITY_SCENCE_LEVEL]);
  if (text.empty()) return;
  const float top =
      chrome->headBottom(IsWorldLevel(level)) + (Global::isIphoneX() ? Global::IphoneXTopFrameHeight() : 0);
  // The caption's end place. It starts 100 units lower in y and slides here: with `top` at 200 it
  // goes from 90 to 190.
  const Rect end{0, top - 10, Global::kDesignWidth, 140};
  MenuMgr::Instance().PushScenceMessage(text, end.moved({0, -100}), end);
}

// The old state comes out of the exchange, so setting the same state again does not touch the HUD.
void GameMain::SetViewState(ViewState state) {
  if (std::exchange(viewState, state) == state) return;
  if (const auto chrome = hud()) chrome->SetView(curSceneLevel());
}

// Goes round from the city to its fields, to the world map and back to the city. Going to the
// fields only moves the view within the loaded scene, so no level is loaded for it.
void GameMain::NextViewState() {
  if (!levels().currentLevelController()) return;
  CancelRepeatGetMoreSlot();
  auto* city = cityInFront();
  if (city && viewState == ViewState::CITY_STATE) {
    SetViewState(ViewState::FIELD_STATE);
    city->MoveToFieldCenter(true);
    return;
  }
  // A city still in front here is showing its fields, so the world comes next. With no city in
  // front the way leads back to it.
  SetViewState(city ? ViewState::WORLD_STATE : ViewState::CITY_STATE);
  loadLevel(city ? WORLD_SCENCE_LEVEL : CITY_SCENCE_LEVEL);
}

void GameMain::OpenExtraCamera() { showMoon(true); }

void GameMain::CloseExtraCamera() { showMoon(false); }

// Without a configuration for the level the music is left as it is. A named bundle means that the
// track comes from a download, and an empty name means that it is played directly.
void GameMain::PlaySceneMusic(int cityOrder, int level) {
  const LevelConfig* config = levels().GetLevelConfig(ToSceneLevel(level), cityOrder);
  if (!config) return;
  if (config->BgmOtaBundleName.empty())
    SoundMgr::instance().PlayMusic(config->BgmFileName, true, true);
  else
    SoundMgr::instance().PlayOTAMusic(config->BgmOtaBundleName, config->BgmFileName, true);
}

void GameMain::setRainEffect(bool enable) { rainMgr->SetDisable(!enable); }

void GameMain::SetScaleFactor(int level, float value) {
  if (level == CITY_SCENCE_LEVEL) Datas::Instance().setCityScale(value);
}

// Only the city has a scale that can change. Every other level gets 3.
float GameMain::GetScaleFactor(int level) const {
  return level == CITY_SCENCE_LEVEL ? cityScaleFactor : defaultScaleFactor;
}

// An id that is current already, or whose record does not carry the same id, changes nothing
// beyond the tips' step. The new city is made current before the rest, because the components, the
// menus and the level are then set up for it.
void GameMain::changeCity(int cityId) {
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->SetStep(0);
  const Hash city = GetCityInfo(cityId);
  if (cityId == curCityId || city[0].toInt() != cityId) return;
  makeCurrent(city);
  initComponentsAfterChangeCity();
  MenuMgr::Instance().InitInGameMenuAfterChangeCity();
  loadLevel(CITY_SCENCE_LEVEL);
  if (auto* world = GetWorldController()) world->Repaint(true);
  MarchSkinDataManager::instance().ResetMarchSkinData();
}

bool GameMain::checkWorldMap() const { return MapData::getInstance().IsLoaded(); }

// Cancelled first, so that arriving at one level after another leaves a single timer running.
void GameMain::startMineRefresh() {
  cancelCall(mineRefreshCall);
  callEvery(mineRefreshCall, 2, mapRefreshPeriod, [this] { UpdateMineTiles(); });
}

void GameMain::UpdateMineTiles() {
  if (auto* world = GetWorldController()) world->UpdateMines();
}

void GameMain::RefreshMap() {
  if (auto* world = GetWorldController(); world && Datas::b3D) world->RefreshMap();
}

void GameMain::onReqWorldMap(const std::vector<std::string>& blockNames, Action okFunc, ErrorAction errorFunc) {
  MapView::instance().getMoreSlots(blockNames, okFunc, errorFunc);
}

// Remembers the latest request for map blocks so that it can be repeated 30 seconds later. Away
// from the world map the repeat is stopped instead, and the parameters already stored are kept.
void GameMain::SetGetMoreSlotParams(const std::vector<std::string>& blockNames, Action okCallback,
                                    ErrorAction errorCallback, bool isTest, int order, bool forceConnectMenu) {
  if (!IsWorldLevel(curSceneLevel())) return CancelRepeatGetMoreSlot();
  lastBlockRequest = {blockNames, std::move(okCallback), std::move(errorCallback), isTest, order, forceConnectMenu};
  armBlockRefresh();
}

// The timer fires once. The refresh goes on because the repeated request stores its parameters
// again, which arms the timer anew.
void GameMain::armBlockRefresh() {
  CancelRepeatGetMoreSlot();
  callAfter(blockRefreshCall, mapRefreshPeriod, [this] { RepeatGetMoreSlot(); });
}

void GameMain::RepeatGetMoreSlot() {
  // A copy, as the request stores its parameters here again.
  if (const auto last = lastBlockRequest)
    MapView::instance().getMoreSlots(last->blockNames, last->okFunc, last->errorFunc, last->isTest, last->order,
                                     last->forceConnectMenu);
}

void GameMain::CancelRepeatGetMoreSlot() { cancelCall(blockRefreshCall); }

// Asks for the blocks at once and then restarts the wait, so the next repeat is a full 30 seconds
// away. Before the first request there is nothing to repeat, and it returns.
void GameMain::MapAttackRefresh() {
  if (!lastBlockRequest) return;
  RepeatGetMoreSlot();
  armBlockRefresh();
}

void GameMain::searchWorldMap(int x, int y) {
  if (auto* world = GetWorldController()) world->Search(x, y);
}

// If the world map exists, it is moved to the place at once. Otherwise the place is left in
// `mapInitCenterX` and `mapInitCenterY` for the map to start from, so it has to be stored before
// the level is loaded.
void GameMain::gotoMap(int x, int y) {
  hideTileInfoPopup();
  if (auto* world = GetWorldController()) {
    world->Search(x, y);
    if (const auto chrome = hud()) chrome->showCoordinates(x, y);
  } else {
    mapInitCenterX = x;
    mapInitCenterY = y;
  }
  loadLevel(WORLD_SCENCE_LEVEL);
}

// Unlike `gotoMap`, this stores the starting centre even when the map exists, since the city's own
// place has changed. The coordinates are shown after the load has been asked for.
void GameMain::moveCityTo(int x, int y) {
  Bookmark::instance().moveCityTo(x, y);
  mapInitCenterX = x;
  mapInitCenterY = y;
  if (auto* world = GetWorldController()) world->MoveCityTo(x, y);
  loadLevel(WORLD_SCENCE_LEVEL);
  if (const auto chrome = hud()) chrome->showCoordinates(x, y);
}

// Null if the world map, its pop-up node or the component on it is missing, so callers have to
// test it.
Ref<TilePopUpManager> GameMain::GetTilePopupManager() const {
  auto* world = GetWorldController();
  const Ref<Node> popups = world ? world->GetTilePopupManagerStageobject() : nullptr;
  return popups ? popups->get<TilePopUpManager>() : nullptr;
}

void GameMain::hideTileInfoPopup() {
  if (const auto popups = GetTilePopupManager()) popups->DismissPopUp();
}

void GameMain::SendGetMarchList(const std::string& centerMapTile) {
  NewSocketNet::Instance().SendGetMarchList(centerMapTile);
}

// Without a world map the list is empty, and `SetPostCoors` drops what it is given.
std::vector<std::string> GameMain::GetPostCoors() const {
  auto* world = GetWorldController();
  return world ? world->currentPostArray : std::vector<std::string>();
}

void GameMain::SetPostCoors(std::vector<std::string> coordinates) {
  if (auto* world = GetWorldController()) world->currentPostArray = std::move(coordinates);
}

// The two special slots are told apart first, as they have no building record to look up. For the
// others an empty record means free ground, which opens the choice of what to build.
void GameMain::onHitSlot(int slot) {
  if (slot == KINGDOM_GATE_SLOT) return openGateOfKingdom();
  if (slot == GUARDIAN_STATUE_SLOT) {
    RecordClickedGuardianStatue();
    return reqBuffFinished();
  }
  if (const Hash built = seed.at(fmt::format("buildings.city{}.pos{}", curCityId, slot)); built.size() > 0)
    Building::instance().openStandardBuilding(built[0].toInt(), slot);
  else
    Building::instance().openCreatBuilding(slot);
}

void GameMain::RecordClickedGuardianStatue() { engine::preferences::setInt("ShowGrardianStatueTip", 1); }

void GameMain::reqBuffFinished() { MenuMgr::Instance().PushMenu("GodBuff", {}); }

void GameMain::openGateOfKingdom() { KingdomGateLogic::Instance().OpenKingdomGateMenu(); }

void GameMain::onBuildingStart(int slot, int buildingTypeId, int, const Value& queueItem) {
  if (!initOver) return;
  Global::Log("---------------------------------------on Building Start in main");
  if (auto* city = cityInFront()) city->SetBuildingAnimation(slot, buildingTypeId);
  MenuMgr::Instance().OnStartBuild(queueItem);
}

// The seed and the quests are brought up to date whichever level is in front, and only the drawing
// needs the city. A new level below 1 means that the building is gone, and it is taken off its
// slot.
void GameMain::onBuildingFinish(int slot, int buildingTypeId, int newLevel, int lastLevel) {
  seedUpdateAfterQueue(true);
  UpdateSeed::instance().followCheckQuestForBuiding(2);
  Global::Log("---------------------------------------on Building Finish in main");
  auto* city = cityInFront();
  if (!city) return;
  city->OnBuildingLevelChanged(buildingTypeId, newLevel);
  if (newLevel < 1) return city->RemoveBuilding(slot);
  city->SetBuilding(slot, buildingTypeId, newLevel);
  // The effect belongs to leaving a prestige level upwards: going from 21 to 22 plays it if 21 is
  // one for that type. A drop in level does not.
  if (lastLevel < newLevel && GDS_Building::instance().isPrestigeLevel(buildingTypeId, lastLevel))
    city->PlayPrestigeEffect(slot);
}

// Sets the marks on every hospital of the current city, and does nothing while the world map is in
// front. `loadLevel` calls it after each load, as the marks live on the city's view.
void GameMain::updateAllAltarStatue() {
  auto* city = cityInFront();
  if (!city) return;
  const int canTreat = seed.at("treat_status_hospital.canTreat").toInt();
  const int capacityWarning = seed.at("treat_status_hospital.capacityWarning").toInt();
  // A player who has stored no choice counts as wanting the warning.
  const int wantsWarning = engine::preferences::getInt("TREAT_RED", 1);
  for (const Hash& altar : Building::instance().getAllOfType(Constant::Building::HOLLOWPEAKS_HOSPITAL, curCityId)) {
    const int slot = altar[2].toInt();
    if (canTreat == 1) city->AddAltarTreatMark(slot);
    if (canTreat == 0) city->DestroyAltarTreatMark(slot);
    // The red warning needs both the realm's flag and the player's wish: 1 and 1 show it, and a 0
    // in either takes it away.
    if (capacityWarning == 0 || wantsWarning == 0) city->DestroyAltarRed(slot);
    if (capacityWarning == 1 && wantsWarning == 1) city->AddAltarRed(slot);
  }
}

}  // namespace vellgard
