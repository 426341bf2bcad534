// The world map in 3D: a tilted camera over a window of tile models.
#pragma once

#include "Map/controller/WorldController.h"

namespace vellgard {

class BossMapMoveAnimMgr;
class MapEffectManager;
class MapObjMgr;
class TerrainMgr;
struct TileState;

class MapController : public WorldController {
  VG_CLASS(MapController, WorldController)

  static constexpr float kTileSide = 5;
  static constexpr int screenTileWidth = 8, screenTileHeight = 12;
  /// Where the eye stands over the tile that the map centres on: after a search, and after a tap, which glides the tile
  /// lower so that its pop-up leaves it in sight.
  static constexpr Vec3 kEyeOffset{0, 32, -17}, kEyeOffsetOnTap{0, 32, -14};

  void ToFront() override;
  void ToBack() override;
  void RefreshMap() override;
  Vec3 positionOf(TileCoord tile) const override { return Vec3(tile.x, 0, -tile.y) * kTileSide; }
  /// The desktop's right button, every frame that it is held: it drags the map, and each press turns the levels on or
  /// off.
  void OnMouseMove();

 protected:
  void init() override;
  void recenterMapWithCoor(TileCoord tile) override;
  void showGrid(bool shown) override;
  bool needReqTile() const override;
  bool showsWaitingLabel() const override;

  void Update() override;
  void OnDestroy() override { RemoveObj(); }
  void onTouchBegin(const engine::Touch& touch) override;
  void move(Vec3 trans) override;
  void onScaleBegin(const engine::Touch& first, const engine::Touch& second) override;
  void HitSlot(const engine::RayHit& hit) override;

 private:
  Node& eye() const;
  void computeLeftTopTileNew();
  void moveCamera(Vec3 offset);
  Vec3 groundCentre() const;
  void showLoadingCaption();
  Task hitSlotIn3D(std::string hitName);

  void ShowMap();
  void CreateModel(TileCoord tile);
  Node* buildModel(const TileState& state);
  void dressCity(const TileState& state);
  void dressAllianceCity(const TileState& state);
  void placeBosses(Node& model, const TileState& state);
  void addOn(Node& object, Vec3 position);
  void addEffect(const std::string& name, Vec3 position);
  void showLevel(Node& model, std::optional<int> level) const;
  void placeRedWarning() const;
  void UpdateLevelStatus();
  void RemoveAddModel();
  void RemoveObj();

  Ref<BossMapMoveAnimMgr> dragonBossMapMoveAnimMgr, rallyBossMapMoveAnimMgr;
  Ref<TerrainMgr> m_terrainMgr, m_alphaTerrain;
  Ref<MapEffectManager> m_EffectMgr;
  Ref<MapObjMgr> mapObjMgr;
  Ref<Node> selectParticle;

  TileWindow DisplayRect;  ///< Whose models are shown.
  bool m_recreateMapTile = false;
  bool bShowLevel = false;
  bool bMoveAuto = false;  ///< The camera is gliding to a tapped tile.
  bool showsLoading = false;
  engine::TaskHandle tapTask;
  /// Where the right button was held, and in which frame.
  Vec2 rightButtonAt{0};
  std::int64_t rightButtonFrame = -2;

  std::vector<Ref<Node>> m_diplayObjList;
  /// Flags, shields and effects, which last until the next rebuild.
  std::vector<Ref<Node>> addOns;
  /// By tile name. They outlast rebuilds, so that they burn on.
  std::map<std::string, Ref<Node>> m_displayFire;
};

}  // namespace vellgard
