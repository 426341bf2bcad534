// The camera of the 3D map, and what touches do to it.
#include "Map/controller/MapController.h"

#include "Map/data/MapData.h"
#include "Map/marchanim/MapMoveAnimMgr.h"
#include "Map/popup/TilePopUpManager.h"
#include "Map/scenery/MapEffectManager.h"
#include "Map/scenery/MapObjMgr.h"
#include "Map/scenery/TerrainMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/BossMapMoveAnimMgr.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// From the ground in the middle of the view, and from a tapped tile, which leaves room for its pop-up.
constexpr float kWindowAhead = 20;
constexpr float kWorldSide = Constant::Map::WIDTH * MapController::kTileSide;
constexpr float kGlideSeconds = 0.3f;
constexpr Vec2 kPopUpPlace{74, 102};

TileCoord windowStartFor(Vec3 eye) {
  // Tiles count from 1, with y growing as z falls. An eye at 10.5 tile sides in x is over column
  // 10 + 1 = 11; a ground point at -3.5 sides in z gives ceil = -3 and so row 1 + 3 = 4. Half the
  // window is then taken off each to find its first tile.
  return {int(std::floor(eye.x / MapController::kTileSide)) + 1 - MapController::screenTileWidth / 2,
          1 - int(std::ceil((eye.z + kWindowAhead) / MapController::kTileSide)) - MapController::screenTileHeight / 2};
}

}  // namespace

VG_DESCRIBE(MapController) {
  VG_FIELDS(dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr, m_terrainMgr, m_alphaTerrain, m_EffectMgr, mapObjMgr,
            selectParticle);
  VG_MESSAGES(OnMouseMove);
}

void MapController::init() {
  nextDisplay = {{1, 1}, screenTileWidth, screenTileHeight};
  m_mapMoveAnimMgr->setTileWH(0, 0, kTileSide, kTileSide);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->init();
    marches->setTileWH(0, 0, kTileSide, kTileSide);
  }
  // Created here only if the described field was left empty.
  if (!mapObjMgr) mapObjMgr = Node::create("MapObjMgr", &node()).add<MapObjMgr>();
  m_terrainMgr->SetTerrain(50, 50, 5, 5, -10, 10, -0.002f);
  m_alphaTerrain->SetTerrain(kTileSide, kTileSide, 20, 20, -10, 10, -0.001f);
  m_terrainMgr->SetVisible(false);
  showGrid(false);
  if (Datas::bShowMapEffect) m_EffectMgr->StartEffect();
}

void MapController::ToFront() {
  mapObjMgr->Init();
  hideMoon();
  // Makes the next Update call ShowMap even if the camera has not moved since ToBack removed the
  // objects.
  m_needUpdate = true;
  setFront(true);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->SetFront(true);
    marches->ActiveAll();
  }
  m_terrainMgr->SetVisible(true);
  if (Datas::bShowMapEffect) m_EffectMgr->StartEffect();
  requestOnArrival();
}

void MapController::ToBack() {
  // A task stopped in the middle of its glide never reaches the line that clears bMoveAuto, so the
  // flag has to be cleared by hand.
  tapTask.stop();
  bMoveAuto = false;
  setFront(false);
  RemoveObj();
  m_terrainMgr->SetVisible(false);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->SetFront(false);
    marches->DeactiveAll();
  }
  mapObjMgr->ReleaseModels();
  m_EffectMgr->EndEffect();
  // The message box is shared, so it is closed only if this map's loading caption was the one
  // showing.
  if (std::exchange(showsLoading, false)) MenuMgr::Instance().scenceMessage->forceFinish();
}

void MapController::RefreshMap() {
  mapObjMgr->loadOTACallback();
  m_needUpdate = m_recreateMapTile = true;
}

Node& MapController::eye() const { return curCamera->node(); }

Vec3 MapController::groundCentre() const { return eye().position() + Vec3(-kTileSide / 2, 0, kTileSide / 2); }

void MapController::recenterMapWithCoor(TileCoord tile) {
  tapTask.stop();
  // A glide still running would go on moving the eye away from the position set below.
  engine::tween::stop(eye());
  bMoveAuto = false;
  moveEndTimer = 0;
  nextDisplay.start = {tile.x - screenTileWidth / 2, tile.y - screenTileHeight / 2};
  eye().setPosition(positionOf(tile) + kEyeOffset);
  selectParticle->setPosition(positionOf(tile));
  m_terrainMgr->SetTerrainPositon(groundCentre());
  m_alphaTerrain->SetTerrainPositon(groundCentre());
}

void MapController::showGrid(bool shown) { m_alphaTerrain->SetVisible(shown); }

bool MapController::needReqTile() const { return nextDisplay.reachesPast(*fetchedRegion, 2, 1); }

bool MapController::showsWaitingLabel() const { return MapData::getInstance().needConnectMenu(); }

void MapController::computeLeftTopTileNew() {
  nextDisplay.start = windowStartFor(eye().position());
  // Stores the new window and compares it with the old one in a single step. Movement that leaves
  // the first tile the same asks for no redraw.
  if (std::exchange(DisplayRect, nextDisplay) != nextDisplay) m_needUpdate = true;
}

