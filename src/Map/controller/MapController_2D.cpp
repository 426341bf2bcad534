/*
 * Draws the flat map with a fixed set of tile objects that is shifted by whole tiles and given new
 * textures as the camera moves. init sizes that set to the view and derives the camera's limits
 * from it. Drags, searches and pop-ups all scroll through moveCamera, which keeps to those limits
 * and takes the ground and the grid along. The camera's position then yields nextDisplay, the
 * window wanted, and Update calls show when it differs from DisplayRect, the window shown, or when
 * a redraw was asked for.
 */
#include "Map/controller/MapController_2D.h"

#include "Map/controller/FlatTile.h"
#include "Map/controller/MapGrid.h"
#include "Map/marchanim/MapMoveAnimMgr.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/GameMain.h"
#include "bosses/BossMapMoveAnimMgr.h"
#include "bosses/BossOnMap.h"
#include "core/Constant.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"

namespace vellgard {
namespace {

constexpr float kTileHeight = 1;
/// In tiles. A camera that stands exactly on a tile must not be rounded onto its neighbour.
constexpr float kRounding = 1e-3f;
/// Design units at the top of the screen that the pop-up keeps clear of.
constexpr float kPopUpCeiling = 96;

/// Odd, so that there is a centre tile, and with one to spare.
int tilesAcross(float view, float tile) {
  // A view of 10 over tiles of 2 needs 5, and gets 7; a view of 11 needs 6, and gets 7 as well.
  // The spare tile covers the edge while the camera stands between two tiles.
  const int needed = int(std::ceil(view / tile - kRounding));
  return needed + (needed % 2 == 0 ? 1 : 2);
}

// The second component is world z, not height.
Vec2 flat(Vec3 point) { return {point.x, point.z}; }

}  // namespace

VG_DESCRIBE(MapController_2D) {
  VG_FIELDS(tilePref, ground, selectedTile, mapGrid, dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr);
}

// The order matters: the window's size follows from tileSize, origin from both, and buildDisplay,
// the limits and the march managers use origin.
void MapController_2D::init() {
  tileSize = tilePref->node().get<engine::BoxCollider>()->size;
  const Rect screen = viewRect();
  const Vec2 view = glm::abs(flat(getMoveWorldDis({0, 0}, {screen.width, screen.height})));
  nextDisplay = {{1, 1}, tilesAcross(view.x, tileSize.x), tilesAcross(view.y, tileSize.y)};
  // Centres the window that starts at (1, 1) on the world's zero point. With 7 columns of width 2,
  // column 1 lies at -6 and the middle column 4 at 0.
  origin = Vec2(1 - nextDisplay.width, nextDisplay.height - 1) * tileSize / 2.f;
  ground->setLocalScale({view.x + 1, 1, view.y + 1});
  buildDisplay();
  // One line more than there are tiles each way, so that the outer edges are drawn too.
  mapGrid->init(tileSize.x, tileSize.y, nextDisplay.width + 1, nextDisplay.height + 1);
  showGrid(false);

  const float popUpPixels = popups().GetPopUpRect().height * GameMain::vertRatio + POP_INFO_EDGE;
  // How much taller the pop-up is than half the view, in world units. The camera may go that far
  // past the top edge of row 1, so that a pop-up fits above a tile there.
  const float popUpRoom = std::abs(getMoveWorldDis({0, 0}, {0, popUpPixels}).z) - view.y / 2;
  // Rows run towards negative z, so the last row sets the least z and the first row the greatest.
  cameraLeast = {origin.x, origin.y - Constant::Map::HEIGHT * tileSize.y};
  cameraMost = {origin.x + Constant::Map::WIDTH * tileSize.x, origin.y + tileSize.y / 2 + std::max(popUpRoom, 0.f)};
  m_mapMoveAnimMgr->setTileWH(origin.x, origin.y, tileSize.x, tileSize.y);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->init();
    marches->setTileWH(origin.x, origin.y, tileSize.x, tileSize.y);
  }
}

