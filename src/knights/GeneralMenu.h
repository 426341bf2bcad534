// The knights' hall: the building itself, the city's five posts, and its knights.
// Its parameter is a table of "buildingInfo" and "tabIndex".
#pragma once

#include "knights/General.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class Label;
class ScrollList;
class StandardBuildingContent;
struct BuildingInfo;

/// The page on which a knight is chosen for a post. Its parameter is the `General::Post`.
class AssignGeneralMenu : public SubMenu, public IEventHandler {
  VG_CLASS(AssignGeneralMenu, SubMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  /// Lists again the knights who are free to take the post, as the posts or marches changed.
  void showCandidates();

 private:
  Ref<Label> heading, nobody;
  Ref<ScrollList> candidates;
  General::Post post = General::Post::Politics;
};

class GeneralMenu : public ComposedMenu, public IEventHandler {
  VG_CLASS(GeneralMenu, ComposedMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void UpdateData() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 protected:
  void DrawTitle() override;

 private:
  void showBuilding(Shared<BuildingInfo> info);
  void showKnights();
  void choosePost(General::Post post);
  void openGear(int knightId);
  void unlockKnight();

  /// Whether the knights' tab wears the mark that their gear is new to the ruler.
  static bool ShowsGearMark();

  Ref<StandardBuildingContent> buildingContent;
  Ref<ScrollList> posts, knights;
  Ref<AssignGeneralMenu> assignPage;
  /// The mark on the knights' tab, while the ruler has not yet been through their gear.
  Ref<Label> gearNew;
};

}  // namespace vellgard