void MapController::Update() {
  if (!GameMain::exists() || !isInFront) return;
  WorldController::Update();
  computeLeftTopTileNew();
  // The window is computed first, so a change is drawn in the same frame. The flag is lowered
  // before the call, so a request raised during ShowMap is kept for the next frame.
  if (std::exchange(m_needUpdate, false)) ShowMap();
  if (std::exchange(bShowLevel, false)) UpdateLevelStatus();
  stepMoveEndTimer();
  m_terrainMgr->MoveTerrainPos(groundCentre());
  hideMoon();
  // The clouds are not updated while the camera glides to a tapped tile.
  if (!bMoveAuto && Datas::bShowMapEffect) {
    m_EffectMgr->SetCloudRect(nextDisplay.start.x, nextDisplay.start.y);
    m_EffectMgr->UpdateCloud();
  }
  showLoadingCaption();
}

void MapController::showLoadingCaption() {
  // Remembers the state of the previous call, so the caption is closed once, when loading ends,
  // and not on each frame after it.
  const bool wasShown = std::exchange(showsLoading, MapObjMgr::bDefault);
  if (showsLoading) {
    showCaption(Datas::getArString("OTA.Loading"));
    // A download that failed is not tried again by itself; the bundles pace how often asking starts one.
    mapObjMgr->AskForBundleAgain();
  } else if (wasShown) {
    MenuMgr::Instance().scenceMessage->forceFinish();
  }
}

void MapController::onTouchBegin(const engine::Touch& touch) {
  if (isInTutorial()) return;
  responseTouch = !isOnCoordinateBar(touch.position) && !isOnPopUp(touch.position);
  if (!responseTouch) return;
  if (popups().IsPopUpVisiable()) {
    const auto hit = engine::raycast(curCamera->screenToRay(touch.position));
    // Touching the tile whose pop-up is open closes the pop-up but leaves responseTouch false;
    // touching another tile, or nothing, keeps it true.
    responseTouch = !hit || hit->collider->node().name != popups().tileName;
  } else {
    lastHitName.clear();
  }
  showPopUp(false);
}

void MapController::move(Vec3 trans) {
  // The camera goes against the drag, which makes the ground follow the finger.
  if (!acceptDragStep()) return;
  moveCamera(-trans);
  showCentre();
}

void MapController::moveCamera(Vec3 offset) {
  // Taking kEyeOffset off gives the point on the ground that the eye looks at, the reverse of
  // recenterMapWithCoor. It must stay within 0 to kWorldSide in x and 0 to -kWorldSide in z. A
  // step that would leave this area is dropped whole, not shortened.
  const Vec3 ground = eye().position() + offset - kEyeOffset;
  if (ground.x >= 0 && ground.x <= kWorldSide && ground.z <= 0 && ground.z >= -kWorldSide) eye().translate(offset);
}

void MapController::onScaleBegin(const engine::Touch& first, const engine::Touch& second) {
  WorldController::onScaleBegin(first, second);
  bShowLevel = true;
}

void MapController::OnMouseMove() {
  // The map follows the pointer as it follows a finger; the frame in which the button goes down only takes hold,
  // and turns the levels over the wilds on or off, once for each press however long it is held.
  const Vec2 pointer = engine::Input::pointer();
  const std::int64_t frame = engine::clock::frameCount();
  // Calls in frames 100 and 101 count as one hold, since 100 + 1 = 101; a call in frame 150 after
  // that is a new press.
  const bool isHolding = std::exchange(rightButtonFrame, frame) + 1 == frame;
  const Vec2 from = std::exchange(rightButtonAt, pointer);
  if (!isHolding) {
    displayTileLevel = !displayTileLevel;
    bShowLevel = true;
  }
  moveEndTimer = 0;
  MenuMgr::Instance().scenceMessage->forceFinish();
  // A button held without moving ends here, so it does not close the pop-up.
  if (!isHolding || from == pointer || !responseTouch || isInTutorial() || isOnPopUp(pointer) || isOnHud(pointer))
    return;
  showPopUp(false);
  moveCamera(-getMoveWorldDis(from, pointer));
}

void MapController::HitSlot(const engine::RayHit& hit) {
  // Only one tap is followed at a time: the earlier task is stopped, and its bMoveAuto is cleared
  // in case it was still gliding.
  tapTask.stop();
  bMoveAuto = false;
  tapTask = startTask(hitSlotIn3D(hit.collider->node().name));
}

// Takes the name by value, since the coroutine outlives the call that started it. It fills the
// pop-up first, glides the camera if needed, and shows the pop-up only when the view is at rest.
Task MapController::hitSlotIn3D(std::string hitName) {
  const Hash record = select(hitName);
  if (!record) co_return;
  const Vec3 place = positionOf(*TileCoord::ofName(hitName));
  selectParticle->setPosition(place);
  openBossAt(record);
  popups().Display(record);

  // If the eye is there already, the glide and the wait are skipped and the pop-up appears without
  // delay.
  if (const Vec3 target = place + kEyeOffsetOnTap; eye().position() != target) {
    hideHudLists();
    showPopUp(false);
    engine::tween::moveTo(eye(), target, kGlideSeconds, engine::Ease::OutSine);
    bMoveAuto = true;
    // Waits exactly as long as the tween runs; the two must share the constant, or the window
    // below would be repainted before the camera arrives or late.
    co_await engine::seconds(kGlideSeconds);
    bMoveAuto = false;
    nextDisplay.start = windowStartFor(target);
    Repaint(false);
  }
  // Another menu may have opened during the wait, and the pop-up must not appear over it.
  if (!MenuMgr::Instance().CheckOnMainchrom()) co_return;
  // onTouchBegin compares the next touch with this name to tell whether it falls on the same tile.
  popups().tileName = lastHitName = hitName;
  showPopUp(true);
  popups().SetPopUpDrawPosition(kPopUpPlace.x,
                                kPopUpPlace.y + (Global::isIphoneX() ? Global::IphoneXTopFrameHeight() : 0));
}

}  // namespace vellgard
