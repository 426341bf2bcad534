// Getting to the world map, and touching its tiles by their coordinates.
#include "Map/controller/MapController.h"
#include "Map/controller/WorldController.h"
#include "Map/data/MapMemCache.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelControllerManager.h"
#include "core/Global.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace vellgard;

/// Clear of the HUD, in design units.
constexpr Rect kOpenMap{100, 200, 440, 440};
/// Longer than the glide to a tapped tile, and than the pause before a request.
constexpr double kRestSeconds = 0.8;

// The controller of the world map, or a Failure if another scene is in front. The helpers below go
// through it, so they fail with that message too instead of reading a stale map.
WorldController& world() {
  GameMain& game = GameMain::instance();
  auto* controller = dynamic_cast<WorldController*>(game.GetWorldController());
  if (!controller || game.curSceneLevel() != GameMain::WORLD_SCENCE_LEVEL)
    throw Failure("the world map is not in front");
  return *controller;
}

TileCoord tileOf(const Step& step) { return {int(step.number(0)), int(step.number(1))}; }

// Where the tile's middle is on the screen now, in the design units that `tap` takes. The camera
// counts y from the bottom and taps count it from the top, hence the flip: with both ratios 2 and
// a view 1600 pixels high, pixel (400, 1000) becomes (200, 300). It changes as the map glides, so
// ask again after any move.
Vec2 placeOf(TileCoord tile) {
  const auto camera = world().getCurCamera();
  const Vec3 pixel = camera->worldToScreen(world().positionOf(tile));
  return {pixel.x / GameMain::horizRatio, (camera->pixelRect().height - pixel.y) / GameMain::vertRatio};
}

void rest(Driver& driver) {
  driver.wait(kRestSeconds);
  driver.settle();
}

/// The model that the 3D map shows on the tile, if any.
Node* modelOn(TileCoord tile) {
  // The ray starts 9 units above the tile and goes straight down, so it meets what stands on the
  // tile.
  const auto hit = engine::raycast({world().positionOf(tile) + Vec3(0, 9, 0), {0, -1, 0}});
  return hit ? &hit->collider->node() : nullptr;
}

}  // namespace

VG_VERB(world, "world [2d]: go to the world map; the first visit decides which of the two it is") {
  // Without a word the choice between the two maps stays as it was.
  if (step.size() > 0) Datas::b3D = step.word(0) != "2d";
  GameMain::instance().loadLevel(GameMain::WORLD_SCENCE_LEVEL);
  driver.run("level 5");
  // The scene can be in front before its tiles have arrived, so both the loading flag and the
  // cache are watched.
  driver.waitFor("the map's tiles", [] { return !Datas::ShowLoading && MapMemCache::instance().hasData(); });
  rest(driver);
}

VG_VERB(town,
        "town [first]: go back from the world map to the city, or with `first` to the first city from wherever; "
        "anywhere else it only waits for the game to rest") {
  GameMain& game = GameMain::instance();
  const bool toFirst = step.size() > 0 && step.word(0) == "first";
  if (step.size() > 0 && !toFirst) throw UsageFailure("town, or town first");
  // `town first` from the first city's own world map takes the second branch, as the city is
  // already right and only the scene has to change.
  if (toFirst && game.getCurCityOrder() != 1)
    game.changeCity(game.GetFirstCityId());
  else if (game.curSceneLevel() == GameMain::WORLD_SCENCE_LEVEL)
    game.loadLevel(GameMain::CITY_SCENCE_LEVEL);
  driver.waitFor("the city", [&] {
    const auto& levels = LevelControllerManager::Instance();
    // Asked only for `first`: the index alone is not enough, the city's level controller must
    // exist as well.
    const bool isFirstCity = levels.currentCityIndex() == 1 && levels.currentLevelController();
    return !Datas::ShowLoading && game.curSceneLevel() != GameMain::WORLD_SCENCE_LEVEL && (!toFirst || isFirstCity);
  });
  driver.settle();
}

VG_VERB(tile, "tile X Y: taps that tile of the world map, after centring on it if it is out of reach") {
  const TileCoord tile = tileOf(step);
  const auto popUps = GameMain::instance().GetTilePopupManager();
  // A tap on a tile under the open pop-up would land on the pop-up, so such a tile counts as out
  // of reach.
  const bool isCovered = popUps && popUps->IsPopUpVisiable() && popUps->GetPopUpRect().contains(placeOf(tile));
  if (isCovered || !kOpenMap.contains(placeOf(tile))) {
    GameMain::instance().hideTileInfoPopup();
    world().Search(tile.x, tile.y);
    rest(driver);
  }
  // The place is worked out anew, as the search may have moved the map since the check above.
  driver.run(fmt::format("tap {:.0f} {:.0f}", placeOf(tile).x, placeOf(tile).y));
  rest(driver);
}

/// Whether the 3D map rests on the tile as a tap on it leaves it: lower than the middle, below its pop-up.
bool restsOnTapped(TileCoord tile) {
  // Only the 3D map has this offset; on the 2D map the answer is false and `centre` relies on the
  // distance to the middle.
  if (!dynamic_cast<MapController*>(&world())) return false;
  constexpr float kSlack = 1;  // World units: a neighbour lies a tile's side, less the tap's shift, away.
  // Height is left out: only x and z say which tile the camera rests on.
  const Vec3 eye = world().getCurCamera()->node().position();
  const Vec3 onTap = world().positionOf(tile) + MapController::kEyeOffsetOnTap;
  return glm::distance(Vec2(eye.x, eye.z), Vec2(onTap.x, onTap.z)) < kSlack;
}

VG_VERB(centre, "centre X Y: the world map is centred on that tile, by a search or by a tap on it") {
  constexpr float kSlack = 60;
  const Vec2 middle{Global::kDesignWidth / 2, Global::kDesignHeight / 2};
  // Both conditions are worked out anew at each try, since the map may still be gliding when the
  // step begins.
  driver.waitFor(
      "the map to centre there",
      [&] { return glm::distance(placeOf(tileOf(step)), middle) < kSlack || restsOnTapped(tileOf(step)); }, 2);
}

VG_VERB(model, "model X Y KEY: the 3D map shows that model there, or \"none\"") {
  // Models are named by tile and key, and an empty tile is given the key "none", so `model X Y
  // none` needs no case of its own.
  const auto shown = [&]() -> std::string {
    Node* model = modelOn(tileOf(step));
    return model ? model->name : tileOf(step).name() + "_none";
  };
  if (!driver.runUntil([&] { return shown() == tileOf(step).name() + "_" + step.word(2); }, 2))
    throw Failure("the map shows " + shown());
}

VG_VERB(label, "label X Y N|none: the 3D map's model on that tile shows that level over it, or none") {
  const std::string wanted = step.word(2) == "none" ? "none" : fmt::format("worldlevel_{}", step.word(2));
  // A missing label, a hidden one and one without a picture all read "none"; otherwise the answer
  // is the picture's name, such as "worldlevel_7" for `label X Y 7`.
  const auto shown = [&]() -> std::string {
    Node* model = modelOn(tileOf(step));
    Node* label = model ? model->find("worldLevel") : nullptr;
    if (!label || !label->isActiveInScene()) return "none";
    const auto* sprite = label->get<engine::SpriteRenderer>();
    return sprite && sprite->picture ? sprite->picture.name() : "none";
  };
  if (!driver.runUntil([&] { return shown() == wanted; }, 2)) throw Failure("the level shown there is " + shown());
}

}  // namespace drive
