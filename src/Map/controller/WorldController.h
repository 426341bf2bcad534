// What the flat and the 3D map have in common: fetching the tiles in view, and the rules of touch around the pop-up.
#pragma once

#include <optional>

#include "Map/controller/IWorldController.h"
#include "Map/controller/TileWindow.h"
#include "Map/popup/ITileInfoPopUp.h"
#include "app/LevelController.h"
#include "core/HashObject.h"

namespace vellgard {

class MapMoveAnimMgr;
class TilePopUpManager;

class WorldController : public LevelController, public IWorldController, public ITileInfoPopUp::TileInfoPopUpListener {
  VG_CLASS(WorldController, LevelController)

  enum RequestState {
    REQ_TILE_NONE,
    REQ_TILE_MOVE,     ///< In flight, because the view has moved.
    REQ_TILE_AUTO,     ///< In flight, by the clock.
    REQ_TILE_WAITING,  ///< Listed, and not sent yet.
  };
  /// Seconds from the end of a drag to its request.
  static constexpr float WAIT_TIME_TO_REQ = 0.7f;

  void Search(int x, int y) override;
  void MoveCityTo(int x, int y) override;
  void Repaint(bool forceRefresh) override;
  void UpdateMines() override;
  Ref<Node> GetTilePopupManagerStageobject() override { return tilePopUpManagerGo; }
  void onTileInfoPopUpDismiss() override { lastHitName.clear(); }
  void HitByScreenCoord(Vec2 point) override;

  bool isAutoupdate() const { return reqTileFlag == REQ_TILE_AUTO; }
  bool isFetchingTile() const { return reqTileFlag == REQ_TILE_MOVE; }
  /// The middle of a tile, on the ground.
  virtual Vec3 positionOf(TileCoord tile) const = 0;

 protected:
  /// Builds the view; `curCamera` is known by then.
  virtual void init() = 0;
  virtual void recenterMapWithCoor(TileCoord tile) = 0;
  virtual void showGrid(bool shown) = 0;
  virtual bool needReqTile() const = 0;
  virtual bool showsWaitingLabel() const { return true; }

  void OnCreate() override;
  void actScale() override {}
  void scale() override {}
  void onMoveBegin(const engine::Touch&) override;
  void onMoveEnd(const engine::Touch&) override;
  void onScaleBegin(const engine::Touch&, const engine::Touch&) override;

  /// The common parts of `ToFront` and `ToBack`.
  void setFront(bool front);
  void requestOnArrival();
  void stepMoveEndTimer();
  /// Ends a drag, if one is on.
  void finishDrag();
  /// Whether a step of a drag may move the map; if so, closes the pop-up and holds back the request.
  bool acceptDragStep();
  void showCentre() const;
  /// A text under the coordinate bar, until it is told to finish.
  static void showCaption(const std::string& text);

  TilePopUpManager& popups() const;
  void showPopUp(bool shown) const;
  bool isOnPopUp(Vec2 pixel) const;
  static bool isOnCoordinateBar(Vec2 pixel);
  /// Over a button or bar of the HUD, by the pointer's place.
  static bool isOnHud(Vec2 pixel);
  static bool isInTutorial();
  /// The record of a tapped tile; empty for a second tap on it, and for a tile that the server has not sent.
  Hash select(const std::string& hitName);
  /// Opens, or asks the server about, a boss that stands on the tile. False when there is none.
  static bool openBossAt(const Hash& record);
  static void hideHudLists();
  static void hideMoon();

  Ref<Node> tilePopUpManagerGo;
  Ref<MapMoveAnimMgr> m_mapMoveAnimMgr;

  TileWindow nextDisplay{{1, 1}};  ///< What the camera asks for.
  std::optional<TileWindow> fetchedRegion;
  bool isInFront = false;
  bool m_needUpdate = false;
  bool displayTileLevel = false;
  bool responseTouch = true;  ///< False while the touch belongs to the pop-up, or to the coordinate bar.
  std::optional<float> moveEndTimer;
  std::string lastHitName;

 private:
  void constructReqTile();
  void moveReqWorldMap();
  void autoUpdateMap();
  void armAutoUpdate(int seconds);
  void reqWorldMapOk();
  void moveReqWorldMapError(const std::string& message, const std::string& code);
  void autoReqWorldMapError();
  void UpdateTileCallback(const Hash& answer);
  std::string centreText() const;

  RequestState reqTileFlag = REQ_TILE_NONE;
  std::vector<std::string> reqBlockNames;
  int mineRequests = 0, minesAnswered = 0;
  /// An answer about mines that has overtaken their tiles. The mines model keeps only those whose tiles it finds.
  Hash earlyMines;
  bool isDragging = false;
};

}  // namespace vellgard
