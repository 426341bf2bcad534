// What the screens of barracks, wall and hospital share: the building's panel on the first tab and its queue on the
// third. Their parameter is a `Shared<BuildingInfo>`.
#pragma once

#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

struct BuildingInfo;
struct TroopRecord;
class OrderPage;
class QueueTab;
class SlotQueue;
class StandardBuildingContent;
class UnitIcon;

class TroopBuildingMenu : public ComposedMenu {
  VG_CLASS(TroopBuildingMenu, ComposedMenu)

  enum Tab { Details, Choose, Queue };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  /// Reads the building anew.
  void UpdateData() override;
  void handleNotification(const std::string& type, const Value& body) override;
  /// Without the tab's callback.
  void SelectTab(int index);

 protected:
  bool showsBuilding() const { return buildingInfo != nullptr; }

  Ref<StandardBuildingContent> content;
  Ref<QueueTab> queueTab;

 private:
  void showBuilding(Shared<BuildingInfo> info);

  Shared<BuildingInfo> buildingInfo;
};

/// Barracks and wall: a list of troops, each of which opens the page that orders it.
class TrainingMenu : public TroopBuildingMenu {
  VG_CLASS(TrainingMenu, TroopBuildingMenu)

  void Init() override;
  void OnPopOver() override;
  void UpdateData() override;
  void handleNotification(const std::string& type, const Value& body) override;

  void ClickTroop(const Value& troopInfo);
  void SwitchToTrainList() { SelectTab(Queue); }
  /// Shows the new counts in the list and on the page.
  void OnDismissOk();

 protected:
  /// Works out which troops are locked.
  virtual void CheckTroopReq() {}
  /// A building of the city has been finished, which may meet what a troop asks for.
  virtual void followBuildings() { CheckTroopReq(); }
  virtual void showCounts() {}

 private:
  Ref<OrderPage> menuTrainTroop;
};

class TroopItem : public FullClickItem {
  VG_CLASS(TroopItem, FullClickItem)

  void SetRowData(const Value& data) override;
  void UpdateData() override;

 protected:
  /// Fills in the texts, and lets a tap open the troop's page in that menu.
  void showTroop(const Value& data, const char* menuName, bool opens);

  Shared<TroopRecord> troopInfo;
  Ref<Label> owned, lockIcon;
  Ref<UnitIcon> unitIcon;
};

class WallTroopItem : public TroopItem {
  VG_CLASS(WallTroopItem, TroopItem)

  void SetRowData(const Value& data) override;
  void UpdateData() override;
};

}  // namespace vellgard
