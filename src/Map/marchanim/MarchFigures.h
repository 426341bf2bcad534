// What the world map draws for each march on show: its figure, its line and the fight at its target, kept by march.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Engine.h"

namespace vellgard {

class MapMoveAnim;
class MapMoveLineAnim;
class MapMoveLineCurve;

/// One march's objects. It has the line of the map that is in use: the curve in 3D, the flat line otherwise.
struct MarchFigure {
  Ref<MapMoveAnim> sprite;
  Ref<MapMoveLineCurve> curve;
  Ref<MapMoveLineAnim> line;
  Ref<engine::Node> fight;

  /// A hidden figure loses its fight.
  void setShown(bool shown);
  /// The fight's look of the knight's effect, or the plain look where that effect has none, under `parent`.
  void addFight(engine::Node& parent, int effect);
  void dropFight();
  void destroy();
};

/// Where and when the marches are drawn: the flat map's grid, and the game's time run on smoothly between its whole
/// seconds, so that figures glide rather than jump once a second.
struct MarchBoard {
  /// Nothing is drawn before this. `second` is the game's time now.
  void set(Vec2 flatOrigin, Vec2 tileSide, std::int64_t second) {
    origin = flatOrigin;
    tileSize = tileSide;
    isReady = true;
    lastSecond = second;
    clock = double(second);
  }
  /// Runs the clock on by a frame of `frame` seconds; true when the game's time has moved to another whole second,
  /// either way, which the clock then starts again from.
  bool tick(std::int64_t second, double frame) {
    const bool isNewSecond = std::exchange(lastSecond, second) != second;
    clock = (isNewSecond ? double(second) : clock) + frame;
    return isNewSecond;
  }
  /// On the flat map, where a tile, counted from 1, is drawn.
  Vec2 flatPlaceOf(Vec2 tile) const { return origin + (tile - 1.f) * tileSize * Vec2(1, -1); }

  Vec2 origin{0}, tileSize{0};
  bool isReady = false;
  /// The game's time, in seconds and their fractions.
  double clock = 0;
  std::int64_t lastSecond = 0;
};

/// The figures by march id. `Figure` is a `MarchFigure`, or one that keeps more of its march beside it.
template <class Figure = MarchFigure>
class MarchFigures {
 public:
  bool contains(int marchId) const { return figures.contains(marchId); }
  /// Made empty when the march has none yet.
  Figure& operator[](int marchId) { return figures[marchId]; }
  int size() const { return int(figures.size()); }
  auto begin() const { return figures.begin(); }
  auto end() const { return figures.end(); }

  void show(int marchId) { setShown(marchId, true); }
  void hide(int marchId) { setShown(marchId, false); }
  void showAll() {
    for (auto& [id, figure] : figures) figure.setShown(true);
  }
  void hideAll() {
    for (auto& [id, figure] : figures) figure.setShown(false);
  }

  void remove(int marchId) {
    auto entry = figures.extract(marchId);
    if (entry) entry.mapped().destroy();
  }
  void clear() { keepOnly({}); }
  /// Removes the figures of the marches that are not named.
  void keepOnly(const std::vector<int>& marchIds) {
    for (auto next = figures.begin(); next != figures.end();)
      if (const int id = next++->first; std::ranges::count(marchIds, id) == 0) remove(id);
  }

 private:
  void setShown(int marchId, bool shown) {
    if (const auto found = figures.find(marchId); found != figures.end()) found->second.setShown(shown);
  }

  std::map<int, Figure> figures;
};

}  // namespace vellgard
