// The life of a map, and its cycle of requests.
#include "Map/controller/WorldController.h"

#include "Map/data/MapMemCache.h"
#include "Map/data/MapView.h"
#include "Map/marchanim/MapMoveAnimMgr.h"
#include "Map/mines/MineMgr.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LoadingLabel.h"
#include "engine/world/Camera.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

constexpr char kRefreshCall[] = "autoUpdateMap";
constexpr int kRefreshPeriod = MapMemCache::UPDATE_DUARATION;

void showWaitingLabel(bool shown) {
  if (const auto hud = GameMain::hud()) hud->waitingLabel->SetVisible(shown);
}

}  // namespace

VG_DESCRIBE(WorldController) { VG_FIELDS(tilePopUpManagerGo, m_mapMoveAnimMgr); }

void WorldController::OnCreate() {
  curCamera = Ref<Node>(engine::scene::find("mapCamera"))->get<engine::Camera>();
  // The camera stays off until `setFront` turns it on with the rest of the view.
  curCamera->setEnabled(false);
  popups().listener = this;
  m_mapMoveAnimMgr->init();
  init();

  const GameMain& game = GameMain::instance();
  const Hash city = game.GetCityInfo(game.getCurCityId());
  if (const auto hud = GameMain::hud()) hud->showCoordinates(city[2].toInt(), city[3].toInt());
  OnLevelLoaded(GameMain::WORLD_SCENCE_LEVEL);
  GameMain::resgisterRestartFunc(guard([this] { cancelAllCalls(); }));
}

void WorldController::setFront(bool front) {
  isInFront = front;
  ResetState();
  finishDrag();
  showGrid(false);
  node().setActive(front);
  showPopUp(false);
  curCamera->setEnabled(front);
  m_mapMoveAnimMgr->SetFront(front);
  if (front) return m_mapMoveAnimMgr->ActiveAll();
  m_mapMoveAnimMgr->DeactiveAll();
  // This stops only a refresh that is still pending. A request in flight may yet answer and arm
  // another, which `autoUpdateMap` then puts off for as long as the map is in the back.
  cancelCall(kRefreshCall);
}

void WorldController::requestOnArrival() {
  // The list may still be waiting from a time in the back, because `moveReqWorldMap` sends nothing
  // then and leaves the flag as it is.
  if (reqBlockNames.empty()) constructReqTile();
  if (reqTileFlag == REQ_TILE_WAITING)
    moveReqWorldMap();
  else
    autoUpdateMap();
  Repaint(true);
}

void WorldController::Search(int x, int y) {
  recenterMapWithCoor(TileCoord{x, y}.clamped());
  Repaint(false);
  UpdateMines();
}

void WorldController::MoveCityTo(int x, int y) {
  // Unlike `Search`, a move of the city empties the cache, so the tiles are asked for again even
  // where the view was already covered.
  recenterMapWithCoor(TileCoord{x, y}.clamped());
  Repaint(true);
  UpdateMines();
}

void WorldController::Repaint(bool forceRefresh) {
  MapMemCache& cache = MapMemCache::instance();
  if (forceRefresh) cache.clear();
  // The region is noted when it is asked for, not when it arrives, so once the cache holds
  // anything, a view that still fits the region sends no second request.
  if (cache.hasData() && fetchedRegion && !needReqTile()) return;
  constructReqTile();
  moveReqWorldMap();
}

void WorldController::stepMoveEndTimer() {
  if (!moveEndTimer) return;
  // With frames of 0.25 s the timer goes 0.25, 0.5, 0.75, and the fourth call sends the request.
  // It is reset first, so one drag leads to one request.
  if (*moveEndTimer < WAIT_TIME_TO_REQ) {
    *moveEndTimer += engine::clock::deltaTime();
    return;
  }
  moveEndTimer.reset();
  Repaint(false);
  UpdateMines();
}

