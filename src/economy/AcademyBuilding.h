// The academy's menu: the building, research, the moon runes and the knights' library. Its parameter is a
// `Shared<BuildingInfo>`, or a table with one under "infor" and the flags "ShowMoonRune" and "ShowSkillLib".
#pragma once

#include "ui/menus/NavigatorController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

namespace Views::Common {
class VistaTabContainer;
}
class MoonRuneTab;
class StandardBuildingContent;
class TechnologyContent;
class TechnologyList;
class ToolBar;
struct BuildingInfo;

class AcademyBuilding : public NuvexMenu, public IEventHandler {
  VG_CLASS(AcademyBuilding, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FixedUpdate() override { nc.u_FixedUpdate(); }
  void OnPop() override;
  void OnPopOver() override;
  void close() override;
  void UpdateData() override;
  void UpdateData(Shared<BuildingInfo> info);
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  INavigatorController* getmyNavigator() override { return shownTab() == Tab::Technology ? &nc : nullptr; }

  /// Before the push: opens on the technologies.
  void SetOpenReserch(bool flag) { bOpenResearch = flag; }
  void SetSelectedIndex(int index);
  void showTechnologyContent(int tid);
  void InvokeBtnResearchClick();
  void UpdateMoonUI();
  void ShowMoonReward();
  static bool IsMoonTabShow();
  static bool HaveEnterLibrary();

  /// While the moon-rune tab reads a gesture, the head and the tabs show but take no taps.
  bool disableTilte = false;

 protected:
  void DrawBackground() override;
  void DrawTitle() override;
  void DrawItem() override;

 private:
  enum class Tab { Details, Technology, MoonRune, Library };

  void listTabs();
  Tab shownTab() const;
  /// Does nothing for a tab that is not there.
  void select(Tab tab);
  void indexChange();

  Ref<ToolBar> toolBar;
  Ref<Label> libraryNew;
  Ref<StandardBuildingContent> buildingContent;
  Ref<TechnologyList> technologyList;
  Ref<TechnologyContent> technologyContent;
  Ref<MoonRuneTab> moonRuneContent;
  Ref<Views::Common::VistaTabContainer> knightSkillLibTab;  ///< Optional.

  std::vector<Tab> tabs;
  NavigatorController nc;
  Shared<BuildingInfo> buildInfo;
  bool bOpenResearch = false;
  bool bEnterMoon = false;
};

}  // namespace vellgard
