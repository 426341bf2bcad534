// The embassy: the building's details, and the allies' troops camped in the city.
#pragma once

#include "alliance/Embassy.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;
class ScrollList;
class StandardBuildingContent;
class ToolBar;
struct BuildingInfo;

/// Its data is an `Embassy::EncampedAlliesInfo`.
class AllianceTroopItem : public ListItem {
  VG_CLASS(AllianceTroopItem, ListItem)

 public:
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> bgLabel, nameLabel, raceLabel;
};

class EmbassyMenu : public NuvexMenu {
  VG_CLASS(EmbassyMenu, NuvexMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void UpdateData() override;
  void UpdateData(const Shared<BuildingInfo>& info);

  Ref<ToolBar> toolBar;
  Ref<StandardBuildingContent> content;
  Ref<ScrollList> troopList;
  /// The row of one encamped ally.
  Ref<AllianceTroopItem> troopItem;
  Ref<Label> allianceStatusLabel, seperateLine;
  Ref<Button> viewAllianceBtn;

 protected:
  void DrawItem() override;

 private:
  Shared<BuildingInfo> buildingInfo;
  std::optional<std::vector<Embassy::EncampedAlliesInfo>> troopData;
};

}  // namespace vellgard
