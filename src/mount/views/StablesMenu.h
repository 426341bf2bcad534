// The stables: the building, the mounts by rarity with their details and gear, and the troops that can be turned into
// souls.
// Its parameter is the stables' `Shared<BuildingInfo>`.
#pragma once

#include "Views/Common/VistaContainer.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class StandardBuildingContent;
struct BuildingInfo;

class StablesMenu : public ComposedMenu, public IEventHandler {
  VG_CLASS(StablesMenu, ComposedMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void UpdateData() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override {}
  bool OnBackButton() override;

 private:
  void showBuilding(Shared<BuildingInfo> info);
  void OnTopTabChange(int index);

  Ref<StandardBuildingContent> content;
  /// The mounts and the souls, panes of the pane layer.
  Ref<Views::Common::VistaTabContainer> mountTab, soulsTab;
  int shownTab = 0;
};

}  // namespace vellgard