void MapController_2D::buildDisplay() {
  // Row by row, in the order in which show() walks through diplayTiles.
  for (int row = 1; row <= nextDisplay.height; ++row) {
    for (int column = 1; column <= nextDisplay.width; ++column) {
      FlatTile& tile = engine::clone(*tilePref, &node());
      // Each row lies a thousandth higher than the one behind it: row 1 at 1.001, row 2 at 1.002.
      tile.node().setLocalPosition(positionOf({column, row}) + Vec3(0, kTileHeight + float(row) * kRounding, 0));
      diplayTiles.emplace_back(tile);
    }
  }
}

Vec3 MapController_2D::positionOf(TileCoord tile) const {
  return {origin.x + float(tile.x - 1) * tileSize.x, 0, origin.y - float(tile.y - 1) * tileSize.y};
}

void MapController_2D::ToFront() {
  setFront(true);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->SetFront(true);
    marches->ActiveAll();
  }
  ground->setActive(true);
  selectedTile->setActive(true);
  // Update does nothing in the back, so the tiles may be out of date even though the window is the
  // same.
  m_needUpdate = true;
  requestOnArrival();
}

void MapController_2D::ToBack() {
  setFront(false);
  for (const auto& marches : {dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr}) {
    marches->SetFront(false);
    marches->DeactiveAll();
  }
  ground->setActive(false);
  selectedTile->setActive(false);
}

void MapController_2D::showGrid(bool shown) {
  mapGrid->node().setActive(shown);
  // The marker and the grid exclude each other, and the marker must not reappear while this map is
  // in the back.
  selectedTile->setActive(!shown && isInFront);
}

void MapController_2D::Update() {
  if (!GameMain::exists() || !isInFront) return;
  WorldController::Update();
  computeLeftTopTile();
  // A monster that came or went changes the badges of the tiles on show.
  const bool bossesMoved = std::exchange(seenBosses, bossModels::revision()) != bossModels::revision();
  // The flag comes first in the condition, so it is always cleared, whatever else calls for a
  // redraw.
  if (std::exchange(m_needUpdate, false) || bossesMoved || DisplayRect != nextDisplay) show();
  stepMoveEndTimer();
  hideMoon();
}

// Inverts positionOf for the window's first tile. With tiles 2 wide, a camera at x = 5 gives
// floor(2.5) + 1 = 3. The z is negated because rows count downwards.
void MapController_2D::computeLeftTopTile() {
  const Vec2 tiles = flat(curCamera->node().position()) / tileSize;
  nextDisplay.start = {int(std::floor(tiles.x + kRounding)) + 1, int(std::floor(-tiles.y + kRounding)) + 1};
}

void MapController_2D::show() {
  DisplayRect = nextDisplay;
  // The tile objects keep their local places; moving their parent shifts them all. A start of (3,
  // 1) with tiles 2 wide moves it by 4 in x.
  node().setPosition(positionOf(DisplayRect.start) - positionOf({1, 1}));
  auto tile = diplayTiles.begin();
  for (int y = DisplayRect.start.y; y <= DisplayRect.last().y; ++y)
    for (int x = DisplayRect.start.x; x <= DisplayRect.last().x; ++x) (*tile++)->setTexture({x, y}, displayTileLevel);
}

void MapController_2D::moveSelection(TileCoord tile) {
  selectedTile->setPosition(positionOf(tile) + Vec3(0, selectedTile->position().y, 0));
}

void MapController_2D::recenterMapWithCoor(TileCoord tile) {
  moveSelection(tile);
  nextDisplay.start = {tile.x - nextDisplay.width / 2, tile.y - nextDisplay.height / 2};
  Node& eye = curCamera->node();
  // moveCamera takes an offset from where the camera stands, so it starts from zero here for
  // positionOf(tile) to serve as that offset. The grid is reset to the same point, or its count of
  // the way moved would be wrong.
  eye.setPosition({0, eye.position().y, 0});
  mapGrid->recenter(0, 0);
  moveCamera(positionOf(tile));
}

