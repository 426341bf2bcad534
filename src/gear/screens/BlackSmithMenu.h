// The blacksmith: the building's details, and the arms in storage. Its parameter is the blacksmith's
// `Shared<BuildingInfo>`, or a table of "info" (the same) and "index" (the tab to open).
#pragma once

#include "ui/menus/ComposedMenu.h"

namespace vellgard {

class BlackSmithEquipTab;
class JewelCombineTab;
class StandardBuildingContent;
struct BuildingInfo;

class BlackSmithMenu : public ComposedMenu {
  VG_CLASS(BlackSmithMenu, ComposedMenu)

 public:
  using ComposedMenu::Init;
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void UpdateData() override;
  void OnPop() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  bool OnBackButton() override;

  void SetTablIndex(const Value& = {});
  void SetEnableTabClick(bool enable) { enableTabClick = enable; }
  void OnMenuTabChanged(int index);
  BlackSmithEquipTab* EquipTab() const { return equipTab.get(); }

 protected:
  void DrawTitle() override;
  /// Not while an arm's tip is open.
  bool headTakesTouches() override;

 private:
  void showBuilding(Shared<BuildingInfo> info);

  Ref<StandardBuildingContent> buildingTab;
  Ref<BlackSmithEquipTab> equipTab;
  Ref<JewelCombineTab> combineTab;
  bool enableTabClick = true;
  int shownTab = -1;
};

}  // namespace vellgard
