// The flat world map: a fixed grid of tile objects that stays under the camera, while the tiles that it shows change.
#pragma once

#include "Map/controller/WorldController.h"

namespace vellgard {

class BossMapMoveAnimMgr;
class FlatTile;
class MapGrid;

class MapController_2D : public WorldController {
  VG_CLASS(MapController_2D, WorldController)

  /// Pixels between the pop-up and the edges of the screen.
  static constexpr float POP_INFO_EDGE = 10;

  void ToFront() override;
  void ToBack() override;
  void RefreshMap() override {}
  Vec3 positionOf(TileCoord tile) const override;
  void onTouchBegin(float x, float y);

 protected:
  void init() override;
  void recenterMapWithCoor(TileCoord tile) override;
  void showGrid(bool shown) override;
  bool needReqTile() const override { return nextDisplay.reachesPast(*fetchedRegion, 0, 0); }

  void Update() override;
  void onTouchBegin(const engine::Touch& touch) override;
  void move(Vec3 trans) override;
  void onScaleBegin(const engine::Touch& first, const engine::Touch& second) override;
  void HitSlot(const engine::RayHit& hit) override;

 private:
  void buildDisplay();
  void show();
  void computeLeftTopTile();
  void moveCamera(Vec3 offset);
  void moveSelection(TileCoord tile);
  /// Scrolls as far as it takes to fit the pop-up above the tile.
  void placePopUp(TileCoord tile);

  Ref<FlatTile> tilePref;
  Ref<Node> ground, selectedTile;
  Ref<MapGrid> mapGrid;
  Ref<BossMapMoveAnimMgr> dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr;
  std::uint64_t seenBosses = 0;

  Vec2 tileSize{1};  ///< In world x and z.
  Vec2 origin{0};    ///< Of tile (1, 1).
  Vec2 cameraLeast{0}, cameraMost{0};
  TileWindow DisplayRect;                  ///< What the tile objects show.
  std::vector<Ref<FlatTile>> diplayTiles;  ///< Row by row, so that nearer ones overlap those behind.
};

}  // namespace vellgard
