// The menu of an empty plot: a list of what may be built there, and a page for each. Its parameter is the slot.
#pragma once

#include "city/Building.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class BuildActionBar;
class RequireContent;
class ScrollList;

class CreatBuildingItem : public FullClickItem {
  VG_CLASS(CreatBuildingItem, FullClickItem)

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> sl_lock, l_gain;
};

/// What one type of building gives and takes.
class CreatBuildingPage : public UIObject {
  VG_CLASS(CreatBuildingPage, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  /// `close` is called once an order has been given.
  void show(const Shared<BuildingInfo>& info, const std::function<void()>& close);
  void Clear();
  const BuildActionBar& actions() const { return *statuscon; }

 private:
  Ref<Label> l_img, l_description, l_level, l_level_des;
  Ref<RequireContent> requirecon;
  Ref<BuildActionBar> statuscon;
};

class CreatBuilding : public NuvexMenu {
  VG_CLASS(CreatBuilding, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void FixedUpdate() override { nc.u_FixedUpdate(); }
  void handleNotification(const std::string& type, const Value& body) override;
  /// As `UpdateSubContainer`, after a refresh that tells of a level or a queue changed on the ruler's other device.
  void UpdateData() override { UpdateSubContainer(); }
  /// Only while it is the top menu.
  void close() override;
  INavigatorController* getmyNavigator() override { return &nc; }

  /// Opens the page of that type, if it is offered.
  void gotoCreatBuilding(int typeId);
  /// Reads the list, and the open page, anew.
  void UpdateSubContainer();
  /// The open page's button that orders the building, for the tutorial to press.
  Ref<Button> st2_btn_build() const;

 protected:
  void DrawItem() override { nc.DrawItems(); }

 private:
  void fillList();
  Shared<BuildingInfo> entryOf(int typeId) const;
  void gotoStandardBuilding(Shared<BuildingInfo> info);
  void UpdateSubContainerView();
  void updateTitle();

  Ref<ScrollList> buildingList;
  Ref<CreatBuildingPage> con2;
  NavigatorController nc;
  int slotId = 0;
  std::vector<Shared<BuildingInfo>> bd_list;
  Shared<BuildingInfo> selectBuildingInfo;
};

}  // namespace vellgard
