// The view of a city and its fields.
#pragma once

#include "app/GameMain.h"
#include "app/LevelController.h"
#include "city/IBuildingController.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BuildingControllerImpl : public LevelController, public IBuildingController {
  VG_CLASS(BuildingControllerImpl, LevelController)

 public:
  // Switches the view state to the city unless the field is showing. Without the check, a call
  // that arrives while the player is on the field would pull the view back to the city. From every
  // other state the city state is set, even if it is already the current one.
  void ToFront() override {
    VG_UNBUILT();
    if (GameMain::instance().GetViewState() != ViewState::FIELD_STATE)
      GameMain::instance().SetViewState(ViewState::CITY_STATE);
  }
  void ToBack() override { VG_UNBUILT(); }
  void SetBuilding(int, int, int) override { VG_UNBUILT(); }
  void SetBuildingAnimation(int, int) override { VG_UNBUILT(); }
  void RemoveBuilding(int) override { VG_UNBUILT(); }
  void OnBuildingLevelChanged(int, int) override { VG_UNBUILT(); }
  void PlayPrestigeEffect(int) override { VG_UNBUILT(); }
  void SetStarEffect(int, bool) override { VG_UNBUILT(); }
  void AddAltarTreatMark(int) override { VG_UNBUILT(); }
  void DestroyAltarTreatMark(int) override { VG_UNBUILT(); }
  void AddAltarRed(int) override { VG_UNBUILT(); }
  void DestroyAltarRed(int) override { VG_UNBUILT(); }
  void MoveToFieldCenter(bool) override { VG_UNBUILT(); }
  void Hide() override { VG_UNBUILT(); }
  void ReleaseAll() override { VG_UNBUILT(); }

 protected:
  // Passes the city scene's level to OnLevelLoaded straight from creation, so nothing else here
  // has to announce it.
  void OnCreate() override { OnLevelLoaded(GameMain::CITY_SCENCE_LEVEL); }
};

}  // namespace vellgard
