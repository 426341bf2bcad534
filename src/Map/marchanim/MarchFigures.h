// What the world map draws for each march on show: its figure, its line and the fight at its target, kept by march.
#pragma once

#include <algorithm>
#include <map>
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
