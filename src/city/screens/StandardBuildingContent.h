// The panel that every building's menu shows: what it does, what its next level takes, and the actions on it. It
// fills its rectangle, with the actions along the lower edge.
//
//   buildingContent: {template: Prefabs/city/StandardBuildingContent, rect: [0, 180, 640, 780]}
#pragma once

#include "city/Building.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class BuildActionBar;
class Button;
class Label;
class RequireContent;

class StandardBuildingContent : public UIObject {
  VG_CLASS(StandardBuildingContent, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;

  /// With `requireAutoSize` the panel grows to show every requirement, for a menu that scrolls it.
  void UpdateData(Shared<BuildingInfo> info, bool requireAutoSize = false);
  void UpdateButtonStatue() { showContent(); }
  void Clear();
  /// The button that orders the upgrade, for the tutorial to press.
  Ref<Button> sc_btn1() const;

  Shared<BuildingInfo> buildingInfo;

 private:
  void showContent();
  void showNextLevel();
  void showActions();
  bool isRemovable() const;
  void layOut();

  void upgrade();
  void upgradeInstantly(int price);
  void askToCancel();
  void callDestory();
  void callDesconstruct();
  bool checkBuilding(const char* busyKey) const;
  void openHelp();

  Ref<Label> img_building, img_showcase, l_description, l_content1, l_content2, con_title2, l_NextLevel;
  Ref<Button> btnHelp, btn_destroy, btn_deconstruct;
  Ref<RequireContent> requirecon;
  Ref<BuildActionBar> statuscon;
  bool growsToFit = false;
};

}  // namespace vellgard