void MapController_2D::moveCamera(Vec3 offset) {
  Node& eye = curCamera->node();
  const Vec2 from = flat(eye.position());
  const Vec2 to = glm::clamp(from + flat(offset), cameraLeast, cameraMost);
  eye.setPosition({to.x, eye.position().y, to.y});
  // Passes on the way really moved after clamping, not the one asked for; otherwise the grid would
  // run on at the map's edge.
  mapGrid->onCameraMoved(to.x - from.x, to.y - from.y);
  // The ground goes with the camera, and its grass stays with the world.
  ground->setPosition({to.x, ground->position().y, to.y});
  engine::Material& grass = ground->get<engine::Renderer>()->material();
  // Offsets the texture by as many repeats as the ground has moved. A ground 20 wide with 4
  // repeats, moved to x = 7, gives 1.4, of which 0.4 is kept.
  grass.setOffset(glm::fract(to / flat(ground->localScale()) * grass.layer().scale));
}

void MapController_2D::onTouchBegin(const engine::Touch& touch) { onTouchBegin(touch.position.x, touch.position.y); }

void MapController_2D::onTouchBegin(float x, float y) {
  if (isInTutorial()) return;
  responseTouch = !isOnCoordinateBar({x, y}) && !isOnPopUp({x, y});
  if (!responseTouch) return;
  // Asked before the pop-up is closed. The touch that closes one keeps the last name; a touch
  // without one forgets it.
  if (!popups().IsPopUpVisiable()) lastHitName.clear();
  showPopUp(false);
}

void MapController_2D::move(Vec3 trans) {
  if (!acceptDragStep()) return;
  // The map follows the finger, so the camera goes the other way.
  moveCamera(-trans);
  computeLeftTopTile();
  showCentre();
}

void MapController_2D::onScaleBegin(const engine::Touch& first, const engine::Touch& second) {
  WorldController::onScaleBegin(first, second);
  m_needUpdate = true;
}

void MapController_2D::HitSlot(const engine::RayHit& hit) {
  const std::string name = hit.collider->node().name;
  const auto tile = TileCoord::ofName(name);
  // A hit on something that is not named as a tile on the map, or whose record is empty, ends
  // before the marker moves.
  const Hash record = tile && tile->isOnMap() ? select(name) : Hash();
  if (!record) return;
  moveSelection(*tile);
  popups().Display(record);
  placePopUp(*tile);
  if (openBossAt(record)) return showPopUp(false);
  hideHudLists();
  showPopUp(true);
}

void MapController_2D::placePopUp(TileCoord tile) {
  const Vec2 ratio(GameMain::horizRatio, GameMain::vertRatio), screen = engine::Screen::size();
  const Rect popUp = popups().GetPopUpRect();
  const Vec2 size = Vec2(popUp.width, popUp.height) * ratio;
  const Vec3 halfTile(0, 0, tileSize.y / 2);
  const Vec2 from = curCamera->worldToScreen(positionOf(tile) + halfTile);
  const float belowScreen = std::max(-curCamera->worldToScreen(positionOf(tile) - halfTile).y, 0.f);

  const float highest = screen.y - size.y - POP_INFO_EDGE - kPopUpCeiling * ratio.y;
  // Capped at half the screen, so that the lower bound of the clamp cannot exceed the upper one
  // when the pop-up is wider than the screen.
  const float margin = std::min(size.x / 2 + POP_INFO_EDGE, screen.x / 2);
  // The point above the tile that the pop-up stands on. On a screen 1000 wide, a pop-up of 400 has
  // a margin of 210, so a tile at x = 100 slides to 210. A tile cut off below is lifted into
  // sight, but never above the highest point that leaves the pop-up room.
  const Vec2 target(std::clamp(from.x, margin, screen.x - margin), std::min(from.y + belowScreen, highest));
  if (target != from) {
    moveCamera(-getMoveWorldDis(from, target));
    computeLeftTopTile();
    Repaint(false);
  }
  // Turns pixels counted from the bottom into design units counted from the top, for the pop-up's
  // upper left corner.
  popups().SetPopUpDrawPosition((target.x - size.x / 2) / ratio.x, (screen.y - target.y - size.y) / ratio.y);
}

}  // namespace vellgard
