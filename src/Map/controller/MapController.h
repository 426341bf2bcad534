// The view of the world map.
#pragma once

#include "Map/controller/IWorldController.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapController : public LevelController, public IWorldController {
  VG_CLASS(MapController, LevelController)

 public:
  void ToFront() override { VG_UNBUILT(); }
  void ToBack() override { VG_UNBUILT(); }
  void Search(int, int) override { VG_UNBUILT(); }
  void MoveCityTo(int, int) override { VG_UNBUILT(); }
  void Repaint(bool) override { VG_UNBUILT(); }
  void RefreshMap() override { VG_UNBUILT(); }
  void UpdateMines() override { VG_UNBUILT(); }
  Ref<engine::Node> GetTilePopupManagerStageobject() override {
    VG_UNBUILT();
    return {};
  }

 protected:
  void OnCreate() override { OnLevelLoaded(GameMain::WORLD_SCENCE_LEVEL); }
};

}  // namespace vellgard
