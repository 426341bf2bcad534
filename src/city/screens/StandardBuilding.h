// The menu of a building that has no screen of its own. Its parameter is a `Shared<BuildingInfo>`.
#pragma once

#include "city/screens/StandardBuildingContent.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class StandardBuilding : public NuvexMenu {
  VG_CLASS(StandardBuilding, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  /// Reads the shown building anew.
  void UpdateData() override;
  void UpdateData(Shared<BuildingInfo> info);
  void handleNotification(const std::string& type, const Value& body) override;

  Ref<StandardBuildingContent> buildingContent;

 private:
  Shared<BuildingInfo> buildInfo;
};

/// Puts the building's name, level and stars into a title bar.
void showBuildingTitle(MenuHead& head, const BuildingInfo& info);
/// Whether a notice tells of a change in what shortens a construction or a research: a knight posted, recalled or
/// raised, a technology's new level, what the alliance's buffs give.
bool changesDurations(const std::string& notice);
/// When the notice tells of a finished construction, or of a change in what shortens one, brings a building's menu up
/// to date, or closes it if the building is gone.
void followConstruction(NuvexMenu& menu, const Shared<BuildingInfo>& shown, const std::string& type, const Value& body);

}  // namespace vellgard
