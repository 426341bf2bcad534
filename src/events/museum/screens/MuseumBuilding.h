// The menu of a museum building: its details and upgrade, the artifact categories with a page for each, and the
// running exchange events. Its parameter is a table: "buildingInfo" and "tabIndex" from the city, or "infor" and
// "toolbarIndex" from the HUD's icon and from links.
#pragma once

#include "ui/menus/NavigatorController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class ArtifactCategory;
class ArtifactDetailScrollView;
class EventDetail;
class StandardBuildingContent;
class ToolBar;
struct BuildingInfo;

class MuseumBuilding : public NuvexMenu, public IEventHandler {
  VG_CLASS(MuseumBuilding, NuvexMenu)

 public:
  enum Tab { Details, Artifacts, Events };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FixedUpdate() override { controller.u_FixedUpdate(); }
  void OnPop() override;
  void OnPopOver() override;
  void UpdateData() override;
  void UpdateData(Shared<BuildingInfo> info);
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  INavigatorController* getmyNavigator() override { return selectedIndex == Artifacts ? &controller : nullptr; }
  void handleRefreshPieces();

 protected:
  void DrawBackground() override;
  void DrawTitle() override;
  void DrawItem() override;

 private:
  void indexChange(int index);
  void Resetting();
  void eventDetailDelegate();
  void artifactDelegate(const std::vector<Shared<ArtifactCategory>>& categories);
  void setTabLabels();
  void pushSubMenu(const Shared<ArtifactCategory>& category);
  void goBack();
  void readAgain();

  Ref<ToolBar> toolBar;
  Ref<StandardBuildingContent> buildingContent;
  Ref<EventDetail> eventDetail;
  Ref<ScrollList> scrolllist;
  Ref<ArtifactDetailScrollView> artifactDetailScrollView;
  /// The list whose scrolling the artifact rows pause while their slider is held.
  Ref<ScrollView> delegateScrollView;
  Ref<Label> topFrame;
  NavigatorController controller;
  Shared<BuildingInfo> buildInfo;
  int towerType = 20;
  int selectedIndex = 0, startIndex = 0;
  /// The category whose page is shown over the list of categories.
  int shownCategory = -1;
  bool canGetEvent = false;
};

}  // namespace vellgard