void WorldController::constructReqTile() {
  fetchedRegion = nextDisplay.inBlocks();
  reqBlockNames = nextDisplay.blockNames();
  reqTileFlag = REQ_TILE_WAITING;
}

void WorldController::moveReqWorldMap() {
  if (!isInFront) return;
  reqTileFlag = REQ_TILE_MOVE;
  if (showsWaitingLabel()) showWaitingLabel(true);
  // The answer or the error arms the next refresh, so the period counts from there and not from
  // the previous answer.
  cancelCall(kRefreshCall);
  GameMain::instance().onReqWorldMap(
      reqBlockNames, guard([this] { reqWorldMapOk(); }),
      guard([this](const std::string& message, const std::string& code) { moveReqWorldMapError(message, code); }));
}

void WorldController::autoUpdateMap() {
  // Nothing needs arming here: the request in flight does that when it ends.
  if (reqTileFlag != REQ_TILE_NONE) return;
  // In the back the clock only looks again, after 90 of the 180 seconds, and sends nothing.
  if (!isInFront) return armAutoUpdate(kRefreshPeriod / 2);
  reqTileFlag = REQ_TILE_AUTO;
  GameMain::instance().onReqWorldMap(reqBlockNames, guard([this] { reqWorldMapOk(); }),
                                     guard([this](const std::string&, const std::string&) { autoReqWorldMapError(); }));
}

/// One refresh is pending at a time. Each answer arms one, and were they to add up, so would the requests.
void WorldController::armAutoUpdate(int seconds) {
  cancelCall(kRefreshCall);
  callAfter(kRefreshCall, seconds, [this] { autoUpdateMap(); });
}

void WorldController::reqWorldMapOk() {
  showWaitingLabel(false);
  // Mines that came in before their tiles are handed over once more, now that the tiles are there
  // to be found.
  if (earlyMines) UpdateTileCallback(earlyMines);
  m_needUpdate = true;
  armAutoUpdate(kRefreshPeriod);
  reqTileFlag = REQ_TILE_NONE;
}

void WorldController::moveReqWorldMapError(const std::string& message, const std::string& code) {
  armAutoUpdate(kRefreshPeriod);
  reqTileFlag = REQ_TILE_NONE;
  showWaitingLabel(false);
  const std::string text =
      code == LoomNet::NET_ERROR ? Datas::getArString("Error.Network_error") : LoomNet::localError(code, message);
  // An error without a text opens no dialog; the refresh armed above still tries again.
  if (text.empty()) return;
  // The retry sends the block list as it is when the button is pressed, which may be newer than
  // the one that failed.
  ErrorMgr::instance().PushError("", text, true, Datas::getArString("FTE.Retry"), guard([this] { moveReqWorldMap(); }));
}

void WorldController::autoReqWorldMapError() {
  armAutoUpdate(kRefreshPeriod);
  // Failed requests for mines end here too, perhaps while a move request is in flight, and its
  // flag has to survive them.
  if (reqTileFlag == REQ_TILE_AUTO) reqTileFlag = REQ_TILE_NONE;
}

void WorldController::UpdateMines() {
  // Each answer replaces all known mines, so one that has been overtaken must not count.
  const auto received = [this, request = ++mineRequests](const Hash& answer) {
    // If request 2 is answered before request 1, `minesAnswered` is 2 and the late answer 1 is
    // dropped.
    if (request < minesAnswered) return;
    minesAnswered = request;
    // With no tile request under way the tiles are already here, so nothing is held back;
    // otherwise the answer is kept for `reqWorldMapOk`.
    earlyMines = reqTileFlag == REQ_TILE_NONE ? Hash() : answer;
    UpdateTileCallback(answer);
  };
  MapView::instance().UpdateMinesRepeat(
      reqBlockNames, guard(received),
      guard([this](const std::string&, const std::string&) { autoReqWorldMapError(); }));
}

void WorldController::UpdateTileCallback(const Hash& answer) {
  m_needUpdate = true;
  MineMgr::Instance().UpdateDatas(answer);
}

}  // namespace vellgard
