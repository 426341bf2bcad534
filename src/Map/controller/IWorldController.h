// What the rest of the game asks of the world map's view.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace vellgard {

class IWorldController {
 public:
  virtual ~IWorldController() = default;

  /// Centres the view on a tile.
  virtual void Search(int x, int y) = 0;
  virtual void MoveCityTo(int x, int y) = 0;
  virtual void Repaint(bool full) = 0;
  virtual void RefreshMap() = 0;
  virtual void UpdateMines() = 0;
  virtual Ref<engine::Node> GetTilePopupManagerStageobject() = 0;

  /// The blocks that were last asked of the server.
  std::vector<std::string> currentPostArray;
};

}  // namespace vellgard
