// The castle's menu: the building, the city's overview, its wilds and its skins. Its parameter is a table of
// "buildingInfor" (a `Shared<BuildingInfo>`), "tabIndex" and, for the skins, "SkinContentTabIndex".
#pragma once

#include "ui/menus/ComposedMenu.h"

namespace vellgard {

class ConquerContent;
class OverviewContent;
class SkinContent;
class SkinList;
class StandardBuildingContent;
struct BuildingInfo;

class NewCastleMenu : public ComposedMenu {
  VG_CLASS(NewCastleMenu, ComposedMenu)

  using ComposedMenu::Init;
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FixedUpdate() override;
  void OnPopOver() override;
  void UpdateData() override;
  void UpdateData(Shared<BuildingInfo> info);
  void handleNotification(const std::string& type, const Value& body) override;

  /// Leaves the page of a skin's items.
  void GoBackMenu();
  /// With a boxed `CityCastle::Skins`, and a boxed `MarchSkinDataManager::Skins`.
  void UpdateSkin(const Value& skins);
  void UpdateMarchSkin(const Value& skins);

 private:
  enum Tab { Details, Overview, Conquests, Skins };

  void loadTab(int tab);

  Ref<StandardBuildingContent> standardBuildingContent;
  Ref<OverviewContent> overviewContent;
  Ref<ConquerContent> conquerContent;
  Ref<SkinContent> skinContent;
  Ref<SkinList> skin_list;
  Shared<BuildingInfo> g_buildInfor;
};

}  // namespace vellgard
